// The users' files when a process dies mid-save, and when a second copy starts on the same data
// directory.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/WholeFiles.h"
#include "support/OddFiles.h"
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

// Starts the program as a second process on the scenario's data directory; it runs once it holds
// the lock and its window has painted (then the desktop's end signals close it as its close box
// would).
class FirstCopy {
public:
  explicit FirstCopy(ProgramScenarioPaths paths) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GVTUTOR_HOME", paths.home);
    env.insert("GVTUTOR_DATA_SOURCE", paths.source);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("GVTUTOR_STARTUP_PROBE", "1");  // says on stderr when the window has painted
    process_.setProcessEnvironment(env);
    process_.start(GVT_PROGRAM, {});
    EXPECT_TRUE(process_.waitForStarted(10000));
    DirectoryLock probe;
    QByteArray said;
    running_ = QTest::qWaitFor(
        [&] {
          said += process_.readAllStandardError();
          if (!said.contains("first-expose-ns")) return false;
          if (probe.Acquire(paths.home.toStdString()) == DirectoryLock::Busy) return true;
          probe.Release();
          return false;
        },
        20000);
    EXPECT_TRUE(running_) << "the first copy did not start";
  }
  bool Running() const { return running_; }
  // Closes it as the desktop does at the end of a session; it saves as usual.
  int End() {
    process_.terminate();
    EXPECT_TRUE(process_.waitForFinished(10000));
    return process_.exitCode();
  }

private:
  QProcess process_;
  bool running_ = false;
};

TEST_F(ProgramScenario, ASecondCopyOnTheSameDataDirectoryEndsWithoutTouchingIt) {
  FirstCopy first({home.path(), source.path()});
  ASSERT_TRUE(first.Running());
  const auto before = Snapshot(home.path());
  const int rc = ProgramStartup();
  EXPECT_EQ(rc, 1);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "The Gorvane Typing Tutor is already running for the folder \"" + home.path().toStdString() +
                            "\". Please use the copy that is open, or close it first.");
  EXPECT_EQ(GVmainForm, nullptr);
  EXPECT_EQ(Snapshot(home.path()), before);
  // The first copy still closes and saves as usual.
  EXPECT_EQ(first.End(), 0);
  EXPECT_EQ(ReadBytes(home.filePath("Name.dat")).size(), 204u);
}

TEST_F(ProgramScenario, NothingInTheLockFilesPlaceLetsASecondCopyRun) {
  QTemporaryDir elsewhere;
  struct Case {
    const char *what;
    std::function<bool(const QString &)> make;
  };
  const Case cases[] = {
      {"a link to a file elsewhere", [&](const QString &p) { return QFile::link(elsewhere.filePath("lock"), p); }},
      {"a folder", [](const QString &p) { return MakeOdd(p, OddFile::Folder); }},
      {"a file that may not be written", [](const QString &p) { return MakeOdd(p, OddFile::NoPermission); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgram();
    dialogs.clear();
    QFile::remove(home.filePath(".gvtutor.lock"));
    QDir(home.path()).rmdir(".gvtutor.lock");
    ASSERT_TRUE(c.make(home.filePath(".gvtutor.lock")));
    FirstCopy first({home.path(), source.path()});
    ASSERT_TRUE(first.Running());
    EXPECT_EQ(ProgramStartup(), 1);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0].find("is already running"), std::string::npos) << dialogs[0];
    EXPECT_EQ(GVmainForm, nullptr);
    EXPECT_EQ(first.End(), 0);
  }
  EXPECT_FALSE(QFile::exists(elsewhere.filePath("lock"))) << "nothing is made outside the folder";
}

TEST_F(ProgramScenario, AFolderThatCannotBeLockedIsNotUsed) {
  // A folder the user may enter but neither list nor write: no lock, so the program says so and
  // does not start on it.
  const QString folder = home.filePath("shut");
  ASSERT_TRUE(QDir().mkdir(folder));
  ::chmod(QFile::encodeName(home.path()).constData(), 0755);
  ::chmod(QFile::encodeName(folder).constData(), 0111);
  qputenv("GVTUTOR_HOME", folder.toLocal8Bit());
  int rc = 0;
  AsUnprivileged([&] { rc = ProgramStartup(); });
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  EXPECT_EQ(rc, 1);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0], "The Gorvane Typing Tutor cannot lock the folder \"" + folder.toStdString() +
                            "\", so it cannot make sure that no other copy is using the files there. It ends without "
                            "touching them.");
  EXPECT_EQ(GVmainForm, nullptr);
  EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ProgramScenario, AShortNamesFileGivesBobHisOwnProgressAndKeepsAnns) {
  const auto anns = ProgressPair(1, " 80%"), bobs = ProgressPair(2, " 70%");
  auto names = NameRecord({"Ann", "Bob", "____", "____"});
  names.resize(100);  // both whole names are still inside
  WriteBytes(home.filePath("Name.dat"), names);
  WriteBytes(home.filePath("chart1.dat"), anns);
  WriteBytes(home.filePath("chart2.dat"), bobs);
  int rc = RunProgram([&] {
    TGVmainForm *f = GVmainForm;
    if (!f) return ADD_FAILURE() << "no main window";
    EXPECT_EQ(f->RadioButton5->Caption(), "Ann");
    EXPECT_EQ(f->RadioButton6->Caption(), "Bob");
    if (!ChooseName(f, "Bob")) return Application.Terminate(1);
    EXPECT_EQ(CurrentUserSlot(), 2);
    EXPECT_EQ(Gv.LastKeyAccuracy.Reserved[0], 0xA2) << "Bob's own figures";
    f->label90->SetCaption(" 90%");
    ExitGorvane(f);
  });
  EXPECT_EQ(rc, 0);
  ASSERT_EQ(dialogs.size(), 1u) << "said once";
  EXPECT_NE(dialogs[0].find("\"Name.dat\" is damaged"), std::string::npos) << dialogs[0];
  EXPECT_EQ(ReadBytes(home.filePath("chart1.dat")), anns);
  auto bobsNow = bobs;
  std::fill(bobsNow.begin() + 408, bobsNow.begin() + 414, std::uint8_t(0));
  bobsNow[408] = 4;
  std::memcpy(bobsNow.data() + 409, " 90%", 4);
  EXPECT_EQ(ReadBytes(home.filePath("chart2.dat")), bobsNow);
  EXPECT_EQ(ReadBytes(home.filePath("Name.dat")), NameRecord({"Ann", "Bob", "____", "____"}));
  EXPECT_FALSE(QFile::exists(home.filePath("chart3.dat")));
}

TEST_F(ProgramScenario, TheTemporaryFileOfAKilledSaveIsRemovedAtStart) {
  WriteBytes(home.filePath("Name.dat"), NameRecord({"Ann", "____", "____", "____"}));
  WriteBytes(home.filePath(".Name.dat.k1LL3d"), {1, 2, 3});   // the program's own leftover
  WriteBytes(home.filePath(".notes.txt.k1LL3d"), {4});        // somebody else's
  int rc = RunProgram([&] {
    EXPECT_FALSE(QFile::exists(home.filePath(".Name.dat.k1LL3d")));
    GVmainForm->Close();
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(QFile::exists(home.filePath(".notes.txt.k1LL3d")));
}
