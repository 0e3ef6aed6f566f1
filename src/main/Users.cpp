// Users and the user names file "Name.dat".
#include <array>

#include "main/Gvmain.h"
#include "platform/Files.h"
#include "platform/Services.h"

namespace {
constexpr const char *kNamesFile = "Name.dat";

bool IsName(const std::string &caption) { return !caption.empty() && caption != kFreeSlot; }
}  // namespace

// ---- Reading at start (step 8 of FormCreate) ----------------------------------------------------

void TGVmainForm::ReadUserNamesFile() {
  TypedFile f;
  f.Assign(kNamesFile, kNameRecordSize);
  bool open = f.ResetExisting() == 0;
  if (open && f.FileSize() == 0) {
    // No whole record: treated as missing, so the four slots are free again (mended fault 2).
    f.Close();
    open = false;
  }
  if (open) {
    std::array<std::uint8_t, kNameRecordSize> record{};
    while (!f.Eof()) {
      f.Read(record.data());
      Gv.UserNames = UserNamesFromBytes(record.data());  // the last record wins
    }
    for (int k = 1; k <= 4; ++k) {
      // An empty slot in a whole record cannot be chosen or filled; it counts as free (fault 2).
      if (Gv.UserNames[k].Length() == 0) Gv.UserNames[k] = kFreeSlot;
      SlotButton(k)->SetCaption(Gv.UserNames[k].str());
    }
    f.Close();
    return;
  }
  if (f.Rewrite() != 0) {
    Application.MessageDlg("The file \"name.dat\" could not be made. Click OK to terminate GV.", mtError, mbOK);
    Halt(0);
  }
  for (int k = 1; k <= 4; ++k) Gv.UserNames[k] = kFreeSlot;
  std::array<std::uint8_t, kNameRecordSize> record{};
  UserNamesToBytes(Gv.UserNames, record.data());
  f.Write(record.data());
  f.Close();
}

// ---- Writing at close (steps 6 and 7 of FormClose) ----------------------------------------------

void TGVmainForm::WriteUserNamesFile() {
  TypedFile f;
  f.Assign(kNamesFile, kNameRecordSize);
  bool open = f.ResetExisting() == 0;
  if (!open)
    Application.MessageDlg("File Not Found! \"Name.dat\" should have been created when you first entered your name. "
                           "The file may have been accidentally deleted.",
                           mtError, mbOK);
  for (int k = 1; k <= 4; ++k) {
    const std::string &caption = SlotButton(k)->Caption();
    if (!caption.empty() && Gv.UserNames[k] != kFreeSlot)
      Gv.UserNames[k] = caption;
    else
      Gv.UserNames[k] = kFreeSlot;
  }
  std::array<std::uint8_t, kNameRecordSize> record{};
  UserNamesToBytes(Gv.UserNames, record.data());
  if (!open) {
    // Left to the implementer: the names go to a new "Name.dat" of one record; when even that
    // cannot be made they are dropped and the program still closes.
    if (f.Rewrite() != 0) return;
    f.Write(record.data());
    f.Close();
    return;
  }
  long records = f.FileSize();
  for (long i = 0; i < records; ++i) f.Write(record.data());
  f.Close();
}

// ---- The name panel ---------------------------------------------------------------------------

void TGVmainForm::ClearUserChoice() {
  for (int k = 1; k <= 4; ++k) SlotButton(k)->SetChecked(false);
}

void TGVmainForm::HideNamePanel() {
  Panel6->SetEnabled(false);
  Panel6->Hide();
  EnableMainMenus();
  Panel2->SetFocus();  // the focus rests on the opening screen, not on a hidden control
}

void TGVmainForm::SlotButtonEnter(int slot) {
  TRadioButton *button = SlotButton(slot);
  const std::string caption = button->Caption();
  if (caption.empty()) return;
  if (caption == kFreeSlot) {
    button->SetChecked(false);
    ComboBox1->SetText(kNameBoxDefault);
    ComboBox1->SetFocus();
    return;
  }
  ComboBox1->SetText(caption);
}

void TGVmainForm::ComboBox1Enter() { ClearUserChoice(); }

void TGVmainForm::BitBtn1Click() { SelectUser(); }

void TGVmainForm::SelectUser() {
  auto refuse = [this] {
    MessageBeep(0);
    ComboBox1->SetText(kNameBoxDefault);
    ComboBox1->SetFocus();
    ClearUserChoice();
  };
  const std::string text = ComboBox1->Text();
  if (!text.empty() && text != kNameBoxDefault) {
    // A. A typed name.
    Gv.UserName = text;
    std::string name = Gv.UserName.str();
    for (;;) {
      if (!name.empty() && name.front() == ' ') name.erase(0, 1);
      if (!name.empty() && name.back() == ' ') name.pop_back();
      if (name.empty()) {
        Gv.UserName = "";
        refuse();  // failure F: only spaces
        return;
      }
      if (name.front() != ' ' && name.back() != ' ') break;
    }
    if (name.size() > 10) name.resize(10);
    Gv.UserName = name;
    ComboBox1->SetText(name);
    if (name == kFreeSlot) {
      // The free-slot mark is no name (mended fault 3).
      Gv.UserName = "";
      refuse();
      return;
    }
    // The slot that already holds the name comes first, then the first free one (mended fault 1).
    int slot = 0;
    for (int k = 1; k <= 4 && !slot; ++k)
      if (SlotButton(k)->Caption() == name) slot = k;
    for (int k = 1; k <= 4 && !slot; ++k)
      if (SlotButton(k)->Caption() == kFreeSlot) slot = k;
    if (slot) {
      SlotButton(slot)->SetCaption(name);
      Gv.UserNames[slot] = name;
      OpenUserCharts();
      HideNamePanel();
      return;
    }
    refuse();
    Application.MessageDlg("Invalid Name! Choose a name from the list. If you want to delete a name, check it and "
                           "click the \"Delete Name\" button. You can then type in a new name.",
                           mtError, mbOK);
    return;
  }
  // B. No typed name: the checked slot, when it holds a name.
  for (int k = 1; k <= 4; ++k) {
    TRadioButton *button = SlotButton(k);
    if (!button->Checked() || !IsName(button->Caption())) continue;
    const std::string caption = button->Caption();
    Gv.UserName = caption;
    ComboBox1->SetText(caption);
    EnableMainMenus();
    Gv.UserNames[k] = caption;
    HideNamePanel();
    OpenUserCharts();
    return;
  }
  refuse();
}

void TGVmainForm::Button4Click() {
  int checked = 0;
  for (int k = 1; k <= 4 && !checked; ++k)
    if (SlotButton(k)->Checked()) checked = k;
  if (checked) {
    std::string question = "Do you want to delete the name \"" + SlotButton(checked)->Caption() + "\"";
    if (Application.MessageDlg(question, mtConfirmation, mbOKCancel) != mrOk) return;
  }
  if (checked && IsName(SlotButton(checked)->Caption())) {
    ClearUserChoice();
    SlotButton(checked)->SetCaption(kFreeSlot);
    ComboBox1->SetText(kNameBoxDefault);
    ComboBox1->SetFocus();
    Gv.UserNames[checked] = "";
    DeleteFile(ChartFileName(checked));  // a failure is ignored
    return;
  }
  if (checked && SlotButton(checked)->Caption() == kFreeSlot) {
    ClearUserChoice();
    ComboBox1->SetText(kNameBoxDefault);
    MessageBeep(0);
    ComboBox1->SetFocus();
    return;
  }
  ComboBox1->SetText(kNameBoxDefault);
  ComboBox1->SetFocus();
}
