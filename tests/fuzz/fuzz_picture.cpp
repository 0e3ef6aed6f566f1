// The picture loader on any bytes under a bitmap's name: it loads a picture with pixels or
// refuses with its file error, and never reads past what it was given.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzScratch.h"
#include "platform/Graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string path = ScratchFile("picture.bmp", data, size);
  TPicture picture;
  try {
    picture.LoadFromFile(path);
  } catch (const EFOpenError &) {
    return 0;
  }
  if (picture.Empty() || picture.Width() <= 0 || picture.Height() <= 0) std::abort();
  return 0;
}
