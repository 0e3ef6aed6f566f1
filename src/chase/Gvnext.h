#pragma once
// The chase window `TGVform` (unit Gvnext): two lines revealed letter by letter while the typist
// races the revealing cursor; the run statistics, the speed adjuster and the window around them.
// Components and handlers carry their original names.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "main/MainState.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Forms.h"

// The chase unit's state: one instance; every member zero at program start until the window's
// creation handler (or the main window's, for the shared counters in Gv) sets it.
struct ChaseState {
  // ---- Line file and the current pair -------------------------------------------------------
  TextFile ChaseLineFile;
  ShortString<67> ChaseLine1, ChaseLine2;
  bool LinesLoaded = false;  // a pair was read since the window was created (Repeat may be enabled)
  bool RepeatLines = false;  // the next start reuses the pair
  bool PairFromFile = false; // the open line file has given a pair (its end then repeats the last)

  // ---- The reveal (the chase cursor) ----------------------------------------------------------
  bool Revealing = false;
  std::int16_t RevealPos1 = 0, RevealPos2 = 0;  // next letter to reveal, 1-based
  std::int16_t RevealX1 = 0, RevealX2 = 0;
  std::int16_t Row1Y = 0, Row2Y = 0;
  std::int16_t CharWidth = 0, RowGap = 0;
  // Idle iterations since the last revealed letter. Unsigned and compared with >= the setting,
  // so a setting lowered while it counts can never let it run on.
  std::uint32_t IdleCounter = 0;

  // ---- Typing -----------------------------------------------------------------------------------
  std::int16_t Typed1 = 0, Typed2 = 0;
  double TypedReal1 = 0, TypedReal2 = 0;
  std::int16_t TypedX1 = 0, TypedX2 = 0;
  char TypedKey = 0;
  std::int16_t ChaseErrors = 0;
  double TotalTyped = 0;

  // ---- Clocks (seconds) and scratch reals -------------------------------------------------------
  double RevealSeconds = 0, TypistSeconds = 0, WpmMinutes = 0, WpmReal = 0;

  // ---- Outcome of the run: the statistics and the comments read these ----------------------------
  bool Caught = false;
  bool CaughtLowAccuracy = false;
  bool FarBehind = false;
  std::int16_t CurrentGap = 0;
  std::int16_t ClosestGap = 0;     // 20: never within 12 letters
  std::int16_t ClosestLetter = 0;  // RevealPos2 when ClosestGap was last lowered
  bool KeysBlocked = false;        // 800 ms after a catch; while the speed panel is open
  bool NewBest = false;

  // ---- Statistics -----------------------------------------------------------------------------
  std::int16_t BestNetWPM = 0, CurrentNetWPM = 0;

  // ---- Speed panel --------------------------------------------------------------------------------
  std::int32_t ScrollPos = 0;
  bool AdjustPanelOpen = false;
  bool ConversionFlag = false;

  // ---- Window options -------------------------------------------------------------------------
  bool KeysShown = false;
  bool ChaseColorsOpen = false;
  bool ChaseBeepOn = false;  // keeps its value across openings
};
inline ChaseState Chase;

// The text the speed conversion counts through.
inline constexpr const char *TestText = "Testing one two three four six four";

class TGVform : public TForm {
public:
  TGVform();
  ~TGVform() override;

  // ---- Window (Gvnext.cpp) --------------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormResize();
  void FormActivate() {}
  void FormCloseQuery(bool &CanClose);
  void FormClose(TCloseAction &Action);
  void Button2Click();  // See All Keys
  void Button3Click();  // Hide Keys
  void Button4Click();  // Bold Font
  void Button5Click();  // Regular Font
  void Button6Click();  // Italics On
  void Button7Click();  // Italics Off
  void Button8Click();  // Beep On
  void Button9Click();  // Beep Off
  void Button18Click();  // Colors
  void OKClick();
  void Button17Click();  // Default Colors
  void GVHelp1Click();
  // The colour radio buttons: RadioButton15Enter .. RadioButton19Enter, RadioButton21Enter ..
  // RadioButton23Enter, RadioButton6Enter (of RadioButton24), RadioButton1Enter .. RadioButton5Enter.
  void ColourButtonEnter(int choice);
  void DisableChaseButtons();
  void EnableChaseButtons();
  // Loads a keyboard picture into Image1; one that cannot be loaded is reported and left out.
  bool LoadKeyboardPicture(const std::string &fileName);
  // The canvas font: "Courier New" in the size of the screen class, in the given style.
  void SetCanvasFont(unsigned style);
  std::array<TButton *, 7> LeftButtons() const;
  std::array<TButton *, 7> RightButtons() const;

  // ---- The run (GvnextRun.cpp) ----------------------------------------------------------------
  void FormKeyPress(char &Key);
  void AppIdle(bool &Done);
  void WPMtimerTimer();
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void Button1Click();   // Repeat
  void Button16Click();  // Choose File
  void StartRun();
  void ScoreRow1Key(char Key);
  void ScoreRow2Key(char Key);
  void CatchRun();
  void EndRun();
  void QuitRun();
  void LeaveWindow();
  void SetRevealLetterColor();
  void SetTypedLetterColor();
  // Draws one character cell on the window's canvas in the current canvas font.
  void DrawLetter(int x, int y, char c);

  // ---- Speed panel (GvnextSpeed.cpp) ----------------------------------------------------------
  void Button12Click();  // Adjust Speed
  void ScrollBar1Change();
  void Button14Click();  // Convert To WPM
  void Button15Click();  // Cancel Conversion
  void Button13Click();  // OK
  void StartSpeedConversion();
  void RestoreChaseCursors();
  void ConversionLoop(bool &Done);
  void FinishConversion();

  // ---- Comment tone (Comments.cpp) -------------------------------------------------------------
  void Button10Click();  // Get Mean
  void Button11Click();  // Be Kind

  // ---- Components ---------------------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *LessonsMenu, *BeginnersMenu, *IntermediateMenu, *AdvancedMenu, *GorvaneMenu, *TestsMenu;
  TMenuItem *Help1, *GVHelp1;

  // Title.
  TBevel *Bevel7, *Bevel8;
  TPanel *Panel6;
  TImage *Image2, *Image3;
  TLabel *Label1, *Label9;
  // Letter area and status bar.
  TBevel *Bevel6;
  TShape *Shape1;
  TBevel *Bevel9;
  TLabel *Label24, *Label25, *Label26;
  // Keyboard picture and the side buttons.
  TImage *Image1;
  TPanel *Panel1, *Panel2;
  TButton *Button1, *Button8, *Button9, *Button10, *Button11, *Button12, *Button16;
  TButton *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button18;
  // Statistics panel.
  TPanel *Panel3, *label6;
  TLabel *Label5, *Label7;
  TBevel *Bevel89;
  std::array<TLabel *, 7> StatCaptions{};  // the captions beside label10 .. label16
  TPanel *label10, *label11, *label12, *label13, *label14, *label15, *label16;
  TLabel *Label2;  // "Comments Tips && Trivia:"
  TBevel *Bevel2;
  TShape *Shape2;
  TLabel *Label3;  // the comment box
  // Speed panel.
  TPanel *Panel4;
  TBevel *Bevel3, *Bevel4, *Bevel10;
  TLabel *Label23;
  TMemo *Memo1;
  TScrollBar *ScrollBar1;
  TLabel *Label20, *Label21, *Label18, *Label19, *Label8, *Label17;
  TShape *Shape4, *Shape5;
  TButton *Button14, *Button15;
  TBitBtn *Button13;
  TPanel *Panel5;
  TLabel *Label22;
  TGauge *BiGauge1;
  // Colour panel.
  TPanel *Panel7, *ColourHeader;
  TGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
  std::array<TRadioButton *, 14> ColourButtons{};  // in the order of ChaseColourChoices
  TRadioButton *RadioButton15, *RadioButton16, *RadioButton17, *RadioButton18, *RadioButton19;
  TRadioButton *RadioButton21, *RadioButton22, *RadioButton23, *RadioButton24;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
  TBitBtn *OK;
  TButton *Button17;
  TLabel *Label4;  // "Choose colors below"

  TTimer *WPMtimer, *Timer1, *Timer2, *Timer3;
  TOpenDialog OpenDialog1;

private:
  void BuildMenu();
  void BuildLayout();
  void BindHandlers();
  void FitTo640x480();
  void DrawEmblems();
  void FitLowerPanels();
  void SetHourglass(TCursor cursor);
  void ApplyLetterBackground();
  void CheckColourButtons();
};
inline TGVform *GVform = nullptr;

// "Do Gorvane" calls this once the section's flag is set: the main menus are off, the window is
// created, placed over the main window and shown, the main window hidden.
void OpenChaseWindow();
// While the help window serves the chase window, only its Help item is off.
void ChaseWaitsForHelp(bool waiting);

// Procedures of the unit.
void OpenDefaultLineFile();
// The next pair of the open file. A file that gives no pair at all (no lines, or only one)
// leaves the pair as it was and is read from its start the next time.
enum class PairRead { Pair, NoLines, OneLine };
PairRead ReadNextLinePair();
void UpdateClosestGap();
void ComputeRunStats();
// The idle handler the window installs; it has nothing to do once the window is gone.
void ChaseAppIdle(bool &Done);
// The font size of the letters by screen class.
int ChaseLetterFontSize();

// One colour choice of the colour panel.
enum class ChaseColourGroup { Panels, StatusBar, Letters };
struct ChaseColourChoice {
  const char *Name;
  const char *Caption;
  ChaseColourGroup Group;
  TColor Colour;       // panels, status bar, or the letter background
  TColor Cursor = 0;   // letter choices: the typist's mark
  TColor Errors = 0;   // letter choices: the "*" of a wrong key
};
inline constexpr ChaseColourChoice ChaseColourChoices[] = {
    {"RadioButton15", "Blue ", ChaseColourGroup::Panels, 0x00804000},
    {"RadioButton16", "Teal", ChaseColourGroup::Panels, 0x00808000},
    {"RadioButton17", "Green", ChaseColourGroup::Panels, 0x00008000},
    {"RadioButton18", "Orange", ChaseColourGroup::Panels, 0x000080FF},
    {"RadioButton19", "Navy", ChaseColourGroup::Panels, 0x00800000},
    {"RadioButton21", "Maroon", ChaseColourGroup::StatusBar, 0x00000080},
    {"RadioButton22", "Green", ChaseColourGroup::StatusBar, 0x00404000},
    {"RadioButton23", "Blue", ChaseColourGroup::StatusBar, 0x00FF0000},
    {"RadioButton24", "Purple", ChaseColourGroup::StatusBar, 0x00800080},
    {"RadioButton1", "Black letters on silver", ChaseColourGroup::Letters, 0x00C0C0C0, 0x00000000, 0x000000FF},
    {"RadioButton2", "Black letters on white", ChaseColourGroup::Letters, 0x00FFFFFF, 0x00000000, 0x000000FF},
    {"RadioButton3", "White on blue", ChaseColourGroup::Letters, 0x00FF0000, 0x00FFFFFF, 0x000000FF},
    {"RadioButton4", "Yellow on dark blue", ChaseColourGroup::Letters, 0x00800000, 0x00FFFFFF, 0x000000FF},
    {"RadioButton5", "White on purple", ChaseColourGroup::Letters, 0x00800080, 0x00FFFFFF, 0x00FFFFFF},
};
inline constexpr int kChaseColourChoices = int(std::size(ChaseColourChoices));

// The letter colours by letter background: revealed and correctly typed.
struct LetterColours {
  TColor Background, Revealed, Typed;
};
inline constexpr LetterColours LetterColourTable[] = {
    {0x00800000, 0x0000FFFF, 0x00808080},
    {0x00C0C0C0, 0x00000000, 0x00808080},
    {0x00800080, 0x00C0C0C0, 0x00000000},
    {0x00FF0000, 0x00FFFFFF, 0x00808080},
    {0x00FFFFFF, 0x00000000, 0x00800000},
};
