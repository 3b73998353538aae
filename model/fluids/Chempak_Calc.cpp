// Chempak property calculation: a corresponding-states method on the current component.
// Liquid properties along saturation come from the component's 11-point tables, the effect of
// pressure and the vapour phase from the generalized three-reference-fluid tables, gas
// transport properties from low-pressure tables with high-pressure corrections. Tables and
// intermediate results are single precision; the request works in English units.
#include <algorithm>
#include <cmath>

#include "model/COMPDATA.h"
#include "model/SOLVMOD_Model.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"

namespace Chempak {

namespace {

// The functions below pass inputs and results to each other through these two shared objects, so
// their order of calls matters and a result lasts only until the next request overwrites it.
ChempakComponentData& C() { return ComponentData; }
ChempakState& S() { return State; }

// Assigns only a finite result: a step that fails leaves the value as it was.
void Keep(float& target, float value) {
  // NaN and infinity are dropped, so the target may still hold the value of an earlier step or
  // request. Formulas below rely on this instead of testing their inputs.
  if (std::isfinite(value)) target = value;
}

// Four-point weights of a cubic through the points k-1 .. k+2 at fraction d past point k.
void CubicWeights(float d, std::array<float, 4>& w) {
  // The weights sum to 1. At d = 0 they are 0, 1, 0, 0, which returns point k itself; at d = 0.5
  // they are -0.0625, 0.5625, 0.5625, -0.0625. A d outside 0 to 1 extends the same cubic.
  const float d2 = d * d, d3 = d2 * d;
  w[0] = (-2.0f * d + 3.0f * d2 - d3) / 6.0f;
  w[1] = (6.0f - 3.0f * d - 6.0f * d2 + 3.0f * d3) / 6.0f;
  w[2] = (6.0f * d + 3.0f * d2 - 3.0f * d3) / 6.0f;
  w[3] = (d3 - d) / 6.0f;
}

// The comparison is negated so that NaN also ends at the low limit, and the limits are applied
// before the cast, so a huge value is never converted to 16 bits. Cubic callers pass 2 and 9,
// which keeps points k-1 to k+2 within slots 1 to 11.
std::int16_t LimitedIndex(float x, int low, int high) {
  const float k = std::floor(x);
  if (!(k >= static_cast<float>(low))) return static_cast<std::int16_t>(low);
  if (k > static_cast<float>(high)) return static_cast<std::int16_t>(high);
  return static_cast<std::int16_t>(k);
}

float WeightedValue(const Table11& table, std::int16_t k, const std::array<float, 4>& w) {
  float v = 0.0f;
  for (int i = 0; i < 4; ++i) v += w[static_cast<std::size_t>(i)] * table[static_cast<std::size_t>(k - 1 + i)];
  return v;
}

// Value of a gas table (50 K to 1300 K grid) at T.
float GasTableValue(const Table11& table, float T) {
  // The 11 points lie 125 K apart, so 300 K gives x = 3, exactly slot 3. At 1300 K x is 11, k is
  // held at 9 and d becomes 2, for which the weights are 0, 0, 0, 1 and slot 11 is returned.
  const float x = 1.0f + (T - 50.0f) / 125.0f;
  const std::int16_t k = LimitedIndex(x, 2, 9);
  std::array<float, 4> w{};
  CubicWeights(x - static_cast<float>(k), w);
  return WeightedValue(table, k, w);
}

// Grid position on one axis of n points (1-based axis values).
template <std::size_t N>
void AxisPosition(const std::array<float, N>& g, int n, float x, bool high, std::int16_t& start,
                  std::array<float, 4>& w) {
  // Finds the last axis value not above x, which takes the axis to be ascending. It stays 0 when x
  // lies below the whole axis.
  int a = 0;
  for (int i = 1; i <= n; ++i)
    if (g[static_cast<std::size_t>(i)] <= x) a = i;
  // In two-point mode only the first two weights are set afterwards, so the other two must be 0.
  w.fill(0.0f);
  if (high) {
    // The window starts one point before the interval, so x sits in its middle: a = 10 uses points
    // 9 to 12. Near the ends it is shifted inwards to stay on the axis.
    int s = std::clamp(a - 1, 1, n - 3);
    if (x >= g[static_cast<std::size_t>(n)]) s = n - 3;
    start = static_cast<std::int16_t>(s);
    for (int m = 0; m < 4; ++m) {
      // Lagrange weights are used because the axis points need not be evenly spaced. On a grid
      // point that point gets 1 and the others 0.
      float p = 1.0f;
      const float gm = g[static_cast<std::size_t>(s + m)];
      for (int o = 0; o < 4; ++o) {
        if (o == m) continue;
        const float go = g[static_cast<std::size_t>(s + o)];
        p *= (x - go) / (gm - go);
      }
      w[static_cast<std::size_t>(m)] = p;
    }
  } else {
    // Outside the grid the end interval is extended.
    a = std::clamp(a, 1, n - 1);
    start = static_cast<std::int16_t>(a);
    const float g0 = g[static_cast<std::size_t>(a)], g1 = g[static_cast<std::size_t>(a + 1)];
    w[0] = (g1 - x) / (g1 - g0);
    w[1] = (x - g0) / (g1 - g0);
  }
}

// Liquid viscosity correction for the pressure above the vapour pressure.
void CorrectLiquidViscosity() {
  auto& s = S();
  const auto& c = CorrelationData.LiquidViscosityCoefs;
  float tr = s.T / C().Tc();
  // The critical temperature itself is avoided by a step to the side of the current phase.
  if (tr == 1.0f) tr = s.Phase == 1 ? 0.99f : 1.01f;
  const float A = c[1] + c[2] / (c[3] * std::pow(tr, c[4]) + c[5]);
  const float D = c[6] / (std::pow(c[7] - std::pow(tr, c[8]), c[9]) + c[10]);
  float Cs = 0.0f;
  for (int i = 1; i <= 8; ++i) Cs += c[static_cast<std::size_t>(10 + i)] * std::pow(tr, static_cast<float>(i - 1));
  // Below the vapour pressure this is negative, and raising it to a fractional power gives NaN.
  // Keep then leaves the uncorrected viscosity in place.
  const float dpr = (s.p - s.Pv) / C().Pc();
  Keep(s.LiquidMu, s.LiquidMu * (1.0f + D * std::pow(dpr / 2.118f, A)) / (1.0f + C().Omega * Cs * dpr));
}

void LiquidTransportAndHeat() {
  // The specific heat and conductivity tables are read with the current table weights, so the
  // caller sets these for s.T beforehand.
  auto& s = S();
  if (s.LiquidViscosity) {
    Keep(s.LiquidMu, InterpChempakLinearTable());
    // The correction applies only from a tenth of the critical pressure away from saturation. With
    // Pc = 4 MPa that is a difference of 0.4 MPa or more.
    if (s.PressureCorrection && !s.NearCritical && std::fabs(s.p - s.Pv) >= 0.1f * C().Pc()) CorrectLiquidViscosity();
  }
  if (s.LiquidSpecificHeat && !s.NearCritical) Keep(s.LiquidCp, InterpChempakTable16());
  if (s.LiquidConductivity) Keep(s.LiquidK, InterpChempakTable18());
}

void VaporEvaluation() {
  auto& s = S();
  // This must run first, because the conductivity is computed from the vapour volume it stores.
  CalcChempakGasProperties();
  if (s.VaporViscosity) CalcChempakVaporViscosity();
  if (s.VaporConductivity) CalcChempakVaporConductivity();
}

}  // namespace

// Uses whatever temperature SetChempakTempInterpolation was last called with, not s.T.
float TableValue(const Table11& table) { return WeightedValue(table, S().TableIndex, S().TableWeights); }

void SetChempakTempInterpolation(float T) {
  auto& s = S();
  // Tmin maps to 1 and Tmax to 11, since Step is a tenth of the range. Step must therefore be set
  // before the first call.
  const float x = 1.0f + (T - C().Tmin()) / C().Step;
  s.TableIndex = LimitedIndex(x, 2, 9);
  CubicWeights(x - static_cast<float>(s.TableIndex), s.TableWeights);
}

float InterpChempakLiquidDensity() { return TableValue(C().Density); }

// The table holds ln(Pv/Pc), hence the exponential. As a side effect the shared table weights move
// to T and Pv is stored, so a caller that needs another temperature afterwards has to set the
// weights again.
float InterpChempakVaporPressure(float T) {
  SetChempakTempInterpolation(T);
  const float pv = C().Pc() * std::exp(TableValue(C().LnReducedPv));
  Keep(S().Pv, pv);
  return pv;
}

// The table holds specific heat times (1 - T/Tc), which the division undoes. At Tc the divisor is
// 0 and Keep in the callers rejects the non-finite result.
float InterpChempakTable16() { return TableValue(C().SpecHeat) / (1.0f - S().T / C().Tc()); }

float InterpChempakLinearTable() {
  const auto& d = C();
  const float T = S().T;
  // This one interpolates between two points and finds its own index, so it depends on s.T and not
  // on the shared weights.
  const std::int16_t k = LimitedIndex(1.0f + (T - d.Tmin()) / d.Step, 1, 10);
  const float tk = d.Tmin() + static_cast<float>(k - 1) * d.Step;
  const float muK = d.Viscosity[static_cast<std::size_t>(k)], muK1 = d.Viscosity[static_cast<std::size_t>(k + 1)];
  // ln(viscosity) is taken as linear in 1/T. With 4 at 300 K and 1 at 400 K, the point halfway in
  // 1/T, about 342.9 K, gives 2, the geometric mean.
  const float B = std::log(muK / muK1) / (1.0f / tk - 1.0f / (tk + d.Step));
  return std::exp(std::log(muK) - B / tk + B / T);
}

float InterpChempakTable18() {
  auto& s = S();
  float k = TableValue(C().Conductivity);
  if (s.PressureCorrection) {
    const float tr = s.T / C().Tc(), pr = s.p / C().Pc();
    // Within 0.1 of the saturation pressure, in reduced terms, the table value stands. Otherwise
    // it is scaled: at Tr = 1 and Pr = 1 the factor is 0.98 + 0.0079 + 0.0203, about 1.008.
    if (!(std::fabs(pr - s.Pv / C().Pc()) < 0.1f))
      k = k * (0.98f + 0.0079f * pr * std::pow(tr, 1.4f) + 0.63f * std::pow(tr, 1.2f) * pr / (30.0f + pr));
  }
  return k;
}

// Inverts the vapour pressure interpolation: it finds the temperature at which the same four-point
// cubic gives ln(Pr). Pr must be set before the call; Tsat and Tr are stored.
float FindChempakSatTemperature() {
  auto& s = S();
  const auto& d = C();
  const auto& P = d.LnReducedPv;
  const float y = std::log(s.Pr);
  float tsat;
  // Pressures outside the table give its end temperatures instead of an extrapolation.
  if (y <= P[1]) {
    tsat = d.Tmin();
  } else if (y >= P[11]) {
    tsat = d.Tc();
  } else {
    int i = 1;
    while (i < 10 && !(P[static_cast<std::size_t>(i)] <= y && y < P[static_cast<std::size_t>(i + 1)])) ++i;
    // The search can end at interval 1 or 10, where a four-point window would leave the table, so
    // the window is moved inwards.
    const int k = std::clamp(i, 2, 9);
    const float f = P[static_cast<std::size_t>(k - 1)], g = P[static_cast<std::size_t>(k)],
                h = P[static_cast<std::size_t>(k + 1)], e = P[static_cast<std::size_t>(k + 2)];
    // These are the weights of CubicWeights regrouped by powers of d, so both directions follow
    // one curve and a temperature turned into a pressure comes back.
    const float c3 = -f / 6.0f + g / 2.0f - h / 2.0f + e / 6.0f;
    const float c2 = f / 2.0f - g + h / 2.0f;
    const float c1 = -f / 3.0f - g / 2.0f + h - e / 6.0f;
    // Newton's method starts from the straight line between points k and k+1. The loop has a fixed
    // length and no convergence test.
    float dd = (y - g) / (h - g), previous = dd;
    for (int n = 0; n < 11; ++n) {
      previous = dd;
      const float value = g + c1 * dd + c2 * dd * dd + c3 * dd * dd * dd;
      const float slope = c1 + 2.0f * c2 * dd + 3.0f * c3 * dd * dd;
      dd = dd - (value - y) / slope;
    }
    // previous is the value after ten updates. With k = 4 and a fraction of 0.5 the temperature is
    // Tmin + 3.5 steps.
    tsat = d.Tmin() + d.Step * (previous + static_cast<float>(k - 1));
  }
  Keep(s.Tsat, tsat);
  s.Tr = s.Tsat / d.Tc();
  return s.Tsat;
}

// Has to run before CalcChempakGasProperties whenever enthalpy, entropy or vapour specific heats
// are wanted, as that function adds the ideal-gas parts stored here.
void SetChempakIdealGasInterpolation() {
  auto& s = S();
  const auto& d = C();
  const float x = 1.0f + (s.T - 50.0f) / 125.0f;
  s.IdealIndex = LimitedIndex(x, 2, 9);
  CubicWeights(x - static_cast<float>(s.IdealIndex), s.IdealWeights);
  s.IdealCpValue = WeightedValue(d.IdealCp, s.IdealIndex, s.IdealWeights);
  // Enthalpy and entropy are counted from the reference state. InitChempakComponentState zeroes
  // both reference items first to obtain the raw table values.
  s.IdealHValue = WeightedValue(d.IdealH, s.IdealIndex, s.IdealWeights) - d.Reference[3];
  s.IdealSValue = WeightedValue(d.IdealS, s.IdealIndex, s.IdealWeights) - d.Reference[4];
  s.IdealCvValue = s.IdealCpValue - d.SpecificGasConstant;
}

void InterpChempakReducedTable() {
  auto& s = S();
  const auto& c = CorrelationData;
  const bool high = s.Accuracy == 1;
  s.GridPoints = high ? 4 : 2;
  // Tr and Pr must already describe the wanted state, since the positions found here serve all the
  // generalized tables until the next call.
  AxisPosition(c.ReducedTemperatures, 50, s.Tr, high, s.GridStartT, s.GridWeightsT);
  AxisPosition(c.ReducedPressures, 35, s.Pr, high, s.GridStartP, s.GridWeightsP);
}

float CalcChempakPhaseTerm(const std::vector<float>& table) {
  const auto& s = S();
  // A table that was not loaded in full contributes 0 instead of being read past its end.
  if (table.size() < 50 * 35) return 0.0f;
  float v = 0.0f;
  for (int i = 0; i < s.GridPoints; ++i)
    for (int j = 0; j < s.GridPoints; ++j) {
      const int ti = s.GridStartT + i, pj = s.GridStartP + j;
      // Temperature selects the row of 35 pressures: temperature point 2 with pressure point 3 is
      // element 35 + 2 = 37.
      v += s.GridWeightsT[static_cast<std::size_t>(i)] * s.GridWeightsP[static_cast<std::size_t>(j)] *
           table[static_cast<std::size_t>(35 * (ti - 1) + pj - 1)];
    }
  return v;
}

void CalcChempakGasProperties() {
  auto& s = S();
  const auto& d = C();
  const auto& g = CorrelationData.Grids;
  InterpChempakReducedTable();
  // The third reference fluid takes part only for components flagged as polar.
  const int fluids = d.PolarFlag >= 1 ? 3 : 2;
  const bool liquid = s.Phase == 1;
  for (int k = 1; k <= fluids; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    // Only requested quantities are looked up; the other slots keep values from earlier calls.
    if (liquid) {
      if (s.LiquidDensity) s.SlotVolume[kk] = CalcChempakPhaseTerm(g[kLiquidVolume][kk]);
      if (s.LiquidEnthalpy) s.SlotH[kk] = CalcChempakPhaseTerm(g[kLiquidDH][kk]);
      if (s.LiquidEntropy) s.SlotS[kk] = CalcChempakPhaseTerm(g[kLiquidDS][kk]);
    } else {
      if (s.VaporDensity) s.SlotZ[kk] = CalcChempakPhaseTerm(g[kVaporZ][kk]);
      if (s.VaporEnthalpy) s.SlotH[kk] = CalcChempakPhaseTerm(g[kVaporDH][kk]);
      if (s.VaporEntropy) s.SlotS[kk] = CalcChempakPhaseTerm(g[kVaporDS][kk]);
      if (s.VaporSpecificHeats) {
        s.SlotCp[kk] = CalcChempakPhaseTerm(g[kVaporDCp][kk]);
        s.SlotCv[kk] = CalcChempakPhaseTerm(g[kVaporDCv][kk]);
      }
    }
  }
  auto sum = [&](const std::array<float, 4>& slot) {
    float v = 0.0f;
    for (int k = 1; k <= fluids; ++k) v += d.Weights[static_cast<std::size_t>(k)] * slot[static_cast<std::size_t>(k)];
    return v;
  };
  const float R = CorrelationData.R;
  if (!liquid && s.VaporDensity) {
    s.Z = sum(s.SlotZ);
    // This is V = Z R T / (M p) with T and p written as Tc Tr and Pc Pr, so it follows the reduced
    // state and not s.T and s.p.
    Keep(s.VaporV, R * d.Tc() * (s.Z * s.Tr / s.Pr) / (d.M() * d.Pc()));
  }
  if (liquid && s.LiquidDensity) {
    const float vr = sum(s.SlotVolume);
    Keep(s.LiquidV, R * d.Tc() * vr / (d.M() * d.Pc()));
    s.Z = vr * s.Pr / s.Tr;
  }
  // The sums are formed even when their slots were not refreshed; the request flags below keep
  // such sums out of the results.
  s.SumH = sum(s.SlotH);
  s.SumS = sum(s.SlotS);
  const float rm = d.SpecificGasConstant;
  // Departure, ideal-gas part and offset are added. The offset is the negative departure at the
  // reference state, so the enthalpy is 0 there.
  const float h = rm * d.Tc() * s.SumH + s.IdealHValue + d.Reference[5];
  // The ideal-gas table carries no pressure effect, so the logarithm supplies it, relative to the
  // reference pressure.
  const float entropy = rm * s.SumS + s.IdealSValue + d.Reference[6] - rm * std::log(s.p / d.Reference[2]);
  if (liquid) {
    if (s.LiquidEnthalpy) Keep(s.LiquidH, h);
    if (s.LiquidEntropy) Keep(s.LiquidS, entropy);
  } else {
    if (s.VaporEnthalpy) Keep(s.VaporH, h);
    if (s.VaporEntropy) Keep(s.VaporS, entropy);
    if (s.VaporSpecificHeats) {
      Keep(s.VaporCv, rm * sum(s.SlotCv) + s.IdealCvValue);
      Keep(s.VaporCp, rm * sum(s.SlotCp) + s.IdealCpValue);
    }
  }
}

void CalcChempakVaporViscosity() {
  auto& s = S();
  const auto& d = C();
  const float mu0 = GasTableValue(d.GasViscosity, s.T);
  float mu = mu0;
  // Up to 200,000 Pa the low-pressure table value is used as it is.
  if (s.p > 2.0e5f) {
    const auto& c = CorrelationData.GasViscosityCoefs;
    const float tr = s.T / d.Critical1.Tc, pr = s.p / d.Critical1.Pc, zc1 = d.Critical1.Zc;
    // Both factors stay 1 unless the polarity class or the component number asks for more, and the
    // corrections further down then drop out.
    float fp0 = 1.0f;
    if (d.PolarityClass == 1) fp0 = 1.0f + 30.55f * std::pow(std::fabs(0.292f - zc1), 1.72f);
    if (d.PolarityClass == 2)
      fp0 = 1.0f + 30.55f * std::pow(std::fabs(0.292f - zc1), 1.72f) * (0.96f + 0.1f * (tr - 0.7f));
    float fq0 = 1.0f;
    if (d.Number == 17 && tr < 12.0f) fq0 = 1.28f * (1.0f - 0.00385f * std::pow(12.0f - tr, 2.0f / d.M()));
    if (d.Number == 37 && tr < 12.0f) fq0 = 1.17f * (1.0f - 0.00385f * std::pow(12.0f - tr, 2.0f / d.M()));
    const float z1 = (c[2] + c[3] * std::pow(tr, c[8]) + c[4] * std::exp(c[5] * tr) + c[6] * std::exp(c[7] * tr)) * fp0 * fq0;
    float z2;
    // The high-pressure term has separate formulas at or below the critical temperature and above
    // it. Above, it is built as z1 times a factor.
    if (tr <= 1.0f) {
      const float alpha = 3.262f + 14.98f * std::pow(pr, 5.508f);
      const float beta = 1.39f + 5.746f * pr;
      z2 = 0.6f + 0.76f * std::pow(pr, alpha) + (6.99f * std::pow(pr, beta) - 0.6f) * (1.0f - tr);
    } else {
      const float A = (c[9] / tr) * std::exp(c[10] * std::pow(tr, c[11]));
      const float B = A * (c[12] * tr - c[13]);
      const float Cc = (c[14] / tr) * std::exp(c[15] * std::pow(tr, c[16]));
      const float D = (c[17] / tr) * std::exp(c[18] * std::pow(tr, c[19]));
      const float E = c[20] * std::exp(c[21] * std::pow(tr, c[22]));
      z2 = z1 * (1.0f + A * std::pow(pr, 1.3088f) / (B * std::pow(pr, E) + 1.0f / (1.0f + Cc * std::pow(pr, D))));
    }
    const float y = z2 / z1;
    // With fp0 = fq0 = 1 both fp and fq are 1, and the result is simply the low-pressure viscosity
    // times y.
    const float fp = (1.0f + (fp0 - 1.0f) / (y * y * y)) / fp0;
    const float ly = std::log(y);
    const float fq = (1.0f + (fq0 - 1.0f) * (1.0f / y - 0.007f * ly * ly * ly * ly)) / fq0;
    mu = mu0 * y * fp * fq;
  }
  Keep(s.VaporMu, mu);
}

void CalcChempakVaporConductivity() {
  auto& s = S();
  const auto& d = C();
  const auto& c = CorrelationData.GasConductivityCoefs;
  const float l0 = GasTableValue(d.GasConductivity, s.T);
  const float M = d.M(), omega = d.Omega;
  const float tr = s.T / d.Critical2.Tc;
  // Converts m3/kg to cm3/mol: with M = 44 and 0.5 m3/kg the result is 22,000. VaporV has to be
  // current, which SetChempakDerivedRequests ensures by requesting the vapour density too.
  const float V = 1000.0f * M * s.VaporV;
  const float Vc = 1000.0f * M * d.Critical2.vc;
  // The limits on temperature and volume apply to theta and phi only; the density below uses the
  // unlimited volume.
  const float tp = std::min(tr, 2.0f);
  const float vp = std::clamp(V / Vc, 0.5f, 2.0f);
  const float theta = 1.0f + (omega - 0.011f) * (c[1] + c[2] * std::log(tp) + (c[3] + c[4] / tp) * (vp - 0.5f));
  const float phi =
      (1.0f + (omega - 0.011f) * (c[5] * (vp + c[6]) + c[7] * (vp + c[8]) * std::log(tp))) * 0.288f / d.Zc;
  const float f = d.Critical2.Tc * theta / 190.4f;
  const float h = Vc * phi / 99.2f;
  const float rho0 = 16.04f * h / V;
  const float t0 = s.T / f;
  // The pointers start one element early so that the indices count from 1: j[1] is c[18], j[7] is
  // c[24], and dd[1] to dd[4] are c[25] to c[28].
  const float* j = &c[17];  // j1 .. j7 at j[1] .. j[7]
  const float* dd = &c[24];
  const float dl = dd[1] + dd[2] * (dd[3] - std::log(t0 / dd[4])) * (dd[3] - std::log(t0 / dd[4]));
  const float l1 = dl * rho0;
  const float dlam = std::exp(j[1] + j[2] / t0) *
                     (std::exp((j[3] + j[4] / std::pow(t0, 1.5f)) * std::pow(rho0, 0.1f) +
                               (6.1843f * rho0 - 1.0f) * std::sqrt(rho0) * (j[5] + j[6] / t0 + j[7] / (t0 * t0))) -
                      1.0f) /
                     1000.0f;
  const float fl = std::sqrt(f * 16.04f / M) * std::pow(h, -0.66667f);
  // At vanishing density both l1 and dlam go to 0, which leaves the low-pressure value l0.
  Keep(s.VaporK, l0 + (l1 + dlam) * fl);
}

// For Tc = 500 K the flag is on between 495 and 505 K. It depends on Tr, so Tr is set first.
void SetChempakReducedStateFlags() { S().NearCritical = std::fabs(S().Tr - 1.0f) < 0.01f; }

void SetChempakDerivedRequests() {
  auto& s = S();
  s.PressureCorrection = true;
  s.Departures = s.LiquidEnthalpy || s.LiquidEntropy;
  s.IdealGas = s.LiquidEnthalpy || s.LiquidEntropy || s.VaporEnthalpy || s.VaporEntropy || s.VaporSpecificHeats;
  // The conductivity formula needs the vapour volume, even if the caller did not ask for density.
  if (s.VaporConductivity) s.VaporDensity = true;
}

// Reads user components straight from their tables at s.T, with no pressure correction. The
// weights are set first because nearly all the reads below use them; the viscosity finds its own
// interval.
void CalcChempakLiquidProperties() {
  auto& s = S();
  const auto& d = C();
  SetChempakTempInterpolation(s.T);
  if (s.LiquidDensity) {
    Keep(s.LiquidRho, TableValue(d.Density));
    Keep(s.LiquidV, 1.0f / s.LiquidRho);
  }
  if (s.LiquidEnthalpy) Keep(s.LiquidH, TableValue(d.Enthalpy));
  if (s.LiquidEntropy) Keep(s.LiquidS, TableValue(d.Entropy));
  if (s.LiquidViscosity) Keep(s.LiquidMu, InterpChempakLinearTable());
  if (s.LiquidConductivity) Keep(s.LiquidK, TableValue(d.Conductivity));
  if (s.LiquidSpecificHeat) Keep(s.LiquidCp, InterpChempakTable16());
}

// Range errors are recorded but do not stop the calculation. Later tests overwrite earlier ones,
// so a temperature too low together with a pressure too high reports 4.
void CalcChempakLiquidState() {
  auto& s = S();
  const auto& d = C();
  if (IsUserComponent(d.Number)) {
    if (s.T < d.Tmin()) s.ErrorCode = 1;
    if (s.T > d.Tmax()) s.ErrorCode = 2;
    CalcChempakLiquidProperties();
    return;
  }
  if (s.Mode == 1) {
    if (s.T < d.Tmin()) s.ErrorCode = 1;
    // 1300 K is the end of the gas table grid.
    if (s.T > 1300.0f) s.ErrorCode = 2;
    if (s.p < d.PMin) s.ErrorCode = 3;
    if (s.p > d.PMax) s.ErrorCode = 4;
    s.Tr = s.T / d.Tc();
    s.Pr = s.p / d.Pc();
  } else if (s.SolveFor == 1) {
    if (s.T < d.Tmin()) s.ErrorCode = 1;
    if (s.T > d.Tc()) s.ErrorCode = 2;
    s.Tr = s.T / d.Tc();
    // On the saturation line only one of pressure and temperature is given; the other is derived
    // here, before the properties are computed from the pair.
    s.p = InterpChempakVaporPressure(s.T);
    s.Pr = s.p / d.Pc();
  } else {
    if (s.p < d.PMin) s.ErrorCode = 3;
    if (s.p > d.Pc()) s.ErrorCode = 4;
    s.Pr = s.p / d.Pc();
    s.T = FindChempakSatTemperature();
    s.Tr = s.T / d.Tc();
  }
  CalcChempakProperties();
}

void CalcChempakProperties() {
  auto& s = S();
  const auto& d = C();
  // Comes first because the enthalpy, entropy and specific heats computed below include the
  // ideal-gas values.
  if (s.IdealGas) SetChempakIdealGasInterpolation();
  if (s.Mode == 1 && s.Phase == 1) {
    // Generalized liquid volume at saturation and at the state: their difference corrects
    // the saturated density from the table for the pressure.
    const float pState = s.Pr;
    s.Tr = s.T / d.Tc();
    // Relies on Pv already belonging to s.T; GetChempakProperty computes it for the liquid phase
    // before coming here.
    s.Pr = s.Pv / d.Pc();
    CalcChempakGasProperties();
    const float va = s.LiquidV;
    s.Pr = pState;
    // The pass at the real pressure has to be the second one, since it also leaves the final
    // enthalpy and entropy in the state.
    CalcChempakGasProperties();
    const float vb = s.LiquidV;
    SetChempakTempInterpolation(s.T);
    if (s.LiquidDensity) {
      float v = 1.0f / InterpChempakLiquidDensity();
      // With a table volume of 0.00100, va = 0.00110 and vb = 0.00108, the corrected volume is
      // 0.00098 m3/kg.
      v = v - (va - vb);
      Keep(s.LiquidV, v);
      Keep(s.LiquidRho, 1.0f / v);
    }
    LiquidTransportAndHeat();
  } else if (s.Mode == 1) {
    s.Tr = s.T / d.Tc();
    s.Pr = s.p / d.Pc();
    SetChempakReducedStateFlags();
    VaporEvaluation();
  } else if (s.Phase == 1) {
    s.Tr = s.T / d.Tc();
    s.Pr = s.p / d.Pc();
    SetChempakReducedStateFlags();
    CalcChempakGasProperties();
    SetChempakTempInterpolation(s.T);
    if (s.LiquidDensity) {
      // Replaces the generalized volume just computed by the component's own saturated density.
      Keep(s.LiquidRho, InterpChempakLiquidDensity());
      Keep(s.LiquidV, 1.0f / s.LiquidRho);
    }
    LiquidTransportAndHeat();
  } else {
    s.Tr = s.T / d.Tc();
    s.Pr = s.p / d.Pc();
    VaporEvaluation();
  }
}

// The order is fixed: Step comes before the first interpolation, omega needs the vapour pressure
// at 0.7 Tc, the polar factor needs omega and the density at 0.8 Tc, and the weights need both.
void SetUpChempakComponent() {
  auto& d = C();
  const float R = kGasConstant;
  d.SpecificGasConstant = R / d.M();
  d.Step = (d.Tmax() - d.Tmin()) / 10.0f;
  const float pv = InterpChempakVaporPressure(0.7f * d.Tc());
  // This is -log10(Pv/Pc) - 1 at Tr = 0.7, since 0.434294 is 1/ln 10. A ratio of 0.05 gives 1.301
  // - 1 = 0.301.
  d.Omega = -0.434294f * std::log(pv / d.Pc()) - 1.0f;
  SetChempakTempInterpolation(0.8f * d.Tc());
  const float v = 1.0f / InterpChempakLiquidDensity();
  const float zr = d.Pc() * v * d.M() / (R * d.Tc());
  const float w = d.Omega;
  d.PolarFactor = std::fabs(w) > 0.344f ? 6.68f - 4.15f * w + 2.8f * w * w - 50.0f * zr
                                         : 5.973f - 2.464f * w - 45.05f * zr;
  if (d.PolarFlag != 0) {
    d.Weights[3] = d.PolarFactor;
    // The weights add up to 1, and 0.3978 times the second plus 0.344 times the third gives back
    // the component's omega. Without polarity, an omega of 0.1989 gives weights of 0.5 and 0.5.
    d.Weights[2] = w / 0.3978f - d.PolarFactor * 0.344f / 0.3978f;
    d.Weights[1] = 1.0f - d.Weights[2] - d.Weights[3];
  } else {
    d.Weights[2] = w / 0.3978f;
    d.Weights[1] = 1.0f - d.Weights[2];
    d.Weights[3] = 0.0f;
  }
  d.Zc = d.Pc() * d.vc() * d.M() / (R * d.Tc());
  // For a component set up here both critical sets are its own constants.
  d.Critical1 = {d.Tc(), d.Pc(), d.vc(), d.Zc};
  d.Critical2 = d.Critical1;
}

// Fixes the zero point of enthalpy and entropy. It needs the step, weights and gas constant from
// SetUpChempakComponent, and leaves all request flags on.
void InitChempakComponentState() {
  auto& s = S();
  auto& d = C();
  s.LiquidDensity = s.VaporDensity = s.LiquidEnthalpy = s.LiquidEntropy = s.VaporEnthalpy = s.VaporEntropy =
      s.VaporSpecificHeats = s.LiquidSpecificHeat = s.LiquidViscosity = s.VaporViscosity = s.LiquidConductivity =
          s.VaporConductivity = true;
  s.PressureCorrection = s.Departures = s.IdealGas = true;
  s.Accuracy = 1;
  const float t0 = std::max(d.Tmin(), 273.15f);
  s.T = t0;
  if (t0 < d.Tc()) SetChempakTempInterpolation(t0);
  // With both items at 0 the next call returns the raw table values, which then become the
  // reference. The state values are zeroed afterwards because they are now counted from that
  // point.
  d.Reference[3] = 0.0f;
  d.Reference[4] = 0.0f;
  SetChempakIdealGasInterpolation();
  d.Reference[3] = s.IdealHValue;
  d.Reference[4] = s.IdealSValue;
  s.IdealHValue = 0.0f;
  s.IdealSValue = 0.0f;
  d.Reference[1] = t0;
  bool secondCase = false;
  // A component with its critical point below 273.15 K is referred to the vapour at 101,325 Pa,
  // the others to the liquid phase at the vapour pressure at t0. If Tc is not above t0, a fixed
  // 100 Pa stands in.
  if (d.Tc() < 273.15f) {
    s.p = d.Reference[2] = 101325.0f;
    s.Tr = t0 / d.Tc();
    s.Pr = 101325.0f / d.Pc();
    s.Mode = 1;
    s.Phase = 2;
  } else {
    secondCase = true;
    float p0 = 100.0f;
    if (d.Tc() > t0) {
      p0 = InterpChempakVaporPressure(t0);
      s.p = p0;
    }
    d.Reference[2] = p0;
    s.Tr = t0 / d.Tc();
    s.Pr = p0 / d.Pc();
    s.Mode = 2;
    s.Phase = 1;
  }
  CalcChempakGasProperties();
  // Only the departure sums of the call above are used. Their negatives become the offsets that
  // cancel them at the reference state.
  d.Reference[5] = -d.SpecificGasConstant * d.Tc() * s.SumH;
  d.Reference[6] = -d.SpecificGasConstant * s.SumS;
  if (secondCase && d.Number == 38) d.Reference[6] += 1644.0f;
}

double GetChempakProperty(std::int16_t code, double pressurePsia, double temperatureR, std::int32_t question,
                          std::int16_t& errorCode, std::int16_t phase, std::int16_t includeSolids, float fluidIndex) {
  auto& s = S();
  const auto& d = C();
  // Rankine to kelvin and psia to pascal: 14.696 psia becomes about 101,325 Pa.
  s.T = static_cast<float>(temperatureR / 1.8);
  s.p = static_cast<float>(pressurePsia / 0.0001450377);
  s.Mode = 1;
  // The compressed-liquid calculation takes its saturation pressure from here.
  if (phase == 0) InterpChempakVaporPressure(s.T);
  if (question != 0) {
    s.Mode = 2;
    // If both pressure and temperature are positive this stays 0, and the state calculation then
    // treats the pressure as given and finds the temperature. If neither is, the value 2 wins.
    s.SolveFor = 0;
    if (pressurePsia <= 0.0) s.SolveFor = 1;
    if (temperatureR <= 0.0) s.SolveFor = 2;
  }
  s.ErrorCode = 0;
  s.LiquidDensity = s.VaporDensity = s.LiquidEnthalpy = s.LiquidEntropy = s.VaporEnthalpy = s.VaporEntropy =
      s.VaporSpecificHeats = s.LiquidSpecificHeat = s.LiquidViscosity = s.VaporViscosity = s.LiquidConductivity =
          s.VaporConductivity = false;
  s.PressureCorrection = s.Departures = s.IdealGas = false;
  // Any phase other than 0 or 1 keeps the phase of the previous request.
  if (phase == 0) s.Phase = 1;
  if (phase == 1) s.Phase = 2;
  // A user component has liquid tables only and answers its liquid properties in either phase.
  const bool liquid = s.Phase == 1 || IsUserComponent(d.Number);
  switch (code) {
    case 2: (liquid ? s.LiquidDensity : s.VaporDensity) = true; break;
    case 3: (liquid ? s.LiquidEnthalpy : s.VaporEnthalpy) = true; break;
    case 4: (liquid ? s.LiquidEntropy : s.VaporEntropy) = true; break;
    case 5: (liquid ? s.LiquidSpecificHeat : s.VaporSpecificHeats) = true; break;
    case 6: (liquid ? s.LiquidViscosity : s.VaporViscosity) = true; break;
    case 7: (liquid ? s.LiquidConductivity : s.VaporConductivity) = true; break;
    default: break;
  }
  s.Accuracy = COMPDATA::SysProps.InterpolationType;
  s.FractionBasis = COMPDATA::SysProps.FractionUnitsType;
  // Must follow the flag settings and precede the calculation, because it adds the intermediate
  // quantities the requested property needs.
  SetChempakDerivedRequests();
  CalcChempakLiquidState();

  double value = 0.0;
  switch (code) {
    case 0:
      if (question == -1) value = s.Pv;
      if (question == 1) value = d.PMax;
      if (question == 2) value = d.PMin;
      break;
    case 1:
      if (question == -1) value = s.Tsat;
      if (question == 1) value = liquid ? d.Tmax() : 2340.0 / 1.8;
      if (question == 2) value = d.Tmin();
      break;
    // Density is taken from the stored volume, which for the liquid already includes the pressure
    // correction.
    case 2: value = liquid ? 1.0 / static_cast<double>(s.LiquidV) : 1.0 / static_cast<double>(s.VaporV); break;
    case 3: value = liquid ? s.LiquidH : s.VaporH; break;
    case 4: value = liquid ? s.LiquidS : s.VaporS; break;
    case 5: value = liquid ? s.LiquidCp : s.VaporCp; break;
    case 6: value = liquid ? s.LiquidMu : s.VaporMu; break;
    case 7: value = liquid ? s.LiquidK : s.VaporK; break;
    default: break;
  }

  // The index is truncated, so 2.7 selects fluid 2, and anything below 1 skips the effect of
  // solids.
  const int index = static_cast<int>(fluidIndex);
  if (index > 0 && includeSolids != 0) {
    if (CFluid* fluid = COMPDATA::SysProps.Fluid(index)) {
      switch (code) {
        case 2: value = fluid->GetSolidEffect(0, value, "kg/m3", temperatureR, "deg. R"); break;
        case 6: value = fluid->GetSolidEffect(1, value, "kg/sec-m", temperatureR, "deg. R"); break;
        // The solids routine gets specific heat in kJ, hence the factor of 1000 in both
        // directions.
        case 5: value = fluid->GetSolidEffect(2, value / 1000.0, "kJ/kg-K", temperatureR, "deg. R") * 1000.0; break;
        case 7: value = fluid->GetSolidEffect(3, value, "W/m-K", temperatureR, "deg. R"); break;
        default: break;
      }
    }
  }

  switch (code) {
    case 0: value *= 0.0001450377; break;
    // The gas limit is returned as exactly 2340 deg. R instead of a rounded conversion of 1300 K.
    case 1: value = (question == 1 && !liquid) ? 2340.0 : value * 1.8; break;
    case 2: value *= 0.06242796548856326; break;
    case 3: value *= 0.0004299225400442615; break;
    case 4:
    case 5: value *= 0.00023884585558014526; break;
    case 6: value *= 0.6719690688969898; break;
    case 7: value *= 0.5781760768583655; break;
    default: break;
  }

  // A question about limits does not depend on the state passed in, so range errors from that
  // state are cleared.
  if (question == 1 || question == 2) s.ErrorCode = 0;
  errorCode = s.ErrorCode;
  switch (errorCode) {
    // Only the limit that was exceeded is published, in deg. R or psia, so the others keep earlier
    // values.
    case 1: SOLVMOD::RangeLimitMinTemperature = d.Tmin() * 1.8f; break;
    case 2:
      if (IsUserComponent(d.Number))
        SOLVMOD::RangeLimitMaxTemperature = d.Tmax() * 1.8f;
      else
        SOLVMOD::RangeLimitMaxTemperature = s.Mode == 1 ? 2340.0f : d.Tc() * 1.8f;
      break;
    case 3: SOLVMOD::RangeLimitMinPressure = static_cast<float>(d.PMin * 0.0001450377); break;
    case 4:
      SOLVMOD::RangeLimitMaxPressure = static_cast<float>((s.Mode == 1 ? d.PMax : d.Pc()) * 0.0001450377);
      break;
    default: break;
  }
  // A failed calculation answers 0. The error code reports range errors only and can be 0 in that
  // case.
  return std::isfinite(value) ? value : 0.0;
}

}  // namespace Chempak
