// The advanced window: its stored layout, creation and showing per screen class, the side
// buttons, the colour panel, the timers and the ways back to the main window.
#include "practice/Adunit1.h"

#include "main/Hlpunit.h"

#include "main/Gvmain.h"
#include "main/LayoutParts.h"
#include "main/MainState.h"
#include "main/PictureLoad.h"
#include "platform/Services.h"

namespace {
// Builds a fixed-layout window from small tables, then fits it to the screen width and to large
// fonts. The constructor makes the controls and both timers; FormCreate afterwards resets the
// exercise state in Adv and takes the colours from Gv, and FormShow sizes the window and opens the
// text. The side buttons change flags in Adv, the picture or the canvas font, while the colour
// choices write to Gv and so outlast the window. Closing passes through FormCloseQuery to
// FormClose, which gives the main window its place back and releases this one.
const TFont kSans13 = FontOf("MS Sans Serif", 13, fsBold);

// The side buttons: panel, name, caption, hint.
struct SideButtonRow {
  // Pointers to members let one loop both create a button and store it in its named field of the
  // form.
  TButton *TAdform1::*Button;
  const char *Name, *Caption, *Hint;
  void (TAdform1::*Click)();
};
// A row's index picks its height from kButtonTops, so the order here is the order on screen, top
// to bottom.
constexpr SideButtonRow LeftRows[] = {
    {&TAdform1::Button1, "Button1", "Repeat", "Repeat same 4 lines", &TAdform1::Button1Click},
    {&TAdform1::Button2, "Button2", "Beep On", "Hear beep on errors", &TAdform1::Button2Click},
    {&TAdform1::Button3, "Button3", "Beep Off", "No beep on errors", &TAdform1::Button3Click},
    {&TAdform1::Button4, "Button4", "Add Enter", "Enter required at end of lines", &TAdform1::Button4Click},
    {&TAdform1::Button5, "Button5", "Word Wrap", "Enter not required after each line", &TAdform1::Button5Click},
    {&TAdform1::Button6, "Button6", "Colors", "Opens window to choose colors", &TAdform1::Button6Click},
};
constexpr SideButtonRow RightRows[] = {
    {&TAdform1::Button7, "Button7", "See All Keys", "See all characters on keyboard", &TAdform1::Button7Click},
    {&TAdform1::Button8, "Button8", "Hide Keys", "Do not see all characters on keyboard", &TAdform1::Button8Click},
    {&TAdform1::Button10, "Button10", "Bold Font", "Letters will appear in Bold", &TAdform1::Button10Click},
    {&TAdform1::Button11, "Button11", "Regular Font", "Letters will not appear bold", &TAdform1::Button11Click},
    {&TAdform1::Button12, "Button12", "Italics On", "Lines will appear in Italics", &TAdform1::Button12Click},
    {&TAdform1::Button13, "Button13", "Italics Off", "No Italics", &TAdform1::Button13Click},
};
// Tops within the side panel. With buttons 42 high the gaps are 4 or 5 pixels, and the last one
// ends at 239 + 42 = 281, inside the panel's 287.
constexpr int kButtonTops[6] = {5, 51, 98, 145, 192, 239};

// The colour panel's choices by group, with the setting each stores.
enum class AdvColourTarget { Panels, StatusBar, LetterArea };
// Name is the key for lookups, since captions repeat: "Green" and "Blue" each occur in two groups.
// Value is 0x00BBGGRR, so 0x000080FF is full red with half green, the orange.
struct AdvColourChoice {
  TRadioButton *TAdform1::*Button;
  const char *Name, *Caption;
  AdvColourTarget Target;
  TColor Value;
};
// Within one target, the order of the entries is the order of the radio buttons in their group
// box. A box 150 high holds five rows at most: the fifth starts at 22 + 24 * 4 = 118 and ends at
// 140.
constexpr AdvColourChoice AdvColourChoices[] = {
    {&TAdform1::RadioButton15, "RadioButton15", "Blue ", AdvColourTarget::Panels, 0x00804000},
    {&TAdform1::RadioButton16, "RadioButton16", "Teal", AdvColourTarget::Panels, 0x00808000},
    {&TAdform1::RadioButton17, "RadioButton17", "Green", AdvColourTarget::Panels, 0x00008000},
    {&TAdform1::RadioButton18, "RadioButton18", "Orange", AdvColourTarget::Panels, 0x000080FF},
    {&TAdform1::RadioButton19, "RadioButton19", "Navy", AdvColourTarget::Panels, 0x00800000},
    {&TAdform1::RadioButton21, "RadioButton21", "Maroon", AdvColourTarget::StatusBar, 0x00000080},
    {&TAdform1::RadioButton22, "RadioButton22", "Green", AdvColourTarget::StatusBar, 0x00404000},
    {&TAdform1::RadioButton23, "RadioButton23", "Blue", AdvColourTarget::StatusBar, 0x00FF0000},
    {&TAdform1::RadioButton6, "RadioButton6", "Purple", AdvColourTarget::StatusBar, 0x00800040},
    {&TAdform1::RadioButton1, "RadioButton1", "Black letters on silver", AdvColourTarget::LetterArea, 0x00C0C0C0},
    {&TAdform1::RadioButton2, "RadioButton2", "Black letters on white", AdvColourTarget::LetterArea, 0x00FFFFFF},
    {&TAdform1::RadioButton3, "RadioButton3", "White on blue", AdvColourTarget::LetterArea, 0x00FF0000},
    {&TAdform1::RadioButton4, "RadioButton4", "Yellow on dark blue", AdvColourTarget::LetterArea, 0x00800000},
    {&TAdform1::RadioButton5, "RadioButton5", "White on purple", AdvColourTarget::LetterArea, 0x00800080},
};
// One name per target. Each must occur in AdvColourChoices, because Button9Click uses the button
// it looks up without testing for null.
constexpr const char *DefaultAdvColours[] = {"RadioButton15", "RadioButton21", "RadioButton1"};

// Returns the setting itself, not a copy: ApplyColourSetting assigns through it and FormCreate
// compares with it. The letter area leaves the switch and uses the last return, so there is a
// result on every path.
TColor &SettingOf(AdvColourTarget t) {
  switch (t) {
  case AdvColourTarget::Panels: return Gv.AdvPanelColor;
  case AdvColourTarget::StatusBar: return Gv.AdvStatusColor;
  case AdvColourTarget::LetterArea: break;
  }
  return Gv.AdvLetterAreaColor;
}

// Compares the text of the names, case included. The result points into the constant table, so it
// stays valid; an unknown name gives null.
const AdvColourChoice *ChoiceOf(const std::string &button) {
  for (const auto &c : AdvColourChoices)
    if (button == c.Name) return &c;
  return nullptr;
}
}  // namespace

// ---- The window -------------------------------------------------------------------------------

TAdform1::TAdform1() : TForm("Adform1") {
  // The layout comes first: the timer and event handlers set up below work on controls that do not
  // exist before it.
  BuildLayout();
  SecondsTimer = NewTimer(1000, true, [this] { SecondsTimerTimer(); });
  Timer1 = NewTimer(400, true, [this] { Timer1Timer(); });
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnResize = [this] { FormResize(); };
  OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Adv.AdvRunning; };
}

// The global is cleared only if it still means this window; one that already points to another
// window is left alone. AdvancedWaitsForHelp relies on null meaning that no advanced window
// exists.
TAdform1::~TAdform1() {
  if (Adform1 == this) Adform1 = nullptr;
}

void TAdform1::BuildLayout() {
  SetCaption("Gorvane Typing Tutor");
  SetColor(clSilver);
  SetFont(FontOf("System", 21, fsBold));
  SetBorderIcons(biSystemMenu | biMinimize);
  KeyPreview = true;
  SetBounds(0, 0, 800, 600);
  SetEnabled(false);  // until its opener has shown it, so the resize rule keeps out of FormShow

  MainMenu1 = std::make_unique<TMainMenu>();
  // Three parallel arrays: entry i of each describes the same menu, and the address in mirrors
  // says which field receives the new item.
  TMenuItem **mirrors[] = {&Lessons1, &Beginners1, &Intermediate1, &Advanced1, &Gorvane1, &Tests1};
  const char *names[] = {"Lessons1", "Beginners1", "Intermediate1", "Advanced1", "Gorvane1", "Tests1"};
  const char *captions[] = {"&Lessons", "&Beginners", "&Intermediate", "&Advanced", "&Gorvane", "&Tests"};
  for (int i = 0; i < 6; ++i) {
    *mirrors[i] = MainMenu1->Add(names[i], captions[i]);
    (*mirrors[i])->SetEnabled(false);  // they mirror the main window's menus and stay off
  }
  Help1 = MainMenu1->Add("Help1", "&Help");
  AdvancedHelp1 = new TMenuItem(Help1, "AdvancedHelp1", "&Advanced Help", [this] { AdvancedHelp1Click(); });
  SetMenu(MainMenu1.get());

  // The upper part: the letter area in its frames, the start prompt, the status bar.
  Bevel1 = Make<TBevel>(this, "Bevel1", 0, 0, 794, 265);
  Bevel1->SetStyle(bsRaised);
  Bevel2 = Make<TBevel>(this, "Bevel2", 3, 3, 788, 259);
  Bevel2->SetStyle(bsRaised);
  Bevel4 = Make<TBevel>(this, "Bevel4", 8, 8, 775, 228);
  Shape1 = Make<TShape>(this, "Shape1", 9, 9, 773, 226);
  Shape1->SetBrush(TBrush{clSilver, bsSolid});
  Shape1->SetPen(TPen{clBlack, 1});
  Panel4 = Panel(this, "Panel4", 192, 112, 409, 35, clSilver, "Press the <Spacebar> to start");
  Panel4->SetFont(FontOf("MS Sans Serif", 19, fsBold, clRed));
  Bevel3 = Make<TBevel>(this, "Bevel3", 5, 241, 781, 20);
  const TFont status = FontOf("MS Sans Serif", 13, fsBold, clYellow);
  // Label1 is the coloured band of the status bar. The three text labels lie over it and are
  // transparent, so recolouring Label1 alone changes the whole bar.
  Label1 = FixedLabel(this, "Label1", 6, 242, 779, 18, "", status);
  Label1->SetColor(clMaroon);
  Label2 = FixedLabel(this, "Label2", 12, 243, 250, 16, "", status);
  Label3 = FixedLabel(this, "Label3", 266, 243, 262, 16, "", status, taCenter);
  Label4 = FixedLabel(this, "Label4", 532, 243, 248, 16, "", status, taRightJustify);
  for (TLabel *l : {Label2, Label3, Label4}) l->SetTransparent(true);

  // The lower part: the keyboard picture between the two button panels.
  Bevel89 = Make<TBevel>(this, "Bevel89", 102, 266, 589, 288);
  Image1 = Make<TImage>(this, "Image1", 103, 267, 587, 286);
  Image1->SetStretch(true);  // the narrow layout sets its own size
  Panel1 = Panel(this, "Panel1", 0, 267, 103, 287, Gv.AdvPanelColor);
  Panel3 = Panel(this, "Panel3", 690, 267, 102, 287, Gv.AdvPanelColor);
  // Taking the table as a reference to exactly six rows makes a table of another length a compile
  // error, which keeps k within kButtonTops.
  auto buttons = [this](TPanel *panel, const SideButtonRow (&rows)[6]) {
    for (int k = 0; k < 6; ++k) {
      const SideButtonRow &r = rows[k];
      auto *b = Make<TButton>(panel, r.Name, 3, kButtonTops[k], 96, 42);
      b->SetFont(kSans13);
      b->SetCaption(r.Caption);
      b->SetHint(r.Hint);
      b->SetShowHint(true);
      // The member pointer is copied into the handler, which is called long after the loop's row
      // reference is gone.
      b->OnClick = [this, click = r.Click] { (this->*click)(); };
      this->*r.Button = b;
    }
  };
  buttons(Panel1, LeftRows);
  buttons(Panel3, RightRows);

  // The statistics panel, over the keyboard picture.
  Panel2 = Panel(this, "Panel2", 109, 272, 574, 258, clSilver);
  Panel8 = Panel(Panel2, "Panel8", 2, 2, 570, 28, clNavy, "Check your stats below");
  Panel8->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  // One line of statistics: its caption, the box for the value and a remark, each with the field
  // that will hold the control.
  struct StatRow {
    TLabel *TAdform1::*Caption;
    const char *CaptionName, *Text;
    TPanel *TAdform1::*Value;
    const char *ValueName;
    TLabel *TAdform1::*Remark;
    const char *RemarkName, *RemarkText;
  };
  static const StatRow stats[] = {
      {&TAdform1::Label185, "Label185", "Elapsed time :", &TAdform1::label192, "label192", &TAdform1::Label6, "Label6",
       "(In seconds)"},
      {&TAdform1::Label186, "Label186", "Raw W.P.M. :", &TAdform1::label193, "label193", &TAdform1::Label7, "Label7",
       "(If no errors)"},
      {&TAdform1::Label187, "Label187", "W.P.M. with errors :", &TAdform1::label194, "label194", &TAdform1::Label8,
       "Label8", "(1 WPM penalty per error)"},
      {&TAdform1::Label188, "Label188", "Best W.P.M. :", &TAdform1::label195, "label195", &TAdform1::Label9, "Label9",
       "(Best this session)"},
      {&TAdform1::Label189, "Label189", "Errors :", &TAdform1::label196, "label196", &TAdform1::Label10, "Label10",
       "(Errors not backspaced)"},
      {&TAdform1::Label190, "Label190", "Accuracy :", &TAdform1::label197, "label197", &TAdform1::Label11, "Label11",
       "(Percent correct)"},
  };
  const TFont statCaption = FontOf("MS Sans Serif", 16, fsBold, clNavy);
  const TFont statRemark = FontOf("MS Sans Serif", 13, 0, clBlack);
  for (int i = 0; i < 6; ++i) {
    const StatRow &r = stats[i];
    // Lines are 36 apart, from 42 to 222. The last value box ends at 222 + 26 = 248, inside the
    // panel's height of 258.
    const int top = 42 + 36 * i;
    this->*r.Caption = FixedLabel(Panel2, r.CaptionName, 20, top + 3, 200, 20, r.Text, statCaption);
    (this->*r.Caption)->SetTransparent(true);
    TPanel *v = Panel(Panel2, r.ValueName, 226, top, 60, 26, clWhite, "00", bvLowered);
    v->SetFont(FontOf("MS Sans Serif", 16, fsBold));
    this->*r.Value = v;
    this->*r.Remark = FixedLabel(Panel2, r.RemarkName, 296, top + 5, 270, 18, r.RemarkText, statRemark);
    (this->*r.Remark)->SetTransparent(true);
  }
  Panel2->SetVisible(false);

  BuildColourPanel();
}

// Walks the choice table once per group and takes the entries with that group's target, so a new
// colour needs only a table entry, a field for its button and room in the box.
void TAdform1::BuildColourPanel() {
  Panel5 = Panel(this, "Panel5", 116, 278, 558, 242, clSilver);
  Panel7 = Panel(Panel5, "Panel7", 2, 2, 554, 26, clNavy, "Choose Colors");
  Panel7->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  struct Group {
    TGroupBox *TAdform1::*Box;
    const char *Name, *Caption;
    AdvColourTarget Target;
    int Left, Width;
  };
  static const Group groups[] = {
      {&TAdform1::BackgroundGroup, "BackgroundGroup", "Background Color", AdvColourTarget::Panels, 10, 150},
      {&TAdform1::StatusBarGroup, "StatusBarGroup", "Status Bar Color", AdvColourTarget::StatusBar, 170, 150},
      {&TAdform1::LetterBackgroundGroup, "LetterBackgroundGroup", "Letter Background Color",
       AdvColourTarget::LetterArea, 330, 218},
  };
  const TFont groupFont = FontOf("MS Sans Serif", 13, fsBold, clNavy);
  const TFont choiceFont = FontOf("MS Sans Serif", 13, 0, clBlack);
  for (const Group &g : groups) {
    auto *box = Make<TGroupBox>(Panel5, g.Name, g.Left, 36, g.Width, 150);
    box->SetFont(groupFont);
    box->SetColor(clSilver);
    box->SetCaption(g.Caption);
    this->*g.Box = box;
    int row = 0;
    for (const AdvColourChoice &c : AdvColourChoices) {
      if (c.Target != g.Target) continue;
      // The row counter advances only for entries of this group. RadioButton21 is sixth in the
      // table but first of its target, so it gets row 0 and top 22.
      auto *r = Make<TRadioButton>(box, c.Name, 10, 22 + 24 * row++, g.Width - 18, 22);
      r->SetFont(choiceFont);
      r->SetColor(clSilver);
      r->SetCaption(c.Caption);
      // The colour is applied when the button is entered, not by its check mark. Code that checks
      // a button itself must apply the colour as well, as Button9Click does.
      r->OnEnter = [this, name = std::string(c.Name)] { ColourButtonEnter(name); };
      this->*c.Button = r;
    }
  }
  Button9 = Make<TButton>(Panel5, "Button9", 330, 198, 104, 34);
  Button9->SetFont(kSans13);
  Button9->SetCaption("Default");
  Button9->OnClick = [this] { Button9Click(); };
  BitBtn1 = Make<TBitBtn>(Panel5, "BitBtn1", 444, 198, 104, 34, bkOK);
  BitBtn1->SetFont(kSans13);
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  // These are the defaults of the three groups. FormCreate then checks the button that matches
  // each stored setting; where a stored colour equals none of the choices, the default stays
  // marked though another colour is in use.
  RadioButton15->SetChecked(true);
  RadioButton21->SetChecked(true);
  RadioButton1->SetChecked(true);
  Panel5->SetVisible(false);
}

// Gives null for a name that is not in the table.
TRadioButton *TAdform1::ColourButton(const std::string &name) const {
  const AdvColourChoice *c = ChoiceOf(name);
  return c ? this->*c->Button : nullptr;
}

void TAdform1::LoadPicture(const char *wide, const char *narrow) {
  LoadPictureOrSay(Image1, Screen.Width() > 650 ? wide : narrow, "keyboard picture", "The tutor goes on without it.");
}

void TAdform1::FormCreate() {
  // 1. The keyboard picture with its key captions.
  LoadPicture("vorpix4.bmp", "vorpix9.bmp");
  // 2. The exercise state. The colour panel and Repeat start closed and off with every window.
  for (int k = 1; k <= 4; ++k) {
    // The four lines are numbered from 1, so index 0 is not touched here.
    Adv.AdvTyped[std::size_t(k)] = "";
    Adv.AdvMisses[std::size_t(k)].clear();
  }
  Adv.AdvErrors = 0;
  Adv.AdvAddEnter = false;
  Adv.AdvWaitingForEnter = false;
  Adv.AdvRunning = false;
  Adv.AdvKeysShown = true;
  Adv.AdvSeconds = Adv.AdvRawWpm = Adv.AdvMinutes = Real();
  Adv.AdvLastWpm = Adv.AdvBestWpm = 0;
  Adv.AdvColorsOpen = false;
  Adv.AdvRepeat = false;
  // 3. The status bar.
  Label2->SetCaption("Spacebar = Begin");
  Label3->SetCaption("");
  Label4->SetCaption("Escape = Back to Main Menu");
  // 4.
  if (Screen.Width() < 650)
    for (TPanel *v : ValueBoxes()) v->SetFontSize(10);
  // 5. The colours.
  Panel1->SetColor(Gv.AdvPanelColor);
  Panel3->SetColor(Gv.AdvPanelColor);
  Label1->SetColor(Gv.AdvStatusColor);
  Shape1->SetBrush(TBrush{Gv.AdvLetterAreaColor, bsSolid});
  // The canvas and Shape1 carry the same background; ApplyColourSetting likewise changes both
  // together, so that drawn letters do not stand on a patch of another colour.
  Canvas().Brush = TBrush{Gv.AdvLetterAreaColor, bsSolid};
  Shape1->SetPen(TPen{Gv.AdvLetterFrameColor, 1});
  // 6. The radio button of each group that matches its setting.
  for (const AdvColourChoice &c : AdvColourChoices)
    if (SettingOf(c.Target) == c.Value) (this->*c.Button)->SetChecked(true);
}

// Chooses the layout by screen width and font size. Widths from 650 to 799 and from 801 to 810,
// and narrow screens with large fonts, match no branch and keep the bounds the window already has.
void TAdform1::FormShow() {
  const int w = Screen.Width();
  const bool lf = Gv.LargeFonts;
  if (w > 810 && !lf) {
    SetBounds(Left(), Top(), 800, 600);
  } else if (w > 810 && lf) {
    GetWindowsInfo();
    SetBounds(Left(), Top(), 800, IsNewerShell() ? 608 : 616);
  } else if (w == 800 && lf) {
    SetBounds(Left(), Top(), 800, 600);
    // With large fonts the buttons move closer together, 45 or 44 apart. The last one then ends at
    // 231 + 42 = 273 or 226 + 42 = 268, instead of 281.
    static const int newer[6] = {6, 51, 96, 141, 186, 231}, older[6] = {6, 50, 94, 138, 182, 226};
    const int *tops = IsNewerShell() ? newer : older;
    for (const auto &column : {LeftButtons(), RightButtons()})
      for (int k = 0; k < 6; ++k) column[std::size_t(k)]->SetTop(tops[k]);
  } else if (w == 800) {
    SetBounds(Left(), Top(), 800, 600);
  } else if (w < 650 && !lf) {
    FitTo640x480();
  }

  // 1. The fixed-pitch letters, whose cells the typed rows step by.
  TFont &font = Canvas().Font;
  // The font is a reference, so these assignments change the canvas's own font, which
  // SetCanvasStyle later reads and alters.
  font.Name = "Courier New";
  if (w > 810 || w == 800)
    font.SetSize(lf ? 12 : 14);
  else if (w < 650)
    font.SetSize(12);
  // Replaces the whole style, so a shown window starts bold and without italics.
  font.Style = fsBold;
  // 2.
  AdvEnableSideButtons();
  // Must follow the call above, which enables all twelve buttons. Repeat stays off because no
  // lines have been typed yet that could be repeated.
  Button1->SetEnabled(false);
  // 3. Lines 1 to 4 are read (and drawn, though a showing window keeps no drawing); the file is
  // then opened again, so the first Space reads them once more.
  AdvOpenTextFile();
  AdvReadNextLines();
  AdvOpenTextFile();
  // 4.
  Timer1->SetEnabled(true);
  Panel4->Show();
}

// Scales everything to 80 percent, which makes 800 by 600 into 640 by 480, then corrects single
// controls by a few pixels. The corrections build on the scaled positions, so the scaling has to
// come first, and a second call would shrink the controls again.
void TAdform1::FitTo640x480() {
  ScaleBy(80, 100);
  SetBounds(Left(), Top(), 640, 480);
  Image1->SetBounds(Image1->Left() + 2, Image1->Top(), 462, 220);
  // Both arguments name the same file, so the picture does not depend on the width test in
  // LoadPicture.
  LoadPicture("vorpix9.bmp", "vorpix9.bmp");
  Bevel2->SetWidth(Bevel2->Width() - 3);
  for (TControl *c : std::initializer_list<TControl *>{Bevel1, Bevel4, Shape1, Bevel89}) c->SetWidth(c->Width() - 1);
  for (TControl *c : std::initializer_list<TControl *>{Label1, Bevel3}) c->SetWidth(c->Width() - 2);
  // One pixel up and one pixel higher: the top edge rises while the bottom edge stays where it
  // was.
  for (TControl *c : std::initializer_list<TControl *>{Label1, Label2, Label3, Label4, Bevel3})
    c->SetBounds(c->Left(), c->Top() - 1, c->Width(), c->Height() + 1);
  Panel2->SetLeft(Panel2->Left() - 1);
  Panel5->SetLeft(Panel5->Left() - 2);
  Panel1->SetWidth(Panel1->Width() + 2);
  // The left edge moves 6 to the left and the width grows by 5, so the right edge ends up one
  // pixel further left.
  Panel3->SetBounds(Panel3->Left() - 6, Panel3->Top(), Panel3->Width() + 5, Panel3->Height());
  // The lift grows down the column and so tightens the spacing: the last button, at about 191
  // after scaling (239 * 0.8), goes up by 7 to about 184.
  static const int rises[6] = {1, 2, 4, 5, 6, 7};
  for (int k = 0; k < 6; ++k) {
    TButton *l = LeftButtons()[std::size_t(k)], *r = RightButtons()[std::size_t(k)];
    l->SetBounds(l->Left(), l->Top() - rises[k], l->Width() + 3, l->Height());
    r->SetBounds(r->Left(), r->Top() - rises[k], r->Width() + 5, r->Height());
  }
}

// Puts the window back to the size of its screen class, keeping its position. Widths from 650 to
// 799 are left as they are.
void TAdform1::FormResize() {
  if (!Enabled()) return;
  const int w = Screen.Width();
  auto size = [this](int width, int height) {
    // Sets the bounds only when they differ, so the resize that this call itself brings about
    // finds nothing left to do.
    if (Width() != width || Height() != height) SetBounds(Left(), Top(), width, height);
  };
  if (w >= 800 && !Gv.LargeFonts) {
    size(800, 600);
  } else if (w > 800 && Gv.LargeFonts) {
    if (Width() != 800 || Height() != 616) {
      GetWindowsInfo();
      SetBounds(Left(), Top(), 800, IsNewerShell() ? 608 : 616);
    }
  } else if (w == 800 && Gv.LargeFonts) {
    if (Width() != 800 || Height() != 616) SetBounds(Left(), Top(), 800, 600);
  } else if (w < 650) {
    size(640, 480);
  }
}

// ---- Timers -------------------------------------------------------------------------------------

void TAdform1::Timer1Timer() {
  // The caption is the blink state, so no separate flag is needed. At 400 ms a tick the prompt
  // shows for one tick and is blank for the next, a full cycle of 800 ms.
  if (!Panel4->Caption().empty()) {
    Panel4->SetColor(0x00808080);
    Panel4->SetCaption("");
  } else {
    Panel4->SetColor(0x00C0C0C0);
    Panel4->SetCaption("Press the <Spacebar> to start");
  }
}

void TAdform1::SecondsTimerTimer() {
  // Counts up to 32000 and then goes on from 1, not 0: 31999, 32000, 1. The tick does not ask
  // whether an exercise is running.
  if (Adv.AdvSeconds < Real(32000))
    Adv.AdvSeconds += Real(1);
  else
    Adv.AdvSeconds = Real(1);
}

// ---- Side buttons ---------------------------------------------------------------------------------

void TAdform1::AdvDisableSideButtons() {
  // Covers both columns, Repeat included; a caller that wants one button in another state sets it
  // afterwards, as FormShow does.
  for (const auto &column : {LeftButtons(), RightButtons()})
    for (TButton *b : column) b->SetEnabled(false);
}
void TAdform1::AdvEnableSideButtons() {
  for (const auto &column : {LeftButtons(), RightButtons()})
    for (TButton *b : column) b->SetEnabled(true);
}

void TAdform1::Button1Click() {
  Adv.AdvRepeat = true;
  // Moves the focus off the button. A focused button takes the Space key as a click, and Space is
  // the key that starts the exercise. The other side buttons that do this have the same reason.
  Panel1->SetFocus();
}
void TAdform1::Button2Click() {
  Adv.AdvBeepOn = true;
  Panel1->SetFocus();
}
void TAdform1::Button3Click() {
  Adv.AdvBeepOn = false;
  Panel1->SetFocus();
}
void TAdform1::Button4Click() {
  Adv.AdvAddEnter = true;
  Panel1->SetFocus();
}
// Word Wrap and Add Enter are the two values of one flag, so choosing one undoes the other.
void TAdform1::Button5Click() {
  Adv.AdvAddEnter = false;
  Panel1->SetFocus();
}
void TAdform1::Button6Click() {
  Adv.AdvColorsOpen = true;
  // The statistics panel is larger than the colour panel: hidden, its edges do not show round it.
  if (Panel2->Visible()) {
    // Remembered so that BitBtn1Click can bring the statistics back. A second click while the
    // colours are open finds Panel2 hidden and leaves the flag as it is.
    statsUnderColours_ = true;
    Panel2->Hide();
  }
  Panel5->Show();
}
void TAdform1::Button7Click() {
  // The flag tells which picture is loaded, so a repeated click does not read the file again.
  // FormCreate starts with the captioned picture and the flag set.
  if (!Adv.AdvKeysShown) {
    LoadPicture("vorpix4.bmp", "vorpix9.bmp");
    Adv.AdvKeysShown = true;
  }
  Panel1->SetFocus();
}
void TAdform1::Button8Click() {
  if (Adv.AdvKeysShown) {
    LoadPicture("vorpix5.bmp", "vorpix8.bmp");
    Adv.AdvKeysShown = false;
  }
  Panel1->SetFocus();
}

// Takes the complete new style, not a change to it. If it equals the current one, as when Bold
// Font is clicked on bold letters, only the focus moves.
void TAdform1::SetCanvasStyle(unsigned style) {
  TFont &font = Canvas().Font;
  if (font.Style != style) {
    font.Style = style;
    font.Name = "Courier New";
    const int w = Screen.Width();
    // The size is 12 on narrow screens and, with large fonts, from 800 up; otherwise 14. A width
    // of 1024 gives 14 with normal fonts and 12 with large ones.
    font.SetSize(w < 650 || (w >= 800 && Gv.LargeFonts) ? 12 : 14);
  }
  Panel1->SetFocus();
}
void TAdform1::Button10Click() { SetCanvasStyle(Canvas().Font.Style | fsBold); }
// Clears the bold bit alone, so italic letters stay italic.
void TAdform1::Button11Click() { SetCanvasStyle(Canvas().Font.Style & ~unsigned(fsBold)); }
void TAdform1::Button12Click() { SetCanvasStyle(Canvas().Font.Style | fsItalic); }
void TAdform1::Button13Click() { SetCanvasStyle(Canvas().Font.Style & ~unsigned(fsItalic)); }

// ---- The colour panel ------------------------------------------------------------------------------

void TAdform1::ApplyColourSetting(const std::string &button) {
  const AdvColourChoice *c = ChoiceOf(button);
  if (!c) return;
  SettingOf(c->Target) = c->Value;
  switch (c->Target) {
  case AdvColourTarget::Panels:
    Panel1->SetColor(c->Value);
    Panel3->SetColor(c->Value);
    break;
  case AdvColourTarget::StatusBar: Label1->SetColor(c->Value); break;
  case AdvColourTarget::LetterArea:
    // A new brush repaints the letter area empty.
    Canvas().Brush = TBrush{c->Value, bsSolid};
    Shape1->SetBrush(TBrush{c->Value, bsSolid});
    break;
  }
}

void TAdform1::ColourButtonEnter(const std::string &button) { ApplyColourSetting(button); }

void TAdform1::Button9Click() {
  for (const char *name : DefaultAdvColours) {
    // Checking the button only moves the mark; the call after it stores and shows the colour.
    ColourButton(name)->SetChecked(true);
    ApplyColourSetting(name);
  }
}

// Only closes the panel: the colours were applied as they were chosen, so there is nothing left to
// confirm.
void TAdform1::BitBtn1Click() {
  Adv.AdvColorsOpen = false;
  Panel5->Hide();
  if (statsUnderColours_) Panel2->Show();
  // Cleared after use, so that a later closing does not show statistics that were not open before.
  statsUnderColours_ = false;
}

// ---- Help and closing -------------------------------------------------------------------------------

// The help window opens at the advanced section and keeps this menu item off while it shows.
void TAdform1::AdvancedHelp1Click() { OpenHelpWindow(); }

// Closing is never refused, even in the middle of an exercise. The help window is let go here,
// before FormClose runs.
void TAdform1::FormCloseQuery(bool &CanClose) {
  CanClose = true;
  ReleaseHelpWindow();
}

// Undoes what opening the window did: the text file is closed, the main window appears and its
// menus work again. The four exercise choices are cleared together, so none remains selected for
// the next opening.
void TAdform1::ReturnToMainWindow() {
  Gv.AdvancedWindowOpen = false;
  AdvTextFile.CloseQuietly();
  if (GVmainForm) {
    // The main window takes over this window's position but keeps its own size.
    GVmainForm->SetBounds(Left(), Top(), GVmainForm->Width(), GVmainForm->Height());
    GVmainForm->Show();
  }
  EnableMainMenus();
  Gv.AdvPhrasesAndClauses = Gv.AdvEasySentences = Gv.AdvNormalSentences = Gv.AdvHarderSentences = false;
}

void TAdform1::FormClose(TCloseAction &) {
  ReturnToMainWindow();
  // Released last, since the step before still reads this window's position, and not deleted
  // outright because its own close handler is still running.
  Release();
}

// ---- The launchers' part ------------------------------------------------------------------------------

void OpenAdvancedWindow() {
  // The menus stay off while this window is open; ReturnToMainWindow turns them on again.
  DisableMainMenus();
  Application.CreateForm(Adform1);
  // Needs the global that the creation above fills in; the focus then goes to Panel1, not to a
  // side button, so that Space starts the exercise.
  TakeMainWindowsPlace(*Adform1);
  Adform1->Panel1->SetFocus();
}

// Turns the Help menu off while help is open and on again afterwards, when the letter area is also
// repainted. Without an advanced window it does nothing, so it may be called at any time.
void AdvancedWaitsForHelp(bool waiting) {
  if (!Adform1) return;
  Adform1->Help1->SetEnabled(!waiting);
  if (!waiting) Adform1->Shape1->Repaint();
}
