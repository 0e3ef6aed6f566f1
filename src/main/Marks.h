#pragma once
// The small pictures of the drill's answer marks, drawn here rather than loaded: the green arrow
// beside the target, the green check, the red cross and the red arrow beside the typed key.
#include <QImage>

enum class Mark { GreenArrow, GreenCheck, RedCross, RedArrow };

// Transparent outside the mark, so the silver ground under it shows.
QImage MarkPicture(Mark mark, int width, int height);
