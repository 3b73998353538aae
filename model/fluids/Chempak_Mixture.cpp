// Chempak mixtures and the model's components: the model's Chempak components are loaded once
// per fluid-list build; setting a fluid's fractions builds the pseudo-component of that
// composition by mixing rules, stores it and makes it the current component.
#include <algorithm>
#include <cmath>

#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/Chempak.h"

namespace Chempak {

namespace {

bool IsUserNumber(std::int32_t n) { return n >= 601 && n <= 755; }

// Converts an int loop index for the 1-based tables, where element 0 is a placeholder. A negative
// index would wrap to a huge value, so callers clamp or test first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Liquid values of a listed component at T on its own tables (step (Tc - Tmin)/10).
struct LiquidPoint {
  // The field order must match the braced return in ComponentLiquidValues, which fills the struct
  // by position.
  float k, rho, cp, mu;
};

// Conductivity, density and specific heat come from a cubic through four table nodes; viscosity
// comes from a straight line of ln(mu) against 1/T between two nodes. With Tmin 200, Tc 600 and T
// 330, step is 40, x is 4.25, k is 4 and d is 0.25, so nodes 3 to 6 get the weights -0.0547,
// 0.8203, 0.2734 and -0.0391, which add up to 1.
LiquidPoint ComponentLiquidValues(const ChempakListedComponent& c, float T) {
  const float step = (c.Tc - c.Tmin) / 10.0f;
  const float x = 1.0f + (T - c.Tmin) / step;
  int k = static_cast<int>(std::floor(x));
  // The cubic reads nodes k-1 to k+2, so k must stay within 2..9 to keep inside 1..11. At x = 11
  // this gives k = 9 and d = 2, where the weights become 0, 0, 0, 1 and node 11 is returned
  // exactly. Beyond the table ends the cubic extrapolates.
  k = std::clamp(k, 2, 9);
  const float d = x - static_cast<float>(k);
  const float d2 = d * d, d3 = d2 * d;
  const float w[4] = {(-2.0f * d + 3.0f * d2 - d3) / 6.0f, (6.0f - 3.0f * d - 6.0f * d2 + 3.0f * d3) / 6.0f,
                      (6.0f * d + 3.0f * d2 - 3.0f * d3) / 6.0f, (d3 - d) / 6.0f};
  auto four = [&](const Table11& t) {
    float v = 0.0f;
    for (int i = 0; i < 4; ++i) v += w[i] * t[Z(k - 1 + i)];
    return v;
  };
  int kv = static_cast<int>(std::floor(x));
  // Two nodes are enough for viscosity, so this clamp allows the end intervals 1 and 10 that the
  // cubic's clamp excludes.
  kv = std::clamp(kv, 1, 10);
  const float tk = c.Tmin + static_cast<float>(kv - 1) * step;
  // Slope of ln(mu) over 1/T through the two nodes; both viscosities must be positive. At T = tk
  // the next line gives back the node value itself.
  const float b = std::log(c.Viscosity[Z(kv)] / c.Viscosity[Z(kv + 1)]) / (1.0f / tk - 1.0f / (tk + step));
  const float mu = std::exp(std::log(c.Viscosity[Z(kv)]) - b / tk + b / T);
  return {four(c.Conductivity), four(c.Density), four(c.SpecHeat), mu};
}

// Normal boiling point from the vapour-pressure table of the pseudo-component.
float BoilingPoint(const Table11& p, float tmin, float step, float pc) {
  // The table holds logarithms of reduced pressure, so the target pressure is divided by pc and
  // put in the same form before the search.
  const float y = std::log(101325.0f / pc);
  // 999 is the marker for no boiling point: the target lies below the first table entry, the
  // pressure at tmin.
  if (y < p[1]) return 999.0f;
  int f = 0;
  for (int i = 1; i <= 10; ++i)
    if (p[Z(i)] <= y && y <= p[Z(i + 1)]) {
      // The first enclosing interval wins, so a target equal to a shared node belongs to the lower
      // interval.
      f = i;
      break;
    }
  if (f == 0) return 999.0f;  // no enclosing interval: no boiling point
  // Linear position inside the interval, used as the start for the Newton steps below. A flat
  // interval starts at its lower node instead of dividing by zero.
  const float r = (p[Z(f + 1)] == p[Z(f)]) ? 0.0f : (y - p[Z(f)]) / (p[Z(f + 1)] - p[Z(f)]);
  float tb;
  if (f == 1)
    tb = tmin + r * step;
  else if (f == 10)
    tb = tmin + 9.0f * step + r * step;
  else
    tb = tmin + (static_cast<float>(f - 1) + r) * step;
  // The refining cubic needs nodes k-1 to k+2, so the end intervals 1 and 10 borrow the cubic of
  // their inner neighbour.
  const int k = f == 1 ? 2 : (f == 10 ? 9 : f);
  const float fv = p[Z(k - 1)], g = p[Z(k)], h = p[Z(k + 1)], e = p[Z(k + 2)];
  // Coefficients of the same four-point cubic as in ComponentLiquidValues, written in powers of x
  // so that the slope is available too; x = 0 at node k, where the value is g.
  const float c3 = -fv / 6.0f + g / 2.0f - h / 2.0f + e / 6.0f;
  const float c2 = fv / 2.0f - g + h / 2.0f;
  const float c1 = -fv / 3.0f - g / 2.0f + h - e / 6.0f;
  // Newton iteration on the temperature. It ends on a change below 0.001, on a zero slope, or
  // after 20 steps, and in each case the latest estimate is returned.
  for (int n = 0; n < 20; ++n) {
    const float x = (tb - tmin - static_cast<float>(k - 1) * step) / step;
    const float value = g + c1 * x + c2 * x * x + c3 * x * x * x;
    const float slope = (c1 + 2.0f * c2 * x + 3.0f * c3 * x * x) / step;
    if (slope == 0.0f) break;
    const float change = (value - y) / slope;
    tb -= change;
    if (std::fabs(change) < 0.001f) break;
  }
  return tb;
}

}  // namespace

// The numbers are 1-based: numbers[1] is the first component and element 0 is ignored. The result
// tells whether the tables and the components could be read; no pseudo-component is built here.
bool LoadChempakModelFluids(const std::string& dataFolder, const std::vector<std::int16_t>& numbers,
                            std::int16_t count) {
  const std::string previous = DataFolder;
  // Switched before the load calls so that they run with the new folder; the old one is put back
  // at the end if a load fails.
  DataFolder = dataFolder;
  auto& w = MixtureWork;
  bool ok = LoadChempakCorrelationTables();
  // One slot, made current below, is what CheckChempakMixtureInput requires outside file mode.
  Store.NumSlots = 1;
  w.NumComponents = count;
  // Entries that numbers does not supply stay 0, a value CheckChempakMixtureInput rejects with
  // error 2.
  w.Numbers.assign(Z(count) + 1, 0);
  for (int i = 1; i <= count && i < static_cast<int>(numbers.size()); ++i) w.Numbers[Z(i)] = numbers[Z(i)];
  AllocateChempakTableArrays();
  AllocateChempakComponentArrays();
  State.Accuracy = COMPDATA::SysProps.InterpolationType;
  // The first number alone decides the mode. A user number there leads to reading that one
  // component, and the mixture arrays and equal fractions of the other branch are not set up.
  if (ok && count >= 1 && IsUserNumber(w.Numbers[1])) {
    w.FileMode = true;
    State.Accuracy = 1;
    State.Mode = 1;
    ComponentData.Number = w.Numbers[1];
    ok = ReadChempakUserComponent();
  } else if (ok) {
    w.FileMode = false;
    // With one component the basis makes no difference, since both its fractions are 1, so basis 1
    // is fixed. Otherwise the model's setting must be 1 or 2 to pass CheckChempakMixtureInput.
    State.FractionBasis = count > 1 ? COMPDATA::SysProps.FractionUnitsType : 1;
    Store.CurrentSlot = 1;
    AllocateChempakMixtureArrays();
    // Equal shares as a start, 0.25 each for four components, until SetChempakMixtureFractions
    // supplies the real ones. With count 0 the loop body, and so the division, is not reached.
    for (int i = 1; i <= count; ++i) w.InputFractions[Z(i)] = 1.0 / count;
    ok = LoadChempakMixtureComponents();
  }
  if (!ok) DataFolder = previous;
  return ok;
}

// ComponentData is shared scratch space: each read replaces it, so the values are copied into the
// component's own entry before the next read. The last component stays behind in it, which
// CalcChempakMixture relies on when there is just one. A failed read stops the loop at once.
bool LoadChempakMixtureComponents() {
  auto& w = MixtureWork;
  for (int i = 1; i <= w.NumComponents; ++i) {
    ComponentData.Number = w.Numbers[Z(i)];
    if (!ReadChempakComponent()) return false;
    const auto& d = ComponentData;
    auto& c = w.Components[Z(i)];
    c.M = d.M();
    c.Tmin = d.Tmin();
    c.Tmax = d.Tmax();
    c.Tc = d.Tc();
    c.Pc = d.Pc();
    c.vc = d.vc();
    c.Omega = d.Omega;
    c.Zc = d.Zc;
    c.PolarityClass = d.PolarityClass;
    c.PolarFlag = d.PolarFlag;
    c.PolarFactor = d.PolarFactor;
    c.SpecHeat = d.SpecHeat;
    c.Viscosity = d.Viscosity;
    c.Density = d.Density;
    c.Conductivity = d.Conductivity;
    c.GasConductivity = d.GasConductivity;
    c.GasViscosity = d.GasViscosity;
    c.LnReducedPv = d.LnReducedPv;
    c.IdealCp = d.IdealCp;
    c.IdealH = d.IdealH;
    c.IdealS = d.IdealS;
  }
  // Set after the loop, so that no read in it can overwrite them. In element 5, 999 is the same
  // no-boiling-point marker that BoilingPoint returns.
  ComponentData.Header[4] = 999.0f;
  ComponentData.Header[5] = 999.0f;
  return true;
}

// Returns without a message when a user component is current, the fluid is missing or of a type
// other than 2 or 3, apply is false, or the column is not 1 or 2. The stored mixture then stays as
// it was.
void SetChempakMixtureFractions(const ChempakFractionMatrix& fractions, std::int16_t count, std::int16_t column,
                                bool apply, std::int16_t fluidIndex) {
  if (IsUserNumber(ComponentData.Number)) return;
  const CFluid* fluid = COMPDATA::SysProps.Fluid(fluidIndex);
  if (!fluid || (fluid->FluidType != 2 && fluid->FluidType != 3) || !apply) return;
  auto& w = MixtureWork;
  if (column < 1 || column > 2) return;
  // Both arrays start at element 1, and the copy stops at the shorter of them. Input fractions
  // beyond count keep their earlier values.
  for (int i = 1; i <= count && i < static_cast<int>(fractions.size()) && i < static_cast<int>(w.InputFractions.size());
       ++i)
    w.InputFractions[Z(i)] = fractions[Z(i)][Z(column)];
  // Despite its name this call also does the work: it normalizes the fractions and, if they pass,
  // builds and stores the pseudo-component. It therefore has to precede the load.
  CheckChempakMixtureInput();
  LoadChempakComponentData();
}

// Later tests overwrite the codes of earlier ones, so InputError holds the last problem found, not
// the first. A number out of range together with a negative fraction gives 4, not 2.
void CheckChempakMixtureInput() {
  auto& w = MixtureWork;
  std::int16_t error = 0;
  if (w.NumComponents < 1) error = 1;
  for (int i = 1; i <= w.NumComponents; ++i) {
    const std::int16_t n = w.Numbers[Z(i)];
    // Accepted are 1 to 600 and 800 to 1500; the excluded block is wider than the range of
    // IsUserNumber.
    if (n > 1500 || n <= 0 || (n >= 601 && n <= 799)) error = 2;
  }
  double sum = 0.0;
  for (int i = 1; i <= w.NumComponents; ++i) {
    if (w.InputFractions[Z(i)] < 0.0) error = 4;
    sum += w.InputFractions[Z(i)];
  }
  // Fractions that add up to nothing cannot be normalized.
  if (error == 0 && !(sum > 0.0)) error = 3;
  if (State.FractionBasis != 1 && State.FractionBasis != 2) error = 5;
  if (w.FileMode) {
    if (w.PseudoNumber < 1001 || w.PseudoNumber > 1500) error = 6;
  } else if (Store.CurrentSlot <= 0 || Store.CurrentSlot > Store.NumSlots) {
    error = 6;
  }
  w.InputError = error;
  // Leaves before any fraction is changed, so rejected input does not disturb the last mixture
  // built.
  if (error != 0) return;
  for (int i = 1; i <= w.NumComponents; ++i) {
    // Amounts of 2 and 6 become 0.25 and 0.75. The division is written back to InputFractions as
    // well, so a sole non-zero amount becomes exactly 1.0, which is how CalcChempakMixture
    // recognises a pure component.
    w.InputFractions[Z(i)] /= sum;
    w.Fractions[Z(i)][Z(State.FractionBasis)] = w.InputFractions[Z(i)];
  }
  CalcChempakMixture();
}

// Column 1 holds mass fractions and column 2 mole fractions; the column of the current basis is
// the source and the other is derived. Equal mass fractions with M of 20 and 40 give 0.025 and
// 0.0125, normalized to 2/3 and 1/3.
void ConvertChempakFractions() {
  auto& w = MixtureWork;
  const int basis = State.FractionBasis;
  if (basis != 1 && basis != 2) return;
  const std::size_t from = basis == 1 ? 1 : 2, to = basis == 1 ? 2 : 1;
  double sum = 0.0;
  for (int i = 1; i <= w.NumComponents; ++i) sum += w.Fractions[Z(i)][from];
  // Nothing to normalize: return with both columns untouched.
  if (sum == 0.0) return;
  for (int i = 1; i <= w.NumComponents; ++i) w.Fractions[Z(i)][from] /= sum;
  double other = 0.0;
  for (int i = 1; i <= w.NumComponents; ++i) {
    const double m = w.Components[Z(i)].M;
    if (basis == 1)
      w.Fractions[Z(i)][to] = m != 0.0 ? w.Fractions[Z(i)][from] / m : 0.0;
    else
      w.Fractions[Z(i)][to] = w.Fractions[Z(i)][from] * m;
    other += w.Fractions[Z(i)][to];
  }
  // All derived values are zero here, so they are left as zeros rather than divided by zero.
  if (other == 0.0) return;
  for (int i = 1; i <= w.NumComponents; ++i) w.Fractions[Z(i)][to] /= other;
}

// Fills the Build fields from the fractions and component tables, then hands them to the writer
// that fits the mode. Expects fractions already normalized by CheckChempakMixtureInput.
void CalcChempakMixture() {
  auto& w = MixtureWork;
  const int n = w.NumComponents;
  const float R = kGasConstant;
  auto& hdr = w.BuildHeader;
  auto& ints = w.BuildIntegers;

  // No mixing is needed, so the tables are copied from ComponentData, which must still hold the
  // component's data.
  if (n == 1) {
    const auto& d = ComponentData;
    w.BuildDensity = d.Density;
    w.BuildSpecHeat = d.SpecHeat;
    w.BuildConductivity = d.Conductivity;
    w.BuildViscosity = d.Viscosity;
    w.BuildSurfaceTension.fill(0.0f);
    w.BuildLnReducedPv = d.LnReducedPv;
    w.BuildGasViscosity = d.GasViscosity;
    w.BuildGasConductivity = d.GasConductivity;
    w.BuildIdealCp = d.IdealCp;
    w.BuildIdealH = d.IdealH;
    w.BuildIdealS = d.IdealS;
    hdr = d.Header;
    // Has to follow the header copy, which would otherwise overwrite these two elements.
    hdr[9] = d.Omega;
    hdr[12] = d.PolarFactor;
    // Filled by position, with element 0 unused. The shared code at the end replaces elements 1,
    // 2, 3 and 5, so from this list the liquid range flag in element 4 is what lasts.
    ints = {0, d.TypeCode, d.PolarityClass, d.PolarFlag, d.LiquidRangeFlag, d.InUse};
    // The single component's own critical values serve as both critical sets.
    w.BuildCritical = {0.0f, d.Tc(), d.Pc(), d.vc(), d.Zc, d.Critical1.Tc, d.Critical1.Pc, d.Critical1.vc,
                       d.Critical1.Zc, d.Critical2.Tc, d.Critical2.Pc, d.Critical2.vc, d.Critical2.Zc};
    w.Fractions[1][1] = 1.0;
    w.Fractions[1][2] = 1.0;
  } else {
    ConvertChempakFractions();
    // Whatever basis was entered, the mixing rules below work on mole fractions, column 2.
    std::vector<float> x(Z(n) + 1, 0.0f);
    for (int i = 1; i <= n; ++i) x[Z(i)] = static_cast<float>(w.Fractions[Z(i)][2]);
    const auto& comp = w.Components;

    // Critical constants.
    int pure = 0;
    // An exact comparison is enough because the input fractions were divided by their own sum. A
    // pure component then keeps its own constants instead of the estimates of the mixing rule.
    for (int i = 1; i <= n; ++i)
      if (w.InputFractions[Z(i)] == 1.0) pure = i;
    float tc, pc, vc, zc, omega, m;
    if (pure != 0) {
      const auto& c = comp[Z(pure)];
      zc = c.Zc;
      vc = c.vc;
      pc = c.Pc;
      tc = c.Tc;
      omega = c.Omega;
      m = c.M;
      ints[2] = c.PolarityClass;
      ints[3] = c.PolarFlag;
      hdr[12] = c.PolarFactor;
    } else {
      float v = 0.0f, t = 0.0f;
      omega = 0.0f;
      m = 0.0f;
      for (int i = 1; i <= n; ++i) {
        // The Lee-Kesler rules: each critical volume is estimated from Omega, Tc and Pc rather
        // than taken from the component's vc. An Omega of 0.3 gives 0.2905 - 0.0255 = 0.265.
        const float zi = 0.2905f - 0.085f * comp[Z(i)].Omega;
        const float vi = zi * R * comp[Z(i)].Tc / comp[Z(i)].Pc;
        for (int j = 1; j <= n; ++j) {
          const float zj = 0.2905f - 0.085f * comp[Z(j)].Omega;
          const float vj = zj * R * comp[Z(j)].Tc / comp[Z(j)].Pc;
          const float s = std::pow(vi, 0.3333f) + std::pow(vj, 0.3333f);
          const float term = x[Z(i)] * x[Z(j)] * s * s * s;
          v += term;
          t += term * std::sqrt(comp[Z(i)].Tc * comp[Z(j)].Tc);
        }
        omega += x[Z(i)] * comp[Z(i)].Omega;
        m += x[Z(i)] * comp[Z(i)].M;
      }
      // For two equal components s cubed is 8 times the volume, hence the 8. It must be divided
      // out of v before the next line, because t still carries the factor; in the other order tc
      // would come out eight times too small.
      v /= 8.0f;
      tc = t / (8.0f * v);
      zc = 0.2905f - 0.085f * omega;
      pc = R * zc * tc / v;
      // v is a molar volume; dividing by m gives the volume per mass, the form vc has in the
      // tables.
      vc = v / m;
    }

    // Temperature range.
    float tmin = 0.0f;
    for (int i = 1; i <= n; ++i) tmin += x[Z(i)] * comp[Z(i)].Tmin;
    const float tmax = tc;
    // The liquid range runs from tmin up to tc; the flag is 0 when the averaged tmin lies above
    // it.
    ints[4] = tmin > tmax ? 0 : 1;
    // Highest Tmin and lowest Tc among the components present: between them each one can be read
    // from its own table. Ranges 200 to 500 and 150 to 400 leave 200 to 400. Components with zero
    // fraction must not narrow this window.
    float cLow = 0.0f, dHigh = 0.0f;
    bool first = true;
    for (int i = 1; i <= n; ++i) {
      if (!(x[Z(i)] > 0.0f)) continue;
      if (first) {
        cLow = comp[Z(i)].Tc;
        dHigh = comp[Z(i)].Tmin;
        first = false;
      }
      cLow = std::min(cLow, comp[Z(i)].Tc);
      dHigh = std::max(dHigh, comp[Z(i)].Tmin);
    }

    // Critical sets.
    float tc1 = 0.0f, zc1 = 0.0f, v1 = 0.0f, v2 = 0.0f, t2 = 0.0f;
    // Two further estimates of the critical point: set 1 from plain mole-weighted averages, set 2
    // from the pair rule used above but with the tabulated vc. The factor M turns vc into a molar
    // volume.
    for (int i = 1; i <= n; ++i) {
      tc1 += x[Z(i)] * comp[Z(i)].Tc;
      zc1 += x[Z(i)] * comp[Z(i)].Zc;
      v1 += x[Z(i)] * comp[Z(i)].vc * comp[Z(i)].M;
      for (int j = 1; j <= n; ++j) {
        const float s =
            std::pow(comp[Z(i)].vc * comp[Z(i)].M, 0.3333f) + std::pow(comp[Z(j)].vc * comp[Z(j)].M, 0.3333f);
        const float term = x[Z(i)] * x[Z(j)] * s * s * s;
        v2 += term;
        t2 += term * std::sqrt(comp[Z(i)].Tc * comp[Z(j)].Tc);
      }
    }
    v2 /= 8.0f;
    const float tc2 = t2 / (8.0f * v2);
    const float zc2 = 0.2905f - 0.085f * omega;
    // Filled by position from element 1: Tc, Pc, vc and Zc, three times over, with the volumes
    // again per mass.
    w.BuildCritical = {0.0f, tc, pc, vc, zc, tc1, R * zc1 * tc1 / v1, v1 / m, zc1, tc2, R * zc2 * tc2 / v2, v2 / m, zc2};

    // Gas tables on the fixed grid.
    for (int f = 1; f <= 11; ++f) {
      float mu = 0.0f, k = 0.0f, lnp = 0.0f, cp = 0.0f, h = 0.0f, s = 0.0f;
      for (int g = 1; g <= n; ++g) {
        float den = 0.0f;
        const auto& cg = comp[Z(g)];
        for (int hh = 1; hh <= n; ++hh) {
          const auto& ch = comp[Z(hh)];
          // Wilke's interaction term. For a component paired with itself a is 2 and phi is 4 /
          // sqrt(16) = 1, so a pure gas gets its own viscosity back. The conductivity uses the
          // same denominator.
          const float a = 1.0f + std::sqrt(cg.GasViscosity[Z(f)] / ch.GasViscosity[Z(f)]) * std::pow(ch.M / cg.M, 0.25f);
          const float phi = a * a / std::sqrt(8.0f * (1.0f + cg.M / ch.M));
          den += x[Z(hh)] * phi;
        }
        mu += x[Z(g)] * cg.GasViscosity[Z(f)] / den;
        k += x[Z(g)] * cg.GasConductivity[Z(f)] / den;
        lnp += x[Z(g)] * cg.LnReducedPv[Z(f)];
        // Weighting by mole fraction times M, and dividing by m after the loop, makes these three
        // mass-weighted averages.
        cp += x[Z(g)] * cg.M * cg.IdealCp[Z(f)];
        h += x[Z(g)] * cg.M * cg.IdealH[Z(f)];
        s += x[Z(g)] * cg.M * cg.IdealS[Z(f)];
      }
      w.BuildGasViscosity[Z(f)] = mu;
      w.BuildGasConductivity[Z(f)] = k;
      w.BuildLnReducedPv[Z(f)] = lnp;
      w.BuildIdealCp[Z(f)] = cp / m;
      w.BuildIdealH[Z(f)] = h / m;
      w.BuildIdealS[Z(f)] = s / m;
    }

    // Liquid tables at the mixture-grid temperatures.
    auto& cs = w.Components;
    const float tr0 = tmin / tc;
    for (int i = 1; i <= n; ++i) {
      if (!(x[Z(i)] > 0.0f)) continue;
      auto& c = cs[Z(i)];
      for (int k = 1; k <= 11; ++k) {
        // tcs gives the component the same reduced temperature as the mixture node. With tmin 200,
        // tc 500 and a component Tc of 400, node 6 is tmix 350 and tcs 280, both 0.7 of their
        // critical value. The Cs values serve nodes outside the common window, the Mix values
        // those inside.
        const float tcs = tr0 * c.Tc + static_cast<float>(k - 1) * (c.Tc - tr0 * c.Tc) / 10.0f;
        const float tmix = tmin + static_cast<float>(k - 1) * (tc - tmin) / 10.0f;
        const LiquidPoint a = ComponentLiquidValues(c, tcs), b = ComponentLiquidValues(c, tmix);
        c.CsK[Z(k)] = a.k;
        c.CsRho[Z(k)] = a.rho;
        c.CsCp[Z(k)] = a.cp;
        c.CsMu[Z(k)] = a.mu;
        c.MixK[Z(k)] = b.k;
        c.MixRho[Z(k)] = b.rho;
        c.MixCp[Z(k)] = b.cp;
        c.MixMu[Z(k)] = b.mu;
      }
    }
    for (int k = 1; k <= 11; ++k) {
      const float tk = tmin + static_cast<float>(k - 1) * (tc - tmin) / 10.0f;
      // Specific heat uses the closed window and the other properties the open one, so exactly on
      // a window edge they read different tables.
      const bool inside = dHigh < tk && tk < cLow;
      const bool insideClosed = dHigh <= tk && tk <= cLow;
      float cond = 0.0f, cp = 0.0f, lnmu = 0.0f, vol = 0.0f;
      if (inside) {
        float vsum = 0.0f;
        for (int i = 1; i <= n; ++i)
          if (x[Z(i)] > 0.0f) vsum += x[Z(i)] * cs[Z(i)].M / cs[Z(i)].MixRho[Z(k)];
        for (int i = 1; i <= n; ++i) {
          if (!(x[Z(i)] > 0.0f)) continue;
          // pi and pj are volume fractions. Each pair contributes the harmonic mean of its
          // conductivities, so components of equal conductivity give that same value. Outside the
          // window a mass-weighted average replaces this sum.
          const float pi = x[Z(i)] * cs[Z(i)].M / cs[Z(i)].MixRho[Z(k)] / vsum;
          for (int j = 1; j <= n; ++j) {
            if (!(x[Z(j)] > 0.0f)) continue;
            const float pj = x[Z(j)] * cs[Z(j)].M / cs[Z(j)].MixRho[Z(k)] / vsum;
            cond += pi * pj * 2.0f / (1.0f / cs[Z(i)].MixK[Z(k)] + 1.0f / cs[Z(j)].MixK[Z(k)]);
          }
        }
      }
      for (int i = 1; i <= n; ++i) {
        if (!(x[Z(i)] > 0.0f)) continue;
        const auto& c = cs[Z(i)];
        if (!inside) cond += x[Z(i)] * c.M * c.CsK[Z(k)] / m;
        cp += x[Z(i)] * c.M * (insideClosed ? c.MixCp[Z(k)] : c.CsCp[Z(k)]) / m;
        // Averaging logarithms gives a geometric mean: equal mole fractions of viscosities 1 and 4
        // give 2.
        lnmu += x[Z(i)] * std::log(inside ? c.MixMu[Z(k)] : c.CsMu[Z(k)]);
        // Adds up molar volumes, so the density is m / vol and not an average of the densities.
        vol += x[Z(i)] * c.M / (inside ? c.MixRho[Z(k)] : c.CsRho[Z(k)]);
      }
      w.BuildConductivity[Z(k)] = cond;
      w.BuildSpecHeat[Z(k)] = cp;
      w.BuildViscosity[Z(k)] = std::exp(lnmu);
      w.BuildDensity[Z(k)] = m / vol;
    }

    hdr[1] = m;
    hdr[2] = tmin;
    hdr[3] = tmax;
    hdr[6] = tc;
    hdr[7] = pc;
    hdr[8] = vc;
    hdr[9] = omega;
    const float step = (tmax - tmin) / 10.0f;

    // Surface tension (stored only).
    {
      auto lnAt = [&](float T) {
        const float xx = 1.0f + (T - tmin) / step;
        const int kk = std::clamp(static_cast<int>(std::floor(xx)), 2, 9);
        const float d = xx - static_cast<float>(kk);
        const float d2 = d * d, d3 = d2 * d;
        const float ww[4] = {(-2.0f * d + 3.0f * d2 - d3) / 6.0f, (6.0f - 3.0f * d - 6.0f * d2 + 3.0f * d3) / 6.0f,
                             (6.0f * d + 3.0f * d2 - 3.0f * d3) / 6.0f, (d3 - d) / 6.0f};
        float v = 0.0f;
        for (int i = 0; i < 4; ++i) v += ww[i] * w.BuildLnReducedPv[Z(kk - 1 + i)];
        return v;
      };
      const float base = 0.0004642f * std::pow(pc, 0.66667f) * std::pow(tc, 0.33333f);
      bool useSimple = ints[3] == 0;
      if (!useSimple) {
        // 0.4343 turns the natural logarithm of the table into a base-10 one, as this correlation
        // at 0.6 tc expects.
        const float chi = 0.4343f * lnAt(0.6f * tc) + 1.7f * omega + 1.552f;
        const float q = 0.156f + 0.365f * omega - 1.754f * chi - 13.57f * chi * chi - 0.506f * omega * omega +
                        1.287f * omega * chi;
        const float mm = 1.21f + 0.5385f * omega - 14.61f * chi - 32.07f * chi * chi - 1.656f * omega * omega +
                         22.03f * omega * chi;
        for (int k = 1; k <= 10; ++k) {
          const float tr = (tmin + static_cast<float>(k - 1) * step) / tc;
          const float sigma = base * q * std::pow(2.5f * (1.0f - tr), mm) / 1000.0f;
          w.BuildSurfaceTension[Z(k)] = sigma;
          // Written as a negation so that NaN is caught along with negative values. One bad node
          // makes the simple formula recompute the whole table.
          if (!(sigma >= 0.0f)) useSimple = true;
        }
        w.BuildSurfaceTension[11] = 0.0f;
      }
      if (useSimple) {
        for (int k = 1; k <= 11; ++k) {
          // Rounding can put the last node slightly above 1; the cap keeps the base of the power
          // below from turning negative, which would give NaN.
          const float tr = std::min((tmin + static_cast<float>(k - 1) * step) / tc, 1.0f);
          w.BuildSurfaceTension[Z(k)] =
              base * (0.132f * (4.83f * omega + 5.824f) - 0.279f) * std::pow(1.0f - tr, 1.2222222222222223f) / 1000.0f;
        }
      }
    }

    // Polar factor and normal boiling point.
    {
      const float t = 0.8f * tc;
      const float xx = 1.0f + (t - tmin) / step;
      const int kk = std::clamp(static_cast<int>(std::floor(xx)), 2, 9);
      const float d = xx - static_cast<float>(kk);
      const float d2 = d * d, d3 = d2 * d;
      const float ww[4] = {(-2.0f * d + 3.0f * d2 - d3) / 6.0f, (6.0f - 3.0f * d - 6.0f * d2 + 3.0f * d3) / 6.0f,
                           (6.0f * d + 3.0f * d2 - 3.0f * d3) / 6.0f, (d3 - d) / 6.0f};
      float rho = 0.0f;
      for (int i = 0; i < 4; ++i) rho += ww[i] * w.BuildDensity[Z(kk - 1 + i)];
      const float zr = pc * (1.0f / rho) * m / (R * tc);
      // zr comes from the liquid density interpolated at 0.8 tc, so the density table must be
      // complete by now. The two fits meet at an Omega of 0.344.
      hdr[12] = omega > 0.344f ? 6.68f - 4.15f * omega + 2.8f * omega * omega - 50.0f * zr
                               : 5.973f - 2.464f * omega - 45.05f * zr;
      hdr[5] = BoilingPoint(w.BuildLnReducedPv, tmin, step, pc);
    }
  }

  // Polar flag and polarity class.
  float polar = 0.0f;
  // Mole fractions weight the polar flags, for a single component too. A sum of exactly 0.1 still
  // counts as not polar.
  for (int i = 1; i <= n; ++i)
    polar += static_cast<float>(w.Fractions[Z(i)][2]) * static_cast<float>(w.Components[Z(i)].PolarFlag);
  ints[3] = polar > 0.1f ? 1 : 0;
  ints[2] = polar > 0.1f ? 2 : 1;
  ints[1] = 16;
  ints[5] = 1;

  // The Build fields must be complete here, as this is the last step: file mode writes the stored
  // mixture, otherwise the record goes to the store.
  if (w.FileMode)
    WriteChempakStoredMixture();
  else
    StoreChempakMixtureRecord();
}

// 0.0 means no value: a code other than 8, a current user component, or an index outside the
// 1-based component list.
double GetChempakComponentMolWeight(std::int16_t code, std::int16_t index) {
  if (code != 8 || IsUserNumber(ComponentData.Number)) return 0.0;
  if (index < 1 || index >= static_cast<int>(MixtureWork.Components.size())) return 0.0;
  return MixtureWork.Components[Z(index)].M;
}

}  // namespace Chempak
