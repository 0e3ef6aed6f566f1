// Handlers of the main window whose drills are not built yet: the lines drill's key routine.
// It does nothing yet and leaves this file when its drill is written.
#include "main/Gvmain.h"

// Acts only while the lines drill is on.
void TGVmainForm::LinesKeyPress(char &) {}
