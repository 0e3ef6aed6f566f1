#pragma once
// Main menus: a tree of items with mnemonic captions, separators ("-") and enabling.
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TForm;

// A menu bar of the program's windows (the system menu font, no native bar).
QMenuBar *NewMenuBar(QWidget *window);

class TMenuItem {
public:
  TMenuItem(TMenuItem *parent, std::string name, std::string caption, std::function<void()> onClick = {});
  ~TMenuItem();
  TMenuItem(const TMenuItem &) = delete;
  TMenuItem &operator=(const TMenuItem &) = delete;

  const std::string &Name() const { return name_; }
  const std::string &Caption() const { return caption_; }
  void SetCaption(const std::string &c);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  // The check mark beside the item. Choosing the item does not change it; its handler does.
  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool IsSeparator() const { return caption_ == "-"; }
  const std::vector<TMenuItem *> &Items() const { return items_; }
  TMenuItem *Find(const std::string &name);
  std::function<void()> OnClick;
  void Click();  // as the user choosing it

  // Wiring to Qt, done by the menu bar. The Qt menus belong to the bar (and so to the form's
  // window); Detach frees them, as does the item's destruction.
  void Attach(QMenu *parentMenu, QMenuBar *bar);
  void Detach();

private:
  TMenuItem *parent_;
  std::string name_, caption_;
  bool enabled_ = true, visible_ = true, checked_ = false;
  std::vector<TMenuItem *> items_;
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
};

class TMainMenu {
public:
  TMainMenu() : root_(nullptr, "", "") {}
  TMenuItem *Add(std::string name, std::string caption) { return new TMenuItem(&root_, std::move(name), std::move(caption)); }
  const std::vector<TMenuItem *> &Items() const { return root_.Items(); }
  TMenuItem *Find(const std::string &name) { return root_.Find(name); }
  void Attach(QMenuBar *bar);
  void Detach() { root_.Detach(); }

private:
  TMenuItem root_;
};
