// Draws the keyboard pictures from the guide's own key tables, so every key lies where the
// program boxes it: "vorpix4.bmp" (lettered) and "vorpix5.bmp" (blank) for the large layout,
// "vorpix9.bmp" (lettered) and "vorpix8.bmp" (blank) for the 640 x 480 one; the keypad
// trainer's "numpad.bmp" (pix_keypad.cpp); and the lessons window's finger chart
// "outline.bmp" (pix_outline.cpp) over the small lettered one.
//
//   pixgen OUTDIR              the four pictures, 24-bit BMP
//   pixgen --preview OUTDIR    also PNGs of the main window's picture area: every box drawn over
//                              the lettered picture, and guide frames with hands, for a look
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "main/Guide.h"
#include "main/Hands.h"
#include "main/Keys.h"
#include "platform/Services.h"
#include "platform/Timers.h"
#include "practice/KeypadKeys.h"
#include "practice/LessonOutlines.h"

QImage DrawKeypadPicture();  // pix_keypad.cpp

QImage DrawFingerChart(const QImage &lettered);  // pix_outline.cpp

namespace {
// The picture's palette; the tests read it back.
const QColor CaseColour(198, 200, 196);
const QColor BorderColour(72, 74, 80);
const QColor FaceColour(246, 246, 242);
const QColor LegendColour(24, 24, 28);

// Keys no drill asks for, so the picture reads as a keyboard: client coordinates, right and
// bottom edges excluded, as the guide's boxes.
struct PlainKey {
  const char *Legend;
  HighlightKey Small, Large;  // only the rectangle is used
};
constexpr PlainKey PlainKeys[] = {
    {"Backspace", {480, 229, 535, 258, 0, 0}, {600, 286, 675, 323, 0, 0}},
    {"Tab", {97, 262, 135, 291, 0, 0}, {119, 328, 169, 365, 0, 0}},
    {"Del", {493, 262, 535, 291, 0, 0}, {618, 328, 675, 365, 0, 0}},
    {"Caps", {97, 295, 144, 324, 0, 0}, {119, 370, 180, 407, 0, 0}},
    {"Ctrl", {97, 363, 160, 385, 0, 0}, {119, 457, 199, 487, 0, 0}},
    {"Alt", {192, 363, 262, 385, 0, 0}, {240, 457, 332, 487, 0, 0}},
    {"Alt", {366, 363, 436, 385, 0, 0}, {464, 457, 556, 487, 0, 0}},
    {"Ctrl", {474, 363, 535, 385, 0, 0}, {595, 457, 675, 487, 0, 0}},
};

struct PictureKey {
  QRect Box;          // picture pixels inside the box, right and bottom edges included
  std::string Upper;  // shifted legend, or the only one
  std::string Lower;  // unshifted legend under it
  bool Word = false;  // a key name rather than a character
  // Where the program writes each legend's caption (picture pixels); the small pictures put
  // their legends there in the caption font, so a caption written over a key covers its legend.
  QPoint UpperAt, LowerAt;
};

QRect BoxIn(const PicturePlace &pic, int left, int top, int right, int bottom) {
  return QRect(QPoint(left - pic.Left, top - pic.Top), QPoint(right - 1 - pic.Left, bottom - 1 - pic.Top));
}

std::vector<PictureKey> KeysOf(bool small) {
  const PicturePlace &pic = small ? SmallPicture : LargePicture;
  std::vector<PictureKey> keys;
  // The drill's characters: those sharing a box are one key, the shifted one above.
  for (const DrillKey &k : DrillKeys) {
    const KeyPlace &p = k.Place(small);
    const RowSpan &row = RowOf(k.Row, small);
    QRect box = BoxIn(pic, p.BoxLeft, row.Top, p.BoxRight, row.Bottom);
    PictureKey *key = nullptr;
    for (auto &existing : keys)
      if (existing.Box == box) key = &existing;
    if (!key) key = &keys.emplace_back(PictureKey{box, {}, {}, false, {}, {}});
    const bool letter = k.Char >= 'a' && k.Char <= 'z';
    const std::string legend(1, letter ? char(k.Char - 'a' + 'A') : k.Char);
    // The small pictures' legends stand where the lessons' outlines write over them with a
    // clear brush; the main window's guide fills its box before it writes a caption.
    QPoint at(p.LabelX - pic.Left, p.LabelY - pic.Top);
    if (const std::optional<LabelPoint> over = OutlineLabelPoint(legend[0]); small && over)
      at = QPoint(over->X - LessonsPicture.Left, over->Y - LessonsPicture.Top);
    if (letter || k.Shift != ShiftSide::None) {
      key->Upper = legend;
      key->UpperAt = at;
    } else {
      key->Lower = legend;
      key->LowerAt = at;
    }
  }
  const KeyPlace &space = SpacebarKey.Place(small);
  const RowSpan &spaceRow = RowOf(KeyRow::Spacebar, small);
  keys.push_back({BoxIn(pic, space.BoxLeft, spaceRow.Top, space.BoxRight, spaceRow.Bottom), {}, {}, true, {}, {}});
  for (const HighlightPlaces *h : {&LeftShiftKey, &RightShiftKey, &EnterKey}) {
    const HighlightKey &r = small ? h->Small : h->Large;
    keys.push_back({BoxIn(pic, r.Left, r.Top, r.Right, r.Bottom), h->Text, {}, true, {}, {}});
  }
  for (const PlainKey &k : PlainKeys) {
    const HighlightKey &r = small ? k.Small : k.Large;
    keys.push_back({BoxIn(pic, r.Left, r.Top, r.Right, r.Bottom), k.Legend, {}, true, {}, {}});
  }
  return keys;
}

// The key inside its box: a background rim of one pixel, a one-pixel border with cut corners,
// then the face.
void DrawKeyFace(QPainter &p, const QRect &box) {
  const QRect outer = box.adjusted(1, 1, -1, -1);
  p.fillRect(outer.adjusted(1, 1, -1, -1), FaceColour);
  p.fillRect(QRect(outer.left() + 1, outer.top(), outer.width() - 2, 1), BorderColour);
  p.fillRect(QRect(outer.left() + 1, outer.bottom(), outer.width() - 2, 1), BorderColour);
  p.fillRect(QRect(outer.left(), outer.top() + 1, 1, outer.height() - 2), BorderColour);
  p.fillRect(QRect(outer.right(), outer.top() + 1, 1, outer.height() - 2), BorderColour);
}

QFont LegendFont(int pixels) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixels);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

// Centres text in area, shrinking the font until it fits.
void DrawLegend(QPainter &p, const QRect &area, const std::string &text, int pixels) {
  QFont f = LegendFont(pixels);
  while (pixels > 6) {
    QFontMetrics fm(f);
    if (fm.horizontalAdvance(QString::fromLatin1(text.c_str())) <= area.width() && fm.height() <= area.height() + 3)
      break;
    f = LegendFont(--pixels);
  }
  p.setFont(f);
  p.setPen(LegendColour);
  p.drawText(area, Qt::AlignCenter, QString::fromLatin1(text.c_str()));
}

QImage DrawPicture(bool small, bool lettered) {
  const PicturePlace &pic = small ? SmallPicture : LargePicture;
  QImage img(pic.Width, pic.Height, QImage::Format_RGB888);
  img.fill(CaseColour);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  const int letterPx = small ? 12 : 15, pairPx = small ? 10 : 13, wordPx = small ? 9 : 11;
  for (const PictureKey &k : KeysOf(small)) {
    DrawKeyFace(p, k.Box);
    if (!lettered) continue;
    const QRect face = k.Box.adjusted(3, 2, -3, -2);
    if (small && !k.Word) {
      // The captions' font on the 640 x 480 screens: 8 points bold at 96 pixels per inch.
      const TFont caption = FontOf("MS Sans Serif", 11, fsBold, clBlack);
      if (!k.Upper.empty()) DrawAnsiText(p, k.UpperAt, k.Upper, caption);
      if (!k.Lower.empty()) DrawAnsiText(p, k.LowerAt, k.Lower, caption);
    } else if (k.Word)
      DrawLegend(p, face, k.Upper, wordPx);
    else if (k.Lower.empty())
      DrawLegend(p, face, k.Upper, letterPx);
    else {
      const int half = face.height() / 2;
      DrawLegend(p, QRect(face.left(), face.top(), face.width(), half), k.Upper, pairPx);
      DrawLegend(p, QRect(face.left(), face.top() + half, face.width(), face.height() - half), k.Lower, pairPx);
    }
  }
  return img;
}

bool Save(const QImage &img, const std::string &path) {
  if (img.save(QString::fromLocal8Bit(path.c_str()), "BMP")) return true;
  std::fprintf(stderr, "pixgen: cannot write %s\n", path.c_str());
  return false;
}

// The main window's picture area as the guide draws on it.
QImage Client(bool small, const QImage &picture, const TCanvas &canvas) {
  const PicturePlace &pic = small ? SmallPicture : LargePicture;
  QImage img(pic.Left + pic.Width + 20, pic.Top + pic.Height + 20, QImage::Format_RGB888);
  img.fill(ToQColor(0x00804000));
  QPainter p(&img);
  p.drawImage(pic.Left, pic.Top, picture);
  canvas.Paint(p);
  return img.copy(pic.Left - 10, pic.Top - 10, pic.Width + 20, pic.Height + 20);
}

bool Preview(const std::string &dir) {
  bool ok = true;
  for (bool small : {false, true}) {
    Gv.Small640Layout = small;
    Screen.Override(small ? 640 : 800, 96);
    const QImage picture = DrawPicture(small, true);
    const std::string tag = small ? "small" : "large";

    TCanvas boxes;
    boxes.Brush.Style = bsClear;
    boxes.Pen.Color = clRed;
    for (int n = 1; n <= DrillKeyCount; ++n) {
      SetKeyBox(n);
      boxes.Rectangle(Guide.KeyBoxLeft, Guide.KeyBoxTop, Guide.KeyBoxRight, Guide.KeyBoxBottom);
    }
    SetKeyBoxSpacebar();
    boxes.Rectangle(Guide.KeyBoxLeft, Guide.KeyBoxTop, Guide.KeyBoxRight, Guide.KeyBoxBottom);
    for (const HighlightPlaces *h : {&LeftShiftKey, &RightShiftKey, &EnterKey}) {
      const HighlightKey &r = small ? h->Small : h->Large;
      boxes.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    ok &= Save(Client(small, picture, boxes).scaled(picture.width() * 2 + 40, picture.height() * 2 + 40), dir + "/boxes-" + tag + ".png");

    // Each frame of a few targets, the way the timer shows them.
    for (char target : std::string("qQbp\\=6`yhaJ:\r")) {
      Guide = GuideState{};
      Guide.TargetChar = target;
      SetKeyBoxForChar();
      SelectHandForKey();
      if (target == '\r') Guide.RightHandFlag = true;
      DrillWait wait{10, target == '\r' ? 12 : 3, true, false};
      for (int step = 1; step <= 3; ++step) {
        TCanvas canvas;
        canvas.Pen.Color = clNavy;
        canvas.Pen.Width = 2;
        Guide.HandStep = std::int16_t(step);
        TTimer timer(400, true);
        BeginnersTimerTick(timer, [&] { DrawHands(canvas, wait); });
        if (canvas.Ops().empty()) break;
        const std::string name = target == '\r' ? "enter" : target == '\\' ? "backslash" : target == ':' ? "colon"
                                 : target >= 'A' && target <= 'Z' ? std::string("cap") + target : std::string(1, target);
        ok &= Save(Client(small, picture, canvas), dir + "/hand-" + tag + "-" + name + "-" + char('0' + step) + ".png");
        if (Guide.HandStep == 1) break;
      }
    }
  }
  return ok;
}
}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  bool preview = !args.empty() && args[0] == "--preview";
  if (preview) args.erase(args.begin());
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: pixgen [--preview] OUTDIR\n");
    return 2;
  }
  const std::string dir = args[0];
  bool ok = Save(DrawPicture(false, true), dir + "/" + LargeLetteredPicture) &&
            Save(DrawPicture(false, false), dir + "/" + LargeBlankPicture) &&
            Save(DrawPicture(true, true), dir + "/" + SmallLetteredPicture) &&
            Save(DrawPicture(true, false), dir + "/" + SmallBlankPicture) &&
            Save(DrawKeypadPicture(), dir + "/" + KeypadPicture) &&
            Save(DrawFingerChart(DrawPicture(true, true)), dir + "/outline.bmp");
  if (ok && preview) ok = Preview(dir);
  return ok ? 0 : 1;
}
