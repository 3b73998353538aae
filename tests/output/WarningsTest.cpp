// Warning lines of the general output after a steady run of small networks: the shared line form,
// separator and level rules, a clean model that raises nothing, and one model made for each kind
// of warning that raises it (and only it).
#include "tests/output/ResultsFixture.h"

#include "common/CommonStrings.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossValve.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <functional>
#include <memory>

namespace {

CPipe& PipeNo(std::int16_t index) { return *GLOBAL::PipeList[static_cast<std::size_t>(index)]; }
CJctCommon& JctNo(std::int16_t index) { return *GLOBAL::JctList[static_cast<std::size_t>(index)]; }

class WarningsTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::InputPrefs.PreferredUnits[3] = "feet/sec";
    COMPDATA::InputPrefs.PreferredUnits[5] = "lbm/sec";
    COMPDATA::InputPrefs.PreferredUnits[6] = "psia";
    COMPDATA::InputPrefs.FlowRateType = 1;
    COMPDATA::OutputControl = OutputControlData{};
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    form.reset();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::InputPrefs = InputPrefsData{};
    COMPDATA::GeneralPrefs = GeneralPrefsData{};
    SOLVMOD::TempUpperLimit = 10000.0f;
    SOLVMOD::TempLowerLimit = 0.00001f;
    ResultsFixture::TearDown();
  }

  // 30 psia -> pipe 1 -> valve 2 (K 2) -> pipe 2 -> branch 3 -> pipe 3 -> 14.7 psia, pipes of 1 ft.
  void SolveLine() {
    Pressure(1, 30.0);
    Jct(8, 2).TypedSlot<CJctLossValve>(8)->LossType = 1;
    Jct(1, 3);
    Pressure(4, 14.7);
    Line(1, 1, 2, 1.0, 300.0);
    Line(2, 2, 3, 1.0, 300.0);
    Line(3, 3, 4, 1.0, 300.0);
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::JctLossData[0][2] = 2.0f;
    Solve();
  }

  // A model fluid that has vapor pressure data (a property-library fluid).
  static void FluidWithVaporData() {
    auto& fluids = COMPDATA::SysProps.Fluids;
    fluids.clear();
    fluids.push_back(nullptr);
    fluids.push_back(std::make_unique<CFluid>());
    fluids[1]->FluidType = 2;
    COMPDATA::SysProps.NumFluids = 1;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) PipeAt(p).FluidIndex = 1;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) JctAt(j).FluidIndex = 1;
  }

  // Every builder of the general output, in the order the general output runs them.
  static void RunBuilders() {
    SOLVMOD::WriteValveConstraintErrors();
    SOLVMOD::WarnEffectiveReynolds();
    SOLVMOD::WarnRelaxationBelowTolerance();
    SOLVMOD::WarnCavitation();
    SOLVMOD::WarnDepositionVelocity();
    SOLVMOD::WarnVaporPressure();
    SOLVMOD::WarnFluidTemperatureRange();
    SOLVMOD::WarnFlowImbalance();
    SOLVMOD::WarnReservoirIntakeAboveSurface();
    SOLVMOD::WarnNegativeJunctionFlow();
    SOLVMOD::WarnLengthShorterThanRise();
    SOLVMOD::WarnPipeBelowTankBottom();
    SOLVMOD::WarnDensityChangeAtJunctions();
    SOLVMOD::WarnTemperatureLimits();
    SOLVMOD::WarnTransientDataExtrapolated();
  }

  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->LST_GeneralWarnings.listCount(); ++i) lines.push_back(form->LST_GeneralWarnings.list(i));
    return lines;
  }
  // The lines that are not blank.
  std::vector<std::string> Messages() const {
    std::vector<std::string> lines;
    for (const std::string& line : Lines()) {
      if (!CommonStrings::TrimBlanks(line).empty()) lines.push_back(line);
    }
    return lines;
  }

  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(WarningsTest, LineFormSeparatorAndLevel) {
  SolveLine();
  PipeAt(1).SetName("Pipe");
  PipeAt(2).SetName("Suction");
  SOLVMOD::AddWarning(SOLVMOD::WarningWord::CriticalWarning, "first");
  SOLVMOD::AddWarningSeparator();
  SOLVMOD::AddWarningSeparator();  // the last line is blank already: no second blank
  SOLVMOD::AddWarning(SOLVMOD::WarningWord::Caution,
                      SOLVMOD::OutputText(14, "Pipe xxxx and yyyy", SOLVMOD::WarningPipeName(1, true),
                                          SOLVMOD::WarningPipeName(2, true)));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"***CRITICAL WARNING*** first", " ", "***CAUTION*** Pipe 1 and 2 (Suction)"}));
  EXPECT_EQ(form->WarningLevel(), 4);  // a caution after a critical warning leaves 4
  // A placeholder without replacement stays in the text.
  EXPECT_EQ(SOLVMOD::OutputText(2, " at xxxx of yyyy ", "A"), "at A of yyyy");
}

TEST_F(WarningsTest, CleanModelRaisesNothing) {
  SolveLine();
  FluidWithVaporData();  // vapor pressure 0: far below every pressure
  RunBuilders();
  EXPECT_TRUE(Lines().empty()) << Lines().front();
  EXPECT_EQ(form->WarningLevel(), 0);
}

struct WarningCase {
  const char* name;
  std::function<void()> makeFault;  // applied to the solved line
  const char* expected;             // the one message line
  std::int16_t level;
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class WarningCaseTest : public WarningsTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningCaseTest, ModelMadeForTheWarningRaisesIt) {
  SolveLine();
  FluidWithVaporData();
  GetParam().makeFault();
  RunBuilders();
  // One line; the density change alone adds its closing note, indented by a tab.
  const std::vector<std::string> messages = Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_NE(messages[0].find(GetParam().expected), std::string::npos) << messages[0];
  for (std::size_t i = 1; i < messages.size(); ++i) EXPECT_EQ(messages[i].front(), '\t') << messages[i];
  EXPECT_EQ(form->WarningLevel(), GetParam().level);
}

const WarningCase kWarningCases[] = {
    {"VaporPressureAtInlet", [] { PipeNo(3).Setvp(1, 29.0f); },
     "***WARNING*** Static pressure lower than vapor pressure at inlet of pipe 3 (local static pressure= ", 3},
    {"Cavitation",
     [] {
       auto& valve = *JctNo(2).TypedSlot<CJctLossValve>(8);
       valve.RestrictedArea = 0.05f;  // a fast jet: its static pressure falls below 0 psia
       valve.RestrictedAreaUnits = "feet2";
     },
     "***WARNING*** Cavitation may exist at Junction 2", 3},
    {"FlowImbalance", [] { PipeNo(3).OutputFlowPipe += 5.0; },
     "***WARNING*** Flow may not be balanced at Junction 3 (total = 5", 3},
    {"NegativeFlowThroughValve",
     [] {
       for (std::int16_t p = 1; p <= 3; ++p) PipeNo(p).OutputFlowPipe = -1.0;
     },
     "***CAUTION*** Flow is negative through Junction 2 (Valve). Loss factors may be in error.", 2},
    {"LengthShorterThanRise",
     [] {
       CPipe& pipe = PipeNo(2);
       pipe.ClearAllLengthSegments();
       pipe.AddLengthSegment(10.0f, 20.0f);
     },
     "***CAUTION*** Pipe 2 length is shorter than the elevation change (between Junction 2 (Valve) and 3 (Branch)).", 2},
    {"RelaxationBelowFlowTolerance", [] { SOLVMOD::FlowRelaxation = 1e-8f; },
     "***CRITICAL WARNING*** Setting relaxation lower than relative flow tolerance gives unreliable results.", 4},
    {"DensityChange",
     [] {
       COMPDATA::SysProps.PropertyVariation = 1;
       PipeNo(3).Setrho(50.0f);
     },
     "***CAUTION*** Junction 3 has a density change across it.", 2},
    {"DepositionVelocity",
     [] {
       COMPDATA::SysProps.Fluids[1]->NumSolidsAdded = 1;
       PipeNo(2).EditSlurry().SLROutput_Vsm50 = 100.0f;  // m/s
     },
     "***CAUTION*** Velocity in pipe 2 is less than the deposition velocity (Velocity = ", 2},
    {"TemperatureLimit",
     [] {
       COMPDATA::SysProps.PropertyVariation = 2;
       COMPDATA::SolutionControl.TempLimitUpper = 200.0f;
       COMPDATA::SolutionControl.TempLimitUnits = "deg. F";
       SOLVMOD::TempUpperLimit = 659.67f;
       SOLVMOD::TempLowerLimit = 0.00001f;
       for (std::int16_t p = 1; p <= 3; ++p) {
         PipeNo(p).SetOutputPipeTemperature(1, 530.0);
         PipeNo(p).SetOutputPipeTemperature(2, 530.0);
       }
       PipeNo(1).SetOutputPipeTemperature(2, 659.67);  // at the limit counts
     },
     "***WARNING*** Pipe 1 temperature is equal to or greater than the maximum temperature limit of 200 deg. F", 3},
    {"TransientDataExtrapolated", [] { JctNo(2).TransientDataExtrapolated = true; },
     "***CAUTION*** Transient data did not extend to Stop Time at Junction 2 (Valve). Final data point was used.", 2},
};

INSTANTIATE_TEST_SUITE_P(EachWarning, WarningCaseTest, ::testing::ValuesIn(kWarningCases),
                         [](const ::testing::TestParamInfo<WarningCase>& info) { return info.param.name; });

TEST_F(WarningsTest, VaporPressureBelowBothEndsGivesTwoLinesAndSpecialValuesNone) {
  SolveLine();
  FluidWithVaporData();
  PipeAt(3).Setvp(1, 29.0f);
  PipeAt(3).Setvp(2, 29.0f);
  SOLVMOD::WarnVaporPressure();
  EXPECT_EQ(Messages().size(), 2u);
  // Without vapor pressure data for the model's fluid nothing is checked.
  form->LST_GeneralWarnings.clear();
  COMPDATA::SysProps.Fluids[1]->FluidType = 1;
  SOLVMOD::WarnVaporPressure();
  SOLVMOD::WarnCavitation();
  EXPECT_TRUE(Lines().empty());
  // A pipe without solution is not judged.
  COMPDATA::SysProps.Fluids[1]->FluidType = 2;
  PipeAt(3).SolutionStatus = 8;
  SOLVMOD::WarnVaporPressure();
  EXPECT_TRUE(Lines().empty());
}

TEST_F(WarningsTest, ReversedCheckValveInAnOptimizationRun) {
  // 14.7 psia -> pipe 1 -> check valve 2 -> pipe 2 -> 30 psia: the flow runs backwards.
  Pressure(1, 14.7);
  CJctCommon& valve = Jct(10, 2);
  Pressure(3, 30.0);
  Line(1, 1, 2, 1.0, 300.0);
  Line(2, 2, 3, 1.0, 300.0);
  Solve();
  ASSERT_LT(PipeAt(1).OutputFlowPipe, 0.0);
  SOLVMOD::WriteValveConstraintErrors();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0],
            "***ERROR*** Check Valve has negative flow at Junction 2 (Check Valve). A constraint on the upstream pipe should be applied.");
  EXPECT_EQ(form->WarningLevel(), 3);
  // A check valve the solver holds in a special state is not reported.
  form->LST_GeneralWarnings.clear();
  valve.SpecialConditionSolver = 1;
  SOLVMOD::WriteValveConstraintErrors();
  EXPECT_TRUE(Lines().empty());
}

TEST_F(WarningsTest, RiseWithinATenthOfAPercentOfTheLengthIsNoFault) {
  SolveLine();
  struct Case {
    float length, rise;
    bool reported;
  };
  for (const Case& c : {Case{20.0f, 20.0f, false}, Case{20.0f, 20.019f, false}, Case{20.0f, 20.03f, true}}) {
    form->LST_GeneralWarnings.clear();
    CPipe& pipe = PipeAt(2);
    pipe.ClearAllLengthSegments();
    pipe.AddLengthSegment(c.length, c.rise);
    SOLVMOD::WarnLengthShorterThanRise();
    EXPECT_EQ(!Messages().empty(), c.reported) << c.rise;
  }
}

}  // namespace

namespace {

class ExtendedTimeHost : public CJctHost {
 public:
  std::int16_t AnalysisType() const override { return 0; }
};

class OverallValuesTest : public WarningsTest {
 protected:
  std::vector<std::string> Output() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->LST_GeneralOutput.listCount(); ++i) lines.push_back(form->LST_GeneralOutput.list(i));
    return lines;
  }
  static std::string Number(double value) { return COMPDATA::FormatNumberForOutput(value, value, value, -1); }
};

TEST_F(OverallValuesTest, TotalsAndPressureExtremesOfASteadyRun) {
  SolveLine();
  const double flow = PipeNo(1).OutputFlowPipe;
  SOLVMOD::WriteFlowTotals();
  SOLVMOD::WritePressureExtremes();
  // The highest static pressure is at pipe 1's inlet (30 psia less its dynamic pressure), the
  // lowest at pipe 3's outlet (14.7 psia less the same dynamic pressure: all pipes are alike).
  const double dynamic = HandDynamic(flow, 1.0);
  const std::vector<std::string> lines = Output();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Total Inflow= " + Number(flow) + " lbm/sec");
  EXPECT_EQ(lines[1], "Total Outflow= " + Number(flow) + " lbm/sec");
  // The pressures are shown to the output's digits: compare their numbers.
  auto valueIn = [](const std::string& line) { return std::stod(line.substr(line.find(" is ") + 4)); };
  EXPECT_EQ(lines[2].substr(0, 27), "Maximum Static Pressure is ");
  EXPECT_NEAR(valueIn(lines[2]), 30.0 - dynamic, 0.01);
  EXPECT_EQ(lines[2].substr(lines[2].find(" psia")), " psia at Pipe 1 Inlet");
  EXPECT_NEAR(valueIn(lines[3]), 14.7 - dynamic, 0.01);
  EXPECT_EQ(lines[3].substr(lines[3].find(" psia")), " psia at Pipe 3 Outlet");
}

TEST_F(OverallValuesTest, TemperatureExtremesAndNothingInExtendedTime) {
  SolveLine();
  COMPDATA::InputPrefs.PreferredUnits[7] = "deg. F";
  for (std::int16_t j = 1; j <= 4; ++j) JctNo(j).OutputTemperatureStag = 530.0;
  JctNo(3).OutputTemperatureStag = 560.0;
  JctNo(4).SolutionStatus = 8;  // no solution: never named
  JctNo(4).OutputTemperatureStag = 900.0;
  SOLVMOD::WriteTemperatureExtremes();
  EXPECT_EQ(Output(), (std::vector<std::string>{
                          "Maximum Static Temperature is " + Number(100.33) + " deg. F at Junction 3 Inlet",
                          "Minimum Static Temperature is " + Number(70.33) + " deg. F at Junction 1 Inlet",
                      }));
  form->LST_GeneralOutput.clear();
  ExtendedTimeHost host;
  JunctionModel::SetHost(&host);
  SOLVMOD::WriteFlowTotals();
  SOLVMOD::WritePressureExtremes();
  SOLVMOD::WriteTemperatureExtremes();
  JunctionModel::SetHost(nullptr);
  EXPECT_TRUE(Output().empty());
}

}  // namespace
