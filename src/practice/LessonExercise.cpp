// The exercise view of the lessons window: the four lines of "lessons.txt", the key handler of
// both views, and the advice after an exercise.
#include "main/Gvmain.h"
#include "main/MainState.h"
#include "platform/Services.h"
#include "practice/LSN1.h"

namespace {
// A typing row lies 20 pixels below its model line, 42 against 22, and kEnterRise is that same
// distance, so " <Enter>" lands in the row of the model. Change these three values together. Typed
// characters advance by kCellWidth and are not measured, so the exercise font must keep a fixed
// width that suits it.
constexpr int kLineLeft = 65, kFirstLineY = 22, kFirstTypeY = 42, kCellWidth = 10, kEnterRise = 20;
constexpr char kMarker = 127;
// TColor holds red in its lowest byte and blue in its third, so these are a dark blue, a full red
// and a dark green.
constexpr TColor kTypedColour = 0x00800000, kWrongColour = 0x000000FF, kEnterColour = 0x00008000;

// One advice label: its text, with the user's name between the two parts when Named.
struct AdviceText {
  const char *Before;
  bool Named;
  const char *After;
  std::string With(const std::string &name) const { return Named ? Before + name + After : Before; }
};
struct AdviceRow {
  AdviceText Text1, Text2, Text3;
};
// Gives an empty caption, which also clears whatever advice the label showed before.
constexpr AdviceText None = {"", false, ""};
// Row n - 1 belongs to exercise n.
constexpr AdviceRow AdviceRows[9] = {
    {{"If you want to repeat Exercise 1, press the spacebar. To end your practice with this exercise, either press "
      "the escape key or click the \"Exit Exercise\" button to the left.",
      false, ""},
     {"After finishing with Exercise 1, ", true,
      ", you might want to practice more with the home row. "
      "If so, exit the Lessons Window and choose from the Beginners Menu. "},
     {"Your place will be kept when you reopen the Lessons Window by clicking \"Return\" near the bottom of the "
      "Lessons Menu.",
      false, ""}},
    {{"If you want to repeat Exercise 2, press the spacebar. To end your practice with this exercise, either press "
      "the escape key or click the \"Exit Exercise\" button to the left.",
      false, ""},
     {"After finishing with Exercise 2, ", true,
      ", it would be a good idea to go to the Beginners Section and "
      "practice the home row some more."},
     None},
    {{"It's a good idea to repeat Exercise 3 until you can do all four rows without errors. Take all the time you "
      "need.",
      false, ""},
     {"After finishing, you might want to go back to the Beginners Menu and practice more with the home and top rows.",
      false, ""},
     None},
    {{"You might want to repeat Exercise 4 until you can do all four rows without errors.", false, ""},
     {"After finishing, you might want to go back to the Beginners Menu to get more practice.", false, ""},
     None},
    {{"It will take a while, ", true,
      ", to get up "
      "to speed on all the letters. You should go to the Beginners Section "
      " and practice as much as you have time for."},
     {"You might want to start practicing with the Intermediate Section also.", false, ""},
     None},
    {{"Often, ", true,
      ", typist make the mistake "
      "of pressing the shift key after they press the letter key. Be sure "
      "to press the shift key first."},
     {"You can also practice the shift keys in the Beginners Section. There you will get about 50 percent upper case.",
      false, ""},
     None},
    {{"You can get more practice with the punctuation keys from the Beginners Menu. You might also want to practice "
      "with the Intermediate Section.",
      false, ""},
     None, None},
    {{"You can get more practice with the number keys from the Beginners Section.", false, ""}, None, None},
    {{"Press the spacebar to try again, or, press escape to exit this exercise.", false, ""},
     {"You can get more practice with these keys from the Beginners Menu.", false, ""},
     None},
};

std::string ExerciseTitle(int exercise) { return "Exercise " + std::to_string(exercise); }

// Returns the first exercise whose flag is set, or 0 when none is. ExerciseButtonClick sets
// exactly one flag, and nothing in the exercise view clears it, so a repeat with the spacebar
// finds the same exercise again.
int ChosenExercise() {
  for (int n = 1; n <= 9; ++n)
    if (Lessons.LessonExerciseFlag[n]) return n;
  return 0;
}

// Valid only while LessonLineNo is 1 to 4, which StartExercise and NextLineOrEnd see to. The
// reference points into the shared state, so it shows new text once the lines are loaded again.
const ShortString<60> &CurrentLine() { return Lessons.ExerciseLines[Lessons.LessonLineNo]; }
}  // namespace

// The exercise must be 1 to 9, as it indexes the table without a check; ShowAdvice turns away 0
// before it calls.
LessonAdvice AdviceFor(int exercise, const std::string &userName) {
  const AdviceRow &r = AdviceRows[exercise - 1];
  return {ExerciseTitle(exercise), r.Text1.With(userName), r.Text2.With(userName), r.Text3.With(userName)};
}

std::string QuitEarlyText(const std::string &userName) {
  return "You quit early, " + userName + ". Press the spacebar to " +
         "repeat the exercise, or press the escape key to go back " + "to the Lessons.";
}

// ---- Loading ----------------------------------------------------------------------------------

void TLessonForm1::SetExerciseFont(TColor colour) {
  // The solid brush makes TextOut paint the background behind each character. That is how a typed
  // character wipes out the marker that stood in its cell.
  TCanvas &c = Canvas();
  c.Font.Name = "Courier New";
  c.Font.Style = fsBold;
  c.Font.SetSize(Gv.LargeFonts ? 10 : 12);
  c.Font.Color = colour;
  c.Brush.Style = bsSolid;
  c.Brush.Color = Gv.LessonsExerciseColor;
}

void TLessonForm1::LessonReportMissingFile(const std::string &name) {
  Application.MessageDlg("The file \"" + name + "\" was not found. Check to see if the file exist. Click OK to terminate.",
                         mtError, mbOK);
}

bool TLessonForm1::LoadExerciseLines() {
  TextFile &file = Lessons.LessonsFile;
  // The file stays open after a successful load, so a second exercise or a repeat finds it open
  // here.
  if (file.IsOpen()) {
    try {
      file.Close();
    } catch (const Exception &) {  // errors ignored
    }
  }
  file.Assign(kLessonsFileName);
  if (file.Reset() != 0) {
    LessonReportMissingFile(kLessonsFileName);
    // The program ends through the main window's own close, which saves the session.
    if (GVmainForm && !Application.Terminated())
      GVmainForm->Close();
    else
      Application.Terminate(0);
    return false;
  }
  const int exercise = ChosenExercise();
  for (int skip = 0; skip < 4 * (exercise == 0 ? 0 : exercise - 1); ++skip) file.Readln();
  Lessons.LessonDrawY = kFirstLineY;
  for (int k = 1; k <= 4; ++k) {
    if (file.Eof()) {
      // A missing line counts as empty: it takes Enter at once.
      Lessons.ExerciseLines[k] = "";
    } else {
      file.Readln(Lessons.ExerciseLines[k]);
      SetExerciseFont(clBlack);
      Canvas().TextOut(kLineLeft, Lessons.LessonDrawY, Lessons.ExerciseLines[k].str());
    }
    // The same step moves the typing row in NextLineOrEnd, which keeps each typing row 20 pixels
    // below its model.
    Lessons.LessonDrawY = std::int16_t(Lessons.LessonDrawY + Lessons.LessonRowStep);
  }
  return true;
}

// ---- The exercise buttons and Exit Exercise ---------------------------------------------------

void TLessonForm1::ExerciseButtonClick(int lesson) {
  // 1-2.
  LessonControlsForExercise();
  // Switches the window from reading to exercising, but typing does not begin yet:
  // LessonExerciseRunning stays false until the spacebar reaches StartExercise. Timer1 and Panel36
  // go together throughout: on while the view waits for the spacebar, off during typing and in the
  // lessons.
  MenuStuff1->SetEnabled(false);
  Help1->SetEnabled(false);
  Panel7->SetFocus();  // before the document hides, so the focus does not wander
  ScrollBox1->Hide();
  Lessons.LessonExerciseMode = true;
  Lessons.LessonExerciseRunning = false;
  Timer1->SetEnabled(true);
  Panel36->Show();
  // 3.
  for (int n = 1; n <= 9; ++n) {
    // Writing all nine flags clears the exercise chosen before, so ChosenExercise finds this one
    // and not an earlier one with a lower number.
    Lessons.LessonExerciseFlag[n] = n == lesson;
    Lessons.LessonOutlineFlag[n] = n == lesson;
  }
  // 4.
  Repaint();
  DrawKeyOutlines();
  if (!LoadExerciseLines()) return;
  // 5.
  Label4->SetCaption("Spacebar = Begin Exercise");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Quit Exercise");
  for (TLabel *l : {Label1, Label2, Label3}) l->SetCaption("");
  Panel10->SetCaption(ExerciseTitle(lesson));
  // 6.
  Panel7->SetFocus();
}

// Undoes ExerciseButtonClick. Clearing LessonExerciseMode gives Escape its other meaning again,
// closing the window. It does not touch LessonExerciseRunning, so it must already be false: the
// key handler calls this only then, and Button2Click clears it first. The exercise and outline
// flags keep their values.
void TLessonForm1::BackToLessons() {
  MenuStuff1->SetEnabled(true);
  Help1->SetEnabled(true);
  Timer1->SetEnabled(false);
  Panel36->Hide();
  Lessons.LessonExerciseMode = false;
  Panel9->Hide();
  Repaint();
  DrawKeyOutlines();
  ScrollBox1->Show();
  Label4->SetCaption("");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Close Lessons");
  LessonControlsForLessons();
  Panel7->SetFocus();
}

void TLessonForm1::Button2Click() {
  // "Exit Exercise" is enabled while an exercise runs too: it ends it.
  Lessons.LessonExerciseRunning = false;
  BackToLessons();
}

void TLessonForm1::Button9Click() {
  Lessons.LessonBeepOn = true;
  // The focus goes back to Panel7, since a button that kept it would take the next spacebar as a
  // click on itself.
  Panel7->SetFocus();
}

void TLessonForm1::Button10Click() {
  Lessons.LessonBeepOn = false;
  Panel7->SetFocus();
}

// ---- The key handler --------------------------------------------------------------------------

void TLessonForm1::FormKeyPress(char &Key) {
  // Routes a key by three flags. In exercise mode but not running, the spacebar starts and Escape
  // returns to the lessons. While running, an open line takes characters and a finished one takes
  // only Enter; Escape then quits early. Keys that fit no case are ignored.
  LessonsState &s = Lessons;
  // 1. Escape in the lesson view closes the window, the colour panel open or not. Close runs
  // FormClose, which keeps the place, enables the main menus and releases the window.
  if (Key == 27 && !s.LessonExerciseMode) {
    Gv.LessonsWindowOpen = false;
    Close();
    return;
  }
  // 2.
  if (!s.LessonExerciseMode || s.LessonColorsOpen) return;
  // The spacebar starts an exercise only while none runs; during one it falls through to TypeKey
  // as an ordinary character of the line.
  if (Key == ' ' && !s.LessonExerciseRunning) {
    StartExercise();
  } else if (Key == 13 && s.LessonExerciseRunning && !s.LessonLineOpen && CurrentLine().Length() < s.LessonCharPos) {
    // Enter counts only once the position is past the last character: a line of 20 characters is
    // finished at position 21, an empty one already at position 1.
    NextLineOrEnd();
  } else if (Key != 27 && Key != 13 && s.LessonExerciseRunning && s.LessonLineOpen) {
    // There is no correction: Backspace, if it arrives here, is judged like any other character
    // and moves on a cell.
    TypeKey(Key);
  } else if (Key == 27 && !s.LessonExerciseRunning) {
    BackToLessons();
  } else if (Key == 27 && s.LessonExerciseRunning) {
    QuitEarly();
  }
}

namespace {
// The line now typed is empty: " <Enter>" shows at once and only Enter goes on.
void OpenLine(TLessonForm1 &f) {
  // Reads the line through LessonLineNo, so callers must set the line number and the typing
  // position first.
  Lessons.LessonLineOpen = CurrentLine().Length() > 0;
  if (!Lessons.LessonLineOpen) {
    f.SetExerciseFont(kEnterColour);
    f.Canvas().TextOut(Lessons.LessonTypeX, Lessons.LessonTypeY - kEnterRise, " <Enter>");
  }
}
}  // namespace

// Serves both the first start and each repeat. The repaint removes earlier typing, so the models
// are loaded and drawn again before the marker is set. LessonExerciseRunning becomes true only
// after the lines have loaded; otherwise keys could be compared with lines that were not read.
void TLessonForm1::StartExercise() {
  LessonsState &s = Lessons;
  Timer1->SetEnabled(false);
  Panel36->Hide();
  Panel9->Hide();
  Repaint();
  DrawKeyOutlines();
  if (!LoadExerciseLines()) return;
  s.LessonExerciseRunning = true;
  s.LessonTypeX = kLineLeft;
  s.LessonTypeY = kFirstTypeY;
  // Positions in a line count from 1, as the characters of a ShortString do.
  s.LessonCharPos = 1;
  s.LessonLineNo = 1;
  SetExerciseFont(clBlack);
  Canvas().TextOut(kLineLeft, kFirstTypeY, std::string(1, kMarker));
  OpenLine(*this);
  Label4->SetCaption("");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Quit Exercise");
}

void TLessonForm1::NextLineOrEnd() {
  LessonsState &s = Lessons;
  if (s.LessonLineNo < 4) {
    s.LessonTypeX = kLineLeft;
    s.LessonTypeY = std::int16_t(s.LessonTypeY + s.LessonRowStep);
    s.LessonCharPos = 1;
    SetExerciseFont(clBlack);
    Canvas().TextOut(s.LessonTypeX, s.LessonTypeY, std::string(1, kMarker));
    // The number must go up before OpenLine, which would otherwise judge the line just finished.
    ++s.LessonLineNo;
    OpenLine(*this);
    return;
  }
  s.LessonExerciseRunning = false;
  s.LessonLineOpen = true;
  Panel9->Show();
  Timer1->SetEnabled(true);
  Panel36->Show();
  ShowAdvice(ChosenExercise());
  // Brings the advice back to its top in case it was left scrolled down after an earlier exercise.
  ScrollBox2->SetVertPosition(0);
  Label4->SetCaption("Spacebar = Begin Exercise");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Back to Lessons");
}

void TLessonForm1::ShowAdvice(int exercise) {
  // With 0, no exercise chosen, the captions stay as they are.
  if (exercise < 1) return;
  const LessonAdvice a = AdviceFor(exercise, Gv.UserName.str());
  Panel10->SetCaption(a.Title);
  Label1->SetCaption(a.Text1);
  Label2->SetCaption(a.Text2);
  Label3->SetCaption(a.Text3);
}

// Compares the key with the expected character exactly, so a small letter for a capital is wrong.
// A wrong key shows a red star and still moves on, so each character gets one try. In a line of 3
// characters, the third key finds 3 < 3 false, shows " <Enter>" and closes the line; the position
// becomes 4, which lets FormKeyPress accept Enter.
void TLessonForm1::TypeKey(char Key) {
  LessonsState &s = Lessons;
  const ShortString<60> &line = CurrentLine();
  const bool right = line[s.LessonCharPos] == Key;
  SetExerciseFont(right ? kTypedColour : kWrongColour);
  Canvas().TextOut(s.LessonTypeX, s.LessonTypeY, right ? std::string(1, Key) : std::string("*"));
  if (s.LessonCharPos < line.Length()) {
    SetExerciseFont(clBlack);
    // Draws the marker one cell ahead; the next key overwrites it there.
    Canvas().TextOut(s.LessonTypeX + kCellWidth, s.LessonTypeY, std::string(1, kMarker));
    if (!right && s.LessonBeepOn) MessageBeep(0);
  } else {
    SetExerciseFont(kEnterColour);
    Canvas().TextOut(s.LessonTypeX + kCellWidth, s.LessonTypeY - kEnterRise, " <Enter>");
    // From here on further characters are ignored until Enter opens the next line.
    s.LessonLineOpen = false;
  }
  s.LessonTypeX = std::int16_t(s.LessonTypeX + kCellWidth);
  ++s.LessonCharPos;
}

// Ends the run but stays in exercise mode, so the spacebar starts the same exercise again and a
// second Escape leads back to the lessons. LessonLineOpen may keep its old value, because
// StartExercise sets it anew through OpenLine.
void TLessonForm1::QuitEarly() {
  Lessons.LessonExerciseRunning = false;
  Panel9->Show();
  Repaint();
  DrawKeyOutlines();
  Timer1->SetEnabled(true);
  Panel36->Show();
  Label4->SetCaption("Spacebar = Begin Exercise");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Back to Lessons");
  Label1->SetCaption(QuitEarlyText(Gv.UserName.str()));
  Label2->SetCaption("");
  Label3->SetCaption("");
  Panel7->SetFocus();
}
