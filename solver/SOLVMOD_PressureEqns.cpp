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




// The junctions' pressures and equation numbers, read once per assembly so the rows can look up
// the far ends of their legs without going back to the junction objects.
struct JunctionSnapshot {
  std::vector<double> pressure;
  std::vector<std::int16_t> equation;

  void Take() {
    const std::size_t n = static_cast<std::size_t>(GLOBAL::NumJcts > 0 ? GLOBAL::NumJcts : 0) + 1;
    pressure.assign(n, 0.0);
    equation.assign(n, 0);
    for (std::size_t j = 1; j < n; ++j) {
      const CJctCommon& jct = JctRef(static_cast<std::int16_t>(j));
      pressure[j] = jct.OutputPressureStag;
      equation[j] = jct.JctEqnNumber;
    }
  }
  bool Valid(std::int16_t index) const {
    return index >= 1 && static_cast<std::size_t>(index) < pressure.size();
  }
  double PressureOf(std::int16_t index) const { return Valid(index) ? pressure[static_cast<std::size_t>(index)] : 0.0; }
};

JunctionSnapshot& Snapshot() {
  static JunctionSnapshot snapshot;
  return snapshot;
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

// One equation row at the snapshot's pressures, reading each of its legs once: the net mass
// inflow into *imbalance (when asked for), the derivative by the row's own pressure into
// diagonal, and coupling(column, value) for every variable leg to a higher row. A variable leg
// drives flow into the junction by its far end's pressure minus the junction's, less the added
// pressure for a leg starting there and plus it for a leg ending there; its derivative has the
// same size, negative on the diagonal and positive in the coupling.
template <class Coupling>
void EvaluateRow(const JunctionSnapshot& snap, std::int16_t row, double* imbalance, double& diagonal,
                 Coupling&& coupling) {
  const std::int16_t j = EqnJct[static_cast<std::size_t>(row)];
  CJctCommon& jct = JctRef(j);
  const double p = snap.PressureOf(j);
  double sum = 0.0;
  double diag = 0.0;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
    const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
    if (!leg) continue;
    if (leg->LegType != 0) {
      sum += Sign(signedLeg) * leg->FlowLeg;
      continue;
    }
    const bool starts = signedLeg < 0;
    const std::int16_t k = starts ? leg->LastJctIndex() : leg->FirstJctIndex();
    const double added = leg->dPAddLeg();
    const double g = starts ? snap.PressureOf(k) - p - added : snap.PressureOf(k) - p + added;
    const double r = leg->RLeg;
    if (r != 0.0) sum += Sign(g) * std::sqrt(std::fabs(g) / r);
    if (std::fabs(g) > 0.0 && std::fabs(r) > 0.0) {
      const double t = 0.5 / std::sqrt(std::fabs(g * r));
      diag -= t;
      if (snap.Valid(k)) {
        const std::int16_t c = snap.equation[static_cast<std::size_t>(k)];
        if (c > row) coupling(c, t);
      }
    }
  }
  const double r = jct.JctType == kSpray || jct.JctType == kReliefValve ? ExitResistance(j) : 0.0;
  const double d = ExitPressure(j) - p;
  if (r != 0.0 && std::fabs(d) > 0.0) diag -= 0.5 / std::sqrt(std::fabs(d * r));
  diagonal = diag == 0.0 ? 1.0 : diag;
  if (!imbalance) return;
  if (jct.JctType == kSpray) {
    if (r != 0.0) sum += Sign(d) * std::sqrt(std::fabs(d) / r);
  } else if (jct.JctType == kReliefValve) {
    if (r != 0.0) {
      CJctReliefValve* relief = jct.TypedSlot<CJctReliefValve>(kReliefValve);
      const double discharge = -Sign(d) * std::sqrt(std::fabs(d) / r);
      if (relief) relief->MDotSpray = static_cast<float>(discharge);
      sum -= discharge;
    }
  } else {
    sum += jct.FlowJct;
  }
  *imbalance = sum;
}

// Every coupling of a lower row to a higher one through a variable leg, whatever its value: the
// pattern of the matrix.
template <class Visit>
void ForEachCouplingPosition(Visit visit) {
  const JunctionSnapshot& snap = Snapshot();
  for (std::int16_t i = 1; i < MatrixSize; ++i) {
    const CJctCommon& jct = JctRef(EqnJct[static_cast<std::size_t>(i)]);
    for (std::int16_t n = 1; n <= jct.NumLegsAtJct(); ++n) {
      const std::int16_t signedLeg = jct.LegsAtJctSigned(n);
      const CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
      if (!leg || leg->LegType != 0) continue;
      const std::int16_t k = signedLeg < 0 ? leg->LastJctIndex() : leg->FirstJctIndex();
      if (!snap.Valid(k)) continue;
      const std::int16_t c = snap.equation[static_cast<std::size_t>(k)];
      if (c > i) visit(i, c);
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
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  b.assign(static_cast<std::size_t>(MatrixSize) + 1, 0.0);
  double diagonal = 0.0;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, &b[static_cast<std::size_t>(row)], diagonal, [](std::int16_t, double) {});
  }
}

void BuildJacobianDiagonal(GaussElimMod::DenseMatrix& a) {
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  a.Resize(MatrixSize);
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, nullptr, a.At(row, row), [](std::int16_t, double) {});
  }
}

void AddJacobianCouplings(GaussElimMod::DenseMatrix& a) {
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  double diagonal = 0.0;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    EvaluateRow(snap, row, nullptr, diagonal, [&](std::int16_t c, double value) {
      a.At(row, c) += value;
      a.At(c, row) = a.At(row, c);
    });
  }
}

bool AnalyseJacobianPattern(matrixlib::MatrixLib& lib) {
  if (MatrixSize < 1) return false;
  Snapshot().Take();
  lib.BeginPattern(MatrixSize);
  bool ok = true;
  ForEachCouplingPosition([&](int i, int c) { ok = lib.AddCoupling(i, c) && ok; });
  return ok && lib.AnalysePattern();
}

namespace {

// The matrix (and, when b is given, the flow imbalance) in one pass over the rows.
bool AssembleRows(matrixlib::MatrixLib& lib, std::vector<double>* b) {
  if (!lib.HasPattern() || lib.Size() != MatrixSize) return false;
  JunctionSnapshot& snap = Snapshot();
  snap.Take();
  if (b) b->assign(static_cast<std::size_t>(MatrixSize) + 1, 0.0);
  lib.ClearValues();
  bool ok = true;
  for (std::int16_t row = 1; row <= MatrixSize; ++row) {
    double diagonal = 0.0;
    EvaluateRow(snap, row, b ? &(*b)[static_cast<std::size_t>(row)] : nullptr, diagonal,
                [&](std::int16_t c, double value) { ok = lib.AddToCoupling(row, c, value) && ok; });
    ok = lib.AddToDiagonal(row, diagonal) && ok;
  }
  return ok;
}

}  // namespace

bool AssembleJacobian(matrixlib::MatrixLib& lib) { return AssembleRows(lib, nullptr); }

bool AssemblePressureEquations(matrixlib::MatrixLib& lib, std::vector<double>& b) { return AssembleRows(lib, &b); }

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
