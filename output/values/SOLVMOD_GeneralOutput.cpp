// The General tab of the Output window: the general output list, which names the run and sums up
// its settings and overall results, and the warnings list, which gathers every error, warning,
// caution and note of the run, written by the builders in their fixed order.
#include <cstdio>
#include <new>
#include <stdexcept>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/optimization/OptControl.h"
#include "optimization/CostReport.h"
#include "optimization/ObjectiveData.h"
#include "output/OUTPUT.h"
#include "output/OUTPUT_SettingsSections.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "scenarios/CScenarioManager.h"
#include "solver/GaussElimMod.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

namespace SOLVMOD {

// Pipes whose static pressure falls below absolute zero (the pressure warnings).
void WarnPressureBelowAbsoluteZero();


namespace {

// The group number that goes with each label handed to OutputText in this file. Group 12 serves
// the run header and statistics, group 2 most of the rest, so a new label needs the group its text
// belongs to.
constexpr int kGeneralGroup = 2;
constexpr int kSolutionInfoGroup = 12;

// Opens a group: a line of one blank unless the list is empty or already ends in a blank line.
void GeneralOpenGroup(ui::ListBox& list) {
  // The count test comes first because list(count - 1) would ask for row -1 of an empty list. A
  // row of blanks trims to an empty string, so a second call in a row adds nothing and groups stay
  // one blank line apart.
  const int count = list.listCount();
  if (count > 0 && !CommonStrings::TrimBlanks(list.list(count - 1)).empty()) list.addItem(" ");
}

// "label= value" of the run statistics block.
std::string GeneralStatLine(const std::string& label, const std::string& value) {
  // The label alone goes through OutputText; the value is appended as the caller built it.
  return OutputText(kSolutionInfoGroup, label) + "= " + value;
}

// Two decimals, then a blank that parts the number from the unit word: 12.5 gives "12.50 seconds".
// Even the largest float takes fewer than 50 characters in this format, so the buffer holds it.
std::string GeneralSeconds(float seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f ", static_cast<double>(seconds));
  return text + OutputText(kGeneralGroup, "seconds");
}

// Gives an empty string when there is no scenario manager or no scenario under that index, so
// callers can append the result without a check.
std::string GeneralScenarioPath(std::int16_t scenario) {
  if (!COMPDATA::ScenarioManager) return std::string();
  const CScenario* s = COMPDATA::ScenarioManager->Scenario(scenario);
  return s ? s->FullPath() : std::string();
}

// Tells WriteTitleBlock whether its variable density warning matters to what is displayed. One
// shown pipe parameter from 27 to 31 or one shown junction parameter from 7 to 11 is enough.
bool GeneralVariableDensityShown() {
  for (std::int32_t id = 27; id <= 31; ++id) {
    if (OUTPUT::IsPipeOutputParamShown(id)) return true;
  }
  for (std::int32_t id = 7; id <= 11; ++id) {
    if (OUTPUT::IsJctOutputParamShown(id)) return true;
  }
  return false;
}

// The chosen scenarios whose results could not be shown, with the reason of each.
void GeneralScenariosNotShown(ui::ListBox& general) {
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (manager == nullptr) return;
  bool first = true;
  // The manager numbers its output scenarios from 1 to the count inclusive. Code 0 marks one
  // without an error and is skipped.
  for (std::int16_t i = 1; i <= manager->NumMSOutputScenarios(); ++i) {
    const std::int32_t code = manager->MSOutputScenarioError(i);
    if (code == 0) continue;
    // The text for a code outside 1 to 5; the switch replaces it for the known codes.
    const char* message = "Incompatible output file";
    switch (code) {
      case 1: message = "The output file could not be opened"; break;
      case 2: message = "The number of calculation time steps does not match current scenario"; break;
      case 3: message = "The output data frequency does not match current scenario"; break;
      case 4: message = "The calculation starting time does not match current scenario"; break;
      case 5: message = "The calculation time step length does not match current scenario"; break;
      default: break;
    }
    // The heading waits for the first scenario with an error, so a run without such scenarios gets
    // neither the blank line nor the heading.
    if (first) {
      general.addItem(" ");
      general.addItem("===== " + OutputText(kGeneralGroup, "The Following Scenarios Could Not Be Shown In The Output") +
                      " =====");
      first = false;
    }
    general.addItem("   " + GeneralScenarioPath(manager->MSOutputScenarioIndex(i)) + " -- " +
                    OutputText(kGeneralGroup, message));
  }
}

// The notices of the multiple-scenario output: the order of the scenarios shown, the chosen
// scenarios that could not be shown, or the note that none is chosen.
void GeneralMultiScenarioNotices(OutputForm& form) {
  ui::ListBox& general = form.LST_GeneralOutput;
  const std::int16_t count = NumMSTransientOutputs;
  if (count > 0) {
    general.addItem(" ");
    general.addItem("===== " + OutputText(kGeneralGroup, "Multiple Scenario Output Order") + " =====");
    // The digits of the largest number set the width: with 12 scenarios the width is 2, so that #1
    // and #12 are padded alike.
    const int width = static_cast<int>(std::to_string(count).size());
    for (std::int16_t i = 1; i <= count; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      // Entries are read from slot 1 on. If the vector is shorter than the count, index 0 is used
      // instead of reading past its end.
      const std::int16_t scenario = at < MSOutputScenarioNumbers.size() ? MSOutputScenarioNumbers[at] : 0;
      general.addItem("  #" + CommonStrings::PadIntegerLeft(i, width, count) + " -- " + GeneralScenarioPath(scenario));
    }
  }
  // Must come before the return below: when no scenario is shown because each chosen one failed,
  // the reasons still have to be listed.
  GeneralScenariosNotShown(general);
  if (count > 0) return;
  const std::string note = OutputText(kGeneralGroup, "Note: No scenarios have been set in the Multi-Scenario Output display.");
  general.addItem(" ");
  general.addItem(note);
  form.SetWarningLevel(3);
  // Inserted at rows 0 and 1 rather than appended, so the note and its empty line stand above the
  // warnings already gathered by the earlier builders.
  form.LST_GeneralWarnings.addItem(WarningLine(WarningWord::Caution, note), 0);
  form.LST_GeneralWarnings.addItem("", 1);
}

// Runs the builders one after another. Most lines are appended, so the order of the calls is the
// order the user reads; moving a call moves its lines. An exception from a builder ends the
// sequence and is handled in WriteGeneralOutput.
void GeneralWriteAll(OutputForm& form) {
  ui::ListBox& general = form.LST_GeneralOutput;
  ui::ListBox& warnings = form.LST_GeneralWarnings;
  const OutputControlData& control = COMPDATA::OutputControl;
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();

  // Called ahead of the title block, so anything it appends to the warnings precedes the run
  // status lines.
  WarnVrkGoalsNotMet();
  WriteTitleBlock();

  if (control.ShowToleranceSection) {
    OUTPUT::WriteSolutionControlOutput(general, LoweredFlowRelaxation, LoweredFlowRelTolerance);
  }
  if (control.ShowFluidSection) {
    OUTPUT::WriteFluidModelOutput(general);
    OUTPUT::WriteGeneralSystemOutput(general);
  }

  if (control.ShowOverallSection) {
    const int count = general.listCount();
    // Sets the totals off with an empty row, unless the list already ends in a blank one or holds
    // fewer than two rows.
    if (count > 1 && !CommonStrings::TrimBlanks(general.list(count - 1)).empty()) general.addItem("");
    WriteFlowTotals();
    if (heatTransfer) WriteEnergyFlowTotals();
    WritePressureExtremes();
    if (heatTransfer) WriteTemperatureExtremes();
  }

  const CMainWindow* main = CMainWindow::Current();
  // With this access value the optimization settings are written whatever the level is, and the
  // checks tied to the level are left out.
  if (main && main->vrkAccess == 1) {
    WriteOptimizationSettingsOutput(general);
  } else {
    // The level adds output in steps: 0 and 1 write nothing here, 2 writes the initial cost check
    // and the settings, 3 the settings alone, and 4 or more the settings followed by the valve
    // constraint errors.
    const std::int16_t runKind = Optimization::OptControl.OptimizationLevel;
    if (runKind == 2) WarnMaxInitialCostViolated(warnings);
    if (runKind > 1) WriteOptimizationSettingsOutput(general);
    if (runKind > 3) WriteValveConstraintErrors();
  }
  WriteCostSettingsOutput(general);
  WarnSystemLifeVsRunTime();
  WritePulpStockData();
  WarnEffectiveReynolds();
  WarnRelaxationBelowTolerance();
  WriteJunctionDeltas();
  // Pump warnings need both a junction of type 17 in the model and the pump section switched on.
  // The corrections on the next line are reapplied regardless of either.
  if (COMPDATA::JctTypeCounts[17] > 0 && control.ShowPumpSection) WritePumpWarnings();
  ReapplyPumpCorrections();
  if (COMPDATA::JctTypeCounts[18] > 0) WriteJetPumpLines();
  // The three counts are added because one junction of any of these types is enough to need the
  // valve checks; type 9 alone also gets the open range check below.
  if (COMPDATA::JctTypeCounts[21] + COMPDATA::JctTypeCounts[10] + COMPDATA::JctTypeCounts[9] > 0) WriteValveWarnings();
  WarnCavitation();
  if (COMPDATA::JctTypeCounts[9] > 0) WarnControlValveOpenRange();
  if (WORKMOD::IsSlurryModelActive()) WarnDepositionVelocity();
  WarnVaporPressure();
  WarnPressureBelowAbsoluteZero();
  WarnChempakRange();
  WarnFluidTemperatureRange();
  WarnFlowImbalance();
  if (heatTransfer) WarnEnergyImbalance();
  WarnReservoirIntakeAboveSurface();
  WarnNegativeJunctionFlow();
  WarnLengthShorterThanRise();
  WarnPipeBelowTankBottom();
  WarnDensityChangeAtJunctions();
  WarnTemperatureLimits();

  // Tee flow split and dead tee settings of the settings file (labels as they stand).
  const float split = GLOBAL::UserMinFlowSplitTee;
  // Reported for values from 0 to 0.1, both ends included: 0.05 writes the line, while -1 or 0.2
  // writes nothing.
  if (split >= 0.0f && split <= 0.1f) {
    GeneralOpenGroup(general);
    general.addItem("User minimum tee flow split = " + CommonNumbers::NumberToText(split));
  }
  if (GLOBAL::UseStaticPressureAtDeadTee) {
    GeneralOpenGroup(general);
    general.addItem("Use static pressure at detailed tees with dead branches");
  }

  const float gravity = COMPDATA::SysProps.Gravity;
  // Gravity is held as a multiple of standard g. At 1 neither caution appears; at 0.5 the head
  // rise caution appears if the model has a fixed flow pump; at 0 the second caution replaces it,
  // because head has no meaning without gravity.
  if (gravity != 0.0f) {
    if (gravity != 1.0f && AnyFixedFlowPump()) {
      GeneralOpenGroup(warnings);
      AddWarning(WarningWord::Caution,
                 OutputText(kGeneralGroup,
                            "Head rise across fixed flow pumps is referenced to system g level. To obtain standard "
                            "head rise, divide the displayed head rise by the g level."));
    }
  } else {
    GeneralOpenGroup(warnings);
    AddWarning(WarningWord::Caution,
               OutputText(kGeneralGroup,
                          "Head loss, head rise, hydraulic gradeline and energy gradeline output does not have "
                          "meaning for zero g systems."));
  }

  if (!COMPDATA::SolutionControl.FlowBalance) {
    AddWarning(WarningWord::CriticalWarning,
               OutputText(kSolutionInfoGroup, "Global mass balance disabled by user in Solution Control window"));
  }
  // The energy balance setting matters only when heat transfer is modelled, so a run without it
  // gets no warning even if the balance is off.
  if (!COMPDATA::SolutionControl.EnergyBalance && heatTransfer) {
    AddWarning(WarningWord::CriticalWarning,
               OutputText(kSolutionInfoGroup, "Global energy balance disabled by user in Solution Control window"));
  }

  // Event messages and transient data checks apply to runs over time; a run that is not extended
  // skips both.
  if (IsExtendedTimeRun()) {
    FillEventMessageLists();
    WarnTransientDataExtrapolated();
  }
  // Placed after the warning builders on purpose: its note is inserted at the top of the warnings,
  // and a later insertion at row 0 would push it down.
  if (control.MultiScenOutput == 1) GeneralMultiScenarioNotices(form);

  // The cost report of a run that computed costs; the tab goes again when the report is empty.
  if (Optimization::Objective.CostLevel > 1) {
    form.TBS_OutputGeneral.add("Cost Report", OutputText(kGeneralGroup, "Cost Report"));
    // Three ways to fill the report: multiple scenarios in full, multiple scenarios as subtotals,
    // or the single run. The subtotals setting has no effect on this choice unless multiple
    // scenario output is on.
    if (control.MultiScenOutput == 1 && !control.ShowSubtotalsOnly) {
      WriteMSCostReport();
    } else if (control.MultiScenOutput == 1) {
      WriteMSCostReportSubtotals();
    } else {
      // Refreshes the sorted index lists that the next call receives; without it the report could
      // follow an outdated order.
      SortPipesAndJunctionsByNumber();
      Optimization::WriteCostReport(form.GRD_CostReport, form.LST_GeneralOutput, SortedPipeIndexes, SortedJctIndexes);
    }
    // The tab was added before the report was written, so its emptiness can be judged only now.
    // Fewer than two rows or two columns counts as empty, and the grid is hidden along with the
    // tab.
    if (form.GRD_CostReport.rows() < 2 || form.GRD_CostReport.cols() < 2) {
      CommonControls::RemoveTabByKey(form.TBS_OutputGeneral, "Cost Report");
      form.GRD_CostReport.setVisible(false);
    }
  }
  if (control.ShowOptimizerSection) WriteSearchParametersOutput(general);
}

}  // namespace

// Writes three independent parts: the run header under the title setting, the statistics under the
// tolerance setting, and the density warning, which depends on neither. It looks up the form
// itself and does nothing when there is none.
void WriteTitleBlock() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::ListBox& general = form->LST_GeneralOutput;
  ui::ListBox& warnings = form->LST_GeneralWarnings;
  const OutputControlData& control = COMPDATA::OutputControl;
  // Header lines join label and value with a colon, while the statistics lines from
  // GeneralStatLine use an equals sign.
  auto labelled = [](const std::string& label, const std::string& value) {
    return OutputText(kSolutionInfoGroup, label) + ": " + value;
  };

  if (control.ShowTitleSection) {
    general.addItem(labelled("Title", CommonStrings::TrimBlanks(control.AnalysisTitle)));
    general.addItem(labelled("Analysis run on", RunDateTime));
    general.addItem(labelled("Application version", VERSION::GetVersionText(0)));
    general.addItem(labelled("Input File", GLOBAL::ModelFilePath));
    const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
    const CScenario* current = manager ? manager->ActiveScenario() : nullptr;
    // The scenario is named only when there is more than one to tell apart. The output file line
    // below is written in any case, with an empty value when no scenario is active.
    if (manager && manager->NumScenarios() > 1 && current) general.addItem(labelled("Scenario", current->FullPath()));
    general.addItem(labelled("Output File", current ? current->TransientOutputFileNameFullPath() : std::string()));

    if (RunStatus != 0) {
      // These two status values mean that the optimizer ended without a valid design. They get the
      // critical wording and point to the constraint tables; any other nonzero status is reported
      // as an error with an unconverged solution.
      const bool noFeasibleDesign = RunStatus == -105 || RunStatus == -205;
      const std::string prefix =
          "*** " + OutputText(kGeneralGroup, noFeasibleDesign ? "CRITICAL WARNING" : "ERROR") + "*** ";
      const std::string result =
          noFeasibleDesign
              ? prefix + OutputText(kSolutionInfoGroup,
                                    "These results do not represent a valid optimized solution. See Pipe or Junction "
                                    "Constraint tables for a list of violated constraints. Use only for error "
                                    "resolution purposes.")
              : WarningLine(WarningWord::Warning,
                            OutputText(kSolutionInfoGroup,
                                       "These results do not represent a converged solution. Use only for error "
                                       "resolution purposes."));
      form->SetWarningLevel(4);
      GeneralOpenGroup(warnings);
      // The status line and the advice line go to both lists, so a reader of either one sees that
      // the results are not valid.
      const std::string status = prefix + GetRunStatusText();
      general.addItem(status);
      warnings.addItem(status);
      general.addItem(result);
      warnings.addItem(result);
    }
    if (UserStoppedOptimization) {
      AddWarning(WarningWord::Warning,
                 OutputText(kSolutionInfoGroup,
                            "User prematurely terminated optimization. Results may not represent the best possible "
                            "optimum."));
    }
    general.addItem(" ");
  }

  if (control.ShowToleranceSection) {
    std::string time;
    // Below a minute the seconds stand alone. From 60 on the elapsed time comes first and the
    // seconds follow in brackets, so 90 ends in "(90.00 seconds)".
    if (ExecutionSeconds < 60.0f) {
      time = GeneralSeconds(ExecutionSeconds);
    } else {
      time = COMMON::FormatElapsedTime(ExecutionSeconds, false, false, 2, 0.0) + " (" +
             GeneralSeconds(ExecutionSeconds) + ")";
    }
    // The note is kept with the time because recording the iteration history is part of what the
    // run had to do.
    if (COMPDATA::SolutionControl.KeepHistory == 1) {
      time += "   (" + OutputText(kSolutionInfoGroup, "Iteration History was ON") + ")";
    }
    general.addItem(GeneralStatLine("Execution Time", time));
    general.addItem(GeneralStatLine("Total Number Of Head/Pressure Iterations", std::to_string(TotalPressureIterations)));
    general.addItem(GeneralStatLine("Total Number Of Flow Iterations", std::to_string(TotalFlowIterations)));
    general.addItem(GeneralStatLine("Total Number Of Temperature Iterations", std::to_string(TotalEnergyIterations)));
    general.addItem(GeneralStatLine("Total Number Of Optimization Calls", std::to_string(OptimizationCalls)));
    general.addItem(GeneralStatLine("Number Of Pipes", std::to_string(GLOBAL::NumPipes)));
    general.addItem(GeneralStatLine("Number Of Junctions", std::to_string(GLOBAL::NumJcts)));
    // A run that only computes costs has no optimization level line.
    const std::int16_t runKind = Optimization::OptControl.OptimizationLevel;
    // Levels other than 0, 4 and 5 leave the pointer null, and the line is then omitted.
    const char* level = runKind == 0   ? "No Optimization"
                        : runKind == 4 ? "Continous Optimization"
                        : runKind == 5 ? "Full Discrete Optimization"
                                       : nullptr;
    if (level) general.addItem(GeneralStatLine("Optimization Level", OutputText(kSolutionInfoGroup, level)));
    general.addItem(GeneralStatLine(
        "Matrix Method",
        OutputText(kSolutionInfoGroup, GaussElimMod::GetMatrixMethodName(COMPDATA::SolutionControl.MatrixMethod))));
  }

  // Three conditions must hold: constant density is not forced, the property variation setting is
  // above 0, and an affected result is on display. The display test comes last, so its loops run
  // only when density can vary.
  if (!COMPDATA::SysProps.AlwaysUseConstantDensity && COMPDATA::SysProps.PropertyVariation > 0 &&
      GeneralVariableDensityShown()) {
    form->SetWarningLevel(3);
    GeneralOpenGroup(warnings);
    warnings.addItem(WarningLine(
        WarningWord::Warning,
        OutputText(kGeneralGroup, "HGL, EGL and head loss results may not be meaningful for variable density systems.")));
  }
}

// Rebuilds the whole tab. Lists, tabs and warning level are emptied first, so calling it again
// replaces the earlier output instead of adding to it.
void WriteGeneralOutput() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  form->LST_GeneralOutput.clear();
  form->LST_GeneralWarnings.clear();
  form->TBS_OutputGeneral.clear();
  // The key stays the plain English word while the caption goes through OutputText. Code that
  // finds a tab by key, as the removal of the cost report tab does, therefore does not depend on
  // the caption.
  for (const char* key : {"General", "Warnings"}) form->TBS_OutputGeneral.add(key, OutputText(kGeneralGroup, key));
  // Has to come before the builders, since they set the level again as they find problems.
  form->ClearWarningLevel();
  try {
    GeneralWriteAll(*form);
  } catch (const std::exception& error) {
    // The lines written so far stay; the rest of the general output is lost.
    if (!SolverErrorTrap) return;
    std::string message = "The following error occurred when writing the General Results:\n\n      " +
                          std::string(error.what()) + "\n\n";
    // Running out of memory gets an extra sentence naming the amount of output as the cause; other
    // exceptions show just their own text.
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
      message += " The cause is too much general information from the solution.";
    }
    message += " Some general information may be lost.";
    COMMON::ShowMessage(message, 64);
  }
}

}  // namespace SOLVMOD
