/*
 * Holds the lesson document as constant tables in document coordinates and turns its paragraphs
 * into lines of memo text. LayOutDocument takes the paragraphs in order, asks SlotAt how much room
 * the headings, buttons and picture leave at the current height, and fills that room word by word,
 * going on from one memo to the next. It never goes back up, so the paragraphs have to stand in
 * the order of their places. Text that finds no room is reported in the result's Problems rather
 * than thrown. HomeRowPicture is separate from this flow and only paints an image of the requested
 * size.
 */
#include "practice/LessonDocument.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

// A lesson's title and its topic share one Top: the title covers x 8 to 118 and the topic starts
// at 122. The paragraph table repeats these Tops by hand in Below(...), so moving a heading means
// changing the matching number there too. Headings with a Left under kBlockingLeft keep text off
// their whole height; a topic at 122 relies on the title beside it for that.
const std::array<DocHeading, 23> DocHeadings = {{
    {"Panel1", "Introduction:", HeadingKind::Lesson, 8, 0, 140},
    {"Panel2", "Purpose of These Lessons", HeadingKind::Sub, 8, 39, 320},
    {"Panel3", "Practice Session Tips", HeadingKind::Sub, 8, 280, 320},
    {"Panel4", "Using Correct Posture", HeadingKind::Sub, 8, 441, 320},
    {"Panel5", "Lesson 1:", HeadingKind::Lesson, 8, 646, 110},
    {"Panel6", "Home Row Keys", HeadingKind::Sub, 122, 646, 360},
    {"Panel15", "Lesson 2:", HeadingKind::Lesson, 8, 976, 110},
    {"Panel16", "Add g,h, and e,u,i,o", HeadingKind::Sub, 122, 976, 360},
    {"Panel21", "Lesson 3:", HeadingKind::Lesson, 8, 1405, 110},
    {"Panel22", "Do All Top Row Keys", HeadingKind::Sub, 122, 1405, 360},
    {"Panel23", "Lesson 4:", HeadingKind::Lesson, 8, 1625, 110},
    {"Panel24", "Add v,b,n,m", HeadingKind::Sub, 122, 1625, 360},
    {"Panel25", "Lesson 5:", HeadingKind::Lesson, 8, 1830, 110},
    {"Panel26", "Do All Bottom Row Keys", HeadingKind::Sub, 122, 1830, 360},
    {"Panel27", "Lesson 6:", HeadingKind::Lesson, 8, 2135, 110},
    {"Panel28", "Doing Capital Letters", HeadingKind::Sub, 122, 2135, 360},
    {"Panel29", "Lesson 7:", HeadingKind::Lesson, 8, 2361, 110},
    {"Panel30", "Common Punctuation", HeadingKind::Sub, 122, 2361, 360},
    {"Panel31", "Lesson 8:", HeadingKind::Lesson, 8, 2683, 110},
    {"Panel32", "Numbers", HeadingKind::Sub, 122, 2683, 360},
    {"Panel33", "Lesson 9:", HeadingKind::Lesson, 8, 2883, 110},
    {"Panel34", "Symbols", HeadingKind::Sub, 122, 2883, 360},
    {"Panel35", "Good Luck with Your Typing!", HeadingKind::Closing, 5, 3136, 590},
}};

// Entry i belongs to lesson i + 1. Only the Top varies; left edge, width and height are shared
// constants, so the text beside each of these buttons is narrowed by the same amount.
const std::array<DocButton, 9> DocOutlineButtons = {{
    {"Button3", "Outline Home Row Keys", 723},
    {"Button13", "Outline g,h,e,u,i,o", 1051},
    {"Button4", "Outline Entire Top Row", 1488},
    {"Button17", "Outline v,b,n,m", 1728},
    {"Button19", "Outline Entire Bottom Row", 1899},
    {"Button21", "Outline Shift Keys", 2241},
    {"Button23", "Outline Punctuation", 2462},
    {"Button25", "Outline the Number Keys", 2784},
    {"Button27", "Outline Symbols", 2990},
}};
// The Tops 850 and 3035 are repeated in AfterButton(...) in the paragraph table and must change
// together with it.
const std::array<DocButton, 9> DocExerciseButtons = {{
    {"Button5", "Exercise 1: Home Row", 850},
    {"Button14", "Exercise 2: g,h,e,u,i,o", 1337},
    {"Button8", "Exercise 3: Entire Top Row", 1562},
    {"Button18", "Exercise 4: v,b,n,m", 1783},
    {"Button20", "Exercise 5: Entire Bottom Row", 2013},
    {"Button22", "Exercise 6: Do Capitals", 2321},
    {"Button24", "Exercise 7: Punctuation", 2542},
    {"Button26", "Exercise 8: Numbers", 2835},
    {"Button28", "Exercise 9: Symbols", 3035},
}};

// The memos tile the document: each one's bottom is the next one's top. The line grid starts
// afresh at each memo's top, so moving a boundary shifts the height of the lines that follow in
// that memo.
const std::array<DocMemo, 3> DocMemos = {{{"Memo1", 0, 717}, {"Memo2", 717, 1618}, {"Memo3", 1618, kDocumentRange}}};

TFont MemoFont() { return FontOf("MS Sans Serif", 13, 0); }

namespace {
// The extra 1 matters because SlotAt counts a line that merely touches an obstacle as meeting it.
// A line starting exactly at the heading's lower edge would still be blocked; one pixel further
// down it is free.
constexpr int Below(int headingTop) { return headingTop + kHeadingHeight + 1; }
// The same extra pixel as in Below: a line starting here is no longer narrowed by the button above
// it.
constexpr int AfterButton(int buttonTop) { return buttonTop + kDocButtonHeight + 1; }
}  // namespace

// The lesson texts. Each heading's text starts below it; the buttons and the picture stand at
// the right, the text runs beside them.
const std::vector<DocParagraph> DocParagraphs = {
    // ---- Introduction
    {Below(39),
     "These lessons teach the keyboard a few keys at a time, the way touch typists learn it: "
     "each finger has its own keys, and after some practice it finds them without your eyes. "
     "Every lesson explains its new keys, outlines them in red on the keyboard picture below "
     "(the keys you already know in green) and ends with a short exercise to type."},
    {0,
     "Read a lesson, click its outline button to see where its keys are, then do its exercise. "
     "When you know the keys of a lesson, practise them in the Beginners section, where the "
     "tutor shows each key and the hand that types it. If you prefer, the beginners' drills "
     "can also be used instead of these lessons: they cover the same rows in the same order."},
    {Below(280),
     "Short, regular practice is better than a long session once a week. While you are still "
     "learning the keys, 15 or 20 minutes a day is plenty. Once you know all the keys and can "
     "type about 30 words per minute, practise for 30 to 40 minutes at a time in the "
     "Intermediate, Advanced and Gorvane sections. Take a short break when your hands or your "
     "eyes get tired."},
    {Below(441),
     "Sit up straight, with your feet flat on the floor and the keyboard in front of you at "
     "about the height of your elbows. Keep your wrists raised a little above the keyboard; "
     "do not rest them on the desk or on the keyboard's edge while you type."},
    {0,
     "Curve your fingers and rest them lightly on the home row: the left hand on A S D F, the "
     "right hand on J K L ; and one thumb on the space bar. Most keyboards have a small bump "
     "on the F and the J keys, so that your index fingers can find the home row without "
     "looking. After every key, let the finger return to its home key."},
    // ---- Lesson 1
    {Below(646),
     "The home row is where your fingers rest and where every reach starts. The picture shows "
     "the eight fingers on their home keys."},
    {0,
     "Place your fingers on A S D F and J K L ; now. Each finger types only its own home key "
     "in this lesson, and either thumb presses the space bar."},
    {0,
     "Click \"Outline Home Row Keys\" to see the keys on the picture below. Then click "
     "\"Exercise 1: Home Row\". The exercise shows four lines; type each line under its "
     "model and press Enter at its end. There is no timing, so take your time and do not "
     "look at the keyboard: look at the line you copy."},
    {AfterButton(850),
     "Try to move only the finger that types. The other fingers stay on their home keys and the "
     "hand stays still. Moving each finger on its own feels strange at first; it gets easier with "
     "every practice session."},
    // ---- Lesson 2
    {Below(976),
     "In this lesson the index fingers reach one key towards the middle of the keyboard: the left "
     "index finger takes G and the right index finger takes H."},
    {0,
     "A reach is made by one finger, not by the whole hand. Try this: rest your fingers on the "
     "home row and reach for the X key with your left ring finger, then come back. Now reach "
     "for the B key with your left index finger. Notice that the other fingers hardly move; "
     "they stay near their home keys, ready for the next key."},
    {0,
     "The middle fingers and the index fingers also reach up to the top row. The left middle "
     "finger takes E (above D). The right index finger takes U (above J), the right middle "
     "finger takes I (above K) and the right ring finger takes O (above L)."},
    {0,
     "Keep your eyes on the text. If you are not sure which finger types a key, click the "
     "\"Which Key?\" button at the right: it shows a keyboard with every finger's keys "
     "between red lines."},
    {0,
     "Outline the new keys with the button, then do the exercise: it mixes the new keys with "
     "the home row."},
    // ---- Lesson 3
    {Below(1405),
     "Now the rest of the top row. The left hand takes Q with the little finger, W with the "
     "ring finger, and R and T with the index finger. The right hand takes Y with the index "
     "finger and P with the little finger."},
    {0,
     "T and Y are harder than the other keys: they lie between the hands and each is a long "
     "reach for its index finger. Reach up and inward, then return to F or J."},
    {0, "Outline the whole top row, then do the exercise."},
    // ---- Lesson 4
    {Below(1625),
     "The index fingers reach down to the bottom row: V and B are typed by the left index "
     "finger, N and M by the right index finger."},
    {0,
     "The B key lies closer to the right hand, but it is taken by the left index finger. "
     "Reach down and to the right from F, then come straight back."},
    // ---- Lesson 5
    {Below(1830),
     "The rest of the bottom row: the left little finger takes Z, the left ring finger X and "
     "the left middle finger C. The right middle finger types the comma and the right ring "
     "finger the period."},
    {0,
     "Z and X are hard for beginners, because the little and ring fingers are weak and the reach "
     "is down and to the left. Go slowly until they feel natural."},
    {0,
     "You now know all the letters. Practise the three letter rows in the Beginners section "
     "until you can type 10 letters in 12 seconds or less, then go on to the capitals."},
    // ---- Lesson 6
    {Below(2135),
     "A capital letter needs the Shift key of the other hand: for a letter of the left hand, "
     "hold the right Shift key with the right little finger; for a letter of the right hand, "
     "the left Shift key with the left little finger."},
    {0,
     "Press and hold the Shift key first, then type the letter, then let go of Shift. The "
     "Beginners section can mix capitals into its drills: click its \"Add Capitals\" button."},
    // ---- Lesson 7
    {Below(2361),
     "The common punctuation marks are shifted keys: the question mark is Shift and the / key, "
     "the colon Shift and the ; key, the quotation marks Shift and the ' key, the exclamation "
     "mark Shift and 1, and the parentheses Shift and 9 and 0. The hyphen needs no Shift; it is "
     "typed by the right little finger, as are the ; and ' keys."},
    {0,
     "Use the Shift key of the other hand, as for capitals. The number row is a long reach, so "
     "keep the other fingers near the home row while you reach up."},
    {0,
     "Now review all the keys in the Beginners section until you can type 10 keys in 10 "
     "seconds or less. Its \"View Charts\" button shows your speed and accuracy for each key, "
     "so you can see which keys need more practice."},
    // ---- Lesson 8
    {Below(2683),
     "The numbers are on the number row, above the top row, and need no Shift key. Each finger "
     "reaches up from its home key: 1 with the left little finger, 2 ring, 3 middle, 4 and 5 "
     "index; 7 and 8 right index and middle, 9 ring and 0 little."},
    {0,
     "The 6 key is usually taken by the left index finger, since it is closer to it."},
    // ---- Lesson 9
    {Below(2883),
     "The symbols are the shifted number keys and the keys at the right of the letters. Many of "
     "them, such as - = [ ] ; ' / and the backslash, are typed by the right little finger, so "
     "they take some practice."},
    {0,
     "Outline the symbols to see where they are, then do the last exercise."},
    {AfterButton(3035),
     "Once you know all the keys, go for speed: the Intermediate, Advanced and Gorvane sections "
     "train it with letter groups, phrases and sentences."},
};

// Collects the rectangles that text has to avoid, in document coordinates. Their order has no
// influence on SlotAt's answer. A new control that stands over the memos must be added here, or
// the text will run beneath it.
std::vector<QRect> DocumentObstacles() {
  std::vector<QRect> r;
  for (const DocHeading &h : DocHeadings) r.emplace_back(h.Left, h.Top, h.Width, kHeadingHeight);
  // Both tables have the same array type, so pointers to them can share one loop without copying
  // either table.
  for (const auto *buttons : {&DocOutlineButtons, &DocExerciseButtons})
    for (const DocButton &b : *buttons) r.emplace_back(kDocButtonLeft, b.Top, kDocButtonWidth, kDocButtonHeight);
  r.emplace_back(kHomeRowLeft, kHomeRowTop, kHomeRowWidth, kHomeRowHeight);
  return r;
}

namespace {
// Text beside an obstacle keeps this far from it; one starting this near the memo's left edge
// takes the whole line.
constexpr int kObstacleGap = 10, kBlockingLeft = 60, kRightSafety = 8;

// The room for one line of text. Width is in pixels from the text's left edge and means nothing
// when Blocked is set.
struct Slot {
  bool Blocked;
  int Width;
};

// Finds the room for a line whose upper edge is at top. Any obstacle at the left blocks the line
// altogether; otherwise the leftmost obstacle that meets the line sets its right end. With no
// obstacle near, the line gets the memo's width less its margins and kRightSafety.
Slot SlotAt(const std::vector<QRect> &obstacles, int top, int lineHeight) {
  const int textLeft = kMemoLeft + kMemoTextMargin;
  int right = kMemoLeft + kMemoWidth - kMemoTextMargin - kRightSafety;
  for (const QRect &o : obstacles) {
    // Touching counts as meeting. For a line at 100 with height 16, an obstacle starting at 116
    // still counts and one starting at 117 does not; one whose top plus height is 100 counts, and
    // 99 does not. The sum is used because QRect::bottom() is one less than top plus height.
    if (o.top() > top + lineHeight || o.top() + o.height() < top) continue;
    if (o.left() < kBlockingLeft) return {true, 0};
    right = std::min(right, o.left() - kObstacleGap);
  }
  return {false, right - textLeft};
}

// Splits at spaces only. Runs of spaces give no empty words, so the layout can join words with
// exactly one space.
std::vector<std::string> Words(const char *text) {
  std::vector<std::string> out;
  std::string w;
  for (const char *p = text; *p; ++p) {
    if (*p == ' ') {
      if (!w.empty()) out.push_back(w);
      w.clear();
    } else {
      w += *p;
    }
  }
  // The last word has no space after it to push it out.
  if (!w.empty()) out.push_back(w);
  return out;
}
}  // namespace

// Breaks the paragraphs into lines for a given line height and text measure. Both must match the
// font the memos really show, since a line's place on screen follows only from its index.
// lineHeight must be above zero, or the search for a paragraph's Top would never end. The caller
// should look at Problems: a paragraph listed there may have been cut short.
DocumentLayout LayOutDocument(int lineHeight, const std::function<int(const std::string &)> &width) {
  DocumentLayout out;
  const std::vector<QRect> obstacles = DocumentObstacles();
  std::size_t memo = 0;
  int line = 0;  // next line of that memo
  auto lineTop = [&] { return DocMemos[memo].Top + kMemoTextMargin + line * lineHeight; };
  auto fits = [&] { return lineTop() + lineHeight <= DocMemos[memo].Bottom - kMemoTextMargin; };
  // Moves to the next line, into the next memo past this one's end; false past the last.
  auto advance = [&] {
    // The line is raised before the check and stays raised on failure. Past the last memo's end
    // fits() therefore remains false, and later paragraphs are reported instead of written.
    ++line;
    if (fits()) return true;
    if (memo + 1 >= DocMemos.size()) return false;
    ++memo;
    line = 0;
    return true;
  };
  auto put = [&](const std::string &text) {
    // Lines skipped on the way become empty strings, which push the text down to its height in the
    // memo. Nothing is added after the last text line.
    auto &lines = out.MemoLines[memo];
    while (int(lines.size()) <= line) lines.emplace_back();
    lines[std::size_t(line)] = text;
  };
  bool first = true;
  for (const DocParagraph &para : DocParagraphs) {
    // The first 30 characters identify the paragraph in the messages.
    const std::string start = std::string(para.Text).substr(0, 30);
    // A Top of 0 means that the paragraph follows the one before it.
    if (para.Top > 0) {
      // Top is a lower limit, not an exact place: the text starts on the first grid line at or
      // below it that no heading blocks. If the memos run out, the break ends only this search,
      // and the check before writing reports the paragraph.
      while (lineTop() < para.Top || SlotAt(obstacles, lineTop(), lineHeight).Blocked)
        if (!advance()) break;
    } else if (!first) {
      advance();  // a blank line between paragraphs
    }
    first = false;
    const std::vector<std::string> words = Words(para.Text);
    std::size_t next = 0;
    while (next < words.size()) {
      // Asked again for each line, so text narrows beside a button and widens again below it.
      Slot slot = SlotAt(obstacles, lineTop(), lineHeight);
      // The rest of the paragraph is dropped here, and the entry in Problems is the only sign of
      // it.
      if (slot.Blocked || !fits()) {
        out.Problems.push_back("\"" + start + "...\" runs under a heading at y " + std::to_string(lineTop()));
        break;
      }
      // The first word is taken without measuring, so each pass uses up at least one word and the
      // loop ends even if a word is too wide. Further words join while the whole joined string,
      // measured afresh, still fits.
      std::string text = words[next++];
      while (next < words.size() && width(text + " " + words[next]) <= slot.Width) text += " " + words[next++];
      if (width(text) > slot.Width)
        out.Problems.push_back("\"" + text + "\" is wider than its line at y " + std::to_string(lineTop()));
      put(text);
      // Advances only while words remain, so the line after the paragraph is left to the call
      // below the loop.
      if (next < words.size() && !advance()) {
        out.Problems.push_back("\"" + start + "...\" runs past the document's end");
        break;
      }
    }
    // Leaves the paragraph's last line. A following paragraph with Top 0 advances once more, which
    // makes the one blank line between them.
    advance();
  }
  return out;
}

// Eight fingertips resting on the home keys A S D F and J K L ;, the thumbs on the space bar.
QImage HomeRowPicture(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so the background must be filled before anything is drawn.
  img.fill(QColor(198, 200, 196));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const char *keys[] = {"A", "S", "D", "F", "J", "K", "L", ";"};
  const int key = 26, gap = 4, spread = 18;
  // 8 * 26 + 7 * 4 + 18 = 254 pixels. A picture narrower than that loses keys at both sides.
  const int rowWidth = 8 * key + 7 * gap + spread;
  // The 24 pixels under the keys hold a gap of 6, the space bar's 14 and a margin of 4.
  const int left = (width - rowWidth) / 2, top = height - key - 24;
  QFont f("Liberation Sans");
  // A size in pixels keeps the letters in proportion to the fixed 26 pixel keys whatever the
  // screen's resolution.
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  for (int i = 0; i < 8; ++i) {
    // The spread separates the hands: F starts at left + 90 and J at left + 138, which leaves 22
    // pixels between the two keys instead of 4.
    const int x = left + i * (key + gap) + (i >= 4 ? spread : 0);
    const QRectF box(x, top, key, key);
    p.setPen(QPen(QColor(72, 74, 80), 1));
    p.setBrush(QColor(246, 246, 242));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(QColor(24, 24, 28));
    p.drawText(box.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, keys[i]);
    // The finger: a rounded tip over the upper half of its key, rising out of the picture's top.
    const qreal fw = key - 8, fx = x + 4;
    QPainterPath finger;
    finger.moveTo(fx, 0);
    finger.lineTo(fx, top + 4);
    // The arc's box is centred on top + 4, where the straight side ended, so the two join without
    // a step. It runs from the left through the lowest point, at top + 10, to the right. The path
    // stays open along the picture's upper edge: the fill closes it, but no outline is drawn
    // there.
    finger.arcTo(QRectF(fx, top - 2, fw, 12), 180, 180);
    finger.lineTo(fx + fw, 0);
    p.setPen(QPen(QColor(128, 0, 0), 1.5));
    // The fill is slightly transparent and painted after the letter, so the key still shows
    // faintly through the finger.
    p.setBrush(QColor(240, 205, 180, 220));
    p.drawPath(finger);
  }
  // The space bar and the two thumbs.
  const QRectF space(left + 3 * (key + gap), top + key + 6, 2 * key + gap + spread + 2 * gap, 14);
  p.setPen(QPen(QColor(72, 74, 80), 1));
  p.setBrush(QColor(246, 246, 242));
  p.drawRoundedRect(space, 3, 3);
  p.setPen(QPen(QColor(128, 0, 0), 1.5));
  p.setBrush(QColor(240, 205, 180, 220));
  p.drawEllipse(QRectF(space.left() + 6, space.top() - 3, 16, 10));
  // 22 is the thumb's width of 16 plus the same inset of 6 that the left thumb has.
  p.drawEllipse(QRectF(space.right() - 22, space.top() - 3, 16, 10));
  return img;
}
