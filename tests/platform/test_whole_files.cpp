// Whole-file reads, atomic replacement and the one-copy directory lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <functional>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/WholeFiles.h"
#include "support/OddFiles.h"

namespace {

// Gives each test a fresh temporary folder as its current directory, so bare names such as "a.dat"
// land there, while the lock tests pass full paths. Failures come either from the fault hook,
// whose function returns an errno for a chosen step or 0 to let it proceed, or from real modes,
// links and odd files on disk. Results are judged by return code, file content and the folder's
// listing. The hook and the current directory outlast a test body, so TearDown puts both back.
class WholeFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override {
    SetFileFaultHook({});
    // Must come before dir_ is destroyed, which deletes the folder the process would otherwise
    // still be standing in.
    QDir::setCurrent(old_);
  }
  // A failed ASSERT returns from this helper only: the test is marked failed, but its caller runs
  // on.
  static void Write(const char *name, const std::string &bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  // The marker text lets a comparison tell a file that cannot be opened from an empty one.
  static std::string Read(const char *name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
  }
  // Every entry of the folder: a failed replacement leaves no temporary file behind.
  QStringList Entries() const { return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

  QTemporaryDir dir_;
  QString old_;
};

TEST_F(WholeFilesTest, ReadsWholeFilesAndTellsMissingFromUnreadable) {
  // The length is given because a plain literal would end at the zero byte and store only "x".
  Write("a.dat", std::string("x\0y", 3));
  std::string bytes;
  EXPECT_EQ(ReadWholeFile("a.dat", bytes, 100), 0);
  EXPECT_EQ(bytes, std::string("x\0y", 3));
  EXPECT_EQ(ReadWholeFile("none.dat", bytes, 100), ioFileNotFound);
  QDir().mkdir("folder.dat");
  EXPECT_EQ(ReadWholeFile("folder.dat", bytes, 100), ioFileNotFound);  // a folder is no file
  SetFileFaultHook([](const std::string &, FileStep step) { return step == FileStep::Read ? EIO : 0; });
  // The test never clears bytes after the first read filled it, so the emptiness checked next has
  // to come from ReadWholeFile.
  EXPECT_EQ(ReadWholeFile("a.dat", bytes, 100), ioDiskReadError);
  EXPECT_TRUE(bytes.empty());  // nothing half-read is handed on
}

TEST_F(WholeFilesTest, ReplacementKeepsTheOldFileWholeWhenAnyStepFails) {
  struct Case {
    FileStep step;
    int err, code;
  };
  const Case cases[] = {{FileStep::OpenToWrite, EACCES, ioAccessDenied},
                        {FileStep::Write, ENOSPC, ioDiskWriteError},
                        {FileStep::Sync, EIO, ioDiskWriteError},
                        {FileStep::Rename, EIO, ioDiskWriteError}};
  for (const Case &c : cases) {
    Write("a.dat", "old content");
    // Taken after a.dat is rewritten and with hidden names included, so a leftover dot file from
    // the failed step would show as a difference.
    const QStringList before = Entries();
    SetFileFaultHook([&](const std::string &name, FileStep step) { return name == "a.dat" && step == c.step ? c.err : 0; });
    EXPECT_EQ(ReplaceWholeFile("a.dat", "new"), c.code) << int(c.step);
    EXPECT_EQ(Read("a.dat"), "old content") << int(c.step);
    EXPECT_EQ(Entries(), before) << int(c.step);
  }
  // The Rename fault for a.dat is still set here and would make the next replacement fail too.
  SetFileFaultHook({});
  EXPECT_EQ(ReplaceWholeFile("a.dat", "new"), 0);
  EXPECT_EQ(Read("a.dat"), "new");
  EXPECT_EQ(ReplaceWholeFile("made.dat", "fresh"), 0);
  EXPECT_EQ(Read("made.dat"), "fresh");
  QDir().mkdir("folder.dat");
  EXPECT_EQ(ReplaceWholeFile("folder.dat", "x"), ioAccessDenied);
}

TEST_F(WholeFilesTest, ReplacementKeepsThePermissionsAndRefusesAReadOnlyFile) {
  Write("a.dat", "old");
  ASSERT_EQ(::chmod("a.dat", 0640), 0);
  ASSERT_EQ(ReplaceWholeFile("a.dat", "new"), 0);
  struct stat st;
  ASSERT_EQ(::stat("a.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Skipping leaves the test at this point, with the permission check above already made.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file; the fault hook covers the refusal";
  ASSERT_EQ(::chmod("a.dat", 0444), 0);
  // A rename needs write permission on the folder, not on the file it replaces, so mode 0444 would
  // not stop it by itself; the refusal has to be a deliberate check.
  EXPECT_EQ(ReplaceWholeFile("a.dat", "newer"), ioAccessDenied);
  EXPECT_EQ(Read("a.dat"), "new");
}

// Both holders live in one process, so the lock must exclude per object; record locks owned by the
// process would let the second in. A Busy result leaves the object usable for another try.
TEST_F(WholeFilesTest, TheDirectoryLockIsHeldByOneHolderAtATime) {
  const std::string here = dir_.path().toStdString();
  DirectoryLock first, second;
  EXPECT_EQ(first.Acquire(here), DirectoryLock::Taken);
  EXPECT_EQ(second.Acquire(here), DirectoryLock::Busy);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.Acquire(here), DirectoryLock::Taken);
  EXPECT_EQ(first.Acquire(here + "/no/such/folder"), DirectoryLock::Unavailable);
}

TEST_F(WholeFilesTest, NothingInTheLockFilesPlaceLetsASecondHolderIn) {
  const std::string here = dir_.path().toStdString();
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath("target");
  struct Case {
    const char *what;
    std::function<bool(const QString &)> make;
  };
  const Case cases[] = {
      {"a link to a file elsewhere", [&](const QString &p) { Write(outside.toLocal8Bit(), "keep"); return QFile::link(outside, p); }},
      {"a link to nothing", [&](const QString &p) { return QFile::link(outside + ".none", p); }},
      {"a folder", [](const QString &p) { return MakeOdd(p, OddFile::Folder); }},
      {"a FIFO", [](const QString &p) { return MakeOdd(p, OddFile::Fifo); }},
      {"a read-only file", [](const QString &p) { return MakeOdd(p, OddFile::NoPermission); }},
  };
  for (const Case &c : cases) {
    const QString lockFile = dir_.filePath(".gvtutor.lock");
    ASSERT_TRUE(c.make(lockFile)) << c.what;
    DirectoryLock first, second;
    EXPECT_EQ(first.Acquire(here), DirectoryLock::Taken) << c.what;
    EXPECT_EQ(second.Acquire(here), DirectoryLock::Busy) << c.what;
    EXPECT_FALSE(QFile::exists(outside + ".none")) << "nothing is made outside the folder";
    first.Release();
    // Removes the link itself, not its target, and fails on a folder, which the rmdir below then
    // takes, so each case starts with the place empty.
    QFile::remove(lockFile);
    QDir(dir_.path()).rmdir(".gvtutor.lock");
  }
  // Opening the lock file through the link and truncating it would have emptied this target.
  EXPECT_EQ(Read(outside.toLocal8Bit()), "keep");
}

TEST_F(WholeFilesTest, AFolderThatMayNotBeListedIsLockedThroughItsLockFileOrNotAtAll) {
  // Such a folder cannot be locked itself; its lock file then holds, and when that cannot be
  // made, or something else stands in its place, no lock is had.
  struct Case {
    mode_t mode;
    bool oddLockFile;
    DirectoryLock::Result first, second;
  };
  // Mode 0333 allows creating files but not listing, so the lock file can serve: Taken, then Busy.
  // With a FIFO in its place, or with 0111, which forbids creating it, neither holder gets a lock.
  const Case cases[] = {{0333, false, DirectoryLock::Taken, DirectoryLock::Busy},
                        {0333, true, DirectoryLock::Unavailable, DirectoryLock::Unavailable},
                        {0111, false, DirectoryLock::Unavailable, DirectoryLock::Unavailable}};
  for (const Case &c : cases) {
    QTemporaryDir parent;
    const QString folder = parent.filePath("data");
    ASSERT_TRUE(QDir().mkdir(folder));
    ::chmod(QFile::encodeName(parent.path()).constData(), 0755);
    // Done while the folder's mode still permits it.
    if (c.oddLockFile) {
      ASSERT_TRUE(MakeOdd(folder + "/.gvtutor.lock", OddFile::Fifo));
    }
    ::chmod(QFile::encodeName(folder).constData(), 0777);  // the unprivileged user's own folder
    // Run as root, this hands the folder to user 65534, so the owner bits of c.mode apply to that
    // user; otherwise the owner stays the same. The group is left alone.
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), ::geteuid() == 0 ? 65534 : ::geteuid(), gid_t(-1)), 0);
    ::chmod(QFile::encodeName(folder).constData(), c.mode);
    DirectoryLock first, second;
    AsUnprivileged([&] {
      EXPECT_EQ(first.Acquire(folder.toStdString()), c.first) << std::oct << c.mode;
      EXPECT_EQ(second.Acquire(folder.toStdString()), c.second) << std::oct << c.mode;
    });
    ::chmod(QFile::encodeName(folder).constData(), 0755);
  }
}

// A name qualifies as a dot, a listed target, a dot and exactly six letters or digits. So "Ab3xY9"
// and "000000" go, while "Ab3xY" (five), "Ab3xY9z" (seven), "Ab_xY9" (underscore), the unlisted
// other.dat and the ".keep" ending stay.
TEST_F(WholeFilesTest, OnlyTheTemporaryFilesOfCutShortReplacementsAreRemoved) {
  for (const char *name : {".chart1.dat.Ab3xY9", ".Name.dat.000000", "chart1.dat", ".chart1.dat.Ab3xY", ".chart1.dat.Ab3xY9z",
                           ".chart1.dat.Ab_xY9", ".other.dat.Ab3xY9", ".chart2.dat.Ab3xY9.keep"})
    Write(name, "x");
  // The suffixes Link00 and Fold00 fit the pattern, so only the kind of entry spares these two.
  // The link's target exists, since Entries would not list a broken link.
  QFile::link("chart1.dat", ".chart3.dat.Link00");  // a link is never one of them
  QDir().mkdir(".chart4.dat.Fold00");               // nor a folder
  RemoveUnfinishedReplacements({"Name.dat", "chart1.dat", "chart2.dat", "chart3.dat", "chart4.dat"});
  EXPECT_EQ(Entries(), QStringList({".chart1.dat.Ab3xY", ".chart1.dat.Ab3xY9z", ".chart1.dat.Ab_xY9", ".chart2.dat.Ab3xY9.keep",
                                    ".chart3.dat.Link00", ".chart4.dat.Fold00", ".other.dat.Ab3xY9", "chart1.dat"}));
  EXPECT_EQ(Read("chart1.dat"), "x");
}

}  // namespace
