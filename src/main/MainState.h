#pragma once
// The main window unit's shared state: one instance, every member zero at program start until
// the main window's creation handler sets its defaults.
#include "platform/RunTime.h"

struct MainState {
  bool LargeFonts = false;      // Screen.PixelsPerInch >= 112
  bool Small640Layout = false;  // the 640 x 480 re-layout is in force
  ShortString<50> UserName;
};
inline MainState Gv;
