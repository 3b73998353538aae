// The Edit menu's Select Flow Path commands: the selection grows from the selected pipes and
// junctions to the chain of legs they lie on, through junctions where exactly two legs meet, up
// to branching points and boundaries. Mode 0 pipes and junctions without the end junctions,
// 1 pipes only, 2 junctions only, 3 pipes and junctions with the end junctions.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <vector>

namespace SOLVMOD {

namespace {

// A branch that brings a flow of its own into the network.
bool PathBranchWithFlow(const CJctCommon& jct) {
  if (jct.JctType != kBranch) return false;
  const CJctBranch* branch = jct.TypedSlot<CJctBranch>(kBranch);
  return branch && branch->BoundaryFlow() != 0.0f && CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits);
}

// A reservoir or assigned pressure that fixes its pressure (no fixed-flow system curve).
bool PathPressureBoundary(const CJctCommon& jct) {
  return (jct.JctType == kReservoir || jct.JctType == kAssignedPressure) && !jct.SystemCurveIsFixedFlow;
}

void PathSelectJct(std::int16_t jctIndex, std::int16_t mode) {
  CJctCommon* jct = JctAt(jctIndex);
  if (!jct || mode == 1) return;
  if (mode == 3 || (jct->NumLegsAtJct() < 3 && !PathPressureBoundary(*jct) && !PathBranchWithFlow(*jct))) {
    jct->Selected = true;
  }
}

// The leg holding a pipe or junction, 0 when none.
std::int16_t PathLegOfPipe(const CPipe& pipe) { return Magnitude(pipe.PipeInWhichLeg); }

// Selects a leg and follows the path beyond both its ends.
void PathSelectLegAndBeyond(std::int16_t legIndex, std::int16_t mode) {
  const CLegObject* leg = Leg(legIndex);
  if (!leg) return;
  SelectLegObjects(legIndex, mode);
  SelectAlongFlowPath(legIndex, leg->FirstJctIndex(), mode);
  SelectAlongFlowPath(legIndex, leg->LastJctIndex(), mode);
}

}  // namespace

void SelectLegObjects(std::int16_t legIndex, std::int16_t mode) {
  const CLegObject* leg = Leg(legIndex);
  if (!leg) return;
  for (std::int16_t k = 1; k <= leg->NumPipes(); ++k) {
    if (CPipe* pipe = PipeAt(leg->PipeIndex(k)); pipe && mode != 2) pipe->Selected = true;
    if (k == 1) PathSelectJct(leg->FirstJctIndex(), mode);
    const std::int16_t farEnd = k == leg->NumPipes() ? leg->LastJctIndex() : leg->JctIndex(k);
    if (farEnd == 0) break;
    PathSelectJct(farEnd, mode);
  }
}

void SelectAlongFlowPath(std::int16_t legIndex, std::int16_t jctIndex, std::int16_t mode) {
  std::vector<bool> visited(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, false);
  std::int16_t previous = legIndex;
  std::int16_t j = jctIndex;
  // Each pass visits a new leg, so the walk ends within the number of legs.
  for (std::int32_t guard = 0; guard <= NumLegs; ++guard) {
    const CJctCommon* jct = JctAt(j);
    if (!jct || jct->NumLegsAtJct() != 2) return;
    std::int16_t next = jct->LegsAtJct(1);
    if (next == previous) next = jct->LegsAtJct(2);
    if (next < 1 || next > NumLegs || visited[static_cast<std::size_t>(next)]) return;
    if (PathPressureBoundary(*jct) || PathBranchWithFlow(*jct)) return;
    SelectLegObjects(next, mode);
    visited[static_cast<std::size_t>(next)] = true;
    previous = next;
    const std::int16_t other = Leg(next)->GetOtherJctIndex(j);
    if (other == j) return;
    j = other;
  }
}

bool SelectFlowPath(std::int16_t mode) {
  if (GLOBAL::NumSelectedPipes <= 0 && GLOBAL::NumSelectedJcts <= 0) return false;
  // The selection lists as they stand; entries outside the model are passed over.
  std::vector<std::int16_t> pipes, jcts;
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i) {
    if (PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)])) pipes.push_back(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    if (JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)])) jcts.push_back(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
  }
  // Junction states shown with results survive the rebuild of the legs.
  const bool keepStates = COMPDATA::OutputControl.ResultsLoaded;
  std::vector<std::int16_t> states(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0);
  if (keepStates) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) states[static_cast<std::size_t>(j)] = JctRef(j).GetJctState();
  }
  SetConnectionIndexes(0, 0);
  DetermineConnectivity(true, false);
  if (keepStates) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctRef(j).PutJctState(states[static_cast<std::size_t>(j)]);
  }
  if (NumLegs < 1) return false;
  for (const std::int16_t p : pipes) PipeRef(p).Selected = false;
  for (const std::int16_t j : jcts) JctRef(j).Selected = false;

  for (const std::int16_t p : pipes) {
    const std::int16_t leg = PathLegOfPipe(PipeRef(p));
    if (leg >= 1 && leg <= NumLegs) PathSelectLegAndBeyond(leg, mode);
  }
  for (const std::int16_t j : jcts) {
    CJctCommon& jct = JctRef(j);
    if (mode != 1) jct.Selected = true;
    if (jct.NumLegsAtJct() == 0) {
      const std::int16_t leg = Magnitude(jct.JctInWhichLeg);
      if (leg >= 1 && leg <= NumLegs) PathSelectLegAndBeyond(leg, mode);
      continue;
    }
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const std::int16_t leg = jct.LegsAtJct(i);
      const CLegObject* legObject = Leg(leg);
      if (!legObject) continue;
      SelectLegObjects(leg, mode);
      const std::int16_t beyond = legObject->FirstJctIndex() == j ? legObject->LastJctIndex() : legObject->FirstJctIndex();
      SelectAlongFlowPath(leg, beyond, mode);
    }
  }
  WORKMOD::SelectAllShownObjects();
  return true;
}

}  // namespace SOLVMOD
