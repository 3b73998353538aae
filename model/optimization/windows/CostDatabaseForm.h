#pragma once
// CostDatabaseForm ("Cost Database"): the editor of one cost database file at a time. It keeps
// the database in a cost manager of its own, never the model's costs: the model sees the result
// only through the saved file. New ties a new database to an engineering database; Open reads a
// file and refuses a damaged one with the reader's message; Save writes the file whole. The
// General page holds the description, notes, monetary unit and the global multipliers, the cost
// pages show the pipe, junction and fitting costs, and the Tables page edits the scale tables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/optimization/CostDatabaseFile.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CCostManager;

class CostDatabaseForm : public ui::Form {
 public:
  explicit CostDatabaseForm(ui::Backend& backend);
  ~CostDatabaseForm() override;

  static constexpr int kGeneralTab = 0, kPipeTab = 1, kJunctionTab = 2, kFittingTab = 3, kTablesTab = 7,
                       kSummaryTab = 8;

  ui::TabbedDialog TAB_Specs{*this,
                             "TAB_Specs",
                             {"  &General  ", "  Pipe &Materials  ", "  &Junctions  ", "  Pipe Fittings && &Losses   ",
                              "  &Flanges  ", "  &Insulation  ", "   Ope&rational  ", "  Ta&bles  ", "  S&ummary  "}};
  ui::Label LBL_NoDBMessage{*this, "LBL_NoDBMessage",
                            "No cost database loaded. Create a new database or open an existing one using the "
                            "buttons below."};

  // ---- General ----
  ui::Frame FRM_General{TAB_Specs.page(kGeneralTab), "FRM_General"};
  ui::Label LBL_CostFilenameCaption{FRM_General, "LBL_CostFilenameCaption", "Cost Database Filename:"};
  ui::Label LBL_CostFilename{FRM_General, "LBL_CostFilename", "None"};
  ui::Label LBL_EngineeringFilenameCaption{FRM_General, "LBL_EngineeringFilenameCaption",
                                           "Engineering Database Filename:"};
  ui::Label LBL_EngineeringFilename{FRM_General, "LBL_EngineeringFilename", "None"};
  ui::Label LBL_EngineeringDescriptionCaption{FRM_General, "LBL_EngineeringDescriptionCaption",
                                              "Engineering Database Description:"};
  ui::Label LBL_EngineeringDescription{FRM_General, "LBL_EngineeringDescription", "None"};
  ui::Label LBL_Description{FRM_General, "LBL_Description", "Description:"};
  ui::TextBox TXT_Description{FRM_General, "TXT_Description"};
  ui::Label LBL_Notes{FRM_General, "LBL_Notes", "Notes:"};
  ui::TextBox TXT_Notes{FRM_General, "TXT_Notes"};
  ui::Label LBL_CostType{FRM_General, "LBL_CostType", "Cost Type:"};
  ui::OptionButton OPT_CostType{FRM_General, "OPT_CostType", "Monetary"};
  ui::Label LBL_MonetaryUnit{FRM_General, "LBL_MonetaryUnit", "Monetary Unit:"};
  ui::ComboBox CMB_MonetaryUnit{FRM_General, "CMB_MonetaryUnit"};
  ui::Label LBL_GlobalMultipliers{FRM_General, "LBL_GlobalMultipliers", "Multipliers on Cost Items:"};
  ui::FlexGrid GRD_GlobalMultipliers{FRM_General, "GRD_GlobalMultipliers"};
  ui::CommandButton BTN_NoneGlobal{FRM_General, "BTN_NoneGlobal", "Set All &Multipliers to One"};

  // ---- cost pages ----
  // Each page lists every cost of its kind; the costs of the entry chosen stand in the grid.
  ui::Frame FRM_PipeCosts{TAB_Specs.page(kPipeTab), "FRM_PipeCosts"};
  ui::ListView LVW_PipeCosts{FRM_PipeCosts, "LVW_PipeCosts"};
  ui::FlexGrid GRD_PipeCosts{FRM_PipeCosts, "GRD_PipeCosts"};
  ui::Frame FRM_JunctionCosts{TAB_Specs.page(kJunctionTab), "FRM_JunctionCosts"};
  ui::ListView LVW_JunctionCosts{FRM_JunctionCosts, "LVW_JunctionCosts"};
  ui::FlexGrid GRD_JunctionCosts{FRM_JunctionCosts, "GRD_JunctionCosts"};
  ui::Frame FRM_FittingCosts{TAB_Specs.page(kFittingTab), "FRM_FittingCosts"};
  ui::ListView LVW_FittingCosts{FRM_FittingCosts, "LVW_FittingCosts"};
  ui::FlexGrid GRD_FittingCosts{FRM_FittingCosts, "GRD_FittingCosts"};

  // ---- Tables ----
  ui::Frame FRM_Tables{TAB_Specs.page(kTablesTab), "FRM_Tables"};
  ui::Label LBL_ScaleTables{FRM_Tables, "LBL_ScaleTables", "Tables:"};
  ui::ListView LVW_ScaleTables{FRM_Tables, "LVW_ScaleTables"};
  ui::CommandButton BTN_AddScaleTable{FRM_Tables, "BTN_AddScaleTable", "N&ew Table..."};
  ui::CommandButton BTN_RenameScaleTable{FRM_Tables, "BTN_RenameScaleTable", "&Rename Table..."};
  ui::CommandButton BTN_DeleteScaleTable{FRM_Tables, "BTN_DeleteScaleTable", "&Delete Table"};
  ui::Label LBL_ScaleTableUnits{FRM_Tables, "LBL_ScaleTableUnits", "Table Units:"};
  ui::ComboBox CMB_ScaleTableUnits{FRM_Tables, "CMB_ScaleTableUnits"};
  ui::FlexGrid GRD_ScaleTable{FRM_Tables, "GRD_ScaleTable"};

  // ---- Summary ----
  ui::Frame FRM_Summary{TAB_Specs.page(kSummaryTab), "FRM_Summary"};
  ui::TreeView TVW_Summary{FRM_Summary, "TVW_Summary"};
  ui::CommandButton BTN_ExpandTree{FRM_Summary, "BTN_ExpandTree", "Expand All"};
  ui::CommandButton BTN_CollapseTree{FRM_Summary, "BTN_CollapseTree", "Collapse All"};
  ui::CommandButton BTN_ExpandNode{FRM_Summary, "BTN_ExpandNode", "Expand Branch"};
  ui::CommandButton BTN_Copy{FRM_Summary, "BTN_Copy", "&Copy"};
  ui::CommandButton BTN_File{FRM_Summary, "BTN_File", "Save to &File..."};

  ui::Label LBL_Legend{*this, "LBL_Legend", "(NR) = Nonrecurring Costs, (R) = Recurring Costs"};
  ui::Label LBL_ReadOnly{*this, "LBL_ReadOnly", "Read-Only File"};
  ui::CommandButton BTN_New{*this, "BTN_New", "Ne&w..."};
  ui::ControlArray<ui::CommandButton> BTN_Open{*this, "BTN_Open", {"&Open Available...", "Ope&n Any..."}};
  ui::ControlArray<ui::CommandButton> BTN_Save{*this, "BTN_Save", {"&Save", "S&ave As..."}};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close"};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens a cost database file; false (after the reader's message) when it is refused.
  bool OpenFile(const std::string& path);
  // Save (asAs false) or Save As; false when nothing was written.
  bool Save(bool asAs);
  // Runs the close steps; false when the user cancelled and the window stays.
  bool CloseDatabase();

  const CCostManager* Costs() const { return costs_.get(); }
  const CostDatabaseFile::Header& Header() const { return header_; }
  const std::string& CostFileName() const { return costFileName_; }
  bool DatabaseSaved() const { return databaseSaved_; }
  bool DatabaseLoaded() const { return databaseLoaded_; }
  bool ReadOnlyDatabase() const { return readOnly_; }

 private:
  void Arrange();
  void SetupMultiplierGrid();
  void ShowLoaded(bool loaded);
  void ShowDatabase();
  void FillCostPages();
  void FillCostPage(ui::ListView& list, ui::FlexGrid& grid, std::int16_t refersToType);
  void ShowCostGroup(ui::ListView& list, ui::FlexGrid& grid, std::int16_t refersToType);
  void FillScaleTableList();
  // Every cost of the database in the Summary tree: pipe costs by material, size and type,
  // junction costs by junction type and component, fitting costs by category and fitting.
  void FillSummaryTree();
  std::vector<std::string> SummaryLines();
  void OnSaveSummary();
  void SetupScaleTableGrid();
  void ShowScaleTable(int listIndex);
  void StoreScaleTableGrid();
  void StoreMultipliers();
  void SelectMonetaryUnit(const std::string& unit);
  void OnNew();
  void OnOpen(int index);
  void OnNewTable();
  void OnRenameTable();
  void OnDeleteTable();
  std::string SelectedTableName();

  std::unique_ptr<CCostManager> costs_;
  CostDatabaseFile::Header header_;
  std::string costFileName_ = "None";
  bool databaseSaved_ = true;
  bool databaseLoaded_ = false;
  bool resultsAffected_ = false;
  bool readOnly_ = false;
  bool tableGridChanged_ = false;
  bool loadingTable_ = false;
  bool refusedEdit_ = false;
  std::int32_t currentTable_ = 0;
};
