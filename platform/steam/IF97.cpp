/*
 * Computes water and steam properties by summing coefficient tables for a dimensionless energy
 * function and combining its derivatives. Region picks the equation: regions 1, 2 and 5 are
 * explicit in pressure and temperature, while region 3 is explicit in density, so a pressure there
 * is first turned into a density by a root search. StateAt runs that whole path and SaturatedState
 * runs its counterpart along the saturation line. Both end in the dimensionless terms of
 * ReducedTermsPT or ReducedTermsRhoT, which are then scaled to units.
 */
#include "platform/steam/IF97.h"

#include <cmath>
#include <iterator>

#include "platform/steam/IF97Tables.h"

namespace IF97 {
namespace {

using Tables::IdealTerm;
using Tables::Term;

// x^k for an integer k, by repeated multiplication.
double IntPower(double x, int k) {
  if (k == 0) return 1.0;
  const bool negative = k < 0;
  unsigned int e = static_cast<unsigned int>(negative ? -k : k);
  double result = 1.0;
  double base = x;
  // Squares the base once per bit of the exponent: for x^5 (binary 101) the result takes x, skips
  // x^2 and takes x^4.
  while (e != 0) {
    if (e & 1U) result *= base;
    base *= base;
    e >>= 1U;
  }
  return negative ? 1.0 / result : result;
}

// Sum of n x^I y^J, or one of its first and second derivatives in x (D1) and y (D2),
// over the terms [first, last).
double PolySum(const Term* first, const Term* last, Part part, double x, double y) {
  double sum = 0.0;
  for (const Term* t = first; t != last; ++t) {
    const int I = t->I;
    const int J = t->J;
    switch (part) {
      case Part::F:
        sum += t->n * IntPower(x, I) * IntPower(y, J);
        break;
      case Part::D1:
        // The test matters at x = 0: a term with I = 0 would otherwise add 0 times 1/0, a NaN,
        // instead of nothing. The other derivatives are guarded for the same reason.
        if (I != 0) sum += t->n * I * IntPower(x, I - 1) * IntPower(y, J);
        break;
      case Part::D11:
        if (I != 0 && I != 1) sum += t->n * I * (I - 1) * IntPower(x, I - 2) * IntPower(y, J);
        break;
      case Part::D2:
        if (J != 0) sum += t->n * IntPower(x, I) * J * IntPower(y, J - 1);
        break;
      case Part::D22:
        if (J != 0 && J != 1) sum += t->n * IntPower(x, I) * J * (J - 1) * IntPower(y, J - 2);
        break;
      case Part::D12:
        if (I != 0 && J != 0) sum += t->n * I * IntPower(x, I - 1) * J * IntPower(y, J - 1);
        break;
    }
  }
  return sum;
}

// All six parts of sum n x^I y^J in one pass (index by Part), x and y nonzero.
void PolySumAll(const Term* first, const Term* last, double x, double y, double out[6]) {
  for (int k = 0; k < 6; ++k) out[k] = 0.0;
  for (const Term* t = first; t != last; ++t) {
    const int I = t->I;
    const int J = t->J;
    // Starts two powers below the term's own and multiplies up, so three powers cost one IntPower
    // call. For I = 0 the start is 1/x^2, which is why a zero x or y has to go through PolySum
    // instead.
    const double x2 = IntPower(x, I - 2), x1 = x2 * x, x0 = x1 * x;
    const double y2 = IntPower(y, J - 2), y1 = y2 * y, y0 = y1 * y;
    out[0] += t->n * x0 * y0;
    out[1] += t->n * I * x1 * y0;
    out[2] += t->n * I * (I - 1) * x2 * y0;
    out[3] += t->n * x0 * J * y1;
    out[4] += t->n * x0 * J * (J - 1) * y2;
    out[5] += t->n * I * x1 * J * y1;
  }
}

// Ideal-gas part of regions 2 and 5: ln pi + sum n tau^J.
double IdealGas(const IdealTerm* first, const IdealTerm* last, Part part, double pi, double tau) {
  double sum = 0.0;
  switch (part) {
    case Part::F:
      sum = std::log(pi);
      for (const IdealTerm* t = first; t != last; ++t) sum += t->n * IntPower(tau, t->J);
      return sum;
    case Part::D1:
      // The logarithm holds only pi and the sum only tau, so derivatives in pi need no table and
      // the mixed one is zero.
      return 1.0 / pi;
    case Part::D11:
      return -1.0 / (pi * pi);
    case Part::D12:
      return 0.0;
    case Part::D2:
      for (const IdealTerm* t = first; t != last; ++t)
        if (t->J != 0) sum += t->n * t->J * IntPower(tau, t->J - 1);
      return sum;
    case Part::D22:
      for (const IdealTerm* t = first; t != last; ++t)
        if (t->J != 0 && t->J != 1) sum += t->n * t->J * (t->J - 1) * IntPower(tau, t->J - 2);
      return sum;
  }
  return 0.0;
}

// Finds x in [lo, hi] with f(x) = 0, f(lo) and f(hi) of opposite signs, by regula falsi in
// the Illinois variant (the end that stays is given half its weight).
template <class F>
double Bracketed(F f, double lo, double hi, double flo, double fhi) {
  if (flo == 0.0) return lo;
  if (fhi == 0.0) return hi;
  int stays = 0;
  double c = lo;
  for (int k = 0; k < 100; ++k) {
    const double previous = c;
    // The zero of the straight line between the ends: lo = 0, hi = 4, flo = -1, fhi = 3 gives c =
    // 4 / 4 = 1. Opposite signs keep the divisor from being zero.
    c = (lo * fhi - hi * flo) / (fhi - flo);
    const double fc = f(c);
    if (fc == 0.0 || std::fabs(c - previous) <= 1e-14 * std::fabs(c) || hi - lo <= 1e-14 * std::fabs(c)) return c;
    if ((fc < 0.0) == (fhi < 0.0)) {
      hi = c;
      fhi = fc;
      // stays is -1 after hi moved and 1 after lo moved. When the same end moves twice running,
      // the value kept for the other end is halved, which pulls the next c towards it; without
      // this the search can creep in from one side.
      if (stays == -1) flo *= 0.5;
      stays = -1;
    } else {
      lo = c;
      flo = fc;
      if (stays == 1) fhi *= 0.5;
      stays = 1;
    }
  }
  // After 100 rounds the last point is returned as the root.
  return c;
}

}  // namespace

double ReducedPressure(int region, double p) {
  return region == 1 ? p / 16.53 : p;
}

double ReducedTemperature(int region, double T) {
  switch (region) {
    case 1: return 1386.0 / T;
    case 2: return 540.0 / T;
    case 5: return 1000.0 / T;
    // Region 3, and any number not listed above.
    default: return CriticalTemperature / T;
  }
}

double Gibbs(int region, Part part, double pi, double tau, bool residualOnly) {
  using namespace Tables;
  switch (region) {
    case 1: {
      // gamma = sum n (7.1 - pi)^I (tau - 1.222)^J: each derivative in pi changes sign.
      const double value = PolySum(std::begin(kRegion1), std::end(kRegion1), part, 7.1 - pi, tau - 1.222);
      // One derivative in pi brings one factor of -1. D11 brings two, which cancel, so it keeps
      // its sign.
      return (part == Part::D1 || part == Part::D12) ? -value : value;
    }
    case 2: {
      // Only the residual sum takes the shifted tau - 0.5; the ideal-gas sum takes tau itself.
      double value = PolySum(std::begin(kRegion2Residual), std::end(kRegion2Residual), part, pi, tau - 0.5);
      if (!residualOnly) value += IdealGas(std::begin(kRegion2Ideal), std::end(kRegion2Ideal), part, pi, tau);
      return value;
    }
    case 5: {
      double value = PolySum(std::begin(kRegion5Residual), std::end(kRegion5Residual), part, pi, tau);
      if (!residualOnly) value += IdealGas(std::begin(kRegion5Ideal), std::end(kRegion5Ideal), part, pi, tau);
      return value;
    }
    default:
      return 0.0;
  }
}

double Helmholtz(Part part, double delta, double tau) {
  using namespace Tables;
  // The first table entry is the factor of ln(delta), not a power term, so the sum starts at the
  // second entry. The logarithm has no tau in it and adds nothing to D2, D22 and D12.
  const double n1 = kRegion3[0].n;
  double value = PolySum(std::begin(kRegion3) + 1, std::end(kRegion3), part, delta, tau);
  switch (part) {
    case Part::F: value += n1 * std::log(delta); break;
    case Part::D1: value += n1 / delta; break;
    case Part::D11: value -= n1 / (delta * delta); break;
    default: break;
  }
  return value;
}

double SaturationPressure(double T) {
  const double* n = Tables::kSaturation;
  // The saturation line is one equation, quadratic both in theta and in the fourth root of p. Here
  // theta is known, A, B and C are the coefficients for the fourth root, and SaturationTemperature
  // solves the same equation the other way.
  const double theta = T + n[9] / (T - n[10]);
  const double A = theta * theta + n[1] * theta + n[2];
  const double B = n[3] * theta * theta + n[4] * theta + n[5];
  const double C = n[6] * theta * theta + n[7] * theta + n[8];
  const double root = B * B - 4.0 * A * C;
  // Far outside the line the root term vanishes; it is left out rather than giving a NaN.
  const double ratio = root > 0.0 ? 2.0 * C / (-B + std::sqrt(root)) : 2.0 * C / (-B);
  return IntPower(ratio, 4);
}

double SaturationTemperature(double p) {
  const double* n = Tables::kSaturation;
  const double beta = std::pow(p, 0.25);
  const double E = beta * beta + n[3] * beta + n[6];
  const double F = n[1] * beta * beta + n[4] * beta + n[7];
  const double G = n[2] * beta * beta + n[5] * beta + n[8];
  const double D = 2.0 * G / (-F - std::sqrt(F * F - 4.0 * E * G));
  // D is theta at this pressure. Undoing theta = T + n[9] / (T - n[10]) gives T^2 - (n[10] + D) T
  // + n[9] + n[10] D = 0, and the smaller root is the temperature.
  const double root = (n[10] + D) * (n[10] + D) - 4.0 * (n[9] + n[10] * D);
  return root > 0.0 ? (n[10] + D - std::sqrt(root)) / 2.0 : (n[10] + D) / 2.0;
}

double B23Pressure(double T) {
  const double* n = Tables::kB23;
  return n[1] + n[2] * T + n[3] * T * T;
}

double B23Temperature(double p) {
  const double* n = Tables::kB23;
  // The upper branch of p = n[5] + n[3] (T - n[4])^2; a negative quotient gives a NaN.
  return n[4] + std::sqrt((p - n[5]) / n[3]);
}

int Region(double p, double T) {
  // The negated comparisons also turn away a NaN, since it fails both of them.
  if (!(p > 0.0) || p > MaxPressure || !(T >= MinTemperature) || T > MaxTemperature) return 0;
  // Exactly 1073.15 K still belongs to region 2. Above it the pressure limit drops from 100 to 10
  // MPa: 20 MPa gives region 2 at 1000 K but 0 at 1100 K.
  if (T > Region25Temperature) return p > Region5MaxPressure ? 0 : 5;
  if (T <= Region13Temperature) return p >= SaturationPressure(T) ? 1 : 2;
  if (T <= Region2BTemperature) return p > B23Pressure(T) ? 3 : 2;
  return 2;
}

namespace {

// Every part of the Gibbs function of a region: full[] with the ideal-gas part, residual[]
// without it (the same for region 1).
void GibbsAll(int region, double pi, double tau, double full[6], double residual[6]) {
  using namespace Tables;
  if (region == 1) {
    const double x = 7.1 - pi;
    const double y = tau - 1.222;
    // x is zero at pi = 7.1 (about 117 MPa) and y at tau = 1.222 (about 1134 K), both beyond
    // region 1 but possible for a direct caller. The parts are then summed one at a time.
    if (x != 0.0 && y != 0.0) {
      PolySumAll(std::begin(kRegion1), std::end(kRegion1), x, y, full);
      full[1] = -full[1];  // derivatives in pi of (7.1 - pi)^I change sign
      full[5] = -full[5];
    } else {
      for (int k = 0; k < 6; ++k) full[k] = Gibbs(1, static_cast<Part>(k), pi, tau, false);
    }
    for (int k = 0; k < 6; ++k) residual[k] = full[k];
    return;
  }
  const double y = region == 2 ? tau - 0.5 : tau;
  if (pi != 0.0 && y != 0.0) {
    if (region == 2)
      PolySumAll(std::begin(kRegion2Residual), std::end(kRegion2Residual), pi, y, residual);
    else
      PolySumAll(std::begin(kRegion5Residual), std::end(kRegion5Residual), pi, y, residual);
  } else {
    for (int k = 0; k < 6; ++k) residual[k] = Gibbs(region, static_cast<Part>(k), pi, tau, true);
  }
  for (int k = 0; k < 6; ++k) {
    const Part part = static_cast<Part>(k);
    full[k] = residual[k] + (region == 2 ? IdealGas(std::begin(kRegion2Ideal), std::end(kRegion2Ideal), part, pi, tau)
                                         : IdealGas(std::begin(kRegion5Ideal), std::end(kRegion5Ideal), part, pi, tau));
  }
}

void HelmholtzAll(double delta, double tau, double out[6]) {
  using namespace Tables;
  if (delta == 0.0 || tau == 0.0) {
    for (int k = 0; k < 6; ++k) out[k] = Helmholtz(static_cast<Part>(k), delta, tau);
    return;
  }
  PolySumAll(std::begin(kRegion3) + 1, std::end(kRegion3), delta, tau, out);
  const double n1 = kRegion3[0].n;
  out[0] += n1 * std::log(delta);
  out[1] += n1 / delta;
  out[2] -= n1 / (delta * delta);
}

}  // namespace

bool ReducedTermsPT(int region, double p, double T, ReducedTerms& out) {
  if (region != 1 && region != 2 && region != 5) return false;
  const double pi = ReducedPressure(region, p);
  const double tau = ReducedTemperature(region, T);
  out = ReducedTerms{};
  double full[6], res[6];
  GibbsAll(region, pi, tau, full, res);
  const double g = full[0];
  const double gt = full[3];
  const double gtt = full[4];
  if (region == 1) {
    const double gp = full[1];
    const double gpp = full[2];
    const double gpt = full[5];
    const double a = gp - tau * gpt;
    out.volume = pi * gp;
    // gtt and gpp are negative for stable water, so the fraction is negative and brings cv below
    // cp.
    out.cv = -tau * tau * gtt + a * a / gpp;
    out.sound = gp * gp / (a * a / (tau * tau * gtt) - gpp);
  } else {
    const double rp = res[1];
    const double rpp = res[2];
    const double rpt = res[5];
    // The ideal-gas derivatives 1/pi and -1/pi^2 are already multiplied out into the ones in a and
    // b, so low pressure brings no large terms that must cancel. With no residual part a = b = 1,
    // and cv is cp less 1, as for an ideal gas.
    const double a = 1.0 + pi * rp - tau * pi * rpt;
    const double b = 1.0 - pi * pi * rpp;
    out.volume = pi * (1.0 / pi + rp);
    out.cv = -tau * tau * gtt - a * a / b;
    out.sound = (1.0 + 2.0 * pi * rp + pi * pi * rp * rp) / (b + a * a / (tau * tau * gtt));
  }
  out.enthalpy = tau * gt;
  out.entropy = tau * gt - g;
  out.energy = tau * gt - out.volume;
  out.cp = -tau * tau * gtt;
  // out has been filled by now even when the result is false, so the result must be checked before
  // out is used.
  return std::isfinite(out.volume) && out.volume > 0.0;
}

bool ReducedTermsRhoT(double rho, double T, ReducedTerms& out) {
  if (!(rho > 0.0) || !(T > 0.0)) return false;
  const double delta = rho / CriticalDensity;
  const double tau = CriticalTemperature / T;
  double phi[6];
  HelmholtzAll(delta, tau, phi);
  const double f = phi[0];
  const double fd = phi[1];
  const double fdd = phi[2];
  const double ft = phi[3];
  const double ftt = phi[4];
  const double fdt = phi[5];
  const double a = delta * fd - delta * tau * fdt;
  // The slope of pressure with density at constant temperature, over R T. It tends to zero at the
  // critical point, where cp therefore grows without bound.
  const double b = 2.0 * delta * fd + delta * delta * fdd;
  out = ReducedTerms{};
  out.pressure = delta * fd;
  out.volume = out.pressure;
  out.enthalpy = tau * ft + delta * fd;
  out.entropy = tau * ft - f;
  out.energy = tau * ft;
  out.cv = -tau * tau * ftt;
  out.cp = out.cv + a * a / b;
  out.sound = b - a * a / (tau * tau * ftt);
  // Only finiteness is tested: a zero or negative pressure passes, unlike the volume in
  // ReducedTermsPT.
  return std::isfinite(out.pressure);
}

namespace {

void FillState(const ReducedTerms& terms, double T, State& out) {
  const double RT = R * T;
  out.h = terms.enthalpy * RT;
  out.u = terms.energy * RT;
  out.s = terms.entropy * R;
  out.cp = terms.cp * R;
  out.cv = terms.cv * R;
  // R is in kJ, so the 1000 turns R T into J/kg, which is m2/s2. A sound term that is not
  // positive, or is NaN, gives speed 0.
  out.w = terms.sound > 0.0 ? std::sqrt(1000.0 * RT * terms.sound) : 0.0;
}

}  // namespace

bool StateFromPT(int region, double p, double T, State& out) {
  ReducedTerms terms;
  if (!ReducedTermsPT(region, p, T, terms)) return false;
  out = State{};
  out.region = region;
  out.p = p;
  out.T = T;
  // kJ/kg over MPa is 0.001 m3/kg, hence the 1000. A volume term of 1 at 500 K and 1 MPa gives
  // 0.461526 * 500 / 1 / 1000 = 0.230763 m3/kg.
  out.v = terms.volume * R * T / p / 1000.0;
  out.rho = 1.0 / out.v;
  FillState(terms, T, out);
  return true;
}

double Region3Pressure(double rho, double T) {
  const double delta = rho / CriticalDensity;
  const double tau = CriticalTemperature / T;
  // Pressure needs one derivative only, so the root search, which calls this at every step, is
  // spared the other five parts.
  return delta * Helmholtz(Part::D1, delta, tau) * rho * R * T / 1000.0;
}

bool StateFromRhoT(double rho, double T, State& out) {
  ReducedTerms terms;
  if (!ReducedTermsRhoT(rho, T, terms)) return false;
  out = State{};
  out.region = 3;
  out.T = T;
  out.rho = rho;
  out.v = 1.0 / rho;
  out.p = terms.pressure * rho * R * T / 1000.0;
  FillState(terms, T, out);
  return true;
}

bool Region3Density(double p, double T, bool liquidSide, double& rho) {
  // Walk along the isotherm from the dense (or the dilute) end in steps until the pressure
  // crosses p, then close in on the root; the first crossing is the root of that side. Region 3
  // holds no density above about 800 kg/m3; beyond 900 kg/m3 its equation turns back and is
  // not used. Just below the critical temperature the two saturated densities lie close
  // together, and the steps are made small enough not to pass over both.
  auto f = [&](double r) { return Region3Pressure(r, T) - p; };
  const double step = (T < CriticalTemperature && T > CriticalTemperature - 1.5) ? 1.0 : 20.0;
  constexpr double Densest = 900.0;
  constexpr double Lightest = 1.0;
  if (liquidSide) {
    double hi = Densest;
    double fhi = f(hi);
    if (!(fhi > 0.0)) return false;
    // With a step of 20 this tests 880, 860 and so on down to 20. hi and fhi hold the last point
    // still above p, so the first flo at or below zero completes a bracket for Bracketed.
    for (double lo = hi - step; lo >= Lightest; lo -= step) {
      const double flo = f(lo);
      if (flo <= 0.0) {
        rho = Bracketed(f, lo, hi, flo, fhi);
        return true;
      }
      hi = lo;
      fhi = flo;
    }
  } else {
    double lo = Lightest;
    double flo = f(lo);
    if (!(flo < 0.0)) return false;
    // The mirror image from the dilute end: lo is the last point still below p, and a step of 20
    // tests 21, 41 and so on up to 881.
    for (double hi = lo + step; hi <= Densest; hi += step) {
      const double fhi = f(hi);
      if (fhi >= 0.0) {
        rho = Bracketed(f, lo, hi, flo, fhi);
        return true;
      }
      lo = hi;
      flo = fhi;
    }
  }
  return false;
}

bool Region3SaturatedDensities(double T, double& rhoLiquid, double& rhoVapour) {
  if (T < Region13Temperature || T > CriticalTemperature) return false;
  const double ps = SaturationPressure(T);
  // The liquid side is searched first, so rhoLiquid may already be written when the vapour search
  // fails.
  return Region3Density(ps, T, true, rhoLiquid) && Region3Density(ps, T, false, rhoVapour);
}

bool StateAt(double p, double T, State& out) {
  const int region = Region(p, T);
  if (region == 0) return false;
  if (region != 3) return StateFromPT(region, p, T, out);
  // From the critical temperature up one root serves both sides, and the saturation pressure is
  // not evaluated there.
  const bool liquid = T >= CriticalTemperature || p >= SaturationPressure(T);
  double rho = 0.0;
  if (!Region3Density(p, T, liquid, rho)) return false;
  return StateFromRhoT(rho, T, out);
}

bool SaturatedState(double T, bool vapour, State& out) {
  if (!(T >= MinTemperature) || T > CriticalTemperature) return false;
  // The region is passed directly because Region counts a pressure exactly at saturation as liquid
  // and would not lead to the vapour.
  if (T <= Region13Temperature) return StateFromPT(vapour ? 2 : 1, SaturationPressure(T), T, out);
  double rhoL = 0.0;
  double rhoV = 0.0;
  if (!Region3SaturatedDensities(T, rhoL, rhoV)) return false;
  return StateFromRhoT(vapour ? rhoV : rhoL, T, out);
}

double Viscosity(double T, double rho) {
  static constexpr double H[4] = {1.000000, 0.978197, 0.579829, -0.202354};
  static constexpr double Hij[6][7] = {
      {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.04176610, 0, 0},
      {0.3205656, 0.7317883, -1.070786, 0.4605040, 0, -0.01578386, 0},
      {0, 1.241044, -1.263184, 0.2340379, 0, 0, 0},
      {0, 1.476783, 0, -0.4924179, 0.1600435, 0, -0.003629481},
      {-0.7782567, 0, 0, 0, 0, 0, 0},
      {0.1885447, 0, 0, 0, 0, 0, 0},
  };
  // These scales belong to the fitted coefficients and differ slightly from the critical constants
  // in the header; using those instead would shift the results.
  const double t = T / 647.226;
  const double r = rho / 317.763;
  double sum0 = 0.0;
  for (int i = 0; i < 4; ++i) sum0 += H[i] / IntPower(t, i);
  const double mu0 = std::sqrt(t) / sum0;
  double sum1 = 0.0;
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 7; ++j)
      if (Hij[i][j] != 0.0) sum1 += Hij[i][j] * IntPower(1.0 / t - 1.0, i) * IntPower(r - 1.0, j);
  // At zero density the exponent is zero and the factor 1, which leaves the dilute-gas value mu0.
  const double mu1 = std::exp(r * sum1);
  return 55.071e-6 * mu0 * mu1;
}

double ThermalConductivity(double T, double rho) {
  static constexpr double a[4] = {0.0102811, 0.0299621, 0.0156146, -0.00422464};
  constexpr double b0 = -0.397070, b1 = 0.400302, b2 = 1.060000, B1 = -0.171587, B2 = 2.392190;
  constexpr double d1 = 0.0701309, d2 = 0.0118520, d3 = 0.00169937, d4 = -1.0200;
  constexpr double C1 = 0.642857, C2 = -4.11717, C3 = -6.17937, C4 = 0.00308976, C5 = 0.0822994,
                   C6 = 10.0932;
  const double t = T / 647.26;
  const double r = rho / 317.7;
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) sum += a[k] * IntPower(t, k);
  const double lambda0 = std::sqrt(t) * sum;
  // At zero density this all but vanishes: 1.06 * exp(-0.171587 * 2.39219^2) is about 0.39707,
  // which cancels b0.
  const double lambda1 = b0 + b1 * r + b2 * std::exp(B1 * (r + B2) * (r + B2));
  // C4 keeps dT above zero at t = 1, where the negative powers of it below would otherwise be
  // infinite.
  const double dT = std::fabs(t - 1.0) + C4;
  const double Q = 2.0 + C5 / std::pow(dT, 0.6);
  const double S = t >= 1.0 ? 1.0 / dT : C6 / std::pow(dT, 0.6);
  const double dLambda = (d1 / IntPower(t, 10) + d2) * std::pow(r, 1.8) * std::exp(C1 * (1.0 - std::pow(r, 2.8))) +
                         d3 * S * std::pow(r, Q) * std::exp((Q / (1.0 + Q)) * (1.0 - std::pow(r, 1.0 + Q))) +
                         d4 * std::exp(C2 * std::pow(t, 1.5) + C3 / IntPower(r, 5));
  return lambda0 + lambda1 + dLambda;
}

}  // namespace IF97
