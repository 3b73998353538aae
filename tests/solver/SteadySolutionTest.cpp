// Steady solutions of small networks against hand calculations: one pipe between two pressures
// under several friction laws, pipes in series and in parallel, junction losses and elevations,
// a pump against its system curve, a network of loops solved by all matrix methods, and networks
// that cannot be solved.
#include "tests/solver/DenseRowsCheck.h"
#include "tests/solver/NetworkFixture.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/QuadraticPump.h"

#include "common/COMMON.h"
#include "common/GaussElimMod_Dense.h"
#include "common/WORKMOD_Common.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"
#include "solver/SOLVMOD_HeldCosting.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The pressure equations an assembly gives: the right sides, then the matrix's upper triangle row
// by row (0 where its pattern has no place). samePass as the assembly takes it.
std::vector<double> AssembledEquations(bool samePass) {
  const int n = SOLVMOD::MatrixSize;
  std::vector<double> equations;
  EXPECT_TRUE(SOLVMOD::AssemblePressureEquations(SOLVMOD::MatrixLib, equations, samePass));
  const double* values = SOLVMOD::MatrixLib.ValuesByPlace();
  for (int i = 1; i <= n; ++i) {
    for (int k = i; k <= n; ++k) {
      const std::ptrdiff_t place = SOLVMOD::MatrixLib.Place(i, k);
      equations.push_back(place >= 0 ? values[place] : 0.0);
    }
  }
  return equations;
}

// An assembly that keeps the states of its flow pass gives, to the bit, what one that takes them
// afresh gives.
void ExpectAssemblyKeepingItsPassAsAfresh() {
  const std::vector<double> kept = AssembledEquations(true);
  const std::vector<double> afresh = AssembledEquations(false);
  ASSERT_EQ(kept.size(), afresh.size());
  for (std::size_t i = 0; i < afresh.size(); ++i) EXPECT_EQ(kept[i], afresh[i]) << "entry " << i;
}

class SteadySolutionTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = static_cast<float>(kGc);
    SOLVMOD::SizeJctSolverArrays();  // no junction or pipe-end losses left from an earlier model
  }
  void TearDown() override {
    SOLVMOD::MaxIterations = 1000000;
    NetworkFixture::TearDown();
  }

  CJctCommon& Pressure(std::int16_t number, double psia) {
    CJctCommon& jct = Jct(kAssignedPressure, number);
    jct.TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureSolver = static_cast<float>(psia);
    return jct;
  }

  // A pipe with a fixed Darcy factor (friction model 4) unless a model is given.
  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet,
              float factor = 0.02f, std::int16_t model = 4, float viscosity = 0.000672f) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(factor);
    pipe.SetRoughnessType(model);
    pipe.Setrho(static_cast<float>(kRho));
    pipe.mu = viscosity;
    return pipe;
  }

  // Darcy-Weisbach resistance written from the textbook form dP = f (L/D) rho V^2 / (2 gc),
  // in psi per (lbm/s)^2.
  static double HandResistance(double f, double id, double length) {
    const double area = std::numbers::pi * id * id / 4.0;
    return f * length / id / (2.0 * kGc * kRho * area * area) / 144.0;
  }

  // Builds the legs and initializes the solution as a run does after its set-up.
  static void Initialize(std::int32_t maxIterations = 500) {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::MaxIterations = maxIterations;
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
  }

  // Legs of one and of two pipes, Colebrook and Hazen-Williams, between two pressures, built and
  // initialized. Without colebrook, pipes 1, 2 and 5 are of Hazen-Williams as well.
  void DrawLegsOfBothLaws(bool colebrook = true) {
    Pressure(1, 60.0);
    Pressure(2, 14.7);
    for (const std::int16_t n : {10, 11, 12}) Jct(kBranch, n);
    const std::int16_t law = colebrook ? 0 : 3;
    Line(1, 1, 10, 0.5, 300.0, colebrook ? 0.00015f : 140.0f, law);  // Colebrook, alone in its leg
    Line(2, 10, 12, 0.4, 200.0, colebrook ? 0.0005f : 110.0f, law);  // Colebrook, then Hazen-Williams, through 12
    Line(3, 12, 11, 0.4, 100.0, 120.0f, 3);
    Line(4, 10, 11, 0.3, 250.0, 130.0f, 3);  // Hazen-Williams alone
    Line(5, 11, 2, 0.5, 150.0, colebrook ? 0.0001f : 135.0f, law);
    SOLVMOD::SizeJctSolverArrays();
    Initialize();
  }

  // A pressure-reducing control valve at junction number, set to 30 psia.
  CJctControlValve& ReducingValve(std::int16_t number) {
    CJctControlValve& valve = *Jct(kControlValve, number).TypedSlot<CJctControlValve>(kControlValve);
    valve.ValveType = 0;
    valve.LossType = -1;
    valve.ControlUnits = "psia";
    valve.ControlType = 1;
    valve.ControlValue = 30.0f;
    valve.PressureControlSolver = 30.0f;
    return valve;
  }

  // Builds the legs and solves as a run does after its set-up.
  // Returns the quiet-failure flag; mode 3 solves as a graph point does.
  std::int16_t Solve(std::int16_t method = 0, std::int32_t maxIterations = 500, std::int16_t mode = 1) {
    COMPDATA::SolutionControl.MatrixMethod = method;
    Initialize(maxIterations);
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(mode, flag, text, 0);
    return flag;
  }

  static double PipeFlow(std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeAt(p).Number() == number) return PipeAt(p).OutputFlowPipe;
    }
    return 0.0;
  }

  // Every pipe's drop on its own friction law at its flow, and every branch balanced with its own
  // draw-off, within the program's own relative flow tolerance of 1E-4 (of pipe 1's flow at the
  // branches, twice that for a drop, which goes with the square of the flow): the flows of a pass
  // follow from its pressures, and the last pass moves them by no more than that.
  static void ExpectEachPipeOnItsLawAndBalanced() {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = PipeAt(p);
      const double q = pipe.OutputFlowPipe;
      const double drop = JctAt(pipe.UpstreamJctIndex).OutputPressureStag - JctAt(pipe.DownstreamJctIndex).OutputPressureStag;
      const double law = SOLVMOD::CalcPipeResistance(p, q) * q * std::fabs(q);
      EXPECT_NEAR(drop, law, std::fabs(law) * 2e-4 + 1e-9) << "pipe " << pipe.Number();
    }
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (JctAt(j).JctType != kBranch) continue;
      double net = JctAt(j).FlowJct;  // a draw-off's own flow, negative
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        if (PipeAt(p).DownstreamJctIndex == j) net += PipeAt(p).OutputFlowPipe;
        if (PipeAt(p).UpstreamJctIndex == j) net -= PipeAt(p).OutputFlowPipe;
      }
      EXPECT_NEAR(net, 0.0, std::fabs(PipeFlow(1)) * 1e-4) << "junction " << JctAt(j).Number();
    }
  }
};

TEST_F(SteadySolutionTest, OnePipeBetweenTwoPressuresUnderEachFrictionLaw) {
  struct Case {
    const char* name;
    std::int16_t model;
    float value;
    float viscosity;
    double dp;                      // psi
    std::function<double()> flow;   // hand value, lbm/s
  };
  const double id = 1.0;
  const double length = 1000.0;
  const double area = std::numbers::pi / 4.0;
  const Case cases[] = {
      {"fixed factor", 4, 0.02f, 0.000672f, 10.0,
       [&] { return std::sqrt(10.0 / HandResistance(0.02, id, length)); }},
      // Hagen-Poiseuille: dP = 32 mu L V / (gc D^2).
      {"laminar", 2, 0.0f, 1.0f, 1.0,
       [&] { return kRho * area * 1.0 * 144.0 * kGc * id * id / (32.0 * 1.0 * length); }},
      // Smooth pipe under the Colebrook law in its 1.14 form, solved here by fixed-point
      // iteration on the flow.
      {"turbulent smooth", 2, 0.0f, 0.000672f, 5.0,
       [&] {
         double m = 100.0;
         for (int i = 0; i < 200; ++i) {
           const double re = m * id / (area * 0.000672);
           double f = 0.02;
           for (int k = 0; k < 100; ++k) f = std::pow(1.14 - 2.0 * std::log10(9.35 / (re * std::sqrt(f))), -2.0);
           m = std::sqrt(5.0 / HandResistance(f, id, length));
         }
         return m;
       }},
  };
  for (const Case& c : cases) {
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 14.7 + c.dp);
    Pressure(2, 14.7);
    Line(1, 1, 2, id, length, c.value, c.model, c.viscosity);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << c.name;
    const double expected = c.flow();
    EXPECT_NEAR(PipeFlow(1), expected, expected * 1e-4) << c.name;
    // The pipe's end pressures close on the two boundaries.
    EXPECT_NEAR(PipeAt(1).OutputPressureStag(1), 14.7 + c.dp, 0.01) << c.name;
    EXPECT_NEAR(PipeAt(1).OutputPressureStag(2), 14.7, 0.01) << c.name;
  }
}

TEST_F(SteadySolutionTest, FlowRunsFromHighToLowWhateverThePipeDirection) {
  Pressure(1, 14.7);
  Pressure(2, 24.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double expected = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  EXPECT_NEAR(PipeFlow(1), -expected, expected * 1e-4);
}

TEST_F(SteadySolutionTest, SeriesAndParallelPipes) {
  // 1 -> 2 -> 3 in series (0.5 ft then 1 ft), then two parallel pipes 3 -> 4, then 4 -> 5.
  Pressure(1, 60.0);
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Jct(kBranch, 4);
  Pressure(5, 14.7);
  Line(1, 1, 2, 0.5, 200.0);
  Line(2, 2, 3, 1.0, 500.0);
  Line(3, 3, 4, 0.5, 300.0);
  Line(4, 3, 4, 0.75, 600.0);
  Line(5, 4, 5, 1.0, 100.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r3 = HandResistance(0.02, 0.5, 300.0);
  const double r4 = HandResistance(0.02, 0.75, 600.0);
  const double parallel = std::pow(1.0 / std::sqrt(r3) + 1.0 / std::sqrt(r4), -2.0);
  const double total = HandResistance(0.02, 0.5, 200.0) + HandResistance(0.02, 1.0, 500.0) + parallel +
                       HandResistance(0.02, 1.0, 100.0);
  const double flow = std::sqrt((60.0 - 14.7) / total);
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(2), flow, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(5), flow, flow * 1e-4);
  // The split between the parallel pipes follows the square roots of their conductances.
  const double split3 = flow / (1.0 + std::sqrt(r3 / r4));
  EXPECT_NEAR(PipeFlow(3), split3, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(4), flow - split3, flow * 1e-4);
  const double p3 = 60.0 - (HandResistance(0.02, 0.5, 200.0) + HandResistance(0.02, 1.0, 500.0)) * flow * flow;
  EXPECT_NEAR(JctByNumber(3)->OutputPressureStag, p3, 0.01);
}

TEST_F(SteadySolutionTest, ThreePressuresMeetingAtOneJunction) {
  // The classic three-reservoir problem: the junction pressure balances the three flows. Found
  // here by bisection on the junction pressure.
  const double pa[] = {50.0, 30.0, 14.7};
  const double len[] = {1000.0, 800.0, 1200.0};
  const double dia[] = {1.0, 0.75, 0.8};
  for (std::int16_t i = 0; i < 3; ++i) Pressure(static_cast<std::int16_t>(i + 1), pa[i]);
  Jct(kBranch, 4);
  for (std::int16_t i = 0; i < 3; ++i) Line(static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(i + 1), 4, dia[i], len[i]);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  auto inflow = [&](double p) {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
      const double d = pa[i] - p;
      sum += (d < 0 ? -1.0 : 1.0) * std::sqrt(std::fabs(d) / HandResistance(0.02, dia[i], len[i]));
    }
    return sum;
  };
  double lo = 14.7;
  double hi = 50.0;
  for (int i = 0; i < 200; ++i) (inflow(0.5 * (lo + hi)) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
  const double p = 0.5 * (lo + hi);
  EXPECT_NEAR(JctByNumber(4)->OutputPressureStag, p, 0.01);
  for (int i = 0; i < 3; ++i) {
    const double d = pa[i] - p;
    const double expected = (d < 0 ? -1.0 : 1.0) * std::sqrt(std::fabs(d) / HandResistance(0.02, dia[i], len[i]));
    EXPECT_NEAR(PipeFlow(static_cast<std::int16_t>(i + 1)), expected, std::fabs(expected) * 1e-4) << i;
  }
}

// The junction equations are numbered again whenever a leg at a junction stops or starts being
// variable, whichever leg of the list it is: a branch between three pressures takes its equation
// while one of its legs is variable and gives it up when none is.
TEST_F(SteadySolutionTest, TheEquationsFollowTheVariableLegsWhicheverLegChanges) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  Pressure(3, 30.0);
  Jct(kBranch, 10);
  Line(1, 1, 10, 0.5, 300.0);
  Line(2, 10, 2, 0.4, 200.0);
  Line(3, 10, 3, 0.3, 250.0);
  Initialize();
  SOLVMOD::ResolveKnownFlowLegs();
  ASSERT_EQ(SOLVMOD::NumLegs, 3);
  ASSERT_EQ(SOLVMOD::MatrixSize, 1);
  struct Step {
    const char* change;
    std::int16_t types[3];  // of legs 1 to 3
    std::int16_t size;      // the equations after the numbering
  };
  const Step steps[] = {
      {"every leg known", {2, 2, 2}, 0},
      {"the last leg variable again", {2, 2, 0}, 1},
      {"the last leg known again", {2, 2, 2}, 0},
      {"the first leg variable", {0, 2, 2}, 1},
      {"the middle leg variable as well", {0, 0, 2}, 1},
      {"the first leg known again", {2, 0, 2}, 1},
      {"every leg variable", {0, 0, 0}, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.change);
    for (std::int16_t l = 1; l <= 3; ++l) SOLVMOD::Leg(l)->LegType = step.types[l - 1];
    SOLVMOD::AssignJunctionEquations();
    EXPECT_EQ(SOLVMOD::MatrixSize, step.size);
    EXPECT_EQ(JctByNumber(10)->JctEqnNumber, step.size);
  }
}

// Closed loops of three pipes between two branches, hung by one pipe from an assigned pressure and
// reached by no other boundary: the static chain from that pressure ends at the loop's branch and sets its
// pressure there, so that branch takes no equation and the loop is solved about it.
TEST_F(SteadySolutionTest, AClosedLoopHungFromOnePressureIsSolvedAboutTheChainsEnd) {
  Pressure(1, 50.0);
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 3, 2, 0.5, 100.0);
  Line(4, 2, 3, 0.25, 50.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  SOLVMOD::SetupTolerances();
  SOLVMOD::SetupRelaxation(false);
  SOLVMOD::MaxIterations = 500;
  SOLVMOD::RunStatus = 0;
  ASSERT_TRUE(SOLVMOD::CheckFlowPaths(false));
  ASSERT_EQ(SOLVMOD::NumIsolatedPressures, 1);
  SOLVMOD::InitializeModel(false);
  EXPECT_EQ(JctByNumber(2)->JctEqnNumber, 0);
  EXPECT_EQ(SOLVMOD::MatrixSize, 1);
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, 0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_TRUE(testsupport::g_messages.empty());
  EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, 50.0, 1e-6);
  EXPECT_NEAR(JctByNumber(3)->OutputPressureStag, 50.0, 1e-6);
  for (std::int16_t n = 1; n <= 4; ++n) EXPECT_NEAR(PipeFlow(n), 0.0, 1e-9) << n;
}

// A line of branches 2, 3 and 4 hung from pressure 1, each branch also piped to pressure 9 by
// pipes that are all closed: the line is a dead end, which the closures spread back along, one
// branch at a time, to the pressure (each branch's open ways fall to one only once the leg
// beyond it is closed).
TEST_F(SteadySolutionTest, ClosuresSpreadBackAlongALineOfBranchesLeftWithOneWayOut) {
  Pressure(1, 50.0);
  for (const std::int16_t n : {2, 3, 4}) Jct(kBranch, n);
  Pressure(9, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 3, 4, 0.5, 100.0);
  const std::int16_t closed[][2] = {{5, 2}, {6, 3}, {7, 4}, {8, 4}};
  for (const auto& [pipe, from] : closed) {
    Line(pipe, from, 9, 0.5, 100.0).SpecialConditionSolver = 1;
  }
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  for (std::int16_t p = 1; p <= 3; ++p) {
    EXPECT_NE(PipeAt(p).ModelStatus, 0) << "pipe " << p;
    EXPECT_FALSE(PipeAt(p).PipeClosedBy.empty()) << "pipe " << p;
  }
}

// A grid of branches between two pressures, with a draw-off: loops in every direction.
class GridNetworkTest : public SteadySolutionTest {
 protected:
  // With a pump curve's drop (psid per (lbm/s)^2), tank 1 stands at the drain's pressure and feeds
  // the grid through pipe 200 (0.25 ft across) and a pump of 120 psid at no flow (junction 4).
  // With reducingValve, the far corner drains through pipe 2 into a pressure-reducing valve
  // (junction 5, a static 30 psia) and on through pipe 201 (0.25 ft across, 500 ft) to tank 2; a
  // drain junction type splits that line in two halves, pipes 201 and 202, at junction 6.
  void BuildGrid(int rows, int cols, float pumpDrop = 0.0f, bool reducingValve = false, std::int16_t drainJctType = 0) {
    Pressure(1, pumpDrop > 0.0f ? 14.7 : 80.0);
    Pressure(2, 14.7);
    auto node = [&](int r, int c) { return static_cast<std::int16_t>(10 + r * cols + c); };
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) Jct(kBranch, node(r, c));
    }
    std::int16_t pipe = 1;
    if (pumpDrop > 0.0f) {
      CJctPump& pump = *Jct(17, 4).TypedSlot<CJctPump>(17);
      test_support::SetQuadraticPumpCurve(pump, 120.0f, pumpDrop);
      pump.SpeedSolver = 1.0f;
      pump.SetupSolverCurves();
      Line(200, 1, 4, 0.25, 50.0);
    }
    Line(pipe++, pumpDrop > 0.0f ? 4 : 1, node(0, 0), 1.0, 100.0);
    // The valve is made before its pipes, so that it holds both.
    if (reducingValve) {
      ReducingValve(5);
      if (drainJctType != 0) Jct(drainJctType, 6);
    }
    Line(pipe++, node(rows - 1, cols - 1), reducingValve ? 5 : 2, 1.0, 100.0);
    if (reducingValve && drainJctType != 0) {
      Line(201, 5, 6, 0.25, 250.0);
      Line(202, 6, 2, 0.25, 250.0);
    } else if (reducingValve) {
      Line(201, 5, 2, 0.25, 500.0);
    }
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const double d = 0.5 + 0.05 * ((r * 7 + c * 3) % 5);
        if (c + 1 < cols) Line(pipe++, node(r, c), node(r, c + 1), d, 200.0 + 10.0 * r);
        if (r + 1 < rows) Line(pipe++, node(r, c), node(r + 1, c), d, 250.0 + 5.0 * c);
      }
    }
  }

  // The solution to the bit: the flow passes and pressure iterations, every pipe's flow and
  // resistance and every junction's pressure.
  static std::vector<std::uint64_t> SolutionBits() {
    std::vector<std::uint64_t> bits{static_cast<std::uint64_t>(SOLVMOD::TotalFlowIterations),
                                    static_cast<std::uint64_t>(SOLVMOD::TotalPressureIterations)};
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      bits.push_back(std::bit_cast<std::uint64_t>(PipeAt(p).OutputFlowPipe));
      bits.push_back(std::bit_cast<std::uint64_t>(PipeAt(p).OutputRPipe));
    }
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      bits.push_back(std::bit_cast<std::uint64_t>(JctAt(j).OutputPressureStag));
    }
    return bits;
  }

  // The first grid node's pressure with the pump carrying m: the tank, the suction pipe, the rise
  // on the pump's curve and the discharge pipe.
  static double FirstNodePressure(double m, double pumpDrop) {
    return 14.7 - HandResistance(0.02, 0.25, 50.0) * m * m + 120.0 - pumpDrop * m * m -
           HandResistance(0.02, 1.0, 100.0) * m * m;
  }

  // Every junction back at its pressure in start (by junction index), and a pressure loop
  // started there with its equations assembled.
  static void AssembleFrom(const std::vector<double>& start) {
    SOLVMOD::WriteBackJunctionPressures();
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j).OutputPressureStag = start[j - 1u];
    SOLVMOD::StartPressureLoop();
    std::vector<double> b;
    EXPECT_TRUE(SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib));
    EXPECT_TRUE(SOLVMOD::AssemblePressureEquations(SOLVMOD::MatrixLib, b));
  }

  // Every unknown's junction, written back, moved from start by exactly its correction in x
  // relaxed by the pressure relaxation.
  static void ExpectMovedBy(const std::vector<double>& start, const std::vector<double>& x) {
    SOLVMOD::WriteBackJunctionPressures();
    const double w = SOLVMOD::PressureRelaxation;
    for (int row = 1; row <= SOLVMOD::MatrixSize; ++row) {
      const std::int16_t j = SOLVMOD::EqnJct[static_cast<std::size_t>(row)];
      EXPECT_EQ(JctAt(j).OutputPressureStag, start[j - 1u] - w * x[static_cast<std::size_t>(row)]) << "row " << row;
    }
  }

  // The net flow into every branch, within tolerance of 0.
  void ExpectBranchesBalanced(double tolerance) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& branch = JctAt(j);
      if (branch.JctType != kBranch) continue;
      double net = 0.0;
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        if (PipeAt(p).DownstreamJctIndex == j) net += PipeAt(p).OutputFlowPipe;
        if (PipeAt(p).UpstreamJctIndex == j) net -= PipeAt(p).OutputFlowPipe;
      }
      EXPECT_NEAR(net, 0.0, tolerance) << "junction " << branch.Number();
    }
  }

  // Mass balance at every branch and the flow law on every pipe.
  void ExpectBalancedSolution() {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& jct = JctAt(j);
      if (jct.JctType != kBranch) continue;
      double net = 0.0;
      double scale = 0.0;
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        const CPipe& pipe = PipeAt(p);
        if (pipe.DownstreamJctIndex == j) net += pipe.OutputFlowPipe;
        if (pipe.UpstreamJctIndex == j) net -= pipe.OutputFlowPipe;
        scale = std::max(scale, std::fabs(pipe.OutputFlowPipe));
      }
      EXPECT_NEAR(net, 0.0, scale * 1e-5) << "junction " << jct.Number();
    }
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = PipeAt(p);
      const double drop = JctAt(pipe.UpstreamJctIndex).OutputPressureStag - JctAt(pipe.DownstreamJctIndex).OutputPressureStag;
      const double r = HandResistance(0.02, pipe.IDFeet(3), pipe.LengthTotalFeet());
      EXPECT_NEAR(drop, r * pipe.OutputFlowPipe * std::fabs(pipe.OutputFlowPipe), 0.01) << "pipe " << pipe.Number();
    }
  }
};

TEST_F(GridNetworkTest, EveryMatrixMethodGivesTheSameBalancedSolution) {
  std::vector<std::vector<double>> flows;
  for (const std::int16_t method : {0, 1, 2, 3}) {
    NetworkFixture::TearDown();
    SetUp();
    BuildGrid(5, 10);
    Solve(method);
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << "method " << method;
    ASSERT_EQ(SOLVMOD::MatrixSize, 48);  // two corners only pass their line through
    ExpectBalancedSolution();
    std::vector<double> f;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) f.push_back(PipeAt(p).OutputFlowPipe);
    flows.push_back(f);
  }
  for (std::size_t m = 1; m < flows.size(); ++m) {
    for (std::size_t p = 0; p < flows[0].size(); ++p) {
      EXPECT_NEAR(flows[m][p], flows[0][p], std::fabs(flows[0][p]) * 1e-9) << "method " << m << " pipe " << p + 1;
    }
  }
}

// A second network with as many unknown pressures but other connections is solved on its own
// legs, not on what was gathered from the first.
TEST_F(GridNetworkTest, ASecondNetworkOfTheSameSizeIsSolvedOnItsOwnLegs) {
  BuildGrid(5, 10);
  Solve(0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  NetworkFixture::TearDown();
  SetUp();
  BuildGrid(10, 5);
  Solve(0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_EQ(SOLVMOD::MatrixSize, 48);
  ExpectBalancedSolution();
}

// A pipe opened between two solutions and closed again changes which unknown pressures are
// coupled while their number stays: each solution stands on its own couplings (the opened pipe's
// among them), and the grid closed again solves as it did first.
TEST_F(GridNetworkTest, APipeOpenedAndClosedAgainBetweenSolutionsChangesTheCouplings) {
  BuildGrid(4, 5);
  CPipe* inner = nullptr;  // pipe 14, between the grid's nodes (1, 1) and (1, 2)
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (PipeAt(p).Number() == 14) inner = &PipeAt(p);
  }
  ASSERT_NE(inner, nullptr);
  std::vector<std::vector<double>> flows;
  for (const std::int16_t closed : {1, 0, 1}) {
    SCOPED_TRACE(closed ? "closed" : "open");
    inner->SpecialConditionSolver = closed;
    Solve(0);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_EQ(SOLVMOD::MatrixSize, 18);  // two corners only pass their line through
    ExpectBranchesBalanced(std::fabs(PipeFlow(1)) * 1e-6);
    if (closed) {
      EXPECT_EQ(inner->OutputFlowPipe, 0.0);
    } else {
      ExpectBalancedSolution();
    }
    std::vector<double> f;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) f.push_back(PipeAt(p).OutputFlowPipe);
    flows.push_back(f);
  }
  for (std::size_t p = 0; p < flows[0].size(); ++p) {
    EXPECT_NEAR(flows[2][p], flows[0][p], std::fabs(flows[0][p]) * 1e-9) << "pipe " << p + 1;
  }
  EXPECT_GT(std::fabs(flows[1][0] - flows[0][0]), std::fabs(flows[0][0]) * 1e-6);
}

// An assembly asked to keep the states of its flow pass takes them afresh once the legs were
// built again since (a pipe closed, the same count of unknowns): it gives what an assembly that
// takes them anyway gives, not the equations of the legs it last read.
TEST_F(GridNetworkTest, AnAssemblyKeepingItsPassTakesTheLegsAfreshAfterARebuild) {
  BuildGrid(4, 5);
  Solve(0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (PipeAt(p).Number() == 14) PipeAt(p).SpecialConditionSolver = 1;
  }
  Initialize();
  ASSERT_EQ(SOLVMOD::MatrixSize, 18);
  SOLVMOD::StartPressureLoop();
  ExpectAssemblyKeepingItsPassAsAfresh();
}

// The sparse assembly takes each leg once at both its ends; the dense methods build the same
// equations row by row. After a solution (and after a pipe is closed and the grid solved again,
// which renumbers the legs, and with a spray or an open inline-exit relief valve whose row ends
// with its discharge) both give the same imbalances, diagonals and couplings to the last bit: each
// row sums its legs in the same order whichever way it is built, and works each variable leg's
// flow and derivative out once for both its rows.
TEST_F(GridNetworkTest, SparseAssemblyGivesTheDenseRowsExactly) {
  struct Case {
    const char* what;
    float pumpDrop;
    bool reducingValve;
    bool fixedRelaxation;
    bool closeInnerPipe;
    // 0, or the type of a junction between two grid nodes whose row is finished with its
    // discharge to an exit pressure of 20 psia: a nozzle or an inline-exit relief valve.
    std::int16_t exitJct;
    // The grid's pipes by turns on the Colebrook and the Hazen-Williams law, so that each leg's
    // resistance follows its flow by an exponent of its own.
    bool lawsVary = false;
  };
  const Case cases[] = {
      {"pump and reducing valve", 0.01f, true, false, false, 0},
      {"fixed relaxation", 0.0f, false, true, false, 0},
      {"a pipe closed after a solution", 0.0f, false, false, true, 0},
      {"a spray joining two grid nodes", 0.0f, false, false, false, kSpray},
      {"an open relief valve joining two grid nodes", 0.0f, false, false, false, kReliefValve},
      {"Colebrook and Hazen-Williams pipes", 0.0f, false, false, false, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetworkFixture::TearDown();
    SetUp();
    if (c.fixedRelaxation) {
      COMPDATA::SolutionControl.RelaxationType = 1;
      COMPDATA::SolutionControl.FlowRelaxation = 0.5f;
      COMPDATA::SolutionControl.PresRelaxation = 0.5f;
    }
    BuildGrid(4, 5, c.pumpDrop, c.reducingValve);
    for (std::int16_t p = 1; c.lawsVary && p <= GLOBAL::NumPipes; ++p) {
      CPipe& pipe = PipeAt(p);
      const bool colebrook = pipe.Number() % 2 == 0;
      pipe.SetRoughnessType(colebrook ? 0 : 3);
      pipe.SetRoughness(colebrook ? 0.00015f : 130.0f);
    }
    CJctCommon* exitJct = nullptr;
    if (c.exitJct == kSpray) {
      exitJct = &Jct(kSpray, 7);
      CJctSpray& spray = *exitJct->TypedSlot<CJctSpray>(kSpray);
      spray.LossType = 0;
      spray.SprayType = 0;
      spray.LossValue = 0.8f;
      spray.FlowArea = 0.01f;
      spray.FlowAreaUnits = "feet2";
      spray.ExitPressureType = 1;
      spray.ExitPressure = 20.0f;
      spray.ExitPressureUnits = "psia";
      spray.SetupInitialSolverData(1);  // its discharge area and exit pressure, as a run sets them up
    } else if (c.exitJct == kReliefValve) {
      // Cracking far below what the grid gives it, so it stays open through the run.
      InlineExitReliefValve(7);
      exitJct = JctByNumber(7);
    }
    if (exitJct) {
      Line(210, 16, 7, 0.5, 100.0);  // from grid node (1, 1)
      Line(211, 7, 23, 0.5, 100.0);  // to grid node (2, 3)
      // Its discharge resistance takes the density of its pipes, so they are joined to it first.
      SOLVMOD::SetConnectionIndexes(0, 0);
    }
    if (c.reducingValve || exitJct) SOLVMOD::SetJctSpecificData(false);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    if (exitJct) {
      ASSERT_GT(exitJct->JctEqnNumber, 0);
      const float r = c.exitJct == kSpray ? exitJct->TypedSlot<CJctSpray>(kSpray)->RSpray
                                          : exitJct->TypedSlot<CJctReliefValve>(kReliefValve)->RSpray;
      ASSERT_GT(r, 0.0f);
      if (c.exitJct == kReliefValve) {
        ASSERT_EQ(exitJct->GetJctState(), 0);
      }
      // What its pipes bring in and do not carry on is its discharge to the exit pressure.
      const double discharge = std::sqrt((exitJct->OutputPressureStag - 20.0) / r);
      ASSERT_GT(discharge, 0.0);
      EXPECT_NEAR(PipeFlow(210) - PipeFlow(211), discharge, discharge * 1e-4);
    }
    if (c.closeInnerPipe) {
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        if (PipeAt(p).Number() == 14) PipeAt(p).SpecialConditionSolver = 1;
      }
      Solve();
      ASSERT_EQ(SOLVMOD::RunStatus, 0);
    }
    // As the run leaves the equations, and as a pressure loop starts from there.
    for (const bool started : {false, true}) {
      SCOPED_TRACE(started ? "pressure loop started" : "as left");
      if (started) SOLVMOD::StartPressureLoop();
      ASSERT_TRUE(SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib));
      ExpectAssemblyEqualsDenseRows();
    }
  }
}

// The matrix's pattern is kept from one analysis to the next while nothing it is gathered from
// changes, and follows a leg that stops or starts coupling two equations' junctions while the legs
// and the numbering stand (its flow becomes known, and then variable again): the coupling leaves
// the pattern and comes back, and the assembled rows still equal the dense ones.
TEST_F(GridNetworkTest, TheMatrixPatternFollowsALegThatStopsOrStartsCouplingTwoRows) {
  BuildGrid(4, 5);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  std::int16_t coupling = 0, row = 0, column = 0;
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs && coupling == 0; ++l) {
    const CLegObject& leg = *SOLVMOD::Leg(l);
    const std::int16_t first = JctAt(leg.FirstJctIndex()).JctEqnNumber;
    const std::int16_t last = JctAt(leg.LastJctIndex()).JctEqnNumber;
    if (leg.LegType == 0 && first > 0 && last > 0 && first != last) {
      coupling = l;
      row = std::min(first, last);
      column = std::max(first, last);
    }
  }
  ASSERT_GT(coupling, 0);
  ASSERT_TRUE(SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib));
  const int n = SOLVMOD::MatrixSize;
  struct Case {
    const char* what;
    std::int16_t legType;
    bool coupled;
    bool patternKept;
  };
  const Case cases[] = {
      {"nothing changed", 0, true, true},
      {"the leg's flow known", 1, false, false},
      {"nothing changed again", 1, false, true},
      {"the leg variable again", 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t stamp = SOLVMOD::MatrixLib.PatternStamp();
    SOLVMOD::Leg(coupling)->LegType = c.legType;
    ASSERT_TRUE(SOLVMOD::AnalyseJacobianPattern(SOLVMOD::MatrixLib));
    ASSERT_EQ(SOLVMOD::MatrixLib.Size(), n);
    EXPECT_EQ(SOLVMOD::MatrixLib.Place(row, column) >= 0, c.coupled);
    EXPECT_EQ(SOLVMOD::MatrixLib.PatternStamp() == stamp, c.patternKept);
    std::vector<double> b;
    ASSERT_TRUE(SOLVMOD::AssemblePressureEquations(SOLVMOD::MatrixLib, b));
    const double* values = SOLVMOD::MatrixLib.ValuesByPlace();
    GaussElimMod::DenseMatrix a;
    SOLVMOD::BuildJacobianDiagonal(a);
    SOLVMOD::AddJacobianCouplings(a);
    for (int i = 1; i <= n; ++i) {
      for (int k = i; k <= n; ++k) {
        const std::ptrdiff_t place = SOLVMOD::MatrixLib.Place(i, k);
        EXPECT_EQ(place >= 0 ? values[place] : 0.0, a.At(i, k)) << "row " << i << " column " << k;
      }
    }
  }
}

// A pressure iteration from the solution of a grid, its tolerances set about its largest changes
// so that its absolute and relative parts pass or fail as the case says: the pressure test (the
// junctions' relaxed corrections, the automatic relaxation's 0.5) answers as its tolerance type
// reads the parts, whether the largest correction is at the first or the last row, and every
// equation's junction moves by its relaxed correction.
TEST_F(GridNetworkTest, APressureIterationsTestsFollowTheirToleranceTypes) {
  struct Case {
    std::int16_t tolType;  // 0 absolute, 1 relative, 2 either, 3 both
    bool absPasses;
    bool relPasses;
    bool met;
  };
  const Case cases[] = {
      {0, true, false, true},  {0, false, true, false}, {1, true, false, false}, {1, false, true, true},
      {2, true, false, true},  {2, false, true, true},  {2, false, false, false}, {3, true, false, false},
      {3, false, true, false}, {3, true, true, true},
  };
  BuildGrid(4, 5);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_FALSE(SOLVMOD::UserRelaxation);
  ASSERT_EQ(SOLVMOD::PressureRelaxation, 0.5f);
  const int n = SOLVMOD::MatrixSize;
  ASSERT_GT(n, 2);
  std::vector<double> start;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) start.push_back(JctAt(j).OutputPressureStag);
  // A pressure loop from the solution, its equations assembled; the update then corrects every row
  // by a little and one row by far more.
  const auto iterate = [&](int largeRow, float pressureAbs, float pressureRel, bool& pressureMet) {
    AssembleFrom(start);
    std::vector<double> x(static_cast<std::size_t>(n) + 1, 1e-4);
    x[static_cast<std::size_t>(largeRow)] = 0.05;
    SOLVMOD::PressureAbsTolerance = pressureAbs;
    SOLVMOD::PressureRelTolerance = pressureRel;
    SOLVMOD::UpdateJunctionPressures(x, pressureMet, 1, 1, false);
    ExpectMovedBy(start, x);
    return x;
  };
  for (const int largeRow : {1, n}) {
    SCOPED_TRACE(largeRow == 1 ? "largest at the first row" : "largest at the last row");
    // The largest changes of the iteration, in single precision as the tests take them.
    bool ignored = false;
    const std::vector<double> x = iterate(largeRow, 1e30f, 1e30f, ignored);
    const std::int16_t largeJct = SOLVMOD::EqnJct[static_cast<std::size_t>(largeRow)];
    const double change = 0.5 * x[static_cast<std::size_t>(largeRow)];
    const float pressureAbs = static_cast<float>(change);
    const float pressureRel = pressureAbs / static_cast<float>(start[largeJct - 1u] - change);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "type " << c.tolType << (c.absPasses ? ", absolute passes" : "")
                                      << (c.relPasses ? ", relative passes" : ""));
      COMPDATA::SolutionControl.PresTolType = c.tolType;
      const auto tolerance = [](float largest, bool passes) { return passes ? 2.0f * largest : 0.5f * largest; };
      bool pressureMet = !c.met;
      iterate(largeRow, tolerance(pressureAbs, c.absPasses), tolerance(pressureRel, c.relPasses), pressureMet);
      EXPECT_EQ(pressureMet, c.met);
    }
  }
}

// A pressure iteration notes, of the rows whose correction is the largest (absolute, or
// relative to the new pressure), the junction of the first: two rows of one largest change in
// every placing, next to each other, a few rows apart and at the ends, and one largest row alone.
TEST_F(GridNetworkTest, APressureIterationNotesTheFirstRowOfItsLargestChange) {
  BuildGrid(4, 5);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const int n = SOLVMOD::MatrixSize;
  ASSERT_GT(n, 9);
  ASSERT_NE(n % 4, 0);
  std::vector<double> start;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) start.push_back(JctAt(j).OutputPressureStag);
  const auto startAt = [&](int row) { return start[SOLVMOD::EqnJct[static_cast<std::size_t>(row)] - 1u]; };
  const auto numberAt = [](int row) {
    return JctAt(SOLVMOD::EqnJct[static_cast<std::size_t>(row)]).Number();
  };
  struct Case {
    int first;
    int second;  // 0: the first row alone
  };
  const Case cases[] = {{1, 2}, {2, 3},     {3, 4},         {4, 5}, {1, 5}, {2, 6},
                        {1, n}, {n - 1, n}, {n - 2, n - 1}, {1, 0}, {4, 0}, {n, 0}};
  SOLVMOD::IterationHistory.assign(static_cast<std::size_t>(SOLVMOD::kIterationHistorySize) + 1, {});
  COMPDATA::SolutionControl.KeepHistory = 1;
  for (const bool relative : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << (relative ? "relative" : "absolute") << ", rows " << c.first << " and " << c.second);
      AssembleFrom(start);
      // Every other row moves by a little; a relative largest halves its row's pressure (the
      // correction is the whole pressure, relaxed by the automatic relaxation's 0.5).
      std::vector<double> x(static_cast<std::size_t>(n) + 1, 1e-4);
      for (const int row : {c.first, c.second}) {
        if (row != 0) x[static_cast<std::size_t>(row)] = relative ? startAt(row) : 0.1;
      }
      SOLVMOD::HistoryIndex = 0;
      bool met = false;
      SOLVMOD::UpdateJunctionPressures(x, met, 1, 1, true);
      ASSERT_EQ(SOLVMOD::HistoryIndex, 1);
      const SOLVMOD::IterationHistoryRecord& record = SOLVMOD::IterationHistory[1];
      if (relative) {
        EXPECT_EQ(record.MaxRelChange, 1.0f);
        EXPECT_EQ(record.MaxRelJct, numberAt(c.first));
      } else {
        EXPECT_EQ(record.MaxAbsChange, 0.05f * SOLVMOD::PressureDisplayFactor);
        EXPECT_EQ(record.MaxAbsJct, numberAt(c.first));
      }
      ExpectMovedBy(start, x);
    }
  }
  SOLVMOD::IterationHistory.clear();
}

TEST_F(GridNetworkTest, IterationLimitEndsWithItsStatus) {
  // The pressure loop at its limit leaves the junctions the pressures of its last iteration,
  // whichever matrix method solved it: the matrix library's loop holds them in a list of its own
  // until it ends, the dense methods write them at every iteration.
  std::vector<std::vector<double>> pressures;
  for (const std::int16_t method : {0, 1}) {
    NetworkFixture::TearDown();
    SetUp();
    BuildGrid(3, 3);
    Solve(method, 2);
    EXPECT_EQ(SOLVMOD::RunStatus, -2) << "method " << method;
    ASSERT_EQ(testsupport::g_messages.size(), 1u);
    EXPECT_EQ(testsupport::g_messages[0], "Did not converge on pressure solution in 2 iterations.");
    std::vector<double> p;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) p.push_back(JctAt(j).OutputPressureStag);
    pressures.push_back(p);
  }
  for (std::size_t j = 0; j < pressures[0].size(); ++j) {
    EXPECT_NEAR(pressures[1][j], pressures[0][j], 1e-6) << "junction " << j + 1;
  }

  // The flow loop at its limit: the last iterate stays, with the flow status.
  NetworkFixture::TearDown();
  SetUp();
  Pressure(1, 20.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0, 0.0f, 2);
  Solve(0, 1);
  EXPECT_EQ(SOLVMOD::RunStatus, -1);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_EQ(testsupport::g_messages[0], "Did not converge on Flow solution in 1 iterations.");
  EXPECT_GT(PipeFlow(1), 0.0);
}

// A graph point that fails says nothing, raises its caller's error flag and leaves the run's
// iteration totals as they were.
TEST_F(GridNetworkTest, GraphPointFailsQuietlyAndKeepsTheRunTotals) {
  BuildGrid(3, 3);
  SOLVMOD::TotalPressureIterations = 7;
  SOLVMOD::TotalEnergyIterations = 8;
  SOLVMOD::TotalFlowIterations = 9;
  SOLVMOD::RunStatus = 0;
  // InitializeModel resets the totals; they are set again between it and the solution.
  COMPDATA::SolutionControl.MatrixMethod = 1;
  Initialize(2);
  SOLVMOD::TotalPressureIterations = 7;
  SOLVMOD::TotalEnergyIterations = 8;
  SOLVMOD::TotalFlowIterations = 9;
  std::int16_t flag = 0;
  std::string text = "Point 3: ";
  SOLVMOD::SolveSteadyState(3, flag, text, -1);
  EXPECT_EQ(SOLVMOD::RunStatus, -2);
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(testsupport::g_messages.empty());
  EXPECT_EQ(SOLVMOD::TotalPressureIterations, 7);
  EXPECT_EQ(SOLVMOD::TotalEnergyIterations, 8);
  EXPECT_EQ(SOLVMOD::TotalFlowIterations, 9);
}

// A pump from a tank at the drain's pressure feeds the grid: its rise is held through each pass at
// the flow it was taken at, and the automatic relaxation of a model with a pump on its curve moves
// the flows a fifth of the way at a time (lowered further where the passes stop improving). The
// pump runs on its curve and every branch balances within the relative flow tolerance.
TEST_F(GridNetworkTest, PumpFedGridSettlesOnThePumpCurve) {
  for (const float drop : {0.002f, 0.05f}) {
    SCOPED_TRACE(drop);
    NetworkFixture::TearDown();
    SetUp();
    BuildGrid(5, 10, drop);
    Solve(0, 500);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_LE(SOLVMOD::FlowRelaxation, 0.2f);
    const double m = PipeFlow(200);
    ASSERT_GT(m, 0.0);
    EXPECT_NEAR(PipeFlow(1), m, m * 1e-6);
    EXPECT_NEAR(JctByNumber(10)->OutputPressureStag, FirstNodePressure(m, drop), 0.01);
    ExpectBranchesBalanced(m * 1e-4);
  }
}

// The legs' costing has a plain copy and, where the processor has AVX2, a copy of its own: grids
// fed from a tank and through a pump and a reducing valve (every leg costed together, and the plain
// legs apart from the others), of Colebrook pipes, of Hazen-Williams pipes and of Colebrook pipes
// with some of an explicit factor among them, must be solved by both to the last bit, in as many
// iterations.
TEST_F(GridNetworkTest, BothCopiesOfTheLegCostingGiveTheSameSolution) {
  struct Restore {
    bool avx2 = SOLVMOD::CostingTakesAvx2();
    ~Restore() { SOLVMOD::TakeAvx2Costing(avx2); }
  } restore;
  EXPECT_FALSE(SOLVMOD::TakeAvx2Costing(false));
  if (!SOLVMOD::TakeAvx2Costing(true)) {
    std::printf("No AVX2 copy on this processor: the plain costing alone\n");
  }
  enum Law { kColebrook, kHazenWilliams, kWithExplicitFactors };
  const auto solve = [this](bool avx2, bool pumped, Law law) {
    NetworkFixture::TearDown();
    SetUp();
    BuildGrid(4, 6, pumped ? 0.002f : 0.0f, pumped);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const bool explicitFactor = law == kWithExplicitFactors && p % 5 == 0;
      PipeAt(p).SetRoughnessType(law == kHazenWilliams ? 3 : explicitFactor ? 4 : 0);
      PipeAt(p).SetRoughness(law == kHazenWilliams ? 130.0f : explicitFactor ? 0.02f : 0.00015f);
    }
    SOLVMOD::TakeAvx2Costing(avx2);
    Solve(0, 500);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    return SolutionBits();
  };
  for (const bool pumped : {false, true}) {
    for (const Law law : {kColebrook, kHazenWilliams, kWithExplicitFactors}) {
      const char* const laws = law == kColebrook       ? "Colebrook"
                               : law == kHazenWilliams ? "Hazen-Williams"
                                                       : "explicit factors";
      SCOPED_TRACE(std::string(pumped ? "pumped, " : "fed from a tank, ") + laws);
      const std::vector<std::uint64_t> plain = solve(false, pumped, law);
      ASSERT_GT(plain[1], 3u);
      EXPECT_EQ(solve(true, pumped, law), plain);
    }
  }
}

// A loop of pipes under different laws: thick fluid in two of them (laminar, the loss linear in
// the flow), Hazen-Williams in one and Colebrook in the rest. The solution closes on each pipe's
// own law at its final flow and balances at every branch, whichever matrix method solves it.
TEST_F(SteadySolutionTest, LoopOfLaminarAndTurbulentPipesSettlesOnEachPipesLaw) {
  struct PipeCase {
    std::int16_t number, up, down;
    double id, length;
    float value;
    std::int16_t model;
    float viscosity;
  };
  const PipeCase pipes[] = {
      {1, 1, 10, 1.0, 500.0, 0.0f, 2, 0.000672f},   {2, 10, 11, 0.5, 300.0, 130.0f, 3, 0.000672f},
      {3, 10, 12, 0.25, 400.0, 0.0f, 2, 1.0f},      {4, 11, 13, 0.5, 300.0, 0.0f, 2, 0.000672f},
      {5, 12, 13, 0.3, 200.0, 0.0f, 2, 0.5f},       {6, 11, 12, 0.2, 100.0, 0.0f, 2, 0.000672f},
      {7, 13, 2, 1.0, 500.0, 0.0f, 2, 0.000672f},
  };
  for (const std::int16_t method : {0, 1}) {
    SCOPED_TRACE(method);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 40.0);
    Pressure(2, 14.7);
    for (const std::int16_t n : {10, 11, 12, 13}) Jct(kBranch, n);
    for (const PipeCase& c : pipes) Line(c.number, c.up, c.down, c.id, c.length, c.value, c.model, c.viscosity);
    Solve(method);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ExpectEachPipeOnItsLawAndBalanced();
  }
}

// The costing gives each leg's resistance-flow exponent from its pipes' friction laws where every
// part of the leg has one: it must be what costing the legs again a tenth of a percent above
// their flows shows, for legs in turbulent, laminar and Hazen-Williams flow; a leg through a
// junction whose loss is not a fixed factor (an elbow) has none and is costed a second time instead.
TEST_F(SteadySolutionTest, LegResistanceExponentsAreThoseOfTheLegsFrictionLaws) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  Jct(kBranch, 10);
  Jct(kBranch, 11);
  Jct(kElbow, 12);
  Line(1, 1, 10, 0.5, 300.0, 0.00015f, 0);               // turbulent, Colebrook
  Line(2, 10, 11, 0.25, 200.0, 0.0f, 2, 0.05f);          // laminar: a viscous fluid
  Line(3, 10, 11, 0.5, 250.0, 130.0f, 3);                // Hazen-Williams
  Line(4, 11, 12, 0.5, 150.0, 0.00015f, 0);              // through an elbow
  Line(5, 12, 2, 0.5, 150.0, 0.00015f, 0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  SOLVMOD::HoldPipeCostingValues(true);
  std::vector<double> exponents;
  SOLVMOD::CalcLegResistances(false, &exponents);
  ASSERT_EQ(exponents.size(), static_cast<std::size_t>(SOLVMOD::NumLegs) + 1);
  std::vector<double> r(exponents.size());
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
    r[static_cast<std::size_t>(l)] = SOLVMOD::Leg(l)->RLeg;
    SOLVMOD::Leg(l)->FlowLeg *= 1.001;
  }
  SOLVMOD::CalcLegResistances(false);
  int closedForm = 0;
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
    const CLegObject& leg = *SOLVMOD::Leg(l);
    const double e = exponents[static_cast<std::size_t>(l)];
    const bool throughElbow = leg.FirstJctIndex() == 12 || leg.LastJctIndex() == 12 || leg.NumPipes() > 1;
    SCOPED_TRACE(l);
    if (throughElbow) {
      EXPECT_TRUE(std::isnan(e));
      continue;
    }
    ++closedForm;
    ASSERT_GT(r[static_cast<std::size_t>(l)], 0.0);
    EXPECT_NEAR(e, std::log(leg.RLeg / r[static_cast<std::size_t>(l)]) / std::log(1.001), 5e-4);
  }
  EXPECT_EQ(closedForm, 3);
  SOLVMOD::HoldPipeCostingValues(false);
}

// A leg whose resistance does not follow the size of its flow (explicit friction factors, a
// fitting's fixed K, a tank's entrance loss) has the flow exponent 0, the one costing it again a
// little above its flow finds; a leg that also holds a pipe whose friction follows the flow is
// left to that costing (unknown), and so is one whose resistance is 0.
TEST_F(SteadySolutionTest, LegsOfFlowFreeResistanceHaveTheExponentZero) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  Jct(kBranch, 10);
  Jct(kBranch, 11);
  Line(1, 1, 10, 0.5, 300.0);                    // explicit factor, from a tank
  Line(2, 10, 11, 0.4, 200.0);                   // explicit factor
  Line(3, 10, 11, 0.5, 250.0, 0.00015f, 0);      // Colebrook
  Line(4, 11, 2, 0.5, 150.0, 0.0f);              // no friction at all: resistance 0
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  SOLVMOD::KInAtUpstreamEnd[1] = 0.5f;  // the first pipe's entrance from the tank
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held costing values" : "costed in full");
    if (held) SOLVMOD::HoldPipeCostingValues(true);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = 5.0 + l;
    std::vector<double> exponents;
    SOLVMOD::CalcLegResistances(false, &exponents);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      const CLegObject& leg = *SOLVMOD::Leg(l);
      const double e = exponents[static_cast<std::size_t>(l)];
      SCOPED_TRACE(l);
      const std::int16_t pipe = PipeAt(leg.PipeIndex(1)).Number();
      if (pipe == 1 || pipe == 2) {
        EXPECT_EQ(e, 0.0);
        const double r = leg.RLeg;
        SOLVMOD::Leg(l)->FlowLeg *= 1.001;
        SOLVMOD::CalcLegResistances(false);
        EXPECT_EQ(SOLVMOD::Leg(l)->RLeg, r);
        SOLVMOD::Leg(l)->FlowLeg /= 1.001;
      } else if (pipe == 3) {
        EXPECT_TRUE(held ? std::isfinite(e) && e < 0.0 : std::isnan(e)) << e;
      } else {
        EXPECT_TRUE(std::isnan(e)) << e;
      }
    }
    if (held) SOLVMOD::HoldPipeCostingValues(false);
  }
}

// The legs' costing takes each form in a function of its own only where no held pipe is of the
// Colebrook law; a Colebrook pipe met there is costed by a call of its own. Over legs of one and of
// two pipes, Colebrook and Hazen-Williams, at two flows each way (the second costing starting from
// the first one's root), both ways must give every leg the same resistance and exponent, to the bit.
TEST_F(SteadySolutionTest, HeldLegsCostTheSameInEveryFormOfTheirCosting) {
  DrawLegsOfBothLaws();
  std::vector<CLegObject*> legObjects(static_cast<std::size_t>(SOLVMOD::NumLegs) + 1, nullptr);
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) legObjects[static_cast<std::size_t>(l)] = SOLVMOD::Leg(l);
  const auto cost = [&legObjects](bool colebrook) {
    SOLVMOD::HoldPipeCostingValues(true);
    SOLVMOD::HeldLegs legs;
    EXPECT_TRUE(SOLVMOD::LegsCostedFromHeldValues(legs));
    EXPECT_TRUE(legs.colebrook);
    legs.colebrook = colebrook;
    std::vector<std::uint64_t> bits;
    for (const double flow : {4.0, 4.5, -3.0, -3.25}) {
      SOLVMOD::CostHeldLegs<true>(
          legs, legObjects.data(), [flow](const CLegObject&, std::int16_t l) { return flow * (1.0 + 0.25 * l); },
          [&bits](CLegObject&, std::int16_t, double r, double e) {
            bits.push_back(std::bit_cast<std::uint64_t>(r));
            bits.push_back(std::bit_cast<std::uint64_t>(e));
          });
    }
    SOLVMOD::HoldPipeCostingValues(false);
    return bits;
  };
  const std::vector<std::uint64_t> allForms = cost(true);
  const std::vector<std::uint64_t> formApart = cost(false);
  ASSERT_EQ(allForms.size(), 8u * static_cast<std::size_t>(SOLVMOD::NumLegs));
  EXPECT_EQ(formApart, allForms);
}

// A Hazen-Williams pipe's flow exponent is a constant: a costing of the legs without slopes leaves
// it known, and one with slopes at the same velocity gives it again. Costed first without slopes
// and then with them, at the same flows, the same flows reversed or other flows, every leg must get
// what a costing with slopes from nothing held gives, to the bit, in both forms of the costing. A
// Colebrook pipe's exponent is worked out again from its last root rather than from the explicit
// start, within the root's tolerance: a leg holding one gets its fresh exponent to a billionth.
TEST_F(SteadySolutionTest, HeldLegsCostedWithSlopesAfterACostingWithoutGetTheFreshSlopes) {
  struct Costing {
    std::vector<double> r, e;
  };
  for (const bool colebrookPipes : {false, true}) {
    NetworkFixture::TearDown();
    SetUp();
    DrawLegsOfBothLaws(colebrookPipes);
    const auto count = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
    std::vector<CLegObject*> legObjects(count, nullptr);
    std::vector<bool> holdsColebrook(count, false);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      CLegObject* leg = SOLVMOD::Leg(l);
      legObjects[static_cast<std::size_t>(l)] = leg;
      for (std::int16_t i = 1; i <= leg->NumPipes(); ++i) {
        const std::int16_t number = PipeAt(leg->PipeIndex(i)).Number();
        if (colebrookPipes && (number == 1 || number == 2 || number == 5)) holdsColebrook[static_cast<std::size_t>(l)] = true;
      }
    }
    // The legs' costing values read afresh: nothing of an earlier costing to give again.
    const auto heldAfresh = [](bool colebrookForm) {
      SOLVMOD::HoldPipeCostingValues(true);
      SOLVMOD::HeldLegs legs;
      EXPECT_TRUE(SOLVMOD::LegsCostedFromHeldValues(legs));
      legs.colebrook = colebrookForm;
      return legs;
    };
    // Every leg's resistance and exponent at flow * (1 + l / 4).
    const auto cost = [&legObjects, count](auto withSlope, const SOLVMOD::HeldLegs& legs, double flow) {
      Costing c{std::vector<double>(count, 0.0), std::vector<double>(count, 0.0)};
      SOLVMOD::CostHeldLegs<decltype(withSlope)::value>(
          legs, legObjects.data(), [flow](const CLegObject&, std::int16_t l) { return flow * (1.0 + 0.25 * l); },
          [&c](CLegObject&, std::int16_t l, double r, double e) {
            c.r[static_cast<std::size_t>(l)] = r;
            c.e[static_cast<std::size_t>(l)] = e;
          });
      return c;
    };
    for (const bool colebrookForm : {false, true}) {
      for (const double again : {4.0, -4.0, 4.4, 0.0}) {
        SCOPED_TRACE(std::to_string(colebrookPipes) + std::to_string(colebrookForm) + " " + std::to_string(again));
        SOLVMOD::HeldLegs legs = heldAfresh(colebrookForm);
        cost(std::false_type{}, legs, 4.0);
        const Costing after = cost(std::true_type{}, legs, again);
        legs = heldAfresh(colebrookForm);
        const Costing fresh = cost(std::true_type{}, legs, again);
        for (std::size_t l = 1; l < count; ++l) {
          SCOPED_TRACE(l);
          EXPECT_EQ(std::bit_cast<std::uint64_t>(after.r[l]), std::bit_cast<std::uint64_t>(fresh.r[l])) << after.r[l];
          if (holdsColebrook[l]) {
            EXPECT_NEAR(after.e[l], fresh.e[l], std::fabs(fresh.e[l]) * 1e-9);
          } else {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(after.e[l]), std::bit_cast<std::uint64_t>(fresh.e[l])) << after.e[l];
          }
        }
      }
    }
    SOLVMOD::HoldPipeCostingValues(false);
  }
}

// Where the pipes' costing values are held and every leg's pipes are held or of a resistance that
// does not follow the flow, the legs are costed from the held values alone: each leg's resistance
// and flow exponent must be the costing in full's, to the bit, with flow along and against the
// legs, without flow and with flow below the test for none, for legs of one and of two such pipes,
// one from a tank with an entrance loss and one of resistance 0; a leg with a Colebrook pipe among
// them has no exponent either way.
TEST_F(SteadySolutionTest, HeldLegsOfFlowFreePipesCostAsInFull) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  Pressure(3, 20.0);
  for (const std::int16_t n : {10, 11, 12, 13}) Jct(kBranch, n);
  Line(1, 1, 10, 0.5, 300.0);                 // explicit factor, from a tank
  Line(2, 10, 12, 0.4, 200.0);                // two explicit factors through 12
  Line(3, 12, 11, 0.4, 100.0);
  Line(4, 10, 13, 0.5, 250.0);                // an explicit factor, then Colebrook, through 13
  Line(5, 13, 11, 0.5, 250.0, 0.00015f, 0);
  Line(6, 11, 2, 0.5, 150.0, 0.0f);           // a factor of 0: resistance 0
  Line(7, 11, 3, 0.3, 100.0);
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  SOLVMOD::KInAtUpstreamEnd[1] = 0.5f;  // the first pipe's entrance from the tank
  struct Costing {
    std::vector<double> r, e;
  };
  const auto cost = [](double flow, bool held) {
    if (held) SOLVMOD::HoldPipeCostingValues(true);
    if (held) {
      SOLVMOD::HeldLegs legs;
      EXPECT_TRUE(SOLVMOD::LegsCostedFromHeldValues(legs));
    }
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = flow * (1.0 + 0.25 * l);
    Costing c;
    SOLVMOD::CalcLegResistances(false, &c.e);
    for (std::int16_t l = 0; l <= SOLVMOD::NumLegs; ++l) c.r.push_back(l == 0 ? 0.0 : SOLVMOD::Leg(l)->RLeg);
    if (held) SOLVMOD::HoldPipeCostingValues(false);
    return c;
  };
  for (const double flow : {5.0, -5.0, 0.0, 1e-14}) {
    SCOPED_TRACE(flow);
    const Costing full = cost(flow, false);
    const Costing held = cost(flow, true);
    ASSERT_EQ(held.e.size(), full.e.size());
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      SCOPED_TRACE(l);
      const std::size_t at = static_cast<std::size_t>(l);
      const CLegObject& leg = *SOLVMOD::Leg(l);
      bool colebrook = false;
      for (std::int16_t i = 1; i <= leg.NumPipes(); ++i) colebrook = colebrook || PipeAt(leg.PipeIndex(i)).Number() == 5;
      if (colebrook) {
        EXPECT_NEAR(held.r[at], full.r[at], std::fabs(full.r[at]) * 1e-12);
        EXPECT_TRUE(std::isnan(held.e[at]) && std::isnan(full.e[at]));
        continue;
      }
      EXPECT_EQ(std::bit_cast<std::uint64_t>(held.r[at]), std::bit_cast<std::uint64_t>(full.r[at])) << held.r[at];
      if (std::isnan(full.e[at])) {
        EXPECT_TRUE(std::isnan(held.e[at])) << held.e[at];
      } else {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(held.e[at]), std::bit_cast<std::uint64_t>(full.e[at])) << held.e[at];
      }
    }
  }
}

// Over more legs than the held costing takes in one block, legs of flow-free pipes (a fixed
// factor) mixed with Hazen-Williams legs, and legs of one pipe of each law: each leg must get the
// costing in full's resistance (to the bit where it is flow-free alone) and its exponent, in the
// legs after the first block as in those of it.
TEST_F(SteadySolutionTest, HeldFlowFreeLegsOverSeveralBlocksCostAsInFull) {
  constexpr std::int16_t kSegments = 150;
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (std::int16_t s = 0; s <= kSegments; ++s) Jct(kBranch, static_cast<std::int16_t>(10 + s));
  Line(1, 1, 10, 1.0, 100.0);
  Line(2, static_cast<std::int16_t>(10 + kSegments), 2, 1.0, 100.0, 130.0f, 3);
  std::int16_t number = 3;
  for (std::int16_t s = 0; s < kSegments; ++s) {
    const std::int16_t from = static_cast<std::int16_t>(10 + s);
    const std::int16_t to = static_cast<std::int16_t>(11 + s);
    const double id = 0.3 + 0.02 * (s % 7);
    // Two legs between each pair of neighbouring branches: one pipe of a fixed factor or of
    // Hazen-Williams, and another fixed factor, or every fifth a fixed factor and a Hazen-Williams
    // pipe through a junction of its own.
    if (s % 2 == 0) {
      Line(number++, from, to, id, 200.0 + s, 0.02f + 0.001f * static_cast<float>(s % 3));
    } else {
      Line(number++, from, to, id, 200.0 + s, 110.0f + static_cast<float>(s % 9), 3);
    }
    if (s % 5 == 0) {
      const std::int16_t middle = static_cast<std::int16_t>(300 + s);
      Jct(kBranch, middle);
      Line(number++, from, middle, id, 150.0 + s, 0.015f + 0.001f * static_cast<float>(s % 4));
      Line(number++, middle, to, id, 100.0, 120.0f, 3);
    } else {
      Line(number++, from, to, id + 0.05, 250.0, 0.025f);
    }
  }
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  const std::size_t count = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
  ASSERT_GT(count, 290u);
  const auto cost = [count](bool held) {
    if (held) {
      SOLVMOD::HoldPipeCostingValues(true);
      SOLVMOD::HeldLegs legs;
      EXPECT_TRUE(SOLVMOD::LegsCostedFromHeldValues(legs));
    }
    for (std::size_t l = 1; l < count; ++l) {
      SOLVMOD::Leg(static_cast<std::int16_t>(l))->FlowLeg =
          (l % 2 != 0 ? 1.0 : -1.0) * (2.0 + 0.03 * static_cast<double>(l));
    }
    std::vector<double> r(count, 0.0), e;
    SOLVMOD::CalcLegResistances(false, &e);
    for (std::size_t l = 1; l < count; ++l) r[l] = SOLVMOD::Leg(static_cast<std::int16_t>(l))->RLeg;
    if (held) SOLVMOD::HoldPipeCostingValues(false);
    return std::pair{r, e};
  };
  const auto [fullR, fullE] = cost(false);
  const auto [heldR, heldE] = cost(true);
  ASSERT_EQ(heldE.size(), fullE.size());
  for (std::size_t l = 1; l < count; ++l) {
    SCOPED_TRACE(l);
    const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(l));
    std::int16_t fixedFactors = 0;
    for (std::int16_t i = 1; i <= leg.NumPipes(); ++i)
      fixedFactors += PipeAt(leg.PipeIndex(i)).RoughnessTypeSelect(1) == 4;
    ASSERT_GT(fullR[l], 0.0);
    if (fixedFactors == leg.NumPipes()) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(heldR[l]), std::bit_cast<std::uint64_t>(fullR[l])) << heldR[l];
    } else {
      EXPECT_NEAR(heldR[l], fullR[l], 1e-9 * fullR[l]);
    }
    // Where the costing in full knows no exponent, a leg with a flow-free pipe has none either
    // (the held costing of a Hazen-Williams pipe alone knows its own).
    if (!std::isnan(fullE[l])) {
      EXPECT_NEAR(heldE[l], fullE[l], 1e-9 * std::fabs(fullE[l]) + 1e-15);
    } else if (fixedFactors > 0) {
      EXPECT_TRUE(std::isnan(heldE[l])) << heldE[l];
    }
  }
}

// A valve of constant K gives its pipe ends the same loss at every flow of one sign: while the
// pipes' costing values are held, its legs are costed from the held values with those ends, to the
// bit of the costing in full (no exponent either way), with flow along and against the legs and
// without flow. A valve whose K is taken from a curve, or whose design factor is negative, after
// such a costing leaves its legs to the costing in full again.
TEST_F(SteadySolutionTest, HeldLegsThroughAValveOfConstantKCostAsInFull) {
  Pressure(1, 60.0);
  CJctCommon& jct = Jct(kValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 300.0);
  Line(2, 2, 3, 0.4, 200.0);
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  CJctValve& valve = *jct.TypedSlot<CJctValve>(kValve);
  valve.LossType = 1;
  SOLVMOD::JctLossData[0][2] = 4.5f;  // the valve is the second junction made
  const auto cost = [](double flow, bool held, bool expectHeld) {
    if (held) {
      SOLVMOD::HoldPipeCostingValues(true);
      SOLVMOD::HeldLegs legs;
      EXPECT_EQ(SOLVMOD::LegsCostedFromHeldValues(legs), expectHeld);
    }
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = flow * (1.0 + 0.25 * l);
    std::vector<double> e;
    SOLVMOD::CalcLegResistances(false, &e);
    std::vector<double> r(e.size(), 0.0);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) r[static_cast<std::size_t>(l)] = SOLVMOD::Leg(l)->RLeg;
    if (held) SOLVMOD::HoldPipeCostingValues(false);
    return std::pair{r, e};
  };
  struct Case {
    const char* what;
    std::int16_t lossType;
    float designFactor;
    bool held;
  };
  for (const Case& c : {Case{"constant K", 1, 1.0f, true}, Case{"K from a curve", 2, 1.0f, false},
                        Case{"negative design factor", 1, -1.0f, false}, Case{"constant K again", 1, 1.0f, true}}) {
    SCOPED_TRACE(c.what);
    valve.LossType = c.lossType;
    jct.DesignFactor = c.designFactor;
    for (const double flow : {5.0, -5.0, 0.0}) {
      SCOPED_TRACE(flow);
      const auto [fullR, fullE] = cost(flow, false, false);
      const auto [heldR, heldE] = cost(flow, true, c.held);
      ASSERT_EQ(heldR.size(), fullR.size());
      for (std::size_t l = 1; l < fullR.size(); ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(heldR[l]), std::bit_cast<std::uint64_t>(fullR[l])) << heldR[l];
        EXPECT_TRUE(std::isnan(heldE[l]) && std::isnan(fullE[l])) << heldE[l] << " " << fullE[l];
      }
    }
  }
}

// A pipe of a resistance that does not follow the flow keeps its held values from one solution to
// the next while what they were read from stands: after each change between two readings of the
// values, or none, the legs' costing from the held values must give the costing in full's
// resistances to the bit, for a factor given, no friction and a resistance given.
TEST_F(SteadySolutionTest, KeptValuesOfFlowFreePipesFollowEachChange) {
  Pressure(1, 60.0);
  Jct(kBranch, 10);
  Pressure(2, 14.7);
  Line(1, 1, 10, 0.5, 300.0);
  CPipe& pipe = Line(2, 10, 2, 0.4, 200.0);
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  const auto cost = [](bool held) {
    if (held) {
      SOLVMOD::HoldPipeCostingValues(true);
      SOLVMOD::HeldLegs legs;
      EXPECT_TRUE(SOLVMOD::LegsCostedFromHeldValues(legs));
    }
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = 5.0 * l;
    SOLVMOD::CalcLegResistances(false, nullptr);
    std::vector<std::uint64_t> r;
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) r.push_back(std::bit_cast<std::uint64_t>(SOLVMOD::Leg(l)->RLeg));
    if (held) SOLVMOD::HoldPipeCostingValues(false);
    return r;
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"nothing", [] {}},
      {"a larger factor", [&] { pipe.SetRoughness(0.03f); }},
      {"a wider pipe", [&] { pipe.SetID(0.45f); }},
      {"a heavier fluid", [&] { pipe.Setrho(static_cast<float>(kRho) * 1.1f); }},
      {"a design factor", [&] { pipe.DesignFactor = 1.2f; }},
      {"a longer pipe", [&] { pipe.AddLengthSegment(50.0f, 0.0f); }},
      {"no friction", [&] { pipe.SetRoughnessType(7); }},
      {"a resistance given", [&] {
         pipe.SetRoughnessType(10);
         pipe.SetRoughness(2.0f);
       }},
      {"nothing after a change", [] {}},
  };
  cost(true);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    change.apply();
    const std::vector<std::uint64_t> held = cost(true);
    EXPECT_EQ(held, cost(false));
  }
}

// While the pipes' costing values are held, legs whose pipes' ends have no loss are costed from
// the held values alone: every leg must still get what costing it from the records gives, after
// each change a new solution may bring (a loss factor at a pipe end set or cleared, a pipe's
// diameter), for legs of one and of several pipes and through a junction of another kind.
TEST_F(SteadySolutionTest, HeldCostingGivesEachLegWhatItsRecordsGive) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (const std::int16_t n : {10, 11, 12}) Jct(kBranch, n);
  Jct(kElbow, 13);
  Line(1, 1, 10, 0.5, 300.0, 0.00015f, 0);
  Line(2, 10, 11, 0.3, 200.0, 130.0f, 3);
  Line(3, 10, 12, 0.4, 250.0, 0.00015f, 0);
  CPipe& fourth = Line(4, 12, 11, 0.4, 150.0, 0.00015f, 0);
  Line(5, 11, 13, 0.5, 150.0, 0.00015f, 0);
  Line(6, 13, 2, 0.5, 150.0, 0.00015f, 0);
  SOLVMOD::SizeJctSolverArrays();  // pipe-end loss factors for these pipes
  Initialize();
  // Turbulent flows, with and against the legs' directions.
  for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) SOLVMOD::Leg(l)->FlowLeg = (l % 2 != 0 ? 1.0 : -1.0) * (10.0 + 3.0 * l);
  auto index = [](std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeAt(p).Number() == number) return static_cast<std::size_t>(p);
    }
    return std::size_t{0};
  };
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"as built", [] {}},
      {"losses at a branch and a tank end", [&] {
         SOLVMOD::KInAtUpstreamEnd[index(3)] = 2.0f;
         SOLVMOD::KOutAtUpstreamEnd[index(3)] = 1.0f;
         SOLVMOD::KOutAtDownstreamEnd[index(4)] = 0.5f;
         SOLVMOD::KInAtUpstreamEnd[index(1)] = 0.5f;
       }},
      {"a pipe of another diameter", [&] { fourth.SetID(0.35f); }},
      {"losses cleared", [&] {
         for (auto* k : {&SOLVMOD::KInAtUpstreamEnd, &SOLVMOD::KOutAtUpstreamEnd, &SOLVMOD::KOutAtDownstreamEnd}) {
           std::fill(k->begin(), k->end(), 0.0f);
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    SOLVMOD::HoldPipeCostingValues(true);
    std::vector<double> exponents;
    SOLVMOD::CalcLegResistances(false, &exponents);
    std::vector<double> held(exponents.size());
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) held[static_cast<std::size_t>(l)] = SOLVMOD::Leg(l)->RLeg;
    SOLVMOD::HoldPipeCostingValues(false);
    SOLVMOD::CalcLegResistances(false);
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      const double full = SOLVMOD::Leg(l)->RLeg;
      ASSERT_GT(full, 0.0) << "leg " << l;
      EXPECT_NEAR(held[static_cast<std::size_t>(l)], full, 1e-9 * full) << "leg " << l;
      EXPECT_EQ(SOLVMOD::Leg(l)->AddedTYPressureInLeg, 0.0) << "leg " << l;
    }
  }
}

// The costing takes the legs' flows as a list: each leg must get exactly
// what costing it with that flow in the leg gives (turbulent, laminar, Hazen-Williams, no flow,
// both directions), and the legs keep their own flows. Where a junction's loss may follow the
// flows of neighbouring legs (an elbow), the list is refused and the legs' flows are costed.
TEST_F(SteadySolutionTest, LegsCostedAtAFlowListGetWhatTheirOwnFlowsGive) {
  for (const bool elbow : {false, true}) {
    SCOPED_TRACE(elbow);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 60.0);
    Pressure(2, 14.7);
    for (const std::int16_t n : {10, 11, 12}) Jct(kBranch, n);
    Jct(elbow ? kElbow : kBranch, 13);
    Line(1, 1, 10, 0.5, 300.0, 0.00015f, 0);
    Line(2, 10, 11, 0.3, 200.0, 130.0f, 3);
    Line(3, 10, 12, 0.25, 250.0, 0.0f, 2, 0.05f);  // laminar: a viscous fluid
    Line(4, 12, 11, 0.4, 150.0, 0.00015f, 0);
    Line(5, 11, 13, 0.5, 150.0, 0.00015f, 0);
    Line(6, 13, 2, 0.5, 150.0, 0.00015f, 0);
    SOLVMOD::SizeJctSolverArrays();
    Initialize();
    const std::size_t count = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
    std::vector<double> flows(count, 0.0), own(count, 0.0);
    for (std::size_t l = 1; l < count; ++l) {
      flows[l] = l == 2 ? 0.0 : (l % 2 != 0 ? -1.0 : 1.0) * (0.5 + 6.0 * static_cast<double>(l));
      own[l] = 3.0 + static_cast<double>(l);
      SOLVMOD::Leg(static_cast<std::int16_t>(l))->FlowLeg = own[l];
    }
    SOLVMOD::HoldPipeCostingValues(true);
    std::vector<double> listExponents;
    ASSERT_EQ(SOLVMOD::CalcLegResistancesAtFlows(flows, &listExponents), !elbow);
    if (!elbow) {
      std::vector<double> listR(count);
      for (std::size_t l = 1; l < count; ++l) {
        const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(l));
        EXPECT_EQ(leg.FlowLeg, own[l]) << "leg " << l;
        listR[l] = leg.RLeg;
        SOLVMOD::Leg(static_cast<std::int16_t>(l))->FlowLeg = flows[l];
      }
      // Read afresh: nothing of the list's costing is given again from the held last costings.
      SOLVMOD::HoldPipeCostingValues(true);
      std::vector<double> exponents;
      SOLVMOD::CalcLegResistances(false, &exponents);
      ASSERT_EQ(exponents.size(), listExponents.size());
      for (std::size_t l = 1; l < count; ++l) {
        EXPECT_GT(listR[l], 0.0) << "leg " << l;
        EXPECT_EQ(listR[l], SOLVMOD::Leg(static_cast<std::int16_t>(l))->RLeg) << "leg " << l;
        EXPECT_EQ(listExponents[l], exponents[l]) << "leg " << l;
      }
    }
    SOLVMOD::HoldPipeCostingValues(false);
  }
}

// A costing from a flow list repeats a pipe's last results at the velocity of its last costing
// and takes the velocity terms of the other Hazen-Williams pipes of one-pipe legs apart from the
// rest, over blocks of legs. In a model of more legs than a block, one-pipe legs mixed with legs
// of a Hazen-Williams and a laminar pipe, a costing again at flows of which some repeat the last
// costing's, some are new and one is none must give every leg, to the last bit, what a costing
// with nothing held from before gives.
TEST_F(SteadySolutionTest, ACostingAgainAtPartlyRepeatedFlowsGivesWhatAFreshOneGives) {
  constexpr std::int16_t kSegments = 80;
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (std::int16_t s = 0; s <= kSegments; ++s) Jct(kBranch, static_cast<std::int16_t>(10 + s));
  Line(1, 1, 10, 1.0, 100.0, 130.0f, 3);
  Line(2, static_cast<std::int16_t>(10 + kSegments), 2, 1.0, 100.0, 130.0f, 3);
  // Two pipes between each pair of neighbouring branches; every eighth second one through a
  // junction of its own, which makes it a leg of two pipes.
  std::int16_t number = 3;
  for (std::int16_t s = 0; s < kSegments; ++s) {
    const std::int16_t from = static_cast<std::int16_t>(10 + s);
    const std::int16_t to = static_cast<std::int16_t>(11 + s);
    const double id = 0.3 + 0.02 * (s % 7);
    Line(number++, from, to, id, 200.0 + s, 130.0f, 3);
    if (s % 8 == 0) {
      const std::int16_t middle = static_cast<std::int16_t>(200 + s);
      Jct(kBranch, middle);
      Line(number++, from, middle, id, 150.0, 120.0f, 3);
      Line(number++, middle, to, 0.25, 100.0, 0.0f, 2, 0.05f);  // laminar: a viscous fluid
    } else {
      Line(number++, from, to, id + 0.05, 250.0, 110.0f, 3);
    }
  }
  SOLVMOD::SizeJctSolverArrays();
  Initialize();
  const std::size_t count = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
  ASSERT_GT(count, 150u);
  std::vector<double> first(count, 0.0), again(count, 0.0);
  for (std::size_t l = 1; l < count; ++l) {
    first[l] = (l % 2 != 0 ? 1.0 : -1.0) * (1.0 + 0.05 * static_cast<double>(l));
    again[l] = l % 3 == 0 ? first[l] : l == 5 ? 0.0 : 1.07 * first[l];
  }
  SOLVMOD::HoldPipeCostingValues(true);
  std::vector<double> exponents;
  ASSERT_TRUE(SOLVMOD::CalcLegResistancesAtFlows(first, &exponents));
  ASSERT_TRUE(SOLVMOD::CalcLegResistancesAtFlows(again, &exponents));
  std::vector<double> r(count, 0.0);
  for (std::size_t l = 1; l < count; ++l) r[l] = SOLVMOD::Leg(static_cast<std::int16_t>(l))->RLeg;
  SOLVMOD::HoldPipeCostingValues(true);  // read afresh: no last costing to repeat
  std::vector<double> fresh;
  ASSERT_TRUE(SOLVMOD::CalcLegResistancesAtFlows(again, &fresh));
  ASSERT_EQ(fresh.size(), count);
  for (std::size_t l = 1; l < count; ++l) {
    const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(l));
    EXPECT_GT(r[l], 0.0) << "leg " << l;
    EXPECT_EQ(r[l], leg.RLeg) << "leg " << l;
    EXPECT_EQ(exponents[l], fresh[l]) << "leg " << l;
  }
  SOLVMOD::HoldPipeCostingValues(false);
}

// Between two solutions of the same legs a pipe's friction law changes to one costed in full, and
// back: each solution must follow the pipe's law of the moment, and the costing from a flow list
// must be refused exactly while a pipe is costed in full, whatever was worked out for the last
// solution's legs.
TEST_F(SteadySolutionTest, ALawChangedBetweenSolutionsIsFollowedByTheNext) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (const std::int16_t n : {10, 11, 12}) Jct(kBranch, n);
  Line(1, 1, 10, 0.5, 300.0, 0.00015f, 0);
  Line(2, 10, 11, 0.3, 200.0, 130.0f, 3);
  Line(3, 10, 12, 0.4, 250.0, 0.00015f, 0);
  CPipe& fourth = Line(4, 12, 11, 0.4, 150.0, 0.00015f, 0);
  Line(5, 11, 2, 0.5, 150.0, 0.00015f, 0);
  struct Step {
    const char* name;
    float roughness;
    std::int16_t model;
    bool listCosted;
  };
  const Step steps[] = {{"Colebrook", 0.00015f, 0, true},
                        {"Miller's law, costed in full", 0.00015f, 6, false},
                        {"a fixed friction factor, costed from its one resistance", 0.03f, 4, true},
                        {"Colebrook again", 0.00015f, 0, true}};
  double lastFlow = 0.0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    fourth.SetRoughness(step.roughness);
    fourth.SetRoughnessType(step.model);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ExpectEachPipeOnItsLawAndBalanced();
    EXPECT_NE(PipeFlow(4), lastFlow);
    lastFlow = PipeFlow(4);
    const std::size_t count = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
    std::vector<double> flows(count, 5.0);
    SOLVMOD::HoldPipeCostingValues(true);
    EXPECT_EQ(SOLVMOD::CalcLegResistancesAtFlows(flows, nullptr), step.listCosted);
    SOLVMOD::HoldPipeCostingValues(false);
  }
}

// A model solved again through the set-up of a run, after a change between the solutions or none:
// the legs stand while the model reads as it did for their walk, and what was gathered for the
// last legs may be kept only while it still describes the model. Each solution must equal, to the
// last bit, one made with nothing kept from before, with the same legs, leg types and records of
// the legs on the junctions and pipes (also where those records were disturbed in between); a
// model solved again unchanged keeps its legs' generation and its answer. A pressure boundary
// raised, or a pipe made wider, keeps the legs but not the answer: their values are read afresh
// by every solution.
TEST_F(SteadySolutionTest, ASolutionAfterAChangeEqualsOneMadeAfresh) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  for (const std::int16_t n : {10, 11, 12, 13, 14}) Jct(kBranch, n);
  Line(1, 1, 10, 0.5, 300.0, 0.00015f, 0);
  Line(2, 10, 11, 0.3, 200.0, 130.0f, 3);
  Line(3, 10, 12, 0.4, 250.0, 0.00015f, 0);
  Line(4, 12, 13, 0.4, 150.0, 0.00015f, 0);
  Line(5, 13, 11, 0.35, 120.0, 120.0f, 3);
  Line(6, 11, 2, 0.5, 150.0, 0.00015f, 0);
  Line(7, 12, 14, 0.25, 180.0, 0.00015f, 0);
  Line(8, 14, 11, 0.25, 160.0, 0.00015f, 0);
  struct Outcome {
    std::vector<double> values;
    std::vector<std::string> legs;
    // Each leg's type, the legs recorded at each junction with the closed ones and the one it lies
    // in, and each pipe's leg.
    std::vector<std::int16_t> records;
  };
  auto solve = [&] {
    Solve();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    Outcome outcome{{}, LegTexts(), {}};
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) outcome.records.push_back(SOLVMOD::Leg(l)->LegType);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const std::vector<std::int16_t> legs = LegsAt(JctAt(j));
      outcome.records.push_back(JctAt(j).NumLegsAtJct());
      outcome.records.insert(outcome.records.end(), legs.begin(), legs.end());
      outcome.records.push_back(JctAt(j).NumClosedLegsAtJct);
      outcome.records.push_back(JctAt(j).JctInWhichLeg);
    }
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) outcome.records.push_back(PipeAt(p).PipeInWhichLeg);
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) outcome.values.push_back(JctAt(j).OutputPressureStag);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      outcome.values.push_back(PipeAt(p).OutputFlowPipe);
      outcome.values.push_back(PipeAt(p).OutputPressureStag(1));
      outcome.values.push_back(PipeAt(p).OutputPressureStag(2));
    }
    return outcome;
  };
  auto moveDownstreamEnd = [&](std::int16_t pipe, std::int16_t from, std::int16_t to) {
    JctByNumber(from)->RemovePipe(pipe);
    JctByNumber(to)->AddPipe(pipe, false, true);
    PipeAt(pipe).DownstreamJctLabel = to;
  };
  struct Change {
    const char* name;
    std::function<void()> apply;
    bool legsKept;
    bool answerKept;
  };
  const Change changes[] = {
      {"nothing", [] {}, true, true},
      {"a junction ending legs raised", [&] { JctByNumber(11)->SetElevationFeet(40.0); }, false, false},
      {"a junction inside a leg raised", [&] { JctByNumber(14)->SetElevationFeet(25.0); }, false, false},
      {"nothing after a change", [] {}, true, true},
      {"a pipe's end raised above its branch",
       [&] {
         CJctBranch& branch = *JctByNumber(12)->TypedSlot<CJctBranch>(kBranch);
         branch.SetElevationDeltaUnits("feet");
         branch.SetElevationDelta(2, 3.0f);
       },
       false, false},
      {"nothing after a pipe's end was raised", [] {}, true, true},
      {"a pressure boundary raised", [&] { JctByNumber(1)->SetElevationFeet(30.0); }, true, false},
      {"the outputs cleared as a run's set-up does",
       [] {
         for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j).ClearOutput();
       },
       true, true},
      {"a pipe closed", [&] { PipeAt(7).SpecialConditionSolver = 1; }, false, false},
      {"nothing after a pipe was closed", [] {}, true, true},
      {"the pipe opened again", [&] { PipeAt(7).SpecialConditionSolver = 0; }, false, false},
      {"a pipe made wider", [&] { PipeAt(3).SetID(0.45f); }, true, false},
      {"the legs' records on a junction cleared", [&] { JctByNumber(12)->AddLegToJct(0, true); }, true, true},
      {"a pipe's leg record lost", [&] { PipeAt(4).PipeInWhichLeg = 0; }, true, true},
      {"a leg record more on a junction", [&] { JctByNumber(11)->AddLegToJct(1, false); }, true, true},
      {"a flow drawn where a leg passes",
       [&] {
         CJctBranch& branch = *JctByNumber(14)->TypedSlot<CJctBranch>(kBranch);
         branch.SetBoundaryFlow(0.5f);
         branch.BoundaryFlowType = 1;
         branch.BoundaryFlowUnits = "lbm/sec";
         branch.BoundaryFlowSolver = 0.5;
       },
       false, false},
      {"nothing after a flow was drawn", [] {}, true, true},
      {"a junction closed", [&] { JctByNumber(14)->SpecialConditionSolver = 1; }, false, false},
      {"the junction opened again", [&] { JctByNumber(14)->SpecialConditionSolver = 0; }, false, false},
      {"a pipe joined elsewhere", [&] { moveDownstreamEnd(5, 11, 14); }, false, false},
      {"a junction of another type", [&] { JctByNumber(13)->InitializeJctType(kElbow); }, false, false},
  };
  Outcome last = solve();
  ExpectEachPipeOnItsLawAndBalanced();
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    const std::uint32_t generation = SOLVMOD::LegBuildGeneration;
    change.apply();
    const Outcome kept = solve();
    EXPECT_EQ(SOLVMOD::LegBuildGeneration == generation, change.legsKept);
    if (change.answerKept) {
      EXPECT_EQ(kept.values, last.values);
    } else {
      EXPECT_NE(kept.values, last.values);
    }
    // The same model with nothing kept from the solutions before.
    SOLVMOD::ClearLegObjects();
    SOLVMOD::ReleasePressureEquationLists();
    const Outcome fresh = solve();
    EXPECT_EQ(kept.legs, fresh.legs);
    EXPECT_EQ(kept.records, fresh.records);
    ASSERT_EQ(kept.values.size(), fresh.values.size());
    for (std::size_t i = 0; i < kept.values.size(); ++i) {
      EXPECT_EQ(kept.values[i], fresh.values[i]) << "value " << i;
    }
    last = fresh;
  }
}

// Pipes of one diameter and roughness at one flow start the Colebrook equation from one explicit
// guess, and a costing pass solves it once for them all (and takes the Hazen-Williams velocity's
// power once per velocity): every leg must still get exactly what costing each of its pipes alone
// gives, where pipes share the Reynolds number (or velocity) but not the roughness (or
// coefficient), share neither, and come back after others took their place. In a later pass the
// pipes that had no flow are costed for the first time, beside pipes of their size that go on from
// their last root, which must not be handed to them.
TEST_F(SteadySolutionTest, PipesStartingFromOneGuessShareTheirColebrookRootExactly) {
  Pressure(1, 60.0);
  Pressure(2, 14.7);
  // Darcy-Weisbach below class 10: diameter by the class's half, roughness by its parity;
  // Hazen-Williams from 10 on, two diameters and two coefficients. Every pipe of its own length.
  const int classes[] = {0, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 0, 9, 1, 10, 11, 12, 10, 13, 11};
  const std::size_t count = std::size(classes);
  for (std::size_t i = 0; i < count; ++i) Jct(kBranch, static_cast<std::int16_t>(10 + i));
  for (std::size_t i = 0; i <= count; ++i) {
    const std::int16_t up = i == 0 ? 1 : static_cast<std::int16_t>(9 + i);
    const std::int16_t down = i == count ? 2 : static_cast<std::int16_t>(10 + i);
    const int c = classes[i < count ? i : 0];
    const double length = 100.0 + 7.0 * static_cast<double>(i);
    const std::int16_t number = static_cast<std::int16_t>(i + 1);
    if (c < 10) {
      Line(number, up, down, 0.3 + 0.05 * (c / 2), length, c % 2 != 0 ? 0.0003f : 0.00015f, 0);
    } else {
      Line(number, up, down, c < 12 ? 0.5 : 0.4, length, c % 2 != 0 ? 140.0f : 120.0f, 3);
    }
  }
  Initialize();
  const std::size_t legs = static_cast<std::size_t>(SOLVMOD::NumLegs) + 1;
  // Turbulent flows, with and against the legs' directions; the first pass leaves every third
  // leg without flow.
  auto flow = [](std::size_t l, double q) { return l % 2 != 0 ? q : -q; };
  auto firstFlow = [&](std::size_t l) { return l % 3 == 0 ? 0.0 : flow(l, 20.0); };
  // Each leg costed pipe by pipe, each pipe alone from the explicit start: its resistance and
  // flow exponent.
  auto alone = [&](double q) {
    std::vector<std::pair<double, double>> costed(legs);
    for (std::size_t l = 1; l < legs; ++l) {
      const CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(l));
      double r = 0.0, slope = 0.0;
      for (std::int16_t i = 1; i <= leg.NumPipes(); ++i) {
        SOLVMOD::HoldPipeCostingValues(true);  // read afresh: no root of an earlier costing is left
        const double pipeFlow = (leg.PipeIndexSigned(i) < 0 ? -1.0 : 1.0) * flow(l, q);
        double own = 0.0, exponent = 0.0;
        EXPECT_TRUE(SOLVMOD::HeldPipeResistance(leg.PipeIndex(i), pipeFlow, own, &exponent));
        r += own;
        slope += exponent * own;
      }
      costed[l] = {r, r > 0.0 ? slope / r : 0.0};
    }
    return costed;
  };
  const auto first = alone(20.0);
  const auto second = alone(23.0);
  for (const bool withExponents : {false, true}) {
    SCOPED_TRACE(withExponents);
    SOLVMOD::HoldPipeCostingValues(true);
    for (const int pass : {1, 2}) {
      for (std::size_t l = 1; l < legs; ++l) {
        SOLVMOD::Leg(static_cast<std::int16_t>(l))->FlowLeg = pass == 1 ? firstFlow(l) : flow(l, 23.0);
      }
      std::vector<double> exponents;
      SOLVMOD::CalcLegResistances(false, withExponents ? &exponents : nullptr);
      for (std::size_t l = 1; l < legs; ++l) {
        // Only legs costed from the explicit start in this pass.
        if ((pass == 1) == (firstFlow(l) == 0.0)) continue;
        const auto& [r, exponent] = pass == 1 ? first[l] : second[l];
        ASSERT_GT(r, 0.0) << "leg " << l;
        EXPECT_EQ(SOLVMOD::Leg(static_cast<std::int16_t>(l))->RLeg, r) << "pass " << pass << ", leg " << l;
        if (withExponents) {
          EXPECT_EQ(exponents[l], exponent) << "pass " << pass << ", leg " << l;
        }
      }
    }
  }
  SOLVMOD::HoldPipeCostingValues(false);
}

// A square grid of Hazen-Williams pipes fed at one corner and drained at the opposite one, at the
// program's own tolerances: every pipe ends on its own law at its final flow, under the automatic
// relaxation and under a relaxation the user chose, on the same solution.
TEST_F(SteadySolutionTest, GridLegsWithAlmostNoFlowSettleWithTheRest) {
  constexpr int kSide = 8;
  auto node = [](int r, int c) { return static_cast<std::int16_t>(10 + r * kSide + c); };
  std::vector<double> automatic;
  for (const std::int16_t relaxation : {0, 1}) {
    SCOPED_TRACE(relaxation);
    NetworkFixture::TearDown();
    SetUp();
    COMPDATA::SolutionControl.RelaxationType = relaxation;
    // The program's own tolerances: relative changes of 1E-4 in pressure and in flow.
    COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
    COMPDATA::SolutionControl.PresRelTol = 1e-4f;
    Pressure(1, 60.0);
    Pressure(2, 14.7);
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) Jct(kBranch, node(r, c));
    }
    std::int16_t pipe = 1;
    Line(pipe++, 1, node(0, 0), 1.0, 100.0, 130.0f, 3);
    Line(pipe++, node(kSide - 1, kSide - 1), 2, 1.0, 100.0, 130.0f, 3);
    for (int r = 0; r < kSide; ++r) {
      for (int c = 0; c < kSide; ++c) {
        if (c + 1 < kSide) Line(pipe++, node(r, c), node(r, c + 1), 0.5, 200.0 + 10.0 * r, 130.0f, 3);
        if (r + 1 < kSide) Line(pipe++, node(r, c), node(r + 1, c), 0.5, 250.0 + 5.0 * c, 130.0f, 3);
      }
    }
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ExpectEachPipeOnItsLawAndBalanced();
    if (relaxation == 0) {
      for (std::int16_t n = 1; n < pipe; ++n) automatic.push_back(PipeFlow(n));
    } else {
      for (std::int16_t n = 1; n < pipe; ++n) {
        EXPECT_NEAR(PipeFlow(n), automatic[static_cast<std::size_t>(n - 1)], std::fabs(PipeFlow(1)) * 1e-4) << n;
      }
    }
  }
}

// A long grid four mains deep, fed from a tank at one end and drained into another at the far
// corner, with a large draw-off at every seventh node: most ties between the mains carry flows far
// below the default guess. Every pipe still ends on its own law and every branch balances.
TEST_F(SteadySolutionTest, LongGridTiesFarBelowTheGuessSettleOnTheirLaws) {
  constexpr int kRows = 4;
  constexpr int kCols = 142;
  auto node = [](int r, int c) { return static_cast<std::int16_t>(10 + r * kCols + c); };
  struct Law {
    const char* name;
    float value;
    std::int16_t model;
  };
  for (const Law& law : {Law{"Colebrook", 0.00015f, 0}, Law{"Hazen-Williams", 130.0f, 3}}) {
    SCOPED_TRACE(law.name);
    NetworkFixture::TearDown();
    SetUp();
    // The program's own tolerances: relative changes of 1E-4 in pressure and in flow.
    COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
    COMPDATA::SolutionControl.PresRelTol = 1e-4f;
    Pressure(1, 144.7);
    Pressure(2, 14.7);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) Jct(kBranch, node(r, c)).FlowJct = (r * kCols + c) % 7 == 3 ? -6.0 : 0.0;
    }
    std::int16_t pipe = 1;
    Line(pipe++, 1, node(0, 0), 1.0, 50.0, law.value, law.model);
    Line(pipe++, node(kRows - 1, kCols - 1), 2, 0.5, 200.0, law.value, law.model);
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kCols; ++c) {
        const double d = 0.5 + 0.05 * ((r * 7 + c * 3) % 5);
        if (c + 1 < kCols) Line(pipe++, node(r, c), node(r, c + 1), d, 200.0 + 10.0 * r, law.value, law.model);
        if (r + 1 < kRows) Line(pipe++, node(r, c), node(r + 1, c), d, 250.0 + 5.0 * (c % 7), law.value, law.model);
      }
    }
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ExpectEachPipeOnItsLawAndBalanced();
  }
}

// Flows known at the outflows of a tree settle every leg that feeds them, whatever the order of
// the legs: each takes the sum of the flows beyond it, also where a leg is settled only after a
// leg of a higher number.
TEST_F(SteadySolutionTest, KnownOutflowsSettleEveryLegOfATreeInAnyLegOrder) {
  struct Line3 {
    std::int16_t up, down;
    double flow;  // lbm/s, as settled
  };
  // Tank 1 -> branch 10, which feeds outflow 3 and branch 11, which feeds outflows 4 and 5.
  const Line3 lines[] = {{1, 10, 18.0}, {10, 3, 10.0}, {10, 11, 8.0}, {11, 4, 5.0}, {11, 5, 3.0}};
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "pipes numbered from the outflows" : "pipes numbered from the tank");
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 50.0);
    Jct(kBranch, 10);
    Jct(kBranch, 11);
    for (const auto& [number, lbmPerSec] : {std::pair<std::int16_t, double>{3, 10.0}, {4, 5.0}, {5, 3.0}}) {
      CJctFlowKnown& outflow = *Jct(kAssignedFlow, number).TypedSlot<CJctFlowKnown>(kAssignedFlow);
      outflow.SetPosition(1);
      outflow.FlowSolver = lbmPerSec;
      outflow.FlowUnits = "lbm/sec";
    }
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      const Line3& line = lines[reversed ? std::size(lines) - 1 - i : i];
      Line(static_cast<std::int16_t>(i + 1), line.up, line.down, 0.5, 100.0);
    }
    SOLVMOD::SetJctSpecificData(false);
    Initialize();
    SOLVMOD::ResolveKnownFlowLegs();
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_NE(SOLVMOD::Leg(l)->LegType, 0) << "leg " << l;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      const Line3& line = lines[reversed ? std::size(lines) - 1 - i : i];
      EXPECT_NEAR(PipeFlow(static_cast<std::int16_t>(i + 1)), line.flow, 1e-9) << line.up << " to " << line.down;
    }
  }
}

// The legs of a tree take their known flows again on each run: outflows and a branch's demand
// changed between runs give every leg the sum beyond it, as the first run's search gives it.
TEST_F(SteadySolutionTest, KnownFlowsChangedBetweenRunsSettleTheLegsAsTheFirstRunDoes) {
  // Tank 1 -> branch 10, which feeds outflow 3 and branch 11, which feeds outflows 4 and 5.
  Pressure(1, 50.0);
  Jct(kBranch, 10);
  CJctBranch& demand = *Jct(kBranch, 11).TypedSlot<CJctBranch>(kBranch);
  CJctFlowKnown* outflows[3] = {};
  for (const std::int16_t number : {3, 4, 5}) {
    CJctFlowKnown& outflow = *Jct(kAssignedFlow, number).TypedSlot<CJctFlowKnown>(kAssignedFlow);
    outflow.SetPosition(1);
    outflow.FlowUnits = "lbm/sec";
    outflows[number - 3] = &outflow;
  }
  const std::pair<std::int16_t, std::int16_t> lines[] = {{1, 10}, {10, 3}, {10, 11}, {11, 4}, {11, 5}};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    Line(static_cast<std::int16_t>(i + 1), lines[i].first, lines[i].second, 0.5, 100.0);
  }
  struct Run {
    const char* edit;
    double outflows[3];  // lbm/s at 3, 4 and 5
    double demand;       // lbm/s taken at branch 11
    double flows[5];     // lbm/s in pipes 1 to 5
  };
  const Run runs[] = {
      {"first run", {10.0, 5.0, 3.0}, 0.0, {18.0, 10.0, 8.0, 5.0, 3.0}},
      {"outflows changed", {4.0, 6.0, 1.0}, 0.0, {11.0, 4.0, 7.0, 6.0, 1.0}},
      {"a demand at the branch", {4.0, 6.0, 1.0}, 2.0, {13.0, 4.0, 9.0, 6.0, 1.0}},
      {"the demand taken off again", {10.0, 5.0, 3.0}, 0.0, {18.0, 10.0, 8.0, 5.0, 3.0}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(run.edit);
    for (int i = 0; i < 3; ++i) outflows[i]->FlowSolver = run.outflows[i];
    demand.BoundaryFlowSolver = -run.demand;
    SOLVMOD::SetJctSpecificData(false);
    Initialize();
    SOLVMOD::ResolveKnownFlowLegs();
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_NE(SOLVMOD::Leg(l)->LegType, 0) << "leg " << l;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      EXPECT_NEAR(PipeFlow(static_cast<std::int16_t>(i + 1)), run.flows[i], 1e-9) << "pipe " << i + 1;
    }
    // A leg made variable again after the resolution is no longer as the resolution left it: the
    // next resolution of the run finds its flow again.
    CLegObject& again = *SOLVMOD::Leg(SOLVMOD::NumLegs);
    again.LegType = 0;
    again.FlowLeg = 0.0;
    SOLVMOD::ResolveKnownFlowLegs();
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) EXPECT_NE(SOLVMOD::Leg(l)->LegType, 0) << "again, leg " << l;
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      EXPECT_NEAR(PipeFlow(static_cast<std::int16_t>(i + 1)), run.flows[i], 1e-9) << "again, pipe " << i + 1;
    }
  }
}

// A pump feeds the grid and the far corner drains through a pressure-reducing valve: the solution
// settles with the pump on its curve, the valve's outlet pipe running from the set pressure to the
// tank, and every branch balanced within the relative flow tolerance.
TEST_F(GridNetworkTest, PumpAndReducingValveSettleOnTheCurveAndTheSetPressure) {
  constexpr float kDrop = 0.01f;
  COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
  COMPDATA::SolutionControl.PresRelTol = 1e-4f;
  BuildGrid(4, 6, kDrop, true);
  SOLVMOD::SetJctSpecificData(false);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double m = PipeFlow(200);
  ASSERT_GT(m, 0.0);
  EXPECT_NEAR(PipeFlow(201), m, m * 1e-4);
  // The set pressure is static: the outlet pipe starts at it plus its dynamic pressure.
  const double area = std::numbers::pi * 0.25 * 0.25 / 4.0;
  const double dynamic = m * m / (2.0 * kGc * kRho * area * area * 144.0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (PipeAt(p).Number() != 201) continue;
    EXPECT_NEAR(PipeAt(p).OutputPressureStag(1), 30.0 + dynamic, 0.01);
    EXPECT_NEAR(30.0 + dynamic - 14.7, HandResistance(0.02, 0.25, 500.0) * m * m, 0.01);
  }
  EXPECT_NEAR(JctByNumber(10)->OutputPressureStag, FirstNodePressure(m, kDrop), 0.01);
  ExpectBranchesBalanced(m * 1e-4);
}

// The reducing valve's outlet line runs between two known pressures, so no pressure equation takes
// its flow: it reaches the grid only as the draw of the valve's dependent leg. Of one pipe or of
// two joined by a check valve, the line's flow is the root of its own law and the grid settles on
// it.
TEST_F(GridNetworkTest, OutletLineBetweenKnownPressuresSettlesOnItsOwnLaw) {
  constexpr float kDrop = 0.01f;
  struct Case {
    const char* what;
    std::int16_t drainJctType;
  };
  const Case cases[] = {
      {"one pipe", 0},
      {"two pipes joined by a check valve", kCheckValve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NetworkFixture::TearDown();
    SetUp();
    COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
    COMPDATA::SolutionControl.PresRelTol = 1e-4f;
    BuildGrid(4, 6, kDrop, true, c.drainJctType);
    SOLVMOD::SetJctSpecificData(false);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    const double m = PipeFlow(200);
    ASSERT_GT(m, 0.0);
    EXPECT_NEAR(PipeFlow(201), m, m * 1e-4);
    // From the static set pressure plus the line's dynamic pressure down to the tank.
    const double area = std::numbers::pi * 0.25 * 0.25 / 4.0;
    const double dynamic = m * m / (2.0 * kGc * kRho * area * area * 144.0);
    EXPECT_NEAR(30.0 + dynamic - 14.7, HandResistance(0.02, 0.25, 500.0) * m * m, 0.01);
    EXPECT_NEAR(JctByNumber(10)->OutputPressureStag, FirstNodePressure(m, kDrop), 0.01);
    ExpectBranchesBalanced(m * 1e-4);
  }
}

// Every solution starts from the guesses alone: a reducing valve whose static set pressure adds
// its outlet pipe's dynamic pressure starts at the dynamic pressure of that pipe's guessed flow,
// not of the flow the last solution left in the pipe, so solving the network again repeats the
// first solution's work and answer.
TEST_F(SteadySolutionTest, ASecondSolutionStartsAsTheFirstWithAStaticSetPressure) {
  COMPDATA::SolutionControl.FlowRelTol = 1e-4f;
  COMPDATA::SolutionControl.PresRelTol = 1e-4f;
  Pressure(1, 80.0);
  Pressure(2, 14.7);
  Jct(kBranch, 10);
  Jct(kBranch, 11);
  ReducingValve(5).Stagnation = 1;  // static
  Line(1, 1, 10, 0.5, 200.0);
  Line(2, 10, 11, 0.3, 300.0);
  Line(3, 10, 11, 0.4, 250.0);
  Line(4, 11, 5, 0.5, 100.0);
  Line(5, 5, 2, 0.25, 500.0);
  struct Run {
    double startPressure;  // the valve's, after the initialization
    std::int32_t passes, iterations;
    std::vector<double> flows;
  };
  auto run = [&] {
    Run r{};
    Initialize();
    r.startPressure = JctByNumber(5)->OutputPressureStag;
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    r.passes = SOLVMOD::TotalFlowIterations;
    r.iterations = SOLVMOD::TotalPressureIterations;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) r.flows.push_back(PipeAt(p).OutputFlowPipe);
    return r;
  };
  const Run first = run();
  ASSERT_GT(PipeFlow(5), 0.0);
  const Run second = run();
  // The set pressure plus the dynamic pressure of the outlet pipe's guess (5 ft/s: about 0.17 psi).
  EXPECT_NEAR(first.startPressure, 30.0 + kRho * 25.0 / (2.0 * kGc * 144.0), 0.01);
  EXPECT_EQ(second.startPressure, first.startPressure);
  EXPECT_EQ(second.passes, first.passes);
  EXPECT_EQ(second.iterations, first.iterations);
  EXPECT_EQ(second.flows, first.flows);
}

// The same where the valve's outlet pipe is a leg of its own, from the valve to a branch of three
// pipes: no other junction whose set pressure or rise reads a pipe's flow stands on that leg, and
// the valve alone has its pipe take the guessed flow.
TEST_F(SteadySolutionTest, AStaticSetPressureStartsFromItsOutletsGuessWhereTheOutletLegEndsAtABranch) {
  Pressure(1, 80.0);
  Pressure(2, 14.7);
  Jct(kBranch, 10);
  Jct(kBranch, 11);
  Jct(kBranch, 12);
  ReducingValve(5).Stagnation = 1;  // static
  Line(1, 1, 10, 0.5, 200.0);
  Line(2, 10, 5, 0.5, 100.0);
  Line(3, 5, 12, 0.5, 100.0);
  Line(4, 12, 11, 0.3, 300.0);
  Line(5, 12, 11, 0.4, 250.0);
  Line(6, 11, 2, 0.25, 500.0);
  // The set pressure plus the dynamic pressure of the outlet pipe's guess (5 ft/s: about 0.17 psi),
  // before any solution and after one left its flow in the pipe.
  const double start = 30.0 + kRho * 25.0 / (2.0 * kGc * 144.0);
  for (const bool solvedBefore : {false, true}) {
    SCOPED_TRACE(solvedBefore ? "after a solution" : "first");
    Initialize();
    EXPECT_NEAR(JctByNumber(5)->OutputPressureStag, start, 0.01);
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ASSERT_GT(PipeFlow(3), 0.0);
  }
}

// A relaxation the engineer fixed holds: each flow pass on a single pipe moves the flow by that
// share of what is left, where the automatic relaxation lands on the solution at once.
TEST_F(SteadySolutionTest, FixedRelaxationHoldsWhereTheAutomaticOneTakesTheWholeStep) {
  SOLVMOD::IterationHistory.assign(static_cast<std::size_t>(SOLVMOD::kIterationHistorySize) + 1, {});
  Pressure(1, 30.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 0.5, 500.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(SOLVMOD::TotalFlowIterations, 2);
  const double flow = std::sqrt(15.3 / HandResistance(0.02, 0.5, 500.0));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-6);

  SolutionControlData& control = COMPDATA::SolutionControl;
  control.RelaxationType = 1;
  control.FlowRelaxation = 0.5f;
  control.PresRelaxation = 0.5f;
  control.KeepHistory = 1;
  SOLVMOD::HistoryIndex = 0;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(SOLVMOD::FlowRelaxation, 0.5f);
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-6);
  std::vector<double> changes;
  for (std::int32_t i = 1; i <= SOLVMOD::HistoryIndex; ++i) {
    const SOLVMOD::IterationHistoryRecord& record = SOLVMOD::IterationHistory[static_cast<std::size_t>(i)];
    if (record.Kind == 'F') changes.push_back(record.MaxAbsChange);
  }
  ASSERT_GE(changes.size(), 5u);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_NEAR(changes[i] / changes[i - 1], 0.5, 1e-3) << i;
  SOLVMOD::IterationHistory.clear();
}

// A retry from larger flows: the n-th retry multiplies every Var leg's flow by n squared and the
// pipes of the leg follow.
TEST_F(SteadySolutionTest, FlowRetriesScaleTheVariableLegs) {
  Pressure(1, 20.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double solved = PipeFlow(1);
  ASSERT_GT(solved, 0.0);
  SOLVMOD::FlowRetryCount = 0;
  SOLVMOD::ScaleVarLegFlows();
  EXPECT_EQ(SOLVMOD::FlowRetryCount, 1);
  EXPECT_NEAR(PipeFlow(1), solved, solved * 1e-12);
  SOLVMOD::ScaleVarLegFlows();
  EXPECT_EQ(SOLVMOD::FlowRetryCount, 2);
  EXPECT_NEAR(PipeFlow(1), 4.0 * solved, solved * 1e-12);
  SOLVMOD::FlowRetryCount = 0;
}

// An exit valve holds its back pressure from the start, given as a pressure or as a level of the
// grade line (20 ft of water at an elevation of 0 over a 14.7 psia atmosphere).
TEST_F(SteadySolutionTest, ExitValveDischargesAgainstItsBackPressure) {
  struct Case {
    std::int16_t type;
    float value;
    const char* units;
    double backPsia;
  } cases[] = {{1, 20.0f, "psia", 20.0}, {0, 20.0f, "feet", 14.7 + 20.0 * kRho / 144.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    NetworkFixture::TearDown();
    SetUp();
    SOLVMOD::AtmPressure = 14.7f;
    Pressure(1, 40.0);
    CJctValve& valve = *Jct(kValve, 2).TypedSlot<CJctValve>(kValve);
    valve.ExitType = -1;
    valve.BackPressureType = c.type;
    valve.BackPressure = c.value;
    valve.BackPressureUnits = c.units;
    Line(1, 1, 2, 1.0, 1000.0);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, c.backPsia, 1e-4);
    const double expected = std::sqrt((40.0 - c.backPsia) / HandResistance(0.02, 1.0, 1000.0));
    EXPECT_NEAR(PipeFlow(1), expected, expected * 1e-5);
  }
}

// A sprinkler whose K is 0 (its checks accept it) has no discharge area. A run closes it, as a
// change of its area to zero between solutions does, and it discharges nothing: before, one at
// the end of a line discharged freely and one within a line ended the run with a failed matrix.
TEST_F(SteadySolutionTest, ARunClosesASprinklerWithoutDischargeArea) {
  for (const bool withinLine : {false, true}) {
    SCOPED_TRACE(withinLine ? "within a line" : "at the end of a line");
    NetworkFixture::TearDown();
    SetUp();
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    auto given = [&](std::int16_t number, float psia) {
      CJctPressureKnown& known = *Pressure(number, psia).TypedSlot<CJctPressureKnown>(kAssignedPressure);
      known.Pressure = psia;
      known.PressureUnits = "psia";
    };
    given(1, 40.0f);
    CJctCommon& jct = Jct(kSpray, 2);
    CJctSpray& spray = *jct.TypedSlot<CJctSpray>(kSpray);
    spray.LossType = 1;
    spray.LossValue = 0.0f;
    spray.ExitPressureType = 1;
    spray.ExitPressure = 20.0f;
    spray.ExitPressureUnits = "psia";
    Line(1, 1, 2, 0.5, 100.0);
    if (withinLine) {
      given(3, 30.0f);
      Line(2, 2, 3, 0.5, 100.0);
    }
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    EXPECT_EQ(jct.SpecialConditionSolver, 1);
    // Nothing leaves through it: a line carries on through it, a line ending at it stands still.
    if (withinLine) {
      EXPECT_GT(PipeFlow(1), 0.0);
      EXPECT_NEAR(PipeFlow(2), PipeFlow(1), 1e-9 * PipeFlow(1));
    } else {
      EXPECT_EQ(PipeFlow(1), 0.0);
    }
  }
}

TEST_F(SteadySolutionTest, LegWithoutFrictionEndsTheRunWithItsMessage) {
  Pressure(1, 20.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0, 0.0f);  // a factor of 0
  Solve();
  EXPECT_NE(SOLVMOD::RunStatus, 0);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_NE(testsupport::g_messages[0].find("zero friction"), std::string::npos);
  EXPECT_NE(testsupport::g_messages[0].find("\nPipe 1."), std::string::npos);
}

TEST_F(SteadySolutionTest, EveryPartOfTheNetworkNeedsItsOwnSetPressure) {
  // Two networks in one model: three pressures about a branch, and two branches joined by three
  // pipes, with or without pressures of their own; either may come first in the numbering. Then
  // three branches in a ring fed by one pressure and drawn from at one branch, the pipes either
  // way round and the pressure numbered first or last: every branch reaches the pressure through
  // the others.
  struct Case {
    const char* name;
    std::vector<std::pair<std::int16_t, double>> pressures;   // junction, psia
    std::vector<std::pair<std::int16_t, std::int16_t>> pipes;  // up, down; the rest branches
    std::pair<std::int16_t, double> drawOff;                   // junction, lbm/s
    std::int16_t status;
  };
  const Case cases[] = {
      {"second network without a pressure", {{1, 60.0}, {3, 14.7}, {4, 30.0}},
       {{1, 2}, {2, 3}, {2, 4}, {5, 6}, {5, 6}, {6, 5}}, {0, 0.0}, -56},
      {"first network without a pressure", {{3, 60.0}, {5, 14.7}, {6, 30.0}},
       {{1, 2}, {1, 2}, {2, 1}, {3, 4}, {4, 5}, {4, 6}}, {0, 0.0}, -56},
      {"both networks with pressures", {{1, 60.0}, {3, 14.7}, {4, 30.0}, {7, 40.0}, {8, 20.0}},
       {{1, 2}, {2, 3}, {2, 4}, {5, 6}, {5, 6}, {6, 5}, {6, 7}, {8, 5}}, {0, 0.0}, 0},
      {"ring after its pressure", {{1, 60.0}}, {{1, 2}, {2, 3}, {2, 3}, {3, 4}, {3, 4}, {4, 2}}, {4, -2.0}, 0},
      {"ring after its pressure, turned", {{1, 60.0}}, {{2, 1}, {3, 2}, {3, 2}, {4, 3}, {4, 3}, {2, 4}}, {4, -2.0}, 0},
      {"ring before its pressure", {{4, 60.0}}, {{4, 1}, {1, 2}, {1, 2}, {2, 3}, {2, 3}, {3, 1}}, {3, -2.0}, 0},
      {"ring before its pressure, turned", {{4, 60.0}}, {{1, 4}, {2, 1}, {2, 1}, {3, 2}, {3, 2}, {1, 3}}, {3, -2.0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture::TearDown();
    SetUp();
    std::int16_t jcts = 0;
    for (const auto& [up, down] : c.pipes) jcts = std::max({jcts, up, down});
    for (std::int16_t j = 1; j <= jcts; ++j) {
      const auto set = std::find_if(c.pressures.begin(), c.pressures.end(), [j](const auto& p) { return p.first == j; });
      if (set != c.pressures.end()) {
        Pressure(j, set->second);
      } else {
        Jct(kBranch, j).FlowJct = j == c.drawOff.first ? c.drawOff.second : 0.0;
      }
    }
    std::int16_t number = 0;
    for (const auto& [up, down] : c.pipes) {
      ++number;
      Line(number, up, down, 0.5, 300.0 + 50.0 * number);
    }
    Solve();
    EXPECT_EQ(SOLVMOD::RunStatus, c.status);
    if (c.status == 0) ExpectEachPipeOnItsLawAndBalanced();
  }
}

}  // namespace

namespace {

TEST_F(SteadySolutionTest, JunctionLossesAndElevationsAddToTheLine) {
  // 1 (100 ft up) -> bend 2 -> 3 (at 0 ft); an entrance loss into pipe 1 and an exit loss out of
  // pipe 2, a bend K of 0.5; the drop in elevation drives the flow with 5 psi of pressure.
  CJctCommon& top = Pressure(1, 19.7);
  top.SetElevationFeet(100.0);
  Jct(6, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 400.0);
  Line(2, 2, 3, 1.0, 600.0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::KInAtUpstreamEnd[1] = 0.5f;
  SOLVMOD::KOutAtDownstreamEnd[2] = 1.0f;
  SOLVMOD::JctLossData[0][2] = 0.5f;
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double area = std::numbers::pi / 4.0;
  const double kTerm = 2.0 / (2.0 * kGc * kRho * area * area) / 144.0;  // K total 2
  const double drive = 5.0 + kRho * 100.0 / 144.0;                       // psi
  const double flow = std::sqrt(drive / (HandResistance(0.02, 1.0, 1000.0) + kTerm));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(2), flow, flow * 1e-4);
  // Pipe 1 starts below the boundary by its entrance loss.
  const double entrance = 0.5 / (2.0 * kGc * kRho * area * area) / 144.0 * flow * flow;
  EXPECT_NEAR(PipeAt(1).OutputPressureStag(1), 19.7 - entrance, 0.01);
}

// 1 -> branch 2 -> branch 3 -> 4, one leg of three pipes of three densities, so that each pipe's
// own fall counts: the leg's static head follows the branches as they are raised and lowered
// between initializations of the same model, through a level middle pipe and out of it again.
TEST_F(SteadySolutionTest, ALegsStaticHeadFollowsItsBranchesMovedBetweenSolutions) {
  Pressure(1, 60.0).SetElevationFeet(50.0);
  CJctCommon& second = Jct(kBranch, 2);
  CJctCommon& third = Jct(kBranch, 3);
  Pressure(4, 14.7);
  const double rho[] = {62.4, 50.0, 75.0};
  for (std::int16_t p = 1; p <= 3; ++p) {
    Line(p, p, static_cast<std::int16_t>(p + 1), 1.0, 100.0).Setrho(static_cast<float>(rho[p - 1]));
  }
  struct Heights {
    double second, third;
  };
  for (const Heights h : {Heights{10.0, 20.0}, Heights{40.0, 20.0}, Heights{25.0, 25.0}, Heights{40.0, -5.0},
                          Heights{10.0, 20.0}}) {
    SCOPED_TRACE(testing::Message() << "branches at " << h.second << " and " << h.third << " ft");
    second.SetElevationFeet(h.second);
    third.SetElevationFeet(h.third);
    Initialize();
    ASSERT_EQ(SOLVMOD::NumLegs, 1);
    const CLegObject& leg = *SOLVMOD::Leg(1);
    const double fromFirst = rho[0] * (50.0 - h.second) + rho[1] * (h.second - h.third) + rho[2] * h.third;
    const double head = (leg.FirstJctIndex() == 1 ? fromFirst : -fromFirst) / 144.0;
    EXPECT_NEAR(leg.LegDP_Hydro, head, 1e-4);
  }
}

// Pipe 2 is a leg of its own between branches 2 and 3, each of which also ends a line from a
// pressure and one to a pressure: its static head is 0 while the branches stand level, and follows
// them as they are moved out of level and back between initializations of the same model.
TEST_F(SteadySolutionTest, ALegBetweenBranchesLeavesAndRegainsItsLevelAsTheyMove) {
  Pressure(1, 60.0);
  CJctCommon& second = Jct(kBranch, 2);
  CJctCommon& third = Jct(kBranch, 3);
  Pressure(4, 14.7);
  Pressure(5, 30.0);
  Pressure(6, 20.0);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 2, 3, 1.0, 100.0).Setrho(50.0f);
  Line(3, 3, 4, 1.0, 100.0);
  Line(4, 2, 5, 1.0, 100.0);
  Line(5, 3, 6, 1.0, 100.0);
  struct Heights {
    double second, third;
  };
  for (const Heights h : {Heights{20.0, 20.0}, Heights{40.0, 20.0}, Heights{20.0, 20.0}, Heights{-5.0, 30.0},
                          Heights{30.0, 30.0}}) {
    SCOPED_TRACE(testing::Message() << "branches at " << h.second << " and " << h.third << " ft");
    second.SetElevationFeet(h.second);
    third.SetElevationFeet(h.third);
    Initialize();
    const CLegObject* between = nullptr;
    for (std::int16_t l = 1; l <= SOLVMOD::NumLegs; ++l) {
      const CLegObject& leg = *SOLVMOD::Leg(l);
      if (leg.NumPipes() == 1 && leg.PipeIndex(1) == 2) between = &leg;
    }
    ASSERT_NE(between, nullptr);
    const double fall = between->FirstJctIndex() == 2 ? h.second - h.third : h.third - h.second;
    EXPECT_NEAR(between->LegDP_Hydro, 50.0 * fall / 144.0, 1e-4);
  }
}

}  // namespace

namespace {

TEST_F(SteadySolutionTest, BranchLossesAndElevationsReachThePipeEndsAfterTheBranchIsRaised) {
  // 1 (60 psia) -> pipe 1 -> branch 2 -> pipes 2 and 3 -> 3 and 4 (14.7 psia), every end at 0 ft
  // but the branch. The pipe-end pressures at the branch differ from its pressure by its K
  // factors there; pipe 1's resistance, worked back from its end pressures and elevations, is
  // its friction alone. The branch is raised between two solutions of the same model.
  struct Case {
    float kInto;   // pipe 1 entering the branch
    float kOutOf;  // pipe 2 leaving it
  };
  Pressure(1, 60.0);
  CJctCommon& branch = Jct(kBranch, 2);
  Pressure(3, 14.7);
  Pressure(4, 14.7);
  Line(1, 1, 2, 1.0, 400.0);
  Line(2, 2, 3, 1.0, 600.0);
  Line(3, 2, 4, 1.0, 500.0);
  SOLVMOD::SizeJctSolverArrays();
  for (const Case c : {Case{0.0f, 0.0f}, Case{0.8f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "K into " << c.kInto << ", out of " << c.kOutOf);
    SOLVMOD::KOutAtDownstreamEnd[1] = c.kInto;
    SOLVMOD::KInAtUpstreamEnd[2] = c.kOutOf;
    const double area = std::numbers::pi / 4.0;
    const double perK = 1.0 / (2.0 * kGc * kRho * area * area) / 144.0;
    for (const double elevation : {20.0, 30.0}) {
      SCOPED_TRACE(testing::Message() << "branch at " << elevation << " ft");
      branch.SetElevationFeet(elevation);
      Solve();
      ASSERT_EQ(SOLVMOD::RunStatus, 0);
      const double p2 = branch.OutputPressureStag;
      const double q1 = PipeFlow(1);
      const double q2 = PipeFlow(2);
      ASSERT_GT(q1, 0.0);
      ASSERT_GT(q2, 0.0);
      EXPECT_NEAR(PipeAt(1).OutputPressureStag(2) - p2, c.kInto * perK * q1 * q1, 1e-6);
      EXPECT_NEAR(p2 - PipeAt(2).OutputPressureStag(1), c.kOutOf * perK * q2 * q2, 1e-6);
      EXPECT_NEAR(PipeAt(1).OutputRPipe, HandResistance(0.02, 1.0, 400.0), HandResistance(0.02, 1.0, 400.0) * 1e-5);
      // The branch's height is taken off the line's drive: 62.4 lbm/ft3 over 144 in2 a foot.
      const double rise = PipeAt(1).OutputPressureStag(1) - PipeAt(1).OutputPressureStag(2);
      EXPECT_NEAR(rise, HandResistance(0.02, 1.0, 400.0) * q1 * q1 + kRho * elevation / 144.0, 1e-4);
    }
  }
}

// Two lines of three pipes each between branches 2 and 5, through raised branches of two pipes,
// with losses at branch ends and two pipe ends raised above their branch: one line drawn along its
// flow, the other against it. At every pipe end the pressure differs from its junction's by that
// end's loss and height; along every pipe the ends differ by its friction and the rise; each
// pipe's resistance, worked back from its ends, is its friction alone.
TEST_F(SteadySolutionTest, PipeEndsAlongLinesOfBranchesCarryTheirLossesEitherWay) {
  // Junctions 1 to 8 in list order: 1 and 6 the boundaries, the others branches at these heights.
  const double elevation[] = {0.0, 0.0, 0.0, 15.0, 5.0, 0.0, 0.0, 10.0, 25.0};
  for (std::int16_t j = 1; j <= 8; ++j) {
    if (j == 1 || j == 6) {
      Pressure(j, j == 1 ? 60.0 : 14.7);
    } else {
      Jct(kBranch, j).SetElevationFeet(elevation[j]);
    }
  }
  struct Drawn {
    std::int16_t up, down;
    double id, length;
  };
  // Pipes 3 to 5 run from 5 back to 2, pipes 7 to 9 from 2 on to 5.
  const Drawn pipes[] = {{1, 2, 1.0, 400.0}, {2, 5, 1.0, 800.0}, {3, 2, 0.5, 120.0}, {4, 3, 0.5, 150.0},
                         {5, 4, 0.5, 180.0}, {5, 6, 1.0, 300.0}, {2, 7, 0.5, 110.0}, {7, 8, 0.5, 160.0},
                         {8, 5, 0.5, 140.0}};
  for (std::int16_t p = 1; p <= 9; ++p) {
    const Drawn& d = pipes[p - 1];
    Line(p, d.up, d.down, d.id, d.length);
  }
  SOLVMOD::SizeJctSolverArrays();
  // Pipe 3 reaches branch 3 above it, pipe 9 leaves branch 8 below it (pipe 3 is branch 3's first
  // pipe, pipe 9 branch 8's second).
  const struct {
    std::int16_t jct, entry;
    float rise;
  } raised[] = {{3, 1, 4.0f}, {8, 2, -3.0f}};
  for (const auto& r : raised) {
    CJctBranch& branch = *JctAt(r.jct).TypedSlot<CJctBranch>(kBranch);
    branch.SetElevationDeltaUnits("feet");
    branch.SetElevationDelta(r.entry, r.rise);
  }
  ASSERT_FLOAT_EQ(JctAt(3).PipeElevationFeet(3), 19.0f);
  ASSERT_FLOAT_EQ(JctAt(8).PipeElevationFeet(9), 22.0f);
  // Each line's loss factors on the ends its flow enters and leaves by: pipe 4 has one only where
  // the flow leaves it, pipe 8 only where the flow enters it.
  SOLVMOD::KInAtDownstreamEnd[3] = 0.2f;
  SOLVMOD::KOutAtUpstreamEnd[3] = 0.6f;
  SOLVMOD::KOutAtUpstreamEnd[4] = 0.7f;
  SOLVMOD::KInAtDownstreamEnd[5] = 0.3f;
  SOLVMOD::KOutAtUpstreamEnd[5] = 0.5f;
  for (std::int16_t p = 7; p <= 9; ++p) {
    SOLVMOD::KInAtUpstreamEnd[static_cast<std::size_t>(p)] = 0.05f * p;
    if (p != 8) SOLVMOD::KOutAtDownstreamEnd[static_cast<std::size_t>(p)] = 0.08f * p;
  }
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_LT(PipeFlow(3), 0.0);
  ASSERT_GT(PipeFlow(7), 0.0);
  for (std::int16_t p = 1; p <= 9; ++p) {
    SCOPED_TRACE(testing::Message() << "pipe " << p);
    const Drawn& d = pipes[p - 1];
    const CPipe& pipe = PipeAt(p);
    const double q = PipeFlow(p);
    const double area = std::numbers::pi * d.id * d.id / 4.0;
    const double perK = 1.0 / (2.0 * kGc * kRho * area * area) / 144.0;
    const std::size_t at = static_cast<std::size_t>(p);
    // The end the flow enters by and the one it leaves by, with their junctions and factors.
    const bool along = q > 0.0;
    const std::int16_t in = along ? 1 : 2;
    const std::int16_t out = along ? 2 : 1;
    const std::int16_t inJct = along ? d.up : d.down;
    const std::int16_t outJct = along ? d.down : d.up;
    const double kIn = along ? SOLVMOD::KInAtUpstreamEnd[at] : SOLVMOD::KInAtDownstreamEnd[at];
    const double kOut = along ? SOLVMOD::KOutAtDownstreamEnd[at] : SOLVMOD::KOutAtUpstreamEnd[at];
    const double zIn = JctAt(inJct).PipeElevationFeet(p);
    const double zOut = JctAt(outJct).PipeElevationFeet(p);
    const double r = HandResistance(0.02, d.id, d.length);
    EXPECT_NEAR(JctAt(inJct).OutputPressureStag - pipe.OutputPressureStag(in),
                kIn * perK * q * q + kRho * (zIn - elevation[inJct]) / 144.0, 1e-6);
    EXPECT_NEAR(pipe.OutputPressureStag(out) - JctAt(outJct).OutputPressureStag,
                kOut * perK * q * q + kRho * (elevation[outJct] - zOut) / 144.0, 1e-6);
    EXPECT_NEAR(pipe.OutputPressureStag(in) - pipe.OutputPressureStag(out), r * q * q + kRho * (zOut - zIn) / 144.0,
                1e-4);
    EXPECT_NEAR(pipe.OutputRPipe, r, r * 1e-5);
  }
}

TEST_F(SteadySolutionTest, PumpRunsWhereItsCurveMeetsTheSystemCurve) {
  // Pump curve dP = 100 - 0.01 m^2 (psid, lbm/s) against a 20 psi lift and the pipes' friction:
  // 100 - 0.01 m^2 = 20 + R m^2.
  Pressure(1, 14.7);
  CJctCommon& jct = Jct(17, 2);
  Pressure(3, 34.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 900.0);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.01f);
  pump.SpeedSolver = 1.0f;
  pump.SetupSolverCurves();
  ASSERT_NEAR(pump.GetPumpDP(10.0), 99.0, 1e-3);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r = HandResistance(0.02, 0.5, 1000.0);
  const double flow = std::sqrt(80.0 / (0.01 + r));
  EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
  EXPECT_NEAR(PipeFlow(2), flow, flow * 1e-4);
  // The suction side falls by pipe 1's friction, the discharge side carries the rise.
  EXPECT_NEAR(PipeAt(1).OutputPressureStag(2), 14.7 - HandResistance(0.02, 0.5, 100.0) * flow * flow, 0.01);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1),
              14.7 - HandResistance(0.02, 0.5, 100.0) * flow * flow + 100.0 - 0.01 * flow * flow, 0.01);
}

// Networks solved one after another, each of as many junctions and legs as the one before, with
// its pumps elsewhere in the junction list, or two of them in one leg: every pump adds its rise to
// its own leg in its own network, 100 - 0.01 m^2 psid each against a 20 psi lift.
TEST_F(SteadySolutionTest, EachNetworkRunsOnTheRisesOfItsOwnPumps) {
  const struct {
    const char* name;
    std::vector<std::int16_t> order;  // junction numbers in list order: 1 and 3 tanks, others pumps
  } cases[] = {{"pump second", {1, 2, 3}},
               {"pump last", {1, 3, 2}},
               {"pump first", {2, 1, 3}},
               {"two pumps in the leg", {1, 2, 4, 3}},
               {"two pumps, listed apart", {4, 1, 3, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture::TearDown();
    SetUp();
    for (const std::int16_t number : c.order) {
      if (number == 1 || number == 3) {
        Pressure(number, number == 1 ? 14.7 : 34.7);
        continue;
      }
      CJctPump& pump = *Jct(17, number).TypedSlot<CJctPump>(17);
      test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.01f);
      pump.SpeedSolver = 1.0f;
      pump.SetupSolverCurves();
    }
    const bool twoPumps = c.order.size() == 4;
    Line(1, 1, 2, 0.5, 100.0);
    if (twoPumps) Line(3, 2, 4, 0.5, 10.0);
    Line(2, twoPumps ? 4 : 2, 3, 0.5, 900.0);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    const double pumps = twoPumps ? 2.0 : 1.0;
    const double r = HandResistance(0.02, 0.5, twoPumps ? 1010.0 : 1000.0);
    const double flow = std::sqrt((pumps * 100.0 - 20.0) / (pumps * 0.01 + r));
    EXPECT_NEAR(PipeFlow(1), flow, flow * 1e-4);
    EXPECT_NEAR(PipeFlow(2), flow, flow * 1e-4);
  }
}

}  // namespace

namespace {

TEST_F(SteadySolutionTest, AssignedFlowsDriveTheirLegs) {
  // 12 lbm/s enters at junction 1 and 5 lbm/s leaves at junction 4; branch 2 passes the rest on
  // to the tank at 14.7 psia. Each leg carries its set flow, and the pressures follow from the
  // friction of the legs back from the tank.
  Jct(kAssignedFlow, 1).TypedSlot<CJctFlowKnown>(kAssignedFlow)->FlowSolver = 12.0;
  Jct(kBranch, 2);
  Pressure(3, 14.7);
  CJctCommon& out = Jct(kAssignedFlow, 4);
  out.TypedSlot<CJctFlowKnown>(kAssignedFlow)->FlowSolver = 5.0;
  out.TypedSlot<CJctFlowKnown>(kAssignedFlow)->SetPosition(1);
  for (std::int16_t j : {1, 4}) JctAt(j).TypedSlot<CJctFlowKnown>(kAssignedFlow)->FlowUnits = "lbm/sec";
  Line(1, 1, 2, 0.5, 300.0);
  Line(2, 2, 3, 0.5, 500.0);
  Line(3, 2, 4, 0.5, 200.0);
  SOLVMOD::SetJctSpecificData(false);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_NEAR(PipeFlow(1), 12.0, 1e-6);
  EXPECT_NEAR(PipeFlow(2), 7.0, 7e-6);
  EXPECT_NEAR(PipeFlow(3), 5.0, 1e-6);
  const double branch = 14.7 + HandResistance(0.02, 0.5, 500.0) * 49.0;
  EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, branch, 0.01);
  EXPECT_NEAR(JctByNumber(1)->OutputPressureStag, branch + HandResistance(0.02, 0.5, 300.0) * 144.0, 0.01);
  EXPECT_NEAR(JctByNumber(4)->OutputPressureStag, branch - HandResistance(0.02, 0.5, 200.0) * 25.0, 0.01);
}

TEST_F(SteadySolutionTest, KnownFlowsCarryOnFromBranchToBranch) {
  // Set flows in and out at branches 2 and 7 fix the legs from them to branch 3, and those two
  // fix the leg from branch 3 to the tank, although no leg at branch 3 had a set flow of its own.
  struct SetFlow {
    std::int16_t jct;
    double flow;  // lbm/s, negative leaving
  };
  for (const SetFlow& f : {SetFlow{1, 12.0}, SetFlow{4, -5.0}, SetFlow{8, 3.0}, SetFlow{9, -1.0}}) {
    CJctFlowKnown& known = *Jct(kAssignedFlow, f.jct).TypedSlot<CJctFlowKnown>(kAssignedFlow);
    known.FlowSolver = static_cast<float>(std::fabs(f.flow));
    known.FlowUnits = "lbm/sec";
    if (f.flow < 0.0) known.SetPosition(1);
  }
  for (std::int16_t j : {2, 3, 7}) Jct(kBranch, j);
  Pressure(6, 14.7);
  const struct {
    std::int16_t up, down;
    double flow;
  } pipes[] = {{1, 2, 12.0}, {2, 3, 7.0}, {2, 4, 5.0}, {7, 3, 2.0}, {3, 6, 9.0}, {8, 7, 3.0}, {7, 9, 1.0}};
  std::int16_t number = 0;
  for (const auto& p : pipes) {
    ++number;
    Line(number, p.up, p.down, 0.5, 100.0 * number);
  }
  SOLVMOD::SetJctSpecificData(false);
  Initialize();
  SOLVMOD::ResolveKnownFlowLegs();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    SCOPED_TRACE(PipeAt(p).Number());
    const CLegObject& leg = *SOLVMOD::Leg(PipeAt(p).PipeInWhichLeg);
    EXPECT_TRUE(leg.LegType == 2 || leg.LegType == 3) << leg.LegType;
    EXPECT_NEAR(std::fabs(leg.FlowLeg), pipes[PipeAt(p).Number() - 1].flow, 1e-9);
  }
  std::int16_t flag = 0;
  std::string text;
  SOLVMOD::SolveSteadyState(1, flag, text, 0);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  for (std::int16_t n = 1; n <= number; ++n) EXPECT_NEAR(PipeFlow(n), pipes[n - 1].flow, 1e-6) << "pipe " << n;
}

}  // namespace

namespace {

TEST_F(SteadySolutionTest, JetPumpRiseFollowsTheFlowRatioOfItsSuction) {
  // Junction at 20 psia, supply 50 psia and 10 lbm/s; pressure ratios 2 at no suction flow and
  // 4 at the largest flow ratio 1.5: 35 psia at ratio 0, 27.5 psia at 1.5, linear between.
  Pressure(1, 20.0);
  CJctCommon& jct = Jct(kJetPump, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  CJctJetPump& jet = *jct.TypedSlot<CJctJetPump>(kJetPump);
  jet.PRatioZeroFlowRatio = 2.0f;
  jet.PRatioMaxFlowRatio = 4.0f;
  jet.MaxFlowRatio = 1.5f;
  jet.JetPumpSupplyPressure = 50.0f;
  jct.FlowJct = 10.0;
  jct.OutputPressureStag = 20.0;
  CLegObject& suction = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(1).PipeInWhichLeg)));
  const struct {
    double suctionFlow;
    float designFactor;
    double rise;
  } cases[] = {{6.0, 1.0f, 12.0}, {6.0, 1.5f, 18.0}, {-1.0, 1.0f, 15.0}, {0.0, 1.0f, 15.0}, {16.0, 1.0f, 0.0}};
  for (const auto& c : cases) {
    suction.FlowLeg = c.suctionFlow;
    jct.DesignFactor = c.designFactor;
    EXPECT_NEAR(SOLVMOD::CalcJetPumpPressureRise(2), c.rise, 1e-4) << c.suctionFlow << " " << c.designFactor;
  }
  jct.DesignFactor = 1.0f;
  suction.FlowLeg = 6.0;
  CLegObject& discharge = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(2).PipeInWhichLeg)));
  discharge.JetPumpDPArray = 0.0;
  SOLVMOD::AddJetPumpRisesToLegs();
  EXPECT_NEAR(discharge.JetPumpDPArray, 12.0, 1e-4);
  // No supply flow, or a junction the user closed: no rise.
  jct.FlowJct = 0.0;
  EXPECT_EQ(SOLVMOD::CalcJetPumpPressureRise(2), 0.0f);
}

// A leg without flow walked by statics from a jet pump: its pipe starts at the junction's
// pressure raised by the jet pump's rise (no suction flow: 15 psi above 20 psia), and the dead
// end beyond stands at that pressure.
TEST_F(SteadySolutionTest, AStaticWalkFromAJetPumpAddsItsRise) {
  Pressure(1, 20.0);
  CJctCommon& jct = Jct(kJetPump, 2);
  Jct(kDeadEnd, 3);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  CJctJetPump& jet = *jct.TypedSlot<CJctJetPump>(kJetPump);
  jet.PRatioZeroFlowRatio = 2.0f;
  jet.PRatioMaxFlowRatio = 4.0f;
  jet.MaxFlowRatio = 1.5f;
  jet.JetPumpSupplyPressure = 50.0f;
  jct.FlowJct = 10.0;
  jct.OutputPressureStag = 20.0;
  SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(1).PipeInWhichLeg)))->FlowLeg = 0.0;
  const std::int16_t l = static_cast<std::int16_t>(std::abs(PipeAt(2).PipeInWhichLeg));
  const std::int16_t fromEnd = SOLVMOD::Leg(l)->FirstJctIndex() == 2 ? 1 : 2;
  bool done = false;
  SOLVMOD::CalcPressuresAlongLeg(l, 2, fromEnd, done);
  EXPECT_TRUE(done);
  EXPECT_NEAR(PipeAt(2).OutputPressureStag(1), 35.0, 1e-4);
  EXPECT_NEAR(JctByNumber(3)->OutputPressureStag, 35.0, 1e-4);
}

}  // namespace

namespace {

// With the slurry calculations on, a pipe of a Newtonian fluid reports its friction head per foot
// of length as the slurry tables' carrier gradient: 10 psi of friction over 1000 ft of water is
// 10 x 144 / 62.4 ft of head.
TEST_F(SteadySolutionTest, SlurryModelReportsTheFrictionGradientOfANewtonianPipe) {
  WORKMOD::SlurryModulesAccess = 2;
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 1000.0);
  Solve();
  WORKMOD::SlurryModulesAccess = 0;
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  EXPECT_NEAR(PipeAt(1).Slurry().SLROutput_if, 10.0 * 144.0 / kRho / 1000.0, 1e-5);
}

}  // namespace

namespace {

// Two pump stations feeding a network as public sample networks draw them: a pump turned off
// between its lake and its outlet junction, and a running pump whose outlet junction also holds
// a bypass line that a closed pipe turns into a dead end. No flow passes the stopped pump or the
// bypass, so their junctions stand at the pressure of the network beyond them.
TEST_F(SteadySolutionTest, JunctionsBehindAStoppedPumpOrAClosedBypassTakeTheNetworkPressure) {
  Pressure(1, 14.7);                      // lake
  CJctCommon& stopped = Jct(kPump, 2);    // pump turned off
  CJctCommon& outlet = Jct(kBranch, 3);   // its outlet junction
  CJctCommon& node = Jct(kBranch, 4);     // the network
  Pressure(5, 60.0);                      // a tank on the network
  Pressure(6, 14.7);                      // the network's draw
  Pressure(7, 14.7);                      // river
  CJctCommon& suction = Jct(kBranch, 8);  // the running pump's suction junction
  CJctCommon& running = Jct(kPump, 9);
  CJctCommon& discharge = Jct(kBranch, 10);  // its outlet junction
  CJctCommon& deadEnd = Jct(kBranch, 11);    // the bypass behind its closed pipe
  Line(1, 1, 2, 1.0, 50.0);
  Line(2, 2, 3, 1.0, 50.0);
  Line(3, 3, 4, 1.0, 1000.0);
  Line(4, 5, 4, 1.0, 1000.0);
  Line(5, 4, 6, 0.5, 2000.0);
  Line(6, 7, 8, 1.0, 100.0);
  Line(7, 8, 9, 1.0, 10.0);
  Line(8, 9, 10, 1.0, 10.0);
  Line(9, 8, 11, 1.0, 10.0).SpecialConditionSolver = 1;
  Line(10, 11, 10, 1.0, 10.0);
  Line(11, 10, 4, 1.0, 1000.0);
  for (CJctCommon* jct : {&stopped, &running}) {
    CJctPump& pump = *jct->TypedSlot<CJctPump>(kPump);
    test_support::SetQuadraticPumpCurve(pump, 80.0f, 0.01f);
    pump.SpeedSolver = 1.0f;
    pump.SetupSolverCurves();
  }
  stopped.SpecialConditionSolver = 1;
  // The running pump's curve is steep against the network's: the flow relaxation is lowered step
  // by step before the passes settle, past the 500 passes of the other tests.
  Solve(0, 5000);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double m = PipeFlow(11);
  ASSERT_GT(m, 0.0);
  EXPECT_NEAR(PipeFlow(6), m, m * 1e-5);
  EXPECT_EQ(PipeFlow(2), 0.0);
  EXPECT_EQ(PipeFlow(10), 0.0);
  // The running pump's outlet: the river, less the suction line's friction, plus the rise.
  const double rSuction = HandResistance(0.02, 1.0, 110.0);
  const double expectedDischarge = 14.7 - rSuction * m * m + 80.0 - 0.01 * m * m - HandResistance(0.02, 1.0, 10.0) * m * m;
  EXPECT_NEAR(suction.OutputPressureStag, 14.7 - HandResistance(0.02, 1.0, 100.0) * m * m, 0.01);
  EXPECT_NEAR(discharge.OutputPressureStag, expectedDischarge, 0.01);
  EXPECT_NEAR(deadEnd.OutputPressureStag, discharge.OutputPressureStag, 1e-6);
  EXPECT_NEAR(outlet.OutputPressureStag, node.OutputPressureStag, 1e-6);
  for (const CJctCommon* jct : {&outlet, &deadEnd, &discharge, &node}) {
    EXPECT_GT(jct->OutputPressureStag, 14.7) << "junction " << jct->Number();
    // Both ends of every pipe at the junction read the junction's pressure (no junction losses).
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = PipeAt(p);
      if (pipe.SpecialConditionSolver != 0) continue;
      if (pipe.UpstreamJctIndex == jct->JctIndex()) {
        EXPECT_NEAR(pipe.OutputPressureStag(1), jct->OutputPressureStag, 0.01) << "pipe " << pipe.Number();
      }
      if (pipe.DownstreamJctIndex == jct->JctIndex()) {
        EXPECT_NEAR(pipe.OutputPressureStag(2), jct->OutputPressureStag, 0.01) << "pipe " << pipe.Number();
      }
    }
  }
}

}  // namespace

namespace {

// A branch left with one pipe has no pressure of its own to solve for (a run refuses such a
// model, but the solver may still be handed one): its pipe carries the branch's own flow, in or
// out, or nothing, and the branch's pressure follows along the pipe from the set pressure.
TEST_F(SteadySolutionTest, ABranchOfOnePipeTakesItsOwnFlowThroughIt) {
  for (const double own : {-4.0, 4.0, 0.0}) {
    SCOPED_TRACE(own);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 24.7);
    Jct(kBranch, 2).FlowJct = own;
    Line(1, 1, 2, 0.5, 500.0);
    // The set-up and initialization of Solve, then the known flows as the run finds them.
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
    SOLVMOD::SetupTolerances();
    SOLVMOD::SetupRelaxation(false);
    SOLVMOD::RunStatus = 0;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    SOLVMOD::ResolveKnownFlowLegs();
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(0, flag, text, 0);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_NEAR(PipeFlow(1), -own, 1e-9);
    EXPECT_NEAR(JctByNumber(2)->OutputPressureStag, 24.7 + HandResistance(0.02, 0.5, 500.0) * own * std::fabs(own), 1e-4);
  }
}

}  // namespace
