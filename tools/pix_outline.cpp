// The finger chart "outline.bmp": the lettered 640 x 480 keyboard picture with red lines between
// the keys of each finger and the finger's name under its keys. The lines follow the key table
// the keyboard pictures are drawn from, so they run between the same keys.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <string_view>
#include <vector>

#include "main/Guide.h"
#include "main/Hands.h"
#include "main/Keys.h"

namespace {
const DrillKey &KeyOf(char c) {
  for (const DrillKey &k : DrillKeys)
    if (k.Char == c) return k;
  return DrillKeys[0];
}

// Picture coordinates of a key's box edges and its row.
int LeftOf(char c) { return KeyOf(c).Small.BoxLeft - SmallPicture.Left; }
int RightOf(char c) { return KeyOf(c).Small.BoxRight - SmallPicture.Left; }
RowSpan RowIn(KeyRow row) {
  const RowSpan &r = RowOf(row, true);
  return {std::int16_t(r.Top - SmallPicture.Top), std::int16_t(r.Bottom - SmallPicture.Top)};
}

// A boundary between two fingers: the pair of neighbouring keys it passes between on the number,
// top, home and bottom rows.
struct Boundary {
  std::string_view Pairs[4];
};
constexpr Boundary Boundaries[] = {
    {{"12", "qw", "as", "zx"}},  // left little | left ring
    {{"23", "we", "sd", "xc"}},  // ring | middle
    {{"34", "er", "df", "cv"}},  // middle | index
    {{"56", "ty", "gh", "bn"}},  // the two index fingers
    {{"78", "ui", "jk", "m,"}},  // right index | middle
    {{"89", "io", "kl", ",."}},  // middle | ring
    {{"90", "op", "l;", "./"}},  // ring | right little
};
constexpr KeyRow Rows[4] = {KeyRow::Number, KeyRow::Top, KeyRow::Home, KeyRow::Bottom};

// Finger names under the bottom row, centred between their boundaries.
struct FingerName {
  const char *Name;
  char FirstKey, LastKey;  // on the bottom row
};
constexpr FingerName Fingers[] = {{"little", 'z', 'z'}, {"ring", 'x', 'x'},   {"middle", 'c', 'c'},
                                  {"index", 'v', 'b'},  {"index", 'n', 'm'},  {"middle", ',', ','},
                                  {"ring", '.', '.'},   {"little", '/', '/'}};
}  // namespace

QImage DrawFingerChart(const QImage &lettered) {
  QImage img = lettered.convertToFormat(QImage::Format_RGB888);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen red(QColor(255, 0, 0), 2);
  red.setCapStyle(Qt::FlatCap);
  p.setPen(red);
  for (const Boundary &b : Boundaries) {
    std::vector<QPoint> line;
    for (int r = 0; r < 4; ++r) {
      const RowSpan row = RowIn(Rows[r]);
      // Midway in the gap between the two keys.
      const int x = (RightOf(b.Pairs[r][0]) + LeftOf(b.Pairs[r][1])) / 2;
      line.emplace_back(x, row.Top - 2);
      line.emplace_back(x, row.Bottom + 2);
    }
    for (std::size_t k = 0; k + 1 < line.size(); ++k) p.drawLine(line[k], line[k + 1]);
  }
  // The thumbs' key.
  const KeyPlace &space = SpacebarKey.Small;
  const RowSpan spaceRow = RowIn(KeyRow::Spacebar);
  p.drawRect(QRect(QPoint(space.BoxLeft - SmallPicture.Left - 1, spaceRow.Top - 1),
                   QPoint(space.BoxRight - SmallPicture.Left, spaceRow.Bottom)));

  QFont f("Liberation Sans");
  f.setPixelSize(10);
  f.setBold(true);
  p.setFont(f);
  p.setPen(QColor(128, 0, 0));
  const int nameTop = RowIn(KeyRow::Spacebar).Bottom + 3;
  for (const FingerName &n : Fingers) {
    const int left = LeftOf(n.FirstKey), right = RightOf(n.LastKey);
    const int centre = (left + right) / 2;
    p.drawText(QRect(centre - 30, nameTop, 60, 13), Qt::AlignCenter, n.Name);
  }
  p.drawText(QRect(QPoint(space.BoxLeft - SmallPicture.Left, spaceRow.Top), QPoint(space.BoxRight - SmallPicture.Left - 1, spaceRow.Bottom - 1)),
             Qt::AlignCenter, "thumbs");
  return img;
}
