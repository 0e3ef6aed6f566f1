#include <gtest/gtest.h>

#include "platform/Dialogs.h"
#include "platform/Timers.h"
#include "support/PlatformFixture.h"

using TimerTest = PlatformFixture;

// Each case: a 1000 ms timer started at 0; at 'at' ms something is done to it; when does it tick?
struct TimerCase {
  const char *what;
  int at;
  std::function<void(TTimer &)> change;
  std::vector<int> ticks;  // tick times within the first 2600 ms
};

TEST_F(TimerTest, KeepsTheWindowTimerRules) {
  const TimerCase cases[] = {
      {"untouched", 0, [](TTimer &) {}, {1000, 2000}},
      {"re-enabled while running: no restart", 500, [](TTimer &t) { t.SetEnabled(true); }, {1000, 2000}},
      {"same interval: nothing", 500, [](TTimer &t) { t.SetInterval(1000); }, {1000, 2000}},
      {"new interval restarts the countdown", 500, [](TTimer &t) { t.SetInterval(700); }, {1200, 1900, 2600}},
      {"disabled: stops", 500, [](TTimer &t) { t.SetEnabled(false); }, {}},
      {"disabled and enabled again: starts afresh", 500,
       [](TTimer &t) { t.SetEnabled(false); t.SetEnabled(true); }, {1500, 2500}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    std::int64_t start = clock.NowMs();
    std::vector<int> seen;
    TTimer t(1000, true);
    t.OnTimer = [&] { seen.push_back(int(clock.NowMs() - start)); };
    clock.Advance(c.at);
    c.change(t);
    clock.Advance(2600 - c.at);
    EXPECT_EQ(seen, c.ticks);
  }
}

// Under load a timer keeps its period: a late tick does not push the later ones back, and ticks
// missed entirely come once, not in a burst.
TEST_F(TimerTest, LateTicksKeepThePeriod) {
  std::int64_t start = clock.NowMs();
  std::vector<int> seen;
  TTimer t(100, true);
  t.OnTimer = [&] { seen.push_back(int(clock.NowMs() - start)); };
  clock.Advance(100);
  clock.Spend(150);  // the tick due at 200 waits until 250
  clock.Advance(150);
  clock.Spend(350);  // 500, 600 and 700 pass unseen
  clock.Advance(0);
  clock.Advance(50);
  EXPECT_EQ(seen, (std::vector<int>{100, 250, 300, 400, 750, 800}));
}

// A tenths counter on a busy machine: three seconds are thirty tenths, however late each tick is.
TEST_F(TimerTest, BusyMachineStillCountsTheTenths) {
  int tenths = 0;
  TTimer t(100, true);
  t.OnTimer = [&] { ++tenths; };
  for (int ms = 0; ms < 3000; ms += 70) {
    clock.Spend(40);  // each tick runs up to 40 ms late
    clock.Advance(30);
  }
  EXPECT_EQ(tenths, 30);
}

TEST_F(TimerTest, HandlerThatStopsItsTimerGetsNoMoreTicks) {
  int n = 0;
  TTimer t(100, true);
  t.OnTimer = [&] {
    if (++n == 2) t.SetEnabled(false);
  };
  clock.Advance(1000);
  EXPECT_EQ(n, 2);
}

TEST_F(TimerTest, TimersTickInTimeOrderWithTheClockAtEachTick) {
  std::vector<std::pair<char, std::int64_t>> log;
  std::int64_t start = clock.NowMs();
  TTimer a(300, true), b(200, true);
  a.OnTimer = [&] { log.push_back({'a', clock.NowMs() - start}); };
  b.OnTimer = [&] { log.push_back({'b', clock.NowMs() - start}); };
  clock.Advance(650);
  std::vector<std::pair<char, std::int64_t>> want = {{'b', 200}, {'a', 300}, {'b', 400}, {'a', 600}, {'b', 600}};
  // Ticks due at the same moment may come in either order.
  ASSERT_EQ(log.size(), want.size());
  EXPECT_EQ(log[0], want[0]);
  EXPECT_EQ(log[1], want[1]);
  EXPECT_EQ(log[2], want[2]);
  EXPECT_EQ(log[3].second, 600);
  EXPECT_EQ(log[4].second, 600);
}

TEST_F(TimerTest, IdleHandlerIsPacedAtOneCallPerThreeMilliseconds) {
  int calls = 0;
  Application.SetOnIdle([&](bool &done) {
    ++calls;
    done = false;
  });
  clock.Advance(1000);
  EXPECT_EQ(calls, 333);
  clock.Advance(2000);
  EXPECT_EQ(calls, 1000);
}

// Message boxes and the common dialogs ran their own loop: no idle call while one is open, and
// none owed for that time; the program's own modal forms keep the idle calls going.
TEST_F(TimerTest, IdleStopsUnderMessageBoxesAndDialogsButNotUnderModalForms) {
  int calls = 0;
  Application.SetOnIdle([&](bool &done) {
    ++calls;
    done = false;
  });
  clock.Advance(30);
  ASSERT_EQ(calls, 10);
  const std::pair<const char *, std::function<void()>> boxes[] = {
      {"message box", [] { Application.MessageDlg("Convert To WPM", mtInformation, mbOK); }},
      {"open dialog", [] { TOpenDialog().Execute(); }},
      {"colour dialog", [] { TColorDialog().Execute(); }},
  };
  Application.SetDialogHook([&](const std::string &, TMsgDlgType, TMsgDlgButtons) {
    clock.Advance(300);
    return int(mrOk);
  });
  TOpenDialog::SetHook([&](TOpenDialog &) {
    clock.Advance(300);
    return false;
  });
  TColorDialog::SetHook([&](TColorDialog &) {
    clock.Advance(300);
    return false;
  });
  for (const auto &[what, open] : boxes) {
    int before = calls;
    open();
    EXPECT_EQ(calls, before) << what;
    clock.Advance(30);
    EXPECT_EQ(calls, before + 10) << what << ": the pace goes on, with nothing owed";
  }
  TOpenDialog::SetHook({});
  TColorDialog::SetHook({});

  NewShownForm("Main");
  auto *dlg = new TForm("HandDelayDlg");
  Application.Register(dlg);
  Application.SetModalHook([&](TForm &) { clock.Advance(30); });
  int before = calls;
  dlg->ShowModal();
  EXPECT_EQ(calls, before + 10) << "our own modal form";
}

// The chase window installs the idle handler: once the window is freed its handler goes too.
TEST_F(TimerTest, IdleHandlerOfAFreedFormIsDropped) {
  NewShownForm("Main");
  TForm *chase = NewShownForm("GVform");
  int calls = 0;
  Application.SetOnIdle(
      [&](bool &done) {
        ++calls;
        done = false;
      },
      chase);
  clock.Advance(30);
  ASSERT_EQ(calls, 10);
  chase->Release();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_FALSE(Scheduler::Instance().IdleHandlerSet());
  clock.Advance(30);
  EXPECT_EQ(calls, 10);
}

TEST_F(TimerTest, IdleHandlerLeavingDoneWaitsForTheNextEvent) {
  int calls = 0;
  bool keepGoing = false;
  Application.SetOnIdle([&](bool &done) {
    ++calls;
    done = !keepGoing;
  });
  clock.Advance(100);
  EXPECT_EQ(calls, 1) << "Done left true: no further calls until something happens";
  keepGoing = true;
  Scheduler::Instance().WakeIdle();
  clock.Advance(30);
  EXPECT_GE(calls, 10);
  EXPECT_LE(calls, 12);
}

// The real pump sleeps through a batch of calls and makes them together on waking, except the
// first call after an event, which is made at once.
TEST_F(TimerTest, RealPumpWakesOncePerBatchOfCalls) {
  constexpr std::int64_t P = Scheduler::IdlePeriodUs, batch = Scheduler::IdleCallsPerWake * P;
  static_assert(batch >= 9'000 && batch <= 20'000, "more often costs CPU, less often shows");
  int calls = 0;
  bool keepGoing = true;
  Application.SetOnIdle([&](bool &done) {
    ++calls;
    done = !keepGoing;
  });
  Scheduler &s = Scheduler::Instance();
  const std::int64_t epoch = clock.NowUs();
  EXPECT_EQ(s.NextIdleWakeUs(epoch), epoch + batch);
  s.PumpIdleAt(epoch + batch);
  EXPECT_EQ(calls, Scheduler::IdleCallsPerWake) << "one wake makes the whole batch";
  EXPECT_EQ(s.NextIdleWakeUs(epoch + batch), epoch + 2 * batch);
  EXPECT_EQ(s.NextIdleWakeUs(epoch + batch + 7 * P), epoch + batch + P) << "a late wake catches up at once";
  keepGoing = false;
  s.PumpIdleAt(epoch + 2 * batch);
  ASSERT_EQ(calls, Scheduler::IdleCallsPerWake + 1) << "Done left true ends the batch";
  keepGoing = true;
  s.WakeIdle();
  const std::int64_t event = clock.NowUs();
  EXPECT_LE(s.NextIdleWakeUs(event), event) << "the first call after an event is not kept waiting";
}

TEST_F(TimerTest, IdleCatchUpIsBounded) {
  int calls = 0;
  Application.SetOnIdle([&](bool &done) {
    ++calls;
    done = false;
  });
  std::int64_t epoch = clock.NowUs();
  Scheduler::Instance().PumpIdleAt(epoch + 30'000);
  EXPECT_EQ(calls, 10) << "late calls are caught up";
  Scheduler::Instance().PumpIdleAt(epoch + 5'000'000);
  EXPECT_EQ(calls, 10 + Scheduler::MaxIdleBurst) << "a long stall gives one bounded burst";
  Scheduler::Instance().PumpIdleAt(epoch + 5'003'000);
  EXPECT_EQ(calls, 11 + Scheduler::MaxIdleBurst) << "then the pace goes on from there";
}

TEST_F(TimerTest, TimerTicksInterleaveWithIdleCalls) {
  std::vector<char> log;
  TTimer t(10, true);
  t.OnTimer = [&] { log.push_back('T'); };
  Application.SetOnIdle([&](bool &done) {
    log.push_back('i');
    done = false;
  });
  clock.Advance(10);
  // Idle at 3, 6, 9 ms, then the tick at 10.
  EXPECT_EQ(std::string(log.begin(), log.end()), "iiiT");
}
