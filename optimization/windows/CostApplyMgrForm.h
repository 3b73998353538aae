#pragma once
// CostApplyMgrForm ("Cost Application Manager"): how the model's pipes and junctions are priced.
// One outline grid shows, per object, the connected cost databases that apply to it (and for
// pumps the energy cost databases), its cost multipliers, the maximum cost groups of pumps and
// control valves and the optional service duration; for a pipe size range set only its cost
// databases. Edits reach the objects at once; OK keeps them (the results are cleared and the
// model marked unsaved), Cancel puts the objects back as they were when the window opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CBackup;
class CJctCommon;
class CPipe;

class CostApplyMgrForm : public ui::Form {
 public:
  explicit CostApplyMgrForm(ui::Backend& backend);
  ~CostApplyMgrForm() override;

  // What the window shows (its usage): all pipes and junctions, junctions, pipes, or one pipe
  // size range set.
  static constexpr int kAllObjects = 0, kJunctions = 1, kPipes = 2, kRangeSet = 37;
  // Categories of the grid's rows.
  static constexpr int kCostDatabases = 1, kEnergyDatabases = 2, kMultipliers = 3, kMaxCostGroups = 4,
                       kServiceDuration = 5;
  // Cell tags: what a cell of column 1 or 2 is.
  static constexpr int kTagDatabaseCheck = -1, kTagAllOff = -2, kTagAllOn = -3, kTagSelectedOff = -4,
                       kTagSelectedOn = -5, kTagList = 1, kTagMultiplier = 2, kTagTime = 3;

  ui::Label LBL_ExpandCollapse{*this, "LBL_ExpandCollapse", "Expand/Collapse To:"};
  ui::ComboBox CMB_ExpandCollapse{*this, "CMB_ExpandCollapse"};
  ui::Frame FRM_SortJcts{*this, "FRM_SortJcts", "Sort Junction By"};
  ui::ControlArray<ui::OptionButton> OPT_SortJcts{FRM_SortJcts, "OPT_SortJcts", {"Junction Type", "Junction Number"}};
  ui::FlexGrid GRD_CostApply{*this, "GRD_CostApply"};
  ui::Frame FRM_DataChange{*this, "FRM_DataChange", "Data Editing"};
  ui::Frame FRM_DataToChange{FRM_DataChange, "FRM_DataToChange", "Data to Change"};
  ui::ControlArray<ui::OptionButton> OPT_DataToChange{
      FRM_DataToChange, "OPT_DataToChange", {"Current Item --", "Current Category --", "All Object Data"}};
  ui::Frame FRM_ApplyTo{FRM_DataChange, "FRM_ApplyTo", "Apply Changes"};
  ui::ControlArray<ui::OptionButton> OPT_ApplyTo{
      FRM_ApplyTo, "OPT_ApplyTo", {"This Object --", "All Objects in Group --", "All Objects"}};
  ui::ControlArray<ui::CommandButton> BTN_ChangeData{FRM_DataChange, "BTN_ChangeData",
                                                     {"Use Current Data", "Reset to Default"}};
  ui::CommandButton BTN_ResetCategory{*this, "BTN_ResetCategory", "Reset Category"};
  ui::CommandButton BTN_OK{*this, "BTN_OK", "OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens the window modally over the owner for a usage and object index (-1 all objects of the
  // usage; 0 the scratch pipe or junction of a property window; a range set's index).
  static void ShowCostApplication(ui::Backend& backend, ui::Form* owner, int usage, int objectIndex);
  // Everything before the window is shown: false (after the message) when there is nothing to
  // price. Fills the grid, takes the undo copy and chooses the expansion.
  bool SetupForm(int usage, int objectIndex);

  // ---- the grid ----
  void FillCostApplyGrid();
  // Collapses the outline to a level: 0 main groups, 1 objects, 2 categories, 3 all but the
  // databases, 4 everything.
  void ExpandToLevel(int level);
  // Applies the cell's new state to its object.
  void ApplyCellEdit(int row, int col);

  // The other junctions of the workspace groups a maximum cost group change touches: 1 when
  // members of the new group have another setting, 2 when the new name is no group and members of
  // the old group have another; 0 when none. With apply they take the new name.
  int ApplyMaxCostGroupToGroup(int jctIndex, int costKind, const std::string& oldName, const std::string& newName,
                               bool apply);
  void RefreshMaxCostGroupCells(int costKind);

  // ---- row keys ----
  static std::string BuildRowKey(int objectKind, int objectIndex, int category, int itemNumber,
                                 const std::string& itemText);
  static std::string GetCategoryCode(int category);
  static std::string GetCategoryCaption(int category, bool shortName);
  static int GetKeyObjectKind(const std::string& key);
  static int GetKeyObjectIndex(const std::string& key);
  static int GetKeyCategory(const std::string& key);
  static std::string GetKeyItem(const std::string& key);

  // The pipe or junction of a list slot (0 the scratch object of a property window); null
  // outside the list.
  static CPipe* PipeSlot(int index);
  static CJctCommon* JctSlot(int index);

  int Usage() const { return usage_; }
  int ObjectIndex() const { return objectIndex_; }
  const std::vector<std::string>& PipeDatabases() const { return pipeDBs_; }
  const std::vector<std::string>& JunctionDatabases() const { return jctDBs_; }
  const std::vector<std::string>& EnergyDatabases() const { return energyDBs_; }

 private:
  void Arrange();
  void LoadCostDBLists();
  int AddRow(const std::string& c0, const std::string& c1, const std::string& c2, const std::string& key, int level,
             bool node);
  void AddDatabaseRows(int kind, int index, int category, const std::vector<std::string>& names, bool allChosen,
                       const std::function<bool(const std::string&)>& used);
  void AddValueRow(int kind, int index, int category, int item, const std::string& itemText,
                   const std::string& caption, const std::string& value, int tag, bool greyLine);
  void AddPipeRows(std::int16_t pipeIndex);
  void AddJunctionRows(std::int16_t jctIndex, bool byNumber);

  void OnBeforeEdit(int row, int col, bool& cancel);
  void OnValidateEdit(int row, int col, bool& cancel);
  void OnGridClick();
  void OnResetCategory();
  void OnChangeData(int index);
  void UpdateDataEditingOptions();
  // Rewrites a row's cells as the defaults (reset) or as the source object has them.
  void SetRowToDefault(int row);
  void CopyRowFrom(int row, int sourceRow);
  int CategoryFirstRow(int row) const;
  int Tag(int row, int col) const;
  void SetOption(int row, bool chosen, bool isAllRow);
  void OnOK();
  void OnCancel();

  int usage_ = kAllObjects;
  int objectIndex_ = -1;
  int jctSort_ = 0;
  int editRow_ = 0, editCol_ = 0;
  bool closing_ = false;
  std::vector<std::string> pipeDBs_, jctDBs_, energyDBs_;
  std::unique_ptr<CBackup> backup_;
  int backupKind_ = 2;
  struct Saved;
  std::unique_ptr<Saved> saved_;
  std::vector<std::string> rangeSetCopy_;
};
