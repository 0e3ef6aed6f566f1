// The mended faults of the chase window, and the other failures it reports.
#include <sys/stat.h>

#include "chase/ChaseHarness.h"
#include "platform/Dialogs.h"

namespace {

class ChaseFaults : public ChaseTest {
protected:
  void TearDown() override {
    TOpenDialog::SetHook({});
    ChaseTest::TearDown();
  }
  // "Choose File" answered with a name (false: the user cancels).
  void ChooseFile(const std::string &name, bool ok = true) {
    TOpenDialog::SetHook([name, ok](TOpenDialog &d) {
      d.FileName = name;
      return ok;
    });
    GVform->Button16->Click();
  }
};

TEST_F(ChaseFaults, SpaceWithNoFileOpenRefusesToStart) {
  Open({});  // no "phrases.gvt"
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text,
            "The file \"phrases.gvt\" was not found. Be sure that it is installed in the GV directory.");
  EXPECT_EQ(dialogs_[0].type, mtError);
  dialogs_.clear();
  Press(' ');
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_NE(dialogs_[0].text.find("Choose File"), std::string::npos);
  // Nothing of a run has started.
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_FALSE(Chase.Revealing);
  EXPECT_FALSE(Chase.LinesLoaded);
  EXPECT_FALSE(GVform->WPMtimer->Enabled());
  EXPECT_TRUE(GVform->Button12->Enabled());
  EXPECT_TRUE(GVform->Help1->Enabled());
  EXPECT_EQ(GVform->Label26->Caption(), "Escape = Return to Main Menu");
  // Repeat stays off; a file chosen now gives a pair, and Repeat after the run.
  GVform->Button1->Click();
  WriteLines("mine.gvt", {"first line", "second line"});
  ChooseFile(Path("mine.gvt").toStdString());
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_EQ(Chase.ChaseLine1.str(), "first line");
  Press(27);
  EXPECT_TRUE(GVform->Button1->Enabled());
}

TEST_F(ChaseFaults, ChooseFileKeepsTheWorkingFileWhenTheNewOneFails) {
  Open({"one", "two", "three", "four"});
  Press(' ');
  Press(27);  // "one"/"two" read
  ASSERT_EQ(::mkfifo(Path("pipe.gvt").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.gvt"));
  const std::string failing[] = {Path("missing.gvt").toStdString(), Path("pipe.gvt").toStdString(),
                                 Path("folder.gvt").toStdString()};
  for (const std::string &name : failing) {
    dialogs_.clear();
    ChooseFile(name);  // a FIFO must not block: this returns
    ASSERT_EQ(dialogs_.size(), 1u) << name;
    EXPECT_EQ(dialogs_[0].text, "The file \"" + name +
                                    "\" was not found, or else the file is not an ascii text file. Do not press "
                                    "the spacebar until you have opened a file to use, or the program will not "
                                    "work properly.");
  }
  // Cancelling the dialog changes nothing either.
  dialogs_.clear();
  ChooseFile(Path("missing.gvt").toStdString(), false);
  EXPECT_TRUE(dialogs_.empty());
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "three");
  EXPECT_EQ(Chase.ChaseLine2.str(), "four");
}

TEST_F(ChaseFaults, ANewFileTakesEffectAtTheNextPairRead) {
  Open({"one", "two", "three", "four"});
  Press(' ');
  Press(27);
  WriteLines("other.gvt", {"alpha", "beta"});
  ChooseFile(Path("other.gvt").toStdString());
  EXPECT_TRUE(dialogs_.empty());
  GVform->Button1->Click();  // Repeat: the old pair once more
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "one");
  Press(27);
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "alpha");
  EXPECT_EQ(Chase.ChaseLine2.str(), "beta");
}

TEST_F(ChaseFaults, EmptyLinesArePassedOverSoEveryRunCanEnd) {
  Open({"", "A", "", "", "B", "C", ""});
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "A");
  EXPECT_EQ(Chase.ChaseLine2.str(), "B");
  Type("AB");
  EXPECT_FALSE(Gv.TypingActive);  // caught or ended: the run is over
  clock_.Advance(800);
  Press(' ');
  EXPECT_EQ(Chase.ChaseLine1.str(), "C");
  EXPECT_EQ(Chase.ChaseLine2.str(), "B");
}

// A file without a pair says so at every Space, also after other files gave pairs; the pair in
// hand stays for Repeat, and the next file starts from its own first line.
TEST_F(ChaseFaults, AFileWithoutAPairSaysSoEveryTime) {
  const struct {
    std::vector<std::string> lines;
    const char *says;
  } cases[] = {
      {{}, "has no lines to type"},
      {{"", "", ""}, "has no lines to type"},
      {{"lonely"}, "has only one line to type, and a run takes two"},
      {{"", "lonely", ""}, "has only one line to type, and a run takes two"},
  };
  Open({"one", "two", "three", "four"});
  Press(' ');
  Press(27);  // "one"/"two" read
  for (const auto &c : cases) {
    SCOPED_TRACE(c.lines.size());
    WriteLines("short.gvt", c.lines);
    ChooseFile(Path("short.gvt").toStdString());
    for (int press = 0; press < 2; ++press) {
      dialogs_.clear();
      Press(' ');
      ASSERT_EQ(dialogs_.size(), 1u);
      EXPECT_EQ(dialogs_[0].text, "The file \"" + Path("short.gvt").toStdString() + "\" " + c.says +
                                      ". Click \"Choose File\" to pick another text.");
      EXPECT_EQ(dialogs_[0].type, mtError);
      EXPECT_FALSE(Gv.TypingActive);
      EXPECT_TRUE(GVform->Button16->Enabled());
    }
    EXPECT_EQ(Chase.ChaseLine1.str(), "one");
    EXPECT_EQ(Chase.ChaseLine2.str(), "two");
    GVform->Button1->Click();  // Repeat: the pair in hand
    Press(' ');
    EXPECT_TRUE(Gv.TypingActive);
    EXPECT_EQ(Chase.ChaseLine1.str(), "one");
    Press(27);
  }
  WriteLines("next.gvt", {"alpha", "beta", "gamma"});
  ChooseFile(Path("next.gvt").toStdString());
  dialogs_.clear();
  Press(' ');
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(Chase.ChaseLine1.str(), "alpha");
  EXPECT_EQ(Chase.ChaseLine2.str(), "beta");
  Press(27);
  Press(' ');  // an odd last line of a file that gave a pair runs with the line before it
  EXPECT_EQ(Chase.ChaseLine1.str(), "gamma");
  EXPECT_EQ(Chase.ChaseLine2.str(), "beta");
  Press(27);
  Press(' ');  // and its end repeats the last pair
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(Chase.ChaseLine1.str(), "gamma");
}

TEST_F(ChaseFaults, AFileWithNothingToTypeRefusesToStart) {
  Open({"", "", ""});
  Press(' ');
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_EQ(dialogs_[0].text,
            "The file \"phrases.gvt\" has no lines to type. Click \"Choose File\" to pick another text.");
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_FALSE(Chase.LinesLoaded);
  EXPECT_FALSE(GVform->Button1->Enabled());
}

TEST_F(ChaseFaults, AMissingKeyboardPictureIsReportedAndTheWindowGoesOn) {
  WriteLines("phrases.gvt", {"abc", "def"});
  CreateAndPrompt();
  TypeName("Ann");
  ASSERT_TRUE(QFile::remove(Path("vorpix4.bmp")));
  dialogs_.clear();
  GVmainForm->GVTwoRowsClick();
  ASSERT_EQ(dialogs_.size(), 1u);
  EXPECT_NE(dialogs_[0].text.find("\"vorpix4.bmp\""), std::string::npos);
  EXPECT_TRUE(GVform->Image1->Picture().Empty());
  // Every reset happened, the idle handler is in, the file is open, and a run goes.
  EXPECT_TRUE(Gv.ChaseWindowOpen);
  EXPECT_TRUE(bool(Application.OnIdle()));
  EXPECT_TRUE(Chase.ChaseLineFile.IsOpen());
  EXPECT_EQ(GVform->Label25->Caption(), "Spacebar = Begin");
  EXPECT_EQ(Chase.RevealSeconds, 0.001);
  EXPECT_TRUE(GVform->Enabled());
  Gv.Adjuster = 301;
  Press(' ');
  IdleCalls(3);
  EXPECT_EQ(RowText(94), "ab");
}

TEST_F(ChaseFaults, TheBlockAfterACatchCannotClearTheSpeedPanelsBlock) {
  Open({"abc", "defghij", "klm", "nopqrst"});
  Press(' ');
  Type("abcd");  // typed ahead: a catch
  ASSERT_TRUE(Chase.Caught);
  clock_.Advance(300);
  GVform->Button12->Click();  // Adjust Speed inside the 800 ms
  GVform->Button14->Click();
  GVform->ScrollBar1->SetPosition(1);  // the conversion ends at once
  IdleCalls(1);
  ASSERT_FALSE(Chase.AdjustPanelOpen);
  clock_.Advance(600);  // the catch's block runs out
  EXPECT_FALSE(GVform->Timer2->Enabled());
  EXPECT_TRUE(Chase.KeysBlocked);
  EXPECT_EQ(Press(' '), 0);
  EXPECT_FALSE(Gv.TypingActive);
  GVform->Button13->Click();
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_EQ(Chase.ChaseLine1.str(), "klm");
}

TEST_F(ChaseFaults, KeysJustAfterACatchAreSwallowed) {
  Open({"abc", "defghij", "klm", "nopqrst"});
  Press(' ');
  Type("abcd");
  ASSERT_TRUE(Chase.Caught);
  clock_.Advance(799);
  EXPECT_EQ(Press(' '), 0);
  EXPECT_FALSE(Gv.TypingActive);
  clock_.Advance(1);
  EXPECT_FALSE(Chase.KeysBlocked);
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive);
}

TEST_F(ChaseFaults, OkOnTheSpeedPanelLeavesHelpToAnOpenHelpWindow) {
  Open();
  for (bool helpOpen : {true, false}) {
    GVform->Button12->Click();
    EXPECT_FALSE(GVform->Help1->Enabled());
    Gv.HelpWindowOpen = helpOpen;
    GVform->Button13->Click();
    EXPECT_EQ(GVform->Help1->Enabled(), !helpOpen);
  }
}

TEST_F(ChaseFaults, TheConversionCounterNeverRunsPastALoweredSetting) {
  Open();
  GVform->Button12->Click();
  GVform->Button14->Click();  // at 23001
  IdleCalls(60);  // 12000 iterations into the first letter
  EXPECT_EQ(GVform->BiGauge1->Value(), 1);
  GVform->ScrollBar1->SetPosition(50);  // 5001: already passed
  IdleCalls(1);
  EXPECT_EQ(GVform->BiGauge1->Value(), 2);  // counted at once, not after 2^32 more
  EXPECT_LE(Chase.IdleCounter, 5001u);
}

}  // namespace
