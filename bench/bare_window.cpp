// The yardstick for start-up: a bare Qt 6 window of the main window's size, shown and painted,
// printing the wall-clock time of its first exposure as the program does with its probe.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {
class Probe : public QObject {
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
  Probe probe;
  app.installEventFilter(&probe);
  QWidget w;
  w.resize(800, 600);
  w.setWindowTitle("Bare window");
  w.show();
  return QApplication::exec();
}
