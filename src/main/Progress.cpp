// Per-user progress files "chart1.dat" .. "chart4.dat" and the merge of this
// session's per-key figures at close.
#include <array>

#include "main/Gvmain.h"
#include "platform/Files.h"

std::string ChartFileName(int slot) { return "chart" + std::to_string(slot) + ".dat"; }

int CurrentUserSlot() {
  // An empty name is no user: it matches no slot, not even one emptied by a deletion (fault 2).
  if (Gv.UserName.Length() == 0) return 0;
  for (int k = 1; k <= 4; ++k)
    if (Gv.UserName == Gv.UserNames[k]) return k;
  return 0;
}

void ClearChartAccuracy() {
  for (int k = 1; k <= kStatsKeys; ++k) Gv.LastKeyAccuracy.Accuracy[k] = Real();
}

namespace {
void WriteRecords(TypedFile &f) {
  std::array<std::uint8_t, kChartRecordSize> a{}, b{};
  Gv.LastKeyAccuracy.ToBytes(a.data());
  Gv.LastKeySpeed.ToBytes(b.data());
  f.Write(a.data());
  f.Write(b.data());
}
}  // namespace

void TGVmainForm::OpenUserCharts() {
  int slot = CurrentUserSlot();
  if (slot == 0) return;
  const std::string name = ChartFileName(slot);
  try {
    TypedFile f;
    f.Assign(name, kChartRecordSize);
    if (f.ResetExisting() != 0) {
      if (f.Rewrite() != 0) {
        // The user is chosen all the same (mended fault 5); close then reports the missing file.
        Application.MessageDlg("The progress file \"" + name +
                                   "\" could be neither opened nor created. Your progress in this session "
                                   "cannot be saved.",
                               mtError, mbOK);
        return;
      }
      ClearChartAccuracy();
      WriteRecords(f);
    }
    // From the current position, whole pairs only: the last whole pair wins and a tail that is
    // not a whole pair stays on disk untouched (mended fault 5).
    std::array<std::uint8_t, kChartRecordSize> a{}, b{};
    long records = f.FileSize();
    while (f.FilePos() + 2 <= records) {
      f.Read(a.data());
      f.Read(b.data());
      Gv.LastKeyAccuracy = TChartAccuracyRec::FromBytes(a.data());
      Gv.LastKeySpeed = TChartSpeedRec::FromBytes(b.data());
    }
    f.Close();
  } catch (const Exception &e) {
    // A read error is shown; the user is still chosen.
    Application.ShowException(e.Message());
  }
}

void TGVmainForm::WriteUserCharts(TypedFile &chart) {
  // Record A then record B over each whole pair, from the first record; never truncating.
  long pairs = chart.FileSize() / 2;
  chart.Seek(0);
  for (long i = 0; i < pairs; ++i) WriteRecords(chart);
  chart.Close();
}

void MergeSessionStats() {
  for (int k = 1; k <= kStatsKeys; ++k)
    if (Gv.KeyStats[k].Accuracy > Real()) Gv.LastKeyAccuracy.Accuracy[k] = Gv.KeyStats[k].Accuracy;
  for (int k = 1; k <= kStatsKeys; ++k)
    if (Gv.KeyStats[k].AvgTicks > 0) Gv.LastKeySpeed.AvgTenths[k] = Real(Gv.KeyStats[k].AvgTicks);
}
