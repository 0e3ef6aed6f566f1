// Every reader of the program's files on things that are not regular files: each refuses at once
// with its own result; no open or read blocks and none reads without end.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/WholeFiles.h"
#include "support/OddFiles.h"
#include "support/Watchdog.h"

namespace {

struct Reader {
  const char *what;
  std::function<int(const std::string &)> open;  // the result: 0 when it read the file
};

const Reader kReaders[] = {
    {"whole file", [](const std::string &name) {
       std::string bytes;
       return ReadWholeFile(name, bytes, 1 << 20);
     }},
    {"text file", [](const std::string &name) {
       TextFile f;
       f.Assign(name);
       return f.Reset();
     }},
    {"record file", [](const std::string &name) {
       TypedFile f(6);
       f.Assign(name);
       return f.ResetExisting();
     }},
    {"picture", [](const std::string &name) {
       TPicture p;
       try {
         p.LoadFromFile(name);
       } catch (const EFOpenError &) {
         return -1;
       }
       return 0;
     }},
};

}  // namespace

TEST(OddFiles, EveryReaderRefusesWhatIsNoRegularFileAtOnce) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);  // let an unprivileged reader in
  for (OddFile odd : kOddFiles) {
    const QString path = dir.filePath(QString("odd%1.bmp").arg(int(odd)));
    ASSERT_TRUE(MakeOdd(path, odd)) << OddName(odd);
    for (const Reader &reader : kReaders) {
      const std::string step = std::string(reader.what) + " on " + OddName(odd);
      Watchdog watchdog(step, std::chrono::seconds(10));
      int result = 0;
      const auto read = [&] { result = reader.open(QFile::encodeName(path).toStdString()); };
      if (odd == OddFile::NoPermission) AsUnprivileged(read);
      else read();
      EXPECT_NE(result, 0) << step;
    }
  }
}

TEST(OddFiles, AWholeFileSaysWhatItFound) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  struct Case {
    OddFile odd;
    int code;
  };
  // A folder reads as missing (making the file then fails); the rest are there but unreadable.
  const Case cases[] = {{OddFile::Fifo, ioAccessDenied},
                        {OddFile::Device, ioAccessDenied},
                        {OddFile::Folder, ioFileNotFound},
                        {OddFile::LinkLoop, ioDiskReadError},
                        {OddFile::NoPermission, ioAccessDenied}};
  for (const Case &c : cases) {
    const QString path = dir.filePath(QString("names%1.dat").arg(int(c.odd)));
    ASSERT_TRUE(MakeOdd(path, c.odd));
    Watchdog watchdog(OddName(c.odd), std::chrono::seconds(10));
    std::string bytes = "old";
    int code = 0;
    const auto read = [&] { code = ReadWholeFile(QFile::encodeName(path).toStdString(), bytes, 204); };
    if (c.odd == OddFile::NoPermission) AsUnprivileged(read);
    else read();
    EXPECT_EQ(code, c.code) << OddName(c.odd);
    EXPECT_TRUE(bytes.empty()) << OddName(c.odd);
  }
  // A regular file larger than its kind can be is not read either.
  const std::string big = QFile::encodeName(dir.filePath("big.dat")).toStdString();
  QFile f(QString::fromStdString(big));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(205, 'x'));
  f.close();
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(big, bytes, 204), ioDiskReadError);
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(ReadWholeFile(big, bytes, 205), 0);
  EXPECT_EQ(bytes.size(), 205u);
}

TEST(OddFiles, OutputMayStillGoToADevice) {
  // Only reading is refused: writing to a device neither blocks nor runs without end.
  TextFile f;
  f.Assign("/dev/null");
  ASSERT_EQ(f.Rewrite(), 0);
  f.Writeln("gone");
  EXPECT_NO_THROW(f.Close());
}
