#pragma once
// Colours, fonts, pens, brushes, pictures and the non-retained canvas layer.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/RunTime.h"

// 0x00BBGGRR, as the stored layouts and the colour settings hold them.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
// System colours of the original: the button face and window text of the classic scheme.
constexpr TColor clBtnFace = clSilver, clWindow = clWhite, clWindowText = clBlack;

QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

int ScreenPixelsPerInch();

// A font as the class library holds it: a face name, a size in points (or a height in pixels,
// negative sizes meaning pixels as in the original), a style set and a colour.
class TFont {
public:
  std::string Name = "System";
  TColor Color = clBlack;
  unsigned Style = fsBold;

  int Size() const;                       // points, at the screen's pixels per inch
  void SetSize(int points);
  int Height() const { return pixelHeight_; }  // pixels of the character cell
  void SetHeight(int pixels);
  bool Bold() const { return Style & fsBold; }
  QFont ToQFont() const;
  bool operator==(const TFont &) const = default;

private:
  int pixelHeight_ = 16;
};

// A font of a face, a height in pixels, a style and a colour, as stored layouts give them.
TFont FontOf(const std::string &name, int pixels, unsigned style, TColor color = clBlack);

// Face-name mapping: the old faces to metric-compatible or look-alike fonts on this desktop.
QString MappedFamily(const std::string &faceName);

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  bool operator==(const TPen &) const = default;
};
enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
  bool operator==(const TBrush &) const = default;
};

// One drawing call on a canvas, kept so the layer can be replayed on expose and read by tests.
struct CanvasOp {
  enum Kind { Rectangle, Polyline, TextOut, FillRect, Ellipse, LineTo };
  Kind kind;
  QRect rect;                  // Rectangle/FillRect/Ellipse: the GDI rectangle
  std::vector<QPoint> points;  // Polyline/LineTo
  QPoint at;                   // TextOut: top-left of the text cell
  std::string text;            // TextOut, Windows-1252
  TPen pen;
  TBrush brush;
  TFont font;
  QRegion erased;              // parts wiped since it was drawn, or hidden when it was drawn
  QRect bounds;                // kept at drawing time; see Bounds()
  // The pixels the call can touch: the kept bounds, or computed when none were kept.
  QRect Bounds() const { return bounds.isNull() ? ComputeBounds() : bounds; }
  QRect ComputeBounds() const;
  // Where it may have left pixels: its bounds and what a glyph can reach beyond its cell (a
  // descender, a bracket) or an antialiased pen beyond its width.
  QRect InkBounds() const;
};

// The canvas layer: drawing is recorded, shown over the graphic controls of its owner and wiped
// by explicit repaints. It is not a bitmap: window-system exposes replay it, a wipe removes it.
// A canvas given a picture instead draws straight into it and keeps only a log of its calls.
class TCanvas {
public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  explicit TCanvas(std::function<bool()> canDraw = {}, std::function<void(QRect)> changed = {});

  void Rectangle(int x1, int y1, int x2, int y2);
  void FillRect(const QRect &r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polyline(const std::vector<QPoint> &points);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const std::string &text);
  int TextWidth(const std::string &text) const;
  int TextHeight(const std::string &text) const;
  QPoint PenPos() const { return penPos_; }

  // Wiping says where pixels change: the spots that the wiped calls covered. A canvas that draws
  // into a picture only forgets its log; the picture keeps the drawing.
  void Wipe();                     // everything
  void Wipe(const QRect &area);    // what lies in area
  // What was drawn in one colour (pen, brush, text) shows in another: the drawing keeps its
  // backgrounds in step with a new colour of the surface under it.
  void ReplaceColour(TColor from, TColor to);
  const std::vector<CanvasOp> &Ops() const { return ops_; }
  void Paint(QPainter &p) const;   // replay
  void Paint(QPainter &p, const QRegion &area) const;  // replay what meets area
  // Where windowed children cover the owner now, and the owner's area: drawing is clipped to
  // what shows when it is drawn.
  void SetCoveredArea(std::function<QRegion()> covered) { covered_ = std::move(covered); }
  void SetArea(std::function<QRect()> area) { area_ = std::move(area); }
  // Draws into the picture that target gives (made when the call first draws), not a layer.
  void SetTarget(std::function<QImage *()> target) { target_ = std::move(target); }
  bool DrawsIntoPicture() const { return bool(target_); }
  // Drawing done by a paint handler belongs to that one paint: it is shown and then dropped,
  // since the handler draws it again at the next paint.
  void PaintTransient(QPainter &p, const std::function<void()> &draw);
  static void PaintOp(QPainter &p, const CanvasOp &op);

private:
  void add(CanvasOp op);
  std::vector<CanvasOp> ops_;
  bool transient_ = false;
  QPoint penPos_;
  std::function<bool()> canDraw_;
  std::function<void(QRect)> changed_;
  std::function<QRegion()> covered_;
  std::function<QRect()> area_;
  std::function<QImage *()> target_;
};

// Draws text as the original did: fixed-pitch faces one character per cell so the pitch is
// exact, and character 127 (the typing cursor mark) as a visible box.
void DrawAnsiText(QPainter &p, const QPoint &topLeft, const std::string &text, const TFont &font);
int AnsiTextWidth(const std::string &text, const TFont &font);
int AnsiTextHeight(const TFont &font);  // of a line

// The class library's file error: a picture or stream that cannot be opened.
class EFOpenError : public Exception {
public:
  using Exception::Exception;
};

class TPicture {
public:
  void LoadFromFile(const std::string &fileName);  // raises EFOpenError when it cannot be read
  // Starts reading a picture that is about to be loaded on a second thread; the next
  // LoadFromFile of that file takes what it read. One picture at a time.
  static void ReadAhead(const std::string &fileName);
  void Assign(const TPicture &other) { image_ = other.image_; }
  void Clear() { image_ = QImage(); }
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  const QImage &Image() const { return image_; }
  void SetImage(const QImage &img) { image_ = img; }
  QImage &EditImage() { return image_; }  // for drawing into it

private:
  QImage image_;
};
