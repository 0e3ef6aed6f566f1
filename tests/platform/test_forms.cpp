/*
 * Drives forms with Qt's test events and checks what the program's handlers see: frame arithmetic,
 * which form is main, the path of a key, closing, deferred release, modal results and the services
 * around forms. A key sent to the focused widget passes through the form before the control acts
 * on it, though Enter and Escape may go to a button instead. Handlers write to local strings and
 * counters, so the order of calls shows as text. The shell handler and the system information are
 * shared state, and the tests that change them undo it at their end.
 */
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "support/PlatformFixture.h"

using FormsTest = PlatformFixture;

TEST_F(FormsTest, FrameModelGivesTheStoredClientAreas) {
  auto *f = new TForm("F");
  TMainMenu menu;
  menu.Add("File1", "&File");
  f->SetMenu(&menu);
  f->SetBounds(0, 0, 800, 600);
  // With a menu attached, an 800 by 600 form keeps 794 by 554 for its client: 6 go from the width
  // and 46 from the height. The container widget must have that same size.
  EXPECT_EQ(f->ClientWidth(), 794);
  EXPECT_EQ(f->ClientHeight(), 554);
  EXPECT_EQ(f->Container()->width(), 794);
  EXPECT_EQ(f->Container()->height(), 554);
  // Now the client size is the input, and it must come back unchanged with the menu still
  // attached.
  f->SetClientSize(319, 356);
  EXPECT_EQ(f->ClientWidth(), 319);
  EXPECT_EQ(f->ClientHeight(), 356);
  // The menu is a local of the test, so the form lets go of it before either is destroyed.
  f->SetMenu(nullptr);
  delete f;
}

struct Probe : TForm {
  static inline int createdWhileInCall = 0;
  Probe() : TForm("Probe") {
    // Writes 1 when Application already names this form as the main one and 2 when it does not; 0
    // means no handler has run. The value is static, so each new form overwrites what the last one
    // left.
    OnCreate = [this] { createdWhileInCall = (Application.MainForm() == this) ? 1 : 2; };
  }
};

TEST_F(FormsTest, CreateFormRunsTheCreationHandlerInsideTheCallAndTheFirstIsMain) {
  Probe *p = nullptr;
  Application.CreateForm(p);
  ASSERT_NE(p, nullptr);
  // No events are processed since the call, so a handler put off to the message loop would still
  // leave 0 here.
  EXPECT_EQ(Probe::createdWhileInCall, 1);
  Probe *q = nullptr;
  Application.CreateForm(q);
  EXPECT_EQ(Probe::createdWhileInCall, 2) << "only the first form is the main form";
  EXPECT_EQ(Application.MainForm(), p);
}

TEST_F(FormsTest, KeyPreviewSeesKeysFirstAndCanSwallowThem) {
  TForm *f = NewShownForm();
  auto *c = new TComboBox(f, "ComboBox1", csSimple);
  c->SetBounds(10, 10, 150, 24);
  c->SetFocus();
  std::string seen;
  f->KeyPreview = true;
  // The character comes by reference: what the handler leaves in it is what the box receives, and
  // 0 stops it. The log is filled before the change, so it keeps the x and the small u.
  f->OnKeyPress = [&](char &k) {
    seen += k;
    if (k == 'x') k = 0;
    if (k == 'u') k = 'U';
  };
  QTest::keyClicks(c->Edit(), "axbu");
  EXPECT_EQ(seen, "axbu");
  EXPECT_EQ(c->Text(), "abU") << "x swallowed, u changed by the handler";
}

TEST_F(FormsTest, KeysArriveAsTheOriginalCharacters) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel1");
  p->SetBounds(0, 0, 100, 100);
  p->SetFocus();
  std::vector<int> got;
  std::vector<int> ups;
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) { got.push_back((unsigned char)k); };
  f->OnKeyUp = [&](int &k, unsigned) { ups.push_back(k); };
  // This form has no default or cancel button, so Enter and Escape get through to the key handler.
  QTest::keyClick(p->Widget(), Qt::Key_Return);
  QTest::keyClick(p->Widget(), Qt::Key_Escape);
  QTest::keyClick(p->Widget(), Qt::Key_Backspace);
  QTest::keyClick(p->Widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(p->Widget(), ':');
  QTest::keyClick(p->Widget(), Qt::Key_Left);  // no character; only the key-up
  // Ctrl+A arrives as 1, the control character for the first letter. The arrow key adds no sixth
  // entry.
  EXPECT_EQ(got, (std::vector<int>{13, 27, 8, 1, ':'}));
  EXPECT_EQ(ups.back(), VK_LEFT);
}

TEST_F(FormsTest, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
  TForm *f = NewShownForm();
  // The kinds bkOK and bkCancel are what make these two the default and the cancel button; nothing
  // else here sets it.
  auto *ok = new TBitBtn(f, "BitBtn1", bkOK);
  auto *cancel = new TBitBtn(f, "CancelBtn", bkCancel);
  auto *c = new TComboBox(f, "ComboBox1", csSimple);
  c->SetBounds(10, 10, 100, 24);
  ok->SetBounds(10, 50, 80, 30);
  cancel->SetBounds(100, 50, 80, 30);
  std::string log;
  ok->OnClick = [&] { log += "ok "; };
  cancel->OnClick = [&] { log += "cancel "; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) { log += "key" + std::to_string(int(k)) + " "; };
  c->SetFocus();
  QTest::keyClick(c->Edit(), Qt::Key_Return);
  QTest::keyClick(c->Edit(), Qt::Key_Escape);
  EXPECT_EQ(log, "ok cancel ") << "dialog keys reach no key handler";
  ok->Hide();
  log.clear();
  // With no visible default button left, the same Enter takes the ordinary path to OnKeyPress.
  QTest::keyClick(c->Edit(), Qt::Key_Return);
  EXPECT_EQ(log, "key13 ") << "a hidden default button takes no Enter";
}

TEST_F(FormsTest, PlainLetterClicksTheButtonItMarksUnlessTheFocusTakesText) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel1");
  auto *c = new TComboBox(f, "ComboBox1", csSimple);
  auto *exit = new TButton(f, "ExitChartButton");
  auto *hidden = new TButton(f, "Hidden");
  p->SetBounds(0, 0, 50, 50);
  c->SetBounds(60, 0, 100, 24);
  // The ampersand marks the letter that chooses the button, here E and below L. The key clicks
  // hold no Alt.
  exit->SetCaption("&Exit Chart");
  hidden->SetCaption("&Last Session");
  hidden->Hide();
  std::string log;
  exit->OnClick = [&] { log += "exit "; };
  hidden->OnClick = [&] { log += "hidden "; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) { log += std::string(1, k) + " "; };
  p->SetFocus();
  QTest::keyClick(p->Widget(), 'e');
  QTest::keyClick(p->Widget(), 'l');
  EXPECT_EQ(log, "e exit l ") << "the form sees the key first; hidden buttons take no mnemonic";
  log.clear();
  c->SetFocus();
  QTest::keyClick(c->Edit(), 'e');
  EXPECT_EQ(log, "e ");
  EXPECT_EQ(c->Text(), "e") << "a text box keeps its letters";
}

TEST_F(FormsTest, DisabledWindowIgnoresCloseAndKeys) {
  NewShownForm("Main");
  TForm *f = NewShownForm("Second");
  int closes = 0, keys = 0;
  f->OnClose = [&](TCloseAction &) { ++closes; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &) { ++keys; };
  f->SetEnabled(false);
  f->Window()->close();
  QTest::keyClick(f->Window(), 'a');
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(keys, 0);
  // The same close is repeated after enabling: it shows that the zeros came from the disabled
  // state and not from handlers that were never connected.
  f->SetEnabled(true);
  f->Window()->close();
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(f->Visible()) << "a secondary form hides on close";
}

TEST_F(FormsTest, ReleaseIsDeferredIdempotentStopsTimersAndRunsNoCloseHandler) {
  auto *main = NewShownForm("Main");
  (void)main;
  TForm *f = NewShownForm("Second");
  int ticks = 0, closes = 0;
  f->NewTimer(100, true, [&] { ++ticks; });
  f->OnClose = [&](TCloseAction &) { ++closes; };
  // The timer comes due at 100 and 200, hence two ticks. If it ran on after the release, the next
  // 500 would add five more, at 300 to 700.
  clock.Advance(250);
  EXPECT_EQ(ticks, 2);
  f->Release();
  // A second call must not lead to a second deletion of the same form.
  f->Release();
  EXPECT_EQ(Application.Forms().size(), 2u) << "still there until the current event ends";
  clock.Advance(500);
  EXPECT_EQ(ticks, 2);
  QCoreApplication::processEvents();
  EXPECT_EQ(Application.Forms().size(), 1u);
  EXPECT_EQ(closes, 0);
}

TEST_F(FormsTest, ShowModalReturnsTheResultOfTheButtonThatClosedIt) {
  auto *main = NewShownForm("Main");
  (void)main;
  auto *dlg = new TForm("Dlg");
  Application.Register(dlg);
  auto *ok = new TBitBtn(dlg, "OKBtn", bkOK);
  auto *cancel = new TBitBtn(dlg, "CancelBtn", bkCancel);
  (void)cancel;
  int shows = 0;
  dlg->OnShow = [&] { ++shows; };
  // The hook runs while the form is up and acts in the user's place, so ShowModal does not wait
  // for anyone.
  Application.SetModalHook([&](TForm &) { ok->Button()->click(); });
  EXPECT_EQ(dlg->ShowModal(), mrOk);
  Application.SetModalHook([&](TForm &form) { form.Close(); });
  EXPECT_EQ(dlg->ShowModal(), mrCancel) << "closing a modal form cancels it";
  // One dialog is shown twice, so ending a modal run hides the form and does not free it.
  EXPECT_EQ(shows, 2);
  EXPECT_FALSE(dlg->Visible());
}

TEST_F(FormsTest, RunTimeErrorsShowAnErrorBoxAndTheProgramGoesOn) {
  bool after = false;
  // The error stops at Dispatch, which turns it into a message box and returns, so the statements
  // after the call still run.
  Application.Dispatch([] {
    TextFile f;
    f.Assign("no-such-dir/none.txt");
    std::string line;
    f.Readln(line, 80);  // not open: the run time raises
  });
  after = true;
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].type, mtError);
  EXPECT_NE(dialogs[0].text.find("none.txt"), std::string::npos) << dialogs[0].text;
  EXPECT_TRUE(after);
}

TEST_F(FormsTest, ShellOpensOnlyWebAddresses) {
  std::vector<std::string> opened;
  // Stands in for the real opener, so no browser starts; returning true reports success.
  SetShellHandler([&](const std::string &u) {
    opened.push_back(u);
    return true;
  });
  struct Case {
    const char *url;
    bool opens;
  } cases[] = {
      {"https://www.example.com/", true}, {"http://example.org/page", true},
      {"file:///etc/passwd", false},      {"/usr/bin/xterm", false},
      {"javascript:alert(1)", false},     {"https://", false},
  };
  for (auto &c : cases) {
    // ShellExecute signals success with a value above 32.
    int r = ShellExecute(nullptr, "Open", c.url, "", "", SW_SHOW);
    EXPECT_EQ(r > 32, c.opens) << c.url;
  }
  EXPECT_EQ(opened.size(), 2u);
  // The handler refers to the local list, so it is removed before the list goes away.
  SetShellHandler({});
}

TEST_F(FormsTest, BeepsAreCounted) {
  ResetBeepCount();
  MessageBeep(0);
  MessageBeep(0);
  EXPECT_EQ(BeepCount(), 2);
  EXPECT_EQ(beeps.size(), 2u);
}

TEST_F(FormsTest, ScreenAndSystemInformationCanBeSet) {
  Screen.Override(640, 120);
  EXPECT_EQ(Screen.Width(), 640);
  EXPECT_EQ(Screen.PixelsPerInch(), 120);
  // SystemInformation gives access to shared state, so a copy is kept and put back for the tests
  // that follow.
  SystemInfo saved = SystemInformation();
  SystemInformation() = {0x0A03, "C:\\WINDOWS"};
  char buf[145];
  // The returned length leaves out the closing zero.
  EXPECT_EQ(GetWindowsDirectory(buf, sizeof buf), 10u);
  EXPECT_STREQ(buf, "C:\\WINDOWS");
  // The low byte is the major version and the next one the minor, so 0x0A03 reads as 3.10.
  EXPECT_EQ(GetVersion() & 0xFF, 3u);
  EXPECT_EQ((GetVersion() >> 8) & 0xFF, 10u);
  SystemInformation() = saved;
}
