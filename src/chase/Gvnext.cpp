// The chase window: creation, the layout per screen class, the side buttons, the display options,
// the colour panel and the ways back to the main window.
#include "chase/Gvnext.h"

#include "chase/Comments.h"
#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/PictureLoad.h"
#include "platform/Services.h"
#include "main/Hlpunit.h"

// The menu and the layout come first because BindHandlers, at the end, stores callbacks through
// the control pointers, which must be valid by then.
TGVform::TGVform() : TForm("GVform") {
  BuildMenu();
  BuildLayout();
  WPMtimer = NewTimer(182, false, [this] { WPMtimerTimer(); });
  Timer1 = NewTimer(182, false, [this] { Timer1Timer(); });
  Timer2 = NewTimer(800, false, [this] { Timer2Timer(); });
  Timer3 = NewTimer(350, false, [this] { Timer3Timer(); });
  OpenDialog1.DefaultExt = "gvt";
  OpenDialog1.FileName = "phrases.gvt";
  OpenDialog1.Filter = "GV files (*.gvt)|*.gvt";
  SetEnabled(false);  // the opener enables it once it shows
  BindHandlers();
}

// GVform is cleared only while it still names this object, so destroying an old window cannot wipe
// the pointer to a newer one. ChaseWaitsForHelp relies on the null.
TGVform::~TGVform() {
  if (GVform == this) GVform = nullptr;
}

void TGVform::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnResize = [this] { FormResize(); };
  OnActivate = [this] { FormActivate(); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Gv.TypingActive; };
  OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  const std::pair<TButton *, void (TGVform::*)()> clicks[] = {
      {Button1, &TGVform::Button1Click},   {Button2, &TGVform::Button2Click},   {Button3, &TGVform::Button3Click},
      {Button4, &TGVform::Button4Click},   {Button5, &TGVform::Button5Click},   {Button6, &TGVform::Button6Click},
      {Button7, &TGVform::Button7Click},   {Button8, &TGVform::Button8Click},   {Button9, &TGVform::Button9Click},
      {Button10, &TGVform::Button10Click}, {Button11, &TGVform::Button11Click}, {Button12, &TGVform::Button12Click},
      {Button13, &TGVform::Button13Click}, {Button14, &TGVform::Button14Click}, {Button15, &TGVform::Button15Click},
      {Button16, &TGVform::Button16Click}, {Button17, &TGVform::Button17Click}, {Button18, &TGVform::Button18Click},
      {OK, &TGVform::OKClick},
  };
  // The table is local and the callbacks outlive it, so the member pointer is copied into the
  // lambda as h; a reference to the loop's element would dangle.
  for (const auto &[button, handler] : clicks) button->OnClick = [this, h = handler] { (this->*h)(); };
  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
  // The button's position is also the index into ChaseColourChoices, so both arrays must keep the
  // same order. k is captured by value, since the loop variable is gone when the button is
  // entered.
  for (int k = 0; k < kChaseColourChoices; ++k) ColourButtons[std::size_t(k)]->OnEnter = [this, k] { ColourButtonEnter(k); };
}

bool TGVform::LoadKeyboardPicture(const std::string &fileName) {
  return LoadPictureOrSay(Image1, fileName, "keyboard picture", "The chase window goes on without it.");
}

namespace {
bool WideScreen() { return Screen.Width() > 650; }
// One pixel beyond the control on all four sides: a control at left 10, width 100 gets a frame at
// left 9, width 102, so the right edges are 110 and 111.
void FrameAround(TControl *frame, const TControl *c) {
  frame->SetBounds(c->Left() - 1, c->Top() - 1, c->Width() + 2, c->Height() + 2);
}
// The reverse of FrameAround: for left 10, width 100 the frame gets left 11, width 98, and ends at
// 109 instead of 110.
void FrameInside(TControl *frame, const TControl *c) {
  frame->SetBounds(c->Left() + 1, c->Top() + 1, c->Width() - 2, c->Height() - 2);
}
}  // namespace

// Large fonts matter only from a width of 800 up: 1024 gives 12 with them and 14 without, while
// 640 gives 11 either way.
int ChaseLetterFontSize() {
  const int w = Screen.Width();
  if (w >= 800 && Gv.LargeFonts) return 12;
  if (w < 650) return 11;
  return 14;
}

// Replaces the whole style, so a caller that wants to keep bold or italic must pass that bit too,
// as ChangeLetterStyle does.
void TGVform::SetCanvasFont(unsigned style) {
  TFont &f = Canvas().Font;
  f.Name = "Courier New";
  f.SetSize(ChaseLetterFontSize());
  f.Style = style;
}

// Chase, Gv and Comments are globals that outlive the window, so what an earlier opening left in
// them has to be reset here. The colours in Gv are the exception: they are read, not reset, and so
// carry over from one opening to the next.
void TGVform::FormCreate() {
  // 1. The keyboard picture.
  LoadKeyboardPicture(WideScreen() ? LargeLetteredPicture : SmallLetteredPicture);
  // 2. Resets.
  Chase.LinesLoaded = false;
  Chase.CurrentGap = 0;
  Chase.Caught = false;
  Chase.KeysBlocked = false;
  Chase.IdleCounter = 0;
  Chase.BestNetWPM = 0;
  Chase.CurrentNetWPM = 0;
  Chase.RevealSeconds = 0.001;
  Chase.WpmMinutes = Chase.WpmReal = 0;
  Chase.RepeatLines = false;
  // Must agree with the lettered picture loaded in step 1. If it stayed false from an earlier
  // opening, Button3Click would take the keys for blank already and do nothing.
  Chase.KeysShown = true;
  Chase.Revealing = false;
  Chase.AdjustPanelOpen = false;
  // 3. Frames.
  FrameInside(Bevel8, Bevel7);
  FrameAround(Bevel6, Shape1);
  FrameAround(Bevel9, Label24);
  FrameInside(Bevel10, Bevel4);
  // 4. The status bar.
  Label25->SetCaption("Spacebar = Begin");
  Label26->SetCaption("Escape = Return to Main Menu");
  // 5. The comments' state of one opening (the tone, the predictions, the milestones).
  Gv.ChaseTries = 1;
  // Sets MeanMode but leaves KindMode as it was; the taunting tone still wins, because CurrentTone
  // tests MeanMode first.
  ResetCommentsForOpening();
  // 6.
  BiGauge1->SetValue(1);
  Chase.RevealPos1 = 1;
  // 7. Colours.
  Panel1->SetColor(Gv.ChasePanelColor);
  Panel2->SetColor(Gv.ChasePanelColor);
  for (TLabel *l : {Label24, Label25, Label26}) l->SetColor(Gv.ChaseStatusBarColor);
  Shape1->SetBrush({Gv.ChaseLetterBackground, bsSolid});
  Shape1->SetPen({Gv.ChaseLetterColor, 1});
  // 8. The radio buttons that match the settings.
  CheckColourButtons();
  // 9.
  Gv.ChaseWindowOpen = true;
  Chase.AdjustPanelOpen = false;
  Chase.ChaseColorsOpen = false;
  Chase.ConversionFlag = false;
  // 10. The idle handler of the reveal and the conversion.
  Application.SetOnIdle(ChaseAppIdle);
}

// Marks the choice whose colour equals the current setting of its group. A setting that matches no
// choice checks nothing, and for the letters only the background is compared, not the cursor or
// error colour.
void TGVform::CheckColourButtons() {
  for (int k = 0; k < kChaseColourChoices; ++k) {
    const ChaseColourChoice &c = ChaseColourChoices[k];
    TColor current = c.Group == ChaseColourGroup::Panels      ? Gv.ChasePanelColor
                     : c.Group == ChaseColourGroup::StatusBar ? Gv.ChaseStatusBarColor
                                                         : Gv.ChaseLetterBackground;
    if (current == c.Colour) ColourButtons[std::size_t(k)]->SetChecked(true);
  }
}

// Picks the window size by screen width and font size: 1024 wide gives 800 by 600 with normal
// fonts, and with large ones 800 by 608 or 616 depending on the shell. An 800-wide screen with
// large fonts keeps to 600 and squeezes the contents instead.
void TGVform::FormShow() {
  const int w = Screen.Width();
  const bool lf = Gv.LargeFonts;
  if (w > 810 && !lf) {
    SetBounds(Left(), Top(), 800, 600);
  } else if (w > 810 && lf) {
    SetBounds(Left(), Top(), 800, IsNewerShell() ? 608 : 616);
  } else if (w == 800 && lf) {
    SetBounds(Left(), Top(), 800, 600);
    // Moving up by 3 and losing 5 in height raises the panel's bottom edge by 8 pixels.
    Panel3->SetBounds(Panel3->Left(), Panel3->Top() - 3, Panel3->Width(), Panel3->Height() - 5);
    Bevel89->SetHeight(Bevel89->Height() - 1);
    // Seven buttons at a pitch of 39 pixels, from 3 to 237; the older shell's row below uses a
    // pitch of 38 and ends at 231.
    static constexpr int newerTops[] = {3, 42, 81, 120, 159, 198, 237};
    static constexpr int olderTops[] = {3, 41, 79, 117, 155, 193, 231};
    const int *tops = IsNewerShell() ? newerTops : olderTops;
    for (const auto &column : {LeftButtons(), RightButtons()})
      for (std::size_t k = 0; k < 7; ++k) column[k]->SetTop(tops[k]);
  } else if (w == 800 && !lf) {
    SetBounds(Left(), Top(), 800, 600);
  } else if (w < 650 && !lf) {
    FitTo640x480();
  }
  // Every screen: the canvas and its font, the speed panel's title frame, Repeat, the line file.
  Canvas().Brush.Color = Gv.ChaseLetterBackground;
  Canvas().Brush.Style = bsSolid;
  SetCanvasFont(fsBold);
  FrameAround(Bevel3, Label23);
  // FormCreate has cleared LinesLoaded, so there is nothing to repeat yet. EnableChaseButtons
  // keeps the same rule later.
  Button1->SetEnabled(false);
  OpenDefaultLineFile();
}

void TGVform::FitTo640x480() {
  // Scaling comes before everything else, since the offsets below are corrections in already
  // scaled pixels. It is relative, so a second call would shrink the controls again.
  ScaleBy(80, 100);
  SetBounds(Left(), Top(), 640, 480);
  DrawEmblems();
  Image1->SetBounds(Image1->Left() + 2, Image1->Top(), 462, 220);
  LoadKeyboardPicture(SmallLetteredPicture);
  TFont memoFont = Memo1->Font();
  memoFont.Style &= ~unsigned(fsBold);
  Memo1->SetFont(memoFont);
  Panel1->SetWidth(Panel1->Width() + 2);
  Panel2->SetBounds(Panel2->Left() - 6, Panel2->Top(), Panel2->Width() + 5, Panel2->Height());
  for (TControl *c : std::initializer_list<TControl *>{Label5, Label7, Label1, Label9}) c->SetTop(c->Top() - 1);
  for (TControl *c : std::initializer_list<TControl *>{Bevel7, Bevel8}) c->SetWidth(c->Width() - 2);
  for (TControl *c : std::initializer_list<TControl *>{Bevel6, Shape1, Panel6, Bevel9, Label24, Bevel3, Label23,
                                                       Bevel4, Bevel10, Panel4, ScrollBar1})
    c->SetWidth(c->Width() - 1);
  // Follows the width Bevel4 has just been given, so it must stay after the loop above.
  Memo1->SetWidth(Bevel4->Width() - 1);
  Label17->SetFontSize(9);
  Label8->SetFontSize(9);
  const auto left = LeftButtons(), right = RightButtons();
  for (int k = 0; k < 7; ++k) {
    TButton *r = right[std::size_t(k)], *l = left[std::size_t(k)];
    // The shift grows down the column: the first button rises by 1 pixel and the seventh by 7,
    // which closes each gap between neighbours by 1.
    r->SetBounds(r->Left(), r->Top() - (k + 1), r->Width() + 4, r->Height());
    l->SetBounds(l->Left(), l->Top() - (k + 1), l->Width() + 1, l->Height());
  }
  FitLowerPanels();
  // Has to follow FitLowerPanels, which narrows Shape2; taken earlier, the frame would be too wide
  // for it.
  Bevel2->SetBounds(Shape2->Left() - 1, Bevel2->Top(), Shape2->Width() + 2, Bevel2->Height());
}

// The window is shorter than 80 % of the stored one: the side panels end at its bottom, and the
// statistics and colour panels fill the space between them, from their tops down, so that no
// panel runs out of the window or cuts a neighbour's frame, strip or button edge. The speed
// panel above ends where they begin. What the two panels hold moves in by as much as they shrink.
void TGVform::FitLowerPanels() {
  const int top = Panel1->Top(), bottom = ClientHeight();
  for (TPanel *p : {Panel1, Panel2}) p->SetHeight(bottom - p->Top());
  const int left = Panel1->Left() + Panel1->Width();
  // How much Panel3 exceeds the free space. If Panel1 ends at 100, Panel2 starts at 540 and Panel3
  // is 446 wide, the gap is 440 and dw is 6. Panel7 is cut by the same amounts, so it fills the
  // space exactly only if it starts out as large as Panel3.
  const int dw = Panel3->Width() - (Panel2->Left() - left), dh = Panel3->Height() - (bottom - top);
  for (TPanel *p : {Panel3, Panel7}) p->SetBounds(left, top, p->Width() - dw, p->Height() - dh);
  Panel4->SetHeight(top);
  auto narrower = [dw](TControl *c) { c->SetWidth(c->Width() - dw); };
  auto shorter = [dh](TControl *c) { c->SetHeight(c->Height() - dh); };

  // Statistics: the header and its right-hand label, the comment box, and the figures' frame
  // with its seven rows spaced to fit it.
  narrower(label6);
  // Moved rather than narrowed: it keeps its width and its distance from the panel's right edge,
  // which came in by dw.
  Label7->SetLeft(Label7->Left() - dw);
  for (TControl *c : std::initializer_list<TControl *>{Label2, Shape2, Label3}) narrower(c);
  for (TControl *c : std::initializer_list<TControl *>{Bevel89, Shape2, Label3}) shorter(c);
  TPanel *const values[] = {label10, label11, label12, label13, label14, label15, label16};
  const int rowHeight = label10->Height(), pitch = label11->Top() - label10->Top() - 1;
  // Centres the block of seven rows in the frame, whose height was reduced just above. With the
  // frame at top 50 and height 200, a pitch of 25 and rows of 20, the block is 170 high and starts
  // at 50 + 30 / 2 = 65.
  const int first = Bevel89->Top() + (Bevel89->Height() - (6 * pitch + rowHeight)) / 2;
  for (std::size_t k = 0; k < 7; ++k) {
    TPanel *value = values[k];
    TLabel *caption = StatCaptions[k];
    // Read before the value moves, so that the caption keeps its alignment with it. StatCaptions
    // must list the captions in the same order as values.
    const int captionOffset = caption->Top() - value->Top();
    value->SetTop(first + pitch * int(k));
    caption->SetTop(value->Top() + captionOffset);
  }

  // Colours: the header and its title, the widest group with its buttons, and the groups and
  // the buttons under them.
  narrower(ColourHeader);
  narrower(Label4);
  narrower(GroupBox3);
  for (TControl *r : GroupBox3->Controls()) narrower(r);
  for (TControl *g : std::initializer_list<TControl *>{GroupBox1, GroupBox2, GroupBox3}) shorter(g);
  // The groups above lost dh in height, so the buttons rise by dh to keep their distance from
  // them.
  for (TControl *b : std::initializer_list<TControl *>{OK, Button17}) b->SetTop(b->Top() - dh);
}

// Undoes a change of size by putting back the fixed one for the screen. While the form is
// disabled, as the constructor leaves it, nothing is forced, so creation and the first layout can
// set bounds freely.
void TGVform::FormResize() {
  if (!Enabled()) return;
  const int w = Screen.Width();
  const bool lf = Gv.LargeFonts;
  // Sets the bounds only when they differ, so a resize caused by this very call finds the size
  // right and stops there.
  auto keep = [this](int width, int height) {
    if (Width() != width || Height() != height) SetBounds(Left(), Top(), width, height);
  };
  if (w >= 800 && !lf) {
    keep(800, 600);
  } else if (w > 800 && lf) {
    if (Width() != 800 || Height() != 616) SetBounds(Left(), Top(), 800, IsNewerShell() ? 608 : 616);
  } else if (w == 800 && lf) {
    if (Width() != 800 || Height() != 616) keep(800, 600);
  } else if (w < 650) {
    keep(640, 480);
  }
}

// ---- Side buttons -------------------------------------------------------------------------------

void TGVform::DisableChaseButtons() {
  for (const auto &column : {LeftButtons(), RightButtons()})
    for (TButton *b : column) b->SetEnabled(false);
}

void TGVform::EnableChaseButtons() {
  for (const auto &column : {LeftButtons(), RightButtons()})
    for (TButton *b : column) b->SetEnabled(true);
  // Must come after the loop, which has just switched Button1 on with the rest; without loaded
  // lines it goes off again.
  Button1->SetEnabled(Chase.LinesLoaded);
}

// ---- Display options ----------------------------------------------------------------------------

void TGVform::Button2Click() {
  if (!Chase.KeysShown) {
    LoadKeyboardPicture(WideScreen() ? LargeLetteredPicture : SmallLetteredPicture);
    Chase.KeysShown = true;
  }
  // Done even when the picture did not change: the click may have left the focus on the button,
  // and the next Space would then press it instead of reaching the key handler.
  Panel1->SetFocus();
}

void TGVform::Button3Click() {
  if (Chase.KeysShown) {
    LoadKeyboardPicture(WideScreen() ? LargeBlankPicture : SmallBlankPicture);
    Chase.KeysShown = false;
  }
  Panel1->SetFocus();
}

namespace {
// A style button: with the style bit set or cleared; nothing when the style would not change.
void ChangeLetterStyle(TGVform &f, unsigned bit, bool on) {
  unsigned style = f.Canvas().Font.Style;
  // Only the one bit changes, so bold and italic combine freely: italic switched on over bold
  // letters gives both, and switching bold off then leaves italic.
  unsigned changed = on ? style | bit : style & ~bit;
  if (changed != style) f.SetCanvasFont(changed);
  f.Panel1->SetFocus();
}
}  // namespace

void TGVform::Button4Click() { ChangeLetterStyle(*this, fsBold, true); }
void TGVform::Button5Click() { ChangeLetterStyle(*this, fsBold, false); }
void TGVform::Button6Click() { ChangeLetterStyle(*this, fsItalic, true); }
void TGVform::Button7Click() { ChangeLetterStyle(*this, fsItalic, false); }

void TGVform::Button8Click() {
  // The flag also steers the comments: for BeepAccuracy entries CaseOf adds 2 while the beep is
  // on, choosing the second pair of texts.
  Chase.ChaseBeepOn = true;
  Panel1->SetFocus();
}
void TGVform::Button9Click() {
  Chase.ChaseBeepOn = false;
  Panel1->SetFocus();
}

// ---- Colour panel -------------------------------------------------------------------------------

void TGVform::Button18Click() {
  Panel7->SetEnabled(true);
  Panel7->Show();
  Chase.ChaseColorsOpen = true;
  // The side buttons stay off while the colour panel is open; OKClick is the counterpart that
  // turns them on again.
  DisableChaseButtons();
}

void TGVform::OKClick() {
  Chase.ChaseColorsOpen = false;
  Panel7->Hide();
  EnableChaseButtons();
  Panel1->SetFocus();
}

// The canvas brush and Shape1 must hold the same colour, so both are set here together. The cursor
// and error colours are left to the caller.
void TGVform::ApplyLetterBackground() {
  Canvas().Brush.Color = Gv.ChaseLetterBackground;
  Shape1->SetBrush({Gv.ChaseLetterBackground, bsSolid});
}

// Runs when a radio button gains the focus, so moving through a group with the keyboard applies
// the colours at once. The choice is stored in Gv, where FormCreate finds it at the next opening.
void TGVform::ColourButtonEnter(int choice) {
  const ChaseColourChoice &c = ChaseColourChoices[choice];
  switch (c.Group) {
  case ChaseColourGroup::Panels:
    Gv.ChasePanelColor = c.Colour;
    Panel1->SetColor(c.Colour);
    Panel2->SetColor(c.Colour);
    break;
  case ChaseColourGroup::StatusBar:
    Gv.ChaseStatusBarColor = c.Colour;
    for (TLabel *l : {Label24, Label25, Label26}) l->SetColor(c.Colour);
    break;
  case ChaseColourGroup::Letters:
    Gv.ChaseLetterBackground = c.Colour;
    Gv.ChaseCursorColor = c.Cursor;
    Gv.ChaseErrorColor = c.Errors;
    ApplyLetterBackground();
    break;
  }
}

// The colours are written out directly because ColourButtonEnter hangs on the focus, not on the
// check mark. The three buttons checked here must stand for the same colours in
// ChaseColourChoices, or the marks and the settings would disagree.
void TGVform::Button17Click() {
  RadioButton15->SetChecked(true);
  Gv.ChasePanelColor = 0x00804000;
  Panel1->SetColor(Gv.ChasePanelColor);
  Panel2->SetColor(Gv.ChasePanelColor);
  RadioButton21->SetChecked(true);
  Gv.ChaseStatusBarColor = 0x00000080;
  for (TLabel *l : {Label24, Label25, Label26}) l->SetColor(Gv.ChaseStatusBarColor);
  RadioButton2->SetChecked(true);
  Gv.ChaseLetterBackground = 0x00FFFFFF;
  Gv.ChaseCursorColor = 0x00000000;
  Gv.ChaseErrorColor = 0x000000FF;
  ApplyLetterBackground();
}

// ---- Help -----------------------------------------------------------------------------------------

// The help window opens at the chase section and keeps this menu item off while it shows.
void TGVform::GVHelp1Click() { OpenHelpWindow(); }

// Reached through the section table, so it may be called with no chase window open; it then does
// nothing.
void ChaseWaitsForHelp(bool waiting) {
  if (!GVform) return;
  GVform->Help1->SetEnabled(!waiting);
  if (!waiting) GVform->Shape1->Repaint();
}

// ---- Closing --------------------------------------------------------------------------------------

void TGVform::FormCloseQuery(bool &CanClose) {
  CanClose = true;
  Chase.Revealing = false;
  Gv.TypingActive = false;
  for (TTimer *t : {WPMtimer, Timer1, Timer2, Timer3}) t->SetEnabled(false);
  Gv.ChaseWindowOpen = false;
  // Makes the next opening's first comment the welcome, since RunCommentStep tests this flag
  // before anything else.
  Gv.WelcomePending = true;
  Label5->SetCaption("");
  Label7->SetCaption("");
  ReleaseHelpWindow();
}

void TGVform::FormClose(TCloseAction &) {
  Gv.WelcomePending = true;
  Gv.ChaseWindowOpen = false;
  if (Chase.ChaseLineFile.IsOpen()) Chase.ChaseLineFile.Close();
  Chase.AdjustPanelOpen = false;
  Chase.ChaseColorsOpen = false;
  for (TTimer *t : {WPMtimer, Timer1, Timer2, Timer3}) t->SetEnabled(false);
  BiGauge1->SetValue(1);
  Chase.RevealPos1 = 1;
  if (GVmainForm) {
    // The main window takes over this window's position but keeps its own size.
    GVmainForm->SetBounds(Left(), Top(), GVmainForm->Width(), GVmainForm->Height());
    GVmainForm->Show();
  }
  EnableMainMenus();
  // Comes last, as the lines above still read the form's position and its controls.
  Release();
}

// ---- The launcher's part --------------------------------------------------------------------------

void OpenChaseWindow() {
  // Paired with EnableMainMenus in FormClose, which gives the menus back when the window goes.
  DisableMainMenus();
  // Fills the global GVform, which the next lines dereference.
  Application.CreateForm(GVform);
  TakeMainWindowsPlace(*GVform);
  // Focus parked on the button panel, so that Space reaches the key handler and no button.
  GVform->Panel1->SetFocus();
}
