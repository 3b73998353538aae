// Pump controls and set points, transient tables, the transfer of values with the solver, the
// motor and VFD efficiency tables, the power chain and the seal drags.
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctRecordText.h"

namespace {


// The marker for "no value" that the efficiency and power methods below return, so callers must
// test for it before using a result in arithmetic.
float NotApplicable() { return static_cast<float>(COMMON::GetSpecialValue(3)); }

// A table object without X units also counts as absent, since the power could not be converted to
// its axis.
bool TableAbsent(const CRawDataSet* set) { return set == nullptr || !CommonStrings::IsTextSpecified(set->XUnits); }

// Converts the power to the table's own X units, interpolates, and turns percent into a fraction:
// 92 in the table comes back as 0.92. An absent table gives the not-applicable marker.
float EfficiencyAt(const CRawDataSet* set, float powerBtuPerSec) {
  if (TableAbsent(set)) return NotApplicable();
  const float power = powerBtuPerSec * Units::BtuPerSecToPowerFactor(set->XUnits);
  const float value = const_cast<CRawDataSet*>(set)->GetInterpolatedValue(power, 1, false, false);
  // Results at or below this special value are markers, not percentages. Dividing them by 100
  // would make them unrecognizable, so they pass through unchanged.
  if (value > static_cast<float>(COMMON::GetSpecialValue(0, true))) return value / 100.0f;
  return value;
}

// Leaves an empty table with a single Y group, creating the object if there is none. An existing
// object is reused, so pointers to it stay valid.
void ResetTable(std::unique_ptr<CRawDataSet>& set, const std::string& xUnits) {
  if (!set) set = std::make_unique<CRawDataSet>();
  set->ClearAllXYData();
  set->ResetNumYGroups(1);
  set->XUnits = xUnits;
  set->SetYUnits(1, "None");
}

}  // namespace

// ---- control type and flags ------------------------------------------------------------------------

void CJctPump::SetControlType(std::int16_t value) {
  controlType_ = value;
  UpdateControlFlags();
}

void CJctPump::SetControlIfExceeded(std::int16_t value) {
  controlIfExceeded_ = value;
  UpdateControlFlags();
}

// Derives the control flags from controlType_ and then refreshes the set points, which depend on
// the same type. Nothing happens while LoadFlag is set, so the flags stay stale until a call after
// loading. A pressure control with a nonzero controlIfExceeded_ matches neither branch, and
// isPumpControlling_ keeps its earlier value.
void CJctPump::UpdateControlFlags(bool curves) {
  if (LoadFlag) return;
  isControlFlowPump_ = controlType_ == 1 || controlType_ == 2;
  isControlDischargePressurePump_ = controlType_ == 3 || controlType_ == 4;
  isControlSuctionPressurePump_ = controlType_ == 5 || controlType_ == 6;
  if (controlType_ == 0) {
    isPumpControlling_ = false;
  } else if (isControlFlowPump_) {
    isPumpControlling_ = true;
  } else if (controlType_ >= 3 && controlType_ <= 6 && controlIfExceeded_ == 0) {
    isPumpControlling_ = true;
  }
  UpdateDensityDependentValues(curves);
}

bool CJctPump::OffWithFlowThrough() const {
  const CJctCommon* jct = ParentJct();
  return jct != nullptr && jct->SpecialCondition() == 2;
}

// Use this method and not the bare flag: Special Condition 2 suspends control without changing
// isPumpControlling_.
bool CJctPump::IsPumpControlling() const { return isPumpControlling_ && !OffWithFlowThrough(); }

// A nonzero ControlPressureStagnation marks a static set point, so the dynamic pressure is added
// to make it a stagnation pressure. Otherwise the set point is already one.
double CJctPump::PumpControlPressure(double dynamicPressure) const {
  return ControlPressureStagnation != 0 ? ControlPressureSetPoint + dynamicPressure : ControlPressureSetPoint;
}

// Recomputes the set points in solver units, lbm/s and psia, and with curves set also the working
// curves. Both set points start from zero and stay there if there is no control, parent junction
// or units, or if a conversion needs a density that is not positive.
void CJctPump::UpdateDensityDependentValues(bool curves) {
  ControlPressureSetPoint = 0.0f;
  ControlFlowSetPoint = 0.0f;
  const CJctCommon* jct = ParentJct();
  if (controlType_ != 0 && ParentJctIndex > 0 && jct != nullptr && CommonStrings::IsTextSpecified(ControlUnits)) {
    const double rho = GetDensity();
    const double g = JunctionModel::Host().GravityRatio();
    switch (controlType_) {
      case 4:
      case 6:
        ControlPressureSetPoint = Units::ConvertPressure(ControlValue, ControlUnits, "psia");
        break;
      case 1:
        // The volumetric set point is per pump, while the result is the mass flow of all parallel
        // pumps. For example, 2 ft3/s at 62.4 lbm/ft3 with two pumps gives 249.6 lbm/s.
        if (rho > 0.0) {
          ControlFlowSetPoint = static_cast<float>(ControlValue * static_cast<double>(Units::VolFlowToCfsFactor(ControlUnits)) *
                                                   rho * NumberParallelPumps());
        }
        break;
      case 2:
        ControlFlowSetPoint = ControlValue * Units::MassFlowToLbmPerSecFactor(ControlUnits) * NumberParallelPumps();
        break;
      case 3:
      case 5:
        if (rho > 0.0) {
          // A head set point is measured from the elevation datum, so the elevation of the
          // controlled side is taken off first: end 2 for discharge, end 1 for suction.
          const double dh = ControlValue * static_cast<double>(Units::LengthToFeetFactor(ControlUnits)) -
                            jct->JctElevation(controlType_ == 3 ? 2 : 1);
          // The two constants multiply to 1/144, which turns lbf/ft2 into psi. With a gravity
          // ratio of 1, a dh of 100 ft at 62.4 lbm/ft3 adds about 43.3 psi to the atmospheric
          // pressure.
          ControlPressureSetPoint = static_cast<float>(dh * rho * g * 32.17404 * 0.0002158399718807119 +
                                                       COMPDATA::SysProps.AtmPressurePsia);
        }
        break;
      default:
        break;
    }
  }
  if (!curves || pumpType_ != 0 || ParentJctIndex <= 0 || jct == nullptr) return;
  // The working curves follow the density; a power curve also moves the best-efficiency point.
  SetupSolverCurves();
  const float rho = static_cast<float>(GetDensity());
  if (rho <= 0.0f || PowerType != 1) return;
  auto refresh = [this, rho](std::int16_t i) {
    CPumpConfiguration* c = PumpConfig(i);
    // LastBEPDensity remembers the density of the last update, so the best-efficiency point is
    // recalculated only when the density has really moved. It is stored after UpdateBEP has run.
    if (c == nullptr || CommonNumbers::AreValuesClose(c->LastBEPDensity, rho, 0.99999)) return;
    float density = rho;
    float maxEff = 0.0f;
    UpdateBEP(i, 0.0f, density, maxEff);
    c->LastBEPDensity = rho;
  };
  if (impellerVariationType_ == 2) {
    for (std::int16_t i = 1; i <= numConfigs_; ++i) refresh(i);
  } else {
    refresh(CurrentConfig);
  }
}

// ---- transient tables -------------------------------------------------------------------------------

void CJctPump::TransientUpdate() {
  if (controlType_ > 0 && Events().TransientExists != 0) UpdateSolverControlPoint();
}

// Copies the solver's current value into the set point so that control follows the time table. No
// conversion is needed, because the solver values are already mass flow and absolute pressure.
void CJctPump::UpdateSolverControlPoint() {
  if (controlType_ == 1 || controlType_ == 2) ControlFlowSetPoint = static_cast<float>(PumpFlowSolver);
  if (controlType_ == 3 || controlType_ == 4) ControlPressureSetPoint = static_cast<float>(DischargePressureSolver);
  if (controlType_ == 5 || controlType_ == 6) ControlPressureSetPoint = static_cast<float>(SuctionPressureSolver);
}

// Stores a value given in solver-side units, such as ft3/s, feet or psia, in the matching solver
// field. The parameter selects speed (0), fixed flow (1), fixed rise (2), impeller (3) or control
// set point (4). Value types other than 0 and 2 are ignored. GetSolverValueInUserUnits makes the
// opposite trip.
void CJctPump::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) {
  if (valueType != 0 && valueType != 2) return;
  const CJctCommon* jct = ParentJct();
  const double jctRho = jct != nullptr ? jct->FluidDensity() : 0.0;
  switch (parameter) {
    case 0:
      SpeedSolver = value;
      break;
    case 1:
      // The solver works in mass flow, so a volumetric value is multiplied by the density: 2 ft3/s
      // at 62.4 lbm/ft3 becomes 124.8 lbm/s before the slurry multiplier.
      if (pumpType_ == 1) PumpFlowSolver = value * jctRho;
      if (pumpType_ == 2) PumpFlowSolver = value;
      PumpFlowSolver *= SlurryFlowMultiplier;
      break;
    case 2:
      if (pumpType_ == 3) PressureRiseSolver = value * GetHtoP();
      if (pumpType_ == 4) PressureRiseSolver = value;
      break;
    case 3:
      if (impellerVariationType_ == 1) ImpellerRatioSolver = value;
      if (impellerVariationType_ == 2) ImpellerSizeSolver = value;
      break;
    case 4: {
      const double outlet = jct != nullptr ? jct->JctElevation(2) : 0.0;
      const double inlet = jct != nullptr ? jct->JctElevation(1) : 0.0;
      switch (controlType_) {
        case 1: PumpFlowSolver = value * jctRho; ControlValueSolver = static_cast<float>(PumpFlowSolver); break;
        case 2: PumpFlowSolver = value; ControlValueSolver = static_cast<float>(PumpFlowSolver); break;
        // A head set point is a grade line: the pressure above the atmosphere is the head over
        // the pump's elevation at that side, the same rule as the set point and the bounds.
        case 3:
          DischargePressureSolver = (value - outlet) * GetHtoP() + COMPDATA::SysProps.AtmPressurePsia;
          ControlValueSolver = static_cast<float>(DischargePressureSolver);
          break;
        case 4: DischargePressureSolver = value; ControlValueSolver = static_cast<float>(DischargePressureSolver); break;
        case 5:
          SuctionPressureSolver = (value - inlet) * GetHtoP() + COMPDATA::SysProps.AtmPressurePsia;
          ControlValueSolver = static_cast<float>(SuctionPressureSolver);
          break;
        case 6: SuctionPressureSolver = value; ControlValueSolver = static_cast<float>(SuctionPressureSolver); break;
        default: break;
      }
      break;
    }
    default:
      break;
  }
}

// Returns a solver value in the user's units and passes the same value back in solverValue without
// the unit conversion. Returns of 0 for an unsupported combination can leave solverValue
// unwritten, so the caller should initialize it, as TransferSolverValuesToUser does.
float CJctPump::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                          float& solverValue) {
  // Speed and impeller ratio in percent; the other values in their input units.
  returnUnits.clear();
  if (valueType == 1) {
    // The value the time table varies.
    if (Events().TransientExists == 0) return 0.0f;
    // The table varies one quantity per pump: speed for an uncontrolled curve pump, the set point
    // for a controlled one, flow for fixed types 1 and 2, and the rise for the rest. The caller's
    // parameter is replaced accordingly.
    if (pumpType_ == 0) {
      parameter = controlType_ == 0 ? 0 : 4;
    } else {
      parameter = pumpType_ <= 2 ? 1 : 2;
    }
  } else if (valueType != 2) {
    return 0.0f;
  }
  const double rho = GetDensity();
  const double h = GetHtoP();
  switch (parameter) {
    case 0:
      solverValue = SpeedSolver;
      returnUnits = "Percent";
      return SpeedSolver * 100.0f;
    case 3: {
      if (impellerVariationType_ == 1) {
        solverValue = ImpellerRatioSolver;
        returnUnits = "Percent";
        return ImpellerRatioSolver * 100.0f;
      }
      const CPumpConfiguration* c = PumpConfig(CurrentConfig);
      if (impellerVariationType_ == 2 && c != nullptr) {
        solverValue = ImpellerSizeSolver;
        returnUnits = c->ImpellerDiaUnits;
        return ImpellerSizeSolver * Units::FeetToLengthFactor(c->ImpellerDiaUnits);
      }
      return 0.0f;
    }
    case 1: {
      returnUnits = DesignFlowHeadUnits;
      if (pumpType_ == 1) {
        // The stored flow is a mass flow, so it is divided by density to get ft3/s first. A
        // density that is not positive gives 0 instead of a division by zero.
        solverValue = rho > 0.0 ? static_cast<float>(PumpFlowSolver / rho) : 0.0f;
        return solverValue * Units::CfsToVolFlowFactor(DesignFlowHeadUnits);
      }
      if (pumpType_ == 2) {
        solverValue = static_cast<float>(PumpFlowSolver);
        return static_cast<float>(PumpFlowSolver * Units::LbmPerSecToMassFlowFactor(DesignFlowHeadUnits));
      }
      return 0.0f;
    }
    case 2: {
      returnUnits = DesignFlowHeadUnits;
      if (pumpType_ == 3) {
        solverValue = h != 0.0 ? static_cast<float>(PressureRiseSolver / h) : 0.0f;
        return solverValue * Units::FeetToLengthFactor(DesignFlowHeadUnits);
      }
      if (pumpType_ == 4) {
        solverValue = static_cast<float>(PressureRiseSolver);
        return static_cast<float>(PressureRiseSolver * Units::PsidToPressureDiffFactor(DesignFlowHeadUnits));
      }
      return 0.0f;
    }
    case 4: {
      returnUnits = ControlUnits;
      const CJctCommon* jct = ParentJct();
      switch (controlType_) {
        case 1:
          solverValue = rho > 0.0 ? static_cast<float>(PumpFlowSolver / rho) : 0.0f;
          return solverValue * Units::CfsToVolFlowFactor(ControlUnits);
        case 2:
          solverValue = static_cast<float>(PumpFlowSolver);
          return solverValue * Units::LbmPerSecToMassFlowFactor(ControlUnits);
        case 3:
        case 5: {
          const double p = controlType_ == 3 ? DischargePressureSolver : SuctionPressureSolver;
          // For a head control solverValue stays in psia while the return value is a head, so the
          // two are different quantities here.
          solverValue = static_cast<float>(p);
          if (h == 0.0) return 0.0f;
          const double elevation = jct != nullptr ? jct->JctElevation(controlType_ == 3 ? 2 : 1) : 0.0;
          // Reverses the head conversion used for the set point. At 0.4333 psi per foot, 58.03
          // psia with 14.7 psia atmosphere and an elevation of 20 ft gives 100 + 20 = 120 ft.
          return static_cast<float>(((p - COMPDATA::SysProps.AtmPressurePsia) / h + elevation) *
                                    Units::FeetToLengthFactor(ControlUnits));
        }
        case 4:
        case 6: {
          const double p = controlType_ == 4 ? DischargePressureSolver : SuctionPressureSolver;
          solverValue = static_cast<float>(p);
          return Units::ConvertPressure(solverValue, "psia", ControlUnits);
        }
        default: return 0.0f;
      }
    }
    default:
      return 0.0f;
  }
}

// Puts the solver's value into the user's input field and keeps the old input, or restores it when
// resetFlag is set. There is one saved slot per field, so every transfer needs its reset before
// the next: a second transfer would save the replaced value and lose the original input.
void CJctPump::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solver = 0.0f;
  const float value = resetFlag ? 0.0f : GetSolverValueInUserUnits(2, parameter, units, solver);
  switch (parameter) {
    case 0:
      if (resetFlag) {
        Speed = SavedSpeed;
      } else {
        SavedSpeed = Speed;
        Speed = value / 100.0f;
      }
      break;
    // Fixed flow and fixed rise share DesignFlowHead and its saved slot, since a pump has just one
    // of the two.
    case 1:
    case 2:
      if (resetFlag) {
        DesignFlowHead = SavedDesignFlowHead;
      } else {
        SavedDesignFlowHead = DesignFlowHead;
        DesignFlowHead = value;
      }
      break;
    case 3:
      if (impellerVariationType_ != 1 && impellerVariationType_ != 2) break;
      if (resetFlag) {
        SetImpellerData(SavedImpellerData);
      } else {
        SavedImpellerData = impellerData_;
        // The sign tells the two kinds of impeller data apart: a ratio is positive and a size
        // negative. A value of 80 percent is stored as 0.8, and a diameter of 10 as -10.
        SetImpellerData(impellerVariationType_ == 1 ? value / 100.0f : -value);
      }
      break;
    case 4:
      if (resetFlag) {
        ControlValue = SavedControlValue;
      } else {
        SavedControlValue = ControlValue;
        ControlValue = value;
      }
      break;
    default:
      break;
  }
}

// ---- motor and VFD efficiency, power chain --------------------------------------------------------

void CJctPump::SetMotorEfficiency(std::unique_ptr<CRawDataSet> set) { motorEff_ = std::move(set); }

// Takes ownership of the table. Passing null removes it, and the efficiency lookup then returns
// the not-applicable marker.
void CJctPump::SetVFDEfficiency(std::unique_ptr<CRawDataSet> set) { vfdEff_ = std::move(set); }

// Creates the table on first use. Efficiencies are entered in percent, because the lookup divides
// by 100.
void CJctPump::AddMotorEff(float power, float efficiency) {
  if (!motorEff_) ResetTable(motorEff_, "None");
  motorEff_->AddXYData(power, efficiency, 1, -2);
}

void CJctPump::AddVFDEff(float power, float efficiency) {
  if (!vfdEff_) ResetTable(vfdEff_, "None");
  vfdEff_->AddXYData(power, efficiency, 1, -2);
}

// With terminateObject the tables are destroyed and count as absent. Otherwise empty tables
// remain, ready for new points.
void CJctPump::ClearAllMotorAndVFDEffData(bool terminateObject) {
  if (terminateObject) {
    motorEff_.reset();
    vfdEff_.reset();
    return;
  }
  ResetTable(motorEff_, "None");
  ResetTable(vfdEff_, "None");
}

float CJctPump::GetMotorEfficiencyAt(float powerBtuPerSec) const { return EfficiencyAt(motorEff_.get(), powerBtuPerSec); }

float CJctPump::GetVFDEfficiencyAt(float powerBtuPerSec) const { return EfficiencyAt(vfdEff_.get(), powerBtuPerSec); }

double CJctPump::GetPowerEffValueAt(std::int16_t code, std::int16_t pipeIndex, bool /*viscosityFlag*/, bool runningSolver) {
  const CJctHost& host = JunctionModel::Host();
  const double q = host.PipeOutputFlow(pipeIndex);
  const CJctCommon* jct = ParentJct();
  double fluid = 0.0;
  // Without forward flow, or with a fixed flow, there is no curve point to evaluate, so the power
  // comes from the host.
  if (q <= 0.0 || pumpType_ == 1 || pumpType_ == 2) {
    fluid = host.PumpFluidPower(ParentJctIndex, runningSolver);
  } else {
    const double h = GetHtoP();
    const double factor = jct != nullptr ? jct->DesignFactor : 1.0;
    // The pressure rise divided by h is a head in feet. Multiplied by the mass flow it gives
    // ft-lbf/s, which is then converted to Btu/s. A zero h gives zero power.
    fluid = h != 0.0 ? factor * GetPumpDP(q) / h * q * kFtLbfToBtu : 0.0;
  }
  if (code == 16) return fluid;
  double E = GetPumpEfficiency(q);
  if (code == 19) return E <= 0.0 ? NotApplicable() : E;
  // An efficiency that is zero or negative counts as 1, so a missing value leaves the power
  // unchanged instead of spoiling the rest of the chain. The motor and VFD steps follow the same
  // rule.
  if (E <= 0.0) E = 1.0;
  const double shaft = fluid / E;
  if (code == 17) return shaft;
  double M = GetMotorEfficiencyAt(static_cast<float>(shaft));
  if (code == 20) return M;
  if (M <= 0.0) M = 1.0;
  const double motor = shaft / M;
  if (code == 18) return motor;
  double V = GetVFDEfficiencyAt(static_cast<float>(motor));
  if (code == 21) return V;
  if (V <= 0.0) V = 1.0;
  const double overall = motor / V;
  if (code == 7) return overall;
  if (code == 5) return E * M * V;
  return NotApplicable();
}

// ---- seal drags ---------------------------------------------------------------------------------------

void CJctPump::AddSealDrag(const std::string& name, float value, const std::string& units) {
  // Name, value and units are matched by index across three vectors, so all three must grow
  // together.
  sealDragNames_.push_back(name);
  sealDrags_.push_back(value);
  sealDragUnits_.push_back(units);
}

void CJctPump::ClearSealDrags() {
  // Each vector keeps one blank entry at index 0, so the first real drag lands at index 1, where
  // the accessors start counting.
  sealDragNames_.assign(1, std::string());
  sealDrags_.assign(1, 0.0f);
  sealDragUnits_.assign(1, std::string());
}

std::string CJctPump::SealDragName(std::int16_t i) const {
  return i >= 1 && i <= NumSealDrags() ? sealDragNames_[static_cast<std::size_t>(i)] : std::string();
}

// An index out of range gives an empty text, which can be told apart from a stored drag of 0.
std::string CJctPump::SealDrag(std::int16_t i) const {
  return i >= 1 && i <= NumSealDrags() ? CommonNumbers::NumberToText(sealDrags_[static_cast<std::size_t>(i)]) : std::string();
}

// Here an index out of range gives 0, the same as a drag of 0, so check the index against
// NumSealDrags when the difference matters.
float CJctPump::SealDragValue(std::int16_t i) const {
  return i >= 1 && i <= NumSealDrags() ? sealDrags_[static_cast<std::size_t>(i)] : 0.0f;
}

std::string CJctPump::SealDragUnits(std::int16_t i) const {
  return i >= 1 && i <= NumSealDrags() ? sealDragUnits_[static_cast<std::size_t>(i)] : std::string();
}
