// Clearing the results of the current scenario when the model changes.
#include "model/GRAPHICS_Clear.h"

#include <utility>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"

namespace GRAPHICS {

namespace {

std::function<void(bool)>& OutputWindowClearer() {
  static std::function<void(bool)> clearer;
  return clearer;
}

void ClearOutputWindow(bool tables) {
  if (const std::function<void(bool)>& clearer = OutputWindowClearer()) clearer(tables);
}

std::function<void(bool)>& VisualReportClearer() {
  static std::function<void(bool)> clearer;
  return clearer;
}

std::function<void()>& GraphDataWindowCloser() {
  static std::function<void()> closer;
  return closer;
}

std::function<void(bool)>& ResultGraphClearer() {
  static std::function<void(bool)> clearer;
  return clearer;
}

ResultClearingSteps& ClearingSteps() {
  static ResultClearingSteps steps;
  return steps;
}

}  // namespace

void SetResultClearingSteps(ResultClearingSteps steps) { ClearingSteps() = std::move(steps); }

void SetOutputWindowClearer(std::function<void(bool tables)> clearer) { OutputWindowClearer() = std::move(clearer); }

void SetVisualReportClearer(std::function<void(bool minimize)> clearer) { VisualReportClearer() = std::move(clearer); }

void SetGraphDataWindowCloser(std::function<void()> closer) { GraphDataWindowCloser() = std::move(closer); }

void SetResultGraphClearer(std::function<void(bool minimize)> clearer) { ResultGraphClearer() = std::move(clearer); }

void ClearResultGraph(bool minimize) {
  if (ResultGraphClearer()) ResultGraphClearer()(minimize);
}

bool ConfirmClearResults(bool force) {
  if ((!COMPDATA::OutputControl.ResultsLoaded && !force) || COMPDATA::GeneralPrefs.ConfirmClear == 0) return false;
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return false;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Confirmation");
  box.SetShowHelp(0);
  box.NumOptions = 0;
  box.SetShowSeparator(0);
  box.LBL_GeneralOptions.setCaption(
      "This action will clear all output and optimization results and delete the output file for the current "
      "scenario and its children. Do you want to continue the action?");
  box.SetShowRemember(-1);
  box.CHK_RememberSelection.setCaption("Always Clear the Results Without Asking In the Future");
  box.ArrangeForm(true);
  box.show(ui::Modal);
  const bool cancelled = box.CancelProp != 0;
  if (!cancelled) COMPDATA::GeneralPrefs.ConfirmClear = box.RememberChecked != 0 ? 0 : -1;
  box.unload();
  return cancelled;
}

void ClearScenarioResults(std::int16_t mode, bool clearArchive, bool ask, bool& cancelled, bool redraw) {
  cancelled = false;
  if (ask) {
    cancelled = ConfirmClearResults(false);
    if (cancelled) return;
  }
  const ResultClearingSteps& steps = ClearingSteps();
  // Nothing of the solution stays behind: the legs go with the results. The closed parts of the
  // network are found again from new legs where this clearing draws the Workspace (the redraw
  // flag) and by every edit after its clearing.
  if (steps.eraseSolverArrays) steps.eraseSolverArrays();
  if (steps.reapplyPipeLinks) steps.reapplyPipeLinks();
  OutputControlData& output = COMPDATA::OutputControl;
  if (!output.ResultsLoaded && !output.ConvertedModel && mode != -1) {
    // Nothing is shown, yet the visual report may still hold a picture of the model as it was.
    if (VisualReportClearer()) VisualReportClearer()(false);
    if (output.ArchiveLoaded && clearArchive) {
      COMPDATA::ScenarioHost().ClearCurrentArchive(true);
      output.ArchiveLoaded = false;
    }
    ClearOutputWindow(false);
    return;
  }
  if (mode <= 0 && steps.resetJunctionStates) steps.resetJunctionStates();
  if (mode <= 0 && mode != -1) {
    if (steps.redrawWorkspace) steps.redrawWorkspace();
    GLOBAL::LabelsChanged = true;
  }
  ClearResultGraph(false);
  if (!output.ResultsLoaded && output.ConvertedModel) {
    output.ConvertedModel = false;  // the first clearing after a conversion keeps the archive
    return;
  }
  output.ConvertedModel = false;
  output.ResultsLoaded = false;
  output.ResultsShown = false;
  // The stored results go with the shown ones: with the descendants' in an ordinary clearing,
  // the current scenario's alone at the start of a run.
  if (clearArchive) COMPDATA::ScenarioHost().ClearCurrentArchive(mode == 0);
  output.ArchiveLoaded = false;
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) {
      pipe->ResetCostTypeAmounts(0, 2);
      pipe->ResetCostTypeAmounts(0, 5);
    }
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jct->ResetCostTypeAmounts(0);
  }
  // The Output window no longer matches the model: its tables go and the directions show.
  ClearOutputWindow(true);
  ResetOutputDisplays();
  if (redraw) {
    if (steps.updateClosedStatus) steps.updateClosedStatus(mode);
    if (steps.redrawWorkspace) steps.redrawWorkspace();
  }
}

void ResetOutputDisplays() {
  // Without results there is no graph data to choose or graph to customize, and the visual
  // report is emptied and minimized. The graph window itself is not built.
  if (VisualReportClearer()) VisualReportClearer()(true);
  PRIMARY::SetToolEnabled(1204, false);
  PRIMARY::SetToolEnabled(1705, false);
  // The graph of results that are gone goes with them (an animation stops and its panel goes);
  // the window shows its directions, minimized, and the choice of data to graph closes.
  ClearResultGraph(true);
  if (GraphDataWindowCloser()) GraphDataWindowCloser()();
}

}  // namespace GRAPHICS
