/*
 * Checks the user's choices, works out where the pipe and junction counters start, then numbers
 * the selected objects in passes. OnOK hands both counters to RunRenumbering, which marks the
 * selected objects as pending and walks one run of pipes per pass until no mark of the chosen
 * kinds is left, a pass gets nowhere or a counter passes the highest number. Along the walk
 * RenumberJct and RenumberPipe take the next number that can be had, clear the object's mark and
 * move the counter on. Objects are handled by list index, since their numbers change on the way.
 */
#include "workspace/RenumberForm.h"

#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Renumber.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kRenumberHelp = 540;
// The last number tried. The counters are 32-bit and may step past it, for instance from 29990 to
// 30040 with an increment of 50; that ends the search before the value is cast to 16 bits.
constexpr std::int32_t kHighestNumber = WORKMOD::kHighestObjectNumber;

// The list index of a junction's k-th connected pipe; 0 when there is none.
std::int16_t PipeOfJct(std::int16_t jctIndex, std::int16_t k) {
  const CJctCommon* jct = WORKMOD::JctAt(jctIndex);
  if (!jct || k < 1 || k > jct->NumberOfPipes()) return 0;
  // The junction names its pipes by number, while the walk and the pending marks work with list
  // indexes.
  return WORKMOD::GetPipeIndex(jct->PipeNumber(k));
}

// The first pipe of the run holding the pipe and the junction at the run's upstream end (0 at a
// free end); in a closed ring the pipe itself and the junction at its downstream end.
void RunStart(std::int16_t pipe, std::int16_t& first, std::int16_t& jct) {
  COMPDATA::GetPipeEndJctLabels(pipe, first, jct);
  const CPipe* p = WORKMOD::PipeAt(first);
  if (!p || jct == 0) return;
  // The ring's junction comes back as its number, every other one as its list index.
  const CJctCommon* at = WORKMOD::JctAt(jct);
  // If the junction at list index jct carries the first pipe's upstream number, jct is already an
  // index and stays. Otherwise it is taken as a number and looked up, because the callers need an
  // index.
  if (!at || at->Number() != p->UpstreamJctLabel) jct = WORKMOD::GetJctIndex(jct);
}

}  // namespace

RenumberForm::RenumberForm(ui::Backend& backend) : ui::Form(backend, "RenumberForm", "Renumber") {
  using ui::lay::Column;
  using ui::lay::Row;
  FRM_Objects.setLayout(Row({OPT_Objects[0], OPT_Objects[1], OPT_Objects[2]}));
  FRM_StartWith.setLayout(
      Column({OPT_StartWith[0], Row({OPT_StartWith[1], ui::Layout(TXT_StartNum).minWidth(900).grow()})}));
  setLayout(Column({
      ui::Layout(FRM_Objects).grow(),
      ui::Layout(FRM_StartWith).grow(),
      Row({LBL_Increment, ui::Layout(CMB_Increment).minWidth(1065), ui::lay::Stretch()}),
      CHK_Force,
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  for (const char* step : {"1", "2", "5", "10", "20", "25", "50", "100", "200"}) CMB_Increment.addItem(step);
  keyPreview = true;
  // The start number box is enabled only while "Start with Number" is chosen, so it starts
  // disabled beside the default choice.
  Load = [this] {
    OPT_Objects[2].setValue(true);
    OPT_StartWith[0].setValue(true);
    TXT_StartNum.setText("");
    TXT_StartNum.setEnabled(false);
    CMB_Increment.setText("1");
    CHK_Force.setValue(0);
    CommonControls::CenterFormInMainWindow(*this);
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(kRenumberHelp);
    } else if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  OPT_StartWith[0].Click = [this] { TXT_StartNum.setEnabled(false); };
  OPT_StartWith[1].Click = [this] {
    TXT_StartNum.setEnabled(true);
    if (TXT_StartNum.effectivelyVisible()) TXT_StartNum.setFocus();
  };
  CMB_Increment.Change = [this] { OnIncrementChange(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kRenumberHelp); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_OK.Click = [this] { OnOK(); };
}

// Tidies the increment while it is typed: "-5" becomes "5" and "1500" becomes "1000". A negative
// value is rewritten only when the text is exactly that number, so half-typed text is left alone;
// OnOK makes the final check.
void RenumberForm::OnIncrementChange() {
  const std::string text = CMB_Increment.text();
  const long value = CommonNumbers::ParseLongValue(text);
  if (value < 0 && text == std::to_string(value)) CMB_Increment.setText(std::to_string(-value));
  else if (value > 1000) CMB_Increment.setText("1000");
}

// ---- the pending objects ----

std::int32_t RenumberForm::CountPending() {
  // Counts only the kinds chosen for renumbering, so marks left on the other kind do not keep the
  // passes going.
  std::int32_t count = 0;
  if (Pipes())
    for (bool p : pendingPipes_) count += p ? 1 : 0;
  if (Jcts())
    for (bool j : pendingJcts_) count += j ? 1 : 0;
  return count;
}

// Goes by list order, not by junction number: it only has to find some junction that the walks
// have not reached yet.
std::int16_t RenumberForm::FirstPendingJct() const {
  for (std::size_t i = 1; i < pendingJcts_.size(); ++i)
    if (pendingJcts_[i]) return static_cast<std::int16_t>(i);
  return 0;
}

// Compares numbers but returns a list index: with pending selected pipes numbered 40, 12 and 25 at
// indexes 1, 2 and 3 the result is 2.
std::int16_t RenumberForm::GetLowestSelectedPipe() const {
  std::int16_t best = 0;
  std::int32_t lowest = kHighestNumber;
  for (std::size_t i = 1; i < pendingPipes_.size(); ++i) {
    const CPipe* p = WORKMOD::PipeAt(static_cast<std::int32_t>(i));
    if (!pendingPipes_[i] || !p || !p->Selected || p->Number() >= lowest) continue;
    lowest = p->Number();
    best = static_cast<std::int16_t>(i);
  }
  return best;
}

std::int16_t RenumberForm::GetLowestSelectedJct() const {
  std::int16_t best = 0;
  std::int32_t lowest = kHighestNumber;
  for (std::size_t i = 1; i < pendingJcts_.size(); ++i) {
    const CJctCommon* j = WORKMOD::JctAt(static_cast<std::int32_t>(i));
    if (!pendingJcts_[i] || !j || !j->Selected || j->Number() >= lowest) continue;
    lowest = j->Number();
    best = static_cast<std::int16_t>(i);
  }
  return best;
}

// ---- one object ----

void RenumberForm::RenumberPipe(std::int16_t pipeIndex, std::int32_t& counter, std::int32_t increment) {
  const auto at = static_cast<std::size_t>(pipeIndex);
  // The walk passes index 0 when it stands on a junction without a pipe; that call ends here and
  // leaves the counter alone.
  if (pipeIndex < 1 || at >= pendingPipes_.size()) return;
  // When only junctions are renumbered the walk still follows the pipes. Clearing the mark keeps
  // GetLowestSelectedPipe from starting the next pass at the same pipe.
  if (!Pipes()) {
    pendingPipes_[at] = false;
    return;
  }
  CPipe* p = WORKMOD::PipeAt(pipeIndex);
  if (!pendingPipes_[at] || !p || !p->Selected) return;
  // Each try advances the counter, so the search ends at the highest number.
  for (; counter <= kHighestNumber; counter += increment) {
    const auto n = static_cast<std::int16_t>(counter);
    const std::int16_t q = WORKMOD::GetPipeIndex(n);
    // The pipe already holds the number being tried: it keeps it, counts as done and uses the
    // number up.
    if (q == pipeIndex) {
      pendingPipes_[at] = false;
      counter += increment;
      return;
    }
    // A number held by another pipe can be taken only if that pipe is itself still pending or the
    // force box is ticked, and only if both numbers may be swapped. Example with increment 1 and
    // force off: the counter is 1, number 1 belongs to a pipe that is not selected and 2 is
    // unused, so the pipe gets 2 and the counter goes to 3.
    const bool usable = WORKMOD::PipeAt(q) ? (pendingPipes_[static_cast<std::size_t>(q)] || CHK_Force.value() == 1) &&
                                                 WORKMOD::IsPipeNumberSwappable(n) && WORKMOD::IsPipeNumberSwappable(p->Number())
                                           : WORKMOD::IsPipeNumberUnused(n);
    if (!usable || !WORKMOD::GivePipeNumber(pipeIndex, n, q)) continue;
    pendingPipes_[at] = false;
    counter += increment;
    return;
  }
  // The flag ends the whole run for both kinds, even when only one of the counters ran out.
  atLimit_ = true;
}

// Works as RenumberPipe does, except that a junction's mark stays set when junctions are not
// chosen; CountPending leaves such marks out.
void RenumberForm::RenumberJct(std::int16_t jctIndex, std::int32_t& counter, std::int32_t increment) {
  const auto at = static_cast<std::size_t>(jctIndex);
  if (!Jcts() || jctIndex < 1 || at >= pendingJcts_.size()) return;
  CJctCommon* j = WORKMOD::JctAt(jctIndex);
  if (!pendingJcts_[at] || !j || !j->Selected) return;
  for (; counter <= kHighestNumber; counter += increment) {
    const auto n = static_cast<std::int16_t>(counter);
    const std::int16_t q = WORKMOD::GetJctIndex(n);
    if (q == jctIndex) {
      pendingJcts_[at] = false;
      counter += increment;
      return;
    }
    const bool usable = WORKMOD::JctAt(q) ? (pendingJcts_[static_cast<std::size_t>(q)] || CHK_Force.value() == 1) &&
                                                WORKMOD::IsJctNumberSwappable(n) && WORKMOD::IsJctNumberSwappable(j->Number())
                                          : WORKMOD::IsJctNumberUnused(n);
    if (!usable || !WORKMOD::GiveJctNumber(jctIndex, n, q)) continue;
    pendingJcts_[at] = false;
    counter += increment;
    return;
  }
  atLimit_ = true;
}

// ---- the walk ----

bool RenumberForm::RunRenumbering(std::int32_t pipeCounter, std::int32_t jctCounter, std::int32_t increment) {
  // One slot more than there are objects, so that the 1-based list index can be used directly;
  // slot 0 stays false.
  pendingPipes_.assign(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, false);
  pendingJcts_.assign(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, false);
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = WORKMOD::PipeAt(i); p && p->Selected) pendingPipes_[static_cast<std::size_t>(i)] = true;
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = WORKMOD::JctAt(i); j && j->Selected) pendingJcts_[static_cast<std::size_t>(i)] = true;
  atLimit_ = false;

  std::int16_t jct = GetLowestSelectedJct(), pipe = 0;
  std::int32_t before = 0, after = CountPending();
  // An upper bound on the steps of one walk, so that a walk going round in circles still ends.
  const std::int32_t longestWalk = static_cast<std::int32_t>(GLOBAL::NumPipes) + GLOBAL::NumJcts + 2;
  do {
    before = after;
    std::int16_t first = 0, upstream = 0;
    // A pass starts at the run of the lowest-numbered pending pipe. With no such pipe left, it
    // goes on from the last junction through a pipe other than the one just walked, or else from
    // the first pending junction.
    if (const std::int16_t lowest = GetLowestSelectedPipe(); lowest != 0) {
      RunStart(lowest, first, upstream);
    } else {
      std::int16_t next = PipeOfJct(jct, 1);
      if (next == pipe) next = PipeOfJct(jct, 2);
      if (next == 0) {
        jct = FirstPendingJct();
        next = PipeOfJct(jct, 1);
      }
      if (next != 0) RunStart(next, first, upstream);
    }
    pipe = first;
    // No pipe was found to walk, so the pass numbers a pending junction by itself.
    if (pipe == 0) upstream = FirstPendingJct();
    RenumberJct(upstream, jctCounter, increment);
    jct = upstream;
    // Example: junctions A, B and C joined in flow order by two pipes, all selected, start 1,
    // increment 1 and the numbers free. A gets 1 before this loop; then the first pipe gets 1, B
    // gets 2, the second pipe gets 2 and C gets 3. C has one pipe, so the walk ends there.
    for (std::int32_t step = 0; step < longestWalk && !atLimit_; ++step) {
      RenumberPipe(pipe, pipeCounter, increment);
      std::int16_t next = 0;
      if (pipe == 0) {
        next = FirstPendingJct();
      } else if (const CPipe* p = WORKMOD::PipeAt(pipe)) {
        next = WORKMOD::GetJctIndex(p->DownstreamJctLabel);
        // A pipe may point against the walk. If its downstream junction is the one the walk came
        // from, the far end is the upstream one.
        if (next == jct) next = WORKMOD::GetJctIndex(p->UpstreamJctLabel);
      }
      if (next == jct || next == 0) break;
      jct = next;
      RenumberJct(jct, jctCounter, increment);
      const CJctCommon* j = WORKMOD::JctAt(jct);
      // A run goes on only through a junction with exactly two pipes. At a branch or an end the
      // walk stops, after that junction has had its turn.
      if (!j || j->NumberOfPipes() != 2) break;
      std::int16_t following = PipeOfJct(jct, 2);
      if (following == pipe) following = PipeOfJct(jct, 1);
      // Coming back to the first pipe means that the run is a closed ring and has been walked
      // once.
      if (following == 0 || following == pipe || following == first) break;
      pipe = following;
    }
    after = CountPending();
  } while (after > 0 && after < before && !atLimit_);

  // A pass that renumbered nothing (also when the chosen kind has nothing selected) is an error.
  const bool complete = after < before;
  pendingPipes_.clear();
  pendingJcts_.clear();
  if (atLimit_) {
    COMMON::Beep();
    COMMON::ShowMessage("The renumbering reached the highest number, " + std::to_string(kHighestNumber) +
                            ". The pipes and junctions not renumbered by then keep their numbers.",
                        COMMON::kMsgInformation);
  } else if (!complete) {
    COMMON::Beep();
    COMMON::ShowMessage("Error occurred while renumbering workspace objects.", COMMON::kMsgInformation);
  }
  return complete;
}

// Refusals over the selection, the increment or the start number leave the window open with the
// entries as they are; refusing to clear the results closes it. Nothing is renumbered until all
// the checks have passed.
void RenumberForm::OnOK() {
  if (GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts == 0) {
    COMMON::ShowMessage("No objects are selected. First select at least one pipe before making changes.",
                        COMMON::kMsgInformation);
    return;
  }
  if (GRAPHICS::ConfirmClearResults(false)) {
    unload();
    return;
  }
  if (!GLOBAL::DataSaved &&
      COMMON::ShowMessageBox("Would you like to have the model saved before it is renumbered?",
                             COMMON::kMsgExclamation + 4) == 6) {
    std::int16_t result = 0;
    DIALOG::SaveModel(result);
    // The save did not go through, so the model is left as it is and the window stays open.
    if (result == -1) return;
  }
  if (COMMON::ShowMessageBox("These changes are irreversible. Do you still want to make the changes?",
                             COMMON::kMsgExclamation + 4) != 6) {
    COMMON::ShowMessageBox("No changes were made.", COMMON::kMsgInformation);
    return;
  }
  // A step of 0 (or text that is no number) could never pass a taken number.
  const std::string stepText = CMB_Increment.text();
  const long step = CommonNumbers::ParseLongValue(stepText);
  // The text must be the plain decimal form of the number: "5" passes, while "05" and "5.0" are
  // refused.
  if (step < 1 || step > 1000 || stepText != std::to_string(step)) {
    COMMON::Beep();
    COMMON::ShowMessageBox("Invalid increment. Please enter a whole number between 1 and 1000.", COMMON::kMsgInformation);
    return;
  }
  std::int32_t pipeCounter = 0, jctCounter = 0;
  if (OPT_StartWith[1].value()) {
    const std::string text = TXT_StartNum.text();
    const long start = CommonNumbers::ParseLongValue(text);
    if (start < 1 || start > kHighestNumber || text != std::to_string(start)) {
      COMMON::Beep();
      COMMON::ShowMessageBox("Invalid starting number. Please enter a number between 1 and 30000.",
                             COMMON::kMsgInformation);
      return;
    }
    pipeCounter = jctCounter = static_cast<std::int32_t>(start);
  } else {
    // GetLowestSelected* read the pending marks: every selected object is pending before the start.
    pendingPipes_.assign(static_cast<std::size_t>(GLOBAL::NumPipes) + 1, true);
    pendingJcts_.assign(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, true);
    // Here the two counters can differ: with 12 the lowest selected pipe number and 5 the lowest
    // selected junction number, pipes count from 12 and junctions from 5.
    if (const CPipe* p = WORKMOD::PipeAt(GetLowestSelectedPipe())) pipeCounter = p->Number();
    if (const CJctCommon* j = WORKMOD::JctAt(GetLowestSelectedJct())) jctCounter = j->Number();
    // A kind with nothing selected counts from 1 should the walk meet it.
    if (pipeCounter < 1) pipeCounter = 1;
    if (jctCounter < 1) jctCounter = 1;
  }
  {
    ui::HourglassGuard hourglass(backend().services());
    // The result is not used, because a run that stopped early may already have changed numbers;
    // connections, labels and drawing must be brought up to date either way.
    RunRenumbering(pipeCounter, jctCounter, static_cast<std::int32_t>(step));
    COMPDATA::UpdateAllConnections(true);
    WORKMOD::UpdateAllObjectLabels(0, 0);
    WORKMOD::RedrawWorkspace();
    WORKMOD::ClearUndo();
    bool cancelled = false;
    COMPDATA::MarkModelChanged(true, false, cancelled);
  }
  unload();
}
