// The link to the cost-estimating program: its tables and names, and the build of a project from
// a model with pipes, a pump, a heat exchanger and a tank, driven through a recording stand-in of
// the program (the program itself cannot be reached on this system).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/VERSION.h"
#include "links/Kbase.h"
#include "links/KbaseBuild.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RecordingCostEstimator.h"

namespace {

using test_support::RecordingCostEstimator;

TEST(KbaseTables, ModelsFieldsAndLookups) {
  EXPECT_EQ(Kbase::GetKbasePumpModelIndex(""), 7);
  EXPECT_EQ(Kbase::GetKbasePipeModelIndex("no such model"), 0);
  EXPECT_EQ(Kbase::GetKbaseExchangerModelIndex("Heat Exchanger - Plate and frame"), 17);
  EXPECT_EQ(Kbase::GetKbasePumpDescription(1), "Centrifugal - Plastic  ANSI single stage");
  EXPECT_EQ(Kbase::GetKbaseVesselModelCode(7), "DVT STORAGE");
  EXPECT_EQ(Kbase::GetKbasePipeModelCode(7), "");
  EXPECT_EQ(Kbase::GetKbaseFieldCount(0, 5), 27);
  EXPECT_EQ(Kbase::GetKbaseFieldCount(17, 24), 18);
  EXPECT_EQ(Kbase::GetKbaseFieldCount(4, 19), 17);
  EXPECT_EQ(Kbase::GetKbaseFieldCount(7, 0), 0);
  EXPECT_EQ(Kbase::GetKbasePipeDescriptionList().substr(0, 62),
            "Above grade or buried piping|Buried concrete pipe, manholes, t");
  EXPECT_EQ(Kbase::GetKbaseLaborAdjustKeys(0), "");
  EXPECT_EQ(Kbase::GetKbaseMaterialAdjustKeys(1), "");
  EXPECT_EQ(Kbase::GetKbaseMaterialAdjustKeys(2), "CpPipingMaterialAdjustmentPercent");
  struct Field {
    std::string (*name)(std::int16_t, std::int16_t, std::int16_t);
    std::int16_t model, field, drop;
    const char* expected;
  };
  const Field fields[] = {
      {Kbase::GetKbasePipeFieldName, 0, 9, 0, "CpPipeDiameter"},
      {Kbase::GetKbasePipeFieldName, 0, 9, 1, "PipeDiameter"},
      {Kbase::GetKbasePipeFieldName, 0, 75, 0, ""},
      {Kbase::GetKbasePumpFieldName, 12, 9, 0, "CpFluidHead"},
      {Kbase::GetKbasePumpFieldName, 12, 10, 0, "CpLiquidFlowrate"},
      {Kbase::GetKbasePumpFieldName, 27, 0, 0, ""},
      {Kbase::GetKbaseExchangerFieldName, 8, 13, 0, "CpDesignTemperature"},
      {Kbase::GetKbaseExchangerFieldName, 9, 13, 0, "CpNumberTubesPerShell"},
      {Kbase::GetKbaseVesselFieldName, 19, 2, 0, "CpReferenceNumber"},
      {Kbase::GetKbaseVesselFieldName, 18, 2, 0, "CpItemDescription"},
  };
  for (const Field& f : fields) EXPECT_EQ(f.name(f.model, f.field, f.drop), f.expected) << f.model << "/" << f.field;
}

TEST(KbaseTables, SchedulesMaterialsAndMotorSizes) {
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("schedule 40"), "40");
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("Schedule 40"), "");
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("STD (Standard)"), "STD");
  EXPECT_EQ(Kbase::GetKbaseScheduleList(3), "DEFAULT");
  EXPECT_EQ(Kbase::GetKbaseMaterialList(5), "DEFAULT|GALV|CS|SS|AL|");
  EXPECT_EQ(Kbase::GetKbaseMaterialCode("Stainless Tubing"), "SS");
  EXPECT_EQ(Kbase::GetKbaseMaterialCode("HDPE"), "");
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(7.50005f), 7.5f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(7.6f), 10.0f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(9000.0f), 8000.0f);
  EXPECT_EQ(Kbase::NumMotorSizes, 44);
  std::string unit = "x", code = "y";
  Kbase::GetKbaseUnitTexts(2, unit, code);
  EXPECT_EQ(unit + code, "xy");
  Kbase::GetKbaseUnitTexts(10, unit, code);
  EXPECT_EQ(unit + "/" + code, "inches/IN DIAM");
}

class KbaseBuildTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    VERSION::SetVersionInfo();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::ResetDefaultUnits();
    state_ = RecordingCostEstimator::Install();
    Shown().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Shown().push_back(text);
      return 1;
    });
    Kbase::KbaseProjectName = "Plant estimate";
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::JctList.clear();
    GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
    // A pipe material library with two steel sizes, and a size range set of both.
    COMPDATA::PipeMaterials.clear();
    COMPDATA::PipeMaterials.push_back(nullptr);
    auto steel = std::make_unique<CPipeMaterial>();
    steel->SetName("Steel");
    for (const char* size : {"2 inch", "8 inch"}) {
      const std::int16_t s = steel->AddNewSize(size);
      steel->PipeSize(s)->AddNewType("schedule 40");
    }
    COMPDATA::PipeMaterials.push_back(std::move(steel));
    COMPDATA::NumPipeMaterials = 1;
    Optimization::ClearOptimizationLists();
    Optimization::PipeSizeRangeSet range;
    range.Name = "Steel 2-8";
    range.MaterialName = "Steel";
    range.Sizes = {{"2 inch", "schedule 40"}, {"8 inch", "schedule 40"}};
    Optimization::AddPipeSizeSet(range);
    Optimization::PumpLists.assign(2, {});
    Optimization::PumpLists[1].ListName = "J4";
  }
  void TearDown() override {
    CostEstimator::SetConnectionFactory(nullptr);
    Kbase::CloseKbaseProject();
    Optimization::ClearOptimizationLists();
    COMPDATA::PipeMaterials.clear();
    COMPDATA::NumPipeMaterials = 0;
    ProjectFixture::TearDown();
  }

  static CPipe& AddPipe(std::int16_t number, std::int16_t optimizeFlag) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    pipe.SetName("Line " + std::to_string(number));
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(250.0f, 0.0f);
    pipe.OptimizeFlag = optimizeFlag;
    return pipe;
  }
  static CJctCommon& AddJct(std::int16_t number, std::int16_t type, const std::string& name) {
    auto jct = std::make_unique<CJctCommon>();
    jct->InitializeJctType(type);
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetName(name);
    jct->SetLoadFlagForObj(0);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  std::string Field(const std::string& area, const std::string& component, const std::string& field) const {
    const auto item = state_->Fields.find(RecordingCostEstimator::ComponentKey(area, component));
    if (item == state_->Fields.end()) return "(no component)";
    const auto value = item->second.find(field);
    return value == item->second.end() ? "(not set)" : value->second;
  }
  bool Build(const Kbase::BuildPlan& plan) {
    CancelForm progress(h);
    progress.PrimeLabel = "Please wait. Populating Kbase scenario.\r\n\r\n";
    EXPECT_TRUE(Kbase::InitKbaseProject());
    return Kbase::BuildKbase(plan, progress);
  }

  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }

  ui::test::Harness h;
  std::shared_ptr<RecordingCostEstimator::State> state_;
};

TEST_F(KbaseBuildTest, BuildSendsPipesPumpsExchangersAndTanksAsAreasAndComponents) {
  AddPipe(1, 5).SetPipeSizeRangeName("Steel 2-8");
  AddPipe(2, 3);
  AddPipe(3, 2);
  CJctCommon& pump = AddJct(4, 17, "Booster");
  pump.SpecificJunctionType()->SetOptimizeFlag(3);
  AddJct(5, 15, "Cooler");
  AddJct(6, 2, "Tank");
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "Above grade or buried piping", {"A 53", "", "DEFAULT"}},
                {2, true, "Above grade or buried piping", {}},
                {3, true, "High density polyethylene pipe, fusion bonded", {"DEFAULT", "4", "11"}}};
  plan.Pumps = {{1, true, "Centrifugal - API 610", {"100", "70", "5", "10"}}};
  plan.Exchangers = {{2, true, "Heat Exchanger - Plate and frame", {}}};
  plan.Tanks = {{3, true, "", {}}};
  ASSERT_TRUE(Build(plan));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Data successfully added to Kbase!"});

  // Areas at grade, 100 by 100 feet.
  EXPECT_EQ(state_->Fields["155 /P1"]["ArAreaType"], "GRADE");
  EXPECT_EQ(state_->Fields["155 /P1"]["ArAreaLength"], "100 FEET");
  EXPECT_EQ(state_->Items.count("155 /P2"), 1u);
  EXPECT_EQ(state_->Items.count("155 /J6"), 1u);
  // The range pipe: one component per size of its set, sized and scheduled from the library.
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "CpPipeDiameter"), "2 IN DIAM");
  EXPECT_EQ(Field("P1", "P1 - R2 - 8 in", "CpPipeDiameter"), "8 IN DIAM");
  EXPECT_EQ(Field("P1", "P1 - R2 - 8 in", "CpPipeScheduleGage"), "40");
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "CpPipeMaterial"), "A 53");
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "CpPipeLength"), "250 FEET");
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "CpFluidPhase"), "L");
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "CpItemDescription"), "P1 - R1 - 2 in");
  EXPECT_EQ(Field("P1", "P1 - R1 - 2 in", "VUD_Interface"), "Rurevuv");
  EXPECT_EQ(GLOBAL::PipeList[1]->KbaseComponentType, 0);
  // A pipe whose cost is in the objective without a range: its area only.
  EXPECT_EQ(std::count_if(state_->Items.begin(), state_->Items.end(),
                          [](const std::string& key) { return key.rfind("1705 P2/", 0) == 0; }),
            0);
  // A reported pipe: one component as the user accepted it (HDPE: diameter ratio for schedule).
  EXPECT_EQ(Field("P3", "P3", "CpPipeDiameter"), "4 IN DIAM");
  EXPECT_EQ(Field("P3", "P3", "CpStandardDiameterRatio"), "11");
  EXPECT_EQ(GLOBAL::PipeList[3]->KbaseComponentType, 4);

  // The pump over its power range: one component per motor size and its pump list.
  const double gpm = 100.0 * Units::GetUnitConversionFactor(4, COMPDATA::GetDefaultFlowUnits(0), "gal/min");
  char flow[32];
  std::snprintf(flow, sizeof flow, "%g GPM", gpm);
  for (const char* name : {"J4 - R1 - 5 hp", "J4 - R2 - 7.5 hp", "J4 - R3 - 10 hp"}) {
    EXPECT_EQ(Field("J4", name, "CpLiquidFlowrate"), flow) << name;
    EXPECT_EQ(Field("J4", name, "CpPumpEfficiencyPercent"), "70") << name;
    EXPECT_EQ(Field("J4", name, "CpRemarks1"), "J4 (Booster)") << name;
  }
  EXPECT_EQ(Field("J4", "J4 - R2 - 7.5 hp", "CpDriverPower"), "7.5 HP");
  EXPECT_EQ(state_->Fields["7105 J4 - R2 - 7.5 hp/"]["CpPipingLaborAdjustmentPercent"], "0");
  EXPECT_EQ(pump.KbaseComponentType, 2);
  ASSERT_EQ(Optimization::NumPumpLists(), 1);
  EXPECT_EQ(Optimization::PumpLists[1].ListName, "J4");
  EXPECT_EQ(Optimization::PumpLists[1].ListItemValues, (std::vector<std::string>{"5", "7.5", "10"}));
  EXPECT_EQ(dynamic_cast<CJctPump*>(pump.SpecificJunctionType())->PumpListName(), "J4");
  // Exchanger and tank (an unknown model description takes the kind's default).
  EXPECT_EQ(state_->Items.count("1705 J5/J5"), 1u);
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 17);
  EXPECT_EQ(Field("J6", "J6", "CpItemDescription"), "J6");
  EXPECT_EQ(GLOBAL::JctList[3]->KbaseComponentType, 7);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // The project was closed at the end.
  EXPECT_EQ(state_->Calls.back(), "Close");
  EXPECT_EQ(Kbase::KbaseProject(), nullptr);
}

TEST_F(KbaseBuildTest, ExistingComponentsAndFailures) {
  CJctCommon& pump = AddJct(7, 17, "P");
  pump.SpecificJunctionType()->SetOptimizeFlag(2);
  Kbase::BuildPlan plan;
  plan.Pumps = {{1, true, "Centrifugal - General service", {"50", "65", "", ""}}};
  ASSERT_TRUE(Build(plan));
  // The single component keeps the older pump list; no power is written.
  EXPECT_EQ(Field("J7", "J7", "CpDriverPower"), "(not set)");
  EXPECT_EQ(Optimization::NumPumpLists(), 1);

  // Built again: the user answers "Never", and the component stays and is written again.
  state_->Calls.clear();
  plan.Pumps[0].Data[0] = "60";
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_GeneralOptions[3]);
    u.click(f.BTN_OK);
  });
  ASSERT_TRUE(Build(plan));
  EXPECT_EQ(std::count(state_->Calls.begin(), state_->Calls.end(), "Create 1705 J7/J7 [DCP GEN SERV]"), 0);
  EXPECT_NE(Field("J7", "J7", "CpLiquidFlowrate"), "(not set)");

  // A pump without a design flow ends the build on its failure path.
  plan.Pumps[0].Data[0] = "";
  EXPECT_FALSE(Build(plan));
  h.verifyAllConsumed();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Data successfully added to Kbase!", "Data successfully added to Kbase!",
                                               "Error generating Aspen Kbase project."}));
  EXPECT_EQ(Kbase::KbaseProject(), nullptr);
}

TEST_F(KbaseBuildTest, WithoutTheProgramTheLinkDoesNotOpen) {
  CostEstimator::SetConnectionFactory(nullptr);
  EXPECT_FALSE(Kbase::InitKbaseProject());
  EXPECT_EQ(Kbase::InitFailureMessage(),
            "Error initializing Aspen Kbase project.\nThe cost-estimating program is not available on this system.");
  Kbase::CloseKbaseProject();
}

}  // namespace
