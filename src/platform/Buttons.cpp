/*
 * Speed buttons are drawn here by hand, while push and radio buttons wrap Qt widgets; both kinds
 * turn user input into a state change followed by Click. A speed button paints from down_ and
 * pressed_ and releases its group siblings when it goes down. Push buttons hand a set ModalResult
 * to their form before Click. For radio buttons, RadioWidget passes mouse, Space and arrow input
 * to its owner, checked_ holds the state and syncCheck copies it to the widget. A user's choice
 * runs UserPress, which moves the focus, then UserRelease, which checks the button only if the
 * focus stayed.
 */
#include "platform/Buttons.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/Files.h"
#include "platform/Forms.h"

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TWinControl *parent, std::string name) : TControl(parent, std::move(name)) {}
void TSpeedButton::SetDown(bool d) {
  if (d == down_) return;
  down_ = d;
  // Only going down touches the siblings. The nested SetDown(false) calls skip this loop, so the
  // recursion ends after one level. GroupIndex 0 means no group.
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
  // A sunk button shifts its caption one pixel right and down, along with the lowered bevel.
  p.drawText(r.translated(sunk ? 1 : 0, sunk ? 1 : 0), Qt::AlignCenter | Qt::TextShowMnemonic, MnemonicText(caption_, true));
}
void TSpeedButton::MousePress(QPoint) {
  pressed_ = true;
  Changed();
}
void TSpeedButton::MouseRelease(QPoint, bool inside) {
  pressed_ = false;
  // In a group, a click on a button that is already down leaves it down, unless AllowAllUp lets it
  // toggle up. The state changes before Click, so a handler reading Down() sees the new value.
  if (inside && GroupIndex) SetDown(AllowAllUp ? !down_ : true);
  Changed();
  if (inside) Click();
}

// ---------------------------------------------------------------- TButton, TBitBtn

namespace {
class PushButton : public QPushButton {
public:
  explicit PushButton(QWidget *parent) : QPushButton(parent) {
    // Inside a dialog, Qt would otherwise let a focused button take over as the default; here only
    // SetDefault decides.
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
  }
};
}  // namespace

TButton::TButton(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *b = new PushButton(parent ? parent->Container() : nullptr);
  SetWidget(b);
  QObject::connect(b, &QPushButton::clicked, [this] {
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
  default_ = d;
  Button()->setDefault(d);
}
void TButton::ApplyFont() {
  TWinControl::ApplyFont();
}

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
// bkCustom clears the icon and leaves caption, ModalResult and the default and cancel settings as
// they were.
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
class RadioWidget : public QRadioButton {
public:
  explicit RadioWidget(TRadioButton *owner, QWidget *parent) : QRadioButton(parent), owner_(owner) {
    // Qt's own exclusivity would uncheck siblings without updating their checked_, so SetChecked
    // does that work instead.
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
    // A release counts only after a left press on this same widget.
    if (e->button() != Qt::LeftButton || !down_) return;
    down_ = false;
    if (rect().contains(e->position().toPoint())) owner_->UserRelease();
  }
  void keyPressEvent(QKeyEvent *e) override {
    // Space acts on the press and goes straight to UserRelease, which needs the focus already
    // here.
    if (e->key() == Qt::Key_Space) {
      owner_->UserRelease();
      return;
    }
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: owner_->ArrowTo(-1); return;
    case Qt::Key_Down:
    case Qt::Key_Right: owner_->ArrowTo(1); return;
    default: break;
    }
    QRadioButton::keyPressEvent(e);
  }
  void keyReleaseEvent(QKeyEvent *e) override {
    if (e->key() == Qt::Key_Space) return;
    QRadioButton::keyReleaseEvent(e);
  }
  // With no point counted as a hit, Qt's own mouse handling cannot toggle the button behind
  // checked_.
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
void TRadioButton::syncCheck() {
  // The widget's signals stay quiet while it follows checked_.
  QSignalBlocker b(Radio());
  Radio()->setChecked(checked_);
}
void TRadioButton::SetChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  if (c && parent_)
    for (auto *s : parent_->Controls())
      if (auto *r = dynamic_cast<TRadioButton *>(s); r && r != this && r->checked_) {
        // The sibling's field is set directly, since unchecking has no further group work to do.
        r->checked_ = false;
        r->syncCheck();
      }
  syncCheck();
}
void TRadioButton::SetCaption(const std::string &c) {
  TControl::SetCaption(c);
  // Without mnemonics each "&" is doubled: "R&D" goes to Qt as "R&&D" and shows as "R&D".
  Radio()->setText(showAccelChar_ ? MnemonicText(c, true) : FromAnsi(c).replace(QLatin1Char('&'), QStringLiteral("&&")));
}
void TRadioButton::SetShowAccelChar(bool show) {
  showAccelChar_ = show;
  SetCaption(Caption());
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
void TRadioButton::ArrowTo(int step) {
  // The group is the radio buttons of one parent; the arrows go round it, skipping what cannot
  // take the focus.
  if (!parent_) return;
  // This button joins the list even when it cannot take the focus, so the search below has a place
  // to step from.
  std::vector<TRadioButton *> group;
  for (auto *c : parent_->Controls())
    if (auto *r = dynamic_cast<TRadioButton *>(c); r && (r == this || r->CanFocus())) group.push_back(r);
  auto at = std::find(group.begin(), group.end(), this) - group.begin();
  int n = int(group.size());
  // The remainder of a negative number is negative in C++, hence the added n. With three buttons,
  // stepping -1 from 0 gives -1, then 2, the last one.
  TRadioButton *next = group[std::size_t(((at + step) % n + n) % n)];
  if (next == this) return;
  next->UserClick();
}

void TRadioButton::UserClick() {
  UserPress();
  UserRelease();
}
