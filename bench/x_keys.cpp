// Real keys through X, as a user pays for them. The whole program runs in this process as it runs
// on its own (the same start-up, its own connection to the display), and a second thread types
// into it with XTest on a connection of its own and watches the window with XDamage. For each key:
// the time from the press leaving this thread to the window's first damage, and the CPU of every
// thread of the process but the typing one, from the press until the window is still again after
// the release, with the threads it woke and the pixels it put on the screen.
//
//   bench_xkeys [--only hand|pace|lines|chase|advanced|lessons|tests|words|keypad] [KEYS]
//                                            every typing window (or the one named), KEYS keys each
//                                            (100)
//   bench_xkeys --attach NAME --text TEXT [--pid PID] [KEYS]
//                                            another program's window whose title holds NAME,
//                                            typing TEXT over and over; CPU of that process's threads
//
// Scenarios: the beginners' drill with the guide's hand drawn before each key ("No Delay", home
// row), the drill and the lines drill typed at a steady pace (the hand never shows), a chase run
// typed once both rows show, the advanced window, the first exercise of lesson 1, a speed test,
// the word game and the keypad trainer. Setting up (the user's name, the menu items, the options)
// is done by calls on the program's thread; every measured key is a real X key, and so are the
// Spaces, Enters and Escapes between them. Run under an X server, e.g. xvfb-run -a -s "-screen 0 1024x768x24".
#include <QApplication>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QWidget>
#include <dirent.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <vector>

#include "BenchSupport.h"
#include "app/Sections.h"
#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hdunit.h"
#include "main/MainState.h"
#include "chase/Gvnext.h"
#include "platform/Warmup.h"
#include "practice/Adunit1.h"
#include "practice/LSN1.h"
#include "practice/Tunit1.h"
#include "practice/Wswp.h"
#include "practice/numbunit.h"
// Last: Xlib's macros would clash with the names above.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#undef KeyPress  // the X event type, not the one of Qt meant below

namespace {

// ---- The program's thread: calls made there, between the measured keys ----

template <class F>
auto OnProgram(F f) {
  using R = decltype(f());
  if constexpr (std::is_void_v<R>) {
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
  } else {
    R r{};
    QMetaObject::invokeMethod(qApp, [&] { r = f(); }, Qt::BlockingQueuedConnection);
    return r;
  }
}

void Sleep(double ms) { std::this_thread::sleep_for(std::chrono::microseconds(long(ms * 1000))); }

// Waits until cond (asked on the program's thread) holds; false after timeoutMs.
bool WaitFor(const std::function<bool()> &cond, double timeoutMs = 10000) {
  for (double t0 = WallMs(); WallMs() - t0 < timeoutMs; Sleep(10))
    if (OnProgram(cond)) return true;
  return false;
}

// ---- Where a key's time goes: milestones seen on the program's thread ----

// The wall-clock times (WallMs) at which the program's thread first saw, since Arm(), the key
// press and the start of a paint.
class Milestones : public QObject {
public:
  void Arm() {
    key_ = paint_ = -1;
    armed_ = true;
  }
  double Key() const { return key_; }
  double Paint() const { return paint_; }
  bool eventFilter(QObject *, QEvent *e) override {
    if (armed_) {
      if (key_ < 0 && e->type() == QEvent::KeyPress) key_ = WallMs();
      if (paint_ < 0 && key_ >= 0 && e->type() == QEvent::Paint) paint_ = WallMs();
    }
    return false;
  }

private:
  std::atomic<double> key_{-1}, paint_{-1};
  std::atomic<bool> armed_{false};
};
Milestones *TheMilestones = nullptr;

// ---- CPU of the threads ----

struct TaskTime {
  std::string name;
  long long ns = 0, runs = 0;  // time on a CPU, times it was put on one
};
using Tasks = std::map<long, TaskTime>;

Tasks ReadTasks(long pid, long skip) {
  Tasks t;
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR *d = opendir(dir.c_str());
  if (!d) return t;
  while (dirent *e = readdir(d)) {
    const long tid = std::atol(e->d_name);
    if (tid <= 0 || tid == skip) continue;
    TaskTime tt;
    std::ifstream(dir + "/" + e->d_name + "/schedstat") >> tt.ns >> tt.runs >> tt.runs;  // runtime, wait, runs
    std::ifstream(dir + "/" + e->d_name + "/comm") >> tt.name;
    t[tid] = tt;
  }
  closedir(d);
  return t;
}

// The threads' times from a to b, by thread name ("main" for the first thread).
std::map<std::string, TaskTime> Delta(const Tasks &a, const Tasks &b, long pid) {
  std::map<std::string, TaskTime> out;
  for (const auto &[tid, tb] : b) {
    TaskTime before;
    if (auto it = a.find(tid); it != a.end()) before = it->second;
    TaskTime &o = out[tid == pid ? std::string("main") : tb.name];
    o.ns += tb.ns - before.ns;
    o.runs += tb.runs - before.runs;
  }
  return out;
}

// ---- X: typing and watching ----

struct Key {
  KeyCode code = 0;
  bool shift = false;
};

class XDriver {
public:
  bool Open() {
    dpy_ = XOpenDisplay(nullptr);
    if (!dpy_) return false;
    int major = 0, minor = 0, ev = 0, err = 0;
    if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor)) return false;
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &err)) return false;
    shift_ = XKeysymToKeycode(dpy_, XK_Shift_L);
    return true;
  }
  Display *Dpy() const { return dpy_; }

  void Watch(Window w) {
    if (damage_) XDamageDestroy(dpy_, damage_);
    damage_ = XDamageCreate(dpy_, w, XDamageReportRawRectangles);
    XSync(dpy_, False);
  }
  void Focus(Window w) {
    XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
    XSync(dpy_, False);
  }

  Key KeyFor(char c) const {
    static const std::map<char, const char *> named = {
        {' ', "space"},     {'\r', "Return"},   {'\x1b', "Escape"}, {';', "semicolon"}, {':', "colon"},
        {',', "comma"},     {'.', "period"},    {'/', "slash"},     {'-', "minus"},     {'*', "KP_Multiply"},
        {'+', "KP_Add"},    {'\'', "apostrophe"}, {'"', "quotedbl"}, {'?', "question"},  {'!', "exclam"},
        {'(', "parenleft"}, {')', "parenright"}, {'&', "ampersand"}, {'@', "at"},       {'#', "numbersign"},
        {'$', "dollar"},    {'%', "percent"},   {'=', "equal"},     {'_', "underscore"}, {'\b', "BackSpace"},
    };
    KeySym sym = NoSymbol;
    if (auto it = named.find(c); it != named.end())
      sym = XStringToKeysym(it->second);
    else
      sym = XStringToKeysym(std::string(1, c).c_str());
    Key k;
    k.code = XKeysymToKeycode(dpy_, sym);
    // A character on the second level of its key (capitals, most punctuation) is typed with Shift.
    k.shift = k.code && XkbKeycodeToKeysym(dpy_, k.code, 0, 0) != sym;
    return k;
  }

  // Presses and releases a key, unmeasured.
  void Type(const Key &k) {
    if (k.shift) XTestFakeKeyEvent(dpy_, shift_, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, k.code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, k.code, False, CurrentTime);
    if (k.shift) XTestFakeKeyEvent(dpy_, shift_, False, CurrentTime);
    XSync(dpy_, False);
  }

  struct Sample {
    double firstDamageMs = -1;  // -1: the key changed nothing on the screen
    double lastDamageMs = -1;   // the screen complete
    double keySeenMs = -1, paintMs = -1;  // the program's thread: the key, then its first paint
    double cpuMs = 0;
    long long runs = 0;          // threads put on a CPU
    long long pixels = 0, rects = 0;
    std::map<std::string, TaskTime> threads;
  };

  // One key: press, the first damage, the release, until the window is still for quietMs.
  Sample Measure(const Key &k, const std::function<double()> &cpuMs, long pid, long skip) {
    Drain();
    Sample s;
    if (k.shift) {
      XTestFakeKeyEvent(dpy_, shift_, True, CurrentTime);
      XSync(dpy_, False);
      Collect(quietMs_, s, 0);  // Shift alone changes nothing; its cost is the key's
    }
    const Tasks t0 = ReadTasks(pid, skip);
    const double c0 = cpuMs();
    if (TheMilestones) TheMilestones->Arm();
    const double w0 = WallMs();
    pressedAt_ = w0;
    XTestFakeKeyEvent(dpy_, k.code, True, CurrentTime);
    XFlush(dpy_);
    Collect(quietMs_, s, w0);
    if (TheMilestones) {
      if (TheMilestones->Key() >= 0) s.keySeenMs = TheMilestones->Key() - w0;
      if (TheMilestones->Paint() >= 0) s.paintMs = TheMilestones->Paint() - w0;
    }
    XTestFakeKeyEvent(dpy_, k.code, False, CurrentTime);
    if (k.shift) XTestFakeKeyEvent(dpy_, shift_, False, CurrentTime);
    XFlush(dpy_);
    Collect(quietMs_, s, 0);
    s.cpuMs = cpuMs() - c0;
    pressedAt_ = 0;
    s.threads = Delta(t0, ReadTasks(pid, skip), pid);
    for (const auto &[name, t] : s.threads) s.runs += t.runs;
    return s;
  }

  // Throws away the damage seen so far.
  void Drain() {
    XSync(dpy_, False);
    while (XPending(dpy_)) {
      XEvent e;
      XNextEvent(dpy_, &e);
    }
    if (damage_) XDamageSubtract(dpy_, damage_, None, None);
  }

private:
  // Reads damage until none has come for quietMs (at least that long after the call, and at most
  // a second); with since set, the first damage's time after it goes into the sample.
  void Collect(double quietMs, Sample &s, double since) {
    double last = WallMs();
    const double start = last;
    const int fd = ConnectionNumber(dpy_);
    while (WallMs() - last < quietMs && WallMs() - start < 1000) {
      if (!XPending(dpy_)) {
        pollfd p{fd, POLLIN, 0};
        const int left = int(std::ceil(quietMs - (WallMs() - last)));
        poll(&p, 1, std::max(1, left));
        if (!XPending(dpy_)) continue;
      }
      XEvent e;
      XNextEvent(dpy_, &e);
      if (e.type != damageEvent_ + XDamageNotify) continue;
      const double now = WallMs();
      const auto *d = reinterpret_cast<XDamageNotifyEvent *>(&e);
      if (since > 0 && s.firstDamageMs < 0) s.firstDamageMs = now - since;
      if (pressedAt_ > 0) s.lastDamageMs = now - pressedAt_;
      s.pixels += (long long)d->area.width * d->area.height;
      ++s.rects;
      last = now;
    }
  }

  Display *dpy_ = nullptr;
  int damageEvent_ = 0;
  Damage damage_ = 0;
  KeyCode shift_ = 0;
  double quietMs_ = 12;
  double pressedAt_ = 0;
};

// ---- Summaries ----

struct Scenario {
  std::string name;
  std::vector<XDriver::Sample> samples;
};

void Report(const Scenario &sc) {
  std::vector<double> latency, last, cpu, runs, pixels, rects, seen, painting;
  std::map<std::string, TaskTime> threads;
  int silent = 0;
  for (const auto &s : sc.samples) {
    if (s.firstDamageMs >= 0) {
      latency.push_back(s.firstDamageMs);
      last.push_back(s.lastDamageMs);
    }
    else
      ++silent;
    cpu.push_back(s.cpuMs);
    if (s.keySeenMs >= 0) seen.push_back(s.keySeenMs);
    if (s.paintMs >= 0) painting.push_back(s.paintMs);
    runs.push_back(double(s.runs));
    pixels.push_back(double(s.pixels));
    rects.push_back(double(s.rects));
    for (const auto &[name, t] : s.threads) {
      threads[name].ns += t.ns;
      threads[name].runs += t.runs;
    }
  }
  const Summary l = Summarise(latency), c = Summarise(cpu), r = Summarise(runs), px = Summarise(pixels),
                rc = Summarise(rects);
  std::printf("%s (%zu keys%s):\n", sc.name.c_str(), sc.samples.size(),
              silent ? (", " + std::to_string(silent) + " with no screen change").c_str() : "");
  std::printf("  key to first damage: median %.3f ms, mean %.3f ms, p90 %.3f ms; to the last: median %.3f ms\n",
              l.median, l.mean, l.p90, Summarise(last).median);
  if (!seen.empty())
    std::printf("  the key reaches the program after %.3f ms, its paint starts after %.3f ms (medians)\n",
                Summarise(seen).median, Summarise(painting).median);
  std::printf("  CPU per key, all threads: median %.3f ms, mean %.3f ms, p90 %.3f ms (target < 1 ms)\n", c.median,
              c.mean, c.p90);
  std::printf("  threads run per key: median %.0f, mean %.1f; pixels put per key: median %.0f (%.0f rectangles)\n",
              r.median, r.mean, px.median, rc.median);
  long long total = 0;
  for (const auto &[name, t] : threads) total += t.ns;
  for (const auto &[name, t] : threads)
    if (t.ns > 0)
      std::printf("    %-18s %5.1f%% of the CPU, %.1f runs per key\n", name.c_str(), 100.0 * double(t.ns) / double(total),
                  double(t.runs) / double(sc.samples.size()));
}

double InProcessCpuMs() {
  // The process's CPU less this (typing) thread's.
  timespec p{}, t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &p);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(p.tv_sec - t.tv_sec) * 1e3 + double(p.tv_nsec - t.tv_nsec) / 1e6;
}

Window WindowOf(TForm *f) { return Window(f->Window()->winId()); }

// ---- The typing windows ----

// What a window waits for now, asked on the program's thread: a key to time, a key to type
// untimed (Space to start, Enter between lines), or nothing yet.
struct Next {
  enum { Nothing, Untimed, Timed } what = Nothing;
  char key = 0;
};
Next Timed(char c) { return {Next::Timed, c}; }
Next Untimed(char c) { return {Next::Untimed, c}; }

// A typing window as a user meets it: opened and made ready by calls on the program's thread,
// then typed with real keys at a steady pace; Escape until it is gone.
struct TypingWindow {
  const char *option, *title;
  std::function<void()> open;        // the menu item and the options, once
  std::function<TForm *()> form;     // the window typed into, once it shows
  std::function<void()> ready;       // after it shows (may be empty)
  std::function<bool()> settled;     // waited for before each key (may be empty)
  std::function<Next()> next;
  std::function<bool()> left;        // Escape has taken the user back
  double paceMs = 150;
};

Scenario Type(XDriver &x, const TypingWindow &w, int keys) {
  Scenario sc{w.title, {}};
  const long pid = getpid(), self = syscall(SYS_gettid);
  OnProgram(w.open);
  if (!WaitFor([&w] { TForm *f = w.form(); return f && f->Window()->isVisible(); })) {
    std::fprintf(stderr, "bench_xkeys: %s did not open\n", w.title);
    return sc;
  }
  Sleep(200);
  const Window win = OnProgram([&w] { return WindowOf(w.form()); });
  x.Watch(win);
  x.Focus(win);
  if (w.ready) OnProgram(w.ready);
  Sleep(100);
  for (int guard = 0; int(sc.samples.size()) < keys && guard < keys * 40; ++guard) {
    if (w.settled) WaitFor(w.settled);
    Sleep(w.paceMs);
    const Next n = OnProgram(w.next);
    if (n.what == Next::Untimed)
      x.Type(x.KeyFor(n.key));
    else if (n.what == Next::Timed)
      sc.samples.push_back(x.Measure(x.KeyFor(n.key), InProcessCpuMs, pid, self));
  }
  if (int(sc.samples.size()) < keys) std::fprintf(stderr, "bench_xkeys: %s took only %zu keys\n", w.title, sc.samples.size());
  for (int i = 0; i < 4 && !OnProgram(w.left); ++i) {
    x.Type(x.KeyFor('\x1b'));
    Sleep(100);
  }
  return sc;
}

// The 1-based letter n of s, or 0 past its end.
template <class S>
char At(const S &s, int n) {
  return n >= 1 && n <= s.Length() ? s[n] : '\0';
}

// The drill and the lines drill run in the main window.
TForm *MainWindow() { return GVmainForm; }
bool BackInMainMenu() { return !Gv.DrillActive && !Gv.LinesModeActive; }

// The beginners' drill: the target when a set runs, Enter when it waits for Enter, Space between
// sets.
Next DrillNext() {
  if (!Gv.TypingActive) return Untimed(' ');
  const char target = char(Guide.TargetChar);
  if (target == '\r') return Untimed('\r');
  return target <= ' ' ? Untimed(' ') : Timed(target);
}

std::vector<TypingWindow> Windows() {
  auto drill = [](const char *delay, TMenuItem *TGVmainForm::*mode) {
    return [delay, mode] {
      HandDelayDlg->ComboBox1->SetText(delay);
      (GVmainForm->*mode)->Click();
    };
  };
  const auto handGone = [] { return !GVmainForm->BeginnersTimer->Enabled(); };
  return {
      // The hand after the shortest delay: a home-row key shows its first frame only.
      {"hand", "drill, the hand drawn before each key", drill("No Delay", &TGVmainForm::HomeRowMenuItem), MainWindow,
       {}, handGone, DrillNext, BackInMainMenu, 30},
      // Quicker than the hand delay: the hand never shows.
      {"pace", "drill, typed at a steady pace (no hand)", drill("2 seconds delay", &TGVmainForm::AllThreeRowsMenuItem),
       MainWindow, {}, {}, DrillNext, BackInMainMenu},
      {"lines", "lines drill, typed at a steady pace (no hand)",
       drill("2 seconds delay", &TGVmainForm::CommonWordcombinations1), MainWindow, {}, {},
       [] {
         if (!Gv.TypingActive) return Untimed(' ');
         if (Gv.WaitingForEnter || Gv.LinePos > Gv.CurrentLine.Length()) return Untimed('\r');
         return Timed(At(Gv.CurrentLine, Gv.LinePos));
       },
       BackInMainMenu},
      // Typed once both rows show (a quick reveal): a key's cost without the reveal's.
      {"chase", "chase run, both rows revealed", [] {
         Gv.Adjuster = 201;
         GVmainForm->GVTwoRows->Click();
       },
       [] { return static_cast<TForm *>(GVform); }, {}, {},
       [] {
         if (Chase.KeysBlocked) return Next{};
         if (!Gv.TypingActive) return Untimed(' ');
         if (Chase.Revealing) return Next{};
         return Timed(Chase.Typed1 < Chase.ChaseLine1.Length() ? At(Chase.ChaseLine1, Chase.Typed1 + 1)
                                                               : At(Chase.ChaseLine2, Chase.Typed2 + 1));
       },
       [] { return !Gv.ChaseWindowOpen; }},
      {"advanced", "advanced window, easy sentences", [] { GVmainForm->EasySentences->Click(); },
       [] { return static_cast<TForm *>(Adform1); }, {}, {},
       [] {
         if (!Adv.AdvRunning) return Untimed(' ');
         if (Adv.AdvWaitingForEnter) return Untimed('\r');
         for (std::size_t k = 1; k <= 4; ++k)
           if (Adv.AdvLine[k].Length() > Adv.AdvCol[k]) return Timed(At(Adv.AdvLine[k], Adv.AdvCol[k] + 1));
         return Next{};
       },
       [] { return !Gv.AdvancedWindowOpen; }},
      {"lessons", "lessons, exercise 1", [] { GVmainForm->Lesson11->Click(); },
       [] { return static_cast<TForm *>(LessonForm1); }, [] { LessonForm1->ExerciseButtons[0]->Click(); }, {},
       [] {
         if (!Lessons.LessonExerciseRunning) return Untimed(' ');
         if (!Lessons.LessonLineOpen) return Untimed('\r');
         return Timed(At(Lessons.ExerciseLines[Lessons.LessonLineNo], Lessons.LessonCharPos));
       },
       [] { return !Gv.LessonsWindowOpen; }},
      {"tests", "speed test 1", [] { GVmainForm->DoTests->Click(); },
       [] { return static_cast<TForm *>(TestsForm); }, {}, {},
       [] {
         if (Tests.TestAwaitEnter) return Untimed('\r');
         if (!Gv.TypingActive) return Untimed(' ');
         return Timed(At(Tests.TestLines[Tests.TestLine], Tests.TestLinePos[Tests.TestLine]));
       },
       [] { return !Gv.TestsActive; }},
      {"words", "word game, common words (group 2)", [] { GVmainForm->DoWordSweep1->Click(); },
       [] { return static_cast<TForm *>(WordSweep); }, [] { WordSweep->GroupItems[1]->Click(); }, {},
       [] {
         if (!Wsw.SetRunning) return Untimed(' ');
         const std::string shown = WordSweep->Panel6->Caption();
         if (!Wsw.WordPending || Wsw.LetterPos > int(shown.size())) return Next{};
         return Timed(shown[std::size_t(Wsw.LetterPos - 1)]);
       },
       [] { return !Gv.WordSweepOpen; }},
      {"keypad", "keypad trainer, guides on", [] { GVmainForm->LearnNumericKeypad1->Click(); },
       [] { return static_cast<TForm *>(numbpadform); }, [] { numbpadform->Menu5->Click(); },  // twelve sets
       {},
       [] {
         if (Keypad.KeypadWaitingEnter) return Untimed('\r');
         if (!Keypad.KeypadSetRunning) return Untimed(' ');
         const std::string &set = numbpadform->Label1->Caption();
         const std::size_t at = std::size_t(Keypad.KeypadCharIndex);
         return at < set.size() ? Timed(set[at]) : Next{};
       },
       [] { return !numbpadform || !numbpadform->Window()->isVisible(); }},
  };
}

int RunProgram(int argc, char **argv, int keys, const std::string &only) {
  QTemporaryDir home;
  qputenv("GVTUTOR_HOME", home.path().toLocal8Bit());
  FontConfigWarmup fonts;
  QApplication app(argc, argv);
  fonts.Wait();
  SessionBusWarmup bus;
  QApplication::setApplicationName("gvtutor");
  QApplication::setApplicationDisplayName("Gorvane Typing Tutor");
  XDriver x;
  if (!x.Open()) {
    std::fprintf(stderr, "bench_xkeys: needs an X server with the XTest and DAMAGE extensions\n");
    return 2;
  }
  Milestones milestones;
  app.installEventFilter(&milestones);
  TheMilestones = &milestones;
  std::atomic<int> status{0};
  std::thread driver([&] {
    if (!WaitFor([] { return GVmainForm && GVmainForm->Panel6->Visible(); })) {
      status = 1;
      std::_Exit(1);
    }
    const Window main = OnProgram([] { return WindowOf(GVmainForm); });
    x.Watch(main);
    x.Focus(main);
    OnProgram([] {
      GVmainForm->ComboBox1->SetText("Bench");
      GVmainForm->BitBtn1->Click();
    });
    WaitFor([] { return bool(HandDelayDlg); });
    std::vector<Scenario> done;
    for (const TypingWindow &w : Windows())
      if (only.empty() || only == w.option) done.push_back(Type(x, w, keys));
    for (const Scenario &sc : done) Report(sc);
    std::fflush(stdout);
    OnProgram([] { GVmainForm->Close(); });
  });
  InstallSections();
  const int code = ProgramStartup();
  driver.join();
  return status ? status.load() : code;
}

// ---- Another program's window, for a side-by-side ----

bool TitleHas(Display *d, Window w, const std::string &name) {
  const Atom netName = XInternAtom(d, "_NET_WM_NAME", False), utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char *data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &n, &after, &data) == Success && data)
    title = reinterpret_cast<char *>(data);
  if (data) XFree(data);
  if (title.empty()) {
    char *t = nullptr;
    if (XFetchName(d, w, &t) && t) title = t;
    if (t) XFree(t);
  }
  return !title.empty() && title.find(name) != std::string::npos;
}

Window FindWindow(Display *d, Window from, const std::string &name) {
  XWindowAttributes a;
  if (XGetWindowAttributes(d, from, &a) && a.map_state == IsViewable && TitleHas(d, from, name)) return from;
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  Window found = 0;
  if (XQueryTree(d, from, &root, &parent, &kids, &n))
    for (unsigned i = 0; i < n && !found; ++i) found = FindWindow(d, kids[i], name);
  if (kids) XFree(kids);
  return found;
}

long PidOf(Display *d, Window w) {
  Atom type;
  int format;
  unsigned long n, after;
  unsigned char *data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format, &n,
                         &after, &data) == Success && data && n)
    pid = long(*reinterpret_cast<unsigned long *>(data));
  if (data) XFree(data);
  return pid;
}

int RunAttached(const std::string &name, const std::string &text, long pid, int keys) {
  XDriver x;
  if (!x.Open()) {
    std::fprintf(stderr, "bench_xkeys: needs an X server with the XTest and DAMAGE extensions\n");
    return 2;
  }
  const Window w = FindWindow(x.Dpy(), DefaultRootWindow(x.Dpy()), name);
  if (!w) {
    std::fprintf(stderr, "bench_xkeys: no window titled \"%s\"\n", name.c_str());
    return 1;
  }
  if (!pid) pid = PidOf(x.Dpy(), w);
  if (pid <= 0) {
    std::fprintf(stderr, "bench_xkeys: the window names no process; give --pid\n");
    return 1;
  }
  x.Watch(w);
  x.Focus(w);
  auto cpu = [pid] {
    long long ns = 0;
    for (const auto &[tid, t] : ReadTasks(pid, 0)) ns += t.ns;
    return double(ns) / 1e6;
  };
  Scenario sc{"\"" + name + "\" (process " + std::to_string(pid) + "), typed at a steady pace", {}};
  for (int i = 0; int(sc.samples.size()) < keys; ++i) {
    Sleep(150);
    sc.samples.push_back(x.Measure(x.KeyFor(text[std::size_t(i) % text.size()]), cpu, pid, 0));
  }
  Report(sc);
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::string attach, text, only;
  long pid = 0;
  int keys = 100;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--attach" && i + 1 < argc)
      attach = argv[++i];
    else if (a == "--text" && i + 1 < argc)
      text = argv[++i];
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a == "--pid" && i + 1 < argc)
      pid = std::atol(argv[++i]);
    else if (std::atoi(a.c_str()) > 0)
      keys = std::atoi(a.c_str());
  }
  if (!attach.empty()) return RunAttached(attach, text.empty() ? std::string("asdf jkl;") : text, pid, keys);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  return RunProgram(argc, argv, keys, only);
}
