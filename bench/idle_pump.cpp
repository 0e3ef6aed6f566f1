// Idle pump: a simulated chase reveal (the handler asks to be called again each time) for a
// number of seconds of monotonic time; prints the calls delivered against the pace and the CPU
// time the process used. For scale, the same run first measures a bare Qt precise timer that
// wakes every 3 ms and does nothing: the least any pump waking at each call can cost here.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "BenchSupport.h"
#include "platform/Forms.h"
#include "platform/Timers.h"

namespace {
struct Run {
  double seconds, cpuMs;
  long long wakes;
};

Run BareTimer(double seconds) {
  long long wakes = 0;
  QTimer t;
  t.setTimerType(Qt::PreciseTimer);
  QObject::connect(&t, &QTimer::timeout, [&] { ++wakes; });
  t.start(int(Scheduler::IdlePeriodUs / 1000));
  double wall0 = WallMs(), cpu0 = CpuMs();
  QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, [] { QCoreApplication::quit(); });
  QApplication::exec();
  return {(WallMs() - wall0) / 1000, CpuMs() - cpu0, wakes};
}

Run Pump(double seconds, long long &counter) {
  long long calls = 0;
  // 200 counted iterations per call, as the reveal loop yields.
  Application.SetOnIdle([&](bool &done) {
    for (int i = 0; i < 200; ++i) ++counter;
    ++calls;
    done = false;
  });
  double wall0 = WallMs(), cpu0 = CpuMs();
  QTimer::singleShot(int(seconds * 1000), Qt::PreciseTimer, [] { QCoreApplication::quit(); });
  QApplication::exec();
  Run r{(WallMs() - wall0) / 1000, CpuMs() - cpu0, calls};
  Application.SetOnIdle({});
  return r;
}
}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  long long counter = 0;
  Run bare = BareTimer(seconds);
  Run pump = Pump(seconds, counter);
  double expected = pump.seconds * 1e6 / double(Scheduler::IdlePeriodUs);
  auto share = [](const Run &r) { return 100.0 * r.cpuMs / (r.seconds * 1000); };
  std::printf("bare 3 ms timer: %.2f s, %lld wakes, %.1f CPU ms (%.2f%% of one core)\n", bare.seconds, bare.wakes,
              bare.cpuMs, share(bare));
  std::printf("idle pump: %.2f s, %lld calls, %.0f expected (%.2f%% off), %.1f CPU ms (%.2f%% of one core; "
              "target under 1%%), %.2fx the bare timer\n",
              pump.seconds, pump.wakes, expected, 100.0 * (double(pump.wakes) - expected) / expected, pump.cpuMs,
              share(pump), pump.cpuMs / bare.cpuMs);
  return counter > 0 ? 0 : 1;
}
