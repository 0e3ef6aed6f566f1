#pragma once
// Push, bitmap and speed buttons, and radio buttons.
#include "platform/Control.h"

class QPushButton;
class QRadioButton;

class TSpeedButton : public TControl {
public:
  TSpeedButton(TWinControl *parent, std::string name);
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Down() const { return down_; }
  void SetDown(bool d);
  void Paint(QPainter &p) override;
  void MousePress(QPoint) override;
  void MouseRelease(QPoint, bool inside) override;

private:
  bool down_ = false, pressed_ = false;
};

class TButton : public TWinControl {
public:
  TButton(TWinControl *parent, std::string name);
  bool Default() const { return default_; }
  bool Cancel = false;
  int ModalResult = mrNone;
  void SetCaption(const std::string &c) override;
  void SetDefault(bool d);
  QPushButton *Button() const;

protected:
  void ApplyFont() override;

private:
  bool default_ = false;
};

enum TBitBtnKind { bkCustom, bkOK, bkCancel };
class TBitBtn : public TButton {
public:
  TBitBtn(TWinControl *parent, std::string name, TBitBtnKind kind = bkCustom);
  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind k);

private:
  TBitBtnKind kind_ = bkCustom;
};

class TRadioButton : public TWinControl {
public:
  TRadioButton(TWinControl *parent, std::string name);
  bool Checked() const { return checked_; }
  // From code: fires nothing.
  void SetChecked(bool c);
  void SetCaption(const std::string &c) override;
  // False: the caption shows as it stands, "&" included (no mnemonic).
  void SetShowAccelChar(bool show);
  // A user click: the focus arrives first (OnEnter), and only a button that keeps it is checked.
  void UserClick();
  void UserPress();
  void UserRelease();
  // An arrow key: the next (1) or previous (-1) button of the group is reached as by a click.
  void ArrowTo(int step);
  QRadioButton *Radio() const;

protected:
  void ApplyFont() override;

private:
  void syncCheck();
  bool checked_ = false;
  bool showAccelChar_ = true;
};
