// Screen classes and layout rules of the main window.
#include <algorithm>

#include "main/Guide.h"
#include "main/Gvmain.h"
#include "platform/Files.h"
#include "platform/Services.h"

// ---- Windows information -------------------------------------------------------------------------

void GetWindowsInfo() {
  std::uint32_t version = GetVersion();
  unsigned major = version & 0xFFu, minor = (version >> 8) & 0xFFu;
  std::string text = IntToStr(major) + IntToStr(minor);
  text = Copy(text, 1, 8);
  Gv.WindowsVersion = StrToInt(text);
  char buffer[145] = {};
  GetWindowsDirectory(buffer, sizeof buffer);
  Gv.WindowsDir = std::string(buffer);
}

bool IsNewerShell() {
  GetWindowsInfo();
  // WindowsDir + "\explorer.exe"; on this system a backslash is written as the path separator.
  std::string name = Gv.WindowsDir.str() + "\\explorer.exe";
  std::replace(name.begin(), name.end(), '\\', '/');
  return FileExists(name) || Gv.WindowsVersion >= 395;
}

bool Uses640Layout() { return Screen.Width() < 650 && Screen.PixelsPerInch() < 112; }
const char *StartKeyboardPicture() { return Uses640Layout() ? SmallLetteredPicture : LargeLetteredPicture; }

// ---- Statistics fonts ----------------------------------------------------------------------------

void TGVmainForm::SetStatFonts(int captions, int values) {
  for (TControl *c : std::initializer_list<TControl *>{
           Label185, Label186, Label187, Label188, Label189, Label190,              // lines-drill captions
           Label13, Label83, Label87, Label89, Label12, Label85, Label91,          // beginners' captions
           Panel22, Panel20, Label15, Label44, Label27, Label43})                   // prompts and charts
    c->SetFontSize(captions);
  for (TControl *c : std::initializer_list<TControl *>{
           label192, label193, label194, label195, label196, label197,            // lines-drill values
           label14, label84, label88, label90, label11, label92})                 // beginners' values
    c->SetFontSize(values);
}
void TGVmainForm::SetStatFontsSmall() { SetStatFonts(10, 9); }
void TGVmainForm::SetStatFontsMedium() { SetStatFonts(10, 10); }
void TGVmainForm::SetStatFontsLarge() { SetStatFonts(12, 11); }

// ---- The 640 x 480 layout ------------------------------------------------------------------------

void TGVmainForm::FitMainFormTo640x480() {
  Gv.Small640Layout = true;
  // 1. Positions, sizes and fonts of every control by 80 %.
  ScaleBy(80, 100);
  // 2. The window and the small statistics fonts.
  SetBounds(Left(), Top(), 640, 480);
  SetStatFontsSmall();
  // 3. The small keyboard picture.
  Image1->SetBounds(Image1->Left() + 2, Image1->Top(), 462, 220);
  LoadKeyboardPicture(SmallLetteredPicture);
  // 4. Font size 8 for the name panel's instructions and the value panels.
  for (TControl *c : std::initializer_list<TControl *>{Label49, label14, label84, label88, label90, label11, label86, label92})
    c->SetFontSize(8);
  // 5. The pixel corrections that close the rounding gaps of the scaling.
  auto columns = [](const std::array<TButton *, 7> &col, int leftChange, int widthChange) {
    for (int row = 0; row < 7; ++row) {
      TButton *b = col[std::size_t(row)];
      b->SetBounds(b->Left() + leftChange, b->Top() - (row + 1), b->Width() + widthChange, b->Height());
    }
  };
  columns(LeftColumn(), 0, 1);
  columns(RightColumn(), -6, 3);
  // Full-width panels, frames and status grounds: back to the client width of 634.
  for (TControl *c : std::initializer_list<TControl *>{Panel1, Panel2, Panel17, Panel3, Panel5, Panel14, Panel15,
                                                       Label2, Label127, Label171, Bevel5, Bevel1, Bevel8})
    c->SetWidth(c->Width() - 1);
  for (TControl *c : std::initializer_list<TControl *>{GreenArrow, GreenCheck, RedCross, RedArrow})
    c->SetBounds(c->Left(), c->Top() - 2, c->Width() + 5, c->Height() + 5);
  GreenArrow->SetLeft(GreenArrow->Left() - 4);  // 374, where the drill puts it on narrow screens
  for (TControl *c : std::initializer_list<TControl *>{Panel7, Panel21, BegStatsPanel}) c->SetLeft(c->Left() - 2);
  ComboBox1->SetHeight(ComboBox1->Height() + 1);
  // The frames follow their controls again.
  PlaceFrameBevels();
}

// ---- Frames ------------------------------------------------------------------------------------------

void TGVmainForm::PlaceFrameBevels() {
  const std::pair<TControl *, TBevel *> pairs[] = {
      {Shape4, Bevel78},          {Shape3, Bevel97},           {Shape5, Bevel87},
      {Bevel1, Bevel8},           {Panel28, Bevel3},           {CharToTypeLabel, Bevel13},
      {BegCorrectLabel, Bevel14}, {BegYouMissedLabel, Bevel15}, {BegByTypingLabel, Bevel16},
      {Label1, Bevel4},           {Label8, Bevel6},            {Label10, Bevel11},
  };
  for (auto [control, bevel] : pairs)
    bevel->SetBounds(control->Left() - 1, control->Top() - 1, control->Width() + 2, control->Height() + 2);
}

// ---- Side buttons ----------------------------------------------------------------------------------

void TGVmainForm::HideBeginnerButtons() {
  for (TButton *b : {ButtonHandDelay, ButtonDo10, ButtonDo20, ButtonDo30, ButtonBegSoundOn, ButtonBegSoundOff,
                     NoEnterButton, ChangeColorsButton, Button6, Button7, AddEnterButton, ViewChartButton})
    b->SetVisible(false);
}
void TGVmainForm::ShowBeginnerButtons() {
  for (TButton *b : {ButtonHandDelay, ButtonDo10, ButtonDo20, ButtonDo30, ButtonBegSoundOn, ButtonBegSoundOff,
                     NoEnterButton, ChangeColorsButton, Button6, Button7, AddEnterButton, ViewChartButton})
    b->SetVisible(true);
}

void TGVmainForm::EnableOptionButtons() {
  for (TButton *b : {NoEnterButton, AddEnterButton, HideKeysButton, SeeAllKeysButton, ButtonHandDelay,
                     ChangeColorsButton, ButtonBegSoundOff, ButtonBegSoundOn})
    b->SetEnabled(true);
}
void TGVmainForm::DisableOptionButtons() {
  for (TButton *b : {NoEnterButton, AddEnterButton, HideKeysButton, SeeAllKeysButton, ButtonHandDelay,
                     ChangeColorsButton, ButtonBegSoundOff, ButtonBegSoundOn})
    b->SetEnabled(false);
}

void TGVmainForm::DisableDrillButtons() {
  for (TButton *b : DrillButtons()) b->SetEnabled(false);
}
void TGVmainForm::EnableDrillButtons() {
  for (TButton *b : DrillButtons()) b->SetEnabled(true);
}

namespace {
// The screen cases of the two arrangements: 0 = W <= 650, 1 = W = 800 with large fonts and the
// newer shell, 2 = the same with the older shell, 3 = every other W > 650.
int ButtonCase() {
  int w = Screen.Width();
  if (w <= 650) return 0;
  if (w == 800 && Gv.LargeFonts) return IsNewerShell() ? 1 : 2;
  return 3;
}
}  // namespace

void TGVmainForm::ArrangeMainButtons() {
  // ButtonHandDelay, ButtonBegSoundOn, ButtonBegSoundOff, ChangeColorsButton, SeeAllKeysButton,
  // HideKeysButton, AddEnterButton, NoEnterButton, height.
  static const int table[4][9] = {
      {217, 341, 372, 403, 248, 279, 372, 403, 30},
      {271, 427, 466, 505, 310, 349, 466, 505, 37},
      {271, 423, 461, 499, 309, 347, 461, 499, 37},
      {273, 433, 473, 513, 313, 353, 473, 513, 37},
  };
  const int *row = table[ButtonCase()];
  TButton *buttons[] = {ButtonHandDelay, ButtonBegSoundOn, ButtonBegSoundOff, ChangeColorsButton,
                        SeeAllKeysButton, HideKeysButton,  AddEnterButton,    NoEnterButton};
  for (int i = 0; i < 8; ++i) {
    TButton *b = buttons[i];
    b->SetBounds(b->Left(), row[i], b->Width(), row[8]);
  }
}

void TGVmainForm::ArrangeLinesModeButtons() {
  // Tops of rows 0..3 and the height.
  static const int table[4][5] = {
      {217, 271, 325, 379, 52},
      {271, 339, 407, 475, 66},
      {271, 338, 405, 472, 65},
      {273, 343, 413, 484, 66},
  };
  const int *row = table[ButtonCase()];
  TButton *left[] = {ButtonHandDelay, ButtonBegSoundOn, ButtonBegSoundOff, ChangeColorsButton};
  TButton *right[] = {SeeAllKeysButton, HideKeysButton, AddEnterButton, NoEnterButton};
  for (int r = 0; r < 4; ++r)
    for (TButton *b : {left[r], right[r]}) b->SetBounds(b->Left(), row[r], b->Width(), row[4]);
}

// ---- The resize rule -----------------------------------------------------------------------------

void TGVmainForm::FormResize() {
  if (!Enabled()) return;
  int w = Screen.Width();
  auto size = [this](int width, int height) {
    if (Width() != width || Height() != height) SetBounds(Left(), Top(), width, height);
  };
  if (w >= 800 && !Gv.LargeFonts)
    size(800, 600);
  else if (w > 800 && Gv.LargeFonts)
    size(800, IsNewerShell() ? 608 : 616);
  else if (w == 800 && Gv.LargeFonts)
    size(800, 600);
  else if (w < 650)
    size(640, 480);
}
