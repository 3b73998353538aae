#pragma once
// EnergyCostForm ("Energy Cost Database"): the editor of one energy cost database file at a
// time, in a cost manager of its own. Its energy costs stand one per grid row (name, value, what
// the cost is per, its units, an optional time scale table and an optional period of the day);
// Save checks the rows, stores them as the database's energy cost items and writes the file
// whole. Time scale tables are edited on their own page.
#include <cstdint>
#include <memory>
#include <string>

#include "model/optimization/CostDatabaseFile.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CCostManager;

class EnergyCostForm : public ui::Form {
 public:
  explicit EnergyCostForm(ui::Backend& backend);
  ~EnergyCostForm() override;

  static constexpr int kGeneralTab = 0, kCostsTab = 1, kTablesTab = 2;
  // Columns of the energy cost grid.
  enum CostColumn { kName = 0, kValue, kPer, kPerUnits, kTable, kStart, kStop, kTimeUnits, kColumns };

  ui::TabbedDialog TAB_Specs{*this, "TAB_Specs", {"  &General  ", "   &Energy Costs ", "  Scale Ta&bles  "}};
  ui::Label LBL_NoDBMessage{*this, "LBL_NoDBMessage",
                            "No energy cost database loaded. Create a new database or open an existing one using "
                            "the buttons below."};

  // ---- General ----
  ui::Frame FRM_General{TAB_Specs.page(kGeneralTab), "FRM_General"};
  ui::Label LBL_CostFilenameCaption{FRM_General, "LBL_CostFilenameCaption", "Database Filename:"};
  ui::Label LBL_CostFilename{FRM_General, "LBL_CostFilename", "None"};
  ui::Label LBL_Description{FRM_General, "LBL_Description", "Description:"};
  ui::TextBox TXT_Description{FRM_General, "TXT_Description"};
  ui::Label LBL_MonetaryUnit{FRM_General, "LBL_MonetaryUnit", "Monetary Unit:"};
  ui::ComboBox CMB_MonetaryUnit{FRM_General, "CMB_MonetaryUnit"};
  ui::Label LBL_Association{FRM_General, "LBL_Association", "Association:"};
  ui::TextBox TXT_Association{FRM_General, "TXT_Association"};
  ui::Label LBL_Notes{FRM_General, "LBL_Notes", "Notes:"};
  ui::TextBox TXT_Notes{FRM_General, "TXT_Notes"};

  // ---- Energy Costs ----
  ui::Frame FRM_Costs{TAB_Specs.page(kCostsTab), "FRM_Costs"};
  ui::Label LBL_EnergyCosts{FRM_Costs, "LBL_EnergyCosts", "Energy Cost Items Defined in Database"};
  ui::FlexGrid GRD_EnergyCosts{FRM_Costs, "GRD_EnergyCosts"};
  ui::CommandButton BTN_NewCostItem{FRM_Costs, "BTN_NewCostItem", "Ne&w Cost"};
  ui::CommandButton BTN_DuplicateCost{FRM_Costs, "BTN_DuplicateCost", "D&uplicate Cost"};
  ui::CommandButton BTN_DeleteCost{FRM_Costs, "BTN_DeleteCost", "Dele&te Cost"};
  ui::CommandButton BTN_DeleteAllCosts{FRM_Costs, "BTN_DeleteAllCosts", "De&lete All Costs"};
  ui::Label LBL_OptionalColor{FRM_Costs, "LBL_OptionalColor", "Optional Data"};

  // ---- Scale Tables ----
  ui::Frame FRM_Tables{TAB_Specs.page(kTablesTab), "FRM_Tables"};
  ui::Label LBL_ScaleTables{FRM_Tables, "LBL_ScaleTables", "Tables:"};
  ui::ListView LVW_ScaleTables{FRM_Tables, "LVW_ScaleTables"};
  ui::CommandButton BTN_AddScaleTable{FRM_Tables, "BTN_AddScaleTable", "N&ew Table..."};
  ui::CommandButton BTN_RenameScaleTable{FRM_Tables, "BTN_RenameScaleTable", "&Rename Table..."};
  ui::CommandButton BTN_DeleteScaleTable{FRM_Tables, "BTN_DeleteScaleTable", "&Delete Table"};
  ui::Label LBL_ScaleTableUnits{FRM_Tables, "LBL_ScaleTableUnits", "Table Units:"};
  ui::ComboBox CMB_ScaleTableUnits{FRM_Tables, "CMB_ScaleTableUnits"};
  ui::FlexGrid GRD_ScaleTable{FRM_Tables, "GRD_ScaleTable"};
  // Drops down the "Table" menu of the local toolbar: paste, clear, import, copy.
  ui::CommandButton BTN_EditTableGrid{FRM_Tables, "BTN_EditTableGrid", "Edit Table"};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

  ui::CommandButton BTN_New{*this, "BTN_New", "Ne&w..."};
  ui::ControlArray<ui::CommandButton> BTN_Open{*this, "BTN_Open", {"&Open Available...", "Ope&n Any..."}};
  ui::ControlArray<ui::CommandButton> BTN_Save{*this, "BTN_Save", {"&Save", "S&ave As..."}};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // Opens an energy cost database file; false (after its message) when it is refused.
  bool OpenFile(const std::string& path);
  // Save (asAs false) or Save As; false when nothing was written.
  bool Save(bool asAs);
  // The close steps; false when the database is still unsaved afterwards.
  bool CloseDatabase();

  const CCostManager* Costs() const { return costs_.get(); }
  const std::string& CostFileName() const { return costFileName_; }
  bool DatabaseSaved() const { return databaseSaved_; }
  bool DatabaseLoaded() const { return databaseLoaded_; }

 private:
  void Arrange();
  void ShowLoaded(bool loaded);
  void SetupCostGrid();
  int AddCostRow();
  // The drop-down marker on the row's list cells.
  void MarkListCells(int row);
  void FitCostColumns();
  std::string ListFor(int row, int col) const;
  bool ValidateEnergyCosts();
  void StoreEnergyCostGrid(const std::string& description);
  void LoadEnergyCostGrid();
  void SetupScaleTableGrid(std::int32_t table, const std::string& monetaryUnit);
  void ShowScaleTable(int listIndex);
  void StoreScaleTableGrid();
  void OnNew();
  void OnOpen(int index);
  void OnDuplicate();
  void OnDeleteCost();
  void OnDeleteAll();
  void OnNewTable();
  void OnRenameTable();
  void OnDeleteTable();

  std::unique_ptr<CCostManager> costs_;
  CostDatabaseFile::Header header_;
  std::string costFileName_ = "None";
  bool databaseSaved_ = true;
  bool databaseLoaded_ = false;
  bool openedFromFile_ = false;
  bool resultsAffected_ = false;
  bool tableGridChanged_ = false;
  std::int32_t currentTable_ = 0;
  // The text of the energy cost cell whose editing started, to tell a list closed on its entry.
  std::string editText_;
};
