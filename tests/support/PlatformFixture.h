/*
 * Points the process-wide clock, dialog, beep and screen services at the fixture's own members for
 * each test, then deletes the forms and undoes those settings.
 */
#pragma once
// Common ground for tests of forms: a manual clock, recorded dialogs and beeps, a fixed screen.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Timers.h"

struct RecordedDialog {
  std::string text;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
};

class PlatformFixture : public ::testing::Test {
protected:
  ManualClock clock;
  std::vector<RecordedDialog> dialogs;
  // Read afresh at each dialog, so a test can change it between two dialogs.
  int dialogAnswer = mrOk;
  std::vector<unsigned> beeps;

  void SetUp() override {
    SetClock(&clock);
    Application.SetDialogHook([this](const std::string &t, TMsgDlgType ty, TMsgDlgButtons b) {
      dialogs.push_back({t, ty, b});
      return dialogAnswer;
    });
    SetBeepHandler([this](unsigned type) { beeps.push_back(type); });
    Screen.Override(1024, 96);
  }
  void TearDown() override {
    // Loops over a copy, so the loop stays valid even if deleting a form alters the application's
    // list.
    for (TForm *f : std::vector<TForm *>(Application.Forms())) delete f;
    QCoreApplication::processEvents();
    Application.SetOnIdle({});
    Application.ResetRun();
    Application.SetDialogHook({});
    // SetUp installs no modal hook; this drops one a test set, so it can't reach the next test.
    Application.SetModalHook({});
    SetBeepHandler({});
    Screen.ClearOverride();
    SetClock(nullptr);
  }
  // A registered, shown and active form, as a user would have it.
  TForm *NewShownForm(const std::string &name = "Form1") {
    auto *f = new TForm(name);
    Application.Register(f);
    f->SetBounds(0, 0, 400, 300);
    f->Show();
    QApplication::setActiveWindow(f->Window());
    (void)QTest::qWaitForWindowActive(f->Window(), 1000);
    return f;
  }
};
