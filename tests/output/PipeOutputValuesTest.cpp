// The pipe result getter on a solved network against hand calculations: flows, velocity,
// Reynolds number, pressures, losses, grade lines and geometry in several units; which elements a
// call writes; unsolved ends, zero flow and the thermal values.
#include "tests/output/OutputValuesFixture.h"

#include "model/COMPDATA.h"
#include "model/optimization/OptControl.h"
#include "output/values/SOLVMOD_Output.h"

namespace {

class PipeOutputValuesTest : public OutputValuesFixture {
 protected:
  // Pipe 1: 1 ft, 1000 ft, f = 0.02 from 24.7 psia to 14.7 psia. Pipe 2: 0.5 ft, 500 ft from
  // 19.7 psia into the same 14.7 psia.
  void BuildAndSolve() {
    Pressure(1, 24.7);
    Pressure(2, 14.7);
    Pressure(3, 19.7);
    Line(1, 1, 2, 1.0, 1000.0);
    Line(2, 3, 2, 0.5, 500.0);
    Solve();
  }

  static double Value(std::int16_t id, const std::string& units, std::int16_t pipe = 1, bool convert = true) {
    std::vector<double> values = Marked(static_cast<std::size_t>(GLOBAL::NumPipes));
    SOLVMOD::GetPipeOutputValues(values, id, units, pipe, false, convert, -1, false, SOLVMOD::kRequesterOutput);
    return values[static_cast<std::size_t>(pipe)];
  }
};

TEST_F(PipeOutputValuesTest, HandCheckedValuesOfASolvedPipe) {
  BuildAndSolve();
  const double area = kPi / 4.0;
  const double m = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));  // lbm/s
  const double q = m / kRho;                                              // ft3/s
  const double v = q / area;                                              // ft/s
  const double dynamic = kRho * v * v / (2.0 * kGc) / 144.0;              // psi
  const double headPerPsi = 144.0 / kRho;                                 // ft per psi at 1 g
  ASSERT_NEAR(PipeAt(1).OutputFlowPipe, m, m * 1e-5);

  struct Case {
    std::int16_t id;
    const char* units;
    double expected;
    double tolerance;  // relative
  };
  const Case cases[] = {
      {4, "lbm/sec", m, 1e-5},
      {4, "lbm/hr", m * 3600.0, 1e-5},
      {3, "gal/min", q * 448.83117, 1e-5},
      {7, "feet/sec", v, 1e-5},
      {7, "meters/sec", v * 0.3048, 1e-5},
      {89, "", kRho * v * 1.0 / kMu, 1e-5},            // Reynolds number rho V D / mu
      {86, "", 0.02, 1e-6},                             // friction factor
      {99, "", 20.0, 1e-5},                             // fL/D
      {101, "", 20.0, 1e-5},                            // fL/D + K with no added losses
      {31, "feet", 10.0 * headPerPsi, 1e-4},            // head loss
      {31, "meters", 10.0 * headPerPsi * 0.3048, 1e-4},
      {17, "psid", 10.0, 1e-4},                         // static pressure loss
      {17, "kPa", 68.94757, 1e-4},
      {22, "psid", 10.0, 1e-4},                         // stagnation loss: the same figure
      {142, "psid", 10.0, 1e-4},                        // friction loss
      {18, "psid", 10.0, 1e-4},                         // all of it at the wall
      {11, "psia", 24.7, 1e-5},                         // stagnation inlet
      {11, "psig", 24.7 - kAtm, 1e-4},
      {12, "psia", 14.7, 1e-5},
      {8, "psia", 24.7 - dynamic, 1e-5},                // static inlet
      {16, "psia", dynamic, 1e-4},                      // dynamic pressure
      {127, "feet", v * v / (2.0 * kGc), 1e-4},         // dynamic head
      {27, "feet", (24.7 - dynamic - kAtm) * headPerPsi, 1e-4},  // HGL inlet
      {29, "feet", 10.0 * headPerPsi, 1e-4},                     // EGL inlet
      {30, "feet", 0.0 + 1e-12, 1.0},                            // EGL outlet at atmosphere
      {52, "lbm/ft3", kRho, 1e-6},
      {102, "feet", 1000.0, 1e-6},
      {102, "meters", 304.8, 1e-6},
      {103, "inches", 12.0, 1e-5},
      {154, "feet3", area * 1000.0, 1e-5},              // fluid volume
      {128, "seconds", area * 1000.0 * kRho / m, 1e-5}, // residence time
      {129, "feet", 1000.0, 1e-5},                      // equivalent length without fittings
  };
  for (const Case& c : cases) {
    const double got = Value(c.id, c.units);
    const double tol = std::max(std::abs(c.expected) * c.tolerance, 1e-6);
    EXPECT_NEAR(got, c.expected, c.id == 30 ? 1e-3 : tol) << "id " << c.id << " in " << c.units;
  }

  // Base units without the convert flag, whatever units are named.
  EXPECT_NEAR(Value(4, "lbm/hr", 1, false), m, m * 1e-5);
  EXPECT_NEAR(Value(23, "kPa/m", 1, false), 10.0 / 1000.0, 1e-7);          // psi/ft
  EXPECT_NEAR(Value(26, "m/m", 1, false), 10.0 * headPerPsi / 1000.0, 1e-6);  // ft/ft
  // Hydraulic resistance: head over the square of the volumetric flow.
  EXPECT_NEAR(Value(74, "", 1, false), 10.0 * headPerPsi / (q * q), 1e-4 * 10.0 * headPerPsi / (q * q));
  EXPECT_NEAR(Value(137, "", 1, false), 1.0 / kRho, 1e-8);
  // Pipe 2 carries its own flow: 5 psi through 0.5 ft and 500 ft.
  const double m2 = std::sqrt(5.0 / HandResistance(0.02, 0.5, 500.0));
  EXPECT_NEAR(Value(4, "lbm/sec", 2), m2, m2 * 1e-5);
}

TEST_F(PipeOutputValuesTest, SelectorDecidesWhichElementsAreWritten) {
  BuildAndSolve();
  const double m1 = PipeAt(1).OutputFlowPipe;
  const double m2 = PipeAt(2).OutputFlowPipe;

  std::vector<double> one = Marked(2);
  SOLVMOD::GetPipeOutputValues(one, 4, "lbm/sec", 2, false, true, -1, false, 3);
  EXPECT_EQ(one[1], 12345.0);
  EXPECT_NEAR(one[2], m2, 1e-6);

  for (std::int16_t selector : {std::int16_t{0}, std::int16_t{-5}}) {
    std::vector<double> all = Marked(2);
    SOLVMOD::GetPipeOutputValues(all, 4, "lbm/sec", selector, false, true, -1, false, 3);
    EXPECT_NEAR(all[1], m1, 1e-6) << selector;
    EXPECT_NEAR(all[2], m2, 1e-6) << selector;
  }

  // An array shorter than the pipe count is filled as far as it reaches.
  std::vector<double> shortArray = Marked(1);
  SOLVMOD::GetPipeOutputValues(shortArray, 4, "lbm/sec", 0, false, true, -1, false, 3);
  EXPECT_NEAR(shortArray[1], m1, 1e-6);

  // An id without a meaning for pipes fills the range with "N/A".
  std::vector<double> unknown = Marked(2);
  SOLVMOD::GetPipeOutputValues(unknown, 200, "feet", 0, false, true, -1, false, 3);
  EXPECT_EQ(unknown[1], NotApplicable());
  EXPECT_EQ(unknown[2], NotApplicable());
}

TEST_F(PipeOutputValuesTest, UnsolvedEndShowsNoSolutionInAnyUnits) {
  BuildAndSolve();
  PipeAt(1).SolutionStatus = 10;  // closed, inlet end unsolved
  for (const char* units : {"psia", "kPa", "psig"}) {
    EXPECT_EQ(Shown(Value(8, units)), "No Solution") << units;
    EXPECT_EQ(Shown(Value(11, units)), "No Solution") << units;
    EXPECT_EQ(Shown(Value(9, units)), "") << units;
    EXPECT_EQ(Shown(Value(12, units)), "") << units;
  }
  for (const char* units : {"feet", "meters"}) {
    EXPECT_EQ(Shown(Value(27, units)), "No Solution") << units;
    EXPECT_EQ(Shown(Value(29, units)), "No Solution") << units;
    EXPECT_FALSE(COMMON::IsSpecialValue(Value(28, units))) << units;
  }
}

TEST_F(PipeOutputValuesTest, ZeroFlowAndModelDependentParameters) {
  BuildAndSolve();
  PipeAt(2).OutputFlowPipe = 0.0;
  for (std::int16_t id : {74, 86, 99, 100, 101, 128, 129}) {
    EXPECT_EQ(Value(id, "", 2, false), 0.0) << "id " << id;
  }
  // Friction split with no friction and no added losses: the wall and component parts are 0.
  PipeAt(1).SetRoughness(0.0f);
  PipeAt(1).SetRoughnessType(4);
  for (std::int16_t id : {18, 19, 24, 26}) EXPECT_EQ(Value(id, "", 1, false), 0.0) << "id " << id;

  // Accumulated flows exist only in extended time.
  EXPECT_EQ(Value(138, "feet3"), NotApplicable());
  EXPECT_EQ(Value(139, "lbm"), NotApplicable());

  // The Hedstrom number: N/A without a Bingham plastic; untouched in a heat-transfer model.
  EXPECT_EQ(Value(155, ""), NotApplicable());
  COMPDATA::SysProps.PropertyVariation = 2;
  EXPECT_EQ(Value(155, ""), 12345.0);
}

// The optimized cost column of the pipe table follows the objective's units: a monetary cost asked
// in a unit of another family is shown in dollars and the column is relabelled; an engineering
// objective (a volume) converts from cubic feet.
TEST_F(PipeOutputValuesTest, OptimizedCostFollowsTheObjectiveUnits) {
  BuildAndSolve();
  const Optimization::OptControlData savedControl = Optimization::OptControl;
  const OutputControlData::ChosenParams savedList = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  const std::string savedMoney = COMPDATA::InputPrefs.PreferredUnits[20];
  COMPDATA::InputPrefs.PreferredUnits[20] = "U.S. Dollars";  // the preferred monetary unit of a new user
  list.Add(121, "kW");
  PipeAt(1).OptimizeFlag = 1;
  PipeAt(1).ResetCostTypeAmounts(1, 2);
  PipeAt(1).SetCostTypeAmount(1, 250.0);

  Optimization::OptControl.ObjectiveCategory = 10;
  EXPECT_NEAR(Value(121, "kW"), 250.0, 1e-9);
  EXPECT_EQ(list.Units[static_cast<std::size_t>(list.Count())], "U.S. Dollars");

  Optimization::OptControl.ObjectiveCategory = 11;
  Optimization::OptControl.ObjectiveCostTypes[1] = 11;  // the pipes' fluid volume, cubic feet
  EXPECT_NEAR(Value(121, "gal"), 250.0 * 7.4805195, 1e-3);
  EXPECT_NEAR(Value(121, "gal", 1, false), 250.0, 1e-9);
  EXPECT_EQ(Value(121, "gal", 2), NotApplicable());  // pipe 2 is not optimized

  Optimization::OptControl = savedControl;
  list = savedList;
  COMPDATA::InputPrefs.PreferredUnits[20] = savedMoney;
}

TEST_F(PipeOutputValuesTest, TemperaturesAndHeatTransfer) {
  BuildAndSolve();
  CPipe& pipe = PipeAt(1);
  pipe.SetOutputPipeTemperature(1, 559.67);  // 100 deg. F
  pipe.SetOutputPipeTemperature(2, 579.67);  // 120 deg. F: the fluid warms along the flow
  pipe.cp = 1.0f;

  // Constant properties: every wall temperature is the inlet fluid temperature.
  for (std::int16_t id : {71, 72, 73}) EXPECT_NEAR(Value(id, "deg. F"), 100.0, 1e-3) << id;
  EXPECT_NEAR(Value(35, "deg. C"), 37.7778, 1e-3);
  // The loss is inlet minus outlet: negative here, in any units.
  EXPECT_NEAR(Value(38, "deg. F"), -20.0, 1e-3);
  EXPECT_NEAR(Value(38, "deg. C"), -20.0 / 1.8, 1e-3);
  // Heat-transfer values need a heat-transfer model.
  EXPECT_EQ(Value(69, "Btu/sec"), NotApplicable());

  // A closed pipe without a solution at its outlet end.
  pipe.SolutionStatus = 9;
  EXPECT_NEAR(Value(35, "deg. F"), 100.0, 1e-3);
  EXPECT_EQ(Shown(Value(36, "deg. F")), "No Solution");
  EXPECT_EQ(Shown(Value(71, "deg. F")), "No Solution");  // constant properties: every wall id needs both ends
  pipe.SolutionStatus = 0;

  // Heat transfer on, constant heat flux pipe.
  COMPDATA::SysProps.PropertyVariation = 2;
  pipe.HeatTransferModel = 3;
  for (std::int16_t id : {71, 72, 73}) EXPECT_EQ(Value(id, "deg. F"), NotApplicable()) << id;
  EXPECT_EQ(Value(80, "", 1, false), 0.0);
  EXPECT_EQ(Value(107, "deg. F"), NotApplicable());
  // Heat rate m cp (T2 - T1) in Btu/s, and per unit of wetted surface.
  const double m = pipe.OutputFlowPipe;
  EXPECT_NEAR(Value(69, "", 1, false), m * 20.0, 1e-3 * m);
  EXPECT_NEAR(Value(70, "", 1, false), m * 20.0 / (kPi * 1.0 * 1000.0), 1e-5 * m);
  EXPECT_NEAR(Value(82, "", 1, false), kPi * 1000.0, 1e-2);
  // Cooling along the flow gives a negative heat rate.
  pipe.SetOutputPipeTemperature(2, 539.67);
  EXPECT_LT(Value(69, "", 1, false), 0.0);

  // Both ends at the ambient temperature: no overall coefficient.
  pipe.HeatTransferModel = 0;
  pipe.SetAmbientTemperatureUnits("deg. R");
  pipe.SetAmbientTemperature(559.67f);
  pipe.SetOutputPipeTemperature(2, 559.67);
  EXPECT_EQ(Value(81, "", 1, false), NotApplicable());
}

}  // namespace
