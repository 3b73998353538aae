#pragma once
// ApplySuggestedPumpDataForm ("Apply Pump Data"): gives chosen pump junctions of the model the data
// of one suggested pump, and writes chosen suggested pumps into a connected database as pump
// components. A suggested pump stands for its whole database pump item: every configuration is
// applied or added, not only the one shown in its row.
#include <cstdint>
#include <string>

#include "platform/ui/Form.h"

class CCustomJct;
class PumpSuggestForm;

class ApplySuggestedPumpDataForm : public ui::Form {
 public:
  ApplySuggestedPumpDataForm(ui::Backend& backend, PumpSuggestForm& suggestions);

  ui::CheckBox CHK_Model{*this, "CHK_Model", "&Change Junctions to Use Data"};
  ui::Frame FRM_Model{*this, "FRM_Model", ""};
  ui::Label LBL_SuggestedPumps{FRM_Model, "LBL_SuggestedPumps", "&Suggested Pumps:"};
  ui::ListBox LST_SuggestedPumps{FRM_Model, "LST_SuggestedPumps"};
  ui::Label LBL_PumpsInModel{FRM_Model, "LBL_PumpsInModel", "Pump &Junctions in Model:"};
  ui::ListBox LST_PumpsInModel{FRM_Model, "LST_PumpsInModel"};
  ui::CommandButton BTN_SelectAllModel{FRM_Model, "BTN_SelectAll", "&All", ui::NoRole, 0};
  ui::CommandButton BTN_NoneModel{FRM_Model, "BTN_None", "&None", ui::NoRole, 0};
  ui::Label Label4{FRM_Model, "Label4", "This will change selected pump junctions in model to use suggested pump data."};
  ui::CheckBox CHK_Database{*this, "CHK_Database", "Add to &Database"};
  ui::Frame FRM_Database{*this, "FRM_Database", ""};
  ui::Label LBL_Database{FRM_Database, "LBL_Database", "Select Data&base:"};
  ui::ComboBox CMB_Database{FRM_Database, "CMB_Database"};
  ui::Label LBL_SuggestedPumpsForDatabase{FRM_Database, "LBL_SuggestedPumpsForDatabase", "Suggested &Pumps:"};
  ui::ListBox LST_SuggestedPumpsForDatabase{FRM_Database, "LST_SuggestedPumpsForDatabase"};
  ui::CommandButton BTN_SelectAllDatabase{FRM_Database, "BTN_SelectAll", "A&ll", ui::NoRole, 1};
  ui::CommandButton BTN_NoneDatabase{FRM_Database, "BTN_None", "N&one", ui::NoRole, 1};
  ui::CommandButton BTN_Apply{*this, "BTN_Apply", "A&pply"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};

  // The component line data of a pump item: version code, data version, its data sets and its
  // pump data, as a database component line holds them after the name.
  static std::string ItemComponentData(CCustomJct& item);

 private:
  void FillLists();
  void SetFrameEnabled(ui::Frame& frame, bool enabled);
  void OnModelCheck();
  void OnDatabaseCheck();
  void RunApply();

  PumpSuggestForm& suggestions_;
};
