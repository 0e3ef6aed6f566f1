#pragma once
// The beginners' drill's per-key statistics: recording a scored keystroke into Gv.KeyStats, the
// set's slowest keystroke, and the texts of the results panel.
#include <string>
#include <string_view>

#include "main/MainState.h"

// The current drill mode records keystrokes whose target has this statistics index (1-68).
bool ModeRecordsKey(int statsIndex);
// One scored keystroke: the target is Guide.TargetChar, its time Gv.CharTicks (cleared always).
void RecordKeyStats(char Typed);
// A step of RecordKeyStats: the set's slowest keystroke so far (a tie keeps the earlier one).
void UpdateSlowestChar();

// "Correct, this session:": every recorded keystroke since start-up, " 12%"; empty when none.
std::string SessionPercentText();
// "Correct, this series:": the set's keystrokes less its misses, " 97%".
std::string SeriesPercentText(int setSize, int missed);
// The "Characters Missed:" list after one more miss of target: " a", then " a/Q/&&".
std::string MissedListAfter(const std::string &list, char target);
// The last session's percentage as the panel shows it: a damaged file's text is held to 0..100%,
// and one that is no percentage at all counts as missing (empty).
std::string LastSessionShown(std::string_view saved);
