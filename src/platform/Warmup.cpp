#include "platform/Warmup.h"

#include <QDBusConnection>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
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

namespace {
// Where the bus library finds a session bus before it would launch one of its own.
bool SessionBusRuns() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct stat st;
  return !runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
         st.st_uid == ::geteuid();
}
}  // namespace

SessionBusWarmup::SessionBusWarmup() {
  if (SessionBusRuns()) {
    Start([] { (void)QDBusConnection::sessionBus(); });
    return;
  }
  // No bus runs, and the program needs none: the connection (which the accessibility tools' bridge
  // asks for too) fails at once instead of launching a bus for the program. The failed connection
  // is kept, so nothing asks again; the environment is put back for the programs started later.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  (void)QDBusConnection::sessionBus();
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
