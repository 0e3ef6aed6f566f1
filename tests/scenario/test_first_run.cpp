// The whole program in a fresh data directory, driven as a user would: wait for the name panel,
// type a name and Enter, leave through "Lessons > Exit Gorvane", check the files; start again
// and find the name on its slot button, leave through the close box.
#include <QFile>
#include <QLineEdit>

#include "support/ProgramScenario.h"

TEST_F(ProgramScenario, FirstRunChooseANameAndExit) {
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "the main window was not created";
    EXPECT_EQ(Application.MainForm(), f);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f->Window()));
    // The hand-delay dialog is made once the main window has painted.
    QTest::qWait(20);
    if (!HandDelayDlg) return ADD_FAILURE() << "the hand-delay dialog was not created";
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(HandDelayDlg->Visible());
    EXPECT_EQ(f->ClientWidth(), 794);
    EXPECT_EQ(f->ClientHeight(), 554);
    EXPECT_TRUE(f->Panel2->Visible());
    EXPECT_FALSE(f->Lessons1->Enabled());
    EXPECT_FALSE(f->Help2->Enabled());
    EXPECT_FALSE(f->ButtonDo10->Enabled());
    clock.Advance(1000);
    EXPECT_FALSE(f->Panel6->Visible());
    EXPECT_EQ(BeepCount(), 0);
    clock.Advance(1000);
    EXPECT_TRUE(f->Panel6->Visible());
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(f->Window()));
    QTest::qWait(20);  // the name box selects its text when the focus arrives
    QWidget *box = QApplication::focusWidget();
    EXPECT_EQ(box, static_cast<QWidget *>(f->ComboBox1->Edit()));
    if (!box) box = static_cast<QWidget *>(f->ComboBox1->Edit());
    QTest::keyClicks(box, "Ann");
    EXPECT_EQ(f->ComboBox1->Text(), "Ann");
    QTest::keyClick(box, Qt::Key_Return);  // OK is the panel's default button
    EXPECT_FALSE(f->Panel6->Visible());
    EXPECT_EQ(Gv.UserName.str(), "Ann");
    for (TMenuItem *m : {f->Lessons1, f->BeginnersMenu, f->IntermediateMenu, f->GorvaneMenu, f->AdvancedMenu,
                         f->TestsMenu, f->Help2})
      EXPECT_TRUE(m->Enabled()) << m->Name();
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);

  std::vector<std::uint8_t> names(204, 0);
  names[0] = 3;
  names[1] = 'A';
  names[2] = 'n';
  names[3] = 'n';
  for (int k = 1; k < 4; ++k) {
    names[std::size_t(51 * k)] = 4;
    for (int i = 1; i <= 4; ++i) names[std::size_t(51 * k + i)] = '_';
  }
  EXPECT_EQ(ReadBytes(home.filePath("Name.dat")), names);
  EXPECT_EQ(ReadBytes(home.filePath("chart1.dat")), std::vector<std::uint8_t>(840, 0));
  EXPECT_FALSE(QFile::exists(home.filePath("chart2.dat")));

  // Starting again shows the stored name; the close box ends the program and saves the names.
  ResetProgram();
  rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    EXPECT_EQ(f->RadioButton5->Caption(), "Ann");
    EXPECT_EQ(f->RadioButton6->Caption(), "____");
    clock.Advance(2000);
    EXPECT_TRUE(f->Panel6->Visible());
    f->Window()->close();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(ReadBytes(home.filePath("Name.dat")), names);
  EXPECT_EQ(ReadBytes(home.filePath("chart1.dat")), std::vector<std::uint8_t>(840, 0));
}
