#pragma once
// Loading a picture that a window can do without: a file that is missing or is no picture is
// reported by name, the image is left empty, and the window goes on.
#include <string>

#include "platform/Controls.h"

// `what` names the picture in the message ("keyboard picture"), `goesOn` ends it ("The tutor goes
// on without it."). True when the picture was loaded.
bool LoadPictureOrSay(TImage *image, const std::string &fileName, const std::string &what, const std::string &goesOn);
