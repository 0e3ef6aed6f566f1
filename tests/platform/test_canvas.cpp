/*
 * Draws on form and image canvases and checks two things: the pixels that appear, and the
 * primitives the canvas still holds in Ops(). The fixture builds one form with an image and a
 * panel before each test. A typical test draws, changes or repaints a control, then counts the ops
 * or grabs the form's container and reads colours. Later tests set label and text output against
 * Qt's own rendering, or watch which region of the container a change paints. Order matters
 * throughout: a screen that has not settled before a watch begins would add its own paints to the
 * measured ones.
 */
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Forms.h"
#include "support/PlatformFixture.h"
#include "support/ScreenCheck.h"

// The colours tell the layers apart: a blue form, a white image covering x 10 to 109 and y 10 to
// 59, and a green panel covering x 200 to 299 over the same rows. The coordinates in the tests
// rest on these bounds, so moving a control here changes what a drawn rectangle lies over.
class CanvasTest : public PlatformFixture {
protected:
  // GoogleTest makes a fresh fixture object for each test and SetUp fills these in, so no pointer
  // carries over from one test to the next.
  TForm *form = nullptr;
  TImage *image = nullptr;
  TPanel *panel = nullptr;
  // Overrides the platform fixture's setup, so it has to call that one itself, and does so before
  // it asks for a form.
  void SetUp() override {
    PlatformFixture::SetUp();
    form = NewShownForm();
    form->SetColor(clBlue);
    image = new TImage(form, "Image1");
    image->SetBounds(10, 10, 100, 50);
    // The picture has exactly the image's size, so picture pixel (x, y) appears at form pixel (x +
    // 10, y + 10).
    QImage pic(100, 50, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill the checks for white would depend on
    // chance.
    pic.fill(Qt::white);
    TPicture p;
    p.SetImage(pic);
    image->AssignPicture(p);
    panel = new TPanel(form, "Panel1");
    panel->SetBounds(200, 10, 100, 50);
    panel->SetColor(clGreen);
    // With no bevel the panel is plain green up to its edge.
    panel->SetBevel(bvNone);
  }
  // Each call grabs the container afresh, which paints it without waiting for the event loop and
  // runs any paint handler again. A scan over many pixels therefore costs one paint per pixel.
  // Grabbed pixels match client coordinates at a device pixel ratio of 1.
  QColor PixelAt(int x, int y) {
    QImage shot = form->Container()->grab().toImage();
    return shot.pixelColor(x, y);
  }
};

TEST_F(CanvasTest, RectangleExcludesRightAndBottomEdgesAndFillsWithTheBrush) {
  TCanvas &c = form->Canvas();
  c.Pen = {clRed, 1};
  c.Brush = {clYellow, bsSolid};
  // Right and bottom are exclusive: the frame runs over x 20 to 29 and y 20 to 25. The whole shape
  // lies on the image, so the pixels just past it are the image's white, not the form's blue.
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
  // The image is painted as part of the form, before the form's drawing layer, while the panel is
  // a child widget and Qt paints children over their parent. One red rectangle across both shows
  // the two cases.
  EXPECT_EQ(PixelAt(50, 30), ToQColor(clRed)) << "over the image";
  EXPECT_EQ(PixelAt(250, 30), ToQColor(clGreen)) << "under the panel";
}

TEST_F(CanvasTest, ExplicitRepaintsWipeWhatLiesOverTheControl) {
  TCanvas &c = form->Canvas();
  c.Brush = {clRed, bsSolid};
  c.Rectangle(20, 20, 40, 40);    // over the image
  c.Rectangle(150, 100, 170, 120);  // elsewhere
  c.Rectangle(100, 20, 130, 40);  // half over the image's right edge (x 110)
  // An ASSERT, because the counts after the repaint say nothing unless all three primitives were
  // kept first.
  ASSERT_EQ(c.Ops().size(), 3u);
  // The first rectangle lies wholly in the image and is dropped. The second does not touch it. The
  // third covers x 100 to 129, and the image ends at x 109, so it stays in the list but loses its
  // columns 100 to 109. Three ops become two.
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
  // update() only schedules a paint, so the event loop has to run before the expose takes place.
  // Unlike Repaint() on the form, it replays the layer and leaves the op in the list.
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
  // The pixels are left undefined here because only the number of ops is looked at, no colour.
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
  // A blank has no ink, so the colour found inside its cell can come only from the background. The
  // image beneath is white, which keeps it distinct from the yellow brush.
  c.TextOut(20, 20, " ");
  EXPECT_EQ(PixelAt(22, 24), ToQColor(clYellow));
  // The colour stays yellow and only the style changes, so a canvas that ignored bsClear would
  // show yellow at (62, 24).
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
  // A \x escape takes in every hex digit that follows, so text after the mark in the same literal
  // must not begin with 0 to 9 or a to f.
  EXPECT_EQ(AnsiTextWidth(std::string("ab\x7f"), f), 3 * cell);
  TCanvas &c = form->Canvas();
  // Assigning the font brings its colour along, so black is set after it.
  c.Font = f;
  c.Font.Color = clBlack;
  c.Brush = {clWhite, bsClear};
  c.TextOut(20, 20, std::string("\x7f"));
  // The mark is a visible box, not a blank or a missing-glyph sign.
  int dark = 0;
  // Scans the single cell the mark was drawn in, from (20, 20) and 20 rows high. Only pixels with
  // a lightness below 60 out of 255 count, which leaves out pale smoothed edges.
  for (int x = 20; x < 20 + cell; ++x)
    for (int y = 20; y < 40; ++y)
      if (PixelAt(x, y).lightness() < 60) ++dark;
  // The limit grows with the cell: one 12 pixels wide needs more than 60 dark pixels.
  EXPECT_GT(dark, cell * 5);
}

// Measured widths are kept per font: they must stay those of each character measured alone, for
// every font asked for (also after more fonts than are kept), and a text drawn on a canvas must
// be the run Qt draws, continued after a cursor mark one cell on.
TEST_F(CanvasTest, ProportionalTextIsMeasuredAndDrawnAsQtDrawsItsRuns) {
  // Family, size and style all differ, so a width kept for one font and handed out for another
  // would give a wrong sum.
  const std::vector<TFont> fonts = {FontOf("MS Sans Serif", 13, fsBold, clBlack), FontOf("Times New Roman", 20, fsItalic, clBlack),
                                    FontOf("Arial", 9, 0, clBlack)};
  std::string all;
  // Takes every character from blank to 255 except 127, which stands for the cursor mark and is
  // measured separately. The counter is an int because an 8-bit char cannot reach 256 and the loop
  // would not end.
  for (int c = 32; c < 256; ++c)
    if (c != 127) all += char(c);
  // Each round ends by asking for 40 more fonts, sizes 5 to 44. The second round thus measures the
  // three fonts after they have been pushed out.
  for (int round = 0; round < 2; ++round) {
    for (const TFont &f : fonts) {
      const QFontMetrics fm(f.ToQFont());
      int sum = 0;
      // Measuring one character at a time leaves out any kerning between neighbours, and the width
      // of the whole string has to equal that plain sum.
      for (char ch : all) sum += fm.horizontalAdvance(FromAnsi(std::string(1, ch)));
      EXPECT_EQ(AnsiTextWidth(all, f), sum) << f.Name;
      // In a proportional font the mark is as wide as an M, so that width is added for it after
      // the a and the b.
      EXPECT_EQ(AnsiTextWidth(std::string("ab\x7f"), f),
                fm.horizontalAdvance(QString("a")) + fm.horizontalAdvance(QString("b")) + fm.horizontalAdvance(QLatin1Char('M')));
      EXPECT_EQ(AnsiTextHeight(f), fm.height());

      QImage drawn(220, 40, QImage::Format_RGB32), expected(220, 40, QImage::Format_RGB32);
      drawn.fill(Qt::white);
      expected.fill(Qt::white);
      {
        // The painter has a block of its own so that its destructor ends the painting before the
        // image is compared.
        QPainter p(&drawn);
        // The point given here is the top left of the text, while QPainter::drawText takes the
        // baseline. That is why the expected image adds the ascent to the same y of 6.
        DrawAnsiText(p, QPoint(4, 6), "Say \"Hi\"\x7fto Ann", f);
      }
      {
        QPainter p(&expected);
        p.setFont(f.ToQFont());
        // The x at which the mark's cell begins: 4 plus the advances of the eight characters
        // before it, with the quote counted twice.
        const int x2 = 4 + fm.horizontalAdvance(QString("S")) + fm.horizontalAdvance(QString("a")) + fm.horizontalAdvance(QString("y")) +
                       fm.horizontalAdvance(QString(" ")) + 2 * fm.horizontalAdvance(QString("\"")) + fm.horizontalAdvance(QString("H")) +
                       fm.horizontalAdvance(QString("i"));
        p.drawText(4, 6 + fm.ascent(), "Say \"Hi\"");
        const int cell = fm.horizontalAdvance(QLatin1Char('M'));
        // The box stays one pixel inside its cell on the left and right, begins 2 pixels below the
        // text's top and ends just above the baseline. With an ascent of 16 it fills rows 8 to 21
        // and the baseline is at 22.
        p.fillRect(QRect(x2 + 1, 8, cell - 2, fm.ascent() - 2), Qt::black);
        p.drawText(x2 + cell, 6 + fm.ascent(), "to Ann");
      }
      // An empty rectangle means that no pixel differs; otherwise the failure message shows where
      // the difference lies.
      EXPECT_EQ(DifferingPixels(drawn, expected), QRect()) << f.Name;
    }
    // More fonts than are kept, so the three above are made again in the second round.
    for (int px = 5; px < 45; ++px) (void)AnsiTextWidth("x", FontOf("Arial", px, fsUnderline, clBlack));
  }
}

TEST_F(CanvasTest, PaintHandlerDrawingShowsInThatPaintAndIsNotKept) {
  int paints = 0;
  form->OnPaint = [&] {
    ++paints;
    form->Canvas().Brush = {clRed, bsSolid};
    form->Canvas().Rectangle(150, 100, 170, 120);
  };
  // Each PixelAt call makes the container paint, so the handler runs for both checks and has to
  // produce the red afresh each time.
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clRed));
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clRed)) << "drawn again at every paint";
  // At least two rather than exactly two, since the window system may ask for paints of its own.
  EXPECT_GE(paints, 2);
  EXPECT_TRUE(form->Canvas().Ops().empty()) << "nothing piles up between paints";
}

TEST_F(CanvasTest, DrawingUnderAWindowedChildStaysHiddenWhenTheChildGoes) {
  TCanvas &c = form->Canvas();
  c.Pen = {clRed, 1};
  c.Brush = {clRed, bsSolid};
  c.Rectangle(220, 20, 240, 40);  // wholly under the panel: nothing of it is kept
  c.Rectangle(280, 20, 320, 40);  // half under the panel's right edge (x 300)
  // The first rectangle covers x 220 to 239, all beneath the panel, and leaves no op. The second
  // covers x 280 to 319 and is kept for the part from x 300 on.
  EXPECT_EQ(c.Ops().size(), 1u);
  panel->Hide();
  EXPECT_EQ(PixelAt(230, 30), ToQColor(clBlue)) << "the panel hid it when it was drawn";
  EXPECT_EQ(PixelAt(290, 30), ToQColor(clBlue));
  EXPECT_EQ(PixelAt(310, 30), ToQColor(clRed)) << "the part beside the panel stays";
  // Drawing made before the panel came back is gone where the panel uncovers its spot again.
  panel->Show();
  c.Rectangle(150, 100, 170, 120);
  // The panel now covers x 140 to 179 and y 90 to 129, so the rectangle just drawn lies wholly
  // beneath it. Moving it to x 300 uncovers that spot, which is then plain form again.
  panel->SetBounds(140, 90, 40, 40);
  panel->SetLeft(300);
  EXPECT_EQ(PixelAt(160, 110), ToQColor(clBlue)) << "moving a windowed child uncovers a repainted spot";
}

TEST_F(CanvasTest, ChangesThatRepaintAGraphicControlWipeTheDrawingOverIt) {
  auto *shape = new TShape(form, "Shape1");
  shape->SetBounds(20, 100, 60, 40);
  auto *label = new TLabel(form, "Label1");
  // The bounds are read once, when the cases are built, so the label must not resize itself when
  // its caption changes.
  label->SetAutoSize(false);
  label->SetBounds(100, 100, 60, 20);
  label->SetCaption("one");
  struct Case {
    const char *change;
    QRect over;
    std::function<void()> apply;
  } cases[] = {
      {"a shape's brush", shape->BoundsRect(), [&] { shape->SetBrush({clAqua, bsSolid}); }},
      {"a new picture", image->BoundsRect(), [&] {
         TPicture p;
         p.SetImage(QImage(100, 50, QImage::Format_RGB32));
         image->AssignPicture(p);
       }},
      {"a label's caption", label->BoundsRect(), [&] { label->SetCaption("two"); }},
      {"a hidden label", label->BoundsRect(), [&] { label->Hide(); }},
      {"an invalidated image", image->BoundsRect(), [&] { image->Invalidate(); }},
  };
  TCanvas &c = form->Canvas();
  c.Brush = {clRed, bsSolid};
  // The cases share their controls and run in order. The label is hidden only after its caption
  // case, which needs it visible.
  for (const Case &k : cases) {
    // A 10 by 10 square set 2 pixels in from the control's corner, so it lies wholly over it. For
    // the shape at (20, 100) it goes from (22, 102) to (32, 112), the end excluded.
    c.Rectangle(k.over.left() + 2, k.over.top() + 2, k.over.left() + 12, k.over.top() + 12);
    c.Rectangle(150, 200, 160, 210);  // elsewhere
    ASSERT_EQ(c.Ops().size(), 2u) << k.change;
    k.apply();
    ASSERT_EQ(c.Ops().size(), 1u) << k.change << " wipes the drawing over the control";
    // The count alone would not tell which of the two rectangles survived, so the remaining one is
    // identified by its corner.
    EXPECT_EQ(c.Ops()[0].rect.topLeft(), QPoint(150, 200)) << k.change << " leaves the rest";
    // Empties the layer, so the next case starts from no ops and can again expect exactly two.
    form->Repaint();
  }
}

TEST_F(CanvasTest, DrawingWhileTheShowHandlerRunsIsLost) {
  // Built by hand and not with NewShownForm, because the OnShow handler has to be in place before
  // the first Show().
  auto *f = new TForm("Form2");
  Application.Register(f);
  f->SetBounds(0, 0, 200, 150);
  f->OnShow = [f] { f->Canvas().Rectangle(10, 10, 20, 20); };
  f->Show();
  EXPECT_TRUE(f->Canvas().Ops().empty());
  f->Canvas().Rectangle(10, 10, 20, 20);
  EXPECT_EQ(f->Canvas().Ops().size(), 1u) << "once shown, drawing is kept";
}

TEST_F(CanvasTest, AnImageCanvasDrawsIntoItsPictureAndKeepsIt) {
  // Reads the picture's own pixels and not the screen, which tells drawing into the picture from
  // drawing laid over it.
  auto pictureAt = [&](int x, int y) { return image->Picture().Image().pixelColor(x, y); };
  image->Canvas().Brush = {clRed, bsSolid};
  image->Canvas().Pen = {clRed, 1};
  image->Canvas().Rectangle(5, 5, 15, 15);
  EXPECT_EQ(pictureAt(10, 10), ToQColor(clRed)) << "in the picture itself";
  // Either of these repaints would wipe drawing on the form's canvas over this spot. Form pixel
  // (20, 20) is picture pixel (10, 10), inside the red square.
  image->Repaint();
  form->Repaint();
  EXPECT_EQ(PixelAt(20, 20), ToQColor(clRed)) << "kept across repaints (image at 10,10)";
  form->Hide();
  // On a hidden form the form's own canvas drops drawing, but this goes into the picture. It shows
  // at form x 40 to 49 and y 15 to 24 once the form is back.
  image->Canvas().Rectangle(30, 5, 40, 15);
  form->Show();
  EXPECT_EQ(PixelAt(45, 20), ToQColor(clRed)) << "drawing while hidden is kept too";
  // An image without a picture gets a white one of its size at the first drawing.
  auto *blank = new TImage(form, "Image2");
  blank->SetBounds(10, 100, 40, 30);
  blank->Canvas().Pen = {clBlack, 1};
  blank->Canvas().Brush = {clBlack, bsSolid};
  blank->Canvas().Rectangle(0, 0, 10, 10);
  ASSERT_EQ(blank->Picture().Width(), 40);
  ASSERT_EQ(blank->Picture().Height(), 30);
  // Form pixel (15, 105) is picture pixel (5, 5), inside the black square; (30, 120) is picture
  // pixel (20, 20), which nothing has drawn on.
  EXPECT_EQ(PixelAt(15, 105), ToQColor(clBlack));
  EXPECT_EQ(PixelAt(30, 120), Qt::white);
}

TEST_F(CanvasTest, APaintReplaysOnlyWhatMeetsThePaintedArea) {
  TCanvas &c = form->Canvas();
  c.Brush = {clRed, bsSolid};
  c.Pen = {clRed, 1};
  c.Rectangle(150, 100, 170, 120);
  c.Rectangle(20, 200, 40, 220);
  auto *label = new TLabel(form, "Label1");
  label->SetAutoSize(false);
  label->SetBounds(20, 240, 60, 20);
  label->SetColor(clYellow);
  // An unclipped painter shows what the paint draws, not only what the screen keeps.
  QImage shot(400, 300, QImage::Format_RGB32);
  // Black is neither of the colours looked for, so a pixel left unpainted cannot pass for red or
  // yellow.
  shot.fill(Qt::black);
  QPainter p(&shot);
  // The area covers x 145 to 154 and y 95 to 104 and meets only the corner of the first rectangle.
  // The pixel checked, (160, 110), lies outside it, so it turns red only because the whole
  // primitive is replayed.
  form->PaintClient(p, QRegion(145, 95, 10, 10));
  p.end();
  EXPECT_EQ(shot.pixelColor(160, 110), ToQColor(clRed)) << "the primitive in the area";
  EXPECT_NE(shot.pixelColor(30, 210), ToQColor(clRed)) << "a primitive outside it is not replayed";
  EXPECT_NE(shot.pixelColor(30, 250), ToQColor(clYellow)) << "nor a control outside it";
  EXPECT_EQ(c.Ops()[0].bounds, c.Ops()[0].ComputeBounds()) << "bounds are kept with each primitive";
}

TEST_F(CanvasTest, AWidePenIsCentredOnTheRectanglesOutline) {
  TCanvas &c = form->Canvas();
  c.Pen = {clRed, 3};
  c.Brush = {clYellow, bsSolid};
  c.Rectangle(140, 100, 160, 120);  // the outline runs along x 140 and 159, y 100 and 119
  // A pen of 3 takes one pixel on either side of the outline, giving bands at x 139 to 141 and 158
  // to 160 and at y 99 to 101 and 118 to 120. Most points sit in pairs across a band's edge, such
  // as 138 blue and 139 red, or 141 red and 142 yellow.
  struct Case {
    int x, y;
    TColor colour;
  } cases[] = {
      {138, 110, clBlue}, {139, 110, clRed},   {141, 110, clRed},   {142, 110, clYellow},
      {157, 110, clYellow}, {158, 110, clRed}, {160, 110, clRed},   {161, 110, clBlue},
      {150, 99, clRed},   {150, 102, clYellow}, {150, 120, clRed},  {150, 121, clBlue},
  };
  for (const Case &k : cases) EXPECT_EQ(PixelAt(k.x, k.y), ToQColor(k.colour)) << k.x << "," << k.y;
}

TEST_F(CanvasTest, TheCursorMarkShowsAsABoxInLabelsAndPanels) {
  auto *label = new TLabel(form, "Label1");
  label->SetColor(clWhite);
  label->SetFont(FontOf("Courier New", 20, 0, clBlack));
  label->SetAutoSize(false);
  label->SetBounds(20, 100, 60, 24);
  label->SetCaption("\x7f");
  panel->SetFont(FontOf("Arial", 20, 0, clBlack));
  panel->SetColor(clWhite);
  // Left alignment puts the mark within the first 24 columns, the ones counted below.
  panel->SetAlignment(taLeftJustify);
  panel->SetCaption("\x7f");
  // QRect's right() and bottom() name the last pixel inside, so the loops include them.
  auto dark = [&](QRect r) {
    int n = 0;
    for (int x = r.left(); x <= r.right(); ++x)
      for (int y = r.top(); y <= r.bottom(); ++y) n += PixelAt(x, y).lightness() < 60;
    return n;
  };
  EXPECT_GT(dark(QRect(20, 100, 20, 24)), 40) << "label";
  EXPECT_GT(dark(QRect(200, 10, 24, 50)), 40) << "panel";
}

TEST_F(CanvasTest, ThePaintHandlerRunsForTheFormsOwnAreaNotForAWindowedChildsRepaint) {
  auto *bar = new TScrollBar(form, "ScrollBar1");
  bar->SetBounds(20, 150, 200, 20);
  int paints = 0;
  form->OnPaint = [&] { ++paints; };
  form->Container()->repaint();
  ASSERT_GE(paints, 1);
  // The first paint only proved that the handler is connected; from here on just the scroll bar's
  // repaints may count.
  paints = 0;
  for (int pos = 10; pos <= 50; pos += 10) {
    bar->SetPosition(pos);
    bar->Widget()->repaint();
  }
  EXPECT_EQ(paints, 0) << "the scroll bar's repaints are its own";
  // repaint() paints at once, and this corner is far from the scroll bar, so exactly one run of
  // the handler is expected.
  form->Container()->repaint(QRect(0, 0, 10, 10));
  EXPECT_EQ(paints, 1);
}

TEST_F(CanvasTest, DrawingIsKeptOnlyWhereTheClientAreaShowsIt) {
  // A hand outline running off the bottom of the window over an image that reaches it: once the
  // image repaints nothing of it is left to replay at every later paint.
  image->SetBounds(10, 200, 100, 100);  // to the client area's bottom edge
  TCanvas &c = form->Canvas();
  c.Pen = {clNavy, 2};
  // The lowest point is on row 299 and the pen is 2 wide, so the stroke reaches past the client
  // area. The kept bounds have to end at the last row shown; otherwise the image's repaint could
  // not cover them and the op would stay.
  c.Polyline({{20, 220}, {60, 299}, {90, 240}});
  ASSERT_EQ(c.Ops().size(), 1u);
  EXPECT_EQ(c.Ops()[0].Bounds().bottom(), form->Container()->height() - 1);
  image->Repaint();
  EXPECT_TRUE(c.Ops().empty());
  c.Rectangle(500, 10, 520, 20);  // wholly outside
  EXPECT_TRUE(c.Ops().empty());
}

TEST_F(CanvasTest, ALabelShowsItsNewCaptionAndFontAtOnce) {
  auto *label = new TLabel(form, "Label1");
  label->SetColor(clWhite);
  label->SetFont(FontOf("Arial", 20, 0, clBlack));
  label->SetAutoSize(false);
  label->SetBounds(20, 100, 80, 24);
  auto shot = [&] { return form->Container()->grab(label->BoundsRect()).toImage(); };
  label->SetCaption("one");
  const QImage one = shot();
  label->SetCaption("two");
  const QImage two = shot();
  EXPECT_NE(one, two);
  label->SetFontColor(clRed);
  bool red = false;
  // One grab is searched for red, where PixelAt would paint the container again for each pixel.
  const QImage redShot = shot();
  for (int x = 0; x < redShot.width() && !red; ++x)
    for (int y = 0; y < redShot.height() && !red; ++y) red = redShot.pixelColor(x, y) == ToQColor(clRed);
  EXPECT_TRUE(red) << "a new font colour shows";
  label->SetCaption("one");
  // The caption is back to its first text but the font colour is not, so a look kept from the
  // black version would give itself away here.
  EXPECT_NE(shot(), one) << "same text, new colour";
}

TEST_F(CanvasTest, ACaptionShownAgainLooksAsItDidTheFirstTime) {
  // More captions than a label keeps laid out, in a box that also changes width.
  auto *label = new TLabel(form, "Label1");
  label->SetColor(clWhite);
  label->SetFont(FontOf("Arial", 14, 0, clBlack));
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetBounds(20, 100, 120, 60);
  auto shot = [&] { return form->Container()->grab(label->BoundsRect()).toImage(); };
  std::vector<std::string> captions;
  for (int i = 0; i < 24; ++i) captions.push_back("caption number " + std::to_string(i) + " of a few words");
  std::vector<QImage> first;
  for (const std::string &c : captions) {
    label->SetCaption(c);
    first.push_back(shot());
  }
  // Jumps between the caption just shown, the oldest and some between, so some have to be laid out
  // anew while others may still be kept.
  for (int i : {23, 0, 12, 23, 5}) {
    label->SetCaption(captions[std::size_t(i)]);
    EXPECT_EQ(shot(), first[std::size_t(i)]) << captions[std::size_t(i)];
  }
  label->SetWidth(60);  // the same text wraps anew in a narrower box
  label->SetCaption(captions[5]);
  const QImage narrow = shot();
  // Back at the first width, the layout made for 60 pixels must not be reused, nor the wide one
  // when the width returns to 60.
  label->SetWidth(120);
  EXPECT_EQ(shot(), first[5]);
  label->SetWidth(60);
  EXPECT_EQ(shot(), narrow);
}

TEST_F(CanvasTest, AWordWrappedCaptionDrawsAsAPreparedWrappedTextOfItsWidth) {
  // Drawn line by line, the text must land where Qt's prepared text of the box's width puts it.
  auto *label = new TLabel(form, "Label1");
  label->SetColor(clWhite);
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetBounds(23, 101, 146, 120);
  struct Case {
    const char *font;
    int pixels;
    unsigned style;
    TAlignment alignment;
    std::string caption;
  };
  const Case cases[] = {
      {"Courier New", 15, fsBold, taLeftJustify, "7, 4, /, 8, 1, *, ., +, 9, 9, 0, 3, -, 5, 2, 6, "},
      {"Arial", 14, 0, taLeftJustify, "A list of words long enough to wrap onto three or four lines here"},
      {"Times New Roman", 17, fsItalic, taCenter, "Centred lines, each of them placed on its own"},
      {"Arial", 13, fsBold, taRightJustify, "Right aligned text with averyveryverylongwordthatcannotfit"},
  };
  // Compares the label on the screen with Qt's static text laid out at the same width, and returns
  // whether they match so that the growing loop can stop.
  auto expectPrepared = [&](const Case &k, const std::string &caption, const char *how) {
    const TFont font = FontOf(k.font, k.pixels, k.style, clBlack);
    // The format of a grab depends on the platform, so both images are brought to RGB32 before
    // their pixels are compared.
    const QImage shown = form->Container()->grab(label->BoundsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
      QStaticText text(QString::fromStdString(caption));
      text.setTextFormat(Qt::PlainText);
      text.setTextWidth(label->Width());
      QTextOption o(k.alignment == taCenter ? Qt::AlignHCenter : k.alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
      // Breaks only between words, so the overlong word in the last case runs beyond the box
      // instead of being split.
      o.setWrapMode(QTextOption::WordWrap);
      text.setTextOption(o);
      QPainter p(&expected);
      p.setFont(font.ToQFont());
      p.setPen(Qt::black);
      p.drawStaticText(QPointF(0, 0), text);
    }
    const QRect differing = DifferingPixels(shown, expected);
    EXPECT_EQ(differing, QRect()) << k.font << ", " << how << ": " << caption;
    return differing.isEmpty();
  };
  for (const Case &k : cases) {
    label->SetFont(FontOf(k.font, k.pixels, k.style, clBlack));
    label->SetAlignment(k.alignment);
    label->SetCaption(k.caption);
    expectPrepared(k, k.caption, "set whole");
    // Grown a character at a time, as the keypad trainer's lists grow: the lines kept from the
    // shorter text must be the ones the whole text has.
    std::string grown;
    label->SetCaption(grown);
    for (char ch : k.caption) {
      grown += ch;
      label->SetCaption(grown);
      // Ends the growth of this case at its first mismatch, so one fault is not reported again for
      // each further character; the next case still runs.
      if (!expectPrepared(k, grown, "grown")) break;
    }
  }
}

TEST_F(CanvasTest, AWordWrappedCaptionRedrawsOnlyTheLinesThatChange) {
  // A list that grows at its end, as the keypad trainer's lists do, and then changes in the middle
  // and empties: each change leaves the screen as a whole repaint draws it, redrawing little.
  auto *label = new TLabel(form, "Label1");
  label->SetFont(FontOf("Courier New", 15, fsBold, clRed));
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetTransparent(true);
  label->SetBounds(20, 80, 146, 300);
  const int line = QFontMetrics(label->Font().ToQFont()).height();
  QWidget *w = form->Window();
  OnScreen(w);  // the label's first showing
  std::string list;
  for (int i = 0; i < 40; ++i) {
    // Since 7 and 15 share no factor, the index visits all fifteen characters before it repeats: i
    // of 0, 1 and 2 gives 0, 7 and 14, that is '0', '7' and '+'.
    list += std::string(1, "0123456789./*-+"[(i * 7) % 15]) + ", ";
    const QRegion painted = PaintedBy(form->Container(), [&] { label->SetCaption(list); });
    ASSERT_TRUE(ShowsWhatAWholeRepaintDraws(w, list));
    EXPECT_FALSE(painted.isEmpty()) << list;
    // An entry added at the end may wrap onto a new line, so a few lines may be painted, but not
    // the whole list.
    EXPECT_LE(painted.boundingRect().height(), 4 * line) << list;
  }
  struct Case {
    const char *what;
    std::string caption;
    bool whole;  // every line changes
  };
  const Case cases[] = {
      {"a character changed in the first line", "x" + list.substr(1), false},
      {"the first entry gone", list.substr(3), true},
      {"emptied", "", true},
  };
  // Each case starts from the caption the one before it left, so their order is part of what is
  // tested.
  for (const Case &k : cases) {
    const QRegion painted = PaintedBy(form->Container(), [&] { label->SetCaption(k.caption); });
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(w, k.what));
    if (!k.whole) {
      EXPECT_LE(painted.boundingRect().height(), 3 * line) << k.what;
    }
    EXPECT_TRUE(painted.subtracted(label->BoundsRect()).isEmpty()) << k.what;
  }
}

TEST_F(CanvasTest, ARepaintOfAGraphicControlRedrawsOnlyWhereTheDrawingOverItWas) {
  TCanvas &c = form->Canvas();
  c.Brush = {clRed, bsSolid};
  c.Rectangle(20, 20, 40, 30);  // over the image (10, 10, 100 x 50)
  // Brings the rectangle onto the screen first, so that its own paint is not counted by the watch
  // below.
  OnScreen(form->Window());
  QRegion painted;
  {
    PaintWatch watch(form->Container());
    image->Repaint();
    EXPECT_TRUE(watch.painted.isEmpty()) << "redrawn with the next paint, not at once";
    OnScreen(form->Window());
    painted = watch.painted;
  }
  EXPECT_FALSE(painted.isEmpty());
  // The allowed area is the rectangle, x 20 to 39 and y 20 to 29, with a margin of 4 pixels on
  // every side.
  EXPECT_TRUE(painted.subtracted(QRect(16, 16, 28, 18)).isEmpty()) << "the rectangle's spot only";
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(form->Window(), "the rectangle wiped"));
  {
    PaintWatch watch(form->Container());
    image->Repaint();  // nothing lies over it now
    OnScreen(form->Window());
    EXPECT_TRUE(watch.painted.isEmpty());
  }
}

TEST_F(CanvasTest, ANewPictureRedrawsOnlyThePixelsThatDiffer) {
  // A copy of the picture, then a mark drawn on the image: restoring the copy redraws the mark's
  // spot, and a picture of another size redraws the whole image.
  TPicture clean;
  // Has to be taken before the drawing below, which goes into the image's picture and must not
  // reach the copy.
  clean.Assign(image->Picture());
  image->Canvas().Brush = {clGreen, bsSolid};
  image->Canvas().Rectangle(30, 10, 40, 20);
  image->Canvas().Rectangle(70, 30, 80, 40);
  OnScreen(form->Window());
  struct Case {
    const char *what;
    std::function<void()> change;
    QRegion within;  // in form coordinates
    bool whole;
  };
  TPicture larger;
  larger.SetImage(QImage(120, 60, QImage::Format_RGB32));
  larger.EditImage().fill(Qt::gray);
  // The regions are the picture's rectangles moved by the image's place at (10, 10): the square at
  // (30, 10) is at (40, 20) on the form. The box drawn later is allowed a margin of 4, so 60
  // becomes 56 and a side of 10 becomes 18.
  const Case cases[] = {
      {"the copy restored", [&] { image->AssignPicture(clean); }, QRegion(40, 20, 10, 10) + QRegion(80, 40, 10, 10), false},
      {"the same picture again", [&] { image->AssignPicture(clean); }, QRegion(), false},
      {"a box drawn on it", [&] { image->Canvas().Rectangle(50, 20, 60, 30); }, QRegion(56, 26, 18, 18), false},
      {"another size", [&] {
         image->SetAutoSize(true);
         image->AssignPicture(larger);
       }, QRegion(10, 10, 120, 60), true},
  };
  // The order counts: the second case finds nothing to redraw only because the first has already
  // restored the copy.
  for (const Case &k : cases) {
    PaintWatch watch(form->Container());
    k.change();
    OnScreen(form->Window());
    EXPECT_TRUE(watch.painted.subtracted(k.within).isEmpty()) << k.what;
    if (k.whole) {
      // The bounds are read after the change, so this is the image grown to 120 by 60, and every
      // pixel of it must have been painted.
      EXPECT_EQ(watch.painted.intersected(image->BoundsRect()), QRegion(image->BoundsRect())) << k.what;
    }
    // An empty region allows no paint at all, and any other requires at least some.
    EXPECT_EQ(watch.painted.isEmpty(), k.within.isEmpty()) << k.what;
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(form->Window(), k.what));
  }
}
