// Run status texts, solver unit conversions, the set-up of tolerances and relaxation, fluid
// groups and the run driver on models that cannot run.
#include "tests/solver/NetworkFixture.h"
#include "tests/support/MessageCapture.h"

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctPump.h"
#include "solver/SOLVMOD_RunDriver.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class RunSetupTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    SOLVMOD::ProgressMessages.assign(1, std::string());
    SOLVMOD::RunStage = 0;
    SOLVMOD::NumRunWarnings = 0;
    testsupport::g_messages.clear();
    COMMON::SetMessageBoxHandler(testsupport::Record);
    COMMON::SetBeepHandler([] {});
  }
  void TearDown() override {
    SOLVMOD::AtmPressure = 14.69598f;
    SOLVMOD::Gravity = 32.17404f;
    GLOBAL::BatchMode = false;
    SOLVMOD::ClearMessageLines();
    NetworkFixture::TearDown();
  }
  struct TwoPipes {
    CPipe& first;
    CPipe& second;
  };
  // Elbows 1, 2 and 3 joined by pipe 1 (1 to 2) and pipe 2 (2 to 3), their ends bound.
  TwoPipes ElbowLine() {
    Jct(kElbow, 1);
    Jct(kElbow, 2);
    Jct(kElbow, 3);
    CPipe& first = Pipe(1, 1, 2);
    CPipe& second = Pipe(2, 2, 3);
    SOLVMOD::SetConnectionIndexes(0, 0);
    return {first, second};
  }
};

// The run date of the reports in the general date form: no leading zeros, the 12-hour clock, and
// the date alone at midnight.
TEST(RunDateTest, GeneralDateForm) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* text;
  };
  const Case cases[] = {
      {2026, 12, 18, 15, 16, 48, "12/18/2026 3:16:48 PM"},
      {2026, 1, 5, 9, 3, 7, "1/5/2026 9:03:07 AM"},
      {2026, 3, 9, 0, 30, 0, "3/9/2026 12:30:00 AM"},
      {2026, 3, 9, 12, 0, 1, "3/9/2026 12:00:01 PM"},
      {2026, 7, 4, 0, 0, 0, "7/4/2026"},
  };
  for (const Case& c : cases) {
    std::tm parts{};
    parts.tm_year = c.year - 1900;
    parts.tm_mon = c.month - 1;
    parts.tm_mday = c.day;
    parts.tm_hour = c.hour;
    parts.tm_min = c.minute;
    parts.tm_sec = c.second;
    EXPECT_EQ(SOLVMOD::GeneralDateText(parts), c.text);
  }
}

TEST_F(RunSetupTest, StatusTexts) {
  struct Case {
    std::int16_t status;
    const char* text;
  };
  const Case cases[] = {
      {0, ""},
      {-3, ""},
      {-1, "Flow rate did not converge. Check Help for suggestions."},
      {-20, "An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as "
            "Gaussian Elimination With Pivoting."},
      {-56, "There are areas in the model that do not have a reference pressure."},
      {-58, "Could not converge on friction factor."},
      {-101, "Error running the continuous optimization problem in WK dimension. Contact VUD for assistance."},
      {-102, "Error running the continuous optimization problem in upper and lower bounds. Contact VUD for "
             "assistance."},
      {-103, "Error running the continuous optimization problem in constraint gradient matrix size. Contact VUD for "
             "assistance."},
      {-104, "Error running the continuous optimization problem in constraint gradient matrix size. Contact VUD for "
             "assistance."},
      {-105, "No feasible design found for the continuous optimization problem."},
      {-204, "Error running the discrete optimization problem in constraint gradient matrix size. Contact VUD for "
             "assistance."},
      {-205, "No feasible design found for the discrete optimization problem."},
      {-11, "Unknown error."},
      {9, "Subscript out of range"},
  };
  for (const Case& c : cases) {
    SOLVMOD::RunStatus = c.status;
    EXPECT_EQ(SOLVMOD::GetRunStatusText(), c.text) << c.status;
  }
}

TEST_F(RunSetupTest, StatusDisplay) {
  SOLVMOD::RunStatus = 0;
  SOLVMOD::NumRunWarnings = 1;
  SOLVMOD::ShowRunStatusMessage();
  EXPECT_EQ(SOLVMOD::ProgressCaption, "Converged");
  EXPECT_EQ(SOLVMOD::ProgressMessages.back(),
            "Calculations converged. Check for control/check valve status in General Output");
  EXPECT_EQ(SOLVMOD::ProgressMessages[SOLVMOD::ProgressMessages.size() - 2], " ");

  SOLVMOD::ProgressCaption = "unchanged";
  const std::size_t lines = SOLVMOD::ProgressMessages.size();
  SOLVMOD::RunStatus = -3;
  SOLVMOD::ShowRunStatusMessage();
  EXPECT_EQ(SOLVMOD::ProgressCaption, "unchanged");
  EXPECT_EQ(SOLVMOD::ProgressMessages.size(), lines);

  SOLVMOD::RunStatus = -2;
  SOLVMOD::ShowRunStatusMessage();
  EXPECT_EQ(SOLVMOD::ProgressCaption, "Convergence Failed");
  EXPECT_EQ(SOLVMOD::ProgressMessages.back(), "Pressure/head did not converge. Check Help for suggestions.");
}

TEST_F(RunSetupTest, SolverUnitConversions) {
  CPipe& pipe = Pipe(1, 0, 0);
  pipe.SetID(1.0f);
  pipe.SetIDUnits("feet");
  pipe.Setrho(62.4f);
  // psi per foot of head: rho / 144 at standard gravity, the same with gravity given as standard.
  EXPECT_NEAR(SOLVMOD::HeadToPressureFactor(1, 0.0, false), 62.4 / 144.0, 1e-5);
  EXPECT_NEAR(SOLVMOD::HeadToPressureFactor(1, 32.17404, true), 62.4 / 144.0, 1e-5);
  EXPECT_EQ(SOLVMOD::HeadToPressureFactor(1, 0.0, true), 0.0f);
  EXPECT_NEAR(SOLVMOD::PressureToHeadFactor(1, 0.0), 144.0 / 62.4, 1e-4);
  // A 12 inch pipe: K = 890.24 d^4 / Cv^2.
  EXPECT_NEAR(SOLVMOD::ConvertCvToK(1, 1000.0f), 890.24 * std::pow(12.0, 4) / 1.0e6, 0.02);
  EXPECT_EQ(SOLVMOD::ConvertCvToK(1, 0.0f), -1.0f);
  for (const float cv : {10.0f, 250.0f, 4000.0f}) {
    EXPECT_NEAR(SOLVMOD::ConvertKToCv(1, SOLVMOD::ConvertCvToK(1, cv), 3), cv, cv * 1e-5);
  }
  EXPECT_EQ(SOLVMOD::ConvertKToCv(1, -1.0f, 3), 0.0f);
  // Dynamic pressure of 10 ft/s water: rho V^2 / (2 g) / 144.
  const double flow = 10.0 * 62.4 * pipe.Area(3);
  EXPECT_NEAR(SOLVMOD::GetDynamicPressure(flow, 1), 62.4 * 100.0 / (2.0 * 32.17404) / 144.0, 1e-4);

  EXPECT_EQ(SOLVMOD::LogMeanTemperature(500.0, 560.0, 500.0), 500.0);  // t1 at the reference
  EXPECT_EQ(SOLVMOD::LogMeanTemperature(500.0, 700.0, 600.0), 500.0);  // opposite sides
  EXPECT_NEAR(SOLVMOD::LogMeanTemperature(500.0, 550.0, 600.0), 600.0 - (50.0 - 100.0) / std::log(0.5), 1e-9);

  // Temperature codes round-trip with the units module.
  EXPECT_EQ(SOLVMOD::GetTemperatureUnitCode("DEG. c"), 1);
  EXPECT_EQ(SOLVMOD::GetTemperatureUnitCode(""), 4);
  for (const char* other : {"deg. C ", "deg_ C", "dig. F", "deg. X", "Celsius"}) {
    EXPECT_EQ(SOLVMOD::GetTemperatureUnitCode(other), 4) << other;
  }
  for (const char* unit : {"deg. C", "deg. F", "deg. K", "deg. R"}) {
    const float rankine = Units::ConvertTemperature(68.0f, unit, "");
    EXPECT_NEAR(SOLVMOD::ConvertRankineTo(rankine, SOLVMOD::GetTemperatureUnitCode(unit)), 68.0, 1e-3) << unit;
  }
  EXPECT_EQ(SOLVMOD::ConvertRankineTo(500.0, 5), 0.0f);
}

TEST_F(RunSetupTest, TolerancesAndRelaxation) {
  SolutionControlData& control = COMPDATA::SolutionControl;
  control.PresTolType = 0;  // absolute only, without units: not in force
  control.FlowRelTol = 0.0001f;
  SOLVMOD::SetupTolerances();
  EXPECT_EQ(SOLVMOD::PressureAbsTolerance, 1.0e30f);
  EXPECT_NEAR(SOLVMOD::PressureRelTolerance, 0.00001, 1e-12);  // 0.01 * 1e-4 * 0.5 is below 1e-6
  EXPECT_EQ(SOLVMOD::FlowAbsTolerance, 1.0e30f);
  EXPECT_FLOAT_EQ(SOLVMOD::FlowRelTolerance, 0.0001f);
  EXPECT_EQ(SOLVMOD::FlowRelaxation, 1.0f);
  EXPECT_EQ(SOLVMOD::PressureRelaxation, 0.5f);

  control.PresAbsTolType = 1;
  control.PresAbsTol = 2.0f;
  control.PresAbsTolUnits = "psig";
  SOLVMOD::SetupTolerances();
  EXPECT_EQ(control.PresAbsTolUnits, "psia");
  EXPECT_NEAR(SOLVMOD::PressureAbsTolerance, 2.0, 1e-5);
  EXPECT_EQ(SOLVMOD::RunStatus, 0);

  control.FlowTolType = 0;
  control.FlowAbsTolType = 1;
  control.FlowAbsTol = 0.0f;  // a tolerance of zero cannot be used
  control.FlowAbsTolUnits = "lbm/sec";
  SOLVMOD::SetupTolerances();
  EXPECT_EQ(SOLVMOD::RunStatus, -57);

  Jct(kJetPump, 1);
  SOLVMOD::SetupRelaxation(false);
  EXPECT_FLOAT_EQ(SOLVMOD::FlowRelaxation, 0.02f);

  control.TempLimitUnits = "deg. F";
  control.TempLimitUpper = 200.0f;
  control.TempLimitLower = -10000.0f;
  SOLVMOD::SetupTemperatureLimits();
  EXPECT_NEAR(SOLVMOD::TempUpperLimit, 659.67, 1e-3);
  EXPECT_FLOAT_EQ(SOLVMOD::TempLowerLimit, 0.00001f);
  EXPECT_NEAR(SOLVMOD::ClampTemperature(700.0), 659.67, 1e-3);
}

// The automatic relaxation of a model's pumps: a pump on its curve (control state 3 or less, no
// special condition, neither a fixed flow nor a controlled flow) gives the flows 0.2, any of the
// others leaves 1, a jet pump gives 0.02 whatever pumps the model also has, and the pressures
// always take half their correction. A relaxation the user chose holds as chosen.
TEST_F(RunSetupTest, AutomaticRelaxationFollowsThePumpsOfTheModel) {
  struct Case {
    const char* what;
    std::function<void(CJctCommon&, CJctPump&)> make;
    bool jetPump;
    float flow;
  };
  const Case cases[] = {
      {"a pump on its curve", [](CJctCommon&, CJctPump&) {}, false, 0.2f},
      {"a pump with a special condition", [](CJctCommon& jct, CJctPump&) { jct.SpecialConditionSolver = 1; }, false,
       1.0f},
      {"a fixed-flow pump", [](CJctCommon&, CJctPump& pump) { pump.SetPumpType(1); }, false, 1.0f},
      {"a pump controlling its flow", [](CJctCommon&, CJctPump& pump) { pump.SetControlType(1); }, false, 1.0f},
      {"a pump on its curve and a jet pump", [](CJctCommon&, CJctPump&) {}, true, 0.02f},
      {"a fixed-flow pump and a jet pump", [](CJctCommon&, CJctPump& pump) { pump.SetPumpType(1); }, true, 0.02f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    CJctCommon& jct = Jct(kPump, 1);
    c.make(jct, *jct.TypedSlot<CJctPump>(kPump));
    if (c.jetPump) Jct(kJetPump, 2);
    SOLVMOD::SetupRelaxation(false);
    EXPECT_FALSE(SOLVMOD::UserRelaxation);
    EXPECT_EQ(SOLVMOD::FlowRelaxation, c.flow);
    EXPECT_EQ(SOLVMOD::PressureRelaxation, 0.5f);
    COMPDATA::SolutionControl.RelaxationType = 1;
    COMPDATA::SolutionControl.FlowRelaxation = 0.7f;
    COMPDATA::SolutionControl.PresRelaxation = 0.9f;
    SOLVMOD::SetupRelaxation(false);
    EXPECT_TRUE(SOLVMOD::UserRelaxation);
    EXPECT_EQ(SOLVMOD::FlowRelaxation, 0.7f);
    EXPECT_EQ(SOLVMOD::PressureRelaxation, 0.9f);
  }
}

// A run's set-up looks for jet pumps only where the walk reading of its legs met one: the
// relaxation follows a junction made a jet pump and back, whether the legs are walked again or
// kept.
TEST_F(RunSetupTest, RelaxationFollowsTheJetPumpsTheSetupReads) {
  Jct(kAssignedPressure, 1);
  CJctCommon& middle = Jct(kElbow, 2);
  Jct(kAssignedPressure, 3);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  const auto relaxationOfSetup = [] {
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupModelForRun(true, false, true);
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    return SOLVMOD::FlowRelaxation;
  };
  EXPECT_EQ(relaxationOfSetup(), 1.0f);
  EXPECT_EQ(relaxationOfSetup(), 1.0f);
  EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
  EXPECT_FALSE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
  middle.InitializeJctType(kJetPump);
  EXPECT_EQ(relaxationOfSetup(), 0.02f);
  EXPECT_EQ(relaxationOfSetup(), 0.02f);
  EXPECT_TRUE(SOLVMOD::WalkReadingMetJunctionType(kJetPump));
  middle.InitializeJctType(kElbow);
  EXPECT_EQ(relaxationOfSetup(), 1.0f);
}

// A set-up after any of the settings, preferred units, densities or the first pipe's density
// changed gives the tolerances a set-up of those inputs gives when nothing is held from before;
// an unknown unit warns in every set-up.
TEST_F(RunSetupTest, TolerancesFollowWhatTheyAreWorkedOutFrom) {
  Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& pipe = Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  const InputPrefsData savedPrefs = COMPDATA::InputPrefs;
  SysPropsData& sys = COMPDATA::SysProps;
  const float savedDensity = sys.FluidDensity;
  const std::string savedDensityUnits = sys.FluidDensityUnits;
  const float savedAir = Units::AirDensity;
  auto base = [&] {
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::InputPrefs.FlowRateType = 0;
    COMPDATA::InputPrefs.HGLPressure = 0;
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolFlow] = "ft3/sec";
    COMPDATA::InputPrefs.PreferredUnits[Units::kMassFlow] = "lbm/sec";
    COMPDATA::InputPrefs.PreferredUnits[Units::kLength] = "feet";
    COMPDATA::InputPrefs.PreferredUnits[Units::kPressure] = "psia";
    sys.FluidDensity = 62.4f;
    sys.FluidDensityUnits = "lbm/ft3";
    Units::AirDensity = savedAir;
    pipe.Setrho(62.4f);
  };
  auto outputs = [] {
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupTolerances();
    return std::vector<float>{SOLVMOD::FlowAbsTolerance,   SOLVMOD::FlowRelTolerance,  SOLVMOD::PressureAbsTolerance,
                              SOLVMOD::PressureRelTolerance, SOLVMOD::TempAbsTolerance, SOLVMOD::TempRelTolerance,
                              SOLVMOD::FlowDisplayFactor,  SOLVMOD::PressureDisplayFactor,
                              static_cast<float>(SOLVMOD::RunStatus)};
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool sgAir = false;  // the system density in "S.G. air"
  };
  constexpr bool sgAir = true;
  SolutionControlData& control = COMPDATA::SolutionControl;
  auto& units = COMPDATA::InputPrefs.PreferredUnits;
  const Case cases[] = {
      {"preferred volumetric flow unit", [&] { units[Units::kVolFlow] = "gal/min"; }},
      {"system density", [&] { sys.FluidDensity = 50.0f; }},
      {"density unit", [&] { sys.FluidDensityUnits = "kg/m3"; }},
      {"air density of S.G. air", [&] { Units::AirDensity = 0.05f; }, sgAir},
      {"flow kind", [&] {
         COMPDATA::InputPrefs.FlowRateType = 1;
         units[Units::kMassFlow] = "lbm/hr";
       }},
      {"preferred length unit", [&] { units[Units::kLength] = "meters"; }},
      {"first pipe's density", [&] { pipe.Setrho(50.0f); }},
      {"pressure kind", [&] {
         COMPDATA::InputPrefs.HGLPressure = 1;
         units[Units::kPressure] = "bar";
       }},
      {"absolute flow tolerance", [&] {
         control.FlowTolType = 0;
         control.FlowAbsTolType = 1;
         control.FlowAbsTol = 0.5f;
         control.FlowAbsTolUnits = "lbm/min";
       }},
      {"absolute pressure tolerance", [&] {
         control.PresTolType = 0;
         control.PresAbsTol = 0.5f;
         control.PresAbsTolUnits = "inches";
       }},
      {"temperature tolerance", [&] {
         control.TempAbsTol = 2.0f;
         control.TempAbsTolUnits = "deg. C";
       }},
      {"relative tolerances", [&] {
         control.FlowRelTol = 0.001f;
         control.PresRelTol = 0.002f;
       }},
      {"unusable tolerance", [&] {
         control.FlowTolType = 0;
         control.FlowAbsTolType = 1;
         control.FlowAbsTol = 0.0f;
         control.FlowAbsTolUnits = "lbm/sec";
       }},
  };
  for (const Case& c : cases) {
    // Fresh: the inputs changed, set up after a set-up of other relative tolerances.
    base();
    if (c.sgAir) sys.FluidDensityUnits = "S.G. air";
    c.change();
    const float relative = control.FlowRelTol;
    control.FlowRelTol = relative * 3.0f;
    outputs();
    control.FlowRelTol = relative;
    const std::vector<float> fresh = outputs();
    // After a set-up of the unchanged inputs, held from it.
    base();
    if (c.sgAir) sys.FluidDensityUnits = "S.G. air";
    const std::vector<float> before = outputs();
    EXPECT_EQ(outputs(), before) << c.what;
    c.change();
    EXPECT_NE(fresh, before) << c.what;
    EXPECT_EQ(outputs(), fresh) << c.what;
  }

  base();
  sys.FluidDensityUnits = "lbm per barrel of nothing";
  testsupport::g_messages.clear();
  outputs();
  outputs();
  EXPECT_EQ(testsupport::g_messages.size(), 2u);

  COMPDATA::InputPrefs = savedPrefs;
  sys.FluidDensity = savedDensity;
  sys.FluidDensityUnits = savedDensityUnits;
  Units::AirDensity = savedAir;
}

TEST_F(RunSetupTest, FluidGroupErrorsStopTheRun) {
  COMPDATA::SysProps.PropertyVariation = 3;
  auto water = std::make_unique<CFluid>();
  water->FluidName = "Water";
  water->FluidType = 1;
  COMPDATA::SysProps.AddFluid(std::move(water));
  Jct(kAssignedPressure, 1);
  Jct(kElbow, 2);
  Jct(kAssignedPressure, 3);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetupSolverLegObjects(true);
  CGroup& first = COMPDATA::GroupManager.AddGroup("Hot");
  first.FluidName = "Water";
  first.FluidType = 1;
  first.Apply = true;
  first.AddPipe(1);
  CGroup& second = COMPDATA::GroupManager.AddGroup("Cold");
  second = first;
  second.GroupName = "Cold";
  second.PipeTags = {0, 2};
  GLOBAL::BatchMode = true;
  EXPECT_FALSE(SOLVMOD::SetupFluidGroups(false));
  EXPECT_EQ(SOLVMOD::RunStatus, -39);
  ASSERT_GE(SOLVMOD::BatchMessages.size(), 6u);
  EXPECT_EQ(SOLVMOD::BatchMessages[1], "  - Error: See information below");
  EXPECT_EQ(SOLVMOD::BatchMessages[4],
            "\tThe following two pipes are in the same flow sequence but are assigned different fluids:");

  // One group for the whole line: every pipe, the leg and its junctions carry fluid 1.
  SOLVMOD::RunStatus = 0;
  second.PipeTags = {0, 1, 2};
  first.Apply = false;
  EXPECT_TRUE(SOLVMOD::SetupFluidGroups(false));
  EXPECT_EQ(SOLVMOD::Leg(1)->FluidGroup, 2);
  EXPECT_EQ(JctAt(3).FluidIndex, 1);
  EXPECT_EQ(PipeAt(2).FluidGroup, 2);
}

TEST_F(RunSetupTest, ModelsThatCannotRunStopWithTheirStatus) {
  // Pipes between two branches: no pressure anywhere.
  Jct(kBranch, 1);
  Jct(kBranch, 2);
  Pipe(1, 1, 2);
  Pipe(2, 2, 1);
  SOLVMOD::StartSolver();
  EXPECT_EQ(SOLVMOD::RunStatus, -56);
  EXPECT_EQ(SOLVMOD::ProgressMessages.back(), "There are areas in the model that do not have a reference pressure.");

  // A pipe with a loose end and no fluid data: a status, never a crash.
  NetworkFixture::TearDown();
  SetUp();
  Jct(kAssignedPressure, 1);
  Pipe(1, 1, 0);
  SOLVMOD::StartSolver();
  EXPECT_NE(SOLVMOD::RunStatus, 0);
  EXPECT_EQ(SOLVMOD::RunStage, 0);

  // A graph point reports through the caller's flag and text.
  std::int16_t flag = 0;
  std::string text = "Point 3: ";
  testsupport::g_messages.clear();
  SOLVMOD::RunSolver(3, flag, text);
  EXPECT_NE(flag, 0);
  ASSERT_EQ(testsupport::g_messages.size(), 1u);
  EXPECT_EQ(testsupport::g_messages[0], "Point 3: Error occurred while running Solver.");
}

// The pipes' end junctions are found again at each run: after the junction list was reordered a
// pipe end follows its junction's number, not the place it held, and an end whose number no
// junction has any more, or that has none, is left unconnected.
TEST_F(RunSetupTest, PipeEndsFollowTheirJunctionsWhenTheListIsReordered) {
  auto [first, second] = ElbowLine();
  EXPECT_EQ(first.UpstreamJctIndex, 1);
  EXPECT_EQ(second.DownstreamJctIndex, 3);

  std::swap(GLOBAL::JctList[1], GLOBAL::JctList[3]);
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(first.UpstreamJctIndex, 3);
  EXPECT_EQ(first.DownstreamJctIndex, 2);
  EXPECT_EQ(second.UpstreamJctIndex, 2);
  EXPECT_EQ(second.DownstreamJctIndex, 1);

  second.DownstreamJctLabel = 9;
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(second.DownstreamJctIndex, 0);
  EXPECT_EQ(second.UpstreamJctIndex, 2);

  // An end cleared of its junction holds none, where every other end stands.
  second.DownstreamJctLabel = 3;
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(second.DownstreamJctIndex, 1);
  second.UpstreamJctLabel = 0;
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(second.UpstreamJctIndex, 0);
  EXPECT_EQ(second.DownstreamJctIndex, 1);
  EXPECT_EQ(first.UpstreamJctIndex, 3);
  EXPECT_EQ(first.DownstreamJctIndex, 2);
}

// The connection pass asked for one pipe takes that pipe's ends alone, and one asked for a pipe
// outside the list, or for pipes and junctions counted past it, takes only those in it.
TEST_F(RunSetupTest, ConnectionPassKeepsToThePipeAskedAndToTheLists) {
  auto [first, second] = ElbowLine();
  first.DownstreamJctLabel = 3;
  second.DownstreamJctLabel = 1;
  for (const std::int16_t outside : {-1, 3, 9}) {
    SOLVMOD::SetConnectionIndexes(2, outside);
    EXPECT_EQ(first.DownstreamJctIndex, 2) << outside;
    EXPECT_EQ(second.DownstreamJctIndex, 3) << outside;
  }
  SOLVMOD::SetConnectionIndexes(2, 2);
  EXPECT_EQ(first.DownstreamJctIndex, 2);
  EXPECT_EQ(second.DownstreamJctIndex, 1);

  GLOBAL::NumPipes = 4;
  GLOBAL::NumJcts = 5;
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(first.DownstreamJctIndex, 3);
  EXPECT_EQ(JctAt(2).PipeIndexSigned(1), 1);
  EXPECT_EQ(JctAt(2).PipeIndexSigned(2), -2);
  GLOBAL::NumPipes = 2;
  GLOBAL::NumJcts = 3;
}

// A junction's entries are found again at each run too: after the pipe list was reordered each
// entry follows its pipe's number, an entry whose pipe left the list holds none, and a pipe added
// to the junction takes its place among the entries; a run over unchanged lists keeps them.
TEST_F(RunSetupTest, JunctionEntriesFollowTheirPipesWhenTheListIsReordered) {
  CJctCommon& branch = Jct(kBranch, 1);
  Jct(kElbow, 2);
  Jct(kElbow, 3);
  Jct(kElbow, 4);
  Pipe(1, 1, 2);
  Pipe(2, 3, 1);
  Pipe(3, 1, 4);
  const auto entries = [&branch] {
    std::vector<std::int16_t> signedIndexes;
    for (std::int16_t k = 1; k <= branch.NumberOfPipes(); ++k) {
      signedIndexes.push_back(branch.PipeIndexSigned(k));
    }
    return signedIndexes;
  };
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(entries(), (std::vector<std::int16_t>{-1, 2, -3}));
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(entries(), (std::vector<std::int16_t>{-1, 2, -3}));

  std::swap(GLOBAL::PipeList[1], GLOBAL::PipeList[3]);
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(entries(), (std::vector<std::int16_t>{-3, 2, -1}));
  // So do the junctions after the first whose entries moved, and not only it.
  EXPECT_EQ(JctAt(2).PipeIndexSigned(1), 3);
  EXPECT_EQ(JctAt(3).PipeIndexSigned(1), -2);
  EXPECT_EQ(JctAt(4).PipeIndexSigned(1), 1);

  GLOBAL::PipeList.erase(GLOBAL::PipeList.begin() + 2);  // pipe 2
  GLOBAL::NumPipes = 2;
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(entries(), (std::vector<std::int16_t>{-2, 0, -1}));

  Pipe(5, 3, 1);
  SOLVMOD::SetConnectionIndexes(0, 0);
  EXPECT_EQ(entries(), (std::vector<std::int16_t>{-2, 0, -1, 3}));
}

TEST_F(RunSetupTest, JunctionFluidStateAndOpenPaths) {
  CJctCommon& exchanger = Jct(kHeatExchanger, 1);
  CJctCommon& spray = Jct(kSpray, 2);
  CJctCommon& elbow = Jct(kElbow, 3);
  CPipe& pipe = Pipe(1, 2, 3);
  SOLVMOD::SetConnectionIndexes(0, 0);
  exchanger.SpecialConditionSolver = 1;
  EXPECT_TRUE(SOLVMOD::IsJctOpenToFlow(1));  // heat exchangers always pass flow
  spray.SpecialConditionSolver = 1;
  EXPECT_FALSE(SOLVMOD::IsJctOpenToFlow(2));  // one pipe, closed
  elbow.ModelStatus = 5;
  EXPECT_FALSE(SOLVMOD::IsJctOpenToFlow(3));

  // Constant properties: the pipe's density whatever the junction's state.
  pipe.Setrho(61.0f);
  elbow.OutputPressureStag = 50.0;
  elbow.OutputTemperatureStag = 600.0;
  EXPECT_EQ(SOLVMOD::GetJctDensity(3, 1), 61.0f);

  // A library fluid without reference state: the enthalpy is cp times the absolute temperature.
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidType = 1;
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  SOLVMOD::FluidRefTemperatures.assign(2, 0.0f);
  SOLVMOD::FluidRefEnthalpies.assign(2, 0.0f);
  EXPECT_NEAR(SOLVMOD::GetFluidEnthalpy(1.0f, 530.0, 14.7, 1), 530.0, 1e-3);
}

// Under heat transfer a water junction's density and viscosity come from the steam tables at its
// stagnation state: asked again after its state moved and came back, each is the tables' value
// at the state it is asked at.
TEST_F(RunSetupTest, SteamJunctionPropertiesFollowItsState) {
  CJctCommon& elbow = Jct(kElbow, 1);
  Pipe(1, 1, 0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  auto water = std::make_unique<CFluid>();
  water->FluidType = 4;
  const std::int16_t fluid = COMPDATA::SysProps.AddFluid(std::move(water));
  COMPDATA::SysProps.PropertyVariation = 2;
  elbow.FluidIndex = fluid;
  struct State {
    double psia, rankine;
  };
  const State states[] = {{50.0, 600.0}, {50.0, 800.0}, {80.0, 800.0}, {50.0, 600.0}};
  // Each phase choice in turn, the first again after the second.
  std::vector<float> densities[2];  // by phase choice
  for (const std::int16_t phase : {0, 1, 0}) {
    COMPDATA::SysProps.SteamPhase = phase;
    densities[phase].clear();
    for (const State& state : states) {
      elbow.OutputPressureStag = state.psia;
      elbow.OutputTemperatureStag = state.rankine;
      const float rho = static_cast<float>(FLUID::GetSteamProperty(1, 2, 4, state.psia, state.rankine, -1, false, fluid));
      const float mu = static_cast<float>(FLUID::GetSteamProperty(1, 2, 13, state.psia, state.rankine, -1, false, fluid));
      EXPECT_EQ(SOLVMOD::GetJctDensity(1, 1), rho) << state.psia << " psia, " << state.rankine << " R, phase " << phase;
      EXPECT_EQ(SOLVMOD::GetJctViscosity(1, 1), mu) << state.psia << " psia, " << state.rankine << " R, phase " << phase;
      densities[phase].push_back(rho);
    }
  }
  // Each state and phase choice has a density of its own; the state the junction came back to
  // has its first one again.
  for (const std::vector<float>& d : densities) {
    EXPECT_NE(d[0], d[1]);
    EXPECT_NE(d[1], d[2]);
    EXPECT_EQ(d[3], d[0]);
  }
  EXPECT_NE(densities[0][0], densities[1][0]);
  COMPDATA::SysProps.SteamPhase = 0;
  EXPECT_EQ(SOLVMOD::RunStatus, 0);
}

}  // namespace

namespace {

TEST_F(RunSetupTest, HeatTransferModelStartsAtDefaultTemperatureWithUsableProperties) {
  COMPDATA::SysProps.PropertyVariation = 2;
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidType = 1;  // a fluid without property data
  COMPDATA::SysProps.AddFluid(std::move(fluid));
  CJctCommon& up = Jct(kAssignedPressure, 1);
  Jct(kAssignedPressure, 2);
  CPipe& pipe = Pipe(1, 1, 2);
  SOLVMOD::SetConnectionIndexes(0, 0);
  COMPDATA::SolutionControl.TempLimitUnits = "deg. R";
  COMPDATA::SolutionControl.TempLimitUpper = 520.0f;
  SOLVMOD::SetupTemperatureLimits();
  SOLVMOD::SetupFluidGroups(false);
  SOLVMOD::SetupSolverInput(false);
  EXPECT_EQ(pipe.OutputPipeTemperature(1), 530.0);  // adiabatic pipes start at 530 deg. R
  EXPECT_EQ(up.OutputTemperatureStag, 520.0);       // junctions are clamped to the limits
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_EQ(pipe.rho(), 100.0f);  // a property of 0 is replaced, never kept
  EXPECT_EQ(pipe.mu, 1.0f);
  COMPDATA::SysProps.AlwaysUseConstantDensity = true;
  COMPDATA::SysProps.FluidDensity = 60.0f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  SOLVMOD::SetPipeFluidProperties();
  EXPECT_FLOAT_EQ(pipe.rho(), 60.0f);
}

}  // namespace
