// The commands of the Output window's tables: the right-click menu (quick graph, change units),
// the header double-click that changes a column's units, the remembered mouse positions, the
// outline clicks and Enter as a move to the next row.
#include <cstdlib>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/windows/QuickGraphForm.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "output/windows/UnitChangeForm.h"
#include "platform/ui/Services.h"
#include "workspace/PopupDisplayForm.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

// The data row's object index (its absolute value: three-way valve rows carry a sign).
std::int32_t GridRowObject(const ui::FlexGrid& grid, int row) {
  // Rows outside the data area give 0, which OnGridMouseDown takes as no object and
  // ShowObjectPopup finds in neither list. A row with data -12 gives 12.
  if (row < grid.fixedRows() || row >= grid.rows()) return 0;
  return std::abs(ui::ToInt(grid.rowData(row)));
}

// "Pipe 5 (Supply)" and the like: the number, then the name in brackets.
std::string GridObjectNumberAndName(std::int32_t titleKind, std::int32_t index) {
  // Kind 2 looks in the pipe list and every other kind in the junction list. An index below 1,
  // past the end of the list or on an empty slot gives an empty title, which PrepareQuickGraphRows
  // accepts.
  if (titleKind == 2) {
    if (index < 1 || index >= static_cast<std::int32_t>(GLOBAL::PipeList.size()) || !GLOBAL::PipeList[index])
      return {};
    return "Pipe " + GLOBAL::PipeList[index]->NumberAndName(false, 1, true);
  }
  if (index < 1 || index >= static_cast<std::int32_t>(GLOBAL::JctList.size()) || !GLOBAL::JctList[index]) return {};
  const CJctCommon& jct = *GLOBAL::JctList[index];
  if (titleKind == 1) return "Junction " + jct.NumberAndName(false, 1, false);
  return COMPDATA::GetJctTypeName(jct.JctType) + " Junction " + jct.NumberAndName(false, 1, true);
}

}  // namespace

// Works in two lookups: the column number finds an entry in the list of the table kind, and the
// entry gives the parameter id. The callers treat -1 as a column with no command.
std::int16_t OutputForm::GetColumnParameter(std::int32_t kind, std::int32_t column) {
  const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
  // The range test comes before the cast to 16 bits, so a large column number cannot wrap round to
  // a valid one.
  if (!list || column < -32768 || column > 32767) return -1;
  const std::int16_t entry = OUTPUT::FindParamEntryByColumn(list->Count(), *list, static_cast<std::int16_t>(column));
  // Entries count from 1, so 0 and anything above Count() mean that no entry has this column.
  if (entry < 1 || entry > list->Count()) return -1;
  return list->Params[static_cast<std::size_t>(entry)];
}

bool OutputForm::PrepareQuickGraphRows(ui::FlexGrid& grid, std::int32_t titleKind, std::int32_t objectIndex) {
  const int row = grid.mouseRow, col = grid.mouseCol;
  // Row 0 and column 0 are refused here, before anything of the remembered selection is changed.
  if (row <= 0 || col <= 0 || row >= grid.rows() || col >= grid.cols()) return false;
  quickGraph_.xColumn = 0;
  quickGraph_.yColumn = col;
  quickGraph_.title = GridObjectNumberAndName(titleKind, objectIndex);
  // The run grows up and down from the mouse row while the row data stays equal. With one fixed
  // row and data 5, 5, 5, 7, 7 in rows 1 to 5, a click on row 2 gives rows 1 to 3. The raw value
  // is compared, so rows with 4 and -4 belong to different runs.
  const ui::Value data = grid.rowData(row);
  int first = row;
  while (first - 1 >= grid.fixedRows() && grid.rowData(first - 1) == data) --first;
  int last = row;
  while (last + 1 < grid.rows() && grid.rowData(last + 1) == data) ++last;
  quickGraph_.firstRow = first;
  quickGraph_.lastRow = last;
  // OnGridMouseDown reads grid.col() right after this call to find the parameter, so the clicked
  // column has to be made current here.
  grid.setCol(col);
  return true;
}

void OutputForm::WireGridCommands() {
  // SpecOf returns the first match, so entries left from an earlier wiring would hide the new
  // ones.
  gridSpecs_.clear();
  auto commands = [](int group, std::int32_t kind, std::int16_t unitType, int rightClick, bool quickGraph) {
    GridCommandSpec s;
    s.group = group;
    s.kind = kind;
    s.unitType = unitType;
    s.rightClick = rightClick;
    s.quickGraphShown = quickGraph;
    // Tables that offer the quick graph need a column with numbers to draw, so their menu asks
    // whether the parameter is text-only. The other tables offer only the unit change and ask
    // whether it uses units.
    s.testTextOnly = quickGraph;
    return s;
  };
  GridCommandSpec pipe = commands(0, 2, 2, 1, false);
  pipe.dataRowOpens = pipe.enterMovesDown = pipe.outline = true;
  WireGrid(GRD_PipeOutput, pipe);
  GridCommandSpec pipeSeries = commands(0, 31, 31, 1, true);
  pipeSeries.dataRowOpens = pipeSeries.enterMovesDown = pipeSeries.outline = true;
  WireGrid(GRD_TransientPipeOutput, pipeSeries);
  GridCommandSpec optimized = commands(0, 12, 12, 0, false);
  optimized.enterMovesDown = true;
  WireGrid(GRD_PipeOptOutput, optimized);
  WireGrid(GRD_PipeHeatTransfer, commands(0, 25, 25, 2, false));
  WireGrid(GRD_PipeSlurry, commands(0, 27, 27, 2, false));
  WireGrid(GRD_PipeSlurryTransient, commands(0, 38, 38, 2, false));
  for (int element : GRD_JunctionOutput.indices()) {
    GridCommandSpec jct = commands(1, 1, 1, 1, false);
    // The element number is kept because OpenUnitChange treats element 0, the table of all
    // junctions, differently from the tables of one type.
    jct.junctionElement = element;
    jct.popupOffset = 1000;
    jct.titleKind = 1;
    jct.dataRowOpens = jct.enterMovesDown = jct.outline = true;
    WireGrid(GRD_JunctionOutput[element], jct, true);
  }
  GridCommandSpec jctSeries = commands(1, 32, 32, 1, true);
  jctSeries.popupOffset = 1000;
  jctSeries.titleKind = 1;
  jctSeries.dataRowOpens = jctSeries.enterMovesDown = jctSeries.outline = true;
  WireGrid(GRD_JunctionTransient, jctSeries);
  // Indexed by the element number, with slot 0 as filler. Element 3 gives kind 23 and its time
  // series, element 4, gives kind 35.
  static constexpr std::int32_t kSummaryKinds[] = {0, 21, 33, 23, 35, 22, 34, 26, 36};
  for (int element : GRD_Summary.indices()) {
    // Elements outside 1 to 8 keep kind 0 and no right-click, so they answer only the outline and
    // Enter.
    GridCommandSpec summary = commands(2, 0, 0, 0, false);
    summary.summaryElement = element;
    summary.enterMovesDown = summary.outline = true;
    if (element >= 1 && element <= 8) {
      summary.kind = kSummaryKinds[element];
      summary.unitType = 20;
      summary.rightClick = 2;
      // The even elements are the time series, the only summaries with several rows over time for
      // one object to graph.
      summary.quickGraphShown = summary.testTextOnly = element % 2 == 0;
      summary.titleKind = summary.kind;
    }
    WireGrid(GRD_Summary[element], summary, true);
  }
  WireGridArrays();
  ABR_QuickGraph.Click = [this](ui::Tool& tool) { OnQuickGraphMenu(tool.id); };
}

void OutputForm::WireGrid(ui::FlexGrid& grid, const GridCommandSpec& commands, bool arrayElement) {
  gridSpecs_.push_back({&grid, commands});
  if (commands.outline) {
    // Set on the grid itself, for array elements too, and it holds its own copy of the commands.
    // The zeroed mouse position makes a double-click that follows count as a header click, and
    // column 0 then makes OpenUnitChange return, so opening or closing an outline node opens no
    // window until the next mouse-up stores a new position.
    grid.BeforeCollapse = [this, &grid, commands](int, int, bool&) {
      mouseY_[static_cast<std::size_t>(commands.group)] = 0;
      grid.setCol(0);
      grid.redraw = true;
    };
  }
  // The elements of a grid array answer through the array's events (WireGridArrays).
  if (arrayElement) return;
  grid.MouseDown = [this, &grid](int button, int, ui::Twips x, ui::Twips y) { OnGridMouseDown(grid, button, x, y); };
  grid.DblClick = [this, &grid] { OnGridDblClick(grid); };
  grid.MouseUp = [this, &grid](int, int, ui::Twips, ui::Twips y) { OnGridMouseUp(grid, y); };
  grid.KeyDown = [this, &grid](int& key, int) { OnGridKeyDown(grid, key); };
}

void OutputForm::WireGridArrays() {
  for (ui::ControlArray<ui::FlexGrid>* array : {&GRD_Summary, &GRD_JunctionOutput}) {
    // The array pointer is captured by value, so each handler keeps its own array after the loop
    // has moved on. The element is looked up at the time of the event.
    array->MouseDown = [this, array](int i, int button, int, ui::Twips x, ui::Twips y) {
      OnGridMouseDown((*array)[i], button, x, y);
    };
    array->DblClick = [this, array](int i) { OnGridDblClick((*array)[i]); };
    array->MouseUp = [this, array](int i, int, int, ui::Twips, ui::Twips y) { OnGridMouseUp((*array)[i], y); };
    array->KeyDown = [this, array](int i, int& key, int) { OnGridKeyDown((*array)[i], key); };
  }
}

// Matches by the grid's address. The pointer returned goes into gridSpecs_ and holds only until
// that vector is changed.
const OutputForm::GridCommandSpec* OutputForm::SpecOf(const ui::FlexGrid& grid) const {
  for (const auto& [g, commands] : gridSpecs_)
    if (g == &grid) return &commands;
  return nullptr;
}

void OutputForm::OnGridMouseUp(ui::FlexGrid& grid, ui::Twips y) {
  // The double-click event carries no position, so OnGridDblClick relies on the height stored
  // here. Tables of one group share a single value.
  if (const GridCommandSpec* commands = SpecOf(grid)) mouseY_[static_cast<std::size_t>(commands->group)] = y;
  grid.redraw = true;
}

void OutputForm::OnGridKeyDown(ui::FlexGrid& grid, int& key) {
  const GridCommandSpec* commands = SpecOf(grid);
  // Other keys pass on unchanged. Enter is consumed even on the last row, where the selection
  // stays.
  if (!commands || !commands->enterMovesDown || key != ui::Key::Return) return;
  // Enter moves to the next row as Down does.
  key = 0;
  if (grid.row() + 1 < grid.rows()) grid.setRow(grid.row() + 1);
}

void OutputForm::OnGridMouseDown(ui::FlexGrid& grid, int button, ui::Twips x, ui::Twips y) {
  const GridCommandSpec* found = SpecOf(grid);
  if (!found) return;
  const GridCommandSpec& commands = *found;
  if (button != ui::RightButton || commands.rightClick == 0) return;
  // Only tables with the pop-up are blocked while one is open.
  if (commands.rightClick == 1 && popupOpen_) return;
  try {
    // The number cell is column 0 below the header row. A click there shows the object's pop-up,
    // and a click elsewhere goes on to the menu.
    const bool numberCell = x < grid.colWidth(0) && y > grid.rowHeight(0);
    if (commands.rightClick == 1 && numberCell) {
      ShowObjectPopup(grid, commands, x, y);
      return;
    }
    quickGraph_.grid = &grid;
    const std::int32_t object = GridRowObject(grid, grid.mouseRow);
    if (object == 0) return;
    if (!PrepareQuickGraphRows(grid, commands.titleKind, object)) return;
    // Every test from here on leaves without a menu when the column has no parameter that the menu
    // could act on.
    const std::int16_t param = GetColumnParameter(commands.kind, grid.col());
    if (param == -1) return;
    const COutputParam* entry = OUTPUT::FindOutputParam(commands.kind, param);
    if (!entry) return;
    if (commands.testTextOnly ? entry->TextOnlyOutput : !entry->UsesUnits) return;
    ABR_QuickGraph.setToolVisible(1, commands.quickGraphShown);
    const ui::Point screen = backend().services().clientToScreen(grid, {x + 120, y + 120});
    ABR_QuickGraph.popupMenu("Output", screen.x, screen.y);
  } catch (...) {
  }
}

void OutputForm::ShowObjectPopup(ui::FlexGrid& grid, const GridCommandSpec& commands, ui::Twips x, ui::Twips y) {
  // The row holds an index into the program's lists, while the pop-up is filled by the object's
  // number, so the index is translated first. Number 0 stands for no object found.
  const std::int32_t object = GridRowObject(grid, grid.mouseRow);
  const bool pipes = commands.group == 0;
  std::int16_t number = 0;
  if (pipes && object >= 1 && object < static_cast<std::int32_t>(GLOBAL::PipeList.size()) && GLOBAL::PipeList[object]) {
    number = GLOBAL::PipeList[object]->Number();
  } else if (!pipes && object >= 1 && object < static_cast<std::int32_t>(GLOBAL::JctList.size()) &&
             GLOBAL::JctList[object]) {
    number = GLOBAL::JctList[object]->Number();
  }
  if (number == 0) return;
  PopupDisplayForm popup(backend());
  popup.load();
  if (!(pipes ? WORKMOD::FillPipePopup(popup, number) : WORKMOD::FillJctPopup(popup, number))) return;
  const ui::TabStrip& strip = pipes ? TBS_OutputPipes : TBS_OutputJunctions;
  // The mouse position is relative to the grid, so the offsets of the grid and its strip are added
  // to place the pop-up near the clicked row.
  WORKMOD::PositionFormNearObject(popup, *this, x + strip.left() + grid.left() - 100,
                                  y + grid.top() + commands.popupOffset);
  // The flag must be up before the modal show, which returns only when the pop-up closes. Until
  // then OnGridMouseDown ignores further right-clicks on these tables.
  popupOpen_ = true;
  popup.PopupFlag = true;
  popup.show(ui::Modal, main_ ? static_cast<ui::Form*>(main_) : this);
  popupOpen_ = false;
  popup.unload();
  popup.release();
}

void OutputForm::OnQuickGraphMenu(int toolId) {
  ui::FlexGrid* grid = quickGraph_.grid;
  if (grid && toolId == 2) {
    // As a double-click on the column's header.
    mouseY_.fill(0);
    for (auto& [g, commands] : gridSpecs_) {
      if (g != grid) continue;
      // Tables without a parameter list, and those whose tag is tested next, have no unit change
      // to open.
      if (commands.kind == 0 || (commands.summaryElement > 8)) break;
      if (grid->tag == GridTagPipeConstraints || grid->tag == GridTagPipeDatabaseSource ||
          grid->tag == GridTagJctOptimization || grid->tag == GridTagJctConstraints ||
          grid->tag == GridTagJctDatabaseSource)
        break;
      // With the positions zeroed this takes the header path, and the column is the one
      // PrepareQuickGraphRows made current at the right-click.
      OnGridDblClick(*grid);
      break;
    }
  }
  if (grid && toolId == 1) {
    // The remembered rows of one object, the time column against the clicked column.
    QuickGraphForm graph(backend());
    graph.load();
    graph.ShowGridData(*grid, quickGraph_.firstRow, quickGraph_.lastRow, quickGraph_.xColumn, quickGraph_.yColumn,
                       quickGraph_.title);
    graph.unload();
  }
  // Forgetting the grid makes another menu click do nothing until a right-click has chosen a table
  // again.
  quickGraph_.grid = nullptr;
}

void OutputForm::OnGridDblClick(ui::FlexGrid& grid) {
  const GridCommandSpec* found = SpecOf(grid);
  if (!found || found->kind == 0) return;
  const GridCommandSpec& commands = *found;
  // With a header 300 high, a stored position of 250 is a header click and 700 a data row. The
  // zero set by the menu and the outline handler therefore always counts as header.
  const bool header = mouseY_[static_cast<std::size_t>(commands.group)] <= grid.rowHeight(0);
  if (!header) {
    // A data row of the pipe and junction tables opens the property window of its object (a
    // junction row holds its index with a sign).
    if (!commands.dataRowOpens || grid.row() < 1) return;
    WorkspaceForm* workspace = WorkspaceForm::Instance();
    const std::int32_t data = ui::ToInt(grid.rowData(grid.row()));
    // Only junction rows lose their sign. A pipe row with a negative value stays negative and is
    // refused below.
    const std::int32_t index = commands.group == 0 ? data : std::abs(data);
    if (!workspace || index <= 0) return;
    if (commands.group == 0) {
      if (index > GLOBAL::NumPipes) return;
      // One index is cleared as the other is set, so the workspace never points to a pipe and a
      // junction at once. Both are set before OpenSpecWindow, which is given no index.
      workspace->WorkspaceJctIndex = 0;
      workspace->WorkspacePipeIndex = static_cast<std::int16_t>(index);
    } else {
      if (index > GLOBAL::NumJcts) return;
      workspace->WorkspacePipeIndex = 0;
      workspace->WorkspaceJctIndex = static_cast<std::int16_t>(index);
    }
    WORKMOD::OpenSpecWindow(-1.0f, -1.0f, 3);
    return;
  }
  OpenUnitChange(grid, commands);
}

void OutputForm::OpenUnitChange(ui::FlexGrid& grid, const GridCommandSpec& commands) {
  const int column = grid.col();
  // Column 0 holds the object's number and has no units to change.
  if (column == 0) return;
  const std::int16_t param = GetColumnParameter(commands.kind, column);
  if (param == -1) return;
  const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(commands.kind);
  const COutputParam* entry = OUTPUT::FindOutputParam(commands.kind, param);
  if (!list || !entry) return;
  auto window = std::make_unique<UnitChangeForm>(backend());
  window->load();
  window->SetObjType(commands.unitType);
  if (commands.unitType == 20) window->SummaryGridIndex = static_cast<std::int16_t>(commands.summaryElement);
  // Gives 1 for the table of all junctions and 0 for a table of one type.
  if (commands.unitType == 1) window->SetApplyTo(commands.junctionElement == 0 ? 1 : 0);
  window->SetUsesUnits(entry->UsesUnits);
  // GetColumnParameter returns only the id, so the entry's place in the list is looked up again.
  // It is valid here, because an id was found for the same column.
  window->DisplayOrderIndex = OUTPUT::FindParamEntryByColumn(list->Count(), *list, static_cast<std::int16_t>(column));
  window->OutputParameter = param;
  const ui::TabStrip& strip = commands.group == 0 ? TBS_OutputPipes : commands.group == 1 ? TBS_OutputJunctions : TBS_OutputGeneral;
  window->TabIndex = static_cast<std::int16_t>(strip.selectedIndex());
  window->ChangeColumn = static_cast<std::int16_t>(column);
  grid.setRow(0);
  // The show is modal, so all fields of the window have to be filled before it. Without a main
  // window this form is the owner.
  window->show(ui::Modal, main_ ? static_cast<ui::Form*>(main_) : this);
  window->unload();
  window->release();
}
