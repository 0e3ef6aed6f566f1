#include <QApplication>

#include "app/StartupProbe.h"
#include "main/Gvmain.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("gvtutor");
  QApplication::setApplicationDisplayName("Gorvane Typing Tutor");
  StartupProbe probe;
  if (qEnvironmentVariableIsSet("GVTUTOR_STARTUP_PROBE")) app.installEventFilter(&probe);
  return ProgramStartup();
}
