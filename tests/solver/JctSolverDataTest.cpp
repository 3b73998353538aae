// Junction input in solver values: pump data, closed junctions and loss curve coefficients.
#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"

#include <cmath>

namespace {

class JctSolverDataTest : public NetworkFixture {
 protected:
  // AP1 - P1 - pump 2 - P2 - AP3 with water in both pipes.
  CJctPump& PumpLine() {
    Jct(kAssignedPressure, 1);
    CJctCommon& pumpJct = Jct(kPump, 2);
    Jct(kAssignedPressure, 3);
    Pipe(1, 1, 2).Setrho(62.4f);
    Pipe(2, 2, 3).Setrho(62.4f);
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SizeJctSolverArrays();
    return *pumpJct.TypedSlot<CJctPump>(kPump);
  }
};

TEST_F(JctSolverDataTest, FixedHeadPumpUsesStandardGravity) {
  CJctPump& pump = PumpLine();
  pump.SetPumpType(3);
  pump.DesignFlowHead = 100.0f;
  pump.DesignFlowHeadUnits = "feet";
  COMPDATA::SysProps.Gravity = 0.5f;  // the model's gravity does not change a pump head
  SOLVMOD::SetupSystemConstants();
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_NEAR(SOLVMOD::JctLossData[0][2], 100.0 * 62.4 / 144.0, 1e-3);
  EXPECT_EQ(JctAt(2).FlowJct, 0.0);
  SOLVMOD::SetupSystemConstants();
  COMPDATA::SysProps.Gravity = 1.0f;
}

TEST_F(JctSolverDataTest, BestEfficiencyFlowInGallonsPerMinute) {
  CJctPump& pump = PumpLine();
  pump.ViscosityCorrection = true;
  pump.MaxEfficiencyType = 1;
  pump.MaxEfficiencyFlow = 1.0f;
  pump.MaxEfficiencyFlowUnits = "ft3/sec";
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_NEAR(pump.PumpCH_Flow, 448.83, 0.01);
  pump.ViscosityCorrection = false;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(pump.PumpCH_Flow, -1.0f);
}

TEST_F(JctSolverDataTest, ClosedJunctionHasNoKnownFlow) {
  CJctPump& pump = PumpLine();
  pump.SetPumpType(2);
  pump.DesignFlowHead = 10.0f;
  pump.DesignFlowHeadUnits = "lbm/sec";
  pump.SlurryFlowMultiplier = 1.0f;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_NEAR(JctAt(2).FlowJct, 10.0, 1e-5);
  JctAt(2).ModelStatus = 3;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(JctAt(2).FlowJct, 0.0);
}

TEST_F(JctSolverDataTest, AssignedFlowLeavingIsNegativeAndClosedIsZero) {
  CJctCommon& jct = Jct(kAssignedFlow, 1);
  Jct(kAssignedPressure, 2);
  Pipe(1, 2, 1);
  SOLVMOD::SetConnectionIndexes(0, 0);
  CJctFlowKnown& flow = *jct.TypedSlot<CJctFlowKnown>(kAssignedFlow);
  flow.FlowUnits = "lbm/sec";
  flow.FlowSolver = 7.5;
  flow.SetPosition(1);
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(jct.FlowJct, -7.5);
  flow.SetPosition(0);
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(jct.FlowJct, 7.5);
  jct.ModelStatus = 1;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(jct.FlowJct, 0.0);
  flow.FlowUnits = "None";  // no unit: no known flow
  jct.ModelStatus = 0;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(jct.FlowJct, 0.0);
}

TEST_F(JctSolverDataTest, LossCurveCoefficientsInSolverUnits) {
  Jct(kValve, 1);
  Pipe(1, 1, 0).Setrho(62.4f);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SizeJctSolverArrays();
  const double f = 0.00222801;  // ft3/s per gal/min
  // K curve K = 1 + 2 Q + 3 Q^2 + 4 Q^0.5 with Q in gal/min.
  SOLVMOD::SetJctCurveFitSolverConstants(1, 2, 0, "gal/min", 0, "", {1.0f, 2.0f, 3.0f, 4.0f, 0.5f});
  EXPECT_NEAR(SOLVMOD::JctLossData[0][1], 1.0, 1e-6);
  EXPECT_NEAR(SOLVMOD::JctLossData[1][1], 2.0 / f, 2.0 / f * 1e-5);
  EXPECT_NEAR(SOLVMOD::JctLossData[2][1], 3.0 / (f * f), 3.0 / (f * f) * 1e-5);
  EXPECT_NEAR(SOLVMOD::JctLossData[3][1], 4.0 / std::sqrt(f), 4.0 / std::sqrt(f) * 1e-5);
  EXPECT_EQ(SOLVMOD::JctLossData[4][1], 0.5f);
  // Pressure-drop polynomial in feet of head against gal/min: dp = c1 Q in psi per ft3/s.
  SOLVMOD::SetJctCurveFitSolverConstants(1, 3, 0, "gal/min", 0, "feet", {0.0f, 1.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(SOLVMOD::JctLossData[1][1], 62.4 / 144.0 / f, 62.4 / 144.0 / f * 1e-5);
}

}  // namespace
