#pragma once
// The pipes' held costing values (HoldPipeCostingValues) and the costing of a pipe from them,
// inline for the loops that cost every pipe of the model in each pressure iteration.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

class CLegObject;

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace SOLVMOD {

// Changes whenever the held costing values are read afresh or given up: what is worked out from
// them may be kept while it stays the same.
std::uint32_t PipeCostingValuesStamp();

// What costing a held pipe needs; law 0 when the pipe is costed in full. A pipe of kHeldFlowFree
// has a friction factor and added losses that do not follow the flow (an explicit factor, no
// friction, a resistance, in a Newtonian fluid without the non-Newtonian correction of K factors):
// one resistance at every flow not below the costing's test for no flow, the full costing's below
// it. Only the leg costings of CostHeldLegs take it from its held values; every other costing
// takes such a pipe as one of no held law (CostedByHeldLaw).
enum HeldLaw : std::int8_t { kHeldFlowFree = -1, kNotHeld = 0, kHeldHazenWilliams = 1, kHeldColebrook = 2 };

// True for the laws CostHeldPipe costs (those above kNotHeld).
inline bool CostedByHeldLaw(HeldLaw law) { return law > kNotHeld; }

// Where the last Colebrook solution of a pipe ended: its root x = 1/sqrt(f) (0: none yet), and the
// last point e + a x the equation was evaluated at with its logarithm.
struct ColebrookRoot {
  double x = 0.0;
  double inner = 0.0;
  double lnInner = 0.0;
};

// What the first costings of pipes in one costing pass work out from a few numbers alone, kept for
// the pipes after them: pipes of one size and roughness that start from one velocity (the first
// guesses of a solution) share it, and a repeat gives the same bits. Each list is filled in turn,
// the oldest entry given up first. Only the entries below the counts are ever read: the lists are
// left unset until filled, as a costing pass makes these afresh for a few legs.
struct CostingStarts {
  static constexpr int kSize = 8;
  // The roots of the Colebrook equation solved from the explicit start, by the Reynolds number
  // and relative roughness they were solved at; only roots Newton's method settled on are kept.
  struct Start {
    double reT;
    double relRough;
    double factor;
    double rootX, rootInner, rootLnInner;
    ColebrookRoot Root() const { return {rootX, rootInner, rootLnInner}; }
  };
  Start starts[kSize];
  int count = 0;
  int next = 0;
  // The Hazen-Williams velocity terms (HazenWilliamsVelocityTerm) by the velocity they were taken at.
  float velocities[kSize];
  double velocityTerms[kSize];
  int velocityCount = 0;
  int nextVelocity = 0;

  const Start* Find(double reT, double relRough) const {
    for (int i = 0; i < count; ++i) {
      if (starts[i].reT == reT && starts[i].relRough == relRough) return &starts[i];
    }
    return nullptr;
  }
  void Keep(double reT, double relRough, double factor, const ColebrookRoot& root) {
    starts[next] = {reT, relRough, factor, root.x, root.inner, root.lnInner};
    next = (next + 1) % kSize;
    if (count < kSize) ++count;
  }
  double VelocityTerm(float v);
};

// What a costing pass reads and writes of a held pipe, packed together: the passes stream
// through these for every pipe of the model, so they hold nothing else.
struct HeldCost {
  HeldLaw law = kNotHeld;
  bool unitFriction = false;   // a Hazen-Williams coefficient of 0 or less: the factor is 1
  bool exponentKnown = false;  // the last costing's exponent is known (see FinishHeldCosting)
  bool slurryPending = false;  // the pipe's slurry outputs wait to be written (HeldPipes)
  float addedK = 0.0f;
  // Per pipe constants: the design factor; the Reynolds number per unit of mass flow, D / (A mu)
  // (0 without a viscosity), or under Hazen-Williams the velocity per unit of mass flow,
  // 1 / (rho A); the relative roughness, or the Hazen-Williams factor's part that does not
  // depend on the flow; L / D and the resistance per unit of loss factor, (1/12)^2 / (2 g rho A^2).
  // Under kHeldFlowFree lawConstant is the resistance with flow, as the full costing gives it.
  double designFactor = 0.0;
  double perFlow = 0.0;
  double lawConstant = 0.0;
  double lengthOverId = 0.0, resistancePerK = 0.0;
  // The last costing: the single-precision Reynolds number, or under Hazen-Williams velocity, it
  // was taken at (NaN before the first and after one without flow), its resistance and, when it
  // was asked for, the resistance's flow exponent. The friction factor follows that number alone,
  // so a costing at the same number gives them again.
  float lastKey = std::numeric_limits<float>::quiet_NaN();
  double lastResistance = 0.0;
  double lastExponent = 0.0;
  // Where the Colebrook equation's solution at the last turbulent costing ended: the next one
  // starts from it.
  ColebrookRoot colebrook;

  // Gives up what the costings left (the values from lastKey on, exponentKnown and
  // slurryPending), as an entry read afresh has it: a solution that keeps the pipe's values
  // then costs it as one that read them.
  void ForgetCostings() {
    exponentKnown = false;
    slurryPending = false;
    lastKey = std::numeric_limits<float>::quiet_NaN();
    lastResistance = 0.0;
    lastExponent = 0.0;
    colebrook = ColebrookRoot{};
  }
};

// True for a Hazen-Williams pipe whose factor follows its velocity (no unit friction), by one
// comparison of the law and the flag after it.
[[gnu::always_inline]] inline bool HazenWilliamsWithCoefficient(const HeldCost& h) {
  static_assert(offsetof(HeldCost, unitFriction) == offsetof(HeldCost, law) + 1 && sizeof(bool) == 1);
  if constexpr (std::endian::native == std::endian::little) {
    std::uint16_t both;
    std::memcpy(&both, &h.law, sizeof both);
    return both == static_cast<std::uint8_t>(kHeldHazenWilliams);
  } else {
    return h.law == kHeldHazenWilliams && !h.unitFriction;
  }
}

// The Reynolds numbers that bound the transition, as the system properties give them.
struct TransitionLimits {
  float laminar = 0.0f;
  float turbulent = 0.0f;
};

// The held values by pipe list index, 1 to count - 1, for a loop that costs pipes with
// CostHeldPipe; null (count 0) while none are held, or while every costing must also leave its
// friction results in the pipe's slurry outputs (HeldPipeResistance costs the pipes then).
HeldCost* PlainHeldCosts(std::size_t& count, TransitionLimits& limits);
// True when the pipe's values are held and its resistance is costed from them alone
// (HeldPipeResistance answers for it without reading anything else of the model).
bool PipeCostedFromHeldValues(std::int16_t pipeIndex);
// True when the pipe's values are held and the legs' costing takes it as kHeldFlowFree.
bool PipeLegCostFlowFree(std::int16_t pipeIndex);

// What is left to ColebrookSolved where Newton's method does not settle.
double ColebrookIterated(double reT, double relRough);
// The straight line between the laminar law at the limit and the turbulent factor at its start.
double TransitionFactor(double re, const TransitionLimits& limits, double turbulent);

// ln(inner) from a known logarithm at a point near it, ln(known) + 2 atanh(t) with
// t = (inner - known) / (inner + known), by the series to t^9 while |t| <= 0.02 (its remainder,
// below 2 |t|^11 / 11, about 4e-20, is far under the rounding of the logarithm itself); else the
// logarithm is taken afresh. The series is marked as the likely way: the Newton steps around it
// then keep their values in registers, and only the call of the logarithm saves and restores them.
[[gnu::always_inline]] inline double LogNear(double inner, double known, double lnKnown) {
  if (known > 0.0) {
    const double t = (inner - known) / (inner + known);
    if (std::fabs(t) <= 0.02) [[likely]] {
      const double z = t * t;
      return lnKnown + 2.0 * t * (1.0 + z * (1.0 / 3.0 + z * (1.0 / 5.0 + z * (1.0 / 7.0 + z * (1.0 / 9.0)))));
    }
  }
  return std::log(inner);
}

// x > 0 and finite, by one comparison of its bits: those of the positive finite numbers, taken
// as an unsigned integer, are 1 to those of the largest.
[[gnu::always_inline]] inline bool PositiveFinite(double x) {
  return std::bit_cast<std::uint64_t>(x) - 1 < std::bit_cast<std::uint64_t>(std::numeric_limits<double>::max());
}

// The root of the Colebrook equation to full precision: Newton's method on x = 1/sqrt(f),
// F(x) = x - 1.14 + 2 log10(e + a x) with a = 9.35 / Re, started from the root in root (a pipe's
// last one, which the costing repeated in every pressure iteration keeps; when it is 0, from the
// explicit start). Near the root a step of length dx leaves an error of about
// |F''| dx^2 / (2 F'), F'' = -(2 / ln 10) (a / (e + a x))^2: the steps stop once that is below
// 1e-10 of x, so that a small change of flow takes one step. The same factor thus comes from every
// start: a pipe's factor follows its flow alone, whatever it was costed at before, and the
// solver's costing and every other reader of the friction factor agree. Each step takes its
// logarithm from the last point evaluated (the previous step's, or the last solution's) when that
// is close by. root receives x and the last point evaluated with its logarithm. Where Newton's
// method does not settle, the fixed-point iteration answers. With starts, a root from the explicit
// start is looked up there first and kept there once found.
[[gnu::always_inline]] inline double ColebrookSolved(double reT, double relRough, ColebrookRoot& root,
                                                     CostingStarts* starts = nullptr) {
  constexpr double kLn10 = 2.302585;  // ln 10 as the fixed-point iteration takes it
  constexpr double kTwoOverLn10 = 2.0 / kLn10;
  double x = root.x;
  double known = root.inner;
  double lnKnown = root.lnInner;
  const bool cold = !(x > 0.0);
  if (cold) {
    if (starts) {
      if (const CostingStarts::Start* found = starts->Find(reT, relRough)) {
        root = found->Root();
        return found->factor;
      }
    }
    const double start = std::log(relRough + 5.74 / std::pow(reT, 0.9)) / kLn10;
    x = -2.0 * start;
    known = 0.0;
  }
  const double a = 9.35 / reT;
  const double ka = kTwoOverLn10 * a;
  // The test's left side is 0.5 ka a dx^2: its factor before dx^2 is the same at every step.
  const double settleScale = 0.5 * ka * a;
  for (int step = 0; step < 20; ++step) {
    const double inner = relRough + a * x;
    if (!(inner > 0.0) || !(x > 0.0)) break;
    const double lnInner = LogNear(inner, known, lnKnown);
    // F' = (inner + K a) / inner with K = 2 / ln 10: the step and the test below are taken
    // multiplied through by inner, which leaves one division per step.
    const double spread = inner + ka;
    const double dx = (x - 1.14 + kTwoOverLn10 * lnInner) * inner / spread;
    x -= dx;
    if (settleScale * dx * dx <= 1e-10 * spread * inner * x && PositiveFinite(x)) {
      root = {x, inner, lnInner};
      const double f = 1.0 / (x * x);
      if (cold && starts) starts->Keep(reT, relRough, f, root);
      return f;
    }
    known = inner;
    lnKnown = lnInner;
  }
  const double f = ColebrookIterated(reT, relRough);
  root = {1.0 / std::sqrt(f), 0.0, 0.0};
  return f;
}

// The velocity's power in the Hazen-Williams friction factor, -0.148 = 1.852 - 2: the factor is
// held in single precision, so the power is taken in single precision too.
constexpr double kHazenWilliamsVelocityPower = -0.14814814814814836;

// The power p = kHazenWilliamsVelocityPower in single precision of every binade and of 256 points
// of the mantissa, in double precision: x^p = 2^(k p) c^p (x / c)^p for x = 2^k m, m in [1, 2)
// and c = 1 + (2 i + 1) / 512 the middle of m's 256th, the last factor by its binomial series in
// d = (m - c) / c, |d| <= 2^-9. Worked out once, at the start, from the library's powers in double
// precision.
struct HazenWilliamsPowerTable {
  static constexpr int kPointBits = 8;
  static constexpr int kPoints = 1 << kPointBits;
  // The binades of the single-precision velocities, subnormal ones included.
  static constexpr int kLowestBinade = -149;
  static constexpr int kHighestBinade = 127;
  struct Point {
    double middle;   // c
    double inverse;  // 1 / c
    double power;    // c^p
  };
  Point points[kPoints];
  double binades[kHighestBinade - kLowestBinade + 1];  // 2^(k p)
  double series[5];  // the binomial coefficients of p, from the first
  HazenWilliamsPowerTable();
};
extern const HazenWilliamsPowerTable hazenWilliamsPowers;

// v^p in single precision as the friction factor takes it, the library's single-precision power
// to the bit, from the table (see HazenWilliamsPowerTable) for all but about one velocity in a
// hundred: the table's three factors agree with the power to a few parts in 10^16. A velocity of
// 0, below 0, infinite or not a number takes the library's power.
inline double HazenWilliamsVelocityTerm(double v) {
  using Table = HazenWilliamsPowerTable;
  const float key = static_cast<float>(v);
  const double x = key;
  if (!(x > 0.0) || !(x <= static_cast<double>(std::numeric_limits<float>::max()))) {
    return std::pow(key, static_cast<float>(kHazenWilliamsVelocityPower));
  }
  // A single-precision velocity above 0 is normal in double precision.
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t fraction = bits & 0x000fffffffffffffu;
  const std::size_t point = static_cast<std::size_t>(fraction >> (52 - Table::kPointBits));
  const std::size_t binade = static_cast<std::size_t>(bits >> 52) - std::size_t{1023 + Table::kLowestBinade};
  const Table& table = hazenWilliamsPowers;
  const double m = std::bit_cast<double>(fraction | 0x3ff0000000000000u);
  // m - c is exact.
  const Table::Point& at = table.points[point];
  const double d = (m - at.middle) * at.inverse;
  const double* const a = table.series;
  const double series = 1.0 + d * (a[0] + d * (a[1] + d * (a[2] + d * (a[3] + d * a[4]))));
  const double power = table.binades[binade] * at.power * series;
  // The library's power in single precision is the power rounded, but where the power lies within
  // a few thousandths of a unit in the last place of a midpoint between two single-precision
  // numbers (0.0017 at most, as a trial of every single-precision velocity shows). There the
  // library's power is taken, so that the term is always the library's. The power's 29 bits below
  // single precision's tell where it lies between two of its numbers: the midpoint is 2^28 of
  // them, and 2^21 of them are 0.0039 of a unit.
  const std::uint64_t belowSingle = std::bit_cast<std::uint64_t>(power) & 0x1fffffffu;
  if (belowSingle - (0x10000000u - 0x200000u) < 0x400000u) {
    return std::pow(key, static_cast<float>(kHazenWilliamsVelocityPower));
  }
  return static_cast<float>(power);
}

inline double CostingStarts::VelocityTerm(float v) {
  for (int i = 0; i < velocityCount; ++i) {
    if (velocities[i] == v) return velocityTerms[i];
  }
  const double term = HazenWilliamsVelocityTerm(v);
  velocities[nextVelocity] = v;
  velocityTerms[nextVelocity] = term;
  nextVelocity = (nextVelocity + 1) % kSize;
  if (velocityCount < kSize) ++velocityCount;
  return term;
}

// A held pipe's resistance and its flow exponent d ln R / d ln |q|.
struct HeldCosting {
  double resistance = 0.0;
  double exponent = 0.0;
};

#if defined(__SSE2__)
// x in the low lane of a vector register, the upper lane left as the register holds it: only the
// low lane of what is worked out of it is read.
[[gnu::always_inline]] inline __m128d InLowLane(double x) {
#if defined(__clang__)
  // clang cannot tie a scalar to a vector through an empty asm (its back end has no selection
  // for it); an element put into an undefined vector takes no instruction there.
  __m128d v = _mm_undefined_pd();
  v[0] = x;
#else
  __m128d v;
  asm("" : "=x"(v) : "0"(x));
#endif
  return v;
}
#endif

// value where test is not 0 (NaN included), else +0: by a mask of the comparison where the
// processor has one, which takes no branch and no trip through the integer registers.
[[gnu::always_inline]] inline double WhereNotZero(double test, double value) {
#if defined(__SSE2__)
  const __m128d mask = _mm_cmpneq_sd(InLowLane(test), _mm_setzero_pd());
  // A value known where this is built is taken from the constants as it stands.
  return _mm_cvtsd_f64(_mm_and_pd(mask, __builtin_constant_p(value) ? _mm_set_sd(value) : InLowLane(value)));
#else
  return test != 0.0 ? value : 0.0;
#endif
}

// A held pipe's resistance and flow exponent from its friction factor f and the factor's flow
// exponent, kept in h for a costing at the same key (NaN: none to repeat). withExponent: the
// factor's exponent is known (it was asked for, or the law gives it with the factor), so that a
// costing at the same key that asks for it takes the kept one.
[[gnu::always_inline]] inline HeldCosting FinishHeldCosting(HeldCost& h, float f, double frictionExponent, float key,
                                                            bool withExponent) {
  const double k = h.addedK;
  const double friction = static_cast<double>(f) * h.lengthOverId;
  const double resistance = (friction + k) * h.resistancePerK;
  // The added losses' factor does not follow the flow: only the friction's share of the
  // resistance varies. The share is divided out also where the factors sum to 0; it is then not
  // taken. The factor is 0 where its bits but the sign are: they are tested as they stand.
  const bool noAddedK = (std::bit_cast<std::uint32_t>(h.addedK) & 0x7fffffffu) == 0;
  const double exponent = noAddedK ? WhereNotZero(friction, frictionExponent)
                                    : WhereNotZero(friction + k, frictionExponent * friction / (friction + k));
  h.lastKey = key;
  h.lastResistance = resistance;
  h.lastExponent = exponent;
  h.exponentKnown = withExponent;
  return {resistance, exponent};
}

// The resistance of a held pipe at a mass flow, and with withExponent its flow exponent (else the
// exponent is not to be read), from its held values: the same steps as the friction factor's and
// the resistance's own. A costing at the Reynolds number (or velocity) of the last one gives its
// results again. With
// turbulentFactor, a turbulent costing leaves there the friction factor and the Reynolds number
// its law was taken at (*turbulentFactor is left alone otherwise). starts, when given, serves the
// Colebrook solutions from the explicit start (ColebrookSolved) and the velocity terms of first
// costings. With apart, a pipe of a law other than Hazen-Williams is costed by
// apart(h, massFlow, limits, starts) (CostHeldPipePlainApart) after the tests before its law.
// Inline, with ColebrookSolved, in every loop that costs pipes one after another.
template <class Apart = std::nullptr_t>
[[gnu::always_inline]] inline HeldCosting CostHeldPipe(HeldCost& h, double massFlow, const TransitionLimits& limits,
                                                       bool withExponent,
                                                       float* turbulentFactor = nullptr,
                                                       float* turbulentRe = nullptr,
                                                       CostingStarts* starts = nullptr, Apart apart = nullptr) {
  const bool noFlow = std::fabs(massFlow) < 1e-13;
  // Without flow the factor is 1 and the costing leaves nothing to repeat; the costings with flow
  // below then carry no test of it.
  if (noFlow) return FinishHeldCosting(h, 1.0f, 0.0, std::numeric_limits<float>::quiet_NaN(), withExponent);
  // The Reynolds number, or the velocity, as the friction laws take it.
  const float key = static_cast<float>(std::fabs(massFlow) * h.perFlow);
  if (key == h.lastKey && (h.exponentKnown || !withExponent)) {
    return {h.lastResistance, h.lastExponent};
  }
  float f = 1.0f;
  double frictionExponent = 0.0;  // d ln f / d ln |q|
  // The Hazen-Williams factor's exponent is a constant, known whether or not it was asked for;
  // the others' are worked out only when asked for. It is kept as known where the other laws are
  // costed apart: in the costing of every law inline, a known exponent that depends on the law
  // takes one more instruction for every pipe costed without it.
  bool exponentKnown = withExponent;
  if (!noFlow) {
    if (h.law == kHeldHazenWilliams) {
      if constexpr (!std::is_same_v<Apart, std::nullptr_t>) exponentKnown = true;
      if (!h.unitFriction) {
        // A pipe's first costing may take the term a pipe before it took at the same velocity.
        const double term =
            starts && std::isnan(h.lastKey) ? starts->VelocityTerm(key) : HazenWilliamsVelocityTerm(key);
        f = static_cast<float>(h.lawConstant * term);
        frictionExponent = kHazenWilliamsVelocityPower;
      }
    } else if constexpr (!std::is_same_v<Apart, std::nullptr_t>) {
      return apart(h, massFlow, limits, starts);
    } else {
      const double re = key;
      if (re < limits.laminar) {
        f = static_cast<float>(re > 0.0 ? h.designFactor * 64.0 / re : 1.0);
        frictionExponent = re > 0.0 ? -1.0 : 0.0;
      } else {
        // Transition and turbulent friction: the turbulent law at Re, or at the transition's end.
        const double reT = re >= limits.turbulent ? re : static_cast<double>(limits.turbulent);
        double turbulent = ColebrookSolved(reT, h.lawConstant, h.colebrook, starts);
        if (withExponent) {
          // d ln f / d ln Re from the Colebrook equation differentiated at the factor found:
          // -2c / (x + c) with c = K s / (e + s), s = 9.35 x / Re, K = 2 / ln 10, taken over one
          // denominator.
          constexpr double kTwoOverLn10 = 2.0 / 2.302585;
          const double x = h.colebrook.x;
          const double s = 9.35 * x / reT;
          frictionExponent = -2.0 * kTwoOverLn10 * s / (x * (h.lawConstant + s) + kTwoOverLn10 * s);
        }
        if (re < limits.turbulent) {
          const double start = 64.0 / limits.laminar;
          const double line = TransitionFactor(re, limits, turbulent);
          if (withExponent) {
            const double span = static_cast<double>(limits.turbulent) - limits.laminar;
            frictionExponent = span > 0.0 && line > 0.0 ? re * (turbulent - start) / span / line : 0.0;
          }
          turbulent = line;
        }
        f = static_cast<float>(turbulent * h.designFactor);
        if (turbulentFactor) {
          *turbulentFactor = f;
          *turbulentRe = static_cast<float>(reT);
        }
      }
    }
  }
  return FinishHeldCosting(h, f, frictionExponent, key, exponentKnown);
}

// Where the legs' costing is built twice, for every x86-64 processor and for those with AVX2
// (CostHeldLegsAvx2).
#if defined(__x86_64__) && defined(__GNUC__)
#define SOLVMOD_COSTING_AVX2 1
// clang takes no vector width in a target: it keeps its own.
#if defined(__clang__)
#define SOLVMOD_AVX2_TARGET __attribute__((target("avx2")))
#else
#define SOLVMOD_AVX2_TARGET __attribute__((target("avx2,prefer-vector-width=128")))
#endif
#define SOLVMOD_AVX2_COPY SOLVMOD_AVX2_TARGET __attribute__((flatten))
#endif

#if defined(SOLVMOD_COSTING_AVX2)
// HazenWilliamsVelocityTerm of keys[0..n) into terms, four keys at a time with the operations of
// one, for the AVX2 copy of the legs' costing (a call of its own: the costing's body is inlined
// into both its copies, and a routine for AVX2 alone can be inlined only into one). Four keys of
// which one is not above 0 and finite, or whose power lies near a rounding midpoint, take the term
// one by one.
[[gnu::noinline]] SOLVMOD_AVX2_TARGET inline void HazenWilliamsVelocityTermsAvx2(const float* keys, double* terms,
                                                                                    int n) {
  using Table = HazenWilliamsPowerTable;
  static_assert(sizeof(Table::Point) == 3 * sizeof(double), "a point's values are read by their place");
  const Table& table = hazenWilliamsPowers;
  const double* const points = reinterpret_cast<const double*>(table.points);
  const double* const a = table.series;
  const __m256d zero = _mm256_setzero_pd();
  const __m256d largest = _mm256_set1_pd(static_cast<double>(std::numeric_limits<float>::max()));
  const __m256i fractionBits = _mm256_set1_epi64x(0x000fffffffffffff);
  const __m256i oneBits = _mm256_set1_epi64x(0x3ff0000000000000);
  const __m256i lowestBinade = _mm256_set1_epi64x(1023 + Table::kLowestBinade);
  const __m256i belowSingleBits = _mm256_set1_epi64x(0x1fffffff);
  const __m256i bandStart = _mm256_set1_epi64x(0x10000000 - 0x200000);
  const __m256i bandWidth = _mm256_set1_epi64x(0x400000);
  const __m256i minusOne = _mm256_set1_epi64x(-1);
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    const __m256d x = _mm256_cvtps_pd(_mm_loadu_ps(keys + k));
    const __m256d inRange =
        _mm256_and_pd(_mm256_cmp_pd(x, zero, _CMP_GT_OQ), _mm256_cmp_pd(x, largest, _CMP_LE_OQ));
    if (_mm256_movemask_pd(inRange) != 0xf) {
      for (int u = k; u < k + 4; ++u) terms[u] = HazenWilliamsVelocityTerm(keys[u]);
      continue;
    }
    const __m256i bits = _mm256_castpd_si256(x);
    const __m256i fraction = _mm256_and_si256(bits, fractionBits);
    const __m256i point = _mm256_srli_epi64(fraction, 52 - Table::kPointBits);
    const __m256i at = _mm256_add_epi64(_mm256_slli_epi64(point, 1), point);
    const __m256i binade = _mm256_sub_epi64(_mm256_srli_epi64(bits, 52), lowestBinade);
    const __m256d m = _mm256_castsi256_pd(_mm256_or_si256(fraction, oneBits));
    // The table's values loaded one by one: faster than gathered on the processors measured.
    alignas(32) std::int64_t pointAt[4];
    alignas(32) std::int64_t binadeAt[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(pointAt), at);
    _mm256_store_si256(reinterpret_cast<__m256i*>(binadeAt), binade);
    const double* const p0 = points + pointAt[0];
    const double* const p1 = points + pointAt[1];
    const double* const p2 = points + pointAt[2];
    const double* const p3 = points + pointAt[3];
    const __m256d middle = _mm256_set_pd(p3[0], p2[0], p1[0], p0[0]);
    const __m256d inverse = _mm256_set_pd(p3[1], p2[1], p1[1], p0[1]);
    const __m256d pointPower = _mm256_set_pd(p3[2], p2[2], p1[2], p0[2]);
    const double* const binades = table.binades;
    const __m256d binadePower =
        _mm256_set_pd(binades[binadeAt[3]], binades[binadeAt[2]], binades[binadeAt[1]], binades[binadeAt[0]]);
    const __m256d d = _mm256_mul_pd(_mm256_sub_pd(m, middle), inverse);
    __m256d series = _mm256_mul_pd(d, _mm256_set1_pd(a[4]));
    for (int c = 3; c >= 0; --c) series = _mm256_mul_pd(d, _mm256_add_pd(_mm256_set1_pd(a[c]), series));
    series = _mm256_add_pd(_mm256_set1_pd(1.0), series);
    const __m256d power = _mm256_mul_pd(_mm256_mul_pd(binadePower, pointPower), series);
    const __m256i band =
        _mm256_sub_epi64(_mm256_and_si256(_mm256_castpd_si256(power), belowSingleBits), bandStart);
    const __m256i nearMidpoint =
        _mm256_and_si256(_mm256_cmpgt_epi64(band, minusOne), _mm256_cmpgt_epi64(bandWidth, band));
    if (!_mm256_testz_si256(nearMidpoint, nearMidpoint)) {
      for (int u = k; u < k + 4; ++u) terms[u] = HazenWilliamsVelocityTerm(keys[u]);
      continue;
    }
    _mm256_storeu_pd(terms + k, _mm256_cvtps_pd(_mm256_cvtpd_ps(power)));
  }
  for (; k < n; ++k) terms[k] = HazenWilliamsVelocityTerm(keys[k]);
}
#endif

// CostHeldPipe in a routine of its own, in each copy of the legs' costing: the forms of it made for
// legs without pipes of kHeldColebrook (CostHeldLegsAvx2) cost a pipe of another law here, so that
// their loops hold no Colebrook solution, with its calls of the logarithm, among their values.
template <bool withExponent>
[[gnu::noinline]] HeldCosting CostHeldPipePlainApart(HeldCost& h, double massFlow, const TransitionLimits& limits,
                                                     CostingStarts* starts) {
  return CostHeldPipe(h, massFlow, limits, withExponent, nullptr, nullptr, starts);
}
#if defined(SOLVMOD_COSTING_AVX2)
template <bool withExponent>
[[gnu::noinline]] SOLVMOD_AVX2_COPY HeldCosting CostHeldPipeAvx2Apart(HeldCost& h, double massFlow,
                                                                     const TransitionLimits& limits,
                                                                     CostingStarts* starts) {
  return CostHeldPipe(h, massFlow, limits, withExponent, nullptr, nullptr, starts);
}
#endif

// The legs 1..legCount of a model whose every pipe is costed from its held values alone and has
// ends without loss or with a loss of a fixed factor times the flow squared: each leg's resistance
// is then the sum of its pipes' own and their ends'. Leg l's pipes, with their direction's sign,
// are pipes[first[l]] .. pipes[first[l + 1] - 1]. endAhead and endBack, by the same entries, give
// the ends' resistances for a flow along the pipe and against it (null where no pipe has a loss at
// its ends); legSlopeUnknown, by leg, marks the legs with a pipe whose ends' loss follows no
// closed form in the flow exponent (null where there are none): their exponents are unknown (NaN).
// legFlowFree, by leg, marks the legs with a pipe of kHeldFlowFree (null where there are none):
// 1 where every pipe of the leg is one, 3 where a pipe of another law is with them.
struct HeldLegs {
  const std::size_t* first = nullptr;
  const std::int16_t* pipes = nullptr;
  HeldCost* costs = nullptr;
  TransitionLimits limits;
  std::int16_t legCount = 0;
  const double* endAhead = nullptr;
  const double* endBack = nullptr;
  const char* legSlopeUnknown = nullptr;
  const char* legFlowFree = nullptr;
  // False where no pipe is of kHeldColebrook (HeldPipesMayBeColebrook): the legs' costing then
  // takes each of its forms in a function of its own (CostHeldLegs).
  bool colebrook = true;
};

// False where no held pipe is of kHeldColebrook; true where one may be (a pipe read so since the
// held entries were last made afresh).
bool HeldPipesMayBeColebrook();

double CalcPipeResistance(std::int16_t pipeIndex, double massFlow);

// The resistance of pipe p, of kHeldFlowFree with the held values h, at a flow q: without flow
// the full costing's.
[[gnu::always_inline]] inline double FlowFreeResistance(const HeldCost& h, std::int16_t p, double q) {
  return std::fabs(q) < 1e-13 ? CalcPipeResistance(p, q) : h.lawConstant;
}

// The resistance of the ends of table entry e for a pipe flow q (0 without flow), from the lists
// of HeldLegs.
[[gnu::always_inline]] inline double HeldEndResistance(const double* ahead, const double* back, std::size_t e,
                                                       double q) {
  return q > 0.0 ? ahead[e] : q < 0.0 ? back[e] : 0.0;
}
// Gives the model's legs as HeldLegs where every leg can be costed so (and the legs' list holds
// them all); false otherwise.
bool LegsCostedFromHeldValues(HeldLegs& legs);

// The legs of a model whose pipes' costing values are held but not every leg can be costed from
// them alone (LegsCostedFromHeldValues), in two parts: the plain legs, each of pipes between
// branches, with loss-free ends and a held law (CostedByHeldLaw, with a held record), whose
// costing reads no flow but the leg's own and whose flow no pump, set pressure or dependent leg
// reads; and the others, with the legs whose flows the others' costing reads (LegsReadByCostingOf,
// the others among them). The plain legs are given as HeldLegs of their own (held), plain leg k
// (from 1) being leg plain[k], its object legObjects[k]; each list is in leg order.
struct SplitLegs {
  HeldLegs held;
  const std::int16_t* plain = nullptr;
  CLegObject* const* legObjects = nullptr;
  const std::vector<std::int16_t>* others = nullptr;
  const std::vector<std::int16_t>* read = nullptr;
};
// The legs so split, kept while the held values, the legs and the ends stand; false where the
// legs are costed otherwise (every leg from the held values, or in full).
bool LegsSplitForCosting(SplitLegs& split);
// The legs listed (the others of SplitLegs) costed as CalcLegResistances(false, &flowExponents)
// costs them, at their own flows, with their exponents in flowExponents (by leg, sized to the
// legs; the other legs' entries are left as they are).
void CalcResistancesOfLegs(const std::vector<std::int16_t>& legs, std::vector<double>& flowExponents);

// Costs every leg of held at the flow flowOf(leg, l), legObjects[l] being leg l, with its pipes'
// end losses where withEnds (HeldLegs::endAhead), and hands each
// leg's results to done(leg, l, r, e): its resistance r, summed from 0 in the leg's pipe order,
// and, withSlope, its flow exponent e = slope / r (0 where r is not above 0), the slope being the
// sum of its pipes' q dR/dq summed alike (without slopes e is not to be read). A leg with a
// flow-free pipe (HeldLegs::legFlowFree) has the exponent the costing in full finds: 0 where every
// pipe is flow-free, the flow is 0 or not below the test for no flow and r is above 0, else
// unknown (NaN). Inline, so that what each leg's results go to is written as they are made.
//
// The legs are taken in blocks, each in three steps: the legs' flows are read and every pipe is
// costed but for the Hazen-Williams pipes of one-pipe legs whose velocity term must be taken
// afresh, which are listed; the listed terms are then taken one after another, and their pipes
// finished; last the legs' exponents are worked out and each leg's results handed on. Each leg's
// costing is one long chain of dependent steps (the power, the factor, the resistance, the
// exponent's division) that would otherwise hold up the legs after it; taken step by step over a
// block, the steps of many legs overlap. A block's records stay in the cache from one step to
// the next. Every value is worked out with the same operations as a leg costed alone.
// Where no flow-free pipes are taken, nothing is left to do to a leg's results once its resistance
// is known: each leg is handed on as soon as it is costed (the legs whose terms were listed after
// the others of their block), its exponent divided out on the way (unknown where
// legSlopeUnknown marks it).
// CostHeldLegs for legs with end losses (withEnds) or without any (the lists of ends are then
// not read), and with pipes of kHeldFlowFree (withFlowFree) or without any. kInlineDone: what
// takes each leg's results is written out at every place a leg is handed on, for a caller whose
// done is short enough; else the compiler chooses.
template <bool withSlope, bool withEnds, bool withFlowFree, bool kInlineDone, bool kColebrookApart = false,
          bool kAvx2 = false, class LegObjects, class FlowOf, class Done>
[[gnu::always_inline]] inline void CostHeldLegsOf(const HeldLegs& held, LegObjects legObjects, FlowOf flowOf,
                                                  Done done) {
  CostingStarts starts;
  const std::size_t* const first = held.first;
  const std::int16_t* const pipes = held.pipes;
  HeldCost* const costs = held.costs;
  const TransitionLimits limits = held.limits;
  constexpr int kBlock = 128;
  // By leg of the block: its resistance and slope (its exponent once worked out).
  double r[kBlock];
  double slope[kBlock];
  // The listed pipes, their legs, their keys and their velocity terms.
  HeldCost* listed[kBlock];
  std::int16_t listedLeg[kBlock];
  float keys[kBlock];
  double terms[kBlock];
  const int legCount = held.legCount;
  // A pipe's part of its leg is its ends' resistance and its own, the ends' first, as a leg costed
  // in full sums them.
  const double* const endAhead = withEnds ? held.endAhead : nullptr;
  const double* const endBack = withEnds ? held.endBack : nullptr;
  const char* const legSlopeUnknown = withEnds ? held.legSlopeUnknown : nullptr;
  const char* const legFlowFree = withSlope && withFlowFree ? held.legFlowFree : nullptr;
  double listedEnds[kBlock];
  double flows[kBlock];  // by leg of the block, where legFlowFree is read
  constexpr bool kHandOnAtOnce = !withFlowFree;
  // With kColebrookApart, a pipe of a law other than Hazen-Williams is costed by a call of its own
  // (CostHeldPipePlainApart, or in the AVX2 copy (kAvx2) CostHeldPipeAvx2Apart).
  const auto apart = [](HeldCost& h, double q, const TransitionLimits& lim, CostingStarts* st)
                         __attribute__((always_inline)) -> HeldCosting {
#if defined(SOLVMOD_COSTING_AVX2)
    if constexpr (kAvx2) return CostHeldPipeAvx2Apart<withSlope>(h, q, lim, st);
#endif
    return CostHeldPipePlainApart<withSlope>(h, q, lim, st);
  };
  for (int blockStart = 1; blockStart <= legCount; blockStart += kBlock) {
    const int n = legCount - blockStart + 1 < kBlock ? legCount - blockStart + 1 : kBlock;
    int listedCount = 0;
    // Leg l, whose object is leg, costs legR with slope legSlope: handed on (kHandOnAtOnce), with
    // the exponent as the division below takes it (+0 where legR is not above 0) and as
    // legSlopeUnknown has it, or kept for them by its place in the block.
    const auto costedHere = [&](auto& leg, std::int16_t l, double legR, double legSlope) __attribute__((always_inline)) {
      if constexpr (kHandOnAtOnce) {
        double e = legSlope;
        if (withSlope) {
          e = withEnds && legSlopeUnknown && legSlopeUnknown[l] ? std::numeric_limits<double>::quiet_NaN()
              : legR > 0.0                                      ? legSlope / legR
                                                                : 0.0;
        }
        done(leg, l, legR, e);
      } else {
        r[l - blockStart] = legR;
        slope[l - blockStart] = legSlope;
      }
    };
    // The same, inlined or called as the compiler chooses (without kInlineDone).
    const auto costedByChoice = [&](auto& leg, std::int16_t l, double legR, double legSlope) {
      costedHere(leg, l, legR, legSlope);
    };
    const auto costed = [&](auto& leg, std::int16_t l, double legR, double legSlope) __attribute__((always_inline)) {
      if constexpr (kInlineDone) {
        costedHere(leg, l, legR, legSlope);
      } else {
        costedByChoice(leg, l, legR, legSlope);
      }
    };
    // The loop runs over the legs themselves: their places in the block are worked out only where
    // a leg's results wait for the block.
    const int blockEnd = blockStart + n;
    for (int at = blockStart; at < blockEnd; ++at) {
      const std::int16_t l = static_cast<std::int16_t>(at);
      const int i = at - blockStart;
      // The leg's object is read once, for its flow and for its results.
      auto& leg = *legObjects[l];
      const double flow = flowOf(leg, l);
      if (legFlowFree) flows[i] = flow;
      double legR = 0.0;
      double legSlope = 0.0;
      const std::size_t begin = first[static_cast<std::size_t>(l)];
      const std::size_t end = first[static_cast<std::size_t>(l) + 1];
      if (end == begin + 1) {
        // Most legs hold one pipe: it is costed without the loop over a leg's pipes, summed from
        // 0 as there. The costing reads the flow's size alone, so the pipe's direction is left out.
        const std::int16_t signedPipe = pipes[begin];
        HeldCost& h = costs[signedPipe < 0 ? -signedPipe : signedPipe];
        // A pipe laid against its leg takes its ends' lists the other way round at the leg's flow,
        // as at the flow negated: neither list is read without flow. The copy of every form
        // negates the flow, as the choice of lists allots its registers otherwise there.
        const double ends =
            !withEnds         ? 0.0
            : !kColebrookApart ? HeldEndResistance(endAhead, endBack, begin, (signedPipe < 0 ? -1.0 : 1.0) * flow)
            : signedPipe < 0   ? HeldEndResistance(endBack, endAhead, begin, flow)
                               : HeldEndResistance(endAhead, endBack, begin, flow);
        // A Hazen-Williams pipe costed before, with flow (the tests of CostHeldPipe in its
        // order): at its last velocity it gives its last results again, else its term waits
        // for the list. No velocity equals the NaN of a pipe not costed before, which is told
        // only where the velocity is not the last. The copy of every form tells it first and
        // tests the law and the flag one by one: either allots its registers otherwise, for
        // more instructions over the Colebrook pipes than it saves.
        if ((kColebrookApart ? HazenWilliamsWithCoefficient(h) : h.law == kHeldHazenWilliams && !h.unitFriction) &&
            (kColebrookApart || !std::isnan(h.lastKey)) && !(std::fabs(flow) < 1e-13)) {
          const float key = static_cast<float>(std::fabs(flow) * h.perFlow);
          if (key == h.lastKey && (h.exponentKnown || !withSlope)) {
            costed(leg, l, 0.0 + (withEnds ? ends + h.lastResistance : h.lastResistance),
                   0.0 + h.lastExponent * h.lastResistance);
            continue;
          }
          if (!kColebrookApart || !std::isnan(h.lastKey)) {
            listed[listedCount] = &h;
            listedLeg[listedCount] = l;
            keys[listedCount] = key;
            listedEnds[listedCount] = ends;
            ++listedCount;
            continue;
          }
        }
        if (withFlowFree && h.law == kHeldFlowFree) {
          const double own = FlowFreeResistance(h, signedPipe < 0 ? -signedPipe : signedPipe, flow);
          r[i] = 0.0 + (withEnds ? ends + own : own);
          slope[i] = 0.0;
          continue;
        }
        const HeldCosting costing =
            kColebrookApart ? CostHeldPipe(h, flow, limits, withSlope, nullptr, nullptr, &starts, apart)
                            : CostHeldPipe(h, flow, limits, withSlope, nullptr, nullptr, &starts);
        legR += withEnds ? ends + costing.resistance : costing.resistance;
        legSlope += costing.exponent * costing.resistance;
      } else {
        for (std::size_t e = begin; e < end; ++e) {
          const std::int16_t signedPipe = pipes[e];
          HeldCost& h = costs[signedPipe < 0 ? -signedPipe : signedPipe];
          const double q = (signedPipe < 0 ? -1.0 : 1.0) * flow;
          if (withFlowFree && h.law == kHeldFlowFree) {
            const double own = FlowFreeResistance(h, signedPipe < 0 ? -signedPipe : signedPipe, q);
            legR += withEnds ? HeldEndResistance(endAhead, endBack, e, q) + own : own;
            continue;
          }
          // The slope is read only when it was asked for.
          const HeldCosting costing =
              kColebrookApart ? CostHeldPipe(h, q, limits, withSlope, nullptr, nullptr, &starts, apart)
                              : CostHeldPipe(h, q, limits, withSlope, nullptr, nullptr, &starts);
          legR += withEnds ? HeldEndResistance(endAhead, endBack, e, q) + costing.resistance : costing.resistance;
          legSlope += costing.exponent * costing.resistance;
        }
      }
      costed(leg, l, legR, legSlope);
    }
#if defined(SOLVMOD_COSTING_AVX2)
    // A list of fewer than four is taken one by one in either copy.
    if (kAvx2 && listedCount >= 4) {
      HazenWilliamsVelocityTermsAvx2(keys, terms, listedCount);
    } else
#endif
    {
      for (int k = 0; k < listedCount; ++k) terms[k] = HazenWilliamsVelocityTerm(keys[k]);
    }
    for (int k = 0; k < listedCount; ++k) {
      HeldCost& h = *listed[k];
      const float f = static_cast<float>(h.lawConstant * terms[k]);
      // As in CostHeldPipe, the exponent is known whether or not it was asked for.
      const HeldCosting costing = FinishHeldCosting(h, f, kHazenWilliamsVelocityPower, keys[k], true);
      const std::int16_t l = listedLeg[k];
      costed(*legObjects[l], l, 0.0 + (withEnds ? listedEnds[k] + costing.resistance : costing.resistance),
             0.0 + costing.exponent * costing.resistance);
    }
    if constexpr (kHandOnAtOnce) continue;
    if (withSlope) {
      int i = 0;
#if defined(__SSE2__)
      // Two legs at a time: a leg whose resistance is not above 0 (or NaN) takes +0.
      for (; i + 2 <= n; i += 2) {
        const __m128d legR = _mm_loadu_pd(r + i);
        const __m128d ratio = _mm_div_pd(_mm_loadu_pd(slope + i), legR);
        _mm_storeu_pd(slope + i, _mm_and_pd(_mm_cmpgt_pd(legR, _mm_setzero_pd()), ratio));
      }
#endif
      for (; i < n; ++i) slope[i] = r[i] > 0.0 ? slope[i] / r[i] : 0.0;
      if (legFlowFree) {
        // As the costing in full finds a flow-free pipe's part: its exponent is known only as
        // that of a leg of such parts alone, each at a flow of 0 or not below the test for no flow.
        for (int u = 0; u < n; ++u) {
          const char kind = legFlowFree[blockStart + u];
          if (kind == 0) continue;
          const double q = flows[u];
          const bool flowFree = kind == 1 && (q == 0.0 || std::fabs(q) >= 1e-13);
          slope[u] = flowFree && r[u] > 0.0 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
        }
      }
      if (withEnds && legSlopeUnknown) {
        for (int u = 0; u < n; ++u) {
          if (legSlopeUnknown[blockStart + u]) slope[u] = std::numeric_limits<double>::quiet_NaN();
        }
      }
    }
    for (int i = 0; i < n; ++i) {
      const std::int16_t l = static_cast<std::int16_t>(blockStart + i);
      done(*legObjects[l], l, r[i], slope[i]);
    }
  }
}

// Calls call(withEnds, withFlowFree), each a std::bool_constant, with the CostHeldLegsOf that held
// takes: for legs whose pipes have end losses or for legs without, each with pipes of
// kHeldFlowFree among them or without (legFlowFree marks every leg with one).
template <class Call>
[[gnu::always_inline]] inline void CallCostingOfHeld(const HeldLegs& held, Call call) {
  if (held.legFlowFree) {
    if (held.endAhead) {
      call(std::true_type{}, std::true_type{});
    } else {
      call(std::false_type{}, std::true_type{});
    }
  } else if (held.endAhead) {
    call(std::true_type{}, std::false_type{});
  } else {
    call(std::false_type{}, std::false_type{});
  }
}

// CostHeldLegsOf in the form held takes (CallCostingOfHeld), inline; kInlineDone as
// CostHeldLegsOf takes it.
template <bool withSlope, bool kInlineDone, class LegObjects, class FlowOf, class Done>
[[gnu::always_inline]] inline void CostHeldLegsBody(const HeldLegs& held, LegObjects legObjects,
                                                    FlowOf flowOf, Done done) {
  // The lambda copies what is given here by value: captured by reference, the costing of every
  // form in one function reads it through the closure and keeps more of its loops' values on the
  // stack.
  CallCostingOfHeld(held, [=, &held](auto ends, auto flowFree) __attribute__((always_inline)) {
    CostHeldLegsOf<withSlope, decltype(ends)::value, decltype(flowFree)::value, kInlineDone>(held, legObjects, flowOf,
                                                                                           done);
  });
}

// Whether CostHeldLegs takes its AVX2 copy: where it was built and the processor has AVX2.
bool CostingTakesAvx2();
// Takes the AVX2 copy where it was built and the processor has AVX2 (true), or the plain one
// (false); returns whether the AVX2 copy is now taken. Only for comparing the two: not to be called
// while legs are costed.
bool TakeAvx2Costing(bool wanted);

// The legs' costing is built twice where the compiler can: for every x86-64 processor, and for
// those with AVX2, whose three-operand forms of the same scalar operations leave out most of the
// register copies of the Colebrook steps and the exponents. Both copies make the same operations in
// the same order (the build fuses no multiply and add), so they leave the same bits. Each is a
// function of its own, so that a costing pass's caller does not make room for both. The AVX2 copy
// takes in everything it calls that can be inlined, the caller's flowOf and done among them: the
// compiler would otherwise call some of them leg by leg, as functions built for another processor.
// Its vectors are kept to two lanes: the registers' upper halves then stay clear, and the calls of
// the logarithm and the powers need not clear them first.
#if defined(SOLVMOD_COSTING_AVX2)
// Where no pipe is of kHeldColebrook, each form of CostHeldLegsOf is a function of its own as
// well: a costing pass then makes room for the form it takes alone, and its registers are allotted
// for that form's loops. A form of its own keeps its loops' values in registers that the Colebrook
// solution's calls of the logarithm overwrite, and so stores and reloads them around each
// solution; the copy of every form in one function keeps them on the stack throughout, for less:
// legs that may have pipes of kHeldColebrook take that copy (HeldLegs::colebrook).
template <bool withSlope, bool withEnds, bool withFlowFree, bool kInlineDone, class LegObjects, class FlowOf,
          class Done>
[[gnu::noinline]] SOLVMOD_AVX2_COPY void CostHeldLegsAvx2(const HeldLegs& held, LegObjects legObjects,
                                                           FlowOf flowOf, Done done) {
  CostHeldLegsOf<withSlope, withEnds, withFlowFree, kInlineDone, true, true>(held, legObjects, flowOf, done);
}
template <bool withSlope, bool withEnds, bool withFlowFree, bool kInlineDone, class LegObjects, class FlowOf,
          class Done>
[[gnu::noinline]] void CostHeldLegsPlain(const HeldLegs& held, LegObjects legObjects, FlowOf flowOf,
                                         Done done) {
  CostHeldLegsOf<withSlope, withEnds, withFlowFree, kInlineDone, true, false>(held, legObjects, flowOf, done);
}
// Every form in one function, for legs that may have pipes of kHeldColebrook.
template <bool withSlope, bool kInlineDone, class LegObjects, class FlowOf, class Done>
[[gnu::noinline]] SOLVMOD_AVX2_COPY void CostHeldLegsAvx2AllForms(const HeldLegs& held, LegObjects legObjects,
                                                                   FlowOf flowOf, Done done) {
  CostHeldLegsBody<withSlope, kInlineDone>(held, legObjects, flowOf, done);
}
template <bool withSlope, bool kInlineDone, class LegObjects, class FlowOf, class Done>
[[gnu::noinline]] void CostHeldLegsPlainAllForms(const HeldLegs& held, LegObjects legObjects, FlowOf flowOf,
                                                 Done done) {
  CostHeldLegsBody<withSlope, kInlineDone>(held, legObjects, flowOf, done);
}
#endif

// CostHeldLegsOf in the form held takes (CallCostingOfHeld), in a function of its own or with
// the other forms where a pipe may be of kHeldColebrook (HeldLegs::colebrook), and in the copy
// the processor takes (CostingTakesAvx2).
template <bool withSlope, bool kInlineDone = false, class LegObjects, class FlowOf, class Done>
[[gnu::always_inline]] inline void CostHeldLegs(const HeldLegs& held, LegObjects legObjects, FlowOf flowOf,
                                                Done done) {
#if defined(SOLVMOD_COSTING_AVX2)
  if (held.colebrook) {
    if (CostingTakesAvx2()) {
      CostHeldLegsAvx2AllForms<withSlope, kInlineDone>(held, legObjects, flowOf, done);
    } else {
      CostHeldLegsPlainAllForms<withSlope, kInlineDone>(held, legObjects, flowOf, done);
    }
  } else if (CostingTakesAvx2()) {
    CallCostingOfHeld(held, [&](auto ends, auto flowFree) __attribute__((always_inline)) {
      CostHeldLegsAvx2<withSlope, decltype(ends)::value, decltype(flowFree)::value, kInlineDone>(held, legObjects,
                                                                                               flowOf, done);
    });
  } else {
    CallCostingOfHeld(held, [&](auto ends, auto flowFree) __attribute__((always_inline)) {
      CostHeldLegsPlain<withSlope, decltype(ends)::value, decltype(flowFree)::value, kInlineDone>(held, legObjects,
                                                                                                flowOf, done);
    });
  }
#else
  CostHeldLegsBody<withSlope, kInlineDone>(held, legObjects, flowOf, done);
#endif
}

}  // namespace SOLVMOD
