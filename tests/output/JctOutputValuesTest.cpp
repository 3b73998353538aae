// The junction result getter on a solved line through a branch against hand calculations, and
// the inlet and outlet pressures of junctions whose sides the type decides.
#include "tests/output/OutputValuesFixture.h"

#include "model/junctions/CJctReliefValve.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class JctOutputValuesTest : public OutputValuesFixture {
 protected:
  // 24.7 psia -> pipe 1 -> branch 2 -> pipe 2 -> 14.7 psia; both pipes 1 ft by 500 ft, so the
  // branch sits half way at 19.7 psia.
  void BuildAndSolve() {
    Pressure(1, 24.7);
    Jct(1, 2);
    Pressure(3, 14.7);
    Line(1, 1, 2, 1.0, 500.0);
    Line(2, 2, 3, 1.0, 500.0);
    Solve();
  }

  static std::int16_t IndexOf(std::int16_t number) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      if (JctAt(j).Number() == number) return j;
    }
    return 0;
  }

  static double Value(std::int16_t id, const std::string& units, std::int16_t number, bool convert = true) {
    const std::int16_t j = IndexOf(number);
    std::vector<double> values = Marked(static_cast<std::size_t>(GLOBAL::NumJcts));
    SOLVMOD::GetJunctionOutputValues(values, id, units, j, convert, -1, false, SOLVMOD::kRequesterOutput);
    return values[static_cast<std::size_t>(j)];
  }
};

TEST_F(JctOutputValuesTest, HandCheckedValuesAtABranch) {
  BuildAndSolve();
  const double area = kPi / 4.0;
  const double m = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  const double v = m / (kRho * area);
  const double dynamic = kRho * v * v / (2.0 * kGc) / 144.0;
  const double headPerPsi = 144.0 / kRho;

  struct Case {
    std::int16_t id;
    const char* units;
    std::int16_t jct;
    double expected;
    double tolerance;  // absolute
  };
  const Case cases[] = {
      {3, "psia", 2, 19.7, 1e-3},                       // stagnation inlet
      {4, "psia", 2, 19.7, 1e-3},                       // stagnation outlet
      {3, "kPa", 2, 19.7 * 6.894757, 1e-2},
      {1, "psia", 2, 19.7 - dynamic, 1e-3},             // static inlet
      {6, "psid", 2, 0.0, 1e-4},                        // a branch loses nothing
      {9, "feet", 2, 5.0 * headPerPsi, 1e-2},           // energy grade line
      {9, "meters", 2, 5.0 * headPerPsi * 0.3048, 1e-2},
      {7, "feet", 2, (5.0 - dynamic) * headPerPsi, 1e-2},
      {29, "lbm/sec", 2, m, m * 1e-5},                  // flow through
      {30, "ft3/sec", 2, m / kRho, m / kRho * 1e-5},
      {27, "lbm/sec", 2, 0.0, 1e-4},                    // a balanced branch without inflow
      {36, "feet", 2, 0.0, 1e-6},
      {3, "psia", 1, 24.7, 1e-4},                       // assigned pressure with its pipe leaving
      {4, "psia", 1, 24.7, 1e-4},
      {29, "lbm/sec", 1, m, m * 1e-5},
      {3, "psig", 3, 0.0, 1e-3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Value(c.id, c.units, c.jct), c.expected, c.tolerance) << "id " << c.id << " in " << c.units
                                                                       << " at J" << c.jct;
  }
  // Numbers the solver keeps, never converted.
  EXPECT_EQ(Value(60, "psia", 2), 0.0);
  EXPECT_EQ(Value(54, "feet", 2), 1.0);
  // Ids the getter does not answer, and totals that exist only in extended time.
  EXPECT_EQ(Shown(Value(37, "", 2)), "N/A");
  EXPECT_EQ(Shown(Value(200, "", 2)), "N/A");
  EXPECT_EQ(Shown(Value(55, "lbm", 2)), "N/A");
}

TEST_F(JctOutputValuesTest, UnsolvedSidesShowNoSolution) {
  BuildAndSolve();
  struct Case {
    std::int16_t status;
    bool inletSolved;
    bool outletSolved;
  };
  for (const Case& c : {Case{9, true, false}, Case{10, false, true}, Case{8, false, false}}) {
    JctAt(IndexOf(2)).SolutionStatus = c.status;
    for (const char* units : {"psia", "kPa"}) {
      EXPECT_EQ(Shown(Value(1, units, 2)) == "No Solution", !c.inletSolved) << c.status;
      EXPECT_EQ(Shown(Value(3, units, 2)) == "No Solution", !c.inletSolved) << c.status;
      EXPECT_EQ(Shown(Value(2, units, 2)) == "No Solution", !c.outletSolved) << c.status;
      EXPECT_EQ(Shown(Value(4, units, 2)) == "No Solution", !c.outletSolved) << c.status;
    }
    EXPECT_EQ(Shown(Value(9, "feet", 2)) == "No Solution", !c.inletSolved) << c.status;
  }
}

TEST_F(JctOutputValuesTest, TypeDecidesTheSidesOfAJunction) {
  // A branch whose first pipe leaves it: the inlet side is still the pipe that enters.
  Pressure(1, 24.7);
  Jct(1, 2);
  Pressure(3, 14.7);
  Line(2, 2, 3, 1.0, 500.0);
  Line(1, 1, 2, 1.0, 500.0);
  Solve();
  const std::int16_t branch = IndexOf(2);
  ASSERT_LT(JctAt(branch).PipeIndexSigned(1), 0);
  PipeAt(1).SetOutputPressureStag(1, 19.0);  // pipe 2, drawn first, leaves the branch
  PipeAt(2).SetOutputPressureStag(2, 20.0);  // pipe 1 enters it
  EXPECT_NEAR(SOLVMOD::GetJctInletOutletPressure(branch, 3), 20.0, 1e-5);
  EXPECT_NEAR(SOLVMOD::GetJctInletOutletPressure(branch, 4), 19.0, 1e-5);

  // A relief valve discharging inline: no inlet static pressure, the exit pressure outside.
  CJctCommon& relief = Jct(21, 9);
  relief.TypedSlot<CJctReliefValve>(21)->ValveType = 3;
  relief.OutputPressureStag = 40.0;
  SOLVMOD::JctExitPressure.resize(static_cast<std::size_t>(GLOBAL::NumJcts) + 1, 0.0f);
  SOLVMOD::JctExitPressure[static_cast<std::size_t>(relief.JctIndex())] = 16.0f;
  EXPECT_EQ(Shown(SOLVMOD::GetJctInletOutletPressure(relief.JctIndex(), 1)), "N/A");
  EXPECT_NEAR(SOLVMOD::GetJctInletOutletPressure(relief.JctIndex(), 3), 40.0, 1e-5);
  EXPECT_NEAR(SOLVMOD::GetJctInletOutletPressure(relief.JctIndex(), 2), 16.0, 1e-5);
  EXPECT_EQ(SOLVMOD::GetJctInletOutletPressure(relief.JctIndex(), 7), 0.0f);

  // An assigned pressure with two pipes has no static pressure on either side.
  CJctCommon& boundary = JctAt(IndexOf(1));
  Pipe(5, 1, 3);
  ASSERT_EQ(boundary.NumberOfPipes(), 2);
  EXPECT_EQ(Shown(SOLVMOD::GetJctInletOutletPressure(boundary.JctIndex(), 1)), "N/A");
  EXPECT_EQ(Shown(SOLVMOD::GetJctInletOutletPressure(boundary.JctIndex(), 2)), "N/A");
  EXPECT_NEAR(SOLVMOD::GetJctInletOutletPressure(boundary.JctIndex(), 3), 24.7, 1e-4);
}

}  // namespace
