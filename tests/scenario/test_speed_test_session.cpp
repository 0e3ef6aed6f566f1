// The whole program, driven as a user would: a name, "Tests > Run Tests" on the installed
// "test1.tst", the first line typed with one miss, Escape for the figures, "Test #" for another
// installed test, a second test, Escape twice and "Lessons > Exit Gorvane".
#include <QFile>

#include "practice/Tunit1.h"
#include "support/ProgramScenario.h"

TEST_F(ProgramScenario, SpeedTestsOnTheInstalledFiles) {
  for (const char *n : {"test1.tst", "test3.tst"})
    ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + n, source.filePath(n)));
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    if (!Choose(f, "&Tests", "&Run Tests")) return;
    TTestsForm *t = TestsForm;
    if (!t) return ADD_FAILURE() << "the speed tests did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(t->Window()));
    EXPECT_FALSE(f->TestsMenu->Enabled());

    QTest::keyClick(Focus(f), Qt::Key_Space);
    const std::string first = Tests.TestLines[1].str();
    EXPECT_EQ(first, "The sun was low over the hills when the farmer came home.");
    QTest::keyClick(Focus(f), 'x');  // a miss: the T is typed again
    for (char c : first) {
      clock.Advance(200);
      QTest::keyClick(Focus(f), c);
    }
    QTest::keyClick(Focus(f), Qt::Key_Return);
    EXPECT_EQ(Tests.TestLine, 2);
    QTest::keyClick(Focus(f), Qt::Key_Escape);
    EXPECT_TRUE(t->Panel3->Visible());
    // 57 letters 0.2 s apart after the miss: the clock has ticked 45 quarters, 11.25 s.
    EXPECT_EQ(t->Panel9->Caption(), "0:11");
    EXPECT_EQ(t->Panel10->Caption(), "1");
    EXPECT_EQ(t->Panel11->Caption(), "61");  // 11.4 words in 0.1875 minutes
    EXPECT_EQ(t->Panel12->Caption(), "60");  // 11.2 words after the miss

    TOpenDialog::SetHook([](TOpenDialog &d) {
      d.FileName = "test3.tst";
      return true;
    });
    t->Button2->Click();
    TOpenDialog::SetHook({});
    QTest::keyClick(Focus(f), Qt::Key_Space);
    EXPECT_TRUE(Gv.TypingActive);
    EXPECT_EQ(Tests.TestLines[1].str(), "Please ship 24 boxes of paper, 12 of envelopes, 6 of tape.");
    QTest::keyClicks(Focus(f), "Please");
    QTest::keyClick(Focus(f), Qt::Key_Escape);
    QTest::keyClick(Focus(f), Qt::Key_Escape);
    QTest::qWait(20);  // the deferred release
    EXPECT_FALSE(Gv.TestsActive);
    EXPECT_FALSE(Gv.TypingActive);
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  EXPECT_EQ(BeepCount(), 2);  // the name prompt and the miss
}
