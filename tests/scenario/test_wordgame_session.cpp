// The whole program, driven as a user would: a name, "Gorvane > Do Word Sweep", a group from
// "Choose Words", Space, the words typed on the keyboard (one let run out), Escape back to the
// main window, and "Lessons > Exit Gorvane".
#include "practice/Wswp.h"
#include "support/ProgramScenario.h"

TEST_F(ProgramScenario, AWordSweepSetFromTheMenus) {
  Wsw = WordSweepState{};
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    const int beepsBefore = BeepCount();
    if (!Choose(f, "&Gorvane", "Do &Word Sweep")) return;
    TWordSweep *w = WordSweep;
    if (!w) return ADD_FAILURE() << "the word game did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->Window()));
    EXPECT_FALSE(f->Enabled());

    if (!Choose(w, "&Choose Words", "Common Words: up to 8 letters (group 2)")) return;
    QTest::keyClick(Focus(w), Qt::Key_Space);
    EXPECT_TRUE(Wsw.SetRunning);
    EXPECT_EQ(w->Panel6->Caption(), "verified");
    QTest::keyClicks(Focus(w), "verified");
    EXPECT_EQ(w->Panel10->Caption(), "1");
    clock.Advance(2500);
    clock.Advance(2500);  // "through" runs out
    EXPECT_EQ(w->Panel9->Caption(), "1");
    EXPECT_EQ(BeepCount(), beepsBefore + 1);
    // The scroll bar has the focus during a set: an arrow key sets the interval.
    QTest::keyClick(Focus(w), Qt::Key_Left);
    EXPECT_EQ(w->Timer1->Interval(), 2400u);
    EXPECT_EQ(w->Panel8->Caption(), "2.4 Seconds");
    QTest::keyClicks(Focus(w), "forward");
    EXPECT_EQ(w->Panel10->Caption(), "2");
    for (int k = 4; k <= 16; ++k) {
      clock.Advance(w->Timer1->Interval());
      QTest::keyClicks(Focus(w), w->Panel6->Caption().c_str());
    }
    EXPECT_FALSE(Wsw.SetRunning);
    EXPECT_EQ(w->Panel10->Caption(), "15");
    EXPECT_EQ(w->Panel6->Caption(), "**Done**");
    EXPECT_NE(w->Panel15->Caption(), "99999");
    EXPECT_EQ(w->CorrectLine(3)->Caption(), "graphic");
    EXPECT_EQ(w->MissedLine(1)->Caption(), "through");

    QTest::keyClick(Focus(w), Qt::Key_Escape);
    QTest::qWait(20);  // the window frees itself after the event
    EXPECT_EQ(WordSweep, nullptr);
    EXPECT_FALSE(Gv.WordSweepOpen);
    EXPECT_TRUE(f->Enabled());
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  Wsw = WordSweepState{};
}
