// Scale-up of a non-settling slurry's test data to the diameter of a pipe.
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

namespace PIPEMod {

namespace {
constexpr double kFootInch = 0.08333333;            // squared: lbf/ft2 to psi
constexpr double kQuarterPi = 0.785398175;
constexpr double kPsiPerDensityToV2 = 0.0002158399718807119;  // psi per lbm/ft3 to ft2/s2
}  // namespace

// Carries each test point to the new diameter at equal wall shear stress, then joins the laminar
// and turbulent branches where they cross. Both diameters are in feet and rho is in lbm/ft3.
// Outside slurry mode 3, or without test points, out stays untouched. As out is cleared before the
// test data is read, the two must be different objects.
void ScaleUpResistanceData(double dt, const CRawDataSet& test, double d, CRawDataSet& out,
                           double rho) {
  const std::int16_t n = test.NumDataPoints();
  if (WORKMOD::GetSlurryModelMode() != 3 || n < 1) return;
  out.ClearAllXYData();
  out.ResetNumYGroups(2);
  out.XUnits = "feet/sec";
  out.SetYUnits(1, "ft/100 ft");
  out.SetYUnits(2, "None");

  const int xFamily = Units::FindFamilyOfUnit(test.XUnits);
  const std::string yUnits = test.YUnits(1);
  const int yFamily = Units::FindFamilyOfUnit(yUnits);
  const double head = rho * kFootInch * kFootInch;  // psi per ft of head gradient
  // Slot 0 is unused, so that the arrays share the 1-based numbering of the data points.
  std::vector<double> v(static_cast<std::size_t>(n) + 1, 0.0), g(v);
  std::vector<int> marker(static_cast<std::size_t>(n) + 1, 0);
  double vTurb = 1e30;
  bool laminar = false, turbulent = false;
  for (std::int16_t i = 1; i <= n; ++i) {
    const double y = test.YValue(i, 1);
    double tau = 0.0, h = 0.0;
    if (yFamily == Units::kHeadGradient) {
      h = y * Units::HeadGradientToBaseFactor(yUnits);
      // Force balance on the pipe wall: stress is pressure gradient times diameter over 4.
      tau = h * head * dt / 4.0;
    } else if (yFamily == Units::kPressureGradient) {
      const double gradient = y * Units::PressureGradientToPsiPerFtFactor(yUnits);
      tau = gradient * dt / 4.0;
      h = head != 0.0 ? gradient / head : 0.0;
    } else if (yFamily == Units::kPressureAbs || yFamily == Units::kPressure) {
      // A pressure unit means that the reading is the wall stress itself, so the gradient is
      // worked out backwards from it.
      tau = Units::ConvertPressure(static_cast<float>(y), yUnits, "psia");
      const double gradient = dt != 0.0 ? tau * 4.0 / dt : 0.0;
      h = head != 0.0 ? gradient / head : 0.0;
    }
    const double gt = 100.0 * h;
    const double x = test.XValue(i);
    const double testArea = kQuarterPi * dt * dt;
    double vt = 0.0;
    if (xFamily == Units::kMassFlow)
      vt = rho * testArea != 0.0 ? x * Units::MassFlowToLbmPerSecFactor(test.XUnits) / (rho * testArea) : 0.0;
    else if (xFamily == Units::kVelocity)
      vt = x * Units::VelocityToFpsFactor(test.XUnits);
    else if (xFamily == Units::kTimeInverse)
      vt = x * Units::InverseTimeToPerSecFactor(test.XUnits) * dt / 8.0;
    else
      vt = testArea != 0.0 ? x * Units::VolFlowToCfsFactor(test.XUnits) / testArea : 0.0;
    // The shear velocity is 0 unless density and stress are both positive, which keeps the root
    // and the division defined.
    const double uStar = rho > 0.0 && tau > 0.0 ? std::sqrt(tau / rho / kPsiPerDensityToV2) : 0.0;
    // Marker 0 is laminar, 1 turbulent, and -1 a point that belongs to both branches.
    const int r = static_cast<int>(std::nearbyint(test.YValue(i, 2)));
    marker[i] = r;
    if (r == 0 || r == -1) {
      // Laminar points keep 8V/D, so velocity grows with diameter: 4 ft/s at 0.5 ft becomes 8 ft/s
      // at 1 ft.
      v[i] = dt != 0.0 ? vt * d / dt : 0.0;
    } else if (r == 1) {
      // Turbulent points shift by a logarithmic term instead. With a shear velocity of 0.4 and
      // twice the diameter, 2.5 * 0.4 * ln 2 adds about 0.69 ft/s.
      v[i] = vt + 2.5 * uStar * std::log(d / dt);
      vTurb = std::min(vTurb, v[i]);
    }
    // At equal wall stress the gradient falls as the diameter grows, so doubling the diameter
    // halves it.
    g[i] = d != 0.0 ? gt * dt / d : 0.0;
    if (r == 0 || r == -1) laminar = true;
    if (r == 1 || r == -1) turbulent = true;
  }
  // Needs its own pass, since the lowest turbulent velocity is known only after all points are
  // scaled. Points marked 2 are not written out.
  for (std::int16_t i = 1; i <= n; ++i)
    if (marker[i] == 0 && v[i] > vTurb) marker[i] = 2;  // beyond the turbulent branch

  const auto add = [&out](double x, double y, int m) {
    // The row returned for the first group is passed on, so that gradient and marker land in the
    // same row.
    const std::int16_t row = out.AddXYData(static_cast<float>(x), static_cast<float>(y), 1, 0);
    out.AddXYData(static_cast<float>(x), static_cast<float>(m), 2, row);
  };
  std::int16_t last = 0;
  bool firstTurbulent = true, crossed = false;
  float vx = 0.0f, gx = 0.0f;
  for (std::int16_t i = 1; i <= n; ++i) {
    if (marker[i] == 0) {
      add(v[i], g[i], 0);
      last = i;
    } else if (marker[i] == 1 && firstTurbulent && laminar) {
      firstTurbulent = false;
      // The laminar line needs two points. If no laminar point came before, or only point 1,
      // points 1 and 2 are used.
      if (last == 0) {
        add(v[1], g[1], 0);
        last = 2;
      } else if (last == 1) {
        last = 2;
      }
      // The laminar and turbulent branches cross; a turbulent branch of one point has no line.
      if (i + 1 <= n && last >= 2 &&
          CommonNumbers::IntersectTwoLines(
              static_cast<float>(v[last - 1]), static_cast<float>(v[last]), static_cast<float>(v[i]),
              static_cast<float>(v[i + 1]), static_cast<float>(g[last - 1]), static_cast<float>(g[last]),
              static_cast<float>(g[i]), static_cast<float>(g[i + 1]), vx, gx)) {
        add(vx, gx, -1);
        crossed = true;
      }
      add(v[i], g[i], 1);
    } else if (marker[i] == 1) {
      firstTurbulent = false;
      add(v[i], g[i], 1);
    }
  }
  if (crossed && turbulent) {
    // Laminar rows faster than the crossing are dropped. The loop runs backwards so that a removal
    // does not shift rows still to be visited, and row 1 is always kept.
    for (std::int16_t row = out.NumDataPoints(); row >= 2; --row)
      if (std::nearbyint(out.YValue(row, 2)) == 0 && out.XValue(row) > vx) out.RemoveRow(row);
  }
  // Scaling to a smaller pipe can leave turbulent points below the crossing velocity; these go
  // too, except for the last row.
  if (crossed && dt > d && laminar) {
    for (std::int16_t row = static_cast<std::int16_t>(out.NumDataPoints() - 1); row >= 1; --row)
      if (std::nearbyint(out.YValue(row, 2)) == 1 && out.XValue(row) < vx) out.RemoveRow(row);
  }
  // Comes after the last change to the rows, so that the arrays match the final data.
  out.SetupArraysInSolverUnits();
}

// A result of 1 means no correction, and it covers every case that does not apply: no junction or
// pipe, a slurry mode other than 2, another flow type, or a missing fluid.
float GetSlurryFlowFactor(std::int16_t parentJctIndex, std::int16_t pipeIndex, std::int16_t slurryFlowType,
                          std::int16_t flowType) {
  if (parentJctIndex == 0 || pipeIndex == 0 || WORKMOD::GetSlurryModelMode() != 2) return 1.0f;
  if (flowType != 0 && flowType != 1) return 1.0f;
  const CPipe* pipe = PipeAt(pipeIndex);
  if (pipe == nullptr) return 1.0f;
  // A fluid index of 0 in the pipe stands for fluid 1.
  const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe->FluidIndex == 0 ? 1 : pipe->FluidIndex);
  if (fluid == nullptr) return 1.0f;
  const float volume = fluid->SolidVolFraction;
  // Flow type 1 works with the mass fraction of solids, flow type 0 with the volume fraction.
  const float f = flowType == 1 ? fluid->SolidMassFraction : volume;
  // With f = 0.2, type 1 gives 1 / 0.2 = 5 and type 2 gives 1 / 0.8 = 1.25. The guards prevent a
  // division by zero for a fluid without solids or one of solids only.
  switch (slurryFlowType) {
    case 1: return volume != 0.0f && f != 0.0f ? 1.0f / f : 1.0f;
    case 2: return volume < 1.0f && f < 1.0f ? 1.0f / (1.0f - f) : 1.0f;
    default: return 1.0f;
  }
}

}  // namespace PIPEMod
