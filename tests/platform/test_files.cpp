/*
 * Tests conversion between Windows-1252 bytes and QString, line-based text files, files of
 * fixed-size records, and the helpers that check for and delete a file. A file object is assigned
 * a name, opened, used and closed, and can then be opened again under the same name. Opening
 * reports an I/O problem as a returned code with 0 for success, while using a file that is not
 * open raises EInOutError, which RaisedCode turns back into a code to compare. Test data is mostly
 * written and checked through WriteBytes and ReadBytes, which bypass the classes under test, so an
 * error in reading cannot hide a matching one in writing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "platform/Files.h"

namespace {

// Each test gets a new temporary directory, which is removed with its contents when the fixture is
// destroyed.
class FilesTest : public ::testing::Test {
protected:
  std::string Path(const std::string &name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

  // Opened without text mode, so line ends reach the disk exactly as given, and the length comes
  // from the string, so zero bytes pass too. An existing file is replaced.
  void WriteBytes(const std::string &name, const std::string &bytes) const {
    QFile f(QString::fromStdString(Path(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
  }

  // Returns a marker for a file that cannot be opened, to keep it apart from an empty one.
  std::string ReadBytes(const std::string &name) const {
    QFile f(QString::fromStdString(Path(name)));
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
  }

  // Runs `op` and returns the I/O error it raised (0 when none), checking the message names the file.
  template <class Op>
  int RaisedCode(const std::string &name, Op op) {
    // Only EInOutError is caught; an exception of another type escapes and fails the test.
    try {
      op();
    } catch (const EInOutError &e) {
      // With an empty name, find returns 0 and this check passes for any message.
      EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(std::to_string(e.ErrorCode)), std::string::npos) << e.Message();
      return e.ErrorCode;
    }
    return 0;
  }

  QTemporaryDir dir_;
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

}  // namespace

// ---- Windows-1252 ---------------------------------------------------------------------------

TEST(Ansi, EveryByteSurvivesARoundTrip) {
  std::string all;
  // The bytes include zero, so both conversions have to go by length and not stop at a terminator.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  QString u = FromAnsi(all);
  EXPECT_EQ(u.size(), 256);
  EXPECT_EQ(ToAnsi(u), all);
}

TEST(Ansi, MapsTheHighControlRange) {
  // The range 0x80 to 0x9F is where Windows-1252 departs from Latin-1: 0x80 is the euro sign
  // U+20AC. The five bytes without a character there, 0x81, 0x8D, 0x8F, 0x90 and 0x9D, map to the
  // code point of the same number, which keeps them reversible. The other rows check values
  // outside that range, where byte and code point are equal.
  const std::pair<unsigned char, char16_t> cases[] = {
      {0x41, u'A'},     {0x80, 0x20AC},   {0x9F, 0x0178},   {0x92, 0x2019},   {0x96, 0x2013}, {0x85, 0x2026},
      {0x8A, 0x0160},   {0x9E, 0x017E},   {0x81, 0x0081},   {0x8D, 0x008D},   {0x8F, 0x008F}, {0x90, 0x0090},
      {0x9D, 0x009D},   {0xA0, 0x00A0},   {0xE9, 0x00E9},   {0xFF, 0x00FF},   {0x00, 0x0000}, {0x7F, 0x007F},
  };
  for (auto [byte, unicode] : cases) {
    QString u = FromAnsi(std::string(1, static_cast<char>(byte)));
    ASSERT_EQ(u.size(), 1);
    EXPECT_EQ(u[0].unicode(), unicode) << std::hex << int(byte);
    EXPECT_EQ(ToAnsi(QString(QChar(unicode))), std::string(1, static_cast<char>(byte))) << std::hex << int(byte);
  }
}

TEST(Ansi, CharactersOutside1252BecomeQuestionMarks) {
  EXPECT_EQ(ToAnsi(QString::fromUtf8("a\u0100b\u4E2Dc")), "a?b?c");
  EXPECT_EQ(ToAnsi(QString::fromUtf8("\U0001F600!")), "?!");  // one mark for a surrogate pair
  EXPECT_EQ(ToAnsi(QString(QChar(0x0080))), "?");              // 0x80 is the euro sign in 1252
  // Byte 0x85 already stands for the ellipsis U+2026, so the control character U+0085 has no byte
  // of its own.
  EXPECT_EQ(ToAnsi(QString(QChar(0x0085))), "?");
  // The expected literal is split after \x80 because a hex escape takes in every hex digit that
  // follows, and the 5 would become part of it.
  EXPECT_EQ(ToAnsi(QString::fromUtf8("\u20AC5 caf\u00E9")), "\x80" "5 caf\xE9");
}

// ---- Text files -----------------------------------------------------------------------------

TEST_F(FilesTest, ReadlinesSplitCutAndReachEof) {
  // Longer than two 4096-byte buffers, so dropping the rest of a cut line has to continue across
  // refills.
  const std::string longLine = Repeat('x', 10000);
  // A CR LF split across the reader's 4096-byte buffer is still one line end.
  const std::string straddle = Repeat('s', 4095) + "\r\nnext";
  // In the "mixed" row, CR LF is one line end, while a lone LF and each lone CR are one each,
  // which gives a, empty, b, empty, c. A final line end starts no further line. Capacity zero
  // still uses up one line per call. Byte 0x1A ends the text, so "junk" is never returned. In
  // straddle, 4095 characters put the CR at offset 4095, the last place in the first buffer, and
  // the LF at 4096 in the next.
  const struct {
    const char *what;
    std::string content;
    std::size_t capacity;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "ab\r\ncd\r\n", 80, {"ab", "cd"}},
      {"LF", "ab\ncd\n", 80, {"ab", "cd"}},
      {"no final line end", "ab\r\ncd", 80, {"ab", "cd"}},
      {"lone CR", "ab\rcd\r", 80, {"ab", "cd"}},
      {"mixed", "a\r\n\nb\r\rc", 80, {"a", "", "b", "", "c"}},
      {"empty lines", "\r\n\r\n", 80, {"", ""}},
      {"empty file", "", 80, {}},
      {"cut, rest dropped", "abcdefgh\r\nxy\r\n", 3, {"abc", "xy"}},
      {"cut, LF", "abcdefgh\nxy", 3, {"abc", "xy"}},
      {"exactly the capacity", "abc\ndefg\n", 3, {"abc", "def"}},
      {"capacity zero", "abc\ndef", 0, {"", ""}},
      {"long line", longLine + "\nnext\n", 80, {Repeat('x', 80), "next"}},
      {"straddling CR LF", straddle, 5000, {Repeat('s', 4095), "next"}},
      {"end-of-text mark", "ab\r\n\x1A" "junk", 80, {"ab"}},
      {"1252 bytes pass", "\x80\xE9\x9F\r\n", 80, {"\x80\xE9\x9F"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes("t.txt", c.content);
    TextFile f;
    f.Assign(Path("t.txt"));
    ASSERT_EQ(f.Reset(), 0);
    for (const std::string &expected : c.lines) {
      EXPECT_FALSE(f.Eof());
      // The old content shows that Readln replaces the string, even when the line is empty.
      std::string s = "stale";
      f.Readln(s, c.capacity);
      EXPECT_EQ(s, expected);
    }
    EXPECT_TRUE(f.Eof());
    std::string s = "stale";
    f.Readln(s, c.capacity);  // at the end: an empty line, no error
    EXPECT_EQ(s, "");
    EXPECT_TRUE(f.Eof());
    f.Close();
  }
}

TEST_F(FilesTest, ReadlnIntoShortStringUsesItsCapacity) {
  WriteBytes("t.txt", "Hello, world\r\nBye\r\n");
  TextFile f;
  f.Assign(Path("t.txt"));
  ASSERT_EQ(f.Reset(), 0);
  // The limit comes from the type: "Hello, world" is cut to five characters, and the rest of that
  // line is skipped so the next read starts at "Bye".
  ShortString<5> s;
  f.Readln(s);
  EXPECT_EQ(s, "Hello");
  f.Readln(s);
  EXPECT_EQ(s, "Bye");
  EXPECT_TRUE(f.Eof());
  f.Close();
}

TEST_F(FilesTest, OpenResultsAreReturnedNotRaised) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  WriteBytes("there.txt", "x");
  // The numbers are the results expected from Reset, Append and Rewrite on one path. They differ
  // only for a missing file in an existing folder, which Rewrite creates.
  const struct {
    const char *what;
    std::string name;
    int reset, append;
    int rewrite;
  } cases[] = {
      {"missing file", Path("missing.txt"), ioFileNotFound, ioFileNotFound, 0},
      {"missing folder", Path("nowhere/x.txt"), ioPathNotFound, ioPathNotFound, ioPathNotFound},
      {"a file as folder", Path("there.txt/x.txt"), ioPathNotFound, ioPathNotFound, ioPathNotFound},
      {"a folder", Path("sub"), ioAccessDenied, ioAccessDenied, ioAccessDenied},
      {"empty name", "", ioFileNotFound, ioFileNotFound, ioFileNotFound},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    TextFile f;
    f.Assign(c.name);
    EXPECT_EQ(f.Reset(), c.reset);
    // A failed Reset must leave the file closed, so Eof raises instead of answering.
    EXPECT_EQ(RaisedCode(c.name, [&] { f.Eof(); }), ioFileNotOpen);
    // Append has to be tried before Rewrite, which creates missing.txt in the first row; after
    // that Append would find the file.
    EXPECT_EQ(f.Append(), c.append);
    EXPECT_EQ(f.Rewrite(), c.rewrite);
    if (f.IsOpen()) f.Close();
  }
  EXPECT_FALSE(FileExists(Path("nowhere/x.txt")));
  // Never calling Assign gives a different code from assigning an empty name, which counts as file
  // not found.
  TextFile unassigned;
  EXPECT_EQ(unassigned.Reset(), ioFileNotAssigned);
  // Rewrite created this file in the loop above, so it has to go before Append is tried on a
  // missing file again.
  QFile::remove(QString::fromStdString(Path("missing.txt")));
  TextFile f;
  f.Assign(Path("missing.txt"));
  EXPECT_EQ(f.Append(), ioFileNotFound);
  EXPECT_FALSE(FileExists(Path("missing.txt")));  // Append never creates
}

TEST_F(FilesTest, OperationsOnAFileNotOpenRaise) {
  const std::string name = Path("lessons.txt");
  WriteBytes("lessons.txt", "line\r\n");
  TextFile f;
  f.Assign(name);
  std::string s;
  EXPECT_EQ(RaisedCode(name, [&] { f.Readln(s, 80); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.Eof(); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.Writeln("x"); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.Close(); }), ioFileNotOpen);
  try {
    f.Readln(s, 80);
  } catch (const EInOutError &e) {
    // Pins the full wording, including 103 as the number of the not-open error.
    EXPECT_EQ(e.Message(), "I/O error 103 on " + name + ": File not open");
  }

  ASSERT_EQ(f.Reset(), 0);
  // Reset opens a text file for reading only and Append for writing only. Using the wrong
  // direction has its own codes, distinct from those of a closed file.
  EXPECT_EQ(RaisedCode(name, [&] { f.Write("x"); }), ioNotOpenForOutput);
  f.Close();
  EXPECT_EQ(RaisedCode(name, [&] { f.Close(); }), ioFileNotOpen);  // closed twice
  ASSERT_EQ(f.Append(), 0);
  EXPECT_EQ(RaisedCode(name, [&] { f.Readln(s, 80); }), ioNotOpenForInput);
  // Eof counts as a reading operation, so it is refused on a file opened for output.
  EXPECT_EQ(RaisedCode(name, [&] { f.Eof(); }), ioNotOpenForInput);
  f.Close();
  EXPECT_EQ(ReadBytes("lessons.txt"), "line\r\n");  // nothing lost along the way
}

TEST_F(FilesTest, WritelnEndsLinesWithCrLf) {
  TextFile f;
  f.Assign(Path("out.txt"));
  WriteBytes("out.txt", "old content that must go");
  ASSERT_EQ(f.Rewrite(), 0);
  // Write adds no line end, so this text and the next Writeln form the single line "abcd".
  f.Write("ab");
  f.Writeln("cd");
  f.Writeln();
  f.Writeln("\x80\xE9");
  f.Close();
  EXPECT_EQ(ReadBytes("out.txt"), "abcd\r\n\r\n\x80\xE9\r\n");
  ASSERT_EQ(f.Append(), 0);
  f.Writeln("more");
  f.Close();
  EXPECT_EQ(ReadBytes("out.txt"), "abcd\r\n\r\n\x80\xE9\r\nmore\r\n");
}

TEST_F(FilesTest, ManyLinesRoundTrip) {
  TextFile f;
  f.Assign(Path("big.txt"));
  ASSERT_EQ(f.Rewrite(), 0);
  // The lengths vary with i % 70, so line ends fall at many different offsets within the buffers.
  // The file comes to about 135 KB, far more than one buffer holds.
  for (int i = 0; i < 3000; ++i) f.Writeln("line " + std::to_string(i) + Repeat('.', static_cast<std::size_t>(i % 70)));
  f.Close();
  ASSERT_EQ(f.Reset(), 0);
  int n = 0;
  std::string s;
  while (!f.Eof()) {
    // The longest line has 5 + 4 + 69 = 78 characters, so nothing is cut at 255.
    f.Readln(s, 255);
    // An ASSERT, so that one lost line stops the test instead of failing every line after it.
    ASSERT_EQ(s, "line " + std::to_string(n) + Repeat('.', static_cast<std::size_t>(n % 70)));
    ++n;
  }
  EXPECT_EQ(n, 3000);
  f.Close();
}

TEST_F(FilesTest, ReplacingAStateStructFlushesItsFile) {
  // Tests reset the program by assigning fresh state; an open file's text must not be lost.
  struct State {
    TextFile log;
  };
  State state;
  state.log.Assign(Path("state.txt"));
  ASSERT_EQ(state.log.Rewrite(), 0);
  state.log.Writeln("kept");
  // The file is still open here and no Close is called. The assignment itself has to write out the
  // pending text, close the old file and leave the member not open.
  state = State{};
  EXPECT_EQ(ReadBytes("state.txt"), "kept\r\n");
  EXPECT_FALSE(state.log.IsOpen());
}

// ---- Typed files ----------------------------------------------------------------------------

namespace {
using Rec = std::array<std::uint8_t, 6>;
// All bytes of a record are equal, so a read that starts off a record boundary mixes two values
// and fails the comparison.
Rec Filled(std::uint8_t v) {
  Rec r;
  r.fill(v);
  return r;
}
}  // namespace

TEST_F(FilesTest, PartialTrailingRecordIsInvisibleAndSurvivesRewrites) {
  const std::string name = Path("chart1.dat");
  const std::string partial = "\x01\x02\x03";
  // 6 + 6 + 3 = 15 bytes, which makes two whole records of 6 and a remainder of 3 that FileSize
  // and Eof do not count.
  WriteBytes("chart1.dat", std::string(6, 'A') + std::string(6, 'B') + partial);
  TypedFile f(6);
  f.Assign(name);
  ASSERT_EQ(f.ResetExisting(), 0);
  EXPECT_EQ(f.FileSize(), 2);
  Rec r;
  f.Read(r);
  EXPECT_EQ(r, Filled('A'));
  EXPECT_FALSE(f.Eof());
  f.Read(r);
  EXPECT_EQ(r, Filled('B'));
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.FilePos(), 2);
  // Three bytes are left, but a read needs a whole record, so it raises rather than returning part
  // of one.
  EXPECT_EQ(RaisedCode(name, [&] { f.Read(r); }), ioDiskReadError);
  f.Close();

  // Rewriting every whole record, the way the program writes its files back.
  ASSERT_EQ(f.ResetExisting(), 0);
  // ResetExisting allows writing as well as reading. Each write replaces a record in place and
  // moves on by one, so the loop ends at position 2 after writing 'a' and 'b', and the remainder
  // at byte 12 stays untouched.
  std::uint8_t v = 'a';
  while (!f.Eof()) f.Write(Filled(v++));
  f.Close();
  EXPECT_EQ(ReadBytes("chart1.dat"), std::string(6, 'a') + std::string(6, 'b') + partial);
}

TEST_F(FilesTest, OneAndAHalfRecordsReadAsOne) {
  WriteBytes("half.dat", std::string(6, 'A') + "xyz");
  TypedFile f;
  // The record size may be given with the name instead of in the constructor.
  f.Assign(Path("half.dat"), 6);
  ASSERT_EQ(f.ResetExisting(), 0);
  EXPECT_EQ(f.FileSize(), 1);
  EXPECT_FALSE(f.Eof());
  Rec r;
  f.Read(r);
  EXPECT_TRUE(f.Eof());
  f.Close();
}

TEST_F(FilesTest, ResetExistingNeverCreates) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  const struct {
    std::string name;
    int expected;
  } cases[] = {{Path("chart2.dat"), ioFileNotFound}, {Path("nowhere/chart2.dat"), ioPathNotFound}, {Path("sub"), ioAccessDenied}};
  for (const auto &c : cases) {
    TypedFile f(420);
    f.Assign(c.name);
    EXPECT_EQ(f.ResetExisting(), c.expected) << c.name;
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(RaisedCode(c.name, [&] { f.Eof(); }), ioFileNotOpen);
  }
  // Unlike Rewrite, a failed ResetExisting must leave no new file behind.
  EXPECT_FALSE(FileExists(Path("chart2.dat")));
}

TEST_F(FilesTest, ZeroByteFileIsAtEofAtOnce) {
  WriteBytes("empty.dat", "");
  TypedFile f(420);
  f.Assign(Path("empty.dat"));
  ASSERT_EQ(f.ResetExisting(), 0);
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.FileSize(), 0);
  std::array<std::uint8_t, 420> rec{};
  // Reading an empty file raises; it does not hand back a record of zeros.
  EXPECT_EQ(RaisedCode(Path("empty.dat"), [&] { f.Read(rec); }), ioDiskReadError);
  f.Close();
  EXPECT_EQ(ReadBytes("empty.dat"), "");
}

TEST_F(FilesTest, RewriteCreatesOrTruncatesAndSeekMoves) {
  WriteBytes("new.dat", std::string(20, 'z'));
  TypedFile f(6);
  f.Assign(Path("new.dat"));
  // The 20 old bytes would count as three records, so a size of 0 shows that they were dropped.
  ASSERT_EQ(f.Rewrite(), 0);
  EXPECT_EQ(f.FileSize(), 0);
  f.Write(Filled(1));
  f.Write(Filled(2));
  EXPECT_EQ(f.FilePos(), 2);
  EXPECT_TRUE(f.Eof());
  // Positions count records, not bytes: 1 is byte 6, the start of the second record.
  f.Seek(1);
  Rec r;
  f.Read(r);
  EXPECT_EQ(r, Filled(2));
  f.Seek(0);
  f.Write(Filled(9));  // in place
  EXPECT_EQ(f.FileSize(), 2);
  // With two records the end position is 2, where the next record would be written, so 3 is
  // already out of range.
  EXPECT_THROW(f.Seek(3), EInOutError);
  EXPECT_THROW(f.Seek(-1), EInOutError);
  f.Close();
  // Only the first record changed, and the refused seeks left the content alone.
  EXPECT_EQ(ReadBytes("new.dat"), std::string(6, '\x09') + std::string(6, '\x02'));

  TypedFile g(6);
  g.Assign(Path("created.dat"));
  ASSERT_EQ(g.Rewrite(), 0);
  g.Close();
  EXPECT_TRUE(FileExists(Path("created.dat")));
}

TEST_F(FilesTest, TypedFileNotOpenRaises) {
  const std::string name = Path("chart3.dat");
  TypedFile f(6);
  f.Assign(name);
  Rec r{};
  EXPECT_EQ(RaisedCode(name, [&] { f.Read(r); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.Write(r); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.FileSize(); }), ioFileNotOpen);
  // Position 0 is valid even in an empty file, so the error can only come from the file not being
  // open.
  EXPECT_EQ(RaisedCode(name, [&] { f.Seek(0); }), ioFileNotOpen);
  EXPECT_EQ(RaisedCode(name, [&] { f.Close(); }), ioFileNotOpen);
}

TEST_F(FilesTest, RecordOfTheWrongSizeIsRefused) {
  TypedFile f(6);
  f.Assign(Path("w.dat"));
  ASSERT_EQ(f.Rewrite(), 0);
  std::array<std::uint8_t, 4> small{};
  // Four bytes in a file of 6-byte records would shift everything written later off its boundary,
  // so nothing may be written at all.
  EXPECT_THROW(f.Write(small), Exception);
  EXPECT_EQ(f.FileSize(), 0);
  f.Close();
  // No record size was given, neither here nor in Assign. The file exists from the steps above, so
  // the refusal is not about a missing file.
  TypedFile sizeless;
  sizeless.Assign(Path("w.dat"));
  EXPECT_THROW(sizeless.ResetExisting(), Exception);
}

TEST_F(FilesTest, FileExistsAndDeleteFile) {
  WriteBytes("a.dat", "x");
  ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
  EXPECT_TRUE(FileExists(Path("a.dat")));
  EXPECT_FALSE(FileExists(Path("sub")));
  EXPECT_FALSE(FileExists(Path("b.dat")));
  EXPECT_FALSE(FileExists(""));
  EXPECT_TRUE(DeleteFile(Path("a.dat")));
  EXPECT_FALSE(FileExists(Path("a.dat")));
  EXPECT_FALSE(DeleteFile(Path("a.dat")));  // already gone: false, nothing raised
  // DeleteFile removes files only; a folder, even an empty one, is refused and stays.
  EXPECT_FALSE(DeleteFile(Path("sub")));
  EXPECT_TRUE(QDir(dir_.path()).exists("sub"));
}

// The "errors ignored" closes: never raise, leave no descriptor open, and the file can be
// opened again at once.
TEST_F(FilesTest, QuietCloseDropsEveryResult) {
  const std::string name = Path("test1.tst");
  WriteBytes("test1.tst", "first\r\nsecond\r\n");
  TextFile never;                   // not even assigned
  EXPECT_NO_THROW(never.CloseQuietly());
  TextFile f;
  f.Assign(name);
  EXPECT_NO_THROW(f.CloseQuietly());  // assigned, not open: a no-op
  ASSERT_EQ(f.Reset(), 0);
  std::string s;
  f.Readln(s, 80);
  EXPECT_NO_THROW(f.CloseQuietly());
  EXPECT_FALSE(f.IsOpen());
  EXPECT_NO_THROW(f.CloseQuietly());  // twice
  // Shows that the file was really closed and not merely marked as done with errors ignored.
  EXPECT_EQ(RaisedCode(name, [&] { f.Readln(s, 80); }), ioFileNotOpen);
  ASSERT_EQ(f.Reset(), 0);  // reopened from the start
  f.Readln(s, 80);
  EXPECT_EQ(s, "first");
  f.CloseQuietly();

  // Output that cannot be written: the close still drops the result and frees the descriptor.
  TextFile full;
  // On Linux this device can be opened, but writing to it fails for lack of space. Writeln is
  // expected to return normally, which leaves the failure to the moment the text is flushed at the
  // close.
  full.Assign("/dev/full");
  ASSERT_EQ(full.Append(), 0);
  full.Writeln("lost");
  EXPECT_NO_THROW(full.CloseQuietly());
  EXPECT_FALSE(full.IsOpen());

  // The record file goes through the same three states: without a name, named but not open, and
  // open.
  TypedFile t(6);
  EXPECT_NO_THROW(t.CloseQuietly());
  t.Assign(Path("chart1.dat"));
  EXPECT_NO_THROW(t.CloseQuietly());
  ASSERT_EQ(t.Rewrite(), 0);
  EXPECT_NO_THROW(t.CloseQuietly());
  EXPECT_FALSE(t.IsOpen());
  EXPECT_EQ(RaisedCode(Path("chart1.dat"), [&] { t.FileSize(); }), ioFileNotOpen);
}

TEST_F(FilesTest, NamesAreRelativeToTheWorkingDirectory) {
  const QString saved = QDir::currentPath();
  // Changes the directory of the whole process, so it is put back right after Reset, before
  // anything is checked.
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  // Writes through the full path from Path, so only the Reset below depends on the working
  // directory.
  WriteBytes("Name.dat", "abc");
  TextFile f;
  f.Assign("Name.dat");
  int result = f.Reset();
  QDir::setCurrent(saved);
  EXPECT_EQ(result, 0);
  std::string s;
  f.Readln(s, 10);  // the open file stays usable after the directory changes
  EXPECT_EQ(s, "abc");
  f.Close();
}
