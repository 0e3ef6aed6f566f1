// The per-key statistics: recording by mode, the results panel's figures and texts, and the merge
// into the last-session records at close.
#include "main/Guide.h"
#include "main/Stats.h"
#include "support/DrillHarness.h"

namespace {
class KeyStatsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Gv = MainState{};
    Guide = GuideState{};
  }
  void TearDown() override {
    Gv = MainState{};
    Guide = GuideState{};
  }
  void Record(char target, char typed, int ticks) {
    Guide.TargetChar = target;
    Gv.CharTicks = ticks;
    RecordKeyStats(typed);
  }
};
}  // namespace

TEST_F(KeyStatsTest, EachModeRecordsExactlyItsOwnKeyGroups) {
  // Group letters by statistics index: Home, Top, Bottom rows, Digits, Punctuation, other Symbols.
  const std::string groups = "HHHHHHHHHHTTTTTTTTTTBBBBBBBBBDDDDDDDDDDSSPSSSSSSSPPPSSSSSSSPPPSSSPSS";
  struct Case {
    bool MainState::*mode;
    std::string records;
  };
  const Case cases[] = {
      {&MainState::ModeHomeRow, "H"},       {&MainState::ModeTopRow, "T"},     {&MainState::ModeBottomRow, "B"},
      {&MainState::ModeHomeTop, "HT"},      {&MainState::ModeHomeBottom, "HB"}, {&MainState::ModeAllThree, "HTB"},
      {&MainState::ModeAllPunct, "HTBP"},   {&MainState::ModeNumbers, "D"},    {&MainState::ModeSymbols, "PS"},
      {&MainState::ModeEverything, "HTBDPS"},
  };
  for (const Case &c : cases) {
    Gv = MainState{};
    Gv.*c.mode = true;
    for (int k = 1; k <= kStatsKeys; ++k) {
      const bool expected = c.records.find(groups[std::size_t(k - 1)]) != std::string::npos;
      EXPECT_EQ(ModeRecordsKey(k), expected) << "mode " << c.records << ", key " << StatsChars[std::size_t(k - 1)];
      Record(StatsChars[std::size_t(k - 1)], 'x', 3);
      EXPECT_EQ(Gv.KeyStats[k].Attempts, expected ? 1 : 0) << c.records << " " << k;
      EXPECT_EQ(Gv.CharTicks, 0);  // cleared whether or not anything was recorded
    }
  }
  EXPECT_FALSE(ModeRecordsKey(0));
  EXPECT_FALSE(ModeRecordsKey(69));
}

TEST_F(KeyStatsTest, AKeystrokeCountsForItsTargetInEitherCase) {
  Gv.ModeAllThree = true;
  Record('Q', 'Q', 12);
  Record('q', 'q', 7);
  Record('Q', 'q', 4);  // an attempt of q that is not correct
  Record('a', 'x', 9);  // a miss of a, nothing for x
  const TKeyStats &q = Gv.KeyStats[StatsIndex('q')];
  EXPECT_EQ(q.Attempts, 3);
  EXPECT_EQ(q.Correct, 2);
  EXPECT_EQ(q.SumTicks, 23);
  EXPECT_EQ(q.AvgTicks, 7);  // whole tenths, the remainder dropped
  EXPECT_EQ(q.Accuracy, Real(2) / Real(3));
  EXPECT_EQ(Gv.KeyStats[StatsIndex('a')].Accuracy, Real());
  EXPECT_EQ(Gv.KeyStats[StatsIndex('x')].Attempts, 0);
  EXPECT_EQ(Gv.SlowestTicks, 12);
  EXPECT_EQ(Gv.SlowestChar, 'Q');  // as shown: the capital stays a capital
  Guide.TargetChar = '\r';         // a target outside the 68 keys records nothing
  Gv.CharTicks = 50;
  RecordKeyStats('\r');
  EXPECT_EQ(Gv.SlowestTicks, 12);
  EXPECT_EQ(Gv.CharTicks, 0);
}

TEST_F(KeyStatsTest, SessionAndSeriesPercentages) {
  struct Session {
    int attempts, correct;
    const char *text;
  };
  // Halves go to the even neighbour.
  for (Session c : {Session{40, 5, " 12%"}, Session{40, 15, " 38%"}, Session{8, 1, " 12%"}, Session{8, 3, " 38%"},
                    Session{3, 3, "100%"}, Session{7, 0, "  0%"}, Session{0, 0, ""}}) {
    Gv = MainState{};
    Gv.KeyStats[5].Attempts = c.attempts - c.attempts / 2;  // spread over two keys: the total counts
    Gv.KeyStats[60].Attempts = c.attempts / 2;
    Gv.KeyStats[5].Correct = c.correct;
    EXPECT_EQ(SessionPercentText(), c.text) << c.attempts << "/" << c.correct;
  }
  struct Series {
    int size, missed;
    const char *text;
  };
  for (Series c : {Series{10, 0, "100%"}, Series{10, 10, "  0%"}, Series{30, 1, " 97%"}, Series{30, 2, " 93%"},
                   Series{20, 3, " 85%"}, Series{30, 29, "  3%"}})
    EXPECT_EQ(SeriesPercentText(c.size, c.missed), c.text) << c.size << "/" << c.missed;
}

TEST_F(KeyStatsTest, TheMissedList) {
  std::string list = " ";
  for (char c : {'a', 'Q', '&'}) list = MissedListAfter(list, c);
  EXPECT_EQ(list, " a/Q/&&");  // a panel shows "&&" as one "&"
}

// A damaged progress file: its session text is held to a percentage (mended fault 2).
TEST_F(KeyStatsTest, TheLastSessionTextOfADamagedFileIsHeldToAPercentage) {
  const std::pair<std::string, std::string> cases[] = {
      {" 97%", " 97%"}, {"100%", "100%"}, {"  0%", "  0%"}, {"", ""},       {"   ", ""},
      {"250%", "100%"}, {"99999", "100%"}, {"-12%", "  0%"}, {"7", "  7%"}, {"4x%", ""},
      {std::string("\x01\xff", 2), ""},   {"%", ""},
  };
  for (const auto &[saved, shown] : cases) EXPECT_EQ(LastSessionShown(saved), shown) << "[" << saved << "]";
}

class ResultsPanelTest : public DrillTest {
protected:
  // One set of 30 in Home Row Only with No Enter, `misses` of them wrong (a miss of a is typed x).
  TGVmainForm &SetOf30(int misses) {
    TGVmainForm &f = StartDrill(0);
    f.ButtonDo30->Click();
    f.NoEnterButton->Click();
    Draw(1);
    Press(' ');
    for (int k = 1; k <= 30; ++k) {
      if (k <= misses) {
        Press('x');
      } else {
        if (k < 30) Draw(1);
        Press('a');
      }
    }
    return f;
  }
};

TEST_F(ResultsPanelTest, SeriesAndSessionFiguresOfASetOf30) {
  for (auto [misses, text] : {std::pair{1, " 97%"}, std::pair{2, " 93%"}}) {
    ResetProgram();
    TGVmainForm &f = SetOf30(misses);
    EXPECT_TRUE(f.BegStatsPanel->Visible());
    EXPECT_EQ(f.label88->Caption(), text);
    EXPECT_EQ(f.label90->Caption(), text);
    EXPECT_EQ(f.Label10->Caption(), std::to_string(misses));
    EXPECT_EQ(f.label86->Caption(), misses == 1 ? " a" : " a/a");
  }
}

TEST_F(ResultsPanelTest, TheLastSessionRow) {
  struct Case {
    std::string saved;
    int width;
    const char *shown;
  };
  for (const Case &c : {Case{" 64%", 50, " 64%"}, Case{"", 240, " Not available at this time."},
                        Case{"700%", 50, "100%"}, Case{"zz", 240, " Not available at this time."}}) {
    ResetProgram();
    std::vector<std::uint8_t> chart(840, 0);
    chart[408] = std::uint8_t(c.saved.size());
    for (std::size_t i = 0; i < c.saved.size(); ++i) chart[409 + i] = std::uint8_t(c.saved[i]);
    WriteBytes(Path("chart1.dat"), chart);
    TGVmainForm &f = SetOf30(0);
    EXPECT_EQ(f.label92->Width(), c.width) << c.saved;
    EXPECT_EQ(f.label92->Caption(), c.shown) << c.saved;
    EXPECT_EQ(f.label86->Caption(), " None");
    EXPECT_TRUE(dialogs_.empty());
    CloseProgram();  // the file takes this session's text, whatever it held
    EXPECT_EQ(ReadBytes(Path("chart1.dat"))[408], 4);
  }
}

TEST_F(ResultsPanelTest, ASessionWithoutKeystrokesKeepsThePercentTexts) {
  TGVmainForm &f = StartDrill(9);  // Do Everything records everything, but nothing is typed
  f.label88->SetCaption("keep");
  f.label90->SetCaption("keep too");
  f.Label10->SetCaption("0");
  f.ShowSeriesResults();
  EXPECT_EQ(f.label88->Caption(), "keep");
  EXPECT_EQ(f.label90->Caption(), "keep too");
  EXPECT_EQ(f.label86->Caption(), " None");
}

// ---- The merge at close --------------------------------------------------------------------------

TEST_F(KeyStatsTest, MergeKeepsOlderFiguresOfKeysWithoutANewOne) {
  const Real oldAccuracy = Real(0.75), oldSpeed = Real(14);
  for (int k = 1; k <= kStatsKeys; ++k) {
    Gv.LastKeyAccuracy.Accuracy[k] = oldAccuracy;
    Gv.LastKeySpeed.AvgTenths[k] = oldSpeed;
  }
  Gv.ModeEverything = true;
  Record('a', 'a', 6);  // typed right: both figures replaced
  Record('s', 'x', 9);  // missed every time: the older accuracy stays, the time is new
  Record('d', 'd', 0);  // under a tenth: the accuracy is new, the older time stays
  Gv.LastKeyAccuracy.SessionPercent = " 50%";
  MergeSessionStats();
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[1], Real(1));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[1], Real(6));
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[2], oldAccuracy);
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[2], Real(9));
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[3], Real(1));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[3], oldSpeed);
  for (int k = 4; k <= kStatsKeys; ++k) {  // never typed: both older figures
    EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[k], oldAccuracy) << k;
    EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[k], oldSpeed) << k;
  }
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 50%");  // the close handler writes it
}
