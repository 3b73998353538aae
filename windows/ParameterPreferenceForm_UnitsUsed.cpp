// The check, on OK of the preferences window, that no unit the model uses stays hidden.
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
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
  // The junctions' and pipes' entries follow here, in junction and then pipe order, once those
  // objects carry their unit fields.
  return walkResult_;
}
