/*
 * Replaces the whole global table of function pointers in one assignment; main calls it before
 * ProgramStartup, so the entries stand before the program proper begins.
 */
#include "app/Sections.h"

#include "chase/Gvnext.h"
#include "main/SectionTable.h"
#include "practice/Adunit1.h"
#include "practice/LSN1.h"
#include "practice/Tunit1.h"
#include "practice/Wswp.h"
#include "practice/numbunit.h"

void InstallSections() {
  // An entry left out of this list would get its default value, not keep its old one.
  Sections = SectionTable{
      .OpenChase = OpenChaseWindow,
      .OpenAdvanced = OpenAdvancedWindow,
      .OpenTests = OpenTestsWindow,
      .OpenLessons = OpenLessonsWindow,
      .OpenWordSweep = OpenWordSweepWindow,
      .OpenKeypad = OpenKeypadWindow,
      .WordSweepWaitsForHelp = WordSweepWaitsForHelp,
      .LessonsWaitForHelp = LessonsWaitForHelp,
      .AdvancedWaitsForHelp = AdvancedWaitsForHelp,
      .ChaseWaitsForHelp = ChaseWaitsForHelp,
  };
}
