/*
 * Drives window timers and a paced idle handler from one replaceable microsecond clock. On the
 * real clock the scheduler keeps two single-shot Qt timers, one armed for the earliest due window
 * timer and one for the next idle batch, and arms them again after each wake. On a manual clock
 * both are stopped, and advancing the clock runs the due work in a loop instead. Handling a timer
 * tick also wakes an idle handler that had reported itself done.
 */
#include "platform/Timers.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "platform/Forms.h"

namespace {
class MonotonicClock : public Clock {
public:
  MonotonicClock() { t_.start(); }
  // Starts at one second, like the manual clock, so setting the idle epoch one period back still
  // gives a positive time.
  std::int64_t NowUs() const override { return t_.nsecsElapsed() / 1000 + 1'000'000; }

private:
  QElapsedTimer t_;
};
MonotonicClock &Monotonic() {
  static MonotonicClock c;
  return c;
}
Clock *current = nullptr;
}  // namespace

Clock &CurrentClock() { return current ? *current : Monotonic(); }
void SetClock(Clock *clock) {
  // The clock must be switched first: the two calls below read it to decide whether the Qt timers
  // are stopped or armed.
  current = clock;
  Scheduler::Instance().Reschedule();
  Scheduler::Instance().armIdle();
}

ManualClock::ManualClock() = default;
ManualClock::~ManualClock() {
  // Without this, CurrentClock would go on returning a destroyed object.
  if (current == this) SetClock(nullptr);
}
void ManualClock::Advance(std::int64_t ms) { AdvanceUs(ms * 1000); }
void ManualClock::AdvanceUs(std::int64_t us) { Scheduler::Instance().RunManualUntil(*this, now_ + us); }

TTimer::TTimer(unsigned intervalMs, bool enabled) : interval_(intervalMs) {
  // Registered before it is enabled, so that the search for the next due timer already finds it.
  // enabled_ starts false, which lets SetEnabled(true) get past its equality check and set the
  // first due time.
  Scheduler::Instance().Add(this);
  SetEnabled(enabled);
}
TTimer::~TTimer() { Scheduler::Instance().Remove(this); }

void TTimer::schedule() {
  // Widened before multiplying, since an interval above 4,294,967 ms would overflow 32 bits in
  // microseconds.
  due_ = CurrentClock().NowUs() + std::int64_t(std::max(1u, interval_)) * 1000;
  Scheduler::Instance().Reschedule();
}
void TTimer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on && interval_ > 0)
    schedule();
  else
    Scheduler::Instance().Reschedule();
}
void TTimer::SetInterval(unsigned ms) {
  if (ms == interval_) return;
  interval_ = ms;
  if (enabled_ && ms > 0)
    schedule();
  else
    Scheduler::Instance().Reschedule();
}
void TTimer::Fire() {
  if (!enabled_ || interval_ == 0) return;
  const std::int64_t period = std::int64_t(interval_) * 1000, now = CurrentClock().NowUs();
  due_ += period;
  // Skips the ticks that were missed while keeping the original rhythm. With a period of 100 ms, a
  // tick due at 1000 and run at 1350 first moves to 1100, then by (250 / 100 + 1) * 100 = 300 to
  // 1400.
  if (due_ <= now) due_ += ((now - due_) / period + 1) * period;
  // The next due time is set and armed before the handler runs, so a handler that changes the
  // interval or disables the timer has the last word.
  Scheduler::Instance().Reschedule();
  if (OnTimer) Application.Dispatch(OnTimer);
}

Scheduler &Scheduler::Instance() {
  // Allocated and not deleted here, so a timer destroyed late in the program's exit can still call
  // Remove.
  static Scheduler *s = new Scheduler;
  return *s;
}
Scheduler::Scheduler() {}

void Scheduler::Add(TTimer *t) { timers_.push_back(t); }
void Scheduler::Remove(TTimer *t) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
  Reschedule();
}

void Scheduler::Reschedule() {
  if (CurrentClock().Manual()) {
    if (qt_) qt_->stop();
    if (idleQt_) idleQt_->stop();
    return;
  }
  if (!qt_) {
    qt_ = new QTimer(this);
    qt_->setSingleShot(true);
    qt_->setTimerType(Qt::PreciseTimer);
    connect(qt_, &QTimer::timeout, this, &Scheduler::onTimer);
  }
  std::int64_t next = INT64_MAX;
  for (auto *t : timers_)
    if (t->Enabled() && t->Interval() > 0) next = std::min(next, t->DueUs());
  if (next == INT64_MAX) {
    qt_->stop();
    return;
  }
  // Rounded up so the wake doesn't come before the due time: 2500 µs left becomes 3 ms. An overdue
  // timer gives 0.
  std::int64_t waitMs = std::max<std::int64_t>(0, (next - CurrentClock().NowUs() + 999) / 1000);
  // QTimer takes an int, so very long waits are capped; waking early is harmless, as onTimer finds
  // nothing due and arms again.
  qt_->start(int(std::min<std::int64_t>(waitMs, 1 << 30)));
}

void Scheduler::onTimer() {
  std::int64_t now = CurrentClock().NowUs();
  // Like window timers: each due timer ticks once, however late; no burst of missed ticks.
  std::vector<TTimer *> due;
  for (auto *t : timers_)
    if (t->Enabled() && t->Interval() > 0 && t->DueUs() <= now) due.push_back(t);
  std::sort(due.begin(), due.end(), [](TTimer *a, TTimer *b) { return a->DueUs() < b->DueUs(); });
  // An earlier handler in this batch may have destroyed a later timer, so each pointer is looked
  // up again before use. One that was merely disabled is turned away by Fire.
  for (auto *t : due)
    if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->Fire();
  WakeIdle();
  Reschedule();
}

void setNow(ManualClock &c, std::int64_t us) { c.now_ = us; }

// Picks the earliest timer tick or idle call up to the limit, moves the clock to it, runs it and
// searches again, because a handler may have changed what comes next.
void Scheduler::RunManualUntil(ManualClock &clock, std::int64_t untilUs) {
  for (;;) {
    TTimer *next = nullptr;
    for (auto *t : timers_)
      if (t->Enabled() && t->Interval() > 0 && t->DueUs() <= untilUs && (!next || t->DueUs() < next->DueUs()))
        next = t;
    std::int64_t idleDue = INT64_MAX;
    if (idle_ && !idleWaiting_ && !idlePaused_) idleDue = idleEpochUs_ + (idleDelivered_ + 1) * IdlePeriodUs;
    if (!next && idleDue > untilUs) break;
    // On a tie the timer goes before the idle call.
    if (next && next->DueUs() <= idleDue) {
      // After Spend the clock may already be past the due time; the maximum keeps it from running
      // backwards.
      setNow(clock, std::max(clock.NowUs(), next->DueUs()));
      next->Fire();
      WakeIdle();
    } else {
      setNow(clock, std::max(clock.NowUs(), idleDue));
      runIdleDue(clock.NowUs());
    }
  }
  setNow(clock, std::max(clock.NowUs(), untilUs));
}

void Scheduler::SetIdle(std::function<void(bool &)> handler) {
  idle_ = std::move(handler);
  idleWaiting_ = false;
  idleEpochUs_ = CurrentClock().NowUs();
  idleDelivered_ = 0;
  if (!idleQt_) {
    idleQt_ = new QTimer(this);
    idleQt_->setSingleShot(true);
    idleQt_->setTimerType(Qt::PreciseTimer);
    connect(idleQt_, &QTimer::timeout, this, &Scheduler::onIdleTick);
  }
  armIdle();
}

void Scheduler::armIdle() {
  if (!idleQt_) return;
  if (!idle_ || idleWaiting_ || idlePaused_ || CurrentClock().Manual()) {
    idleQt_->stop();
    return;
  }
  // Rounded up to the timer's millisecond, so the wake never comes early.
  const std::int64_t now = CurrentClock().NowUs();
  const std::int64_t waitUs = std::max<std::int64_t>(0, NextIdleWakeUs(now) - now);
  idleQt_->start(int((waitUs + 999) / 1000));
}

std::int64_t Scheduler::NextIdleWakeUs(std::int64_t nowUs) const {
  // A call due now (the first after an event) is made at once; otherwise sleep until a whole
  // batch is due.
  const std::int64_t next = idleEpochUs_ + (idleDelivered_ + 1) * IdlePeriodUs;
  // With epoch 0 and nothing delivered, a look at 1000 µs sleeps until 18000, when six calls are
  // due; a look at 3000 or later returns 3000, which is already due.
  return next <= nowUs ? next : idleEpochUs_ + (idleDelivered_ + IdleCallsPerWake) * IdlePeriodUs;
}

void Scheduler::WakeIdle() {
  // Does nothing unless the handler had reported done, so ordinary events don't disturb the pacing
  // of one that is still working.
  if (!idle_ || !idleWaiting_ || inIdle_) return;
  idleWaiting_ = false;
  idleEpochUs_ = CurrentClock().NowUs() - IdlePeriodUs;  // one call is due at once
  idleDelivered_ = 0;
  armIdle();
}

void Scheduler::PauseIdle() {
  ++idlePaused_;
  armIdle();
}

void Scheduler::ResumeIdle() {
  // Pauses nest, as when one dialog opens another; only the last resume restarts the calls.
  if (--idlePaused_ > 0) return;
  // Nothing is owed for the paused time: the count goes on from here.
  idleEpochUs_ = CurrentClock().NowUs() - idleDelivered_ * IdlePeriodUs;
  armIdle();
}

void Scheduler::onIdleTick() {
  runIdleDue(CurrentClock().NowUs());
  armIdle();
}

// Calls owed are the whole periods since the epoch less those delivered. With 100 expected and 10
// delivered, 90 are owed; the count is moved to 36 and 64 calls bring it back to 100, so the other
// 26 are dropped for good.
void Scheduler::runIdleDue(std::int64_t nowUs) {
  if (!idle_ || idleWaiting_ || inIdle_ || idlePaused_) return;
  std::int64_t expected = (nowUs - idleEpochUs_) / IdlePeriodUs;
  std::int64_t owed = expected - idleDelivered_;
  if (owed > MaxIdleBurst) {
    // Too far behind (the machine was busy or asleep): forgive the rest rather than burst.
    idleDelivered_ = expected - MaxIdleBurst;
    owed = MaxIdleBurst;
  }
  // Keeps a handler that runs its own event loop from being entered again through a nested tick.
  inIdle_ = true;
  for (std::int64_t i = 0; i < owed && idle_; ++i) {
    // Starts true, so a handler that wants more calls must set it to false each time.
    bool done = true;
    ++idleDelivered_;
    ++idleCalls_;
    auto handler = idle_;  // the handler may replace itself
    Application.Dispatch([&] { handler(done); });
    if (done) {
      idleWaiting_ = true;
      break;
    }
  }
  inIdle_ = false;
}
