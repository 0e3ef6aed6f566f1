// users, the name panel and the user names file "Name.dat".
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "support/MainWindowHarness.h"

namespace {
// Takes the first part by value and appends to that copy, so the same record can be passed for
// both arguments.
std::vector<std::uint8_t> Cat2(std::vector<std::uint8_t> a, const std::vector<std::uint8_t> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Shown when a typed name matches no stored one and no slot is free to take it.
const char *kInvalid =
    "Invalid Name! Choose a name from the list. If you want to delete a name, check it and click the \"Delete Name\" "
    "button. You can then type in a new name.";
}

// The file is made when the program starts, before a user is chosen, and "____" is the mark of a
// free slot both on disk and in memory.
TEST_F(MainWindowTest, MissingNamesFileIsCreatedWithFourFreeSlots) {
  Create();
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"____", "____", "____", "____"}));
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Gv.UserNames[k].str(), "____");
}

TEST_F(MainWindowTest, StoredNamesShowOnTheSlotButtons) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "Bob", "Carla"}));
  TGVmainForm &f = Create();
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  EXPECT_EQ(f.RadioButton6->Caption(), "____");
  EXPECT_EQ(f.RadioButton7->Caption(), "Bob");
  EXPECT_EQ(f.RadioButton8->Caption(), "Carla");
}

// The file has 2 * 204 + 1 = 409 bytes. The second record gives the names, the close writes them
// over both records, and the odd last byte stays where it is.
TEST_F(MainWindowTest, SeveralRecordsTheLastWinsAndAllAreRewritten) {
  auto a = NameRecord({"Old", "____", "____", "____"}), b = NameRecord({"Ann", "Bob", "____", "____"});
  std::vector<std::uint8_t> file = a;
  file.insert(file.end(), b.begin(), b.end());
  file.push_back(0x55);  // a partial record at the end is invisible and survives
  WriteBytes(Path("Name.dat"), file);
  TGVmainForm &f = Create();
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  EXPECT_EQ(f.RadioButton6->Caption(), "Bob");
  CloseProgram();
  std::vector<std::uint8_t> expected = b;
  expected.insert(expected.end(), b.begin(), b.end());
  expected.push_back(0x55);
  EXPECT_EQ(ReadBytes(Path("Name.dat")), expected);
}

// The spaces around the name go first and the cut to ten comes after, so a cut name can end in a
// space: "Ann Marie Lee" becomes "Ann Marie ", while "  Ann  " becomes "Ann". The stored form must
// be the same in the user name, the slot, its caption and the box.
TEST_F(MainWindowTest, TypedNamesAreTrimmedAndCutToTenCharacters) {
  struct Case {
    const char *typed, *stored;
  };
  const Case cases[] = {{"  Christopher  ", "Christophe"}, {"Ann Marie Lee", "Ann Marie "}, {"Ann Maria Lee", "Ann Maria "},
                        {"  Ann  ", "Ann"},                {"Jo", "Jo"},                   {"Bo Bo Bo Bob", "Bo Bo Bo B"}};
  for (const Case &c : cases) {
    ResetProgram();
    // Each case needs four free slots, so that its name lands in slot 1.
    QFile::remove(Path("Name.dat"));
    TGVmainForm &f = CreateAndPrompt();
    TypeName(c.typed);
    EXPECT_EQ(Gv.UserName.str(), c.stored) << c.typed;
    EXPECT_EQ(f.RadioButton5->Caption(), c.stored);
    EXPECT_EQ(Gv.UserNames[1].str(), c.stored);
    EXPECT_EQ(f.ComboBox1->Text(), c.stored);
    EXPECT_FALSE(f.Panel6->Visible());
    EXPECT_FALSE(f.Panel6->Enabled());
    EXPECT_TRUE(f.Lessons1->Enabled());
    EXPECT_TRUE(f.Help2->Enabled());
  }
  // "Ann Maria Lee": its tenth character is a letter; "Ann Marie Lee" keeps a trailing space.
  EXPECT_TRUE(dialogs_.empty());
}

// Trimming leaves nothing, which counts as no name: one beep, the prompt back in the box with the
// focus, and no dialog. The lessons stay locked until a name is accepted.
TEST_F(MainWindowTest, ANameOfSpacesOnlyIsRefusedWithABeep) {
  TGVmainForm &f = CreateAndPrompt();
  ResetBeepCount();
  TypeName("    ");
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  EXPECT_TRUE(f.ComboBox1->Focused());
  EXPECT_EQ(Gv.UserName.str(), "");
  EXPECT_TRUE(f.Panel6->Visible());
  EXPECT_FALSE(f.Lessons1->Enabled());
  EXPECT_TRUE(dialogs_.empty());
}

// The prompt itself and an empty box both mean that no name was given, so the prompt can't become
// a user name.
TEST_F(MainWindowTest, OkWithNothingChosenBeeps) {
  TGVmainForm &f = CreateAndPrompt();
  ResetBeepCount();
  f.BitBtn1->Click();  // the box shows its default text
  TypeName("");
  EXPECT_EQ(BeepCount(), 2);
  EXPECT_TRUE(f.Panel6->Visible());
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
}

TEST_F(MainWindowTest, AllSlotsTakenANewNameIsInvalid) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "Carla", "Dan"}));
  TGVmainForm &f = CreateAndPrompt();
  ResetBeepCount();
  // A typed name goes before a checked slot: Bob is not chosen here, and the refusal takes the
  // check off his slot.
  f.RadioButton6->SetChecked(true);
  TypeName("Eve");
  EXPECT_EQ(BeepCount(), 1);
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, kInvalid);
  EXPECT_EQ(dialogs_[0].type, mtError);
  EXPECT_EQ(dialogs_[0].buttons, mbOK);
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  EXPECT_FALSE(f.RadioButton6->Checked());
  EXPECT_TRUE(f.Panel6->Visible());
  EXPECT_EQ(Gv.UserName.str(), "Eve");  // keeps the refused name until a later choice
  // A stored name in other letter case is a new name too.
  TypeName("ann");
  EXPECT_EQ(dialogs_.size(), 2u);
  // The stored name itself is accepted.
  TypeName("Ann");
  EXPECT_FALSE(f.Panel6->Visible());
  EXPECT_EQ(Gv.UserName.str(), "Ann");
}

// Names are compared with their letter case, so "ANN" is another user with slot 2 and
// "chart2.dat". Choosing her makes no progress file for "Ann", whose slot was not used.
TEST_F(MainWindowTest, OtherLetterCaseTakesAFreeSlot) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  TGVmainForm &f = CreateAndPrompt();
  TypeName("ANN");
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  EXPECT_EQ(f.RadioButton6->Caption(), "ANN");
  EXPECT_TRUE(Exists(Path("chart2.dat")));
  EXPECT_FALSE(Exists(Path("chart1.dat")));
}

TEST_F(MainWindowTest, ClickingAStoredNameShowsItInTheBox) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "____", "Bob", "____"}));
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton7->UserClick();
  // The box text is set when the slot receives the focus, so the focus change has to be carried
  // through before the checks.
  Application.SyncFocus();
  EXPECT_EQ(f.ComboBox1->Text(), "Bob");
  EXPECT_TRUE(f.RadioButton7->Checked());
  // A free slot cannot be checked: the focus goes back to the box.
  f.RadioButton6->UserClick();
  Application.SyncFocus();
  EXPECT_FALSE(f.RadioButton6->Checked());
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  EXPECT_TRUE(f.ComboBox1->Focused());
  // The box taking the focus unchecks every slot.
  f.RadioButton5->SetChecked(true);
  // Called directly to stand for the focus arriving. With all slots unchecked, an earlier click
  // can't decide in place of the name that is typed next.
  f.ComboBox1Enter();
  for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.SlotButton(k)->Checked());
}

TEST_F(MainWindowTest, ACheckedSlotWithTheDefaultTextIsChosen) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "____", "____"}));
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton6->SetChecked(true);
  // The prompt counts as nothing typed, so the checked slot decides. It is set last so that the
  // box surely holds it when OK is clicked.
  f.ComboBox1->SetText("Enter a name and click OK");
  f.BitBtn1->Click();
  EXPECT_EQ(Gv.UserName.str(), "Bob");
  EXPECT_EQ(f.ComboBox1->Text(), "Bob");
  EXPECT_FALSE(f.Panel6->Visible());
  EXPECT_TRUE(f.Lessons1->Enabled());
  EXPECT_TRUE(Exists(Path("chart2.dat")));
}

// Cancel must change nothing. OK frees the slot and removes the progress file at once, while
// "Name.dat" keeps the old name until the close.
TEST_F(MainWindowTest, DeleteAsksThenFreesTheSlotAndDeletesItsFile) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "____", "____"}));
  WriteBytes(Path("chart2.dat"), std::vector<std::uint8_t>(840, 0));
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton6->UserClick();
  Application.SyncFocus();
  // Queues a single answer; the second question finds the queue empty and gets OK.
  answers_ = {mrCancel};
  f.Button4->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "Do you want to delete the name \"Bob\"");
  EXPECT_EQ(dialogs_[0].type, mtConfirmation);
  EXPECT_EQ(dialogs_[0].buttons, mbOKCancel);
  EXPECT_EQ(f.RadioButton6->Caption(), "Bob");
  EXPECT_TRUE(Exists(Path("chart2.dat")));

  f.Button4->Click();  // OK this time
  EXPECT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(f.RadioButton6->Caption(), "____");
  EXPECT_FALSE(f.RadioButton6->Checked());
  // In memory a deleted name is an empty string, although the caption shows the mark of a free
  // slot.
  EXPECT_EQ(Gv.UserNames[2].str(), "");
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  EXPECT_TRUE(f.ComboBox1->Focused());
  EXPECT_FALSE(Exists(Path("chart2.dat")));
  // The name leaves "Name.dat" only at close.
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "Bob", "____", "____"}));

  // Nothing checked: no question, only the default text.
  f.Button4->Click();
  EXPECT_EQ(dialogs_.size(), 2u);
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  // The freed slot takes the next new name.
  TypeName("Carla");
  EXPECT_EQ(f.RadioButton6->Caption(), "Carla");
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "Carla", "____", "____"}));
}

// The question comes before the check for a free slot. After OK there is nothing to delete, so the
// program beeps, and the slot only loses its check.
TEST_F(MainWindowTest, DeleteOnACheckedFreeSlotBeeps) {
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton5->SetChecked(true);  // only code can check a free slot
  ResetBeepCount();
  f.Button4->Click();
  ASSERT_EQ(dialogs_.size(), 1u);  // the question is asked for a free slot too
  EXPECT_EQ(dialogs_[0].text, "Do you want to delete the name \"____\"");
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_FALSE(f.RadioButton5->Checked());
  EXPECT_EQ(f.RadioButton5->Caption(), "____");
}

// After the deletion both the name in slot 1 and the current user are empty. The close must not
// take them for a match, or it would look for the file just deleted and report it missing. The
// empty slot is saved as "____".
TEST_F(MainWindowTest, DeletedNameSavedAsFreeWhenClosingBeforeChoosing) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "Carla", "____"}));
  WriteBytes(Path("chart1.dat"), std::vector<std::uint8_t>(840, 7));
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton5->UserClick();
  Application.SyncFocus();
  f.Button4->Click();
  EXPECT_FALSE(Exists(Path("chart1.dat")));
  // Drops the question about the deletion, so that the check below sees only what the close
  // reports.
  dialogs_.clear();
  CloseProgram();
  // Mended fault 2: the empty current user matches no slot, so no progress message.
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_FALSE(Exists(Path("chart1.dat")));
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"____", "Bob", "Carla", "____"}));
}

TEST_F(MainWindowTest, ClosingBeforeChoosingRewritesOnlyTheNames) {
  WriteBytes(Path("Name.dat"), NameRecord({"____", "Bob", "Carla", "Dan"}));
  // Every byte is 3, so a session text or figure written by the close would show; with no user
  // chosen no progress may be saved.
  std::vector<std::uint8_t> chart(840, 3);
  WriteBytes(Path("chart2.dat"), chart);
  Create();
  CloseProgram();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(ReadBytes(Path("chart2.dat")), chart);
  // Slots 2..4 keep their names when slot 1 is free.
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"____", "Bob", "Carla", "Dan"}));
  EXPECT_TRUE(Application.Terminated());
}

// Unlike a missing progress file, a missing names file is made again after the message, because
// all four names are still in memory.
TEST_F(MainWindowTest, NamesFileMissingAtCloseIsReportedAndMadeAgain) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  ASSERT_TRUE(QFile::remove(Path("Name.dat")));
  f.ExitGorvane1->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text,
            "File Not Found! \"Name.dat\" should have been created when you first entered your name. The file may "
            "have been accidentally deleted.");
  EXPECT_EQ(dialogs_[0].type, mtError);
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "____", "____", "____"}));
}

TEST_F(MainWindowTest, NamesFileThatCannotBeMadeEndsTheProgram) {
  // A directory in place of the file makes both reading and creating fail, whatever rights the
  // test runs with.
  QDir(dir_.path()).mkdir("Name.dat");  // neither a file to open nor a name to create
  Create();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "The file \"name.dat\" could not be made. Click OK to terminate GV.");
  EXPECT_EQ(dialogs_[0].type, mtError);
  // The program ends itself after the message; without a names file it can't go on.
  EXPECT_TRUE(Application.Halted());
  EXPECT_TRUE(Application.Terminated());
}

// The same failure through the real start-up, with the user's files and the pictures taken from
// separate directories. It still returns 0, and HandDelayDlg stays null.
TEST_F(MainWindowTest, ProgramStartupEndsWithZeroWhenTheNamesFileCannotBeMade) {
  QDir(dir_.path()).mkdir("home");
  QDir(dir_.path()).mkdir("home/Name.dat");
  WritePictures();
  qputenv("GVTUTOR_HOME", dir_.filePath("home").toLocal8Bit());
  qputenv("GVTUTOR_DATA_SOURCE", dir_.path().toLocal8Bit());
  int rc = ProgramStartup();
  // Both are cleared before the checks, since a failed ASSERT leaves the test at once and the
  // settings would then reach later tests.
  qunsetenv("GVTUTOR_HOME");
  qunsetenv("GVTUTOR_DATA_SOURCE");
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(HandDelayDlg, nullptr);
  ASSERT_FALSE(dialogs_.empty());
  EXPECT_EQ(dialogs_.back().text, "The file \"name.dat\" could not be made. Click OK to terminate GV.");
}

// ---- Names that must never lose their user --------------------------------------------------

TEST_F(MainWindowTest, AStoredNameEndingInASpaceIsFoundByClickOrByTyping) {
  // The cut to ten letters stores "Ann Marie Lee" as "Ann Marie ".
  struct Case {
    std::vector<std::string> names;
    std::string typed;  // empty: click slot 1
  };
  // The typed name is trimmed to nine letters while the stored one has ten with its space, and the
  // two must still match. With free slots a miss would quietly open a second slot; with all slots
  // taken it would show the invalid name message. The cases cover both.
  const Case cases[] = {{{"Ann Marie ", "____", "____", "____"}, ""},
                        {{"Ann Marie ", "____", "____", "____"}, "Ann Marie"},
                        {{"Ann Marie ", "____", "____", "____"}, "Ann Marie Lee"},
                        {{"Ann Marie ", "Bob", "Cy", "Dee"}, "Ann Marie"},
                        {{"Ann Marie ", "Bob", "Cy", "Dee"}, ""}};
  for (const Case &c : cases) {
    ResetProgram();
    dialogs_.clear();
    WriteBytes(Path("Name.dat"), NameRecord(c.names));
    // A fill of 7 marks the user's own file. An idle session replaces no figure, so the first byte
    // must still be 7 after the close.
    WriteBytes(Path("chart1.dat"), std::vector<std::uint8_t>(840, 7));
    TGVmainForm &f = CreateAndPrompt();
    if (c.typed.empty())
      ChooseSlot(1);
    else
      TypeName(c.typed);
    EXPECT_EQ(Gv.UserName.str(), "Ann Marie ") << c.typed;
    EXPECT_FALSE(f.Panel6->Visible()) << c.typed;
    EXPECT_TRUE(dialogs_.empty()) << c.typed;
    EXPECT_EQ(f.RadioButton6->Caption(), c.names[1]) << "no second slot for the same user";
    CloseProgram();
    EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord(c.names)) << c.typed;
    auto chart = ReadBytes(Path("chart1.dat"));
    EXPECT_EQ(chart.size(), 840u);
    EXPECT_EQ(chart[0], 7) << "the user's own progress file is the one kept";
    EXPECT_FALSE(Exists(Path("chart2.dat"))) << c.typed;
  }
}

// The name alone can't tell two equal slots apart, so the program has to remember which one was
// clicked. Typing the name gives no such hint and takes the first match, slot 1.
TEST_F(MainWindowTest, OfTwoSlotsWithOneNameTheClickedOneIsUsed) {
  struct Case {
    int click;  // 0: typed
    const char *used, *untouched;
  };
  const Case cases[] = {{2, "chart2.dat", "chart1.dat"}, {1, "chart1.dat", "chart2.dat"}, {0, "chart1.dat", "chart2.dat"}};
  for (const Case &c : cases) {
    ResetProgram();
    WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Ann", "____", "____"}));
    WriteBytes(Path("chart1.dat"), std::vector<std::uint8_t>(840, 1));
    WriteBytes(Path("chart2.dat"), std::vector<std::uint8_t>(840, 2));
    CreateAndPrompt();
    if (c.click)
      ChooseSlot(c.click);
    else
      TypeName("Ann");
    EXPECT_EQ(Gv.UserName.str(), "Ann");
    EXPECT_EQ(CurrentUserSlot(), c.click ? c.click : 1);
    GVmainForm->label90->SetCaption("50%");
    CloseProgram();
    auto used = ReadBytes(Path(c.used)), untouched = ReadBytes(Path(c.untouched));
    // Byte 409 is the first letter of the session text, here the 5 of "50%".
    EXPECT_EQ(used[409], '5') << c.used << " takes the session";
    // The digit in the file name is also its fill value: "chart1.dat" has '1' at index 5 and was
    // filled with 1.
    EXPECT_EQ(untouched, std::vector<std::uint8_t>(840, std::uint8_t(c.untouched[5] - '0'))) << c.untouched;
  }
}

// The names file stores one byte per character, so letters that have no such byte are kept out
// while they are entered. Single keys are refused one at a time, and what was typed before stays.
TEST_F(MainWindowTest, TheNameBoxRefusesCharactersTheNamesFileCannotStore) {
  TGVmainForm &f = CreateAndPrompt();
  QLineEdit *edit = f.ComboBox1->Edit();
  edit->clear();
  for (QChar ch : QString::fromUtf8("Д李Zoë")) {  // typed one by one, as a keyboard sends them
    // The letter travels in the event's text and the key code is 0, so the test doesn't depend on
    // a keyboard layout.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(f.ComboBox1->Text(), "Zo\xEB");  // ë is in the code page; Д and 李 are not
  edit->insert(QString::fromUtf8("Дима"));  // what a paste does: refused whole
  EXPECT_EQ(f.ComboBox1->Text(), "Zo\xEB");
}

// Qt reads a single & in a button's text as the mark of a shortcut letter, so the program must
// double it for display while the caption keeps the name as typed. "A&&B" is shown from "A&&&&B".
// Ten times W is about the widest name that the cut to ten allows.
TEST_F(MainWindowTest, SlotCaptionsShowTheNameAsTypedAndWhole) {
  for (const char *name : {"&", "&____", "A&&B", "WWWWWWWWWW"}) {
    ResetProgram();
    QFile::remove(Path("Name.dat"));
    TGVmainForm &f = CreateAndPrompt();
    TypeName(name);
    ASSERT_EQ(f.RadioButton5->Caption(), name);
    QRadioButton *r = f.RadioButton5->Radio();
    QString shown = r->text();
    // Undoes the doubling; a lone & that the program failed to double would stay, and the text
    // would still look right, which is why the width is checked as well.
    shown.replace(QStringLiteral("&&"), QStringLiteral("&"));
    EXPECT_EQ(shown.toStdString(), name) << "shown without a mnemonic";
    // The size hint is the room Qt needs for the whole text; more than the button's real width
    // would cut the name off.
    EXPECT_LE(r->sizeHint().width(), r->width()) << name << " is clipped";
  }
}

// The last record wins only if it holds a name, so trailing zeros don't wipe out the users. The
// close then repairs the zero record as well, by writing the current names over both.
TEST_F(MainWindowTest, ARecordWithNoNameAfterGoodOnesDoesNotWin) {
  auto good = NameRecord({"Ann", "", "Bob", "____"});
  std::vector<std::uint8_t> file = good;
  file.insert(file.end(), kNameRecordSize, 0);  // zeros after the good record, as a crash leaves
  WriteBytes(Path("Name.dat"), file);
  TGVmainForm &f = Create();
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  // Free because no "chart2.dat" exists; with that file there the slot would be held back.
  EXPECT_EQ(f.RadioButton6->Caption(), "____");  // an empty slot inside a whole record is free
  EXPECT_EQ(f.RadioButton7->Caption(), "Bob");
  CloseProgram();
  auto saved = NameRecord({"Ann", "____", "Bob", "____"});
  EXPECT_EQ(ReadBytes(Path("Name.dat")), Cat2(saved, saved));
}

// The arrow key moves the focus, and with it the check and the box text, to the next slot. Delete
// goes by the check, so all three must agree or the wrong user would be named.
TEST_F(MainWindowTest, TheArrowKeysMoveTheCheckToTheSlotThatDeleteAsksAbout) {
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "Bob", "____", "____"}));
  TGVmainForm &f = CreateAndPrompt();
  f.RadioButton5->UserClick();
  Application.SyncFocus();
  QTest::keyClick(f.RadioButton5->Widget(), Qt::Key_Down);
  Application.SyncFocus();
  EXPECT_TRUE(f.RadioButton6->Checked());
  EXPECT_FALSE(f.RadioButton5->Checked());
  EXPECT_EQ(f.ComboBox1->Text(), "Bob");  // the slot's enter handler ran
  answers_.push_back(mrCancel);
  f.Button4->Click();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text, "Do you want to delete the name \"Bob\"");
}

TEST_F(MainWindowTest, AClickIntoTheNameBoxThenTypingReplacesThePrompt) {
  TGVmainForm &f = CreateAndPrompt();
  QLineEdit *edit = f.ComboBox1->Edit();
  QTest::qWait(20);  // the box selects its text when the focus arrives
  ASSERT_EQ(edit->selectedText().toStdString(), kNameBoxDefault);
  // A click in a line edit normally drops the selection. Here the prompt must stay selected, or
  // the typed letters would be put into the middle of it.
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
  QTest::keyClicks(edit, "Bob");
  EXPECT_EQ(f.ComboBox1->Text(), "Bob");
  f.BitBtn1->Click();
  EXPECT_EQ(Gv.UserName.str(), "Bob");
}

// ---- Names files that were damaged or written by something else ----------------------------------

TEST_F(MainWindowTest, AShortNamesFileKeepsTheNamesItHoldsAndGivesNoOneAnothersProgress) {
  // Name k starts at byte (k - 1) * 51, so Bob's length is at 51 and his letters at 52 to 54.
  // Fills of 1, 2 and 3 show whose progress ends up where.
  const auto whole = NameRecord({"Ann", "Bob", "Cat", "____"});
  const std::vector<std::uint8_t> anns(840, 1), bobs(840, 2), cats(840, 3);
  struct Case {
    std::size_t size;
    std::vector<std::string> shown;  // the slot captions; "" for a slot kept for its progress file
    int bobsSlot;                    // where "Bob" typed goes
  };
  // A name counts only if all its letters are there: 55 bytes keep Bob and 54 lose him, rather
  // than leaving a "Bo". With one byte even Ann is lost. Slot 4 has no progress file, so it is
  // free in every case.
  const Case cases[] = {
      {100, {"Ann", "Bob", "", "____"}, 2},   // both names whole; Cat's slot is cut off
      {55, {"Ann", "Bob", "", "____"}, 2},    // just Bob's three letters
      {54, {"Ann", "", "", "____"}, 4},       // Bob's last letter is gone: a new slot, not Ann's
      {1, {"", "", "", "____"}, 4},
  };
  for (const Case &c : cases) {
    ResetProgram();
    dialogs_.clear();
    // An earlier case may have put Bob in slot 4 and left his file, which would hold that slot
    // back in this case.
    QFile::remove(Path("chart4.dat"));
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(c.size));
    WriteBytes(Path("Name.dat"), cut);
    WriteBytes(Path("chart1.dat"), anns);
    WriteBytes(Path("chart2.dat"), bobs);
    WriteBytes(Path("chart3.dat"), cats);
    TGVmainForm &f = CreateAndPrompt();
    ASSERT_EQ(dialogs_.size(), 1u) << c.size;
    EXPECT_EQ(dialogs_[0].text,
              "The file \"Name.dat\" is damaged: it is shorter than one record of names. The names still in it are "
              "shown. A slot whose name was lost stays empty while its progress file is there, so that no one is "
              "given another user's progress.");
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.SlotButton(k)->Caption(), c.shown[std::size_t(k - 1)]) << c.size << " slot " << k;
    EXPECT_EQ(ReadBytes(Path("Name.dat")), cut) << "left as it is until the close";
    TypeName("Bob");
    EXPECT_EQ(CurrentUserSlot(), c.bobsSlot) << c.size;
    // The first reserved byte comes from byte 414 of the file: 2 if Bob's own file was loaded, 0
    // if he started with a new one.
    EXPECT_EQ(Gv.LastKeyAccuracy.Reserved[0], c.bobsSlot == 2 ? 2 : 0) << "Bob's own progress, or none";
    f.label90->SetCaption(" 50%");
    CloseProgram();
    EXPECT_EQ(dialogs_.size(), 1u) << "said once";
    // A slot kept for a lost name is saved empty and not as "____", so it is still held back at
    // the next start.
    std::vector<std::string> saved = c.shown;
    saved[std::size_t(c.bobsSlot - 1)] = "Bob";
    EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord(saved)) << "the record, whole again";
    EXPECT_EQ(ReadBytes(Path("chart1.dat")), anns);
    EXPECT_EQ(ReadBytes(Path("chart3.dat")), cats);
    if (c.bobsSlot != 2) {
      EXPECT_EQ(ReadBytes(Path("chart2.dat")), bobs) << "kept for the user whose name was lost";
    }
  }
}

// An empty name has two meanings, told apart by the progress file. Slot 2 has one and stays empty,
// so its figures can't pass to a new user; slot 3 has none and becomes free, so Dan gets it. The
// record is whole, so there is no message about damage.
TEST_F(MainWindowTest, ASlotWithoutANameIsKeptWhileItsProgressFileIsThere) {
  // A whole record with an empty slot, and a names file that cannot be read: a slot whose
  // progress file is there stays empty, and the closed slot is saved empty again.
  WriteBytes(Path("Name.dat"), NameRecord({"Ann", "", "", "____"}));
  const std::vector<std::uint8_t> lost(840, 7);
  WriteBytes(Path("chart2.dat"), lost);
  TGVmainForm &f = CreateAndPrompt();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(f.RadioButton6->Caption(), "");
  EXPECT_EQ(f.RadioButton7->Caption(), "____");
  TypeName("Dan");
  EXPECT_EQ(CurrentUserSlot(), 3);
  CloseProgram();
  EXPECT_EQ(ReadBytes(Path("Name.dat")), NameRecord({"Ann", "", "Dan", "____"}));
  EXPECT_EQ(ReadBytes(Path("chart2.dat")), lost);
}

// The stored length may count NULs after the letters. They must be dropped on loading, or the
// typed "Ann" would not match and would take slot 3 with new progress.
TEST_F(MainWindowTest, NamesPaddedWithNulsMatchTheTypedName) {
  std::vector<std::uint8_t> names = NameRecord({"Ann", "Bob", "____", "____"});
  names[0] = 50;  // "Ann" and 47 NULs
  // The second name starts at 51, so its fourth letter is byte 55; the length of 4 set next takes
  // this NUL in.
  names[51 + 4] = 0;
  names[51] = 4;  // "Bob" and one NUL
  WriteBytes(Path("Name.dat"), names);
  TGVmainForm &f = CreateAndPrompt();
  EXPECT_EQ(f.RadioButton5->Caption(), "Ann");
  EXPECT_EQ(f.RadioButton6->Caption(), "Bob");
  TypeName("Ann");
  EXPECT_EQ(CurrentUserSlot(), 1);
  EXPECT_EQ(f.RadioButton7->Caption(), "____") << "no free slot taken";
  EXPECT_TRUE(dialogs_.empty());
}
