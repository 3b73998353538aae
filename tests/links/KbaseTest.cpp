// The link to the cost-estimating program: its tables and names, and the build of a project from
// a model with pipes, a pump, a heat exchanger and a tank, driven through a recording stand-in of
// the program (the program itself cannot be reached on this system).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "files/VERSION.h"
#include "links/Kbase.h"
#include "links/KbaseBuild.h"
#include "links/KbaseBuildForm.h"
#include "links/KbaseDelete.h"
#include "links/KbaseDeleteForm.h"
#include "links/KbaseEditForm.h"
#include "links/KbaseRead.h"
#include "links/KbaseReadForm.h"
#include "links/KbaseTables.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/OptimizationLists.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RecordingCostEstimator.h"

namespace {

using test_support::RecordingCostEstimator;

// These lookups work on plain indices and texts, so no fixture or connection is needed. Field
// counts are asked by a kind number and a model index; the name, code and description lookups have
// one function per kind. Input that matches nothing yields a default index, an empty text or 0
// instead of an error.
TEST(KbaseTables, ModelsFieldsAndLookups) {
  // A description that is not found falls back to a default that differs by kind: 7 for pumps, 0
  // for pipes. A caller therefore can't tell an unknown name from the default model by looking at
  // the index.
  EXPECT_EQ(Kbase::GetKbasePumpModelIndex(""), 7);
  EXPECT_EQ(Kbase::GetKbasePipeModelIndex("no such model"), 0);
  EXPECT_EQ(Kbase::GetKbaseExchangerModelIndex("Heat Exchanger - Plate and frame"), 17);
  EXPECT_EQ(Kbase::GetKbasePumpDescription(1), "Centrifugal - Plastic  ANSI single stage");
  EXPECT_EQ(Kbase::GetKbaseVesselModelCode(7), "DVT STORAGE");
  EXPECT_EQ(Kbase::GetKbasePipeModelCode(7), "");
  EXPECT_EQ(Kbase::GetKbaseFieldCount(0, 5), 27);
  EXPECT_EQ(Kbase::GetKbaseFieldCount(17, 24), 18);
  // Kind 4 gives the same count for model 19 as entry 19 of the row for kind 16 below, 17 fields.
  // Kind 7 has no field lists and answers 0.
  EXPECT_EQ(Kbase::GetKbaseFieldCount(4, 19), 17);
  EXPECT_EQ(Kbase::GetKbaseFieldCount(7, 0), 0);
  // Every model's field list runs to the last field the estimator knows for it.
  const struct {
    std::int16_t kind;
    std::vector<std::int16_t> counts;
  } kCounts[] = {
      {0, {74, 10, 28, 24, 17, 27, 26}},
      {17, {25, 19, 25, 24, 13, 15, 25, 20, 19, 13, 18, 18, 18, 18, 12, 12, 11, 13, 13, 13, 13, 13, 13, 13, 18, 17, 13}},
      {15, {43, 46, 46, 46, 49, 27, 9,  11, 13, 13, 10, 9,  9,  10, 10,
            9,  10, 12, 13, 12, 16, 10, 46, 46, 46, 13, 13, 13, 13, 13}},
      {16, {31, 31, 35, 14, 43, 43, 47, 28, 22, 28, 22, 32, 13, 13, 35, 25, 25, 32, 27, 17, 12, 12, 12}},
  };
  for (const auto& k : kCounts) {
    // The model index is the position in the row and counts from 0, so entry 5 of kind 0 is the 27
    // that was also checked above.
    for (std::size_t m = 0; m < k.counts.size(); ++m) {
      EXPECT_EQ(Kbase::GetKbaseFieldCount(k.kind, static_cast<std::int16_t>(m)), k.counts[m]) << k.kind << " " << m;
    }
    // One index past the row has to answer 0. This pins the number of models as well as their
    // field counts: a model added to a table without a new entry here fails on this line.
    EXPECT_EQ(Kbase::GetKbaseFieldCount(k.kind, static_cast<std::int16_t>(k.counts.size())), 0);
  }
  // The descriptions come back as one text joined by a bar. The first 62 characters cover the
  // first description, the separator and the start of the second.
  EXPECT_EQ(Kbase::GetKbasePipeDescriptionList().substr(0, 62),
            "Above grade or buried piping|Buried concrete pipe, manholes, t");
  // Some categories have no adjustment key and return an empty text, so a key must be tested
  // before it is used as a field name.
  EXPECT_EQ(Kbase::GetKbaseLaborAdjustKeys(0), "");
  EXPECT_EQ(Kbase::GetKbaseMaterialAdjustKeys(1), "");
  EXPECT_EQ(Kbase::GetKbaseMaterialAdjustKeys(2), "CpPipingMaterialAdjustmentPercent");
  struct Field {
    // A pointer to the lookup lets one table of cases drive the pipe, pump, exchanger and vessel
    // functions, which share this signature.
    std::string (*name)(std::int16_t, std::int16_t, std::int16_t);
    // With drop set to 1 the leading "Cp" is left off the result, as the second case shows:
    // "CpPipeDiameter" becomes "PipeDiameter".
    std::int16_t model, field, drop;
    const char* expected;
  };
  // Fields count from 1 while models count from 0. Pipe model 0 has 74 fields, so field 75 is
  // empty; pump models end at 26, so model 27 is empty too. The same field number can name
  // different things in neighbouring models, as field 13 of exchangers 8 and 9 does, so a field
  // number means nothing without its model.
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

// Schedules and materials are matched by their exact text, and a miss gives an empty code. Motor
// sizes are matched by value and give a listed size even for input outside the list.
TEST(KbaseTables, SchedulesMaterialsAndMotorSizes) {
  // The match depends on case: "schedule 40" is found, and the same words with a capital letter
  // are not.
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("schedule 40"), "40");
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("Schedule 40"), "");
  EXPECT_EQ(Kbase::GetKbaseScheduleCode("STD (Standard)"), "STD");
  EXPECT_EQ(Kbase::GetKbaseScheduleList(3), "DEFAULT");
  EXPECT_EQ(Kbase::GetKbaseMaterialList(5), "DEFAULT|GALV|CS|SS|AL|");
  EXPECT_EQ(Kbase::GetKbaseMaterialCode("Stainless Tubing"), "SS");
  EXPECT_EQ(Kbase::GetKbaseMaterialCode("HDPE"), "");
  // A power is raised to the next listed size, with a small tolerance so that rounding noise does
  // not push it up a step: 7.50005 stays at 7.5, while 7.6 goes to 10. Zero takes the smallest
  // size, 1, and a power beyond the list is held at the largest, 8000.
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(7.50005f), 7.5f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(7.6f), 10.0f);
  EXPECT_FLOAT_EQ(Kbase::GetMotorSize(9000.0f), 8000.0f);
  EXPECT_EQ(Kbase::NumMotorSizes, 44);
  // The starting values show that an index without unit texts, here 2, leaves both strings as they
  // were. Callers must give them a value first; index 10 then overwrites both.
  std::string unit = "x", code = "y";
  Kbase::GetKbaseUnitTexts(2, unit, code);
  EXPECT_EQ(unit + code, "xy");
  Kbase::GetKbaseUnitTexts(10, unit, code);
  EXPECT_EQ(unit + "/" + code, "inches/IN DIAM");
}

// Fixture for the tests that need a project. SetUp puts a recording estimator behind the link and
// fills the global model, library and optimization lists; a test adds pipes and junctions, calls
// Build with a plan, and then reads state_ to see what reached the estimator. The same state_ also
// feeds answers back, such as costs or a failed load. Because the model is global, objects are
// found by their index in the global lists, and a test has to mind which were added first.
class KbaseBuildTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    VERSION::SetVersionInfo();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::ResetDefaultUnits();
    // This has to happen before a project is opened, because the connection comes from the factory
    // that Install puts in place. The returned state is shared with the recorder, so later changes
    // to it alter its answers.
    state_ = RecordingCostEstimator::Install();
    // The message list is static and outlives a test, so without this a test would see the
    // messages of the one before it.
    Shown().clear();
    // Returning 1 answers a message box at once, so a test does not wait on it. Only the text is
    // kept, and tests compare it word for word.
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Shown().push_back(text);
      return 1;
    });
    Kbase::KbaseProjectName = "Plant estimate";
    // Slot 0 of both lists is a filler: model indices start at 1, and NumPipes and NumJcts are the
    // list size less one. Dropping the filler would shift the indices used in the plans and in the
    // checks.
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::JctList.clear();
    GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
    // A pipe material library with two steel sizes, and a size range set of both.
    COMPDATA::PipeMaterials.clear();
    // The material library also counts from 1, hence the empty slot 0 and a count of 1 for two
    // entries.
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
    // The pairs must name sizes and types that the steel entry above holds, since the build takes
    // the diameter and schedule of a range component from the library.
    range.Sizes = {{"2 inch", "schedule 40"}, {"8 inch", "schedule 40"}};
    Optimization::AddPipeSizeSet(range);
    // One empty list already bears the name J4, beside the filler in slot 0. It lets the tests
    // show that building pump J4 fills the list of that name instead of adding a second one.
    Optimization::PumpLists.assign(2, {});
    Optimization::PumpLists[1].ListName = "J4";
  }
  // The factory, the open project, the lists and the library are global and would carry over into
  // the next test, so they are cleared here before the base class tears down its own part.
  void TearDown() override {
    CostEstimator::SetConnectionFactory(nullptr);
    Kbase::CloseKbaseProject();
    Optimization::ClearOptimizationLists();
    COMPDATA::PipeMaterials.clear();
    COMPDATA::NumPipeMaterials = 0;
    ProjectFixture::TearDown();
  }

  // The number is the tag that shows in names such as P7; the index is the position in the list.
  // AddPipe(7, 2) as the first pipe gives tag 7 at index 1, and build plans want the 1. The list
  // holds pointers, so the returned reference stays good when more pipes are added.
  static CPipe& AddPipe(std::int16_t number, std::int16_t optimizeFlag) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& pipe = *GLOBAL::PipeList.back();
    pipe.PipeIndex = GLOBAL::NumPipes;
    pipe.UpdateTagOnly(number);
    pipe.SetName("Line " + std::to_string(number));
    pipe.SetLengthUnits("feet");
    // This length is what the builds send on as "250 FEET" and what the validation test later
    // disagrees with.
    pipe.AddLengthSegment(250.0f, 0.0f);
    pipe.OptimizeFlag = optimizeFlag;
    return pipe;
  }
  // Types used below are 17 for a pump, 15 for a heat exchanger, 2 for a tank and 4 for an
  // assigned pressure. The type is set first, because it decides which specific junction object
  // SpecificJunctionType returns. The index can be set only after the junction is in the list, as
  // it is worked out from the list's new size.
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
  // A missing component and a field that was not sent give two different marker texts, so a test
  // can tell both from a field that was sent empty. The lookup uses find, as indexing the maps
  // would create the entries it is meant to check for.
  std::string Field(const std::string& area, const std::string& component, const std::string& field) const {
    const auto item = state_->Fields.find(RecordingCostEstimator::ComponentKey(area, component));
    if (item == state_->Fields.end()) return "(no component)";
    const auto value = item->second.find(field);
    return value == item->second.end() ? "(not set)" : value->second;
  }
  // The project must be open before BuildKbase runs, and the build closes it again at its end, so
  // this helper opens it anew on each call. The check is an EXPECT because an ASSERT can't be used
  // in a function that returns a value.
  bool Build(const Kbase::BuildPlan& plan) {
    CancelForm progress(h);
    progress.PrimeLabel = "Please wait. Populating Kbase scenario.\r\n\r\n";
    EXPECT_TRUE(Kbase::InitKbaseProject());
    return Kbase::BuildKbase(plan, progress);
  }

  // A static function gives the message box handler a place to write to without capturing the
  // fixture.
  static std::vector<std::string>& Shown() {
    static std::vector<std::string> shown;
    return shown;
  }

  // Handlers queued with onModal act as the user in the modal windows that follow, so they must be
  // queued before the call that opens the window. verifyAllConsumed then fails if an expected
  // window did not open.
  ui::test::Harness h;
  std::shared_ptr<RecordingCostEstimator::State> state_;
};

TEST_F(KbaseBuildTest, BuildSendsPipesPumpsExchangersAndTanksAsAreasAndComponents) {
  // The three pipes differ in their optimize flag, which decides what is built: 5 with a range set
  // gives a component per size, 3 gives an area alone, and 2 gives a single component.
  AddPipe(1, 5).SetPipeSizeRangeName("Steel 2-8");
  AddPipe(2, 3);
  AddPipe(3, 2);
  CJctCommon& pump = AddJct(4, 17, "Booster");
  pump.SpecificJunctionType()->SetOptimizeFlag(3);
  AddJct(5, 15, "Cooler");
  AddJct(6, 2, "Tank");
  Kbase::BuildPlan plan;
  // The first value of an entry is the index in the model list, not the number: junction 4 is
  // entry 1, junction 5 entry 2 and junction 6 entry 3. Pipe data is material, diameter and
  // schedule; pipe 1 leaves the diameter blank because its sizes come from the range set.
  plan.Pipes = {{1, true, "Above grade or buried piping", {"A 53", "", "DEFAULT"}},
                {2, true, "Above grade or buried piping", {}},
                {3, true, "High density polyethylene pipe, fusion bonded", {"DEFAULT", "4", "11"}}};
  // Pump data is flow, efficiency in percent, and the lowest and highest motor power.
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
  // The stored type is the index of the pipe model, so 0 is a real link to the first model. An
  // object without a link holds -1.
  EXPECT_EQ(GLOBAL::PipeList[1]->KbaseComponentType, 0);
  // A pipe whose cost is in the objective without a range: its area only.
  EXPECT_EQ(std::count_if(state_->Items.begin(), state_->Items.end(),
                          [](const std::string& key) { return key.rfind("1705 P2/", 0) == 0; }),
            0);
  // A reported pipe: one component as the user accepted it (HDPE: diameter ratio for schedule).
  EXPECT_EQ(Field("P3", "P3", "CpPipeDiameter"), "4 IN DIAM");
  EXPECT_EQ(Field("P3", "P3", "CpStandardDiameterRatio"), "11");
  // This is the index of the polyethylene model in the pipe table; the same model made the third
  // data value go out as a diameter ratio.
  EXPECT_EQ(GLOBAL::PipeList[3]->KbaseComponentType, 4);

  // The pump over its power range: one component per motor size and its pump list.
  const double gpm = 100.0 * Units::GetUnitConversionFactor(4, COMPDATA::GetDefaultFlowUnits(0), "gal/min");
  // The plan's flow is in the model's default flow units and the estimator is sent gal/min, so the
  // expected text is built from the converted value. The comparison is on text, which makes the
  // number format part of what is checked.
  char flow[32];
  std::snprintf(flow, sizeof flow, "%g GPM", gpm);
  // The range from 5 to 10 hp holds three listed motor sizes, 5, 7.5 and 10. The R number counts
  // them from 1 and the size ends the name.
  for (const char* name : {"J4 - R1 - 5 hp", "J4 - R2 - 7.5 hp", "J4 - R3 - 10 hp"}) {
    EXPECT_EQ(Field("J4", name, "CpLiquidFlowrate"), flow) << name;
    EXPECT_EQ(Field("J4", name, "CpPumpEfficiencyPercent"), "70") << name;
    EXPECT_EQ(Field("J4", name, "CpRemarks1"), "J4 (Booster)") << name;
  }
  EXPECT_EQ(Field("J4", "J4 - R2 - 7.5 hp", "CpDriverPower"), "7.5 HP");
  // Adjustment entries are keyed by the component name without its area, unlike the component
  // fields read through Field.
  EXPECT_EQ(state_->Fields["7105 J4 - R2 - 7.5 hp/"]["CpPipingLaborAdjustmentPercent"], "0");
  EXPECT_EQ(pump.KbaseComponentType, 2);
  // The filler slot is not counted, so one list means that the J4 list from SetUp was used again.
  // The ASSERT guards the indexing that follows.
  ASSERT_EQ(Optimization::NumPumpLists(), 1);
  EXPECT_EQ(Optimization::PumpLists[1].ListName, "J4");
  EXPECT_EQ(Optimization::PumpLists[1].ListItemValues, (std::vector<std::string>{"5", "7.5", "10"}));
  EXPECT_EQ(dynamic_cast<CJctPump*>(pump.SpecificJunctionType())->PumpListName(), "J4");
  // Exchanger and tank (an unknown model description takes the kind's default).
  EXPECT_EQ(state_->Items.count("1705 J5/J5"), 1u);
  // Junction 5 sits at index 2, and 17 is the index of the plate and frame model.
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 17);
  EXPECT_EQ(Field("J6", "J6", "CpItemDescription"), "J6");
  EXPECT_EQ(GLOBAL::JctList[3]->KbaseComponentType, 7);
  // The component types are kept in the model, so a build leaves it with unsaved changes.
  EXPECT_FALSE(GLOBAL::DataSaved);
  // The project was closed at the end.
  EXPECT_EQ(state_->Calls.back(), "Close");
  EXPECT_EQ(Kbase::KbaseProject(), nullptr);
}

// Flag 2 asks for a single pump component, in contrast to the power range of flag 3. The same plan
// is then built three times: fresh, over the component already there, and with its flow blanked.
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
  // Data[0] is the flow, so the second build brings a changed value to a component that already
  // exists.
  plan.Pumps[0].Data[0] = "60";
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_GeneralOptions[3]);
    u.click(f.BTN_OK);
  });
  ASSERT_TRUE(Build(plan));
  // The calls were cleared before the second build, so this count leaves out the Create of the
  // first one. It shows that the existing component was written to and not created afresh.
  EXPECT_EQ(std::count(state_->Calls.begin(), state_->Calls.end(), "Create 1705 J7/J7 [DCP GEN SERV]"), 0);
  EXPECT_NE(Field("J7", "J7", "CpLiquidFlowrate"), "(not set)");

  // A pump without a design flow ends the build on its failure path.
  plan.Pumps[0].Data[0] = "";
  EXPECT_FALSE(Build(plan));
  h.verifyAllConsumed();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Data successfully added to Kbase!", "Data successfully added to Kbase!",
                                               "Error generating Aspen Kbase project."}));
  // The failure path has to close the project as well, or the next build would find one still
  // open.
  EXPECT_EQ(Kbase::KbaseProject(), nullptr);
}

// Follows the costs from the estimator to the cost model: a build, a table of what is linked, a
// read that fills in costs, a cost file, and the items that the model loads from it. The tables
// filled at the start are passed through the later steps, so their order matters.
TEST_F(KbaseBuildTest, EvaluatedCostsBecomeACostDatabaseThatTheCostModelLoads) {
  AddPipe(7, 2);
  AddPipe(8, 5).SetPipeSizeRangeName("Steel 2-8");
  CJctCommon& pump = AddJct(4, 17, "Booster");
  pump.SpecificJunctionType()->SetOptimizeFlag(3);
  AddJct(6, 2, "Tank");
  AddJct(9, 4, "Header");
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "Above grade or buried piping", {"DEFAULT", "2", "DEFAULT"}},
                {2, true, "Above grade or buried piping", {"DEFAULT", "", "DEFAULT"}}};
  plan.Pumps = {{1, true, "", {"100", "70", "5", "7.5"}}};
  plan.Tanks = {{2, true, "", {}}};
  ASSERT_TRUE(Build(plan));
  GLOBAL::JctList[3]->KbaseComponentType = 7;  // linked, but its area was never built

  Kbase::ReadTables tables = Kbase::FillReadTables();
  ASSERT_EQ(tables.Pipes.size(), 3u);  // the single pipe and the two sizes of the range pipe
  // A pipe without a range set carries "NA" here, which separates it from the rows of a range
  // pipe.
  EXPECT_EQ(tables.Pipes[0].RangeSet, "NA");
  EXPECT_EQ(tables.Pipes[2].Component, "P8 - R2 - 8 in");
  // The range from 5 to 7.5 hp covers two listed motor sizes, hence two rows for one pump.
  ASSERT_EQ(tables.Pumps.size(), 2u);
  EXPECT_EQ(tables.Pumps[1].Component, "J4 - R2 - 7.5 hp");
  ASSERT_EQ(tables.Tanks.size(), 2u);  // the reservoir before the assigned pressure

  // In each entry the second value is a material cost and the third an installation cost. P7 has
  // two entries that are added up on reading: 1000 + 200 = 1200 for material and 150 + 150 = 300
  // for installation.
  state_->Costs["P7"] = {{2, 1000.0, 150.0}, {7, 200.0, 150.0}};
  state_->Costs["P8 - R1 - 2 in"] = {{2, 500.0, 80.0}};
  state_->Costs["P8 - R2 - 8 in"] = {{2, 900.0, 120.0}};
  state_->Costs["J4 - R1 - 5 hp"] = {{0, 4000.0, 600.0}};
  state_->Costs["J4 - R2 - 7.5 hp"] = {{0, 5000.0, 700.0}};
  Shown().clear();
  // The remarks of the scan and the evaluation, then the items the read missed, each listed in
  // the information window.
  std::vector<std::vector<std::string>> listed;
  // One handler serves both information windows and starts a new list each time, so listed[0]
  // belongs to the evaluation and listed[1] to the read.
  auto list = [&](InfoForm& f, ui::test::User& user) {
    EXPECT_EQ(f.caption(), "Errors and Warnings");
    EXPECT_EQ(f.LBL_Header.caption(), "The following errors and warnings occurred reading data from Kbase.");
    listed.emplace_back();
    for (int i = 0; i < f.LST_Info.listCount(); ++i) listed.back().push_back(f.LST_Info.list(i));
    user.close(f);
  };
  // Queued ahead of the failed load below, which reports through message boxes. The handler is
  // therefore still waiting when the evaluation opens its window.
  h.onModal<InfoForm>(list);
  // A project whose evaluated results cannot be loaded has no costs to read: the user is told and
  // the window stays on its read page.
  state_->NoResults = true;
  // With false the existing results are loaded without a new evaluation; with true, further down,
  // the project is evaluated first.
  ASSERT_FALSE(Kbase::PrepareKbaseResults(false, h));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"An error occurred loading results for " + Kbase::KbaseProjectName,
                                               "Error generating Aspen Kbase project."}));
  state_->NoResults = false;
  Shown().clear();
  ASSERT_TRUE(Kbase::PrepareKbaseResults(true, h));
  EXPECT_NE(std::find(state_->Calls.begin(), state_->Calls.end(), "Evaluate Result.ccp"), state_->Calls.end());
  // Loading must come after the evaluation, since otherwise the costs read would be those of an
  // earlier state.
  EXPECT_EQ(state_->Calls.back(), "Load results");
  CancelForm progress(h);
  h.onModal<InfoForm>(list);
  ASSERT_TRUE(Kbase::ReadKbaseDataIntoTables(tables, progress));
  h.verifyAllConsumed();
  EXPECT_EQ(tables.Pipes[0].Material, "1200");
  EXPECT_EQ(tables.Pipes[0].Installation, "300");
  EXPECT_EQ(tables.Tanks[0].Material, "0");  // a component without costs
  EXPECT_TRUE(Shown().empty());
  ASSERT_EQ(listed.size(), 2u);
  ASSERT_EQ(listed[0].size(), 2u);
  EXPECT_NE(listed[0][0].find("project scan has errors or warnings. See Result.scn for details."), std::string::npos);
  ASSERT_EQ(listed[1].size(), 1u);
  // Junction 9 is in the table because its component type marks it as linked, yet no area exists
  // for it, so it is reported. The tank does exist and merely has no costs, which gives "0" and no
  // remark.
  EXPECT_NE(listed[1][0].find("Assigned Pressure Junction 9 (Header) - missing Kbase Area J9"), std::string::npos)
      << listed[1][0];

  // The scenario's file, in the model's folder, connected and priced from.
  const std::filesystem::path folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "kbase";
  std::filesystem::create_directories(folder);
  // The name of the cost file is derived from the model's path and the scenario, so both have to
  // be set before writing. Plant.qrl with the one scenario added here gives Plant_1.kbc in the
  // same folder.
  GLOBAL::ModelFilePath = (folder / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  COMPDATA::ScenarioManager->AddScenario("Base Scenario", "", "", 0, 1);
  std::vector<std::string> writing;
  const std::string path =
      Kbase::WriteKbaseCostDatabase(tables, [&writing](const std::string& object) { writing.push_back(object); });
  ASSERT_EQ(path, (folder / "Plant_1.kbc").string());
  // The window's label names each object as it is written.
  EXPECT_EQ(writing.front(), "Writing Pipe P7 (Line 7)");
  EXPECT_NE(std::find(writing.begin(), writing.end(), "Writing Pump J4 (Booster)"), writing.end());
  EXPECT_EQ(writing.back(), "Writing Vessel J9 (Header)");
  // Opened as binary so that the line ends are compared as written, with no translation by the
  // platform.
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.substr(0, 60), "Kbase Cost Data - 1\r\n\r\n[General]\r\nDatabaseType = 4\r\nCostType");
  // P7 takes two of the four rows, one for material at 1200 and one for installation at 300. That
  // leaves two for P8, although it was built in two sizes.
  EXPECT_NE(text.find("[PIPE COST DATA]\r\nNumber= 4\r\n0,2,1,7,10010101,P7, SingleItem, P7,2,0,250,feet,1,0,None,1200\r\n"
                      "0,2,1,7,10020101,P7, SingleItem, P7,2,0,250,feet,1,0,None,300\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("0,1,1,17,4,10010110,J4, PumpList, J4,0,None,1,2,hp,"), std::string::npos) << text;
  EXPECT_EQ(text.find("J6"), std::string::npos);  // no costs, no item
  // The cost model holds the Kbase items of the pipes and of the pump.
  ASSERT_TRUE(COMPDATA::PipeMaterialCosts);
  int pipeItems = 0;
  // Cost items count from 1, and the pointer is tested before use. ObjTag holds the pipe's number,
  // 7, not its index.
  for (std::int16_t i = 1; i <= COMPDATA::PipeMaterialCosts->NumberOfCostItems(); ++i) {
    const auto item = COMPDATA::PipeMaterialCosts->CostItem(i);
    if (item && item->IsKBaseCost && item->ObjTag == 7) {
      ++pipeItems;
      EXPECT_FLOAT_EQ(item->CostValue, item->CostID == 10010101 ? 1200.0f : 300.0f);
    }
  }
  EXPECT_EQ(pipeItems, 2);
  ASSERT_TRUE(COMPDATA::ComponentCosts);
  bool pumpTable = false;
  for (std::int16_t i = 1; i <= COMPDATA::ComponentCosts->NumberOfCostItems(); ++i) {
    const auto item = COMPDATA::ComponentCosts->CostItem(i);
    if (item && item->IsKBaseCost && item->ObjTag == 4 && item->TableUsage == 2) {
      // The two motor sizes, 5 and 7.5 hp, are the two points of one table.
      pumpTable = item->KBaseCost().NumDataPoints() == 2;
    }
  }
  EXPECT_TRUE(pumpTable);
  // Written again: the same file and no second connection.
  const std::int16_t connections = COMPDATA::NumDatabaseConnections;
  // The second call leaves out the callback that names the objects, so it is optional.
  EXPECT_EQ(Kbase::WriteKbaseCostDatabase(tables), path);
  EXPECT_EQ(COMPDATA::NumDatabaseConnections, connections);
  // Runs price the pipe from its Kbase items only while the cost link is on.
  Kbase::KbaseCostLinkOn = true;
  Kbase::LinkKbaseCostItems();
  EXPECT_TRUE(GLOBAL::PipeList[1]->IsKBasePipe && GLOBAL::PipeList[2]->IsKBasePipe);
  Kbase::KbaseCostLinkOn = false;
  // The pipes' flags are set by this call and do not follow the switch by themselves, so it has to
  // be repeated after the switch changes.
  Kbase::LinkKbaseCostItems();
  EXPECT_FALSE(GLOBAL::PipeList[1]->IsKBasePipe);
  // The scenario manager is global and was made by this test, so the test gives it up itself.
  COMPDATA::ScenarioManager.reset();
}

// The read finds each component under the model code it was built with, a pipe whose model lies
// outside the table under the first code that finds it; an evaluation removes the old report in
// the model's folder before it runs and its own report after it.
TEST_F(KbaseBuildTest, ReadFindsComponentsByTheirModelCodeAndEvaluationClearsOldReports) {
  AddPipe(7, 2);
  AddPipe(8, 2);
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "Above grade or buried piping", {"DEFAULT", "2", "DEFAULT"}},
                {2, true, "Above grade or buried piping", {"DEFAULT", "2", "DEFAULT"}}};
  ASSERT_TRUE(Build(plan));
  GLOBAL::PipeList[2]->KbaseComponentType = 9;  // a model the table does not hold
  // From here on the recorder matches the model code in a lookup. P8 was built as model 0 but is
  // now marked 9, so the read has to try the codes of the table until one finds it.
  state_->MatchModelCodes = true;
  state_->Costs["P7"] = {{2, 1000.0, 150.0}};
  state_->Costs["P8"] = {{2, 400.0, 50.0}};

  const std::filesystem::path folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "kbase-read";
  std::filesystem::create_directories(folder);
  GLOBAL::ModelFilePath = (folder / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  // The file is planted under the report name that the evaluation uses, in the model's folder. It
  // must be gone afterwards, or old results could pass for new ones.
  const std::filesystem::path oldReport = folder / "Result.ccp";
  std::ofstream(oldReport) << "an earlier evaluation";
  Shown().clear();
  h.onModal<InfoForm>([](InfoForm& f, ui::test::User& user) { user.close(f); });  // the scan's remarks
  ASSERT_TRUE(Kbase::PrepareKbaseResults(true, h));
  h.verifyAllConsumed();
  EXPECT_FALSE(std::filesystem::exists(oldReport));

  Kbase::ReadTables tables = Kbase::FillReadTables();
  ASSERT_EQ(tables.Pipes.size(), 2u);
  CancelForm progress(h);
  ASSERT_TRUE(Kbase::ReadKbaseDataIntoTables(tables, progress));
  h.verifyAllConsumed();
  // A read that misses nothing ends with this message. In the test above, the missing area led to
  // the information window instead.
  EXPECT_EQ(Shown(), std::vector<std::string>{"Data successfully added to Kbase!"});
  EXPECT_EQ(tables.Pipes[0].Material, "1000");
  EXPECT_EQ(tables.Pipes[1].Material, "400");
  EXPECT_EQ(tables.Pipes[1].Installation, "50");
  // The path and name are global; left alone, they would point later tests at this folder.
  GLOBAL::ModelFilePath = GLOBAL::ModelFileName = "Untitled";
}

// The user's road through the three wizards: Build lists the costed objects, takes the models
// and data chosen and builds them; Read evaluates, fills the cost columns and writes the cost
// database; Edit sends typed fields and cost categories to the built components.
TEST_F(KbaseBuildTest, BuildReadAndEditWindowsDriveTheProject) {
  AddPipe(7, 2).Material = "Steel";
  // The build window proposes the pipe's data from these fields, and the size "2 inch" appears in
  // its grid as "2".
  GLOBAL::PipeList[1]->Size = "2 inch";
  GLOBAL::PipeList[1]->MaterialType = "schedule 40";
  CJctCommon& pump = AddJct(4, 17, "Booster");
  pump.SpecificJunctionType()->SetOptimizeFlag(2);
  // The cast to a reference throws if the junction did not get a pump, so a wrong setup stops here
  // and not in the window.
  auto& curve = dynamic_cast<CJctPump&>(*pump.SpecificJunctionType());
  curve.SetPumpType(1);
  curve.DesignFlowHead = 100.0f;
  curve.DesignFlowHeadUnits = "gal/min";
  AddJct(6, 2, "Tank").SpecificJunctionType()->SetOptimizeFlag(2);
  ui::test::User& u = h.user();

  // ---- Build ----
  h.onModalNamed("CancelForm", [](ui::Form& f, ui::test::User&) { EXPECT_EQ(f.caption(), "Populating Kbase Scenario..."); });
  // The progress window opens inside the last click on Next, which is why its handler is queued
  // before the window is even made.
  KbaseBuildForm build(h);
  build.load();
  build.show();
  EXPECT_EQ(build.caption(), "Aspen Kbase Build - Create Components");
  EXPECT_FALSE(build.TAB_Components.tabVisible(2));  // no heat exchangers
  // Row 0 is the heading, so two rows mean one object.
  ASSERT_EQ(build.GRD_Pipes.rows(), 2);
  EXPECT_EQ(build.GRD_Pipes.textMatrix(1, 4), "Above grade or buried piping");
  ASSERT_EQ(build.GRD_Pumps.rows(), 2);
  EXPECT_EQ(build.GRD_Pumps.textMatrix(1, 3), "Vol. Flow");
  // Here the factor runs from gal/min to the default flow units, because the grid shows the pump's
  // design flow of 100 gal/min in the latter. The tolerance amounts to 0.01 gal/min.
  const double gpm = Units::GetUnitConversionFactor(4, "gal/min", COMPDATA::GetDefaultFlowUnits(0));
  EXPECT_NEAR(std::stod(build.GRD_Pumps.textMatrix(1, 5)), 100.0 * gpm, 0.01 * gpm);
  EXPECT_TRUE(build.GRD_Pumps.colHidden(5));  // data columns wait for page 3
  // A model is chosen on page 2 only; the tank takes another vessel.
  const std::string vessel = Kbase::GetKbaseVesselDescription(3);
  build.TAB_Components.setTab(3);
  EXPECT_TRUE(u.pickCell(build.GRD_Tanks, 1, 4, vessel));
  u.click(build.BTN_Next);
  EXPECT_EQ(build.LBL_BuildInfo.caption(), "Enter Component Data");
  EXPECT_EQ(build.GRD_Pipes.textMatrix(1, 5), "DEFAULT");
  EXPECT_EQ(build.GRD_Pipes.textMatrix(1, 6), "2");
  build.TAB_Components.setTab(1);
  // Column 5 is the flow and column 6 the efficiency. The typed 72 is looked for again among the
  // fields sent for J4.
  EXPECT_TRUE(u.editCell(build.GRD_Pumps, 1, 6, "72"));
  u.click(build.BTN_Next);
  EXPECT_EQ(build.BTN_Next.caption(), "B&uild...");
  u.click(build.BTN_Next);
  h.verifyAllConsumed();
  // The window unloads itself after a successful build, but the object lives on in this function
  // and can still be asked for the outcome.
  EXPECT_TRUE(build.BuildSucceeded());
  EXPECT_FALSE(build.loaded());
  EXPECT_EQ(Shown(), std::vector<std::string>{"Data successfully added to Kbase!"});
  EXPECT_EQ(Field("J4", "J4", "CpPumpEfficiencyPercent"), "72");
  EXPECT_EQ(Field("P7", "P7", "CpPipeDiameter"), "2 IN DIAM");
  // The tank is at index 2 and holds the vessel picked in the grid, model 3, not the default 7.
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 3);

  // ---- Read ----
  const std::filesystem::path folder = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "kbase-windows";
  std::filesystem::create_directories(folder);
  GLOBAL::ModelFilePath = (folder / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  COMPDATA::ScenarioManager->AddScenario("Base Scenario", "", "", 0, 1);
  // Only P7 and J6 are given costs, and they are set before the window evaluates and reads.
  state_->Costs["P7"] = {{2, 1000.0, 150.0}};
  state_->Costs["J6"] = {{0, 3000.0, 400.0}};
  Shown().clear();
  h.onModalNamed("CancelForm", [](ui::Form& f, ui::test::User&) { EXPECT_EQ(f.caption(), "Reading Kbase Project..."); });
  KbaseReadForm read(h);
  read.load();
  read.show();
  EXPECT_EQ(read.caption(), "Aspen Kbase Read - Read Data");
  ASSERT_EQ(read.GRD_Tanks.rows(), 2);
  EXPECT_EQ(read.GRD_Tanks.textMatrix(1, 2), "J6");
  EXPECT_EQ(read.GRD_Tanks.textMatrix(0, 4).substr(0, 16), "Kbase Material\r\n");
  u.click(read.BTN_Next);  // the evaluation question, then the read
  h.verifyAllConsumed();
  ASSERT_EQ(read.CurrentStep(), 3);
  EXPECT_EQ(read.GRD_Pipes.textMatrix(1, 6), "1000");
  EXPECT_EQ(read.GRD_Pipes.textMatrix(1, 7), "150");
  EXPECT_EQ(read.GRD_Tanks.textMatrix(1, 4), "3000");
  u.click(read.BTN_Next);
  // Step 4 is reached once the cost file is written, and the same button then closes the window.
  EXPECT_EQ(read.CurrentStep(), 4);
  EXPECT_EQ(read.BTN_Next.caption(), "Close");
  ASSERT_EQ(read.CostFile(), (folder / "Plant_1.kbc").string());
  EXPECT_TRUE(std::filesystem::exists(read.CostFile()));
  u.click(read.BTN_Next);
  EXPECT_FALSE(read.loaded());
  COMPDATA::ScenarioManager.reset();

  // ---- Edit ----
  Shown().clear();
  KbaseEditForm edit(h);
  edit.load();
  edit.show();
  EXPECT_EQ(edit.CMB_Object.text(), "Pipe");
  EXPECT_EQ(edit.CMB_ComponentType.text(), "Above grade or buried piping");
  ASSERT_EQ(edit.LST_Objects.listCount(), 1);
  EXPECT_EQ(edit.LST_Objects.list(0), "P7 (Line 7)");
  ASSERT_GE(edit.GRD_Kbase.rows(), 3);
  // The grid shows the field names without their "Cp" prefix, so it is put back to find the fields
  // in the recorder.
  const std::string first = "Cp" + edit.GRD_Kbase.textMatrix(1, 0), second = "Cp" + edit.GRD_Kbase.textMatrix(2, 0);
  // The spaces around the typed text are cut off before sending. A lone "#", typed in the next
  // row, sends an empty text and so clears a field, which leaving the cell blank would not state.
  EXPECT_TRUE(u.editCell(edit.GRD_Kbase, 1, 1, "  A 106 "));
  EXPECT_TRUE(u.editCell(edit.GRD_Kbase, 2, 1, "#"));
  u.click(edit.OPT_CostCategories[1]);
  EXPECT_TRUE(edit.LST_CostCategories.selected(2));   // piping
  EXPECT_FALSE(edit.LST_CostCategories.selected(0));  // equipment
  // Apply writes to the objects selected in this list, so the selection must come before the
  // click.
  u.select(edit.LST_Objects, 0);
  u.click(edit.BTN_Apply);
  EXPECT_EQ(Shown(), std::vector<std::string>{"Data successfully applied!"});
  EXPECT_EQ(Field("P7", "P7", first), "A 106");
  EXPECT_EQ(Field("P7", "P7", second), "");
  const auto& adjustment = state_->Fields["7105 P7/"];
  // A category left out of the selection, here equipment, gets an adjustment of 0, which takes its
  // cost out. The selected piping category gets an empty text, so its cost stands. The at lookup
  // throws if the key was not sent at all.
  EXPECT_EQ(adjustment.at(Kbase::GetKbaseMaterialAdjustKeys(0)), "0");
  EXPECT_EQ(adjustment.at(Kbase::GetKbaseMaterialAdjustKeys(2)), "");
  EXPECT_EQ(state_->Calls.back(), "Close");
  edit.unload();
}

// The flow a fixed-mass-flow pump sends to the estimator is the mass flow over the density the
// model's properties use: the system density, or with heat transfer the solved density of the
// pipe at the pump's first connection (none before a run: the mass flow itself is sent).
TEST_F(KbaseBuildTest, MassFlowPumpFlowUsesTheDensityOfThePropertyModel) {
  CPipe& pipe = AddPipe(1, 0);
  CJctCommon& jct = AddJct(2, 17, "Feed");
  // Pipe index 1 becomes the pump's first connection, the place where the solved density is looked
  // up.
  jct.AddPipe(1, false, true);
  jct.SetPipeIndex(1, 1);
  auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
  ASSERT_TRUE(pump);
  // Type 2 takes the design value as a mass flow, whereas the volumetric pumps in the other tests
  // use type 1.
  pump->SetPumpType(2);
  pump->DesignFlowHead = 10.0f;
  pump->DesignFlowHeadUnits = "lbm/sec";
  SysPropsData& props = COMPDATA::SysProps;
  // The system density and the pipe's 50 differ on purpose, so the result shows which was used: 10
  // / 62.4 is about 0.160 ft3/sec and 10 / 50 is 0.2.
  props.FluidDensity = 62.4f;
  props.FluidDensityUnits = "lbm/ft3";
  pipe.Setrho(50.0f);
  // The function answers in the default flow units, so the expected ft3/sec values are scaled by
  // this factor.
  const double perCfs = Units::GetUnitConversionFactor(4, "ft3/sec", COMPDATA::GetDefaultFlowUnits(0));
  struct Case {
    std::int16_t variation;
    bool constantDensity, results;
    double expected;
  } const cases[] = {
      {0, false, true, 10.0 / 62.4 * perCfs},  // constant properties: the system density
      {1, false, true, 10.0 / 62.4 * perCfs},  // variable properties: the same
      {2, false, true, 10.0 / 50.0 * perCfs},  // heat transfer: the pipe's solved density
      {3, false, true, 10.0 / 50.0 * perCfs},
      {2, false, false, 10.0},                 // no results: the mass flow in lbm/sec
      {3, true, true, 10.0 / 62.4 * perCfs},   // "Always Use Constant Density"
  };
  for (const Case& c : cases) {
    props.PropertyVariation = c.variation;
    props.AlwaysUseConstantDensity = c.constantDensity;
    COMPDATA::OutputControl.ResultsLoaded = c.results;
    // The argument is the junction's index, 1, not its number, 2. The tolerance is relative and
    // far smaller than the gap between the two densities.
    EXPECT_NEAR(Kbase::GetPumpDesignFlowForKbase(1), c.expected, 1e-4 * c.expected)
        << c.variation << " " << c.constantDensity << " " << c.results;
  }
  // These settings are global, so they are put back for the tests that follow.
  props.PropertyVariation = 0;
  props.AlwaysUseConstantDensity = false;
  COMPDATA::OutputControl.ResultsLoaded = false;
}

// Validation compares the model's values with the fields held in the project. The test first lets
// both agree, then alters the recorder's copy, and finally takes the pump component away.
TEST_F(KbaseBuildTest, ValidationListsWhatNoLongerAgrees) {
  AddPipe(7, 2).SetPipeSizeRangeName("");
  GLOBAL::PipeList[1]->Material = "Steel";
  GLOBAL::PipeList[1]->Size = "2 inch";
  GLOBAL::PipeList[1]->MaterialType = "schedule 40";
  CJctCommon& jct = AddJct(4, 17, "Booster");
  auto* pump = dynamic_cast<CJctPump*>(jct.SpecificJunctionType());
  pump->SetOptimizeFlag(2);
  pump->SetPumpType(1);
  pump->DesignFlowHead = 100.0f;
  // The unit is the preferred one for flow, so the pump's 100 is meant to be the same flow as the
  // plan's 100, and the first validation finds nothing.
  pump->DesignFlowHeadUnits = COMPDATA::InputPrefs.PreferredUnits[4];
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "", {"DEFAULT", "2", "DEFAULT"}}};
  plan.Pumps = {{1, true, "", {"100", "70", "", ""}}};
  ASSERT_TRUE(Build(plan));
  CancelForm progress(h);
  progress.PrimeLabel = "Please wait. Validating Kbase scenario.\r\n\r\n";
  Shown().clear();
  Kbase::ValidateKbase(progress);
  EXPECT_EQ(Shown(), std::vector<std::string>{"No problems found."});

  // The length moved past the pipe ratio, the flow within the pump's: one disagreement.
  const std::string pipeKey = RecordingCostEstimator::ComponentKey("P7", "P7");
  const std::string pumpKey = RecordingCostEstimator::ComponentKey("J4", "J4");
  // A change from 250 to 251 feet is 0.4 percent and is reported, while the pump flow below drops
  // by 4 percent and passes. The two checks have different limits.
  state_->Fields[pipeKey]["CpPipeLength"] = "251 FEET";
  const std::string flow = state_->Fields[pumpKey]["CpLiquidFlowrate"];
  // strtod reads the number and stops at the unit text, which is added again after scaling.
  state_->Fields[pumpKey]["CpLiquidFlowrate"] = std::to_string(std::strtod(flow.c_str(), nullptr) * 0.96) + " GPM";
  std::vector<std::string> report;
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), GLOBAL::AppTitle + "/Aspen Kbase Data Mismatch");
    for (int i = 0; i < f.LST_Info.listCount(); ++i) report.push_back(f.LST_Info.list(i));
    u.close(f);
  });
  Kbase::ValidateKbase(progress);
  h.verifyAllConsumed();
  // One disagreement takes three lines, with the object and property first and the project's value
  // last.
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0], "Pipe 7 (Line 7) Length:");
  EXPECT_EQ(report[2], "\tAspen Kbase Area = P7, Component = P7, value = 251 feet");

  // A missing component is named.
  state_->Items.erase(pumpKey);
  report.clear();
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    for (int i = 0; i < f.LST_Info.listCount(); ++i) report.push_back(f.LST_Info.list(i));
    u.close(f);
  });
  Kbase::ValidateKbase(progress);
  h.verifyAllConsumed();
  // The altered length still stands, so its three lines are among the seven; the report closes
  // with the pump.
  ASSERT_EQ(report.size(), 7u);
  EXPECT_EQ(report[6], "\tAspen Kbase Area/Component J4/J4 could not be found in Kbase scenario");
}

// Deleting works on the project and the model together: the areas and components go, and the
// objects lose their link. The exchanger is left out of the selection to show that it stays
// untouched.
TEST_F(KbaseBuildTest, DeletingRemovesTheAreasAndEndsTheLink) {
  AddPipe(7, 2);
  AddJct(6, 2, "Tank");
  AddJct(5, 15, "Cooler");
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "", {"DEFAULT", "2", "DEFAULT"}}};
  plan.Exchangers = {{2, true, "", {}}};
  plan.Tanks = {{1, true, "", {}}};
  ASSERT_TRUE(Build(plan));
  Kbase::LinkedSelection linked = Kbase::LinkedObjects();
  EXPECT_EQ(linked.Jcts, (std::vector<std::int16_t>{2, 1}));  // heat exchangers before tanks
  // Set to true so that the false checked after the deletion can come only from the deletion.
  GLOBAL::DataSaved = true;
  // Index 1 is the tank, which was added before the exchanger.
  linked.Jcts = {1};
  ASSERT_TRUE(Kbase::DeleteKbaseObjects(linked));
  EXPECT_EQ(state_->Items.count("155 /P7"), 0u);
  EXPECT_EQ(state_->Items.count(RecordingCostEstimator::ComponentKey("P7", "P7")), 0u);
  EXPECT_EQ(state_->Items.count("155 /J6"), 0u);
  EXPECT_EQ(state_->Items.count("155 /J5"), 1u);
  EXPECT_EQ(GLOBAL::PipeList[1]->KbaseComponentType, -1);
  EXPECT_EQ(GLOBAL::JctList[1]->KbaseComponentType, -1);
  // 13 is the exchanger model taken for the blank description in the plan.
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 13);
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Without the program nothing is deleted or disconnected.
  CostEstimator::SetConnectionFactory(nullptr);
  Shown().clear();
  // The selection holds no pipes and junction index 2. When the program can't be reached the
  // model's link must stay too, or the area would be left in the project with nothing pointing to
  // it.
  EXPECT_FALSE(Kbase::DeleteKbaseObjects({{}, {2}}));
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 13);
  EXPECT_EQ(Shown().size(), 1u);
}

// The window offers two ways to end a link, and the test takes one object through each: the tank
// is only disconnected, the pipe is deleted. The exchanger goes through neither and must keep its
// link.
TEST_F(KbaseBuildTest, DeleteWindowDisconnectsInTheModelOrDeletesFromTheProject) {
  AddPipe(7, 2);
  AddJct(6, 2, "Tank");
  AddJct(5, 15, "Cooler");
  Kbase::BuildPlan plan;
  plan.Pipes = {{1, true, "", {"DEFAULT", "2", "DEFAULT"}}};
  plan.Exchangers = {{2, true, "", {}}};
  plan.Tanks = {{1, true, "", {}}};
  ASSERT_TRUE(Build(plan));
  Kbase::CloseKbaseProject();
  GLOBAL::DataSaved = true;
  KbaseDeleteForm f(h);
  h.onModal<KbaseDeleteForm>([&](KbaseDeleteForm& w, ui::test::User& u) {
    EXPECT_EQ(w.LST_Pipes.list(0), "7 (Line 7)");
    EXPECT_EQ(w.LST_HeatExchangers.list(0), "5 (Cooler)");
    EXPECT_EQ(w.LST_Tanks.list(0), "6 (Tank)");
    EXPECT_FALSE(w.TAB_Components.tabVisible(1));  // no linked pump
    // Nothing selected: nothing changes.
    u.click(w.BTN_Disconnect);
    // Disconnecting with an empty selection must not mark the model as changed.
    EXPECT_TRUE(GLOBAL::DataSaved);
    // The tank disconnected in the model only: its area stays in the project.
    u.selectTab(w.TAB_Components, 3);
    u.click(w.BTN_SelectApply[0]);
    u.click(w.BTN_Disconnect);
    EXPECT_EQ(GLOBAL::JctList[1]->KbaseComponentType, -1);
    EXPECT_EQ(state_->Items.count("155 /J6"), 1u);
    // The tab goes away with the last linked object of its kind.
    EXPECT_FALSE(w.TAB_Components.tabVisible(3));
    EXPECT_FALSE(GLOBAL::DataSaved);
    // The pipe deleted from the project and disconnected.
    u.selectTab(w.TAB_Components, 0);
    u.click(w.BTN_SelectApply[0]);
    u.click(w.BTN_Delete);
    EXPECT_EQ(state_->Items.count("155 /P7"), 0u);
    EXPECT_EQ(GLOBAL::PipeList[1]->KbaseComponentType, -1);
    EXPECT_EQ(w.LST_Pipes.listCount(), 0);
    EXPECT_EQ(state_->Items.count("155 /J5"), 1u);
    u.click(w.BTN_Close);
  });
  // The handler above runs inside this call, which returns once it has clicked Close.
  f.show(ui::Modal);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::JctList[2]->KbaseComponentType, 13);
}

TEST_F(KbaseBuildTest, WithoutTheProgramTheLinkDoesNotOpen) {
  CostEstimator::SetConnectionFactory(nullptr);
  EXPECT_FALSE(Kbase::InitKbaseProject());
  EXPECT_EQ(Kbase::InitFailureMessage(),
            "Error initializing Aspen Kbase project.\nThe cost-estimating program is not available on this system.");
  // No project was opened, so this exercises closing with nothing to close; TearDown relies on the
  // same.
  Kbase::CloseKbaseProject();
}

}  // namespace
