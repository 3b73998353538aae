// The goal-seek goals table of the Output window: each applied goal with its kind, the objects it
// is placed on, the parameter, the value asked for and the value the run reached.
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkGoalParameterNames.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

#include <array>

namespace SOLVMOD {

namespace {

// The same string is the tab's key, its tag and the English text from which its caption is
// translated, so a change here touches all three.
constexpr const char* kVrkGoalsKey = "VRK Goals";
constexpr int kVrkGoalsColumns = 12;

std::string VrkGoalsNotApplicable() {
  return COMMON::SpecialValueText(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}

// A location other than 1 or 2, such as 0, comes out as the not-applicable text.
std::string VrkGoalsLocation(std::int16_t location) {
  return location == 1 ? "Inlet" : location == 2 ? "Outlet" : VrkGoalsNotApplicable();
}

// A pipe (kind 0) or junction by its index with its "P" or "J" and name; empty for index 0.
std::string VrkGoalsObjectText(bool pipe, std::int16_t index) {
  if (pipe) {
    const CPipe* p = ResultsAccess::PipeOf(index);
    return p ? p->NumberAndName(true, 2, false) : std::string();
  }
  const CJctCommon* j = ResultsAccess::JctOf(index);
  return j ? j->NumberAndName(true, 2, false) : std::string();
}

// Goals keep their objects as number text while the results are reached by index, so the tag is
// parsed first and then looked up among the pipes or the junctions.
std::int16_t VrkGoalsIndexOfTag(bool pipe, const std::string& tag) {
  const std::int32_t number = CommonNumbers::ParseLongValue(tag);
  return pipe ? WORKMOD::GetPipeIndex(number) : WORKMOD::GetJctIndex(number);
}

}  // namespace

// timeStep also carries a result back to the caller: it becomes -1 for analysis type 1 or when the
// scenario has no series output. The table then shows the value held in the goal itself instead of
// the one of a time step.
void FillVrkGoalsTable(bool fullRefresh, std::int32_t& timeStep) {
  const CMainWindow* main = CMainWindow::Current();
  OutputForm* form = OutputForm::Instance();
  if (!main || main->vrkAccess != 1 || !form) return;
  if (JunctionModel::Host().AnalysisType() == 1) timeStep = -1;
  CTransientOutput* series = nullptr;
  if (timeStep >= 0) {
    series = CurrentScenarioSeriesOutput();
    if (!series) timeStep = -1;
  }

  const CvrkManager& manager = GLOBAL::VrkManager;
  const std::int16_t applied = manager.NumAppliedGoals();
  ui::FlexGrid& grid = form->GRD_VRKGoals;
  // Row 0 is the heading, so two applied goals need three rows.
  grid.setRows(applied + 1);
  if (applied == 0) {
    grid.move(-1, -1, -1, 225);
    grid.setEnabled(false);
    return;
  }
  // The full set of columns is restored on each fill that has goals, because the end of an earlier
  // fill may have removed some of them.
  grid.setCols(kVrkGoalsColumns);
  grid.setEnabled(true);
  if (fullRefresh) {
    grid.setVisible(false);
    form->TBS_OutputGeneral.setVisible(false);
    // Tab positions count from 1, so 0 means the tab is not there yet; without this test a second
    // full refresh would add it again.
    if (form->TBS_OutputGeneral.indexOf(kVrkGoalsKey) == 0) {
      const int tab = form->TBS_OutputGeneral.add(kVrkGoalsKey, OutputText(2, kVrkGoalsKey));
      form->TBS_OutputGeneral.tab(tab).tag = kVrkGoalsKey;
    }
  }

  const std::string na = VrkGoalsNotApplicable();
  // Both flags are gathered over all rows written and decide afterwards which columns stay and how
  // the headings read.
  bool anyDifferential = false;
  bool anyGroupMaxMin = false;
  int row = 0;
  // i runs over all goals, row over the applied ones. With goals 2 and 4 applied out of four, they
  // land in rows 1 and 2 but show 2 and 4 in column 0. The test on row keeps the writing inside
  // the rows set above.
  for (std::int16_t i = 1; i <= manager.NumGoals() && row < applied; ++i) {
    const CvrkGoal* goal = manager.GoalObj(i);
    if (!goal || !goal->Apply) continue;
    ++row;
    anyDifferential = anyDifferential || goal->Differential != 0;
    anyGroupMaxMin = anyGroupMaxMin || goal->ObjectType == -2;
    std::array<std::string, kVrkGoalsColumns> cells;
    cells[0] = std::to_string(i);
    cells[1] = goal->Differential ? "Differential" : "Point";
    // A negative type is a group: -2 is Max/Min, another negative value a sum. Its tag is shown as
    // it stands and not looked up as an object number, and it has no location or second object.
    if (goal->ObjectType < 0) {
      cells[2] = goal->ObjectType == -2 ? "Group Max/Min" : "Group Sum";
      cells[3] = goal->Object1Tag;
      cells[4] = cells[5] = cells[6] = na;
    } else {
      const bool pipe = goal->ObjectType == 0;
      cells[2] = pipe ? "Pipe" : COMPDATA::GetJctTypeName(goal->ObjectType);
      cells[3] = VrkGoalsObjectText(pipe, VrkGoalsIndexOfTag(pipe, goal->Object1Tag));
      cells[4] = VrkGoalsLocation(goal->Object1Location);
      if (goal->Differential) {
        cells[5] = VrkGoalsObjectText(pipe, VrkGoalsIndexOfTag(pipe, goal->Object2Tag));
        cells[6] = VrkGoalsLocation(goal->Object2Location);
      } else {
        cells[5] = cells[6] = na;
      }
    }
    // A Max/Min group has no object type of its own that would name the parameter, so the type of
    // its members is used.
    cells[7] = Optimization::GetGoalParameterName(
        goal->ObjectType == -2 ? goal->GroupMaxMinJctType : goal->ObjectType, goal->ParameterType);
    cells[8] = CommonNumbers::NumberToText(goal->GoalValue);
    double reached = goal->GoalActualUser;
    if (timeStep >= 0 && series) {
      // Stored in solver units: converted as the goal converts its own result (a temperature
      // difference by its factor).
      reached = series->GetSingleValue(CTransientOutput::kGoal, i, 1, 0.0f, timeStep, "None", true);
      bool knownUnits = true;
      // A special value is a marker and not a quantity; converting its units would turn it into an
      // ordinary number and lose its text below.
      if (!COMMON::IsSpecialValue(reached)) {
        reached = CvrkGoal::SolverToUser(static_cast<float>(reached), goal->GoalValueUnits, goal->Differential != 0,
                                         knownUnits);
      }
    }
    cells[9] = COMMON::IsSpecialValue(reached) ? COMMON::SpecialValueText(reached)
                                               : COMPDATA::FormatNumberForOutput(reached, reached, reached, -1);
    cells[10] = goal->GoalValueUnits;
    // Only a Max/Min group names the object used for the goal; member type 0 selects the pipes.
    cells[11] = goal->ObjectType == -2 ? VrkGoalsObjectText(goal->GroupMaxMinJctType == 0, goal->MaxMinObjIndex()) : na;
    for (int c = 0; c < kVrkGoalsColumns; ++c) grid.setTextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
    // The goal's index is kept with the row, since the row number differs from it as soon as an
    // earlier goal is not applied.
    grid.setRowData(row, static_cast<std::int32_t>(i));
  }

  const std::array<const char*, kVrkGoalsColumns> headers{
      "",
      "Goal\r\nType",
      "Object\r\nType",
      anyDifferential ? "Object\r\n#1 ID" : "Object ID",
      anyDifferential ? "Object #1\r\nLocation" : "Object\r\nLocation",
      "Object\r\n#2 ID",
      "Object #2\r\nLocation",
      "Parameter",
      "User Goal\r\nValue",
      "Actual Goal\r\nValue",
      "Units",
      "Object Used\r\nfor Group Goal"};
  for (int c = 1; c < kVrkGoalsColumns; ++c) grid.setTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
  // Column data 1 keeps a column and 0 marks it for removal. With point goals alone and no Max/Min
  // group, columns 5, 6 and 11 go and nine of the twelve remain. The cells above are written by
  // fixed column numbers, so the removal has to follow them.
  for (int c = 0; c < kVrkGoalsColumns; ++c) {
    const bool kept = (c != 5 && c != 6) || anyDifferential;
    grid.setColData(c, (kept && (c != 11 || anyGroupMaxMin)) ? 1 : 0);
    grid.setColAlignment(c, c == 0 ? ui::AlignCenterBottom : (c == 8 || c == 9) ? ui::AlignRightBottom
                                                                                  : ui::AlignLeftBottom);
  }
  CommonControls::RemoveGridColumnsByData(grid, 0);
  // Read again after the removal; kVrkGoalsColumns no longer holds from here on.
  const int cols = grid.cols();
  grid.setCell(ui::CellProp::Alignment, 0, 0, 0, cols - 1, ui::AlignCenterTop);
  // Set after the whole heading row, otherwise the row's alignment would replace that of the
  // corner cell.
  grid.setCell(ui::CellProp::Alignment, 0, 0, ui::AlignCenterCenter);

  const bool stepShown = timeStep >= 0;
  grid.setTextMatrix(0, 0,
                     stepShown ? "\r\n" + form->CurrentTimeText(timeStep, false) + "\r\n" + OutputText(2, "Goal")
                               : OutputText(2, "Goal"));
  // The taller heading makes room for the time, which gives the corner cell three lines.
  grid.setRowHeight(0, stepShown ? 625 : 425);
  for (int r = 1; r <= applied; ++r) grid.setRowHeight(r, 225);
  for (int c = 0; c < cols; ++c)
    grid.setColWidth(c, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, c, false)));
}

}  // namespace SOLVMOD
