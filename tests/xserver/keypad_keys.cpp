// On a real X server: the numeric keypad's keys reach a form's key handler as the characters the
// keypad trainer compares, with Num Lock on and off. Keys come from xdotool as X key events.
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "platform/Forms.h"

namespace {

class KeypadKeysOnX : public ::testing::Test {
protected:
  TForm *form = nullptr;
  std::string typed;

  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    form = new TForm("Form1");
    Application.Register(form);
    form->KeyPreview = true;
    form->OnKeyPress = [this](char &key) { typed += key; };
    form->SetBounds(0, 0, 300, 200);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
    QProcess::execute("xdotool", {"windowfocus", "--sync", QString::number(form->Window()->winId())});
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window(), 3000));
  }
  void TearDown() override { delete form; }

  // The characters the keys typed, in order.
  std::string Press(const QStringList &keys) {
    typed.clear();
    QProcess::execute("xdotool", QStringList{"key", "--delay", "20"} + keys);
    QTest::qWait(300);
    return typed;
  }
  // Num Lock to the state asked for: KP_End types "1" only while it is on.
  void NumLock(bool on) {
    if ((Press({"KP_End"}) == "1") != on) Press({"Num_Lock"});
    ASSERT_EQ(Press({"KP_End"}) == "1", on) << "Num Lock could not be set";
  }
};

}  // namespace

TEST_F(KeypadKeysOnX, WithNumLockOnTheKeysTypeTheirCharacters) {
  NumLock(true);
  EXPECT_EQ(Press({"KP_End", "KP_Down", "KP_Next", "KP_Left", "KP_Begin", "KP_Right", "KP_Home", "KP_Up",
                   "KP_Prior", "KP_Insert", "KP_Delete", "KP_Divide", "KP_Multiply", "KP_Subtract", "KP_Add",
                   "KP_Enter"}),
            "1234567890./*-+\r");
}

TEST_F(KeypadKeysOnX, WithNumLockOffOnlyTheOperatorsType) {
  NumLock(false);
  // The digit keys move the cursor and type nothing; the operators and Enter still type.
  EXPECT_EQ(Press({"KP_End", "KP_Down", "KP_Next", "KP_Left", "KP_Begin", "KP_Right", "KP_Home", "KP_Up",
                   "KP_Prior", "KP_Insert", "KP_Delete"}),
            "");
  EXPECT_EQ(Press({"KP_Divide", "KP_Multiply", "KP_Subtract", "KP_Add", "KP_Enter"}), "/*-+\r");
}
