// The pipe's number, name and label texts.
#include <string>

#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkGoal.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"

namespace {

std::string CurrentScenarioPath() {
  CTagRegister* reg = COMPDATA::PipeTagRegister.get();
  return reg && reg->Host() ? reg->Host()->CurrentPathName() : std::string();
}

}  // namespace

void CPipe::SetNumber(std::int16_t newNumber) {
  if (newNumber == number_) return;
  const std::int16_t oldNumber = number_;
  if (!loadFlag_) {
    CTagRegister* reg = COMPDATA::PipeTagRegister.get();
    if (reg && !reg->IsTagOKToUse(newNumber) && newNumber != 32767) {
      COMMON::Beep();
      COMMON::ShowMessageBoxTitled("Pipe P" + std::to_string(oldNumber) + " cannot be changed to P" +
                                       std::to_string(newNumber),
                                   COMMON::kMsgExclamation, "Pipe Renumber Error");
      return;
    }
    // Goals on the pipe follow it unless an ancestor scenario still has a pipe of the old number.
    const bool usedInParent = reg && reg->IsTagUsedInAParentScenario(oldNumber);
    if (reg) reg->ChangeTag(oldNumber, newNumber, CurrentScenarioPath(), PipeIndex, 0);
    // The scenario's own line of the pipe and those of its descendants, the bookmarks and the
    // groups follow the new number.
    if (!ThisIsATempObj) {
      CJctHost& scenarios = JunctionModel::Host();
      scenarios.ChangeScenarioJctPipe(2, oldNumber, newNumber, name_, 0);
      scenarios.ChangeChildrenTags(2, scenarios.CurrentPathName(), oldNumber, newNumber, name_, 0);
      scenarios.ChangeBookmarkTag(oldNumber, newNumber, 2);
      scenarios.ChangeGroupObjTag(2, oldNumber, newNumber);
    }
    RenumberSideEffects(oldNumber, newNumber);
    if (!usedInParent) GLOBAL::VrkManager.ChangeObjTag(2, oldNumber, newNumber);
  }
  if (!ThisIsATempObj) GLOBAL::LabelsChanged = true;
  ChangeJctsOnNumChange(oldNumber, newNumber);
  number_ = newNumber;
  if (!loadFlag_) UpdateLabel(true);
}

void CPipe::RenumberSideEffects(std::int16_t oldNumber, std::int16_t newNumber) {
  // Pipes linked to the old number follow the new one. A pipe getting its first number had
  // none to be linked to: link data 0 means "not linked", and those pipes stay unlinked.
  if (oldNumber <= 0) return;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && i < static_cast<std::int16_t>(GLOBAL::PipeList.size()); ++i) {
    CPipe* other = GLOBAL::PipeList[i].get();
    if (other && other != this && other->linkData_ == oldNumber) other->linkData_ = newNumber;
  }
}

void CPipe::UpdateTagOnly(std::int16_t newNumber) {
  if (CTagRegister* reg = COMPDATA::PipeTagRegister.get())
    reg->ChangeTag(0, newNumber, CurrentScenarioPath(), PipeIndex, 0);
  // The current scenario and its descendants record the added pipe under its number.
  CJctHost& scenarios = JunctionModel::Host();
  scenarios.ChangeScenarioJctPipe(2, 0, newNumber, name_, 0);
  scenarios.ChangeChildrenTags(2, scenarios.CurrentPathName(), 0, newNumber, name_, 0);
  GLOBAL::LabelsChanged = true;
  // The number is stored before the label is rebuilt, so the label shows the new number.
  number_ = newNumber;
  UpdateLabel(true);
}

void CPipe::ChangeJctsOnNumChange(std::int16_t oldTag, std::int16_t newTag) {
  for (std::int16_t index : {UpstreamJctIndex, DownstreamJctIndex})
    if (index >= 1 && index <= GLOBAL::NumJcts && index < static_cast<std::int16_t>(GLOBAL::JctList.size()) &&
        GLOBAL::JctList[static_cast<std::size_t>(index)])
      GLOBAL::JctList[static_cast<std::size_t>(index)]->ChangePipeTag(oldTag, newTag);
}

bool CPipe::IsTextShownOnWksp(std::int16_t textType) const {
  switch (textType) {
    case 0: return ShowNameNum == 0;
    case 1: return (ShowNameNum & 1) != 0;
    case 2: return (ShowNameNum & 2) != 0;
    case 4: return (ShowNameNum & 4) != 0;
    case 8: return (ShowNameNum & 8) != 0;
    default: return false;
  }
}

std::string CPipe::NumberAndName(bool showP, std::int16_t numSpaces,
                                 bool hideNameIfDefaultName) const {
  const std::string prefix = showP ? "P" : "";
  if (name_.empty() || (hideNameIfDefaultName && name_ == "Pipe"))
    return prefix + std::to_string(number_);
  return prefix + std::to_string(number_) + std::string(numSpaces > 0 ? numSpaces : 0, ' ') + "(" +
         name_ + ")";
}

bool CPipe::SpecialSymbolsExist() const { return PipeIndex > 0 && (specialCondition_ > 0 || IsVRKGoal(PipeIndex)); }

bool CPipe::IsVRKGoal(std::int16_t pipeIndex) {
  if (pipeIndex < 1) return false;
  const CvrkManager& vrk = GLOBAL::VrkManager;
  for (std::int16_t g = 1; g <= vrk.NumGoals(); ++g) {
    const CvrkGoal* goal = vrk.GoalObj(g);
    if (goal && goal->Apply && goal->Differential == 0 && goal->ObjectType == 0 && goal->ObjectIndex1 == pipeIndex) return true;
  }
  return false;
}

std::string CPipe::GetSizeSchedText(bool useShownPassedIn, bool showSize, bool showSched) const {
  if (!useShownPassedIn) {
    showSize = IsTextShownOnWksp(4);
    showSched = IsTextShownOnWksp(8);
  }
  // Size: every "inch" becomes a double quote and the rest of its comma-delimited part goes.
  std::string size;
  {
    std::string rest = PipeText::Trim(Size);
    for (;;) {
      const auto at = rest.find("inch");
      if (at == std::string::npos) {
        size += rest;
        break;
      }
      size += rest.substr(0, at) + "\"";
      const auto comma = rest.find(',', at);
      if (comma == std::string::npos) break;
      rest = rest.substr(comma);
    }
  }
  std::string sched = MaterialType.substr(0, MaterialType.find('('));
  for (std::size_t at = sched.find("schedule"); at != std::string::npos;
       at = sched.find("schedule", at + 3))
    sched.replace(at, 8, "sch");
  size = PipeText::Trim(size);
  sched = PipeText::Trim(sched);
  if (showSize && showSched) return size + " " + sched;
  if (showSize) return size;
  if (showSched) return sched;
  return "";
}
