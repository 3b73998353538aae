#pragma once
// FluidGroupForm ("Fluid Groups"): every group of the model with whether it is used as a fluid
// group and its fluid. A group's fluid, default temperature and default pressure are chosen in
// the System Properties window in its group mode (a double click on the group's fluid cell, or
// Edit Group Fluid). OK applies the ticked groups that have a fluid; Cancel restores the groups.
#include <memory>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CGroupManager;
class CPipe;

class FluidGroupForm : public ui::Form {
 public:
  explicit FluidGroupForm(ui::Backend& backend);
  ~FluidGroupForm() override;

  ui::Label LBL_Groups{*this, "LBL_Groups", "G&roups:"};
  ui::FlexGrid GRD_Groups{*this, "GRD_Groups"};
  ui::CommandButton BTN_EditFluid{*this, "BTN_EditFluid", "&Edit Group Fluid..."};
  ui::Label LBL_Fluid{*this, "LBL_Fluid", "Fluid Properties for Group:"};
  ui::FlexGrid GRD_Fluid{*this, "GRD_Fluid"};
  ui::CommandButton BTN_GroupManager{*this, "BTN_GroupManager", "&Group Manager..."};
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "O&K", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens the System Properties window on the fluid of the group in grid row `row`.
  void EditGroupFluid(int row);

 private:
  void OnLoad();
  void FillGroups();
  void ShowGroup(int row);
  void OnOk();
  void OnCancel();
  void OnSameAsParent();
  void OnGroupManager();
  std::unique_ptr<CPipe> FormPipeObj;
  // The groups as they were at load, which Cancel restores (the group manager window may have
  // changed their members meanwhile).
  std::unique_ptr<CGroupManager> saved_;
};
