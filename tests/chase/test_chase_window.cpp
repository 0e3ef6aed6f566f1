// The chase window around the run: opening and leaving, the screen classes, the side buttons,
// the display options, the colour panel, the catch's blinking and the row-2 gap rules.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "chase/ChaseHarness.h"
#include "chase/SpeedMemo.h"
#include "main/Hlpunit.h"

namespace {

// Base fixture of the window tests. The parameterised fixtures further down derive from it, so a
// change here reaches the screen, colour, gap and layout cases too.
class ChaseWindow : public ChaseTest {
protected:
  // Pictures told apart by their width, so a test sees which one was loaded.
  void WritePicturesBySize() {
    // The widths are the identity of the files: 40 means vorpix4.bmp, 90 means vorpix9.bmp. They
    // must stay different from one another, or PictureWidth can no longer tell which picture the
    // window holds.
    const std::pair<const char *, int> sizes[] = {
        {"vorpix4.bmp", 40}, {"vorpix5.bmp", 50}, {"vorpix8.bmp", 80}, {"vorpix9.bmp", 90}};
    for (const auto &[name, width] : sizes) {
      QImage img(width, 10, QImage::Format_RGB32);
      img.fill(Qt::gray);
      // A failed ASSERT leaves just this helper, not the test that called it; such a test would
      // run on and then fail at its first width check.
      ASSERT_TRUE(img.save(Path(name), "BMP"));
    }
  }
  // The chase window opened over those pictures (the main window writes its own first).
  void OpenWithSizedPictures(const std::vector<std::string> &lines) {
    WriteLines("phrases.gvt", lines);
    // The order matters. CreateAndPrompt comes first because the main window writes pictures of
    // its own, which the sized ones must replace, and the click comes last because the chase
    // window has to find the sized files when it loads its picture.
    CreateAndPrompt();
    TypeName("Ann");
    WritePicturesBySize();
    GVmainForm->GVTwoRowsClick();
  }
  // Gives 40, 50, 80 or 90 once OpenWithSizedPictures has run, according to the picture loaded
  // last.
  int PictureWidth() { return GVform->Image1->Picture().Width(); }
};

TEST_F(ChaseWindow, OpeningTakesTheMainWindowsPlace) {
  WriteLines("phrases.gvt", {"abc", "def"});
  CreateAndPrompt();
  TypeName("Ann");
  // A position set by hand, so that finding the chase window at 30, 20 shows that it was taken
  // over from the main window and is no default.
  GVmainForm->SetBounds(30, 20, GVmainForm->Width(), GVmainForm->Height());
  GVmainForm->GVTwoRows->Click();
  ASSERT_NE(GVform, nullptr);
  EXPECT_TRUE(GVform->Visible());
  EXPECT_TRUE(GVform->Enabled());
  EXPECT_FALSE(GVmainForm->Visible());
  EXPECT_EQ(GVform->Left(), 30);
  EXPECT_EQ(GVform->Top(), 20);
  EXPECT_EQ(GVform->Width(), 800);
  EXPECT_EQ(GVform->Height(), 600);
  // The outer size is 800 x 600, so the window's frame and menu take 6 pixels of the width and 46
  // of the height.
  EXPECT_EQ(GVform->ClientWidth(), 794);
  EXPECT_EQ(GVform->ClientHeight(), 554);
  EXPECT_FALSE(GVmainForm->GorvaneMenu->Enabled());
  EXPECT_TRUE(Gv.ChaseWindowOpen);
  EXPECT_FALSE(GVform->Button1->Enabled());
  EXPECT_TRUE(GVform->Button12->Enabled());
  EXPECT_FALSE(GVform->GorvaneMenu->Enabled());
  EXPECT_TRUE(GVform->Help1->Enabled());
  EXPECT_EQ(GVform->Label25->Caption(), "Spacebar = Begin");
  EXPECT_EQ(GVform->Label26->Caption(), "Escape = Return to Main Menu");
  EXPECT_EQ(GVform->Canvas().Font.Name, "Courier New");
  EXPECT_EQ(GVform->Canvas().Font.Size(), 14);
  EXPECT_TRUE(dialogs_.empty());
}

// Closes the window in the middle of a run, where Escape would merely quit the lines. The close
// has to end the run, stop the reveal and close the line file, and the main window comes back at
// the place to which the chase window was moved.
TEST_F(ChaseWindow, TheCloseBoxGoesBackToo) {
  Open();
  GVform->SetBounds(12, 34, GVform->Width(), GVform->Height());
  Press(' ');
  GVform->WindowCloseRequested();
  EXPECT_FALSE(Gv.ChaseWindowOpen);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_FALSE(Chase.Revealing);
  EXPECT_TRUE(Gv.WelcomePending);
  EXPECT_FALSE(Chase.ChaseLineFile.IsOpen());
  EXPECT_TRUE(GVmainForm->Visible());
  EXPECT_EQ(GVmainForm->Left(), 12);
  EXPECT_EQ(GVmainForm->Top(), 34);
  EXPECT_TRUE(GVmainForm->Lessons1->Enabled());
  // The window is released here but can still be read, because no events have been processed since
  // the close.
  EXPECT_TRUE(GVform->Released());
}

TEST_F(ChaseWindow, TheNarrowScreenTakesThe640Layout) {
  // The screen is set before the window opens, since the size, picture, font and button places
  // checked below are those chosen at the opening.
  Screen.Override(640, 96);
  OpenWithSizedPictures({"abcdef", "ghijkl"});
  EXPECT_EQ(GVform->Width(), 640);
  EXPECT_EQ(GVform->Height(), 480);
  EXPECT_EQ(PictureWidth(), 90);  // vorpix9
  EXPECT_EQ(GVform->Canvas().Font.Size(), 11);
  EXPECT_EQ(GVform->Shape1->Width(), 615);
  GVform->Button3->Click();
  EXPECT_EQ(PictureWidth(), 80);  // vorpix8
  GVform->Button2->Click();
  EXPECT_EQ(PictureWidth(), 90);
  // The letters of the narrow screen.
  Gv.Adjuster = 301;
  // Three idle calls give two letters, since the first call after Space shows none. The other
  // reveal counts in these tests allow for the same extra call.
  Press(' ');
  IdleCalls(3);
  EXPECT_EQ(RowText(70, 25, 9), "ab");
  Press('a');
  // The typed row lies 17 pixels under the revealed row on the narrow screen. On the wide one the
  // rows are at 94 and 114, which is 20 apart.
  EXPECT_EQ(RowText(70 + 17, 25, 9).substr(0, 1), "a");
  // Each button k of a column is k pixels higher than the scaled layout put it.
  EXPECT_EQ(GVform->Button1->Top(), Round(4 * 0.8) - 1);
  // Button16 is the seventh of its column: 244 * 0.8 is 195.2, rounded to 195, less 7 gives 188.
  // Button1, the first, goes from 3.2 to 3 and then to 2.
  EXPECT_EQ(GVform->Button16->Top(), Round(244 * 0.8) - 7);
}

// The wide screen uses vorpix4 with the key captions and vorpix5 without them. Button2 is clicked
// first while the captions are already shown, to see that this leaves the picture alone.
TEST_F(ChaseWindow, TheWideScreenShowsAndHidesKeyCaptions) {
  OpenWithSizedPictures({"abc", "def"});
  EXPECT_EQ(PictureWidth(), 40);
  GVform->Button2->Click();  // shown already: nothing
  EXPECT_EQ(PictureWidth(), 40);
  GVform->Button3->Click();
  EXPECT_EQ(PictureWidth(), 50);
  EXPECT_FALSE(Chase.KeysShown);
}

// One screen and what the window makes of it. firstTops holds the tops of the first three buttons,
// which are enough to show both the starting offset and the spacing of a column.
struct ScreenCase {
  int width, ppi;
  std::uint32_t version;
  int height;
  int firstTops[3];
  int fontSize;
};
// Takes its screens from the table below; the window is opened anew for each row.
class ChaseScreens : public ChaseWindow, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ChaseScreens, SizeAndButtonsByScreenClass) {
  const ScreenCase c = GetParam();
  Screen.Override(c.width, c.ppi);
  // Like the screen, the version is set before Open, because the height and the button tops are
  // worked out from both.
  SystemInformation().version = c.version;
  Open();
  EXPECT_EQ(GVform->Width(), 800);
  EXPECT_EQ(GVform->Height(), c.height);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(GVform->LeftButtons()[std::size_t(k)]->Top(), c.firstTops[k]);
    // The two columns share one set of expected tops, so a change that moves one column alone
    // fails here.
    EXPECT_EQ(GVform->RightButtons()[std::size_t(k)]->Top(), c.firstTops[k]);
  }
  EXPECT_EQ(GVform->Canvas().Font.Size(), c.fontSize);
}

// The font depends on the pixels per inch: 14 at 96 and 12 at 120. The version matters in the rows
// at 120: on the 1024 screen it changes the height from 608 to 616, while on the 800 screen the
// height stays 600 and the buttons close up, from steps of 39 to steps of 38.
INSTANTIATE_TEST_SUITE_P(Screens, ChaseScreens,
                         ::testing::Values(ScreenCase{1024, 96, 0x5F03, 600, {4, 44, 84}, 14},
                                           ScreenCase{1024, 120, 0x5F03, 608, {4, 44, 84}, 12},
                                           ScreenCase{1024, 120, 0x0A03, 616, {4, 44, 84}, 12},
                                           ScreenCase{800, 120, 0x5F03, 600, {3, 42, 81}, 12},
                                           ScreenCase{800, 120, 0x0A03, 600, {3, 41, 79}, 12},
                                           ScreenCase{800, 96, 0x5F03, 600, {4, 44, 84}, 14}));

TEST_F(ChaseWindow, TheSideButtonsAreOffDuringARun) {
  Open();
  Press(' ');
  for (const auto &column : {GVform->LeftButtons(), GVform->RightButtons()})
    for (TButton *b : column) EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_FALSE(GVform->Help1->Enabled());
  EXPECT_FALSE(GVform->Panel3->Visible());
  EXPECT_EQ(GVform->Label26->Caption(), "Escape = Quit these Lines");
  EXPECT_EQ(GVform->Label25->Caption(), "");
  Press(27);
  // Repeat is among these buttons. It was off after the opening and may come on now because the
  // run has read a pair.
  for (const auto &column : {GVform->LeftButtons(), GVform->RightButtons()})
    for (TButton *b : column) EXPECT_TRUE(b->Enabled()) << b->Name();
}

TEST_F(ChaseWindow, FontButtonsChangeTheLettersStyle) {
  Open();
  // A reference to the canvas's own font, so each check below sees the style as the last click
  // left it.
  TFont &f = GVform->Canvas().Font;
  EXPECT_EQ(f.Style, unsigned(fsBold));
  // The clicks are ordered so that one style bit changes at a time: italic joins bold, bold goes,
  // italic goes, bold returns. A button that overwrote the whole style would show up at the second
  // or third check.
  GVform->Button6->Click();
  EXPECT_EQ(f.Style, unsigned(fsBold | fsItalic));
  GVform->Button5->Click();
  EXPECT_EQ(f.Style, unsigned(fsItalic));
  GVform->Button7->Click();
  EXPECT_EQ(f.Style, 0u);
  GVform->Button4->Click();
  EXPECT_EQ(f.Style, unsigned(fsBold));
  EXPECT_EQ(f.Name, "Courier New");
  EXPECT_EQ(f.Size(), 14);
}

// The setting lives in the shared Chase state and not in the window, so an opening that resets the
// rest of Chase has to leave it alone.
TEST_F(ChaseWindow, BeepOnLastsIntoTheNextOpening) {
  Open();
  GVform->Button8->Click();
  EXPECT_TRUE(Chase.ChaseBeepOn);
  // No run is active, so Escape closes the window. The posted events are delivered before the
  // second opening, which then starts after the first window's closing has been dealt with.
  Press(27);
  QCoreApplication::sendPostedEvents();
  GVmainForm->GVTwoRowsClick();
  EXPECT_TRUE(Chase.ChaseBeepOn);
  GVform->Button9->Click();
  EXPECT_FALSE(Chase.ChaseBeepOn);
}

TEST_F(ChaseWindow, ACatchBlinksUntilTheNextRun) {
  Open({"abc", "defghij", "klm", "nopqrst"});
  Press(' ');
  // No idle call has revealed a letter yet, so typing four letters overtakes the reveal, which
  // counts as a catch.
  Type("abcd");
  ASSERT_TRUE(Chase.Caught);
  EXPECT_EQ(GVform->Label5->Caption(), "");
  // The labels change every 350 ms: dark at first, lit at 350, dark again at 700.
  clock_.Advance(350);
  EXPECT_EQ(GVform->Label5->Caption(), "Congratulations!");
  EXPECT_EQ(GVform->Label7->Caption(), "Congratulations!");
  clock_.Advance(350);
  EXPECT_EQ(GVform->Label5->Caption(), "");
  // The speed panel keeps them lit; its OK blinks again.
  GVform->Button12->Click();
  EXPECT_EQ(GVform->Label5->Caption(), "Congratulations!");
  EXPECT_FALSE(GVform->Panel6->Visible());
  // Two full blink periods. A timer still running would have turned the labels off and on again,
  // so the check for Panel6 and the one after Button13 are needed to tell the states apart.
  clock_.Advance(700);
  EXPECT_EQ(GVform->Label5->Caption(), "Congratulations!");
  GVform->Button13->Click();
  clock_.Advance(350);
  EXPECT_EQ(GVform->Label5->Caption(), "");
  // By now 1750 ms have passed since the catch, beyond the 800 ms in which keys are swallowed, and
  // the panel's OK has lifted its own block. Space therefore reaches the window and starts a run.
  Press(' ');
  EXPECT_FALSE(GVform->Timer3->Enabled());
}

TEST_F(ChaseWindow, HelpOpensAtTheChaseSectionAndGoesWithTheWindow) {
  Open();
  GVform->GVHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_TRUE(Gv.HelpWindowOpen);
  EXPECT_FALSE(GVform->Help1->Enabled());
  // Press returns the key as the handler left it. Here the space comes back unchanged, while the
  // speed panel and the time after a catch turn it into 0.
  EXPECT_EQ(Press(' '), ' ');  // keys are ignored while it shows
  EXPECT_FALSE(Gv.TypingActive);
  GVform->WindowCloseRequested();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  // HelpForm is still set because no events have run since the release; after processing them it
  // must not be read without a null check.
  EXPECT_TRUE(HelpForm->Released());
}

// ---- The colour panel -----------------------------------------------------------------------

TEST_F(ChaseWindow, EachColourChoiceAppliesAtOnce) {
  Open();
  GVform->Button18->Click();
  EXPECT_TRUE(GVform->Panel7->Visible());
  EXPECT_TRUE(Chase.ChaseColorsOpen);
  EXPECT_FALSE(GVform->Button12->Enabled());
  EXPECT_EQ(Press(' '), ' ');  // keys are ignored
  EXPECT_FALSE(Gv.TypingActive);
  // Goes through the program's own table, so a new choice is tested as soon as it is added.
  // ColourButtons must keep the same order as ChaseColourChoices, because both are indexed with k.
  for (int k = 0; k < kChaseColourChoices; ++k) {
    const ChaseColourChoice &c = ChaseColourChoices[k];
    GVform->ColourButtons[std::size_t(k)]->UserClick();
    // The choice takes effect when the focus enters the button, so the focus change has to be
    // delivered before the colours are checked.
    Application.SyncFocus();
    switch (c.Group) {
    case ChaseColourGroup::Panels:
      EXPECT_EQ(Gv.ChasePanelColor, c.Colour) << c.Name;
      EXPECT_EQ(GVform->Panel1->Color(), c.Colour) << c.Name;
      EXPECT_EQ(GVform->Panel2->Color(), c.Colour) << c.Name;
      break;
    case ChaseColourGroup::StatusBar:
      EXPECT_EQ(Gv.ChaseStatusBarColor, c.Colour) << c.Name;
      EXPECT_EQ(GVform->Label24->Color(), c.Colour) << c.Name;
      EXPECT_EQ(GVform->Label26->Color(), c.Colour) << c.Name;
      break;
    case ChaseColourGroup::Letters:
      EXPECT_EQ(Gv.ChaseLetterBackground, c.Colour) << c.Name;
      EXPECT_EQ(GVform->Shape1->Brush().Color, c.Colour) << c.Name;
      // The canvas brush must follow the shape's brush, or letters would be drawn on patches of
      // the old background.
      EXPECT_EQ(GVform->Canvas().Brush.Color, c.Colour) << c.Name;
      EXPECT_EQ(Gv.ChaseCursorColor, c.Cursor) << c.Name;
      EXPECT_EQ(Gv.ChaseErrorColor, c.Errors) << c.Name;
      break;
    }
  }
  GVform->OK->Click();
  EXPECT_FALSE(GVform->Panel7->Visible());
  EXPECT_FALSE(Chase.ChaseColorsOpen);
  EXPECT_TRUE(GVform->Button12->Enabled());
}

TEST_F(ChaseWindow, DefaultColorsAfterWhiteOnPurple) {
  Open();
  GVform->Button18->Click();
  GVform->RadioButton5->UserClick();
  Application.SyncFocus();
  // This choice makes errors and cursor the same colour, so the defaults below have to restore
  // both and not just the background.
  EXPECT_EQ(Gv.ChaseErrorColor, Gv.ChaseCursorColor);  // white on purple, both
  GVform->Button17->Click();
  EXPECT_EQ(Gv.ChaseLetterBackground, 0x00FFFFFFu);
  EXPECT_EQ(Gv.ChaseCursorColor, 0x00000000u);
  // A TColor holds its bytes as blue, green, red from the high end: 0x000000FF is pure red, and
  // 0x00804000 below is blue 0x80 with green 0x40.
  EXPECT_EQ(Gv.ChaseErrorColor, 0x000000FFu);
  EXPECT_EQ(Gv.ChasePanelColor, 0x00804000u);
  EXPECT_EQ(Gv.ChaseStatusBarColor, 0x00000080u);
  EXPECT_TRUE(GVform->RadioButton2->Checked());
  EXPECT_TRUE(GVform->RadioButton15->Checked());
  EXPECT_TRUE(GVform->RadioButton21->Checked());
  EXPECT_EQ(GVform->Shape1->Brush().Color, 0x00FFFFFFu);
}

TEST_F(ChaseWindow, TheNextOpeningChecksTheColoursInForce) {
  Open();
  GVform->Button18->Click();
  // The three buttons belong to different groups, which is why all of them can be found checked
  // after the next opening.
  for (TRadioButton *r : {GVform->RadioButton19, GVform->RadioButton23, GVform->RadioButton4}) {
    r->UserClick();
    Application.SyncFocus();
  }
  GVform->OK->Click();
  Press(27);
  QCoreApplication::sendPostedEvents();
  GVmainForm->GVTwoRowsClick();
  EXPECT_TRUE(GVform->RadioButton19->Checked());
  EXPECT_TRUE(GVform->RadioButton23->Checked());
  EXPECT_TRUE(GVform->RadioButton4->Checked());
  EXPECT_EQ(GVform->Panel1->Color(), 0x00800000u);
  EXPECT_EQ(GVform->Shape1->Brush().Color, 0x00800000u);
}

// A letter background with the colours expected on it: revealed for the upper row, typed for a
// correct letter in the lower row.
struct LetterColourCase {
  int choice;  // index into the colour choices
  TColor revealed, typed;
};
class LetterColoursByBackground : public ChaseWindow, public ::testing::WithParamInterface<LetterColourCase> {};

TEST_P(LetterColoursByBackground, RevealedAndTypedLetters) {
  const LetterColourCase c = GetParam();
  Open({"ab", "cdefgh"});
  // Calls the enter handler directly with the index, so the colour panel need not be opened and
  // keys are not ignored when the run starts.
  GVform->ColourButtonEnter(c.choice);
  Gv.Adjuster = 301;
  Press(' ');
  IdleCalls(2);
  Press('a');
  ASSERT_FALSE(DrawnAt(94).empty());
  EXPECT_EQ(DrawnAt(94).back().colour, c.revealed);
  EXPECT_EQ(DrawnAt(114).front().colour, Gv.ChaseCursorColor);  // the mark at the start
  // Without this flag the loop would pass if no 'a' had been drawn in the typed row at all.
  bool typedSeen = false;
  for (const Drawn &d : DrawnAt(114))
    if (d.c == 'a') {
      EXPECT_EQ(d.colour, c.typed);
      typedSeen = true;
    }
  EXPECT_TRUE(typedSeen);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, LetterColoursByBackground,
                         ::testing::Values(LetterColourCase{9, 0x00000000, 0x00808080},
                                           LetterColourCase{10, 0x00000000, 0x00800000},
                                           LetterColourCase{11, 0x00FFFFFF, 0x00808080},
                                           LetterColourCase{12, 0x0000FFFF, 0x00808080},
                                           LetterColourCase{13, 0x00C0C0C0, 0x00000000}));

// ---- Row-2 gaps -------------------------------------------------------------------------------

TEST_F(ChaseWindow, TheClosestGapAndItsLetter) {
  // A first line of one letter brings the run to row 2 at once, and thirty letters keep the end of
  // the reveal far from the gaps measured here.
  Open({"a", std::string(30, 'b')});
  Gv.Adjuster = 301;
  Press(' ');
  Press('a');
  IdleCalls(1 + 1 + 10);  // "a" and ten letters of row 2
  Press('b');  // 9 behind
  EXPECT_EQ(Chase.ClosestGap, 9);
  // The position of the reveal when the gap was closest: ten letters of row 2 are shown, so the
  // next one is number 11.
  EXPECT_EQ(Chase.ClosestLetter, 11);
  EXPECT_EQ(Chase.CurrentGap, 9);
  // Five letters typed against ten shown leave a gap of 5. No letter was revealed meanwhile, so
  // the closest letter stays 11.
  Type("bbbb");  // 5 behind
  EXPECT_EQ(Chase.ClosestGap, 5);
  IdleCalls(3);
  // Thirteen shown less six typed is 7. A wider gap updates CurrentGap and leaves the closest gap
  // and its letter untouched.
  Press('b');  // 7 behind: the current gap, not the closest
  EXPECT_EQ(Chase.CurrentGap, 7);
  EXPECT_EQ(Chase.ClosestGap, 5);
  EXPECT_EQ(Chase.ClosestLetter, 11);
  EXPECT_FALSE(Chase.FarBehind);
}

// The parameter says whether a close gap comes before the far one.
class FarBehind : public ChaseWindow, public ::testing::WithParamInterface<bool> {};

TEST_P(FarBehind, OnlyBeforeAnyCloseGap) {
  const bool closeFirst = GetParam();
  Open({"a", std::string(40, 'b')});
  Gv.Adjuster = 301;
  Press(' ');
  Press('a');
  if (closeFirst) {
    IdleCalls(1 + 1 + 5);
    Press('b');  // 4 behind
  }
  // Without the close start, 20 calls show "a" and 18 letters of row 2, so one typed letter is 17
  // behind. With it, 25 letters are shown against two typed, 23 behind.
  IdleCalls(20);
  Press('b');  // far behind now
  EXPECT_EQ(Chase.FarBehind, !closeFirst);
  // A gap of 17 does not replace the starting value 20, since a far gap sets FarBehind instead of
  // being recorded; after a gap of 4 the later far one changes neither.
  EXPECT_EQ(Chase.ClosestGap, closeFirst ? 4 : 20);
}

INSTANTIATE_TEST_SUITE_P(CloseFirst, FarBehind, ::testing::Bool());

TEST_F(ChaseWindow, NoGapIsMeasuredWithOneLetterLeftToReveal) {
  Open({"a", "bcdef"});
  Gv.Adjuster = 301;
  Press(' ');
  Press('a');
  IdleCalls(1 + 1 + 4);  // row 2 shows "bcde": one letter hidden
  ASSERT_EQ(Chase.RevealPos2, 5);
  Press('b');  // 3 behind
  // Four letters shown and one typed would make a gap of 3, but both figures keep their starting
  // values, 20 and 0, because just one letter is left to reveal.
  EXPECT_EQ(Chase.ClosestGap, 20);
  EXPECT_EQ(Chase.CurrentGap, 0);
  EXPECT_FALSE(Chase.FarBehind);
}

}  // namespace

namespace {
// Every control that has a size, with its parent's client area; depth first.
void ForEachPlaced(const TWinControl &parent, QRect client,
                   const std::function<void(const TControl &, QRect)> &visit) {
  for (const TControl *c : parent.Controls()) {
    // A control without a size is passed over together with its children.
    if (c->BoundsRect().isEmpty()) continue;
    visit(*c, client);
    // Bounds are relative to the parent, so a child is held against a rectangle that starts at 0,
    // 0 and has its parent's size.
    if (const auto *w = dynamic_cast<const TWinControl *>(c)) ForEachPlaced(*w, QRect(0, 0, w->Width(), w->Height()), visit);
  }
}
}  // namespace

// The parameter is the screen width; the pixels per inch stay at 96.
class ChaseLayout : public ChaseWindow, public ::testing::WithParamInterface<int> {};

// Each control inside its parent, and each panel that opens over the window covers a neighbour
// wholly or not at all: no frame, strip or button edge is cut.
TEST_P(ChaseLayout, EverythingLiesInsideTheWindowAndThePanelsCoverNoEdge) {
  Screen.Override(GetParam(), 96);
  Open();
  const QRect client(0, 0, GVform->ClientWidth(), GVform->ClientHeight());
  ForEachPlaced(*GVform, client, [](const TControl &c, QRect area) {
    EXPECT_TRUE(area.contains(c.BoundsRect())) << c.Name() << " " << c.BoundsRect().x() << "," << c.BoundsRect().y()
                                               << " " << c.BoundsRect().width() << "x" << c.BoundsRect().height()
                                               << " in " << area.width() << "x" << area.height();
  });
  // A picture shows whole in its image.
  ForEachPlaced(*GVform, client, [](const TControl &c, QRect) {
    auto *image = dynamic_cast<TImage *>(const_cast<TControl *>(&c));
    // A stretched picture is scaled to its image, so its own size says nothing about being cut
    // off.
    if (!image || image->Stretch()) return;
    EXPECT_LE(image->Picture().Width(), c.Width()) << c.Name();
    EXPECT_LE(image->Picture().Height(), c.Height()) << c.Name();
  });
  // A caption on one line shows whole.
  ForEachPlaced(*GVform, client, [](const TControl &c, QRect) {
    const auto *label = dynamic_cast<const TLabel *>(&c);
    // A wrapping label may be narrower than its text, so its width is not checked.
    if (c.Caption().empty() || (label && label->WordWrap())) return;
    const int margin = label ? 0 : 4;  // buttons and panels draw their frames round the text
    const int needed = QFontMetrics(c.Font().ToQFont()).horizontalAdvance(MnemonicText(c.Caption(), false));
    EXPECT_LE(needed + margin, c.Width()) << c.Name() << " \"" << c.Caption() << "\"";
  });
  for (const TControl *panel : {static_cast<TControl *>(GVform->Panel3), static_cast<TControl *>(GVform->Panel4),
                                static_cast<TControl *>(GVform->Panel7)}) {
    const QRect over = panel->BoundsRect();
    for (const TControl *c : GVform->Controls()) {
      if (c == panel || c->BoundsRect().isEmpty()) continue;
      const QRect r = c->BoundsRect();
      // A neighbour may be hidden completely or left alone. With a panel over x 100 to 299, a
      // button from 120 to 180 passes if its height is covered too, while one from 280 to 320 at
      // the same height fails.
      EXPECT_TRUE(!over.intersects(r) || over.contains(r))
          << panel->Name() << " cuts " << c->Name() << " " << r.x() << "," << r.y() << " " << r.width() << "x"
          << r.height() << " by " << (over & r).width() << "x" << (over & r).height();
    }
  }
}
INSTANTIATE_TEST_SUITE_P(Screens, ChaseLayout, ::testing::Values(1024, 800, 640));

// The speed panel's instructions read to their last line: with the scroll bar, and with the keys
// once a click has put the focus into them, also while the panel swallows characters after a
// conversion. No line runs past the right edge.
TEST_P(ChaseLayout, TheInstructionsReadToTheirEndByMouseAndByKeys) {
  Screen.Override(GetParam(), 96);
  Open();
  GVform->Button12->Click();
  QPlainTextEdit *memo = GVform->Memo1->Editor();
  QScrollBar *bar = memo->verticalScrollBar();
  ASSERT_EQ(GVform->Memo1->Lines().size(), std::size(SpeedInstructions));
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << "a line is wider than the memo";
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  // The cursor rectangle is in viewport coordinates, so the last line counts as shown only when
  // its end lies fully inside the visible part.
  auto lastLineShows = [&] { return memo->viewport()->rect().contains(memo->cursorRect(end)); };
  // The text must be longer than the memo, or the scrolling checks below would pass without any
  // scrolling.
  ASSERT_FALSE(lastLineShows());

  // The mouse: clicks below the slider page down to the end.
  for (int k = 0; k < 20 && bar->value() < bar->maximum(); ++k)
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 20));
  // The paging loop stops after 20 clicks, so a bar that does not move fails here instead of
  // hanging the test.
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_TRUE(lastLineShows());
  // Back to the top, so that the key checks cannot pass on the mouse's scrolling.
  bar->setValue(0);

  // The keys: a click gives the memo the focus; Space pages down while the panel is open,
  // the navigation keys scroll it whatever the window does with characters.
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  ASSERT_TRUE(GVform->Memo1->Focused());
  QTest::keyClick(memo, Qt::Key_Space);
  EXPECT_GT(bar->value(), 0);
  EXPECT_FALSE(Gv.TypingActive);
  QTest::keyClick(memo, Qt::Key_Home);
  EXPECT_EQ(bar->value(), 0);
  GVform->ScrollBar1->SetPosition(1);  // the fastest setting: the conversion ends at once
  GVform->Button14->Click();
  IdleCalls(1);
  ASSERT_FALSE(Chase.AdjustPanelOpen);
  // The state wanted here: the conversion has ended and AdjustPanelOpen is false, yet characters
  // are still blocked until the panel's OK.
  ASSERT_TRUE(Chase.KeysBlocked);
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  QTest::keyClick(memo, Qt::Key_Down);
  EXPECT_GT(bar->value(), 0);
  // More pages than the text needs; presses beyond the end change nothing.
  for (int k = 0; k < 10; ++k) QTest::keyClick(memo, Qt::Key_PageDown);
  EXPECT_TRUE(lastLineShows());
  // Home first, so that End has to travel the whole text.
  QTest::keyClick(memo, Qt::Key_Home);
  QTest::keyClick(memo, Qt::Key_End);
  EXPECT_TRUE(lastLineShows());
  EXPECT_FALSE(Gv.TypingActive);
}
