// The junction pressure equations: mass balances at the junctions whose pressure is unknown, with
// the flow of every variable leg written through its end pressures, solved by Newton's method.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "app/GLOBAL.h"
#include "files/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "solver/CLegObject.h"
#include "solver/GaussElimMod.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

std::int16_t MatrixSize = 0;
std::vector<std::int16_t> EqnJct{0};

namespace {




double PressureOf(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return 0.0;
  return JctRef(index).OutputPressureStag;
}

// The pressure that drives a variable leg into the junction: for a leg starting at the junction
// its last end minus the junction, less the added pressure; for a leg ending there its first end
// minus the junction, plus the added pressure.
double InflowDrive(const CLegObject& leg, std::int16_t signedAtJct, double pJct) {
  if (signedAtJct < 0) return PressureOf(leg.LastJctIndex()) - pJct - leg.dPAddLeg();
  return PressureOf(leg.FirstJctIndex()) - pJct + leg.dPAddLeg();
}

// The exit resistance of a spray or open relief valve discharging to its exit pressure (0 when
// the junction has none in force).
double ExitResistance(std::int16_t jctIndex) {
  CJctCommon& jct = JctRef(jctIndex);
  if (jct.JctType == kSpray) {
    const CJctSpray* spray = jct.TypedSlot<CJctSpray>(kSpray);
    return spray && IsJctFreeForSolver(jctIndex) ? spray->RSpray : 0.0;
  }
  if (jct.JctType == kReliefValve && GetReliefValveType(jctIndex) == 3 && jct.GetJctState() == 0) {
    const CJctReliefValve* relief = jct.TypedSlot<CJctReliefValve>(kReliefValve);
    return relief ? relief->RSpray : 0.0;
  }
  return 0.0;
}

double ExitPressure(std::int16_t jctIndex) {
  return static_cast<std::size_t>(jctIndex) < JctExitPressure.size() ? JctExitPressure[static_cast<std::size_t>(jctIndex)] : 0.0;
}

double DiagonalOf(std::int16_t jctIndex) {
  const CJctCommon& jct = JctRef(jctIndex);
  const double p = jct.OutputPressureStag;
  double diagonal = 0.0;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
    if (!leg || leg->LegType != 0) continue;
    const double g = InflowDrive(*leg, signedLeg, p);
    if (std::fabs(g) > 0.0 && std::fabs(leg->RLeg) > 0.0) diagonal -= 0.5 / std::sqrt(std::fabs(g * leg->RLeg));
  }
  const double r = ExitResistance(jctIndex);
  const double d = ExitPressure(jctIndex) - p;
  if (r != 0.0 && std::fabs(d) > 0.0) diagonal -= 0.5 / std::sqrt(std::fabs(d * r));
  return diagonal == 0.0 ? 1.0 : diagonal;
}

// Calls visit(row, column, value) for every coupling of a lower row to a higher one.
template <class Visit>
void ForEachCoupling(Visit visit) {
  for (std::int16_t i = 1; i < MatrixSize; ++i) {
    const std::int16_t j = EqnJct[static_cast<std::size_t>(i)];
    const CJctCommon& jct = JctRef(j);
    for (std::int16_t n = 1; n <= jct.NumLegsAtJct(); ++n) {
      const std::int16_t signedLeg = jct.LegsAtJctSigned(n);
      const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
      if (!leg || leg->LegType != 0) continue;
      const bool starts = signedLeg < 0;
      const std::int16_t k = starts ? leg->LastJctIndex() : leg->FirstJctIndex();
      if (k < 1 || k > GLOBAL::NumJcts) continue;
      const std::int16_t c = JctRef(k).JctEqnNumber;
      if (c <= i) continue;
      const double h = starts ? PressureOf(j) - PressureOf(k) + leg->dPAddLeg()
                              : PressureOf(j) - PressureOf(k) - leg->dPAddLeg();
      const double value = std::fabs(h) > 0.0 && std::fabs(leg->RLeg) > 0.0 ? 0.5 / std::sqrt(std::fabs(h * leg->RLeg)) : 0.0;
      visit(i, c, value);
    }
  }
}

}  // namespace

void AssignJunctionEquations() {
  std::int16_t n = 0;
  EqnJct.assign(1, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    jct.JctEqnNumber = 0;
    if (jct.NumLegsAtJct() - jct.NumClosedLegsAtJct < 2) continue;
    if (IsPressureSetJct(j) || IsFlowSetJct(j)) continue;
    if (jct.ModelStatus == 1 || jct.ModelStatus == 3 || jct.ModelStatus == 4 || jct.ModelStatus == 5) continue;
    bool hasVarLeg = false;
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const CLegObject* leg = Leg(jct.LegsAtJct(i));
      if (leg && leg->LegType == 0) hasVarLeg = true;
    }
    if (!hasVarLeg) continue;
    ++n;
    jct.JctEqnNumber = n;
    EqnJct.push_back(j);
  }
  MatrixSize = n;
}

void BuildFlowImbalance(std::vector<double>& b) {
  b.assign(static_cast<std::size_t>(MatrixSize) + 1, 0.0);
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    const std::int16_t j = EqnJct[static_cast<std::size_t>(row)];
    CJctCommon& jct = JctRef(j);
    const double p = jct.OutputPressureStag;
    double sum = 0.0;
    for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
      const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
      const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
      if (!leg) continue;
      if (leg->LegType != 0) {
        sum += Sign(signedLeg) * leg->FlowLeg;
        continue;
      }
      const double g = InflowDrive(*leg, signedLeg, p);
      if (leg->RLeg != 0.0) sum += Sign(g) * std::sqrt(std::fabs(g) / leg->RLeg);
    }
    const double d = ExitPressure(j) - p;
    if (jct.JctType == kSpray) {
      const double r = ExitResistance(j);
      if (r != 0.0) sum += Sign(d) * std::sqrt(std::fabs(d) / r);
    } else if (jct.JctType == kReliefValve) {
      const double r = ExitResistance(j);
      if (r != 0.0) {
        CJctReliefValve* relief = jct.TypedSlot<CJctReliefValve>(kReliefValve);
        const double discharge = -Sign(d) * std::sqrt(std::fabs(d) / r);
        if (relief) relief->MDotSpray = static_cast<float>(discharge);
        sum -= discharge;
      }
    } else {
      sum += jct.FlowJct;
    }
    b[static_cast<std::size_t>(row)] = sum;
  }
}

void BuildJacobianDiagonal(GaussElimMod::DenseMatrix& a) {
  a.Resize(MatrixSize);
  for (std::int16_t row = 1; row <= MatrixSize; ++row) a.At(row, row) = DiagonalOf(EqnJct[static_cast<std::size_t>(row)]);
}

void AddJacobianCouplings(GaussElimMod::DenseMatrix& a) {
  ForEachCoupling([&](int i, int c, double value) {
    a.At(i, c) += value;
    a.At(c, i) = a.At(i, c);
  });
}

bool AnalyseJacobianPattern(matrixlib::MatrixLib& lib) {
  if (MatrixSize < 1) return false;
  lib.BeginPattern(MatrixSize);
  bool ok = true;
  ForEachCoupling([&](int i, int c, double) { ok = lib.AddCoupling(i, c) && ok; });
  return ok && lib.AnalysePattern();
}

bool AssembleJacobian(matrixlib::MatrixLib& lib) {
  if (!lib.HasPattern() || lib.Size() != MatrixSize) return false;
  lib.ClearValues();
  bool ok = true;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    ok = lib.AddToDiagonal(row, DiagonalOf(EqnJct[static_cast<std::size_t>(row)])) && ok;
  }
  ForEachCoupling([&](int i, int c, double value) {
    if (value != 0.0) ok = lib.AddToCoupling(i, c, value) && ok;
  });
  return ok;
}

void UpdateJunctionPressures(const std::vector<double>& x, bool& pressureConverged, std::int32_t pressureIter,
                             std::int32_t flowPass, bool display) {
  bool absPassed = true;
  bool relPassed = true;
  float largestAbs = 0.0f, largestRel = 0.0f;
  std::int16_t absJct = 0, relJct = 0;
  const float w = PressureRelaxation;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    CJctCommon& jct = JctRef(EqnJct[static_cast<std::size_t>(row)]);
    const double correction = static_cast<double>(w) * x[static_cast<std::size_t>(row)];
    jct.OutputPressureStag -= correction;
    const float change = std::fabs(static_cast<float>(correction));
    const float newP = static_cast<float>(jct.OutputPressureStag);
    if (change > PressureAbsTolerance) absPassed = false;
    const float relative = newP != 0.0f ? std::fabs(change / newP) : change;
    if (relative > PressureRelTolerance) relPassed = false;
    if (change > largestAbs) {
      largestAbs = change;
      absJct = EqnJct[static_cast<std::size_t>(row)];
    }
    if (relative > largestRel) {
      largestRel = relative;
      relJct = EqnJct[static_cast<std::size_t>(row)];
    }
  }
  switch (COMPDATA::SolutionControl.PresTolType) {
    case 0: pressureConverged = absPassed; break;
    case 1: pressureConverged = relPassed; break;
    case 2: pressureConverged = absPassed || relPassed; break;
    case 3: pressureConverged = absPassed && relPassed; break;
    default: pressureConverged = false; break;
  }
  if (display) ShowPressureIteration(pressureIter, flowPass, largestAbs * PressureDisplayFactor, absJct, largestRel, relJct);
}

}  // namespace SOLVMOD
