// On a real X server, the program's own dialogs and message boxes take keys from the X server
// (xdotool), as a person types them: only the dialog reacts, the window behind stays as it was,
// and the program lives. The key that closes a dialog is let go after the window behind has the
// focus again, as a window manager gives it back.
#include <QColorDialog>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

#include "chase/Gvnext.h"
#include "practice/Adunit1.h"
#include "practice/LSN1.h"
#include "practice/Tunit1.h"
#include "practice/Wswp.h"
#include "support/ProgramScenario.h"

namespace {

// Focuses a window through the X server and waits until Qt has seen it.
void XFocus(QWidget *window) {
  if (!window->isVisible()) return;  // an unmapped window cannot take the focus
  QProcess::execute("timeout", {"5", "xdotool", "windowfocus", "--sync", QString::number(window->winId())});
  (void)QTest::qWaitForWindowActive(window, 2000);
}

// Each key pressed in `window`; when the press took the window away, `behind` gets the focus
// back before the key is let go.
void XKeys(QPointer<QWidget> window, QWidget *behind, const QStringList &keys) {
  for (const QString &k : keys) {
    if (!window || !window->isVisible()) return;
    XFocus(window);
    QProcess::execute("xdotool", {"keydown", k});
    QTest::qWait(150);
    if (behind && (!window || !window->isVisible())) XFocus(behind->isVisible() ? behind : Application.ActiveForm()->Window());
    QProcess::execute("xdotool", {"keyup", k});
    QTest::qWait(150);
  }
}

// The dialogs and message boxes the program's windows show (not the boxes of a dialog itself,
// such as the open dialog's "File not found").
class DialogCount : public QObject {
public:
  DialogCount() { qApp->installEventFilter(this); }
  ~DialogCount() override { qApp->removeEventFilter(this); }
  std::vector<std::string> shown;  // their titles and texts

protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    auto *d = qobject_cast<QDialog *>(o);
    if (e->type() != QEvent::Show || !d || !d->isWindow() || !d->parentWidget() || !FormOfWindow(d->parentWidget()->window()))
      return false;
    auto *box = qobject_cast<QMessageBox *>(o);
    shown.push_back(static_cast<QWidget *>(o)->windowTitle().toStdString() + (box ? ": " + box->text().toStdString() : ""));
    return false;
  }
};

bool watching = false;  // a case is typing into a dialog; any other dialog is unexpected

struct DialogRun {
  std::vector<std::string> shown;
  bool closedByKeys = false;
};

// Runs `show`, which brings up a dialog and returns once it is gone. Inside the dialog's loop the
// keys are typed into it; a dialog still up afterwards (or stacked on it) is closed with Escape.
DialogRun TypeIntoDialog(QWidget *behind, const std::function<void()> &show, const QStringList &keys) {
  DialogCount count;
  DialogRun run;
  std::vector<QWidget *> handled;
  QTimer poll;
  poll.setInterval(30);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QPointer<QWidget> d = QApplication::activeModalWidget();
    if (!d || FormOfWindow(d) || std::count(handled.begin(), handled.end(), d.data())) return;
    handled.push_back(d);
    const bool first = handled.size() == 1;
    XKeys(d, behind, first ? keys : QStringList{});
    if (first) run.closedByKeys = !d || !d->isVisible();
    XKeys(d, behind, {"Escape"});
    if (d && d->isVisible()) {
      ADD_FAILURE() << "Escape did not close the dialog";
      if (auto *dialog = qobject_cast<QDialog *>(d.data())) dialog->reject();
    }
  });
  poll.start();
  watching = true;
  show();
  watching = false;
  poll.stop();
  QTest::qWait(50);
  run.shown = count.shown;
  if (handled.empty()) ADD_FAILURE() << "no dialog came up";
  return run;
}

class DialogKeysOnX;
struct DialogCase {
  const char *name;
  std::vector<const char *> missing;                // installed files gone from the data directory
  std::vector<std::string> names;                   // "Name.dat" before the start; none: no file
  std::function<TForm *(DialogKeysOnX &)> open;     // the window behind, ready for the dialog
  std::function<void(TForm *)> show;                // brings up the dialog; empty: keys to the window
  QStringList keys;
  int closes;                                       // the keys close the dialog: 1, 0, or -1 either way
  std::function<void(TForm *)> check;               // the window behind as it was
};

class DialogKeysOnX : public ProgramScenario, public ::testing::WithParamInterface<DialogCase> {
protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    ProgramScenario::SetUp();
    Application.SetDialogHook({});  // the real boxes
    Tests = TestsState{};
    Lessons = LessonsState{};
    Wsw = WordSweepState{};
    Adv = AdvancedState{};
  }

public:
  // After the name: a section opened from the main window's menu.
  TForm *Section(const QString &menu, const QString &item) {
    if (!ChooseName(GVmainForm, "Ann") || !Choose(GVmainForm, menu, item)) return nullptr;
    TForm *opened = Application.Forms().back();  // the newest window
    if (opened == GVmainForm || opened == HandDelayDlg) {
      ADD_FAILURE() << item.toStdString() << " opened nothing";
      return nullptr;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(opened->Window()));
    return opened;
  }
  QString DataFile(const char *name) const { return home.filePath(name); }
  TForm *NamePanel() {
    EXPECT_TRUE(QTest::qWaitForWindowActive(GVmainForm->Window()));
    clock.Advance(2000);
    QTest::qWait(20);
    EXPECT_TRUE(GVmainForm->Panel6->Visible());
    return GVmainForm;
  }
};

void Click(TWinControl *c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); }
void Key(TForm *w, Qt::Key k) {
  QWidget *f = QApplication::focusWidget();
  QTest::keyClick(f && f->window() == w->Window() ? f : w->Window(), k);
}

TGVform *Chase_(TForm *w) { return static_cast<TGVform *>(w); }
TTestsForm *Tests_(TForm *w) { return static_cast<TTestsForm *>(w); }

TForm *OpenChase(DialogKeysOnX &t) { return t.Section("&Gorvane", "&Do Gorvane"); }
// Its default text gone: the window says so as it opens, and Return closes that box.
TForm *OpenChaseWithoutItsFile(DialogKeysOnX &t) {
  TForm *w = nullptr;
  DialogRun run = TypeIntoDialog(GVmainForm->Window(), [&] { w = OpenChase(t); }, {"Return"});
  EXPECT_TRUE(run.closedByKeys);
  EXPECT_FALSE(Chase.ChaseLineFile.IsOpen());
  return w;
}
TForm *OpenTests(DialogKeysOnX &t) { return t.Section("&Tests", "&Run Tests"); }
// "Normal Sentences" with its file emptied after the start: the window says so as it opens, and
// Return closes that box.
TForm *OpenAdvancedOnAnEmptyFile(DialogKeysOnX &t) {
  QFile(t.DataFile("NormSent.gvt")).resize(0);
  TForm *w = nullptr;
  DialogRun run = TypeIntoDialog(GVmainForm->Window(), [&] { w = t.Section("&Advanced", "&Normal Sentences"); }, {"Return"});
  EXPECT_TRUE(run.closedByKeys);
  return w;
}
// Its default test gone: the window says so as it opens, and Return closes that box.
TForm *OpenTestsWithoutTheirFile(DialogKeysOnX &t) {
  TForm *w = nullptr;
  DialogRun run = TypeIntoDialog(GVmainForm->Window(), [&] { w = OpenTests(t); }, {"Return"});
  EXPECT_TRUE(run.closedByKeys);
  EXPECT_FALSE(Tests.TestFileOpen);
  return w;
}
TForm *OpenWordGame(DialogKeysOnX &t) { return t.Section("&Gorvane", "Do &Word Sweep"); }

void ChaseStaysIdle(TForm *w) {
  EXPECT_TRUE(Gv.ChaseWindowOpen);
  EXPECT_FALSE(w->Released());
  EXPECT_FALSE(Gv.TypingActive) << "no run started behind the dialog";
  EXPECT_EQ(Chase.ChaseErrors, 0);
}
void TestsStayIdle(TForm *w) {
  EXPECT_TRUE(Gv.TestsActive);
  EXPECT_FALSE(w->Released());
  EXPECT_FALSE(Gv.TypingActive) << "no test started behind the dialog";
  EXPECT_EQ(Tests.TestErrors, 0);
}
void WordGameStaysIdle(TForm *w) {
  EXPECT_TRUE(Gv.WordSweepOpen);
  EXPECT_FALSE(w->Released());
  EXPECT_FALSE(Wsw.SetRunning) << "no set started behind the dialog";
}

// The name panel with the first slot's name checked, for "Delete Name".
TForm *FirstSlotChecked(DialogKeysOnX &t) {
  TForm *f = t.NamePanel();
  GVmainForm->SlotButton(1)->UserClick();
  return f;
}

const DialogCase kCases[] = {
    // The chase window's "Choose File" dialog and its "No text file is open" box.
    {"ChaseFileDialogEscape", {}, {}, OpenChase,
     [](TForm *w) { Click(Chase_(w)->Button16); }, {"Escape"}, 1, ChaseStaysIdle},
    {"ChaseFileDialogSpace", {}, {}, OpenChase,
     [](TForm *w) { Click(Chase_(w)->Button16); }, {"space"}, 0, ChaseStaysIdle},
    {"ChaseFileDialogReturn", {}, {}, OpenChase,
     [](TForm *w) { Click(Chase_(w)->Button16); }, {"Return"}, -1, ChaseStaysIdle},
    {"ChaseNoFileBoxEscape", {"phrases.gvt"}, {}, OpenChaseWithoutItsFile, [](TForm *w) { Key(w, Qt::Key_Space); }, {"Escape"}, 1, ChaseStaysIdle},
    {"ChaseNoFileBoxSpace", {"phrases.gvt"}, {}, OpenChaseWithoutItsFile, [](TForm *w) { Key(w, Qt::Key_Space); }, {"space"}, 1, ChaseStaysIdle},
    {"ChaseNoFileBoxReturn", {"phrases.gvt"}, {}, OpenChaseWithoutItsFile, [](TForm *w) { Key(w, Qt::Key_Space); }, {"Return"}, 1, ChaseStaysIdle},
    // The speed tests' "Test #" dialog and colour dialog.
    {"TestsOpenDialogEscape", {}, {}, OpenTests, [](TForm *w) { Click(Tests_(w)->Button2); }, {"Escape"}, 1,
     TestsStayIdle},
    {"TestsOpenDialogSpace", {}, {}, OpenTests, [](TForm *w) { Click(Tests_(w)->Button2); },
     {"space", "t", "e"}, 0, TestsStayIdle},
    {"TestsNoFileBoxSpace", {"test1.tst"}, {}, OpenTestsWithoutTheirFile, [](TForm *w) { Key(w, Qt::Key_Space); },
     {"space"}, 1, TestsStayIdle},
    {"TestsColourDialogEscape", {}, {}, OpenTests,
     [](TForm *w) {
       Click(Tests_(w)->bitbtn1);
       Click(Tests_(w)->Button3);
     },
     {"Escape"}, 1,
     [](TForm *w) {
       TestsStayIdle(w);
       EXPECT_TRUE(Tests.TestColorsOpen) << "the colour panel is still open";
     }},
    {"TestsColourDialogSpace", {}, {}, OpenTests,
     [](TForm *w) {
       Click(Tests_(w)->bitbtn1);
       Click(Tests_(w)->Button3);
     },
     {"space"}, -1, TestsStayIdle},
    // The advanced window's box for a file without lines: one box, and Space on it starts nothing.
    {"AdvancedNoLinesBoxSpace", {}, {}, OpenAdvancedOnAnEmptyFile, [](TForm *w) { Key(w, Qt::Key_Space); }, {"space"}, 1,
     [](TForm *w) {
       EXPECT_TRUE(Gv.AdvancedWindowOpen);
       EXPECT_FALSE(w->Released());
       EXPECT_FALSE(Adv.AdvRunning);
     }},
    // The word game's colour dialog.
    {"WordGameColourDialogEscape", {}, {}, OpenWordGame, [](TForm *w) { Click(static_cast<TWordSweep *>(w)->Button2); },
     {"Escape"}, 1, WordGameStaysIdle},
    {"WordGameColourDialogSpace", {}, {}, OpenWordGame, [](TForm *w) { Click(static_cast<TWordSweep *>(w)->Button2); },
     {"space"}, -1, WordGameStaysIdle},
    // The main window's name panel: "Invalid Name!" and the delete confirmation.
    {"InvalidNameReturn", {}, {"Ann", "Bob", "Cat", "Dan"},
     [](DialogKeysOnX &t) {
       TForm *f = t.NamePanel();
       GVmainForm->ComboBox1->SetText("Eve");
       return f;
     },
     [](TForm *) { Click(GVmainForm->BitBtn1); }, {"Return"}, 1,
     [](TForm *) {
       EXPECT_TRUE(GVmainForm->Panel6->Visible());
       EXPECT_EQ(Gv.UserSlot, 0) << "no user chosen";
     }},
    {"DeleteConfirmationReturn", {}, {"Ann"},
     FirstSlotChecked, [](TForm *) { Click(GVmainForm->Button4); }, {"Return"}, 1,
     [](TForm *) {
       EXPECT_EQ(GVmainForm->SlotButton(1)->Caption(), kFreeSlot) << "OK deleted the name, once";
       EXPECT_TRUE(GVmainForm->Panel6->Visible());
     }},
    {"DeleteConfirmationMnemonic", {}, {"Ann"},
     FirstSlotChecked, [](TForm *) { Click(GVmainForm->Button4); }, {"d"}, 0,
     [](TForm *) { EXPECT_EQ(GVmainForm->SlotButton(1)->Caption(), "Ann") << "Escape kept the name"; }},
    // No dialog: Tab and Space typed into a running lesson exercise.
    {"LessonExerciseTabSpace", {}, {},
     [](DialogKeysOnX &t) -> TForm * {
       TForm *w = t.Section("Lesson&s", "Lesson &1");
       if (!w) return nullptr;
       Click(LessonForm1->ExerciseButtons[0]);
       Key(w, Qt::Key_Space);
       EXPECT_TRUE(Lessons.LessonExerciseRunning);
       return w;
     },
     {}, {"Tab", "space"}, 0,
     [](TForm *w) {
       EXPECT_TRUE(Lessons.LessonExerciseRunning) << "the exercise goes on";
       EXPECT_TRUE(Lessons.LessonExerciseMode);
       EXPECT_EQ(w->ActiveControl(), LessonForm1->Panel7) << "the focus stays parked";
     }},
};

TEST_P(DialogKeysOnX, OnlyTheDialogReacts) {
  const DialogCase &c = GetParam();
  if (!c.names.empty()) WriteBytes(home.filePath("Name.dat"), NameRecord(c.names));
  // A dialog nobody expected fails the case instead of waiting for a person.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!d || watching) return;
    auto *box = qobject_cast<QMessageBox *>(d);
    ADD_FAILURE() << "an unexpected dialog: " << d->windowTitle().toStdString() << (box ? ": " + box->text().toStdString() : "");
    d->reject();
  });
  guard.start(500);
  int rc = RunProgram([&] {
    for (const char *n : c.missing) QFile::remove(home.filePath(n));
    TForm *w = c.open(*this);
    if (!w) return Application.Terminate(1);
    if (c.show) {
      DialogRun run = TypeIntoDialog(w->Window(), [&] { c.show(w); }, c.keys);
      EXPECT_EQ(run.shown.size(), 1u) << "one dialog, nothing stacked on it: " << ::testing::PrintToString(run.shown);
      if (c.closes >= 0) {
        EXPECT_EQ(run.closedByKeys, c.closes == 1);
      }
    } else {
      XKeys(w->Window(), nullptr, c.keys);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    c.check(w);
    if (w != GVmainForm) {
      w->Close();
      QTest::qWait(30);
    }
    GVmainForm->Close();
  });
  EXPECT_EQ(rc, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, DialogKeysOnX, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DialogCase> &i) { return std::string(i.param.name); });

}  // namespace
