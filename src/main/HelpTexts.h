#pragma once
// The help page's text blocks, Memo1 .. Memo15.
#include <string>

std::string HelpText(int memo);
