// The speed tests window: the test cycle on the manual clock, its figures, the line handling,
// the option and colour buttons, and the mended faults of the test file handling.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "practice/Tunit1.h"
#include "support/MainWindowHarness.h"

namespace {

class SpeedTests : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Tests = TestsState{};
    Create();
    GVmainForm->Show();
  }
  void TearDown() override {
    delete TestsForm;
    TestsForm = nullptr;
    Tests = TestsState{};
    MainWindowTest::TearDown();
  }
  void WriteTest(const char *name, const std::vector<std::string> &lines) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const std::string &l : lines) f.write((l + "\r\n").c_str());
  }
  TTestsForm &Open() {
    GVmainForm->DoTestsClick();
    QApplication::setActiveWindow(TestsForm->Window());
    (void)QTest::qWaitForWindowActive(TestsForm->Window(), 1000);
    return *TestsForm;
  }
  static QWidget *Focus() {
    QWidget *w = QApplication::focusWidget();
    return w ? w : TestsForm->Window();
  }
  static void Key(char c) {
    if (c == 13)
      QTest::keyClick(Focus(), Qt::Key_Return);
    else if (c == 27)
      QTest::keyClick(Focus(), Qt::Key_Escape);
    else if (c == ' ')
      QTest::keyClick(Focus(), Qt::Key_Space);
    else
      QTest::keyClick(Focus(), c);
  }
  static void Type(const std::string &s) {
    for (char c : s) Key(c);
  }
};

}  // namespace

TEST_F(SpeedTests, SpaceStartsATestWhateverHasTheFocus) {
  WriteTest("test1.tst", {"ab", "cd"});
  TTestsForm &f = Open();
  EXPECT_TRUE(dialogs_.empty());
  { auto *c = ControlOfWidget(QApplication::focusWidget()); std::fprintf(stderr, "focus %s\n", c ? c->Name().c_str() : "none"); }
  Key(' ');
  EXPECT_TRUE(Gv.TypingActive);
  EXPECT_TRUE(Gv.TestsActive);
  EXPECT_FALSE(f.Released());
}
