// The chase window's stored layout: every component at its place in an 800 x 600 window
// (794 x 554 below the menu bar); the panels over it exist hidden.
#include <utility>

#include "chase/Emblem.h"
#include "chase/Gvnext.h"
#include "chase/SpeedMemo.h"
#include "main/LayoutParts.h"

namespace {

// Shared by the side buttons, the speed panel and the colour panel, so one change here restyles
// them all. Being a namespace-scope constant, it may be initialised before main runs, so FontOf
// must not rely on globals that are set up later.
const TFont kButtonFont = FontOf("MS Sans Serif", 13, fsBold);

// Sets the shape but no bounds, unlike the bevels built through Make. A frame made here takes up
// no designed place until other code gives it bounds.
TBevel *FrameBevel(TWinControl *parent, const char *name, TBevelShape shape = bsFrame) {
  auto *b = new TBevel(parent, name);
  b->SetShape(shape);
  return b;
}

// Rows are 40 apart and buttons 37 high, leaving a gap of 3. Row 6 starts at 4 + 240 = 244 and
// ends at 281, inside the 290 of the side panels; an eighth row would start at 284 and be cut off.
TButton *SideButton(TWinControl *parent, const char *name, int row, const char *caption, const char *hint) {
  auto *b = Make<TButton>(parent, name, 1, 4 + 40 * row, 99, 37);
  b->SetFont(kButtonFont);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  return b;
}

// The height is fixed at 30 so that these buttons line up with the OK button, which is built
// separately because it is a TBitBtn.
TButton *PanelButton(TWinControl *parent, const char *name, int left, int top, int width, const char *caption) {
  auto *b = Make<TButton>(parent, name, left, top, width, 30);
  b->SetFont(kButtonFont);
  b->SetCaption(caption);
  return b;
}

}  // namespace

// Needs no other component. The six mirrored menus are switched off as a group, and Help1 is added
// after that loop, so it stays enabled.
void TGVform::BuildMenu() {
  MainMenu1 = std::make_unique<TMainMenu>();
  LessonsMenu = MainMenu1->Add("Lessons1", "&Lessons");
  BeginnersMenu = MainMenu1->Add("BeginnersMenu", "&Beginners");
  IntermediateMenu = MainMenu1->Add("IntermediateMenu", "&Intermediate");
  AdvancedMenu = MainMenu1->Add("AdvancedMenu", "&Advanced");
  GorvaneMenu = MainMenu1->Add("GorvaneMenu", "&Gorvane");
  TestsMenu = MainMenu1->Add("TestsMenu", "&Tests");
  // They mirror the main window's menus and are never enabled here.
  for (TMenuItem *m : {LessonsMenu, BeginnersMenu, IntermediateMenu, AdvancedMenu, GorvaneMenu, TestsMenu})
    m->SetEnabled(false);
  Help1 = MainMenu1->Add("Help1", "&Help");
  // The handler captures this, so the menu item must not outlive the form. MainMenu1 is a member,
  // which ties the two lifetimes together.
  GVHelp1 = new TMenuItem(Help1, "GVHelp1", "&GV Help", [this] { GVHelp1Click(); });
  // The form gets a plain pointer while MainMenu1 keeps ownership. Resetting MainMenu1 while the
  // form still uses the menu would leave that pointer dangling.
  SetMenu(MainMenu1.get());
}

// Creation order matters: a parent must exist before the controls placed on it, because its
// pointer is passed to them, and DrawEmblems needs both title images. Coordinates are relative to
// the parent, so a control on Panel4 at top 196 only matches the window's own 196 because Panel4
// sits at 0, 0.
void TGVform::BuildLayout() {
  SetCaption("Gorvane Typing Tutor");
  SetColor(clSilver);
  SetFont(FontOf("System", 16, fsBold));
  // With KeyPreview the form receives keystrokes before the focused control, which a form-level
  // handler such as FormKeyPress needs while a button holds the focus.
  KeyPreview = true;
  SetBorderIcons(biSystemMenu | biMinimize);
  SetBounds(0, 0, 800, 600);

  // ---- Title -----------------------------------------------------------------------------------
  Bevel7 = Make<TBevel>(this, "Bevel7", 4, 2, 786, 54);
  Bevel7->SetStyle(bsRaised);
  Bevel8 = FrameBevel(this, "Bevel8");
  Panel6 = Panel(this, "Panel6", 6, 4, 782, 50, clSilver, {}, bvNone);
  Image2 = Make<TImage>(Panel6, "Image2", 10, 5, 40, 40);
  Image3 = Make<TImage>(Panel6, "Image3", 732, 5, 40, 40);
  DrawEmblems();
  const TFont title = FontOf("Times New Roman", 35, fsBold | fsItalic);
  // The title is two transparent labels with the same text, white here and navy one pixel further
  // right and down. If the later one were opaque, it would hide the white edge.
  Label1 = FixedLabel(Panel6, "Label1", 60, 4, 662, 42, "The Original Gorvane Typing Tutor", title, taCenter);
  Label1->SetTransparent(true);
  Label1->SetFontColor(clWhite);
  Label9 = FixedLabel(Panel6, "Label9", 61, 5, 662, 42, "The Original Gorvane Typing Tutor", title, taCenter);
  Label9->SetTransparent(true);
  Label9->SetFontColor(clNavy);

  // ---- Letter area and status bar ------------------------------------------------------------
  Bevel6 = FrameBevel(this, "Bevel6");
  // Shares its left edge and width with Label24 below it. It ends at 60 + 175 = 235, four pixels
  // above the status bar.
  Shape1 = Make<TShape>(this, "Shape1", 11, 60, 770, 175);
  Bevel9 = FrameBevel(this, "Bevel9");
  const TFont status = FontOf("MS Sans Serif", 15, fsBold, clYellow);
  // Label24 has no text and spans the whole bar; the two text labels lie on it. They are inset by
  // 5 at the outer ends (16 and 776 against 11 and 781) and leave 20 between them.
  Label24 = FixedLabel(this, "Label24", 11, 239, 770, 22, {}, status);
  Label25 = FixedLabel(this, "Label25", 16, 241, 370, 18, {}, status);
  Label26 = FixedLabel(this, "Label26", 406, 241, 370, 18, {}, status, taRightJustify);

  // ---- Keyboard picture and side buttons --------------------------------------------------------
  Image1 = Make<TImage>(this, "Image1", 103, 268, 587, 286);
  // With AutoSize the loaded picture decides the size, so 587 x 286 is just the starting area:
  // from 103 to 690, just short of Panel2 at 692, and down to 554, the bottom of the client area.
  Image1->SetAutoSize(true);
  // Both side panels take their colour from Gv rather than from a design constant, so
  // Gv.ChasePanelColor must be set before the layout is built.
  Panel1 = Panel(this, "Panel1", 0, 264, 101, 290, Gv.ChasePanelColor);
  Button1 = SideButton(Panel1, "Button1", 0, "Repeat", "Repeat last 2 lines");
  Button8 = SideButton(Panel1, "Button8", 1, "Beep On", "Hear beep on errors");
  Button9 = SideButton(Panel1, "Button9", 2, "Beep Off", "No beep on errors");
  Button10 = SideButton(Panel1, "Button10", 3, "Get Mean", "Nasty comments on your typing");
  Button11 = SideButton(Panel1, "Button11", 4, "Be Kind", "Your typing will be flattered");
  Button12 = SideButton(Panel1, "Button12", 5, "Adjust Speed", "Adjust how fast the letters appear");
  Button16 = SideButton(Panel1, "Button16", 6, "Choose File", "Pick the text to type");
  Panel2 = Panel(this, "Panel2", 692, 264, 102, 290, Gv.ChasePanelColor);
  Button2 = SideButton(Panel2, "Button2", 0, "See All Keys", "See all characters on keyboard");
  Button3 = SideButton(Panel2, "Button3", 1, "Hide Keys", "Hide all characters on keys");
  Button4 = SideButton(Panel2, "Button4", 2, "Bold Font", "Letters appear in bold type");
  Button5 = SideButton(Panel2, "Button5", 3, "Regular Font", "Letters not in bold type");
  Button6 = SideButton(Panel2, "Button6", 4, "Italics On", "Letters appear in italics");
  Button7 = SideButton(Panel2, "Button7", 5, "Italics Off", "Letters do not appear in italics");
  Button18 = SideButton(Panel2, "Button18", 6, "Colors", "Opens window to adjust colors");

  // ---- Statistics panel, over the keyboard picture ---------------------------------------------
  Panel3 = Panel(this, "Panel3", 103, 264, 589, 290, clSilver);
  Panel3->SetVisible(false);
  // Despite its name this is a panel: it forms the header bar and is the parent of Label5 and
  // Label7, whose positions are therefore relative to it.
  label6 = Panel(Panel3, "label6", 2, 2, 585, 26, clNavy, "Check your stats below");
  label6->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  const TFont congratulations = FontOf("Arial", 16, fsBold | fsItalic, clYellow);
  Label5 = FixedLabel(label6, "Label5", 6, 4, 150, 20, {}, congratulations);
  Label5->SetTransparent(true);
  Label7 = FixedLabel(label6, "Label7", 429, 4, 150, 20, {}, congratulations, taRightJustify);
  Label7->SetTransparent(true);
  Bevel89 = Make<TBevel>(Panel3, "Bevel89", 4, 32, 322, 254);
  // captions, valueNames and values are parallel arrays joined by the index k. Reordering one
  // without the others would put a number beside the wrong caption.
  static const char *const captions[] = {" Gorvane W.P.M. setting :", "Your elapsed time :", "Your raw W.P.M. :",
                                         "Your W.P.M. with errors :", "Your best W.P.M. with errors :",
                                         "Number of errors :", "Accuracy :"};
  static const char *const valueNames[] = {"label10", "label11", "label12", "label13", "label14", "label15", "label16"};
  // Holds the addresses of the member pointers, so the loop can fill label10 to label16 as it
  // creates each panel.
  TPanel **values[] = {&label10, &label11, &label12, &label13, &label14, &label15, &label16};
  const TFont captionFont = FontOf("Arial", 15, fsBold);
  for (int k = 0; k < 7; ++k) {
    // Rows are 35 apart: k = 0 gives top 40, and k = 6 gives 250, whose value cell ends at 276,
    // within Bevel89, which ends at 286. The caption is lowered by 3 to centre its 20 pixels in
    // the 26 of the cell.
    int top = 40 + 35 * k;
    StatCaptions[std::size_t(k)] =
        FixedLabel(Panel3, ("StatCaption" + std::to_string(k + 1)).c_str(), 8, top + 3, 228, 20, captions[k],
                   captionFont, taRightJustify);
    StatCaptions[std::size_t(k)]->SetTransparent(true);
    TPanel *v = Panel(Panel3, valueNames[k], 240, top, 78, 26, clWhite, {}, bvLowered);
    v->SetFont(FontOf("Arial", 16, fsBold));
    *values[k] = v;
  }
  // The doubled ampersand shows as a single one; a lone & would be taken as an accelerator mark.
  Label2 = FixedLabel(Panel3, "Label2", 334, 34, 250, 20, "Comments Tips && Trivia:", captionFont);
  Label2->SetTransparent(true);
  Bevel2 = FrameBevel(Panel3, "Bevel2");
  Shape2 = Make<TShape>(Panel3, "Shape2", 334, 56, 248, 228);
  Shape2->SetBrushColor(clWhite);
  Shape2->SetPenColor(clGray);
  // Lies over Shape2 with a margin of 6 at the sides and 4 above and below. It is transparent so
  // the white box shows through, and wraps so that long comments stay inside the width.
  Label3 = FixedLabel(Panel3, "Label3", 340, 60, 236, 220, {}, FontOf("Arial", 15, fsBold, clNavy));
  Label3->SetWordWrap(true);
  Label3->SetTransparent(true);

  // ---- Speed panel, over the title, the letter area and the status bar --------------------------
  // It reaches down to the panels below and no further, so it cuts none of their edges.
  Panel4 = Panel(this, "Panel4", 0, 0, 794, 264, clSilver);
  Panel4->SetVisible(false);
  // Hidden and disabled are separate states, so opening the panel takes both switches. ScrollBar1
  // is also disabled on its own below and needs enabling as well.
  Panel4->SetEnabled(false);
  Bevel3 = FrameBevel(Panel4, "Bevel3");
  Label23 = FixedLabel(Panel4, "Label23", 262, 6, 270, 24, "Adjust Gorvane Speed",
                       FontOf("MS Sans Serif", 18, fsBold, clWhite), taCenter);
  // Unlike the other labels on this panel it is not made transparent: the navy background is what
  // makes its white text readable on silver.
  Label23->SetColor(clNavy);
  Bevel4 = Make<TBevel>(Panel4, "Bevel4", 8, 36, 778, 122);
  Bevel10 = FrameBevel(Panel4, "Bevel10");
  Memo1 = Make<TMemo>(Panel4, "Memo1", 10, 38, 774, 118);
  Memo1->SetColor(clWhite);
  Memo1->SetFont(FontOf("Arial", 14, fsBold));
  Memo1->SetReadOnly(true);
  // Without wrapping and with only a vertical scroll bar, each entry of SpeedInstructions must fit
  // the memo's width, or its end cannot be scrolled to.
  Memo1->SetWordWrap(false);
  Memo1->SetScrollBars(ssVertical);
  Memo1->SetLines(std::vector<std::string>(std::begin(SpeedInstructions), std::end(SpeedInstructions)));
  const TFont purple = FontOf("Arial", 14, fsBold, clPurple);
  Label20 = FixedLabel(Panel4, "Label20", 10, 168, 104, 18, "Faster Letters", purple);
  Label20->SetTransparent(true);
  ScrollBar1 = Make<TScrollBar>(Panel4, "ScrollBar1", 118, 166, 558, 20);
  // The arguments are position, minimum and maximum: the bar starts at 100 in a range of 1 to
  // 32000.
  ScrollBar1->SetParams(100, 1, 32000);
  ScrollBar1->SetLargeChange(10);
  ScrollBar1->SetEnabled(false);
  Label21 = FixedLabel(Panel4, "Label21", 680, 168, 104, 18, "Slower Letters", purple, taRightJustify);
  Label21->SetTransparent(true);
  const TFont heading = FontOf("Arial", 14, fsBold);
  const TFont value = FontOf("Arial", 16, fsBold, clNavy);
  Label18 = FixedLabel(Panel4, "Label18", 40, 196, 150, 18, "Adjuster Number", heading, taCenter);
  Label18->SetTransparent(true);
  Shape4 = Make<TShape>(Panel4, "Shape4", 40, 216, 150, 30);
  Label8 = FixedLabel(Panel4, "Label8", 44, 220, 142, 22, "10001", value, taCenter);
  Label8->SetTransparent(true);
  Label19 = FixedLabel(Panel4, "Label19", 214, 196, 150, 18, "GV WPM Speed", heading, taCenter);
  Label19->SetTransparent(true);
  Shape5 = Make<TShape>(Panel4, "Shape5", 214, 216, 150, 30);
  Label17 = FixedLabel(Panel4, "Label17", 218, 220, 142, 22, "?", value, taCenter);
  Label17->SetTransparent(true);
  Button14 = PanelButton(Panel4, "Button14", 390, 196, 134, "Convert To WPM");
  Button15 = PanelButton(Panel4, "Button15", 532, 196, 150, "Cancel Conversion");
  Button13 = Make<TBitBtn>(Panel4, "Button13", 692, 196, 92, 30, bkOK);
  Button13->SetFont(kButtonFont);
  // Fits under the buttons, which end at 226, and reaches 232 + 32 = 264, the bottom edge of
  // Panel4. Its right edge, 784, matches that of Button13.
  Panel5 = Panel(Panel4, "Panel5", 390, 232, 394, 32, clSilver, {}, bvLowered);
  Panel5->SetVisible(false);
  Label22 = FixedLabel(Panel5, "Label22", 6, 7, 214, 18, "Conversion completion gauge", heading);
  Label22->SetTransparent(true);
  BiGauge1 = Make<TGauge>(Panel5, "BiGauge1", 224, 6, 162, 20);
  BiGauge1->SetMin(0);
  // 35 is the number of characters in TestText, spaces included, so a change to that text must be
  // matched here.
  BiGauge1->SetMax(35);
  BiGauge1->SetBarColor(clRed);
  BiGauge1->SetValue(1);
  // The cursor is set on the panel and on both children, since the mouse may rest over any of
  // them. The list type is spelled out because the three pointers have different types and could
  // not be deduced from plain braces.
  for (TControl *c : std::initializer_list<TControl *>{Panel5, Label22, BiGauge1}) c->SetCursor(crHourGlass);

  // ---- Colour panel, over the keyboard picture --------------------------------------------------
  Panel7 = Panel(this, "Panel7", 103, 264, 589, 290, clSilver);
  Panel7->SetVisible(false);
  Panel7->SetEnabled(false);
  ColourHeader = Panel(Panel7, "ColourHeader", 2, 2, 585, 26, clNavy);
  Label4 = FixedLabel(ColourHeader, "Label4", 0, 3, 585, 20, "Choose colors below",
                      FontOf("MS Sans Serif", 16, fsBold, clWhite), taCenter);
  Label4->SetTransparent(true);
  const TFont groupFont = FontOf("MS Sans Serif", 13, fsBold);
  GroupBox1 = Make<TGroupBox>(Panel7, "GroupBox1", 8, 34, 150, 200);
  GroupBox1->SetCaption("Background Color");
  GroupBox2 = Make<TGroupBox>(Panel7, "GroupBox2", 166, 34, 150, 200);
  GroupBox2->SetCaption("Status Bar Color");
  GroupBox3 = Make<TGroupBox>(Panel7, "GroupBox3", 324, 34, 256, 200);
  GroupBox3->SetCaption("Letter Background Color");
  for (TGroupBox *g : {GroupBox1, GroupBox2, GroupBox3}) {
    g->SetFont(groupFont);
    g->SetColor(clSilver);
  }
  // One row counter per group, so each box fills from its own top. RadioButton21 is the sixth
  // entry of the table but the first of its group and lands at 24; RadioButton5, fifth in its
  // group, lands at 24 + 34 * 4 = 160.
  int rowInGroup[3] = {0, 0, 0};
  for (int k = 0; k < kChaseColourChoices; ++k) {
    const ChaseColourChoice &c = ChaseColourChoices[k];
    // Relies on the order Panels, StatusBar, Letters in the enumeration. A fourth group would need
    // its own box and a longer rowInGroup, which it would otherwise index past the end.
    int g = int(c.Group);
    TGroupBox *box = g == 0 ? GroupBox1 : g == 1 ? GroupBox2 : GroupBox3;
    auto *r = Make<TRadioButton>(box, c.Name, 10, 24 + 34 * rowInGroup[g]++, box->Width() - 16, 24);
    r->SetColor(clSilver);
    r->SetFont(groupFont);
    r->SetCaption(c.Caption);
    // The index equals the position in ChaseColourChoices. The array has 14 slots, so a longer
    // table needs a larger array.
    ColourButtons[std::size_t(k)] = r;
  }
  // The named members are second pointers to the same buttons, assigned by position. Inserting or
  // moving a table entry shifts every name after it, so these lines must change along with the
  // table.
  RadioButton15 = ColourButtons[0];
  RadioButton16 = ColourButtons[1];
  RadioButton17 = ColourButtons[2];
  RadioButton18 = ColourButtons[3];
  RadioButton19 = ColourButtons[4];
  RadioButton21 = ColourButtons[5];
  RadioButton22 = ColourButtons[6];
  RadioButton23 = ColourButtons[7];
  RadioButton24 = ColourButtons[8];
  RadioButton1 = ColourButtons[9];
  RadioButton2 = ColourButtons[10];
  RadioButton3 = ColourButtons[11];
  RadioButton4 = ColourButtons[12];
  RadioButton5 = ColourButtons[13];
  // The design checks: Blue panels, Maroon status bar, black letters on white.
  RadioButton15->SetChecked(true);
  // Radio buttons exclude one another only within the same parent, so one check in each of the
  // three group boxes can stand at the same time.
  RadioButton21->SetChecked(true);
  RadioButton2->SetChecked(true);
  OK = Make<TBitBtn>(Panel7, "OK", 170, 246, 100, 34, bkOK);
  OK->SetFont(kButtonFont);
  Button17 = Make<TButton>(Panel7, "Button17", 290, 246, 130, 34);
  Button17->SetFont(kButtonFont);
  Button17->SetCaption("Default Colors");
}

// The title's emblems, drawn at the size of their images.
void TGVform::DrawEmblems() {
  TPicture emblem;
  // The picture is made once, at Image2's size, and used for both images. This works because both
  // are 40 x 40; a different size for Image3 would need its own picture.
  emblem.SetImage(EmblemPicture(Image2->Width(), Image2->Height()));
  Image2->AssignPicture(emblem);
  Image3->AssignPicture(emblem);
}

// Listed from top to bottom as on Panel1, which is not numeric order. The pointers are set in
// BuildLayout and have no initial value in the class, so neither this nor RightButtons may be
// called earlier.
std::array<TButton *, 7> TGVform::LeftButtons() const {
  return {Button1, Button8, Button9, Button10, Button11, Button12, Button16};
}
// The same top-to-bottom order for Panel2, with Button18 in the last row.
std::array<TButton *, 7> TGVform::RightButtons() const {
  return {Button2, Button3, Button4, Button5, Button6, Button7, Button18};
}
