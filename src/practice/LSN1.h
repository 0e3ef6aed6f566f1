#pragma once
// The lessons window `TLessonForm1` (unit LSN1): the scrolling lesson document, the keyboard
// picture with the lesson's key outlines, the finger chart, the colour panel, and the exercise
// view with its key handler and advice. Components and handlers carry their original names.
#include <array>
#include <memory>
#include <string>

#include "main/ChartRecords.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/RunTime.h"

// The unit's state: zero at program start, outliving the window.
struct LessonsState {
  // The window.
  Array1<bool, 9> LessonOutlineFlag;  // the lesson whose keys DrawKeyOutlines outlines
  bool LessonColorsOpen = false;
  bool LessonKeysHidden = false;      // the picture without key letters shows
  bool LessonPictureDefault = false;  // no picture change since creation
  Array1<ShortString<40>, 3> LessonSavedStatus;

  // The exercises.
  TextFile LessonsFile;
  Array1<ShortString<60>, 4> ExerciseLines;
  Array1<bool, 9> LessonExerciseFlag;
  bool LessonExerciseMode = false;     // the exercise view shows
  bool LessonExerciseRunning = false;  // from Space until the exercise ends or is quit
  bool LessonLineOpen = false;         // the current line still expects characters
  std::int16_t LessonLineNo = 0, LessonCharPos = 0;
  std::int16_t LessonTypeX = 0, LessonTypeY = 0;
  std::int16_t LessonRowStep = 0, LessonDrawY = 0;
  bool LessonBeepOn = false;
};
inline LessonsState Lessons;

inline constexpr const char *kLessonsFileName = "lessons.txt";
inline constexpr const char *kFingerChartPicture = "outline.bmp";
// Where the document opens for the introduction and lessons 1 to 9.
inline constexpr std::array<int, 10> LessonScrollPlaces = {0, 641, 975, 1405, 1613, 1820, 2138, 2361, 2680, 2871};

class TLessonForm1 : public TForm {
public:
  TLessonForm1();
  ~TLessonForm1() override;

  // ---- Handlers -------------------------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormResize() {}
  void FormKeyPress(char &Key);
  void FormClose(TCloseAction &Action);
  void OutlineButtonClick(int lesson);  // Button3Click, Button13Click, ... of lessons 1 to 9
  void ExerciseButtonClick(int lesson); // Button5Click, Button14Click, ... of exercises 1 to 9
  void Button2Click();
  void Button9Click();
  void Button10Click();
  void Button6Click();
  void Button7Click();
  void Button15Click();
  void Button16Click();
  void Button11Click();
  void Button12Click();
  void ColourButtonEnter(int button);  // RadioButton1Enter .. RadioButton11Enter
  void LessonMenuClick(int place);     // Introduction1Click, Lesson1MenuClick .. Lesson9MenuClick
  void Button1Click();
  void Exit1Click() { Button1Click(); }
  void OpenHelp1Click();
  void Timer1Timer();

  // ---- Unit routines --------------------------------------------------------------------------
  void LessonColorHeadings();
  void LessonControlsForLessons();
  void LessonControlsForExercise();
  void LessonEnableAllControls();
  void LessonDisableAllControls();
  // Reads and draws the chosen exercise. False when "lessons.txt" is missing: the program is
  // ending then, and the caller stops.
  bool LoadExerciseLines();
  void LessonReportMissingFile(const std::string &name);
  // The exercise font, before every exercise draw; the outline labels leave theirs behind.
  void SetExerciseFont(TColor colour);

  // ---- Components -----------------------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *MenuStuff1, *Introduction1, *Exit1, *Help1, *OpenHelp1;
  std::array<TMenuItem *, 9> LessonMenus{};  // Lesson1Menu .. Lesson9Menu

  TScrollBox *ScrollBox1;
  TMemo *Memo1, *Memo2, *Memo3;
  std::array<TPanel *, 23> Headings{};        // Panel1 .. Panel6, Panel15, Panel16, Panel21 .. Panel35
  std::array<TButton *, 9> OutlineButtons{};  // Button3, Button13, Button4, Button17, ... Button27
  std::array<TButton *, 9> ExerciseButtons{}; // Button5, Button14, Button8, Button18, ... Button28
  TPanel *Panel14;
  TImage *Image3;
  TShape *Shape1;
  TImage *Image1;
  TPanel *Panel7, *Panel8;
  TButton *Button2, *Button9, *Button10, *Button11;
  TButton *Button6, *Button7, *Button15, *Button1;
  TPanel *Panel9, *Panel10;
  TScrollBox *ScrollBox2;
  TLabel *Label1, *Label2, *Label3;
  TPanel *Panel11;
  TLabel *Label4, *Label5, *Label6;
  TPanel *Panel12;
  std::array<TRadioButton *, 11> RadioButtons{};  // RadioButton1 .. RadioButton11
  TLabel *Label8;
  TButton *Button12;
  TPanel *Panel17;
  TLabel *Label7, *Label9;
  TButton *Button16;
  TPanel *Panel36;
  TTimer *Timer1;

private:
  void BuildMenu();
  void BuildLayout();
  void BuildDocument();
  void BuildColourPanel();
  void BindHandlers();
  void LoadPicture(const std::string &fileName);
  void KeyboardPictureBack();
  void BackToLessons();
  void StartExercise();
  void NextLineOrEnd();
  void TypeKey(char Key);
  void QuitEarly();
  void ShowAdvice(int exercise);
  int pendingPlace_ = -1;
};
inline TLessonForm1 *LessonForm1 = nullptr;

// The Lessons menu's launchers: the place is chosen, the main menus are off, the window opens.
void OpenLessonsWindow();
// While the help window serves the lessons window, the whole window waits; after it, its menus
// are on again and it has the focus.
void LessonsWaitForHelp(bool waiting);

// Repaints the lessons window and outlines the keys of the lesson whose flag is set.
void DrawKeyOutlines();

// The advice after exercise 1..9 for a user, as the four captions (Panel10, Label1..Label3).
struct LessonAdvice {
  std::string Title, Text1, Text2, Text3;
};
LessonAdvice AdviceFor(int exercise, const std::string &userName);
std::string QuitEarlyText(const std::string &userName);
