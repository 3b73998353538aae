// Stored results of a scenario shown without a run: the scenario's stored results are restored
// into the objects, read back into the solver and shown.
#include "scenarios/SOLVMOD_ArchiveDisplay.h"

#include "common/GLOBAL.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// The level is tested for equality, so debug levels above 4 write nothing here either. Callers
// build their text whether or not it is written.
void ArchiveDisplayTrace(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

// Decides whether SetJctSpecificData runs after the restore; with a PropertyVariation other than 2
// or 3 that step is skipped.
bool ArchiveDisplayHeatTransfer() {
  const std::int16_t mode = COMPDATA::SysProps.PropertyVariation;
  return mode == 2 || mode == 3;
}

}  // namespace

void DisplayArchiveData() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!manager) return;
  const bool available = manager->DoesCurrentHaveDataAvailable();
  ArchiveDisplayTrace("Current Scenario = " + manager->CurrentPathName());
  ArchiveDisplayTrace("Current Scenario = " + std::to_string(manager->CurrentNumber()));
  ArchiveDisplayTrace(std::string("Current Scenario data exists ") + (available ? "True" : "False"));
  if (!available) return;
  ArchiveDisplayTrace("Unarchiving Output");
  manager->UnarchiveOutput(1);
  if (ArchiveDisplayHeatTransfer()) {
    ArchiveDisplayTrace("Calling SetJctSpecificData");
    SetJctSpecificData(false);
  }
  // A status of -34 at this point ends the display before the solver is touched. ResultsLoaded is
  // cleared so the model does not claim results it failed to load.
  if (RunStatus == -34) {
    COMPDATA::OutputControl.ResultsLoaded = false;
    return;
  }
  ArchiveDisplayTrace("Calling ReadArchiveDataIntoSolver");
  ReadArchiveDataIntoSolver();
  COMPDATA::OutputControl.ResultsLoaded = true;
  // Both are set before ViewResults, so the display starts with a zero status instead of one left
  // by an earlier run, and with the results marked as archived.
  RunStatus = 0;
  ResultsFromArchive = true;
  ArchiveDisplayTrace("Calling ViewResults");
  bool scenarioSwitch = true, newRunResults = false, fullRefresh = true;
  std::int32_t timeStep = 0;
  ViewResults(scenarioSwitch, newRunResults, fullRefresh, timeStep);
  ArchiveDisplayTrace("Calling ArrangeOutputForm");
  OUTPUT::ArrangeOutputWindow();
}

}  // namespace SOLVMOD
