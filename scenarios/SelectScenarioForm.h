#pragma once
// SelectScenarioForm ("Select Scenarios"): a modal picker of scenarios shown as the scenario tree
// with a check box per scenario. The exchange goes through the scenario manager's selection
// list: the caller fills it with the scenarios to start checked, shows the window and, unless
// Cancelled, reads the checked scenarios back from it (in tree order).
#include <cstdint>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class SelectScenarioForm : public ui::Form {
 public:
  explicit SelectScenarioForm(ui::Backend& backend);

  // Row 0 is the header; a row per scenario below it, depth first.
  ui::FlexGrid GRD_SelectScenarios{*this, "GRD_SelectScenarios"};
  ui::OptionButton OPT_GridShowAll{*this, "OPT_GridShowAll", "Show All Scenarios"};
  ui::OptionButton OPT_GridShowSelected{*this, "OPT_GridShowSelected", "Show Checked Scenarios"};
  ui::ControlArray<ui::CommandButton> BTN_SelectData{*this, "BTN_SelectData", {"A&ll", "Non&e", "Invert"}};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand Tree"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Collapse Tree"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "&Cancel", ui::IsCancel};

  bool Cancelled = false;

 private:
  void AddScenarioRows(std::int16_t index, int level);
  void OnExpandNode();
  void OnShowAll();
  void OnShowSelected();
  void OnOK();
  void OnCancel();
};
