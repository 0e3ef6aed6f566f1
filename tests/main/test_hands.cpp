// The hand delay, the animation's steps, the hand tables and the drawing of a frame.
#include <gtest/gtest.h>

#include <QRect>
#include <memory>
#include <vector>

#include "main/Guide.h"
#include "main/Hands.h"
#include "main/Keys.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Timers.h"

namespace {
// Guide, Gv, Screen and the clock are shared by the whole program, so they are set before each
// test and put back after it. Otherwise one test's target or screen would leak into the next.
class HandsTest : public ::testing::Test {
protected:
  void SetUp() override {
    Guide = GuideState{};
    Gv.Small640Layout = false;
    Gv.LargeFonts = false;
    Screen.Override(800, 96);
    // From here on the timers follow this clock, so time passes only when a test advances it.
    SetClock(&clock);
  }
  void TearDown() override {
    // The clock is a member of the fixture and dies with it, so the program must let go of the
    // pointer first.
    SetClock(nullptr);
    Screen.ClearOverride();
    Guide = GuideState{};
    Gv.Small640Layout = false;
    Gv.LargeFonts = false;
  }
  ManualClock clock;
};

// One repaint: when it happened and a copy of what was drawn. The copy matters because the next
// repaint wipes the canvas.
struct Frame {
  std::int64_t ms;
  std::vector<CanvasOp> ops;
};

// The guide as the main window runs it: a canvas, BeginnersTimer and its handler.
struct Rig {
  // The timer starts switched off, and Arm switches it on. The handlers capture this, so a Rig
  // must stay where it was built and must not be copied or moved.
  explicit Rig(ManualClock &c) : clock(c), timer(500, false) {
    canvas.Pen = {clNavy, 2};
    timer.OnTimer = [this] {
      // The tick handler decides whether a frame is due and calls back when it is, so the length
      // of frames is the number of repaints it asked for.
      BeginnersTimerTick(timer, [this] {
        canvas.Wipe();  // the repaint of Image1
        DrawHands(canvas, wait);
        frames.push_back({clock.NowMs(), canvas.Ops()});
      });
    };
  }
  // What a drill does for a new target.
  void Arm(char target, const char *delay = "1 second delay") {
    // The Shift flags are cleared before the new key is worked out, so a capital typed earlier
    // leaves no Shift key highlighted.
    Guide.LeftShiftNeeded = Guide.RightShiftNeeded = false;
    // The target must be set before the next two calls. They take no arguments and work from the
    // shared Guide.
    Guide.TargetChar = target;
    SetKeyBoxForChar();
    SelectHandForKey();
    Guide.HandStep = 1;
    timer.SetInterval(ApplyHandDelay(delay).Interval);
    timer.SetEnabled(true);
    // Frame times are compared with this value, because the clock keeps counting when one test
    // uses several rigs.
    start = clock.NowMs();
  }
  ManualClock &clock;
  TTimer timer;
  TCanvas canvas;
  // A set still under way. The Enter test uses 10 and 12 in place of 10 and 3 for a set that is
  // done.
  DrillWait wait{10, 3, true, false};
  std::vector<Frame> frames;
  std::int64_t start = 0;
};

// Keeps the drawing order, which the tests rely on when they index the result. The pointers lead
// into ops, so ops must outlive them and must not grow meanwhile.
std::vector<const CanvasOp *> OfKind(const std::vector<CanvasOp> &ops, CanvasOp::Kind kind) {
  std::vector<const CanvasOp *> out;
  for (const auto &op : ops)
    if (op.kind == kind) out.push_back(&op);
  return out;
}

// The hand outline is the only polyline of more than ten points.
const CanvasOp *Outline(const std::vector<CanvasOp> &ops) {
  for (const auto &op : ops)
    if (op.kind == CanvasOp::Polyline && op.points.size() > 10) return &op;
  // Null means that no hand was drawn, which is why the callers assert on the result before using
  // it. The Shift arrow cannot be mistaken for a hand, as it has eight points.
  return nullptr;
}

// The table holds offsets from the hand's position, so the position is the first drawn point minus
// the first offset. For the large left hand at 186, 390 the first offset is 1, 110 and the first
// drawn point is 187, 500. Naming the wrong hand or size gives a shifted position, so the
// comparison fails.
QPoint HandOrigin(const CanvasOp &outline, bool left, bool small) {
  const HandPoint first = HandOutline(left, small)[0];
  return outline.points[0] - QPoint(first.dx, first.dy);
}

TEST_F(HandsTest, HandDelayItemsAndFreeText) {
  const std::pair<const char *, unsigned> items[] = {
      {"No Delay", 400},         {"1 second delay", 1000},  {"2 seconds delay", 2000},
      {"3 seconds delay", 3000}, {"4 seconds delay", 4000}, {"5 seconds delay", 5000},
      {"6 seconds delay", 6000}, {"7 seconds delay", 7000}, {"8 seconds delay", 8000}};
  for (auto [text, ms] : items) {
    HandDelay d = ApplyHandDelay(text);
    EXPECT_EQ(d.Interval, ms) << text;
    EXPECT_EQ(d.Text, text);
  }
  // The text has to match an item exactly. A shortened item, other letter case, a trailing blank,
  // an empty text and a number beyond 8 all end at two seconds, and the returned text is corrected
  // to match.
  for (const char *free : {"3 seconds", "no delay", "1 second delay ", "", "9 seconds delay"}) {
    HandDelay d = ApplyHandDelay(free);
    EXPECT_EQ(d.Interval, 2000u) << free;
    EXPECT_EQ(d.Text, "2 seconds delay") << free;
  }
}

TEST_F(HandsTest, HandDelayOnTheDialogsComboBoxCorrectsItAndLeavesTheTimerStopped) {
  // Declared before the combo box so that it is destroyed after it, since the combo box is built
  // on this form.
  auto form = std::make_unique<TForm>("HandDelayDlg");
  TComboBox combo(form.get(), "ComboBox1");
  TTimer timer(500, false);
  combo.SetText("half a second");
  // This overload writes the corrected text back into the combo box and sets the interval but does
  // not start the timer.
  ApplyHandDelay(combo, timer);
  EXPECT_EQ(combo.Text(), "2 seconds delay");
  EXPECT_EQ(timer.Interval(), 2000u);
  EXPECT_FALSE(timer.Enabled());
  combo.SetText("5 seconds delay");
  ApplyHandDelay(combo, timer);
  EXPECT_EQ(timer.Interval(), 5000u);
  EXPECT_EQ(combo.Text(), "5 seconds delay");
}

TEST_F(HandsTest, AKeyOffTheHomeRowShowsThreeFramesAfterTheDelay) {
  Rig rig(clock);
  rig.Arm('q');
  clock.Advance(999);
  EXPECT_TRUE(rig.frames.empty());
  // Far longer than the animation needs, so a fourth frame or a timer left running would show.
  clock.Advance(5000);
  ASSERT_EQ(rig.frames.size(), 3u);
  EXPECT_EQ(rig.frames[0].ms - rig.start, 1000);
  // The chosen delay applies to the first frame only. After it the timer goes on at 400 ms, so the
  // frames come at 1000, 1400 and 1800.
  EXPECT_EQ(rig.frames[1].ms - rig.start, 1400);
  EXPECT_EQ(rig.frames[2].ms - rig.start, 1800);
  EXPECT_FALSE(rig.timer.Enabled());
  // The step is back at 1, ready for the next target.
  EXPECT_EQ(Guide.HandStep, 1);

  const auto &first = rig.frames[0].ops;
  auto boxes = OfKind(first, CanvasOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->rect, QRect(QPoint(174, 328), QPoint(205, 364)));  // 174..206 x 328..365, edges excluded
  EXPECT_EQ(boxes[0]->pen, (TPen{clRed, 1}));
  EXPECT_EQ(boxes[0]->brush.Color, clYellow);
  auto texts = OfKind(first, CanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "Q");
  EXPECT_EQ(texts[0]->at, QPoint(181, 330));

  // The hand goes from its start at 186, 390 through 177, 361 to 173, 337, which are the partway
  // and final places in the step row of 'q'.
  const QPoint path[] = {{186, 390}, {177, 361}, {173, 337}};  // start, partway, on the key
  for (int i = 0; i < 3; ++i) {
    const CanvasOp *hand = Outline(rig.frames[std::size_t(i)].ops);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->points.size(), LeftHandLarge.size());
    EXPECT_EQ(HandOrigin(*hand, true, false), path[i]) << "frame " << i + 1;
    EXPECT_EQ(hand->pen, (TPen{clNavy, 2}));  // the hand pen as the colour panel left it
  }
}

TEST_F(HandsTest, HomeKeysAndSpaceGetOneFrame) {
  // On these keys a finger already rests at the start, so there is nothing to move to and the
  // timer stops after the first frame. Capitals and ':' count as the same keys.
  for (char c : {'a', 'S', 'd', 'f', 'j', 'K', 'l', ';', ':', ' '}) {
    SCOPED_TRACE(c);
    Guide = GuideState{};
    Rig rig(clock);
    rig.Arm(c, "No Delay");
    clock.Advance(3000);
    ASSERT_EQ(rig.frames.size(), 1u);
    EXPECT_EQ(rig.frames[0].ms - rig.start, 400);  // no delay still waits one step
    EXPECT_FALSE(rig.timer.Enabled());
    EXPECT_EQ(Guide.HandStep, 1);
  }
  // G and H lie in the home row, but no finger rests on them, so they get the full movement.
  for (char c : {'g', 'h', 'G', 'H'}) {
    SCOPED_TRACE(c);
    Guide = GuideState{};
    Rig rig(clock);
    rig.Arm(c, "No Delay");
    clock.Advance(3000);
    EXPECT_EQ(rig.frames.size(), 3u);
  }
}

TEST_F(HandsTest, StartPositionsByTarget) {
  // The start depends on the character and not just on the hand: ';' begins at 147, 382 and ':' on
  // the same key at 148, 389.
  const struct {
    char c;
    bool left, small;
    QPoint at;
  } cases[] = {{'a', true, false, {184, 393}},  {'A', true, true, {148, 302}},   {'s', true, false, {185, 390}},
               {'f', true, true, {149, 308}},   {'q', true, true, {149, 309}},   {'q', true, false, {186, 390}},
               {';', false, false, {147, 382}}, {':', false, false, {148, 389}}, {' ', false, true, {121, 306}},
               {'L', false, false, {147, 389}}, {'p', false, true, {121, 307}}};
  for (auto c : cases) {
    SCOPED_TRACE(std::string(1, c.c) + (c.small ? " small" : " large"));
    Guide = GuideState{};
    Gv.Small640Layout = c.small;
    Rig rig(clock);
    rig.Arm(c.c);
    // Exactly the one-second delay: the first frame has been drawn and the hand has not moved yet.
    clock.Advance(1000);
    ASSERT_EQ(rig.frames.size(), 1u);
    const CanvasOp *hand = Outline(rig.frames[0].ops);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->points.size(), HandOutline(c.left, c.small).size());
    EXPECT_EQ(HandOrigin(*hand, c.left, c.small), c.at);
  }
}

TEST_F(HandsTest, WithoutAHandTheStepsRunDownWithoutDrawing) {
  Rig rig(clock);
  // SelectHandForKey is left out on purpose, so neither hand flag is set although there is a
  // target.
  Guide.TargetChar = 'q';
  Guide.HandStep = 1;
  rig.timer.SetInterval(400);
  rig.timer.SetEnabled(true);
  // Three steps of 400 ms end at 1200. The steps are counted down even with nothing to draw, so
  // the timer still switches itself off and the step returns to 1.
  clock.Advance(1199);
  EXPECT_TRUE(rig.timer.Enabled());
  clock.Advance(1);
  EXPECT_FALSE(rig.timer.Enabled());
  EXPECT_TRUE(rig.frames.empty());
  EXPECT_EQ(Guide.HandStep, 1);
}

TEST_F(HandsTest, EnterAsTargetHighlightsEnterAndMovesTheRightHandThere) {
  for (bool small : {false, true}) {
    SCOPED_TRACE(small ? "small" : "large");
    Guide = GuideState{};
    Gv.Small640Layout = small;
    Screen.Override(small ? 640 : 800, 96);
    Rig rig(clock);
    // The second number has passed the first, unlike in the Rig's default of 10 and 3. This is the
    // state in which Enter is expected.
    rig.wait = {10, 12, true, false};  // the set is done and waits for Enter
    Guide.LeftHandFlag = true;         // left over from the last key
    // Also left over: it must not bring a Shift key into the picture, which the single rectangle
    // below confirms.
    Guide.RightShiftNeeded = true;
    Guide.TargetChar = '\r';
    Guide.HandStep = 1;
    rig.timer.SetInterval(400);
    rig.timer.SetEnabled(true);
    // The interval is 400 from the start here, so the three frames come at 400, 800 and 1200.
    clock.Advance(1200);
    ASSERT_EQ(rig.frames.size(), 3u);
    EXPECT_TRUE(Guide.RightHandFlag);
    EXPECT_FALSE(Guide.LeftHandFlag);
    const auto &last = rig.frames[2].ops;
    auto boxes = OfKind(last, CanvasOp::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);  // neither the old key's box nor a Shift key
    const HighlightKey &enter = small ? EnterKey.Small : EnterKey.Large;
    // The table's right and bottom edges lie just outside the key, while a QRect built from two
    // points includes both of them, hence the - 1.
    EXPECT_EQ(boxes[0]->rect, QRect(QPoint(enter.Left, enter.Top), QPoint(enter.Right - 1, enter.Bottom - 1)));
    EXPECT_EQ(boxes[0]->pen, (TPen{clRed, 2}));
    auto texts = OfKind(last, CanvasOp::TextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "Enter");
    EXPECT_EQ(texts[0]->at, QPoint(enter.TextX, enter.TextY));
    const CanvasOp *hand = Outline(last);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(HandOrigin(*hand, false, small), small ? QPoint(186, 304) : QPoint(223, 384));
    // The return arrow on the large layout only: a two-pixel stem and the head.
    auto lines = OfKind(last, CanvasOp::Polyline);
    // The hand outline is a polyline too and comes last: alone on the small layout, after the stem
    // and the head on the large one.
    EXPECT_EQ(lines.size(), small ? 1u : 3u);
    if (!small) {
      EXPECT_EQ(lines[0]->pen, (TPen{clBlack, 2}));
      EXPECT_EQ(lines[1]->pen, (TPen{clBlack, 1}));
    }
  }
}

TEST_F(HandsTest, ACapitalFramesItsKeyAndTheOtherHandsShiftInOneFrame) {
  const struct {
    char c;
    QRect shift;
  } cases[] = {{'J', QRect(QPoint(119, 412), QPoint(199, 448))}, {'Q', QRect(QPoint(574, 412), QPoint(637, 448))}};
  for (auto c : cases) {
    Guide = GuideState{};
    Rig rig(clock);
    rig.Arm(c.c);
    clock.Advance(1000);
    // After one second Q is still at the start of its movement, yet both highlights are already
    // there. They do not wait for the hand to arrive.
    ASSERT_EQ(rig.frames.size(), 1u);
    auto boxes = OfKind(rig.frames[0].ops, CanvasOp::Rectangle);
    ASSERT_EQ(boxes.size(), 2u) << c.c;
    // The key's own box is drawn first and the Shift key's box second.
    EXPECT_EQ(boxes[1]->rect, c.shift) << c.c;
    EXPECT_EQ(boxes[1]->pen, (TPen{clRed, 2}));
    EXPECT_EQ(boxes[1]->brush.Style, bsSolid);
    auto arrows = OfKind(rig.frames[0].ops, CanvasOp::Polyline);
    ASSERT_EQ(arrows.size(), 2u);  // the Shift arrow, then the hand
    EXPECT_EQ(arrows[0]->points.size(), 8u);
    // First and last point are equal, so the arrow is a closed outline.
    EXPECT_EQ(arrows[0]->points.front(), arrows[0]->points.back());
  }
}

TEST_F(HandsTest, DrawHandsLeavesTheHandPenAsItFoundIt) {
  TCanvas canvas;
  // Values that differ from those used for highlighting, so that anything DrawHands failed to
  // restore would stand out.
  canvas.Pen = {clMaroon, 1};
  canvas.Brush = {clTeal, bsSolid};
  canvas.Font.SetSize(9);
  const int height = canvas.Font.Height();
  Guide.TargetChar = 'J';
  SetKeyBoxForChar();
  SelectHandForKey();
  DrawHands(canvas, {});
  EXPECT_EQ(canvas.Pen, (TPen{clMaroon, 1}));
  EXPECT_EQ(canvas.Brush.Color, clTeal);
  // The highlight uses other font names on some screens, so the name has to be put back as well as
  // the pen and the brush.
  EXPECT_EQ(canvas.Font.Name, "System");
  EXPECT_NE(canvas.Font.Height(), height);  // the caption's size stays; the highlight restores it
  ASSERT_NE(Outline(canvas.Ops()), nullptr);
  EXPECT_EQ(Outline(canvas.Ops())->pen, (TPen{clMaroon, 1}));
}

TEST_F(HandsTest, CaptionFontsByScreen) {
  const struct {
    int width;
    bool largeFonts;
    char label;
    const char *name;
    int points;
  } cases[] = {{800, false, 'Q', "Ms Sans Serif", 10}, {800, true, 'Q', "Ms Sans Serif", 8},
               {1024, true, '5', "Ms Sans Serif", 8},  {1024, false, 'Q', "System", 12},
               {700, false, 'Q', "System", 12},        {650, false, '5', "System", 12},
               {640, false, 'Q', "Ms Sans Serif", 8},  {640, false, '5', "Arial", 8},
               {640, false, '&', "Arial", 8},          {640, false, '@', "Arial", 8},
               {640, false, ';', "Ms Sans Serif", 8},  {640, true, '[', "Ms Sans Serif", 8}};
  for (auto c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + (c.largeFonts ? " large fonts " : " small fonts ") + c.label);
    Screen.Override(c.width, c.largeFonts ? 120 : 96);
    // There is no form in this test to derive the flag from the screen, so it is set by hand to
    // agree with the ppi.
    Gv.LargeFonts = c.largeFonts;
    TCanvas canvas;
    Guide = GuideState{};
    // The label alone is enough to get a caption drawn; no hand or target is chosen.
    Guide.KeyLabel = c.label;
    DrawHands(canvas, {});
    auto texts = OfKind(canvas.Ops(), CanvasOp::TextOut);
    // In the 640-pixel rows with small fonts '5', '&' and '@' are drawn in Arial, while 'Q' and
    // ';' use Ms Sans Serif. The choice depends on the label as well as on the screen.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->font.Name, c.name);
    EXPECT_EQ(texts[0]->font.Size(), c.points);
  }
}

TEST_F(HandsTest, OneScreenClassForEverythingOnThePicture) {
  // The layout flag alone decides: at 645 or 650 pixels without the 640 x 480 layout the large
  // geometry holds throughout, and a hand is drawn.
  const struct {
    int width;
    bool largeFonts, small640;
  } screens[] = {{640, false, true}, {640, true, false}, {645, false, false}, {650, false, false},
                 {651, false, false}, {800, false, false}};
  for (auto s : screens) {
    SCOPED_TRACE(s.width);
    Guide = GuideState{};
    Screen.Override(s.width, s.largeFonts ? 120 : 96);
    Gv.LargeFonts = s.largeFonts;
    // Set separately from the width, as 640 pixels with large fonts must still use the large
    // geometry.
    Gv.Small640Layout = s.small640;
    Rig rig(clock);
    rig.Arm('N');
    // One second of delay and two steps of 400 ms, which brings the hand onto the key.
    clock.Advance(1800);
    ASSERT_EQ(rig.frames.size(), 3u);
    const auto &ops = rig.frames[2].ops;
    auto boxes = OfKind(ops, CanvasOp::Rectangle);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->rect.left(), s.small640 ? 311 : 390);
    EXPECT_EQ(boxes[1]->rect.left(), s.small640 ? 98 : 119);  // the left Shift
    const CanvasOp *hand = Outline(ops);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->points.size(), HandOutline(false, s.small640).size());
    // The expected place is read from the step table, so this checks which column is used and not
    // the numbers themselves.
    const StepRow *n = FindStep(false, 'N');
    EXPECT_EQ(HandOrigin(*hand, false, s.small640), s.small640 ? QPoint(n->Small3.X, n->Small3.Y)
                                                               : QPoint(n->Large3.X, n->Large3.Y));
  }
}

// ---- The tables ---------------------------------------------------------------------------

struct Bounds {
  // Both ends of each range belong to it.
  int x0, x1, y0, y1;
  bool Contains(HandPos p) const { return p.X >= x0 && p.X <= x1 && p.Y >= y0 && p.Y <= y1; }
};

TEST_F(HandsTest, OutlinesKeepTheirCountsBoundsAndGivenPoints) {
  const struct {
    bool left, small;
    std::size_t count;
    Bounds b;
    // Three of the outlines end on the point they began with. The large right hand ends one pixel
    // to the left of its start, at 201 instead of 202.
    HandPoint first, last;
  } outlines[] = {{true, false, 83, {-3, 198, -20, 260}, {1, 110}, {1, 110}},
                  {true, true, 83, {-1, 156, -16, 205}, {1, 87}, {1, 87}},
                  {false, false, 92, {201, 416, -18, 260}, {202, 76}, {201, 76}},
                  {false, true, 82, {160, 322, -15, 205}, {160, 60}, {160, 60}}};
  for (auto o : outlines) {
    SCOPED_TRACE(std::string(o.left ? "left" : "right") + (o.small ? " small" : " large"));
    auto pts = HandOutline(o.left, o.small);
    ASSERT_EQ(pts.size(), o.count);
    // Start values far outside any outline, so the first point replaces all four.
    int x0 = 9999, x1 = -9999, y0 = 9999, y1 = -9999;
    for (auto p : pts) {
      x0 = std::min(x0, int(p.dx)), x1 = std::max(x1, int(p.dx));
      y0 = std::min(y0, int(p.dy)), y1 = std::max(y1, int(p.dy));
    }
    EXPECT_EQ(x0, o.b.x0);
    EXPECT_EQ(x1, o.b.x1);
    EXPECT_EQ(y0, o.b.y0);
    EXPECT_EQ(y1, o.b.y1);
    EXPECT_EQ(pts.front().dx, o.first.dx);
    EXPECT_EQ(pts.front().dy, o.first.dy);
    EXPECT_EQ(pts.back().dx, o.last.dx);
    EXPECT_EQ(pts.back().dy, o.last.dy);
  }
  // The overall bounds would not notice a change to an inner point, so the opening points of both
  // large hands are compared one by one.
  const HandPoint leftStart[] = {{1, 110}, {-3, 60}, {5, 4},   {7, 0},    {11, -4},  {15, -5},  {17, -5}, {21, -4},
                                 {25, 0},  {28, 4},  {26, 55}, {31, 110}, {32, 116}, {33, 116}, {34, 110}};
  for (std::size_t i = 0; i < std::size(leftStart); ++i) {
    EXPECT_EQ(LeftHandLarge[i].dx, leftStart[i].dx) << i;
    EXPECT_EQ(LeftHandLarge[i].dy, leftStart[i].dy) << i;
  }
  const HandPoint rightStart[] = {{202, 76}, {202, 72}, {209, 69}, {214, 70},  {220, 73}, {224, 77},
                                  {228, 82}, {231, 87}, {235, 104}, {241, 120}, {250, 130}};
  for (std::size_t i = 0; i < std::size(rightStart); ++i) {
    EXPECT_EQ(RightHandLarge[i].dx, rightStart[i].dx) << i;
    EXPECT_EQ(RightHandLarge[i].dy, rightStart[i].dy) << i;
  }
  // The wrist of each large hand as given.
  auto hasSegment = [](std::span<const HandPoint> pts, HandPoint a, HandPoint b) {
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty span. The
    // direction counts: the segment must run from a to b.
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
      if (pts[i].dx == a.dx && pts[i].dy == a.dy && pts[i + 1].dx == b.dx && pts[i + 1].dy == b.dy) return true;
    return false;
  };
  EXPECT_TRUE(hasSegment(LeftHandLarge, {123, 260}, {7, 260}));
  EXPECT_TRUE(hasSegment(RightHandLarge, {416, 260}, {297, 260}));
}

// Fingertips: the outline's local tops above the palm (a flat top counts once).
std::vector<QPoint> Tips(std::span<const HandPoint> pts, HandPos at) {
  std::vector<QPoint> tips;
  // The end points are skipped because each test needs a neighbour on both sides. Strictly less on
  // the left and less or equal on the right makes a flat top count at its left end: of 15, -5 and
  // 17, -5 in the large left hand only the first is taken. The limit of 40 leaves out the lower
  // parts of the outline.
  for (std::size_t i = 1; i + 1 < pts.size(); ++i)
    if (pts[i].dy < 40 && pts[i].dy < pts[i - 1].dy && pts[i].dy <= pts[i + 1].dy)
      tips.emplace_back(at.X + pts[i].dx, at.Y + pts[i].dy);
  return tips;
}

// A tip on the key, or just above its top edge as a long finger rests.
bool TipOn(const std::vector<QPoint> &tips, const QRect &box) {
  // The box is raised by four pixels at the top only; the other three edges stay as they are.
  for (QPoint t : tips)
    if (box.adjusted(0, -4, 0, 0).contains(t)) return true;
  return false;
}

QRect KeyBoxOf(char c, bool small) {
  // Enter has a record of its own with all four edges, whereas the other keys take left and right
  // from the key and top and bottom from its row.
  if (c == '\r') {
    const HighlightKey &e = small ? EnterKey.Small : EnterKey.Large;
    return QRect(QPoint(e.Left, e.Top), QPoint(e.Right - 1, e.Bottom - 1));
  }
  // Key numbers start at 1 and the array at 0. The character must belong to a drill key, or the
  // index would be wrong.
  const DrillKey &k = DrillKeys[std::size_t(KeyNumberOfChar(c) - 1)];
  const RowSpan &r = RowOf(k.Row, small);
  return QRect(QPoint(k.Place(small).BoxLeft, r.Top), QPoint(k.Place(small).BoxRight - 1, r.Bottom - 1));
}

TEST_F(HandsTest, EachFingerRestsOnItsHomeKeyAtTheStart) {
  for (bool small : {false, true})
    for (bool left : {true, false}) {
      SCOPED_TRACE(std::string(left ? "left" : "right") + (small ? " small" : " large"));
      // G and H are reached from the ordinary resting place, so their start position shows the
      // hand with each finger at home.
      const auto tips = Tips(HandOutline(left, small), StartPosition(left, left ? 'g' : 'h', small));
      // Four tips and no more: the thumb must not pass the height limit in Tips.
      EXPECT_EQ(tips.size(), 4u);
      for (char c : std::string(left ? "asdf" : "jkl;")) EXPECT_TRUE(TipOn(tips, KeyBoxOf(c, small))) << c;
    }
}

TEST_F(HandsTest, StepsMoveFromTheStartOntoTheKey) {
  // The first index is 0 for the right hand and 1 for the left, the second 0 for partway and 1 for
  // on the key, the third 0 for large and 1 for small. So bounds[1][0][0] is the large left hand
  // partway, where 'q' at 177, 361 fits into 150..218 and 339..413.
  const Bounds bounds[2][2][2] = {// [left][step 3][small]
                                  {{{120, 212, 340, 412}, {100, 170, 273, 324}}, {{100, 271, 294, 433}, {84, 217, 237, 343}}},
                                  {{{150, 218, 339, 413}, {125, 169, 269, 327}}, {{120, 242, 298, 434}, {97, 194, 239, 344}}}};
  // Both tables are turned into spans because the two arms of ?: need one common type.
  for (bool left : {false, true})
    for (const StepRow &row : left ? std::span<const StepRow>(LeftHandSteps) : std::span<const StepRow>(RightHandSteps))
      for (bool small : {false, true}) {
        SCOPED_TRACE(std::string("key ") + (row.Key == '\r' ? std::string("Enter") : std::string(1, row.Key)) +
                     (small ? " small" : " large"));
        const HandPos start = StartPosition(left, row.Key, small);
        const HandPos partway = small ? row.Small2 : row.Large2, onKey = small ? row.Small3 : row.Large3;
        EXPECT_TRUE(bounds[left][0][small].Contains(partway));
        EXPECT_TRUE(bounds[left][1][small].Contains(onKey));
        // Squared distances are enough for comparing. For the large 'q' the start is 922 from
        // partway and 2978 from the key, and partway is 592 from the key, so the middle frame lies
        // between the two.
        auto d2 = [](HandPos a, HandPos b) { return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y); };
        EXPECT_LT(d2(start, partway), d2(start, onKey));
        EXPECT_LT(d2(partway, onKey), d2(start, onKey));
        EXPECT_TRUE(TipOn(Tips(HandOutline(left, small), onKey), KeyBoxOf(row.Key, small)));
      }
}

TEST_F(HandsTest, StepTablesCoverTheKeysOffTheHomeRow) {
  // Runs through the printable ASCII characters. Each one off the home keys must have a row for
  // exactly one hand, and the home keys, ':' and the space for neither.
  for (int i = ' '; i <= '~'; ++i) {
    const char c = char(i);
    const bool left = IsLeftHandChar(c);
    const bool home = std::string_view("asdfASDFjklJKL;: ").find(c) != std::string_view::npos;
    EXPECT_EQ(FindStep(true, c) != nullptr, left && !home) << c;
    EXPECT_EQ(FindStep(false, c) != nullptr, !left && !home) << c;
  }
  EXPECT_NE(FindStep(false, '\r'), nullptr);
  EXPECT_EQ(FindStep(true, '\r'), nullptr);
  // Comparing addresses shows that the shifted and the plain character share one row, not two rows
  // with equal numbers.
  EXPECT_EQ(FindStep(true, 'Q'), FindStep(true, 'q'));
  EXPECT_EQ(FindStep(false, '|'), FindStep(false, '\\'));
}

TEST_F(HandsTest, TellingStepRows) {
  const struct {
    bool left;
    char c;
    // In the order partway small, partway large, on the key small, on the key large. The row for
    // 'q' holds the same large places that the three-frame test sees on the canvas.
    HandPos s2, l2, s3, l3;
  } rows[] = {{true, 'G', {164, 309}, {205, 390}, {179, 309}, {222, 390}},
              {true, 'q', {145, 290}, {177, 361}, {140, 270}, {173, 337}},
              {true, '^', {169, 272}, {205, 345}, {186, 245}, {230, 304}},
              {true, '~', {125, 274}, {150, 339}, {97, 239}, {120, 299}},
              {true, 'b', {167, 327}, {218, 413}, {194, 344}, {242, 432}},
              {false, 'H', {105, 307}, {132, 389}, {92, 307}, {112, 390}},
              {false, 'y', {100, 291}, {120, 365}, {84, 276}, {100, 345}},
              {false, '+', {139, 273}, {168, 340}, {157, 237}, {191, 294}},
              {false, '|', {170, 321}, {212, 410}, {217, 334}, {271, 423}},
              {false, '\r', {154, 306}, {188, 387}, {186, 304}, {223, 384}}};
  auto eq = [](HandPos a, HandPos b) { return a.X == b.X && a.Y == b.Y; };
  for (auto r : rows) {
    const StepRow *row = FindStep(r.left, r.c);
    ASSERT_NE(row, nullptr) << r.c;
    EXPECT_TRUE(eq(row->Small2, r.s2) && eq(row->Large2, r.l2) && eq(row->Small3, r.s3) && eq(row->Large3, r.l3))
        << r.c;
  }
}

TEST_F(HandsTest, AMoveForACharacterWithoutARowLeavesTheHand) {
  // Arbitrary values that serve as markers: any change by the calls below would show.
  Guide.HandX = 5;
  Guide.HandY = 6;
  Guide.TargetChar = 'k';
  MoveRightHandPartway();
  MoveRightHandToKey();
  // 'p' has a row for the right hand but none for the left, so the left-hand call must find
  // nothing and change nothing.
  Guide.TargetChar = 'p';
  MoveLeftHandToKey();
  EXPECT_EQ(Guide.HandX, 5);
  EXPECT_EQ(Guide.HandY, 6);
}
}  // namespace
