// The lessons window itself: opening from the Lessons menu, the scroll places and the return
// place, the pictures and the finger chart, the colour panel, the first focus, and the lesson
// document's layout (no text under a heading or a button, advice that fits its labels).
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "main/Hlpunit.h"
#include "practice/LessonDocument.h"
#include "practice/LessonsHarness.h"

namespace {
// Loads the file afresh and compares it with the picture on the window pixel by pixel. QImage's
// comparison also fails on differing formats, so the loaded image is first converted to the format
// of the shown one.
bool Shows(TLessonForm1 &f, const char *file) {
  return f.Image1->Picture().Image() == QImage(QString::fromLatin1(file)).convertToFormat(f.Image1->Picture().Image().format());
}
}  // namespace

TEST_F(LessonsTest, TheLessonsMenuOpensTheWindowAtItsLesson) {
  TLessonForm1 &f = Open(&TGVmainForm::Lesson71);
  // The place comes from the menu item handed to Open, so the window must already be scrolled when
  // it first shows.
  EXPECT_EQ(f.ScrollBox1->VertPosition(), 2361);
  EXPECT_TRUE(Gv.LessonsWindowOpen);
  EXPECT_EQ(f.Width(), 640);
  EXPECT_EQ(f.Height(), 480);
  EXPECT_EQ(f.ClientWidth(), 632);
  EXPECT_EQ(f.ClientHeight(), 434);
  EXPECT_EQ(f.Caption(), "Gorvane Lessons");
  // Picture and side panel fill the bottom strip without a gap: 85 + 462 = 547, where Panel8
  // begins, 547 + 85 = 632, the client width, and 214 + 220 = 434, the client height.
  EXPECT_EQ(f.Image1->BoundsRect(), QRect(85, 214, 462, 220));
  EXPECT_EQ(f.Panel8->BoundsRect(), QRect(547, 214, 85, 220));
  for (TMenuItem *m : {GVmainForm->Lessons1, GVmainForm->BeginnersMenu, GVmainForm->TestsMenu, GVmainForm->Help2})
    EXPECT_FALSE(m->Enabled());
  EXPECT_TRUE(Shows(f, "vorpix9.bmp"));
  // The window's own menu scrolls to each place.
  for (int place = 0; place <= 9; ++place) {
    (place == 0 ? f.Introduction1 : f.LessonMenus[std::size_t(place - 1)])->Click();
    // The two lists are numbered differently. Place 0 is the introduction with a menu item of its
    // own, so place 9 clicks LessonMenus[8] but is looked up as LessonScrollPlaces[9].
    EXPECT_EQ(f.ScrollBox1->VertPosition(), LessonScrollPlaces[std::size_t(place)]) << place;
  }
}

TEST_F(LessonsTest, ExitKeepsThePlaceAndReturnComesBackToIt) {
  TLessonForm1 &f = Open(&TGVmainForm::Lesson21);
  f.ScrollBox1->SetVertPosition(1000);
  f.Button1->Click();  // Exit Lessons
  EXPECT_FALSE(Gv.LessonsWindowOpen);
  // The place is kept in Gv and not in the form, since the form is gone by the time Return1 needs
  // it.
  EXPECT_EQ(Gv.LessonPlace, 1000);
  EXPECT_TRUE(GVmainForm->Lessons1->Enabled());
  EXPECT_TRUE(GVmainForm->Help2->Enabled());
  // The form outlives its own button click and goes during Settle; f must not be used after this
  // line.
  Settle();
  EXPECT_EQ(LessonForm1, nullptr);
  TLessonForm1 &g = Open(&TGVmainForm::Return1);
  EXPECT_EQ(g.ScrollBox1->VertPosition(), 1000);
  // The request to return must be down once the window has opened.
  EXPECT_FALSE(Gv.LessonReturn);
  // Escape closes through the close handler, which keeps the place as well.
  g.ScrollBox1->SetVertPosition(1500);
  Press(g, 27);
  EXPECT_FALSE(Gv.LessonsWindowOpen);
  // 1500 differs from the 1000 kept by the first closing, so a place left over from that closing
  // would fail here.
  EXPECT_EQ(Gv.LessonPlace, 1500);
  EXPECT_TRUE(GVmainForm->Lessons1->Enabled());
  Settle();
  EXPECT_EQ(LessonForm1, nullptr);
}

TEST_F(LessonsTest, ReturnBeforeAnyClosingOpensAtTheTop) {
  TLessonForm1 &f = Open(&TGVmainForm::Return1);
  EXPECT_EQ(f.ScrollBox1->VertPosition(), 0);
}

// Closing in the middle of an exercise must still keep the place in the lesson document. The 1613
// is checked as kept at closing and again as the place a new window opens at.
TEST_F(LessonsTest, ReturnAfterAnExerciseComesBackToTheDocumentPlace) {
  TLessonForm1 &f = Open(&TGVmainForm::Lesson41);
  f.ExerciseButtons[3]->Click();
  f.Close();  // the close box
  EXPECT_EQ(Gv.LessonPlace, 1613);
  Settle();
  EXPECT_EQ(Open(&TGVmainForm::Return1).ScrollBox1->VertPosition(), 1613);
}

TEST_F(LessonsTest, AReopenedWindowOutlinesTheLastLessonExceptTheFirst) {
  struct Case {
    int lesson;
    bool outlined;
  };
  // Lesson 3 runs first, so the second round also shows that clicking lesson 1 replaces the lesson
  // remembered from the first round.
  for (Case c : {Case{3, true}, Case{1, false}}) {
    TLessonForm1 &f = Open();
    f.OutlineButtons[std::size_t(c.lesson - 1)]->Click();
    f.Button1->Click();
    Settle();
    TLessonForm1 &g = Open();
    // Called directly, so the check does not hang on the window system activating the window.
    // Anything on the canvas counts as outlined; which keys are drawn is not checked.
    g.FormActivate();
    EXPECT_EQ(!g.Canvas().Ops().empty(), c.outlined) << c.lesson;
    g.Button1->Click();
    Settle();
  }
}

TEST_F(LessonsTest, HideKeysLoadsItsPictureOnce) {
  TLessonForm1 &f = Open();
  f.Button7->Click();
  EXPECT_TRUE(Shows(f, "vorpix8.bmp"));
  EXPECT_TRUE(Lessons.LessonKeysHidden);
  // With the file gone, a second load would fail and leave a message in dialogs_.
  QFile::remove(Path("vorpix8.bmp"));
  f.Button7->Click();  // already hidden: nothing is loaded, so the missing file is no matter
  EXPECT_TRUE(dialogs_.empty());
  EXPECT_TRUE(f.Panel7->Focused());
  f.Button6->Click();
  EXPECT_TRUE(Shows(f, "vorpix9.bmp"));
}

TEST_F(LessonsTest, SeeAllKeysIsNotAvailableUnderLargeFonts) {
  // The screen has to be set before Open, because the window's height and first picture already
  // depend on it.
  Screen.Override(1024, 120);
  TLessonForm1 &f = Open();
  // The outer height grows by 16 over the usual 480 while the client height stays 434, so the
  // layout inside keeps its room.
  EXPECT_EQ(f.Height(), 496);
  EXPECT_EQ(f.ClientHeight(), 434);
  EXPECT_TRUE(Shows(f, "vorpix8.bmp"));
  EXPECT_EQ(f.Button6->Hint(), "This option is not available when using large fonts.");
  // Set by hand so that the click has something to undo: with this flag up and normal fonts,
  // Button6 would bring vorpix9.bmp.
  Lessons.LessonKeysHidden = true;
  f.Button6->Click();
  EXPECT_TRUE(Shows(f, "vorpix8.bmp"));
  EXPECT_TRUE(f.Panel7->Focused());
}

TEST_F(LessonsTest, WhichKeyShowsTheFingerChartAndBlinksItsButton) {
  TLessonForm1 &f = Open();
  // Outlines are drawn first so that the empty canvas after the chart opens proves a wipe.
  f.OutlineButtons[1]->Click();
  f.Button15->Click();
  EXPECT_TRUE(Shows(f, "outline.bmp"));
  EXPECT_TRUE(f.Canvas().Ops().empty());  // the new picture wipes the outlines
  EXPECT_TRUE(f.Panel17->Visible());
  EXPECT_FALSE(f.ScrollBox1->Enabled());
  EXPECT_FALSE(f.MenuStuff1->Enabled());
  EXPECT_FALSE(f.Help1->Enabled());
  for (TButton *b : {f.Button1, f.Button6, f.Button7, f.Button9, f.Button15}) EXPECT_FALSE(b->Enabled());
  EXPECT_EQ(f.Button16->Caption(), "&Clear and Continue");
  // One millisecond short of the 350 ms blink. At 349 the caption still stands, at 350 it goes
  // blank, and at 700 it is back.
  clock_.Advance(349);
  EXPECT_EQ(f.Button16->Caption(), "&Clear and Continue");
  clock_.Advance(1);
  EXPECT_EQ(f.Button16->Caption(), "");
  clock_.Advance(350);
  EXPECT_EQ(f.Button16->Caption(), "&Clear and Continue");
  f.Button16->Click();
  EXPECT_TRUE(Shows(f, "vorpix9.bmp"));  // the picture chosen at showing
  EXPECT_FALSE(f.Panel17->Visible());
  // The timer must stop with the chart, or it would go on changing the caption of a hidden button.
  EXPECT_FALSE(f.Timer1->Enabled());
  EXPECT_TRUE(f.MenuStuff1->Enabled());
  EXPECT_FALSE(f.Canvas().Ops().empty());  // lesson 2's outlines again
  // After Hide Keys the chart gives way to the picture without letters.
  f.Button7->Click();
  f.Button15->Click();
  f.Button16->Click();
  EXPECT_TRUE(Shows(f, "vorpix8.bmp"));
}

TEST_F(LessonsTest, TheExercisePromptBlinks) {
  TLessonForm1 &f = Open();
  f.ExerciseButtons[0]->Click();
  // Fixes the phase of the blink, so the first tick is known to bring the grey, blank half and the
  // second the silver one with the text.
  f.Panel36->SetColor(clSilver);
  clock_.Advance(350);
  EXPECT_EQ(f.Panel36->Color(), clGray);
  EXPECT_EQ(f.Panel36->Caption(), "");
  clock_.Advance(350);
  EXPECT_EQ(f.Panel36->Color(), clSilver);
  EXPECT_EQ(f.Panel36->Caption(), "Press the Spacebar to Begin");
}

TEST_F(LessonsTest, TheColourPanelAppliesItsChoicesAndRestoresTheStatusBar) {
  TLessonForm1 &f = Open();
  // Three buttons are checked at once because the choices form three separate groups; the cases
  // below take one button from each.
  EXPECT_TRUE(f.RadioButtons[0]->Checked());
  EXPECT_TRUE(f.RadioButtons[4]->Checked());
  EXPECT_TRUE(f.RadioButtons[9]->Checked());
  // Five letters longer than what comes back: closing the panel restores 40 of the 45, while the
  // short "centre" returns whole.
  f.Label4->SetCaption(std::string(45, 'L'));
  f.Label5->SetCaption("centre");
  f.Button11->Click();
  EXPECT_TRUE(Lessons.LessonColorsOpen);
  EXPECT_TRUE(f.Panel12->Visible());
  EXPECT_EQ(f.Label5->Caption(), "Click \"OK\" when done");
  EXPECT_EQ(f.Label4->Caption(), "");
  EXPECT_FALSE(f.ScrollBox1->Enabled());
  EXPECT_TRUE(f.MenuStuff1->Enabled());
  struct Case {
    int button;
    std::function<void()> check;
  };
  // Button numbers count from 1 and the array from 0, so button 3 is RadioButtons[2]. Each check
  // looks at the controls and at the Gv setting, since the setting is what a later window starts
  // from.
  const Case cases[] = {
      {3, [&] {
         // TColor holds red in its lowest byte, then green, then blue, so 0x0000FFFF is full red
         // and green: yellow.
         EXPECT_EQ(f.Panel7->Color(), 0x0000FFFFu);
         EXPECT_EQ(f.Panel8->Color(), 0x0000FFFFu);
         EXPECT_EQ(f.Panel11->Color(), 0x00004080u);
         EXPECT_EQ(Gv.LessonsPanelColor, 0x0000FFFFu);
         EXPECT_EQ(Gv.LessonsStatusColor, 0x00004080u);
       }},
      {8, [&] {
         EXPECT_EQ(f.ScrollBox1->Color(), 0u);
         EXPECT_EQ(f.Memo2->Color(), 0u);
         EXPECT_EQ(f.Memo2->Font().Color, 0x00FFFFFFu);
         EXPECT_EQ(f.Headings[5]->Color(), 0u);
         EXPECT_EQ(Gv.LessonsTextBackColor, 0u);
         EXPECT_EQ(Gv.LessonsTextColor, 0x00FFFFFFu);
       }},
      {11, [&] {
         EXPECT_EQ(f.Color(), 0x00808080u);
         EXPECT_EQ(f.Canvas().Brush.Color, 0x00808080u);
         EXPECT_EQ(Gv.LessonsExerciseColor, 0x00808080u);
       }},
  };
  for (const Case &c : cases) {
    f.RadioButtons[std::size_t(c.button - 1)]->UserClick();
    Application.SyncFocus();
    c.check();
  }
  f.Button12->Click();
  EXPECT_FALSE(Lessons.LessonColorsOpen);
  EXPECT_FALSE(f.Panel12->Visible());
  EXPECT_EQ(f.Label4->Caption(), std::string(40, 'L'));
  EXPECT_EQ(f.Label5->Caption(), "centre");
  EXPECT_TRUE(f.ScrollBox1->Enabled());
  EXPECT_TRUE(f.Panel7->Focused());
  // The settings outlive the window: a new one checks the choices that show them.
  f.Button1->Click();
  Settle();
  TLessonForm1 &g = Open();
  // Indexes 2, 7 and 10 are the buttons 3, 8 and 11 chosen above. The first button must be off
  // again, as it shares a group with button 3.
  EXPECT_TRUE(g.RadioButtons[2]->Checked());
  EXPECT_TRUE(g.RadioButtons[7]->Checked());
  EXPECT_TRUE(g.RadioButtons[10]->Checked());
  EXPECT_FALSE(g.RadioButtons[0]->Checked());
  EXPECT_EQ(g.Panel11->Color(), 0x00004080u);
}

TEST_F(LessonsTest, EscapeClosesTheWindowEvenWithTheColourPanelOpen) {
  TLessonForm1 &f = Open();
  f.Button11->Click();
  Press(f, 27);
  EXPECT_FALSE(Gv.LessonsWindowOpen);
  EXPECT_TRUE(GVmainForm->Lessons1->Enabled());
}

// Mended fault: the window's first focus takes no Space, so Space never clicks a document
// button (the first one would outline the home row).
TEST_F(LessonsTest, SpaceInTheLessonViewClicksNoDocumentButton) {
  TLessonForm1 &f = Open();
  EXPECT_EQ(f.ActiveControl(), f.Panel7);
  QWidget *focus = QApplication::focusWidget();
  // Stops the test here, because the key press below needs a real widget to go to.
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, Qt::Key_Space);
  QCoreApplication::processEvents();
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(Lessons.LessonOutlineFlag[n]);
  EXPECT_FALSE(Lessons.LessonExerciseMode);
  // After a button the focus is parked again.
  f.OutlineButtons[0]->Click();
  EXPECT_TRUE(f.Panel7->Focused());
}

// Every line of the lesson texts lies inside its memo, clear of the headings, the buttons and
// the picture over it, measured as the memos lay them out.
TEST_F(LessonsTest, TheLessonTextsRunBetweenTheHeadingsAndBesideTheButtons) {
  TLessonForm1 &f = Open();
  TCanvas measure;
  measure.Font = MemoFont();
  const DocumentLayout layout =
      LayOutDocument(measure.TextHeight("Ag"), [&measure](const std::string &s) { return measure.TextWidth(s); });
  EXPECT_TRUE(layout.Problems.empty()) << (layout.Problems.empty() ? "" : layout.Problems.front());
  std::vector<QRect> obstacles;
  // Collects whatever lies in the scroll box except the memos, told apart by names beginning with
  // "Memo". A new control there counts as an obstacle, and must be added to the total below.
  for (TControl *c : f.ScrollBox1->Controls())
    if (c->Name().rfind("Memo", 0) != 0) obstacles.push_back(c->BoundsRect());
  // Without this count an empty list would let the overlap check pass with nothing compared.
  EXPECT_EQ(obstacles.size(), 23u + 18u + 1u);
  int lines = 0;
  for (TMemo *m : {f.Memo1, f.Memo2, f.Memo3}) {
    QPlainTextEdit *e = m->Editor();
    QFontMetrics fm(e->font());
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
      if (b.text().isEmpty()) continue;
      ++lines;
      QTextCursor cursor(b);
      const QRect at = e->cursorRect(cursor);
      // The cursor rectangle is relative to the editor, so the memo's position is added to reach
      // the scroll box coordinates of the obstacles. The width is that of the whole block on one
      // line, so a block too long for its memo fails the right edge check even if the editor wraps
      // it.
      const QRect line(m->Left() + at.left(), m->Top() + at.top(), fm.horizontalAdvance(b.text()), fm.height());
      EXPECT_LE(line.bottom(), m->Top() + m->Height()) << b.text().toStdString();
      EXPECT_LE(line.right(), m->Left() + m->Width()) << b.text().toStdString();
      for (const QRect &o : obstacles) EXPECT_FALSE(line.intersects(o)) << b.text().toStdString() << " at " << line.y();
    }
  }
  // Guards against empty memos, which would pass every check in the loop.
  EXPECT_GT(lines, 60);
}

TEST_F(LessonsTest, EveryAdviceFitsItsLabel) {
  TLessonForm1 &f = Open();
  const std::string name = "Maximilian";  // a long first name
  // Wraps the text at the label's width in a rectangle far taller than needed, so the height that
  // comes back is what the text takes up, to be held against the label's own.
  auto fits = [](TLabel *l, const std::string &text) {
    QFontMetrics fm(l->Font().ToQFont());
    const QRect r = fm.boundingRect(QRect(0, 0, l->Width(), 10000), Qt::TextWordWrap | Qt::AlignLeft, QString::fromStdString(text));
    return r.height() <= l->Height();
  };
  for (int e = 1; e <= 9; ++e) {
    const LessonAdvice a = AdviceFor(e, name);
    EXPECT_TRUE(fits(f.Label1, a.Text1)) << e;
    EXPECT_TRUE(fits(f.Label2, a.Text2)) << e;
    EXPECT_TRUE(fits(f.Label3, a.Text3)) << e;
  }
  EXPECT_TRUE(fits(f.Label1, QuitEarlyText(name)));
  // The last label must end inside the scroll range, or its lower lines could not be scrolled into
  // view.
  EXPECT_LE(f.Label3->Top() + f.Label3->Height(), f.ScrollBox2->VertRange());
}

TEST_F(LessonsTest, HelpKeepsTheWholeWindowWaitingAndGivesItBack) {
  TLessonForm1 &f = Open();
  f.OpenHelp1->Click();
  ASSERT_NE(HelpForm, nullptr);
  EXPECT_EQ(HelpForm->ScrollBox1->VertPosition(), 360);
  // The form is disabled as a whole, and its menus are checked apart from it; closing the help has
  // to give back both.
  EXPECT_FALSE(f.Enabled());
  EXPECT_FALSE(f.MenuStuff1->Enabled());
  EXPECT_FALSE(f.Help1->Enabled());
  EXPECT_FALSE(GVmainForm->Help2->Enabled());
  HelpForm->Button7->Click();
  EXPECT_FALSE(Gv.HelpWindowOpen);
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.MenuStuff1->Enabled());
  EXPECT_TRUE(f.Help1->Enabled());
  QCoreApplication::processEvents();  // the released window goes
  EXPECT_EQ(HelpForm, nullptr);
}
