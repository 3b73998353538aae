#pragma once
// The optimization set-up windows of the four families of objects that take constraint sets:
// pipes, pumps, control valves and the other junctions. They share one frame: a tab control whose
// second page edits the family's constraint sets (a list of sets and a grid of the family's
// constraint types, each row with its Apply box, limit value and units), the "Other Actions" menu
// of the page (delete, rename, save, save all, load), and OK, Cancel and Help. The pipe window's
// first page edits the pipe size range sets (PipeOptimizationForm); the other windows keep their
// page of candidate lists (pump, control valve or junction lists of database components) hidden:
// it shows the lists and their members but offers no edits.
//
// Each window edits its family's constraint manager directly and keeps a copy for Cancel; OK
// keeps the edits, clears the current scenario's results (after the user's confirmation) and
// marks the model changed. Renaming a set renames it in every object of the family that uses it;
// the objects are backed up once per opening, so that Cancel puts them back too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptimizationLists.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class OptimizationSetupForm : public ui::Form {
 public:
  // The family: -1 pipes, 17 pumps, 9 control valves, 0 the other junctions.
  OptimizationSetupForm(ui::Backend& backend, const std::string& name, const std::string& caption,
                        std::int16_t family);
  ~OptimizationSetupForm() override;

  static constexpr int kListsPage = 0;
  static constexpr int kConstraintPage = 1;
  // The grid's columns.
  static constexpr int kApplyCol = 0, kNameCol = 1, kValueCol = 2, kUnitsCol = 3, kApplicableCol = 4;

  // Index (in the manager) of the set shown in the grid; 0 when none.
  std::int16_t CurrentSetIndex = 0;
  std::int16_t EditRow = 0, EditCol = 0;
  bool BackupTaken = false;

  ui::TabbedDialog SSTab{*this, "SSTab", {"  Lists  ", "  &Constraint Sets  "}};
  ui::Frame FRM_TabFolder0{SSTab.page(0), "FRM_TabFolder0"};
  ui::Frame FRM_TabFolder1{SSTab.page(1), "FRM_TabFolder1"};
  ui::Label LBL_ConstraintSets{FRM_TabFolder1, "LBL_ConstraintSets", "Constraint Sets In This &Model:"};
  ui::ListBox LST_ConstraintDataSets{FRM_TabFolder1, "LST_ConstraintDataSets"};
  ui::CommandButton BTN_CreateConstraintSet{FRM_TabFolder1, "BTN_CreateConstraintSet", "Cr&eate Set..."};
  ui::CommandButton BTN_EditConstraintSet{FRM_TabFolder1, "BTN_EditConstraintSet", "Other &Actions"};
  ui::ControlArray<ui::OptionButton> OPT_ShowConstraintParams{
      FRM_TabFolder1, "OPT_ShowConstraintParams", {"Show All Parameters", "Show Active Parameters"}};
  ui::FlexGrid GRD_ConstraintParams{FRM_TabFolder1, "GRD_ConstraintParams"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  CConstraintManager& Manager() const { return manager_; }

  // The page of candidate lists of the pump, control valve and junction windows (hidden): the
  // family's lists, the components of a chosen list and the database components it may take.
  struct ListPage {
    // The words of a family: "CV", "CVs", "Control Valve", "Control Valves" and the like.
    ListPage(ui::Container& page, const std::string& tag, const std::string& tags, const std::string& one,
             const std::string& many);
    ui::Label LBL_Lists;
    ui::ListBox LST_Lists;
    ui::CommandButton BTN_CreateList;
    ui::CommandButton BTN_DeleteList;
    ui::CommandButton BTN_RenameList;
    ui::ControlArray<ui::CommandButton> BTN_SaveList;
    ui::Frame FRM_InList;
    ui::Label LBL_Available;
    ui::ListBox LST_Available;
    ui::CommandButton BTN_Select;
    ui::CommandButton BTN_Remove;
    ui::Label LBL_InList;
    ui::ListBox LST_InList;
  };
  // Null in the pipe window.
  std::unique_ptr<ListPage> Lists;
  // Shows the list chosen in the lists page, writing the one shown so far back first.
  void ShowChosenList();
  // Writes the lists page's members back into the list shown.
  void StoreList();

  // The constraint-set page's operations.
  void ShowConstraintSetInGrid();
  void SaveGridToConstraintSet();
  void UpdateUnitComboCells();
  virtual void SetActionToolStates();
  void CreateConstraintSet();
  void RenameConstraintSet();
  void DeleteConstraintSet();
  // Writes the selected set (allSets false) or every set to a file chosen by the user.
  void SaveConstraintSetsToFile(bool allSets);
  void LoadConstraintSetsFromFile();
  // Runs the "Other Actions" tool on the page shown.
  virtual void RunAction(int tool);

 protected:
  // The derived window's own steps of loading, OK and Cancel; OK's returns false to keep the
  // window open.
  virtual void LoadListsPage() {}
  virtual bool StoreListsPage() { return true; }
  virtual void RestoreListsPage() {}
  virtual void LeavingPage(int page);
  // Saves the family's objects into the shared backup once per opening.
  void TakeBackup();
  void ArrangeWindow(const ui::Layout& listsPage);
  // The pump, control valve and junction windows: their captions, help topic and file section.
  void SetUpJunctionFamily(const std::string& listsCaption, const std::string& setsCaption, int helpTopic,
                           const std::string& heading, const std::string& notValid, std::unique_ptr<ListPage> lists);
  void OnOk();
  void OnCancel();
  void PopUpActions(ui::CommandButton& button);
  int helpTopic_ = 2502;
  std::string sectionHeading_;
  std::string notValidText_;

 private:
  void OnLoad();
  void SetUpConstraintGrid();
  void OnSetClick();
  void OnShowParams(int index);
  void OnBeforeEdit(int row, int col, bool& cancel);
  void OnValidateEdit(int row, int col, bool& cancel);
  void OnAfterEdit(int row, int col);
  void RefillSetList();
  void RenameInObjects(const std::string& oldName, const std::string& newName);
  std::vector<Optimization::OptListData>& FamilyLists() const;
  std::int16_t family_;
  CConstraintManager& manager_;
  std::unique_ptr<CConstraintManager> savedConstraints_;
};

class PumpOptimizationForm : public OptimizationSetupForm {
 public:
  explicit PumpOptimizationForm(ui::Backend& backend);
};

class ControlValveOptimizationForm : public OptimizationSetupForm {
 public:
  explicit ControlValveOptimizationForm(ui::Backend& backend);
};

class GeneralJunctionOptimizationForm : public OptimizationSetupForm {
 public:
  explicit GeneralJunctionOptimizationForm(ui::Backend& backend);
};
