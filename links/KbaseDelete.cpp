/*
 * Finds the model objects whose KbaseComponentType is 0 or more and ends that link, either in the
 * model alone or in the project as well. Deletion opens the project, removes the areas by item
 * name, then disconnects the whole selection through the same function the model-only path uses,
 * and closes the project on both exits.
 */
#include "links/KbaseDelete.h"

#include <algorithm>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "links/Kbase.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace Kbase {

LinkedSelection LinkedObjects() {
  LinkedSelection linked;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->KbaseComponentType >= 0) linked.Pipes.push_back(p);
  }
  // Empty slots were left out above, so the comparison can follow both pointers without a check.
  std::sort(linked.Pipes.begin(), linked.Pipes.end(), [](std::int16_t a, std::int16_t b) {
    return GLOBAL::PipeList[static_cast<std::size_t>(a)]->Number() < GLOBAL::PipeList[static_cast<std::size_t>(b)]->Number();
  });
  // This order of type codes gives the order of the groups; sorting inside the loop keeps them
  // from mixing.
  for (const std::int16_t type : {17, 15, 2, 4, 3, 16}) {
    std::vector<std::int16_t> group;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct && jct->JctType == type && jct->KbaseComponentType >= 0) group.push_back(j);
    }
    std::sort(group.begin(), group.end(), [](std::int16_t a, std::int16_t b) {
      return GLOBAL::JctList[static_cast<std::size_t>(a)]->Number() < GLOBAL::JctList[static_cast<std::size_t>(b)]->Number();
    });
    linked.Jcts.insert(linked.Jcts.end(), group.begin(), group.end());
  }
  return linked;
}

void DisconnectKbaseObjects(const LinkedSelection& chosen) {
  for (const std::int16_t p : chosen.Pipes) {
    if (p >= 1 && p <= GLOBAL::NumPipes && GLOBAL::PipeList[static_cast<std::size_t>(p)]) {
      GLOBAL::PipeList[static_cast<std::size_t>(p)]->KbaseComponentType = -1;
    }
  }
  for (const std::int16_t j : chosen.Jcts) {
    if (j >= 1 && j <= GLOBAL::NumJcts && GLOBAL::JctList[static_cast<std::size_t>(j)]) {
      GLOBAL::JctList[static_cast<std::size_t>(j)]->KbaseComponentType = -1;
    }
  }
  if (!chosen.Pipes.empty() || !chosen.Jcts.empty()) GLOBAL::DataSaved = false;
}

bool DeleteKbaseObjects(const LinkedSelection& chosen) {
  if (!InitKbaseProject()) {
    COMMON::ShowMessageBox(InitFailureMessage(), COMMON::kMsgExclamation);
    CloseKbaseProject();
    return false;
  }
  CostEstimator::Connection& project = *KbaseProject();
  auto remove = [&project](const std::string& name) {
    const CostEstimator::Item area{name, CostEstimator::kArea, std::string(), std::string()};
    // An object whose area is no longer in the project is passed over here, yet still disconnected
    // below.
    if (!project.FindItem(area)) return;
    // The components go first, while the area that holds them still exists.
    DeleteKbaseAreaComponents(area);
    project.DeleteItem(area);
  };
  for (const std::int16_t p : chosen.Pipes) remove(GetKbasePipeItemName(p));
  for (const std::int16_t j : chosen.Jcts) remove(GetKbaseJctItemName(j));
  DisconnectKbaseObjects(chosen);
  CloseKbaseProject();
  return true;
}

}  // namespace Kbase
