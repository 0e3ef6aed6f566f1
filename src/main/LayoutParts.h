#pragma once
// Building a stored layout in code: a control at its stored place, labels and panels as the
// windows' layouts use them. Shared by the main window and the section windows.
#include <string>
#include <utility>

#include "platform/Controls.h"

template <class T, class... Extra>
inline T *Make(TWinControl *parent, const char *name, int left, int top, int width, int height,
               Extra &&...extra) {
  auto *c = new T(parent, name, std::forward<Extra>(extra)...);
  c->SetBounds(left, top, width, height);
  return c;
}

// A label of fixed size (no auto size), as the value boxes and status lines are.
inline TLabel *FixedLabel(TWinControl *parent, const char *name, int left, int top, int width, int height,
                          const std::string &caption, const TFont &font, TAlignment align = taLeftJustify) {
  auto *l = new TLabel(parent, name);
  l->SetAutoSize(false);
  l->SetBounds(left, top, width, height);
  l->SetFont(font);
  l->SetAlignment(align);
  l->SetCaption(caption);
  return l;
}

// A caption that takes the size of its text.
inline TLabel *TextLabel(TWinControl *parent, const char *name, int left, int top,
                         const std::string &caption, const TFont &font, bool transparent = true) {
  auto *l = new TLabel(parent, name);
  l->SetBounds(left, top, 0, 0);
  l->SetFont(font);
  l->SetTransparent(transparent);
  l->SetCaption(caption);
  return l;
}

inline TPanel *Panel(TWinControl *parent, const char *name, int left, int top, int width, int height,
                     TColor color, const std::string &caption = {}, TBevelCut outer = bvRaised) {
  auto *p = Make<TPanel>(parent, name, left, top, width, height);
  p->SetColor(color);
  p->SetBevel(outer);
  p->SetCaption(caption);
  return p;
}
