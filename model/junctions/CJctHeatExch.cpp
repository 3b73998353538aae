/*
 * Describes a heat exchanger by two independent choices: LossTypeValue selects the pressure loss
 * model and HexType the heat transfer model. User inputs keep their own units, and
 * SetupInitialSolverData converts those that HexType calls for into solver values. Goal-seek
 * results return through GetSolverValueInUserUnits and TransferSolverValuesToUser, which use the
 * same parameter numbers. Two exchangers can be thermally linked by junction number, and Partner
 * has to run before linkIndex_ is used. For loss type 4 a temporary pipe stands for the tubes and
 * is rebuilt after a read or copy.
 */
#include "model/junctions/CJctHeatExch.h"

#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/LossCompRecord.h"
#include "model/pipes/CPipe.h"

namespace {
// Configurations described by a secondary fluid with an area and an overall coefficient. The
// solver setup and the property check both ask here, so they agree on which inputs apply.
bool SecondaryFluidConfig(std::int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }
}  // namespace

CJctHeatExch::CJctHeatExch() {
  JctTypeName = "Heat Exchanger";
  JctTypeVerNum = 2;
}

CJctHeatExch::~CJctHeatExch() = default;

void CJctHeatExch::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  SetLoadingFlag(false);
  name = JctTypeName;
  maxNumPipes = 2;
  specialCondition = 0;
  LossTypeValue = 1;
  ResetLossCurve();
  HeatRate = 0.0f;
  HeatRateUnits = "None";
  SecondFlowRate = SecondSpecificHeat = SecondInletTemp = SecondArea = SecondConvCoefficient = 0.0f;
  SecondFlowRateUnits = SecondSpecificHeatUnits = SecondInletTempUnits = "None";
  SecondAreaUnits = SecondConvCoefficientUnits = "None";
  DesignFactorHeatTransfer = COMPDATA::InputPrefs.PipeDesignHeatTransfer;
  // Marks the loss as not given: JctPropertiesOK asks for at least 0, so a new exchanger stays
  // undefined until a K is entered.
  SetLossValueUser(-1.0f);
  ResetLossCompFields();
  // Number of the tube layout that BuildJctTypeData writes, with the total tube count and the
  // blocked tubes in percent. ParseJctTypeData treats layout 1 differently.
  TubeInfoVersion = 2;
  TubeMaterial = TubeSize = TubeType = "None";
  TubeID = 0.0f;
  TubeIDUnits = "None";
  RoughnessDB = "None";
  RoughnessType = COMPDATA::InputPrefs.LossModel;
  Roughness = 0.0f;
  RoughnessUnits = "None";
  ScaleFactor = 0.0f;
  TotalNumTubes = 0;
  NumPasses = 0;
  PctBlockedTubes = 0.0f;
  TubeLengthPerPass = 0.0f;
  TubeLengthUnits = "None";
  AdditionalLossFactor = 0.0f;
  tube_.reset();
  HeatRateRawDataFileName = "None";
  HeatRateCurveUnits = "None";
  HeatRateFlowType = 1;
  HeatRateFlowUnits = "None";
  HeatRateMaxGraphX = 0.0f;
  HeatRateCurveFitType = 1;
  NumHeatRateCurveFitConsts = 5;
  heatRateConstants_.fill(0.0f);
  heatRateConstantsSolver_.fill(0.0f);
  // Below 1 means no thermal link. The index is a cached lookup of the number and is refreshed by
  // Partner.
  linkNumber_ = -1;
  linkIndex_ = -1;
  PrimaryLink = false;
  SetLossCompTypeFlags(true);
}

// ---- heat-rate curve constants ------------------------------------------------------------------------

float CJctHeatExch::HeatRateCurveFitConstant(std::int16_t index) const {
  // The index has to lie within the count in use as well as within the five stored places. With a
  // count of 3, index 3 reads as 0 even though the array has a place for it. The setters ignore
  // such an index.
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index >= 5) return 0.0f;
  return heatRateConstants_[static_cast<std::size_t>(index)];
}

void CJctHeatExch::SetHeatRateCurveFitConstant(std::int16_t index, float value) {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index >= 5) return;
  heatRateConstants_[static_cast<std::size_t>(index)] = value;
}

float CJctHeatExch::HeatRateCurveFitConstantSolver(std::int16_t index) const {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index >= 5) return 0.0f;
  return heatRateConstantsSolver_[static_cast<std::size_t>(index)];
}

void CJctHeatExch::SetHeatRateCurveFitConstantSolver(std::int16_t index, float value) {
  if (index < 0 || index >= NumHeatRateCurveFitConsts || index >= 5) return;
  heatRateConstantsSolver_[static_cast<std::size_t>(index)] = value;
}

// Brings the reference to the heat-rate data set in line with the curve fit type. The key is
// passed by reference and becomes "None" when the reference is refused or no longer wanted, so the
// caller should store the returned text.
void CJctHeatExch::UpdateHeatRateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber) {
  if (rawDataKey == "None") return;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  // The data set stays referenced while the curve is given by it (X-Y data) or fitted from it.
  if (HeatRateCurveFitType == 1 || HeatRateCurveFitType == 2) {
    // A result of 0 means no reference was made. Keeping the key would leave the junction naming a
    // data set it does not hold.
    if (manager.AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0) rawDataKey = "None";
  } else {
    manager.RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ---- tube and link ------------------------------------------------------------------------------------

void CJctHeatExch::SetupHexTubeObj() {
  tube_.reset();
  if (LossTypeValue != 4) return;
  auto pipe = std::make_unique<CPipe>();
  pipe->ThisIsATempObj = true;
  pipe->SetGeometry(0);
  pipe->Material = TubeMaterial;
  pipe->Size = TubeSize;
  pipe->MaterialType = TubeType;
  pipe->SetID(TubeID);
  pipe->SetIDUnits(TubeIDUnits);
  pipe->SetRoughnessDB(RoughnessDB);
  pipe->SetRoughnessType(RoughnessType);
  pipe->SetRoughness(Roughness);
  pipe->SetRoughnessUnits(RoughnessUnits);
  pipe->ScalingFactor = ScaleFactor;
  // The length units are set before the segment is added, because the length per pass is a number
  // in those units.
  pipe->SetLengthUnits(TubeLengthUnits);
  pipe->AddLengthSegment(TubeLengthPerPass, 0.0f);
  pipe->WorkspaceID = -1;
  // Comes after material, size and diameter have been set, since it works out the diameter and
  // area from what the pipe holds.
  pipe->ResetPipeIDandArea();
  tube_ = std::move(pipe);
}

// Finds the linked exchanger from its junction number. The lookup is repeated on each call and
// refreshes linkIndex_ as a side effect, which BreakThermalLink and SetupInitialSolverData rely
// on. The result is null when the number is not found, this object has no parent index or the
// other junction is not of type 15.
CJctHeatExch* CJctHeatExch::Partner() {
  linkIndex_ = JunctionModel::Host().GetJctIndex(linkNumber_);
  if (linkIndex_ <= 0 || ParentJctIndex <= 0) return nullptr;
  CJctCommon* partner = JunctionModel::Host().Jct(linkIndex_);
  if (partner == nullptr || partner->JctType != 15) return nullptr;
  return partner->TypedSlot<CJctHeatExch>(15);
}

// Makes the link mutual and gives the partner this side's configuration, area, coefficient and
// design factor, overwriting what it had. The heat transfer surface is shared, so both sides need
// equal values. Flow rate, specific heat and inlet temperature are not passed on. Without a link
// or a heat transfer model nothing happens, and a link to itself is ignored.
void CJctHeatExch::ConnectThermalLink() {
  if (linkNumber_ < 1 || !OUTPUT::IsHeatTransferModel()) return;
  CJctHeatExch* other = Partner();
  const CJctCommon* self = ParentJct();
  if (other == nullptr || other == this || self == nullptr) return;
  other->HexType = HexType;
  other->linkNumber_ = self->Number();
  other->SecondArea = SecondArea;
  other->SecondAreaUnits = SecondAreaUnits;
  other->SecondConvCoefficient = SecondConvCoefficient;
  other->SecondConvCoefficientUnits = SecondConvCoefficientUnits;
  other->DesignFactorHeatTransfer = DesignFactorHeatTransfer;
}

// Releases the partner's side of the link; this object's own link number is not changed here.
void CJctHeatExch::BreakThermalLink() {
  if (linkNumber_ < 1 || !OUTPUT::IsHeatTransferModel()) return;
  CJctHeatExch* other = Partner();
  if (other == nullptr || other == this) return;
  other->linkNumber_ = -1;
  // linkIndex_ is current because Partner has just looked it up. The partner is evaluated again
  // because, once unlinked, it needs its own secondary fluid flow rate, specific heat and inlet
  // temperature, which the check waived while it was linked.
  if (CJctCommon* partner = JunctionModel::Host().Jct(linkIndex_)) partner->IsJctDefined(false, true);
}

// ---- loss factor, run start, goal seek ----------------------------------------------------------------

void CJctHeatExch::UpdateLossFactor(std::int16_t /*diaChangeType*/) {
  // Without a positive base area the multiplier keeps its present value.
  if (BaseAreaSqFt() <= 0.0f) return;
  UpdateLossMultiplierValue();
}

void CJctHeatExch::SetupInitialSolverData(std::int32_t /*solverType*/) {
  // Cleared first, so that a value from an earlier run with another configuration does not remain
  // beside the one set below.
  HeatRateSolver = DischargeTemperatureSolver = TemperatureRiseSolver = EnthalpyRiseSolver = 0.0f;
  SecondAreaSolver = SecondConvCoefficientSolver = SecondFlowRateSolver = 0.0f;
  SecondInletTempSolver = SecondSpecificHeatSolver = 0.0f;
  if (COMPDATA::SysProps.PropertyVariation < 2) return;
  if (SecondaryFluidConfig(HexType)) {
    // A shell-and-tube exchanger with two shell passes is solved like the other secondary-fluid
    // configurations, so it is prepared like them.
    SecondAreaSolver = SecondArea * Units::AreaToSqFeetFactor(SecondAreaUnits);
    SecondConvCoefficientSolver = SecondConvCoefficient * Units::ConvectionCoefToBaseFactor(SecondConvCoefficientUnits);
    // A linked exchanger skips these secondary fluid inputs, and the check does not ask for them
    // either. Area and coefficient are needed in both cases and are set outside this block.
    if (linkNumber_ <= 0) {
      SecondFlowRateSolver = SecondFlowRate * Units::MassFlowToLbmPerSecFactor(SecondFlowRateUnits);
      // Temperatures are converted to the absolute scale, which takes an offset and not just a
      // factor: 40 deg. F becomes 499.67 deg. R.
      SecondInletTempSolver = Units::ConvertTemperature(SecondInletTemp, SecondInletTempUnits, "Deg. R");
      SecondSpecificHeatSolver = SecondSpecificHeat * Units::SpecificHeatToBaseFactor(SecondSpecificHeatUnits);
      // Flow rate times specific heat. One factor is widened first, so that the product is formed
      // in double precision.
      HexCSecond = static_cast<double>(SecondFlowRateSolver) * SecondSpecificHeatSolver;
      HexInletTemp = SecondInletTempSolver;
    }
    HexU = SecondConvCoefficientSolver;
    HexArea = SecondAreaSolver;
  } else {
    // The one input HeatRate is read according to the configuration: as a heat rate for 0, an
    // outlet temperature for 7 and 8, a temperature rise for 10 and an enthalpy rise for 11.
    // HeatRateUnits has to be of the matching kind.
    switch (HexType) {
      case 0:
        HeatRateSolver = HeatRate * Units::PowerToBtuPerSecFactor(HeatRateUnits);
        HexHeatRate = HeatRateSolver;
        break;
      case 7:
      case 8:
        DischargeTemperatureSolver = Units::ConvertTemperature(HeatRate, HeatRateUnits, "Deg. R");
        DischargeTemperatureR = DischargeTemperatureSolver;
        break;
      case 10:
        // A rise is a difference, so a plain factor without offset applies: 10 deg. C becomes 18
        // deg. R. Converting it as a temperature would add the offset of the scale.
        TemperatureRiseSolver = HeatRate * Units::GetUnitConversionFactor(Units::kTempDiff, HeatRateUnits, "Deg. R");
        TemperatureRiseR = TemperatureRiseSolver;
        break;
      case 11:
        EnthalpyRiseSolver = HeatRate * Units::EnthalpyToBtuPerLbmFactor(HeatRateUnits);
        EnthalpyRise = EnthalpyRiseSolver;
        break;
      default:
        break;
    }
  }
  PrimaryLink = false;
  if (linkNumber_ > 0) {
    // Has to come before the comparison, because it refreshes linkIndex_ through Partner.
    ConnectThermalLink();
    // The side with the lower index leads, so one of two linked exchangers is primary. With
    // indexes 4 and 9, the test holds for 4 and fails for 9.
    PrimaryLink = ParentJctIndex < linkIndex_;
  }
  SetSolverLossValue(LossValueUser());
}

// Stores a value already in solver units, without conversion. The parameter numbers 0 to 8 mean
// the same here, in GetSolverValueInUserUnits and in TransferSolverValuesToUser, so a new
// parameter has to be added to all three.
void CJctHeatExch::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if (valueType != 0 && valueType != 2) return;
  switch (parameter) {
    case 0: StoreSolverLossValue(value); break;
    case 1: HeatRateSolver = value; break;
    case 2: DischargeTemperatureSolver = value; break;
    case 3: TemperatureRiseSolver = value; break;
    case 4: EnthalpyRiseSolver = value; break;
    case 5: SecondAreaSolver = value; break;
    case 6: SecondConvCoefficientSolver = value; break;
    case 7: SecondFlowRateSolver = value; break;
    case 8: SecondInletTempSolver = value; break;
    default: break;
  }
}

// Returns the value in the user's units and hands back the solver's number and the unit text
// through the references. Value types other than 2 and unknown parameters give 0 with empty units,
// and solverValue is left untouched.
float CJctHeatExch::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                              float& solverValue) {
  returnUnits.clear();
  if (valueType != 2) return 0.0f;
  // For quantities that differ from solver units by a factor. A temperature rise of 18 deg. R with
  // units of deg. C gives 18 times 5/9, that is 10, while solverValue stays 18.
  auto scaled = [&](float field, const std::string& units, float factor) {
    solverValue = field;
    returnUnits = units;
    return field * factor;
  };
  // Temperatures need their own path because the scales differ by an offset as well.
  auto temperature = [&](float field, const std::string& units) {
    solverValue = field;
    returnUnits = units;
    return Units::ConvertTemperature(field, "Deg. R", units);
  };
  switch (parameter) {
    case 0:
      solverValue = SolverLossValue();
      returnUnits = "None";
      return SolverLossValue();
    case 1: return scaled(HeatRateSolver, HeatRateUnits, Units::BtuPerSecToPowerFactor(HeatRateUnits));
    case 2: return temperature(DischargeTemperatureSolver, HeatRateUnits);
    case 3: return scaled(TemperatureRiseSolver, HeatRateUnits, Units::DegFToTempDiffFactor(HeatRateUnits));
    case 4: return scaled(EnthalpyRiseSolver, HeatRateUnits, Units::BtuPerLbmToEnthalpyFactor(HeatRateUnits));
    case 5: return scaled(SecondAreaSolver, SecondAreaUnits, Units::SqFeetToAreaFactor(SecondAreaUnits));
    case 6:
      return scaled(SecondConvCoefficientSolver, SecondConvCoefficientUnits,
                    Units::BaseToConvectionCoefFactor(SecondConvCoefficientUnits));
    case 7:
      return scaled(SecondFlowRateSolver, SecondFlowRateUnits, Units::LbmPerSecToMassFlowFactor(SecondFlowRateUnits));
    case 8: return temperature(SecondInletTempSolver, SecondInletTempUnits);
    default: return 0.0f;
  }
}

// Copies a goal-seek result into the user input, or puts the saved input back when resetFlag is
// set. There is one saved value per field, so a reset has to follow before the next transfer to
// that field; otherwise the saved input is replaced by the previous result.
void CJctHeatExch::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solverValue = 0.0f;
  auto transfer = [&](float& field, float& saved) {
    if (resetFlag) {
      field = saved;
    } else {
      saved = field;
      // Asks with the fixed type 2, because type 0 is accepted by this method but gives 0 in
      // GetSolverValueInUserUnits. The units stay those of the input, so the field's unit text
      // remains right.
      field = GetSolverValueInUserUnits(2, parameter, units, solverValue);
    }
  };
  switch (parameter) {
    case 0:
      if (resetFlag) {
        SetLossValueUser(savedLossValueUser_);
      } else {
        savedLossValueUser_ = LossValueUser();
        SetLossValueUser(GetSolverValueInUserUnits(2, 0, units, solverValue));
      }
      break;
    // The heat rate field holds the outlet temperature and the temperature and enthalpy rises
    // too, so a goal-seek result on any of them becomes the input like the heat rate's.
    case 1:
    case 2:
    case 3:
    case 4: transfer(HeatRate, savedHeatRate_); break;
    case 5: transfer(SecondArea, savedSecondArea_); break;
    case 6: transfer(SecondConvCoefficient, savedSecondConvCoefficient_); break;
    case 7: transfer(SecondFlowRate, savedSecondFlowRate_); break;
    case 8: transfer(SecondInletTemp, savedSecondInletTemp_); break;
    default: break;
  }
}

// ---- checks and changes ---------------------------------------------------------------------------------

bool CJctHeatExch::JctConnectionsOK(CJctCommon& jct) { return CheckTwoOpposedPipes(jct); }

bool CJctHeatExch::JctPropertiesOK(CJctCommon& jct, bool /*allowExtendedResults*/) {
  bool result = true;
  // Records the item before combining the results, so a failed item does not keep later ones from
  // being listed.
  auto item = [&result, this](const char* name, bool ok) {
    AddDefinedItem(name, ok);
    result = result && ok;
  };
  switch (LossTypeValue) {
    // Zero is a valid K; the -1 of a new exchanger is not.
    case 1: item("Loss Value", LossValueUser() >= 0.0f); break;
    case 2:
    case 3: item("Loss Value", CurveDefined(CurveFitType, jct.RawDataFileName)); break;
    case 4: {
      item("Tube Inner Diameter", TubeID > 0.0f && CommonStrings::IsTextSpecified(TubeIDUnits));
      bool roughnessOk = true;
      // Roughness types 0 and 10 need units, and types 3 and 4 need a value other than zero. Other
      // types pass without a further check.
      if (RoughnessType == 0 || RoughnessType == 10) roughnessOk = CommonStrings::IsTextSpecified(RoughnessUnits);
      else if (RoughnessType == 3 || RoughnessType == 4) roughnessOk = Roughness != 0.0f;
      item("Roughness/Friction", roughnessOk);
      item("Number of Tubes and Passes", TotalNumTubes > 0 && NumPasses > 0);
      // Both ends of the range are accepted, so fully blocked tubes at 100 percent still pass.
      item("Percent Blocked Tubes", PctBlockedTubes >= 0.0f && PctBlockedTubes <= 100.0f);
      item("Tube Length", TubeLengthPerPass > 0.0f && CommonStrings::IsTextSpecified(TubeLengthUnits));
      break;
    }
    default: break;
  }
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();
  if (heatTransfer) {
    // A link replaces the secondary fluid's flow rate, specific heat and inlet temperature, so
    // those three pass without units. Area and coefficient are still required.
    const bool linked = linkNumber_ > 0;
    if (HexType == 0) {
      // The units decide whether the value was given. A heat rate of 0 is legitimate and cannot
      // serve as the mark for a missing one.
      item("Heat Rate", CommonStrings::IsTextSpecified(HeatRateUnits));
    } else if (SecondaryFluidConfig(HexType)) {
      item("Secondary Fluid Flow Rate", linked || CommonStrings::IsTextSpecified(SecondFlowRateUnits));
      item("Secondary Fluid Specific Heat", linked || CommonStrings::IsTextSpecified(SecondSpecificHeatUnits));
      item("Secondary Fluid Inlet Temp.", linked || CommonStrings::IsTextSpecified(SecondInletTempUnits));
      item("Heat Transfer Area", CommonStrings::IsTextSpecified(SecondAreaUnits));
      item("Overall Heat Transfer Coef.", CommonStrings::IsTextSpecified(SecondConvCoefficientUnits));
    } else if (HexType == 7 || HexType == 8) {
      item("Discharge Temperature", CommonStrings::IsTextSpecified(HeatRateUnits));
    } else if (HexType == 10) {
      item("Temperature Rise", CommonStrings::IsTextSpecified(HeatRateUnits));
    } else if (HexType == 11) {
      item("Enthalpy Rise", CommonStrings::IsTextSpecified(HeatRateUnits));
    } else if (HexType == 12) {
      item("Variable Heat Rate Data", CommonStrings::IsTextSpecified(HeatRateCurveUnits));
    }
    item("Design Factor Heat Transfer", DesignFactorHeatTransfer > 0.0f);
  }
  // A separate statement, so that the base area is checked even when an earlier item has failed.
  if (!CheckUserBaseArea()) result = false;
  if (heatTransfer && linkNumber_ >= 1) {
    item("Thermal Link to Heat Exchanger", JunctionModel::Host().GetJctIndex(linkNumber_) != 0);
  }
  return result;
}

std::int32_t CJctHeatExch::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                   std::int16_t newInt, const std::string& /*newText*/) {
  // Applies one global edit to a field. The change is worked out on a copy and stored after the
  // tests, so the field keeps its old value on any error. Result 0 means changed, 3 that the
  // parameter does not apply to this configuration and 4 that the new value is refused; other
  // codes come from the edit itself.
  auto change = [&](float& field, bool applies, auto accept) -> std::int32_t {
    if (!applies) return 3;
    int error = 0;
    float value = field;
    CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
    if (error != 0) return error;
    if (!accept(value)) return 4;
    field = value;
    return 0;
  };
  auto positive = [](float v) { return v > 0.0f; };
  auto any = [](float) { return true; };
  const bool secondary = HexType >= 1 && HexType <= 6;
  switch (parameter) {
    // Just checks that the new special condition is 0 or 2, the codes this type takes; nothing is
    // stored.
    case 4: return newInt == 0 || newInt == 2 ? 0 : 4;
    case 5: return ChangeOptimizeFlag(changeCode, newInt);
    case 1500: return ChangeLossValue(LossTypeValue, changeCode, newSingle);
    case 1501: return change(HeatRate, HexType == 0, any);
    // A temperature at or below zero in its own units is tested on the absolute scale. In deg. F,
    // -40 gives 419.67 deg. R and is accepted, while -500 lies below absolute zero and is refused
    // with 4.
    case 1502: {
      const std::string units = HeatRateUnits;
      return change(HeatRate, HexType == 7 || HexType == 8, [&units](float v) {
        return v > 0.0f || Units::ConvertTemperature(v, units, "Deg. R") > 0.0f;
      });
    }
    case 1503: return change(SecondFlowRate, secondary, positive);
    case 1504: {
      const std::string units = SecondInletTempUnits;
      return change(SecondInletTemp, secondary, [&units](float v) {
        return v > 0.0f || Units::ConvertTemperature(v, units, "Deg. R") > 0.0f;
      });
    }
    case 1505: return change(SecondSpecificHeat, secondary, positive);
    case 1506: return change(SecondConvCoefficient, secondary, positive);
    case 1507: return change(SecondArea, secondary, positive);
    case 1508: return change(DesignFactorHeatTransfer, true, positive);
    default: return 2;
  }
}

std::span<const std::int16_t> CJctHeatExch::DataOriginGroups() const {
  // Entry n belongs to record slot n as numbered in MergeTypeSlots, and entry 0 is a filler.
  // Entries 32 to 36, group 19, are the tube material, size, type, diameter and diameter units;
  // entry 56, group 30, is the link number. A field added to the record shifts the later entries
  // here too.
  static constexpr std::int16_t kEntries[] = {
      0,  6,  2,  4,  4,  4,  4,  0,  5,  5,  5,  7,  7,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 2,  15, 15, 15,
      17, 16, 18, 0,  19, 19, 19, 19, 19, 20, 20, 20, 20, 21, 22, 23, 24, 25, 25, 26, 29, 29, 29, 29, 29, 29, 29, 29, 30};
  return kEntries;
}

// ---- record and copy --------------------------------------------------------------------------------------

std::string CJctHeatExch::BuildJctTypeData(bool customJctDataOnly) const {
  LossCompRecord::Writer w;
  w.Int(HexType);
  w.Int(LossTypeValue);
  WriteLossCurve(w);
  w.Single(HeatRate);
  w.Text(HeatRateUnits);
  w.Single(SecondFlowRate);
  w.Text(SecondFlowRateUnits);
  w.Single(SecondSpecificHeat);
  w.Text(SecondSpecificHeatUnits);
  w.Single(SecondInletTemp);
  w.Text(SecondInletTempUnits);
  w.Single(SecondArea);
  w.Text(SecondAreaUnits);
  w.Single(SecondConvCoefficient);
  w.Text(SecondConvCoefficientUnits);
  w.Single(DesignFactorHeatTransfer);
  WriteLossTail(w, customJctDataOnly);
  // The tube block is present for loss type 4 alone. The reader can tell because the loss type is
  // the second field and has been read by then.
  if (LossTypeValue == 4) {
    w.Int(TubeInfoVersion);
    w.Text(TubeMaterial);
    w.Text(TubeSize);
    w.Text(TubeType);
    w.Single(TubeID);
    w.Text(TubeIDUnits);
    w.Text(RoughnessDB);
    w.Int(RoughnessType);
    w.Single(Roughness);
    w.Text(RoughnessUnits);
    w.Single(ScaleFactor);
    w.Int(TotalNumTubes);
    w.Int(NumPasses);
    w.Single(PctBlockedTubes);
    w.Single(TubeLengthPerPass);
    w.Text(TubeLengthUnits);
    w.Single(AdditionalLossFactor);
  }
  w.Text(HeatRateRawDataFileName);
  w.Text(HeatRateCurveUnits);
  w.Int(HeatRateFlowType);
  w.Text(HeatRateFlowUnits);
  w.Single(HeatRateMaxGraphX);
  w.Int(HeatRateCurveFitType);
  // The count goes before the constants, so the reader knows how many values to take.
  w.Int(NumHeatRateCurveFitConsts);
  for (std::int16_t i = 0; i < NumHeatRateCurveFitConsts; ++i) w.Single(HeatRateCurveFitConstant(i));
  // The link names a junction by number within this model, so custom data leaves it out. Reading
  // needs the same flag value as writing.
  if (!customJctDataOnly) w.Int(linkNumber_);
  return w.Result();
}

void CJctHeatExch::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                    bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                    std::int16_t /*fromVersion*/) {
  const bool saved = RaiseLoadingFlag();
  LossCompRecord::Reader r(line, position, separatorCode, errFlag);
  r.Int(HexType);
  r.Int(LossTypeValue);
  ReadLossCurve(r);
  r.Single(HeatRate);
  r.Text(HeatRateUnits);
  r.Single(SecondFlowRate);
  r.Text(SecondFlowRateUnits);
  r.Single(SecondSpecificHeat);
  r.Text(SecondSpecificHeatUnits);
  r.Single(SecondInletTemp);
  r.Text(SecondInletTempUnits);
  r.Single(SecondArea);
  r.Text(SecondAreaUnits);
  r.Single(SecondConvCoefficient);
  r.Text(SecondConvCoefficientUnits);
  r.Single(DesignFactorHeatTransfer);
  ReadLossTail(r, customJctDataOnly);
  if (LossTypeValue == 4) {
    // Kept in a local, so TubeInfoVersion is not overwritten. An object holding 2 that reads
    // layout 1 is thus written again as layout 2, which matches the fields BuildJctTypeData puts
    // out.
    std::int16_t layout = 0;
    r.Int(layout);
    r.Text(TubeMaterial);
    r.Text(TubeSize);
    r.Text(TubeType);
    r.Single(TubeID);
    r.Text(TubeIDUnits);
    r.Text(RoughnessDB);
    r.Int(RoughnessType);
    r.Single(Roughness);
    r.Text(RoughnessUnits);
    r.Single(ScaleFactor);
    if (layout == 1) {
      // Older layout: tubes per pass, passes and blocked tubes.
      std::int32_t perPass = 0;
      std::int16_t passes = 0;
      std::int16_t blocked = 0;
      r.Long(perPass);
      r.Int(passes);
      r.Int(blocked);
      NumPasses = passes;
      // Multiplied in 64 bits, since 100000 tubes per pass times 30000 passes is 3000000000 and
      // does not fit 32 bits. Such a product is reported and TotalNumTubes stays unchanged,
      // although NumPasses has been taken already.
      const std::int64_t total = static_cast<std::int64_t>(perPass) * passes;
      if (total >= INT32_MIN && total <= INT32_MAX) {
        TotalNumTubes = static_cast<std::int32_t>(total);
      } else {
        JctRecordFields::NoteTypeFault(errFlag, 0,
                                       "the tubes per pass times the passes is out of range; the tube count kept its "
                                       "default");
      }
      // The older record counts blocked tubes per pass. With 50 tubes per pass, 2 passes and 5
      // blocked, the total is 100 tubes and the blocked share 5 / 50, or 10 percent. Dividing in
      // double avoids an integer result of 0, and a zero count per pass is skipped.
      if (perPass != 0) PctBlockedTubes = static_cast<float>(static_cast<double>(blocked) / perPass * 100.0);
    } else {
      r.Long(TotalNumTubes);
      r.Int(NumPasses);
      r.Single(PctBlockedTubes);
    }
    r.Single(TubeLengthPerPass);
    r.Text(TubeLengthUnits);
    r.Single(AdditionalLossFactor);
  }
  // Records of version 0 have one more field here. It has to be read even when there is no parent
  // to store it in, or the fields after it would be taken one place too early. If it cannot be
  // read, -1 is stored.
  if (dataVersion == 0 && !customJctDataOnly) {
    std::int16_t component = -1;
    if (r.Int(component) != 0) component = -1;
    if (CJctCommon* jct = ParentJct()) jct->KbaseComponentType = component;
  }
  r.Text(HeatRateRawDataFileName);
  r.Text(HeatRateCurveUnits);
  r.Int(HeatRateFlowType);
  r.Text(HeatRateFlowUnits);
  r.Single(HeatRateMaxGraphX);
  r.Int(HeatRateCurveFitType);
  std::int16_t count = NumHeatRateCurveFitConsts;
  r.Count(count, 32767);
  // Set before the loop, because the getter and setter test the index against it. The loop still
  // runs over the full count in the record: with 7 constants, 7 are read to keep the position
  // right and the first 5 are stored.
  NumHeatRateCurveFitConsts = count > 5 ? 5 : count;
  for (std::int16_t i = 0; i < count; ++i) {
    float value = HeatRateCurveFitConstant(i);
    r.Single(value);
    SetHeatRateCurveFitConstant(i, value);
  }
  if (!customJctDataOnly) r.Int(linkNumber_);
  // Comes after the tube fields and the loss type have been read, since the pipe is built from
  // them.
  SetupHexTubeObj();
  EndLoading(saved);
}

// Takes over the input of another heat exchanger. If the source is of another type or is this
// object, its data is not copied, but a loss type of 0 is still replaced and the tube pipe
// rebuilt.
void CJctHeatExch::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) {
  const bool saved = RaiseLoadingFlag();
  const auto* other = source.JctType == 15 ? source.TypedSlot<CJctHeatExch>(15) : nullptr;
  if (other != nullptr && other != this) {
    CopyLossCurveFrom(*other);
    // Level 6 takes the loss curve alone and returns with the earlier flag restored. Heat transfer
    // and tube data stay as they were, so the pipe need not be rebuilt.
    if (copyLevel == 6) {
      SetLoadingFlag(saved);
      return;
    }
    HexType = other->HexType;
    LossTypeValue = other->LossTypeValue;
    HeatRate = other->HeatRate;
    HeatRateUnits = other->HeatRateUnits;
    SecondFlowRate = other->SecondFlowRate;
    SecondFlowRateUnits = other->SecondFlowRateUnits;
    SecondSpecificHeat = other->SecondSpecificHeat;
    SecondSpecificHeatUnits = other->SecondSpecificHeatUnits;
    SecondInletTemp = other->SecondInletTemp;
    SecondInletTempUnits = other->SecondInletTempUnits;
    SecondArea = other->SecondArea;
    SecondAreaUnits = other->SecondAreaUnits;
    SecondConvCoefficient = other->SecondConvCoefficient;
    SecondConvCoefficientUnits = other->SecondConvCoefficientUnits;
    // Copies the number without linkIndex_, which Partner looks up again when the link is used.
    // The other side of the link is not changed by this copy.
    linkNumber_ = other->linkNumber_;
    HeatRateRawDataFileName = other->HeatRateRawDataFileName;
    HeatRateCurveUnits = other->HeatRateCurveUnits;
    HeatRateFlowType = other->HeatRateFlowType;
    HeatRateFlowUnits = other->HeatRateFlowUnits;
    HeatRateMaxGraphX = other->HeatRateMaxGraphX;
    HeatRateCurveFitType = other->HeatRateCurveFitType;
    NumHeatRateCurveFitConsts = other->NumHeatRateCurveFitConsts;
    heatRateConstants_ = other->heatRateConstants_;
    DesignFactorHeatTransfer = other->DesignFactorHeatTransfer;
    CopyLossCompDataFrom(*other);
    TubeInfoVersion = other->TubeInfoVersion;
    TubeMaterial = other->TubeMaterial;
    TubeSize = other->TubeSize;
    TubeType = other->TubeType;
    TubeID = other->TubeID;
    TubeIDUnits = other->TubeIDUnits;
    RoughnessDB = other->RoughnessDB;
    RoughnessType = other->RoughnessType;
    Roughness = other->Roughness;
    RoughnessUnits = other->RoughnessUnits;
    ScaleFactor = other->ScaleFactor;
    TotalNumTubes = other->TotalNumTubes;
    NumPasses = other->NumPasses;
    PctBlockedTubes = other->PctBlockedTubes;
    TubeLengthPerPass = other->TubeLengthPerPass;
    TubeLengthUnits = other->TubeLengthUnits;
    AdditionalLossFactor = other->AdditionalLossFactor;
  }
  // The older loss type 0 becomes a constant K of -1, which the property check treats as not
  // given.
  if (LossTypeValue == 0) {
    LossTypeValue = 1;
    SetLossValueUser(-1.0f);
  }
  // The pipe is built anew from the copied fields, so the two exchangers do not share one object.
  SetupHexTubeObj();
  EndLoading(saved);
}

void CJctHeatExch::MergeTypeSlots(ScenarioMerge& m) {
  MergeSlot(m, 1);
  // The merged text of the loss type is kept, because it decides below whether tube slots exist.
  // The object's own LossTypeValue may differ from the merged record.
  const std::string lossType = MergeSlot(m, 2);
  MergeSlots(m, 3, 8);
  MergeCountedSlot(m, 9, 1510);
  MergeSlots(m, 11, 27);
  MergeDataSetSlot(m, 28);
  MergeOptimizationSlots(m, 29, 0);
  // The tube fields are there only for the tube-bundle loss.
  if (CommonStrings::TrimBlanks(lossType) == "4") MergeSlots(m, 31, 47);
  // The six heat-rate curve fields from the data set name to the fit type, followed by the counted
  // constants at 54. Their numbers stay the same when the tube slots 31 to 47 are absent.
  MergeSlots(m, 48, 53);
  MergeCountedSlot(m, 54, 1555);
  // The link number, last in the record; action 3 leaves it out.
  if (m.action != 3) MergeSlot(m, 56);
}

// ---- loss data carried over on a change of junction type ---------------------------------------------

bool CJctHeatExch::GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                 JctLossData& data) const {
  if (!(true)) return false;
  // The loss type travels with the curve, so that SetLossDataFromCopy on the receiving object can
  // set both.
  FillLossCurveForCopy(data, LossTypeValue);
  return true;
}

void CJctHeatExch::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  LossTypeValue = data.lossType;
  TakeLossCurveFromCopy(data, rawDataKey, jctNumber);
}
