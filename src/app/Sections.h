#pragma once
// The program's top knows every section: it fills the main window's table of them.
void InstallSections();
