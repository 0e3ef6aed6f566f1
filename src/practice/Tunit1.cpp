// The speed tests window: its stored layout, the test cycle on the window's canvas, the figures,
// the option buttons and the colour panel.
#include "practice/Tunit1.h"

#include "main/Gvmain.h"
#include "main/LayoutParts.h"
#include "main/MainState.h"
#include "platform/Services.h"

namespace {

const TFont kButtonFont = FontOf("MS Sans Serif", 13, fsBold);
const char *const kSpacebarRepeat = "Press the <Spacebar> to repeat the test, or choose a new test.";
const char *const kSpacebarBegin = "Press the <Spacebar> to begin the test, or choose a new test.";
const char *const kEnterPrompt = "<E>";
// Typed characters are placed one by one by adding this to the cursor, while a model line is
// written in a single call. The canvas font must therefore advance by the same amount, or the
// typing would drift away from the text above it.
constexpr int kPitch = 10;         // one typed character
constexpr int kLineSpacing = 40;   // from one model line to the next
// On the first line the typing row is at y 32, so the prompt appears at 14, level with the model
// line.
constexpr int kPromptRise = 18;    // the Enter prompt sits this much above the typing row

}  // namespace

// The layout has to come first, because BindHandlers reaches through the button pointers that
// BuildLayout fills. The timer is made stopped, and its 250 ms match the 0.25 seconds Timer1Timer
// adds.
TTestsForm::TTestsForm() : TForm("TestsForm") {
  BuildLayout();
  Timer1 = NewTimer(250, false, [this] { Timer1Timer(); });
  BindHandlers();
}

// Clears the global pointer only if it still names this window, so a window created since then
// keeps its own.
TTestsForm::~TTestsForm() {
  if (TestsForm == this) TestsForm = nullptr;
}

// Makes every control once, with fixed positions. The three large panels start hidden; FormShow,
// EndTest and BitBtn1Click bring them up.
void TTestsForm::BuildLayout() {
  SetCaption("Gorvane Speed Tests");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetColor(clWhite);
  SetFont(kButtonFont);
  // The form sees each key before the focused control does, so FormKeyPress gets the typing
  // wherever the focus is.
  KeyPreview = true;
  // The button bar fills the bottom edge: 416 + 37 = 453.
  SetClientSize(632, 453);
  SetEnabled(false);  // the launcher enables it

  // The button bar.
  Panel1 = Panel(this, "Panel1", 0, 416, 632, 37, 0x00804000);
  struct Btn {
    const char *name, *caption;
    int width;
  };
  static constexpr Btn buttons[] = {
      {"Button1", "Exit", 52},       {"bitbtn1", "Colors", 60},       {"Button2", "Test #", 58},
      {"Button5", "Bold Font", 70},  {"Button6", "Regular Font", 88}, {"Button7", "Beep On", 64},
      {"Button8", "Beep Off", 68},   {"Button9", "Enter", 54},        {"Button10", "No Enter", 70},
  };
  // Runs parallel to buttons, so both lists must keep the same order. The null entry marks
  // bitbtn1, which is a TBitBtn and is stored while it is being made.
  TButton **places[] = {&Button1, nullptr, &Button2, &Button5, &Button6, &Button7, &Button8, &Button9, &Button10};
  int left = 4;
  for (std::size_t i = 0; i < std::size(buttons); ++i) {
    const Btn &b = buttons[i];
    TButton *btn = places[i] ? Make<TButton>(Panel1, b.name, left, 6, b.width, 25)
                            : (bitbtn1 = Make<TBitBtn>(Panel1, b.name, left, 6, b.width, 25));
    btn->SetFont(kButtonFont);
    btn->SetCaption(b.caption);
    if (places[i]) *places[i] = btn;
    // Each button starts 4 pixels after the one before: 4, then 4 + 52 + 4 = 60, then 124. The
    // last ends at 620, inside the bar's 632.
    left += b.width + 4;
  }

  // The instructions.
  // The memo has no scroll bar, so it is tall enough for the whole text, with a line to spare.
  Panel2 = Panel(this, "Panel2", 56, 24, 520, 380, clSilver);
  Memo1 = Make<TMemo>(Panel2, "Memo1", 8, 8, 504, 334);
  Memo1->SetFont(FontOf("MS Sans Serif", 15, 0));
  Memo1->SetReadOnly(true);
  Memo1->SetWordWrap(true);
  std::vector<std::string> help;
  // The help text is a list that ends with a null pointer; the loop has no other stop.
  for (const char *const *line = TestsHelpText; *line; ++line) help.emplace_back(*line);
  Memo1->SetLines(help);
  Panel6 = Panel(Panel2, "Panel6", 8, 350, 504, 30, clNavy, "Press the Spacebar to begin, or choose a test file.");
  Panel6->SetFont(FontOf("MS Sans Serif", 15, fsBold, clWhite));
  Panel2->SetVisible(false);

  // The results.
  Panel3 = Panel(this, "Panel3", 106, 90, 420, 210, clSilver);
  Panel4 = Panel(Panel3, "Panel4", 2, 2, 416, 28, clNavy, "Speed Test Stats");
  Panel4->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  // The value member is a reference to the form's own pointer, so the loop below fills Panel9 to
  // Panel12 directly.
  struct Row {
    const char *caption;
    TPanel *&value;
    const char *valueName, *note;
  };
  Row rows[] = {
      {"Elapsed Time:", Panel9, "Panel9", "(Minutes, Seconds)"},
      {"Number of Errors:", Panel10, "Panel10", "(Total Misses)"},
      {"Raw WPM:", Panel11, "Panel11", "(WPMs if no errors)"},
      {"Actual WPM:", Panel12, "Panel12", "(Your actual WPMs)"},
  };
  const TFont rowFont = FontOf("MS Sans Serif", 13, fsBold);
  int top = 40;
  int n = 0;
  for (Row &r : rows) {
    ++n;
    // Row n makes Label n and Label n + 4, which uses up Label1 to Label8; the colour panel goes
    // on with Label9.
    TextLabel(Panel3, ("Label" + std::to_string(n)).c_str(), 12, top + 5, r.caption, rowFont);
    r.value = Panel(Panel3, r.valueName, 148, top, 76, 26, clWhite, "0", bvLowered);
    r.value->SetFont(FontOf("MS Sans Serif", 15, fsBold));
    TextLabel(Panel3, ("Label" + std::to_string(n + 4)).c_str(), 234, top + 5, r.note, rowFont);
    // The rows start at 40, 74, 108 and 142, so the last box ends at 168, just above Panel5 at
    // 178.
    top += 34;
  }
  Panel5 = Panel(Panel3, "Panel5", 2, 178, 416, 28, clSilver, kSpacebarRepeat, bvLowered);
  Panel5->SetFont(FontOf("MS Sans Serif", 13, fsBold, clMaroon));
  Panel3->SetVisible(false);

  // The colour panel, over the instructions and the results alike, so neither shows round it.
  const QRect over = Panel2->BoundsRect().united(Panel3->BoundsRect());
  // Panel3 lies wholly inside Panel2, so the union equals Panel2: 520 wide and 380 high. The
  // positions below follow from these two sizes.
  const int cw = over.width();
  Panel7 = Panel(this, "Panel7", over.left(), over.top(), cw, over.height(), clSilver);
  Panel8 = Panel(Panel7, "Panel8", 2, 2, cw - 4, 28, clNavy, "Choose color to change");
  Panel8->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  ColorNoteLabel = new TLabel(Panel7, "Label9");
  ColorNoteLabel->SetAutoSize(false);
  ColorNoteLabel->SetBounds(16, 42, cw - 32, 48);
  ColorNoteLabel->SetFont(FontOf("MS Sans Serif", 13, 0));
  ColorNoteLabel->SetWordWrap(true);
  ColorNoteLabel->SetTransparent(true);
  ColorNoteLabel->SetCaption("Click the radio button of the color you want to change, then click the \"Change "
                             "Color\" button. Note: not all of the dithered colors are useful for background and "
                             "font colors. ");
  struct Choice {
    TRadioButton *&button;
    const char *name, *caption;
  };
  Choice choices[] = {
      {RadioButton1, "RadioButton1", "Window Background color"}, {RadioButton2, "RadioButton2", "Test text color"},
      {RadioButton3, "RadioButton3", "Your text color"},         {RadioButton4, "RadioButton4", "Box pointer color"},
      {RadioButton5, "RadioButton5", "Button panel color"},
  };
  top = 108;
  for (Choice &c : choices) {
    c.button = Make<TRadioButton>(Panel7, c.name, cw / 2 - 110, top, 240, 24);
    c.button->SetColor(clSilver);
    c.button->SetFont(rowFont);
    c.button->SetCaption(c.caption);
    top += 36;
  }
  // One choice is checked from the start, since Button3Click applies the colour to whichever
  // button is checked.
  RadioButton1->SetChecked(true);
  // The three buttons and their gaps take 130 + 10 + 90 + 10 + 100 = 340 pixels, so the row is
  // centred from x 90; its y is 324.
  const int buttonsLeft = (cw - 340) / 2, buttonsTop = over.height() - 56;
  Button3 = Make<TButton>(Panel7, "Button3", buttonsLeft, buttonsTop, 130, 28);
  Button3->SetCaption("Change Color");
  Button4 = Make<TButton>(Panel7, "Button4", buttonsLeft + 140, buttonsTop, 90, 28);
  Button4->SetCaption("Default");
  BitBtn2 = Make<TBitBtn>(Panel7, "BitBtn2", buttonsLeft + 240, buttonsTop, 100, 28);
  BitBtn2->SetCaption("OK");
  for (TButton *b : {Button3, Button4, static_cast<TButton *>(BitBtn2)}) b->SetFont(kButtonFont);
  Panel7->SetVisible(false);

  OpenDialog1.Filter = "Test files (*.tst)|*.tst";
  OpenDialog1.DefaultExt = "tst";
  OpenDialog1.FileName = kDefaultTestFile;
  ColorDialog1 = TColorDialog{};
}

// The handlers hold a bare this pointer, so they are only good while the window lives. The key
// handler gets its key by reference.
void TTestsForm::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  // The window comes up with the focus parked on the button bar, so the Space that starts a
  // test cannot also press the "Exit" button.
  OnActivate = [this] {
    // Parks the focus on the first activation only; coming back to the window later leaves the
    // focus where it was.
    if (focusParked_) return;
    focusParked_ = true;
    Panel1->SetFocus();
  };
  OnResize = [this] { FormResize(); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Gv.TypingActive; };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  Button1->OnClick = [this] { Button1Click(); };
  bitbtn1->OnClick = [this] { BitBtn1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  Button6->OnClick = [this] { Button6Click(); };
  Button7->OnClick = [this] { Button7Click(); };
  Button8->OnClick = [this] { Button8Click(); };
  Button9->OnClick = [this] { Button9Click(); };
  Button10->OnClick = [this] { Button10Click(); };
}

// Decides the canvas font size, the window height and the first typing row (33 or 32). Those three
// belong together, so they all ask here.
bool TTestsForm::LargeCanvasFont() const { return Screen.Width() >= 800 && Gv.LargeFonts; }

// ---- Creation, showing, the ways out ------------------------------------------------------------

void TTestsForm::FormCreate() {
  Tests.TestFileOpen = false;
  Panel3->SetVisible(false);
  Panel3->SetEnabled(false);
  Canvas().Brush.Color = Gv.TestFormColor;
  SetColor(Gv.TestFormColor);
  Canvas().Font = FontOf("Courier New", 16, fsBold);
  // Has to follow the assignment of the whole font, which would otherwise replace the size again.
  Canvas().Font.SetSize(LargeCanvasFont() ? 10 : 12);
  Panel1->SetColor(Gv.TestPanelColor);
  Tests.TestColorsOpen = false;
  // The canvas font starts bold, so only the change to regular is offered.
  Button5->SetEnabled(false);
  if (GVmainForm) GVmainForm->Help2->SetEnabled(false);
  Tests.TestAwaitEnter = false;
  Tests.TestEnterMode = true;
}

// Holds the window at one size. SetBounds is called only on a difference; as FormResize leads back
// here, an unconditional call could set off resize after resize.
void TTestsForm::ApplySize() {
  const int height = LargeCanvasFont() ? 488 : 480;
  if (Width() != 640 || Height() != height) SetBounds(Left(), Top(), 640, height);
}

void TTestsForm::FormShow() {
  ApplySize();
  if (GVmainForm) GVmainForm->Help2->SetEnabled(false);
  // Assigns the default file name, which the DrawTestText that follows needs for opening the file
  // again and reading it.
  OpenTestFile();
  DrawTestText();
  Panel2->SetVisible(true);
  Panel2->SetEnabled(true);
  Gv.TypingActive = false;
  Tests.TestBeepOn = true;
  // These two buttons stand for settings already in force: the beep was switched on just above,
  // and FormCreate switched Enter mode on.
  Button7->SetEnabled(false);
  Button9->SetEnabled(false);
}

void TTestsForm::FormResize() { ApplySize(); }

// The common way out for the Exit button, Esc and the window's close box. The timer stops first so
// that no tick arrives during the clean-up. Release comes last: it puts off the destruction until
// the running handler is done, and the destructor then clears TestsForm.
void TTestsForm::LeaveTests() {
  Timer1->SetEnabled(false);
  Gv.TypingActive = false;
  Tests.TestAwaitEnter = false;
  Tests.TestFile.CloseQuietly();
  Tests.TestFileOpen = false;
  EnableMainMenus();  // the Help menu too
  Gv.TestsActive = false;
  Release();
}

void TTestsForm::Button1Click() {
  SetVisible(false);
  SetEnabled(false);
  LeaveTests();
}

void TTestsForm::FormClose(TCloseAction &) { LeaveTests(); }

// ---- The test file ----------------------------------------------------------------------------

void TTestsForm::ReportMissingFile(const std::string &name, const char *tail) {
  Application.MessageDlg("The file \"" + name + "\" was not found. " + tail, mtError, mbOK);
}

void TTestsForm::OpenTestFile() {
  Tests.TestFile.Assign(kDefaultTestFile);
  // Reset returns 0 on success; any other value counts as not open, and StartTest then refuses to
  // begin.
  Tests.TestFileOpen = Tests.TestFile.Reset() == 0;
  if (!Tests.TestFileOpen) ReportMissingFile(kDefaultTestFile, "Be sure that the file exists. It may have been erased.");
}

// Reads the test file from its first line into TestLines and draws each line as it is read.
// FormKeyPress later compares the keys with these stored lines, so the picture and the test come
// from the same reading.
void TTestsForm::DrawTestText() {
  Tests.TestTextX = 8;
  Tests.TestTextY = 15;
  // Lines count from 1. Clearing them first keeps the rest of a longer, earlier test from
  // surviving when the new file is shorter.
  for (int i = 1; i <= kTestLineCount; ++i) Tests.TestLines[i] = "";
  Repaint();
  // From the start again; a file that cannot be opened leaves the window empty, named by the
  // file that was asked for, and no test starts until another is chosen.
  Tests.TestFileOpen = Tests.TestFile.Reset() == 0;
  if (!Tests.TestFileOpen) {
    ReportMissingFile(Tests.TestFile.Name(), "Be sure that the file exists, and was not erased.");
    return;
  }
  TCanvas &c = Canvas();
  c.Font.Color = Gv.TestTextColor;
  c.Brush.Color = Gv.TestBackgroundColor;
  // Stops at kTestLineCount or at the end of the file, whichever comes first; further lines in the
  // file are ignored.
  for (int i = 1; i <= kTestLineCount && !Tests.TestFile.Eof(); ++i) {
    Tests.TestFile.Readln(Tests.TestLines[i]);
    // With the clear brush the letters lie on the window colour without a filled box; solid is put
    // back afterwards.
    c.Brush.Style = bsClear;
    c.TextOut(Tests.TestTextX, Tests.TestTextY, Tests.TestLines[i].str());
    c.Brush.Style = bsSolid;
    // Model lines fall at y 15, 55, 95 and so on, which leaves room for the typing row under each.
    Tests.TestTextY = std::int16_t(Tests.TestTextY + kLineSpacing);
  }
}

void TTestsForm::Button2Click() {
  if (OpenDialog1.Execute()) {
    // The old file is closed before the name changes, so if the new one cannot be opened, no file
    // is open and no test can start.
    Tests.TestFile.CloseQuietly();
    Tests.TestFile.Assign(OpenDialog1.FileName);
    Tests.TestFileOpen = Tests.TestFile.Reset() == 0;
    if (!Tests.TestFileOpen)
      Application.MessageDlg(std::string("The file ") + '"' + OpenDialog1.FileName + '"' + " was not found, " +
                                 "or else the file is not an ascii text file. Be sure that " +
                                 "the file exists, and was not erased.",
                             mtError, mbOK);
    else
      DrawTestText();
  }
  // Runs after a cancelled dialog too. Moving the focus to the bar keeps the next Space from
  // pressing this button again.
  Panel5->SetCaption(kSpacebarBegin);
  Panel1->SetFocus();
}

// ---- Keys -------------------------------------------------------------------------------------

void TTestsForm::DrawAtCursor(const std::string &text, TColor font, TColor back) {
  TCanvas &c = Canvas();
  c.Font.Color = font;
  c.Brush.Color = back;
  // The solid brush fills the character's cell, so each drawing replaces what was there: a typed
  // letter wipes out the pointer it lands on.
  c.Brush.Style = bsSolid;
  c.TextOut(Tests.TestCursorX, Tests.TestCursorY, text);
}

// The pointer is character 127 in the pointer colour. It needs no erasing, because the next
// DrawAtCursor at the same place covers it.
void TTestsForm::DrawPointer() { DrawAtCursor(std::string(1, char(127)), Gv.TestBoxPointerColor, Gv.TestBackgroundColor); }

// Prepares a test but leaves the clock stopped until the first key. The file is checked twice,
// because DrawTestText opens it again and can fail even though it was open before.
void TTestsForm::StartTest() {
  if (!Tests.TestFileOpen) {
    // Nothing to type: the buttons stay as they are, so another file can be chosen.
    Application.MessageDlg("No test file is open. Click \"Test #\" to choose a test file, then press the "
                           "Spacebar to begin.",
                           mtInformation, mbOK);
    return;
  }
  // All option buttons are locked during a test; only Exit stays usable.
  for (TButton *b : {static_cast<TButton *>(bitbtn1), Button2, Button5, Button6, Button7, Button8, Button10, Button9})
    b->SetEnabled(false);
  Panel2->SetVisible(false);
  Panel2->SetEnabled(false);
  Panel3->SetVisible(false);
  Panel3->SetEnabled(false);
  Panel9->SetCaption("0");
  Panel10->SetCaption("0");
  Panel11->SetCaption("0");
  Panel5->SetCaption(kSpacebarRepeat);
  DrawTestText();
  if (!Tests.TestFileOpen) {
    // The buttons are already locked at this point, so they must be released before giving up, or
    // no other file could be chosen.
    EnableChoiceButtons();
    return;
  }
  // Set only once the text is on the window, for from here on FormKeyPress treats keys as typing.
  Gv.TypingActive = true;
  Tests.TestCursorX = 8;
  Tests.TestCursorY = LargeCanvasFont() ? 33 : 32;
  DrawPointer();
  // Positions count from 1, so 1 means that nothing on the line has been typed yet.
  for (int i = 1; i <= kTestLineCount; ++i) Tests.TestLinePos[i] = 1;
  Tests.TestLine = 1;
  Tests.TestErrors = 0;
  Tests.TestCorrectChars = 0;
  // A little above zero because ShowTestStats divides by the elapsed time: Esc before the first
  // key then gives 0 words per minute instead of a division by zero.
  Tests.TestElapsed = 0.001;
  Tests.TestAwaitEnter = false;
}

// Works as a small state machine over TestAwaitEnter, TypingActive and TestColorsOpen. The order
// of the branches counts: the Enter prompt is asked first, so a Space that answers it neither
// starts a test nor counts as typing.
void TTestsForm::FormKeyPress(char &Key) {
  if (!Gv.TestsActive) return;
  TestsState &t = Tests;
  if (t.TestAwaitEnter && (Key == 13 || Key == ' ')) {
    t.TestAwaitEnter = false;
    // Writes the prompt again in the background colour on the background, which erases it.
    DrawAtCursor(kEnterPrompt, Gv.TestBackgroundColor, Gv.TestBackgroundColor);
    if (t.TestLine < kTestLineCount) {
      // Undoes the prompt's rise and goes one line down: from 14 to 14 + 18 + 40 = 72, the second
      // typing row.
      t.TestCursorY = std::int16_t(t.TestCursorY + kPromptRise + kLineSpacing);
      ++t.TestLine;
      t.TestCursorX = 8;
      DrawPointer();
    } else {
      EndTest();
    }
  } else if (Key == ' ' && !Gv.TypingActive && !t.TestColorsOpen) {
    StartTest();
  } else if (Key != 27 && Key != 13 && Gv.TypingActive && !t.TestAwaitEnter) {
    Timer1->SetEnabled(true);  // the first key, right or wrong, starts the clock
    const std::string line = t.TestLines[t.TestLine].str();
    // A reference, so the increment below moves the stored position of this line.
    std::int16_t &pos = t.TestLinePos[t.TestLine];
    if (Length(line) < pos) return;  // an empty line takes no key
    // The position counts from 1 and the string from 0, hence the minus one.
    if (Key == line[std::size_t(pos - 1)]) {
      DrawAtCursor(std::string(1, Key), Gv.TestYourTextColor, Gv.TestBackgroundColor);
      t.TestCursorX = std::int16_t(t.TestCursorX + kPitch);
      ++pos;
      t.TestCorrectChars += 1;
      // Once the position passes the length, the line is done: for "cat" it is 4 after the t.
      // Without Enter mode the next line starts at once; otherwise the prompt is shown and typing
      // waits.
      if (pos <= Length(line)) {
        DrawPointer();
      } else if (!t.TestEnterMode) {
        if (t.TestLine == kTestLineCount) {
          EndTest();
        } else {
          t.TestCursorY = std::int16_t(t.TestCursorY + kLineSpacing);
          ++t.TestLine;
          t.TestCursorX = 8;
          DrawPointer();
        }
      } else {
        // The x stays just behind the last letter; only the y rises, and the branch for the
        // answered prompt adds it back.
        t.TestCursorY = std::int16_t(t.TestCursorY - kPromptRise);
        t.TestAwaitEnter = true;
        DrawAtCursor(kEnterPrompt, Gv.TestBoxPointerColor, Gv.TestBackgroundColor);
      }
    } else {
      // Neither the cursor nor the position moves, so the same character is asked for until it is
      // typed correctly, and each wrong key adds one error.
      ++t.TestErrors;
      DrawPointer();
      if (t.TestBeepOn) MessageBeep(0);
    }
  } else if (Key == 27 && Gv.TypingActive) {
    // Esc may come while the prompt is waiting. If the flag stayed set, the next Space would
    // answer the old prompt instead of starting a new test.
    t.TestAwaitEnter = false;
    EndTest();
  } else if (Key == 27) {
    // Esc with no test running leaves the window, just as the Exit button does.
    SetVisible(false);
    SetEnabled(false);
    LeaveTests();
  }
}

// Colours, files and the options again, each option button by the setting it would change.
void TTestsForm::EnableChoiceButtons() {
  bitbtn1->SetEnabled(true);
  Button2->SetEnabled(true);
  // Bold is read from the canvas font itself, the beep and Enter settings from Tests.
  const bool bold = Canvas().Font.Style & fsBold;
  (bold ? Button6 : Button5)->SetEnabled(true);
  (Tests.TestBeepOn ? Button8 : Button7)->SetEnabled(true);
  (Tests.TestEnterMode ? Button10 : Button9)->SetEnabled(true);
}

// Ends a test after its last line or on Esc. The clock stops before ShowTestStats reads the time,
// and clearing TypingActive lets Space start the next test.
void TTestsForm::EndTest() {
  Timer1->SetEnabled(false);
  Panel3->SetVisible(true);
  Panel3->SetEnabled(true);
  Gv.TypingActive = false;
  EnableChoiceButtons();
  ShowTestStats();
}

void TTestsForm::ShowTestStats() {
  TestsState &t = Tests;
  // Rounds the total before splitting it, so the seconds cannot show 60: 125.25 becomes 125 and is
  // shown as 2:05.
  const int seconds = Round(t.TestElapsed);
  t.TestSeconds = std::int16_t(seconds % 60);
  t.TestSecondsText = (t.TestSeconds < 10 ? "0" : "") + IntToStr(t.TestSeconds);
  t.TestMinutesText = IntToStr(seconds / 60);
  Panel9->SetCaption(t.TestMinutesText + ":" + t.TestSecondsText);
  Panel10->SetCaption(IntToStr(t.TestErrors));
  t.TestMinutes = t.TestElapsed / 60;
  // Five characters count as one word. With 300 correct keys in about 2 minutes the raw speed is
  // 300 / 5 / 2 = 30; with 10 errors the actual speed is 290 / 5 / 2 = 29.
  t.TestWpm = (t.TestCorrectChars / 5) / t.TestMinutes;
  Panel11->SetCaption(IntToStr(Round(t.TestWpm)));
  // Errors come off the correct keys before dividing; more errors than keys give a negative speed.
  t.TestWpm = ((t.TestCorrectChars - t.TestErrors) / 5) / t.TestMinutes;
  Panel12->SetCaption(IntToStr(Round(t.TestWpm)));
  // Comes last, as both speeds depend on the elapsed time.
  t.TestElapsed = 0.001;
}

void TTestsForm::Timer1Timer() {
  // Keeps the count bounded by starting over after a million seconds. The clock also runs while
  // the Enter prompt waits, so slow answers lower the speed.
  if (Tests.TestElapsed > 1000000) Tests.TestElapsed = 0.001;
  Tests.TestElapsed += 0.25;
}

// ---- Option buttons ---------------------------------------------------------------------------

void TTestsForm::Button5Click() {
  // Changes only the canvas font; text already on the window keeps its look until DrawTestText
  // draws it again at the next start.
  Canvas().Font.Style |= fsBold;
  Button6->SetEnabled(true);
  Button5->SetEnabled(false);
}
void TTestsForm::Button6Click() {
  // Clears the bold bit alone and keeps any other style.
  Canvas().Font.Style &= ~unsigned(fsBold);
  Button5->SetEnabled(true);
  Button6->SetEnabled(false);
}
void TTestsForm::Button7Click() {
  Tests.TestBeepOn = true;
  Button7->SetEnabled(false);
  Button8->SetEnabled(true);
}
void TTestsForm::Button8Click() {
  Tests.TestBeepOn = false;
  Button7->SetEnabled(true);
  Button8->SetEnabled(false);
}
void TTestsForm::Button9Click() {
  // FormKeyPress looks at this flag when a line is finished. The buttons of the pair swap, so only
  // the other setting can be chosen.
  Tests.TestEnterMode = true;
  Button9->SetEnabled(false);
  Button10->SetEnabled(true);
}
void TTestsForm::Button10Click() {
  Tests.TestEnterMode = false;
  Button9->SetEnabled(true);
  Button10->SetEnabled(false);
}

// ---- The colour panel -------------------------------------------------------------------------

void TTestsForm::BitBtn1Click() {
  for (TButton *b : {Button2, Button5, Button6, Button7, Button8, static_cast<TButton *>(bitbtn1), Button9, Button10})
    b->SetEnabled(false);
  Panel7->SetVisible(true);
  Panel7->SetEnabled(true);
  // While this is set, Space starts no test; BitBtn2Click clears it.
  Tests.TestColorsOpen = true;
}

void TTestsForm::Button3Click() {
  // The panels take no input while the colour dialog is open; they are enabled again below whether
  // a colour was chosen or not.
  for (TPanel *p : {Panel2, Panel3, Panel7}) p->SetEnabled(false);
  if (ColorDialog1.Execute()) {
    const TColor c = ColorDialog1.Color;
    if (RadioButton1->Checked()) {
      // Two settings share this colour: the fill behind typed characters and the window itself. If
      // they differed, each typed letter would stand in a visible box.
      Gv.TestBackgroundColor = c;
      Gv.TestFormColor = c;
      SetBackground(c);
    } else if (RadioButton2->Checked()) {
      // The text, typing and pointer colours are only stored; they show with the next drawing that
      // uses them.
      Gv.TestTextColor = c;
    } else if (RadioButton3->Checked()) {
      Gv.TestYourTextColor = c;
    } else if (RadioButton4->Checked()) {
      Gv.TestBoxPointerColor = c;
    } else if (RadioButton5->Checked()) {
      Gv.TestPanelColor = c;
      Panel1->SetColor(c);
    }
  }
  for (TPanel *p : {Panel2, Panel3, Panel7}) p->SetEnabled(true);
  Panel7->SetVisible(true);
}

void TTestsForm::Button4Click() {
  SetDefaultTestColors();
  // Defaults are also applied to the controls at once, with the same white and bar colour that
  // BuildLayout uses.
  SetBackground(0x00FFFFFF);
  Panel1->SetColor(0x00804000);
}

// The order matters: ReplaceColour needs the old window colour from Color(), so it must run before
// SetColor puts the new one in its place.
void TTestsForm::SetBackground(TColor c) {
  // The text on the window was drawn on its colour and keeps lying on it.
  Canvas().ReplaceColour(Color(), c);
  Canvas().Brush.Color = c;
  SetColor(c);
}

void TTestsForm::BitBtn2Click() {
  // Offers the option buttons again, which BitBtn1Click had locked, each according to the current
  // settings.
  EnableChoiceButtons();
  Panel7->SetVisible(false);
  Panel7->SetEnabled(false);
  Tests.TestColorsOpen = false;
  Panel1->SetFocus();
}

// ---- The launcher's part ------------------------------------------------------------------------

// The main window stays visible and usable but for its top menus.
void OpenTestsWindow() {
  // The counterpart is EnableMainMenus in LeaveTests, which every way out of the window goes
  // through.
  DisableMainMenus();
  Application.CreateForm(TestsForm);
  TestsForm->Show();
  TestsForm->BringToFront();
  // Undoes the disabling in BuildLayout, now that the window has been shown and brought to the
  // front.
  TestsForm->SetEnabled(true);
}
