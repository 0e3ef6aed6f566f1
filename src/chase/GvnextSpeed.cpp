// The speed panel: the adjuster on its scroll bar and its conversion to words per minute, timed
// by the reveal clock while the idle handler counts through a fixed text.
#include <algorithm>

#include "chase/Gvnext.h"
#include "platform/Services.h"

namespace {
// What the measured speed gets added, by its rounded value.
struct SpeedBand {
  // The highest rounded speed in the band, itself included.
  int UpTo;
  int Added;
};
// Must stay in rising order, as the first band that fits is taken.
constexpr SpeedBand SpeedCorrections[] = {
    {30, 2}, {40, 1}, {50, 3}, {60, 3}, {70, 4}, {80, 5}, {90, 6}, {100, 8},
};
// 45 falls into the band up to 50 and gets 3; 100 gets 8, and 101 is past the table and gets 10.
int SpeedCorrection(int x) {
  for (const SpeedBand &b : SpeedCorrections)
    if (x <= b.UpTo) return b.Added;
  return 10;
}
}  // namespace

// AdjustPanelOpen stops the reveal and lets keys through to the panel. KeysBlocked is held as well
// and stays on until Button13Click.
void TGVform::Button12Click() {
  Help1->SetEnabled(false);
  DisableChaseButtons();
  Chase.AdjustPanelOpen = true;
  Panel4->SetEnabled(true);
  Chase.KeysBlocked = true;
  Panel4->Show();
  ScrollBar1->SetEnabled(true);
  // The reverse of ScrollBar1Change: (10001 - 1) / 100 = 100. The division drops any remainder.
  ScrollBar1->SetPosition((Gv.Adjuster - 1) / 100);
  Button15->SetEnabled(false);
  Button14->SetEnabled(true);
  Timer3->SetEnabled(false);
  Panel6->Hide();
  // Timer3 may have stopped while the labels were blank, so both are set to the full text.
  if (Chase.Caught) {
    Label5->SetCaption("Congratulations!");
    Label7->SetCaption("Congratulations!");
  }
}

// Position 250 gives 25001. A higher number means more idle counts per letter and so slower
// letters.
void TGVform::ScrollBar1Change() {
  Chase.ScrollPos = ScrollBar1->Position();
  Gv.Adjuster = Chase.ScrollPos * 100 + 1;
  Label8->SetCaption(IntToStr(Gv.Adjuster));
}

// Takes any cursor; RestoreChaseCursors passes the default. Button15 is left out, so it keeps its
// normal pointer while the others show the hourglass.
void TGVform::SetHourglass(TCursor cursor) {
  for (TControl *c : std::initializer_list<TControl *>{
           Memo1,    this,     Panel1,   Panel2,   Panel3,   Panel4,   ScrollBar1, Button1,  Button2,  Button3,
           Button4,  Button5,  Button6,  Button7,  Button8,  Button9,  Button10,   Button11, Button12, Button13,
           Button14, Label1,   Label2,   Label3,   Label4,   Label5,   label6,     Label7,   Label8,   Label9,
           label10,  label11,  label12,  label13,  label14,  label15,  label16,    Label17})
    c->SetCursor(cursor);
}

void TGVform::Button14Click() {
  // 1.
  BiGauge1->SetValue(1);
  Chase.RevealPos1 = 1;
  Chase.IdleCounter = 1;
  Chase.AdjustPanelOpen = true;
  Chase.ConversionFlag = true;
  // 2.
  Button15->SetEnabled(true);
  WPMtimer->SetEnabled(true);
  Button14->SetEnabled(false);
  Panel5->Show();
  // 3.
  SetHourglass(crHourGlass);
  // 4.
  StartSpeedConversion();
  // 5.
  Button15->SetFocus();
}

// Restarts the clock just above zero, so ticks from before this point do not count.
void TGVform::StartSpeedConversion() {
  WPMtimer->SetEnabled(true);
  Chase.RevealPos1 = 1;
  Chase.AdjustPanelOpen = true;
  Chase.RevealSeconds = 0.001;
  Chase.WpmMinutes = Chase.WpmReal = 0;
  Chase.ConversionFlag = true;
}

void TGVform::RestoreChaseCursors() { SetHourglass(crDefault); }

// Counts and returns as the reveal in AppIdle does, but draws no letters. The two loops must stay
// alike for the measured speed to fit a real run.
void TGVform::ConversionLoop(bool &Done) {
  ChaseState &c = Chase;
  const std::uint32_t setting = std::uint32_t(std::max(Gv.Adjuster, std::int32_t(1)));
  const int length = Length(TestText);
  do {
    ++c.IdleCounter;
    Done = false;
    if (c.IdleCounter % 200 == 0) return;
    if (c.IdleCounter >= setting && length >= c.RevealPos1) {
      ++c.RevealPos1;
      c.IdleCounter = 1;
      // The gauge stops at its maximum; the position runs one past it at the end.
      BiGauge1->SetValue(std::min<int>(c.RevealPos1, BiGauge1->Max()));
    }
  } while (length >= c.RevealPos1);
  FinishConversion();
}

void TGVform::FinishConversion() {
  ChaseState &c = Chase;
  c.RevealPos1 = 1;
  WPMtimer->SetEnabled(false);
  // The panel is still on screen, and KeysBlocked keeps typed keys from starting a run behind it.
  c.AdjustPanelOpen = false;
  c.ConversionFlag = false;
  c.WpmMinutes = c.RevealSeconds / 60;
  if (c.WpmMinutes > 0) {
    // 35 letters are 7 words. In 12 seconds, or 0.2 minutes, that is 35, and the band up to 40
    // adds 1 to show 36.
    c.WpmReal = (35 / 5.0) / c.WpmMinutes;
    c.WpmReal += SpeedCorrection(Round(c.WpmReal));
    Label17->SetCaption(IntToStr(Round(c.WpmReal)));
  }
  MessageBeep(0);
  RestoreChaseCursors();
  Button15->SetEnabled(false);
  Button14->SetEnabled(true);
  Panel5->Hide();
}

void TGVform::Button15Click() {
  // Clearing AdjustPanelOpen is enough to stop the counting, because the idle handler needs both
  // flags for it. The speed shown in Label17 stays.
  if (!Chase.AdjustPanelOpen) return;
  Chase.AdjustPanelOpen = false;
  WPMtimer->SetEnabled(false);
  RestoreChaseCursors();
  Button15->SetEnabled(false);
  Button14->SetEnabled(true);
  Panel5->Hide();
  Chase.RevealPos1 = 1;
  Chase.RevealSeconds = 0.001;
  Chase.WpmMinutes = Chase.WpmReal = 0;
}

void TGVform::Button13Click() {
  // The Help item comes back only when no help window holds it.
  if (!Gv.HelpWindowOpen) Help1->SetEnabled(true);
  // Works during a conversion too: both flags are cleared, so the idle handler stops counting.
  Chase.AdjustPanelOpen = false;
  Chase.ConversionFlag = false;
  Chase.KeysBlocked = false;
  Chase.RevealPos1 = 1;
  WPMtimer->SetEnabled(false);
  Panel4->SetEnabled(false);
  Panel4->Hide();
  ScrollBar1->SetEnabled(false);
  EnableChaseButtons();
  RestoreChaseCursors();
  Button15->SetEnabled(false);
  Button14->SetEnabled(true);
  // Blinking resumes only if the last run ended in a catch.
  if (Chase.Caught) Timer3->SetEnabled(true);
  Panel5->Hide();
  Panel6->Show();
}
