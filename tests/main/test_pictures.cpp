// The generated keyboard pictures: every box the guide draws frames a key of the picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRect>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "main/Guide.h"
#include "main/Hands.h"
#include "main/Keys.h"

namespace {
// Checks the four keyboard pictures pixel by pixel against the layout tables in the main headers.
// BoxesOf turns a layout's coordinates into rectangles within the picture, PicturesTest loads one
// picture per parameter and samples three colours from it, and its tests compare pixels in and
// around those rectangles with the samples. The order of BoxesOf matters: the drill keys come
// first, so index DrillKeyCount is the spacebar, from which border and face are sampled. A last
// test compares the lettered picture of each size with its blank partner.
struct Picture {
  const char *file;
  bool small, lettered;
};
// GoogleTest picks this up to print a parameter as its file name instead of as raw bytes.
void PrintTo(const Picture &p, std::ostream *os) { *os << p.file; }

constexpr Picture Pictures[] = {{"vorpix4.bmp", false, true},
                                {"vorpix5.bmp", false, false},
                                {"vorpix9.bmp", true, true},
                                {"vorpix8.bmp", true, false}};

// The build's staged data folder.
std::string PathOf(const char *file) { return std::string(GVT_TEST_DATA_DIR) + "/" + file; }

struct Box {
  std::string name;
  QRect rect;  // picture pixels, inside the box
  bool letter;
};

std::vector<Box> BoxesOf(bool small) {
  const PicturePlace &pic = small ? SmallPicture : LargePicture;
  // Right and bottom edges are exclusive in the tables, but a QRect built from two points includes
  // both corners, hence the minus 1. With a picture at Left 10, a box from 20 to 50 becomes
  // columns 10 to 39, 30 pixels wide.
  auto rect = [&pic](int l, int t, int r, int b) {
    return QRect(QPoint(l - pic.Left, t - pic.Top), QPoint(r - 1 - pic.Left, b - 1 - pic.Top));
  };
  std::vector<Box> boxes;
  for (const DrillKey &k : DrillKeys) {
    const RowSpan &r = RowOf(k.Row, small);
    boxes.push_back({std::string(1, k.Char), rect(k.Place(small).BoxLeft, r.Top, k.Place(small).BoxRight, r.Bottom),
                     k.Char >= 'a' && k.Char <= 'z'});
  }
  const RowSpan &sr = RowOf(KeyRow::Spacebar, small);
  boxes.push_back({"space", rect(SpacebarKey.Place(small).BoxLeft, sr.Top, SpacebarKey.Place(small).BoxRight, sr.Bottom),
                   false});
  for (const HighlightPlaces *h : {&LeftShiftKey, &RightShiftKey, &EnterKey}) {
    const HighlightKey &k = small ? h->Small : h->Large;
    boxes.push_back({h->Text, rect(k.Left, k.Top, k.Right, k.Bottom), false});
  }
  return boxes;
}

class PicturesTest : public ::testing::TestWithParam<Picture> {
protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test reads pixels of a picture
  // that did not load.
  void SetUp() override {
    const Picture &p = GetParam();
    const std::string path = PathOf(p.file);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    // The raw bytes are kept because the conversion below discards the file's own pixel depth,
    // which SizeAndFormat reads from the header.
    bytes = f.readAll();
    ASSERT_TRUE(image.loadFromData(bytes, "BMP")) << path;
    image = image.convertToFormat(QImage::Format_RGB32);
    // The palette, read from the picture itself: its corner, and the spacebar (no legend).
    const Box space = BoxesOf(p.small)[DrillKeyCount];
    background = image.pixel(0, 0);
    // Column left is still background; the border starts one pixel further in.
    border = image.pixel(space.rect.left() + 1, space.rect.center().y());
    face = image.pixel(space.rect.center());
  }
  QRgb At(int x, int y) const { return image.pixel(x, y); }
  QByteArray bytes;
  QImage image;
  QRgb background = 0, border = 0, face = 0;
};

TEST_P(PicturesTest, SizeAndFormat) {
  const PicturePlace &pic = GetParam().small ? SmallPicture : LargePicture;
  EXPECT_EQ(image.width(), pic.Width);
  EXPECT_EQ(image.height(), pic.Height);
  ASSERT_GT(bytes.size(), 30);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  // The depth is a 16-bit little-endian value at offset 28. The quint8 casts keep a signed char
  // from spreading its sign bit into the result.
  EXPECT_EQ(quint8(bytes[28]) | (quint8(bytes[29]) << 8), 24);  // bits per pixel
  // The three colours must differ, or the comparisons in EveryBoxFramesAKeyFace would prove
  // nothing.
  EXPECT_NE(background, face);
  EXPECT_NE(border, face);
  EXPECT_NE(border, background);
}

TEST_P(PicturesTest, EveryBoxFramesAKeyFace) {
  for (const Box &b : BoxesOf(GetParam().small)) {
    SCOPED_TRACE(b.name);
    const QRect &r = b.rect;
    const QPoint mid = r.center();
    // Background just outside the box and on its rim: the key lies wholly inside.
    EXPECT_EQ(At(r.left() - 1, mid.y()), background);
    EXPECT_EQ(At(r.right() + 1, mid.y()), background);
    EXPECT_EQ(At(mid.x(), r.top() - 1), background);
    EXPECT_EQ(At(mid.x(), r.bottom() + 1), background);
    // Counting the wrong pixels gives one failure per box instead of one per pixel. Corners are
    // counted twice, which does not matter when the expected count is 0.
    int rimOff = 0;
    for (int x = r.left(); x <= r.right(); ++x) rimOff += (At(x, r.top()) != background) + (At(x, r.bottom()) != background);
    for (int y = r.top(); y <= r.bottom(); ++y) rimOff += (At(r.left(), y) != background) + (At(r.right(), y) != background);
    EXPECT_EQ(rimOff, 0);
    // The key's border right inside the rim on every side.
    EXPECT_EQ(At(r.left() + 1, mid.y()), border);
    EXPECT_EQ(At(r.right() - 1, mid.y()), border);
    EXPECT_EQ(At(mid.x(), r.top() + 1), border);
    EXPECT_EQ(At(mid.x(), r.bottom() - 1), border);
    // The face fills the inside; a legend covers only a little of it.
    const QRect inner = r.adjusted(2, 2, -2, -2);
    // The inner rectangle drops two pixels on each side, the rim and the border: a box of 30 by 30
    // leaves 26 by 26, an area of 676.
    int faceCount = 0, dark = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
      for (int x = inner.left(); x <= inner.right(); ++x) {
        faceCount += At(x, y) == face;
        dark += qGray(At(x, y)) < 128;
      }
    const int area = inner.width() * inner.height();
    if (GetParam().lettered) {
      // Multiplying before dividing keeps the integer arithmetic meaningful: an area of 676 needs
      // more than 405 face pixels.
      EXPECT_GT(faceCount, area * 6 / 10);
      // A legend is demanded only for letters, Shift and Enter; other keys may pass without a dark
      // pixel.
      if (b.letter || b.name == "Shift" || b.name == "Enter") {
        EXPECT_GT(dark, 0) << "no legend";
      }
    } else {
      EXPECT_EQ(faceCount, area);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(KeyboardPictures, PicturesTest, ::testing::ValuesIn(Pictures),
                         [](const ::testing::TestParamInfo<Picture> &info) {
                           // Test names may not contain a dot, so the extension is cut:
                           // "vorpix4.bmp" becomes "vorpix4".
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

TEST(PicturePairs, LetteredAndBlankPicturesShowTheSameKeys) {
  for (bool small : {false, true}) {
    QImage lettered(QString::fromStdString(PathOf(small ? SmallLetteredPicture : LargeLetteredPicture)));
    QImage blank(QString::fromStdString(PathOf(small ? SmallBlankPicture : LargeBlankPicture)));
    ASSERT_FALSE(lettered.isNull());
    // This also catches a blank picture that failed to load, since a null QImage has size 0 by 0.
    ASSERT_EQ(lettered.size(), blank.size());
    lettered = lettered.convertToFormat(QImage::Format_RGB32);
    blank = blank.convertToFormat(QImage::Format_RGB32);
    // Outside the key faces the two are the same picture.
    const QRgb face = blank.pixel(BoxesOf(small)[DrillKeyCount].rect.center());
    int differ = 0;
    for (int y = 0; y < blank.height(); ++y)
      for (int x = 0; x < blank.width(); ++x)
        if (lettered.pixel(x, y) != blank.pixel(x, y)) {
          ++differ;
          EXPECT_EQ(blank.pixel(x, y), face) << x << "," << y;
          // Leaves the whole test at the first stray pixel, which avoids a flood of failures but
          // also skips any size still to come.
          if (blank.pixel(x, y) != face) return;
        }
    // Without this, two identical pictures would pass.
    EXPECT_GT(differ, 0);
  }
}
}  // namespace
