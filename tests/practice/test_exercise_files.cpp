// The exercise files the installation ships for the chase window, the lines drill and the
// advanced window: every line can be typed and fits the narrowest letter area.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
std::string DataPath(const std::string &name) { return std::string(GVT_TEST_DATA_DIR) + "/" + name; }

std::vector<std::string> ReadLines(const std::string &name) {
  std::ifstream in(DataPath(name), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The letter combinations of the line buttons, in button order.
constexpr const char *Combinations[29] = {"ck", "ch", "ph", "gh", "th",  "dg", "ion", "ous", "ate", "qu",
                                          "ial", "ent", "er", "gra", "or", "able", "ic", "ei", "acy", "ex",
                                          "on", "in", "ing", "ary", "ly", "gy", "ed", "al", "tran"};
}  // namespace

TEST(ExerciseFiles, EveryLineCanBeTypedAndFitsItsArea) {
  for (const char *name : {"lettcomb.gvt", "phrases.gvt", "EasySent.gvt", "NormSent.gvt", "HardSent.gvt"}) {
    SCOPED_TRACE(name);
    const auto lines = ReadLines(name);
    EXPECT_GE(lines.size(), 116u);
    EXPECT_EQ(lines.size() % 4, 0u);
    std::ifstream in(DataPath(name), std::ios::binary | std::ios::ate);
    ASSERT_GT(in.tellg(), 0);
    in.seekg(-1, std::ios::end);
    EXPECT_EQ(in.get(), '\n') << "the last line ends too";
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string &l = lines[i];
      SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + l);
      EXPECT_FALSE(l.empty());
      // 51: at 640 x 480 the "<ENTER>" prompt after a line, and the eight cells that erase it,
      // stay inside the letter area.
      EXPECT_LE(l.size(), 51u);
      if (!l.empty()) {
        EXPECT_NE(l[0], ' ');
      }
      EXPECT_EQ(l.find('&'), std::string::npos);
      for (char c : l) EXPECT_TRUE(c >= ' ' && c <= '~') << int(static_cast<unsigned char>(c));
    }
  }
}

// Each line of a group drills the combination of its button in most of its words.
TEST(ExerciseFiles, EachGroupOfLetterCombinationsDrillsItsButton) {
  const auto lines = ReadLines("lettcomb.gvt");
  ASSERT_GE(lines.size(), 116u);
  for (int n = 1; n <= 29; ++n)
    for (int k = 0; k < 4; ++k) {
      const std::string &l = lines[std::size_t(4 * (n - 1) + k)];
      std::istringstream words(l);
      int all = 0, drilled = 0;
      for (std::string w; words >> w; ++all) drilled += w.find(Combinations[n - 1]) != std::string::npos;
      EXPECT_GT(2 * drilled, all) << "group " << n << " (" << Combinations[n - 1] << "): " << l;
    }
}

TEST(ExerciseFiles, SentencesRiseInDifficulty) {
  // Longer lines and more marks beyond letters and spaces, file after file.
  auto measure = [](const char *name) {
    double length = 0, marks = 0;
    const auto lines = ReadLines(name);
    for (const std::string &l : lines) {
      length += double(l.size());
      for (char c : l)
        if (!(c >= 'a' && c <= 'z') && c != ' ') ++marks;
    }
    return std::pair{length / double(lines.size()), marks / double(lines.size())};
  };
  const auto easy = measure("EasySent.gvt"), normal = measure("NormSent.gvt"), hard = measure("HardSent.gvt");
  EXPECT_LT(easy.first, normal.first);
  EXPECT_LT(easy.second, normal.second);
  EXPECT_LT(normal.second, hard.second);
}
