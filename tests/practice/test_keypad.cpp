// The keypad trainer: sets and their formats, the series cycle on the manual clock, the figures,
// the guides on the keypad picture, the options, the ways out and the keypad keys themselves.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "practice/KeypadKeys.h"
#include "practice/numbunit.h"
#include "support/MainWindowHarness.h"
#include "support/ScreenCheck.h"
#include "support/ScriptedRandom.h"

namespace {

class KeypadTrainer : public MainWindowTest {
protected:
  ScriptedRandom random;
  std::unique_ptr<ScopedRandomSource> scoped;
  std::vector<unsigned> beeps;

  void SetUp() override {
    MainWindowTest::SetUp();
    Keypad = KeypadState{};
    scoped = std::make_unique<ScopedRandomSource>(random);
    SetBeepHandler([this](unsigned t) { beeps.push_back(t); });
    CreateAndPrompt();
    TypeName("Ann");  // the menus open once a user is chosen
    beeps.clear();
  }
  void TearDown() override {
    if (numbpadform && numbpadform->Released())
      QCoreApplication::processEvents();  // the deferred release runs
    else
      delete numbpadform;
    numbpadform = nullptr;
    scoped.reset();
    Keypad = KeypadState{};
    MainWindowTest::TearDown();
  }
  // "Advanced > Learn Numeric Keypad", the window active as a user has it.
  Tnumbpadform &Open() {
    GVmainForm->LearnNumericKeypad1->Click();
    if (!numbpadform) ADD_FAILURE() << "Advanced > Learn Numeric Keypad opened no window";
    QApplication::setActiveWindow(numbpadform->Window());
    (void)QTest::qWaitForWindowActive(numbpadform->Window(), 1000);
    return *numbpadform;
  }
  // The next set the trainer makes: its characters as draws of the format in use.
  void NextSet(const std::string &set) {
    for (char c : set) {
      if (c == '.' && Keypad.KeypadFormatNumbers) continue;
      if (c == '/' && Keypad.KeypadFormatDates) continue;
      if (Keypad.KeypadFormatEverything)
        random.PushResult(int(std::string_view("0123456789/*-+.").find(c)), 15);
      else
        random.PushResult(c - '0', 10);
    }
  }
  static QWidget *Focus() {
    QWidget *w = QApplication::focusWidget();
    return w ? w : numbpadform->Window();
  }
  // A key of the numeric keypad with Num Lock on, as the window system reports it.
  static void PadKey(char c) {
    if (c == 13) return QTest::keyClick(Focus(), Qt::Key_Enter, Qt::KeypadModifier);
    static const std::pair<char, Qt::Key> keys[] = {{'/', Qt::Key_Slash}, {'*', Qt::Key_Asterisk},
                                                    {'-', Qt::Key_Minus}, {'+', Qt::Key_Plus},
                                                    {'.', Qt::Key_Period}};
    Qt::Key k = c >= '0' && c <= '9' ? Qt::Key(Qt::Key_0 + (c - '0')) : Qt::Key_unknown;
    for (auto [ch, key] : keys)
      if (ch == c) k = key;
    QKeyEvent press(QEvent::KeyPress, k, Qt::KeypadModifier, QString(QChar(c)));
    QKeyEvent release(QEvent::KeyRelease, k, Qt::KeypadModifier, QString(QChar(c)));
    QApplication::sendEvent(Focus(), &press);
    QApplication::sendEvent(Focus(), &release);
  }
  static void Key(char c) {
    switch (c) {
    case 27: QTest::keyClick(Focus(), Qt::Key_Escape); break;
    case 8: QTest::keyClick(Focus(), Qt::Key_Backspace); break;
    case ' ': QTest::keyClick(Focus(), Qt::Key_Space); break;
    case 13: QTest::keyClick(Focus(), Qt::Key_Return); break;
    default: PadKey(c);
    }
  }
  static void Type(const std::string &s) {
    for (char c : s) Key(c);
  }
  // The rectangles drawn on the keypad picture since it was last restored.
  static std::vector<QRect> Boxes() {
    std::vector<QRect> r;
    for (const CanvasOp &op : numbpadform->Image1->Canvas().Ops())
      if (op.kind == CanvasOp::Rectangle) r.push_back(op.rect);
    return r;
  }
  static QRect BoxOf(const KeypadKey &k) { return QRect(QPoint(k.Left, k.Top), QPoint(k.Right - 1, k.Bottom - 1)); }
  static std::vector<std::string> Labels() {
    std::vector<std::string> r;
    for (const CanvasOp &op : numbpadform->Image1->Canvas().Ops())
      if (op.kind == CanvasOp::TextOut) r.push_back(op.text);
    return r;
  }
  struct Figures {
    std::string seconds, wpm, percent, missed, correct;
    bool operator==(const Figures &) const = default;
    friend void PrintTo(const Figures &f, std::ostream *os) {
      *os << f.seconds << " s / " << f.wpm << " wpm / " << f.percent << " % / " << f.missed << " missed / "
          << f.correct << " correct";
    }
  };
  static Figures Shown() {
    Tnumbpadform &f = *numbpadform;
    return {f.Panel7->Caption(), f.Panel8->Caption(), f.Panel9->Caption(), f.Panel10->Caption(),
            f.Panel11->Caption()};
  }
};

}  // namespace

TEST_F(KeypadTrainer, OpeningDisablesTheMainWindowAndRemindsOfNumLock) {
  Tnumbpadform &f = Open();
  EXPECT_TRUE(Gv.KeypadActive);
  EXPECT_FALSE(GVmainForm->Enabled());
  EXPECT_EQ(f.Caption(), "Gorvane Typing Tutor -- Numeric Keypad");
  EXPECT_EQ(f.Width(), 604);
  EXPECT_EQ(f.Height(), 426);
  EXPECT_EQ(f.Image1->Width(), KeypadPictureWidth);
  EXPECT_EQ(f.Image1->Height(), KeypadPictureHeight);
  EXPECT_EQ(f.Image1->Left(), f.ClientWidth() / 2 - KeypadPictureWidth / 2);
  EXPECT_EQ(f.Panel2->Caption(), "Press the Spacebar to Begin");
  EXPECT_TRUE(f.Menu1->Checked());
  EXPECT_TRUE(f.Menu6->Checked());
  EXPECT_FALSE(f.Panel5->Visible());
  // The reminder blinks in the display, the prompt under the picture.
  EXPECT_EQ(f.Label1->Caption(), "Turn On");
  clock_.Advance(350);
  EXPECT_EQ(f.Label1->Caption(), "");
  EXPECT_EQ(f.Label2->Caption(), "");
  EXPECT_EQ(f.Panel2->Caption(), "");
  EXPECT_EQ(f.Panel2->Color(), 0x00808080u);
  clock_.Advance(350);
  EXPECT_EQ(f.Label1->Caption(), "Turn On");
  EXPECT_EQ(f.Label2->Caption(), "Num Lock");
  EXPECT_EQ(f.Panel2->Caption(), "Press the Spacebar to Begin");
  EXPECT_EQ(f.Panel2->Color(), 0x00C0C0C0u);
}

TEST_F(KeypadTrainer, ASeriesOfFourSets) {
  Tnumbpadform &f = Open();
  NextSet("47588.48");
  Key(' ');
  EXPECT_EQ(f.Label1->Caption(), "47588.48");
  EXPECT_EQ(f.Label2->Caption(), "\x7f");
  EXPECT_FALSE(f.Button2->Enabled());
  EXPECT_FALSE(f.Options1->Enabled());
  EXPECT_FALSE(f.Help1->Enabled());
  EXPECT_TRUE(f.Button1->Enabled());
  EXPECT_EQ(f.Panel12->Caption(), "Escape = quit this series of numbers");
  EXPECT_EQ(Boxes(), std::vector<QRect>{BoxOf(*KeypadKeyFor('4'))});  // the first key boxed

  Type("4758");
  Key('9');  // wrong: the expected character goes to the missed list
  EXPECT_EQ(f.Label2->Caption(), "4758*\x7f");
  EXPECT_EQ(f.Label5->Caption(), "8, ");
  EXPECT_EQ(beeps.size(), 1u);
  EXPECT_EQ(Boxes(), std::vector<QRect>{BoxOf(*KeypadKeyFor('.'))});
  Type(".48");
  EXPECT_EQ(f.Label6->Caption(), "4, 7, 5, 8, ., 4, 8, ");
  EXPECT_TRUE(Keypad.KeypadWaitingEnter);
  EXPECT_EQ(f.Panel2->Caption(), "Press Enter");
  EXPECT_EQ(f.Panel2->Width(), 140);
  EXPECT_EQ(Boxes(), std::vector<QRect>{BoxOf(KeypadEnterKey)});
  EXPECT_EQ(Labels(), std::vector<std::string>{"Enter"});

  // The clock counts the wait for Enter too.
  clock_.Advance(3000);
  for (const char *set : {"12345.67", "00000.00", "98765.43"}) {
    NextSet(set);
    Key(13);
    EXPECT_EQ(f.Label1->Caption(), set);
    Type(set);
    clock_.Advance(3000);
  }
  Key(13);
  EXPECT_TRUE(f.Panel5->Visible());
  EXPECT_FALSE(Keypad.KeypadWaitingEnter);
  EXPECT_EQ(f.Label1->Caption(), "");
  EXPECT_EQ(f.Panel2->Caption(), "Press the Spacebar to Begin");
  EXPECT_EQ(f.Panel2->Width(), 237);
  EXPECT_EQ(f.Panel12->Caption(), "Escape = Exit Numeric Keypad Lessons");
  EXPECT_TRUE(f.Button2->Enabled());
  EXPECT_TRUE(f.Options1->Enabled());
  EXPECT_TRUE(Boxes().empty());
  // 12 seconds, 32 keys with one wrong: 6.4 words in 0.2 minutes, 31 of 32 right.
  EXPECT_EQ(Shown(), (Figures{"12", "32", "97", "1", "31"}));
  EXPECT_EQ(random.Seeds(), 4);  // reseeded before each set
}

TEST_F(KeypadTrainer, FiguresOfASeries) {
  // Keys typed (r right, w wrong), seconds -> the figures; Escape ends each after its keys.
  struct Case {
    std::string typed;  // 'r' a right key, 'w' a wrong one
    int seconds;
    Figures shown;
  };
  const Case cases[] = {
      {"r", 1, {"1", "12", "100", "0", "1"}},
      {"w", 1, {"1", "12", "0", "1", "0"}},
      {"rrrrrrrw", 3, {"3", "32", "88", "1", "7"}},            // 7 of 8
      {"rrrrrrrr" "rrrrrrrw", 60, {"60", "3", "94", "1", "15"}},  // 15 of 16: 0.9375
      {"rwwwwwww" "wwwwwwww", 30, {"30", "6", "06", "15", "1"}},  // 1 of 16
      {std::string(25, 'r'), 120, {"120", "2", "100", "0", "25"}},  // 2.5 words a minute: to even
      {std::string(35, 'r'), 120, {"120", "4", "100", "0", "35"}},  // 3.5
  };
  for (const Case &c : cases) {
    if (numbpadform && numbpadform->Released()) QCoreApplication::processEvents();
    delete numbpadform;
    GVmainForm->SetEnabled(true);  // as its ways out leave the main window
    Keypad = KeypadState{};
    Tnumbpadform &f = Open();
    f.Menu4Click();  // ten sets: no series ends on its own here
    NextSet("11111.11");
    Key(' ');
    clock_.Advance(c.seconds * 1000);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      if (i > 0 && i % 8 == 0) {
        NextSet("11111.11");
        Key(13);
      }
      const char expected = f.Label1->Caption()[i % 8];
      Key(c.typed[i] == 'r' ? expected : '2');
    }
    if (c.typed.size() % 8 == 0) {
      // Escape does nothing while Enter is awaited; the next set then ends by Escape.
      Key(27);
      EXPECT_TRUE(Keypad.KeypadWaitingEnter);
      NextSet("11111.11");
      Key(13);
    }
    Key(27);
    EXPECT_EQ(Shown(), c.shown) << c.typed;
  }
}

TEST_F(KeypadTrainer, EscapeRightAfterSpaceLeavesSpeedAndPercentUnwritten) {
  Tnumbpadform &f = Open();
  f.Panel8->SetCaption("before");
  f.Panel9->SetCaption("before");
  NextSet("12345.67");
  Key(' ');
  clock_.Advance(400);
  Key(27);
  EXPECT_EQ(Shown(), (Figures{"0", "before", "before", "0", "0"}));
  EXPECT_TRUE(Gv.KeypadActive);
  // Nothing runs now: the next Escape leaves.
  Key(27);
  EXPECT_FALSE(Gv.KeypadActive);
  EXPECT_TRUE(f.Released());
  EXPECT_TRUE(GVmainForm->Enabled());
  EXPECT_TRUE(GVmainForm->AdvancedMenu->Enabled());
}

TEST_F(KeypadTrainer, KeysThatAreNoPartOfTheSet) {
  Tnumbpadform &f = Open();
  NextSet("12345.67");
  Key(' ');
  Key(' ');  // Space and Enter during a set are ignored
  Key(13);
  EXPECT_EQ(Keypad.KeypadCharIndex, 0);
  QTest::keyClick(Focus(), 'a');  // letters and Backspace are wrong keys
  Key(8);
  EXPECT_EQ(f.Label2->Caption(), "**\x7f");
  EXPECT_EQ(f.Label5->Caption(), "1, 2, ");
  EXPECT_EQ(beeps.size(), 2u);
  // With Num Lock off the digit keys move the cursor and type nothing.
  for (Qt::Key k : {Qt::Key_End, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Clear}) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::KeypadModifier, QString());
    QKeyEvent release(QEvent::KeyRelease, k, Qt::KeypadModifier, QString());
    QApplication::sendEvent(Focus(), &press);
    QApplication::sendEvent(Focus(), &release);
  }
  EXPECT_EQ(Keypad.KeypadCharIndex, 2);
  PadKey('3');
  EXPECT_EQ(f.Label2->Caption(), "**3\x7f");
}

TEST_F(KeypadTrainer, NoKeyIsBoxedPastTheEndOfTheSet) {
  Tnumbpadform &f = Open();
  NextSet("12345.67");
  Key(' ');
  // Past the last character, and in an empty set, there is no key to box.
  for (auto [set, index] : {std::pair<const char *, int>{"12345.67", 9}, {"12345.67", 12}, {"", 1}}) {
    f.Image1->AssignPicture(f.Image2->Picture());
    f.Label1->SetCaption(set);
    Keypad.KeypadCharIndex = std::int16_t(index);
    f.ShowKeypadNextKey();
    EXPECT_TRUE(f.Image1->Canvas().Ops().empty()) << set << " " << index;
  }
}

TEST_F(KeypadTrainer, WithoutGuidesNoKeyIsBoxed) {
  Tnumbpadform &f = Open();
  f.Menu7->Click();
  EXPECT_FALSE(Keypad.KeypadGuides);
  EXPECT_TRUE(f.Menu7->Checked());
  EXPECT_FALSE(f.Menu6->Checked());
  NextSet("12345.67");
  Key(' ');
  Type("12345.67");
  EXPECT_TRUE(Keypad.KeypadWaitingEnter);
  EXPECT_TRUE(Boxes().empty());  // not even Enter
  f.Menu6->Click();  // the Options menu rests while a series runs
  EXPECT_FALSE(Keypad.KeypadGuides);
  NextSet("12345.67");
  Key(13);
  Key(27);
  f.Menu6->Click();
  EXPECT_TRUE(f.Menu6->Checked());
  EXPECT_FALSE(f.Menu7->Checked());
}

TEST_F(KeypadTrainer, SeeKeysWritesEveryKeyAndKeepsThemUnderTheBoxes) {
  Tnumbpadform &f = Open();
  f.Button5->Click();
  EXPECT_TRUE(Keypad.KeypadSeeKeys);
  std::vector<std::string> all;
  for (const KeypadKey &k : KeypadKeys) all.emplace_back(1, k.Char);
  EXPECT_EQ(Labels(), all);
  for (const CanvasOp &op : f.Image1->Canvas().Ops()) {
    const KeypadKey *k = KeypadKeyFor(op.text[0]);
    ASSERT_TRUE(k);
    EXPECT_EQ(op.at, QPoint(k->LabelX, k->LabelY)) << op.text;
    EXPECT_EQ(op.brush.Style, bsClear);
  }
  EXPECT_EQ(f.ActiveControl(), f.Panel3);  // Space and Enter reach the key handler
  NextSet("12345.67");
  Key(' ');
  EXPECT_EQ(Labels().size(), KeypadKeyCount + 1);  // the boxed key's label again, over its box
  Key(27);
  f.Button6->Click();
  EXPECT_FALSE(Keypad.KeypadSeeKeys);
  EXPECT_TRUE(Labels().empty());
}

TEST_F(KeypadTrainer, FormatsAndSetCounts) {
  Tnumbpadform &f = Open();
  struct Case {
    TButton *button;
    std::string set;
  };
  const Case cases[] = {{f.Button3, "31/12/99"}, {f.Button4, "7/*-+.05"}, {f.Button2, "00000.01"}};
  for (const Case &c : cases) {
    c.button->Click();
    NextSet(c.set);
    Key(' ');
    EXPECT_EQ(f.Label1->Caption(), c.set);
    Key(27);
  }
  // Six sets a series: the sixth Enter ends it.
  f.Menu2->Click();
  EXPECT_TRUE(f.Menu2->Checked());
  EXPECT_FALSE(f.Menu1->Checked());
  NextSet("11111.11");
  Key(' ');
  for (int set = 1; set <= 6; ++set) {
    EXPECT_FALSE(f.Panel5->Visible()) << set;
    Type("11111.11");
    if (set < 6) NextSet("11111.11");
    Key(13);
  }
  EXPECT_TRUE(f.Panel5->Visible());
}

TEST_F(KeypadTrainer, TheHelpPanelHoldsBackTheSpace) {
  Tnumbpadform &f = Open();
  f.OpenHelp1->Click();
  EXPECT_TRUE(f.Panel13->Visible());
  EXPECT_FALSE(f.Memo1->Lines().empty());
  Key(' ');
  EXPECT_FALSE(Keypad.KeypadSetRunning);
  f.Button7->Click();
  NextSet("11111.11");
  Key(' ');
  EXPECT_TRUE(Keypad.KeypadSetRunning);
  Key(27);
  f.OpenHelp1->Click();
  Key(27);  // Escape leaves even with the help open
  EXPECT_FALSE(Gv.KeypadActive);
}

TEST_F(KeypadTrainer, EveryWayOutGivesTheMainWindowBack) {
  enum class Way { ExitButton, SystemClose, Escape };
  for (Way way : {Way::ExitButton, Way::SystemClose, Way::Escape}) {
    if (numbpadform && numbpadform->Released()) QCoreApplication::processEvents();
    Tnumbpadform &f = Open();
    DisableMainMenus();
    switch (way) {
    case Way::ExitButton: f.Button1->Click(); break;
    case Way::SystemClose: f.Close(); break;
    case Way::Escape: Key(27); break;
    }
    EXPECT_FALSE(Gv.KeypadActive) << int(way);
    EXPECT_TRUE(f.Released()) << int(way);
    EXPECT_TRUE(GVmainForm->Enabled()) << int(way);
    EXPECT_TRUE(GVmainForm->AdvancedMenu->Enabled()) << int(way);
    EXPECT_FALSE(f.Timer1->Enabled()) << int(way);
  }
}

TEST_F(KeypadTrainer, TheClockRunsOnFromOneSeriesToTheNext) {
  // Started at each Space and never stopped: a new series does not restart its second.
  Tnumbpadform &f = Open();
  NextSet("11111.11");
  Key(' ');
  clock_.Advance(1500);
  Key(27);
  EXPECT_EQ(f.Panel7->Caption(), "1");
  NextSet("11111.11");
  Key(' ');
  EXPECT_EQ(Keypad.KeypadSeconds, Real(0));
  clock_.Advance(500);  // the tick due at 2 s still comes at 2 s
  EXPECT_EQ(Keypad.KeypadSeconds, Real(1));
  Key(27);
  clock_.Advance(3000);  // and it goes on while the figures show
  EXPECT_EQ(Keypad.KeypadSeconds, Real(4));
  EXPECT_EQ(f.Panel7->Caption(), "1");
}

TEST_F(KeypadTrainer, EachKeyRedrawsOnlyTheBoxesAndLeavesTheScreenAsAWholeRepaintDraws) {
  ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + KeypadPicture, Path(KeypadPicture)));
  Tnumbpadform &f = Open();
  f.Button4->Click();  // Everything: every key of the pad
  QWidget *w = f.Window();
  ASSERT_TRUE(ShowsWhatAWholeRepaintDraws(w, "the trainer opened"));
  const QRect picture = f.Image1->BoundsRect();
  // Where a key's box can have left pixels on the window.
  const auto boxSpot = [&](char c) {
    const KeypadKey *k = c == 13 ? &KeypadEnterKey : KeypadKeyFor(c);
    return QRect(QPoint(k->Left, k->Top), QPoint(k->Right, k->Bottom)).adjusted(-8, -8, 8, 8).translated(picture.topLeft());
  };
  // Without and then with the labels of See Keys under the boxes.
  for (bool seeKeys : {false, true}) {
    (seeKeys ? f.Button5 : f.Button6)->Click();
    const std::string set = "7+4/81*.";
    NextSet(set);
    Key(' ');
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(w, "the series started"));
    for (std::size_t i = 0; i < set.size(); ++i) {
      const char typed = i == 2 ? 'x' : set[i];  // one of them wrong
      QRegion redrawn;
      {
        PaintWatch watch(f.Container());
        Key(typed);
        OnScreen(w);
        redrawn = watch.painted & picture;
      }
      const std::string when = std::string(1, typed) + (seeKeys ? " typed, with the labels" : " typed");
      EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(w, when));
      EXPECT_FALSE(redrawn.isEmpty()) << when;
      if (seeKeys) {
        EXPECT_LT(Area(redrawn), picture.width() * picture.height() / 2) << when;
      } else {
        // The box that goes and the one that comes, and nothing else of the picture.
        const QRegion boxes = QRegion(boxSpot(set[i])) + boxSpot(i + 1 < set.size() ? set[i + 1] : 13);
        EXPECT_TRUE(redrawn.subtracted(boxes).isEmpty()) << when;
      }
    }
    ASSERT_TRUE(Keypad.KeypadWaitingEnter);
    NextSet("12/45.67");
    Key(13);
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(w, "the next set"));
    Key(27);
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(w, "the figures"));
  }
}

TEST_F(KeypadTrainer, TheListsOfCharactersRedrawOnlyTheirLastLinesAsTheyGrow) {
  // Four sets, every third key wrong: both lists run onto several lines, and each key leaves the
  // screen as a whole repaint draws it while the lists redraw a line or two of themselves.
  ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + KeypadPicture, Path(KeypadPicture)));
  Tnumbpadform &f = Open();
  f.Button4->Click();  // Everything
  f.Menu1->Click();    // four sets a series
  QWidget *w = f.Window();
  const char *sets[] = {"7+4/81*.", "12/45.67", "-*89+3/0", "5.5.6+1-"};
  const int line = QFontMetrics(f.Label6->Font().ToQFont()).height();
  NextSet(sets[0]);
  Key(' ');
  OnScreen(w);
  int keys = 0;
  for (std::size_t s = 0; s < std::size(sets); ++s) {
    const char *set = sets[s];
    for (const char *c = set; *c; ++c, ++keys) {
      const char typed = keys % 3 == 2 ? (*c == '9' ? '8' : '9') : *c;
      QRegion lists;
      const QRegion painted = PaintedBy(f.ScrollBox1->Container(), [&] {
        lists = PaintedBy(f.ScrollBox2->Container(), [&] { Key(typed); });
      });
      const std::string when = std::string(1, typed) + " typed for " + *c + " in " + set;
      ASSERT_TRUE(ShowsWhatAWholeRepaintDraws(w, when));
      const QRegion list = typed == *c ? painted : lists;
      EXPECT_FALSE(list.isEmpty()) << when;
      EXPECT_LE(list.boundingRect().height(), 4 * line) << when;
    }
    ASSERT_TRUE(Keypad.KeypadWaitingEnter);
    if (s + 1 < std::size(sets)) NextSet(sets[s + 1]);
    Key(13);
    ASSERT_TRUE(ShowsWhatAWholeRepaintDraws(w, std::string("Enter after ") + set));
  }
  EXPECT_GE(f.Label6->Caption().size(), 60u) << "the list of correct characters runs onto several lines";
  EXPECT_TRUE(f.Panel5->Visible()) << "the series ended";
}
