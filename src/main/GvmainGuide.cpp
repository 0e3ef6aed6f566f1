// The main window's side of the keyboard guide: the hand animation's timer, the Hand Delay
// button, "See All Keys" and "Hide Keys", and the colour panel Panel7.
#include <algorithm>

#include "main/Guide.h"
#include "main/Gvmain.h"
#include "main/Hands.h"
#include "main/Hdunit.h"

namespace {
TFont PanelFont(unsigned style = fsBold, TColor colour = clBlack) {
  TFont f;
  f.Name = "MS Sans Serif";
  f.SetHeight(13);
  f.Style = style;
  f.Color = colour;
  return f;
}

// The panel's six groups, in the order of ColourChoices; each lies at its place on Panel7
// (587 x 286 over the keyboard picture) with its radio buttons one under the other.
struct ColourGroup {
  ColourTarget Target;
  const char *Panel, *Label, *Caption;
  int Left, Top, Width;
};
constexpr ColourGroup ColourGroups[] = {
    {ColourTarget::HandColour, "ColourGroup1", "HandColorLabel", "Hand Color", 10, 38, 130},
    {ColourTarget::HandWidth, "ColourGroup2", "HandThicknessLabel", "Hand Thickness", 10, 172, 130},
    {ColourTarget::Background, "ColourGroup3", "BackgroundColorLabel", "Background Color", 148, 38, 130},
    {ColourTarget::StatusBars, "ColourGroup4", "StatusBarColorLabel", "Status Bar Color", 148, 172, 130},
    {ColourTarget::CommentBox, "ColourGroup5", "Label98", "Comments Window Color", 286, 38, 291},
    {ColourTarget::TitleFont, "ColourGroup6", "TitleFontColorLabel", "Title Font Color", 286, 172, 180},
};
constexpr int kCaptionHeight = 20, kButtonHeight = 20, kGroupPadding = 6;

bool InGroup(const ColourChoice &c, ColourTarget t) { return c.Target == t; }
}  // namespace

// ---- The hand animation and its delay -----------------------------------------------------------

void TGVmainForm::BeginnersTimerTimer() {
  BeginnersTimerTick(*BeginnersTimer, [this] {
    Image1->Repaint();
    DrawHands(Canvas(), {Gv.SetSize, Gv.CharsDone, Gv.EnterRequired, Gv.WaitingForEnter});
  });
}

void TGVmainForm::StartGuideTimer() {
  if (HandDelayDlg)
    ApplyHandDelay(*HandDelayDlg->ComboBox1, *BeginnersTimer);
  else
    BeginnersTimer->SetInterval(ApplyHandDelay(DefaultHandDelay).Interval);
  BeginnersTimer->SetEnabled(true);
}

void TGVmainForm::ButtonHandDelayClick() {
  // The result makes no difference: the combo's text as left counts from the next target on.
  if (HandDelayDlg) HandDelayDlg->ShowModal();
  Panel1->SetFocus();
}

// ---- The keyboard pictures ----------------------------------------------------------------------

void TGVmainForm::SeeAllKeysButtonClick() {
  if (const char *picture = SeeAllKeysPicture()) LoadKeyboardPicture(picture);
  Panel1->SetFocus();
}

void TGVmainForm::HideKeysButtonClick() {
  if (const char *picture = HideKeysPicture()) LoadKeyboardPicture(picture);
  Panel1->SetFocus();
}

// ---- The colour panel ---------------------------------------------------------------------------

void TGVmainForm::PrepareColourPanel() { Panel7->SetFont(PanelFont()); }

void TGVmainForm::NeedColourPanel() {
  if (BitBtn2) return;
  MakeScaled({Panel7}, [this] { BuildColourPanel(); });
  BitBtn2->OnClick = [this] { BitBtn2Click(); };
  Button5->OnClick = [this] { Button5Click(); };
  for (TRadioButton *r : colourButtons_) r->OnEnter = [this, name = r->Name()] { ColourButtonEnter(name); };
}

// Every control sets its font: the panel's own may be scaled already.
void TGVmainForm::BuildColourPanel() {
  for (const ColourGroup &g : ColourGroups) {
    const int count = int(std::count_if(std::begin(ColourChoices), std::end(ColourChoices),
                                        [&g](const ColourChoice &c) { return InGroup(c, g.Target); }));
    auto *group = new TPanel(Panel7, g.Panel);
    group->SetBounds(g.Left, g.Top, g.Width, kCaptionHeight + count * kButtonHeight + kGroupPadding);
    group->SetBevel(bvLowered);
    group->SetColor(clSilver);
    group->SetFont(PanelFont());
    auto *caption = new TLabel(group, g.Label);
    caption->SetBounds(8, 3, 0, 0);
    caption->SetFont(PanelFont(fsBold, clNavy));
    caption->SetTransparent(true);
    caption->SetCaption(g.Caption);
    if (g.Target == ColourTarget::CommentBox) Label98 = caption;
    int row = 0;
    for (const ColourChoice &c : ColourChoices) {
      if (!InGroup(c, g.Target)) continue;
      auto *r = new TRadioButton(group, c.Button);
      r->SetBounds(12, kCaptionHeight + row++ * kButtonHeight, g.Width - 20, kButtonHeight);
      r->SetColor(clSilver);
      r->SetFont(PanelFont(0));
      r->SetCaption(c.Caption);
      r->SetChecked(c.CheckedAtLoad);
      colourButtons_.push_back(r);
    }
  }
  BitBtn2 = new TBitBtn(Panel7, "BitBtn2", bkOK);
  BitBtn2->SetBounds(476, 178, 100, 32);
  BitBtn2->SetFont(PanelFont());
  Button5 = new TButton(Panel7, "Button5");
  Button5->SetBounds(476, 220, 100, 32);
  Button5->SetFont(PanelFont());
  Button5->SetCaption("Default");
}

TRadioButton *TGVmainForm::ColourButton(const std::string &name) {
  NeedColourPanel();
  for (TRadioButton *r : colourButtons_)
    if (r->Name() == name) return r;
  return nullptr;
}

std::array<TLabel *, 9> TGVmainForm::StatusBarLabels() const {
  return {Label2, RedBarLabel1, RedbarLabel2, RedBarLabel3, Label171, Label172, Label173, Label174, Label127};
}
std::array<TLabel *, 4> TGVmainForm::TitleLabels() const { return {TitleLabel1, TitleLabel2, Label161, Label170}; }

namespace {
// What one choice does; the comment box only while the beginners' drill runs, unless forced.
void ApplyColourChoice(TGVmainForm &f, const ColourChoice &c, bool always) {
  switch (c.Target) {
  case ColourTarget::HandColour: f.Canvas().Pen.Color = c.Value; break;
  case ColourTarget::HandWidth: f.Canvas().Pen.Width = int(c.Value); break;
  case ColourTarget::Background: f.SetColor(c.Value); break;
  case ColourTarget::StatusBars:
    for (TLabel *l : f.StatusBarLabels()) l->SetColor(c.Value);
    break;
  case ColourTarget::CommentBox:
    if (!always && !Gv.DrillActive) break;
    f.Panel28->SetColor(c.Value);
    f.Panel28->Invalidate();  // a panel's own ground is redrawn only when asked
    f.Label47->SetColor(c.Value);
    f.Label47->SetFontColor(c.FontColour);
    f.CommentsLabel->SetFontColor(c.FontColour);
    break;
  case ColourTarget::TitleFont:
    for (TLabel *l : f.TitleLabels()) l->SetFontColor(c.Value);
    break;
  }
}
}  // namespace

void TGVmainForm::ColourButtonEnter(const std::string &button) {
  if (const ColourChoice *c = ColourChoiceOf(button)) ApplyColourChoice(*this, *c, false);
}

void TGVmainForm::SetDefaultColors() {
  for (const char *name : DefaultColourButtons) {
    ApplyColourChoice(*this, *ColourChoiceOf(name), true);
    ColourButton(name)->SetChecked(true);
  }
}

void TGVmainForm::Button5Click() { SetDefaultColors(); }

void TGVmainForm::ChangeColorsButtonClick() {
  Gv.ColorsPanelOpen = true;
  NeedColourPanel();
  // Over the lines drill's figures, which share its place.
  Panel7->BringToFront();
  Panel7->Show();
  // The focus moves to OK before the clicked button is disabled: otherwise it would pass through
  // the first colour choice on its way and apply it.
  BitBtn2->SetFocus();
  DisableDrillButtons();
  const char *prompt = "Select Colors and Click \"OK\"";
  auto commentChoices = [this](bool on) {
    Label98->SetFontColor(on ? 0x00000000 : 0x00808080);
    for (const ColourChoice &c : ColourChoices)
      if (c.Target == ColourTarget::CommentBox) ColourButton(c.Button)->SetEnabled(on);
  };
  // The drill's status bar, or the lines drill's, gives way to the panel's prompt.
  auto takeStatusBar = [prompt](TLabel *left, TLabel *centre, TLabel *right) {
    Gv.SavedStatusLeft = left->Caption();
    Gv.SavedStatusRight = right->Caption();
    left->SetCaption("");
    right->SetCaption("");
    centre->SetCaption(prompt);
  };
  if (Gv.DrillActive) {
    commentChoices(true);
    takeStatusBar(RedBarLabel1, RedbarLabel2, RedBarLabel3);
  }
  if (Gv.LinesModeActive) {
    commentChoices(false);
    takeStatusBar(Label172, Label173, Label174);
  }
}

void TGVmainForm::BitBtn2Click() {
  auto giveBack = [](TLabel *left, TLabel *centre, TLabel *right) {
    left->SetCaption(Gv.SavedStatusLeft.str());
    right->SetCaption(Gv.SavedStatusRight.str());
    centre->SetCaption("");
  };
  // The focus goes back to the drill's panel, so that Space and Enter reach the key handler.
  if (Gv.DrillActive) {
    Gv.ColorsPanelOpen = false;
    EnableDrillButtons();
    giveBack(RedBarLabel1, RedbarLabel2, RedBarLabel3);
    Panel7->Hide();
    Panel1->SetFocus();
  }
  if (Gv.LinesModeActive) {
    Gv.ColorsPanelOpen = false;
    EnableOptionButtons();
    giveBack(Label172, Label173, Label174);
    Panel7->Hide();
    Panel17->SetFocus();
  }
}
