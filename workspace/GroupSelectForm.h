#pragma once
// GroupSelectForm: the "Select Group" window, in which the user picks a group from a tree of all
// groups and selects, adds or deselects its pipes and junctions (sub-groups included) on the
// Workspace.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

class GroupSelectForm : public ui::Form {
 public:
  explicit GroupSelectForm(ui::Backend& backend);

  // Moves the tree's selection from the selected node up to its group (root) node.
  void SelectTopParent();

  ui::Label LBL_CurrentGroups{*this, "LBL_CurrentGroups", "Currently Defined &Groups:"};
  ui::TreeView TVW_CurrentGroups{*this, "TVW_CurrentGroups"};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse All"};
  ui::Frame FRM_SelectionOptions{*this, "FRM_SelectionOptions", "S&election Options"};
  ui::ControlArray<ui::OptionButton> OPT_SelectionOptions{
      FRM_SelectionOptions, "OPT_SelectionOptions",
      {"&Add Items to Currently Selected Pipes and Junctions", "Select These Pipes and Juncti&ons Only",
       "&Deselect These Pipes and Junctions"}};
  ui::CommandButton BTN_Select{*this, "BTN_Select", "&Select", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

 private:
  void OnLoad();
  void OnSelect();
};
