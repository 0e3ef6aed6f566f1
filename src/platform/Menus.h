#pragma once
// Main menus: a tree of items with mnemonic captions, separators ("-") and enabling.
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class TForm;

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
  bool IsSeparator() const { return caption_ == "-"; }
  const std::vector<TMenuItem *> &Items() const { return items_; }
  TMenuItem *Find(const std::string &name);
  std::function<void()> OnClick;
  void Click();  // as the user choosing it

  // Wiring to Qt, done by the menu bar.
  void Attach(QMenu *parentMenu, QMenuBar *bar);

private:
  TMenuItem *parent_;
  std::string name_, caption_;
  bool enabled_ = true, visible_ = true;
  std::vector<TMenuItem *> items_;
  QAction *action_ = nullptr;
  QMenu *menu_ = nullptr;
};

class TMainMenu {
public:
  TMainMenu() : root_(nullptr, "", "") {}
  TMenuItem *Add(std::string name, std::string caption) { return new TMenuItem(&root_, std::move(name), std::move(caption)); }
  const std::vector<TMenuItem *> &Items() const { return root_.Items(); }
  TMenuItem *Find(const std::string &name) { return root_.Find(name); }
  void Attach(QMenuBar *bar);

private:
  TMenuItem root_;
};
