// The solids of a slurry fluid: the solids effect on the carrier's properties, the slurry's
// fractions and densities, and the settling of its particles.
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/Chempak.h"
#include "model/fluids/FLUID.h"

namespace {

// Works out how suspended solids change a carrier fluid, and how fast the particles sink in it.
// ResetSolidObj installs a solid taken from the database list. SetSolidFractions then stores the
// carrier's density and viscosity, the solid's density and both fractions, and derives the slurry
// density, settling velocities and drag coefficients from them. GetSettlingVelocity reads those
// stored densities and the viscosity, so they must be current before it runs. GetSolidEffect uses
// the stored fractions to turn a property of the plain carrier into that of the slurry.
constexpr double kGravity = 9.81;                             // m/s2
// Dividing a density in lbm/ft3 by this gives kg/m3: 62.43 / 0.06243 is about 1000, roughly that
// of water.
constexpr double kLbmPerFt3PerKgPerM3 = 0.06242796548856326;  // lbm/ft3 in one kg/m3

// A step whose arithmetic fails (a division by zero, a root of a negative number) leaves its
// target as it was.
void Assign(float& target, double value) {
  // The limit lies just under the largest float, because casting a double beyond that range is
  // undefined. A result of 1e39 is therefore dropped like a NaN, and the target keeps its old
  // value.
  if (std::isfinite(value) && std::fabs(value) <= 3.4e38) target = static_cast<float>(value);
}

// A quotient whose divisor is 0 is no number (the step that needs it is then left out).
double Div(double a, double b) { return b == 0.0 ? std::nan("") : a / b; }

// Settling-velocity ratio of non-spherical particles: rows by d*, columns by shape factor.
constexpr double kDStar[7] = {1.0, 3.0, 5.0, 10.0, 20.0, 40.0, 100.0};
// With its sign reversed, a negative VoVs of the solid is looked up on this axis. The last column,
// 1.0, stands for spheres, so its ratios are all 1.
constexpr double kShape[5] = {0.1, 0.2, 0.3, 0.4, 1.0};
constexpr double kRatio[7][5] = {
    {0.26, 0.41, 0.57, 0.72, 1.0}, {0.28, 0.43, 0.58, 0.72, 1.0}, {0.31, 0.45, 0.60, 0.73, 1.0},
    {0.36, 0.50, 0.64, 0.77, 1.0}, {0.35, 0.48, 0.62, 0.75, 1.0}, {0.30, 0.44, 0.58, 0.71, 1.0},
    {0.25, 0.40, 0.56, 0.68, 1.0},
};

// The upper index of the interval of a value: the first point from index 1 on that the value
// lies below, else the last point.
int UpperIndex(const double* points, int count, double value) {
  // The search starts at 1 so that the index below the result is valid too. A value under the
  // first point gets the first interval and one past the end the last, which lets the caller
  // extrapolate from the nearest pair.
  for (int i = 1; i < count; ++i) {
    if (value < points[i]) return i;
  }
  return count - 1;
}

}  // namespace

// Returns the property in propertyUnits, the unit noSolidValue is already in. Each kind has its
// own mixing rule, and where solids are absent or a needed unit is missing the carrier's value
// comes back unchanged.
double CFluid::GetSolidEffect(std::int32_t propertyKind, double noSolidValue,
                              const std::string& propertyUnits, double fluidTemperature,
                              const std::string& temperatureUnits) {
  if (NumSolidsAdded == 0 || SolidMassFraction <= 0.0f || !solid_) return noSolidValue;
  const CSolids& solid = *solid_;
  const double v = noSolidValue;
  const double phi = SolidVolFraction;
  const double x = SolidMassFraction;

  // The temperature of the solid's curve fits.
  double ts = fluidTemperature;
  // Specific heat and conductivity are looked up at a temperature in the fit's own unit. If the
  // solid names no unit, the temperature passes through as given.
  if (temperatureUnits != solid.CurveFitTemperatureUnits &&
      CommonStrings::IsTextSpecified(solid.CurveFitTemperatureUnits)) {
    ts = Units::ConvertTemperature(static_cast<float>(fluidTemperature), temperatureUnits,
                                   solid.CurveFitTemperatureUnits);
  }

  switch (propertyKind) {
    case 0: {
      // Density needs its own conversion, because GetDensityValue expects Celsius and changes to
      // the fit's unit itself; passing ts would convert twice.
      double celsius = fluidTemperature;
      if (CommonStrings::IsTextSpecified(temperatureUnits))
        celsius = Units::ConvertTemperature(static_cast<float>(fluidTemperature), temperatureUnits, "deg. C");
      const double rhoS = static_cast<double>(solid.GetDensityValue(static_cast<float>(celsius))) *
                          Units::DensityToLbmPerFt3Factor(solid.DensityUnits) *
                          Units::LbmPerFt3ToDensityFactor(propertyUnits);
      // Densities mix by volume. With a carrier at 1000, solids at 2650 and a volume fraction of
      // 0.2, the result is 800 + 530 = 1330.
      return v * (1.0 - phi) + rhoS * phi;
    }
    case 1:
      // An overriding viscosity replaces the carrier's value outright, whatever the concentration.
      // Without one the solids leave viscosity unchanged.
      if (OverrideViscosity) {
        return static_cast<double>(NewViscosity) * Units::ViscosityToBaseFactor(NewViscosityUnits) *
               Units::BaseToViscosityFactor(propertyUnits);
      }
      return v;
    case 2: {
      if (!CommonStrings::IsTextSpecified(solid.SpecificHeatUnits) ||
          !CommonStrings::IsTextSpecified(propertyUnits))
        return v;
      const double cps = static_cast<double>(solid.GetSpecificHeatValue(static_cast<float>(ts))) *
                         Units::SpecificHeatToBaseFactor(solid.SpecificHeatUnits) *
                         Units::BaseToSpecificHeatFactor(propertyUnits);
      // Heat capacity is per unit of mass, so the mass fraction weights it here, not the volume
      // fraction. For 4.18 and 0.8 at x = 0.4 this gives 2.508 + 0.32 = 2.828.
      return v * (1.0 - x) + cps * x;
    }
    case 3: {
      if (!CommonStrings::IsTextSpecified(solid.ThermalConductivityUnits) ||
          !CommonStrings::IsTextSpecified(propertyUnits))
        return v;
      const double ks = static_cast<double>(solid.GetThermalConductivityValue(static_cast<float>(ts))) *
                        Units::ConductivityToBaseFactor(solid.ThermalConductivityUnits) *
                        Units::BaseToConductivityFactor(propertyUnits);
      const double kf = static_cast<float>(v);
      // This is Maxwell's relation for spheres dispersed in a continuous medium. With kf = 0.6, ks
      // = 2.4 and phi = 0.2 it gives 0.6 * 4.32 / 3.24 = 0.8. At phi = 0 the quotient is 1 and the
      // carrier's value remains.
      const double k = kf * (2.0 * kf + ks - 2.0 * phi * (kf - ks)) / (2.0 * kf + ks + phi * (kf - ks));
      // A zero denominator (no carrier and no solid conductivity) leaves the carrier value.
      return std::isfinite(k) ? k : v;
    }
    default:
      return v;
  }
}

// Database solids are numbered from 1, so slot 0 is not selectable and an empty list accepts no
// index. The chosen solid is copied through its text record, which keeps this fluid's solid
// separate from the list's entry.
void CFluid::ResetSolidObj(std::int16_t objIndex) {
  auto solid = std::make_unique<CSolids>();
  const int count = static_cast<int>(COMPDATA::Solids.size()) - 1;
  if (objIndex >= 1 && objIndex <= count && COMPDATA::Solids[static_cast<std::size_t>(objIndex)]) {
    std::int32_t position = 1;
    solid->ParseSolidsString(COMPDATA::Solids[static_cast<std::size_t>(objIndex)]->BuildSolidsString(),
                             position);
  } else {
    // An unusable index still installs a default solid. Zero fractions make GetSolidEffect return
    // the carrier's values for it.
    SolidMassFraction = 0.0f;
    SolidVolFraction = 0.0f;
  }
  solid_ = std::move(solid);
}

// Refreshes the stored slurry state at one pressure and temperature. The order matters: carrier
// properties first, then the solid's density, the fractions that need both densities, and last the
// settling results.
void CFluid::SetSolidFractions(float inputPressure, float inputTemperature) {
  const bool solids = solid_ && NumSolidsAdded != 0;

  // The carrier's density (kg/m3) and viscosity (Pa-s).
  float rhoF = DensityPureFluid;
  // The working copies start from the stored values, so a calculation that Assign rejects keeps
  // the last usable figure.
  float muF = ViscosityPureFluid;
  switch (FluidType) {
    case 1:
    case 5:
      // Without solids a property without a unit gives 0 (and no unit warning).
      if (solids || CommonStrings::IsTextSpecified(DensityUnits)) {
        Assign(rhoF, static_cast<double>(GetDensityValue(inputTemperature, false)) *
                         Units::DensityToLbmPerFt3Factor(DensityUnits) / kLbmPerFt3PerKgPerM3);
      } else {
        rhoF = 0.0f;
      }
      if (solids || CommonStrings::IsTextSpecified(ViscosityUnits)) {
        Assign(muF, static_cast<double>(GetViscosityValue(inputTemperature, false)) *
                        Units::ViscosityToBaseFactor(ViscosityUnits) *
                        Units::BaseToViscosityFactor("Pa-sec"));
      } else {
        muF = 0.0f;
      }
      break;
    case 4:
      // The property arrives in lbm/ft3, hence the division to reach kg/m3.
      Assign(rhoF, FLUID::GetSteamProperty(1, 2, 4, inputPressure, inputTemperature, -1, false, 1) /
                       kLbmPerFt3PerKgPerM3);
      Assign(muF, FLUID::GetSteamProperty(1, 2, 13, inputPressure, inputTemperature, -1, false, 1) *
                      Units::BaseToViscosityFactor("Pa-sec"));
      break;
    case 2:
    case 3: {
      // Chempak fluids and mixtures: the liquid's density, and its viscosity, from the vapour
      // phase when the liquid gives none.
      std::int16_t error = 0;
      Assign(rhoF, Chempak::GetChempakProperty(2, inputPressure, inputTemperature, 0, error, 0, 0, 1.0f) /
                       kLbmPerFt3PerKgPerM3);
      double mu = Chempak::GetChempakProperty(6, inputPressure, inputTemperature, 0, error, 0, 0, 1.0f);
      if (mu == 0.0) mu = Chempak::GetChempakProperty(6, inputPressure, inputTemperature, 0, error, 1, 0, 1.0f);
      Assign(muF, mu * Units::BaseToViscosityFactor("Pa-sec"));
      break;
    }
    default:
      // Other types keep the carrier's last values.
      break;
  }
  // Stored before settling is computed, since GetSettlingVelocity takes no densities or viscosity
  // as arguments and reads these members.
  DensityPureFluid = rhoF;
  ViscosityPureFluid = muF;

  // With no solids the slurry is simply the carrier, so its density becomes the mixture's, and
  // fractions and settling results from an earlier solid are cleared.
  if (!solids) {
    SolidMassFraction = 0.0f;
    SolidVolFraction = 0.0f;
    DensitySolids = 0.0f;
    DensityMixture = rhoF;
    Vt50 = Vt85 = 0.0f;
    w50 = w85 = 0.0f;
    return;
  }

  const CSolids& solid = *solid_;
  float tc = inputTemperature;
  if (CommonStrings::IsTextSpecified(TemperatureUnits))
    tc = Units::ConvertTemperature(inputTemperature, TemperatureUnits, "deg. C");
  float rhoS = DensitySolids;
  Assign(rhoS, static_cast<double>(solid.GetDensityValue(tc)) *
                   Units::DensityToLbmPerFt3Factor(solid.DensityUnits) / kLbmPerFt3PerKgPerM3);
  DensitySolids = rhoS;

  // Fractions from the concentration; a step that divides by zero keeps the previous value.
  const double c = SolidConcentration;
  float phi = SolidVolFraction;
  float x = SolidMassFraction;
  switch (SolidConcentrationType) {
    case 0:  // kg of solids per m3 of slurry
      // phi must come first, because the next step uses it. For 530 kg/m3 of solids at 2650 in a
      // carrier at 1000, phi = 0.2 and x = 530 / (530 + 800) = 0.398.
      Assign(phi, Div(c, rhoS));
      Assign(x, Div(c, c + (1.0 - phi) * rhoF));
      break;
    case 1:  // volume fraction
      Assign(phi, c * Units::PercentToDecimalFactor(SolidConcentrationUnits));
      // Each product is the mass of one part in a unit volume of slurry, so the quotient is the
      // solids' share of the total mass.
      Assign(x, Div(phi * static_cast<double>(rhoS), phi * static_cast<double>(rhoS) + (1.0 - phi) * rhoF));
      break;
    case 2:  // mass fraction
    case 3:  // mass ratio of solids to carrier
      if (SolidConcentrationType == 2) {
        Assign(x, c * Units::PercentToDecimalFactor(SolidConcentrationUnits));
      } else {
        // A ratio counts solids per unit of carrier, so the total is c + 1: a ratio of 0.25 is a
        // mass fraction of 0.2.
        Assign(x, Div(c, c + 1.0));
      }
      // Mass over density gives each part's volume. At x = 0.2 with densities 2650 and 1000, phi
      // is about 0.086. A zero density makes a NaN that travels through the outer division, and
      // Assign then keeps the old phi.
      Assign(phi, Div(Div(x, rhoS), Div(x, rhoS) + Div(1.0 - x, rhoF)));
      break;
    default:
      break;
  }
  SolidMassFraction = x;
  SolidVolFraction = phi;

  // Cleared first because the steps below are conditional, and a skipped one would otherwise leave
  // a figure from the previous call.
  Vt50 = Vt85 = Cd50 = Cd85 = w50 = w85 = 0.0f;
  Assign(DensityMixture, static_cast<double>(rhoF) * (1.0 - phi) + static_cast<double>(rhoS) * phi);

  Vt50 = GetSettlingVelocity(solid.d50Meters());
  Vt85 = GetSettlingVelocity(solid.d85Meters());
  const double excess = static_cast<double>(rhoS) - rhoF;
  // The drag coefficient follows from balancing a sphere's submerged weight against drag at the
  // settling velocity. The test avoids dividing by a zero velocity. For d = 0.001 m, an excess of
  // 1650, a carrier at 1000 and 0.155 m/s, Cd is about 0.90.
  if (Vt50 > 0.0f)
    Assign(Cd50,
           4.0 * solid.d50Meters() * excess * kGravity / (3.0 * Vt50 * Vt50 * static_cast<double>(rhoF)));
  if (Vt85 > 0.0f)
    Assign(Cd85,
           4.0 * solid.d85Meters() * excess * kGravity / (3.0 * Vt85 * Vt85 * static_cast<double>(rhoF)));

  float wPrime = 2.7f;
  // For an excess of 1650, a viscosity of 0.001 and a carrier at 1000, the cube root is 0.0253 and
  // the term becomes 0.068 m/s.
  if (rhoS > rhoF)
    Assign(wPrime, 2.7 * std::cbrt(excess * kGravity * muF / (static_cast<double>(rhoF) * rhoF)));
  if (Vt50 > 0.0f) Assign(w50, 0.9 * Vt50 + wPrime);
  if (Vt85 > 0.0f) Assign(w85, 0.9 * Vt85 + wPrime);
}

// Takes a diameter in meters and returns m/s, or 0 when there is no solid, no positive diameter or
// no finite result. A velocity scale v0 gives a Reynolds number, which selects the correlation;
// the particle shape then scales the outcome.
float CFluid::GetSettlingVelocity(float diameter) const {
  if (!solid_ || diameter <= 0.0f) return 0.0f;
  const double d = diameter;
  const double rhoF = DensityPureFluid;
  const double rhoS = DensitySolids;
  const double mu = ViscosityPureFluid;

  double dStar = 1.0;
  if (rhoS - rhoF > 0.0) {
    // The dimensionless diameter serves only the shape table. Grains of 0.001 m at 2650 in water
    // at 1000 and 0.001 Pa-s give about 25.3. Without a density excess or a finite result it stays
    // at 1.
    const double value = d * std::cbrt(rhoF * (rhoS - rhoF) * kGravity / (mu * mu));
    if (std::isfinite(value)) dStar = value;
  }

  // Velocity of a sphere.
  const double v0 = CommonNumbers::SafeSqrt((rhoS - rhoF) * kGravity * d / (6.0 * rhoF));
  // The same grains have v0 = 0.0519 and re = 52, which falls in the middle range and gives about
  // 0.155 m/s. A zero viscosity makes re non-finite, and the velocity is then 0.
  const double re = rhoF * v0 * d / mu;
  double v = 0.0;
  if (!std::isfinite(v0) || !std::isfinite(re)) {
    v = 0.0;
  } else if (re >= 10.0 && re <= 260.0) {
    const double s = std::log10(re / 10.0);
    // The three ranges meet closely: near re = 10 both formulas give about 1.61 * v0, and at 260
    // this one reaches the constant 4.24 used above it.
    v = v0 * std::pow(10.0, 0.2069 + 0.5 * s - 0.158 * std::pow(s, 1.72));
  } else if (re > 260.0) {
    v = 4.24 * v0;
  } else if (re > 0.0 && re < 10.0 && v0 > 0.0) {
    v = v0 * (re / (3.0 * (1.0 + 0.08 * std::pow(re, 1.2))) + 2.8 / (1.0 + 30000.0 * std::pow(re, -3.2)));
  }

  // Shape of the particles.
  const double f = solid_->VoVs;
  // A positive VoVs is the velocity ratio itself, a negative one is a shape factor for the table,
  // and 0 keeps the sphere's velocity.
  if (f > 0.0) {
    v *= f;
  } else if (f < 0.0) {
    v *= GetShapeVelocityRatio(static_cast<float>(-f), static_cast<float>(dStar));
  }
  return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

// Interpolates in the logarithms of d*, shape factor and ratio, first along d* in two neighboring
// columns and then between them. At shape 0.2 and d* = 25.3, t is about 0.34 between the rows for
// 20 and 40, and the ratio about 0.47.
float CFluid::GetShapeVelocityRatio(float shapeFactor, float dStar) {
  const int upperColumn = UpperIndex(kShape, 5, shapeFactor);
  const int lowerColumn = upperColumn - 1;
  const int upperRow = UpperIndex(kDStar, 7, dStar);
  const int lowerRow = upperRow - 1;

  double t = 0.0;
  // A logarithm needs a positive argument, so any other d* uses the lower row as it stands. Beyond
  // either end of the table t leaves the range 0 to 1 and the edge interval is extended.
  if (dStar > 0.0f) {
    t = (std::log10(static_cast<double>(dStar)) - std::log10(kDStar[lowerRow])) /
        (std::log10(kDStar[upperRow]) - std::log10(kDStar[lowerRow]));
  }
  auto along = [&](int column) {
    const double low = std::log10(kRatio[lowerRow][column]);
    return low + t * (std::log10(kRatio[upperRow][column]) - low);
  };
  const double a = along(lowerColumn);
  const double b = along(upperColumn);

  double w = 0.0;
  // Factors above 1 are held at the sphere's column, so the ratio does not climb past 1 by
  // extrapolation.
  if (shapeFactor > 1.0f) {
    w = 1.0;
  } else if (shapeFactor > 0.0f) {
    w = (std::log10(static_cast<double>(shapeFactor)) - std::log10(kShape[lowerColumn])) /
        (std::log10(kShape[upperColumn]) - std::log10(kShape[lowerColumn]));
  }
  return static_cast<float>(std::pow(10.0, a + w * (b - a)));
}
