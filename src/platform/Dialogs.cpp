#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include "platform/Files.h"
#include "platform/Forms.h"
#include "platform/Timers.h"

namespace {
TOpenDialog::Hook openHook;
TColorDialog::Hook colorHook;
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
  QFileDialog dialog(Application.DialogParent(), Title.empty() ? QString("Open") : FromAnsi(Title), dir,
                     FromAnsi(QtFilterOf(Filter)));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!FileName.empty()) dialog.selectFile(QFile::decodeName(FileName.c_str()));
  int answer;
  {
    NestedLoop nested;
    answer = dialog.exec();
    nested.Leave();
  }
  if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  QString f = dialog.selectedFiles().first();
  if (!DefaultExt.empty() && QFileInfo(f).suffix().isEmpty()) f += "." + FromAnsi(DefaultExt);
  FileName = QFile::encodeName(f).toStdString();
  return true;
}

bool TColorDialog::Execute() {
  IdlePause pause;
  if (colorHook) return colorHook(*this);
  QColorDialog dialog(ToQColor(Color), Application.DialogParent());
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
