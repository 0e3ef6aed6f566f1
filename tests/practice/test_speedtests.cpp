// The speed tests window: the test cycle on the manual clock, its figures, the line handling,
// the option and colour buttons, and the mended faults of the test file handling.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "practice/Tunit1.h"
#include "support/MainWindowHarness.h"

namespace {

const std::vector<std::string> kTenLines = {"ab", "cd", "ef", "gh", "ij", "kl", "mn", "op", "qr", "st"};

class SpeedTests : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Tests = TestsState{};
    CreateAndPrompt();
    TypeName("Ann");  // the menus open once a user is chosen
    dialogs_.clear();
  }
  void TearDown() override {
    TOpenDialog::SetHook({});
    TColorDialog::SetHook({});
    DropWindow();
    Tests = TestsState{};
    MainWindowTest::TearDown();
  }
  // The window gone, as its own release or the next opening leaves it.
  static void DropWindow() {
    if (TestsForm && TestsForm->Released())
      QCoreApplication::processEvents();  // the deferred release runs
    else if (TestsForm) {
      delete TestsForm;
      EnableMainMenus();  // as its ways out leave the main window
    }
    TestsForm = nullptr;
  }
  void WriteTest(const char *name, const std::vector<std::string> &lines) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const std::string &l : lines) f.write((l + "\r\n").c_str());
  }
  // "Tests > Run Tests", and the window active as a user has it.
  TTestsForm &Open() {
    GVmainForm->DoTests->Click();
    if (!TestsForm) ADD_FAILURE() << "Tests > Run Tests opened no window";
    QApplication::setActiveWindow(TestsForm->Window());
    (void)QTest::qWaitForWindowActive(TestsForm->Window(), 1000);
    return *TestsForm;
  }
  static QWidget *Focus() {
    QWidget *w = QApplication::focusWidget();
    return w ? w : TestsForm->Window();
  }
  static void Key(char c) {
    switch (c) {
    case 13: QTest::keyClick(Focus(), Qt::Key_Return); break;
    case 27: QTest::keyClick(Focus(), Qt::Key_Escape); break;
    case 8: QTest::keyClick(Focus(), Qt::Key_Backspace); break;
    case ' ': QTest::keyClick(Focus(), Qt::Key_Space); break;
    default: QTest::keyClick(Focus(), c);
    }
  }
  static void Type(const std::string &s) {
    for (char c : s) Key(c);
  }
  // The canvas texts drawn since the last wipe, with their places.
  static std::vector<const CanvasOp *> Texts(const std::string &text) {
    std::vector<const CanvasOp *> found;
    for (const CanvasOp &op : TestsForm->Canvas().Ops())
      if (op.kind == CanvasOp::TextOut && op.text == text) found.push_back(&op);
    return found;
  }
  struct Figures {
    std::string elapsed, errors, raw, actual;
    bool operator==(const Figures &) const = default;
    friend void PrintTo(const Figures &f, std::ostream *os) {
      *os << f.elapsed << " / " << f.errors << " / " << f.raw << " / " << f.actual;
    }
  };
  static Figures Shown() {
    TTestsForm &f = *TestsForm;
    return {f.Panel9->Caption(), f.Panel10->Caption(), f.Panel11->Caption(), f.Panel12->Caption()};
  }
};

}  // namespace

TEST_F(SpeedTests, ShowingDrawsTheLinesAndPreparesTheWindow) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_TRUE(Gv.TestsActive);
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(f.Width(), 640);
  EXPECT_EQ(f.Height(), 480);
  EXPECT_TRUE(f.Panel2->Visible());
  EXPECT_FALSE(f.Panel3->Visible());
  EXPECT_TRUE(Tests.TestBeepOn);
  EXPECT_TRUE(Tests.TestEnterMode);
  // The font is bold, beeping and Enter are on: their buttons rest.
  for (TButton *b : {f.Button5, f.Button7, f.Button9}) EXPECT_FALSE(b->Enabled()) << b->Name();
  for (TButton *b : {f.Button6, f.Button8, f.Button10, f.Button2, static_cast<TButton *>(f.bitbtn1)})
    EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_FALSE(GVmainForm->Help2->Enabled());
  EXPECT_FALSE(GVmainForm->TestsMenu->Enabled());
  // The space does not also press "Exit": the focus rests on the button bar.
  Key(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_FALSE(f.Released());
  for (int i = 1; i <= 10; ++i) {
    auto drawn = Texts(kTenLines[std::size_t(i - 1)]);
    ASSERT_EQ(drawn.size(), 1u) << i;
    EXPECT_EQ(drawn[0]->at, QPoint(8, 15 + 40 * (i - 1))) << i;
    EXPECT_EQ(drawn[0]->brush.Style, bsClear);
  }
  EXPECT_FALSE(f.Panel2->Visible());
  EXPECT_FALSE(f.Button2->Enabled());
  EXPECT_TRUE(f.Button1->Enabled());  // "Exit" works during a test
}

// The instructions have no scroll bar: every line of them must be in sight when the window opens.
TEST_F(SpeedTests, TheInstructionsShowWhole) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  ASSERT_TRUE(f.Memo1->Showing());
  QCoreApplication::processEvents();  // the memo lays its text out
  EXPECT_EQ(f.Memo1->Editor()->verticalScrollBar()->maximum(), 0) << "the last lines of the instructions are cut off";
  EXPECT_LE(f.Memo1->Top() + f.Memo1->Height(), f.Panel6->Top());
  EXPECT_LE(f.Panel2->Top() + f.Panel2->Height(), f.Panel1->Top()) << "the instructions reach into the button bar";
}

TEST_F(SpeedTests, ATestWithEnterAtEachLineEnd) {
  WriteTest("test1.tst", kTenLines);
  Open();
  Key(' ');
  clock_.Advance(5000);  // the clock waits for the first letter
  Key('a');
  Key('x');  // wrong: the same letter again
  EXPECT_EQ(Tests.TestLinePos[1], 2);
  EXPECT_EQ(Tests.TestErrors, 1);
  Key('b');
  EXPECT_TRUE(Tests.TestAwaitEnter);
  auto prompt = Texts("<E>");
  ASSERT_EQ(prompt.size(), 1u);
  EXPECT_EQ(prompt[0]->at, QPoint(28, 32 - 18));
  EXPECT_EQ(prompt[0]->font.Color, Gv.TestBoxPointerColor);
  Key('c');  // only Enter or Space goes on
  EXPECT_TRUE(Tests.TestAwaitEnter);
  Key(' ');
  EXPECT_EQ(Tests.TestLine, 2);
  Type("c");
  auto typed = Texts("c");
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0]->at, QPoint(8, 72));
  EXPECT_EQ(typed[0]->font.Color, Gv.TestYourTextColor);
  EXPECT_EQ(typed[0]->brush.Style, bsSolid);
  Type("d\r");
  for (int i = 3; i <= 10; ++i) Type(kTenLines[std::size_t(i - 1)] + "\r");
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(TestsForm->Panel3->Visible());
  // 20 right keys and one miss in the time of the typing, which took no clock time here.
  EXPECT_EQ(Shown(), (Figures{"0:00", "1", "240000", "228000"}));
}

TEST_F(SpeedTests, WithoutEnterTheTestEndsOnTheLastLetter) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  f.Button10->Click();
  EXPECT_FALSE(Tests.TestEnterMode);
  EXPECT_TRUE(f.Button9->Enabled());
  Key(' ');
  for (int i = 1; i <= 10; ++i) {
    Type(kTenLines[std::size_t(i - 1)]);
    clock_.Advance(3000);
  }
  EXPECT_TRUE(Texts("<E>").empty());
  EXPECT_FALSE(Gv.TypingActive);
  // The clock ran from the first letter to the last: 27 seconds, 20 keys.
  EXPECT_EQ(Shown(), (Figures{"0:27", "0", "9", "9"}));
  EXPECT_TRUE(f.Button9->Enabled());
  EXPECT_FALSE(f.Button10->Enabled());
}

TEST_F(SpeedTests, FiguresOfATest) {
  // Seconds on the clock, right keys, misses -> time, errors, raw and actual words per minute.
  struct Case {
    int ms, right, misses;
    Figures shown;
  };
  const Case cases[] = {
      {45000, 50, 0, {"0:45", "0", "13", "13"}},
      {60000, 80, 5, {"1:00", "5", "16", "15"}},
      {89500, 75, 0, {"1:30", "0", "10", "10"}},  // 89.5 rounds to 90
      {125250, 10, 30, {"2:05", "30", "1", "-2"}},  // more misses than right keys
  };
  for (const Case &c : cases) {
    DropWindow();
    Tests = TestsState{};
    WriteTest("test1.tst", {std::string(std::size_t(c.right), 'a')});
    Open();
    Key(' ');
    for (int i = 0; i < c.misses; ++i) Key('z');
    Type(std::string(std::size_t(c.right), 'a'));
    clock_.Advance(c.ms);
    Key(27);
    EXPECT_EQ(Shown(), c.shown) << c.ms;
  }
}

TEST_F(SpeedTests, EscapeRightAfterSpaceShowsZeroes) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  Key(' ');
  clock_.Advance(10000);
  Key(27);
  EXPECT_EQ(Shown(), (Figures{"0:00", "0", "0", "0"}));
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(Gv.TestsActive);
  // The second Escape leaves the window and gives the main window its menus back.
  Key(27);
  EXPECT_FALSE(Gv.TestsActive);
  EXPECT_TRUE(f.Released());
  EXPECT_FALSE(f.Visible());
  EXPECT_TRUE(GVmainForm->TestsMenu->Enabled());
  EXPECT_TRUE(GVmainForm->Help2->Enabled());
  EXPECT_FALSE(Tests.TestFile.IsOpen());
}

TEST_F(SpeedTests, KeysComingFasterThanTheClockDoNotHoldItBack) {
  // Each key switches the running clock on again; that must not restart its quarter second.
  WriteTest("test1.tst", {std::string(40, 'a')});
  Open();
  Key(' ');
  for (int i = 0; i < 20; ++i) {
    Key('a');
    clock_.Advance(100);
  }
  EXPECT_NEAR(Tests.TestElapsed.ToDouble(), 0.001 + 2.0, 1e-6);  // 2 s: 8 ticks
}

TEST_F(SpeedTests, ALongLineIsTypedUpToItsEightiethLetter) {
  WriteTest("test1.tst", {std::string(80, 'a') + "bcdefghijklmnopqrst", "next"});
  Open();
  Key(' ');
  EXPECT_EQ(Tests.TestLines[1].str(), std::string(80, 'a'));
  Type(std::string(80, 'a'));
  EXPECT_TRUE(Tests.TestAwaitEnter);
  Key('\r');
  EXPECT_EQ(Tests.TestLine, 2);
}

TEST_F(SpeedTests, AShortFileStopsAtItsFirstEmptyLine) {
  WriteTest("test1.tst", {"ab"});
  Open();
  Key(' ');
  Type("ab\r");
  EXPECT_EQ(Tests.TestLine, 2);
  Type("xyz\r ");  // the empty line takes no key: no error, nothing ends
  EXPECT_EQ(Tests.TestErrors, 0);
  EXPECT_TRUE(Gv.TypingActive);
  Key(27);
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_EQ(TestsForm->Panel10->Caption(), "0");
}

TEST_F(SpeedTests, WrongKeysBeepUnlessBeepingIsOff) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  std::vector<unsigned> beeps;
  SetBeepHandler([&](unsigned t) { beeps.push_back(t); });
  Key(' ');
  Key(8);  // Backspace is a wrong key
  Key('b');
  EXPECT_EQ(Tests.TestErrors, 2);
  EXPECT_EQ(beeps.size(), 2u);
  Key(27);
  f.Button8->Click();
  EXPECT_FALSE(Tests.TestBeepOn);
  Key(' ');
  Key('q');
  EXPECT_EQ(Tests.TestErrors, 1);
  EXPECT_EQ(beeps.size(), 2u);
}

TEST_F(SpeedTests, TheFontButtonsChangeTheTypingFont) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  f.Button6->Click();
  EXPECT_FALSE(f.Canvas().Font.Bold());
  EXPECT_TRUE(f.Button5->Enabled());
  EXPECT_FALSE(f.Button6->Enabled());
  Key(' ');
  Key(27);
  // After the test the font buttons come back by the font in use.
  EXPECT_TRUE(f.Button5->Enabled());
  EXPECT_FALSE(f.Button6->Enabled());
}

TEST_F(SpeedTests, TheColourPanelChangesTheCheckedColour) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  TColorDialog::SetHook([](TColorDialog &d) {
    d.Color = 0x00123456;
    return true;
  });
  f.bitbtn1->Click();
  EXPECT_TRUE(Tests.TestColorsOpen);
  EXPECT_TRUE(f.Panel7->Visible());
  for (TButton *b : {f.Button2, f.Button6, f.Button8, f.Button10}) EXPECT_FALSE(b->Enabled()) << b->Name();
  Key(' ');  // no test while the panel is open
  EXPECT_FALSE(Gv.TypingActive);

  f.Button3->Click();  // "Window Background color" is checked
  EXPECT_EQ(Gv.TestBackgroundColor, 0x00123456u);
  EXPECT_EQ(Gv.TestFormColor, 0x00123456u);
  EXPECT_EQ(f.Color(), 0x00123456u);
  f.RadioButton5->SetChecked(true);
  f.Button3->Click();
  EXPECT_EQ(Gv.TestPanelColor, 0x00123456u);
  EXPECT_EQ(f.Panel1->Color(), 0x00123456u);
  f.Button4->Click();  // "Default"
  EXPECT_EQ(Gv.TestBackgroundColor, 0x00FFFFFFu);
  EXPECT_EQ(Gv.TestPanelColor, 0x00804000u);
  EXPECT_EQ(f.Panel1->Color(), 0x00804000u);

  f.BitBtn2->Click();
  EXPECT_FALSE(Tests.TestColorsOpen);
  EXPECT_FALSE(f.Panel7->Visible());
  for (TButton *b : {f.Button2, f.Button6, f.Button8, f.Button10, static_cast<TButton *>(f.bitbtn1)})
    EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_FALSE(f.Button5->Enabled());
  Key(' ');
  EXPECT_TRUE(Gv.TypingActive);
}

// The colour panel covers the instructions and the results it opens over, so no edge of them
// shows round it, and holds all its controls inside.
TEST_F(SpeedTests, TheColourPanelCoversThePanelsItOpensOver) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  const QRect colours = f.Panel7->BoundsRect();
  for (const TPanel *p : {f.Panel2, f.Panel3}) EXPECT_TRUE(colours.contains(p->BoundsRect())) << p->Name();
  EXPECT_TRUE(QRect(0, 0, f.ClientWidth(), f.Panel1->Top()).contains(colours));
  for (const TControl *c : std::initializer_list<const TControl *>{f.Panel8, f.ColorNoteLabel, f.RadioButton1,
                                                                    f.RadioButton5, f.Button3, f.Button4, f.BitBtn2})
    EXPECT_TRUE(QRect(0, 0, colours.width(), colours.height()).contains(c->BoundsRect())) << c->Name();
  // The note shows whole.
  const QFontMetrics fm(f.ColorNoteLabel->Font().ToQFont());
  EXPECT_LE(fm.boundingRect(QRect(0, 0, f.ColorNoteLabel->Width(), 1000), Qt::TextWordWrap,
                            QString::fromLatin1(f.ColorNoteLabel->Caption().c_str()))
                .height(),
            f.ColorNoteLabel->Height());
  EXPECT_LE(f.ColorNoteLabel->Top() + f.ColorNoteLabel->Height(), f.RadioButton1->Top());
}

// A new window background is the background of the text already on the window too: no box of
// the old colour stays behind a typed key, the pointer or an erased prompt; the text keeps its
// own colours.
TEST_F(SpeedTests, ANewBackgroundShowsBehindTheTextAlreadyDrawn) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  Key(' ');
  Type("ab");
  Key(13);  // the prompt erased in the background colour
  Type("cx");
  Key(27);
  ASSERT_FALSE(Gv.TypingActive);
  const TColor yellow = 0x0000FFFF;
  TColorDialog::SetHook([&](TColorDialog &d) {
    d.Color = yellow;
    return true;
  });
  f.bitbtn1->Click();
  f.Button3->Click();
  f.BitBtn2->Click();
  QApplication::processEvents();
  int opaque = 0;
  for (const CanvasOp &op : f.Canvas().Ops())
    if (op.kind == CanvasOp::TextOut && op.brush.Style == bsSolid) {
      ++opaque;
      EXPECT_EQ(op.brush.Color, yellow) << op.text;
    }
  EXPECT_GE(opaque, 6);  // "a", "b", "<E>" twice, "c" and the pointers
  ASSERT_EQ(Texts("a").size(), 1u);
  EXPECT_EQ(Texts("a")[0]->font.Color, Gv.TestYourTextColor);
  EXPECT_EQ(Texts("<E>").back()->font.Color, yellow);  // the erased prompt stays unseen
  EXPECT_EQ(Texts(std::string(1, char(127))).back()->font.Color, Gv.TestBoxPointerColor);
  // On screen: the corner of the typed "a" cell and the window round it are the same yellow.
  const QImage shot = f.Container()->grab().toImage();
  const QPoint cell = Texts("a")[0]->at;
  EXPECT_EQ(shot.pixelColor(cell + QPoint(9, 1)), ToQColor(yellow));
  EXPECT_EQ(shot.pixelColor(cell + QPoint(-3, 1)), ToQColor(yellow));
  // "Default" takes the text back to white with the window.
  f.bitbtn1->Click();
  f.Button4->Click();
  for (const CanvasOp &op : f.Canvas().Ops())
    if (op.kind == CanvasOp::TextOut && op.brush.Style == bsSolid) {
      EXPECT_EQ(op.brush.Color, clWhite) << op.text;
    }
}

TEST_F(SpeedTests, TestNumberDrawsTheChosenFile) {
  WriteTest("test1.tst", kTenLines);
  WriteTest("other.tst", {"other line"});
  TTestsForm &f = Open();
  std::string offered;
  TOpenDialog::SetHook([&](TOpenDialog &d) {
    offered = d.FileName + " " + d.Filter + " " + d.DefaultExt;
    d.FileName = Path("other.tst").toStdString();
    return true;
  });
  f.Button2->Click();
  EXPECT_EQ(offered, "test1.tst Test files (*.tst)|*.tst tst");
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(Texts("other line").size(), 1u);
  EXPECT_EQ(f.Panel5->Caption(), "Press the <Spacebar> to begin the test, or choose a new test.");
  Key(' ');
  EXPECT_EQ(Tests.TestLines[1].str(), "other line");
  EXPECT_EQ(Tests.TestLines[2].str(), "");
}

// ---- Mended faults ---------------------------------------------------------------------------

TEST_F(SpeedTests, MissingTestFileIsReportedAndNoTestStarts) {
  TTestsForm &f = Open();
  ASSERT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(dialogs_[0].text,
            "The file \"test1.tst\" was not found. Be sure that the file exists. It may have been erased.");
  EXPECT_EQ(dialogs_[1].text,
            "The file \"test1.tst\" was not found. Be sure that the file exists, and was not erased.");
  // The show finished: beeping on, its buttons set.
  EXPECT_TRUE(Tests.TestBeepOn);
  EXPECT_FALSE(f.Button7->Enabled());
  EXPECT_FALSE(f.Button9->Enabled());
  EXPECT_TRUE(f.Panel2->Visible());
  dialogs_.clear();
  Key(' ');
  EXPECT_FALSE(Gv.TypingActive);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text,
            "No test file is open. Click \"Test #\" to choose a test file, then press the Spacebar to begin.");
  EXPECT_TRUE(f.Button2->Enabled());
  // Another file can be chosen and typed.
  WriteTest("mine.tst", {"xy"});
  TOpenDialog::SetHook([&](TOpenDialog &d) {
    d.FileName = Path("mine.tst").toStdString();
    return true;
  });
  f.Button2->Click();
  Key(' ');
  EXPECT_TRUE(Gv.TypingActive);
  Type("xy");
  EXPECT_TRUE(Tests.TestAwaitEnter);
}

TEST_F(SpeedTests, AChosenFileThatCannotBeOpenedIsNamedAndRefused) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  const std::string gone = Path("gone.tst").toStdString();
  TOpenDialog::SetHook([&](TOpenDialog &d) {
    d.FileName = gone;
    return true;
  });
  f.Button2->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "The file \"" + gone +
                                  "\" was not found, or else the file is not an ascii text file. Be sure that the "
                                  "file exists, and was not erased.");
  EXPECT_FALSE(Tests.TestFile.IsOpen());
  Key(' ');
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_EQ(dialogs_.size(), 2u);
  EXPECT_TRUE(f.Button2->Enabled());
}

TEST_F(SpeedTests, ARedrawThatCannotReopenNamesTheFileAskedFor) {
  WriteTest("test1.tst", kTenLines);
  WriteTest("later.tst", {"one"});
  TTestsForm &f = Open();
  TOpenDialog::SetHook([&](TOpenDialog &d) {
    d.FileName = Path("later.tst").toStdString();
    return true;
  });
  f.Button2->Click();
  ASSERT_TRUE(QFile::remove(Path("later.tst")));
  Key(' ');  // the start draws the lines again from the file's start
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "The file \"" + Path("later.tst").toStdString() +
                                  "\" was not found. Be sure that the file exists, and was not erased.");
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_TRUE(f.Button2->Enabled());
}

TEST_F(SpeedTests, EveryWayOutClosesTheFileAndEndsTheTyping) {
  enum class Way { ExitButton, ExitWithoutFile, SystemClose, Escape };
  for (Way way : {Way::ExitButton, Way::ExitWithoutFile, Way::SystemClose, Way::Escape}) {
    DropWindow();
    Tests = TestsState{};
    dialogs_.clear();
    if (way == Way::ExitWithoutFile)
      QFile::remove(Path("test1.tst"));
    else
      WriteTest("test1.tst", kTenLines);
    TTestsForm &f = Open();
    dialogs_.clear();
    if (way != Way::ExitWithoutFile) {
      Key(' ');
      Key('a');
    }
    switch (way) {
    case Way::ExitButton:
    case Way::ExitWithoutFile: f.Button1->Click(); break;
    case Way::SystemClose: f.Close(); break;
    case Way::Escape:
      Key(27);
      Key(27);
      break;
    }
    EXPECT_TRUE(dialogs_.empty()) << int(way) << (dialogs_.empty() ? "" : dialogs_[0].text);
    EXPECT_FALSE(Tests.TestFile.IsOpen()) << int(way);
    EXPECT_FALSE(Gv.TypingActive) << int(way);
    EXPECT_FALSE(Gv.TestsActive) << int(way);
    EXPECT_FALSE(f.Timer1->Enabled()) << int(way);
    EXPECT_TRUE(f.Released()) << int(way);
    EXPECT_TRUE(GVmainForm->TestsMenu->Enabled()) << int(way);
    EXPECT_TRUE(GVmainForm->Help2->Enabled()) << int(way);
  }
}

TEST_F(SpeedTests, SpaceAfterAClickedOptionButtonStartsATest) {
  WriteTest("test1.tst", kTenLines);
  TTestsForm &f = Open();
  f.Button8->SetFocus();  // as after a click on "Beep Off"
  f.Button8->Click();
  Key(' ');  // the clicked button gave up the focus when it disabled itself: no button clicks
  Key('a');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_TRUE(Gv.TestsActive);
  EXPECT_FALSE(f.Released());
  EXPECT_FALSE(Tests.TestBeepOn);
}
