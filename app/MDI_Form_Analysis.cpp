// The Analysis menu's model switches: the analysis kind, the use of goal seek and control and the
// slurry calculations. Each one that changes first clears the current scenario's results, asking.
#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/fluids/CFluid.h"
#include "model/pipes/CPipe.h"
#include "output/GRAPHICS.h"
#include "output/OUTPUT.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {

// Clears the current scenario's results and its archive, asking first; false when the user
// declined.
bool AnalysisClearResults() {
  bool cancelled = false;
  GRAPHICS::ClearScenarioResults(0, true, true, cancelled, true);
  return !cancelled;
}

}  // namespace

void MDI_Form::MNU_AnalysisKind(std::int32_t kind) {
  if (kind == 0 && OUTPUT::IsHeatTransferModel()) {
    const int answer = COMMON::ShowMessageBox(
        "Heat transfer cannot be modeled during transient simulation. If you proceed heat transfer will be "
        "disabled. Do you want to proceed modeling a transient?",
        COMMON::kMsgQuestion + 1);
    if (answer == 2) return;
    COMPDATA::SysProps.PropertyVariation = 0;
  }
  if (kind != AnalysisType() && !AnalysisClearResults()) return;
  SetAnalysisType(kind);
  // Whether pipes and junctions are defined depends on the kind of analysis.
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i)
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipe->IsPipeDefined(true);
  COMPDATA::UpdateAllConnections(true);
  WORKMOD::RefreshModelStatus(false, true);
  GLOBAL::InputChanged = true;
  // The Workspace shows each object's defined state, which the kind has just changed.
  WORKMOD::RedrawWorkspace();
}

void MDI_Form::MNU_AnalysisKindMenu() {
  if (PRIMARY::IsToolChecked(1340) || PRIMARY::IsToolChecked(1341)) return;
  if (AnalysisType() == 1) PRIMARY::SetToolCheck(1341, true);
  else if (AnalysisType() == 0) PRIMARY::SetToolCheck(1340, true);
  else SetAnalysisType(1);
}

void MDI_Form::MNU_GoalSeekSetting(std::int32_t setting) {
  if (setting != vrkAccess && !AnalysisClearResults()) return;
  vrkAccess = setting;
  if (PrimaryWindowActive == kWorkspaceWindow) WORKMOD::RedrawWorkspace();
  else GLOBAL::InputChanged = true;
}

void MDI_Form::MNU_GoalSeekMenu() {
  if (PRIMARY::IsToolChecked(1350) || PRIMARY::IsToolChecked(1351)) return;
  if (vrkAccess == 2) PRIMARY::SetToolCheck(1351, true);
  else if (vrkAccess == 1) PRIMARY::SetToolCheck(1350, true);
  else vrkAccess = 2;
}

void MDI_Form::MNU_SlurrySetting(std::int16_t setting) {
  if (setting != WORKMOD::SlurryModulesAccess) {
    const CFluid* fluid = COMPDATA::SysProps.Fluid(1);
    if (setting == 1 && fluid && fluid->NumSolidsAdded > 0) {
      const int answer = COMMON::ShowMessageBoxTitled(
          "You have a slurry defined but have now selected to disable the slurry calculations. If you continue "
          "the slurry information will be lost and the System Properties will need to be redefined. Do you want "
          "to continue and lose the slurry data?",
          COMMON::kMsgExclamation + 4, GLOBAL::ProductName);
      if (answer == 7) return;
    }
    if (!AnalysisClearResults()) return;
    SetCheckList_Status(2, false);
  }
  WORKMOD::SlurryModulesAccess = setting;
}

void MDI_Form::MNU_SlurryMenu() {
  if (PRIMARY::IsToolChecked(1360) || PRIMARY::IsToolChecked(1361) || PRIMARY::IsToolChecked(1362)) return;
  const std::int16_t setting = WORKMOD::SlurryModulesAccess;
  if (setting >= 1 && setting <= 3) PRIMARY::SetToolCheck(1359 + setting, true);
  else WORKMOD::SlurryModulesAccess = 1;
}
