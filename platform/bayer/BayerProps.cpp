// Bayer-liquor property correlations and the library entry points around them.
#include "platform/bayer/BayerProps.h"

#include <cmath>
#include <cstring>

namespace bayer {

namespace {

// A running sum kept in single precision: each term is computed in double and added, the sum
// rounded back to single after every term. A term that is not a finite number is left out.
class SingleSum {
 public:
  // 'failed' may be null, in which case a dropped term goes unreported. The flag is set but never
  // cleared here, so several sums can share one flag and it stays true after the first bad term.
  explicit SingleSum(bool* failed) : failed_(failed) {}
  SingleSum& operator+=(double term) {
    if (std::isfinite(term)) {
      // Rounding after every term makes the result depend on the order of the terms; reordering
      // them in a correlation can change its last digits.
      sum_ = static_cast<float>(static_cast<double>(sum_) + term);
    } else if (failed_ != nullptr) {
      *failed_ = true;
    }
    return *this;
  }
  // Goes through += so that a subtracted term gets the same finite check and rounding.
  SingleSum& operator-=(double term) { return *this += -term; }
  float Value() const { return sum_; }

 private:
  float sum_ = 0.0f;
  bool* failed_;
};

// Stores a single result computed in double: a value that is not finite leaves 'target' as it
// was and reports the failure.
void Store(float& target, double value, bool* failed) {
  // The limit lies just under the largest float, so the cast below cannot overflow.
  if (std::isfinite(value) && std::fabs(value) <= 3.4e38) {
    target = static_cast<float>(value);
  } else if (failed != nullptr) {
    *failed = true;
  }
}

// A negative base with a fractional exponent gives NaN, which SingleSum and Store then catch.
double P(double base, double exponent) { return std::pow(base, exponent); }

}  // namespace

namespace BayerCorrelations {

// Kelvin temperature over 647.3, held within bounds so that logarithms and negative powers of it
// stay defined. 100 C gives 373.15 / 647.3, about 0.576; 400 C gives 1.04 and is replaced by
// 0.9999.
float ReducedTemperature(float tempC) {
  const float tk = static_cast<float>(static_cast<double>(tempC) + 273.15);
  float tr = static_cast<float>(static_cast<double>(tk) / 647.3);
  if (tr > 1.0f) tr = 0.9999f;
  if (tr < 0.0001f) tr = 0.0001f;
  return tr;
}

// Polynomial in temperature and composition. With all concentrations zero only the temperature
// terms remain: at 25 C they sum to about 0.9969.
float DensityKgPerL(float tempC, const Liquor& q, bool* failed) {
  const double t = tempC;
  const double d = static_cast<float>(q.TA - q.TC);
  SingleSum s(failed);
  s += 1.0001;
  s -= 5.61e-6 * t * t;
  s += 1.728e-8 * t * t * t;
  s -= 3.08e-11 * t * t * t * t;
  s += 7.97e-4 * q.TC;
  s -= 3.087e-7 * q.TC * q.TC;
  s -= 4.082e-7 * q.TC * t;
  s += 6.455e-4 * q.A;
  s += 9.582e-7 * q.A * q.A;
  s -= 6.208e-7 * q.A * q.TC;
  s += 1.008e-3 * d;
  s -= 5.589e-7 * d * d;
  s -= 1.759e-6 * q.A * d;
  s += 5.54e-4 * q.Cl;
  s += 5.2e-4 * q.SO4;
  s += 1.67e-3 * q.TOC;
  return s.Value();
}

// Computes the viscosity of water from the reduced temperature, then multiplies it by the
// exponential of a composition sum. With no solutes that sum is 0, the factor is 1 and the water
// value comes back unchanged.
float Viscosity(float tempC, const Liquor& q, bool* failed) {
  const double tr = ReducedTemperature(tempC);
  const double tk = static_cast<float>(static_cast<double>(tempC) + 273.15);
  const double d = static_cast<float>(q.TA - q.TC);
  SingleSum w(failed);
  w += 8.12 * P(1.0 - tr, 0.68);
  w -= 16.173;
  w += 13.02 * P(tr, 1.44);
  w += 7.14e-5 / P(tr, 10.07);
  w -= 8.115 * std::log(tr);
  float muWater = 0.0f;
  // If the exponential overflows, muWater stays 0 and the failure flag is set, so the 0 that
  // follows from it is not taken for a result.
  Store(muWater, std::exp(static_cast<double>(w.Value())), failed);
  SingleSum y(failed);
  y += 0.596 * q.TC / tk;
  y += 222.2 * q.TC / (tk * tk);
  y += 2.832 * q.A / tk;
  y -= 320.6 * q.A / (tk * tk);
  y += 1.507 * d / tk;
  y += 0.725 * q.SO4 / tk;
  y += 0.373 * q.Cl / tk;
  y += 1850.0 * q.TOC / (tk * tk);
  float mu = 0.0f;
  Store(mu, std::exp(static_cast<double>(y.Value())) * muWater, failed);
  return mu;
}

float SpecificHeat(float tempC, const Liquor& q, bool* failed) {
  const double tr = ReducedTemperature(tempC);
  const double d = static_cast<float>(q.TA - q.TC);
  SingleSum c(failed);
  c += (2323.73 / 647.3) * P(tr, -0.15);
  c += (1360.5 / 647.3) * P(tr, 4.0);
  c += (1762.0 / 647.3) * P(tr, 19.0);
  // Grows steeply as tr nears 1. At the cap of 0.9999 the power is about 57500 and the term about
  // 1700, still finite.
  c += (19.361 / 647.3) * P(1.0 - tr, -1.19);
  c += 2.971e-6 * q.TC * q.TC;
  c -= 0.002826 * q.TC;
  c -= 0.001209 * q.A;
  c -= 1.961e-5 * q.A * q.A;
  c += 1.296e-5 * q.A * q.TC;
  c -= 0.002777 * d;
  c += 1.415e-5 * d * q.A;
  c -= 0.004928 * q.Cl;
  c -= 0.002141 * q.SO4;
  c -= 0.003536 * q.TOC;
  return c.Value();
}

float ThermalConductivity(float tempC, const Liquor& q, bool* failed) {
  const double tr = ReducedTemperature(tempC);
  const double d = static_cast<float>(q.TA - q.TC);
  SingleSum kw(failed);
  kw -= 2.092;
  kw -= 1.864 * P(tr, 1.7);
  kw += 4.41 * P(tr, 0.4);
  kw -= 0.027 / P(1.0 - tr, 0.3);
  SingleSum f(failed);
  f -= 0.01 * q.A / 51.0;
  f += 0.020934 * (q.TC / 53.0 - q.A / 51.0);
  f -= 0.00756 * d / 106.0;
  f -= 0.02 * q.TOC / 68.0;
  f += 0.001163 * q.SO4 / 142.0;
  f -= 0.005466 * q.Cl / 58.4;
  const double w = kw.Value();
  // Starts from the water value because Store leaves its target alone on failure.
  float k = kw.Value();
  // The composition sum f scales with the water value: w = 0.66 and f = -0.05 give 0.66 - 1.094 *
  // 0.05, about 0.605.
  Store(k, w + (w / 0.60320187) * f.Value(), failed);
  return k;
}

// Takes the vapour pressure of water and lowers it by the mole fraction of dissolved ions.
// density25 must be in g/L, because the dissolved solids in g/L are subtracted from it.
float VaporPressure(float tempC, const Liquor& q, float density25, bool* failed) {
  const double t = tempC;
  const double tr = ReducedTemperature(tempC);
  const double d = static_cast<float>(q.TA - q.TC);
  SingleSum e(failed);
  e += 16.1805;
  e += 10.518 * tr;
  e -= 19.237 * std::log(tr);
  e -= 17.329 / (tr + 0.03756);
  float pw = 0.0f;
  Store(pw, std::exp(static_cast<double>(e.Value())), failed);

  // Dissolved solids, g/L.
  SingleSum s(failed);
  s += 79.994 * (q.TC / 105.988 - q.A / 101.961);
  s += q.A * 163.94 / 101.961;
  s += d;
  if (q.TOC > 0.0) {
    s += 0.0125 * q.TA;
    // The part of TOC already covered by the 0.0125 * TA term is taken off first, so it is not
    // counted twice. With TA = 200 and TOC = 10 that part is 0.448, leaving 9.552 * 3.16 = 30.2 on
    // top of the 2.5 added above.
    s += 3.16 * (q.TOC - 0.0125 * q.TA * 24.022 / 133.998);
  }
  if (q.TOC > 0.0 && q.SO4 > 0.0 && q.Cl > 0.0) s += 0.0237 * q.TA;
  s += q.SO4;
  s += q.Cl;
  float water = 0.0f;  // mol/L
  // What the solids leave of a litre's mass is water, turned into moles by its molar mass.
  Store(water, (static_cast<double>(density25) - s.Value()) / 18.015, failed);

  // Ions, mol/L.
  SingleSum m(failed);
  m += 2.0 * (q.TC / 105.988 - q.A / 101.961);
  m += q.A * 163.94 / 8357.74317;
  m += d / 105.988;
  // The conditions here must match those of the solids sum, or mass and moles would describe
  // different liquors.
  if (q.TOC > 0.0) {
    m += 0.0125 * q.TA / 133.998;
    m += 0.0158 * (q.TOC - 0.0125 * q.TA * 24.022 / 133.998);
  }
  if (q.TOC > 0.0 && q.SO4 > 0.0 && q.Cl > 0.0) m += (0.0237 / 59.6) * q.TA;
  m += q.SO4 / 142.042;
  m += q.Cl / 58.443;
  const double n = 2.0 * m.Value();

  float x = 0.0f;
  // Ion share of all moles: n = 8 and water = 50 give 8 / 58, about 0.138.
  Store(x, n / (n + water), failed);
  float a = 0.0f;
  Store(a, 3.3697 - 0.2166 * P(t / 375.8 + 1.0, 5.17), failed);
  float b = 0.0f;
  Store(b, 2.961 + 0.001856 * t, failed);
  float p = 0.0f;
  // At x = 0 both correction factors are 1 and p equals pw. A negative x makes the power NaN,
  // which Store reports.
  Store(p, pw * (1.0 - x) * std::exp(-std::exp(static_cast<double>(a)) * P(x, b)), failed);
  return p;
}

}  // namespace BayerCorrelations

const char* ErrorDescription(int error) {
  switch (error) {
    case kNoError:
      return "";
    case kInvalidArgument:
      return "Invalid procedure call or argument";
    case kOverflow:
      return "Overflow";
    default:
      return "Unknown error";
  }
}

namespace {

// Fills a fixed-width, blank-padded field: no terminating zero is written, longer text is cut, and
// a non-null buffer must hold kStatusLength characters.
void SetStatus(char* status, const char* text) {
  if (status == nullptr) return;
  std::memset(status, ' ', kStatusLength);
  const std::size_t n = std::strlen(text);
  std::memcpy(status, text, n < static_cast<std::size_t>(kStatusLength) ? n : kStatusLength);
}

enum class Property { kDensity, kViscosity, kVaporPressure, kSpecificHeat, kConductivity };

// Common path of the entry points: checks the inputs, narrows them to single, runs one correlation
// and sets status and return code. 'result' is written only on success.
int Call(Property property, double tempC, double ta, double tc, double a, double toc, double na2so4,
         double nacl, double& result, char* status) {
  const double inputs[7] = {tempC, ta, tc, a, toc, na2so4, nacl};
  for (double v : inputs) {
    // Rejects NaN, infinities and values too large for the casts to float below; negative values
    // pass.
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38) {
      SetStatus(status, "Invalid argument");
      return kInvalidArgument;
    }
  }
  Liquor q;
  q.TA = static_cast<float>(ta);
  q.TC = static_cast<float>(tc);
  q.A = static_cast<float>(a);
  q.TOC = static_cast<float>(toc);
  q.SO4 = static_cast<float>(na2so4);
  q.Cl = static_cast<float>(nacl);
  const float t = static_cast<float>(tempC);
  bool failed = false;
  float value = 0.0f;
  switch (property) {
    case Property::kDensity:
      value = BayerCorrelations::DensityKgPerL(t, q, &failed);
      break;
    case Property::kViscosity:
      value = BayerCorrelations::Viscosity(t, q, &failed);
      break;
    case Property::kSpecificHeat:
      value = BayerCorrelations::SpecificHeat(t, q, &failed);
      break;
    case Property::kConductivity:
      value = BayerCorrelations::ThermalConductivity(t, q, &failed);
      break;
    case Property::kVaporPressure: {
      // The density is taken at 25 C whatever tempC is, and the factor 1000 turns kg/L into g/L. A
      // failure in it fails the whole call.
      const float density25 =
          static_cast<float>(1000.0 * BayerCorrelations::DensityKgPerL(25.0f, q, &failed));
      value = BayerCorrelations::VaporPressure(t, q, density25, &failed);
      break;
    }
  }
  // After a failure 'value' may lack terms, so it is discarded.
  if (failed) {
    SetStatus(status, "Out of range");
    return kOverflow;
  }
  result = value;
  SetStatus(status, "OK");
  return kNoError;
}

}  // namespace

// The result is in kg/L. Arguments come by reference but go on to Call by value, so the caller's
// inputs are not changed.
int BayerDensity_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                   double& nacl, double& result, char* status) {
  return Call(Property::kDensity, tempC, ta, tc, a, toc, na2so4, nacl, result, status);
}

int BayerViscosity_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                     double& nacl, double& result, char* status) {
  return Call(Property::kViscosity, tempC, ta, tc, a, toc, na2so4, nacl, result, status);
}

int BayerPH2O_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4, double& nacl,
                double& result, char* status) {
  return Call(Property::kVaporPressure, tempC, ta, tc, a, toc, na2so4, nacl, result, status);
}

int BayerSpecHeat_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                    double& nacl, double& result, char* status) {
  return Call(Property::kSpecificHeat, tempC, ta, tc, a, toc, na2so4, nacl, result, status);
}

int BayerThermCond_F(double& tempC, double& ta, double& tc, double& a, double& toc, double& na2so4,
                     double& nacl, double& result, char* status) {
  return Call(Property::kConductivity, tempC, ta, tc, a, toc, na2so4, nacl, result, status);
}

}  // namespace bayer
