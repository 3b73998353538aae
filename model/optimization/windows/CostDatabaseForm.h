#pragma once
// CostDatabaseForm ("Cost Database"): the editor of one cost database file at a time. It keeps
// the database in a cost manager of its own, never the model's costs: the model sees the result
// only through the saved file. New ties a new database to an engineering database; Open reads a
// file and refuses a damaged one with the reader's message; Save writes the file whole. The
// General page holds the description, notes, monetary unit and the global multipliers, the cost
// pages show the pipe, junction and fitting costs, and the Tables page edits the scale tables.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/optimization/CostDatabaseFile.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

class CAddLossMgr;
class CCostManager;
class CPipeMaterial;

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
  ui::ControlArray<ui::OptionButton> OPT_CostType{FRM_General, "OPT_CostType", {"Monetary", "Non-Monetary"}};
  ui::Label LBL_MonetaryUnit{FRM_General, "LBL_MonetaryUnit", "Monetary Unit:"};
  ui::ComboBox CMB_MonetaryUnit{FRM_General, "CMB_MonetaryUnit"};
  ui::Label LBL_GlobalMultipliers{FRM_General, "LBL_GlobalMultipliers", "Multipliers on Cost Items:"};
  ui::FlexGrid GRD_GlobalMultipliers{FRM_General, "GRD_GlobalMultipliers"};
  ui::CommandButton BTN_NoneGlobal{FRM_General, "BTN_NoneGlobal", "Set All &Multipliers to One"};

  // ---- cost pages ----
  // Each page shows a tree of the engineering database's items; the grid holds the costs of the
  // item chosen, one column per cost, and is stored back when the user leaves the item.
  ui::Frame FRM_PipeCosts{TAB_Specs.page(kPipeTab), "FRM_PipeCosts"};
  ui::Label LBL_Materials{FRM_PipeCosts, "LBL_Materials", "&Pipe Materials, Sizes and Types:"};
  ui::TreeView TVW_Materials{FRM_PipeCosts, "TVW_Materials"};
  ui::Frame FRM_Sort{FRM_PipeCosts, "FRM_Sort", "Sort"};
  ui::ControlArray<ui::OptionButton> OPT_Sort{
      FRM_Sort, "OPT_Sort", {"Material, Nominal Size, Type or Schedule", "Material, Type or Schedule, Nominal Size"}};
  ui::Label LBL_CurrentPipe{FRM_PipeCosts, "LBL_CurrentPipe", "Current: "};
  ui::Label LBL_Diameter{FRM_PipeCosts, "LBL_Diameter", ""};
  ui::CommandButton BTN_ExpandPipeTree{FRM_PipeCosts, "BTN_ExpandTree", "Expand All", ui::NoRole, kPipeTab};
  ui::CommandButton BTN_CollapsePipeTree{FRM_PipeCosts, "BTN_CollapseTree", "Collapse All", ui::NoRole, kPipeTab};
  ui::CommandButton BTN_ExpandPipeNode{FRM_PipeCosts, "BTN_ExpandNode", "Expand Branch", ui::NoRole, kPipeTab};
  ui::FlexGrid GRD_MaterialCosts{FRM_PipeCosts, "GRD_MaterialCosts"};
  ui::CommandButton BTN_NewMaterialCost{FRM_PipeCosts, "BTN_NewMaterialCost", "Ne&w Cost"};
  ui::CommandButton BTN_DeleteMaterialCost{FRM_PipeCosts, "BTN_DeleteMaterialCost", "Dele&te Cost"};
  ui::Frame FRM_JunctionCosts{TAB_Specs.page(kJunctionTab), "FRM_JunctionCosts"};
  ui::Label LBL_Junctions{FRM_JunctionCosts, "LBL_Junctions", "Junction Components:"};
  ui::TreeView TVW_Junctions{FRM_JunctionCosts, "TVW_Junctions"};
  ui::CommandButton BTN_ExpandJctTree{FRM_JunctionCosts, "BTN_ExpandTree", "Expand All", ui::NoRole, kJunctionTab};
  ui::CommandButton BTN_CollapseJctTree{FRM_JunctionCosts, "BTN_CollapseTree", "Collapse All", ui::NoRole,
                                        kJunctionTab};
  ui::CommandButton BTN_ExpandJctNode{FRM_JunctionCosts, "BTN_ExpandNode", "Expand Branch", ui::NoRole, kJunctionTab};
  ui::Label LBL_CurrentJunction{FRM_JunctionCosts, "LBL_CurrentJunction", "Current: "};
  ui::FlexGrid GRD_JctCosts{FRM_JunctionCosts, "GRD_JctCosts"};
  ui::CommandButton BTN_NewJctCost{FRM_JunctionCosts, "BTN_NewJctCost", "Ne&w Cost"};
  ui::CommandButton BTN_DeleteJctCost{FRM_JunctionCosts, "BTN_DeleteJctCost", "Dele&te Cost"};
  ui::CommandButton BTN_JctEngData{FRM_JunctionCosts, "BTN_JctEngData", "Show &Engineering Data..."};
  ui::Frame FRM_FittingCosts{TAB_Specs.page(kFittingTab), "FRM_FittingCosts"};
  ui::Label LBL_AddLoss{FRM_FittingCosts, "LBL_AddLoss", "Pipe Fittings && Losses:"};
  ui::TreeView TVW_AddLoss{FRM_FittingCosts, "TVW_AddLoss"};
  ui::CommandButton BTN_ExpandAddLossTree{FRM_FittingCosts, "BTN_ExpandTree", "Expand All", ui::NoRole, kFittingTab};
  ui::CommandButton BTN_CollapseAddLossTree{FRM_FittingCosts, "BTN_CollapseTree", "Collapse All", ui::NoRole,
                                            kFittingTab};
  ui::CommandButton BTN_ExpandAddLossNode{FRM_FittingCosts, "BTN_ExpandNode", "Expand Branch", ui::NoRole,
                                          kFittingTab};
  ui::Label LBL_CurrentAddLoss{FRM_FittingCosts, "LBL_CurrentAddLoss", "Current: "};
  ui::FlexGrid GRD_AddLossCosts{FRM_FittingCosts, "GRD_AddLossCosts"};
  ui::CommandButton BTN_NewAddLossCost{FRM_FittingCosts, "BTN_NewAddLossCost", "Ne&w Cost"};
  ui::CommandButton BTN_DeleteAddLossCost{FRM_FittingCosts, "BTN_DeleteAddLossCost", "Dele&te Cost"};
  ui::Frame FRM_ValveDef{FRM_FittingCosts, "FRM_ValveDef", "Handbook Database List Definitions"};
  ui::Label LBL_ValveDef{FRM_ValveDef, "LBL_ValveDef",
                         "Abbreviations:  C = Crane,  I = Idelchik,  M = Miller,  AR = area ratio,  deg. = degrees,  "
                         "D = diameter,  PO = percent open"};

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
  // Drops down the "Table" menu of the local toolbar: paste, clear, import, copy.
  ui::CommandButton BTN_EditTableGrid{FRM_Tables, "BTN_EditTableGrid", "Edit Table"};
  // A diameter table's X from the pipe material library (the nominal diameter window).
  ui::CommandButton BTN_GetNominalID{FRM_Tables, "BTN_GetNominalID", "Select Size From Database..."};
  ui::ToolBar ABR_Local{*this, "ABR_Local"};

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
  // Where the engineering database's materials, sizes and types come from: each legend shows the
  // tree picture of that source beside its caption.
  ui::Image IMG_DBInternalColor{*this, "IMG_DBInternalColor"};
  ui::Label LBL_DBInternalColor{*this, "LBL_DBInternalColor", "VUD Internal Database (Read-Only)"};
  ui::Image IMG_DBExternalColor{*this, "IMG_DBExternalColor"};
  ui::Label LBL_DBExternalColor{*this, "LBL_DBExternalColor", "External Database (Read-Only)"};
  ui::Image IMG_DBLocalUserColor{*this, "IMG_DBLocalUserColor"};
  ui::Label LBL_DBLocalUserColor{*this, "LBL_DBLocalUserColor", "Local User Database"};
  ui::CommandButton BTN_New{*this, "BTN_New", "Ne&w..."};
  ui::ControlArray<ui::CommandButton> BTN_Open{*this, "BTN_Open", {"&Open Available...", "Ope&n Any..."}};
  ui::ControlArray<ui::CommandButton> BTN_Save{*this, "BTN_Save", {"&Save", "S&ave As..."}};
  ui::CommandButton BTN_Close{*this, "BTN_Close", "Close", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // The nominal diameter window, which the program installs: shown over the owner with the
  // material preselected; false when cancelled, else the inner diameter's text and its unit.
  static std::function<bool(ui::Form& owner, const std::string& material, std::string& diameter, std::string& units)>
      ChooseNominalDiameter;

  // The junction window of a database component, read-only, which the program installs.
  static std::function<void(ui::Form& owner, std::int16_t jctType, const std::string& component)> ShowEngineeringData;

  // Opens a cost database file; false (after the reader's message) when it is refused.
  bool OpenFile(const std::string& path);
  // Looks for the engineering database the opened file names; tells the user and lets them choose
  // one when it is neither on disk nor connected. False when the user chooses none: the open is
  // abandoned.
  bool FindEngineeringDatabase(CostDatabaseFile::Header& header, bool& referenceChanged);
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
  // ---- cost pages ----
  struct CostPage {
    ui::TreeView& tree;
    ui::FlexGrid& grid;
    ui::Label& current;
    ui::CommandButton& newCost;
    ui::CommandButton& deleteCost;
    std::int16_t refersToType;  // 2 pipe materials, 1 junction components, 5 fittings
    bool changed = false;       // the grid holds edits not yet stored
    std::string key;            // the cost group the grid shows
    std::string editBefore;     // the text of the cell being edited
  };
  // One engineering-database component: its junction type and name, and for a pump of several
  // speed configurations in the model's components, their descriptions.
  struct Component {
    std::int16_t jctType = 0;
    std::string name;
    std::vector<std::string> configurations;
  };
  // The three buttons of a tree: expand every node, collapse every node, expand the selected
  // node's branch; enabled by what the tree holds and the node chosen.
  void InstallTreeButtons(ui::TreeView& tree, ui::CommandButton& expandTree, ui::CommandButton& collapseTree,
                          ui::CommandButton& expandNode);
  static void UpdateTreeButtons(ui::TreeView& tree, ui::CommandButton& expandTree, ui::CommandButton& collapseTree,
                                ui::CommandButton& expandNode);
  void UpdateAllTreeButtons();
  void InstallCostPages();
  void ReadEngineeringLists();
  void FillMaterialTree();
  void FillJunctionTree();
  void FillFittingTree();
  void FillCostPages();
  void ClearCostPages();
  void SetupCostGrid(CostPage& page);
  void OnNodeClick(CostPage& page, ui::TreeView::Node& node);
  std::string NodeKey(const CostPage& page, const ui::TreeView::Node& node) const;
  void ShowCostGroup(CostPage& page);
  void PaintCostGrid(CostPage& page);
  void OnNewCost(CostPage& page);
  void OnDeleteCost(CostPage& page);
  void UpdateDeleteCost(CostPage& page);
  std::optional<std::string> CellList(const CostPage& page, int row, int col);
  void AdjustColumn(CostPage& page, int row, int col, const std::string& before);
  void StoreCostGrid(CostPage& page);
  void StorePendingCostGrids();
  std::int16_t PageJctType(const CostPage& page) const;
  void FillScaleTableList();
  // Every cost of the database in the Summary tree: pipe costs by material, size and type,
  // junction costs by junction type and component, fitting costs by category and fitting.
  void FillSummaryTree();
  void FillKBaseSummaryTree();
  std::vector<std::string> SummaryLines();
  void OnSaveSummary();
  void SetupScaleTableGrid();
  void ShowScaleTable(int listIndex);
  void StoreScaleTableGrid();
  void OnGetNominalDiameter();
  void StoreMultipliers();
  void SelectMonetaryUnit(const std::string& unit);
  void OnNew();
  void OnOpen(int index);
  void OnNewTable();
  void OnRenameTable();
  void OnDeleteTable();
  std::string SelectedTableName();

  CostPage pipePage_{TVW_Materials, GRD_MaterialCosts, LBL_CurrentPipe, BTN_NewMaterialCost, BTN_DeleteMaterialCost, 2, false, {}, {}};
  CostPage junctionPage_{TVW_Junctions, GRD_JctCosts, LBL_CurrentJunction, BTN_NewJctCost, BTN_DeleteJctCost, 1, false, {}, {}};
  CostPage fittingPage_{TVW_AddLoss, GRD_AddLossCosts, LBL_CurrentAddLoss, BTN_NewAddLossCost, BTN_DeleteAddLossCost, 5, false, {}, {}};
  // The engineering database's own lists (materials from slot 1; slot 0 unused).
  std::vector<std::unique_ptr<CPipeMaterial>> materials_;
  std::vector<Component> components_;
  std::unique_ptr<CAddLossMgr> fittings_;

  std::unique_ptr<CCostManager> costs_;
  CostDatabaseFile::Header header_;
  std::string costFileName_ = "None";
  bool databaseSaved_ = true;
  bool databaseLoaded_ = false;
  // True from loading until the first activation: the cost pages are up for the window's size.
  bool sizedForPages_ = false;
  bool resultsAffected_ = false;
  bool readOnly_ = false;
  bool kbase_ = false;  // the cost-estimating link's local cost file
  bool purchased_ = false;  // an enciphered database bought from outside: no global multipliers shown
  bool tableGridChanged_ = false;
  bool loadingTable_ = false;
  bool refusedEdit_ = false;
  std::int32_t currentTable_ = 0;
};
