// Curve resistances of sprays and inline-exit relief valves at the present flows, and static set
// pressures turned into stagnation pressures.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"

#include <cmath>

namespace {


class CurveResistanceTest : public SteadyNetworkFixture {
 protected:
  void BuildLegs() {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }
  // Sets the flow of the leg of a pipe so that the pipe carries `flow` in its own direction.
  static void PipeFlowIs(std::int16_t pipe, double flow) {
    CLegObject& leg = *SOLVMOD::Leg(static_cast<std::int16_t>(std::abs(PipeAt(pipe).PipeInWhichLeg)));
    leg.FlowLeg = flow * leg.GetPipeDirectionSign(pipe);
    SOLVMOD::SetPipeFlowsFromLegs(0);
  }
};

TEST_F(CurveResistanceTest, SprayPolynomialGivesResistanceOverTheSquareOfItsFlow) {
  // A mass-flow polynomial dP = c0 + c2 m^2 gives R = c0 / m^2 + c2; no flow gives no resistance.
  Pressure(1, 50.0);
  CJctCommon& jct = Jct(kSpray, 2);
  Line(1, 1, 2, 1.0, 100.0);
  CJctSpray& spray = *jct.TypedSlot<CJctSpray>(kSpray);
  spray.LossType = 3;
  spray.FlowType = 1;
  spray.CurveFitType = 1;
  jct.DesignFactor = 3.0f;  // a single connection takes no design factor on its curve
  BuildLegs();
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::JctLossData[0][2] = 2.0f;
  SOLVMOD::JctLossData[2][2] = 0.5f;
  struct Case {
    double flow;
    float r;
  };
  for (const Case& c : {Case{5.0, 2.0f / 25.0f + 0.5f}, Case{-5.0, 2.0f / 25.0f + 0.5f}, Case{0.0, -1.0f}}) {
    PipeFlowIs(1, c.flow);
    SOLVMOD::UpdateCurveResistances();
    EXPECT_FLOAT_EQ(spray.RSpray, c.r) << "flow " << c.flow;
  }
}

TEST_F(CurveResistanceTest, InlineReliefValveTableCvApproachesItsTableValueByTenths) {
  // An open inline-exit relief valve with a Cv table (20 at every pressure difference) whose
  // last value was 10: successive evaluations use 11, then 11.9, and its resistance follows.
  Pressure(1, 50.0);
  CJctCommon& jct = Jct(kReliefValve, 2);
  Line(1, 1, 2, 1.0, 100.0);
  CJctReliefValve& relief = *jct.TypedSlot<CJctReliefValve>(kReliefValve);
  relief.ValveType = 3;
  relief.LossType = 5;
  relief.FlowType = 1;
  relief.CurveFitType = 2;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS1");
  CRawDataSet& table = *manager.RawDataSet(manager.GetDataSetIndex("RDS1"));
  table.XUnits = "psid";
  table.SetYUnits(1, "None");
  table.AddXYData(0.0f, 20.0f, 1, 0);
  table.AddXYData(100.0f, 20.0f, 1, 0);
  table.SetupArraysInSolverUnits();
  table.LastSolverValue = 10.0;
  jct.RawDataFileName = "RDS1";
  BuildLegs();
  jct.PutJctState(0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::JctExitPressure[2] = 14.7f;
  jct.OutputPressureStag = 30.0;
  PipeFlowIs(1, 4.0);
  for (const double cv : {11.0, 11.9}) {
    SOLVMOD::UpdateCurveResistances();
    EXPECT_NEAR(table.LastSolverValue, cv, 1e-4);
    const double r = 1.0 / (62.375 * kRho * cv * cv * 0.00222801 * 0.00222801);
    EXPECT_NEAR(relief.RSpray, r, r * 1e-5);
    EXPECT_FLOAT_EQ(relief.MDotSpray, 4.0f);
  }
  // A back pressure above the valve's: no resistance, and the table value is left alone.
  jct.OutputPressureStag = 10.0;
  SOLVMOD::UpdateCurveResistances();
  EXPECT_EQ(relief.RSpray, -1.0f);
  EXPECT_NEAR(table.LastSolverValue, 11.9, 1e-4);
  manager.ClearAllRawDataSets();
}

// A valve whose resistance curve is X-Y data of pressure drop against mass flow: its K at a flow
// follows the drop read from the data (a pressure difference, or a head of the fluid), and a
// valve whose data set is missing has no loss.
TEST_F(CurveResistanceTest, ValveResistanceCurveFromXYDataGivesTheKOfItsDrop) {
  Pressure(1, 50.0);
  CJctCommon& jct = Jct(kValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  CJctValve& valve = *jct.TypedSlot<CJctValve>(kValve);
  valve.LossType = 3;
  valve.FlowType = 1;
  valve.CurveFitType = 2;
  jct.RawDataFileName = "RDS2";
  BuildLegs();
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS2");
  CRawDataSet& table = *manager.RawDataSet(manager.GetDataSetIndex("RDS2"));
  table.XUnits = "lbm/sec";
  table.AddXYData(0.0f, 0.0f, 1, 0);
  table.AddXYData(10.0f, 4.0f, 1, 0);
  table.AddXYData(20.0f, 12.0f, 1, 0);
  const double area = kPi * 0.25 / 4.0;
  const double m = 15.0;  // 8 units of drop on the data
  auto kOf = [&](double dropPsi) { return 2.0 * dropPsi * 144.0 * kGc * kRho * area * area / (m * m); };
  struct Case {
    const char* yUnits;
    double drop;
  };
  for (const Case& c : {Case{"psid", 8.0}, Case{"feet", 8.0 * kRho / 144.0}}) {
    table.SetYUnits(1, c.yUnits);
    table.SetupArraysInSolverUnits();
    const double k = SOLVMOD::GetJctLossModelK(2, 3, 1, m, 1, -1.0);
    EXPECT_NEAR(k, kOf(c.drop), kOf(c.drop) * 1e-5) << c.yUnits;
  }
  jct.RawDataFileName = "RDS9";
  EXPECT_EQ(SOLVMOD::GetJctLossModelK(2, 3, 1, m, 1, -1.0), 0.0f);
  manager.ClearAllRawDataSets();
}

TEST_F(CurveResistanceTest, StaticSetPressureOfAReducingValveAddsItsOutletDynamicPressure) {
  Pressure(1, 50.0);
  CJctCommon& jct = Jct(kControlValve, 2);
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(kControlValve);
  valve.ValveType = 0;
  valve.Stagnation = 1;
  valve.PressureControlSolver = 30.0f;
  BuildLegs();
  jct.OutputPressureStag = 0.0;
  SOLVMOD::ApplyStaticSetPressures(false);
  EXPECT_FLOAT_EQ(valve.PrSet, 30.0f);  // no flow in the outlet pipe
  EXPECT_EQ(jct.OutputPressureStag, 0.0);
  PipeFlowIs(2, 10.0);
  const double area = kPi * 0.25 / 4.0;
  const double dynamic = 10.0 * 10.0 / (2.0 * kGc * kRho * area * area) / 144.0;
  SOLVMOD::ApplyStaticSetPressures(true);
  EXPECT_NEAR(valve.PrSet, 30.0 + dynamic, 1e-4);
  EXPECT_NEAR(jct.OutputPressureStag, 30.0 + dynamic, 1e-4);
}

}  // namespace

namespace {

TEST_F(CurveResistanceTest, VariableCvReliefValveFindsThePressureDropItsTablePassesTheFlowAt) {
  // Cv rising linearly from 2 at 10 psid to 4 at 40 psid, water of specific gravity 1. A flow of
  // Q = Cv(dP) sqrt(dP) gpm with dP = 22.5 psid must give back that drop: K = 2 dP 144 gc rho A^2
  // / m^2. Above the table's largest flow the largest Cv holds; without a table K is 1e9.
  Pressure(1, 50.0);
  CJctCommon& jct = Jct(kReliefValve, 2);
  CPipe& pipe = Line(1, 1, 2, 1.0, 100.0);
  pipe.Setrho(62.375f);
  CJctReliefValve& relief = *jct.TypedSlot<CJctReliefValve>(kReliefValve);
  relief.ValveType = 2;
  relief.LossType = 5;
  CRawDataSet& table = *relief.RawDataSetCv();
  table.ClearAllXYData();
  table.XUnits = "psid";
  table.SetYUnits(1, "None");
  table.AddXYData(10.0f, 2.0f, 1, 0);
  table.AddXYData(40.0f, 4.0f, 1, 0);
  table.SetupArraysInSolverUnits(-1.0f, -1.0f);
  relief.MaxCv = 4.0f;
  relief.MaxFlow = static_cast<float>(4.0 * std::sqrt(40.0));
  BuildLegs();
  const double dp = 22.5;
  const double gpm = (2.0 + (dp - 10.0) / 15.0) * std::sqrt(dp);
  const double m = gpm * 0.00222801 * 62.375;
  const double area = kPi / 4.0;
  const double k = 2.0 * dp / (0.08333333 * 0.08333333) * kGc * 62.375 * area * area / (m * m);
  EXPECT_NEAR(SOLVMOD::GetReliefValveVariableCvK(2, 5, m, 1, -1.0), k, k * 1e-3);
  EXPECT_NEAR(SOLVMOD::GetReliefValveVariableCvK(2, 5, 2.0 * m * 3.0, 1, -1.0), SOLVMOD::ConvertCvToK(1, 4.0f), 1e-3);
  EXPECT_EQ(SOLVMOD::GetReliefValveVariableCvK(2, 1, m, 1, -1.0), 0.0f);
  table.ClearAllXYData();
  EXPECT_EQ(SOLVMOD::GetReliefValveVariableCvK(2, 5, m, 1, -1.0), 1e9f);
}

}  // namespace
