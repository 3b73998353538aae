#pragma once
// NameForm: the small modal window in which the user types a name (a database, a scenario, a
// component ...). The caller loads it, sets the caption, LBL_Header, TXT_Name and the checks,
// shows it modally, reads Cancelled and TXT_Name, and unloads it.
#include <string>

#include "platform/ui/Form.h"

class NameForm : public ui::Form {
 public:
  explicit NameForm(ui::Backend& backend);

  bool Cancelled = false;
  // Each character is forbidden in the name.
  std::string CharsNotAllowed;
  // Refuses a purely numeric name; reset on every load.
  bool DontAllowOnlyNumeric = false;

  ui::Label LBL_Header{*this, "LBL_Header", "&Fluid Name:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

 private:
  void OnOK();
  void OnCancel();
};
