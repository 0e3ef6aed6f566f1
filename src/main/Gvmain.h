#pragma once
// The main window `TGVmainForm` (unit Gvmain): start-up, the stored
// layout, the screen-class layout rules, the menus and launchers, the user panel and the users'
// files. Components and handlers carry their original names.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "main/MainState.h"
#include "platform/Files.h"
#include "platform/Forms.h"

struct ChartControls;

class TGVmainForm : public TForm {
public:
  TGVmainForm();
  ~TGVmainForm() override;

  // ---- Handlers ----------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormKeyPress(char &Key);
  void FormKeyUp(int &Key, unsigned Shift);
  void SecondsTimerTimer();
  void FormClose(TCloseAction &Action);
  void AppOnActivate();  // published, bound to no event

  // The drills' key routines; each acts only while its own mode is on.
  void LinesKeyPress(char &Key);  // GvmainLines.cpp
  void BeginnersKeyPress(char &Key);
  // Timer handlers of the drill and the hand animation.
  void BeginnersTimerTimer();
  void GreenArrowFlashTimerTimer();
  void SlowLettersTimerTimer();

  // ---- Screen classes and layout ---------------------------------------------------
  void SetStatFontsSmall();
  void SetStatFontsMedium();
  void SetStatFontsLarge();
  void FitMainFormTo640x480();
  void PlaceFrameBevels();
  void HideBeginnerButtons();
  void ShowBeginnerButtons();
  void EnableOptionButtons();
  void DisableOptionButtons();
  void ArrangeMainButtons();
  void ArrangeLinesModeButtons();
  void FormResize();
  // The 14 side buttons, also used by FormShow.
  void DisableDrillButtons();
  void EnableDrillButtons();

  // ---- Menus and launchers -----------------------------------------------------------
  void Introduction1Click();
  void LessonClick(int lesson);  // Lesson11Click .. Lesson91Click
  void Lesson11Click() { LessonClick(1); }
  void Lesson21Click() { LessonClick(2); }
  void Lesson31Click() { LessonClick(3); }
  void Lesson41Click() { LessonClick(4); }
  void Lesson51Click() { LessonClick(5); }
  void Lesson61Click() { LessonClick(6); }
  void Lesson71Click() { LessonClick(7); }
  void Lesson81Click() { LessonClick(8); }
  void Lesson91Click() { LessonClick(9); }
  void Return1Click();
  void ExitGorvane1Click();
  void BeginnersMenuItemClick(int mode);  // the ten Beginners items
  void CommonWordcombinations1Click();
  void Easyphrases1Click();
  void PhrasesPunctuationClick();
  void PhrasesAndClausesClick();
  void EasySentencesClick();
  void NormalSentencesClick();
  void HarderSentencesClick();
  void LearnNumericKeypad1Click();
  void GVTwoRowsClick();
  void DoWordSweep1Click();
  void DoTestsClick();
  void OpenHelp1Click();
  void VisitMyWebSite1Click();

  // ---- Users -----------------------------------------------------------
  void ReadUserNamesFile();   // step 8 of FormCreate
  void WriteUserNamesFile();  // steps 6 and 7 of FormClose
  void SelectUser();
  void HideNamePanel();
  void ClearUserChoice();
  void SlotButtonEnter(int slot);
  void RadioButton5Enter() { SlotButtonEnter(1); }
  void RadioButton6Enter() { SlotButtonEnter(2); }
  void RadioButton7Enter() { SlotButtonEnter(3); }
  void RadioButton8Enter() { SlotButtonEnter(4); }
  void ComboBox1Enter();
  void Button4Click();
  void BitBtn1Click();
  void OpenUserCharts();
  void WriteUserCharts();  // steps 1, 2 and 5 of FormClose
  // Loads a keyboard picture into Image1; a missing one is reported and left out (fault 6).
  bool LoadKeyboardPicture(const std::string &fileName);
  TRadioButton *SlotButton(int slot) const { return slotButtons_.at(std::size_t(slot - 1)); }

  // ---- Beginners' drill (GvmainDrill.cpp) ----------------------------------------------------
  void HomeRowMenuItemClick() { BeginnersMenuItemClick(0); }
  void TopRowOnlyMenuItemClick() { BeginnersMenuItemClick(1); }
  void BottomRowOnlyMenuItemClick() { BeginnersMenuItemClick(2); }
  void HomeAndTopRowMenuItemClick() { BeginnersMenuItemClick(3); }
  void HomeAndBottomRowMenuItemClick() { BeginnersMenuItemClick(4); }
  void AllThreeRowsMenuItemClick() { BeginnersMenuItemClick(5); }
  void AllAndPuncuationMenuItemClick() { BeginnersMenuItemClick(6); }
  void NumbersOnlyMenuItemClick() { BeginnersMenuItemClick(7); }
  void SymbolsOnlyMenuItemClick() { BeginnersMenuItemClick(8); }
  void DoEverythingMenuItemClick() { BeginnersMenuItemClick(9); }
  void StartBeginnersDrill();
  void ButtonDo10Click();
  void ButtonDo20Click();
  void ButtonDo30Click();
  void ButtonBegSoundOnClick();
  void ButtonBegSoundOffClick();
  void AddEnterButtonClick();
  void NoEnterButtonClick();
  void Button6Click();
  void Button7Click();
  void ScoreKey(char Key);
  void ShowCorrectKey(char Key);
  void ShowMissedKey(char Key);
  void ShowKeyToType();
  void ClearKeyLabels();
  void ClearAnswerLabels();
  void HideMarks();
  void ShowSpacebarNext();
  void ShowNextSetPrompt();
  void StopSeries();
  void FinishSet();
  // The target row's three layouts.
  enum class TargetRow { Key, Enter, Done };
  void LayoutTargetRow(TargetRow row);
  // Per-key statistics shown at the end of a set (Stats.h records them).
  void AddMissedChar();
  void ShowBestTime();
  void ShowSeriesResults();

  // ---- Intermediate lines drill (GvmainLines.cpp) ----------------------------------------------
  void ShowLetterCombinationCaptions();
  void ShowLineNumberCaptions();
  void StartLinesMode();
  void OpenLinesFile();  // a missing file ends the program
  void ReportMissingFile(const std::string &Name);
  void LoadSelectedLine();
  void ReadNextLine();
  void SyncLineButton();
  void UpdateBestWpm();
  void ShowAccuracy();
  void LineButtonClick(int n);  // SpeedButton1Click .. SpeedButton29Click
  void TabSet1Change(int NewTab);
  void TabSet1Click();
  TSpeedButton *LineButton(int n) const { return lineButtons_.at(std::size_t(n - 1)); }
  TextFile LinesFile;

  // ---- Keyboard guide, pictures and the colour panel (GvmainGuide.cpp) -------------------------
  void SeeAllKeysButtonClick();
  void HideKeysButtonClick();
  void ButtonHandDelayClick();
  void ChangeColorsButtonClick();
  void BitBtn2Click();
  void Button5Click();
  void SetDefaultColors();
  // A colour choice receives the focus: its effect at once (RadioButton9Enter .. RadioButton30Enter).
  void ColourButtonEnter(const std::string &button);
  void RadioButton9Enter() { ColourButtonEnter("RadioButton9"); }
  void RadioButton10Enter() { ColourButtonEnter("RadioButton10"); }
  void RadioButton11Enter() { ColourButtonEnter("RadioButton11"); }
  void RadioButton12Enter() { ColourButtonEnter("RadioButton12"); }
  void RadioButton13Enter() { ColourButtonEnter("RadioButton13"); }
  void RadioButton14Enter() { ColourButtonEnter("RadioButton14"); }
  void RadioButton15Enter() { ColourButtonEnter("RadioButton15"); }
  void RadioButton16Enter() { ColourButtonEnter("RadioButton16"); }
  void RadioButton17Enter() { ColourButtonEnter("RadioButton17"); }
  void RadioButton18Enter() { ColourButtonEnter("RadioButton18"); }
  void RadioButton19Enter() { ColourButtonEnter("RadioButton19"); }
  void RadioButton20Enter() { ColourButtonEnter("RadioButton20"); }
  void RadioButton21Enter() { ColourButtonEnter("RadioButton21"); }
  void RadioButton22Enter() { ColourButtonEnter("RadioButton22"); }
  void RadioButton23Enter() { ColourButtonEnter("RadioButton23"); }
  void RadioButton24Enter() { ColourButtonEnter("RadioButton24"); }
  void RadioButton25Enter() { ColourButtonEnter("RadioButton25"); }
  void RadioButton26Enter() { ColourButtonEnter("RadioButton26"); }
  void RadioButton27Enter() { ColourButtonEnter("RadioButton27"); }
  void RadioButton28Enter() { ColourButtonEnter("RadioButton28"); }
  void RadioButton29Enter() { ColourButtonEnter("RadioButton29"); }
  void RadioButton30Enter() { ColourButtonEnter("RadioButton30"); }
  // The colour panel's radio button of that name; nullptr for other names.
  TRadioButton *ColourButton(const std::string &name);
  // The labels each colour group changes.
  std::array<TLabel *, 9> StatusBarLabels() const;
  std::array<TLabel *, 4> TitleLabels() const;

  // ---- Components -------------------------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *Lessons1, *Introduction1, *Lesson11, *Lesson21, *Lesson31, *Lesson41, *Lesson51,
      *Lesson61, *Lesson71, *Lesson81, *Lesson91, *Return1, *ExitGorvane1;
  TMenuItem *BeginnersMenu, *HomeRowMenuItem, *TopRowOnlyMenuItem, *BottomRowOnlyMenuItem,
      *HomeAndTopRowMenuItem, *HomeAndBottomRowMenuItem, *AllThreeRowsMenuItem,
      *AllAndPuncuationMenuItem, *NumbersOnlyMenuItem, *SymbolsOnlyMenuItem, *DoEverythingMenuItem;
  TMenuItem *IntermediateMenu, *CommonWordcombinations1, *Easyphrases1, *PhrasesPunctuation;
  TMenuItem *AdvancedMenu, *PhrasesAndClauses, *EasySentences, *NormalSentences, *HarderSentences,
      *LearnNumericKeypad1;
  TMenuItem *GorvaneMenu, *GVTwoRows, *DoWordSweep1;
  TMenuItem *TestsMenu, *DoTests;
  TMenuItem *Help2, *OpenHelp1, *VisitMyWebSite1;

  TTimer *SecondsTimer, *BeginnersTimer, *GreenArrowFlashTimer, *SlowLettersTimer, *Timer1;

  // The opening screen and the name panel.
  TPanel *Panel2;
  TLabel *TitleShadowLabel, *TitleFrontLabel, *ForWindowsLabel, *Label163, *Label127;
  TPanel *Panel35;
  TLabel *QuickStartLabel;
  TPanel *Panel6, *Panel34;
  TLabel *Label49, *Label50, *Label51, *Label52, *Label53;
  TComboBox *ComboBox1;
  TRadioButton *RadioButton5, *RadioButton6, *RadioButton7, *RadioButton8;
  TBitBtn *BitBtn1;
  TButton *Button4;

  // The beginners' drill area (filled by the drill, the charts and the guide).
  TPanel *Panel1;
  TLabel *TitleLabel1, *TitleLabel2, *BegDoingLabel;
  TLabel *TypeThisLetterLabel, *CharToTypeLabel, *Label3, *BegCorrectLabel, *Label4,
      *BegYouMissedLabel, *Label5, *BegByTypingLabel;
  TBevel *Bevel5, *Bevel13, *Bevel14, *Bevel15, *Bevel16;
  TImage *GreenArrow, *GreenCheck, *RedCross, *RedArrow;
  TShape *Shape3, *Shape4, *Shape5;
  TBevel *Bevel1, *Bevel78, *Bevel97, *Bevel87, *Bevel8;
  TPanel *Panel29;
  TLabel *SecondsCounterLabel, *CharactersDoneLabel, *AmountMissedLabel, *Label1, *Label8, *Label10;
  TBevel *Bevel4, *Bevel6, *Bevel11;
  TPanel *Panel28;
  TLabel *CommentsLabel, *Label47;
  TBevel *Bevel3;
  TLabel *Label2, *RedBarLabel1, *RedbarLabel2, *RedBarLabel3;
  // Chart panels and the lines-drill panel, inside Panel1.
  TPanel *Panel3, *Panel5, *Panel14, *Panel15;
  TLabel *Label27, *Label15, *Label43, *Label44;
  TPanel *Panel17;
  TLabel *Label169, *Label161, *Label170, *Label171, *Label172, *Label173, *Label174;
  TPanel *Panel20, *Panel22;
  // The lines drill's rows, its line buttons on two sets and their tabs (GvmainLines.cpp).
  TLabel *Label175, *Label176, *Label177, *Label178, *Label179, *Label180, *Label181, *Label182;
  TPanel *Panel18, *Panel19;
  TLabel *Label183, *Label184;
  TTabSet *TabSet1;

  // The keyboard picture and the side buttons.
  TImage *Image1;
  TButton *ButtonHandDelay, *ButtonDo10, *ButtonDo20, *ButtonDo30, *ButtonBegSoundOn,
      *ButtonBegSoundOff, *ChangeColorsButton;
  TButton *ViewChartButton, *SeeAllKeysButton, *HideKeysButton, *Button6, *Button7, *AddEnterButton,
      *NoEnterButton;
  std::array<TButton *, 7> LeftColumn() const;
  std::array<TButton *, 7> RightColumn() const;
  std::array<TButton *, 14> DrillButtons() const;

  // Panels over the keyboard picture, hidden at load.
  TPanel *BegStatsPanel, *BegStatsHeading;
  TLabel *Label13, *Label83, *Label87, *Label89, *Label12, *Label85, *Label91;
  TPanel *label14, *label84, *label88, *label90, *label11, *label86, *label92;
  TPanel *Panel4;
  TPanel *Panel7, *Panel30;
  // The colour panel's choices and buttons are made the first time they are needed
  // (NeedColourPanel): nobody sees them at start.
  TLabel *Label98 = nullptr;  // the caption of the "Comments Window Color" group
  TBitBtn *BitBtn2 = nullptr;
  TButton *Button5 = nullptr;
  void PrepareColourPanel();
  void NeedColourPanel();
  TPanel *Panel21, *Panel33;
  TLabel *Label185, *Label186, *Label187, *Label188, *Label189, *Label190;
  TPanel *label192, *label193, *label194, *label195, *label196, *label197;

  // ---- Speed and accuracy charts (GvmainCharts.cpp) -------------------------------------------
  // The chooser's and the four charts' controls live in ChartControls (main/Charts.h). Nobody
  // sees them at start: the constructor prepares what the window's layout rules reach, and the
  // rest is made the first time the charts are needed.
  ChartControls &NeedCharts();
  void PrepareCharts();
  void BuildCharts();
  void ViewChartButtonClick();
  void SeeChartButtonClick();
  void CancelChartsClick();
  void ShowSpeedCharts();
  void ShowAccuracyCharts();
  void DrawSymbolSpeedLegend();
  void DrawSymbolAccuracyLegend();
  void Button3Click();
  void Button9Click();
  void LastSessionButtonClick();
  void Button10Click();
  void Button2Click();
  void Button12Click();
  void Button1Click();
  void Button13Click();
  void ExitChartButtonClick();
  void ExitChartbutton2Click();
  void ExitChartButton3Click();
  void ExitChartButton4Click();

private:
  void BuildLayout();
  void BuildLinesPanel();
  // The lines drill's steps shared by its cases.
  void ArmLineGuide();
  void ShowSetOne();
  void ReturnLineToIdle();
  void ShowLineStatistics();
  void LeaveLinesMode();
  bool ReadLine(ShortString<60> &line);  // the next non-empty line; false at the end
  std::array<TSpeedButton *, 29> lineButtons_{};
  std::vector<bool> lineMisses_;  // per typed position of the line: typed wrong
  void BuildColourPanel();
  void BindDrillHandlers();
  // The hand delay applied to BeginnersTimer, which then runs: the guide's first frame is due.
  void StartGuideTimer();
  // The next target after Key, its hint and the armed hand timer.
  void PresentNextKey(char Key);
  // Escape outside a set.
  void LeaveBeginnersDrill();
  // The end of a set, after its last keystroke or its Enter.
  void ShowSetResults();
  void Beep();
  std::vector<TRadioButton *> colourButtons_;
  std::unique_ptr<ChartControls> charts_;
  void BuildMenu();
  void BindHandlers();
  void SetStatFonts(int captions, int values);
  std::array<TRadioButton *, 4> slotButtons_{};
};
inline TGVmainForm *GVmainForm = nullptr;

// A section window that takes the main window's place (chase, advanced): at its top-left corner,
// shown in front, the main window hidden, then enabled (it is disabled as stored).
void TakeMainWindowsPlace(TForm &window);

// The address "&Visit My Web Site" opens: $GVTUTOR_WEB_PAGE, else the default below.
inline constexpr const char *kDefaultWebPage = "https://www.example.com/";
std::string WebPageSetting();

// The program's entry: prepares the data directory, creates the windows, runs the loop.
int ProgramStartup();
