/*
 * Implements label, shape, bevel, image and gauge controls: setters store a field, then remeasure
 * or redraw, and the painting methods draw from those fields with 0, 0 as the control's corner. A
 * label also derives its size from its text and font, and may put that measuring off while nothing
 * shows. An image owns a canvas that draws straight into its picture; two cache keys and a region
 * of drawn spots let a restored picture be compared and redrawn only where it can differ. The
 * gauge has a widget of its own and repaints that at once.
 */
#include "platform/GraphicControls.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Files.h"

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  // The starting colour comes from the parent, so an opaque label blends into it; Paint uses
  // color_ only while transparent_ is off.
  if (parent) color_ = parent->Color();
}
// Measures the caption as one line. An empty caption gives width 0 but still the height of a line,
// so the label keeps its height when its text is cleared.
QSize TLabel::measure() const {
  QFontMetrics fm(font_.ToQFont());
  const QString t = shownText(caption_);
  return {t.isEmpty() ? 0 : fm.horizontalAdvance(t), fm.height()};
}
// Refits the bounds to the text after a change. A label without auto size, or with word wrap,
// keeps the size it has, because wrapped text is laid out inside a given width.
void TLabel::adjust() {
  if (!autoSize_ || wordWrap_) return;
  // Nothing shows the size yet, and the spot holds no drawing to wipe: measure when needed.
  if (!visible_ || (parent_ && !parent_->Showing() && parent_->Canvas().Ops().empty())) {
    // The flag stands for a size still owed: width_ and height_ are out of date until ResolveSize
    // runs.
    sizePending_ = true;
    return;
  }
  const QSize s = measure();
  SetBounds(left_, top_, s.width(), s.height());
}
void TLabel::ResolveSize() {
  sizePending_ = false;
  const QSize s = measure();
  width_ = s.width();
  height_ = s.height();
}
// Has to run before caption_, font_ or showAccelChar_ changes, since measure reads all three and
// would otherwise size the label for the new text.
void TLabel::keepPendingSize() {
  // Auto size turned off (or word wrap on) keeps the size the text had: measure it before the
  // text changes, unless a size is given first.
  if (sizePending_ && (!autoSize_ || wordWrap_)) resolved();
}
void TLabel::SetCaption(const std::string &c) {
  if (c == caption_) return;
  keepPendingSize();
  if (wordWrap_ && !sizePending_ && Showing()) {
    // Only the lines that change are drawn again.
    const QString was = shownText(caption_);
    // This path bypasses TControl::SetCaption, so the field is set here. The old shown text is
    // taken first because WrappedChange needs both versions to find the lines that differ.
    caption_ = c;
    ChangedIn(layout_.WrappedChange(QRect(0, 0, width_, height_), flags(), was, shownText(caption_), font_));
    return;
  }
  TControl::SetCaption(c);
  adjust();
}
void TLabel::SetFont(const TFont &f) {
  keepPendingSize();
  TControl::SetFont(f);
  adjust();
}
void TLabel::SetAutoSize(bool a) {
  autoSize_ = a;
  adjust();
}
void TLabel::SetTransparent(bool t) {
  if (t == transparent_) return;
  transparent_ = t;
  Changed();
}
// Turning wrap on leaves the bounds alone, since adjust then returns at once; turning it off lets
// an auto-sized label shrink or grow to a single line again.
void TLabel::SetWordWrap(bool w) {
  if (w == wordWrap_) return;
  wordWrap_ = w;
  adjust();
  Changed();
}
void TLabel::SetShowAccelChar(bool s) {
  if (s == showAccelChar_) return;
  keepPendingSize();
  showAccelChar_ = s;
  adjust();
  Changed();
}
void TLabel::SetAlignment(TAlignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed();
}
// Measuring, comparing and painting all go through this conversion, so the width measured belongs
// to the text that is drawn.
QString TLabel::shownText(const std::string &caption) const {
  return showAccelChar_ ? MnemonicText(caption, false) : FromAnsi(caption);
}
// SetCaption and Paint share these flags; if they differed, the lines found to have changed would
// not be the lines on screen.
int TLabel::flags() const {
  return Qt::AlignTop | (wordWrap_ ? Qt::TextWordWrap : Qt::TextSingleLine) |
         (alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
}
void TLabel::Paint(QPainter &p) {
  p.setPen(enabled_ ? ToQColor(font_.Color) : QColor(128, 128, 128));
  layout_.Draw(p, QRect(0, 0, width_, height_), flags(), shownText(caption_), font_,
               transparent_ ? QColor() : ToQColor(color_));
}

// ---------------------------------------------------------------- TShape, TBevel

TShape::TShape(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
void TShape::SetShape(TShapeType s) {
  shape_ = s;
  Changed();
}
void TShape::SetPen(TPen p) {
  pen_ = p;
  Changed();
}
void TShape::SetBrush(TBrush b) {
  brush_ = b;
  Changed();
}
void TShape::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  int pw = pen_.Width;
  // The square kinds use the largest centred square: a 100 by 40 control gives a side of 40 at x =
  // 30, y = 0.
  if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
    int s = std::min(width_, height_);
    r = QRect((width_ - s) / 2, (height_ - s) / 2, s, s);
  }
  QPen pen(ToQColor(pen_.Color));
  pen.setWidth(pw > 1 ? pw : 0);  // one pixel: the cheap cosmetic pen
  pen.setJoinStyle(Qt::MiterJoin);
  // Qt draws a pen of width 0 as a one-pixel line, so a shape without an outline needs NoPen.
  p.setPen(pw > 0 ? pen : QPen(Qt::NoPen));
  p.setBrush(brush_.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush_.Color)));
  // A stroke is centred on its path, so the path moves in by half the pen width. With a pen of 4
  // it lies 2 pixels inside each edge, and the outer half of the stroke ends at the edge instead
  // of being cut off.
  QRectF rf = QRectF(r).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
  switch (shape_) {
  case stEllipse:
  case stCircle:
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(rf);
    break;
  case stRoundRect:
  case stRoundSquare:
    p.setRenderHint(QPainter::Antialiasing);
    p.drawRoundedRect(rf, std::min(width_, height_) / 4.0, std::min(width_, height_) / 4.0);
    break;
  default:
    p.drawRect(rf);
  }
}

TBevel::TBevel(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
void TBevel::SetShape(TBevelShape s) {
  shape_ = s;
  Changed();
}
void TBevel::SetStyle(TBevelStyle s) {
  style_ = s;
  Changed();
}
void TBevel::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  // Light comes from the top left: a raised bevel has white first and grey second, and a lowered
  // one swaps them.
  const bool raised = style_ == bsRaised;
  QColor hi = raised ? Qt::white : QColor(128, 128, 128);
  QColor lo = raised ? QColor(128, 128, 128) : Qt::white;
  switch (shape_) {
  case bsBox:
    DrawBevelFrame(p, r, raised ? bvRaised : bvLowered, 1);
    break;
  case bsFrame:
    DrawBevelFrame(p, r, raised ? bvRaised : bvLowered, 1);
    // The inner frame has the opposite cut, one pixel further in, which makes the pair look like a
    // ridge or a groove instead of a step.
    DrawBevelFrame(p, r.adjusted(1, 1, -1, -1), raised ? bvLowered : bvRaised, 1);
    break;
  case bsTopLine:
    p.fillRect(QRect(0, 0, width_, 1), hi);
    p.fillRect(QRect(0, 1, width_, 1), lo);
    break;
  case bsBottomLine:
    // The pair fills the last two rows: for a height of 20, rows 18 and 19.
    p.fillRect(QRect(0, height_ - 2, width_, 1), hi);
    p.fillRect(QRect(0, height_ - 1, width_, 1), lo);
    break;
  case bsLeftLine:
    p.fillRect(QRect(0, 0, 1, height_), hi);
    p.fillRect(QRect(1, 0, 1, height_), lo);
    break;
  case bsRightLine:
    p.fillRect(QRect(width_ - 2, 0, 1, height_), hi);
    p.fillRect(QRect(width_ - 1, 0, 1, height_), lo);
    break;
  }
}

// ---------------------------------------------------------------- TImage

namespace {
// Where two pictures differ within an area: for each run of rows that differ, one rectangle over
// the columns that differ in them. Pictures of different sizes or kinds differ everywhere.
QRegion DifferingArea(const QImage &a, const QImage &b, const QRegion &within) {
  const QRect whole(QPoint(0, 0), a.size().expandedTo(b.size()));
  // The pixels are compared below as 32-bit values at equal positions, which other depths or
  // unequal sizes would not allow. This result ignores the area asked for.
  if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32) return whole;
  // Equal cache keys mean both images share the same data, so no pixel needs to be read.
  if (a.cacheKey() == b.cacheKey()) return {};
  QRegion area;
  // Clipping to the picture keeps the row reads inside its memory, even when a drawn spot reaches
  // past the edge.
  for (const QRect &part : within & whole) {
    const int from = part.left(), to = part.right();
    // A runTop of -1 means no run is open, and left and right start crossed so the first differing
    // row sets both. If rows 4 and 5 differ in columns 3 to 6, endRun(6) adds a rectangle at 3, 4
    // that is 4 wide and 2 high.
    int runTop = -1, left = to + 1, right = from - 1;
    auto endRun = [&](int y) {
      if (runTop >= 0) area += QRect(left, runTop, right - left + 1, y - runTop);
      runTop = -1;
      left = to + 1;
      right = from - 1;
    };
    for (int y = part.top(); y <= part.bottom(); ++y) {
      const auto *pa = reinterpret_cast<const quint32 *>(a.constScanLine(y));
      const auto *pb = reinterpret_cast<const quint32 *>(b.constScanLine(y));
      if (std::memcmp(pa + from, pb + from, std::size_t(to - from + 1) * 4) == 0) {
        endRun(y);
        continue;
      }
      // The scans from both ends need no bounds check, because memcmp has just found a differing
      // pixel in this row.
      int l = from, r = to;
      while (pa[l] == pb[l]) ++l;
      while (pa[r] == pb[r]) --r;
      if (runTop < 0) runTop = y;
      left = std::min(left, l);
      right = std::max(right, r);
    }
    // Closes a run that reaches the last row, which would otherwise be lost.
    endRun(part.bottom() + 1);
  }
  return area;
}
QRegion DifferingArea(const QImage &a, const QImage &b) { return DifferingArea(a, b, QRect(QPoint(0, 0), a.size())); }
}  // namespace

TImage::TImage(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  // Runs after each drawing call with the spot it inked. Drawing gives the image a new cache key,
  // so recording it here marks the change as the canvas's own; a picture altered by other means no
  // longer matches heldKey_ and gets a full comparison.
  canvas_ = std::make_unique<TCanvas>(nullptr, [this](QRect r) {
    drawn_ += r;
    heldKey_ = picture_.Image().cacheKey();
    pictureChanged(r);
  });
  canvas_->SetTarget([this]() -> QImage * {
    // The canvas asks for its target before each drawing call, so the white picture is made at the
    // first one. A control without area gets no blank, and the canvas skips painting into a null
    // image.
    if (picture_.Empty() && width_ > 0 && height_ > 0) {
      QImage blank(width_, height_, QImage::Format_RGB32);
      blank.fill(Qt::white);
      picture_.SetImage(blank);
      Changed();  // white where nothing showed
    }
    return &picture_.EditImage();
  });
}
TImage::~TImage() = default;

// Where the picture shows on the control.
QRegion TImage::pictureArea(const QRegion &inPicture) const {
  // Scaling spreads a changed pixel over a place that depends on both sizes, so the whole control
  // is redrawn.
  if (stretch_) return QRect(0, 0, width_, height_);
  // The offset must match the one in Paint: a picture 40 wide in a control 100 wide shifts by 30.
  // A larger picture gives a negative offset and is cut on both sides.
  if (center_) return inPicture.translated((width_ - picture_.Width()) / 2, (height_ - picture_.Height()) / 2);
  return inPicture;
}
void TImage::pictureChanged(const QRegion &inPicture) { ChangedIn(pictureArea(inPicture)); }

// A new picture: the canvas's log is done with, and only the pixels that differ are redrawn
// (restoring a picture from a copy after a small mark redraws the mark's spot).
void TImage::newPicture(const QImage &before) {
  canvas_->Wipe();
  // The picture now is the one given, nothing drawn on it.
  sourceKey_ = heldKey_ = picture_.Image().cacheKey();
  drawn_ = {};
  const QRect was = BoundsRect();
  if (autoSize_ && !picture_.Empty()) SetBounds(left_, top_, picture_.Width(), picture_.Height());
  // New bounds or a new picture size move or uncover pixels beyond those that differ, so the whole
  // control is redrawn.
  if (BoundsRect() != was || before.size() != picture_.Image().size())
    Changed();
  else
    pictureChanged(DifferingArea(before, picture_.Image()));
}
void TImage::LoadPicture(const std::string &fileName) {
  // Keeps the old pixels for the comparison in newPicture. When loading throws, the picture, the
  // canvas's log and the keys stay as they were.
  const QImage before = picture_.Image();
  picture_.LoadFromFile(fileName);
  newPicture(before);
}
void TImage::AssignPicture(const TPicture &p) {
  QImage &mine = picture_.EditImage();
  const QImage &theirs = p.Image();
  if (!mine.isNull() && mine.size() == theirs.size() && mine.format() == theirs.format() && mine.depth() == 32) {
    // A picture like the one held (a copy restored over marks drawn on it): only the pixels that
    // differ are copied in, and the picture keeps its own memory, with what Qt made to draw
    // into it, which would otherwise be made again for the next mark.
    // Restored from the copy it was last given, with only the canvas drawing on it since: the
    // pixels can differ only where that drawing went.
    const bool known = sourceKey_ == theirs.cacheKey() && heldKey_ == mine.cacheKey();
    // With both keys matching, only the drawn spots are compared: after a 20 by 20 mark on a 400
    // by 300 picture, about 400 pixels instead of 120,000. If either key differs, every pixel is
    // compared.
    const QRegion differs = known ? DifferingArea(mine, theirs, drawn_) : DifferingArea(mine, theirs);
    for (const QRect &r : differs)
      for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(mine.scanLine(y) + r.left() * 4, theirs.constScanLine(y) + r.left() * 4, std::size_t(r.width()) * 4);
    canvas_->Wipe();
    sourceKey_ = theirs.cacheKey();
    // Must be read after the copying, because scanLine gives the image a new key; an earlier one
    // would never match, and each later restore would compare the whole picture.
    heldKey_ = mine.cacheKey();
    drawn_ = {};
    pictureChanged(differs);
    return;
  }
  const QImage before = picture_.Image();
  picture_.Assign(p);
  newPicture(before);
}
void TImage::SetAutoSize(bool a) {
  autoSize_ = a;
  if (a && !picture_.Empty()) SetBounds(left_, top_, picture_.Width(), picture_.Height());
}
void TImage::SetStretch(bool s) {
  if (s == stretch_) return;
  stretch_ = s;
  Changed();
}
void TImage::SetCenter(bool c) {
  if (c == center_) return;
  center_ = c;
  Changed();
}
void TImage::Paint(QPainter &p) {
  if (!picture_.Empty()) {
    if (stretch_)
      p.drawImage(QRect(0, 0, width_, height_), picture_.Image());
    else if (center_)
      p.drawImage((width_ - picture_.Width()) / 2, (height_ - picture_.Height()) / 2, picture_.Image());
    else
      p.drawImage(0, 0, picture_.Image());
  }
}

// ---------------------------------------------------------------- TGauge

TGauge::TGauge(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWhite;
  SetWidget(NewClientWidget(this, parent ? parent->Container() : nullptr));
}
void TGauge::redraw() {
  // repaint draws before it returns, unlike update, so progress shows even while a long task keeps
  // the event loop from running.
  if (widget_) widget_->repaint();
}
void TGauge::SetValue(int v) {
  // Sorting the limits keeps std::clamp valid while Min is above Max, which can happen between
  // setting one and the other.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v == value_) return;
  value_ = v;
  redraw();
}
void TGauge::SetMin(int v) {
  min_ = v;
  // Moves the value into the new range: with Max 100 and Value 0, setting Min to 200 gives a range
  // of 100 to 200 and a value of 100.
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  redraw();
}
void TGauge::SetMax(int v) {
  max_ = v;
  value_ = std::clamp(value_, std::min(min_, max_), std::max(min_, max_));
  redraw();
}
void TGauge::SetMargin(int m) {
  margin_ = m;
  redraw();
}
void TGauge::SetBevelSize(int s) {
  bevelSize_ = s;
  redraw();
}
void TGauge::SetBevelStyle(TBevelCut s) {
  bevelStyle_ = s;
  redraw();
}
void TGauge::SetOrientation(TGaugeOrientation o) {
  orientation_ = o;
  redraw();
}
void TGauge::SetBarColor(TColor c) {
  barColor_ = c;
  redraw();
}
QRect TGauge::BarRect() const {
  const int in = bevelSize_ + margin_;
  QRect inner = QRect(0, 0, width_, height_).adjusted(in, in, -in, -in);
  // Equal limits would divide by zero below, and a bevel and margin that use up the control leave
  // no room for a bar.
  if (max_ == min_ || inner.isEmpty()) return {};
  double f = double(value_ - min_) / double(max_ - min_);
  if (orientation_ == goHorizontal) {
    int w = int(std::lround(inner.width() * f));
    return QRect(inner.left(), inner.top(), w, inner.height());
  }
  int h = int(std::lround(inner.height() * f));
  // The vertical bar grows upward. With a height of 102, a bevel of 1, no margin and a value of 25
  // in 0 to 100, the inner rows are 1 to 100 and the bar covers 76 to 100.
  return QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h);
}
void TGauge::PaintBackground(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(color_));
  DrawBevelFrame(p, r, bevelStyle_, bevelSize_);
  QRect b = BarRect();
  // The bar goes on last, over the background; BarRect has already left out the bevel and margin.
  // A value at Min gives an empty rectangle and no bar.
  if (!b.isEmpty()) p.fillRect(b, ToQColor(barColor_));
}
