// The model diagnostics of an optimization: which input they report as errors (stopping the run)
// and as warnings, the one repair they make, and the sections' layout in the findings list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/ModelDiagnostics.h"
#include "optimization/OptimizerEngine.h"
#include "tests/solver/SteadyNetworkFixture.h"

namespace {

class ModelDiagnosticsTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::OptimizerMode = 0;
    Optimization::ClearPipeSizeSets();
    Optimization::PipeSizeRangeSet set;
    set.Name = "Catalogue";
    set.MaterialName = "Steel";
    set.Sizes.push_back({"2 inch", "STD", 0.17f});
    set.Sizes.push_back({"4 inch", "STD", 0.34f});
    Optimization::AddPipeSizeSet(set);
    set.Name = "Other";
    Optimization::AddPipeSizeSet(set);
    // 1 - pipes 1, 2, 3 - 4; pipe 1 is the link basis, sized discretely.
    for (std::int16_t number : {1, 2, 3, 4}) Pressure(number, 14.7);
    for (std::int16_t p = 1; p <= 3; ++p) {
      CPipe& pipe = Line(p, p, static_cast<std::int16_t>(p + 1), 0.17, 100.0);
      pipe.OptimizeFlag = 5;
      pipe.SetPipeSizeRangeName("Catalogue");
      pipe.Material = "Steel";
      pipe.Size = "2 inch";
      pipe.MaterialType = "STD";
    }
    PipeAt(1).SetLinkData(-1);
    Optimization::PipeConstraints.ClearAllSets();
  }
  void TearDown() override {
    CostLoading::ClearAllCosts();
    Optimization::PipeConstraints.ClearAllSets();
    Optimization::ClearPipeSizeSets();
    SteadyNetworkFixture::TearDown();
  }

  static std::vector<std::int16_t> Order(std::int16_t count) {
    std::vector<std::int16_t> order(1, 0);
    for (std::int16_t i = 1; i <= count; ++i) order.push_back(i);
    return order;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(ModelDiagnosticsTest, LinksToNoBasisAndUnknownRangeSetsAreErrorsAndALinkedPipeTakesItsBasisRangeSet) {
  PipeAt(2).SetLinkData(1);  // linked to the basis, on another range set and size
  PipeAt(2).SetPipeSizeRangeName("Other");
  PipeAt(2).Size = "3 inch";
  PipeAt(3).SetLinkData(2);  // linked to a pipe that is not a link basis
  std::vector<std::string> lines;
  // The link section's help topic replaces any the window had.
  std::int32_t topic = 2523;
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), lines, &topic), 1);
  EXPECT_EQ(topic, 2516);
  EXPECT_EQ(lines.front(), "These pipes are not linked to a valid link basis pipe.");
  EXPECT_TRUE(Has(lines, "P3"));
  EXPECT_FALSE(Has(lines, "P2"));
  EXPECT_EQ(PipeAt(2).PipeSizeRangeName(), "Catalogue");
  EXPECT_EQ(PipeAt(2).Size, "2 inch");

  // A range set that no longer exists comes after three empty lines.
  PipeAt(3).SetLinkData(0);
  PipeAt(3).SetPipeSizeRangeName("Renamed");
  lines.assign(1, "earlier finding");
  topic = 0;
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), lines, &topic), 128);
  EXPECT_EQ(topic, 2515);  // only because the window had none
  topic = 2523;
  std::vector<std::string> again;
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), again, &topic), 128);
  EXPECT_EQ(topic, 2523);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "These pipes do not have a valid pipe range set name.");
  EXPECT_EQ(lines.back(), "P3");

  // Goal seek and control does not size pipes: neither section applies.
  Optimization::OptimizerMode = 1;
  lines.clear();
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), lines), 0);
  EXPECT_TRUE(lines.empty());
  Optimization::OptimizerMode = 0;
}

TEST_F(ModelDiagnosticsTest, WarningsNameLinkedPipesStartingElsewhereAndEmptyConstraintSets) {
  PipeAt(2).SetLinkData(1);
  PipeAt(2).Size = "4 inch";
  Optimization::PipeConstraints.CreateConstraintSet("Nothing yet");
  std::vector<std::string> lines;
  EXPECT_EQ(Optimization::CheckOptimizationSetupWarnings(Order(3), Order(4), lines), 1 + 4);
  EXPECT_TRUE(Has(lines, "P2   [Steel, 4 inch, STD] vs [P1: Steel, 2 inch, STD]"));
  EXPECT_TRUE(Has(lines, "Pipe Constraint Set: Nothing yet"));
  // Without findings the list stays empty.
  PipeAt(2).Size = "2 inch";
  Optimization::PipeConstraints.ClearAllSets();
  lines.clear();
  EXPECT_EQ(Optimization::CheckOptimizationSetupWarnings(Order(3), Order(4), lines), 0);
  EXPECT_TRUE(lines.empty());
}

}  // namespace

namespace {

// Pipes priced from an imported cost file: an item made for another length of its pipe, or for
// another range set, is an error naming the pipe and the item's cost kind; an item that still
// fits, and a pipe that is not priced, are not.
TEST_F(ModelDiagnosticsTest, ImportedPipeCostsThatNoLongerFitTheirPipesAreErrors) {
  COMPDATA::PipeMaterialCosts = std::make_unique<CCostManager>();
  const auto item = [](std::int16_t pipe, float madeForFeet, const std::vector<float>& sizes) {
    auto cost = std::make_shared<CCostItem>();
    cost->IsKBaseCost = true;
    cost->ObjTag = pipe;
    cost->SetCostID(10010301);  // pipe purchase: Material
    cost->AddQualifier(0, madeForFeet, "feet");
    cost->AddQualifier(1, 0.0f, "");
    cost->KBaseCost().ResetNumYGroups(1);
    for (float size : sizes) cost->KBaseCost().AddXYData(size, 100.0f, 1, 0);
    COMPDATA::PipeMaterialCosts->AddUngroupedItem(cost);
  };
  item(1, 150.0f, {0.17f, 0.34f});  // made for 150 ft
  item(2, 100.0f, {0.17f});         // made before the 4 inch size joined the range set
  item(3, 100.0f, {0.17f, 0.34f});  // still fits
  for (std::int16_t p = 1; p <= 3; ++p) PipeAt(p).IsKBasePipe = true;
  std::vector<std::string> lines;
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), lines), 256);
  const std::vector<std::string> expected{
      "The following pipe do not match the Kbase cost database.",
      "Please update the Kbase file and reread/build the Kbase costs.", " ",
      "Pipe 1 - Pipe length has changed from Kbase Cost Data - Material",
      "Pipe 2 - Pipe size range set used changed from Kbase Cost Data - Material"};
  EXPECT_EQ(lines, expected);
  // A pipe that takes no part in the costs is not examined.
  PipeAt(1).OptimizeFlag = 0;
  PipeAt(2).OptimizeFlag = 1;
  lines.clear();
  EXPECT_EQ(Optimization::CheckOptimizationSetupErrors(Order(3), Order(4), lines), 0);
}

}  // namespace
