#pragma once
// The chart chooser and the four speed and accuracy charts of the beginners' drill.
#include <string_view>
#include <vector>

#include "platform/Controls.h"

// One chart panel and what lies on it. Bars[i] shows the key Keys[i] (looked up by StatsIndex),
// whatever its place on the chart.
struct ChartView {
  TPanel *Panel = nullptr;
  TLabel *Title = nullptr;
  TLabel *UsersName = nullptr;
  TLabel *KeyCaption = nullptr;
  TImage *Legend = nullptr;  // drawn in place of KeyCaption on the small layout; none on letter charts
  TButton *Exit = nullptr, *ThisSession = nullptr, *LastSession = nullptr;
  std::string_view Keys;
  std::vector<TShape *> Bars;
};

struct ChartControls {
  ChartControls() = default;
  ChartControls(const ChartControls &) = delete;
  ChartControls &operator=(const ChartControls &) = delete;

  // The chooser, on Panel4.
  TPanel *ChooserCaption = nullptr;
  TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr, *RadioButton4 = nullptr;
  TButton *SeeChartButton = nullptr, *CancelCharts = nullptr;

  ChartView LetterSpeed;     // Panel3
  ChartView SymbolSpeed;     // Panel14
  ChartView LetterAccuracy;  // Panel5
  ChartView SymbolAccuracy;  // Panel15

  // The form's names for the controls of the four charts.
  TLabel *&UsersNameLabel1 = LetterSpeed.UsersName;
  TLabel *&UsersNameLabel2 = SymbolSpeed.UsersName;
  TLabel *&UsersNameLabel3 = LetterAccuracy.UsersName;
  TLabel *&UsersNameLabel4 = SymbolAccuracy.UsersName;
  TButton *&ExitChartButton = LetterSpeed.Exit;
  TButton *&Button3 = LetterSpeed.ThisSession;
  TButton *&LastSessionButton = LetterSpeed.LastSession;
  TButton *&ExitChartButton3 = SymbolSpeed.Exit;
  TButton *&Button9 = SymbolSpeed.ThisSession;
  TButton *&Button10 = SymbolSpeed.LastSession;
  TButton *&ExitChartbutton2 = LetterAccuracy.Exit;
  TButton *&Button2 = LetterAccuracy.ThisSession;
  TButton *&Button1 = LetterAccuracy.LastSession;
  TButton *&ExitChartButton4 = SymbolAccuracy.Exit;
  TButton *&Button12 = SymbolAccuracy.ThisSession;
  TButton *&Button13 = SymbolAccuracy.LastSession;
  TLabel *&Label125 = SymbolSpeed.KeyCaption;
  TLabel *&Label153 = SymbolAccuracy.KeyCaption;
  TImage *&Image3 = SymbolSpeed.Legend;
  TImage *&Image2 = SymbolAccuracy.Legend;
};
