#pragma once
// The hand-delay dialog `THandDelayDlg` (unit Hdunit): created at start-up once the
// main window has first painted, shown modally by the drill's "Hand Delay" button, never freed. The hand-delay
// setting is the text of its ComboBox1.
#include "platform/Forms.h"

class THandDelayDlg : public TForm {
public:
  THandDelayDlg();
  ~THandDelayDlg() override;
  void FormShow();

  TLabel *Label1;
  TComboBox *ComboBox1;
  TBitBtn *OKBtn;
  TBitBtn *CancelBtn;
};
inline THandDelayDlg *HandDelayDlg = nullptr;
