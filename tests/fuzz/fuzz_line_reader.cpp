// The text file reader on any bytes: lines are read at every width the program's readers keep,
// to the end of the text, and the whole-file reader hands back exactly the bytes written.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/Files.h"
#include "platform/WholeFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string path = ScratchFile("lines.gvt", data, size);
  std::string whole;
  if (ReadWholeFile(path, whole, size) != 0 || whole != std::string(reinterpret_cast<const char *>(data), size))
    std::abort();
  TextFile f;
  f.Assign(path);
  if (f.Reset() != 0) std::abort();
  static constexpr std::size_t kWidths[] = {0, 1, 50, 60, 67, 80, 255};
  std::string line;
  std::size_t lines = 0;
  while (!f.Eof()) {
    const std::size_t width = kWidths[lines % std::size(kWidths)];
    f.Readln(line, width);
    if (line.size() > width || line.find_first_of("\r\n") != std::string::npos) std::abort();
    if (++lines > size) std::abort();  // every line takes at least one byte of the file
  }
  f.Close();
  return 0;
}
