// The whole program, driven as a user would: a name, "Lessons > Lesson 1", the exercise button,
// Space, the four lines of exercise 1 with one slip, the advice, Escape back to the lesson,
// "Exit Lessons", and "Lessons > Return" to the same place.
#include <QFile>
#include <QPushButton>

#include "practice/LSN1.h"
#include "support/ProgramScenario.h"

namespace {
std::vector<std::string> ExerciseOne() {
  QFile f(QString(GVT_TEST_DATA_DIR) + "/lessons.txt");
  std::vector<std::string> lines;
  if (!f.open(QIODevice::ReadOnly)) return lines;
  for (int k = 0; k < 4; ++k) lines.push_back(f.readLine().trimmed().toStdString());
  return lines;
}
}  // namespace

TEST_F(ProgramScenario, AnExerciseTypedInTheLessonsWindow) {
  for (const char *n : {"lessons.txt", "outline.bmp"})
    ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + n, source.filePath(n)));
  const std::vector<std::string> lines = ExerciseOne();
  ASSERT_EQ(lines.size(), 4u);
  int misses = -1;

  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f || !ChooseName(f, "Ann")) return;
    if (!Choose(f, "Lesson&s", "Lesson &1")) return;
    TLessonForm1 *w = LessonForm1;
    if (!w) return ADD_FAILURE() << "no lessons window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->Window()));
    EXPECT_FALSE(f->Lessons1->Enabled());
    EXPECT_EQ(w->ScrollBox1->VertPosition(), 641);

    // The exercise button, clicked with the mouse, then the lines as typed keys.
    w->ScrollBox1->SetVertPosition(800);
    QTest::mouseClick(w->ExerciseButtons[0]->Button(), Qt::LeftButton);
    EXPECT_TRUE(Lessons.LessonExerciseMode);
    QTest::keyClick(Focus(f), Qt::Key_Space);
    EXPECT_TRUE(Lessons.LessonExerciseRunning);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      std::string typed = lines[k];
      if (k == 1) typed[0] = 'x';  // one slip
      QTest::keyClicks(Focus(f), QString::fromStdString(typed));
      QTest::keyClick(Focus(f), Qt::Key_Return);
    }
    EXPECT_FALSE(Lessons.LessonExerciseRunning);
    EXPECT_TRUE(w->Panel9->Visible());
    EXPECT_EQ(w->Panel10->Caption(), "Exercise 1");
    EXPECT_EQ(w->Label2->Caption().rfind("After finishing with Exercise 1, Ann, ", 0), 0u);
    misses = 0;
    for (const CanvasOp &op : w->Canvas().Ops()) misses += op.kind == CanvasOp::TextOut && op.text == "*";

    QTest::keyClick(Focus(f), Qt::Key_Escape);
    EXPECT_FALSE(Lessons.LessonExerciseMode);
    EXPECT_TRUE(w->ScrollBox1->Visible());
    QTest::mouseClick(w->Button1->Button(), Qt::LeftButton);  // Exit Lessons
    EXPECT_FALSE(Gv.LessonsWindowOpen);
    EXPECT_TRUE(f->Lessons1->Enabled());
    EXPECT_EQ(Gv.LessonPlace, 800);
    QTest::qWait(20);  // the window frees itself

    if (!Choose(f, "Lesson&s", "&Return")) return;
    if (!LessonForm1) return ADD_FAILURE() << "no lessons window after Return";
    EXPECT_TRUE(QTest::qWaitForWindowActive(LessonForm1->Window()));
    EXPECT_EQ(LessonForm1->ScrollBox1->VertPosition(), 800);
    QTest::keyClick(Focus(f), Qt::Key_Escape);
    EXPECT_FALSE(Gv.LessonsWindowOpen);
    QTest::qWait(20);

    if (!Choose(f, "Lesson&s", "&Exit Gorvane")) return;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  EXPECT_EQ(misses, 1);
  EXPECT_EQ(BeepCount(), 1);  // the name prompt only: the lessons window starts with Beep Off
}
