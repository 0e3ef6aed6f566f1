#pragma once
#include "platform/Forms.h"

class TGVmainForm : public TForm {
public:
  TGVmainForm();
  void FormCreate();
};
inline TGVmainForm *GVmainForm = nullptr;

// The program's entry: prepares the data directory, creates the windows, runs the loop.
int ProgramStartup();
