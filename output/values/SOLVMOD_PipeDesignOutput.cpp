// The optimized-pipe table of the Output window ("Optimization" tab of the pipe side): per pipe
// sized discretely or dependently, the sizes the optimizer chose, the continuous optimum they came
// from, the pipe's cost in the objective and its linking.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/values/SOLVMOD_TableWriter.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"

namespace SOLVMOD {

namespace {

using OutputFrame::NotApplicable;

// Builds the table of optimized pipes from live pipes, stored rows or archive lines.
// FillPipeOptimizationTable goes through the chosen columns and asks GetPipeDesignTextOutput for
// text and GetPipeDesignOutputValues for numbers; both resolve each row to a live pipe or a stored
// result before formatting it. The optimization level decides which parameters exist: costs need
// level 1, and sizes chosen by the optimizer need level 4. Cost columns may have their unit
// replaced on the way, so units travel by reference back to the column heading. Lists and result
// arrays are numbered from 1, with element 0 unused.
constexpr std::int16_t kOptPipeKind = 12;

std::int16_t RunKind() { return Optimization::OptControl.OptimizationLevel; }

// The factor of a size (length, or area for id 5) into the units asked (1 without converting);
// a pipe whose flow area is entered converts from the units it was entered in.
double DesignSizeFactor(std::int16_t id, const CPipe* pipe, const std::string& units, bool convert) {
  // Without conversion a size stays as the pipe holds it: feet for lengths, and the entered units
  // for the area of a geometry 2 pipe.
  if (!convert) return 1.0;
  if (id != 5) return Units::FeetToLengthFactor(units);
  const std::string area = units.empty() ? COMPDATA::InputPrefs.PreferredUnits[1] : units;
  const double f = Units::SqFeetToAreaFactor(area);
  if (pipe == nullptr || pipe->Geometry() != 2) return f;
  const float entered = Units::SqFeetToAreaFactor(pipe->NonCylinderDimension1Units());
  // The entered area is first taken back to square feet. With 288 entered in square inches and
  // square feet asked, f is 1 and entered is 144, so the factor is 1/144 and the result 2. A
  // factor of 0 for the entered unit gives 0 instead of a division by zero.
  return entered != 0.0f ? f / entered : 0.0;
}

// The live value of a parameter of the optimized-pipe table; "N/A" where it does not apply.
double DesignLiveValue(std::int16_t id, const CPipe& pipe, double f) {
  const bool sized = pipe.IsPipeDiscreteOrDependent();
  const bool circular = pipe.Geometry() == 0;
  const bool duct = pipe.Geometry() == 4;
  switch (id) {
    case 4: return circular && sized ? f * pipe.IDFeet(1) : NotApplicable();
    case 5:
      // An entered flow area is shown whether or not the pipe was sized, so this case comes before
      // the test of the run level.
      if (pipe.Geometry() == 2) return f * pipe.NonCylinderDimension1();
      return RunKind() >= 4 && sized ? f * pipe.Area(1) : NotApplicable();
    case 6: return pipe.OptimizeFlag < 1 ? NotApplicable() : f * pipe.OptRun().SolverCost;
    case 9: return duct && sized ? f * pipe.DuctWidthFeet(1) : NotApplicable();
    case 10: return duct && sized ? f * pipe.DuctHeightFeet(1) : NotApplicable();
    case 11: return circular && sized ? f * pipe.OptRun().ContinuousDiaFt : NotApplicable();
    case 12: return duct && sized ? f * pipe.OptRun().ContinuousWidthFt : NotApplicable();
    case 13: return duct && sized ? f * pipe.OptRun().ContinuousHeightFt : NotApplicable();
    default: return NotApplicable();
  }
}

// A number of range-set steps between the discrete and the continuous size: "+n" above it.
std::string StepsText(std::int16_t steps) { return steps >= 1 ? "+" + std::to_string(steps) : std::to_string(steps); }

}  // namespace

// The factor for a cost depends on the objective category: 11 uses the engineering unit of the
// first cost type, 10 is money, and any other category is left unscaled.
double ObjectiveCostFactor(std::string& units, bool convert) {
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (control.ObjectiveCategory == 11) {
    return convert ? Optimization::GetEngineeringUnitFactor(control.ObjectiveCostTypes[1], units) : 1.0;
  }
  if (control.ObjectiveCategory != 10) return 1.0;
  // The caller's unit is replaced even when convert is false; RepairObjectiveCostUnits relies on
  // this.
  if (!Units::IsUnitInFamily(20, units)) units = COMPDATA::InputPrefs.PreferredUnits[20];
  return convert ? static_cast<double>(Units::DollarsToMonetaryFactor(units)) : 1.0;
}

double ObjectiveCostColumnFactor(std::string& units, bool convert, std::int32_t tableKind, std::int16_t paramId) {
  const std::string asked = units;
  const double factor = ObjectiveCostFactor(units, convert);
  // The unit asked is kept in a copy because the call above may overwrite it. The chosen list is
  // touched just when a monetary objective changed the unit.
  if (units == asked || Optimization::OptControl.ObjectiveCategory != 10) return factor;
  OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(tableKind);
  const std::int16_t entry = OUTPUT::FindOutputParamIndex(tableKind, paramId);
  if (list != nullptr && entry >= 1 && static_cast<std::size_t>(entry) < list->Units.size()) {
    // Storing the replacement in the chosen list makes the column's saved unit agree with the
    // values it heads.
    list->Units[static_cast<std::size_t>(entry)] = units;
  }
  return factor;
}

void RepairObjectiveCostUnits(std::int32_t tableKind, std::int16_t paramId) {
  const std::int16_t entry = OUTPUT::FindOutputParamIndex(tableKind, paramId);
  const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(tableKind);
  if (list == nullptr || entry < 1 || static_cast<std::size_t>(entry) >= list->Units.size()) return;
  std::string units = list->Units[static_cast<std::size_t>(entry)];
  // The returned factor is not needed; the call is made for its effect on the list's unit. It
  // works on a copy, since the column function writes the list entry itself.
  ObjectiveCostColumnFactor(units, false, tableKind, paramId);
}

// Turns the optimize flag and link number into words. At level 4 or above, flag 5 with link 12
// reads "Linked to P12", with -1 "Basis pipe" and with 0 "Not linked"; flag 1 with link 12 reads
// "Dependent Linked to P12". Other flags and lower levels give "N/A".
std::string GetPipeLinkText(std::int16_t optimizeFlag, std::int16_t link) {
  const std::int16_t kind = RunKind();
  if (optimizeFlag == 5 && kind > 3) {
    if (link == 0) return OutputText(2, "Not linked");
    if (link == -1) return OutputText(2, "Basis pipe");
    return OutputText(2, "Linked to") + " P" + std::to_string(link);
  }
  if (optimizeFlag == 1 && kind >= 4) {
    if (link == 0) return OutputText(2, "Not linked");
    return OutputText(2, "Dependent Linked to") + " P" + std::to_string(link);
  }
  return COMMON::GetNotApplicableText();
}

// Reads one text parameter out of a comma-separated archive line. The result tells whether the
// parameter is one this function handles, not whether a value was found: parameter 1 of an unsized
// pipe gives "N/A" and true.
bool GetOptArchiveOutputValue(const std::string& line, std::int16_t parameter, std::string& text) {
  // Number, format, optimize flag, then for a sized pipe: diameter, area, geometry, material, size,
  // type, link, the three continuous sizes and the three counts of steps from them.
  std::vector<std::string> fields(1);
  std::size_t start = 0;
  while (fields.size() <= 16) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(CommonStrings::TrimBlanks(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Short lines are padded with empty fields, so the fixed indexes below stay in range. A line
  // "7,1,0" fills fields 1 to 3 and, with flag 0, gives "N/A" throughout.
  fields.resize(17);
  const auto whole = [&](std::size_t i) {
    // The number is clamped to an integer before it is narrowed to 16 bits.
    return static_cast<std::int16_t>(CommonNumbers::ClampToInteger(CommonNumbers::ParseSingleValue(fields[i], true)));
  };
  const std::int16_t flag = whole(3);
  const std::string na = COMMON::GetNotApplicableText();
  // A pipe sized discretely or dependently, by a run that chose its size.
  const bool sized = (flag == 1 || flag == 5) && CommonStrings::IsTextSpecified(fields[8]) && fields[8] != na;
  switch (parameter) {
    case 1: text = sized ? fields[7] : na; return true;
    case 2: text = sized ? fields[8] : na; return true;
    case 3: text = sized ? fields[9] : na; return true;
    case 7: text = sized ? GetPipeLinkText(flag, whole(10)) : na; return true;
    // Field 6 is the geometry: the diameter steps apply to a circular pipe (0), the width and
    // height steps below to a duct (4).
    case 14: text = sized && whole(6) == 0 ? StepsText(whole(14)) : na; return true;
    case 15: text = sized && whole(6) == 4 ? StepsText(whole(15)) : na; return true;
    case 16: text = sized && whole(6) == 4 ? StepsText(whole(16)) : na; return true;
    default: text = na; return false;
  }
}

void GetPipeDesignOutputValues(std::int32_t count, const std::vector<std::int16_t>& pipes, std::vector<double>& values,
                               std::int16_t paramId, std::string& units, std::int16_t which, bool convert,
                               bool useFiles) {
  // The caller's array is left untouched here, so it should already hold what is to be shown; the
  // table fills it with "N/A" beforehand.
  if (Optimization::OptimizerMode == 1) return;
  // The last usable index is one less than the list's size because element 0 is unused: a list of
  // size 6 allows pipes 1 to 5 even when count is 8.
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(pipes.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(which, OutputFrame::RowCount(kOptPipeKind), listCount);
  const bool numeric = paramId == 4 || paramId == 5 || paramId == 6 || (paramId >= 9 && paramId <= 13);
  // Sizes before a sizing run, and costs before any run that prices, do not exist for any row.
  const bool noneApply = !numeric || (paramId == 6 ? RunKind() < 1 : (paramId != 5 && RunKind() < 4));
  // Worked out once before the loop, as it is the same for each row and may replace the caller's
  // unit. The size factor, by contrast, depends on the pipe and is found per row.
  const double costFactor = paramId == 6 ? ObjectiveCostFactor(units, convert) : 1.0;
  const std::int16_t mode = which == -1 ? std::int16_t{-1} : std::int16_t{0};
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    if (noneApply) {
      OutputFrame::Put(values, i, NotApplicable());
      continue;
    }
    std::int16_t index = 0;
    double stored = NotApplicable();
    std::string text;
    ResolvePipeDesignOutputRow(mode, i, pipes, paramId, 0, useFiles, false, index, stored, text);
    const CPipe* pipe = index >= 1 ? ResultsAccess::PipeOf(index) : nullptr;
    // For a row without a live pipe the pointer is null, and DesignSizeFactor then gives the plain
    // factor from square feet or feet that a stored value needs.
    const double f = paramId == 6 ? costFactor : DesignSizeFactor(paramId, pipe, units, convert);
    if (pipe == nullptr) {
      // A stored value (base units) or "N/A" for a row without its pipe.
      OutputFrame::Put(values, i, OutputFrame::IsSpecial(stored) ? stored : f * stored);
      continue;
    }
    OutputFrame::Put(values, i, DesignLiveValue(paramId, *pipe, f));
  }
}

void GetPipeDesignTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                             std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows, bool archive) {
  // Numeric parameters are turned away here, leaving texts as it was.
  const bool listed = parameter == 1 || parameter == 2 || parameter == 3 || parameter == 7 || parameter == 8 ||
                      (parameter >= 14 && parameter <= 16);
  if (!listed) return;
  // This mode applies when rows is not -1: with output of several scenarios, rows are still looked
  // up through the row map.
  const std::int16_t mode = COMPDATA::OutputControl.MultiScenOutput != 0 ? std::int16_t{-1} : std::int16_t{0};
  std::int32_t first = 1;
  std::int32_t last = std::min<std::int32_t>(count, static_cast<std::int32_t>(objects.size()) - 1);
  // A value of 1 or more asks for that row alone, -1 for the whole row map, and anything else for
  // the objects in the list.
  if (rows >= 1) {
    first = last = rows;
  } else if (rows == -1) {
    last = OutputFrame::RowCount(kOptPipeKind);
  }
  for (std::int32_t row = first; row <= last; ++row) {
    std::int16_t index = 0;
    double value = 0.0;
    std::string text;
    ResolvePipeDesignOutputRow(rows == -1 ? std::int16_t{-1} : mode, row, objects, parameter, 0, false,
                               parameter == 8 ? false : archive, index, value, text);
    const CPipe* pipe = index >= 1 ? ResultsAccess::PipeOf(index) : nullptr;
    // Text supplied by the resolver takes precedence; the live pipe is consulted just when none
    // came back.
    if (pipe != nullptr && text.empty()) {
      const bool sized = RunKind() >= 4 && pipe->IsPipeDiscreteOrDependent();
      const std::string na = COMMON::GetNotApplicableText();
      switch (parameter) {
        case 1: text = sized ? pipe->Material.str() : na; break;
        case 2: text = sized ? pipe->SolverSize.str() : na; break;
        case 3: text = sized ? pipe->SolverMaterialType.str() : na; break;
        case 7: text = GetPipeLinkText(pipe->OptimizeFlag, pipe->LinkData()); break;
        case 8: text = pipe->Name(); break;
        case 14: text = sized && pipe->Geometry() == 0 ? StepsText(pipe->OptRun().DiaNumDiscreteFromCont) : na; break;
        case 15: text = sized && pipe->Geometry() == 4 ? StepsText(pipe->OptRun().WidthNumDiscreteFromCont) : na; break;
        // Parameter 16 is the one listed number left for this branch.
        default: text = sized && pipe->Geometry() == 4 ? StepsText(pipe->OptRun().HeightNumDiscreteFromCont) : na; break;
      }
    } else if (pipe == nullptr && text.empty()) {
      text = COMMON::GetNotApplicableText();
    }
    if (row < 0) continue;
    // The array grows when needed, so a caller may pass one shorter than the rows it asks for.
    if (texts.size() <= static_cast<std::size_t>(row)) texts.resize(static_cast<std::size_t>(row) + 1);
    texts[static_cast<std::size_t>(row)] = text;
  }
}

void FillPipeOptimizationTable() {
  OutputForm* form = OutputForm::Instance();
  if (form == nullptr) return;
  // Without an optimization run there is nothing to tabulate, and the grid and tabs stay as they
  // are.
  if (RunKind() == 0 || Optimization::OptimizerMode == 1) return;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::OptimizedPipes];
  std::vector<OutputTables::Column> columns = OutputTables::BuildColumns(list, COMPDATA::OptPipeOutputParams, {});
  const CMSOutput& rows = PipeDesignOutputRows;
  const std::int32_t rowCount = rows.NumItems();
  if (rowCount < 1 || columns.empty()) return;
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  ui::FlexGrid& grid = form->GRD_PipeOptOutput;
  grid.setVisible(false);
  grid.setEnabled(true);
  // An index of 0 means the tab is not there yet, so filling the table again does not add a second
  // one.
  if (CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Pipe Optimized Output Table") == 0) {
    const int index = form->TBS_OutputPipes.add("Pipe Optimized Output Table", OutputText(2, "Optimization"));
    form->TBS_OutputPipes.tab(index).tag = "-4";
  }
  // The row map's objects, the list the getters read the rows of.
  std::vector<std::int16_t> objects(1, 0);
  // With the placeholder at 0, objects[r] belongs to row r of the map.
  for (std::int32_t r = 1; r <= rowCount; ++r) objects.push_back(rows.ObjIndex(r));

  std::vector<std::vector<std::string>> cells;
  // Each column adds exactly one entry to cells, in column order, so that the two stay matched
  // when the table is written.
  for (OutputTables::Column& col : columns) {
    if (col.Param->TextOnlyOutput) {
      std::vector<std::string> texts(static_cast<std::size_t>(rowCount) + 1);
      GetPipeDesignTextOutput(rowCount, objects, texts, col.Id, -1, several);
      cells.push_back(std::move(texts));
      continue;
    }
    std::vector<double> values(static_cast<std::size_t>(rowCount) + 1, NotApplicable());
    // A monetary cost asked in another family's unit comes, and is headed, in the preferred one.
    GetPipeDesignOutputValues(rowCount, objects, values, col.Id, col.Units, -1, true, several);
    cells.push_back(OutputTables::NumberColumnTexts(values, rowCount, false));
  }
  std::vector<std::string> labels(static_cast<std::size_t>(rowCount) + 1);
  // Each row carries its object index in the current scenario, kept apart from the label, which
  // may describe a row of another scenario.
  std::vector<std::int32_t> rowData(static_cast<std::size_t>(rowCount) + 1, 0);
  for (std::int32_t r = 1; r <= rowCount; ++r) {
    labels[static_cast<std::size_t>(r)] = GetOutputRowLabel(kOptPipeKind, r, several, -1);
    rowData[static_cast<std::size_t>(r)] = rows.CurrentScenarioObjIndex(r);
  }
  // The columns are passed after the loop has run, so the headings use any cost unit replaced
  // while the values were fetched.
  OutputTables::WriteTable(grid, columns, std::move(labels), std::move(cells), rowData, OutputText(2, "Pipe"),
                           form->GridTagPipeOptimization);
  // Scenario colours go on after the table is written, and just when several scenarios are shown
  // together.
  if (several) OutputTables::FormatScenarioRows(grid, OutputTables::ScenarioColours(rows));
}

}  // namespace SOLVMOD
