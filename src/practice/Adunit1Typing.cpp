// The advanced window's exercise: the text file read four lines at a time, the lines and typed
// rows drawn over the letter area, the key handler and the figures.
#include "main/Gvmain.h"
#include "main/MainState.h"
#include "platform/Services.h"
#include "practice/Adunit1.h"

namespace {
constexpr char kEnter = '\r', kEscape = '\x1b', kSpace = ' ', kBackspace = '\b';
const std::string kCursorMark(1, char(127));

// Where the lines, the typed rows and the prompts go, by screen class.
struct AdvGeometry {
  int Cell;          // the step of a typed row
  int FirstCursorX;  // the first cursor mark of a row
  int AfterCursorX;  // a row's x once its first cursor is drawn
  int PromptX;       // "<ENTER>" starts here plus the line's cells
  int LineX, LineY, RowY, Pitch;
};
AdvGeometry Geometry() {
  const int w = Screen.Width();
  const bool lf = Gv.LargeFonts, wide = w > 650;
  AdvGeometry g{};
  g.Cell = lf && (w == 800 || w > 810) ? 12 : wide ? 11 : 10;
  g.FirstCursorX = g.Cell == 12 ? 29 : g.Cell == 11 ? 30 : 25;
  g.AfterCursorX = w >= 800 && lf ? 18 : wide ? 19 : 15;
  g.PromptX = w >= 800 && lf ? 29 : wide ? 30 : 25;
  g.LineX = wide ? 30 : 25;
  g.LineY = wide ? 20 : 18;
  g.RowY = wide ? 41 : 35;
  g.Pitch = wide ? 50 : 41;
  return g;
}

// The text colours that go with each letter area: lines and cursor, "<ENTER>", right letters.
struct LetterAreaColours {
  TColor Area, Normal, Prompt, Typed;
};
constexpr LetterAreaColours AreaColours[] = {
    {0x00800000, 0x0000FFFF, 0x00FFFFFF, 0x00808080},
    {0x00C0C0C0, 0x00000000, 0x00008000, 0x00808080},
    {0x00800080, 0x00C0C0C0, 0x0000FFFF, 0x00000000},
    {0x00FF0000, 0x00FFFFFF, 0x0000FFFF, 0x00808080},
    {0x00FFFFFF, 0x00000000, 0x00008000, 0x00800000},
};
const LetterAreaColours *ColoursFor(TColor area) {
  for (const auto &c : AreaColours)
    if (c.Area == area) return &c;
  return nullptr;  // any other area leaves the colour as it is
}

// The files by section flag, tested in order.
struct AdvSection {
  bool MainState::*Flag;
  const char *File;
};
constexpr AdvSection Sections[] = {
    {&MainState::AdvPhrasesAndClauses, "phrases.gvt"},
    {&MainState::AdvEasySentences, "EasySent.gvt"},
    {&MainState::AdvNormalSentences, "NormSent.gvt"},
    {&MainState::AdvHarderSentences, "HardSent.gvt"},
};
const char *SectionFile() {
  for (const AdvSection &s : Sections)
    if (Gv.*s.Flag) return s.File;
  return nullptr;
}

std::size_t At(int k) { return std::size_t(k); }
int LengthOf(int k) { return Adv.AdvLine[At(k)].Length(); }
// The first line after k that has anything to type; 0 when none does.
int NextLineAfter(int k) {
  for (int j = k + 1; j <= 4; ++j)
    if (LengthOf(j) > 0) return j;
  return 0;
}
}  // namespace

// ---- Text colours and drawing -------------------------------------------------------------------

void TAdform1::AdvSetNormalTextColor() {
  if (const auto *c = ColoursFor(Shape1->Brush().Color)) Canvas().Font.Color = c->Normal;
}
void TAdform1::AdvSetPromptColor() {
  if (const auto *c = ColoursFor(Shape1->Brush().Color)) Canvas().Font.Color = c->Prompt;
}
void TAdform1::AdvSetTypedLetterColor() {
  if (const auto *c = ColoursFor(Shape1->Brush().Color)) Canvas().Font.Color = c->Typed;
}

void TAdform1::AdvDrawTypedLetter(int X, int Y, char Ch) {
  AdvSetTypedLetterColor();
  Canvas().TextOut(X, Y, std::string(1, Ch));
  AdvSetNormalTextColor();
}

void TAdform1::AdvDrawErrorMark(int X, int Y) {
  Canvas().Font.Color = 0x000000FF;
  Canvas().TextOut(X, Y, "*");
  AdvSetNormalTextColor();
  if (Adv.AdvBeepOn) MessageBeep(0);
}

// The cursor mark at the start of row k, which then counts from the cell before it.
void TAdform1::DrawCursor(int k) {
  Canvas().TextOut(Adv.AdvRowX[At(k)], Adv.AdvRowY[At(k)], kCursorMark);
  Adv.AdvRowX[At(k)] = std::int16_t(Geometry().AfterCursorX);
}

// ---- The text file --------------------------------------------------------------------------------

void TAdform1::AdvReportMissingFile(const std::string &Name) {
  Application.MessageDlg("The file \"" + Copy(Name, 1, 50) +
                             "\" was not found. Check to see if the file exist. Be sure that all of the "
                             "Gorvane files are installed in the same directory. Click OK to terminate.",
                         mtError, mbOK);
}

void TAdform1::AdvOpenTextFile() {
  AdvTextFile.CloseQuietly();
  const char *name = SectionFile();
  AdvTextFile.Assign(name ? name : "");
  if (AdvTextFile.Reset() == 0) return;
  // Named as it is opened; the program then ends through the main window's own close, so the
  // session's figures and names are saved.
  AdvReportMissingFile(name ? name : "");
  Application.HaltAfterClosingMainForm(0);
}

bool TAdform1::ReadLine(ShortString<80> &line) {
  // Empty text lines cannot be typed: they are passed over.
  while (!AdvTextFile.Eof()) {
    ShortString<80> next;
    AdvTextFile.Readln(next);
    if (next.Length() > 0) {
      line = next;
      return true;
    }
  }
  line = "";
  return false;
}

bool TAdform1::AdvReadNextLines() {
  AdvSetNormalTextColor();
  const AdvGeometry g = Geometry();
  Adv.AdvDrawX = std::int16_t(g.LineX);
  Adv.AdvDrawY = std::int16_t(g.LineY);
  // At the end of the file the group starts again from its first line; a file with nothing to
  // type is said once and the reading stops, leaving the lines in hand to Repeat.
  ShortString<80> first;
  if (AdvTextFile.Eof()) AdvOpenTextFile();
  if (!ReadLine(first)) {
    AdvOpenTextFile();
    if (!ReadLine(first)) {
      Application.MessageDlg("The file \"" + std::string(SectionFile()) +
                                 "\" has no lines to type. Choose another exercise from the Advanced menu.",
                             mtError, mbOK);
      return false;
    }
  }
  Adv.AdvLine[1] = first;
  for (int k = 2; k <= 4; ++k) ReadLine(Adv.AdvLine[At(k)]);  // a short last group stays short
  AdvRedrawLines();
  return true;
}

void TAdform1::AdvRedrawLines() {
  AdvSetNormalTextColor();
  const AdvGeometry g = Geometry();
  for (int k = 1; k <= 4; ++k)
    if (LengthOf(k) > 0) Canvas().TextOut(g.LineX, g.LineY + g.Pitch * (k - 1), Adv.AdvLine[At(k)].str());
}

// ---- Figures -------------------------------------------------------------------------------------

void TAdform1::AdvUpdateBestWpm() {
  Adv.AdvLastWpm = std::int16_t(StrToInt(label194->Caption()));
  if (Adv.AdvLastWpm > Adv.AdvBestWpm) Adv.AdvBestWpm = Adv.AdvLastWpm;
  label195->SetCaption(IntToStr(Adv.AdvBestWpm));
}

void TAdform1::AdvShowAccuracy() {
  label197->SetCaption(IntToStr(Round((Adv.AdvChars - Real(Adv.AdvErrors)) / Adv.AdvChars * Real(100))) + "%");
}

void TAdform1::AdvShowStats() {
  Adv.AdvSecondsText = IntToStr(Round(Adv.AdvSeconds));
  label192->SetCaption(Adv.AdvSecondsText.str());
  Adv.AdvMinutes = Adv.AdvSeconds / Real(60);
  if (Adv.AdvMinutes > Real(0)) Adv.AdvRawWpm = (Adv.AdvChars / Real(5)) / Adv.AdvMinutes;
  const int raw = Round(Adv.AdvRawWpm);
  label193->SetCaption(IntToStr(raw));
  label196->SetCaption(IntToStr(Adv.AdvErrors));
  label194->SetCaption(IntToStr(raw - Adv.AdvErrors));
  AdvUpdateBestWpm();
  if (Adv.AdvChars > Real(0)) AdvShowAccuracy();
  Adv.AdvSeconds = Real();
}

// ---- The exercise's steps ------------------------------------------------------------------------

void TAdform1::StartExercise() {
  // Repeat is on once an exercise has ended; a start that finds nothing to type ends none.
  const bool repeatOn = Button1->Enabled();
  // 1.
  Timer1->SetEnabled(false);
  Panel4->Hide();
  Help1->SetEnabled(false);
  AdvDisableSideButtons();
  Shape1->Repaint();
  Panel2->Hide();
  // 2-4.
  Adv.AdvRunning = true;
  Adv.AdvErrors = 0;
  const AdvGeometry g = Geometry();
  for (int k = 1; k <= 4; ++k) {
    Adv.AdvTyped[At(k)] = "";
    Adv.AdvMisses[At(k)].clear();
    Adv.AdvCol[At(k)] = 0;
    Adv.AdvRowX[At(k)] = std::int16_t(g.FirstCursorX);
    Adv.AdvRowY[At(k)] = std::int16_t(g.RowY + g.Pitch * (k - 1));
  }
  Adv.AdvCellWidth = std::int16_t(g.Cell);
  Adv.AdvDrawX = std::int16_t(g.LineX);
  Adv.AdvWaitingForEnter = false;
  Adv.AdvChars = Real();
  // 5.
  if (Adv.AdvRepeat) {
    AdvRedrawLines();
    Adv.AdvRepeat = false;
  } else if (!AdvReadNextLines()) {
    // Nothing to type: the exercise ends before it begins.
    Adv.AdvRunning = false;
    AdvEnableSideButtons();
    Button1->SetEnabled(repeatOn);
    Help1->SetEnabled(true);
    return;
  }
  // 6.
  AdvSetNormalTextColor();
  DrawCursor(1);
  // 7-8.
  Adv.AdvRawWpm = Adv.AdvMinutes = Adv.AdvSeconds = Real();
  SecondsTimer->SetEnabled(true);
  Label2->SetCaption("");
  Label3->SetCaption("");
  Label4->SetCaption("Escape = Quit this exercise");
}

void TAdform1::EndExercise() {
  Adv.AdvRunning = false;
  Panel2->Show();
  SecondsTimer->SetEnabled(false);
  AdvEnableSideButtons();
  Help1->SetEnabled(true);
  Label2->SetCaption("Spacebar = Next");
  Label3->SetCaption("");
  Label4->SetCaption("Escape = Back to Main Menu");
  AdvShowStats();
}

void TAdform1::QuitExercise() {
  Panel2->Show();
  SecondsTimer->SetEnabled(false);
  Adv.AdvRunning = false;
  Adv.AdvWaitingForEnter = false;
  AdvEnableSideButtons();
  Help1->SetEnabled(true);
  Adv.AdvRawWpm = Adv.AdvMinutes = Real();
  if (Adv.AdvChars > Real(40)) {
    AdvShowStats();
  } else {
    for (TPanel *v : ValueBoxes()) v->SetCaption("N/A");
  }
  Label2->SetCaption("Spacebar = Next");
  Label3->SetCaption("");
  Label4->SetCaption("Escape = Back to Main Menu");
}

void TAdform1::LeaveWindow() {
  Panel2->Hide();
  SecondsTimer->SetEnabled(false);
  Adv.AdvErrors = 0;
  ReturnToMainWindow();
  Release();
}

// Line k is typed (and entered): the next line with text takes the cursor, or the exercise ends.
void TAdform1::LineEnded(int k) {
  if (const int next = NextLineAfter(k)) {
    DrawCursor(next);
  } else {
    EndExercise();
  }
}

// ---- The key handler -------------------------------------------------------------------------------

void TAdform1::FormKeyPress(char &Key) {
  if (!Gv.AdvancedWindowOpen || Adv.AdvColorsOpen || Gv.HelpWindowOpen) return;

  // A. Space starts an exercise.
  if (Key == kSpace && !Adv.AdvRunning) {
    StartExercise();
    return;
  }

  // B. Enter ends a line that waits for it.
  if (Adv.AdvWaitingForEnter && Adv.AdvAddEnter && Key == kEnter) {
    for (int k = 1; k <= 4; ++k) {
      if (LengthOf(k) == 0 || LengthOf(k) != Adv.AdvCol[At(k)]) continue;
      Adv.AdvWaitingForEnter = false;
      const AdvGeometry g = Geometry();
      Canvas().TextOut(g.PromptX + LengthOf(k) * Adv.AdvCellWidth, g.LineY + g.Pitch * (k - 1), std::string(8, ' '));
      AdvSetNormalTextColor();
      ++Adv.AdvCol[At(k)];
      LineEnded(k);
      return;
    }
    return;
  }

  // C. A key of the active line.
  if (Key != kEscape && Key != kEnter && Adv.AdvRunning && !Adv.AdvWaitingForEnter) {
    int k = 0;
    for (int j = 1; j <= 4 && !k; ++j)
      if (LengthOf(j) > Adv.AdvCol[At(j)]) k = j;
    if (!k) return;
    std::int16_t &col = Adv.AdvCol[At(k)];
    std::int16_t &x = Adv.AdvRowX[At(k)];
    const int y = Adv.AdvRowY[At(k)], cell = Adv.AdvCellWidth;
    std::string &misses = Adv.AdvMisses[At(k)];
    if (Key == kBackspace) {
      if (col == 0) {
        MessageBeep(0);  // never back into the line above
        return;
      }
      std::string typed = Adv.AdvTyped[At(k)].str();
      typed.pop_back();
      Adv.AdvTyped[At(k)] = typed;
      Adv.AdvChars -= Real(1);
      if (!misses.empty() && misses.back() == '1') --Adv.AdvErrors;
      if (!misses.empty()) misses.pop_back();
      Canvas().TextOut(x + cell, y, " ");
      Canvas().TextOut(x, y, kCursorMark);
      --col;
      x = std::int16_t(x - cell);
      return;
    }
    ++col;
    x = std::int16_t(x + cell);
    const char expected = Adv.AdvLine[At(k)][std::size_t(col)];
    if (Key == expected) {
      AdvDrawTypedLetter(x, y, Key);
      Adv.AdvTyped[At(k)] = Adv.AdvTyped[At(k)].str() + Key;
      misses += '0';
    } else {
      AdvDrawErrorMark(x, y);
      Adv.AdvTyped[At(k)] = Adv.AdvTyped[At(k)].str() + '*';
      misses += '1';
      ++Adv.AdvErrors;
    }
    Adv.AdvChars += Real(1);
    if (col < LengthOf(k)) {
      Canvas().TextOut(x + cell, y, kCursorMark);
    } else if (!Adv.AdvAddEnter) {
      LineEnded(k);
    } else {
      Adv.AdvWaitingForEnter = true;
      AdvSetPromptColor();
      const AdvGeometry g = Geometry();
      Canvas().TextOut(g.PromptX + LengthOf(k) * cell, g.LineY + g.Pitch * (k - 1), "<ENTER>");
      AdvSetNormalTextColor();
    }
    return;
  }

  if (Key != kEscape) return;
  if (Adv.AdvRunning)
    QuitExercise();  // E
  else
    LeaveWindow();  // D
}
