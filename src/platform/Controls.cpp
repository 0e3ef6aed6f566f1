/*
 * Implements the controls on top of Qt widgets. Each setter stores its value in the control's own
 * fields first; the fields are what painting reads, and windowed controls then copy them to their
 * QWidget, which a subclass constructor hands over through SetWidget. Paint and mouse events
 * travel from the client widgets to PaintClient and ClientMouse, which walk children_: first to
 * last when painting, last to first when looking for the control under the mouse. Click, change
 * and paint handlers are run through Application.Dispatch. Widgets carry a "gvControl" property
 * holding the control's address, which the focus test uses to tell one control's widgets from
 * another's.
 */
#include "platform/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "platform/Files.h"
#include "platform/Forms.h"

// The product is taken in 64 bits, so two large ints do not overflow before the division. Adding
// half the divisor rounds to nearest: 5 * 1 / 2 gives (10 + 2) / 4 = 3, and 7 * 3 / 4 gives (42 +
// 4) / 8 = 5. The sign is put back last, so -5 * 1 / 2 gives -3. A zero denominator returns -1.
int MulDiv(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  long long p = (long long)value * numerator;
  long long q = denominator;
  long long r = (std::llabs(p) * 2 + std::llabs(q)) / (std::llabs(q) * 2);
  return int(((p < 0) != (q < 0)) ? -r : r);
}

// Without forQt the marks are taken out: "Save && E&xit" becomes "Save & Exit", and a lone '&' at
// the end is dropped. With forQt the text keeps its marks for Qt to interpret.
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
  // The font is copied from the parent once, here; a later change of the parent's font_ does not
  // reach this control's font_. The control is in the parent's list before the subclass
  // constructor has run, so AddChild must do no more than store the pointer.
  if (parent_) {
    font_ = parent_->Font();
    parent_->AddChild(this);
  }
}

// The subclass part is already gone when the parent is told, so RemoveChild may rely on nothing
// beyond what TControl itself holds, such as the bounds.
TControl::~TControl() {
  if (parent_) parent_->RemoveChild(this);
}

// Climbs to the topmost parent. The result is null when that control is not a form.
TForm *TControl::OwnerForm() const {
  const TControl *c = this;
  while (c->parent_) c = c->parent_;
  return dynamic_cast<TForm *>(const_cast<TControl *>(c));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  // The old rectangle must be taken before the fields change: the parent repaints both the place
  // the control left and the place it moved to. Negative sizes are stored as 0.
  QRect old = BoundsRect();
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (parent_) parent_->ChildChanged(this, old);
  BoundsChanged();
}

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (parent_) parent_->ChildChanged(this, BoundsRect());
}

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
// This and the setters below change one field of a copy and go through the virtual SetFont, so a
// subclass still gets to react: a label measures itself again, a windowed control restyles its
// widget.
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
// The tooltip is set on the widget for windowed controls. A graphic control has none, so its hint
// is looked up by ClientWidget::event when the mouse rests on it.
void TControl::SetHint(const std::string &h) {
  hint_ = h;
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget())
    w->Widget()->setToolTip(showHint_ ? FromAnsi(h) : QString());
}
void TControl::SetShowHint(bool on) {
  showHint_ = on;
  // Runs the setter again with the same text, so the widget's tooltip follows the new flag.
  SetHint(hint_);
}
void TControl::SetCursor(TCursor c) { cursor_ = c; }

// The rectangle is in the parent's client coordinates. update() queues the paint, so several
// changes in a row end in one redraw.
void TControl::Changed() {
  if (parent_ && parent_->Container()) parent_->Container()->update(BoundsRect());
}

void TControl::Repaint() {
  // An explicit repaint erases what was drawn over the control on the parent's canvas.
  if (parent_) {
    // The wipe comes first because repaint() paints at once and would draw the old canvas layer
    // again.
    parent_->WipeCanvasOver(BoundsRect());
    if (parent_->Container()) parent_->Container()->repaint(BoundsRect());
  }
}
void TControl::Invalidate() { Changed(); }

// The order of children_ is the stacking order, with the topmost control last. Qt keeps its own
// order for widgets, so a windowed control is raised there as well.
void TControl::BringToFront() {
  if (!parent_) return;
  auto &v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.push_back(this);
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget()) w->Widget()->raise();
  Changed();
}
void TControl::SendToBack() {
  if (!parent_) return;
  auto &v = parent_->children_;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  v.insert(v.begin(), this);
  if (auto *w = dynamic_cast<TWinControl *>(this); w && w->Widget()) w->Widget()->lower();
  Changed();
}

// Scales the edges and derives the size from them, so controls that touch still touch. At 3/2, a
// control at 5 with width 5 gets left 8 and right 15, hence width 7; its neighbour at 10 also
// moves to 15. Scaling the width by itself would give 8 and an overlap of one pixel.
void TControl::ChangeScale(int m, int d) {
  int l = MulDiv(left_, m, d), t = MulDiv(top_, m, d);
  int r = MulDiv(left_ + width_, m, d), b = MulDiv(top_ + height_, m, d);
  TFont f = font_;
  f.SetHeight(std::max(1, MulDiv(font_.Height(), m, d)));
  // Assigned directly, before SetBounds, so code that lays itself out on a bounds change already
  // measures with the new font. Going through SetFont would let an auto-sizing label resize itself
  // halfway through.
  font_ = f;
  SetBounds(l, t, r - l, b - t);
  StateChanged();
}

void TControl::Click() {
  if (OnClick) Application.Dispatch(OnClick);
}

// A release outside the control cancels the click, so the user can still back out after pressing.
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
    // Qt does not clear the background for a widget with this attribute, so PaintBackground has to
    // fill the whole client area or old pixels stay on screen. The NoFocus policy below keeps a
    // click on a panel from taking the keyboard focus away from a control.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(false);
  }
  void paintEvent(QPaintEvent *e) override {
    QPainter p(this);
    owner_->PaintClient(p, e->rect());
  }
  void mousePressEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseReleaseEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseDoubleClickEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  bool event(QEvent *e) override {
    if (e->type() == QEvent::ToolTip) {
      auto *he = static_cast<QHelpEvent *>(e);
      // Searches from the topmost child down, so of two overlapping graphic children the one in
      // front shows its hint. When none fits, QWidget's own handling shows the tooltip set on this
      // widget, if there is one.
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

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  // The canvas gets two callbacks: one tells it whether the control shows, the other asks for a
  // redraw. A null rectangle means the whole client area. Container() is checked because the
  // canvas exists before the subclass has supplied a widget.
  canvas_ = std::make_unique<TCanvas>([this] { return Showing(); },
                                      [this](QRect r) {
                                        if (Container()) r.isNull() ? Container()->update() : Container()->update(r);
                                      });
}

// Children go first, while widget_ is still set, because each one asks this control's container
// for an update as it leaves.
TWinControl::~TWinControl() {
  // Children unregister themselves from children_ as they go.
  while (!children_.empty()) delete children_.back();
  if (widget_) {
    widget_->hide();
    // The deletion is deferred because a control may be destroyed from a handler that its own
    // widget is still running.
    widget_->deleteLater();
    // The widget lives on until the event loop deletes it, so its pointer to the control is taken
    // away now.
    widget_->setProperty("gvControl", QVariant());
  }
}

// Called from a subclass constructor once the widget exists; it brings the widget in line with the
// fields set so far. widget_ is stored first because ApplyFont, which is virtual, works through
// it. Anything a subclass's ApplyFont reads, such as color_ or edit_, must be set before this
// call.
void TWinControl::SetWidget(QWidget *w) {
  widget_ = w;
  w->setProperty("gvControl", QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  w->setGeometry(left_, top_, width_, height_);
  w->setVisible(visible_);
  w->setEnabled(enabled_);
  ApplyFont();
}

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
  // Forgets a child that goes away while the mouse button is held, so the release is not sent to a
  // deleted control.
  if (pressed_ == c) pressed_ = nullptr;
  if (Container()) Container()->update(c->BoundsRect());
}

// Qt repaints the surroundings of a moved or hidden widget by itself, so just the graphic children
// need this. The old and the new place are both queued.
void TWinControl::ChildChanged(TControl *c, const QRect &oldRect) {
  if (!c->IsWindowed() && Container()) {
    Container()->update(oldRect);
    Container()->update(c->BoundsRect());
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
  // Uses the stored fields, not the arguments, since TControl::SetBounds has raised negative sizes
  // to 0. A form's widget is left alone here.
  if (widget_ && !dynamic_cast<TForm *>(this)) widget_->setGeometry(left_, top_, width_, height_);
}
// The original lost the focus with a control that was hidden or disabled: the keys then went to
// the form. Qt would pass the focus on to the next control and run its enter handler.
void TWinControl::dropFocus() {
  if (widget_ && !dynamic_cast<TForm *>(this) && Focused()) {
    QWidget *window = widget_->window();
    window->setFocus(Qt::OtherFocusReason);
    if (window->focusWidget() != window) window->clearFocus();
  }
}
void TWinControl::SetVisible(bool v) {
  // Has to come before the widget is hidden: by then Qt would already have passed the focus to the
  // next control. SetEnabled keeps the same order.
  if (!v) dropFocus();
  TControl::SetVisible(v);
  if (widget_ && !dynamic_cast<TForm *>(this)) widget_->setVisible(v);
}
void TWinControl::SetEnabled(bool v) {
  if (!v) dropFocus();
  TControl::SetEnabled(v);
  if (widget_) widget_->setEnabled(v);
}
// Two areas are queued: the control's place on the parent and its own widget, as a redraw of one
// does not imply the other.
void TWinControl::Changed() {
  TControl::Changed();
  if (widget_) widget_->update();
}
void TWinControl::SetFont(const TFont &f) {
  TControl::SetFont(f);
  ApplyFont();
}
void TWinControl::ApplyFont() {
  if (widget_) {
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
  }
}
void TWinControl::SetCursor(TCursor c) {
  TControl::SetCursor(c);
  if (widget_) widget_->setCursor(ToQtCursor(c));
}

void TWinControl::SetFocus() {
  if (!widget_) return;
  // A composite such as the simple combo box names its edit field as the focus proxy, and the
  // focus goes there directly.
  QWidget *target = widget_->focusProxy() ? widget_->focusProxy() : widget_;
  target->setFocus(Qt::OtherFocusReason);
  // A window that is not active yet remembers it; the focus hook fires OnEnter when it arrives.
}
// Climbs from the window's focus widget until it meets a widget that belongs to a control. The
// edit inside a combo box thus counts as the combo box, while a focused button on a panel does not
// make the panel focused. Asking the window rather than the application gives an answer for an
// inactive window too.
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

void TWinControl::Repaint() {
  // Everything drawn over this control is gone: its own layer and its graphic children's.
  canvas_->Wipe();
  for (auto *c : children_)
    if (auto *img = dynamic_cast<TImage *>(c)) img->Canvas().Wipe();
  TControl::Repaint();
  if (widget_) widget_->repaint();
}
void TWinControl::Invalidate() {
  if (widget_) widget_->update();
}

void TWinControl::WipeCanvasOver(const QRect &r) { canvas_->Wipe(r); }

void TWinControl::ChangeScale(int m, int d) {
  TControl::ChangeScale(m, d);
  // TControl::ChangeScale writes font_ without calling SetFont, so the widget must be given the
  // new font here.
  ApplyFont();
  // Walks a copy of the list, since a child's reaction to its new size could change children_
  // during the loop.
  for (auto *c : std::vector<TControl *>(children_)) c->ChangeScale(m, d);
}

// Scales the contents and this control's font but leaves its own bounds alone, unlike ChangeScale,
// which also scales the control itself.
void TWinControl::ScaleBy(int m, int d) {
  for (auto *c : std::vector<TControl *>(children_)) c->ChangeScale(m, d);
  TFont f = font_;
  f.SetHeight(std::max(1, MulDiv(font_.Height(), m, d)));
  SetFont(f);
}

// Measures the container rather than the control: in a scroll box the page can be larger than the
// visible box.
void TWinControl::PaintBackground(QPainter &p) {
  p.fillRect(QRect(0, 0, Container()->width(), Container()->height()), ToQColor(color_));
}

// The order makes the layers: background, graphic children from back to front, the canvas layer,
// and last a form's OnPaint, whose drawing therefore lies on top. Windowed children are skipped as
// they paint themselves.
void TWinControl::PaintClient(QPainter &p, const QRect &) {
  PaintBackground(p);
  for (auto *c : children_) {
    if (c->IsWindowed() || !c->Visible()) continue;
    // Save and restore keep one child's origin, clip, pen, brush and render hints from leaking
    // into the next. Each child paints as if its top left corner were 0,0 and is cut off at its
    // own box.
    p.save();
    p.translate(c->Left(), c->Top());
    p.setClipRect(QRect(0, 0, c->Width(), c->Height()));
    c->Paint(p);
    p.restore();
  }
  canvas_->Paint(p);
  if (auto *f = dynamic_cast<TForm *>(this); f && f->OnPaint)
    canvas_->PaintTransient(p, [f] { Application.Dispatch(f->OnPaint); });
}

// Takes left button events in client coordinates and passes them on relative to the child's
// corner. pressed_ remembers the child that took the press, so that child gets the release
// wherever the mouse is by then. A press on empty space, or on a disabled child, leaves pressed_
// null, and the release then counts as a click on this control.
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
    if (pressed_ && pressed_->Enabled()) pressed_->MousePress(pos - pressed_->BoundsRect().topLeft());
    else pressed_ = nullptr;
  } else if (e->type() == QEvent::MouseButtonRelease) {
    TControl *c = pressed_;
    // Cleared before the child is called, because its click handler may run for long, take further
    // mouse events or delete the child.
    pressed_ = nullptr;
    if (c) c->MouseRelease(pos - c->BoundsRect().topLeft(), c->BoundsRect().contains(pos));
    else if (OnClick && Enabled()) Click();
  } else if (e->type() == QEvent::MouseButtonDblClick) {
    // Qt sends this event in place of the second press, so a double click gives the child one
    // OnClick, from the first release, and one OnDblClick.
    TControl *c = hit();
    if (c && c->Enabled() && c->OnDblClick) Application.Dispatch(c->OnDblClick);
  }
}

// Draws width nested rings of one pixel, from the outside in. The bottom and right sides are drawn
// last, so they own the top right and bottom left corners. The rectangle is passed by value, so
// the caller's copy does not shrink.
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

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  QWidget *pw = parent ? parent->Container() : nullptr;
  SetWidget(new ClientWidget(this, pw));
}
void TPanel::SetBevel(TBevelCut outer, TBevelCut inner, int width) {
  BevelOuter = outer;
  BevelInner = inner;
  BevelWidth = width;
  Changed();
  if (widget_) widget_->update();
}
// Works inwards: outer bevel, border, inner bevel, caption. With an outer bevel, BevelWidth 1 and
// BorderWidth 2, a panel 100 wide has its inner frame starting at 3 with width 94. Without an
// outer bevel its width is not subtracted.
void TPanel::PaintBackground(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(color_));
  DrawBevelFrame(p, r, BevelOuter, BevelWidth);
  r.adjust(BevelOuter != bvNone ? BevelWidth : 0, BevelOuter != bvNone ? BevelWidth : 0,
           BevelOuter != bvNone ? -BevelWidth : 0, BevelOuter != bvNone ? -BevelWidth : 0);
  r.adjust(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
  DrawBevelFrame(p, r, BevelInner, BevelWidth);
  if (!caption_.empty()) {
    p.setFont(font_.ToQFont());
    p.setPen(ToQColor(font_.Color));
    int flags = Qt::AlignVCenter | Qt::TextSingleLine |
                (Alignment == taCenter ? Qt::AlignHCenter : Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
    p.drawText(r.adjusted(2, 0, -2, 0), flags, MnemonicText(caption_, false));
  }
}

TGroupBox::TGroupBox(TWinControl *parent, std::string name) : TPanel(parent, std::move(name)) {
  BevelOuter = bvNone;
}
void TGroupBox::PaintBackground(QPainter &p) {
  p.fillRect(QRect(0, 0, width_, height_), ToQColor(color_));
  QFontMetrics fm(font_.ToQFont());
  // The frame starts at half the text height, so its top line runs through the middle of the
  // caption. The caption box is filled with the background colour first, which makes the gap in
  // the line.
  int y = fm.height() / 2;
  QRect frame(0, y, width_, height_ - y);
  // A lowered ring with a raised one directly inside it looks like an engraved groove.
  DrawBevelFrame(p, frame, bvLowered, 1);
  DrawBevelFrame(p, frame.adjusted(1, 1, -1, -1), bvRaised, 1);
  if (!caption_.empty()) {
    QString t = MnemonicText(caption_, false);
    QRect tr(8, 0, fm.horizontalAdvance(t) + 4, fm.height());
    p.fillRect(tr, ToQColor(color_));
    p.setFont(font_.ToQFont());
    p.setPen(ToQColor(font_.Color));
    p.drawText(tr, Qt::AlignCenter, t);
  }
}

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {
  if (parent) color_ = parent->Color();
}
// Fits the box to the text, with the left edge fixed whatever the alignment. An empty caption
// gives width 0 but keeps the height of a line. Wrapped labels keep the size they were given, as
// their text is broken to fit it.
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
  p.setFont(font_.ToQFont());
  p.setPen(enabled_ ? ToQColor(font_.Color) : QColor(128, 128, 128));
  int flags = Qt::AlignTop | (WordWrap ? Qt::TextWordWrap : Qt::TextSingleLine) |
              (Alignment == taCenter ? Qt::AlignHCenter : Alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  p.drawText(r, flags, t);
}

// ---------------------------------------------------------------- TShape, TBevel

TShape::TShape(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
void TShape::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  int pw = Pen.Width;
  // The square kinds use the largest centred square: a box of 100 by 60 gives a square of 60 at x
  // 20, y 0.
  if (Shape == stSquare || Shape == stRoundSquare || Shape == stCircle) {
    int s = std::min(width_, height_);
    r = QRect((width_ - s) / 2, (height_ - s) / 2, s, s);
  }
  QPen pen(ToQColor(Pen.Color));
  pen.setWidth(pw);
  pen.setJoinStyle(Qt::MiterJoin);
  // Qt draws a pen of width 0 as a thin line, so no outline has to be asked for explicitly.
  p.setPen(pw > 0 ? pen : QPen(Qt::NoPen));
  p.setBrush(Brush.Style == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(Brush.Color)));
  // Qt centres the pen on the path, so the path moves in by half the pen width, 1.5 for a pen of
  // 3. Otherwise the outer half of the line would be clipped away.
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
  // For the line shapes, hi is the first of the two adjacent lines, counted from the top or left,
  // and lo the second. A lowered line is thus gray then white, a raised one white then gray.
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
  // An image has a drawing layer of its own, apart from the parent's canvas. The changed rectangle
  // is ignored and the whole image is queued for redraw.
  canvas_ = std::make_unique<TCanvas>([this] { return Showing(); }, [this](QRect) { Changed(); });
}
TImage::~TImage() = default;

// Drawing made over the old picture is thrown away before the new one shows. An empty picture does
// not resize the control, so AutoSize never collapses it to nothing.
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
void TImage::Repaint() {
  canvas_->Wipe();
  TControl::Repaint();
}
void TImage::Paint(QPainter &p) {
  if (!picture_.Empty()) {
    // Stretch wins over Center. A centred picture larger than the box gets a negative offset, for
    // example -20 for 140 pixels in a box of 100, and PaintClient's clip cuts both sides evenly.
    if (Stretch)
      p.drawImage(QRect(0, 0, width_, height_), picture_.Image());
    else if (Center)
      p.drawImage((width_ - picture_.Width()) / 2, (height_ - picture_.Height()) / 2, picture_.Image());
    else
      p.drawImage(0, 0, picture_.Image());
  }
  canvas_->Paint(p);
}

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
// Pressing one button of a group lets the others up. The nested SetDown(false) calls skip the
// loop, so the recursion stops after one level. GroupIndex 0 means the button belongs to no group.
// OnClick does not run from here.
void TSpeedButton::SetDown(bool d) {
  if (d == down_) return;
  down_ = d;
  if (d && GroupIndex && parent_)
    for (auto *c : parent_->Controls())
      if (auto *s = dynamic_cast<TSpeedButton *>(c); s && s != this && s->GroupIndex == GroupIndex) s->SetDown(false);
  Changed();
}
void TSpeedButton::Paint(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(clBtnFace));
  bool sunk = down_ || pressed_;
  p.fillRect(QRect(0, 0, width_, 1), Qt::black);
  p.fillRect(QRect(0, height_ - 1, width_, 1), Qt::black);
  p.fillRect(QRect(0, 0, 1, height_), Qt::black);
  p.fillRect(QRect(width_ - 1, 0, 1, height_), Qt::black);
  DrawBevelFrame(p, r.adjusted(1, 1, -1, -1), sunk ? bvLowered : bvRaised, 1);
  p.setFont(font_.ToQFont());
  p.setPen(enabled_ ? ToQColor(font_.Color) : QColor(128, 128, 128));
  p.drawText(r.translated(sunk ? 1 : 0, sunk ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, MnemonicText(caption_, true));
}
void TSpeedButton::MousePress(QPoint) {
  pressed_ = true;
  Changed();
}
// The new state is set before Click, so the handler sees the button as it now stands. In a group
// without AllowAllUp, clicking the button that is down leaves it down, yet its OnClick still runs.
void TSpeedButton::MouseRelease(QPoint, bool inside) {
  pressed_ = false;
  if (inside && GroupIndex) SetDown(AllowAllUp ? !down_ : true);
  Changed();
  if (inside) Click();
}

// ---------------------------------------------------------------- TButton, TBitBtn

namespace {
class PushButton : public QPushButton {
public:
  PushButton(TButton *owner, QWidget *parent) : QPushButton(parent), owner_(owner) {
    // In a dialog Qt would otherwise let whichever button has the focus act as the default one;
    // here that is left to SetDefault.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
  }

private:
  TButton *owner_;
};
}  // namespace

TButton::TButton(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *b = new PushButton(this, parent ? parent->Container() : nullptr);
  SetWidget(b);
  QObject::connect(b, &QPushButton::clicked, [this] {
    // The form gets its result before OnClick runs, so the handler already finds it set.
    if (ModalResult != mrNone)
      if (TForm *f = OwnerForm()) f->SetModalResult(ModalResult);
    Click();
  });
}
QPushButton *TButton::Button() const { return static_cast<QPushButton *>(widget_); }
void TButton::SetCaption(const std::string &c) {
  TControl::SetCaption(c);
  Button()->setText(MnemonicText(c, true));
}
void TButton::SetDefault(bool d) {
  Default = d;
  Button()->setDefault(d);
}
void TButton::ApplyFont() {
  TWinControl::ApplyFont();
}

// A green tick for bkOK, nothing for bkCustom and a red cross for the remaining kinds.
static QIcon KindGlyph(TBitBtnKind k) {
  if (k == bkCustom) return {};
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(k == bkOK ? QColor(0, 128, 0) : QColor(200, 0, 0), 2.5);
  p.setPen(pen);
  if (k == bkOK) {
    p.drawPolyline(QPolygonF({QPointF(2, 9), QPointF(6, 13), QPointF(14, 3)}));
  } else {
    p.drawLine(QPointF(3, 3), QPointF(13, 13));
    p.drawLine(QPointF(13, 3), QPointF(3, 13));
  }
  return QIcon(pm);
}

TBitBtn::TBitBtn(TWinControl *parent, std::string name, TBitBtnKind kind) : TButton(parent, std::move(name)) {
  SetKind(kind);
}
// The OK and Cancel kinds also set the caption and the modal result. Other kinds change just the
// icon and leave whatever an earlier kind has set.
void TBitBtn::SetKind(TBitBtnKind k) {
  kind_ = k;
  Button()->setIcon(KindGlyph(k));
  if (k == bkOK) {
    SetCaption("OK");
    ModalResult = mrOk;
    SetDefault(true);
  } else if (k == bkCancel) {
    SetCaption("Cancel");
    ModalResult = mrCancel;
    Cancel = true;
  }
}

// ---------------------------------------------------------------- TRadioButton

namespace {
// Takes over the mouse and the space bar from QRadioButton, so that the check mark changes through
// the owner alone. Qt's own exclusivity is off because TRadioButton::SetChecked clears the
// siblings, and hitButton returns false so that Qt never treats a press as its own click.
class RadioWidget : public QRadioButton {
public:
  explicit RadioWidget(TRadioButton *owner, QWidget *parent) : QRadioButton(parent), owner_(owner) {
    setAutoExclusive(false);
    // The owner gives the focus itself on a press, so the enter handler runs before the click.
    setFocusPolicy(Qt::TabFocus);
  }

protected:
  void mousePressEvent(QMouseEvent *e) override {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    down_ = true;
    owner_->UserPress();
  }
  void mouseReleaseEvent(QMouseEvent *e) override {
    e->accept();
    // A release counts if the press was also seen here, and it checks the button if the mouse is
    // still inside.
    if (e->button() != Qt::LeftButton || !down_) return;
    down_ = false;
    if (rect().contains(e->position().toPoint())) owner_->UserRelease();
  }
  void keyPressEvent(QKeyEvent *e) override {
    if (e->key() == Qt::Key_Space) {
      // A button that receives keys already has the focus, so the press half is not needed. The
      // key's release is swallowed below, because QRadioButton would act on it a second time.
      owner_->UserRelease();
      return;
    }
    QRadioButton::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent *e) override {
    if (e->key() == Qt::Key_Space) return;
    QRadioButton::keyReleaseEvent(e);
  }
  bool hitButton(const QPoint &) const override { return false; }

private:
  TRadioButton *owner_;
  bool down_ = false;
};
}  // namespace

TRadioButton::TRadioButton(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  SetWidget(new RadioWidget(this, parent ? parent->Container() : nullptr));
}
QRadioButton *TRadioButton::Radio() const { return static_cast<QRadioButton *>(widget_); }
// checked_ holds the truth and the widget follows it, with its signals blocked.
void TRadioButton::syncCheck() {
  QSignalBlocker b(Radio());
  Radio()->setChecked(checked_);
}
// Checking a button clears every other radio button under the same parent, so one group needs one
// parent. Siblings are changed directly, without a nested SetChecked, and no OnClick runs.
void TRadioButton::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  if (c && parent_)
    for (auto *s : parent_->Controls())
      if (auto *r = dynamic_cast<TRadioButton *>(s); r && r != this && r->checked_) {
        r->checked_ = false;
        r->syncCheck();
      }
  syncCheck();
}
void TRadioButton::SetCaption(const std::string &c) {
  TControl::SetCaption(c);
  Radio()->setText(MnemonicText(c, true));
}
void TRadioButton::ApplyFont() { TWinControl::ApplyFont(); }
void TRadioButton::UserPress() {
  if (!CanFocus() || Focused()) return;
  SetFocus();
  Application.SyncFocus();  // the enter handler runs now, before the click
}
void TRadioButton::UserRelease() {
  // Only a button that kept the focus is checked: an enter handler may have sent it elsewhere.
  if (!CanFocus() || !Focused()) return;
  SetChecked(true);
  Click();
}
// A whole click from code. UserPress may run enter handlers, and if one of them moves the focus
// away, UserRelease leaves the button unchecked.
void TRadioButton::UserClick() {
  UserPress();
  UserRelease();
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TWinControl *parent, std::string name) : TGroupBox(parent, std::move(name)) {}
// Rebuilds all buttons; deleting one also takes it out of children_. The selection survives if its
// index still exists: with index 3 and three new items it becomes -1.
void TRadioGroup::SetItems(const std::vector<std::string> &items) {
  for (auto *b : buttons_) delete b;
  buttons_.clear();
  items_ = items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto *b = new TRadioButton(this, name_ + "_" + std::to_string(i));
    b->SetColor(color_);
    b->SetCaption(items[i]);
    b->OnClick = [this, i] {
      // Set before Click, so the group's OnClick handler reads the new index.
      index_ = int(i);
      Click();
    };
    buttons_.push_back(b);
  }
  if (index_ >= int(items.size())) index_ = -1;
  arrange();
  SetItemIndex(index_);
}
// An index out of range becomes -1 and unchecks every button. The group's OnClick does not run,
// since SetChecked calls no handler.
void TRadioGroup::SetItemIndex(int i) {
  index_ = (i >= 0 && i < int(buttons_.size())) ? i : -1;
  for (std::size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->SetChecked(int(k) == index_);
}
void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TGroupBox::SetBounds(left, top, width, height);
  arrange();
}
// Fills column by column. Five buttons in two columns make (5 + 1) / 2 = 3 rows, so button 3
// starts the second column: 3 / 3 = 1, 3 % 3 = 0. The 16 pixels taken off the width are a margin
// of 8 on each side, and the space at the top is kept for the caption.
void TRadioGroup::arrange() {
  if (buttons_.empty()) return;
  QFontMetrics fm(font_.ToQFont());
  int top = fm.height() + 2, cols = std::max(1, Columns);
  int rows = (int(buttons_.size()) + cols - 1) / cols;
  int h = std::max(1, (height_ - top - 4) / std::max(1, rows));
  int w = (width_ - 16) / cols;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    int c = int(i) / rows, r = int(i) % rows;
    buttons_[i]->SetBounds(8 + c * w, top + r * h, w, std::min(h, fm.height() + 6));
  }
}
// ---------------------------------------------------------------- TComboBox

namespace {
// The edit part selects its whole text when the focus arrives, however it arrives.
class SelectingEdit : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void focusInEvent(QFocusEvent *e) override {
    QLineEdit::focusInEvent(e);
    // Deferred to the next turn of the event loop, because the mouse press that brought the focus
    // would place the cursor afterwards and undo the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
  }
};
}  // namespace

TComboBox::TComboBox(TWinControl *parent, std::string name, TComboBoxStyle style)
    : TWinControl(parent, std::move(name)), style_(style) {
  QWidget *pw = parent ? parent->Container() : nullptr;
  // This colour and edit_ must be set before SetWidget, whose ApplyFont call puts them to use.
  color_ = clWindow;
  // The simple style is an edit above a list that stays open, both in a plain box widget. The list
  // remains hidden until it has items. The other two styles use a QComboBox.
  if (style == csSimple) {
    auto *box = new QWidget(pw);
    edit_ = new SelectingEdit(box);
    list_ = new QListWidget(box);
    list_->hide();
    box->setFocusProxy(edit_);
    SetWidget(box);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) {
      // Row -1 means that nothing is selected, and settingText_ marks changes that come from
      // SetText rather than from the user.
      if (row >= 0 && !settingText_) {
        SetText(list_->item(row)->text().toStdString());
        Click();
      }
    });
  } else {
    combo_ = new QComboBox(pw);
    combo_->setEditable(style == csDropDown);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (style == csDropDown) {
      edit_ = new SelectingEdit(combo_);
      combo_->setLineEdit(edit_);
    }
    SetWidget(combo_);
    // activated is sent for a choice by the user, not for setCurrentIndex, so code can select an
    // item without running the handlers. OnClick runs before OnChange.
    QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), [this](int) {
      Click();
      if (OnChange) Application.Dispatch(OnChange);
    });
  }
  if (edit_)
    QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString &) {
      if (OnChange) Application.Dispatch(OnChange);
    });
}
std::string TComboBox::Text() const {
  if (edit_) return ToAnsi(edit_->text());
  return combo_ ? ToAnsi(combo_->currentText()) : std::string();
}
void TComboBox::SetText(const std::string &t) {
  settingText_ = true;
  if (edit_) {
    QSignalBlocker b(edit_);
    edit_->setText(FromAnsi(t));
    // setText drops the selection, so a focused field gets its whole text selected again, as on
    // entering it.
    if (edit_->hasFocus()) edit_->selectAll();
  } else if (combo_) {
    // A text that is not in the list gives -1, which leaves a box without an edit field with
    // nothing selected.
    int i = combo_->findText(FromAnsi(t));
    QSignalBlocker b(combo_);
    combo_->setCurrentIndex(i);
  }
  settingText_ = false;
}
void TComboBox::SetItems(const std::vector<std::string> &items) {
  // Refilling the list would lose the current text, so it is saved and put back. Without an edit
  // field it comes back only if the new items contain it.
  std::string keep = Text();
  if (combo_) {
    QSignalBlocker b(combo_);
    combo_->clear();
    for (auto &s : items) combo_->addItem(FromAnsi(s));
    combo_->setMaxVisibleItems(DropDownCount);
  } else if (list_) {
    QSignalBlocker b(list_);
    list_->clear();
    for (auto &s : items) list_->addItem(FromAnsi(s));
    list_->setVisible(!items.empty());
  }
  SetText(keep);
}
std::vector<std::string> TComboBox::Items() const {
  std::vector<std::string> v;
  if (combo_)
    for (int i = 0; i < combo_->count(); ++i) v.push_back(ToAnsi(combo_->itemText(i)));
  else if (list_)
    for (int i = 0; i < list_->count(); ++i) v.push_back(ToAnsi(list_->item(i)->text()));
  return v;
}
// Looks the current text up in the items, so typed text that equals an item counts as selecting
// it. Of duplicates the first one is reported: choosing the last of A, B, A gives 0.
int TComboBox::ItemIndex() const {
  std::string t = Text();
  auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == t) return int(i);
  return -1;
}
// Selects by text; an index out of range clears it.
void TComboBox::SetItemIndex(int i) {
  auto items = Items();
  SetText(i >= 0 && i < int(items.size()) ? items[std::size_t(i)] : std::string());
}
void TComboBox::SelectAll() {
  if (edit_) edit_->selectAll();
}
void TComboBox::ApplyFont() {
  TWinControl::ApplyFont();
  if (edit_) {
    edit_->setFont(font_.ToQFont());
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, ToQColor(color_));
    pal.setColor(QPalette::Text, ToQColor(font_.Color));
    edit_->setPalette(pal);
  }
  if (list_ && widget_) {
    list_->setFont(font_.ToQFont());
    QFontMetrics fm(font_.ToQFont());
    // The edit takes one text line plus 8 pixels, the list gets the rest. With a height of 120 and
    // a font 16 high, the edit is 24 high and the list covers the 96 below it.
    int eh = std::min(height_, fm.height() + 8);
    edit_->setGeometry(0, 0, width_, eh);
    list_->setGeometry(0, eh, width_, std::max(0, height_ - eh));
  }
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *e = new QPlainTextEdit(parent ? parent->Container() : nullptr);
  e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Set before SetWidget, because that call reaches TMemo::ApplyFont, which paints the editor in
  // color_.
  color_ = clWindow;
  SetWidget(e);
  SetColor(clWindow);
}
QPlainTextEdit *TMemo::Editor() const { return static_cast<QPlainTextEdit *>(widget_); }
void TMemo::SetLines(const std::vector<std::string> &lines) {
  QStringList l;
  for (auto &s : lines) l << FromAnsi(s);
  Editor()->setPlainText(l.join('\n'));
}
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> v;
  for (QTextBlock b = Editor()->document()->begin(); b.isValid(); b = b.next()) v.push_back(ToAnsi(b.text()));
  // An empty Qt document still has one empty block. It is reported as no lines, and so is a memo
  // holding a single blank line.
  if (v.size() == 1 && v[0].empty()) v.clear();
  return v;
}
void TMemo::Add(const std::string &line) { Editor()->appendPlainText(FromAnsi(line)); }
void TMemo::Clear() { Editor()->clear(); }
std::string TMemo::Text() const { return ToAnsi(Editor()->toPlainText()); }
void TMemo::SetText(const std::string &t) { Editor()->setPlainText(FromAnsi(t)); }
void TMemo::SetReadOnly(bool r) { Editor()->setReadOnly(r); }
void TMemo::SetWordWrap(bool w) {
  Editor()->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
void TMemo::SetBorder(bool b) { Editor()->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }
// The palette is written even when the colour is unchanged and TControl::SetColor returns early.
// ApplyFont depends on this when it passes color_ back in.
void TMemo::SetColor(TColor c) {
  TControl::SetColor(c);
  QPalette pal = Editor()->palette();
  pal.setColor(QPalette::Base, ToQColor(c));
  Editor()->setPalette(pal);
}
void TMemo::SetAlignment(TAlignment a) {
  QTextOption o = Editor()->document()->defaultTextOption();
  o.setAlignment(a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  Editor()->document()->setDefaultTextOption(o);
}
void TMemo::ApplyFont() {
  TWinControl::ApplyFont();
  SetColor(color_);
}

// ---------------------------------------------------------------- TScrollBar

TScrollBar::TScrollBar(TWinControl *parent, std::string name, TScrollBarKind kind)
    : TWinControl(parent, std::move(name)) {
  auto *b = new QScrollBar(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical, parent ? parent->Container() : nullptr);
  b->setRange(0, 100);
  SetWidget(b);
  // valueChanged is sent for changes by code as well, so SetPosition runs OnChange when it moves
  // the bar.
  QObject::connect(b, &QScrollBar::valueChanged, [this](int) {
    if (OnChange) Application.Dispatch(OnChange);
  });
}
QScrollBar *TScrollBar::Bar() const { return static_cast<QScrollBar *>(widget_); }
int TScrollBar::Min() const { return Bar()->minimum(); }
int TScrollBar::Max() const { return Bar()->maximum(); }
int TScrollBar::Position() const { return Bar()->value(); }
void TScrollBar::SetMin(int v) { Bar()->setMinimum(v); }
void TScrollBar::SetMax(int v) { Bar()->setMaximum(v); }
void TScrollBar::SetParams(int position, int min, int max) {
  // The range goes first because setValue clamps to the current one: position 250 of 0 to 500
  // would stop at 100 while the old range 0 to 100 still held.
  Bar()->setRange(min, max);
  Bar()->setValue(position);
}
void TScrollBar::SetPosition(int v) { Bar()->setValue(v); }
void TScrollBar::SetLargeChange(int v) { Bar()->setPageStep(v); }
void TScrollBar::SetSmallChange(int v) { Bar()->setSingleStep(v); }

// ---------------------------------------------------------------- TScrollBox

namespace {
class PageWidget : public QWidget {
public:
  PageWidget(TWinControl *owner) : owner_(owner) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void paintEvent(QPaintEvent *e) override {
    QPainter p(this);
    owner_->PaintClient(p, e->rect());
  }
  // QWidget forwards a double click to mousePressEvent by default. The event keeps its type, so
  // ClientMouse still recognises it without an override here.
  void mousePressEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseReleaseEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }

private:
  TWinControl *owner_;
};
}  // namespace

// widget_ is the scroll area, but Container() returns the page inside it. Children are therefore
// placed on the page in page coordinates and move with it when it scrolls.
TScrollBox::TScrollBox(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *a = new QScrollArea(parent ? parent->Container() : nullptr);
  page_ = new PageWidget(this);
  a->setWidget(page_);
  a->setWidgetResizable(false);
  a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  a->setFrameShape(QFrame::NoFrame);
  SetWidget(a);
}
QScrollArea *TScrollBox::Area() const { return static_cast<QScrollArea *>(widget_); }
QWidget *TScrollBox::Container() const { return page_; }
// The page is at least as high as the box and gives up the bar's width when the range exceeds the
// height. In a box of 300 by 200, range 500 and a bar 16 wide give a page of 284 by 500; range 100
// gives 300 by 200.
void TScrollBox::resizePage() {
  int sb = range_ > height_ ? Area()->verticalScrollBar()->sizeHint().width() : 0;
  page_->resize(std::max(1, width_ - sb), std::max(range_, height_));
}
void TScrollBox::SetVertRange(int r) {
  range_ = r;
  resizePage();
}
void TScrollBox::SetVertIncrement(int i) {
  increment_ = i;
  Area()->verticalScrollBar()->setSingleStep(i);
}
int TScrollBox::VertPosition() const { return Area()->verticalScrollBar()->value(); }
void TScrollBox::SetVertPosition(int p) { Area()->verticalScrollBar()->setValue(p); }
void TScrollBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  resizePage();
}

// ---------------------------------------------------------------- TTabSet

TTabSet::TTabSet(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *t = new QTabBar(parent ? parent->Container() : nullptr);
  t->setShape(QTabBar::RoundedSouth);
  t->setDrawBase(false);
  SetWidget(t);
  QObject::connect(t, &QTabBar::currentChanged, [this](int) {
    if (!fromCode_ && OnChange) Application.Dispatch(OnChange);
  });
}
QTabBar *TTabSet::Bar() const { return static_cast<QTabBar *>(widget_); }
void TTabSet::SetTabs(const std::vector<std::string> &tabs) {
  // QTabBar also reports a new current tab while tabs are removed and added. The flag keeps
  // OnChange for changes made by the user; SetTabIndex uses it the same way.
  fromCode_ = true;
  while (Bar()->count()) Bar()->removeTab(0);
  for (auto &s : tabs) Bar()->addTab(MnemonicText(s, false));
  fromCode_ = false;
}
int TTabSet::TabIndex() const { return Bar()->currentIndex(); }
void TTabSet::SetTabIndex(int i) {
  fromCode_ = true;
  Bar()->setCurrentIndex(i);
  fromCode_ = false;
}

// ---------------------------------------------------------------- TGauge

TGauge::TGauge(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  color_ = clWhite;
  SetWidget(new ClientWidget(this, parent ? parent->Container() : nullptr));
}
void TGauge::SetValue(int v) {
  // The limits are sorted first because std::clamp needs the lower one first, and Min may be
  // greater than Max.
  v = std::clamp(v, std::min(Min, Max), std::max(Min, Max));
  if (v == value_) return;
  value_ = v;
  // Painted at once rather than queued, so the bar moves even while a long task keeps the event
  // loop from running.
  if (widget_) widget_->repaint();
}
// The filled part, inside bevel and margin. With 200 pixels of inner width and a range of 0 to
// 100, value 25 gives a bar 50 wide. Equal limits return an empty rectangle, which avoids a
// division by zero.
QRect TGauge::BarRect() const {
  QRect inner = QRect(0, 0, width_, height_).adjusted(BevelSize + Margin, BevelSize + Margin, -BevelSize - Margin, -BevelSize - Margin);
  if (Max == Min || inner.isEmpty()) return {};
  double f = double(value_ - Min) / double(Max - Min);
  if (Orientation == goHorizontal) {
    int w = int(std::lround(inner.width() * f));
    return QRect(inner.left(), inner.top(), w, inner.height());
  }
  int h = int(std::lround(inner.height() * f));
  // A vertical bar grows upwards. bottom() is the last row inside the rectangle, hence the + 1:
  // with bottom 101 and height 25 the bar covers rows 77 to 101.
  return QRect(inner.left(), inner.bottom() - h + 1, inner.width(), h);
}
void TGauge::PaintBackground(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(color_));
  DrawBevelFrame(p, r, BevelStyle, BevelSize);
  QRect b = BarRect();
  if (!b.isEmpty()) p.fillRect(b, ToQColor(BarColor));
}
