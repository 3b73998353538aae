/*
 * One window serves two jobs, told apart by mode_, which each Show method sets before the modal
 * show. OnOK turns the box's text into an increment and hands it to RunDuplicate or RunIncrement.
 * Both first ask FindFreeIncrement whether the increment fits the selection, and a false result
 * from either keeps the window open for another try. The selection in GLOBAL is the shared input:
 * it names the objects to copy or renumber, and once DuplicateSpecial has succeeded, ApplyOptions
 * reads it again to find the objects the options go to.
 */
#include "workspace/DupSpecialForm.h"

#include <limits>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/GRAPHICS_Clear.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "model/windows/GroupManagerForm.h"
#include "platform/ui/Layout.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace {

constexpr int kDupSpecialHelp = 582;
constexpr const char* kConflict = "The increment you specified will conflict with other existing pipe or junction numbers,";
constexpr const char* kNoSearch = " and cannot be used. A search of other valid increment ranges was not successful.";

// The selected pipes' and junctions' indexes (1-based lists, entry 0 unused).
std::vector<std::int16_t> SelectedIndexes(const std::vector<std::int16_t>& list, std::int16_t count) {
  // The result is a copy, so a caller can go on using it when the global selection changes. The
  // loop stops at the shorter of count and the list itself, and a count of 0 gives an empty
  // result.
  std::vector<std::int16_t> out;
  for (std::int32_t i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i)
    out.push_back(list[static_cast<std::size_t>(i)]);
  return out;
}

// Without a register every number counts as free.
bool TagFree(CTagRegister* reg, std::int32_t number) { return !reg || reg->IsTagOKToUse(number); }

}  // namespace

DupSpecialForm::DupSpecialForm(ui::Backend& backend) : ui::Form(backend, "DupSpecialForm", "Duplicate Special") {
  LBL_Increment.setVisible(false);
  setLayout(ui::lay::Column({
      ui::lay::Row({CHK_Increment, LBL_Increment, ui::Layout(CMB_Increment).minWidth(1065)}),
      CHK_CreateGroup,
      CHK_HideOutput,
      CHK_MakeDependentDesignCase,
      CHK_KeepLinkBasis,
      CHK_ClearConstraints,
      ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help}),
  }));
  keyPreview = true;
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  KeyDown = [](int& key, int shift) {
    // Setting key to 0 marks the keystroke as used, so the control with the focus does not get it
    // as well.
    if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(kDupSpecialHelp);
    } else if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      key = 0;
      WORKMOD::RunWindowsCalculator();
    }
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(kDupSpecialHelp); };
  BTN_Cancel.Click = [this] { unload(); };
  BTN_OK.Click = [this] { OnOK(); };
  CHK_Increment.Click = [this] { OnIncrementClick(); };
  // The tag keeps the last non-zero entry, because unticking the check box empties the text.
  // OnIncrementClick reads it back when the box is ticked again.
  CMB_Increment.LostFocus = [this] {
    if (CommonNumbers::ParseLongValue(CMB_Increment.text()) != 0) CMB_Increment.tag = CMB_Increment.text();
  };
  // A dependent design case and a common link basis exclude each other: ticking the first clears
  // and disables the second, so ApplyOptions does not write link data for both.
  CHK_MakeDependentDesignCase.Click = [this] {
    const bool on = CHK_MakeDependentDesignCase.value() == 1;
    if (on) CHK_KeepLinkBasis.setValue(0);
    CHK_KeepLinkBasis.setEnabled(!on);
  };
}

// The list holds suggestions only; other values can be typed, which is why OnOK checks the text
// itself.
void DupSpecialForm::FillIncrements(bool withOne, const char* shown) {
  CMB_Increment.clear();
  if (withOne) CMB_Increment.addItem("1");
  for (const char* value : {"10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"}) CMB_Increment.addItem(value);
  CMB_Increment.setText(shown);
}

void DupSpecialForm::ShowDupSpecial(ui::Form* owner) {
  // The mode is set before any control is touched, since OnIncrementClick acts on it.
  mode_ = 0;
  FillIncrements(false, "1000");
  CHK_MakeDependentDesignCase.setEnabled(Optimization::OptControl.DependentDesign);
  CHK_Increment.setValue(1);
  CommonControls::CenterFormInMainWindow(*this);
  show(ui::Modal, owner);
}

void DupSpecialForm::ShowIncrPipeJct(ui::Form* owner) {
  mode_ = 1;
  FillIncrements(true, "1");
  LBL_Increment.setVisible(true);
  for (ui::CheckBox* box : {&CHK_Increment, &CHK_CreateGroup, &CHK_HideOutput, &CHK_MakeDependentDesignCase,
                            &CHK_KeepLinkBasis, &CHK_ClearConstraints})
    box->setVisible(false);
  // The check box is hidden in this mode but must stay ticked: OnOK reads the increment only when
  // its value is 1, and otherwise passes on 0.
  CHK_Increment.setValue(1);
  setCaption("Increment Pipe and Junction Numbers");
  relayout();
  CommonControls::CenterFormInMainWindow(*this);
  show(ui::Modal, owner);
}

void DupSpecialForm::OnIncrementClick() {
  if (mode_ != 0) return;
  if (CHK_Increment.value() == 1) {
    CMB_Increment.setEnabled(true);
    // A remembered positive value comes back; with none, the box returns to 1000.
    if (CMB_Increment.text().empty())
      CMB_Increment.setText(CommonNumbers::ParseLongValue(CMB_Increment.tag) > 0 ? CMB_Increment.tag : "1000");
    if (CMB_Increment.effectivelyVisible()) CMB_Increment.setFocus();
  } else {
    CMB_Increment.setEnabled(false);
    CMB_Increment.setText("");
  }
}

// Tries increment, twice increment and so on until all selected objects fit. With pipe 5 selected,
// pipe 15 present and an increment of 10, the first try gives 15, which is taken, and the second
// gives 25, so 20 is returned if 25 is free. Pipe 25000 with 10000 would become 35000, past the
// limit, so the result is 0.
std::int16_t DupSpecialForm::FindFreeIncrement(std::int16_t increment) {
  // A step of 0 would test the same numbers forever.
  if (increment == 0) return 0;
  const std::vector<std::int16_t> pipes = SelectedIndexes(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  const std::vector<std::int16_t> jcts = SelectedIndexes(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  CTagRegister* pipeTags = COMPDATA::PipeTagRegister.get();
  CTagRegister* jctTags = COMPDATA::JctTagRegister.get();
  // The running multiple is 32 bits wide, so neither it nor the sum with a number can wrap while
  // the search nears the limit.
  for (std::int32_t c = increment;; c += increment) {
    bool free = true, outside = false;
    const auto test = [&](CTagRegister* reg, std::int16_t number) {
      const std::int32_t moved = number + c;
      if (moved < 1 || moved > CTagRegister::kMaxTagNumber) outside = true;
      else if (!TagFree(reg, moved)) free = false;
    };
    for (const std::int16_t p : pipes)
      if (const CPipe* pipe = WORKMOD::PipeAt(p)) test(pipeTags, pipe->Number());
    for (const std::int16_t j : jcts)
      if (const CJctCommon* jct = WORKMOD::JctAt(j)) test(jctTags, jct->Number());
    // One object out of range ends the search, because further multiples only move it further away
    // in the same direction.
    if (outside) return 0;
    if (free) return static_cast<std::int16_t>(c);
  }
}

void DupSpecialForm::ProposeIncrement(std::int16_t increment) {
  COMMON::ShowMessageBox(std::string(kConflict) + " and cannot be used. An increment size of " + std::to_string(increment) +
                             " will not cause a conflict.",
                         COMMON::kMsgInformation);
  CMB_Increment.setText(std::to_string(increment));
  CMB_Increment.selectAllText();
  CMB_Increment.setFocus();
}

void DupSpecialForm::OnOK() {
  // A true answer closes the window before anything is copied or renumbered.
  if (GRAPHICS::ConfirmClearResults(false)) {
    unload();
    return;
  }
  // Zero stays in place when the box is not ticked and means that no increment was asked for.
  std::int16_t increment = 0;
  if (CHK_Increment.value() == 1) {
    const std::int32_t typed = CommonNumbers::ParseLongValue(CMB_Increment.text());
    // Any whole number the increment's 16-bit field holds is taken; one that lifts every number
    // past the register's range is found out by the search for a free increment.
    if (typed == 0 || typed < std::numeric_limits<std::int16_t>::min() || typed > std::numeric_limits<std::int16_t>::max()) {
      COMMON::ShowMessageBox("Increment values must be non-zero numbers.", COMMON::kMsgCritical);
      CMB_Increment.selectAllText();
      CMB_Increment.setFocus();
      return;
    }
    increment = static_cast<std::int16_t>(typed);
  }
  const bool done = mode_ == 0 ? RunDuplicate(increment) : RunIncrement(increment);
  if (!done) return;
  // Only renumbering is followed up here with a redraw and the unsaved mark.
  if (mode_ == 1) {
    WORKMOD::RedrawWorkspace();
    GLOBAL::DataSaved = false;
  }
  unload();
}

// An increment of 0 skips the search. A multiple other than the typed one is only proposed, and
// the user must press OK again to use it.
bool DupSpecialForm::RunDuplicate(std::int16_t increment) {
  if (increment != 0) {
    const std::int16_t found = FindFreeIncrement(increment);
    if (found != 0 && found != increment) {
      ProposeIncrement(found);
      return false;
    }
    if (found == 0) {
      const int answer = COMMON::ShowMessageBox(std::string(kConflict) + kNoSearch + "\r\n\r\n" +
                                                    "Do you want to continue with the duplication using default increment values?",
                                                COMMON::kMsgQuestion + 1);
      // Answer 2 gives up the duplication, yet returns true so that OnOK closes the window.
      if (answer == 2) return true;
      increment = 0;
    }
  }
  hide();
  bool failed = false;
  WORKMOD::DuplicateSpecial(true, increment, failed);
  // The options are skipped after a failure, as the selection then cannot be relied on to hold the
  // copies.
  if (!failed) ApplyOptions();
  return true;
}

void DupSpecialForm::ApplyOptions() {
  // Both lists are taken before the group window runs, so the later steps work on the same objects
  // whatever it does to the selection.
  const std::vector<std::int16_t> pipes = SelectedIndexes(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes);
  const std::vector<std::int16_t> jcts = SelectedIndexes(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts);
  if (CHK_CreateGroup.value() == 1) {
    GroupManagerForm groups(backend());
    groups.load();
    groups.DoCreateFromMenu();
    groups.unload();
  }
  if (CHK_HideOutput.value() == 1) {
    for (const std::int16_t p : pipes)
      if (CPipe* pipe = WORKMOD::PipeAt(p)) pipe->ShowInOutput = false;
    for (const std::int16_t j : jcts)
      if (CJctCommon* jct = WORKMOD::JctAt(j)) jct->ShowInOutput = false;
  }
  // A copy knows its source by pipe number, which has to be turned into an index first. Callers
  // rule out number 0 beforehand and check the result for null.
  const auto sourceOf = [](const CPipe& pipe) { return WORKMOD::PipeAt(WORKMOD::GetPipeIndex(pipe.SourcePipeNumber)); };
  if (CHK_MakeDependentDesignCase.value() == 1) {
    for (const std::int16_t p : pipes) {
      CPipe* pipe = WORKMOD::PipeAt(p);
      const CPipe* source = pipe && pipe->SourcePipeNumber != 0 ? sourceOf(*pipe) : nullptr;
      if (!source) continue;
      // A copy of pipe 12 with flag 5 gets flag 1 and link data 12. A source flag of 2 gives the
      // copy 0, and other source flags leave the copy as it is.
      if (source->OptimizeFlag == 5) {
        pipe->OptimizeFlag = 1;
        pipe->SetLinkData(source->Number());
      } else if (source->OptimizeFlag == 2) {
        pipe->OptimizeFlag = 0;
      }
    }
    for (const std::int16_t j : jcts) {
      CJctCommon* jct = WORKMOD::JctAt(j);
      CJctType* type = jct ? jct->SpecificJunctionType() : nullptr;
      if (type && type->JctHasCostData) type->SetOptimizeFlag(0);
    }
  }
  if (CHK_KeepLinkBasis.value() == 1) {
    for (const std::int16_t p : pipes) {
      CPipe* pipe = WORKMOD::PipeAt(p);
      const CPipe* source = pipe && pipe->SourcePipeNumber != 0 ? sourceOf(*pipe) : nullptr;
      // Link data other than -1 is kept, so only copies without a link of their own are tied to
      // the source.
      if (source && pipe->LinkData() == -1 && source->OptimizeFlag == 5) pipe->SetLinkData(source->Number());
    }
  }
  if (CHK_ClearConstraints.value() == 1) {
    for (const std::int16_t p : pipes)
      if (CPipe* pipe = WORKMOD::PipeAt(p)) pipe->ClearConstraints();
    for (const std::int16_t j : jcts) {
      CJctCommon* jct = WORKMOD::JctAt(j);
      CJctType* type = jct ? jct->SpecificJunctionType() : nullptr;
      if (type && type->JctHasConstraints) type->ClearConstraints();
    }
  }
}

bool DupSpecialForm::RunIncrement(std::int16_t increment) {
  const std::int16_t found = FindFreeIncrement(increment);
  if (found == 0) {
    COMMON::ShowMessageBox(std::string(kConflict) + kNoSearch, COMMON::kMsgExclamation);
    return false;
  }
  if (found != increment) {
    ProposeIncrement(found);
    return false;
  }
  // By number, the highest first for a positive increment, so that no number is taken twice.
  const auto byNumber = [&](std::vector<std::int16_t> indexes, bool pipes) {
    std::vector<std::pair<std::int16_t, std::int16_t>> numbered;
    for (const std::int16_t i : indexes) {
      // Objects that cannot be found count as number 0 and are dropped, so the loops below can use
      // their indexes without a null check.
      const std::int16_t number = pipes ? (WORKMOD::PipeAt(i) ? WORKMOD::PipeAt(i)->Number() : 0)
                                        : (WORKMOD::JctAt(i) ? WORKMOD::JctAt(i)->Number() : 0);
      if (number != 0) numbered.emplace_back(number, i);
    }
    // Pairs sort by number first. For a negative increment this ascending order stays, so the
    // lowest number moves first into the room below it.
    std::sort(numbered.begin(), numbered.end());
    if (increment > 0) std::reverse(numbered.begin(), numbered.end());
    return numbered;
  };
  // The pair holds the number read before any change. The sum stays within the register's range,
  // because FindFreeIncrement has tested this very increment for each selected object.
  for (const auto& [number, index] : byNumber(SelectedIndexes(GLOBAL::SelectedPipes, GLOBAL::NumSelectedPipes), true))
    WORKMOD::PipeAt(index)->SetNumber(static_cast<std::int16_t>(number + increment));
  for (const auto& [number, index] : byNumber(SelectedIndexes(GLOBAL::SelectedJcts, GLOBAL::NumSelectedJcts), false))
    WORKMOD::JctAt(index)->SetNumber(static_cast<std::int16_t>(number + increment));
  WORKMOD::UpdateAllObjectLabels(0, 0);
  return true;
}
