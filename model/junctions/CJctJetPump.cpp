/*
 * Holds a jet pump's characteristic and supply-stream data and moves it between memory, the
 * comma-separated junction record, the scenario merge, the check list, the pop-up and the model
 * data listing. BuildJctTypeData and ParseJctTypeData share one field order: eleven type fields,
 * then two cost fields that a custom-data record leaves out. The scenario merge and SetDataOrigin
 * number their slots in that same order, so a new field has to be added in all of them. Item
 * numbers from 102 up tie the listing, its headers and cells and CopyItemsFrom together.
 */
#include "model/junctions/CJctJetPump.h"

#include <algorithm>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "platform/ui/Controls.h"

namespace {

// A flag without a case of its own, such as 0 or -1, reads as None, so the text alone does not
// tell those values apart.
std::string OptimizationText(std::int32_t flag) {
  switch (flag) {
    case 5: return "Optimized";
    case 3: return "Cost in Objective";
    case 2: return "Cost Report Only";
    default: return "None";
  }
}

}  // namespace

CJctJetPump::CJctJetPump() {
  JctTypeName = JunctionModel::Host().JctTypeName(18);
  JctTypeVerNum = 2;
}

// Puts the type's data back to a new junction's state and hands the name, the pipe limit of two
// and special condition 0 back through the references. The model data selection is not touched.
void CJctJetPump::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JunctionModel::Host().JctTypeName(18);
  JctTypeName = name;
  maxNumPipes = 2;
  specialCondition = 0;
  // A ratio of -1 means not entered. JctPropertiesOK and the pop-up test for more than 0, and
  // FillJctTypeMDGrid leaves the cell of a negative ratio blank.
  PRatioZeroFlowRatio = PRatioMaxFlowRatio = MaxFlowRatio = -1.0f;
  SupplyFlowType = COMPDATA::InputPrefs.FlowRateType;
  SupplyFlow = 0.0f;
  // For the supply data it is the units text that tells whether a value was given. A temperature
  // of 0 is a real temperature, so the number could not serve as the mark.
  SupplyFlowUnits = "None";
  SupplyPressureType = COMPDATA::InputPrefs.HGLPressure;
  SupplyPressure = 0.0f;
  SupplyPressureUnits = "None";
  SupplyTemperature = 0.0f;
  SupplyTemperatureUnits = "None";
  JetPumpSupplyPressure = 0.0f;
  JctCostDBDesc = "NA";
  optimizeFlag_ = 0;
  TransientSpecialCondition = -1;
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = true;
  JctHasEvents = false;
  JctSupportsTransientData = false;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
}

// ---- record ----------------------------------------------------------------------------------------

std::string CJctJetPump::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  // Each field brings its own leading comma, so the result can be appended straight to the text
  // before it. A custom-data record gets 11 fields, a full one 13.
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  add(Number(PRatioZeroFlowRatio));
  add(Number(PRatioMaxFlowRatio));
  add(Number(MaxFlowRatio));
  add(std::to_string(SupplyFlowType));
  add(Number(SupplyFlow));
  add(TrimBlanks(SupplyFlowUnits));
  add(std::to_string(SupplyPressureType));
  add(Number(SupplyPressure));
  add(TrimBlanks(SupplyPressureUnits));
  add(Number(SupplyTemperature));
  add(TrimBlanks(SupplyTemperatureUnits));
  if (!customJctDataOnly) {
    add(std::to_string(optimizeFlag_));
    // A comma inside the description would split it into two fields on reading, so it is encoded
    // here and decoded at the end of ParseJctTypeData.
    add(CommonStrings::EncodeCommas(JctCostDBDesc, "", true));
  }
  return t;
}

// Reads the fields in the order BuildJctTypeData wrote them, with position moving along the line.
// customJctDataOnly has to match the value used for writing; otherwise the two cost fields are
// left unread, or text that follows is taken for them.
void CJctJetPump::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                   bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                   std::int16_t /*fromVersion*/) {
  int status = 0;
  // Status 2 from a numeric read is reported as a fault in errFlag, and reading goes on with the
  // next field.
  auto note = [&](std::int32_t start) {
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  };
  auto readSingle = [&](float& v) {
    // The start is kept because the read moves position on, and the fault has to point at the
    // field itself.
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, v, status);
    note(start);
  };
  auto readInt = [&](std::int16_t& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(line, position, separatorCode, v, status);
    note(start);
  };
  // Text fields go without the fault note, since their status is not looked at.
  auto readText = [&](auto& v) { READMOD::ReadNextTextField(line, position, separatorCode, v, status, true); };
  readSingle(PRatioZeroFlowRatio);
  readSingle(PRatioMaxFlowRatio);
  readSingle(MaxFlowRatio);
  readInt(SupplyFlowType);
  readSingle(SupplyFlow);
  readText(SupplyFlowUnits);
  readInt(SupplyPressureType);
  readSingle(SupplyPressure);
  readText(SupplyPressureUnits);
  readSingle(SupplyTemperature);
  readText(SupplyTemperatureUnits);
  if (customJctDataOnly) return;
  readInt(optimizeFlag_);
  readText(JctCostDBDesc);
  JctCostDBDesc = CommonStrings::DecodeCommas(JctCostDBDesc, true);
}

std::string CJctJetPump::BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                                  std::int32_t& parentPosition, const std::string& parentLine,
                                                  int separatorCode, int& dataSource, const std::string& scenarioName,
                                                  std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                  std::int16_t& parentDataVersion) {
  // With a negative scenario number both data versions go back to the caller as this type's
  // current version, 2.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  std::string output;
  // Action 3 stops after slot 11, the last field of a custom-data record. Other actions go on to
  // the optimization flag and the cost description in slots 12 and 13.
  const int lastSlot = action == 3 ? 11 : 13;
  for (int slot = 1; slot <= lastSlot; ++slot) {
    std::string own, parent;
    int ownStatus = 1, parentStatus = 1;
    // One field is taken from both lines on each turn, even though only one of them is used. That
    // keeps the two positions on the same slot.
    READMOD::ReadNextTextField(scenarioLine, position, separatorCode, own, ownStatus, true);
    READMOD::ReadNextTextField(parentLine, parentPosition, separatorCode, parent, parentStatus, true);
    int result = 0;
    int changed = 0;
    CommonStrings::MergeScenarioFieldValue(action, output, own, parent, result, changed, ownStatus, parentStatus, 0);
    // Result 1 means the scenario's own field was taken. One such slot is enough to set dataSource
    // to 1; if there is none, the caller's value stays.
    if (result == 1) {
      dataSource = 1;
      if (action == 4) SetDataOrigin(static_cast<std::int16_t>(slot), scenarioName);
    }
  }
  return output;
}

std::string CJctJetPump::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos,
                                                  const std::string& scenarioString,
                                                  std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                                  const std::string& parentString,
                                                  std::int16_t /*numParentPipes*/, int sepType,
                                                  std::int32_t /*jctTypeDataSource*/,
                                                  const std::string& scenarioName, std::int16_t scenarioAppNum,
                                                  std::int16_t& scenarioDataVer, std::int16_t /*parentAppNum*/,
                                                  std::int16_t& parentDataVer) {
  // This overload only adapts the argument list. The source found by the merge ends here in a
  // local and does not reach the caller.
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName, scenarioAppNum, scenarioDataVer, parentDataVer);
}

// Folds the 13 record slots into the entries 2 to 9, so that type, value and units share one
// origin. Slots 4, 5 and 6 are the supply flow's type, value and units and all go to entry 5; slot
// 12 goes to entry 8.
void CJctJetPump::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  int entry = 0;
  if (slot == 1) entry = 2;
  else if (slot == 2) entry = 3;
  else if (slot == 3) entry = 4;
  else if (slot >= 4 && slot <= 6) entry = 5;
  else if (slot >= 7 && slot <= 9) entry = 6;
  else if (slot == 10 || slot == 11) entry = 7;
  else if (slot == 12) entry = 8;
  else if (slot == 13) entry = 9;
  dataOrigin_.Set(entry, scenarioName);
}

std::string CJctJetPump::DataOrigin(std::int16_t entry) const {
  return dataOrigin_.Get(entry);
}

// ---- checks and texts --------------------------------------------------------------------------------

void CJctJetPump::AddDefinedItem(const std::string& name, bool defined) {
  definedItems_.Add(name, defined);
}

bool CJctJetPump::JctConnectionsOK(CJctCommon& jct) {
  // The pipe count is brought up to date before the check, so it is right even when the check
  // fails.
  if (NumJctTypePipes != jct.NumberOfPipes()) NumJctTypePipes = jct.NumberOfPipes();
  const std::int16_t first = jct.PipeNumber(1);
  const std::int16_t second = jct.PipeNumber(2);
  // The two pipe numbers must have opposite signs, which makes their product negative: 4 and -9
  // pass, 4 and 9 do not, and a 0 fails as well. The product is formed in 32 bits because it can
  // outgrow 16, as 300 times -300 gives -90000.
  const bool ok = jct.NumberOfPipes() == 2 && first != 0 &&
                  static_cast<std::int32_t>(first) * static_cast<std::int32_t>(second) < 0;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctJetPump::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // The item is recorded before the results are combined, and no check ends the method early. The
  // list therefore shows the state of the later items even when an earlier one has failed.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  item("P Ratio @ Zero Flow", PRatioZeroFlowRatio > 0.0f);
  item("P Ratio @ Max Flow", PRatioMaxFlowRatio > 0.0f);
  item("Max Flow Ratio", MaxFlowRatio > 0.0f);
  // Only the units are tested here, so a supply pressure or flow of 0 with units counts as
  // defined.
  item("Supply Pressure", CommonStrings::IsTextSpecified(SupplyPressureUnits));
  item("Supply Flow", CommonStrings::IsTextSpecified(SupplyFlowUnits));
  // Outside a heat transfer model the temperature is neither listed nor required.
  if (JunctionModel::Host().IsHeatTransferModel()) {
    item("Supply Temperature", CommonStrings::IsTextSpecified(SupplyTemperatureUnits));
  }
  return all;
}

void CJctJetPump::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                           std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

std::vector<std::string> CJctJetPump::FillJctTypePopUp(std::int16_t kind, const CJctCommon& jct) {
  using CommonNumbers::NumberToText;
  std::vector<std::string> lines;
  // Kind 2 also shows what is missing; other kinds list only what has been given, plus the
  // optimization level. A special condition other than 0 or 1 gets no line in either case.
  const bool every = kind == 2;
  if (jct.SpecialCondition() == 1) {
    lines.push_back("Special Condition: Closed");
  } else if (jct.SpecialCondition() == 0 && every) {
    lines.push_back("Special Condition: None");
  }
  auto ratio = [&](const std::string& label, float value) {
    if (value > 0.0f) {
      lines.push_back(label + NumberToText(value));
    } else if (every) {
      lines.push_back(label + "Unspecified");
    }
  };
  ratio("P Ratio @ Zero Flow= ", PRatioZeroFlowRatio);
  ratio("P Ratio @ Max Flow= ", PRatioMaxFlowRatio);
  ratio("Max Flow Ratio= ", MaxFlowRatio);
  // given decides whether the value is printed, and offerUnspecified whether a missing value gets
  // a line of its own. With both false nothing is added.
  auto withUnits = [&](const std::string& label, float value, const std::string& units, bool given, bool offerUnspecified) {
    if (given) {
      lines.push_back(label + NumberToText(value) + " " + units);
    } else if (offerUnspecified) {
      lines.push_back(label + "Unspecified");
    }
  };
  // Flow needs a value above 0 as well as units. Pressure and temperature below need units only,
  // since 0 can be a proper reading for them.
  withUnits("Supply Flow = ", SupplyFlow, SupplyFlowUnits,
            SupplyFlow > 0.0f && CommonStrings::IsTextSpecified(SupplyFlowUnits), every);
  withUnits("Supply Pressure = ", SupplyPressure, SupplyPressureUnits, CommonStrings::IsTextSpecified(SupplyPressureUnits),
            every);
  withUnits("Supply Temperature = ", SupplyTemperature, SupplyTemperatureUnits,
            CommonStrings::IsTextSpecified(SupplyTemperatureUnits), every && JunctionModel::Host().IsHeatTransferModel());
  lines.push_back("Optimization Level= " + OptimizationText(optimizeFlag_));
  if (lines.size() > 10) lines.resize(10);
  // The count is stored along with the returned lines and must be taken after the list has reached
  // its final length.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// ---- model data listing --------------------------------------------------------------------------------

const std::vector<std::pair<std::int16_t, std::string>>& CJctJetPump::MDSelectionItems() {
  // Built once and handed out by reference. The numbers are the ones that MDHeaderColumns and
  // CopyItemsFrom switch on, so changing one here means changing it there too.
  static const std::vector<std::pair<std::int16_t, std::string>> items = {
      {102, "P Ratio @ Zero Flow"}, {103, "P Ratio @ Max Flow"}, {104, "Max Flow Ratio"},
      {105, "Supply Flow"},         {106, "Supply Pressure"},    {107, "Supply Temperature"},
      {108, "Optimization Level"},  {109, "Cost Database"}};
  return items;
}

std::int16_t CJctJetPump::MDParam(std::int16_t i) const { return JctMDParams::At(mdParams_, i); }

std::int16_t CJctJetPump::MDParamIndex(std::int16_t id) const {
  return JctMDParams::IndexOf(mdParams_, id);
}

void CJctJetPump::SetJctTypeMDParam(std::int16_t id, bool selected) {
  JctMDParams::Select(mdParams_, id, selected);
}

void CJctJetPump::SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                                std::int16_t numAfter) {
  // The flow ratio data, supply flow and supply pressure are shown by default. Temperature,
  // optimization level and cost database have to be chosen.
  JctMDParams::SetDefaults(mdParams_, commonIds, numBefore, numAfter, {102, 103, 104, 105, 106});
}

void CJctJetPump::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  JctMDParams::ResetToTemp(mdParams_, tempMDParams_, clearTempOnly);
}

// Takes the column choice over from the template junction's jet pump. Without a template, or
// without a jet pump in its slot 18, the present choice stays.
void CJctJetPump::TransferMDSettings() {
  if (!GLOBAL::TemplateJct) return;
  const CJctJetPump* other = GLOBAL::TemplateJct->TypedSlot<CJctJetPump>(18);
  if (other != nullptr && other != this) mdParams_ = other->mdParams_;
}

// The supply items 105 to 107 have two columns, value and units, and FillJctTypeMDGrid has to put
// two cells into the row for them. An unknown item has no columns.
std::vector<std::pair<std::string, std::string>> CJctJetPump::MDHeaderColumns(std::int16_t item) {
  switch (item) {
    case 102: return {{"P Ratio @", "Zero Flow"}};
    case 103: return {{"P Ratio @", "Max Flow"}};
    case 104: return {{"Max Flow", ""}};
    case 105: return {{"Supply Flow", ""}, {"Supply Flow", "Units"}};
    case 106: return {{"Supply Pressure", ""}, {"Supply Pressure", "Units"}};
    case 107: return {{"Supply Temperature", ""}, {"Supply Temperature", "Units"}};
    case 108: return {{"Optimization", "Level"}};
    case 109: return {{"Jct. Cost", "Database"}};
    default: return {};
  }
}

void CJctJetPump::FillJctTypeMDGrid(std::int16_t item, std::string& row) const {
  using CommonNumbers::NumberToText;
  // Only a negative ratio gives an empty cell; the tab is written in either case, so later cells
  // keep their column.
  auto ratio = [&row](float value) { row += "\t" + (value < 0.0f ? std::string() : NumberToText(value)); };
  auto withUnits = [&row](float value, const std::string& units) {
    if (CommonStrings::IsTextSpecified(units)) {
      row += "\t" + NumberToText(value) + "\t" + CommonStrings::TrimBlanks(units);
    } else {
      // Two tabs stand for an empty value and empty units. With one, whatever follows in the row
      // would slip a column to the left.
      row += "\t\t";
    }
  };
  switch (item) {
    case 102: ratio(PRatioZeroFlowRatio); break;
    case 103: ratio(PRatioMaxFlowRatio); break;
    case 104: ratio(MaxFlowRatio); break;
    case 105: withUnits(SupplyFlow, SupplyFlowUnits); break;
    case 106: withUnits(SupplyPressure, SupplyPressureUnits); break;
    case 107: withUnits(SupplyTemperature, SupplyTemperatureUnits); break;
    case 108: row += "\t" + OptimizationText(optimizeFlag_); break;
    default: break;
  }
}

// ---- edits and copies -------------------------------------------------------------------------------------

std::int32_t CJctJetPump::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float /*newSingle*/,
                                                  std::int16_t newInt, const std::string& /*newText*/) {
  // Parameter 4 is only checked here, and nothing is stored: 0 and 1 are accepted, 2 returns error
  // 4.
  if (parameter == 4) return newInt > 1 ? 4 : 0;
  if (parameter == 5) {
    // A flag of -1 cannot be edited this way.
    if (optimizeFlag_ == -1) return 4;
    int error = 0;
    // The change is tried on a copy, so an error or a refused level leaves the stored flag as it
    // was. A result of 5 is refused too, although OptimizationText has a name for it.
    std::int16_t value = optimizeFlag_;
    CommonNumbers::ApplyGlobalEditChange(changeCode, newInt, value, error);
    if (error != 0) return error;
    if (value != 0 && value != 2 && value != 3) return 4;
    optimizeFlag_ = value;
    return 0;
  }
  return 2;
}

void CJctJetPump::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  const CJctJetPump* other = source.TypedSlot<CJctJetPump>(18);
  // There is nothing to copy if the source has no jet pump in its slot, or if it is this object.
  if (other == nullptr || other == this) return;
  PRatioZeroFlowRatio = other->PRatioZeroFlowRatio;
  PRatioMaxFlowRatio = other->PRatioMaxFlowRatio;
  MaxFlowRatio = other->MaxFlowRatio;
  SupplyFlowType = other->SupplyFlowType;
  SupplyFlow = other->SupplyFlow;
  SupplyFlowUnits = other->SupplyFlowUnits;
  SupplyPressureType = other->SupplyPressureType;
  SupplyPressure = other->SupplyPressure;
  SupplyPressureUnits = other->SupplyPressureUnits;
  SupplyTemperature = other->SupplyTemperature;
  SupplyTemperatureUnits = other->SupplyTemperatureUnits;
  optimizeFlag_ = other->optimizeFlag_;
}

// Copies only the listed items, and numbers without a case are passed over. The grid's Special
// Condition row, 101, is one of these.
void CJctJetPump::CopyItemsFrom(const CJctCommon& source, const std::vector<std::int16_t>& items) {
  const CJctJetPump* other = source.TypedSlot<CJctJetPump>(18);
  if (other == nullptr) return;
  for (std::int16_t item : items) {
    switch (item) {
      case 102: PRatioZeroFlowRatio = other->PRatioZeroFlowRatio; break;
      case 103: PRatioMaxFlowRatio = other->PRatioMaxFlowRatio; break;
      case 104: MaxFlowRatio = other->MaxFlowRatio; break;
      // Type, value and units are copied together, because a number taken over without its units
      // or its type would mean a different flow.
      case 105:
        SupplyFlowType = other->SupplyFlowType;
        SupplyFlow = other->SupplyFlow;
        SupplyFlowUnits = CommonStrings::TrimBlanks(other->SupplyFlowUnits);
        break;
      case 106:
        SupplyPressureType = other->SupplyPressureType;
        SupplyPressure = other->SupplyPressure;
        SupplyPressureUnits = other->SupplyPressureUnits;
        break;
      case 107:
        SupplyTemperature = other->SupplyTemperature;
        SupplyTemperatureUnits = other->SupplyTemperatureUnits;
        break;
      case 108: SetOptimizeFlag(other->optimizeFlag_); break;
      default: break;
    }
  }
}

void CJctJetPump::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  for (const auto& [id, text] : MDSelectionItems()) {
    ++line;
    const int at = list.addItem(text, line);
    list.setItemData(at, id);
  }
  // The selection is a second pass over the whole list, so entries that were there before this
  // call are selected as well if their identifier is chosen. An index of 0 from MDParamIndex means
  // not chosen.
  for (int i = 0; i < list.listCount(); ++i) {
    if (MDParamIndex(static_cast<std::int16_t>(list.itemData(i))) > 0) list.setSelected(i, true);
  }
}
