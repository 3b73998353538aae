// Least-cost pipe sizes of the two-loop network (Alperovits and Shamir, 1977), set up as a user
// does it: the fourteen catalogue sizes picked into a range set and the 30 m service head made a
// constraint set in the pipe optimization window, the discrete optimization with its objective
// chosen in the optimization control window (its advanced window allowing no constraint
// violation), the catalogue prices in a cost database file connected to the model; then the run.
// The published least cost is $419,000 (up to $420,000 for this program's Hazen-Williams
// constant).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/CommonMessages.h"
#include "common/windows/NameForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationRunHost.h"
#include "optimization/OptimizerEngine.h"
#include "platform/ui/Harness.h"
#include "tests/optimization/TwoLoopNetwork.h"
#include "tests/windows/optimization/OptimizationWindowSteps.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/pipe/PipeSizeSelectionForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::User;

using namespace two_loop;

// The run's progress goes nowhere: no progress window in a test.
class QuietHost : public Optimization::OptimizationRunHost {
 public:
  void AfterSolution() override {}
};

class TwoLoopThroughWindowsTest : public TwoLoopFixture {
 protected:
  void SetUp() override {
    TwoLoopFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::PipeConstraints.ClearAllSets();
    Optimization::ClearPipeSizeSets();
    SOLVMOD::SetOptimizerHost(&host_);
  }
  void TearDown() override {
    COMMON::SetBeepHandler(nullptr);
    TwoLoopFixture::TearDown();
  }

  ui::test::Harness h;
  QuietHost host_;
};

TEST_F(TwoLoopThroughWindowsTest, RangeSetConstraintSetAndControlWindowsReachThePublishedLeastCost) {
  BuildNetwork();
  // In feet: the discrete search is sensitive to the last bit of a diameter (inches converted in
  // single precision lose one).
  ConnectCatalogue(true);
  const std::string serviceHead = std::to_string(30.0 * kMetre * kRhoWater / 144.0);  // psig

  h.onModal<PipeOptimizationForm>([&](PipeOptimizationForm& f, User& u) {
    // The range set: named, of the catalogue material, with every size of its one type.
    NameNext(h, "Catalogue");
    u.click(f.BTN_CreatePipeSizeRangeDataSet);
    ASSERT_EQ(f.LST_PipeSizeRangeDataSets.listCount(), 1);
    EXPECT_EQ(f.CMB_PipeMaterials.text(), "Two-Loop Pipe");
    EXPECT_TRUE(f.OPT_Continuous[0].value());
    h.onModal<PipeSizeSelectionForm>([](PipeSizeSelectionForm& s, User& su) {
      su.click(s.OPT_Sort[1]);
      su.clickNode(s.TVW_MaterialSizes, "O1-1");  // the type "Class A" with all its sizes
      su.click(s.BTN_Add);
      su.click(s.BTN_Close);
    });
    u.click(f.BTN_SelectPipes);
    ASSERT_EQ(f.LST_PipeSizes.listCount(), kSizes);
    EXPECT_EQ(f.LST_PipeSizes.list(0), "1 inch, Class A");
    EXPECT_EQ(f.LST_CostsInfo.list(1), "All connected cost databases");

    // The constraint set: a minimum static pressure at both ends of every pipe.
    u.selectTab(f.SSTab, OptimizationSetupForm::kConstraintPage);
    NameNext(h, "Service head");
    u.click(f.BTN_CreateConstraintSet);
    ui::FlexGrid& grid = f.GRD_ConstraintParams;
    const int row = ConstraintRow(grid, "Pressure Static Overall Minimum");
    ASSERT_GT(row, 0);
    EXPECT_TRUE(u.toggleCell(grid, row, OptimizationSetupForm::kApplyCol));
    EXPECT_TRUE(u.editCell(grid, row, OptimizationSetupForm::kValueCol, serviceHead));
    EXPECT_TRUE(u.pickCell(grid, row, OptimizationSetupForm::kUnitsCol, "psig"));
    u.click(f.BTN_OK);
  });
  PipeOptimizationForm::ShowPipeOptimization(h, nullptr);
  h.verifyAllConsumed();
  ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
  EXPECT_EQ(Optimization::PipeSizeSets[1].Sizes.size(), static_cast<std::size_t>(kSizes));
  EXPECT_NEAR(Optimization::PipeSizeSets[1].Sizes[13].IDFeet, 2.0, 1e-6);
  ASSERT_EQ(Optimization::PipeConstraints.NumConstraintSets(), 1);
  const CConstraintSet& set = *Optimization::PipeConstraints.ConstraintSet(1);
  ASSERT_EQ(set.NumConstraintParams(), 1);
  EXPECT_EQ(set.ConstraintUnits(1), "psig");

  h.onModal<OptimizationControlForm>([&](OptimizationControlForm& f, User& u) {
    u.click(f.OPT_Optimize[3]);
    EXPECT_EQ(f.CMB_OptimizationMethod.text(), "Modified Method of Feasible Directions");
    u.select(f.CMB_ObjectiveType, "Monetary Cost");
    u.select(f.LST_Objectives, "Material");
    // No violated constraint is tolerated: every node keeps its 30 m.
    h.onModal<AdvancedOptControlForm>([](AdvancedOptControlForm& a, User& au) {
      au.type(a.TXT_ViolatedConstraintTol, "0");
      au.click(a.BTN_OK);
    });
    u.click(f.BTN_Advanced);
    u.click(f.BTN_OK);
  });
  OptimizationControlForm::ShowOptimization(h, nullptr);
  h.verifyAllConsumed();
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, 5);
  EXPECT_EQ(Optimization::Objective.CostLevel, 2);
  // The run ends on its progress window, which the user closes.
  h.onModalNamed("IterateForm", [](ui::Form& f, User& u) {
    EXPECT_EQ(f.caption(), "Discrete Optimum Obtained");
    u.close(f);
  });
  SOLVMOD::StartSolver();
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  const double cost = CatalogueCost();
  EXPECT_GE(cost, 419000.0);
  EXPECT_LE(cost, 420000.0);
  EXPECT_NEAR(Optimization::ComputeObjective(), cost, 1.0);
}

}  // namespace
