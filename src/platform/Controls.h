#pragma once
// The class library's controls over Qt widgets. Graphic controls (labels, images, shapes,
// bevels, speed buttons) are drawn by their parent, under its canvas layer; windowed controls
// (panels, buttons, lists, memos ...) are widgets of their own, above it.
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class TWinControl;
class TForm;
class QPushButton;
class QRadioButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QScrollArea;
class QTabBar;
class QGroupBox;
class QToolButton;

enum TCursor { crDefault, crArrow, crHourGlass, crIBeam, crHandPoint, crCross };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// MulDiv as the original rounds it: the nearest integer, halves away from zero.
int MulDiv(int value, int numerator, int denominator);
// The caption rule: a single '&' marks the next character, "&&" shows one '&'.
QString MnemonicText(const std::string &caption, bool forQt);

class TControl {
public:
  TControl(TWinControl *parent, std::string name);
  virtual ~TControl();
  TControl(const TControl &) = delete;
  TControl &operator=(const TControl &) = delete;

  const std::string &Name() const { return name_; }
  TWinControl *Parent() const { return parent_; }
  TForm *OwnerForm() const;
  virtual bool IsWindowed() const { return false; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const { return QRect(left_, top_, width_, height_); }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and all its parents visible.
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v);

  const std::string &Caption() const { return caption_; }
  virtual void SetCaption(const std::string &c);
  TColor Color() const { return color_; }
  virtual void SetColor(TColor c);
  const TFont &Font() const { return font_; }
  virtual void SetFont(const TFont &f);
  void SetFontSize(int points);
  void SetFontHeight(int pixels);
  void SetFontColor(TColor c);
  void SetFontStyle(unsigned style);
  void SetFontName(const std::string &name);

  const std::string &Hint() const { return hint_; }
  void SetHint(const std::string &h);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool on);
  TCursor Cursor() const { return cursor_; }
  virtual void SetCursor(TCursor c);

  int Tag = 0;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  // Repaint/Refresh redraw the control now and wipe canvas drawing lying over it.
  virtual void Repaint();
  void Refresh() { Repaint(); }
  virtual void Invalidate();
  void BringToFront();
  void SendToBack();
  virtual void ChangeScale(int m, int d);
  void Click();  // as a user click would: runs OnClick through the application

  // Graphic controls: drawn by the parent into its client coordinates.
  virtual void Paint(QPainter &) {}
  virtual void MousePress(QPoint) {}
  virtual void MouseRelease(QPoint, bool inside);
  virtual void Changed();  // appearance changed: ask for a redraw

protected:
  virtual void BoundsChanged() { Changed(); }
  virtual void StateChanged() { Changed(); }
  TWinControl *parent_;
  std::string name_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string caption_;
  TColor color_ = clBtnFace;
  TFont font_;
  std::string hint_;
  bool showHint_ = false;
  TCursor cursor_ = crDefault;
};

class TWinControl : public TControl {
public:
  TWinControl(TWinControl *parent, std::string name);
  ~TWinControl() override;
  bool IsWindowed() const override { return true; }
  QWidget *Widget() const { return widget_; }
  // Where child widgets go and where graphic children are drawn.
  virtual QWidget *Container() const { return widget_; }
  const std::vector<TControl *> &Controls() const { return children_; }
  TControl *FindControl(const std::string &name) const;  // depth first, by name

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  void SetFont(const TFont &f) override;
  void SetCursor(TCursor c) override;
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  void Repaint() override;
  void Invalidate() override;
  void ChangeScale(int m, int d) override;
  // Scales every child: positions, sizes and fonts; edges stay consistent between neighbours.
  void ScaleBy(int m, int d);

  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // The canvas layer over this control's graphic children (forms, panels, images use it).
  TCanvas &Canvas() { return *canvas_; }
  void PaintClient(QPainter &p, const QRect &area);
  void ClientMouse(QEvent *e);
  void AddChild(TControl *c);
  void RemoveChild(TControl *c);
  void ChildChanged(TControl *c, const QRect &oldRect);
  void WipeCanvasOver(const QRect &r);
  void Changed() override;

protected:
  void dropFocus();
  friend class TControl;
  void SetWidget(QWidget *w);  // subclass supplies its widget
  virtual void PaintBackground(QPainter &p);
  virtual void ApplyFont();
  std::vector<TControl *> children_;
  QWidget *widget_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
  TControl *pressed_ = nullptr;
};

// The widget that paints a windowed control's client area and feeds its graphic children.
QWidget *NewClientWidget(TWinControl *owner, QWidget *parent);

enum TBevelCut { bvNone, bvLowered, bvRaised };
void DrawBevelFrame(QPainter &p, QRect r, TBevelCut cut, int width);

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
};

// A group box with a caption on its frame.
class TGroupBox : public TPanel {
public:
  TGroupBox(TWinControl *parent, std::string name);

protected:
  void PaintBackground(QPainter &p) override;
};

class TLabel : public TControl {
public:
  TLabel(TWinControl *parent, std::string name);
  bool AutoSize = true;
  bool Transparent = false;
  bool WordWrap = false;
  bool ShowAccelChar = true;
  TAlignment Alignment = taLeftJustify;
  void SetCaption(const std::string &c) override;
  void SetFont(const TFont &f) override;
  void SetAlignment(TAlignment a) { Alignment = a; Changed(); }
  void SetTransparent(bool t) { Transparent = t; Changed(); }
  void SetWordWrap(bool w) { WordWrap = w; Changed(); }
  void SetAutoSize(bool a);
  void Paint(QPainter &p) override;

private:
  void adjust();
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
class TShape : public TControl {
public:
  TShape(TWinControl *parent, std::string name);
  TShapeType Shape = stRectangle;
  TPen Pen;
  TBrush Brush;
  void SetShape(TShapeType s) { Shape = s; Changed(); }
  void SetPen(TPen p) { Pen = p; Changed(); }
  void SetBrush(TBrush b) { Brush = b; Changed(); }
  void Paint(QPainter &p) override;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };
class TBevel : public TControl {
public:
  TBevel(TWinControl *parent, std::string name);
  TBevelShape Shape = bsBox;
  TBevelStyle Style = bsLowered;
  void Paint(QPainter &p) override;
};

class TImage : public TControl {
public:
  TImage(TWinControl *parent, std::string name);
  ~TImage() override;
  TPicture &Picture() { return picture_; }
  // Loads a picture (raising the file error when it cannot); a new picture wipes the canvas.
  void LoadPicture(const std::string &fileName);
  void AssignPicture(const TPicture &p);
  bool AutoSize = false;
  bool Stretch = false;
  bool Center = false;
  TCanvas &Canvas() { return *canvas_; }
  void Repaint() override;
  void Paint(QPainter &p) override;

private:
  void pictureChanged();
  TPicture picture_;
  std::unique_ptr<TCanvas> canvas_;
};

class TSpeedButton : public TControl {
public:
  TSpeedButton(TWinControl *parent, std::string name);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Down() const { return down_; }
  void SetDown(bool d);
  void Paint(QPainter &p) override;
  void MousePress(QPoint) override;
  void MouseRelease(QPoint, bool inside) override;

private:
  bool down_ = false, pressed_ = false;
};

class TButton : public TWinControl {
public:
  TButton(TWinControl *parent, std::string name);
  bool Default = false;
  bool Cancel = false;
  int ModalResult = mrNone;
  void SetCaption(const std::string &c) override;
  void SetDefault(bool d);
  QPushButton *Button() const;

protected:
  void ApplyFont() override;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel };
class TBitBtn : public TButton {
public:
  TBitBtn(TWinControl *parent, std::string name, TBitBtnKind kind = bkCustom);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind k);

private:
  TBitBtnKind kind_ = bkCustom;
};

class TRadioButton : public TWinControl {
public:
  TRadioButton(TWinControl *parent, std::string name);
  bool Checked() const { return checked_; }
  // From code: fires nothing.
  void SetChecked(bool c);
  void SetCaption(const std::string &c) override;
  // A user click: the focus arrives first (OnEnter), and only a button that keeps it is checked.
  void UserClick();
  void UserPress();
  void UserRelease();
  QRadioButton *Radio() const;

protected:
  void ApplyFont() override;

private:
  void syncCheck();
  bool checked_ = false;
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

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
class TComboBox : public TWinControl {
public:
  TComboBox(TWinControl *parent, std::string name, TComboBoxStyle style = csDropDown);
  std::string Text() const;
  void SetText(const std::string &t);  // from code: fires no OnChange
  void SetItems(const std::vector<std::string> &items);
  std::vector<std::string> Items() const;
  int ItemIndex() const;
  void SetItemIndex(int i);
  int DropDownCount = 8;
  int MaxLength = 0;
  std::function<void()> OnChange;
  QLineEdit *Edit() const { return edit_; }
  void SelectAll();

protected:
  void ApplyFont() override;

private:
  TComboBoxStyle style_;
  QComboBox *combo_ = nullptr;
  QLineEdit *edit_ = nullptr;
  QListWidget *list_ = nullptr;
  bool settingText_ = false;
};

class TMemo : public TWinControl {
public:
  TMemo(TWinControl *parent, std::string name);
  void SetLines(const std::vector<std::string> &lines);
  std::vector<std::string> Lines() const;
  void Add(const std::string &line);
  void Clear();
  std::string Text() const;
  void SetText(const std::string &t);
  void SetReadOnly(bool r);
  void SetWordWrap(bool w);
  void SetBorder(bool b);
  void SetColor(TColor c) override;
  void SetAlignment(TAlignment a);
  QPlainTextEdit *Editor() const;

protected:
  void ApplyFont() override;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
class TScrollBar : public TWinControl {
public:
  TScrollBar(TWinControl *parent, std::string name, TScrollBarKind kind = sbHorizontal);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetParams(int position, int min, int max);
  // Any change of position fires OnChange, but only a real change.
  void SetPosition(int v);
  void SetLargeChange(int v);
  void SetSmallChange(int v);
  std::function<void()> OnChange;
  QScrollBar *Bar() const;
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

enum TGaugeOrientation { goHorizontal, goVertical };
// A bar gauge: (Value - Min) / (Max - Min) of its inner extent, redrawn at once.
class TGauge : public TWinControl {
public:
  TGauge(TWinControl *parent, std::string name);
  int Min = 0, Max = 100, Margin = 0, BevelSize = 1;
  TBevelCut BevelStyle = bvLowered;
  TGaugeOrientation Orientation = goHorizontal;
  TColor BarColor = clNavy;
  int Value() const { return value_; }
  void SetValue(int v);
  QRect BarRect() const;

protected:
  void PaintBackground(QPainter &p) override;

private:
  int value_ = 0;
};
