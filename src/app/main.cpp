#include <QApplication>
#include <QEvent>
#include <cstdio>
#include <ctime>

#include "main/Gvmain.h"

namespace {
// For the start-up benchmark: prints the wall-clock time of the first window exposure.
class StartupProbe : public QObject {
public:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Expose && o->isWindowType()) {
      timespec ts{};
      clock_gettime(CLOCK_REALTIME, &ts);
      std::fprintf(stderr, "first-expose-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
      qApp->removeEventFilter(this);
    }
    return false;
  }
};
}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("gvtutor");
  QApplication::setApplicationDisplayName("Gorvane Typing Tutor");
  StartupProbe probe;
  if (qEnvironmentVariableIsSet("GVTUTOR_STARTUP_PROBE")) app.installEventFilter(&probe);
  return ProgramStartup();
}
