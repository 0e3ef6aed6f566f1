#pragma once
// Things that can stand where the program expects one of its files, for the tests that check
// it never blocks on them, never reads them without end and says what is wrong.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

enum class OddFile { Fifo, Device, Folder, LinkLoop, NoPermission };
inline constexpr OddFile kOddFiles[] = {OddFile::Fifo, OddFile::Device, OddFile::Folder, OddFile::LinkLoop,
                                        OddFile::NoPermission};

inline const char *OddName(OddFile odd) {
  switch (odd) {
    case OddFile::Fifo: return "a FIFO";
    case OddFile::Device: return "a character device";
    case OddFile::Folder: return "a folder";
    case OddFile::LinkLoop: return "a link to itself";
    case OddFile::NoPermission: return "a file that may not be read";
  }
  return "?";
}

// Puts the odd thing at `path` (which must not exist); false when the system would not make it.
inline bool MakeOdd(const QString &path, OddFile odd) {
  const QByteArray p = QFile::encodeName(path);
  switch (odd) {
    case OddFile::Fifo: return ::mkfifo(p.constData(), 0600) == 0;
    case OddFile::Device: return ::symlink("/dev/zero", p.constData()) == 0;  // endless zeros
    case OddFile::Folder: return ::mkdir(p.constData(), 0700) == 0;
    case OddFile::LinkLoop: return ::symlink(p.constData(), p.constData()) == 0;
    case OddFile::NoPermission: {
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly) || f.write("text\r\n") != 6) return false;
      f.close();
      return ::chmod(p.constData(), 0) == 0;
    }
  }
  return false;
}

// Runs `step` as a user whom permissions bind: root reads every file, so there the effective
// user becomes "nobody" for the step (all threads; the folders it works in must let it in).
inline void AsUnprivileged(const std::function<void()> &step) {
  if (::geteuid() != 0) return step();
  const gid_t gid = ::getegid();
  ASSERT_EQ(::setegid(65534), 0);
  ASSERT_EQ(::seteuid(65534), 0);
  step();
  ASSERT_EQ(::seteuid(0), 0);
  ASSERT_EQ(::setegid(gid), 0);
}
