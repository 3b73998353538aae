// Combining a run of selected pipes in series, joined by selected two-pipe junctions, into the
// first pipe of the run: the junctions' losses become fittings-and-losses items of that pipe and
// the junctions and the other pipes are deleted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/SOLVMOD_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// Junction type codes that take part in combining.
constexpr std::int16_t kBranch = 1, kAreaChange = 5, kBend = 6, kValve = 8, kControlValve = 9, kCheckValve = 10,
                       kOrifice = 12, kVenturi = 13, kScreen = 14, kHeatExchanger = 15, kGeneralComponent = 20;
// The fittings-and-losses reference of a loss taken over from a junction.
constexpr std::int32_t kJunctionLossReference = 800;

void Warn(const std::string& text) { COMMON::ShowMessageBox(text, COMMON::kMsgExclamation); }

std::string NumberText(std::int32_t n) { return std::to_string(n); }

// The loss model of a loss-component or valve junction; 0 for the types without one.
std::int16_t LossModelOf(const CJctCommon& jct) {
  if (const auto* valve = dynamic_cast<const CJctLossValve*>(jct.SpecificJunctionType())) return valve->LossType;
  if (const auto* comp = dynamic_cast<const CJctLossComp*>(jct.SpecificJunctionType())) return comp->LossType();
  return 0;
}

// The reason the junction cannot be combined; empty when it can.
std::string CombineRefusal(const CJctCommon& jct) {
  const std::string number = NumberText(jct.Number());
  switch (jct.JctType) {
    case kBranch:
      if (jct.NumberOfPipes() > 2) return "Cannot combine branch junctions with more than two pipes like junction " + number;
      return {};
    case kAreaChange:
    case kBend: return {};
    case kValve:
    case kCheckValve:
    case kOrifice:
    case kVenturi:
    case kScreen:
    case kHeatExchanger:
    case kGeneralComponent:
      if (LossModelOf(jct) > 1) return "Cannot combine polynomial loss models like junction " + number;
      return {};
    case kControlValve:
      if (jct.SpecialCondition() != 2)
        return "Cannot combine control valves like junction " + number +
               " unless they have a Special Condition set to 'Open - No Control'";
      return {};
    default:
      return "Cannot combine junctions of type " + COMPDATA::GetJctTypeName(jct.JctType) + " like junction " + number;
  }
}

// The loss factor K that the junction adds to the pipe it is merged into (list indexes). A branch
// whose two pipes point the same way has one of them reversed first.
float JunctionK(std::int16_t jctIndex, std::int16_t targetPipe) {
  CJctCommon& jct = *JctAt(jctIndex);
  CJctType* type = jct.SpecificJunctionType();
  const std::int16_t model = LossModelOf(jct);
  switch (jct.JctType) {
    case kBranch: {
      const auto* branch = dynamic_cast<const CJctBranch*>(type);
      if (!branch) return 0;
      const float k = std::max(branch->K_In(1), branch->K_Out(1)) + std::max(branch->K_In(2), branch->K_Out(2));
      const std::int16_t first = jct.PipeIndexSigned(1), second = jct.PipeIndexSigned(2);
      if (first != 0 && second != 0 && (first < 0) == (second < 0)) {
        const std::int16_t reversed = static_cast<std::int16_t>(std::abs(first < 0 ? first : second));
        if (CPipe* p = PipeAt(reversed)) p->ReverseFlow();
      }
      return k;
    }
    case kAreaChange:
    case kBend:
    case kHeatExchanger:
    case kGeneralComponent: {
      const auto* comp = dynamic_cast<const CJctLossComp*>(type);
      return comp ? comp->LossValue(0) : 0.0f;
    }
    case kValve:
    case kCheckValve: {
      const auto* valve = dynamic_cast<const CJctLossValve*>(type);
      if (!valve) return 0;
      const float value = valve->LossValue(0);
      return model == 0 ? SOLVMOD::ConvertCvToK(targetPipe, value) : value;
    }
    case kControlValve: {
      const auto* valve = dynamic_cast<const CJctControlValve*>(type);
      if (!valve || valve->LossType == -1) return 0;
      if (valve->LossType == 1) return valve->FullOpenLoss;
      return valve->LossType == 0 ? SOLVMOD::ConvertCvToK(targetPipe, valve->FullOpenLoss) : 0.0f;
    }
    case kOrifice:
    case kScreen: {
      const auto* comp = dynamic_cast<const CJctLossComp*>(type);
      if (!comp) return 0;
      if (model != 0) return comp->LossValue(0);
      // A discharge coefficient: K from it and the ratio of the junction's flow area to that of
      // its first pipe (1 when the junction's area is not given).
      float area = 0;
      std::string units;
      if (const auto* orifice = dynamic_cast<const CJctOrifice*>(type)) area = orifice->FlowAreaSolver(), units = orifice->FlowAreaUnits();
      if (const auto* screen = dynamic_cast<const CJctScreen*>(type)) area = screen->FlowAreaSolver(), units = screen->FlowAreaUnits();
      float ratio = 1;
      if (PipeText::IsSpecified(units)) {
        const CPipe* first = PipeAt(static_cast<std::int16_t>(std::abs(jct.PipeIndexSigned(1))));
        const double pipeArea = first ? first->Area(1) : 0.0;
        ratio = pipeArea > 0 ? static_cast<float>(area / pipeArea) : 1.0f;
      }
      return Junction::CalcLossFromCdAndAreaRatio(comp->LossValue(0), ratio);
    }
    case kVenturi: {
      const auto* comp = dynamic_cast<const CJctLossComp*>(type);
      if (!comp) return 0;
      return model == 0 ? Junction::CalcLossFromCdAndAreaRatio(comp->LossValue(0), 1.0f) : comp->LossValue(0);
    }
    default: return 0;
  }
}

// The other end of a pipe from a junction (list indexes); 0 at a free end.
std::int16_t FarEnd(const CPipe& pipe, std::int16_t jctIndex) {
  const std::int16_t up = static_cast<std::int16_t>(std::abs(pipe.UpstreamJctIndex));
  const std::int16_t down = static_cast<std::int16_t>(std::abs(pipe.DownstreamJctIndex));
  return up == jctIndex ? down : up;
}

bool Contains(const std::vector<std::int16_t>& list, std::int16_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The entries of a 1-based index list (slot 0 unused) up to its count.
std::vector<std::int16_t> Entries(const std::vector<std::int16_t>& list, std::int16_t count) {
  std::vector<std::int16_t> out;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

// Set once the run starts to change.
bool gRunRecorded = false;

// True when the run was changed.
bool CombineChecked() {
  gRunRecorded = false;
  SOLVMOD::SetConnectionIndexes(0, 0);
  COMPDATA::UpdateAllConnections(false);
  std::vector<std::int16_t> pipeList, jctList;
  const std::int16_t numPipes = GLOBAL::NumSelectedPipes > 0 ? GetSortedPipeList(1, pipeList, true) : 0;
  const std::int16_t numJcts = GLOBAL::NumSelectedJcts > 0 ? GetSortedJctList(1, jctList, true) : 0;
  const std::vector<std::int16_t> pipes = Entries(pipeList, numPipes), jcts = Entries(jctList, numJcts);

  // Every pipe of the run has the bore of the first.
  if (!pipes.empty()) {
    const double first = PipeAt(pipes.front())->IDFeet(3);
    for (std::int16_t p : pipes) {
      const double id = PipeAt(p)->IDFeet(3);
      if (!PipeText::AreValuesClose(id, first, 0.99999)) {
        Warn("Cannot combine selected pipes. Diameters of these pipes are different: " + NumberText(PipeAt(p)->Number()) +
             " and " + NumberText(PipeAt(pipes.front())->Number()));
        return false;
      }
    }
  }
  const std::size_t p = pipes.size(), j = jcts.size();
  if (p < j + 1) {
    Warn("There are too many selected junctions compared to number of selected pipes. Do not select junctions at endpoints.");
    return false;
  }
  if (p > j + 1) {
    Warn("There are not enough selected junctions compared to number of selected pipes. Select all junctions between pipes.");
    return false;
  }

  // The run starts at the first pipe with a selected junction at one end only.
  std::vector<std::int16_t> chainPipes, chainJcts;
  for (std::int16_t pipe : pipes) {
    const CPipe& pp = *PipeAt(pipe);
    const std::int16_t up = static_cast<std::int16_t>(std::abs(pp.UpstreamJctIndex));
    const std::int16_t down = static_cast<std::int16_t>(std::abs(pp.DownstreamJctIndex));
    const bool atUp = up > 0 && Contains(jcts, up), atDown = down > 0 && Contains(jcts, down);
    if (!atUp && !atDown) {
      Warn("No connecting junctions for pipe " + NumberText(pp.Number()) + " are selected. Cannot combine.");
      return false;
    }
    if (chainPipes.empty() && atUp != atDown) {
      chainPipes.push_back(pipe);
      chainJcts.push_back(atUp ? up : down);
    }
  }
  // The walk along the run: the next pipe is the junction's other pipe, the next junction the
  // far end of that pipe. A run is never longer than the selection.
  while (!chainPipes.empty() && chainPipes.size() < p && chainJcts.size() == chainPipes.size()) {
    CJctCommon& at = *JctAt(chainJcts.back());
    at.SetConnectedPipes(false);
    std::int16_t next = at.NumberOfPipes() >= 1 ? static_cast<std::int16_t>(std::abs(at.PipeIndexSigned(1))) : 0;
    if (next == chainPipes.back()) next = at.NumberOfPipes() >= 2 ? static_cast<std::int16_t>(std::abs(at.PipeIndexSigned(2))) : 0;
    if (next <= 0 || !PipeAt(next) || Contains(chainPipes, next)) break;
    chainPipes.push_back(next);
    if (chainPipes.size() < p) {
      const std::int16_t far = FarEnd(*PipeAt(next), chainJcts.back());
      if (far <= 0 || Contains(chainJcts, far)) break;
      chainJcts.push_back(far);
    }
  }
  for (std::int16_t pipe : pipes)
    if (!Contains(chainPipes, pipe)) {
      Warn("Could not find pipe " + NumberText(PipeAt(pipe)->Number()) + " in the connecting pipes. Cannot combine.");
      return false;
    }
  for (std::int16_t jct : jcts)
    if (!Contains(chainJcts, jct)) {
      Warn("Could not find junction " + NumberText(JctAt(jct)->Number()) + " in the connecting junctions. Cannot combine.");
      return false;
    }
  for (std::int16_t jct : chainJcts) {
    const std::string refusal = CombineRefusal(*JctAt(jct));
    if (!refusal.empty()) {
      Warn(refusal);
      return false;
    }
  }

  // Where each pipe from the second on goes, by numbers (deleting changes list indexes): the pipe
  // it is merged into and the junction between.
  struct Merge {
    std::int16_t pipe, target, jct;
  };
  std::vector<Merge> merges;
  for (std::size_t k = 1; k < chainPipes.size(); ++k)
    merges.push_back({PipeAt(chainPipes[k])->Number(), PipeAt(chainPipes[k - 1])->Number(), JctAt(chainJcts[k - 1])->Number()});
  if (merges.empty()) return false;
  gRunRecorded = true;
  for (std::size_t k = 0; k < merges.size(); ++k) {
    const Merge m = merges[k];
    const std::int16_t q = GetPipeIndex(m.pipe), t = GetPipeIndex(m.target), x = GetJctIndex(m.jct);
    if (q <= 0 || t <= 0 || x <= 0) continue;
    float k_ = JunctionK(x, t);
    k_ = k_ * JctAt(x)->DesignFactor;
    if (PipeAt(t)->DesignFactorLosses != 0) k_ /= PipeAt(t)->DesignFactorLosses;
    std::string problem;
    PipeAt(t)->LumpData(*PipeAt(q), problem);
    if (!problem.empty()) {
      // The pipe stays with its junction; the run is combined up to here.
      Warn(problem + "\r\n\r\nPipe " + NumberText(m.pipe) + " was not combined into pipe " + NumberText(m.target) + ".");
      return true;
    }
    std::int32_t category = 0;
    PipeAt(t)->AddNewLossToPipe(kJunctionLossReference, 1, category, k_, -1.0f);
    // The rest of the run ends in the surviving pipe as well.
    for (std::size_t later = k + 1; later < merges.size(); ++later)
      if (merges[later].target == m.pipe) merges[later].target = m.target;
    bool closedChanged = false;
    DeleteJunction(x, closedChanged, false);
    DeletePipe(GetPipeIndex(m.pipe), closedChanged);
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) PipeAt(i)->SetConnectedJcts(true);
    COMPDATA::UpdateAllConnections(false);
  }
  return true;
}

}  // namespace

bool CombineSelectedPipes() {
  try {
    return CombineChecked();
  } catch (const std::exception& e) {
    Warn(std::string("The following error occurred while combining pipes:\r\n\r\n\t") + e.what() +
         "\r\n\r\nCombining process aborted. Please report this problem to Velmora.");
    // What was merged until then stays merged.
    return gRunRecorded;
  }
}

void RebuildConnections() {
  CombineSelectedPipes();
  SOLVMOD::SetConnectionIndexes(0, 0);
  if (COMPDATA::WorkspacePrefs.AutoAdjust != 0) ConnectAllPipes();
  ArrangeWorkspace();
  bool cancelled = false;
  COMPDATA::MarkModelChanged(true, false, cancelled);
  if (PRIMARY::IsToolChecked(kShowObjectStatusTool)) COMPDATA::UpdateAllConnections(true);
  // Combining cannot be undone, and the undo data of the edit before names pipes and junctions
  // that may be gone: whether the run was combined or refused, Undo has nothing left to do.
  ClearUndo();
  RedrawWorkspace();
  ClearSelection();
  COMMON::ShowMessageBox("Done!", COMMON::kMsgOkOnly);
}

}  // namespace WORKMOD
