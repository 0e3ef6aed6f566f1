/*
 * Switches the keyboard picture between lettered and blank through the shared Guide.AllKeysShown
 * flag, and finds colour choices by exact button name.
 */
#include "main/Guide.h"

const char *SeeAllKeysPicture() {
  if (Guide.AllKeysShown) return nullptr;
  Guide.AllKeysShown = true;
  return LetteredPicture();
}

const char *HideKeysPicture() {
  if (!Guide.AllKeysShown) return nullptr;
  Guide.AllKeysShown = false;
  return BlankPicture();
}

const ColourChoice *ColourChoiceOf(std::string_view button) {
  for (const auto &c : ColourChoices)
    if (button == c.Button) return &c;
  return nullptr;
}
