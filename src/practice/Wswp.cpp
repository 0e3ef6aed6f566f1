// The word game: the set's cycle (Space, letters, the word ticks, the finish), the clock, the
// prompt blink, the font and gauge buttons, the colours and the ways out.
#include "practice/Wswp.h"

#include "main/Hlpunit.h"

#include "main/Gvmain.h"
#include "platform/Services.h"

namespace {
// Besides being shown, this text is what Timer2Timer compares Panel14's caption with to tell the
// two halves of the blink apart.
constexpr const char *kPrompt = "Press the Spacebar to begin";
constexpr const char *kExitHint = "Press Escape to Exit";
constexpr const char *kQuitHint = "Press Escape to Quit this set";
// A number and not a blank because FinishSet parses Panel15's caption with StrToInt; it is high
// enough for the first finished set to replace it.
constexpr const char *kNoBestTime = "99999";
constexpr const char *kNoWord = "****";
}  // namespace

// Digits after the first decimal are cut off, not rounded: 1990 gives "1" + "." + "9", and 750
// gives ".7".
std::string IntervalText(int position, const std::string &suffix) {
  const std::string digits = IntToStr(position);
  const std::string shown = position >= 1000 ? Copy(digits, 1, 1) + "." + Copy(digits, 2, 1) : "." + Copy(digits, 1, 1);
  return shown + suffix;
}

TWordSweep::TWordSweep() : TForm("WordSweep") {
  BuildMenu();
  BuildLayout();
  BindHandlers();
}

// Clearing the global lets WordSweepWaitsForHelp see that the window is gone. The comparison
// spares the pointer if it already refers to another instance.
TWordSweep::~TWordSweep() {
  if (WordSweep == this) WordSweep = nullptr;
}

void TWordSweep::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Wsw.SetRunning; };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer2->OnTimer = [this] { Timer2Timer(); };
  Timer3->OnTimer = [this] { Timer3Timer(); };
  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  SpeedButton1->OnClick = [this] { SpeedButton1Click(); };
  SpeedButton2->OnClick = [this] { SpeedButton2Click(); };
  SpeedButton3->OnClick = [this] { SpeedButton3Click(); };
  SpeedButton4->OnClick = [this] { SpeedButton4Click(); };
  SpeedButton5->OnClick = [this] { SpeedButton5Click(); };
  SpeedButton6->OnClick = [this] { SpeedButton6Click(); };
}

// ---- Creation, showing, focus ------------------------------------------------------------------

void TWordSweep::FormCreate() {
  Wsw.SetRunning = false;
  Wsw.WordIndex = 1;
  Wsw.SetClock = 0;
  // The first group is the default list. LoadWordGroup leaves it in place as long as no group was
  // chosen from the menu.
  for (int k = 1; k <= kSetWords; ++k) Wsw.PlayList[k] = WordGroups[0][std::size_t(k - 1)];
  Panel15->SetCaption(kNoBestTime);
  SpeedButton1->SetDown(true);
  SetColor(Gv.WordSweepColor);
  Panel6->SetCaption("");
  Panel7->SetCaption("");
  Label38->SetCaption(kPrompt);
  Label39->SetCaption(kExitHint);
  Wsw.GaugeShown = true;
  BiGauge1->SetValue(0);
  ScrollBar1->SetPosition(2500);
  Timer1->SetInterval(unsigned(ScrollBar1->Position()));
  Panel8->SetCaption(IntervalText(ScrollBar1->Position(), "  Seconds"));
  // Each frame lies one pixel around its control.
  for (auto [bevel, framed] : {std::pair<TBevel *, TControl *>{Bevel1, Panel6}, {Bevel2, Panel7}, {Bevel3, Panel8},
                               {Bevel4, BiGauge1}})
    bevel->SetBounds(framed->Left() - 1, framed->Top() - 1, framed->Width() + 2, framed->Height() + 2);
  // The main window stays disabled for as long as this one is open, so every way out has to go
  // through Leave, which enables it again.
  if (GVmainForm) GVmainForm->SetEnabled(false);
}

void TWordSweep::FormShow() {
  Wsw.SansFont = true;
  Wsw.BoldWords = true;
  ResetWordColumns();
}

void TWordSweep::FormActivate() {
  ScrollBar1->SetEnabled(true);
  ScrollBar1->SetFocus();
}

void TWordSweep::FormPaint() {
  // Each repaint moves the focus to Panel1; the test keeps that from happening while the help
  // window is open.
  if (!Gv.HelpWindowOpen) Panel1->SetFocus();
}

void TWordSweep::ResetWordColumns() {
  ScrollBox1->SetVertPosition(0);
  ScrollBox2->SetVertPosition(0);
  TFont font = MissedLine(1)->Font();
  font.Name = Wsw.SansFont ? "MS Sans Serif" : "MS Serif";
  font.Style = Wsw.BoldWords ? unsigned(fsBold) : 0u;
  for (auto *lines : {&missedLines_, &correctLines_})
    for (int line = 1; line <= kSetWords; ++line) {
      TLabel *l = (*lines)[std::size_t(line - 1)];
      l->SetFont(font);
      l->SetBounds(1, 16 * (line - 1), l->Width(), l->Height());
      l->SetCaption(kNoWord);
    }
}

void TWordSweep::LoadWordGroup() {
  // Group 0 means nothing was chosen yet; returning here keeps the current PlayList and the index
  // below within the table.
  if (Wsw.WordGroup < 1 || Wsw.WordGroup > kWordGroups) return;
  for (int k = 1; k <= kSetWords; ++k) Wsw.PlayList[k] = WordGroups[std::size_t(Wsw.WordGroup - 1)][std::size_t(k - 1)];
}

// Only the number is stored; the words change when the next StartSet calls LoadWordGroup.
void TWordSweep::WordGroupClick(int group) { Wsw.WordGroup = std::int16_t(group); }

// ---- The set ------------------------------------------------------------------------------------

void TWordSweep::SetSetMenus(bool enabled) {
  Help1->SetEnabled(enabled);
  ChooseWords1->SetEnabled(enabled);
}

void TWordSweep::ShowPrompt() {
  Timer2->SetEnabled(true);
  Panel14->Show();
}

// SetRunning decides what a key means: Escape leaves the window when idle but only drops the set
// while one runs, and Space starts a set only when idle. Enter does nothing in either state.
void TWordSweep::FormKeyPress(char &Key) {
  if (Key == 27 && !Wsw.SetRunning) {
    Leave();
  } else if (Key == ' ' && !Wsw.SetRunning) {
    StartSet();
  } else if (Key != 27 && Key != 13 && Wsw.SetRunning) {
    TypeLetter(Key);
  } else if (Key == 27 && Wsw.SetRunning) {
    AbortSet();
  }
}

void TWordSweep::StartSet() {
  SetSetMenus(false);
  Timer2->SetEnabled(false);
  Panel14->Hide();
  ResetWordColumns();
  Wsw.SetRunning = true;
  // Has to come before Panel6 is filled from PlayList[1], or the first word would belong to the
  // previous list.
  LoadWordGroup();
  Label38->SetCaption("");
  Label39->SetCaption(kQuitHint);
  Wsw.WordIndex = 1;
  Wsw.MissedSlot = Wsw.CorrectSlot = 1;
  Wsw.SetClock = 0;
  Panel6->SetCaption(Wsw.PlayList[1].str());
  Panel7->SetCaption("");
  Wsw.WordPending = true;
  Wsw.LetterPos = 1;
  if (Wsw.GaugeShown) BiGauge1->SetValue(1);
  ScrollBar1->SetEnabled(true);
  ScrollBar1->SetFocus();
  Wsw.MissedCount = Wsw.CorrectCount = 0;
  Panel9->SetCaption("0");
  Panel10->SetCaption("0");
  Timer1->SetEnabled(true);
  Timer3->SetEnabled(true);
}

void TWordSweep::TypeLetter(char key) {
  const std::string shown = Panel6->Caption();
  // Only the exact next letter is accepted, upper and lower case being different. With "and" shown
  // and LetterPos 2, "n" moves on to 3, while "x" or "N" changes nothing and is not counted as an
  // error.
  if (Wsw.LetterPos < 1 || Wsw.LetterPos > Length(shown) || shown[std::size_t(Wsw.LetterPos - 1)] != key) return;
  ++Wsw.LetterPos;
  Panel7->SetCaption(Panel7->Caption() + key);
  // "**Done**" stands for the end of the set, not for a word: typing it scores nothing.
  if (Panel7->Caption() != shown || Wsw.WordIndex > kSetWords) return;
  // A completed word stays on show until the next tick. Letters typed again meanwhile only make
  // Panel7 longer than the word, so it cannot match and score twice.
  ++Wsw.CorrectCount;
  Panel10->SetCaption(IntToStr(Wsw.CorrectCount));
  CorrectLine(Wsw.CorrectSlot)->SetCaption(shown);
  Wsw.WordPending = false;
  Wsw.LetterPos = 1;
  // The slot stops at 16, the last line CorrectLine can return.
  if (Wsw.CorrectSlot != kSetWords) ++Wsw.CorrectSlot;
  // The last word ends the set at once, without waiting for its interval to run out.
  if (Wsw.WordIndex == kSetWords) FinishSet();
}

// Drops the set without calling FinishSet, so the best time is not touched. Word index, letter
// position and clock keep their values until StartSet resets them.
void TWordSweep::AbortSet() {
  Wsw.MissedCount = Wsw.CorrectCount = 0;
  SetSetMenus(true);
  Panel9->SetCaption("0");
  Panel10->SetCaption("0");
  Panel6->SetCaption("");
  Panel7->SetCaption("");
  Label38->SetCaption(kPrompt);
  Label39->SetCaption(kExitHint);
  ResetWordColumns();
  Wsw.SetRunning = false;
  BiGauge1->SetValue(0);
  Timer1->SetEnabled(false);
  Timer3->SetEnabled(false);
  ShowPrompt();
  ScrollBar1->SetFocus();
}

// Each tick ends one word's interval. Ticks 1 to 15 bring up words 2 to 16. Tick 16 comes only if
// word 16 was not completed; it raises WordIndex to 17 and shows the closing text for one more
// interval, after which tick 17 finishes the set.
void TWordSweep::Timer1Timer() {
  if (Wsw.WordIndex >= kSetWords + 1) {
    FinishSet();
    return;
  }
  ++Wsw.WordIndex;
  if (Wsw.GaugeShown) BiGauge1->SetValue(BiGauge1->Value() + 1);
  Panel7->SetCaption("");
  Wsw.LetterPos = 1;
  if (Wsw.WordIndex <= kSetWords) Panel6->SetCaption(Wsw.PlayList[Wsw.WordIndex].str());
  // Still set from the word whose interval just ended, so it must be read before it is set again
  // for the new word.
  if (Wsw.WordPending) {
    MessageBeep(0);
    ++Wsw.MissedCount;
    Panel9->SetCaption(IntToStr(Wsw.MissedCount));
    if (Wsw.WordIndex == kSetWords + 1) Panel6->SetCaption(kDoneText);
    // WordIndex has already moved on, so the missed word is one back: at index 5 it is word 4.
    MissedLine(Wsw.MissedSlot)->SetCaption(Wsw.PlayList[Wsw.WordIndex - 1].str());
    if (Wsw.MissedSlot != kSetWords) ++Wsw.MissedSlot;
  }
  Wsw.WordPending = true;
}

void TWordSweep::FinishSet() {
  Timer1->SetEnabled(false);
  Timer3->SetEnabled(false);
  const int seconds = Round(Wsw.SetClock);
  // Only a strictly shorter time replaces the best one. Words advance by the tick, so the interval
  // sets a floor: at 2500 ms word 16 appears after 15 ticks, 37.5 seconds. Missed words do not
  // keep a set from counting.
  if (seconds < StrToInt(Panel15->Caption())) Panel15->SetCaption(IntToStr(seconds));
  Panel6->SetCaption(kDoneText);
  // Cleared however the set ends: after a missed last word, letters of "**Done**" may stand there.
  Panel7->SetCaption("");
  Wsw.SetRunning = false;
  Label38->SetCaption(kPrompt);
  Label39->SetCaption(kExitHint);
  SetSetMenus(true);
  ShowPrompt();
}

void TWordSweep::Timer3Timer() { Wsw.SetClock += Real(0.1); }

// The caption itself holds the blink state, so no separate flag is needed and the blink resumes
// from whichever half it stopped in.
void TWordSweep::Timer2Timer() {
  if (Panel14->Caption() == kPrompt) {
    Panel14->SetCaption("");
    Panel14->SetColor(clGray);
  } else {
    Panel14->SetCaption(kPrompt);
    Panel14->SetColor(clSilver);
  }
}

void TWordSweep::ScrollBar1Change() {
  // The scroll position is used directly as the interval in milliseconds, also in the middle of a
  // set.
  Timer1->SetInterval(unsigned(ScrollBar1->Position()));
  Panel8->SetCaption(IntervalText(ScrollBar1->Position(), " Seconds"));
}

// ---- Buttons ------------------------------------------------------------------------------------

void TWordSweep::Button1Click() {
  Panel15->SetCaption(kNoBestTime);
  // Takes the focus off the button, where Space would press it again.
  Panel1->SetFocus();
}

void TWordSweep::Button2Click() {
  if (!ColorDialog1.Execute()) return;
  SetColor(ColorDialog1.Color);
  // Kept outside the window so that FormCreate can apply the colour at the next opening.
  Gv.WordSweepColor = ColorDialog1.Color;
}

void TWordSweep::SetWordFont(bool sans) {
  // Set before ResetWordColumns, which reads the flag to choose the columns' font.
  Wsw.SansFont = sans;
  (sans ? SpeedButton1 : SpeedButton2)->SetDown(true);
  for (TPanel *p : {Panel6, Panel7}) p->SetFontName(sans ? "MS Sans Serif" : "MS Serif");
  ResetWordColumns();
}

void TWordSweep::SetWordStyle(bool bold) {
  Wsw.BoldWords = bold;
  (bold ? SpeedButton3 : SpeedButton4)->SetDown(true);
  for (TPanel *p : {Panel6, Panel7}) p->SetFontStyle(bold ? unsigned(fsBold) : 0u);
  ResetWordColumns();
}

void TWordSweep::SpeedButton1Click() { SetWordFont(true); }
void TWordSweep::SpeedButton2Click() { SetWordFont(false); }
void TWordSweep::SpeedButton3Click() { SetWordStyle(true); }
void TWordSweep::SpeedButton4Click() { SetWordStyle(false); }

// The gauge itself is not touched here; it moves again at the next tick or the next StartSet.
void TWordSweep::SpeedButton5Click() {
  Wsw.GaugeShown = true;
  SpeedButton5->SetDown(true);
}

void TWordSweep::SpeedButton6Click() {
  Wsw.GaugeShown = false;
  SpeedButton6->SetDown(true);
  BiGauge1->SetValue(0);
}

// ---- Ways out and help -----------------------------------------------------------------------

void TWordSweep::Leave() {
  if (GVmainForm) GVmainForm->SetEnabled(true);
  EnableMainMenus();
  Gv.WordSweepOpen = false;
  Release();
}

void TWordSweep::Button3Click() { Leave(); }
void TWordSweep::ExitWordSweep1Click() { Leave(); }
void TWordSweep::FormClose(TCloseAction &) { Leave(); }

void TWordSweep::OpenHelp1Click() {
  if (Gv.HelpWindowOpen) return;
  // The help window disables this window meanwhile and gives it back when it closes.
  Gv.HelpWindowOpen = true;
  Help1->SetEnabled(false);
  ChooseWords1->SetEnabled(false);
  OpenHelpWindow();
}

// ---- The launcher's part and the help's --------------------------------------------------------

// The word game disables the whole main window itself; the menus stay as they are.
void OpenWordSweepWindow() {
  Application.CreateForm(WordSweep);
  WordSweep->SetEnabled(true);
  WordSweep->SetVisible(true);
}

void WordSweepWaitsForHelp(bool waiting) {
  if (!WordSweep) return;
  WordSweep->ChooseWords1->SetEnabled(!waiting);
  WordSweep->Help1->SetEnabled(!waiting);
  // Enabled before SetFocus below, since a disabled window cannot take the focus.
  WordSweep->SetEnabled(!waiting);
  if (!waiting) WordSweep->SetFocus();
}
