// The yardstick for start-up: a bare Qt 6 window of the main window's size, shown, timed by the
// program's own probe at its first exposure. With --text it shows one line of text as well, which
// is what loading the fonts costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "app/StartupProbe.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  StartupProbe probe;
  app.installEventFilter(&probe);
  QWidget w;
  w.resize(800, 600);
  w.setWindowTitle("Bare window");
  if (argc > 1 && std::strcmp(argv[1], "--text") == 0) (new QLabel("Bare window", &w))->move(10, 10);
  w.show();
  return QApplication::exec();
}
