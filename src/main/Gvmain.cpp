// The main window: start-up, defaults, the key routing, the seconds clock and the order of
// saving at close.
#include "main/Gvmain.h"

#include <QDir>
#include <QFile>

#include "main/Charts.h"
#include "main/Guide.h"
#include "main/Hdunit.h"
#include "main/PictureLoad.h"
#include "platform/DataDir.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/WholeFiles.h"

TGVmainForm::TGVmainForm() : TForm("GVmainForm") {
  // The window gets its 800 x 600 in FormCreate, so the resize rule runs as it does when the
  // original window is first sized.
  BuildMenu();
  BuildLayout();
  BuildLinesPanel();
  SecondsTimer = NewTimer(1000, true, [this] { SecondsTimerTimer(); });
  BeginnersTimer = NewTimer(500, false, [this] { BeginnersTimerTimer(); });
  GreenArrowFlashTimer = NewTimer(400, false, [this] { GreenArrowFlashTimerTimer(); });
  SlowLettersTimer = NewTimer(100, false, [this] { SlowLettersTimerTimer(); });
  Timer1 = NewTimer(400, false, {});
  PrepareCharts();
  BindHandlers();
}

TGVmainForm::~TGVmainForm() {
  if (GVmainForm == this) GVmainForm = nullptr;
}

void TGVmainForm::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Gv.TypingActive && !Gv.ColorsPanelOpen && !Gv.ChartShowing; };
  OnKeyUp = [this](int &key, unsigned shift) { FormKeyUp(key, shift); };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  OnResize = [this] { FormResize(); };
  RadioButton5->OnEnter = [this] { RadioButton5Enter(); };
  RadioButton6->OnEnter = [this] { RadioButton6Enter(); };
  RadioButton7->OnEnter = [this] { RadioButton7Enter(); };
  RadioButton8->OnEnter = [this] { RadioButton8Enter(); };
  ComboBox1->OnEnter = [this] { ComboBox1Enter(); };
  Button4->OnClick = [this] { Button4Click(); };
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  BindDrillHandlers();
}

void ClearDrillModes() {
  Gv.ModeHomeRow = Gv.ModeTopRow = Gv.ModeBottomRow = Gv.ModeHomeTop = Gv.ModeHomeBottom = false;
  Gv.ModeAllThree = Gv.ModeAllPunct = Gv.ModeNumbers = Gv.ModeSymbols = Gv.ModeEverything = false;
}

bool TGVmainForm::LoadKeyboardPicture(const std::string &fileName) {
  // A missing picture is reported by name and the program goes on without it (mended fault 6).
  return LoadPictureOrSay(Image1, fileName, "keyboard picture", "The tutor goes on without it.");
}

void SetDefaultTestColors() {
  Gv.TestBoxPointerColor = 0x000000FF;
  Gv.TestYourTextColor = 0x00808080;
  Gv.TestBackgroundColor = 0x00FFFFFF;
  Gv.TestTextColor = 0x00000000;
  Gv.TestFormColor = 0x00FFFFFF;
  Gv.TestPanelColor = 0x00804000;
}

void TGVmainForm::FormCreate() {
  // 1. The keyboard picture of the layout the window is about to take.
  LoadKeyboardPicture(StartKeyboardPicture());

  // 2. The defaults of the shared state and the 22 colour settings.
  ClearDrillModes();
  Gv.DrillActive = Gv.LinesModeActive = Gv.TypingActive = false;
  Gv.NoCapitals = true;
  Gv.EnterRequired = true;
  Gv.BeepOnError = true;
  Guide.HandStep = 1;
  Guide.AllKeysShown = true;
  Gv.UseLetterCombinations = Gv.UsePhrases = Gv.UseShortSentences = false;
  Gv.NamePromptPending = true;
  Gv.ChaseWindowOpen = Gv.TestsActive = Gv.HelpWindowOpen = Gv.LessonsWindowOpen = false;
  Gv.AdvEasySentences = Gv.AdvNormalSentences = Gv.AdvHarderSentences = false;
  Gv.LessonPlace = 0;
  Gv.LessonReturn = false;
  Gv.WelcomePending = true;
  Gv.ChaseTries = Gv.LowAccuracyCatches = 1;
  Gv.GapCount2 = Gv.GapCount3 = Gv.GapCount4 = Gv.GapCount5 = Gv.GapCount6to7 = Gv.GapCount8to9 = 1;
  Gv.Adjuster = 23001;

  SetDefaultTestColors();
  Gv.LessonsPanelColor = 0x00804000;
  Gv.LessonsStatusColor = 0x00000080;
  Gv.LessonsExerciseColor = 0x00C0C0C0;
  Gv.LessonsTextBackColor = 0x00808080;
  Gv.LessonsTextColor = 0x00000000;
  Gv.WordSweepColor = 0x00800000;
  Gv.ChasePanelColor = 0x00804000;
  Gv.ChaseStatusBarColor = 0x00000080;
  Gv.ChaseLetterBackground = 0x00FFFFFF;
  Gv.ChaseCursorColor = 0x00000000;
  Gv.ChaseLetterColor = 0x00000000;
  Gv.ChaseErrorColor = 0x000000FF;
  Gv.AdvPanelColor = 0x00804000;
  Gv.AdvStatusColor = 0x00000080;
  Gv.AdvLetterAreaColor = 0x00C0C0C0;
  Gv.AdvLetterFrameColor = 0x00000000;

  Canvas().Pen.Width = 2;
  Canvas().Pen.Color = clNavy;

  // 3. The version label.
  Label163->SetCaption("Version 2.1");
  // 4. The 1-pixel frames.
  PlaceFrameBevels();
  // 5. The font class of the screen.
  Gv.LargeFonts = Screen.PixelsPerInch() >= 112;
  // 6. The window.
  SetBounds(0, 0, 800, 600);
  // 7. The layout by screen width and fonts.
  int w = Screen.Width();
  bool lf = Gv.LargeFonts;
  if (w > 810 && !lf) {
    SetStatFontsLarge();
  } else if (w > 810 && lf) {
    SetStatFontsMedium();
    SetBounds(Left(), Top(), 800, IsNewerShell() ? 608 : 616);
  } else if (w == 800 && lf) {
    SetStatFontsSmall();
  } else if (w == 800 && !lf) {
    SetStatFontsLarge();
  } else if (Uses640Layout()) {
    FitMainFormTo640x480();
  }
  // 8. The user names file.
  ReadUserNamesFile();
}

void TGVmainForm::FormShow() {
  Panel2->SetFocus();
  DisableDrillButtons();
  BeginnersTimer->SetInterval(2000);
  DisableMainMenus();
  if (Screen.Width() == 800 && Gv.LargeFonts) {
    bool newer = IsNewerShell();
    auto top = [newer](int row) { return row == 0 ? 271 : newer ? 310 + 39 * (row - 1) : 309 + 38 * (row - 1); };
    for (const auto &column : {LeftColumn(), RightColumn()})
      for (int row = 0; row < 7; ++row) column[std::size_t(row)]->SetTop(top(row));
  }
}

void TGVmainForm::FormActivate() {
  Image1->Repaint();
  if (Gv.LinesModeActive)
    Panel17->SetFocus();
  else if (Gv.DrillActive)
    Panel1->SetFocus();
}

void TGVmainForm::AppOnActivate() { Image1->Repaint(); }

void TGVmainForm::FormKeyPress(char &Key) {
  LinesKeyPress(Key);
  BeginnersKeyPress(Key);
}

void TGVmainForm::FormKeyUp(int &Key, unsigned) {
  if (Gv.DrillActive && Key >= VK_LEFT && Key <= VK_DOWN) Panel1->SetFocus();
}

void TGVmainForm::SecondsTimerTimer() {
  if (Gv.DrillActive || Gv.LinesModeActive) {
    ++Gv.ElapsedSeconds;
    if (Gv.DrillActive) {
      Gv.SecondsText = IntToStr(Gv.ElapsedSeconds);
      Label1->SetCaption(Gv.SecondsText.str());
    }
    return;
  }
  if (Gv.NamePromptPending) {
    ++Gv.ElapsedSeconds;
    if (Gv.ElapsedSeconds == 2) {
      Panel6->Show();
      ComboBox1->SetFocus();
      MessageBeep(0);
      Gv.NamePromptPending = false;
      Gv.ElapsedSeconds = 0;
      SecondsTimer->SetEnabled(false);
    }
  }
}

void TGVmainForm::FormClose(TCloseAction &) {
  // 3-4. In every case, before the records are written.
  MergeSessionStats();
  Gv.LastKeyAccuracy.SessionPercent = Copy(label90->Caption(), 1, 5);
  // 1-2, 5. The current user's progress file. A failure is shown and the names are still saved,
  // so the program always closes.
  try {
    WriteUserCharts();
  } catch (const Exception &e) {
    Application.ShowException(e.Message());
  }
  // 6-7. The user names file.
  try {
    WriteUserNamesFile();
  } catch (const Exception &e) {
    Application.ShowException(e.Message());
  }
  // 8. The window closes and the application ends (the platform does it after this handler).
}

int ProgramStartup() {
  // One copy of the tutor per data directory: a second one would save over the first one's
  // users and progress. The lock is taken before anything in the directory is touched.
  const QString home = DataDirectoryPath();
  DirectoryLock lock;
  // A folder that cannot be made is reported by the data directory's own checks.
  if (QDir().mkpath(home)) {
    const DirectoryLock::Result locked = lock.Acquire(QFile::encodeName(home).toStdString());
    if (locked != DirectoryLock::Taken) {
      Application.MessageDlg(locked == DirectoryLock::Busy
                                 ? "The Gorvane Typing Tutor is already running for the folder \"" + home.toStdString() +
                                       "\". Please use the copy that is open, or close it first."
                                 : "The Gorvane Typing Tutor cannot lock the folder \"" + home.toStdString() +
                                       "\", so it cannot make sure that no other copy is using the files there. "
                                       "It ends without touching them.",
                             mtError, mbOK);
      return 1;
    }
  }
  DataDirResult dir = SetupDataDirectory();
  if (!dir.ok) {
    Application.MessageDlg(dir.error.toStdString(), mtError, mbOK);
    return 1;
  }
  // A save that was killed before it finished leaves its temporary file; the old file is whole.
  RemoveUnfinishedReplacements(UsersFileNames());
  // The keyboard picture is read while the window is built.
  TPicture::ReadAhead(StartKeyboardPicture());
  Application.CreateForm(GVmainForm);
  // Only the drill's "Hand Delay" button shows it: made once the main window has painted.
  Application.AfterFirstPaint([] { Application.CreateForm(HandDelayDlg); });
  return Application.Run();
}
