/*
 * Fits the optimization outputs to the objective, for instance a monetary one (kind 10) or an
 * engineering quantity (kind 11). Kind and item lead to a unit family, and the family decides the
 * units of the optimized totals and of the objective itself. The state is shared: the Objective
 * record, the output catalogues and COMPDATA::OutputControl are read and changed in place. Display
 * status has to be set before default columns are chosen, because the choice skips hidden
 * parameters. PrepareOptimizationOutput rebuilds the cost report only when a selected column
 * belongs to another kind.
 */
#include "optimization/OptimizationOutput.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/OUTPUT_Catalogue.h"
#include "optimization/ObjectiveData.h"

namespace Optimization {

namespace {

// The cost report parameters that an engineering objective's item is shown in.
std::int16_t OptOutItemParam(std::int32_t item) {
  switch (item) {
    case 11: return 20;
    case 12: return 21;
    case 13: return 22;
    case 14: return 23;
    default: return 0;
  }
}

// Only kind -1 is resolved, and then the item passed in is overwritten too. A CostDataType of 0 or
// less counts as monetary, so the result is never -1 and resolving twice changes nothing.
void OptOutResolveKind(std::int32_t& kind, std::int32_t& item) {
  if (kind != -1) return;
  kind = Objective.CostDataType > 0 ? Objective.CostDataType : 10;
  item = Objective.CostTypes[1];
}

// Family -1 is a normal input here, meaning no units, and gives "None" like an index past the end
// of the preferences.
std::string OptOutPreferredUnit(std::int16_t family) {
  if (family < 0 || static_cast<std::size_t>(family) >= COMPDATA::InputPrefs.PreferredUnits.size()) return "None";
  return COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)];
}

// The pointer refers into the catalogue's own vector, so changes through it last, and it holds
// only while that vector is not resized. Null when the kind has no catalogue or no entry has the
// name.
COutputParam* OptOutParamNamed(std::int32_t kind, const std::string& englishName) {
  std::vector<COutputParam>* catalogue = OUTPUT::OutputParamsOfKind(kind);
  if (!catalogue) return nullptr;
  for (std::size_t i = 1; i < catalogue->size(); ++i)
    if ((*catalogue)[i].OutputCtrlNameENGLISH == englishName) return &(*catalogue)[i];
  return nullptr;
}

// Cost report parameters: the catalogue's first 23 entries.
std::size_t OptOutCostReportSize() {
  // The size counts the unused entry 0, so 24 stands for entries 1 to 23 and loops run while i is
  // below it.
  const std::size_t size = COMPDATA::CostReportParams.size();
  return size > 24 ? 24 : size;
}

}  // namespace

std::int16_t ObjectiveOutputFamily(std::int32_t kind, std::int32_t item) {
  OptOutResolveKind(kind, item);
  if (kind == 10) return Units::kMonetary;
  if (kind != 11) return -1;
  switch (item) {
    case 11: return Units::kVolume;
    case 12: return Units::kArea;
    case 13:
    case 14: return Units::kMass;
    default: return -1;
  }
}

void SetOptimizationOutputUnits(std::int32_t kind, std::int32_t item) {
  OptOutResolveKind(kind, item);
  const std::int16_t family = ObjectiveOutputFamily(kind, item);
  const struct {
    std::int32_t table;
    const char* name;
  } outputs[] = {{OUTPUT::kPipeTable, "Optimized Pipe Cost/Value Total"},
                 {OUTPUT::kJunctionTable, "Optimized Jct Cost/Value Total"},
                 {OUTPUT::kOptPipeTable, "Optimized Pipe Cost/Value"}};
  for (const auto& output : outputs) {
    COutputParam* param = OptOutParamNamed(output.table, output.name);
    if (!param) continue;
    param->UnitType = family;
    param->UsesUnits = family >= 0;
    OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(output.table);
    if (!list) continue;
    for (std::int16_t i = 1; i <= list->Count(); ++i) {
      const std::size_t k = static_cast<std::size_t>(i);
      if (list->Params[k] != param->ID) continue;
      if (family < 0) {
        list->Units[k] = "None";
      } else if (!Units::IsUnitInFamily(family, list->Units[k])) {
        list->Units[k] = OptOutPreferredUnit(family);
      }
    }
  }
  Objective.ObjectiveUnits = OptOutPreferredUnit(family);
}

void SetOptimizationOutputDisplay(std::int32_t kind, std::int32_t item) {
  OptOutResolveKind(kind, item);
  // Example: kind 11 with item 12 gives carrier 21, so of the parameters in group 11 only ID 21
  // stays available and the others go to -1. For an engineering objective the parameters of group
  // 0 are left alone.
  const std::int16_t carrier = OptOutItemParam(item);
  for (std::size_t i = 1; i < OptOutCostReportSize(); ++i) {
    COutputParam& param = COMPDATA::CostReportParams[i];
    const bool otherGroup = param.OutputGroup != 0 && param.OutputGroup != kind;
    if (kind == 10) {
      if (otherGroup) {
        param.DisplayStatus = -1;
      } else if (param.DisplayStatus == -1) {
        // Only a hidden parameter is raised to 0; a status of 0 or more stays as it was.
        param.DisplayStatus = 0;
      }
    } else if (otherGroup) {
      param.DisplayStatus = -1;
    } else if (param.OutputGroup == kind) {
      if (param.ID == carrier) {
        if (param.DisplayStatus == -1) param.DisplayStatus = 0;
      } else if (param.DisplayStatus >= 0) {
        param.DisplayStatus = -1;
      }
    }
  }
}

void SetOptimizationOutputDefaults(OutputControlData& record, std::int32_t kind, std::int32_t item) {
  if (kind == -1 && Objective.CostDataType <= 0) {
    // With no kind on record, item 0 is used instead of the record's first cost kind, which
    // OptOutResolveKind would otherwise fetch.
    kind = 10;
    item = 0;
  }
  OptOutResolveKind(kind, item);
  SetOptimizationOutputDisplay(kind, item);
  // The map orders the columns by their AppDefault position whatever their catalogue order; if two
  // parameters shared a position, the later would replace the earlier.
  std::map<std::int16_t, std::pair<std::int16_t, std::string>> placed;  // position: id, unit
  for (std::size_t i = 1; i < OptOutCostReportSize(); ++i) {
    const COutputParam& param = COMPDATA::CostReportParams[i];
    if (param.AppDefault <= 0 || param.DisplayStatus < 0) continue;
    if (param.OutputGroup != kind && param.OutputGroup != 0) continue;
    // A column without units keeps "None", as every output table does: the model file's reader
    // passes over an entry without a unit.
    std::string unit = "None";
    if (param.UsesUnits && param.UnitType >= 0) unit = Units::GetDefaultUnit(param.UnitType, COMPDATA::InputPrefs.UnitSystem);
    placed[param.AppDefault] = {param.ID, unit};
  }
  OutputControlData::ChosenParams& list = record.Tables[OutputControlData::CostReport];
  list.Clear();
  for (const auto& [position, entry] : placed) list.Add(entry.first, entry.second);
  OUTPUT::MarkSelectedParams(COMPDATA::CostReportParams, static_cast<std::int16_t>(OptOutCostReportSize() - 1), list,
                             list.Count());
  record.ShowOptimizedOnly = false;
  record.HighlightOptimized = true;
  record.DontShowZeroCost = true;
  record.GroupPipeCosts = false;
  record.ShowSubtotalsOnly = false;
  record.UnitStyle = 0;
  record.SubtotalNumDecimal = 0;
  record.ItemsNumDecimal = 0;
}

void SetOptimizationDisplayUnits() {
  std::string units = "None";
  const OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    const COutputParam* param = OUTPUT::FindOutputParam(OUTPUT::kCostReportTable, list.Params[static_cast<std::size_t>(i)]);
    if (param && param->UsesUnits) {
      units = list.Units[static_cast<std::size_t>(i)];
      break;
    }
  }
  const std::int16_t family = ObjectiveOutputFamily(-1, 0);
  // A unit left over from another objective, such as a currency when the family is now mass, is
  // dropped so that the preferred unit takes its place.
  if (CommonStrings::IsTextSpecified(units) && (family < 0 || !Units::IsUnitInFamily(family, units))) units = "None";
  if (!CommonStrings::IsTextSpecified(units)) units = OptOutPreferredUnit(family);
  Objective.ObjectiveUnits = units;
}

void PrepareOptimizationOutput() {
  if (Objective.CostLevel == 0) return;
  const std::int32_t group = Objective.CostDataType > 0 ? Objective.CostDataType : 10;
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
  bool mismatched = false;
  // A foreign column is only noted during the scan, since the defaults replace the whole list
  // afterwards. Group 0 columns fit any objective and only have their unit checked.
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const COutputParam* param = OUTPUT::FindOutputParam(OUTPUT::kCostReportTable, list.Params[k]);
    if (!param) continue;
    if (param->OutputGroup != 0 && param->OutputGroup != group) {
      mismatched = true;
    } else if (param->UsesUnits && param->UnitType >= 0 && !Units::IsUnitInFamily(param->UnitType, list.Units[k])) {
      list.Units[k] = OptOutPreferredUnit(param->UnitType);
    }
  }
  if (!mismatched) return;
  SetOptimizationOutputDefaults(COMPDATA::OutputControl, -1, 0);
  SetOptimizationOutputUnits(-1, 0);
}

}  // namespace Optimization
