/*
 * Builds the dialog in which the hand delay is picked: the constructor lays out a window with an
 * explanatory label, a combo box and OK and Cancel buttons. The choice exists only as the combo
 * box's text; nothing here copies it elsewhere or turns it into a time.
 */
#include "main/Hdunit.h"

#include "main/MainState.h"

THandDelayDlg::THandDelayDlg() : TForm("HandDelayDlg") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetCaption("Adjust Hand Delay");
  TFont font;
  font.Name = "MS Sans Serif";
  font.SetHeight(13);
  font.Style = fsBold;
  SetFont(font);
  SetClientSize(319, 356);

  Label1 = new TLabel(this, "Label1");
  Label1->SetAutoSize(false);
  Label1->SetBounds(18, 24, 282, 101);
  Label1->SetWordWrap(true);
  Label1->SetAlignment(taCenter);
  Label1->SetCaption(
      "Click the down arrow below to choose the amount of delay before the hands appear. Remember, you can "
      "cancel a long delay by pressing the spacebar. The hands will then appear immediately (beginners "
      "section).");

  ComboBox1 = new TComboBox(this, "ComboBox1", csDropDown);
  ComboBox1->SetBounds(60, 150, 199, 24);
  ComboBox1->SetDropDownCount(9);
  // The spellings must match HandDelayItems in Hands.h, because ApplyHandDelay replaces a text
  // that is none of those items with the default.
  ComboBox1->SetItems({"No Delay", "1 second delay", "2 seconds delay", "3 seconds delay", "4 seconds delay",
                       "5 seconds delay", "6 seconds delay", "7 seconds delay", "8 seconds delay"});
  ComboBox1->SetText("2 seconds delay");

  OKBtn = new TBitBtn(this, "OKBtn", bkOK);
  OKBtn->SetBounds(40, 296, 100, 34);
  CancelBtn = new TBitBtn(this, "CancelBtn", bkCancel);
  CancelBtn->SetBounds(179, 296, 100, 34);
  SetActiveControl(OKBtn);

  // The label's size is chosen at each showing, from the value Gv.LargeFonts has then.
  OnShow = [this] { FormShow(); };
}

THandDelayDlg::~THandDelayDlg() {
  // The global is cleared only if it points at this instance.
  if (HandDelayDlg == this) HandDelayDlg = nullptr;
}

void THandDelayDlg::FormShow() { Label1->SetFontSize(Gv.LargeFonts ? 8 : 10); }
