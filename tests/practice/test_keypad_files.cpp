// The installation's files of the keypad trainer and the speed tests, as the build made them:
// the keypad picture against the trainer's key table, and the test files against the window.
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "practice/KeypadKeys.h"

namespace {
bool Dark(const QImage &img, int x, int y) { return img.pixelColor(x, y).lightness() < 110; }
bool Face(const QImage &img, int x, int y) { return img.pixelColor(x, y).lightness() > 220; }
}  // namespace

TEST(KeypadPicture, KeyOutlinesLieOnTheTrainersBoxes) {
  QImage img(QString(GVT_TEST_DATA_DIR) + "/" + KeypadPicture);
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.width(), KeypadPictureWidth);
  EXPECT_EQ(img.height(), KeypadPictureHeight);
  std::vector<KeypadKey> keys(std::begin(KeypadKeys), std::end(KeypadKeys));
  keys.push_back(KeypadEnterKey);
  for (const KeypadKey &k : keys) {
    const int midX = (k.Left + k.Right) / 2, midY = (k.Top + k.Bottom) / 2;
    const std::string key = k.Char == 13 ? "Enter" : std::string(1, k.Char);
    // The outline on the box's own edge pixels (right and bottom edges excluded), the case outside.
    EXPECT_TRUE(Dark(img, k.Left, midY) && Dark(img, k.Right - 1, midY)) << key;
    EXPECT_TRUE(Dark(img, midX, k.Top) && Dark(img, midX, k.Bottom - 1)) << key;
    EXPECT_FALSE(Dark(img, k.Left - 1, midY) || Dark(img, k.Right, midY)) << key;
    EXPECT_FALSE(Dark(img, midX, k.Top - 1) || Dark(img, midX, k.Bottom)) << key;
    if (k.Char == 13) continue;
    // Blank where the trainer writes the key's character.
    for (int y = std::max(k.LabelY, k.Top) + 2; y < k.LabelY + 14; ++y)
      for (int x = k.LabelX; x < k.LabelX + 8; ++x) ASSERT_TRUE(Face(img, x, y)) << key << " at " << x << "," << y;
  }
}

TEST(TestFiles, EachHoldsTenLinesThatFitTheWindow) {
  QDir dir(GVT_TEST_DATA_DIR);
  const QStringList files = dir.entryList({"*.tst"}, QDir::Files);
  EXPECT_GE(files.size(), 5);
  EXPECT_TRUE(files.contains("test1.tst"));
  for (const QString &name : files) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_EQ(lines.size(), 11) << name.toStdString();  // ten lines, each ended
    EXPECT_TRUE(lines.back().isEmpty()) << name.toStdString();
    for (int i = 0; i < 10; ++i) {
      const QByteArray &l = lines[i];
      EXPECT_FALSE(l.isEmpty()) << name.toStdString() << " line " << i + 1;
      // 10 pixels a letter from x 8, and the "<E>" prompt after the last: 59 letters fit 632.
      EXPECT_LE(l.size(), 59) << name.toStdString() << " line " << i + 1;
      for (char c : l) EXPECT_TRUE(c >= 32 && c <= 126) << name.toStdString() << " line " << i + 1;
      EXPECT_NE(l.back(), ' ') << name.toStdString() << " line " << i + 1;
    }
  }
}
