#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/RunTime.h"
#include "platform/Services.h"

TApplication Application;

FrameModel DefaultFrame(TFormBorderStyle style) {
  switch (style) {
  case bsNone: return {0, 0, 20};
  case bsDialog: return {4, 20, 20};
  case bsSingle: return {4, 18, 20};
  case bsSizeable: break;
  }
  return {3, 20, 20};
}

namespace {
// The top-level window: menu bar above the client area; close requests go to the form.
class FormWindow : public QWidget {
public:
  explicit FormWindow(TForm *owner) : QWidget(nullptr), owner_(owner) {}
  QMenuBar *bar = nullptr;
  QWidget *client = nullptr;
  int clientW = 0, clientH = 0;

  int BarHeight() const { return bar && !bar->isHidden() ? bar->sizeHint().height() : 0; }
  void Layout() {
    int mb = BarHeight();
    if (bar) bar->setGeometry(0, 0, width(), mb);
    if (client) client->setGeometry(0, mb, clientW, clientH);
  }

protected:
  void closeEvent(QCloseEvent *e) override {
    e->ignore();
    if (owner_) owner_->WindowCloseRequested();
  }
  void changeEvent(QEvent *e) override {
    QWidget::changeEvent(e);
    if (owner_ && e->type() == QEvent::ActivationChange && isActiveWindow()) owner_->WindowActivated();
  }
  void resizeEvent(QResizeEvent *e) override {
    QWidget::resizeEvent(e);
    if (owner_ && !applying) owner_->ClientResized();
    Layout();
  }
  void moveEvent(QMoveEvent *e) override {
    QWidget::moveEvent(e);
    if (!owner_ || applying) return;
    // Moves the form asked for come back as events too; any other position is the user's (or
    // the window manager's) and becomes the form's Left and Top.
    auto mine = std::find(placed.begin(), placed.end(), pos());
    if (mine != placed.end()) {
      placed.erase(placed.begin(), mine + 1);
      return;
    }
    placed.clear();
    owner_->WindowMoved(pos());
  }

public:
  bool applying = false;
  std::vector<QPoint> placed;  // positions set by the form whose move events are still to come
  // The form is gone; the window only waits for its own deletion.
  void Detach() { owner_ = nullptr; }

private:
  TForm *owner_;
};
FormWindow *Win(QWidget *w) { return static_cast<FormWindow *>(w); }
}  // namespace

TForm::TForm(std::string name) : TWinControl(nullptr, std::move(name)) {
  visible_ = false;
  font_.Name = "System";
  font_.SetHeight(16);
  font_.Style = fsBold;
  auto *w = new FormWindow(this);
  client_ = NewClientWidget(this, w);
  w->client = client_;
  frame_ = DefaultFrame(borderStyle_);
  widget_ = w;
  w->setProperty("gvControl", QVariant::fromValue(reinterpret_cast<quintptr>(this)));
  w->setFont(font_.ToQFont());
  w->setFocusPolicy(Qt::NoFocus);
  left_ = 0;
  top_ = 0;
  width_ = 400;
  height_ = 300;
  applyFlags();
  applyGeometry();
}

TForm::~TForm() {
  if (OnDestroy) Application.Dispatch(OnDestroy);
  timers_.clear();
  Application.Forget(this);
  // Children first, while the window still exists.
  while (!children_.empty()) delete children_.back();
  QWidget *w = widget_;
  widget_ = nullptr;
  if (w) {
    w->setProperty("gvControl", QVariant());  // events still queued for it find no form
    Win(w)->Detach();
    w->hide();
    w->deleteLater();
  }
  menuBar_ = nullptr;
}

void TForm::Created() {
  if (OnCreate) Application.Dispatch(OnCreate);
}

int TForm::ClientWidth() const { return std::max(0, width_ - 2 * frame_.border); }
int TForm::ClientHeight() const {
  return std::max(0, height_ - 2 * frame_.border - frame_.caption - (menu_ ? frame_.menu : 0));
}
void TForm::SetClientSize(int w, int h) {
  SetBounds(left_, top_, w + 2 * frame_.border, h + 2 * frame_.border + frame_.caption + (menu_ ? frame_.menu : 0));
}
void TForm::SetFrame(FrameModel f) {
  int cw = ClientWidth(), ch = ClientHeight();
  frame_ = f;
  frameSet_ = true;
  SetClientSize(cw, ch);
}

void TForm::applyGeometry() {
  auto *w = Win(widget_);
  if (!w) return;
  w->applying = true;
  w->clientW = ClientWidth();
  w->clientH = ClientHeight();
  QSize s(w->clientW, w->BarHeight() + w->clientH);
  if (borderStyle_ == bsSizeable) {
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(s);
  } else {
    w->setFixedSize(s);
  }
  if (w->pos() != QPoint(left_, top_)) {
    w->placed.push_back(QPoint(left_, top_));
    if (w->placed.size() > 16) w->placed.erase(w->placed.begin());
    w->move(left_, top_);
  }
  w->Layout();
  w->applying = false;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  bool resized = width != width_ || height != height_;
  TControl::SetBounds(left, top, width, height);
  applyGeometry();
  if (resized && OnResize) Application.Dispatch(OnResize);
}

void TForm::WindowMoved(QPoint at) {
  left_ = at.x();
  top_ = at.y();
}

void TForm::ClientResized() {
  auto *w = Win(widget_);
  int cw = w->width();
  int ch = w->height() - w->BarHeight();
  int nw = cw + 2 * frame_.border;
  int nh = ch + 2 * frame_.border + frame_.caption + (menu_ ? frame_.menu : 0);
  if (nw == width_ && nh == height_) return;
  width_ = nw;
  height_ = nh;
  w->clientW = cw;
  w->clientH = ch;
  if (OnResize) Application.Dispatch(OnResize);
}

void TForm::applyFlags() {
  auto *w = widget_;
  Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (borderStyle_ == bsDialog) f |= Qt::Dialog;
  if (borderIcons_ & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (borderIcons_ & biMinimize) f |= Qt::WindowMinimizeButtonHint;
  if ((borderIcons_ & biMaximize) && borderStyle_ == bsSizeable) f |= Qt::WindowMaximizeButtonHint;
  if (formStyle_ == fsStayOnTop) f |= Qt::WindowStaysOnTopHint;
  if (borderStyle_ == bsNone) f = Qt::Window | Qt::FramelessWindowHint;
  bool vis = w->isVisible();
  w->setWindowFlags(f);
  if (vis) w->show();
}

void TForm::SetCaption(const std::string &c) {
  TControl::SetCaption(c);
  widget_->setWindowTitle(FromAnsi(c));
}
void TForm::SetColor(TColor c) {
  TControl::SetColor(c);
  client_->update();
}
void TForm::SetBorderStyle(TFormBorderStyle s) {
  int cw = ClientWidth(), ch = ClientHeight();
  borderStyle_ = s;
  if (!frameSet_) {
    frame_ = DefaultFrame(s);
    width_ = cw + 2 * frame_.border;
    height_ = ch + 2 * frame_.border + frame_.caption + (menu_ ? frame_.menu : 0);
  }
  applyFlags();
  applyGeometry();
}
void TForm::SetBorderIcons(unsigned icons) {
  borderIcons_ = icons;
  applyFlags();
}
void TForm::SetFormStyle(TFormStyle s) {
  formStyle_ = s;
  applyFlags();
}
void TForm::SetPosition(TPosition p) { position_ = p; }

void TForm::PaintBackground(QPainter &p) { p.fillRect(client_->rect(), ToQColor(color_)); }

void TForm::SetVisible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  if (v) {
    ResolvePendingSizes();
    if (position_ == poScreenCenter) {
      QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, Screen.Width(), Screen.Height());
      left_ = avail.left() + (avail.width() - width_) / 2;
      top_ = avail.top() + (avail.height() - height_) / 2;
      applyGeometry();
    }
    // The show handler runs before the window appears, as the original's did.
    if (OnShow) {
      inShowHandler_ = true;
      Application.Dispatch(OnShow);
      inShowHandler_ = false;
    }
    if (!visible_ || released_) return;
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    Application.SyncFocus();
  } else {
    if (OnHide) Application.Dispatch(OnHide);
    widget_->hide();
  }
}
void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }
void TForm::BringToFront() {
  widget_->raise();
  widget_->activateWindow();
}

void TForm::SetEnabled(bool v) {
  // Input is refused by the application's event filter; the controls keep their look, as the
  // original's did under a disabled window.
  TControl::SetEnabled(v);
}

void TForm::SetFocus() {
  if (!visible_ || released_) return;
  widget_->raise();
  widget_->activateWindow();
}

void TForm::SetModalResult(int r) { modalResult_ = r; }

int TForm::ShowModal() {
  modal_ = true;
  modalResult_ = mrNone;
  widget_->setWindowModality(Qt::ApplicationModal);
  Show();
  if (const auto &hook = Application.GetModalHook()) {
    hook(*this);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
  } else {
    NestedLoop nested;
    QEventLoop loop;
    while (modalResult_ == mrNone && !Application.Terminated() && !released_)
      loop.processEvents(QEventLoop::WaitForMoreEvents);
  }
  if (Application.Halted()) {
    widget_->hide();
    widget_->setWindowModality(Qt::NonModal);
    modal_ = false;
    throw EHalt{Application.ExitCode()};
  }
  int r = modalResult_;
  Hide();
  widget_->setWindowModality(Qt::NonModal);
  modal_ = false;
  return r;
}

void TForm::WindowCloseRequested() {
  if (!enabled_) return;  // a disabled window ignores close requests
  Application.Dispatch([this] { Close(); });
}

void TForm::Close() {
  // A form released earlier in the same handler still asks and runs its close handlers: the
  // release only frees it once the handler is done.
  if (closing_) return;
  if (modal_) {
    modalResult_ = mrCancel;
    return;
  }
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(canClose);
  if (!canClose) return;
  TCloseAction action = caHide;
  closing_ = true;
  struct Reset {
    bool &b;
    ~Reset() { b = false; }
  } reset{closing_};
  if (OnClose) OnClose(action);
  if (action == caNone) return;
  if (Application.MainForm() == this) {
    Application.Terminate(0);
    return;
  }
  if (action == caHide) Hide();
  else if (action == caFree) Release();
  else if (action == caMinimize) widget_->showMinimized();
}

void TForm::Release() {
  if (released_) return;
  released_ = true;
  for (auto &t : timers_) t->SetEnabled(false);
  // A form deleted directly before then is not deleted again.
  Application.released_.emplace_back(this, life_);
  Application.scheduleFree();
}

TTimer *TForm::NewTimer(unsigned intervalMs, bool enabled, std::function<void()> onTimer) {
  timers_.push_back(std::make_unique<TTimer>(intervalMs, false));
  TTimer *t = timers_.back().get();
  t->OnTimer = std::move(onTimer);
  t->SetEnabled(enabled);
  return t;
}

void TForm::SetMenu(TMainMenu *menu) {
  int cw = ClientWidth(), ch = ClientHeight();
  menu_ = menu;
  if (!menuBar_) {
    // The menu bar is drawn in the system's menu font, not in the form's font.
    menuBar_ = NewMenuBar(widget_);
    Win(widget_)->bar = menuBar_;
  }
  menuBar_->clear();
  if (menu) menu->Attach(menuBar_);
  menuBar_->setVisible(menu != nullptr);
  width_ = cw + 2 * frame_.border;
  height_ = ch + 2 * frame_.border + frame_.caption + (menu_ ? frame_.menu : 0);
  applyGeometry();
}

static void CollectButtons(const TWinControl *c, std::vector<TButton *> &out) {
  for (auto *k : c->Controls()) {
    if (auto *b = dynamic_cast<TButton *>(k)) out.push_back(b);
    if (auto *w = dynamic_cast<TWinControl *>(k)) CollectButtons(w, out);
  }
}
TButton *TForm::DialogButton(int vk) const {
  std::vector<TButton *> all;
  CollectButtons(this, all);
  for (auto *b : all)
    if ((vk == VK_RETURN ? b->Default() : vk == VK_ESCAPE && b->Cancel) && b->Showing() && b->Enabled() &&
        b->Widget()->isEnabled())
      return b;
  return nullptr;
}
static char MnemonicOf(const std::string &caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return 0;
}

static TWinControl *FindMnemonic(const TWinControl *c, char upper) {
  for (auto *k : c->Controls()) {
    auto *w = dynamic_cast<TWinControl *>(k);
    if (!w || !w->Showing() || !w->Enabled()) continue;
    if ((dynamic_cast<TButton *>(w) || dynamic_cast<TRadioButton *>(w)) &&
        UpCase(MnemonicOf(w->Caption())) == upper)
      return w;
    if (auto *f = FindMnemonic(w, upper)) return f;
  }
  return nullptr;
}

TWinControl *TForm::MnemonicTarget(char ch) const {
  if (static_cast<unsigned char>(ch) < 32) return nullptr;
  return FindMnemonic(this, UpCase(ch));
}

TWinControl *TForm::ActiveControl() const { return ControlOfWidget(widget_->focusWidget()); }
void TForm::SetActiveControl(TWinControl *c) {
  if (c) c->SetFocus();
}

void TForm::WindowActivated() {
  Application.SyncFocus();
  if (OnActivate) Application.Dispatch(OnActivate);
}

void TForm::ScaleBy(int m, int d) {
  scales_.emplace_back(m, d);
  TWinControl::ScaleBy(m, d);
}
void TForm::MakeScaled(std::initializer_list<TWinControl *> containers, const std::function<void()> &build) {
  std::vector<std::size_t> before;
  for (TWinControl *c : containers) before.push_back(c->Controls().size());
  build();
  auto count = before.begin();
  for (TWinControl *c : containers) {
    const std::vector<TControl *> made(c->Controls().begin() + std::ptrdiff_t(*count++), c->Controls().end());
    for (TControl *m : made)
      for (auto [mul, div] : scales_) m->ChangeScale(mul, div);
  }
}

// ---------------------------------------------------------------- TApplication

TForm *FormOfWindow(QWidget *window) {
  if (!window) return nullptr;
  QVariant v = window->property("gvControl");
  return v.isValid() ? dynamic_cast<TForm *>(reinterpret_cast<TWinControl *>(v.value<quintptr>())) : nullptr;
}

// Whether w is window, lies in it, or lies in a window that it owns (a dialog's popups and boxes).
static bool WithinWindow(QWidget *w, QWidget *window) {
  for (; w; w = w->parentWidget())
    if (w == window) return true;
  return false;
}

TWinControl *ControlOfWidget(QWidget *w) {
  for (; w; w = w->parentWidget()) {
    QVariant v = w->property("gvControl");
    if (v.isValid()) return reinterpret_cast<TWinControl *>(v.value<quintptr>());
  }
  return nullptr;
}

TApplication::TApplication() = default;

void TApplication::install() {
  if (installed_ || !qApp) return;
  installed_ = true;
  qApp->installEventFilter(this);
  if (auto *a = qobject_cast<QApplication *>(qApp)) {
    a->setQuitOnLastWindowClosed(false);
    connect(a, &QApplication::focusChanged, this, [this](QWidget *, QWidget *) { SyncFocus(); });
  }
}

void TApplication::Register(TForm *f) {
  install();
  forms_.push_back(f);
  if (!mainForm_) mainForm_ = f;
}
void TApplication::Forget(TForm *f) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
  if (mainForm_ == f) mainForm_ = nullptr;
  if (idleOwner_ == f) SetOnIdle({});  // its handler would reach a freed form
}

namespace {
int signalPipe[2] = {-1, -1};
void OnEndSignal(int) {
  char c = 1;
  [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
}  // namespace

void TApplication::CloseOnEndSignals() {
  // The desktop ending the session (or a plain kill) closes the main window as its close box
  // would, so the users' names and progress are saved as at any other exit.
  if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this] {
    char c;
    [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
    if (mainForm_ && !terminated_) Dispatch([this] { mainForm_->Close(); });
    if (!terminated_) Terminate(0);
  });
  struct sigaction sa {};
  sa.sa_handler = OnEndSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &sa, nullptr);
}

namespace {
// Calls back once a window has painted for the first time.
class FirstPaintWatch : public QObject {
public:
  FirstPaintWatch(QWidget *window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, then_);
      deleteLater();
    }
    return false;
  }

private:
  std::function<void()> then_;
};
}  // namespace

void TApplication::runAfterFirstPaint() {
  auto work = std::move(afterFirstPaint_);
  afterFirstPaint_.clear();
  for (auto &w : work) {
    if (halted_ || terminated_) return;
    Dispatch(w);
  }
}

int TApplication::Run() {
  install();
  if (halted_) return exitCode_;  // halted before the message loop: it never starts
  CloseOnEndSignals();
  // Starting the sound system takes longer than the whole first paint, and nobody can make a
  // mistake before they see the window.
  AfterFirstPaint([] { PreloadBeep(); });
  if (mainForm_ && mainForm_->Window() && !mainForm_->Visible())
    new FirstPaintWatch(mainForm_->Window(), [this] { runAfterFirstPaint(); });
  else
    runAfterFirstPaint();
  terminated_ = false;
  if (mainForm_ && !mainForm_->Visible()) Dispatch([this] { mainForm_->Show(); });
  if (terminated_) return exitCode_;
  int code = QApplication::exec();
  return halted_ ? exitCode_ : code;
}

void TApplication::Halt(int exitCode) {
  if (!halted_) {
    halted_ = true;
    Terminate(exitCode);
  }
  throw EHalt{exitCode_};
}

void TApplication::HaltAfterClosingMainForm(int exitCode) {
  if (mainForm_ && !halted_) {
    TForm *m = mainForm_;
    Dispatch([m] { m->Close(); });  // a failed save is shown; the program ends all the same
  }
  Halt(exitCode);
}

void TApplication::ResetRun() {
  afterFirstPaint_.clear();
  halted_ = false;
  terminated_ = false;
  exitCode_ = 0;
  loopBase_ = 0;
}

NestedLoop::NestedLoop() : savedBase(Application.loopBase_) {
  Application.loopBase_ = Application.dispatchDepth_;
  ++Application.nestedLoops_;
}
NestedLoop::~NestedLoop() {
  Application.loopBase_ = savedBase;
  if (--Application.nestedLoops_ == 0 && !Application.released_.empty()) Application.scheduleFree();
}
void NestedLoop::Leave() {
  Application.loopBase_ = savedBase;
  if (Application.halted_) throw EHalt{Application.exitCode_};
}

void TApplication::scheduleFree() {
  if (freePosted_) return;
  freePosted_ = true;
  QTimer::singleShot(0, this, [this] {
    freePosted_ = false;
    freeReleased();
  });
}

void TApplication::freeReleased() {
  // The last nested loop to end schedules this again.
  if (nestedLoops_ > 0) return;
  auto due = std::move(released_);
  released_.clear();
  for (auto &[form, alive] : due)
    if (!alive.expired()) delete form;
}

void TApplication::Terminate(int code) {
  terminated_ = true;
  exitCode_ = code;
  for (auto *f : forms_) f->Window()->hide();
  QCoreApplication::exit(code);
}

void TApplication::Dispatch(const std::function<void()> &handler) {
  if (!handler) return;
  if (halted_ && dispatchDepth_ > loopBase_) throw EHalt{exitCode_};  // the handler around is ending
  if (halted_) return;  // nothing more runs once the program halted
  ++dispatchDepth_;
  try {
    handler();
  } catch (const Exception &e) {
    ShowException(e.Message());
  } catch (const std::exception &e) {
    ShowException(e.what());
  } catch (const EHalt &) {
    // Unwinds to the outermost handler of the running event loop; Qt's own loop is never
    // crossed by it.
    if (--dispatchDepth_ > loopBase_) throw;
    return;
  }
  --dispatchDepth_;
}

void TApplication::ShowException(const std::string &message) { MessageDlg(message, mtError, mbOK); }

void TApplication::SetOnIdle(std::function<void(bool &)> handler, TForm *owner) {
  onIdle_ = handler;
  idleOwner_ = handler ? owner : nullptr;
  Scheduler::Instance().SetIdle(std::move(handler));
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(); }

void TApplication::SyncFocus() {
  // OnExit/OnEnter follow the focus inside each form, as the original's did; handlers may move
  // the focus again, so go on until it rests.
  for (int round = 0; round < 8; ++round) {
    bool moved = false;
    for (auto *f : std::vector<TForm *>(forms_)) {
      QWidget *fw = f->Window()->focusWidget();
      TWinControl *now = ControlOfWidget(fw);
      if (now == f) now = nullptr;
      TWinControl *before = ControlOfWidget(f->lastFocus_.data());
      if (before == f) before = nullptr;
      if (now == before) continue;
      moved = true;
      f->lastFocus_ = now ? now->Widget() : nullptr;
      if (before && before->OnExit) Dispatch(before->OnExit);
      if (now && now->OnEnter) Dispatch(now->OnEnter);
      break;
    }
    if (!moved) return;
  }
}

TForm *TApplication::ActiveForm() const {
  if (TForm *f = FormOfWindow(QApplication::activeWindow()); f && !f->Released()) return f;
  // No window of ours is active (a dialog is, or the desktop): the last form shown.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
    if ((*it)->Window()->isVisible() && !(*it)->Released()) return *it;
  return nullptr;
}

QWidget *TApplication::DialogParent() const {
  TForm *f = ActiveForm();
  return f ? f->Window() : nullptr;
}

int TApplication::MessageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons) {
  IdlePause pause;  // the box runs its own loop, which calls no idle handler
  if (dialogHook_) return dialogHook_(text, type, buttons);
  // On the active form, so that no stay-on-top window of ours covers it.
  QMessageBox box(DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.setText(FromAnsi(text));
  static const char *titles[] = {"Warning", "Error", "Information", "Confirm", ""};
  box.setWindowTitle(titles[type]);
  box.setIcon(type == mtError ? QMessageBox::Critical : type == mtWarning ? QMessageBox::Warning
              : type == mtConfirmation ? QMessageBox::Question : QMessageBox::Information);
  if (buttons == mbOKCancel) {
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
  } else if (buttons == mbYesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  int answer;
  {
    NestedLoop nested;
    answer = box.exec();
    nested.Leave();
  }
  switch (answer) {
  case QMessageBox::Ok: return mrOk;
  case QMessageBox::Yes: return mrYes;
  case QMessageBox::No: return mrNo;
  default: return mrCancel;
  }
}

void TApplication::Deliver(QObject *to, QKeyEvent *e) {
  const QEvent *outer = resent_;
  resent_ = e;
  QCoreApplication::sendEvent(to, e);
  resent_ = outer;
}

bool TApplication::spentKey(QKeyEvent *e) {
  auto it = std::find(spentKeys_.begin(), spentKeys_.end(), e->key());
  if (it == spentKeys_.end()) return false;
  if (e->isAutoRepeat()) return true;  // still held since the dialog took it
  spentKeys_.erase(it);
  // Its release after the dialog closed is spent; a new press (its release was never seen)
  // is the form's.
  return e->type() == QEvent::KeyRelease;
}

bool TApplication::keyEvent(TForm *form, QObject *target, QKeyEvent *e) {
  if (!form->Enabled()) return true;
  int vk = VirtualKeyOf(e);
  unsigned shift = ShiftStateOf(e);
  TWinControl *focused = ControlOfWidget(form->Window()->focusWidget());
  if (e->type() == QEvent::KeyRelease) {
    if (e->isAutoRepeat()) return false;
    if (form->KeyPreview && form->OnKeyUp && vk) {
      int key = vk;
      Dispatch([&] { form->OnKeyUp(key, shift); });
      if (key == 0) return true;
    }
    return false;
  }
  const bool typedTab = vk == VK_TAB && form->TypingUnderWay && form->TypingUnderWay();
  if (form->KeyPreview && form->OnKeyDown && vk) {
    int key = vk;
    Dispatch([&] { form->OnKeyDown(key, shift); });
    if (key == 0) return true;
  }
  if (typedTab) {
    char key = 9;
    if (form->KeyPreview && form->OnKeyPress) Dispatch([&] { form->OnKeyPress(key); });
    return true;
  }
  // Dialog keys: Enter clicks the focused or the default button, Escape the cancel button.
  if (vk == VK_RETURN && !(shift & 6)) {
    TButton *b = dynamic_cast<TButton *>(focused);
    if (!b) b = form->DialogButton(VK_RETURN);
    if (b && b->Enabled()) {
      b->Button()->click();
      return true;
    }
  }
  if (vk == VK_ESCAPE) {
    if (TButton *b = form->DialogButton(VK_ESCAPE)) {
      b->Button()->click();
      return true;
    }
  }
  char ch = KeyCharOf(e);
  if (ch == 0) return false;
  if (form->KeyPreview && form->OnKeyPress) {
    char key = ch;
    Dispatch([&] { form->OnKeyPress(key); });
    if (key == 0) {
      // Swallowed as a character; a focused button still takes Space as its key and clicks
      // on its release, which the character handler never sees. Only a button that kept the
      // focus: otherwise the key would go on to the new focus and be handled twice.
      const bool button = dynamic_cast<TButton *>(focused) || dynamic_cast<TRadioButton *>(focused);
      const bool kept = focused && ControlOfWidget(form->Window()->focusWidget()) == focused && focused->Enabled();
      return !(ch == ' ' && button && kept);
    }
    if (key != ch) {
      // The handler changed the key: the control gets the new one.
      QString text = FromAnsi(std::string(1, key));
      QKeyEvent changed(QEvent::KeyPress, 0, Qt::NoModifier, text);
      Deliver(target, &changed);
      return true;
    }
  }
  // A plain character that the focused control has no use for is a button's mnemonic.
  if (!dynamic_cast<TComboBox *>(focused) && !dynamic_cast<TMemo *>(focused) && !(shift & 6))
    if (TWinControl *target = form->MnemonicTarget(ch)) {
      if (auto *b = dynamic_cast<TButton *>(target))
        b->Button()->click();
      else if (auto *r = dynamic_cast<TRadioButton *>(target))
        r->UserClick();
      return true;
    }
  return false;
}

bool TApplication::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::KeyPress:
  case QEvent::KeyRelease: {
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || event == resent_) break;
    // Each key once: at its first receiver (the focus widget, or the window without one).
    QWidget *fw = QApplication::focusWidget();
    if (fw ? w != fw : !w->isWindow()) break;
    auto *key = static_cast<QKeyEvent *>(event);
    Scheduler::Instance().WakeIdle();
    // Typed at a window that a modal one blocks (the focus had not reached the modal one yet):
    // the key is the modal window's, which takes the focus for the keys that follow.
    QWidget *modal = QApplication::activeModalWidget();
    const bool blocked = modal && !WithinWindow(w, modal);
    std::optional<QKeyEvent> moved;
    if (blocked) {
      modal->activateWindow();
      w = modal->focusWidget() ? modal->focusWidget() : modal;
      moved.emplace(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                    key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    }
    // A key belongs to the window it is typed in: a dialog's parent form never sees it.
    TForm *form = FormOfWindow(w->window());
    if (form) {
      if (spentKey(key) || (!form->Released() && keyEvent(form, w, key))) return true;
    } else if (event->type() == QEvent::KeyPress) {
      if (std::find(spentKeys_.begin(), spentKeys_.end(), key->key()) == spentKeys_.end())
        spentKeys_.push_back(key->key());
    } else if (!key->isAutoRepeat()) {
      std::erase(spentKeys_, key->key());
    }
    if (!form && !blocked) break;  // a dialog's own key, which Qt delivers
    // Delivered here, to the control and then up its parents: a parent that took the focus
    // meanwhile (the handler showed a box and the box closed) must not take it as a new key.
    Deliver(w, blocked ? &*moved : key);
    key->accept();
    return true;
  }
  case QEvent::Show:
  case QEvent::Hide:
    // A dialog or message box that comes up takes the keyboard, and gives it back to its window
    // when it goes, as a desktop's window manager would.
    if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow() && w->isModal() && !FormOfWindow(w)) {
      QWidget *to = event->type() == QEvent::Show ? w : w->parentWidget() ? w->parentWidget()->window() : nullptr;
      if (to) QTimer::singleShot(0, to, [to] {
          if (to->isVisible()) to->activateWindow();
        });
    }
    break;
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::ContextMenu:
  case QEvent::Shortcut:
  case QEvent::ShortcutOverride:
    if (auto *w = qobject_cast<QWidget *>(watched)) {
      // A disabled form takes no input: its window and everything in it (menus included).
      QWidget *top = w->window();
      if (qobject_cast<QMenu *>(top) && top->parentWidget()) top = top->parentWidget()->window();
      TForm *form = FormOfWindow(top);
      if (form && !form->Enabled()) return true;
    }
    Scheduler::Instance().WakeIdle();
    break;
  case QEvent::Paint:
  case QEvent::UpdateRequest:
  case QEvent::Timer:
    Scheduler::Instance().WakeIdle();
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}
