// The flow check (CheckFlowConvergence) has a plain copy and, where the processor has AVX2, a copy
// of its own: both must give a solution to the last bit, in as many iterations.
#include <gtest/gtest.h>

#include "tests/solver/SteadyNetworkFixture.h"
#include "tests/support/QuadraticPump.h"

#include "model/junctions/CJctPump.h"
#include "solver/SOLVMOD.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

class FlowCheckCopiesTest : public SteadyNetworkFixture {
 protected:
  void TearDown() override {
    SOLVMOD::ReleaseFlowCheckLists();
    SteadyNetworkFixture::TearDown();
  }

  // A grid of branches, rows by cols, fed from tank 1 at its first corner and drained into tank 2
  // at the far one: its legs fill more than one of the flow check's blocks of 16, with an odd
  // count of plain legs among them. With a pump, tank 1 feeds the grid through a pump (junction
  // 4) on a falling curve, whose leg the check takes by the pump's law.
  void BuildGrid(int rows, int cols, bool pumped) {
    Pressure(1, pumped ? 14.7 : 80.0);
    Pressure(2, 14.7);
    const auto node = [cols](int r, int c) { return static_cast<std::int16_t>(10 + r * cols + c); };
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) Jct(kBranch, node(r, c));
    }
    if (pumped) {
      CJctPump& pump = *Jct(17, 4).TypedSlot<CJctPump>(17);
      test_support::SetQuadraticPumpCurve(pump, 120.0f, 0.002f);
      pump.SpeedSolver = 1.0f;
      pump.SetupSolverCurves();
      Line(200, 1, 4, 0.25, 50.0);
    }
    std::int16_t pipe = 1;
    Line(pipe++, pumped ? 4 : 1, node(0, 0), 1.0, 100.0);
    Line(pipe++, node(rows - 1, cols - 1), 2, 1.0, 100.0);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const double d = 0.5 + 0.05 * ((r * 7 + c * 3) % 5);
        if (c + 1 < cols) Line(pipe++, node(r, c), node(r, c + 1), d, 200.0 + 10.0 * r, 2.0 * c);
        if (r + 1 < rows) Line(pipe++, node(r, c), node(r + 1, c), d, 250.0 + 5.0 * c, -3.0 * r);
      }
    }
    // Colebrook pipes: their factors follow the flows, which takes the solution several passes.
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      PipeAt(p).SetRoughnessType(0);
      PipeAt(p).SetRoughness(0.00015f);
    }
  }

  // The solution to the bit: the flow passes and pressure iterations, the flow relaxation, every
  // pipe's flow and every junction's pressure.
  static std::vector<std::uint64_t> SolutionBits() {
    std::vector<std::uint64_t> bits{static_cast<std::uint64_t>(SOLVMOD::TotalFlowIterations),
                                    static_cast<std::uint64_t>(SOLVMOD::TotalPressureIterations),
                                    std::bit_cast<std::uint32_t>(SOLVMOD::FlowRelaxation)};
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      bits.push_back(std::bit_cast<std::uint64_t>(PipeAt(p).OutputFlowPipe));
    }
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      bits.push_back(std::bit_cast<std::uint64_t>(JctAt(j).OutputPressureStag));
    }
    return bits;
  }
};

// Under the automatic relaxation and the user's (a relaxation of 0.7 relaxes every leg's flow),
// fed from a tank and through a pump. The pumped grid's passes also take legs apart from the
// square-root law's lanes.
TEST_F(FlowCheckCopiesTest, BothCopiesGiveTheSameSolution) {
  struct Restore {
    bool avx2 = SOLVMOD::TakeAvx2FlowCheck(true);
    ~Restore() { SOLVMOD::TakeAvx2FlowCheck(avx2); }
  } restore;
  EXPECT_FALSE(SOLVMOD::TakeAvx2FlowCheck(false));
  if (!SOLVMOD::TakeAvx2FlowCheck(true)) {
    std::printf("No AVX2 copy on this processor: the plain flow check alone\n");
  }
  const auto solve = [this](bool avx2, bool pumped, bool userRelaxation) {
    NetworkFixture::TearDown();
    SetUp();
    BuildGrid(5, 6, pumped);
    if (userRelaxation) {
      COMPDATA::SolutionControl.RelaxationType = 1;
      COMPDATA::SolutionControl.FlowRelaxation = 0.7f;
      COMPDATA::SolutionControl.PresRelaxation = 0.5f;
    }
    SOLVMOD::TakeAvx2FlowCheck(avx2);
    Solve(2000);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_GT(SOLVMOD::NumLegs, 32);
    return SolutionBits();
  };
  for (const bool pumped : {false, true}) {
    for (const bool userRelaxation : {false, true}) {
      SCOPED_TRACE(std::string(pumped ? "pumped, " : "fed from a tank, ") +
                   (userRelaxation ? "user's relaxation" : "automatic relaxation"));
      const std::vector<std::uint64_t> plain = solve(false, pumped, userRelaxation);
      ASSERT_GE(plain[0], 2u);
      EXPECT_EQ(solve(true, pumped, userRelaxation), plain);
    }
  }
}

}  // namespace
