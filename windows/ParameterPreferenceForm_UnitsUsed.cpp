// The check, on OK of the preferences window, that no unit the model uses stays hidden.
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "windows/ParameterPreferenceForm.h"

std::int16_t ParameterPreferenceForm::CheckUnitInUse(const std::string& unit, int family,
                                                     std::string& lastUnit) {
  if (unit == "None" || unit == lastUnit) return 0;
  const std::int16_t index = Units::GetUnitIndex(family, unit);
  if (index <= 0) return -1;
  lastUnit = unit;
  if (Units::GetUnitStatus(family, index) == 2) {
    Units::ShowUnit(family, index);
    return 1;
  }
  return 0;
}

void ParameterPreferenceForm::StartUnitsWalk() {
  lastUnits_.fill(std::string());
  walkResult_.clear();
}

void ParameterPreferenceForm::CheckEntry(EntryKind kind, std::int32_t number,
                                         const std::string& label, int family,
                                         const std::string& unit) {
  if (family < 0 || family >= Units::kNumFamilies) return;
  if (CheckUnitInUse(unit, family, lastUnits_[static_cast<std::size_t>(family)]) != 1) return;
  // The number with its sign position: a blank before a number that is not negative.
  const std::string n = (number >= 0 ? " " : "") + CommonNumbers::NumberToText(number);
  std::string entry;
  switch (kind) {
    case EntryKind::System: entry = label + unit; break;
    case EntryKind::Junction: entry = "Jct #" + n + label + unit; break;
    case EntryKind::JunctionPair: entry = "Jct #" + n + " " + label + " " + unit; break;
    case EntryKind::Pipe: entry = "Pipe #" + n + label + unit; break;
  }
  walkResult_ += "\r\n" + entry;
}

int ParameterPreferenceForm::FamilyOfPressureKind(std::int16_t kind) {
  if (kind == 0) return Units::kLength;
  if (kind == 1) return Units::kPressure;
  return -1;
}

int ParameterPreferenceForm::FamilyOfFlowKind(std::int16_t kind) {
  if (kind == 0) return Units::kVolFlow;
  if (kind == 1) return Units::kMassFlow;
  if (kind == 2) return Units::kVelocity;
  return -1;
}

void ParameterPreferenceForm::CheckLossModelPair(std::int32_t number, std::int16_t lossModel,
                                                 std::int16_t pressureKind,
                                                 const std::string& pressureUnits,
                                                 std::int16_t flowKind,
                                                 const std::string& flowUnits, bool pumpCurve) {
  const std::int16_t model = pumpCurve ? 99 : lossModel;
  if (model > 2) {
    CheckEntry(EntryKind::JunctionPair, number, pumpCurve ? "Pump Curve Pressure" : "Loss Model Pressure",
               FamilyOfPressureKind(pressureKind), pressureUnits);
  }
  if (model > 1) {
    const char* label = pumpCurve ? "Pump Curve Flow Rate"
                                  : (flowKind == 2 ? "Loss Model Velocity" : "Loss Model Flow Rate");
    CheckEntry(EntryKind::JunctionPair, number, label, FamilyOfFlowKind(flowKind), flowUnits);
  }
}

std::string ParameterPreferenceForm::RestoreUnitsUsedByModel() {
  StartUnitsWalk();
  CheckEntry(EntryKind::System, 0, "Atmospheric Pressure ", Units::kPressureAbs,
             COMPDATA::SysProps.AtmPressureUnits);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (!jct) continue;
    const std::int32_t n = jct->Number();
    CheckEntry(EntryKind::Junction, n, " Elevation ", Units::kLength, jct->ElevationUnits());
    if (jct->InitialPressureType == 0)
      CheckEntry(EntryKind::Junction, n, " Initial HGL ", Units::kLength, jct->InitialPressureUnits);
    else
      CheckEntry(EntryKind::Junction, n, " Initial Pressure ", Units::kPressure, jct->InitialPressureUnits);
    const CJctType* type = jct->SpecificJunctionType();
    if (!type) continue;
    // The loss model of the loss-component and valve types.
    switch (jct->JctType) {
      case 8: case 10: case 12: case 13: case 14: case 15: case 16: case 20: {
        JctLossData loss;
        if (type->GetLossDataForCopy(jct->JctType, jct->RawDataFileName, loss))
          CheckLossModelPair(n, loss.lossType, loss.pressureType, loss.pressureUnits, loss.flowType, loss.flowUnits,
                             false);
        break;
      }
      default:
        break;
    }
    float area = 0.0f;
    std::string areaUnits;
    if (type->GetRestrictedAreaForCopy(area, areaUnits))
      CheckEntry(EntryKind::Junction, n, " Restricted Area ", Units::kArea, areaUnits);
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (!pipe) continue;
    const std::int32_t n = pipe->Number();
    auto entry = [&](const char* label, int family, const std::string& unit) {
      CheckEntry(EntryKind::Pipe, n, label, family, unit);
    };
    entry(" Length ", Units::kLength, pipe->LengthUnits());
    if (pipe->InitialFlowType == 0) entry(" Initial Flow ", Units::kVolFlow, pipe->InitialFlowUnits);
    if (pipe->InitialFlowType == 1) entry(" Initial Flow ", Units::kMassFlow, pipe->InitialFlowUnits);
    if (pipe->RoughnessType() == 0) entry(" Abs Roughness ", Units::kLength, pipe->RoughnessUnits());
    switch (pipe->Geometry()) {
      case 0:
        if (std::string(pipe->Material) == "None") entry(" Inner Diameter ", Units::kLength, pipe->IDUnits());
        break;
      case 1:
        entry(" Outer Pipe ID ", Units::kLength, pipe->NonCylinderDimension1Units());
        entry(" Inner Pipe OD ", Units::kLength, pipe->NonCylinderDimension2Units());
        entry(" Hydraulic Dameter ", Units::kLength, pipe->IDUnits());
        break;
      case 2:
        entry(" Flow Area ", Units::kArea, pipe->NonCylinderDimension1Units());
        entry(" Wetted Perim ", Units::kLength, pipe->NonCylinderDimension2Units());
        entry(" Hydraulic Dameter ", Units::kLength, pipe->IDUnits());
        break;
      case 3:
        entry(" Coil Diameter ", Units::kLength, pipe->NonCylinderDimension1Units());
        entry(" Inner Diameter ", Units::kLength, pipe->IDUnits());
        break;
      default:
        break;
    }
    entry(" Fluid Pressure ", Units::kPressure, pipe->FluidPressureUnits);
    entry(" Fluid Temperature ", Units::kTemperature, pipe->FluidTemperatureUnits);
    entry(" Fluid Density ", Units::kDensity, pipe->FluidDensityUnits);
    entry(" Fluid Viscosity ", Units::kViscosity, pipe->FluidViscosityUnits);
    entry(" Fluid Vapor Pressure ", Units::kPressure, pipe->FluidVaporPressureUnits);
    entry(" Ambient Temperature ", Units::kTemperature, pipe->AmbientTemperatureUnits());
  }
  return walkResult_;
}
