// Forms: closing, moving, focusing and disabling; ending the program with Halt.
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/Controls.h"
#include "platform/Forms.h"
#include "support/PlatformFixture.h"

namespace {

using FormLifeTest = PlatformFixture;

// The lessons window's Escape releases the window and then closes it: the close still asks and
// runs the close handler (that is where the place is saved and the main menus come back).
TEST_F(FormLifeTest, CloseAfterReleaseInTheSameHandlerRunsTheCloseHandlers) {
  NewShownForm("Main");
  TForm *f = NewShownForm("LessonForm1");
  std::string log;
  f->OnCloseQuery = [&](bool &) { log += "query "; };
  f->OnClose = [&](TCloseAction &a) {
    log += "close ";
    a = caFree;
  };
  Application.Dispatch([&] {
    f->Release();
    f->Close();
  });
  EXPECT_EQ(log, "query close ");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(Application.Forms().size(), 1u) << "freed once, after the handler";
}

// A released form that is deleted before its release comes due (a test, or the program's end)
// is not deleted a second time.
TEST_F(FormLifeTest, ReleasedFormDeletedDirectlyIsNotDeletedAgain) {
  static int destroyed = 0;
  destroyed = 0;
  struct Counted : TForm {
    Counted() : TForm("HelpForm") {}
    ~Counted() override { ++destroyed; }
  };
  auto *f = new Counted;
  Application.Register(f);
  f->Release();
  delete f;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(destroyed, 1);
}

// The user's moves are the form's Left and Top; a later size change keeps the window there.
TEST_F(FormLifeTest, LeftAndTopFollowTheUsersMoves) {
  TForm *f = NewShownForm("GVform");
  f->SetBounds(10, 20, 400, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Window()->pos(), QPoint(10, 20));
  f->Window()->move(130, 70);  // as the window manager reports a drag
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Left(), 130);
  EXPECT_EQ(f->Top(), 70);
  f->SetWidth(500);
  f->SetClientHeight(250);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Window()->pos(), QPoint(130, 70)) << "a new size does not move the window back";
  EXPECT_EQ(f->Left(), 130);
  f->SetLeft(40);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->Window()->pos(), QPoint(40, 70));
  EXPECT_EQ(f->Left(), 40);
}

TEST_F(FormLifeTest, SetFocusOnAFormActivatesItsWindow) {
  TForm *main = NewShownForm("Main");
  TForm *other = NewShownForm("WordSweep");
  auto *b = new TButton(main, "Button1");
  b->SetBounds(0, 0, 60, 24);
  b->SetFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other->Window(), 1000));
  main->SetFocus();
  EXPECT_TRUE(QTest::qWaitForWindowActive(main->Window(), 1000));
  EXPECT_EQ(QApplication::activeWindow(), main->Window());
  EXPECT_TRUE(b->Focused()) << "the focus comes back to the form's control";
}

// The word game disables the main window: no click, key or close reaches it, and its controls
// keep their look.
TEST_F(FormLifeTest, DisabledFormBlocksInputWithoutGreyingItsControls) {
  TForm *f = NewShownForm("Main");
  auto *b = new TButton(f, "Button1");
  b->SetBounds(10, 10, 80, 24);
  int clicks = 0, keys = 0, closes = 0;
  b->OnClick = [&] { ++clicks; };
  f->KeyPreview = true;
  f->OnKeyPress = [&](char &) { ++keys; };
  f->OnClose = [&](TCloseAction &) { ++closes; };
  b->SetFocus();
  f->SetEnabled(false);
  EXPECT_TRUE(b->Widget()->isEnabled()) << "not greyed";
  EXPECT_TRUE(f->Window()->isEnabled());
  QTest::mouseClick(b->Widget(), Qt::LeftButton);
  QTest::keyClick(b->Widget(), Qt::Key_Space);
  QTest::keyClick(b->Widget(), 'a');
  f->Window()->close();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(keys, 0);
  EXPECT_EQ(closes, 0);
  f->SetEnabled(true);
  QTest::mouseClick(b->Widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

// ---- Halt --------------------------------------------------------------------------------

class HaltForm : public TForm {
public:
  explicit HaltForm(std::string name = "HaltForm") : TForm(std::move(name)) {}
};

// Before the message loop: the creation handler stops at the halt, no other form is made and
// the message loop never starts.
TEST_F(FormLifeTest, HaltInACreationHandlerEndsTheProgramBeforeTheLoop) {
  static std::string log;
  log.clear();
  struct First : HaltForm {
    First() {
      OnCreate = [] {
        log += "create ";
        Halt(3);
        log += "after ";
      };
      OnShow = [] { log += "show "; };
    }
  };
  struct Second : HaltForm {
    Second() { log += "second "; }
  };
  First *first = nullptr;
  Second *second = nullptr;
  Application.CreateForm(first);
  Application.CreateForm(second);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(Application.Run(), 3);
  EXPECT_EQ(log, "create ");
  EXPECT_FALSE(first->Visible());
}

// Inside the loop: every handler on the way stops, a modal form's own loop included, and no
// close handler runs.
TEST_F(FormLifeTest, HaltFromANestedHandlerEndsTheLoopWithItsCode) {
  TForm *main = NewShownForm("Main");
  auto *dlg = new TForm("Dlg");
  Application.Register(dlg);
  dlg->SetBounds(0, 0, 200, 100);
  std::string log;
  main->OnClose = [&](TCloseAction &) { log += "close "; };
  main->OnCloseQuery = [&](bool &) { log += "query "; };
  QTimer::singleShot(0, [&] {
    Application.Dispatch([&] {
      log += "opener ";
      QTimer::singleShot(0, [&] {
        Application.Dispatch([&] {
          log += "inner ";
          Application.Dispatch([&] { Halt(4); });
          log += "inner-after ";
        });
      });
      dlg->ShowModal();
      log += "opener-after ";
    });
    log += "loop-goes-on ";
  });
  EXPECT_EQ(Application.Run(), 4);
  EXPECT_EQ(log, "opener inner loop-goes-on ");
  EXPECT_FALSE(dlg->Window()->isVisible());
  EXPECT_FALSE(dlg->Modal());
}

// The fault mends of the missing exercise files: the main window closes as usual (it saves),
// then the program ends at once.
TEST_F(FormLifeTest, HaltAfterClosingTheMainFormRunsItsCloseFirst) {
  TForm *main = NewShownForm("Main");
  std::string log;
  main->OnClose = [&](TCloseAction &) { log += "saved "; };
  QTimer::singleShot(0, [&] {
    Application.Dispatch([&] {
      Application.HaltAfterClosingMainForm(0);
      log += "after ";
    });
  });
  EXPECT_EQ(Application.Run(), 0);
  EXPECT_EQ(log, "saved ");
  EXPECT_TRUE(Application.Halted());
}

}  // namespace
