#pragma once
// DataAddForm ("Add Component to Database"): writes a junction of the model into a connected
// database as a new library component and ties the junction to it.
#include <cstdint>

#include "platform/ui/Form.h"

class DataAddForm : public ui::Form {
 public:
  explicit DataAddForm(ui::Backend& backend);

  // The reference junction (index in GLOBAL::JctList); set before the window loads.
  std::int16_t ReferenceJct = 0;

  ui::Label LBL_DataBase{*this, "LBL_DataBase", "Database to Use:"};
  ui::ComboBox CMB_DataBase{*this, "CMB_DataBase"};
  ui::Label LBL_Name{*this, "LBL_Name", "&Name for Custom Junction:"};
  ui::TextBox TXT_Name{*this, "TXT_Name"};
  ui::Label LBL_Existing{*this, "LBL_Existing", "&Existing Database Entries (For Reference)"};
  ui::ListBox LST_ExistingComponents{*this, "LST_ExistingComponents"};
  ui::Frame FRM_Reference{*this, "FRM_Reference", "Reference &Junction"};
  ui::Label LBL_JctType{FRM_Reference, "LBL_JctType"};
  ui::Label LBL_JctNumber{FRM_Reference, "LBL_JctNumber"};
  ui::Label LBL_JctName{FRM_Reference, "LBL_JctName"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens the window for a junction of the model, unless the junction lacks required data.
  static void ShowForJunction(ui::Backend& backend, ui::Form* owner, std::int16_t jctIndex);

 private:
  void OnDatabase();
  void OnOK();

  bool busy_ = false;
};
