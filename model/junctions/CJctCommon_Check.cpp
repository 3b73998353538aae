// CJctCommon: the definition check, the grid error list, parameter changes by code and the
// loss base area.
#include "model/junctions/CJctCommon.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The two junction types treated apart here: a reservoir is exempt from the elevation check, and a
// dead end refuses a special condition change.
constexpr std::int16_t kReservoir = 2;
constexpr std::int16_t kDeadEnd = 11;
constexpr int kMaxStatusItems = 100;

}  // namespace

// ---- definition check ------------------------------------------------------------------------------

std::int16_t CJctCommon::IsJctDefined(bool allowExtendedResults, bool updateTheCheckList) {
  // Returns -1 when elevation, properties and connections all pass, and 0 when the junction is
  // undefined. With allowExtendedResults, 1 means that only the connections fail, and 2 means that
  // the properties pass but the elevation is missing. Without a specific type the result is always
  // 0, as both type checks stay false.
  CJctHost& host = JunctionModel::Host();
  // The list is rebuilt on every call, so GetPropertyDefinedString reports the common items as of
  // the latest check.
  definedItems_.Clear();
  if (specificJunctionType_) {
    std::int16_t line = -2;
    std::string text;
    specificJunctionType_->GetPropertyDefinedString(line, 0, false, text);
  }
  bool elevationPresent = true;
  if (JctType != kReservoir) {
    elevationPresent = CommonStrings::IsTextSpecified(elevationUnits_);
    definedItems_.Add("Elevation", elevationPresent);
  }
  bool connections = false;
  bool properties = false;
  if (specificJunctionType_) {
    connections = specificJunctionType_->JctConnectionsOK(*this);
    properties = specificJunctionType_->JctPropertiesOK(*this, allowExtendedResults);
  }
  std::int16_t result = 0;
  if (elevationPresent && properties && connections) {
    result = -1;
  } else if (elevationPresent && properties && !connections && allowExtendedResults) {
    result = 1;
  } else if (properties && allowExtendedResults) {
    result = 2;
  }
  // The stored flag reads as -1 or 0, so results 1 and 2 always count as a change.
  const std::int16_t definedValue = Defined ? -1 : 0;
  // Results 1 and 2 also set Defined, so the flag alone does not show that the connections are in
  // place; callers that care must use the returned code.
  const bool isDefined = result != 0;
  if (result != definedValue && updateTheCheckList) {
    // Only a junction of the model changes the model's status: a property window's working copy
    // does not, however its state changes while the user edits it.
    if (host.Jct(JctIndex()) == this) {
      // Results 1 and 2 leave the model status alone, though the labels are still marked as
      // changed below.
      if (result == -1) host.RefreshModelStatus(1, true);
      if (result == 0) host.RefreshModelStatus(1, false);
    }
    GLOBAL::LabelsChanged = true;
  }
  Defined = isDefined;
  if (host.IsObjectStatusViewOn() && WSLabelIndex > 0) host.ColorLabelsByStatus(WSLabelIndex);
  return result;
}

void CJctCommon::GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus,
                                          bool definitionOnly, std::string& definedString) {
  // A returnStatus of 0 selects undefined items, 1 defined items and 2 both.
  auto matches = [&](std::int16_t i) {
    return returnStatus == 2 || (definedItems_.IsDefined(i) ? 1 : 0) == returnStatus;
  };
  // Works as a cursor over one numbered list: the common items first, then the type's lines
  // shifted up by numCommon. Pass a negative line to get the number of matches, or 0 to start;
  // then pass back each returned line to get the next match, until 0 comes back.
  const std::int16_t numCommon = definedItems_.Count();
  if (prevLineNumber < 0) {
    std::int16_t count = 0;
    for (std::int16_t i = 1; i <= numCommon; ++i) {
      if (matches(i)) ++count;
    }
    // The type gets the same negative request and is expected to replace it with its own count, to
    // which the common matches are added.
    prevLineNumber = -1;
    std::string ignored;
    if (specificJunctionType_) {
      specificJunctionType_->GetPropertyDefinedString(prevLineNumber, returnStatus, definitionOnly, ignored);
    } else {
      prevLineNumber = 0;
    }
    prevLineNumber = static_cast<std::int16_t>(prevLineNumber + count);
    definedString.clear();
    return;
  }
  for (auto i = static_cast<std::int16_t>(prevLineNumber + 1); i <= numCommon; ++i) {
    if (!matches(i)) continue;
    prevLineNumber = i;
    const std::string& name = definedItems_.Name(i);
    definedString = definitionOnly ? name : name + (definedItems_.IsDefined(i) ? " = Defined" : " = Undefined");
    return;
  }
  std::int16_t typeLine = std::max<std::int16_t>(static_cast<std::int16_t>(prevLineNumber - numCommon), 0);
  definedString.clear();
  if (specificJunctionType_) {
    specificJunctionType_->GetPropertyDefinedString(typeLine, returnStatus, definitionOnly, definedString);
  } else {
    typeLine = 0;
  }
  // The shift is added back only for a line that was found; a plain sum at the end of the list
  // would give numCommon, and the caller's loop would not stop.
  prevLineNumber = typeLine > 0 ? static_cast<std::int16_t>(typeLine + numCommon) : 0;
}

std::vector<std::string> CJctCommon::ShowSpecWindowStatus() {
  // Refreshes the item list before it is read. This is a full check, so it can also change Defined
  // and the model status.
  IsJctDefined(false, true);
  std::vector<std::string> items;
  std::int16_t line = 0;
  // The cap also ends the loop if a type never returns 0.
  while (static_cast<int>(items.size()) < kMaxStatusItems) {
    std::string text;
    GetPropertyDefinedString(line, 0, true, text);
    if (line <= 0) break;
    items.push_back(CommonStrings::TrimBlanks(text));
  }
  std::vector<std::string> lines;
  if (items.empty()) {
    lines.emplace_back("   All Items Defined");
    return lines;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    char number[16];
    // The first item comes out as " 1)   Elevation" when the elevation is missing.
    std::snprintf(number, sizeof number, " %d", static_cast<int>(i + 1));
    lines.push_back(std::string(number) + ")   " + items[i]);
  }
  return lines;
}

// ---- grid errors -------------------------------------------------------------------------------------

void CJctCommon::AddStringToErrorArray(const std::string& newErrorString) {
  // Relies on errors_ already holding the unused slot 0, so that the new message lands at index
  // numErrors_ after the increment.
  errors_.push_back(newErrorString);
  ++numErrors_;
}

std::string CJctCommon::GetErrorArray(std::int16_t i) const {
  // Entries count from 1; any other index gives an empty string.
  return i >= 1 && i <= numErrors_ ? errors_[static_cast<std::size_t>(i)] : std::string();
}

void CJctCommon::ClearErrorArray() {
  numErrors_ = 0;
  errors_.assign(1, std::string());  // slot 0 only: the next message is entry 1
}

// ---- parameter changes by code --------------------------------------------------------------------------

std::int32_t CJctCommon::ChangeJctParams(std::int16_t parameterID, std::int16_t changeCode, float newSingleParam,
                                         std::int16_t newIntParam, const std::string& newStringParam) {
  // Returns 0 on success. Each common case changes a local copy and stores it only after the
  // checks pass, so a refused change leaves the junction as it was.
  int error = 0;
  switch (parameterID) {
    case 1: {
      float value = elevation_;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingleParam, value, error);
      if (error == 0) SetElevation(value);
      return error;
    }
    case 2: {
      if (!SecondElevationUsed) return 3;
      float value = elevationOut_;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingleParam, value, error);
      if (error == 0) SetElevationOut(value);
      return error;
    }
    case 3: {
      float value = DesignFactor;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingleParam, value, error);
      if (error != 0) return error;
      // The design factor must stay above zero, whatever the change code made of it.
      if (value <= 0.0f) return 4;
      DesignFactor = value;
      return 0;
    }
    case 4: {
      if (specialCondition_ == -1 || JctType == kDeadEnd) return 4;
      std::int16_t condition = specialCondition_;
      CommonNumbers::ApplyGlobalEditChange(changeCode, newIntParam, condition, error);
      if (error != 0) return error;
      std::int32_t result = 0;
      // The type is asked before anything is stored and can refuse with a nonzero result. It
      // receives the condition after the change, not the raw newIntParam.
      if (specificJunctionType_) {
        result = specificJunctionType_->ChangeJctSpecificParams(parameterID, changeCode, newSingleParam, condition,
                                                                newStringParam);
      }
      if (result == 0) SetSpecialCondition(condition);
      return result;
    }
    default:
      if (!specificJunctionType_) return 0;
      return specificJunctionType_->ChangeJctSpecificParams(parameterID, changeCode, newSingleParam, newIntParam,
                                                            newStringParam);
  }
}

// ---- loss base area ---------------------------------------------------------------------------------------

// The entry's held index while the model's pipe there still has the entry's number (a number
// names one pipe), as the set-up keeps the pipe indexes; the host looks up any other.
std::int16_t CJctCommon::BaseAreaPipeIndex(bool downstream) const {
  // With fewer than two pipes, entry 1 serves as both the upstream and the downstream pipe.
  const std::int16_t entry = downstream && numberOfPipes_ >= 2 ? 2 : 1;
  // Pipe numbers can carry a sign at the junction, so it is dropped before comparing with the
  // pipe's own number.
  const std::int16_t number = static_cast<std::int16_t>(std::abs(PipeNumber(entry)));
  const auto at = static_cast<std::size_t>(entry);
  if (number != 0 && at < pipeIndices_.size()) {
    const std::int16_t held = pipeIndices_[at];
    if (held > 0 && held <= GLOBAL::NumPipes && static_cast<std::size_t>(held) < GLOBAL::PipeList.size()) {
      const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(held)].get();
      if (pipe && pipe->Number() == number) return held;
    }
  }
  return JunctionModel::Host().GetPipeIndex(number);
}

void CJctCommon::UpdatePipeAreaForLossOfType(std::int16_t diaChangeType) {
  CJctHost& host = JunctionModel::Host();
  // Needs a specific type to be set, as it is used here without a test.
  const std::int32_t baseType = specificJunctionType_->BaseAreaType();
  std::int16_t areaKind = diaChangeType;
  if (baseType == 0 || baseType == 1 || baseType == 4 || baseType == 5) {
    // Types 4 and 5 replace the caller's kind: 0 becomes 2, and anything else becomes 3. Types 0
    // and 1 pass it through unchanged.
    if (baseType == 4 || baseType == 5) areaKind = static_cast<std::int16_t>(diaChangeType != 0 ? 3 : 2);
    const bool downstream = baseType == 1 || baseType == 5;
    const std::int16_t pipeIndex = PipeNumber(1) != 0 ? BaseAreaPipeIndex(downstream) : 0;
    if (pipeIndex > 0) {
      const float area = host.PipeArea(pipeIndex, areaKind);
      PipeAreaForLossSqFt = area;
      specificJunctionType_->TakeBaseAreaFromPipeAt(*this, pipeIndex, areaKind, area);
      // With a pipe found, the type takes the area directly and UpdateLossFactor is not called
      // from here. Without one, control falls through to it and PipeAreaForLossSqFt keeps its
      // previous value.
      return;
    }
  } else if (baseType == 2 || baseType == 3) {
    PipeAreaForLossSqFt = specificJunctionType_->BaseAreaSqFt();
  }
  specificJunctionType_->UpdateLossFactor(areaKind);
}

float CJctCommon::BaseAreaRatio() const {
  // A ratio of 1 is the neutral answer: the loss value then needs no conversion to the inlet pipe.
  if (loadFlag_ || !TypeHasBaseArea(JctType) || !specificJunctionType_) return 1.0f;
  const std::int32_t baseType = specificJunctionType_->BaseAreaType();
  // Only the downstream-pipe and given kinds refer to the inlet pipe's area.
  if (baseType != 1 && baseType != 5 && baseType != 2 && baseType != 3) return 1.0f;
  return BaseAreaRatioOfType(baseType);
}

// Out of line: most loss junctions take their base area from the upstream pipe and return at
// once above, without this part's frame.
[[gnu::noinline]] float CJctCommon::BaseAreaRatioOfType(std::int32_t baseType) const {
  const CJctHost& host = JunctionModel::Host();
  const std::int16_t inlet = PipeNumber(1) != 0 ? BaseAreaPipeIndex(false) : 0;
  // Stays 0 when no inlet pipe is found, which the cases below turn into a ratio of 1 instead of
  // dividing by zero.
  const float r = inlet > 0 ? host.PipeArea(inlet, 3) : 0.0f;
  switch (baseType) {
    case 1:
    case 5: {
      const std::int16_t outlet = PipeNumber(1) != 0 ? BaseAreaPipeIndex(true) : 0;
      if (r <= 0.0f || outlet <= 0) return 1.0f;
      const std::int16_t kind = baseType == 1 ? 1 : 3;
      // With an outlet area of 1 and an inlet area of 2 the ratio is 0.5, so a loss value of 4
      // given for the base area becomes 4 / 0.25 = 16 at the inlet pipe.
      return host.PipeArea(outlet, kind) / r;
    }
    case 2:
    case 3: {
      // The base area over the inlet pipe's, as for the downstream-pipe kinds: a loss value
      // given for the base area is divided by its square to refer to the inlet pipe.
      const float base = specificJunctionType_->BaseAreaSqFt();
      return r > 0.0f && base > 0.0f ? base / r : 1.0f;
    }
    default:
      return 1.0f;
  }
}

// Turns a base area tied to a pipe (types 4 and 5) into a given one (type 3), filled from that
// pipe's current size. Other types are left alone.
void CJctCommon::ConvertReduceBaseArea() {
  if (!TypeHasBaseArea(JctType) || !specificJunctionType_) return;
  const std::int32_t baseType = specificJunctionType_->BaseAreaType();
  if (baseType != 4 && baseType != 5) return;
  const std::int16_t pipeIndex = PipeNumber(1) != 0 ? BaseAreaPipeIndex(baseType == 5) : 0;
  // The type changes even when no pipe is found; units and value then stay as they were.
  specificJunctionType_->SetBaseAreaType(3);
  if (pipeIndex <= 0) return;
  const CJctHost& host = JunctionModel::Host();
  const std::string units = host.PipeIDUnits(pipeIndex);
  specificJunctionType_->SetBaseAreaUnits(units);
  if (CommonStrings::IsTextSpecified(units)) {
    // The size is held in feet and must be stored in the units just set: with a factor of 12 per
    // foot, 0.5 becomes 6. Without specified units there is no factor to apply, so the value is
    // not touched.
    specificJunctionType_->SetBaseAreaValue(host.PipeIDFeet(pipeIndex, 2) * Units::FeetToLengthFactor(units));
  }
}
