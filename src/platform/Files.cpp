#include "platform/Files.h"

#include <QFile>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/WholeFiles.h"

// ---- Windows-1252 ---------------------------------------------------------------------------

namespace {

// 0x80..0x9F; the undefined codes stand for themselves.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// Inverse of the table above. U+20AC sits at index 0 and gives 0x80; U+0081 sits at index 1 and
// gives 0x81; U+0100 is in neither range nor table and gives '?'.
char AnsiOf(char32_t u) {
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == u) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString FromAnsi(std::string_view s) {
  // Each byte becomes exactly one UTF-16 unit, so the string gets its final size at once and the
  // loop fills every slot.
  QString r(static_cast<qsizetype>(s.size()), Qt::Uninitialized);
  QChar *out = r.data();
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto b = static_cast<unsigned char>(s[i]);
    // Byte 0x93 takes index 0x13 and becomes U+201C, while 0xE9 lies outside the table and keeps
    // its value as U+00E9.
    out[i] = QChar(b >= 0x80 && b < 0xA0 ? kHighControls[b - 0x80] : char16_t{b});
  }
  return r;
}

std::string ToAnsi(const QString &s) {
  std::string r;
  r.reserve(static_cast<std::size_t>(s.size()));
  for (char32_t u : s.toUcs4()) r += AnsiOf(u);  // a surrogate pair is one character
  return r;
}

// ---- Errors and names -----------------------------------------------------------------------

std::string IOErrorText(int code) {
  switch (code) {
    case ioFileNotFound: return "File not found";
    case ioPathNotFound: return "Path not found";
    case ioTooManyOpenFiles: return "Too many open files";
    case ioAccessDenied: return "File access denied";
    case ioDiskReadError: return "Disk read error";
    case ioDiskWriteError: return "Disk write error";
    case ioFileNotAssigned: return "File not assigned";
    case ioFileNotOpen: return "File not open";
    case ioNotOpenForInput: return "File not open for input";
    case ioNotOpenForOutput: return "File not open for output";
    default: return "I/O error";
  }
}

namespace {

// Names are the file system's bytes: the program's own names are plain ASCII, and a name from
// the open dialog must reach the file it names, whatever its characters.
const std::string &LocalPath(const std::string &name) { return name; }

bool IsDirectory(const std::string &path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The old codes tell a missing file from a missing folder.
int CodeForOpenErrno(int err, const std::string &path) {
  switch (err) {
    case ENOENT: {
      std::size_t slash = path.find_last_of('/');
      // "data/x.txt" tests "data", "x.txt" tests "." and "/x.txt" tests "/". The root needs its
      // own case because the text before its slash is empty, which stat rejects.
      std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
      return IsDirectory(dir) ? ioFileNotFound : ioPathNotFound;
    }
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioPathNotFound;
    case EMFILE:
    case ENFILE: return ioTooManyOpenFiles;
    default: return ioAccessDenied;  // EACCES, EPERM, EROFS, EISDIR, ETXTBSY, ...
  }
}

// Whole transfers, retried over interruptions and short counts; false with errno on failure.
bool WriteAll(int fd, const char *data, std::size_t size, off_t at, bool positioned) {
  // With nothing to write the loop is skipped and the result is true without a system call, so
  // flushing an empty buffer costs nothing.
  while (size > 0) {
    ssize_t n = positioned ? ::pwrite(fd, data, size, at) : ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A zero return sets no errno, so a reason is supplied here for callers that report it.
      if (n == 0) errno = ENOSPC;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
    // Only pwrite uses this offset; plain write moves the descriptor's own.
    at += n;
  }
  return true;
}

}  // namespace

bool FileExists(const std::string &name) {
  struct stat st;
  return !name.empty() && ::stat(LocalPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFile(const std::string &name) { return !name.empty() && ::unlink(LocalPath(name).c_str()) == 0; }

// ---- FileBase -------------------------------------------------------------------------------

FileBase::FileBase(FileBase &&o) noexcept : name_(std::move(o.name_)), assigned_(o.assigned_), fd_(o.fd_) {
  // Without this both objects would close the same descriptor number, which may belong to another
  // file by the second close.
  o.fd_ = -1;
}

FileBase &FileBase::operator=(FileBase &&o) noexcept {
  if (this != &o) {
    CloseFd();
    name_ = std::move(o.name_);
    assigned_ = o.assigned_;
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

FileBase::~FileBase() { CloseFd(); }

int FileBase::OpenFd(int flags) {
  CloseFd();
  if (!assigned_) return ioFileNotAssigned;
  if (name_.empty()) return ioFileNotFound;
  std::string path = LocalPath(name_);
  // Opened without waiting, so a FIFO in a file's place cannot hold the program up.
  int fd;
  do fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) return CodeForOpenErrno(errno, path);
  // Only a regular file is read: a FIFO or a device could block or never end.
  const bool reads = (flags & O_ACCMODE) != O_WRONLY;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || (reads && !S_ISREG(st.st_mode))) {
    ::close(fd);
    return ioAccessDenied;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  fd_ = fd;
  return 0;
}

void FileBase::CloseFd() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FileBase::Fail(int code, const std::string &detail) const {
  // Code 2 on a.txt reads "I/O error 2 on a.txt: File not found"; a given detail replaces the
  // standard text.
  throw EInOutError(code, "I/O error " + std::to_string(code) + " on " + name_ + ": " +
                              (detail.empty() ? IOErrorText(code) : detail));
}

void FileBase::FailErrno(int code, int err) const { Fail(code, IOErrorText(code) + " (" + std::strerror(err) + ")"); }

// ---- TextFile -------------------------------------------------------------------------------

namespace {
// Both the size of one read and the amount of pending output that triggers a flush.
constexpr std::size_t kTextBuffer = 4096;
constexpr char kEndOfText = 0x1A;
}  // namespace

TextFile::TextFile(TextFile &&o) noexcept
    : FileBase(std::move(o)), mode_(o.mode_), buf_(std::move(o.buf_)), pos_(o.pos_) {
  // The base move already took the descriptor. Marking the source closed keeps its destructor from
  // flushing to descriptor -1.
  o.mode_ = Mode::Closed;
}

TextFile &TextFile::operator=(TextFile &&o) noexcept {
  if (this != &o) {
    try {
      // Pending output must go out before the base assignment closes the descriptor it belongs to.
      if (mode_ == Mode::Output) Flush();
    } catch (const EInOutError &) {  // a move cannot report; Close first to see such errors
    }
    FileBase::operator=(std::move(o));
    mode_ = o.mode_;
    buf_ = std::move(o.buf_);
    pos_ = o.pos_;
    o.mode_ = Mode::Closed;
  }
  return *this;
}

TextFile::~TextFile() {
  try {
    // Runs before the base destructor closes the descriptor, so the last output still has
    // somewhere to go. An exception leaving a destructor would end the program, hence the catch.
    if (mode_ == Mode::Output) Flush();
  } catch (const EInOutError &) {
  }
}

void TextFile::Assign(std::string_view name) {
  if (mode_ != Mode::Closed) Close();  // a failed flush of the old file is reported, not lost
  name_ = std::string(name);
  assigned_ = true;
}

// Close leaves buf_ empty and pos_ at 0, so the new mode starts with no stale bytes. It can raise
// if the previous file's output fails to be written. After a failed open mode_ stays Closed, and
// later calls report a file that is not open.
int TextFile::Open(int flags, Mode mode) {
  if (mode_ != Mode::Closed) Close();  // reopening an open file closes it first
  int result = OpenFd(flags);
  if (result == 0) mode_ = mode;
  return result;
}

int TextFile::Reset() { return Open(O_RDONLY, Mode::Input); }
int TextFile::Rewrite() { return Open(O_WRONLY | O_CREAT | O_TRUNC, Mode::Output); }
// Without O_CREAT a missing file gives ioFileNotFound or ioPathNotFound instead of being made.
int TextFile::Append() { return Open(O_WRONLY | O_APPEND, Mode::Output); }

void TextFile::RequireInput() {
  if (mode_ == Mode::Closed) Fail(ioFileNotOpen);
  if (mode_ != Mode::Input) Fail(ioNotOpenForInput);
}

void TextFile::RequireOutput() {
  if (mode_ == Mode::Closed) Fail(ioFileNotOpen);
  if (mode_ != Mode::Output) Fail(ioNotOpenForOutput);
}

// Does nothing while unread bytes remain, otherwise replaces the whole buffer. At the end of the
// file the buffer becomes empty, so a further call reads again.
bool TextFile::Fill() {
  if (pos_ < buf_.size()) return true;
  buf_.resize(kTextBuffer);
  pos_ = 0;
  ssize_t n;
  do n = ::read(fd_, buf_.data(), kTextBuffer);
  while (n < 0 && errno == EINTR);
  if (n < 0) {
    // errno is saved before other calls can change it. The buffer was already grown to 4096 bytes,
    // so it is cleared lest a later call take that filler for file data.
    int err = errno;
    buf_.clear();
    FailErrno(ioDiskReadError, err);
  }
  buf_.resize(static_cast<std::size_t>(n));
  return n > 0;
}

int TextFile::Peek() {
  // The mark is not consumed: pos_ stays on it, so each later Peek also returns -1 and nothing
  // beyond it is read.
  if (!Fill() || buf_[pos_] == kEndOfText) return -1;
  // The unsigned cast makes byte 0xFF come out as 255 instead of -1, which means the end.
  return static_cast<unsigned char>(buf_[pos_]);
}

void TextFile::Readln(std::string &s, std::size_t capacity) {
  RequireInput();
  s.clear();
  // Reaching the end of the text leaves the loop with what was gathered, so a last line without a
  // line end is still returned.
  for (int c; (c = Peek()) >= 0;) {
    ++pos_;
    if (c == '\n') return;
    if (c == '\r') {
      // Peek refills the buffer when needed, so a CR LF pair split between two reads still counts
      // as one line end.
      if (Peek() == '\n') ++pos_;
      return;
    }
    // With capacity 3, "abcdef" yields "abc"; the rest is still consumed, so the next call starts
    // on the next line.
    if (s.size() < capacity) s += static_cast<char>(c);
  }
}

void TextFile::Readln() {
  std::string ignored;
  Readln(ignored, 0);
}

bool TextFile::Eof() {
  RequireInput();
  return Peek() < 0;
}

// Text usually just joins the buffer, so a disk error may surface at a later write or at Close.
void TextFile::Write(std::string_view s) {
  RequireOutput();
  buf_ += s;
  if (buf_.size() >= kTextBuffer) Flush();
}

void TextFile::Writeln(std::string_view s) {
  RequireOutput();
  buf_ += s;
  buf_ += "\r\n";
  if (buf_.size() >= kTextBuffer) Flush();
}

void TextFile::Flush() {
  std::string pending;
  pending.swap(buf_);  // a failed write is reported once, not again at every later call
  if (!WriteAll(fd_, pending.data(), pending.size(), 0, false)) FailErrno(ioDiskWriteError, errno);
}

void TextFile::Close() {
  if (mode_ == Mode::Closed) Fail(ioFileNotOpen);
  bool output = mode_ == Mode::Output;
  std::string pending;
  pending.swap(buf_);
  // State is reset before the write, so even if this call raises, the object is closed and its
  // destructor will not write the same bytes again.
  mode_ = Mode::Closed;
  pos_ = 0;
  // The descriptor is closed whatever happens; the first failure is reported.
  int err = 0;
  if (output && !WriteAll(fd_, pending.data(), pending.size(), 0, false)) err = errno;
  int rc = ::close(fd_);
  fd_ = -1;
  // An earlier write error takes precedence. EINTR is not counted as a failure, and a close error
  // after reading is ignored since no output can be lost.
  if (output && err == 0 && rc != 0 && errno != EINTR) err = errno;
  if (err != 0) FailErrno(ioDiskWriteError, err);
}

void TextFile::CloseQuietly() noexcept {
  if (mode_ == Mode::Closed) return;
  try {
    Close();
  } catch (const EInOutError &) {
  }
}

// ---- TypedFile ------------------------------------------------------------------------------

void TypedFile::Assign(std::string_view name, std::size_t recordSize) {
  recordSize_ = recordSize;
  Assign(name);
}

void TypedFile::Assign(std::string_view name) {
  // No flush is needed here, since each record is written straight to the descriptor.
  CloseFd();
  name_ = std::string(name);
  assigned_ = true;
}

int TypedFile::Open(int flags) {
  // A zero size would make every offset 0 and make FileSize divide by zero, so it is refused
  // before the open.
  if (recordSize_ == 0) throw Exception("No record size given for the file " + name_);
  pos_ = 0;
  return OpenFd(flags);
}

int TypedFile::ResetExisting() { return Open(O_RDWR); }
int TypedFile::Rewrite() { return Open(O_RDWR | O_CREAT | O_TRUNC); }

void TypedFile::RequireOpen() const {
  if (!IsOpen()) Fail(ioFileNotOpen);
}

void TypedFile::CheckSize(std::size_t size) const {
  // The transfers below move recordSize_ bytes whatever the type, so reading into a smaller object
  // would overrun it.
  if (size != recordSize_)
    throw Exception("Record of " + std::to_string(size) + " bytes for the file " + name_ + " of " +
                    std::to_string(recordSize_) + "-byte records");
}

void TypedFile::Read(void *record) {
  RequireOpen();
  auto *out = static_cast<char *>(record);
  std::size_t got = 0;
  // Record 3 of 40 bytes starts at byte 120. The descriptor's own offset is not used, so pos_
  // alone decides the place.
  off_t at = static_cast<off_t>(pos_) * static_cast<off_t>(recordSize_);
  while (got < recordSize_) {
    ssize_t n = ::pread(fd_, out + got, recordSize_ - got, at + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) FailErrno(ioDiskReadError, errno);
    // Also reached when the file ends inside a record. pos_ then stays put, though the caller's
    // buffer may hold part of the data.
    if (n == 0) Fail(ioDiskReadError, "Read past the end of the file");
    got += static_cast<std::size_t>(n);
  }
  ++pos_;
}

void TypedFile::Write(const void *record) {
  RequireOpen();
  off_t at = static_cast<off_t>(pos_) * static_cast<off_t>(recordSize_);
  if (!WriteAll(fd_, static_cast<const char *>(record), recordSize_, at, true)) FailErrno(ioDiskWriteError, errno);
  // Advances only after the whole record is written, so a failed write leaves the position for
  // another try.
  ++pos_;
}

long TypedFile::FileSize() {
  RequireOpen();
  struct stat st;
  if (::fstat(fd_, &st) != 0) FailErrno(ioDiskReadError, errno);
  // Integer division drops a partial record: 100 bytes of 30-byte records count as 3.
  return static_cast<long>(st.st_size / static_cast<off_t>(recordSize_));
}

bool TypedFile::Eof() { return pos_ >= FileSize(); }

long TypedFile::FilePos() {
  RequireOpen();
  return pos_;
}

void TypedFile::Seek(long record) {
  // A position equal to FileSize is allowed, as the next Write there adds a record.
  if (record < 0 || record > FileSize()) Fail(ioDiskReadError, "Seek to record " + std::to_string(record) + ", outside the file");
  pos_ = record;
}

void TypedFile::Close() {
  RequireOpen();
  CloseFd();
  pos_ = 0;
}

void TypedFile::CloseQuietly() noexcept {
  CloseFd();
  pos_ = 0;
}

// ---- Whole files and the directory lock -------------------------------------------------------

namespace {

// A function-local static is built on first use, so the hook is ready whatever the order of static
// initialisation.
FileFaultHook &Hook() {
  static FileFaultHook hook;
  return hook;
}

// errno for the step, from the test's hook; 0 when none is set or it lets the step run.
int Injected(const std::string &name, FileStep step) { return Hook() ? Hook()(name, step) : 0; }

// Unlike CodeForOpenErrno this does not examine the folder: any ENOENT counts as a missing file.
int ReadCode(int err) { return err == ENOENT ? ioFileNotFound : err == EACCES || err == EPERM ? ioAccessDenied : ioDiskReadError; }
int WriteCode(int err) { return err == EACCES || err == EPERM || err == EROFS ? ioAccessDenied : ioDiskWriteError; }

}  // namespace

void SetFileFaultHook(FileFaultHook hook) { Hook() = std::move(hook); }

namespace {
// A replacement is written to ".<name>.XXXXXX" beside the file (mkstemp's six letters or digits).
constexpr std::size_t kTemporaryLetters = 6;
std::string TemporaryPrefix(const std::string &base) { return "." + base + "."; }

bool IsTemporaryOf(const std::string &entry, const std::string &name) {
  const std::string prefix = TemporaryPrefix(name);
  if (entry.size() != prefix.size() + kTemporaryLetters || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i]))) return false;
  return true;
}
}  // namespace

void RemoveUnfinishedReplacements(const std::vector<std::string> &names) {
  DIR *dir = ::opendir(".");
  if (!dir) return;
  std::vector<std::string> leftovers;
  while (const dirent *e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    for (const std::string &name : names) {
      struct stat st;
      // Only the program's own regular files: never a link, a folder or anything else.
      if (IsTemporaryOf(entry, name) && ::lstat(entry.c_str(), &st) == 0 && S_ISREG(st.st_mode)) leftovers.push_back(entry);
    }
  }
  ::closedir(dir);
  for (const std::string &entry : leftovers) ::unlink(entry.c_str());
}

int ReadWholeFile(const std::string &name, std::string &bytes, std::size_t maxBytes) {
  bytes.clear();
  const std::string path = LocalPath(name);
  if (int err = Injected(name, FileStep::OpenToRead)) return ReadCode(err);
  // Without waiting: a FIFO in the file's place must not hold the program up.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return ReadCode(errno);
  struct stat st;
  // A folder of that name is no file (making the file then fails); a FIFO or a device is never
  // read, and neither is a file larger than its kind can be.
  const int refused = ::fstat(fd, &st) != 0                ? ReadCode(errno)
                      : S_ISDIR(st.st_mode)                ? ioFileNotFound
                      : !S_ISREG(st.st_mode)               ? ioAccessDenied
                      : std::uint64_t(st.st_size) > maxBytes ? ioDiskReadError
                                                           : 0;
  if (refused) {
    ::close(fd);
    return refused;
  }
  int code = 0;
  char buf[8192];
  for (;;) {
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
    if (bytes.size() > maxBytes) {  // it grew while it was read
      code = ioDiskReadError;
      break;
    }
  }
  ::close(fd);
  if (code) bytes.clear();
  return code;
}

int ReplaceWholeFile(const std::string &name, std::string_view bytes) {
  const std::string path = LocalPath(name);
  mode_t mode = 0;
  struct stat st;
  bool exists = ::stat(path.c_str(), &st) == 0;
  if (exists) {
    if (!S_ISREG(st.st_mode)) return ioAccessDenied;
    mode = st.st_mode & 07777;
  }
  if (int err = Injected(name, FileStep::OpenToWrite)) return WriteCode(err);
  if (exists && ::access(path.c_str(), W_OK) != 0) return ioAccessDenied;

  std::size_t slash = path.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string tmp = dir + TemporaryPrefix(base) + "XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return WriteCode(errno);
  auto fail = [&](int err) {
    if (fd >= 0) ::close(fd);
    ::unlink(tmp.c_str());
    return WriteCode(err);
  };
  if (exists) {
    ::fchmod(fd, mode);  // a failure leaves the private mode, which loses nothing
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (int err = Injected(name, FileStep::Write)) return fail(err);
  if (!WriteAll(fd, bytes.data(), bytes.size(), 0, false)) return fail(errno);
  if (int err = Injected(name, FileStep::Sync)) return fail(err);
  if (::fsync(fd) != 0) return fail(errno);
  int rc = ::close(fd);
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
  Release();
  // The folder itself is locked, so nothing put inside it (a link, a folder or a file that may
  // not be written in the lock file's place) lets a second copy past.
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      fd_ = fd;
      return Taken;
    }
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Busy;
  }
  // A file system that locks no folders (or a folder that may not be read) takes the lock on a
  // file in it; anything but a regular file there gives no lock.
  const std::string path = directory + "/.gvtutor.lock";
  fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return Unavailable;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? Busy : Unavailable;
  }
  fd_ = fd;
  return Taken;
}

// Does nothing when no lock is held, so repeated calls are harmless. The lock file itself stays in
// the folder.
void DirectoryLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the descriptor drops the lock
  fd_ = -1;
}
