#pragma once
// DatabaseManagerForm ("Database Manager"): the modal window in which the user decides which
// database files the model uses. It connects and disconnects databases, chooses the sections of
// each connected file, edits the multipliers and discrete-table flags of connected cost
// databases, keeps the user's own list of available databases and, on its last tab, copies,
// moves and deletes items and sections of database files. Close commits the section choices,
// loads the preference sections whose supplying database changed and re-reads the databases.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CDatabaseObject;
struct WorkspacePrefsData;

class DatabaseManagerForm : public ui::Form {
 public:
  explicit DatabaseManagerForm(ui::Backend& backend);
  ~DatabaseManagerForm() override;

  // Installed by the main window: after workspace preferences were taken from a database, offers
  // to align the drawing to the options that changed against the preferences given.
  static std::function<void(const WorkspacePrefsData& before)> AlignToWorkspacePreferences;

  ui::TabbedDialog TAB_Databases{*this, "TAB_Databases",
                                 {"  &Connect to Database  ", "  Cost Database Info  ", "  Associa&tions  ",
                                  "  &Edit Database  "}};

  // ---- Connect to Database ----
  ui::Frame FRM_Connect{TAB_Databases.page(0), "FRM_Connect"};
  ui::Label LBL_AvailableDB{FRM_Connect, "LBL_AvailableDB", "Available Data&bases:"};
  ui::TreeView TVW_AvailableDB{FRM_Connect, "TVW_AvailableDB"};
  ui::ControlArray<ui::CommandButton> BTN_ExpandTree{FRM_Connect, "BTN_ExpandTree", {"Expand All", "Expand All"}};
  ui::ControlArray<ui::CommandButton> BTN_ExpandNode{FRM_Connect, "BTN_ExpandNode", {"Expand Node", "Expand Node"}};
  ui::ControlArray<ui::CommandButton> BTN_CollapseTree{FRM_Connect, "BTN_CollapseTree",
                                                       {"Collapse All", "Collapse All"}};
  ui::Label LBL_FileName{FRM_Connect, "LBL_FileName"};
  ui::CommandButton BTN_AddConnection{FRM_Connect, "BTN_AddConnection", "v  &Add to Connections  v"};
  ui::CommandButton BTN_AddRemove{FRM_Connect, "BTN_AddRemove", "Edit Available List"};
  ui::Label LBL_ConnectedDB{FRM_Connect, "LBL_ConnectedDB", "Co&nnected Databases:"};
  ui::TreeView TVW_ConnectedDB{FRM_Connect, "TVW_ConnectedDB"};
  ui::Label LBL_Sections{FRM_Connect, "LBL_Sections", "Database &Sections (Select Desired Sections):"};
  ui::ListBox LST_ConnectedDB{FRM_Connect, "LST_ConnectedDB"};
  ui::CommandButton BTN_DisconnectDB{FRM_Connect, "BTN_DisconnectDB", "&Disconnect Database"};
  ui::CommandButton BTN_Content{FRM_Connect, "BTN_Content", "Revie&w Content..."};
  ui::CommandButton BTN_SetDefaults{FRM_Connect, "BTN_SetDefaults", "Set as Defau&lt"};
  ui::CommandButton BTN_UserDefaults{FRM_Connect, "BTN_UserDefaults", "&User Default"};
  ui::CommandButton BTN_SameAsParent{FRM_Connect, "BTN_SameAsParent", "Same As Paren&t"};
  ui::Label LBL_LegendInternal{FRM_Connect, "LBL_LegendInternal", "VUD Internal Database (Read-Only)"};
  ui::Label LBL_LegendExternal{FRM_Connect, "LBL_LegendExternal", "External Database"};
  ui::Label LBL_LegendLocal{FRM_Connect, "LBL_LegendLocal", "Local User Database"};
  ui::Image IMG_LegendInternal{FRM_Connect, "IMG_LegendInternal"};
  ui::Image IMG_LegendExternal{FRM_Connect, "IMG_LegendExternal"};
  ui::Image IMG_LegendLocal{FRM_Connect, "IMG_LegendLocal"};
  ui::ToolBar ABR_AddDB{FRM_Connect, "ABR_AddDB"};
  ui::ToolBar ABR_Local{FRM_Connect, "ABR_Local"};

  // ---- Cost Database Info ----
  ui::Frame FRM_Cost{TAB_Databases.page(1), "FRM_Cost"};
  ui::Label LBL_CostDatabases{FRM_Cost, "LBL_CostDatabases", "Connected Cost Databases:"};
  ui::ListBox LST_CostDatabases{FRM_Cost, "LST_CostDatabases"};
  ui::Label LBL_GlobalMultipliers{FRM_Cost, "LBL_GlobalMultipliers", "Multipliers on Cost Items:"};
  ui::FlexGrid GRD_GlobalMultipliers{FRM_Cost, "GRD_GlobalMultipliers"};
  ui::CommandButton BTN_UserCostUnity{FRM_Cost, "BTN_UserCostUnity", "Set All &Multipliers to One"};
  ui::Frame FRM_ScaleTables{FRM_Cost, "FRM_ScaleTables", "Treat Scale Tables As Discrete For:"};
  ui::ControlArray<ui::CheckBox> CHK_ScaleTableFlags{
      FRM_ScaleTables, "CHK_ScaleTableFlags", {"", "Pump Power Scale Tables", "Control Valve CV Scale Tables"}};
  ui::Label LBL_ScaleTables{FRM_ScaleTables, "LBL_ScaleTables"};

  // ---- Associations (hidden) ----
  ui::Frame FRM_Associations{TAB_Databases.page(2), "FRM_Associations"};

  // ---- Edit Database ----
  ui::Frame FRM_Edit{TAB_Databases.page(3), "FRM_Edit"};
  ui::Frame FRM_Source{FRM_Edit, "FRM_Source", "Source Database"};
  ui::ControlArray<ui::OptionButton> OPT_SourceDBType{
      FRM_Source, "OPT_SourceDBType",
      {"Currentl&y Available External", "Data From Current &Model", "Local &User Database", "Othe&r External"}};
  ui::CommandButton BTN_SelectSourceDB{FRM_Source, "BTN_SelectSourceDB", "Se&lect Database..."};
  ui::Label LBL_SourceDBTitle{FRM_Source, "LBL_SourceDBTitle"};
  ui::Label LBL_SourceDBFileName{FRM_Source, "LBL_SourceDBFileName"};
  ui::ComboBox CMB_SourceSection{FRM_Source, "CMB_SourceSection"};
  ui::Label LBL_SourceItems{FRM_Source, "LBL_SourceItems", "Items in Data&base Section:"};
  ui::ListBox LST_SourceDBItems{FRM_Source, "LST_SourceDBItems"};
  ui::ControlArray<ui::CommandButton> BTN_SelSource{FRM_Source, "BTN_SelSource", {"All", "None", "Invert"}};
  ui::ControlArray<ui::CommandButton> BTN_TransferItems{FRM_Edit, "BTN_TransferItems",
                                                        {">>  Copy  >>", ">>  Move  >>"}};
  ui::Frame FRM_Target{FRM_Edit, "FRM_Target", "Changing Database"};
  ui::CommandButton BTN_SelectTargetDB{FRM_Target, "BTN_SelectTargetDB", "&Select Database to Edit..."};
  ui::CommandButton BTN_AddNewDB{FRM_Target, "BTN_AddNewDB", "Create &New Database..."};
  ui::CommandButton BTN_DeleteDB{FRM_Target, "BTN_DeleteDB", "&Delete Database"};
  ui::Label LBL_TargetDBTitle{FRM_Target, "LBL_TargetDBTitle"};
  ui::Label LBL_TargetDBFileName{FRM_Target, "LBL_TargetDBFileName"};
  ui::ComboBox CMB_TargetSection{FRM_Target, "CMB_TargetSection"};
  ui::CommandButton BTN_DeleteSection{FRM_Target, "BTN_DeleteSection", "Delete Sect&ion"};
  ui::ListBox LST_TargetDBItems{FRM_Target, "LST_TargetDBItems"};
  ui::CommandButton BTN_DeleteTargetItem{FRM_Target, "BTN_DeleteTargetItem", "Delete Item(s)"};
  ui::ControlArray<ui::CommandButton> BTN_SelTarget{FRM_Target, "BTN_SelTarget", {"All", "None", "Invert"}};
  ui::CommandButton BTN_TargetContent{FRM_Target, "BTN_TargetContent", "Revie&w Content..."};

  ui::CommandButton BTN_Close{*this, "BTN_Close", "Cl&ose", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // One available database (level 1 internal, 2 local user, 3 network list, 4 user's list).
  struct AvailableEntry {
    std::string FileName, Title;
    std::int16_t Level = 0;
    std::int16_t Category = 1;  // cost list: 2 cost, 3 Means cost
    std::string ParentFileName = "None", ParentDesc = "None";
  };
  const std::vector<AvailableEntry>& AvailableEngineering() const { return engineering_; }
  const std::vector<AvailableEntry>& AvailableCost() const { return cost_; }
  const std::vector<AvailableEntry>& AvailableEnergy() const { return energy_; }
  bool ModelChanged() const { return modelChanged_; }

  // Commands of the Edit Available List menu.
  void AddEngineeringDB();
  void AddCostDB();
  void AddEnergyCostDB();
  void RemoveAvailableDB();
  // The position (1-based) of the first available engineering database with this description;
  // else minus the position of the first cost database with this title; else 0.
  std::int32_t GetAvailableIndex(const std::string& description) const;
  // Removes the first connection of this description (without regard to case).
  static void RemoveDatabaseObject(const std::string& description);

  // Rewrites one section of a database file through the temporary file: mode 0 copies the
  // selected source items (or the whole source section) in, 1 takes them out, 2 takes the
  // selected target items out, 3 removes the whole section. Section above 200: the component
  // section of junction type section - 200. False when the file was left as it was.
  bool RewriteDBSection(std::int16_t mode, const std::string& fileName, std::int32_t section);
  // The edit tab's sides: file names, and the object of each side.
  const std::string& SourceFileName() const { return sourceFile_; }
  const std::string& TargetFileName() const { return targetFile_; }

 private:
  // Connect tab
  void LoadAvailableLists();
  void FillAvailableTrees();
  void FillConnectedTree();
  void EnableConnectionButtons(int state);
  void ConnectDatabase(const std::string& dbInfo, const std::string& fileName);
  void OnAvailableNodeClick(ui::TreeView::Node& node);
  void OnConnectedNodeClick(ui::TreeView::Node& node);
  void OnAddConnection();
  void OnSectionClick();
  void OnDisconnect();
  void OnReviewContent();
  void OnSetDefaults();
  void OnUserDefaults();
  void OnSameAsParent();
  void OnTabClick(int previousTab);
  void ExpandAll(ui::TreeView& tree, bool expand);
  void UpdateExpandButtons(int treeIndex);
  ui::TreeView& Tree(int index) { return index == 0 ? TVW_AvailableDB : TVW_ConnectedDB; }
  std::string IconFor(std::int16_t category, std::int16_t level) const;
  void RetagConnectedTree();
  void DisconnectNode(const std::string& key);
  // Cost tab
  void SetupMultiplierGrid();
  void ShowMultipliers(std::int16_t connection);
  void StoreMultipliers(std::int16_t connection);
  void StoreScaleTableFlags(std::int16_t connection);
  void EnableMultiplierControls(bool on);
  void SetAllMultipliersToOne();
  void RemoveCostDBListEntry(std::int16_t connection);
  void OnCostListClick();
  // Closing
  void OnClose();
  void TransferDB();
  // Edit tab
  void ClearSourceDB();
  void ClearTargetDB();
  void OpenSourceDB();
  void OpenTargetDB(bool check);
  std::int32_t GetSourceIndex(const std::string& title) const;
  void EnableTransferButtons();
  void OnSourceKind(int kind);
  void OnSelectSourceDB();
  void OnSourceSection();
  void OnSelectTargetDB();
  void OnTargetSection();
  void OnCreateNewDB();
  void OnDeleteDB();
  void OnDeleteSection();
  void OnDeleteItems();
  void OnTransfer(bool move);
  void FillSectionCombo(ui::ComboBox& combo, const std::vector<std::pair<std::string, std::int32_t>>& sections);
  void ChooseSection(ui::ComboBox& combo, std::int32_t section);

  // The engineering database the user picks in the selection window, opened with the given
  // static database level; "" when none is picked.
  std::string ChooseEngineeringDB(std::int16_t staticLevel);
  // Adds an engineering (kind 1) or energy cost (kind 5) database the user picks to the available list.
  void AddAvailableDB(std::int16_t kind, std::vector<AvailableEntry>& list, const std::string& kindText);
  std::vector<AvailableEntry> engineering_, cost_, energy_;
  bool busy_ = false;
  std::vector<bool> changedSections_;
  bool availableListsEdited_ = false;
  std::int16_t shownCost_ = 0;
  bool modelChanged_ = false;
  bool closing_ = false;
  bool refusedEdit_ = false;

  std::unique_ptr<CDatabaseObject> source_, target_;
  std::int32_t sourceIndex_ = 0;
  std::string sourceFile_, targetFile_;
  std::vector<std::string> sourceLines_, sourceNames_, targetLines_, targetNames_;
};
