#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Services.h"

namespace {

// The error tone is part of the program: a short 16-bit mono WAV in its resources.
TEST(ErrorTone, IsBuiltIntoTheProgram) {
  QFile f(":/gvtutor/errortone.wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray wav = f.readAll();
  ASSERT_GT(wav.size(), 44);
  EXPECT_EQ(wav.left(4), "RIFF");
  EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
  const auto u16 = [&](int at) { return int(quint8(wav[at])) | int(quint8(wav[at + 1])) << 8; };
  EXPECT_EQ(u16(22), 1);   // mono
  EXPECT_EQ(u16(34), 16);  // bits per sample
  const int rate = u16(24) | u16(26) << 16;
  const int dataBytes = u16(40) | u16(42) << 16;
  EXPECT_EQ(dataBytes, wav.size() - 44);
  EXPECT_NEAR(1000.0 * dataBytes / 2 / rate, 60.0, 1.0);  // a 60 ms tone
}

// Beeping writes nothing to the shared temporary directory (no file another user could plant).
TEST(ErrorTone, BeepingWritesNoTemporaryFile) {
  QTemporaryDir tmp;
  const QByteArray saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  SetBeepHandler({});
  PreloadBeep();
  MessageBeep(0);
  if (saved.isEmpty()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", saved);
  EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

}  // namespace
