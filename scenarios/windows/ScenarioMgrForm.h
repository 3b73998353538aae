#pragma once
// ScenarioMgrForm ("Scenario Manager"): the modal window in which the user sees and edits the
// tree of scenarios: creates child scenarios, renames, clones, promotes, reorders and deletes
// them, edits their notes, saves a scenario (alone or with its descendants) as a model file of
// its own and makes a scenario the current one. Every change goes through the scenario manager;
// the tree is refilled after each one.
#include <cstdint>
#include <string>

#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"

class CScenario;

class ScenarioMgrForm : public ui::Form {
 public:
  explicit ScenarioMgrForm(ui::Backend& backend);

  // 0 normal use; 1 while a model is read, to pick the scenario to start with (Close is off and
  // closing the window loads the selected scenario).
  std::int16_t FormUsage = 0;

  // Tools of the "Scenario" pop-up band.
  enum Tool : int {
    kRename = 1,
    kDelete = 2,
    kCloneWithoutChildren = 3,
    kCloneWithChildren = 4,
    kPromote = 5,
    kSaveWithoutChildren = 6,
    kSaveWithChildren = 7,
    kCreateChild = 8,
  };

  ui::Label LBL_AllScenarios{*this, "LBL_AllScenarios", "All Scenarios Defined in Model:"};
  ui::TreeView TVW_Scenarios{*this, "TVW_Scenarios"};
  ui::Label LBL_CurrentHeader{*this, "LBL_CurrentHeader", "Current Workspace Scenario:"};
  ui::Label LBL_CurrentScenario{*this, "LBL_CurrentScenario"};
  ui::CommandButton BTN_NewScenario{*this, "BTN_NewScenario", "C&reate Child..."};
  ui::CommandButton BTN_SwitchToScenario{*this, "BTN_SwitchToScenario", "&Load As Current Scenario"};
  ui::CommandButton BTN_Other{*this, "BTN_Other", "&Other Actions     "};
  ui::Image PIC_ButtonImage{*this, "PIC_ButtonImage"};
  ui::Label LBL_Reorder{*this, "LBL_Reorder", "Reorder Scenario:"};
  ui::ControlArray<ui::CommandButton> BTN_MoveScenario{*this, "BTN_MoveScenario", {"Move &Up", "Move Do&wn"}};
  ui::CommandButton BTN_ExpandTree{*this, "BTN_ExpandTree", "Expand &All"};
  ui::CommandButton BTN_CollapseTree{*this, "BTN_CollapseTree", "Colla&pse All"};
  ui::CommandButton BTN_ExpandNode{*this, "BTN_ExpandNode", "Expand &Branch"};
  ui::Label LBL_Notes{*this, "LBL_Notes", "Scenario &Notes:"};
  ui::TextBox TXT_Notes{*this, "TXT_Notes"};
  ui::CommandButton BTN_ClearNotes{*this, "BTN_ClearNotes", "Cl&ear Notes"};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "&Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  // True once the window loaded a scenario into the model (Load As Current Scenario, or closing
  // it in usage 1).
  bool ScenarioLoaded() const { return loaded_; }
  // In usage 1, why the base scenario, loaded when the chosen one would not load (or chosen
  // itself), did not load either; empty when the model holds a scenario that loaded.
  const std::string& LoadError() const { return loadError_; }
  // The full path of the scenario selected in the tree.
  const std::string& SelectedPath() const { return selectedPath_; }

  // The window's commands, as its buttons and pop-up menu run them.
  void FillScenarioTree();
  void CreateChild();
  void RenameSelectedScenario();
  void DeleteSelectedScenario();
  void CloneSelectedScenario(bool withChildren);
  void PromoteSelectedScenario();
  void MoveScenario(int direction);
  void SaveScenarioToFile(bool withChildren);
  void SwitchToSelected();
  void SaveNotes();

 private:
  void OnNodeClick();
  void RunTool(int id);
  void OnClose();
  void LoadScenarioAsCurrent(const std::string& path);
  void DeleteScenarioBranch(const std::string& path);
  void PopUpMenu(bool withCreateChild, ui::Twips x, ui::Twips y);
  CScenario* SelectedScenario() const;
  std::int16_t SelectedIndex() const;

  std::string selectedPath_;
  std::string currentPath_;
  bool deleted_ = false;
  bool loaded_ = false;
  std::string loadError_;
};
