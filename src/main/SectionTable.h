#pragma once
// What the main window and the help window reach of the section windows. The sections are built
// above the main window (each of them links it), so neither names them: the program fills this
// table when it starts (app/Sections.cpp) with what each section offers.
struct SectionTable {
  // The launchers' part of each window: make it into its global and show it, once the launcher
  // has set the section's flag.
  void (*OpenChase)() = nullptr;
  void (*OpenAdvanced)() = nullptr;
  void (*OpenTests)() = nullptr;
  void (*OpenLessons)() = nullptr;
  void (*OpenWordSweep)() = nullptr;
  void (*OpenKeypad)() = nullptr;
  // What a window gives up while the help window serves it (`waiting`), and takes back after.
  void (*WordSweepWaitsForHelp)(bool waiting) = nullptr;
  void (*LessonsWaitForHelp)(bool waiting) = nullptr;
  void (*AdvancedWaitsForHelp)(bool waiting) = nullptr;
  void (*ChaseWaitsForHelp)(bool waiting) = nullptr;
};
inline SectionTable Sections;
