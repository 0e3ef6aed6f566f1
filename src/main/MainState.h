#pragma once
// The main window unit's shared state: one instance, every member zero at program start until
// the main window's creation handler sets its defaults.
#include <cstdint>
#include <string>
#include <vector>

#include "main/ChartRecords.h"
#include "platform/Graphics.h"
#include "platform/Real.h"
#include "platform/RunTime.h"

// The text the name box shows when no name is typed and the mark of a free slot.
inline constexpr const char *kNameBoxDefault = "Enter a name and click OK";
inline constexpr const char *kFreeSlot = "____";

struct MainState {
  // ---- Screen class ------------------------------------------------------------
  bool LargeFonts = false;      // Screen.PixelsPerInch >= 112
  bool Small640Layout = false;  // the 640 x 480 re-layout is in force (FitMainFormTo640x480 ran)
  std::int32_t WindowsVersion = 0;
  ShortString<144> WindowsDir;

  // ---- Users -----------------------------------------------------------
  ShortString<50> UserName;
  std::int16_t UserSlot = 0;  // the slot chosen for UserName (two slots may hold one name)
  // A file that was there but could not be read is never written back over.
  bool NamesFileUnreadable = false, ChartFileUnreadable = false;
  TUserNames UserNames;
  TChartAccuracyRec LastKeyAccuracy;
  TChartSpeedRec LastKeySpeed;
  // This session's per-key figures, by statistics index; filled by the drill.
  Array1<TKeyStats, kStatsKeys> KeyStats;

  // ---- Start-up and the seconds clock --------------------------------------------
  bool NamePromptPending = false;
  std::int32_t ElapsedSeconds = 0;
  ShortString<10> SecondsText;

  // ---- Section flags (1 = open or active) -------------------------------------------------------
  bool DrillActive = false;
  bool LinesModeActive = false;
  bool TypingActive = false;
  bool ChaseWindowOpen = false;
  bool AdvancedWindowOpen = false;
  bool LessonsWindowOpen = false;
  bool WordSweepOpen = false;
  bool TestsActive = false;
  bool KeypadActive = false;
  bool HelpWindowOpen = false;

  // ---- Beginners' drill options and modes --------------------------------------
  bool ModeHomeRow = false, ModeTopRow = false, ModeBottomRow = false, ModeHomeTop = false,
       ModeHomeBottom = false, ModeAllThree = false, ModeAllPunct = false, ModeNumbers = false,
       ModeSymbols = false, ModeEverything = false;
  bool NoCapitals = false;
  bool EnterRequired = false;
  bool BeepOnError = false;
  bool ColorsPanelOpen = false;  // the colour panel is open: both drills ignore keys
  bool ChartShowing = false;      // the chart chooser or a chart is open: the drill ignores keys
  bool ChartShowsThisSession = false;
  // The drill's status texts, put aside while the colour panel or the charts use the status bar.
  ShortString<50> SavedStatusLeft, SavedStatusRight;

  // ---- Beginners' drill: the set in progress -----------------------------------------
  std::int16_t SetSize = 0;       // keystrokes per set: 10, 20 or 30
  std::int16_t CharsDone = 0;     // 1 between sets, 2 after the starting Space, +1 per scored key
  std::int16_t CharsDoneShown = 0;
  ShortString<3> CharsDoneText;
  std::int16_t SpacePresses = 0;  // since the set's start
  std::int16_t ErrorCount = 0;
  ShortString<3> MissedText;
  std::int32_t CharTicks = 0;     // tenths of a second since the last recorded keystroke
  std::int32_t SlowestTicks = 0;  // the set's slowest keystroke and its target
  char SlowestChar = 0;
  std::int16_t BestTime = 0;      // seconds; the shortest set of this drill
  std::int16_t SeriesCount = 0;   // sets finished in this drill
  ShortString<5> LastSessionText;
  // ---- Lines drill ---------------------------------------------------------------
  bool UseLetterCombinations = false, UsePhrases = false, UseShortSentences = false;
  bool WaitingForEnter = false;  // the line is typed and waits for Enter
  ShortString<60> CurrentLine;
  std::int16_t LineNumber = 0;  // 1..116
  bool LineFresh = false;       // the shown line was just chosen and its typing has not begun
  std::int16_t LinePos = 0;     // 1 + the positions typed
  Real ElapsedMinutes, RawWpm;  // RawWpm lasts for the run
  std::int16_t LastWpm = 0, BestWpm = 0;

  // ---- Advanced window and lessons choices ------------------------------
  bool AdvPhrasesAndClauses = false, AdvEasySentences = false, AdvNormalSentences = false,
       AdvHarderSentences = false;
  std::int16_t LessonPlace = 0;
  bool LessonReturn = false;

  // ---- Chase window counters and speed ---------------------------
  bool WelcomePending = false;
  std::int16_t ChaseTries = 0, LowAccuracyCatches = 0, GapCount2 = 0, GapCount3 = 0, GapCount4 = 0,
               GapCount5 = 0, GapCount6to7 = 0, GapCount8to9 = 0;
  std::int32_t Adjuster = 0;

  // ---- The 22 colour settings, never stored --------------------------------------
  TColor TestBoxPointerColor = 0, TestYourTextColor = 0, TestBackgroundColor = 0, TestTextColor = 0,
         TestFormColor = 0, TestPanelColor = 0;
  TColor LessonsPanelColor = 0, LessonsStatusColor = 0, LessonsExerciseColor = 0,
         LessonsTextBackColor = 0, LessonsTextColor = 0;
  TColor WordSweepColor = 0;
  TColor ChasePanelColor = 0, ChaseStatusBarColor = 0, ChaseLetterBackground = 0, ChaseCursorColor = 0,
         ChaseLetterColor = 0, ChaseErrorColor = 0;
  TColor AdvPanelColor = 0, AdvStatusColor = 0, AdvLetterAreaColor = 0, AdvLetterFrameColor = 0;
};
inline MainState Gv;

// ---- Routines of the main unit that other windows call -----------------------------------------
// fills WindowsVersion and WindowsDir; the newer-shell test (fresh information).
void GetWindowsInfo();
bool IsNewerShell();
// The screen takes the 640 x 480 re-layout: under 650 pixels wide with small fonts.
bool Uses640Layout();
// the speed tests' six colour settings to their defaults.
void SetDefaultTestColors();
// the main menu switch.
void DisableMainMenus();
void EnableMainMenus();
// the 68 accuracy reals of LastKeyAccuracy := 0.
void ClearChartAccuracy();
// the ten mode flags := 0.
void ClearDrillModes();
// this session's per-key figures over the last-session records. Only keys with a
// figure above zero replace the stored one; a session without recorded keystrokes changes nothing.
void MergeSessionStats();
// The progress file of a slot: "chart1.dat" .. "chart4.dat".
std::string ChartFileName(int slot);
// "Name.dat" and the four progress files.
std::vector<std::string> UsersFileNames();
// The first slot 1..4 whose stored name equals UserName exactly; 0 when none does, and always
// 0 for an empty UserName (no user chosen).
int CurrentUserSlot();
