// Pump run set-up: the input values in solver units, the goal-seek bounds in solver quantities,
// and the best-efficiency and end-of-curve flows at the solver's speed and impeller.
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/PIPEMod.h"

namespace {

float PumpSolverNotApplicable() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

bool Specified(const std::string& units) { return CommonStrings::IsTextSpecified(units); }

float DiaFeetFactor(const CPumpConfiguration& c) {
  return Specified(c.ImpellerDiaUnits) ? Units::LengthToFeetFactor(c.ImpellerDiaUnits) : 1.0f;
}

// A data set of the register under the key, null when none is registered.
CRawDataSet* RegisteredSet(const std::string& key) {
  if (!Specified(key)) return nullptr;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t index = manager.GetDataSetIndex(key);
  return index > 0 ? manager.RawDataSet(index) : nullptr;
}

}  // namespace

// ---- solver values ------------------------------------------------------------------------------

void CJctPump::InitializeSolverVariables(bool forceUpdate, const double* density) {
  CJctCommon* jct = ParentJct();
  if (LoadFlag || ParentJctIndex < 1 || jct == nullptr) return;
  auto used = [&](std::int16_t type) { return !forceUpdate && jct->IsVRKVariableTypeUsed(type); };
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);

  if (!used(0)) SpeedSolver = Speed < 0.0f ? 1.0f : Speed;
  if (!used(3)) {
    ImpellerRatioSolver = 1.0f;
    ImpellerSizeSolver = -1.0f;
    if (pumpType_ == 0 && impellerVariationType_ == 1) ImpellerRatioSolver = ImpellerRatio();
    if (pumpType_ == 0 && impellerVariationType_ == 2 && current != nullptr) {
      ImpellerSizeSolver = ImpellerSize() * DiaFeetFactor(*current);
    }
  }
  if (SlurryDerateMethod > 0) {
    SlurryDerateImpellerSizeSolver = -1.0f;
    if (SlurryDerateImpellerLink != 0) {
      if (Specified(SlurryDerateImpellerSizeUnits)) {
        SlurryDerateImpellerSizeSolver = SlurryDerateImpellerSize * Units::LengthToFeetFactor(SlurryDerateImpellerSizeUnits);
      }
    } else if (current != nullptr) {
      const bool diaUnits = Specified(current->ImpellerDiaUnits);
      if (ImpellerSizeSolver > 0.0f) {
        SlurryDerateImpellerSizeSolver = ImpellerSizeSolver;
      } else if (ImpellerRatioSolver > 0.0f && diaUnits) {
        SlurryDerateImpellerSizeSolver = ImpellerRatioSolver * current->ImpellerDia * DiaFeetFactor(*current);
      } else if (diaUnits) {
        SlurryDerateImpellerSizeSolver = current->ImpellerDia * DiaFeetFactor(*current);
      }
    }
  }

  const bool flowUsed = used(1);
  const bool riseUsed = used(2);
  if (!flowUsed) PumpFlowSolver = 0.0;
  if (!riseUsed) PressureRiseSolver = 0.0;
  // The density is read only where a case below uses it (at most one does): a pump on its curve
  // with no flow control, the usual pump, needs none. What runs before that read (the host's
  // variable look-ups, the pump's own set points) changes neither the pump's junction nor the
  // fluid of its pipes, so it is the density the set-up started with.
  const auto rho = [this, density] { return density != nullptr ? *density : GetDensity(); };
  // Flows are taken as pipe flows: no slurry flow correction applies to the pump's pipes.
  // The slurry flow factor of the first pipe for the entered flow kind (0 volume, 1 mass).
  const auto slurryFactor = [&](std::int16_t flowKind) {
    return PIPEMod::GetSlurryFlowFactor(ParentJctIndex, jct->PipeIndex(1), SlurryFlowType, flowKind);
  };
  // Whether the design flow or head is given, asked only by the pumps that have one.
  const auto designUnits = [this] { return Specified(DesignFlowHeadUnits); };
  switch (pumpType_) {
    case 0:
      if (used(4)) break;
      switch (controlType_) {
        case 0:
          ControlValueSolver = 0.0f;
          break;
        case 1:
        case 2:
          ControlValueSolver = static_cast<float>(PumpControlFlow());
          if (rho() > 0.0 && Specified(ControlUnits)) {
            SlurryFlowMultiplier = slurryFactor(controlType_ == 1 ? 0 : 1);
            ControlValueSolver *= SlurryFlowMultiplier;
          }
          break;
        default:
          ControlValueSolver = static_cast<float>(PumpControlPressure(0.0));
          break;
      }
      break;
    case 1:
      if (!flowUsed && designUnits()) {
        if (const double r = rho(); r > 0.0) {
          SlurryFlowMultiplier = slurryFactor(0);
          PumpFlowSolver = static_cast<double>(DesignFlowHead) *
                           Units::VolFlowToCfsFactor(DesignFlowHeadUnits) * r * NumberParallelPumps() *
                           SlurryFlowMultiplier;
        }
      }
      break;
    case 2:
      if (!flowUsed && designUnits()) {
        SlurryFlowMultiplier = slurryFactor(1);
        PumpFlowSolver = static_cast<double>(DesignFlowHead) * Units::MassFlowToLbmPerSecFactor(DesignFlowHeadUnits) *
                         NumberParallelPumps() * SlurryFlowMultiplier;
      }
      break;
    case 3: {
      const double h = GetHtoP();
      if (!riseUsed && h > 0.0 && designUnits()) {
        PressureRiseSolver = static_cast<double>(DesignFlowHead) * Units::LengthToFeetFactor(DesignFlowHeadUnits) * h *
                             NumberSeriesPumps();
      }
      break;
    }
    case 4:
      if (!riseUsed && designUnits()) {
        PressureRiseSolver =
            static_cast<double>(DesignFlowHead) * Units::PressureDiffToPsidFactor(DesignFlowHeadUnits) * NumberSeriesPumps();
      }
      break;
    default:
      break;
  }

  const bool npshGiven = Specified(NominalNPSHUnits);
  const bool efficiencyGiven = Specified(NominalEfficiencyUnits);
  const float na = npshGiven && efficiencyGiven ? 0.0f : PumpSolverNotApplicable();
  NominalNPSHFeet = npshGiven ? NominalNPSH * Units::LengthToFeetFactor(NominalNPSHUnits) : na;
  NominalEfficiencyDecimal =
      efficiencyGiven ? NominalEfficiency * Units::PercentToDecimalFactor(NominalEfficiencyUnits) : na;
}

void CJctPump::SetupInitialSolverData(std::int32_t solverType) {
  // The working curves are set up once, below, at the solver's starting speed and impeller, and
  // the best-efficiency points then found on them.
  // The pump's density (and, for its curves, its head-to-pressure factor) is read once: what the
  // set-up of the pump writes is the pump's own, not the junction's pipes or fluid that the
  // density comes from.
  const bool curves = pumpType_ == 0 || pumpType_ == 3 || pumpType_ == 4;
  double density = 0.0, headToPressure = 0.0;
  if (curves) {
    GetDensityAndHtoP(density, headToPressure);
  } else {
    density = GetDensity();
  }
  UpdateControlFlags(false);
  InitializeSolverVariables(true, &density);
  if (curves) SetupSolverCurves(density, headToPressure);
  if (solverType == 0) StartTransientRun(TransientSpecialCondition);
  IntegralCheckValveClosed = PumpState != 0;

  CJctCommon* jct = ParentJct();
  if (pumpType_ == 0) {
    const auto rho = static_cast<float>(solverType == 0 ? GetDensity() : density);
    auto refresh = [this, rho](std::int16_t i) {
      CPumpConfiguration* c = PumpConfig(i);
      if (c == nullptr) return;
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

  // Goal-seek bounds in the solver's quantities.
  if (ParentJctIndex < 1 || jct == nullptr || !JunctionModel::Host().GoalSeekAvailable()) return;
  const float na = PumpSolverNotApplicable();
  auto variable = [jct](std::int16_t type) -> CvrkVariable* {
    if (!jct->IsVRKVariableTypeUsed(type)) return nullptr;
    return GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.GetVarIndexForJunction(jct->Number(), type));
  };
  const double jctRho = jct->FluidDensity();
  if (pumpType_ == 1) jct->ScaleGoalSeekBounds(1, jctRho);
  if (pumpType_ == 3) jct->ScaleGoalSeekBounds(2, jctRho * 0.08333333 * 0.08333333);
  if (CvrkVariable* v = variable(4)) {
    auto solverBound = [&](float user) -> float {
      const double b = user < -0.9e30f ? 0.0 : user;
      switch (controlType_) {
        case 1:
          return static_cast<float>(b * Units::VolFlowToCfsFactor(ControlUnits) * jctRho);
        case 3:
        case 5: {
          // A head set point is a grade line at the pump's outlet (3) or inlet (5).
          const std::int16_t side = controlType_ == 3 ? 2 : 1;
          return static_cast<float>((b * Units::LengthToFeetFactor(ControlUnits) - jct->JctElevation(side)) *
                                        JunctionModel::Host().PipeHToP(jct->PipeIndex(side)) +
                                    COMPDATA::SysProps.AtmPressurePsia);
        }
        default:
          return user;
      }
    };
    if (controlType_ == 1 || controlType_ == 3 || controlType_ == 5) {
      v->BoundLowerSolver = solverBound(v->BoundLower);
      v->BoundUpperSolver = solverBound(v->BoundUpper);
    }
    if (!COMMON::IsValuePresent(v->BoundLower)) v->BoundLowerSolver = na;
    if (!COMMON::IsValuePresent(v->BoundUpper)) v->BoundUpperSolver = na;
  }
}

float CJctPump::SolverSpeedRatio() const {
  const CJctCommon* jct = ParentJct();
  if (jct != nullptr && jct->SpecialConditionSolver > 0) return 0.0f;
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  if (current == nullptr) return 1.0f;
  if (isFixedFlowPump_ && !Specified(current->RunoutFlowUnits)) return 1.0f;
  return SpeedSolver < 0.0f ? 1.0f : SpeedSolver;
}

// ---- best-efficiency and end-of-curve flows -------------------------------------------------------

float CJctPump::CurveFlowToCfs(float q) const {
  if (FlowType == 0) return q * Units::VolFlowToCfsFactor(FlowUnits);
  const double rho = GetDensity();
  if (FlowType == 1 && rho > 0.0) return static_cast<float>(q / rho * Units::MassFlowToLbmPerSecFactor(FlowUnits));
  return 0.0f;
}

namespace {

// The working configurations used at impeller diameter D: one (lo == hi) or an adjacent pair.
struct ImpellerChoice {
  std::int16_t lo = 0;
  std::int16_t hi = 0;
};

template <typename Dia>
ImpellerChoice ChooseImpellers(std::int16_t n, float D, Dia d) {
  if (n < 1) return {};
  if (D <= d(1)) return {1, 1};
  if (D >= d(n)) return {n, n};
  std::int16_t k = 1;
  while (k < n - 1 && !(d(k) < D && d(static_cast<std::int16_t>(k + 1)) >= D)) ++k;
  return {k, static_cast<std::int16_t>(k + 1)};
}

}  // namespace

float CJctPump::GetBEP() const {
  const float na = PumpSolverNotApplicable();
  if (pumpType_ != 0) return na;
  const float n = SolverSpeedRatio();
  const float M = static_cast<float>(NumberParallelPumps()) * PumpCQ;
  if (impellerVariationType_ != 2) {
    if (BEP_Flow() <= 0.0f) return na;
    const float r = impellerVariationType_ == 1 ? ImpellerRatioSolver : 1.0f;
    return r * n * CurveFlowToCfs(BEP_Flow()) * M;
  }
  const std::int16_t count = NumImpellersAtRPM();
  auto d = [this](std::int16_t k) { return AdjustedConfigAtSpeed(k)->ImpellerDiaSolver; };
  const float D = ImpellerSizeSolver;
  const ImpellerChoice choice = ChooseImpellers(count, D, d);
  if (choice.lo == 0) return na;
  auto q = [&](std::int16_t k) -> float {
    const CPumpConfiguration* source = PumpConfig(ImpellerConfigIndex(k));
    if (source == nullptr || source->BEPCalc <= 0.0f || d(k) == 0.0f) return 0.0f;
    return D / d(k) * n * CurveFlowToCfs(source->BEPCalc) * M;
  };
  const float qlo = q(choice.lo);
  if (choice.lo == choice.hi) return qlo > 0.0f ? qlo : na;
  const float qhi = q(choice.hi);
  if (qlo <= 0.0f || qhi <= 0.0f) return na;
  return CommonNumbers::LinearInterpolate(D, d(choice.lo), d(choice.hi), qlo, qhi);
}

float CJctPump::GetEndOfCurveAdjusted() const {
  const float na = PumpSolverNotApplicable();
  if (pumpType_ != 0) return na;
  // The runout flow of a configuration, else the end of its data set's flow axis.
  auto runout = [](const CPumpConfiguration& c, bool& registered) -> float {
    const CRawDataSet* set = RegisteredSet(c.RawDataFileName);
    registered = set != nullptr;
    if (c.RunoutFlow > 0.0f) return c.RunoutFlow;
    return set != nullptr ? set->GetMaxXValue() : 0.0f;
  };
  const float n = SolverSpeedRatio();
  const float M = static_cast<float>(NumberParallelPumps()) * PumpCQ;
  if (impellerVariationType_ != 2) {
    const CPumpConfiguration* current = PumpConfig(CurrentConfig);
    if (current == nullptr) return na;
    bool registered = false;
    const float c = runout(*current, registered);
    if (c <= 0.0f) return na;
    const float r = impellerVariationType_ == 1 ? ImpellerRatioSolver : 1.0f;
    return r * n * c * M;
  }
  const std::int16_t count = NumImpellersAtRPM();
  auto d = [this](std::int16_t k) { return AdjustedConfigAtSpeed(k)->ImpellerDiaSolver; };
  const float D = ImpellerSizeSolver;
  const ImpellerChoice choice = ChooseImpellers(count, D, d);
  if (choice.lo == 0) return na;
  auto value = [&](std::int16_t k, bool& registered) -> float {
    registered = false;
    const CPumpConfiguration* source = PumpConfig(ImpellerConfigIndex(k));
    if (source == nullptr || d(k) == 0.0f) return 0.0f;
    const float c = runout(*source, registered);
    return c > 0.0f ? D / d(k) * n * c * M : 0.0f;
  };
  bool registered = false;
  const float lo = value(choice.lo, registered);
  if (choice.lo == choice.hi) {
    if (lo > 0.0f) return lo;
    return registered ? 0.0f : na;
  }
  const float hi = value(choice.hi, registered);
  if (lo <= 0.0f || hi <= 0.0f) return na;
  return CommonNumbers::LinearInterpolate(D, d(choice.lo), d(choice.hi), lo, hi);
}
