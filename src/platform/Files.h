#pragma once
// Files as the old run time kept them: text files read line by line into fixed capacities and
// files of fixed-size records updated in place. Bytes are Windows-1252 and pass unconverted;
// names are the file system's bytes (the program's own are ASCII; the open dialog's pass as they
// are), used exactly as spelled, relative to the working directory.
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/RunTime.h"

// Windows-1252 <-> Unicode. The five codes 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the control characters of the same number, so every byte survives a round trip;
// characters outside 1252 become '?'.
QString FromAnsi(std::string_view s);
std::string ToAnsi(const QString &s);

// I/O results, as the old run time numbered them.
enum : int {
  ioFileNotFound = 2,
  ioPathNotFound = 3,
  ioTooManyOpenFiles = 4,
  ioAccessDenied = 5,
  ioDiskReadError = 100,
  ioDiskWriteError = 101,
  ioFileNotAssigned = 102,
  ioFileNotOpen = 103,
  ioNotOpenForInput = 104,
  ioNotOpenForOutput = 105,
};
std::string IOErrorText(int code);  // "File not found", ...

bool FileExists(const std::string &name);  // a regular file (not a directory)
bool DeleteFile(const std::string &name);  // false when it could not be deleted; raises nothing

// Shared by the two file kinds: a name and an open descriptor.
class FileBase {
public:
  FileBase() = default;
  FileBase(const FileBase &) = delete;
  FileBase &operator=(const FileBase &) = delete;
  const std::string &Name() const { return name_; }
  bool IsOpen() const { return fd_ >= 0; }

protected:
  FileBase(FileBase &&o) noexcept;
  FileBase &operator=(FileBase &&o) noexcept;
  ~FileBase();
  // Opens the assigned name; 0 or an I/O result. Directories are refused (access denied).
  int OpenFd(int flags);
  void CloseFd() noexcept;
  [[noreturn]] void Fail(int code, const std::string &detail = {}) const;
  [[noreturn]] void FailErrno(int code, int err) const;

  std::string name_;
  bool assigned_ = false;
  int fd_ = -1;
};

// A text file. Open results are returned (never raised); every later operation on a file that
// is not open, or that fails, raises EInOutError naming the file.
class TextFile : public FileBase {
public:
  TextFile() = default;
  TextFile(TextFile &&o) noexcept;
  TextFile &operator=(TextFile &&o) noexcept;
  ~TextFile();  // flushes and closes; errors are lost here, so callers Close

  void Assign(std::string_view name);  // closes an open file first
  int Reset();                         // for reading
  int Rewrite();                       // create or truncate, for writing
  int Append();                        // existing file, writing at its end

  // One line: CR LF, LF and a lone CR each end it. Keeps the first `capacity` characters and
  // drops the rest of the line. At the end of the file gives an empty line.
  void Readln(std::string &s, std::size_t capacity = 255);
  template <std::size_t N>
  void Readln(ShortString<N> &s) {
    std::string t;
    Readln(t, N);
    s = t;
  }
  void Readln();  // skips a line
  // No more text: the end of the file, or a Ctrl-Z byte (the old end-of-text mark).
  bool Eof();

  void Write(std::string_view s);
  void Writeln(std::string_view s = {});  // CR LF line ends, as the old files have
  void Close();
  // A close whose result is dropped: pending output is written if it can be, the file is closed
  // whatever happens, nothing is raised, and a file that is not open is left alone.
  void CloseQuietly() noexcept;

private:
  enum class Mode { Closed, Input, Output };
  int Open(int flags, Mode mode);
  void RequireInput();
  void RequireOutput();
  bool Fill();  // false at the end of the file
  int Peek();   // the next byte, or -1 at the end of the text
  void Flush();

  Mode mode_ = Mode::Closed;
  std::string buf_;
  std::size_t pos_ = 0;
};

// A file of fixed-size records, open for reading and writing. Positions and sizes count whole
// records: a partial trailing record is invisible and survives rewrites of the whole ones.
// Writes overwrite in place and never truncate.
class TypedFile : public FileBase {
public:
  explicit TypedFile(std::size_t recordSize = 0) : recordSize_(recordSize) {}
  TypedFile(TypedFile &&o) noexcept = default;
  TypedFile &operator=(TypedFile &&o) noexcept = default;
  ~TypedFile() = default;

  void Assign(std::string_view name, std::size_t recordSize);
  void Assign(std::string_view name);  // keeps the record size given before
  int ResetExisting();                 // an existing file only; never creates
  int Rewrite();                       // create or truncate

  void Read(void *record);
  void Write(const void *record);
  template <class Rec>
    requires(std::is_trivially_copyable_v<Rec> && !std::is_pointer_v<Rec>)
  void Read(Rec &record) {
    CheckSize(sizeof(Rec));
    Read(static_cast<void *>(&record));
  }
  template <class Rec>
    requires(std::is_trivially_copyable_v<Rec> && !std::is_pointer_v<Rec>)
  void Write(const Rec &record) {
    CheckSize(sizeof(Rec));
    Write(static_cast<const void *>(&record));
  }

  bool Eof();
  long FileSize();
  long FilePos();
  void Seek(long record);  // 0..FileSize
  void Close();
  void CloseQuietly() noexcept;  // result dropped; a file that is not open is left alone
  std::size_t RecordSize() const { return recordSize_; }

private:
  int Open(int flags);
  void RequireOpen() const;
  void CheckSize(std::size_t size) const;

  std::size_t recordSize_ = 0;
  long pos_ = 0;
};
