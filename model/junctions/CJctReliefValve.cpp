// The relief valve: defaults, record with the conversion of the first layout's set pressure,
// scenario merge, copying, checks, the variable-Cv curve and solver values.
#include "model/junctions/CJctReliefValve.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"

namespace {

// psi per foot of head for a density in lbm/ft3 is density / 144.
constexpr double kInchPerFoot2 = 0.08333333 * 0.08333333;

// The returned pointer belongs to the data manager and is null when there is no junction or its
// data set name is not found, so callers test it first. An index of 0 or below counts as not
// found.
CRawDataSet* JunctionCurve(const CJctCommon* jct) {
  if (jct == nullptr) return nullptr;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t index = manager.GetDataSetIndex(jct->RawDataFileName);
  return index > 0 ? manager.RawDataSet(index) : nullptr;
}

}  // namespace

// The working Cv set is created here, so RawDataSetCv() gives a usable pointer before any solver
// setup has run. JctTypeVerNum is also the layout version that the scenario merge falls back on.
CJctReliefValve::CJctReliefValve() : rawDataSetCv_(std::make_unique<CRawDataSet>()) {
  JctTypeName = JunctionModel::Host().JctTypeName(21);
  JctTypeVerNum = 2;
}

// Defined in this file because the unique_ptr needs the complete CRawDataSet type to destroy it.
CJctReliefValve::~CJctReliefValve() = default;

// The common valve setup runs first, and the relief valve's own defaults are then laid over it.
// The units text, not the number, later decides whether a pressure counts as entered, so a
// pressure of 0 with a unit is a valid entry.
void CJctReliefValve::InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                        std::int16_t& specialCondition) {
  StartValveSetup(21, name, maxNumPipes, specialCondition);
  ValveType = 1;
  ValveState = 0;
  CrackPressureType = COMPDATA::InputPrefs.HGLPressure;
  CrackPressure = 0.0f;
  CrackPressureUnits = "None";
  BackPressure = 0.0f;
  BackPressureUnits = "None";
  JctHasEvents = false;
  JctSupportsTransientData = false;
  TransientSpecialCondition = -1;
}

// ---- record --------------------------------------------------------------------------------------------

std::string CJctReliefValve::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  std::string t;
  // Each field carries its comma in front. The order of the fields is a contract: ParseJctTypeData
  // reads them in the same sequence, and BuildJctTypeScenarioData and SetDataOrigin address them
  // by slot, counted from 1 at ValveType. The cracking pressure's type, value and units are slots
  // 12 to 14, for example, so a field inserted here shifts every slot after it.
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addText = [&add](const std::string& v) { add(CommonStrings::TrimBlanks(v)); };
  add(std::to_string(ValveType));
  add(std::to_string(LossType));
  t += BuildCurveFields();
  add(std::to_string(ValveState));
  add(std::to_string(CrackPressureType));
  add(Number(CrackPressure));
  addText(CrackPressureUnits);
  add(Number(BackPressure));
  addText(BackPressureUnits);
  t += AreaAndLossFields();
  add(ValveDataSetText(LossMultipliers()));
  if (!customJctDataOnly) {
    t += OptimizationFields();
  }
  t += SizeFields();
  return t;
}

void CJctReliefValve::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                       bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                       std::int16_t /*fromVersion*/) {
  // The earlier flag is kept for EndLoad at the bottom. A return added in between would leave
  // loadFlag_ set.
  const bool savedLoad = loadFlag_;
  loadFlag_ = true;
  // The reader and the parse helpers move along the same position, so their calls can't be
  // reordered or skipped without misreading every later field.
  FieldReader r(line, position, separatorCode, errFlag);

  r.Int(ValveType);
  r.Int(LossType);
  ParseCurveFields(line, position, separatorCode, errFlag);
  r.Int(ValveState);
  r.Int(CrackPressureType);
  r.Single(CrackPressure);
  r.Text(CrackPressureUnits);
  r.Single(BackPressure);
  r.Text(BackPressureUnits);
  ReadAreaAndLossFields(r);
  if (dataVersion == 0) {
    // The first layout held the absolute set pressure: make it the difference over the back
    // pressure.
    if (ValveType == 1) {
      // An internal valve has no back pressure of its own to subtract, so its old set pressure
      // can't be turned into a difference and is dropped.
      CrackPressure = 0.0f;
      CrackPressureUnits = "None";
    } else if (CrackPressureType <= 1) {
      if (!CommonStrings::IsTextSpecified(CrackPressureUnits)) {
        CrackPressure = 0.0f;
        CrackPressureUnits = "None";
      } else if (CrackPressureType == 1) {
        // Both values go to psia first because they may be in different units, or one gauge and
        // one absolute. A set pressure of 100 psia over a back pressure of 14.7 psia gives 85.3
        // psid. The difference must be taken before the next statement replaces the units, since
        // the final factor is meant for the new differential unit.
        const float d = Units::ConvertPressure(CrackPressure, CrackPressureUnits, "psia") -
                        Units::ConvertPressure(BackPressure, BackPressureUnits, "psia");
        CrackPressureUnits = Units::GetDifferentialUnitOf(CrackPressureUnits);
        CrackPressure = d * Units::PsidToPressureDiffFactor(CrackPressureUnits);
      } else {
        // Heads are subtracted in feet and returned to the cracking pressure's own length unit,
        // which stays as it was: 50 m over a back pressure of 10 m becomes 40 m.
        CrackPressure = (CrackPressure * Units::LengthToFeetFactor(CrackPressureUnits) -
                         BackPressure * Units::LengthToFeetFactor(BackPressureUnits)) *
                        Units::FeetToLengthFactor(CrackPressureUnits);
      }
    }
  }
  ParseLossMultipliers(line, position);
  // Must be given the same flag as when the record was built, because the text itself is not
  // checked here for the optimization fields.
  if (!customJctDataOnly) {
    ReadOptimizationFields(r, line, position, separatorCode, errFlag);
  }
  ReadSizeFields(r);
  EndLoad(savedLoad);
}

std::string CJctReliefValve::BuildJctTypeScenarioData(int action, std::int32_t& position,
                                                      const std::string& scenarioLine, std::int32_t& parentPosition,
                                                      const std::string& parentLine, int separatorCode,
                                                      int& dataSource, const std::string& scenarioName,
                                                      std::int16_t scenarioAppNumber,
                                                      std::int16_t& scenarioDataVersion,
                                                      std::int16_t& parentDataVersion) {
  // A negative application number makes both records count as the current layout.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, dataSource,
                     scenarioName, [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // The slots are merged in ascending order, following the record field by field. Slots 9 and 10
  // are handled together as a count and the run of values it governs, as are 25 and 26, so neither
  // pair can be merged as plain slots.
  for (std::int16_t slot = 1; slot <= 8; ++slot) m.Plain(slot);
  m.CountAndRun(9, 10, 2110);
  for (std::int16_t slot = 11; slot <= 22; ++slot) m.Plain(slot);
  m.DataSet(23);
  // Slots 24 to 27 are where the optimization fields stand, which a custom-data record leaves out.
  // Action 3 passes over them.
  if (action != 3) {
    m.Plain(24);
    m.CountAndRun(25, 26, 2126);
    m.Plain(27);
  }
  for (std::int16_t slot = 28; slot <= 31; ++slot) m.Plain(slot);
  return m.Output();
}

// Gathers the slots that make up one entry under one item number, so that its value and units
// share an origin: slots 12 to 14 all set item 107. A later slot of the same item overwrites the
// name stored by an earlier one. Slots without an item, such as 7, 11 and 28 to 31, are not
// recorded.
void CJctReliefValve::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  std::int16_t item = 0;
  if (slot == 2 || slot == 19) item = 102;
  else if (slot >= 3 && slot <= 6) item = 104;
  else if (slot >= 8 && slot <= 10) item = 105;
  else if (slot == 1) item = 106;
  else if (slot >= 12 && slot <= 14) item = 107;
  else if (slot == 15 || slot == 16) item = 108;
  else if (slot == 17 || slot == 18) item = 109;
  else if (slot >= 20 && slot <= 22) item = 110;
  else if (slot == 24) item = 111;
  else if (slot == 23) item = 112;
  else if (slot == 25 || slot == 26) item = 113;
  else if (slot == 27) item = 114;
  if (item > 0) dataOrigin_[item] = scenarioName;
}

std::string CJctReliefValve::DataOrigin(std::int16_t item) const {
  // Looked up with find so that asking about an item adds no entry; an item with no recorded
  // origin gives an empty string.
  auto it = dataOrigin_.find(item);
  return it == dataOrigin_.end() ? std::string() : it->second;
}

void CJctReliefValve::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  // Null when the source is not a relief valve. The lambda below reads through this pointer, so it
  // may run only for a relief valve source. The solver's curve and maxima are not among the fields
  // it copies; SetupInitialSolverData builds them again.
  const CJctReliefValve* other = source.JctType == 21 ? source.TypedSlot<CJctReliefValve>(21) : nullptr;
  CopyValveFrom(other, copyLevel, [this, other] {
    ValveType = other->ValveType;
    ValveState = other->ValveState;
    CrackPressureType = other->CrackPressureType;
    CrackPressure = other->CrackPressure;
    CrackPressureUnits = other->CrackPressureUnits;
    BackPressure = other->BackPressure;
    BackPressureUnits = other->BackPressureUnits;
  });
}

// Returns 0 when the change is accepted, 2 for a parameter not handled here, 3 when the parameter
// does not apply to this ValveType and 4 when the value is refused. Errors from the shared edit
// helpers are passed on as they come.
std::int32_t CJctReliefValve::ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode,
                                                      float newSingle, std::int16_t newInt,
                                                      const std::string& /*newText*/) {
  auto pressure = [&](float& target, const std::string& units) -> std::int32_t {
    // The change is worked out on a copy, so a refused edit leaves the stored pressure untouched.
    float result = target;
    int error = 0;
    CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, result, error);
    if (error != 0) return error;
    if (result > 0.0f) {
      target = result;
      return 0;
    }
    // A gauge value at or below 0 may still lie above vacuum.
    float absolute = CommonStrings::IsTextSpecified(units) ? Units::ConvertPressure(result, units, "psia") : 0.0f;
    if (!std::isfinite(absolute)) absolute = 0.0f;
    if (absolute > 0.0f) {
      target = result;
      return 0;
    }
    return 4;
  };
  switch (parameterID) {
    case 4:
      return newInt == 0 || newInt == 2 ? 0 : 4;
    case 5:
      return JctConstraintList::ChangeOptimizationLevel(OptimizeLevel, changeCode, newInt);
    case 2100:
      return ChangeLossValue(changeCode, newSingle);
    case 2101:
      if (ValveType != 1 && ValveType != 2) return 3;
      return pressure(CrackPressure, CrackPressureUnits);
    case 2102:
      if (ValveType != 2) return 3;
      return pressure(BackPressure, BackPressureUnits);
    default:
      return 2;
  }
}

bool CJctReliefValve::GetLossDataForCopy(std::int16_t targetType, const std::string& rawDataKey,
                                         JctLossData& data) const {
  // Only the variable Cv needs its own handling. For it, the common data is filled in first and
  // the curve-related parts are then reset, so that the result describes a plain constant Cv (loss
  // type 0).
  if (LossType != 5) return CJctLossValve::GetLossDataForCopy(targetType, rawDataKey, data);
  FillLossData(data);
  data.lossType = 0;
  data.pressureType = 0;
  data.pressureUnits = "None";
  data.flowType = 0;
  data.flowUnits = "None";
  data.curveFitType = 0;
  data.curveFitConsts.clear();
  // Stays at -1 when the key names no data set, the set is empty or its last Cv is negative; the
  // method still returns true. Points with Cv 0, 40 and 90 give 90.
  data.lossValueUser = -1.0f;
  if (CommonStrings::IsTextSpecified(rawDataKey)) {
    CRawDataManager& manager = COMPDATA::RawDataManager();
    const std::int16_t index = manager.GetDataSetIndex(rawDataKey);
    const CRawDataSet* set = index > 0 ? manager.RawDataSet(index) : nullptr;
    if (set != nullptr && set->NumDataPoints() > 0) {
      const float last = set->YValue(set->NumDataPoints(), 1);
      if (last >= 0.0f) data.lossValueUser = last;
    }
  }
  return true;
}

// ---- checks ---------------------------------------------------------------------------------------------

bool CJctReliefValve::JctConnectionsOK(CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  bool ok = true;
  if (ValveType == 2) {
    // A valve at an exit takes exactly one pipe, and its number must be positive.
    ok = parent.NumberOfPipes() == 1 && parent.PipeNumber(1) > 0;
  } else if (ValveType != 3) {
    const std::int32_t first = parent.PipeNumber(1);
    const std::int32_t second = parent.PipeNumber(2);
    // The two pipe numbers must have opposite signs, which makes their product negative: 3 and -7
    // pass, 3 and 7 do not. A missing pipe with number 0 fails too. An inline exit (3) gets no
    // test here and keeps ok as true.
    ok = parent.NumberOfPipes() == 2 && first != 0 && first * second < 0;
  }
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctReliefValve::JctPropertiesOK(CJctCommon& parent, bool /*allowExtendedResults*/) {
  bool all = true;
  // Adds the item to the list whether or not it is defined, and checking goes on after a failure,
  // so the user sees all the gaps at once.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  if (ValveType >= 1 && ValveType <= 3) item("Cracking Pressure", CommonStrings::IsTextSpecified(CrackPressureUnits));
  if (ValveType == 2 || ValveType == 3) item("Back Pressure", CommonStrings::IsTextSpecified(BackPressureUnits));
  if (LossType == 0) {
    // A constant Cv of 0 is refused, while loss type 1 below accepts 0.
    item("Loss Value", LossValueUser() > 0.0f);
  } else if (LossType == 1) {
    item("Loss Value", LossValueUser() >= 0.0f);
  } else if (LossType == 2 || LossType == 3) {
    item("Loss Value", VariableLossDefined());
  } else if (LossType == 5) {
    std::string message;
    const bool ok = VariableCvOK(&parent, message);
    // On failure the explanation takes the place of the item's name, so the list itself shows what
    // is wrong with the curve.
    item(ok ? std::string("Loss Value") : message, ok);
  }
  if (!AddBaseAreaLine()) all = false;
  return all;
}

// Confirms that the valve starts to open on its curve at the same pressure difference as the
// entered cracking pressure. The tests run from missing data to inconsistent data, and the first
// one that fails sets the message.
bool CJctReliefValve::VariableCvOK(const CJctCommon* parent, std::string& message) const {
  CRawDataSet* set = JunctionCurve(parent);
  if (set == nullptr) {
    message = "Variable Cv data not entered.";
    return false;
  }
  if (!CommonStrings::IsTextSpecified(CrackPressureUnits)) {
    message = "Cracking pressure not entered.";
    return false;
  }
  if (set->NumDataPoints() == 0) {
    message = "Variable Cv data not entered.";
    return false;
  }
  // A negative density means none is known. That matters only when one of the two values is a head
  // and the other a pressure.
  double rho = -1.0;
  const SysPropsData& sys = COMPDATA::SysProps;
  if ((sys.PropertyVariation == 0 || sys.AlwaysUseConstantDensity) && CommonStrings::IsTextSpecified(sys.FluidDensityUnits)) {
    rho = sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
  } else if (parent != nullptr && parent->NumberOfPipes() > 0) {
    // The density entered for the first pipe's fluid, so that the check reads the same before
    // and after a run.
    const float pipeRho = JunctionModel::Host().PipeEnteredDensity(parent->PipeIndex(1));
    if (std::isfinite(pipeRho) && pipeRho > 0.0f) rho = pipeRho;
  }
  // In feet of head for type 0, otherwise in psid; p below follows the same rule with
  // PressureType.
  double c = CrackPressureType == 0 ? CrackPressure * Units::LengthToFeetFactor(CrackPressureUnits)
                                    : Units::ConvertPressure(CrackPressure, CrackPressureUnits, "psid");
  // This test also protects the index below: with a zero first point, the first open point is at
  // least number 2, so k is never less than 1.
  if (set->YValue(1, 1) != 0.0f) {
    message = "First Cv data point must be zero, but is set to: " + CommonNumbers::NumberToText(set->YValue(1, 1));
    return false;
  }
  std::int16_t firstOpen = 0;
  for (std::int16_t i = 1; i <= set->NumDataPoints(); ++i) {
    if (set->YValue(i, 1) > 0.0f) {
      firstOpen = i;
      break;
    }
  }
  if (firstOpen == 0) {
    message = "No positive Cv data.";
    return false;
  }
  // The last point before the valve opens. With Cv 0, 0 and 25 at 0, 10 and 20 psid, the first
  // open point is 3, k is 2 and the cracking pressure has to be 10 psid.
  const std::int16_t k = static_cast<std::int16_t>(firstOpen - 1);
  const float xk = set->XValue(k);
  double p = PressureType == 0 ? xk * Units::LengthToFeetFactor(PressureUnits)
                               : Units::ConvertPressure(xk, PressureUnits, "psid");
  if (CrackPressureType != PressureType) {
    if (rho < 0.0) {
      message = "The cracking pressure difference and Cv vs. DH are not consistent.";
      return false;
    }
    // Turn the pressure one into feet of head.
    if (CrackPressureType == 1) c = c / rho / kInchPerFoot2;
    else p = p / rho / kInchPerFoot2;
  }
  if (CommonNumbers::AreValuesClose(c, p, 0.999)) return true;
  message = "Inconsistent data. Cracking pressure= " + CommonNumbers::NumberToText(CrackPressure) + " " +
            CrackPressureUnits + ". Pressure at zero Cv= " + CommonNumbers::NumberToText(xk) + " " + PressureUnits +
            ". These values must be equal.";
  return false;
}

// ---- solver values --------------------------------------------------------------------------------------

void CJctReliefValve::SetupInitialSolverData(std::int32_t /*solverType*/) {
  DPValve = 0.0f;
  SetSolverLossValue(LossValueUser());
  // The other loss types need only the constant loss value set above; what follows prepares the
  // variable Cv.
  if (LossType != 5) return;
  // Cleared before the data set is looked up, so that a junction whose curve is gone doesn't keep
  // the points and maxima of an earlier run.
  rawDataSetCv_->ClearAllXYData();
  MaxCv = 0.0f;
  MaxFlow = 0.0f;
  const CJctCommon* jct = ParentJct();
  CRawDataSet* set = JunctionCurve(jct);
  if (set == nullptr) return;
  rawDataSetCv_->ResetNumYGroups(1);
  set->XUnits = PressureUnits;
  const double rhoJ = jct->FluidDensity();
  float q = 0.0f;
  float cv = 0.0f;
  for (std::int16_t i = 1; i <= set->NumDataPoints(); ++i) {
    cv = set->YValue(i, 1);
    const double x = set->XValue(i);
    // The solver's copy is always in psid. A head of 20 ft at 62.4 lbm/ft3 becomes 20 * 62.4 /
    // 144, or about 8.67 psid.
    const double dp = PressureType == 1 ? x * Units::PressureDiffToPsidFactor(PressureUnits)
                                        : x * Units::LengthToFeetFactor(PressureUnits) * rhoJ * kInchPerFoot2;
    // The Cv equation, flow = Cv * sqrt(dp / specific gravity), with 62.375 lbm/ft3 as the
    // reference density. A Cv of 50 at 25 psid and that density gives 250 gal/min. A negative
    // difference is taken as 0 to keep the square root defined, and a density that is not positive
    // gives no flow.
    q = rhoJ > 0.0 ? static_cast<float>(cv * std::sqrt(std::max(0.0, dp * 62.375 / rhoJ))) : 0.0f;
    rawDataSetCv_->AddXYData(static_cast<float>(dp), cv, 1, 0);
  }
  // The points were stored in psid whatever the user's PressureUnits, so the set is labelled that
  // way before its solver arrays are built.
  rawDataSetCv_->XUnits = "psid";
  rawDataSetCv_->SetYUnits(1, "None");
  // After the loop, q and cv still hold the values of the last point, which is taken as the fully
  // open valve. An empty set leaves both maxima at 0.
  MaxFlow = std::max(MaxFlow, q);
  rawDataSetCv_->SetupArraysInSolverUnits(-1.0f, -1.0f);
  MaxCv = std::max(MaxCv, cv);
}

std::string CJctReliefValve::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                          std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                          const std::string& parentString, std::int16_t /*numParentPipes*/, int sepType,
                                          std::int32_t /*jctTypeDataSource*/, const std::string& scenarioName,
                                          std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                          std::int16_t /*parentAppNum*/, std::int16_t& parentDataVer) {
  // Receives the data source that the other form reports; callers of this form don't get it back.
  // The pipe counts and the parent's application number play no part in the merge.
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName, scenarioAppNum, scenarioDataVer, parentDataVer);
}
