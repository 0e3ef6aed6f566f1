// per-user progress files, their record layouts and the close-time write; the merge
// as far as it exists (no keys practised yet).
#include <algorithm>
#include <cstring>

#include <cerrno>

#include "platform/WholeFiles.h"
#include "support/MainWindowHarness.h"

namespace {
// Expected word for word in the dialog that the close shows when the progress file has gone since
// the name was chosen.
const char *kChartMissing =
    "If you have deleted all of the user's names before exiting then ignore this message. Otherwise, one of the "
    "\"chart?.dat\" files in the GV directory was not found. No stats can be saved.";

// One accuracy record followed by one speed record, 840 bytes. The seed shifts the figures so that
// pairs can be told apart: seed 0 gives key 68 a speed of 68, seed 3 gives key 1 a speed of 4.
std::vector<std::uint8_t> Pair(int seed, const std::string &percent) { return ProgressPair(seed, percent); }
// Joins records end to end, in the order given, into the image of a file that holds several pairs.
std::vector<std::uint8_t> Cat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> r;
  for (const auto &p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}
// The same pair with its session text replaced (the close handler writes label90's text).
std::vector<std::uint8_t> WithPercent(std::vector<std::uint8_t> pair, const std::string &percent) {
  // Clears the length byte at 408 and the five text bytes after it, so no letters of a longer old
  // text stay behind a shorter new one. The text may have at most five characters; a sixth would
  // land in the reserved bytes that start at 414.
  std::fill(pair.begin() + 408, pair.begin() + 414, std::uint8_t(0));
  pair[408] = std::uint8_t(percent.size());
  std::copy(percent.begin(), percent.end(), pair.begin() + 409);
  return pair;
}
}  // namespace

// Pins both records byte by byte, since existing files on disk depend on the layout. The 68
// figures of 6 bytes each fill bytes 0 to 407, with figure k at (k - 1) * 6. The last 12 bytes
// differ: the accuracy record has a length byte, five letters and six reserved bytes there, the
// speed record twelve reserved bytes.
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
  // A Real keeps its exponent in the first byte with a bias of 129, so 1.0 is 0x81 followed by an
  // empty mantissa.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 6), (std::vector<std::uint8_t>{0x81, 0, 0, 0, 0, 0}));
  // Figure 68 starts at 67 * 6 = 402. As 0.001 is 1.024 * 2^-10, its exponent byte is 129 - 10 =
  // 119, or 0x77; the mantissa follows with its low byte first.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 402, bytes + 408),
            (std::vector<std::uint8_t>{0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}));
  EXPECT_EQ(bytes[408], 4);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes + 409), 4), " 93%");
  // The text has four of its five letters, so the unused fifth byte must be written as zero and
  // not left as it was in the buffer.
  EXPECT_EQ(bytes[413], 0);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 414, bytes + 420), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6}));
  TChartAccuracyRec back = TChartAccuracyRec::FromBytes(bytes);
  EXPECT_EQ(back.Accuracy[1], Real(1.0));
  EXPECT_EQ(back.Accuracy[68], Real(0.001));
  EXPECT_EQ(back.SessionPercent.str(), " 93%");
  EXPECT_EQ(back.Reserved, a.Reserved);

  TChartSpeedRec s;
  s.AvgTenths[2] = Real(12);
  // Twelve different values, so a swapped or shifted reserved byte shows up; the first and last
  // land at 408 and 419.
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
  // The length claims 200 letters where the field has room for five, so the reader must stop at
  // five.
  bytes[408] = 200;
  std::memcpy(bytes + 409, "12345", 5);
  EXPECT_EQ(TChartAccuracyRec::FromBytes(bytes).SessionPercent.str(), "12345");
  std::uint8_t names[204] = {};
  // Each name takes 51 bytes, a length byte and up to 50 letters. The 255 is cut to 50, and the
  // second name, starting at byte 51, must still be read from its own place.
  names[0] = 255;
  for (int i = 1; i <= 50; ++i) names[i] = 'a';
  names[51] = 3;
  std::memcpy(names + 52, "Bob", 3);
  TUserNames n = UserNamesFromBytes(names);
  EXPECT_EQ(n[1].str(), std::string(50, 'a'));
  EXPECT_EQ(n[2].str(), "Bob");
}

// The file is there with one zero pair, 2 * 420 bytes, as soon as the name is accepted. With no
// set finished the session text is empty, so the close writes the same zeros again.
TEST_F(MainWindowTest, ANewUserGetsTwoZeroRecords) {
  CreateAndPrompt();
  TypeName("Ann");
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), std::vector<std::uint8_t>(840, 0));
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), std::vector<std::uint8_t>(840, 0));
  EXPECT_TRUE(dialogs_.empty());
}

// Compares the whole file after the close, so a reserved byte that is lost between reading and
// writing fails the test even though the program makes no use of it.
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
  // Bob sits in slot 2, so only "chart2.dat" is his; the close must not make a file for the free
  // slot 1.
  EXPECT_FALSE(Exists(Path("chart1.dat")));
}

TEST_F(MainWindowTest, TheSessionTextComesFromLabel90) {
  CreateAndPrompt();
  TypeName("Ann");
  // Seven characters for a field of five: the stored length must be 5 and the text " 93%x", with
  // the rest cut off.
  GVmainForm->label90->SetCaption(" 93%xyz");
  CloseProgram();
  auto bytes = ReadBytes(Path("chart1.dat"));
  ASSERT_EQ(bytes.size(), 840u);
  EXPECT_EQ(bytes[408], 5);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(bytes.data() + 409), 5), " 93%x");
}

// A whole pair takes 840 bytes, so each size here is too short; 420 is a full accuracy record
// without its speed record. An empty file is replaced without a word, the others with one message.
TEST_F(MainWindowTest, AProgressFileWithNoWholePairIsMadeAnew) {
  // Treated like a missing file, so this and later sessions are kept; a file that was cut short
  // is said to be damaged.
  for (std::size_t size : {0u, 1u, 419u, 420u, 839u}) {
    ResetProgram();
    dialogs_.clear();
    WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
    // Filled with a value other than zero, so that bytes of the broken file would be seen if they
    // reached the figures or the new file.
    WriteBytes(Path("chart1.dat"), std::vector<std::uint8_t>(size, 0x5A));
    CreateAndPrompt();
    TypeName("Ann");
    if (size == 0) {
      EXPECT_TRUE(dialogs_.empty());
    } else {
      ASSERT_EQ(dialogs_.size(), 1u) << size;
      EXPECT_EQ(dialogs_[0].text, "The progress file \"chart1.dat\" is damaged: it is shorter than the figures of one "
                                  "session. It is made anew, so your figures start again from this session.");
    }
    dialogs_.clear();
    for (int k = 1; k <= 68; ++k) EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[k], Real()) << size;
    // The zero pair is already on disk once the name is chosen, which is why the close below finds
    // a whole file and has nothing to report.
    EXPECT_EQ(ReadBytes(Path("chart1.dat")), std::vector<std::uint8_t>(840, 0)) << size;
    GVmainForm->label90->SetCaption(" 90%");
    CloseProgram();
    EXPECT_TRUE(dialogs_.empty()) << size;
    EXPECT_EQ(ReadBytes(Path("chart1.dat")), WithPercent(std::vector<std::uint8_t>(840, 0), " 90%")) << size;
  }
}

// With several pairs in a file the last one counts, and the close writes the current figures over
// every pair. The file keeps its length of 3 * 840 bytes, but the first two pairs lose their own
// figures.
TEST_F(MainWindowTest, ThreePairsTheLastIsLoadedAndAllAreRewritten) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  auto p1 = Pair(1, " 10%"), p2 = Pair(2, " 20%"), p3 = Pair(3, " 30%");
  WriteBytes(Path("chart1.dat"), Cat({p1, p2, p3}));
  CreateAndPrompt();
  TypeName("Ann");
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 30%");
  // Seed 3 gives key 1 the speed 4, where the first pair would give 2 and the second 3.
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[1], Real(4));
  GVmainForm->label90->SetCaption(" 55%");
  CloseProgram();
  auto written = WithPercent(p3, " 55%");
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), Cat({written, written, written}));
}

// A progress file that vanishes while the program runs is reported and not made again, because the
// user may have been deleted on purpose. The names are still saved and the program still ends.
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
  // Copies, because the merge changes the stored figures in place.
  auto beforeA = Gv.LastKeyAccuracy.Accuracy, beforeB = Gv.LastKeySpeed.AvgTenths;
  // No key has been practised, so all session figures are zero and count as "no figure".
  MergeSessionStats();
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy, beforeA);
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths, beforeB);
  // What the drill will feed: figures above zero replace the stored ones, zeros keep them.
  Gv.KeyStats[3].Accuracy = Real(0);  // every keystroke missed
  Gv.KeyStats[3].AvgTicks = 4;
  Gv.KeyStats[9].Accuracy = Real(0.75);
  Gv.KeyStats[9].AvgTicks = 0;  // under one tenth
  // Accuracy and speed are merged apart from each other: key 3 takes only its new speed, 4 for 7,
  // and key 9 only its new accuracy.
  MergeSessionStats();
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[3], Real(0.5));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[3], Real(4));
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[9], Real(0.75));
  EXPECT_EQ(Gv.LastKeySpeed.AvgTenths[9], Real());
}

// The session text shares a record with the accuracies but must outlive the clearing.
TEST_F(MainWindowTest, ClearChartAccuracyClearsOnlyTheReals) {
  for (int k = 1; k <= 68; ++k) Gv.LastKeyAccuracy.Accuracy[k] = Real(0.25);
  Gv.LastKeyAccuracy.SessionPercent = " 99%";
  ClearChartAccuracy();
  for (int k = 1; k <= 68; ++k) EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[k], Real());
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 99%");
}

// ---- Faults of the disk: nothing good is written over ---------------------------------------

namespace {
// Fails one step on one file with errno `err`, for as long as the object lives.
struct FaultOn {
  FaultOn(std::string file, FileStep step, int err) {
    // File and step are captured by value because the hook is called long after the constructor's
    // arguments are gone. It returns 0, no fault, for other files and steps.
    SetFileFaultHook([=](const std::string &name, FileStep s) { return name == file && s == step ? err : 0; });
  }
  // An empty hook ends the fault, so the scope of the object decides which file operations fail.
  ~FaultOn() { SetFileFaultHook({}); }
};
}  // namespace

// A file that could not be read must not be written either, or the empty figures in memory would
// replace good ones. The program has to remember the failure until the close, by which time the
// disk works again.
TEST_F(MainWindowTest, AReadErrorKeepsTheFileFromBeingWrittenBack) {
  const auto names = NameRecord({"Ann", "Bob", "____", "____"});
  const auto ann = Pair(1, " 80%"), bob = Pair(2, " 70%");
  struct Case {
    const char *file;
    bool namesReadable;
  };
  for (const Case c : {Case{"chart1.dat", true}, Case{"Name.dat", false}}) {
    ResetProgram();
    dialogs_.clear();
    WriteBytes(Path("Name.dat"), names);
    WriteBytes(Path("chart1.dat"), ann);
    WriteBytes(Path("chart2.dat"), bob);
    {
      // Lives only while the program starts and the user is chosen; the later close meets no
      // fault, so only the remembered error can hold back the write.
      FaultOn eio(c.file, FileStep::Read, EIO);
      TGVmainForm &f = CreateAndPrompt();
      if (c.namesReadable) {
        ChooseSlot(1);
        EXPECT_EQ(Gv.UserName.str(), "Ann");
      } else {
        TypeName("Ann");  // the names are unknown: the user still gets in
      }
      EXPECT_FALSE(f.Panel6->Visible());
    }
    ASSERT_EQ(dialogs_.size(), 1u) << c.file;
    EXPECT_EQ(dialogs_[0].type, mtError);
    EXPECT_NE(dialogs_[0].text.find(std::string("\"") + c.file + "\" could not be read (Disk read error)"),
              std::string::npos)
        << dialogs_[0].text;
    // Gives the close something new to save, so that unchanged files prove the write was left out.
    GVmainForm->label90->SetCaption("100%");
    CloseProgram();
    EXPECT_EQ(dialogs_.size(), 1u) << "said once";
    EXPECT_EQ(ReadBytes(Path("Name.dat")), names) << c.file;
    EXPECT_EQ(ReadBytes(Path("chart1.dat")), ann) << c.file;
    EXPECT_EQ(ReadBytes(Path("chart2.dat")), bob) << c.file;
  }
}

TEST_F(MainWindowTest, ANamesFileThatMayNotBeWrittenOnlyFailsItsOwnSave) {
  // Read-only "Name.dat" (the fault hook stands in for mode 0444, which root would ignore).
  const auto names = NameRecord({"Ann", "____", "____", "____"});
  WriteBytes(Path("Name.dat"), names);
  // Held until the test ends, so start and close both meet it. Reading is not affected, and the
  // start shows no message because it does not open the existing file for writing.
  FaultOn readOnly("Name.dat", FileStep::OpenToWrite, EACCES);
  TGVmainForm &f = CreateAndPrompt();
  EXPECT_TRUE(dialogs_.empty()) << "the program starts with its names";
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  TypeName("Bob");
  f.label90->SetCaption(" 95%");
  CloseProgram();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text,
            "The user names could not be saved in \"Name.dat\" (File access denied). The file was left as it was.");
  EXPECT_EQ(ReadBytes(Path("Name.dat")), names);
  // Bob got slot 2, and his progress is saved although his name could not be. The two files
  // succeed or fail on their own.
  EXPECT_EQ(ReadBytes(Path("chart2.dat")), WithPercent(std::vector<std::uint8_t>(840, 0), " 95%"));
  EXPECT_TRUE(Application.Terminated());
}

// The new contents go to a temporary file that is then renamed over the old one, so a failure in
// either step leaves the old bytes whole.
TEST_F(MainWindowTest, AFailedSaveSaysSoAndLeavesTheOldFile) {
  const auto names = NameRecord({"Ann", "____", "____", "____"});
  const auto ann = Pair(1, " 80%");
  struct Case {
    const char *file;
    FileStep step;
    int err;
    const char *message;
  };
  const Case cases[] = {
      {"Name.dat", FileStep::Write, ENOSPC,
       "The user names could not be saved in \"Name.dat\" (Disk write error). The file was left as it was."},
      {"chart1.dat", FileStep::Write, ENOSPC,
       "Your progress could not be saved in \"chart1.dat\" (Disk write error). The file was left as it was."},
      {"chart1.dat", FileStep::Rename, EIO,
       "Your progress could not be saved in \"chart1.dat\" (Disk write error). The file was left as it was."},
  };
  for (const Case &c : cases) {
    ResetProgram();
    dialogs_.clear();
    WriteBytes(Path("Name.dat"), names);
    WriteBytes(Path("chart1.dat"), ann);
    TGVmainForm &f = CreateAndPrompt();
    ChooseSlot(1);
    f.ComboBox1->SetText("x");  // nothing else changes but the session text
    f.label90->SetCaption("100%");
    {
      // Set only around the close, after the files have been read, so that just the save fails.
      FaultOn full(c.file, c.step, c.err);
      CloseProgram();
    }
    ASSERT_EQ(dialogs_.size(), 1u) << c.message;
    EXPECT_EQ(dialogs_[0].text, c.message);
    // A failed save of the names must not stop the progress from being saved with its new text.
    if (std::string(c.file) == "Name.dat") {
      EXPECT_EQ(ReadBytes(Path("Name.dat")), names);
      EXPECT_EQ(ReadBytes(Path("chart1.dat")), WithPercent(ann, "100%"));
    } else {
      EXPECT_EQ(ReadBytes(Path("chart1.dat")), ann);
    }
    // Hidden files are listed too, since a temporary file may start with a dot. Names such as
    // "chart1.dat" do not match, as nothing follows their ".dat".
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Hidden | QDir::Files).filter(".dat.").size(), 0)
        << "no temporary file stays";
  }
}
