#pragma once
// What a window shows on the screen, against what a repaint of the whole window draws: a window
// that redraws only what changed must leave the screen exactly as a whole repaint would.
#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

// The window as it is on the screen, after the paints that are due.
inline QImage OnScreen(QWidget *window) {
  QCoreApplication::processEvents();
  return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window drawn whole, now.
inline QImage DrawnWhole(QWidget *window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The smallest rectangle holding every pixel in which a and b differ; empty when none does.
inline QRect DifferingPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

inline int Area(const QRegion &r) {
  int n = 0;
  for (const QRect &part : r) n += part.width() * part.height();
  return n;
}

// The areas a widget paints while it is watched.
class PaintWatch : public QObject {
public:
  explicit PaintWatch(QWidget *w) : w_(w) { w->installEventFilter(this); }
  ~PaintWatch() override { w_->removeEventFilter(this); }
  QRegion painted;
  bool eventFilter(QObject *o, QEvent *e) override {
    if (o == w_ && e->type() == QEvent::Paint) painted += static_cast<QPaintEvent *>(e)->region();
    return false;
  }

private:
  QWidget *w_;
};

// What a change repaints of a widget before the screen shows it (watched apart from the check of
// the screen, which paints everything again).
template <class F>
QRegion PaintedBy(QWidget *widget, F change) {
  PaintWatch watch(widget);
  change();
  OnScreen(widget->window());
  return watch.painted;
}

inline ::testing::AssertionResult ShowsWhatAWholeRepaintDraws(QWidget *window, const std::string &when) {
  const QImage screen = OnScreen(window);
  const QRect diff = DifferingPixels(screen, DrawnWhole(window));
  if (diff.isEmpty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << when << ": the screen differs from a whole repaint in (" << diff.x()
                                       << ", " << diff.y() << ") " << diff.width() << " x " << diff.height();
}
