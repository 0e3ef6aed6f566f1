// The speed tests' instructions, shown in the window until a test starts.
#include "practice/Tunit1.h"

// Holds the instructions as one string per paragraph, with empty strings as blank lines between
// them. Neighbouring literals without a comma join into a single entry, so a comma decides where a
// paragraph ends. The closing null pointer marks the end, and new text goes before it.
const char *const TestsHelpText[] = {
    "How the speed test works",
    "",
    "Press the Spacebar and ten lines of text appear. Type each line on the row under it. The "
    "clock starts when you type the first letter, not when the lines appear, so take your time "
    "to get ready.",
    "",
    "A letter you miss is not skipped: the pointer stays where it is and you type the letter "
    "again. A miss costs you only time, and it counts against your actual speed.",
    "",
    "At the end of each line \"<E>\" appears: press Enter or the Spacebar to go to the next line. "
    "With \"No Enter\" you go on to the next line by yourself.",
    "",
    "Press Escape to end a test early and see your figures; press Escape again, or click "
    "\"Exit\", to leave the speed tests. \"Test #\" lets you choose another test file, and "
    "\"Colors\" changes the colors of the window.",
    nullptr,
};
