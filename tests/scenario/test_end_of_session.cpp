// The desktop ending the session: a SIGTERM closes the tutor the way its close box does, so the
// name typed in this run reaches "Name.dat".
#include <QElapsedTimer>
#include <csignal>

#include "support/ProgramScenario.h"

TEST_F(ProgramScenario, EndSignalClosesTheMainWindowAndSaves) {
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    if (!ChooseName(f, "Bob")) return;
    std::raise(SIGTERM);
    QElapsedTimer t;
    t.start();
    while (!Application.Terminated() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  });
  EXPECT_EQ(rc, 0);
  const auto names = ReadBytes(home.filePath("Name.dat"));
  ASSERT_EQ(names.size(), 204u);
  EXPECT_EQ(std::string(names.begin(), names.begin() + 4), std::string("\x03" "Bob"));
  EXPECT_EQ(ReadBytes(home.filePath("chart1.dat")).size(), 840u);
}
