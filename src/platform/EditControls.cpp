/*
 * Wraps Qt's line edit, combo box, list, plain-text editor and scroll bar in controls that take
 * and return single-byte text. Each constructor builds its Qt widget and hands it to SetWidget;
 * the combo box and scroll bar also connect signals that end in Click or OnChange. After that the
 * Qt widgets hold the text, items and position, and the methods read and write them there. In the
 * combo box the shown text decides everything: ItemIndex is worked out from it, and SetItemIndex
 * works by setting it.
 */
#include "platform/EditControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

#include "platform/Files.h"
#include "platform/Forms.h"

// ---------------------------------------------------------------- TComboBox

namespace {
// Text boxes hold single-byte Windows-1252 text: a character outside the code page is refused as
// it is typed or pasted, so two different texts never read back as the same "?"-text.
class AnsiOnly : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString &input, int &) const override {
    // A character the code page lacks does not survive the trip there and back, so the strings
    // differ, and Invalid makes the line edit refuse the change.
    return FromAnsi(ToAnsi(input)) == input ? Acceptable : Invalid;
  }
};

// The edit part selects its whole text when the focus arrives, however it arrives.
class SelectingEdit : public QLineEdit {
public:
  explicit SelectingEdit(QWidget *parent) : QLineEdit(parent) { setValidator(new AnsiOnly(this)); }

protected:
  void focusInEvent(QFocusEvent *e) override {
    QLineEdit::focusInEvent(e);
    // Deferred to the next turn of the event loop: a mouse press that brought the focus is handled
    // after this event and would clear a selection made here.
    QTimer::singleShot(0, this, [this] { selectAll(); });
  }
  // A first click into text that is selected whole keeps it selected, so what is typed next
  // replaces it (the name box's prompt would otherwise stay in front of the typed name).
  void mousePressEvent(QMouseEvent *e) override {
    // Must be read before the base class handles the press, which moves the cursor and drops the
    // selection. Empty text has no selection, so it never counts as whole.
    const bool whole = hasSelectedText() && selectedText() == text();
    QLineEdit::mousePressEvent(e);
    if (whole && e->button() == Qt::LeftButton) selectAll();
  }
};
}  // namespace

TComboBox::TComboBox(TWinControl *parent, std::string name, TComboBoxStyle style)
    : TWinControl(parent, std::move(name)) {
  QWidget *pw = parent ? parent->Container() : nullptr;
  color_ = clWindow;
  if (style == csSimple) {
    auto *box = new QWidget(pw);
    edit_ = new SelectingEdit(box);
    list_ = new QListWidget(box);
    list_->hide();
    box->setFocusProxy(edit_);
    SetWidget(box);
    QObject::connect(list_, &QListWidget::currentRowChanged, [this](int row) {
      // The row is -1 when the list has no current item.
      if (row >= 0 && !settingText_) {
        SetText(list_->item(row)->text().toStdString());
        Click();
      }
    });
  } else {
    combo_ = new QComboBox(pw);
    combo_->setEditable(style == csDropDown);
    // Return in the edit part must not add the typed text to the items.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    if (style == csDropDown) {
      edit_ = new SelectingEdit(combo_);
      // Replaces the line edit that setEditable(true) created; the combo box takes ownership of
      // the new one.
      combo_->setLineEdit(edit_);
    }
    SetWidget(combo_);
    // Qt emits activated only for a choice by the user, even of the item already current. Click
    // runs before OnChange.
    QObject::connect(combo_, QOverload<int>::of(&QComboBox::activated), [this](int) {
      Click();
      if (OnChange) Application.Dispatch(OnChange);
    });
  }
  if (edit_)
    QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString &) {
      // textEdited comes from the user's edits and not from setText, so changes made by code stay
      // silent.
      if (OnChange) Application.Dispatch(OnChange);
    });
}
std::string TComboBox::Text() const {
  if (edit_) return ToAnsi(edit_->text());
  return combo_ ? ToAnsi(combo_->currentText()) : std::string();
}
void TComboBox::SetText(const std::string &t) {
  settingText_ = true;
  if (edit_) {
    QSignalBlocker b(edit_);
    edit_->setText(FromAnsi(t));
    if (edit_->hasFocus()) edit_->selectAll();
  } else if (combo_) {
    // Without an edit part only an item can be shown: text that matches none gives -1, which
    // deselects, and Text() is then empty.
    int i = combo_->findText(FromAnsi(t));
    QSignalBlocker b(combo_);
    combo_->setCurrentIndex(i);
  }
  settingText_ = false;
}
// Replaces the items but keeps the shown text. Clearing and refilling disturbs the current item,
// so the text is saved first and put back last. In a csDropDownList showing "b", new items {"b",
// "c"} leave "b" selected at index 0, while {"c", "d"} leave nothing selected.
void TComboBox::SetItems(const std::vector<std::string> &items) {
  std::string keep = Text();
  if (combo_) {
    QSignalBlocker b(combo_);
    combo_->clear();
    for (auto &s : items) combo_->addItem(FromAnsi(s));
    combo_->setMaxVisibleItems(dropDownCount_);
  } else if (list_) {
    QSignalBlocker b(list_);
    list_->clear();
    for (auto &s : items) list_->addItem(FromAnsi(s));
    list_->setVisible(!items.empty());
  }
  SetText(keep);
}
void TComboBox::SetDropDownCount(int n) {
  dropDownCount_ = n;
  if (combo_) combo_->setMaxVisibleItems(n);
}
void TComboBox::SetMaxLength(int n) {
  maxLength_ = n;
  // 32767 is QLineEdit's own default limit. A limit shorter than the present text cuts that text.
  if (edit_) edit_->setMaxLength(n > 0 ? n : 32767);
}
std::vector<std::string> TComboBox::Items() const {
  std::vector<std::string> v;
  if (combo_)
    for (int i = 0; i < combo_->count(); ++i) v.push_back(ToAnsi(combo_->itemText(i)));
  else if (list_)
    for (int i = 0; i < list_->count(); ++i) v.push_back(ToAnsi(list_->item(i)->text()));
  return v;
}
// Finds the first item equal to the shown text, so typed text that matches an item counts as
// selected. With {"a", "b", "a"}, SetItemIndex(2) reads back as 0.
int TComboBox::ItemIndex() const {
  std::string t = Text();
  auto items = Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == t) return int(i);
  return -1;
}
void TComboBox::SetItemIndex(int i) {
  auto items = Items();
  // An index out of range, such as -1, empties the text.
  SetText(i >= 0 && i < int(items.size()) ? items[std::size_t(i)] : std::string());
}
void TComboBox::SelectAll() {
  if (edit_) edit_->selectAll();
}
void TComboBox::ApplyFont() {
  TWinControl::ApplyFont();
  if (edit_) {
    edit_->setFont(font_.ToQFont());
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, ToQColor(color_));
    pal.setColor(QPalette::Text, ToQColor(font_.Color));
    edit_->setPalette(pal);
  }
  if (list_ && widget_) {
    list_->setFont(font_.ToQFont());
    QFontMetrics fm(font_.ToQFont());
    // The csSimple box has no layout, so its parts are placed here from the current size. With
    // height_ 100 and a font height of 16 the edit gets 24 and the list 76; with height_ 20 the
    // edit takes it all and the list gets 0.
    int eh = std::min(height_, fm.height() + 8);
    edit_->setGeometry(0, 0, width_, eh);
    list_->setGeometry(0, eh, width_, std::max(0, height_ - eh));
  }
}

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl *parent, std::string name) : TWinControl(parent, std::move(name)) {
  auto *e = new QPlainTextEdit(parent ? parent->Container() : nullptr);
  e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  color_ = clWindow;
  // Has to precede the calls below, which reach the editor through widget_.
  SetWidget(e);
  SetColor(clWindow);
  SetScrollBars(ssNone);
}
void TMemo::SetScrollBars(TScrollStyle s) {
  scrollBars_ = s;
  auto policy = [](bool on) { return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; };
  Editor()->setVerticalScrollBarPolicy(policy(s == ssVertical || s == ssBoth));
  Editor()->setHorizontalScrollBarPolicy(policy(s == ssHorizontal || s == ssBoth));
}
QPlainTextEdit *TMemo::Editor() const { return static_cast<QPlainTextEdit *>(widget_); }
void TMemo::SetLines(const std::vector<std::string> &lines) {
  QStringList l;
  for (auto &s : lines) l << FromAnsi(s);
  Editor()->setPlainText(l.join('\n'));
}
std::vector<std::string> TMemo::Lines() const {
  std::vector<std::string> v;
  // One entry per text block, so a line wrapped on screen still counts as one.
  for (QTextBlock b = Editor()->document()->begin(); b.isValid(); b = b.next()) v.push_back(ToAnsi(b.text()));
  // An empty document still has one empty block. Reporting it as no lines means that
  // SetLines({""}) also reads back as an empty vector.
  if (v.size() == 1 && v[0].empty()) v.clear();
  return v;
}
void TMemo::Add(const std::string &line) { Editor()->appendPlainText(FromAnsi(line)); }
void TMemo::Clear() { Editor()->clear(); }
std::string TMemo::Text() const { return ToAnsi(Editor()->toPlainText()); }
void TMemo::SetText(const std::string &t) { Editor()->setPlainText(FromAnsi(t)); }
void TMemo::SetReadOnly(bool r) { Editor()->setReadOnly(r); }
void TMemo::SetWordWrap(bool w) {
  Editor()->setLineWrapMode(w ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}
void TMemo::SetBorder(bool b) { Editor()->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame); }
void TMemo::SetColor(TColor c) {
  TControl::SetColor(c);
  QPalette pal = Editor()->palette();
  pal.setColor(QPalette::Base, ToQColor(c));
  Editor()->setPalette(pal);
}
void TMemo::SetAlignment(TAlignment a) {
  // Starting from the present option keeps its other settings, such as the wrap mode.
  QTextOption o = Editor()->document()->defaultTextOption();
  o.setAlignment(a == taCenter ? Qt::AlignHCenter : a == taRightJustify ? Qt::AlignRight : Qt::AlignLeft);
  Editor()->document()->setDefaultTextOption(o);
}
void TMemo::ApplyFont() {
  TWinControl::ApplyFont();
  // Applied after the base class, so that the memo's own background is what the palette ends up
  // with.
  SetColor(color_);
}

// ---------------------------------------------------------------- TScrollBar

namespace {
// Qt's scroll bars invert their controls so that Down and PageDown move a vertical one down; a
// horizontal one then took Right as a step back. Right moves towards Max, as the old system did.
class ScrollBarWidget : public QScrollBar {
public:
  using QScrollBar::QScrollBar;

protected:
  void keyPressEvent(QKeyEvent *e) override {
    if (orientation() == Qt::Horizontal && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
      // Bypasses the inverted key handling of the base class. The action moves by the single step
      // and stops at the ends of the range: from 10 with a step of 1, Right gives 11.
      triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
      e->accept();
      return;
    }
    QScrollBar::keyPressEvent(e);
  }
};
}  // namespace

TScrollBar::TScrollBar(TWinControl *parent, std::string name, TScrollBarKind kind)
    : TWinControl(parent, std::move(name)) {
  auto *b = new ScrollBarWidget(kind == sbHorizontal ? Qt::Horizontal : Qt::Vertical, parent ? parent->Container() : nullptr);
  b->setRange(0, 100);
  SetWidget(b);
  // Emitted whenever the value really changes, by the user or by code. Narrowing the range counts
  // too: at position 80, SetMax(50) moves the bar to 50 and fires OnChange.
  QObject::connect(b, &QScrollBar::valueChanged, [this](int) {
    if (OnChange) Application.Dispatch(OnChange);
  });
}
QScrollBar *TScrollBar::Bar() const { return static_cast<QScrollBar *>(widget_); }
int TScrollBar::Min() const { return Bar()->minimum(); }
int TScrollBar::Max() const { return Bar()->maximum(); }
int TScrollBar::Position() const { return Bar()->value(); }
void TScrollBar::SetMin(int v) { Bar()->setMinimum(v); }
void TScrollBar::SetMax(int v) { Bar()->setMaximum(v); }
void TScrollBar::SetParams(int position, int min, int max) {
  // The range goes first, or the position would be clamped to the old one: going from 0..100 to
  // 0..200, position 150 would stop at 100. OnChange can fire twice: from 80, SetParams(30, 0, 50)
  // passes through 50 before reaching 30.
  Bar()->setRange(min, max);
  Bar()->setValue(position);
}
void TScrollBar::SetPosition(int v) { Bar()->setValue(v); }
void TScrollBar::SetLargeChange(int v) { Bar()->setPageStep(v); }
void TScrollBar::SetSmallChange(int v) { Bar()->setSingleStep(v); }
