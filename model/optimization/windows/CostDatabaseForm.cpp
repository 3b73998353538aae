/*
 * Runs the window in which a cost database is created, opened, edited, summarized and saved. OnNew
 * and OpenFile fill header_ and costs_, and ShowDatabase copies them to the controls. Edits to
 * scale tables and multipliers stay in their grids until they are stored, which Save does before
 * it writes the file. Four flags steer this: databaseLoaded_ and readOnly_ decide what is allowed,
 * databaseSaved_ tells whether the file is up to date, and tableGridChanged_ whether the table
 * grid holds text that costs_ lacks. The summary tree is built from costs_, so pending grids have
 * to be stored before it is filled.
 */
#include "model/optimization/windows/CostDatabaseForm.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"
#include "model/GRAPHICS_Clear.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseIcons.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/windows/CostDatabaseConnect.h"
#include "model/optimization/windows/CostScaleTableGrid.h"
#include "model/optimization/windows/CostTreeIcons.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "model/pipes/CAddLoss.h"
#include "model/optimization/windows/ScaleTableForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextCompare.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kCostDatabaseHelp = 2507;
// The values of RefersToType in cost groups and items; the summary goes through its passes by
// them.
constexpr std::int16_t kJunctionCosts = 1, kPipeCosts = 2, kFittingCosts = 5;
// Button set and answers are the platform's message box numbers; the button set is added to an
// icon flag to form one style.
constexpr int kOkCancel = 1;
constexpr int kAnswerOK = 1, kAnswerCancel = 2, kAnswerYes = 6;

bool IsNumber(const std::string& text) { return !text.empty() && CommonNumbers::IsNumericRegional(text); }

// Grid cell (row 1..3, column 1..3) to global multiplier: 1-3 pipe materials, 4-6 junctions,
// 8-10 fittings and losses (multiplier 7 has no cell).
std::size_t MultiplierIndex(int row, int col) { return static_cast<std::size_t>(row == 3 ? 7 + col : (row - 1) * 3 + col); }

using CostScaleTableGrid::Unspecified;

// The list of available databases also offers the current scenario's cost-link output file.
const CostDatabaseFiles kCostFiles{2,
                                   "Open Cost Database",
                                   "Save Cost Database As",
                                   "Database (*.cst)|*.cst|All Files (*.*)|*.*",
                                   "Database (*.cst)|*.cst|All Files (*.*)|*.*",
                                   "cst",
                                   6};

// The kind of a cost database, told from its path (its "DatabaseType" must be the same): 3 a
// scrambled database bought from outside (".mcd" anywhere in the path, as written), read but
// never written back; 4 the cost-estimating link's local cost file (".kbc"), shown, never
// edited; 2 any other (".cst").
std::int16_t CostDatabaseKind(const std::string& path) {
  // Tested before ".kbc", so a path that holds both counts as kind 3 and is read as scrambled.
  if (path.find(".mcd") != std::string::npos) return 3;
  if (path.find(".kbc") != std::string::npos) return 4;
  return 2;
}

}  // namespace

// Arranges the controls and attaches the handlers; no database is held until OnNew or OpenFile
// runs. The handlers capture the form and sit in its own controls, so they end with it.
CostDatabaseForm::CostDatabaseForm(ui::Backend& backend) : ui::Form(backend, "CostDatabaseForm", "Cost Database") {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  helpContextId = kCostDatabaseHelp;
  Arrange();
  for (int tab : {4, 5, 6}) TAB_Specs.setTabVisible(tab, false);
  BTN_Copy.toolTip = "Copies list to Clipboard";
  BTN_File.toolTip = "Saves list to file";
  // Button 0 stands for cost type 10 and button 1 for 12, as ShowDatabase and Save translate them.
  OPT_CostType[0].setValue(true);
  TXT_Notes.multiLine = true;
  LBL_ReadOnly.setVisible(false);
  // The legends of the material sources, with the picture each source's items have in the tree
  // (source position 1 internal, 2 local user, any other external).
  const std::tuple<ui::Image*, ui::Label*, std::int16_t, ui::Color> legends[] = {
      {&IMG_DBInternalColor, &LBL_DBInternalColor, 1, ui::kYellow},
      {&IMG_DBExternalColor, &LBL_DBExternalColor, 3, ui::Rgb(0, 255, 255)},
      {&IMG_DBLocalUserColor, &LBL_DBLocalUserColor, 2, ui::kGreen}};
  for (const auto& [image, label, position, color] : legends) {
    // Level 0 is the picture of a material; FillSummaryTree uses 1 for sizes and 2 for types.
    image->picture = DatabaseIcons::MaterialLevelIcon(0, position);
    label->setBackColor(color);
  }

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    TAB_Specs.setTab(kGeneralTab);
    SetupMultiplierGrid();
    CMB_MonetaryUnit.clear();
    // Has to be filled before a database is shown, since SelectMonetaryUnit can pick only a unit
    // that is in the list.
    Units::FillMonetaryUnitsList(CMB_MonetaryUnit);
    ShowLoaded(false);
    // The window takes the size its cost pages need before a database is open, so that it keeps
    // its size when one is opened: the pages are up when it first shows, and its first
    // activation puts them away again while no database is open.
    for (int tab : {kGeneralTab, kPipeTab, kJunctionTab, kFittingTab, kTablesTab, kSummaryTab}) TAB_Specs.setTabVisible(tab, true);
    TAB_Specs.setVisible(true);
    sizedForPages_ = true;
  };
  Activate = [this] {
    // Just the first activation after loading acts. It passes databaseLoaded_ rather than false,
    // so a database opened before the window became active keeps its pages.
    if (!sizedForPages_) return;
    sizedForPages_ = false;
    ShowLoaded(databaseLoaded_);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  QueryUnload = [this](int mode, bool&) {
    // BTN_Close has run CloseDatabase before it unloads from code; without this test the user
    // would be asked a second time.
    if (mode != ui::FromCode) CloseDatabase();  // the close box: the window closes even after Cancel
  };
  InstallCostWindowKeys(*this, BTN_Help);
  BTN_New.Click = [this] { OnNew(); };
  BTN_Open.Click = [this](int index) { OnOpen(index); };
  // Button 1 saves under a new name, button 0 under the present one.
  BTN_Save.Click = [this](int index) { Save(index == 1); };
  BTN_Close.Click = [this] {
    // CloseDatabase answers false when the user cancels or the save fails, and the window then
    // stays.
    if (CloseDatabase()) unload();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kCostDatabaseHelp); };

  GRD_GlobalMultipliers.editable = ui::EditKeyMouse;
  GRD_GlobalMultipliers.BeforeEdit = [this](int r, int c, bool& cancel) {
    // Keeps headings, read-only databases and cells marked "NA" from being edited.
    if (readOnly_ || r < 1 || c < 1 || GRD_GlobalMultipliers.textMatrix(r, c) == "NA") cancel = true;
  };
  GRD_GlobalMultipliers.ValidateEdit = [this](int, int, bool& cancel) {
    const std::string text = CommonStrings::TrimBlanks(GRD_GlobalMultipliers.editText());
    // An empty entry is let through, because AfterEdit turns it into 1.
    if (text.empty()) return;
    std::string warning;
    // The number test comes first, so the value is taken from numeric text only. The negated > in
    // the next test also refuses a result that is not a number.
    if (!IsNumber(text)) warning = "Only real numbers allowed in this field.";
    else if (!(CommonNumbers::ParseDoubleValue(text) > 0.0)) warning = "Value must be greater than zero.";
    if (warning.empty()) return;
    COMMON::Beep();
    COMMON::ShowMessageBox(warning, COMMON::kMsgExclamation);
    cancel = true;
  };
  GRD_GlobalMultipliers.AfterEdit = [this](int r, int c) {
    if (CommonStrings::TrimBlanks(GRD_GlobalMultipliers.textMatrix(r, c)).empty()) {
      // A multiplier of 1 leaves the costs as they are.
      GRD_GlobalMultipliers.setTextMatrix(r, c, "1");
    }
    databaseSaved_ = false;
  };
  BTN_NoneGlobal.Click = [this] {
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c)
        if (GRD_GlobalMultipliers.textMatrix(r, c) != "NA") GRD_GlobalMultipliers.setTextMatrix(r, c, "1");
    // Counts as a change even when the cells held 1 before.
    databaseSaved_ = false;
  };
  CMB_MonetaryUnit.Click = [this] {
    const std::string caption = "Cost (" + CMB_MonetaryUnit.text() + ")";
    for (ui::FlexGrid* g : {&GRD_MaterialCosts, &GRD_JctCosts, &GRD_AddLossCosts}) {
      // The cost pages have the cost caption in row 7, column 0; a grid that does not reach that
      // far yet is passed over.
      if (g->rows() > 7) g->setTextMatrix(7, 0, caption);
    }
    // Tables of format 2 hold money amounts, so their second column names the unit and has to
    // follow it.
    if (currentTable_ > 0 && costs_ && costs_->GetScaleTableFormat(currentTable_) == 2) {
      GRD_ScaleTable.setTextMatrix(0, 2, "Cost\r\n(" + CMB_MonetaryUnit.text() + ")");
    }
  };

  // Must come before the InstallTreeButtons calls below: they wrap the NodeClick handler a tree
  // has at that moment, and one assigned later would replace the wrapper and leave the buttons out
  // of step.
  InstallCostPages();
  LVW_ScaleTables.ItemClick = [this](ui::ListView::Item&) { ShowScaleTable(LVW_ScaleTables.selectedIndex()); };
  TAB_Specs.Click = [this](int) {
    if (TAB_Specs.tab() == kSummaryTab) {
      // The tree is read from costs_, so whatever stands in the grids alone has to be stored first
      // or the summary would show old values.
      StorePendingCostGrids();
      if (tableGridChanged_) StoreScaleTableGrid();
      FillSummaryTree();
    }
    // Index 0 means that no table is shown yet, as after opening a database; the first one in the
    // list is then brought up.
    if (TAB_Specs.tab() == kTablesTab && LVW_ScaleTables.count() > 0 && currentTable_ == 0) {
      LVW_ScaleTables.select(1);
      ShowScaleTable(1);
    }
  };
  CMB_ScaleTableUnits.Click = [this] {
    if (currentTable_ <= 0 || !costs_) return;
    CostScaleTableGrid::ShowUnitHeading(GRD_ScaleTable, *costs_, currentTable_, CMB_ScaleTableUnits.text());
    // A unit set while ShowScaleTable loads a table is no edit; loadingTable_ tells the two apart.
    if (!loadingTable_) tableGridChanged_ = true;
  };
  GRD_ScaleTable.editable = ui::EditKeyMouse;
  GRD_ScaleTable.BeforeEdit = [this](int r, int c, bool& cancel) {
    if (readOnly_ || r < 1 || c < 1) cancel = true;
  };
  GRD_ScaleTable.AfterEdit = [this](int, int) {
    // The two flags mean different things: databaseSaved_ says the file is behind,
    // tableGridChanged_ that costs_ is behind the grid.
    databaseSaved_ = false;
    if (!loadingTable_) tableGridChanged_ = true;
  };
  BTN_AddScaleTable.Click = [this] { OnNewTable(); };
  // Stays hidden until SetupScaleTableGrid finds a diameter table on show and a chooser to call.
  BTN_GetNominalID.setVisible(false);
  BTN_GetNominalID.Click = [this] { OnGetNominalDiameter(); };
  BTN_EditTableGrid.dropDown = true;
  CostScaleTableGrid::AddTableMenu(ABR_Local);
  BTN_EditTableGrid.Click = [this] {
    // The this-> is needed because the constructor's parameter backend hides the member function
    // of that name.
    CostScaleTableGrid::PopUpTableMenu(this->backend().services(), ABR_Local, BTN_EditTableGrid);
  };
  ABR_Local.Click = [this](ui::Tool& tool) {
    // What the menu puts into the grid is stored with the table like a typed edit.
    if (CostScaleTableGrid::RunTableTool(this->backend().services(), tool.id, GRD_ScaleTable, kCostDatabaseHelp) && currentTable_ > 0) {
      databaseSaved_ = false;
      tableGridChanged_ = true;
    }
  };
  InstallTreeButtons(TVW_Summary, BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode);
  InstallTreeButtons(TVW_Materials, BTN_ExpandPipeTree, BTN_CollapsePipeTree, BTN_ExpandPipeNode);
  InstallTreeButtons(TVW_Junctions, BTN_ExpandJctTree, BTN_CollapseJctTree, BTN_ExpandJctNode);
  InstallTreeButtons(TVW_AddLoss, BTN_ExpandAddLossTree, BTN_CollapseAddLossTree, BTN_ExpandAddLossNode);
  BTN_Copy.Click = [this] {
    ui::Services& s = this->backend().services();
    bool taken = true;
    {
      // The inner block ends the hourglass before the message below can appear.
      ui::HourglassGuard hourglass(s);
      const std::vector<std::string> lines = SummaryLines();
      // An empty tree leaves the clipboard as it was.
      if (lines.empty()) return;
      std::string text;
      for (const std::string& line : lines) text += (text.empty() ? "" : "\r\n") + line;
      s.setClipboardText(text);
      // Reading the text back is how a failed copy is noticed.
      taken = s.clipboardText() == text;
    }
    // The clipboard may belong to another program for the moment.
    if (!taken)
      COMMON::ShowMessageBox("The following error occurred transferring summary data to the clipboard:\r\n\r\n"
                             "      The clipboard could not be opened.",
                             COMMON::kMsgInformation);
  };
  BTN_File.Click = [this] { OnSaveSummary(); };
  BTN_RenameScaleTable.Click = [this] { OnRenameTable(); };
  BTN_DeleteScaleTable.Click = [this] { OnDeleteTable(); };
}

CostDatabaseForm::~CostDatabaseForm() = default;

// Nests the controls of a page in its frame and then gives the frame to its tab. Parts marked grow
// take up the room left when the window is enlarged; the others keep their size.
void CostDatabaseForm::Arrange() {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside this function only
  FRM_General.border = FRM_PipeCosts.border = FRM_JunctionCosts.border = FRM_FittingCosts.border = false;
  FRM_Tables.border = FRM_Summary.border = false;
  FRM_Summary.setLayout(Column({
      ui::Layout(TVW_Summary).minWidth(9000).grow(),
      Row({BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode, Stretch(), BTN_Copy, BTN_File}),
  }));
  FRM_General.setLayout(Column({
      Grid({{LBL_CostFilenameCaption, ui::Layout(LBL_CostFilename).minWidth(6000)},
            {LBL_EngineeringFilenameCaption, ui::Layout(LBL_EngineeringFilename).minWidth(6000)},
            {LBL_EngineeringDescriptionCaption, ui::Layout(LBL_EngineeringDescription).minWidth(6000)},
            {LBL_Description, ui::Layout(TXT_Description).minWidth(6000)}}),
      LBL_Notes,
      ui::Layout(TXT_Notes).grow(),
      Row({LBL_CostType, OPT_CostType[0], OPT_CostType[1], Space(600), LBL_MonetaryUnit, ui::Layout(CMB_MonetaryUnit).minWidth(2400),
           Stretch()}),
      LBL_GlobalMultipliers,
      ui::Layout(GRD_GlobalMultipliers).minWidth(7200),
      Row({BTN_NoneGlobal, Stretch()}),
  }));
  FRM_Sort.setLayout(Column({OPT_Sort[0], OPT_Sort[1]}));
  FRM_ValveDef.setLayout(Column({LBL_ValveDef}));
  FRM_PipeCosts.setLayout(Row({
      Column({LBL_Materials, ui::Layout(TVW_Materials).minWidth(3600).grow(),
              Row({BTN_ExpandPipeTree, BTN_CollapsePipeTree, BTN_ExpandPipeNode}), FRM_Sort}),
      Column({Row({LBL_CurrentPipe, Stretch(), LBL_Diameter}), ui::Layout(GRD_MaterialCosts).minWidth(6400).grow(),
              Row({BTN_NewMaterialCost, BTN_DeleteMaterialCost, Stretch()})})
          .grow(),
  }));
  FRM_JunctionCosts.setLayout(Row({
      Column({LBL_Junctions, ui::Layout(TVW_Junctions).minWidth(3600).grow(),
              Row({BTN_ExpandJctTree, BTN_CollapseJctTree, BTN_ExpandJctNode})}),
      Column({LBL_CurrentJunction, ui::Layout(GRD_JctCosts).minWidth(6400).grow(),
              Row({BTN_NewJctCost, BTN_DeleteJctCost, Stretch(), BTN_JctEngData})})
          .grow(),
  }));
  FRM_FittingCosts.setLayout(Column({
      Row({
          Column({LBL_AddLoss, ui::Layout(TVW_AddLoss).minWidth(3600).grow(),
                  Row({BTN_ExpandAddLossTree, BTN_CollapseAddLossTree, BTN_ExpandAddLossNode})}),
          Column({LBL_CurrentAddLoss, ui::Layout(GRD_AddLossCosts).minWidth(6400).grow(),
                  Row({BTN_NewAddLossCost, BTN_DeleteAddLossCost, Stretch()})})
              .grow(),
      }).grow(),
      FRM_ValveDef,
  }));
  FRM_Tables.setLayout(Row({
      Column({LBL_ScaleTables, ui::Layout(LVW_ScaleTables).minWidth(5300).grow(),
              Row({BTN_AddScaleTable, BTN_RenameScaleTable, BTN_DeleteScaleTable})})
          .grow(),
      Column({Row({LBL_ScaleTableUnits, ui::Layout(CMB_ScaleTableUnits).minWidth(1800)}),
              ui::Layout(GRD_ScaleTable).minWidth(3400).grow(), Row({BTN_EditTableGrid, BTN_GetNominalID, Stretch()})}),
  }));
  // A new page needs its pair here and its tab in the lists of Load and ShowLoaded, or it is never
  // filled, shown or hidden.
  const std::pair<int, ui::Frame*> pages[] = {{kGeneralTab, &FRM_General},
                                              {kPipeTab, &FRM_PipeCosts},
                                              {kJunctionTab, &FRM_JunctionCosts},
                                              {kFittingTab, &FRM_FittingCosts},
                                              {kTablesTab, &FRM_Tables},
                                              {kSummaryTab, &FRM_Summary}};
  for (const auto& [tab, frame] : pages) TAB_Specs.page(tab).setLayout(Column({ui::Layout(*frame).grow()}));
  setLayout(Column({
      ui::Layout(TAB_Specs).grow(),
      // Without a database the message stands where the tabs would; hidden, it takes no room.
      Row({LBL_NoDBMessage, Stretch()}),
      Row({IMG_DBInternalColor, LBL_DBInternalColor, Space(300), IMG_DBExternalColor, LBL_DBExternalColor, Space(300),
           IMG_DBLocalUserColor, LBL_DBLocalUserColor, Stretch()}),
      Row({LBL_Legend, Stretch(), LBL_ReadOnly}),
      Buttons({BTN_New, BTN_Open[0], BTN_Open[1], BTN_Save[0], BTN_Save[1], BTN_Close, BTN_Help}),
  }));
}

// Lays out the headings and sets all nine multipliers to 1. It does not touch header_, so the
// stored multipliers stay until StoreMultipliers runs.
void CostDatabaseForm::SetupMultiplierGrid() {
  ui::FlexGrid& g = GRD_GlobalMultipliers;
  g.setRows(4);
  g.setCols(4);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setTextMatrix(0, 0, "Cost Items");
  // The order has to match MultiplierIndex: row 2, column 3 is (2 - 1) * 3 + 3 = 6, the last
  // junction multiplier, and row 3, column 1 is 7 + 1 = 8, the first one for fittings.
  const char* rows[] = {"Pipe Materials", "Junctions", "Fittings/Losses"};
  for (int r = 1; r <= 3; ++r) g.setTextMatrix(r, 0, rows[r - 1]);
  for (int c = 1; c <= 3; ++c) g.setTextMatrix(0, c, CostKinds::GetCostKindName(c) + "\r\nMultiplier");
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) g.setTextMatrix(r, c, "1");
  g.setRowHeight(0, 425);
  g.autoSize(0, 3);
}

// Switches the window between its empty and its loaded state. It reads readOnly_, so callers set
// that flag first, and it shows all pages, so a caller that wants some hidden does that
// afterwards.
void CostDatabaseForm::ShowLoaded(bool loaded) {
  for (int tab : {kGeneralTab, kPipeTab, kJunctionTab, kFittingTab, kTablesTab, kSummaryTab})
    TAB_Specs.setTabVisible(tab, loaded);
  TAB_Specs.setVisible(loaded);
  LBL_NoDBMessage.setVisible(!loaded);
  for (ui::CommandButton* b : {&BTN_Save[0], &BTN_Save[1], &BTN_AddScaleTable, &BTN_RenameScaleTable,
                               &BTN_DeleteScaleTable, &BTN_NoneGlobal, &BTN_EditTableGrid, &BTN_Copy, &BTN_File}) {
    b->setEnabled(loaded && !readOnly_);
  }
  LBL_ReadOnly.setVisible(loaded && readOnly_);
}

void CostDatabaseForm::SelectMonetaryUnit(const std::string& unit) {
  // A unit the list does not hold leaves the present choice standing.
  const int at = CMB_MonetaryUnit.findItem(unit);
  if (at >= 0) CMB_MonetaryUnit.setListIndex(at);
}

// Shows the database held: file names, general data, multipliers, the cost pages and tables.
void CostDatabaseForm::ShowDatabase() {
  // Long paths are shown shortened to about 100 characters.
  LBL_CostFilename.setCaption(CommonFiles::ShortenPathForDisplay(costFileName_, 100));
  // A reference left unspecified is shown as "None"; header_ keeps what the file said.
  LBL_EngineeringFilename.setCaption(Unspecified(header_.EngDataFileName)
                                         ? std::string("None")
                                         : CommonFiles::ShortenPathForDisplay(header_.EngDataFileName, 100));
  LBL_EngineeringDescription.setCaption(Unspecified(header_.EngDataDescription) ? "None" : header_.EngDataDescription);
  TXT_Description.setText(header_.Description);
  TXT_Notes.setText(header_.Notes);
  // Type 12 selects the second button; 10 and any other value select the first.
  OPT_CostType[header_.CostType == 12 ? 1 : 0].setValue(true);
  // Comes before the table grid is set up, because SetupScaleTableGrid takes the heading's unit
  // from this box.
  SelectMonetaryUnit(header_.MonetaryUnits);
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c)
      GRD_GlobalMultipliers.setTextMatrix(r, c, CommonNumbers::NumberToText(header_.Multipliers[MultiplierIndex(r, c)]));
  // The link's local cost file belongs to no engineering database: no cost pages.
  if (kbase_) ClearCostPages();
  else FillCostPages();
  // A table index of the former database means nothing in the new costs_. Both are reset before
  // the grid is set up, so that old grid text is not stored into a new table.
  currentTable_ = 0;
  tableGridChanged_ = false;
  FillScaleTableList();
  SetupScaleTableGrid();
  ShowLoaded(true);
  // A purchased database's multipliers are its seller's: they are not shown.
  LBL_GlobalMultipliers.setVisible(!purchased_);
  GRD_GlobalMultipliers.setVisible(!purchased_);
  BTN_NoneGlobal.setVisible(!purchased_);
  // Has to follow ShowLoaded(true), which makes these pages visible again.
  if (kbase_)
    for (int tab : {kPipeTab, kJunctionTab, kFittingTab}) TAB_Specs.setTabVisible(tab, false);
}

void CostDatabaseForm::FillScaleTableList() {
  LVW_ScaleTables.clear();
  // Without a cost manager the list simply stays empty.
  if (costs_) CostScaleTableGrid::FillList(LVW_ScaleTables, *costs_);
}

// Hooks shared by all windows of this class. The first is given the form and a material name, and
// returns the chosen diameter and its unit through the last two arguments; while it is unset, the
// button for it stays hidden.
std::function<bool(ui::Form&, const std::string&, std::string&, std::string&)> CostDatabaseForm::ChooseNominalDiameter;
std::function<void(ui::Form&, std::int16_t, const std::string&)> CostDatabaseForm::ShowEngineeringData;

// Fits the grid, its heading and its buttons to the type and format of the current table. The unit
// label and the edit button follow the grid's visibility, so they disappear with it.
void CostDatabaseForm::SetupScaleTableGrid() {
  if (!costs_) return;
  CostScaleTableGrid::SetupGrid(GRD_ScaleTable, CMB_ScaleTableUnits, *costs_, currentTable_, CMB_MonetaryUnit.text());
  BTN_EditTableGrid.setVisible(GRD_ScaleTable.visible());
  LBL_ScaleTableUnits.setVisible(GRD_ScaleTable.visible());
  constexpr std::int32_t kDiameterTable = 1;
  // The test for a current table stands before the query of its type, so index 0 is not looked up
  // here.
  BTN_GetNominalID.setVisible(ChooseNominalDiameter && GRD_ScaleTable.visible() && currentTable_ > 0 &&
                              costs_->GetScaleTableType(currentTable_) == kDiameterTable);
}

void CostDatabaseForm::ShowScaleTable(int listIndex) {
  if (!costs_ || listIndex < 1 || listIndex > LVW_ScaleTables.count()) return;
  // Stores the outgoing table while currentTable_ still names it; after the switch its text would
  // go into the new table.
  if (tableGridChanged_) StoreScaleTableGrid();
  loadingTable_ = true;
  // The list row is not taken as the table's index: the name in the row is looked up in costs_
  // instead.
  currentTable_ = costs_->GetScaleTableIndex("", LVW_ScaleTables.item(listIndex).text);
  SetupScaleTableGrid();
  CostScaleTableGrid::ShowTable(GRD_ScaleTable, CMB_ScaleTableUnits, *costs_, currentTable_);
  // The grid now equals the stored table, so anything the filling raised is lowered again before
  // loadingTable_ ends.
  tableGridChanged_ = false;
  loadingTable_ = false;
}

void CostDatabaseForm::OnGetNominalDiameter() {
  // Column 1 holds the diameters; a value inserted in another column would be taken for something
  // else.
  if (GRD_ScaleTable.col() != 1) {
    COMMON::ShowMessageBox("The cursor must be in the diameter column in order to insert a diameter.",
                           COMMON::kMsgInformation);
    return;
  }
  if (COMPDATA::NumPipeMaterials <= 0) {
    COMMON::ShowMessageBox(
        "There are no materials in the pipe material database from which to choose. Cannot select a nominal diameter.",
        COMMON::kMsgInformation);
    return;
  }
  if (!ChooseNominalDiameter) return;
  // "Steel" when the library has it, else its first material.
  const std::int16_t steel = CUSTOM::FindPipeMaterialIndex("Steel");
  // Materials count from 1, so 1 is the first one in the library.
  const std::size_t at = steel > 0 ? static_cast<std::size_t>(steel) : 1;
  // A material slot that is out of range or empty gives an empty name.
  const std::string material =
      at < COMPDATA::PipeMaterials.size() && COMPDATA::PipeMaterials[at] ? COMPDATA::PipeMaterials[at]->Name() : "";
  std::string text, unit;
  if (!ChooseNominalDiameter(*this, material, text, unit)) return;
  const std::string tableUnit = CMB_ScaleTableUnits.text();
  // With equal units the chosen text is used as it stands; otherwise it goes through feet. 6
  // inches is 0.5 feet and becomes 0.1524 in a table kept in meters.
  if (!ui::EqualNoCase(unit, tableUnit)) {
    const double feet = static_cast<double>(CommonNumbers::ParseSingleValue(text)) * Units::LengthToFeetFactor(unit);
    text = CommonStrings::FormatNumberForDisplay(static_cast<float>(feet * Units::FeetToLengthFactor(tableUnit)), true);
  }
  GRD_ScaleTable.setTextMatrix(GRD_ScaleTable.row(), 1, text);
}

// Moves the grid's text into costs_, not into the file, and so marks the file as behind. Callers
// test tableGridChanged_ first; otherwise just looking at a table would make the database count as
// changed.
void CostDatabaseForm::StoreScaleTableGrid() {
  if (!costs_ || currentTable_ <= 0) return;
  CostScaleTableGrid::StoreGrid(GRD_ScaleTable, CMB_ScaleTableUnits.text(), *costs_, currentTable_);
  databaseSaved_ = false;
  tableGridChanged_ = false;
}

void CostDatabaseForm::StoreMultipliers() {
  for (int r = 1; r <= 3; ++r) {
    for (int c = 1; c <= 3; ++c) {
      const std::string text = CommonStrings::TrimBlanks(GRD_GlobalMultipliers.textMatrix(r, c));
      const double value = IsNumber(text) ? CommonNumbers::ParseDoubleValue(text) : 0.0;
      // A cell that holds no positive number is stored as 1: "1.5" gives 1.5, while "NA", an empty
      // cell and "-2" give 1. Multiplier 7 has no cell and keeps the value it had.
      header_.Multipliers[MultiplierIndex(r, c)] = value > 0.0 ? static_cast<float>(value) : 1.0f;
    }
  }
}

// Asks for the engineering database first and replaces header_ and costs_ only once one is chosen.
// The new database exists in memory alone until the first save.
void CostDatabaseForm::OnNew() {
  const bool savedBefore = databaseSaved_;
  SetupMultiplierGrid();
  ClearCostPages();
  LVW_ScaleTables.clear();
  DatabaseSelectionForm choose(backend());
  choose.DBLoadType = 1;
  choose.load();
  choose.SetInformation(
      "The Cost database must be associated with an Engineering database of components and materials. Please choose a "
      "engineering database to which this new cost database should be associated.");
  choose.LoadDBList();
  choose.show(ui::Modal, this);
  // The answers are copied out before unload() ends the dialog.
  const bool cancelled = choose.Cancelled;
  const std::string engineering = choose.SelectedDBFilename;
  choose.unload();
  if (cancelled || Unspecified(engineering)) {
    databaseSaved_ = savedBefore;
    return;
  }
  header_ = CostDatabaseFile::Header();
  header_.EngDataFileName = engineering;
  header_.EngDataDescription = CUSTOM::GetDatabaseTitle(engineering, false);
  // A new database starts with the unit on show; with none selected the header keeps its default.
  if (CMB_MonetaryUnit.listIndex() >= 0) header_.MonetaryUnits = CMB_MonetaryUnit.text();
  costs_ = std::make_unique<CCostManager>();
  // Marks a database without a file: Save tests the name with Unspecified and then asks for a
  // path.
  costFileName_ = "None";
  readOnly_ = false;
  kbase_ = false;
  purchased_ = false;
  // The description can be typed for a new database only; OpenFile locks it for an existing one.
  TXT_Description.readOnly = false;
  ShowDatabase();
  // Set after ShowDatabase, so that nothing done while filling the controls counts as a change.
  databaseSaved_ = true;
  databaseLoaded_ = true;
}

void CostDatabaseForm::OnOpen(int index) {
  // A table's units chosen anew are a change too, though the grid is not stored yet.
  if (databaseLoaded_ && (!databaseSaved_ || tableGridChanged_) && !readOnly_) {
    const int answer = AskSaveModifiedCostDatabase();
    if (answer == kAnswerCancel) return;
    // A save that fails or is cancelled stops the opening too, as the edits would otherwise be
    // lost.
    if (answer == kAnswerYes && !Save(false)) return;
  }
  // After a declined save the grid's text must not be stored later on.
  tableGridChanged_ = false;
  // Choosing among the available databases drops the changes the user declined to save, even when
  // the choice is then cancelled.
  if (index == 0) databaseSaved_ = true;
  const std::string path = AskCostDatabaseToOpen(*this, kCostFiles, index);
  // An empty path means the user cancelled, and the present database stays.
  if (path.empty()) return;
  OpenFile(path);
}

// Reads into locals and replaces the members only after the read has succeeded, so a file that
// cannot be read leaves the window's database as it was. The result is true when the database is
// held open with its costs.
bool CostDatabaseForm::OpenFile(const std::string& path) {
  CostDatabaseFile::Header read;
  std::unique_ptr<CCostManager> costs;
  std::string message;
  ui::HourglassGuard hourglass(backend().services());
  const std::int16_t kind = CostDatabaseKind(path);
  const bool kbase = kind == 4;
  const bool scrambled = kind == 3;
  // The message has two uses: on failure it is the error, on success it names the lines that were
  // left out.
  if (!CostDatabaseFile::Read(path, kbase ? CostDatabaseFile::Kind::KBase : CostDatabaseFile::Kind::Cost, scrambled,
                              read, costs, message)) {
    if (message == CostDatabaseFile::NotValidMessage(CostDatabaseFile::Kind::Cost)) COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    return false;
  }
  // The lines the readers left out are named; the database is shown without them.
  const std::string leftOut = message;
  // A database whose engineering database is not found and not chosen is not opened: the window
  // shows the file's general data without its costs, and holds nothing a save could write over
  // the file.
  bool referenceChanged = false;
  // The link's local cost file refers to no engineering database, so none is looked for.
  if (!kbase && !FindEngineeringDatabase(read, referenceChanged)) {
    header_ = read;
    // An empty manager rather than none: the display code finds a valid object with no costs in
    // it.
    costs_ = std::make_unique<CCostManager>();
    costFileName_ = path;
    // Set before ShowDatabase, which hands it on to ShowLoaded. Save also refuses because
    // databaseLoaded_ is lowered below.
    readOnly_ = true;
    kbase_ = false;
    purchased_ = scrambled;
    TXT_Description.readOnly = true;
    ShowDatabase();
    // Has to follow ShowDatabase, because its call of ShowLoaded sets these buttons and the
    // read-only label itself.
    for (ui::CommandButton* b : {&BTN_Save[0], &BTN_Save[1], &BTN_AddScaleTable, &BTN_RenameScaleTable,
                                 &BTN_DeleteScaleTable, &BTN_NoneGlobal, &BTN_EditTableGrid, &BTN_Copy, &BTN_File}) {
      b->setEnabled(false);
    }
    LBL_ReadOnly.setVisible(false);
    databaseSaved_ = true;
    // With this flag down Save refuses, CloseDatabase asks nothing and the summary stays empty.
    databaseLoaded_ = false;
    return false;
  }
  header_ = read;
  costs_ = std::move(costs);
  costFileName_ = path;
  // Both kinds are closed to editing; this has to be known before ShowDatabase enables the
  // buttons.
  readOnly_ = kbase || scrambled;
  kbase_ = kbase;
  purchased_ = scrambled;
  TXT_Description.readOnly = true;
  ShowDatabase();
  // A reference replaced by the connected database's file is a change to save.
  databaseSaved_ = !referenceChanged;
  databaseLoaded_ = true;
  // Shown last, when the window already displays the database the message speaks of.
  if (!leftOut.empty()) COMMON::ShowMessageBox(leftOut, COMMON::kMsgExclamation);
  return true;
}

// The engineering database a cost database names: its file, or the connected database of its
// description. When neither is found the user is told and may choose it; false when the user
// does not. A file named with its folder that is no longer there gives way to the connected
// database's file and title (referenceChanged). A bare file name is kept: the engineering lists
// find it through the connected database of its description whenever they are read.
bool CostDatabaseForm::FindEngineeringDatabase(CostDatabaseFile::Header& header, bool& referenceChanged) {
  // Cleared at the start, so the early returns report no change.
  referenceChanged = false;
  const std::string file = header.EngDataFileName;
  if (!Unspecified(file)) {
    // Taking an error code keeps the check from throwing; a path that cannot be examined counts as
    // not found.
    std::error_code error;
    if (std::filesystem::exists(file, error)) return true;
  }
  if (const CDatabaseObject* connected = COMPDATA::Connection(CUSTOM::FindCostDBIndex(header.EngDataDescription))) {
    // On Windows "a.dat" has an empty parent path and is bare, while "C:\db\a.dat" has the parent
    // "C:\db" and is not.
    const bool bareName = !Unspecified(file) && std::filesystem::path(file).parent_path().empty();
    if (!bareName && !Unspecified(connected->FileName)) {
      header.EngDataFileName = connected->FileName;
      // The title is read from the file just taken over, so file name and description stay a
      // matching pair.
      header.EngDataDescription = CUSTOM::GetDatabaseTitle(connected->FileName, false);
      referenceChanged = true;
    }
    return true;
  }
  COMMON::ShowMessageBox("The parent engineering database cannot be found.\r\nFilename: " + file +
                             "\r\nDescription: " + header.EngDataDescription +
                             "\r\nPlease select the engineering database associated with this cost database.",
                         COMMON::kMsgExclamation);
  DatabaseSelectionForm choose(backend());
  choose.DBLoadType = 1;
  choose.load();
  choose.LoadDBList();
  choose.show(ui::Modal, this);
  const bool cancelled = choose.Cancelled;
  const std::string engineering = choose.SelectedDBFilename;
  choose.unload();
  // On false OpenFile shows the general data without costs and does not hold the database.
  if (cancelled || Unspecified(engineering)) return false;
  header.EngDataFileName = engineering;
  header.EngDataDescription = CUSTOM::GetDatabaseTitle(engineering, false);
  return true;
}

// Gathers what is pending in the grids, checks the description, settles the path, fills header_
// and writes. The result is true only when the file was written; callers that go on to close or
// open rely on this to keep unsaved edits.
bool CostDatabaseForm::Save(bool asAs) {
  if (!databaseLoaded_ || !costs_ || readOnly_) return false;
  // Asked until a first save has succeeded, which sets resultsAffected_. A true answer from
  // ConfirmClearResults stops the save before anything is stored.
  if (!resultsAffected_ && GRAPHICS::ConfirmClearResults(false)) return false;
  // The file is written from costs_, so edits that stand in the grids alone have to go in first.
  StorePendingCostGrids();
  if (tableGridChanged_) StoreScaleTableGrid();
  std::string description = CommonStrings::TrimBlanks(TXT_Description.text());
  // Line breaks become blanks one character at a time, so a carriage return with a line feed
  // leaves two blanks. The description stays on one line, in the file and in the connection record
  // below.
  for (char& ch : description)
    if (ch == '\r' || ch == '\n') ch = ' ';
  if (description.empty()) {
    TAB_Specs.setTab(kGeneralTab);
    COMMON::Beep();
    COMMON::ShowMessageBox("Please enter a description for the database", COMMON::kMsgExclamation);
    // The focus moves only when the box can be seen and used.
    if (TXT_Description.effectivelyVisible() && TXT_Description.effectivelyEnabled()) TXT_Description.setFocus();
    return false;
  }
  std::string path = costFileName_;
  if (Unspecified(path) || asAs) {
    // Cancelling here leaves costFileName_ unchanged, so the database still belongs to its former
    // file.
    path = AskCostDatabaseToSave(backend().services(), kCostFiles);
    if (path.empty()) return false;
  }
  header_.Description = description;
  header_.Notes = TXT_Notes.text();
  header_.CostType = OPT_CostType[1].value() ? 12 : 10;
  if (CMB_MonetaryUnit.listIndex() >= 0) header_.MonetaryUnits = CMB_MonetaryUnit.text();
  StoreMultipliers();
  std::string message;
  if (!CostDatabaseFile::Write(path, CostDatabaseFile::Kind::Cost, header_, *costs_, message)) {
    COMMON::Beep();
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    return false;
  }
  // The new name and the saved flag are taken over only after the write succeeded; a failed write
  // leaves the edits marked as unsaved and the old name in force.
  costFileName_ = path;
  LBL_CostFilename.setCaption(path);
  databaseSaved_ = true;
  // The offer is made when this database's description is not known yet and that of its
  // engineering database is.
  if (!CostDatabaseConnect::DescriptionKnown(description) && CostDatabaseConnect::DescriptionKnown(header_.EngDataDescription)) {
    CostDatabaseConnect::Offer(
        "Do you want to make this cost database available and connected? (This can also be done using the Database "
        "Manager)",
        path, 2, header_.EngDataFileName, header_.EngDataDescription,
        "4,11,1,12,1,13,1,14,1," + description + ",2,4," + header_.EngDataDescription + "," + path + "," +
            header_.EngDataFileName);
  }
  resultsAffected_ = true;
  return true;
}

// Decides whether the database may be given up and, if so, releases it and empties the pages.
// False means the user cancelled or the save did not succeed; with no database loaded nothing is
// asked and the result is true.
bool CostDatabaseForm::CloseDatabase() {
  if (databaseLoaded_ && readOnly_) {
    // A notice without a choice: a read-only database cannot be saved, so closing goes on.
    COMMON::ShowMessageBox("Any changes made to the read-only file will be discarded.", COMMON::kMsgExclamation);
  } else if (databaseLoaded_ && !databaseSaved_) {
    const int answer = AskSaveModifiedCostDatabase();
    if (answer == kAnswerCancel) return false;
    // A Yes whose save fails, for example for want of a description, keeps the database open.
    if (answer == kAnswerYes && (!Save(false) || !databaseSaved_)) return false;
  }
  ReleaseCostDatabase(resultsAffected_);
  ClearCostPages();
  LVW_ScaleTables.clear();
  return true;
}

std::string CostDatabaseForm::SelectedTableName() {
  return CostScaleTableGrid::SelectedName(LVW_ScaleTables);
}

void CostDatabaseForm::OnNewTable() {
  if (!costs_ || readOnly_) return;
  // The present table's edits are stored before the new table takes over the grid.
  if (tableGridChanged_) StoreScaleTableGrid();
  ScaleTableForm dialog(backend());
  dialog.load();
  std::string name;
  // The helper works the dialog through two callbacks: the first shows it and tells whether it was
  // confirmed, the second reads the name typed. The dialog therefore stays loaded until the helper
  // returns.
  const bool named = CostScaleTableGrid::AskNewTableName(
      [&] {
        dialog.show(ui::Modal, this);
        return !dialog.Cancelled;
      },
      [&] { return dialog.TXT_Name.text(); }, *costs_, name);
  if (!named) {
    dialog.unload();
    return;
  }
  // Type and format are read while the dialog is still loaded.
  const std::int32_t type = dialog.TableType();
  const std::int32_t format = dialog.TableFormat();
  dialog.unload();
  auto data = std::make_shared<CRawDataSet>();
  data->ResetNumYGroups(1);
  // A database without a file yet passes an empty file name, not its "None" mark.
  costs_->AddUpdateScaleTable(Unspecified(costFileName_) ? std::string() : costFileName_, name, type, format, data);
  FillScaleTableList();
  // The list was rebuilt, so the new table is found again by its name; ShowScaleTable then makes
  // it the current one.
  for (int i = 1; i <= LVW_ScaleTables.count(); ++i) {
    if (LVW_ScaleTables.item(i).text != name) continue;
    LVW_ScaleTables.select(i);
    ShowScaleTable(i);
  }
  // Raised after ShowScaleTable, which lowers it. The new table thus counts as a change even when
  // nothing is typed, and StoreScaleTableGrid will mark the database as unsaved.
  tableGridChanged_ = true;
}

// Renames the selected table in three places that must agree: costs_, the list row and the cost
// grids that show table names as text.
void CostDatabaseForm::OnRenameTable() {
  const std::string oldName = SelectedTableName();
  if (!costs_ || readOnly_ || oldName.empty()) return;
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Rename Table");
  dialog.LBL_Header.setCaption("New Table &Name:");
  dialog.TXT_Name.setText(oldName);
  dialog.show(ui::Modal, this);
  const bool cancelled = dialog.Cancelled;
  const std::string newName = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled) return;
  if (CostScaleTableGrid::RenameRefused(*costs_, oldName, newName)) return;
  // Stored before the renaming, so that references to the old name typed into the grids are in
  // costs_ when it happens.
  StorePendingCostGrids();
  // The manager identifies a table by file name and table name together, so the file name is
  // fetched through the index.
  const std::int32_t index = costs_->GetScaleTableIndex("", oldName);
  costs_->RenameScaleTable(costs_->GetScaleTableFileName(index), oldName, newName);
  // Changing the row's text in place keeps the selection, which refilling the list could lose.
  LVW_ScaleTables.item(LVW_ScaleTables.selectedIndex()).text = newName;
  for (ui::FlexGrid* g : {&GRD_MaterialCosts, &GRD_JctCosts, &GRD_AddLossCosts}) {
    // A cell left with the old name would bring it back into costs_ at the next store.
    CommonControls::ReplaceGridCellText(*g, oldName, newName);
  }
}

void CostDatabaseForm::OnDeleteTable() {
  const std::string name = SelectedTableName();
  if (!costs_ || readOnly_ || name.empty()) return;
  // The wording warns the user when cost items still refer to the table.
  const std::string question =
      costs_->TableIsUsed(name)
          ? "Table '" + name + "' is currently used as a scale table for some junctions or materials. Delete table?"
          : "Delete '" + name + "' table?";
  if (COMMON::ShowMessageBox(question, kOkCancel + COMMON::kMsgQuestion) != kAnswerOK) return;
  const std::int32_t index = costs_->GetScaleTableIndex("", name);
  costs_->DeleteScaleTable(costs_->GetScaleTableFileName(index), name);
  // Cost items that name the table would otherwise go on referring to one that is gone.
  CostScaleTableGrid::ClearTableReferences(*costs_, name);
  // Both are reset before another table is shown; ShowScaleTable would otherwise store the deleted
  // table's grid first.
  currentTable_ = 0;
  tableGridChanged_ = false;
  FillScaleTableList();
  for (ui::FlexGrid* g : {&GRD_MaterialCosts, &GRD_JctCosts, &GRD_AddLossCosts}) {
    CommonControls::ReplaceGridCellText(*g, name, "(None)");
  }
  if (LVW_ScaleTables.count() > 0) {
    LVW_ScaleTables.select(1);
    ShowScaleTable(1);
  } else {
    // With no table left the grid is set up for index 0.
    SetupScaleTableGrid();
  }
}

// ---- Summary ----------------------------------------------------------------------------------

namespace {

// Picks the n-th comma-separated part, counted from 1, without its outer blanks. From "Steel, 4
// inch, STD" part 2 is "4 inch"; part 4 does not exist and gives an empty text.
std::string Field(const std::string& text, int n) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) {
    start = text.find(',', start);
    if (start == std::string::npos) return std::string();
    ++start;
  }
  const std::size_t end = text.find(',', start);
  // The last part has no comma after it and runs to the end of the text.
  return CommonStrings::TrimBlanks(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

// The line of a cost item under its material, component or fitting.
std::string SummaryItemText(const CCostItem& item, std::int16_t refersToType) {
  const std::int32_t kind = CostKinds::GetCostKindFromCostID(item.CostID);
  const std::string kindName = CostKinds::GetCostKindName(kind, false);
  const std::string value = CommonNumbers::NumberToText(item.CostValue);
  std::string text;
  // A fitting's cost depends on the pipe it sits in, so the line names the material, size and
  // type.
  if (refersToType == 5) {
    text = kindName + " (" + item.MaterialName + ", " + item.MaterialSize + ", " + item.MaterialType + ") =";
  } else {
    text = Unspecified(item.Name) ? kindName + "= " : kindName + " (" + CommonStrings::TrimBlanks(item.Name) + ")= ";
  }
  const bool timeTable = !Unspecified(item.TimeScaleTable);
  if (refersToType == 2) {
    text += value + " per " + item.DependentUnits;
    // Kinds 1 and 2 are priced per one unit, the others per a second unit as well, as in "3 per
    // feet per year"; a time table is mentioned for those alone.
    if (kind != 1 && kind != 2) {
      text += " per " + item.Dependent2Units;
      if (timeTable) text += " (Time table: " + item.TimeScaleTable + ")";
    }
    return text;
  }
  // For a kind outside 1 to 3 the line ends after its label.
  if (kind < 1 || kind > 3) return text;
  // Usage 2 turns the roles round: the table holds the cost and the item's value multiplies it.
  // With usage 1 the value is the cost and the table holds the multipliers.
  if (item.TableUsage == 2) {
    text += "Multiplier: " + value + " (Cost table: " + item.SizeScaleTable + ")";
  } else {
    text += CostKinds::GetCostUnitBasisFromCostID(item.CostID) == 1 ? value + " per item" : value + " per " + item.DependentUnits;
    if (item.TableUsage == 1 && !Unspecified(item.SizeScaleTable)) text += " (Multiplier table: " + item.SizeScaleTable + ")";
  }
  if (timeTable) text += " (Time table: " + item.TimeScaleTable + ")";
  return text;
}

}  // namespace

void CostDatabaseForm::FillSummaryTree() {
  TVW_Summary.clear();
  // The tree is empty at this point and the returns below may leave it so; the buttons are
  // disabled to match.
  UpdateTreeButtons(TVW_Summary, BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode);
  if (!databaseLoaded_ || !costs_) return;
  // The first item's flag decides for the whole database.
  if (costs_->NumberOfCostItems() > 0 && costs_->CostItem(1)->IsKBaseCost) {
    FillKBaseSummaryTree();
    return;
  }
  ui::HourglassGuard hourglass(backend().services());
  using CostTreeIcons::Icon;
  // Adds a node unless its key exists and returns the key, so calls can be chained from root to
  // leaf. Keys below the first levels begin with the parent's key, which keeps equal names under
  // different parents apart.
  auto ensure = [this](const std::string& parent, const std::string& key, const std::string& text, Icon icon,
                       const std::string& picture = {}) {
    if (!TVW_Summary.node(key)) {
      TVW_Summary.add(parent, parent.empty() ? ui::NodeRelation::Last : ui::NodeRelation::Child, key, text,
                      picture.empty() ? CostTreeIcons::Name(icon) : picture);
    }
    return key;
  };
  auto addItems = [this](const CCostGroup& group, const std::string& parent) {
    for (std::int16_t i = 1; i <= group.NumberOfCostItems(); ++i) {
      const std::string key = parent + "-c" + std::to_string(i);
      if (TVW_Summary.node(key)) continue;
      TVW_Summary.add(parent, ui::NodeRelation::Child, key, SummaryItemText(*group.CostItem(i), group.RefersToType),
                      CostTreeIcons::Name(Icon::CostItem));
    }
  };
  // Materials, sizes and types show the source of the window's materials.
  const std::int16_t source = materials_.size() > 1 && materials_[1] ? materials_[1]->MSTSourceDBIndex : 0;
  // Three passes over the groups put pipes before junctions and fittings, whatever their order in
  // costs_.
  for (const std::int16_t pass : {kPipeCosts, kJunctionCosts, kFittingCosts}) {
    for (std::int16_t g = 1; g <= costs_->NumberOfCostGroups(); ++g) {
      const CCostGroup& group = *costs_->CostGroup(g);
      if (group.RefersToType != pass) continue;
      if (pass == kPipeCosts) {
        const std::string root = ensure("", "PipeCosts", "Pipe Costs", Icon::PipeRoot);
        // A pipe group's name holds material, size and type: "Steel,4 inch,STD" leads to the keys
        // "mSteel", "mSteel-s4 inch" and "mSteel-s4 inch-tSTD".
        const std::string material = ensure(root, "m" + Field(group.RefersToName, 1), Field(group.RefersToName, 1),
                                            Icon::PipeRoot, DatabaseIcons::MaterialLevelIcon(0, source));
        const std::string size = ensure(material, material + "-s" + Field(group.RefersToName, 2),
                                        Field(group.RefersToName, 2), Icon::PipeRoot,
                                        DatabaseIcons::MaterialLevelIcon(1, source));
        addItems(group, ensure(size, size + "-t" + Field(group.RefersToName, 3), Field(group.RefersToName, 3),
                               Icon::PipeRoot, DatabaseIcons::MaterialLevelIcon(2, source)));
      } else if (pass == kJunctionCosts) {
        const std::string root = ensure("", "JctCosts", "Junction Costs", Icon::JunctionRoot);
        const std::string typeName = COMPDATA::GetJctTypeName(group.JctType);
        const std::string type = ensure(root, "j" + typeName, typeName, Icon::JunctionType);
        std::string component = Field(group.RefersToName, 2);
        std::string configuration;
        // For junction type 17 the component's text may carry a speed, which gets a level of its
        // own below the component.
        if (group.JctType == 17) Junction::ExtractRpmText(component, configuration);
        std::string parent = ensure(type, type + "-n" + component, component, Icon::Component);
        if (!configuration.empty()) parent = ensure(parent, parent + "-cfg" + configuration, configuration, Icon::Speed);
        addItems(group, parent);
      } else {
        // A fitting group's name is the number of the fitting; names for the display come from the
        // fitting list.
        const std::int32_t id = static_cast<std::int32_t>(CommonNumbers::ParseLongValue(group.RefersToName));
        if (!COMPDATA::AddLossMgr) continue;
        const std::int32_t at = COMPDATA::AddLossMgr->GetAddLossIndex(id);
        const CAddLoss* fitting = at > 0 ? COMPDATA::AddLossMgr->AddLossItem(at) : nullptr;
        // A number with no fitting in the list is left out of the summary.
        if (!fitting) continue;
        const std::string root = ensure("", "AddLossCosts", "Fittings/Losses Costs", Icon::FittingRoot);
        const std::string categoryText = CAddLossMgr::GetAddLossCatTextFromRef(id);
        const std::string category = ensure(root, "alt" + categoryText, categoryText, Icon::Category);
        const std::string name = fitting->GetDisplayName(2, true);
        addItems(group, ensure(category, category + "-n" + name, name, Icon::Fitting));
      }
    }
  }
  UpdateTreeButtons(TVW_Summary, BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode);
}

// The link's local costs: pipe items by material, junction items by junction type and component,
// each with its cost or the cost table made from it.
void CostDatabaseForm::FillKBaseSummaryTree() {
  ui::HourglassGuard hourglass(backend().services());
  using CostTreeIcons::Icon;
  // Works like the helper in FillSummaryTree, with the icon alone deciding the picture.
  auto ensure = [this](const std::string& parent, const std::string& key, const std::string& text, Icon icon) {
    if (!TVW_Summary.node(key)) {
      TVW_Summary.add(parent, parent.empty() ? ui::NodeRelation::Last : ui::NodeRelation::Child, key, text,
                      CostTreeIcons::Name(icon));
    }
    return key;
  };
  const auto itemText = [](const CCostItem& item, bool perUnit) {
    std::string text = CostKinds::GetCostKindNameFromCostID(item.CostID, false) + "= ";
    // A cost made into a table is shown by the table's name in place of a value.
    if (item.TableUsage > 0 && !Unspecified(item.SizeScaleTable)) return text + " Cost Table: " + item.SizeScaleTable;
    text += CommonNumbers::NumberToText(item.CostValue);
    if (perUnit) text += " per " + item.DependentUnits;
    return text;
  };
  for (const std::int16_t pass : {kPipeCosts, kJunctionCosts}) {
    // Goes through the cost items themselves, not through groups as FillSummaryTree does.
    for (std::int16_t i = 1; i <= costs_->NumberOfCostItems(); ++i) {
      const std::shared_ptr<CCostItem> item = costs_->CostItem(i);
      if (!item || item->RefersToType != pass) continue;
      // The object is the first part of the name for both passes here, while a junction group in
      // FillSummaryTree has its component in the second.
      const std::string object = Field(item->RefersToName, 1);
      std::string parent;
      if (pass == kPipeCosts) {
        parent = ensure(ensure("", "PipeCosts", "Pipe Costs", Icon::PipeRoot), "m" + object, object, Icon::PipeRoot);
      } else {
        const std::string typeName = COMPDATA::GetJctTypeName(item->JctType);
        const std::string type =
            ensure(ensure("", "JctCosts", "Junction Costs", Icon::JunctionRoot), "j" + typeName, typeName, Icon::JunctionType);
        parent = ensure(type, type + "-n" + object, object, Icon::Component);
      }
      // The item's index in the whole list ends the key, so no two items share one.
      TVW_Summary.add(parent, ui::NodeRelation::Child, parent + "-c" + std::to_string(i), itemText(*item, pass == kPipeCosts),
                      CostTreeIcons::Name(Icon::CostItem));
    }
  }
  UpdateTreeButtons(TVW_Summary, BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode);
}

// ---- tree buttons ----

void CostDatabaseForm::InstallTreeButtons(ui::TreeView& tree, ui::CommandButton& expandTree,
                                          ui::CommandButton& collapseTree, ui::CommandButton& expandNode) {
  expandTree.toolTip = "Expand Entire Tree";
  collapseTree.toolTip = "Collapse Tree and All Branches";
  expandNode.toolTip = "Expand Entire Branch";
  // Returns the focus from the button to the tree, provided the tree can take it.
  const auto focusTree = [&tree] {
    if (tree.enabled() && tree.visible()) tree.setFocus();
  };
  expandTree.Click = [&tree, focusTree] {
    CommonControls::SetAllTreeNodesExpanded(true, tree);
    focusTree();
  };
  collapseTree.Click = [&tree, focusTree] {
    CommonControls::SetAllTreeNodesExpanded(false, tree);
    focusTree();
  };
  expandNode.Click = [&tree, focusTree] {
    CommonControls::SetSelectedTreeNodeExpanded(true, tree);
    focusTree();
  };
  // The page's own reaction to a node comes first.
  std::function<void(ui::TreeView::Node&)> page = tree.NodeClick.fn;
  // The former handler is held by value, because this assignment replaces it. The lambda captures
  // no form, so UpdateTreeButtons has to stay static, and the tree and buttons it refers to must
  // live as long as the handler. Installing twice on one tree would wrap the wrapper.
  tree.NodeClick = [page, &tree, &expandTree, &collapseTree, &expandNode](ui::TreeView::Node& node) {
    if (page) page(node);
    UpdateTreeButtons(tree, expandTree, collapseTree, expandNode);
  };
  // Sets the buttons for the tree's present state, before any node is clicked.
  UpdateTreeButtons(tree, expandTree, collapseTree, expandNode);
}

void CostDatabaseForm::UpdateTreeButtons(ui::TreeView& tree, ui::CommandButton& expandTree,
                                         ui::CommandButton& collapseTree, ui::CommandButton& expandNode) {
  const bool nodes = tree.count() > 0;
  expandTree.setEnabled(nodes);
  collapseTree.setEnabled(nodes);
  const ui::TreeView::Node* selected = tree.selected();
  // Expanding a branch needs a selected node that has children.
  expandNode.setEnabled(selected != nullptr && !selected->children.empty());
}

void CostDatabaseForm::UpdateAllTreeButtons() {
  UpdateTreeButtons(TVW_Summary, BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode);
  UpdateTreeButtons(TVW_Materials, BTN_ExpandPipeTree, BTN_CollapsePipeTree, BTN_ExpandPipeNode);
  UpdateTreeButtons(TVW_Junctions, BTN_ExpandJctTree, BTN_CollapseJctTree, BTN_ExpandJctNode);
  UpdateTreeButtons(TVW_AddLoss, BTN_ExpandAddLossTree, BTN_CollapseAddLossTree, BTN_ExpandAddLossNode);
}

// The tree's lines: each root followed by its descendants depth first, five blanks a level.
std::vector<std::string> CostDatabaseForm::SummaryLines() {
  std::vector<std::string> lines;
  std::vector<std::pair<const ui::TreeView::Node*, int>> pending;
  // Pushed last to first, so that the first root is taken off the stack first; the children below
  // are treated the same way.
  for (auto it = TVW_Summary.roots().rbegin(); it != TVW_Summary.roots().rend(); ++it) pending.push_back({*it, 0});
  while (!pending.empty()) {
    // A copy of the entry, as a reference into the vector would not survive the pop_back that
    // follows.
    const auto [node, depth] = pending.back();
    pending.pop_back();
    // A node two levels below its root gets 10 blanks.
    lines.push_back(std::string(static_cast<std::size_t>(5 * depth), ' ') + node->text);
    for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) pending.push_back({*it, depth + 1});
  }
  return lines;
}

void CostDatabaseForm::OnSaveSummary() {
  const ui::FileDialogResult chosen = AskTextFileToSave(backend().services(), "Save Cost Database Summary As");
  if (chosen.cancelled) return;
  ui::HourglassGuard hourglass(backend().services());
  // Writes the tree as it was last filled; choosing the summary page is what brings it up to date.
  if (!DBText::WriteFileLines(chosen.fileName, SummaryLines())) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      The file " + chosen.fileName +
                               " could not be written.",
                           COMMON::kMsgExclamation);
  }
}
