// The help window: its page, the jumps, the opening section and what it keeps disabled meanwhile.
#include "main/Hlpunit.h"

#include "main/Gvmain.h"
#include "main/HelpTexts.h"
#include "main/LayoutParts.h"
#include "main/MainState.h"
#include "main/SectionTable.h"

namespace {

// Builds one long scrolling page from a table and moves it to fixed positions for the jump
// buttons. Opening runs from OpenHelpWindow to FormCreate, which picks a HelpCase from the flags
// in Gv, disables what must wait, scrolls to the matching section and sets Gv.HelpWindowOpen. Exit
// and the form's close event both go through RestoreCaller, which works out the case a second
// time, so the section flags must not change while the help shows. ReleaseHelpWindow is the
// shorter way out and restores nothing itself.
const TFont kHeadingFont = FontOf("MS Sans Serif", 19, fsBold, clNavy);
const TFont kSubHeadingFont = FontOf("MS Sans Serif", 13, fsBold, clBlack);
const TFont kTextFont = FontOf("MS Sans Serif", 13, 0, clBlack);
const TFont kButtonFont = FontOf("MS Sans Serif", 13, fsBold);
// Serves both as the scroll range and as the lower edge of the last text block: Memo13 starts at
// 5622 and gets 6390 - 5622 - 4 = 764 pixels.
constexpr int kPageHeight = 6390;
constexpr int kBarHeight = 33;
constexpr const char *kNotice = "Exit before typing";

// The page from top to bottom: headings (navy), sub-headings (black) and the text blocks. A text
// block reaches down to the next entry.
struct PageEntry {
  enum Kind { Heading, SubHeading, Text } kind;
  int top;
  const char *caption;  // headings
  int memo;             // text blocks: Memo1 .. Memo15
};
// Entries must stay in ascending order of top, because BuildLayout takes a text block's height
// from the entry after it. Each memo number from 1 to 15 must appear, since FormResize uses the
// stored pointers without a null test.
constexpr PageEntry kPage[] = {
    {PageEntry::Heading, 12, "Introduction to Gorvane", 0},
    {PageEntry::Text, 51, nullptr, 1},
    {PageEntry::Heading, 380, "Lessons", 0},
    {PageEntry::Text, 419, nullptr, 14},
    {PageEntry::Heading, 687, "Beginners Section", 0},
    {PageEntry::SubHeading, 722, "Using the Beginners Section", 0},
    {PageEntry::Text, 748, nullptr, 2},
    {PageEntry::Text, 970, nullptr, 3},
    {PageEntry::SubHeading, 1385, "Selecting Options", 0},
    {PageEntry::Text, 1414, nullptr, 4},
    {PageEntry::Heading, 2193, "Intermediate Section", 0},
    {PageEntry::SubHeading, 2235, "Introduction", 0},
    {PageEntry::Text, 2262, nullptr, 5},
    {PageEntry::SubHeading, 2703, "Selecting Options", 0},
    {PageEntry::Text, 2731, nullptr, 6},
    {PageEntry::Heading, 3094, "Advanced Section", 0},
    {PageEntry::SubHeading, 3130, "Introduction", 0},
    {PageEntry::Text, 3156, nullptr, 7},
    {PageEntry::SubHeading, 3334, "Selecting Options", 0},
    {PageEntry::Text, 3360, nullptr, 8},
    {PageEntry::Heading, 3776, "Gorvane", 0},
    {PageEntry::SubHeading, 3809, "Introduction", 0},
    {PageEntry::Text, 3834, nullptr, 9},
    {PageEntry::SubHeading, 4308, "Selecting Options", 0},
    {PageEntry::Text, 4334, nullptr, 10},
    {PageEntry::Heading, 4957, "Word Sweep", 0},
    {PageEntry::Text, 4994, nullptr, 15},
    {PageEntry::Heading, 5272, "Tests", 0},
    {PageEntry::Text, 5306, nullptr, 11},
    {PageEntry::Heading, 5341, "GV Requirements", 0},
    {PageEntry::Text, 5384, nullptr, 12},
    {PageEntry::Heading, 5579, "Trouble Shooting", 0},
    {PageEntry::Text, 5622, nullptr, 13},
};

// The jump positions of the sections.
enum : int {
  // These are kept by hand, not computed from kPage, and lie 9 to 20 pixels above their headings
  // (Lessons: 360 for a heading at 380). A heading that moves needs its position here moved too.
  kTop = 1,
  kLessons = 360,
  kBeginners = 675,
  kIntermediate = 2178,
  kAdvanced = 3080,
  kChase = 3764,
  kWordSweep = 4948,
  kTests = 5260,
  kTroubleShooting = 5564,
};

// The section window that the help serves waits while it shows, and is given back at close; what
// that means is the section's own (the table of sections has it).
void SectionWaits(HelpCase c, bool waiting) {
  // Stays null for Drill, Lines and Main, which have no window of their own to hold back; the test
  // before the call also skips a table entry that is not set.
  void (*wait)(bool) = nullptr;
  switch (c) {
    case HelpCase::WordSweep: wait = Sections.WordSweepWaitsForHelp; break;
    case HelpCase::Lessons: wait = Sections.LessonsWaitForHelp; break;
    case HelpCase::Advanced: wait = Sections.AdvancedWaitsForHelp; break;
    case HelpCase::Chase: wait = Sections.ChaseWaitsForHelp; break;
    default: break;
  }
  if (wait) wait(waiting);
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------------------

void OpenHelpWindow() {
  // A released window can still be in HelpForm, because only the destructor clears the pointer.
  // Without the Released test, a dying window would be brought to the front instead of a new one
  // being made.
  if (HelpForm && !HelpForm->Released()) {
    HelpForm->BringToFront();
    return;
  }
  Application.CreateForm(HelpForm);
  HelpForm->SetEnabled(true);
  HelpForm->Show();
}

void ReleaseHelpWindow() {
  // The flag makes a second call harmless, and it is cleared before the release so that the help
  // already counts as closed.
  if (!Gv.HelpWindowOpen) return;
  Gv.HelpWindowOpen = false;
  if (HelpForm) HelpForm->Release();
}

// The first flag that is set wins, so the order is a ranking: with both WordSweepOpen and
// DrillActive set, the help belongs to Word Sweep. The tests and the keypad trainer have no case
// and fall through to whatever other flag is set, or to Main.
HelpCase CurrentHelpCase() {
  if (Gv.WordSweepOpen) return HelpCase::WordSweep;
  if (Gv.LessonsWindowOpen) return HelpCase::Lessons;
  if (Gv.DrillActive) return HelpCase::Drill;
  if (Gv.LinesModeActive) return HelpCase::Lines;
  if (Gv.AdvancedWindowOpen) return HelpCase::Advanced;
  if (Gv.ChaseWindowOpen) return HelpCase::Chase;
  return HelpCase::Main;
}

int HelpStartPosition(HelpCase c) {
  switch (c) {
    case HelpCase::WordSweep: return kWordSweep;
    case HelpCase::Lessons: return kLessons;
    case HelpCase::Drill: return kBeginners;
    case HelpCase::Lines: return kIntermediate;
    case HelpCase::Advanced: return kAdvanced;
    case HelpCase::Chase: return kChase;
    case HelpCase::Main: break;
  }
  return kTop;
}

// ---- The window ---------------------------------------------------------------------------------

THelpForm::THelpForm() : TForm("HelpForm") {
  // The layout comes first because the handlers set below use its panels, memos and scroll box
  // without null tests.
  BuildLayout();
  Timer1 = NewTimer(400, true, [this] { Timer1Timer(); });
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnResize = [this] { FormResize(); };
  OnClose = [this](TCloseAction &a) { FormClose(a); };
}

THelpForm::~THelpForm() {
  // A new help window may already have replaced this one in HelpForm when the released one is
  // destroyed; the comparison keeps the new pointer from being wiped.
  if (HelpForm == this) HelpForm = nullptr;
}

void THelpForm::BuildLayout() {
  SetCaption("Gorvane Help");
  SetBorderIcons(biSystemMenu);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  // The size must be set before the bars are built, as they are laid out from ClientWidth and
  // ClientHeight.
  SetBounds(0, 0, 487, 398);
  SetFont(kButtonFont);

  struct Btn {
    // Pointers to members let one loop both fill the named button fields and connect their
    // handlers.
    TButton *THelpForm::*field;
    const char *name, *caption;
    int width;
    void (THelpForm::*click)();
  };
  auto bar = [this](const char *name, int top) { return Panel(this, name, 0, top, ClientWidth(), kBarHeight, clSilver); };
  // A row of buttons from the left; returns where the row ends.
  auto buttons = [this](TPanel *panel, std::initializer_list<Btn> row) {
    // Buttons stand 4 pixels apart. In the lower bar the left edges run 4, 78, 166 and 226, and
    // the row ends at 342, where the notice begins.
    int left = 4;
    for (const Btn &b : row) {
      TButton *button = Make<TButton>(panel, b.name, left, 4, b.width, 25);
      button->SetFont(kButtonFont);
      button->SetCaption(b.caption);
      // The click pointer is copied into the closure, since b refers to a list that is gone once
      // the row is built.
      button->OnClick = [this, click = b.click] { (this->*click)(); };
      this->*b.field = button;
      left += b.width + 4;
    }
    return left;
  };
  Panel1 = bar("Panel1", 0);
  buttons(Panel1, {{&THelpForm::Button3, "Button3", "Top", 50, &THelpForm::Button3Click},
                   {&THelpForm::Button9, "Button9", "Lessons", 70, &THelpForm::Button9Click},
                   {&THelpForm::Button1, "Button1", "Beginners", 80, &THelpForm::Button1Click},
                   {&THelpForm::Button2, "Button2", "Intermediate", 96, &THelpForm::Button2Click},
                   {&THelpForm::Button4, "Button4", "Advanced", 80, &THelpForm::Button4Click},
                   {&THelpForm::Button7, "Button7", "&Exit", 70, &THelpForm::Button7Click}});
  Button7->SetDefault(true);  // Enter closes the help as soon as it shows
  Panel2 = bar("Panel2", ClientHeight() - kBarHeight);
  const int noticeLeft = buttons(Panel2, {{&THelpForm::Button5, "Button5", "Gorvane", 70, &THelpForm::Button5Click},
                                          {&THelpForm::Button10, "Button10", "Word Sweep", 84, &THelpForm::Button10Click},
                                          {&THelpForm::Button6, "Button6", "Tests", 56, &THelpForm::Button6Click},
                                          {&THelpForm::Button8, "Button8", "Trouble Shooting", 112,
                                           &THelpForm::Button8Click}});
  Panel3 = Panel(Panel2, "Panel3", noticeLeft, 4, ClientWidth() - noticeLeft - 4, 25, clSilver, kNotice, bvLowered);
  Panel3->SetFont(FontOf("MS Sans Serif", 13, fsBold, clBlack));

  ScrollBox1 = Make<TScrollBox>(this, "ScrollBox1", 0, kBarHeight, ClientWidth(), ClientHeight() - 2 * kBarHeight);
  ScrollBox1->SetColor(clWhite);
  ScrollBox1->SetVertRange(kPageHeight);
  ScrollBox1->SetVertIncrement(16);
  SetActiveControl(ScrollBox1);  // the page keys read on at once
  const int count = int(std::size(kPage));
  for (int i = 0; i < count; ++i) {
    const PageEntry &e = kPage[i];
    if (e.kind != PageEntry::Text) {
      // Captions such as "Introduction" occur more than once, so the table index makes the control
      // names unique.
      TextLabel(ScrollBox1, ("HelpHeading" + std::to_string(i)).c_str(), 8, e.top, e.caption,
                e.kind == PageEntry::Heading ? kHeadingFont : kSubHeadingFont);
      continue;
    }
    // A block ends where the next entry starts, less a gap of 4: Memo1 runs from 51 towards 380
    // and is 325 pixels high.
    const int bottom = i + 1 < count ? kPage[i + 1].top : kPageHeight;
    TMemo *m = Make<TMemo>(ScrollBox1, ("Memo" + std::to_string(e.memo)).c_str(), 4, e.top, 460, bottom - e.top - 4);
    m->SetFont(kTextFont);
    m->SetBorder(false);
    m->SetReadOnly(true);
    m->SetWordWrap(true);
    m->SetColor(clWhite);
    m->SetTabStop(false);
    m->SetText(HelpText(e.memo));
    // Stored under the memo number itself, so slot 0 stays null and must be left out of loops.
    Memos[std::size_t(e.memo)] = m;
  }
}

void THelpForm::FormCreate() {
  const HelpCase c = CurrentHelpCase();
  switch (c) {
    case HelpCase::Advanced:
    case HelpCase::Chase:
      // The main menus are left alone in these two cases; RestoreCaller likewise calls just the
      // section for them.
      SectionWaits(c, true);  // only the window's own Help item
      break;
    default:
      DisableMainMenus();
      // DisableMainMenus leaves the Help menu out, so it is disabled separately here.
      if (GVmainForm) GVmainForm->Help2->SetEnabled(false);
      SectionWaits(c, true);
      break;
  }
  JumpTo(HelpStartPosition(c));
  Gv.HelpWindowOpen = true;
}

void THelpForm::FormShow() {
  // Puts back the pointer that OpenHelp1Click turned into an hourglass on the same three panels.
  if (!GVmainForm) return;
  for (TWinControl *c : {static_cast<TWinControl *>(GVmainForm->Panel2), static_cast<TWinControl *>(GVmainForm->Panel1),
                         static_cast<TWinControl *>(GVmainForm->Panel17)})
    c->SetCursor(crDefault);
}

void THelpForm::FormResize() {
  Panel1->SetWidth(ClientWidth());
  Panel2->SetWidth(ClientWidth());
  Panel2->SetTop(ClientHeight() - Panel2->Height());
  // The left edge stays at 342, so a client width below 346 would give a negative width without
  // the clamp.
  Panel3->SetWidth(std::max(0, ClientWidth() - Panel3->Left() - 4));
  // The page gets what the two bars leave: a client height of 360 gives 360 - 33 - 33 = 294.
  ScrollBox1->SetBounds(0, Panel1->Height(), ClientWidth(), ClientHeight() - Panel1->Height() - Panel2->Height());
  // Memo12, Memo14 and Memo15 keep their widths.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
    TMemo *m = Memos[std::size_t(k)];
    // Only the width follows the window; top and height are read back from the memo, so the blocks
    // keep their places against the headings.
    m->SetBounds(ScrollBox1->Left() + 4, m->Top(), ScrollBox1->ClientWidth() - 4, m->Height());
  }
}

// The caption itself is the blink state, so any other text put into Panel3 would be blanked at the
// next tick.
void THelpForm::Timer1Timer() { Panel3->SetCaption(Panel3->Caption().empty() ? kNotice : ""); }

void THelpForm::JumpTo(int position) {
  // FormCreate calls this before the window is shown, which is why the focus is moved only when
  // Showing is true.
  ScrollBox1->SetVertPosition(position);
  // A jump button gives the focus back to the page, so that the page keys read on from there.
  if (Showing()) ScrollBox1->SetFocus();
}
void THelpForm::Button3Click() { JumpTo(kTop); }
void THelpForm::Button9Click() { JumpTo(kLessons); }
void THelpForm::Button1Click() { JumpTo(kBeginners); }
void THelpForm::Button2Click() { JumpTo(kIntermediate); }
void THelpForm::Button4Click() { JumpTo(kAdvanced); }
void THelpForm::Button5Click() { JumpTo(kChase); }
void THelpForm::Button10Click() { JumpTo(kWordSweep); }
void THelpForm::Button6Click() { JumpTo(kTests); }
void THelpForm::Button8Click() { JumpTo(kTroubleShooting); }

void THelpForm::RestoreCaller() {
  // Cleared before the section is told to go on, so the help already counts as closed when its
  // function runs.
  Gv.HelpWindowOpen = false;
  Timer1->SetEnabled(false);
  const HelpCase c = CurrentHelpCase();
  switch (c) {
    // FormCreate disabled the Help menu along with the others; during a drill or lines mode only
    // Help comes back.
    case HelpCase::Drill:
    case HelpCase::Lines:
      // The drill keeps the top menus disabled.
      if (GVmainForm) GVmainForm->Help2->SetEnabled(true);
      break;
    // This switch covers the Help menu too, so nothing else is needed here.
    case HelpCase::Main: EnableMainMenus(); break;
    default: SectionWaits(c, false); break;
  }
  Release();
}

// The close action is left as it came; the window goes away through the Release in RestoreCaller.
void THelpForm::FormClose(TCloseAction &) { RestoreCaller(); }

void THelpForm::Button7Click() {
  RestoreCaller();
  // Runs after Release, so it reads only globals and no member of this window. Lines mode gets its
  // typing panel focused again on this path, but not when the window closes through FormClose.
  if (Gv.LinesModeActive && GVmainForm) GVmainForm->Panel17->SetFocus();
}
