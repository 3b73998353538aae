// Library components and the junctions of the model tied to them.
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"

namespace CUSTOM {

std::string BuildComponentData(CJctCommon& junction) {
  const std::int16_t version = junction.SpecificJunctionType() ? junction.SpecificJunctionType()->JctTypeVerNum
                                                               : junction.JctDataVersion;
  return "," + GLOBAL::VersionCode + "," + std::to_string(version) + ",0" + junction.BuildData(true);
}

bool JunctionMatchesComponent(CJctCommon& junction, CCustomJct& component) {
  const CJctType* mine = junction.SpecificJunctionType();
  const CJctType* theirs = component.InternalJctObj();
  if (!mine || !theirs || junction.JctType != component.JctType) return false;
  return mine->RemoveNonCustomData(mine->BuildJctTypeData(true)) ==
         theirs->RemoveNonCustomData(theirs->BuildJctTypeData(true));
}

bool ApplyCustomComponent(std::int16_t componentIndex, const std::vector<std::int16_t>& jctIndexes) {
  if (componentIndex < 1 || static_cast<std::size_t>(componentIndex) >= COMPDATA::CustomJcts.size()) return false;
  CCustomJct* component = COMPDATA::CustomJcts[static_cast<std::size_t>(componentIndex)].get();
  if (!component) return false;
  bool applied = true;
  for (std::int16_t index : jctIndexes) {
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    CJctCommon* junction = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    if (!junction || junction->JctType != component->JctType ||
        !DBText::EqualNoCase(junction->CustomName, component->CustomName))
      continue;
    // A fresh reading for each junction, so that no two junctions share one type object.
    std::int16_t err = 0;
    component->SetUpCustomData(err);
    if (err != 0 || !component->InternalJctObj()) {
      component->UnloadCustomData();
      applied = false;
      break;
    }
    junction->SetInternalToCustomJct(*component);
    junction->CustomName = component->CustomName;
    component->UnloadCustomData();
  }
  return applied;
}

}  // namespace CUSTOM
