// Library components and the junctions of the model tied to them.
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/CScenarioHost.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "common/CommonStrings.h"
#include <algorithm>

namespace CUSTOM {

using JctTypes::kPumpType;

namespace {

// The text of a data set of the model's register with its key, "" when no set has the key.
std::string RegisteredSetText(const std::string& key) {
  if (!CommonStrings::IsTextSpecified(key)) return std::string();
  CRawDataManager& reg = COMPDATA::RawDataManager();
  const CRawDataSet* set = reg.RawDataSet(reg.GetDataSetIndex(key));
  return set ? set->BuildDataSetData(true) : std::string();
}

}  // namespace

std::string BuildComponentData(CJctCommon& junction) {
  const std::int16_t version = junction.SpecificJunctionType() ? junction.SpecificJunctionType()->JctTypeVerNum
                                                               : junction.JctDataVersion;
  std::string data = "," + GLOBAL::VersionCode + "," + std::to_string(version);
  if (junction.JctType == kPumpType) {
    // Each configuration's curve data travel with the component.
    const CJctPump* pump = junction.TypedSlot<CJctPump>(kPumpType);
    const std::int16_t configs = pump ? pump->NumConfigs() : std::int16_t{0};
    data += "," + std::to_string(configs);
    for (std::int16_t k = 1; k <= configs; ++k) {
      const CPumpConfiguration* config = pump->PumpConfig(k);
      const std::string text = config ? RegisteredSetText(config->RawDataFileName) : std::string();
      data += text.empty() ? std::string(",None") : "," + text;
    }
  } else {
    const std::string text = RegisteredSetText(junction.RawDataFileName);
    data += text.empty() ? std::string(",0") : ",1," + text;
  }
  return data + junction.BuildData(true);
}

bool JunctionMatchesComponent(CJctCommon& junction, CCustomJct& component) {
  const CJctType* mine = junction.SpecificJunctionType();
  const CJctType* theirs = component.InternalJctObj();
  if (!mine || !theirs || junction.JctType != component.JctType) return false;
  return mine->RemoveNonCustomData(mine->BuildJctTypeData(true)) ==
         theirs->RemoveNonCustomData(theirs->BuildJctTypeData(true));
}

bool ApplyCustomComponent(std::int16_t componentIndex, const std::vector<std::int16_t>& jctIndexes, bool keepLoaded,
                          bool rebuildScratch) {
  if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
  CCustomJct* component = nullptr;
  std::string name = "None";
  std::int16_t type = 0;
  // The component's data sets as the model's register keeps them: [k] for set k.
  std::vector<std::string> keys;
  if (componentIndex >= 1) {
    if (static_cast<std::size_t>(componentIndex) >= COMPDATA::CustomJcts.size()) return false;
    component = COMPDATA::CustomJcts[static_cast<std::size_t>(componentIndex)].get();
    if (!component) return false;
    type = component->JctType;
    name = component->CustomName;
    if (rebuildScratch) {
      COMPDATA::RemoveJctFromTypeArrays(0, true);
      std::int16_t createdType = type, status = 0;
      COMPDATA::CreateJctFromDataString("", 0, createdType, 0, status);
    }
    if (!keepLoaded) {
      std::int16_t err = 0;
      component->SetUpCustomData(err);
      if (err != 0 || !component->InternalJctObj()) {
        component->UnloadCustomData();
        if (rebuildScratch) COMPDATA::RemoveJctFromTypeArrays(0, true);
        return false;
      }
    }
    CJctCommon* scratch = GLOBAL::JctList[0].get();
    if (!scratch || !component->InternalJctObj()) return false;
    scratch->SetInternalToCustomJct(*component);
    scratch->CustomName = name;
    // The component's curves join the model's data sets: a pump's every set, another type's first.
    const std::int16_t sets = type == kPumpType ? component->NumRawDataSets() : std::min<std::int16_t>(1, component->NumRawDataSets());
    keys.assign(static_cast<std::size_t>(sets) + 1, std::string());
    for (std::int16_t k = 1; k <= sets; ++k) {
      CRawDataSet* set = component->RawDataSet(k);
      if (!set) continue;
      set->RefKey = COMPDATA::SaveRawDataFromWindow(*set, 1);
      keys[static_cast<std::size_t>(k)] = set->RefKey;
    }
  } else {
    if (!GLOBAL::JctList[0]) return false;
    type = GLOBAL::JctList[0]->JctType;
  }
  CJctCommon& scratch = *GLOBAL::JctList[0];
  CRawDataManager& reg = COMPDATA::RawDataManager();
  const std::int16_t scenario = COMPDATA::ScenarioHost().CurrentNumber();
  auto keyOf = [&keys](std::int16_t k) {
    return k >= 1 && static_cast<std::size_t>(k) < keys.size() ? keys[static_cast<std::size_t>(k)] : std::string();
  };
  // Each taken junction with the curve data names it had, for the report of the changes.
  struct Taken {
    CJctCommon* junction;
    std::vector<std::string> oldNames;  // [k] configuration k of a pump, [1] another type's set
    std::vector<std::string> newNames;
  };
  std::vector<Taken> taken;
  for (std::int16_t index : jctIndexes) {
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    CJctCommon* junction = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    if (!junction || junction->JctType != type) continue;
    if (componentIndex >= 0 && !DBText::EqualNoCase(junction->CustomName, name)) continue;
    Taken entry{junction, {std::string()}, {std::string()}};
    CJctPump* pump = type == kPumpType ? junction->TypedSlot<CJctPump>(kPumpType) : nullptr;
    if (pump) {
      for (std::int16_t k = 1; k <= pump->NumConfigs(); ++k) {
        const CPumpConfiguration* config = pump->PumpConfig(k);
        const std::string old = config ? config->RawDataFileName : std::string("None");
        entry.oldNames.push_back(old);
        if (CommonStrings::IsTextSpecified(old)) {
          reg.RemoveRawDataReference(old, junction->Number(), scenario);
          reg.ChangeRawDataRefsOnDataSetChange(junction->Number(), 1, old, "None");
        }
      }
    } else {
      entry.oldNames.push_back(junction->RawDataFileName);
    }
    // The junction's optimization settings survive the copy.
    if (junction->JctOptimizationLevel() >= 0 && scratch.SpecificJunctionType() && junction->SpecificJunctionType())
      scratch.SpecificJunctionType()->CopyOptimizationData(*junction->SpecificJunctionType());
    junction->CopyMeFrom(scratch, 8);
    if (pump) {
      for (std::int16_t k = 1; k <= pump->NumConfigs(); ++k) {
        CPumpConfiguration* config = pump->PumpConfig(k);
        const std::string key = keyOf(k);
        if (config && !key.empty()) {
          if (CommonStrings::IsTextSpecified(config->RawDataFileName))
            reg.RemoveRawDataReference(config->RawDataFileName, junction->Number(), scenario);
          pump->SetConfigRawDataFileName(k, key);
        } else if (config && CommonStrings::IsTextSpecified(config->RawDataFileName)) {
          // A key the component's line brought names no curve of this model.
          pump->SetConfigRawDataFileName(k, "None");
        }
        entry.newNames.push_back(config ? config->RawDataFileName : std::string("None"));
      }
      junction->UpdateRawDataRefs();
    } else {
      junction->UpdatePipeAreaForLoss(0);
      const std::string old = entry.oldNames[1];
      if (CommonStrings::IsTextSpecified(old)) reg.RemoveRawDataReference(old, junction->Number(), scenario);
      const std::string key = keyOf(1);
      if (!key.empty()) {
        junction->RawDataFileName = key;
        if (CommonStrings::IsTextSpecified(key) || CommonStrings::IsTextSpecified(old)) junction->UpdateRawDataRefs();
      }
      entry.newNames.push_back(junction->RawDataFileName);
    }
    taken.push_back(std::move(entry));
  }
  // The current scenario takes the junctions' new data; then the scenarios below it follow each
  // junction from its old curve data to its new.
  bool changedCurves = false;
  for (const Taken& entry : taken) {
    for (std::size_t k = 1; k < entry.newNames.size(); ++k) {
      if (!keyOf(static_cast<std::int16_t>(k)).empty()) changedCurves = true;
    }
  }
  if (changedCurves) COMPDATA::ScenarioHost().UpdateCurrentScenario();
  for (const Taken& entry : taken) {
    for (std::size_t k = 1; k < entry.newNames.size(); ++k) {
      if (keyOf(static_cast<std::int16_t>(k)).empty()) continue;
      const std::string old =
          k < entry.oldNames.size() && !entry.oldNames[k].empty() ? entry.oldNames[k] : std::string("None");
      reg.ChangeRawDataRefsOnDataSetChange(entry.junction->Number(), 1, old, entry.newNames[k]);
    }
  }
  if (component) {
    if (!keepLoaded) component->UnloadCustomData();
    if (rebuildScratch) COMPDATA::RemoveJctFromTypeArrays(0, true);
  }
  return true;
}

}  // namespace CUSTOM
