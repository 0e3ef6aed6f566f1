// Focus among controls and the characters keys give.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Keys.h"
#include "support/PlatformFixture.h"

namespace {

using FocusKeysTest = PlatformFixture;

// The speed tests' colour radio buttons: the arrows move round the group, and the button
// reached is entered and checked, as a click would do.
TEST_F(FocusKeysTest, ArrowKeysCheckTheRadioButtonReached) {
  TForm *f = NewShownForm();
  auto *group = new TPanel(f, "Panel3");
  group->SetBounds(0, 0, 200, 120);
  std::vector<TRadioButton *> r;
  std::string log;
  for (int i = 0; i < 3; ++i) {
    r.push_back(new TRadioButton(group, "RadioButton" + std::to_string(i + 1)));
    r[i]->SetBounds(10, 10 + 30 * i, 150, 20);
    r[i]->OnEnter = [&log, i] { log += "enter" + std::to_string(i + 1) + " "; };
    r[i]->OnClick = [&log, i] { log += "click" + std::to_string(i + 1) + " "; };
  }
  auto *outside = new TRadioButton(f, "RadioButton9");  // another parent, another group
  outside->SetBounds(10, 150, 150, 20);
  r[0]->SetChecked(true);
  r[0]->SetFocus();
  Application.SyncFocus();
  log.clear();
  QTest::keyClick(r[0]->Widget(), Qt::Key_Down);
  EXPECT_EQ(log, "enter2 click2 ");
  EXPECT_TRUE(r[1]->Checked());
  EXPECT_FALSE(r[0]->Checked());
  r[2]->SetEnabled(false);  // skipped on the way round
  log.clear();
  QTest::keyClick(r[1]->Widget(), Qt::Key_Right);
  EXPECT_EQ(log, "enter1 click1 ");
  EXPECT_TRUE(r[0]->Checked());
  log.clear();
  QTest::keyClick(r[0]->Widget(), Qt::Key_Up);
  EXPECT_EQ(log, "enter2 click2 ") << "up from the first goes round to the last that can take it";
  EXPECT_FALSE(outside->Focused());
}

// Hiding the panel that holds the focus parks it on the form; the radio button next in line
// is not entered (its colour handler would run).
TEST_F(FocusKeysTest, HidingAContainerWithTheFocusParksItOnTheForm) {
  TForm *f = NewShownForm();
  auto *panel = new TPanel(f, "Panel4");
  panel->SetBounds(0, 0, 200, 100);
  auto *inside = new TButton(panel, "Button14");
  inside->SetBounds(10, 10, 80, 24);
  auto *sibling = new TRadioButton(f, "RadioButton2");
  sibling->SetBounds(10, 120, 150, 20);
  int enters = 0;
  sibling->OnEnter = [&] { ++enters; };
  inside->SetFocus();
  Application.SyncFocus();
  ASSERT_TRUE(inside->Focused());
  panel->Hide();
  Application.SyncFocus();
  EXPECT_EQ(enters, 0);
  EXPECT_FALSE(sibling->Focused());
  EXPECT_EQ(f->ActiveControl(), f);
  panel->Show();
  inside->SetFocus();
  panel->SetEnabled(false);
  Application.SyncFocus();
  EXPECT_EQ(enters, 0) << "disabling it does the same";
}

// The chase window blocks characters after a catch, yet its focused "Cancel Conversion" button
// still works with Space; a text box gets no swallowed character.
TEST_F(FocusKeysTest, SwallowedSpaceStillClicksTheFocusedButton) {
  TForm *f = NewShownForm();
  auto *cancel = new TButton(f, "Button15");
  cancel->SetBounds(10, 10, 120, 24);
  auto *edit = new TComboBox(f, "ComboBox1", csSimple);
  edit->SetBounds(10, 50, 120, 24);
  int clicks = 0;
  std::string seen;
  cancel->OnClick = [&] { ++clicks; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) {
    seen += k;
    k = 0;
  };
  cancel->SetFocus();
  QTest::keyClick(cancel->Widget(), Qt::Key_Space);
  EXPECT_EQ(seen, " ");
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(cancel->Widget(), 'x');
  EXPECT_EQ(clicks, 1);
  edit->SetFocus();
  QTest::keyClicks(edit->Edit(), "a b");
  EXPECT_EQ(edit->Text(), "") << "no swallowed character reaches the box";
}

// The chase window's starting Space: the handler disables the focused button, which parks the
// focus on the form; the key must not come back to the handler as a second Space.
TEST_F(FocusKeysTest, ASwallowedSpaceThatMovesTheFocusAwayIsHandledOnce) {
  TForm *f = NewShownForm();
  auto *repeat = new TButton(f, "Button1");
  repeat->SetBounds(10, 10, 120, 24);
  int clicks = 0;
  std::string seen;
  repeat->OnClick = [&] { ++clicks; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) {
    seen += k;
    if (k == ' ') repeat->SetEnabled(false);  // a run starts: the side buttons go off
    k = 0;
  };
  repeat->SetFocus();
  Application.SyncFocus();
  QTest::keyClick(repeat->Widget(), Qt::Key_Space);
  EXPECT_EQ(seen, " ");
  EXPECT_EQ(clicks, 0);
}

TEST(Keys, CharactersOfTheSpecialKeys) {
  const struct {
    const char *what;
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
    int ch;
  } cases[] = {
      {"Delete", Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)), 0},
      {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(127)), 127},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)), 8},
      {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, QString(QChar(13)), 10},
      {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, QString(QChar(13)), 10},
      {"Enter", Qt::Key_Return, Qt::NoModifier, QString(QChar(13)), 13},
      {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), 1},
  };
  for (const auto &c : cases) {
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(int((unsigned char)KeyCharOf(&e)), c.ch) << c.what;
  }
}

// Tab passes over a control whose TabStop is off; code and clicks still focus it.
TEST_F(FocusKeysTest, TabSkipsControlsWithoutATabStop) {
  TForm *f = NewShownForm();
  auto *a = new TButton(f, "Button1");
  auto *b = new TButton(f, "Button2");
  auto *c = new TButton(f, "Button3");
  a->SetBounds(0, 0, 60, 24);
  b->SetBounds(0, 30, 60, 24);
  c->SetBounds(0, 60, 60, 24);
  EXPECT_TRUE(b->TabStop());
  b->SetTabStop(false);
  EXPECT_FALSE(b->TabStop());
  a->SetFocus();
  QTest::keyClick(a->Widget(), Qt::Key_Tab);
  EXPECT_TRUE(c->Focused());
  b->SetFocus();
  EXPECT_TRUE(b->Focused());
  b->SetTabStop(true);
  a->SetFocus();
  QTest::keyClick(a->Widget(), Qt::Key_Tab);
  EXPECT_TRUE(b->Focused());
}

}  // namespace
