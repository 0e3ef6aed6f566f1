/*
 * Reads and replaces whole files through POSIX calls, and holds a per-directory lock. A
 * replacement is written to a temporary file in the same directory, flushed, closed and only then
 * renamed over the old name, so each earlier failure can be undone by deleting the temporary file.
 * System errors are turned into the program's I/O results, and a shared test hook can supply an
 * error before a step runs.
 */
#include "platform/WholeFiles.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Files.h"

namespace {

FileFaultHook &Hook() {
  static FileFaultHook hook;
  return hook;
}

// errno for the step, from the test's hook; 0 when none is set or it lets the step run.
int Injected(const std::string &name, FileStep step) { return Hook() ? Hook()(name, step) : 0; }

// System calls need the name in the file system's encoding, while callers pass it in the program's
// ANSI form.
std::string LocalPath(const std::string &name) { return QFile::encodeName(FromAnsi(name)).toStdString(); }

int ReadCode(int err) { return err == ENOENT ? ioFileNotFound : err == EACCES || err == EPERM ? ioAccessDenied : ioDiskReadError; }
int WriteCode(int err) { return err == EACCES || err == EPERM || err == EROFS ? ioAccessDenied : ioDiskWriteError; }

// A write may take only part of the data, so the loop goes on with the rest: after 4 of 10 bytes,
// 6 remain. On failure errno holds the reason for the caller.
bool WriteAll(int fd, const char *data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so one is supplied; WriteCode then gives
      // ioDiskWriteError.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

int ReadWholeFile(const std::string &name, std::string &bytes) {
  bytes.clear();
  const std::string path = LocalPath(name);
  if (int err = Injected(name, FileStep::OpenToRead)) return ReadCode(err);
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ReadCode(errno);
  struct stat st;
  // Opening a folder for reading succeeds on Linux, and only the read would fail, with a less
  // fitting result.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return ioFileNotFound;  // a folder of that name is no file; making the file then fails
  }
  int code = 0;
  char buf[8192];
  for (;;) {
    // Asked before every read, including the one that finds the end of the file, so a test can
    // fail a file partway through.
    if (int err = Injected(name, FileStep::Read)) {
      code = ReadCode(err);
      break;
    }
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      code = ReadCode(errno);
      break;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // Callers get the complete content or an empty string, not the part read before an error.
  if (code) bytes.clear();
  return code;
}

int ReplaceWholeFile(const std::string &name, std::string_view bytes) {
  const std::string path = LocalPath(name);
  mode_t mode = 0;
  struct stat st;
  bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    // A rename would put a plain file in place of a folder, device or pipe, so anything but a
    // regular file is refused.
    if (!S_ISREG(st.st_mode)) return ioAccessDenied;
    mode = st.st_mode & 07777;
  }
  if (int err = Injected(name, FileStep::OpenToWrite)) return WriteCode(err);
  // Renaming needs write permission on the directory, not on the old file, so a read-only file
  // would be replaced without this check.
  if (exists && ::access(path.c_str(), W_OK) != 0) return ioAccessDenied;

  std::size_t slash = path.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // Kept in the same directory because a rename can't cross file systems. For "data/a.txt" the
  // pattern is "data/.a.txt.XXXXXX", and mkostemp writes the chosen name back into tmp.
  std::string tmp = dir + "." + base + ".XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return WriteCode(errno);
  // Takes the error by value, since close and unlink may change errno before it is translated.
  auto fail = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return WriteCode(err);
  };
  if (exists) {
    ::fchmod(fd, mode);  // a failure leaves the private mode, which loses nothing
  } else {
    // The mask can only be read by setting it, so it is put back at once. mkostemp creates the
    // file private to its owner; with a mask of 022 a new file ends up as 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (int err = Injected(name, FileStep::Write)) return fail(err);
  if (!WriteAll(fd, bytes.data(), bytes.size())) return fail(errno);
  if (int err = Injected(name, FileStep::Sync)) return fail(err);
  // Must come before the rename, or a crash could leave the new name pointing at content that
  // never reached the disk.
  if (::fsync(fd) != 0) return fail(errno);
  int rc = ::close(fd);
  // Cleared even if close failed, so that fail doesn't close the same number again.
  fd = -1;
  if (rc != 0 && errno != EINTR) return fail(errno);
  if (int err = Injected(name, FileStep::Rename)) return fail(err);
  if (::rename(tmp.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself reaches the disk with the directory.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return 0;
}

DirectoryLock::~DirectoryLock() { Release(); }

DirectoryLock::Result DirectoryLock::Acquire(const std::string &directory) {
  // Any lock already held is given up first, so a Busy or Unavailable result leaves the object
  // holding nothing.
  Release();
  std::string path = directory + "/.gvtutor.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Unavailable;
  // Doesn't wait for another holder. The lock belongs to this opening of the file, so a second
  // object in the same program also gets Busy. The file stays on disk after release; its presence
  // alone doesn't mean the lock is held.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved because close may overwrite errno.
    int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Busy : Unavailable;
  }
  fd_ = fd;
  return Taken;
}

void DirectoryLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
}
