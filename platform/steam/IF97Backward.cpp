/*
 * Gives temperature, pressure, volume or enthalpy straight from pairs such as (p, h), (p, s) or
 * (h, s), without iterating. Each fit is a constant Equation, which pairs a coefficient table with
 * its scales, shifts and final transform, and Evaluate works them all out in the same way. The
 * public functions choose the subregion where a region has several and then call Evaluate. They do
 * not test whether the state lies in the region they are named for, so the caller must have
 * settled that first.
 */
#include "platform/steam/IF97Backward.h"

#include <cmath>
#include <iterator>

#include "platform/steam/IF97BackwardTables.h"

namespace IF97 {
namespace {

using BackwardTables::BackwardTerm;

double Power(double x, double e) {
  // Whole exponents are multiplied out and fractional ones go to std::pow, which gives a NaN for a
  // negative base. The exponent must fit an int for this cast.
  const int k = static_cast<int>(e);
  if (static_cast<double>(k) != e) return std::pow(x, e);
  double result = 1.0;
  double base = k < 0 ? 1.0 / x : x;
  for (unsigned int m = static_cast<unsigned int>(k < 0 ? -k : k); m != 0; m >>= 1U) {
    if (m & 1U) result *= base;
    base *= base;
  }
  return result;
}

// One backward equation: result / result* = F(sum n X^I Y^J) with X = x/x* + a (or 1/(x/x*) + a)
// and Y = y/y* + b (or c - y/y*).
struct Equation {
  const BackwardTerm* first;
  const BackwardTerm* last;
  double xStar, a;
  double yStar, b;
  // When set, this replaces b altogether.
  double c = 0.0;          // nonzero: the second factor is (c - y/y*)
  double resultStar = 1.0;
  int power = 1;            // 4: the sum is raised to the fourth power
  bool reciprocal = false;  // the sum is result*/result
  bool logarithm = false;   // the sum is ln(result/result*)
  bool xInverse = false;    // the first factor is 1/(x/x*) + a
};

template <std::size_t N>
Equation Make(const BackwardTerm (&terms)[N], double xStar, double a, double yStar, double b, double resultStar) {
  // The table's length comes from its array type, so last fits whichever table is passed. Options
  // beyond the shifts keep their defaults and are set afterwards by the equations that need them.
  Equation e{std::begin(terms), std::end(terms), xStar, a, yStar, b};
  e.resultStar = resultStar;
  return e;
}

double Evaluate(const Equation& e, double x, double y) {
  const double xr = x / e.xStar;
  const double X = (e.xInverse ? 1.0 / xr : xr) + e.a;
  // For R2aTph at h = 2500, Y = 2500 / 2000 - 2.1 = -0.85. For R2bTps at s = 7.853, Y = 10 - 7.853
  // / 0.7853 = 0.
  const double Y = e.c != 0.0 ? e.c - y / e.yStar : y / e.yStar + e.b;
  double sum = 0.0;
  for (const BackwardTerm* t = e.first; t != e.last; ++t) sum += t->n * Power(X, t->I) * Power(Y, t->J);
  // The transform is undone before scaling, because resultStar applies to the finished quantity
  // and not to the raw sum.
  if (e.power == 4) sum = sum * sum * sum * sum;
  if (e.reciprocal) sum = 1.0 / sum;
  if (e.logarithm) sum = std::exp(sum);
  return sum * e.resultStar;
}

using namespace BackwardTables;

// Reducing values and shifts of each equation, as the published forms give them.
const Equation R1Tph = Make(kR1Tph, 1, 0, 2500, 1, 1);
const Equation R1Tps = Make(kR1Tps, 1, 0, 1, 2, 1);
const Equation R1Phs = Make(kR1Phs, 3400, 0.05, 7.6, 0.05, 100);
const Equation R2aTph = Make(kR2ATph, 1, 0, 2000, -2.1, 1);
const Equation R2bTph = Make(kR2BTph, 1, -2, 2000, -2.6, 1);
const Equation R2cTph = Make(kR2CTph, 1, 25, 2000, -1.8, 1);
const Equation R2aTps = Make(kR2ATps, 1, 0, 2, -2, 1);
const Equation R2bTps = [] { Equation e = Make(kR2BTps, 1, 0, 0.7853, 0, 1); e.c = 10; return e; }();
const Equation R2cTps = [] { Equation e = Make(kR2CTps, 1, 0, 2.9251, 0, 1); e.c = 2; return e; }();
const Equation R2aPhs = [] { Equation e = Make(kR2APhs, 4200, -0.5, 12, -1.2, 4); e.power = 4; return e; }();
const Equation R2bPhs = [] { Equation e = Make(kR2BPhs, 4100, -0.6, 7.9, -1.01, 100); e.power = 4; return e; }();
const Equation R2cPhs = [] { Equation e = Make(kR2CPhs, 3500, -0.7, 5.9, -1.1, 100); e.power = 4; return e; }();
const Equation R3aTph = Make(kR3ATph, 100, 0.240, 2300, -0.615, 760);
const Equation R3bTph = Make(kR3BTph, 100, 0.298, 2800, -0.720, 860);
const Equation R3aVph = Make(kR3AVph, 100, 0.128, 2100, -0.727, 0.0028);
const Equation R3bVph = Make(kR3BVph, 100, 0.0661, 2800, -0.720, 0.0088);
const Equation R3aTps = Make(kR3ATps, 100, 0.240, 4.4, -0.703, 760);
const Equation R3bTps = Make(kR3BTps, 100, 0.760, 5.3, -0.818, 860);
const Equation R3aVps = Make(kR3AVps, 100, 0.187, 4.4, -0.755, 0.0028);
const Equation R3bVps = Make(kR3BVps, 100, 0.298, 5.3, -0.816, 0.0088);
// A fit in one variable: the same value is passed as x and y, and the two factors differ only in
// their shifts.
const Equation P3satH = Make(kP3SatH, 2600, -1.02, 2600, -0.608, 22);
const Equation P3satS = Make(kP3SatS, 5.2, -1.03, 5.2, -0.699, 22);
const Equation R3aPhs = Make(kR3APhs, 2300, -1.01, 4.4, -0.750, 99);
const Equation R3bPhs = [] { Equation e = Make(kR3BPhs, 2800, -0.681, 5.3, -0.792, 16.6); e.reciprocal = true; return e; }();
const Equation H1satS = Make(kH1SatS, 3.8, -1.09, 3.8, 0.366e-4, 1700);
const Equation H3asatS = Make(kH3AsatS, 3.8, -1.09, 3.8, 0.366e-4, 1700);
const Equation H2absatS = [] {
  Equation e = Make(kH2AbsatS, 5.21, -0.513, 9.2, -0.524, 2800);
  // The first factor is 5.21 / s - 0.513, while the second uses s / 9.2, so the two scales are not
  // interchangeable.
  e.xInverse = true;
  e.logarithm = true;
  return e;
}();
const Equation H2c3bsatS = [] { Equation e = Make(kH2C3BsatS, 5.9, -1.02, 5.9, -0.726, 2800); e.power = 4; return e; }();
const Equation HB13S = Make(kHb13S, 3.8, -0.884, 3.8, -0.864, 1700);
const Equation TB23Hs = Make(kTb23Hs, 3000, -0.727, 5.3, -0.864, 900);
const Equation R4Ths = Make(kR4Ths, 2800, -0.119, 9.2, -1.07, 550);

constexpr double Subregion2bcEntropy = 5.85;  // kJ/(kg K)

}  // namespace

double Region1TemperaturePH(double p, double h) { return Evaluate(R1Tph, p, h); }
double Region1TemperaturePS(double p, double s) { return Evaluate(R1Tps, p, s); }
double Region1PressureHS(double h, double s) { return Evaluate(R1Phs, h, s); }

double B2bcPressure(double h) {
  const double* n = kB2Bc;
  return n[1] + n[2] * h + n[3] * h * h;
}

double B2bcEnthalpy(double p) {
  const double* n = kB2Bc;
  // The upper branch of p = n[5] + n[3] (h - n[4])^2, the boundary of B2bcPressure solved for h.
  return n[4] + std::sqrt((p - n[5]) / n[3]);
}

double H2abEnthalpy(double s) {
  const double* n = kH2Ab;
  return n[1] + n[2] * s + n[3] * s * s + n[4] * s * s * s;
}

double Region2TemperaturePH(double p, double h) {
  // Up to and including 4 MPa subregion 2a holds whatever h is; the line between 2b and 2c matters
  // only above that. A point exactly on that line goes to 2b.
  if (p <= 4.0) return Evaluate(R2aTph, p, h);
  return p > B2bcPressure(h) ? Evaluate(R2cTph, p, h) : Evaluate(R2bTph, p, h);
}

double Region2TemperaturePS(double p, double s) {
  if (p <= 4.0) return Evaluate(R2aTps, p, s);
  return s >= Subregion2bcEntropy ? Evaluate(R2bTps, p, s) : Evaluate(R2cTps, p, s);
}

double Region2PressureHS(double h, double s) {
  // The pressure is the unknown here, so the 4 MPa test of the other two functions is replaced by
  // an enthalpy limit that depends on s.
  if (h <= H2abEnthalpy(s)) return Evaluate(R2aPhs, h, s);
  return s >= Subregion2bcEntropy ? Evaluate(R2bPhs, h, s) : Evaluate(R2cPhs, h, s);
}

double H3abEnthalpy(double p) {
  const double* n = kH3Ab;
  return n[1] + n[2] * p + n[3] * p * p + n[4] * p * p * p;
}

double Region3TemperaturePH(double p, double h) {
  // Region3VolumePH makes the same test, ties included, so temperature and volume for one (p, h)
  // come from the same subregion. Change both together.
  return h <= H3abEnthalpy(p) ? Evaluate(R3aTph, p, h) : Evaluate(R3bTph, p, h);
}

double Region3VolumePH(double p, double h) {
  return h <= H3abEnthalpy(p) ? Evaluate(R3aVph, p, h) : Evaluate(R3bVph, p, h);
}

double Region3TemperaturePS(double p, double s) {
  // With entropy given, the split is the fixed critical entropy instead of a curve, and the
  // critical value itself goes to 3a. Region3VolumePS and Region3PressureHS split the same way.
  return s <= CriticalEntropy ? Evaluate(R3aTps, p, s) : Evaluate(R3bTps, p, s);
}

double Region3VolumePS(double p, double s) {
  return s <= CriticalEntropy ? Evaluate(R3aVps, p, s) : Evaluate(R3bVps, p, s);
}

double Region3PressureHS(double h, double s) {
  return s <= CriticalEntropy ? Evaluate(R3aPhs, h, s) : Evaluate(R3bPhs, h, s);
}

double Region3SaturationPressureH(double h) { return Evaluate(P3satH, h, h); }
double Region3SaturationPressureS(double s) { return Evaluate(P3satS, s, s); }
double SaturatedLiquidEnthalpy1S(double s) { return Evaluate(H1satS, s, s); }
double SaturatedLiquidEnthalpy3aS(double s) { return Evaluate(H3asatS, s, s); }
double SaturatedVapourEnthalpy2abS(double s) { return Evaluate(H2absatS, s, s); }
double SaturatedVapourEnthalpy2c3bS(double s) { return Evaluate(H2c3bsatS, s, s); }
double B13EnthalpyS(double s) { return Evaluate(HB13S, s, s); }
double B23TemperatureHS(double h, double s) { return Evaluate(TB23Hs, h, s); }
double SaturationTemperatureHS(double h, double s) { return Evaluate(R4Ths, h, s); }

}  // namespace IF97
