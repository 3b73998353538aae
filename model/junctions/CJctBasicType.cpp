#include "model/junctions/CJctBasicType.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/Units.h"
#include "common/CommonStrings.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/JctMDParams.h"
#include "platform/ui/Controls.h"

void CJctBasicType::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                             std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

std::int16_t CJctBasicType::MDParam(std::int16_t i) const { return JctMDParams::At(mdParams_, i); }

std::int16_t CJctBasicType::MDParamIndex(std::int16_t id) const { return JctMDParams::IndexOf(mdParams_, id); }

void CJctBasicType::SetJctTypeMDParam(std::int16_t id, bool selected) { JctMDParams::Select(mdParams_, id, selected); }

void CJctBasicType::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  JctMDParams::ResetToTemp(mdParams_, tempMDParams_, clearTempOnly);
}

void CJctBasicType::SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                                  std::int16_t numAfter) {
  JctMDParams::SetDefaults(mdParams_, commonIds, numBefore, numAfter, {});
  const std::vector<std::int16_t> own = MDDefaultIds();
  const auto at = mdParams_.begin() + 1 + std::max<std::int16_t>(numBefore, 0);
  mdParams_.insert(at, own.begin(), own.end());
}

const CJctBasicType::MDItems& CJctBasicType::MDSelectionItems() const {
  static const MDItems none;
  return none;
}

void CJctBasicType::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  for (const auto& [id, text] : MDSelectionItems()) {
    ++line;
    const int at = list.addItem(text, line);
    list.setItemData(at, id);
  }
  for (int i = 0; i < list.listCount(); ++i) {
    if (MDParamIndex(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
  }
}

std::string CJctBasicType::DataOrigin(std::int16_t group) const {
  if (group < 0 || static_cast<std::size_t>(group) >= dataOrigin_.size()) return std::string();
  return dataOrigin_[static_cast<std::size_t>(group)];
}

void CJctBasicType::SetOriginGroup(std::int16_t group, const std::string& scenarioName) {
  if (group <= 0) return;
  if (dataOrigin_.size() <= static_cast<std::size_t>(group)) dataOrigin_.resize(static_cast<std::size_t>(group) + 1);
  dataOrigin_[static_cast<std::size_t>(group)] = scenarioName;
}

std::int32_t CJctBasicType::ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newInt) {
  if (optimizeFlag_ == -1) return 4;
  int error = 0;
  std::int16_t value = optimizeFlag_;
  CommonNumbers::ApplyGlobalEditChange(changeCode, newInt, value, error);
  if (error != 0) return error;
  if (value != 0 && value != 2 && value != 3) return 4;
  optimizeFlag_ = value;
  return 0;
}

std::int32_t CJctBasicType::ChangePositive(std::int16_t changeCode, float newValue, float& target,
                                           float (*toAbsolute)(float, const std::string&), const std::string& units) {
  int error = 0;
  float value = target;
  CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newValue, value, error);
  if (error != 0) return error;
  if (value > 0.0f || (toAbsolute != nullptr && toAbsolute(value, units) > 0.0f)) {
    target = value;
    return 0;
  }
  return 4;
}

namespace JctEditUnits {

float PressureToPsia(float value, const std::string& units) {
  if (!CommonStrings::IsTextSpecified(units)) return 0.0f;
  const float psia = Units::ConvertPressure(value, units, "psia");
  return std::isfinite(psia) ? psia : 0.0f;
}

float TemperatureToRankine(float value, const std::string& units) {
  if (!CommonStrings::IsTextSpecified(units)) return 0.0f;
  const float rankine = Units::ConvertTemperature(value, units, "deg. R");
  return std::isfinite(rankine) ? rankine : 0.0f;
}

}  // namespace JctEditUnits

// ---- scenario merge --------------------------------------------------------------------------------

void CJctBasicType::MergeText(BasicScenarioMerge& m, std::int16_t slot) {
  std::string own, parent;
  int ownStatus = 1, parentStatus = 1;
  READMOD::ReadNextTextField(m.scenarioLine, m.position, m.separatorCode, own, ownStatus, true);
  READMOD::ReadNextTextField(m.parentLine, m.parentPosition, m.separatorCode, parent, parentStatus, true);
  int result = 0;
  int changed = 0;
  CommonStrings::MergeScenarioFieldValue(m.action, m.output, own, parent, result, changed, ownStatus, parentStatus, 0);
  if (result == 1) {
    m.dataSource = 1;
    if (m.action == 4) SetDataOrigin(slot, m.scenarioName);
  }
}

void CJctBasicType::MergeTexts(BasicScenarioMerge& m, std::int16_t first, std::int16_t last) {
  for (std::int16_t slot = first; slot <= last; ++slot) MergeText(m, slot);
}

void CJctBasicType::MergePipeBlock(BasicScenarioMerge& m, int objectSlot, int fieldsPerPipe,
                                   std::int16_t numScenarioPipes, std::int16_t numParentPipes) {
  std::int16_t own = numScenarioPipes;
  if (own < 0 && -own == numParentPipes) own = numParentPipes;
  int changed = 0;
  CommonStrings::MergeScenarioFieldArray(m.action, 1, objectSlot, fieldsPerPipe, m.output, own, m.position,
                                         m.scenarioLine, numParentPipes, m.parentPosition, m.parentLine,
                                         m.separatorCode, changed, m.scenarioName, 0, 0, -1);
  if (changed != 0) m.dataSource = 1;
}

namespace {

// Reads the data set at position and returns its text; present is false when the record has
// no data set there.
std::string ReadDataSetText(const std::string& line, std::int32_t& position, bool& present) {
  const std::int32_t start = position < 1 ? 1 : position;
  CRawDataSet set;
  set.ParseDataSetData(line, position, true);
  present = position > start;
  if (!present || start > static_cast<std::int32_t>(line.size())) return std::string();
  std::string text = line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(position - start));
  if (position - 1 <= static_cast<std::int32_t>(line.size()) && !text.empty() && text.back() == ',') text.pop_back();
  return text;
}

}  // namespace

void CJctBasicType::MergeDataSet(BasicScenarioMerge& m, std::int16_t slot) {
  // The scenario's own table is kept whole; a rebuild takes it when the scenario's record has
  // one and the parent's otherwise.
  bool ownPresent = false, parentPresent = false;
  const std::string own = ReadDataSetText(m.scenarioLine, m.position, ownPresent);
  const std::string parent = ReadDataSetText(m.parentLine, m.parentPosition, parentPresent);
  const bool takeOwn = ownPresent && (!parentPresent || own != parent);
  m.output += "," + (ownPresent ? own : parent);
  if (takeOwn) {
    m.dataSource = 1;
    if (m.action == 4) SetDataOrigin(slot, m.scenarioName);
  }
}
