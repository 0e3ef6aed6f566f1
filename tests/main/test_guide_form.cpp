// The keyboard guide on the main window: the colour panel, the pictures behind "See All Keys" and
// "Hide Keys", the hand animation on the window's canvas and the Hand Delay button.
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QTest>

#include "main/Guide.h"
#include "main/Hands.h"
#include "support/DrillHarness.h"

namespace {
// The result points into the given list instead of copying it. The pointers hold only while that
// list is unchanged, so callers ask again after moving the clock.
std::vector<const CanvasOp *> OfKind(const std::vector<CanvasOp> &ops, CanvasOp::Kind kind) {
  std::vector<const CanvasOp *> out;
  for (const auto &op : ops)
    if (op.kind == kind) out.push_back(&op);
  return out;
}
// The hand outline is the only polyline of more than ten points; the latest one is this frame's.
const CanvasOp *LatestOutline(const std::vector<CanvasOp> &ops) {
  // The loop runs to the end without stopping, so a later match replaces an earlier one. Null
  // comes back if no hand has been drawn.
  const CanvasOp *found = nullptr;
  for (const auto &op : ops)
    if (op.kind == CanvasOp::Polyline && op.points.size() > 10) found = &op;
  return found;
}
// Reverses the drawing step: the first point minus the first offset is the hand's position. The
// side has to be right, because the offsets are taken from that hand's own outline.
QPoint HandOrigin(const CanvasOp &outline, bool left) {
  const HandPoint first = HandOutline(left, false)[0];
  return outline.points[0] - QPoint(first.dx, first.dy);
}
}  // namespace

// Adds nothing to the drill's fixture; it gives these tests a suite name of their own.
class GuideFormTest : public DrillTest {};

TEST_F(GuideFormTest, ThePanelHoldsEveryChoiceWithItsCaptionAndLoadState) {
  TGVmainForm &f = Create();
  EXPECT_EQ(f.Panel30->Caption(), "Choose Colors");
  // The panel's contents have to be asked for before captions and choices are read, since Create()
  // does not open the panel.
  f.NeedColourPanel();
  EXPECT_EQ(f.Label98->Caption(), "Comments Window Color");
  EXPECT_EQ(f.BitBtn2->Caption(), "OK");
  EXPECT_EQ(f.Button5->Caption(), "Default");
  for (const ColourChoice &c : ColourChoices) {
    TRadioButton *r = f.ColourButton(c.Button);
    ASSERT_NE(r, nullptr) << c.Button;
    EXPECT_EQ(r->Caption(), c.Caption) << c.Button;
    EXPECT_EQ(r->Checked(), c.CheckedAtLoad) << c.Button;
  }
  // One group per target: checking a choice unchecks only its neighbours of the same target.
  f.ColourButton("RadioButton17")->SetChecked(true);
  // RadioButton17 and RadioButton15 share a target, so one releases the other. RadioButton12 and
  // RadioButton21 belong to other targets and keep their marks.
  EXPECT_FALSE(f.ColourButton("RadioButton15")->Checked());
  EXPECT_TRUE(f.ColourButton("RadioButton12")->Checked());
  EXPECT_TRUE(f.ColourButton("RadioButton21")->Checked());
}

TEST_F(GuideFormTest, EachChoiceShowsTheMomentItReceivesTheFocus) {
  TGVmainForm &f = StartDrill();
  f.ChangeColorsButton->Click();
  for (const ColourChoice &c : ColourChoices) {
    f.ColourButton(c.Button)->UserClick();
    // A choice takes effect through its focus event, not through the click as such. Pending focus
    // changes must be delivered before the results are read.
    Application.SyncFocus();
    EXPECT_TRUE(f.ColourButton(c.Button)->Checked()) << c.Button;
    switch (c.Target) {
    case ColourTarget::HandColour: EXPECT_EQ(f.Canvas().Pen.Color, c.Value) << c.Button; break;
    // Value has two uses: for this target it is a pen width, for the others a colour.
    case ColourTarget::HandWidth: EXPECT_EQ(f.Canvas().Pen.Width, int(c.Value)) << c.Button; break;
    case ColourTarget::Background: EXPECT_EQ(f.Color(), c.Value) << c.Button; break;
    case ColourTarget::StatusBars:
      // Label172 to Label174 are the status bar of the lines drill. They are coloured together
      // with the bar of the beginners' drill, so the choice holds in both.
      for (TLabel *l : {f.Label2, f.RedBarLabel1, f.RedbarLabel2, f.RedBarLabel3, f.Label171, f.Label172, f.Label173,
                        f.Label174, f.Label127})
        EXPECT_EQ(l->Color(), c.Value) << c.Button << " " << l->Name();
      break;
    case ColourTarget::CommentBox:
      EXPECT_EQ(f.Panel28->Color(), c.Value) << c.Button;
      EXPECT_EQ(f.Label47->Color(), c.Value) << c.Button;
      // The comment box needs two colours per choice, background and text, as a dark background
      // would make black text unreadable.
      EXPECT_EQ(f.Label47->Font().Color, c.FontColour) << c.Button;
      EXPECT_EQ(f.CommentsLabel->Font().Color, c.FontColour) << c.Button;  // the box's title stays readable
      break;
    case ColourTarget::TitleFont:
      for (TLabel *l : {f.TitleLabel1, f.TitleLabel2, f.Label161, f.Label170})
        EXPECT_EQ(l->Font().Color, c.Value) << c.Button << " " << l->Name();
      break;
    }
  }
}

// Opening the panel borrows the status bar: the left and right texts are saved in Gv and blanked,
// and the instruction takes the centre. Closing puts the two saved texts back and returns the
// focus to Panel1.
TEST_F(GuideFormTest, OpeningAndClosingThePanelInTheDrill) {
  TGVmainForm &f = StartDrill();
  f.ChangeColorsButton->Click();
  EXPECT_TRUE(Gv.ColorsPanelOpen);
  EXPECT_TRUE(f.Panel7->Visible());
  EXPECT_TRUE(f.BitBtn2->Focused());
  for (TButton *b : f.DrillButtons()) EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.Label98->Font().Color, 0x00000000u);
  EXPECT_EQ(f.RedBarLabel1->Caption(), "");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "");
  EXPECT_EQ(f.RedbarLabel2->Caption(), "Select Colors and Click \"OK\"");
  EXPECT_EQ(Gv.SavedStatusLeft.str(), "Spacebar = Begin");
  EXPECT_EQ(Gv.SavedStatusRight.str(), "Escape = Back to Main Menu");
  Press(' ');  // keys are ignored while the panel is open
  EXPECT_FALSE(Gv.TypingActive);
  EXPECT_EQ(random_.Drawn(), 0u);

  f.BitBtn2->Click();
  EXPECT_FALSE(Gv.ColorsPanelOpen);
  EXPECT_FALSE(f.Panel7->Visible());
  EXPECT_TRUE(f.Panel1->Focused());
  for (TButton *b : f.DrillButtons()) EXPECT_TRUE(b->Enabled()) << b->Name();
  EXPECT_EQ(f.RedBarLabel1->Caption(), "Spacebar = Begin");
  EXPECT_EQ(f.RedBarLabel3->Caption(), "Escape = Back to Main Menu");
  EXPECT_EQ(f.RedbarLabel2->Caption(), "");  // the earlier centre text does not come back
}

TEST_F(GuideFormTest, OpeningThePanelAppliesNoChoice) {
  TGVmainForm &f = StartDrill();
  // Qt delivers focus events just to an active window, so the window is activated first. The
  // result of the wait is dropped, and the test goes on if the platform does not activate it.
  QApplication::setActiveWindow(f.Window());
  (void)QTest::qWaitForWindowActive(f.Window(), 1000);
  f.ChangeColorsButton->SetFocus();  // as a click on it leaves the focus
  Application.SyncFocus();
  f.ChangeColorsButton->Click();
  Application.SyncFocus();
  // If a radio button received the focus on opening, it would apply its colour at once. Navy and
  // the mark on RadioButton12 must survive, which is why the OK button takes the focus.
  EXPECT_EQ(f.Canvas().Pen.Color, clNavy);
  EXPECT_TRUE(f.ColourButton("RadioButton12")->Checked());
  EXPECT_TRUE(f.BitBtn2->Focused());
}

TEST_F(GuideFormTest, InTheLinesDrillTheCommentChoicesAreGreyAndDoNothing) {
  TGVmainForm &f = Ready();
  Gv.LinesModeActive = true;
  f.Label172->SetCaption("left");
  f.Label174->SetCaption("right");
  f.ChangeColorsButton->Click();
  EXPECT_EQ(f.Label98->Font().Color, 0x00808080u);
  for (const char *name : {"RadioButton24", "RadioButton25", "RadioButton26", "RadioButton30"})
    EXPECT_FALSE(f.ColourButton(name)->Enabled()) << name;
  // In this mode the panel uses Label172 to Label174 in place of the drill's three red bar labels,
  // with the same saving and restoring.
  EXPECT_EQ(f.Label173->Caption(), "Select Colors and Click \"OK\"");
  EXPECT_EQ(f.Label172->Caption(), "");
  f.ColourButtonEnter("RadioButton26");  // even reached from code, it changes nothing outside the drill
  EXPECT_EQ(f.Panel28->Color(), clWhite);
  EXPECT_EQ(f.Label47->Font().Color, clBlack);
  f.BitBtn2->Click();
  EXPECT_FALSE(Gv.ColorsPanelOpen);
  EXPECT_EQ(f.Label172->Caption(), "left");
  EXPECT_EQ(f.Label174->Caption(), "right");
  EXPECT_EQ(f.Label173->Caption(), "");
  // Closing the panel re-enables the buttons of the drill that is on. The hand delay applies to
  // the lines drill too, the number of letters does not.
  EXPECT_TRUE(f.ButtonHandDelay->Enabled());  // the lines drill's option buttons
  EXPECT_FALSE(f.ButtonDo10->Enabled());
}

TEST_F(GuideFormTest, DefaultMakesTheHandsRedAndSetsEveryGroupBack) {
  TGVmainForm &f = Create();
  f.NeedColourPanel();
  // The starting colour and the one set by Default differ, navy against red, so the button is not
  // the same as going back to the program's start.
  EXPECT_EQ(f.Canvas().Pen.Color, clNavy);  // the program starts navy
  for (const char *name : {"RadioButton11", "RadioButton13", "RadioButton18", "RadioButton23", "RadioButton28"})
    f.ColourButtonEnter(name);
  // The comment choices do nothing outside the drill, so the box is altered directly to give
  // Default something to undo.
  f.Panel28->SetColor(0x00808000);
  f.Label47->SetFontColor(clWhite);
  f.Button5->Click();  // outside a drill the comment box is set back too
  EXPECT_EQ(f.Canvas().Pen.Color, clRed);
  EXPECT_EQ(f.Canvas().Pen.Width, 2);
  EXPECT_EQ(f.Color(), 0x00804000u);
  // Colours are stored with red in the lowest byte, so 0x00000080 is a dark red.
  EXPECT_EQ(f.Label2->Color(), 0x00000080u);
  EXPECT_EQ(f.Label127->Color(), 0x00000080u);
  EXPECT_EQ(f.Panel28->Color(), clWhite);
  EXPECT_EQ(f.Label47->Color(), clWhite);
  EXPECT_EQ(f.Label47->Font().Color, clBlack);
  EXPECT_EQ(f.TitleLabel1->Font().Color, clNavy);
  for (const char *name : DefaultColourButtons) EXPECT_TRUE(f.ColourButton(name)->Checked()) << name;
  EXPECT_FALSE(f.ColourButton("RadioButton12")->Checked());
}

TEST_F(GuideFormTest, SeeAllAndHideLoadEachPictureOnce) {
  struct Case {
    int width;
    const char *lettered, *blank;
  };
  // The screen width decides which pair of pictures is used: one pair for 1024, another for 640.
  for (const Case &c : {Case{1024, "vorpix4.bmp", "vorpix5.bmp"}, Case{640, "vorpix9.bmp", "vorpix8.bmp"}}) {
    ResetProgram();
    Screen.Override(c.width, 96);
    TGVmainForm &f = StartDrill();
    // The two pictures get widths of 30 and 40, and the one already loaded has 8, so the width
    // alone tells which picture is showing.
    QImage blank(30, 20, QImage::Format_RGB32), lettered(40, 20, QImage::Format_RGB32);
    blank.fill(Qt::white);
    lettered.fill(Qt::black);
    ASSERT_TRUE(blank.save(Path(c.blank), "BMP"));
    ASSERT_TRUE(lettered.save(Path(c.lettered), "BMP"));
    f.SeeAllKeysButton->Click();  // letters already show: nothing is loaded
    EXPECT_EQ(f.Image1->Picture().Width(), 8) << c.width;
    f.HideKeysButton->Click();
    EXPECT_EQ(f.Image1->Picture().Width(), 30) << c.width;
    EXPECT_FALSE(Guide.AllKeysShown);
    EXPECT_TRUE(f.Panel1->Focused());
    // Had the second click loaded anything, the missing file would be reported.
    ASSERT_TRUE(QFile::remove(Path(c.blank)));
    f.HideKeysButton->Click();
    EXPECT_EQ(f.Image1->Picture().Width(), 30) << c.width;
    f.SeeAllKeysButton->Click();
    EXPECT_EQ(f.Image1->Picture().Width(), 40) << c.width;
    EXPECT_TRUE(Guide.AllKeysShown);
    ASSERT_TRUE(QFile::remove(Path(c.lettered)));
    f.SeeAllKeysButton->Click();
    // A failed load would have left a message here. None after the repeated clicks means that the
    // missing files were not asked for.
    EXPECT_TRUE(dialogs_.empty()) << c.width;
  }
}

TEST_F(GuideFormTest, AnimationFramesOnTheWindowsCanvas) {
  TGVmainForm &f = StartDrill(1);  // Top Row Only: q is drill key 11 of 20
  // The delay is taken from the text of the box when the target is set, so the text has to be in
  // place before the Space.
  HandDelayDlg->ComboBox1->SetText("1 second delay");
  Draw(11, 20);
  Press(' ');
  const std::int64_t t0 = clock_.NowMs();
  EXPECT_EQ(Guide.TargetChar, 'q');
  EXPECT_EQ(f.BeginnersTimer->Interval(), 1000u);
  const auto outlines = [&f] { return OfKind(f.Canvas().Ops(), CanvasOp::Polyline).size(); };
  clock_.Advance(999);
  EXPECT_EQ(outlines(), 0u);
  clock_.Advance(1);
  ASSERT_EQ(clock_.NowMs() - t0, 1000);
  const auto &ops = f.Canvas().Ops();
  auto boxes = OfKind(ops, CanvasOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  // QRect includes both corner points, so this box is 32 wide and 37 high.
  EXPECT_EQ(boxes[0]->rect, QRect(QPoint(174, 328), QPoint(205, 364)));
  EXPECT_EQ(boxes[0]->brush.Color, clYellow);
  auto texts = OfKind(ops, CanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, "Q");
  ASSERT_NE(LatestOutline(ops), nullptr);
  EXPECT_EQ(HandOrigin(*LatestOutline(ops), true), QPoint(186, 390));
  EXPECT_EQ(LatestOutline(ops)->pen, (TPen{clNavy, 2}));  // the hand pen of the colour panel
  // The chosen delay applies to the first frame. From then on the timer is set to 400 ms between
  // frames.
  EXPECT_EQ(f.BeginnersTimer->Interval(), 400u);

  // The hand's positions in the second and third frames, due at 1400 and 1800 ms. In each step 399
  // ms must still show the previous position and one more the new one.
  const QPoint steps[] = {{177, 361}, {173, 337}};
  for (QPoint at : steps) {
    clock_.Advance(399);
    EXPECT_NE(HandOrigin(*LatestOutline(f.Canvas().Ops()), true), at);
    clock_.Advance(1);
    EXPECT_EQ(HandOrigin(*LatestOutline(f.Canvas().Ops()), true), at);
    // Each frame starts from a repainted picture: the box is drawn once, never stacked.
    std::size_t unwiped = 0;
    // Boxes of earlier frames stay in the list but carry the area that was repainted over them.
    // Counting those with an empty area gives the boxes still whole on the screen.
    for (const CanvasOp *r : OfKind(f.Canvas().Ops(), CanvasOp::Rectangle)) unwiped += r->erased.isEmpty();
    EXPECT_EQ(unwiped, 1u);
  }
  EXPECT_EQ(clock_.NowMs() - t0, 1800);
  EXPECT_FALSE(f.BeginnersTimer->Enabled());
  // After the last frame the timer stops and the step goes back to 1, so a replay by Space starts
  // from the first frame.
  EXPECT_EQ(Guide.HandStep, 1);
  const std::size_t drawn = f.Canvas().Ops().size();
  clock_.Advance(5000);
  EXPECT_EQ(f.Canvas().Ops().size(), drawn);
}

TEST_F(GuideFormTest, AHomeKeyGetsOneFrame) {
  TGVmainForm &f = StartDrill(0);
  HandDelayDlg->ComboBox1->SetText("No Delay");
  Draw(4);  // f
  Press(' ');
  // "No Delay" still leaves one interval of 400 ms before the first frame.
  clock_.Advance(400);
  ASSERT_NE(LatestOutline(f.Canvas().Ops()), nullptr);
  // A home key needs no reach, so the hand is drawn once in its resting place and the timer stops
  // at once.
  EXPECT_EQ(HandOrigin(*LatestOutline(f.Canvas().Ops()), true), QPoint(185, 390));
  EXPECT_FALSE(f.BeginnersTimer->Enabled());
  EXPECT_EQ(Guide.HandStep, 1);
}

TEST_F(GuideFormTest, HandDelayButtonShowsTheDialogModally) {
  TGVmainForm &f = StartDrill();
  Gv.LargeFonts = true;
  bool shown = false;
  // Click does not return until the dialog closes, so the hook acts as the user in the meantime
  // and must be set beforehand. The variable shown proves that it ran; otherwise the checks inside
  // would be skipped unnoticed.
  Application.SetModalHook([&](TForm &dialog) {
    shown = true;
    EXPECT_EQ(&dialog, HandDelayDlg);
    EXPECT_TRUE(dialog.Modal());
    EXPECT_EQ(HandDelayDlg->Label1->Font().Size(), 8);  // its OnShow ran
    HandDelayDlg->ComboBox1->SetText("7 seconds delay");
    HandDelayDlg->CancelBtn->Click();  // Cancel keeps the text all the same
  });
  f.ButtonHandDelay->Click();
  // The hook holds a reference to a local variable of this test, so it has to be removed before
  // the test ends.
  Application.SetModalHook({});
  EXPECT_TRUE(shown);
  EXPECT_TRUE(f.Panel1->Focused());
  Draw(1);
  Press(' ');
  // Seven seconds become 7000 ms although the dialog was cancelled, because the delay is read from
  // the box's text and Cancel does not restore it.
  EXPECT_EQ(f.BeginnersTimer->Interval(), 7000u);
}
