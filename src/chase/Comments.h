#pragma once
// The comments after a chase run.

// The comment step after a catch or the end of row 2.
void RunCommentStep();
// What each opening of the window resets.
void ResetCommentsForOpening();
