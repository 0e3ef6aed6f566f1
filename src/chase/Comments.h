#pragma once
// The comment after each chase run: the comment step, the routines that choose a comment by
// the run's outcome, the tone, random rolls and what earlier runs left behind (predictions,
// speed milestones, counters), and the two tone buttons.
#include <cstdint>
#include <string>

#include "platform/RunTime.h"

// The comment engine's own state. The tone flag MeanMode, the predictions and the milestones
// belong to one opening of the chase window; KindMode and PredictionSpeed last for the
// program's run. The try, band and low-accuracy counters live in Gv.
struct CommentState {
  bool MeanMode = false;  // "Get Mean": taunting texts; tested before KindMode
  bool KindMode = false;  // "Be Kind": encouraging texts

  // Predictions made by one run's comment and answered by the next one's.
  bool PredictionGap6to7 = false;
  bool PredictionGap3 = false;
  bool PredictionGap8to9 = false;
  bool PredictionGap8to9Certain = false;
  bool PredictionGap10to12 = false;
  bool PredictionNewHigh = false;
  bool PredictionNoCatch = false;
  // The speed setting when a prediction was made; the whole converted figure, so that a fast
  // setting cannot wrap it.
  std::int32_t PredictionSpeed = 0;

  // The best W.P.M. of this opening has reached 60, 70, 80.
  bool Over60 = false, Over70 = false, Over80 = false;

  std::int32_t CommentRoll = 0;  // the last roll, 1 to n
  ShortString<15> AccuracyText, AccuracyText2;  // the accuracy caption without its "%"
};
inline CommentState Comments;

// Run by the chase run at its end (a catch or the last letter of row 2): one comment.
void RunCommentStep();
// The chase window's creation: taunting tone, no predictions or milestones, first try.
void ResetCommentsForOpening();

void ShowWelcomeComment();
void CommentOnSecondRun();
void CommentOnCatch();
void CommentOnMissedCatch();
void ShowMeanComment();
void ShowKindComment();
void ShowSpeedNote();
void UpdateSpeedMilestones();

// A text with its placeholders filled from the run: {user name}, {accuracy}, {errors},
// {letter number}, {closest gap}, {band count}, {low-accuracy count}, {saved speed}, {tries}.
// Inserted values are not read again, so a name that looks like a placeholder shows as typed.
std::string FillComment(std::string_view text, int bandCount = 0);
