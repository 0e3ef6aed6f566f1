// Runs a fuzzer's entry point without libFuzzer, so that the suite runs every fuzzer briefly with
// any compiler: each input of the corpus folders given, then a fixed number of mutations of
// them (bytes changed, put in, taken out, the input cut short), from a fixed seed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace {
void Run(const std::vector<std::uint8_t> &input) { LLVMFuzzerTestOneInput(input.data(), input.size()); }

std::vector<std::uint8_t> Mutated(std::vector<std::uint8_t> input, std::mt19937 &random) {
  const auto below = [&](std::size_t n) { return n == 0 ? 0 : std::size_t(random() % n); };
  for (int step = 0, steps = 1 + int(below(4)); step < steps; ++step) {
    switch (below(5)) {
      case 0:  // a byte changed
        if (!input.empty()) input[below(input.size())] = std::uint8_t(random());
        break;
      case 1:  // a bit of a header's number flipped
        if (!input.empty()) input[below(std::min<std::size_t>(input.size(), 64))] ^= std::uint8_t(1u << below(8));
        break;
      case 2:  // bytes put in
        input.insert(input.begin() + std::ptrdiff_t(below(input.size() + 1)), below(8) + 1, std::uint8_t(random()));
        break;
      case 3:  // bytes taken out
        if (!input.empty()) {
          const std::size_t at = below(input.size());
          input.erase(input.begin() + std::ptrdiff_t(at), input.begin() + std::ptrdiff_t(at + 1 + below(input.size() - at)));
        }
        break;
      default:  // cut short
        input.resize(below(input.size() + 1));
    }
  }
  return input;
}
}  // namespace

int main(int argc, char **argv) {
  std::vector<std::vector<std::uint8_t>> corpus;
  for (int i = 1; i < argc; ++i) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argv[i])) {
      for (const auto &entry : std::filesystem::directory_iterator(argv[i]))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.emplace_back(argv[i]);
    }
    std::sort(files.begin(), files.end());
    for (const auto &file : files) {
      std::ifstream in(file, std::ios::binary);
      corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (corpus.empty()) {
    std::fprintf(stderr, "no corpus to replay\n");
    return 1;
  }
  for (const auto &input : corpus) Run(input);
  constexpr int kMutations = 2000;
  std::mt19937 random(2027);
  for (int i = 0; i < kMutations; ++i) Run(Mutated(corpus[random() % corpus.size()], random));
  std::printf("%zu inputs and %d mutations of them: no failure\n", corpus.size(), kMutations);
  return 0;
}
