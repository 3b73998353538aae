// COMPDATA: curve data references of the current scenario and the saving of a window's
// working data set into the register.
#include "model/COMPDATA.h"

#include <algorithm>
#include <utility>
#include <vector>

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
  // Each set's references before, in their order: a reference made again keeps its place, so
  // that rebuilding the same junctions' references leaves the lists (and the file) as they were.
  CRawDataManager& manager = RawDataManager();
  using Ref = std::pair<std::int16_t, std::int16_t>;  // object, scenario
  const auto refsOf = [](const CRawDataSet& set) {
    std::vector<Ref> refs;
    for (std::int16_t r = 1; r <= set.NumRefObjects(); ++r) refs.emplace_back(set.RefObject(r), set.RefObjectScenarioNum(r));
    return refs;
  };
  std::vector<std::vector<Ref>> before(static_cast<std::size_t>(manager.NumRawDataSets()) + 1);
  for (std::int16_t s = 1; s <= manager.NumRawDataSets(); ++s) {
    if (const CRawDataSet* set = manager.RawDataSet(s)) before[static_cast<std::size_t>(s)] = refsOf(*set);
  }
  manager.ClearAllReferences(scenario);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    if (CJctCommon* jct = host.Jct(i)) RegisterJunction(*jct, scenario);
  }
  for (std::int16_t s = 1; s <= manager.NumRawDataSets() && static_cast<std::size_t>(s) < before.size(); ++s) {
    CRawDataSet* set = manager.RawDataSet(s);
    if (!set) continue;
    const std::vector<Ref> now = refsOf(*set);
    const std::vector<Ref>& was = before[static_cast<std::size_t>(s)];
    std::vector<Ref> ordered;
    for (const Ref& ref : was)
      if (std::find(now.begin(), now.end(), ref) != now.end()) ordered.push_back(ref);
    for (const Ref& ref : now)
      if (std::find(was.begin(), was.end(), ref) == was.end()) ordered.push_back(ref);
    if (ordered == now) continue;
    const std::int16_t kind = set->RefObjType;
    set->ClearAllReferences(0);
    for (const Ref& ref : ordered) set->AddRefObj(ref.first, ref.second, kind);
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
