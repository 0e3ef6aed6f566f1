#include "platform/Menus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Forms.h"

namespace {
// The menu bar asks the style for its overflow button's icon when it is made; the stock one comes
// from files that the image decoders are loaded to read, a cost at every start. This one is drawn.
class MenuBarStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap sp, const QStyleOption *opt, const QWidget *w) const override {
    if (sp != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(sp, opt, w);
    static const QIcon chevron = [] {
      QPixmap pm(10, 10);
      pm.fill(Qt::transparent);
      QPainter p(&pm);
      p.setPen(QPen(Qt::black, 0));
      for (int x : {1, 5}) p.drawPolyline(QPolygon({QPoint(x, 1), QPoint(x + 3, 4), QPoint(x, 7)}));
      return QIcon(pm);
    }();
    return chevron;
  }
};
}  // namespace

QMenuBar *NewMenuBar(QWidget *window) {
  // Once, over the style in use, so everything else looks as it did.
  static const bool styled = [] {
    // The bars are always in their windows, so none asks the desktop for a global menu bar
    // (a round trip to the session bus at each window with a menu).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new MenuBarStyle(QStyleFactory::create(QApplication::style()->name())));
    return true;
  }();
  (void)styled;
  auto *bar = new QMenuBar(window);
  bar->setNativeMenuBar(false);
  // Every property counts as set, so nothing comes from the window's own font: a bold form
  // would otherwise give a bold menu bar.
  QFont font = QApplication::font("QMenuBar");
  font.setResolveMask(QFont::AllPropertiesResolved);
  bar->setFont(font);
  return bar;
}

TMenuItem::TMenuItem(TMenuItem *parent, std::string name, std::string caption, std::function<void()> onClick)
    : OnClick(std::move(onClick)), parent_(parent), name_(std::move(name)), caption_(std::move(caption)) {
  if (parent_) parent_->items_.push_back(this);
}
TMenuItem::~TMenuItem() {
  Detach();
  for (auto *i : items_) {
    i->parent_ = nullptr;
    delete i;
  }
  items_.clear();
  if (parent_) parent_->items_.erase(std::remove(parent_->items_.begin(), parent_->items_.end(), this), parent_->items_.end());
}
void TMenuItem::SetCaption(const std::string &c) {
  caption_ = c;
  if (action_) action_->setText(MnemonicText(c, true));
}
void TMenuItem::SetEnabled(bool e) {
  enabled_ = e;
  if (action_) action_->setEnabled(e);
}
void TMenuItem::SetVisible(bool v) {
  visible_ = v;
  if (action_) action_->setVisible(v);
}
void TMenuItem::SetChecked(bool c) {
  checked_ = c;
  if (action_ && !menu_) {
    action_->setCheckable(true);
    action_->setChecked(c);
  }
}
TMenuItem *TMenuItem::Find(const std::string &name) {
  for (auto *i : items_) {
    if (i->name_ == name) return i;
    if (auto *f = i->Find(name)) return f;
  }
  return nullptr;
}
void TMenuItem::Click() {
  if (!enabled_) return;
  for (TMenuItem *p = parent_; p; p = p->parent_)
    if (!p->enabled_) return;
  if (OnClick) Application.Dispatch(OnClick);
}

void TMenuItem::Attach(QMenu *parentMenu, QMenuBar *bar) {
  Detach();
  if (!items_.empty()) {
    menu_ = new QMenu(MnemonicText(caption_, true), parentMenu ? static_cast<QWidget *>(parentMenu) : bar);
    if (parentMenu) parentMenu->addMenu(menu_);
    else bar->addMenu(menu_);
    action_ = menu_->menuAction();
    for (auto *i : items_) i->Attach(menu_, bar);
  } else if (IsSeparator()) {
    action_ = parentMenu ? parentMenu->addSeparator() : bar->addSeparator();
  } else {
    action_ = new QAction(MnemonicText(caption_, true), parentMenu ? static_cast<QObject *>(parentMenu) : bar);
    if (parentMenu) parentMenu->addAction(action_);
    else bar->addAction(action_);
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    QObject::connect(action_, &QAction::triggered, [this] {
      if (action_) action_->setChecked(checked_);  // Qt toggles a checkable action; the handler decides
      Click();
    });
  }
  action_->setEnabled(enabled_);
  action_->setVisible(visible_);
}

void TMenuItem::Detach() {
  for (auto *i : items_) i->Detach();
  // A submenu owns its action; a plain item's action belongs to its menu or the bar.
  if (menu_) delete menu_.data();
  else if (action_) delete action_.data();
  menu_ = nullptr;
  action_ = nullptr;
}

void TMainMenu::Attach(QMenuBar *bar) {
  for (auto *i : root_.Items()) i->Attach(nullptr, bar);
}
