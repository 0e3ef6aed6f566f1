/*
 * Hands the texts of the tone tables, then the single and milestone texts, to a caller-supplied
 * visitor, so that one check can cover them together.
 */
#pragma once
// Visits every text the comment tables hold, once per place it stands in.
#include "chase/CommentTexts.h"

template <class Visit>
void ForEachCommentText(Visit visit) {
  // Null slots of an entry are skipped here; the loops at the end do no such check.
  auto entry = [&](const Entry &e) {
    for (const char *text : e.texts)
      if (text) visit(text);
  };
  for (const ToneTexts &t : kToneTexts) {
    for (auto list : {t.CatchAnswers, t.MissAnswers, t.NewBest, t.OrdinaryCatch, t.LowAccuracy, t.FarBehindAccurate,
                      t.FarBehindInaccurate})
      for (const Entry &e : list) entry(e);
    for (const BandTexts &b : t.Bands) {
      for (const Entry &e : b.A) entry(e);
      for (const Entry &e : b.B) entry(e);
    }
  }
  for (const char *text : {kWelcomeText, kSecondRunCaughtText, kSecondRunMissedText, kSpeedNoteText}) visit(text);
  for (const char *text : kMilestoneTexts) visit(text);
}
