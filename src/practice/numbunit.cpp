// The numeric keypad trainer: its stored layout, the series cycle, the figures and the guides
// drawn on the keypad picture.
#include "practice/numbunit.h"

#include "main/Gvmain.h"
#include "main/PictureLoad.h"
#include "main/LayoutParts.h"
#include "main/MainState.h"
#include "practice/KeypadKeys.h"
#include "platform/Services.h"

namespace {

const TFont kButtonFont = FontOf("MS Sans Serif", 13, fsBold);
const char *const kSpacebarPrompt = "Press the Spacebar to Begin";
const char *const kEnterPrompt = "Press Enter";
const char *const kIdleStatus = "Escape = Exit Numeric Keypad Lessons";

// Gives the lesson buttons one font, one height of 25 and a visible hint, so a caller chooses only
// place, width and words.
TButton *Button(TWinControl *parent, const char *name, int left, int top, int width, const char *caption,
                const char *hint) {
  auto *b = Make<TButton>(parent, name, left, top, width, 25);
  b->SetFont(kButtonFont);
  b->SetCaption(caption);
  b->SetHint(hint);
  b->SetShowHint(true);
  return b;
}

// A value box of the figures: white and sunken.
TPanel *ValueBox(TWinControl *parent, const char *name, int left, int top, const std::string &caption) {
  auto *p = Panel(parent, name, left, top, 64, 24, clWhite, caption, bvLowered);
  p->SetFont(FontOf("MS Sans Serif", 15, fsBold));
  return p;
}

// Characters of the "Everything" format by draw: 0..9 the digit, then / * - + .
constexpr char kMixedChars[] = "0123456789/*-+.";

// The index is not checked; callers must stay below KeypadKeyCount.
const KeypadKey &KeyAt(std::size_t i) { return KeypadKeys[i]; }

}  // namespace

// The order matters: BindHandlers dereferences the buttons that BuildLayout creates. Timer1, the
// blinker, runs from the start, while Timer2, the seconds counter, waits for the first series. The
// trainer's state is not set here but in FormCreate, through OnCreate.
Tnumbpadform::Tnumbpadform() : TForm("numbpadform") {
  BuildMenu();
  BuildLayout();
  Timer1 = NewTimer(350, true, [this] { Timer1Timer(); });
  Timer2 = NewTimer(1000, false, [this] { Timer2Timer(); });
  BindHandlers();
}

Tnumbpadform::~Tnumbpadform() {
  // The global is cleared only if it still points at this window, so destroying an old form cannot
  // wipe the pointer to a newer one.
  if (numbpadform == this) numbpadform = nullptr;
}

void Tnumbpadform::BuildMenu() {
  MainMenu1 = std::make_unique<TMainMenu>();
  auto item = [](TMenuItem *parent, const char *name, const char *caption, std::function<void()> onClick = {}) {
    return new TMenuItem(parent, name, caption, std::move(onClick));
  };
  Options1 = MainMenu1->Add("Options1", "&Options");
  Menu1 = item(Options1, "Menu1", "Do &Four Before Stopping", [this] { Menu1Click(); });
  Menu2 = item(Options1, "Menu2", "Do &Six Before Stopping", [this] { Menu2Click(); });
  Menu3 = item(Options1, "Menu3", "Do &Eight Before Stopping", [this] { Menu3Click(); });
  Menu4 = item(Options1, "Menu4", "Do &Ten Before Stopping", [this] { Menu4Click(); });
  Menu5 = item(Options1, "Menu5", "&Do Twelve Before Stopping", [this] { Menu5Click(); });
  item(Options1, "N1", "-");
  Menu6 = item(Options1, "Menu6", "&Use Guides on Keys", [this] { Menu6Click(); });
  Menu7 = item(Options1, "Menu7", "D&on't Use Guides on Keys", [this] { Menu7Click(); });
  // These two check marks must agree with FormCreate, which starts the state at four sets with
  // guides on.
  Menu1->SetChecked(true);
  Menu6->SetChecked(true);
  Help1 = MainMenu1->Add("Help1", "&Help");
  OpenHelp1 = item(Help1, "OpenHelp1", "&Open Help", [this] { OpenHelp1Click(); });
  // The form gets a plain pointer; MainMenu1 keeps the ownership and has to live as long as the
  // form uses the menu.
  SetMenu(MainMenu1.get());
}

void Tnumbpadform::BuildLayout() {
  SetCaption("Gorvane Typing Tutor -- Numeric Keypad");
  SetBorderStyle(bsSingle);
  SetBorderIcons(biSystemMenu);
  SetPosition(poScreenCenter);
  SetColor(clSilver);
  SetFont(kButtonFont);
  // The form's key handler sees a key before the focused control does, which is how typing reaches
  // FormKeyPress whatever has the focus.
  KeyPreview = true;
  SetBounds(0, 0, 604, 426);  // client 596 x 380 below the menu bar

  // The columns of missed and correct characters, either side of the picture.
  const TFont title = FontOf("MS Sans Serif", 13, fsBold);
  const TFont columnFont = FontOf("MS Sans Serif", 13, fsBold);
  // The pointer members are references to the form's own fields, so the loop below fills in
  // Panel3, Label5 and the rest while building both columns with the same code.
  struct Column {
    TPanel *&panel;
    const char *name;
    int left;
    TLabel *&title;
    const char *titleName, *titleText;
    TScrollBox *&box;
    const char *boxName;
    TLabel *&list;
    const char *listName;
    TColor listColor;
    TLabel *&countLabel;
    const char *countLabelName, *countText;
    TPanel *&count;
    const char *countName;
  };
  Column columns[] = {
      {Panel3, "Panel3", 2, MissedTitle, "MissedTitle", "Missed Characters", ScrollBox2, "ScrollBox2", Label5,
       "Label5", clRed, Label13, "Label13", "Number Missed", Panel10, "Panel10"},
      {Panel4, "Panel4", 406, CorrectTitle, "CorrectTitle", "Correct Characters", ScrollBox1, "ScrollBox1", Label6,
       "Label6", clTeal, Label14, "Label14", "Number Correct", Panel11, "Panel11"},
  };
  for (Column &c : columns) {
    c.panel = Panel(this, c.name, c.left, 0, 188, 296, clSilver);
    c.title = TextLabel(c.panel, c.titleName, 0, 6, c.titleText, title);
    // The title can be centred only now, because its width follows from its text and font.
    c.title->SetLeft((188 - c.title->Width()) / 2);
    c.box = Make<TScrollBox>(c.panel, c.boxName, 8, 26, 172, 220);
    c.box->SetColor(clBlack);
    // The range of 400 is taller than the 220 high box, so the box scrolls; the list label, 396
    // high from 2, just fits inside it.
    c.box->SetVertRange(400);
    auto *list = new TLabel(c.box, c.listName);
    // With a fixed width the growing list wraps into new lines instead of stretching sideways out
    // of the box.
    list->SetAutoSize(false);
    list->SetBounds(4, 2, 146, 396);
    list->SetFont(FontOf("Courier New", 15, fsBold, c.listColor));
    list->SetWordWrap(true);
    list->SetTransparent(true);
    c.list = list;
    c.countLabel = TextLabel(c.panel, c.countLabelName, 10, 262, c.countText, columnFont);
    c.count = Panel(c.panel, c.countName, 116, 256, 62, 26, clWhite, {}, bvLowered);
    c.count->SetFont(FontOf("MS Sans Serif", 15, fsBold));
  }

  // The keypad picture, its hidden copy and the display over the picture's blank top.
  Image1 = Make<TImage>(this, "Image1", 194, 0, 208, 296);
  Image1->SetAutoSize(true);
  Image2 = Make<TImage>(this, "Image2", 194, 0, 208, 296);
  Image2->SetAutoSize(true);
  // Image2 is never drawn on. It is the source from which RestorePicture wipes boxes and labels
  // off Image1.
  Image2->SetVisible(false);
  // The hidden copy is taken before anything is drawn on Image1. If loading fails, Image2 gets no
  // picture and the trainer still runs.
  if (LoadPictureOrSay(Image1, KeypadPicture, "keypad picture", "The keys are boxed without it."))
    Image2->AssignPicture(Image1->Picture());
  Panel1 = Panel(this, "Panel1", 204, 8, 188, 56, clBlack, {}, bvLowered);
  const TFont display = FontOf("Courier New", 17, fsBold, clGreen);
  // Timer1Timer compares this caption with the same literal to decide the blink phase, so a change
  // of wording has to be made in both places.
  Label1 = TextLabel(Panel1, "Label1", 30, 6, "Turn On", display);
  Label2 = TextLabel(Panel1, "Label2", 30, 29, "Num Lock", display);

  // The prompt, the buttons and the status bar under the picture.
  Panel2 = Panel(this, "Panel2", 180, 299, 237, 24, clSilver, kSpacebarPrompt);
  Panel2->SetFont(FontOf("MS Sans Serif", 15, fsBold, clRed));
  Button1 = Button(this, "Button1", 2, 327, 102, "Exit Keypad", "Back to Opening screen and Main Menu");
  Button2 = Button(this, "Button2", 106, 327, 96, "Numbers", "Number format: 47588.48");
  Button3 = Button(this, "Button3", 204, 327, 96, "Dates", "Date format: 12/11/97");
  Button4 = Button(this, "Button4", 302, 327, 96, "Everything", "Do all number keypad characters");
  Button5 = Button(this, "Button5", 400, 327, 96, "See Keys", "Show numbers on all Keys");
  Button6 = Button(this, "Button6", 498, 327, 96, "Hide Keys", "Hide numbers on all keys");
  Panel12 = Panel(this, "Panel12", 0, 356, 596, 24, clMaroon, kIdleStatus, bvLowered);
  Panel12->SetFont(FontOf("MS Sans Serif", 15, fsBold, clYellow));

  // The figures, over the picture once a series ends.
  Panel5 = Panel(this, "Panel5", 60, 0, 476, 150, clSilver);
  Panel6 = Panel(Panel5, "Panel6", 2, 2, 472, 24, clNavy, "Stats");
  Panel6->SetFont(FontOf("MS Sans Serif", 15, fsBold, clWhite));
  struct Figure {
    TLabel *&caption;
    const char *captionName, *captionText;
    TPanel *&box;
    const char *boxName;
    TLabel *&unit;
    const char *unitName, *unitText;
  };
  Figure figures[] = {
      {Label7, "Label7", "Your elapsed time on 10 sets of characters", Panel7, "Panel7", Label9, "Label9", "Seconds"},
      {Label8, "Label8", "Your Word Per Minute score for this set", Panel8, "Panel8", Label10, "Label10", "W.P.M"},
      {Label11, "Label11", "Your percentage of correct characters", Panel9, "Panel9", Label12, "Label12", "Percent"},
  };
  // Rows start at 38, 74 and 110; the last box, 24 high, ends at 134 inside the 150 high panel.
  int top = 38;
  for (Figure &f : figures) {
    f.caption = TextLabel(Panel5, f.captionName, 12, top + 4, f.captionText, columnFont);
    f.box = ValueBox(Panel5, f.boxName, 316, top, "0");  // until a figure is computed
    f.unit = TextLabel(Panel5, f.unitName, 388, top + 4, f.unitText, columnFont);
    top += 36;
  }
  Panel5->SetVisible(false);

  // The help panel over the whole window.
  Panel13 = Panel(this, "Panel13", 0, 0, 596, 380, clSilver);
  Panel14 = Panel(Panel13, "Panel14", 2, 2, 592, 30, clNavy, " Gorvane - Numeric Keypad Help");
  Panel14->SetFont(FontOf("MS Sans Serif", 15, fsBold, clWhite));
  Panel14->SetAlignment(taLeftJustify);
  Button7 = Make<TButton>(Panel14, "Button7", 490, 3, 96, 24);
  Button7->SetFont(kButtonFont);
  Button7->SetCaption("&Exit Help");
  ScrollBox3 = Make<TScrollBox>(Panel13, "ScrollBox3", 2, 34, 592, 344);
  // The range equals the memo's height, so the whole text is laid out at once and the outer box
  // does the scrolling. Longer help text needs both numbers raised together.
  ScrollBox3->SetVertRange(780);
  Memo1 = Make<TMemo>(ScrollBox3, "Memo1", 0, 0, 572, 780);
  Memo1->SetFont(FontOf("MS Sans Serif", 15, 0));
  Memo1->SetReadOnly(true);
  Memo1->SetWordWrap(true);
  std::vector<std::string> help;
  // The table has no count; the loop stops at a null pointer, which must therefore be its last
  // entry.
  for (const char *const *line = KeypadHelpText; *line; ++line) help.emplace_back(*line);
  Memo1->SetLines(help);
  Panel13->SetVisible(false);
}

void Tnumbpadform::BindHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnClose = [this](TCloseAction &action) { FormClose(action); };
  OnKeyPress = [this](char &key) { FormKeyPress(key); };
  // True from the first Space to the end of the series, including the pauses at the Enter prompt
  // between sets.
  TypingUnderWay = [] { return Keypad.KeypadSetRunning || Keypad.KeypadWaitingEnter; };
  // The window comes up with the focus parked on a panel, so Space and Enter reach the key
  // handler and press no button.
  OnActivate = [this] {
    // Done on the first activation only; on later ones the focus stays where the user left it.
    if (focusParked_) return;
    focusParked_ = true;
    Panel3->SetFocus();
  };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  Button6->OnClick = [this] { Button6Click(); };
  Button7->OnClick = [this] { Button7Click(); };
}

// ---- Creation and the ways out ------------------------------------------------------------------

void Tnumbpadform::FormCreate() {
  // 1. The state of a fresh trainer.
  Keypad = KeypadState{};
  // Keypad is a global that outlives the window, so the reset above drops what an earlier visit
  // left. Only the values that differ from zero or false are then set.
  Keypad.KeypadNumLockReminder = true;
  Keypad.KeypadSetsPerSeries = 4;
  Keypad.KeypadFormatNumbers = true;
  Keypad.KeypadGuides = true;

  // 2. The prompt and the places of the regions.
  Panel2->SetCaption(kSpacebarPrompt);
  const int cw = ClientWidth();
  for (TControl *c : {static_cast<TControl *>(Panel3), static_cast<TControl *>(Panel4),
                      static_cast<TControl *>(Panel5), static_cast<TControl *>(Image1)})
    c->SetTop(0);
  // Centring uses the real client width. At 596 it gives the layout's own numbers: the 208 wide
  // picture lands at 298 - 104 = 194.
  for (TControl *c : {static_cast<TControl *>(Image1), static_cast<TControl *>(Panel1),
                      static_cast<TControl *>(Panel5), static_cast<TControl *>(Panel2)})
    c->SetLeft(cw / 2 - c->Width() / 2);
  // The hidden copy follows the picture, which may just have moved.
  Image2->SetLeft(Image1->Left());
  // Both display lines keep a fixed width, here 188 - 35 = 153, so that blank and changing
  // captions do not resize them.
  for (TLabel *l : {Label1, Label2}) {
    l->SetAutoSize(false);
    l->SetBounds(30, l->Top(), Panel1->Width() - 35, l->Height());
    l->SetTransparent(true);
  }
  for (TLabel *l : {Label5, Label6}) {
    l->SetTransparent(true);
    l->SetCaption("");
  }
  Panel5->SetVisible(false);

  // 3. "Home" on the home-row keys, until the picture is first restored.
  TCanvas &c = Image1->Canvas();
  // A clear brush lets the text go over the picture without a filled background behind the
  // letters.
  c.Brush.Style = bsClear;
  c.Font = FontOf("Small Fonts", 8, 0, clRed);
  c.Font.SetSize(6);
  for (int x : {25, 68, 111, 153}) c.TextOut(x, 161, "Home");

  // 4. The main window waits behind the trainer.
  if (GVmainForm) GVmainForm->SetEnabled(false);
}

// The close box, the Exit button and Escape between series all end here, so the main window that
// FormCreate disabled is enabled again on each route. After Release only the global main window is
// touched, not this form.
void Tnumbpadform::LeaveKeypad() {
  EnableMainMenus();
  Gv.KeypadActive = false;
  Release();
  if (GVmainForm) GVmainForm->SetEnabled(true);
}

void Tnumbpadform::FormClose(TCloseAction &) { LeaveKeypad(); }
void Tnumbpadform::Button1Click() { LeaveKeypad(); }

// ---- Drawing on the picture -----------------------------------------------------------------

void Tnumbpadform::SetKeyHighlightPen() {
  // Colours are stored as blue, green, red from the high byte down, so the pen is red and the fill
  // yellow. Call this before each box: drawing a label leaves the brush clear, and a box drawn
  // then would have no fill.
  TCanvas &c = Image1->Canvas();
  c.Pen.Color = 0x000000FF;
  c.Pen.Width = 2;
  c.Brush.Color = 0x0000FFFF;
  c.Brush.Style = bsSolid;
}

void Tnumbpadform::SetKeyLabelFont() {
  TCanvas &c = Image1->Canvas();
  c.Brush.Style = bsClear;
  c.Font = FontOf("MS Sans Serif", 13, fsBold, clBlack);
  c.Font.SetSize(10);
}

void Tnumbpadform::DrawKeyLabel(char ch) {
  const KeypadKey *k = KeypadKeyFor(ch);
  // A character without a key on the picture is passed over.
  if (!k) return;
  SetKeyLabelFont();
  Image1->Canvas().TextOut(k->LabelX, k->LabelY, std::string(1, ch));
}

void Tnumbpadform::DrawAllKeyLabels() {
  for (std::size_t i = 0; i < KeypadKeyCount; ++i) DrawKeyLabel(KeyAt(i).Char);
}

void Tnumbpadform::ShowKeypadNextKey() {
  if (!Keypad.KeypadGuides) return;
  // A position past the end of the set means no key (the set is shorter than its string).
  const std::string &set = Label1->Caption();
  // Positions count from 1. After the eighth key FormKeyPress asks for position 9 of an eight
  // character set and nothing is boxed.
  if (Keypad.KeypadCharIndex < 1 || Keypad.KeypadCharIndex > Length(set)) return;
  const KeypadKey *k = KeypadKeyFor(set[std::size_t(Keypad.KeypadCharIndex - 1)]);
  if (!k) return;
  SetKeyHighlightPen();
  Image1->Canvas().Rectangle(k->Left, k->Top, k->Right, k->Bottom);
  // The solid box has just covered the key's face, so its character is written again on top.
  DrawKeyLabel(k->Char);
}

// Restoring first removes the box of the last typed key. The guides setting is not tested here;
// the caller does that.
void Tnumbpadform::ShowKeypadEnterKey() {
  RestorePicture();
  SetKeyHighlightPen();
  const KeypadKey &e = KeypadEnterKey;
  TCanvas &c = Image1->Canvas();
  c.Rectangle(e.Left, e.Top, e.Right, e.Bottom);
  c.Brush.Style = bsClear;
  c.Font = FontOf("Small Fonts", 8, fsBold, clBlack);
  c.Font.SetSize(6);
  c.TextOut(e.LabelX, e.LabelY, "Enter");
}

// Position 1 is lent to ShowKeypadNextKey and then set back to 0, because FormKeyPress raises the
// index before it compares a key. The index ends at 0 even with guides off, and the start of a
// series relies on that.
void Tnumbpadform::BoxFirstKey() {
  Keypad.KeypadCharIndex = 1;
  ShowKeypadNextKey();
  Keypad.KeypadCharIndex = 0;
}

// Copying the clean picture erases everything drawn since, so any box has to be drawn after this
// call, not before.
void Tnumbpadform::RestorePicture() {
  Image1->AssignPicture(Image2->Picture());
  if (Keypad.KeypadSeeKeys) DrawAllKeyLabels();
}

// ---- Sets -------------------------------------------------------------------------------------

void Tnumbpadform::MakeNumberSet() {
  // The set is appended to Label1's caption, so the caller must have emptied it. Five digits, a
  // point and two digits make eight characters, as in 47588.48.
  Randomize();
  std::string s = Label1->Caption();
  for (int i = 1; i <= 7; ++i) {
    s += char('0' + Random(10));
    if (i == 5) s += '.';
  }
  Label1->SetCaption(s);
}

// Six digits with a slash after the second and the fourth make eight characters. The digits are
// drawn freely, so 93/70/45 can come up.
void Tnumbpadform::MakeDateSet() {
  Randomize();
  std::string s = Label1->Caption();
  for (int i = 1; i <= 6; ++i) {
    s += char('0' + Random(10));
    if (i == 2 || i == 4) s += '/';
  }
  Label1->SetCaption(s);
}

void Tnumbpadform::MakeMixedSet() {
  Randomize();
  std::string s = Label1->Caption();
  // Random(15) yields 0 to 14, which covers the fifteen characters and stops short of the string's
  // closing null.
  for (int i = 1; i <= 8; ++i) s += kMixedChars[Random(15)];
  Label1->SetCaption(s);
}

// Numbers are the fallback when neither other flag is set. Each format must give exactly eight
// characters, since FormKeyPress ends a set at the eighth key.
void Tnumbpadform::MakeSet() {
  if (Keypad.KeypadFormatDates)
    MakeDateSet();
  else if (Keypad.KeypadFormatEverything)
    MakeMixedSet();
  else
    MakeNumberSet();
}

// ---- Keys ---------------------------------------------------------------------------------------

void Tnumbpadform::SetSeriesControlsEnabled(bool on) {
  // Button1 is left out on purpose of the list's effect: Exit keeps working during a series, while
  // format, set count and help are locked.
  for (TButton *b : {Button2, Button3, Button4, Button5, Button6}) b->SetEnabled(on);
  Options1->SetEnabled(on);
  Help1->SetEnabled(on);
}

// The left edge is worked out from the new width: 140 in a 596 wide client gives 298 - 70 = 228.
void Tnumbpadform::CentrePrompt(int width, const std::string &caption) {
  Panel2->SetWidth(width);
  Panel2->SetCaption(caption);
  Panel2->SetLeft(ClientWidth() / 2 - width / 2);
  Panel2->SetVisible(true);
}

void Tnumbpadform::FormKeyPress(char &Key) {
  // Both flags are read once, so the branches judge the key by the state it arrived in. Idle,
  // running and waiting for Enter exclude one another; a key that fits no branch, such as Escape
  // at the Enter prompt, does nothing.
  const bool running = Keypad.KeypadSetRunning, waiting = Keypad.KeypadWaitingEnter;
  if (Key == ' ' && !running && !waiting && !Panel13->Visible()) {
    // The start of a series.
    RestorePicture();
    SetSeriesControlsEnabled(false);
    // Without this Timer1Timer would go on writing the reminder into Label1 and Label2, which now
    // hold the set and the echo. Only FormCreate turns it on again.
    Keypad.KeypadNumLockReminder = false;
    // MakeSet appends, so the old text has to go first.
    Label1->SetCaption("");
    Label1->SetFontColor(0x0000FFFF);
    Label2->SetCaption("");
    Label2->SetFontColor(0x00008000);
    Label2->SetCaption(std::string(1, kTypingMarker));
    Label6->SetCaption("");
    Label5->SetCaption("");
    Keypad.KeypadChars = 0;
    MakeSet();
    Keypad.KeypadSetRunning = true;
    Timer1->SetEnabled(false);
    Panel2->SetVisible(false);
    // This must follow MakeSet, as the key to box is read from Label1.
    BoxFirstKey();
    Keypad.KeypadSetsDone = 0;
    Keypad.KeypadSeconds = 0;
    // The clock also runs through the pauses at the Enter prompt, so they count in the elapsed
    // time and the speed.
    Timer2->SetEnabled(true);
    Panel5->SetVisible(false);
    Keypad.KeypadErrors = 0;
    Panel10->SetCaption("");
    Panel11->SetCaption("");
    Panel12->SetCaption("Escape = quit this series of numbers");
  } else if (running && Key != 27 && Key != ' ' && Key != 13) {
    // One key of the set.
    ++Keypad.KeypadCharIndex;
    if (Keypad.KeypadGuides) {
      RestorePicture();
      // The index is raised for a moment to box the key after the one just typed: after the first
      // key it goes from 1 to 2 and back to 1.
      ++Keypad.KeypadCharIndex;
      ShowKeypadNextKey();
      --Keypad.KeypadCharIndex;
    }
    const std::string &set = Label1->Caption();
    const int n = Keypad.KeypadCharIndex;
    const bool right = n <= Length(set) && Key == set[std::size_t(n - 1)];
    Keypad.KeypadEchoText = Label2->Caption();
    // The marker is taken out and put back behind the new character. With 47 typed and the third
    // key wrong, the echo reads 47* and then the marker; at most nine characters, within the
    // string's twelve.
    Delete(Keypad.KeypadEchoText, Pos(kTypingMarker, Keypad.KeypadEchoText.str()), 1);
    Keypad.KeypadEchoText = Keypad.KeypadEchoText + (right ? Key : '*') + kTypingMarker;
    Label2->SetCaption(Keypad.KeypadEchoText.str());
    if (right) {
      Label6->SetCaption(Label6->Caption() + Key + ", ");
    } else {
      // The missed column lists the character that was expected, not the one that was typed.
      Label5->SetCaption(Label5->Caption() + (n <= Length(set) ? set[std::size_t(n - 1)] : ' ') + ", ");
      Keypad.KeypadErrors += 1;
      MessageBeep(0);
    }
    Keypad.KeypadChars += 1;
    // A set ends after eight keys, right or wrong; a wrong key is not asked for again.
    if (n == 8) {
      if (Keypad.KeypadGuides) ShowKeypadEnterKey();
      Keypad.KeypadSetRunning = false;
      Timer1->SetEnabled(true);
      CentrePrompt(140, kEnterPrompt);
      Keypad.KeypadWaitingEnter = true;
    }
  } else if (Key == 13 && waiting) {
    ++Keypad.KeypadSetsDone;
    // The test is for equality, which holds because the menu that changes the count is disabled
    // during a series. With four sets, the fourth Enter ends it.
    if (Keypad.KeypadSetsDone == Keypad.KeypadSetsPerSeries) {
      EndSeries();
    } else {
      Keypad.KeypadWaitingEnter = false;
      Label1->SetCaption("");
      Label2->SetCaption("");
      MakeSet();
      Label2->SetCaption(std::string(1, kTypingMarker));
      Keypad.KeypadSetRunning = true;
      Timer1->SetEnabled(false);
      Panel2->SetVisible(false);
      // Reset here as well, because BoxFirstKey runs only when guides are on.
      Keypad.KeypadCharIndex = 0;
      if (Keypad.KeypadGuides) {
        RestorePicture();
        BoxFirstKey();
      }
    }
  } else if (Key == 27 && !running && !waiting) {
    LeaveKeypad();
  } else if (Key == 27 && running) {
    // Escape in the middle of a set still shows figures, for the keys typed so far.
    EndSeries();
  }
}

// The counts of keys and errors and both character columns are left alone, so they stay readable
// until the next Space clears them.
void Tnumbpadform::EndSeries() {
  RestorePicture();
  SetSeriesControlsEnabled(true);
  Keypad.KeypadWaitingEnter = false;
  Label1->SetCaption("");
  Label2->SetCaption("");
  Keypad.KeypadSetsDone = 0;
  Keypad.KeypadSetRunning = false;
  CentrePrompt(237, kSpacebarPrompt);
  Timer1->SetEnabled(true);
  Panel5->SetVisible(true);
  ShowStatistics();
  Panel12->SetCaption(kIdleStatus);
}

void Tnumbpadform::ShowStatistics() {
  KeypadState &k = Keypad;
  Panel7->SetCaption(IntToStr(Round(k.KeypadSeconds)));
  Panel10->SetCaption(IntToStr(Round(k.KeypadErrors)));
  Panel11->SetCaption(IntToStr(Round(k.KeypadChars - k.KeypadErrors)));
  k.KeypadMinutes = k.KeypadSeconds / 60;
  // Before the first full second there is nothing to divide by, and the speed box keeps its
  // earlier text. As an example, 32 keys in 45 seconds give 6.4 words over 0.75 minutes, shown as
  // 9.
  if (k.KeypadMinutes > 0) {
    // Raw speed: wrong keys count as typed.
    k.KeypadWpm = (k.KeypadChars / 5) / k.KeypadMinutes;
    Panel8->SetCaption(IntToStr(Round(k.KeypadWpm)));
  }
  if (k.KeypadChars > 0) {
    const Real right = k.KeypadChars - k.KeypadErrors;
    k.KeypadRatio = Frac(right / k.KeypadChars);  // all right gives 0, shown as 100
    // The two decimals become the percentage: 30 right of 32 is 0.9375, written 0.94, and the copy
    // from the third character gives 94. A series has at most 12 sets of 8, so partial scores run
    // from 1/96 to 95/96 and never round to 0.00 or 1.00; much longer series would break that.
    k.KeypadPercentText = Str(k.KeypadRatio, 0, 2);
    // Tested first, since none right leaves a fraction of 0 just as all right does.
    if (right == 0)
      Panel9->SetCaption("0");
    else if (k.KeypadPercentText.str() == "0.00")
      Panel9->SetCaption("100");
    else
      Panel9->SetCaption(Copy(k.KeypadPercentText.str(), 3, 2));
  }
}

// ---- Timers ------------------------------------------------------------------------------------

void Tnumbpadform::Timer1Timer() {
  if (Keypad.KeypadNumLockReminder) {
    if (Label1->Caption() == "Turn On") {
      Label1->SetCaption("");
      Label2->SetCaption("");
    } else {
      Label1->SetCaption("Turn On");
      Label2->SetCaption("Num Lock");
    }
  }
  const std::string &prompt = Panel2->Caption();
  // The caption itself is the blink state: a shown prompt is blanked, and a blank one is refilled
  // according to whether Enter or Space is awaited.
  if (prompt == kSpacebarPrompt || prompt == kEnterPrompt) {
    Panel2->SetCaption("");
    Panel2->SetColor(0x00808080);
  } else {
    if (!Keypad.KeypadSetRunning && Keypad.KeypadWaitingEnter)
      Panel2->SetCaption(kEnterPrompt);
    else if (!Keypad.KeypadSetRunning && !Keypad.KeypadWaitingEnter)
      Panel2->SetCaption(kSpacebarPrompt);
    Panel2->SetColor(0x00C0C0C0);
  }
}

void Tnumbpadform::Timer2Timer() { Keypad.KeypadSeconds += 1; }

// ---- Buttons and menus ---------------------------------------------------------------------------

void Tnumbpadform::SelectFormat(bool numbers, bool dates, bool everything) {
  // The choice shows in the next set that MakeSet draws; exactly one flag should be true.
  Keypad.KeypadFormatNumbers = numbers;
  Keypad.KeypadFormatDates = dates;
  Keypad.KeypadFormatEverything = everything;
  // Focus leaves the clicked button, so the next Space starts a series instead of pressing the
  // button again.
  Panel3->SetFocus();
}
void Tnumbpadform::Button2Click() { SelectFormat(true, false, false); }
void Tnumbpadform::Button3Click() { SelectFormat(false, true, false); }
void Tnumbpadform::Button4Click() { SelectFormat(false, false, true); }

void Tnumbpadform::Button5Click() {
  // The flag comes first, because RestorePicture reads it to decide on the labels.
  Keypad.KeypadSeeKeys = true;
  RestorePicture();
  Panel3->SetFocus();
}
void Tnumbpadform::Button6Click() {
  Keypad.KeypadSeeKeys = false;
  RestorePicture();
  Panel3->SetFocus();
}

void Tnumbpadform::UncheckSetCountItems() {
  for (TMenuItem *m : {Menu1, Menu2, Menu3, Menu4, Menu5}) m->SetChecked(false);
}
void Tnumbpadform::SetSetsPerSeries(std::int16_t sets, TMenuItem *item) {
  Keypad.KeypadSetsPerSeries = sets;
  // Clearing all five before checking one makes the items behave as a single choice.
  UncheckSetCountItems();
  item->SetChecked(true);
}
void Tnumbpadform::Menu1Click() { SetSetsPerSeries(4, Menu1); }
void Tnumbpadform::Menu2Click() { SetSetsPerSeries(6, Menu2); }
void Tnumbpadform::Menu3Click() { SetSetsPerSeries(8, Menu3); }
void Tnumbpadform::Menu4Click() { SetSetsPerSeries(10, Menu4); }
void Tnumbpadform::Menu5Click() { SetSetsPerSeries(12, Menu5); }

void Tnumbpadform::Menu6Click() {
  // Nothing is redrawn here; the flag is read when the next set or key is handled.
  Keypad.KeypadGuides = true;
  Menu6->SetChecked(true);
  Menu7->SetChecked(false);
}
void Tnumbpadform::Menu7Click() {
  Keypad.KeypadGuides = false;
  Menu6->SetChecked(false);
  Menu7->SetChecked(true);
}

// While this panel is visible FormKeyPress does not start a series on Space.
void Tnumbpadform::OpenHelp1Click() { Panel13->SetVisible(true); }
void Tnumbpadform::Button7Click() { Panel13->SetVisible(false); }

// ---- The launcher's part ------------------------------------------------------------------------

// The keypad trainer disables the main window itself.
void OpenKeypadWindow() {
  // The global must point at the new form before the two lines below use it.
  Application.CreateForm(numbpadform);
  numbpadform->SetEnabled(true);
  numbpadform->Show();
}
