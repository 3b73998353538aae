// The General tab after a run: the title block and run statistics, the run status lines in both
// lists, the settings notices (tee split, gravity, balances, variable density), the multiple
// scenario note and the warning level the lines leave behind.
#include "tests/output/OutputValuesFixture.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctPump.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"

#include <algorithm>
#include <memory>

namespace {

// Builds small piping models, sets the global options a notice depends on, writes the General
// output and compares the text of the general and warnings lists and the warning level of a loaded
// output window. Control runs from the fixture's setup through a solve or hand-set globals to the
// writer, and the lists are then read back as plain strings. The writer takes its input from
// globals that outlive a test, so setup starts from defaults and teardown puts values back. The
// list readers return copies, so a test has to read again after each write to see new lines.
std::vector<std::string> Lines(const ui::ListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
  return lines;
}

// Compares the whole line, so a line with extra text behind the expected words does not count as
// found.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives the first line that starts with the prefix: rfind with position 0 can match only at the
// line's beginning. Returns -1 when there is none, so callers check the result before using it as
// an index.
int IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

class GeneralOutputTest : public OutputValuesFixture {
 protected:
  // The base setup runs first, then the output options return to their defaults, and only then are
  // the units set. The form is loaded last, with the preferences already in place.
  void SetUp() override {
    OutputValuesFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::InputPrefs.PreferredUnits[5] = "lbm/sec";
    COMPDATA::InputPrefs.PreferredUnits[6] = "psia";
    COMPDATA::InputPrefs.FlowRateType = 1;
    // The manager is created only when there is none, and teardown keeps it. Scenarios added by
    // one test are therefore still there for the next, which is why tests that count scenarios
    // clear them first.
    if (!COMPDATA::ScenarioManager) COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    // The form goes first, while the harness it was built on and the base fixture's state still
    // exist.
    form.reset();
    SOLVMOD::ClearMSOutputs();
    SOLVMOD::RunStatus = 0;
    SOLVMOD::ExecutionSeconds = 0.0f;
    SOLVMOD::UserStoppedOptimization = false;
    // A negative split stands for no user value: the tee split test expects no line for -1.
    GLOBAL::UserMinFlowSplitTee = -1.0f;
    GLOBAL::UseStaticPressureAtDeadTee = false;
    COMPDATA::SysProps.Gravity = 1.0f;
    COMPDATA::SysProps.PropertyVariation = 0;
    // Replacing the whole structure also undoes single fields changed by tests, such as
    // KeepHistory, FlowBalance and EnergyBalance.
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::InputPrefs = InputPrefsData{};
    OUTPUT::InitOutputParams();
    OutputValuesFixture::TearDown();
  }
  // 24.7 psia -> pipe 1 -> 14.7 psia.
  void SolveOnePipe() {
    // The drop of 24.7 - 14.7 = 10 psi and the pipe's 1.0 and 1000.0 are used again in the
    // hand-calculated flow of the first test, so the two places have to change together.
    Pressure(1, 24.7);
    Pressure(2, 14.7);
    Line(1, 1, 2, 1.0, 1000.0);
    Solve();
  }
  std::vector<std::string> General() const { return Lines(form->LST_GeneralOutput); }
  std::vector<std::string> Warnings() const { return Lines(form->LST_GeneralWarnings); }

  // Declared before the form because members are destroyed in reverse order; the form holds on to
  // this harness and must not outlive it.
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

// A solved model shown after a run: the title block, the run statistics with their counts, the
// overall flows by hand and the closing line of an empty warnings list.
TEST_F(GeneralOutputTest, ViewResultsWritesTheGeneralOutputOfASolvedModel) {
  SolveOnePipe();
  // The blanks around the title are deliberate: the expected line has them trimmed.
  COMPDATA::OutputControl.AnalysisTitle = "  Cooling loop  ";
  GLOBAL::ModelFilePath = "loop.mdl";
  SOLVMOD::ExecutionSeconds = 12.344f;
  bool scenarioSwitch = false, newRun = true, full = true;
  std::int32_t step = -1;
  SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);

  const std::vector<std::string> general = General();
  // Stops the test before the fixed indexes 0 to 5 are read from a list that is too short.
  ASSERT_GE(general.size(), 6u);
  EXPECT_EQ(general[0], "Title: Cooling loop");
  // The run date and the version differ from run to run, so only the start of these lines is
  // compared.
  EXPECT_EQ(general[1].rfind("Analysis run on: ", 0), 0u);
  EXPECT_EQ(general[2].rfind("Application version: ", 0), 0u);
  EXPECT_EQ(general[3], "Input File: loop.mdl");
  EXPECT_EQ(general[4].rfind("Output File: ", 0), 0u);  // one scenario: no scenario line
  // A line of one blank ends the title block. It is not the same as the empty line that precedes
  // the overall values, and the comparisons tell the two apart.
  EXPECT_EQ(general[5], " ");
  EXPECT_TRUE(Has(general, "Execution Time= 12.34 seconds"));
  EXPECT_TRUE(Has(general, "Number Of Pipes= 1"));
  EXPECT_TRUE(Has(general, "Number Of Junctions= 2"));
  EXPECT_TRUE(Has(general, "Optimization Level= No Optimization"));
  EXPECT_TRUE(Has(general, "Matrix Method= Gaussian Elimination"));
  const int inflow = IndexOf(general, "Total Inflow= ");
  // At least 1 rather than 0, because the line before the inflow is read next.
  ASSERT_GE(inflow, 1);
  EXPECT_EQ(general[static_cast<std::size_t>(inflow) - 1], "");  // the overall values open with an empty line
  // The pressure drop is resistance times flow squared, so the flow is the square root of 10 psi
  // over the pipe's resistance. The written value may differ from it by 0.1 %.
  const double m = std::sqrt(10.0 / HandResistance(0.02, 1.0, 1000.0));
  // "Total Inflow= " is 14 characters long; stod reads the number after it and ignores the unit
  // text that follows.
  EXPECT_NEAR(std::stod(general[static_cast<std::size_t>(inflow)].substr(14)), m, m * 1e-3);
  EXPECT_GT(IndexOf(general, "Maximum Static Pressure is "), inflow);
  // The solution control and fluid model sections sit between the run statistics and the overall values.
  const int tolerance = IndexOf(general, "Pressure/Head Tolerance= ");
  const int fluidModel = IndexOf(general, "Constant Fluid Property Model");
  // A missing section has index -1 and fails this chain of comparisons, so it checks presence as
  // well as order.
  EXPECT_GT(tolerance, IndexOf(general, "Matrix Method= "));
  EXPECT_GT(fluidModel, tolerance);
  EXPECT_GT(inflow, fluidModel);

  ui::TabStrip& tabs = form->TBS_OutputGeneral;
  ASSERT_GE(tabs.count(), 2);
  // Tabs are numbered from 1 here, so a count of 2 makes both tab 1 and tab 2 readable.
  EXPECT_EQ(tabs.tab(1).key, "General");
  EXPECT_EQ(tabs.tab(2).key, "Warnings");
  EXPECT_EQ(Warnings(), std::vector<std::string>{"No Warnings"});
  EXPECT_EQ(form->WarningLevel(), 0);
}

// The scenario line appears only with more than one scenario, between the input and output files.
TEST_F(GeneralOutputTest, ScenarioLineOnlyWithSeveralScenarios) {
  SolveOnePipe();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base", "", "", 0, 0));
  SOLVMOD::WriteGeneralOutput();
  EXPECT_EQ(IndexOf(General(), "Scenario: "), -1);

  ASSERT_TRUE(manager.AddScenario("Summer", "Base", "", 0, 0));
  // The second write has to start the list afresh. If the first write's lines still stood in
  // front, the search would find the old input line, which has no scenario line behind it.
  SOLVMOD::WriteGeneralOutput();
  const std::vector<std::string> general = General();
  const int input = IndexOf(general, "Input File: ");
  ASSERT_GE(input, 0);
  EXPECT_EQ(general[static_cast<std::size_t>(input) + 1], "Scenario: " + manager.ActiveScenario()->FullPath());
  EXPECT_EQ(general[static_cast<std::size_t>(input) + 2].rfind("Output File: ", 0), 0u);
  // Leaves the shared manager with a single scenario, so that later tests get no scenario line in
  // their title block.
  manager.ClearAllScenarios();
  manager.AddScenario("Base", "", "", 0, 0);
}

TEST_F(GeneralOutputTest, RunStatusLinesInBothLists) {
  SolveOnePipe();
  struct Case {
    std::int16_t status;
    std::vector<std::string> lines;  // in both lists, in order
  };
  // Status 0 expects no lines at all, while -3 and -105 each expect two, in this order and in both
  // lists.
  const Case cases[] = {
      {0, {}},
      {-3,
       {"*** ERROR*** ",
        "***WARNING*** These results do not represent a converged solution. Use only for error resolution "
        "purposes."}},
      {-105,
       {"*** CRITICAL WARNING*** No feasible design found for the continuous optimization problem.",
        "*** CRITICAL WARNING*** These results do not represent a valid optimized solution. See Pipe or Junction "
        "Constraint tables for a list of violated constraints. Use only for error resolution purposes."}},
  };
  for (const Case& c : cases) {
    SOLVMOD::RunStatus = c.status;
    SOLVMOD::WriteGeneralOutput();
    const std::vector<std::string> general = General();
    const std::vector<std::string> warnings = Warnings();
    const int at = IndexOf(general, "Output File: ");
    ASSERT_GE(at, 0);
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      // The status lines follow the output file line directly. For -3 they stand at offsets 1 and
      // 2, and the closing blank line checked below stands at offset 3; for status 0 that blank is
      // at offset 1.
      EXPECT_EQ(general[static_cast<std::size_t>(at) + 1 + i], c.lines[i]) << c.status;
      ASSERT_GT(warnings.size(), i);
      EXPECT_EQ(warnings[i], c.lines[i]) << c.status;
    }
    EXPECT_EQ(general[static_cast<std::size_t>(at) + 1 + c.lines.size()], " ") << c.status;
    // For -3 the level is 4 although its second line is only a warning: the more severe first line
    // decides.
    EXPECT_EQ(form->WarningLevel(), c.lines.empty() ? 0 : 4) << c.status;
  }
}

TEST_F(GeneralOutputTest, ExecutionTimeFormsAroundOneMinute) {
  SolveOnePipe();
  COMPDATA::SolutionControl.KeepHistory = 1;
  // Below one minute only seconds are written. From 75.5 s the expected form is minutes and
  // seconds, 75.5 - 60 = 15.50, followed by the total in brackets.
  const std::pair<float, std::string> cases[] = {
      {59.99f, "Execution Time= 59.99 seconds   (Iteration History was ON)"},
      {75.5f, "Execution Time= 1:15.50 (75.50 seconds)   (Iteration History was ON)"},
  };
  for (const auto& [seconds, line] : cases) {
    SOLVMOD::ExecutionSeconds = seconds;
    SOLVMOD::WriteGeneralOutput();
    EXPECT_TRUE(Has(General(), line)) << seconds;
  }
  // Without the tolerances section there are no run statistics.
  COMPDATA::OutputControl.ShowToleranceSection = false;
  SOLVMOD::WriteGeneralOutput();
  EXPECT_EQ(IndexOf(General(), "Execution Time"), -1);
}

TEST_F(GeneralOutputTest, TeeFlowSplitLineWithinItsRange) {
  SolveOnePipe();
  // An empty text means that no line is expected. Zero is a valid split and is shown, 0.1 is still
  // inside the range, and -1 and 0.15 lie outside it.
  const std::pair<float, std::string> cases[] = {{0.0f, "0"}, {0.1f, "0.1"}, {-1.0f, ""}, {0.15f, ""}};
  for (const auto& [split, text] : cases) {
    GLOBAL::UserMinFlowSplitTee = split;
    SOLVMOD::WriteGeneralOutput();
    const int at = IndexOf(General(), "User minimum tee flow split = ");
    // Checks both directions at once: the line must be there for a split in range and absent
    // otherwise.
    ASSERT_EQ(at >= 0, !text.empty()) << split;
    if (at >= 0) {
      EXPECT_EQ(General()[static_cast<std::size_t>(at)], "User minimum tee flow split = " + text);
      EXPECT_EQ(General()[static_cast<std::size_t>(at) - 1], " ");  // its own group
    }
  }
}

TEST_F(GeneralOutputTest, GravityNoticesByRatioAndPumpKind) {
  // The returned value is used as an index into the junction list, not as a junction number.
  const std::int16_t pump = SolvedPumpLine();
  COMPDATA::JctTypeCounts[17] = 1;
  // The type list counts from 1, so slot 0 is a null filler and the count of 1 refers to the pump
  // in slot 1. The entry is a plain pointer; the junction list keeps ownership.
  GLOBAL::JctTypeLists[17] = {nullptr, GLOBAL::JctList[static_cast<std::size_t>(pump)].get()};
  const std::string fixedFlow =
      "***CAUTION*** Head rise across fixed flow pumps is referenced to system g level. To obtain standard head "
      "rise, divide the displayed head rise by the g level.";
  const std::string zeroG =
      "***CAUTION*** Head loss, head rise, hydraulic gradeline and energy gradeline output does not have meaning "
      "for zero g systems.";
  struct Case {
    float ratio;
    std::int16_t pumpType;  // 1 fixed volumetric flow, 0 a pump curve
    // Points at one of the two texts above, or is null when neither is expected. The checks
    // compare addresses, so a case has to refer to those very strings.
    const std::string* line;
  };
  // The fixed flow notice needs both a fixed flow pump and a ratio that is neither 0 nor 1: at 0.5
  // it appears for type 1 but not for type 0, and at 1.0 it does not appear even for type 1.
  const Case cases[] = {
      {1.0f, 1, nullptr}, {0.0f, 0, &zeroG}, {0.5f, 1, &fixedFlow}, {0.5f, 0, nullptr},
  };
  CJctPump& model = *GLOBAL::JctList[static_cast<std::size_t>(pump)]->TypedSlot<CJctPump>(17);
  for (const Case& c : cases) {
    COMPDATA::SysProps.Gravity = c.ratio;
    model.SetPumpType(c.pumpType);
    SOLVMOD::WriteGeneralOutput();
    const std::vector<std::string> warnings = Warnings();
    EXPECT_EQ(Has(warnings, fixedFlow), c.line == &fixedFlow) << c.ratio;
    EXPECT_EQ(Has(warnings, zeroG), c.line == &zeroG) << c.ratio;
    EXPECT_EQ(form->WarningLevel() >= 2, c.line != nullptr) << c.ratio;
  }
  model.SetPumpType(0);
}

TEST_F(GeneralOutputTest, DisabledBalancesAreCriticalWarnings) {
  SolveOnePipe();
  const std::string mass = "***CRITICAL WARNING*** Global mass balance disabled by user in Solution Control window";
  const std::string energy = "***CRITICAL WARNING*** Global energy balance disabled by user in Solution Control window";
  COMPDATA::SolutionControl.FlowBalance = false;
  // Stays off through both halves of the test. The energy notice appears only once the property
  // variation is set to 2, which shows that the setting alone is not enough.
  COMPDATA::SolutionControl.EnergyBalance = false;
  SOLVMOD::WriteGeneralOutput();
  EXPECT_TRUE(Has(Warnings(), mass));
  EXPECT_FALSE(Has(Warnings(), energy));  // no heat-transfer model
  EXPECT_EQ(form->WarningLevel(), 4);

  COMPDATA::SolutionControl.FlowBalance = true;
  COMPDATA::SysProps.PropertyVariation = 2;
  SOLVMOD::WriteGeneralOutput();
  EXPECT_FALSE(Has(Warnings(), mass));
  EXPECT_TRUE(Has(Warnings(), energy));
}

// A variable-density model that shows a grade line warns; a later caution leaves the level at 3.
TEST_F(GeneralOutputTest, VariableDensityWarningAndLevelOnlyGrows) {
  SolveOnePipe();
  const std::string line =
      "***WARNING*** HGL, EGL and head loss results may not be meaningful for variable density systems.";
  COMPDATA::SysProps.PropertyVariation = 1;
  COMPDATA::SysProps.Gravity = 0.0f;  // adds a caution after the warning
  SOLVMOD::WriteGeneralOutput();
  EXPECT_FALSE(Has(Warnings(), line));  // no grade line shown

  // A reference to the global table, so the parameter added next is seen by the writer.
  OutputControlData::ChosenParams& list = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  list.Add(27, "feet");
  OUTPUT::MarkSelectedParams(*OUTPUT::OutputParamsOfKind(OUTPUT::kPipeTable),
                             static_cast<std::int16_t>(OUTPUT::OutputParamsOfKind(OUTPUT::kPipeTable)->size() - 1),
                             list, list.Count());
  // Confirms that the marking took effect, so that a failure below concerns the notice and not the
  // preparation.
  ASSERT_TRUE(OUTPUT::IsPipeOutputParamShown(27));
  SOLVMOD::WriteGeneralOutput();
  EXPECT_TRUE(Has(Warnings(), line));
  EXPECT_EQ(form->WarningLevel(), 3);
  COMPDATA::SysProps.AlwaysUseConstantDensity = true;
  SOLVMOD::WriteGeneralOutput();
  EXPECT_FALSE(Has(Warnings(), line));
  // Put back here because the fixture's teardown does not reset this field.
  COMPDATA::SysProps.AlwaysUseConstantDensity = false;
}

// Multiple-scenario output with no scenario chosen: the note closes the general list and the
// caution with an empty line opens the warnings list, whatever came before.
TEST_F(GeneralOutputTest, MultiScenarioOutputWithoutEntriesNotes) {
  SolveOnePipe();
  // Gives the warnings list a line that would come first if the caution were simply appended, and
  // sets the level of 4 that the later caution must not lower.
  COMPDATA::SolutionControl.FlowBalance = false;  // a warning written before the note
  COMPDATA::OutputControl.MultiScenOutput = 1;
  SOLVMOD::ClearMSOutputs();
  SOLVMOD::NumMSTransientOutputs = 0;
  SOLVMOD::WriteGeneralOutput();
  const std::string note = "Note: No scenarios have been set in the Multi-Scenario Output display.";
  const std::vector<std::string> general = General();
  ASSERT_GE(general.size(), 2u);
  EXPECT_EQ(general[general.size() - 2], " ");
  EXPECT_EQ(general.back(), note);
  const std::vector<std::string> warnings = Warnings();
  // Three lines at least: the caution, its empty line and the mass balance warning that was pushed
  // down.
  ASSERT_GE(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "***CAUTION*** " + note);
  EXPECT_EQ(warnings[1], "");
  EXPECT_EQ(form->WarningLevel(), 4);
}

// Paper-stock data: each stock of the pipes once; with constant properties the system's model.
TEST_F(GeneralOutputTest, PulpStockDataOfTheModelsInUse) {
  Pressure(1, 24.7);
  Pressure(2, 14.7);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 1, 3, 1.0, 100.0);
  // Both pipes get the same model and stock, yet one data line is expected: a stock is listed
  // once, not once per pipe.
  for (std::int16_t p = 1; p <= 2; ++p) PipeAt(p).ViscosityData().SetViscosityModel(1);  // Duffy, stock 0
  COMPDATA::SysProps.PropertyVariation = 1;
  SOLVMOD::WritePulpStockData();
  EXPECT_EQ(General(), (std::vector<std::string>{
                           "", "Duffy Data Used:",
                           "     Bleached kraft pine dried and reslurried - PVC pipe, alpha= 0.31, beta= 1.81, "
                           "gamma= -1.34, k= 970, sigma= 1.5, K'= 0.24"}));

  // Emptied by hand so that the size of 3 and the indexes below count only the second write.
  form->LST_GeneralOutput.clear();
  // The pipes keep their own model from above, so the different heading expected below shows that
  // the system's model is now the one used.
  COMPDATA::SysProps.PropertyVariation = 0;
  if (!COMPDATA::SysProps.ViscosityModel) COMPDATA::SysProps.ViscosityModel = std::make_unique<CViscosityModel>();
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(2);
  COMPDATA::SysProps.ViscosityModel->PulpType = 4;
  SOLVMOD::WritePulpStockData();
  ASSERT_EQ(General().size(), 3u);
  EXPECT_EQ(General()[1], "Brecht & Heller Data Used:");
  // The ending ", k= 1.42" is 9 characters long, so only the tail of the line is compared.
  EXPECT_EQ(General()[2].substr(General()[2].size() - 9), ", k= 1.42");
  COMPDATA::SysProps.ViscosityModel->SetViscosityModel(0);
}

// Chosen scenarios whose results could not be shown are listed with their reasons under one
// heading; a scenario shown (code 0) is not listed.
TEST_F(GeneralOutputTest, ScenariosThatCouldNotBeShownWithTheirReasons) {
  SolveOnePipe();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  manager.ClearAllScenarios();
  ASSERT_TRUE(manager.AddScenario("Base", "", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Summer", "Base", "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Winter", "Base", "", 0, 0));
  // The output list keeps the order of adding, not of scenario numbers: Winter (3), Base (1),
  // Summer (2).
  manager.AddOutputScenario(3, 0xFFC0C0, true);
  manager.AddOutputScenario(9, 0, false);  // no such scenario: not added
  manager.AddOutputScenario(1, 0, false);
  manager.AddOutputScenario(2, 0, false);
  ASSERT_EQ(manager.NumMSOutputScenarios(), 3);
  // The first argument is a position in the output list, not a scenario number. Position 1 is
  // Winter and position 3 is Summer; Base, at position 2, keeps code 0 and stays out of the list
  // of failures.
  manager.SetMSOutputScenarioError(1, 1);
  manager.SetMSOutputScenarioError(3, 77);
  manager.SetMSOutputScenarioError(4, 2);  // outside the list: ignored
  COMPDATA::OutputControl.MultiScenOutput = 1;
  SOLVMOD::ClearMSOutputs();
  SOLVMOD::NumMSTransientOutputs = 0;
  SOLVMOD::WriteGeneralOutput();
  const std::vector<std::string> general = General();
  const int heading = IndexOf(general, "===== The Following Scenarios Could Not Be Shown In The Output =====");
  // Greater than 0 because the blank line before the heading is read next.
  ASSERT_GT(heading, 0);
  EXPECT_EQ(general[static_cast<std::size_t>(heading - 1)], " ");
  ASSERT_GE(general.size(), static_cast<std::size_t>(heading) + 3);
  EXPECT_EQ(general[static_cast<std::size_t>(heading + 1)], "   Base/Winter -- The output file could not be opened");
  EXPECT_EQ(general[static_cast<std::size_t>(heading + 2)], "   Base/Summer -- Incompatible output file");
  EXPECT_EQ(IndexOf(general, "   Base -- "), -1);
  // Number 0 with the last argument true leaves the output list empty, which also clears the
  // shared manager's choice for later tests. Asking for the error of a position that no longer
  // exists gives 0.
  manager.AddOutputScenario(0, 0, true);
  EXPECT_EQ(manager.NumMSOutputScenarios(), 0);
  EXPECT_EQ(manager.MSOutputScenarioError(1), 0);
}

}  // namespace
