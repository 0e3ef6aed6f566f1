// The speed and accuracy charts: the chooser, the bars for given figures on both layouts, the
// switch between this and the last session, damaged progress figures and the small layout's legends.
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/Charts.h"
#include "support/MainWindowHarness.h"

namespace {

// The geometry the tests expect for one screen width. A bar of height h has its top at baseLine -
// h, so a full bar runs from 40 to 190 on the wide layout and from 32 to 152 on the small one. A
// fifth of maxHeight stands for one second on the speed charts: 30 or 24 pixels.
struct Layout {
  const char *name;
  int screenWidth;
  int maxHeight, baseLine;
};
// GoogleTest prints the parameter of a failing test through this operator, so the message shows
// the layout's name instead of raw bytes.
std::ostream &operator<<(std::ostream &o, const Layout &l) { return o << l.name; }

// The small layout's figures are 80% of these: 150 gives 120 and 190 gives 152.
constexpr Layout kWide{"Wide", 1024, 150, 190};
constexpr Layout kSmall{"Small", 640, 120, 152};

// The statistics index of each bar of the number and symbol charts, in chart order.
constexpr std::array<int, 39> kSymbolBarKeys{30, 31, 32, 33, 34, 35, 36, 37, 38, 39,  // 1 .. 0
                                             42, 50, 51, 60, 61, 62, 66, 52,          // ! ( ) : ' " ? -
                                             40, 41, 43, 44, 45, 46, 47, 48, 49, 53,  // ` ~ @ # $ % ^ & * _
                                             54, 55, 56, 58, 57, 59, 63, 64, 65, 67, 68};

// Builds the six-byte image of a Real from plain int literals, which an array of std::uint8_t
// would need cast one by one. Bytes left out at the end stay zero. The list may hold at most six
// values, because the loop writes one element for each.
std::array<std::uint8_t, 6> Bytes(std::initializer_list<int> b) {
  std::array<std::uint8_t, 6> r{};
  std::size_t i = 0;
  for (int v : b) r[i++] = std::uint8_t(v);
  return r;
}

}  // namespace

// Steps shared by the chart tests. A test opens the drill, puts figures into Gv and then calls
// See. The bars are computed when a chart is shown, so figures changed later appear only after
// another See or a click on a session button.
class ChartTest : public MainWindowTest {
protected:
  // The main window at a screen width, between two sets of a running drill, as the drill leaves
  // it: the drill panel up, the option buttons on, the status bar showing the drill's prompts.
  TGVmainForm &OpenDrill(int screenWidth) {
    // The width has to be set before the window is created, since the window takes its layout from
    // it.
    Screen.Override(screenWidth, 96);
    TGVmainForm &f = Create();
    ShowDrill(f);
    return f;
  }
  // Separate from OpenDrill because the damaged-file test creates its window through the user
  // prompt and needs only this second half.
  void ShowDrill(TGVmainForm &f) {
    f.Show();
    f.Panel2->Hide();
    f.Panel1->SetEnabled(true);
    f.Panel1->Show();
    f.EnableDrillButtons();
    // The chooser saves these captions and clears them, and closing a chart puts them back. The
    // opening and closing tests compare against exactly these texts.
    f.RedBarLabel1->SetCaption("Spacebar = Begin");
    f.RedbarLabel2->SetCaption("");
    f.RedBarLabel3->SetCaption("Escape = Back to Main Menu");
    Gv.DrillActive = true;
  }
  // View Charts, the radio button of a chart, See Chart.
  void See(TGVmainForm &f, TRadioButton *choice) {
    // Goes through the same three clicks as a user, so the chooser's saving of the status bar is
    // exercised too. Several tests call it again while a chart is still up, without an exit
    // between. See Chart starts from this session's figures, so a test of the last session must
    // click that button afterwards.
    f.ViewChartButton->Click();
    choice->SetChecked(true);
    f.NeedCharts().SeeChartButton->Click();
  }
};

// Each TEST_P of this class runs once for every Layout given at the instantiation below.
class ChartLayoutTest : public ChartTest, public ::testing::WithParamInterface<Layout> {};

// ---- Bars for given figures ----------------------------------------------------------------------

namespace {
// Input figures of one key and the bar heights they must give. Speed is 3 pixels per tenth of a
// second on the wide layout and 12/5 on the small one. Accuracy is correct / attempts of the full
// height. Both are rounded with halves to even and capped at a full bar. Example: 12 tenths give
// 36 wide, and 28.8, so 29, small; 1 of 2 correct gives 75 and 60.
struct ThisSessionCase {
  const char *what;
  int attempts, correct, avgTicks;
  int speedWide, speedSmall, accuracyWide, accuracySmall;
};
// One case per letter key, in the order of the letter charts' bars.
const ThisSessionCase kThisSession[] = {
    {"never typed", 0, 0, 0, 0, 0, 0, 0},
    {"two attempts, one correct, 12 tenths", 2, 1, 12, 36, 29, 75, 60},
    {"60 tenths fills the chart", 1, 1, 60, 150, 120, 150, 120},
    {"50 tenths is exactly full; 3 of 4 rounds 112.5 to even", 4, 3, 50, 150, 120, 112, 90},
    {"one second is one grid step; 3 of 16 rounds 22.5 to even", 16, 3, 10, 30, 24, 28, 22},
    {"one tenth; 1 of 16 rounds 7.5 to even", 16, 1, 1, 3, 2, 9, 8},
    {"one of three", 3, 1, 45, 135, 108, 50, 40},
    {"an average beyond any chart", 1, 0, 2000000000, 150, 120, 0, 0},
};

// The same scaling for saved figures, which are stored as Reals: the average may have fractions of
// a tenth, and accuracy is a ratio from 0 to 1 instead of two counts.
struct LastSessionCase {
  const char *what;
  double tenths, accuracy;
  int speedWide, speedSmall, accuracyWide, accuracySmall;
};
// The halves fall on both sides: 37.5 goes up to 38 while 4.5 goes down to 4, so rounding halves
// always up or always down would fail one of them.
const LastSessionCase kLastSession[] = {
    {"nothing saved", 0, 0, 0, 0, 0, 0},
    {"12.5 tenths rounds 37.5 to even", 12.5, 0.5, 38, 30, 75, 60},
    {"1.875 tenths: 4.5 rounds to even on the small layout", 1.875, 0.25, 6, 4, 38, 30},
    {"0.625 tenths: 1.5 rounds to even", 0.625, 0.0625, 2, 2, 9, 8},
    {"just under full", 49.9, 0.999, 150, 120, 150, 120},
    {"a whole second", 10, 0.2, 30, 24, 30, 24},
};
}  // namespace

// Case i is stored under key i + 1, because the statistics count keys from 1 while the bars count
// from 0.
TEST_P(ChartLayoutTest, ThisSessionBarsForGivenFigures) {
  const Layout &l = GetParam();
  TGVmainForm &f = OpenDrill(l.screenWidth);
  // Any limit between the two widths under test, 640 and 1024, picks the right column.
  const bool small = l.screenWidth < 650;
  for (std::size_t i = 0; i < std::size(kThisSession); ++i) {
    TKeyStats &k = Gv.KeyStats[int(i) + 1];
    k.Attempts = kThisSession[i].attempts;
    k.Correct = kThisSession[i].correct;
    k.AvgTicks = kThisSession[i].avgTicks;
  }
  // Opening the accuracy chart second leaves the speed bars as computed, so one loop can check
  // both charts at the end.
  See(f, f.NeedCharts().RadioButton1);
  See(f, f.NeedCharts().RadioButton3);
  for (std::size_t i = 0; i < std::size(kThisSession); ++i) {
    const ThisSessionCase &c = kThisSession[i];
    const TShape *speed = f.NeedCharts().LetterSpeed.Bars[i], *accuracy = f.NeedCharts().LetterAccuracy.Bars[i];
    const int wantSpeed = small ? c.speedSmall : c.speedWide, wantAccuracy = small ? c.accuracySmall : c.accuracyWide;
    EXPECT_EQ(speed->Height(), wantSpeed) << c.what;
    // Top must move against the height, or the bar would hang off the base line: 12 tenths on the
    // wide layout give height 36 and top 190 - 36 = 154.
    EXPECT_EQ(speed->Top(), l.baseLine - wantSpeed) << c.what;
    EXPECT_EQ(accuracy->Height(), wantAccuracy) << c.what;
    EXPECT_EQ(accuracy->Top(), l.baseLine - wantAccuracy) << c.what;
  }
  // The accuracy view wrote this session's accuracy of each key.
  EXPECT_EQ(Gv.KeyStats[2].Accuracy, Real(0.5));
  // Key 1 has no attempts, so its accuracy must stay zero and not come from a division by zero.
  EXPECT_EQ(Gv.KeyStats[1].Accuracy, Real());
}

TEST_P(ChartLayoutTest, LastSessionBarsForGivenFigures) {
  const Layout &l = GetParam();
  TGVmainForm &f = OpenDrill(l.screenWidth);
  const bool small = l.screenWidth < 650;
  // On the number and symbol charts this time: the case i goes to the key of bar i.
  for (std::size_t i = 0; i < std::size(kLastSession); ++i) {
    // The six cases land on keys 30 to 35, the digits 1 to 6, which are the first six bars of the
    // symbol charts.
    Gv.LastKeySpeed.AvgTenths[kSymbolBarKeys[i]] = Real(kLastSession[i].tenths);
    Gv.LastKeyAccuracy.Accuracy[kSymbolBarKeys[i]] = Real(kLastSession[i].accuracy);
  }
  // Opens the chart on this session's figures; the Last Session click that follows is what brings
  // the saved ones in. The accuracy chart is handled the same way.
  See(f, f.NeedCharts().RadioButton2);
  f.NeedCharts().Button10->Click();
  See(f, f.NeedCharts().RadioButton4);
  f.NeedCharts().Button13->Click();
  for (std::size_t i = 0; i < std::size(kLastSession); ++i) {
    const LastSessionCase &c = kLastSession[i];
    const TShape *speed = f.NeedCharts().SymbolSpeed.Bars[i], *accuracy = f.NeedCharts().SymbolAccuracy.Bars[i];
    EXPECT_EQ(speed->Height(), small ? c.speedSmall : c.speedWide) << c.what;
    EXPECT_EQ(speed->Top() + speed->Height(), l.baseLine) << c.what;
    EXPECT_EQ(accuracy->Height(), small ? c.accuracySmall : c.accuracyWide) << c.what;
    EXPECT_EQ(accuracy->Top() + accuracy->Height(), l.baseLine) << c.what;
  }
}

// Every bar shows its own key's figure, whatever its place on the chart.
TEST_P(ChartLayoutTest, EachBarShowsItsKey) {
  const Layout &l = GetParam();
  TGVmainForm &f = OpenDrill(l.screenWidth);
  // Distinct averages under the maximum: key k of the letters k tenths, of the rest k - 29.
  for (int k = 1; k <= 68; ++k) Gv.KeyStats[k].AvgTicks = k <= 29 ? k : k - 29;
  // One opening is enough for both loops below: showing either speed chart computes the letter and
  // the symbol bars together.
  See(f, f.NeedCharts().RadioButton1);
  // The largest figure is 68 - 29 = 39 tenths, which gives 117 of 150 pixels wide and 94 of 120
  // small. No bar reaches the cap, and each tenth has its own height, so a bar bound to the wrong
  // key of its chart shows up.
  auto height = [&](int tenths) { return l.screenWidth < 650 ? Round(Real(tenths) * Real(12) / Real(5)) : 3 * tenths; };
  for (int i = 0; i < 29; ++i) EXPECT_EQ(f.NeedCharts().LetterSpeed.Bars[std::size_t(i)]->Height(), height(i + 1)) << i;
  for (std::size_t i = 0; i < kSymbolBarKeys.size(); ++i)
    EXPECT_EQ(f.NeedCharts().SymbolSpeed.Bars[i]->Height(), height(kSymbolBarKeys[i] - 29)) << i;
}

// Figures from a damaged progress file never give a negative or an overflowing bar.
TEST_P(ChartLayoutTest, DamagedProgressFiguresAreClamped) {
  const Layout &l = GetParam();
  // OpenDrill is not used here, because the figures have to come in through the progress file,
  // which is read when the user's slot is chosen.
  Screen.Override(l.screenWidth, 96);
  const auto negativeHalf = RealToBytes(Real(-0.5)), seventy = RealToBytes(Real(70)), threeHalves = RealToBytes(Real(1.5));
  const auto hugePositive = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), hugeNegative = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  const auto tinyNegative = Bytes({0x01, 0, 0, 0, 0, 0x80});
  // The bar heights per chart and layout; F is a full bar.
  constexpr int F = -1;
  // The byte arrays are held by reference, so they must live as long as the table; both are locals
  // of this test.
  struct Damage {
    const std::array<std::uint8_t, 6> &bytes;
    int speedWide, speedSmall, accuracyWide, accuracySmall;
  };
  // The same bytes serve once as an average time and once as an accuracy, so the expected heights
  // differ. 70 tenths would give 210 pixels and is cut to 150. 1.5 is a valid time, 4.5 rounded to
  // 4 wide and 3.6 rounded to 4 small, but as an accuracy it lies above 1 and fills the bar.
  // Negative figures give no bar, however small or large they are.
  const Damage damage[] = {{negativeHalf, 0, 0, 0, 0}, {hugePositive, F, F, F, F}, {hugeNegative, 0, 0, 0, 0},
                           {tinyNegative, 0, 0, 0, 0}, {seventy, F, F, F, F},      {threeHalves, 4, 4, F, F}};
  TChartAccuracyRec a;
  TChartSpeedRec b;
  for (std::size_t i = 0; i < std::size(damage); ++i) {
    a.Accuracy[int(i) + 1] = RealFromBytes(damage[i].bytes.data());
    b.AvgTenths[int(i) + 1] = RealFromBytes(damage[i].bytes.data());
  }
  // The chart file is two records of equal size back to back, accuracy first and speed second.
  std::vector<std::uint8_t> file(2 * kChartRecordSize);
  a.ToBytes(file.data());
  b.ToBytes(file.data() + kChartRecordSize);
  // Both files must be on disk before the prompt runs. Alice stands in the first slot, and
  // chart1.dat holds the figures for that slot.
  WriteBytes(Path("Name.dat"), NameRecord({"Alice", "____", "____", "____"}));
  WriteBytes(Path("chart1.dat"), file);

  TGVmainForm &f = CreateAndPrompt();
  ChooseSlot(1);
  ASSERT_EQ(Gv.UserName, "Alice");
  ASSERT_LT(Gv.LastKeySpeed.AvgTenths[1], Real());  // the damage was read
  ShowDrill(f);
  See(f, f.NeedCharts().RadioButton1);
  // The file's figures are the last session's, so they show only after this click; Button1 below
  // does the same on the letter accuracy chart.
  f.NeedCharts().LastSessionButton->Click();
  See(f, f.NeedCharts().RadioButton3);
  f.NeedCharts().Button1->Click();
  // Damaged figures must not raise an error message either. The streamed text is evaluated only
  // when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(dialogs_.empty()) << dialogs_.front().text;
  const bool small = l.screenWidth < 650;
  for (std::size_t i = 0; i < std::size(damage); ++i) {
    const Damage &d = damage[i];
    const std::pair<const TShape *, int> bars[] = {{f.NeedCharts().LetterSpeed.Bars[i], small ? d.speedSmall : d.speedWide},
                                                   {f.NeedCharts().LetterAccuracy.Bars[i], small ? d.accuracySmall : d.accuracyWide}};
    for (auto [bar, height] : bars) {
      // The marker F is -1, which no expected height can be, and is replaced here by the full
      // height of the layout under test.
      const int want = height == F ? l.maxHeight : height;
      EXPECT_EQ(bar->Height(), want) << bar->Name();
      EXPECT_EQ(bar->Top(), l.baseLine - want) << bar->Name();
    }
  }
  EXPECT_EQ(f.NeedCharts().UsersNameLabel3->Caption(), "Alice");
}

// One second of average time reaches the first grid line, four seconds the fourth, and the
// scale marks sit on their lines, on both layouts.
TEST_P(ChartLayoutTest, SpeedBarsAgreeWithTheGridAndItsMarks) {
  const Layout &l = GetParam();
  TGVmainForm &f = OpenDrill(l.screenWidth);
  // Average times are in tenths, so 10 * s is s seconds. These heights are whole pixels on both
  // layouts, for example 3 seconds is 90 or 72, and so must meet the grid lines exactly.
  for (int s = 1; s <= 4; ++s) Gv.KeyStats[s].AvgTicks = 10 * s;
  See(f, f.NeedCharts().RadioButton1);
  const int step = l.maxHeight / 5;
  for (int s = 1; s <= 4; ++s) {
    const TControl *grid = f.Panel3->FindControl("Panel3Grid" + std::to_string(s));
    const TControl *mark = f.Panel3->FindControl("Panel3Scale" + std::to_string(s) + "L");
    // Controls are looked up by name, so a missing one must stop the test before the pointers are
    // used.
    ASSERT_TRUE(grid && mark);
    EXPECT_EQ(grid->Top(), l.baseLine - step * s);
    EXPECT_EQ(grid->Height(), 1);
    EXPECT_EQ(f.NeedCharts().LetterSpeed.Bars[std::size_t(s - 1)]->Top(), grid->Top()) << s << " seconds";
    EXPECT_EQ(mark->Caption(), std::to_string(s));
    // A label of odd height has its middle between two pixels, hence the division by 2.0 and the
    // tolerance of one pixel.
    EXPECT_NEAR(mark->Top() + mark->Height() / 2.0, grid->Top(), 1.0);
  }
  // The plot's top line is the full bar's top.
  const TControl *top = f.Panel3->FindControl("Panel3Grid5");
  // The fifth line is the five-second mark, where the speed bars reach their cap.
  ASSERT_TRUE(top);
  EXPECT_EQ(top->Top(), l.baseLine - l.maxHeight);
  EXPECT_EQ(f.NeedCharts().LetterSpeed.KeyCaption->Top(), l.baseLine);
}

// What the screen shows: the bar in its colour on the white plot, from the base line up.
TEST_P(ChartLayoutTest, TheDrawnChartShowsTheBarsOnTheBaseLine) {
  const Layout &l = GetParam();
  TGVmainForm &f = OpenDrill(l.screenWidth);
  Gv.KeyStats[1].AvgTicks = 20;  // 2 seconds: two grid steps
  Gv.KeyStats[30].Attempts = 2;  // the digit 1, half right
  Gv.KeyStats[30].Correct = 1;
  // One chart to photograph: how to choose it, where its first bar is, and the height and colour
  // expected there.
  struct Drawn {
    TRadioButton *choice;
    TPanel *panel;
    const ChartView *view;
    int height;
    TColor colour;
  };
  const int step = l.maxHeight / 5;
  // TColor holds its bytes as blue, green, red, so 0x00FF8000 has full blue and no red.
  const Drawn drawn[] = {{f.NeedCharts().RadioButton1, f.Panel3, &f.NeedCharts().LetterSpeed, 2 * step, 0x00FF8000},
                         {f.NeedCharts().RadioButton4, f.Panel15, &f.NeedCharts().SymbolAccuracy, l.maxHeight / 2, 0x00408000}};
  for (const Drawn &d : drawn) {
    See(f, d.choice);
    // Lets pending show and layout events run before the panel is grabbed.
    QCoreApplication::processEvents();
    const QImage shot = d.panel->Widget()->grab().toImage();
    const TShape *bar = d.view->Bars[0];
    // The middle column of the bar keeps the samples away from its side edges.
    const int x = bar->Left() + bar->Width() / 2;
    // Three samples along that column: just above the base line, just inside the top and just
    // above the top. For the wide speed bar, 60 high with its top at 130, these are rows 188, 133
    // and 127; the last must already be background.
    EXPECT_EQ(FromQColor(shot.pixelColor(x, l.baseLine - 2)), d.colour) << d.panel->Name();
    EXPECT_EQ(FromQColor(shot.pixelColor(x, l.baseLine - d.height + 3)), d.colour) << d.panel->Name();
    EXPECT_EQ(FromQColor(shot.pixelColor(x, l.baseLine - d.height - 3)), clWhite) << d.panel->Name();
    d.view->Exit->Click();
  }
}

// The layout's name becomes the end of the test's name. GoogleTest needs these suffixes to be
// unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Layouts, ChartLayoutTest, ::testing::Values(kWide, kSmall),
                         [](const ::testing::TestParamInfo<Layout> &i) { return std::string(i.param.name); });

// ---- The charts' places -------------------------------------------------------------------------

TEST_F(ChartTest, TheBarsStandInTheirGroups) {
  TGVmainForm &f = OpenDrill(1024);
  // A run of evenly spaced bars: the index of its first bar and their number, then the first bar's
  // left edge, the bar width and the distance from one left edge to the next.
  struct Group {
    const ChartView *view;
    std::size_t first, count;
    int left, width, pitch;
  };
  const ChartControls &c = f.NeedCharts();
  // The counts of each chart add up to all its bars: 10 + 10 + 9 = 29 letters and 10 + 8 + 21 = 39
  // digits and symbols. Speed and accuracy charts have slightly different left edges, so each is
  // listed by itself.
  const Group groups[] = {
      {&c.LetterSpeed, 0, 10, 79, 16, 20},    {&c.LetterSpeed, 10, 10, 299, 16, 20},  {&c.LetterSpeed, 20, 9, 529, 16, 20},
      {&c.SymbolSpeed, 0, 10, 78, 14, 16},    {&c.SymbolSpeed, 10, 8, 245, 14, 16},   {&c.SymbolSpeed, 18, 21, 381, 14, 16},
      {&c.LetterAccuracy, 0, 10, 87, 16, 20}, {&c.LetterAccuracy, 10, 10, 306, 16, 20}, {&c.LetterAccuracy, 20, 9, 525, 16, 20},
      {&c.SymbolAccuracy, 0, 10, 78, 14, 16}, {&c.SymbolAccuracy, 10, 8, 246, 14, 16}, {&c.SymbolAccuracy, 18, 21, 381, 14, 16},
  };
  for (const Group &g : groups)
    for (std::size_t j = 0; j < g.count; ++j) {
      const TShape *bar = g.view->Bars[g.first + j];
      // Bar 12 of the letter speed chart, for example, is the third of its second group: 299 + 20
      // * 2 = 339.
      EXPECT_EQ(bar->Left(), g.left + g.pitch * int(j)) << bar->Name();
      EXPECT_EQ(bar->Width(), g.width) << bar->Name();
      EXPECT_EQ(bar->Height(), 0) << bar->Name();  // nothing shown before a chart is computed
      EXPECT_EQ(bar->Top(), 190) << bar->Name();
    }
  for (const ChartView *v : {&c.LetterSpeed, &c.SymbolSpeed, &c.LetterAccuracy, &c.SymbolAccuracy}) {
    EXPECT_EQ(v->Panel->Parent(), f.Panel1);
    // All four chart panels cover the same rectangle of the drill panel, which is why they must
    // start hidden and disabled and later be shown one at a time.
    EXPECT_EQ(v->Panel->BoundsRect(), QRect(0, 0, 794, 239)) << v->Panel->Name();
    EXPECT_FALSE(v->Panel->Visible());
    EXPECT_FALSE(v->Panel->Enabled());
    EXPECT_EQ(v->Bars.size(), v == &c.LetterSpeed || v == &c.LetterAccuracy ? 29u : 39u);
  }
  EXPECT_EQ(f.NeedCharts().LetterSpeed.Bars[0]->Brush().Color, TColor(0x00FF8000));
  EXPECT_EQ(f.NeedCharts().SymbolAccuracy.Bars[0]->Brush().Color, TColor(0x00408000));
  EXPECT_EQ(f.Panel4->BoundsRect(), QRect(324, 274, 359, 239));
  EXPECT_FALSE(f.Panel4->Visible());
  EXPECT_FALSE(f.Panel4->Enabled());
  EXPECT_TRUE(f.NeedCharts().RadioButton1->Checked());
}

TEST_F(ChartTest, TheSmallLayoutIsTheWideOneAtEightyPercent) {
  TGVmainForm &f = OpenDrill(640);
  ASSERT_TRUE(Gv.Small640Layout);
  // Each number is 80% of the wide one, rounded: 324 gives 259, 274 gives 219, 359 gives 287 and
  // 239 gives 191.
  EXPECT_EQ(f.Panel4->BoundsRect(), QRect(259, 219, 287, 191));
  // The width is a figure of its own here: 80% of 794 would round to 635.
  EXPECT_EQ(f.Panel3->BoundsRect(), QRect(0, 0, 634, 191));
  const TShape *first = f.NeedCharts().LetterSpeed.Bars[0], *last = f.NeedCharts().SymbolSpeed.Bars[38];
  EXPECT_EQ(first->Left(), MulDiv(79, 80, 100));
  // The right edge is scaled as a position, not the width by itself: (79 + 16) * 80 / 100 = 76,
  // which with a left edge of 63 leaves a bar 13 wide.
  EXPECT_EQ(first->Left() + first->Width(), MulDiv(79 + 16, 80, 100));
  EXPECT_EQ(last->Left(), MulDiv(381 + 16 * 20, 80, 100));
  EXPECT_EQ(first->Top(), 152);
}

TEST_F(ChartTest, TitlesCaptionsAndButtons) {
  TGVmainForm &f = OpenDrill(1024);
  const ChartControls &c = f.NeedCharts();
  struct Chart {
    const ChartView *view;
    TPanel *panel;
    const char *title;
    TButton *exit;
    const char *exitCaption;
    TButton *thisSession, *lastSession;
  };
  const Chart charts[] = {
      {&c.LetterSpeed, f.Panel3, "Letter Key Speed in Seconds", c.ExitChartButton, "&Exit Chart", c.Button3,
       c.LastSessionButton},
      {&c.SymbolSpeed, f.Panel14, "Number and Symbol Speed in Seconds", c.ExitChartButton3, "&Exit Charts", c.Button9,
       c.Button10},
      {&c.LetterAccuracy, f.Panel5, "Letter Accuracy for Each Key", c.ExitChartbutton2, "&Exit Chart", c.Button2,
       c.Button1},
      {&c.SymbolAccuracy, f.Panel15, "Number and Symbol Key Accuracy", c.ExitChartButton4, "&Exit Chart", c.Button12,
       c.Button13},
  };
  for (const Chart &ch : charts) {
    EXPECT_EQ(ch.view->Panel, ch.panel);
    EXPECT_EQ(ch.view->Title->Caption(), ch.title);
    EXPECT_EQ(ch.view->Title->Parent(), ch.panel);
    EXPECT_EQ(ch.exit->Caption(), ch.exitCaption);
    EXPECT_EQ(ch.thisSession->Caption(), "&This Session");
    EXPECT_EQ(ch.lastSession->Caption(), "&Last Session");
    // Left to right: exit, this session, last session.
    EXPECT_LT(ch.exit->Left(), ch.thisSession->Left());
    EXPECT_LT(ch.thisSession->Left(), ch.lastSession->Left());
    for (TButton *b : {ch.exit, ch.thisSession, ch.lastSession}) EXPECT_EQ(b->Parent(), ch.panel);
  }
  // Pointer comparison: the window's own label fields and the chart views must name the same
  // objects, so a change through one is seen through the other.
  EXPECT_EQ(f.Label27, c.LetterSpeed.Title);
  EXPECT_EQ(f.Label43, c.LetterAccuracy.Title);
  EXPECT_EQ(f.Label15, c.LetterSpeed.KeyCaption);
  EXPECT_EQ(f.Label44, c.LetterAccuracy.KeyCaption);
  const std::string letters = "A S D F G H J K L ;   Q W E R T Y U I O P    Z X C V B N M , .";
  EXPECT_EQ(f.Label15->Caption(), letters);
  EXPECT_EQ(f.Label44->Caption(), letters);
  // In a caption a single ampersand marks the shortcut letter, so the key & is written twice to
  // show once.
  const std::string symbols = "1 2 3 4 5 6 7 8 9 0  ! ( ) : ' \" ? -  ` ~ @ # $ % ^ && * _ = + [ ] { } < > / \\ |";
  EXPECT_EQ(c.Label125->Caption(), symbols);
  EXPECT_EQ(c.Label153->Caption(), symbols);
  // The legends are searched for by caption among the panel's children, so the test does not
  // depend on their names or order.
  for (const char *legend : {"Home Row Keys", "Top Row Keys", "Bottom Row Keys"}) {
    bool found = false;
    for (const TControl *k : f.Panel5->Controls()) found = found || k->Caption() == legend;
    EXPECT_TRUE(found) << legend;
  }
  for (const char *legend : {"Numbers", "Puncuation", "Symbols"}) {
    bool found = false;
    for (const TControl *k : f.Panel14->Controls()) found = found || k->Caption() == legend;
    EXPECT_TRUE(found) << legend;
  }
  const char *choices[] = {"Letter key speed.", "Number and symbol key speed.", "Letter key accuracy.",
                           "Number and symbol key accuracy."};
  TRadioButton *radios[] = {c.RadioButton1, c.RadioButton2, c.RadioButton3, c.RadioButton4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(radios[i]->Caption(), choices[i]);
  EXPECT_EQ(c.ChooserCaption->Caption(), "Choose chart to view");
  EXPECT_EQ(c.SeeChartButton->Caption(), "See Chart");
  EXPECT_EQ(c.CancelCharts->Caption(), "Cancel");
}

// ---- Opening and closing -----------------------------------------------------------------------

TEST_F(ChartTest, TheChooserSavesAndCancelRestoresTheStatusBar) {
  TGVmainForm &f = OpenDrill(1024);
  // Longer than the 50 characters that the saved status text keeps, so the cut shows after Cancel.
  const std::string longLeft(60, 'x');
  f.RedBarLabel1->SetCaption(longLeft);
  f.ViewChartButton->Click();
  EXPECT_TRUE(Gv.ChartShowing);
  EXPECT_TRUE(f.Panel4->Visible());
  EXPECT_TRUE(f.Panel4->Enabled());
  // The drill's buttons must stay off for as long as the chooser or a chart covers the drill.
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.RedBarLabel1->Caption(), "");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "");
  EXPECT_EQ(f.RedbarLabel2->Caption(), "Select Chart to view");
  EXPECT_TRUE(f.NeedCharts().SeeChartButton->Focused());

  // Changes the choice before cancelling, to show at the end that Cancel closes the chooser
  // without resetting it.
  f.NeedCharts().RadioButton3->SetChecked(true);
  f.NeedCharts().CancelCharts->Click();
  EXPECT_FALSE(Gv.ChartShowing);
  EXPECT_FALSE(f.Panel4->Visible());
  EXPECT_FALSE(f.Panel4->Enabled());
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.RedBarLabel1->Caption(), longLeft.substr(0, 50));
  EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Back to Main Menu");
  EXPECT_EQ(f.RedbarLabel2->Caption(), "");
  EXPECT_TRUE(f.Panel1->Focused());
  // The choice is kept for the next opening.
  f.ViewChartButton->Click();
  EXPECT_TRUE(f.NeedCharts().RadioButton3->Checked());
  EXPECT_FALSE(f.NeedCharts().RadioButton1->Checked());
}

TEST_F(ChartTest, EachChartOpensAloneAndItsExitRestoresTheDrill) {
  TGVmainForm &f = OpenDrill(1024);
  // An ampersand in the user's name must reach the label's caption unchanged, not doubled or
  // dropped.
  Gv.UserName = "Bea&Co";
  ChartControls &c = f.NeedCharts();
  struct Chart {
    TRadioButton *choice;
    TPanel *panel;
    TLabel *usersName;
    TButton *exit;
  };
  const Chart charts[] = {{c.RadioButton1, f.Panel3, c.UsersNameLabel1, c.ExitChartButton},
                          {c.RadioButton2, f.Panel14, c.UsersNameLabel2, c.ExitChartButton3},
                          {c.RadioButton3, f.Panel5, c.UsersNameLabel3, c.ExitChartbutton2},
                          {c.RadioButton4, f.Panel15, c.UsersNameLabel4, c.ExitChartButton4}};
  for (const Chart &ch : charts) {
    See(f, ch.choice);
    EXPECT_FALSE(f.Panel4->Visible());
    EXPECT_FALSE(f.Panel4->Enabled());
    // Comparing addresses tells the chart just opened from the other three, which must be both
    // hidden and disabled.
    for (const Chart &other : charts) {
      EXPECT_EQ(other.panel->Visible(), &other == &ch) << other.panel->Name();
      EXPECT_EQ(other.panel->Enabled(), &other == &ch) << other.panel->Name();
    }
    EXPECT_TRUE(Gv.ChartShowing);
    EXPECT_EQ(ch.usersName->Caption(), "Bea&Co");
    EXPECT_EQ(f.RedBarLabel1->Caption(), "");
    EXPECT_EQ(f.RedBarLabel3->Caption(), "");
    EXPECT_EQ(f.RedbarLabel2->Caption(), "\"E\" = Exit Chart");
    // The focus goes back to the drill panel, not to a button of the chart.
    EXPECT_TRUE(f.Panel1->Focused());
    for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();

    ch.exit->Click();
    EXPECT_FALSE(Gv.ChartShowing);
    EXPECT_FALSE(ch.panel->Visible());
    EXPECT_FALSE(ch.panel->Enabled());
    for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
    // These are the captions set by ShowDrill. Since the loop opens four charts in turn, each exit
    // must restore them fully, or the next opening would save the wrong text.
    EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = Begin");
    EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Back to Main Menu");
    EXPECT_EQ(f.RedbarLabel2->Caption(), "");
    EXPECT_TRUE(f.Panel1->Focused());
  }
}

TEST_F(ChartTest, ThisAndLastSessionSwitchTheSource) {
  TGVmainForm &f = OpenDrill(1024);
  ChartControls &c = f.NeedCharts();
  // The third figure is the total time: 2 attempts of 12 make 24 and 4 attempts of 20 make 80. All
  // figures are chosen so that the two sessions give different bars: 36 against 60 for the letter,
  // 60 against 15 for the digit.
  Gv.KeyStats[1] = TKeyStats{2, 1, 24, 12, Real(0.5)};         // a
  Gv.KeyStats[30] = TKeyStats{4, 1, 80, 20, Real(0.25)};       // 1
  Gv.LastKeySpeed.AvgTenths[1] = Real(20);
  Gv.LastKeySpeed.AvgTenths[30] = Real(5);
  Gv.LastKeyAccuracy.Accuracy[1] = Real(0.2);
  Gv.LastKeyAccuracy.Accuracy[30] = Real(1);
  Gv.LastKeyAccuracy.Accuracy[2] = Real(0.8);  // a key not typed this session

  See(f, c.RadioButton1);
  EXPECT_TRUE(Gv.ChartShowsThisSession);
  EXPECT_EQ(c.LetterSpeed.Bars[0]->Height(), 36);
  EXPECT_EQ(c.SymbolSpeed.Bars[0]->Height(), 60);  // the other speed chart is computed too
  EXPECT_FALSE(f.Panel14->Visible());
  c.LastSessionButton->Click();
  EXPECT_FALSE(Gv.ChartShowsThisSession);
  EXPECT_EQ(c.LetterSpeed.Bars[0]->Height(), 60);
  EXPECT_EQ(c.SymbolSpeed.Bars[0]->Height(), 15);
  EXPECT_TRUE(f.Panel3->Visible());
  c.Button3->Click();
  EXPECT_TRUE(Gv.ChartShowsThisSession);
  EXPECT_EQ(c.LetterSpeed.Bars[0]->Height(), 36);
  c.LastSessionButton->Click();
  c.ExitChartButton->Click();

  // Every See Chart starts from this session.
  See(f, c.RadioButton4);
  EXPECT_TRUE(Gv.ChartShowsThisSession);
  EXPECT_EQ(c.SymbolAccuracy.Bars[0]->Height(), 38);  // 37.5 to even
  // The second letter has no attempts this session but a saved accuracy of 0.8, so its bar goes
  // from 0 here to 120 after the click on Last Session.
  EXPECT_EQ(c.LetterAccuracy.Bars[1]->Height(), 0);
  c.Button13->Click();
  EXPECT_EQ(c.SymbolAccuracy.Bars[0]->Height(), 150);
  EXPECT_EQ(c.LetterAccuracy.Bars[0]->Height(), 30);
  EXPECT_EQ(c.LetterAccuracy.Bars[1]->Height(), 120);
  // The last-session view leaves this session's figures as they were.
  EXPECT_EQ(Gv.KeyStats[1].Accuracy, Real(0.5));
  // The view of this session writes the Accuracy fields, so the saved figures must not pass
  // through them on their way to the bars.
  EXPECT_EQ(Gv.KeyStats[30].Accuracy, Real(0.25));
  EXPECT_EQ(Gv.KeyStats[2].Accuracy, Real());
  EXPECT_EQ(Gv.LastKeyAccuracy.Accuracy[1], Real(0.2));
  c.Button12->Click();
  EXPECT_EQ(c.SymbolAccuracy.Bars[0]->Height(), 38);
  EXPECT_EQ(c.LetterAccuracy.Bars[0]->Height(), 75);
  c.ExitChartButton4->Click();

  // The speed buttons of the number and symbol chart and the accuracy buttons of the letter chart.
  See(f, c.RadioButton2);
  c.Button10->Click();
  EXPECT_EQ(c.SymbolSpeed.Bars[0]->Height(), 15);
  c.Button9->Click();
  EXPECT_EQ(c.SymbolSpeed.Bars[0]->Height(), 60);
  c.ExitChartButton3->Click();
  See(f, c.RadioButton3);
  c.Button1->Click();
  EXPECT_EQ(c.LetterAccuracy.Bars[0]->Height(), 30);
  c.Button2->Click();
  EXPECT_EQ(c.LetterAccuracy.Bars[0]->Height(), 75);
}

// ---- The small layout's legends -----------------------------------------------------------------

TEST_F(ChartTest, TheSmallLayoutDrawsTheSymbolLegends) {
  TGVmainForm &f = OpenDrill(640);
  ChartControls &c = f.NeedCharts();
  // The characters in bar order, one for each of the 39 symbol bars. The ampersand stands once
  // here, because this text is drawn and is not a caption.
  const std::string keys = "1234567890!():'\"?-`~@#$%^&*_=+[]{}<>/\\|";
  struct Legend {
    TRadioButton *choice;
    TLabel *caption;
    TImage *image;
    TButton *exit;
  };
  for (const Legend &l : {Legend{c.RadioButton2, c.Label125, c.Image3, c.ExitChartButton3},
                          Legend{c.RadioButton4, c.Label153, c.Image2, c.ExitChartButton4}}) {
    EXPECT_FALSE(l.image->Visible());
    for (int opening = 0; opening < 2; ++opening) {  // drawn afresh each time, never twice over
      See(f, l.choice);
      EXPECT_FALSE(l.caption->Visible()) << l.caption->Name();
      EXPECT_TRUE(l.image->Visible()) << l.image->Name();
      EXPECT_EQ(l.image->Top(), l.caption->Top());
      const auto &ops = l.image->Canvas().Ops();
      // The count catches a canvas that is not cleared, which would hold 78 operations at the
      // second opening. It must stop the test, since the loop below indexes ops by key.
      ASSERT_EQ(ops.size(), keys.size()) << l.image->Name();
      std::vector<std::pair<int, int>> ink;  // each character's first and last column with any ink
      for (std::size_t i = 0; i < keys.size(); ++i) {
        // Its place starts at x and runs to the next key's (13 pixels, 12 after the underscore).
        const int x = i < 10 ? 6 + 13 * int(i) : i < 18 ? 142 + 13 * int(i - 10) : i < 28 ? 249 + 13 * int(i - 18) : 248 + 13 * int(i - 18);
        // The underscore has index 27 and starts at 249 + 13 * 9 = 366. The next key starts at 248
        // + 13 * 10 = 378, which leaves 12 pixels instead of 13.
        const int place = i == 27 ? 12 : 13;
        EXPECT_EQ(ops[i].kind, CanvasOp::TextOut);
        EXPECT_EQ(ops[i].text, std::string(1, keys[i])) << i;
        EXPECT_EQ(ops[i].at.y(), 0);
        // Centred in its place.
        const int width = AnsiTextWidth(ops[i].text, ops[i].font);
        // Compares twice the centre of the text with twice the centre of its place, which keeps
        // the sum in whole numbers. A difference of 1 is the half pixel that remains when the
        // spare room is odd.
        EXPECT_LE(std::abs(2 * ops[i].at.x() + width - (2 * x + place)), 1) << keys[i];
        EXPECT_EQ(ops[i].font.Name, "Arial");
        EXPECT_EQ(ops[i].font.Size(), 9);
        EXPECT_TRUE(ops[i].font.Bold());
        // Each character is drawn again on its own white image, so its ink can be measured without
        // its neighbours'.
        QImage alone(l.image->Width(), l.image->Height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
          // The block ends the painter before the pixels are read.
          QPainter p(&alone);
          TCanvas::PaintOp(p, ops[i]);
        }
        // An empty range to start with: the first pixel with ink sets both ends, and later ones
        // only widen it.
        std::pair<int, int> cols{alone.width(), -1};
        for (int y = 0; y < alone.height(); ++y)
          for (int px = 0; px < alone.width(); ++px)
            if (alone.pixel(px, y) != QColor(Qt::white).rgb()) cols = {std::min(cols.first, px), std::max(cols.second, px)};
        ink.push_back(cols);
      }
      // Neighbours keep at least three clear columns between them ("@#" and "%^" too).
      for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        EXPECT_GE(ink[i + 1].first - ink[i].second - 1, 3) << keys[i] << keys[i + 1];
      // Leaving the chart must undo the swap, so that the second round starts with the caption
      // shown and the image hidden.
      l.exit->Click();
      EXPECT_TRUE(l.caption->Visible());
      EXPECT_FALSE(l.image->Visible());
    }
  }
  // The letter charts keep their caption line.
  See(f, c.RadioButton1);
  EXPECT_TRUE(f.Label15->Visible());
}

TEST_F(ChartTest, TheWideLayoutKeepsTheCaptionLines) {
  TGVmainForm &f = OpenDrill(1024);
  ChartControls &c = f.NeedCharts();
  See(f, c.RadioButton2);
  EXPECT_TRUE(c.Label125->Visible());
  EXPECT_FALSE(c.Image3->Visible());
  c.ExitChartButton3->Click();
  See(f, c.RadioButton4);
  EXPECT_TRUE(c.Label153->Visible());
  EXPECT_FALSE(c.Image2->Visible());
  // Not only hidden: on the wide layout nothing is drawn into the image at all.
  EXPECT_TRUE(c.Image2->Canvas().Ops().empty());
}
