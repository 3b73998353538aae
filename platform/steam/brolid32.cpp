#include "platform/steam/brolid32.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/steam/IF97.h"
#include "platform/steam/IF97Backward.h"

namespace brolid32 {
namespace {

std::int16_t lastError = NoError;

constexpr double PsiaPerMPa = 145.0377;
constexpr double RankinePerKelvin = 1.8;
constexpr double KgPerLbm = 1.0 / 2.204623;
constexpr double BtuPerKJ = 0.94781712;
constexpr double MinPressure = 1e-6;  // MPa; the search for a pressure starts here

// Value of a given property in the units of the equations.
double ToSI(int code, double value) {
  switch (code) {
    case 1: return value / PsiaPerMPa;
    case 2: return value / RankinePerKelvin;
    case 3:
    case 7: return value / BtuPerKJ / KgPerLbm;                     // Btu/lbm -> kJ/kg
    case 4: return value * 35.31467 / 2.204623;                    // lbm/ft3 -> kg/m3
    case 6: return value / BtuPerKJ / KgPerLbm * RankinePerKelvin;  // Btu/lbm-R -> kJ/kg-K
    default: return value;                                         // m3/kg, fraction
  }
}

// A given temperature a hair below 273.15 K (32 deg. F after rounding to single precision)
// is taken as 273.15 K, the lowest temperature of the equations.
double AtLeastLowestTemperature(double T) {
  return (T < IF97::MinTemperature && T >= 0.9999 * IF97::MinTemperature) ? IF97::MinTemperature : T;
}

// A state found by the search: single phase, or a mixture of saturated liquid and vapour.
struct Point {
  double p = 0.0;
  double T = 0.0;
  bool twoPhase = false;
  double x = 0.0;
  IF97::State single, liquid, vapour;
};

double StateValue(const IF97::State& s, int code) {
  switch (code) {
    case 1: return s.p;
    case 2: return s.T;
    case 3: return s.h;
    case 4: return s.rho;
    case 5: return s.v;
    case 6: return s.s;
    case 7: return s.u;
    default: return 0.0;
  }
}

double PointValue(const Point& pt, int code) {
  if (code == 8) return pt.x;
  if (!pt.twoPhase) return StateValue(pt.single, code);
  if (code == 1) return pt.p;
  if (code == 2) return pt.T;
  if (code == 4) return 1.0 / (pt.liquid.v + pt.x * (pt.vapour.v - pt.liquid.v));
  const double L = StateValue(pt.liquid, code);
  return L + pt.x * (StateValue(pt.vapour, code) - L);
}

bool SaturatedPoint(double T, double x, Point& pt) {
  pt = Point{};
  if (!IF97::SaturatedState(T, false, pt.liquid) || !IF97::SaturatedState(T, true, pt.vapour)) return false;
  pt.T = T;
  pt.p = IF97::SaturationPressure(T);
  pt.twoPhase = true;
  pt.x = x;
  return true;
}

// Single-phase state at (p, T), kept on one side of the saturation line: side 0 liquid,
// 1 vapour, 2 whichever holds it (above the critical point).
bool SideState(double p, double T, int side, IF97::State& out) {
  if (side == 2) return IF97::StateAt(p, T, out);
  if (!(p > 0.0) || p > IF97::MaxPressure || T < IF97::MinTemperature || T > IF97::MaxTemperature) return false;
  if (T > IF97::Region25Temperature) return p <= IF97::Region5MaxPressure && IF97::StateFromPT(5, p, T, out);
  if (T <= IF97::Region13Temperature) return IF97::StateFromPT(side == 0 ? 1 : 2, p, T, out);
  if (side == 1 && (T > IF97::Region2BTemperature || p <= IF97::B23Pressure(T))) return IF97::StateFromPT(2, p, T, out);
  double rho = 0.0;
  return IF97::Region3Density(p, T, side == 0, rho) && IF97::StateFromRhoT(rho, T, out);
}

// Root of f on [lo, hi]: f(x, value) returns false where it has no value. The ends are tried
// first; when they do not bracket a root, the interval is scanned for the first sign change.
// The bracket is closed by the Illinois variant of regula falsi.
template <class F>
bool FindRoot(F f, double lo, double hi, double& root, const double* guesses = nullptr, int guessCount = 0,
              double guessWidth = 0.0) {
  auto close = [&](double a, double fa, double b, double fb) {
    int side = 0;
    double c = a;
    for (int k = 0; k < 200; ++k) {
      const double previous = c;
      c = b - fb * (b - a) / (fb - fa);
      double fc = 0.0;
      if (!f(c, fc)) return false;
      if (fc == 0.0 || std::fabs(b - a) <= 1e-13 * std::fabs(c) || std::fabs(c - previous) <= 1e-13 * std::fabs(c)) {
        root = c;
        return true;
      }
      if ((fc < 0.0) == (fb < 0.0)) {
        b = c;
        fb = fc;
        if (side == -1) fa *= 0.5;
        side = -1;
      } else {
        a = c;
        fa = fc;
        if (side == 1) fb *= 0.5;
        side = 1;
      }
    }
    root = b;
    return true;
  };
  auto attempt = [&](double a, double fa, double b, double fb) -> int {
    if (fa == 0.0) { root = a; return 1; }
    if (fb == 0.0) { root = b; return 1; }
    if ((fa < 0.0) != (fb < 0.0)) return close(a, fa, b, fb) ? 1 : -1;
    return 0;
  };
  // A close starting value (from the backward equations) is tried first with a narrow bracket.
  for (int k = 0; k < guessCount; ++k) {
    const double g = guesses[k];
    if (!(g > lo && g < hi)) continue;
    const double a = std::max(lo, g - guessWidth), b = std::min(hi, g + guessWidth);
    double fa = 0.0, fb = 0.0;
    if (f(a, fa) && f(b, fb) && attempt(a, fa, b, fb) == 1) return true;
  }
  double flo = 0.0, fhi = 0.0;
  if (f(lo, flo) && f(hi, fhi) && attempt(lo, flo, hi, fhi) == 1) return true;
  constexpr int Steps = 64;
  double a = lo;
  double fa = 0.0;
  bool haveA = f(a, fa);
  for (int k = 1; k <= Steps; ++k) {
    const double b = lo + (hi - lo) * k / Steps;
    double fb = 0.0;
    if (!f(b, fb)) {
      haveA = false;
      continue;
    }
    if (haveA) {
      const int r = attempt(a, fa, b, fb);
      if (r == 1) return true;
    }
    a = b;
    fa = fb;
    haveA = true;
  }
  return false;
}

// True when the given value lies beyond the saturated-liquid value, away from the vapour one.
bool LiquidSide(double value, double L, double V) {
  return (L - value) * (V - L) > 0.0;
}

// Two-phase mixture of the saturated states in pt whose property 'code' has the value, when it
// lies between the saturated values; sets the quality of pt.
bool MixtureWith(int code, double value, Point& pt) {
  if (code == 4) {
    if (!(value > 0.0)) return false;
    value = 1.0 / value;
    code = 5;
  }
  const double L = StateValue(pt.liquid, code);
  const double V = StateValue(pt.vapour, code);
  if (V == L || (value - L) * (value - V) > 0.0) return false;
  pt.x = (value - L) / (V - L);
  return true;
}

// State on the isobar p whose property 'code' (3 to 8) has the value.
bool PointAtPressure(double p, int code, double value, Point& pt) {
  if (!(p > 0.0) || p > IF97::MaxPressure) return false;
  const double Tmax = p <= IF97::Region5MaxPressure ? IF97::MaxTemperature : IF97::Region25Temperature;
  int side = 2;
  double lo = IF97::MinTemperature;
  double hi = Tmax;
  if (p < IF97::CriticalPressure) {
    const double Ts = IF97::SaturationTemperature(p);
    if (Ts < IF97::MinTemperature) return false;
    if (code == 8) {
      if (value < 0.0 || value > 1.0 || !SaturatedPoint(Ts, value, pt)) return false;
      pt.p = p;
      return true;
    }
    Point sat;
    if (!SaturatedPoint(Ts, 0.0, sat)) return false;
    if (MixtureWith(code, value, sat)) {
      pt = sat;
      pt.p = p;
      return true;
    }
    if (LiquidSide(value, StateValue(sat.liquid, code), StateValue(sat.vapour, code))) {
      side = 0;
      hi = Ts;
    } else {
      side = 1;
      lo = Ts;
    }
  } else if (code == 8) {
    return false;
  }
  IF97::State st;
  auto f = [&](double T, double& out) {
    if (!SideState(p, T, side, st)) return false;
    out = StateValue(st, code) - value;
    return true;
  };
  // Starting values from the backward equations of the regions the isobar may cross; they
  // are within some hundredths of a kelvin of the basic equations.
  double guesses[3];
  int guessCount = 0;
  if (code == 3) {
    guesses[guessCount++] = IF97::Region1TemperaturePH(p, value);
    guesses[guessCount++] = IF97::Region2TemperaturePH(p, value);
    guesses[guessCount++] = IF97::Region3TemperaturePH(p, value);
  } else if (code == 6) {
    guesses[guessCount++] = IF97::Region1TemperaturePS(p, value);
    guesses[guessCount++] = IF97::Region2TemperaturePS(p, value);
    guesses[guessCount++] = IF97::Region3TemperaturePS(p, value);
  }
  double T = 0.0;
  if (!FindRoot(f, lo, hi, T, guesses, guessCount, 0.1) || !SideState(p, T, side, st)) return false;
  pt = Point{};
  pt.p = p;
  pt.T = T;
  pt.single = st;
  pt.x = side == 0 ? 0.0 : 1.0;
  return true;
}

// State on the isotherm T whose property 'code' (3 to 8) has the value.
bool PointAtTemperature(double T, int code, double value, Point& pt) {
  if (T < IF97::MinTemperature || T > IF97::MaxTemperature) return false;
  const double pmax = T <= IF97::Region25Temperature ? IF97::MaxPressure : IF97::Region5MaxPressure;
  int side = 2;
  double lo = MinPressure;
  double hi = pmax;
  if (T <= IF97::CriticalTemperature) {
    if (code == 8) return value >= 0.0 && value <= 1.0 && SaturatedPoint(T, value, pt);
    Point sat;
    if (!SaturatedPoint(T, 0.0, sat)) return false;
    if (MixtureWith(code, value, sat)) {
      pt = sat;
      return true;
    }
    const double ps = sat.p;
    if (LiquidSide(value, StateValue(sat.liquid, code), StateValue(sat.vapour, code))) {
      side = 0;
      lo = ps;
    } else {
      side = 1;
      hi = ps;
    }
  } else if (code == 8) {
    return false;
  }
  // The search runs in ln p, where the isotherms of the vapour are nearly straight.
  IF97::State st;
  auto pressure = [&](double lnp) { return std::clamp(std::exp(lnp), lo, hi); };
  auto f = [&](double lnp, double& out) {
    if (!SideState(pressure(lnp), T, side, st)) return false;
    out = StateValue(st, code) - value;
    return true;
  };
  double lnp = 0.0;
  if (!FindRoot(f, std::log(lo), std::log(hi), lnp) || !SideState(pressure(lnp), T, side, st)) return false;
  pt = Point{};
  pt.p = st.region == 3 ? pressure(lnp) : st.p;
  pt.T = T;
  pt.single = st;
  pt.x = side == 0 ? 0.0 : 1.0;
  return true;
}

// Saturated liquid (vapour) whose property 'code' has the value.
bool SaturationPointWith(int code, bool vapour, double value, Point& pt) {
  double T = 0.0;
  if (code == 1) {
    if (!(value > 0.0) || value > IF97::CriticalPressure) return false;
    T = IF97::SaturationTemperature(value);
  } else if (code == 2) {
    T = AtLeastLowestTemperature(value);
  } else if (code >= 3 && code <= 7) {
    Point probe;
    auto f = [&](double t, double& out) {
      if (!SaturatedPoint(t, vapour ? 1.0 : 0.0, probe)) return false;
      out = PointValue(probe, code) - value;
      return true;
    };
    if (!FindRoot(f, IF97::MinTemperature, IF97::CriticalTemperature, T)) return false;
  } else {
    return false;
  }
  if (T < IF97::MinTemperature || T > IF97::CriticalTemperature) return false;
  return SaturatedPoint(T, vapour ? 1.0 : 0.0, pt);
}

// Mixture of quality x whose property 'code' (3 to 7) has the value.
bool MixturePointWith(double x, int code, double value, Point& pt) {
  if (x < 0.0 || x > 1.0) return false;
  auto f = [&](double t, double& out) {
    if (!SaturatedPoint(t, x, pt)) return false;
    out = PointValue(pt, code) - value;
    return true;
  };
  double T = 0.0;
  return FindRoot(f, IF97::MinTemperature, IF97::CriticalTemperature, T) && SaturatedPoint(T, x, pt);
}

// State given by two properties of which neither is the pressure nor the temperature: the
// pressure is searched in ln p, each trial pressure giving its state from the first property.
bool PointFromPair(int codeA, double valueA, int codeB, double valueB, Point& pt) {
  auto pressure = [](double lnp) { return std::clamp(std::exp(lnp), MinPressure, IF97::MaxPressure); };
  auto f = [&](double lnp, double& out) {
    if (!PointAtPressure(pressure(lnp), codeA, valueA, pt)) return false;
    out = PointValue(pt, codeB) - valueB;
    return true;
  };
  double lnp = 0.0;
  return FindRoot(f, std::log(MinPressure), std::log(IF97::MaxPressure), lnp) &&
         PointAtPressure(pressure(lnp), codeA, valueA, pt);
}

}  // namespace

std::int16_t LastError() {
  return lastError;
}

double BROLIDRUN(std::int16_t& codeA, std::int16_t& codeB, std::int16_t& wantedCode, double& valueA,
                 double& valueB) {
  lastError = NoError;
  int a = codeA;
  int b = codeB;
  double va = valueA;
  double vb = valueB;
  const int wanted = wantedCode;
  if ((wanted != 1 && wanted != 2) || std::abs(b) > 8 || a < 0 || a > 8) {
    lastError = UnsupportedCodes;
    return 0.0;
  }
  Point pt;
  bool found = false;
  if (a == 0) {
    if (b == 0) {
      lastError = UnsupportedCodes;
      return 0.0;
    }
    const int code = b < 0 ? -b : b;
    found = SaturationPointWith(code, b > 0, ToSI(code, vb), pt);
  } else {
    if (b < 0 || a == b) {
      lastError = UnsupportedCodes;
      return 0.0;
    }
    if (b < a) {
      std::swap(a, b);
      std::swap(va, vb);
    }
    va = ToSI(a, va);
    vb = ToSI(b, vb);
    if (a == 2) va = AtLeastLowestTemperature(va);
    if (a == 1 && b == 2) {
      found = va > 0.0;
      pt.p = va;
      pt.T = vb;
    } else if (a == 1) {
      found = PointAtPressure(va, b, vb, pt);
    } else if (a == 2) {
      found = PointAtTemperature(va, b, vb, pt);
    } else if (b == 8) {
      found = MixturePointWith(vb, a, va, pt);
    } else {
      found = PointFromPair(a, va, b, vb, pt);
    }
  }
  if (!found || !std::isfinite(pt.p) || !std::isfinite(pt.T)) {
    lastError = NoStateFound;
    return 0.0;
  }
  return wanted == 1 ? pt.p * PsiaPerMPa : pt.T * RankinePerKelvin;
}

}  // namespace brolid32
