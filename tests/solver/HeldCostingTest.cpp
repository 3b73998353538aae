// The finish of a held pipe's costing: its resistance and flow exponent from the friction factor,
// to the bit, where the friction or the whole loss factor is 0 or not a number; the test of a
// Colebrook root found; the test of a pipe's law; the Hazen-Williams velocity term.
#include "solver/SOLVMOD_HeldCosting.h"

#include "platform/cpu/Processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The exponent the costing in full gives: the friction's share of the flow exponent, 0 without
// friction or without any loss factor at all.
double FullExponent(double friction, double k, double frictionExponent) {
  if (k == 0.0) return friction != 0.0 ? frictionExponent : 0.0;
  return friction + k != 0.0 ? frictionExponent * friction / (friction + k) : 0.0;
}

TEST(HeldCostingTest, FinishGivesTheExponentOfTheCostingInFullToTheBit) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    float f;
    double lengthOverId;
    float addedK;
    double frictionExponent;
  };
  const Case cases[] = {
      {"friction alone", 0.02f, 100.0, 0.0f, -0.148},
      {"no friction factor", 0.0f, 100.0, 0.0f, -0.148},
      {"no length", 0.02f, 0.0, 0.0f, -0.25},
      {"friction and fittings", 0.02f, 100.0, 2.0f, -0.25},
      {"fittings of a negative zero", 0.02f, 100.0, -0.0f, -0.25},
      {"fittings not a number", 0.02f, 100.0, std::numeric_limits<float>::quiet_NaN(), -0.25},
      {"fittings alone (a negative zero share)", 0.0f, 100.0, 2.0f, -0.148},
      {"fittings cancelling the friction", 0.5f, 4.0, -2.0f, -0.25},
      {"a factor not a number", kNaN, 100.0, 0.0f, -0.148},
      {"a factor not a number with fittings", kNaN, 100.0, 2.0f, -0.148},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SOLVMOD::HeldCost h;
    h.addedK = c.addedK;
    h.lengthOverId = c.lengthOverId;
    h.resistancePerK = 0.5;
    const SOLVMOD::HeldCosting costing = SOLVMOD::FinishHeldCosting(h, c.f, c.frictionExponent, 3.0f, true);
    const double friction = static_cast<double>(c.f) * c.lengthOverId;
    const double expected = FullExponent(friction, c.addedK, c.frictionExponent);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(costing.exponent), std::bit_cast<std::uint64_t>(expected))
        << costing.exponent << " against " << expected;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(h.lastExponent), std::bit_cast<std::uint64_t>(expected));
    const double resistance = (friction + c.addedK) * 0.5;
    EXPECT_TRUE(costing.resistance == resistance || (std::isnan(resistance) && std::isnan(costing.resistance)));
    EXPECT_EQ(h.lastKey, 3.0f);
    EXPECT_TRUE(h.exponentKnown);
  }
}

// A root is taken only where it is above 0 and finite: the bounds of that range on either side.
TEST(HeldCostingTest, ARootIsPositiveAndFiniteExactlyWhereItIsAbove0AndFinite) {
  using limits = std::numeric_limits<double>;
  const double values[] = {0.0,
                           -0.0,
                           limits::denorm_min(),
                           -limits::denorm_min(),
                           limits::min(),
                           1.0,
                           limits::max(),
                           -limits::max(),
                           limits::infinity(),
                           -limits::infinity(),
                           limits::quiet_NaN(),
                           -limits::quiet_NaN()};
  for (const double x : values) {
    EXPECT_EQ(SOLVMOD::PositiveFinite(x), x > 0.0 && std::isfinite(x)) << x;
  }
}

// The one comparison of a pipe's law and unit-friction flag against the two tests it stands for.
TEST(HeldCostingTest, AHazenWilliamsPipeWithACoefficientIsToldByItsLawAndFlag) {
  for (const SOLVMOD::HeldLaw law :
       {SOLVMOD::kHeldFlowFree, SOLVMOD::kNotHeld, SOLVMOD::kHeldHazenWilliams, SOLVMOD::kHeldColebrook}) {
    for (const bool unitFriction : {false, true}) {
      SOLVMOD::HeldCost h;
      h.law = law;
      h.unitFriction = unitFriction;
      h.exponentKnown = true;  // the flags after them are not read
      h.slurryPending = true;
      EXPECT_EQ(SOLVMOD::HazenWilliamsWithCoefficient(h), law == SOLVMOD::kHeldHazenWilliams && !unitFriction)
          << static_cast<int>(law) << " " << unitFriction;
    }
  }
}

// The velocity term is the library's single-precision power to the bit: every 4099th of all
// single-precision numbers (below 0, subnormal, infinite and not a number among them), both
// ends of the table's points in a few binades, and the largest number.
TEST(HeldCostingTest, TheHazenWilliamsVelocityTermIsTheLibrarysPowerToTheBit) {
  const float p = static_cast<float>(SOLVMOD::kHazenWilliamsVelocityPower);
  std::uint32_t wrong = 0;
  std::uint32_t looked = 0;
  const auto check = [&](std::uint32_t bits) {
    const float x = std::bit_cast<float>(bits);
    const double term = SOLVMOD::HazenWilliamsVelocityTerm(x);
    const double library = std::pow(x, p);
    ++looked;
    if (std::bit_cast<std::uint64_t>(term) != std::bit_cast<std::uint64_t>(library) &&
        !(std::isnan(term) && std::isnan(library))) {
      if (++wrong <= 5) ADD_FAILURE() << std::hexfloat << x << " gives " << term << ", the library " << library;
    }
  };
  for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4099) check(static_cast<std::uint32_t>(bits));
  for (const std::uint32_t binade : {1u, 100u, 127u, 130u, 254u}) {
    for (std::uint32_t point = 1; point < 256; ++point) {
      const std::uint32_t first = (binade << 23) | (point << 15);
      check(first);
      check(first - 1);
    }
  }
  check(0x7f7fffffu);
  EXPECT_EQ(wrong, 0u) << "of " << looked;

#if defined(SOLVMOD_COSTING_AVX2)
  // The AVX2 copy's four at a time give the same bits, in lists of 128 and a last one of 3, with
  // velocities the library answers (0, below 0, not a number) and ones near a rounding midpoint
  // among the others.
  if (Processor::HasAvx2()) {
    std::vector<float> keys;
    for (std::uint64_t bits = 0x30000000u; bits < 0x48000000u; bits += 7919) {
      keys.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    }
    keys[5] = 0.0f;
    keys[130] = -2.0f;
    keys[260] = std::numeric_limits<float>::quiet_NaN();
    keys.resize(keys.size() / 128 * 128 + 3);
    std::vector<double> terms(keys.size());
    for (std::size_t at = 0; at < keys.size(); at += 128) {
      SOLVMOD::HazenWilliamsVelocityTermsAvx2(keys.data() + at, terms.data() + at,
                                              static_cast<int>(std::min<std::size_t>(128, keys.size() - at)));
    }
    std::size_t differ = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      const double one = SOLVMOD::HazenWilliamsVelocityTerm(keys[k]);
      if (std::bit_cast<std::uint64_t>(terms[k]) != std::bit_cast<std::uint64_t>(one)) ++differ;
    }
    EXPECT_EQ(differ, 0u) << "of " << keys.size();
  }
#endif
  // A velocity in double precision is taken in single precision first.
  EXPECT_EQ(SOLVMOD::HazenWilliamsVelocityTerm(1.0000000001), SOLVMOD::HazenWilliamsVelocityTerm(1.0));
  EXPECT_EQ(SOLVMOD::HazenWilliamsVelocityTerm(1.0), 1.0);
}

}  // namespace
