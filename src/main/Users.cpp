// Users and the user names file "Name.dat".
#include <array>

#include "main/Gvmain.h"
#include "platform/Files.h"
#include "platform/WholeFiles.h"
#include "platform/Services.h"

namespace {
constexpr const char *kNamesFile = "Name.dat";

bool IsName(const std::string &caption) { return !caption.empty() && caption != kFreeSlot; }

std::string Trimmed(const std::string &s) {
  std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}
}  // namespace

// ---- Reading at start (step 8 of FormCreate) ----------------------------------------------------

void TGVmainForm::ReadUserNamesFile() {
  std::string bytes;
  int rc = ReadWholeFile(kNamesFile, bytes);
  if (rc != 0 && rc != ioFileNotFound) {
    // The file is there but unreadable: it is left alone, and so are the progress files, since
    // nobody can tell which slot is whose (mended: the zeroed names were written over it).
    Gv.NamesFileUnreadable = true;
    Application.MessageDlg("The file \"Name.dat\" could not be read (" + IOErrorText(rc) +
                               "). It is left as it is: the names and progress of this session will not be saved.",
                           mtError, mbOK);
    for (int k = 1; k <= 4; ++k) {
      Gv.UserNames[k] = kFreeSlot;
      SlotButton(k)->SetCaption(kFreeSlot);
    }
    return;
  }
  const std::size_t records = bytes.size() / kNameRecordSize;
  if (rc == 0 && records > 0) {
    // The last record wins, except one that holds no name at all after records that do (zeros
    // left by a crash or a sparse file would drop every user's name).
    bool named = false;
    for (std::size_t r = 0; r < records; ++r) {
      TUserNames names = UserNamesFromBytes(reinterpret_cast<const std::uint8_t *>(bytes.data()) + r * kNameRecordSize);
      bool any = false;
      for (int k = 1; k <= 4; ++k) any = any || names[k].Length() > 0;
      if (!any && named) continue;
      named = named || any;
      Gv.UserNames = names;
    }
    for (int k = 1; k <= 4; ++k) {
      // An empty slot in a whole record cannot be chosen or filled; it counts as free.
      if (Gv.UserNames[k].Length() == 0) Gv.UserNames[k] = kFreeSlot;
      SlotButton(k)->SetCaption(Gv.UserNames[k].str());
    }
    return;
  }
  // Missing, or no whole record: made afresh with four free slots.
  for (int k = 1; k <= 4; ++k) Gv.UserNames[k] = kFreeSlot;
  std::string record(kNameRecordSize, '\0');
  UserNamesToBytes(Gv.UserNames, reinterpret_cast<std::uint8_t *>(record.data()));
  if (ReplaceWholeFile(kNamesFile, record) != 0) {
    Application.MessageDlg("The file \"name.dat\" could not be made. Click OK to terminate GV.", mtError, mbOK);
    Halt(0);
  }
}

// ---- Writing at close (steps 6 and 7 of FormClose) ----------------------------------------------

void TGVmainForm::WriteUserNamesFile() {
  for (int k = 1; k <= 4; ++k) {
    const std::string &caption = SlotButton(k)->Caption();
    if (!caption.empty() && Gv.UserNames[k] != kFreeSlot)
      Gv.UserNames[k] = caption;
    else
      Gv.UserNames[k] = kFreeSlot;
  }
  if (Gv.NamesFileUnreadable) return;  // said at start
  std::string record(kNameRecordSize, '\0');
  UserNamesToBytes(Gv.UserNames, reinterpret_cast<std::uint8_t *>(record.data()));
  std::string bytes;
  int rc = ReadWholeFile(kNamesFile, bytes);
  if (rc == ioFileNotFound) {
    Application.MessageDlg("File Not Found! \"Name.dat\" should have been created when you first entered your name. "
                           "The file may have been accidentally deleted.",
                           mtError, mbOK);
    bytes.clear();  // the names go to a new file of one record
  } else if (rc != 0) {
    Application.MessageDlg("The file \"Name.dat\" could not be read (" + IOErrorText(rc) +
                               "). It is left as it is: the names of this session were not saved.",
                           mtError, mbOK);
    return;
  }
  // Every whole record takes the names; a partial record at the end is kept as it is.
  std::size_t records = bytes.size() / kNameRecordSize;
  if (records == 0) {
    bytes.insert(0, record);
    records = 1;
  }
  for (std::size_t r = 0; r < records; ++r) bytes.replace(r * kNameRecordSize, kNameRecordSize, record);
  if (int w = ReplaceWholeFile(kNamesFile, bytes); w != 0)
    Application.MessageDlg("The user names could not be saved in \"Name.dat\" (" + IOErrorText(w) +
                               "). The file was left as it was.",
                           mtError, mbOK);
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
    // A stored name counts as the typed one when they differ only by spaces at the ends (the cut
    // to ten letters can store a trailing space). The slot the user clicked comes first, then the
    // first slot holding the name, then the first free one.
    auto holds = [this, &name](int k) { return IsName(SlotButton(k)->Caption()) && Trimmed(SlotButton(k)->Caption()) == Trimmed(name); };
    int slot = 0;
    for (int k = 1; k <= 4 && !slot; ++k)
      if (SlotButton(k)->Checked() && holds(k)) slot = k;
    for (int k = 1; k <= 4 && !slot; ++k)
      if (holds(k)) slot = k;
    if (slot) {
      name = SlotButton(slot)->Caption();
      Gv.UserName = name;
      ComboBox1->SetText(name);
    }
    for (int k = 1; k <= 4 && !slot; ++k)
      if (SlotButton(k)->Caption() == kFreeSlot) slot = k;
    if (slot) {
      SlotButton(slot)->SetCaption(name);
      Gv.UserNames[slot] = name;
      Gv.UserSlot = std::int16_t(slot);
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
    Gv.UserSlot = std::int16_t(k);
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
