/*
 * Runs the window in which an energy cost database is created, opened, edited and saved. The file
 * is read into a header and a cost manager; the cost rows are then edited in their grid and reach
 * the manager only on Save, while scale table edits are stored when another table is shown or on
 * Save. The flag databaseSaved_ decides whether closing asks about changes, tableGridChanged_
 * whether the table grid must be stored first, and resultsAffected_ whether closing clears the
 * model's results. Opening or starting another database goes through CloseDatabase first. The
 * index currentTable_ names the table that the grid belongs to, with 0 for none.
 */
#include "model/optimization/windows/EnergyCostForm.h"

#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/units/CUnitFamily.h"
#include "common/units/Units.h"
#include "common/windows/NameForm.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataSet.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/windows/CostDatabaseConnect.h"
#include "model/optimization/windows/CostScaleTableGrid.h"
#include "model/optimization/windows/CostWindowCommon.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kEnergyCostHelp = 599;
// The RefersToType of energy cost items; groups and items of other types in the manager are left
// alone by the load and store methods.
constexpr std::int16_t kEnergyItems = 8;
// The base is added to one of the two offsets: a cost per energy is stored under 10090710, a cost
// per time under 10090210.
constexpr std::int32_t kEnergyCostBase = 10090010, kPerEnergy = 700, kPerTime = 200;
// Stored for a blank start or stop time. Loading shows a negative time as a blank cell, so the
// blank survives a save and a read.
constexpr float kNoTime = -9999.0f;
constexpr int kOkCancel = 1;
constexpr int kAnswerOK = 1, kAnswerCancel = 2, kAnswerYes = 6;
const ui::Color kOptionalColor = 0xC0FFC0;  // light green, as blue-green-red

bool IsNumber(const std::string& text) { return !text.empty() && CommonNumbers::IsNumericRegional(text); }
double Number(const std::string& text) { return CommonNumbers::ParseDoubleValue(CommonStrings::TrimBlanks(text)); }

using CostScaleTableGrid::Unspecified;

// The list level is not given and keeps its default of 1.
const CostDatabaseFiles kEnergyFiles{5,
                                     "Select Energy Cost Database",
                                     "Save Energy Cost Database As",
                                     "Database (*.ecd)|*.ecd|All (*.*)|*.*",
                                     "Database (*.ecd)|*.ecd|All Files (*.*)|*.*",
                                     "ecd"};

void Warn(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

}  // namespace

// Wires up the controls; no database exists until OnNew or OpenFile creates costs_, so the
// handlers that need it test for it.
EnergyCostForm::EnergyCostForm(ui::Backend& backend)
    : ui::Form(backend, "EnergyCostForm", "Energy Cost Database") {
  helpContextId = kEnergyCostHelp;
  TXT_Notes.multiLine = true;
  LBL_OptionalColor.setBackColor(kOptionalColor);
  Arrange();

  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    TAB_Specs.setTab(kGeneralTab);
    CMB_MonetaryUnit.clear();
    Units::FillMonetaryUnitsList(CMB_MonetaryUnit);
    LVW_ScaleTables.columns = {{"Table", 2800}, {"Type", 1250}, {"Format", 1250}};
    // The window starts with the tabs hidden and only the message that no database is loaded.
    ShowLoaded(false);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  QueryUnload = [this](int mode, bool&) {
    // The Close button has already run CloseDatabase when it unloads the form from code, so the
    // question is asked here only for other ways of closing.
    if (mode != ui::FromCode) CloseDatabase();  // the close box: the window closes even after Cancel
  };
  InstallCostWindowKeys(*this, BTN_Help);
  BTN_New.Click = [this] { OnNew(); };
  BTN_Open.Click = [this](int index) { OnOpen(index); };
  BTN_Save.Click = [this](int index) { Save(index == 1); };
  BTN_Close.Click = [this] {
    if (CloseDatabase()) unload();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kEnergyCostHelp); };

  BTN_NewCostItem.Click = [this] { AddCostRow(); };
  BTN_DuplicateCost.Click = [this] { OnDuplicate(); };
  BTN_DeleteCost.Click = [this] { OnDeleteCost(); };
  BTN_DeleteAllCosts.Click = [this] { OnDeleteAll(); };
  GRD_EnergyCosts.editable = ui::EditKeyMouse;
  GRD_EnergyCosts.BeforeEdit = [this](int r, int c, bool& cancel) {
    // The heading row is tested first; cells holding "NA" do not apply to their row and stay
    // locked.
    if (r < 1 || GRD_EnergyCosts.textMatrix(r, c) == "NA") {
      cancel = true;
      return;
    }
    // Set anew for each cell, because the units offered depend on what the row's Per cell says.
    // The old text is kept for the comparison in AfterEdit.
    GRD_EnergyCosts.comboList = ListFor(r, c);
    editText_ = GRD_EnergyCosts.textMatrix(r, c);
  };
  GRD_EnergyCosts.AfterEdit = [this](int r, int c) {
    // A list closed on the entry it showed changes nothing.
    if (!ListFor(r, c).empty() && GRD_EnergyCosts.textMatrix(r, c) == editText_) return;
    // The old unit belongs to the other family, so changing Energy to Time replaces an energy unit
    // with the preferred time unit.
    if (c == kPer) {
      GRD_EnergyCosts.setTextMatrix(r, kPerUnits,
                                    CostPreferredUnit(GRD_EnergyCosts.textMatrix(r, kPer) == "Time" ? Units::kTime : Units::kEnergy));
    }
    MarkListCells(r);
    FitCostColumns();
    databaseSaved_ = false;
  };

  LVW_ScaleTables.ItemClick = [this](ui::ListView::Item&) { ShowScaleTable(LVW_ScaleTables.selectedIndex()); };
  LVW_ScaleTables.ColumnClick = [this](int column) { LVW_ScaleTables.sortByColumn(column); };
  TAB_Specs.Click = [this](int) {
    // The first table is shown only when none is current, so coming back to the tab keeps the
    // table the user was on.
    if (TAB_Specs.tab() == kTablesTab && LVW_ScaleTables.count() > 0 && currentTable_ == 0) {
      LVW_ScaleTables.select(1);
      ShowScaleTable(1);
    }
  };
  CMB_ScaleTableUnits.Click = [this] {
    // Without a current table there is no heading to change, and the selection must not count as
    // an edit.
    if (currentTable_ <= 0 || !costs_) return;
    CostScaleTableGrid::ShowUnitHeading(GRD_ScaleTable, *costs_, currentTable_, CMB_ScaleTableUnits.text());
    tableGridChanged_ = true;
  };
  GRD_ScaleTable.editable = ui::EditKeyMouse;
  GRD_ScaleTable.BeforeEdit = [](int r, int c, bool& cancel) {
    if (r < 1 || c < 1) cancel = true;
  };
  GRD_ScaleTable.AfterEdit = [this](int, int) {
    databaseSaved_ = false;
    tableGridChanged_ = true;
  };
  BTN_AddScaleTable.Click = [this] { OnNewTable(); };
  BTN_EditTableGrid.dropDown = true;
  CostScaleTableGrid::AddTableMenu(ABR_Local);
  BTN_EditTableGrid.Click = [this] {
    CostScaleTableGrid::PopUpTableMenu(this->backend().services(), ABR_Local, BTN_EditTableGrid);
  };
  ABR_Local.Click = [this](ui::Tool& tool) {
    // What the menu puts into the grid is stored with the table like a typed edit.
    if (CostScaleTableGrid::RunTableTool(this->backend().services(), tool.id, GRD_ScaleTable, 0) && currentTable_ > 0) {
      databaseSaved_ = false;
      tableGridChanged_ = true;
    }
  };
  BTN_RenameScaleTable.Click = [this] { OnRenameTable(); };
  BTN_DeleteScaleTable.Click = [this] { OnDeleteTable(); };
}

// Defined here, where CCostManager is a complete type, as deleting the object held by costs_
// requires.
EnergyCostForm::~EnergyCostForm() = default;

// Nests the controls in frames, the frames in tab pages and the pages above the button row; the
// parts marked to grow take up the space when the window is enlarged.
void EnergyCostForm::Arrange() {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside this function only
  FRM_General.border = FRM_Costs.border = FRM_Tables.border = false;
  FRM_General.setLayout(Column({
      Grid({{LBL_CostFilenameCaption, ui::Layout(LBL_CostFilename).minWidth(6000)},
            {LBL_Description, ui::Layout(TXT_Description).minWidth(6000)},
            {LBL_MonetaryUnit, Row({ui::Layout(CMB_MonetaryUnit).minWidth(2400), Stretch()})},
            {LBL_Association, ui::Layout(TXT_Association).minWidth(6000)}}),
      LBL_Notes,
      ui::Layout(TXT_Notes).grow(),
  }));
  FRM_Costs.setLayout(Column({
      LBL_EnergyCosts,
      ui::Layout(GRD_EnergyCosts).minWidth(9000).grow(),
      Row({BTN_NewCostItem, BTN_DuplicateCost, BTN_DeleteCost, BTN_DeleteAllCosts, Stretch(), LBL_OptionalColor}),
  }));
  FRM_Tables.setLayout(Row({
      Column({LBL_ScaleTables, ui::Layout(LVW_ScaleTables).minWidth(5300).grow(),
              Row({BTN_AddScaleTable, BTN_RenameScaleTable, BTN_DeleteScaleTable})})
          .grow(),
      Column({Row({LBL_ScaleTableUnits, ui::Layout(CMB_ScaleTableUnits).minWidth(1800)}),
              ui::Layout(GRD_ScaleTable).minWidth(3400).grow(), Row({BTN_EditTableGrid, Stretch()})}),
  }));
  TAB_Specs.page(kGeneralTab).setLayout(Column({ui::Layout(FRM_General).grow()}));
  TAB_Specs.page(kCostsTab).setLayout(Column({ui::Layout(FRM_Costs).grow()}));
  TAB_Specs.page(kTablesTab).setLayout(Column({ui::Layout(FRM_Tables).grow()}));
  setLayout(Column({
      ui::Layout(TAB_Specs).grow(),
      Row({LBL_NoDBMessage, Stretch()}),
      Buttons({BTN_New, BTN_Open[0], BTN_Open[1], BTN_Save[0], BTN_Save[1], BTN_Close, BTN_Help}),
  }));
}

// New and Open stay enabled in both states, since they are the way out of the empty window.
void EnergyCostForm::ShowLoaded(bool loaded) {
  TAB_Specs.setVisible(loaded);
  LBL_NoDBMessage.setVisible(!loaded);
  BTN_Save[0].setEnabled(loaded);
  BTN_Save[1].setEnabled(loaded);
}

// Leaves only the heading row, so the rows of an earlier database are gone before new ones are
// added. The monetary unit must be chosen before this runs, as it is written into the cost
// heading.
void EnergyCostForm::SetupCostGrid() {
  ui::FlexGrid& g = GRD_EnergyCosts;
  g.clear();
  g.setCols(kColumns);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  // Falls back to the unit of the header when nothing is selected in the list.
  const std::string unit = CMB_MonetaryUnit.listIndex() >= 0 ? CMB_MonetaryUnit.text() : header_.MonetaryUnits;
  const std::string headings[] = {"Item Name",          "Cost Value\r\n(" + unit + ")", "Cost\r\nPer",
                                  "Cost Per\r\nUnits",  "Cost Scaling\r\nTable",        "Start\r\nTime",
                                  "Stop\r\nTime",       "Start/Stop\r\nTime Units"};
  for (int c = 0; c < kColumns; ++c) g.setTextMatrix(0, c, headings[c]);
  g.setRowHeight(0, 425);
  FitCostColumns();
}

// Fits the columns to their texts first and then widens each by 120, which leaves room beside the
// text.
void EnergyCostForm::FitCostColumns() {
  GRD_EnergyCosts.autoSize(0, kColumns - 1);
  for (int c = 0; c < kColumns; ++c) GRD_EnergyCosts.setColWidth(c, GRD_EnergyCosts.colWidth(c) + 120);
}

// New Cost: a row with the contents of a new cost; the database becomes unsaved.
int EnergyCostForm::AddCostRow() {
  if (!costs_) return 0;
  ui::FlexGrid& g = GRD_EnergyCosts;
  // Row 0 is the heading, so the old row count is the index of the added row: with the heading
  // alone the count is 1 and the new cost becomes row 1.
  const int r = g.rows();
  g.setRows(r + 1);
  g.setTextMatrix(r, kPer, "Energy");
  g.setTextMatrix(r, kPerUnits, CostPreferredUnit(Units::kEnergy));
  g.setTextMatrix(r, kTable, "(None)");
  g.setTextMatrix(r, kTimeUnits, CostPreferredUnit(Units::kTime));
  g.setCell(ui::CellProp::BackColor, r, kStart, r, kStop, static_cast<std::int32_t>(kOptionalColor));
  MarkListCells(r);
  databaseSaved_ = false;
  // Set for rows added by code as well, which is why OpenFile puts the old value back after
  // filling the grid.
  resultsAffected_ = true;
  FitCostColumns();
  return r;
}

// Shows the drop-down picture in the cells that offer a list and removes it where the cell holds
// "NA", matching the cells BeforeEdit locks.
void EnergyCostForm::MarkListCells(int row) {
  ui::FlexGrid& g = GRD_EnergyCosts;
  for (int c : {kPer, kPerUnits, kTable, kTimeUnits}) {
    const bool na = g.textMatrix(row, c) == "NA";
    g.setCell(ui::CellProp::Picture, row, c, std::string(na ? "" : CommonControls::kComboPicture));
    g.setCell(ui::CellProp::PictureAlignment, row, c, static_cast<std::int32_t>(ui::AlignRightCenter));
  }
}

// An empty result means that the column is typed freely; AfterEdit relies on this to tell list
// cells from text cells.
std::string EnergyCostForm::ListFor(int row, int col) const {
  switch (col) {
    case kPer: return "Energy|Time";
    case kPerUnits: return CostUnitList(GRD_EnergyCosts.textMatrix(row, kPer) == "Time" ? Units::kTime : Units::kEnergy);
    // Asks the manager each time, so tables added, renamed or deleted since the last edit are
    // reflected.
    case kTable: return costs_ ? costs_->ListTablesInCombo(2, 1) : std::string("(None)");
    case kTimeUnits: return CostUnitList(Units::kTime);
    default: return std::string();
  }
}

// Checks the rows from the top and stops at the first failure with its message. A grid without
// rows passes.
bool EnergyCostForm::ValidateEnergyCosts() {
  const ui::FlexGrid& g = GRD_EnergyCosts;
  auto fail = [](const std::string& text) {
    COMMON::ShowMessageBox(text, COMMON::kMsgCritical);
    return false;
  };
  for (int r = 1; r < g.rows(); ++r) {
    const std::string name = CommonStrings::TrimBlanks(g.textMatrix(r, kName));
    if (name.empty()) return fail("Please give each energy cost item a name.");
    // Compares with the rows above only, which covers each pair once. Case and outer blanks are
    // ignored, so "Peak" and " peak " count as the same name.
    for (int earlier = 1; earlier < r; ++earlier) {
      if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(g.textMatrix(earlier, kName))) == CommonStrings::ToUpper(name))
        return fail("The names of the cost items must be unique.");
    }
    const std::string value = CommonStrings::TrimBlanks(g.textMatrix(r, kValue));
    if (!IsNumber(value)) return fail("The cost value must be a number.");
    // Written as a negated comparison, so a value that is not a number in the floating-point sense
    // is refused too.
    if (!(Number(value) > 0.0)) return fail("The cost value must be positive.");
    const std::string start = CommonStrings::TrimBlanks(g.textMatrix(r, kStart));
    const std::string stop = CommonStrings::TrimBlanks(g.textMatrix(r, kStop));
    // Times are optional but come in pairs: both blank ends the checks for this row, one blank is
    // refused below.
    if (start.empty() && stop.empty()) continue;
    if (stop.empty()) return fail("Please enter an ending time.");
    if (start.empty()) return fail("Please enter a starting time.");
    if (!IsNumber(start)) return fail("The start time must be a number.");
    if (!IsNumber(stop)) return fail("The stop time must be a number.");
    if (Number(start) > Number(stop)) return fail("The stop time must be later than the start time.");
  }
  return true;
}

// The grid's rows become the database's energy cost items, in row order.
void EnergyCostForm::StoreEnergyCostGrid(const std::string& description) {
  // The old energy items go first, since otherwise a second save would add every row again.
  // Counting down keeps the numbers of the groups still to visit independent of what is removed
  // above them.
  for (std::int16_t g = costs_->NumberOfCostGroups(); g >= 1; --g) {
    if (costs_->CostGroup(g)->RefersToType == kEnergyItems) costs_->RemoveAllCostItemsFromGroup(g);
  }
  const ui::FlexGrid& grid = GRD_EnergyCosts;
  const std::string fileName = Unspecified(costFileName_) ? std::string("None") : costFileName_;
  for (int r = 1; r < grid.rows(); ++r) {
    const bool perTime = grid.textMatrix(r, kPer) == "Time";
    const std::string table = grid.textMatrix(r, kTable);
    // Accepts "(None)" from the list as well as a blank cell; such a row is stored with "None" and
    // a 0 in place of the 1 for a row with a table.
    const bool noTable = Unspecified(table);
    const std::string start = CommonStrings::TrimBlanks(grid.textMatrix(r, kStart));
    const std::string stop = CommonStrings::TrimBlanks(grid.textMatrix(r, kStop));
    costs_->AddEnergyCost(fileName, kEnergyItems, 1, description, CommonStrings::TrimBlanks(grid.textMatrix(r, kName)),
                          kEnergyCostBase + (perTime ? kPerTime : kPerEnergy), header_.MonetaryUnits,
                          grid.textMatrix(r, kPerUnits), grid.textMatrix(r, kTimeUnits), noTable ? 0 : 1,
                          static_cast<float>(Number(grid.textMatrix(r, kValue))),
                          start.empty() ? kNoTime : static_cast<float>(Number(start)),
                          stop.empty() ? kNoTime : static_cast<float>(Number(stop)), "None", noTable ? "None" : table);
  }
}

// The reverse of StoreEnergyCostGrid: each energy item takes a row with the defaults of
// AddCostRow, whose cells are then overwritten. It also sets the flags that AddCostRow sets, so
// the caller must correct them afterwards.
void EnergyCostForm::LoadEnergyCostGrid() {
  SetupCostGrid();
  for (std::int32_t i = 1; i <= costs_->NumberOfCostItems(); ++i) {
    const auto item = costs_->CostItem(i);
    // Items of other types are skipped, so a row number need not equal the number of its item.
    if (!item || item->RefersToType != kEnergyItems) continue;
    const int r = AddCostRow();
    ui::FlexGrid& g = GRD_EnergyCosts;
    g.setTextMatrix(r, kName, item->Name);
    g.setTextMatrix(r, kValue, CommonNumbers::NumberToText(item->CostValue));
    g.setTextMatrix(r, kPer, item->CostPer == 2 ? "Time" : "Energy");
    g.setTextMatrix(r, kPerUnits, item->DependentUnits);
    g.setTextMatrix(r, kStart, item->StartTime >= 0 ? CommonNumbers::NumberToText(item->StartTime) : std::string());
    g.setTextMatrix(r, kStop, item->StopTime >= 0 ? CommonNumbers::NumberToText(item->StopTime) : std::string());
    g.setTextMatrix(r, kTimeUnits, item->Dependent2Units);
    // The different spellings of no table are shown alike, as "(None)".
    g.setTextMatrix(r, kTable, Unspecified(item->TimeScaleTable) ? std::string("(None)") : item->TimeScaleTable);
  }
  FitCostColumns();
}

void EnergyCostForm::OnNew() {
  // A database already loaded must be closed first, and a cancel or a failed save there leaves it
  // in place.
  if (databaseLoaded_ && (!CloseDatabase() || !databaseSaved_)) return;
  header_ = CostDatabaseFile::Header();
  const std::string monetary = CostPreferredUnit(Units::kMonetary);
  const int at = CMB_MonetaryUnit.findItem(monetary);
  if (at >= 0) CMB_MonetaryUnit.setListIndex(at);
  // The header takes the unit from the list before SetupCostGrid and SetupScaleTableGrid use it.
  if (CMB_MonetaryUnit.listIndex() >= 0) header_.MonetaryUnits = CMB_MonetaryUnit.text();
  LBL_CostFilename.setCaption("");
  TXT_Description.setText("");
  TXT_Description.setEnabled(true);
  TXT_Notes.setText("");
  TXT_Association.setText("");
  // The manager must exist before the calls below, which dereference costs_.
  costs_ = std::make_unique<CCostManager>();
  SetupCostGrid();
  currentTable_ = 0;
  tableGridChanged_ = false;
  CostScaleTableGrid::FillList(LVW_ScaleTables, *costs_);
  SetupScaleTableGrid(0, header_.MonetaryUnits);
  ShowLoaded(true);
  TAB_Specs.setTab(kGeneralTab);
  // The focus moves only to a box that can take it; the general tab is brought up first for that
  // reason.
  if (TXT_Description.effectivelyVisible() && TXT_Description.effectivelyEnabled()) TXT_Description.setFocus();
  // The name "None" makes the first Save ask for a file.
  costFileName_ = "None";
  databaseSaved_ = true;
  databaseLoaded_ = true;
  // Lets Save refuse a description that another database already uses.
  openedFromFile_ = false;
}

void EnergyCostForm::OnOpen(int index) {
  // Asked before the file is chosen, so unsaved changes are settled by the time the new path is
  // known.
  if (databaseLoaded_ && (!CloseDatabase() || !databaseSaved_)) return;
  const std::string path = AskCostDatabaseToOpen(*this, kEnergyFiles, index);
  if (path.empty()) return;
  OpenFile(path);
}

// Reads into local variables and moves them into the form only after success, so a file that
// cannot be read changes no member. The result tells whether the database is now shown.
bool EnergyCostForm::OpenFile(const std::string& path) {
  CostDatabaseFile::Header read;
  std::unique_ptr<CCostManager> costs;
  std::string message;
  ui::HourglassGuard hourglass(backend().services());
  // On failure the message gives the reason; on success it may still hold a notice, shown at the
  // end.
  if (!CostDatabaseFile::Read(path, CostDatabaseFile::Kind::Energy, false, read, costs, message)) {
    Warn(message);
    return false;
  }
  header_ = read;
  costs_ = std::move(costs);
  costFileName_ = path;
  LBL_CostFilename.setCaption(CommonFiles::ShortenPathForDisplay(path, 100));
  TXT_Description.setText(header_.Description);
  // The description of an existing file is fixed here, while OnNew enables the box again.
  TXT_Description.setEnabled(false);
  TXT_Association.setText(header_.Association);
  TXT_Notes.setText(header_.Notes);
  // Selected before the grid is loaded, because SetupCostGrid writes the chosen unit into its
  // heading.
  const int at = CMB_MonetaryUnit.findItem(header_.MonetaryUnits);
  if (at >= 0) CMB_MonetaryUnit.setListIndex(at);
  // Filling the grid row by row does not make the database just read unsaved, nor does it mean
  // that the model's results must be cleared.
  const bool affected = resultsAffected_;
  LoadEnergyCostGrid();
  resultsAffected_ = affected;
  databaseSaved_ = true;
  // Cleared before the table controls are reset, so that the units list's Click handler sees no
  // current table and marks no edit.
  currentTable_ = 0;
  tableGridChanged_ = false;
  CostScaleTableGrid::FillList(LVW_ScaleTables, *costs_);
  SetupScaleTableGrid(0, header_.MonetaryUnits);
  ShowLoaded(true);
  databaseLoaded_ = true;
  openedFromFile_ = true;
  // The lines the reader left out are named; the database is shown without them.
  if (!message.empty()) Warn(message);
  return true;
}

// Returns true only after the file was written. The input checks come first, then the pending
// table edits and the description, then the path, and only then are the header and cost items
// updated, so backing out of the file dialog leaves those untouched.
bool EnergyCostForm::Save(bool asAs) {
  if (!databaseLoaded_ || !costs_) return false;
  if (!ValidateEnergyCosts()) return false;
  // Passed over once resultsAffected_ is set; a true answer ends the save before anything is
  // stored.
  if (!resultsAffected_ && GRAPHICS::ConfirmClearResults(false)) return false;
  // Stored before the write, or the edits still in the table grid would be missing from the file.
  if (tableGridChanged_) StoreScaleTableGrid();
  std::string description = CommonStrings::TrimBlanks(TXT_Description.text());
  // Line breaks and commas would split the comma-separated entry built from the description
  // further down. "Peak,summer" becomes "Peak summer".
  for (char& ch : description)
    if (ch == '\r' || ch == '\n' || ch == ',') ch = ' ';
  // Brings the general tab forward before the warning, so the user sees the box in question and
  // can type in it at once.
  auto refuse = [this](const std::string& text) {
    TAB_Specs.setTab(kGeneralTab);
    Warn(text);
    if (TXT_Description.effectivelyVisible() && TXT_Description.effectivelyEnabled()) TXT_Description.setFocus();
    return false;
  };
  if (description.empty()) return refuse("Please enter a description for the database.");
  const bool known = CostDatabaseConnect::DescriptionKnown(description);
  // Applies to new databases only: one that was opened, or saved before, may be known under its
  // own description.
  if (!openedFromFile_ && known) {
    return refuse(
        "The description entered for this database is already being used for another database. Please enter a new "
        "description.");
  }
  std::string path = costFileName_;
  // A database without a file asks for one even on a plain Save.
  if (Unspecified(path) || asAs) {
    path = AskCostDatabaseToSave(backend().services(), kEnergyFiles);
    if (path.empty()) return false;
  }
  header_.Description = description;
  header_.Association = TXT_Association.text();
  header_.Notes = TXT_Notes.text();
  if (CMB_MonetaryUnit.listIndex() >= 0) header_.MonetaryUnits = CMB_MonetaryUnit.text();
  // Kept because the cost items are stored under the new path before the write; if that fails, the
  // form returns to its old file name.
  const std::string before = costFileName_;
  costFileName_ = path;
  StoreEnergyCostGrid(description);
  std::string message;
  if (!CostDatabaseFile::Write(path, CostDatabaseFile::Kind::Energy, header_, *costs_, message)) {
    costFileName_ = before;
    Warn(message);
    return false;
  }
  LBL_CostFilename.setCaption(path);
  // Comes after StoreScaleTableGrid, which marks the database unsaved, and only once the write has
  // succeeded.
  databaseSaved_ = true;
  openedFromFile_ = true;
  if (!CostDatabaseConnect::DescriptionKnown(description)) {
    CostDatabaseConnect::Offer(
        "Do you want to make this energy cost database available and connected? (This can also be done using the "
        "Database Manager)",
        path, 5, "None", "None", "2,15,1,14,1," + description + ",5,4,," + path);
  }
  // From now on, closing the database also clears the model's results.
  resultsAffected_ = true;
  return true;
}

// Returns false when the database must stay: the user cancelled, or wanted to save and the save
// did not succeed. Otherwise the model's lists are refreshed and the caller may unload the window
// or load another database.
bool EnergyCostForm::CloseDatabase() {
  if (!databaseSaved_) {
    const int answer = AskSaveModifiedCostDatabase();
    if (answer == kAnswerCancel) return false;
    if (answer == kAnswerYes) {
      if (!Save(false) || !databaseSaved_) return false;
    } else {
      // The changes are dropped; what an earlier Save of this window wrote still reaches the
      // model's database lists and results below, as when the database was saved.
      databaseSaved_ = true;
    }
  }
  ReleaseCostDatabase(resultsAffected_);
  LVW_ScaleTables.clear();
  return true;
}

// Copies a row to the end of the grid and gives it a free name by adding a number in brackets.
void EnergyCostForm::OnDuplicate() {
  ui::FlexGrid& g = GRD_EnergyCosts;
  const int rows = g.rows() - 1;
  if (rows < 1) {
    COMMON::ShowMessageBox("Nothing to duplicate!", COMMON::kMsgInformation);
    return;
  }
  int source = g.row();
  if (source < 1 || source > rows) {
    // With a single cost there is nothing to choose, so it is taken even when no row is selected.
    if (rows >= 2) {
      COMMON::ShowMessageBox("Please first select a row to duplicate.", COMMON::kMsgInformation);
      return;
    }
    source = 1;
  }
  // The new row goes to the end, so the index of the source row still holds.
  const int r = AddCostRow();
  for (int c = 0; c < kColumns; ++c) g.setTextMatrix(r, c, g.textMatrix(source, c));
  const std::string name = g.textMatrix(source, kName);
  // Tries (2), (3) and so on: "Peak" gives "Peak(2)", or "Peak(3)" when that is taken. If all up
  // to 1000 are in use, the copied name stays and ValidateEnergyCosts refuses the duplicate.
  for (int n = 2; n <= 1000; ++n) {
    const std::string candidate = name + "(" + std::to_string(n) + ")";
    bool used = false;
    for (int k = 1; k < g.rows() && !used; ++k) used = g.textMatrix(k, kName) == candidate;
    if (used) continue;
    g.setTextMatrix(r, kName, candidate);
    break;
  }
  FitCostColumns();
}

void EnergyCostForm::OnDeleteCost() {
  ui::FlexGrid& g = GRD_EnergyCosts;
  const int r = g.row();
  // Row 0 is the heading and cannot be deleted.
  if (r < 1 || r >= g.rows()) {
    COMMON::ShowMessageBox("No row is selected for deletion.", COMMON::kMsgInformation);
    return;
  }
  if (COMMON::ShowMessageBox("Delete Energy Cost " + g.textMatrix(r, kName) + "?", kOkCancel) != kAnswerOK) return;
  g.removeItem(r);
  FitCostColumns();
}

void EnergyCostForm::OnDeleteAll() {
  if (GRD_EnergyCosts.rows() <= 1) return;
  if (COMMON::ShowMessageBox("Delete all energy costs?", kOkCancel) != kAnswerOK) return;
  // Keeps the heading row.
  GRD_EnergyCosts.setRows(1);
}

// The scale table grid laid out for the table; without one the grid, its units and their label
// and the Edit Table button are hidden.
void EnergyCostForm::SetupScaleTableGrid(std::int32_t table, const std::string& monetaryUnit) {
  CostScaleTableGrid::SetupGrid(GRD_ScaleTable, CMB_ScaleTableUnits, *costs_, table, monetaryUnit);
  BTN_EditTableGrid.setVisible(GRD_ScaleTable.visible());
  LBL_ScaleTableUnits.setVisible(GRD_ScaleTable.visible());
}

// Takes a list position, not a table number; out of range, or without a database, nothing changes.
void EnergyCostForm::ShowScaleTable(int listIndex) {
  if (!costs_ || listIndex < 1 || listIndex > LVW_ScaleTables.count()) return;
  // Must come before currentTable_ changes, since the cells on screen still belong to the table
  // shown until now.
  if (tableGridChanged_) StoreScaleTableGrid();
  // Looked up by name, because the user can sort the list and its order then differs from the
  // manager's.
  currentTable_ = costs_->GetScaleTableIndex("", LVW_ScaleTables.item(listIndex).text);
  SetupScaleTableGrid(currentTable_, CMB_MonetaryUnit.text());
  CostScaleTableGrid::ShowTable(GRD_ScaleTable, CMB_ScaleTableUnits, *costs_, currentTable_);
  // Cleared last, so that filling the grid and choosing its unit do not count as edits by the
  // user.
  tableGridChanged_ = false;
}

// Writes the grid into the current table; without one it returns and leaves the flags as they are.
void EnergyCostForm::StoreScaleTableGrid() {
  if (!costs_ || currentTable_ <= 0) return;
  CostScaleTableGrid::StoreGrid(GRD_ScaleTable, CMB_ScaleTableUnits.text(), *costs_, currentTable_);
  databaseSaved_ = false;
  tableGridChanged_ = false;
}

void EnergyCostForm::OnNewTable() {
  if (!costs_) return;
  // Pending edits go to their table before the manager's tables change.
  if (tableGridChanged_) StoreScaleTableGrid();
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Energy Cost Scale Table");
  dialog.LBL_Header.setCaption("New Table &Name:");
  std::string name;
  // The same dialog is shown again after each refused name and is unloaded only when the asking is
  // over.
  const bool named = CostScaleTableGrid::AskNewTableName(
      [&] {
        dialog.show(ui::Modal, this);
        return !dialog.Cancelled;
      },
      [&] { return dialog.TXT_Name.text(); }, *costs_, name);
  dialog.unload();
  if (!named) return;
  auto data = std::make_shared<CRawDataSet>();
  data->ResetNumYGroups(1);
  // A new table starts without points, as type 2 and format 1: SetupGrid then offers time units
  // and heads column 2 with the format text.
  costs_->AddUpdateScaleTable(Unspecified(costFileName_) ? std::string() : costFileName_, name, 2, 1, data);
  CostScaleTableGrid::FillList(LVW_ScaleTables, *costs_);
  LVW_ScaleTables.select(LVW_ScaleTables.count());
  ShowScaleTable(LVW_ScaleTables.count());
  // Set after ShowScaleTable, which clears it, so the new table is stored with the unit selected
  // in the list even if no cell is typed.
  tableGridChanged_ = true;
}

void EnergyCostForm::OnRenameTable() {
  const std::string oldName = CostScaleTableGrid::SelectedName(LVW_ScaleTables);
  if (!costs_ || oldName.empty()) return;
  NameForm dialog(backend());
  dialog.load();
  dialog.setCaption("Rename Table");
  dialog.LBL_Header.setCaption("New Table &Name:");
  dialog.TXT_Name.setText(oldName);
  dialog.show(ui::Modal, this);
  const bool cancelled = dialog.Cancelled;
  // Read before the dialog is unloaded, and trimmed as RenameRefused expects.
  const std::string newName = CommonStrings::TrimBlanks(dialog.TXT_Name.text());
  dialog.unload();
  if (cancelled) return;
  if (CostScaleTableGrid::RenameRefused(*costs_, oldName, newName)) return;
  // The file name is looked up under the old name, which the manager knows only until this call.
  costs_->RenameScaleTable(costs_->GetScaleTableFileName(costs_->GetScaleTableIndex("", oldName)), oldName, newName);
  LVW_ScaleTables.item(LVW_ScaleTables.selectedIndex()).text = newName;
  // Cost rows refer to a table by its name, so the cells must follow or they would point to a
  // table that no longer exists.
  CostScaleTableGrid::ReplaceCells(GRD_EnergyCosts, oldName, newName);
}

void EnergyCostForm::OnDeleteTable() {
  const std::string name = CostScaleTableGrid::SelectedName(LVW_ScaleTables);
  if (!costs_ || name.empty()) return;
  const std::string question = costs_->TableIsUsed(name) ? "Table '" + name + "' is currently being used. Delete table?"
                                                         : "Delete '" + name + "' table?";
  if (COMMON::ShowMessageBox(question, kOkCancel + COMMON::kMsgQuestion) != kAnswerOK) return;
  // The file name must be fetched while the table still exists.
  costs_->DeleteScaleTable(costs_->GetScaleTableFileName(costs_->GetScaleTableIndex("", name)), name);
  // Clears the name from the manager's items; the rows on screen are separate and are changed by
  // ReplaceCells below.
  CostScaleTableGrid::ClearTableReferences(*costs_, name);
  // Forgets the deleted table and its pending edits before ShowScaleTable runs, which would
  // otherwise store the old cells into whichever table now has that number.
  currentTable_ = 0;
  tableGridChanged_ = false;
  CostScaleTableGrid::FillList(LVW_ScaleTables, *costs_);
  CostScaleTableGrid::ReplaceCells(GRD_EnergyCosts, name, "(None)");
  if (LVW_ScaleTables.count() > 0) {
    LVW_ScaleTables.select(1);
    ShowScaleTable(1);
  } else {
    SetupScaleTableGrid(0, CMB_MonetaryUnit.text());
  }
}
