// The lessons window: its stored layout, the lesson document, the outline buttons, the pictures,
// the finger chart, the colour panel, the menus and the ways out.
#include "practice/LSN1.h"

#include <algorithm>

#include "main/Gvmain.h"
#include "main/MainState.h"
#include "main/PictureLoad.h"
#include "main/Hlpunit.h"
#include "practice/LessonDocument.h"

namespace {
TFont Sans(int pixels, unsigned style = fsBold, TColor colour = clBlack) { return FontOf("MS Sans Serif", pixels, style, colour); }

// Builds a control under its parent and gives it its bounds in one step. Whatever follows the
// height is forwarded to the constructor of T after parent and name, so a control with a longer
// constructor can use it too.
template <class T, class... Extra>
T *Make(TWinControl *parent, const char *name, int left, int top, int width, int height, Extra &&...extra) {
  auto *c = new T(parent, name, std::forward<Extra>(extra)...);
  c->SetBounds(left, top, width, height);
  return c;
}

// Text area of a fixed size. Auto-sizing is switched off and the bounds are then set a second
// time, so the given size holds whatever the label did to itself while it still followed its
// caption. Being transparent, it shows the colour of the panel beneath.
TLabel *FixedLabel(TWinControl *parent, const char *name, int left, int top, int width, int height, const TFont &font,
                   TAlignment align = taLeftJustify) {
  auto *l = Make<TLabel>(parent, name, left, top, width, height);
  l->SetAutoSize(false);
  l->SetBounds(left, top, width, height);
  l->SetFont(font);
  l->SetAlignment(align);
  l->SetTransparent(true);
  return l;
}

// Rows count from 0 and lie 42 pixels apart, which leaves 10 between buttons of height 32. Row 3
// starts at 12 + 42 * 3 = 138 and ends at 170, above the status bar, which covers the side panels
// from 410 - 214 = 196 down.
TButton *SideButton(TWinControl *parent, const char *name, int row, const char *caption, const char *hint) {
  auto *b = Make<TButton>(parent, name, 3, 12 + 42 * row, 79, 32);
  b->SetFont(Sans(12, 0));
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  return b;
}

// The width passed is that of the parent: the bar keeps 2 pixels free on both sides, so a parent
// of 442 gets a bar of 438.
TPanel *TitleBar(TWinControl *parent, const char *name, int width, const char *caption) {
  auto *p = Make<TPanel>(parent, name, 2, 2, width - 4, 22);
  p->SetColor(clNavy);
  p->SetFont(Sans(13, fsBold, clWhite));
  p->SetCaption(caption);
  return p;
}

// The colour panel's choices, RadioButton1 .. RadioButton11.
enum class LessonColourGroup : std::uint8_t { Lower, Lessons, Exercise };
// One row serves both directions: FormCreate compares it with the stored colours to tick a button,
// and ColourButtonEnter applies it. What Second means depends on the group, and the Exercise group
// does not read it.
struct LessonColourChoice {
  LessonColourGroup Group;
  const char *Caption;
  TColor First, Second;  // panels and status bar; back and text; the exercise colour
};
// The position is the button's number less one, so a row that moves changes what RadioButton1 to
// RadioButton11 do. Colours are written blue, green, red: 0x00804000 is 0x80 of blue and 0x40 of
// green, and 0x00000080 is a dark red. Within a group no two rows share First, which lets
// FormCreate tell them apart.
constexpr LessonColourChoice LessonColourChoices[11] = {
    {LessonColourGroup::Lower, "Blue and red", 0x00804000, 0x00000080},
    {LessonColourGroup::Lower, "Green ", 0x00008000, 0x00404000},
    {LessonColourGroup::Lower, "Yellow and brown", 0x0000FFFF, 0x00004080},
    {LessonColourGroup::Lower, "Purple", 0x00800040, 0x00400040},
    {LessonColourGroup::Lessons, "Black on gray", 0x00808080, 0x00000000},
    {LessonColourGroup::Lessons, "Black on silver", 0x00C0C0C0, 0x00000000},
    {LessonColourGroup::Lessons, "Black on white", 0x00FFFFFF, 0x00000000},
    {LessonColourGroup::Lessons, "White on black", 0x00000000, 0x00FFFFFF},
    {LessonColourGroup::Exercise, "Black on white", 0x00FFFFFF, 0},
    {LessonColourGroup::Exercise, "Black on silver", 0x00C0C0C0, 0},
    {LessonColourGroup::Exercise, "Black on gray", 0x00808080, 0},
};
// Where a group box of the colour panel stands. The places are indexed by the value of
// LessonColourGroup, so both must keep the same order.
struct ColourGroupPlace {
  const char *Name, *Caption;
  int Left;
};
// With boxes 138 wide the lefts leave gaps of 6: 8 + 138 = 146, then 152. The last box ends at 296
// + 138 = 434, 8 pixels short of the panel's 442.
constexpr ColourGroupPlace ColourGroupPlaces[3] = {
    {"GroupBox1", "Lower Background", 8}, {"GroupBox2", "Lessons Color", 152}, {"GroupBox3", "Exercise Color", 296}};

// The menu bar under large fonts is taller: the window is 16 pixels higher for the same client.
constexpr FrameModel LargeFontsFrame = {4, 18, 36};
// The parts add up to this client area: 85 + 462 + 85 across for the side panels and the picture,
// 214 + 220 down for the document and the picture. A change here has to be carried into the bounds
// in BuildLayout and the outer sizes in FormShow and FormPaint.
constexpr int kClientWidth = 632, kClientHeight = 434;
}  // namespace

// The order matters. The menu and the frame are in place before the client size is asked for,
// since they take their share of the outer height. BindHandlers comes last because it writes
// through the control pointers that BuildLayout fills in. The timer starts switched off.
TLessonForm1::TLessonForm1() : TForm("LessonForm1") {
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetCaption("Gorvane Lessons");
  SetFont(Sans(13));
  KeyPreview = true;
  BuildMenu();
  if (Gv.LargeFonts) SetFrame(LargeFontsFrame);
  SetClientSize(kClientWidth, kClientHeight);
  BuildLayout();
  Timer1 = NewTimer(350, false, [this] { Timer1Timer(); });
  BindHandlers();
}

// The global is cleared just when it still points here, so destroying an older window cannot wipe
// the pointer to a newer one. OpenLessonsWindow and LessonsWaitForHelp rely on it being null when
// no window exists.
TLessonForm1::~TLessonForm1() {
  if (LessonForm1 == this) LessonForm1 = nullptr;
}

void TLessonForm1::BuildMenu() {
  MainMenu1 = std::make_unique<TMainMenu>();
  MenuStuff1 = MainMenu1->Add("MenuStuff1", "&Select Lesson");
  Introduction1 = new TMenuItem(MenuStuff1, "Introduction1", "&Introduction", [this] { LessonMenuClick(0); });
  // n is captured by value, so each item keeps its own lesson number after the loop moves on.
  // Place 0 is the introduction, which is why the lessons can pass 1 to 9 unchanged while their
  // slots in LessonMenus start at 0.
  for (int n = 1; n <= 9; ++n)
    LessonMenus[std::size_t(n - 1)] = new TMenuItem(MenuStuff1, "Lesson" + std::to_string(n) + "Menu",
                                                    "Lesson&" + std::to_string(n), [this, n] { LessonMenuClick(n); });
  Exit1 = new TMenuItem(MenuStuff1, "Exit1", "&Exit Lessons", [this] { Exit1Click(); });
  Help1 = MainMenu1->Add("Help1", "&Help");
  OpenHelp1 = new TMenuItem(Help1, "OpenHelp1", "Open Help", [this] { OpenHelp1Click(); });
  SetMenu(MainMenu1.get());
}

// Controls made later lie over those made earlier, so the order of creation is part of the layout:
// the status bar covers the foot of the picture and of both side panels, and the advice, colour
// and chart panels come after what they cover. FormCreate later recomputes the main bounds from
// the client size.
void TLessonForm1::BuildLayout() {
  // The upper area: the lesson document, and the frame that shows around the exercise lines.
  Shape1 = Make<TShape>(this, "Shape1", 0, 0, kClientWidth, 214);
  Shape1->SetPen(TPen{clGray, 2});
  // A clear brush leaves just the outline, so what is drawn on the form inside the frame stays
  // visible.
  Shape1->SetBrush(TBrush{clWhite, bsClear});
  ScrollBox1 = Make<TScrollBox>(this, "ScrollBox1", 0, 0, kClientWidth, 214);
  ScrollBox1->SetVertRange(kDocumentRange);
  ScrollBox1->SetVertIncrement(16);
  BuildDocument();

  // The lower area: the keyboard picture between the two button columns, the status bar.
  Image1 = Make<TImage>(this, "Image1", 85, 214, 462, 220);
  // The picture may set the size of this control, and FormCreate places the document and the side
  // panels around that size.
  Image1->SetAutoSize(true);
  Panel7 = Make<TPanel>(this, "Panel7", 0, 214, 85, 220);
  Button2 = SideButton(Panel7, "Button2", 0, "Exit Exercise", "Exit this 4 line exercise");
  // Stays off until LessonControlsForExercise turns it on; LessonEnableAllControls leaves it out
  // on purpose of that rule.
  Button2->SetEnabled(false);
  Button9 = SideButton(Panel7, "Button9", 1, "Beep On", "Beep on errors");
  Button10 = SideButton(Panel7, "Button10", 2, "Beep Off", "No beep on errors");
  Button11 = SideButton(Panel7, "Button11", 3, "Colors", "Open colors window");
  Panel8 = Make<TPanel>(this, "Panel8", 547, 214, 85, 220);
  Button6 = SideButton(Panel8, "Button6", 0, "See All Keys", "See all characters on keys");
  Button7 = SideButton(Panel8, "Button7", 1, "Hide Keys", "Hide characters on keys");
  Button15 = SideButton(Panel8, "Button15", 2, "Which Key?", "See finger positions");
  Button1 = SideButton(Panel8, "Button1", 3, "Exit Lessons", "Close Lessons window");

  Panel11 = Make<TPanel>(this, "Panel11", 0, 410, kClientWidth, 24);
  Panel11->SetBevel(bvLowered);
  const TFont status = Sans(13, fsBold, clYellow);
  // Three cells of 200 with gaps of 8: 8 to 208, 216 to 416, 424 to 624, which leaves 8 at the
  // right edge of 632.
  Label4 = FixedLabel(Panel11, "Label4", 8, 4, 200, 16, status);
  Label5 = FixedLabel(Panel11, "Label5", 216, 4, 200, 16, status, taCenter);
  Label6 = FixedLabel(Panel11, "Label6", 424, 4, 200, 16, status, taRightJustify);

  // The advice after an exercise, over the keyboard picture.
  Panel9 = Make<TPanel>(this, "Panel9", 95, 220, 442, 186);
  Panel9->SetColor(clSilver);
  Panel9->SetVisible(false);
  Panel10 = TitleBar(Panel9, "Panel10", 442, "");
  ScrollBox2 = Make<TScrollBox>(Panel9, "ScrollBox2", 2, 26, 438, 158);
  ScrollBox2->SetVertRange(200);
  ScrollBox2->SetColor(clWhite);
  // Three lines each, one under the other, so every advice shows whole before any scrolling.
  const TFont advice = Sans(13, 0);
  // The third label ends at 106 + 48 = 154, within the box's height of 158. A taller label or a
  // larger font has to be checked against that.
  Label1 = FixedLabel(ScrollBox2, "Label1", 8, 6, 400, 48, advice);
  Label2 = FixedLabel(ScrollBox2, "Label2", 8, 56, 400, 48, advice);
  Label3 = FixedLabel(ScrollBox2, "Label3", 8, 106, 400, 48, advice);
  for (TLabel *l : {Label1, Label2, Label3}) {
    l->SetWordWrap(true);
    l->SetShowAccelChar(false);  // a user's name is shown as typed
  }

  BuildColourPanel();

  // The finger chart, over the lesson document.
  Panel17 = Make<TPanel>(this, "Panel17", 0, 0, kClientWidth, 214);
  Panel17->SetColor(clSilver);
  Panel17->SetVisible(false);
  // Disabled as well as hidden. Button15Click lifts both before it moves the focus in, and
  // Button16Click puts both back.
  Panel17->SetEnabled(false);
  TitleBar(Panel17, "Panel18", kClientWidth, "Which finger presses which key?");
  Label7 = FixedLabel(Panel17, "Label7", 24, 40, 584, 36, Sans(13));
  Label7->SetWordWrap(true);
  Label7->SetCaption("The keyboard below shows which finger is to be used for each key. Each finger stays within the "
                     "red lines they are currently in.");
  Label9 = FixedLabel(Panel17, "Label9", 24, 86, 584, 36, Sans(13));
  Label9->SetWordWrap(true);
  Label9->SetCaption("Many instructors, however,  suggest using the left index finger for the \"6\" key, since it is "
                     "closer. Click the button below to continue.");
  Button16 = Make<TButton>(Panel17, "Button16", 226, 144, 180, 32);
  Button16->SetFont(Sans(13));
  // The caption doubles as the blink state: Timer1Timer blanks it when it has text and writes this
  // same text back when it is empty.
  Button16->SetCaption("&Clear and Continue");

  // The prompt of the exercise view, over the top of the exercise lines.
  Panel36 = Make<TPanel>(this, "Panel36", 166, 0, 300, 20);
  // Silver is also the "text shown" state that Timer1Timer tests for, so another starting colour
  // here would put the blinking out of step.
  Panel36->SetColor(clSilver);
  Panel36->SetBevel(bvNone);
  Panel36->SetFont(Sans(15, fsBold, clRed));
  Panel36->SetCaption("Press the Spacebar to Begin");
  Panel36->SetVisible(false);
}

// Works in two passes. The memos are created first with their font and bounds, then the text is
// broken into lines by measuring it in that same font, and the finished lines are handed to the
// memos. Headings, the home row picture and the buttons follow at the places the document tables
// give.
void TLessonForm1::BuildDocument() {
  // The memos first, so that the headings and buttons lie over them.
  TMemo **memos[] = {&Memo1, &Memo2, &Memo3};
  // The index pairs DocMemos with the three member pointers above, so the table may not hold more
  // than three entries unless that array grows with it.
  for (std::size_t k = 0; k < DocMemos.size(); ++k) {
    const DocMemo &m = DocMemos[k];
    auto *memo = Make<TMemo>(ScrollBox1, m.Name, kMemoLeft, m.Top, kMemoWidth, m.Bottom - m.Top);
    memo->SetReadOnly(true);
    memo->SetBorder(false);
    // The lines arrive already broken by LayOutDocument; a second wrapping by the control would
    // shift the text against the headings placed at fixed heights.
    memo->SetWordWrap(false);
    memo->SetFont(MemoFont());
    *memos[k] = memo;
  }
  TCanvas measure;
  // Must be the font the memos use, otherwise the measured widths and line height would not match
  // what is shown.
  measure.Font = MemoFont();
  const DocumentLayout layout =
      LayOutDocument(measure.TextHeight("Ag"), [&measure](const std::string &s) { return measure.TextWidth(s); });
  for (std::size_t k = 0; k < DocMemos.size(); ++k) (*memos[k])->SetLines(layout.MemoLines[k]);

  // Each panel is also kept in Headings under its table index, so that LessonColorHeadings can
  // recolour them all when the lessons colour changes.
  for (std::size_t k = 0; k < DocHeadings.size(); ++k) {
    const DocHeading &h = DocHeadings[k];
    auto *p = Make<TPanel>(ScrollBox1, h.Panel, h.Left, h.Top, h.Width, kHeadingHeight);
    p->SetBevel(bvNone);
    switch (h.Kind) {
    case HeadingKind::Lesson: p->SetFont(FontOf("Arial", 19, fsBold | fsUnderline, clBlue)); break;
    case HeadingKind::Sub: p->SetFont(FontOf("Arial", 16, fsBold | fsUnderline, clRed)); break;
    case HeadingKind::Closing: p->SetFont(FontOf("Arial", 19, fsBold | fsItalic, clBlue)); break;
    }
    p->SetAlignment(h.Kind == HeadingKind::Closing ? taCenter : taLeftJustify);
    p->SetCaption(h.Caption);
    Headings[k] = p;
  }

  Panel14 = Make<TPanel>(ScrollBox1, "Panel14", kHomeRowLeft, kHomeRowTop, kHomeRowWidth, kHomeRowHeight);
  Panel14->SetBevel(bvLowered);
  // One pixel in from each edge, which keeps the lowered bevel of the panel visible; the picture
  // is then requested at exactly this size.
  Image3 = Make<TImage>(Panel14, "Image3", 1, 1, kHomeRowWidth - 2, kHomeRowHeight - 2);
  TPicture homeRow;
  homeRow.SetImage(HomeRowPicture(Image3->Width(), Image3->Height()));
  Image3->AssignPicture(homeRow);

  for (int n = 0; n < 9; ++n) {
    // Both button sets share this code, one pass per set. The pairs hold the target array and its
    // table, and they have to be of the same type for the list to compile, so the two sets must
    // keep equal shapes.
    for (auto [buttons, table] : {std::pair{&OutlineButtons, &DocOutlineButtons}, std::pair{&ExerciseButtons, &DocExerciseButtons}}) {
      const DocButton &d = (*table)[std::size_t(n)];
      auto *b = Make<TButton>(ScrollBox1, d.Name, kDocButtonLeft, d.Top, kDocButtonWidth, kDocButtonHeight);
      b->SetFont(Sans(13));
      b->SetCaption(d.Caption);
      (*buttons)[std::size_t(n)] = b;
    }
  }
}

// The choices come from LessonColourChoices, so a new colour is a table row plus room for it here.
// None is ticked yet; FormCreate does that from the stored colours.
void TLessonForm1::BuildColourPanel() {
  Panel12 = Make<TPanel>(this, "Panel12", 95, 218, 442, 188);
  Panel12->SetColor(clSilver);
  Panel12->SetVisible(false);
  TitleBar(Panel12, "Panel13", 442, "Colors");
  TGroupBox *groups[3];
  for (int g = 0; g < 3; ++g) {
    const ColourGroupPlace &place = ColourGroupPlaces[g];
    // Buttons take 20 pixels each from 20 down: four end at 100 in a box of 104, three end at 80
    // in a box of 84.
    groups[g] = Make<TGroupBox>(Panel12, place.Name, place.Left, 28, 138, g == 2 ? 84 : 104);
    groups[g]->SetColor(clSilver);
    groups[g]->SetFont(Sans(13, fsBold, clNavy));
    groups[g]->SetCaption(place.Caption);
  }
  // Next free row of each group. RadioButton5 is the first of the second group and lands at 20 +
  // 20 * 0 = 20; RadioButton8, its fourth, lands at 20 + 20 * 3 = 80.
  int row[3] = {0, 0, 0};
  for (int k = 0; k < 11; ++k) {
    const LessonColourChoice &c = LessonColourChoices[k];
    const int g = int(c.Group);
    auto *r = Make<TRadioButton>(groups[g], ("RadioButton" + std::to_string(k + 1)).c_str(), 8, 20 + 20 * row[g]++, 124, 20);
    r->SetColor(clSilver);
    r->SetFont(Sans(12, 0));
    r->SetCaption(c.Caption);
    RadioButtons[std::size_t(k)] = r;
  }
  Label8 = FixedLabel(Panel12, "Label8", 10, 146, 300, 16, Sans(13));
  Label8->SetCaption("Click the \"OK\" button to continue");
  Button12 = Make<TButton>(Panel12, "Button12", 340, 140, 90, 30);
  Button12->SetFont(Sans(13));
  Button12->SetCaption("OK");
}

// Needs all controls to exist, as the assignments go straight through their pointers. Lesson and
// colour handlers receive numbers from 1, while the arrays that hold the buttons start at 0.
void TLessonForm1::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  OnResize = [this] { FormResize(); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  TypingUnderWay = [] { return Lessons.LessonExerciseRunning; };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  for (int n = 1; n <= 9; ++n) {
    OutlineButtons[std::size_t(n - 1)]->OnClick = [this, n] { OutlineButtonClick(n); };
    ExerciseButtons[std::size_t(n - 1)]->OnClick = [this, n] { ExerciseButtonClick(n); };
  }
  Button2->OnClick = [this] { Button2Click(); };
  Button9->OnClick = [this] { Button9Click(); };
  Button10->OnClick = [this] { Button10Click(); };
  Button11->OnClick = [this] { Button11Click(); };
  Button6->OnClick = [this] { Button6Click(); };
  Button7->OnClick = [this] { Button7Click(); };
  Button15->OnClick = [this] { Button15Click(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button16->OnClick = [this] { Button16Click(); };
  Button12->OnClick = [this] { Button12Click(); };
  // Bound to the focus and not to the click, so moving through the choices with the keyboard
  // applies each colour as it is reached. The focus must therefore be kept from wandering over
  // these buttons.
  for (int k = 1; k <= 11; ++k) RadioButtons[std::size_t(k - 1)]->OnEnter = [this, k] { ColourButtonEnter(k); };
}

// ---- Creation, showing, activation, painting --------------------------------------------------

void TLessonForm1::FormCreate() {
  // 1.
  Lessons.LessonExerciseMode = false;
  Lessons.LessonColorsOpen = false;
  Gv.LessonsWindowOpen = true;
  Lessons.LessonExerciseFlag[1] = false;
  // Holds until See All Keys or Hide Keys changes the picture; while it is set,
  // KeyboardPictureBack goes by the font size.
  Lessons.LessonPictureDefault = true;
  // 2. The layout from the client size and the picture's stored size.
  const int cw = ClientWidth(), ch = ClientHeight();
  // Centred and set on the bottom edge. With a client of 632 by 434 and a picture of 462 by 220
  // this gives left (632 - 462) / 2 = 85 and top 434 - 220 = 214.
  Image1->SetBounds((cw - Image1->Width()) / 2, ch - Image1->Height(), Image1->Width(), Image1->Height());
  ScrollBox1->SetBounds(0, 0, cw, ch - Image1->Height());
  Shape1->SetBounds(0, 0, cw, ch - Image1->Height());
  ScrollBox2->SetVertPosition(0);
  Panel7->SetBounds(0, Image1->Top(), Image1->Left(), Image1->Height());
  // The right panel takes what remains, 632 - 547 = 85, so an odd pixel left by the halving ends
  // up here and no gap shows.
  const int right = Image1->Left() + Image1->Width();
  Panel8->SetBounds(right, Image1->Top(), cw - right, Image1->Height());
  for (TMemo *m : {Memo1, Memo2, Memo3}) {
    m->SetBounds(kMemoLeft, m->Top(), kMemoWidth, m->Height());
    m->SetBorder(false);
  }
  // 3.
  Lessons.LessonBeepOn = false;
  Lessons.LessonKeysHidden = false;
  Lessons.LessonOutlineFlag[1] = false;
  Lessons.LessonRowStep = Gv.LargeFonts ? 46 : 44;
  // 4.
  Label4->SetCaption("");
  Label5->SetCaption("");
  Label6->SetCaption("Escape = Close Lessons");
  for (TLabel *l : {Label1, Label2, Label3}) l->SetCaption("");
  Lessons.LessonColorsOpen = false;
  // Panel36 was built later and shares the top strip, so without this it would lie above the
  // finger chart.
  Panel17->BringToFront();
  // 5. Colours, and the choices that show them.
  Panel7->SetColor(Gv.LessonsPanelColor);
  Panel8->SetColor(Gv.LessonsPanelColor);
  Panel11->SetColor(Gv.LessonsStatusColor);
  SetColor(Gv.LessonsExerciseColor);
  // Kept equal to the form's colour, here and in ColourButtonEnter, so that text painted on the
  // canvas blends into its background.
  Canvas().Brush.Color = Gv.LessonsExerciseColor;
  ScrollBox1->SetColor(Gv.LessonsTextBackColor);
  // Ticks the rows that match the stored colours. A silver back with black text ticks
  // RadioButton6; a combination that is in no row leaves its group without a tick.
  for (int k = 0; k < 11; ++k) {
    const LessonColourChoice &c = LessonColourChoices[k];
    bool on = false;
    switch (c.Group) {
    case LessonColourGroup::Lower: on = c.First == Gv.LessonsPanelColor; break;
    case LessonColourGroup::Lessons: on = c.First == Gv.LessonsTextBackColor && c.Second == Gv.LessonsTextColor; break;
    case LessonColourGroup::Exercise: on = c.First == Gv.LessonsExerciseColor; break;
    }
    RadioButtons[std::size_t(k)]->SetChecked(on);
  }
  for (TMemo *m : {Memo1, Memo2, Memo3}) {
    m->SetColor(Gv.LessonsTextBackColor);
    m->SetFontColor(Gv.LessonsTextColor);
  }
  // Reads the stored background colour, as the loop above does for the memos, so headings and text
  // look like one page.
  LessonColorHeadings();
  LoadExerciseLines();
}

// Chooses the picture and the outer height by font size, then decides where the document opens.
// Large fonts add 16 pixels of height, 496 against 480, for the same client area.
void TLessonForm1::FormShow() {
  if (Gv.LargeFonts) {
    LoadPicture("vorpix8.bmp");
    Button6->SetHint("This option is not available when using large fonts.");
    SetBounds(Left(), Top(), Width(), 496);
  } else {
    LoadPicture("vorpix9.bmp");
    SetBounds(Left(), Top(), Width(), 480);
  }
  // Gv.LessonPlace has two meanings, told apart by Gv.LessonReturn. Without the flag it is an
  // index into LessonScrollPlaces, so 3 opens at the entry for lesson 3, and a value outside 0 to
  // 9 opens at the top. With the flag it is the scroll position saved on leaving and is used as it
  // stands. The flag is used up here.
  int place = 0;
  if (!Gv.LessonReturn && Gv.LessonPlace >= 0 && Gv.LessonPlace <= 9) {
    place = LessonScrollPlaces[std::size_t(Gv.LessonPlace)];
  } else if (Gv.LessonReturn) {
    place = Gv.LessonPlace;
    Gv.LessonReturn = false;
  }
  ScrollBox1->SetVertPosition(0);
  ScrollBox1->SetVertPosition(place);
  // A scroll box that was never shown may not take a position yet: the first activation does.
  pendingPlace_ = place;
  // A defined first focus that takes no Space: a document button would click on it.
  Panel7->SetFocus();
}

// The pending place is applied once and then set to -1, so coming back to the window later leaves
// the document where the user scrolled it. The key outlines are drawn again on each activation.
void TLessonForm1::FormActivate() {
  if (pendingPlace_ >= 0 && ScrollBox1->VertPosition() != pendingPlace_) ScrollBox1->SetVertPosition(pendingPlace_);
  pendingPlace_ = -1;
  DrawKeyOutlines();
}

void TLessonForm1::FormPaint() {
  const int height = Gv.LargeFonts ? 496 : 480;
  // Holds the window at its fixed outer size. The comparison matters: resizing on each paint could
  // itself call for another paint.
  if (Width() != 640 || Height() != height) SetBounds(Left(), Top(), 640, height);
}

// Returns nothing, so callers update their picture flags whether or not the file could be loaded.
void TLessonForm1::LoadPicture(const std::string &fileName) {
  LoadPictureOrSay(Image1, fileName, "picture", "The lessons go on without it.");
}

// ---- Unit routines ----------------------------------------------------------------------------

void TLessonForm1::LessonColorHeadings() {
  for (TPanel *p : Headings) p->SetColor(Gv.LessonsTextBackColor);
}

// The counterpart of LessonControlsForExercise: the same five buttons swap state. Exit Lessons and
// the two beep buttons are left as they are in both.
void TLessonForm1::LessonControlsForLessons() {
  Button2->SetEnabled(false);
  for (TButton *b : {Button6, Button7, Button11, Button15}) b->SetEnabled(true);
}

void TLessonForm1::LessonControlsForExercise() {
  Button2->SetEnabled(true);
  for (TButton *b : {Button6, Button7, Button11, Button15}) b->SetEnabled(false);
}

// Used when the finger chart or the colour panel closes. Button2 is missing because both are
// opened from buttons that LessonControlsForExercise switches off, so no exercise is there to be
// left.
void TLessonForm1::LessonEnableAllControls() {
  for (TButton *b : {Button1, Button6, Button7, Button9, Button10, Button11, Button15}) b->SetEnabled(true);
}

void TLessonForm1::LessonDisableAllControls() {
  for (TButton *b : {Button1, Button2, Button6, Button7, Button9, Button10, Button11, Button15}) b->SetEnabled(false);
}

// ---- The document -----------------------------------------------------------------------------

void TLessonForm1::OutlineButtonClick(int lesson) {
  // Leaves exactly one of the flags 1 to 9 set, so the outlines of the lesson chosen before do not
  // stay with the new ones.
  for (int n = 1; n <= 9; ++n) Lessons.LessonOutlineFlag[n] = n == lesson;
  DrawKeyOutlines();
  // Takes the focus off the clicked button, which a press of Space would otherwise click again.
  Panel7->SetFocus();
}

// Takes 0 for the introduction and 1 to 9 for the lessons, and does not check the range; BuildMenu
// passes nothing else.
void TLessonForm1::LessonMenuClick(int place) { ScrollBox1->SetVertPosition(LessonScrollPlaces[std::size_t(place)]); }

// ---- Pictures and the finger chart ------------------------------------------------------------

void TLessonForm1::Button6Click() {
  // Does nothing under large fonts, where the picture with all keys is not offered, nor when the
  // keys are already shown.
  if (!Gv.LargeFonts && Lessons.LessonKeysHidden) {
    LoadPicture("vorpix9.bmp");
    Lessons.LessonKeysHidden = false;
    Lessons.LessonPictureDefault = false;
    DrawKeyOutlines();
  }
  Panel7->SetFocus();
}

void TLessonForm1::Button7Click() {
  // Under large fonts the flag starts false although vorpix8.bmp is already loaded, so the first
  // click loads the same file again and sets the flag. From then on KeyboardPictureBack still
  // arrives at that file.
  if (!Lessons.LessonKeysHidden) {
    LoadPicture("vorpix8.bmp");
    Lessons.LessonKeysHidden = true;
    Lessons.LessonPictureDefault = false;
    DrawKeyOutlines();
  }
  Panel7->SetFocus();
}

void TLessonForm1::Button15Click() {
  Panel17->SetEnabled(true);
  Panel17->Show();
  // Buttons, document and menus are all shut off so that Button16 is the way on; Button16Click has
  // to undo each of these. The key flags stay untouched, which is how the earlier picture can be
  // found again.
  LessonDisableAllControls();
  ScrollBox1->SetEnabled(false);
  LoadPicture(kFingerChartPicture);
  Image1->Repaint();  // the new picture wipes the outlines over it
  Panel17->SetFocus();
  Button16->SetFocus();
  Timer1->SetEnabled(true);
  MenuStuff1->SetEnabled(false);
  Help1->SetEnabled(false);
}

// Restores the picture the chart replaced. Untouched, it is vorpix9.bmp, or vorpix8.bmp under
// large fonts even though LessonKeysHidden is false; that case is why the default flag exists.
// After Hide Keys it is vorpix8.bmp, after See All Keys vorpix9.bmp.
void TLessonForm1::KeyboardPictureBack() {
  if (Lessons.LessonPictureDefault)
    LoadPicture(Gv.LargeFonts ? "vorpix8.bmp" : "vorpix9.bmp");
  else
    LoadPicture(Lessons.LessonKeysHidden ? "vorpix8.bmp" : "vorpix9.bmp");
}

void TLessonForm1::Button16Click() {
  Timer1->SetEnabled(false);
  LessonEnableAllControls();
  Panel7->SetFocus();  // before the panel hides, so the focus does not wander to a document button
  Panel17->Hide();
  Panel17->SetEnabled(false);
  KeyboardPictureBack();
  // Has to follow the loading, since a new picture wipes the outlines drawn over the old one.
  DrawKeyOutlines();
  ScrollBox1->SetEnabled(true);
  Panel7->SetFocus();
  MenuStuff1->SetEnabled(true);
  Help1->SetEnabled(true);
}

// One timer drives two blinking items. Each tick flips the state, so a full blink takes two
// intervals of 350. The prompt keeps its state in its colour and is flipped even while hidden; the
// chart's button keeps it in its caption and is flipped only while the chart shows.
void TLessonForm1::Timer1Timer() {
  if (Panel36->Color() == clSilver) {
    Panel36->SetColor(clGray);
    Panel36->SetCaption("");
  } else {
    Panel36->SetColor(clSilver);
    Panel36->SetCaption("Press the Spacebar to Begin");
  }
  if (Panel17->Visible()) Button16->SetCaption(Button16->Caption().empty() ? "&Clear and Continue" : "");
}

// ---- The colour panel -------------------------------------------------------------------------

void TLessonForm1::Button11Click() {
  Lessons.LessonColorsOpen = true;
  Panel12->Show();
  TLabel *status[] = {Label4, Label5, Label6};
  // Saved before the captions are overwritten below, in slots 1 to 3, for Button12Click to put
  // back.
  for (int k = 0; k < 3; ++k) Lessons.LessonSavedStatus[k + 1] = status[k]->Caption();
  Label4->SetCaption("");
  Label5->SetCaption("Click \"OK\" when done");
  Label6->SetCaption("");
  Panel7->SetFocus();  // before the clicked button is disabled
  LessonDisableAllControls();
  ScrollBox1->SetEnabled(false);
  Panel7->SetFocus();
}

void TLessonForm1::Button12Click() {
  Lessons.LessonColorsOpen = false;
  Panel7->SetFocus();  // before the panel hides, so no colour choice takes the focus on its way
  Panel12->Hide();
  LessonEnableAllControls();
  TLabel *status[] = {Label4, Label5, Label6};
  for (int k = 0; k < 3; ++k) status[k]->SetCaption(Lessons.LessonSavedStatus[k + 1].str());
  ScrollBox1->SetEnabled(true);
  Panel7->SetFocus();
  // The colour panel lay over the keyboard picture, so the outlines are drawn again once it has
  // gone.
  DrawKeyOutlines();
  Panel7->SetFocus();
}

// Takes the button number from 1 to 11 and applies the row at once, so 6 uses row 5, black on
// silver. The values also go into Gv, from which FormCreate colours the next lessons window. There
// is no way back to the former colours other than choosing them again, as OK just closes the
// panel.
void TLessonForm1::ColourButtonEnter(int button) {
  const LessonColourChoice &c = LessonColourChoices[button - 1];
  switch (c.Group) {
  case LessonColourGroup::Lower:
    Panel7->SetColor(c.First);
    Panel8->SetColor(c.First);
    Panel11->SetColor(c.Second);
    Gv.LessonsPanelColor = Panel7->Color();
    Gv.LessonsStatusColor = Panel11->Color();
    break;
  case LessonColourGroup::Lessons:
    Gv.LessonsTextBackColor = c.First;
    Gv.LessonsTextColor = c.Second;
    ScrollBox1->SetColor(c.First);
    for (TMemo *m : {Memo1, Memo2, Memo3}) {
      m->SetColor(c.First);
      m->SetFontColor(c.Second);
    }
    LessonColorHeadings();
    break;
  case LessonColourGroup::Exercise:
    SetColor(c.First);
    Canvas().Brush.Color = c.First;
    Gv.LessonsExerciseColor = c.First;
    break;
  }
}

// ---- Help and the ways out --------------------------------------------------------------------

// The help window opens at the lessons section; the whole window waits until it closes.
void TLessonForm1::OpenHelp1Click() {
  if (Gv.HelpWindowOpen) return;
  // Switched on again by LessonsWaitForHelp when the help window is done.
  MenuStuff1->SetEnabled(false);
  Help1->SetEnabled(false);
  OpenHelpWindow();  // it disables this window meanwhile
}

void TLessonForm1::Button1Click() {
  Gv.LessonsWindowOpen = false;
  Panel36->Hide();
  // Saved as a raw scroll position, before the box is hidden and the window released. FormShow
  // takes it in that sense when Gv.LessonReturn is set.
  Gv.LessonPlace = std::int16_t(ScrollBox1->VertPosition());
  ScrollBox1->Hide();
  Panel7->SetFocus();
  EnableMainMenus();
  // Release puts off the destruction until pending events are handled, so this handler can finish
  // although its own button belongs to the window.
  Release();
}

// Closing by the window's own means does the same bookkeeping as Button1Click; caFree then has the
// form destroyed and not merely hidden. Anything added to one way out belongs in the other as
// well.
void TLessonForm1::FormClose(TCloseAction &Action) {
  Gv.LessonsWindowOpen = false;
  Gv.LessonPlace = std::int16_t(ScrollBox1->VertPosition());
  EnableMainMenus();
  Action = caFree;
}

// The main menus go off first and come back through EnableMainMenus in Button1Click or FormClose.
// Creation and showing are separate steps, because the creation may end the program and leave
// nothing to show.
void OpenLessonsWindow() {
  DisableMainMenus();
  if (GVmainForm) GVmainForm->Help2->SetEnabled(false);
  Application.CreateForm(LessonForm1);
  // A missing "lessons.txt" ends the program inside the creation.
  if (Application.Terminated() || !LessonForm1) return;
  LessonForm1->Show();
  LessonForm1->BringToFront();
}

// With true it just disables the window; with false it also restores the two menus that
// OpenHelp1Click switched off. Without a lessons window it does nothing.
void LessonsWaitForHelp(bool waiting) {
  if (!LessonForm1) return;
  if (!waiting) {
    LessonForm1->MenuStuff1->SetEnabled(true);
    LessonForm1->Help1->SetEnabled(true);
  }
  LessonForm1->SetEnabled(!waiting);
  // Comes after the window is enabled, since a disabled window cannot take the focus.
  if (!waiting) LessonForm1->SetFocus();
}
