#pragma once
// Reading the system's font configuration is the largest single cost of the first text a Qt
// program shows. It does not need the window system, so it runs on a second thread while the
// application connects to the display; Wait() before the first font is used.
#include <thread>

class FontConfigWarmup {
public:
  FontConfigWarmup();
  ~FontConfigWarmup() { Wait(); }
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }
  FontConfigWarmup(const FontConfigWarmup &) = delete;
  FontConfigWarmup &operator=(const FontConfigWarmup &) = delete;

private:
  std::thread thread_;
};
