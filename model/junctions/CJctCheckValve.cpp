// The check valve: defaults, record, scenario merge, copying, checks and solver values.
#include "model/junctions/CJctCheckValve.h"

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"

// Gives the check valve its defaults, its text record, the merge of a scenario record with its
// parent, copying, the checks before a run and its solver values. BuildJctTypeData fixes the field
// order; ParseJctTypeData and the slots of the scenario merge follow it, so a field added to one
// must be added to all three. While merging, SetDataOrigin notes which scenario supplied an item.
// Before a run, JctPropertiesOK requires units for the re-open difference, and
// SetupInitialSolverData then turns that difference into psi.
CJctCheckValve::CJctCheckValve() {
  JctTypeName = JunctionModel::Host().JctTypeName(10);
  JctTypeVerNum = 2;
}

void CJctCheckValve::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  StartValveSetup(10, name, maxNumPipes, specialCondition);
  ValveState = 0;
  // The preference only chooses the starting kind, height of fluid or pressure; a record that
  // holds its own kind replaces it.
  DeltaPressureType = COMPDATA::InputPrefs.HGLPressure;
  DeltaPressure = 0.0f;
  // "None" means not entered, so a new valve does not pass JctPropertiesOK until units are given.
  DeltaPressureUnits = "None";
  JctHasEvents = false;
  JctSupportsTransientData = false;
  TransientSpecialCondition = -1;
}

// ---- record --------------------------------------------------------------------------------------------

std::string CJctCheckValve::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  std::string t;
  // The comma goes in front of each field, so the returned text begins with one and can be joined
  // straight onto preceding fields.
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addText = [&add](const std::string& v) { add(CommonStrings::TrimBlanks(v)); };
  add(std::to_string(LossType));
  t += BuildCurveFields();
  add(std::to_string(ValveState));
  t += AreaAndLossFields();
  add(ValveDataSetText(LossMultipliers()));
  // The reader must be called with the same flag: these fields leave no gap when omitted, so a
  // mismatch would shift everything after them.
  if (!customJctDataOnly) {
    t += OptimizationFields();
  }
  add(std::to_string(DeltaPressureType));
  add(Number(DeltaPressure));
  addText(DeltaPressureUnits);
  t += SizeFields();
  return t;
}

void CJctCheckValve::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                      bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                      std::int16_t /*fromVersion*/) {
  // The flag stays true while the fields arrive one by one and the object is only partly filled;
  // EndLoad gets the earlier value at the end.
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  // The reader and the helpers that take position directly advance through the same line, so these
  // calls must stay in the order in which the record was written.
  FieldReader r(line, position, separatorCode, errFlag);

  r.Int(LossType);
  ParseCurveFields(line, position, separatorCode, errFlag);
  r.Int(ValveState);
  ReadAreaAndLossFields(r);
  ParseLossMultipliers(line, position);
  if (!customJctDataOnly) {
    ReadOptimizationFields(r, line, position, separatorCode, errFlag);
  }
  // Version 0 records lack these three fields, and reading them would consume the size fields that
  // come next. In that case the kind and the value stay as the object already has them, and only
  // the units are filled in.
  if (dataVersion != 0) {
    r.Int(DeltaPressureType);
    r.Single(DeltaPressure);
    r.Text(DeltaPressureUnits);
  } else {
    // The first layout had no re-open difference: the preferred unit of its kind.
    const std::string& unit =
        COMPDATA::InputPrefs.PreferredUnits[DeltaPressureType != 0 ? Units::kPressureDiff : Units::kLength];
    // An empty preference becomes "None", so the difference still counts as not entered.
    DeltaPressureUnits = unit.empty() ? std::string("None") : unit;
  }
  ReadSizeFields(r);
  EndLoad(savedLoad);
}

// Walks both lines slot by slot in record order: 1 is the loss type, 2 to 9 the curve fields, 10
// the valve state, 11 to 16 areas and loss, 17 the loss multipliers, 18 to 21 optimization, 22 to
// 24 the re-open difference and 25 to 28 the size. Both positions and both data versions are the
// caller's own variables.
std::string CJctCheckValve::BuildJctTypeScenarioData(int action, std::int32_t& position,
                                                     const std::string& scenarioLine, std::int32_t& parentPosition,
                                                     const std::string& parentLine, int separatorCode, int& dataSource,
                                                     const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                                     std::int16_t& scenarioDataVersion,
                                                     std::int16_t& parentDataVersion) {
  // A negative application number means both lines are in the current layout, and the caller's
  // version variables are set to match.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  // Application numbers 1 and 11 count as older at version 0 only, 6 and 16 at versions 0 and 1.
  // So number 6 with version 1 is older, and with version 2 it is not.
  const bool olderLayout = ((scenarioAppNumber == 1 || scenarioAppNumber == 11) && scenarioDataVersion == 0) ||
                           ((scenarioAppNumber == 6 || scenarioAppNumber == 16) &&
                            (scenarioDataVersion == 0 || scenarioDataVersion == 1));
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, dataSource,
                     scenarioName, [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // This step and the later one after slot 10 apply to the older layout only. Their places matter,
  // because every slot after them relies on the position they leave.
  if (olderLayout) m.SkipOwn(1);
  for (std::int16_t slot = 1; slot <= 7; ++slot) m.Plain(slot);
  m.CountAndRun(8, 9, 1009);
  m.Plain(10);
  if (olderLayout) m.SkipOwn(5);
  for (std::int16_t slot = 11; slot <= 16; ++slot) m.Plain(slot);
  m.DataSet(17);
  // Action 3 omits the optimization slots, as the record does for custom data. The numbering does
  // not close up, so the re-open difference keeps slots 22 to 24 and its origin is still noted
  // correctly.
  if (action != 3) {
    m.Plain(18);
    m.CountAndRun(19, 20, 1020);
    m.Plain(21);
  }
  for (std::int16_t slot = 22; slot <= 28; ++slot) m.Plain(slot);
  return m.Output();
}

// Translates a record slot into the number of the grid row that shows it, so slots 22, 23 and 24
// all mark item 112. Slots 6, 10 and 25 to 28 have no item and leave no trace. A later call for
// the same item replaces the name.
void CJctCheckValve::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  std::int16_t item = 0;
  if (slot == 1 || slot == 13) item = 102;
  else if (slot >= 2 && slot <= 5) item = 104;
  else if (slot >= 7 && slot <= 9) item = 105;
  else if (slot == 11 || slot == 12) item = 106;
  else if (slot >= 14 && slot <= 16) item = 107;
  else if (slot == 18) item = 108;
  else if (slot == 17) item = 109;
  else if (slot == 19 || slot == 20) item = 110;
  else if (slot == 21) item = 111;
  else if (slot >= 22 && slot <= 24) item = 112;
  if (item > 0) dataOrigin_[item] = scenarioName;
}

// Looks the item up without inserting it; one with no noted origin gives an empty string.
std::string CJctCheckValve::DataOrigin(std::int16_t item) const {
  auto it = dataOrigin_.find(item);
  return it == dataOrigin_.end() ? std::string() : it->second;
}

void CJctCheckValve::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  // A source of another type yields null here. The copy step below reads through this pointer, so
  // it may run only when the pointer is set.
  const CJctCheckValve* other = source.JctType == 10 ? source.TypedSlot<CJctCheckValve>(10) : nullptr;
  CopyValveFrom(other, copyLevel, [this, other] {
    ValveState = other->ValveState;
    DeltaPressureType = other->DeltaPressureType;
    DeltaPressure = other->DeltaPressure;
    DeltaPressureUnits = other->DeltaPressureUnits;
  });
}

// Returns 0 for an accepted value and 2 for a parameter this valve does not know. Parameter 4
// stores nothing here: it only tests that the new value is 0 or 2 and answers 4 otherwise.
std::int32_t CJctCheckValve::ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                                     std::int16_t newInt, const std::string& /*newText*/) {
  switch (parameterID) {
    case 4:
      return newInt == 0 || newInt == 2 ? 0 : 4;
    case 5:
      return JctConstraintList::ChangeOptimizationLevel(OptimizeLevel, changeCode, newInt);
    case 1000:
      return ChangeLossValue(changeCode, newSingle);
    default:
      return 2;
  }
}

// ---- checks and solver values ---------------------------------------------------------------------------

bool CJctCheckValve::JctConnectionsOK(CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const std::int32_t first = parent.PipeNumber(1);
  const std::int32_t second = parent.PipeNumber(2);
  // Pipe numbers carry a sign, and the product is negative only if the two signs differ. Pipes 12
  // and -15 give -180 and pass; 12 and 15 give 180 and fail.
  const bool ok = parent.NumberOfPipes() == 2 && first != 0 && first * second < 0;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctCheckValve::JctPropertiesOK(CJctCommon& /*parent*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // Each item is recorded before the result is combined, so the list shows all undefined items and
  // not just the first.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  // A Cv of 0 would let no flow through at any pressure difference, so it must be above 0, while a
  // K of 0 is simply a valve without loss.
  if (LossType == 0) item("Loss Value", LossValueUser() > 0.0f);
  else if (LossType == 1) item("Loss Value", LossValueUser() >= 0.0f);
  else if (LossType == 2 || LossType == 3) item("Loss Value", VariableLossDefined());
  // Only the units are tested, so a difference of 0 is accepted once it has a unit.
  item("Delta Pressure to Reopen", CommonStrings::IsTextSpecified(DeltaPressureUnits));
  if (!AddBaseAreaLine()) all = false;
  return all;
}

void CJctCheckValve::SetupInitialSolverData(std::int32_t /*solverType*/) {
  // Without units, neither the difference nor the loss value is set; JctPropertiesOK reports this
  // case as undefined.
  if (!CommonStrings::IsTextSpecified(DeltaPressureUnits)) return;
  if (DeltaPressureType == 0) {
    const CJctCommon* jct = ParentJct();
    const double rho = jct != nullptr ? jct->FluidDensity() : 0.0;
    // Height in feet times density in lbm/ft3 gives a load per square foot, and the factor 1/12
    // applied twice brings it to a square inch. For 10 ft at 62.4 lbm/ft3 this is 624 / 144, about
    // 4.33 psi. Without a parent junction the density is 0, and so is the result.
    DeltaPressureSolver = static_cast<float>(DeltaPressure * Units::LengthToFeetFactor(DeltaPressureUnits) * rho *
                                             0.08333333 * 0.08333333);
  } else {
    DeltaPressureSolver = Units::ConvertPressure(DeltaPressure, DeltaPressureUnits, "");
  }
  SetSolverLossValue(LossValueUser());
}

std::string CJctCheckValve::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                          std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                          const std::string& parentString, std::int16_t /*numParentPipes*/, int sepType,
                                          std::int32_t /*jctTypeDataSource*/, const std::string& scenarioName,
                                          std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                          std::int16_t /*parentAppNum*/, std::int16_t& parentDataVer) {
  // Receives the data source that the other form reports; it is dropped here because this
  // signature has no way to return it.
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName, scenarioAppNum, scenarioDataVer, parentDataVer);
}
