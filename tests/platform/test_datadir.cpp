/*
 * Runs SetupDataDirectory and DefaultDataSources against real files in a temporary tree, checking
 * which directory is chosen, what is copied into it and how failure is reported. The code under
 * test reads environment variables and changes the working directory, both of which belong to the
 * whole process, so the fixture saves them before a test and puts them back after it. Tests build
 * source folders, point the variables at paths in the tree, make the call, then compare the result
 * struct with what is on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "platform/DataDir.h"

namespace {

// Each test gets its own environment and working directory back.
class DataDirTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    savedCwd_ = QDir::currentPath();
    // Set-but-empty and unset are kept apart: an empty variable gets an entry in saved_, an unset
    // one gets none, and TearDown relies on that to choose between qputenv and qunsetenv.
    for (const char *name : kVars) {
      if (qEnvironmentVariableIsSet(name)) saved_[name] = qgetenv(name);
      qunsetenv(name);
    }
    qputenv("HOME", Dir("home").toUtf8());  // never the real home
  }
  // Leaves the temporary tree first, because a successful setup call has made a folder in it the
  // current directory and tmp_ deletes the tree when the fixture is destroyed.
  void TearDown() override {
    QDir::setCurrent(savedCwd_);
    for (const char *name : kVars) {
      auto it = saved_.find(name);
      if (it != saved_.end()) qputenv(name, it->second);
      else qunsetenv(name);
    }
  }

  QString Dir(const QString &rel) const { return tmp_.filePath(rel); }
  // Creates missing parent folders, so callers can name a deep path directly. A failed ASSERT
  // returns from this helper only; the calling test goes on.
  void Put(const QString &path, const QByteArray &content) const {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // The marker keeps a file that is absent or can't be opened distinct from an empty one.
  static QByteArray Get(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Canonical paths resolve symbolic links, which the temporary location may contain. They are
  // empty for a path that does not exist, hence the last check: two missing directories must not
  // count as the same.
  static bool SameDir(const QString &a, const QString &b) {
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath() && !QFileInfo(a).canonicalFilePath().isEmpty();
  }

  // A variable that a test sets must be listed here, or its value leaks into the tests that follow
  // in the same process.
  static constexpr const char *kVars[] = {"GVTUTOR_HOME", "XDG_DATA_HOME", "HOME", "GVTUTOR_DATA_SOURCE"};
  QTemporaryDir tmp_;
  QString savedCwd_;
  std::map<std::string, QByteArray> saved_;
};

}  // namespace

TEST_F(DataDirTest, CopiesMissingFilesAndEntersTheDirectory) {
  Put(Dir("src/phrases.gvt"), "phrases\r\n");
  Put(Dir("src/vorpix4.bmp"), "BM...");
  QDir().mkpath(Dir("src/folder"));  // only files are copied
  qputenv("GVTUTOR_HOME", Dir("data/deep/er").toUtf8());

  DataDirResult r = SetupDataDirectory({Dir("src")});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_TRUE(r.error.isEmpty());
  EXPECT_TRUE(SameDir(r.path, Dir("data/deep/er")));
  EXPECT_TRUE(SameDir(QDir::currentPath(), Dir("data/deep/er")));
  EXPECT_EQ(Get(Dir("data/deep/er/phrases.gvt")), "phrases\r\n");
  EXPECT_EQ(Get(Dir("data/deep/er/vorpix4.bmp")), "BM...");
  EXPECT_FALSE(QFileInfo::exists(Dir("data/deep/er/folder")));
  // Sorted so that the test does not depend on the order of copying.
  QStringList copied = r.copied;
  copied.sort();
  EXPECT_EQ(copied, QStringList({"phrases.gvt", "vorpix4.bmp"}));
  EXPECT_TRUE(QFileInfo(Dir("data/deep/er/phrases.gvt")).isWritable());
}

TEST_F(DataDirTest, CopiesTakeTheInstallationsPermissionsForTheUserAndLeaveNothingElse) {
  Put(Dir("src/lessons.txt"), "lessons\r\n");
  Put(Dir("src/vorpix4.bmp"), QByteArray(200000, 'x'));  // more than one read's worth
  QFile::setPermissions(Dir("src/lessons.txt"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  qputenv("GVTUTOR_HOME", Dir("data").toUtf8());

  DataDirResult r = SetupDataDirectory({Dir("src")});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_TRUE(r.error.isEmpty());
  EXPECT_EQ(Get(Dir("data/vorpix4.bmp")), QByteArray(200000, 'x'));
  // Read-only as installed, the user's copy is the user's to change, and readable as before.
  const QFile::Permissions modeBits(0x0777);  // user, group and others
  // Qt reports owner bits (0x7000) beside the user bits, so the mask drops them. The source was
  // readable by all and writable by none, 0x0444; the copy gains WriteUser, 0x0200, giving 0x0644.
  EXPECT_EQ(QFile::permissions(Dir("data/lessons.txt")) & modeBits,
            QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
  // No temporary file is left beside the copies.
  QStringList all = QDir(Dir("data")).entryList(QDir::Files | QDir::Hidden | QDir::System);
  all.sort();
  EXPECT_EQ(all, QStringList({"lessons.txt", "vorpix4.bmp"}));
}

TEST_F(DataDirTest, NeverOverwritesAndEarlierSourcesWin) {
  Put(Dir("first/lessons.txt"), "first lessons");
  Put(Dir("second/lessons.txt"), "second lessons");
  Put(Dir("second/test1.tst"), "second test");
  Put(Dir("data/test1.tst"), "the user's own test");
  qputenv("GVTUTOR_HOME", Dir("data").toUtf8());

  // The absent folder sits in the middle to show that it is skipped without ending the search or
  // failing the call.
  DataDirResult r = SetupDataDirectory({Dir("first"), Dir("not-there"), Dir("second")});
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  EXPECT_EQ(Get(Dir("data/lessons.txt")), "first lessons");
  EXPECT_EQ(Get(Dir("data/test1.tst")), "the user's own test");
  EXPECT_EQ(r.copied, QStringList({"lessons.txt"}));

  // A second start copies nothing more.
  DataDirResult again = SetupDataDirectory({Dir("first"), Dir("second")});
  ASSERT_TRUE(again.ok);
  EXPECT_TRUE(again.copied.isEmpty());
}

TEST_F(DataDirTest, ChoosesTheDirectoryFromTheEnvironment) {
  const QByteArray mine = Dir("mine").toUtf8(), xdg = Dir("xdg").toUtf8();
  const struct {
    const char *what;
    std::optional<QByteArray> gvtutorHome, xdgDataHome;  // nullopt: unset
    QString expected;
  } cases[] = {
      {"GVTUTOR_HOME wins", mine, xdg, Dir("mine")},
      {"XDG_DATA_HOME next", std::nullopt, xdg, Dir("xdg/gvtutor")},
      {"an empty GVTUTOR_HOME counts as unset", QByteArray(""), xdg, Dir("xdg/gvtutor")},
      {"a relative XDG_DATA_HOME is ignored", std::nullopt, QByteArray("relative/xdg"), Dir("home/.local/share/gvtutor")},
      {"neither", std::nullopt, std::nullopt, Dir("home/.local/share/gvtutor")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous row set, since nullopt rows set nothing themselves.
    qunsetenv("GVTUTOR_HOME");
    qunsetenv("XDG_DATA_HOME");
    if (c.gvtutorHome) qputenv("GVTUTOR_HOME", *c.gvtutorHome);
    if (c.xdgDataHome) qputenv("XDG_DATA_HOME", *c.xdgDataHome);
    DataDirResult r = SetupDataDirectory({});
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.path, c.expected);
    EXPECT_TRUE(SameDir(QDir::currentPath(), c.expected));
    // Holds only while this row comes before those that create xdg/gvtutor in the same tree. An
    // unset optional compares unequal to any value.
    if (c.gvtutorHome == mine) {
      EXPECT_FALSE(QFileInfo::exists(Dir("xdg/gvtutor")));  // the losing choice is not created
    }
  }
  // The third row left the process in xdg/gvtutor, so a relative XDG_DATA_HOME resolved in the
  // fourth would have created its folders there.
  EXPECT_FALSE(QFileInfo::exists(Dir("xdg/gvtutor/relative")));  // not made relative to the cwd
}

TEST_F(DataDirTest, UncreatableDirectoryIsReported) {
  // A regular file as parent makes creation fail whatever rights the test runs with, which a
  // read-only folder would not do for root.
  Put(Dir("blocker"), "a regular file");
  Put(Dir("src/a.txt"), "a");
  const QString wanted = Dir("blocker/gvtutor");
  qputenv("GVTUTOR_HOME", wanted.toUtf8());
  const QString before = QDir::currentPath();

  DataDirResult r = SetupDataDirectory({Dir("src")});
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.error.contains(wanted)) << r.error.toStdString();
  EXPECT_TRUE(r.copied.isEmpty());
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(Get(Dir("blocker")), "a regular file");

  // Here the path already exists, so finding that something is there is not enough to succeed.
  qputenv("GVTUTOR_HOME", Dir("blocker").toUtf8());  // the directory itself is a file
  DataDirResult r2 = SetupDataDirectory({});
  EXPECT_FALSE(r2.ok);
  EXPECT_TRUE(r2.error.contains(Dir("blocker"))) << r2.error.toStdString();
}

TEST_F(DataDirTest, DefaultSourcesListOnlyExistingFolders) {
  QDir().mkpath(Dir("override"));
  qputenv("GVTUTOR_DATA_SOURCE", Dir("override").toUtf8());
  QStringList sources = DefaultDataSources();
  // Stops the test before first(), which must not be called on an empty list. Further entries may
  // depend on the machine, so they are only checked for being folders.
  ASSERT_FALSE(sources.isEmpty());
  EXPECT_TRUE(SameDir(sources.first(), Dir("override")));
  for (const QString &s : sources) EXPECT_TRUE(QFileInfo(s).isDir()) << s.toStdString();

  qputenv("GVTUTOR_DATA_SOURCE", Dir("missing").toUtf8());
  for (const QString &s : DefaultDataSources()) EXPECT_FALSE(s.contains("missing")) << s.toStdString();
}
