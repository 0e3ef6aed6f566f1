// The whole program, driven as a user would: a name, "Home Row Only", Space, a set of ten keys
// with one miss, Enter, Escape and "Lessons > Exit Gorvane"; then the progress file holds what
// the drill recorded.
#include "main/ChartRecords.h"
#include "main/Keys.h"
#include "support/ProgramScenario.h"
#include "support/ScriptedRandom.h"

TEST_F(ProgramScenario, ASetOfTenKeysReachesTheProgressFile) {
  // The targets, in order: Home Row Only draws Random(10) + 1, drill keys 1-10 = a s d f g h j k l ;.
  const std::string targets = "asdfghjkl";
  ScriptedRandom random;
  for (char c : targets) random.PushResult(KeyNumberOfChar(c) - 1, 10);
  ScopedRandomSource scoped(random);

  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    if (!Choose(f, "&Beginners", "&Home Row Only")) return;
    EXPECT_EQ(f->Label47->Caption(), "Hello, Ann! When you're ready to begin, press the spacebar.");

    QTest::keyClick(Focus(f), Qt::Key_Space);
    EXPECT_EQ(Guide.TargetChar, 'a');
    // Each keystroke after a pause: its time in tenths is the pause since the previous one.
    const std::pair<char, int> keys[] = {{'a', 1500}, {'x', 2000}, {'s', 1000}, {'d', 1200}, {'f', 1200},
                                         {'g', 1200}, {'h', 1200}, {'j', 1200}, {'k', 1200}, {'l', 1200}};
    for (auto [key, pause] : keys) {
      clock.Advance(pause);
      QTest::keyClick(Focus(f), key);
    }
    EXPECT_EQ(f->Label8->Caption(), "10");
    EXPECT_EQ(f->CharToTypeLabel->Caption(), "<Enter>");
    EXPECT_EQ(f->Label10->Caption(), "1");
    clock.Advance(1000);
    QTest::keyClick(Focus(f), Qt::Key_Return);
    EXPECT_TRUE(f->BegStatsPanel->Visible());
    EXPECT_EQ(f->label14->Caption(), "13");  // 13.9 seconds from the Space to the Enter
    EXPECT_EQ(f->label88->Caption(), " 90%");
    EXPECT_EQ(f->label90->Caption(), " 90%");
    EXPECT_EQ(f->label86->Caption(), " s");
    EXPECT_EQ(f->label11->Caption(), "s");  // 20 tenths before the miss
    EXPECT_EQ(f->label92->Caption(), " Not available at this time.");

    QTest::keyClick(Focus(f), Qt::Key_Escape);
    EXPECT_FALSE(Gv.DrillActive);
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  EXPECT_EQ(BeepCount(), 2);  // the name prompt and the miss
  EXPECT_EQ(random.Drawn(), targets.size());

  const auto bytes = ReadBytes(home.filePath("chart1.dat"));
  ASSERT_EQ(bytes.size(), 840u);
  const auto accuracy = TChartAccuracyRec::FromBytes(bytes.data());
  const auto speed = TChartSpeedRec::FromBytes(bytes.data() + 420);
  EXPECT_EQ(accuracy.SessionPercent.str(), " 90%");
  for (int k = 1; k <= kStatsKeys; ++k) {
    const char c = StatsChars[std::size_t(k - 1)];
    const bool typed = targets.find(c) != std::string::npos;
    // s: missed once (20 tenths) then typed (10); a: 15 tenths; the others 12 each.
    const Real expectedAccuracy = !typed ? Real() : c == 's' ? Real(0.5) : Real(1);
    const Real expectedSpeed = !typed ? Real() : c == 'a' || c == 's' ? Real(15) : Real(12);
    EXPECT_EQ(accuracy.Accuracy[k], expectedAccuracy) << c;
    EXPECT_EQ(speed.AvgTenths[k], expectedSpeed) << c;
  }

}
