// The main menu `MainMenu1`, the main menu switch and the section launchers. A launcher sets its
// section's flag and opens the window through the table of sections, which the program fills.
#include <cstdlib>

#include "main/Gvmain.h"
#include "main/Hlpunit.h"
#include "main/SectionTable.h"
#include "platform/Services.h"

// Creates the main menu and starts the sections from it. A launcher first records in Gv what is to
// run, then either calls a function of the Sections table or starts a drill in the main window;
// that order matters because the flags are how other code, such as CurrentHelpCase, tells which
// section is in use. The launchers set flags and clear none, so they count on earlier choices
// having been reset. DisableMainMenus and EnableMainMenus switch the top menus for the help window
// as well, and the Help menu is treated differently by the two.
void TGVmainForm::BuildMenu() {
  MainMenu1 = std::make_unique<TMainMenu>();
  // The click handler may be left out, as the separators do; they pass only a name and a caption.
  auto item = [](TMenuItem *parent, const char *name, const char *caption, std::function<void()> onClick = {}) {
    return new TMenuItem(parent, name, caption, std::move(onClick));
  };
  // One counter serves all menus, so the separator names run on from menu to menu: N1 under
  // Lessons, N2 to N4 under Beginners, N5 under Advanced and N6 under Help. Inserting one
  // renumbers those after it.
  int separators = 0;
  auto separator = [&](TMenuItem *parent) { item(parent, ("N" + std::to_string(++separators)).c_str(), "-"); };

  // The letter after '&' is the item's keyboard mnemonic. The letters differ among the top menus
  // and within each menu, and a new caption should keep it so.
  Lessons1 = MainMenu1->Add("Lessons1", "Lesson&s");
  Introduction1 = item(Lessons1, "Introduction1", "&Introduction", [this] { Introduction1Click(); });
  // The last digit of these names is not part of the lesson number: Lesson11 is lesson 1 and
  // Lesson21 is lesson 2.
  Lesson11 = item(Lessons1, "Lesson11", "Lesson &1", [this] { Lesson11Click(); });
  Lesson21 = item(Lessons1, "Lesson21", "Lesson &2", [this] { Lesson21Click(); });
  Lesson31 = item(Lessons1, "Lesson31", "Lesson &3", [this] { Lesson31Click(); });
  Lesson41 = item(Lessons1, "Lesson41", "Lesson &4", [this] { Lesson41Click(); });
  Lesson51 = item(Lessons1, "Lesson51", "Lesson &5", [this] { Lesson51Click(); });
  Lesson61 = item(Lessons1, "Lesson61", "Lesson &6", [this] { Lesson61Click(); });
  Lesson71 = item(Lessons1, "Lesson71", "Lesson &7", [this] { Lesson71Click(); });
  Lesson81 = item(Lessons1, "Lesson81", "Lesson &8", [this] { Lesson81Click(); });
  Lesson91 = item(Lessons1, "Lesson91", "Lesson &9", [this] { Lesson91Click(); });
  Return1 = item(Lessons1, "Return1", "&Return", [this] { Return1Click(); });
  separator(Lessons1);
  ExitGorvane1 = item(Lessons1, "ExitGorvane1", "&Exit Gorvane", [this] { ExitGorvane1Click(); });

  BeginnersMenu = MainMenu1->Add("BeginnersMenu", "&Beginners");
  HomeRowMenuItem = item(BeginnersMenu, "HomeRowMenuItem", "&Home Row Only", [this] { HomeRowMenuItemClick(); });
  TopRowOnlyMenuItem =
      item(BeginnersMenu, "TopRowOnlyMenuItem", "&Top Row Only", [this] { TopRowOnlyMenuItemClick(); });
  BottomRowOnlyMenuItem =
      item(BeginnersMenu, "BottomRowOnlyMenuItem", "&Bottom Row Only", [this] { BottomRowOnlyMenuItemClick(); });
  separator(BeginnersMenu);
  HomeAndTopRowMenuItem =
      item(BeginnersMenu, "HomeAndTopRowMenuItem", "Home &and Top Rows", [this] { HomeAndTopRowMenuItemClick(); });
  HomeAndBottomRowMenuItem = item(BeginnersMenu, "HomeAndBottomRowMenuItem", "Home a&nd Bottom Rows",
                                  [this] { HomeAndBottomRowMenuItemClick(); });
  AllThreeRowsMenuItem =
      item(BeginnersMenu, "AllThreeRowsMenuItem", "Al&l Three Rows", [this] { AllThreeRowsMenuItemClick(); });
  separator(BeginnersMenu);
  AllAndPuncuationMenuItem = item(BeginnersMenu, "AllAndPuncuationMenuItem", "All and &Common Puncuation",
                                  [this] { AllAndPuncuationMenuItemClick(); });
  NumbersOnlyMenuItem =
      item(BeginnersMenu, "NumbersOnlyMenuItem", "Numbers &Only", [this] { NumbersOnlyMenuItemClick(); });
  SymbolsOnlyMenuItem =
      item(BeginnersMenu, "SymbolsOnlyMenuItem", "&Symbols Only", [this] { SymbolsOnlyMenuItemClick(); });
  separator(BeginnersMenu);
  DoEverythingMenuItem =
      item(BeginnersMenu, "DoEverythingMenuItem", "&Do Everything", [this] { DoEverythingMenuItemClick(); });

  IntermediateMenu = MainMenu1->Add("IntermediateMenu", "&Intermediate");
  CommonWordcombinations1 = item(IntermediateMenu, "CommonWordcombinations1", "&Common Letter Combinations",
                                 [this] { CommonWordcombinations1Click(); });
  Easyphrases1 = item(IntermediateMenu, "Easyphrases1", "&Easy Phrases and Clauses", [this] { Easyphrases1Click(); });
  PhrasesPunctuation =
      item(IntermediateMenu, "PhrasesPunctuation", "&Short Sentences", [this] { PhrasesPunctuationClick(); });

  AdvancedMenu = MainMenu1->Add("AdvancedMenu", "&Advanced");
  // Not to be confused with Easyphrases1 in the Intermediate menu, which has a similar caption but
  // starts lines mode in the main window; this one opens the Advanced window.
  PhrasesAndClauses = item(AdvancedMenu, "PhrasesAndClauses", "&Phrases and Clauses", [this] { PhrasesAndClausesClick(); });
  EasySentences = item(AdvancedMenu, "EasySentences", "&Easy Sentences", [this] { EasySentencesClick(); });
  NormalSentences = item(AdvancedMenu, "NormalSentences", "&Normal Sentences", [this] { NormalSentencesClick(); });
  HarderSentences = item(AdvancedMenu, "HarderSentences", "&Harder Sentences", [this] { HarderSentencesClick(); });
  separator(AdvancedMenu);
  LearnNumericKeypad1 =
      item(AdvancedMenu, "LearnNumericKeypad1", "&Learn Numeric Keypad", [this] { LearnNumericKeypad1Click(); });

  GorvaneMenu = MainMenu1->Add("GorvaneMenu", "&Gorvane");
  // Despite its name, this item has nothing to do with keyboard rows: its handler opens the chase
  // section.
  GVTwoRows = item(GorvaneMenu, "GVTwoRows", "&Do Gorvane", [this] { GVTwoRowsClick(); });
  DoWordSweep1 = item(GorvaneMenu, "DoWordSweep1", "Do &Word Sweep", [this] { DoWordSweep1Click(); });

  TestsMenu = MainMenu1->Add("TestsMenu", "&Tests");
  DoTests = item(TestsMenu, "DoTests", "&Run Tests", [this] { DoTestsClick(); });

  // Help2 is the top menu and OpenHelp1 the entry that opens the window, so disabling Help2 also
  // puts the web site entry out of reach.
  Help2 = MainMenu1->Add("Help2", "&Help");
  OpenHelp1 = item(Help2, "OpenHelp1", "&Open Help", [this] { OpenHelp1Click(); });
  separator(Help2);
  VisitMyWebSite1 = item(Help2, "VisitMyWebSite1", "&Visit My Web Site", [this] { VisitMyWebSite1Click(); });
  Help2->SetEnabled(false);  // disabled at load; EnableMainMenus enables it

  // The form is lent a plain pointer while MainMenu1 keeps ownership, so the menu must live as
  // long as the form uses it.
  SetMenu(MainMenu1.get());
}

// ---- The main menu switch ---------------------------------------------------------------------

void DisableMainMenus() {
  // Help2 is left out on purpose of the list below: a caller that wants Help blocked as well must
  // disable it itself, as THelpForm::FormCreate does. Calls are not counted, so a single
  // EnableMainMenus undoes any number of these.
  TGVmainForm *f = GVmainForm;
  if (!f) return;
  for (TMenuItem *m : {f->Lessons1, f->BeginnersMenu, f->IntermediateMenu, f->GorvaneMenu, f->AdvancedMenu, f->TestsMenu})
    m->SetEnabled(false);
}

void EnableMainMenus() {
  // Unlike its counterpart, this includes Help2, which BuildMenu leaves disabled. Code that must
  // keep the other menus off, such as the help closing during a drill, therefore enables Help2
  // alone instead of calling this.
  TGVmainForm *f = GVmainForm;
  if (!f) return;
  for (TMenuItem *m : {f->Lessons1, f->BeginnersMenu, f->IntermediateMenu, f->GorvaneMenu, f->AdvancedMenu, f->TestsMenu,
                       f->Help2})
    m->SetEnabled(true);
}

// ---- Launchers ------------------------------------------------------------------------------------

void TakeMainWindowsPlace(TForm &window) {
  // Only the position is taken over; the window keeps its own width and height.
  if (GVmainForm) window.SetBounds(GVmainForm->Left(), GVmainForm->Top(), window.Width(), window.Height());
  window.Show();
  window.BringToFront();
  // The main window is hidden after the new one is up, so there is no moment with neither of them
  // on the screen.
  if (GVmainForm) GVmainForm->Hide();
  window.SetEnabled(true);
}

void TGVmainForm::GVTwoRowsClick() {
  // Set before the window opens, because CurrentHelpCase uses it to choose the help section.
  Gv.ChaseWindowOpen = true;
  // The table entry is called without a null test here and in the other launchers, so the table
  // must be filled before a menu item can be clicked.
  Sections.OpenChase();
}

void TGVmainForm::PhrasesAndClausesClick() {
  // Two flags work together in these four launchers: AdvancedWindowOpen says that the section is
  // in use, and the Adv flag says which kind of text was chosen. All four open the same window, so
  // the second flag is the only thing that tells them apart.
  Gv.AdvancedWindowOpen = true;
  Gv.AdvPhrasesAndClauses = true;
  Sections.OpenAdvanced();
}
void TGVmainForm::EasySentencesClick() {
  Gv.AdvancedWindowOpen = true;
  Gv.AdvEasySentences = true;
  Sections.OpenAdvanced();
}
void TGVmainForm::NormalSentencesClick() {
  Gv.AdvancedWindowOpen = true;
  Gv.AdvNormalSentences = true;
  Sections.OpenAdvanced();
}
void TGVmainForm::HarderSentencesClick() {
  Gv.AdvancedWindowOpen = true;
  Gv.AdvHarderSentences = true;
  Sections.OpenAdvanced();
}

void TGVmainForm::DoTestsClick() {
  // CurrentHelpCase does not look at this flag, so with no other section flag set the help opens
  // at the top of the page.
  Gv.TestsActive = true;
  Sections.OpenTests();
}

void TGVmainForm::Introduction1Click() {
  // Place 0 stands for the introduction; the lessons themselves come in through LessonClick with
  // their own number.
  Gv.LessonPlace = 0;
  Sections.OpenLessons();
}
void TGVmainForm::LessonClick(int lesson) {
  // The field is 16 bits wide, hence the cast; the menu's lesson numbers 1 to 9 fit easily.
  Gv.LessonPlace = std::int16_t(lesson);
  Sections.OpenLessons();
}
void TGVmainForm::Return1Click() {
  // LessonPlace is left as it was, so the flag alone marks this as a return and not a fresh
  // choice.
  Gv.LessonReturn = true;
  Sections.OpenLessons();
}

// The word game and the keypad trainer disable the whole main window themselves; the menus stay
// as they are.
void TGVmainForm::DoWordSweep1Click() {
  // CurrentHelpCase tests this flag before the others, so Word Sweep gets its own help even if
  // another section's flag is still set.
  Gv.WordSweepOpen = true;
  Sections.OpenWordSweep();
}
void TGVmainForm::LearnNumericKeypad1Click() {
  Gv.KeypadActive = true;
  Sections.OpenKeypad();
}

// The help window picks its section, disables the menus and sets the cursor back itself.
void TGVmainForm::OpenHelp1Click() {
  // This must come before the cursor change. With a help window already open, OpenHelpWindow would
  // only bring it to the front, FormShow might not run, and the hourglass could stay.
  if (Gv.HelpWindowOpen) return;
  for (TWinControl *c : {static_cast<TWinControl *>(Panel2), static_cast<TWinControl *>(Panel1),
                         static_cast<TWinControl *>(Panel17)})
    c->SetCursor(crHourGlass);
  // The hourglass lasts until THelpForm::FormShow sets the default cursor again.
  OpenHelpWindow();
}

std::string WebPageSetting() {
  // The environment variable is read at each call, and one that is unset or empty gives the
  // built-in page. The null test has to come first, as getenv returns null for an unset name.
  const char *env = std::getenv("GVTUTOR_WEB_PAGE");
  return env && *env ? std::string(env) : std::string(kDefaultWebPage);
}

void TGVmainForm::VisitMyWebSite1Click() {
  // The result is not examined; an address that is not http(s) is refused by the shell call.
  ShellExecute(nullptr, "Open", WebPageSetting(), "", "", SW_SHOW);
}

void TGVmainForm::ExitGorvane1Click() { Close(); }

// ---- Beginners and Intermediate items ------------------------------------------
// They set the title and their flag; then the drill starts.

void TGVmainForm::BeginnersMenuItemClick(int mode) {
  struct Mode {
    // A pointer to member lets the table name the flag in MainState that a mode raises, so one
    // function can serve all the Beginners items.
    bool MainState::*flag;
    const char *title;
  };
  // The row number is the mode, so the order here must match the numbers that callers pass: mode 3
  // sets ModeHomeTop and shows "Beginners: Home and Top Rows".
  static const Mode modes[] = {
      {&MainState::ModeHomeRow, "Beginners: Home Row Only"},
      {&MainState::ModeTopRow, "Beginners: Top Row Only"},
      {&MainState::ModeBottomRow, "Beginners: Bottom Row Only"},
      {&MainState::ModeHomeTop, "Beginners: Home and Top Rows"},
      {&MainState::ModeHomeBottom, "Beginners: Home and Bottom Rows"},
      {&MainState::ModeAllThree, "Beginners: All Three Rows"},
      {&MainState::ModeAllPunct, "Beginners: All and Common Punctuation"},
      {&MainState::ModeNumbers, "Beginners: Numbers Only"},
      {&MainState::ModeSymbols, "Beginners: Symbols Only"},
      {&MainState::ModeEverything, "Beginners: Do Everything"},
  };
  // There is no range check; mode must be 0 to 9.
  const Mode &m = modes[mode];
  BegDoingLabel->SetCaption(m.title);
  // Raised before the drill starts, so that StartBeginnersDrill finds the choice already made.
  Gv.*m.flag = true;
  StartBeginnersDrill();
}

void TGVmainForm::CommonWordcombinations1Click() {
  // The three Intermediate launchers share one pattern: raise the flag for the kind of text, set
  // the captions, arrange the buttons, and start lines mode last, when all of that is in place.
  Gv.UseLetterCombinations = true;
  Label183->SetCaption("Letter combinations");
  Label184->SetCaption("Letter combinations");
  Label169->SetCaption("Intermediate: Letter Combinations");
  // Letter combinations have their own captions; the other two launchers call
  // ShowLineNumberCaptions at this point instead.
  ShowLetterCombinationCaptions();
  ArrangeLinesModeButtons();
  StartLinesMode();
}
void TGVmainForm::Easyphrases1Click() {
  Gv.UsePhrases = true;
  Label183->SetCaption("Line number of text");
  Label184->SetCaption("Line number of text");
  Label169->SetCaption("Intermediate: Phrases and Clauses");
  ShowLineNumberCaptions();
  ArrangeLinesModeButtons();
  StartLinesMode();
}
void TGVmainForm::PhrasesPunctuationClick() {
  // Apart from this flag and the title in Label169, the steps are the same as in
  // Easyphrases1Click, so a change to one usually belongs in both.
  Gv.UseShortSentences = true;
  Label183->SetCaption("Line number of text");
  Label184->SetCaption("Line number of text");
  Label169->SetCaption("Intermediate: Short Sentences");
  ShowLineNumberCaptions();
  ArrangeLinesModeButtons();
  StartLinesMode();
}
