#pragma once
// For the start-up benchmark: prints the wall-clock time at which the first window to be exposed
// has been painted (right after its expose is handled), so that the program and the bare window
// it is measured against are timed the same way; with the process's CPU time up to then.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class StartupProbe : public QObject {
public:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Expose && o->isWindowType()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, [] {
        timespec ts{}, cpu{};
        clock_gettime(CLOCK_REALTIME, &ts);
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::fprintf(stderr, "first-expose-ns %lld cpu-ns %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec,
                     (long long)cpu.tv_sec * 1000000000LL + cpu.tv_nsec);
        // For profiling the start-up alone.
        if (qgetenv("GVTUTOR_STARTUP_PROBE") == "exit") std::_Exit(0);
      });
    }
    return false;
  }
};
