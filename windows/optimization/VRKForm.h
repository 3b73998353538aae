#pragma once
// VRKForm ("Goal Seek and Control Manager"): the goal-seek variables (junction inputs the search
// may vary) and goals (results it aims at) of the model, which of them apply in the current
// scenario, and the numerical search controls (Optimization::VrkSearchControl). The grids hold
// the variables and goals while the window is open; OK checks them and writes them into the
// manager (GLOBAL::VrkManager); Cancel puts back the search controls and applied flags.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/optimization/OptControl.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "windows/optimization/OptSearchFields.h"

class VRKForm : public ui::Form {
 public:
  explicit VRKForm(ui::Backend& backend);
  ~VRKForm() override;

  static void ShowManager(ui::Backend& backend, ui::Form* owner);

  // Variables grid columns.
  static constexpr int kVApply = 1, kVObject = 2, kVJctType = 3, kVJct = 4, kVParameter = 5, kVLink = 6, kVLower = 7,
                       kVUpper = 8;
  // Goals grid columns.
  static constexpr int kGApply = 1, kGType = 2, kGObjectType = 3, kGParameter = 4, kGCriteria = 5, kGValue = 6,
                       kGUnits = 7, kGObject1 = 8, kGLocation1 = 9, kGObject2 = 10, kGLocation2 = 11, kGTable = 12,
                       kGWeight = 13;

  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs", {"  &Variables  ", "  &Goals  ", "  Transient Ta&bles  ", "  &Numerical Control  "}};
  ui::Frame FRM_TabFolder0{TAB_Specs.page(0), "FRM_TabFolder0"};
  ui::FlexGrid GRD_Variables{FRM_TabFolder0, "GRD_Variables"};
  ui::CommandButton BTN_NewVariable{FRM_TabFolder0, "BTN_NewVariable", "Ne&w Variable"};
  ui::CommandButton BTN_DuplicateVariable{FRM_TabFolder0, "BTN_DuplicateVariable", "D&uplicate"};
  ui::CommandButton BTN_DeleteVariable{FRM_TabFolder0, "BTN_DeleteVariable", "&Delete"};
  ui::CommandButton BTN_DeleteAllVariables{FRM_TabFolder0, "BTN_DeleteAllVariables", "Delete A&ll"};
  ui::ControlArray<ui::CommandButton> BTN_SelectGridVariable{FRM_TabFolder0, "BTN_SelectGridVariable", {"&All", "&None", "Invert"}};
  ui::ControlArray<ui::OptionButton> OPT_DisplayVariables{
      FRM_TabFolder0, "OPT_DisplayVariables", {"Show All Variables", "Show Applied Variables Only"}};
  ui::Label LBL_VariableInfo{FRM_TabFolder0, "LBL_VariableInfo"};
  ui::Frame FRM_TabFolder1{TAB_Specs.page(1), "FRM_TabFolder1"};
  ui::FlexGrid GRD_Goals{FRM_TabFolder1, "GRD_Goals"};
  ui::CommandButton BTN_NewGoal{FRM_TabFolder1, "BTN_NewGoal", "Ne&w Goal"};
  ui::CommandButton BTN_DuplicateGoal{FRM_TabFolder1, "BTN_DuplicateGoal", "D&uplicate"};
  ui::CommandButton BTN_DeleteGoal{FRM_TabFolder1, "BTN_DeleteGoal", "&Delete"};
  ui::CommandButton BTN_DeleteAllGoals{FRM_TabFolder1, "BTN_DeleteAllGoals", "Delete A&ll"};
  ui::ControlArray<ui::CommandButton> BTN_SelectGridGoal{FRM_TabFolder1, "BTN_SelectGridGoal", {"&All", "&None", "Invert"}};
  ui::ControlArray<ui::OptionButton> OPT_DisplayGoals{FRM_TabFolder1, "OPT_DisplayGoals",
                                                      {"Show All Goals", "Show Applied Goals Only"}};
  ui::Label LBL_GoalInfo{FRM_TabFolder1, "LBL_GoalInfo"};
  ui::Frame FRM_TabFolder2{TAB_Specs.page(2), "FRM_TabFolder2"};
  ui::Frame FRM_TabFolder3{TAB_Specs.page(3), "FRM_TabFolder3"};
  OptimizationWindows::SearchFields Search{FRM_TabFolder3, false};
  ui::Frame FRM_Scaling{FRM_TabFolder3, "FRM_Scaling", "Scaling"};
  ui::Label LBL_ObjScaledValue{FRM_Scaling, "LBL_ObjScaledValue", "Desi&red Objective Scaled Value:"};
  ui::TextBox TXT_ObjScaledValue{FRM_Scaling, "TXT_ObjScaledValue"};
  ui::Label LBL_DVScaledValue{FRM_Scaling, "LBL_DVScaledValue", "De&sired Design Variable Scaled Value:"};
  ui::TextBox TXT_DVScaledValue{FRM_Scaling, "TXT_DVScaledValue"};
  ui::Frame FRM_Weighting{FRM_TabFolder3, "FRM_Weighting", "Goal Weighting"};
  ui::ControlArray<ui::OptionButton> OPT_GoalWeighting{
      FRM_Weighting, "OPT_GoalWeighting",
      {"Normalize All Goals", "Do Not Normalize Goals", "User Specify Weighting Factors on Goals"}};
  OptimizationWindows::DebugFields Debug{FRM_TabFolder3};
  ui::Label LBL_GoalWeighting{FRM_Weighting, "LBL_GoalWeighting", "Specify weighting factors on Goals tab"};
  ui::Label LBL_Description{FRM_TabFolder3, "LBL_Description", "Description:"};
  ui::CommandButton BTN_Defaults{FRM_TabFolder3, "BTN_Defaults", "Default"};  // the product's name goes before it at load
  ui::CommandButton BTN_SearchMethod{FRM_TabFolder3, "BTN_SearchMethod", "Search Met&hod..."};
  ui::CommandButton BTN_UserDefault{FRM_TabFolder3, "BTN_UserDefault", "User De&fault"};
  ui::CommandButton BTN_SetAsDefault{FRM_TabFolder3, "BTN_SetAsDefault", "Set as D&efault"};
  ui::CommandButton BTN_SameAsParent{*this, "BTN_SameAsParent", "Same As Paren&t"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  // The Same As Parent menu: 1 variables, 2 goals, 3 numerical control, 4 all three.
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  void AddVariableRow();
  void AddGoalRow();
  // The checks of OK; false (after the message) when the window must stay open.
  bool ValidateData();
  // The grids into the manager and the search page into the search record.
  void StoreData();

 private:
  void OnLoad();
  void FillVariables();
  void FillGoals();
  // The search page from and into a search record.
  void ShowSearchControl(const Optimization::OptControlData& record);
  void StoreSearchControl(Optimization::OptControlData& record);
  void OnVariablesBeforeEdit(int row, int col, bool& cancel);
  void OnVariablesCloseUp(int row, int col);
  void OnGoalsBeforeEdit(int row, int col, bool& cancel);
  void OnGoalsCloseUp(int row, int col);
  // The text of the first junction of the type by number; empty when the model has none.
  std::string FirstJctText(std::int16_t type) const;
  void SetDefaultBounds(int row);
  void SetGoalUnitsAndLocations(int row);
  void DeleteRow(ui::FlexGrid& grid);
  void DeleteAll(ui::FlexGrid& grid, const std::string& question);
  void Duplicate(ui::FlexGrid& grid, bool goals);
  // Each grid's note shows while the grid has rows.
  void ShowRowNotes();
  void OnOk();
  void OnCancel();
  // Opens the goal-seek search control window on the record as this page shows it.
  void OnSearchMethod();
  // The page shows the user's default search settings of the settings file; the record keeps
  // its values until OK.
  void OnUserDefault();
  // The page's values become the user's default search settings in the settings file.
  void OnSetAsDefault();
  // A double-click on a row opens the property window of its junction or pipe (none for a group
  // goal) through the workspace's window opener.
  void OpenRowObject(const ui::FlexGrid& grid, bool goals);
  // The right button on a row's number shows the information pop-up of its junction or pipe
  // (none for a group goal or an object of another scenario) just below the pointer.
  void ShowRowPopup(ui::FlexGrid& grid, bool goals, ui::Twips x, ui::Twips y);
  // The current scenario takes the applied variables, goals or search settings of its parent
  // (all three for tool 4), and the grids or page concerned show them.
  void CopyFromParent(int toolId);
  // The goal kind of a goals row (-2 group maximum or minimum, -1 group sum, 0 pipe, else the
  // junction type) and the kind whose parameters the row offers (a group maximum or minimum: its
  // group's members).
  std::int16_t GoalRowKind(int row) const;
  std::int16_t GoalParameterKind(int row) const;
  // The members' kind of a group offered for maximum or minimum goals; -1 when it is not one.
  std::int16_t MaxMinGroupKind(const std::string& name) const;
  // A goals row becomes a goal on the first group of its list (maximum or minimum when any).
  void SetGroupGoalRow(int row, bool maxMin);
  // A goals row becomes a goal on the first pipe.
  void SetPipeGoalRow(int row);
  // The text of a pipe or junction of a goal or variable: its number and name when the current
  // scenario holds it, the number and "(*)" when another scenario does, else empty.
  std::string ObjectText(bool pipe, std::int16_t number) const;
  // The pipes, or the junctions of a type, that a list offers, in number order: those of the
  // current scenario by number and name, those of other scenarios by number and "(*)"; without
  // the number excluded.
  std::vector<std::string> ObjectList(bool pipe, std::int16_t type, std::int16_t excluded) const;
  std::vector<std::pair<std::string, std::int16_t>> maxMinGroups_;  // name and members' kind
  std::vector<std::string> sumGroups_;
  std::vector<std::string> tableNames_;  // the manager's transient tables
  std::vector<std::int16_t> jcts_;   // junction indices by number
  std::vector<std::int16_t> pipes_;  // pipe indices by number
  std::vector<std::string> jctTypeNames_;  // junction types with variable parameters in the model
  Optimization::OptControlData savedSearch_;
  std::vector<bool> savedVariableApply_, savedGoalApply_;
  std::string comboBefore_;
};
