// The comments in the chase window as a user meets them: runs typed on the keyboard, the tone
// buttons, leaving and reopening the window, and the comment box showing each text whole.
#include <QFontMetrics>

#include "chase/ChaseHarness.h"
#include "chase/Comments.h"
#include "chase/test_comments_texts.h"
#include "support/ScriptedRandom.h"

namespace {

const char *const kPair[] = {"the cat sat", "on the mat"};

class CommentWindowTest : public ChaseTest {
protected:
  ScriptedRandom rnd;

  void SetUp() override {
    ChaseTest::SetUp();
    SetRandomSource(&rnd);
  }
  void TearDown() override {
    SetRandomSource(nullptr);
    ChaseTest::TearDown();
  }
  // A run typed without a miss: the first key of row 2 catches the cursor, which is still
  // revealing row 1 at the default setting. Then the keys blocked after the catch come free.
  std::string CaughtRun() {
    Press(' ');
    Type(kPair[0]);
    Press(kPair[1][0]);
    EXPECT_TRUE(Chase.Caught);
    clock_.Advance(900);
    return GVform->Label3->Caption();
  }
  void Roll(int k, int n) { rnd.PushResult(k - 1, n); }
};

TEST_F(CommentWindowTest, RunsGetWelcomeSecondTryThenTheChosenTone) {
  Open({kPair[0], kPair[1]});
  Press(' ');
  Type("th");
  Press(27);  // a quit run is not commented and leaves the welcome for the next one
  EXPECT_EQ(GVform->Label3->Caption(), "You quit early, Ann. Try again, when ready.");
  EXPECT_EQ(CaughtRun().substr(0, 14), "Welcome, Ann! ");
  EXPECT_EQ(CaughtRun(), "Good typing, Ann, you caught the GV cursor on your second try! Continue adjusting the "
                         "speed, if you need to.");
  // Far above 80 W.P.M. since the welcome run, which counted the milestones silently; the same
  // speed again is no new best.
  EXPECT_TRUE(Comments.Over80);
  Roll(5, 10);
  EXPECT_EQ(CaughtRun(), "Put the speed up faster if you want to impress this computer!");

  GVform->Button11->Click();  // "Be Kind"
  EXPECT_TRUE(GVform->Panel1->Focused());
  Roll(7, 8);
  EXPECT_EQ(CaughtRun(), "Sensational work, Ann!");

  Press(27);  // leave the window, open it again: welcome, then the taunting tone
  ASSERT_FALSE(Gv.ChaseWindowOpen);
  GVmainForm->GVTwoRowsClick();
  ASSERT_TRUE(Gv.ChaseWindowOpen);
  EXPECT_EQ(CaughtRun().substr(0, 14), "Welcome, Ann! ");
  CaughtRun();
  Roll(1, 10);
  EXPECT_EQ(CaughtRun(), "Lucky catch, Ann!");
  EXPECT_EQ(Gv.ChaseTries, 4);
  EXPECT_EQ(rnd.Drawn(), 3u);
}

class CommentBoxOnScreen : public CommentWindowTest, public ::testing::WithParamInterface<int> {};

// Every text, filled with a 50-character name and wide figures, wraps inside the box.
TEST_P(CommentBoxOnScreen, EveryTextWithALongNameFitsTheBox) {
  Screen.Override(GetParam(), 96);
  Open({kPair[0], kPair[1]});
  Gv.UserName = "Wilhelmina Maximiliana Konstantina Bartholomew Zed";
  ASSERT_EQ(Gv.UserName.Length(), 50);
  CaughtRun();
  const int wide = 12345;
  GVform->label15->SetCaption(IntToStr(wide));
  GVform->label16->SetCaption("100%");
  Chase.ClosestLetter = Chase.ClosestGap = 12;
  Comments.PredictionSpeed = wide;
  Gv.ChaseTries = Gv.LowAccuracyCatches = std::int16_t(wide);

  TLabel *box = GVform->Label3;
  const QFontMetrics fm(box->Font().ToQFont());
  std::size_t longest = 0;
  auto fits = [&](const char *text) {
    const std::string filled = FillComment(text, wide);
    longest = std::max(longest, filled.size());
    const QRect needed = fm.boundingRect(QRect(0, 0, box->Width(), 10000), Qt::AlignLeft | Qt::TextWordWrap,
                                         QString::fromLatin1(filled.c_str()));
    EXPECT_LE(needed.width(), box->Width()) << filled;
    EXPECT_LE(needed.height(), box->Height()) << filled;
  };
  ForEachCommentText(fits);
  EXPECT_GE(longest, 235u);
  // The box lies inside its white frame, inside the statistics panel.
  EXPECT_TRUE(GVform->Shape2->BoundsRect().contains(box->BoundsRect()));
  EXPECT_TRUE(QRect(0, 0, GVform->Panel3->Width(), GVform->Panel3->Height()).contains(GVform->Shape2->BoundsRect()));
}
INSTANTIATE_TEST_SUITE_P(Screens, CommentBoxOnScreen, ::testing::Values(1024, 640));

}  // namespace
