// Junction tools dropped on a junction's icon: with CTRL held when the drag began, the junction
// is changed into the tool's type (its place, common data and, where the scenarios allow, its
// number kept); otherwise a new junction is added there.
#include <cstdint>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

std::int16_t CheckJunctionMorph(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  CScenarioManager* mgr = COMPDATA::ScenarioManager.get();
  const CScenario* current = mgr ? mgr->ActiveScenario() : nullptr;
  if (!jct || !current) return 1;
  const std::int16_t number = jct->Number();
  constexpr std::int16_t kJunctions = 1;
  // The ancestors, from the base scenario down to the parent.
  bool inAncestor = false;
  std::string path;
  std::size_t start = 0;
  while (!current->Parent.empty() && start <= current->Parent.size()) {
    const std::size_t slash = current->Parent.find('/', start);
    const std::string part = current->Parent.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    path = path.empty() ? part : path + "/" + part;
    const CScenario* ancestor = mgr->Scenario(mgr->GetScenarioIndex(path));
    if (!ancestor) break;
    if (ancestor->FindScenarioArrayIndex(kJunctions, number) > 0) {
      inAncestor = true;
      break;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  bool descendants = false, inDescendant = false;
  const std::string currentPath = current->FullPath();
  for (std::int16_t s = 1; s <= mgr->NumScenarios() && !inDescendant; ++s) {
    const CScenario* scenario = mgr->Scenario(s);
    if (!scenario || !mgr->IsScenarioADescendantOf(scenario->FullPath(), currentPath)) continue;
    descendants = true;
    inDescendant = scenario->FindScenarioArrayIndex(kJunctions, number) > 0;
  }
  if (!inAncestor && !inDescendant) return 1;
  if (inDescendant || descendants) {
    COMMON::ShowMessage("This junction cannot be morphed because dependent child scenarios exist.", COMMON::kMsgExclamation);
    return 0;
  }
  constexpr int kOkCancel = 1, kSecondButtonDefault = 256, kAnswerOK = 1;
  const int answer = COMMON::ShowMessageBox(
      "This junction has data in an ancestor scenario. If you continue with the morphing this junction will be permanently "
      "disconnected from any ancestor.\r\n\r\nDo you want to continue with the morph?",
      kOkCancel + COMMON::kMsgQuestion + kSecondButtonDefault);
  return answer == kAnswerOK ? 2 : 0;
}

}  // namespace WORKMOD

void WorkspaceForm::DropOnJunctionIcon(std::int16_t typeCode, std::int16_t target, float x, float y) {
  const CJctCommon* old = WORKMOD::JctAt(target);
  if (!old) return;
  const std::int16_t oldType = old->JctType, oldNumber = old->Number();
  const bool morph = MorphFlag && typeCode != oldType;
  MorphFlag = false;
  std::int16_t check = 1;
  if (morph) {
    check = WORKMOD::CheckJunctionMorph(target);
    if (check == 0) return;
  }
  if (morph && check == 1) WORKMOD::UnselectAll();
  const std::int16_t before = GLOBAL::NumJcts;
  DropNewJunction(typeCode, x, y);
  if (!morph || GLOBAL::NumJcts == before) return;
  CJctCommon& created = *WORKMOD::JctAt(GLOBAL::NumJcts);
  const std::int16_t newNumber = created.Number();
  // Everything common but the type, the number and the pipes; the icon's place comes along.
  created.CopyMeFrom(*old, 4);
  const std::string oldTypeName = COMPDATA::GetJctTypeName(oldType), newTypeName = COMPDATA::GetJctTypeName(typeCode);
  if (CommonStrings::ToUpper(old->Name()) == CommonStrings::ToUpper(oldTypeName)) created.SetName(newTypeName);
  created.IconIndex = COMPDATA::JctIconSettings[static_cast<std::size_t>(typeCode)].Icon;
  created.IconRotation = 0;
  created.CustomName = "None";
  // The old junction goes as the Delete command removes it; with no other scenario holding its
  // number, the number is freed for the new junction.
  bool closedChanged = false;
  WORKMOD::DeleteJunction(target, closedChanged, check == 1);
  CJctCommon* now = WORKMOD::JctAt(WORKMOD::GetJctIndex(newNumber));
  if (!now) return;
  if (check == 1) {
    now->SetNumber(oldNumber);
  } else {
    COMMON::ShowMessageBox("The parent scenario for junction " + std::to_string(oldNumber) + " is still a " + oldTypeName +
                               " so the Workspace number for the new " + newTypeName +
                               " has been modified to a non-duplicate value.",
                           COMMON::kMsgInformation);
  }
  now->SetConnectedPipes(true);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) WORKMOD::PipeAt(i)->SetConnectedJcts(true);
  now->UpdateJctLabel(true);
  if (COMPDATA::WorkspacePrefs.AutoAdjust != 0) WORKMOD::ConnectAllPipes();
  WORKMOD::UpdateAllObjectLabels(0, 0);
  // The junction replaced is gone, so the undo data of the edit before may name it: a drop from
  // the toolbox ends what Undo and Redo held.
  WORKMOD::ClearUndo();
  WORKMOD::RedrawWorkspace();
  if (main_) main_->UpdateToolStates(CMainWindow::kWorkspaceWindow);
}
