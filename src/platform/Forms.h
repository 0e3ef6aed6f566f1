#pragma once
// Forms (top-level windows) and the application object.
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Keys.h"
#include "platform/Menus.h"
#include "platform/Timers.h"

class QMenuBar;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };

// How the outer size maps to the client area for each border style: the frame on each side,
// the caption bar and the menu bar, as the stored layouts were measured.
struct FrameModel {
  int border;
  int caption;
  int menu;
};
FrameModel DefaultFrame(TFormBorderStyle style);

class TForm : public TWinControl {
public:
  explicit TForm(std::string name);
  ~TForm() override;
  // Runs the creation handler; the application calls it right after construction.
  void Created();

  QWidget *Container() const override { return client_; }
  QWidget *Window() const { return widget_; }

  // Outer size and position, as the original measured them.
  void SetBounds(int left, int top, int width, int height) override;
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);
  void SetClientWidth(int w) { SetClientSize(w, ClientHeight()); }
  void SetClientHeight(int h) { SetClientSize(ClientWidth(), h); }
  void SetFrame(FrameModel f);
  const FrameModel &Frame() const { return frame_; }

  void SetCaption(const std::string &c) override;
  void SetColor(TColor c) override;
  void SetVisible(bool v) override;
  void SetEnabled(bool v) override;
  // Activates the form's window (the focus returns to its active control).
  void SetFocus() override;
  void SetBorderStyle(TFormBorderStyle s);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderIcons(unsigned icons);
  void SetFormStyle(TFormStyle s);
  void SetPosition(TPosition p);
  bool KeyPreview = false;

  void Show();
  void Hide();
  void BringToFront();
  // Shows the form modally and returns the result that closed it.
  int ShowModal();
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r);
  bool Modal() const { return modal_; }
  // Asks to close: close query, close handler, then hide, free or end the program.
  void Close();
  // Frees the form after the current event; idempotent; stops its timers; no close handlers.
  void Release();
  bool Released() const { return released_; }
  // While the show handler runs the window is not on screen: canvas drawing is lost.
  bool ShowHandlerRunning() const { return inShowHandler_; }

  // The form's timers live and die with it.
  TTimer *NewTimer(unsigned intervalMs, bool enabled, std::function<void()> onTimer);

  void SetMenu(TMainMenu *menu);
  TMainMenu *Menu() const { return menu_; }
  // The showing, enabled button that Enter (its Default) or Escape (its Cancel) clicks.
  TButton *DialogButton(int vk) const;
  TWinControl *ActiveControl() const;
  // The showing, enabled button or radio button whose caption marks ch as its mnemonic.
  TWinControl *MnemonicTarget(char ch) const;
  void SetActiveControl(TWinControl *c);

  std::function<void()> OnCreate, OnShow, OnHide, OnActivate, OnPaint, OnResize, OnDestroy;
  std::function<void(char &key)> OnKeyPress;
  std::function<void(int &key, unsigned shift)> OnKeyDown;
  std::function<void(int &key, unsigned shift)> OnKeyUp;
  std::function<void(TCloseAction &action)> OnClose;
  std::function<void(bool &canClose)> OnCloseQuery;
  // While it answers true a typing run is under way: Tab is a typed key like any other (the key
  // handlers get VK_TAB and #9), it moves no focus and presses nothing.
  std::function<bool()> TypingUnderWay;

  // Used by the window and the application.
  void WindowCloseRequested();
  void WindowActivated();
  void ClientResized();
  void WindowMoved(QPoint at);
  void ScaleBy(int m, int d);
  // Runs build, which makes controls in these containers after the form was perhaps scaled (a
  // panel's contents made when first needed), and scales what it made as the form was. Each
  // control must set its own font, not take one from a parent already scaled.
  void MakeScaled(std::initializer_list<TWinControl *> containers, const std::function<void()> &build);

protected:
  void PaintBackground(QPainter &p) override;

private:
  std::vector<std::pair<int, int>> scales_;
  void applyGeometry();
  void applyFlags();
  QWidget *client_ = nullptr;
  QMenuBar *menuBar_ = nullptr;
  TMainMenu *menu_ = nullptr;
  FrameModel frame_;
  bool frameSet_ = false;
  TFormBorderStyle borderStyle_ = bsSizeable;
  unsigned borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TFormStyle formStyle_ = fsNormal;
  TPosition position_ = poDesigned;
  int modalResult_ = mrNone;
  bool modal_ = false;
  bool released_ = false;
  bool shownOnce_ = false;
  bool closing_ = false;
  bool inShowHandler_ = false;
  QPointer<QWidget> lastFocus_;
  friend class TApplication;
  std::vector<std::unique_ptr<TTimer>> timers_;
  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // expires with the form
};

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgButtons { mbOK, mbOKCancel, mbYesNo };

class TApplication : public QObject {
  Q_OBJECT
public:
  TApplication();

  // Creates a form into its global; the form's creation handler runs inside this call. The
  // first form created is the main form.
  template <class T>
  void CreateForm(T *&global) {
    if (halted_) return;  // the program is ending: nothing more is made
    global = new T();
    Register(global);
    global->Created();
  }
  void Register(TForm *f);
  TForm *MainForm() const { return mainForm_; }
  const std::vector<TForm *> &Forms() const { return forms_; }
  void Forget(TForm *f);

  // Runs the message loop until the main form closes; returns the exit code.
  int Run();
  // Work that nobody needs before the main form is seen: Run does it once the main form has
  // first painted (at once where there is nothing to wait for), in the order given.
  void AfterFirstPaint(std::function<void()> work) { afterFirstPaint_.push_back(std::move(work)); }
  // From then on SIGTERM, SIGHUP and SIGINT close the main form (its close handler saves).
  void CloseOnEndSignals();
  void Terminate(int code = 0);
  bool Terminated() const { return terminated_; }
  // Halt: the program ends at once. The running handler (and every handler it was called from)
  // stops there, no close handler runs, no further form is created, and Run returns the code
  // without starting the message loop or ends it.
  [[noreturn]] void Halt(int exitCode = 0);
  // The same after the main form's normal close (its close handlers run and save first).
  [[noreturn]] void HaltAfterClosingMainForm(int exitCode = 0);
  bool Halted() const { return halted_; }
  int ExitCode() const { return exitCode_; }
  // Tests: the next program run starts afresh (not halted, not terminated).
  void ResetRun();

  // Runs a handler as an event would: a run-time error is shown in an error box and the
  // program goes on.
  void Dispatch(const std::function<void()> &handler);
  void ShowException(const std::string &message);
  std::function<void(bool &done)> OnIdle() const { return onIdle_; }
  // With an owner, the handler is dropped when that form is freed.
  void SetOnIdle(std::function<void(bool &done)> handler, TForm *owner = nullptr);
  void ProcessMessages();
  // Runs OnEnter/OnExit for a focus change now instead of at the next event.
  void SyncFocus();

  // The form whose window is active (else the last one shown); dialogs go on its window.
  TForm *ActiveForm() const;
  QWidget *DialogParent() const;

  // Message dialogs; a test can answer them instead of a person.
  int MessageDlg(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons);
  using DialogHook = std::function<int(const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons)>;
  void SetDialogHook(DialogHook hook) { dialogHook_ = std::move(hook); }
  // Tests answer modal forms: the hook runs while the form shows and may click its buttons.
  using ModalHook = std::function<void(TForm &form)>;
  void SetModalHook(ModalHook hook) { modalHook_ = std::move(hook); }
  const ModalHook &GetModalHook() const { return modalHook_; }

  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // Frees the released forms, unless a nested loop runs: its dialog may be a child of one.
  void freeReleased();
  void scheduleFree();
  std::vector<std::pair<TForm *, std::weak_ptr<char>>> released_;
  bool freePosted_ = false;
  int nestedLoops_ = 0;
  // Keys pressed in a window that is not a form (a dialog, a message box, a menu): until they
  // are let go, their repeats and their release belong to that window, not to the form behind.
  std::vector<int> spentKeys_;
  bool spentKey(QKeyEvent *e);
  void focusChanged(QWidget *old, QWidget *now);
  void runAfterFirstPaint();
  std::vector<std::function<void()>> afterFirstPaint_;
  bool keyEvent(TForm *form, QObject *target, QKeyEvent *e);
  TForm *mainForm_ = nullptr;
  std::vector<TForm *> forms_;
  std::function<void(bool &)> onIdle_;
  TForm *idleOwner_ = nullptr;
  DialogHook dialogHook_;
  ModalHook modalHook_;
  bool terminated_ = false;
  bool halted_ = false;
  int loopBase_ = 0;  // the dispatch depth at which the innermost running event loop started
  bool installed_ = false;
  int exitCode_ = 0;
  QWidget *lastFocus_ = nullptr;
  int dispatchDepth_ = 0;
  const QEvent *resent_ = nullptr;  // a key this filter passes on itself
  void Deliver(QObject *to, QKeyEvent *e);
  void install();
  friend class TForm;
  friend struct NestedLoop;
};
extern TApplication Application;

// What Halt throws to leave the running handlers; not an Exception, so no handler catches it.
struct EHalt {
  int ExitCode;
};
// Halt(code) as the old run time spelled it.
[[noreturn]] inline void Halt(int exitCode = 0) { Application.Halt(exitCode); }

// An event loop run inside a handler (a modal form, a message box): a halt inside it ends the
// loop and then goes on unwinding the handler that opened it.
struct NestedLoop {
  NestedLoop();
  ~NestedLoop();
  void Leave();  // after the loop: raises the halt again if one happened inside
  int savedBase;
};

// Where a focused widget belongs.
TWinControl *ControlOfWidget(QWidget *w);
// The form whose own top-level window this is; none for a dialog, a message box or a menu.
TForm *FormOfWindow(QWidget *window);
