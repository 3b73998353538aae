// Junction records of the 5.0 layout: the defaults of a new junction of every type, and the record
// line written from the junction store, checked field by field against the layout.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "convert/CPumpConfiguration.h"
#include "convert/CRawDataSet.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertState.h"
#include "convert/ConvertVozidi5.h"
#include "convert/RecordFields.h"

namespace v4 = cvt::ConvertVozidi4;
namespace v5 = cvt::ConvertVozidi5;

namespace {

using cvt_test::SplitFields;

const std::string kEncodedComma(1, cvt::CommonStrings::kCommaStandIn);

class Vozidi5Records : public ::testing::Test {
 protected:
  void SetUp() override { cvt::ResetRunState(); }
  // A junction of the type staged as the converters stage it: defaults, then the source's values.
  v4::JunctionRecord& Stage(std::int16_t type, std::int16_t number, std::int16_t pipes) {
    v5::CreateDefaultVozidi5Junction(1, type, 0, 0, 0);
    v4::JunctionRecord& j = v4::ConvJunctions[1];
    j.Number = number;
    j.NumberOfPipes = pipes;
    for (int k = 1; k <= pipes; ++k) j.PipeNumber[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(100 + k);
    return j;
  }
};

// Every type with its defaults: the common part, then exactly the type's fields, ending with the
// cost database text where the layout has one. A new loss data set fills six fields.
TEST_F(Vozidi5Records, EveryTypeWritesItsLayoutWithDefaults) {
  struct Case {
    std::int16_t type;
    const char* name;
    int typeFields;
    const char* last;
    std::int16_t special, icon;
  };
  const Case cases[] = {
      {1, "Branch", 10, "All Cost Databases", 0, 8},
      {2, "Reservoir", 13, "All Cost Databases", -1, 5},
      {3, "Assigned Flow", 10, "All Cost Databases", 0, 24},
      {4, "Assigned Pressure", 16, "All Cost Databases", -1, 13},
      {5, "Area Change", 11, "All Cost Databases", -1, 3},
      {6, "Bend", 18, "All Cost Databases", -1, 3},
      {7, "Tee/Wye", 6, "All Cost Databases", -1, 3},
      {8, "Valve", 37, "All Cost Databases", 0, 3},
      {9, "Control Valve", 29, "None", 0, 6},
      {10, "One-Way Valve", 35, "All Cost Databases", 0, 3},
      {11, "Dead End", 2, "All Cost Databases", -1, 3},
      {12, "Orifice", 33, "All Cost Databases", -1, 3},
      {13, "Venturi", 30, "All Cost Databases", -1, 3},
      {14, "Screen", 32, "All Cost Databases", -1, 3},
      {15, "Heat Exchanger", 39, "All Cost Databases", -1, 4},
      {16, "Spray Discharge", 27, "All Cost Databases", 0, 5},
      {17, "Pump", 58, "0", 0, 14},
      {18, "Jet Pump", 13, "All Cost Databases", 0, 2},
      {19, "Volume Balance", 0, "-999", -1, 2},
      {20, "General Component", 29, "All Cost Databases", 0, 3},
      {0, "", 0, "-999", 0, 3},
      {25, "", 0, "-999", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Stage(c.type, 42, 0);
    const auto f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
    ASSERT_EQ(f.size(), static_cast<std::size_t>(51 + c.typeFields));
    EXPECT_EQ(f[0], std::to_string(c.type));
    EXPECT_EQ(f[1], "42");
    EXPECT_EQ(f[2], c.name);
    EXPECT_EQ(f[3], "0");                        // no pipes: the position follows at once
    EXPECT_EQ(f[8], std::to_string(c.icon));
    EXPECT_EQ(f[28], std::to_string(c.special));
    EXPECT_EQ(f[50], "-999");
    EXPECT_EQ(f.back(), c.last);
  }
}

TEST_F(Vozidi5Records, CommonFieldsCarryPipesNotesAndLabelBlock) {
  cvt::CommonNumbers::RegionalDecimalChar = ",";
  v4::JunctionRecord& j = Stage(11, 7, 2);
  j.Notes = "  a,b  ";
  j.WSLabelFontName = "Arial 8,5";
  j.XPosition = 1.5f;
  j.LabelX = -999999.0f;
  j.Elevation = 1e30f;
  v4::DeadEndRecords[1].JctCostDBDesc = " a,b ";
  const std::string line = v5::BuildVozidi5JunctionData(1, 0);
  cvt::CommonNumbers::RegionalDecimalChar = ".";
  // The notes are length-prefixed and keep their comma, so the line has one field more.
  const auto f = SplitFields(line);
  ASSERT_EQ(f.size(), 51u + 2 + 1 + 2);
  EXPECT_EQ(f[4], "101");
  EXPECT_EQ(f[5], "102");
  EXPECT_EQ(f[6], "1.5");
  EXPECT_EQ(f[13], "1E+30");
  EXPECT_EQ(f[34], "-999999");
  EXPECT_EQ(f[43], "3");
  EXPECT_EQ(f[44] + "," + f[45], "a,b");
  EXPECT_EQ(f[46], "1");
  EXPECT_EQ(f[47], "True");
  EXPECT_EQ(f[48], "Arial 8.5");
  EXPECT_EQ(f[54], "0");
  EXPECT_EQ(f[55], "a" + kEncodedComma + "b");
}

// The entry form leaves the common fields, the per-pipe values and, for one-way valves and
// orifices, everything after the loss multipliers out.
TEST_F(Vozidi5Records, EntryFormLeavesOutCommonDependentItems) {
  Stage(11, 1, 0);
  v4::DeadEndRecords[1].JctCostDBDesc = "";
  EXPECT_EQ(v5::BuildVozidi5JunctionData(1, 1), ",0,");

  Stage(2, 1, 2);
  v4::ReservoirRecords[1].LiquidElevation = 12.5f;
  EXPECT_EQ(SplitFields(v5::BuildVozidi5JunctionData(1, 1))[1], "12.5");
  EXPECT_EQ(SplitFields(v5::BuildVozidi5JunctionData(1, 0)).size(), 51u + 2 + 10 + 13);

  for (std::int16_t type : {10, 12}) {
    Stage(type, 1, 0);
    const auto full = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
    const auto entry = SplitFields(v5::BuildVozidi5JunctionData(1, 1));
    EXPECT_EQ(entry.size(), full.size() - 51 - 3 + 1) << type;  // leading empty field
    EXPECT_EQ(entry.back(), "None") << type;                     // Y units of the data set
  }
  Stage(19, 1, 0);
  EXPECT_EQ(v5::BuildVozidi5JunctionData(1, 1), "");
  Stage(30, 1, 0);
  EXPECT_EQ(v5::BuildVozidi5JunctionData(1, 1), "");
}

TEST_F(Vozidi5Records, PerPipeGroupsComePipeByPipe) {
  Stage(1, 3, 3);
  auto& b = v4::BranchRecords[1];
  for (int k = 1; k <= 3; ++k) b.K_In[k] = static_cast<float>(k), b.K_Out[k] = 10.0f * k, b.ElevationDelta[k] = 100.0f * k;
  auto f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
  EXPECT_EQ(std::vector<std::string>(f.begin() + 54, f.begin() + 63),
            (std::vector<std::string>{"1", "10", "100", "2", "20", "200", "3", "30", "300"}));
  EXPECT_EQ(f[63], "1");  // boundary flow type

  Stage(2, 3, 2);
  auto& r = v4::ReservoirRecords[1];
  r.LossType[1] = 4, r.R_D[2] = 0.25f;
  f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
  EXPECT_EQ(f[53 + 2], "4");
  EXPECT_EQ(f[53 + 5 + 3], "0.25");

  Stage(16, 3, 1);
  v4::SprayRecords[1].K_In[1] = 0.5f;
  f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
  EXPECT_EQ(f.size(), 51u + 1 + 3 + 27);
  EXPECT_EQ(f[52], "0.5");
}

TEST_F(Vozidi5Records, CountsDecideCurveConstantsAndConstraints) {
  Stage(8, 1, 0);
  auto& v = v4::ValveRecords[1];
  v.Curve.NumCurveFitConsts = 2;
  v.Curve.CurveFitConstant = {1.5f, 2.5f, 9, 9, 9};
  v.BackPressureType = 7;
  v.Constraints.NumConstraints = 2;
  v.Constraints.ConstraintName = {"", "max, dp", "min"};
  auto f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
  EXPECT_EQ(f[51 + 8], "2");
  EXPECT_EQ(f[51 + 9], "1.5");
  EXPECT_EQ(f[51 + 10], "2.5");
  EXPECT_EQ(f[51 + 11], "7");
  EXPECT_EQ(f[f.size() - 4], "2");
  EXPECT_EQ(f[f.size() - 3], "max" + kEncodedComma + " dp");
  EXPECT_EQ(f[f.size() - 2], "min");

  // A count larger than its list writes only the names that exist.
  v.Constraints.NumConstraints = 5;
  EXPECT_EQ(SplitFields(v5::BuildVozidi5JunctionData(1, 0)).size(), f.size());
}

TEST_F(Vozidi5Records, DefaultsKeepUnlistedFieldsOfThePreviousJunction) {
  Stage(17, 1, 0);
  auto& p = v4::PumpRecords[1];
  p.DesignFlowHead = 250;
  p.NumConfigs = 1;
  p.NumSealDrags = 1;
  Stage(17, 2, 0);
  EXPECT_EQ(v4::PumpRecords[1].DesignFlowHead, 250);
  EXPECT_EQ(v4::PumpRecords[1].NumConfigs, 0);
  EXPECT_EQ(v4::PumpRecords[1].NumSealDrags, 0);

  Stage(15, 1, 0);
  EXPECT_EQ(v4::HeatExchangerRecords[1].Curve.CurveFitConstant, (std::array<float, 5>{-1, 0, 0, 0, 0}));

  Stage(14, 1, 0);
  v4::ScreenRecords[1].Curve.LossType = 3;
  Stage(14, 2, 0);
  EXPECT_EQ(v4::ScreenRecords[1].Curve.LossType, 3);

  v4::JunctionRecord& j = Stage(26, 9, 0);
  EXPECT_EQ(j.Name, "");
  EXPECT_EQ(j.TypeRecordIndex, 0);
  EXPECT_EQ(j.IconIndex, 3);
  EXPECT_EQ(j.PipeNumber.size(), 11u);
}

// A pump with two configurations, seal drags and control units: the configurations read back
// from their place in the line, and the control flag follows the control units.
TEST_F(Vozidi5Records, PumpEmbedsConfigurationsAndSetsControlFlag) {
  Stage(17, 1, 0);
  auto& p = v4::PumpRecords[1];
  p.DesignFlowHead = 0;  // a previous pump may have left one
  p.NumConfigs = 2;
  p.PumpConfig.assign(3, nullptr);
  for (int k = 1; k <= 2; ++k) {
    p.PumpConfig[static_cast<std::size_t>(k)] = std::make_shared<cvt::CPumpConfiguration>();
    p.PumpConfig[static_cast<std::size_t>(k)]->ConfigName = "Config " + std::to_string(k);
    p.PumpConfig[static_cast<std::size_t>(k)]->RPM = 1750.0f * k;
  }
  p.NumSealDrags = 2;
  p.SealDragName = "Seal";
  const std::string line = v5::BuildVozidi5JunctionData(1, 1);
  const std::string configs = p.PumpConfig[1]->BuildData() + p.PumpConfig[2]->BuildData();
  const std::string head = ",0,0,0,None,-1,0,None,0,None,0,None,0,2";
  ASSERT_EQ(line.substr(0, head.size() + configs.size()), head + configs);
  std::int32_t position = static_cast<std::int32_t>(head.size()) + 2;
  std::int16_t status = 0;
  cvt::CPumpConfiguration back;
  back.ParseData(line, position, 0, status);
  EXPECT_EQ(back.ConfigName, "Config 1");
  EXPECT_EQ(back.RPM, 1750.0f);
  const auto rest = SplitFields(line.substr(head.size() + configs.size()));
  EXPECT_EQ(rest[1], "1");  // speed
  EXPECT_EQ(rest[4], "2");  // seal drags
  EXPECT_EQ(rest[5], "Seal");
  EXPECT_EQ(rest[8], "Seal");
  EXPECT_EQ(rest[16], "0");  // control off for "None"

  for (const char* units : {"none", "", "psid"}) {
    p.ControlUnits = units;
    const auto f = SplitFields(v5::BuildVozidi5JunctionData(1, 1).substr(head.size() + configs.size()));
    EXPECT_EQ(f[16], "1") << units;
    EXPECT_EQ(p.ControlOn, 1);
  }
  p.MotorEfficiency = std::make_shared<cvt::CRawDataSet>();
  p.VFDEfficiency = std::make_shared<cvt::CRawDataSet>();
  p.VFDEfficiency->XUnits = "gpm";
  const auto f = SplitFields(v5::BuildVozidi5JunctionData(1, 0));
  EXPECT_EQ(f[f.size() - 2], "gpm");
}

// A staged configuration slot without an object still writes a whole configuration.
TEST_F(Vozidi5Records, MissingPumpConfigurationKeepsFieldsInPlace) {
  Stage(17, 1, 0);
  v4::PumpRecords[1].NumConfigs = 1;
  v4::PumpRecords[1].PumpConfig.clear();
  const std::string line = v5::BuildVozidi5JunctionData(1, 1);
  EXPECT_NE(line.find(cvt::CPumpConfiguration().BuildData()), std::string::npos);
}

}  // namespace

// Every type's 5.0 record reads back into a fresh store and writes again the same line: pipes,
// notes with commas, constraint names and cost texts with commas, data sets, pump configurations
// and seal drags all keep their places.
TEST_F(Vozidi5Records, EveryTypeReadsBackWhatTheWriterWrote) {
  for (std::int16_t type = 1; type <= 20; ++type) {
    SCOPED_TRACE(type);
    v4::JunctionRecord& j = Stage(type, 7, type == 11 || type == 18 || type == 19 ? 1 : 3);
    j.Name = "Node east";
    j.Notes = "Checked, 2001";
    j.JctClosedBy = "Pump 4";
    auto name = [](v4::ConstraintList& c) {
      c.NumConstraints = 2;
      c.ConstraintName = {"", "Max, velocity", "Head"};
    };
    name(v4::BendRecords[1].Constraints), name(v4::ValveRecords[1].Constraints), name(v4::CheckValveRecords[1].Constraints);
    name(v4::OrificeRecords[1].Constraints), name(v4::VenturiRecords[1].Constraints), name(v4::ScreenRecords[1].Constraints);
    name(v4::GenCompRecords[1].Constraints), name(v4::SprayRecords[1].Constraints), name(v4::ControlValveRecords[1].Constraints);
    v4::ValveRecords[1].JctCostDBDesc = "Plant, east";
    v4::ValveRecords[1].Curve.NumCurveFitConsts = 3;
    v4::ValveRecords[1].Curve.CurveFitConstant = {1.5f, 0.25f, -0.01f, 0, 0};
    v4::BranchRecords[1].K_In[3] = 0.7f;
    v4::SprayRecords[1].K_Out[2] = 0.4f;
    v4::ReservoirRecords[1].LiquidElevation = 0;  // the pipes' depths carry it
    if (v4::ControlValveRecords[1].OpenPctInfo) v4::ControlValveRecords[1].OpenPctInfo->AddXYData(50, 2.5f, 1, 0);
    if (type == 17) {
      auto& p = v4::PumpRecords[1];
      p.PumpConfig.assign(3, nullptr);
      for (int k = 1; k <= 2; ++k) {
        p.PumpConfig[static_cast<std::size_t>(k)] = std::make_shared<cvt::CPumpConfiguration>();
        p.PumpConfig[static_cast<std::size_t>(k)]->ConfigName = "Impeller " + std::to_string(k);
        p.PumpConfig[static_cast<std::size_t>(k)]->SetCurveFitConstant(0, 150.0f * k);
      }
      p.NumConfigs = 2, p.CurrentConfig = 2;
      p.NumSealDrags = 2, p.SealDragName = "Seal";
      p.PumpListName = "Spare pumps";
      for (auto* set : {&p.MotorEfficiency, &p.VFDEfficiency}) {
        *set = std::make_shared<cvt::CRawDataSet>();
        (*set)->XUnits = "hp";
        (*set)->SetYUnits(1, "Percent");
        (*set)->AddXYData(50, 91, 1, 0);
      }
    }
    const std::string written = v5::BuildVozidi5JunctionData(1, 0);
    v5::CreateDefaultVozidi5Junction(1, type, 0, 0, 0);
    v5::ParseVozidi5JunctionData(1, written);
    EXPECT_EQ(v4::ConvJunctions[1].Notes, "Checked, 2001");
    EXPECT_EQ(v4::ConvJunctions[1].Number, 7);
    EXPECT_EQ(v5::BuildVozidi5JunctionData(1, 0), written);
  }
}

// The reader's own rules: the junction type stays the one staged, "None" closes nothing, an icon
// index below 1 is 1, the cost text of the kinds that name a cost database falls back to all of
// them, and a notes length that does not fit moves on by one character.
TEST_F(Vozidi5Records, ReaderRulesForTheCommonPartAndCostTexts) {
  Stage(6, 3, 2);
  v4::ConvJunctions[1].IconIndex = 0;
  v4::ConvJunctions[1].JctClosedBy = "None";
  v4::BendRecords[1].JctCostDBDesc = "None";
  std::string line = v5::BuildVozidi5JunctionData(1, 0);
  v5::CreateDefaultVozidi5Junction(1, 6, 0, 0, 0);
  v4::ConvJunctions[1].JctClosedBy = "x";
  v5::ParseVozidi5JunctionData(1, line);
  EXPECT_EQ(v4::ConvJunctions[1].IconIndex, 1);
  EXPECT_EQ(v4::ConvJunctions[1].JctClosedBy, "");
  EXPECT_EQ(v4::ConvJunctions[1].Defined, 0);
  EXPECT_EQ(v4::BendRecords[1].JctCostDBDesc, "All Cost Databases");

  // A bend cut short before its cost text gets all cost databases; an area change keeps "None".
  line = line.substr(0, line.rfind(','));
  v4::BendRecords[1].JctCostDBDesc = "Mine";
  v5::ParseVozidi5JunctionData(1, line);
  EXPECT_EQ(v4::BendRecords[1].JctCostDBDesc, "All Cost Databases");
  Stage(5, 3, 2);
  v4::AreaChangeRecords[1].JctCostDBDesc = "None";
  line = v5::BuildVozidi5JunctionData(1, 0);
  v5::CreateDefaultVozidi5Junction(1, 5, 0, 0, 0);
  v5::ParseVozidi5JunctionData(1, line);
  EXPECT_EQ(v4::AreaChangeRecords[1].JctCostDBDesc, "None");

  // Type codes without a type part read the common part only.
  for (const char* head : {"19", "25", ""}) {
    Stage(19, 5, 1);
    std::string text = v5::BuildVozidi5JunctionData(1, 0);
    text = head + text.substr(text.find(','));
    v5::CreateDefaultVozidi5Junction(1, 19, 0, 0, 0);
    v5::ParseVozidi5JunctionData(1, text + ",1,2,3");
    EXPECT_EQ(v4::ConvJunctions[1].Number, 5) << head;
    EXPECT_EQ(v4::ConvJunctions[1].JctType, 19) << head;
  }
}
