#pragma once
// The numeric keypad trainer `Tnumbpadform` (unit numbunit): sets of eight keypad characters
// typed on the keypad, the next key boxed on the keypad picture, and each series' figures.
#include <memory>
#include <string>

#include "platform/Forms.h"
#include "platform/Real.h"
#include "platform/RunTime.h"

struct KeypadState {
  bool KeypadSetRunning = false;
  bool KeypadWaitingEnter = false;
  bool KeypadNumLockReminder = false;
  std::int16_t KeypadCharIndex = 0;
  std::int16_t KeypadSetsDone = 0;
  std::int16_t KeypadSetsPerSeries = 0;
  Real KeypadSeconds, KeypadMinutes, KeypadChars, KeypadErrors, KeypadWpm, KeypadRatio;
  ShortString<12> KeypadEchoText;
  ShortString<12> KeypadPercentText;
  bool KeypadFormatNumbers = false, KeypadFormatDates = false, KeypadFormatEverything = false;
  bool KeypadSeeKeys = false;
  bool KeypadGuides = false;
};
inline KeypadState Keypad;

// The marker of the next typing position.
inline constexpr char kTypingMarker = char(127);

class Tnumbpadform : public TForm {
public:
  Tnumbpadform();
  ~Tnumbpadform() override;

  void FormCreate();
  void FormClose(TCloseAction &Action);
  void FormKeyPress(char &Key);
  void Timer1Timer();
  void Timer2Timer();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Menu1Click();
  void Menu2Click();
  void Menu3Click();
  void Menu4Click();
  void Menu5Click();
  void Menu6Click();
  void Menu7Click();
  void OpenHelp1Click();
  void Button7Click();

  // ---- Unit routines, all drawing on Image1's picture ------------------------------------------
  void SetKeyHighlightPen();
  void SetKeyLabelFont();
  void DrawKeyLabel(char c);  // DrawKeyLabelSlash .. DrawKeyLabelPoint
  void DrawAllKeyLabels();
  void ShowKeypadNextKey();
  void ShowKeypadEnterKey();
  void MakeNumberSet();
  void MakeDateSet();
  void MakeMixedSet();
  void UncheckSetCountItems();

  // ---- Components ------------------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *Options1, *Menu1, *Menu2, *Menu3, *Menu4, *Menu5, *Menu6, *Menu7, *Help1, *OpenHelp1;
  TImage *Image1, *Image2;
  TPanel *Panel1;
  TLabel *Label1, *Label2;
  TPanel *Panel2;
  TPanel *Panel3, *Panel4;
  TLabel *MissedTitle, *CorrectTitle;
  TScrollBox *ScrollBox1, *ScrollBox2;
  TLabel *Label5, *Label6, *Label13, *Label14;
  TPanel *Panel10, *Panel11;
  TPanel *Panel5, *Panel6, *Panel7, *Panel8, *Panel9;
  TLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label12;
  TPanel *Panel12;
  TButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
  TPanel *Panel13, *Panel14;
  TButton *Button7;
  TScrollBox *ScrollBox3;
  TMemo *Memo1;
  TTimer *Timer1, *Timer2;

private:
  void BuildLayout();
  void BuildMenu();
  void BindHandlers();
  // Image2's picture back into Image1, with every label when See Keys is on.
  void RestorePicture();
  // The set's first key boxed, before any is typed.
  void BoxFirstKey();
  void MakeSet();
  // The end of a series, by its last Enter or by Escape: buttons back, the figures shown.
  void EndSeries();
  void ShowStatistics();
  void SetSetsPerSeries(std::int16_t sets, TMenuItem *item);
  void SelectFormat(bool numbers, bool dates, bool everything);
  void CentrePrompt(int width, const std::string &caption);
  void SetSeriesControlsEnabled(bool on);
  // Every way out.
  void LeaveKeypad();
  bool focusParked_ = false;
};
inline Tnumbpadform *numbpadform = nullptr;

// "Learn Numeric Keypad" calls this once the section's flag is set.
void OpenKeypadWindow();

// The text of the help panel's memo.
extern const char *const KeypadHelpText[];
