// The junction side of the Output window: the All Junctions table, one table per junction type
// that has junctions shown, the Multiple Losses table and the time-series table, with the tabs that
// show them.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/CLanguage.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/optimization/CConstraintManager.h"
#include "model/pipes/CPipe.h"
#include "optimization/OptimizationOutputTables.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// The junction constraint tables: tab key (also its caption), tag and junction class.
struct JctConstraintTab {
  const char* key;
  const char* tag;
  std::int16_t jctClass;
};
constexpr JctConstraintTab kJctConstraintTabs[] = {
    {"Pump Constraints", "-317", 17}, {"CV Constraints", "-309", 9}, {"Jct Constraints", "-300", 0}};

std::string JctTableText(std::int16_t group, const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : english;
}

// The junction type codes in the alphabetical order of their English names.
std::vector<std::int16_t> JctTableTypesByName() {
  std::vector<std::int16_t> codes;
  for (std::int16_t code = 1; code <= 27; ++code) {
    if (!COMPDATA::GetJctTypeName(code).empty()) codes.push_back(code);
  }
  std::stable_sort(codes.begin(), codes.end(), [](std::int16_t a, std::int16_t b) {
    return COMPDATA::GetJctTypeName(a) < COMPDATA::GetJctTypeName(b);
  });
  return codes;
}

bool JctTableTypeShown(std::int16_t code) {
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType == code && jct.ShowInOutput) return true;
  }
  return false;
}

// A junction of the Multiple Losses table: several pipes, a branch with a boundary flow, or a spray,
// assigned pressure or reservoir with more than one pipe; without a loss at any of its pipes only a
// tee or wye that has a loss model stays.
bool JctLossListed(const CJctCommon& jct) {
  const std::int16_t pipes = jct.NumberOfPipes();
  const std::int16_t type = jct.JctType;
  const bool several = pipes > 2 || (type == 1 && std::fabs(jct.FlowJct) > 1e-8) ||
                       ((type == 16 || type == 4 || type == 2) && pipes > 1);
  if (!several) return false;
  if (!AreJctLossFactorsZero(jct.JctIndex())) return true;
  const CJctTeeWye* tee = type == 7 ? jct.TypedSlot<CJctTeeWye>(7) : nullptr;
  return tee != nullptr && tee->LossType != 2;
}

// The Multiple Losses table: one row per connected pipe of each listed junction, with the
// junction's loss for that pipe as a pressure, as a head and as K, in the units chosen for the
// junction table's parameters 6, 11 and 38.
void FillJunctionLossTable(OutputForm& form, bool fullRefresh, std::int32_t timeStep) {
  ui::FlexGrid& grid = form.GRD_JunctionLoss;
  const bool pressure = OUTPUT::IsJctOutputParamShown(6);
  const bool head = OUTPUT::IsJctOutputParamShown(11);
  const bool lossK = OUTPUT::IsJctOutputParamShown(38);
  const std::string pressureUnits = OUTPUT::GetOutputParamUnits(1, 6);
  const std::string headUnits = OUTPUT::GetOutputParamUnits(1, 11);
  const int cols = 3 + (pressure ? 1 : 0) + (head ? 1 : 0) + (lossK ? 1 : 0);
  if (fullRefresh) {
    grid.setVisible(false);
    grid.clear();
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setCols(cols);
    grid.setRowHeight(0, 425);
  } else {
    for (int r = 1; r < grid.rows(); ++r)
      for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(r, c, std::string());
  }
  const bool stored = timeStep >= 0;
  std::vector<double> storedFlows;
  if (stored) {
    storedFlows.assign(static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) + 1, 0.0);
    GetPipeOutputValues(storedFlows, 4, "lbm/sec", 0, false, false, timeStep, false, kRequesterOutput);
  }
  auto number = [](double value) { return COMPDATA::FormatNumberForOutput(value, std::fabs(value), std::fabs(value), -1); };
  int written = 0;
  bool firstJct = true;
  for (std::size_t n = 1; n < SortedJctIndexes.size(); ++n) {
    const CJctCommon* jct = ResultsAccess::JctOf(SortedJctIndexes[n]);
    if (jct == nullptr || !jct->ShowInOutput || !JctLossListed(*jct)) continue;
    for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
      const std::int16_t signedPipe = jct->PipeIndexSigned(k);
      const std::int16_t p = static_cast<std::int16_t>(std::abs(signedPipe));
      const CPipe* pipe = ResultsAccess::PipeOf(p);
      if (pipe == nullptr) continue;
      const double flow = stored ? (static_cast<std::size_t>(p) < storedFlows.size() ? storedFlows[static_cast<std::size_t>(p)] : 0.0)
                                 : pipe->OutputFlowPipe;
      float factorK = 0.0f;
      const double loss = GetJctLossFactor(jct->JctIndex(), p, flow, 0.0, timeStep, factorK) * flow * flow;
      std::vector<std::string> cells{k == 1 ? std::to_string(jct->Number()) : std::string(),
                                     "P" + std::to_string(pipe->Number()),
                                     JctTableText(2, signedPipe > 0 ? "In" : "Out")};
      if (pressure) cells.push_back(number(Units::ConvertPressure(static_cast<float>(loss), "psid", pressureUnits)));
      if (head) cells.push_back(number(loss * PressureToHeadFactor(p, Gravity) * Units::FeetToLengthFactor(headUnits)));
      if (lossK) cells.push_back(number(factorK));
      ++written;
      if (fullRefresh) {
        std::string text = cells[0];
        for (std::size_t c = 1; c < cells.size(); ++c) text += "\t" + cells[c];
        grid.addItem(text);
      } else if (written < grid.rows()) {
        for (int c = 0; c < cols && c < static_cast<int>(cells.size()); ++c) {
          grid.setTextMatrix(written, c, cells[static_cast<std::size_t>(c)]);
        }
      }
      if (written >= grid.rows()) continue;
      grid.setRowData(written, jct->JctIndex());
      grid.setRowHeight(written, 225);
      if (k == 1) {
        grid.setCell(ui::CellProp::BackColor, written, 0, static_cast<std::int32_t>(ui::kButtonFace));
        if (!firstJct) grid.setCell(ui::CellProp::Border, written, 0, written, cols - 1, std::int32_t{2});
      } else {
        grid.setCell(ui::CellProp::BackColor, written, 0, static_cast<std::int32_t>(ui::kWindowBackground));
      }
    }
    firstJct = false;
  }
  if (written == 0 && fullRefresh) {
    grid.setVisible(false);
    CommonControls::RemoveTabByKey(form.TBS_OutputJunctions, "Junction Loss Table");
    return;
  }
  std::string corner = JctTableText(2, "Jct");
  if (stored) corner = JctTableText(2, "Time") + ":\n" + form.CurrentTimeText(timeStep, false) + "\n" + corner;
  std::vector<std::string> headers{corner, JctTableText(2, "Pipe") + "\n#", JctTableText(2, "Pipe") + "\n" + JctTableText(2, "Dir.")};
  auto header = [](std::int16_t id, const std::string& units) {
    const COutputParam* param = OUTPUT::FindOutputParam(1, id);
    return param != nullptr ? param->HeaderText(units) : std::string();
  };
  if (pressure) headers.push_back(header(6, pressureUnits));
  if (head) headers.push_back(header(11, headUnits));
  if (lossK) headers.push_back(header(38, ""));
  for (int c = 0; c < cols; ++c) {
    grid.setTextMatrix(0, c, headers[static_cast<std::size_t>(c)]);
    grid.setColAlignment(c, c < 3 ? 5 : 8);
    grid.setCell(ui::CellProp::Alignment, 0, c, 3);
    grid.setColWidth(c, static_cast<ui::Twips>(OUTPUT::MeasureGridColumnWidth(grid, c, false)));
  }
}

// The junction time-series table of an extended-time model whose time-series list has entries,
// built on a full refresh; otherwise its tab goes.
void FillJunctionSeriesTab(OutputForm& form, bool fullRefresh) {
  const bool extended = JunctionModel::Host().AnalysisType() != 1;
  if (!extended || COMPDATA::OutputControl.Tables[OutputControlData::JctTransient].Count() < 1) {
    CommonControls::RemoveTabByKey(form.TBS_OutputJunctions, "Junction Transient Data");
    form.GRD_JunctionTransient.setVisible(false);
  } else if (fullRefresh) {
    FillJunctionTransientTable();
  }
}

// The All Junctions table, one table per junction type with junctions shown and the Multiple
// Losses table, with their tabs.
void FillJunctionValueTables(OutputForm& form, const std::vector<OutputTables::Column>& columns, bool fullRefresh,
                             std::int32_t timeStep) {
  const CMSOutput& rows = JunctionOutputRows;
  const std::int32_t rowCount = rows.NumItems();
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  // Cell texts, column by column, for every row of the junction row map.
  auto cells = std::make_shared<OutputTables::TableCells>();
  for (const OutputTables::Column& col : columns) {
    if (col.Param->TextOnlyOutput) {
      // Names, types, connected pipes and status: the texts of the junction row map's rows.
      std::vector<std::string> texts(static_cast<std::size_t>(rowCount) + 1);
      GetJunctionTextOutput(texts, col.Id, -1, timeStep);
      texts.resize(static_cast<std::size_t>(rowCount) + 1);
      cells->AddTexts(std::move(texts));
      continue;
    }
    std::vector<double> values(static_cast<std::size_t>(rowCount) + 1, 0.0);
    GetJunctionOutputValues(values, col.Id, col.Units, -1, true, timeStep, several, kRequesterOutput);
    cells->AddNumbers(std::move(values), rowCount, false);
  }
  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  const std::vector<std::int32_t> colours = OutputTables::ScenarioColours(rows);
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    labels[static_cast<std::size_t>(r)] = GetOutputRowLabel(1, r, several, timeStep);
    rowData[static_cast<std::size_t>(r)] = rows.CurrentScenarioObjIndex(r);
  }
  cells->SetLabels(std::move(labels));

  const std::string corner = JctTableText(2, "Jct");
  const bool extendedTime = JunctionModel::Host().AnalysisType() == 0;
  const std::string timeText =
      extendedTime ? JctTableText(2, "Time") + ":\n" + form.CurrentTimeText(timeStep, false) + "\n" : std::string();
  ui::TabStrip& tabs = form.TBS_OutputJunctions;
  if (fullRefresh) {
    tabs.clear();
    int index = tabs.add("All Junction Table", JctTableText(2, "All Junctions"));
    tabs.tab(index).tag = "0";
    index = tabs.add("Junction Loss Table", JctTableText(2, "Multiple Losses"));
    tabs.tab(index).tag = "-1";
    for (const JctConstraintTab& t : kJctConstraintTabs) {
      if (Optimization::JunctionConstraintManager(t.jctClass).NumConstraintSets() < 1) continue;
      index = tabs.add(t.key, JctTableText(2, t.key));
      tabs.tab(index).tag = t.tag;
    }
    index = tabs.add("Database Sources", JctTableText(2, "Database Sources"));
    tabs.tab(index).tag = "-5";
  }
  OutputTables::WriteTable(form.GRD_JunctionOutput[0], columns, cells, {}, rowData, timeText + corner,
                           form.GridTagJct);
  if (several) OutputTables::FormatScenarioRows(form.GRD_JunctionOutput[0], colours);

  // One table per junction type with junctions shown, the same columns, the type's rows.
  for (std::int16_t code : JctTableTypesByName()) {
    if (!form.GRD_JunctionOutput.exists(code)) continue;
    ui::FlexGrid& grid = form.GRD_JunctionOutput[code];
    const std::string typeName = COMPDATA::GetJctTypeName(code);
    if (!JctTableTypeShown(code)) {
      grid.setVisible(false);
      continue;
    }
    if (fullRefresh && CommonControls::FindTabIndexByKey(tabs, typeName + " Table") == 0) {
      const int index = tabs.add(typeName + " Table", JctTableText(7, typeName));
      tabs.tab(index).tag = std::to_string(code);
    }
    // The type's rows of the table of all junctions, in their numbers' format there.
    std::vector<std::int32_t> typeRows{0};
    std::vector<std::int32_t> typeRowData{0};
    std::vector<std::int32_t> typeColours{0};
    for (std::int32_t r = 1; r <= rowCount; ++r) {
      const std::int16_t j = rows.CurrentScenarioObjIndex(r);
      if (j < 1 || j > GLOBAL::NumJcts || GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType != code) continue;
      typeRows.push_back(r);
      typeRowData.push_back(j);
      typeColours.push_back(colours[static_cast<std::size_t>(r)]);
    }
    // The type's name heads the row labels: on two lines, or under the time of a stored step.
    const std::string shownName = JctTableText(7, typeName);
    std::string typeCorner;
    if (extendedTime) {
      typeCorner = timeText + shownName;
    } else {
      std::string first, second;
      CommonStrings::SplitTextInTwo(shownName, first, second);
      typeCorner = second.empty() ? first : first + "\n" + second;
    }
    OutputTables::WriteTable(grid, columns, cells, typeRows, typeRowData, typeCorner, form.GridTagJctAll(code));
    if (several) OutputTables::FormatScenarioRows(grid, typeColours);
    if (grid.rows() <= 1) grid.setVisible(false);
  }
  if (OUTPUT::IsJctOutputParamShown(6) || OUTPUT::IsJctOutputParamShown(11) || OUTPUT::IsJctOutputParamShown(38)) {
    FillJunctionLossTable(form, fullRefresh, timeStep);
  } else if (fullRefresh) {
    CommonControls::RemoveTabByKey(tabs, "Junction Loss Table");
    form.GRD_JunctionLoss.setVisible(false);
  }
}

}  // namespace

bool AreJctLossFactorsZero(std::int16_t jctIndex) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (jct == nullptr) return true;
  for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
    const std::int16_t p = jct->PipeIndex(k);
    const CPipe* pipe = ResultsAccess::PipeOf(p);
    if (pipe == nullptr) continue;
    float factorK = 0.0f;
    if (GetJctLossFactor(jctIndex, p, pipe->OutputFlowPipe, 0.0, -1, factorK) != 0.0) return false;
  }
  return true;
}

void FillJunctionTables(bool fullRefresh, std::int32_t timeStep) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  if (fullRefresh) form->ClearOutputFormCtrls(3);
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  std::vector<OutputTables::Column> columns;
  RepairObjectiveCostUnits(1, 43);
  if (list.Count() >= 1) {
    columns = OutputTables::BuildColumns(list, COMPDATA::JctOutputParams,
                                         [](std::int16_t id) { return id == 31 || id == 32; });
    // Without junctions in the output nothing more is shown, not even the constraint tables.
    if (JunctionOutputRows.NumItems() < 1) return;
  }
  ui::TabStrip& tabs = form->TBS_OutputJunctions;
  if (!columns.empty()) FillJunctionValueTables(*form, columns, fullRefresh, timeStep);
  FillJunctionSeriesTab(*form, fullRefresh);
  // The optimization's constraint tables, built with the output in full (their warnings join
  // the list once); a table with nothing to show loses its tab.
  for (const JctConstraintTab& t : kJctConstraintTabs) {
    if (!fullRefresh) continue;
    Optimization::WriteJunctionConstraintStatus(t.jctClass, SortedJctIndexes);
    ui::FlexGrid& grid = form->GRD_JctConstraints[t.jctClass];
    if (grid.rows() > 1 && grid.cols() > 1) {
      // Without value tables the strip was not built: the table still gets its tab.
      if (CommonControls::FindTabIndexByKey(tabs, t.key) == 0) tabs.tab(tabs.add(t.key, JctTableText(2, t.key))).tag = t.tag;
      continue;
    }
    CommonControls::RemoveTabByKey(tabs, t.key);
    grid.setVisible(false);
  }
  // Which cost database priced each junction cost.
  if (fullRefresh) {
    if (CommonControls::FindTabIndexByKey(tabs, "Database Sources") == 0) {
      const int index = tabs.add("Database Sources", JctTableText(2, "Database Sources"));
      tabs.tab(index).tag = "-5";
    }
    Optimization::WriteJunctionCostSourceTable(SortedJctIndexes);
    if (form->GRD_JunctionDBSource.rows() <= 1 || form->GRD_JunctionDBSource.cols() <= 1) {
      CommonControls::RemoveTabByKey(tabs, "Database Sources");
      form->GRD_JunctionDBSource.setVisible(false);
    }
  }
}

}  // namespace SOLVMOD
