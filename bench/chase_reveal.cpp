// The chase reveal on the paced idle, on the monotonic clock: the letters revealed over some
// seconds at the default setting against the count the pace promises, the CPU time used, and
// the conversion of the default setting to words per minute (the same on every run).
//
//   bench_chase [SECONDS]     default 20
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "chase/Gvnext.h"
#include "platform/Services.h"
#include "platform/Timers.h"

static double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
  QTemporaryDir dir;
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 2;
  {
    // Two long lines: more letters than the reveal reaches in the time.
    QFile f("phrases.gvt");
    if (!f.open(QIODevice::WriteOnly)) return 2;
    const QByteArray line(67, 'x');
    for (int k = 0; k < 4; ++k) f.write(line + "\r\n");
  }
  Application.SetDialogHook([](const std::string &, TMsgDlgType, TMsgDlgButtons) { return int(mrOk); });
  SetBeepHandler([](unsigned) {});
  Gv.Adjuster = 23001;
  Gv.ChaseTries = 1;
  Gv.ChaseLetterBackground = clWhite;
  Gv.ChaseWindowOpen = true;
  Application.CreateForm(GVform);
  GVform->Show();
  GVform->SetEnabled(true);

  // The reveal. Each phase runs in a loop of its own: ending the application's loop would close
  // the window, whose close handler starts the reveal position again.
  char space = ' ';
  QElapsedTimer wall;
  double cpu0 = 0, elapsed = 0, cpu = 0;
  std::int64_t calls0 = 0, calls = 0;
  int letters = 0;
  QEventLoop reveal;
  QTimer::singleShot(200, [&] {
    GVform->OnKeyPress(space);
    Scheduler::Instance().WakeIdle();
    calls0 = Scheduler::Instance().IdleCalls();
    cpu0 = CpuSeconds();
    wall.start();
    QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, [&] {
      elapsed = wall.nsecsElapsed() / 1e9;
      cpu = CpuSeconds() - cpu0;
      calls = Scheduler::Instance().IdleCalls() - calls0;
      letters = Chase.RevealPos1 - 1 + Chase.RevealPos2 - 1;
      reveal.quit();
    });
  });
  reveal.exec();
  // Letter n comes in call 115 n + 1 after the start; calls come every 3 ms: whole letters only.
  const double expected = std::floor((elapsed * 1e6 / double(Scheduler::IdlePeriodUs) - 1) / 115.0);
  std::printf("chase reveal at 23001: %.2f s, %d letters, %.2f expected (%.2f%% off), %lld idle calls, "
              "%.3f CPU s (%.2f%% of one core)\n",
              elapsed, letters, expected, 100.0 * (letters - expected) / expected, (long long)calls, cpu,
              100.0 * cpu / elapsed);

  // The conversion of the same setting (at most a minute).
  char escape = 27;
  GVform->OnKeyPress(escape);  // quit the run
  GVform->Button12->Click();
  GVform->Button14->Click();
  Scheduler::Instance().WakeIdle();
  QEventLoop conversion;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Chase.ConversionFlag) conversion.quit();
  });
  poll.start(50);
  QTimer::singleShot(60000, &conversion, &QEventLoop::quit);
  conversion.exec();
  std::printf("conversion of 23001: %s words per minute\n", GVform->Label17->Caption().c_str());
  return letters > 0 ? 0 : 1;
}
