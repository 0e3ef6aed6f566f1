#pragma once
// The system services the program asks of its platform; each can be replaced in tests.
#include <cstdint>
#include <functional>
#include <string>

// The screen: width in device-independent pixels and the logical pixels per inch.
class TScreen {
public:
  int Width() const;
  int Height() const;
  int PixelsPerInch() const;
  // Tests pin the screen class; 0 means "ask the desktop".
  void Override(int width, int pixelsPerInch, int height = 0);
  void ClearOverride() { Override(0, 0, 0); }

private:
  int width_ = 0, ppi_ = 0, height_ = 0;
};
extern TScreen Screen;

// What the system reports of itself: version (low byte major, next byte minor) and directory.
struct SystemInfo {
  std::uint32_t version = 0x5F03;  // 3.95: the newer shell, as on any current desktop
  std::string windowsDirectory;    // empty: no old-style system directory here
};
SystemInfo &SystemInformation();
std::uint32_t GetVersion();
// Copies the system directory into buffer (at most size - 1 characters); returns its length.
unsigned GetWindowsDirectory(char *buffer, unsigned size);

// A short error tone, or the system bell where no audio output exists. Tests count the calls.
void MessageBeep(unsigned type);
void PreloadBeep();  // loads the tone ahead of the first beep, so that one is heard at once
void SetBeepHandler(std::function<void(unsigned)> handler);  // empty restores the sound
int BeepCount();
void ResetBeepCount();

// Opens an http(s) address with the desktop's handler; anything else is refused (returns 2,
// the "file not found" result), so a setting can never start a program.
constexpr int SW_SHOW = 5;
int ShellExecute(void *parent, const std::string &verb, const std::string &file,
                 const std::string &params, const std::string &dir, int showCmd);
void SetShellHandler(std::function<bool(const std::string &url)> handler);  // empty: desktop
