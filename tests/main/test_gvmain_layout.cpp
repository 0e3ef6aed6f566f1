// Screen classes and the layout rules (with FormCreate and FormShow).
#include <QImage>

#include "main/Charts.h"
#include "support/MainWindowHarness.h"

namespace {
// Each row gives the screen first (width, ppi, version, explorer) and then the window, fonts and
// picture expected from it. The two halves are filled by position, so a new field must be added to
// the rows of the table below as well.
struct ScreenCase {
  int width, ppi;
  std::uint32_t version;
  bool explorer;  // "explorer.exe" in the Windows directory
  int windowWidth, windowHeight;
  int captionPoints, valuePoints;  // 0: the stored fonts stay
  bool small640;
  const char *picture;
};

// GoogleTest prints a failing parameter through this operator. std::hex stays set on a stream
// until it is changed, so std::dec puts it back for whatever is printed next. A row reads like
// "1024px/120ppi/va03+explorer".
std::ostream &operator<<(std::ostream &o, const ScreenCase &c) {
  return o << c.width << "px/" << c.ppi << "ppi/v" << std::hex << c.version << std::dec << (c.explorer ? "+explorer" : "");
}

// The low byte is the major number and the high byte the minor one: 0x5F03 is 3 and 95, joined to
// 395, and 0x0A03 is 3 and 10, joined to 310.
constexpr std::uint32_t kV395 = 0x5F03, kV310 = 0x0A03;
}  // namespace

class ScreenClassTest : public MainWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

// The screen, the version, the Windows directory and the picture files are all in place before
// Create, because the layout checked here is worked out while the form is created. A value set
// after that call would not reach these checks.
TEST_P(ScreenClassTest, FormCreateLaysOutTheWindowForTheScreen) {
  const ScreenCase &c = GetParam();
  Screen.Override(c.width, c.ppi);
  SystemInformation().version = c.version;
  if (c.explorer) {
    SystemInformation().windowsDirectory = dir_.filePath("WINDOWS").toStdString();
    QDir(dir_.path()).mkdir("WINDOWS");
    // An empty file is enough, since only its presence counts. Leaving the block destroys the
    // QFile, which closes it before the form is made.
    QFile f(dir_.filePath("WINDOWS/explorer.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The two lettered pictures differ in size, so the test can tell which one was loaded.
  WritePictures();
  QImage big(20, 10, QImage::Format_RGB32), small(12, 6, QImage::Format_RGB32);
  big.fill(Qt::white);
  small.fill(Qt::black);
  // Saved after WritePictures, so these are the files that stand under the two names when the form
  // loads its picture.
  ASSERT_TRUE(big.save(Path("vorpix4.bmp"), "BMP"));
  ASSERT_TRUE(small.save(Path("vorpix9.bmp"), "BMP"));
  TGVmainForm &f = Create(false);

  EXPECT_TRUE(dialogs_.empty());
  EXPECT_EQ(f.Width(), c.windowWidth);
  EXPECT_EQ(f.Height(), c.windowHeight);
  // The limit is 112 pixels per inch. The table's 96 lies below it and its 120 and 144 lie above.
  EXPECT_EQ(Gv.LargeFonts, c.ppi >= 112);
  EXPECT_EQ(Gv.Small640Layout, c.small640);
  // The picture is recognised by its width alone: 20 for vorpix4.bmp and 12 for vorpix9.bmp, as
  // drawn above.
  EXPECT_EQ(f.Image1->Picture().Width(), std::string(c.picture) == "vorpix4.bmp" ? 20 : 12);
  if (c.captionPoints) {
    // The casts give the braced list a single element type. Without them the loop could not deduce
    // one from pointers to different control classes.
    for (TControl *k : {(TControl *)f.Label185, (TControl *)f.Label13, (TControl *)f.Label91, (TControl *)f.Panel22,
                        (TControl *)f.Label43})
      EXPECT_EQ(k->Font().Size(), c.captionPoints) << k->Name();
    for (TControl *k : {(TControl *)f.label192, (TControl *)f.label197})
      EXPECT_EQ(k->Font().Size(), c.valuePoints) << k->Name();
    // These three labels follow the value size except in the 640 x 480 layout, where they get 8
    // points while valuePoints is 9. The 640 layout test checks them there.
    if (!c.small640) {
      for (TControl *k : {(TControl *)f.label14, (TControl *)f.label90, (TControl *)f.label92})
        EXPECT_EQ(k->Font().Size(), c.valuePoints) << k->Name();
    }
  } else {
    // The stored layout: 15-pixel fonts in the value boxes, nothing re-laid out.
    EXPECT_EQ(f.label192->Font().Height(), 15);
    // This also holds for the row with 640 pixels and 120 ppi: the window shrinks to 640 x 480,
    // yet the picture keeps its stored 587 x 286.
    EXPECT_EQ(f.Image1->BoundsRect(), QRect(103, 268, 587, 286));
  }
}

// Two neighbouring rows often differ in one input, which shows what that input does. At 1024
// pixels, 120 ppi and version 3.10 the height is 616 without explorer.exe and 608 with it, the
// same 608 that version 3.95 gets.
INSTANTIATE_TEST_SUITE_P(
    ScreenClasses, ScreenClassTest,
    ::testing::Values(
        // W > 810: large statistics fonts with small fonts; medium and 608/616 with large fonts.
        ScreenCase{1024, 96, kV395, false, 800, 600, 12, 11, false, "vorpix4.bmp"},
        ScreenCase{1024, 120, kV395, false, 800, 608, 10, 10, false, "vorpix4.bmp"},
        ScreenCase{1024, 120, kV310, false, 800, 616, 10, 10, false, "vorpix4.bmp"},
        ScreenCase{1024, 120, kV310, true, 800, 608, 10, 10, false, "vorpix4.bmp"},
        ScreenCase{1280, 144, kV310, false, 800, 616, 10, 10, false, "vorpix4.bmp"},
        // W = 800: large statistics fonts with small fonts, small ones with large fonts.
        ScreenCase{800, 96, kV395, false, 800, 600, 12, 11, false, "vorpix4.bmp"},
        ScreenCase{800, 120, kV395, false, 800, 600, 10, 9, false, "vorpix4.bmp"},
        ScreenCase{800, 120, kV310, false, 800, 600, 10, 9, false, "vorpix4.bmp"},
        // 650..799: the stored layout, and with it the large picture (at 650 too).
        ScreenCase{650, 96, kV395, false, 800, 600, 0, 0, false, "vorpix4.bmp"},
        ScreenCase{700, 96, kV395, false, 800, 600, 0, 0, false, "vorpix4.bmp"},
        ScreenCase{799, 120, kV395, false, 800, 600, 0, 0, false, "vorpix4.bmp"},
        // 801..810 with small fonts: no re-layout, 800 x 600 by the resize rule.
        ScreenCase{805, 96, kV395, false, 800, 600, 0, 0, false, "vorpix4.bmp"},
        // Under 650: the 640 x 480 re-layout with small fonts; with large fonts only the resize
        // rule, so the picture stays the large one that the stored layout has room for.
        ScreenCase{640, 96, kV395, false, 640, 480, 10, 9, true, "vorpix9.bmp"},
        ScreenCase{640, 120, kV395, false, 640, 480, 0, 0, false, "vorpix4.bmp"}));

// The outer size of 800 x 600 loses 6 pixels in width and 46 in height to reach the client area.
// The 640 layout loses the same amounts: 640 x 480 becomes 634 x 434.
TEST_F(MainWindowTest, ClientAreaOfTheStoredWindowIs794x554) {
  TGVmainForm &f = Create();
  EXPECT_EQ(f.Width(), 800);
  EXPECT_EQ(f.Height(), 600);
  EXPECT_EQ(f.ClientWidth(), 794);
  EXPECT_EQ(f.ClientHeight(), 554);
  EXPECT_EQ(f.Left(), 0);
  EXPECT_EQ(f.Top(), 0);
  // Panel1 and Panel2 cover the same rectangle, so their Visible flags decide which one the user
  // sees.
  EXPECT_EQ(f.Panel2->BoundsRect(), QRect(0, 0, 794, 270));
  EXPECT_EQ(f.Panel1->BoundsRect(), QRect(0, 0, 794, 270));
  // The picture starts two pixels above the panels' lower edge at 270 and ends at 268 + 286 = 554,
  // the bottom of the client area.
  EXPECT_EQ(f.Image1->BoundsRect(), QRect(103, 268, 587, 286));
  // The last of the seven rows starts at 273 + 240 = 513 and ends at 550, still inside the 554
  // pixels. Sideways the left column ends at 101, the picture runs from 103 to 690 and the right
  // column starts at 692.
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(f.LeftColumn()[std::size_t(k)]->BoundsRect(), QRect(2, 273 + 40 * k, 99, 37));
    EXPECT_EQ(f.RightColumn()[std::size_t(k)]->BoundsRect(), QRect(692, 273 + 40 * k, 99, 37));
  }
  // The target row in its wide sizes.
  EXPECT_EQ(f.Bevel5->Width(), 253);
  EXPECT_EQ(f.GreenArrow->Left(), 473);
  EXPECT_EQ(f.CharToTypeLabel->Width(), 30);
  // The bevel is two pixels wider than CharToTypeLabel because it frames the label with one pixel
  // on each side.
  EXPECT_EQ(f.Bevel13->Width(), 32);
  EXPECT_EQ(f.Panel6->Width(), 385);
  EXPECT_EQ(f.Panel6->Height(), 270);
  // Child positions count from the parent, and a child is seen only while its parent is, so moving
  // one of these panels to another parent changes both.
  EXPECT_EQ(f.Panel6->Parent(), f.Panel2);
  EXPECT_EQ(f.Panel17->Parent(), f.Panel1);
  for (TPanel *p : {f.Panel3, f.Panel5, f.Panel14, f.Panel15}) EXPECT_EQ(p->Parent(), f.Panel1);
}

// Coordinates are scaled by 80/100 and then corrected by a few pixels control by control. The
// numbers below therefore differ in places from plain scaling, and rounding matters.
TEST_F(MainWindowTest, The640LayoutAppliesTheBindingCorrections) {
  Screen.Override(640, 96);
  TGVmainForm &f = Create();
  EXPECT_TRUE(Gv.Small640Layout);
  EXPECT_EQ(f.ClientWidth(), 634);
  EXPECT_EQ(f.ClientHeight(), 434);
  // Image1: scaled left 82 + 2, top 214, 462 x 220.
  EXPECT_EQ(f.Image1->BoundsRect(), QRect(84, 214, 462, 220));
  // The side columns end where ArrangeMainButtons puts them for W <= 650.
  const int tops[] = {217, 248, 279, 310, 341, 372, 403};
  // The rows are 31 pixels apart and 30 high, so the last one ends at 403 + 30 = 433, one pixel
  // inside the client height of 434.
  for (int k = 0; k < 7; ++k) {
    TButton *l = f.LeftColumn()[std::size_t(k)], *r = f.RightColumn()[std::size_t(k)];
    EXPECT_EQ(l->Top(), tops[k]) << l->Name();
    EXPECT_EQ(l->Height(), 30) << l->Name();
    EXPECT_EQ(l->Left(), 2);
    EXPECT_EQ(l->Width(), 80);
    EXPECT_EQ(r->Top(), tops[k]) << r->Name();
    // The picture ends at 84 + 462 = 546, which leaves a gap of two pixels before this column. The
    // column ends at 548 + 82 = 630 of the 634 available.
    EXPECT_EQ(r->Left(), 548);
    EXPECT_EQ(r->Width(), 82);
  }
  for (TPanel *p : {f.Panel1, f.Panel2, f.Panel17, f.Panel3, f.Panel5, f.Panel14, f.Panel15})
    EXPECT_EQ(p->Width(), 634) << p->Name();
  // Left - 2 after the scaling of 103 -> 82.
  for (TPanel *p : {f.Panel7, f.Panel21, f.BegStatsPanel}) EXPECT_EQ(p->Left(), 80) << p->Name();
  // The colour panel's choices, made when first needed, are scaled as if made at load.
  f.NeedColourPanel();
  EXPECT_EQ(f.BitBtn2->BoundsRect(), QRect(381, 142, 80, 26));
  EXPECT_EQ(f.Button5->Font().Height(), 10);
  EXPECT_EQ(f.ColourButton("RadioButton11")->Font().Height(), 10);
  EXPECT_EQ(f.Label98->Font().Height(), 10);
  // So are the charts: the chooser's buttons and a chart's first bar on the scaled base line.
  ChartControls &charts = f.NeedCharts();
  EXPECT_EQ(charts.SeeChartButton->BoundsRect(), QRect(35, 147, 96, 29));
  EXPECT_EQ(charts.SeeChartButton->Font().Height(), 12);
  EXPECT_EQ(charts.LetterSpeed.Bars[0]->Left(), 63);
  EXPECT_EQ(charts.LetterSpeed.Bars[0]->Top(), 152);
  EXPECT_EQ(charts.LetterSpeed.KeyCaption->Top(), 152);
  // ComboBox1: scaled 104..130 -> 83..104 (21), + 1.
  EXPECT_EQ(f.ComboBox1->Height(), 22);
  // Naming the element type lets each pointer convert to TControl * by itself, so no casts are
  // needed even where the classes differ.
  for (TControl *c : std::initializer_list<TControl *>{f.Label49, f.label14, f.label84, f.label88, f.label90,
                                                       f.label11, f.label86, f.label92})
    EXPECT_EQ(c->Font().Size(), 8) << c->Name();
  // The frames still frame their controls.
  EXPECT_EQ(f.Bevel13->BoundsRect(), f.CharToTypeLabel->BoundsRect().adjusted(-1, -1, 1, 1));
  // The marks: scaled, then top - 2 and 5 pixels larger.
  EXPECT_EQ(f.GreenArrow->Top(), MulDiv(63, 80, 100) - 2);
  // The target row takes its narrow sizes.
  EXPECT_EQ(f.GreenArrow->Left(), 374);
  // The narrow sizes are set values and not just scaled ones: 253 scaled by 80/100 would give 202,
  // and the arrow's left edge of 473 would give 378 instead of 374.
  EXPECT_EQ(f.Bevel5->Width(), 201);
  EXPECT_EQ(f.CharToTypeLabel->Width(), 24);
  EXPECT_EQ(f.Bevel13->Width(), 26);
  // The width comes from scaling both edges: 497 gives 398 and 473 gives 378, a difference of 20,
  // and 5 more make 25. Scaling the width of 24 by itself would give 19 and so 24.
  EXPECT_EQ(f.GreenArrow->Width(), MulDiv(473 + 24, 80, 100) - MulDiv(473, 80, 100) + 5);
}

TEST_F(MainWindowTest, PlaceFrameBevelsFramesTwelveControls) {
  TGVmainForm &f = Create();
  // Two framed controls are moved first, so that their bevels are out of place and the call has
  // something to correct. The rectangle 30, 40, 50, 20 must lead to 29, 39, 52, 22.
  f.Label1->SetBounds(30, 40, 50, 20);
  f.Panel28->SetBounds(100, 10, 60, 70);
  f.PlaceFrameBevels();
  EXPECT_EQ(f.Bevel4->BoundsRect(), QRect(29, 39, 52, 22));
  EXPECT_EQ(f.Bevel3->BoundsRect(), QRect(99, 9, 62, 72));
  const std::pair<TControl *, TBevel *> pairs[] = {
      {f.Shape4, f.Bevel78},          {f.Shape3, f.Bevel97},           {f.Shape5, f.Bevel87},
      {f.Bevel1, f.Bevel8},           {f.Panel28, f.Bevel3},           {f.CharToTypeLabel, f.Bevel13},
      {f.BegCorrectLabel, f.Bevel14}, {f.BegYouMissedLabel, f.Bevel15}, {f.BegByTypingLabel, f.Bevel16},
      {f.Label1, f.Bevel4},           {f.Label8, f.Bevel6},            {f.Label10, f.Bevel11}};
  for (auto [c, b] : pairs) {
    // Bounds are relative to the parent, so equal numbers place a frame around its control only if
    // both have the same parent.
    EXPECT_EQ(b->Parent(), c->Parent()) << b->Name();
    EXPECT_EQ(b->BoundsRect(), c->BoundsRect().adjusted(-1, -1, 1, 1)) << b->Name();
  }
}

TEST_F(MainWindowTest, WindowsInformationJoinsMajorAndMinorDigits) {
  SystemInformation().version = 0x0A03;
  SystemInformation().windowsDirectory = "C:\\WINDOWS";
  GetWindowsInfo();
  EXPECT_EQ(Gv.WindowsVersion, 310);
  EXPECT_EQ(Gv.WindowsDir.str(), "C:\\WINDOWS");
  SystemInformation().version = 0x5F03;
  GetWindowsInfo();
  EXPECT_EQ(Gv.WindowsVersion, 395);
  // The minor number adds its digits without padding, so 4.0 becomes 40 and not 400.
  SystemInformation().version = 0x0004;  // 4.0
  GetWindowsInfo();
  EXPECT_EQ(Gv.WindowsVersion, 40);
  // The directory is cut to 144 characters.
  SystemInformation().windowsDirectory = std::string(200, 'd');
  GetWindowsInfo();
  EXPECT_EQ(Gv.WindowsDir.Length(), 144);
}

// Either sign is enough by itself: explorer.exe in the Windows directory or a version of 3.95. The
// steps switch them on and off one at a time.
TEST_F(MainWindowTest, NewerShellByVersionOrByExplorer) {
  SystemInformation().version = 0x0A03;
  SystemInformation().windowsDirectory = dir_.filePath("WIN").toStdString();
  // Version 3.10 and a directory that does not exist yet: the lookup has to cope with that and
  // answer false.
  EXPECT_FALSE(IsNewerShell());
  QDir(dir_.path()).mkdir("WIN");
  {
    // The inner block closes the file before the question is asked and before the file is removed
    // further down.
    QFile f(dir_.filePath("WIN/explorer.exe"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EXPECT_TRUE(IsNewerShell());
  // Fresh information at every test: the version alone decides once the file is gone.
  QFile::remove(dir_.filePath("WIN/explorer.exe"));
  EXPECT_FALSE(IsNewerShell());
  SystemInformation().version = 0x5F03;
  EXPECT_TRUE(IsNewerShell());
  // The test does not call GetWindowsInfo after changing the version, so IsNewerShell itself must
  // have refreshed the shared value.
  EXPECT_EQ(Gv.WindowsVersion, 395);
}

TEST_F(MainWindowTest, FormShowMovesTheColumnsOnly800WithLargeFonts) {
  struct Case {
    int width, ppi;
    std::uint32_t version;
    // row1 is the top of the second button, and step is the distance from there on. The first
    // button is checked separately because its distance to the second differs from step in some
    // cases.
    int row1, step;
  };
  const Case cases[] = {{800, 120, 0x5F03, 310, 39}, {800, 120, 0x0A03, 309, 38}, {800, 96, 0x5F03, 313, 40},
                        {1024, 120, 0x5F03, 313, 40}};
  for (const Case &c : cases) {
    // Each case starts from a reset program and a new form, because the form reads the screen when
    // it is created.
    ResetProgram();
    Screen.Override(c.width, c.ppi);
    SystemInformation().version = c.version;
    TGVmainForm &f = Create();
    f.Show();
    for (const auto &col : {f.LeftColumn(), f.RightColumn()}) {
      // A step of 40 marks the cases that keep the stored rows, whose first top is 273. The two
      // tighter cases start at 271.
      EXPECT_EQ(col[0]->Top(), c.step == 40 ? 273 : 271) << c.width << "/" << c.ppi;
      for (int k = 1; k < 7; ++k) {
        // With 800 pixels, 120 ppi and version 3.95 the last row is at 310 + 39 * 5 = 505. With
        // version 3.10 it is at 309 + 38 * 5 = 499.
        EXPECT_EQ(col[std::size_t(k)]->Top(), c.row1 + c.step * (k - 1)) << c.width << "/" << c.ppi << " row " << k;
        EXPECT_EQ(col[std::size_t(k)]->Height(), 37);
      }
    }
  }
}

TEST_F(MainWindowTest, ArrangeButtonsByScreenCase) {
  struct Case {
    int width, ppi;
    std::uint32_t version;
    // Eight tops in the order of the array eight below, then the height they share.
    int main[9];
    // Four row tops, then the height they share.
    int lines[5];
  };
  // 650 pixels with small fonts gets the same rows as 640 here, although the form keeps its stored
  // layout at that width: the buttons have a limit of their own that includes 650.
  const Case cases[] = {
      {640, 120, 0x5F03, {217, 341, 372, 403, 248, 279, 372, 403, 30}, {217, 271, 325, 379, 52}},
      {650, 96, 0x5F03, {217, 341, 372, 403, 248, 279, 372, 403, 30}, {217, 271, 325, 379, 52}},
      {800, 120, 0x5F03, {271, 427, 466, 505, 310, 349, 466, 505, 37}, {271, 339, 407, 475, 66}},
      {800, 120, 0x0A03, {271, 423, 461, 499, 309, 347, 461, 499, 37}, {271, 338, 405, 472, 65}},
      {800, 96, 0x0A03, {273, 433, 473, 513, 313, 353, 473, 513, 37}, {273, 343, 413, 484, 66}},
      {1024, 120, 0x0A03, {273, 433, 473, 513, 313, 353, 473, 513, 37}, {273, 343, 413, 484, 66}},
  };
  for (const Case &c : cases) {
    ResetProgram();
    Screen.Override(c.width, c.ppi);
    SystemInformation().version = c.version;
    TGVmainForm &f = Create();
    TButton *eight[] = {f.ButtonHandDelay, f.ButtonBegSoundOn, f.ButtonBegSoundOff, f.ChangeColorsButton,
                        f.SeeAllKeysButton, f.HideKeysButton, f.AddEnterButton, f.NoEnterButton};
    f.ArrangeLinesModeButtons();
    // In the lines layout the first four buttons and the last four use the same four tops, so
    // button i and button i + 4 stand in one row.
    const int rowOf[] = {0, 1, 2, 3, 0, 1, 2, 3};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(eight[i]->Top(), c.lines[rowOf[i]]) << c.width << "/" << c.ppi << " " << eight[i]->Name();
      EXPECT_EQ(eight[i]->Height(), c.lines[4]);
    }
    // Called on top of the lines layout, so it has to set both tops and heights again. At 1024
    // pixels the height goes from 66 back to 37.
    f.ArrangeMainButtons();
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(eight[i]->Top(), c.main[i]) << c.width << "/" << c.ppi << " " << eight[i]->Name();
      EXPECT_EQ(eight[i]->Height(), c.main[8]);
    }
  }
}

TEST_F(MainWindowTest, ShowHideAndEnableButtonSets) {
  TGVmainForm &f = Create();
  // The two key buttons stay visible; the other drill buttons disappear.
  f.HideBeginnerButtons();
  for (TButton *b : f.DrillButtons())
    EXPECT_EQ(b->Visible(), b == f.SeeAllKeysButton || b == f.HideKeysButton) << b->Name();
  f.ShowBeginnerButtons();
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Visible()) << b->Name();
  f.EnableOptionButtons();
  for (TButton *b : f.DrillButtons()) {
    // These are the eight buttons that ArrangeButtonsByScreenCase places. The comparison works
    // both ways: they must be enabled and the others must not be.
    bool option = b == f.NoEnterButton || b == f.AddEnterButton || b == f.HideKeysButton || b == f.SeeAllKeysButton ||
                  b == f.ButtonHandDelay || b == f.ChangeColorsButton || b == f.ButtonBegSoundOff ||
                  b == f.ButtonBegSoundOn;
    EXPECT_EQ(b->Enabled(), option) << b->Name();
  }
  // The other buttons are already disabled at this point, so the loop can expect the whole set to
  // be off.
  f.DisableOptionButtons();
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
  f.EnableDrillButtons();
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  f.DisableDrillButtons();
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
}

TEST_F(MainWindowTest, ResizeSnapsBackUnlessDisabled) {
  struct Case {
    int width, ppi;
    std::uint32_t version;
    int w, h;  // 0: not resized
  };
  const Case cases[] = {{1024, 96, 0x5F03, 800, 600}, {800, 96, 0x5F03, 800, 600}, {1024, 120, 0x5F03, 800, 608},
                        {1024, 120, 0x0A03, 800, 616}, {800, 120, 0x5F03, 800, 600}, {640, 120, 0x5F03, 640, 480},
                        {640, 96, 0x5F03, 640, 480},  {700, 96, 0x5F03, 0, 0}};
  for (const Case &c : cases) {
    ResetProgram();
    Screen.Override(c.width, c.ppi);
    SystemInformation().version = c.version;
    TGVmainForm &f = Create();
    // No width in the table expects 900 x 700 to stay except 700, so a window that keeps this size
    // shows that the rule did not act.
    f.SetBounds(f.Left(), f.Top(), 900, 700);  // a drag of the border
    if (c.w) {
      EXPECT_EQ(f.Width(), c.w) << c.width << "/" << c.ppi;
      EXPECT_EQ(f.Height(), c.h) << c.width << "/" << c.ppi;
    } else {
      EXPECT_EQ(f.Width(), 900);
      EXPECT_EQ(f.Height(), 700);
    }
    // The rule looks at the form's own Enabled flag. Once it is off, 500 x 400 stays even on the
    // screens that snapped back a moment ago.
    f.SetEnabled(false);  // the word game or the keypad trainer is open
    f.SetBounds(f.Left(), f.Top(), 500, 400);
    EXPECT_EQ(f.Width(), 500);
    EXPECT_EQ(f.Height(), 400);
  }
}
