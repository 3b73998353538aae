// Validation of the link against the project, and the marks of the objects priced from Kbase
// cost items.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/InfoForm.h"
#include "links/Kbase.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/WORKMOD_Model.h"

namespace Kbase {

// While this is false, LinkKbaseCostItems only clears the marks on pipes and junctions and sets
// none. The validation does not look at it.
bool KbaseCostLinkOn = false;

namespace {

bool Close(float kbase, float model, float ratio) {
  // The magnitudes are compared below, so without this test -100 would agree with 100. Zero counts
  // as positive here.
  if ((kbase >= 0.0f) != (model >= 0.0f)) return false;
  const float a = std::fabs(kbase), m = std::fabs(model);
  return a >= ratio * m && a <= m / ratio;
}

// What differs between the pipe and pump comparisons, so that Compare can serve both. The pipe
// flag picks the object list, the item names and the field table; word goes between the program
// title and the object name in the report, hence its blanks at both ends.
struct CompareKind {
  bool pipe;
  float ratio;
  const char* word;
};

// Returns true when the Kbase field agrees with the model value, and then both lines stay empty.
// On false modelLine holds text, but kbaseLine stays empty if the units are blank. The area is
// found first, then the component inside it, then the field is read and converted to modelUnits,
// so modelValue must already be in those units. The index must name an existing pipe or junction,
// because it is dereferenced unchecked.
bool Compare(const CompareKind& kind, std::int16_t index, std::int16_t field, std::int16_t family, float modelValue,
             const std::string& modelUnits, std::int16_t rangeIndex, const std::string& rangeText,
             std::string& modelLine, std::string& kbaseLine) {
  modelLine.clear();
  kbaseLine.clear();
  CostEstimator::Connection* project = KbaseProject();
  const std::string areaName = kind.pipe ? GetKbasePipeItemName(index) : GetKbaseJctItemName(index);
  std::int16_t componentType = -1;
  std::string objectName;
  if (kind.pipe) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    componentType = pipe.KbaseComponentType;
    objectName = pipe.NumberAndName(false, 1, true);
  } else {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    componentType = jct.KbaseComponentType;
    objectName = jct.NumberAndName(false, 1, false);
  }
  const CostEstimator::Item area{areaName, CostEstimator::kArea, std::string(), std::string()};
  // With no open project this is false by short circuit, which keeps the later calls through the
  // project pointer from being reached with null.
  const bool areaFound = project && project->FindItem(area);
  std::string componentName;
  bool componentFound = false;
  // The component name is built only inside a found area. Otherwise it stays empty and the report
  // shows an empty component name.
  if (areaFound) {
    componentName = kind.pipe ? GetKbasePipeRangeItemName(index, rangeIndex, rangeText)
                              : GetKbaseJctRangeItemName(index, rangeIndex, rangeText);
    const std::string code =
        kind.pipe ? GetKbasePipeModelCode(componentType) : GetKbasePumpModelCode(componentType);
    componentFound = project->FindItem({componentName, CostEstimator::kComponent, areaName, code});
  }
  std::string unitName, unitCode;
  GetKbaseUnitTexts(family, unitName, unitCode);
  // Range index 0 stands for an object with a single component and adds nothing to the heading;
  // list entries count from 1 and are named by that number.
  const std::string head = GLOBAL::AppTitle + kind.word + objectName +
                           (rangeIndex != 0 ? ", range index " + std::to_string(rangeIndex) : std::string());
  // Family -1 marks a plain number without units, so blank units are accepted for it alone.
  const bool unitsGiven = CommonStrings::IsTextSpecified(modelUnits) || family == -1;
  if (areaFound && componentFound && unitsGiven) {
    const CostEstimator::Item component{componentName, CostEstimator::kComponent, areaName, std::string()};
    const std::string fieldName =
        kind.pipe ? GetKbasePipeFieldName(componentType, field) : GetKbasePumpFieldName(componentType, field);
    double value = 0.0;
    float kbaseValue = 0.0f;
    if (family == -1) {
      kbaseValue = CommonNumbers::ParseSingleValue(project->GetField(component, fieldName), true);
    } else if (project->GetFieldInUnits(component, fieldName, unitCode, value)) {
      kbaseValue = static_cast<float>(value) * Units::GetUnitConversionFactor(family, unitName, modelUnits);
    }
    if (Close(kbaseValue, modelValue, kind.ratio)) return true;
    modelLine = head + ", value = " + CommonNumbers::NumberToText(modelValue) + " " + modelUnits;
    kbaseLine = (kind.pipe ? "Aspen Kbase Area = " + areaName + ", Component = " + componentName
                           : "Aspen Kbase Area/Component " + areaName + "/" + componentName) +
                ", value = " + CommonNumbers::NumberToText(kbaseValue) + " " + modelUnits;
    return false;
  }
  // Reached when the area or component is not found, or when a value with a unit family comes with
  // blank units. Only the first case gets a Kbase line.
  modelLine = head + ", value = UNSPECIFIED";
  if (unitsGiven) {
    kbaseLine = (kind.pipe ? "Aspen Kbase Area = " + areaName + ", Component = " + componentName
                           : "Aspen Kbase Area/Component " + areaName + "/" + componentName) +
                " could not be found in Kbase scenario";
  }
  return false;
}

// Pipe sizes and lengths have to match almost exactly: 100 feet passes from 99.9 to about 100.1.
// Pump flows are allowed about 5 percent.
const CompareKind kPipe{true, 0.999f, " Pipe "};
const CompareKind kPump{false, 0.95f, " Pump Junction "};

}  // namespace

bool CompareKbasePipeValue(std::int16_t pipeIndex, std::int16_t field, std::int16_t family, float modelValue,
                           const std::string& modelUnits, std::int16_t rangeIndex, const std::string& rangeText,
                           std::string& modelLine, std::string& kbaseLine) {
  return Compare(kPipe, pipeIndex, field, family, modelValue, modelUnits, rangeIndex, rangeText, modelLine, kbaseLine);
}

bool CompareKbasePumpValue(std::int16_t jctIndex, std::int16_t field, std::int16_t family, float modelValue,
                           const std::string& modelUnits, std::int16_t rangeIndex, const std::string& rangeText,
                           std::string& modelLine, std::string& kbaseLine) {
  return Compare(kPump, jctIndex, field, family, modelValue, modelUnits, rangeIndex, rangeText, modelLine, kbaseLine);
}

// Checks lengths and diameters of the linked pipes, then flows of the linked pumps, and collects
// the mismatches for one report at the end. Every way out closes the project and hides the
// progress window, so a new early return has to do both as well.
void ValidateKbase(CancelForm& progress) {
  if (!InitKbaseProject()) {
    COMMON::ShowMessageBox(InitFailureMessage(), COMMON::kMsgCritical);
    CloseKbaseProject();
    progress.hide();
    return;
  }
  std::vector<std::string> lines;
  int count = 0;
  // Adds one mismatch as a title and two indented lines, with an empty line before all but the
  // first. Two mismatches therefore give 3 + 1 + 3 = 7 lines.
  auto add = [&](const std::string& what, const std::string& modelLine, const std::string& kbaseLine) {
    if (count > 0) lines.emplace_back();
    lines.push_back(what);
    lines.push_back("\t" + modelLine);
    lines.push_back("\t" + kbaseLine);
    ++count;
  };
  // Lets the window handle waiting events first, since a click on Cancel can only set the flag
  // then. When it returns true the project is already closed, so the caller must return at once
  // without another comparison.
  auto cancelled = [&] {
    progress.backend().doEvents();
    if (!progress.Cancelled) return false;
    CloseKbaseProject();
    progress.hide();
    return true;
  };
  // The linked pipes and pumps, in number order (the lists are 1-based).
  std::vector<std::int16_t> pipes, pumps;
  const std::int16_t numPipes = WORKMOD::GetSortedPipeList(4, pipes, true, 0);
  const std::int16_t numPumps = WORKMOD::GetSortedJctList(4, pumps, true, 0, {}, 17);
  // Drops the unused element 0 and anything behind the counted entries. The size test keeps the
  // end iterator inside the vector: 3 pipes need at least 4 elements. A count that is zero,
  // negative or too large gives an empty list.
  pipes = numPipes > 0 && static_cast<std::size_t>(numPipes) < pipes.size()
              ? std::vector<std::int16_t>(pipes.begin() + 1, pipes.begin() + 1 + numPipes)
              : std::vector<std::int16_t>();
  pumps = numPumps > 0 && static_cast<std::size_t>(numPumps) < pumps.size()
              ? std::vector<std::int16_t>(pumps.begin() + 1, pumps.begin() + 1 + numPumps)
              : std::vector<std::int16_t>();
  std::string modelLine, kbaseLine;
  for (std::size_t i = 0; i < pipes.size(); ++i) {
    if (cancelled()) return;
    progress.SetLabel(progress.PrimeLabel + " Validating pipe " + std::to_string(i + 1) + " of " +
                      std::to_string(pipes.size()) + ".");
    const std::int16_t p = pipes[i];
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    const std::int16_t model = pipe.KbaseComponentType;
    const std::string what = "Pipe " + pipe.NumberAndName(false, 1, true);
    // Compares length and diameter for one size of a size range. The size text serves twice: it
    // goes into the component name, and the number parsed from it is the expected diameter.
    auto check = [&](std::int16_t range, const std::string& sizeText) {
      if (!CompareKbasePipeValue(p, GetKbasePipeLengthField(model), 0, pipe.LengthTotalFeet(), "feet", range, sizeText,
                                 modelLine, kbaseLine)) {
        add(what + " Length:", modelLine, kbaseLine);
      }
      const float diameter = CommonNumbers::ParseSingleValue(sizeText, true);
      if (!CompareKbasePipeValue(p, GetKbasePipeDiameterField(model), 10, diameter, "inches", range, sizeText,
                                 modelLine, kbaseLine)) {
        add(what + " Diameter:", modelLine, kbaseLine);
      }
    };
    // Flag 2 is a pipe with one fixed size and one component, flag 5 a pipe with a component for
    // each size of its range. Pipes with another flag are passed over without a report line.
    if (pipe.OptimizeFlag == 2) {
      const std::string size = GetKbasePipeSizeText(pipe.Material, pipe.Size, pipe.MaterialType);
      // The single component carries no size in its name.
      if (!CompareKbasePipeValue(p, GetKbasePipeLengthField(model), 0, pipe.LengthTotalFeet(), "feet", 0, "",
                                 modelLine, kbaseLine)) {
        add(what + " Length:", modelLine, kbaseLine);
      }
      if (!CompareKbasePipeValue(p, GetKbasePipeDiameterField(model), 10, CommonNumbers::ParseSingleValue(size, true),
                                 "inches", 0, "", modelLine, kbaseLine)) {
        add(what + " Diameter:", modelLine, kbaseLine);
      }
    } else if (pipe.OptimizeFlag == 5) {
      const std::int16_t set = Optimization::GetPipeSizeRangeIndex(pipe.PipeSizeRangeName());
      // Valid sets are numbered from 1, so a lower result means that the name matched no set and
      // there are no sizes to compare.
      if (set < 1) continue;
      const Optimization::PipeSizeRangeSet& range = Optimization::PipeSizeSets[static_cast<std::size_t>(set)];
      for (std::size_t j = 0; j < range.Sizes.size(); ++j) {
        // One pipe can have many sizes, each with two comparisons, so Cancel is also polled
        // between sizes.
        if (cancelled()) return;
        check(static_cast<std::int16_t>(j + 1),
              GetKbasePipeSizeText(range.MaterialName, range.Sizes[j].SizeName, range.Sizes[j].TypeName));
      }
    }
  }
  // The index here equals the unit family passed with the flow below; the two must change
  // together, or the conversion would mix units. If this text is blank, the pump comparisons
  // report an unspecified value.
  const std::string flowUnits = COMPDATA::InputPrefs.PreferredUnits[4];
  for (std::size_t i = 0; i < pumps.size(); ++i) {
    if (cancelled()) return;
    progress.SetLabel(progress.PrimeLabel + " Validating pump " + std::to_string(i + 1) + " of " +
                      std::to_string(pumps.size()) + ".");
    const std::int16_t j = pumps[i];
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* pump = dynamic_cast<const CJctPump*>(jct.SpecificJunctionType());
    // The type is tested again by the cast, because the pump's own settings are read through this
    // pointer.
    if (pump == nullptr) continue;
    const float flow = GetPumpDesignFlowForKbase(j);
    const std::int16_t field = GetKbasePumpFlowField(jct.KbaseComponentType);
    const std::string what = "Pump Junction " + jct.NumberAndName(false, 1, false) + " Flow:";
    if (pump->OptimizeFlag() == 2) {
      if (!CompareKbasePumpValue(j, field, 4, flow, flowUnits, 0, "", modelLine, kbaseLine)) add(what, modelLine, kbaseLine);
    } else if (pump->OptimizeFlag() == 3) {
      // Flag 3 is a pump chosen from a list, with one component per list entry. The same design
      // flow is compared with every entry; only the component name changes, through the entry text
      // and its number from 1.
      const std::int32_t list = Optimization::GetPumpListIndex(pump->PumpListName());
      if (list < 1) continue;
      const auto& entries = Optimization::PumpLists[static_cast<std::size_t>(list)].ListItemValues;
      for (std::size_t e = 0; e < entries.size(); ++e) {
        if (!CompareKbasePumpValue(j, field, 4, flow, flowUnits, static_cast<std::int16_t>(e + 1), entries[e], modelLine,
                                   kbaseLine)) {
          add(what, modelLine, kbaseLine);
        }
      }
    }
  }
  // Cancel is not polled after this point, so the button is turned off before the result is shown.
  progress.BTN_Cancel.setEnabled(false);
  CloseKbaseProject();
  if (count == 0) {
    COMMON::ShowMessageBox("No problems found.", COMMON::kMsgInformation);
  } else {
    InfoForm report(progress.backend());
    report.load();
    report.setCaption(GLOBAL::AppTitle + "/Aspen Kbase Data Mismatch");
    report.LBL_Header.setCaption("The following pipe and junction data does not agree between " + GLOBAL::AppTitle +
                                 " and Aspen Kbase:");
    // The form takes a 16-bit count, so longer reports are cut. With 4n - 1 lines for n
    // mismatches, 8192 of them still fit exactly (32767). The count is taken before the filler
    // line is inserted, so it covers report lines only.
    const auto shown = static_cast<std::int16_t>(std::min<std::size_t>(lines.size(), 32767));
    lines.insert(lines.begin(), std::string());  // the list is 1-based
    report.ShowDataWithArray(lines, shown, true, true);
    report.unload();
  }
  progress.hide();
}

// Rebuilds the marks from nothing on each call. Clearing comes before the test of KbaseCostLinkOn,
// so a call with the link off removes marks left by an earlier one.
void LinkKbaseCostItems() {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get()) pipe->IsKBasePipe = false;
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get()) {
      jct->IsKBaseJct = false;
      jct->ClearAllKBaseCostIndexes();
    }
  }
  if (!KbaseCostLinkOn) return;
  if (const CCostManager* pipeCosts = COMPDATA::PipeMaterialCosts.get()) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
      if (pipe == nullptr) continue;
      for (std::int32_t i = 1; i <= pipeCosts->NumberOfCostItems(); ++i) {
        const auto item = pipeCosts->CostItem(i);
        // Items refer to a pipe by its number, while KBaseObjIndex stores its place in PipeList:
        // for pipe number 12 at place 3, ObjTag is 12 and the stored index 3. That index holds
        // only while the list keeps its order. The first matching item is enough, so the search
        // stops there.
        if (item && item->IsKBaseCost && item->ObjTag == pipe->Number() && item->RefersToType == 2) {
          pipe->IsKBasePipe = true;
          item->KBaseObjIndex = p;
          break;
        }
      }
    }
  }
  if (const CCostManager* jctCosts = COMPDATA::ComponentCosts.get()) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct == nullptr) continue;
      for (std::int32_t i = 1; i <= jctCosts->NumberOfCostItems(); ++i) {
        const auto item = jctCosts->CostItem(i);
        // A junction needs more than a matching number: the item's cost database must be in use by
        // the junction and the junction types must agree. There is no break, because a junction
        // can have several cost items and the index of each one is kept.
        if (item && item->IsKBaseCost && jct->IsCostDBUsed(item->CostDBDesc, 0) && item->ObjTag == jct->Number() &&
            item->RefersToType == 1 && item->JctType == jct->JctType) {
          jct->IsKBaseJct = true;
          jct->AddKBaseCostIndex(static_cast<std::int16_t>(i));
          item->KBaseObjIndex = j;
        }
      }
    }
  }
}

}  // namespace Kbase
