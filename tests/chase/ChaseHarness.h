#pragma once
// Tests of the chase window: the program's main window with a chosen user, the chase window
// opened from its menu, keys handed to the window as the key events would hand them, and the
// paced idle calls counted one by one on the manual clock.
#include <QFile>
#include <QTextStream>

#include <string>
#include <vector>

#include "chase/Gvnext.h"
#include "support/MainWindowHarness.h"

class ChaseTest : public MainWindowTest {
protected:
  // Writes a line file into the working directory.
  void WriteLines(const char *name, const std::vector<std::string> &lines) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const std::string &l : lines) f.write((l + "\r\n").c_str());
  }
  // The main window with the user "Ann", then "Do Gorvane".
  TGVform &Open(const std::vector<std::string> &lines = {"the cat sat", "on the mat"}) {
    if (!lines.empty()) WriteLines("phrases.gvt", lines);
    CreateAndPrompt();
    TypeName("Ann");
    dialogs_.clear();
    GVmainForm->GVTwoRowsClick();
    ResetBeepCount();
    return *GVform;
  }
  // One key as the window receives it: the form's key handler first, then the idle wakes.
  char Press(char key) {
    GVform->OnKeyPress(key);
    Scheduler::Instance().WakeIdle();
    return key;
  }
  void Type(const std::string &keys) {
    for (char k : keys) Press(k);
  }
  // Exactly n more calls of the idle handler (the clock moves in steps shorter than the period).
  void IdleCalls(std::int64_t n) {
    Scheduler::Instance().WakeIdle();  // a click or a key would have woken it
    const std::int64_t target = Scheduler::Instance().IdleCalls() + n;
    for (int guard = 0; Scheduler::Instance().IdleCalls() < target && guard < 10'000'000; ++guard)
      clock_.AdvanceUs(500);
  }
  std::int64_t IdleCount() const { return Scheduler::Instance().IdleCalls(); }
  // The characters drawn on the window's canvas at a row, in drawing order, with their x.
  struct Drawn {
    int x;
    char c;
    TColor colour;
  };
  std::vector<Drawn> DrawnAt(int y) const {
    std::vector<Drawn> out;
    for (const CanvasOp &op : GVform->Canvas().Ops())
      if (op.kind == CanvasOp::TextOut && op.at.y() == y && op.erased.isEmpty())
        for (char c : op.text) out.push_back({op.at.x(), c, op.font.Color});
    return out;
  }
  // What row y shows now: the last character drawn at each x, as a string from x0 in steps.
  std::string RowText(int y, int x0 = 30, int step = 12) const {
    std::string s;
    for (const Drawn &d : DrawnAt(y)) {
      std::size_t i = std::size_t((d.x - x0) / step);
      if (s.size() <= i) s.resize(i + 1, ' ');
      s[i] = d.c;
    }
    return s;
  }
  int RevealedLetters() const { return Chase.RevealPos1 - 1 + Chase.RevealPos2 - 1; }
};
