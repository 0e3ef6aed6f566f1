/*
 * Answers Windows-style requests about the screen, the system version, beeps and web addresses by
 * way of Qt. The answers can be replaced: screen sizes by an override, system facts through one
 * shared record, beeps and shell calls by handlers kept at file scope. A beep goes to its handler
 * if one is set, otherwise to a tone loaded from a separate module, and failing that to the system
 * bell.
 */
#include "platform/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QLibrary>
#include <QUrl>
#include <cstring>

#include "platform/Files.h"
#include "platform/ToneModule.h"

TScreen Screen;

int TScreen::Width() const {
  if (width_ > 0) return width_;
  if (auto *s = QGuiApplication::primaryScreen()) return s->geometry().width();
  return 800;
}
int TScreen::Height() const {
  if (height_ > 0) return height_;
  // With only the width pinned, the height follows as 4:3, so a width of 1024 gives 768 whatever
  // the real desktop is.
  if (width_ > 0) return width_ * 3 / 4;
  if (auto *s = QGuiApplication::primaryScreen()) return s->geometry().height();
  return 600;
}
int TScreen::PixelsPerInch() const {
  if (ppi_ > 0) return ppi_;
  // Qt scales whole windows on dense screens, so device-independent pixels are 96 per inch
  // unless the desktop asks for larger text.
  if (auto *s = QGuiApplication::primaryScreen()) {
    double dpi = s->logicalDotsPerInch();
    if (dpi > 0) return int(std::lround(dpi));
  }
  return 96;
}
void TScreen::Override(int width, int pixelsPerInch, int height) {
  width_ = width;
  ppi_ = pixelsPerInch;
  height_ = height;
}

// Returned by reference, so a change made through it shows in later calls of GetVersion and
// GetWindowsDirectory.
SystemInfo &SystemInformation() {
  static SystemInfo info;
  return info;
}
std::uint32_t GetVersion() { return SystemInformation().version; }
unsigned GetWindowsDirectory(char *buffer, unsigned size) {
  if (!buffer || size == 0) return 0;
  const std::string &d = SystemInformation().windowsDirectory;
  // One byte is kept for the terminator, and size 0 was refused above because size - 1 would wrap.
  // A six-character directory with size 4 copies three characters and returns 3, the length copied
  // and not the full one.
  unsigned n = std::min<unsigned>(unsigned(d.size()), size - 1);
  std::memcpy(buffer, d.data(), n);
  buffer[n] = 0;
  return n;
}

namespace {
std::function<void(unsigned)> beepHandler;
int beepCount = 0;
std::function<bool(const std::string &)> shellHandler;

// The tone is built into the program (a resource); the module's sound effect preloads it.
ErrorToneDevice *Tone() {
  static ErrorToneDevice *tone = nullptr;
  static bool tried = false;
  if (tried) return tone;
  // Set before the attempt, so a failure is remembered too and later beeps don't search the disk
  // again. A call made before the application object exists also uses up the one attempt.
  tried = true;
  if (!qApp || !QFile::exists(":/gvtutor/errortone.wav")) return nullptr;
  for (const QString &path : ToneModuleCandidates())
    if ((tone = LoadErrorTone(path))) break;
  return tone;
}
}  // namespace

void MessageBeep(unsigned type) {
  // Counted ahead of the handler check, so replaced beeps are included.
  ++beepCount;
  if (beepHandler) {
    beepHandler(type);
    return;
  }
  ErrorToneDevice *t = Tone();
  if (t && t->Status() != ErrorToneDevice::Failed)
    t->Play();  // one still loading plays once it has loaded
  else
    QApplication::beep();
}

QStringList ToneModuleCandidates() {
  const QString name = QStringLiteral(GVT_TONE_MODULE_NAME);
  QStringList paths;
  if (QCoreApplication::instance()) {
    const QString dir = QCoreApplication::applicationDirPath();
    paths << dir + "/" + name << QDir::cleanPath(dir + "/" GVT_TONE_FROM_PROGRAM "/" + name);
  }
  paths << QStringLiteral(GVT_TONE_INSTALL_DIR "/") + name;
  // The path derived from the program's folder and the fixed installation path can be the same;
  // the first one keeps its place in the order.
  paths.removeDuplicates();
  return paths;
}

ErrorToneDevice *LoadErrorTone(const QString &path) {
  if (!QFileInfo(path).isFile()) return nullptr;
  QLibrary module(path);  // stays loaded: the tone lives for the program's run
  // Resolving the symbol loads the library; a file that isn't a loadable module, or lacks the
  // symbol, gives null here.
  auto make = reinterpret_cast<MakeErrorToneFn>(module.resolve(MakeErrorToneSymbol));
  return make ? make("qrc:/gvtutor/errortone.wav", 0.6) : nullptr;
}
void PreloadBeep() {
  if (!beepHandler) Tone();
}
void SetBeepHandler(std::function<void(unsigned)> handler) { beepHandler = std::move(handler); }
int BeepCount() { return beepCount; }
void ResetBeepCount() { beepCount = 0; }

int ShellExecute(void *, const std::string &verb, const std::string &file, const std::string &,
                 const std::string &, int) {
  QUrl url(QString::fromStdString(file), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // The scheme was lowered above, so the case of "HTTP" doesn't matter. A mailto address, a plain
  // path or an address without a host ends here, before either handler is called.
  if (QString::fromStdString(verb).compare("open", Qt::CaseInsensitive) != 0 || !url.isValid() ||
      (scheme != "http" && scheme != "https") || url.host().isEmpty())
    return 2;
  bool ok = shellHandler ? shellHandler(url.toString().toStdString()) : QDesktopServices::openUrl(url);
  // The Windows call reports success with values above 32, so callers can keep testing against
  // that limit.
  return ok ? 33 : 31;
}
void SetShellHandler(std::function<bool(const std::string &)> handler) { shellHandler = std::move(handler); }
