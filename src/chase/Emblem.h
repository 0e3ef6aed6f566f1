#pragma once
// The small emblem on each side of the chase window's title: a key cap with a running letter.
#include <QImage>

QImage EmblemPicture(int width, int height);
