// The object-status view: while tool 1211 is checked the labels of pipes and junctions that are
// not fully defined are drawn in the undefined colour.
#include <cstdint>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

void RefreshModelStatus(bool checkFlag, bool updateFlag) {
  CMainWindow* main = CMainWindow::Current();
  if (checkFlag) {
    // One object changed its defined state: the model is changed; a complete check list loses
    // item 3, and gets it back only when the object became defined.
    bool cancelled = false;
    const bool complete = main && main->CheckList_Status(3);
    COMPDATA::MarkModelChanged(complete, false, cancelled);
    if (complete) {
      main->SetCheckList_Status(3, false);
      if (updateFlag) main->SetCheckList_Status(3, true);
    }
    if (PRIMARY::IsToolChecked(kShowObjectStatusTool)) RedrawWorkspace();
    return;
  }
  if (main) main->SetCheckList_Status(3, COMPDATA::AllObjectsDefined());
  if (updateFlag) RedrawWorkspace(false, 0, 0, true, false);
}

void ToggleShowObjectStatus() {
  const bool on = !PRIMARY::IsToolChecked(kShowObjectStatusTool);
  PRIMARY::SetToolCheck(kShowObjectStatusTool, on);
  // The defined state of every object is brought up to date before the labels take its colour,
  // and the check list follows it.
  if (on) {
    COMPDATA::UpdateAllConnections(true);
    RefreshModelStatus(false, true);
  }
  RedrawWorkspace(false, 0, 0, true, false);
  ClearUndo();
}

bool AreAllObjectsDefined(bool refresh) {
  // The tests run with the view off so that they recolour no label; every object is tested.
  const bool viewOn = PRIMARY::IsToolChecked(kShowObjectStatusTool);
  PRIMARY::SetToolCheck(kShowObjectStatusTool, false);
  CMainWindow* main = CMainWindow::Current();
  const bool before = main && main->CheckList_Status(3);
  bool all = true;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = PipeAt(i); p && !p->IsPipeDefined(false)) all = false;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = JctAt(i); j && j->IsJctDefined(false, false) == 0) all = false;
  PRIMARY::SetToolCheck(kShowObjectStatusTool, viewOn);
  if (refresh && all != before) RefreshModelStatus(false, all);
  return all;
}

void RefreshObjectStatusColors() {
  if (!PRIMARY::IsToolChecked(kShowObjectStatusTool)) return;
  RefreshModelStatus(false, true);
}

}  // namespace WORKMOD
