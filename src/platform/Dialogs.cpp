#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

#include "platform/Files.h"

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
    // Qt reads the patterns from the brackets, so they go there whatever the description says.
    out += parts[i] + " [" + patterns + "] (" + patterns + ")";
  }
  return out;
}

bool TOpenDialog::Execute() {
  if (openHook) return openHook(*this);
  QString dir = InitialDir.empty() ? QString() : FromAnsi(InitialDir);
  QString f = QFileDialog::getOpenFileName(nullptr, Title.empty() ? QString("Open") : FromAnsi(Title), dir,
                                           FromAnsi(QtFilterOf(Filter)));
  if (f.isEmpty()) return false;
  if (!DefaultExt.empty() && QFileInfo(f).suffix().isEmpty()) f += "." + FromAnsi(DefaultExt);
  FileName = ToAnsi(f);
  return true;
}

bool TColorDialog::Execute() {
  if (colorHook) return colorHook(*this);
  QColor c = QColorDialog::getColor(ToQColor(Color));
  if (!c.isValid()) return false;
  Color = FromQColor(c);
  return true;
}
