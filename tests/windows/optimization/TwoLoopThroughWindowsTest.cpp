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
#include "tests/solver/NetworkFixture.h"
#include "tests/windows/optimization/OptimizationWindowSteps.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/pipe/PipeSizeSelectionForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::User;

constexpr int kSizes = 14;
const int kInches[kSizes] = {1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24};
const int kPrice[kSizes] = {2, 5, 8, 11, 16, 23, 32, 50, 60, 90, 130, 170, 300, 550};  // $/m
constexpr double kMetre = 3.280839895;                                                // feet
constexpr double kRhoWater = 62.4;                                                    // lbm/ft3

struct Node {
  std::int16_t number;
  float elevation;  // m
  float demand;     // m3/h
};
const Node kNodes[] = {{2, 150, 100}, {3, 160, 100}, {4, 155, 120}, {5, 150, 270}, {6, 165, 330}, {7, 160, 200}};
const std::int16_t kLinks[8][2] = {{1, 2}, {2, 3}, {2, 4}, {4, 5}, {4, 6}, {6, 7}, {3, 5}, {5, 7}};

// The run's progress goes nowhere: no progress window in a test.
class QuietHost : public Optimization::OptimizationRunHost {
 public:
  void AfterSolution() override {}
};

class TwoLoopThroughWindowsTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMMON::SetBeepHandler([] {});
    dir_ = fs::temp_directory_path() / ("rurevuv_two_loop_windows_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRhoWater);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::PipeConstraints.ClearAllSets();
    Optimization::ClearPipeSizeSets();
    SOLVMOD::SetOptimizerHost(&host_);
  }
  void TearDown() override {
    SOLVMOD::SetOptimizerHost(&Optimization::InstalledOptimizationRunHost());
    Optimization::ResetOptimizer();
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::ClearPipeSizeSets();
    Optimization::PipeConstraints.ClearAllSets();
    CostLoading::ClearAllCosts();
    COMPDATA::PipeMaterials.clear();
    COMPDATA::NumPipeMaterials = 0;
    COMMON::SetBeepHandler(nullptr);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
    NetworkFixture::TearDown();
  }

  static std::string SizeName(int i) { return std::to_string(kInches[i]) + " inch"; }

  // The network, its pipes optimized discretely and naming the range set and constraint set that
  // the windows are to create.
  void Build() {
    auto& source = *Jct(kAssignedPressure, 1).TypedSlot<CJctPressureKnown>(kAssignedPressure);
    source.Pressure = static_cast<float>(40.0 * kMetre * kRhoWater / 144.0);
    source.PressureUnits = "psig";
    JctByNumber(1)->SetElevationUnits("meters");
    JctByNumber(1)->SetElevation(170.0f);
    for (const Node& node : kNodes) {
      CJctCommon& jct = Jct(kBranch, node.number);
      jct.SetElevationUnits("meters");
      jct.SetElevation(node.elevation);
      auto& demand = *jct.TypedSlot<CJctBranch>(kBranch);
      demand.BoundaryFlowType = 0;
      demand.SetBoundaryFlow(-node.demand);
      demand.BoundaryFlowUnits = "m3/hr";
    }
    for (std::int16_t p = 1; p <= 8; ++p) {
      const std::int16_t up = kLinks[p - 1][0], down = kLinks[p - 1][1];
      CPipe& pipe = Pipe(p, up, down);
      pipe.SetID(2.0f);
      pipe.SetIDUnits("feet");
      pipe.SetLengthUnits("meters");
      pipe.SetElevationUnits("meters");
      pipe.SetBeginElevation(JctByNumber(up)->Elevation());
      pipe.AddLengthSegment(1000.0f, JctByNumber(down)->Elevation());
      pipe.SetRoughnessType(3);
      pipe.SetRoughness(130.0f);
      pipe.InitialFlowType = 0;
      pipe.InitialFlow = 100.0;
      pipe.InitialFlowUnits = "m3/hr";
      pipe.OptimizeFlag = 5;
      pipe.SetPipeSizeRangeName("Catalogue");
      pipe.AddConstraint("Service head");
    }
  }

  // The catalogue material and a cost database file of its prices (dollars per metre), written
  // as a user's file and connected to the model.
  void Costs() {
    COMPDATA::PipeMaterials.clear();
    COMPDATA::PipeMaterials.resize(1);
    auto material = std::make_unique<CPipeMaterial>();
    material->SetName("Two-Loop Pipe");
    for (int i = 0; i < kSizes; ++i) {
      CPipeSize& size = *material->PipeSize(material->AddNewSize(SizeName(i)));
      CPipeType& type = *size.PipeType(size.AddNewType("Class A"));
      // In feet, as the engine's own two-loop test sizes them: the discrete search is sensitive
      // to the last bit of a diameter (inches converted in single precision lose one).
      type.ID = static_cast<float>(kInches[i] / 12.0);
      type.IDUnits = "feet";
    }
    COMPDATA::PipeMaterials.push_back(std::move(material));
    COMPDATA::NumPipeMaterials = 1;
    std::vector<std::string> lines = {"Two-loop prices", "", "[GENERAL]", "DatabaseType=2", "CostType=10",
                                      "Association=", "EngDataFileName=Plant.dat",
                                      "EngDataDescription=PLANT ENGINEERING DATA", "MonetaryUnits=U.S. Dollars",
                                      "Notes=", "", "[PIPE COST DATA]", "Number= " + std::to_string(kSizes)};
    for (int i = 0; i < kSizes; ++i)
      lines.push_back("2,Two-Loop Pipe, " + SizeName(i) + ", Class A,Pipe purchase,10010301,U.S. Dollars,meters,NA,0," +
                      std::to_string(kPrice[i]) + ",None,None");
    const fs::path file = dir_ / "two_loop.cst";
    DBText::WriteFileLines(file.string(), lines);
    auto connection = std::make_unique<CDatabaseObject>();
    connection->Description = "Two-loop prices";
    connection->FileName = file.string();
    connection->DBCategory = 2;
    for (std::int16_t section : {11, 12, 13, 15}) connection->SetDBField(section, 1);
    connection->SetDBField(14, 0);
    COMPDATA::AddDatabaseConnection(std::move(connection));
    CostLoading::LoadAllCosts();
  }



  static double CatalogueCost() {
    double total = 0.0;
    for (std::int16_t p = 1; p <= 8; ++p) {
      const double inches = PipeAt(p).IDFeet(1) * 12.0;
      int found = -1;
      for (int i = 0; i < kSizes; ++i)
        if (std::abs(inches - kInches[i]) < 1e-3) found = i;
      if (found < 0) return -1.0;
      total += kPrice[found] * 1000.0;
    }
    return total;
  }

  ui::test::Harness h;
  fs::path dir_;
  QuietHost host_;
};

TEST_F(TwoLoopThroughWindowsTest, RangeSetConstraintSetAndControlWindowsReachThePublishedLeastCost) {
  Build();
  Costs();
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
