#pragma once
// Tests of the main window: a fresh program in a temporary working directory, with the screen,
// the system information, the message boxes, the beeps and the clock under the test's control.
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "app/Sections.h"
#include "chase/Comments.h"
#include "chase/Gvnext.h"
#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hdunit.h"
#include "main/MainState.h"
#include "platform/Forms.h"
#include "platform/Services.h"
#include "platform/Timers.h"

// Frees the windows and gives every global its program-start value again.
inline void ResetProgram() {
  // A chase window that released itself is freed by a posted call; one still open is freed here.
  if (GVform && GVform->Released()) QCoreApplication::sendPostedEvents();
  delete GVform;
  GVform = nullptr;
  Chase = ChaseState{};
  Comments = CommentState{};
  Application.SetOnIdle({});
  delete HandDelayDlg;
  HandDelayDlg = nullptr;
  delete GVmainForm;
  GVmainForm = nullptr;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Gv = MainState{};
  Guide = GuideState{};
  Application.ResetRun();
  InstallSections();  // as the program does before it starts
}

struct RecordedDialog {
  std::string text;
  TMsgDlgType type;
  TMsgDlgButtons buttons;
};

inline std::vector<std::uint8_t> ReadBytes(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray b = f.readAll();
  return std::vector<std::uint8_t>(b.begin(), b.end());
}
inline void WriteBytes(const QString &path, const std::vector<std::uint8_t> &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
}
inline bool Exists(const QString &path) { return QFile::exists(path); }

// A progress file's record pair with recognisable contents: accuracy k/100 and time k tenths for
// key k (both moved by the seed), the given session text, and reserved bytes 0xA0.. / 0xB0...
inline std::vector<std::uint8_t> ProgressPair(int seed, const std::string &percent) {
  std::vector<std::uint8_t> out(840, 0);
  for (int k = 1; k <= 68; ++k) {
    auto a = RealToBytes(Real(double(k + seed) / 100.0));
    auto b = RealToBytes(Real(k + seed));
    std::memcpy(out.data() + 6 * (k - 1), a.data(), 6);
    std::memcpy(out.data() + 420 + 6 * (k - 1), b.data(), 6);
  }
  out[408] = std::uint8_t(percent.size());
  std::memcpy(out.data() + 409, percent.data(), percent.size());
  for (int i = 0; i < 6; ++i) out[414 + i] = std::uint8_t(0xA0 + i + seed);
  for (int i = 0; i < 12; ++i) out[420 + 408 + i] = std::uint8_t(0xB0 + i + seed);
  return out;
}

// A "Name.dat" record of four names.
inline std::vector<std::uint8_t> NameRecord(const std::vector<std::string> &names) {
  std::vector<std::uint8_t> r(kNameRecordSize, 0);
  for (std::size_t k = 0; k < 4 && k < names.size(); ++k) {
    r[51 * k] = std::uint8_t(names[k].size());
    for (std::size_t i = 0; i < names[k].size(); ++i) r[51 * k + 1 + i] = std::uint8_t(names[k][i]);
  }
  return r;
}

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetProgram();
    ASSERT_TRUE(dir_.isValid());
    oldDir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    Screen.Override(1024, 96);
    SystemInformation() = SystemInfo{};
    SetClock(&clock_);
    ResetBeepCount();
    SetBeepHandler([](unsigned) {});
    Application.SetDialogHook([this](const std::string &text, TMsgDlgType type, TMsgDlgButtons buttons) {
      dialogs_.push_back({text, type, buttons});
      if (answers_.empty()) return int(mrOk);
      int a = answers_.front();
      answers_.pop_front();
      return a;
    });
    SetShellHandler([this](const std::string &url) {
      opened_.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    ResetProgram();
    Application.SetDialogHook({});
    SetBeepHandler({});
    SetShellHandler({});
    SetClock(nullptr);
    Screen.ClearOverride();
    SystemInformation() = SystemInfo{};
    QDir::setCurrent(oldDir_);
  }

  QString Path(const char *name) const { return dir_.filePath(name); }
  // The four keyboard pictures, so that creating the window shows no error.
  void WritePictures() {
    for (const char *n : {"vorpix4.bmp", "vorpix5.bmp", "vorpix8.bmp", "vorpix9.bmp"}) {
      QImage img(8, 8, QImage::Format_RGB32);
      img.fill(Qt::lightGray);
      ASSERT_TRUE(img.save(Path(n), "BMP"));
    }
  }
  // Creates the main window as the program does (FormCreate runs inside).
  TGVmainForm &Create(bool pictures = true) {
    if (pictures) WritePictures();
    Application.CreateForm(GVmainForm);
    return *GVmainForm;
  }
  // Creates and shows it, then waits the two seconds until the name panel shows.
  TGVmainForm &CreateAndPrompt() {
    TGVmainForm &f = Create();
    f.Show();
    clock_.Advance(2000);
    return f;
  }
  // Types a name into the name box and clicks OK.
  void TypeName(const std::string &name) {
    GVmainForm->ComboBox1->SetText(name);
    GVmainForm->BitBtn1->Click();
  }
  // Clicks a slot button as a user would (the focus arrives first), then OK.
  void ChooseSlot(int slot) {
    GVmainForm->SlotButton(slot)->UserClick();
    Application.SyncFocus();
    GVmainForm->BitBtn1->Click();
  }
  void CloseProgram() { GVmainForm->Close(); }

  QTemporaryDir dir_;
  QString oldDir_;
  ManualClock clock_;
  std::vector<RecordedDialog> dialogs_;
  std::deque<int> answers_;
  std::vector<std::string> opened_;
};
