#pragma once
// A private folder for the fuzzers' inputs: the readers take file names, so each input is
// written to a file there first. Removed when the process ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class ScratchFolder {
public:
  static const std::string &Path() {
    static ScratchFolder folder;
    return folder.path_;
  }

private:
  ScratchFolder() {
    const char *tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/gvtutor-fuzz-XXXXXX";
    if (!::mkdtemp(path_.data())) std::abort();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string path_;
};

// The input as the file `name` in the scratch folder; its path.
inline std::string ScratchFile(const char *name, const std::uint8_t *data, std::size_t size) {
  const std::string path = ScratchFolder::Path() + "/" + name;
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) std::abort();
  return path;
}
