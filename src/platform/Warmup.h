#pragma once
// Start-up work that the program would otherwise sit and wait for, done on a second thread while
// it gets on with something else.
#include <functional>
#include <thread>

class Warmup {
public:
  ~Warmup() { Wait(); }
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }
  Warmup(const Warmup &) = delete;
  Warmup &operator=(const Warmup &) = delete;

protected:
  Warmup() = default;
  void Start(std::function<void()> work);  // with no thread to spare, the work is left to its user

private:
  std::thread thread_;
};

// Reading the system's font configuration is the largest single cost of the first text a Qt
// program shows. It does not need the window system, so it runs while the application connects to
// the display; Wait() before the first font is used.
class FontConfigWarmup : public Warmup {
public:
  FontConfigWarmup();
};

// The first window to show connects to the session bus (for the accessibility tools). Made once
// the application exists, the connection is ready by the time the main window shows. Where no
// bus runs, none is started: the bus library would launch one and wait for it.
class SessionBusWarmup : public Warmup {
public:
  SessionBusWarmup();
};
