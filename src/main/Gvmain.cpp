#include "main/Gvmain.h"

#include "platform/DataDir.h"

TGVmainForm::TGVmainForm() : TForm("GVmainForm") {
  OnCreate = [this] { FormCreate(); };
}

void TGVmainForm::FormCreate() {
  SetCaption("Gorvane Typing Tutor");
  SetColor(0x00804000);
  SetBounds(0, 0, 800, 600);
}

int ProgramStartup() {
  DataDirResult dir = SetupDataDirectory();
  if (!dir.ok) {
    Application.MessageDlg(dir.error.toStdString(), mtError, mbOK);
    return 1;
  }
  Application.CreateForm(GVmainForm);
  return Application.Run();
}
