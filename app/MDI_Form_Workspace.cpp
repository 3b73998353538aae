// MDI_Form: the Workspace commands of the View, Arrange, Options and Help menus and the
// toolbar's Open Pipe/Jct Window: the Workspace size, the extended model check, nudging, the
// graph's hot spot and the optimization assistant.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/InfoForm.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/CostData.h"
#include "optimization/ModelDiagnostics.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/graphs/GraphForm.h"
#include "platform/ui/GraphCustomizeForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "workspace/SizeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_ArrangeMenu.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

// Carries out Workspace commands on the loaded model or the current selection, both of which are
// shared through GLOBAL and COMPDATA and not held by the form. The extended check is the largest:
// it mends pipes and labels with two local helpers, rebuilds connections and references, then
// resets the undo and model status, and replacing every tee ends by running it. Opening a pipe or
// junction and nudging are passed to the workspace form as key codes. Check marks of switches are
// held both in PRIMARY and on the bar, so the commands set the two together.
void MDI_Form::MNU_ViewSize() { SizeForm::ShowWorkspaceSize(backend(), this); }

namespace {

// Pipes whose first point lies on their last are deleted (with their undo data).
void DeleteZeroLengthPipes() {
  // Places are only collected in the loop and deleted together afterwards, so the pipe list does
  // not change while it is being walked.
  std::vector<std::int16_t> zero;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = static_cast<std::size_t>(p) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(p)].get() : nullptr;
    // Only the first and last points are compared, for exact equality; a pipe with fewer than two
    // points is left alone.
    if (pipe && pipe->NumVerticies() >= 2 && pipe->Xwksp(1) == pipe->XEnd() && pipe->Ywksp(1) == pipe->Ywksp(pipe->NumVerticies()))
      zero.push_back(p);
  }
  if (zero.empty()) return;
  // The old selection has to go first, or DeleteSelection would delete the user's selected objects
  // along with these pipes. It is not restored, but it is lost only when such a pipe was found.
  WORKMOD::ClearSelection(true);
  for (std::int16_t p : zero) WORKMOD::AddPipeToSelection(p);
  WORKMOD::DeleteSelection();
  WORKMOD::ClearSelection(true);
}

// Labels placed off the Workspace (a negative place) go back to their default places.
void ResetOffscreenLabels() {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    // Both coordinates must be 0 or more for a label to stay: one at (-1, 40) is reset, one at (0,
    // 0) is kept.
    if (!pipe || pipe->NumVerticies() < 2 || (pipe->AbsoluteLabelX() >= 0 && pipe->AbsoluteLabelY() >= 0)) continue;
    pipe->WSLabelDefaultLocation = true;
    pipe->UpdateLabel(true);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (!jct || (jct->AbsoluteLabelX() >= 0 && jct->AbsoluteLabelY() >= 0)) continue;
    jct->WSLabelDefaultLocation = true;
    jct->UpdateJctLabel(true);
  }
  WORKMOD::UpdateAllObjectLabels(0, 0);
}

}  // namespace

void MDI_Form::MNU_ViewExtended(bool showMessages) {
  {
    ui::HourglassGuard hourglass(backend().services());
    // Deleting comes first, so that labels, connections and tags are worked out only for the pipes
    // that remain.
    DeleteZeroLengthPipes();
    ResetOffscreenLabels();
    COMPDATA::UpdateAllConnections(false);
    if (COMPDATA::JctTagRegister) COMPDATA::JctTagRegister->CleanUpDeletedTags(false);
    if (COMPDATA::PipeTagRegister) COMPDATA::PipeTagRegister->CleanUpDeletedTags(false);
    GLOBAL::VrkManager.ClearAllUnusedTags();
    COMPDATA::RebuildRawDataReferences(0);
    // Connections are updated a second time because the references were rebuilt since the first;
    // the status checks that follow then see the final state.
    COMPDATA::UpdateAllConnections(false);
    WORKMOD::RefreshModelStatus(false, true);
    WORKMOD::AreAllObjectsDefined(true);
    // Junction icons from files are loaded again: with the icon cache, the cached pictures go
    // first.
    const std::int16_t iconSource = COMPDATA::WorkspacePrefs.IconSource;
    if (iconSource == 2) COMPDATA::IconManager.ClearAllImages();
    // With any other icon source the junction icons are left as they are.
    if (iconSource == 1 || iconSource == 2)
      for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j)
        if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get()) WORKMOD::InvalidateJctIcon(*jct);
    // Both flags are set to 0 ahead of UpdateEditMenus, so that the menus are updated from the
    // cleared state.
    WORKMOD::UndoFlag() = 0;
    WORKMOD::RedoFlag() = 0;
    WORKMOD::UpdateEditMenus();
    bool cancelled = false;
    COMPDATA::MarkModelChanged(false, false, cancelled);
    SOLVMOD::SetModelStatus(false, false, true);
    WORKMOD::RedrawWorkspace();
  }
  // From here on the hourglass block is closed, so the message box does not wait under an
  // hourglass.
  UpdateStatusBarObjectInfo();
  if (showMessages) COMMON::ShowMessageBox("Extended Model Check Completed.", COMMON::kMsgInformation);
}

void MDI_Form::MNU_OpenPipeJctWindow() {
  WorkspaceForm* ws = workspaceForm_.get();
  const bool oneObject = GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts == 1;
  // With exactly one pipe or junction selected, the command acts as the Enter key (13) on the
  // workspace, so menu and keyboard take the same path. Otherwise a single selected annotation is
  // opened, and if there is none either, a beep is the only answer.
  if (ws && oneObject) {
    int enter = 13;
    ws->WorkspaceKeyPress(enter);
    return;
  }
  if (const std::int16_t note = WORKMOD::SingleSelectedAnnotation(); note > 0) {
    WORKMOD::EditAnnotation(1, note);
    return;
  }
  COMMON::Beep();
}

void MDI_Form::MNU_ArrangeNudge(int direction) {
  // These are the key codes of the arrows in the order up, down, left, right, so direction 2 sends
  // 37 and nudges to the left.
  static constexpr int kArrowKeys[] = {38, 40, 37, 39};
  // The range test guards the array access. ConfirmClearResults stands last because it may put a
  // question to the user, which makes no sense if the nudge cannot happen anyway; a true answer
  // stops the nudge.
  if (direction < 0 || direction > 3 || !workspaceForm_ || GRAPHICS::ConfirmClearResults(false)) return;
  int key = kArrowKeys[direction];
  workspaceForm_->WorkspaceKeyDown(key, 0);
}

void MDI_Form::MNU_OptionsHotspot() {
  const bool on = !PRIMARY::IsToolChecked(1714);
  // The mark in PRIMARY is the setting itself. ApplyHotSpotSetting reads it from there, so it must
  // be set before that call.
  PRIMARY::SetToolCheck(1714, on);
  ABR_Main.setChecked(1714, on);
  ApplyHotSpotSetting();
}

void MDI_Form::ApplyHotSpotSetting() {
  if (!graphForm_) return;
  graphForm_->GRA_Data.hotSpots = PRIMARY::IsToolChecked(1714);
  // Without a drawn graph only the switch is stored in the control; without a graph form the
  // setting lives on in the check mark alone.
  if (graphForm_->HasGraph()) graphForm_->GRA_Data.drawGraph();
}

void MDI_Form::MNU_HelpOptimizationAssistant() {
  InfoForm form(backend());
  form.load();
  form.HelpTopic = 2523;
  std::vector<std::string> lines;
  const auto& control = Optimization::OptControl;
  // The first two cases report a missing choice and skip the checks, which are run only with both
  // an optimization level and an objective.
  if (control.OptimizationLevel == 0) {
    lines = {"The model is not being optimized. ",
             "You can choose the optimization type from the Optimization Control on the Analysis Menu."};
  } else if (control.NumberOfObjectiveCostTypes <= 0) {
    lines = {"No objective has been set for the optimization. ",
             "Please choose an objective from the Optimization Control on the Analysis Menu."};
  } else {
    Optimization::CopyOptimizationControlToObjective();
    Optimization::PreparePipeCostData();
    lines = Optimization::MissingPipeCostReport(SOLVMOD::SortedPipeIndexes);
    const std::vector<std::string> jctLines = Optimization::AttachJunctionCosts(SOLVMOD::SortedJctIndexes);
    if (!jctLines.empty()) {
      // Three empty lines part the pipe report from the junction report, and only when both have
      // something to say.
      if (!lines.empty()) lines.insert(lines.end(), {"", "", ""});
      lines.insert(lines.end(), jctLines.begin(), jctLines.end());
    }
    Optimization::CheckOptimizationSetupErrors(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, lines,
                                               &form.HelpTopic);
    // Errors and warnings are added to the lines already there. Both calls may set the help topic,
    // and as the warnings come second, a topic they set replaces the one from the errors.
    Optimization::CheckOptimizationSetupWarnings(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, lines,
                                                 &form.HelpTopic);
  }
  if (lines.empty()) lines.emplace_back("No problems found with model.");
  form.setCaption("Optimization Assistant");
  form.LBL_Header.setCaption("Items found analyzing model:");
  std::vector<std::string> numbered(1);
  numbered.insert(numbered.end(), lines.begin(), lines.end());
  // The lines are shown from entry 1, so an empty entry was put in front, and the count is that of
  // the lines without it: 4 lines make 5 entries and 4 is passed.
  form.ShowDataWithArray(numbered, static_cast<std::int16_t>(lines.size()), true, true);
  form.unload();
}

namespace {

// Turns tees and wyes into branches: the selected junctions (others are named in a message) or
// every tee and wye of the model. Each keeps its place, number and pipes and takes the branch's
// toolbox picture.
void ReplaceTeesByBranches(bool every) {
  std::vector<std::int16_t> places;
  // Type 7 covers tees and wyes. Range and null are tested first, so the lambda can be given any
  // entry of the selection.
  const auto isTee = [](std::int16_t place) {
    return place >= 1 && place <= GLOBAL::NumJcts && static_cast<std::size_t>(place) < GLOBAL::JctList.size() &&
           GLOBAL::JctList[static_cast<std::size_t>(place)] && GLOBAL::JctList[static_cast<std::size_t>(place)]->JctType == 7;
  };
  if (every) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      if (isTee(j)) places.push_back(j);
  } else {
    for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
      const std::int16_t place = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
      if (isTee(place)) {
        places.push_back(place);
      } else if (place >= 1 && place <= GLOBAL::NumJcts && static_cast<std::size_t>(place) < GLOBAL::JctList.size() &&
                 GLOBAL::JctList[static_cast<std::size_t>(place)]) {
        COMMON::ShowMessageBox("Tee junction not selected as Junction J" +
                                   std::to_string(GLOBAL::JctList[static_cast<std::size_t>(place)]->Number()),
                               COMMON::kMsgInformation);
      }
    }
  }
  // Replacing starts only after all places are known and the messages about other junctions have
  // been shown. Each tee is taken out of the type arrays before it is made anew at the same place
  // with type code 1. Type code and status are set afresh for each place, so nothing carries over
  // from one call to the next.
  for (std::int16_t place : places) {
    COMPDATA::RemoveJctFromTypeArrays(place, true);
    std::int16_t typeCode = 1;
    std::int16_t status = 0;
    COMPDATA::CreateJctFromDataString(std::string(), place, typeCode, -1, status);
  }
  if (!places.empty()) WORKMOD::RedrawWorkspace();
}

}  // namespace

void MDI_Form::MNU_Developer(int toolId) {
  switch (toolId) {
    case 2009: {
      ui::HourglassGuard hourglass(backend().services());
      ReplaceTeesByBranches(false);
      break;
    }
    case 2010:
      ReplaceTeesByBranches(true);
      // The check follows even when the model had no tee to replace; it shows its own hourglass
      // and its closing message.
      MNU_ViewExtended(true);
      break;
    case 2020: Optimization::DeleteOptimizationTempFile(); break;
    // Display switches that printing and drawing read, and switches of their own.
    case 2001: case 2002: case 2003: case 2004: case 2015: case 2016: case 2017: case 2019: case 2007: case 2008: {
      // Tools 2007 and 2008 share one switch, held under 2007: choosing 2008 flips the mark of
      // 2007 and leaves its own alone.
      const int id = toolId == 2008 ? 2007 : toolId;
      const bool on = !PRIMARY::IsToolChecked(id);
      PRIMARY::SetToolCheck(id, on);
      ABR_Main.setChecked(id, on);
      break;
    }
    case 2006:
      // Here the state is GLOBAL::ExeMode and the marks follow it, whereas in the group above the
      // mark itself is the state.
      GLOBAL::ExeMode = !GLOBAL::ExeMode;
      PRIMARY::SetToolCheck(2006, GLOBAL::ExeMode);
      ABR_Main.setChecked(2006, GLOBAL::ExeMode);
      break;
    case 2011: ABR_Main.setToolVisible(2000, false); break;
    case 2012: {
      // The switches the bar's check marks hold stay as they are.
      std::vector<int> checked;
      for (const ui::Tool& tool : ABR_Main.tools())
        if (tool.checked) checked.push_back(tool.id);
      // No list event follows while the lists are filled again.
      SuppressToolbarComboEvent = true;
      const std::string path = BuiltInBarLayoutFile();
      if (ABR_Main.loadLayout(path)) {
        // All marks go off first, or one set in the layout file would stay on beside those noted.
        for (const ui::Tool& tool : ABR_Main.tools()) ABR_Main.setChecked(tool.id, false);
        for (int id : checked) ABR_Main.setChecked(id, true);
        SetupAllToolbarCombos();
      } else {
        COMMON::ShowMessageBox("Could not reset. Default toolbar file '" + path + "' was not found.",
                               COMMON::kMsgExclamation);
      }
      // The reloaded layout shows the bands it was saved with: the window in front gets its own again.
      PRIMARY::ShowPrimaryWindowBands();
      ABR_Main.recalcLayout();
      // Reached after a failed load as well, so the combo events do not stay suppressed for the
      // rest of the session.
      SuppressToolbarComboEvent = false;
      break;
    }
    case 2021: PRIMARY::ShowAllWindowTools(); break;
    case 2022:
      if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->ClearCurrentArchive(false);
      break;
    default: break;
  }
}
