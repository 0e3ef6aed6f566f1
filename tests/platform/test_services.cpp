#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/ToneModule.h"

namespace {

// The error tone is part of the program: a short 16-bit mono WAV in its resources.
TEST(ErrorTone, IsBuiltIntoTheProgram) {
  QFile f(":/gvtutor/errortone.wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray wav = f.readAll();
  ASSERT_GT(wav.size(), 44);
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  const auto u16 = [&](int at) { return int(quint8(wav[at])) | int(quint8(wav[at + 1])) << 8; };
  EXPECT_EQ(u16(22), 1);   // mono
  EXPECT_EQ(u16(34), 16);  // bits per sample
  const int rate = u16(24) | u16(26) << 16;
  const int dataBytes = u16(40) | u16(42) << 16;
  EXPECT_EQ(dataBytes, wav.size() - 44);
  EXPECT_NEAR(1000.0 * dataBytes / 2 / rate, 60.0, 1.0);  // a 60 ms tone
}

// Beeping writes nothing to the shared temporary directory (no file another user could plant).
TEST(ErrorTone, BeepingWritesNoTemporaryFile) {
  QTemporaryDir tmp;
  const QByteArray saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  SetBeepHandler({});
  PreloadBeep();
  MessageBeep(0);
  if (saved.isEmpty()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", saved);
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

// The sound system is loaded with the tone's module, not with the program: until a tone is
// made it is not in the process. A missing or foreign file gives no tone and no crash.
TEST(ErrorTone, SoundSystemLoadsOnlyWithTheToneModule) {
  const auto loaded = [] {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
  };
  ASSERT_FALSE(loaded()) << "the program links the sound system itself";
  QTemporaryDir dir;
  QFile foreign(dir.filePath("libgvttone.so"));
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("not a library");
  foreign.close();
  EXPECT_EQ(LoadErrorTone(dir.filePath("missing.so")), nullptr);
  EXPECT_EQ(LoadErrorTone(foreign.fileName()), nullptr);
  EXPECT_FALSE(loaded());
  std::unique_ptr<ErrorToneDevice> tone(LoadErrorTone(GVT_TONE_MODULE));
  ASSERT_NE(tone, nullptr);
  EXPECT_TRUE(loaded());
  EXPECT_TRUE(ToneModuleCandidates().contains(QCoreApplication::applicationDirPath() + "/" +
                                              QFileInfo(GVT_TONE_MODULE).fileName()));
}

}  // namespace

// ---- Dialogs ---------------------------------------------------------------------------------

#include <QApplication>
#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "support/PlatformFixture.h"

namespace {

class DialogsTest : public PlatformFixture {
protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    Application.SetDialogHook({});  // the real boxes, answered below
  }
  // Runs `answer` on the modal dialog once it shows.
  static void WhenModal(std::function<void(QWidget *)> answer) {
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
      QWidget *m = QApplication::activeModalWidget();
      if (!m) return;
      poll->stop();
      poll->deleteLater();
      answer(m);
    });
    poll->start();
  }
};

// A stay-on-top form is active: the message box belongs to it, so it shows above it.
TEST_F(DialogsTest, MessageBoxIsParentedToTheActiveForm) {
  NewShownForm("GVmainForm");
  TForm *onTop = NewShownForm("HelpForm");
  onTop->SetFormStyle(fsStayOnTop);
  QApplication::setActiveWindow(onTop->Window());
  QWidget *parent = nullptr;
  WhenModal([&](QWidget *box) {
    parent = box->parentWidget();
    static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(Application.MessageDlg("The file \"lessons.txt\" was not found.", mtError, mbOK), mrOk);
  EXPECT_EQ(parent, onTop->Window());
}

// A name outside Windows-1252 comes back as the file system's bytes and opens.
// The open dialog shows each file type once, and Qt finds the patterns at the end.
TEST(OpenDialogFilter, ShowsEachTypeOnceWithItsPatternsAtTheEnd) {
  struct Case {
    const char *filter, *shown;
  } cases[] = {
      {"Test files (*.tst)|*.tst", "Test files (*.tst)"},
      {"GV files (*.gvt)|*.gvt", "GV files (*.gvt)"},
      {"Text|*.txt;*.doc", "Text (*.txt *.doc)"},
      {"Old (*.a)|*.b", "Old (*.a) (*.b)"},
      {"Tests (*.tst)|*.tst|All files|*.*", "Tests (*.tst);;All files (*.*)"},
  };
  for (const Case &c : cases) EXPECT_EQ(QtFilterOf(c.filter), c.shown) << c.filter;
}

TEST_F(DialogsTest, OpenDialogKeepsTheFileSystemsBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromUtf8("\u0442\u0435\u0441\u0442 \u00e9.gvt"));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write("first line\r\n");
  out.close();
  TForm *f = NewShownForm("GVform");
  QWidget *parent = nullptr;
  WhenModal([&](QWidget *w) {
    parent = w->parentWidget();
    auto *d = static_cast<QFileDialog *>(w);
    d->selectFile(path);
    QMetaObject::invokeMethod(d, "accept");
  });
  TOpenDialog dlg;
  dlg.Filter = "GV files (*.gvt)|*.gvt";
  dlg.DefaultExt = "gvt";
  dlg.InitialDir = dir.path().toStdString();
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(parent, f->Window());
  EXPECT_EQ(dlg.FileName, QFile::encodeName(path).toStdString());
  TextFile t;
  t.Assign(dlg.FileName);
  ASSERT_EQ(t.Reset(), 0);
  std::string line;
  t.Readln(line, 80);
  EXPECT_EQ(line, "first line");
  t.Close();
}

TEST_F(DialogsTest, ColourDialogIsParentedToTheActiveForm) {
  TForm *f = NewShownForm("TestsForm");
  QWidget *parent = nullptr;
  WhenModal([&](QWidget *w) {
    parent = w->parentWidget();
    auto *d = static_cast<QColorDialog *>(w);
    d->setCurrentColor(QColor(0, 0, 128));
    QMetaObject::invokeMethod(d, "accept");
  });
  TColorDialog dlg;
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(parent, f->Window());
  EXPECT_EQ(dlg.Color, clNavy);
}

}  // namespace
