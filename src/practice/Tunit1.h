#pragma once
// The speed tests `TTestsForm` (unit Tunit1): ten lines of a test file typed under their model,
// a missed letter typed again, and the time, errors and speeds at the end.
#include <array>
#include <memory>
#include <string>

#include "main/ChartRecords.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Real.h"
#include "platform/RunTime.h"

inline constexpr int kTestLineCount = 10;
inline constexpr const char *kDefaultTestFile = "test1.tst";

struct TestsState {
  TextFile TestFile;
  bool TestFileOpen = false;  // the last open of TestFile succeeded and it was not closed since
  Array1<ShortString<80>, kTestLineCount> TestLines;
  Array1<std::int16_t, kTestLineCount> TestLinePos;
  std::int16_t TestLine = 0;
  std::int16_t TestTextX = 0, TestTextY = 0;
  std::int16_t TestCursorX = 0, TestCursorY = 0;
  std::int16_t TestErrors = 0;
  Real TestCorrectChars;
  Real TestElapsed;
  Real TestMinutes, TestWpm;
  std::int16_t TestSeconds = 0;
  ShortString<10> TestMinutesText, TestSecondsText;
  bool TestAwaitEnter = false;
  bool TestEnterMode = false;
  bool TestBeepOn = false;
  bool TestColorsOpen = false;
};
inline TestsState Tests;

class TTestsForm : public TForm {
public:
  TTestsForm();
  ~TTestsForm() override;

  void FormCreate();
  void FormShow();
  void FormResize();
  void FormKeyPress(char &Key);
  void FormClose(TCloseAction &Action);
  void Timer1Timer();
  void Button1Click();
  void BitBtn1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void BitBtn2Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();

  void OpenTestFile();
  void DrawTestText();
  void ShowTestStats();

  // ---- Components ------------------------------------------------------------------------
  TPanel *Panel1;
  TButton *Button1, *Button2, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10;
  TBitBtn *bitbtn1;
  TPanel *Panel2, *Panel6;
  TMemo *Memo1;
  TPanel *Panel3, *Panel4, *Panel5, *Panel9, *Panel10, *Panel11, *Panel12;
  TPanel *Panel7, *Panel8;
  TLabel *ColorNoteLabel;
  TRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5;
  TButton *Button3, *Button4;
  TBitBtn *BitBtn2;
  TOpenDialog OpenDialog1;
  TColorDialog ColorDialog1;
  TTimer *Timer1;

private:
  void BuildLayout();
  void BindHandlers();
  void ApplySize();
  bool LargeCanvasFont() const;
  // Where the canvas draws: a typed key, the pointer, the Enter prompt.
  void DrawAtCursor(const std::string &text, TColor font, TColor back);
  void DrawPointer();
  void StartTest();
  void EndTest();
  // Every way out; a running test is dropped without figures.
  void LeaveTests();
  void EnableChoiceButtons();
  // The window's colour and the canvas brush, and the background of what is drawn on it.
  void SetBackground(TColor c);
  void ReportMissingFile(const std::string &name, const char *tail);
  bool focusParked_ = false;
};
inline TTestsForm *TestsForm = nullptr;

// "Run Tests" calls this once the section's flag is set.
void OpenTestsWindow();

extern const char *const TestsHelpText[];
