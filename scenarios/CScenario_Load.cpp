// Moving a scenario's settings groups into the working records and the main window, and back.
#include "app/MDI_Form.h"
#include "files/COMPDATA.h"
#include "model/fluids/FLUID.h"
#include "scenarios/CScenario.h"
#include "workspace/CGroupManager.h"
#include "workspace/WORKMOD.h"

std::string CScenario::LoadScenarioRecords() {
  std::string step;
  WORKMOD::SlurryModulesAccess = SLRModel;
  MDI_Form* main = MDI_Form::Current();
  if (main) {
    main->SetAnalysisType(AnalysisType);
    main->vrkAccess = VRKAccess;
  }
  step = "Setting Solution Control";
  if (main) {
    for (int i = 0; i < static_cast<int>(ChecklistFlags.size()); ++i) {
      main->SetCheckList_Status(i, ChecklistFlags[static_cast<std::size_t>(i)]);
    }
  }
  COMPDATA::SolutionControl = ScenarioSolutionControl;
  step = "Setting Transient Control Data";
  COMPDATA::TransientControl = ScenarioTransientControl;
  step = "Setting Fluid Data";
  COMPDATA::CopySysProps(ScenarioSysProps, COMPDATA::SysProps);
  if (main) main->SetCheckList_Status(2, FLUID::AreSystemPropertiesDefined());
  // The groups whose own fluid the scenario applies.
  CGroupManager& groups = COMPDATA::GroupManager;
  for (int g = 1; g <= groups.NumGroups(); ++g) groups.Group(g)->Apply = false;
  for (const std::string& name : ScenarioFluidGroupsApplied) {
    if (CGroup* group = groups.Group(groups.GetGroupNameIndex(name))) group->Apply = true;
  }
  step = "Setting Output Control";
  COMPDATA::OutputControl = ScenarioOutputControl;
  COMPDATA::JctDeltas.assign(1, JctDeltaData{});
  COMPDATA::JctDeltas.insert(COMPDATA::JctDeltas.end(), ScenarioJctDeltas.begin(), ScenarioJctDeltas.end());
  COMPDATA::NumJctDeltas = static_cast<std::int16_t>(ScenarioJctDeltas.size());
  return std::string();
}

void CScenario::UpdateScenarioRecords() {
  if (const MDI_Form* main = MDI_Form::Current()) {
    for (int i = 0; i < static_cast<int>(ChecklistFlags.size()); ++i) {
      ChecklistFlags[static_cast<std::size_t>(i)] = main->CheckList_Status(i);
    }
    AnalysisType = static_cast<std::int16_t>(main->AnalysisType());
    VRKAccess = static_cast<std::int16_t>(main->vrkAccess);
  }
  SLRModel = WORKMOD::SlurryModulesAccess;
  ScenarioSolutionControl = COMPDATA::SolutionControl;
  UpdateCurrentScenarioSettings(false);
  ScenarioTransientControl = COMPDATA::TransientControl;
  UpdateCurrentScenarioTransientControl(false);
  COMPDATA::CopySysProps(COMPDATA::SysProps, ScenarioSysProps);
  ScenarioFluidGroupsApplied.clear();
  for (int g = 1; g <= COMPDATA::GroupManager.NumGroups(); ++g) {
    const CGroup* group = COMPDATA::GroupManager.Group(g);
    if (group->Apply) ScenarioFluidGroupsApplied.push_back(group->GroupName);
  }
  UpdateCurrentScenarioSysProps(false);
  ScenarioOutputControl = COMPDATA::OutputControl;
  ScenarioJctDeltas.clear();
  for (std::int32_t i = 1; i <= COMPDATA::NumJctDeltas && static_cast<std::size_t>(i) < COMPDATA::JctDeltas.size();
       ++i) {
    ScenarioJctDeltas.push_back(COMPDATA::JctDeltas[static_cast<std::size_t>(i)]);
  }
  UpdateCurrentScenarioOutputData(false);
}
