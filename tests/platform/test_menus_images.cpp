#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "support/PlatformFixture.h"

using MenusImagesTest = PlatformFixture;

TEST_F(MenusImagesTest, MenuTreeKeepsCaptionsSeparatorsAndTopLevelEnabling) {
  TForm *f = NewShownForm();
  TMainMenu menu;
  TMenuItem *lessons = menu.Add("Lessons1", "Lesson&s");
  int exits = 0;
  new TMenuItem(lessons, "Return1", "&Return");
  new TMenuItem(lessons, "N1", "-");
  auto *exit = new TMenuItem(lessons, "ExitGorvane1", "&Exit Gorvane", [&] { ++exits; });
  f->SetMenu(&menu);
  auto *bar = f->Window()->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 1);
  QAction *top = bar->actions()[0];
  EXPECT_EQ(top->text().toStdString(), "Lesson&s");
  QList<QAction *> items = top->menu()->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(menu.Find("ExitGorvane1"), exit);

  lessons->SetEnabled(false);
  EXPECT_FALSE(top->isEnabled());
  exit->Click();
  EXPECT_EQ(exits, 0) << "an item under a disabled menu cannot be chosen";
  lessons->SetEnabled(true);
  items[2]->trigger();
  EXPECT_EQ(exits, 1);
  f->SetMenu(nullptr);
}

TEST_F(MenusImagesTest, MissingPictureRaisesTheFileErrorNamingTheFile) {
  TForm *f = NewShownForm();
  auto *img = new TImage(f, "Image1");
  img->AutoSize = true;
  try {
    img->LoadPicture("no-such-picture.bmp");
    FAIL() << "no error raised";
  } catch (const EFOpenError &e) {
    EXPECT_NE(e.Message().find("no-such-picture.bmp"), std::string::npos) << e.Message();
  }
  QTemporaryDir dir;
  QImage pic(40, 20, QImage::Format_RGB32);
  pic.fill(Qt::red);
  const QString path = dir.filePath("pic.bmp");
  ASSERT_TRUE(pic.save(path, "BMP"));
  img->LoadPicture(path.toStdString());
  EXPECT_EQ(img->Width(), 40) << "auto size takes the picture's size";
  EXPECT_EQ(img->Height(), 20);
}

TEST_F(MenusImagesTest, ScrollBoxRangeIncrementAndPosition) {
  TForm *f = NewShownForm();
  auto *box = new TScrollBox(f, "ScrollBox1");
  box->SetBounds(0, 0, 200, 100);
  box->SetVertRange(3200);
  box->SetVertIncrement(16);
  box->SetVertPosition(480);
  EXPECT_EQ(box->VertRange(), 3200);
  EXPECT_EQ(box->VertIncrement(), 16);
  EXPECT_EQ(box->VertPosition(), 480);
  EXPECT_EQ(box->Area()->verticalScrollBar()->singleStep(), 16);
  box->SetVertPosition(0);
  EXPECT_EQ(box->VertPosition(), 0);
}

TEST(KeyCharacters, OnlyCodePageCharactersArriveAsKeys) {
  struct Case {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers mods;
    int expected;
  } cases[] = {
      {Qt::Key_A, "a", Qt::NoModifier, 'a'},
      {Qt::Key_A, "A", Qt::ShiftModifier, 'A'},
      {Qt::Key_Ampersand, "&", Qt::ShiftModifier, '&'},
      {Qt::Key_Space, " ", Qt::NoModifier, ' '},
      {Qt::Key_Return, "\r", Qt::NoModifier, 13},
      {Qt::Key_Tab, "\t", Qt::NoModifier, 0},
      {Qt::Key_Z, "\x1a", Qt::ControlModifier, 26},
      {Qt::Key_unknown, QString::fromUtf8("\xc3\xa9"), Qt::NoModifier, 0xE9},  // é is in the code page
      {Qt::Key_unknown, QString::fromUtf8("\xc4\x81"), Qt::NoModifier, 0},     // ā is not
      {Qt::Key_unknown, QString::fromUtf8("\xf0\x9f\x98\x80"), Qt::NoModifier, 0},
      {Qt::Key_F5, "", Qt::NoModifier, 0},
  };
  for (const auto &c : cases) {
    QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.text);
    EXPECT_EQ(static_cast<unsigned char>(KeyCharOf(&e)), c.expected) << c.text.toStdString();
  }
}
