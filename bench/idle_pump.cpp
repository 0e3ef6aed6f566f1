// Idle pump: a simulated chase reveal (the handler asks to be called again each time) for a
// number of seconds of monotonic time; prints the calls delivered against the pace and the CPU
// time the process used.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "platform/Forms.h"
#include "platform/Timers.h"

static double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  long long calls = 0;
  long long counter = 0;
  // 200 counted iterations per call, as the reveal loop yields.
  Application.SetOnIdle([&](bool &done) {
    for (int i = 0; i < 200; ++i) ++counter;
    ++calls;
    done = false;
  });
  QElapsedTimer wall;
  double cpu0 = CpuSeconds();
  wall.start();
  QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, [] { QCoreApplication::quit(); });
  QApplication::exec();
  double elapsed = wall.nsecsElapsed() / 1e9;
  double cpu = CpuSeconds() - cpu0;
  double expected = elapsed * 1e6 / double(Scheduler::IdlePeriodUs);
  std::printf("idle pump: %.2f s, %lld calls, %.0f expected (%.2f%% off), %.3f CPU s (%.2f%% of one core)\n",
              elapsed, calls, expected, 100.0 * (double(calls) - expected) / expected, cpu, 100.0 * cpu / elapsed);
  return counter > 0 ? 0 : 1;
}
