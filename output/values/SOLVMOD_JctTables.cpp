// The junction side of the Output window: the All Junctions table and one table per junction type
// that has junctions shown, with the tabs that show them.
#include <algorithm>

#include "common/CLanguage.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "output/values/CMSOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"

namespace SOLVMOD {

namespace {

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

}  // namespace

void FillJunctionTables(bool fullRefresh, std::int32_t timeStep) {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  if (fullRefresh) form->ClearOutputFormCtrls(3);
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  if (list.Count() < 1) return;
  const std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(
      list, COMPDATA::JctOutputParams, [](std::int16_t id) { return id == 31 || id == 32; });
  const CMSOutput& rows = JunctionOutputRows;
  const std::int32_t rowCount = rows.NumItems();
  if (rowCount < 1 || columns.empty()) return;
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  // Cell texts, column by column, for every row of the junction row map.
  std::vector<std::vector<std::string>> cells;
  for (const OutputTables::Column& col : columns) {
    if (col.Param->TextOnlyOutput) {
      // Names, types, connected pipes and status: the texts of the junction row map's rows.
      std::vector<std::string> texts(static_cast<std::size_t>(rowCount) + 1);
      GetJunctionTextOutput(texts, col.Id, -1, timeStep);
      texts.resize(static_cast<std::size_t>(rowCount) + 1);
      cells.push_back(std::move(texts));
      continue;
    }
    std::vector<double> values(static_cast<std::size_t>(rowCount) + 1, 0.0);
    GetJunctionOutputValues(values, col.Id, col.Units, -1, true, timeStep, several, kRequesterOutput);
    cells.push_back(OutputTables::NumberColumnTexts(values, rowCount, false));
  }
  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    const std::string text = CommonStrings::TrimBlanks(rows.DispText(r));
    labels[static_cast<std::size_t>(r)] = several ? "   " + text : text;
    rowData[static_cast<std::size_t>(r)] = rows.CurrentScenarioObjIndex(r);
  }

  std::string corner = JctTableText(2, "Jct");
  const bool extendedTime = JunctionModel::Host().AnalysisType() == 0;
  const std::string timeText =
      extendedTime ? JctTableText(2, "Time") + ":\n" + form->CurrentTimeText(timeStep, false) + "\n" : std::string();
  ui::TabStrip& tabs = form->TBS_OutputJunctions;
  if (fullRefresh) {
    tabs.clear();
    int index = tabs.add("All Junction Table", JctTableText(2, "All Junctions"));
    tabs.tab(index).tag = "0";
  }
  OutputTables::WriteTable(form->GRD_JunctionOutput[0], columns, labels, cells, rowData, timeText + corner,
                           form->GridTagJct);

  // One table per junction type with junctions shown, the same columns, the type's rows.
  for (std::int16_t code : JctTableTypesByName()) {
    if (!form->GRD_JunctionOutput.exists(code)) continue;
    ui::FlexGrid& grid = form->GRD_JunctionOutput[code];
    const std::string typeName = COMPDATA::GetJctTypeName(code);
    if (!JctTableTypeShown(code)) {
      grid.setVisible(false);
      continue;
    }
    if (fullRefresh && CommonControls::FindTabIndexByKey(tabs, typeName + " Table") == 0) {
      const int index = tabs.add(typeName + " Table", JctTableText(7, typeName));
      tabs.tab(index).tag = std::to_string(code);
    }
    std::vector<std::string> typeLabels{std::string()};
    std::vector<std::int32_t> typeRowData{0};
    std::vector<std::vector<std::string>> typeCells(columns.size(), std::vector<std::string>{std::string()});
    for (std::int32_t r = 1; r <= rowCount; ++r) {
      const std::int16_t j = rows.CurrentScenarioObjIndex(r);
      if (j < 1 || j > GLOBAL::NumJcts || GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType != code) continue;
      typeLabels.push_back(labels[static_cast<std::size_t>(r)]);
      typeRowData.push_back(j);
      for (std::size_t c = 0; c < columns.size(); ++c) typeCells[c].push_back(cells[c][static_cast<std::size_t>(r)]);
    }
    OutputTables::WriteTable(grid, columns, typeLabels, typeCells, typeRowData,
                             timeText + JctTableText(7, typeName), form->GridTagJctAll(code));
    if (grid.rows() <= 1) grid.setVisible(false);
  }
  if (JunctionModel::Host().AnalysisType() == 1) CommonControls::RemoveTabByKey(tabs, "Junction Transient Data");
}

}  // namespace SOLVMOD
