// Handlers of the main window whose drills are not built yet: the lines drill's key routine and
// the drill timers. Each does nothing yet and leaves this file when its drill is written.
#include "main/Gvmain.h"

// Acts only while the lines drill is on.
void TGVmainForm::LinesKeyPress(char &) {}
// Acts only while the beginners' drill is on.
void TGVmainForm::BeginnersKeyPress(char &) {}
// The hand animation.
void TGVmainForm::BeginnersTimerTimer() {}
// The blinking arrow and prompt.
void TGVmainForm::GreenArrowFlashTimerTimer() {}
// The tenth-of-a-second key clock.
void TGVmainForm::SlowLettersTimerTimer() {}
