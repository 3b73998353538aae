#pragma once
// InsulationEditListForm ("Insulation Database"): every insulation of the connected databases with
// the properties of the one selected; the user renames or deletes an insulation that is not
// read-only, each change written to its database file at once.
#include <memory>
#include <string>

#include "platform/ui/Form.h"

class CInsulation;

class InsulationEditListForm : public ui::Form {
 public:
  explicit InsulationEditListForm(ui::Backend& backend);
  ~InsulationEditListForm() override;

  ui::Label LBL_Fluid{*this, "LBL_Fluid", "&Insulation:"};
  ui::ListBox LST_Insulation{*this, "LST_Insulation"};
  ui::Label LBL_Properties{*this, "LBL_Properties", "&Properties:"};
  ui::ListBox LST_Properties{*this, "LST_Properties"};
  ui::Label LBL_ReadOnly{*this, "LBL_ReadOnly", "Read Only"};
  ui::CommandButton BTN_AddInsulation{*this, "BTN_AddInsulation", "&Add New Insulation..."};
  ui::CommandButton BTN_DeleteInsulation{*this, "BTN_DeleteInsulation", "&Delete Selected Insulation"};
  ui::CommandButton BTN_ChangeInsulationConstants{*this, "BTN_ChangeInsulationConstants", " &Change Insulation Data..."};
  ui::CommandButton BTN_ChangeInsulationName{*this, "BTN_ChangeInsulationName", "Change Insulation &Name..."};
  ui::Frame FRA_Graph{*this, "FRA_Graph", "&Review Graph"};
  ui::ComboBox CMB_GraphPropertyTypes{FRA_Graph, "CMB_GraphPropertyTypes"};
  ui::CommandButton BTN_Graph{FRA_Graph, "BTN_Graph", "Show &Graph..."};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "C&lose", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Fills the list from the insulation list of the databases.
  void FillInsulationList();
  // Shows the selected insulation; false (after a warning) when it is not found.
  bool ShowSelectedInsulation();

 private:
  void Arrange();
  std::string SelectedName() const;
  void OnDelete();
  void OnRename();
  void OnChangeData();
  void OnAdd();
  void OnShowGraph();

  std::unique_ptr<CInsulation> current_;
};
