// The pipe-end loss factors a reservoir stores while its per-pipe values are given, taken away
// and given again between set-ups.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctReservoir.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class ReservoirPipeFactorsTest : public SteadyNetworkFixture {};

// Pipe 1 leaves the reservoir, pipe 2 enters it. Each state of the reservoir's values, reached
// from the one before it, stores the factors lists sized afresh take for it, bit for bit, with the
// lists as the last pass left them or sized again: a reservoir whose values were taken away (it
// holds none) leaves zeros where factors were, one holding only a depth stores its zeros.
TEST_F(ReservoirPipeFactorsTest, StoredFactorsFollowTheValuesGivenAndTakenAway) {
  CJctReservoir& tank = *Jct(kReservoir, 1).TypedSlot<CJctReservoir>(kReservoir);
  Pressure(2, 14.7);
  Pressure(3, 24.7);
  Line(1, 1, 2, 0.25, 100.0);
  Line(2, 3, 1, 0.25, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  const auto bits = [] {
    std::vector<std::uint32_t> out;
    for (const auto* list : {&SOLVMOD::KInAtUpstreamEnd, &SOLVMOD::KOutAtUpstreamEnd, &SOLVMOD::KInAtDownstreamEnd,
                             &SOLVMOD::KOutAtDownstreamEnd}) {
      for (const float v : *list) out.push_back(std::bit_cast<std::uint32_t>(v));
    }
    return out;
  };
  enum class Values { kNone, kFactors, kDepthOnly, kNegativeZeros };
  const auto give = [&](Values values) {
    std::string name;
    std::int16_t maxPipes = 0, special = 0;
    tank.InitializeJctType(name, maxPipes, special);  // every per-pipe value taken away
    switch (values) {
      case Values::kNone: break;
      case Values::kFactors:
        tank.SetK_In(1, 0.5f);
        tank.SetK_Out(1, 0.25f);
        tank.SetK_In(2, 0.75f);
        tank.SetK_Out(2, 1.5f);
        break;
      case Values::kDepthOnly: tank.SetPipeDepthElev(2, 3.0f); break;
      case Values::kNegativeZeros:
        tank.SetK_In(1, 0.5f);  // makes the values, then -0 over it
        tank.SetK_In(1, -0.0f);
        tank.SetK_Out(2, -0.0f);
        break;
    }
    ASSERT_EQ(tank.HoldsPipeValues(), values != Values::kNone);
  };
  const auto fresh = [&](Values values) {
    give(values);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetJctLossData(0, true);
    return bits();
  };
  const std::vector<std::uint32_t> none = fresh(Values::kNone);
  EXPECT_EQ(none, std::vector<std::uint32_t>(none.size(), 0u));
  const std::vector<std::uint32_t> factors = fresh(Values::kFactors);
  ASSERT_NE(factors, none);
  EXPECT_EQ(std::bit_cast<float>(factors[1]), 0.5f);  // KInAtUpstreamEnd[1]
  const std::vector<std::uint32_t> depthOnly = fresh(Values::kDepthOnly);
  const std::vector<std::uint32_t> negativeZeros = fresh(Values::kNegativeZeros);
  ASSERT_NE(negativeZeros, none);
  const auto expected = [&](Values values) {
    switch (values) {
      case Values::kFactors: return factors;
      case Values::kDepthOnly: return depthOnly;
      case Values::kNegativeZeros: return negativeZeros;
      case Values::kNone: break;
    }
    return none;
  };
  EXPECT_EQ(depthOnly, none);

  for (const bool sized : {false, true}) {
    for (const Values values : {Values::kFactors, Values::kNone, Values::kNone, Values::kNegativeZeros,
                                Values::kNone, Values::kFactors, Values::kDepthOnly, Values::kFactors,
                                Values::kNone}) {
      SCOPED_TRACE(std::string(sized ? "sized again, " : "as left, ") + std::to_string(static_cast<int>(values)));
      give(values);
      if (sized) SOLVMOD::SizeJctSolverArrays();
      SOLVMOD::SetJctLossData(0, true);
      EXPECT_EQ(bits(), expected(values));
    }
  }
}

}  // namespace
