#include "platform/DataDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {
QString Reason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// The installation's files copied into the data directory. Each is written to a file of its own
// there that has no name yet; once all their bytes are written out to the disk, each takes its
// name, and one sync of the directory commits the names with everything before them. A file that
// has its name is whole; one that a crash loses is copied again at the next start. (A sync per
// file would cost a disk flush each before the first paint, and a sync of the whole file system
// would wait for everything other programs have written too.)
class FileCopies {
public:
  explicit FileCopies(const QString &dir)
      : dir_(QFile::encodeName(dir).toStdString()), dirFd_(::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~FileCopies() {
    for (Copy &c : copies_) drop(c);
    if (dirFd_ >= 0) ::close(dirFd_);
  }
  FileCopies(const FileCopies &) = delete;
  FileCopies &operator=(const FileCopies &) = delete;

  bool Pending(const QString &name) const {
    for (const Copy &c : copies_)
      if (c.name == name) return true;
    return false;
  }
  // Writes source's bytes to a new file of the directory; the reason when it cannot.
  bool Add(const QString &source, const QString &name, QString &why) {
    if (dirFd_ < 0) return fail(errno ? errno : ENOENT, why);
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return fail(errno, why);
    struct stat st {};
    Copy c{name, -1, {}};
    int err = ::fstat(in, &st) == 0 ? 0 : errno;
    if (!err) {
      // Unnamed where the file system allows it, so that nothing is left behind by a crash;
      // else a hidden temporary name beside the file's own.
      c.fd = ::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
      if (c.fd < 0 || ::access("/proc/self/fd", X_OK) != 0) {
        if (c.fd >= 0) ::close(c.fd);
        c.temp = dir_ + "/." + QFile::encodeName(name).toStdString() + ".XXXXXX";
        c.fd = ::mkostemp(c.temp.data(), O_CLOEXEC);
      }
      if (c.fd < 0) {
        err = errno;
        c.temp.clear();
      }
    }
    if (!err) err = copyBytes(in, c.fd);
    // The installation's permissions, and the user's copy always the user's to change.
    if (!err && ::fchmod(c.fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR) != 0) err = errno;
    ::close(in);
    if (err) {
      drop(c);
      return fail(err, why);
    }
    copies_.push_back(std::move(c));
    return true;
  }
  // The bytes out, then the names, then the one sync. A name that appeared meanwhile is left as
  // it stands.
  void Finish(QStringList &copied, QStringList &failures) {
    if (copies_.empty()) return;
    // All files' writes are started before waiting for the first.
    for (Copy &c : copies_) ::sync_file_range(c.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    for (Copy &c : copies_) {
      const unsigned all = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
      int err = ::sync_file_range(c.fd, 0, 0, all) == 0 ? 0 : errno;
      if (err == 0) err = name(c);
      if (err == 0)
        copied << c.name;
      else if (err != EEXIST)
        failures << QStringLiteral("%1 (%2)").arg(c.name, Reason(err));
      drop(c);
    }
    copies_.clear();
    if (!copied.isEmpty()) ::fsync(dirFd_);
  }

private:
  struct Copy {
    QString name;
    int fd;
    std::string temp;  // empty: the file has no name yet
  };
  static bool fail(int err, QString &why) {
    why = Reason(err);
    return false;
  }
  static int copyBytes(int in, int out) {
    char buf[1 << 16];
    for (;;) {
      const ssize_t n = ::read(in, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errno;
      if (n == 0) return 0;
      for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(out, buf + done, std::size_t(n - done));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return errno;
        done += w;
      }
    }
  }
  // Gives the copy its name, never over a file that has it.
  int name(Copy &c) {
    const std::string to = QFile::encodeName(c.name).toStdString();
    if (c.temp.empty()) {
      const std::string self = "/proc/self/fd/" + std::to_string(c.fd);
      return ::linkat(AT_FDCWD, self.c_str(), dirFd_, to.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
    }
    if (::linkat(AT_FDCWD, c.temp.c_str(), dirFd_, to.c_str(), 0) == 0) return 0;
    const int err = errno;
    if (err == EEXIST) return err;
    // A file system without links: the name is free, as far as anyone can tell.
    struct stat st {};
    if (::fstatat(dirFd_, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (::renameat(AT_FDCWD, c.temp.c_str(), dirFd_, to.c_str()) != 0) return errno;
    c.temp.clear();
    return 0;
  }
  static void drop(Copy &c) {
    if (c.fd >= 0) ::close(c.fd);
    c.fd = -1;
    if (!c.temp.empty()) ::unlink(c.temp.c_str());
    c.temp.clear();
  }
  std::string dir_;
  int dirFd_;
  std::vector<Copy> copies_;
};
}  // namespace

// A relative GVTUTOR_HOME is resolved against the working directory at the moment of the call. A
// relative XDG_DATA_HOME is ignored and the home directory's default is used.
QString DataDirectoryPath() {
  QString home = qEnvironmentVariable("GVTUTOR_HOME");
  if (!home.isEmpty()) return QDir(home).absolutePath();
  QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg + "/gvtutor");
  return QDir::cleanPath(QDir::homePath() + "/.local/share/gvtutor");
}

QStringList DefaultDataSources() {
  QStringList candidates;
  QString fromEnv = qEnvironmentVariable("GVTUTOR_DATA_SOURCE");
  if (!fromEnv.isEmpty()) candidates << fromEnv;
  candidates << QStringLiteral(GVT_DATA_BUILD_DIR) << QStringLiteral(GVT_DATA_INSTALL_DIR);
  // applicationDirPath needs a living application object, so without one this candidate is left
  // out.
  if (QCoreApplication::instance())
    candidates << QCoreApplication::applicationDirPath() + "/../share/gvtutor";

  QStringList result, seen;
  for (const QString &c : candidates) {
    QFileInfo info(c);
    if (!info.isDir()) continue;
    // Links are resolved only to compare folders; the result keeps the path as it was found.
    QString canonical = info.canonicalFilePath();
    if (seen.contains(canonical)) continue;  // an install found both ways
    seen << canonical;
    result << QDir::cleanPath(info.absoluteFilePath());
  }
  return result;
}

DataDirResult SetupDataDirectory(const QStringList &sourceDirs) {
  DataDirResult r;
  r.path = DataDirectoryPath();
  const QString shown = QDir::toNativeSeparators(r.path);

  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(r.path).toStdString()), ec);
  if (ec || !QFileInfo(r.path).isDir()) {
    r.error = QStringLiteral("Cannot create the data directory \"%1\": %2")
                  .arg(shown, ec ? QString::fromLocal8Bit(ec.message()) : QStringLiteral("a file of that name is in the way"));
    return r;
  }

  QStringList failures;
  const QDir target(r.path);
  FileCopies copies(r.path);
  for (const QString &source : sourceDirs) {
    const QDir dir(source);
    if (!dir.exists()) continue;
    for (const QFileInfo &file : dir.entryInfoList(QDir::Files, QDir::Name)) {
      const QString name = file.fileName();
      const QString destination = target.filePath(name);
      // Never overwrite: whatever stands there (a user's file, an earlier source's copy) stays.
      if (copies.Pending(name) || QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) continue;
      QString why;
      if (!copies.Add(file.absoluteFilePath(), name, why)) failures << QStringLiteral("%1 (%2)").arg(name, why);
    }
  }
  copies.Finish(r.copied, failures);

  if (!QDir::setCurrent(r.path)) {
    r.error = QStringLiteral("Cannot enter the data directory \"%1\".").arg(shown);
    return r;
  }
  r.ok = true;
  if (!failures.isEmpty())
    r.error = QStringLiteral("Some files could not be copied into \"%1\": %2").arg(shown, failures.join(", "));
  return r;
}
