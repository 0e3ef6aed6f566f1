#pragma once
// The whole program in a fresh data directory, driven from inside its message loop as a user
// would drive it: stand-in keyboard pictures, a fixed screen, the manual clock, recorded dialogs.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/MainWindowHarness.h"

// Where a scenario's program keeps its files, and where it copies them from.
struct ProgramScenarioPaths {
  QString home, source;
};

class ProgramScenario : public ::testing::Test {
protected:
  QTemporaryDir home, source;
  QString oldDir;
  ManualClock clock;
  std::vector<std::string> dialogs;

  void SetUp() override {
    ASSERT_TRUE(home.isValid() && source.isValid());
    for (const char *n : {"vorpix4.bmp", "vorpix5.bmp", "vorpix8.bmp", "vorpix9.bmp"}) {
      QImage img(587, 286, QImage::Format_RGB32);
      img.fill(Qt::lightGray);
      ASSERT_TRUE(img.save(source.filePath(n), "BMP"));
    }
    oldDir = QDir::currentPath();
    qputenv("GVTUTOR_HOME", home.path().toLocal8Bit());
    qputenv("GVTUTOR_DATA_SOURCE", source.path().toLocal8Bit());
    Screen.Override(1024, 96);
    SetClock(&clock);
    ResetBeepCount();
    SetBeepHandler([](unsigned) {});
    Application.SetDialogHook([this](const std::string &text, TMsgDlgType, TMsgDlgButtons) {
      dialogs.push_back(text);
      return int(mrOk);
    });
    ResetProgram();
  }
  void TearDown() override {
    ResetProgram();
    Application.SetDialogHook({});
    SetBeepHandler({});
    SetClock(nullptr);
    Screen.ClearOverride();
    qunsetenv("GVTUTOR_HOME");
    qunsetenv("GVTUTOR_DATA_SOURCE");
    QDir::setCurrent(oldDir);
  }

  // Runs the program; `drive` runs inside its message loop and must end it.
  static int RunProgram(const std::function<void()> &drive) {
    QTimer::singleShot(0, [drive] {
      drive();
      if (!Application.Terminated()) {
        ADD_FAILURE() << "the program did not end";
        Application.Terminate(1);
      }
    });
    return ProgramStartup();
  }
  // A menu item as the menu bar shows it, by the captions of its menu and of itself.
  static QAction *MenuItem(TForm *f, const QString &menu, const QString &item) {
    auto find = [](const QList<QAction *> &actions, const QString &text) -> QAction * {
      for (QAction *a : actions)
        if (a->text() == text) return a;
      return nullptr;
    };
    auto *bar = f->Window()->findChild<QMenuBar *>();
    QAction *top = bar ? find(bar->actions(), menu) : nullptr;
    return top && top->menu() ? find(top->menu()->actions(), item) : nullptr;
  }
  // Chooses a menu item as a user would; false (with a failure) when the menu bar has none.
  static bool Choose(TForm *f, const QString &menu, const QString &item) {
    QAction *a = MenuItem(f, menu, item);
    if (!a) {
      ADD_FAILURE() << "no " << menu.toStdString() << " > " << item.toStdString() << " in the menu bar";
      return false;
    }
    EXPECT_TRUE(a->isEnabled()) << item.toStdString();
    a->trigger();
    return true;
  }
  // "Lessons > Exit Gorvane" through the menu bar, which ends the program.
  static void ExitGorvane(TGVmainForm *f) { Choose(f, "Lesson&s", "&Exit Gorvane"); }
  // The first minutes of every run: the window shows, the name panel comes after two seconds,
  // the user types a name and Enter. False (with a failure) when the name was not taken.
  bool ChooseName(TGVmainForm *f, const char *name) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(f->Window()));
    clock.Advance(2000);
    QTest::qWait(20);  // the name box selects its text when the focus arrives
    QTest::keyClicks(Focus(f), name);
    QTest::keyClick(Focus(f), Qt::Key_Return);
    if (Gv.UserName.str() == name) return true;
    ADD_FAILURE() << "the name " << name << " was not taken";
    return false;
  }
  // Where a typed key goes: the focused widget, or the window when none has the focus.
  static QWidget *Focus(TForm *f) {
    QWidget *w = QApplication::focusWidget();
    return w ? w : f->Window();
  }
};
