// The lesson key outlines on the lessons window's recording canvas: which keys each lesson
// outlines in red and in green, the labels written on them, and that every outline lies on its
// key of the keyboard picture.
#include <algorithm>
#include <set>

#include "main/Keys.h"
#include "practice/LessonOutlines.h"
#include "practice/LessonsHarness.h"

namespace {
struct Drawn {
  std::vector<std::pair<QRect, TColor>> Boxes;  // the GDI rectangle (right, bottom excluded) and pen
  std::vector<CanvasOp> Labels;
};

Drawn Outlines(TLessonForm1 &f, int lesson) {
  f.OutlineButtons[std::size_t(lesson - 1)]->Click();
  Drawn d;
  for (const CanvasOp &op : f.Canvas().Ops()) {
    if (op.kind == CanvasOp::Rectangle) d.Boxes.push_back({op.rect, op.pen.Color});
    if (op.kind == CanvasOp::TextOut) d.Labels.push_back(op);
  }
  return d;
}

QRect Gdi(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r - 1, b - 1)); }
int CountBox(const Drawn &d, QRect r, TColor pen) {
  return int(std::count_if(d.Boxes.begin(), d.Boxes.end(), [&](auto &b) { return b.first == r && b.second == pen; }));
}
const CanvasOp *Label(const Drawn &d, const std::string &text, int x, int y) {
  for (const CanvasOp &op : d.Labels)
    if (op.text == text && op.at == QPoint(x, y)) return &op;
  return nullptr;
}

constexpr TColor Red = 0x000000FF, Green = 0x00008000;
const QRect LeftShift = Gdi(99, 329, 160, 356), RightShift = Gdi(460, 329, 506, 356);
const QRect Key1 = Gdi(127, 229, 153, 258), KeyA = Gdi(150, 295, 175, 324);
const QRect KeySemicolon = Gdi(414, 295, 440, 324), KeyQuote = Gdi(444, 295, 469, 324),
            KeyMinus = Gdi(421, 229, 446, 258), KeySlash = Gdi(429, 328, 455, 357), Key9 = Gdi(362, 229, 388, 258),
            Key0 = Gdi(392, 229, 417, 258), KeyComma = Gdi(371, 328, 396, 357), KeyPeriod = Gdi(400, 328, 425, 357);
}  // namespace

TEST_F(LessonsTest, NoLessonChosenOnlyRepaints) {
  TLessonForm1 &f = Open();
  f.Canvas().TextOut(10, 10, "x");
  DrawKeyOutlines();
  EXPECT_TRUE(f.Canvas().Ops().empty());
}

TEST_F(LessonsTest, LessonSevenOutlinesShiftAndPunctuationInRedAndTheLettersInGreen) {
  TLessonForm1 &f = Open();
  Drawn d = Outlines(f, 7);
  EXPECT_EQ(CountBox(d, LeftShift, Red), 1);
  EXPECT_EQ(CountBox(d, RightShift, Red), 1);
  EXPECT_EQ(CountBox(d, Key1, Red), 1);
  EXPECT_EQ(CountBox(d, KeyA, Green), 1);
  // The ; key is red (for the colon), not green like the rest of the home row.
  EXPECT_EQ(CountBox(d, KeySemicolon, Red), 1);
  EXPECT_EQ(CountBox(d, KeySemicolon, Green), 0);
  EXPECT_EQ(CountBox(d, KeyQuote, Red), 2);  // for ' and the double quote
  // Every outline is drawn with a 3-pixel pen and no fill.
  for (const CanvasOp &op : f.Canvas().Ops())
    if (op.kind == CanvasOp::Rectangle) {
      EXPECT_EQ(op.pen.Width, 3);
      EXPECT_EQ(op.brush.Style, bsClear);
    }
  for (auto [text, x, y] : {std::tuple{"!", 137, 231}, {"(", 372, 231}, {")", 403, 231}, {"-", 431, 243},
                            {":", 424, 297}, {"'", 452, 307}, {"\"", 450, 297}, {"?", 437, 330}, {"A", 156, 297}}) {
    const CanvasOp *l = Label(d, text, x, y);
    ASSERT_NE(l, nullptr) << text;
    EXPECT_EQ(l->font.Color, clBlack);
    EXPECT_TRUE(l->font.Bold());
    EXPECT_EQ(l->font.Size(), 8);
    EXPECT_EQ(l->brush.Style, bsClear);
  }
  EXPECT_EQ(Label(d, "!", 137, 231)->font.Name, "Arial");
  EXPECT_EQ(Label(d, "?", 437, 330)->font.Name, "MS Sans Serif");
}

TEST_F(LessonsTest, LessonEightOutlinesTheDigitsRedOnly) {
  TLessonForm1 &f = Open();
  Drawn d = Outlines(f, 8);
  for (QRect k : {Key1, Key9, Key0}) {
    EXPECT_EQ(CountBox(d, k, Red), 1);
    EXPECT_EQ(CountBox(d, k, Green), 0);
  }
  for (QRect k : {KeyMinus, KeySemicolon, KeyQuote, KeySlash}) EXPECT_GE(CountBox(d, k, Green), 1);
  EXPECT_EQ(CountBox(d, LeftShift, Red) + CountBox(d, LeftShift, Green), 0);
  EXPECT_NE(Label(d, "7", 312, 242), nullptr);
}

TEST_F(LessonsTest, LessonNineOutlinesTheSymbolKeys) {
  TLessonForm1 &f = Open();
  Drawn d = Outlines(f, 9);
  EXPECT_EQ(CountBox(d, LeftShift, Red) + CountBox(d, RightShift, Red), 0);
  EXPECT_EQ(CountBox(d, Gdi(157, 229, 182, 258), Red), 1);  // the 2 key, for the at sign
  for (QRect k : {KeyComma, KeyPeriod, KeyMinus, KeySlash}) {
    EXPECT_EQ(CountBox(d, k, Red), 1);
    EXPECT_EQ(CountBox(d, k, Green), 0);
  }
  for (QRect k : {Key1, KeyQuote, Key9, Key0}) EXPECT_EQ(CountBox(d, k, Green), 1);
  EXPECT_EQ(CountBox(d, Gdi(99, 229, 123, 258), Red), 1);  // the backquote key twice, a pixel apart
  EXPECT_EQ(CountBox(d, Gdi(98, 229, 123, 258), Red), 1);
  EXPECT_EQ(CountBox(d, Gdi(511, 328, 536, 357), Red), 2);
  // The ampersand is written as it is: the canvas knows no mnemonics.
  EXPECT_NE(Label(d, "&", 310, 231), nullptr);
  EXPECT_NE(Label(d, "|", 519, 329), nullptr);
}

TEST_F(LessonsTest, EachLessonsRedKeysTurnGreenInTheNext) {
  TLessonForm1 &f = Open();
  // Lessons 1 to 5 add letter keys; lesson 6's green set is all of them.
  std::set<std::pair<int, int>> known;
  for (int lesson = 1; lesson <= 6; ++lesson) {
    Drawn d = Outlines(f, lesson);
    std::set<std::pair<int, int>> green, red;
    for (auto &[r, pen] : d.Boxes) (pen == Green ? green : red).insert({r.left(), r.top()});
    EXPECT_EQ(green, known) << "lesson " << lesson;
    for (auto &k : red)
      if (k.second != 329) known.insert(k);  // the Shift keys are never green
  }
}

TEST_F(LessonsTest, TheColonLabelMovesUpUnderLargeFonts) {
  Screen.Override(1024, 120);
  TLessonForm1 &f = Open();
  ASSERT_TRUE(Gv.LargeFonts);
  Drawn d = Outlines(f, 1);
  EXPECT_NE(Label(d, ":", 423, 293), nullptr);
  EXPECT_EQ(Label(d, ":", 424, 297), nullptr);
}

TEST_F(LessonsTest, OutliningRestoresTheCanvasColoursAndASolidBrush) {
  TLessonForm1 &f = Open();
  f.Canvas().Pen.Color = clNavy;
  f.Canvas().Brush.Color = clSilver;
  f.Canvas().Font.Color = clMaroon;
  Outlines(f, 2);
  EXPECT_EQ(f.Canvas().Pen.Color, clNavy);
  EXPECT_EQ(f.Canvas().Brush.Color, clSilver);
  EXPECT_EQ(f.Canvas().Brush.Style, bsSolid);
  EXPECT_EQ(f.Canvas().Font.Color, clMaroon);
}

// The picture lies at (85, 214) in the lessons window, one pixel right of the main window's:
// every outline must frame the key the picture generator drew from the key table.
TEST(LessonOutlineTable, EveryOutlineLiesOnItsKeyOfThePicture) {
  std::vector<QRect> keys;
  for (const DrillKey &k : DrillKeys) {
    const RowSpan &row = RowOf(k.Row, true);
    keys.emplace_back(QPoint(k.Small.BoxLeft + 1, row.Top), QPoint(k.Small.BoxRight, row.Bottom - 1));
  }
  keys.emplace_back(QPoint(99, 329), QPoint(160, 356));  // the Shift keys
  keys.emplace_back(QPoint(460, 329), QPoint(506, 356));
  for (int lesson = 1; lesson <= 9; ++lesson) {
    const LessonOutlineSet &set = LessonOutlines(lesson);
    for (const OutlinePass *pass : {&set.Red, &set.Green})
      for (const OutlineBoxGroup &g : pass->Boxes)
        for (const OutlineBox &b : g) {
          const QRect r(QPoint(b.Left, b.Top), QPoint(b.Right - 1, b.Bottom - 1));
          bool onKey = std::any_of(keys.begin(), keys.end(), [&](const QRect &k) {
            return std::abs(k.left() - r.left()) <= 2 && std::abs(k.right() - r.right()) <= 2 &&
                   std::abs(k.top() - r.top()) <= 1 && std::abs(k.bottom() - r.bottom()) <= 1;
          });
          EXPECT_TRUE(onKey) << "lesson " << lesson << ": " << b.Left << "," << b.Top << "," << b.Right << "," << b.Bottom;
        }
  }
}

// Every label an outline writes falls on the lettered picture's own legend, pixel for pixel, so
// the letter shows once; only the ; key's red label (lesson 1) stands a pixel right of its green.
TEST_F(LessonsTest, OutlineLabelsCoverThePicturesOwnLegends) {
  TLessonForm1 &f = Open();
  const auto load = [](const char *file) {
    return QImage(QString(GVT_TEST_DATA_DIR) + "/" + file).convertToFormat(QImage::Format_RGB32);
  };
  const QImage lettered = load("vorpix9.bmp"), blank = load("vorpix8.bmp");
  ASSERT_FALSE(lettered.isNull());
  ASSERT_EQ(lettered.size(), blank.size());
  ASSERT_EQ(f.Image1->BoundsRect(), QRect(LessonsPicture.Left, LessonsPicture.Top, LessonsPicture.Width, LessonsPicture.Height));
  std::set<std::tuple<std::string, int, int>> apart, checked;
  for (int lesson = 1; lesson <= 9; ++lesson)
    for (const CanvasOp &label : Outlines(f, lesson).Labels) {
      if (!checked.insert({label.text, label.at.x(), label.at.y()}).second) continue;
      // The label alone on the blank picture, where the window writes it.
      QImage alone = blank;
      {
        QPainter p(&alone);
        p.translate(-LessonsPicture.Left, -LessonsPicture.Top);
        TCanvas::PaintOp(p, label);
      }
      int ink = 0, differ = 0;
      for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
          if (alone.pixel(x, y) != blank.pixel(x, y)) {
            ++ink;
            differ += alone.pixel(x, y) != lettered.pixel(x, y);
          }
      EXPECT_GT(ink, 0) << label.text;
      if (differ) apart.insert({label.text, label.at.x(), label.at.y()});
    }
  EXPECT_GT(checked.size(), 60u);
  EXPECT_EQ(apart, (std::set<std::tuple<std::string, int, int>>{{";", 424, 306}}));
}
