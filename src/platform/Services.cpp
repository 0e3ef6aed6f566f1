#include "platform/Services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>
#include <cmath>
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

// A 60 ms tone written as a WAV file once per run; the sound effect preloads it.
QSoundEffect *Tone() {
  static QSoundEffect *effect = nullptr;
  static bool tried = false;
  if (tried) return effect;
  tried = true;
  if (!qApp) return nullptr;
  const int rate = 22050, samples = rate * 60 / 1000;
  QByteArray pcm;
  for (int i = 0; i < samples; ++i) {
    double env = std::min(1.0, std::min(i, samples - i) / 200.0);
    auto v = qint16(std::sin(2 * M_PI * 880.0 * i / rate) * 9000 * env);
    pcm.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF));
  }
  auto le32 = [](QByteArray &b, quint32 v) { for (int k = 0; k < 4; ++k) b.append(char((v >> (8 * k)) & 0xFF)); };
  auto le16 = [](QByteArray &b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); };
  QByteArray wav("RIFF");
  le32(wav, quint32(36 + pcm.size()));
  wav.append("WAVEfmt ");
  le32(wav, 16); le16(wav, 1); le16(wav, 1); le32(wav, rate); le32(wav, rate * 2); le16(wav, 2); le16(wav, 16);
  wav.append("data");
  le32(wav, quint32(pcm.size()));
  wav.append(pcm);
  static QString path = QDir::tempPath() + QString("/gvtutor-beep-%1.wav").arg(QCoreApplication::applicationPid());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size()) return nullptr;
  f.close();
  effect = new QSoundEffect(qApp);
  effect->setSource(QUrl::fromLocalFile(path));
  effect->setVolume(0.6);
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { QFile::remove(path); });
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
