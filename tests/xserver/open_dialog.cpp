// On a real X server: the open dialog opens wide enough that every column of its file list shows
// whole, inside the screen, remembers the folders visited for the run and writes nothing into the
// user's settings.
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

#include "platform/Dialogs.h"
#include "platform/Forms.h"

namespace {

// Runs `look` on the dialog once it shows its folder's files, then cancels it.
void WhenShown(const std::function<void(QFileDialog &)> &look) {
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [look, poll] {
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    auto *view = dialog ? dialog->findChild<QTreeView *>("treeView") : nullptr;
    if (!view || !view->model() || view->model()->rowCount(view->rootIndex()) == 0) {
      QTimer::singleShot(20, *poll);
      return;
    }
    QTest::qWait(100);  // the sizes and dates arrive after the names
    look(*dialog);
    dialog->reject();
  };
  QTimer::singleShot(0, *poll);
}

}  // namespace

TEST(OpenDialogOnX, ShowsEveryColumnWholeAndKeepsItsMemoryInTheProgram) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
  QTemporaryDir config, folder, other;
  // Where Qt would keep the dialog's settings.
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  for (const char *name : {"phrases.gvt", "EasySent.gvt", "a rather long name for a text file.gvt"}) {
    QFile f(folder.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4000, 'x'));
  }
  TForm *form = new TForm("Form1");
  Application.Register(form);
  form->SetBounds(0, 0, 794, 573);
  form->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Window()));

  TOpenDialog open;
  open.Filter = "GV files (*.gvt)|*.gvt";
  open.InitialDir = folder.path().toStdString();
  bool looked = false;
  WhenShown([&](QFileDialog &dialog) {
    looked = true;
    EXPECT_TRUE(dialog.screen()->availableGeometry().contains(dialog.frameGeometry())) << "inside the screen";
    auto *view = dialog.findChild<QTreeView *>("treeView");
    for (int column = 0; column < 4; ++column)
      EXPECT_LE(static_cast<QAbstractItemView *>(view)->sizeHintForColumn(column), view->header()->sectionSize(column)) << "column " << column << " is cut";
    EXPECT_LE(view->header()->length(), view->viewport()->width()) << "no column runs out of sight";
  });
  EXPECT_FALSE(open.Execute());
  EXPECT_TRUE(looked);

  // The next dialog, in another folder, lists the first in its history.
  open.InitialDir = other.path().toStdString();
  QStringList history;
  WhenShown([&](QFileDialog &dialog) { history = dialog.history(); });
  QFile(other.filePath("x.gvt")).open(QIODevice::WriteOnly);
  EXPECT_FALSE(open.Execute());
  EXPECT_TRUE(history.contains(folder.path())) << history.join(", ").toStdString();

  QTimer::singleShot(200, [] {
    if (auto *d = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) d->reject();
  });
  TColorDialog colour;
  EXPECT_FALSE(colour.Execute());

  delete form;
  EXPECT_TRUE(QDir(config.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
      << "nothing kept in the user's settings";
}
