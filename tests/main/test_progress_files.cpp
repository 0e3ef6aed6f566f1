// per-user progress files, their record layouts and the close-time write; the merge
// as far as it exists (no keys practised yet).
#include <algorithm>
#include <cstring>

#include "support/MainWindowHarness.h"

namespace {
const char *kChartMissing =
    "If you have deleted all of the user's names before exiting then ignore this message. Otherwise, one of the "
    "\"chart?.dat\" files in the GV directory was not found. No stats can be saved.";

// A record pair with recognisable contents: accuracy k/100 and time k tenths for key k, the
// given session text, and reserved bytes 0xA0.. / 0xB0...
std::vector<std::uint8_t> Pair(int seed, const std::string &percent) {
  std::vector<std::uint8_t> out(840, 0);
  for (int k = 1; k <= 68; ++k) {
    auto a = RealToBytes(Real(double(k + seed) / 100.0));
    auto b = RealToBytes(Real(k + seed));
    std::memcpy(out.data() + 6 * (k - 1), a.data(), 6);
    std::memcpy(out.data() + 420 + 6 * (k - 1), b.data(), 6);
  }
  out[408] = std::uint8_t(percent.size());
  std::memcpy(out.data() + 409, percent.data(), percent.size());
  for (int i = 0; i < 6; ++i) out[414 + i] = std::uint8_t(0xA0 + i + seed);
  for (int i = 0; i < 12; ++i) out[420 + 408 + i] = std::uint8_t(0xB0 + i + seed);
  return out;
}
std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> r;
  for (const auto &p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}
// The same pair with its session text replaced (the close handler writes label90's text).
std::vector<std::uint8_t> WithPercent(std::vector<std::uint8_t> pair, const std::string &percent) {
  std::fill(pair.begin() + 408, pair.begin() + 414, std::uint8_t(0));
  pair[408] = std::uint8_t(percent.size());
  std::copy(percent.begin(), percent.end(), pair.begin() + 409);
  return pair;
}
}  // namespace

TEST(ChartRecords, ByteLayouts) {
  static_assert(kChartRecordSize == 420);
  static_assert(kNameRecordSize == 204);
  TChartAccuracyRec a;
  a.Accuracy[1] = Real(1.0);
  a.Accuracy[68] = Real(0.001);
  a.SessionPercent = " 93%";
  a.Reserved = {1, 2, 3, 4, 5, 6};
  std::uint8_t bytes[420];
  a.ToBytes(bytes);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 6), (std::vector<std::uint8_t>{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 402, bytes + 408),
            (std::vector<std::uint8_t>{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}));
  EXPECT_EQ(bytes[408], 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes + 409), 4), " 93%");
  EXPECT_EQ(bytes[413], 0);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 414, bytes + 420), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
  TChartAccuracyRec back = TChartAccuracyRec::FromBytes(bytes);
  EXPECT_EQ(back.Accuracy[1], Real(1.0));
  EXPECT_EQ(back.Accuracy[68], Real(0.001));
  EXPECT_EQ(back.SessionPercent.str(), " 93%");
  EXPECT_EQ(back.Reserved, a.Reserved);

  TChartSpeedRec s;
  s.AvgTenths[2] = Real(12);
  for (int i = 0; i < 12; ++i) s.Reserved[std::size_t(i)] = std::uint8_t(0xC0 + i);
  s.ToBytes(bytes);
  auto twelve = RealToBytes(Real(12));
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 6, bytes + 12), std::vector<std::uint8_t>(twelve.begin(), twelve.end()));
  EXPECT_EQ(bytes[408], 0xC0);
  EXPECT_EQ(bytes[419], 0xCB);
  EXPECT_EQ(TChartSpeedRec::FromBytes(bytes).AvgTenths[2], Real(12));
  EXPECT_EQ(TChartSpeedRec::FromBytes(bytes).Reserved, s.Reserved);
}

TEST(ChartRecords, LengthBytesAreCutToTheirCapacity) {
  // Mended fault 4: a damaged length byte never reads past its field.
  std::uint8_t bytes[420] = {};
  bytes[408] = 200;
  std::memcpy(bytes + 409, "12345", 5);
  EXPECT_EQ(TChartAccuracyRec::FromBytes(bytes).SessionPercent.str(), "12345");
  std::uint8_t names[204] = {};
  names[0] = 255;
  for (int i = 1; i <= 50; ++i) names[i] = 'a';
  names[51] = 3;
  std::memcpy(names + 52, "Bob", 3);
  TUserNames n = UserNamesFromBytes(names);
  EXPECT_EQ(n[1].str(), std::string(50, 'a'));
  EXPECT_EQ(n[2].str(), "Bob");
}

TEST_F(MainWindowTest, ANewUserGetsTwoZeroRecords) {
  CreateAndPrompt();
  TypeName("Ann");
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), std::vector<std::uint8_t>(840, 0));
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), std::vector<std::uint8_t>(840, 0));
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(MainWindowTest, ProgressIsLoadedAndReservedBytesSurviveTheClose) {
  WriteBytes(Path("Name.dat"), NameRecord({"____", "Bob", "____", "____"}));
  auto pair = Pair(0, "100%");
  WriteBytes(Path("chart2.dat"), pair);
  TGVmainForm &f = CreateAndPrompt();
  ChooseSlot(2);
  EXPECT_EQ(Gv.UserName.str(), "Bob");
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[5], Real(0.05));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[68], Real(68));
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), "100%");
  // A session that finished no set: the figures stay and the session text becomes empty.
  f.ExitGorvane1->Click();
  EXPECT_EQ(ReadBytes(Path("chart2.dat")), WithPercent(pair, ""));
  EXPECT_FALSE(Exists(Path("chart1.dat")));
}

TEST_F(MainWindowTest, TheSessionTextComesFromLabel90) {
  CreateAndPrompt();
  TypeName("Ann");
  GVmainForm->label90->SetCaption(" 93%xyz");
  CloseProgram();
  auto bytes = ReadBytes(Path("chart1.dat"));
  ASSERT_EQ(bytes.size(), 840u);
  EXPECT_EQ(bytes[408], 5);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes.data() + 409), 5), " 93%x");
}

TEST_F(MainWindowTest, AZeroByteProgressFileStaysEmpty) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  WriteBytes(Path("chart1.dat"), {});
  CreateAndPrompt();
  TypeName("Ann");
  for (int k = 1; k <= 68; ++k) EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[k], Real());
  CloseProgram();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_TRUE(Exists(Path("chart1.dat")));
  EXPECT_EQ(ReadBytes(Path("chart1.dat")).size(), 0u);
}

TEST_F(MainWindowTest, ThreePairsTheLastIsLoadedAndAllAreRewritten) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  auto p1 = Pair(1, " 10%"), p2 = Pair(2, " 20%"), p3 = Pair(3, " 30%");
  WriteBytes(Path("chart1.dat"), Cat({p1, p2, p3}));
  CreateAndPrompt();
  TypeName("Ann");
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 30%");
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[1], Real(4));
  GVmainForm->label90->SetCaption(" 55%");
  CloseProgram();
  auto written = WithPercent(p3, " 55%");
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), Cat({written, written, written}));
}

TEST_F(MainWindowTest, ProgressFileDeletedBehindTheProgramsBack) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  ASSERT_TRUE(QFile::remove(Path("chart1.dat")));
  f.ExitGorvane1->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, kChartMissing);
  EXPECT_EQ(dialogs_[0].type, mtInformation);
  EXPECT_EQ(dialogs_[0].buttons, mbOK);
  EXPECT_FALSE(Exists(Path("chart1.dat")));
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "____", "____", "____"}));
  EXPECT_TRUE(Application.Terminated());
}

TEST_F(MainWindowTest, MergeOfAnEmptySessionChangesNothing) {
  Gv.LastKeyAccuracy.Accuracy[3] = Real(0.5);
  Gv.LastKeySpeed.AvgTenths[3] = Real(7);
  auto beforeA = Gv.LastKeyAccuracy.Accuracy, beforeB = Gv.LastKeySpeed.AvgTenths;
  MergeSessionStats();
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy, beforeA);
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths, beforeB);
  // What the drill will feed: figures above zero replace the stored ones, zeros keep them.
  Gv.KeyStats[3].Accuracy = Real(0);  // every keystroke missed
  Gv.KeyStats[3].AvgTicks = 4;
  Gv.KeyStats[9].Accuracy = Real(0.75);
  Gv.KeyStats[9].AvgTicks = 0;  // under one tenth
  MergeSessionStats();
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[3], Real(0.5));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[3], Real(4));
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[9], Real(0.75));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[9], Real());
}

TEST_F(MainWindowTest, ClearChartAccuracyClearsOnlyTheReals) {
  for (int k = 1; k <= 68; ++k) Gv.LastKeyAccuracy.Accuracy[k] = Real(0.25);
  Gv.LastKeyAccuracy.SessionPercent = " 99%";
  ClearChartAccuracy();
  for (int k = 1; k <= 68; ++k) EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[k], Real());
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 99%");
}
