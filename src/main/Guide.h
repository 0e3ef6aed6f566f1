#pragma once
// The main window's keyboard guide: the key highlight state that the drills set and the guide
// draws, the hand animation's state, and the one screen-class rule for the picture and
// everything drawn on it.
#include <cstdint>
#include <string_view>

#include "main/MainState.h"
#include "platform/Graphics.h"
#include "platform/RunTime.h"

struct GuideState {
  // Key highlight state.
  char TargetChar = 0;  // #13 = Enter, #0 = no target
  std::uint16_t KeyNumber = 0;
  bool LeftShiftNeeded = false;
  bool RightShiftNeeded = false;
  bool LeftHandFlag = false;
  bool RightHandFlag = false;
  std::int16_t KeyBoxLeft = 0, KeyBoxTop = 0, KeyBoxRight = 0, KeyBoxBottom = 0;
  std::int16_t KeyLabelX = 0, KeyLabelY = 0;
  ShortString<10> KeyLabel;

  // Hand animation.
  std::int16_t HandX = 0, HandY = 0;
  std::int16_t HandStep = 0;  // the step the next tick performs: 1 start, 2 partway, 3 on the key

  bool AllKeysShown = false;  // a lettered picture shows

  bool operator==(const GuideState &) const = default;
};
inline GuideState Guide;

// One rule for the picture and everything placed on it: the small geometry exactly when the
// 640 x 480 layout is in force. Judging by the screen width alone boxed keys beside the picture
// on screens the layout treats as large.
inline bool SmallGuide() { return Gv.Small640Layout; }

// Where the main window shows the keyboard picture (its top-left in client coordinates), and
// the pictures' sizes; every box and hand position is a client coordinate.
struct PicturePlace {
  int Left, Top, Width, Height;
};
inline constexpr PicturePlace LargePicture = {103, 268, 587, 286};
inline constexpr PicturePlace SmallPicture = {84, 214, 462, 220};
inline const PicturePlace &CurrentPicture() { return SmallGuide() ? SmallPicture : LargePicture; }

inline constexpr const char *LargeLetteredPicture = "vorpix4.bmp";
inline constexpr const char *LargeBlankPicture = "vorpix5.bmp";
inline constexpr const char *SmallLetteredPicture = "vorpix9.bmp";
inline constexpr const char *SmallBlankPicture = "vorpix8.bmp";
inline const char *LetteredPicture() { return SmallGuide() ? SmallLetteredPicture : LargeLetteredPicture; }
// The picture of the layout the main window is about to take when it is made.
const char *StartKeyboardPicture();
inline const char *BlankPicture() { return SmallGuide() ? SmallBlankPicture : LargeBlankPicture; }

// "See All Keys" and "Hide Keys": the picture to load into Image1, or nullptr when the wanted
// kind already shows (nothing is loaded then). Both record the new kind.
const char *SeeAllKeysPicture();
const char *HideKeysPicture();

// The colour panel: what each choice sets when it receives the focus.
enum class ColourTarget : std::uint8_t { HandColour, HandWidth, Background, StatusBars, CommentBox, TitleFont };
struct ColourChoice {
  const char *Button;
  const char *Caption;
  ColourTarget Target;
  TColor Value;      // a colour, or the pen width for HandWidth
  TColor FontColour; // CommentBox only: the colour of Label47's letters
  bool CheckedAtLoad;
};
inline constexpr ColourChoice ColourChoices[] = {
    {"RadioButton9", "Blue", ColourTarget::HandColour, 0x00FF0000, 0, false},
    {"RadioButton10", "Maroon", ColourTarget::HandColour, 0x00000080, 0, false},
    {"RadioButton11", "Purple", ColourTarget::HandColour, 0x00800080, 0, false},
    {"RadioButton12", "Navy", ColourTarget::HandColour, 0x00800000, 0, true},
    {"RadioButton20", "Red", ColourTarget::HandColour, 0x000000FF, 0, false},
    {"RadioButton13", "1 Pixel", ColourTarget::HandWidth, 1, 0, false},
    {"RadioButton14", "2 Pixels", ColourTarget::HandWidth, 2, 0, true},
    {"RadioButton15", "Blue ", ColourTarget::Background, 0x00804000, 0, true},
    {"RadioButton16", "Teal", ColourTarget::Background, 0x00808000, 0, false},
    {"RadioButton17", "Green", ColourTarget::Background, 0x00008000, 0, false},
    {"RadioButton18", "Orange", ColourTarget::Background, 0x000080FF, 0, false},
    {"RadioButton19", "Navy", ColourTarget::Background, 0x00800000, 0, false},
    {"RadioButton21", "Maroon", ColourTarget::StatusBars, 0x00000080, 0, true},
    {"RadioButton22", "Green", ColourTarget::StatusBars, 0x00404000, 0, false},
    {"RadioButton23", "Blue", ColourTarget::StatusBars, 0x00A00000, 0, false},
    {"RadioButton24", "Black Letters on White", ColourTarget::CommentBox, 0x00FFFFFF, 0x00000000, true},
    {"RadioButton25", "white Letters on Teal", ColourTarget::CommentBox, 0x00808000, 0x00FFFFFF, false},
    {"RadioButton26", "Yellow Letters on Navy", ColourTarget::CommentBox, 0x00800000, 0x0000FFFF, false},
    {"RadioButton30", "Black Letters on Blue", ColourTarget::CommentBox, 0x00FFFF80, 0x00000000, false},
    {"RadioButton27", "Navy", ColourTarget::TitleFont, 0x00800000, 0, true},
    {"RadioButton28", "Red", ColourTarget::TitleFont, 0x000000FF, 0, false},
    {"RadioButton29", "Purple", ColourTarget::TitleFont, 0x00800080, 0, false},
};
// The choice a button stands for; nullptr for other names.
const ColourChoice *ColourChoiceOf(std::string_view button);
// "Default", in the order it applies them. Its hands are red, although the program starts navy.
inline constexpr const char *DefaultColourButtons[] = {"RadioButton20", "RadioButton14", "RadioButton15",
                                                       "RadioButton21", "RadioButton24", "RadioButton27"};
