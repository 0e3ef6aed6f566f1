#pragma once
// The help window `THelpForm` (unit Hlpunit): one long scrolling page of headings and texts, with
// buttons that jump to its sections. It opens at the section in use and, while it shows, keeps
// the window that opened it from taking typing. It is built with the main window, under every
// section that opens it; what a section window gives up meanwhile is the section's own, reached
// through the table of sections (main/SectionTable.h).
#include <array>

#include "platform/Forms.h"

class THelpForm : public TForm {
public:
  THelpForm();
  ~THelpForm() override;

  void FormCreate();
  void FormShow();
  void FormResize();
  void FormClose(TCloseAction &Action);
  void Timer1Timer();
  void Button3Click();   // Top
  void Button9Click();   // Lessons
  void Button1Click();   // Beginners
  void Button2Click();   // Intermediate
  void Button4Click();   // Advanced
  void Button5Click();   // the chase section
  void Button10Click();  // Word Sweep
  void Button6Click();   // Tests
  void Button8Click();   // Trouble Shooting
  void Button7Click();   // Exit

  TPanel *Panel1, *Panel2, *Panel3;
  TButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10;
  TScrollBox *ScrollBox1;
  std::array<TMemo *, 16> Memos{};  // Memo1 .. Memo15 at [1] .. [15]
  TTimer *Timer1;

private:
  void BuildLayout();
  void JumpTo(int position);
  void RestoreCaller();
};
inline THelpForm *HelpForm = nullptr;

// Every help opener: creates the window, enables and shows it. While one help window is open
// another is never made (closing it would give typing back under the first).
void OpenHelpWindow();
// A section window that closes takes an open help window with it.
void ReleaseHelpWindow();

// The section that the help opens at, and the page's jump positions.
enum class HelpCase { WordSweep, Lessons, Drill, Lines, Advanced, Chase, Main };
HelpCase CurrentHelpCase();
int HelpStartPosition(HelpCase c);
