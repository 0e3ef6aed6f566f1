// The whole program, driven as a user would: a name, "Advanced > Learn Numeric Keypad", a series
// of four sets typed on the numeric keypad as the display shows them, one key missed, the figures,
// Escape back to the main window and "Lessons > Exit Gorvane".
#include <QFile>

#include "practice/KeypadKeys.h"
#include "practice/numbunit.h"
#include "support/ProgramScenario.h"

namespace {
// A key of the numeric keypad with Num Lock on, as the window system reports it.
void PadKey(QWidget *w, char c) {
  Qt::Key k = c >= '0' && c <= '9' ? Qt::Key(Qt::Key_0 + (c - '0')) : c == '.' ? Qt::Key_Period : Qt::Key_Slash;
  QKeyEvent press(QEvent::KeyPress, k, Qt::KeypadModifier, QString(QChar(c)));
  QKeyEvent release(QEvent::KeyRelease, k, Qt::KeypadModifier, QString(QChar(c)));
  QApplication::sendEvent(w, &press);
  QApplication::sendEvent(w, &release);
}
}  // namespace

TEST_F(ProgramScenario, ASeriesOnTheNumericKeypad) {
  // The installation's keypad picture, drawn by the build.
  ASSERT_TRUE(QFile::copy(QString(GVT_TEST_DATA_DIR) + "/" + KeypadPicture, source.filePath(KeypadPicture)));
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Ann")) return;
    if (!Choose(f, "&Advanced", "&Learn Numeric Keypad")) return;
    Tnumbpadform *k = numbpadform;
    if (!k) return ADD_FAILURE() << "the keypad trainer did not open";
    EXPECT_TRUE(QTest::qWaitForWindowActive(k->Window()));
    EXPECT_FALSE(f->Enabled());
    EXPECT_EQ(k->Image1->Width(), KeypadPictureWidth);

    QTest::keyClick(Focus(f), Qt::Key_Space);
    for (int set = 1; set <= 4; ++set) {
      const std::string shown = k->Label1->Caption();
      EXPECT_EQ(shown.size(), 8u) << shown;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const bool miss = set == 2 && i == 3;  // a wrong key takes its place in the set
        PadKey(Focus(f), miss ? (shown[i] == '9' ? '8' : '9') : shown[i]);
      }
      clock.Advance(4000);
      QTest::keyClick(Focus(f), Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(k->Panel5->Visible());
    EXPECT_EQ(k->Panel7->Caption(), "16");
    EXPECT_EQ(k->Panel8->Caption(), "24");  // 32 keys: 6.4 words in 16 seconds
    EXPECT_EQ(k->Panel9->Caption(), "97");  // 31 of 32
    EXPECT_EQ(k->Panel10->Caption(), "1");
    EXPECT_EQ(k->Panel11->Caption(), "31");

    QTest::keyClick(Focus(f), Qt::Key_Escape);
    QTest::qWait(20);  // the deferred release
    EXPECT_FALSE(Gv.KeypadActive);
    EXPECT_TRUE(f->Enabled());
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
  EXPECT_EQ(BeepCount(), 2);  // the name prompt and the miss
}
