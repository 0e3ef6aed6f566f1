#pragma once
// Whole files read at once and replaced atomically, for the files that a crash, a kill or a full
// disk must never leave half-written: the new content goes to a fresh temporary file beside the
// old one, is flushed, and takes the old one's place by rename. Names are Windows-1252, relative
// to the working directory, as for the other files.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// 0, or the I/O result (ioFileNotFound, also for a folder of that name; ioAccessDenied, also for
// a FIFO or a device, which are never read; ioDiskReadError, also for a file of more than
// maxBytes, which a file of its kind cannot be). Nothing waits: a FIFO does not block.
int ReadWholeFile(const std::string &name, std::string &bytes, std::size_t maxBytes);

// 0, or the I/O result; on failure the old file is left as it was and no temporary file stays.
// A file that exists but may not be written (read-only) is refused with ioAccessDenied rather
// than replaced. The new file keeps the old one's permission bits.
int ReplaceWholeFile(const std::string &name, std::string_view bytes);

// Removes from the working directory the temporary files that replacements of the named files
// left when they were cut short (a kill between the write and the rename): regular files of the
// replacement's own name pattern only.
void RemoveUnfinishedReplacements(const std::vector<std::string> &names);

// Tests stand in for the disk: the hook runs before each step on a named file and returns the
// errno value to fail that step with (0 lets it run).
// OpenToRead and Read are the reading steps; OpenToWrite (the old file's write check), Write,
// Sync and Rename those of a replacement.
enum class FileStep { OpenToRead, Read, OpenToWrite, Write, Sync, Rename };
using FileFaultHook = std::function<int(const std::string &name, FileStep step)>;
void SetFileFaultHook(FileFaultHook hook);

// The one-copy lock of a directory: held while the object lives (and by nobody else's copy of
// the program on the same directory). The directory itself is locked; where its file system
// cannot lock a directory, its file ".gvtutor.lock".
class DirectoryLock {
public:
  DirectoryLock() = default;
  DirectoryLock(const DirectoryLock &) = delete;
  DirectoryLock &operator=(const DirectoryLock &) = delete;
  ~DirectoryLock();
  enum Result { Taken, Busy, Unavailable };  // Unavailable: the directory cannot be locked
  Result Acquire(const std::string &directory);
  void Release();
  bool Held() const { return fd_ >= 0; }

private:
  int fd_ = -1;
};
