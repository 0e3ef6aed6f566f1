// Per-user progress files "chart1.dat" .. "chart4.dat" and the merge of this
// session's per-key figures at close.
#include <array>

#include "main/Gvmain.h"
#include "platform/Files.h"
#include "platform/WholeFiles.h"

std::string ChartFileName(int slot) { return "chart" + std::to_string(slot) + ".dat"; }

int CurrentUserSlot() {
  // An empty name is no user: it matches no slot, not even one emptied by a deletion (fault 2).
  if (Gv.UserName.Length() == 0) return 0;
  // The slot the user chose, when two hold the same name.
  if (Gv.UserSlot >= 1 && Gv.UserSlot <= 4 && Gv.UserName == Gv.UserNames[Gv.UserSlot]) return Gv.UserSlot;
  for (int k = 1; k <= 4; ++k)
    if (Gv.UserName == Gv.UserNames[k]) return k;
  return 0;
}

void ClearChartAccuracy() {
  for (int k = 1; k <= kStatsKeys; ++k) Gv.LastKeyAccuracy.Accuracy[k] = Real();
}

namespace {
constexpr std::size_t kPairSize = 2 * kChartRecordSize;
// The program writes one pair; a file hundreds of pairs long is not a progress file.
constexpr std::size_t kProgressFileLimit = 256 * kPairSize;

std::string RecordPair() {
  std::string pair(kPairSize, '\0');
  auto *out = reinterpret_cast<std::uint8_t *>(pair.data());
  Gv.LastKeyAccuracy.ToBytes(out);
  Gv.LastKeySpeed.ToBytes(out + kChartRecordSize);
  return pair;
}

void ReportUnreadable(const std::string &name, int code) {
  Application.MessageDlg("The progress file \"" + name + "\" could not be read (" + IOErrorText(code) +
                             "). It is left as it is: your progress in this session will not be saved in it.",
                         mtError, mbOK);
}
}  // namespace

void TGVmainForm::OpenUserCharts() {
  int slot = CurrentUserSlot();
  if (slot == 0) return;
  const std::string name = ChartFileName(slot);
  std::string bytes;
  int rc = ReadWholeFile(name, bytes, kProgressFileLimit);
  if (rc != 0 && rc != ioFileNotFound) {
    Gv.ChartFileUnreadable = true;
    ReportUnreadable(name, rc);
    return;
  }
  const std::size_t pairs = bytes.size() / kPairSize;
  if (rc == ioFileNotFound || pairs == 0) {
    // Missing, or no whole pair to read: made anew with zeros.
    if (!bytes.empty())
      Application.MessageDlg("The progress file \"" + name +
                                 "\" is damaged: it is shorter than the figures of one session. It is made anew, so "
                                 "your figures start again from this session.",
                             mtError, mbOK);
    ClearChartAccuracy();
    if (ReplaceWholeFile(name, RecordPair()) != 0)
      // The user is chosen all the same; close then reports the missing file.
      Application.MessageDlg("The progress file \"" + name +
                                 "\" could be neither opened nor created. Your progress in this session "
                                 "cannot be saved.",
                             mtError, mbOK);
    return;
  }
  // The last whole pair wins; a tail that is not a whole pair stays on disk untouched.
  const auto *in = reinterpret_cast<const std::uint8_t *>(bytes.data()) + (pairs - 1) * kPairSize;
  Gv.LastKeyAccuracy = TChartAccuracyRec::FromBytes(in);
  Gv.LastKeySpeed = TChartSpeedRec::FromBytes(in + kChartRecordSize);
}

void TGVmainForm::WriteUserCharts() {
  int slot = CurrentUserSlot();
  if (slot == 0 || Gv.ChartFileUnreadable || Gv.NamesFileUnreadable) return;
  const std::string name = ChartFileName(slot);
  std::string bytes;
  int rc = ReadWholeFile(name, bytes, kProgressFileLimit);
  if (rc == ioFileNotFound) {
    Application.MessageDlg("If you have deleted all of the user's names before exiting then ignore this message. "
                           "Otherwise, one of the \"chart?.dat\" files in the GV directory was not found. No stats "
                           "can be saved.",
                           mtInformation, mbOK);
    return;
  }
  if (rc != 0) {
    ReportUnreadable(name, rc);
    return;
  }
  // Both records over each whole pair, from the first; a partial pair at the end is kept. A file
  // with no whole pair is made anew.
  const std::string pair = RecordPair();
  std::size_t pairs = bytes.size() / kPairSize;
  if (pairs == 0) {
    bytes = pair;
    pairs = 1;
  }
  for (std::size_t i = 0; i < pairs; ++i) bytes.replace(i * kPairSize, kPairSize, pair);
  if (int w = ReplaceWholeFile(name, bytes); w != 0)
    Application.MessageDlg("Your progress could not be saved in \"" + name + "\" (" + IOErrorText(w) +
                               "). The file was left as it was.",
                           mtError, mbOK);
}

void MergeSessionStats() {
  for (int k = 1; k <= kStatsKeys; ++k)
    if (Gv.KeyStats[k].Accuracy > Real()) Gv.LastKeyAccuracy.Accuracy[k] = Gv.KeyStats[k].Accuracy;
  for (int k = 1; k <= kStatsKeys; ++k)
    if (Gv.KeyStats[k].AvgTicks > 0) Gv.LastKeySpeed.AvgTenths[k] = Real(Gv.KeyStats[k].AvgTicks);
}
