#include "links/KbaseBuild.h"

#include <algorithm>
#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "links/Kbase.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "solver/PUMPMod.h"

namespace Kbase {

namespace {

using CostEstimator::Item;

// Ends the build on its failure path.
struct BuildFailure {};
// Ends the build because the user pressed Cancel.
struct BuildCancelled {};

const std::string kLinkField = "VUD_Interface";
const std::string kLinkValue = "Rurevuv";

// A number typed or computed for a field; an empty or non-numeric text fails the build.
double ToNumber(const std::string& text) {
  const std::string trimmed = CommonStrings::TrimBlanks(text);
  if (trimmed.empty()) throw BuildFailure{};
  char* end = nullptr;
  const double value = std::strtod(trimmed.c_str(), &end);
  if (end == trimmed.c_str() || *end != '\0') throw BuildFailure{};
  return value;
}

CPipe& PipeAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || !GLOBAL::PipeList[static_cast<std::size_t>(index)]) throw BuildFailure{};
  return *GLOBAL::PipeList[static_cast<std::size_t>(index)];
}

CJctCommon& JctAt(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || !GLOBAL::JctList[static_cast<std::size_t>(index)]) throw BuildFailure{};
  return *GLOBAL::JctList[static_cast<std::size_t>(index)];
}

CostEstimator::Connection& OpenProject() {
  if (KbaseProject() == nullptr) throw BuildFailure{};
  return *KbaseProject();
}

void Set(const Item& item, const std::string& field, const std::string& value) {
  if (!field.empty()) SetKbaseFieldValue(item, field, value);
}
void SetInUnits(const Item& item, const std::string& field, double value, const std::string& unit) {
  if (!field.empty()) SetKbaseFieldValueInUnits(item, field, value, unit);
}

class Builder {
 public:
  explicit Builder(CancelForm& progress) : progress_(progress) {}

  void Grid(const std::vector<BuildRow>& rows, const char* adding, void (Builder::*object)(const BuildRow&)) {
    const auto ticked = std::count_if(rows.begin(), rows.end(), [](const BuildRow& r) { return r.Ticked; });
    long k = 0;
    for (const BuildRow& row : rows) {
      if (!row.Ticked) continue;
      CancelTest();
      ++k;
      progress_.SetLabel(progress_.PrimeLabel + adding + std::to_string(k) + " of " + std::to_string(ticked) + ".");
      progress_.backend().doEvents();
      (this->*object)(row);
    }
  }

  void Pipe(const BuildRow& row) {
    CPipe& pipe = PipeAt(row.Index);
    const std::string area = Area(GetKbasePipeItemName(row.Index));
    const std::int16_t model = GetKbasePipeModelIndex(row.Model);
    const std::string code = GetKbasePipeModelCode(model);
    pipe.KbaseComponentType = model;
    const std::string material = row.DataText(0);
    if (pipe.OptimizeFlag == 5) {
      const std::int16_t set = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
      if (set < 1) throw BuildFailure{};
      const Optimization::PipeSizeRangeSet& range = Optimization::PipeSizeSets[static_cast<std::size_t>(set)];
      for (std::size_t i = 0; i < range.Sizes.size(); ++i) {
        CancelTest();
        const Optimization::PipeSizeEntry& entry = range.Sizes[i];
        const std::string size = GetKbasePipeSizeText(range.MaterialName, entry.SizeName, entry.TypeName);
        const std::string schedule = GetKbaseScheduleCode(entry.TypeName);
        const std::string name = GetKbasePipeRangeItemName(row.Index, static_cast<std::int16_t>(i + 1), size);
        if (const Item* c = Component(name, code, area)) {
          WritePipeComponent(*c, model, row.Index, material, size, schedule, name);
        }
      }
    } else if (pipe.OptimizeFlag == 2) {
      // A pipe whose cost is only reported is one component sized as the user accepted it.
      const std::string name = GetKbasePipeRangeItemName(row.Index, 0, std::string());
      if (const Item* c = Component(name, code, area)) {
        WritePipeComponent(*c, model, row.Index, material, row.DataText(1), row.DataText(2), name);
      }
    }
  }

  void Pump(const BuildRow& row) {
    CJctCommon& jct = JctAt(row.Index);
    const std::string area = Area(GetKbaseJctItemName(row.Index));
    const std::int16_t model = GetKbasePumpModelIndex(row.Model);
    const std::string code = GetKbasePumpModelCode(model);
    jct.KbaseComponentType = model;
    auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
    const std::int32_t flag = pump ? pump->OptimizeFlag() : 0;
    if (flag != 2 && flag != 3) return;
    std::int16_t largest = row.DataText(3).empty() ? std::int16_t{-1} : GetMotorSizeIndex(static_cast<float>(ToNumber(row.DataText(3))));
    std::int16_t smallest = row.DataText(2).empty() ? std::int16_t{-1} : GetMotorSizeIndex(static_cast<float>(ToNumber(row.DataText(2))));
    if (largest > 0 && smallest > 0 && largest < smallest) std::swap(largest, smallest);
    const double flow = ToNumber(row.DataText(0)) *
                        Units::GetUnitConversionFactor(4, COMPDATA::GetDefaultFlowUnits(0), "gal/min");
    const std::string flowText = CommonNumbers::FileNumberText(flow);
    const std::string efficiency = row.DataText(1);
    if (largest == -1 && smallest == -1) {
      const std::string name = GetKbaseJctRangeItemName(row.Index, 0, std::string());
      if (const Item* c = Component(name, code, area)) {
        WritePumpComponent(*c, model, row.Index, flowText, "0", efficiency, name);
      }
      return;
    }
    if (largest == -1) largest = smallest;
    if (smallest == -1) smallest = largest;
    // The pump's motor sizes become its pump list, in place of any older list of its name.
    const std::string label = PUMPMod::GetJunctionLabel(row.Index);
    auto& lists = Optimization::PumpLists;
    if (lists.empty()) lists.emplace_back();
    for (std::size_t i = 1; i < lists.size(); ++i) {
      if (lists[i].ListName == label) {
        lists[i] = lists.back();
        lists.pop_back();
        break;
      }
    }
    const auto count = static_cast<std::size_t>(largest - smallest + 1);
    Optimization::PumpListData list;
    list.ListName = label;
    list.ListItemNames.assign(count, std::string());
    list.ListItemComponents.assign(count, 0);
    list.ListItemSources.assign(count, 0);
    list.ListItemValues.assign(count, std::string());
    lists.push_back(list);
    const std::size_t at = lists.size() - 1;
    for (std::int16_t i = smallest; i <= largest; ++i) {
      CancelTest();
      const std::string power = CommonNumbers::FileNumberText(MotorSizes[static_cast<std::size_t>(i)]);
      const auto position = static_cast<std::int16_t>(i - smallest + 1);
      const std::string name = GetKbaseJctRangeItemName(row.Index, position, power);
      if (const Item* c = Component(name, code, area)) {
        if (WritePumpComponent(*c, model, row.Index, flowText, power, efficiency, name)) {
          lists[at].ListItemValues[static_cast<std::size_t>(position - 1)] = power;
          if (pump) pump->SetPumpListName(label);
        }
      }
    }
  }

  void Exchanger(const BuildRow& row) {
    CJctCommon& jct = JctAt(row.Index);
    const std::string area = Area(GetKbaseJctItemName(row.Index));
    const std::int16_t model = GetKbaseExchangerModelIndex(row.Model);
    jct.KbaseComponentType = model;
    const std::string name = GetKbaseExchangerItemName(row.Index, 0, std::string());
    if (const Item* c = Component(name, GetKbaseExchangerModelCode(model), area)) {
      WriteExchangerComponent(*c, model, row.Index, name);
    }
  }

  void Tank(const BuildRow& row) {
    CJctCommon& jct = JctAt(row.Index);
    const std::string area = Area(GetKbaseJctItemName(row.Index));
    const std::int16_t model = GetKbaseVesselModelIndex(row.Model);
    jct.KbaseComponentType = model;
    const std::string name = GetKbaseTankItemName(row.Index, 0, std::string());
    if (const Item* c = Component(name, GetKbaseVesselModelCode(model), area)) {
      WriteVesselComponent(*c, model, row.Index, name);
    }
  }

 private:
  void CancelTest() {
    progress_.backend().doEvents();
    if (progress_.Cancelled) throw BuildCancelled{};
    progress_.backend().doEvents();
  }

  // The object's area, made (at grade, 100 by 100 feet) when the project lacks it.
  std::string Area(const std::string& name) {
    const Item area{name, CostEstimator::kArea, std::string(), std::string()};
    CostEstimator::Connection& project = OpenProject();
    if (!project.FindItem(area)) {
      if (!project.CreateItem(area)) throw BuildFailure{};
      Set(area, "ArAreaType", "GRADE");
      SetInUnits(area, "ArAreaLength", 100.0, "FEET");
      SetInUnits(area, "ArAreaWidth", 100.0, "FEET");
      project.Save(area);
    }
    return name;
  }

  // The component of that name in the area: made anew unless it exists and the user keeps
  // existing components. Null when the project holds no such component afterwards.
  const Item* Component(const std::string& name, const std::string& code, const std::string& area) {
    component_ = Item{name, CostEstimator::kComponent, area, code};
    CostEstimator::Connection& project = OpenProject();
    bool found = false;
    if (choice_ > 0) found = project.FindItem(component_);
    if ((choice_ == 1 || choice_ == 2) && found) {
      std::int16_t answer = choice_;
      CancelForm::GetUserPreferenceForExistingAreas(progress_.backend(), name, answer);
      if (answer >= 0) choice_ = answer;
    }
    bool exists = found;
    if (!found || choice_ == 0 || choice_ == 1) exists = project.CreateItem(component_);
    return exists ? &component_ : nullptr;
  }

  CancelForm& progress_;
  // What to do with components that exist: 0 always replace, 1 ask (replace), 2 ask (keep),
  // 3 never replace.
  std::int16_t choice_ = 1;
  Item component_;
};

void Finish(CancelForm& progress) {
  CloseKbaseProject();
  progress.hide();
}

}  // namespace

bool BuildKbase(const BuildPlan& plan, CancelForm& progress) {
  try {
    Builder b(progress);
    b.Grid(plan.Pipes, " Adding pipe ", &Builder::Pipe);
    b.Grid(plan.Pumps, " Adding pump ", &Builder::Pump);
    b.Grid(plan.Exchangers, " Adding heat exchanger ", &Builder::Exchanger);
    b.Grid(plan.Tanks, " Adding tank/vessel ", &Builder::Tank);
  } catch (const BuildCancelled&) {
    Finish(progress);
    return false;
  } catch (const BuildFailure&) {
    CloseKbaseProject();
    progress.BTN_Cancel.setEnabled(false);
    COMMON::ShowMessageBox("Error generating Aspen Kbase project.", COMMON::kMsgCritical);
    progress.hide();
    return false;
  }
  CloseKbaseProject();
  progress.BTN_Cancel.setEnabled(false);
  COMMON::ShowMessageBox("Data successfully added to Kbase!", COMMON::kMsgInformation);
  progress.hide();
  GLOBAL::DataSaved = false;
  return true;
}

bool WritePipeComponent(const Item& c, std::int16_t model, std::int16_t pipeIndex, const std::string& material,
                        const std::string& size, const std::string& schedule, const std::string& itemName) {
  Set(c, kLinkField, kLinkValue);
  if (model >= 0 && model <= 6) {
    const CPipe& pipe = PipeAt(pipeIndex);
    const double diameter = ToNumber(size);
    const double length = pipe.LengthTotalFeet();
    auto field = [model](std::int16_t i) { return GetKbasePipeFieldName(model, i); };
    Set(c, field(2), itemName);
    Set(c, field(0), pipe.NumberAndName(true, 1, false));
    auto sized = [&](std::int16_t i) {
      if (diameter > 0.0) SetInUnits(c, field(i), diameter, "IN DIAM");
    };
    auto unlessDefault = [&](std::int16_t i, const std::string& text) {
      if (text != "DEFAULT") Set(c, field(i), text);
    };
    switch (model) {
      case 0:
        unlessDefault(6, material);
        sized(9);
        unlessDefault(18, schedule);
        SetInUnits(c, field(8), length, "FEET");
        Set(c, field(10), "L");
        break;
      case 1:
        sized(7);
        SetInUnits(c, field(6), length, "FEET");
        break;
      case 2:
      case 3:
        Set(c, field(7), "ARRAY");
        unlessDefault(6, material);
        sized(8);
        SetInUnits(c, field(9), length, "FEET");
        break;
      case 4:
        sized(7);
        unlessDefault(8, schedule);
        SetInUnits(c, field(6), length, "FEET");
        break;
      default:
        sized(8);
        unlessDefault(10, schedule);
        SetInUnits(c, field(7), length, "FEET");
        break;
    }
  }
  OpenProject().Save(c);
  return true;
}

bool WritePumpComponent(const Item& c, std::int16_t model, std::int16_t jctIndex, const std::string& flow,
                        const std::string& power, const std::string& efficiency, const std::string& itemName) {
  // Field indices of the flow, the driver power and the efficiency by pump model; 0 for none.
  struct PumpFields {
    std::int16_t flow, power, efficiency;
  };
  auto fields = [](std::int16_t m) -> PumpFields {
    switch (m) {
      case 0: case 2: case 3: case 6: case 7: case 8: return {9, 13, 19};
      case 1: return {8, 12, 18};
      case 4: case 9: case 17: case 18: case 19: case 20: case 21: case 22: case 23: return {9, 13, 0};
      case 5: return {9, 0, 15};
      case 10: return {9, 13, 17};
      case 11: return {9, 13, 18};
      case 12: return {10, 15, 16};
      case 13: return {8, 16, 17};
      case 14: case 16: return {9, 11, 0};
      case 15: return {9, 12, 0};
      case 24: return {0, 15, 14};
      case 25: return {9, 14, 0};
      case 26: return {9, 0, 0};
      default: return {0, 0, 0};
    }
  };
  const CJctCommon& jct = JctAt(jctIndex);
  const double flowValue = ToNumber(flow);
  const double powerValue = ToNumber(power);
  const double efficiencyValue = ToNumber(efficiency);
  Set(c, kLinkField, kLinkValue);
  Set(c, GetKbasePumpFieldName(model, 2), itemName);
  Set(c, GetKbasePumpFieldName(model, 0), jct.NumberAndName(true, 1, false));
  const PumpFields f = fields(model);
  if (f.flow > 0 && flowValue > 0.0) SetInUnits(c, GetKbasePumpFieldName(model, f.flow), flowValue, "GPM");
  if (f.power > 0 && powerValue > 0.0) SetInUnits(c, GetKbasePumpFieldName(model, f.power), powerValue, "HP");
  if (f.efficiency > 0 && efficiencyValue > 0.0) {
    Set(c, GetKbasePumpFieldName(model, f.efficiency), CommonNumbers::FileNumberText(efficiencyValue));
  }
  OpenProject().Save(c);
  ClearPipingAdjustments(c);
  return true;
}

bool WriteExchangerComponent(const Item& c, std::int16_t model, std::int16_t jctIndex, const std::string& itemName) {
  Set(c, kLinkField, kLinkValue);
  if (model >= 0 && model <= 29) {
    Set(c, GetKbaseExchangerFieldName(model, 2), itemName);
    Set(c, GetKbaseExchangerFieldName(model, 0), JctAt(jctIndex).NumberAndName(true, 1, false));
  }
  OpenProject().Save(c);
  ClearPipingAdjustments(c);
  return true;
}

bool WriteVesselComponent(const Item& c, std::int16_t model, std::int16_t jctIndex, const std::string& itemName) {
  Set(c, kLinkField, kLinkValue);
  if (model >= 0 && model <= 22) {
    Set(c, GetKbaseVesselFieldName(model, model == 19 ? 3 : 2), itemName);
    Set(c, GetKbaseVesselFieldName(model, 0), JctAt(jctIndex).NumberAndName(true, 1, false));
  }
  OpenProject().Save(c);
  ClearPipingAdjustments(c);
  return true;
}

void ClearPipingAdjustments(const Item& component) {
  CostEstimator::Connection& project = OpenProject();
  const Item record{std::string(), CostEstimator::kCostAdjustment, component.Name, std::string()};
  bool exists = project.FindItem(record);
  if (!exists) exists = project.CreateItem(record);
  if (!exists) return;
  Set(record, GetKbaseMaterialAdjustKeys(2), "0");
  Set(record, GetKbaseLaborAdjustKeys(2), "0");
  project.Save(record);
}

}  // namespace Kbase
