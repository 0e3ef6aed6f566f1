// Users and the user names file "Name.dat".
#include <array>

#include "main/Gvmain.h"
#include "platform/Files.h"
#include "platform/WholeFiles.h"
#include "platform/Services.h"

namespace {
constexpr const char *kNamesFile = "Name.dat";
// The program writes one record; a file hundreds of records long is not a names file.
constexpr std::size_t kNamesFileLimit = 256 * kNameRecordSize;

bool IsName(const std::string &caption) { return !caption.empty() && caption != kFreeSlot; }

std::string Trimmed(const std::string &s) {
  std::size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// NULs that another program padded a name with are no part of it.
std::string WithoutNuls(const std::string &s) {
  std::size_t b = s.find_first_not_of('\0'), e = s.find_last_not_of('\0');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// The names a file cut inside its first record still holds: each slot whose length byte and
// characters are all there. The others stay empty.
TUserNames NamesOfShortRecord(const std::string &bytes) {
  TUserNames names;
  for (int k = 1; k <= 4; ++k) {
    const std::size_t at = kNameSlotSize * std::size_t(k - 1);
    if (at >= bytes.size()) break;
    const std::size_t length = static_cast<unsigned char>(bytes[at]);
    if (length <= kNameSlotSize - 1 && at + 1 + length <= bytes.size()) names[k] = WithoutNuls(bytes.substr(at + 1, length));
  }
  return names;
}

// The last record wins, except one that holds no name at all after records that do (zeros left
// by a crash or a sparse file would drop every user's name).
TUserNames NamesOfWholeRecords(const std::string &bytes) {
  TUserNames result;
  bool named = false;
  for (std::size_t r = 0; r < bytes.size() / kNameRecordSize; ++r) {
    TUserNames names = UserNamesFromBytes(reinterpret_cast<const std::uint8_t *>(bytes.data()) + r * kNameRecordSize);
    bool any = false;
    for (int k = 1; k <= 4; ++k) {
      names[k] = WithoutNuls(names[k].str());
      any = any || names[k].Length() > 0;
    }
    if (!any && named) continue;
    named = named || any;
    result = names;
  }
  return result;
}
}  // namespace

std::vector<std::string> UsersFileNames() {
  std::vector<std::string> names{kNamesFile};
  for (int k = 1; k <= 4; ++k) names.push_back(ChartFileName(k));
  return names;
}

// ---- Reading at start (step 8 of FormCreate) ----------------------------------------------------

void TGVmainForm::ReadUserNamesFile() {
  std::string bytes;
  const int rc = ReadWholeFile(kNamesFile, bytes, kNamesFileLimit);
  if (rc == ioFileNotFound) {
    // Made with four free slots.
    for (int k = 1; k <= 4; ++k) Gv.UserNames[k] = kFreeSlot;
    std::string record(kNameRecordSize, '\0');
    UserNamesToBytes(Gv.UserNames, reinterpret_cast<std::uint8_t *>(record.data()));
    if (ReplaceWholeFile(kNamesFile, record) != 0) {
      Application.MessageDlg("The file \"name.dat\" could not be made. Click OK to terminate GV.", mtError, mbOK);
      Halt(0);
    }
    return;
  }
  TUserNames names;
  if (rc != 0) {
    // The file is there but unreadable: it is left alone, and so are the progress files, since
    // nobody can tell which slot is whose (mended: the zeroed names were written over it).
    Gv.NamesFileUnreadable = true;
    Application.MessageDlg("The file \"Name.dat\" could not be read (" + IOErrorText(rc) +
                               "). It is left as it is: the names and progress of this session will not be saved.",
                           mtError, mbOK);
  } else if (bytes.size() < kNameRecordSize) {
    // Cut short: the names still in it keep their slots, and the record is written whole at close.
    names = NamesOfShortRecord(bytes);
    Application.MessageDlg("The file \"Name.dat\" is damaged: it is shorter than one record of names. The names still "
                           "in it are shown. A slot whose name was lost stays empty while its progress file is there, so "
                           "that no one is given another user's progress.",
                           mtError, mbOK);
  } else {
    names = NamesOfWholeRecords(bytes);
  }
  for (int k = 1; k <= 4; ++k) {
    // A slot without a name is free for a new one, unless it still has a progress file: that
    // belongs to a user whose name is lost, so the slot stays empty and is never given away.
    const std::string name = names[k].str();
    Gv.UserNames[k] = !name.empty() ? name : FileExists(ChartFileName(k)) ? "" : kFreeSlot;
    SlotButton(k)->SetCaption(Gv.UserNames[k].str());
  }
}

// ---- Writing at close (steps 6 and 7 of FormClose) ----------------------------------------------

void TGVmainForm::WriteUserNamesFile() {
  for (int k = 1; k <= 4; ++k) {
    const std::string &caption = SlotButton(k)->Caption();
    if (caption.empty())
      Gv.UserNames[k] = "";  // still kept from a new user for the progress file of a lost name
    else if (Gv.UserNames[k] != kFreeSlot)
      Gv.UserNames[k] = caption;
    else
      Gv.UserNames[k] = kFreeSlot;
  }
  if (Gv.NamesFileUnreadable) return;  // said at start
  std::string record(kNameRecordSize, '\0');
  UserNamesToBytes(Gv.UserNames, reinterpret_cast<std::uint8_t *>(record.data()));
  std::string bytes;
  int rc = ReadWholeFile(kNamesFile, bytes, kNamesFileLimit);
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
  // Every whole record takes the names; a partial record at the end is kept as it is. A file cut
  // inside its only record gets that record whole.
  std::size_t records = bytes.size() / kNameRecordSize;
  if (records == 0) {
    bytes = record;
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
