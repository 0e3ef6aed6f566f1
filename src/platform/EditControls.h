/*
 * Declares controls that keep Qt's classes out of their users' way: the Qt types are only
 * forward-declared, and the widgets are driven through plain strings, numbers and callbacks.
 * Edit(), Editor() and Bar() give direct access to the Qt widget where that is not enough.
 */
#pragma once
// Combo boxes, memos and scroll bars.
#include "platform/Control.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
class TComboBox : public TWinControl {
public:
  TComboBox(TWinControl *parent, std::string name, TComboBoxStyle style = csDropDown);
  std::string Text() const;
  void SetText(const std::string &t);  // from code: fires no OnChange
  void SetItems(const std::vector<std::string> &items);
  std::vector<std::string> Items() const;
  int ItemIndex() const;
  void SetItemIndex(int i);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int n);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);  // 0: no limit
  // Fired by typing and by picking from the drop-down; may be left empty.
  std::function<void()> OnChange;
  // Null for csDropDownList, which has no edit part.
  QLineEdit *Edit() const { return edit_; }
  void SelectAll();

protected:
  void ApplyFont() override;

private:
  // Set for csDropDown and csDropDownList; csSimple uses list_ instead, so just one of the two is
  // non-null.
  QComboBox *combo_ = nullptr;
  QLineEdit *edit_ = nullptr;
  QListWidget *list_ = nullptr;
  // True while SetText runs, so that the list's row handler does not take a change made by code
  // for a choice.
  bool settingText_ = false;
  // The limit as given; 0 or less leaves the edit at Qt's default.
  int dropDownCount_ = 8, maxLength_ = 0;
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
class TMemo : public TWinControl {
public:
  TMemo(TWinControl *parent, std::string name);
  void SetLines(const std::vector<std::string> &lines);
  std::vector<std::string> Lines() const;
  void Add(const std::string &line);
  void Clear();
  std::string Text() const;
  void SetText(const std::string &t);
  void SetReadOnly(bool r);
  void SetWordWrap(bool w);
  void SetBorder(bool b);
  // Also colours the editor's text background, which ApplyFont sets again.
  void SetColor(TColor c) override;
  void SetAlignment(TAlignment a);
  // None by default; a bar that is on shows always, as the original's did.
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle s);
  QPlainTextEdit *Editor() const;

protected:
  void ApplyFont() override;

private:
  TScrollStyle scrollBars_ = ssNone;
};

enum TScrollBarKind { sbHorizontal, sbVertical };
class TScrollBar : public TWinControl {
public:
  TScrollBar(TWinControl *parent, std::string name, TScrollBarKind kind = sbHorizontal);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetMin(int v);
  void SetMax(int v);
  // Sets the range before the position, which is clamped to it.
  void SetParams(int position, int min, int max);
  // Any change of position fires OnChange, but only a real change.
  void SetPosition(int v);
  void SetLargeChange(int v);
  void SetSmallChange(int v);
  std::function<void()> OnChange;
  QScrollBar *Bar() const;
};
