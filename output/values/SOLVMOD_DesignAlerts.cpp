// Pipe design alerts: the minimum and maximum alerts attached to pipes, checked against the pipe
// results, listed under their own heading in the Warnings list, and marked in yellow in the pipe
// output table.
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CDesignLimit.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

constexpr std::int32_t kDesignAlertYellow = 0x00FFFF;  // red 255, green 255, blue 0 (BGR)

// A checked parameter of a limit with the location word that follows its message.
struct DesignAlertCheck {
  // A negative number is a slurry parameter, its absolute value being the index in the slurry
  // catalogue; a positive one indexes the pipe output catalogue.
  std::int16_t Param = 0;
  const char* Location = "";
};

// The parameters a limit is checked on: the inlet and outlet twins of an average, submergence
// margins only at a reservoir end; nothing for a limit on another parameter.
std::vector<DesignAlertCheck> DesignAlertChecks(const CPipe& pipe, std::int16_t parameter) {
  // The range test comes first because a pipe's junction index is used directly as a subscript of
  // the 1-based JctList.
  auto reservoirAt = [](std::int16_t j) {
    return j >= 1 && j <= GLOBAL::NumJcts && GLOBAL::JctList[static_cast<std::size_t>(j)]->JctType == 2;
  };
  // One limit can give two checks and so two messages: a limit on 10 is tested on 8 for the inlet
  // and on 9 for the outlet. An empty result means the limit is silently not checked, as for 150
  // when the upstream junction is not a reservoir.
  switch (parameter) {
    case 3: case 4: case 7: case 23: return {{parameter, ""}};
    case 10: return {{8, "Inlet"}, {9, "Outlet"}};
    case 13: return {{11, "Inlet"}, {12, "Outlet"}};
    case 37: return {{35, "Inlet"}, {36, "Outlet"}};
    case 150:
      if (reservoirAt(pipe.UpstreamJctIndex)) return {{150, "Inlet"}};
      return {};
    case 151:
      if (reservoirAt(pipe.DownstreamJctIndex)) return {{151, "Outlet"}};
      return {};
    case -38:
      if (JunctionModel::Host().SlurryModelMode() == 2) return {{-38, ""}};
      return {};
    default:
      return {};
  }
}

// The catalogue name of the limit's parameter without its "Average".
std::string DesignAlertParamName(std::int16_t parameter) {
  // For example, -38 reads slurry entry 38. An index beyond either catalogue gives an empty name
  // instead of an invalid access.
  if (parameter < 0) {
    const auto& slurry = COMPDATA::SlurryParams;
    const std::size_t id = static_cast<std::size_t>(-parameter);
    return id < slurry.size() ? slurry[id].OutputCtrlName : std::string();
  }
  const auto& catalogue = COMPDATA::PipeOutputParams;
  if (parameter < 1 || static_cast<std::size_t>(parameter) >= catalogue.size()) return std::string();
  return CommonStrings::RemoveAverageSuffix(catalogue[static_cast<std::size_t>(parameter)].OutputCtrlName);
}

// The pipe table's cell of a checked parameter, in yellow.
void DesignAlertColour(const CPipe& pipe, std::int16_t param) {
  OutputForm* form = OutputForm::Instance();
  // Without an Output window, or for a pipe hidden or without a table row, there is no cell to
  // mark.
  if (form == nullptr || !pipe.ShowInOutput || pipe.OutputGridRow < 1) return;
  const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  ui::FlexGrid& grid = form->GRD_PipeOutput;
  // Params and Columns are parallel lists counted from 1. The loop does not stop at a match, so a
  // parameter chosen more than once is marked in each of its columns.
  for (std::int16_t k = 1; k <= list.Count(); ++k) {
    if (list.Params[static_cast<std::size_t>(k)] != param || static_cast<std::size_t>(k) >= list.Columns.size()) continue;
    const int column = list.Columns[static_cast<std::size_t>(k)];
    if (column < 1 || column >= grid.cols() || pipe.OutputGridRow >= grid.rows()) continue;
    grid.setCell(ui::CellProp::BackColor, pipe.OutputGridRow, column, ui::Value(kDesignAlertYellow));
  }
}

}  // namespace

// A full refresh writes messages and colours cells, judging an extended-time run by its extremes
// over the stored steps. Otherwise only the cells are coloured, judged by the values at timeStep.
void WritePipeDesignAlerts(bool fullRefresh, std::int32_t timeStep) {
  const bool extendedTime = IsExtendedTimeRun();
  bool headingWritten = false;
  // Slot 0 is unused, so a list that fits the model holds NumPipes + 1 entries; any other size
  // means it must be sorted again before the loop.
  if (static_cast<std::int32_t>(SortedPipeIndexes.size()) != GLOBAL::NumPipes + 1) SortPipesAndJunctionsByNumber();
  for (std::size_t k = 1; k < SortedPipeIndexes.size(); ++k) {
    const std::int16_t p = SortedPipeIndexes[k];
    if (p < 1 || p > GLOBAL::NumPipes) continue;
    CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    for (std::int16_t n = 1; n <= pipe.NumDesignLimits(); ++n) {
      const CDesignLimit* limit = pipe.DesignLimit(n);
      if (limit == nullptr || (limit->MinMax != 1 && limit->MinMax != 2)) continue;
      for (const DesignAlertCheck& check : DesignAlertChecks(pipe, limit->Parameter)) {
        // The getter's result is read at the pipe's own index, so the vector must reach index p
        // even though one pipe is asked for.
        std::vector<double> values(static_cast<std::size_t>(p) + 1, 0.0);
        double current = 0.0;
        if (check.Param < 0) {
          std::vector<double> one(2, 0.0);
          // Unlike the call in the other branch, this one takes a 1-based list of pipes and
          // answers by list position, hence the leading 0 and the result in one[1]. The sign is
          // removed because the getter takes the plain slurry index.
          GetPipeSlurryOutputValues(1, {0, p}, one, -check.Param, limit->Units, 1, true, timeStep, extendedTime);
          current = one[1];
        } else {
          GetPipeOutputValues(values, check.Param, limit->Units, p, false, true, timeStep, extendedTime,
                              kRequesterOutput);
          current = values[static_cast<std::size_t>(p)];
        }
        // Both extremes start as the current value, which is what stays when no series is read.
        double highest = current, lowest = current;
        std::string highestTime, lowestTime;
        if (extendedTime && fullRefresh && check.Param > 0) {
          ResultSeries series;
          GetPipeResultSeries(series, check.Param, limit->Units, p, true, -1, -1);
          FindSeriesExtremes(series, 2, p, highest, lowest, highestTime, lowestTime);
        } else if (extendedTime && fullRefresh) {
          // A slurry limit: the pipe's slurry value at every stored step.
          ResultSeries series;
          series.Steps = GetOutputSteps(-1, -1);
          for (const std::int32_t step : series.Steps) {
            std::vector<double> one(2, 0.0);
            GetPipeSlurryOutputValues(1, {0, p}, one, -check.Param, limit->Units, 1, true, step, false);
            // FindSeriesExtremes looks up the pipe by index, so the single value is placed at
            // index p of an otherwise zero row, one row per step.
            std::vector<double> row(static_cast<std::size_t>(p) + 1, 0.0);
            row[static_cast<std::size_t>(p)] = one[1];
            series.Values.push_back(std::move(row));
          }
          FindSeriesExtremes(series, 2, p, highest, lowest, highestTime, lowestTime);
        }
        // Special values stand for something other than a number and must not be compared with the
        // limit.
        if (COMMON::IsSpecialValue(highest) || COMMON::IsSpecialValue(lowest)) continue;
        const bool minimum = limit->MinMax == 1;
        // The comparisons are strict: with a minimum of 50, a lowest value of 49.8 raises the
        // alert and exactly 50 does not. A minimum is held against the lowest value and a maximum
        // against the highest.
        bool crossed = false;
        if (fullRefresh) crossed = minimum ? limit->Value > lowest : highest > limit->Value;
        else crossed = minimum ? current < limit->Value : current > limit->Value;
        if (!crossed) continue;
        if (fullRefresh) {
          if (!headingWritten) {
            if (OutputForm* form = OutputForm::Instance()) form->GRD_PipeOutput.setColData(0, ui::Value(1));
            AddWarningSeparator();
            AddWarningText("===== Pipe Design Alerts =====", 3);
            headingWritten = true;
          }
          const std::string english = minimum ? "xxxx is below the minimum design alert of yyyy at Pipe zzzz"
                                              : "xxxx is above the maximum design alert of yyyy at Pipe zzzz";
          // The three arguments follow the order of the placeholders: parameter name, limit with
          // its units, pipe number. The name comes from the limit's own parameter, so an average
          // limit keeps one name and the location word tells its two checks apart.
          std::string message = OutputText(14, english, DesignAlertParamName(limit->Parameter),
                                           CommonNumbers::NumberToText(limit->Value) + " " + limit->Units,
                                           std::to_string(pipe.Number()));
          if (*check.Location != '\0') message += " " + OutputText(2, check.Location);
          if (extendedTime) message += "(" + (minimum ? lowestTime : highestTime) + " seconds)";
          AddWarningText(message, 3);
        }
        // The colour goes to the checked parameter's column, so a limit on 10 marks columns 8 and
        // 9, not 10. After a full refresh of an extended-time run, a crossing at any stored step
        // is enough to mark the cell.
        DesignAlertColour(pipe, check.Param);
      }
    }
  }
}

}  // namespace SOLVMOD
