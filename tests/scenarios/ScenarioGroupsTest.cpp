// The settings groups of scenarios: what a base scenario and its children write, what a child
// inherits, and how damaged lines are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/READMOD.h"
#include "model/COMPDATA.h"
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
      {"PresAbsTol", "half,feet", "Can't determine value and units for Absolute Pressure Tolerance", 9, 2.0f},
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
    const char* error;
    std::size_t made;
  };
  const Case cases[] = {
      {"2", "1,3", "", 2},
      {"2", "1", "Not enough data for Jct Delta Type", 0},
      {"-1", "1", "Not enough data for Num Jct Deltas", 0},
      {"99999", "1", "Not enough data for Num Jct Deltas", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("Num Jct Deltas= ") + c.count);
    child->OutputLines.Clear();
    child->OutputLines.Add("NUM JCT DELTAS", c.count);
    child->OutputLines.Add("JCT DELTA TYPE", c.types);
    child->OutputLines.Add("JCT DELTA UPSTREAM", "4,-5");
    OutputControlData record;
    std::vector<JctDeltaData> deltas;
    child->ApplyScenarioOutputData(*child, record, deltas, errText);
    EXPECT_EQ(errText, c.error);
    ASSERT_EQ(deltas.size(), c.made);
    if (c.made == 2) {
      EXPECT_EQ(deltas[1].ParamId, 3);
      EXPECT_EQ(deltas[1].Jct1, -5);
    }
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

}  // namespace
