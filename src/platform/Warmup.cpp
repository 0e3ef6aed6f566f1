#include "platform/Warmup.h"

#include <QDBusConnection>
#include <dlfcn.h>
#include <system_error>

void Warmup::Start(std::function<void()> work) {
  try {
    thread_ = std::thread(std::move(work));
  } catch (const std::system_error &) {
  }
}

FontConfigWarmup::FontConfigWarmup() {
  // Qt loads the font library already; it is only looked up, so a system without it just skips this.
  using InitFn = int (*)();
  if (auto init = reinterpret_cast<InitFn>(dlsym(RTLD_DEFAULT, "FcInit"))) Start([init] { init(); });
}

SessionBusWarmup::SessionBusWarmup() {
  Start([] { (void)QDBusConnection::sessionBus(); });
}
