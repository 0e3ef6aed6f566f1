#pragma once
// Tests of the chase comments: an open chase window whose statistics captions and run figures
// the test sets, the program-start counters, and a scripted random source for every roll.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "chase/CommentTexts.h"
#include "chase/Comments.h"
#include "chase/Gvnext.h"
#include "main/MainState.h"
#include "support/PlatformFixture.h"
#include "support/ScriptedRandom.h"

// How a run ended, as the run engine and the statistics leave it for the comment step.
struct RunFigures {
  bool caught = false;
  bool lowAccuracy = false;  // caught up below 95% at some key
  bool farBehind = false;
  bool newBest = false;
  int gap = 20;  // ClosestGap; 20 = never within 2 to 12
  int letter = 1;
  int line2 = 40;  // length of row 2
  int speed = 40;  // label10
  int best = 30;   // label14
  int errors = 0;  // label15
  int accuracy = 100;
};

class CommentTest : public PlatformFixture {
protected:
  ScriptedRandom rnd;

  void SetUp() override {
    PlatformFixture::SetUp();
    SetRandomSource(&rnd);
    // Program start: every global zero, then the main window's creation sets the counters.
    Gv = MainState{};
    Comments = CommentState{};
    Chase = ChaseState{};
    Gv.UserName = "Ann";
    Gv.WelcomePending = true;
    Gv.ChaseTries = Gv.LowAccuracyCatches = 1;
    Gv.GapCount2 = Gv.GapCount3 = Gv.GapCount4 = Gv.GapCount5 = Gv.GapCount6to7 = Gv.GapCount8to9 = 1;
    OpenWindow();
  }
  void TearDown() override {
    SetRandomSource(nullptr);
    GVform = nullptr;
    PlatformFixture::TearDown();
  }

  // A new opening of the chase window (its creation resets the opening's comment state).
  void OpenWindow() {
    GVform = new TGVform();
    Application.Register(GVform);
    ResetCommentsForOpening();
  }
  void CloseAndReopen() {
    Gv.WelcomePending = true;  // every way out of the window sets it
    delete GVform;
    OpenWindow();
  }

  // Past the welcome and the second-run comment of this opening.
  void FromThirdRun(int tries = 3) {
    Gv.WelcomePending = false;
    Gv.ChaseTries = std::int16_t(tries);
  }

  void Apply(const RunFigures &r) {
    Chase.Caught = r.caught;
    Chase.CaughtLowAccuracy = r.lowAccuracy;
    Chase.FarBehind = r.farBehind;
    Chase.NewBest = r.newBest;
    Chase.ClosestGap = std::int16_t(r.gap);
    Chase.ClosestLetter = std::int16_t(r.letter);
    Chase.ChaseLine2 = std::string(std::size_t(r.line2), 'a');
    GVform->label10->SetCaption(IntToStr(r.speed));
    GVform->label14->SetCaption(IntToStr(r.best));
    GVform->label15->SetCaption(IntToStr(r.errors));
    GVform->label16->SetCaption(IntToStr(r.accuracy) + "%");
  }
  // One commented run: the run start empties the box, its end runs the comment step.
  std::string Finish(const RunFigures &r) {
    Apply(r);
    GVform->Label3->SetCaption("");
    RunCommentStep();
    return Comment();
  }
  std::string Comment() const { return GVform->Label3->Caption(); }

  // The next roll of n gives k (1 to n).
  void Roll(int k, int n) {
    rnd.PushResult(k - 1, n);
    ++pushes_;
  }
  // Every scripted roll was taken, no more.
  void ExpectAllRollsTaken() const { EXPECT_EQ(rnd.Drawn(), pushes_); }

  void GetMean() { GVform->Button10Click(); }
  void BeKind() { GVform->Button11Click(); }

private:
  std::size_t pushes_ = 0;
};
