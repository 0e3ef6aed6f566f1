#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>
#include <vector>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Timers.h"

namespace {
TOpenDialog::Hook openHook;
TColorDialog::Hook colorHook;

// What the dialogs remember (the folders visited, the custom colours) lasts for this run only:
// Qt keeps it in the user's settings, outside the data directory, so those are sent to a folder
// in which nothing can be made or found.
void KeepDialogMemoryInTheProgram() {
  static const bool done = [] {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
      QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
    return true;
  }();
  (void)done;
}

// The folders visited in the open dialogs, newest last, for the "Look in" list.
QStringList &VisitedFolders() {
  static QStringList folders;
  return folders;
}

// Opens wide enough that the names, sizes, types and dates show whole, as far as the screen
// allows: the columns other than the name take their contents' width, the name the rest.
void FitToScreen(QFileDialog &dialog) {
  const QScreen *screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  dialog.resize(std::min(room.width() - 16, 760), std::min(room.height() - 40, 520));
  if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
    QHeaderView *header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
      header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  if (auto *sidebar = dialog.findChild<QListView *>(QStringLiteral("sidebar")))
    if (auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"))) {
      const int width = std::min(sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 8, dialog.width() / 4);
      splitter->setSizes({width, dialog.width() - width});
    }
}
}  // namespace

void TOpenDialog::SetHook(Hook hook) { openHook = std::move(hook); }
void TColorDialog::SetHook(Hook hook) { colorHook = std::move(hook); }

std::string QtFilterOf(const std::string &filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns = parts[i + 1];
    for (auto &c : patterns)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    // Qt shows the text as it stands and reads the patterns from the brackets at its end; a
    // description that ends with its own patterns already says it all.
    const std::string tail = "(" + patterns + ")";
    const std::string &text = parts[i];
    const bool says = text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    out += says ? text : text + " " + tail;
  }
  return out;
}

bool TOpenDialog::Execute() {
  IdlePause pause;  // the dialog runs its own loop, which calls no idle handler
  if (openHook) return openHook(*this);
  // Names are the file system's bytes, so any file the dialog shows can be opened.
  QString dir = InitialDir.empty() ? QString() : QFile::decodeName(InitialDir.c_str());
  KeepDialogMemoryInTheProgram();
  QFileDialog dialog(Application.DialogParent(), Title.empty() ? QString("Open") : FromAnsi(Title), dir,
                     FromAnsi(QtFilterOf(Filter)));
  // Qt's own dialog, whose memory and size are ours to keep (a desktop's would keep its own
  // list of recent files).
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setHistory(VisitedFolders());
  FitToScreen(dialog);
  if (!FileName.empty()) dialog.selectFile(QFile::decodeName(FileName.c_str()));
  int answer;
  {
    NestedLoop nested;
    answer = dialog.exec();
    nested.Leave();
  }
  VisitedFolders() = dialog.history();
  if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString f = dialog.selectedFiles().first();
  if (!DefaultExt.empty() && QFileInfo(f).suffix().isEmpty()) f += "." + FromAnsi(DefaultExt);
  FileName = QFile::encodeName(f).toStdString();
  return true;
}

bool TColorDialog::Execute() {
  IdlePause pause;
  if (colorHook) return colorHook(*this);
  KeepDialogMemoryInTheProgram();
  QColorDialog dialog(ToQColor(Color), Application.DialogParent());
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  int answer;
  {
    NestedLoop nested;
    answer = dialog.exec();
    nested.Leave();
  }
  if (answer != QDialog::Accepted || !dialog.selectedColor().isValid()) return false;
  Color = FromQColor(dialog.selectedColor());
  return true;
}
