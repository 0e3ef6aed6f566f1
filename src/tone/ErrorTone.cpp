// The error tone's module: a sound effect over Qt Multimedia, kept for the program's run.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

#include "platform/ToneModule.h"

namespace {
class SoundEffectTone : public ErrorToneDevice {
public:
  SoundEffectTone(const char *url, double volume) : effect_(new QSoundEffect(qApp)) {
    effect_->setSource(QUrl(QString::fromUtf8(url)));
    effect_->setVolume(float(volume));
  }
  State Status() const override {
    if (effect_->status() == QSoundEffect::Error) return Failed;
    return effect_->isLoaded() ? Ready : Loading;
  }
  void Play() override { effect_->play(); }

private:
  QSoundEffect *effect_;  // the application owns it
};
}  // namespace

extern "C" __attribute__((visibility("default"))) ErrorToneDevice *gvt_make_error_tone(const char *url,
                                                                                        double volume) {
  if (!qApp) return nullptr;
  return new SoundEffectTone(url, volume);
}
