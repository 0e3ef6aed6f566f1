// A key belongs to the window it is typed in: real message boxes and dialogs over a form, the key
// that closes them, a form released while one of them runs, and Tab during a typing run.
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "support/PlatformFixture.h"

namespace {

class DialogKeysTest : public PlatformFixture {
protected:
  TForm *form = nullptr;
  TButton *deleteButton = nullptr;
  std::string log;  // what reached the form: "d<vk> ", "p<char> ", "u<vk> ", "click "

  void SetUp() override {
    PlatformFixture::SetUp();
    Application.SetDialogHook({});  // the real boxes
    form = NewShownForm("GVmainForm");
    deleteButton = new TButton(form, "Button4");
    deleteButton->SetBounds(10, 10, 100, 24);
    deleteButton->SetCaption("&Delete Name");
    deleteButton->SetDefault(true);
    deleteButton->OnClick = [this] { log += "click "; };
    form->KeyPreview = true;
    form->OnKeyDown = [this](int &k, unsigned) { log += "d" + std::to_string(k) + " "; };
    form->OnKeyPress = [this](char &k) { log += "p" + std::to_string(int(k)) + " "; };
    form->OnKeyUp = [this](int &k, unsigned) { log += "u" + std::to_string(k) + " "; };
    deleteButton->SetFocus();
    Application.SyncFocus();
  }

  // Where the window system delivers a key: the focus widget of the active window.
  static QWidget *KeyTarget(QWidget *window) {
    QApplication::setActiveWindow(window);
    return window->focusWidget() ? window->focusWidget() : window;
  }
  // Runs `open` from a handler, as a click would; once a dialog is up, `act` runs inside its
  // loop with it, and whatever is still up afterwards is rejected.
  static void WhileUp(const std::function<void()> &open, const std::function<void(QDialog *)> &act) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!d) return;
      acted = true;
      QPointer<QDialog> guard(d);
      act(d);
      if (guard && guard->isVisible()) guard->reject();
    });
    Application.Dispatch(open);
    EXPECT_TRUE(acted) << "no dialog came up";
  }
};

// Escape, Return, Space, a mnemonic and Tab typed into a message box over a form: the box alone
// reacts; the form's key handlers, its default button and its mnemonics see nothing, not even
// the release of the key that closed the box, which the window system delivers to the form.
TEST_F(DialogKeysTest, KeysInAMessageBoxReachTheBoxOnly) {
  const struct {
    const char *what;
    Qt::Key key;
    bool closes;
    int answer;
  } cases[] = {
      {"Escape", Qt::Key_Escape, true, mrCancel}, {"Return", Qt::Key_Return, true, mrOk},
      {"Space", Qt::Key_Space, true, mrOk},       {"the form's mnemonic", Qt::Key_D, false, mrCancel},
      {"Tab", Qt::Key_Tab, false, mrCancel},
  };
  for (const auto &c : cases) {
    log.clear();
    int answer = -1;
    bool closedByKey = false;
    WhileUp([&] { answer = Application.MessageDlg("Do you want to delete the name \"Ann\"", mtConfirmation, mbOKCancel); },
            [&](QDialog *box) {
              QWidget *target = KeyTarget(box);
              QTest::keyPress(target, c.key);
              // Space clicks on its release; the others act on the press, and then the release
              // goes where the focus went back to.
              QTest::keyRelease(box->isVisible() ? target : KeyTarget(form->Window()), c.key);
              closedByKey = !box->isVisible();
            });
    EXPECT_EQ(closedByKey, c.closes) << c.what;
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(log, "") << c.what;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what;
  }
  // The form's own keys are its own again.
  QTest::keyClick(KeyTarget(form->Window()), Qt::Key_Escape);
  EXPECT_EQ(log, "d27 p27 u27 ");
}

// Where the keyboard focus has not followed a box that came up (no window manager gave it, or the
// user clicked the window behind), a key typed at the form goes to the box, and the box takes the
// focus for the next keys.
TEST_F(DialogKeysTest, AKeyTypedAtTheFormBehindABoxGoesToTheBox) {
  int answer = -1;
  bool closedByKey = false;
  WhileUp([&] { answer = Application.MessageDlg("Do you want to delete the name \"Ann\"", mtConfirmation, mbOKCancel); },
          [&](QDialog *box) {
            QWidget *behind = KeyTarget(form->Window());
            QTest::keyPress(behind, Qt::Key_Escape);
            closedByKey = !box->isVisible();
            QTest::keyRelease(behind, Qt::Key_Escape);
          });
  EXPECT_TRUE(closedByKey);
  EXPECT_EQ(answer, mrCancel);
  EXPECT_EQ(log, "") << "neither the press nor the release reached the form";
}

// A key that the focused control does not take goes on to its parents. When the handler moved
// the focus to one of them meanwhile (a side button disabled at the start of a run, a box shown
// and closed), that parent must not take the same key as a new one.
TEST_F(DialogKeysTest, AKeyIsHandledOnceWhenTheFocusMovesUpWhileItIsHandled) {
  auto *outer = new TPanel(form, "Panel1");
  outer->SetBounds(0, 100, 300, 100);
  auto *inner = new TPanel(outer, "Panel2");
  inner->SetBounds(10, 10, 100, 50);
  int presses = 0;
  form->OnKeyPress = [&](char &k) {
    ++presses;
    if (k == ' ') outer->SetFocus();
  };
  inner->SetFocus();
  QTest::keyClick(KeyTarget(form->Window()), Qt::Key_Space);
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(outer->Focused());
}

// A key held in a dialog repeats there; once the dialog is gone its repeats and its release are
// still spent, and only a new press reaches the form.
TEST_F(DialogKeysTest, AKeyHeldWhenADialogClosesIsSpentUntilItIsLetGo) {
  WhileUp([&] { Application.MessageDlg("No test file is open.", mtInformation, mbOK); },
          [&](QDialog *box) { QTest::keyPress(KeyTarget(box), Qt::Key_Return); });
  QWidget *target = KeyTarget(form->Window());
  for (int k = 0; k < 3; ++k) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
  }
  QTest::keyRelease(target, Qt::Key_Return);
  EXPECT_EQ(log, "");
  QTest::keyClick(target, Qt::Key_Return);
  EXPECT_EQ(log, "d13 click u13 ") << "Enter clicks the default button, as before the box";
}

// The kinds of loop that run under a form: a message box, the open and colour dialogs, a modal
// form. The form releases itself while one runs (its Escape handler, say): it is freed only
// after that loop ended, and the dialog on the stack is never deleted with it.
TEST_F(DialogKeysTest, AFormReleasedWhileItsDialogRunsIsFreedAfterTheLoop) {
  static bool destroyed = false;
  struct Section : TForm {
    Section() : TForm("GVform") {}
    ~Section() override { destroyed = true; }
  };
  const struct {
    const char *what;
    std::function<void()> open;
  } loops[] = {
      {"a message box", [] { Application.MessageDlg("No text file is open.", mtError, mbOK); }},
      {"the open dialog",
       [] {
         TOpenDialog d;
         d.Filter = "GV files (*.gvt)|*.gvt";
         d.Execute();
       }},
      {"the colour dialog", [] { TColorDialog().Execute(); }},
      {"a modal form",
       [] {
         TForm modal("HandDelayDlg");
         modal.SetBounds(20, 20, 200, 100);
         QTimer::singleShot(30, [&modal] { modal.SetModalResult(mrCancel); });
         modal.ShowModal();
       }},
  };
  for (const auto &l : loops) {
    destroyed = false;
    auto *section = new Section;
    Application.Register(section);
    section->SetBounds(0, 0, 300, 200);
    section->Show();
    QApplication::setActiveWindow(section->Window());
    bool freedInside = true;
    QTimer::singleShot(0, [&] {
      QPointer<QWidget> up = QApplication::activeModalWidget();
      section->Release();
      QTest::qWait(20);  // the loop goes on running posted work
      freedInside = destroyed;
      if (auto *d = qobject_cast<QDialog *>(up.data())) d->reject();
    });
    Application.Dispatch([&] {
      l.open();
      EXPECT_FALSE(destroyed) << l.what << ": freed before the handler that opened the loop ended";
    });
    EXPECT_FALSE(freedInside) << l.what;
    QTest::qWait(20);
    EXPECT_TRUE(destroyed) << l.what << ": never freed";
    EXPECT_EQ(std::count(Application.Forms().begin(), Application.Forms().end(), section), 0) << l.what;
  }
}

// Tab during a typing run is a typed key: the handlers get it as any other key and the focus
// stays where the run parked it; between runs it moves the focus and types nothing.
TEST_F(DialogKeysTest, TabIsATypedKeyOnlyWhileTypingIsUnderWay) {
  auto *parking = new TPanel(form, "Panel7");
  parking->SetBounds(0, 100, 200, 50);
  auto *exitButton = new TButton(form, "Button16");
  exitButton->SetBounds(10, 40, 100, 24);
  exitButton->SetCaption("Exit Exercise");
  exitButton->OnClick = [this] { log += "exit "; };
  bool running = false;
  form->TypingUnderWay = [&] { return running; };
  for (bool run : {true, false}) {
    running = run;
    log.clear();
    parking->SetFocus();
    Application.SyncFocus();
    QTest::keyClick(KeyTarget(form->Window()), Qt::Key_Tab);
    QTest::keyClick(KeyTarget(form->Window()), Qt::Key_Space);
    if (run) {
      EXPECT_TRUE(parking->Focused());
      EXPECT_EQ(log, "d9 p9 u9 d32 p32 u32 ");
    } else {
      EXPECT_FALSE(parking->Focused()) << "Tab moves the focus between runs";
      EXPECT_EQ(log.find("p9"), std::string::npos) << log;
    }
  }
}

}  // namespace
