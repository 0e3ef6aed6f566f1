#pragma once
// Window timers and the paced idle handler, both on a clock that tests can replace.
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

// Monotonic milliseconds (and microseconds for the idle pacing).
class Clock {
public:
  virtual ~Clock() = default;
  virtual std::int64_t NowUs() const = 0;
  std::int64_t NowMs() const { return NowUs() / 1000; }
  virtual bool Manual() const { return false; }
};

// A clock that moves only when a test says so. Advance runs every timer tick and idle call that
// falls due on the way, in time order, with the clock standing at each one's time.
class ManualClock : public Clock {
public:
  ManualClock();
  ~ManualClock() override;
  std::int64_t NowUs() const override { return now_; }
  bool Manual() const override { return true; }
  void Advance(std::int64_t ms);
  void AdvanceUs(std::int64_t us);
  // A busy machine: time passes and nothing runs; what fell due runs late, at the next Advance.
  void Spend(std::int64_t ms) { now_ += ms * 1000; }

private:
  friend void setNow(ManualClock &, std::int64_t);
  std::int64_t now_ = 1'000'000;
};

Clock &CurrentClock();
void SetClock(Clock *clock);  // nullptr restores the monotonic clock

class TTimer {
public:
  TTimer(unsigned intervalMs = 1000, bool enabled = true);
  ~TTimer();
  TTimer(const TTimer &) = delete;
  TTimer &operator=(const TTimer &) = delete;

  bool Enabled() const { return enabled_; }
  // Enabling a running timer does not restart it; disabling stops it.
  void SetEnabled(bool on);
  unsigned Interval() const { return interval_; }
  // A different interval restarts the countdown of a running timer; the same value does nothing.
  void SetInterval(unsigned ms);
  std::function<void()> OnTimer;

  std::int64_t DueUs() const { return due_; }
  // One tick: the next is due one interval after this one was due (the next such time still
  // ahead when this one came very late, so no tick is delivered twice); then the handler runs.
  void Fire();

private:
  void schedule();
  unsigned interval_;
  bool enabled_ = false;
  std::int64_t due_ = 0;
};

// Runs due timers and idle calls; owned by the application object.
class Scheduler : public QObject {
  Q_OBJECT
public:
  static Scheduler &Instance();
  void Add(TTimer *t);
  void Remove(TTimer *t);
  void Reschedule();
  // Runs what falls due up to 'untilUs' on a manual clock.
  void RunManualUntil(ManualClock &clock, std::int64_t untilUs);

  // The idle handler: called while the queue is idle, one call per IdlePeriodUs of monotonic
  // time, catching up on late calls (at most MaxIdleBurst at once). When a call leaves Done true
  // the handler is not called again until some other event has been handled.
  static constexpr std::int64_t IdlePeriodUs = 3000;
  static constexpr int MaxIdleBurst = 64;
  // The real pump wakes once for this many calls and makes them together: a wake-up every 3 ms
  // costs more CPU than the whole chase window, and a batch lasts about one display frame.
  static constexpr int IdleCallsPerWake = 6;
  void SetIdle(std::function<void(bool &done)> handler);
  // While a message box or a common dialog is open (they ran their own loop), no idle call is
  // made and none is owed for that time.
  void PauseIdle();
  void ResumeIdle();
  bool IdleHandlerSet() const { return bool(idle_); }
  void WakeIdle();  // some event was handled
  std::int64_t IdleCalls() const { return idleCalls_; }
  // What the idle pump does when it wakes at 'nowUs': the calls owed since the last one.
  void PumpIdleAt(std::int64_t nowUs) { runIdleDue(nowUs); }
  // When the real pump, looking at 'nowUs', wakes next.
  std::int64_t NextIdleWakeUs(std::int64_t nowUs) const;

private:
  Scheduler();
  void onTimer();
  void onIdleTick();
  void runIdleDue(std::int64_t nowUs);
  friend void SetClock(Clock *clock);
  void armIdle();
  std::vector<TTimer *> timers_;
  QTimer *qt_ = nullptr;
  QTimer *idleQt_ = nullptr;
  std::function<void(bool &)> idle_;
  bool idleWaiting_ = false;    // Done was left true: wait for an event
  std::int64_t idleEpochUs_ = 0;
  std::int64_t idleDelivered_ = 0;
  std::int64_t idleCalls_ = 0;
  bool inIdle_ = false;
  int idlePaused_ = 0;
};

// Pauses the idle handler for its lifetime.
struct IdlePause {
  IdlePause() { Scheduler::Instance().PauseIdle(); }
  ~IdlePause() { Scheduler::Instance().ResumeIdle(); }
  IdlePause(const IdlePause &) = delete;
  IdlePause &operator=(const IdlePause &) = delete;
};
