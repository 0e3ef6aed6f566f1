#include "platform/FontWarmup.h"

#include <dlfcn.h>
#include <system_error>

FontConfigWarmup::FontConfigWarmup() {
  // Qt loads the font library already; it is only looked up, so a system without it just skips this.
  using InitFn = int (*)();
  auto init = reinterpret_cast<InitFn>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (!init) return;
  try {
    thread_ = std::thread([init] { init(); });
  } catch (const std::system_error &) {
    // No thread to spare: Qt reads the configuration itself when it needs it.
  }
}
