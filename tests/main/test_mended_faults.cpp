// Faults of the old user and progress file handling, mended: each test shows the sound behaviour.
#include "support/MainWindowHarness.h"

// 1. Choosing a stored name never moves that user.
TEST_F(MainWindowTest, Fault1ClickingAStoredNameKeepsItsSlot) {
  WriteBytes(Path("Name.dat"), NameRecord({"____", "Bob", "____", "____"}));
  std::vector<std::uint8_t> bobs(840, 0);
  bobs[0] = 0x81;  // accuracy 1.0 for key 1
  WriteBytes(Path("chart2.dat"), bobs);
  TGVmainForm &f = CreateAndPrompt();
  ChooseSlot(2);  // clicking "Bob" puts "Bob" in the box: the typed-name path
  EXPECT_EQ(Gv.UserName.str(), "Bob");
  EXPECT_EQ(f.RadioButton5->Caption(), "____");
  EXPECT_EQ(f.RadioButton6->Caption(), "Bob");
  EXPECT_EQ(CurrentUserSlot(), 2);
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[1], Real(1.0));
  EXPECT_FALSE(Exists(Path("chart1.dat")));
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"____", "Bob", "____", "____"}));
  EXPECT_EQ(ReadBytes(Path("chart2.dat")), bobs);
}

TEST_F(MainWindowTest, Fault1TypingAStoredNameKeepsItsSlot) {
  WriteBytes(Path("Name.dat"), NameRecord({"____", "____", "Bob", "____"}));
  TGVmainForm &f = CreateAndPrompt();
  TypeName("  Bob ");
  EXPECT_EQ(CurrentUserSlot(), 3);
  EXPECT_EQ(f.RadioButton5->Caption(), "____");
  EXPECT_TRUE(Exists(Path("chart3.dat")));
  EXPECT_FALSE(Exists(Path("chart1.dat")));
}

// 2. An empty name matches no slot; a names file without a whole record locks nobody out.
TEST_F(MainWindowTest, Fault2EmptyNameTouchesNoProgressFile) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "____", "____"}));
  std::vector<std::uint8_t> anns(840, 9);
  WriteBytes(Path("chart1.dat"), anns);
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton6->UserClick();
  Application.SyncFocus();
  f.Button4->Click();  // Bob deleted: slot 2 is now empty in memory
  dialogs_.clear();
  Gv.UserName = "";
  EXPECT_EQ(CurrentUserSlot(), 0);
  CloseProgram();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(ReadBytes(Path("chart1.dat")), anns);
  EXPECT_FALSE(Exists(Path("chart2.dat")));
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "____", "____", "____"}));
}

TEST_F(MainWindowTest, Fault2ANamesFileWithoutAWholeRecordLocksNobodyOut) {
  for (std::size_t size : {std::size_t(0), std::size_t(100), std::size_t(203)}) {
    ResetProgram();
    dialogs_.clear();
    const std::vector<std::uint8_t> cut(size, 'x');  // no slot holds a name it could keep
    WriteBytes(Path("Name.dat"), cut);
    TGVmainForm &f = CreateAndPrompt();
    ASSERT_EQ(dialogs_.size(), 1u) << size;
    EXPECT_NE(dialogs_[0].text.find("\"Name.dat\" is damaged"), std::string::npos) << dialogs_[0].text;
    EXPECT_EQ(ReadBytes(Path("Name.dat")), cut) << "nothing is written before the close";
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.SlotButton(k)->Caption(), "____");
    TypeName("Ann");  // no lock-out: the name is taken
    EXPECT_EQ(CurrentUserSlot(), 1);
    CloseProgram();
    EXPECT_EQ(dialogs_.size(), 1u) << "said once";
    EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "____", "____", "____"}));
    QFile::remove(Path("chart1.dat"));
  }
}

TEST_F(MainWindowTest, Fault2EmptySlotsOfAWholeRecordCountAsFree) {
  WriteBytes(Path("Name.dat"), NameRecord({"", "Bob", "", ""}));
  TGVmainForm &f = CreateAndPrompt();
  EXPECT_EQ(f.RadioButton5->Caption(), "____");
  TypeName("Ann");
  EXPECT_EQ(CurrentUserSlot(), 1);
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "Bob", "____", "____"}));
}

// 3. The free-slot mark is no name.
TEST_F(MainWindowTest, Fault3TypedFreeSlotMarkIsRefused) {
  TGVmainForm &f = CreateAndPrompt();
  ResetBeepCount();
  for (const char *typed : {"____", "  ____  "}) {
    TypeName(typed);
    EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK") << typed;
    EXPECT_EQ(Gv.UserName.str(), "");
    EXPECT_TRUE(f.Panel6->Visible());
    EXPECT_FALSE(f.Lessons1->Enabled());
  }
  EXPECT_EQ(BeepCount(), 2);
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_FALSE(Exists(Path("chart1.dat")));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.SlotButton(k)->Caption(), "____");
}

// 4. Length bytes are cut to their capacity when read.
TEST_F(MainWindowTest, Fault4DamagedLengthBytesAreCut) {
  auto names = NameRecord({"Ann", "____", "____", "____"});
  names[51] = 120;  // slot 2 claims 120 characters of a 50-character field
  for (int i = 0; i < 50; ++i) names[52 + std::size_t(i)] = 'z';
  WriteBytes(Path("Name.dat"), names);
  std::vector<std::uint8_t> chart(840, 0);
  chart[408] = 77;  // SessionPercent claims 77 characters of 5
  for (int i = 0; i < 5; ++i) chart[409 + std::size_t(i)] = std::uint8_t('1' + i);
  WriteBytes(Path("chart1.dat"), chart);
  TGVmainForm &f = CreateAndPrompt();
  EXPECT_EQ(f.RadioButton6->Caption(), std::string(50, 'z'));
  TypeName("Ann");
  EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), "12345");
  EXPECT_EQ(Gv.LastKeyAccuracy.Reserved, (std::array<std::uint8_t, 6>{}));
}

// 5. A damaged progress file, and one that can be neither opened nor created.
TEST_F(MainWindowTest, Fault5OddRecordsTheLastWholePairIsUsedAndTheTailKept) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  std::vector<std::uint8_t> pair(840, 0);
  pair[408] = 4;
  pair[409] = ' ';
  pair[410] = '5';
  pair[411] = '0';
  pair[412] = '%';
  std::vector<std::uint8_t> lone(420, 0x42), partial(100, 0x43);
  for (auto tail : {lone, partial}) {
    ResetProgram();
    std::vector<std::uint8_t> file = pair;
    file.insert(file.end(), tail.begin(), tail.end());
    WriteBytes(Path("chart1.dat"), file);
    TGVmainForm &f = CreateAndPrompt();
    TypeName("Ann");
    EXPECT_FALSE(f.Panel6->Visible());
    EXPECT_TRUE(dialogs_.empty());
    EXPECT_EQ(Gv.LastKeyAccuracy.SessionPercent.str(), " 50%");
    f.label90->SetCaption(" 75%");
    CloseProgram();
    auto bytes = ReadBytes(Path("chart1.dat"));
    ASSERT_EQ(bytes.size(), file.size());
    EXPECT_EQ(std::string(bytes.begin() + 409, bytes.begin() + 413), " 75%");
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 840, bytes.end()), tail);
  }
}

TEST_F(MainWindowTest, Fault5UnmakeableProgressFileStillLetsTheUserIn) {
  QDir(dir_.path()).mkdir("chart1.dat");  // in the way of the file
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].type, mtError);
  EXPECT_NE(dialogs_[0].text.find("\"chart1.dat\""), std::string::npos);
  EXPECT_EQ(Gv.UserName.str(), "Ann");
  EXPECT_FALSE(f.Panel6->Visible());
  EXPECT_TRUE(f.Lessons1->Enabled());
  f.ExitGorvane1->Click();
  ASSERT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(dialogs_[1].type, mtInformation);  // the "No stats can be saved." message
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "____", "____", "____"}));
}

// 6. A missing keyboard picture is reported by name and everything else still happens.
TEST_F(MainWindowTest, Fault6MissingKeyboardPicture) {
  TGVmainForm &f = Create(false);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].type, mtError);
  EXPECT_NE(dialogs_[0].text.find("\"vorpix4.bmp\""), std::string::npos);
  EXPECT_TRUE(f.Image1->Picture().Empty());
  EXPECT_EQ(Gv.Adjuster, 23001);
  EXPECT_TRUE(Gv.NamePromptPending);
  EXPECT_EQ(f.Label163->Caption(), "Version 2.1");
  EXPECT_EQ(f.Width(), 800);
  EXPECT_EQ(f.Label185->Font().Size(), 12);
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"____", "____", "____", "____"}));
  f.Show();
  clock_.Advance(2000);
  EXPECT_TRUE(f.Panel6->Visible());
  EXPECT_EQ(BeepCount(), 1);
}

TEST_F(MainWindowTest, Fault6MissingSmallPictureIn640Layout) {
  Screen.Override(640, 96);
  TGVmainForm &f = Create(false);
  ASSERT_EQ(dialogs_.size(), 2u);  // at creation and again in the 640 x 480 layout
  for (const auto &d : dialogs_) EXPECT_NE(d.text.find("\"vorpix9.bmp\""), std::string::npos);
  EXPECT_TRUE(Gv.Small640Layout);
  EXPECT_EQ(f.Width(), 640);
  EXPECT_TRUE(Exists(Path("Name.dat")));
}
