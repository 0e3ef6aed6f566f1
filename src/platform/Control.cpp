#include "platform/Control.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/GraphicControls.h"

// Multiplies in 64 bits, so the product cannot overflow, and rounds halves away from zero. For 5 *
// 1 / 2 it computes (10 + 2) / 4 = 3, and for -5 it gives -3. A zero denominator returns -1.
int MulDiv(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long p = (long long)value * numerator;
  long long q = denominator;
  long long r = (std::llabs(p) * 2 + std::llabs(q)) / (std::llabs(q) * 2);
  return int(((p < 0) != (q < 0)) ? -r : r);
}

// For text drawn without Qt's mnemonic handling, a single "&" is dropped and a double one becomes
// one: "Save && &Exit" gives "Save & Exit". A lone "&" at the end is dropped too.
QString MnemonicText(const std::string &caption, bool forQt) {
  QString s = FromAnsi(caption);
  if (forQt) return s;  // Qt follows the same rule for buttons and menus
  QString out;
  for (int i = 0; i < s.size(); ++i) {
    if (s[i] == '&') {
      if (i + 1 < s.size() && s[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += s[i];
  }
  return out;
}

static Qt::CursorShape ToQtCursor(TCursor c) {
  switch (c) {
  case crHourGlass: return Qt::WaitCursor;
  case crIBeam: return Qt::IBeamCursor;
  case crHandPoint: return Qt::PointingHandCursor;
  case crCross: return Qt::CrossCursor;
  default: return Qt::ArrowCursor;
  }
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl *parent, std::string name) : parent_(parent), name_(std::move(name)) {
  // The font is copied, so a later change of the parent's font does not change font_ here. The new
  // child goes to the end of the list, which is the top of the stacking order.
  if (parent_) {
    font_ = parent_->Font();
    parent_->AddChild(this);
  }
}

TControl::~TControl() {
  if (parent_) parent_->RemoveChild(this);
}

// Climbs to the root of the tree and returns null when that is not a form.
TForm *TControl::OwnerForm() const {
  const TControl *c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm *>(const_cast<TControl *>(c));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  sizePending_ = false;  // a size given outright replaces the one pending
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // Built from the fields before they change, so the parent learns which spot the control leaves.
  QRect old(left_, top_, width_, height_);
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  // The parent reads the new bounds from the control, so the fields must be stored first. A hidden
  // control uncovers nothing.
  if (parent_ && visible_) parent_->ChildChanged(this, old);
  BoundsChanged();
}

// visible_ changes before the parent is told, because ChildChanged asks Visible() to decide
// whether a windowed child uncovers its spot.
void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (parent_) parent_->ChildChanged(this, BoundsRect());
}

// True only if the control and all its ancestors are visible; one hidden parent is enough for
// false.
bool TControl::Showing() const {
  for (const TControl *c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool v) {
  if (v == enabled_) return;
  enabled_ = v;
  StateChanged();
}
void TControl::SetCaption(const std::string &c) {
  if (c == caption_) return;
  caption_ = c;
  StateChanged();
}
void TControl::SetColor(TColor c) {
  if (c == color_) return;
  color_ = c;
  StateChanged();
}
void TControl::SetFont(const TFont &f) {
  font_ = f;
  StateChanged();
}
// This and the following single-attribute setters change a copy of font_ and pass it to SetFont,
// so such changes share one path.
void TControl::SetFontSize(int points) {
  TFont f = font_;
  f.SetSize(points);
  SetFont(f);
}
void TControl::SetFontHeight(int pixels) {
  TFont f = font_;
  f.SetHeight(pixels);
  SetFont(f);
}
void TControl::SetFontColor(TColor c) {
  TFont f = font_;
  f.Color = c;
  SetFont(f);
}
void TControl::SetFontStyle(unsigned style) {
  TFont f = font_;
  f.Style = style;
  SetFont(f);
}
void TControl::SetFontName(const std::string &name) {
  TFont f = font_;
  f.Name = name;
  SetFont(f);
}
void TControl::SetHint(const std::string &h) {
  hint_ = h;
  // Only a windowed control has a Qt tooltip; the hint of a graphic one is found by the parent's
  // client widget when the tooltip event comes. An empty string switches the tooltip off.
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget())
    w->Widget()->setToolTip(showHint_ ? FromAnsi(h) : QString());
}
void TControl::SetShowHint(bool on) {
  showHint_ = on;
  // Sets the same hint again so that the widget's tooltip follows the new flag.
  SetHint(hint_);
}
void TControl::SetCursor(TCursor c) { cursor_ = c; }

void TControl::Changed() {
  if (!parent_ || !visible_) return;
  // With the size pending the control was not shown since, and its parent's canvas held nothing
  // to wipe: the spot it had is enough.
  const QRect r = sizePending_ ? QRect(left_, top_, width_, height_) : BoundsRect();
  // A graphic control lies under the parent's canvas layer, so old drawing there would hide its
  // new look. A windowed one has its own surface above it.
  if (!IsWindowed()) parent_->WipeCanvasOver(r);
  if (parent_->Container()) parent_->Container()->update(r);
}

void TControl::ChangedIn(const QRegion &part) {
  if (!parent_ || !visible_) return;
  if (sizePending_) {
    Changed();
    return;
  }
  const QRect r = BoundsRect();
  parent_->WipeCanvasOver(r);
  if (parent_->Container()) parent_->Container()->update(part.translated(r.topLeft()) & r);
}

void TControl::Repaint() {
  // An explicit repaint erases what was drawn over the control on the parent's canvas. The control
  // itself shows what it holds already (every change to it is redrawn), so only the spots the
  // erased drawing covered are redrawn, with the next paint: together with whatever else the
  // running handler changes, in one flush.
  if (parent_) parent_->WipeCanvasOver(BoundsRect());
}
void TControl::Invalidate() { Repaint(); }

// The end of the list is the top: painting runs forward through it and hit tests run backward. A
// widget is raised as well, because Qt keeps its own stacking order.
void TControl::BringToFront() {
  if (!parent_) return;
  auto &v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.push_back(this);
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget()) w->Widget()->raise();
  Changed();
}
// The mirror of BringToFront: first in the list means painted first and hit last.
void TControl::SendToBack() {
  if (!parent_) return;
  auto &v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget()) w->Widget()->lower();
  Changed();
}

// Scales the edges and takes the size from their difference, so neighbours still meet. With 3 / 2,
// left 3 and width 5 give edges 5 and 12, thus width 7, and a neighbour at 8 also lands on 12.
// Scaling the width alone would give 8 and an overlap.
void TControl::ChangeScale(int m, int d) {
  int l = MulDiv(left_, m, d), t = MulDiv(top_, m, d);
  int r = MulDiv(left_ + Width(), m, d), b = MulDiv(top_ + Height(), m, d);
  TFont f = font_;
  // At least one pixel, so repeated shrinking cannot round the font height to zero.
  f.SetHeight(std::max(1, MulDiv(font_.Height(), m, d)));
  font_ = f;
  SetBounds(l, t, r - l, b - t);
  StateChanged();
}

void TControl::Click() {
  if (OnClick) Application.Dispatch(OnClick);
}

void TControl::MouseRelease(QPoint, bool inside) {
  if (inside) Click();
}

// ---------------------------------------------------------------- client widget

namespace {
// The widget of a panel or a form's client area: paints the control's background, its graphic
// children and its canvas layer, and hands mouse events to the graphic children.
class ClientWidget : public QWidget {
public:
  ClientWidget(TWinControl *owner, QWidget *parent) : QWidget(parent), owner_(owner) {
    // PaintClient starts with the background, so Qt need not clear the widget before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
  }
  void paintEvent(QPaintEvent *e) override {
    QPainter p(this);
    owner_->PaintClient(p, e->region());
  }
  void mousePressEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseReleaseEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseDoubleClickEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  bool event(QEvent *e) override {
    if (e->type() == QEvent::ToolTip) {
      auto *he = static_cast<QHelpEvent *>(e);
      // Searched from the top of the stack down, so of two overlapping graphic controls the upper
      // one shows its hint. Without a match the event goes on to Qt.
      for (auto it = owner_->Controls().rbegin(); it != owner_->Controls().rend(); ++it) {
        TControl *c = *it;
        if (!c->IsWindowed() && c->Visible() && c->ShowHint() && c->BoundsRect().contains(he->pos())) {
          QToolTip::showText(he->globalPos(), FromAnsi(c->Hint()), this);
          return true;
        }
      }
    }
    return QWidget::event(e);
  }

private:
  TWinControl *owner_;
};
}  // namespace

QWidget *NewClientWidget(TWinControl *owner, QWidget *parent) { return new ClientWidget(owner, parent); }

// ---------------------------------------------------------------- caption layout

// A word-wrapped caption's text, with its cursor mark as a character its lines can carry.
static QString WrappedText(QString t) {
  t.replace(QChar(127), QChar(0x25A0));
  return t;
}

void CaptionLayout::Draw(QPainter &p, const QRect &box, int flags, const QString &text, const TFont &font,
                         const QColor &ground) {
  Layout &l = find(box, flags, text, font);
  const QColor pen = p.pen().color();
  // Kept pixels stand for drawing only where a device pixel is a pixel.
  const bool keep = ground.isValid() && p.device()->devicePixelRatio() == 1 &&
                    p.transform().type() <= QTransform::TxTranslate && !box.isEmpty();
  if (keep && !l.pixels.isNull() && l.pen == pen && l.ground == ground) {
    p.drawImage(box.topLeft(), l.pixels);
    return;
  }
  if (keep && ++l.drawn >= 2) {
    // Drawn into a picture of the box exactly as onto the window: the same ground, pen, font and
    // whole-pixel offset, so the glyphs land on the same fractions of a pixel.
    l.pixels = QImage(box.size(), QImage::Format_RGB32);
    l.pixels.fill(ground);
    l.pen = pen;
    l.ground = ground;
    QPainter ip(&l.pixels);
    ip.setRenderHints(p.renderHints());
    ip.setPen(p.pen());
    ip.translate(-box.topLeft());
    drawPieces(ip, l);
    ip.end();
    p.drawImage(box.topLeft(), l.pixels);
    return;
  }
  if (ground.isValid()) p.fillRect(box, ground);
  p.save();
  p.setClipRect(box, Qt::IntersectClip);
  drawPieces(p, l);
  p.restore();
}

void CaptionLayout::drawPieces(QPainter &p, const Layout &l) {
  if (l.isWrapped) {
    const QRectF all = p.hasClipping() ? p.clipBoundingRect() : QRectF(-1e6, -1e6, 2e6, 2e6);
    for (const Layout::WrappedPart &part : l.wrapped) {
      const QPointF at = QPointF(l.box.topLeft()) + QPointF(0, part.top);
      QRectF clip = all;
      // Lines past the ones it gives the caption are left out by where they start.
      if (part.lines < part.layout->lineCount()) clip.setBottom(std::min(clip.bottom(), at.y() + part.layout->lineAt(part.lines).y() - 0.5));
      if (clip.height() > 0) part.layout->draw(&p, at, {}, clip);
    }
    return;
  }
  p.setFont(l.qfont);
  // Prepared text loses the end of its underline or strike-out line when the control lies away
  // from its window's left edge, so decorated text is laid out afresh at each paint.
  const bool decorated = l.qfont.underline() || l.qfont.strikeOut();
  for (const Piece &piece : l.pieces) {
    if (!piece.mark.isEmpty())
      p.fillRect(piece.mark, p.pen().color());
    else if (!decorated)
      p.drawStaticText(piece.at, piece.text);
    else if (l.flags & Qt::TextWordWrap)
      p.drawText(QRectF(l.box), (l.flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop, piece.text.text());
    else
      p.drawText(piece.at + QPointF(0, QFontMetricsF(l.qfont).ascent()), piece.text.text());
  }
}

CaptionLayout::Layout &CaptionLayout::find(const QRect &box, int flags, const QString &text,
                                                 const TFont &font) {
  auto it = std::find_if(kept_.begin(), kept_.end(), [&](const Layout &l) {
    return l.text == text && l.flags == flags && l.box == box && l.font == font;
  });
  if (it == kept_.end()) {
    Layout l;
    l.text = text;
    l.flags = flags;
    l.box = box;
    l.font = font;
    // The font of the one used last, when it is the same: a QFont is not free to make.
    l.qfont = !kept_.empty() && kept_.front().font == font ? kept_.front().qfont : font.ToQFont();
    // The same box and font with the start of this text: keep its lines but the last.
    auto grown = std::find_if(kept_.begin(), kept_.end(), [&](const Layout &k) {
      return k.isWrapped && !k.wrapped.empty() && k.flags == flags && k.box == box && k.font == font &&
             text.size() > k.text.size() && text.startsWith(k.text);
    });
    if (grown != kept_.end()) {
      l.isWrapped = true;
      l.wrapped = grown->wrapped;
      Layout::WrappedPart &last = l.wrapped.back();
      const QTextLine line = last.layout->lineAt(last.lines - 1);
      const int from = last.offset + line.textStart();
      const qreal top = last.top + line.y();
      if (--last.lines == 0) l.wrapped.pop_back();
      layOutWrapped(l, WrappedText(text), from, top);
    } else {
      layout(l);
    }
    if (kept_.size() == kKept) kept_.pop_back();
    kept_.insert(kept_.begin(), std::move(l));
  } else if (it != kept_.begin()) {
    std::rotate(kept_.begin(), it, it + 1);
  }
  return kept_.front();
}

void CaptionLayout::layout(Layout &l) {
  l.pieces.clear();
  auto prepared = [](const QString &t) {
    QStaticText s(t);
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    return s;
  };
  const QFont &qfont = l.qfont;
  const QRect &box = l.box;
  QFontMetricsF fm(qfont);
  l.wrapped.clear();
  l.isWrapped = false;
  if (l.flags & Qt::TextWordWrap) {
    const QString t = WrappedText(l.text);
    if (!qfont.underline() && !qfont.strikeOut()) {
      l.isWrapped = true;
      layOutWrapped(l, t, 0, 0);
      return;
    }
    QTextOption o(Qt::Alignment(l.flags & Qt::AlignHorizontal_Mask));
    o.setWrapMode(QTextOption::WordWrap);
    QStaticText s = prepared(t);
    s.setTextWidth(box.width());
    s.setTextOption(o);
    s.prepare(QTransform(), qfont);
    l.pieces.push_back({s, QPointF(box.topLeft()), {}});
    return;
  }
  const qreal mark = fm.horizontalAdvance(QLatin1Char('M'));
  const QStringList parts = l.text.split(QChar(127));
  // Measured once each: measuring a text shapes it.
  std::vector<qreal> widths;
  qreal total = 0;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    widths.push_back(parts[i].isEmpty() ? 0 : fm.horizontalAdvance(parts[i]));
    total += widths.back() + (i + 1 < parts.size() ? mark : 0);
  }
  qreal x = box.left();
  if (l.flags & Qt::AlignHCenter)
    x += (box.width() - total) / 2;
  else if (l.flags & Qt::AlignRight)
    x = box.left() + box.width() - total;
  qreal y = box.top();
  if (l.flags & Qt::AlignVCenter) y += (box.height() - fm.height()) / 2;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (!parts[i].isEmpty()) {
      QStaticText s = prepared(parts[i]);
      s.prepare(QTransform(), qfont);
      l.pieces.push_back({s, QPointF(x, y), {}});
      x += widths[std::size_t(i)];
    }
    if (i + 1 < parts.size()) {
      l.pieces.push_back({{}, {}, QRectF(std::round(x) + 1, std::round(y) + 2, std::max<qreal>(2, mark - 2), std::max<qreal>(2, fm.ascent() - 2))});
      x += mark;
    }
  }
}

// The lines of a prepared text of the box's width, from `from` of text on, placed one under the
// other as it places them, the first at top.
void CaptionLayout::layOutWrapped(Layout &l, const QString &text, int from, qreal top) {
  QTextOption o(Qt::Alignment(l.flags & Qt::AlignHorizontal_Mask));
  o.setWrapMode(QTextOption::WordWrap);
  auto layout = std::make_shared<QTextLayout>(text.mid(from), l.qfont);
  layout->setTextOption(o);
  layout->setCacheEnabled(true);
  qreal height = 0;
  layout->beginLayout();
  for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
    line.setLeadingIncluded(true);
    line.setLineWidth(l.box.width());
    line.setPosition(QPointF(0, height));
    height += line.height();
    if (line.leading() < 0) height += std::ceil(line.leading());
  }
  layout->endLayout();
  if (const int lines = layout->lineCount(); lines > 0) l.wrapped.push_back({std::move(layout), from, lines, top});
}

std::vector<CaptionLayout::WrappedLine> CaptionLayout::wrappedLines(const Layout &l) {
  std::vector<WrappedLine> out;
  for (const Layout::WrappedPart &part : l.wrapped)
    for (int i = 0; i < part.lines; ++i) {
      const QTextLine line = part.layout->lineAt(i);
      out.push_back({part.offset + line.textStart(), line.textLength(), line.rect().translated(0, part.top)});
    }
  return out;
}

QRegion CaptionLayout::WrappedChange(const QRect &box, int flags, const QString &was, const QString &text,
                                     const TFont &font) {
  using Line = WrappedLine;
  auto lines = [this, &box, flags, &font](const QString &t) {
    const Layout &l = find(box, flags, t, font);
    if (!l.isWrapped) return std::optional<std::vector<Line>>();
    return std::optional(wrappedLines(l));
  };
  const auto before = lines(was), after = lines(text);
  if (!before || !after) return QRegion(box);
  QRectF changed;
  qreal reach = 0;  // a glyph may reach above or below its line (accents, descenders): a line's height
  const std::size_t n = std::max(before->size(), after->size());
  for (std::size_t i = 0; i < n; ++i) {
    const Line *b = i < before->size() ? &(*before)[i] : nullptr, *a = i < after->size() ? &(*after)[i] : nullptr;
    if (a && b && a->start == b->start && a->length == b->length && a->rect == b->rect &&
        QStringView(text).mid(a->start, a->length) == QStringView(was).mid(b->start, b->length))
      continue;
    for (const Line *line : {a, b})
      if (line) {
        changed |= line->rect;
        reach = std::max(reach, line->rect.height());
      }
  }
  if (changed.isNull()) return {};
  const QRect part = QRectF(0, changed.top() - reach, box.width(), changed.height() + 2 * reach).toAlignedRect();
  return QRegion(part.translated(box.topLeft()) & box);
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  // The callbacks look up the form and container when called, since neither the widget nor the
  // derived object exists yet at this point.
  canvas_ = std::make_unique<TCanvas>(
      [this] {
        // Lost on a hidden window, and while the form's show handler runs (it is not on screen yet).
        TForm *f = OwnerForm();
        return Showing() && !(f && f->ShowHandlerRunning());
      },
      [this](QRect r) {
        // A null rectangle asks for the whole container to be updated.
        if (Container()) r.isNull() ? Container()->update() : Container()->update(r);
      });
  canvas_->SetCoveredArea([this] { return WindowedChildrenArea(); });
  canvas_->SetArea([this] { return Container() ? Container()->rect() : QRect(); });
}

TWinControl::~TWinControl() {
  // Children unregister themselves from children_ as they go.
  while (!children_.empty()) delete children_.back();
  if (widget_) {
    widget_->hide();
    // Deleted from the event loop, because the control may be destroyed inside one of its widget's
    // own events.
    widget_->deleteLater();
    // Removes the stored address, so the widget does not point to a dead control while it waits
    // for deletion.
    widget_->setProperty("gvControl", QVariant());
  }
}

// Carries bounds, visibility, enabled state and font set so far over to the widget. The property
// marks it as belonging to this control, which Focused() relies on to tell nested controls apart.
void TWinControl::SetWidget(QWidget *w) {
  widget_ = w;
  fontPinned_ = false;
  w->setProperty("gvControl", QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  w->setGeometry(left_, top_, width_, height_);
  w->setVisible(visible_);
  w->setEnabled(enabled_);
  ApplyFont();
}

// Searches depth first: a child is compared before its own children, and the first match wins. The
// control itself is not compared.
TControl *TWinControl::FindControl(const std::string &name) const {
  for (auto *c : children_) {
    if (c->Name() == name) return c;
    if (auto *w = dynamic_cast<TWinControl *>(c))
      if (auto *f = w->FindControl(name)) return f;
  }
  return nullptr;
}

void TWinControl::AddChild(TControl *c) { children_.push_back(c); }
void TWinControl::RemoveChild(TControl *c) {
  children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
  // Otherwise a mouse release after the child's deletion would be sent to a dead control.
  if (pressed_ == c) pressed_ = nullptr;
  if (Container()) Container()->update(c->BoundsRect());
}

void TWinControl::ChildChanged(TControl *c, const QRect &oldRect) {
  if (!Container()) return;
  if (!c->IsWindowed()) {
    // The parent repaints both spots, and its canvas drawing there is gone.
    canvas_->Wipe(oldRect);
    if (c->BoundsRect() != oldRect) canvas_->Wipe(c->BoundsRect());
    Container()->update(oldRect);
    Container()->update(c->BoundsRect());
  } else {
    // A windowed child that hides or moves uncovers a spot, which the parent repaints.
    QRegion uncovered(oldRect);
    // Only the part no longer covered needs repainting: a child moved 10 pixels to the right frees
    // a strip 10 wide. A child that has just appeared frees nothing.
    if (c->Visible()) uncovered -= c->BoundsRect();
    WipeCanvasOver(uncovered);
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // Uses the stored fields, in which negative sizes have become 0. A form's widget is not moved
  // here.
  if (widget_ && !dynamic_cast<TForm *>(this)) widget_->setGeometry(left_, top_, width_, height_);
}
// The original lost the focus with a control that was hidden or disabled: the keys then went to
// the form. Qt would pass the focus on to the next control and run its enter handler.
void TWinControl::dropFocus() {
  if (!widget_ || dynamic_cast<TForm *>(this)) return;
  // The focus may be on this control or anywhere inside it (a panel holding a button).
  QWidget *fw = widget_->window()->focusWidget();
  // Focus in another part of the window is left alone.
  if (fw && (fw == widget_ || widget_->isAncestorOf(fw))) {
    QWidget *window = widget_->window();
    window->setFocus(Qt::OtherFocusReason);
    // Clears the focus as a fallback when the window itself did not take it.
    if (window->focusWidget() != window) window->clearFocus();
  }
}
void TWinControl::SetVisible(bool v) {
  // Must precede hiding the widget, or Qt would already have moved the focus to another control.
  if (!v) dropFocus();
  TControl::SetVisible(v);
  // Sizes are settled before the widget appears, so it is shown in its final layout.
  if (v) ResolvePendingSizes();
  if (widget_ && !dynamic_cast<TForm *>(this)) widget_->setVisible(v);
}
// Does nothing while an ancestor is hidden. Hidden children are skipped together with their
// subtrees and get their turn when they are shown.
void TWinControl::ResolvePendingSizes() {
  if (!Showing()) return;
  for (TControl *c : children_) {
    if (!c->Visible()) continue;
    (void)c->BoundsRect();  // resolves a pending size
    if (c->IsWindowed()) static_cast<TWinControl *>(c)->ResolvePendingSizes();
  }
}
void TWinControl::SetEnabled(bool v) {
  // As with hiding, the focus has to go before Qt reacts to the disabled widget.
  if (!v) dropFocus();
  TControl::SetEnabled(v);
  if (widget_) widget_->setEnabled(v);
}
void TWinControl::Changed() {
  TControl::Changed();
  if (widget_) widget_->update();
}
void TWinControl::SetFont(const TFont &f) {
  TControl::SetFont(f);
  ApplyFont();
}
void TWinControl::ApplyFont() {
  if (!widget_) return;
  // Most controls are made in their parent's font: their widgets show it by inheriting it, which
  // spares Qt a palette and a font change for each. They get their own before the parent's font
  // changes, so none follows its parent's.
  if (!fontPinned_ && InheritsShownFont()) return;
  for (auto *c : children_)
    if (auto *w = dynamic_cast<TWinControl *>(c); w && w->widget_ && !w->fontPinned_) w->PinFont();
  // Comes after the children have been pinned. Deeper controls need no visit, as they inherit from
  // a child that now has its own font.
  PinFont();
}
// True when Qt inheritance already shows font_: the widget sits directly in the parent's
// container, both fonts are equal, and the parent shows its own font, either pinned or inherited
// in turn. The recursion ends with false at a root that is not pinned.
bool TWinControl::InheritsShownFont() const {
  const TWinControl *p = parent_;
  return p && p->widget_ && widget_->parentWidget() == p->Container() && p->font_ == font_ &&
         (p->fontPinned_ || p->InheritsShownFont());
}
void TWinControl::PinFont() {
  // The font colour for the active and inactive states only: a disabled control keeps the
  // style's gray text, so it looks disabled.
  QPalette pal = widget_->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, QPalette::WindowText, ToQColor(font_.Color));
    pal.setColor(g, QPalette::ButtonText, ToQColor(font_.Color));
    pal.setColor(g, QPalette::Text, ToQColor(font_.Color));
  }
  widget_->setPalette(pal);
  widget_->setFont(font_.ToQFont());
  fontPinned_ = true;
}
void TWinControl::SetCursor(TCursor c) {
  TControl::SetCursor(c);
  if (widget_) widget_->setCursor(ToQtCursor(c));
}

void TWinControl::SetFocus() {
  if (!widget_) return;
  QWidget *target = widget_->focusProxy() ? widget_->focusProxy() : widget_;
  target->setFocus(Qt::OtherFocusReason);
  // A window that is not active yet remembers it; the focus hook fires OnEnter when it arrives.
}
// Walks up from the window's focus widget. An inner widget without the property counts as part of
// this control, but a widget marked for another control ends the search, so a panel is not focused
// when a button inside it is.
bool TWinControl::Focused() const {
  if (!widget_) return false;
  QWidget *fw = widget_->window()->focusWidget();
  for (QWidget *w = fw; w; w = w->parentWidget()) {
    if (w == widget_) return true;
    if (w->property("gvControl").isValid()) return false;
  }
  return false;
}
bool TWinControl::CanFocus() const { return Showing() && enabled_; }

// The widget's focus policy is the only record of this setting, so there is no field to keep in
// step.
bool TWinControl::TabStop() const { return widget_ && (widget_->focusPolicy() & Qt::TabFocus); }
void TWinControl::SetTabStop(bool on) {
  if (!widget_) return;
  // Tab skips the control; a click or code still focuses it.
  widget_->setFocusPolicy(on ? Qt::FocusPolicy(widget_->focusPolicy() | Qt::TabFocus)
                             : Qt::FocusPolicy(widget_->focusPolicy() & ~Qt::TabFocus));
}

// Wipes this control's canvas, then lets the parent repaint the spot, and paints its own widget
// last, all without waiting for the event loop.
void TWinControl::Repaint() {
  // Everything drawn over this control is gone (an image's own drawing is its picture's).
  canvas_->Wipe();
  TControl::Repaint();
  if (widget_) widget_->repaint();
}
// Unlike Changed, leaves the parent's area alone.
void TWinControl::Invalidate() {
  if (widget_) widget_->update();
}

void TWinControl::WipeCanvasOver(const QRegion &r) {
  // A region may consist of several rectangles, and the canvas is wiped one rectangle at a time.
  for (const QRect &part : r) canvas_->Wipe(part);
}

QRegion TWinControl::WindowedChildrenArea() const {
  QRegion r;
  for (auto *c : children_)
    if (c->IsWindowed() && c->Visible()) r += c->BoundsRect();
  return r;
}

void TWinControl::ChangeScale(int m, int d) {
  TControl::ChangeScale(m, d);
  // The base call writes font_ directly, so the widget has to be given it here, before the
  // children change theirs.
  ApplyFont();
  // Loops over a copy, so a change to children_ during the scaling does not break the iteration.
  for (auto *c : std::vector<TControl *>(children_)) c->ChangeScale(m, d);
}

// Scales the children and the font but keeps this control's own bounds, unlike ChangeScale.
void TWinControl::ScaleBy(int m, int d) {
  for (auto *c : std::vector<TControl *>(children_)) c->ChangeScale(m, d);
  TFont f = font_;
  f.SetHeight(std::max(1, MulDiv(font_.Height(), m, d)));
  SetFont(f);
}

void TWinControl::PaintBackground(QPainter &p) {
  // Takes the container's size, which can exceed the control's own, as with the page of a scroll
  // box.
  p.fillRect(QRect(0, 0, Container()->width(), Container()->height()), ToQColor(color_));
}

void TWinControl::PaintClient(QPainter &p, const QRegion &area) {
  PaintBackground(p);
  for (auto *c : children_) {
    if (c->IsWindowed() || !c->Visible() || !area.intersects(c->BoundsRect())) continue;
    const QRect b = c->BoundsRect();
    const QRegion pieces = c->PaintsByRectangles() ? area & b : QRegion(b);
    for (const QRect &piece : pieces) {
      p.save();
      p.translate(b.topLeft());
      p.setClipRect(piece.translated(-b.topLeft()));
      c->Paint(p);
      p.restore();
    }
  }
  canvas_->Paint(p, area);
  // The paint handler is for the form's own client area, not for a windowed child's repaint
  // (Qt repaints the parent under a child that is not opaque).
  if (auto *f = dynamic_cast<TForm *>(this); f && f->OnPaint && !area.subtracted(WindowedChildrenArea()).isEmpty())
    canvas_->PaintTransient(p, [f] { Application.Dispatch(f->OnPaint); });
}

// Sends left-button events to the topmost graphic child under the pointer. The child that took the
// press is remembered in pressed_ and also gets the release, wherever that happens.
void TWinControl::ClientMouse(QEvent *e) {
  auto *me = static_cast<QMouseEvent *>(e);
  QPoint pos = me->position().toPoint();
  auto hit = [&]() -> TControl * {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
      TControl *c = *it;
      if (!c->IsWindowed() && c->Visible() && c->BoundsRect().contains(pos)) return c;
    }
    return nullptr;
  };
  if (me->button() != Qt::LeftButton) return;
  if (e->type() == QEvent::MouseButtonPress) {
    pressed_ = hit();
    // Positions are passed relative to the child: a press at 15,22 on a child at 10,20 arrives as
    // 5,2.
    if (pressed_ && pressed_->Enabled()) pressed_->MousePress(pos - pressed_->BoundsRect().topLeft());
    else pressed_ = nullptr;
  } else if (e->type() == QEvent::MouseButtonRelease) {
    TControl *c = pressed_;
    // Cleared before the call, because the child's handler may run any code, including code that
    // deletes the child.
    pressed_ = nullptr;
    if (c) c->MouseRelease(pos - c->BoundsRect().topLeft(), c->BoundsRect().contains(pos));
    else if (OnClick && Enabled()) Click();
  } else if (e->type() == QEvent::MouseButtonDblClick) {
    TControl *c = hit();
    if (c && c->Enabled() && c->OnDblClick) Application.Dispatch(c->OnDblClick);
  }
}

// Draws width nested rings of one pixel each, moving inward. Raised means light at the top and
// left and gray at the bottom and right; lowered swaps them. The second pair is drawn later and so
// owns the corners where the colours meet. A width of 0 draws nothing.
void DrawBevelFrame(QPainter &p, QRect r, TBevelCut cut, int width) {
  if (cut == bvNone) return;
  QColor hi = cut == bvRaised ? Qt::white : QColor(128, 128, 128);
  QColor lo = cut == bvRaised ? QColor(128, 128, 128) : Qt::white;
  for (int i = 0; i < width; ++i) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), hi);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), hi);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), lo);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), lo);
    r.adjust(1, 1, -1, -1);
  }
}
