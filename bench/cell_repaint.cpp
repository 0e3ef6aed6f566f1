// Cell repaint: a form whose canvas holds 2,000 text cells (a finished speed test's page), then
// one cell repainted at a time; prints the time of one repaint. Offscreen unless told otherwise.
#include <QApplication>
#include <cstdio>
#include <string>

#include "BenchSupport.h"
#include "platform/Forms.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int primitives = 2000, cols = 80, cellW = 9, cellH = 18;
  auto *form = new TForm("TestsForm");
  Application.Register(form);
  form->SetBounds(0, 0, 800, 600);
  form->SetColor(clWhite);
  form->Show();
  QCoreApplication::processEvents();
  TCanvas &c = form->Canvas();
  c.Font = FontOf("Courier New", 16, 0, clBlack);
  c.Brush = {clWhite, bsSolid};
  for (int i = 0; i < primitives; ++i) {
    c.Font.Color = i % 7 ? clBlack : clRed;
    c.TextOut((i % cols) * cellW + 4, (i / cols) * cellH + 4, std::string(1, char('a' + i % 26)));
  }
  QCoreApplication::processEvents();
  std::vector<double> samples;
  for (int i = 0; i < 400; ++i) {
    int cell = (i * 37) % primitives;
    QRect r((cell % cols) * cellW + 4, (cell / cols) * cellH + 4, cellW, cellH);
    double t0 = WallMs();
    form->Container()->repaint(r);
    samples.push_back(WallMs() - t0);
  }
  Summary s = Summarise(samples);
  std::printf("cell repaint after %zu primitives: median %.3f ms, mean %.3f ms, p90 %.3f ms (target < 0.5 ms)\n",
              c.Ops().size(), s.median, s.mean, s.p90);
  delete form;
  return 0;
}
