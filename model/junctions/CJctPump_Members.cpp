// The pump's answers to the shared type members: model data selection, defined items,
// connection check, global edit, scenario data origins and database component stripping.
#include <algorithm>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctMDParams.h"
#include "platform/ui/Controls.h"

// ---- model data selection -------------------------------------------------------------------------

const std::vector<std::pair<std::int16_t, std::string>>& CJctPump::MDSelectionItems() {
  // Built on the first call and then shared, so the returned reference stays valid for the life of
  // the program. The order here is the order in which FillJctTypeMDSelection adds the entries.
  static const std::vector<std::pair<std::int16_t, std::string>> items = {
      {101, "Special Condition"},     {102, "Pump Type"},           {105, "Design Flow"},
      {103, "Current Configuration"}, {118, "Curve Fit Parameters"}, {119, "Pump Curve Constants"},
      {120, "NPSH Curve Constants"},  {121, "Efficiency Curve Constants"}, {122, "NPSH Affinity Exponent"},
      {123, "Runout Flow"},           {106, "Speed"},               {152, "Pump Control Setting"},
      {107, "Pump Control Type"},     {110, "Thermal Efficiency"},  {108, "Viscosity Correction"},
      {140, "Number of Pumps"},       {141, "Impeller Ratio"},      {150, "Check Valve Data"},
      {127, "NPSH Reference Elev."},  {128, "Nominal Efficiency"},  {129, "Nominal NPSH"},
      {115, "Optimization Level"},    {117, "Constraint List"}};
  return items;
}

std::int16_t CJctPump::MDParam(std::int16_t i) const { return JctMDParams::At(mdParams_, i); }

// A result above 0 means the id is selected; FillJctTypeMDSelection relies on this.
std::int16_t CJctPump::MDParamIndex(std::int16_t id) const {
  return JctMDParams::IndexOf(mdParams_, id);
}

void CJctPump::SetJctTypeMDParam(std::int16_t id, bool selected) {
  JctMDParams::Select(mdParams_, id, selected);
}

void CJctPump::SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore, std::int16_t numAfter) {
  JctMDParams::SetDefaults(mdParams_, commonIds, numBefore, numAfter, {101, 102, 105, 103, 118, 119, 123, 106, 107, 110, 115, 116, 117});
}

void CJctPump::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  JctMDParams::ResetToTemp(mdParams_, tempMDParams_, clearTempOnly);
}

void CJctPump::TransferMDSettings() {
  // Takes the selection from the template junction's pump. Without a template, with a template
  // that has no pump, or when this is the template itself, the present selection stays.
  if (!GLOBAL::TemplateJct) return;
  const CJctPump* templatePump = GLOBAL::TemplateJct->TypedSlot<CJctPump>(17);
  if (templatePump != nullptr && templatePump != this) mdParams_ = templatePump->mdParams_;
}

// ---- defined items ---------------------------------------------------------------------------------

void CJctPump::AddDefinedItem(const std::string& name, bool defined) {
  definedItems_.Add(name, defined);
}

void CJctPump::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly, std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

bool CJctPump::JctConnectionsOK(CJctCommon& jct) {
  // Brings the stored pipe count in line with the junction before the check, whatever its outcome.
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const std::int16_t first = jct.PipeNumber(1);
  const std::int16_t second = jct.PipeNumber(2);
  // A pump needs exactly two pipes whose numbers have opposite signs, which the product tests in
  // one step: 3 and -5 give -15 and pass, 3 and 5 give 15 and fail.
  const bool ok = jct.NumberOfPipes() == 2 && first != 0 &&
                  static_cast<std::int32_t>(first) * static_cast<std::int32_t>(second) < 0;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

// ---- global edit ---------------------------------------------------------------------------------------

std::int32_t CJctPump::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                               std::int16_t newInt, const std::string& /*newText*/) {
  int error = 0;
  // Works on a copy and writes back only a result above 0, so a failed change leaves the field as
  // it was. An error from the shared rule is passed on, and a result of 0 or less gives 4.
  auto realRule = [&](float& target, float change) -> std::int32_t {
    float value = target;
    CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, change, value, error);
    if (error != 0) return error;
    if (value <= 0.0f) return 4;
    target = value;
    return 0;
  };
  switch (parameter) {
    case 4:
      // Changes nothing here; it only reports whether the new value is acceptable.
      return newInt > 1 ? 4 : 0;
    case 5: {
      if (optimizeFlag_ == -1) return 4;
      std::int16_t value = optimizeFlag_;
      CommonNumbers::ApplyGlobalEditChange(changeCode, newInt, value, error);
      if (error != 0) return error;
      // The result of the change is tested, not the input, so only levels 0, 2 and 3 can be
      // reached this way. A flag of -1 was already turned away above.
      if (value != 0 && value != 2 && value != 3) return 4;
      optimizeFlag_ = value;
      return 0;
    }
    case 1700:
      if (pumpType_ != 0 || controlType_ != 0) return 4;
      // Speed is stored as a fraction, so for change codes 1 and 2 an input of 90 becomes 0.9.
      // Other codes pass the number on unscaled.
      return realRule(Speed, changeCode == 1 || changeCode == 2 ? newSingle / 100.0f : newSingle);
    case 1701:
      if (pumpType_ != 1 && pumpType_ != 2) return 4;
      return realRule(DesignFlowHead, newSingle);
    case 1702:
      // The control value can be changed only where it is in force, on a curve pump with a control
      // type above 0. Case 1700 covers the same pump without control.
      if (pumpType_ != 0 || controlType_ <= 0) return 4;
      return realRule(ControlValue, newSingle);
    default:
      return 2;
  }
}

// ---- scenario data and database components ------------------------------------------------------------

void CJctPump::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Maps a scenario data slot to the entry that records its origin. Several slots can share one
  // entry, so slots 2, 3 and 4 all write to entry 5 and the last one set is kept. Slots outside
  // the listed ranges, such as 5 or 16, go to entry 0.
  int entry = 0;
  if (slot == 1) entry = 2;
  else if (slot >= 2 && slot <= 4) entry = 5;
  else if (slot >= 6 && slot <= 11) entry = 18;
  else if (slot == 12) entry = 3;
  else if (slot == 13 || slot == 14) entry = 19;
  else if (slot == 15) entry = 6;
  else if (slot >= 17 && slot <= 19) entry = 11;
  else if (slot == 20 || slot == 21) entry = 12;
  else if (slot >= 22 && slot <= 24) entry = 13;
  else if ((slot >= 25 && slot <= 29) || slot == 61) entry = 7;
  else if (slot == 32) entry = 8;
  else if ((slot >= 33 && slot <= 35) || slot == 91) entry = 9;
  else if (slot == 36 || slot == 37 || slot == 90) entry = 10;
  else if (slot == 41) entry = 15;
  else if (slot == 42) entry = 26;
  else if (slot == 43) entry = 16;
  else if (slot == 44 || slot == 45) entry = 17;
  else if (slot == 46) entry = 27;
  else if (slot == 47 || slot == 48) entry = 28;
  else if (slot == 49 || slot == 50) entry = 29;
  else if (slot == 62 || slot == 63) entry = 39;
  else if (slot == 64) entry = 40;
  else if (slot == 65) entry = 41;
  else if (slot == 66) entry = 44;
  else if (slot == 67) entry = 45;
  else if (slot == 68 || slot == 69) entry = 46;
  else if (slot == 70) entry = 47;
  else if (slot >= 71 && slot <= 78) entry = 48;
  else if (slot >= 79 && slot <= 86) entry = 49;
  else if (slot == 87) entry = 42;
  else if (slot == 88) entry = 43;
  else if (slot == 89) entry = 50;
  dataOrigin_.Set(entry, scenarioName);
}

std::string CJctPump::DataOrigin(std::int16_t entry) const {
  return dataOrigin_.Get(entry);
}

std::string CJctPump::RemoveNonCustomData(const std::string& line) const {
  std::string text = CommonStrings::ReplaceAll(line, "RDS", "", true);
  for (int field : {4, 5, 13}) text = CommonStrings::ClearDelimitedField(text, field, 0);
  int b = 0;
  for (std::int16_t i = 1; i <= numConfigs_; ++i) {
    // The configurations take up a varying number of comma separated fields, so their commas are
    // counted to find how far the later fields are shifted.
    if (const CPumpConfiguration* c = PumpConfig(i)) b += CommonStrings::CountChar(c->BuildData(9999), ",");
  }
  // Each seal drag record shifts the fields after it by three more.
  const int s = 3 * NumSealDrags();
  // Positions behind the variable parts are offsets from b and s. With b = 20 and two seal drags,
  // s is 6 and the first three positions are 35, 36 and 57.
  std::vector<int> fields = {b + 15, b + 16, b + s + 31, b + s + 32, b + s + 33, b + s + 34, b + s + 90, b + s + 55};
  for (int k = 24; k <= 28; ++k) fields.push_back(b + s + k);
  for (int field : fields) text = CommonStrings::ClearDelimitedField(text, field, 0);
  return text;
}

void CJctPump::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  for (const auto& [id, text] : MDSelectionItems()) {
    // The line counter belongs to the caller and is raised once per entry, so numbering carries on
    // from entries added before.
    ++line;
    const int at = list.addItem(text, line);
    list.setItemData(at, id);
  }
  for (int i = 0; i < list.listCount(); ++i) {
    // Selection is a second pass that reads the ids back from the list, so it does not depend on
    // where addItem put an entry. It also covers entries that were in the list before this call.
    if (MDParamIndex(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
  }
}
