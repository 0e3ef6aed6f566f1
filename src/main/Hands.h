#pragma once
// The keyboard guide's drawing and hand animation: the four hand outlines, where a hand starts
// and where its two further steps take it, the hand delay, the Shift and Enter highlights, and
// the drawing of one frame.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "main/Guide.h"
#include "platform/Graphics.h"

class TComboBox;
class TTimer;

struct HandPoint {
  std::int16_t dx, dy;  // from (HandX, HandY); y grows downwards
};

// A hand seen from above, fingers up, thumb towards the middle of the keyboard, wrist at the
// bottom edge. Each finger rests on its home key at the hand's start position.
inline constexpr std::array<HandPoint, 83> LeftHandLarge = {{
    {1, 110}, {-3, 60}, {5, 4}, {7, 0}, {11, -4}, {15, -5}, {17, -5}, {21, -4}, {25, 0}, {28, 4}, {26, 55},
    {31, 110}, {32, 116}, {33, 116}, {34, 110}, {33, 55}, {40, -8}, {42, -12}, {46, -16}, {50, -17},
    {52, -17}, {56, -16}, {60, -12}, {63, -8}, {64, 55}, {67, 110}, {68, 116}, {69, 116}, {70, 110}, {69, 50},
    {77, -11}, {79, -15}, {83, -19}, {87, -20}, {89, -20}, {93, -19}, {97, -15}, {100, -11}, {101, 50},
    {104, 110}, {105, 116}, {106, 116}, {107, 110}, {106, 55}, {114, -8}, {116, -12}, {120, -16}, {124, -17},
    {126, -17}, {130, -16}, {134, -12}, {137, -8}, {139, 55}, {141, 110}, {145, 128}, {152, 130}, {162, 118},
    {172, 104}, {181, 91}, {188, 83}, {193, 80}, {197, 82}, {198, 87}, {196, 94}, {190, 106}, {181, 124},
    {172, 142}, {163, 162}, {154, 184}, {145, 205}, {136, 225}, {129, 243}, {123, 260}, {7, 260}, {5, 240},
    {3, 220}, {2, 200}, {1, 180}, {0, 160}, {0, 145}, {1, 130}, {1, 120}, {1, 110}
}};
inline constexpr std::array<HandPoint, 83> LeftHandSmall = {{
    {1, 87}, {-1, 47}, {5, 3}, {7, 0}, {10, -3}, {13, -4}, {15, -4}, {18, -3}, {21, 0}, {23, 3}, {22, 43},
    {26, 87}, {26, 91}, {27, 91}, {28, 87}, {27, 43}, {33, -7}, {34, -10}, {37, -13}, {40, -14}, {42, -14},
    {45, -13}, {48, -10}, {51, -7}, {51, 43}, {54, 87}, {54, 91}, {55, 91}, {56, 87}, {55, 39}, {61, -9},
    {63, -12}, {66, -15}, {69, -16}, {71, -16}, {74, -15}, {77, -12}, {79, -9}, {80, 39}, {83, 87}, {83, 91},
    {84, 91}, {85, 87}, {84, 43}, {90, -7}, {92, -10}, {95, -13}, {98, -14}, {100, -14}, {103, -13},
    {106, -10}, {108, -7}, {110, 43}, {111, 87}, {115, 101}, {120, 102}, {128, 93}, {136, 82}, {143, 72},
    {148, 65}, {152, 63}, {155, 65}, {156, 68}, {154, 74}, {150, 83}, {143, 98}, {136, 112}, {129, 128},
    {122, 145}, {115, 162}, {108, 177}, {102, 192}, {97, 205}, {7, 205}, {5, 189}, {4, 173}, {3, 158},
    {2, 142}, {1, 126}, {1, 114}, {2, 102}, {2, 94}, {1, 87}
}};
inline constexpr std::array<HandPoint, 92> RightHandLarge = {{
    {202, 76}, {202, 72}, {209, 69}, {214, 70}, {220, 73}, {224, 77}, {228, 82}, {231, 87}, {235, 104},
    {241, 120}, {250, 130}, {256, 105}, {257, 55}, {264, -6}, {266, -10}, {270, -14}, {274, -15}, {276, -15},
    {280, -14}, {284, -10}, {287, -6}, {291, 55}, {293, 110}, {294, 116}, {295, 116}, {296, 110}, {295, 50},
    {301, -9}, {303, -13}, {307, -17}, {311, -18}, {313, -18}, {317, -17}, {321, -13}, {324, -9}, {328, 50},
    {330, 110}, {331, 116}, {332, 116}, {333, 110}, {332, 55}, {338, -6}, {340, -10}, {344, -14}, {348, -15},
    {350, -15}, {354, -14}, {358, -10}, {361, -6}, {365, 55}, {367, 110}, {368, 116}, {369, 116}, {370, 110},
    {369, 60}, {375, 9}, {377, 5}, {381, 1}, {385, 0}, {387, 0}, {391, 1}, {395, 5}, {398, 9}, {404, 60},
    {407, 90}, {409, 110}, {411, 130}, {413, 150}, {415, 190}, {416, 225}, {416, 260}, {297, 260}, {292, 248},
    {287, 237}, {282, 226}, {276, 215}, {270, 204}, {264, 193}, {258, 183}, {251, 173}, {244, 163},
    {237, 153}, {230, 143}, {224, 134}, {219, 125}, {214, 116}, {210, 107}, {206, 99}, {204, 91}, {202, 84},
    {201, 80}, {201, 76}
}};
inline constexpr std::array<HandPoint, 82> RightHandSmall = {{
    {160, 60}, {161, 56}, {166, 54}, {170, 55}, {174, 57}, {177, 60}, {180, 64}, {183, 68}, {186, 82},
    {190, 94}, {197, 102}, {201, 82}, {202, 43}, {207, -6}, {209, -9}, {212, -12}, {215, -13}, {217, -13},
    {220, -12}, {223, -9}, {225, -6}, {228, 43}, {229, 86}, {230, 91}, {231, 91}, {232, 86}, {231, 39},
    {235, -8}, {237, -11}, {240, -14}, {243, -15}, {244, -15}, {247, -14}, {250, -11}, {253, -8}, {256, 39},
    {257, 86}, {258, 91}, {259, 91}, {259, 86}, {259, 43}, {263, -6}, {265, -9}, {268, -12}, {271, -13},
    {272, -13}, {275, -12}, {278, -9}, {281, -6}, {284, 43}, {285, 86}, {286, 91}, {287, 91}, {287, 86},
    {287, 47}, {291, 6}, {293, 3}, {296, 0}, {299, -1}, {300, -1}, {303, 0}, {306, 3}, {308, 6}, {313, 47},
    {317, 86}, {318, 102}, {320, 118}, {321, 150}, {322, 177}, {322, 205}, {232, 205}, {229, 196}, {221, 178},
    {212, 161}, {203, 144}, {192, 128}, {182, 112}, {174, 98}, {167, 84}, {162, 71}, {160, 63}, {160, 60}
}};
std::span<const HandPoint> HandOutline(bool leftHand, bool small);

struct HandPos {
  std::int16_t X, Y;
};

// Start positions (the first frame), first matching row; Chars empty = any other character.
struct StartRow {
  bool LeftHand;
  std::string_view Chars;
  HandPos Small, Large;
};
inline constexpr StartRow StartPositions[] = {
    {true, "aA", {148, 302}, {184, 393}},
    {true, "sSdD", {149, 309}, {185, 390}},
    {true, "fF", {149, 308}, {185, 390}},
    {true, "", {149, 309}, {186, 390}},
    {false, ";", {121, 300}, {147, 382}},
    {false, "lL ", {121, 306}, {147, 389}},
    {false, "", {121, 307}, {148, 389}},
};
HandPos StartPosition(bool leftHand, char target, bool small);

// The second (partway) and third (on the key) frames of a key off the home row. A character and
// its shifted form share a row; Enter is '\r'.
struct StepRow {
  char Key, Shifted;
  HandPos Small2, Large2, Small3, Large3;
};
inline constexpr std::array<StepRow, 18> LeftHandSteps = {{
    {'`', '~', {125, 274}, {150, 339}, {97, 239}, {120, 299}},
    {'1', '!', {136, 274}, {170, 344}, {124, 239}, {155, 299}},
    {'2', '@', {138, 277}, {172, 348}, {126, 245}, {157, 306}},
    {'3', '#', {138, 278}, {172, 350}, {126, 247}, {157, 309}},
    {'4', '$', {138, 277}, {172, 348}, {127, 245}, {157, 306}},
    {'5', '%', {152, 277}, {190, 348}, {156, 245}, {194, 306}},
    {'6', '^', {169, 272}, {205, 345}, {186, 245}, {230, 304}},
    {'q', 'Q', {145, 290}, {177, 361}, {140, 270}, {173, 337}},
    {'w', 'W', {144, 294}, {180, 369}, {139, 278}, {175, 348}},
    {'e', 'E', {144, 294}, {180, 370}, {140, 280}, {175, 351}},
    {'r', 'R', {144, 294}, {180, 369}, {140, 278}, {175, 348}},
    {'t', 'T', {160, 294}, {199, 369}, {170, 278}, {212, 348}},
    {'g', 'G', {164, 309}, {205, 390}, {179, 309}, {222, 390}},
    {'z', 'Z', {156, 324}, {195, 408}, {162, 338}, {204, 425}},
    {'x', 'X', {156, 326}, {196, 411}, {163, 344}, {206, 432}},
    {'c', 'C', {156, 326}, {196, 412}, {164, 344}, {206, 434}},
    {'v', 'V', {156, 326}, {196, 411}, {164, 344}, {206, 432}},
    {'b', 'B', {167, 327}, {218, 413}, {194, 344}, {242, 432}},
}};
inline constexpr std::array<StepRow, 22> RightHandSteps = {{
    {'h', 'H', {105, 307}, {132, 389}, {92, 307}, {112, 390}},
    {'y', 'Y', {100, 291}, {120, 365}, {84, 276}, {100, 345}},
    {'u', 'U', {116, 292}, {142, 368}, {112, 277}, {136, 346}},
    {'i', 'I', {118, 293}, {142, 369}, {114, 279}, {136, 349}},
    {'o', 'O', {118, 292}, {142, 368}, {115, 277}, {136, 346}},
    {'p', 'P', {119, 288}, {142, 362}, {117, 269}, {136, 336}},
    {'n', 'N', {114, 324}, {139, 410}, {106, 343}, {130, 430}},
    {'m', 'M', {128, 324}, {157, 410}, {136, 343}, {166, 430}},
    {'7', '&', {110, 276}, {133, 346}, {98, 244}, {118, 304}},
    {'8', '*', {110, 276}, {133, 348}, {100, 246}, {118, 307}},
    {'9', '(', {111, 276}, {133, 346}, {101, 244}, {118, 304}},
    {'0', ')', {112, 273}, {133, 342}, {104, 237}, {118, 294}},
    {'-', '_', {126, 273}, {152, 342}, {132, 237}, {155, 294}},
    {'=', '+', {139, 273}, {168, 340}, {157, 237}, {191, 294}},
    {'[', '{', {134, 288}, {160, 362}, {146, 269}, {173, 336}},
    {']', '}', {148, 288}, {179, 362}, {176, 269}, {210, 336}},
    {'\'', '"', {138, 307}, {166, 389}, {156, 307}, {184, 389}},
    {',', '<', {130, 324}, {157, 411}, {138, 343}, {166, 433}},
    {'.', '>', {130, 324}, {157, 410}, {138, 343}, {166, 430}},
    {'/', '?', {131, 321}, {157, 404}, {141, 335}, {166, 420}},
    {'\\', '|', {170, 321}, {212, 410}, {217, 334}, {271, 423}},
    {'\r', '\0', {154, 306}, {188, 387}, {186, 304}, {223, 384}},
}};
// The row for a character, or nullptr: such a character leaves the hand where it is.
const StepRow *FindStep(bool leftHand, char c);
void MoveLeftHandPartway();
void MoveRightHandPartway();
void MoveLeftHandToKey();
void MoveRightHandToKey();

// Keys the hand already rests on (and Space): they get the first frame only.
inline constexpr std::string_view HomeKeys = "asdfjkl;ASDFJKL: ";
bool IsHomeKey(char c);

// The hand delay: the items of the dialog's combo box, in order; each names its delay.
inline constexpr std::array<std::string_view, 9> HandDelayItems = {
    "No Delay",        "1 second delay",  "2 seconds delay", "3 seconds delay", "4 seconds delay",
    "5 seconds delay", "6 seconds delay", "7 seconds delay", "8 seconds delay"};
inline constexpr std::string_view DefaultHandDelay = "2 seconds delay";
struct HandDelay {
  unsigned Interval;  // ms until the first frame
  std::string Text;   // the combo text as it should stand afterwards
};
// Any text that is none of the items counts as the default and is replaced by it.
HandDelay ApplyHandDelay(std::string_view comboText);
// The same on the dialog's combo box and the guide's timer; the timer is not started.
void ApplyHandDelay(TComboBox &combo, TTimer &timer);
// The dialog's Label1 font size for the screen's fonts.
inline int HandDelayLabelFontSize(bool largeFonts) { return largeFonts ? 8 : 10; }

// One tick of BeginnersTimer: performs the step HandStep names, calling drawFrame (which
// repaints Image1 and calls DrawHands) where a frame is due, and stops the timer after the last.
void BeginnersTimerTick(TTimer &timer, const std::function<void()> &drawFrame);

// The highlighted keys, drawn from their own rectangles (right and bottom edges excluded).
struct HighlightKey {
  std::int16_t Left, Top, Right, Bottom, TextX, TextY;
};
struct HighlightPlaces {
  HighlightKey Small, Large;
  const char *Text;
};
inline constexpr HighlightPlaces LeftShiftKey = {{98, 329, 160, 357, 113, 335}, {119, 412, 200, 449, 146, 421}, "Shift"};
inline constexpr HighlightPlaces RightShiftKey = {{459, 329, 506, 357, 467, 335}, {574, 412, 638, 449, 599, 422}, "Shift"};
inline constexpr HighlightPlaces EnterKey = {{474, 297, 534, 323, 487, 302}, {595, 372, 672, 405, 628, 379}, "Enter"};

// What the drill tells the guide about waiting for Enter (the drills own these).
struct DrillWait {
  int SetSize = 0;
  int CharsDone = 0;
  bool EnterRequired = false;
  bool WaitingForEnter = false;  // the lines drill's
};

// The caption fonts, by the screen's width and fonts.
void ChooseCaptionFont(TFont &font, std::string_view label);
void ChooseHighlightFont(TFont &font);

void HighlightLeftShift(TCanvas &canvas);
void HighlightRightShift(TCanvas &canvas);
void HighlightEnterKey(TCanvas &canvas);
// One frame of the guide onto the main window's canvas: the key box and caption, the Shift or
// Enter highlight, the hand outline in the canvas's pen. The caller repaints Image1 first.
void DrawHands(TCanvas &canvas, const DrillWait &drill);
