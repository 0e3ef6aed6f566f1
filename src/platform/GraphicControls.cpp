#include "platform/GraphicControls.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/Files.h"

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  if (parent) color_ = parent->Color();
}
void TLabel::adjust() {
  if (!AutoSize || WordWrap) return;
  QFontMetrics fm(font_.ToQFont());
  QString t = ShowAccelChar ? MnemonicText(caption_, false) : FromAnsi(caption_);
  int w = t.isEmpty() ? 0 : fm.horizontalAdvance(t);
  SetBounds(left_, top_, w, fm.height());
}
void TLabel::SetCaption(const std::string &c) {
  TControl::SetCaption(c);
  adjust();
}
void TLabel::SetFont(const TFont &f) {
  TControl::SetFont(f);
  adjust();
}
void TLabel::SetAutoSize(bool a) {
  AutoSize = a;
  adjust();
}
void TLabel::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  if (!Transparent) p.fillRect(r, ToQColor(color_));
  QString t = ShowAccelChar ? MnemonicText(caption_, false) : FromAnsi(caption_);
  p.setPen(enabled_ ? ToQColor(font_.Color) : QColor(128, 128, 128));
  int flags = Qt::AlignTop | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) |
              (Alignment == taCenter ? Qt::AlignHCenter : Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  layout_.Draw(p, r, flags, t, font_);
}

// ---------------------------------------------------------------- TShape, TBevel

TShape::TShape(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
void TShape::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  int pw = Pen.Width;
  if (Shape == stSquare || Shape == stRoundSquare || Shape == stCircle) {
    int s = std::min(width_, height_);
    r = QRect((width_ - s) / 2, (height_ - s) / 2, s, s);
  }
  QPen pen(ToQColor(Pen.Color));
  pen.setWidth(pw > 1 ? pw : 0);  // one pixel: the cheap cosmetic pen
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pw > 0 ? pen : QPen(Qt::NoPen));
  p.setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
  QRectF rf = QRectF(r).adjusted(pw / 2.0, pw / 2.0, -pw / 2.0, -pw / 2.0);
  switch (Shape) {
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
void TBevel::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  QColor hi = Style == bsRaised ? Qt::white : QColor(128, 128, 128);
  QColor lo = Style == bsRaised ? QColor(128, 128, 128) : Qt::white;
  switch (Shape) {
  case bsBox:
    DrawBevelFrame(p, r, Style == bsRaised ? bvRaised : bvLowered, 1);
    break;
  case bsFrame:
    DrawBevelFrame(p, r, Style == bsRaised ? bvRaised : bvLowered, 1);
    DrawBevelFrame(p, r.adjusted(1, 1, -1, -1), Style == bsRaised ? bvLowered : bvRaised, 1);
    break;
  case bsTopLine:
    p.fillRect(QRect(0, 0, width_, 1), hi);
    p.fillRect(QRect(0, 1, width_, 1), lo);
    break;
  case bsBottomLine:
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

TImage::TImage(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  canvas_ = std::make_unique<TCanvas>(nullptr, [this](QRect) { Changed(); });
  canvas_->SetTarget([this]() -> QImage * {
    if (picture_.Empty() && width_ > 0 && height_ > 0) {
      QImage blank(width_, height_, QImage::Format_RGB32);
      blank.fill(Qt::white);
      picture_.SetImage(blank);
    }
    return &picture_.EditImage();
  });
}
TImage::~TImage() = default;

void TImage::pictureChanged() {
  canvas_->Wipe();
  if (AutoSize && !picture_.Empty()) SetBounds(left_, top_, picture_.Width(), picture_.Height());
  Changed();
}
void TImage::LoadPicture(const std::string &fileName) {
  picture_.LoadFromFile(fileName);
  pictureChanged();
}
void TImage::AssignPicture(const TPicture &p) {
  picture_.Assign(p);
  pictureChanged();
}
void TImage::Paint(QPainter &p) {
  if (!picture_.Empty()) {
    if (Stretch)
      p.drawImage(QRect(0, 0, width_, height_), picture_.Image());
    else if (Center)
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
void TGauge::SetValue(int v) {
  v = std::clamp(v, std::min(Min, Max), std::max(Min, Max));
  if (v == value_) return;
  value_ = v;
  if (widget_) widget_->repaint();
}
QRect TGauge::BarRect() const {
  QRect inner = QRect(0, 0, width_, height_).adjusted(BevelSize + Margin, BevelSize + Margin, -BevelSize - Margin, -BevelSize - Margin);
  if (Max == Min || inner.isEmpty()) return {};
  double f = double(value_ - Min) / double(Max - Min);
  if (Orientation == goHorizontal) {
    int w = int(std::lround(inner.width() * f));
    return QRect(inner.left(), inner.top(), w, inner.height());
  }
  int h = int(std::lround(inner.height() * f));
  return QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h);
}
void TGauge::PaintBackground(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(color_));
  DrawBevelFrame(p, r, BevelStyle, BevelSize);
  QRect b = BarRect();
  if (!b.isEmpty()) p.fillRect(b, ToQColor(BarColor));
}
