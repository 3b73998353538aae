// Junction solver data after goal seek changed an input between two solutions: values reaching
// or leaving zero switch their junctions, tank levels close and reopen the pipes they uncover
// and cover, and only real changes cause leg work.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"

#include <functional>

namespace {

class BoundaryUpdateTest : public SteadyNetworkFixture {
 protected:
  // Legs, leg types and solver arrays of the network as drawn.
  void Build() {
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }

  // Goal seek writes a new solver value and marks the junction dirty.
  static void Change(CJctCommon& jct, const std::function<void()>& write) {
    write();
    jct.VRKDesignVariableDirty = true;
  }

  // An open tank 30 ft high, its bottom at 0 ft, liquid at `level` ft, under 14.7 psia, whose
  // pipes connect at the elevations given per pipe.
  CJctReservoir& Tank(std::int16_t number, float level) {
    CJctReservoir& tank = *Jct(kReservoir, number).TypedSlot<CJctReservoir>(kReservoir);
    tank.ReservoirType = 1;
    tank.IsReferencePressure = false;
    tank.LiquidSurfaceType = 0;
    tank.LiquidElevation = level;
    tank.LiquidElevationUnits = "feet";
    tank.TankElevationBottom = 0.0f;
    tank.TankElevationBottomUnits = "feet";
    tank.TankHeight = 30.0f;
    tank.TankHeightUnits = "feet";
    tank.TankHeightFt = 30.0f;
    tank.BottomTankElevationFt = 0.0f;
    tank.SurfacePressureSolver = 14.7f;
    tank.UsePipeElevation = -1;
    tank.DepthUnits = "feet";
    tank.DensityReservoir = static_cast<float>(kRho);
    return tank;
  }
};

TEST_F(BoundaryUpdateTest, ValueReachingZeroTurnsItsJunctionOffAndBackOn) {
  struct Case {
    const char* name;
    std::int16_t type;
    std::int16_t offCondition;
    std::function<void(CJctCommon&, float)> set;  // writes the goal-seek value
  };
  const std::vector<Case> cases = {
      {"assigned flow", kAssignedFlow, 1,
       [](CJctCommon& j, float v) { j.TypedSlot<CJctFlowKnown>(kAssignedFlow)->FlowSolver = v; }},
      {"pump speed", kPump, 2, [](CJctCommon& j, float v) { j.TypedSlot<CJctPump>(kPump)->SpeedSolver = v; }},
      {"spray CdA", kSpray, 1, [](CJctCommon& j, float v) { j.TypedSlot<CJctSpray>(kSpray)->CdASolver = v; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 30.0);
    CJctCommon& jct = Jct(c.type, 2);
    Line(1, 1, 2, 0.5, 100.0);
    if (c.type == kPump) {
      Pressure(3, 14.7);
      Line(2, 2, 3, 0.5, 100.0);
    }
    c.set(jct, 2.0f);
    Build();
    ASSERT_EQ(jct.SpecialConditionSolver, 0);
    Change(jct, [&] { c.set(jct, 0.0f); });
    SOLVMOD::UpdateJunctionBoundaryData(0, false, false);
    EXPECT_EQ(jct.SpecialConditionSolver, c.offCondition);
    EXPECT_FALSE(jct.VRKDesignVariableDirty);
    // The full rebuild marked the junction closed by its own condition.
    EXPECT_NE(jct.ModelStatus, 0);
    Change(jct, [&] { c.set(jct, 3.0f); });
    SOLVMOD::UpdateJunctionBoundaryData(0, false, false);
    EXPECT_EQ(jct.SpecialConditionSolver, 0);
    EXPECT_EQ(jct.ModelStatus, 0);
  }
}

TEST_F(BoundaryUpdateTest, OnlyARealChangeOfAnImposedFlowMovesItsLeg) {
  CJctCommon& source = Jct(kAssignedFlow, 1);
  CJctFlowKnown& flow = *source.TypedSlot<CJctFlowKnown>(kAssignedFlow);
  Pressure(2, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  flow.FlowSolver = 12.0;
  flow.FlowUnits = "lbm/sec";
  Build();
  SOLVMOD::SetJctSpecificData(false);
  CLegObject& leg = *SOLVMOD::Leg(1);
  ASSERT_EQ(leg.LegType, 3);
  leg.FlowLeg = 99.0;  // a flow no update would write

  // 0.0001 % more is the same flow: no mark, no leg work.
  Change(source, [&] { flow.FlowSolver = 12.0 * (1.0 + 1e-6); });
  SOLVMOD::UpdateJunctionBoundaryData(0, false, false);
  EXPECT_EQ(source.FlowJct, 12.0);
  EXPECT_EQ(leg.FlowLeg, 99.0);

  Change(source, [&] { flow.FlowSolver = 12.5; });
  SOLVMOD::UpdateJunctionBoundaryData(0, false, false);
  EXPECT_EQ(source.FlowJct, 12.5);
  EXPECT_EQ(SOLVMOD::Leg(1)->FlowLeg, 12.5);
}

TEST_F(BoundaryUpdateTest, TankLevelsCloseAndReopenTheirPipesAndAnOpenTankStaysFull) {
  CJctReservoir& tank = Tank(1, 10.0f);
  Pressure(2, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  tank.SetPipeDepthElev(1, 5.0f);
  tank.UpdateLiquidLevelData();
  Build();
  ASSERT_FLOAT_EQ(tank.PipeDepthFt(1, 0), 5.0f);
  CJctCommon& jct = JctAt(1);
  CPipe& pipe = PipeAt(1);
  pipe.OutputFlowPipe = 3.0;  // draining the tank
  pipe.SetOutputPressureStag(1, 14.0);

  // Lowered below the pipe that draws from it: the pipe closes.
  Change(jct, [&] { tank.SetLiquidElevationFt(2, 4.0f); });
  SOLVMOD::UpdateJunctionBoundaryData(1, false, true);
  EXPECT_FLOAT_EQ(tank.LiquidHeightFt(1), 4.0f);
  EXPECT_EQ(pipe.SpecialConditionSolver, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(jct.OutputPressureStag), 14.7f);

  // Still below, but the pipe's pressure at the tank is above the surface: it reopens.
  pipe.SetOutputPressureStag(1, 15.0);
  Change(jct, [&] {});
  SOLVMOD::UpdateJunctionBoundaryData(1, false, true);
  EXPECT_EQ(pipe.SpecialConditionSolver, 0);

  // Closed again, then the level rises back above it.
  pipe.SetOutputPressureStag(1, 14.0);
  Change(jct, [] {});
  SOLVMOD::UpdateJunctionBoundaryData(1, false, true);
  ASSERT_EQ(pipe.SpecialConditionSolver, 1);
  Change(jct, [&] { tank.SetLiquidElevationFt(2, 8.0f); });
  SOLVMOD::UpdateJunctionBoundaryData(1, false, true);
  EXPECT_EQ(pipe.SpecialConditionSolver, 0);

  // A level above the tank's top leaves it exactly full.
  Change(jct, [&] { tank.SetLiquidElevationFt(2, 42.0f); });
  SOLVMOD::UpdateJunctionBoundaryData(1, false, true);
  EXPECT_FLOAT_EQ(tank.LiquidHeightFt(1), 30.0f);
  EXPECT_FLOAT_EQ(tank.LiquidElevationFt(1), 30.0f);
  EXPECT_FLOAT_EQ(tank.PipeDepthFt(1, 0), 25.0f);
}

TEST_F(BoundaryUpdateTest, JunctionsNotMarkedOnlyLoseTheirMarksUnlessConditionsAreReset) {
  Pressure(1, 30.0);
  CJctCommon& valve = Jct(kValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Build();
  valve.SpecialConditionSolver = 1;  // the last solution closed it
  valve.VRKDesignVariableElevation = true;
  SOLVMOD::JctLossData[0][2] = 7.0f;
  SOLVMOD::UpdateJunctionBoundaryData(0, false, true);
  EXPECT_EQ(valve.SpecialConditionSolver, 1);
  EXPECT_FALSE(valve.VRKDesignVariableElevation);
  EXPECT_FLOAT_EQ(SOLVMOD::JctLossData[0][2], 7.0f);  // a junction not marked keeps its data
  SOLVMOD::UpdateJunctionBoundaryData(0, true, true);
  EXPECT_EQ(valve.SpecialConditionSolver, valve.SpecialCondition());
}

TEST_F(BoundaryUpdateTest, SprayOfOneJunctionSwitchedWithoutRebuildTakesItsResistance) {
  Pressure(1, 30.0);
  CJctCommon& jct = Jct(kSpray, 2);
  CJctSpray& spray = *jct.TypedSlot<CJctSpray>(kSpray);
  spray.LossType = 0;
  Line(1, 1, 2, 0.5, 100.0);
  Build();
  jct.SpecialConditionSolver = 1;
  jct.JctEqnNumber = 1;
  jct.DesignFactor = 1.2f;
  const std::int16_t legs = SOLVMOD::NumLegs;
  const std::int16_t legType = SOLVMOD::Leg(1)->LegType;
  Change(jct, [&] { spray.CdASolver = 0.5f; });
  SOLVMOD::UpdateJunctionBoundaryData(2, false, true);
  EXPECT_EQ(jct.SpecialConditionSolver, 0);
  // R = 1 / (2 CdA^2 rho gc) with CdA in in2 (144 in2 per ft2), times the design factor.
  const double r = 1.0 / (2.0 * 0.25 * kRho * kGc * 144.0);
  EXPECT_NEAR(spray.RSpray, 1.2 * r, 1e-6 * r);
  EXPECT_EQ(SOLVMOD::NumLegs, legs);
  EXPECT_EQ(SOLVMOD::Leg(1)->LegType, legType);
}

}  // namespace
