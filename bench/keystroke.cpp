// Keystroke cost in a beginners' drill with the hand drawn: the real main window (offscreen, or
// under an X server when QT_QPA_PLATFORM=xcb), keys sent through the event path as typed, the
// manual clock moved on between keys until the guide's hand shows. Prints the CPU time from the
// key press until its repaints are done.
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cctype>
#include <cstdio>

#include "BenchSupport.h"
#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hdunit.h"
#include "main/MainState.h"
#include "platform/DataDir.h"
#include "platform/Services.h"
#include "platform/Timers.h"

namespace {
QWidget *FocusOf(TForm *f) {
  QWidget *w = QApplication::focusWidget();
  return w ? w : f->Window();
}
void Key(TForm *f, int qtKey, const QString &text) {
  QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(FocusOf(f), &press);
  QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
  QApplication::sendEvent(FocusOf(f), &release);
}
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}
}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int keystrokes = argc > 1 ? std::atoi(argv[1]) : 300;
  QTemporaryDir home;
  qputenv("GVTUTOR_HOME", home.path().toLocal8Bit());
  ManualClock clock;
  SetClock(&clock);
  SetBeepHandler([](unsigned) {});
  Application.SetDialogHook([](const std::string &, TMsgDlgType, TMsgDlgButtons) { return int(mrOk); });
  if (!SetupDataDirectory().ok) return 1;
  Application.CreateForm(GVmainForm);
  Application.CreateForm(HandDelayDlg);
  TGVmainForm *f = GVmainForm;
  f->Show();
  QApplication::setActiveWindow(f->Window());
  Settle();
  clock.Advance(2000);
  f->ComboBox1->SetText("Bench");
  f->BitBtn1->Click();
  f->HomeRowMenuItem->Click();
  Settle();

  std::vector<double> withHand, cpuAll;
  int guard = 0;
  while (int(withHand.size()) < keystrokes && ++guard < keystrokes * 20) {
    if (!Gv.TypingActive || Guide.TargetChar == '\r') {
      // Between sets, or waiting for Enter: Enter ends the set, Space starts the next.
      if (Gv.TypingActive && Guide.TargetChar == '\r') Key(f, Qt::Key_Return, "\r");
      else Key(f, Qt::Key_Space, " ");
      Settle();
      continue;
    }
    // Until the hand animation's last frame is drawn (its timer then stops), painted.
    for (int i = 0; i < 150 && f->BeginnersTimer->Enabled(); ++i) clock.Advance(100);
    Settle();
    char target = Guide.TargetChar;
    if (target <= ' ' || target > '~') {
      Key(f, Qt::Key_Space, " ");
      Settle();
      continue;
    }
    double t0 = CpuMs();
    // Qt's codes for the printable keys are their upper-case characters.
    Key(f, std::toupper(static_cast<unsigned char>(target)), QString(QChar(target)));
    Settle();
    withHand.push_back(CpuMs() - t0);
  }
  Summary s = Summarise(withHand);
  std::printf("keystroke with the hand drawn (%s, %zu keys): CPU median %.3f ms, mean %.3f ms, p90 %.3f ms (target < 1 ms)\n",
              qgetenv("QT_QPA_PLATFORM").constData(), withHand.size(), s.median, s.mean, s.p90);
  delete HandDelayDlg;
  delete GVmainForm;
  SetClock(nullptr);
  return withHand.empty() ? 1 : 0;
}
