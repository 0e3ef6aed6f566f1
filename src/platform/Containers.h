#pragma once
// Panels, group boxes, radio groups, scroll boxes and tab sets.
#include "platform/Buttons.h"
#include "platform/Control.h"

class QScrollArea;
class QTabBar;

class TPanel : public TWinControl {
public:
  TPanel(TWinControl *parent, std::string name);
  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;
  int BevelWidth = 1;
  int BorderWidth = 0;
  TAlignment Alignment = taCenter;
  void SetBevel(TBevelCut outer, TBevelCut inner = bvNone, int width = 1);
  void SetAlignment(TAlignment a) { Alignment = a; Changed(); }

protected:
  void PaintBackground(QPainter &p) override;

private:
  CaptionLayout captionLayout_;
};

// A group box with a caption on its frame.
class TGroupBox : public TPanel {
public:
  TGroupBox(TWinControl *parent, std::string name);

protected:
  void PaintBackground(QPainter &p) override;
};

class TRadioGroup : public TGroupBox {
public:
  TRadioGroup(TWinControl *parent, std::string name);
  void SetItems(const std::vector<std::string> &items);
  const std::vector<std::string> &Items() const { return items_; }
  int ItemIndex() const { return index_; }
  void SetItemIndex(int i);  // from code: fires nothing
  int Columns = 1;
  TRadioButton *Button(int i) const { return buttons_.at(std::size_t(i)); }
  void SetBounds(int left, int top, int width, int height) override;

private:
  void arrange();
  std::vector<std::string> items_;
  std::vector<TRadioButton *> buttons_;
  int index_ = -1;
};

class TScrollBox : public TWinControl {
public:
  TScrollBox(TWinControl *parent, std::string name);
  QWidget *Container() const override;
  // The vertical scroll bar: range (the page height), increment (a line) and position.
  int VertRange() const { return range_; }
  void SetVertRange(int r);
  int VertIncrement() const { return increment_; }
  void SetVertIncrement(int i);
  int VertPosition() const;
  void SetVertPosition(int p);
  void SetBounds(int left, int top, int width, int height) override;
  QScrollArea *Area() const;

private:
  void resizePage();
  QWidget *page_ = nullptr;
  int range_ = 0, increment_ = 8;
};

class TTabSet : public TWinControl {
public:
  TTabSet(TWinControl *parent, std::string name);
  void SetTabs(const std::vector<std::string> &tabs);
  int TabIndex() const;
  void SetTabIndex(int i);  // from code: fires no handler
  std::function<void()> OnChange;
  QTabBar *Bar() const;

private:
  bool fromCode_ = false;
};
