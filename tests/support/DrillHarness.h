#pragma once
// Tests of the beginners' drill: the main window with its hand-delay dialog, a user chosen, a
// scripted random source for the draws, and keys typed through the window's key handler.
#include <string>
#include <vector>

#include "main/Hints.h"
#include "main/Keys.h"
#include "support/MainWindowHarness.h"
#include "support/ScriptedRandom.h"

class DrillTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SetRandomSource(&random_);
  }
  void TearDown() override {
    SetRandomSource(nullptr);
    MainWindowTest::TearDown();
  }

  // The main window and the dialog as the program makes them, with "Ann" chosen.
  TGVmainForm &Ready() {
    TGVmainForm &f = CreateAndPrompt();
    Application.CreateForm(HandDelayDlg);
    TypeName("Ann");
    dialogs_.clear();
    ResetBeepCount();
    return f;
  }
  // The ten Beginners items by their order in the menu.
  TGVmainForm &StartDrill(int mode = 0) {
    TGVmainForm &f = Ready();
    TMenuItem *items[] = {f.HomeRowMenuItem,         f.TopRowOnlyMenuItem,   f.BottomRowOnlyMenuItem,
                          f.HomeAndTopRowMenuItem,   f.HomeAndBottomRowMenuItem, f.AllThreeRowsMenuItem,
                          f.AllAndPuncuationMenuItem, f.NumbersOnlyMenuItem, f.SymbolsOnlyMenuItem,
                          f.DoEverythingMenuItem};
    items[mode]->Click();
    return f;
  }

  // The next draw of a mode whose draws take Random(n) + 1 gives drill key number x.
  void Draw(int x, int n = 10) { random_.PushResult(x - 1, n); }
  void Press(char c) {
    char key = c;
    GVmainForm->FormKeyPress(key);
  }
  void Type(const std::string &keys) {
    for (char c : keys) Press(c);
  }

  ScriptedRandom random_;
};
