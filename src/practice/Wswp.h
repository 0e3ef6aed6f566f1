#pragma once
// The word game `TWordSweep` (unit Wswp): sixteen words shown one after another at a set
// interval, each to be typed before the next one replaces it; typed words go to the correct
// column, words not finished in time to the missed column. The best time is the caption of
// Panel15 and lives as long as the window.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "main/MainState.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"

// The seven word groups of the "Choose Words" menu, spelled as the game has always stored them
// ("therefore" in an 8-letter group, "relevent" and "til" as they are).
inline constexpr int kWordGroups = 7;
inline constexpr int kSetWords = 16;
inline constexpr std::array<std::array<const char *, kSetWords>, kWordGroups> WordGroups{{
    {"and", "any", "are", "also", "but", "been", "back", "can", "day", "end", "ever", "for", "find", "go", "gone",
     "give"},
    {"have", "hold", "in", "into", "long", "live", "last", "mean", "more", "many", "mere", "not", "near", "now",
     "open", "out"},
    {"pick", "pan", "quit", "so", "soon", "too", "til", "very", "will", "well", "when", "what", "who", "why", "yes",
     "wall"},
    {"about", "always", "after", "begin", "before", "don't", "enough", "every", "first", "people", "quiet", "quick",
     "system", "sorry", "today", "total"},
    {"north", "south", "ready", "sheet", "handle", "others", "return", "system", "shiver", "result", "would",
     "though", "didn't", "ground", "grieve", "remove"},
    {"anybody", "already", "anywhere", "backward", "bellow", "capital", "downward", "haven't", "monitor", "nowhere",
     "several", "seventy", "sitting", "signals", "measure", "therefore"},
    {"verified", "through", "forward", "graphic", "cynical", "steering", "opening", "release", "reality", "reverent",
     "relevent", "smallest", "largest", "register", "astound", "postage"},
}};

// The word box's text between the last word's interval and the end of the set.
inline constexpr const char *kDoneText = "**Done**";

// The word game's globals: zero at program start.
struct WordSweepState {
  std::int16_t WordGroup = 0;  // 1..7 once chosen in this run; kept across openings
  Array1<ShortString<9>, kSetWords> PlayList;
  bool SetRunning = false;
  std::int16_t WordIndex = 0;  // 1..16 the shown word; 17 after word 16's interval ran out
  std::int16_t LetterPos = 0;  // 1-based position of the next letter to type
  bool WordPending = false;    // the shown word is not completed yet
  std::int16_t MissedCount = 0, CorrectCount = 0;
  std::int16_t MissedSlot = 0, CorrectSlot = 0;  // next free line of each column, 1..16
  Real SetClock;                                 // seconds, in steps of 0.1
  bool SansFont = false;
  bool BoldWords = false;
  bool GaugeShown = false;
};
inline WordSweepState Wsw;

class TWordSweep : public TForm {
public:
  TWordSweep();
  ~TWordSweep() override;

  // ---- Handlers ---------------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormPaint();
  void FormKeyPress(char &Key);
  void FormClose(TCloseAction &Action);
  void Timer1Timer();
  void Timer2Timer();
  void Timer3Timer();
  void ScrollBar1Change();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void CommonWordsupto4letters1Click() { WordGroupClick(1); }
  void CommonWordsupto4lettersgroup21Click() { WordGroupClick(2); }
  void CommonWordsupto4lettersgroup31Click() { WordGroupClick(3); }
  void CommonWordsupto6lettersgroup11Click() { WordGroupClick(4); }
  void CommonWordsupto6lettersgroup21Click() { WordGroupClick(5); }
  void CommonWordsupto8lettersgroup11Click() { WordGroupClick(6); }
  void CommonWordsupto8lettersgroup21Click() { WordGroupClick(7); }
  void ExitWordSweep1Click();
  void OpenHelp1Click();

  // ---- Procedures -------------------------------------------------------------
  void LoadWordGroup();
  void ResetWordColumns();

  // The line labels of the columns, 1..16.
  TLabel *MissedLine(int line) const { return missedLines_.at(std::size_t(line - 1)); }
  TLabel *CorrectLine(int line) const { return correctLines_.at(std::size_t(line - 1)); }

  // ---- Components -------------------------------------------------------------
  std::unique_ptr<TMainMenu> MainMenu1;
  TMenuItem *ChooseWords1, *ExitWordSweep1, *Help1, *OpenHelp1;
  std::array<TMenuItem *, kWordGroups> GroupItems{};

  TPanel *Panel5;  // top bar
  TLabel *FontTitle, *StyleTitle, *GaugeTitle;
  TPanel *Panel11, *Panel12, *Panel13;  // the three speed-button pairs
  TSpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6;
  TButton *Button2, *Button3;

  TPanel *Panel1;  // missed column
  TLabel *MissedTitle, *MissedCountTitle;
  TScrollBox *ScrollBox1;
  TPanel *Panel9;

  TPanel *Panel2;  // middle
  TLabel *WordTitle, *BestTimeTitle;
  TPanel *Panel6, *Panel7, *Panel8, *Panel15;
  TGauge *BiGauge1;
  TScrollBar *ScrollBar1;
  TButton *Button1;
  TBevel *Bevel1, *Bevel2, *Bevel3, *Bevel4;

  TPanel *Panel3;  // correct column
  TLabel *CorrectTitle, *CorrectCountTitle;
  TScrollBox *ScrollBox2;
  TPanel *Panel10;

  TPanel *Panel14;  // the blinking prompt
  TPanel *Panel4;   // status bar
  TLabel *Label38, *Label39;

  TTimer *Timer1, *Timer2, *Timer3;
  TColorDialog ColorDialog1;

private:
  void BuildLayout();
  void BuildMenu();
  void BindHandlers();
  void WordGroupClick(int group);
  void Leave();
  void StartSet();
  void AbortSet();
  void FinishSet();
  void TypeLetter(char key);
  void SetWordFont(bool sans);
  void SetWordStyle(bool bold);
  void SetSetMenus(bool enabled);
  void ShowPrompt();
  std::array<TLabel *, kSetWords> missedLines_{}, correctLines_{};
};
inline TWordSweep *WordSweep = nullptr;

// "Do Word Sweep" calls this once the section's flag is set.
void OpenWordSweepWindow();
// While the help window serves the word game, the whole window and its menus wait.
void WordSweepWaitsForHelp(bool waiting);

// The interval text for a scroll position P in milliseconds: "2.5" for 2500, ".5" for 500, then
// the suffix ("  Seconds" at creation, " Seconds" after a change).
std::string IntervalText(int position, const std::string &suffix);
