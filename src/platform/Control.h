#pragma once
// The base classes of the controls. Graphic controls (labels, images, shapes, bevels, speed
// buttons) are drawn by their parent, under its canvas layer; windowed controls (panels, buttons,
// lists, memos ...) are widgets of their own, above it.
#include <QStaticText>
#include <QTextLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

class TWinControl;
class TForm;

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
  int Width() const { return resolved().width_; }
  int Height() const { return resolved().height_; }
  void SetLeft(int v) { SetBounds(v, top_, Width(), Height()); }
  void SetTop(int v) { SetBounds(left_, v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(left_, top_, v, Height()); }
  void SetHeight(int v) { SetBounds(left_, top_, Width(), v); }
  virtual void SetBounds(int left, int top, int width, int height);
  QRect BoundsRect() const {
    const TControl &c = resolved();
    return QRect(c.left_, c.top_, c.width_, c.height_);
  }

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

  // Repaint/Refresh and Invalidate wipe the canvas drawing lying over the control. A windowed
  // control's Repaint also redraws it now; a graphic control's spots are redrawn with the next
  // paint, where the drawing was.
  virtual void Repaint();
  void Refresh() { Repaint(); }
  virtual void Invalidate();
  void BringToFront();
  void SendToBack();
  virtual void ChangeScale(int m, int d);
  void Click();  // as a user click would: runs OnClick through the application

  // Graphic controls: drawn by the parent into its client coordinates.
  virtual void Paint(QPainter &) {}
  // Drawn once for each rectangle of the area being painted, each time clipped to it: Qt hands a
  // picture drawn over an area of several rectangles to its worker threads, which costs a key
  // more than it saves.
  virtual bool PaintsByRectangles() const { return false; }
  virtual void MousePress(QPoint) {}
  virtual void MouseRelease(QPoint, bool inside);
  // Appearance changed: ask for a redraw; a graphic control's spot is repainted by its parent,
  // which wipes the canvas drawing over it.
  virtual void Changed();

protected:
  // Appearance changed in part (in the control's coordinates): the drawing over the control is
  // wiped as by any change, and only that part is redrawn.
  void ChangedIn(const QRegion &part);
  virtual void BoundsChanged() { Changed(); }
  virtual void StateChanged() { Changed(); }
  // A size that depends on the text is worked out when first needed (sizePending_): a label
  // nobody sees costs no font. ResolveSize sets it without a repaint, as it was never shown.
  virtual void ResolveSize() { sizePending_ = false; }
  const TControl &resolved() const {
    if (sizePending_) const_cast<TControl *>(this)->ResolveSize();
    return *this;
  }
  bool sizePending_ = false;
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
  virtual void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  // Whether Tab stops at the control.
  bool TabStop() const;
  void SetTabStop(bool on);
  void Repaint() override;
  void Invalidate() override;
  void ChangeScale(int m, int d) override;
  // Scales every child: positions, sizes and fonts; edges stay consistent between neighbours.
  void ScaleBy(int m, int d);

  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // The canvas layer over this control's graphic children (forms, panels, images use it).
  TCanvas &Canvas() { return *canvas_; }
  // Paints what meets area: background, graphic children, the canvas layer and, where the area
  // is not covered by windowed children, a form's paint handler.
  void PaintClient(QPainter &p, const QRegion &area);
  void ClientMouse(QEvent *e);
  void AddChild(TControl *c);
  void RemoveChild(TControl *c);
  void ChildChanged(TControl *c, const QRect &oldRect);
  void WipeCanvasOver(const QRegion &r);
  // Works out the pending sizes of the controls that now show within this one.
  void ResolvePendingSizes();
  // The part of the client area that the showing windowed children cover.
  QRegion WindowedChildrenArea() const;
  void Changed() override;

protected:
  void dropFocus();
  friend class TControl;
  void SetWidget(QWidget *w);  // subclass supplies its widget
  virtual void PaintBackground(QPainter &p);
  bool InheritsShownFont() const;
  void PinFont();
  virtual void ApplyFont();
  std::vector<TControl *> children_;
  // The widget has this control's font and text colours set on it; until then it may show them
  // by inheriting them from its parent's widget.
  bool fontPinned_ = false;
  QWidget *widget_ = nullptr;
  std::unique_ptr<TCanvas> canvas_;
  TControl *pressed_ = nullptr;
};

// The widget that paints a windowed control's client area and feeds its graphic children.
QWidget *NewClientWidget(TWinControl *owner, QWidget *parent);

// A caption laid out once and drawn from that layout until its text, font, box or flags change;
// clipped to its box. The cursor mark (character 127) shows as a box in the pen's colour. The
// last few layouts are kept, so a caption that comes back (a prompt that blinks, a hint shown
// again) is not laid out again; on a ground of its own (the box filled first with ground), one
// drawn a second time is kept as the pixels it gives and copied from then on.
class CaptionLayout {
public:
  void Draw(QPainter &p, const QRect &box, int flags, const QString &text, const TFont &font,
            const QColor &ground = QColor());
  // Where in box a word-wrapped text drawn as `was` is drawn otherwise as `text`: the lines
  // that differ, with room for glyphs that reach beyond their line (all of box when not known).
  // A list that grows at its end redraws its last lines only.
  QRegion WrappedChange(const QRect &box, int flags, const QString &was, const QString &text, const TFont &font);

private:
  struct Piece {
    QStaticText text;
    QPointF at;
    QRectF mark;  // not empty: the cursor mark
  };
  struct Layout {
    QString text;
    TFont font;
    QRect box;
    int flags = -1;
    QFont qfont;
    std::vector<Piece> pieces;
    // Word-wrapped text: its lines, laid out and placed as a prepared text places them, and
    // drawn only where they meet the painter's clip. A prepared text lays its glyphs out anew at
    // each change, which costs a list that grows at every key more than the lines do. A text
    // that grows at its end keeps the lines it had but its last, and lays out from there only:
    // the lines before were broken with more text after them, so what follows cannot move them.
    struct WrappedPart {
      std::shared_ptr<const QTextLayout> layout;
      int offset = 0;  // of its text in the caption's
      int lines = 0;   // its first lines that are the caption's
      qreal top = 0;   // where its first line is
    };
    bool isWrapped = false;
    std::vector<WrappedPart> wrapped;
    int drawn = 0;
    QImage pixels;  // the box as drawn in pen and ground
    QColor pen, ground;
  };
  static constexpr std::size_t kKept = 32;
  Layout &find(const QRect &box, int flags, const QString &text, const TFont &font);
  static void layout(Layout &l);
  static void layOutWrapped(Layout &l, const QString &text, int from, qreal top);
  struct WrappedLine {
    int start, length;
    QRectF rect;
  };
  static std::vector<WrappedLine> wrappedLines(const Layout &l);
  static void drawPieces(QPainter &p, const Layout &l);
  std::vector<Layout> kept_;  // the one used last first
};

enum TBevelCut { bvNone, bvLowered, bvRaised };
void DrawBevelFrame(QPainter &p, QRect r, TBevelCut cut, int width);
