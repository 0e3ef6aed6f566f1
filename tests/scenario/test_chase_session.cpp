// The whole program, driven as a user would: a name, "Gorvane > Do Gorvane", the speed panel,
// Space, a pair typed up to a catch, Escape back to the main window and "Exit Gorvane".
#include <QFile>

#include "chase/Gvnext.h"
#include "support/ProgramScenario.h"

namespace {
// Where a key typed into the chase window goes.
QWidget *ChaseKeyTarget() {
  QWidget *w = QApplication::focusWidget();
  return w && GVform && w->window() == GVform->Window() ? w : GVform->Window();
}
}  // namespace

TEST_F(ProgramScenario, AChaseRunToACatchAndBack) {
  {
    QFile lines(source.filePath("phrases.gvt"));
    ASSERT_TRUE(lines.open(QIODevice::WriteOnly));
    lines.write("the red fox\r\njumps over the fence\r\n");
  }
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    if (!Choose(f, "&Gorvane", "&Do Gorvane")) return;
    TGVform *g = GVform;
    if (!g) return ADD_FAILURE() << "no chase window";
    EXPECT_TRUE(QTest::qWaitForWindowActive(g->Window()));
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(g->Enabled());

    // A faster setting on the speed panel: one letter per idle call.
    QTest::mouseClick(g->Button12->Widget(), Qt::LeftButton);
    EXPECT_TRUE(g->Panel4->Visible());
    g->ScrollBar1->SetPosition(3);
    EXPECT_EQ(g->Label8->Caption(), "301");
    QTest::mouseClick(g->Button13->Widget(), Qt::LeftButton);
    EXPECT_FALSE(g->Panel4->Visible());

    QTest::keyClick(ChaseKeyTarget(), Qt::Key_Space);
    EXPECT_TRUE(Gv.TypingActive);
    clock.Advance(3 * 14);  // row 1 and two letters of row 2
    EXPECT_GE(Chase.RevealPos2, 2);
    QTest::keyClicks(ChaseKeyTarget(), "the red fox");
    QTest::keyClick(ChaseKeyTarget(), 'j');
    EXPECT_TRUE(Chase.Caught);
    EXPECT_TRUE(g->Panel3->Visible());
    EXPECT_EQ(g->label15->Caption(), "0");
    EXPECT_EQ(g->label16->Caption(), "100%");
    clock.Advance(350);
    EXPECT_EQ(g->Label5->Caption(), "Congratulations!");

    clock.Advance(800);
    QTest::keyClick(ChaseKeyTarget(), Qt::Key_Escape);
    EXPECT_FALSE(Gv.ChaseWindowOpen);
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->GorvaneMenu->Enabled());
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
}
