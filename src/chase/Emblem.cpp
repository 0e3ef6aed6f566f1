/*
 * Draws a dark key cap with a light face and a slanted letter on a transparent picture of the
 * asked size.
 */
#include "chase/Emblem.h"

#include <QFont>
#include <QPainter>

QImage EmblemPicture(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cap = QRectF(img.rect()).adjusted(2, 2, -2, -2);
  p.setPen(QPen(QColor(40, 40, 60), 1.5));
  p.setBrush(QColor(0, 0, 128));
  p.drawRoundedRect(cap, 5, 5);
  p.setBrush(QColor(230, 230, 240));
  // The face stops 7 pixels above the cap's bottom but 3 below its top, so a thicker dark edge
  // shows underneath.
  p.drawRoundedRect(cap.adjusted(4, 3, -4, -7), 3, 3);
  QFont f("Liberation Serif");
  f.setPixelSize(int(height * 0.55));
  f.setBold(true);
  f.setItalic(true);
  p.setFont(f);
  p.setPen(QColor(128, 0, 0));
  p.drawText(cap.adjusted(4, 3, -4, -7), Qt::AlignCenter, "G");
  return img;
}
