#pragma once
// The open and colour dialogs; tests answer them through a hook instead of a person.
#include <functional>
#include <string>

#include "platform/Graphics.h"

class TOpenDialog {
public:
  std::string Filter;      // "Text files (*.gvt)|*.gvt|All files (*.*)|*.*"
  std::string DefaultExt;  // without the dot
  std::string FileName;    // the file system's bytes of the chosen path, as the files take it
  std::string InitialDir;
  std::string Title;
  bool Execute();
  using Hook = std::function<bool(TOpenDialog &)>;
  static void SetHook(Hook hook);
};

class TColorDialog {
public:
  TColor Color = clBlack;
  bool Execute();
  using Hook = std::function<bool(TColorDialog &)>;
  static void SetHook(Hook hook);
};

// "Name (*.a)|*.a|..." to Qt's "Name (*.a);;...".
std::string QtFilterOf(const std::string &filter);
