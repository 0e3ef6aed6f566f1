// The intermediate lines drill on the main window's Panel17: its rows, line buttons and tabs,
// entering and leaving it, the key handler that runs each line, and a line's figures.
#include <string>

#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hands.h"
#include "main/Hdunit.h"
#include "main/Keys.h"
#include "platform/Services.h"

namespace {
constexpr char kEnter = '\r', kEscape = '\x1b', kSpace = ' ', kBackspace = '\b';
constexpr char kCursorMark = char(127);
constexpr int kLastLine = 116, kFirstLineOfSetTwo = 65, kLineButtons = 29, kSetOneButtons = 16;

// The captions of the letter-combination groups, in button order.
constexpr const char *LetterCombinations[kLineButtons] = {
    "ck", "ch", "ph", "gh", "th", "dg", "ion", "ous", "ate", "qu", "ial", "ent", "er", "gra", "or", "able",
    "ic", "ei", "acy", "ex", "on", "in", "ing", "ary", "ly", "gy", "ed", "al", "tran"};

constexpr int FirstLineOfButton(int n) { return 4 * n - 3; }

// The text sets: the flag, the file read and the captions of the menu item.
struct LineSet {
  bool MainState::*Flag;
  const char *File;
};
constexpr LineSet LineSets[] = {
    {&MainState::UseLetterCombinations, "lettcomb.gvt"},
    {&MainState::UsePhrases, "phrases.gvt"},
    {&MainState::UseShortSentences, "EasySent.gvt"},
};

// The file of the set in use; the flags are tested in order, the first set one wins.
const char *LinesFileName() {
  for (const LineSet &s : LineSets)
    if (Gv.*s.Flag) return s.File;
  return nullptr;
}

// The rows of Panel17: caption, text row and its letter colour.
constexpr int kCaptionLeft = 12, kRowLeft = 145, kRowWidth = 640, kRowTop = 64, kRowPitch = 24, kRowHeight = 23;
}  // namespace

// ---- The panel -----------------------------------------------------------------------------------

void TGVmainForm::BuildLinesPanel() {
  const TFont caption = FontOf("Times New Roman", 21, fsBold, clGreen);
  struct Row {
    TLabel **caption;
    const char *captionName, *text;
    TLabel **row;
    const char *rowName;
    TColor colour;
  };
  const Row rows[] = {
      {&Label177, "Label177", "Type this line:", &Label175, "Label175", clBlack},
      {&Label178, "Label178", "Correct:", &Label176, "Label176", clNavy},
      {&Label179, "Label179", "You missed:", &Label181, "Label181", clBlack},
      {&Label180, "Label180", "By typing:", &Label182, "Label182", clRed},
  };
  for (int i = 0; i < 4; ++i) {
    const Row &r = rows[i];
    const int top = kRowTop + kRowPitch * i;
    auto *c = new TLabel(Panel17, r.captionName);
    c->SetBounds(kCaptionLeft, top, 0, 0);
    c->SetFont(caption);
    c->SetTransparent(true);
    c->SetCaption(r.text);
    *r.caption = c;
    auto *l = new TLabel(Panel17, r.rowName);
    l->SetAutoSize(false);
    l->SetBounds(kRowLeft, top, kRowWidth, kRowHeight);
    l->SetFont(FontOf("Courier New", 19, fsBold, r.colour));
    l->SetColor(clWhite);
    l->SetShowAccelChar(false);  // a line of the file is shown as it stands, "&" included
    l->SetCaption("");
    *r.row = l;
  }

  // The two sets of line buttons, the second covering the first, and the tabs that switch them.
  const TFont rowLabel = FontOf("MS Sans Serif", 13, fsBold, clNavy);
  const TFont buttonFont = FontOf("Arial", 15, fsBold, clMaroon);
  auto buttonSet = [&](TPanel *panel, const char *labelName, int first, int last, int group) {
    auto *l = new TLabel(panel, labelName);
    l->SetBounds(6, 3, 0, 0);
    l->SetFont(rowLabel);
    l->SetTransparent(true);
    l->SetCaption("Letter combinations.");
    for (int n = first; n <= last; ++n) {
      auto *b = new TSpeedButton(panel, "SpeedButton" + std::to_string(n));
      b->SetBounds(6 + 36 * (n - first), 21, 35, 21);
      b->SetFont(buttonFont);
      b->GroupIndex = group;
      b->SetCaption(LetterCombinations[n - 1]);
      b->OnClick = [this, n] { LineButtonClick(n); };
      lineButtons_[std::size_t(n - 1)] = b;
    }
    return l;
  };
  Panel18 = new TPanel(Panel17, "Panel18");
  Panel18->SetBounds(12, 164, 590, 46);
  Panel18->SetColor(clSilver);
  Label183 = buttonSet(Panel18, "Label183", 1, kSetOneButtons, 1);
  Panel19 = new TPanel(Panel18, "Panel19");
  Panel19->SetBounds(0, 0, 590, 46);
  Panel19->SetColor(clSilver);
  Label184 = buttonSet(Panel19, "Label184", kSetOneButtons + 1, kLineButtons, 2);
  Panel19->SetVisible(false);
  LineButton(1)->SetDown(true);

  TabSet1 = new TTabSet(Panel17, "TabSet1");
  TabSet1->SetBounds(612, 164, 170, 26);
  TabSet1->SetFont(FontOf("MS Sans Serif", 13, fsBold));
  TabSet1->SetTabs({"Set one.", "Set two."});
  TabSet1->SetTabIndex(0);
  // A user's switch: TabSet1Change before it (it never refuses), TabSet1Click after.
  TabSet1->OnChange = [this](int NewTab, bool &) { TabSet1Change(NewTab); };
  TabSet1->OnClick = [this] {
    TabSet1Click();
    Panel17->SetFocus();
  };

  // The prompts sit between the buttons and the status bar.
  Panel20->SetBounds(250, 214, 294, 27);
  Panel22->SetBounds(300, 214, 194, 27);
}

// ---- Button captions -----------------------------------------------------------------------------

void TGVmainForm::ShowLetterCombinationCaptions() {
  if (LineButton(1)->Caption() != "1") return;
  for (int n = 1; n <= kLineButtons; ++n) LineButton(n)->SetCaption(LetterCombinations[n - 1]);
}

void TGVmainForm::ShowLineNumberCaptions() {
  if (LineButton(1)->Caption() != "ck") return;
  for (int n = 1; n <= kLineButtons; ++n) LineButton(n)->SetCaption(IntToStr(FirstLineOfButton(n)));
  Label183->SetCaption("Line number of text");
  Label184->SetCaption("Line number of text");
}

// ---- The text file -----------------------------------------------------------------------------

void TGVmainForm::ReportMissingFile(const std::string &Name) {
  const std::string name = Copy(Name, 1, 15);
  Application.MessageDlg("The file \"" + name +
                             "\" was not found in the GV directory. Check to see if the file exist. Click OK "
                             "to terminate GV.",
                         mtError, mbOK);
}

void TGVmainForm::OpenLinesFile() {
  const char *name = LinesFileName();
  LinesFile.Assign(name);
  if (LinesFile.Reset() == 0) return;
  ReportMissingFile(name);
  // The program ends through the window's own close, so the session's figures and names are saved.
  Application.HaltAfterClosingMainForm(0);
}

bool TGVmainForm::ReadLine(ShortString<60> &line) {
  // Empty text lines cannot be typed: they are passed over.
  while (!LinesFile.Eof()) {
    ShortString<60> next;
    LinesFile.Readln(next);
    if (next.Length() > 0) {
      line = next;
      return true;
    }
  }
  return false;
}

void TGVmainForm::LoadSelectedLine() {
  OpenLinesFile();
  for (int k = 1; k <= Gv.LineNumber; ++k)
    if (!ReadLine(Gv.CurrentLine)) break;  // a shorter file leaves its last line
  Label175->SetCaption(Gv.CurrentLine.str());
  Label176->SetCaption(std::string(1, kCursorMark));
  // The misses under the line before belong to that line.
  Label181->SetCaption("");
  Label182->SetCaption("");
  Gv.LineFresh = true;
}

void TGVmainForm::ReadNextLine() { ReadLine(Gv.CurrentLine); }

// ---- Line buttons and tabs ------------------------------------------------------------------------

void TGVmainForm::ShowSetOne() {
  Panel19->Hide();
  TabSet1->SetTabIndex(0);
  LineButton(1)->SetDown(true);
}

void TGVmainForm::SyncLineButton() {
  const int line = Gv.LineNumber;
  if (line == 1) {
    ShowSetOne();
  } else if (line == kFirstLineOfSetTwo) {
    LineButton(kSetOneButtons + 1)->SetDown(true);
    Panel19->Show();
    TabSet1->SetTabIndex(1);
  } else if (line >= 1 && line <= kLastLine - 3 && (line - 1) % 4 == 0) {
    LineButton((line + 3) / 4)->SetDown(true);
  }
}

void TGVmainForm::LineButtonClick(int n) {
  Gv.LineNumber = std::int16_t(FirstLineOfButton(n));
  LoadSelectedLine();
}

void TGVmainForm::TabSet1Change(int NewTab) {
  const bool setTwo = NewTab == 1;
  LineButton(setTwo ? kSetOneButtons + 1 : 1)->SetDown(true);
  Panel19->SetVisible(setTwo);
  Gv.LineNumber = std::int16_t(setTwo ? kFirstLineOfSetTwo : 1);
  LoadSelectedLine();
}

void TGVmainForm::TabSet1Click() {
  const bool setTwo = TabSet1->TabIndex() == 1;
  Panel19->SetVisible(setTwo);
  LineButton(setTwo ? kSetOneButtons + 1 : 1)->SetDown(true);
}

// ---- Figures ----------------------------------------------------------------------------------------

void TGVmainForm::UpdateBestWpm() {
  Gv.LastWpm = std::int16_t(StrToInt(label194->Caption()));
  if (Gv.LastWpm > Gv.BestWpm) Gv.BestWpm = Gv.LastWpm;
  label195->SetCaption(IntToStr(Gv.BestWpm));
}

void TGVmainForm::ShowAccuracy() {
  const int length = Gv.CurrentLine.Length();
  label197->SetCaption(IntToStr(Round(Real(length - Gv.ErrorCount) / Real(length) * Real(100))) + "%");
}

void TGVmainForm::ShowLineStatistics() {
  Gv.SecondsText = IntToStr(Gv.ElapsedSeconds);
  label192->SetCaption(Gv.SecondsText.str());
  Gv.ElapsedMinutes = Real(Gv.ElapsedSeconds) / Real(60);
  if (Gv.ElapsedMinutes > Real(0))
    Gv.RawWpm = (Real(Length(Label175->Caption())) / Real(5)) / Gv.ElapsedMinutes;
  const int raw = Round(Gv.RawWpm);
  label193->SetCaption(IntToStr(raw));
  label196->SetCaption(IntToStr(Gv.ErrorCount));
  label194->SetCaption(IntToStr(raw - Gv.ErrorCount));
  UpdateBestWpm();
  ShowAccuracy();
}

// ---- Entering and leaving ---------------------------------------------------------------------------

void TGVmainForm::StartLinesMode() {
  // 1-2.
  Gv.TypingActive = false;
  Gv.LinePos = 1;
  Gv.WaitingForEnter = false;
  Gv.LastWpm = 0;
  Gv.BestWpm = 0;
  for (TLabel *l : {Label175, Label176, Label181, Label182}) l->SetCaption("");
  Panel22->Hide();
  // 3. The Help menu on, the other top menus off.
  EnableMainMenus();
  Gv.LinesModeActive = true;
  DisableMainMenus();
  HideBeginnerButtons();
  // 4-5.
  for (TPanel *p : {Panel1, Panel17}) {
    p->SetEnabled(true);
    p->Show();
  }
  Panel20->Show();
  Label172->SetCaption("Spacebar = Begin");
  Label173->SetCaption("");
  Label174->SetCaption("Escape = Back to Main Menu");
  // 6. The eight option buttons.
  EnableOptionButtons();
  for (TButton *b : {NoEnterButton, AddEnterButton, HideKeysButton, SeeAllKeysButton, ButtonHandDelay,
                     ChangeColorsButton, ButtonBegSoundOff, ButtonBegSoundOn})
    b->Show();
  // 7. Set one.
  Panel19->Hide();
  TabSet1->SetEnabled(true);
  ShowSetOne();
  Panel17->SetFocus();
  // 8. The first line.
  Gv.LineNumber = 1;
  LoadSelectedLine();
  if (Gv.CurrentLine.Length() == 0) {
    // A file without a line to type: said, and the drill is left at once.
    Application.MessageDlg("The file \"" + std::string(LinesFileName()) +
                               "\" has no lines to type. Choose another exercise from the menu.",
                           mtError, mbOK);
    LeaveLinesMode();
    return;
  }
  // 9.
  GreenArrowFlashTimer->SetEnabled(true);
}

void TGVmainForm::LeaveLinesMode() {
  Image1->Repaint();
  for (TPanel *p : {Panel1, Panel17, Panel21}) {
    p->SetEnabled(false);
    p->Hide();
  }
  Gv.LinesModeActive = false;
  Gv.TypingActive = false;
  Gv.LinePos = 1;
  Gv.WaitingForEnter = false;
  for (TLabel *l : {Label176, Label181, Label182}) l->SetCaption("");
  Panel22->Hide();
  EnableMainMenus();
  DisableOptionButtons();
  ShowBeginnerButtons();
  LinesFile.CloseQuietly();
  GreenArrowFlashTimer->SetEnabled(false);
  SecondsTimer->SetEnabled(false);
  Gv.UsePhrases = Gv.UseLetterCombinations = Gv.UseShortSentences = false;
  Gv.CurrentLine = "";  // the next entry reads its own file
  ArrangeMainButtons();
}

// ---- The key handler --------------------------------------------------------------------------------

void TGVmainForm::ArmLineGuide() {
  Image1->Repaint();
  BeginnersTimer->SetInterval(400);
  Guide.HandStep = 1;
  SetKeyBoxForChar();
  SelectHandForKey();
  StartGuideTimer();
}

// Every way back to idle: after the last character (Enter not required), at Enter, at Escape.
void TGVmainForm::ReturnLineToIdle() {
  Help2->SetEnabled(true);
  Gv.LinePos = 1;
  Gv.WaitingForEnter = false;
  Gv.TypingActive = false;
  BeginnersTimer->SetEnabled(false);
  Image1->Repaint();
  Panel20->Show();
  for (TPanel *p : {Panel18, Panel19, Panel21}) p->SetEnabled(true);
  Panel21->Show();
  TabSet1->SetEnabled(true);
  Panel22->Hide();
  EnableOptionButtons();
  Label172->SetCaption("Spacebar = Begin");
  Label173->SetCaption("");
  Label174->SetCaption("Escape = Back to Main Menu");
}

void TGVmainForm::LinesKeyPress(char &Key) {
  if (!Gv.LinesModeActive || Gv.ColorsPanelOpen || Gv.HelpWindowOpen) return;
  Guide.LeftShiftNeeded = Guide.RightShiftNeeded = false;
  const int length = Gv.CurrentLine.Length();

  // A. Space starts a line (also before the first character of a started one).
  if (Key == kSpace && Gv.LinePos == 1 && !Gv.WaitingForEnter) {
    Help2->SetEnabled(false);
    Gv.ErrorCount = 0;
    if (!Gv.TypingActive) {
      Gv.TypingActive = true;
      Panel20->Hide();
    }
    GreenArrowFlashTimer->SetEnabled(false);
    for (TWinControl *c : std::initializer_list<TWinControl *>{Panel18, Panel19, TabSet1}) c->SetEnabled(false);
    Panel21->SetEnabled(false);
    Panel21->Hide();
    Label172->SetCaption("");
    Label173->SetCaption("");
    Label174->SetCaption("Escape = Quit this line");
    DisableOptionButtons();
    Label176->SetCaption(std::string(1, kCursorMark));
    Label181->SetCaption("");
    Label182->SetCaption("");
    lineMisses_.clear();
    if (!Gv.LineFresh) {
      if (++Gv.LineNumber == kLastLine + 1) {
        Gv.LineNumber = 1;
        ShowSetOne();
        LoadSelectedLine();
      } else {
        ReadNextLine();
      }
    }
    Gv.LineFresh = false;
    Label175->SetCaption(Gv.CurrentLine.str());
    SyncLineButton();
    Guide.TargetChar = Gv.CurrentLine.Length() > 0 ? Gv.CurrentLine[1] : kEnter;
    ArmLineGuide();
    Gv.ElapsedSeconds = 0;
    SecondsTimer->SetEnabled(true);
    return;
  }

  // B. A key of the running line.
  if (Key != kEscape && Key != kEnter && Gv.TypingActive && Gv.LinePos - 1 <= length && !Gv.WaitingForEnter) {
    const int k = Gv.LinePos - 1;
    std::string typed = Label176->Caption();
    if (!typed.empty() && typed.back() == kCursorMark) typed.pop_back();
    if (Key == kBackspace) {
      if (k > 0) {
        if (lineMisses_.size() >= std::size_t(k) && lineMisses_[std::size_t(k - 1)]) --Gv.ErrorCount;
        lineMisses_.resize(std::size_t(k - 1));
        --Gv.LinePos;
        typed.pop_back();
        Label176->SetCaption(typed + kCursorMark);
        for (TLabel *l : {Label181, Label182}) {
          std::string t = l->Caption();
          if (!t.empty()) t.pop_back();
          l->SetCaption(t);
        }
      }
    } else {
      ++Gv.LinePos;
      const char expected = Gv.CurrentLine[k + 1];
      const bool last = k + 1 == length;
      lineMisses_.resize(std::size_t(k));
      lineMisses_.push_back(Key != expected);
      if (Key == expected) {
        typed += Key;
        Label181->SetCaption(Label181->Caption() + ' ');
        Label182->SetCaption(Label182->Caption() + ' ');
      } else {
        if (Gv.BeepOnError) MessageBeep(0);
        typed += '*';
        Label181->SetCaption(Label181->Caption() + expected);
        Label182->SetCaption(Label182->Caption() + Key);
        ++Gv.ErrorCount;
      }
      Label176->SetCaption(last ? typed : typed + kCursorMark);
    }
    // 3. The guide shows the next key, or Enter once the line is typed.
    Guide.TargetChar = Gv.LinePos <= length ? Gv.CurrentLine[Gv.LinePos] : kEnter;
    ArmLineGuide();
    // 4. The line is complete.
    if (Gv.LinePos - 1 == length) {
      if (!Gv.EnterRequired) {
        SecondsTimer->SetEnabled(false);
        ReturnLineToIdle();
        SyncLineButton();
        ShowLineStatistics();
        Gv.ElapsedSeconds = 0;
        GreenArrowFlashTimer->SetEnabled(true);
      } else {
        SecondsTimer->SetEnabled(false);
        Guide.TargetChar = kEnter;
        Guide.RightHandFlag = true;
        Guide.LeftHandFlag = false;
        Panel22->Show();
        Gv.WaitingForEnter = true;
        ShowLineStatistics();
        Gv.ElapsedSeconds = 0;
      }
    }
    return;
  }

  // C. Enter ends a line that waits for it.
  if (Key == kEnter) {
    if (Gv.EnterRequired && Gv.WaitingForEnter && Gv.LinePos - 1 == length) {
      ReturnLineToIdle();
      SyncLineButton();
      GreenArrowFlashTimer->SetEnabled(true);
    }
    return;
  }

  if (Key != kEscape) return;
  // D. Escape quits the running line; its figures give way to "N/A".
  if (Gv.TypingActive) {
    ReturnLineToIdle();
    GreenArrowFlashTimer->SetEnabled(true);
    for (TPanel *v : {label192, label193, label194, label195, label196, label197}) v->SetCaption("N/A");
    return;
  }
  // E. Escape between lines leaves the drill.
  LeaveLinesMode();
}
