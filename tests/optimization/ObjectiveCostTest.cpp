// The objective of a design beyond the pipes' purchase: two pumps priced by a cost
// database (a first cost per pump and a fixed energy price over the system life), a maximum cost
// group that prices both pumps at the dearer one, and the engineering objectives of the pipes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "optimization/CostData.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/values/SOLVMOD_Output.h"
#include "tests/solver/SteadyNetworkFixture.h"
#include "tests/support/QuadraticPump.h"

namespace {

class ObjectiveCostTest : public SteadyNetworkFixture {
 protected:
  void SetUp() override {
    SteadyNetworkFixture::SetUp();
    COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.FluidViscosity = 1.0f;
    COMPDATA::SysProps.FluidViscosityUnits = "centipoise";
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    // Two lines side by side: 14.7 psia - pipe 1 - pump 2 - pipe 2 - 14.7 psia, and the same
    // through pipes 3 and 4 and pump 3.
    for (std::int16_t number : {1, 4, 5, 6}) Pressure(number, 14.7);
    for (std::int16_t number : {2, 3}) {
      CJctPump& pump = *Jct(kPump, number).TypedSlot<CJctPump>(kPump);
      test_support::SetQuadraticPumpCurve(pump, 100.0f, 0.02f);
      pump.SpeedSolver = 1.0f;
    }
    Line(1, 1, 2, 0.5, 100.0);
    Line(2, 2, 4, 0.5, 300.0);
    Line(3, 5, 3, 0.5, 200.0);
    Line(4, 3, 6, 0.5, 400.0);
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
    for (std::int16_t number : {2, 3}) {
      JctByNumber(number)->CustomName = number == 2 ? "Small pump" : "Large pump";
      JctByNumber(number)->SpecificJunctionType()->SetOptimizeFlag(3);
    }
    // The cost database: a first cost per pump (kind 1, per item).
    COMPDATA::ComponentCosts = std::make_unique<CCostManager>();
    const std::int32_t perItem = CostKinds::MakeCostID(1, 1, true, false);
    COMPDATA::ComponentCosts->AddJctCost("Pumps.cst", 1, "Pump, Small pump", "Pump", perItem, "None", "None", "None",
                                         "U.S. Dollars", "NA", "None", 0, 1000.0f, "None", "None");
    COMPDATA::ComponentCosts->AddJctCost("Pumps.cst", 1, "Pump, Large pump", "Pump", perItem, "None", "None", "None",
                                         "U.S. Dollars", "NA", "None", 0, 1500.0f, "None", "None");
    for (std::int32_t i = 1; i <= COMPDATA::ComponentCosts->NumberOfCostItems(); ++i)
      COMPDATA::ComponentCosts->CostItem(i)->CostDBDesc = "Pumps";
    Optimization::Objective.SystemLife = 2.0f;
    Optimization::Objective.SystemLifeUnits = "years";
    Optimization::Objective.EnergyCostSource = 1;
    Optimization::Objective.EnergyCost = 0.1f;
    Optimization::Objective.EnergyCostUnits = "U.S. Dollars";
    Optimization::Objective.EnergyCostPerUnits = "kW-hr";
    Monetary({1, 9});
  }
  void TearDown() override {
    COMPDATA::GroupManager.Clear();
    CostLoading::ClearAllCosts();
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::OptControl = Optimization::OptControlData{};
    SteadyNetworkFixture::TearDown();
  }

  static void Monetary(const std::vector<std::int32_t>& kinds) {
    Optimization::OptControl.ObjectiveCategory = 10;
    Optimization::OptControl.NumberOfObjectiveCostTypes = static_cast<std::int16_t>(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) Optimization::OptControl.ObjectiveCostTypes[i + 1] = kinds[i];
    Optimization::CopyOptimizationControlToObjective();
  }

  // The pump's overall power in kW as the pump table shows it.
  static double PowerKW(std::int16_t number) {
    std::vector<double> values(2, 0.0);
    SOLVMOD::GetPumpOutputValues(1, std::vector<std::int16_t>{0, JctByNumber(number)->JctIndex()}, values, 7, "kW", 1,
                                 false, true, -1, false);
    return values[1];
  }
};

// Each pump pays its own first cost and its energy: power (kW) x 2 years of hours x 0.1 $/kWh.
TEST_F(ObjectiveCostTest, PumpsPayTheirFirstCostAndTheirEnergyOverTheSystemLife) {
  const double hours = 2.0 * 8760.0;
  const double small = PowerKW(2), large = PowerKW(3);
  ASSERT_GT(small, 0.1);
  ASSERT_GT(large, 0.1);
  Optimization::PrepareCostData();
  double objective = 0.0;
  Optimization::ComputeObjective(2, {0, 1, 9}, objective, false, true);
  const double expected = 1000.0 + 1500.0 + 0.1 * hours * (small + large);
  EXPECT_NEAR(objective, expected, 1e-3 * expected);
  const CJctCommon& pump = *JctByNumber(3);
  EXPECT_NEAR(pump.CostTypeAmount(1), 1500.0, 0.01);
  EXPECT_NEAR(pump.CostTypeAmount(2), 0.1 * hours * large, 1e-3 * large * hours * 0.1);
  EXPECT_EQ(pump.CostTypeDBDesc(1), "Pumps");
  EXPECT_EQ(pump.CostTypeDBDesc(2), "Fixed Energy Cost");
  // Report-only pumps count only when the caller asks for them.
  JctByNumber(2)->SpecificJunctionType()->SetOptimizeFlag(2);
  Optimization::ComputeObjective(1, {0, 1}, objective, false, false);
  EXPECT_NEAR(objective, 1500.0, 0.01);
  Optimization::ComputeObjective(1, {0, 1}, objective, true, false);
  EXPECT_NEAR(objective, 2500.0, 0.01);
}

// Two pumps of one maximum cost group are both priced at the dearer one's unit cost; the group
// records the pump that set the price. A pump of two in parallel pays twice.
TEST_F(ObjectiveCostTest, AMaximumCostGroupPricesEveryMemberAtTheDearestUnitCost) {
  CGroup& group = COMPDATA::GroupManager.AddGroup("Pumps alike");
  group.JctTags.push_back(2);
  group.JctTags.push_back(3);
  for (std::int16_t number : {2, 3}) JctByNumber(number)->SetMaxCostGroup(1, "Pumps alike");
  JctByNumber(2)->TypedSlot<CJctPump>(kPump)->NumPumps = 2;
  Monetary({1});
  Optimization::PrepareCostData();
  double objective = 0.0;
  Optimization::ComputeObjective(1, {0, 1}, objective, false, true);
  // Unit costs 1000 (2000 for two pumps) and 1500: the group's price is 1500 a pump.
  EXPECT_NEAR(JctByNumber(2)->CostTypeAmount(1), 3000.0, 0.01);
  EXPECT_NEAR(JctByNumber(3)->CostTypeAmount(1), 1500.0, 0.01);
  EXPECT_NEAR(objective, 4500.0, 0.01);
  ASSERT_EQ(group.NumCostTypeJctIndex(), 1);
  EXPECT_EQ(group.CostTypeJctIndex(1), JctByNumber(3)->JctIndex());
}

// The engineering objectives of the pipes: volume, inner surface and, for a run of parallel
// pipes, each quantity times their number.
TEST_F(ObjectiveCostTest, EngineeringObjectivesMeasureThePipes) {
  Optimization::OptControl.ObjectiveCategory = 11;
  for (std::int16_t p = 1; p <= 4; ++p) GLOBAL::PipeList[static_cast<std::size_t>(p)]->OptimizeFlag = 3;
  const double area = kPi * 0.25 * 0.25, length = 1000.0;
  struct Case {
    std::int32_t item;
    double expected;
  };
  for (const Case& c : {Case{11, area * length}, Case{12, kPi * 0.5 * length}}) {
    double objective = 0.0;
    Optimization::ComputeObjective(1, {0, c.item}, objective, false, false);
    EXPECT_NEAR(objective, c.expected, 1e-4 * c.expected) << c.item;
  }
  GLOBAL::PipeList[2]->SetNumParallelPipes(3);
  double objective = 0.0;
  Optimization::ComputeObjective(1, {0, 11}, objective, false, false);
  EXPECT_NEAR(objective, area * (100.0 + 3.0 * 300.0 + 200.0 + 400.0), 1e-3);
}

}  // namespace
