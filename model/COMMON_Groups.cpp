// Common services: groups as objects of goal seek and control.
#include "model/COMMON_Model.h"
#include "common/GLOBAL.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"

namespace COMMON {

// The order of the tests decides which code wins: a group with sub-groups gives -5 even when it
// has no members, and a missing member gives -3 before a mix of pipes and junctions can give -2.
std::int16_t ValidateGroupForGoal(std::int16_t groupIndex, bool checkScenario) {
  const CGroup* group = COMPDATA::GroupManager.Group(groupIndex);
  if (!group) return -4;
  if (group->NumSubGroups() > 0) return -5;
  if (group->NumPipes() == 0 && group->NumJcts() == 0) return -4;
  if (checkScenario) {
    for (int i = 1; i <= group->NumPipes(); ++i)
      if (WORKMOD::GetPipeIndex(group->PipeTag(i)) == 0) return -3;
    for (int i = 1; i <= group->NumJcts(); ++i)
      if (WORKMOD::GetJctIndex(group->JctTag(i)) == 0) return -3;
  }
  if (group->NumPipes() > 0 && group->NumJcts() > 0) return -2;
  if (group->NumPipes() > 0) return 0;

  // Junctions only: one type code for all of them, else -1.
  if (GLOBAL::NumJcts <= 0) return -1;
  // Gives -1 for a number that leads to no junction in JctList, so without checkScenario a missing
  // first member still ends in -1 below.
  auto typeOf = [](std::int32_t number) -> std::int16_t {
    std::int16_t index = WORKMOD::GetJctIndex(number);
    if (index <= 0 || index >= static_cast<int>(GLOBAL::JctList.size()) || !GLOBAL::JctList[static_cast<std::size_t>(index)])
      return -1;
    return GLOBAL::JctList[static_cast<std::size_t>(index)]->JctType;
  };
  std::int16_t type = typeOf(group->JctTag(1));
  if (type < 1) return -1;
  // Types 3, 3, 5 give -1 at the third member; 3, 3, 3 give 3.
  for (int i = 2; i <= group->NumJcts(); ++i)
    if (typeOf(group->JctTag(i)) != type) return -1;
  return type;
}

}  // namespace COMMON
