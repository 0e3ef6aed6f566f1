// Start-up, defaults, the seconds clock, key routing and the menus.
#include <cstdlib>

#include "support/MainWindowHarness.h"

namespace {
// Lists one menu level in order. Separators appear as "-" and the "&" before an access key is
// kept, so a changed shortcut letter fails the comparison too.
std::vector<std::string> Captions(const TMenuItem *m) {
  std::vector<std::string> v;
  for (const TMenuItem *i : m->Items()) v.push_back(i->Caption());
  return v;
}
}  // namespace

TEST_F(MainWindowTest, FormCreateSetsTheDefaultsOfTheSharedState) {
  TGVmainForm &f = Create();
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(f.Caption(), "Gorvane Typing Tutor");
  // A TColor holds blue, green and red from the high byte down, so 0x804000 is blue 0x80, green
  // 0x40 and no red: a dark blue.
  EXPECT_EQ(f.Color(), 0x00804000u);
  EXPECT_EQ(f.Font().Name, "System");
  EXPECT_EQ(f.Font().Height(), 21);
  EXPECT_TRUE(f.Font().Bold());
  EXPECT_TRUE(f.KeyPreview);
  EXPECT_EQ(f.Label163->Caption(), "Version 2.1");
  EXPECT_EQ(f.Canvas().Pen.Color, clNavy);
  EXPECT_EQ(f.Canvas().Pen.Width, 2);

  EXPECT_TRUE(Gv.NoCapitals);
  EXPECT_TRUE(Gv.EnterRequired);
  EXPECT_TRUE(Gv.BeepOnError);
  // 1 is the first step of the hand animation, and the animation also returns to it when it ends.
  EXPECT_EQ(Guide.HandStep, 1);
  EXPECT_TRUE(Guide.AllKeysShown);
  EXPECT_TRUE(Gv.NamePromptPending);
  EXPECT_TRUE(Gv.WelcomePending);
  EXPECT_FALSE(Gv.DrillActive || Gv.LinesModeActive || Gv.TypingActive || Gv.ChaseWindowOpen || Gv.TestsActive ||
               Gv.HelpWindowOpen || Gv.LessonsWindowOpen);
  EXPECT_FALSE(Gv.ModeHomeRow || Gv.ModeEverything);
  // These counters start at 1, not 0, so code that reads them must not take 1 as a sign that
  // something has been counted.
  for (std::int16_t c : {Gv.ChaseTries, Gv.LowAccuracyCatches, Gv.GapCount2, Gv.GapCount3, Gv.GapCount4, Gv.GapCount5,
                         Gv.GapCount6to7, Gv.GapCount8to9})
    EXPECT_EQ(c, 1);
  EXPECT_EQ(Gv.Adjuster, 23001);
  EXPECT_EQ(Gv.LessonPlace, 0);

  // This list and the one below are matched by index, and a failure prints that index. Insert a
  // colour at the same place in both and raise the loop limit of 22.
  const TColor colours[] = {Gv.TestBoxPointerColor, Gv.TestYourTextColor,   Gv.TestBackgroundColor,
                            Gv.TestTextColor,       Gv.TestFormColor,       Gv.TestPanelColor,
                            Gv.LessonsPanelColor,   Gv.LessonsStatusColor,  Gv.LessonsExerciseColor,
                            Gv.LessonsTextBackColor, Gv.LessonsTextColor,   Gv.WordSweepColor,
                            Gv.ChasePanelColor,     Gv.ChaseStatusBarColor, Gv.ChaseLetterBackground,
                            Gv.ChaseCursorColor,    Gv.ChaseLetterColor,    Gv.ChaseErrorColor,
                            Gv.AdvPanelColor,       Gv.AdvStatusColor,      Gv.AdvLetterAreaColor,
                            Gv.AdvLetterFrameColor};
  // The byte order is blue, green, red: 0x0000FF is pure red, 0x000080 a dark red and 0x800000 a
  // dark blue.
  const TColor expected[] = {0x0000FF, 0x808080, 0xFFFFFF, 0x000000, 0xFFFFFF, 0x804000, 0x804000, 0x000080,
                             0xC0C0C0, 0x808080, 0x000000, 0x800000, 0x804000, 0x000080, 0xFFFFFF, 0x000000,
                             0x000000, 0x0000FF, 0x804000, 0x000080, 0xC0C0C0, 0x000000};
  for (int i = 0; i < 22; ++i) EXPECT_EQ(colours[i], expected[i]) << "colour " << i;
}

TEST_F(MainWindowTest, TheStoredRegionsAndTimers) {
  TGVmainForm &f = Create();
  EXPECT_TRUE(f.Panel2->Visible());
  EXPECT_FALSE(f.Panel6->Visible());
  EXPECT_FALSE(f.Panel1->Visible());
  // Panel1 is disabled as well as hidden, so it needs both flags set before it can take the focus.
  EXPECT_FALSE(f.Panel1->Enabled());
  for (TPanel *p : {f.BegStatsPanel, f.Panel4, f.Panel7, f.Panel21, f.Panel17, f.Panel3, f.Panel5, f.Panel14, f.Panel15})
    EXPECT_FALSE(p->Visible()) << p->Name();
  EXPECT_EQ(f.Label127->Caption(), "Choose from the menu above");
  EXPECT_EQ(f.Label127->Font().Color, clYellow);
  EXPECT_EQ(f.Label127->Color(), clMaroon);
  // The title consists of two labels with the same text, one as the shadow of the other, so a new
  // title has to be set on both.
  EXPECT_EQ(f.TitleFrontLabel->Caption(), "Gorvane Typing Tutor");
  EXPECT_EQ(f.TitleShadowLabel->Caption(), "Gorvane Typing Tutor");
  EXPECT_EQ(f.TitleFrontLabel->Font().Height(), 64);
  EXPECT_EQ(f.ForWindowsLabel->Caption(), "For Windows");
  EXPECT_NE(f.QuickStartLabel->Caption().find("Quick Start Instructions:  Gorvane is very easy to use"), std::string::npos);
  EXPECT_EQ(f.Panel34->Caption(), "Enter Your Name");
  EXPECT_EQ(f.ComboBox1->Text(), "Enter a name and click OK");
  EXPECT_EQ(f.Button4->Caption(), "&Delete Name");
  EXPECT_TRUE(f.BitBtn1->Default());
  // Slot buttons are numbered from 1 to 4, not from 0.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.SlotButton(k)->Caption(), "____");

  EXPECT_EQ(f.SecondsTimer->Interval(), 1000u);
  // Of the timers checked here this is the one that already runs after creation; the others wait
  // to be started.
  EXPECT_TRUE(f.SecondsTimer->Enabled());
  EXPECT_EQ(f.BeginnersTimer->Interval(), 500u);
  EXPECT_FALSE(f.BeginnersTimer->Enabled());
  EXPECT_EQ(f.GreenArrowFlashTimer->Interval(), 400u);
  EXPECT_EQ(f.SlowLettersTimer->Interval(), 100u);
  EXPECT_EQ(f.Timer1->Interval(), 400u);
  for (TTimer *t : {f.GreenArrowFlashTimer, f.SlowLettersTimer, f.Timer1}) EXPECT_FALSE(t->Enabled());
}

TEST_F(MainWindowTest, FormShowDisablesMenusAndSideButtons) {
  TGVmainForm &f = Create();
  f.Show();
  // FormShow replaces the stored 500 with 2000, the same two seconds after which the next test
  // sees the name panel.
  EXPECT_EQ(f.BeginnersTimer->Interval(), 2000u);
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.GorvaneMenu, f.AdvancedMenu, f.TestsMenu,
                       f.Help2})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_TRUE(f.Panel2->Focused());
}

TEST_F(MainWindowTest, TheNamePanelShowsTwoSecondsAfterStartWithABeep) {
  TGVmainForm &f = Create();
  f.Show();
  // One millisecond short of two seconds the seconds clock has ticked once, at 1000, and the panel
  // is still hidden.
  clock_.Advance(1999);
  EXPECT_FALSE(f.Panel6->Visible());
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(Gv.ElapsedSeconds, 1);
  // The second tick of the seconds clock falls due in this same millisecond. Whichever handler
  // runs first, the count must end at 0 with the clock stopped.
  clock_.Advance(1);
  EXPECT_TRUE(f.Panel6->Visible());
  EXPECT_TRUE(f.ComboBox1->Focused());
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_FALSE(Gv.NamePromptPending);
  EXPECT_EQ(Gv.ElapsedSeconds, 0);
  EXPECT_FALSE(f.SecondsTimer->Enabled());
  // Ten more seconds show that the prompt comes once: no second beep, and the stopped clock adds
  // nothing.
  clock_.Advance(10000);
  EXPECT_EQ(BeepCount(), 1);
  EXPECT_EQ(Gv.ElapsedSeconds, 0);
}

TEST_F(MainWindowTest, SecondsTimerCountsForTheDrills) {
  TGVmainForm &f = CreateAndPrompt();
  Gv.DrillActive = true;
  // Showing the name panel stops the seconds clock, so the test has to start it again by hand.
  f.SecondsTimer->SetEnabled(true);
  clock_.Advance(3000);
  EXPECT_EQ(Gv.ElapsedSeconds, 3);
  EXPECT_EQ(Gv.SecondsText.str(), "3");
  EXPECT_EQ(f.Label1->Caption(), "3");
  Gv.DrillActive = false;
  // The timer keeps running while the mode changes, so the count goes on from 3 to 5.
  Gv.LinesModeActive = true;
  clock_.Advance(2000);
  EXPECT_EQ(Gv.ElapsedSeconds, 5);
  EXPECT_EQ(f.Label1->Caption(), "3");  // the lines drill shows nothing here
}

TEST_F(MainWindowTest, KeysDoNothingWithNeitherDrill) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  for (char c : std::string("abc \r\x1b")) {
    char key = c;
    // The handler takes the key by reference and could swallow it by changing it. An equal value
    // afterwards means that the key went through untouched.
    f.FormKeyPress(key);
    EXPECT_EQ(key, c);
  }
  int up = VK_LEFT;
  f.FormKeyUp(up, 0);
  EXPECT_FALSE(f.Panel1->Focused());
  // A key release moves the focus to Panel1 once a drill is active. The panel is made visible and
  // enabled first, because a hidden or disabled control cannot take the focus.
  Gv.DrillActive = true;
  f.Panel1->SetVisible(true);
  f.Panel1->SetEnabled(true);
  f.FormKeyUp(up, 0);
  EXPECT_TRUE(f.Panel1->Focused());
}

TEST_F(MainWindowTest, TheMenuTree) {
  TGVmainForm &f = Create();
  std::vector<std::string> tops;
  for (const TMenuItem *m : f.MainMenu1->Items()) tops.push_back(m->Caption());
  EXPECT_EQ(tops, (std::vector<std::string>{"Lesson&s", "&Beginners", "&Intermediate", "&Advanced", "&Gorvane", "&Tests",
                                            "&Help"}));
  EXPECT_EQ(Captions(f.Lessons1),
            (std::vector<std::string>{"&Introduction", "Lesson &1", "Lesson &2", "Lesson &3", "Lesson &4", "Lesson &5",
                                      "Lesson &6", "Lesson &7", "Lesson &8", "Lesson &9", "&Return", "-",
                                      "&Exit Gorvane"}));
  std::vector<std::string> beginners;
  // Separators are left out for this menu, so the list fixes the order of the items but not where
  // the dividing lines are.
  for (const std::string &c : Captions(f.BeginnersMenu))
    if (c != "-") beginners.push_back(c);
  EXPECT_EQ(beginners, (std::vector<std::string>{"&Home Row Only", "&Top Row Only", "&Bottom Row Only",
                                                 "Home &and Top Rows", "Home a&nd Bottom Rows", "Al&l Three Rows",
                                                 "All and &Common Puncuation", "Numbers &Only", "&Symbols Only",
                                                 "&Do Everything"}));
  EXPECT_EQ(Captions(f.IntermediateMenu), (std::vector<std::string>{"&Common Letter Combinations",
                                                                    "&Easy Phrases and Clauses", "&Short Sentences"}));
  EXPECT_EQ(Captions(f.AdvancedMenu), (std::vector<std::string>{"&Phrases and Clauses", "&Easy Sentences",
                                                                "&Normal Sentences", "&Harder Sentences", "-",
                                                                "&Learn Numeric Keypad"}));
  EXPECT_EQ(Captions(f.GorvaneMenu), (std::vector<std::string>{"&Do Gorvane", "Do &Word Sweep"}));
  EXPECT_EQ(Captions(f.TestsMenu), (std::vector<std::string>{"&Run Tests"}));
  EXPECT_EQ(Captions(f.Help2), (std::vector<std::string>{"&Open Help", "-", "&Visit My Web Site"}));
  EXPECT_FALSE(f.Help2->Enabled());  // disabled at load
  // These are component names, not captions; the search has to find items at any of the top menus.
  for (const char *name : {"ExitGorvane1", "GVTwoRows", "DoTests", "VisitMyWebSite1", "LearnNumericKeypad1"})
    EXPECT_NE(f.MainMenu1->Find(name), nullptr) << name;
}

TEST_F(MainWindowTest, MainMenuSwitch) {
  TGVmainForm &f = Create();
  f.Show();
  EnableMainMenus();
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.GorvaneMenu, f.AdvancedMenu, f.TestsMenu,
                       f.Help2})
    EXPECT_TRUE(m->Enabled()) << m->Name();
  // FormShow switches Help off together with the rest, but this function handles only the other
  // six. EnableMainMenus is what turned Help on here.
  DisableMainMenus();
  for (TMenuItem *m : {f.Lessons1, f.BeginnersMenu, f.IntermediateMenu, f.GorvaneMenu, f.AdvancedMenu, f.TestsMenu})
    EXPECT_FALSE(m->Enabled()) << m->Name();
  EXPECT_TRUE(f.Help2->Enabled());  // DisableMainMenus leaves Help alone
}

TEST_F(MainWindowTest, LaunchersSetTheirFlags) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  // The Lessons items open the lessons window: tests/practice/test_lessons_window.cpp.
  // "Run Tests" and "Learn Numeric Keypad" open their windows (tests/practice).
  f.DoWordSweep1->Click();
  EXPECT_TRUE(Gv.WordSweepOpen);
  // The Intermediate items start the lines drill and the Advanced items open the advanced window
  // (their own tests). The window stays as it was: those section windows do not exist yet.
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Lessons1->Enabled());
  EXPECT_TRUE(dialogs_.empty());
  // "Do Gorvane" opens the chase window in this window's place; Escape comes back.
  f.GVTwoRows->Click();
  EXPECT_TRUE(Gv.ChaseWindowOpen);
  EXPECT_FALSE(f.Visible());
  char escape = 27;
  // The key is passed by reference, so it needs a variable and cannot be a literal.
  GVform->OnKeyPress(escape);
  EXPECT_TRUE(f.Visible());
  EXPECT_TRUE(f.Lessons1->Enabled());
  // A Beginners item starts the drill on this window, which disables the menus.
  f.DoEverythingMenuItem->Click();
  // The drill is started last because it disables the menus, which the earlier steps still need to
  // be enabled.
  EXPECT_TRUE(Gv.ModeEverything);
  EXPECT_TRUE(Gv.DrillActive);
  EXPECT_EQ(f.BegDoingLabel->Caption(), "Beginners: Do Everything");
  EXPECT_FALSE(f.Lessons1->Enabled());
}

TEST_F(MainWindowTest, VisitMyWebSiteOpensTheAddressSetting) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  // Cleared first, so that a value from the surrounding environment cannot replace the default
  // address in the first click.
  unsetenv("GVTUTOR_WEB_PAGE");
  f.VisitMyWebSite1->Click();
  setenv("GVTUTOR_WEB_PAGE", "https://gorvane.example.org/tutor", 1);
  f.VisitMyWebSite1->Click();
  // Not an http(s) address: refused by the shell call, and no message.
  setenv("GVTUTOR_WEB_PAGE", "file:///etc/passwd", 1);
  f.VisitMyWebSite1->Click();
  // The environment belongs to the whole process, so the setting is removed again before other
  // tests run.
  unsetenv("GVTUTOR_WEB_PAGE");
  // Three clicks but two addresses: the default and the http(s) one, in click order.
  EXPECT_EQ(opened_, (std::vector<std::string>{"https://www.example.com/", "https://gorvane.example.org/tutor"}));
  EXPECT_TRUE(dialogs_.empty());
}

TEST_F(MainWindowTest, ExitGorvaneClosesAndEndsTheProgram) {
  TGVmainForm &f = CreateAndPrompt();
  TypeName("Ann");
  f.ExitGorvane1->Click();
  EXPECT_TRUE(Application.Terminated());
  EXPECT_TRUE(dialogs_.empty());
  // After one three-letter name the files are still 204 and 840 bytes long, so a change to the
  // stored layout shows up here.
  EXPECT_EQ(ReadBytes(Path("Name.dat")).size(), 204u);
  EXPECT_EQ(ReadBytes(Path("chart1.dat")).size(), 840u);
}

TEST_F(MainWindowTest, TheHandDelayDialog) {
  // The main window has to be created first. The first form made through the application becomes
  // its main form, and the dialog must not take that place.
  Create();
  Application.CreateForm(HandDelayDlg);
  THandDelayDlg &d = *HandDelayDlg;
  EXPECT_EQ(Application.MainForm(), GVmainForm);
  EXPECT_EQ(d.Caption(), "Adjust Hand Delay");
  EXPECT_EQ(d.ClientWidth(), 319);
  EXPECT_EQ(d.ClientHeight(), 356);
  // The preset text is the same one that ApplyHandDelay falls back to when it does not recognise
  // an entry.
  EXPECT_EQ(d.ComboBox1->Text(), "2 seconds delay");
  EXPECT_EQ(d.ComboBox1->Items(),
            (std::vector<std::string>{"No Delay", "1 second delay", "2 seconds delay", "3 seconds delay",
                                      "4 seconds delay", "5 seconds delay", "6 seconds delay", "7 seconds delay",
                                      "8 seconds delay"}));
  EXPECT_EQ(d.OKBtn->ModalResult, mrOk);
  EXPECT_EQ(d.CancelBtn->ModalResult, mrCancel);
  d.FormShow();
  EXPECT_EQ(d.Label1->Font().Size(), 10);
  Gv.LargeFonts = true;
  d.FormShow();
  // Fewer points on a denser screen keep the label at about the same pixel height: 10 points at 96
  // ppi and 8 points at 120 ppi both come to 13 pixels.
  EXPECT_EQ(d.Label1->Font().Size(), 8);
}
