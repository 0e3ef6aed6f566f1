#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QFile>
#include <QImageReader>
#include <cstdlib>
#include <gtest/gtest.h>

#include <QPointer>
#include <memory>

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
  // The caption "-" makes a separator. It still takes a place in the list, so Exit is items[2]
  // below.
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
  // The item itself was not disabled, and this call goes past the Qt menu, so Click has to look at
  // the parent's state.
  exit->Click();
  EXPECT_EQ(exits, 0) << "an item under a disabled menu cannot be chosen";
  lessons->SetEnabled(true);
  items[2]->trigger();
  EXPECT_EQ(exits, 1);
  // The menu is a local of the test while the form lives on, so the form lets go of it first.
  f->SetMenu(nullptr);
}

// The menu bar is in the system's menu font whatever the form's font is.
TEST_F(MenusImagesTest, MenuBarKeepsTheMenuFontUnderABoldForm) {
  TForm *f = NewShownForm();
  // Qt passes a widget's font down to its children, and the menu bar sits under the window, so it
  // has to be kept apart from this bold italic.
  f->SetFont(FontOf("MS Sans Serif", 16, fsBold | fsItalic));
  TMainMenu menu;
  menu.Add("Lessons1", "Lesson&s");
  f->SetMenu(&menu);
  auto *bar = f->Window()->findChild<QMenuBar *>();
  ASSERT_NE(bar, nullptr);
  QFont system = QApplication::font("QMenuBar");
  EXPECT_EQ(bar->font().weight(), system.weight());
  EXPECT_EQ(bar->font().italic(), system.italic());
  EXPECT_EQ(bar->font().family(), system.family());
  // Compared as resolved pixels, because a font given in points reports no pixel size of its own.
  EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(system).pixelSize());
  f->SetMenu(nullptr);
}

// The check mark is the program's: choosing the item runs its handler and nothing else moves it.
TEST_F(MenusImagesTest, CheckedItemShowsItsMarkAndOnlyCodeChangesIt) {
  TForm *f = NewShownForm();
  TMainMenu menu;
  TMenuItem *options = menu.Add("Options1", "&Options");
  auto *beep = new TMenuItem(options, "Beep1", "&Beep");
  beep->SetChecked(true);  // before the menu is shown
  int clicks = 0;
  auto *sans = new TMenuItem(options, "Sans1", "&Sans", [&] { ++clicks; });
  f->SetMenu(&menu);
  QList<QAction *> items = f->Window()->findChild<QMenuBar *>()->actions()[0]->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(beep->Checked());
  // The mark was set before SetMenu, so attaching has to carry it over to the action.
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_FALSE(items[1]->isChecked());

  // A checkable QAction flips its own mark when triggered. That flip must not remain on the action
  // or reach the item.
  items[1]->trigger();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(sans->Checked()) << "choosing an item does not check it";
  EXPECT_FALSE(items[1]->isChecked());
  // The handler is replaced after the menu is attached, so the action has to call what OnClick
  // holds when it is triggered.
  sans->OnClick = [&] { sans->SetChecked(!sans->Checked()); };
  // The handler turns the mark from off to on. If Qt's own flip also counted, the two would cancel
  // out.
  items[1]->trigger();
  EXPECT_TRUE(sans->Checked());
  EXPECT_TRUE(items[1]->isChecked());
  beep->SetChecked(false);
  EXPECT_FALSE(items[0]->isChecked());
  f->SetMenu(nullptr);
}

// A form's menus are its window's: nothing of them outlives the form.
TEST_F(MenusImagesTest, FreedFormTakesItsMenusWithIt) {
  auto *f = new TForm("Form2");
  Application.Register(f);
  // Held by pointer so that the test sets the order of destruction: the form first, then the menu.
  auto menu = std::make_unique<TMainMenu>();
  TMenuItem *file = menu->Add("File1", "&File");
  TMenuItem *sub = new TMenuItem(file, "Open1", "&Open");
  // A child under Open turns it into a submenu, so the tree needs two QMenu objects, one for File
  // and one for Open.
  new TMenuItem(sub, "Recent1", "&Recent");
  f->SetMenu(menu.get());
  f->SetMenu(menu.get());  // attached twice: the first menus are not left behind
  auto *bar = f->Window()->findChild<QMenuBar *>();
  // A QPointer becomes null when its object is deleted, which is how the end of each menu is seen
  // below.
  QPointer<QMenu> top = bar->actions()[0]->menu();
  QPointer<QMenu> inner = top->actions()[0]->menu();
  ASSERT_TRUE(top && inner);
  // Four here would mean that the first SetMenu left its pair behind.
  EXPECT_EQ(f->Window()->findChildren<QMenu *>().size(), 2);
  delete f;
  // Delivers deletions put off with deleteLater, which would otherwise wait for the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(top.isNull());
  EXPECT_TRUE(inner.isNull());
  menu.reset();  // the items outlive the window without touching it
}

TEST_F(MenusImagesTest, MissingPictureRaisesTheFileErrorNamingTheFile) {
  TForm *f = NewShownForm();
  auto *img = new TImage(f, "Image1");
  img->SetAutoSize(true);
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
  // The name's suffix says the kind of picture: another format under a bitmap's name is refused
  // with the same message, and the picture shown is kept.
  const QString wrong = dir.filePath("other.bmp");
  // The bytes are a valid PNG, so a loader that went by content alone would accept them.
  ASSERT_TRUE(pic.save(wrong, "PNG"));
  EXPECT_THROW(img->LoadPicture(wrong.toStdString()), EFOpenError);
  EXPECT_EQ(img->Picture().Width(), 40);
}

// A 24-bit bitmap of width x |height| whose pixel (x, y) is Colour(x, y); a negative height
// stores the rows top-down. 'cut' drops that many bytes from the end.
static QColor Colour(int x, int y) { return QColor(10 + 40 * x, 200 - 30 * y, 7 * x + 11 * y); }
static QByteArray Bitmap24(int width, int height, int cut = 0) {
  // Rows are filled up to a multiple of four bytes: width 5 needs 15 and takes 16, width 7 needs
  // 21 and takes 24.
  const int rows = std::abs(height), stride = (width * 3 + 3) & ~3;
  // The 54 header bytes and the rows start as zeros, so row padding and unused header fields need
  // no writing.
  QByteArray b(54 + stride * rows, '\0');
  // Stores the low n bytes of v from offset at, lowest byte first, as the bitmap format wants its
  // numbers.
  auto put = [&](int at, quint32 v, int n) {
    for (int i = 0; i < n; ++i) b[at + i] = char(v >> (8 * i));
  };
  b[0] = 'B';
  b[1] = 'M';
  // This is the size before the chop at the end, so a cut bitmap is shorter than its own header
  // claims.
  put(2, b.size(), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, width, 4);
  // A negative height keeps its sign in two's complement: -4 is stored as FC FF FF FF.
  put(22, quint32(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < width; ++x) {
      // A positive height puts the bottom row first. With 3 rows, y = 0 is stored last, at 54 + 2
      // * stride, and y = 2 at 54; a negative height stores y = 0 at 54.
      const int at = 54 + stride * (height > 0 ? rows - 1 - y : y) + 3 * x;
      // Red reaches 250 at x = 6 and green falls to 20 at y = 6, so pictures compared pixel by
      // pixel stay within those coordinates.
      const QColor c = Colour(x, y);
      // Blue is the lowest byte, so each pixel lies in the file as blue, green, red.
      put(at, quint32(c.blue() | c.green() << 8 | c.red() << 16), 3);
    }
  b.chop(cut);
  return b;
}

TEST(Pictures, BitmapsReadPixelForPixel) {
  QTemporaryDir dir;
  struct Case {
    const char *what;
    QByteArray bytes;
    int width, height;
  } cases[] = {
      {"bottom-up, rows padded", Bitmap24(5, 3), 5, 3},
      {"top-down", Bitmap24(7, -4), 7, 4},
      {"one pixel", Bitmap24(1, 1), 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = dir.filePath("pic.bmp");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    TPicture p;
    p.LoadFromFile(path.toStdString());
    ASSERT_EQ(p.Width(), c.width);
    ASSERT_EQ(p.Height(), c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) ASSERT_EQ(p.Image().pixelColor(x, y), Colour(x, y)) << x << "," << y;
  }
  // Other bitmaps still load (a palette one), and a cut-off one is refused, also where the general
  // reader would fill its missing rows with black.
  QImage indexed(6, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(1, 2, 3), qRgb(250, 0, 9)});
  indexed.fill(1);
  const QString palette = dir.filePath("palette.bmp");
  ASSERT_TRUE(indexed.save(palette, "BMP"));
  TPicture p;
  p.LoadFromFile(palette.toStdString());
  EXPECT_EQ(p.Image().pixelColor(5, 1), QColor(250, 0, 9));
  const QString cut = dir.filePath("cut.bmp");
  QFile f(cut);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Bitmap24(8, 8, 40));
  f.close();
  TPicture q;
  EXPECT_THROW(q.LoadFromFile(cut.toStdString()), EFOpenError);
}

// A picture read ahead loads as it would have, and only into the load it was read for.
TEST(Pictures, ReadAheadLoadsTheSamePictureOrNone) {
  QTemporaryDir dir;
  const auto write = [&](const char *name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
    // string.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path.toStdString();
  };
  // The sides are swapped, so a mix-up of the two files shows in the width.
  const std::string wide = write("wide.bmp", Bitmap24(6, 2)), tall = write("tall.bmp", Bitmap24(2, 6));
  TPicture p;
  TPicture::ReadAhead(wide);
  p.LoadFromFile(wide);
  ASSERT_EQ(p.Width(), 6);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(p.Image().pixelColor(x, 1), Colour(x, 1));

  // Read ahead for one file, then another is loaded: it gets its own pixels, and the first
  // file, changed since, is read anew.
  TPicture::ReadAhead(wide);
  p.LoadFromFile(tall);
  EXPECT_EQ(p.Width(), 2);
  EXPECT_EQ(p.Height(), 6);
  write("wide.bmp", Bitmap24(4, 4));
  // The file was 6 wide when it was read ahead. A width of 4 now shows that the early copy was not
  // used after the load of the other file.
  p.LoadFromFile(wide);
  EXPECT_EQ(p.Width(), 4);

  // A missing or damaged picture fails as it does unread.
  const std::string missing = dir.filePath("missing.bmp").toStdString();
  TPicture::ReadAhead(missing);
  // ReadAhead stands outside the try: it must raise nothing for a missing file and leave the error
  // to the load.
  try {
    p.LoadFromFile(missing);
    ADD_FAILURE() << "no error raised";
  } catch (const EFOpenError &e) {
    EXPECT_NE(e.Message().find("missing.bmp"), std::string::npos);
  }
  const std::string cut = write("cut.bmp", Bitmap24(8, 8, 40));
  TPicture direct, ahead;
  bool directFails = false, aheadFails = false;
  try { direct.LoadFromFile(cut); } catch (const EFOpenError &) { directFails = true; }
  TPicture::ReadAhead(cut);
  try { ahead.LoadFromFile(cut); } catch (const EFOpenError &) { aheadFails = true; }
  // The plain load sets the standard: reading ahead may neither hide a failure nor cause one.
  EXPECT_EQ(aheadFails, directFails);
  EXPECT_EQ(ahead.Image().size(), direct.Image().size());
}

TEST_F(MenusImagesTest, ScrollBoxRangeIncrementAndPosition) {
  TForm *f = NewShownForm();
  auto *box = new TScrollBox(f, "ScrollBox1");
  box->SetBounds(0, 0, 200, 100);
  box->SetVertRange(3200);
  box->SetVertIncrement(16);
  // A view 100 high can scroll about 3100 over a range of 3200, so 480 is not clipped.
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
    // Zero means that the key gives no character. Tab expects it although its event carries text,
    // and so does a character that needs two UTF-16 units.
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
    // The result is a char, which may be signed; without the cast 0xE9 could compare as -23.
    EXPECT_EQ(static_cast<unsigned char>(KeyCharOf(&e)), c.expected) << c.text.toStdString();
  }
}
