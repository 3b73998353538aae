// The workspace's selection lists, rebuilt from the selected marks of the pipes and junctions.
#include "model/WORKMOD_Model.h"

#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

void SelectAllShownObjects() {
  GLOBAL::SelectedPipes.assign(1, 0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->Selected) GLOBAL::SelectedPipes.push_back(p);
  }
  GLOBAL::NumSelectedPipes = static_cast<std::int16_t>(GLOBAL::SelectedPipes.size() - 1);
  GLOBAL::SelectedJcts.assign(1, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct && jct->Selected) GLOBAL::SelectedJcts.push_back(j);
  }
  GLOBAL::NumSelectedJcts = static_cast<std::int16_t>(GLOBAL::SelectedJcts.size() - 1);
}

}  // namespace WORKMOD
