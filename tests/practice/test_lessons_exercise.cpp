// The exercise view: loading the four lines, the key engine, the advice, and the mended faults
// of the exercises (a missing or unreadable "lessons.txt", the exercise font after activation,
// missing or empty lines).
#include <QFile>
#include <unistd.h>

#include "practice/LessonsHarness.h"

namespace {
// Nine exercises of four numbered lines, "e1 l1" .. "e9 l4".
std::string NumberedLessons() {
  std::string s;
  for (int e = 1; e <= 9; ++e)
    for (int l = 1; l <= 4; ++l) s += "e" + std::to_string(e) + " l" + std::to_string(l) + "\r\n";
  return s;
}
std::vector<const CanvasOp *> TextOps(TLessonForm1 &f) {
  std::vector<const CanvasOp *> out;
  for (const CanvasOp &op : f.Canvas().Ops())
    if (op.kind == CanvasOp::TextOut) out.push_back(&op);
  return out;
}
}  // namespace

TEST_F(LessonsTest, AnExerciseDrawsItsFourLinesAtTheRowStep) {
  struct Case {
    int ppi;
    std::vector<int> ys;
  };
  for (const Case &c : {Case{96, {22, 66, 110, 154}}, Case{120, {22, 68, 114, 160}}}) {
    ResetLessons();
    ResetProgram();
    Screen.Override(1024, c.ppi);
    WriteLessons(NumberedLessons());
    TLessonForm1 &f = Open();
    f.ExerciseButtons[2]->Click();
    std::vector<const CanvasOp *> texts = TextOps(f);
    std::vector<std::string> lines;
    std::vector<int> ys;
    for (const CanvasOp *op : texts)
      if (op->font.Name == "Courier New") {
        lines.push_back(op->text);
        ys.push_back(op->at.y());
        EXPECT_EQ(op->at.x(), 65);
        EXPECT_EQ(op->font.Size(), c.ppi == 96 ? 12 : 10);
        EXPECT_EQ(op->brush.Color, Gv.LessonsExerciseColor);
      }
    EXPECT_EQ(lines, (std::vector<std::string>{"e3 l1", "e3 l2", "e3 l3", "e3 l4"}));
    EXPECT_EQ(ys, c.ys) << c.ppi;
    EXPECT_EQ(f.Panel10->Caption(), "Exercise 3");
    EXPECT_EQ(f.Label4->Caption(), "Spacebar = Begin Exercise");
    EXPECT_EQ(f.Label6->Caption(), "Escape = Quit Exercise");
    EXPECT_FALSE(f.ScrollBox1->Visible());
    EXPECT_TRUE(f.Panel36->Visible());
    EXPECT_FALSE(f.MenuStuff1->Enabled());
    EXPECT_TRUE(f.Button2->Enabled());
    EXPECT_FALSE(f.Button15->Enabled());
  }
}

TEST_F(LessonsTest, ALongLineKeepsSixtyCharactersAndTheNextLineFollows) {
  const std::string longLine(61, 'x');
  WriteLessons(longLine + "\r\nnext\r\nthird\r\nfourth\r\n");
  TLessonForm1 &f = Open();
  f.ExerciseButtons[0]->Click();
  EXPECT_EQ(Lessons.ExerciseLines[1].str(), std::string(60, 'x'));
  EXPECT_EQ(Lessons.ExerciseLines[2].str(), "next");
}

// "as;" with a wrong middle key and a wrong last key, beep on: one beep, "*" twice, " <Enter>".
TEST_F(LessonsTest, TheKeyEngineMarksMissesAndWaitsForEnter) {
  WriteLessons("as;\r\nb\r\nc\r\nd\r\n");
  TLessonForm1 &f = Open();
  f.ExerciseButtons[0]->Click();
  f.Button9->Click();  // Beep On
  const int beeps = BeepCount();  // the name prompt's beep came before
  Press(f, ' ');
  ASSERT_TRUE(Lessons.LessonExerciseRunning);
  f.Canvas().Wipe();
  Press(f, 13);  // the line is still open: Enter does nothing
  EXPECT_TRUE(f.Canvas().Ops().empty());
  Type(f, "ax");
  EXPECT_EQ(BeepCount() - beeps, 1);
  Press(f, 'x');  // wrong, and the line's last: no beep
  EXPECT_EQ(BeepCount() - beeps, 1);
  struct Drawn {
    std::string text;
    int x, y;
    TColor colour;
  };
  std::vector<Drawn> drawn;
  for (const CanvasOp *op : TextOps(f)) drawn.push_back({op->text, op->at.x(), op->at.y(), op->font.Color});
  const std::vector<Drawn> expected = {{"a", 65, 42, 0x00800000},       {"\x7f", 75, 42, clBlack},
                                       {"*", 75, 42, 0x000000FF},       {"\x7f", 85, 42, clBlack},
                                       {"*", 85, 42, 0x000000FF},       {" <Enter>", 95, 22, 0x00008000}};
  ASSERT_EQ(drawn.size(), expected.size());
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    EXPECT_EQ(drawn[k].text, expected[k].text) << k;
    EXPECT_EQ(QPoint(drawn[k].x, drawn[k].y), QPoint(expected[k].x, expected[k].y)) << k;
    EXPECT_EQ(drawn[k].colour, expected[k].colour) << k;
  }
  EXPECT_FALSE(Lessons.LessonLineOpen);
  const std::size_t before = f.Canvas().Ops().size();
  Press(f, 'q');  // after the last character only Enter goes on
  EXPECT_EQ(f.Canvas().Ops().size(), before);
  Press(f, 13);
  EXPECT_EQ(Lessons.LessonLineNo, 2);
  EXPECT_EQ(Lessons.LessonTypeY, 86);
  // Space while running is a typed character, compared with the expected one.
  Press(f, ' ');
  bool missed = false;
  for (const CanvasOp *op : TextOps(f)) missed |= op->text == "*" && op->at == QPoint(65, 86);
  EXPECT_TRUE(missed);
}

TEST_F(LessonsTest, FinishingAnExerciseShowsItsAdviceForTheUser) {
  WriteLessons(NumberedLessons());
  TLessonForm1 &f = Open();
  f.ExerciseButtons[1]->Click();
  Press(f, ' ');
  for (int l = 1; l <= 4; ++l) {
    Type(f, "e2 l" + std::to_string(l));
    Press(f, 13);
  }
  EXPECT_FALSE(Lessons.LessonExerciseRunning);
  EXPECT_TRUE(f.Panel9->Visible());
  EXPECT_TRUE(f.Panel36->Visible());
  EXPECT_TRUE(f.Timer1->Enabled());
  EXPECT_EQ(f.Panel10->Caption(), "Exercise 2");
  EXPECT_EQ(f.Label2->Caption(), "After finishing with Exercise 2, Ann, it would be a good idea to go to the Beginners "
                                 "Section and practice the home row some more.");
  EXPECT_EQ(f.Label3->Caption(), "");
  EXPECT_EQ(f.Label6->Caption(), "Escape = Back to Lessons");
  EXPECT_EQ(f.ScrollBox2->VertPosition(), 0);
  // Space starts the same exercise again.
  Press(f, ' ');
  EXPECT_TRUE(Lessons.LessonExerciseRunning);
  EXPECT_FALSE(f.Panel9->Visible());
}

TEST(LessonAdviceTable, TextsForAUser) {
  EXPECT_EQ(AdviceFor(5, "Ann").Text1, "It will take a while, Ann, to get up to speed on all the letters. You should go to "
                                       "the Beginners Section  and practice as much as you have time for.");
  EXPECT_EQ(AdviceFor(1, "Ann").Text2, "After finishing with Exercise 1, Ann, you might want to practice more with the "
                                       "home row. If so, exit the Lessons Window and choose from the Beginners Menu. ");
  EXPECT_EQ(AdviceFor(6, "Ann").Text1, "Often, Ann, typist make the mistake of pressing the shift key after they press "
                                       "the letter key. Be sure to press the shift key first.");
  EXPECT_EQ(AdviceFor(9, "Ann").Title, "Exercise 9");
  EXPECT_EQ(AdviceFor(7, "Ann").Text2, "");
  EXPECT_EQ(QuitEarlyText("Ann"), "You quit early, Ann. Press the spacebar to repeat the exercise, or press the escape "
                                  "key to go back to the Lessons.");
}

TEST_F(LessonsTest, EscapeQuitsEarlyThenGoesBackToTheLessons) {
  WriteLessons(NumberedLessons());
  TLessonForm1 &f = Open();
  f.ExerciseButtons[3]->Click();
  Press(f, ' ');
  Type(f, "e4");
  Press(f, 27);
  EXPECT_FALSE(Lessons.LessonExerciseRunning);
  EXPECT_EQ(f.Label1->Caption(), QuitEarlyText("Ann"));
  EXPECT_EQ(f.Label2->Caption(), "");
  EXPECT_EQ(f.Panel10->Caption(), "Exercise 4");
  EXPECT_TRUE(f.Panel9->Visible());
  Press(f, 27);
  EXPECT_FALSE(Lessons.LessonExerciseMode);
  EXPECT_TRUE(f.ScrollBox1->Visible());
  EXPECT_FALSE(f.Panel9->Visible());
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_EQ(f.Label6->Caption(), "Escape = Close Lessons");
  EXPECT_TRUE(f.MenuStuff1->Enabled());
  EXPECT_FALSE(f.Button2->Enabled());
  EXPECT_TRUE(Gv.LessonsWindowOpen);
  // The outlines of exercise 4's lesson show again.
  EXPECT_FALSE(f.Canvas().Ops().empty());
}

TEST_F(LessonsTest, BeepOffByDefaultAtEachCreation) {
  WriteLessons("ab\r\nb\r\nc\r\nd\r\n");
  TLessonForm1 &f = Open();
  Lessons.LessonBeepOn = true;
  f.Button1->Click();
  Settle();
  TLessonForm1 &g = Open(&TGVmainForm::Return1);
  EXPECT_FALSE(Lessons.LessonBeepOn);
  g.ExerciseButtons[0]->Click();
  const int beeps = BeepCount();
  Press(g, ' ');
  Press(g, 'x');
  EXPECT_EQ(BeepCount(), beeps);
}

// ---- Mended faults -------------------------------------------------------------------------------

// A missing "lessons.txt": the message, then the program ends through the main window's own
// close, which saves the users' names.
TEST_F(LessonsTest, AMissingLessonsFileEndsTheProgramThroughTheMainWindowsClose) {
  QFile::remove(Path("lessons.txt"));
  CreateAndPrompt();
  TypeName("Ann");
  const std::vector<std::uint8_t> stale = NameRecord({"Zed"});
  WriteBytes(Path("Name.dat"), stale);
  GVmainForm->Lesson31->Click();
  ASSERT_FALSE(dialogs_.empty());
  EXPECT_EQ(dialogs_.back().text,
            "The file \"lessons.txt\" was not found. Check to see if the file exist. Click OK to terminate.");
  EXPECT_EQ(dialogs_.back().type, mtError);
  EXPECT_TRUE(Application.Terminated());
  // The main window's close wrote the names of this session.
  const std::vector<std::uint8_t> saved = ReadBytes(Path("Name.dat"));
  EXPECT_NE(saved, stale);
  EXPECT_NE(std::string(saved.begin(), saved.end()).find("Ann"), std::string::npos);
  EXPECT_FALSE(LessonForm1 && LessonForm1->Visible());
}

TEST_F(LessonsTest, ALessonsFileRemovedLaterEndsTheProgramAtTheExerciseButton) {
  TLessonForm1 &f = Open();
  QFile::remove(Path("lessons.txt"));
  f.ExerciseButtons[0]->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_TRUE(Application.Terminated());
}

// A read error after the file opened: the error box, and the program goes on.
TEST_F(LessonsTest, AReadErrorShowsTheErrorAndTheProgramGoesOn) {
  TLessonForm1 &f = Open();
  QFile::remove(Path("lessons.txt"));
  ASSERT_EQ(::symlink("/proc/self/mem", Path("lessons.txt").toLocal8Bit().constData()), 0);
  f.ExerciseButtons[0]->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_NE(dialogs_[0].text.find("lessons.txt"), std::string::npos) << dialogs_[0].text;
  EXPECT_FALSE(Application.Terminated());
  EXPECT_TRUE(Gv.LessonsWindowOpen);
}

// The outline labels leave their font on the canvas; the typed keys still come in the
// exercise font after the window is activated again.
TEST_F(LessonsTest, TypedKeysKeepTheExerciseFontAfterActivation) {
  WriteLessons("asdf\r\nb\r\nc\r\nd\r\n");
  TLessonForm1 &f = Open();
  f.ExerciseButtons[0]->Click();
  Press(f, ' ');
  Press(f, 'a');
  f.FormActivate();  // repaints and outlines: the labels' font is left on the canvas
  Press(f, 's');
  const CanvasOp *typed = LastText(f);
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->text, "\x7f");
  bool sDrawn = false;
  for (const CanvasOp *op : TextOps(f))
    if (op->text == "s") {
      sDrawn = true;
      EXPECT_EQ(op->font.Name, "Courier New");
      EXPECT_EQ(op->font.Size(), 12);
      EXPECT_EQ(op->font.Color, 0x00800000u);
    }
  EXPECT_TRUE(sDrawn);
  EXPECT_EQ(typed->font.Name, "Courier New");
}

// Missing and empty lines count as empty and take Enter at once.
TEST_F(LessonsTest, MissingAndEmptyLinesTakeEnterAtOnce) {
  WriteLessons("x1\r\nx2\r\nx3\r\nx4\r\n");
  TLessonForm1 &f = Open();  // its creation reads these four
  WriteLessons("ab\r\n\r\n");  // exercise 1: "ab", an empty line, two missing ones
  f.ExerciseButtons[0]->Click();
  // An earlier load's lines do not come back as the text of missing ones.
  EXPECT_EQ(Lessons.ExerciseLines[3].str(), "");
  EXPECT_EQ(Lessons.ExerciseLines[4].str(), "");
  Press(f, ' ');
  Type(f, "ab");
  Press(f, 13);
  for (int line = 2; line <= 4; ++line) {
    EXPECT_EQ(Lessons.LessonLineNo, line);
    EXPECT_FALSE(Lessons.LessonLineOpen) << line;
    EXPECT_EQ(LastText(f)->text, " <Enter>");
    Press(f, 13);
  }
  EXPECT_FALSE(Lessons.LessonExerciseRunning);
  EXPECT_TRUE(f.Panel9->Visible());
}

// Every advice, for the widest name a user can have, shows whole in the advice box before any
// scrolling: each text within its label, the labels one under the other inside the box.
TEST_F(LessonsTest, EveryAdviceShowsWholeWithoutScrolling) {
  TLessonForm1 &f = Open();
  const std::string name(10, 'W');
  std::vector<std::array<std::string, 3>> advice;
  for (int n = 1; n <= 9; ++n) {
    const LessonAdvice a = AdviceFor(n, name);
    advice.push_back({a.Text1, a.Text2, a.Text3});
  }
  advice.push_back({QuitEarlyText(name), "", ""});
  const TLabel *labels[] = {f.Label1, f.Label2, f.Label3};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LE(labels[k]->Top() + labels[k]->Height(), f.ScrollBox2->Height()) << labels[k]->Name();
    EXPECT_LE(labels[k]->Left() + labels[k]->Width(), f.ScrollBox2->ClientWidth()) << labels[k]->Name();
    if (k > 0) {
      EXPECT_GE(labels[k]->Top(), labels[k - 1]->Top() + labels[k - 1]->Height()) << labels[k]->Name();
    }
  }
  for (const auto &texts : advice)
    for (std::size_t k = 0; k < 3; ++k) {
      const QFontMetrics fm(labels[k]->Font().ToQFont());
      const QRect need = fm.boundingRect(QRect(0, 0, labels[k]->Width(), 1000), Qt::TextWordWrap,
                                         QString::fromLatin1(texts[k].c_str()));
      EXPECT_LE(need.height(), labels[k]->Height()) << texts[k];
    }
}
