// Deleting the selection, and the removal of one junction or pipe that paste, combine and the
// junction change use as well.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// Takes the number out of every scenario below the current one (their lines and curve data
// references go with it), then marks it deleted in the current scenario or removes it there.
void ForgetNumber(CTagRegister* reg, std::int16_t kind, std::int16_t number, bool removeNumber) {
  if (!reg || number == 0) return;
  const std::string current = RegisterScenarioPath(kind);
  if (CTagRegisterHost* host = reg->Host()) {
    for (std::int16_t position = 1; position <= host->NumScenarios(); ++position) {
      const std::string path = host->ScenarioFullPath(position);
      if (!host->IsScenarioADescendantOf(path, current)) continue;
      host->RemoveScenarioJctPipe(position, kind, number);
      reg->DeleteTag(number, path, false);
      host->RemoveAllReferencesOfTag(number, kind, position);
    }
  }
  reg->DeleteTag(number, current, !removeNumber);
}

std::vector<std::int16_t> SortedSelection(const std::vector<std::int16_t>& list, std::int16_t count) {
  std::vector<std::int16_t> sorted;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) sorted.push_back(list[static_cast<std::size_t>(i)]);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  return sorted;
}

}  // namespace

void RemoveObjectLabel(std::int16_t signedIndex) {
  std::int16_t* own = nullptr;
  if (signedIndex < 1) {
    if (CPipe* p = PipeAt(-signedIndex)) own = &p->WSLabelIndex;
  } else if (CJctCommon* j = JctAt(signedIndex)) {
    own = &j->WSLabelIndex;
  }
  if (!own || *own == 0) return;
  const std::int16_t freed = *own;
  *own = 0;
  // The object holding the last label takes the freed one, so the labels stay 1 to the count.
  if (freed != WorkspaceLabelCount) {
    bool moved = false;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes && !moved; ++i)
      if (CPipe* p = PipeAt(i); p && p->WSLabelIndex == WorkspaceLabelCount) {
        p->WSLabelIndex = freed;
        moved = true;
      }
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts && !moved; ++i)
      if (CJctCommon* j = JctAt(i); j && j->WSLabelIndex == WorkspaceLabelCount) {
        j->WSLabelIndex = freed;
        moved = true;
      }
  }
  if (WorkspaceLabelCount > 0) --WorkspaceLabelCount;
}

void RemoveJctImage(std::int16_t jctIndex) {
  CJctCommon* j = JctAt(jctIndex);
  if (!j) return;
  // A picture shared through the icon cache loses this junction as a user.
  if (COMPDATA::WorkspacePrefs.IconSource == 2)
    COMPDATA::IconManager.RemoveJctIcon(j->Number(), j->JctType, j->IconIndex, j->IconRotation, false);
  j->ImageIndex = 0;
}

void DeleteJunction(std::int16_t jctIndex, bool& closedChanged, bool removeNumber) {
  CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return;
  if (jct->SpecialCondition() > 0) closedChanged = true;
  jct->RemoveAllPipes();
  RemoveObjectLabel(jctIndex);
  RemoveJctImage(jctIndex);
  const std::int16_t number = jct->Number();
  ForgetNumber(COMPDATA::JctTagRegister.get(), 1, number, removeNumber);
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  for (const std::string& key : JctRawDataKeys(*jct))
    if (CommonStrings::IsTextSpecified(key)) COMPDATA::RawDataManager().RemoveRawDataReference(key, number, scenario);
  jct->Selected = false;
  COMPDATA::RemoveJctFromTypeArrays(jctIndex, false);
  // The junction moved into the freed place answers to its number at its new index.
  if (CJctCommon* moved = JctAt(jctIndex); moved && COMPDATA::JctTagRegister)
    COMPDATA::JctTagRegister->UpdateTagIndexMap(moved->Number(), jctIndex);
}

void DeletePipe(std::int16_t pipeIndex, bool& closedChanged, bool removeNumber) {
  CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return;
  if (pipe->SetConnectedJcts(true)) closedChanged = true;
  if (CJctCommon* up = JctAt(pipe->UpstreamJctIndex); up && up->RemovePipe(static_cast<std::int16_t>(-pipe->Number())))
    closedChanged = true;
  if (CJctCommon* down = JctAt(pipe->DownstreamJctIndex); down && down->RemovePipe(pipe->Number())) closedChanged = true;
  if (pipe->SpecialCondition() > 0) closedChanged = true;
  RemoveObjectLabel(static_cast<std::int16_t>(-pipeIndex));
  ForgetNumber(COMPDATA::PipeTagRegister.get(), 2, pipe->Number(), removeNumber);
  const std::int16_t last = GLOBAL::NumPipes;
  if (pipeIndex < last) {
    GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)] = std::move(GLOBAL::PipeList[static_cast<std::size_t>(last)]);
    CPipe& moved = *GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
    moved.PipeIndex = pipeIndex;
    if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->UpdateTagIndexMap(moved.Number(), pipeIndex);
    // The junctions at its ends find it at its new index.
    for (const std::int16_t label : {moved.UpstreamJctLabel, moved.DownstreamJctLabel}) {
      CJctCommon* end = JctAt(GetJctIndex(label));
      if (!end || label == 0) continue;
      if (const std::int16_t slot = end->PipeConnectedAt(moved.Number()); slot > 0) end->SetPipeIndex(slot, pipeIndex);
    }
  } else {
    GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].reset();
  }
  GLOBAL::NumPipes = static_cast<std::int16_t>(last - 1);
  GLOBAL::PipeList.resize(static_cast<std::size_t>(std::max<int>(GLOBAL::NumPipes, 1)) + 1);
}

void DeleteSelection() {
  if (!IsAnythingSelected()) return;
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, false, false, cancelled, false);
  const std::vector<std::int16_t> jcts = SortedSelection(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  const std::vector<std::int16_t> pipes = SortedSelection(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  const std::vector<std::int16_t> notes = SelectedAnnotationList();
  std::string text;
  if (const std::int32_t error = BuildClipboardData(text); error == 14) {
    // The undo text did not fit: the user may delete without it.
    constexpr int kYesNo = 4, kAnswerYes = 6;
    if (COMMON::ShowMessageBox("Information to undo the delete operation exceeds available memory. Continue without undo?",
                               kYesNo + COMMON::kMsgQuestion) != kAnswerYes)
      return;
  } else if (error != 0) {
    return;
  } else {
    UndoText() = text;
    UndoFlag() = kUndoDelete;
    RedoFlag() = 0;
  }
  try {
    // From the highest index down: the object moved into a freed place is never one still to go.
    bool closedChanged = false;
    for (auto it = jcts.rbegin(); it != jcts.rend(); ++it) DeleteJunction(*it, closedChanged, false);
    for (auto it = pipes.rbegin(); it != pipes.rend(); ++it) DeletePipe(*it, closedChanged);
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) COMPDATA::AnnotateMgr.SwitchAndDeleteAnnotation(*it);
  } catch (const std::exception& e) {
    UndoText().clear();
    UndoFlag() = 0;
    RedoFlag() = 0;
    ReportEditError("The following error occurred performing this operation:", e.what());
  }
  UnselectAll();
  // Pipes left by a deleted junction no longer name it.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) PipeAt(i)->SetConnectedJcts(true);
  RefreshAfterEdit(true);
  // The objects left are checked at once: with the undefined ones deleted the check list, and
  // with it the status bar, says the pipes and junctions are defined.
  AreAllObjectsDefined(true);
}

}  // namespace WORKMOD
