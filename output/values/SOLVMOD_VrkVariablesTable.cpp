// The goal-seek variables table of the Output window: each applied variable with its junction,
// parameter and the value the search reached.
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkManager.h"
#include "optimization/VrkParameterNames.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "scenarios/CScenarioManager.h"

namespace SOLVMOD {

namespace {

constexpr const char* kVrkVariablesKey = "VRK Variables";

// A junction that cannot be found still shows its stored number, so the row stays identifiable.
std::string VrkVariablesJctText(const CvrkVariable& variable) {
  const CJctCommon* jct = ResultsAccess::JctOf(variable.ObjectIndex);
  return jct ? jct->NumberAndName(true, 2, false) : std::to_string(variable.ObjectTag);
}

}  // namespace

// timeStep is a copy here, so the caller does not learn of the change to -1 for analysis type 1. A
// step without series output stays a step: the heading keeps its time and the values read as not
// applicable, where the goals table falls back to its stored values.
void FillVrkVariablesTable(bool firstFill, std::int32_t timeStep) {
  const CMainWindow* main = CMainWindow::Current();
  OutputForm* form = OutputForm::Instance();
  if (!main || main->vrkAccess != 1 || !form) return;
  if (JunctionModel::Host().AnalysisType() == 1) timeStep = -1;
  CTransientOutput* series = timeStep >= 0 ? CurrentScenarioSeriesOutput() : nullptr;

  const CvrkManager& manager = GLOBAL::VrkManager;
  const std::int16_t applied = manager.NumAppliedVariables();
  ui::FlexGrid& grid = form->GRD_VRKVariables;
  // The first fill hides the grid, later ones just hold back its drawing. Both ways out of the
  // function below this point switch redraw on again.
  if (firstFill) grid.setVisible(false);
  else grid.redraw = false;
  // One row more than the applied variables, for the heading in row 0.
  grid.setRows(applied + 1);
  grid.setCols(6);

  if (applied == 0) {
    grid.move(-1, -1, -1, 225);
    grid.setEnabled(false);
    grid.redraw = true;
    return;
  }
  grid.setEnabled(true);
  if (firstFill) {
    form->TBS_OutputGeneral.setVisible(false);
    // Position 0 means that no tab has this key yet, so a repeated first fill does not add a
    // second one.
    if (form->TBS_OutputGeneral.indexOf(kVrkVariablesKey) == 0) {
      const int tab = form->TBS_OutputGeneral.add(kVrkVariablesKey, OutputText(2, kVrkVariablesKey));
      form->TBS_OutputGeneral.tab(tab).tag = kVrkVariablesKey;
    }
  }

  const double notApplicable = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  int row = 0;
  // i is the variable's index in the manager and row its place in the table. If just variable 3 is
  // applied, it stands in row 1 with 3 in column 0 and in the row data.
  for (std::int16_t i = 1; i <= manager.NumVariables() && row < applied; ++i) {
    const CvrkVariable* variable = manager.VariableObj(i);
    if (!variable || !variable->Apply) continue;
    ++row;
    double value = variable->VariableValueUser;
    if (timeStep >= 0) {
      // The series is asked for the value in the variable's own units, so no conversion follows as
      // it does for goals.
      value = series ? series->GetSingleValue(CTransientOutput::kVariable, i, 1, 0.0f, timeStep,
                                              variable->VariableUserUnits, false)
                     : notApplicable;
    }
    // Special values are shown by their text, as number formatting would print the marker itself.
    const std::string valueText = COMMON::IsSpecialValue(value)
                                      ? COMMON::SpecialValueText(value)
                                      : COMPDATA::FormatNumberForOutput(value, value, value, -1);
    // A variable without a unit text gets the not-applicable text instead of an empty cell.
    const std::string units = CommonStrings::IsTextSpecified(variable->VariableUserUnits)
                                  ? variable->VariableUserUnits
                                  : COMMON::SpecialValueText(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    const std::string cells[6] = {std::to_string(i),
                                  COMPDATA::GetJctTypeName(variable->ObjectType),
                                  VrkVariablesJctText(*variable),
                                  Optimization::GetVariableParameterName(variable->ObjectType, variable->ParameterType),
                                  valueText,
                                  units};
    for (int c = 0; c < 6; ++c) grid.setTextMatrix(row, c, cells[c]);
    grid.setRowData(row, static_cast<std::int32_t>(i));
  }

  // These headings do not depend on the time step, so later fills leave them in place. Column c
  // takes headers[c - 1], because column 0 is written separately below.
  if (firstFill) {
    const char* headers[5] = {"Junction\r\nType", "Junction", "Parameter", "Value", "Units"};
    for (int c = 1; c <= 5; ++c) grid.setTextMatrix(0, c, headers[c - 1]);
  }
  const bool stepShown = timeStep >= 0;
  // The corner cell is written on every fill that has variables, since it carries the time of the
  // step shown.
  grid.setTextMatrix(0, 0,
                     stepShown ? OutputText(2, "Time") + ":\r\n" + form->CurrentTimeText(timeStep, false) + "\r\n" +
                                     OutputText(2, "Variable")
                               : OutputText(2, "Variable"));
  grid.setRowHeight(0, stepShown ? 625 : 425);
  for (int r = 1; r <= applied; ++r) grid.setRowHeight(r, 225);
  // Widths are measured last, when the headings and all rows hold their final texts.
  for (int c : {1, 2, 3, 4, 5, 0})
    grid.setColWidth(c, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, c, false)));
  grid.redraw = true;
}

}  // namespace SOLVMOD
