// The text blocks of the help page, one per memo, each written to fit between its headings.
#include "practice/HelpTexts.h"

#include <iterator>

namespace {

// Paragraphs are separated by an empty line.
constexpr const char *kTexts[] = {
    // 0: not a memo
    "",
    // Memo1: Introduction to Gorvane
    "Welcome to the Gorvane Typing Tutor. Whether you have never typed with more than two fingers "
    "or you already type well and want more speed, the tutor takes you from the home row to whole "
    "sentences at your own pace.\n\n"
    "All you need is to know how to use a mouse and a menu. Everything starts from the menu bar of "
    "the main window: Lessons teach the keyboard step by step, Beginners drills single keys with a "
    "picture of the keyboard and animated hands, Intermediate has you copy whole lines, Advanced "
    "gives you four lines at a time, Gorvane races you against letters that appear by themselves, "
    "Word Sweep is a word game, and Tests measures your speed. Each section has help of its own "
    "on this page; the buttons at the top and bottom jump to it.\n\n"
    "Up to four people, for example the members of a family, can share the tutor. The first time, "
    "type your first name (10 letters or less) in the box of the name panel and click OK. The next "
    "time, just click your name in the list and then OK. The tutor keeps each person's progress "
    "from the beginners' drills and shows it in the charts. To make room for a new person, check "
    "an old name and click \"Delete Name\".",
    // Memo2: Using the Beginners Section, first part
    "Work your way down the Beginners menu: start with \"Home Row Only\", and move on when you "
    "can type those keys without looking. Each drill shows one key at a time. The key is boxed on "
    "the keyboard picture, and the comment box below the key to type tells you which finger "
    "reaches it and from where.\n\n"
    "The keyboard picture can show the letters on the keys or hide them: \"See All Keys\" and "
    "\"Hide Keys\" switch between the two. Hiding them is a good test of what you know.",
    // Memo3: Using the Beginners Section, second part
    "Keep your fingers on the home row: the left hand on A S D F, the right hand on J K L ;, with "
    "the thumbs over the space bar. Press the space bar to begin a set; the seconds counter starts "
    "with it.\n\n"
    "After a short delay (2 seconds unless you change it) a hand is drawn over the picture and "
    "moves from the home row to the key in two steps, showing the direction and the distance of "
    "the reach. For a capital letter the hand on the other side is shown on its Shift key. If you "
    "do not want to wait, press the space bar: the hand appears at once and the movement is shown "
    "again.\n\n"
    "Type the key. A correct key is marked with a check, a wrong one with a cross, and the same key "
    "comes again until you hit it. At the end of a set press Enter (when Enter is on) and your "
    "results appear: the time of the set, the keys missed, your slowest key, your best time and "
    "the percentage correct for this session and for the last one. Press the space bar for the next "
    "set. Escape leaves the drill and gives you the main menu again.",
    // Memo4: Selecting Options (beginners)
    "The buttons beside the keyboard picture change how the drill works. They can be used between "
    "sets.\n\n"
    "Hand Delay: how long the tutor waits before it draws the hand, from immediately up to 8 "
    "seconds. A longer delay makes you find the key yourself before you get the hint.\n\n"
    "10 Letters, 20 Letters, 30 Letters: the number of keys in a set.\n\n"
    "Beep On, Beep Off: a beep on every wrong key. The beep is on unless you turn it off.\n\n"
    "Colors: opens a panel where you choose the colours of the drill, the hand and the keyboard "
    "box; \"Default Colors\" puts the usual colours back.\n\n"
    "View Charts: four bar charts of your speed and accuracy for every key, for this session and "
    "for the last session. A session lasts from the moment you start the tutor until you close "
    "it. The charts of the last session are kept for each user separately, so every member of the "
    "family sees his or her own.\n\n"
    "See All Keys, Hide Keys: the letters on the keyboard picture shown or hidden.\n\n"
    "Add Capitals, No Capitals: with capitals about half of the letters come as capitals, to be "
    "typed with the Shift key of the other hand.\n\n"
    "Add Enter, No Enter: whether a set ends with the Enter key. Enter is on unless you turn it "
    "off.",
    // Memo5: Intermediate introduction
    "The intermediate section has you type whole lines instead of single keys. It runs in the main "
    "window, with the same keyboard picture and guide hands as the beginners' drills, so help is "
    "still at hand when you need it.\n\n"
    "Choose what to type from the Intermediate menu: common letter combinations, easy phrases and "
    "clauses, or short sentences. A line appears above the typing area; type it letter by letter. "
    "The next key is boxed on the keyboard picture and the hand shows the reach after the hand "
    "delay. A wrong key shows as \"*\"; Backspace takes the last key back so you can correct it. "
    "When the line is done, press Enter.\n\n"
    "After each line the figures show the seconds you took, your raw speed in words per minute, "
    "your speed with the errors counted, your best speed, the number of errors and your accuracy.\n\n"
    "The speed buttons along the top choose where in the file you work: with letter combinations "
    "each button stands for one combination (\"ck\" and onwards), with phrases and sentences for a "
    "group of line numbers. Click one to go there; from then on the lines advance by themselves. "
    "Escape leaves the section.",
    // Memo6: Intermediate options
    "Hand Delay: how long the tutor waits before the hand is drawn, from immediately up to 8 "
    "seconds.\n\n"
    "Beep On, Beep Off: a beep on every wrong key.\n\n"
    "Colors: the colours of the section; \"Default Colors\" puts the usual ones back.\n\n"
    "See All Keys, Hide Keys: the letters on the keyboard picture shown or hidden.\n\n"
    "Add Enter, No Enter: whether each line ends with the Enter key.",
    // Memo7: Advanced introduction
    "The advanced window gives you four lines at a time: phrases and clauses, or easy, normal or "
    "harder sentences, chosen from the Advanced menu. Press the space bar to begin; the timer "
    "starts with it. Type each line under its model line. Escape ends the exercise early and shows "
    "your figures when you have typed at least one line; a second Escape takes you back to the "
    "main window.",
    // Memo8: Advanced options
    "Repeat: the same four lines again, to beat your last speed.\n\n"
    "Beep On, Beep Off: a beep on every wrong key. The beep is off unless you turn it on.\n\n"
    "Add Enter, No Enter: with Enter, every line ends with the Enter key; without it (the usual "
    "way) the next line begins by itself, as text wraps in a word processor.\n\n"
    "Colors: the colours of the letter area, its frame, the panels and the status bar; the default "
    "colours can be put back.\n\n"
    "See All Keys, Hide Keys: the letters on the keyboard picture shown or hidden.\n\n"
    "Bold Font, Regular Font, Italics On, Italics Off: how the letters to type are drawn.",
    // Memo9: Gorvane (the chase) introduction
    "Gorvane is the heart of the tutor: a race against the letters. Open it with \"Do Gorvane\" "
    "in the Gorvane menu and press the space bar. Two lines of text appear letter by letter, at a "
    "speed you can adjust, and you type them under the letters as they come. A wrong key shows as "
    "\"*\".\n\n"
    "The letters start without you, so at first you are behind. Your goal is to catch up on the "
    "second line: to come within one letter of the letter that is appearing, with at least 95 "
    "percent of your keys correct so far. Your accuracy is counted after every letter, so careless "
    "speed does not pay. When you catch up, \"Congratulations!\" blinks and the run ends.\n\n"
    "After each run the statistics panel shows the speed of the letters, your speed, your best "
    "speed, your errors and your accuracy, and a comment on how you did. The comments can be "
    "quite teasing; if that is not your taste, ask for kind ones (see the options below).\n\n"
    "Use Repeat to try the same two lines again until you catch them, then press the space bar for "
    "the next two. Escape stops a run, and between runs takes you back to the main window.",
    // Memo10: Gorvane options
    "Repeat: the same two lines for the next run.\n\n"
    "Beep On, Beep Off: a beep on every wrong key. The beep is off unless you turn it on.\n\n"
    "Get Mean, Be Kind: the tone of the comments after each run, teasing or encouraging. \"Get "
    "Mean\" is the tone when the window opens.\n\n"
    "Adjust Speed: opens the speed panel. Move the scroll bar to make the letters appear faster or "
    "slower, and click \"Convert To WPM\" to measure the setting and see it in words per minute. "
    "Start slowly: a speed at which you can catch up teaches more than one at which you never do.\n\n"
    "Choose File: pick another text to type. The tutor's texts are files with the extension "
    "\"gvt\", one line of text per line of the file.\n\n"
    "See All Keys, Hide Keys: the letters on the keyboard picture shown or hidden.\n\n"
    "Bold Font, Regular Font, Italics On, Italics Off: how the letters are drawn.\n\n"
    "Colors: the colours of the letters, their background, your errors, the cursor, the panels "
    "and the status bar.",
    // Memo11: Tests
    "Tests > Run Tests: the instructions are in the test window itself.",
    // Memo12: Requirements
    "The tutor runs on a Linux desktop (X11 or Wayland) with Qt 6 and the Liberation fonts, which "
    "its installation brings along. Any computer that runs such a desktop is fast enough.\n\n"
    "The screen must be at least 640 x 480. The tutor lays its windows out for 640 x 480 and for "
    "800 x 600 and larger, with normal or large fonts; on a larger screen it uses part of it. A US "
    "keyboard layout matches the keyboard pictures. For the beep on errors, sound must be on.",
    // Memo13: Trouble Shooting
    "The windows of the tutor are laid out to the pixel, so that the hands and boxes sit on the "
    "keys of the keyboard picture. If a window looks cut off, or the boxes miss their keys, check "
    "these points.\n\n"
    "Screen size and scaling: the tutor measures the screen and its font size (normal or large) "
    "when it starts. Close the tutor before you change the screen resolution or the display "
    "scaling, then start it again.\n\n"
    "Fonts: keep the desktop's normal text size. Very large font settings or themes with extra-"
    "large window titles can push parts of the windows out of view.\n\n"
    "Window frames: the layout assumes the usual window frame of your desktop. A theme with very "
    "thick frames or a window manager that resizes windows by itself can cut off the edges; use "
    "the default theme, or let the tutor's windows keep the size they open with.\n\n"
    "No beep: check that the sound is on and not muted for the tutor. Without a sound device the "
    "tutor uses the system bell.\n\n"
    "Your files: the tutor keeps its files in its folder, ~/.local/share/gvtutor (or the folder "
    "named by GVTUTOR_HOME). Name.dat holds the four user names and chart1.dat to chart4.dat each "
    "user's progress; they are saved when the tutor closes. The exercise files (.gvt), the lessons "
    "and the tests are copied there at the first start; delete one and start the tutor again to "
    "get the original back.\n\n"
    "\"Already running\": only one copy of the tutor can use the folder at a time, so that one copy "
    "never saves over the other's progress. Use the copy that is open.\n\n"
    "A file that could not be read or saved is named in a message. The tutor then leaves the file "
    "as it was rather than write over it; check that the folder is yours and that the disk is not "
    "full.\n\n"
    "The keys typed do not match: the drills compare the characters you type with those shown, so "
    "the keyboard layout of your desktop should be US English.",
    // Memo14: Lessons
    "The nine lessons teach the keyboard a few keys at a time, starting with the home row. Open "
    "the Introduction or a lesson from the Lessons menu. Each lesson explains its keys and which "
    "fingers type them; its new keys are outlined in red on the keyboard picture and the keys you "
    "already know in green. \"Which Key?\" shows a chart of the fingers and their keys.\n\n"
    "Every lesson ends with an exercise of four lines that uses only the keys learned so far. The "
    "beginners' drills are the best practice between the lessons.\n\n"
    "While the lessons window is open the main menu does not work: close the window with its close "
    "box or \"Exit Lessons\" first. \"Return\" in the Lessons menu brings you back to the place "
    "where you stopped.",
    // Memo15: Word Sweep
    "Word Sweep is a word game, opened with \"Do Word Sweep\" in the Gorvane menu. Press the space "
    "bar and sixteen common words appear one at a time. Type each word before the next one takes "
    "its place: the time for each word is set with the slide bar. Words you type in time go to the "
    "column on the right, words you miss to the column on the left, with a beep. Your best time is "
    "shown until you close the game. Choose other groups of words, shorter or longer, in the "
    "Choose Words menu.",
};

}  // namespace

// Looks a block up by its memo number, which is the same as its index in kTexts: entry 0 is a
// placeholder, so HelpText(1) is the introduction and HelpText(15) the Word Sweep text. The order
// of the array is therefore part of the contract. A block inserted in the middle shifts the ones
// after it, and the numbers in kPage, which BuildLayout passes in here, would then fetch the wrong
// texts. A comma lost between two blocks has a similar effect, because adjacent literals join into
// one string and later blocks move down by one.
std::string HelpText(int memo) {
  // The array has 16 entries, so 1 to 15 pass the test; 0, negative numbers and 16 upwards give an
  // empty string instead of reading outside the array. The size is cast to int so that the
  // comparison stays signed: against an unsigned size, a negative memo would be converted to a
  // huge value. Both branches end up as std::string, so the caller gets its own copy of the text
  // and not a pointer into the table.
  return memo >= 1 && memo < int(std::size(kTexts)) ? kTexts[memo] : std::string();
}
