// Writes the error tone: a 60 ms, 880 Hz sine with soft edges, 16-bit mono PCM at 22050 Hz in
// a WAV file. The build embeds it in the program, so a beep needs no file at run time.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {
void Le(std::string &out, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(char((v >> (8 * k)) & 0xFF));
}
}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tonegen OUT.wav\n");
    return 2;
  }
  constexpr int rate = 22050, samples = rate * 60 / 1000;
  constexpr double pi = 3.14159265358979323846;
  std::string pcm;
  for (int i = 0; i < samples; ++i) {
    double env = std::fmin(1.0, std::fmin(i, samples - i) / 200.0);
    auto v = std::int16_t(std::sin(2 * pi * 880.0 * i / rate) * 9000 * env);
    Le(pcm, std::uint16_t(v), 2);
  }
  std::string wav = "RIFF";
  Le(wav, std::uint32_t(36 + pcm.size()), 4);
  wav += "WAVEfmt ";
  Le(wav, 16, 4);
  Le(wav, 1, 2);  // PCM
  Le(wav, 1, 2);  // mono
  Le(wav, rate, 4);
  Le(wav, rate * 2, 4);
  Le(wav, 2, 2);
  Le(wav, 16, 2);
  wav += "data";
  Le(wav, std::uint32_t(pcm.size()), 4);
  wav += pcm;
  std::FILE *f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  bool ok = std::fwrite(wav.data(), 1, wav.size(), f) == wav.size();
  return std::fclose(f) == 0 && ok ? 0 : 1;
}
