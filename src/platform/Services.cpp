#include "platform/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>
#include <cstring>

#include "platform/Files.h"

TScreen Screen;

int TScreen::Width() const {
  if (width_ > 0) return width_;
  if (auto *s = QGuiApplication::primaryScreen()) return s->geometry().width();
  return 800;
}
int TScreen::Height() const {
  if (height_ > 0) return height_;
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

SystemInfo &SystemInformation() {
  static SystemInfo info;
  return info;
}
std::uint32_t GetVersion() { return SystemInformation().version; }
unsigned GetWindowsDirectory(char *buffer, unsigned size) {
  if (!buffer || size == 0) return 0;
  const std::string &d = SystemInformation().windowsDirectory;
  unsigned n = std::min<unsigned>(unsigned(d.size()), size - 1);
  std::memcpy(buffer, d.data(), n);
  buffer[n] = 0;
  return n;
}

namespace {
std::function<void(unsigned)> beepHandler;
int beepCount = 0;
std::function<bool(const std::string &)> shellHandler;

// The tone is built into the program (a resource); the sound effect preloads it.
QSoundEffect *Tone() {
  static QSoundEffect *effect = nullptr;
  static bool tried = false;
  if (tried) return effect;
  tried = true;
  if (!qApp || !QFile::exists(":/gvtutor/errortone.wav")) return nullptr;
  effect = new QSoundEffect(qApp);
  effect->setSource(QUrl("qrc:/gvtutor/errortone.wav"));
  effect->setVolume(0.6);
  return effect;
}
}  // namespace

void MessageBeep(unsigned type) {
  ++beepCount;
  if (beepHandler) {
    beepHandler(type);
    return;
  }
  QSoundEffect *t = Tone();
  if (t && t->status() != QSoundEffect::Error && t->isLoaded()) {
    t->play();
  } else {
    if (t && t->status() == QSoundEffect::Loading) { t->play(); return; }
    QApplication::beep();
  }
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
  if (QString::fromStdString(verb).compare("open", Qt::CaseInsensitive) != 0 || !url.isValid() ||
      (scheme != "http" && scheme != "https") || url.host().isEmpty())
    return 2;
  bool ok = shellHandler ? shellHandler(url.toString().toStdString()) : QDesktopServices::openUrl(url);
  return ok ? 33 : 31;
}
void SetShellHandler(std::function<bool(const std::string &)> handler) { shellHandler = std::move(handler); }
