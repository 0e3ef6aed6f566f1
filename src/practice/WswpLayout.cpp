// The word game's stored layout and menu. Client coordinates of a 601 x 343 client area below
// the menu bar.
#include <utility>

#include "main/LayoutParts.h"
#include "practice/Wswp.h"

namespace {

// Builds the window's controls and menu in code, with fixed pixel positions. The helpers here
// create recurring pieces (titles, white boxes, button pairs, word columns) and hand the created
// controls back through reference parameters, which fills the form's members. BuildLayout places
// these pieces and creates the timers without handlers; BindHandlers connects them afterwards.
// BuildMenu does not touch the layout and connects its own items, so it can run first.
const TFont kSans13 = FontOf("MS Sans Serif", 13, fsBold);
const TFont kWordFont = FontOf("MS Sans Serif", 24, fsBold);

// Automatic sizing is off so that the given width holds; centred and right-aligned captions are
// placed within that width, not within the text's own.
TLabel *TitleLabel(TWinControl *parent, const char *name, int left, int top, int width, const char *caption,
                TAlignment align = taLeftJustify, TColor color = clBlack) {
  auto *l = Make<TLabel>(parent, name, left, top, width, 16);
  l->SetAutoSize(false);
  l->SetTransparent(true);
  l->SetFont(FontOf("MS Sans Serif", 13, fsBold, color));
  l->SetAlignment(align);
  l->SetCaption(caption);
  return l;
}

TPanel *Box(TWinControl *parent, const char *name, int left, int top, int width, int height,
            const char *caption = "", TBevelCut outer = bvNone) {
  auto *p = Make<TPanel>(parent, name, left, top, width, height);
  p->SetColor(clWhite);
  p->SetBevel(outer);
  p->SetCaption(caption);
  return p;
}

// One exclusive pair of speed buttons in its own small panel, the first one down.
TPanel *SpeedPair(TWinControl *parent, const char *name, int left, int buttonWidth, TSpeedButton *&first,
                  const char *firstName, const char *firstCaption, TSpeedButton *&second, const char *secondName,
                  const char *secondCaption) {
  // The panel is two pixels wider than its buttons, one for each edge: with 48-pixel buttons it is
  // 98 wide and they start at 1 and 49.
  auto *p = Make<TPanel>(parent, name, left, 18, 2 * buttonWidth + 2, 22);
  p->SetBevel(bvLowered);
  auto make = [&](TSpeedButton *&b, const char *n, const char *c, int x) {
    b = Make<TSpeedButton>(p, n, x, 1, buttonWidth, 20);
    // All pairs share group number 1 and stay independent because speed buttons group within their
    // own parent, here the pair's panel.
    b->GroupIndex = 1;
    b->SetFont(kSans13);
    b->SetCaption(c);
  };
  make(first, firstName, firstCaption, 1);
  make(second, secondName, secondCaption, 1 + buttonWidth);
  // Follows the group assignment, since a speed button can stay down only as a member of a group.
  first->SetDown(true);
  return p;
}

// A column of 16 line labels in a white scroll box, with its title and counter.
TPanel *Column(TWinControl *parent, const char *name, int left, const char *title, TLabel *&titleLabel,
               const char *titleName, TScrollBox *&box, const char *boxName, int firstLabel,
               std::array<TLabel *, kSetWords> &lines, const char *countTitle, TLabel *&countLabel,
               const char *countName, TPanel *&counter, const char *counterName) {
  auto *p = Make<TPanel>(parent, name, left, 46, 145, 246);
  titleLabel = TitleLabel(p, titleName, 0, 4, 145, title, taCenter);
  box = Make<TScrollBox>(p, boxName, 5, 22, 135, 192);
  box->SetColor(clWhite);
  // Sixteen lines of 16 pixels need 256, more than the box's 192, so twelve lines fit and the rest
  // is reached by scrolling. The increment of 16 moves one line per step.
  box->SetVertRange(300);
  box->SetVertIncrement(16);
  for (int line = 1; line <= kSetWords; ++line) {
    auto *l = Make<TLabel>(box, ("Label" + std::to_string(firstLabel + line - 1)).c_str(), 1, 16 * (line - 1), 0, 0);
    l->SetTransparent(true);
    l->SetFont(kSans13);
    l->SetCaption("****");
    // Kept in order, so that MissedLine and CorrectLine can find a line by its number. The
    // 16-pixel spacing is used again in ResetWordColumns and must agree with it.
    lines.at(std::size_t(line - 1)) = l;
  }
  countLabel = TitleLabel(p, countName, 4, 222, 104, countTitle);
  counter = Box(p, counterName, 109, 219, 32, 22, "0", bvLowered);
  counter->SetFont(kSans13);
  return p;
}

}  // namespace

// The parts tile the client area: columns at 4 and 452, each 145 wide, enclose the 295-pixel
// middle at 153, with 4 pixels between neighbours. Changing one width means moving what lies to
// its right.
void TWordSweep::BuildLayout() {
  SetCaption("Gorvane Word Sweep");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  SetFont(kSans13);
  // Lets FormKeyPress see each key before the focused control, so typing works while the scroll
  // bar has the focus.
  KeyPreview = true;
  SetClientSize(601, 343);
  SetEnabled(false);  // the opener enables it

  // ---- Top bar ----
  Panel5 = Make<TPanel>(this, "Panel5", 0, 0, 601, 42);
  FontTitle = TitleLabel(Panel5, "FontTitle", 8, 2, 96, "Font:");
  Panel11 = SpeedPair(Panel5, "Panel11", 6, 48, SpeedButton1, "SpeedButton1", "Sans", SpeedButton2, "SpeedButton2",
                      "Serifs");
  StyleTitle = TitleLabel(Panel5, "StyleTitle", 120, 2, 130, "Font Style:");
  Panel12 = SpeedPair(Panel5, "Panel12", 118, 64, SpeedButton3, "SpeedButton3", "Bold", SpeedButton4,
                      "SpeedButton4", "Regular");
  GaugeTitle = TitleLabel(Panel5, "GaugeTitle", 264, 2, 110, "Counter Gauge:");
  Panel13 = SpeedPair(Panel5, "Panel13", 262, 48, SpeedButton5, "SpeedButton5", "Show", SpeedButton6,
                      "SpeedButton6", "Hide");
  Button2 = Make<TButton>(Panel5, "Button2", 404, 8, 88, 26);
  Button2->SetCaption("Colors");
  Button3 = Make<TButton>(Panel5, "Button3", 504, 8, 88, 26);
  Button3->SetCaption("Exit");

  // ---- Columns ----
  Panel1 = Column(this, "Panel1", 4, "Missed Words", MissedTitle, "MissedTitle", ScrollBox1, "ScrollBox1", 5,
                  missedLines_, "Number missed:", MissedCountTitle, "MissedCountTitle", Panel9, "Panel9");
  Panel3 = Column(this, "Panel3", 452, "Correct Words", CorrectTitle, "CorrectTitle", ScrollBox2, "ScrollBox2", 21,
                  correctLines_, "Number correct:", CorrectCountTitle, "CorrectCountTitle", Panel10, "Panel10");

  // ---- Middle ----
  Panel2 = Make<TPanel>(this, "Panel2", 153, 46, 295, 246);
  WordTitle = TitleLabel(Panel2, "WordTitle", 0, 4, 295, "Type This Word", taCenter);
  Panel6 = Box(Panel2, "Panel6", 37, 23, 221, 36);
  Panel6->SetFont(kWordFont);
  BiGauge1 = Make<TGauge>(Panel2, "BiGauge1", 37, 65, 221, 14);
  BiGauge1->SetMin(0);
  // One gauge unit is one word, so the bar is full when the last word is shown.
  BiGauge1->SetMax(kSetWords);
  BiGauge1->SetBevelSize(0);
  BiGauge1->SetBarColor(clNavy);
  Panel7 = Box(Panel2, "Panel7", 37, 85, 221, 36);
  Panel7->SetFont(kWordFont);
  Panel8 = Box(Panel2, "Panel8", 77, 129, 141, 20);
  Panel8->SetFont(kSans13);
  ScrollBar1 = Make<TScrollBar>(Panel2, "ScrollBar1", 37, 154, 221, 17);
  // The range is in milliseconds, a tenth of a second to five seconds, and the small change of 100
  // equals one displayed tenth. FormCreate then moves the bar to 2500.
  ScrollBar1->SetParams(100, 100, 5000);
  ScrollBar1->SetSmallChange(100);
  ScrollBar1->SetLargeChange(1000);
  BestTimeTitle = TitleLabel(Panel2, "BestTimeTitle", 60, 184, 110, "Your best time:");
  // The starting caption has to be numeric, because FinishSet converts it before comparing times.
  Panel15 = Box(Panel2, "Panel15", 172, 181, 64, 22, "99999", bvLowered);
  Panel15->SetFont(kSans13);
  Button1 = Make<TButton>(Panel2, "Button1", 72, 211, 151, 28);
  Button1->SetCaption("Clear Best Time");
  // Created without bounds; FormCreate sizes each one from the control it frames.
  for (auto [bevel, name] : {std::pair{&Bevel1, "Bevel1"}, {&Bevel2, "Bevel2"}, {&Bevel3, "Bevel3"}, {&Bevel4, "Bevel4"}})
    *bevel = new TBevel(Panel2, name);

  // ---- Prompt and status bar ----
  Panel14 = Make<TPanel>(this, "Panel14", 153, 296, 295, 24);
  Panel14->SetBevel(bvNone);
  Panel14->SetFont(FontOf("MS Sans Serif", 15, fsBold, clRed));
  // Must match kPrompt letter for letter, since Timer2Timer compares the caption with it to choose
  // the blink phase.
  Panel14->SetCaption("Press the Spacebar to begin");
  Panel4 = Make<TPanel>(this, "Panel4", 0, 323, 601, 20);
  Panel4->SetColor(clMaroon);
  Panel4->SetBevel(bvLowered);
  Label38 = TitleLabel(Panel4, "Label38", 6, 2, 290, "", taLeftJustify, clYellow);
  Label39 = TitleLabel(Panel4, "Label39", 300, 2, 295, "", taRightJustify, clYellow);

  // Only the blink timer starts enabled, because the window opens with the prompt showing;
  // StartSet starts the other two. At 330 ms per phase, a full blink takes 660 ms.
  Timer1 = NewTimer(2500, false, {});
  Timer2 = NewTimer(330, true, {});
  Timer3 = NewTimer(100, false, {});
}

void TWordSweep::BuildMenu() {
  struct GroupItem {
    const char *name;
    const char *caption;
  };
  static constexpr GroupItem groups[kWordGroups] = {
      {"CommonWordsupto4letters1", "Common Words: up to 4 letters (group 1)"},
      {"CommonWordsupto4lettersgroup21", "Common Words: up to 4 letters (group 2)"},
      {"CommonWordsupto4lettersgroup31", "Common Words: up to 4 letters (group 3)"},
      {"CommonWordsupto6lettersgroup11", "Common Words: up to 6 letters (group 1)"},
      {"CommonWordsupto6lettersgroup21", "Common Words: up to 6 letters (group 2)"},
      {"CommonWordsupto8lettersgroup11", "Common Words: up to 8 letters (group 1)"},
      {"CommonWordsupto8lettersgroup21", "Common Words: up to 8 letters (group 2)"},
  };
  using Click = void (TWordSweep::*)();
  // Runs parallel to the groups table and is read with the same index, so both must keep the same
  // order: index 3 is the first six-letter entry and its handler selects group 4.
  static constexpr Click clicks[kWordGroups] = {
      &TWordSweep::CommonWordsupto4letters1Click,       &TWordSweep::CommonWordsupto4lettersgroup21Click,
      &TWordSweep::CommonWordsupto4lettersgroup31Click, &TWordSweep::CommonWordsupto6lettersgroup11Click,
      &TWordSweep::CommonWordsupto6lettersgroup21Click, &TWordSweep::CommonWordsupto8lettersgroup11Click,
      &TWordSweep::CommonWordsupto8lettersgroup21Click,
  };
  MainMenu1 = std::make_unique<TMainMenu>();
  ChooseWords1 = MainMenu1->Add("ChooseWords1", "&Choose Words");
  for (int g = 0; g < kWordGroups; ++g) {
    // A copy made in each pass, so every menu item keeps its own handler after the loop has ended.
    Click click = clicks[g];
    GroupItems[std::size_t(g)] = new TMenuItem(ChooseWords1, groups[g].name, groups[g].caption, [this, click] { (this->*click)(); });
    // Separators follow the third and fifth items, dividing the groups by word length into three,
    // two and two.
    if (g == 2 || g == 4) new TMenuItem(ChooseWords1, "N" + std::to_string(g == 2 ? 1 : 2), "-");
  }
  ExitWordSweep1 = new TMenuItem(ChooseWords1, "ExitWordSweep1", "&Exit Word Sweep", [this] { ExitWordSweep1Click(); });
  Help1 = MainMenu1->Add("Help1", "&Help");
  OpenHelp1 = new TMenuItem(Help1, "OpenHelp1", "&Open Help", [this] { OpenHelp1Click(); });
  // The form receives a plain pointer while MainMenu1 keeps ownership, so the menu must not be
  // replaced or reset while the form still uses it.
  SetMenu(MainMenu1.get());
}
