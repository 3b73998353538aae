// The sibling product's record lines: lines written here field by field from the sibling's record
// layouts are read into this program's pipes and junctions, merged scenario by scenario, and a
// model file of the sibling opens with its damaged lines left out and named.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/VERSION.h"
#include "links/KalmereImport.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CDesignLimit.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// A record line from its items in order; an item may hold several fields.
std::string Join(const std::map<int, std::string>& items) {
  std::string line;
  for (const auto& [number, text] : items) line += (line.empty() ? "" : ",") + text;
  return line;
}

// The sibling's pipe line, item by item (fluid type 1, so no fluid pressure items).
std::map<int, std::string> PipeItems() {
  return {{1, "7"},          {2, "Suction"},      {3, "feet"},           {4, "feet"},
          {5, "10"},         {6, "2"},            {7, "40,12,60,15"},    {8, "0"},
          {9, "2"},          {10, "100,200,0,400,200,0"},                {11, "None"},
          {12, "1"},         {13, "0"},           {14, "1"},             {15, "2"},
          {16, "6.065"},     {17, "inches"},      {18, "Standard"},      {19, "0"},
          {20, "0.0018"},    {21, "inches"},      {22, "0"},             {23, "0"},
          {24, "Steel - ANSI"}, {25, "6 inch"},   {26, "STD (schedule 40)"}, {27, "0"},
          {28, "06 "},       {29, "1"},           {30, "1.1"},           {31, "0"},
          {32, "250"},       {33, "gal/min"},     {34, "1"},             {35, "Water"},
          {38, "60"},        {39, "deg. F"},      {40, "62.3"},          {41, "lbm/ft3"},
          {42, "1.1"},       {43, "centipoise"},  {44, "0,None"},        {46, "0.25"},
          {47, "psia"},      {48, "0"},           {49, "None"},          {50, "1"},
          {51, "5,6"},       {53, "-999999,-999999"},                    {55, "1"},
          {56, "5"},         {57, "1"},           {58, "1"},             {59, "0"},
          {60, "-1"},        {61, "-1"},          {62, "-1"},            {63, "1"},
          {64, "3,1,10,feet/sec"},                {65, "5"},             {66, "ab,cd"},
          {67, "1"},         {68, "Courier"},     {69, "9"},             {70, "1"},
          {71, "0"},         {72, "255"},
          {73, "0,None,0,None,0,0,0,None,0,0,0,0,0"},                    {86, "0,0,0,0,0"},
          {91, "2"},         {92, "5"},           {93, ""}};
}

// The common part of a junction line with one label record.
std::string JctCommon(int type, int number, const std::vector<int>& pipes, int version = 0,
                      const std::string& name = "J") {
  std::string line = std::to_string(type) + "," + std::to_string(number) + ",9," + std::to_string(version) + "," +
                     name + "," + std::to_string(pipes.size());
  for (int p : pipes) line += "," + std::to_string(p);
  // Icon, flags, elevations, coordinates, design factor, initial values.
  line += ",1000,2000,-1,90,3,1,0,25,25,feet,0,0,0,0,None,1,0,30,psia,70,deg. F,0";
  // Custom name, curve data name, special condition, model status, closed by.
  line += ",None,None,0,0,None";
  // Workspace id, label positions, the show flags, notes, label record and end marker.
  line += ",1,0,0,-999999,-999999,1,5,1,1,0,0,,1,1,Arial,8,0,0,-1,0,-999";
  return line;
}

// A time-dependent group without a dropped run: no events, two small tables.
const char kTimeGroup[] =
    "0,0,1,0,0,-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,T0,1,2,seconds,percent,0,100,10,50,T1,1,0,seconds,"
    "None";
// A pump configuration record (head, NPSH and efficiency curves, no best-efficiency fields).
const char kPumpConfig[] =
    "Main,1750,10,inches,500,1,3,100,0,-0.0001,None,1,2,5,0.01,0,0,1,3,0,0.3,-0.0003,0,0,None";

std::string PumpPart(int whenToControl, int c, int numPumps) {
  return std::string("0,0,0,None,0,feet,0,gal/min,0,percent,1,1,") + kPumpConfig +
         ",100,0,0,0,0,None," + std::to_string(whenToControl) + ",0,0,0,gal/min,3,1,0,0,0,psia," +
         "0,0,0,0,0,0,0,0,0,None," +  // time group head and its dropped run
         "-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,T0,1,2,seconds,percent,0,100,10,50,T1,1,1,seconds,"
         "percent,0,100," +
         "1," + std::to_string(c) + ",0,None,0," + std::to_string(numPumps) + ",0,0,0,D,2,0,None,None,None," +
         "0,None,0,0,0,None";
}

// The junction made with the program type the sibling's code maps to, then read.
struct ReadJct {
  CJctCommon jct;
  std::string error;
  ReadJct(int kalmereType, const std::string& line) {
    jct.ThisIsATempObj = true;
    jct.InitializeJctType(KalmereImport::ProgramJctType(static_cast<std::int16_t>(kalmereType)));
    error = KalmereImport::ParseJctData(jct, line, false, static_cast<std::int16_t>(kalmereType));
  }
};

class KalmereImportTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    VERSION::SetVersionInfo();
    JunctionTypes::RegisterBuiltInTypes();
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    COMPDATA::WorkspacePrefs.LabelFontName = "Tahoma";
    COMPDATA::WorkspacePrefs.LabelFontSize = 11.0f;
    COMPDATA::WorkspacePrefs.LabelColor = 4242;
    COMPDATA::WorkspacePrefs.JctLabelColor = 777;
  }
  void TearDown() override {
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
};

TEST_F(KalmereImportTest, PipeLineBecomesAPipeThatThisProgramWritesAndReadsBack) {
  CPipe pipe;
  pipe.ThisIsATempObj = true;
  ASSERT_EQ(KalmereImport::ParsePipeData(pipe, Join(PipeItems())), "");
  EXPECT_EQ(pipe.Number(), 7);
  EXPECT_EQ(pipe.Name(), "Suction");
  EXPECT_FLOAT_EQ(pipe.BeginElevation(), 10.0f);
  ASSERT_EQ(pipe.NumLengthSegments(), 2);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentLength(2), 60.0f);
  EXPECT_FLOAT_EQ(pipe.LengthSegmentEndElev(2), 15.0f);
  EXPECT_EQ(pipe.NumVerticies(), 2);
  EXPECT_TRUE(pipe.Defined);
  EXPECT_EQ(pipe.UpstreamJctLabel, 1);
  EXPECT_EQ(pipe.DownstreamJctLabel, 2);
  EXPECT_FLOAT_EQ(pipe.ID(), 6.065f);
  EXPECT_EQ(pipe.Size, "6 inch");
  EXPECT_FLOAT_EQ(pipe.DesignFactorLosses, 1.1f);
  EXPECT_DOUBLE_EQ(pipe.InitialFlow, 250.0);
  EXPECT_EQ(pipe.FluidName, "Water");
  // Fluid type 1 has no pressure fields: the temperature follows the fluid name.
  EXPECT_FLOAT_EQ(pipe.FluidTemperature, 60.0f);
  EXPECT_FLOAT_EQ(pipe.FluidVaporPressure, 0.25f);
  EXPECT_EQ(pipe.PipeClosedBy, "");
  EXPECT_FLOAT_EQ(pipe.LabelY, 6.0f);
  ASSERT_EQ(pipe.NumDesignLimits(), 1);
  EXPECT_FLOAT_EQ(pipe.DesignLimit(1)->Value, 10.0f);
  EXPECT_EQ(pipe.Notes, "ab,cd");
  EXPECT_EQ(pipe.WSLabelFontName, "Courier");
  EXPECT_EQ(pipe.WSLabelColor, 255);
  EXPECT_EQ(pipe.NumParallelPipes(), 2);
  EXPECT_FLOAT_EQ(pipe.ScalingFactor, 5.0f);

  // This program's own record of it reads back into the same pipe.
  CPipe again;
  again.ThisIsATempObj = true;
  ASSERT_TRUE(again.ParseData(pipe.BuildData()));
  EXPECT_EQ(again.Name(), "Suction");
  EXPECT_FLOAT_EQ(again.ID(), 6.065f);
  EXPECT_EQ(again.NumLengthSegments(), 2);
  EXPECT_EQ(again.Notes, "ab,cd");
  EXPECT_EQ(again.NumParallelPipes(), 2);
}

TEST_F(KalmereImportTest, PipeItemsFollowTheSiblingsRules) {
  struct Case {
    const char* what;
    std::map<int, std::string> changes;
    std::vector<int> removed;
    std::string lossList;
    float pressure;
    std::string fontName;
    std::int32_t labelColor;
    std::int32_t parallel;
    float scaling;
  };
  const Case cases[] = {
      {"current loss coding kept", {{28, "06 800:1:2:-1"}}, {}, "800:1:2:-1", 0.0f, "Courier", 255, 2, 5.0f},
      {"two characters: no losses", {{28, "06"}}, {}, "", 0.0f, "Courier", 255, 2, 5.0f},
      {"previous coding, nothing, no K", {{28, "05 None"}}, {}, "", 0.0f, "Courier", 255, 2, 5.0f},
      {"previous coding, nothing, K 3", {{27, "3"}, {28, "05 None"}}, {}, "800:1:3:-1", 0.0f, "Courier", 255, 2, 5.0f},
      {"fluid type 3 carries pressure", {{34, "3"}, {36, "14.7,psia"}}, {}, "", 14.7f, "Courier", 255, 2, 5.0f},
      {"font None and colour -1 from the preferences", {{68, "None"}, {72, "-1"}}, {}, "", 0.0f, "Tahoma", 4242, 2,
       5.0f},
      {"line ending after item 90", {}, {91, 92, 93}, "", 0.0f, "Courier", 255, 1, -1.0f},
      {"item 93 given", {{93, "7"}}, {}, "", 0.0f, "Courier", 255, 2, 7.0f},
      // Vertices of type 1 carry their actual coordinates too: six numbers each, as the
      // sibling's merge reads them, so the fields after them stay in place.
      {"vertex type 1", {{8, "1"}, {10, "100,200,0,1,2,3,400,200,0,4,5,6"}}, {}, "", 0.0f, "Courier", 255, 2, 5.0f},
  };
  for (const Case& c : cases) {
    auto items = PipeItems();
    for (const auto& [item, text] : c.changes) items[item] = text;
    for (int item : c.removed) items.erase(item);
    CPipe pipe;
    pipe.ThisIsATempObj = true;
    ASSERT_EQ(KalmereImport::ParsePipeData(pipe, Join(items)), "") << c.what;
    EXPECT_EQ(pipe.PipeLossString(), c.lossList) << c.what;
    EXPECT_FLOAT_EQ(pipe.FluidPressure, c.pressure) << c.what;
    EXPECT_FLOAT_EQ(pipe.FluidTemperature, 60.0f) << c.what;
    EXPECT_EQ(pipe.WSLabelFontName, c.fontName) << c.what;
    EXPECT_EQ(pipe.WSLabelColor, c.labelColor) << c.what;
    EXPECT_EQ(pipe.NumParallelPipes(), c.parallel) << c.what;
    EXPECT_FLOAT_EQ(pipe.ScalingFactor, c.scaling) << c.what;
    EXPECT_EQ(pipe.NumVerticies(), 2) << c.what;
    EXPECT_EQ(pipe.DownstreamJctLabel, 2) << c.what;
  }
}

TEST_F(KalmereImportTest, DamagedLinesAreRefusedWithTheirReason) {
  // A line cut short after its length segment count.
  EXPECT_NE(KalmereImport::ParsePipeData(*std::make_unique<CPipe>(), "7,Suction,feet,feet,10,500,40,12").find(
                "length segment count 500"),
            std::string::npos);
  EXPECT_NE(KalmereImport::ParsePipeData(*std::make_unique<CPipe>(), "P7,Suction").find("pipe number"),
            std::string::npos);
  struct JctCase {
    const char* what;
    int type;
    std::string line;
    const char* reason;
  };
  const JctCase cases[] = {
      {"pipe count beyond the type", 17, "17,4,9,0,Pump,40,1,2", "connected pipe count 40"},
      {"no junction number", 2, "2,,9,0,Tank", "junction number"},
  };
  for (const JctCase& c : cases) {
    ReadJct j(c.type, c.line);
    EXPECT_NE(j.error.find(c.reason), std::string::npos) << c.what << ": " << j.error;
  }
  // Counts of curve-fit constants and of Y groups beyond what the type holds are read past, the
  // first of them kept: the line is not damaged.
  {
    ReadJct relief(21, JctCommon(21, 5, {1, 2}) + ",1,3,0,feet,0,gal/min,0,1,5000,1,2");
    EXPECT_EQ(relief.error, "");
    const auto* valve = dynamic_cast<CJctReliefValve*>(relief.jct.SpecificJunctionType());
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(valve->NumCurveFitConsts(), 100);
    EXPECT_FLOAT_EQ(valve->CurveFitConstant(0), 1.0f);
    EXPECT_FLOAT_EQ(valve->CurveFitConstant(1), 2.0f);
    std::string wide;
    for (int g = 0; g < 120; ++g) wide += ",percent";
    for (int p = 1; p <= 2; ++p) {
      wide += "," + std::to_string(p);
      for (int g = 1; g <= 120; ++g) wide += "," + std::to_string(10 * p + g);
    }
    ReadJct pump(17, JctCommon(17, 6, {1, 2}) + ",0,0,0,None,0,feet,0,gal/min,0,percent,0,0,100,0,0,0,0,"
                                               "None,0,0,0,0,gal/min,3,1,0,0,0,psia,0,0,0,0,0,0,0,0,0,None,"
                                               "-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,T0,120,2,seconds" +
                                               wide);
    EXPECT_EQ(pump.error, "");
    auto* pumped = dynamic_cast<CJctPump*>(pump.jct.SpecificJunctionType());
    ASSERT_NE(pumped, nullptr);
    const CRawDataSet* set = pumped->TransientData(0);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->NumYGroups(), 100);
    ASSERT_EQ(set->NumDataPoints(), 2);
    EXPECT_FLOAT_EQ(set->YValue(2, 100), 120.0f);
  }
  // A code that names no junction kind has no program type; a kind this program lacks is a branch.
  EXPECT_EQ(KalmereImport::ProgramJctType(99), 0);
  EXPECT_EQ(KalmereImport::ProgramJctType(0), 0);
  EXPECT_EQ(KalmereImport::ProgramJctType(23), 1);
  EXPECT_EQ(KalmereImport::ProgramJctType(17), 17);
}

TEST_F(KalmereImportTest, PumpLineBecomesAPumpWithItsConfiguration) {
  ReadJct j(17, JctCommon(17, 4, {1, -2}, 0, "Booster") + "," + PumpPart(-1, 0, 2));
  ASSERT_EQ(j.error, "");
  CJctCommon& jct = j.jct;
  EXPECT_EQ(jct.Number(), 4);
  EXPECT_EQ(jct.Name(), "Booster");
  ASSERT_EQ(jct.NumberOfPipes(), 2);
  EXPECT_EQ(jct.PipeNumber(2), -2);
  EXPECT_FLOAT_EQ(jct.Elevation(), 25.0f);
  EXPECT_EQ(jct.IconIndex, 3);
  EXPECT_EQ(jct.IconRotation, 90);
  EXPECT_EQ(jct.WSLabelColor, 777);  // -1: the junction label colour of the preferences
  // Stamped as this program's record.
  EXPECT_EQ(jct.JctDataAppNum, COMMON::GetProductCode(std::string()));
  auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
  ASSERT_NE(pump, nullptr);
  EXPECT_EQ(jct.JctDataVersion, pump->JctTypeVerNum);
  EXPECT_EQ(pump->FlowUnits, "gal/min");
  ASSERT_EQ(pump->NumConfigs(), 1);
  EXPECT_EQ(pump->CurrentConfig, 1);
  EXPECT_EQ(pump->PumpConfig(1)->ConfigName, "Main");
  EXPECT_FLOAT_EQ(pump->PumpConfig(1)->RPM, 1750.0f);
  EXPECT_EQ(pump->ControlIfExceeded(), 1);
  EXPECT_FLOAT_EQ(pump->NPSHRefElevation(), 3.0f);
  EXPECT_TRUE(pump->IntegralCheckValve);
  EXPECT_EQ(pump->NumPumps, 2);
  ASSERT_NE(pump->TransientData(0), nullptr);
  EXPECT_EQ(pump->TransientData(0)->NumDataPoints(), 2);
  EXPECT_EQ(pump->TransientData(1)->NumDataPoints(), 1);

  // Field 33 of 2 or more empties both tables again; 0 and 2 of "when to control" stay.
  ReadJct k(17, JctCommon(17, 4, {1, -2}) + "," + PumpPart(2, 2, 1));
  ASSERT_EQ(k.error, "");
  auto* second = dynamic_cast<CJctPump*>(k.jct.SpecificJunctionType());
  EXPECT_EQ(second->ControlIfExceeded(), 2);
  EXPECT_EQ(second->TransientData(0)->NumDataPoints(), 0);
  EXPECT_EQ(second->TransientData(1)->NumDataPoints(), 0);

  // The record this program writes reads back with the same pump.
  CJctCommon again;
  again.ThisIsATempObj = true;
  std::string why;
  ASSERT_TRUE(again.ParseData(jct.BuildData(false), false, 0.0f, &why)) << why;
  auto* back = dynamic_cast<CJctPump*>(again.SpecificJunctionType());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->NumPumps, 2);
  EXPECT_EQ(back->NumConfigs(), 1);
}

TEST_F(KalmereImportTest, JunctionTypesTakeTheSiblingsCodesAndDefaults) {
  // A kind this program lacks arrives as a branch with its default icon and no branch data.
  ReadJct special(23, JctCommon(23, 9, {3}) + ",5,5,5");
  ASSERT_EQ(special.error, "");
  EXPECT_EQ(special.jct.JctType, 1);
  EXPECT_EQ(special.jct.IconIndex, COMPDATA::JctIconSettings[1].Icon);
  EXPECT_EQ(special.jct.IconRotation, 0);
  EXPECT_FLOAT_EQ(dynamic_cast<CJctBranch*>(special.jct.SpecificJunctionType())->BoundaryFlow(), 0.0f);
  EXPECT_EQ(special.jct.JctDataAppNum, COMMON::GetProductCode(std::string()));

  // A relief valve's loss type 3 is the variable-Cv model here.
  ReadJct relief(21, JctCommon(21, 5, {1, 2}) + ",1,3,0,feet,0,gal/min,500,1,0,0,1,50,psig,0,psig,0,0,0,None,0,0");
  ASSERT_EQ(relief.error, "");
  auto* rv = dynamic_cast<CJctReliefValve*>(relief.jct.SpecificJunctionType());
  EXPECT_EQ(rv->LossType, 5);
  EXPECT_FLOAT_EQ(rv->CrackPressure, 50.0f);

  // A control valve without full-open loss has no loss model.
  ReadJct control(9, JctCommon(9, 6, {1, 2}) + ",0,1,1,40,psig,-2,0,0,0,,0,0,0,0,0," +
                         "-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1,,,,0,0,None,1,1,0,0");
  ASSERT_EQ(control.error, "");
  auto* cv = dynamic_cast<CJctControlValve*>(control.jct.SpecificJunctionType());
  EXPECT_EQ(cv->LossType, -1);
  EXPECT_FLOAT_EQ(cv->ControlValue, 40.0f);

  // A reservoir is always infinite, its liquid surface at the junction's elevation.
  ReadJct tank(2, JctCommon(2, 1, {1}) + ",0,1,0,0,0,99,feet,1,atm,62.4,lbm/ft3,60,deg. F,0,0,0," + kTimeGroup);
  ASSERT_EQ(tank.error, "");
  auto* reservoir = dynamic_cast<CJctReservoir*>(tank.jct.SpecificJunctionType());
  EXPECT_EQ(reservoir->ReservoirType, 0);
  EXPECT_FLOAT_EQ(reservoir->LiquidElevation, 25.0f);
  EXPECT_EQ(reservoir->LiquidElevationUnits, "feet");
  EXPECT_FLOAT_EQ(reservoir->K_Out(1), 1.0f);
  EXPECT_TRUE(reservoir->RepeatTransient(0));
  EXPECT_EQ(reservoir->TransientData(0)->NumDataPoints(), 2);

  // Common data only: the type object keeps its defaults and the line's codes stay.
  CJctCommon common;
  common.ThisIsATempObj = true;
  common.InitializeJctType(17);
  ASSERT_EQ(KalmereImport::ParseJctData(common, JctCommon(17, 4, {1, 2}, 1) + "," + PumpPart(-1, 0, 3), true, 17), "");
  EXPECT_EQ(common.JctDataAppNum, 9);
  EXPECT_EQ(common.JctDataVersion, 1);
  EXPECT_EQ(dynamic_cast<CJctPump*>(common.SpecificJunctionType())->NumPumps, 0);
}

TEST_F(KalmereImportTest, ScenarioMergesOfPipeLines) {
  const std::string parent = Join(PipeItems());
  EXPECT_EQ(KalmereImport::BuildPipeScenarioData(2, parent, parent), "");
  // Only the pipe number differs: no difference either.
  auto renumbered = PipeItems();
  renumbered[1] = "8";
  EXPECT_EQ(KalmereImport::BuildPipeScenarioData(2, parent, Join(renumbered)), "");

  // A child that changes the diameter keeps only that; merged back it gives the whole line.
  auto changed = PipeItems();
  changed[16] = "8.071";
  const std::string own = KalmereImport::BuildPipeScenarioData(2, parent, Join(changed));
  ASSERT_NE(own, "");
  const std::string full = KalmereImport::BuildPipeScenarioData(1, parent, own);
  CPipe pipe;
  pipe.ThisIsATempObj = true;
  ASSERT_EQ(KalmereImport::ParsePipeData(pipe, full), "");
  EXPECT_FLOAT_EQ(pipe.ID(), 8.071f);
  EXPECT_EQ(pipe.Name(), "Suction");
  EXPECT_EQ(pipe.Notes, "ab,cd");
  EXPECT_EQ(pipe.NumLengthSegments(), 2);

  // An own notes length of 0 empties the parent's notes; an empty one keeps them.
  auto cleared = PipeItems();
  cleared[65] = "0";
  cleared.erase(66);
  cleared[67] = "," + cleared[67];  // the empty notes field stands before item 67
  const std::string clearedOwn = KalmereImport::BuildPipeScenarioData(2, parent, Join(cleared));
  CPipe noNotes;
  noNotes.ThisIsATempObj = true;
  ASSERT_EQ(KalmereImport::ParsePipeData(noNotes, KalmereImport::BuildPipeScenarioData(1, parent, clearedOwn)), "");
  EXPECT_EQ(noNotes.Notes, "");

  // Own fluid type empty: the parent's type 3 decides and its pressure fields are taken.
  auto wet = PipeItems();
  wet[34] = "3";
  wet[36] = "20,psig";
  const std::string wetParent = Join(wet);
  auto child = PipeItems();
  child[34] = "";
  child[36] = ",";
  child[16] = "4";
  CPipe merged;
  merged.ThisIsATempObj = true;
  ASSERT_EQ(KalmereImport::ParsePipeData(merged, KalmereImport::BuildPipeScenarioData(1, wetParent, Join(child))), "");
  EXPECT_EQ(merged.FluidType, 3);
  EXPECT_FLOAT_EQ(merged.FluidPressure, 20.0f);
  EXPECT_EQ(merged.FluidPressureUnits, "psig");
  EXPECT_FLOAT_EQ(merged.ID(), 4.0f);
}

TEST_F(KalmereImportTest, ScenarioMergesOfJunctionLines) {
  const std::string pump = JctCommon(17, 4, {1, 2}) + "," + PumpPart(-1, 0, 2);
  EXPECT_EQ(KalmereImport::BuildJctScenarioData(3, pump, pump), "");
  EXPECT_EQ(KalmereImport::BuildJctScenarioData(2, pump, pump), "");
  // Fields 1 to 4 alone are no difference.
  const std::string otherCodes = "17,5,5,0" + pump.substr(pump.find(",J,"));
  EXPECT_EQ(KalmereImport::BuildJctScenarioData(2, pump, otherCodes), "");

  // Merged lines carry this program's product code in field 3.
  const std::string deadEnd = JctCommon(11, 8, {5});
  const std::string merged = KalmereImport::BuildJctScenarioData(1, deadEnd, deadEnd);
  const std::string product = std::to_string(GLOBAL::TemplateJct ? GLOBAL::TemplateJct->JctDataAppNum : 11);
  EXPECT_EQ(merged.substr(0, 5 + product.size()), "11,8," + product);
  // A dead end's line ends with the label settings of the common part.
  EXPECT_EQ(merged.substr(merged.size() - 5), ",-999");

  // A child that changes the pump count and nothing else.
  const std::string child = JctCommon(17, 4, {1, 2}) + "," + PumpPart(-1, 0, 3);
  const std::string own = KalmereImport::BuildJctScenarioData(2, pump, child);
  ASSERT_NE(own, "");
  ReadJct j(17, KalmereImport::BuildJctScenarioData(1, pump, own));
  ASSERT_EQ(j.error, "");
  auto* p = dynamic_cast<CJctPump*>(j.jct.SpecificJunctionType());
  EXPECT_EQ(p->NumPumps, 3);
  ASSERT_EQ(p->NumConfigs(), 1);
  EXPECT_FLOAT_EQ(p->PumpConfig(1)->RPM, 1750.0f);
}

// A model file of the sibling product, its sections in the keyword-file frame.
class KalmereModelFile : public KalmereImportTest {
 protected:
  void SetUp() override {
    KalmereImportTest::SetUp();
    Shown().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Shown().push_back(text);
      return 6;  // yes: open the file, rename it
    });
    COMMON::SetBeepHandler([] {});
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "kalmere";
    fs::create_directories(folder_);
  }

  std::int16_t Open(const std::vector<std::string>& baseJcts, const std::vector<std::string>& basePipes,
                    const std::vector<std::string>& childJcts, const std::vector<std::string>& childPipes) {
    std::string text = "VUD KALMERE VERSION 2.0 INPUT FILE\r\n\r\n[WORKSPACE PREFERENCES]\r\n\r\n"
                       "[PARAMETER PREFERENCES]\r\n\r\n[UNIT PREFERENCES]\r\n\r\n[Font Preferences]\r\n"
                       "\r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= 2\r\nScenario #1= Base Scenario,,0,,0,0\r\n"
                       "Scenario #2= Wet,Base Scenario,0,,0,0\r\nStarting Scenario = 1\r\n";
    auto section = [&](const std::string& heading, const std::string& key, const std::vector<std::string>& lines) {
      text += "\r\n" + heading + "\r\n" + key + "= " + std::to_string(lines.size()) + "\r\n";
      for (const std::string& line : lines) text += line + "\r\n";
    };
    section("[JUNCTIONS -- SCENARIO #1 -- Base Scenario]", "NumberOfJunctions", baseJcts);
    section("[PIPES -- SCENARIO #1 -- Base Scenario]", "NumberOfPipes", basePipes);
    section("[JUNCTIONS -- SCENARIO #2 -- Wet]", "NumberOfJunctions", childJcts);
    section("[PIPES -- SCENARIO #2 -- Wet]", "NumberOfPipes", childPipes);
    text += " \r\n[REFERENCE]\r\n";
    const fs::path path = folder_ / "Plant.klm";
    std::ofstream(path, std::ios::binary) << text;
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }

  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }
  fs::path folder_;
};

TEST_F(KalmereModelFile, OpensWithItsChildScenarioMergedAndDamagedLinesLeftOut) {
  auto items = PipeItems();
  const std::string pipe7 = Join(items);
  items[1] = "8";
  items[2] = "Discharge";
  items[14] = "2";
  items[15] = "3";
  const std::string pipe8 = Join(items);
  items[1] = "9";
  items[6] = "900";  // the rest of the line cannot hold 900 segments
  const std::string damaged = Join(items);
  const std::string tank = JctCommon(2, 1, {7}, 0, "Tank") + ",0,1,0,0,0,99,feet,1,atm,62.4,lbm/ft3,60,deg. F,0,0,0," +
                           kTimeGroup;
  const std::string pump = JctCommon(17, 2, {-7, 8}, 0, "Booster") + "," + PumpPart(-1, 0, 2);
  const std::string unknown = JctCommon(99, 5, {8}, 0, "Mystery");
  const std::string special = JctCommon(23, 3, {-8}, 0, "Nozzle bank") + ",1,2,3";
  // The child scenario changes pipe 8's diameter and the pump count, and deletes nothing.
  auto wider = PipeItems();
  wider[1] = "8";
  wider[2] = "Discharge";
  wider[14] = "2";
  wider[15] = "3";
  const std::string parent8 = Join(wider);
  wider[16] = "8.071";
  const std::string childPipe = KalmereImport::BuildPipeScenarioData(2, parent8, Join(wider));
  const std::string childPump =
      KalmereImport::BuildJctScenarioData(2, pump, JctCommon(17, 2, {-7, 8}, 0, "Booster") + "," + PumpPart(-1, 0, 3));
  ASSERT_NE(childPipe, "");
  ASSERT_NE(childPump, "");

  ASSERT_EQ(Open({tank, pump, unknown, special}, {pipe7, pipe8, damaged}, {childPump}, {childPipe}), 0);
  // One message names both refused lines.
  std::string refused;
  for (const std::string& text : Shown()) {
    if (text.find("damaged and were left out") != std::string::npos) refused = text;
  }
  EXPECT_NE(refused.find("Scenario Base Scenario: pipe 9 - the length segment count 900"), std::string::npos) << refused;
  EXPECT_NE(refused.find("Scenario Base Scenario: junction 5 - the junction type 99 is not a junction type"),
            std::string::npos)
      << refused;

  ASSERT_EQ(GLOBAL::NumPipes, 2);
  ASSERT_EQ(GLOBAL::NumJcts, 3);
  EXPECT_EQ(GLOBAL::PipeList[2]->Name(), "Discharge");
  EXPECT_FLOAT_EQ(GLOBAL::PipeList[2]->ID(), 6.065f);
  std::map<int, CJctCommon*> jcts;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) jcts[GLOBAL::JctList[i]->Number()] = GLOBAL::JctList[i].get();
  ASSERT_EQ(jcts.size(), 3u);
  EXPECT_EQ(jcts[1]->JctType, 2);
  EXPECT_EQ(jcts[2]->JctType, 17);
  EXPECT_EQ(jcts[3]->JctType, 1);  // a kind this program lacks
  EXPECT_EQ(dynamic_cast<CJctPump*>(jcts[2]->SpecificJunctionType())->NumPumps, 2);

  // The child scenario shows its own diameter and pump count over the base's data.
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  ASSERT_EQ(manager.LoadNewScenario("Base Scenario/Wet"), "");
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  std::map<int, CPipe*> pipes;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) pipes[GLOBAL::PipeList[i]->Number()] = GLOBAL::PipeList[i].get();
  EXPECT_FLOAT_EQ(pipes[8]->ID(), 8.071f);
  EXPECT_FLOAT_EQ(pipes[7]->ID(), 6.065f);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    if (GLOBAL::JctList[i]->Number() == 2) {
      EXPECT_EQ(dynamic_cast<CJctPump*>(GLOBAL::JctList[i]->SpecificJunctionType())->NumPumps, 3);
    }
  }
}

// A loss curve whose constant count is more than the rest of its line holds: the reading goes on
// past the end, where each constant finds nothing and takes the value before it, and the junction
// is kept without a word.
TEST_F(KalmereModelFile, ALossCurveCountBeyondItsLineKeepsTheJunction) {
  const std::string pipe7 = Join(PipeItems());
  const std::string tank = JctCommon(2, 1, {7}, 0, "Tank") + ",0,1,0,0,0,99,feet,1,atm,62.4,lbm/ft3,60,deg. F,0,0,0," +
                           kTimeGroup;
  const std::string relief = JctCommon(21, 2, {-7}, 0, "Relief") + ",1,3,0,feet,0,gal/min,500,1,3,0.5";
  ASSERT_EQ(Open({tank, relief}, {pipe7}, {}, {}), 0);
  for (const std::string& text : Shown()) EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  const CJctReliefValve* valve = nullptr;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    if (GLOBAL::JctList[i]->Number() == 2) valve = dynamic_cast<CJctReliefValve*>(GLOBAL::JctList[i]->SpecificJunctionType());
  }
  ASSERT_NE(valve, nullptr);
  EXPECT_EQ(valve->LossType, 5);
  ASSERT_EQ(valve->NumCurveFitConsts(), 3);
  for (std::int16_t k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(valve->CurveFitConstant(k), 0.5f) << k;
}

}  // namespace

namespace {

// A relief valve whose loss curve holds 120 constants, each on the line, followed by its valve
// state: the sibling's count is a 16-bit integer, and every constant present is read past so
// that the fields after them stay in place; the junction is kept without a word.
TEST_F(KalmereModelFile, ALossCurveOfMoreThanAHundredConstantsKeepsTheJunction) {
  const std::string pipe7 = Join(PipeItems());
  const std::string tank = JctCommon(2, 1, {7}, 0, "Tank") + ",0,1,0,0,0,99,feet,1,atm,62.4,lbm/ft3,60,deg. F,0,0,0," +
                           kTimeGroup;
  std::string relief = JctCommon(21, 2, {-7}, 0, "Relief") + ",1,3,0,feet,0,gal/min,500,1,120";
  for (int k = 0; k < 120; ++k) relief += ",0.5";
  relief += ",1,2,25,psig";
  ASSERT_EQ(Open({tank, relief}, {pipe7}, {}, {}), 0);
  for (const std::string& text : Shown()) EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  const CJctReliefValve* valve = nullptr;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    if (GLOBAL::JctList[i]->Number() == 2) valve = dynamic_cast<CJctReliefValve*>(GLOBAL::JctList[i]->SpecificJunctionType());
  }
  ASSERT_NE(valve, nullptr);
  EXPECT_EQ(valve->LossType, 5);
  EXPECT_FLOAT_EQ(valve->CurveFitConstant(0), 0.5f);
  EXPECT_FLOAT_EQ(valve->CrackPressure, 25.0f);
}

}  // namespace
