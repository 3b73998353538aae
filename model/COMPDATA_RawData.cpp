// COMPDATA: curve data references of the current scenario and the saving of a window's
// working data set into the register.
#include "model/COMPDATA.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"

namespace COMPDATA {

namespace {

constexpr std::int16_t kJunctionKind = 1;
constexpr std::int16_t kPumpType = 17;
constexpr std::int16_t kHeatExchangerType = 15;

void RegisterJunction(CJctCommon& jct, std::int16_t scenario) {
  if (jct.JctType == kPumpType) {
    jct.UpdateRawDataRefs();  // the pump registers each configuration's set
    return;
  }
  if (CommonStrings::IsTextSpecified(jct.RawDataFileName) &&
      RawDataManager().AddRawDataReference(jct.RawDataFileName, jct.Number(), scenario, kJunctionKind) == 0) {
    jct.RawDataFileName = "None";
  }
  // A heat exchanger also names the data set of its heat-rate curve.
  CJctHeatExch* exchanger = jct.JctType == kHeatExchangerType ? jct.TypedSlot<CJctHeatExch>(kHeatExchangerType) : nullptr;
  if (exchanger && CommonStrings::IsTextSpecified(exchanger->HeatRateRawDataFileName) &&
      RawDataManager().AddRawDataReference(exchanger->HeatRateRawDataFileName, jct.Number(), scenario, kJunctionKind) == 0) {
    exchanger->HeatRateRawDataFileName = "None";
  }
}

}  // namespace

void RebuildRawDataReferences(std::int16_t jctIndex) {
  CJctHost& host = JunctionModel::Host();
  const std::int16_t scenario = host.CurrentNumber();
  if (jctIndex != 0) {
    if (CJctCommon* jct = host.Jct(jctIndex)) RegisterJunction(*jct, scenario);
    return;
  }
  RawDataManager().ClearAllReferences(scenario);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    if (CJctCommon* jct = host.Jct(i)) RegisterJunction(*jct, scenario);
  }
}

std::string SaveRawDataFromWindow(const CRawDataSet& working, std::int16_t overwriteMode) {
  CRawDataManager& reg = RawDataManager();
  CJctHost& host = JunctionModel::Host();
  CRawDataSet* source = overwriteMode == 1 ? nullptr : reg.RawDataSet(working.TempObjIndex);
  if (source && overwriteMode == 3 && host.CurrentNumber() != 1) {
    const std::string currentPath = host.CurrentPathName();
    for (std::int16_t r = 1; r <= source->NumRefObjects(); ++r) {
      const std::int16_t scenario = source->RefObjectScenarioNum(r);
      if (scenario == host.CurrentNumber()) continue;
      if (!host.IsScenarioADescendantOf(host.ScenarioFullPath(scenario), currentPath)) {
        source = nullptr;  // another branch of the tree keeps the old data
        break;
      }
    }
  }
  // The set takes the working set's data through its data record; a keyed set keeps its key.
  if (source) {
    source->ClearAllXYData();
    std::int32_t position = 1;
    source->ParseDataSetData(source->RefKey + working.BuildDataSetData(false), position, true);
    return source->RefKey;
  }
  const std::string key = reg.GetNextRawDataRef();
  CRawDataSet* created = reg.RawDataSet(reg.CreateRawDataSet(key));
  std::int32_t position = 1;
  created->ParseDataSetData(key + working.BuildDataSetData(false), position, true);
  return key;
}

}  // namespace COMPDATA
