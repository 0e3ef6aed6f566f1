// The chase window's help item: the help opens at the chase section with only that item off, and
// closing the chase window takes an open help window with it.
#include <QCoreApplication>

#include "ChaseHarness.h"
#include "main/Hlpunit.h"

namespace {

class ChaseHelpTest : public ChaseTest {
protected:
  void TearDown() override {
    QCoreApplication::processEvents();  // released windows go
    delete HelpForm;
    HelpForm = nullptr;
    ChaseTest::TearDown();
  }
};

TEST_F(ChaseHelpTest, HelpOpensAtTheChaseSectionAndGivesTheItemBack) {
  TGVform &g = Open();
  g.GVHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_EQ(HelpForm->ScrollBox1->VertPosition(), 3764);
  EXPECT_FALSE(g.Help1->Enabled());
  EXPECT_TRUE(g.Enabled());
  // Space starts no run while the help shows.
  Press(' ');
  EXPECT_FALSE(Gv.TypingActive);
  HelpForm->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(g.Help1->Enabled());
  Press(' ');
  EXPECT_TRUE(Gv.TypingActive) << "typing is back";
}

TEST_F(ChaseHelpTest, ClosingTheChaseWindowTakesTheHelpWithIt) {
  TGVform &g = Open();
  g.GVHelp1->Click();
  THelpForm *help = HelpForm;
  ASSERT_NE(help, nullptr);
  g.Close();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(help->Released());
  QCoreApplication::processEvents();
  EXPECT_EQ(HelpForm, nullptr);
}

}  // namespace
