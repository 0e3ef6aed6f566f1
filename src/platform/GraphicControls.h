#pragma once
// Labels, shapes, bevels, images and the gauge.
#include "platform/Control.h"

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
  CaptionLayout layout_;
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
  // Draws into the picture (a white one of the image's size when it has none), which keeps it.
  TCanvas &Canvas() { return *canvas_; }
  void Paint(QPainter &p) override;

private:
  void pictureChanged();
  TPicture picture_;
  std::unique_ptr<TCanvas> canvas_;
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
