/*
 * Drives buttons, labels, panels, gauges, scroll bars, tab sets and memos from code and with
 * simulated clicks and keys, and checks what they report, which handlers fire and what is painted.
 * Most tests take a shown form from the platform fixture, build controls on it, set handlers that
 * log or count, act, and then read the log, the control's own value or the Qt widget behind it.
 * Drawing on a form's or panel's canvas serves as a probe: if a setting repaints its control, the
 * ops lying over it disappear. The sizes expected after scaling follow from rounding edges, not
 * widths.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/PlatformFixture.h"

using ControlsTest = PlatformFixture;

// A single & goes and the character after it stays, a doubled one leaves one &, and one at the
// very end vanishes. "&&&x" is read from the left: "&&" gives "&", then "&x" gives "x".
TEST(Captions, MnemonicRule) {
  struct Case {
    const char *caption, *shown;
  } cases[] = {
      {"&Exit Gorvane", "Exit Gorvane"}, {"Home &and Top Rows", "Home and Top Rows"},
      {"Ctrl && Alt", "Ctrl & Alt"},     {"&&&x", "&x"},
      {"plain", "plain"},                {"end&", "end"},
  };
  for (auto &c : cases) EXPECT_EQ(MnemonicText(c.caption, false).toStdString(), c.shown) << c.caption;
}

TEST_F(ControlsTest, CaptionsReadBackExactlyAndAreNeverMarkup) {
  TForm *f = NewShownForm();
  auto *l = new TLabel(f, "Label1");
  auto *p = new TPanel(f, "Panel1");
  auto *b = new TButton(f, "Button1");
  // Holds what could be altered on the way: tags, a doubled &, quotes and trailing blanks.
  const std::string text = "<b>Press</b> && \"OK\"  ";
  l->SetCaption(text);
  p->SetCaption(text);
  b->SetCaption("&Delete Name");
  EXPECT_EQ(l->Caption(), text);
  EXPECT_EQ(p->Caption(), text);
  EXPECT_EQ(b->Caption(), "&Delete Name");
  // Qt uses & for mnemonics as well, so the caption reaches the button unchanged and is not put
  // through MnemonicText first.
  EXPECT_EQ(b->Button()->text().toStdString(), "&Delete Name") << "Qt shows the mnemonic the same way";
}

TEST(ScaleRounding, MulDivRoundsHalvesAwayFromZero) {
  // The exact result is 2.5, which goes to 3, and its negative goes to -3 and not to -2. The other
  // two are 218.4, rounded down, and 29.6, rounded up.
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(273, 80, 100), 218);
  EXPECT_EQ(MulDiv(37, 80, 100), 30);
}

TEST_F(ControlsTest, ScaleByKeepsNeighbouringEdgesTogether) {
  TForm *f = NewShownForm();
  // Two buttons one above the other, 37 high, 3 apart; a panel with a child label.
  auto *a = new TButton(f, "A");
  auto *b = new TButton(f, "B");
  auto *p = new TPanel(f, "P");
  auto *l = new TLabel(p, "L");
  a->SetBounds(2, 273, 99, 37);
  b->SetBounds(2, 310, 99, 37);
  p->SetBounds(103, 268, 587, 286);
  l->SetAutoSize(false);
  l->SetBounds(5, 5, 41, 21);
  l->SetFontHeight(20);
  // Edges are scaled and sizes are what lies between them. The first button's bottom and the
  // second one's top are both 310 and both become 248, so no gap or overlap can arise. Scaling the
  // sizes by themselves could round two touching edges apart.
  f->ScaleBy(80, 100);
  EXPECT_EQ(a->Top(), 218);
  EXPECT_EQ(a->Top() + a->Height(), b->Top()) << "the bottom of one is the top of the next";
  EXPECT_EQ(a->Width(), 79);  // right = round(101 * 0.8) = 81, left = round(1.6) = 2
  EXPECT_EQ(p->Left(), 82);
  EXPECT_EQ(p->Width(), 470);  // right = round(690 * 0.8) = 552
  EXPECT_EQ(p->Height(), 229);  // bottom = round(554 * 0.8) = 443, top = 214
  // A child is scaled in its parent's coordinates: left 5 becomes 4, right 46 becomes 36.8 and so
  // 37, which leaves a width of 33.
  EXPECT_EQ(l->Left(), 4);
  EXPECT_EQ(l->Width(), 33);
  EXPECT_EQ(l->Font().Height(), 16) << "fonts scale too";

  // Controls made later under the scaled panel, with their own font, come out as the ones made
  // before the scaling: a panel inside with a label, and a button.
  TPanel *inner = nullptr;
  TLabel *late = nullptr;
  TButton *button = nullptr;
  // Inside the callback bounds and fonts are given in unscaled units and come out scaled
  // afterwards. The panel is passed as the parent to work under; what it held before must not be
  // scaled a second time.
  f->MakeScaled({p}, [&] {
    inner = new TPanel(p, "Inner");
    inner->SetBounds(11, 13, 201, 57);
    inner->SetFontHeight(17);
    late = new TLabel(inner, "Late");
    late->SetAutoSize(false);
    late->SetBounds(5, 5, 41, 21);
    late->SetFontHeight(20);
    button = new TButton(p, "Late2");
    // The button's top of 273 on the form less the panel's top of 268, that is 5 inside the panel.
    button->SetBounds(2, 273 - 268, 99, 37);
    button->SetFontHeight(13);
  });
  EXPECT_EQ(l->BoundsRect(), QRect(4, 4, 33, 17)) << "what was there before is left as it was";
  // Left 11 becomes 8.8 and so 9, right 212 becomes 169.6 and so 170, hence 161 wide. Top 13
  // becomes 10 and bottom 70 becomes 56, hence 46 high.
  EXPECT_EQ(inner->BoundsRect(), QRect(9, 10, 161, 46));
  EXPECT_EQ(inner->Font().Height(), 14);
  // The late label was given the same numbers as the first one, so any difference would come from
  // the moment it was made.
  EXPECT_EQ(late->BoundsRect(), l->BoundsRect());
  EXPECT_EQ(late->Font(), l->Font());
  EXPECT_EQ(button->BoundsRect(), QRect(2, 4, 79, 30));
  EXPECT_EQ(button->Font().Height(), 10);
}

TEST_F(ControlsTest, RadioButtonFocusSemantics) {
  TForm *f = NewShownForm();
  auto *edit = new TComboBox(f, "ComboBox1", csSimple);
  auto *r1 = new TRadioButton(f, "RadioButton5");
  auto *r2 = new TRadioButton(f, "RadioButton6");
  edit->SetBounds(10, 10, 100, 24);
  r1->SetBounds(10, 40, 100, 20);
  r2->SetBounds(10, 70, 100, 20);
  std::string log;
  r1->OnEnter = [&] {
    log += "enter1 ";
    edit->SetFocus();  // a free slot sends the focus to the name box
  };
  r2->OnEnter = [&] { log += "enter2 "; };
  r1->OnClick = [&] { log += "click1 "; };
  r2->OnClick = [&] { log += "click2 "; };

  // Needs the handlers to be set already, or an empty log would prove nothing.
  r2->SetChecked(true);
  EXPECT_EQ(log, "") << "setting Checked from code fires nothing";
  // Unchecked again so that the click below has something to change.
  r2->SetChecked(false);

  QTest::mouseClick(r2->Widget(), Qt::LeftButton);
  EXPECT_EQ(log, "enter2 click2 ") << "the focus arrives first, then the click";
  EXPECT_TRUE(r2->Checked());

  log.clear();
  QTest::mouseClick(r1->Widget(), Qt::LeftButton);
  // The handler gives the focus to the combo box before the click is carried out, so OnClick does
  // not run and the checked state stays with the other button.
  EXPECT_EQ(log, "enter1 ") << "a handler that moves the focus away cancels the click";
  EXPECT_FALSE(r1->Checked());
  EXPECT_TRUE(r2->Checked());
  EXPECT_TRUE(edit->Focused());

  log.clear();
  // Replaces the handler with one that leaves the focus alone; the same click now goes through.
  r1->OnEnter = [&] { log += "enter1 "; };
  QTest::mouseClick(r1->Widget(), Qt::LeftButton);
  EXPECT_TRUE(r1->Checked());
  EXPECT_FALSE(r2->Checked()) << "one checked button per parent";
}

TEST_F(ControlsTest, DisablingOrHidingTheFocusedControlLeavesTheFocusWithTheForm) {
  TForm *f = NewShownForm();
  auto *b1 = new TButton(f, "ButtonHandDelay");
  auto *b2 = new TButton(f, "ButtonDo10");
  auto *r = new TRadioButton(f, "RadioButton9");
  b1->SetBounds(0, 0, 50, 20);
  b2->SetBounds(0, 30, 50, 20);
  r->SetBounds(0, 60, 80, 20);
  int enters = 0;
  r->OnEnter = [&] { ++enters; };
  b1->SetFocus();
  // Qt by default passes the focus on to the next widget in the tab order when the focused one is
  // disabled or hidden. Here that would enter the other button or the radio button and fire its
  // OnEnter.
  b1->SetEnabled(false);
  EXPECT_FALSE(b2->Focused());
  EXPECT_FALSE(r->Focused());
  b2->SetFocus();
  b2->Hide();
  EXPECT_FALSE(r->Focused());
  EXPECT_EQ(enters, 0) << "no control receives the focus on the way";
  std::string keys;
  // With no control focused, the key is sent to the window itself and reaches the form's handler.
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &k) { keys += k; };
  QTest::keyClick(f->Window(), 'x');
  EXPECT_EQ(keys, "x") << "the form still gets the keys";
}

// A control shows its own font and text colour, and keeps them when its parent's font changes
// later, however deep it sits and whether or not it was made in its parent's font.
TEST_F(ControlsTest, ControlsKeepTheirFontWhenTheParentsChanges) {
  TForm *f = NewShownForm();
  const TFont first = FontOf("MS Sans Serif", 13, fsBold, clNavy), second = FontOf("Times New Roman", 21, fsItalic, clRed);
  auto *outer = new TPanel(f, "Outer");
  outer->SetFont(first);
  auto *inner = new TPanel(outer, "Inner");
  auto *deep = new TButton(inner, "Deep");
  auto *own = new TButton(outer, "Own");
  own->SetFont(FontOf("Courier New", 15, 0, clGreen));
  auto *same = new TRadioButton(outer, "Same");
  // The font equals the parent's but is set explicitly, which must make no difference when the
  // parent's font changes later.
  same->SetFont(first);
  // Looks at the Qt widget and not at Font(), so it notices a control that holds the right font
  // but shows another. Three palette roles are checked because widgets take their text colour from
  // different ones.
  const auto shows = [](TWinControl *c, const TFont &font) {
    const QWidget *w = c->Widget();
    const QFont q = font.ToQFont();
    EXPECT_EQ(w->font().family(), q.family()) << c->Name();
    EXPECT_EQ(w->font().pixelSize(), q.pixelSize()) << c->Name();
    EXPECT_EQ(w->font().bold(), q.bold()) << c->Name();
    EXPECT_EQ(w->font().italic(), q.italic()) << c->Name();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      EXPECT_EQ(w->palette().color(QPalette::Active, role), ToQColor(font.Color)) << c->Name();
  };
  for (TWinControl *c : std::initializer_list<TWinControl *>{outer, inner, deep, same}) shows(c, first);
  shows(own, FontOf("Courier New", 15, 0, clGreen));

  // Qt hands a widget's font and palette down to children that have none of their own, so each
  // child has to hold on to its own for this change not to reach it.
  outer->SetFont(second);
  shows(outer, second);
  for (TWinControl *c : std::initializer_list<TWinControl *>{inner, deep, same}) {
    shows(c, first);
    EXPECT_EQ(c->Font(), first) << c->Name();
  }
  shows(own, FontOf("Courier New", 15, 0, clGreen));
  // A child made now, in the parent's new font, shows that one.
  auto *late = new TButton(outer, "Late");
  // Inheriting happens when a control is made: this one starts with the second font, while those
  // made earlier keep the first.
  shows(late, second);
  inner->SetFont(second);
  shows(inner, second);
  // The same rule one level down, since deep is a child of the panel just changed.
  shows(deep, first);
}

TEST_F(ControlsTest, PanelColourChangeRepaintsThePanel) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel28");
  p->SetBounds(10, 10, 40, 40);
  // Lets the paints caused by making and placing the panel happen now, before the counter is
  // installed, so that they are not taken for the colour's.
  QCoreApplication::processEvents();
  struct PaintCounter : QObject {
    int paints = 0;
    // Only counts; returning false passes the event on, so the panel is still painted.
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  p->Widget()->installEventFilter(&counter);
  p->SetColor(clNavy);
  // The repaint may only have been scheduled, and the event loop has to run before it can be
  // counted.
  QCoreApplication::processEvents();
  EXPECT_GE(counter.paints, 1) << "the panel is drawn again in its new colour";
}

TEST_F(ControlsTest, PanelsTakeTheFocusFromCodeButNotByTab) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel1");
  auto *b1 = new TButton(f, "B1");
  auto *b2 = new TButton(f, "B2");
  p->SetBounds(0, 0, 50, 50);
  b1->SetBounds(60, 0, 50, 20);
  b2->SetBounds(60, 30, 50, 20);
  p->SetFocus();
  EXPECT_TRUE(p->Focused());
  b1->SetFocus();
  // Tab leads from the first button to the second, and the next Tab moves on without stopping at
  // the panel, although SetFocus() could reach it.
  QTest::keyClick(b1->Widget(), Qt::Key_Tab);
  EXPECT_TRUE(b2->Focused());
  QTest::keyClick(b2->Widget(), Qt::Key_Tab);
  EXPECT_FALSE(p->Focused());
}

TEST_F(ControlsTest, ComboEditSelectsItsWholeTextOnFocus) {
  TForm *f = NewShownForm();
  auto *b = new TButton(f, "B");
  auto *c = new TComboBox(f, "ComboBox1", csSimple);
  c->SetBounds(10, 10, 150, 24);
  c->SetText("Enter a name and click OK");
  // Puts the focus elsewhere first, so that the combo box really gains it on the next line.
  b->SetFocus();
  c->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(c->Edit()->selectedText().toStdString(), "Enter a name and click OK");
  // The keys go to the inner line edit, where the selected text is replaced by the first one
  // typed.
  QTest::keyClicks(c->Edit(), "Ann");
  EXPECT_EQ(c->Text(), "Ann") << "typing replaces the selected default text";
}

TEST_F(ControlsTest, GaugeDrawsItsShareOfTheInnerWidth) {
  TForm *f = NewShownForm();
  auto *g = new TGauge(f, "Gauge1");
  g->SetBounds(0, 0, 102, 20);
  g->SetMin(0);
  g->SetMax(200);
  g->SetValue(50);
  // The border takes one pixel on each side, leaving 100 of the 102, and 50 out of 200 is a
  // quarter of that.
  EXPECT_EQ(g->BarRect().width(), 25);
  g->SetValue(500);
  EXPECT_EQ(g->Value(), 200) << "clamped";
  EXPECT_EQ(g->BarRect().width(), 100);
}

// The conversion gauge: a new Min or Max moves the value in and shows at once.
TEST_F(ControlsTest, GaugeLimitsClampTheValueAndRedraw) {
  TForm *f = NewShownForm();
  auto *g = new TGauge(f, "BiGauge1");
  g->SetBounds(0, 0, 37, 12);
  g->SetBevelSize(1);
  g->SetBarColor(clRed);
  g->SetValue(80);
  // The value of 80 lies above the new maximum and is pulled down to it. The inner width is 37
  // less 2, that is 35, so the full bar is 35 pixels wide and pixel 34 is near its right end.
  g->SetMax(35);
  EXPECT_EQ(g->Value(), 35);
  EXPECT_EQ(g->BarRect().width(), 35);
  QImage shown = g->Widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(34, 6), QColor(Qt::red)) << "the full bar is on the screen";
  g->SetMin(10);
  // Below the minimum of 10, so the value stops there and its share of the range is nothing.
  g->SetValue(1);
  EXPECT_EQ(g->Value(), 10);
  EXPECT_EQ(g->BarRect().width(), 0);
  g->SetValue(36);  // one past the maximum, as the conversion ends
  EXPECT_EQ(g->Value(), 35);
  g->SetOrientation(goVertical);
  // A full vertical bar fills the inner height, 12 less 2. Row 2 is near the top, where a bar
  // filling from below only gets when it is full.
  EXPECT_EQ(g->BarRect().height(), 10);
  shown = g->Widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(18, 2), QColor(Qt::red));
}

TEST_F(ControlsTest, ScrollBarChangeFiresOnlyOnARealChange) {
  TForm *f = NewShownForm();
  auto *s = new TScrollBar(f, "ScrollBar1");
  s->SetParams(10, 0, 100);
  int changes = 0;
  s->OnChange = [&] { ++changes; };
  // The position is already 10, so this assignment must stay silent; only the step to 11 counts.
  s->SetPosition(10);
  EXPECT_EQ(changes, 0);
  s->SetPosition(11);
  EXPECT_EQ(changes, 1);
}

// As on the old system: Right and Down move towards Max, Left and Up towards Min, PageDown and
// PageUp by the large change.
TEST_F(ControlsTest, ScrollBarArrowKeysMoveTowardsTheirEnd) {
  TForm *f = NewShownForm();
  struct Case {
    TScrollBarKind kind;
    Qt::Key key;
    int position;
  };
  constexpr Case cases[] = {{sbHorizontal, Qt::Key_Right, 2600}, {sbHorizontal, Qt::Key_Left, 2400},
                            {sbHorizontal, Qt::Key_PageDown, 3500}, {sbHorizontal, Qt::Key_PageUp, 1500},
                            {sbVertical, Qt::Key_Down, 2600},    {sbVertical, Qt::Key_Up, 2400}};
  for (const Case &c : cases) {
    auto *s = new TScrollBar(f, "ScrollBar1", c.kind);
    s->SetBounds(0, 0, c.kind == sbHorizontal ? 200 : 17, c.kind == sbHorizontal ? 17 : 200);
    // Begins at 2500, well inside the range from 100 to 5000, so a step in either direction is not
    // cut short by a limit.
    s->SetParams(2500, 100, 5000);
    // The arrow keys move by 100, giving 2600 or 2400, and the page keys by 1000, giving 3500 or
    // 1500.
    s->SetSmallChange(100);
    s->SetLargeChange(1000);
    s->SetFocus();
    QTest::keyClick(s->Widget(), c.key);
    EXPECT_EQ(s->Position(), c.position) << c.kind << " " << c.key;
    // Each case makes its own scroll bar of the kind it needs and removes it before the next takes
    // the same place.
    delete s;
  }
}

TEST_F(ControlsTest, TabSetChangeFromCodeFiresNoHandler) {
  TForm *f = NewShownForm();
  auto *t = new TTabSet(f, "TabSet1");
  t->SetTabs({"One", "Two"});
  int changes = 0;
  // Both handlers raise the same counter, so a single check covers them both.
  t->OnChange = [&](int, bool &) { ++changes; };
  t->OnClick = [&] { ++changes; };
  t->SetTabIndex(1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(t->TabIndex(), 1);
}

// A user's tab: OnChange sees the new tab with the old one still current and may refuse it;
// OnClick comes after the switch.
TEST_F(ControlsTest, TabSetAsksBeforeTheSwitchAndClicksAfter) {
  TForm *f = NewShownForm();
  auto *t = new TTabSet(f, "TabSet1");
  t->SetBounds(0, 0, 200, 26);
  t->SetTabs({"Set one.", "Set two."});
  t->SetTabIndex(0);
  std::string log;
  // Read by the handler at each call, so the test can switch from refusing to allowing without
  // setting a new handler.
  bool allow = false;
  t->OnChange = [&](int newTab, bool &allowChange) {
    // Logs TabIndex() along with the new tab to show that the old one is still current when the
    // question is asked.
    log += "change " + std::to_string(newTab) + " from " + std::to_string(t->TabIndex()) + "; ";
    allowChange = allow;
  };
  t->OnClick = [&] { log += "click at " + std::to_string(t->TabIndex()) + "; "; };
  const QPoint second = t->Bar()->tabRect(1).center();
  QTest::mouseClick(t->Bar(), Qt::LeftButton, {}, second);
  // A refused switch ends there: the index stays and OnClick does not follow.
  EXPECT_EQ(log, "change 1 from 0; ");
  EXPECT_EQ(t->TabIndex(), 0) << "refused";
  log.clear();
  allow = true;
  QTest::mouseClick(t->Bar(), Qt::LeftButton, {}, second);
  EXPECT_EQ(log, "change 1 from 0; click at 1; ");
  EXPECT_EQ(t->TabIndex(), 1);
  log.clear();
  QTest::mouseClick(t->Bar(), Qt::LeftButton, {}, second);
  EXPECT_EQ(log, "") << "the current tab changes nothing";
  t->Bar()->setFocus();
  // The keyboard goes the same way as the mouse; allow is still true, so the switch goes through.
  QTest::keyClick(t->Bar(), Qt::Key_Left);
  EXPECT_EQ(log, "change 0 from 1; click at 0; ");
}

// A memo shows the scroll bars it is given, always, and none by default.
TEST_F(ControlsTest, MemoScrollBarsFollowTheSetting) {
  TForm *f = NewShownForm();
  auto *m = new TMemo(f, "Memo1");
  m->SetBounds(0, 0, 200, 100);
  const struct {
    TScrollStyle style;
    Qt::ScrollBarPolicy vertical, horizontal;
  } cases[] = {
      {ssNone, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOff},
      {ssVertical, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOff},
      {ssHorizontal, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
      {ssBoth, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
  };
  // Checks the default before the loop, since the first case sets ssNone explicitly and would hide
  // a wrong one.
  EXPECT_EQ(m->ScrollBars(), ssNone);
  EXPECT_EQ(m->Editor()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  for (const auto &c : cases) {
    m->SetScrollBars(c.style);
    EXPECT_EQ(m->ScrollBars(), c.style);
    EXPECT_EQ(m->Editor()->verticalScrollBarPolicy(), c.vertical) << c.style;
    EXPECT_EQ(m->Editor()->horizontalScrollBarPolicy(), c.horizontal) << c.style;
  }
}

// Settings that used to be plain fields show at once: each repaints its control, so the
// drawing over it is wiped, as any repaint of a graphic control does.
TEST_F(ControlsTest, EverySettingOfAGraphicControlShowsAtOnce) {
  TForm *f = NewShownForm();
  auto *label = new TLabel(f, "Label1");
  auto *shape = new TShape(f, "Shape1");
  auto *bevel = new TBevel(f, "Bevel1");
  auto *image = new TImage(f, "Image1");
  label->SetAutoSize(false);
  // All four controls share one rectangle, so the text drawn at (20, 20) lies over whichever of
  // them a setting repaints.
  for (TControl *c : std::initializer_list<TControl *>{label, shape, bevel, image}) c->SetBounds(10, 10, 80, 40);
  // The & matters to the mnemonic setting, which would change nothing in a caption without one.
  label->SetCaption("A&B");
  const std::pair<const char *, std::function<void()>> settings[] = {
      {"label alignment", [&] { label->SetAlignment(taCenter); }},
      {"label transparency", [&] { label->SetTransparent(true); }},
      {"label word wrap", [&] { label->SetWordWrap(true); }},
      {"label mnemonic", [&] { label->SetShowAccelChar(false); }},
      {"shape brush colour", [&] { shape->SetBrushColor(clRed); }},
      {"shape pen", [&] { shape->SetPenWidth(3); }},
      {"shape kind", [&] { shape->SetShape(stEllipse); }},
      {"bevel shape", [&] { bevel->SetShape(bsFrame); }},
      {"bevel style", [&] { bevel->SetStyle(bsRaised); }},
      {"image stretch", [&] { image->SetStretch(true); }},
      {"image centre", [&] { image->SetCenter(true); }},
  };
  for (const auto &[what, set] : settings) {
    f->Canvas().TextOut(20, 20, "x");
    // If no op were kept, the check after the setting would pass without proving anything.
    ASSERT_FALSE(f->Canvas().Ops().empty());
    set();
    EXPECT_TRUE(f->Canvas().Ops().empty()) << what;
    // Clears what a failed case leaves behind, so the next one starts from an empty layer.
    f->Canvas().Wipe();
  }
}

TEST_F(ControlsTest, PanelAndGroupSettingsApply) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel1");
  p->SetBounds(0, 0, 100, 40);
  p->SetColor(clWhite);
  p->SetBevelOuter(bvNone);
  p->SetBorderWidth(4);
  p->SetBevelInner(bvLowered);
  EXPECT_EQ(p->BevelOuter(), bvNone);
  QImage shown = p->Widget()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::white)) << "no outer bevel";
  // With no outer bevel and a border of 4, the inner bevel starts at x 4. Its left side is the
  // dark one because it is lowered.
  EXPECT_EQ(shown.pixelColor(4, 10), QColor(128, 128, 128)) << "the inner bevel inside the border";
  auto *g = new TRadioGroup(f, "RadioGroup1");
  g->SetBounds(0, 50, 200, 80);
  g->SetItems({"a", "b", "c", "d"});
  g->SetColumns(2);
  // Items fill one column before the next: a and b go to the left and c and d to the right, so
  // button 2 heads the second column.
  EXPECT_EQ(g->Button(2)->Top(), g->Button(0)->Top()) << "two columns at once";
  EXPECT_GT(g->Button(2)->Left(), g->Button(0)->Left());
  auto *c = new TComboBox(f, "ComboBox1", csSimple);
  c->SetMaxLength(4);
  c->SetFocus();
  // Six characters are typed and the last two are refused, as the limit of 4 applies to typing.
  QTest::keyClicks(c->Edit(), "abcdef");
  EXPECT_EQ(c->Text(), "abcd");
}

// An auto-sized label nobody can see is measured only when its size is needed; whenever that
// is, the size is the one it would have had at once, and what was drawn over it goes as before.
TEST_F(ControlsTest, LabelSizesWorkedOutLaterAreTheSameAsAtOnce) {
  TForm *f = NewShownForm();
  TFont big = FontOf("Times New Roman", 26, fsBold | fsItalic, clNavy);
  // Gives the size of a label on the shown form with nothing hidden above it, as the measure for
  // the labels whose sizing is put off.
  auto measured = [&](const std::string &caption) {
    auto *ref = new TLabel(f, "Reference");
    ref->SetFont(big);
    ref->SetCaption(caption);
    QSize s(ref->Width(), ref->Height());
    delete ref;
    return s;
  };
  const QSize one = measured("Minutes per lesson"), two = measured("Two words");
  // The two captions must differ in width, or cases that keep the old size could not be told from
  // those that take the new one.
  ASSERT_GT(one.width(), two.width());
  struct Case {
    const char *what;
    std::function<QSize(TPanel &, TLabel &)> steps;
    QSize expected;
  } cases[] = {
      {"read while its panel is hidden", [](TPanel &, TLabel &l) { return QSize(l.Width(), l.Height()); }, one},
      {"panel shown", [](TPanel &p, TLabel &l) { p.Show(); return l.BoundsRect().size(); }, one},
      {"moved while pending", [](TPanel &, TLabel &l) { l.SetLeft(50); return QSize(l.Width(), l.Height()); }, one},
      {"auto size turned off keeps the size", [](TPanel &, TLabel &l) {
         // The size still owed for the first caption has to be settled at this point; the caption
         // set afterwards no longer changes it.
         l.SetAutoSize(false);
         l.SetCaption("Two words");
         return QSize(l.Width(), l.Height());
       }, one},
      {"auto size turned off, then a size given", [](TPanel &, TLabel &l) {
         l.SetAutoSize(false);
         l.SetBounds(10, 10, 33, 44);
         l.SetCaption("Two words");
         return QSize(l.Width(), l.Height());
       }, QSize(33, 44)},
      {"word wrap keeps the size", [&](TPanel &, TLabel &l) {
         // Switching to word wrap fixes the size as well, so the smaller font set next does not
         // shrink the label.
         l.SetWordWrap(true);
         l.SetFont(FontOf("Arial", 10, 0));
         return QSize(l.Width(), l.Height());
       }, one},
      {"caption changed again", [](TPanel &, TLabel &l) {
         l.SetCaption("Two words");
         return QSize(l.Width(), l.Height());
       }, two},
      {"scaled while pending", [](TPanel &p, TLabel &l) {
         // Edges are scaled here too: left 10 becomes 8, and the right edge is rounded before the
         // 8 is taken off. A width of 240 would give 250, then 200, and so 192.
         p.ScaleBy(80, 100);
         return QSize(l.Width(), l.Height());
       }, QSize(MulDiv(10 + one.width(), 80, 100) - 8, MulDiv(10 + one.height(), 80, 100) - 8)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    auto *p = new TPanel(f, "Panel1");
    p->SetBounds(0, 0, 390, 200);
    // Hidden before the label exists, so that none of its settings can be measured on the spot.
    p->Hide();
    auto *l = new TLabel(p, "Label1");
    // Zero in both directions, so a size read later has to come from measuring the caption.
    l->SetBounds(10, 10, 0, 0);
    l->SetFont(big);
    l->SetCaption("Minutes per lesson");
    EXPECT_EQ(c.steps(*p, *l), c.expected);
    delete p;
  }
  // A label on a form not shown yet shows its whole text once the form is shown.
  auto *g = new TForm("Form2");
  Application.Register(g);
  g->SetBounds(0, 0, 400, 300);
  g->SetColor(clWhite);
  auto *l = new TLabel(g, "Label1");
  l->SetBounds(10, 10, 0, 0);
  l->SetFont(big);
  l->SetColor(clYellow);
  l->SetCaption("Minutes per lesson");
  g->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(g->Window()));
  const QImage shot = g->Container()->grab().toImage();
  // The label's last column is 10 plus its width less 1. Yellow there and white two pixels on show
  // that both its size and its painting are right.
  EXPECT_EQ(shot.pixelColor(10 + one.width() - 1, 10), ToQColor(clYellow)) << "its far end is painted";
  EXPECT_EQ(shot.pixelColor(10 + one.width() + 1, 10), ToQColor(clWhite));
}

TEST_F(ControlsTest, CaptionChangedUnderAHiddenPanelStillWipesTheDrawingOverIt) {
  TForm *f = NewShownForm();
  auto *p = new TPanel(f, "Panel1");
  p->SetBounds(0, 0, 390, 200);
  auto *l = new TLabel(p, "Label1");
  l->SetBounds(10, 10, 0, 0);
  l->SetCaption("x");
  p->Canvas().Brush = {clRed, bsSolid};
  // Covers x 60 to 69, beyond the label's one-letter caption, so only the area of the longer
  // caption can wipe it.
  p->Canvas().Rectangle(60, 12, 70, 20);  // where the longer caption will reach
  ASSERT_EQ(p->Canvas().Ops().size(), 1u);
  p->Hide();
  // The panel is hidden, so nothing can be repainted yet; the wipe has to follow when it is shown.
  l->SetCaption("a much longer caption");
  p->Show();
  EXPECT_TRUE(p->Canvas().Ops().empty()) << "the label's new spot was repainted";
}

// An underlined caption is underlined under its whole text wherever its control lies, also far
// from the window's left edge and in a large font; the letters stand where they stand without it.
TEST_F(ControlsTest, UnderlinedCaptionsAreUnderlinedUnderTheirWholeText) {
  TForm *f = NewShownForm();
  // Wide enough for a control at x 300 that is 300 wide.
  f->SetBounds(0, 0, 640, 200);
  f->SetColor(clWhite);
  const std::string caption = "Do All Top Row Keys";
  struct Case {
    const char *what;
    bool panel;
    int left, pixels;
    bool wrap;
  } cases[] = {
      {"label near the left edge", false, 8, 16, false},  {"label far from it", false, 300, 16, false},
      {"label, large font", false, 300, 24, false},       {"word-wrapped label", false, 300, 16, true},
      {"panel caption", true, 300, 19, false},            {"panel caption, large font", true, 200, 24, false},
  };
  // Makes one control, grabs the form and deletes the control again, so shots with and without the
  // underline differ in nothing but the style.
  auto shoot = [&](const Case &c, unsigned style) {
    TControl *ctl;
    if (c.panel) {
      auto *p = new TPanel(f, "Panel1");
      p->SetBevel(bvNone);
      p->SetColor(clWhite);
      ctl = p;
    } else {
      auto *l = new TLabel(f, "Label1");
      // A wrapped label keeps the 300 pixels it is given, while the others fit themselves to their
      // caption.
      l->SetAutoSize(!c.wrap);
      l->SetWordWrap(c.wrap);
      ctl = l;
    }
    ctl->SetBounds(c.left, 40, 300, 40);
    ctl->SetFont(FontOf("Arial", c.pixels, fsBold | style, clRed));
    ctl->SetCaption(caption);
    QImage shot = f->Container()->grab().toImage();
    delete ctl;
    return shot;
  };
  // The pixels that are not white, on the rows above the given one.
  auto above = [](const QImage &shot, int row) {
    std::vector<QPoint> ink;
    for (int y = 0; y < row; ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixelColor(x, y) != QColor(Qt::white)) ink.emplace_back(x, y);
    return ink;
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QImage underlined = shoot(c, fsUnderline);
    // The underline is the longest run of red on one row.
    int longest = 0, row = 0;
    for (int y = 0; y < underlined.height(); ++y)
      for (int x = 0, run = 0; x < underlined.width(); ++x) {
        // A run starts again at every row and at each pixel that is not pure red. Smoothed pixels
        // at its ends are not counted, hence the tolerance of 2 below.
        run = underlined.pixelColor(x, y) == QColor(Qt::red) ? run + 1 : 0;
        if (run > longest) longest = run, row = y;
      }
    // Measured in the font without underline, so the expected width does not depend on what is
    // being tested.
    const int width = QFontMetrics(FontOf("Arial", c.pixels, fsBold).ToQFont()).horizontalAdvance(QString::fromLatin1(caption.c_str()));
    EXPECT_GE(longest, width - 2);
    EXPECT_LE(longest, width + 2);
    // Stops one row short of the underline's row, so that no part of the line is taken for
    // letters.
    const std::vector<QPoint> letters = above(underlined, row - 1);
    // Guards the comparison below, which two empty lists would pass too.
    EXPECT_GT(letters.size(), 100u);
    EXPECT_EQ(letters, above(shoot(c, 0), row - 1));
  }
}
