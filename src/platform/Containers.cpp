#include "platform/Containers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <algorithm>

#include "platform/Files.h"
#include "platform/Forms.h"

// ---------------------------------------------------------------- TPanel

TPanel::TPanel(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  QWidget *pw = parent ? parent->Container() : nullptr;
  SetWidget(NewClientWidget(this, pw));
}
void TPanel::SetBorderWidth(int w) {
  borderWidth_ = w;
  Changed();
}
void TPanel::SetAlignment(TAlignment a) {
  alignment_ = a;
  Changed();
}
void TPanel::SetBevel(TBevelCut outer, TBevelCut inner, int width) {
  bevelOuter_ = outer;
  bevelInner_ = inner;
  bevelWidth_ = width;
  Changed();
  if (widget_) widget_->update();
}
// Works from the outside in: outer bevel, border, inner bevel, caption. With bevelWidth_ 1 and
// borderWidth_ 3 the inner bevel starts 4 pixels in; without an outer bevel it starts 3 in.
void TPanel::PaintBackground(QPainter &p) {
  QRect r(0, 0, width_, height_);
  p.fillRect(r, ToQColor(color_));
  DrawBevelFrame(p, r, bevelOuter_, bevelWidth_);
  const int outer = bevelOuter_ != bvNone ? bevelWidth_ : 0;
  r.adjust(outer + borderWidth_, outer + borderWidth_, -outer - borderWidth_, -outer - borderWidth_);
  DrawBevelFrame(p, r, bevelInner_, bevelWidth_);
  if (!caption_.empty()) {
    // The pen must be set before Draw, which takes the colour of text and marks from the painter.
    p.setPen(ToQColor(font_.Color));
    int flags = Qt::AlignVCenter | Qt::TextSingleLine |
                (alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
    captionLayout_.Draw(p, r.adjusted(2, 0, -2, 0), flags, MnemonicText(caption_, false), font_);
  }
}

TGroupBox::TGroupBox(TWinControl *parent, std::string name) : TPanel(parent, std::move(name)) {
  bevelOuter_ = bvNone;
}
// The frame starts half a text line down, so the caption is centred on its top edge: a 16 pixel
// font puts the edge at y = 8. A lowered bevel with a raised one inside it gives an etched line.
void TGroupBox::PaintBackground(QPainter &p) {
  p.fillRect(QRect(0, 0, width_, height_), ToQColor(color_));
  QFontMetrics fm(font_.ToQFont());
  int y = fm.height() / 2;
  QRect frame(0, y, width_, height_ - y);
  DrawBevelFrame(p, frame, bvLowered, 1);
  DrawBevelFrame(p, frame.adjusted(1, 1, -1, -1), bvRaised, 1);
  if (!caption_.empty()) {
    QString t = MnemonicText(caption_, false);
    QRect tr(8, 0, fm.horizontalAdvance(t) + 4, fm.height());
    // Clears the piece of frame behind the caption, which would otherwise run through the text.
    p.fillRect(tr, ToQColor(color_));
    p.setFont(font_.ToQFont());
    p.setPen(ToQColor(font_.Color));
    p.drawText(tr, Qt::AlignCenter, t);
  }
}

// ---------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TWinControl *parent, std::string name) : TGroupBox(parent, std::move(name)) {}
// Rebuilds the buttons from scratch. They are children of the group, so deleting one also takes it
// off the child list; buttons_ only points to them and must be emptied along with that.
void TRadioGroup::SetItems(const std::vector<std::string> &items) {
  for (auto *b : buttons_) delete b;
  buttons_.clear();
  items_ = items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto *b = new TRadioButton(this, name_ + "_" + std::to_string(i));
    b->SetColor(color_);
    b->SetCaption(items[i]);
    b->OnClick = [this, i] {
      // The index is stored before the group's Click, so its handler reads the new ItemIndex. The
      // button has already checked itself and cleared the others.
      index_ = int(i);
      Click();
    };
    buttons_.push_back(b);
  }
  // The choice survives a new list if its index still exists: index 2 stays with three items and
  // becomes -1 with two.
  if (index_ >= int(items.size())) index_ = -1;
  arrange();
  SetItemIndex(index_);
}
// An index out of range becomes -1, which matches no button and so unchecks them all.
void TRadioGroup::SetItemIndex(int i) {
  index_ = (i >= 0 && i < int(buttons_.size())) ? i : -1;
  for (std::size_t k = 0; k < buttons_.size(); ++k) buttons_[k]->SetChecked(int(k) == index_);
}
void TRadioGroup::SetColumns(int c) {
  columns_ = c;
  arrange();
}
void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  TGroupBox::SetBounds(left, top, width, height);
  // Runs after the base call, because the layout reads the new width_ and height_.
  arrange();
}
// Fills column by column. Five buttons in two columns give (5 + 1) / 2 = 3 rows, so items 0 to 2
// stand in the first column and item 3 starts the second (3 / 3 = 1, 3 % 3 = 0). A column count
// below 1 is taken as 1.
void TRadioGroup::arrange() {
  if (buttons_.empty()) return;
  QFontMetrics fm(font_.ToQFont());
  int top = fm.height() + 2, cols = std::max(1, columns_);
  int rows = (int(buttons_.size()) + cols - 1) / cols;
  int h = std::max(1, (height_ - top - 4) / std::max(1, rows));
  int w = (width_ - 16) / cols;
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    int c = int(i) / rows, r = int(i) % rows;
    // Rows are spread over the height, but a button grows no taller than a text line plus 6
    // pixels.
    buttons_[i]->SetBounds(8 + c * w, top + r * h, w, std::min(h, fm.height() + 6));
  }
}

// ---------------------------------------------------------------- TScrollBox

namespace {
class PageWidget : public QWidget {
public:
  // Opaque painting tells Qt not to clear the page first; PaintClient fills the background itself.
  PageWidget(TWinControl *owner) : owner_(owner) { setAttribute(Qt::WA_OpaquePaintEvent); }
  void paintEvent(QPaintEvent *e) override {
    QPainter p(this);
    owner_->PaintClient(p, e->region());
  }
  void mousePressEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }
  void mouseReleaseEvent(QMouseEvent *e) override { owner_->ClientMouse(e); }

private:
  TWinControl *owner_;
};

// The box reads as a page: it takes the focus by a click or Tab, and then the page keys scroll
// it, also while the focus is on a text of the page that has nothing of its own to scroll.
class PageArea : public QScrollArea {
public:
  explicit PageArea(QWidget *parent) : QScrollArea(parent) { setFocusPolicy(Qt::StrongFocus); }
  // Every control put on the page (and into those) passes its keys by the box first.
  void Watch(QObject *o) {
    o->installEventFilter(this);
    for (QObject *c : o->children())
      if (c->isWidgetType()) Watch(c);
  }

protected:
  void keyPressEvent(QKeyEvent *e) override {
    if (!PageKey(e)) QScrollArea::keyPressEvent(e);
  }
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::ChildAdded && o != this) {
      if (QObject *c = static_cast<QChildEvent *>(e)->child(); c->isWidgetType()) Watch(c);
    } else if (e->type() == QEvent::KeyPress && o == QApplication::focusWidget() && LeavesPageKeys(o)) {
      if (PageKey(static_cast<QKeyEvent *>(e))) return true;
    }
    return QScrollArea::eventFilter(o, e);
  }
  void scrollContentsBy(int dx, int dy) override {
    QScrollArea::scrollContentsBy(dx, dy);
    // Qt moves the picture already on screen and paints only the strip that comes into view, so
    // a part of the moved picture that was not up to date (a text whose own repaint was still
    // due) would stay on screen until something else repaints it. A step repaints all it shows.
    if (QWidget *page = widget()) page->update(QRect(page->mapFrom(viewport(), QPoint(0, 0)), viewport()->size()));
  }

private:
  // A read-only text with no scrolling of its own has no use for the page keys.
  static bool LeavesPageKeys(QObject *o) {
    auto *text = qobject_cast<QPlainTextEdit *>(o);
    return text && text->isReadOnly() && text->verticalScrollBar()->maximum() == 0;
  }
  // Up and Down a line, Page Up and Page Down a page less a line (so the last line read stays in
  // view), Home and End to the ends.
  bool PageKey(QKeyEvent *e) {
    if (e->modifiers() & ~Qt::KeypadModifier) return false;
    QScrollBar *bar = verticalScrollBar();
    const int page = std::max(bar->singleStep(), viewport()->height() - bar->singleStep());
    switch (e->key()) {
    case Qt::Key_Up: bar->setValue(bar->value() - bar->singleStep()); break;
    case Qt::Key_Down: bar->setValue(bar->value() + bar->singleStep()); break;
    case Qt::Key_PageUp: bar->setValue(bar->value() - page); break;
    case Qt::Key_PageDown: bar->setValue(bar->value() + page); break;
    case Qt::Key_Home: bar->setValue(bar->minimum()); break;
    case Qt::Key_End: bar->setValue(bar->maximum()); break;
    default: return false;
    }
    e->accept();
    return true;
  }
};
}  // namespace

TScrollBox::TScrollBox(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *a = new PageArea(parent ? parent->Container() : nullptr);
  page_ = new PageWidget(this);
  a->Watch(page_);
  a->setWidget(page_);
  a->setWidgetResizable(false);
  a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  a->setFrameShape(QFrame::NoFrame);
  SetWidget(a);
}
QScrollArea *TScrollBox::Area() const { return static_cast<QScrollArea *>(widget_); }
QWidget *TScrollBox::Container() const { return page_; }
void TScrollBox::resizePage() {
  int sb = range_ > height_ ? Area()->verticalScrollBar()->sizeHint().width() : 0;
  page_->resize(std::max(1, width_ - sb), std::max(range_, height_));
  // The bar takes its range now, not at the next layout, so a position set before the box is
  // first shown holds.
  Area()->verticalScrollBar()->setRange(0, std::max(0, range_ - height_));
}
void TScrollBox::SetVertRange(int r) {
  range_ = r;
  resizePage();
}
void TScrollBox::SetVertIncrement(int i) {
  increment_ = i;
  Area()->verticalScrollBar()->setSingleStep(i);
}
int TScrollBox::ClientWidth() const { return Area()->viewport()->width(); }
int TScrollBox::VertPosition() const { return Area()->verticalScrollBar()->value(); }
void TScrollBox::SetVertPosition(int p) { Area()->verticalScrollBar()->setValue(p); }
void TScrollBox::SetBounds(int left, int top, int width, int height) {
  TWinControl::SetBounds(left, top, width, height);
  resizePage();
}

// ---------------------------------------------------------------- TTabSet

namespace {
// Tab clicks and arrow keys become the owner's user choice, so its handlers run around the
// switch; the wheel switches nothing, as with the original.
class TabBar : public QTabBar {
public:
  TabBar(TTabSet *owner, QWidget *parent) : QTabBar(parent), owner_(owner) {}

protected:
  void mousePressEvent(QMouseEvent *e) override {
    if (e->button() != Qt::LeftButton) return;
    int tab = tabAt(e->position().toPoint());
    // The base class is not called, so the old tab is still current while the owner asks its
    // handler.
    if (tab >= 0 && tab != currentIndex()) owner_->UserSelect(tab);
  }
  void mouseReleaseEvent(QMouseEvent *) override {}
  void wheelEvent(QWheelEvent *e) override { e->ignore(); }
  void keyPressEvent(QKeyEvent *e) override {
    const int k = e->key();
    const int step = k == Qt::Key_Left || k == Qt::Key_Up ? -1 : k == Qt::Key_Right || k == Qt::Key_Down ? 1 : 0;
    if (!step) return QTabBar::keyPressEvent(e);
    // The arrows stop at the first and last tab instead of wrapping round.
    int tab = currentIndex() + step;
    if (tab >= 0 && tab < count()) owner_->UserSelect(tab);
  }

private:
  TTabSet *owner_;
};
}  // namespace

TTabSet::TTabSet(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *t = new TabBar(this, parent ? parent->Container() : nullptr);
  t->setShape(QTabBar::RoundedSouth);
  t->setDrawBase(false);
  SetWidget(t);
}
QTabBar *TTabSet::Bar() const { return static_cast<QTabBar *>(widget_); }
void TTabSet::SetTabs(const std::vector<std::string> &tabs) {
  while (Bar()->count()) Bar()->removeTab(0);
  for (auto &s : tabs) Bar()->addTab(MnemonicText(s, false));
}
int TTabSet::TabIndex() const { return Bar()->currentIndex(); }
void TTabSet::SetTabIndex(int i) { Bar()->setCurrentIndex(i); }
// A choice of the current tab or one out of range does nothing, and neither handler runs.
void TTabSet::UserSelect(int tab) {
  if (!CanFocus() || tab < 0 || tab >= Bar()->count() || tab == TabIndex()) return;
  bool allow = true;
  // The handler gets allow by reference, and its answer is read straight after; leaving it
  // untouched permits the switch.
  if (OnChange) Application.Dispatch([&] { OnChange(tab, allow); });
  if (!allow) return;
  SetTabIndex(tab);
  Click();
}
