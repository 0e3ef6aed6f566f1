// "lessons.txt" as installed: nine exercises of four lines, each line short enough for the
// exercise view and typed only with the keys taught up to its lesson.
#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The keys each lesson adds; a lesson's exercise may use its own and all the earlier ones.
constexpr const char *NewKeys[9] = {
    "asdfjkl; ",
    "gheuio",
    "qwrtyp",
    "vbnm",
    "zxc,.",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "!():'\"?-",
    "0123456789",
    "`~@#$%^&*_=+[]{}<>/|\\",
};

std::vector<std::string> InstalledLines() {
  QFile f(QString(GVT_TEST_DATA_DIR) + "/lessons.txt");
  if (!f.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> lines;
  for (QByteArray l : f.readAll().split('\n')) {
    if (l.endsWith('\r')) l.chop(1);
    lines.push_back(l.toStdString());
  }
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}
}  // namespace

TEST(LessonsFile, NineExercisesOfFourShortLines) {
  const std::vector<std::string> lines = InstalledLines();
  ASSERT_EQ(lines.size(), 36u);
  for (const std::string &l : lines) {
    EXPECT_LE(l.size(), 48u) << l;
    EXPECT_FALSE(l.empty());
  }
}

TEST(LessonsFile, EachExerciseUsesOnlyTheKeysTaughtSoFar) {
  const std::vector<std::string> lines = InstalledLines();
  ASSERT_EQ(lines.size(), 36u);
  std::string known;
  for (int lesson = 1; lesson <= 9; ++lesson) {
    known += NewKeys[lesson - 1];
    std::string used;
    for (int k = 0; k < 4; ++k) {
      const std::string &l = lines[std::size_t(4 * (lesson - 1) + k)];
      for (char c : l) {
        EXPECT_NE(known.find(c), std::string::npos) << "lesson " << lesson << " uses '" << c << "' in: " << l;
        used += c;
      }
    }
    // Each exercise practises all its new keys (of the capitals, some).
    if (lesson == 6) continue;
    for (char c : std::string(NewKeys[lesson - 1]))
        EXPECT_NE(used.find(c), std::string::npos) << "lesson " << lesson << " never uses '" << c << "'";
  }
}
