// What the beginners' drill leaves on the screen: each key and each frame of the hand redraws only
// what it changed, and the screen is then exactly what a repaint of the whole window draws.
#include <QFile>

#include "main/Guide.h"
#include "support/DrillHarness.h"
#include "support/ScreenCheck.h"

namespace {
// Where the guide's drawing can have left pixels on the main window.
QRegion GuideInk(TGVmainForm &f) {
  QRegion r;
  for (const CanvasOp &op : f.Canvas().Ops()) r += op.InkBounds();
  return r;
}
}  // namespace

class DrillScreenTest : public DrillTest {
protected:
  // The drill on the real keyboard picture, the hands after the shortest delay.
  TGVmainForm &Started() {
    TGVmainForm &f = StartDrill(1);  // Top Row Only: drill keys 11 to 20 are q to p
    const QString picture = QString(GVT_TEST_DATA_DIR) + "/vorpix4.bmp";
    EXPECT_TRUE(QFile::exists(picture));
    f.Image1->LoadPicture(picture.toStdString());
    HandDelayDlg->ComboBox1->SetText("No Delay");
    return f;
  }
  // The frames of the hand, each checked.
  void Frames(TGVmainForm &f, const std::string &when) {
    for (int frame = 1; frame <= 3 && f.BeginnersTimer->Enabled(); ++frame) {
      clock_.Advance(f.BeginnersTimer->Interval());
      EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), when + ", frame " + std::to_string(frame)));
    }
  }
};

TEST_F(DrillScreenTest, EveryKeyAndFrameOfASetLeavesTheScreenAsAWholeRepaintDraws) {
  TGVmainForm &f = Started();
  ASSERT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "the drill before a set"));
  Draw(11, 20);  // q: a left-hand key off the home row, three frames
  Press(' ');
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "the starting Space"));
  Frames(f, "q");
  Draw(16, 20);  // y: the other hand
  Press('q');
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "q typed"));
  Frames(f, "y");
  Press('x');  // a miss: the same target again
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "x for y"));
  Frames(f, "y again");
  Press(' ');  // the hands again
  Frames(f, "y after Space");
  for (int k = 0; Gv.CharsDone <= Gv.SetSize + 1 && k < 20; ++k) {
    Draw(11 + (k * 3) % 10, 20);
    const char typed = Guide.TargetChar;
    Press(typed);
    EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), std::string(1, typed) + " typed"));
    Frames(f, "after " + std::string(1, typed));
  }
  ASSERT_EQ(Guide.TargetChar, '\r');  // the Enter key highlighted, the right hand on it
  Press('\r');
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "the set's results"));
  Press('\x1b');
  EXPECT_TRUE(ShowsWhatAWholeRepaintDraws(f.Window(), "the drill left"));
}

TEST_F(DrillScreenTest, AKeyRedrawsOnlyTheGuideItWipesNotTheWholePicture) {
  TGVmainForm &f = Started();
  Draw(11, 20);
  Press(' ');
  Frames(f, "q");
  const QRegion ink = GuideInk(f);
  ASSERT_FALSE(ink.isEmpty());
  OnScreen(f.Window());
  PaintWatch watch(f.Container());
  Draw(16, 20);
  Press('q');
  OnScreen(f.Window());
  EXPECT_FALSE(watch.painted.isEmpty()) << "the guide is wiped from the screen";
  EXPECT_TRUE(watch.painted.subtracted(ink).isEmpty()) << "only where the guide was";
  EXPECT_LT(Area(watch.painted), f.Image1->Width() * f.Image1->Height() / 2);
  // With no guide on the picture, a key leaves the main window's own area alone.
  watch.painted = {};
  Draw(12, 20);
  Press('y');
  OnScreen(f.Window());
  EXPECT_TRUE(watch.painted.intersected(f.Image1->BoundsRect()).isEmpty());
}
