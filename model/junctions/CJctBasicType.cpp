/*
 * Shared steps that derived junction types call while they check, edit, store and merge their
 * data. Storage and text handling are mostly left to helpers, with the guards and result codes
 * added here. Global edits work on a copy of the value and store it only once it passes its check.
 * The optimization fields are written and read by a pair of methods that must keep the same order.
 * A component kind taken from a record stays pending until the owning junction's common part has
 * been taken over.
 */
#include "model/junctions/CJctBasicType.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/JctEventChecks.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctScenarioMerge.h"
#include "platform/ui/Controls.h"

void CJctBasicType::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                             std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

std::int16_t CJctBasicType::MDParam(std::int16_t i) const { return JctMDParams::At(mdParams_, i); }

// Entry 0 of the list is a placeholder (clearing leaves one 0, and NumMDParams subtracts it), so a
// chosen id has an index above 0; FillJctTypeMDSelection relies on this.
std::int16_t CJctBasicType::MDParamIndex(std::int16_t id) const { return JctMDParams::IndexOf(mdParams_, id); }

void CJctBasicType::SetJctTypeMDParam(std::int16_t id, bool selected) { JctMDParams::Select(mdParams_, id, selected); }

void CJctBasicType::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  JctMDParams::ResetToTemp(mdParams_, tempMDParams_, clearTempOnly);
}

void CJctBasicType::SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                                  std::int16_t numAfter) {
  // MDDefaultIds is virtual, so a derived type changes its defaults by overriding that method
  // alone.
  JctMDParams::SetDefaults(mdParams_, commonIds, numBefore, numAfter, MDDefaultIds());
}

void CJctBasicType::TransferMDSettings() {
  if (!GLOBAL::TemplateJct) return;
  // The cast gives null when the template's slot is empty or holds another class, and the choice
  // then stays as it was. The temporary copy is not touched.
  const auto* source = dynamic_cast<const CJctBasicType*>(GLOBAL::TemplateJct->TypeSlot(TypeCode()));
  if (source != nullptr && source != this) mdParams_ = source->mdParams_;
}

const CJctBasicType::MDItems& CJctBasicType::MDSelectionItems() const {
  // A static list keeps the returned reference valid after the call. With this empty list
  // FillJctTypeMDSelection inserts nothing.
  static const MDItems none;
  return none;
}

void CJctBasicType::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  for (const auto& [id, text] : MDSelectionItems()) {
    ++line;
    // The id is attached at the index addItem returns, not at the requested line, so it stays with
    // its text wherever the list put the entry.
    const int at = list.addItem(text, line);
    list.setItemData(at, id);
  }
  // Runs over the whole list, so entries the caller added earlier are matched by their ids too. It
  // only switches selections on; an entry already selected stays so.
  for (int i = 0; i < list.listCount(); ++i) {
    if (MDParamIndex(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
  }
}

std::string CJctBasicType::DataOrigin(std::int16_t group) const {
  return dataOrigin_.Get(group);
}

void CJctBasicType::SetOriginGroup(std::int16_t group, const std::string& scenarioName) {
  dataOrigin_.Set(group, scenarioName);
}

std::int32_t CJctBasicType::ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newInt) {
  if (optimizeFlag_ == -1) return 4;
  int error = 0;
  // The change is tried on a copy, so a refused edit keeps the old level: if level 2 would become
  // 1, the result is 4 and the level is still 2.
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
  // A reading at or below 0 can still be valid on a relative scale: -10 deg. F is 449.67 deg. R
  // and is accepted. The value is stored as entered, not in absolute units. Without a conversion
  // function only a number above 0 passes.
  if (value > 0.0f || (toAbsolute != nullptr && toAbsolute(value, units) > 0.0f)) {
    target = value;
    return 0;
  }
  return 4;
}

namespace JctEditUnits {

float PressureToPsia(float value, const std::string& units) {
  // A result of 0 means "not above absolute zero" to ChangePositive, so missing units or a
  // conversion that is not finite lead to refusal instead of an error here.
  if (!CommonStrings::IsTextSpecified(units)) return 0.0f;
  const float psia = Units::ConvertPressure(value, units, "psia");
  return std::isfinite(psia) ? psia : 0.0f;
}

float TemperatureToRankine(float value, const std::string& units) {
  if (!CommonStrings::IsTextSpecified(units)) return 0.0f;
  // Handles failure like PressureToPsia: NaN or infinity becomes 0, which the caller refuses.
  const float rankine = Units::ConvertTemperature(value, units, "deg. R");
  return std::isfinite(rankine) ? rankine : 0.0f;
}

}  // namespace JctEditUnits

// ---- record fields --------------------------------------------------------------------------------------

std::string CJctBasicType::OptimizationText() const {
  // Starts with a comma because it is appended straight to the type's own fields. Commas in the
  // cost description are encoded so that it stays one field; ReadOptimization decodes it.
  return "," + std::to_string(optimizeFlag_) + "," + CommonStrings::EncodeCommas(JctCostDBDesc, "", true);
}

void CJctBasicType::ReadOptimization(FieldReader& r) {
  // Same order as OptimizationText: level first, then cost description. Swapping one side alone
  // would misread saved records.
  r.Int(optimizeFlag_);
  r.Decoded(JctCostDBDesc);
}

// ---- older record layouts -----------------------------------------------------------------------------

void CJctBasicType::TakeKbaseComponentType(std::int16_t kind) {
  // Kept even if the parent can be reached now, because the common part read later would replace
  // the value set below.
  hasPendingKbase_ = true;
  pendingKbase_ = kind;
  if (ParentJctIndex > 0) {
    if (CJctCommon* parent = JunctionModel::Host().Jct(ParentJctIndex)) parent->KbaseComponentType = kind;
  }
}

void CJctBasicType::CommonPartTakenOver() {
  if (!hasPendingKbase_) return;
  // Cleared before use so the kind is applied once; a later call cannot overwrite a kind the
  // junction has received since.
  hasPendingKbase_ = false;
  if (ParentJctIndex > 0) {
    if (CJctCommon* parent = JunctionModel::Host().Jct(ParentJctIndex)) parent->KbaseComponentType = pendingKbase_;
  }
}

// ---- scenario merge --------------------------------------------------------------------------------

void CJctBasicType::PlainRun(JctScenarioMerge& m, std::int16_t first, std::int16_t last) {
  // Both ends are included: 2 to 9 merges eight fields. Fields are taken in record order, so
  // consecutive runs must follow one another without a gap.
  for (std::int16_t slot = first; slot <= last; ++slot) m.Plain(slot);
}

std::string CJctBasicType::MergePipeBlock(int action, std::int32_t& position, const std::string& scenarioLine,
                                          std::int32_t& parentPosition, const std::string& parentLine,
                                          int separatorCode, const std::string& scenarioName, int& dataSource,
                                          int objectSlot, int fieldsPerPipe, std::int16_t numScenarioPipes,
                                          std::int16_t numParentPipes) {
  std::int16_t own = numScenarioPipes;
  // A negative count that mirrors the parent's is turned positive: -5 against 5 parent pipes
  // becomes 5. Other negative counts are passed on unchanged.
  if (own < 0 && -own == numParentPipes) own = numParentPipes;
  std::string output;
  int changed = 0;
  CommonStrings::MergeScenarioFieldArray(action, 1, objectSlot, fieldsPerPipe, output, own, position, scenarioLine,
                                         numParentPipes, parentPosition, parentLine, separatorCode, changed,
                                         scenarioName, 0, 0, -1);
  // Set only on a change, so a source the caller had already recorded survives an unchanged block.
  if (changed != 0) dataSource = 1;
  return output;
}

// ---- time tables ---------------------------------------------------------------------------------------

bool CJctBasicType::AddEventChecks(const CJctTransientData& transient) {
  bool all = true;
  AddEventValueCheckLines(transient, [&](const std::string& name, bool defined) {
    // The line is added before the result is combined, so lines after an undefined one are still
    // listed.
    AddDefinedItem(name, defined);
    all = all && defined;
  });
  return all;
}

std::string CJctBasicType::TransientText(const CJctTransientData& transient, const CJctCommon& owner,
                                         const std::string& caption, const std::string& units) const {
  // The value column reads the caption and the units in parentheses; percent tables show
  // "(Percent of Steady Value)" in place of the units. The empty line before a second event
  // carries no tab in these types' listing.
  std::string heading = caption;
  // Captions end in a blank that separates them from the units. In percent tables no units follow,
  // so "Mass Flow Rate " is cut to "Mass Flow Rate".
  if (transient.Events().PctDependentValues == 1) {
    while (!heading.empty() && heading.back() == ' ') heading.pop_back();
  } else {
    heading += CommonStrings::Parenthesize(units, false);
  }
  return transient.GetTransientTextData(owner, TransientSpecialCondition, heading, true, false, false);
}

bool CJctBasicType::RepeatCheckPasses(const CJctTransientData& transient, std::string& message) {
  // Only a negative result is a failure; 0 passes as well.
  return transient.CheckRepeat(message, 0.99999, false) >= 0;
}

std::string CJctBasicType::ShowNumber(float value) { return CommonStrings::FormatNumberForDisplay(value, true); }

bool CJctBasicType::SteadyStateOnly() { return JunctionModel::Host().AnalysisType() == 1; }
