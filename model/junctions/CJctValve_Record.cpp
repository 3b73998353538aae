// The type part of a valve's junction record, its scenario merge, copying and the stored form
// of a valve component.
#include <string>

#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/junctions/JunctionFittings.h"
#include "model/pipes/CAddLoss.h"

// The order of the calls is the record layout, and ParseJctTypeData reads the fields in the same
// order, so a change in one must be made in the other. Each field added here carries its comma in
// front: ExitType -1 and LossType 0 start the text as ",-1,0".
std::string CJctValve::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  auto addText = [&add](const std::string& v) { add(CommonStrings::TrimBlanks(v)); };
  addInt(ExitType);
  addInt(LossType);
  t += BuildCurveFields();
  addInt(BackPressureType);
  add(Number(BackPressure));
  addText(BackPressureUnits);
  add(Number(BackTemperature));
  addText(BackTemperatureUnits);
  t += AreaAndLossFields();
  addInt(SpecialLossType);
  addInt(ValveSource);
  addInt(AddLossID);
  add(ValveDataSetText(LossMultipliers()));
  // The reader must be given the same flag as the writer. Otherwise it would take the optimization
  // fields for CvType and everything after them would shift.
  if (!customJctDataOnly) {
    t += OptimizationFields();
    t += BuildTransientBlock(TransientSpecialCondition);
  }
  addInt(CvType);
  add(Number(PctOpen));
  add(ValveDataSetText(openPct_.get()));
  t += SizeFields();
  return t;
}

void CJctValve::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                 bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                 std::int16_t /*fromVersion*/) {
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  // The reader and the direct parse calls below take turns on the same position, so these calls
  // cannot be reordered without misreading the line.
  FieldReader r(line, position, separatorCode, errFlag);

  r.Int(ExitType);
  r.Int(LossType);
  ParseCurveFields(line, position, separatorCode, errFlag);
  r.Int(BackPressureType);
  r.Single(BackPressure);
  r.Text(BackPressureUnits);
  r.Single(BackTemperature);
  r.Text(BackTemperatureUnits);
  ReadAreaAndLossFields(r);
  r.Int(SpecialLossType);
  r.Int(ValveSource);
  r.Long(AddLossID);

  // Records of the first layout number handbook items by the oldest library numbering.
  if (dataVersion == 0) {
    // The old handbook id is converted before the lookup below uses it. The custom name is reset
    // now, and the flag has CommonPartTakenOver reset it again once the junction's common part has
    // been taken over.
    if (ValveSource == 0) {
      AddLossID = Junction::ConvertFittingLossId(AddLossID);
      if (ParentJctIndex > 0) {
        if (CJctCommon* jct = ParentJct()) jct->CustomName = "None";
        clearCustomName_ = true;
      }
    } else {
      ValveSource = 1;
      AddLossID = 0;
    }
  }
  // The record stores only the item's id; its index is looked up again on each load. If id 57 is
  // not found, or there is no manager, the valve falls back to user specified with id and index
  // both 0.
  if (AddLossID < 1) {
    AddLossIndex = 0;
  } else {
    AddLossIndex = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->GetAddLossIndex(AddLossID) : 0;
    if (AddLossIndex == 0) {
      ValveSource = 1;
      AddLossID = 0;
    }
  }
  ParseLossMultipliers(line, position);

  if (!customJctDataOnly) {
    ReadOptimizationFields(r, line, position, separatorCode, errFlag);
    if (dataVersion > 1) {
      r.TransientBlock(*this, TransientSpecialCondition);
    }
  }
  // Records of version 0 or 1 do not hold these fields, so CvType, PctOpen and the table keep the
  // values they had before the call. The size fields that follow are read for every version.
  if (dataVersion > 1) {
    r.Int(CvType);
    r.Single(PctOpen);
    ClearAllOpenPctData(false);
    JctRecordFields::ReadTypeDataSet(*openPct_, line, position, "open percentage table");
  }
  ReadSizeFields(r);
  EndLoad(savedLoad);
}

// The name reset happens once per flagged load because the flag is dropped here, while the base
// area is updated on every call.
void CJctValve::CommonPartTakenOver() {
  if (clearCustomName_) {
    if (CJctCommon* jct = ParentJct()) jct->CustomName = "None";
    clearCustomName_ = false;
  }
  UpdateBaseArea();
}

// ---- copying and components -------------------------------------------------------------------------

void CJctValve::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  const CJctValve* other = source.JctType == 8 ? source.TypedSlot<CJctValve>(8) : nullptr;
  if (other != nullptr && other != this) {
    if (copyLevel == 6) {
      CopyCurveFrom(*other);
      loadFlag_ = savedLoad;
      return;
    }
    ExitType = other->ExitType;
    LossType = other->LossType;
    CopyCurveFrom(*other);
    CvType = other->CvType;
    PctOpen = other->PctOpen;
    BackPressureType = other->BackPressureType;
    BackPressure = other->BackPressure;
    BackPressureUnits = other->BackPressureUnits;
    BackTemperature = other->BackTemperature;
    BackTemperatureUnits = other->BackTemperatureUnits;
    RestrictedArea = other->RestrictedArea;
    RestrictedAreaUnits = other->RestrictedAreaUnits;
    FD = other->FD;
    FL = other->FL;
    SetID(other->ID());
    SetIDUnits(other->IDUnits());
    SetLossValueUser(other->LossValueUser());
    SetBaseAreaType(other->BaseAreaType());
    SetBaseAreaValue(other->BaseAreaValue());
    SetBaseAreaUnits(other->BaseAreaUnits());
    SpecialLossType = other->SpecialLossType;
    ValveSource = other->ValveSource;
    AddLossID = other->AddLossID;
    AddLossIndex = other->AddLossIndex;
    CopyLossMultipliersFrom(*other);
    ClearAllOpenPctData(false);
    // The target is dereferenced right after the clear, here and in ParseJctTypeData, so
    // ClearAllOpenPctData has to leave an object in openPct_.
    if (other->openPct_) openPct_->CopyMeFrom(*other->openPct_);
    CopyOptimizationData(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyTransientFrom(*other);
  } else if (other != nullptr && copyLevel == 6) {
    loadFlag_ = savedLoad;
    return;
  }
  EndLoad(savedLoad);
}

std::string CJctValve::RemoveNonCustomData(const std::string& text) const {
  // The number of curve constants moves the later fields, so the positions depend on it: with 5
  // constants, fields 28 and 29 are cleared. The count is this valve's own, so the text must come
  // from a record with as many constants.
  std::string result = CommonStrings::ClearDelimitedField(text, NumCurveFitConsts() + 23, 0);
  return CommonStrings::ClearDelimitedField(result, NumCurveFitConsts() + 24, 0);
}

// ---- scenario merge -------------------------------------------------------------------------------------

void CJctValve::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  int group = 0;
  if (slot == 1) group = 6;
  else if (slot == 2 || slot == 18) group = 2;
  else if (slot >= 3 && slot <= 6) group = 4;
  else if (slot >= 8 && slot <= 10) group = 5;
  else if (slot >= 11 && slot <= 13) group = 7;
  else if (slot == 14 || slot == 15) group = 8;
  else if (slot == 16 || slot == 17) group = 9;
  else if (slot >= 19 && slot <= 21) group = 10;
  else if (slot == 23 || slot == 24) group = 11;
  else if (slot == 25) group = 14;
  else if (slot == 26) group = 12;
  else if (slot == 27 || slot == 28) group = 13;
  else if (slot == 29) group = 15;
  else if (slot == 30) group = 18;
  else if (slot == 31) group = 19;
  else if (slot == 32 || slot == 33) group = 20;
  else if (slot == 34) group = 21;
  else if (slot >= 35 && slot <= 42) group = 22;
  else if (slot >= 43 && slot <= 50) group = 23;
  else if (slot == 51) group = 16;
  else if (slot == 52) group = 17;
  else if (slot == 53) group = 24;
  else if (slot == 54) group = 26;
  else if (slot == 55) group = 25;
  dataOrigin_.Set(group, scenarioName);
}

std::string CJctValve::DataOrigin(std::int16_t group) const {
  return dataOrigin_.Get(group);
}

// Merges a scenario's record with its parent's slot by slot. Slot numbers follow the field order
// of BuildJctTypeData, and both positions move forward with each step, so the calls must stay in
// ascending order.
std::string CJctValve::BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                                std::int32_t& parentPosition, const std::string& parentLine,
                                                int separatorCode, int& dataSource, const std::string& scenarioName,
                                                std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                                std::int16_t& parentDataVersion) {
  // A negative application number means both records are taken to be in the current layout. The
  // versions are references, so the caller sees the change, and the test further down relies on
  // it.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, dataSource,
                     scenarioName, [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  for (std::int16_t slot = 1; slot <= 8; ++slot) m.Plain(slot);
  m.CountAndRun(9, 10, 810);
  for (std::int16_t slot = 11; slot <= 24; ++slot) m.Plain(slot);
  m.DataSet(25);
  // Action 3 passes over slots 26 to 29 here and 30 to 52 below, the optimization and transient
  // fields that BuildJctTypeData leaves out for custom data only.
  if (action != 3) {
    m.Plain(26);
    m.CountAndRun(27, 28, 828);
    m.Plain(29);
  }
  if (scenarioDataVersion > 1) {
    if (action != 3) {
      for (std::int16_t slot = 30; slot <= 50; ++slot) m.Plain(slot);
      m.DataSet(51);
      m.DataSet(52);
    }
    m.Plain(53);
    m.Plain(54);
    m.DataSet(55);
  }
  for (std::int16_t slot = 56; slot <= 59; ++slot) m.Plain(slot);
  return m.Output();
}

std::string CJctValve::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                          std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                          const std::string& parentString, std::int16_t /*numParentPipes*/, int sepType,
                                          std::int32_t /*jctTypeDataSource*/, const std::string& scenarioName,
                                          std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                          std::int16_t /*parentAppNum*/, std::int16_t& parentDataVer) {
  // The data source found by the merge ends in this local and is dropped, as this form has no way
  // to return it. The pipe counts and the parent's application number are not used.
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName, scenarioAppNum, scenarioDataVer, parentDataVer);
}
