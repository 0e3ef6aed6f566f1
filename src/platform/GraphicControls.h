#pragma once
// Labels, shapes, bevels, images and the gauge.
#include "platform/Control.h"

class TLabel : public TControl {
public:
  TLabel(TWinControl *parent, std::string name);
  // Each setting shows at once.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool t);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool s);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment a);
  void SetCaption(const std::string &c) override;
  void SetFont(const TFont &f) override;
  void Paint(QPainter &p) override;
  // Word-wrapped text is drawn line by line where the painted area meets it.
  bool PaintsByRectangles() const override { return wordWrap_; }

protected:
  void ResolveSize() override;

private:
  QString shownText(const std::string &caption) const;
  int flags() const;
  void adjust();
  void keepPendingSize();
  QSize measure() const;
  bool autoSize_ = true, transparent_ = false, wordWrap_ = false, showAccelChar_ = true;
  TAlignment alignment_ = taLeftJustify;
  CaptionLayout layout_;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
class TShape : public TControl {
public:
  TShape(TWinControl *parent, std::string name);
  // Each change repaints the shape (and so wipes the drawing over it).
  TShapeType Shape() const { return shape_; }
  void SetShape(TShapeType s);
  const TPen &Pen() const { return pen_; }
  void SetPen(TPen p);
  void SetPenColor(TColor c) { SetPen({c, pen_.Width}); }
  void SetPenWidth(int w) { SetPen({pen_.Color, w}); }
  const TBrush &Brush() const { return brush_; }
  void SetBrush(TBrush b);
  void SetBrushColor(TColor c) { SetBrush({c, brush_.Style}); }
  void Paint(QPainter &p) override;

private:
  TShapeType shape_ = stRectangle;
  TPen pen_;
  TBrush brush_;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum TBevelStyle { bsLowered, bsRaised };
class TBevel : public TControl {
public:
  TBevel(TWinControl *parent, std::string name);
  TBevelShape Shape() const { return shape_; }
  void SetShape(TBevelShape s);
  TBevelStyle Style() const { return style_; }
  void SetStyle(TBevelStyle s);
  void Paint(QPainter &p) override;

private:
  TBevelShape shape_ = bsBox;
  TBevelStyle style_ = bsLowered;
};

class TImage : public TControl {
public:
  TImage(TWinControl *parent, std::string name);
  ~TImage() override;
  TPicture &Picture() { return picture_; }
  // Loads a picture (raising the file error when it cannot); a new picture wipes the canvas.
  void LoadPicture(const std::string &fileName);
  void AssignPicture(const TPicture &p);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool a);  // takes the picture's size now and at each new picture
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s);
  bool Center() const { return center_; }
  void SetCenter(bool c);
  // Draws into the picture (a white one of the image's size when it has none), which keeps it.
  TCanvas &Canvas() { return *canvas_; }
  void Paint(QPainter &p) override;
  bool PaintsByRectangles() const override { return true; }

private:
  QRegion pictureArea(const QRegion &inPicture) const;
  void pictureChanged(const QRegion &inPicture);
  void newPicture(const QImage &before);
  TPicture picture_;
  // What the picture was last given (its data's key), the key of the data it holds since, and where
  // the canvas has drawn on it since: a copy of the same picture then differs only there.
  qint64 sourceKey_ = 0, heldKey_ = 0;
  QRegion drawn_;
  std::unique_ptr<TCanvas> canvas_;
  bool autoSize_ = false, stretch_ = false, center_ = false;
};

enum TGaugeOrientation { goHorizontal, goVertical };
// A bar gauge: (Value - Min) / (Max - Min) of its inner extent. Every setting redraws it at
// once; Value stays within Min..Max (a new Min or Max moves it in).
class TGauge : public TWinControl {
public:
  TGauge(TWinControl *parent, std::string name);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Value() const { return value_; }
  void SetValue(int v);
  int Margin() const { return margin_; }
  void SetMargin(int m);
  int BevelSize() const { return bevelSize_; }
  void SetBevelSize(int s);
  TBevelCut BevelStyle() const { return bevelStyle_; }
  void SetBevelStyle(TBevelCut s);
  TGaugeOrientation Orientation() const { return orientation_; }
  void SetOrientation(TGaugeOrientation o);
  TColor BarColor() const { return barColor_; }
  void SetBarColor(TColor c);
  QRect BarRect() const;

protected:
  void PaintBackground(QPainter &p) override;

private:
  void redraw();
  int min_ = 0, max_ = 100, value_ = 0, margin_ = 0, bevelSize_ = 1;
  TBevelCut bevelStyle_ = bvLowered;
  TGaugeOrientation orientation_ = goHorizontal;
  TColor barColor_ = clNavy;
};
