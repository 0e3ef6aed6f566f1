/*
 * Draws coloured outlines and characters over the keyboard picture on the canvas of LessonForm1,
 * driven entirely by constant tables. Rectangles and labels are gathered into groups, groups into
 * red and green passes, and kLessonOutlines pairs two passes per lesson. DrawKeyOutlines takes the
 * lowest flagged lesson and runs DrawPass for red, then green, putting back part of the canvas
 * state after each. OutlineLabelPoint draws nothing: it searches the same tables for the place of
 * one character, so moving a label changes its answer too. The groups are spans that refer to the
 * arrays without copying them, so those arrays must last as long as the program.
 */
#include "practice/LessonOutlines.h"

#include <array>
#include <map>
#include <utility>

#include "main/MainState.h"
#include "practice/LSN1.h"

namespace {
// ---- Key rectangles (left, top, right, bottom) ---------------------------------------------------
constexpr std::int16_t NumTop = 229, NumBottom = 258, TopTop = 262, TopBottom = 291, HomeTop = 295,
                       HomeBottom = 324, BotTop = 328, BotBottom = 357;
// The four row helpers fix top and bottom, so a key is given by its left and right edges: Num(127,
// 153) is {127, 229, 153, 258}. The casts are needed because braces refuse to narrow an int
// parameter to int16_t.
constexpr OutlineBox Num(int l, int r) { return {std::int16_t(l), NumTop, std::int16_t(r), NumBottom}; }
constexpr OutlineBox Top(int l, int r) { return {std::int16_t(l), TopTop, std::int16_t(r), TopBottom}; }
constexpr OutlineBox Home(int l, int r) { return {std::int16_t(l), HomeTop, std::int16_t(r), HomeBottom}; }
constexpr OutlineBox Bot(int l, int r) { return {std::int16_t(l), BotTop, std::int16_t(r), BotBottom}; }

// The two backquote boxes differ by one pixel at the left edge, and lesson 9 draws both.
constexpr OutlineBox kBackquote = Num(99, 123), kBackquote2 = Num(98, 123), k1 = Num(127, 153), k2 = Num(157, 182),
                     k3 = Num(186, 211), k4 = Num(215, 241), k5 = Num(245, 270), k6 = Num(274, 300),
                     k7 = Num(304, 329), k8 = Num(333, 358), k9 = Num(362, 388), k0 = Num(392, 417),
                     kMinus = Num(421, 446), kEquals = Num(450, 476);
// Neighbouring keys leave a gap of about 4 pixels (kQ ends at 166, kW starts at 170), so outlines
// with a 3 pixel pen stay apart.
constexpr OutlineBox kQ = Top(141, 166), kW = Top(170, 196), kE = Top(200, 225), kR = Top(229, 254),
                     kT = Top(258, 284), kY = Top(288, 313), kU = Top(317, 343), kI = Top(347, 372),
                     kO = Top(376, 401), kP = Top(405, 431), kLeftBracket = Top(435, 460),
                     kRightBracket = Top(464, 489);
constexpr OutlineBox kA = Home(150, 175), kS = Home(179, 205), kD = Home(209, 234), kF = Home(238, 263),
                     kG = Home(267, 293), kH = Home(297, 322), kJ = Home(326, 352), kK = Home(356, 381),
                     kL = Home(385, 410), kSemicolon = Home(414, 440), kQuote = Home(444, 469);
// kBackslash belongs to this row: it stands at 511, to the right of the right Shift key, which
// ends at 506.
constexpr OutlineBox kZ = Bot(165, 190), kX = Bot(194, 220), kC = Bot(224, 249), kV = Bot(253, 278),
                     kB = Bot(282, 308), kN = Bot(312, 337), kM = Bot(341, 367), kComma = Bot(371, 396),
                     kPeriod = Bot(400, 425), kSlash = Bot(429, 455), kBackslash = Bot(511, 536);
// The Shift boxes are written out in full because they are one pixel lower at the top and one
// higher at the bottom than the Bot row.
constexpr OutlineBox kLeftShift = {99, 329, 160, 356}, kRightShift = {460, 329, 506, 356};

constexpr OutlineBox HomeLetterBoxes[] = {kA, kS, kD, kF, kJ, kK, kL};
// The ; key has a group of its own so that a lesson can leave it out of its green pass, as
// L7GreenBoxes does.
constexpr OutlineBox SemicolonBoxes[] = {kSemicolon};
constexpr OutlineBox Lesson2Boxes[] = {kG, kH, kE, kU, kI, kO};
constexpr OutlineBox Lesson3Boxes[] = {kQ, kW, kR, kT, kY, kP};
constexpr OutlineBox Lesson4Boxes[] = {kV, kB, kN, kM};
constexpr OutlineBox ZxcBoxes[] = {kZ, kX, kC};
constexpr OutlineBox CommaPeriodBoxes[] = {kComma, kPeriod};
constexpr OutlineBox ShiftBoxes[] = {kLeftShift, kRightShift};
// The ' key carries ' and the double quote: outlined once for each.
constexpr OutlineBox Lesson7Boxes[] = {k1, k9, k0, kMinus, kSemicolon, kQuote, kQuote, kSlash};
// Holds 1, 9 and 0 again, which lesson 7 outlines for their shifted characters; lesson 8 outlines
// the whole digit row in red.
constexpr OutlineBox DigitBoxes[] = {k1, k2, k3, k4, k5, k6, k7, k8, k9, k0};
// The lesson 7 keys that stay green in lesson 8. The keys 1, 9 and 0 are left out because
// DigitBoxes has them in red, and the later green pass would paint over that.
constexpr OutlineBox Lesson8GreenBoxes[] = {kMinus, kQuote, kQuote, kSlash};
// A key listed twice gets the same rectangle twice, one exactly on the other, so the repeat
// doesn't move the outline.
constexpr OutlineBox Lesson9Boxes[] = {kBackquote, kBackquote2, k2, k3, k4, k5, k6, k7, k8, kMinus, kEquals, kEquals,
                                       kLeftBracket, kLeftBracket, kRightBracket, kRightBracket, kComma, kPeriod,
                                       kSlash, kBackslash, kBackslash};
// Only keys missing from Lesson9Boxes may stand here. The 2 key is red in lesson 9 for its @, so
// it is absent, although its digit is still written by Lesson9GreenDigitLabels.
constexpr OutlineBox Lesson9GreenBoxes[] = {k1, kQuote, k9, k0};

// ---- Labels ------------------------------------------------------------------------------------
constexpr OutlineLabel Sans(char c, int x, int y) { return {c, std::int16_t(x), std::int16_t(y), OutlineFace::Sans}; }
constexpr OutlineLabel Arial(char c, int x, int y) { return {c, std::int16_t(x), std::int16_t(y), OutlineFace::Arial}; }
// The zeros are not a position. Code that reads a label has to test Colon before it uses X and Y,
// as DrawPass and OutlineLabelPoint do.
constexpr OutlineLabel kColon = {':', 0, 0, OutlineFace::Sans, true};

// A label's point lies a few pixels inside its box: A is written at 156, 297 in the box that
// starts at 150, 295.
constexpr OutlineLabel HomeLetterLabels[] = {Sans('A', 156, 297), Sans('S', 186, 297), Sans('D', 216, 297),
                                             Sans('F', 244, 297), Sans('J', 333, 297), Sans('K', 363, 297),
                                             Sans('L', 391, 297)};
constexpr OutlineLabel SemicolonRedLabels[] = {Sans(';', 424, 306), kColon};
constexpr OutlineLabel SemicolonGreenLabels[] = {Sans(';', 423, 306), kColon};
constexpr OutlineLabel Lesson2Labels[] = {Sans('G', 275, 297), Sans('H', 304, 297), Sans('E', 208, 264),
                                          Sans('U', 325, 264), Sans('I', 354, 264), Sans('O', 382, 264)};
constexpr OutlineLabel Lesson3Labels[] = {Sans('Q', 147, 264), Sans('W', 176, 264), Sans('R', 236, 264),
                                          Sans('T', 265, 264), Sans('Y', 297, 264), Sans('P', 411, 264)};
constexpr OutlineLabel Lesson4Labels[] = {Sans('V', 260, 330), Sans('B', 288, 330), Sans('N', 320, 330),
                                          Sans('M', 349, 330)};
constexpr OutlineLabel ZxcLabels[] = {Sans('Z', 172, 330), Sans('X', 200, 330), Sans('C', 228, 330)};
constexpr OutlineLabel CommaPeriodLabels[] = {Sans(',', 379, 339), Sans('.', 411, 339)};
// Shifted characters sit near the top of the key and the digits lower down: ! has y 231 and the 1
// on the same key has y 242, so both fit between 229 and 258.
constexpr OutlineLabel ExclaimParenLabels[] = {Arial('!', 137, 231), Arial('(', 372, 231), Arial(')', 403, 231)};
constexpr OutlineLabel HyphenLabels[] = {Sans('-', 431, 243)};
constexpr OutlineLabel ColonLabels[] = {kColon};
constexpr OutlineLabel QuoteQuestionLabels[] = {Sans('\'', 452, 307), Sans('"', 450, 297), Sans('?', 437, 330)};
constexpr OutlineLabel DigitLabels[] = {Arial('1', 135, 242), Arial('2', 165, 242), Arial('3', 195, 242),
                                        Arial('4', 223, 242), Arial('5', 255, 242), Arial('6', 282, 242),
                                        Arial('7', 312, 242), Arial('8', 342, 242), Arial('9', 372, 242),
                                        Arial('0', 402, 242)};
constexpr OutlineLabel Lesson9Labels[] = {
    Arial('3', 195, 242), Arial('4', 223, 242), Arial('5', 255, 242), Arial('6', 282, 242), Arial('7', 312, 242),
    Arial('8', 342, 242), Arial('`', 106, 242), Arial('~', 107, 231), Arial('@', 163, 230), Arial('#', 193, 231),
    Arial('$', 224, 231), Arial('%', 253, 231), Arial('^', 283, 231), Arial('&', 310, 231), Arial('*', 341, 231),
    Arial('_', 431, 230), Arial('=', 459, 242), Arial('+', 460, 231), Arial('[', 445, 273), Arial(']', 475, 273),
    Sans('{', 443, 263),  Sans('}', 474, 263),  Sans('<', 379, 330),  Sans('>', 410, 330),  Sans('/', 438, 341),
    Sans('|', 519, 329)};
constexpr OutlineLabel Lesson9GreenDigitLabels[] = {Arial('1', 135, 242), Arial('2', 165, 242), Arial('9', 372, 242),
                                                    Arial('0', 402, 242)};

// ---- Passes per lesson --------------------------------------------------------------------------
template <std::size_t N>
using Boxes = std::array<OutlineBoxGroup, N>;
// N has to match the number of groups listed. Too small an N does not compile; too large a one
// adds empty spans, which the loops pass over.
template <std::size_t N>
using Labels = std::array<OutlineLabelGroup, N>;

// The letters of lessons 1 to 5 as green keys, with the ; key (lessons 2 to 6 and 8) or without.
constexpr Boxes<2> L2GreenBoxes = {HomeLetterBoxes, SemicolonBoxes};
constexpr Labels<2> L2GreenLabels = {HomeLetterLabels, SemicolonGreenLabels};
constexpr Boxes<3> L3GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes};
constexpr Labels<3> L3GreenLabels = {HomeLetterLabels, SemicolonGreenLabels, Lesson2Labels};
constexpr Boxes<4> L4GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes, Lesson3Boxes};
constexpr Labels<4> L4GreenLabels = {HomeLetterLabels, SemicolonGreenLabels, Lesson2Labels, Lesson3Labels};
constexpr Boxes<5> L5GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes, Lesson3Boxes, Lesson4Boxes};
constexpr Labels<5> L5GreenLabels = {HomeLetterLabels, SemicolonGreenLabels, Lesson2Labels, Lesson3Labels,
                                     Lesson4Labels};
constexpr Boxes<7> L6GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes,    Lesson3Boxes,
                                   Lesson4Boxes,    ZxcBoxes,       CommaPeriodBoxes};
constexpr Labels<7> L6GreenLabels = {HomeLetterLabels, SemicolonGreenLabels, Lesson2Labels,    Lesson3Labels,
                                     Lesson4Labels,    ZxcLabels,            CommaPeriodLabels};
// Leaves out the ; key, which Lesson7Boxes outlines in red. Green is drawn second and would cover
// that outline.
constexpr Boxes<6> L7GreenBoxes = {HomeLetterBoxes, Lesson2Boxes, Lesson3Boxes, Lesson4Boxes, ZxcBoxes, CommaPeriodBoxes};
constexpr Boxes<8> L8GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes,     Lesson3Boxes,
                                   Lesson4Boxes,    ZxcBoxes,       CommaPeriodBoxes, Lesson8GreenBoxes};
// Has no ExclaimParenLabels: in lesson 8 the keys 1, 9 and 0 carry their digits from DigitLabels
// instead.
constexpr Labels<10> L8GreenLabels = {HomeLetterLabels, SemicolonGreenLabels, Lesson2Labels, Lesson3Labels,
                                      Lesson4Labels,    ZxcLabels,            CommaPeriodLabels, HyphenLabels,
                                      ColonLabels,      QuoteQuestionLabels};
// CommaPeriodBoxes is missing because lesson 9 outlines those two keys in red for < and >; their
// own characters still come from L9GreenLabels.
constexpr Boxes<7> L9GreenBoxes = {HomeLetterBoxes, SemicolonBoxes, Lesson2Boxes,     Lesson3Boxes,
                                   Lesson4Boxes,    ZxcBoxes,       Lesson9GreenBoxes};
constexpr Labels<11> L9GreenLabels = {HomeLetterLabels,   SemicolonGreenLabels, Lesson2Labels,
                                      Lesson3Labels,      Lesson4Labels,        ZxcLabels,
                                      CommaPeriodLabels,  ExclaimParenLabels,   HyphenLabels,
                                      QuoteQuestionLabels, Lesson9GreenDigitLabels};

constexpr Boxes<2> L1RedBoxes = {HomeLetterBoxes, SemicolonBoxes};
constexpr Labels<2> L1RedLabels = {HomeLetterLabels, SemicolonRedLabels};
constexpr Boxes<1> L2RedBoxes = {Lesson2Boxes};
constexpr Labels<1> L2RedLabels = {Lesson2Labels};
constexpr Boxes<1> L3RedBoxes = {Lesson3Boxes};
constexpr Labels<1> L3RedLabels = {Lesson3Labels};
constexpr Boxes<1> L4RedBoxes = {Lesson4Boxes};
constexpr Labels<1> L4RedLabels = {Lesson4Labels};
constexpr Boxes<2> L5RedBoxes = {ZxcBoxes, CommaPeriodBoxes};
constexpr Labels<2> L5RedLabels = {ZxcLabels, CommaPeriodLabels};
// There is no matching label list: the Shift keys are outlined without a character, and the table
// below gives this pass an empty one.
constexpr Boxes<1> L6RedBoxes = {ShiftBoxes};
constexpr Boxes<2> L7RedBoxes = {ShiftBoxes, Lesson7Boxes};
constexpr Labels<4> L7RedLabels = {ExclaimParenLabels, HyphenLabels, ColonLabels, QuoteQuestionLabels};
constexpr Boxes<1> L8RedBoxes = {DigitBoxes};
constexpr Labels<1> L8RedLabels = {DigitLabels};
constexpr Boxes<1> L9RedBoxes = {Lesson9Boxes};
constexpr Labels<1> L9RedLabels = {Lesson9Labels};

// Entry 0 is lesson 1, whose green pass is empty, so DrawPass draws nothing for it. Lesson 7
// reuses L6GreenLabels because lesson 6 adds only the Shift keys and no characters.
const LessonOutlineSet kLessonOutlines[9] = {
    {{L1RedBoxes, L1RedLabels}, {}},
    {{L2RedBoxes, L2RedLabels}, {L2GreenBoxes, L2GreenLabels}},
    {{L3RedBoxes, L3RedLabels}, {L3GreenBoxes, L3GreenLabels}},
    {{L4RedBoxes, L4RedLabels}, {L4GreenBoxes, L4GreenLabels}},
    {{L5RedBoxes, L5RedLabels}, {L5GreenBoxes, L5GreenLabels}},
    {{L6RedBoxes, {}}, {L6GreenBoxes, L6GreenLabels}},
    {{L7RedBoxes, L7RedLabels}, {L7GreenBoxes, L6GreenLabels}},
    {{L8RedBoxes, L8RedLabels}, {L8GreenBoxes, L8GreenLabels}},
    {{L9RedBoxes, L9RedLabels}, {L9GreenBoxes, L9GreenLabels}},
};

// A TColor holds blue, green and red from the high byte to the low one, so 0x000000FF is full red
// and 0x00008000 a half-bright green.
constexpr TColor kRedPen = 0x000000FF, kGreenPen = 0x00008000;

void SetLabelFont(TCanvas &c, OutlineFace face) {
  c.Font.Name = face == OutlineFace::Arial ? "Arial" : "MS Sans Serif";
  c.Font.Color = clBlack;
  c.Font.Style = fsBold;
  c.Font.SetSize(8);
}

// Draws all boxes of the pass before its labels, so that no outline of the pass crosses a
// character. The clear brush keeps Rectangle from filling the key and hiding the picture under it.
void DrawPass(TCanvas &c, const OutlinePass &pass, TColor pen) {
  c.Pen.Color = pen;
  c.Pen.Width = 3;
  c.Brush.Style = bsClear;
  for (const OutlineBoxGroup &group : pass.Boxes)
    for (const OutlineBox &b : group) c.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
  // Sans is the resting font of the label loop; labels of that face rely on it and set nothing
  // themselves.
  SetLabelFont(c, OutlineFace::Sans);
  c.Brush.Style = bsClear;
  // Chosen once per pass: 423, 293 with large fonts, otherwise 424, 297.
  const ColonPlace colon = Gv.LargeFonts ? LargeFontsColon : SmallFontsColon;
  for (const OutlineLabelGroup &group : pass.Labels)
    for (const OutlineLabel &l : group) {
      // "Arial" labels switch to it and back.
      if (l.Face == OutlineFace::Arial) SetLabelFont(c, OutlineFace::Arial);
      c.TextOut(l.Colon ? colon.X : l.X, l.Colon ? colon.Y : l.Y, std::string(1, l.Text));
      // Without this switch back, the Sans labels after an Arial one would come out in Arial.
      if (l.Face == OutlineFace::Arial) SetLabelFont(c, OutlineFace::Sans);
    }
}

// What the routine keeps of the canvas across its passes: font size and colour, brush colour
// and pen colour (not the font's face and style, nor the pen's width).
struct SavedCanvas {
  int FontSize;
  TColor FontColour, BrushColour, PenColour;
  // Takes its copy at construction, so it has to be made before DrawPass changes the canvas.
  explicit SavedCanvas(const TCanvas &c) : FontSize(c.Font.Size()), FontColour(c.Font.Color), BrushColour(c.Brush.Color), PenColour(c.Pen.Color) {}
  void Restore(TCanvas &c) const {
    c.Font.SetSize(FontSize);
    c.Font.Color = FontColour;
    c.Brush.Color = BrushColour;
    c.Pen.Color = PenColour;
    // The brush style is not saved but set to solid, whatever it was before, because DrawPass
    // leaves it clear.
    c.Brush.Style = bsSolid;
  }
};
}  // namespace

// The lesson must be 1 to 9; the index is not checked, and lesson 1 reads entry 0.
const LessonOutlineSet &LessonOutlines(int lesson) { return kLessonOutlines[lesson - 1]; }

// Lets the lessons vote on the place. For ';' lesson 1 gives 424, 306 and lessons 2 to 9 give 423,
// 306, so the second wins by 8 to 1. The colon is counted at its small-fonts place, whatever
// Gv.LargeFonts says.
std::optional<LabelPoint> OutlineLabelPoint(char c) {
  std::map<std::pair<int, int>, int> lessons;  // point -> lessons writing c there
  for (const LessonOutlineSet &set : kLessonOutlines) {
    // Collects the distinct points of one lesson, so a lesson counts once per point. Lesson 7
    // writes the colon in both its red and its green pass, and that is still one vote.
    std::map<std::pair<int, int>, bool> here;
    for (const OutlinePass *pass : {&set.Red, &set.Green})
      for (const OutlineLabelGroup &group : pass->Labels)
        for (const OutlineLabel &l : group)
          if (l.Text == c) here[l.Colon ? std::pair{SmallFontsColon.X, SmallFontsColon.Y} : std::pair{l.X, l.Y}] = true;
    for (const auto &entry : here) ++lessons[entry.first];
  }
  std::optional<LabelPoint> best;
  int most = 0;
  // The map is ordered by x, then y, and only a higher count replaces the best, so a tie goes to
  // the leftmost point.
  for (const auto &[point, count] : lessons)
    if (count > most) {
      most = count;
      best = LabelPoint{std::int16_t(point.first), std::int16_t(point.second)};
    }
  // Still empty if no table holds the character.
  return best;
}

void DrawKeyOutlines() {
  TLessonForm1 *f = LessonForm1;
  if (!f) return;
  // Comes before the flags are read, so the window is repainted even when no lesson is flagged,
  // and the outlines go onto the fresh picture.
  f->Repaint();
  int lesson = 0;
  // The lowest flagged lesson wins: with 3 and 5 both set, lesson 3 is drawn.
  for (int n = 1; n <= 9; ++n)
    if (Lessons.LessonOutlineFlag[n]) {
      lesson = n;
      break;
    }
  if (lesson == 0) return;
  TCanvas &c = f->Canvas();
  const LessonOutlineSet &set = LessonOutlines(lesson);
  SavedCanvas saved(c);
  // Red goes first, so green lies on top wherever the two meet. The box tables therefore keep a
  // lesson's red keys out of its green groups.
  DrawPass(c, set.Red, kRedPen);
  saved.Restore(c);
  // Captures the values just restored, so after the second pass the font size and the colours are
  // again those from before the call.
  SavedCanvas again(c);
  DrawPass(c, set.Green, kGreenPen);
  again.Restore(c);
}
