// The keypad trainer's help text, shown in its help panel.
#include "practice/numbunit.h"

// Holds the help as a list of text pointers, one per heading, paragraph or blank line.
// Neighbouring literals without a comma join into one entry, so a long paragraph spans several
// source lines; a missing comma would merge a heading with its text, and an extra one would split
// a paragraph. No count is stored: the final nullptr marks the end and must stay last. A const
// array is local to its file by default, so other units can link to it only if an extern
// declaration comes first.
const char *const KeypadHelpText[] = {
    "Learning the Numeric Keypad",
    "",
    "The numeric keypad at the right of your keyboard lets you enter numbers quickly with one "
    "hand. Before you begin, turn on Num Lock (the Num Lock light on your keyboard is lit). "
    "While Num Lock is off the digit keys move the cursor instead of typing numbers.",
    "",
    "The home row",
    "Rest your right hand on the middle row of the keypad, the keys 4, 5 and 6, marked \"Home\" "
    "on the picture when the window opens. Your index finger rests on 4, your middle finger on 5 "
    "and your ring finger on 6. Your little finger rests on the lower part of the tall + key. "
    "Your thumb types the 0 key, and your little finger also reaches Enter. The 5 key has a small "
    "bump on most keyboards, so you can find the home row without looking.",
    "",
    "Typing a series",
    "Press the Spacebar to begin. A set of eight characters appears in the display at the top of "
    "the keypad. Type it on the keypad; each key you type shows under the set, and a wrong key "
    "shows as \"*\" with a beep. When the eighth key is typed, press Enter for the next set. "
    "After the last set of the series your figures appear: the seconds the series took, your words "
    "per minute (five keys count as one word) and the percentage of keys you typed correctly. "
    "The column at the left lists the characters you missed, the column at the right those you "
    "typed correctly. Press Escape during a set to stop the series and see the figures so far; "
    "press Escape again to leave the keypad trainer.",
    "",
    "The three formats",
    "Numbers: amounts such as 47588.48, with the decimal point.",
    "Dates: dates such as 12/11/97, with the / key.",
    "Everything: any of the keypad characters, the digits, the point and / * - +.",
    "Choose a format with its button before you press the Spacebar.",
    "",
    "The buttons",
    "See Keys writes the numbers and signs on every key of the picture; Hide Keys leaves the keys "
    "blank again, so you learn to type without looking. Exit Keypad goes back to the opening "
    "screen and the main menu.",
    "",
    "The Options menu",
    "Choose how many sets a series has: four, six, eight, ten or twelve. \"Use Guides on Keys\" "
    "marks the next key to type on the picture with a yellow box; \"Don't Use Guides on Keys\" "
    "turns the marks off. The menus and buttons rest while a series runs.",
    "",
    "How fast?",
    "Practise until you reach about 25 words per minute with few errors. For data entry work "
    "aim at 35 words per minute or more.",
    nullptr,
};
