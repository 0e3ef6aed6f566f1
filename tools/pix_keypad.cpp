// The keypad trainer's picture "numpad.bmp": a numeric keypad whose digit and operator keys are
// blank (the trainer writes their characters itself) and whose keys carry only their second
// legends. Each key's outline lies on the rectangle the trainer boxes.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <string>

#include "practice/KeypadKeys.h"

namespace {
const QColor CaseColour(190, 192, 188);
const QColor DisplayWell(64, 66, 70);
const QColor BorderColour(60, 62, 68);
const QColor FaceColour(240, 240, 236);
const QColor LegendColour(40, 40, 48);

enum class Arrow { None, Up, Down, Left, Right };
struct SecondLegend {
  char Key;
  const char *Text;
  Arrow Mark;
};
constexpr SecondLegend SecondLegends[] = {
    {'7', "Home", Arrow::None}, {'8', "", Arrow::Up},     {'9', "PgUp", Arrow::None},
    {'4', "", Arrow::Left},     {'6', "", Arrow::Right},  {'1', "End", Arrow::None},
    {'2', "", Arrow::Down},     {'3', "PgDn", Arrow::None}, {'0', "Ins", Arrow::None},
    {'.', "Del", Arrow::None},
};

QRect BoxOf(const KeypadKey &k) { return QRect(QPoint(k.Left, k.Top), QPoint(k.Right - 1, k.Bottom - 1)); }

// Border on the rectangle's own edge pixels, corners cut, the face inside.
void DrawKey(QPainter &p, const KeypadKey &k) {
  const QRect r = BoxOf(k);
  p.fillRect(r.adjusted(1, 1, -1, -1), FaceColour);
  p.fillRect(QRect(r.left() + 1, r.top(), r.width() - 2, 1), BorderColour);
  p.fillRect(QRect(r.left() + 1, r.bottom(), r.width() - 2, 1), BorderColour);
  p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), BorderColour);
  p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), BorderColour);
  // A shadow line inside the lower edge, so the key reads as raised.
  p.fillRect(QRect(r.left() + 2, r.bottom() - 1, r.width() - 4, 1), QColor(200, 200, 196));
}

QFont LegendFont(int pixels) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixels);
  return f;
}

// The lower part of a key, where the second legend goes; the top holds the trainer's label.
QRect LegendArea(const KeypadKey &k) { return QRect(k.Left + 3, k.Bottom - 16, k.Right - k.Left - 6, 12); }

void DrawArrow(QPainter &p, const QRect &area, Arrow a) {
  const QPoint c = area.center();
  const int s = 4;
  QPolygon head;
  QRect shaft;
  switch (a) {
  case Arrow::Up:
    head << QPoint(c.x(), c.y() - s) << QPoint(c.x() - s, c.y()) << QPoint(c.x() + s, c.y());
    shaft = QRect(c.x() - 1, c.y(), 3, s + 1);
    break;
  case Arrow::Down:
    head << QPoint(c.x(), c.y() + s) << QPoint(c.x() - s, c.y()) << QPoint(c.x() + s, c.y());
    shaft = QRect(c.x() - 1, c.y() - s - 1, 3, s + 1);
    break;
  case Arrow::Left:
    head << QPoint(c.x() - s - 2, c.y()) << QPoint(c.x() - 2, c.y() - s) << QPoint(c.x() - 2, c.y() + s);
    shaft = QRect(c.x() - 2, c.y() - 1, 2 * s, 3);
    break;
  case Arrow::Right:
    head << QPoint(c.x() + s + 2, c.y()) << QPoint(c.x() + 2, c.y() - s) << QPoint(c.x() + 2, c.y() + s);
    shaft = QRect(c.x() - 2 * s + 2, c.y() - 1, 2 * s, 3);
    break;
  case Arrow::None: return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(LegendColour);
  p.drawPolygon(head);
  p.fillRect(shaft, LegendColour);
}
}  // namespace

QImage DrawKeypadPicture() {
  QImage img(KeypadPictureWidth, KeypadPictureHeight, QImage::Format_RGB888);
  img.fill(CaseColour);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The case's edge and the well the trainer's display lies in.
  p.fillRect(QRect(0, 0, img.width(), 1), BorderColour);
  p.fillRect(QRect(0, img.height() - 1, img.width(), 1), BorderColour);
  p.fillRect(QRect(0, 0, 1, img.height()), BorderColour);
  p.fillRect(QRect(img.width() - 1, 0, 1, img.height()), BorderColour);
  p.fillRect(QRect(10, 8, img.width() - 20, 56), DisplayWell);

  for (const KeypadKey &k : KeypadKeys) DrawKey(p, k);
  DrawKey(p, KeypadEnterKey);
  DrawKey(p, KeypadNumLockKey);

  p.setPen(LegendColour);
  p.setFont(LegendFont(9));
  for (const SecondLegend &l : SecondLegends) {
    const KeypadKey *k = KeypadKeyFor(l.Key);
    if (l.Mark != Arrow::None)
      DrawArrow(p, LegendArea(*k), l.Mark);
    else {
      p.setPen(LegendColour);
      p.drawText(LegendArea(*k), Qt::AlignCenter, QString::fromLatin1(l.Text));
    }
  }
  p.setPen(LegendColour);
  const KeypadKey &n = KeypadNumLockKey;
  p.drawText(QRect(n.Left + 2, n.Top + 4, n.Right - n.Left - 4, 14), Qt::AlignCenter, "Num");
  p.drawText(QRect(n.Left + 2, n.Top + 17, n.Right - n.Left - 4, 14), Qt::AlignCenter, "Lock");
  // "Enter" where the trainer writes it over its box, so the boxed key reads the same.
  const KeypadKey &e = KeypadEnterKey;
  p.setFont(LegendFont(8));
  p.drawText(QRect(e.LabelX, e.LabelY, e.Right - e.LabelX - 2, 12), Qt::AlignLeft | Qt::AlignTop, "Enter");
  return img;
}
