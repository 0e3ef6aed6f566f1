/*
 * Works out where the guide hand stands for the character in Guide.TargetChar and draws it on the
 * keyboard picture together with the key to press. BeginnersTimerTick moves Guide.HandStep through
 * start position, partway and key, leaving each place in Guide.HandX and Guide.HandY. DrawHands
 * reads that place, the key box and the hand and shift flags, and paints them. Target, hand flags
 * and key box must therefore be set, and HandStep put to 1, before the timer runs. Coordinates
 * exist in a small and a large set, picked through SmallGuide.
 */
#include "main/Hands.h"

#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Timers.h"

namespace {
constexpr unsigned StepInterval = 400;

// Upward arrows on the Shift keys and the return arrow on Enter; the picture's large layout only.
constexpr QPoint LeftShiftArrow[] = {{130, 426}, {135, 426}, {135, 434}, {138, 434},
                                     {138, 426}, {143, 426}, {136, 420}, {130, 426}};
constexpr QPoint RightShiftArrow[] = {{583, 427}, {588, 427}, {588, 435}, {591, 435},
                                      {591, 427}, {596, 427}, {589, 421}, {583, 427}};
constexpr QPoint EnterArrowStem[] = {{622, 383}, {622, 391}, {607, 391}};
constexpr QPoint EnterArrowHead[] = {{607, 391}, {607, 395}, {603, 390}, {607, 385}, {607, 394},
                                     {604, 390}, {606, 386}, {606, 393}, {605, 390}, {605, 387}};

template <std::size_t N>
std::vector<QPoint> Points(const QPoint (&pts)[N]) {
  return std::vector<QPoint>(pts, pts + N);
}

void SetHand(HandPos p) {
  Guide.HandX = p.X;
  Guide.HandY = p.Y;
}

// With no row for the target the hand keeps its earlier place, so the next frame draws it where it
// already stood.
void MoveTo(bool leftHand, bool onKey) {
  const StepRow *row = FindStep(leftHand, Guide.TargetChar);
  if (!row) return;
  const bool small = SmallGuide();
  SetHand(onKey ? (small ? row->Small3 : row->Large3) : (small ? row->Small2 : row->Large2));
}

// Pen, brush colour and font height are saved first and put back at the end, because the arrow
// callback also changes the pen width. The arrow is skipped in the small layout, where its fixed
// points would miss the key.
void Highlight(TCanvas &c, const HighlightPlaces &key, const std::function<void()> &arrow) {
  const TColor pen = c.Pen.Color, brush = c.Brush.Color;
  const int width = c.Pen.Width, fontHeight = c.Font.Height();
  const bool small = SmallGuide();
  const HighlightKey &k = small ? key.Small : key.Large;
  c.Brush.Style = bsSolid;
  ChooseHighlightFont(c.Font);
  c.Pen.Width = 2;
  c.Pen.Color = clRed;
  c.Brush.Color = clYellow;
  c.Rectangle(k.Left, k.Top, k.Right, k.Bottom);
  c.TextOut(k.TextX, k.TextY, key.Text);
  if (!small) {
    c.Pen.Color = clBlack;
    arrow();
  }
  c.Pen.Color = pen;
  c.Brush.Color = brush;
  c.Pen.Width = width;
  c.Font.SetHeight(fontHeight);
  c.Font.Name = "System";
}

void SetFont(TFont &font, const char *name, int points) {
  font.Name = name;
  font.SetSize(points);
}
}  // namespace

std::span<const HandPoint> HandOutline(bool leftHand, bool small) {
  if (leftHand) return small ? std::span<const HandPoint>(LeftHandSmall) : std::span<const HandPoint>(LeftHandLarge);
  return small ? std::span<const HandPoint>(RightHandSmall) : std::span<const HandPoint>(RightHandLarge);
}

// The first matching row wins. A row with empty Chars takes any character, so it has to follow the
// hand's specific rows.
HandPos StartPosition(bool leftHand, char target, bool small) {
  for (const auto &row : StartPositions)
    if (row.LeftHand == leftHand && (row.Chars.empty() || row.Chars.find(target) != std::string_view::npos))
      return small ? row.Small : row.Large;
  return {};  // unreachable: each hand ends with a row for any other character
}

const StepRow *FindStep(bool leftHand, char c) {
  // The zero test keeps a zero character from matching a row whose Shifted is zero.
  for (const auto &row : leftHand ? std::span<const StepRow>(LeftHandSteps) : std::span<const StepRow>(RightHandSteps))
    if (c == row.Key || (c != 0 && c == row.Shifted)) return &row;
  return nullptr;
}

void MoveLeftHandPartway() { MoveTo(true, false); }
void MoveRightHandPartway() { MoveTo(false, false); }
void MoveLeftHandToKey() { MoveTo(true, true); }
void MoveRightHandToKey() { MoveTo(false, true); }

bool IsHomeKey(char c) { return c != 0 && HomeKeys.find(c) != std::string_view::npos; }

// The item's index is the delay in seconds, so index 3 gives 3000 ms; index 0 gives the 400 ms
// step instead of zero. Text that is not in the list gives 2000 ms and the default caption.
HandDelay ApplyHandDelay(std::string_view comboText) {
  for (std::size_t i = 0; i < HandDelayItems.size(); ++i)
    if (comboText == HandDelayItems[i])
      return {i == 0 ? StepInterval : unsigned(i) * 1000u, std::string(comboText)};
  return {2000, std::string(DefaultHandDelay)};
}

void ApplyHandDelay(TComboBox &combo, TTimer &timer) {
  const std::string text = combo.Text();
  const HandDelay d = ApplyHandDelay(text);
  if (d.Text != text) combo.SetText(d.Text);
  timer.SetInterval(d.Interval);
}

// One tick shows one stage. A full run from step 1 takes three ticks, and the timer then stops
// with HandStep back at 1, ready for the next character.
void BeginnersTimerTick(TTimer &timer, const std::function<void()> &drawFrame) {
  const bool handChosen = Guide.LeftHandFlag || Guide.RightHandFlag;
  auto frame = [&] {
    if (drawFrame) drawFrame();
  };
  if (Guide.HandStep == 1) {
    // The wait before the first tick may be a longer chosen delay; the later steps follow at the
    // fixed pace.
    timer.SetInterval(StepInterval);
    if (handChosen) {
      SetHand(StartPosition(Guide.LeftHandFlag, Guide.TargetChar, SmallGuide()));
      frame();
    }
    // A home key needs no movement: zero becomes 1 below, which stops the timer after this single
    // frame.
    if (IsHomeKey(Guide.TargetChar)) Guide.HandStep = 0;
  }
  if (Guide.HandStep == 2) {
    if (Guide.LeftHandFlag)
      MoveLeftHandPartway();
    else if (Guide.RightHandFlag)
      MoveRightHandPartway();
    if (Guide.LeftHandFlag || Guide.RightHandFlag) frame();
  }
  if (Guide.HandStep == 3) {
    if (Guide.LeftHandFlag)
      MoveLeftHandToKey();
    else if (Guide.RightHandFlag)
      MoveRightHandToKey();
    if (Guide.LeftHandFlag || Guide.RightHandFlag) frame();
    Guide.HandStep = 0;
  }
  ++Guide.HandStep;
  if (Guide.HandStep == 1) timer.SetEnabled(false);
}

// The tests run from special to general: large fonts from 800 pixels up come before the plain 800
// case. Widths from 650 to 799, and those above 800 without large fonts, fall through to System.
void ChooseCaptionFont(TFont &font, std::string_view label) {
  const int width = Screen.Width();
  const bool large = Gv.LargeFonts;
  constexpr std::string_view arialFirsts = "0123456789`~!#$%&()*+-=^_@";
  if (width >= 800 && large)
    SetFont(font, "Ms Sans Serif", 8);
  else if (width == 800)
    SetFont(font, "Ms Sans Serif", 10);
  else if (width < 650)
    SetFont(font, !label.empty() && arialFirsts.find(label[0]) != std::string_view::npos ? "Arial" : "Ms Sans Serif", 8);
  else
    SetFont(font, "System", 12);
}

void ChooseHighlightFont(TFont &font) {
  const int width = Screen.Width();
  if ((width >= 800 && Gv.LargeFonts) || width < 650)
    SetFont(font, "Ms Sans Serif", 8);
  else
    SetFont(font, "System", 12);
}

void HighlightLeftShift(TCanvas &c) {
  if (Guide.TargetChar == '\r') return;
  Highlight(c, LeftShiftKey, [&c] {
    c.Pen.Width = 1;
    c.Polyline(Points(LeftShiftArrow));
  });
}

void HighlightRightShift(TCanvas &c) {
  if (Guide.TargetChar == '\r') return;
  Highlight(c, RightShiftKey, [&c] {
    c.Pen.Width = 1;
    c.Polyline(Points(RightShiftArrow));
  });
}

void HighlightEnterKey(TCanvas &c) {
  Highlight(c, EnterKey, [&c] {
    c.Pen.Width = 2;
    c.Polyline(Points(EnterArrowStem));
    c.Pen.Width = 1;
    c.Polyline(Points(EnterArrowHead));
  });
}

// Enter has no key box here; its highlight is drawn further down.
void DrawHands(TCanvas &c, const DrillWait &drill) {
  if (Guide.TargetChar != '\r') {
    const TColor pen = c.Pen.Color, brush = c.Brush.Color;
    const int width = c.Pen.Width;
    ChooseCaptionFont(c.Font, Guide.KeyLabel.view());
    c.Pen.Width = 1;
    c.Pen.Color = clRed;
    c.Brush.Color = clYellow;
    c.Rectangle(Guide.KeyBoxLeft, Guide.KeyBoxTop, Guide.KeyBoxRight, Guide.KeyBoxBottom);
    c.TextOut(Guide.KeyLabelX, Guide.KeyLabelY, Guide.KeyLabel.str());
    c.Pen.Color = pen;
    c.Brush.Color = brush;
    c.Pen.Width = width;
    c.Font.Name = "System";
  }
  if (Guide.LeftShiftNeeded) HighlightLeftShift(c);
  if (Guide.RightShiftNeeded) HighlightRightShift(c);
  // With a SetSize of 10 and Enter required, this first holds at 12 characters done. The hand
  // flags are switched before the outline loop, so the right hand is the one drawn for Enter.
  if ((drill.CharsDone > drill.SetSize + 1 && drill.EnterRequired) || drill.WaitingForEnter) {
    Guide.RightHandFlag = true;
    Guide.LeftHandFlag = false;
    HighlightEnterKey(c);
  }
  const bool small = SmallGuide();
  for (bool left : {true, false}) {
    if (!(left ? Guide.LeftHandFlag : Guide.RightHandFlag)) continue;
    std::vector<QPoint> pts;
    // Outline points are offsets from the hand's current place, so moving HandX and HandY shifts
    // the whole shape.
    for (const HandPoint &p : HandOutline(left, small)) pts.emplace_back(Guide.HandX + p.dx, Guide.HandY + p.dy);
    c.Polyline(pts);
  }
}
