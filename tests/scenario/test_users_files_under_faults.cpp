// The users' files when a process dies mid-save, and when a second copy starts on the same data
// directory.
#include <QProcess>
#include <QProcessEnvironment>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WholeFiles.h"
#include "support/ProgramScenario.h"

namespace {
// Every file of a folder with its bytes, to compare before and after.
std::map<QString, std::vector<std::uint8_t>> Snapshot(const QString &dir) {
  std::map<QString, std::vector<std::uint8_t>> files;
  for (const QString &n : QDir(dir).entryList(QDir::Files | QDir::Hidden)) files[n] = ReadBytes(QDir(dir).filePath(n));
  return files;
}
}  // namespace

TEST_F(ProgramScenario, AKillBetweenTheTwoSavesLeavesEachFileWhole) {
  WriteBytes(home.filePath("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  const auto oldNames = ReadBytes(home.filePath("Name.dat"));
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f || !ChooseName(f, "Bob")) return Application.Terminate(1);
    f->label90->SetCaption(" 75%");
    // A copy of the running program is killed while it saves: after the progress file, in the
    // middle of replacing the names file.
    pid_t child = fork();
    if (child == 0) {
      SetFileFaultHook([](const std::string &name, FileStep step) {
        if (name == "Name.dat" && step == FileStep::Rename) ::kill(::getpid(), SIGKILL);
        return 0;
      });
      TCloseAction action = caFree;
      f->FormClose(action);
      ::_exit(0);  // not reached: the kill comes first
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ReadBytes(home.filePath("Name.dat")), oldNames) << "the old names, whole";
    const auto chart = ReadBytes(home.filePath("chart2.dat"));
    ASSERT_EQ(chart.size(), 840u) << "the new progress, whole";
    EXPECT_EQ(std::string(chart.begin() + 408, chart.begin() + 413), std::string("\x04 75%"));
    f->Close();  // the real close saves both
  });
  EXPECT_EQ(rc, 0);
  auto names = ReadBytes(home.filePath("Name.dat"));
  ASSERT_EQ(names.size(), 204u);
  EXPECT_EQ(std::string(names.begin() + 51, names.begin() + 55), std::string("\x03" "Bob"));
}

TEST_F(ProgramScenario, ASecondCopyOnTheSameDataDirectoryEndsWithoutTouchingIt) {
  QProcess first;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("GVTUTOR_HOME", home.path());
  env.insert("GVTUTOR_DATA_SOURCE", source.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  first.setProcessEnvironment(env);
  first.start(GVT_PROGRAM, {});
  ASSERT_TRUE(first.waitForStarted(10000));
  // The first copy is running once it holds the lock and has made its names file.
  DirectoryLock probe;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        if (!QFile::exists(home.filePath("Name.dat"))) return false;
        if (probe.Acquire(home.path().toStdString()) == DirectoryLock::Busy) return true;
        probe.Release();
        return false;
      },
      20000));
  const auto before = Snapshot(home.path());
  const int rc = ProgramStartup();
  EXPECT_EQ(rc, 1);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "The Gorvane Typing Tutor is already running for the folder \"" + home.path().toStdString() +
                            "\". Please use the copy that is open, or close it first.");
  EXPECT_EQ(GVmainForm, nullptr);
  EXPECT_EQ(Snapshot(home.path()), before);
  // The first copy still closes and saves as usual.
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(ReadBytes(home.filePath("Name.dat")).size(), 204u);
}
