#include "scenarios/SelectScenarioForm.h"

#include <vector>

#include "common/CommonControls.h"
#include "platform/ui/Layout.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

SelectScenarioForm::SelectScenarioForm(ui::Backend& backend) : ui::Form(backend, "SelectScenarioForm", "Select Scenarios") {
  ui::FlexGrid& g = GRD_SelectScenarios;
  g.setCols(2);
  g.setRows(0);
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.editable = ui::EditKeyMouse;
  g.BeforeEdit = [](int, int col, bool& cancel) { cancel = col != 0; };
  setLayout(ui::lay::Column({
      ui::Layout(GRD_SelectScenarios).minWidth(4800).grow(),
      ui::lay::Row({BTN_SelectData[0], BTN_SelectData[1], BTN_SelectData[2]}),
      ui::lay::Buttons({BTN_OK, BTN_Cancel}),
  }));
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    GRD_SelectScenarios.setRows(0);
    if (COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->NumScenarios() >= 1) AddScenarioRows(1, 1);
    const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    for (std::int16_t i = 1; manager && i <= manager->NumberOfSelectedScenarios(); ++i) {
      const std::int32_t row = CommonControls::FindGridRowByRowData(GRD_SelectScenarios, manager->SelectedScenarios(i), 0);
      if (row >= 0) GRD_SelectScenarios.setCell(ui::CellProp::Checked, row, 0, ui::CheckChecked);
    }
    GRD_SelectScenarios.autoSize(0, 1);
    if (GRD_SelectScenarios.rows() > 0) GRD_SelectScenarios.select(0, 0);
  };
  BTN_SelectData.Click = [this](int mode) {
    static constexpr int kModes[3] = {-1, 0, 1};
    if (mode >= 0 && mode < 3) CommonControls::SetGridColumnChecks(kModes[mode], GRD_SelectScenarios, 0, false);
  };
  BTN_OK.Click = [this] { OnOK(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromControlMenu) return;
    cancel = true;
    OnCancel();
  };
}

void SelectScenarioForm::AddScenarioRows(std::int16_t index, int level) {
  const CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const CScenario* scenario = manager.Scenario(index);
  if (scenario == nullptr || level > manager.NumScenarios()) return;
  ui::FlexGrid& g = GRD_SelectScenarios;
  g.addItem("\t" + scenario->Name);
  const int row = g.rows() - 1;
  g.setCell(ui::CellProp::Checked, row, 0, ui::CheckUnchecked);
  CommonControls::MakeGridOutlineRow(g, row, level);
  g.setRowData(row, static_cast<std::int32_t>(index));
  const std::string path = scenario->FullPath();
  for (std::int16_t child = 2; child <= manager.NumScenarios(); ++child) {
    const CScenario* c = manager.Scenario(child);
    if (c && c->Parent == path) AddScenarioRows(child, level + 1);
  }
}

void SelectScenarioForm::OnOK() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager) {
    manager->ClearSelectedScenarios();
    for (int row = 0; row < GRD_SelectScenarios.rows(); ++row)
      if (GRD_SelectScenarios.cellChecked(row, 0) == ui::CheckChecked)
        manager->AddToSelectedScenarios(static_cast<std::int16_t>(ui::ToInt(GRD_SelectScenarios.rowData(row))));
  }
  hide();
}

void SelectScenarioForm::OnCancel() {
  Cancelled = true;
  hide();
}
