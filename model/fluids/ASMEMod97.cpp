/*
 * Evaluates the IAPWS-IF97 equations for water and steam: a region is found from pressure and
 * temperature, reduced terms are worked out for the state, and IF97PropertyInRegion scales them to
 * a property chosen by code. Pressures are in MPa and temperatures in K. Property calls go through
 * StateTerms, which keeps recent states, while the single Gibbs derivatives have a small cache of
 * their own. The coefficient arrays and both caches are shared by all callers without locking, so
 * calls must not overlap between threads. Most property functions give 0 when a state cannot be
 * evaluated.
 */
#include "model/fluids/ASMEMod97.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/steam/IF97.h"
#include "platform/steam/IF97Tables.h"

namespace ASMEMod97 {

// The region whose coefficients the arrays below hold; 0 until the first load.
std::int16_t LoadedRegion = 0;
std::int16_t TermCount = 0;
std::int16_t IdealTermCount = 0;
// Indexed from 1 to the term count; element 0 is filler in the arrays that LoadTerms and
// LoadIdealTerms fill.
std::vector<std::int16_t> TermI, TermJ, IdealJ;
std::vector<double> TermN, IdealN;

namespace {

// Half-width of the band around the saturation pressure that IF97GetRegion counts as region 4.
constexpr double SaturationTolerance = 0.000001;  // MPa

template <class Terms>
void LoadTerms(const Terms& terms) {
  // The arrays get one element more than the table so that term i sits at index i: terms[0] goes
  // to index 1.
  const auto count = static_cast<std::int16_t>(std::size(terms));
  TermCount = count;
  TermI.assign(count + 1, 0);
  TermJ.assign(count + 1, 0);
  TermN.assign(count + 1, 0.0);
  for (std::int16_t i = 1; i <= count; ++i) {
    TermI[i] = terms[i - 1].I;
    TermJ[i] = terms[i - 1].J;
    TermN[i] = terms[i - 1].n;
  }
}

template <class Terms>
void LoadIdealTerms(const Terms& terms) {
  const auto count = static_cast<std::int16_t>(std::size(terms));
  IdealTermCount = count;
  IdealJ.assign(count + 1, 0);
  IdealN.assign(count + 1, 0.0);
  for (std::int16_t i = 1; i <= count; ++i) {
    IdealJ[i] = terms[i - 1].J;
    IdealN[i] = terms[i - 1].n;
  }
}

// ---- evaluation caches ----

struct GibbsCache {
  bool valid = false;
  std::int16_t region = 0;
  double pi = 0.0, tau = 0.0;
  bool residualOnly = false;
  double result = 0.0;
};

// One entry for each derivative, indexed by Part. Asking for the same derivative at another state
// replaces its entry, while different derivatives at one state do not disturb each other.
GibbsCache gibbsCache[6];

double CachedGibbs(IF97::Part part, std::int16_t region, double pi, double tau, bool residualOnly) {
  // Only regions 1, 2 and 5 have a Gibbs equation in pressure and temperature; region 3 uses
  // Helmholtz and region 4 is the saturation line.
  if (region != 1 && region != 2 && region != 5) return 0.0;
  GibbsCache& c = gibbsCache[static_cast<int>(part)];
  // A hit returns before the coefficients are loaded, so LoadedRegion need not equal region after
  // this call.
  if (c.valid && c.region == region && c.pi == pi && c.tau == tau && c.residualOnly == residualOnly) return c.result;
  LoadIF97Coefficients(region);
  c.result = IF97::Gibbs(region, part, pi, tau, residualOnly);
  c.valid = true;
  c.region = region;
  c.pi = pi;
  c.tau = tau;
  c.residualOnly = residualOnly;
  return c.result;
}

double Region3Part(IF97::Part part, std::int16_t region, double tau, double delta) {
  if (region != 3 || !(delta > 0.0)) return 0.0;
  // The arguments change places here: callers pass tau before delta, Helmholtz takes delta first.
  // Delta must be above 0 because the equation contains its logarithm.
  return IF97::Helmholtz(part, delta, tau);
}

// Terms of one side of the saturation line at (p, T): region 1 or 2 up to 623.15 K, above it
// the liquid-like or vapour-like density of region 3 at that pressure.
bool SideTerms(bool vapour, double p, double T, IF97::ReducedTerms& out) {
  if (T <= IF97::Region13Temperature) {
    const std::int16_t region = vapour ? 2 : 1;
    LoadIF97Coefficients(region);
    return IF97::ReducedTermsPT(region, p, T, out);
  }
  // Above the critical temperature there are no separate liquid and vapour sides.
  if (T > IF97::CriticalTemperature) return false;
  LoadIF97Coefficients(3);
  double rho = 0.0;
  // !vapour asks for the liquid-like density. The terms are worked out only if a density was
  // found.
  return IF97::Region3Density(p, T, !vapour, rho) && IF97::ReducedTermsRhoT(rho, T, out);
}

struct TermsCache {
  bool valid = false;
  // Separate from valid: an entry with valid true and ok false records a state that could not be
  // evaluated, so the failure is remembered too.
  bool ok = false;
  std::int16_t phase = 0, region = 0;
  double p = 0.0, T = 0.0, rho = 0.0, x = 0.0;
  IF97::ReducedTerms terms;
};

// The terms of the last few states: a pipe's properties are asked at its state and at the state
// its solids are worked out at, pipe after pipe, and each again in the next energy iteration
// where its temperature and pressure have not moved. last is the entry found or made last, next
// the one a new state takes.
struct TermsCaches {
  static constexpr int kSize = 8;
  TermsCache entries[kSize];
  int last = 0;
  int next = 0;
};
TermsCaches termsCaches;

// The same state to the last bit (an older entry is taken only so).
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Picks the inputs by region: 1, 2 and 5 use p and T, region 3 uses rho and T, and region 4 uses
// p, T and phase. The quality x matters only for a mixture in region 4, yet it is part of the
// cache key for every region.
bool ComputeTerms(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x,
                  IF97::ReducedTerms& out) {
  switch (region) {
    case 1:
    case 2:
    case 5:
      LoadIF97Coefficients(region);
      return IF97::ReducedTermsPT(region, p, T, out);
    case 3:
      LoadIF97Coefficients(3);
      return IF97::ReducedTermsRhoT(rho, T, out);
    case 4: {
      // Phase 0 is the liquid side and phase 1 the vapour side; any other phase is a mixture
      // weighted by x.
      if (phase == 0 || phase == 1) return SideTerms(phase == 1, p, T, out);
      IF97::ReducedTerms L, V;
      if (!SideTerms(false, p, T, L) || !SideTerms(true, p, T, V)) return false;
      // Linear in x, so 0.001 and 0.201 at x = 0.25 give 0.001 + 0.25 * 0.2 = 0.051. Both sides
      // have the same p and T, so reduced volumes, enthalpies and entropies can be mixed before
      // they are scaled.
      auto mix = [x](double l, double v) { return l + x * (v - l); };
      out.volume = mix(L.volume, V.volume);
      out.enthalpy = mix(L.enthalpy, V.enthalpy);
      out.entropy = mix(L.entropy, V.entropy);
      out.energy = mix(L.energy, V.energy);
      out.cp = mix(L.cp, V.cp);
      out.cv = mix(L.cv, V.cv);
      out.sound = mix(L.sound, V.sound);
      // The pressure term is meaningful only in region 3, where pressure follows from density.
      out.pressure = 0.0;
      return true;
    }
    default:
      return false;
  }
}

// Terms of the state, with the results of the last few states kept.
const IF97::ReducedTerms* StateTerms(std::int16_t phase, std::int16_t region, double p, double T, double rho,
                                     double x) {
  TermsCaches& caches = termsCaches;
  TermsCache* found = &caches.entries[caches.last];
  // The entry used last is tried first, since several properties are usually asked of one state in
  // a row.
  if (!(found->valid && found->phase == phase && found->region == region && found->p == p && found->T == T &&
        found->rho == rho && found->x == x)) {
    found = nullptr;
    for (TermsCache& e : caches.entries) {
      // The bit comparison is stricter than the == above for zeros, as 0.0 and -0.0 differ, but it
      // lets a NaN match itself.
      if (e.valid && e.phase == phase && e.region == region && SameBits(e.p, p) && SameBits(e.T, T) &&
          SameBits(e.rho, rho) && SameBits(e.x, x)) {
        found = &e;
        break;
      }
    }
  }
  if (found) {
    caches.last = static_cast<int>(found - caches.entries);
    // The pointer leads into the cache and holds good only until its slot is taken by another
    // state, so callers read it at once.
    return found->ok ? &found->terms : nullptr;
  }
  caches.last = caches.next;
  // Slots are reused in a ring, 7 being followed by 0. The entry made longest ago goes first, even
  // if it was found again recently.
  caches.next = (caches.next + 1) % TermsCaches::kSize;
  TermsCache& c = caches.entries[caches.last];
  {
    c.valid = true;
    c.phase = phase;
    c.region = region;
    c.p = p;
    c.T = T;
    c.rho = rho;
    c.x = x;
    // Clears what the slot's former state left behind, in case the evaluation fails partway.
    c.terms = IF97::ReducedTerms{};
    c.ok = ComputeTerms(phase, region, p, T, rho, x, c.terms);
  }
  return c.ok ? &c.terms : nullptr;
}

// Turns infinities and NaN into 0, the value callers get for a state without a result.
double Finite(double value) {
  return std::isfinite(value) ? value : 0.0;
}

// Specific volume from the volume term (regions 1, 2, 4, 5).
double VolumeFromTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  const double term = IF97ReducedVolumeTerm(phase, region, p, T, rho, x);
  // R is in kJ/(kg K), and 1000 turns MPa into kPa, which gives m3/kg. A term of 1 at 500 K and 1
  // MPa gives 0.461526 * 500 / 1000 = 0.2308.
  return term * IF97::R * T / (1000.0 * p);
}

}  // namespace

void LoadIF97Coefficients(std::int16_t region) {
  if (region == LoadedRegion) return;
  using namespace IF97::Tables;
  // Emptied first because regions 1, 3 and 4 have no ideal-gas part and would otherwise keep that
  // of region 2 or 5.
  IdealTermCount = 0;
  IdealJ.assign(1, 0);
  IdealN.assign(1, 0.0);
  switch (region) {
    case 1:
      LoadTerms(kRegion1);
      break;
    case 2:
      LoadTerms(kRegion2Residual);
      LoadIdealTerms(kRegion2Ideal);
      break;
    case 3:
      LoadTerms(kRegion3);
      break;
    case 4:
      TermCount = 10;
      TermI.assign(11, 0);
      TermJ.assign(11, 0);
      TermN.assign(std::begin(kSaturation), std::end(kSaturation));
      break;
    case 5:
      LoadTerms(kRegion5Residual);
      LoadIdealTerms(kRegion5Ideal);
      break;
    default:
      return;
  }
  LoadedRegion = region;
}

// Returns the region number 1 to 5, or 0 outside the range of the equations. Up to 623.15 K the
// saturation line divides liquid from vapour, and above that the B23 boundary divides region 3
// from region 2.
std::int16_t IF97GetRegion(double p, double T) {
  // The negated comparisons also catch NaN, which fails every ordinary comparison. Temperatures
  // down to 0.01 % below the minimum are still accepted.
  if (!(p > 0.0) || p > IF97::MaxPressure || !(T >= 0.9999 * IF97::MinTemperature) || T > IF97::MaxTemperature ||
      (T > IF97::Region25Temperature && p > IF97::Region5MaxPressure))
    return 0;
  if (T <= IF97::Region13Temperature) {
    // Above the critical pressure no saturation line can be crossed, so at these temperatures the
    // state is liquid.
    if (p > IF97::CriticalPressure) return 1;
    const double ps = IF97::SaturationPressure(T);
    // With ps = 1 MPa, 0.999998 is vapour, 1.0000005 is on the line and 1.1 is liquid.
    if (p < ps - SaturationTolerance) return 2;
    if (p <= ps + SaturationTolerance) return 4;
    return 1;
  }
  if (T <= IF97::Region2BTemperature) {
    // The saturation line ends at the critical point; above it there is no region 4.
    if (T <= IF97::CriticalTemperature && std::fabs(p - IF97::SaturationPressure(T)) <= SaturationTolerance) return 4;
    // A pressure exactly on the boundary belongs to region 2.
    return p > IF97::B23Pressure(T) ? 3 : 2;
  }
  return T <= IF97::Region25Temperature ? 2 : 5;
}

double IF97SaturationPressure(double T) {
  return Finite(IF97::SaturationPressure(T));
}

double IF97SaturationTemperature(double p) {
  return Finite(IF97::SaturationTemperature(p));
}

double IF97B23Pressure(double T) {
  return IF97::B23Pressure(T);
}

namespace {

// One reduced term of the state's equation, 0 when the state cannot be evaluated.
double ReducedTerm(double IF97::ReducedTerms::*term, std::int16_t phase, std::int16_t region, double p,
                   double T, double rho, double x) {
  const IF97::ReducedTerms* t = StateTerms(phase, region, p, T, rho, x);
  return t ? Finite(t->*term) : 0.0;
}

}  // namespace

double IF97ReducedVolumeTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  // Density is an input in region 3, so callers take the volume as 1 / rho instead.
  if (region == 3) return 0.0;
  return ReducedTerm(&IF97::ReducedTerms::volume, phase, region, p, T, rho, x);
}

double IF97ReducedEnthalpyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::enthalpy, phase, region, p, T, rho, x);
}

double IF97ReducedEntropyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::entropy, phase, region, p, T, rho, x);
}

double IF97ReducedEnergyTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::energy, phase, region, p, T, rho, x);
}

double IF97ReducedCpTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::cp, phase, region, p, T, rho, x);
}

double IF97ReducedCvTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::cv, phase, region, p, T, rho, x);
}

double IF97ReducedSoundSpeedTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  return ReducedTerm(&IF97::ReducedTerms::sound, phase, region, p, T, rho, x);
}

double IF97ReducedPressureTerm(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  if (region != 3) return 0.0;
  return ReducedTerm(&IF97::ReducedTerms::pressure, phase, region, p, T, rho, x);
}

double IF97Gamma(std::int16_t region, double pi, double tau) {
  // The function itself and the tau derivatives always include the ideal-gas part; only those with
  // a pi derivative offer the residual alone.
  return CachedGibbs(IF97::Part::F, region, pi, tau, false);
}
double IF97GammaPi(std::int16_t region, double pi, double tau, bool residualOnly) {
  return CachedGibbs(IF97::Part::D1, region, pi, tau, residualOnly);
}
double IF97GammaPiPi(std::int16_t region, double pi, double tau, bool residualOnly) {
  return CachedGibbs(IF97::Part::D11, region, pi, tau, residualOnly);
}
double IF97GammaTau(std::int16_t region, double pi, double tau) {
  return CachedGibbs(IF97::Part::D2, region, pi, tau, false);
}
double IF97GammaTauTau(std::int16_t region, double pi, double tau) {
  return CachedGibbs(IF97::Part::D22, region, pi, tau, false);
}
double IF97GammaPiTau(std::int16_t region, double pi, double tau, bool residualOnly) {
  return CachedGibbs(IF97::Part::D12, region, pi, tau, residualOnly);
}

double IF97Region3Phi(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::F, region, tau, delta);
}
double IF97Region3PhiDelta(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::D1, region, tau, delta);
}
double IF97Region3PhiDeltaDelta(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::D11, region, tau, delta);
}
double IF97Region3PhiTau(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::D2, region, tau, delta);
}
double IF97Region3PhiTauTau(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::D22, region, tau, delta);
}
double IF97Region3PhiDeltaTau(std::int16_t region, double tau, double delta) {
  return Region3Part(IF97::Part::D12, region, tau, delta);
}

double IAPWSViscosity(double T, double rho) {
  return Finite(IF97::Viscosity(T, rho));
}

double IAPWSThermalConductivity(double T, double rho) {
  return Finite(IF97::ThermalConductivity(T, rho));
}

// Gives rho times dp/drho at constant temperature, in MPa. Region 3 has it in closed form; the
// other regions take a central difference of density over two pressures around p.
double IF97PropertyNearSaturation(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  if (region == 3) {
    // Region 3 is explicit in density: rho (dp/drho) = rho R T (2 delta phi_d + delta^2 phi_dd).
    const double delta = rho / IF97::CriticalDensity;
    const double tau = IF97::CriticalTemperature / T;
    const double fd = IF97Region3PhiDelta(3, tau, delta);
    const double fdd = IF97Region3PhiDeltaDelta(3, tau, delta);
    return Finite(rho * IF97::R * T * (2.0 * delta * fd + delta * delta * fdd) / 1000.0);
  }
  if (!(p > 0.0)) return 0.0;
  const double ps = IF97::SaturationPressure(T);
  // One per cent of the pressure but at least 0.025 MPa: 10 MPa gives 0.1, 1 MPa gives 0.025.
  const double d = std::max(0.01 * p, 0.025);
  double step = d;
  // Close to the saturation line the step shrinks to just past it. With p = 10 and ps = 9.96 the
  // distance 0.04 is below 0.1, so the step becomes 0.0405.
  if (std::fabs(p - ps) < d) step = std::fabs(p - ps) + 0.0005;
  // One step on both sides keeps the difference central; at low pressures it is shortened
  // so that the lower pressure stays positive.
  step = std::min(step, 0.5 * p);
  // After the cap at half of p, p = 0.02 with a step of 0.025 uses 0.01 instead, giving pressures
  // of 0.03 and 0.01.
  const double pPlus = p + step;
  const double pMinus = p - step;
  // Phase and region stay fixed even if a pressure crosses the line, so both volumes come from the
  // same equation; switching would put the jump between liquid and vapour into the slope.
  const double vPlus = VolumeFromTerm(phase, region, pPlus, T, rho, x);
  const double vMinus = VolumeFromTerm(phase, region, pMinus, T, rho, x);
  if (!(vPlus > 0.0) || !(vMinus > 0.0)) return 0.0;
  const double rhoPlus = 1.0 / vPlus;
  const double rhoMinus = 1.0 / vMinus;
  // Equal densities would make the divisor zero.
  if (rhoPlus == rhoMinus) return 0.0;
  return Finite(rho * (pPlus - pMinus) / (rhoPlus - rhoMinus));
}

// Region 3 needs a positive density and ignores p; the others need a positive pressure and ignore
// rho. The evaluation made here stays in the cache for the property calls that follow.
bool IF97StateIsEvaluable(std::int16_t phase, std::int16_t region, double p, double T, double rho, double x) {
  if (region < 1 || region > 5 || !(T > 0.0)) return false;
  if (region != 3 && !(p > 0.0)) return false;
  if (region == 3 && !(rho > 0.0)) return false;
  return StateTerms(phase, region, p, T, rho, x) != nullptr;
}

// Returns 0 for an unknown code or a state that cannot be evaluated. Only code 18 writes to the
// references: it sets p in region 3 and rho elsewhere, so the caller's variables change.
double IF97PropertyInRegion(std::int16_t code, std::int16_t phase, std::int16_t region, double& p, double T,
                            double& rho, double x) {
  if (!IF97StateIsEvaluable(phase, region, p, T, rho, x)) return 0.0;
  const double RT = IF97::R * T;
  auto pressure = [&] {
    // Dividing by 1000 turns kPa into MPa: a term of 0.17 at 500 kg/m3 and 650 K gives about 25.5.
    return region == 3 ? IF97ReducedPressureTerm(phase, region, p, T, rho, x) * rho * RT / 1000.0 : p;
  };
  auto volume = [&] { return region == 3 ? 1.0 / rho : VolumeFromTerm(phase, region, p, T, rho, x); };
  double result = 0.0;
  switch (code) {
    case 1: result = pressure(); break;
    case 2: result = T; break;
    case 3: result = IF97ReducedEnthalpyTerm(phase, region, p, T, rho, x) * RT; break;
    // A volume of 0 makes this infinite, which the closing Finite turns into 0.
    case 4: result = 1.0 / volume(); break;
    case 5: result = volume(); break;
    case 6: result = IF97ReducedEntropyTerm(phase, region, p, T, rho, x) * IF97::R; break;
    case 7: result = IF97ReducedEnergyTerm(phase, region, p, T, rho, x) * RT; break;
    case 8: result = x; break;
    case 12: result = IAPWSThermalConductivity(T, 1.0 / volume()); break;
    case 13: result = IAPWSViscosity(T, 1.0 / volume()); break;
    case 14: result = IF97ReducedCpTerm(phase, region, p, T, rho, x) * IF97::R; break;
    case 15: result = IF97ReducedCvTerm(phase, region, p, T, rho, x) * IF97::R; break;
    case 16: {
      const double term = IF97ReducedSoundSpeedTerm(phase, region, p, T, rho, x);
      // 1000 turns kJ into J, giving m/s: at 300 K a term of 1.3 gives about 424. A term of 0 or
      // less has no usable root and gives 0.
      result = term > 0.0 ? std::sqrt(1000.0 * RT * term) : 0.0;
      break;
    }
    case 17: {
      const double term = IF97ReducedSoundSpeedTerm(phase, region, p, T, rho, x);
      // The squared speed of sound over p times v, with p in Pa, leaves a number without units.
      // Where p v equals R T, a term of 1.3 gives 1.3.
      result = 1000.0 * RT * term / (pressure() * 1000000.0 * volume());
      break;
    }
    case 18:
      if (region == 3)
        p = pressure();
      else
        rho = 1.0 / volume();
      // Outside region 3 rho has to be set before this call, as the result is scaled by it.
      result = IF97PropertyNearSaturation(phase, region, p, T, rho, x);
      break;
    default: result = 0.0; break;
  }
  return Finite(result);
}

}  // namespace ASMEMod97
