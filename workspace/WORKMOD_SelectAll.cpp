// Edit > Select All on the Workspace.
#include "workspace/WORKMOD_SelectAll.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace WORKMOD {

// Flags all junctions, pipes and current-scenario Workspace annotations as selected, calls
// SelectAllShownObjects once the flags stand, then updates the menus and redraws. A locked pipe or
// junction met on the way turns the lock tool on.
void SelectAllObjects() {
  bool anyLocked = false;
  // Slot 0 is skipped. Without the clamp a negative NumJcts would become a huge unsigned bound and
  // the loop would run to the end of the list.
  for (std::size_t j = 1; j <= static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0)) && j < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[j].get();
    if (!jct) continue;
    jct->Selected = true;
    anyLocked = anyLocked || jct->Locked;
  }
  for (std::size_t p = 1; p <= static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0)) && p < GLOBAL::PipeList.size(); ++p) {
    CPipe* pipe = GLOBAL::PipeList[p].get();
    if (!pipe) continue;
    pipe->Selected = true;
    anyLocked = anyLocked || pipe->Locked;
  }
  const std::string path = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  for (std::int16_t i = 1; i <= notes.NumAnnotations(); ++i) {
    CAnnotation& a = *notes.Annotation(i);
    if (a.OwnerForm == 1 && a.IsAnnotationInScenario(1, path)) a.Selected = true;
  }
  SelectAllShownObjects();
  if (anyLocked) UpdateLockToolState(true);
  // The redraw shows a single selected pipe's vertex handles and hides them otherwise.
  UndoFlag() = 0;
  // Reads UndoFlag, so the flag is cleared first; the Undo entry then becomes a plain, disabled
  // "&Undo".
  UpdateEditMenus();
  RedrawWorkspace();
}

}  // namespace WORKMOD
