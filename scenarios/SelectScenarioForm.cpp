/*
 * Shows the scenarios as an outline grid with check boxes and passes the checked ones back through
 * the scenario manager's selection list. Loading builds the rows recursively from scenario 1, then
 * checks those already in the list. Each row carries its scenario index as row data, which links
 * grid and manager in both directions. OK rewrites the selection list from the check boxes, while
 * Cancel only raises a flag. Both just hide the window, so the caller can still read the outcome
 * before unloading it.
 */
#include "scenarios/SelectScenarioForm.h"

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "platform/ui/Layout.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

SelectScenarioForm::SelectScenarioForm(ui::Backend& backend) : ui::Form(backend, "SelectScenarioForm", "Select Scenarios") {
  ui::FlexGrid& g = GRD_SelectScenarios;
  g.setCols(2);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setTextMatrix(0, 1, "Scenario");
  g.editable = ui::EditKeyMouse;
  // Clicking a cell makes its row the sole selected one, which is the row OnExpandNode looks for,
  // so Expand Branch becomes available here. Edits outside column 0 are cancelled: the check box
  // can change, the scenario name cannot.
  g.BeforeEdit = [this](int row, int col, bool& cancel) {
    ui::FlexGrid& grid = GRD_SelectScenarios;
    for (int r = 1; r < grid.rows(); ++r) grid.setIsSelected(r, r == row);
    cancel = col != 0;
    BTN_ExpandNode.setEnabled(true);
  };
  g.DblClick = [this] {
    ui::FlexGrid& grid = GRD_SelectScenarios;
    const int row = grid.row();
    if (row >= 1 && row < grid.rows()) grid.setIsCollapsed(row, !grid.isCollapsed(row));
  };
  g.AfterCollapse = [this](int row, int) {
    if (row >= 1 && row < GRD_SelectScenarios.rows()) GRD_SelectScenarios.select(row, 0);
  };
  setLayout(ui::lay::Column({
      ui::lay::Row({OPT_GridShowAll, OPT_GridShowSelected}),
      ui::lay::Row({ui::Layout(GRD_SelectScenarios).minWidth(4800).grow(),
                    ui::lay::Column({BTN_ExpandTree, BTN_CollapseTree, BTN_ExpandNode, ui::lay::Stretch()})})
          .grow(),
      ui::lay::Row({BTN_SelectData[0], BTN_SelectData[1], BTN_SelectData[2]}),
      ui::lay::Buttons({BTN_OK, BTN_Cancel}),
  }));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    ui::FlexGrid& grid = GRD_SelectScenarios;
    // Cuts the grid back to its header, so loading again does not add the tree twice.
    grid.setRows(1);
    if (COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->NumScenarios() >= 1) AddScenarioRows(1, 1);
    const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    // The row is looked up by scenario index because rows stand in tree order, which can differ
    // from index order. An index without a row is passed over.
    for (std::int16_t i = 1; manager && i <= manager->NumberOfSelectedScenarios(); ++i) {
      const std::int32_t row = CommonControls::FindGridRowByRowData(grid, manager->SelectedScenarios(i), 1);
      if (row >= 1) grid.setCell(ui::CellProp::Checked, row, 0, ui::CheckChecked);
    }
    grid.autoSize(0, 1);
    if (grid.rows() > 1) grid.select(1, 0);
    OPT_GridShowAll.setValue(true);
    BTN_ExpandNode.setEnabled(false);
  };
  BTN_SelectData.Click = [this](int mode) {
    // Maps the buttons All, None and Invert (0, 1, 2) to the check modes -1, 0 and 1. All also
    // opens the whole tree first, so the rows it checks are in view.
    static constexpr int kModes[3] = {-1, 0, 1};
    if (mode < 0 || mode > 2) return;
    if (mode == 0) CommonControls::ExpandAllGridRows(GRD_SelectScenarios);
    CommonControls::SetGridColumnChecks(kModes[mode], GRD_SelectScenarios, 0, true);
  };
  BTN_ExpandTree.Click = [this] {
    CommonControls::ExpandAllGridRows(GRD_SelectScenarios);
    BTN_ExpandNode.setEnabled(false);
  };
  BTN_CollapseTree.Click = [this] {
    CommonControls::CollapseAllGridRows(GRD_SelectScenarios);
    BTN_ExpandNode.setEnabled(false);
  };
  BTN_ExpandNode.Click = [this] { OnExpandNode(); };
  OPT_GridShowAll.Click = [this] { OnShowAll(); };
  OPT_GridShowSelected.Click = [this] { OnShowSelected(); };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  QueryUnload = [this](int mode, bool& cancel) {
    // Closing from the title bar counts as Cancel. The unload is refused and the window only
    // hidden, which leaves Cancelled readable for the caller.
    if (mode != ui::FromControlMenu) return;
    cancel = true;
    OnCancel();
  };
  // The main window comes forward again when the window goes.
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
}

// Adds the scenario's row and then, by recursion, its children one level deeper, so a whole branch
// stands together below its parent. If 2 and 3 are children of 1, and 4 is a child of 2, the rows
// hold 1, 2, 4, 3 at levels 1, 2, 3, 2. OnExpandNode relies on this order.
void SelectScenarioForm::AddScenarioRows(std::int16_t index, int level) {
  const CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const CScenario* scenario = manager.Scenario(index);
  // A parent path that loops back never goes deeper than there are scenarios.
  if (scenario == nullptr || level > manager.NumScenarios()) return;
  ui::FlexGrid& g = GRD_SelectScenarios;
  // The leading tab leaves column 0 empty for the check box and puts the name in column 1.
  g.addItem("\t" + scenario->Name);
  const int row = g.rows() - 1;
  g.setCell(ui::CellProp::Checked, row, 0, ui::CheckUnchecked);
  CommonControls::MakeGridOutlineRow(g, row, level);
  g.setRowData(row, static_cast<std::int32_t>(index));
  const std::string path = scenario->FullPath();
  // Scenario 1 is the root that Load starts from, so the search for children begins at 2.
  for (std::int16_t child = 2; child <= manager.NumScenarios(); ++child) {
    const CScenario* c = manager.Scenario(child);
    if (c && c->Parent == path) AddScenarioRows(child, level + 1);
  }
}

void SelectScenarioForm::OnExpandNode() {
  ui::FlexGrid& g = GRD_SelectScenarios;
  int first = 0;
  for (int r = 1; r < g.rows() && first == 0; ++r)
    if (g.isSelected(r)) first = r;
  if (first == 0) return;
  const int level = g.rowOutlineLevel(first);
  g.setIsCollapsed(first, false);
  // A branch is the run of deeper rows right after its top row. With levels 2, 3, 4, 3, 2 and the
  // first row selected, the next three are opened and the last ends the loop.
  for (int r = first + 1; r < g.rows() && g.rowOutlineLevel(r) > level; ++r) g.setIsCollapsed(r, false);
}

// Undoes the filter of OnShowSelected: hidden rows return and the tree buttons work again. No row
// stays selected, so Expand Branch goes off until a cell is clicked.
void SelectScenarioForm::OnShowAll() {
  ui::FlexGrid& g = GRD_SelectScenarios;
  for (int r = 1; r < g.rows(); ++r) {
    g.setRowHidden(r, false);
    g.setIsSelected(r, false);
  }
  CommonControls::ExpandAllGridRows(g);
  BTN_ExpandTree.setEnabled(true);
  BTN_CollapseTree.setEnabled(true);
  BTN_ExpandNode.setEnabled(false);
}

void SelectScenarioForm::OnShowSelected() {
  CommonControls::FilterOutlineGrid(GRD_SelectScenarios, 1, 0, std::string(), 0);
  BTN_ExpandTree.setEnabled(false);
  BTN_CollapseTree.setEnabled(false);
  BTN_ExpandNode.setEnabled(false);
}

// Goes through all rows, hidden and collapsed ones included, so a checked scenario counts even
// when it is out of view.
void SelectScenarioForm::OnOK() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager) {
    manager->ClearSelectedScenarios();
    for (int row = 1; row < GRD_SelectScenarios.rows(); ++row)
      if (GRD_SelectScenarios.cellChecked(row, 0) == ui::CheckChecked)
        manager->AddToSelectedScenarios(static_cast<std::int16_t>(ui::ToInt(GRD_SelectScenarios.rowData(row))));
  }
  hide();
}

// Leaves the manager's selection list as the caller filled it.
void SelectScenarioForm::OnCancel() {
  Cancelled = true;
  hide();
}
