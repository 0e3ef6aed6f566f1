// The main window's stored layout: every component at its stored position; regions that the
// drills and panels fill later exist hidden.
// Client coordinates of an 800 x 600 window: 794 x 554 below the menu bar.
#include <array>
#include <tuple>
#include <utility>

#include "main/Gvmain.h"
#include "main/LayoutParts.h"
#include "main/Marks.h"

namespace {

// Shared by the side buttons, the name panel and its four "User" labels. A larger size here has to
// fit the side buttons' fixed 99 x 37 and the narrow strip left of the name slots.
const TFont kSans13 = FontOf("MS Sans Serif", 13, fsBold);
const TFont kSans15 = FontOf("MS Sans Serif", 15, fsBold);

// A white value box of the statistics panels.
TPanel *ValueBox(TWinControl *parent, const char *name, int left, int top, int width) {
  // The box is 24 high, which must stay below the row pitch the results panels pass to resultRows
  // (34 and 38), or neighbouring boxes would touch.
  auto *p = Panel(parent, name, left, top, width, 24, clWhite, {}, bvLowered);
  p->SetFont(FontOf("MS Sans Serif", 15, fsBold));
  return p;
}

// Makes one button of the two columns beside the keyboard picture. Only the column's left edge and
// the row are passed in, so that all fourteen buttons share one size, font and spacing.
TButton *SideButton(TWinControl *parent, const char *name, int left, int row, const char *caption,
                    const char *hint) {
  // Rows are 40 apart and buttons 37 high, which leaves a gap of 3. Row 0 starts at 273; row 6
  // starts at 273 + 240 = 513 and ends at 550, just inside the client height of 554. An eighth row
  // would not fit.
  auto *b = Make<TButton>(parent, name, left, 273 + 40 * row, 99, 37);
  b->SetFont(kSans13);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  // Each side button starts disabled, so a click does nothing until other code, such as
  // EnableDrillButtons, turns it on.
  b->SetEnabled(false);
  return b;
}

}  // namespace

// Creates the controls from the outside in: a container has to exist before anything is placed on
// it, since each helper takes the parent's pointer. The window has an upper area, 270 high, where
// the opening screen and the drill panels share one place, and a lower area with the keyboard
// picture between two button columns. Panels that share a place are told apart by visibility
// alone, so whatever shows one must see to the others. The form's fields are filled here, and the
// column and button lists at the end of the file can be used only after this has run.
void TGVmainForm::BuildLayout() {
  SetCaption("Gorvane Typing Tutor");
  SetColor(0x00804000);
  TFont formFont = FontOf("System", 21, fsBold);
  SetFont(formFont);
  // With KeyPreview the form sees key events before the focused control does.
  KeyPreview = true;
  // The maximize icon is left out; the positions below are fixed for a client area of 794 x 554.
  SetBorderIcons(biSystemMenu | biMinimize);

  // ---- The opening screen -------------------------------------------------------------------
  Panel2 = Panel(this, "Panel2", 0, 0, 794, 270, clSilver);
  const TFont title = FontOf("Times New Roman", 64, fsBold | fsItalic);
  // The shadow is made before the front label, so that the navy text is drawn over the white one.
  TitleShadowLabel = TextLabel(Panel2, "TitleShadowLabel", 0, 0, "Gorvane Typing Tutor", title);
  TitleShadowLabel->SetFontColor(clWhite);
  TitleFrontLabel = TextLabel(Panel2, "TitleFrontLabel", 0, 0, "Gorvane Typing Tutor", title);
  TitleFrontLabel->SetFontColor(clNavy);
  {
    // The width is known only once the label has measured its text, so centring comes after
    // creation. A title 600 wide would get left = (794 - 600) / 2 = 97, with its shadow at 98.
    // Both labels have the same text and font, and the shadow sits one pixel right and down.
    int left = (794 - TitleFrontLabel->Width()) / 2;
    TitleFrontLabel->SetBounds(left, 6, TitleFrontLabel->Width(), TitleFrontLabel->Height());
    TitleShadowLabel->SetBounds(left + 1, 7, TitleShadowLabel->Width(), TitleShadowLabel->Height());
  }
  ForWindowsLabel = TextLabel(Panel2, "ForWindowsLabel", 0, 84, "For Windows",
                              FontOf("Times New Roman", 30, fsBold | fsItalic, clNavy));
  ForWindowsLabel->SetLeft((794 - ForWindowsLabel->Width()) / 2);
  Label163 = TextLabel(Panel2, "Label163", 0, 120, "Version", FontOf("MS Sans Serif", 15, fsBold, clMaroon));
  // AutoSize goes off before the bounds are set: otherwise the label would shrink to its text and
  // centring would have no effect. The box runs from 297 to 497, so its middle is x 397, the
  // middle of the 794-wide panel.
  Label163->SetAutoSize(false);
  Label163->SetBounds(297, 120, 200, 20);
  Label163->SetAlignment(taCenter);
  Panel35 = Panel(Panel2, "Panel35", 112, 148, 570, 88, clWhite, {}, bvLowered);
  QuickStartLabel = FixedLabel(Panel35, "QuickStartLabel", 10, 8, 550, 72,
                               "Quick Start Instructions:  Gorvane is very easy to use, just choose from the "
                               "menu above. If you should have any trouble, check the status bar below. More "
                               "complete instructions are available in all sections from the Help menu.",
                               FontOf("Arial", 16, 0));
  QuickStartLabel->SetWordWrap(true);
  QuickStartLabel->SetTransparent(true);
  Label127 = FixedLabel(Panel2, "Label127", 1, 245, 792, 24, "Choose from the menu above",
                        FontOf("MS Sans Serif", 16, fsBold, clYellow), taCenter);
  // This label is its own ground, unlike the drills' bars with their separate texts. It is also in
  // StatusBarLabels(), so a status bar colour chosen in the colour panel reaches the opening
  // screen too.
  Label127->SetColor(clMaroon);

  // ---- The name panel, inside the opening screen ---------------------------------------------
  Panel6 = Panel(Panel2, "Panel6", 204, 0, 385, 270, clSilver);
  // BitBtn1 and Button4 below set no font of their own and take this one from the panel.
  Panel6->SetFont(kSans13);
  Panel6->SetVisible(false);
  Panel34 = Panel(Panel6, "Panel34", 2, 2, 381, 26, clNavy, "Enter Your Name");
  Panel34->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  Label49 = FixedLabel(Panel6, "Label49", 10, 32, 365, 68,
                       "We need your first name to file away and retrieve your progress. If you're new, "
                       "type in your name below, else click it from the list, then click the OK button. "
                       "Use 10 letters or less.",
                       FontOf("MS Sans Serif", 13, 0));
  Label49->SetWordWrap(true);
  Label49->SetTransparent(true);
  ComboBox1 = Make<TComboBox>(Panel6, "ComboBox1", 10, 104, 365, 26, csSimple);
  ComboBox1->SetFont(FontOf("MS Sans Serif", 15, fsBold));
  ComboBox1->SetText(kNameBoxDefault);
  // The first two arrays hold the addresses of the form's fields, so the loop can fill each field
  // by index. The name arrays must keep the same order, or a field would point to a control with
  // another one's name.
  TLabel **slotLabels[] = {&Label50, &Label51, &Label52, &Label53};
  TRadioButton **slotButtons[] = {&RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8};
  static const char *const labelNames[] = {"Label50", "Label51", "Label52", "Label53"};
  static const char *const buttonNames[] = {"RadioButton5", "RadioButton6", "RadioButton7", "RadioButton8"};
  for (int k = 0; k < 4; ++k) {
    // The slots are 30 apart: k = 0 gives 140 and k = 3 gives 230, where the button ends at 254,
    // inside the panel's 270. The label sits 4 lower to line up with the button's text.
    int top = 140 + 30 * k;
    *slotLabels[k] = TextLabel(Panel6, labelNames[k], 14, top + 4, "User " + std::to_string(k + 1), kSans13);
    // Wide enough for ten of the widest letters; a name shows as typed, "&" included.
    auto *r = Make<TRadioButton>(Panel6, buttonNames[k], 70, top, 176, 24);
    r->SetColor(clSilver);
    r->SetFont(FontOf("MS Sans Serif", 15, fsBold));
    r->SetShowAccelChar(false);
    r->SetCaption(kFreeSlot);
    *slotButtons[k] = r;
    // The same button is kept twice: in its named field and here, where code can reach slot k by
    // index.
    slotButtons_[std::size_t(k)] = r;
  }
  BitBtn1 = Make<TBitBtn>(Panel6, "BitBtn1", 250, 148, 120, 36, bkOK);
  Button4 = Make<TButton>(Panel6, "Button4", 250, 194, 120, 36);
  Button4->SetCaption("&Delete Name");

  // ---- The beginners' drill area -------------------------------------------------------------
  Panel1 = Panel(this, "Panel1", 0, 0, 794, 270, clSilver);
  // The chart panels and the lines drill's Panel17 are children of this panel, so none of them can
  // be seen or used while it is hidden or disabled. It must be shown and enabled before anything
  // gives it the focus.
  Panel1->SetVisible(false);
  Panel1->SetEnabled(false);
  // Used for the title on both Panel1 and Panel17, at the same places, so the title does not jump
  // when Panel17 covers the beginners' drill.
  const TFont drillTitle = FontOf("Times New Roman", 26, fsBold | fsItalic, clNavy);
  TitleLabel1 = TextLabel(Panel1, "TitleLabel1", 12, 4, "Gorvane", drillTitle);
  TitleLabel2 = TextLabel(Panel1, "TitleLabel2", 12, 32, "Typing Tutor", drillTitle);
  BegDoingLabel = TextLabel(Panel1, "BegDoingLabel", 250, 14, "Beginners", FontOf("Arial", 19, fsBold, clNavy));
  const TFont rowFont = FontOf("Times New Roman", 21, fsBold, clGreen);
  const TFont boxFont = FontOf("Times New Roman", 21, fsBold);
  Bevel5 = Make<TBevel>(Panel1, "Bevel5", 250, 56, 253, 42);
  TypeThisLetterLabel = TextLabel(Panel1, "TypeThisLetterLabel", 262, 64, "Type this Key:", rowFont);
  CharToTypeLabel = FixedLabel(Panel1, "CharToTypeLabel", 430, 62, 30, 28, "", boxFont, taCenter);
  CharToTypeLabel->SetColor(clWhite);
  // Frames here lie one pixel outside what they surround: the box is 30 x 28 at (430, 62), the
  // bevel 32 x 30 at (429, 61). Move or resize the two together.
  Bevel13 = Make<TBevel>(Panel1, "Bevel13", 429, 61, 32, 30);
  GreenArrow = Make<TImage>(Panel1, "GreenArrow", 473, 63, 24, 26);
  Bevel1 = Make<TBevel>(Panel1, "Bevel1", 250, 104, 253, 106);
  Bevel8 = Make<TBevel>(Panel1, "Bevel8", 249, 103, 255, 108);
  // One line of the answer area: a caption, a letter box, and a shape with a mark over it, the box
  // and the shape each with a frame. The double pointers are addresses of the form's fields, which
  // the loop below fills; each is paired with the component name for that field.
  struct AnswerRow {
    TLabel **caption;
    const char *captionName, *text;
    TLabel **box;
    const char *boxName;
    TBevel **frame;
    const char *frameName;
    TShape **shape;
    const char *shapeName;
    TBevel **shapeFrame;
    const char *shapeFrameName;
    TImage **mark;
    const char *markName;
  };
  const AnswerRow rows[] = {
      {&Label3, "Label3", "Correct:", &BegCorrectLabel, "BegCorrectLabel", &Bevel14, "Bevel14", &Shape3, "Shape3",
       &Bevel97, "Bevel97", &GreenCheck, "GreenCheck"},
      {&Label4, "Label4", "You missed:", &BegYouMissedLabel, "BegYouMissedLabel", &Bevel15, "Bevel15", &Shape5,
       "Shape5", &Bevel87, "Bevel87", &RedCross, "RedCross"},
      {&Label5, "Label5", "by typing:", &BegByTypingLabel, "BegByTypingLabel", &Bevel16, "Bevel16", &Shape4,
       "Shape4", &Bevel78, "Bevel78", &RedArrow, "RedArrow"},
  };
  for (int i = 0; i < 3; ++i) {
    const AnswerRow &r = rows[i];
    // Gives 110, 144 and 178. The last row's frames end at 177 + 30 = 207, inside Bevel1, which
    // ends at 210. The shapes start in the panel's silver, so they do not stand out until
    // recoloured, and each mark is made after its shape to lie over it.
    int top = 110 + 34 * i;
    *r.caption = TextLabel(Panel1, r.captionName, 262, top + 2, r.text, rowFont);
    *r.box = FixedLabel(Panel1, r.boxName, 380, top, 30, 28, "", boxFont, taCenter);
    (*r.box)->SetColor(clWhite);
    *r.frame = Make<TBevel>(Panel1, r.frameName, 379, top - 1, 32, 30);
    *r.shape = Make<TShape>(Panel1, r.shapeName, 422, top, 30, 28);
    (*r.shape)->SetBrush(TBrush{clSilver, bsSolid});
    (*r.shape)->SetPen(TPen{clSilver, 1});
    *r.shapeFrame = Make<TBevel>(Panel1, r.shapeFrameName, 421, top - 1, 32, 30);
    *r.mark = Make<TImage>(Panel1, r.markName, 423, top + 1, 28, 26);
  }
  const std::pair<TImage *, Mark> marks[] = {
      {GreenArrow, Mark::GreenArrow}, {GreenCheck, Mark::GreenCheck}, {RedCross, Mark::RedCross}, {RedArrow, Mark::RedArrow}};
  for (auto [image, mark] : marks) {
    TPicture picture;
    // The mark is made at the image's present size, 24 x 26 for GreenArrow and 28 x 26 for the
    // other three, so the images must already exist with their bounds set.
    picture.SetImage(MarkPicture(mark, image->Width(), image->Height()));
    image->SetStretch(true);  // the 640 x 480 layout resizes the images
    image->AssignPicture(picture);
    // All four marks start hidden, with their pictures already loaded, so showing one later takes
    // only a change of visibility.
    image->SetVisible(false);
  }

  Panel29 = Panel(Panel1, "Panel29", 12, 64, 220, 172, clSilver);
  const TFont counterCaption = FontOf("MS Sans Serif", 13, fsBold, clNavy);
  const TFont counterValue = FontOf("MS Sans Serif", 16, fsBold);
  // The three counters repeat every 54 pixels: values at 26, 80 and 134, each with its caption 18
  // above and its bevel one pixel outside.
  SecondsCounterLabel = TextLabel(Panel29, "SecondsCounterLabel", 12, 8, "Seconds Counter", counterCaption);
  Label1 = FixedLabel(Panel29, "Label1", 12, 26, 90, 24, "0", counterValue, taCenter);
  Label1->SetColor(clWhite);
  Bevel4 = Make<TBevel>(Panel29, "Bevel4", 11, 25, 92, 26);
  CharactersDoneLabel = TextLabel(Panel29, "CharactersDoneLabel", 12, 62, "Characters Done", counterCaption);
  Label8 = FixedLabel(Panel29, "Label8", 12, 80, 90, 24, "0", counterValue, taCenter);
  Label8->SetColor(clWhite);
  Bevel6 = Make<TBevel>(Panel29, "Bevel6", 11, 79, 92, 26);
  AmountMissedLabel = TextLabel(Panel29, "AmountMissedLabel", 12, 116, "Amount missed", counterCaption);
  Label10 = FixedLabel(Panel29, "Label10", 12, 134, 90, 24, "0", counterValue, taCenter);
  Label10->SetColor(clWhite);
  Bevel11 = Make<TBevel>(Panel29, "Bevel11", 11, 133, 92, 26);

  // Right of the target row at its widest (the "<Enter>" layout and its arrow reach x 547).
  Panel28 = Panel(Panel1, "Panel28", 558, 56, 224, 180, clWhite, {}, bvLowered);
  Bevel3 = Make<TBevel>(Panel1, "Bevel3", 557, 55, 226, 182);
  // In the letters' colour, so the colour panel's dark grounds keep it readable.
  CommentsLabel = TextLabel(Panel28, "CommentsLabel", 8, 4, "Comments:", FontOf("MS Sans Serif", 13, fsBold, clBlack));
  Label47 = FixedLabel(Panel28, "Label47", 8, 24, 208, 150, "", FontOf("Arial", 16, 0));
  Label47->SetWordWrap(true);
  // The label paints its own ground, so it has to match Panel28's white or it would show as a
  // block. ApplyColourChoice keeps the rule by recolouring the panel and this label together.
  Label47->SetColor(clWhite);

  // A status bar along the bottom of a drill panel: its ground, then the left, centre and
  // right texts over it.
  const TFont statusFont = FontOf("MS Sans Serif", 15, fsBold, clYellow);
  // Returns the labels in the order ground, left, centre, right, which the std::tie calls below
  // depend on. The centre text spans 262 to 532, so its middle is x 397, the middle of the panel.
  auto statusBar = [&](TPanel *panel, const char *ground, const char *left, const char *centre,
                       const char *right) {
    TLabel *g = FixedLabel(panel, ground, 1, 245, 792, 24, "", statusFont);
    g->SetColor(clMaroon);
    std::array<TLabel *, 4> bar{g, FixedLabel(panel, left, 8, 248, 250, 20, "", statusFont),
                                FixedLabel(panel, centre, 262, 248, 270, 20, "", statusFont, taCenter),
                                FixedLabel(panel, right, 536, 248, 250, 20, "", statusFont, taRightJustify)};
    // Starts at 1 because the ground, at index 0, must stay opaque. The three texts are
    // transparent so that its colour shows behind them, and a colour change on the ground is
    // enough to recolour the bar.
    for (int i = 1; i < 4; ++i) bar[std::size_t(i)]->SetTransparent(true);
    return bar;
  };
  // tuple_cat turns the returned array into a tuple, which std::tie then assigns to the four
  // fields by position. Swapping two fields here would swap their places on the bar without any
  // compile error, as all have the same type.
  std::tie(Label2, RedBarLabel1, RedbarLabel2, RedBarLabel3) =
      std::tuple_cat(statusBar(Panel1, "Label2", "RedBarLabel1", "RedbarLabel2", "RedBarLabel3"));

  // Chart panels.
  const TFont chartCaption = FontOf("MS Sans Serif", 16, fsBold, clNavy);
  Panel3 = Panel(Panel1, "Panel3", 0, 0, 794, 270, clSilver);
  Label27 = TextLabel(Panel3, "Label27", 12, 6, "Letter Key Speed in Seconds", chartCaption);
  Label15 = TextLabel(Panel3, "Label15", 12, 240, "", FontOf("MS Sans Serif", 16, fsBold));
  Panel5 = Panel(Panel1, "Panel5", 0, 0, 794, 270, clSilver);
  Label43 = TextLabel(Panel5, "Label43", 12, 6, "Letter Accuracy for Each Key", chartCaption);
  Label44 = TextLabel(Panel5, "Label44", 12, 240, "", FontOf("MS Sans Serif", 16, fsBold));
  Panel14 = Panel(Panel1, "Panel14", 0, 0, 794, 270, clSilver);
  Panel15 = Panel(Panel1, "Panel15", 0, 0, 794, 270, clSilver);
  // Each of the four covers the whole of Panel1, so one left visible would hide the drill beneath
  // it.
  for (TPanel *p : {Panel3, Panel5, Panel14, Panel15}) {
    p->SetVisible(false);
    p->SetEnabled(false);
  }

  // The lines drill's panel.
  Panel17 = Panel(Panel1, "Panel17", 0, 0, 794, 270, clSilver);
  // Panel17 lies over all of Panel1 and is also its child: for the lines drill both have to be
  // visible and enabled. BitBtn2Click gives this panel the focus when the colour panel closes
  // during that drill.
  Panel17->SetVisible(false);
  Panel17->SetEnabled(false);
  Label161 = TextLabel(Panel17, "Label161", 12, 4, "Gorvane", drillTitle);
  Label170 = TextLabel(Panel17, "Label170", 12, 32, "Typing Tutor", drillTitle);
  Label169 = FixedLabel(Panel17, "Label169", 250, 10, 400, 24, "", FontOf("Arial", 19, 0), taCenter);
  Label169->SetColor(clWhite);
  std::tie(Label171, Label172, Label173, Label174) =
      std::tuple_cat(statusBar(Panel17, "Label171", "Label172", "Label173", "Label174"));
  Panel20 = Panel(Panel17, "Panel20", 250, 206, 294, 30, clSilver, "Press the <Spacebar> to start");
  Panel20->SetFont(FontOf("MS Sans Serif", 16, fsBold, clRed));
  Panel22 = Panel(Panel17, "Panel22", 300, 206, 194, 30, clSilver, "Press <Enter>");
  Panel22->SetFont(FontOf("MS Sans Serif", 16, fsBold, clRed));
  // Panel20 and Panel22 share one place, both centred on x 397 at the same height. Only this one
  // is hidden, so the spacebar prompt is what appears when Panel17 is first shown.
  Panel22->SetVisible(false);

  // ---- The keyboard picture and the side buttons -----------------------------------------------
  Image1 = Make<TImage>(this, "Image1", 103, 268, 587, 286);
  // The left column runs from x 2 to 101 and the right one from 692 to 791, either side of the
  // picture at 103 to 690. Row numbers follow the order of LeftColumn() and RightColumn(), top to
  // bottom.
  ButtonHandDelay = SideButton(this, "ButtonHandDelay", 2, 0, "Hand Delay", "Adjust delay before hands appear");
  ButtonDo10 = SideButton(this, "ButtonDo10", 2, 1, "10 Letters", "Do 10 letters before pausing");
  ButtonDo20 = SideButton(this, "ButtonDo20", 2, 2, "20 Letters", "Do 20 letters before pausing");
  ButtonDo30 = SideButton(this, "ButtonDo30", 2, 3, "30 Letters", "Do 30 letters before pausing");
  ButtonBegSoundOn = SideButton(this, "ButtonBegSoundOn", 2, 4, "Beep On", "Beep on error");
  ButtonBegSoundOff = SideButton(this, "ButtonBegSoundOff", 2, 5, "Beep Off", "No beep on error");
  ChangeColorsButton = SideButton(this, "ChangeColorsButton", 2, 6, "Colors", "Change the colors");
  ViewChartButton = SideButton(this, "ViewChartButton", 692, 0, "View Charts", "Pick from 4 charts");
  SeeAllKeysButton = SideButton(this, "SeeAllKeysButton", 692, 1, "See All Keys", "Show the letters on the keys");
  HideKeysButton = SideButton(this, "HideKeysButton", 692, 2, "Hide Keys", "Hide the letters on the keys");
  Button6 = SideButton(this, "Button6", 692, 3, "No Capitals", "Do lower case only");
  Button7 = SideButton(this, "Button7", 692, 4, "Add Capitals", "Add about 50% capitals");
  AddEnterButton = SideButton(this, "AddEnterButton", 692, 5, "Add Enter", "<Enter> required after each set");
  NoEnterButton = SideButton(this, "NoEnterButton", 692, 6, "No Enter", "No <Enter> required after each set");

  // ---- Panels over the keyboard picture, hidden at load -----------------------------------------
  const TFont statCaption = FontOf("MS Sans Serif", 16, fsBold, clNavy);
  const TFont statNote = FontOf("MS Sans Serif", 13, 0, clBlack);
  // This panel, Panel4, Panel7 and Panel21 have exactly the picture's bounds, so each covers it
  // completely when shown.
  BegStatsPanel = Panel(this, "BegStatsPanel", 103, 268, 587, 286, clSilver);
  BegStatsHeading = Panel(BegStatsPanel, "BegStatsHeading", 2, 2, 583, 28, clNavy, "Check your stats below");
  BegStatsHeading->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  // A results panel: rows of a caption, a white value box and a note, under its heading.
  struct ResultRow {
    TLabel **caption;
    const char *captionName, *text;
    TPanel **value;
    const char *valueName;
    // Width of the value box, which starts at x 230. At 50 it ends at 280, clear of the note at
    // 290; at 275 it ends at 505 and would run under a note, so that row has none.
    int width;
    const char *note;
  };
  // Places the rows from firstTop downwards, pitch apart, and stores the new controls through the
  // row's field addresses. The caller must choose values that fit 286: seven rows from 40 at pitch
  // 34 put the last box at 244 to 268.
  auto resultRows = [&](TPanel *panel, std::initializer_list<ResultRow> rows, int firstTop, int pitch) {
    int top = firstTop;
    for (const ResultRow &r : rows) {
      *r.caption = TextLabel(panel, r.captionName, 16, top + 3, r.text, statCaption);
      *r.value = ValueBox(panel, r.valueName, 230, top, r.width);
      // No field keeps the note's label, as its text is fixed. Its name is built from the value's,
      // so "label14" gives "label14Note". A null note makes no label at all.
      if (r.note) TextLabel(panel, (std::string(r.valueName) + "Note").c_str(), 290, top + 5, r.note, statNote);
      top += pitch;
    }
  };
  resultRows(BegStatsPanel,
             {{&Label13, "Label13", "Time:", &label14, "label14", 50, "(In seconds)"},
              {&Label83, "Label83", "Best Time:", &label84, "label84", 50, "(In seconds)"},
              {&Label87, "Label87", "Correct, this series:", &label88, "label88", 50, "(Correct this set of letters)"},
              {&Label89, "Label89", "Correct, this session:", &label90, "label90", 50, "(Percent correct this session)"},
              {&Label12, "Label12", "Slowest Character:", &label11, "label11", 50, "(Took longest to type)"},
              {&Label85, "Label85", "Characters Missed:", &label86, "label86", 275, nullptr},
              {&Label91, "Label91", "Correct, last session:", &label92, "label92", 50, nullptr}},
             40, 34);
  BegStatsPanel->SetVisible(false);

  Panel4 = Panel(this, "Panel4", 103, 268, 587, 286, clSilver, "View Charts");
  Panel4->SetVisible(false);
  Panel7 = Panel(this, "Panel7", 103, 268, 587, 286, clSilver);
  Panel30 = Panel(Panel7, "Panel30", 2, 2, 583, 28, clNavy, "Choose Colors");
  Panel30->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  // Sets only the panel's font. The colour groups and the OK and Default buttons are built by
  // NeedColourPanel on first use, so until then BitBtn2 and Button5 must not be used.
  PrepareColourPanel();
  Panel7->SetVisible(false);

  Panel21 = Panel(this, "Panel21", 103, 268, 587, 286, clSilver);
  Panel33 = Panel(Panel21, "Panel33", 2, 2, 583, 28, clNavy, "Check your stats below");
  Panel33->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  // Six rows from 44 at pitch 38: the last box starts at 234 and ends at 258, inside the panel.
  resultRows(Panel21,
             {{&Label185, "Label185", "Elapsed time :", &label192, "label192", 50, "(In seconds)"},
              {&Label186, "Label186", "Raw W.P.M. :", &label193, "label193", 50, "(If no errors)"},
              {&Label187, "Label187", "W.P.M. with errors :", &label194, "label194", 50, "(1 WPM penalty per error)"},
              {&Label188, "Label188", "Best W.P.M. :", &label195, "label195", 50, "(So far this session)"},
              {&Label189, "Label189", "Errors :", &label196, "label196", 50, "(Errors not backspaced)"},
              {&Label190, "Label190", "Accuracy :", &label197, "label197", 50, "(Correct percent)"}},
             44, 38);
  Panel21->SetVisible(false);
  Panel21->SetEnabled(false);
}

// The array holds pointers to the form's own buttons, listed from row 0 down. Its length is part
// of the return type, so a change to the column also means a change to the declaration.
std::array<TButton *, 7> TGVmainForm::LeftColumn() const {
  return {ButtonHandDelay, ButtonDo10, ButtonDo20, ButtonDo30, ButtonBegSoundOn, ButtonBegSoundOff, ChangeColorsButton};
}
std::array<TButton *, 7> TGVmainForm::RightColumn() const {
  return {ViewChartButton, SeeAllKeysButton, HideKeysButton, Button6, Button7, AddEnterButton, NoEnterButton};
}
// In the order of DisableDrillButtons.
std::array<TButton *, 14> TGVmainForm::DrillButtons() const {
  // The same fourteen buttons as LeftColumn() and RightColumn() together, each once, but not in
  // screen order; use the column lists where position matters, and keep all three in step.
  return {ButtonHandDelay, ButtonDo10, ButtonDo20,      ButtonDo30,       ButtonBegSoundOn,
          ButtonBegSoundOff, NoEnterButton, ViewChartButton, HideKeysButton, SeeAllKeysButton,
          ChangeColorsButton, Button6, Button7, AddEnterButton};
}
