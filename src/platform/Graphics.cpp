#include "platform/Graphics.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <future>
#include <memory>
#include <system_error>

#include "platform/Files.h"
#include "platform/RunTime.h"
#include "platform/Services.h"
#include "platform/WholeFiles.h"

// Red is the low byte, so clNavy, 0x800000, becomes blue 128. The top byte is ignored, and
// FromQColor() drops the alpha.
QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
TColor FromQColor(const QColor &c) {
  return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

int ScreenPixelsPerInch() { return Screen.PixelsPerInch(); }

int TFont::Size() const {
  int ppi = ScreenPixelsPerInch();
  return int(std::lround(double(pixelHeight_) * 72.0 / ppi));
}
void TFont::SetSize(int points) {
  int ppi = ScreenPixelsPerInch();
  // At 96 pixels per inch, 10 points give 13.33, stored as 13; Size() turns that into 9.75 and
  // rounds it back to 10. The minimum is 1 because QFont refuses a pixel size of zero.
  pixelHeight_ = std::max(1, int(std::lround(double(points) * ppi / 72.0)));
}
void TFont::SetHeight(int pixels) { pixelHeight_ = std::max(1, std::abs(pixels)); }

TFont FontOf(const std::string &name, int pixels, unsigned style, TColor color) {
  TFont f;
  f.Name = name;
  f.SetHeight(pixels);
  f.Style = style;
  f.Color = color;
  return f;
}

QString MappedFamily(const std::string &faceName) {
  QString n = QString::fromLatin1(faceName.c_str()).toLower();
  if (n == "times new roman" || n == "ms serif") return "Liberation Serif";
  if (n == "courier new" || n == "courier") return "Liberation Mono";
  // "Arial", "MS Sans Serif", "System" and anything unknown: a bold-capable sans.
  return "Liberation Sans";
}

namespace {
// A font as the program draws it, with what measuring it found. A QFont made afresh looks its
// font engine up again at its first use, and measuring a character shapes it, which together
// cost a text drawn on a canvas more than drawing it: the fonts made last are handed out again,
// sharing what they found. Made and used on the program's thread only; kept to the end of the
// program.
struct MadeFont {
  std::string name;
  int pixels;
  unsigned style;
  QFont font;
  bool fixed;
  int cell;    // the advance of "M": every character of a fixed-pitch font, and the cursor mark
  int ascent;
  int height;
  std::array<int, 256> advances;  // of each character, as measured alone; -1 until first asked
};

MadeFont &MadeFor(const std::string &name, int pixels, unsigned style) {
  static auto *made = new std::vector<std::unique_ptr<MadeFont>>;
  for (const auto &m : *made)
    if (m->pixels == pixels && m->style == style && m->name == name) return *m;
  auto m = std::make_unique<MadeFont>();
  m->name = name;
  m->pixels = pixels;
  m->style = style;
  const QString family = MappedFamily(name);
  QFont &f = m->font;
  f = QFont(family);
  f.setPixelSize(pixels);
  f.setBold(style & fsBold);
  f.setItalic(style & fsItalic);
  f.setUnderline(style & fsUnderline);
  f.setStrikeOut(style & fsStrikeOut);
  f.setStyleStrategy(QFont::PreferAntialias);
  const QFontMetrics fm(f);
  m->fixed = family == "Liberation Mono";
  m->cell = fm.horizontalAdvance(QLatin1Char('M'));
  m->ascent = fm.ascent();
  m->height = fm.height();
  m->advances.fill(-1);
  if (made->size() == 32) made->erase(made->begin());
  made->push_back(std::move(m));
  return *made->back();
}

MadeFont &MadeFor(const TFont &font) { return MadeFor(font.Name, font.Height(), font.Style); }

int AdvanceOf(MadeFont &m, unsigned char c) {
  if (m.fixed || c == 127) return m.cell;
  int &a = m.advances[c];
  if (a < 0) a = QFontMetrics(m.font).horizontalAdvance(FromAnsi(std::string(1, char(c))));
  return a;
}
}  // namespace

QFont TFont::ToQFont() const { return MadeFor(Name, pixelHeight_, Style).font; }

int AnsiTextWidth(const std::string &text, const TFont &font) {
  MadeFont &m = MadeFor(font);
  int w = 0;
  for (char ch : text) w += AdvanceOf(m, static_cast<unsigned char>(ch));
  return w;
}

int AnsiTextHeight(const TFont &font) { return MadeFor(font).height; }

void DrawAnsiText(QPainter &p, const QPoint &topLeft, const std::string &text, const TFont &font) {
  MadeFont &m = MadeFor(font);
  p.setFont(m.font);
  int x = topLeft.x();
  const int baseline = topLeft.y() + m.ascent;
  QString run;
  int runX = x;
  auto flush = [&] {
    if (!run.isEmpty()) p.drawText(runX, baseline, run);
    run.clear();
  };
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    const int w = AdvanceOf(m, c);
    if (c == 127) {
      flush();
      QRect box(x + 1, topLeft.y() + 2, std::max(2, w - 2), std::max(2, m.ascent - 2));
      p.fillRect(box, p.pen().color());
      x += w;
      runX = x;
      continue;
    }
    QString s = FromAnsi(std::string(1, ch));
    if (m.fixed) {
      p.drawText(x, baseline, s);
      x += w;
      runX = x;
    } else {
      if (run.isEmpty()) runX = x;
      run += s;
      x += w;
    }
  }
  flush();
}

QRect CanvasOp::ComputeBounds() const {
  switch (kind) {
  case Rectangle:
  case FillRect:
  case Ellipse:
    return rect.adjusted(-pen.Width, -pen.Width, pen.Width, pen.Width);
  case Polyline:
  case LineTo: {
    QRect r;
    for (auto &pt : points) r = r.united(QRect(pt, QSize(1, 1)));
    return r.adjusted(-pen.Width, -pen.Width, pen.Width, pen.Width);
  }
  case TextOut:
    return QRect(at, QSize(AnsiTextWidth(text, font), AnsiTextHeight(font)));
  }
  return {};
}

QRect CanvasOp::InkBounds() const {
  const QRect b = Bounds();
  if (kind != TextOut) return b.adjusted(-2, -2, 2, 2);
  const int m = std::max(2, font.Height() / 2);
  return b.adjusted(-m, -m, m, m);
}

TCanvas::TCanvas(std::function<bool()> canDraw, std::function<void(QRect)> changed)
    : canDraw_(std::move(canDraw)), changed_(std::move(changed)) {}

void TCanvas::add(CanvasOp op) {
  op.pen = Pen;
  op.brush = Brush;
  op.font = Font;
  if (target_) {
    // Into the picture: kept by it whatever happens to the window.
    if (QImage *img = target_(); img && !img->isNull()) {
      if (img->format() != QImage::Format_RGB32 && img->format() != QImage::Format_ARGB32)
        *img = img->convertToFormat(QImage::Format_RGB32);
      QPainter p(img);
      PaintOp(p, op);
    }
    op.bounds = op.ComputeBounds();
    const QRect ink = op.InkBounds();
    ops_.push_back(std::move(op));
    if (changed_) changed_(ink);
    return;
  }
  // Drawing on a hidden window is lost, as on the original screen.
  if (canDraw_ && !canDraw_()) return;
  op.bounds = op.ComputeBounds();
  if (area_ && !transient_) {
    op.bounds &= area_();
    if (op.bounds.isEmpty()) return;
  }
  QRect b = op.bounds;
  // A windowed child over the spot took the pixels when this was drawn.
  if (covered_ && !transient_) {
    QRegion hidden = covered_().intersected(b);
    if (!hidden.isEmpty()) {
      if (QRegion(b).subtracted(hidden).isEmpty()) return;
      op.erased = hidden;
    }
  }
  ops_.push_back(std::move(op));
  if (changed_ && !transient_) changed_(b);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  CanvasOp op{CanvasOp::Rectangle, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), {}, {}, {}, {}, {}, {}, {}, {}};
  add(std::move(op));
}
void TCanvas::FillRect(const QRect &r) { add(CanvasOp{CanvasOp::FillRect, r, {}, {}, {}, {}, {}, {}, {}, {}}); }
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  add(CanvasOp{CanvasOp::Ellipse, QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), {}, {}, {}, {}, {}, {}, {}, {}});
}
void TCanvas::Polyline(const std::vector<QPoint> &points) {
  if (points.empty()) return;
  add(CanvasOp{CanvasOp::Polyline, {}, points, {}, {}, {}, {}, {}, {}, {}});
  penPos_ = points.back();
}
void TCanvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
void TCanvas::LineTo(int x, int y) {
  add(CanvasOp{CanvasOp::LineTo, {}, {penPos_, QPoint(x, y)}, {}, {}, {}, {}, {}, {}, {}});
  penPos_ = QPoint(x, y);
}
void TCanvas::TextOut(int x, int y, const std::string &text) {
  add(CanvasOp{CanvasOp::TextOut, {}, {}, QPoint(x, y), text, {}, {}, {}, {}, {}});
}
int TCanvas::TextWidth(const std::string &text) const { return AnsiTextWidth(text, Font); }
int TCanvas::TextHeight(const std::string &) const { return AnsiTextHeight(Font); }

void TCanvas::Wipe() {
  if (ops_.empty()) return;
  ops_.clear();
  if (changed_ && !target_) changed_(QRect());
}

void TCanvas::Wipe(const QRect &area) {
  for (auto it = ops_.begin(); it != ops_.end();) {
    QRect b = it->Bounds();
    if (!b.intersects(area)) {
      ++it;
      continue;
    }
    // Only the spot the call covered changes, not the whole area wiped.
    if (changed_ && !target_) changed_(it->InkBounds() & area);
    it->erased += area;
    if (QRegion(b).subtracted(it->erased).isEmpty())
      it = ops_.erase(it);
    else
      ++it;
  }
}

void TCanvas::ReplaceColour(TColor from, TColor to) {
  if (from == to) return;
  bool any = false;
  for (CanvasOp &op : ops_)
    for (TColor *c : {&op.pen.Color, &op.brush.Color, &op.font.Color})
      if (*c == from) {
        *c = to;
        any = true;
      }
  if (any && changed_) changed_(QRect());
}

void TCanvas::PaintOp(QPainter &p, const CanvasOp &op) {
  p.save();
  if (!op.erased.isEmpty()) p.setClipRegion(QRegion(op.Bounds()).subtracted(op.erased), Qt::IntersectClip);
  QPen pen(ToQColor(op.pen.Color));
  pen.setWidth(op.pen.Width > 1 ? op.pen.Width : 0);  // one pixel: the cheap cosmetic pen
  pen.setJoinStyle(Qt::MiterJoin);
  QBrush brush = op.brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(op.brush.Color));
  switch (op.kind) {
  case CanvasOp::Rectangle: {
    // GDI: the outline runs along the rectangle whose right and bottom edges are excluded; a
    // wide pen is centred on it (an even width leans up and left).
    QRect r = op.rect;
    if (op.brush.Style != bsClear) p.fillRect(r, brush);
    if (op.pen.Width > 0) {
      int w = op.pen.Width, in = w / 2;
      QRect o = r.adjusted(-in, -in, w - 1 - in, w - 1 - in);
      QColor c = ToQColor(op.pen.Color);
      p.fillRect(QRect(o.left(), o.top(), o.width(), w), c);
      p.fillRect(QRect(o.left(), o.bottom() - w + 1, o.width(), w), c);
      p.fillRect(QRect(o.left(), o.top(), w, o.height()), c);
      p.fillRect(QRect(o.right() - w + 1, o.top(), w, o.height()), c);
    }
    break;
  }
  case CanvasOp::FillRect:
    p.fillRect(op.rect, brush);
    break;
  case CanvasOp::Ellipse:
    p.setPen(pen);
    p.setBrush(brush);
    p.drawEllipse(op.rect);
    break;
  case CanvasOp::Polyline:
  case CanvasOp::LineTo: {
    p.setRenderHint(QPainter::Antialiasing, op.pen.Width > 1);
    p.setPen(pen);
    std::vector<QPoint> pts = op.points;
    p.drawPolyline(pts.data(), int(pts.size()));
    break;
  }
  case CanvasOp::TextOut: {
    if (op.brush.Style != bsClear) p.fillRect(op.ComputeBounds(), brush);
    p.setPen(ToQColor(op.font.Color));
    DrawAnsiText(p, op.at, op.text, op.font);
    break;
  }
  }
  p.restore();
}

// Ops added by draw() lie from index from onward; they are painted in order and then removed,
// while earlier ones stay. A nested call returns at once without running its own draw.
void TCanvas::PaintTransient(QPainter &p, const std::function<void()> &draw) {
  if (transient_) return;
  std::size_t from = ops_.size();
  transient_ = true;
  draw();
  transient_ = false;
  for (std::size_t i = from; i < ops_.size(); ++i) PaintOp(p, ops_[i]);
  if (ops_.size() > from) ops_.erase(ops_.begin() + std::ptrdiff_t(from), ops_.end());
}

void TCanvas::Paint(QPainter &p) const {
  if (target_) return;  // the picture holds it
  for (const auto &op : ops_) PaintOp(p, op);
}

// An op that meets area is painted whole, so keeping pixels within area is left to the painter's
// clip.
void TCanvas::Paint(QPainter &p, const QRegion &area) const {
  if (target_) return;
  for (const auto &op : ops_)
    if (area.intersects(op.Bounds())) PaintOp(p, op);
}

namespace {
// Larger than any picture a window shows.
constexpr std::size_t kLargestPicture = std::size_t(64) << 20;

struct BitmapBytes {
  const std::string &data;
  quint32 u16(std::size_t at) const { return quint32(uchar(data[at])) | quint32(uchar(data[at + 1])) << 8; }
  quint32 u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
};

// A bitmap whose headers promise more than the file holds was cut short: the general reader
// would draw the missing rows black. Anything that is not a bitmap is left to the reader.
bool BitmapCutShort(const std::string &data) {
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') return false;
  if (data.size() < 18) return true;
  const BitmapBytes b{data};
  const qint64 header = b.u32(14);
  if (header < 12 || qint64(data.size()) < 14 + header) return true;
  const bool core = header < 40;  // the oldest header: 16-bit sizes, never compressed
  const qint64 width = core ? qint64(b.u16(18)) : qint64(qint32(b.u32(18)));
  const qint64 height = core ? qint64(b.u16(20)) : qint64(qint32(b.u32(22)));
  const qint64 bits = core ? b.u16(24) : b.u16(28), compression = core ? 0 : b.u32(30);
  const qint64 offset = b.u32(10), rows = height < 0 ? -height : height;
  if (width <= 0 || width > 32768 || rows > 32768 || bits == 0 || bits > 32) return false;
  // Uncompressed rows (and bit-field ones) have a size known from the header; compressed data
  // has the size the header gives it.
  const bool plainRows = compression == 0 || compression == 3 || compression == 6;
  const qint64 pixels = plainRows ? ((width * bits + 31) / 32) * 4 * rows : qint64(b.u32(34));
  return offset + pixels > qint64(data.size());
}

// The installation's pictures are plain 24-bit bitmaps; reading those directly takes a fraction
// of the general reader's time, and the keyboard picture is read before the first paint. Any
// other kind of bitmap (or a damaged one) is left to the general reader.
QImage ReadPlainBitmap(const std::string &data) {
  if (data.size() < 54) return {};
  const BitmapBytes h{data};
  const auto *b = reinterpret_cast<const uchar *>(data.data());
  if (b[0] != 'B' || b[1] != 'M' || h.u32(14) < 40 || h.u16(26) != 1 || h.u16(28) != 24 || h.u32(30) != 0) return {};
  const qint64 offset = h.u32(10), width = qint32(h.u32(18)), height = qint32(h.u32(22));
  const qint64 rows = height < 0 ? -height : height;
  if (width <= 0 || width > 32768 || rows == 0 || rows > 32768) return {};
  const qint64 stride = (width * 3 + 3) & ~qint64(3);
  if (offset < 54 || offset + stride * rows > qint64(data.size())) return {};
  QImage img(int(width), int(rows), QImage::Format_RGB32);
  if (img.isNull()) return {};
  for (qint64 y = 0; y < rows; ++y) {
    const uchar *src = b + offset + stride * (height > 0 ? rows - 1 - y : y);  // bottom-up unless negative
    auto *dst = reinterpret_cast<QRgb *>(img.scanLine(int(y)));
    for (qint64 x = 0; x < width; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
  }
  return img;
}
struct ReadingAhead {
  QString path;  // absolute, so a change of folder in between cannot mix files up
  std::future<QImage> image;
};
ReadingAhead &Ahead() {
  static ReadingAhead ahead;
  return ahead;
}
}  // namespace

void TPicture::ReadAhead(const std::string &fileName) {
  const QString path = QString::fromLocal8Bit(fileName.c_str());
  if (QFileInfo(path).suffix().toLower() != QLatin1String("bmp")) return;
  ReadingAhead &ahead = Ahead();
  if (ahead.image.valid()) ahead.image.wait();
  try {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    ahead.image = std::async(std::launch::async, [name = QFile::encodeName(absolute).toStdString()] {
      std::string bytes;
      return ReadWholeFile(name, bytes, kLargestPicture) == 0 ? ReadPlainBitmap(bytes) : QImage();
    });
    ahead.path = absolute;
  } catch (const std::system_error &) {
    ahead = {};  // no thread to spare: the picture is read when it is loaded
  }
}

void TPicture::LoadFromFile(const std::string &fileName) {
  const QString path = QString::fromLocal8Bit(fileName.c_str());
  const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
  if (ReadingAhead &ahead = Ahead(); ahead.image.valid()) {
    // Only the very next load takes it: a picture read long before could be out of date.
    const bool same = ahead.path == QFileInfo(path).absoluteFilePath();
    QImage read = ahead.image.get();
    ahead = {};
    if (same && !read.isNull()) {
      image_ = read;
      return;
    }
  }
  const auto cannot = [&] {
    return EFOpenError("Cannot open file \"" + fileName + "\". The file is missing or is not a picture.");
  };
  // Read whole, without waiting: a FIFO or a device in a picture's place is no picture.
  std::string bytes;
  if (ReadWholeFile(fileName, bytes, kLargestPicture) != 0) throw cannot();
  if (format == "bmp") {
    if (BitmapCutShort(bytes)) throw cannot();
    if (QImage plain = ReadPlainBitmap(bytes); !plain.isNull()) {
      image_ = plain;
      return;
    }
  }
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The name's suffix says the format, as it chose the picture's kind on the original. For the
  // formats Qt reads itself (bitmaps among them) no decoder plugin is loaded to be asked first.
  static const QByteArrayList builtIn = {"bmp", "png", "ppm", "pgm", "pbm", "xbm", "xpm"};
  reader.setFormat(format);
  reader.setAutoDetectImageFormat(!builtIn.contains(format));
  QImage img = reader.read();
  if (img.isNull()) throw cannot();
  image_ = img;
}
