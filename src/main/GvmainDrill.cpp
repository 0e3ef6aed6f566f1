// The beginners' drill on the main window: entering and leaving it, the key handler that runs
// the sets, the answer marks, the option buttons and the drill's two timers.
#include <cstdint>
#include <limits>

#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hands.h"
#include "main/Hdunit.h"
#include "main/Hints.h"
#include "main/Keys.h"
#include "main/Stats.h"
#include "platform/Services.h"

namespace {
constexpr char kEnter = '\r', kEscape = '\x1b', kSpace = ' ';

// The counters stop at their limit: a long wait for Enter never wraps them round.
void Increment(std::int16_t &v) {
  // The limit is 32767; a counter that has reached it stays there, so comparisons such as
  // CharsDone > setSize + 2 go on holding however many stray keys follow.
  if (v < std::numeric_limits<std::int16_t>::max()) ++v;
}

// The target row by state; wide screens (above 650) and narrow ones (below) differ, and a screen
// of exactly 650 keeps the stored sizes.
struct RowLayout {
  int Bevel5Width, ArrowLeft, CharWidth, Bevel13Width;  // ArrowLeft 0: the arrow stays
};
// LayoutTargetRow picks a row by the numeric value of TargetRow, so the order of the rows and of
// that enum must change together. The narrow table follows the same order.
constexpr RowLayout WideRows[] = {{253, 473, 30, 32}, {300, 523, 83, 85}, {253, 0, 66, 68}};
constexpr RowLayout NarrowRows[] = {{201, 374, 24, 26}, {238, 413, 66, 68}, {201, 0, 52, 54}};
}  // namespace

void TGVmainForm::Beep() {
  if (Gv.BeepOnError) MessageBeep(0);
}

// ---- The Beginners menu ------------------------------------------------------------------------

void TGVmainForm::StartBeginnersDrill() {
  Gv.DrillActive = true;
  DisableMainMenus();
  for (TPanel *p : {Panel17, Panel2}) {
    p->SetEnabled(false);
    p->Hide();
  }
  Panel1->SetEnabled(true);
  Panel1->Show();
  // The focus comes last because a disabled or hidden panel cannot take it.
  Panel1->SetFocus();
  Gv.EnterRequired = true;
  Gv.NoCapitals = true;
  Gv.TypingActive = false;
  Guide.TargetChar = 0;
  Gv.SpacePresses = 0;
  Gv.SetSize = 10;
  Gv.ElapsedSeconds = 0;
  Gv.SecondsText = "0";
  // CharsDone runs ahead of the visible count. It rests at 1, the Space that starts a set makes it
  // 2, and each scored key adds one, so during a set it is CharsDoneShown + 2. In a set of 10 the
  // tenth letter therefore arrives while it is 11, which is setSize + 1.
  Gv.CharsDone = 1;
  Gv.CharsDoneShown = 0;
  Gv.ErrorCount = 0;
  Gv.CharTicks = 0;
  Gv.SlowestTicks = 0;
  Gv.SlowestChar = 0;
  Gv.ChartShowsThisSession = true;
  // Only a placeholder: with SeriesCount at 0, ShowBestTime replaces it with the time of the first
  // finished set.
  Gv.BestTime = 0;
  Gv.SeriesCount = 0;
  Gv.ColorsPanelOpen = false;
  EnableDrillButtons();
  Label8->SetCaption("0");
  Label1->SetCaption("0");
  for (TLabel *l : {Label2, RedBarLabel1, RedbarLabel2, RedBarLabel3}) l->Show();
  Label10->SetEnabled(true);
  Label10->Show();
  Label10->SetCaption("0");
  RedBarLabel1->SetCaption("Spacebar = Begin");
  RedbarLabel2->SetCaption("");
  RedBarLabel3->SetCaption("Escape = Back to Main Menu");
  label86->SetCaption(" ");
  Label47->SetCaption(CaptionText("Hello, " + Gv.UserName.str() + "! When you're ready to begin," +
                                  " press the spacebar."));
  for (TImage *mark : {GreenArrow, GreenCheck, RedCross, RedArrow}) {
    mark->SetEnabled(true);
    mark->Hide();
  }
  ClearKeyLabels();
}

// ---- Option buttons: each sets its option and parks the focus on the drill panel ----------------

void TGVmainForm::ButtonDo10Click() {
  Gv.SetSize = 10;
  // With the focus left on the button, the next Space would press the button again instead of
  // starting a set.
  Panel1->SetFocus();
}
void TGVmainForm::ButtonDo20Click() {
  // 999 stands for "no best yet": the next set that takes fewer seconds becomes the best. Pressing
  // 20 again while the size is already 20 leaves the best alone.
  if (Gv.SetSize == 10) Gv.BestTime = 999;  // a longer set cannot be compared with the best so far
  Gv.SetSize = 20;
  Panel1->SetFocus();
}
void TGVmainForm::ButtonDo30Click() {
  if (Gv.SetSize == 10 || Gv.SetSize == 20) Gv.BestTime = 999;
  Gv.SetSize = 30;
  Panel1->SetFocus();
}
void TGVmainForm::ButtonBegSoundOnClick() {
  Gv.BeepOnError = true;
  Panel1->SetFocus();
}
void TGVmainForm::ButtonBegSoundOffClick() {
  Gv.BeepOnError = false;
  Panel1->SetFocus();
}
void TGVmainForm::AddEnterButtonClick() {
  Gv.EnterRequired = true;
  Panel1->SetFocus();
}
void TGVmainForm::NoEnterButtonClick() {
  Gv.EnterRequired = false;
  Panel1->SetFocus();
}
void TGVmainForm::Button6Click() {
  Gv.NoCapitals = true;
  Panel1->SetFocus();
}
void TGVmainForm::Button7Click() {
  Gv.NoCapitals = false;
  Panel1->SetFocus();
}

void TGVmainForm::BindDrillHandlers() {
  // A button listed here gets its click handler from this table; a new option button needs a row
  // of its own.
  const std::pair<TButton *, void (TGVmainForm::*)()> clicks[] = {
      {ButtonDo10, &TGVmainForm::ButtonDo10Click},
      {ButtonDo20, &TGVmainForm::ButtonDo20Click},
      {ButtonDo30, &TGVmainForm::ButtonDo30Click},
      {ButtonBegSoundOn, &TGVmainForm::ButtonBegSoundOnClick},
      {ButtonBegSoundOff, &TGVmainForm::ButtonBegSoundOffClick},
      {AddEnterButton, &TGVmainForm::AddEnterButtonClick},
      {NoEnterButton, &TGVmainForm::NoEnterButtonClick},
      {Button6, &TGVmainForm::Button6Click},
      {Button7, &TGVmainForm::Button7Click},
      {ButtonHandDelay, &TGVmainForm::ButtonHandDelayClick},
      {ViewChartButton, &TGVmainForm::ViewChartButtonClick},
      {SeeAllKeysButton, &TGVmainForm::SeeAllKeysButtonClick},
      {HideKeysButton, &TGVmainForm::HideKeysButtonClick},
      {ChangeColorsButton, &TGVmainForm::ChangeColorsButtonClick},
  };
  // The method pointer is copied into the lambda because the table is local and gone by the time a
  // button is clicked.
  for (const auto &click : clicks) click.first->OnClick = [this, handler = click.second] { (this->*handler)(); };
}

// ---- Timers -------------------------------------------------------------------------------------

void TGVmainForm::GreenArrowFlashTimerTimer() {
  if (Gv.DrillActive) {
    GreenArrowFlashTimer->SetInterval(400);
    // Each tick flips the arrow, so one full blink takes two ticks, 800 ms. Whoever stops this
    // timer must also hide the arrow, or it may stay lit; StopSeries and FinishSet do both.
    GreenArrow->SetVisible(!GreenArrow->Visible());
  }
  if (Gv.LinesModeActive) {
    // The caption itself remembers the blink's phase: empty means the prompt is due next, so no
    // separate flag is kept.
    if (!Panel20->Caption().empty()) {
      Panel20->SetCaption("");
      Panel20->SetColor(0x00808080);
    } else {
      Panel20->SetCaption("Press the <Spacebar> to start");
      Panel20->SetColor(0x00C0C0C0);
    }
  }
}

void TGVmainForm::SlowLettersTimerTimer() {
  ++Gv.CharTicks;
  // Two billion lies below the 32-bit signed limit of 2,147,483,647, so the count restarts before
  // it could overflow such an integer.
  if (Gv.CharTicks > 2'000'000'000) Gv.CharTicks = 1;
}

// ---- The answer panels ----------------------------------------------------------------------------

void TGVmainForm::LayoutTargetRow(TargetRow row) {
  const int w = Screen.Width();
  if (w == 650) return;
  const RowLayout &r = (w > 650 ? WideRows : NarrowRows)[int(row)];
  Bevel5->SetWidth(r.Bevel5Width);
  if (r.ArrowLeft) GreenArrow->SetLeft(r.ArrowLeft);
  CharToTypeLabel->SetWidth(r.CharWidth);
  Bevel13->SetWidth(r.Bevel13Width);
}

void TGVmainForm::ShowKeyToType() { CharToTypeLabel->SetCaption(CaptionForChar(Guide.TargetChar)); }

void TGVmainForm::ClearKeyLabels() {
  for (TLabel *l : {CharToTypeLabel, BegCorrectLabel, BegYouMissedLabel, BegByTypingLabel}) {
    l->SetCaption("");
    l->SetColor(0x00FFFFFF);
  }
}

// Unlike ClearKeyLabels, this leaves the target's label and all label colours alone, so it can run
// while "<Enter>" is on show.
void TGVmainForm::ClearAnswerLabels() {
  for (TLabel *l : {BegCorrectLabel, BegYouMissedLabel, BegByTypingLabel}) l->SetCaption("");
}

void TGVmainForm::HideMarks() {
  for (TImage *mark : {GreenCheck, RedArrow, RedCross}) mark->Hide();
}

void TGVmainForm::ShowCorrectKey(char Key) {
  RecordKeyStats(Key);
  ClearKeyLabels();
  BegCorrectLabel->SetCaption(CaptionForChar(Guide.TargetChar));
  RedArrow->Hide();
  RedCross->Hide();
  GreenCheck->Show();
  Image1->Invalidate();  // wipes the guide now; the picture repaints with the rest
  Increment(Gv.CharsDone);
}

void TGVmainForm::ShowMissedKey(char Key) {
  RecordKeyStats(Key);
  ClearKeyLabels();
  BegYouMissedLabel->SetCaption(CaptionForChar(Guide.TargetChar));
  RedArrow->Show();
  RedCross->Show();
  GreenCheck->Hide();
  Image1->Invalidate();  // wipes the guide now; the picture repaints with the rest
  // The typed key as typed: a typed "&" shows as "&".
  BegByTypingLabel->SetCaption(CaptionForChar(Key));
  Increment(Gv.CharsDone);
  Beep();
  Increment(Gv.ErrorCount);
  Gv.MissedText = IntToStr(Gv.ErrorCount);
  Label10->SetCaption(Gv.MissedText.str());
  AddMissedChar();
}

void TGVmainForm::ScoreKey(char Key) {
  // Space starts a set or replays the hands and Escape abandons it, so neither counts as an
  // answer. Returning here keeps both counters and the statistics unchanged.
  if (Key == kSpace || Key == kEscape) return;
  if (Key == Guide.TargetChar)
    ShowCorrectKey(Key);
  else
    ShowMissedKey(Key);
  Increment(Gv.CharsDoneShown);
  // Reached when the last letter is scored in a set that needs no Enter; FinishSet then puts
  // "Done!" in the label. With Enter required, the last letter is scored in BeginnersKeyPress
  // instead.
  if (Gv.CharsDoneShown >= Gv.SetSize) CharToTypeLabel->SetCaption("");
  Gv.CharsDoneText = IntToStr(Gv.CharsDoneShown);
  Label8->SetCaption(Gv.CharsDoneText.str());
}

void TGVmainForm::ShowSpacebarNext() {
  Image1->Repaint();
  // The next Space must count as press 1. A leftover count would make the key handler take it for
  // a replay of the hands, and no first target would be chosen.
  Gv.SpacePresses = 0;
  RedBarLabel1->SetCaption("Spacebar = Next");
  RedBarLabel3->SetCaption("Escape = Back to Main Menu");
}

void TGVmainForm::ShowNextSetPrompt() {
  Label47->SetCaption(
      "Press the Spacebar for another set of letters, or, press the Escape key to return to the main menu.");
}

void TGVmainForm::StopSeries() {
  LayoutTargetRow(TargetRow::Key);
  CharToTypeLabel->SetCaption("");
  Gv.TypingActive = false;
  for (TTimer *t : {BeginnersTimer, SecondsTimer, SlowLettersTimer}) t->SetEnabled(false);
  // Both the number and its text are cleared, because Label1 is filled from the text after an
  // abandoned set.
  Gv.ElapsedSeconds = 0;
  Gv.SecondsText = "0";
  GreenArrowFlashTimer->SetEnabled(false);
  GreenArrow->Hide();
  HideMarks();
}

// Closes a set but leaves ElapsedSeconds, SecondsText and the slowest key for ShowSetResults,
// which must run afterwards: it reads them and then clears them.
void TGVmainForm::FinishSet() {
  LayoutTargetRow(TargetRow::Done);
  CharToTypeLabel->SetCaption("Done!");
  Gv.CharsDone = 1;
  Gv.CharsDoneShown = 0;
  Gv.CharsDoneText = "0";
  Gv.ErrorCount = 0;
  Gv.MissedText = "0";
  SecondsTimer->SetEnabled(false);
  SlowLettersTimer->SetEnabled(false);
  Gv.TypingActive = false;
  BeginnersTimer->SetEnabled(false);
  ShowSpacebarNext();
  GreenArrowFlashTimer->SetEnabled(false);
  GreenArrow->Hide();
  BegStatsPanel->SetEnabled(true);
  BegStatsPanel->Show();
  // Label8 and Label10 keep the set's counts: the results read the misses from Label10.
  label14->SetCaption(Gv.SecondsText.str());
}

void TGVmainForm::ShowSetResults() {
  // The best time is worked out from ElapsedSeconds, so this comes before the reset below.
  ShowBestTime();
  Gv.ElapsedSeconds = 0;
  Gv.SecondsText = "0";
  ShowSeriesResults();
  // A set in which no keystroke took a full tenth has no slowest key.
  label11->SetCaption(Gv.SlowestChar ? CaptionForChar(Gv.SlowestChar) : std::string());
  Gv.CharTicks = 0;
  Gv.SlowestTicks = 0;
  Gv.SlowestChar = 0;
  ShowNextSetPrompt();
  EnableDrillButtons();
}

// ---- The results panel ------------------------------------------------------------------------------

void TGVmainForm::AddMissedChar() { label86->SetCaption(MissedListAfter(label86->Caption(), Guide.TargetChar)); }

void TGVmainForm::ShowBestTime() {
  if (Gv.SeriesCount == 0) Gv.BestTime = std::int16_t(Gv.ElapsedSeconds);
  // The count goes back to 10 and not to 0, since 0 would make the next set overwrite the best
  // time. With sets of 25, 31 and 22 seconds the best shown is 25, 25 and then 22.
  if (++Gv.SeriesCount > 30000) Gv.SeriesCount = 10;
  if (Gv.ElapsedSeconds < Gv.BestTime) Gv.BestTime = std::int16_t(Gv.ElapsedSeconds);
  label84->SetCaption(IntToStr(Gv.BestTime));
}

void TGVmainForm::ShowSeriesResults() {
  const std::string session = SessionPercentText();
  // With no session figure, label90 and label88 keep what they showed before.
  if (!session.empty()) {
    label90->SetCaption(session);
    label88->SetCaption(SeriesPercentText(Gv.SetSize, StrToInt(Label10->Caption())));
  }
  Gv.LastSessionText = LastSessionShown(Gv.LastKeyAccuracy.SessionPercent.view());
  if (Gv.LastSessionText.Length() > 0) {
    label92->SetWidth(50);
    label92->SetCaption(Gv.LastSessionText.str());
  } else {
    label92->SetWidth(240);
    label92->SetCaption(" Not available at this time.");
  }
  // A single space, set when a set starts, marks a list without misses. The comparison is exact,
  // so the starting text and this test must stay the same.
  if (label86->Caption() == " ") label86->SetCaption(" None");
}

// ---- The key handler ---------------------------------------------------------------------------------

void TGVmainForm::PresentNextKey(char Key) {
  // The flags are matched by position, so their order must follow the fields of DrawModeFlags.
  const DrawModeFlags modes{Gv.ModeHomeRow,    Gv.ModeTopRow,   Gv.ModeBottomRow, Gv.ModeHomeTop,
                            Gv.ModeHomeBottom, Gv.ModeAllThree, Gv.ModeAllPunct,  Gv.ModeNumbers,
                            Gv.ModeSymbols,    Gv.ModeEverything};
  // The target is chosen before ShowKeyToType reads it. When no hint comes back, the comment box
  // keeps its present text.
  if (auto hint = NextBeginnerKey(Key, modes, Gv.NoCapitals, Gv.CharsDone, Gv.UserName.view()))
    Label47->SetCaption(hint->Caption);
  ShowKeyToType();
  StartGuideTimer();
}

void TGVmainForm::LeaveBeginnersDrill() {
  StopSeries();
  BegStatsPanel->SetEnabled(false);
  BegStatsPanel->Hide();
  Gv.DrillActive = false;
  // Tested before ClearDrillModes, while the mode flags still describe the drill being left.
  if (Gv.ModeEverything) Gv.NoCapitals = true;
  ClearDrillModes();
  Image1->Repaint();
  Gv.SpacePresses = 0;
  CharToTypeLabel->SetCaption("");
  BegCorrectLabel->SetCaption("");
  Gv.CharsDoneShown = 0;
  Gv.CharsDoneText = "0";
  Panel1->SetEnabled(false);
  Panel1->Hide();
  Panel2->SetEnabled(true);
  Panel2->Show();
  Panel3->SetEnabled(false);
  Panel3->Hide();
  if (Panel4->Enabled()) {
    Panel4->SetEnabled(false);
    Panel4->Hide();
  }
  ShowBeginnerButtons();
  DisableDrillButtons();
  EnableMainMenus();
}

void TGVmainForm::BeginnersKeyPress(char &Key) {
  if (!Gv.DrillActive || Gv.ChartShowing || Gv.ColorsPanelOpen || Gv.HelpWindowOpen) return;
  Help2->SetEnabled(false);
  // Space keeps the shift flags because it may replay the hands for the same target, which still
  // needs the same shift key.
  if (Key != kEnter && Key != kSpace) Guide.RightShiftNeeded = Guide.LeftShiftNeeded = false;
  const int setSize = Gv.SetSize;

  // Enter before the set's keystrokes are all typed is refused.
  if (Key == kEnter && Gv.CharsDone <= setSize + 1) {
    Beep();
    return;
  }
  if (Key == kSpace) {
    // Only the first Space of a set finds TypingActive false; later ones raise SpacePresses alone
    // and leave the letter count untouched.
    if (!Gv.TypingActive) {  // this Space starts a set
      Timer1->SetEnabled(false);
      Increment(Gv.CharsDone);
      label86->SetCaption(" ");
    }
    Gv.TypingActive = true;
    Increment(Gv.SpacePresses);
  }
  if (!Gv.TypingActive) {
    // Leaving takes two presses of Escape from a running set: the first abandons it and clears
    // TypingActive, the second arrives here.
    if (Key == kEscape) LeaveBeginnersDrill();
    return;
  }

  // Every key of a running set.
  LayoutTargetRow(TargetRow::Key);
  CharToTypeLabel->SetCaption("");
  if (Panel4->Enabled()) {
    Panel4->SetEnabled(false);
    Panel4->Hide();
  }
  // The hands stop while the key is handled; the paths below that show a target switch the timer
  // on again.
  BeginnersTimer->SetEnabled(false);
  Guide.HandStep = 1;
  DisableDrillButtons();
  BegStatsPanel->SetEnabled(false);
  BegStatsPanel->Hide();
  RedBarLabel3->SetCaption("Escape = Quit this series");
  RedBarLabel1->SetCaption("Spacebar = See hands");
  GreenArrowFlashTimer->SetEnabled(true);
  SlowLettersTimer->SetEnabled(true);
  // True for every key until Space is pressed a second time, not just for the starting one. Old
  // marks go here, and scoring below sets new ones.
  if (Gv.SpacePresses == 1) {
    HideMarks();
    ClearKeyLabels();
    Label1->SetCaption(Gv.SecondsText.str());
    // CharsDone is 2 both for the starting Space and for the first letter, before either is
    // scored. This is where the counts that FinishSet left on show are cleared.
    if (Gv.CharsDone == 2) {
      Label8->SetCaption("0");
      Label10->SetCaption("0");
      Gv.ErrorCount = 0;
    }
  }

  if (Key == kEscape) {  // the set is abandoned; what it recorded stays
    Help2->SetEnabled(true);
    StopSeries();
    Label1->SetCaption(Gv.SecondsText.str());
    Gv.CharsDoneShown = 0;
    Label10->SetCaption("0");
    Gv.ErrorCount = 0;
    CharToTypeLabel->SetCaption("");
    ShowSpacebarNext();
    Label8->SetCaption("0");
    // Back to the resting value, so that the next Space raises it to 2 as in a fresh set.
    Gv.CharsDone = 1;
    ClearKeyLabels();
    Gv.CharTicks = 0;
    Gv.SlowestTicks = 0;
    Gv.SlowestChar = 0;
    Panel3->SetEnabled(false);
    Panel3->Hide();
    EnableDrillButtons();
    ShowNextSetPrompt();
    return;
  }

  if (Gv.CharsDone <= setSize) {  // a keystroke of the set, or its starting Space
    // The clock starts with the opening Space, so the time before the first letter counts towards
    // the set.
    SecondsTimer->SetEnabled(true);
    ScoreKey(Key);
    // A replay chooses no new target. The label was blanked above and is filled again, and a fixed
    // 400 ms replaces the chosen hand delay until the next target.
    if (Key == kSpace && Gv.SpacePresses > 1) {  // replays the hands for the same target
      ShowKeyToType();
      BeginnersTimer->SetInterval(400);
      BeginnersTimer->SetEnabled(true);
    } else {
      BeginnersTimer->SetEnabled(true);
      PresentNextKey(Key);
      GreenArrowFlashTimer->SetEnabled(true);
    }
    return;
  }

  if (Key == kSpace) {  // past the set's keystrokes: the hands again
    // In a set of 10, CharsDone is 11 while the tenth letter is awaited, so Space shows that
    // letter again; from 12 on only Enter is awaited, and the hands show Enter.
    if (Gv.EnterRequired && Gv.CharsDone > setSize + 1) {
      LayoutTargetRow(TargetRow::Enter);
      CharToTypeLabel->SetCaption("<Enter>");
      HideMarks();
      ClearAnswerLabels();
      Guide.TargetChar = kEnter;
      Guide.RightHandFlag = true;
      Guide.LeftHandFlag = false;
    } else {
      ShowKeyToType();
    }
    BeginnersTimer->SetInterval(400);
    BeginnersTimer->SetEnabled(true);
    return;
  }

  if (!Gv.EnterRequired) {  // the last keystroke ends the set at once
    Help2->SetEnabled(true);
    ScoreKey(Key);
    if (Screen.Width() != 650) GreenArrow->SetLeft(Screen.Width() > 650 ? 473 : 374);
    FinishSet();
    ShowSetResults();
    return;
  }

  // True once per set, because the wait for Enter below raises CharsDone at once. Later stray keys
  // are therefore not scored.
  if (Gv.CharsDone == setSize + 1) {  // the last keystroke, scored here; no new target follows
    if (Key == Guide.TargetChar) {
      BegCorrectLabel->SetCaption(CaptionForChar(Guide.TargetChar));
      RecordKeyStats(Key);
    } else {
      ClearAnswerLabels();
      BegYouMissedLabel->SetCaption(CaptionForChar(Guide.TargetChar));
      RedArrow->Show();
      RedCross->Show();
      GreenCheck->Hide();
      BegByTypingLabel->SetCaption(CaptionForChar(Key));
      Image1->Invalidate();  // wipes the guide now; the picture repaints with the rest
      Increment(Gv.ErrorCount);
      RecordKeyStats(Key);
      Gv.MissedText = IntToStr(Gv.ErrorCount);
      Label10->SetCaption(Gv.MissedText.str());
      Beep();
      AddMissedChar();
    }
  }
  // An Enter that gets this far comes after the last letter, since earlier ones were refused at
  // the top, so it falls through to finish the set.
  if (Key != kEnter) {  // waiting for Enter
    LayoutTargetRow(TargetRow::Enter);
    CharToTypeLabel->SetCaption("<Enter>");
    Increment(Gv.CharsDone);
    // Set outright because the last letter did not pass through ScoreKey: in a set of 10 the count
    // stood at 9.
    Gv.CharsDoneShown = std::int16_t(setSize);
    Gv.CharsDoneText = IntToStr(Gv.CharsDoneShown);
    Label8->SetCaption(Gv.CharsDoneText.str());
    // The target is still the last letter on this first pass, so a right answer gets its check
    // mark. On later passes the target is Enter and this is false.
    if (Key == Guide.TargetChar) {
      GreenCheck->Show();
      RedArrow->Hide();
      RedCross->Hide();
      BegYouMissedLabel->SetCaption("");
      BegByTypingLabel->SetCaption("");
    }
    Image1->Invalidate();  // wipes the guide now; the picture repaints with the rest
    Guide.TargetChar = kEnter;
    Guide.RightHandFlag = true;
    Guide.LeftHandFlag = false;
    BeginnersTimer->SetEnabled(true);
    Label47->SetCaption("Press <Enter> to finish this set of letters.");
    // In a set of 10 the last letter brings CharsDone to 12 and adds no beep here; the next key
    // that is not Enter makes it 13 and beeps.
    if (Gv.CharsDone > setSize + 2) Beep();
    return;
  }

  // Enter finishes the set.
  Help2->SetEnabled(true);
  ClearAnswerLabels();
  FinishSet();
  // Hidden after an Enter finish; a set that ends without Enter keeps the mark of its last letter
  // beside the results.
  GreenCheck->Hide();
  ShowSetResults();
}
