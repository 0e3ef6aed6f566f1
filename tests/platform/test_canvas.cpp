#include <QImage>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/PlatformFixture.h"

class CanvasTest : public PlatformFixture {
protected:
  TForm *form = nullptr;
  TImage *image = nullptr;
  TPanel *panel = nullptr;
  void SetUp() override {
    PlatformFixture::SetUp();
    form = NewShownForm();
    form->SetColor(clBlue);
    image = new TImage(form, "Image1");
    image->SetBounds(10, 10, 100, 50);
    QImage pic(100, 50, QImage::Format_RGB32);
    pic.fill(Qt::white);
    TPicture p;
    p.SetImage(pic);
    image->AssignPicture(p);
    panel = new TPanel(form, "Panel1");
    panel->SetBounds(200, 10, 100, 50);
    panel->SetColor(clGreen);
    panel->SetBevel(bvNone);
  }
  QColor PixelAt(int x, int y) {
    QImage shot = form->Container()->grab().toImage();
    return shot.pixelColor(x, y);
  }
};

TEST_F(CanvasTest, RectangleExcludesRightAndBottomEdgesAndFillsWithTheBrush) {
  TCanvas &c = form->Canvas();
  c.Pen = {clRed, 1};
  c.Brush = {clYellow, bsSolid};
  c.Rectangle(20, 20, 30, 26);
  EXPECT_EQ(PixelAt(20, 20), ToQColor(clRed));
  EXPECT_EQ(PixelAt(29, 25), ToQColor(clRed)) << "last pixel inside is the frame";
  EXPECT_EQ(PixelAt(30, 25), Qt::white) << "right edge excluded";
  EXPECT_EQ(PixelAt(29, 26), Qt::white) << "bottom edge excluded";
  EXPECT_EQ(PixelAt(25, 23), ToQColor(clYellow)) << "filled with the brush";
}

TEST_F(CanvasTest, LayerLiesOverGraphicControlsAndUnderWindowedOnes) {
  TCanvas &c = form->Canvas();
  c.Pen = {clRed, 1};
  c.Brush = {clRed, bsSolid};
  c.Rectangle(0, 0, 400, 80);  // across the image and the panel
  EXPECT_EQ(PixelAt(50, 30), ToQColor(clRed)) << "over the image";
  EXPECT_EQ(PixelAt(250, 30), ToQColor(clGreen)) << "under the panel";
}

TEST_F(CanvasTest, ExplicitRepaintsWipeWhatLiesOverTheControl) {
  TCanvas &c = form->Canvas();
  c.Brush = {clRed, bsSolid};
  c.Rectangle(20, 20, 40, 40);    // over the image
  c.Rectangle(150, 100, 170, 120);  // elsewhere
  c.Rectangle(100, 20, 130, 40);  // half over the image's right edge (x 110)
  ASSERT_EQ(c.Ops().size(), 3u);
  image->Repaint();
  ASSERT_EQ(c.Ops().size(), 2u) << "the drawing inside the image is gone";
  EXPECT_EQ(PixelAt(30, 30), Qt::white);
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clRed)) << "the rest stays";
  EXPECT_EQ(PixelAt(105, 30), Qt::white) << "the part over the image is wiped";
  EXPECT_EQ(PixelAt(120, 30), ToQColor(clRed)) << "the part beside it stays";
  form->Repaint();
  EXPECT_TRUE(c.Ops().empty()) << "repainting the form wipes its whole layer";
}

TEST_F(CanvasTest, ExposesKeepTheLayerAndHiddenWindowsLoseDrawing) {
  TCanvas &c = form->Canvas();
  c.Rectangle(20, 20, 40, 40);
  form->Container()->update();
  QCoreApplication::processEvents();
  EXPECT_EQ(c.Ops().size(), 1u);
  form->Hide();
  c.Rectangle(50, 50, 60, 60);
  EXPECT_EQ(c.Ops().size(), 1u) << "drawing on a hidden window is lost";
}

TEST_F(CanvasTest, NewPictureWipesTheImageCanvas) {
  image->Canvas().Rectangle(1, 1, 5, 5);
  ASSERT_EQ(image->Canvas().Ops().size(), 1u);
  TPicture p;
  p.SetImage(QImage(100, 50, QImage::Format_RGB32));
  image->AssignPicture(p);
  EXPECT_TRUE(image->Canvas().Ops().empty());
}

TEST_F(CanvasTest, TextOutIsOpaqueWithSolidBrushAndTransparentWithClear) {
  TCanvas &c = form->Canvas();
  c.Font.Name = "Courier New";
  c.Font.SetHeight(16);
  c.Font.Color = clBlack;
  c.Brush = {clYellow, bsSolid};
  c.TextOut(20, 20, " ");
  EXPECT_EQ(PixelAt(22, 24), ToQColor(clYellow));
  c.Brush = {clYellow, bsClear};
  c.TextOut(60, 20, " ");
  EXPECT_EQ(PixelAt(62, 24), Qt::white);
}

TEST_F(CanvasTest, FixedPitchTextAndTheCursorMark) {
  TFont f;
  f.Name = "Courier New";
  f.SetHeight(20);
  // Every character, the cursor mark included, takes one cell.
  int cell = AnsiTextWidth("M", f);
  EXPECT_EQ(AnsiTextWidth("iiii", f), 4 * cell);
  EXPECT_EQ(AnsiTextWidth(std::string("ab\x7f"), f), 3 * cell);
  TCanvas &c = form->Canvas();
  c.Font = f;
  c.Font.Color = clBlack;
  c.Brush = {clWhite, bsClear};
  c.TextOut(20, 20, std::string("\x7f"));
  // The mark is a visible box, not a blank or a missing-glyph sign.
  int dark = 0;
  for (int x = 20; x < 20 + cell; ++x)
    for (int y = 20; y < 40; ++y)
      if (PixelAt(x, y).lightness() < 60) ++dark;
  EXPECT_GT(dark, cell * 5);
}

TEST_F(CanvasTest, PaintHandlerDrawingShowsInThatPaintAndIsNotKept) {
  int paints = 0;
  form->OnPaint = [&] {
    ++paints;
    form->Canvas().Brush = {clRed, bsSolid};
    form->Canvas().Rectangle(150, 100, 170, 120);
  };
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clRed));
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clRed)) << "drawn again at every paint";
  EXPECT_GE(paints, 2);
  EXPECT_TRUE(form->Canvas().Ops().empty()) << "nothing piles up between paints";
}
