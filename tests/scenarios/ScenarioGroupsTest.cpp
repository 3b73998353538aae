// The settings groups of scenarios: what a base scenario and its children write, what a child
// inherits, and how damaged lines are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

class ScenarioGroupsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    manager.AddScenario("Pump B", "Base Scenario", "", 0, 0);
    base = manager.Scenario(1);
    child = manager.Scenario(2);
    base->ScenarioSysProps.FluidDensity = 55.5f;
    base->ScenarioSysProps.FluidDensityUnits = "lbm/ft3";
    base->ScenarioSysProps.FluidTemperature = 60.0f;
    base->ScenarioSysProps.FluidTemperatureUnits = "deg. F";
    base->ScenarioSolutionControl.MaxIterations = 500;
    base->UpdateCurrentScenarioSettings(false);
    base->UpdateCurrentScenarioSysProps(false);
    base->UpdateCurrentScenarioOutputData(false);
    child->BuildScenarioUDTs(manager, true);
  }

  static std::vector<std::string> Names(const CScenarioLineSet& lines) {
    return std::vector<std::string>(lines.Names.begin() + 1, lines.Names.end());
  }

  // Replaces the child's settings lines with one line and applies them onto a fresh record.
  std::string ApplySettings(const std::string& name, const std::string& value, SolutionControlData& record) {
    child->SettingsLines.Clear();
    child->SettingsLines.Add(name, value);
    std::string errText;
    child->ApplyScenarioSettings(*child, record, errText);
    return errText;
  }

  CScenarioManager manager;
  CScenario* base = nullptr;
  CScenario* child = nullptr;
};

TEST_F(ScenarioGroupsTest, AChildWritesOnlyWhatDiffersFromItsParent) {
  // The child inherits the base scenario's values.
  EXPECT_EQ(child->ScenarioSysProps.FluidDensity, 55.5f);
  EXPECT_EQ(child->ScenarioSolutionControl.MaxIterations, 500);
  child->ScenarioSysProps.FluidTemperature = 90.0f;
  child->UpdateCurrentScenarioSettings(false);
  child->UpdateCurrentScenarioSysProps(false);
  child->UpdateCurrentScenarioOutputData(false);
  EXPECT_EQ(Names(child->FluidLines), (std::vector<std::string>{"Temperature", "FluidGroupsApplied"}));
  EXPECT_EQ(child->FluidLines.Values[1], "90,deg. F");
  EXPECT_EQ(Names(child->SettingsLines),
            (std::vector<std::string>{"ChecklistFlags", "AnalysisType", "VRK Access", "SLRModel", "HPages", "VPages",
                                      "HSCValue", "VSCValue", "Zoom", "OutputFile"}));
  EXPECT_EQ(child->OutputLines.Count(), 0);
  // The base scenario writes every key.
  EXPECT_EQ(base->SettingsLines.Count(), 36);

  std::string out;
  child->WriteScenarioSettings(out, 2);
  child->WriteScenarioFluids(out, 2);
  child->WriteScenarioOutput(out, 2);
  EXPECT_EQ(out.find("\r\n[SETTINGS -- SCENARIO #2 -- Pump B]\r\nChecklistFlags= -1, -1, 0, 0, -1, 0, -1\r\n"), 0u);
  EXPECT_NE(out.find("\r\n[FLUID DATA -- SCENARIO #2 -- Pump B]\r\nTemperature= 90,deg. F\r\nFluidGroupsApplied= 0,\r\n"),
            std::string::npos);
  EXPECT_EQ(out.find("[OUTPUT"), std::string::npos);

  // Read back through the lines, the child's own value wins and the rest is inherited.
  child->BuildScenarioUDTs(manager, true);
  EXPECT_EQ(child->ScenarioSysProps.FluidTemperature, 90.0f);
  EXPECT_EQ(child->ScenarioSysProps.FluidDensity, 55.5f);
  EXPECT_EQ(child->ParentSysProps.FluidTemperature, 60.0f);
}

TEST_F(ScenarioGroupsTest, SettingsLinesSetTheRecordOrNameWhatCannotBeRead) {
  struct Case {
    const char* name;
    const char* value;
    const char* error;
    std::int16_t presAbsTolType;
    float vsm;
  };
  const Case cases[] = {
      {"PresAbsTol", "0.5,feet", "", 0, 2.0f},
      {"PresAbsTol", "0.1,psi", "", 1, 2.0f},
      // A value that holds no number reads as 0; only an empty one cannot be read.
      {"PresAbsTol", "half,feet", "", 0, 2.0f},
      {"PresAbsTol", ",feet", "Can't determine value and units for Absolute Pressure Tolerance", 9, 2.0f},
      {"ChecklistFlags", "-1, x, 0", "Parsing ChecklistFlags", 9, 2.0f},
      {"VsmMultiplier", "2.5", "", 9, 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "= " + c.value);
    SolutionControlData record;
    record.PresAbsTolType = 9;
    EXPECT_EQ(ApplySettings(c.name, c.value, record), c.error);
    EXPECT_EQ(record.PresAbsTolType, c.presAbsTolType);
    EXPECT_EQ(record.VsmMultiplier, c.vsm);
  }
  // A missing analysis kind is a steady-state run.
  SolutionControlData record;
  child->AnalysisType = 0;
  ApplySettings("Zoom", "2", record);
  EXPECT_EQ(child->AnalysisType, 1);
  EXPECT_EQ(child->Zoom, 2.0f);
}

TEST_F(ScenarioGroupsTest, HostileCountsAreRefusedBeforeAnythingIsMade) {
  SysPropsData props;
  props.FluidDensity = 7.0f;
  std::vector<std::string> groups;
  std::string errText;
  child->FluidLines.Clear();
  child->FluidLines.Add("NUMBER OF FLUIDS", "40000");
  child->FluidLines.Add("DENSITY", "8,lbm/ft3");
  child->ApplyScenarioFluidData(*child, props, groups, errText);
  EXPECT_EQ(errText, "Number of Fluids");
  EXPECT_EQ(props.NumFluids, 0);
  EXPECT_EQ(props.FluidDensity, 7.0f);  // nothing after the refused count is read

  struct Case {
    const char* count;
    const char* types;
    const char* units;  // nullptr: no units line
    const char* error;
    std::size_t made;
    std::int16_t secondType;  // of the second record when made
  };
  // A list too short for the count stops the reading there: the lists before it are set.
  const Case cases[] = {
      {"2", "1,3", nullptr, "", 2, 3},
      {"2", "5,6", "psi", "Not enough data for Jct Delta Units", 2, 6},
      {"2", "1", nullptr, "Not enough data for Jct Delta Type", 2, 0},
      {"-1", "1", nullptr, "Not enough data for Num Jct Deltas", 0, 0},
      {"99999", "1", nullptr, "Not enough data for Num Jct Deltas", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Num Jct Deltas= ") + c.count + ", types " + c.types);
    child->OutputLines.Clear();
    child->OutputLines.Add("NUM JCT DELTAS", c.count);
    child->OutputLines.Add("JCT DELTA TYPE", c.types);
    if (c.units != nullptr) child->OutputLines.Add("JCT DELTA UNITS", c.units);
    child->OutputLines.Add("JCT DELTA UPSTREAM", "4,-5");
    OutputControlData record;
    std::vector<JctDeltaData> deltas;
    child->ApplyScenarioOutputData(*child, record, deltas, errText);
    EXPECT_EQ(errText, c.error);
    ASSERT_EQ(deltas.size(), c.made);
    if (c.made == 2) {
      EXPECT_EQ(deltas[1].ParamId, c.secondType);
      // The upstream list comes after a short list: it is not read then.
      EXPECT_EQ(deltas[1].Jct1, c.error[0] == '\0' ? -5 : 0);
    }
  }
}

TEST_F(ScenarioGroupsTest, AtmosphereNotGivenIsTheStandardOne) {
  // A scenario without an atmospheric pressure does not keep the one of the scenario shown before.
  struct Case {
    const char* value;
    float psia;
  };
  const Case cases[] = {{"0,None", 14.696f}, {"1,atm", 14.696f}, {"10,psia", 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SysPropsData props;
    props.AtmPressurePsia = 12.0f;
    std::vector<std::string> groups;
    std::string errText;
    child->FluidLines.Clear();
    child->FluidLines.Add("ATMOSPHERIC PRESSURE", c.value);
    child->ApplyScenarioFluidData(*child, props, groups, errText);
    EXPECT_NEAR(props.AtmPressurePsia, c.psia, 0.001f);
  }
}

TEST_F(ScenarioGroupsTest, FluidGroupNamesKeepTheirCommas) {
  child->ScenarioFluidGroupsApplied = {"North, upper", "South"};
  child->UpdateCurrentScenarioSysProps(false);
  EXPECT_EQ(child->FluidLines.Values[static_cast<std::size_t>(child->FluidLines.Count())],
            "2,North\x15 upper,South");
  std::vector<std::string> groups{"old"};
  SysPropsData props;
  std::string errText;
  child->ApplyScenarioFluidData(*child, props, groups, errText);
  EXPECT_EQ(groups, (std::vector<std::string>{"North, upper", "South"}));
}

TEST_F(ScenarioGroupsTest, SameAsParentTakesOnlyTheChosenPart) {
  child->ParentSolutionControl.FlowRelaxation = 0.5f;
  child->ParentSolutionControl.MaxIterations = 77;
  child->ParentSolutionControl.FlowRelTol = 0.01f;
  struct Case {
    int level;
    float relaxation;
    std::int32_t iterations;
    float tolerance;
  };
  for (const Case c : {Case{2, 0.5f, 9, 0.2f}, Case{3, 1.0f, 77, 0.2f}, Case{1, 1.0f, 9, 0.01f},
                       Case{0, 0.5f, 77, 0.01f}}) {
    SCOPED_TRACE(c.level);
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.MaxIterations = 9;
    COMPDATA::SolutionControl.FlowRelTol = 0.2f;
    child->SetSettingsSameAsParent(c.level);
    EXPECT_EQ(COMPDATA::SolutionControl.FlowRelaxation, c.relaxation);
    EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, c.iterations);
    EXPECT_EQ(COMPDATA::SolutionControl.FlowRelTol, c.tolerance);
  }

  // The system data level takes gravity and leaves the fluid data.
  COMPDATA::SysProps = SysPropsData();
  COMPDATA::SysProps.FluidDensity = 1.0f;
  child->ParentSysProps.Gravity = 0.25f;
  child->SetSysPropsSameAsParent(3);
  EXPECT_EQ(COMPDATA::SysProps.Gravity, 0.25f);
  EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 1.0f);
  child->SetSysPropsSameAsParent(1);
  EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 55.5f);

  // A parent's time step in minutes: the step and its seconds follow, the start stays.
  child->ParentTransientControl.TimeStep = 2.0f;
  child->ParentTransientControl.TimeStepUnits = "minutes";
  COMPDATA::TransientControl = TransientControlData{};
  COMPDATA::TransientControl.StartTime = 5.0f;
  child->SetTransientControlSameAsParent(3);
  EXPECT_EQ(COMPDATA::TransientControl.TimeStepSec, 120.0f);
  EXPECT_EQ(COMPDATA::TransientControl.StartTime, 5.0f);

  // The pipe parameters level takes the parent's pipe table and leaves the number format.
  child->ParentOutputControl.Tables[OutputControlData::Pipes].Clear();
  child->ParentOutputControl.Tables[OutputControlData::Pipes].Add(3, "gal/min");
  child->ParentOutputControl.Digits = 2;
  COMPDATA::OutputControl = OutputControlData{};
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(7, "feet/sec");
  child->SetOutputDataSameAsParent(1);
  const OutputControlData::ChosenParams& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  ASSERT_EQ(pipes.Count(), 1);
  EXPECT_EQ(pipes.Params[1], 3);
  EXPECT_EQ(pipes.Units[1], "gal/min");
  EXPECT_EQ(COMPDATA::OutputControl.Digits, 4);
  child->SetOutputDataSameAsParent(12);
  EXPECT_EQ(COMPDATA::OutputControl.Digits, 2);
}

// The visual report's Same As Parent takes the chosen part of the parent's settings (the output
// pipe list without its units), and a renamed fluid group follows into every scenario's lists and
// its own "FluidGroupsApplied" line.
TEST_F(ScenarioGroupsTest, VisualReportSameAsParentAndRenamedFluidGroups) {
  VisualReportPrefsData& parent = child->ParentVisualReportPrefs;
  parent.NumDigits = 5;
  parent.TextFontSize = 14.0f;
  parent.NumPipeParams[1] = 1;
  parent.PipeParams[1][1] = 7;
  parent.PipeParamUnits[1][1] = "feet/sec";
  VisualReportPrefsData& working = GRAPHICS::VisualReportPrefs;
  working = VisualReportPrefsData{};
  working.NumPipeParams[1] = 2;
  working.PipeParams[1][1] = 3;
  working.PipeParams[1][2] = 14;
  working.PipeParamUnits[1][1] = "gal/min";
  child->SetVRDataSameAsParent(1, 1);
  EXPECT_EQ(working.NumPipeParams[1], 1);
  EXPECT_EQ(working.PipeParams[1][1], 7);
  EXPECT_EQ(working.PipeParams[1][2], 0);
  EXPECT_EQ(working.PipeParamUnits[1][1], "gal/min");
  EXPECT_EQ(working.NumDigits, 2);
  child->SetVRDataSameAsParent(3, 1);
  EXPECT_EQ(working.NumDigits, 5);
  EXPECT_FLOAT_EQ(working.TextFontSize, 14.0f);
  working = VisualReportPrefsData{};
  // A child whose output colour map differs from its parent's in a band colour alone writes that
  // map whole, and nothing else.
  parent.NumColorMaps[1] = 1;
  parent.SizeColorMaps();
  parent.ColorMapColor[1][1] = 255;
  child->ScenarioVisualReportPrefs = parent;
  child->ScenarioVisualReportPrefs.ColorMapColor[1][1] = 65280;
  child->UpdateCurrentScenarioVRControl(false);
  EXPECT_EQ(Names(child->VRLines), (std::vector<std::string>{"VRNumColorMaps1", "VRColorMapParam1", "VRColorMapAbsolute1",
                                                             "VRColorMapValue1", "VRColorMapOperation1", "VRColorMapColor1"}));
  EXPECT_EQ(child->VRLines.Values[6], "65280");

  child->ScenarioFluidGroupsApplied = {"North", "South"};
  child->ParentFluidGroupsApplied = {"North"};
  child->UpdateCurrentScenarioSysProps(false);
  manager.ChangeScenariosOnGroupRename("North", "Upper, east");
  EXPECT_EQ(child->ScenarioFluidGroupsApplied, (std::vector<std::string>{"Upper, east", "South"}));
  EXPECT_EQ(child->ParentFluidGroupsApplied, std::vector<std::string>{"Upper, east"});
  EXPECT_EQ(child->FluidLines.Values[static_cast<std::size_t>(child->FluidLines.Count())], "2,Upper\x15 east,South");
}

// Read back from a file, a scenario's own lines keep their key texts, so a re-saved model
// writes them as they were.
TEST_F(ScenarioGroupsTest, LinesReadFromAFileWriteTheSameKeys) {
  child->ScenarioSysProps.FluidTemperature = 90.0f;
  child->ScenarioSolutionControl.MaxIterations = 800;
  child->UpdateCurrentScenarioSettings(false);
  child->UpdateCurrentScenarioSysProps(false);
  std::string written;
  child->WriteScenarioSettings(written, 2);
  child->WriteScenarioFluids(written, 2);
  ASSERT_NE(written.find("FluidGroupsApplied= "), std::string::npos);

  READMOD::KeywordFile file;
  file.LoadText(written);
  std::string errLocation;
  child->ReadScenarioSettings(file, 2, errLocation);
  child->ReadScenarioFluids(file, 2, 11, 7.0f, errLocation);
  EXPECT_EQ(Names(child->FluidLines), (std::vector<std::string>{"Temperature", "FluidGroupsApplied"}));
  std::string again;
  child->WriteScenarioSettings(again, 2);
  child->WriteScenarioFluids(again, 2);
  EXPECT_EQ(again, written);
}

// Optimization control and cost settings: a child writes the keys that differ (every later key
// once the kind of run differs), a genetic method brings the genetic strategy, and the lines come
// back through the model file's sections; version 5.0 files kept the cost keys with the
// optimization control.
TEST_F(ScenarioGroupsTest, OptimizationAndCostGroupsWriteTheirDifferencesAndReadBack) {
  base->ScenarioOptControl.OptimizationLevel = 4;
  base->ScenarioCostSettings.CostLevel = 2;
  base->ScenarioCostSettings.SystemLife = 10.0f;
  base->UpdateCurrentScenarioOptCtrl(false);
  base->UpdateCurrentScenarioCostSettings(false);
  EXPECT_EQ(base->OptLines.Names[1], "OptimizationLevel");
  EXPECT_GT(base->OptLines.Count(), 8);
  child->BuildScenarioUDTs(manager, true);
  EXPECT_EQ(child->ScenarioOptControl.OptimizationLevel, 4);
  EXPECT_EQ(child->ScenarioCostSettings.SystemLife, 10.0f);

  struct Case {
    const char* what;
    void (*change)(CScenario&);
    std::vector<std::string> opt, cost;
  };
  const Case cases[] = {
      {"method only", [](CScenario& c) { c.ScenarioOptControl.Method = 3; }, {"Method"}, {}},
      {"energy cost value only", [](CScenario& c) { c.ScenarioCostSettings.EnergyCost = 0.12f; }, {}, {"EnergyCost"}},
      {"energy cost source", [](CScenario& c) { c.ScenarioCostSettings.EnergyCostSource = 1; }, {},
       {"EnergyCostSource", "EnergyCost", "EnergyCostPerUnits"}},
      {"no optimization", [](CScenario& c) { c.ScenarioOptControl.OptimizationLevel = 0; }, {"OptimizationLevel"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    child->OptLines.Clear();
    child->CostLines.Clear();
    child->BuildScenarioUDTs(manager, true);
    c.change(*child);
    child->UpdateCurrentScenarioOptCtrl(false);
    child->UpdateCurrentScenarioCostSettings(false);
    EXPECT_EQ(Names(child->OptLines), c.opt);
    EXPECT_EQ(Names(child->CostLines), c.cost);
  }
  // A changed kind of run writes every key after it.
  child->OptLines.Clear();
  child->BuildScenarioUDTs(manager, true);
  child->ScenarioOptControl.OptimizationLevel = 5;
  child->UpdateCurrentScenarioOptCtrl(false);
  EXPECT_EQ(child->OptLines.Count(), base->OptLines.Count());

  // A genetic method in a child's lines sets the genetic strategy whatever its lines say.
  child->OptLines.Clear();
  child->OptLines.Add("OptimizationLevel", "4");
  child->OptLines.Add("Method", "6");
  child->OptLines.Add("GeneralStrategy", "0");
  child->BuildScenarioUDTs(manager, true);
  EXPECT_EQ(child->ScenarioOptControl.Method, 6);
  EXPECT_EQ(child->ScenarioOptControl.GeneralStrategy, 1);
  // Damaged cost kinds are refused with their label; the keys before them stay read.
  child->CostLines.Clear();
  child->CostLines.Add("CostLevel", "2");
  child->CostLines.Add("NumberOfCostTypes", "3");
  child->CostLines.Add("CostTypes", "1, x, 3");
  Optimization::ObjectiveData record;
  std::string errText;
  child->ApplyScenarioCostSettings(*child, record, errText);
  EXPECT_EQ(errText, "Cost Types");
  EXPECT_EQ(record.NumberOfCostTypes, 3);
  EXPECT_EQ(record.CostTypes[1], 1);

  // Written and read back through the sections: the child keeps its lines under its heading.
  child->ScenarioOptControl = child->ParentOptControl;
  child->ScenarioOptControl.Method = 3;
  child->UpdateCurrentScenarioOptCtrl(false);
  std::string out = "[OTHER]\r\nx= 1\r\n";
  base->WriteScenarioOptControl(out, 1);
  base->WriteScenarioCostSettings(out, 1);
  child->WriteScenarioOptControl(out, 2);
  EXPECT_NE(out.find("\r\n[OPTIMIZATION CONTROL]\r\nOptimizationLevel= 4\r\n"), std::string::npos);
  EXPECT_NE(out.find("\r\n[OPTIMIZATION CONTROL -- SCENARIO #2 -- Pump B]\r\nMethod= 3\r\n"), std::string::npos);
  EXPECT_NE(out.find("\r\n[COST SETTINGS]\r\nCostLevel= 2\r\n"), std::string::npos);
  CScenarioManager read;
  read.AddScenario("Pump B", "Base Scenario", "", 0, 0);
  READMOD::KeywordFile file;
  file.LoadText(out);
  std::string location;
  for (std::int16_t n : {1, 2}) {
    read.Scenario(n)->ReadScenarioOptControl(file, n, 1, 7.0f, location);
    read.Scenario(n)->ReadScenarioCostSettings(file, n, 1, 7.0f, location);
    EXPECT_EQ(location, "");
  }
  read.Scenario(2)->BuildScenarioUDTs(read, true);
  EXPECT_EQ(read.Scenario(2)->ScenarioOptControl.Method, 3);
  EXPECT_EQ(read.Scenario(2)->ScenarioOptControl.OptimizationLevel, 4);
  EXPECT_EQ(read.Scenario(2)->ScenarioCostSettings.SystemLife, 10.0f);

  // Version 5.0: the cost keys are taken out of the optimization control lines.
  READMOD::KeywordFile old;
  old.LoadText("[OPTIMIZATION CONTROL]\r\nOptimizationLevel= 4\r\nSystemLife= 20, years\r\nMethod= 2\r\n");
  CScenarioManager older;
  older.Scenario(1)->ReadScenarioOptControl(old, 1, 1, 5.0f, location);
  older.Scenario(1)->ReadScenarioCostSettings(old, 1, 1, 5.0f, location);
  EXPECT_EQ(Names(older.Scenario(1)->OptLines), (std::vector<std::string>{"OptimizationLevel", "Method"}));
  EXPECT_EQ(Names(older.Scenario(1)->CostLines), (std::vector<std::string>{"CostLevel", "SystemLife"}));
}

// Goal seek: the applied variables and goals and the search settings of each scenario go through
// the model file's sections; a file without them applies none, and damaged id lists and counts
// read no further than they can.
TEST_F(ScenarioGroupsTest, GoalSeekGroupsGoThroughTheFileAndRefuseDamagedLists) {
  base->BuildScenarioUDTs(manager, true);
  ASSERT_GT(base->ScenarioVrkSearchControl.GradientInfo.size(), 1u);
  base->VRKVaraiblesApplied = {3, 7};
  base->VRKGoalsApplied = {2};
  base->ScenarioVrkSearchControl.GradientInfo[1].Value = 77.0;
  base->UpdateCurrentScenarioVRKCtrl(false);
  child->BuildScenarioUDTs(manager, true);
  EXPECT_EQ(child->ScenarioVrkSearchControl.GradientInfo[1].Value, 77.0);
  child->VRKVaraiblesApplied = {7};
  child->VRKGoalsApplied = {2};
  child->UpdateCurrentScenarioVRKCtrl(false);
  EXPECT_EQ(Names(child->VrkLines), (std::vector<std::string>{"VariablesApplied", "GoalsApplied"}));

  std::string out = "[OTHER]\r\nx= 1\r\n";
  base->WriteScenarioVRKControl(out, 1);
  child->WriteScenarioVRKControl(out, 2);
  EXPECT_NE(out.find("\r\n[VRK CONTROL]\r\nOptimizationLevel= "), std::string::npos) << out;
  EXPECT_NE(out.find("\r\n[VRK CONTROL -- SCENARIO #2 -- Pump B]\r\nVariablesApplied= 1,7\r\nGoalsApplied= 1,2\r\n"),
            std::string::npos)
      << out;
  struct FileCase {
    const char* what;
    bool withSections;
    std::vector<std::int32_t> baseVariables, childVariables;
    double entry1;
  };
  const FileCase files[] = {
      {"saved with the sections", true, {3, 7}, {7}, 77.0},
      {"saved before the sections existed", false, {}, {}, -1.0},
  };
  for (const FileCase& c : files) {
    SCOPED_TRACE(c.what);
    CScenarioManager read;
    read.AddScenario("Pump B", "Base Scenario", "", 0, 0);
    READMOD::KeywordFile file;
    file.LoadText(c.withSections ? out : std::string("[OTHER]\r\nx= 1\r\n"));
    std::string location;
    for (std::int16_t n : {1, 2}) {
      read.Scenario(n)->ReadScenarioVRKControl(file, n, location);
      EXPECT_EQ(location, "");
      read.Scenario(n)->BuildScenarioUDTs(read, true);
    }
    EXPECT_EQ(read.Scenario(1)->VRKVaraiblesApplied, c.baseVariables);
    EXPECT_EQ(read.Scenario(2)->VRKVaraiblesApplied, c.childVariables);
    EXPECT_EQ(read.Scenario(2)->VRKGoalsApplied, c.withSections ? std::vector<std::int32_t>{2} : std::vector<std::int32_t>{});
    if (c.entry1 >= 0.0) {
      EXPECT_EQ(read.Scenario(2)->ScenarioVrkSearchControl.GradientInfo[1].Value, c.entry1);
    }
  }

  struct ListCase {
    const char* line;
    std::vector<std::int32_t> ids;
  };
  const ListCase lists[] = {
      {"2147483647,4,5", {4, 5}},  // a count beyond the ids reads the ids there are
      {"-5,4", {}},
      {"3,4,x,9", {4}},            // a field that is no number ends the list
      {"2,0,-3,8", {}},            // ids of 0 or less are passed over, the count still holds
      {"", {}},
  };
  for (const ListCase& c : lists) {
    SCOPED_TRACE(c.line);
    child->VrkLines.Clear();
    child->VrkLines.Add("VARIABLESAPPLIED", c.line);
    child->VrkLines.Add("NUMGRADIENTINFO", "32767");
    child->VrkLines.Add("GRADIENTINFO", "12");
    Optimization::OptControlData record = child->ParentVrkSearchControl;
    std::vector<std::int32_t> variables{99}, goals{99};
    std::string errText;
    child->ApplyScenarioVRKControl(*child, record, variables, goals, errText);
    EXPECT_EQ(variables, c.ids);
    EXPECT_TRUE(goals.empty());
    EXPECT_EQ(record.GradientInfo[1].Value, 12.0);
    EXPECT_EQ(record.GradientInfo.size(), child->ParentVrkSearchControl.GradientInfo.size());
  }
}

// A scenario moved up under its grandparent keeps the settings it showed: what it inherited
// from its former parent becomes its own.
TEST_F(ScenarioGroupsTest, PromotedScenarioKeepsTheSettingsItInherited) {
  child->ScenarioSolutionControl.MaxIterations = 250;
  child->ScenarioOptControl.OptimizationLevel = 4;
  child->UpdateCurrentScenarioSettings(false);
  child->UpdateCurrentScenarioOptCtrl(false);
  ASSERT_TRUE(manager.AddScenario("Slow", "Base Scenario/Pump B", "", 0, 0));
  const std::int16_t slow = manager.GetScenarioIndex("Base Scenario/Pump B/Slow");
  CScenario& grandchild = *manager.Scenario(slow);
  grandchild.BuildScenarioUDTs(manager, true);
  ASSERT_EQ(grandchild.ScenarioSolutionControl.MaxIterations, 250);
  manager.PromoteChild(slow);
  CScenario& promoted = *manager.Scenario(manager.GetScenarioIndex("Base Scenario/Slow"));
  EXPECT_EQ(promoted.Parent, "Base Scenario");
  promoted.BuildScenarioUDTs(manager, true);
  EXPECT_EQ(promoted.ScenarioSolutionControl.MaxIterations, 250);
  EXPECT_EQ(promoted.ScenarioOptControl.OptimizationLevel, 4);
}

}  // namespace
