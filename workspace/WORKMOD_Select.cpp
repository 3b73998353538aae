// The Workspace selection: the marks on the objects and the index lists that follow them, the
// saved selection, the tools whose state follows the selection, the refresh of a junction's
// status after an edit and the capacity checks for new objects.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {


// The callback lives in a function-local static, built on first use, so it can be set at any time,
// even during static initialization.
std::function<void(bool)>& LockToolUpdater() {
  static std::function<void(bool)> updater;
  return updater;
}

// Appends an index at the end of a 1-based list whose count may be shorter than the list.
void Append(std::vector<std::int16_t>& list, std::int16_t& count, std::int16_t index) {
  // Entries start at 1 and slot 0 is a filler. With count 2 in a list of five elements, the new
  // index overwrites slot 3, whatever was left there; the list grows only when that slot does not
  // exist yet.
  ++count;
  if (list.size() <= static_cast<std::size_t>(count)) list.resize(static_cast<std::size_t>(count) + 1, 0);
  list[static_cast<std::size_t>(count)] = index;
}

// Takes an index out: its place receives the last entry.
void Remove(std::vector<std::int16_t>& list, std::int16_t& count, std::int16_t index) {
  if (count <= 1) {
    count = 0;
    return;
  }
  for (std::int16_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) {
    if (list[static_cast<std::size_t>(i)] != index) continue;
    // Order is not kept. Removing 4 from {0, 4, 7, 9} with count 3 leaves {0, 9, 7, 9} with count
    // 2; the last slot is stale, so readers have to stop at the count and not at the size of the
    // list.
    list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(count)];
    --count;
    return;
  }
}

}  // namespace

void SetLockToolUpdater(std::function<void(bool)> updater) { LockToolUpdater() = std::move(updater); }

// A callback that has been set replaces the check mark of tool 1608; the tool is touched directly
// only while no callback is set.
void UpdateLockToolState(bool anySelectedLocked) {
  if (LockToolUpdater()) LockToolUpdater()(anySelectedLocked);
  else PRIMARY::SetToolCheck(1608, anySelectedLocked);
}

// The mark on the pipe and its list entry are set together. There is no search for an earlier
// entry, so adding a pipe that is already listed gives it a second one.
void AddPipeToSelection(std::int16_t index) {
  CPipe* p = PipeAt(index);
  if (!p) return;
  p->Selected = true;
  if (GLOBAL::SelectedPipes.empty()) GLOBAL::SelectedPipes.push_back(0);
  Append(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes, index);
}

void AddJctToSelection(std::int16_t index) {
  CJctCommon* j = JctAt(index);
  if (!j) return;
  j->Selected = true;
  if (GLOBAL::SelectedJcts.empty()) GLOBAL::SelectedJcts.push_back(0);
  Append(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts, index);
}

// The list entry is taken out even when no pipe is found at the index; only the mark depends on
// the pipe.
void RemovePipeFromSelection(std::int16_t index) {
  if (CPipe* p = PipeAt(index)) p->Selected = false;
  Remove(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes, index);
}

void RemoveJctFromSelection(std::int16_t index) {
  if (CJctCommon* j = JctAt(index)) j->Selected = false;
  Remove(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts, index);
}

void AddAnnotationToSelection(std::int16_t index) {
  CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(index);
  if (!a) return;
  a->Selected = true;
  if (GLOBAL::SelectedAnnotations.empty()) GLOBAL::SelectedAnnotations.push_back(0);
  Append(GLOBAL::SelectedAnnotations, GLOBAL::NumSelectedAnnotations, index);
}

// Unlike pipes and junctions, the annotation is not taken out of its index list here; its mark is
// cleared before SelectAllShownObjects runs.
void RemoveAnnotationFromSelection(std::int16_t index) {
  if (CAnnotation* a = COMPDATA::AnnotateMgr.Annotation(index)) a->Selected = false;
  SelectAllShownObjects();
}

// A fast clear empties the lists and resets the tools, but leaves the marks on the objects, saves
// nothing and does not redraw. The full clear calls SaveSelection first, while the lists and
// counts are still filled.
void ClearSelection(bool fast) {
  if (!fast) SaveSelection();
  GLOBAL::NumSelectedPipes = 0;
  GLOBAL::NumSelectedJcts = 0;
  GLOBAL::NumSelectedAnnotations = 0;
  GLOBAL::SelectedPipes.assign(1, 0);
  GLOBAL::SelectedJcts.assign(1, 0);
  GLOBAL::SelectedAnnotations.assign(1, 0);
  if (!fast) {
    // The objects that lose their mark are drawn again in their own colours.
    bool unmarked = false;
    // The lists are already empty here, so the marks are found by going through all pipes and
    // junctions.
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (CPipe* p = PipeAt(i); p && p->Selected) {
        p->Selected = false;
        unmarked = true;
      }
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
      if (CJctCommon* j = JctAt(i); j && j->Selected) {
        j->Selected = false;
        unmarked = true;
      }
    if (COMPDATA::AnnotateMgr.NumSelectedAnnotations() > 0) {
      COMPDATA::AnnotateMgr.UnselectAll();
      unmarked = true;
    }
    if (unmarked) RedrawWorkspace(false, 0, 0, false, false);
  }
  PRIMARY::SetToolCaption(1110, "Specia&l Conditions");
  // Index 0 switches both the lock and the special conditions tool off, whatever the kind.
  UpdateObjectToolStates(0, 0, false);
  HideHandles(true);
  UpdateEditMenus();
}

// The sign tells the kind: 5 is junction 5 and -5 is pipe 5. Without `keep` the old selection is
// cleared before the index is checked, so an index without an object leaves nothing selected and
// returns without the final redraw.
void SelectSingleObject(std::int16_t signedIndex, bool keep) {
  if (!keep) ClearSelection();
  if (signedIndex > 0) {
    if (!JctAt(signedIndex)) return;
    if (!keep) {
      GLOBAL::SelectedJcts.assign(1, 0);
      GLOBAL::NumSelectedJcts = 0;
    }
    AddJctToSelection(signedIndex);
    UpdateObjectToolStates(1, signedIndex, true);
  } else if (signedIndex < 0) {
    const auto p = static_cast<std::int16_t>(-signedIndex);
    if (!PipeAt(p)) return;
    UpdateObjectToolStates(2, p, true);
    if (!keep) {
      GLOBAL::SelectedPipes.assign(1, 0);
      GLOBAL::NumSelectedPipes = 0;
    }
    AddPipeToSelection(p);
  }
  // Added to a selection that holds a locked object, the Lock Object tool stays checked.
  if (keep) UpdateLockToolState(IsAnySelectedLocked());
  RedrawWorkspace(true, signedIndex > 0 ? 1 : 2, signedIndex, false, false);
}

// Exchanges the current selection with the saved one, or does nothing when none is saved. With
// `keep` the old selection becomes the saved one, so a second call brings it back; otherwise the
// saved selection is used up. The lists and marks change here, but the redraw is left to the
// caller.
void SwapSelection(bool keep) {
  if (SavedSelectionPipes + SavedSelectionJcts + SavedSelectionAnnotations <= 0) return;
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  const auto current = [](const std::vector<std::int16_t>& list, std::int16_t count) {
    // Copies slot 0 and the counted entries only: a count of 2 gives three elements, even if the
    // list holds more stale ones. The smaller of the two sizes keeps the copy inside the list.
    return std::vector<std::int16_t>(list.begin(), list.begin() + std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max<std::int16_t>(count, 0)) + 1));
  };
  std::vector<std::int16_t> oldPipes = current(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  std::vector<std::int16_t> oldJcts = current(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  std::vector<std::int16_t> oldAnnotations = current(GLOBAL::SelectedAnnotations, GLOBAL::NumSelectedAnnotations);
  for (std::size_t i = 1; i < oldPipes.size(); ++i)
    if (CPipe* p = PipeAt(oldPipes[i])) p->Selected = false;
  for (std::size_t i = 1; i < oldJcts.size(); ++i)
    if (CJctCommon* j = JctAt(oldJcts[i])) j->Selected = false;
  for (std::int16_t i = 1; i <= notes.NumAnnotations(); ++i) notes.Annotation(i)->Selected = false;
  // Each copy still has its slot 0, so three elements in total mean that nothing was selected.
  const bool oldEmpty = oldPipes.size() + oldJcts.size() + oldAnnotations.size() <= 3;
  GLOBAL::SelectedPipes.assign(1, 0);
  GLOBAL::NumSelectedPipes = 0;
  for (std::size_t i = 1; i < SavedPipes.size(); ++i) {
    std::int16_t index = SavedPipes[i];
    if (index < 1 || index > GLOBAL::NumPipes) continue;
    // Indexes can shift after the selection was saved. If index 4 was saved with number 20 but now
    // holds number 25, the pipe numbered 20 is looked up instead, and it is left out when the
    // lookup gives no index of 1 or more.
    if (PipeAt(index) && PipeAt(index)->Number() != SavedPipeNumbers[i]) index = GetPipeIndex(SavedPipeNumbers[i]);
    if (index >= 1) Append(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes, index);
  }
  GLOBAL::SelectedJcts.assign(1, 0);
  GLOBAL::NumSelectedJcts = 0;
  for (std::size_t i = 1; i < SavedJcts.size(); ++i) {
    std::int16_t index = SavedJcts[i];
    if (index < 1 || index > GLOBAL::NumJcts) continue;
    if (JctAt(index) && JctAt(index)->Number() != SavedJctNumbers[i]) index = GetJctIndex(SavedJctNumbers[i]);
    if (index >= 1) Append(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts, index);
  }
  GLOBAL::SelectedAnnotations.assign(1, 0);
  GLOBAL::NumSelectedAnnotations = 0;
  // Annotations are saved without a number, so only the range of the index can be checked.
  for (std::size_t i = 1; i < SavedAnnotations.size(); ++i)
    if (SavedAnnotations[i] >= 1 && SavedAnnotations[i] <= notes.NumAnnotations())
      Append(GLOBAL::SelectedAnnotations, GLOBAL::NumSelectedAnnotations, SavedAnnotations[i]);
  // The saved lists may be overwritten only now, after the new selection has been built from them;
  // the old selection comes from the copies made at the start.
  SavedPipes.assign(1, 0);
  SavedPipeNumbers.assign(1, 0);
  SavedJcts.assign(1, 0);
  SavedJctNumbers.assign(1, 0);
  SavedAnnotations.assign(1, 0);
  if (keep && !oldEmpty) {
    for (std::size_t i = 1; i < oldPipes.size(); ++i)
      if (const CPipe* p = PipeAt(oldPipes[i])) {
        SavedPipes.push_back(oldPipes[i]);
        SavedPipeNumbers.push_back(p->Number());
      }
    for (std::size_t i = 1; i < oldJcts.size(); ++i)
      if (const CJctCommon* j = JctAt(oldJcts[i])) {
        SavedJcts.push_back(oldJcts[i]);
        SavedJctNumbers.push_back(j->Number());
      }
    for (std::size_t i = 1; i < oldAnnotations.size(); ++i)
      if (notes.Annotation(oldAnnotations[i])) SavedAnnotations.push_back(oldAnnotations[i]);
  }
  // Slot 0 is not counted, so lists that were not refilled give 0 and there is no saved selection
  // any more.
  SavedSelectionPipes = static_cast<std::int16_t>(SavedPipes.size() - 1);
  SavedSelectionJcts = static_cast<std::int16_t>(SavedJcts.size() - 1);
  SavedSelectionAnnotations = static_cast<std::int16_t>(SavedAnnotations.size() - 1);
  // The marks are set last, from the finished lists, so that they agree with the indexes found by
  // number.
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes; ++i)
    if (CPipe* p = PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)])) p->Selected = true;
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedJcts; ++i)
    if (CJctCommon* j = JctAt(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)])) j->Selected = true;
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedAnnotations; ++i)
    if (CAnnotation* a = notes.Annotation(GLOBAL::SelectedAnnotations[static_cast<std::size_t>(i)])) a->Selected = true;
}

void SwapWithSavedSelection() {
  SwapSelection(true);
  RedrawWorkspace();
}

// The caption is built anew from the plain text, so endings do not pile up. The ending names what
// the tool would do next and appears only for a single pipe or junction: with one pipe selected
// and the condition on, it reads "(open pipe)".
void SetSpecialConditionsTool(bool on) {
  PRIMARY::SetToolCheck(1110, on);
  std::string caption = "Specia&l Conditions";
  if (GLOBAL::NumSelectedPipes == 1 && GLOBAL::NumSelectedJcts == 0) caption += on ? " (open pipe)" : " (close pipe)";
  else if (GLOBAL::NumSelectedJcts == 1 && GLOBAL::NumSelectedPipes == 0) caption += on ? " (turn on)" : " (turn off)";
  PRIMARY::SetToolCaption(1110, caption);
}

// Kind 1 is a junction and kind 2 a pipe, whose index may also come negative. Without `reset` the
// tools are only ever switched on, so an object that is neither locked nor special does not clear
// a check another selected object has set.
void UpdateObjectToolStates(std::int16_t kind, std::int16_t index, bool reset) {
  if (index == 0) {
    UpdateLockToolState(false);
    SetSpecialConditionsTool(false);
    return;
  }
  bool locked = false;
  std::int16_t special = 0;
  if (kind == 1) {
    const CJctCommon* j = JctAt(index);
    if (!j) return;
    locked = j->Locked;
    special = j->SpecialCondition();
  } else if (kind == 2) {
    const CPipe* p = PipeAt(index < 0 ? -index : index);
    if (!p) return;
    locked = p->Locked;
    special = p->SpecialCondition();
  } else {
    return;
  }
  if (locked) UpdateLockToolState(true);
  else if (reset) UpdateLockToolState(false);
  if (special > 0) SetSpecialConditionsTool(true);
  else if (reset) SetSpecialConditionsTool(false);
}

// The tools follow the object only when exactly one pipe or one junction is selected. For any
// other selection the caption loses its ending, while the check marks stay as they are.
void RefreshSelectedObjects() {
  if (GLOBAL::NumSelectedJcts == 1 && GLOBAL::NumSelectedPipes == 0 && GLOBAL::SelectedJcts.size() > 1)
    UpdateObjectToolStates(1, GLOBAL::SelectedJcts[1], true);
  else if (GLOBAL::NumSelectedPipes == 1 && GLOBAL::NumSelectedJcts == 0 && GLOBAL::SelectedPipes.size() > 1)
    UpdateObjectToolStates(2, GLOBAL::SelectedPipes[1], true);
  else
    PRIMARY::SetToolCaption(1110, "Specia&l Conditions");
  // The status bar counts what is drawn or selected now.
  if (CMainWindow* main = CMainWindow::Current()) main->UpdateStatusBarObjectInfo();
}

// Works on the one junction given, or on all selected junctions when the index is 0 or less. For
// each, the connections and the defined state are refreshed before its own closed state is worked
// out.
void UpdateJctStatus(std::int16_t jctIndex) {
  std::vector<std::int16_t> jcts;
  if (jctIndex > 0) jcts.push_back(jctIndex);
  else
    for (std::int16_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i)
      jcts.push_back(GLOBAL::SelectedJcts[static_cast<std::size_t>(i)]);
  // One flag that each junction sets anew: the last junction decides whether the model's closed
  // state is recomputed.
  bool update = false;
  for (std::int16_t index : jcts) {
    CJctCommon* j = JctAt(index);
    if (!j) continue;
    const bool pipeLeft = j->SetConnectedPipes(true);
    j->IsJctDefined(false, true);
    // Cleared before the cases below, so a junction that no longer closes itself does not keep its
    // old entry.
    j->JctClosedBy.clear();
    // Built from the list index and not from the junction's number: the junction at index 12 gives
    // "J12".
    const std::string closedBy = "J" + std::to_string(index);
    const std::int16_t special = j->SpecialCondition();
    const std::int16_t valveState = j->SpecificJunctionType() ? j->SpecificJunctionType()->JctState() : 0;
    update = pipeLeft;
    // The order of the cases is a ranking: type 11 comes before any special condition, and a
    // special condition before the state of a valve, which is looked at only when the condition is
    // 0.
    if (j->JctType == 11) {
      j->ModelStatus = 0;
      j->JctClosedBy = closedBy;
      update = true;
    } else if (special == 1) {
      j->ModelStatus = 1;
      j->JctClosedBy = closedBy;
      update = true;
    } else if (special == 2) {
      // Condition 2 sets its own status but leaves JctClosedBy empty, unlike condition 1.
      j->ModelStatus = 2;
      update = true;
    } else if (special != 0) {
      // The status stays.
    } else if (j->JctType == 9 || j->JctType == 10) {
      // In state 1 the junction is entered as closed by itself and ModelStatus is left for the
      // recomputation below; in other states it is set to 0 here.
      if (valveState == 1) {
        j->JctClosedBy = closedBy;
        update = true;
      } else {
        j->ModelStatus = 0;
      }
    } else if (j->JctType == 21) {
      if (valveState != 0) j->ModelStatus = 0;
      update = true;
    } else {
      j->ModelStatus = 0;
    }
  }
  if (update) SOLVMOD::SetModelStatus(false, false, true);
}

bool CanAddPipe() {
  // Room for one more pipe is tested and nothing is added: with a maximum of 100, 99 pipes pass
  // and 100 are refused. The user has been told by the time false comes back, so the caller only
  // needs to stop.
  if (GLOBAL::NumPipes + 1 <= GLOBAL::MaxPipes) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox("Cannot add new pipe. Maximum number of pipes allowed is " + std::to_string(GLOBAL::MaxPipes) + ".",
                         COMMON::kMsgInformation);
  return false;
}

bool CanAddJct() {
  if (GLOBAL::NumJcts + 1 <= GLOBAL::MaxJcts) return true;
  COMMON::Beep();
  COMMON::ShowMessageBox("Cannot add new junction. Maximum number of junctions allowed is " + std::to_string(GLOBAL::MaxJcts) + ".",
                         COMMON::kMsgInformation);
  return false;
}

}  // namespace WORKMOD
