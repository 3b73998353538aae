// The File menu's recent files and the Edit menu's initial-guess commands.
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/MDI_Form.h"
#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/GRAPHICS_Clear.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "solver/SOLVMOD.h"
#include "windows/junctions/GlobalJctForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"

namespace {
// Buttons of a message box and the answers it returns.
constexpr int kOkCancel = 1;
// Added to one of COMMON's icon values, so that buttons and icon travel in the single style
// argument of ShowMessageBox.
constexpr int kYesNo = 4;
constexpr int kAnswerOk = 1;
constexpr int kAnswerYes = 6;

// The transfer the user chose after an optimization or a goal seek: the results become the
// initial guesses whatever kind of run gave them, and the model is saved or marked as changed as
// the output preferences say.
void ChosenResultsToGuesses() {
  // MNU_EditTransfer passes false here for a plain run; true is what lets the guesses be taken
  // after an optimization or a goal seek.
  SOLVMOD::SetInitialGuessesFromResults(true);
  if (COMPDATA::OutputControl.SaveModelAfterTransfer != 0) {
    std::int16_t result = 0;
    DIALOG::SaveModel(result);
  } else {
    // Without the save, the changed guesses exist only in memory, so the model has to count as
    // unsaved.
    GLOBAL::DataSaved = false;
  }
}
}  // namespace

// The index n counts from 1: slot 0 is refused like any index past the end, and a blank entry is
// ignored as well, all without a message.
void MDI_Form::MNU_FilePrevious(std::int16_t n) {
  if (n < 1 || static_cast<std::size_t>(n) >= GLOBAL::RecentFiles.size()) return;
  // A copy, not a reference, so the path holds even if the list is rearranged while the prompt or
  // the open runs.
  const std::string path = GLOBAL::RecentFiles[static_cast<std::size_t>(n)];
  if (CommonStrings::TrimBlanks(path).empty()) return;
  // Asked before the globals below are overwritten, so a refusal leaves the current model with its
  // own path and name.
  if (!SaveChangesPrompt()) return;
  GLOBAL::ModelFilePath = path;
  GLOBAL::ModelFileName = CommonStrings::TrimBlanks(path);
  // The model's folder becomes the current folder, as after an open through the dialog.
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(GLOBAL::ModelFileName).parent_path();
  // A bare file name has no parent folder and leaves the current folder alone. The error_code
  // overload does not throw, so a folder that cannot be entered does not stop the open.
  if (!folder.empty()) std::filesystem::current_path(folder, ignored);
  WORKMOD::OpenModelFromPath();
  // Opened, it comes to the top of the list; a file that is gone leaves a new model behind.
  if (CommonStrings::ToUpper(CommonStrings::TrimBlanks(GLOBAL::ModelFileName)) != "UNTITLED") IOFILES::RememberOpenModel();
  WORKMOD::UpdateMainCaption();
  setCaption(WORKMOD::MainCaption());
  ModelDataChanged();
}

// Three cases meet here: a goal seek, an optimization level above 3, and everything else. The
// first two ask which data to transfer, the last only asks for a confirmation.
void MDI_Form::MNU_EditTransfer() {
  const std::int16_t level = Optimization::OptControl.OptimizationLevel;
  const bool goalSeek = vrkAccess == 1;
  // A goal seek takes precedence: with vrkAccess 1 and level 5 the goal-seek captions and transfer
  // are used, not those for pipe sizes.
  if (level > 3 || goalSeek) {
    GeneralOptionsForm box(backend());
    box.load();
    box.setCaption("Transfer Results Options");
    box.LBL_GeneralOptions.setCaption("Transfer which data?");
    box.SetHelpID(586);
    box.SetShowRemember(0);
    // In both sets of captions option 0 means both, 1 the variables or sizes only, and 2 the
    // results only. The tests further down rely on this shared numbering.
    box.NumOptions = 3;
    if (goalSeek) {
      box.OPT_GeneralOptions[0].setCaption("&Both VRK Variable Data and Calculated Results");
      box.OPT_GeneralOptions[1].setCaption("&VRK Variable Data Only");
      box.OPT_GeneralOptions[2].setCaption("&Calculated Results only");
      box.OPT_GeneralOptions[0].setValue(true);
    } else {
      box.OPT_GeneralOptions[0].setCaption("&Both Optimized Pipe Sizes and Calculated Results");
      box.OPT_GeneralOptions[1].setCaption("O&ptimized Pipe Sizes Only");
      box.OPT_GeneralOptions[2].setCaption("&Calculated Results only");
      // Level 5 preselects both transfers. Level 4 preselects the results only, since its pipe
      // sizes are continuous and need the extra confirmation below.
      box.OPT_GeneralOptions[level == 5 ? 0 : 2].setValue(true);
    }
    box.ArrangeForm(true);
    COMMON::Beep();
    box.show(ui::Modal);
    // The answers are copied out while the form is still loaded.
    const bool cancelled = box.CancelProp != 0;
    const std::int16_t option = box.OptChosen;
    box.unload();
    if (cancelled) return;
    if (goalSeek) {
      if (option == 0 || option == 1) {
        bool declined = false;
        // The call reports a refusal through declined. The command then ends before any variable
        // or guess is transferred, even if both were chosen.
        GRAPHICS::ClearScenarioResults(0, true, true, declined, true);
        if (declined) return;
        // The goal-seek variables' solved values become their input.
        GLOBAL::VrkManager.TransferSolverValuesToUser(false);
      }
    } else if (option == 0 || option == 1) {
      // Asked at level 4 only. Cancelling drops the whole command, so with option 0 the results
      // are not transferred either.
      if (level == 4 &&
          COMMON::ShowMessageBox("The current optimum is for continuous pipe sizes only. Are you sure you want to "
                                 "transfer the continuous pipe diameters?",
                                 kOkCancel + COMMON::kMsgQuestion) != kAnswerOk) {
        return;
      }
      // Pipes are numbered from 1. The loop is bounded by the list's size as well as by NumPipes,
      // and empty slots are skipped.
      for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
        if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipe->SetPipeSizeToOptimum(false);
      }
    }
    // For option 0 this follows the transfer of variables or sizes; option 2 skips that part and
    // arrives here directly.
    if (option == 0 || option == 2) ChosenResultsToGuesses();
  } else if (COMMON::ShowMessageBox("Save the current results as the new initial guesses?",
                                    kOkCancel + COMMON::kMsgQuestion) == kAnswerOk) {
    SOLVMOD::SetInitialGuessesFromResults(false);
  }
  SOLVMOD::SetModelStatus(false, false, false);
  WORKMOD::RedrawWorkspace();
}

void MDI_Form::MNU_EditClearInitial() {
  if (COMMON::ShowMessageBox("Are you sure you want to clear all initial guesses?",
                             kYesNo + COMMON::kMsgQuestion) != kAnswerYes) {
    return;
  }
  WORKMOD::ClearInitialGuesses();
}

void MDI_Form::MNU_EditGlobalJunctions(std::int16_t jctType) {
  // Tested before the active window, so an empty model gets its message whichever window is in
  // front, while a wrong window ends the command silently.
  if (GLOBAL::NumJcts <= 0) {
    COMMON::ShowMessageBox("Cannot open global edit because there are no junctions in the model.",
                           COMMON::kMsgInformation);
    return;
  }
  if (PrimaryWindowActive != kWorkspaceWindow && PrimaryWindowActive != kModelDataWindow) return;
  {
    // Declared before the form and therefore destroyed after it, so the guard spans the form's
    // whole life.
    ui::HourglassGuard hourglass(backend().services());
    GlobalJctForm window(backend());
    window.ShowForm(jctType);
    window.unload();
  }
}
