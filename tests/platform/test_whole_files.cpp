// Whole-file reads, atomic replacement and the one-copy directory lock.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/WholeFiles.h"

namespace {

// Runs the whole-file calls and the directory lock on real files in a new temporary folder, which
// SetUp makes the working directory so that bare names such as "a.dat" land there. Failures come
// from a fault hook that is told the file name and the step and returns an errno value, or 0 to
// let the step go on. The hook and the working directory both outlast a test, so TearDown puts
// them back.
class WholeFilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  }
  void TearDown() override {
    SetFileFaultHook({});
    QDir::setCurrent(old_);
  }
  static void Write(const char *name, const std::string &bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), qint64(bytes.size()));
  }
  // A file that cannot be opened gives "<missing>", so it cannot pass for an empty one.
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
  // The length is given because a plain literal would stop at the zero byte and lose the "y".
  Write("a.dat", std::string("x\0y", 3));
  std::string bytes;
  EXPECT_EQ(ReadWholeFile("a.dat", bytes), 0);
  EXPECT_EQ(bytes, std::string("x\0y", 3));
  EXPECT_EQ(ReadWholeFile("none.dat", bytes), ioFileNotFound);
  QDir().mkdir("folder.dat");
  EXPECT_EQ(ReadWholeFile("folder.dat", bytes), ioFileNotFound);  // a folder is no file
  SetFileFaultHook([](const std::string &, FileStep step) { return step == FileStep::Read ? EIO : 0; });
  EXPECT_EQ(ReadWholeFile("a.dat", bytes), ioDiskReadError);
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
    const QStringList before = Entries();
    // Each step is expected under the target's name, even where the bytes go to a temporary file
    // first.
    SetFileFaultHook([&](const std::string &name, FileStep step) { return name == "a.dat" && step == c.step ? c.err : 0; });
    EXPECT_EQ(ReplaceWholeFile("a.dat", "new"), c.code) << int(c.step);
    EXPECT_EQ(Read("a.dat"), "old content") << int(c.step);
    EXPECT_EQ(Entries(), before) << int(c.step);
  }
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
  // 0640 is neither the usual 0644 of a new file nor the 0600 of a temporary one, so it survives
  // only if the mode is carried over.
  ASSERT_EQ(::chmod("a.dat", 0640), 0);
  ASSERT_EQ(ReplaceWholeFile("a.dat", "new"), 0);
  struct stat st;
  ASSERT_EQ(::stat("a.dat", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file; the fault hook covers the refusal";
  // A rename needs write permission on the folder, not on the file, so the refusal has to come
  // from a check of the file itself.
  ASSERT_EQ(::chmod("a.dat", 0444), 0);
  EXPECT_EQ(ReplaceWholeFile("a.dat", "newer"), ioAccessDenied);
  EXPECT_EQ(Read("a.dat"), "new");
}

TEST_F(WholeFilesTest, TheDirectoryLockIsHeldByOneHolderAtATime) {
  const std::string here = dir_.path().toStdString();
  // Both objects live in one process, so the lock must tell holders apart and not just processes.
  DirectoryLock first, second;
  EXPECT_EQ(first.Acquire(here), DirectoryLock::Taken);
  EXPECT_EQ(second.Acquire(here), DirectoryLock::Busy);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_EQ(second.Acquire(here), DirectoryLock::Taken);
  EXPECT_EQ(first.Acquire(here + "/no/such/folder"), DirectoryLock::Unavailable);
}

}  // namespace
