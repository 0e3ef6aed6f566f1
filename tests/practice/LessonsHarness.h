#pragma once
// Tests of the lessons window: the main window with a chosen user, the installation's pictures
// and "lessons.txt" in the working directory, the window opened from the Lessons menu.
#include <QFile>
#include <QTest>

#include <string>
#include <vector>

#include "main/Hlpunit.h"
#include "practice/LSN1.h"
#include "support/MainWindowHarness.h"

inline void ResetLessons() {
  delete HelpForm;
  HelpForm = nullptr;
  delete LessonForm1;
  LessonForm1 = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Lessons = LessonsState{};
}

class LessonsTest : public MainWindowTest {
protected:
  void SetUp() override {
    ResetLessons();
    MainWindowTest::SetUp();
    for (const char *n : {"vorpix8.bmp", "vorpix9.bmp", "outline.bmp", "lessons.txt"}) Install(n);
  }
  void TearDown() override {
    ResetLessons();
    MainWindowTest::TearDown();
  }
  void Install(const char *name) {
    QFile::remove(Path(name));
    ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + name, Path(name))) << name;
  }
  void WriteLessons(const std::string &text) {
    QFile::remove(Path("lessons.txt"));
    QFile f(Path("lessons.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.data(), qint64(text.size()));
  }
  // The main window with "Ann" chosen, then a Lessons menu item.
  TLessonForm1 &Open(TMenuItem *TGVmainForm::*item = &TGVmainForm::Introduction1) {
    if (!GVmainForm) {
      CreateAndPrompt();
      TypeName("Ann");
      for (const char *n : {"vorpix8.bmp", "vorpix9.bmp"}) Install(n);  // over the main window's stand-ins
    }
    (GVmainForm->*item)->Click();
    EXPECT_NE(LessonForm1, nullptr);
    if (LessonForm1) (void)QTest::qWaitForWindowExposed(LessonForm1->Window(), 1000);
    QCoreApplication::processEvents();
    return *LessonForm1;
  }
  // Leaves the window freed, as its deferred release does.
  void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static void Press(TLessonForm1 &f, char key) {
    char k = key;
    f.FormKeyPress(k);
  }
  static void Type(TLessonForm1 &f, const std::string &keys) {
    for (char c : keys) Press(f, c);
  }
  // The canvas texts drawn since the last wipe, in order.
  static std::vector<std::string> Texts(TLessonForm1 &f) {
    std::vector<std::string> out;
    for (const CanvasOp &op : f.Canvas().Ops())
      if (op.kind == CanvasOp::TextOut) out.push_back(op.text);
    return out;
  }
  static const CanvasOp *LastText(TLessonForm1 &f) {
    const auto &ops = f.Canvas().Ops();
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
      if (it->kind == CanvasOp::TextOut) return &*it;
    return nullptr;
  }
};
