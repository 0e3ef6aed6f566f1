#pragma once
// Panels, group boxes, radio groups, scroll boxes and tab sets.
#include "platform/Buttons.h"
#include "platform/Control.h"

class QScrollArea;
class QTabBar;

class TPanel : public TWinControl {
public:
  TPanel(TWinControl *parent, std::string name);
  // Each setting repaints the panel.
  TBevelCut BevelOuter() const { return bevelOuter_; }
  TBevelCut BevelInner() const { return bevelInner_; }
  int BevelWidth() const { return bevelWidth_; }
  void SetBevel(TBevelCut outer, TBevelCut inner = bvNone, int width = 1);
  void SetBevelOuter(TBevelCut b) { SetBevel(b, bevelInner_, bevelWidth_); }
  void SetBevelInner(TBevelCut b) { SetBevel(bevelOuter_, b, bevelWidth_); }
  void SetBevelWidth(int w) { SetBevel(bevelOuter_, bevelInner_, w); }
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int w);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);

protected:
  void PaintBackground(QPainter &p) override;
  TBevelCut bevelOuter_ = bvRaised, bevelInner_ = bvNone;
  int bevelWidth_ = 1, borderWidth_ = 0;
  TAlignment alignment_ = taCenter;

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
  int Columns() const { return columns_; }
  void SetColumns(int c);
  TRadioButton *Button(int i) const { return buttons_.at(std::size_t(i)); }
  void SetBounds(int left, int top, int width, int height) override;

private:
  void arrange();
  std::vector<std::string> items_;
  std::vector<TRadioButton *> buttons_;
  int index_ = -1;
  int columns_ = 1;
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
  // The width inside the frame and beside the vertical bar.
  int ClientWidth() const;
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
  // A user's choice of a tab (a click or an arrow key): OnChange with the old tab still
  // current may refuse it; then the switch; then OnClick.
  void UserSelect(int tab);
  std::function<void(int NewTab, bool &AllowChange)> OnChange;
  QTabBar *Bar() const;
};
