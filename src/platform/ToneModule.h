#pragma once
// The error tone plays through a small module of its own, loaded when the tone is first needed:
// the sound system it links takes longer to load than the whole main window takes to build.
#include <QString>
#include <QStringList>

class ErrorToneDevice {
public:
  enum State { Failed, Loading, Ready };
  virtual ~ErrorToneDevice() = default;
  virtual State Status() const = 0;
  virtual void Play() = 0;
};

// The module's one entry point: a tone for the sound at 'url' (a resource), or null.
extern "C" {
using MakeErrorToneFn = ErrorToneDevice *(*)(const char *url, double volume);
}
inline constexpr const char *MakeErrorToneSymbol = "gvt_make_error_tone";

// Where the program looks for the module, in order: beside the program (the build tree), then
// the installation's library folder, found from the program and as installed.
QStringList ToneModuleCandidates();
// The tone made by the module at 'path'; null when it cannot be loaded.
ErrorToneDevice *LoadErrorTone(const QString &path);
