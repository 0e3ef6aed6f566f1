// The speed and accuracy charts: the chooser, the four charts and their buttons.
#include "main/Charts.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <string>

#include "main/Gvmain.h"
#include "main/Keys.h"

namespace {

const TFont kButtonFont = FontOf("MS Sans Serif", 13, fsBold);
const TFont kTitleFont = FontOf("MS Sans Serif", 16, fsBold, clNavy);
const TFont kScaleFont = FontOf("MS Sans Serif", 13, fsBold);

template <class T>
T *Make(TWinControl *parent, const std::string &name, int left, int top, int width, int height) {
  auto *c = new T(parent, name);
  c->SetBounds(left, top, width, height);
  return c;
}

TLabel *BoxLabel(TLabel *l, int left, int top, int width, int height, const std::string &caption, const TFont &font,
                 TAlignment align, TColor color, bool transparent) {
  l->SetAutoSize(false);
  l->SetBounds(left, top, width, height);
  l->SetFont(font);
  l->SetAlignment(align);
  l->SetColor(color);
  l->SetTransparent(transparent);
  l->SetCaption(caption);
  return l;
}

// A flat filled rectangle: the plot ground, grid and base lines.
TShape *Strip(TWinControl *parent, const std::string &name, int left, int top, int width, int height, TColor color) {
  auto *s = Make<TShape>(parent, name, left, top, width, height);
  s->SetPen(TPen{color, 0});
  s->SetBrush(TBrush{color, bsSolid});
  return s;
}

// The key-caption line under the bars: it keeps its caption as given and draws each of its
// characters centred over that key's bar, so the letters stay on their bars at any font size
// and after the 80 % scaling.
class KeyCaptionLine : public TLabel {
public:
  KeyCaptionLine(TWinControl *parent, std::string name) : TLabel(parent, std::move(name)) {}
  void SetBars(std::vector<TShape *> bars) {
    bars_ = std::move(bars);
    Invalidate();
  }

  void Paint(QPainter &p) override {
    if (!Transparent()) p.fillRect(QRect(0, 0, width_, height_), ToQColor(color_));
    p.setFont(font_.ToQFont());
    p.setPen(enabled_ ? ToQColor(font_.Color) : QColor(128, 128, 128));
    std::size_t bar = 0;
    for (QChar ch : MnemonicText(caption_, false)) {
      if (ch == QLatin1Char(' ')) continue;
      if (bar == bars_.size()) break;
      const TShape *b = bars_[bar++];
      int centre = b->Left() + b->Width() / 2 - left_;
      p.drawText(QRect(centre - 20, 0, 40, height_), Qt::AlignTop | Qt::AlignHCenter, QString(ch));
    }
  }

private:
  std::vector<TShape *> bars_;
};

// ---- The chart tables (800 layout) ---------------------------------------------------------------

constexpr std::string_view kLetterKeys = "asdfghjkl;qwertyuiopzxcvbnm,.";
constexpr std::string_view kSymbolKeys = "1234567890!():'\"?-`~@#$%^&*_=+[]{}<>/\\|";

constexpr TColor kSpeedColour = 0x00FF8000, kAccuracyColour = 0x00408000;
constexpr int kPlotLeft = 60, kPlotWidth = 675, kPlotTop = 40, kBaseLine = 190, kGridStep = 30;

struct BarGroup {
  int count;
  int left;
  const char *legend;
};

struct ChartDesign {
  const char *title;
  std::string_view keys;
  std::array<BarGroup, 3> groups;
  int barWidth, barPitch;
  TColor colour;
  bool speed;
  const char *keyCaption;
  int captionPixels;
  const char *exitName, *exitCaption, *thisName, *lastName, *usersName, *keyCaptionName, *legendName;
};

const char *const kLetterCaption = "A S D F G H J K L ;   Q W E R T Y U I O P    Z X C V B N M , .";
const char *const kSymbolCaption = "1 2 3 4 5 6 7 8 9 0  ! ( ) : ' \" ? -  ` ~ @ # $ % ^ && * _ = + [ ] { } < > / \\ |";

const ChartDesign kLetterSpeed{"Letter Key Speed in Seconds",
                             kLetterKeys,
                             {{{10, 79, "Home Row Keys"}, {10, 299, "Top Row Keys"}, {9, 529, "Bottom Row Keys"}}},
                             16, 20, kSpeedColour, true, kLetterCaption, 16,
                             "ExitChartButton", "&Exit Chart", "Button3", "LastSessionButton", "UsersNameLabel1",
                             "Label15", nullptr};
const ChartDesign kSymbolSpeed{"Number and Symbol Speed in Seconds",
                             kSymbolKeys,
                             {{{10, 78, "Numbers"}, {8, 245, "Puncuation"}, {21, 381, "Symbols"}}},
                             14, 16, kSpeedColour, true, kSymbolCaption, 13,
                             "ExitChartButton3", "&Exit Charts", "Button9", "Button10", "UsersNameLabel2",
                             "Label125", "Image3"};
const ChartDesign kLetterAccuracy{"Letter Accuracy for Each Key",
                                kLetterKeys,
                                {{{10, 87, "Home Row Keys"}, {10, 306, "Top Row Keys"}, {9, 525, "Bottom Row Keys"}}},
                                16, 20, kAccuracyColour, false, kLetterCaption, 16,
                                "ExitChartbutton2", "&Exit Chart", "Button2", "Button1", "UsersNameLabel3",
                                "Label44", nullptr};
const ChartDesign kSymbolAccuracy{"Number and Symbol Key Accuracy",
                                kSymbolKeys,
                                {{{10, 78, "Numbers"}, {8, 246, "Puncuation"}, {21, 381, "Symbols"}}},
                                14, 16, kAccuracyColour, false, kSymbolCaption, 13,
                                "ExitChartButton4", "&Exit Chart", "Button12", "Button13", "UsersNameLabel4",
                                "Label153", "Image2"};

// Scale marks from the lowest grid line up; the speed scale counts seconds, the accuracy scale
// percent.
constexpr std::array<const char *, 4> kSecondsScale{"1", "2", "3", "4"};
constexpr std::array<const char *, 5> kPercentScale{"20", "40", "60", "80", "100"};

// The legend drawn on the small layout: x of each key of the number and symbol charts on the
// legend image. The step after the underscore is 12.
int LegendX(int position) {
  if (position < 10) return 6 + 13 * position;
  if (position < 18) return 142 + 13 * (position - 10);
  int i = position - 18;
  return (i < 10 ? 249 : 248) + 13 * i;
}
// The width of a key's place on the legend: the step to the next key of its group.
int LegendPlace(int position) {
  const int step = LegendX(position + 1) - LegendX(position);
  return step == 12 || step == 13 ? step : 13;
}

// ---- Bar heights ---------------------------------------------------------------------------------

// The geometry of the layout in force: the 640 x 480 layout is the 800 layout at 80 %.
struct ChartScale {
  int MaxHeight, BaseLine;
  int PixelsNum, PixelsDen;  // pixels per tenth of a second, as a ratio
};
ChartScale CurrentScale() {
  // 2.4 pixels per tenth on the small layout keeps the bars on its 24-pixel grid of seconds.
  return Gv.Small640Layout ? ChartScale{120, 152, 12, 5} : ChartScale{150, 190, 3, 1};
}

// A damaged progress file can hold any figure: clamped, a bar stays within its chart.
Real Clamp(Real x, Real high) {
  if (!(x > Real())) return Real();
  return x > high ? high : x;
}

int SpeedBarHeight(Real tenths, const ChartScale &s) {
  // The chart is full at 5 seconds on both layouts.
  Real full = Real(s.MaxHeight) * Real(s.PixelsDen) / Real(s.PixelsNum);
  return Round(Clamp(tenths, full) * Real(s.PixelsNum) / Real(s.PixelsDen));
}

int AccuracyBarHeight(Real fraction, const ChartScale &s) { return Round(Clamp(fraction, Real(1)) * Real(s.MaxHeight)); }

void SetBar(TShape *bar, int height, const ChartScale &s) {
  bar->SetBounds(bar->Left(), s.BaseLine - height, bar->Width(), height);
}

void ShowPanel(TPanel *p) {
  p->SetEnabled(true);
  p->Show();
}
void HidePanel(TPanel *p) {
  p->SetEnabled(false);
  p->Hide();
}

// ---- Building a chart ------------------------------------------------------------------------------

TButton *ChartButton(TPanel *panel, const char *name, int left, int width, const char *caption) {
  auto *b = Make<TButton>(panel, name, left, 6, width, 28);
  b->SetFont(kButtonFont);
  b->SetCaption(caption);
  return b;
}

// What the window reaches before the chart is first needed (the statistics font sizes and the
// small layout's corrections): the panel's place, its title and its key-caption line. title is
// the panel's title label if it has one; caption is its key-caption label if it has one: a plain
// label is replaced by the caption line that keeps to the bars.
void PrepareChart(ChartView &v, TPanel *panel, TLabel *title, TLabel *&caption, const ChartDesign &design) {
  v.Panel = panel;
  v.Keys = design.keys;
  panel->SetBounds(0, 0, 794, 239);
  panel->SetCaption("");
  if (!title) title = new TLabel(panel, panel->Name() + "Title");
  v.Title = BoxLabel(title, 8, 8, 310, 22, design.title, kTitleFont, taCenter, clWhite, false);
  delete caption;
  caption = new KeyCaptionLine(panel, design.keyCaptionName);
  v.KeyCaption = BoxLabel(caption, kPlotLeft, kBaseLine, kPlotWidth, 18, design.keyCaption,
                          FontOf("MS Sans Serif", design.captionPixels, fsBold), taLeftJustify,
                          clWhite, false);
}

// The rest of a chart, made when it is first needed; every control sets its own font.
void BuildChart(ChartView &v, const ChartDesign &design) {
  TPanel *panel = v.Panel;
  const std::string name = panel->Name();
  v.Exit = ChartButton(panel, design.exitName, 330, 92, design.exitCaption);
  v.ThisSession = ChartButton(panel, design.thisName, 428, 100, "&This Session");
  v.LastSession = ChartButton(panel, design.lastName, 534, 100, "&Last Session");
  v.UsersName = BoxLabel(new TLabel(panel, design.usersName), 646, 8, 140, 22, "", kTitleFont, taCenter, clWhite, false);
  v.UsersName->SetShowAccelChar(false);  // the name as typed, "&" included

  // The plot: a white ground, a grid line every 30 pixels up to the plot top, the scales at both
  // sides of it and the scale's word written downwards at the left edge.
  Strip(panel, name + "Plot", kPlotLeft, kPlotTop, kPlotWidth, kBaseLine - kPlotTop, clWhite);
  for (int y = kBaseLine - kGridStep, i = 1; y >= kPlotTop; y -= kGridStep, ++i)
    Strip(panel, name + "Grid" + std::to_string(i), kPlotLeft, y, kPlotWidth, 1, clSilver);
  auto scaleMark = [&](int i, const char *text) {
    int y = kBaseLine - kGridStep * (i + 1) - 8;
    const std::string n = name + "Scale" + std::to_string(i + 1);
    BoxLabel(new TLabel(panel, n + "L"), 22, y, 34, 16, text, kScaleFont, taRightJustify, clSilver, true);
    BoxLabel(new TLabel(panel, n + "R"), 740, y, 34, 16, text, kScaleFont, taLeftJustify, clSilver, true);
  };
  if (design.speed)
    for (std::size_t i = 0; i < kSecondsScale.size(); ++i) scaleMark(int(i), kSecondsScale[i]);
  else
    for (std::size_t i = 0; i < kPercentScale.size(); ++i) scaleMark(int(i), kPercentScale[i]);
  const std::string_view word = design.speed ? "Seconds" : "Correct%";
  const int wordTop = (kPlotTop + kBaseLine) / 2 - 15 * int(word.size()) / 2;
  for (std::size_t i = 0; i < word.size(); ++i)
    BoxLabel(new TLabel(panel, name + "Word" + std::to_string(i + 1)), 4, wordTop + 15 * int(i), 16, 15,
             std::string(1, word[i]), FontOf("MS Sans Serif", 13, fsBold, clNavy), taCenter, clSilver, true);

  // The bars, group by group, standing on the base line; a bar of height 0 shows nothing.
  for (const BarGroup &g : design.groups)
    for (int j = 0; j < g.count; ++j) {
      auto *bar = Make<TShape>(panel, name + "Bar" + std::to_string(v.Bars.size() + 1), g.left + design.barPitch * j,
                               kBaseLine, design.barWidth, 0);
      bar->SetBrush(TBrush{design.colour, bsSolid});
      v.Bars.push_back(bar);
    }

  // The key-caption line keeps to the bars; the small layout's drawn legend goes in its place,
  // the base line over both, and the group legends under them.
  static_cast<KeyCaptionLine *>(v.KeyCaption)->SetBars(v.Bars);
  if (design.legendName) {
    v.Legend = Make<TImage>(panel, design.legendName, 71, kBaseLine, 650, 20);
    v.Legend->Hide();
  }
  Strip(panel, name + "BaseLine", kPlotLeft, kBaseLine, kPlotWidth, 1, clGray);
  for (std::size_t i = 0; i < design.groups.size(); ++i) {
    const BarGroup &g = design.groups[i];
    int width = design.barPitch * (g.count - 1) + design.barWidth;
    BoxLabel(new TLabel(panel, name + "Legend" + std::to_string(i + 1)), g.left - 20, 212, width + 40, 16, g.legend,
             FontOf("MS Sans Serif", 13, fsBold, clNavy), taCenter, clSilver, true);
  }
}

}  // namespace

void TGVmainForm::PrepareCharts() {
  charts_ = std::make_unique<ChartControls>();
  ChartControls &c = *charts_;
  // The chooser, over the keyboard picture.
  Panel4->SetBounds(324, 274, 359, 239);
  Panel4->SetCaption("");
  Panel4->SetEnabled(false);
  PrepareChart(c.LetterSpeed, Panel3, Label27, Label15, kLetterSpeed);
  PrepareChart(c.SymbolSpeed, Panel14, nullptr, c.Label125, kSymbolSpeed);
  PrepareChart(c.LetterAccuracy, Panel5, Label43, Label44, kLetterAccuracy);
  PrepareChart(c.SymbolAccuracy, Panel15, nullptr, c.Label153, kSymbolAccuracy);
}

ChartControls &TGVmainForm::NeedCharts() {
  ChartControls &c = *charts_;
  if (!c.SeeChartButton) MakeScaled({Panel4, Panel3, Panel14, Panel5, Panel15}, [this] { BuildCharts(); });
  return c;
}

void TGVmainForm::BuildCharts() {
  ChartControls &c = *charts_;
  c.ChooserCaption = Make<TPanel>(Panel4, "ChartChooserCaption", 2, 2, 355, 28);
  c.ChooserCaption->SetColor(clNavy);
  c.ChooserCaption->SetFont(FontOf("MS Sans Serif", 16, fsBold, clWhite));
  c.ChooserCaption->SetCaption("Choose chart to view");
  struct Choice {
    TRadioButton *&button;
    const char *name, *caption;
  };
  const Choice choices[] = {
      {c.RadioButton1, "RadioButton1", "Letter key speed."},
      {c.RadioButton2, "RadioButton2", "Number and symbol key speed."},
      {c.RadioButton3, "RadioButton3", "Letter key accuracy."},
      {c.RadioButton4, "RadioButton4", "Number and symbol key accuracy."},
  };
  for (int i = 0; i < 4; ++i) {
    auto *r = Make<TRadioButton>(Panel4, choices[i].name, 28, 44 + 32 * i, 310, 24);
    r->SetColor(clSilver);
    r->SetFont(FontOf("MS Sans Serif", 15, fsBold));
    r->SetCaption(choices[i].caption);
    choices[i].button = r;
  }
  c.RadioButton1->SetChecked(true);
  c.SeeChartButton = Make<TButton>(Panel4, "SeeChartButton", 44, 184, 120, 36);
  c.SeeChartButton->SetCaption("See Chart");
  c.CancelCharts = Make<TButton>(Panel4, "CancelCharts", 196, 184, 120, 36);
  c.CancelCharts->SetCaption("Cancel");
  for (TButton *b : {c.SeeChartButton, c.CancelCharts}) b->SetFont(FontOf("MS Sans Serif", 15, fsBold));

  for (auto [view, design] : {std::pair{&c.LetterSpeed, &kLetterSpeed}, {&c.SymbolSpeed, &kSymbolSpeed},
                              {&c.LetterAccuracy, &kLetterAccuracy}, {&c.SymbolAccuracy, &kSymbolAccuracy}})
    BuildChart(*view, *design);

  c.SeeChartButton->OnClick = [this] { SeeChartButtonClick(); };
  c.CancelCharts->OnClick = [this] { CancelChartsClick(); };
  c.Button3->OnClick = [this] { Button3Click(); };
  c.Button9->OnClick = [this] { Button9Click(); };
  c.LastSessionButton->OnClick = [this] { LastSessionButtonClick(); };
  c.Button10->OnClick = [this] { Button10Click(); };
  c.Button2->OnClick = [this] { Button2Click(); };
  c.Button12->OnClick = [this] { Button12Click(); };
  c.Button1->OnClick = [this] { Button1Click(); };
  c.Button13->OnClick = [this] { Button13Click(); };
  c.ExitChartButton->OnClick = [this] { ExitChartButtonClick(); };
  c.ExitChartbutton2->OnClick = [this] { ExitChartbutton2Click(); };
  c.ExitChartButton3->OnClick = [this] { ExitChartButton3Click(); };
  c.ExitChartButton4->OnClick = [this] { ExitChartButton4Click(); };
}

// ---- The chooser -------------------------------------------------------------------------------------

void TGVmainForm::ViewChartButtonClick() {
  Gv.ChartShowing = true;
  ShowPanel(Panel4);
  DisableDrillButtons();
  Gv.SavedStatusLeft = RedBarLabel1->Caption();
  Gv.SavedStatusRight = RedBarLabel3->Caption();
  RedBarLabel1->SetCaption("");
  RedBarLabel3->SetCaption("");
  RedbarLabel2->SetCaption("Select Chart to view");
  NeedCharts().SeeChartButton->SetFocus();
}

void TGVmainForm::SeeChartButtonClick() {
  ChartControls &c = NeedCharts();
  HidePanel(Panel4);
  Gv.ChartShowsThisSession = true;
  if (c.RadioButton1->Checked()) {
    ShowSpeedCharts();
    c.UsersNameLabel1->SetCaption(Gv.UserName.str());
  } else if (c.RadioButton2->Checked()) {
    ShowSpeedCharts();
    c.UsersNameLabel2->SetCaption(Gv.UserName.str());
    if (Gv.Small640Layout) DrawSymbolSpeedLegend();
  } else if (c.RadioButton3->Checked()) {
    ShowAccuracyCharts();
    c.UsersNameLabel3->SetCaption(Gv.UserName.str());
  } else if (c.RadioButton4->Checked()) {
    ShowAccuracyCharts();
    c.UsersNameLabel4->SetCaption(Gv.UserName.str());
    if (Gv.Small640Layout) DrawSymbolAccuracyLegend();
  }
  Panel1->SetFocus();
}

void TGVmainForm::CancelChartsClick() {
  Gv.ChartShowing = false;
  HidePanel(Panel4);
  EnableDrillButtons();
  RedBarLabel1->SetCaption(Gv.SavedStatusLeft.str());
  RedBarLabel3->SetCaption(Gv.SavedStatusRight.str());
  RedbarLabel2->SetCaption("");
  Panel1->SetFocus();
}

// ---- Showing the charts ----------------------------------------------------------------------------

namespace {
void ChartStatusBar(TGVmainForm &f) {
  Gv.ChartShowing = true;
  f.RedBarLabel1->SetCaption("");
  f.RedBarLabel3->SetCaption("");
  f.RedbarLabel2->SetCaption("\"E\" = Exit Chart");
}
}  // namespace

void TGVmainForm::ShowSpeedCharts() {
  ChartControls &c = NeedCharts();
  const ChartScale s = CurrentScale();
  if (c.RadioButton1->Checked())
    ShowPanel(Panel3);
  else if (c.RadioButton2->Checked())
    ShowPanel(Panel14);
  ChartStatusBar(*this);
  for (ChartView *v : {&c.LetterSpeed, &c.SymbolSpeed})
    for (std::size_t i = 0; i < v->Bars.size(); ++i) {
      int k = StatsIndex(v->Keys[i]);
      Real tenths = Gv.ChartShowsThisSession ? Real(Gv.KeyStats[k].AvgTicks) : Gv.LastKeySpeed.AvgTenths[k];
      SetBar(v->Bars[i], SpeedBarHeight(tenths, s), s);
    }
}

void TGVmainForm::ShowAccuracyCharts() {
  ChartControls &c = NeedCharts();
  const ChartScale s = CurrentScale();
  if (c.RadioButton3->Checked())
    ShowPanel(Panel5);
  else if (c.RadioButton4->Checked())
    ShowPanel(Panel15);
  ChartStatusBar(*this);
  for (ChartView *v : {&c.LetterAccuracy, &c.SymbolAccuracy})
    for (std::size_t i = 0; i < v->Bars.size(); ++i) {
      int k = StatsIndex(v->Keys[i]);
      Real fraction;
      if (Gv.ChartShowsThisSession) {
        TKeyStats &key = Gv.KeyStats[k];
        key.Accuracy = key.Attempts > 0 ? Real(key.Correct) / Real(key.Attempts) : Real();
        fraction = key.Accuracy;
      } else {
        fraction = Gv.LastKeyAccuracy.Accuracy[k];
      }
      SetBar(v->Bars[i], AccuracyBarHeight(fraction, s), s);
    }
}

namespace {
// The small layout's legend of a number and symbol chart, drawn on its image in place of the
// key-caption line, which its scaled font no longer keeps on the bars.
void DrawSymbolLegend(const ChartView &v) {
  v.KeyCaption->Hide();
  v.Legend->Show();
  // A white strip like the caption line; a new picture also wipes an earlier drawing.
  QImage ground(std::max(1, v.Legend->Width()), std::max(1, v.Legend->Height()), QImage::Format_RGB32);
  ground.fill(Qt::white);
  TPicture picture;
  picture.SetImage(ground);
  v.Legend->AssignPicture(picture);
  TCanvas &canvas = v.Legend->Canvas();
  TFont font;
  font.Name = "Arial";
  font.SetSize(9);
  font.Style = fsBold;
  font.Color = clBlack;
  canvas.Font = font;
  // Each character centred in its place, so the wide ones ("@", "%") keep clear of the next.
  for (std::size_t i = 0; i < v.Keys.size(); ++i) {
    const std::string key(1, v.Keys[i]);
    const int at = int(i);
    canvas.TextOut(LegendX(at) + (LegendPlace(at) - canvas.TextWidth(key)) / 2, 0, key);
  }
}
}  // namespace

void TGVmainForm::DrawSymbolSpeedLegend() { DrawSymbolLegend(NeedCharts().SymbolSpeed); }
void TGVmainForm::DrawSymbolAccuracyLegend() { DrawSymbolLegend(NeedCharts().SymbolAccuracy); }

// ---- The chart buttons -------------------------------------------------------------------------------

void TGVmainForm::Button3Click() {
  Gv.ChartShowsThisSession = true;
  ShowSpeedCharts();
}
void TGVmainForm::Button9Click() { Button3Click(); }
void TGVmainForm::LastSessionButtonClick() {
  Gv.ChartShowsThisSession = false;
  ShowSpeedCharts();
}
void TGVmainForm::Button10Click() { LastSessionButtonClick(); }
void TGVmainForm::Button2Click() {
  Gv.ChartShowsThisSession = true;
  ShowAccuracyCharts();
}
void TGVmainForm::Button12Click() { Button2Click(); }
void TGVmainForm::Button1Click() {
  Gv.ChartShowsThisSession = false;
  ShowAccuracyCharts();
}
void TGVmainForm::Button13Click() { Button1Click(); }

namespace {
void CloseChart(TGVmainForm &f, const ChartView &v) {
  f.EnableDrillButtons();
  f.RedbarLabel2->SetCaption("");
  f.RedBarLabel1->SetCaption(Gv.SavedStatusLeft.str());
  f.RedBarLabel3->SetCaption(Gv.SavedStatusRight.str());
  HidePanel(v.Panel);
  Gv.ChartShowing = false;
  if (v.Legend) {
    v.Legend->Hide();
    v.KeyCaption->Show();
  }
  f.Panel1->SetFocus();
}
}  // namespace

void TGVmainForm::ExitChartButtonClick() { CloseChart(*this, NeedCharts().LetterSpeed); }
void TGVmainForm::ExitChartbutton2Click() { CloseChart(*this, NeedCharts().LetterAccuracy); }
void TGVmainForm::ExitChartButton3Click() { CloseChart(*this, NeedCharts().SymbolSpeed); }
void TGVmainForm::ExitChartButton4Click() { CloseChart(*this, NeedCharts().SymbolAccuracy); }
