/*
 * Paints one answer mark into a fresh transparent image. MarkPicture insets a drawing area and
 * picks the colour by mark; arrows go to Arrow as a filled polygon, while the check and the cross
 * are built as open paths and go to Stroke. The shape points are fractions of that area, so they
 * follow the requested size.
 */
#include "main/Marks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {
// An arrow pointing left at the box beside it: head on the left, shaft to the right.
void Arrow(QPainter &p, QRectF r, QColor fill) {
  const qreal mid = r.center().y(), headEnd = r.left() + r.width() * 0.5;
  QPolygonF shape;
  shape << QPointF(r.left(), mid) << QPointF(headEnd, r.top()) << QPointF(headEnd, mid - r.height() * 0.2)
        << QPointF(r.right(), mid - r.height() * 0.2) << QPointF(r.right(), mid + r.height() * 0.2)
        << QPointF(headEnd, mid + r.height() * 0.2) << QPointF(headEnd, r.bottom());
  p.setPen(QPen(fill.darker(160), 1.2));
  p.setBrush(fill);
  p.drawPolygon(shape);
}

void Stroke(QPainter &p, const QPainterPath &path, QColor colour, qreal width) {
  p.setBrush(Qt::NoBrush);
  // The wider dark pass goes first; the second covers its middle and leaves a rim of about one
  // pixel on each side.
  p.setPen(QPen(colour.darker(150), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}
}  // namespace

QImage MarkPicture(Mark mark, int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it is cleared before painting.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(img.rect()).adjusted(2, 3, -2, -3);
  const QColor green(0, 160, 0), red(220, 0, 0);
  // A seventh of the width, but no thinner than 2.5: width 28 gives 4, width 14 gives 2.5.
  const qreal stroke = qMax<qreal>(2.5, width / 7.0);
  QPainterPath path;
  switch (mark) {
  case Mark::GreenArrow: Arrow(p, r, green); break;
  case Mark::RedArrow: Arrow(p, r, red); break;
  case Mark::GreenCheck:
    path.moveTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.4, r.bottom() - r.height() * 0.05);
    path.lineTo(r.right() - r.width() * 0.05, r.top() + r.height() * 0.05);
    Stroke(p, path, green, stroke);
    break;
  case Mark::RedCross: {
    const QRectF c = r.adjusted(r.width() * 0.12, r.height() * 0.05, -r.width() * 0.12, -r.height() * 0.05);
    path.moveTo(c.topLeft());
    path.lineTo(c.bottomRight());
    // Starting a new subpath here keeps a line from joining the two diagonals.
    path.moveTo(c.topRight());
    path.lineTo(c.bottomLeft());
    Stroke(p, path, red, stroke);
    break;
  }
  }
  return img;
}
