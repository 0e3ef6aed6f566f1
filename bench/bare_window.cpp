// The yardstick for start-up: a bare Qt 6 window of the main window's size, shown, timed by the
// program's own probe at its first exposure.
#include <QApplication>
#include <QWidget>

#include "app/StartupProbe.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  StartupProbe probe;
  app.installEventFilter(&probe);
  QWidget w;
  w.resize(800, 600);
  w.setWindowTitle("Bare window");
  w.show();
  return QApplication::exec();
}
