// Showing results: the time-series readers of the shown scenarios, the row maps, and the fillers
// of the Output window in their fixed order.
#include <memory>

#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/VisualReportSettings.h"
#include "model/junctions/CJctHost.h"
#include "output/GRAPHICS.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/shell/SystemMemory.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

namespace SOLVMOD {

namespace {

std::string ViewResultsText(const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(2, english) : english;
}

std::int16_t ViewResultsCurrentScenario() {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 1;
}

// The current scenario's reader as entry 1 of the shown scenarios, opened in steady or time mode.
void ViewResultsOpenCurrentReader(bool steady, bool fullRefresh) {
  const std::int16_t current = ViewResultsCurrentScenario();
  if (fullRefresh) {
    ClearMSOutputs();
    MSTransientOutputs.clear();
    MSTransientOutputs.resize(2);
    MSTransientOutputs[1] = std::make_unique<CTransientOutput>();
    NumMSTransientOutputs = 1;
    MSOutputScenarioNumbers.assign({0, current});
    MSOutputScenarioColors.assign({0, 0});
    MSOutputFileIndex.assign({0, 1});
  }
  if (NumMSTransientOutputs < 1 || MSTransientOutputs.size() < 2 || !MSTransientOutputs[1]) return;
  MSTransientOutputs[1]->OpenFile(steady ? 1 : 0, current, true);
  if (fullRefresh && COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->SetMSOutputScenarioError(1, 0);
}

// The readers of the scenarios chosen for the multiple-scenario output. A scenario whose file
// does not open, or in an extended-time run was made with other run control, is left out and
// keeps its reason in the scenario manager. On a time-step change each reader is reopened.
void ViewResultsOpenScenarioReaders(bool steady, bool fullRefresh) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!fullRefresh) {
    for (std::int16_t i = 1; i <= NumMSTransientOutputs; ++i) {
      const auto at = static_cast<std::size_t>(i);
      if (at >= MSOutputFileIndex.size() || at >= MSOutputScenarioNumbers.size()) break;
      const auto file = static_cast<std::size_t>(MSOutputFileIndex[at]);
      // An entry sharing reader 1 is reopened with it.
      if (i > 1 && file == 1) continue;
      if (file >= 1 && file < MSTransientOutputs.size() && MSTransientOutputs[file]) {
        MSTransientOutputs[file]->OpenFile(0, MSOutputScenarioNumbers[at], true);
      }
    }
    return;
  }
  if (GLOBAL::TransientOutput) GLOBAL::TransientOutput->CloseFile(false);
  ClearMSOutputs();
  MSTransientOutputs.clear();
  MSTransientOutputs.resize(1);
  if (manager == nullptr) return;
  const std::int16_t current = manager->CurrentNumber();
  const TransientControlData& run = COMPDATA::TransientControl;
  auto accept = [](std::int16_t scenario, std::int32_t colour, std::int16_t file) {
    ++NumMSTransientOutputs;
    MSOutputScenarioNumbers.push_back(scenario);
    MSOutputScenarioColors.push_back(colour);
    MSOutputFileIndex.push_back(file);
  };
  // 0 when the scenario's reader was opened and accepted, else the reason it was not.
  auto open = [&](std::int16_t scenario, std::int32_t colour) -> std::int32_t {
    auto reader = std::make_unique<CTransientOutput>();
    reader->OpenFile(steady ? 1 : 0, scenario, true);
    if (!reader->FileIsOpen) return 1;
    if (!steady) {
      const std::int32_t check = reader->CheckMultiScenFile(run.TotalSteps, run.Frequency, run.StartTimeSec, run.TimeStepSec);
      if (check != 0) {
        reader->CloseFile(false);
        return check;
      }
    }
    MSTransientOutputs.push_back(std::move(reader));
    accept(scenario, colour, static_cast<std::int16_t>(MSTransientOutputs.size() - 1));
    return 0;
  };
  const std::int16_t where = manager->MSOutputDispCurrent;
  if (where == 0 || where == 2) {
    const std::int16_t order = manager->GetMSOutputScenarioOrderNumber(current);
    const std::int32_t result = open(current, manager->MSOutputScenarioColor(order));
    if (order > 0) manager->SetMSOutputScenarioError(order, result);
  }
  for (std::int16_t i = 1; i <= manager->NumMSOutputScenarios(); ++i) {
    const std::int16_t scenario = manager->MSOutputScenarioIndex(i);
    if (scenario == current && where == 0) continue;
    if (scenario == current && where == 2 && NumMSTransientOutputs > 0 && MSOutputScenarioNumbers[1] == current) {
      accept(current, manager->MSOutputScenarioColor(i), 1);
      continue;
    }
    manager->SetMSOutputScenarioError(i, open(scenario, manager->MSOutputScenarioColor(i)));
  }
}

// The closing lines of the warnings list and the tab that shows them.
void ViewResultsCloseWarnings(OutputForm& form) {
  const ui::Color colour = form.WarningLevel() >= 3 ? ui::kRed : ui::kWindowText;
  form.LST_GeneralOutput.setForeColor(colour);
  form.LST_GeneralWarnings.setForeColor(colour);
  if (form.WarningLevel() != 0) {
    form.LST_GeneralWarnings.addItem(" ");
    form.LST_GeneralWarnings.addItem(ViewResultsText(
        "For an explanation of Warnings, click an item in this list and press F1 or search for 'Warnings' in the "
        "Help system."));
    if (form.TBS_OutputGeneral.count() >= 2) form.TBS_OutputGeneral.select(2);
    // A view without the general pane (pipes and junctions, pipes, or junctions alone) gives way
    // to all three panes, so that the warnings are seen.
    if (ui::ToolBar* bar = PRIMARY::MainBar()) {
      if (const ui::Tool* list = bar->tool(OUTPUT::kOutputViewChoiceTool); list && list->listIndex >= 1 && list->listIndex <= 3)
        PRIMARY::SetToolValue(OUTPUT::kOutputViewChoiceTool, 0);
    }
  } else {
    form.LST_GeneralWarnings.addItem(ViewResultsText("No Warnings"));
    if (form.TBS_OutputGeneral.selectedIndex() == 2) form.TBS_OutputGeneral.select(1);
  }
}

void ViewResultsSequence(bool scenarioSwitch, bool newRunResults, bool fullRefresh, std::int32_t& timeStep) {
  OutputForm* form = OutputForm::Instance();
  const bool steady = JunctionModel::Host().AnalysisType() == 1;

  // Readers: the current scenario's file.
  if (steady) {
    timeStep = -1;
  } else if (timeStep == -1 && form != nullptr) {
    timeStep = form->CurrentStep;
  }
  if (COMPDATA::OutputControl.MultiScenOutput == 1) {
    ViewResultsOpenScenarioReaders(steady, fullRefresh);
  } else {
    ViewResultsOpenCurrentReader(steady, fullRefresh);
  }

  if (fullRefresh) {
    if (form != nullptr) form->ClearWarningLevel();
    UpdateJctPipeTempDiffs();
    // The report drawn from the results shown before is stale; it is drawn again at the end.
    GRAPHICS::ClearVisualReport();
    OUTPUT::RemoveStaleJunctionDeltas();
    // The slurry tables speak of water or of the clear fluid, as the system properties say.
    if (WORKMOD::GetSlurryModelMode() == 2) {
      OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryParams);
      OUTPUT::SetSlurryParamHeaders(COMPDATA::SlurryTransientParams);
    }
    SortPipesAndJunctionsByNumber();
    // Each catalogue marks the parameters its table lists: the general output, the balance
    // summary and the junction tables ask whether a parameter is shown.
    for (const std::int32_t kind : {1, 2, 12, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 38}) {
      std::vector<COutputParam>* catalogue = OUTPUT::OutputParamsOfKind(kind);
      const OutputControlData::ChosenParams* list = OUTPUT::OutputListOfKind(kind);
      if (catalogue == nullptr || list == nullptr || catalogue->empty()) continue;
      OUTPUT::MarkSelectedParams(*catalogue, static_cast<std::int16_t>(catalogue->size() - 1), *list, list->Count());
    }
    // The eight row maps, each built at once.
    const std::pair<CMSOutput*, std::int16_t> maps[] = {
        {&PipeOutputRows, 2},          {&JunctionOutputRows, 1},   {&PumpOutputRows, 21},
        {&ValveOutputRows, 23},        {&HeatExchangerOutputRows, 22}, {&ReservoirOutputRows, 26},
        {&PipeDesignOutputRows, 12},   {&SlurryOutputRows, 27},
    };
    for (const auto& [map, kind] : maps) {
      map->GridType = kind;
      BuildOutputRowMap(*map);
    }
    WriteGeneralOutput();
  }

  // Summaries of the equipment the model has.
  if (COMPDATA::JctTypeCounts[17] > 0) FillPumpSummary(fullRefresh, timeStep);
  const std::int32_t valves = COMPDATA::JctTypeCounts[8] + COMPDATA::JctTypeCounts[21] + COMPDATA::JctTypeCounts[10] +
                              COMPDATA::JctTypeCounts[9] + COMPDATA::JctTypeCounts[27];
  if (valves > 0) FillValveSummary(fullRefresh, timeStep);
  if (COMPDATA::JctTypeCounts[15] > 0 && COMPDATA::OutputControl.ShowHeatExchangerSection) {
    FillHeatExchangerSummary(fullRefresh, timeStep);
  }
  if (COMPDATA::JctTypeCounts[2] > 0 && COMPDATA::OutputControl.ShowReservoirSection) {
    FillReservoirSummary(fullRefresh, timeStep);
  }
  if (COMPDATA::OutputControl.ShowBalanceSection) FillSolutionBalanceSummary(fullRefresh, timeStep);
  // A run's new results are kept in the current scenario, with the warning level the general
  // output gave them, to be shown again without a run.
  if (newRunResults && fullRefresh && !scenarioSwitch && COMPDATA::ScenarioManager) {
    COMPDATA::ScenarioManager->ArchiveOutput(false);
  }
  FillPipeTables(fullRefresh, timeStep);
  WritePipeDesignAlerts(fullRefresh, timeStep);
  FillJunctionTables(fullRefresh, timeStep);
  FillVrkVariablesTable(fullRefresh, timeStep);
  std::int32_t goalStep = timeStep;
  FillVrkGoalsTable(fullRefresh, goalStep);
  // The tables' earlier texts and the fill's working lists were freed: the system takes their
  // memory back (a time step's refresh, repeated as the slider moves, leaves it).
  if (fullRefresh) SystemMemory::ReturnFreed();

  if (form != nullptr) {
    if (!steady && fullRefresh) form->SetupSlider(timeStep);
    if (WORKMOD::IsSlurryModelActive()) {
      const int slurryTab = CommonControls::FindTabIndexByKey(form->TBS_OutputPipes, "Slurry Output Table");
      if (slurryTab > 0) form->TBS_OutputPipes.select(slurryTab);
    }
    if (fullRefresh) {
      // New results bring a minimised Output window back; a scenario switch leaves it as it is.
      if (!scenarioSwitch && form->windowState() == ui::WindowState::Minimized)
        form->setWindowState(ui::WindowState::Normal);
      ViewResultsCloseWarnings(*form);
    }
  }
  if (fullRefresh && !scenarioSwitch) {
    if (CMainWindow* main = CMainWindow::Current()) main->UpdateToolStates(CMainWindow::kOutputWindow);
  }
  // Results to graph are there.
  PRIMARY::SetToolEnabled(1204, true);
  // Every reader is closed between calls.
  if (GLOBAL::TransientOutput) GLOBAL::TransientOutput->CloseFile(false);
  for (std::int16_t i = 1; i <= NumMSTransientOutputs && static_cast<std::size_t>(i) < MSTransientOutputs.size(); ++i) {
    if (MSTransientOutputs[static_cast<std::size_t>(i)]) MSTransientOutputs[static_cast<std::size_t>(i)]->CloseFile(false);
  }
  COMPDATA::OutputControl.ResultsShown = true;
  if (form != nullptr) form->ShowLabelDirections(false);
  // A visual report with results to show is ready to draw them, and draws them at once when it
  // is open and refreshes itself.
  VisualReportPrefsData& report = GRAPHICS::VisualReportPrefs;
  if (report.NumPipeParams[1] > 0 || report.NumJctParams[1] > 0) {
    report.DisplayMode = 1;
    const VisualForm* visual = VisualForm::Instance();
    if (report.AutoRefresh != 0 && visual != nullptr && visual->windowState() != ui::WindowState::Minimized)
      GRAPHICS::RefreshVisualReportOutput();
  }
}

}  // namespace

void ViewResults(bool& scenarioSwitch, bool& newRunResults, bool& fullRefresh, std::int32_t& timeStep) {
  if (!SolverErrorTrap) {
    ViewResultsSequence(scenarioSwitch, newRunResults, fullRefresh, timeStep);
    return;
  }
  try {
    ViewResultsSequence(scenarioSwitch, newRunResults, fullRefresh, timeStep);
  } catch (const std::exception&) {
    // The rest of the sequence is abandoned and the half-shown results are cleared.
    if (GLOBAL::TransientOutput) GLOBAL::TransientOutput->CloseFile(false);
    COMMON::Beep();
    COMMON::ShowMessage(ViewResultsText("Error writing results to Output window."), 48);
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, true, false, cancelled, false);
  }
}

}  // namespace SOLVMOD
