// The chase run: the key handler, the reveal in the idle handler, the two clocks, the key block
// and the blinking after a catch, the statistics and the line file.
#include <algorithm>

#include "chase/Comments.h"
#include "chase/Gvnext.h"
#include "main/Gvmain.h"
#include "platform/Services.h"

namespace {

// Runs a race between letters revealed on two rows and the user's typing. StartRun loads a pair of
// lines and resets the shared state in Chase, after which the idle handler draws the letters one
// by one while FormKeyPress sends the keys first to row 1, then to row 2. ScoreRow2Key watches the
// distance and ends the run by CatchRun or EndRun, and Escape ends it by QuitRun. One clock times
// the reveal and another the typist; ComputeRunStats turns both into the figures on the statistics
// panel.
constexpr char kEscape = 27, kEnter = 13, kCursorMark = 127;

// True for a 640 pixel wide screen, which gets the tighter letter layout.
bool NarrowScreen() { return Screen.Width() <= 650; }

// The letter area by screen class: start x, row tops, pitch and the gap down to the echo row.
struct LetterLayout {
  std::int16_t StartX, Row1Y, Row2Y, CharWidth, RowGap;
};
// Letter n of a row stands at StartX + (n - 1) * CharWidth, so on a wide screen the tenth is at 30
// + 9 * 12 = 138. Large fonts only move the echo row down by one pixel, and widths from 651 to 799
// ignore them. AppIdle repeats the start values 25 and 30, so change both places together.
LetterLayout CurrentLetterLayout() {
  if (NarrowScreen()) return {25, 70, 120, 9, 17};
  if (Screen.Width() >= 800 && Gv.LargeFonts) return {30, 94, 150, 12, 21};
  return {30, 94, 150, 12, 20};
}

// Closing the line file drops its result, as every close of it does.
void CloseLineFile() {
  try {
    if (Chase.ChaseLineFile.IsOpen()) Chase.ChaseLineFile.Close();
  } catch (const Exception &) {
  }
}

// Opens a line file for reading: regular files only, so a FIFO or a device never blocks the
// window. The working file is replaced only when the new one opened.
bool OpenLineFile(const std::string &name) {
  if (!FileExists(name)) return false;
  TextFile file;
  file.Assign(name);
  if (file.Reset() != 0) return false;
  CloseLineFile();
  Chase.ChaseLineFile = std::move(file);
  Chase.PairFromFile = false;
  return true;
}

// The next line that is not empty; false at the end of the file.
bool ReadNonEmptyLine(ShortString<67> &into) {
  // Reads into a local first, so at the end of the file the caller's line keeps its old text. A
  // line holding just a space has length 1 and counts as text.
  while (!Chase.ChaseLineFile.Eof()) {
    ShortString<67> line;
    Chase.ChaseLineFile.Readln(line);
    if (line.Length() > 0) {
      into = line;
      return true;
    }
  }
  return false;
}

// The clock advances by a fixed step per timer event, not by measured time: 100 events after a
// start at 0.01 give 18.21. On overflow it restarts above zero, because the speeds are divided by
// it.
void AddTick(double &clock) {
  clock += 0.182;
  if (clock > 1'000'000) clock = 0.001;
}

// Round((right / total) x 100), halves to even, computed exactly on the counts.
int AccuracyPercent(int total, int errors) {
  // The total must not be 0; both callers of the statistics here run after a key has been scored.
  // With 8 keys and 1 error, 700 / 8 is 87 with remainder 4, a tie, and odd 87 becomes 88. With 3
  // errors, 500 / 8 is 62 with remainder 4, and even 62 stays.
  const int scaled = (total - errors) * 100;
  int q = scaled / total, r = scaled % total;
  if (2 * r > total || (2 * r == total && q % 2 != 0)) ++q;
  return q;
}

}  // namespace

// ---- Line file ----------------------------------------------------------------------------------

void OpenDefaultLineFile() {
  // The current file is closed before the new one is tried, so if phrases.gvt is missing no file
  // is open, and StartRun asks the user to choose one.
  if (!Gv.ChaseWindowOpen) return;
  CloseLineFile();
  if (!OpenLineFile("phrases.gvt"))
    Application.MessageDlg("The file \"phrases.gvt\" was not found. Be sure that it is installed in the GV directory.",
                           mtError, mbOK);
}

PairRead ReadNextLinePair() {
  // Empty lines are passed over, so every pair has letters to type and every run can end. Once
  // the file has given a pair, its end repeats the last one and an odd last line pairs with the
  // second line before it.
  ShortString<67> first, second;
  const int found = !ReadNonEmptyLine(first) ? 0 : !ReadNonEmptyLine(second) ? 1 : 2;
  if (found == 2) {
    Chase.ChaseLine1 = first;
    Chase.ChaseLine2 = second;
    Chase.PairFromFile = true;
  } else if (Chase.PairFromFile) {
    if (found == 1) Chase.ChaseLine1 = first;
  } else {
    Chase.ChaseLineFile.Reset();
    return found == 0 ? PairRead::NoLines : PairRead::OneLine;
  }
  return PairRead::Pair;
}

// Only leaves a request: the next StartRun skips the reading and clears the flag. The focus leaves
// the button so that the spacebar meant to start the run does not press it again.
void TGVform::Button1Click() {
  Chase.RepeatLines = true;
  Panel1->SetFocus();
}

// A cancelled dialog or a file that fails to open leaves the earlier file in use.
void TGVform::Button16Click() {
  if (OpenDialog1.Execute()) {
    const std::string name = OpenDialog1.FileName;
    if (!OpenLineFile(name))
      Application.MessageDlg("The file \"" + name + "\" was not found, " +
                                 "or else the file is not an ascii text file. Do not press the " +
                                 "spacebar until you have opened a file to use, or the program will " +
                                 "not work properly.",
                             mtError, mbOK);
  }
  Panel1->SetFocus();
}

// ---- Key handler ----------------------------------------------------------------------------------

void TGVform::FormKeyPress(char &Key) {
  // Here the key passes on unchanged, so the open panel's own controls still receive it. This test
  // has to precede the KeysBlocked test, since the speed panel sets both flags and would otherwise
  // lose its keys.
  if (!Gv.ChaseWindowOpen || Chase.AdjustPanelOpen || Chase.ChaseColorsOpen || Gv.HelpWindowOpen) return;
  if (Chase.KeysBlocked) {
    Key = 0;
    return;
  }
  // During a run the space falls through and is scored like any other letter.
  if (Key == ' ' && !Gv.TypingActive) {
    StartRun();
    Key = 0;
    return;
  }
  // Enter is neither scored nor swallowed. With 5 letters in row 1, keys one to five go there and
  // the sixth goes to row 2.
  if (Key != kEscape && Key != kEnter && Gv.TypingActive) {
    if (Chase.ChaseLine1.Length() > Chase.Typed1)
      ScoreRow1Key(Key);
    else if (Chase.ChaseLine2.Length() > Chase.Typed2)
      ScoreRow2Key(Key);
    Key = 0;
  }
  // The first Escape ends the run and a second one leaves the window.
  if (Key == kEscape) {
    Key = 0;
    if (Gv.TypingActive)
      QuitRun();
    else
      LeaveWindow();
  }
}

void TGVform::StartRun() {
  // A run starts whole or not at all: the pair is read (or the file is found missing) first.
  if (!Chase.RepeatLines || !Chase.LinesLoaded) {
    if (!Chase.ChaseLineFile.IsOpen()) {
      Application.MessageDlg("No text file is open. Click \"Choose File\" to pick the text to type, "
                             "then press the spacebar.",
                             mtError, mbOK);
      return;
    }
    // Said at every Space: the pair of an earlier file is not the text this one asks for.
    if (const PairRead read = ReadNextLinePair(); read != PairRead::Pair) {
      Application.MessageDlg("The file \"" + Chase.ChaseLineFile.Name() + "\" has " +
                                 (read == PairRead::NoLines ? "no lines to type"
                                                            : "only one line to type, and a run takes two") +
                                 ". Click \"Choose File\" to pick another text.",
                             mtError, mbOK);
      return;
    }
  }
  // 1.
  Chase.LinesLoaded = true;
  Shape1->Repaint();
  // 3.
  Timer3->SetEnabled(false);
  DisableChaseButtons();
  Chase.RepeatLines = false;
  Chase.Revealing = true;
  Gv.TypingActive = true;
  Chase.TotalTyped = 0;
  // 4.
  const LetterLayout l = CurrentLetterLayout();
  Chase.RevealX1 = Chase.RevealX2 = Chase.TypedX1 = Chase.TypedX2 = l.StartX;
  Chase.Row1Y = l.Row1Y;
  Chase.Row2Y = l.Row2Y;
  Chase.CharWidth = l.CharWidth;
  Chase.RowGap = l.RowGap;
  // 5.
  Chase.RevealPos1 = Chase.RevealPos2 = 1;
  Chase.IdleCounter = 1;
  Chase.RevealSeconds = 0.01;
  Chase.WpmMinutes = Chase.WpmReal = 0;
  Chase.TypistSeconds = 0.01;
  Chase.ChaseErrors = 0;
  // 6.
  Panel3->Hide();
  Help1->SetEnabled(false);
  Chase.Typed1 = Chase.Typed2 = 0;
  // 7.
  Canvas().Font.Color = Gv.ChaseCursorColor;
  DrawLetter(Chase.TypedX1, Chase.Row1Y + Chase.RowGap, kCursorMark);
  // 8.
  Chase.TypedReal1 = Chase.TypedReal2 = 0;
  WPMtimer->SetEnabled(true);
  Timer1->SetEnabled(true);
  Chase.Caught = false;
  Label3->SetCaption("");
  // 9.
  Chase.CurrentGap = 0;
  Chase.FarBehind = false;
  Chase.CaughtLowAccuracy = false;
  Chase.ClosestGap = 20;
  label15->SetCaption("0");
  Label25->SetCaption("");
  Label26->SetCaption("Escape = Quit these Lines");
  Chase.NewBest = false;
}

// Draws in whatever font colour is set, so callers choose the colour first.
void TGVform::DrawLetter(int x, int y, char c) { Canvas().TextOut(x, y, std::string(1, c)); }

// Picks the colour that goes with the current letter background. Without a match the font keeps
// the colour AppIdle set just before.
void TGVform::SetRevealLetterColor() {
  for (const LetterColours &c : LetterColourTable)
    if (Shape1->Brush().Color == c.Background) Canvas().Font.Color = c.Revealed;
}

// Without a match the colour last used on the canvas stays.
void TGVform::SetTypedLetterColor() {
  for (const LetterColours &c : LetterColourTable)
    if (Shape1->Brush().Color == c.Background) Canvas().Font.Color = c.Typed;
}

void TGVform::ScoreRow1Key(char Key) {
  // Counted up before the comparison because positions in the line start at 1.
  Chase.TypedReal1 += 1;
  Chase.TypedKey = Key;
  const int y = Chase.Row1Y + Chase.RowGap;
  if (Chase.ChaseLine1[Round(Chase.TypedReal1)] == Key) {
    SetTypedLetterColor();
    DrawLetter(Chase.TypedX1, y, Key);
  } else {
    Canvas().Font.Color = Gv.ChaseErrorColor;
    DrawLetter(Chase.TypedX1, y, '*');
    ++Chase.ChaseErrors;
    if (Chase.ChaseBeepOn) MessageBeep(0);
  }
  // A wrong key uses up its place too; there is no way back to correct it.
  Chase.TypedX1 += Chase.CharWidth;
  Canvas().Font.Color = Gv.ChaseCursorColor;
  // Typed1 does not include this key yet. In a line of 40 letters it is 39 at the last key, and
  // the cursor mark then goes to the start of row 2. The increment must therefore stay below this
  // test.
  if (Chase.ChaseLine1.Length() - 1 == Chase.Typed1)
    DrawLetter(Chase.TypedX2, Chase.Row2Y + Chase.RowGap, kCursorMark);
  else
    DrawLetter(Chase.TypedX1, y, kCursorMark);
  ++Chase.Typed1;
}

// A tie keeps the earlier letter. ClosestLetter is the position of the next letter to be revealed
// in row 2.
void UpdateClosestGap() {
  if (Chase.CurrentGap < Chase.ClosestGap) {
    Chase.ClosestGap = Chase.CurrentGap;
    Chase.ClosestLetter = Chase.RevealPos2;
  }
}

void TGVform::ScoreRow2Key(char Key) {
  Chase.TypedReal2 += 1;
  Chase.TypedKey = Key;
  const int y = Chase.Row2Y + Chase.RowGap;
  if (Chase.ChaseLine2[Round(Chase.TypedReal2)] == Key) {
    SetTypedLetterColor();
    DrawLetter(Chase.TypedX2, y, Key);
  } else {
    Canvas().Font.Color = Gv.ChaseErrorColor;
    DrawLetter(Chase.TypedX2, y, '*');
    ++Chase.ChaseErrors;
    if (Chase.ChaseBeepOn) MessageBeep(0);
  }
  Chase.TypedX2 += Chase.CharWidth;
  if (Chase.ChaseLine2.Length() - 1 != Chase.Typed2) {
    Canvas().Font.Color = Gv.ChaseCursorColor;
    DrawLetter(Chase.TypedX2, y, kCursorMark);
  }
  ++Chase.Typed2;

  const int len2 = Chase.ChaseLine2.Length();
  // Letters shown in row 2 less letters typed there. RevealPos2 is the next one to show, so 11
  // with 8 typed gives 11 - 1 - 8 = 2. It is negative when the typist is ahead.
  const int behind = Chase.RevealPos2 - 1 - Chase.Typed2;
  if (behind <= 1) {
    // A catch counts only while row 2 still has letters to reveal.
    if (len2 >= Chase.RevealPos2) {
      Chase.TotalTyped = Chase.TypedReal1 + Chase.TypedReal2;
      // 5 errors in 100 keys still make a catch, 6 do not. The return then keeps EndRun from
      // ending the same run twice; with too many errors the run goes on.
      if ((Chase.TotalTyped - Chase.ChaseErrors) / Chase.TotalTyped >= 0.95) {
        CatchRun();
        return;
      }
      Chase.CaughtLowAccuracy = true;
    }
  } else if (len2 > Chase.RevealPos2) {
    // Gaps from 2 to 12 are recorded. A wider one marks the typist as far behind only if no gap
    // was recorded before it.
    if (behind <= 12) {
      Chase.CurrentGap = std::int16_t(behind);
      UpdateClosestGap();
    } else if (Chase.CurrentGap == 0) {
      Chase.FarBehind = true;
    }
  }
  if (Chase.Typed2 == len2) EndRun();
}

// ---- The ends of a run --------------------------------------------------------------------------

void TGVform::CatchRun() {
  // Keys are blocked until Timer2 fires, so that letters still being typed at the moment of the
  // catch do not start a new run or close the window. Caught also keeps the idle handler from
  // revealing more. The statistics come before RunCommentStep, and Timer3 starts the blinking.
  Help1->SetEnabled(true);
  Chase.KeysBlocked = true;
  Timer2->SetEnabled(true);
  Chase.Caught = true;
  Timer1->SetEnabled(false);
  WPMtimer->SetEnabled(false);
  Chase.Revealing = false;
  Gv.TypingActive = false;
  Panel3->Show();
  Label25->SetCaption("Spacebar = Begin");
  Label26->SetCaption("Escape = Return to Main Menu");
  ComputeRunStats();
  EnableChaseButtons();
  Timer3->SetEnabled(true);
  RunCommentStep();
}

// The run ended at the last letter without a catch, so the congratulation labels are emptied, no
// blinking starts and keys are not blocked.
void TGVform::EndRun() {
  Help1->SetEnabled(true);
  Timer1->SetEnabled(false);
  Chase.Revealing = false;
  Gv.TypingActive = false;
  Label5->SetCaption("");
  Label7->SetCaption("");
  Panel3->Show();
  Label25->SetCaption("Spacebar = Begin");
  Label26->SetCaption("Escape = Return to Main Menu");
  ComputeRunStats();
  EnableChaseButtons();
  RunCommentStep();
}

// Computes no statistics, so the best speed stays as it was. The seven results show N/A instead of
// figures from an earlier run.
void TGVform::QuitRun() {
  Help1->SetEnabled(true);
  WPMtimer->SetEnabled(false);
  Timer1->SetEnabled(false);
  Chase.Revealing = false;
  Gv.TypingActive = false;
  Panel3->Show();
  Label25->SetCaption("Spacebar = Begin");
  Label26->SetCaption("Escape = Return to Main Menu");
  EnableChaseButtons();
  Label5->SetCaption("");
  Label7->SetCaption("");
  Label3->SetCaption("You quit early, " + Gv.UserName + ". Try again, " + "when ready.");
  for (TPanel *p : {label10, label11, label12, label13, label14, label15, label16}) p->SetCaption("N/A");
  Timer3->SetEnabled(false);
  Panel1->SetFocus();
}

void TGVform::LeaveWindow() {
  Help1->SetEnabled(true);
  WPMtimer->SetEnabled(false);
  Timer1->SetEnabled(false);
  // With this flag off, FormKeyPress and ChaseAppIdle do nothing more for this window.
  Gv.ChaseWindowOpen = false;
  Gv.WelcomePending = true;
  CloseLineFile();
  Label5->SetCaption("");
  Label7->SetCaption("");
  Timer3->SetEnabled(false);
  // The main window takes over this window's position but keeps its own size. The position has to
  // be read before Release.
  if (GVmainForm) GVmainForm->SetBounds(Left(), Top(), GVmainForm->Width(), GVmainForm->Height());
  Release();
  if (GVmainForm) GVmainForm->Show();
  EnableMainMenus();
}

// ---- Statistics ------------------------------------------------------------------------------------

void ComputeRunStats() {
  TGVform &f = *GVform;
  ChaseState &c = Chase;
  // 1. The speed of the chase cursor: all of row 1 and the revealed part of row 2.
  c.WpmMinutes = c.RevealSeconds / 60;
  if (c.WpmMinutes > 0) {
    // Five letters count as one word. With 50 letters in row 1 and RevealPos2 at 26, 75 letters
    // are 15 words; in 30 seconds, or 0.5 minutes, that is 30 words per minute.
    c.WpmReal = ((c.ChaseLine1.Length() + c.RevealPos2 - 1) / 5.0) / c.WpmMinutes;
    f.label10->SetCaption(IntToStr(Round(c.WpmReal)));
  }
  // 2. The reveal clock.
  f.label11->SetCaption(IntToStr(Round(c.RevealSeconds)));
  // 3-4. The typist's speed, every key counted, and less the errors.
  c.WpmMinutes = c.TypistSeconds / 60;
  if (c.WpmMinutes > 0) {
    // WpmReal is reused here for the typist, so the chase speed must already be in label10. The
    // next result builds on this value.
    c.WpmReal = ((c.TypedReal1 + c.TypedReal2) / 5) / c.WpmMinutes;
    f.label12->SetCaption(IntToStr(Round(c.WpmReal)));
  }
  // Each error costs one word per minute: 42 with 5 errors gives 37. Many errors can make it
  // negative.
  f.label13->SetCaption(IntToStr(Round(c.WpmReal) - c.ChaseErrors));
  // 5-6. The best since the window opened.
  c.CurrentNetWPM = std::int16_t(StrToInt(f.label13->Caption()));
  // Equalling the best is not a new best. StartRun clears NewBest, while BestNetWPM carries over
  // from run to run.
  if (c.CurrentNetWPM > c.BestNetWPM) {
    c.BestNetWPM = c.CurrentNetWPM;
    c.NewBest = true;
  }
  f.label14->SetCaption(IntToStr(c.BestNetWPM));
  // 7-8. Errors and accuracy.
  f.label15->SetCaption(IntToStr(c.ChaseErrors));
  c.TotalTyped = c.TypedReal1 + c.TypedReal2;
  f.label16->SetCaption(IntToStr(AccuracyPercent(int(c.TotalTyped), c.ChaseErrors)) + "%");
}

// ---- Idle handler, clocks and timers ------------------------------------------------------------

void ChaseAppIdle(bool &Done) {
  // Idle calls can arrive when the form does not exist or is being left.
  if (GVform && Gv.ChaseWindowOpen) GVform->AppIdle(Done);
}

void TGVform::AppIdle(bool &Done) {
  if (Chase.Revealing && !Chase.Caught && !Chase.AdjustPanelOpen && !Chase.ConversionFlag) {
    // Mode 1: the reveal.
    const std::uint32_t setting = std::uint32_t(std::max(Gv.Adjuster, std::int32_t(1)));
    ChaseState &c = Chase;
    Canvas().Font.Color = Gv.ChaseLetterColor;
    do {
      ++c.IdleCounter;
      Done = false;
      // Returns at every 200th count so that keys and timers get their turn; Done = false asks for
      // another idle call, and the counter carries on from there. With a setting of 10001 a letter
      // takes 10000 counts and 50 such returns.
      if (c.IdleCounter % 200 == 0) return;
      if (c.IdleCounter >= setting) {
        // Row 2 starts only after row 1 is fully shown. Resetting the counter to 1 begins the wait
        // for the next letter.
        if (c.ChaseLine1.Length() >= c.RevealPos1) {
          SetRevealLetterColor();
          DrawLetter(c.RevealX1, c.Row1Y, c.ChaseLine1[c.RevealPos1]);
          ++c.RevealPos1;
          c.RevealX1 += c.CharWidth;
          c.IdleCounter = 1;
        } else if (c.ChaseLine2.Length() >= c.RevealPos2) {
          SetRevealLetterColor();
          DrawLetter(c.RevealX2, c.Row2Y, c.ChaseLine2[c.RevealPos2]);
          ++c.RevealPos2;
          c.RevealX2 += c.CharWidth;
          c.IdleCounter = 1;
        }
      }
    } while (c.ChaseLine2.Length() >= c.RevealPos2);
    // RevealPos2 is left one past the end on purpose of later reads: ScoreRow2Key then sees that
    // no catch is possible, and ComputeRunStats counts the whole row.
    c.RevealPos1 = 1;
    c.RevealX1 = c.RevealX2 = NarrowScreen() ? 25 : 30;
    // The reveal clock stops here while the typist's clock runs on until the run ends.
    WPMtimer->SetEnabled(false);
    c.Revealing = false;
  } else if (Chase.AdjustPanelOpen && Chase.ConversionFlag) {
    ConversionLoop(Done);
  }
}

void TGVform::WPMtimerTimer() { AddTick(Chase.RevealSeconds); }
void TGVform::Timer1Timer() { AddTick(Chase.TypistSeconds); }

void TGVform::Timer2Timer() {
  // The block after a catch ends, but never the one the open speed panel holds.
  Timer2->SetEnabled(false);
  if (!Panel4->Visible()) Chase.KeysBlocked = false;
}

// Each label toggles by its own caption, so the two blink together only if they start out alike.
void TGVform::Timer3Timer() {
  for (TLabel *l : {Label5, Label7}) l->SetCaption(l->Caption().empty() ? "Congratulations!" : "");
}
