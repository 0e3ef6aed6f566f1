#include <QApplication>

#include "app/Sections.h"
#include "app/StartupProbe.h"
#include "platform/Warmup.h"
#include "main/Gvmain.h"

int main(int argc, char **argv) {
  FontConfigWarmup fonts;  // overlaps the connection to the display
  QApplication app(argc, argv);
  fonts.Wait();
  SessionBusWarmup bus;  // overlaps building the main window
  QApplication::setApplicationName("gvtutor");
  QApplication::setApplicationDisplayName("Gorvane Typing Tutor");
  StartupProbe probe;
  if (qEnvironmentVariableIsSet("GVTUTOR_STARTUP_PROBE")) app.installEventFilter(&probe);
  InstallSections();
  return ProgramStartup();
}
