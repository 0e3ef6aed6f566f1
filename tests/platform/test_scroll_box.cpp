// The scroll box as a page: the keys that scroll it when it has the focus, and what it repaints
// when it scrolls.
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Keys.h"
#include "support/PlatformFixture.h"

namespace {

class ScrollBoxTest : public PlatformFixture {
protected:
  TForm *form = nullptr;
  TScrollBox *box = nullptr;
  TMemo *text = nullptr;
  TButton *outside = nullptr;

  // A page 3200 high in a box 100 high, with a line of 16, a read-only text on it, and a button
  // beside the box.
  void SetUp() override {
    PlatformFixture::SetUp();
    form = NewShownForm();
    outside = new TButton(form, "Button1");
    outside->SetBounds(300, 10, 80, 25);
    box = new TScrollBox(form, "ScrollBox1");
    box->SetBounds(0, 0, 200, 100);
    box->SetVertRange(3200);
    box->SetVertIncrement(16);
    text = new TMemo(box, "Memo1");
    text->SetBounds(4, 10, 180, 60);
    text->SetReadOnly(true);
    text->SetBorder(false);
    text->SetText("A few words of help.");
    QCoreApplication::processEvents();
  }
  void Press(QWidget *w, Qt::Key key) {
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    QTest::keyClick(w, key);
  }
};

TEST_F(ScrollBoxTest, WithTheFocusThePageKeysScrollIt) {
  // One step at a time from where the previous left it; a page keeps its last line in view.
  const struct {
    Qt::Key key;
    int position;
  } steps[] = {
      {Qt::Key_Down, 16}, {Qt::Key_Down, 32}, {Qt::Key_Up, 16},     {Qt::Key_PageDown, 100},
      {Qt::Key_PageUp, 16}, {Qt::Key_PageUp, 0}, {Qt::Key_Up, 0},     {Qt::Key_End, 3100},
      {Qt::Key_Down, 3100}, {Qt::Key_PageDown, 3100}, {Qt::Key_Home, 0},
  };
  // The box itself, or a text on it that has nothing of its own to scroll (clicked into).
  for (QWidget *focus : {static_cast<QWidget *>(box->Area()), static_cast<QWidget *>(text->Editor())}) {
    box->SetVertPosition(0);
    for (const auto &s : steps) {
      Press(focus, s.key);
      EXPECT_EQ(box->VertPosition(), s.position) << QTest::toString(s.key) << " on " << focus->metaObject()->className();
    }
  }
}

TEST_F(ScrollBoxTest, KeysItHasNoFocusForOrThatTheFormTakesLeaveItWhereItIs) {
  box->SetVertPosition(480);
  Press(outside->Widget(), Qt::Key_PageDown);
  Press(outside->Widget(), Qt::Key_End);
  EXPECT_EQ(box->VertPosition(), 480) << "the focus is on a button beside the box";
  Press(box->Area(), Qt::Key_A);
  Press(box->Area(), Qt::Key_Right);
  EXPECT_EQ(box->VertPosition(), 480) << "no page key";
  // The form's key handler sees the key first and may take it.
  form->KeyPreview = true;
  form->OnKeyDown = [](int &key, unsigned) {
    if (key == VK_NEXT) key = 0;
  };
  Press(box->Area(), Qt::Key_PageDown);
  EXPECT_EQ(box->VertPosition(), 480) << "the form took it";
  Press(box->Area(), Qt::Key_PageUp);
  EXPECT_EQ(box->VertPosition(), 396);
}

TEST_F(ScrollBoxTest, AClickOnThePageGivesItTheFocus) {
  outside->SetFocus();
  QTest::mouseClick(box->Container(), Qt::LeftButton, {}, QPoint(190, 90));
  EXPECT_TRUE(box->Area()->hasFocus());
  QTest::keyClick(box->Area(), Qt::Key_PageDown);
  EXPECT_EQ(box->VertPosition(), 84);
}

// Each step repaints all the box shows, the texts on it included: nothing of the picture before
// the step is carried along, so nothing of it can stay behind.
TEST_F(ScrollBoxTest, AScrollStepRepaintsAllThatTheBoxShows) {
  struct PaintLog : QObject {
    std::map<QObject *, QRegion> painted;
    bool eventFilter(QObject *o, QEvent *e) override {
      if (e->type() == QEvent::Paint) painted[o] += static_cast<QPaintEvent *>(e)->region();
      return false;
    }
  } log;
  QWidget *page = box->Container(), *textArea = text->Editor()->viewport();
  page->installEventFilter(&log);
  textArea->installEventFilter(&log);
  QScrollBar *bar = box->Area()->verticalScrollBar();
  for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
                            QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepAdd,
                            QAbstractSlider::SliderToMinimum}) {
    QCoreApplication::processEvents();
    log.painted.clear();
    bar->triggerAction(action);
    QCoreApplication::processEvents();
    // What the box shows, in page coordinates, against what the page and the text painted.
    const QRect shown(page->mapFrom(box->Area()->viewport(), QPoint(0, 0)), box->Area()->viewport()->size());
    const QRegion painted = log.painted[page] + log.painted[textArea].translated(textArea->mapTo(page, QPoint(0, 0)));
    EXPECT_EQ(painted.intersected(shown), QRegion(shown)) << "at " << box->VertPosition();
  }
}

}  // namespace
