#pragma once
// The advanced window `TAdform1` (unit Adunit1): four lines at a time drawn over the letter area
// and typed under them, in Word Wrap or Add Enter mode, with its side buttons, colour panel and
// the figures of each exercise. Components and handlers carry their original names.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Real.h"
#include "platform/RunTime.h"

// The exercise state and the window's own flags: one instance, zero at program start; the
// window's creation resets most of it. Lines and rows count from 1, as the exercise does.
struct AdvancedState {
  std::array<ShortString<80>, 5> AdvLine, AdvTyped;  // [1..4]
  std::array<std::int16_t, 5> AdvCol{}, AdvRowX{}, AdvRowY{};
  bool AdvRunning = false;
  bool AdvWaitingForEnter = false;
  bool AdvAddEnter = false;
  bool AdvRepeat = false;
  bool AdvBeepOn = false;  // kept for the program's run
  bool AdvColorsOpen = false;
  bool AdvKeysShown = false;
  std::int16_t AdvErrors = 0;
  Real AdvChars, AdvSeconds, AdvMinutes, AdvRawWpm;
  ShortString<24> AdvSecondsText;
  std::int16_t AdvLastWpm = 0, AdvBestWpm = 0;
  std::int16_t AdvCellWidth = 0;
  std::int16_t AdvDrawX = 0, AdvDrawY = 0;
  // Per typed position of each line: typed wrong (the row shows "*" for a right "*" too).
  std::array<std::string, 5> AdvMisses;
};
inline AdvancedState Adv;

class TAdform1 : public TForm {
public:
  TAdform1();
  ~TAdform1() override;

  // ---- Handlers -----------------------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate() {}
  void FormResize();
  void FormCloseQuery(bool &CanClose);
  void FormClose(TCloseAction &Action);
  void FormKeyPress(char &Key);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void BitBtn1Click();
  // A colour choice receives the focus: RadioButton15Enter .. RadioButton19Enter,
  // RadioButton21Enter .. RadioButton23Enter, RadioButton6Enter, RadioButton1Enter .. RadioButton5Enter.
  void ColourButtonEnter(const std::string &button);
  void Timer1Timer();
  void SecondsTimerTimer();
  void AdvancedHelp1Click();

  // ---- The exercise ---------------------------------------------------------------------------
  void AdvOpenTextFile();    // a missing file ends the program
  void AdvReportMissingFile(const std::string &Name);
  bool AdvReadNextLines();   // false: no line to show (reported)
  void AdvRedrawLines();
  void AdvSetNormalTextColor();
  void AdvSetPromptColor();
  void AdvSetTypedLetterColor();
  void AdvDrawTypedLetter(int X, int Y, char Ch);
  void AdvDrawErrorMark(int X, int Y);
  void AdvShowStats();
  void AdvUpdateBestWpm();
  void AdvShowAccuracy();
  void AdvDisableSideButtons();
  void AdvEnableSideButtons();

  TextFile AdvTextFile;

  // ---- Components -----------------------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *Lessons1, *Beginners1, *Intermediate1, *Advanced1, *Gorvane1, *Tests1, *Help1, *AdvancedHelp1;
  TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel89;
  TShape *Shape1;
  TPanel *Panel4;
  TLabel *Label1, *Label2, *Label3, *Label4;
  TImage *Image1;
  TPanel *Panel1, *Panel3;
  TButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
  TButton *Button7, *Button8, *Button10, *Button11, *Button12, *Button13;
  TPanel *Panel2, *Panel8;
  TLabel *Label185, *Label186, *Label187, *Label188, *Label189, *Label190;
  TPanel *label192, *label193, *label194, *label195, *label196, *label197;
  TLabel *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
  TPanel *Panel5, *Panel7;
  TGroupBox *BackgroundGroup, *StatusBarGroup, *LetterBackgroundGroup;
  TRadioButton *RadioButton15, *RadioButton16, *RadioButton17, *RadioButton18, *RadioButton19;
  TRadioButton *RadioButton21, *RadioButton22, *RadioButton23, *RadioButton6;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
  TButton *Button9;
  TBitBtn *BitBtn1;
  TTimer *SecondsTimer, *Timer1;

  std::array<TButton *, 6> LeftButtons() const { return {Button1, Button2, Button3, Button4, Button5, Button6}; }
  std::array<TButton *, 6> RightButtons() const { return {Button7, Button8, Button10, Button11, Button12, Button13}; }
  TRadioButton *ColourButton(const std::string &name) const;
  std::array<TPanel *, 6> ValueBoxes() const { return {label192, label193, label194, label195, label196, label197}; }

private:
  void BuildLayout();
  void BuildColourPanel();
  void FitTo640x480();
  void ApplyColourSetting(const std::string &button);
  void LoadPicture(const char *wide, const char *narrow);
  void SetCanvasStyle(unsigned style);
  void StartExercise();
  void EndExercise();
  void QuitExercise();
  void LeaveWindow();
  void LineEnded(int k);
  bool ReadLine(ShortString<80> &line);
  void DrawCursor(int k);
  void ReturnToMainWindow();
  // The statistics panel stands aside while the smaller colour panel is open over it.
  bool statsUnderColours_ = false;
};
inline TAdform1 *Adform1 = nullptr;

// The Advanced menu's launchers call this once their section flag is set: the window is created,
// placed over the main window and shown, the main window hidden.
void OpenAdvancedWindow();
// While the help window serves the advanced window, only its Help item is off.
void AdvancedWaitsForHelp(bool waiting);
