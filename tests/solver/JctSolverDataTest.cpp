// Junction input in solver values: pump data, closed junctions and loss curve coefficients.
#include "tests/solver/NetworkFixture.h"
#include "tests/solver/SteadyNetworkFixture.h"

#include "app/MDI_Form.h"
#include "platform/ui/Harness.h"

#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctValve.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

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

// ---- loss data and set points in a set-up -------------------------------------------------------

class JctLossDataTest : public SteadyNetworkFixture {
 protected:
  // psi per foot of water of 62.4 lbm/ft3 at the gravity of the run.
  static double PsiPerFoot(double g) { return kRho * g / kGc / 144.0; }
  // Pressure drop of water through a valve of a Cv: Q[gpm] = Cv sqrt(dP[psi] / SG), SG = rho / 62.375.
  static double CvResistance(double cv, double rho = kRho) {
    const double gpmPerLbmPerSec = 1.0 / (rho * 0.00222801);
    return (rho / 62.375) * gpmPerLbmPerSec * gpmPerLbmPerSec / (cv * cv);
  }
  static CJctValve& ValveOf(CJctCommon& jct) { return *jct.TypedSlot<CJctValve>(kValve); }
};

// A valve of Cv 40 between two pressures: the run's set-up gives the valve its loss, and the
// flow is the one the two pipes and the Cv pass together.
TEST_F(JctLossDataTest, ValveCvTakesItsShareOfTheDrop) {
  Pressure(1, 114.7);
  CJctValve& valve = ValveOf(Jct(kValve, 2));
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.25, 100.0);
  valve.LossType = 0;
  valve.SetLossValueUser(40.0f);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetJctSpecificData(true);
  Solve();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double r = 2.0 * HandResistance(0.25, 100.0) + CvResistance(40.0);
  const double flow = std::sqrt(100.0 / r);
  EXPECT_NEAR(PipeFlow(1), flow, 1e-4 * flow);
}

// An open inline-exit relief valve discharges what its Cv passes at the fluid's own density, as
// a valve of that Cv within a line would: Q (gal/min) = Cv sqrt(dP / SG). For water the two
// readings agree; for a lighter fluid a resistance taken as if the fluid were water is wrong.
TEST_F(JctLossDataTest, InlineExitReliefValveDischargesItsCvFlowAtTheFluidsDensity) {
  for (const double rho : {62.375, 50.0}) {
    SCOPED_TRACE(rho);
    NetworkFixture::TearDown();
    SetUp();
    Pressure(1, 60.0);
    CJctReliefValve& relief = InlineExitReliefValve(2);  // between two lines
    CJctCommon& jct = *JctByNumber(2);
    Pressure(3, 30.0);
    Line(1, 1, 2, 0.5, 100.0).Setrho(static_cast<float>(rho));
    Line(2, 2, 3, 0.5, 100.0).Setrho(static_cast<float>(rho));
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetJctSpecificData(true);
    Solve();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    ASSERT_EQ(jct.GetJctState(), 0);
    const double r = CvResistance(20.0, rho);
    EXPECT_NEAR(relief.RSpray, r, 1e-5 * r);
    const double drop = jct.OutputPressureStag - 20.0;
    ASSERT_GT(drop, 0.0);
    // What the line brings in and does not carry on is the valve's discharge.
    const double flow = std::sqrt(drop / r);
    EXPECT_NEAR(PipeFlow(1) - PipeFlow(2), flow, 1e-4 * flow);
    EXPECT_NEAR(SOLVMOD::CvOfDischargeResistance(relief.RSpray, rho), 20.0, 1e-4);
  }
}

// A pipe size change: the reduced pass refreshes the Cv valve's loss for the new inlet area
// and leaves the loss curves alone; the full pass converts the curves again.
TEST_F(JctLossDataTest, ReducedPassFollowsPipeSizesOnly) {
  Pressure(1, 114.7);
  CJctValve& valve = ValveOf(Jct(kValve, 2));
  CJctCheckValve& check = *Jct(kCheckValve, 3).TypedSlot<CJctCheckValve>(kCheckValve);
  Pressure(4, 14.7);
  CPipe& inlet = Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.25, 100.0);
  Line(3, 3, 4, 0.25, 100.0);
  valve.LossType = 0;
  valve.SetLossValueUser(40.0f);
  check.LossType = 2;  // K = 2 + 0.5 Q, Q in ft3/s
  check.FlowType = 0;
  check.FlowUnits = "ft3/sec";
  check.CurveFitType = 1;
  check.SetNumCurveFitConsts(5);
  check.SetCurveFitConstant(0, 2.0f);
  check.SetCurveFitConstant(1, 0.5f);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::SetJctLossData(0, true);
  // K of a Cv on the inlet pipe's area: K = 2 gc A^2 / (62.375 (0.00222801 Cv)^2 / 144).
  auto cvK = [](double id, double cv) {
    const double area = kPi * id * id / 4.0;
    return 2.0 * kGc * area * area * 144.0 / (62.375 * 0.00222801 * 0.00222801 * cv * cv);
  };
  EXPECT_NEAR(SOLVMOD::JctLossData[0][2], cvK(0.25, 40.0), 1e-4 * cvK(0.25, 40.0));
  EXPECT_FLOAT_EQ(SOLVMOD::JctLossData[0][3], 2.0f);
  EXPECT_FLOAT_EQ(SOLVMOD::JctLossData[1][3], 0.5f);

  inlet.SetID(0.5f);
  SOLVMOD::JctLossData[1][3] = 99.0f;
  SOLVMOD::SetJctLossData(0, false);
  EXPECT_NEAR(SOLVMOD::JctLossData[0][2], cvK(0.5, 40.0), 1e-4 * cvK(0.5, 40.0));
  EXPECT_EQ(SOLVMOD::JctLossData[1][3], 99.0f);
  SOLVMOD::SetJctLossData(3, true);
  EXPECT_FLOAT_EQ(SOLVMOD::JctLossData[1][3], 0.5f);
}

// The pipe-end loss factors a branch stores follow its factors from one pass to the next, the
// lists sized again or not: a branch whose values were cleared leaves zeros, new factors are
// stored, as in lists sized afresh for the pass.
TEST_F(JctLossDataTest, PipeEndFactorsFollowTheBranchFromPassToPass) {
  Pressure(1, 114.7);
  CJctBranch& branch = *Jct(kBranch, 2).TypedSlot<CJctBranch>(kBranch);
  Pressure(3, 14.7);
  Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.25, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  const auto lists = [] {
    return std::vector<std::vector<float>>{SOLVMOD::KInAtUpstreamEnd, SOLVMOD::KOutAtUpstreamEnd,
                                           SOLVMOD::KInAtDownstreamEnd, SOLVMOD::KOutAtDownstreamEnd};
  };
  const auto fresh = [&] {
    SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetJctLossData(0, true);
    return lists();
  };
  // Factors set, or the branch's pipe values cleared (a branch holding none).
  const auto setFactors = [&](float kIn, float kOut) {
    if (kIn == 0.0f && kOut == 0.0f) {
      std::string name;
      std::int16_t maxPipes = 0, special = 0;
      branch.InitializeJctType(name, maxPipes, special);
      return;
    }
    branch.SetK_In(1, kIn);
    branch.SetK_Out(2, kOut);
  };
  setFactors(0.5f, 0.3f);
  const std::vector<std::vector<float>> withFactors = fresh();
  ASSERT_NE(withFactors, std::vector<std::vector<float>>(4, std::vector<float>(3, 0.0f)));
  setFactors(0.0f, 0.0f);
  const std::vector<std::vector<float>> without = fresh();
  EXPECT_EQ(without, std::vector<std::vector<float>>(4, std::vector<float>(3, 0.0f)));

  // Each change with the lists as the last pass left them, then in lists sized again.
  for (const bool sized : {false, true}) {
    SCOPED_TRACE(sized ? "sized again" : "as left");
    setFactors(0.5f, 0.3f);
    if (sized) SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetJctLossData(0, true);
    EXPECT_EQ(lists(), withFactors);
    setFactors(0.0f, 0.0f);
    if (sized) SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetJctLossData(0, true);
    EXPECT_EQ(lists(), without);
  }
}

// A reservoir's pipe-end factors reach the lists bit for bit, from one pass to the next with the
// lists sized again or as the last pass left them: factors of 0 after others replace them, a -0
// is stored as the reservoir holds it.
TEST_F(JctLossDataTest, ReservoirPipeEndFactorsBitForBit) {
  CJctCommon& tankJct = Jct(kReservoir, 1);
  Pressure(2, 14.7);
  Line(1, 1, 2, 0.25, 100.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  CJctReservoir& tank = *tankJct.TypedSlot<CJctReservoir>(kReservoir);
  const auto bits = [](float v) { return std::bit_cast<std::uint32_t>(v); };
  struct Case {
    float kIn;
    float kOut;
    bool sized;
  };
  SOLVMOD::SizeJctSolverArrays();
  for (const Case& c : {Case{0.0f, 0.0f, true}, Case{0.5f, 0.0f, false}, Case{0.0f, 0.0f, false},
                        Case{0.0f, 0.25f, true}, Case{0.0f, 0.0f, true}, Case{-0.0f, -0.0f, true}}) {
    SCOPED_TRACE(std::to_string(c.kIn) + " " + std::to_string(c.kOut) +
                 (c.sized ? " sized again" : " as left"));
    tank.SetK_In(1, c.kIn);
    tank.SetK_Out(1, c.kOut);
    if (c.sized) SOLVMOD::SizeJctSolverArrays();
    SOLVMOD::SetJctLossData(0, true);
    // The pipe leaves the reservoir: its upstream end takes the factors.
    EXPECT_EQ(bits(SOLVMOD::KInAtUpstreamEnd[1]), bits(tank.K_In(1)));
    EXPECT_EQ(bits(SOLVMOD::KOutAtUpstreamEnd[1]), bits(tank.K_Out(1)));
    EXPECT_EQ(SOLVMOD::KInAtUpstreamEnd[1], c.kIn);
    EXPECT_EQ(SOLVMOD::KOutAtUpstreamEnd[1], c.kOut);
    EXPECT_EQ(bits(SOLVMOD::KInAtDownstreamEnd[1]) | bits(SOLVMOD::KOutAtDownstreamEnd[1]), 0u);
  }
}

// Set pressures given as a grade line use the model's gravity, those given as pressures are
// taken as they stand; a flow control valve's volumetric set flow uses the junction's density.
TEST_F(JctLossDataTest, SetPointsInSolverUnits) {
  COMPDATA::SysProps.Gravity = 0.5f;
  SOLVMOD::SetupSystemConstants();
  const double atm = SOLVMOD::AtmPressure;
  const double psiPerFoot = PsiPerFoot(0.5 * kGc);

  CJctCommon& prvJct = Jct(kControlValve, 1);
  CJctCommon& fcvJct = Jct(kControlValve, 2);
  CJctCommon& reliefJct = Jct(kReliefValve, 3);
  CJctCommon& sprayJct = Jct(kSpray, 4);
  Pressure(5, 20.0);
  Line(1, 5, 1, 0.25, 10.0);
  Line(2, 1, 2, 0.25, 10.0);
  Line(3, 2, 3, 0.25, 10.0);
  Line(4, 3, 4, 0.25, 10.0);
  prvJct.SetElevationUnits("feet");
  prvJct.SetElevationFeet(10.0);
  CJctControlValve& prv = *prvJct.TypedSlot<CJctControlValve>(kControlValve);
  prv.ValveType = 0;
  prv.ControlType = 0;
  prv.ControlValue = 100.0f;
  prv.ControlUnits = "feet";
  CJctControlValve& fcv = *fcvJct.TypedSlot<CJctControlValve>(kControlValve);
  fcv.ValveType = 2;
  fcv.ControlType = 0;
  fcv.ControlValue = 0.5f;
  fcv.ControlUnits = "ft3/sec";
  CJctReliefValve& relief = *reliefJct.TypedSlot<CJctReliefValve>(kReliefValve);
  relief.CrackPressureType = 0;
  relief.CrackPressure = 20.0f;
  relief.CrackPressureUnits = "feet";
  relief.BackPressure = 5.0f;
  relief.BackPressureUnits = "feet";
  CJctSpray& spray = *sprayJct.TypedSlot<CJctSpray>(kSpray);
  spray.ExitPressureType = 1;
  spray.ExitPressure = 10.0f;
  spray.ExitPressureUnits = "psig";
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetJctSpecificData(true);

  EXPECT_NEAR(prv.PrSet, psiPerFoot * (100.0 - 10.0) + atm, 1e-4);
  EXPECT_NEAR(fcvJct.FlowJct, 0.5 * kRho, 1e-4);
  EXPECT_NEAR(relief.PrCrackDiff, psiPerFoot * 20.0, 1e-5);
  EXPECT_NEAR(SOLVMOD::JctExitPressure[3], psiPerFoot * 5.0 + atm, 1e-4);
  EXPECT_NEAR(SOLVMOD::JctExitPressure[4], 10.0 + atm, 1e-4);
  EXPECT_TRUE(SOLVMOD::HasSpecialStateJcts);

  fcv.ControlUnits = "None";  // no unit: no set flow
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(fcvJct.FlowJct, 0.0);
  COMPDATA::SysProps.Gravity = 1.0f;
  SOLVMOD::SetupSystemConstants();
}

// A tank takes its own density where the properties may vary, else its pipe's.
TEST_F(JctLossDataTest, TankDensityFromItsOwnInputWithVariableProperties) {
  CJctCommon& tankJct = Jct(kReservoir, 1);
  Pressure(2, 20.0);
  CPipe& pipe = Line(1, 1, 2, 0.25, 10.0);
  pipe.Setrho(60.0f);
  CJctReservoir& tank = *tankJct.TypedSlot<CJctReservoir>(kReservoir);
  tank.Density = 1000.0f;
  tank.DensityUnits = "kg/m3";
  SOLVMOD::SetConnectionIndexes(0, 0);
  COMPDATA::SysProps.PropertyVariation = 1;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_NEAR(tank.DensityReservoir, 62.42796, 1e-3);
  COMPDATA::SysProps.PropertyVariation = 0;
  SOLVMOD::SetJctSpecificData(true);
  EXPECT_EQ(tank.DensityReservoir, 60.0f);
}

// A volumetric assigned flow follows the density of its pipe, and the leg it sets takes the
// new flow at once.
TEST_F(JctLossDataTest, VolumetricFlowsFollowThePipeDensity) {
  CJctCommon& flowJct = Jct(kAssignedFlow, 1);
  Pressure(2, 20.0);
  CPipe& pipe = Line(1, 1, 2, 0.25, 10.0);
  CJctFlowKnown& flow = *flowJct.TypedSlot<CJctFlowKnown>(kAssignedFlow);
  flow.FlowType = 0;
  flow.SetFlow(2.0f);
  flow.FlowUnits = "ft3/sec";
  flow.SlurryFlowMultiplier = 1.0f;
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  SOLVMOD::UpdateJctSolverData();
  EXPECT_NEAR(flowJct.FlowJct, 2.0 * kRho, 1e-4);
  pipe.Setrho(50.0f);
  SOLVMOD::UpdateJctSolverData();
  EXPECT_NEAR(flow.FlowSolver, 100.0, 1e-4);
  EXPECT_NEAR(std::fabs(SOLVMOD::Leg(1)->FlowLeg), 100.0, 1e-4);
}

// The input listing's set-up: with a ready model the legs exist and hold their first flows, and
// the valve its loss; otherwise only the connections and the closed status are set.
TEST_F(JctLossDataTest, SetUpForPrintingWithoutSolving) {
  CJctCommon& up = Jct(kAssignedPressure, 1);
  up.TypedSlot<CJctPressureKnown>(kAssignedPressure)->Pressure = 100.0f;
  up.TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureUnits = "psia";
  CJctValve& valve = ValveOf(Jct(kValve, 2));
  valve.LossType = 0;
  valve.SetLossValueUser(40.0f);
  CJctCommon& down = Jct(kAssignedPressure, 3);
  down.TypedSlot<CJctPressureKnown>(kAssignedPressure)->Pressure = 20.0f;
  down.TypedSlot<CJctPressureKnown>(kAssignedPressure)->PressureUnits = "psia";
  CPipe& first = Line(1, 1, 2, 0.25, 100.0);
  Line(2, 2, 3, 0.25, 100.0);
  COMPDATA::SysProps.FluidDensity = static_cast<float>(kRho);
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  COMPDATA::SysProps.FluidViscosity = 1.0f;
  COMPDATA::SysProps.FluidViscosityUnits = "centipoise";

  ui::test::Harness h;
  MDI_Form main(h);
  main.SetAnalysisType(1);
  SOLVMOD::SetupModelForPrinting();  // not ready: no legs
  EXPECT_EQ(first.DownstreamJctIndex, 2);
  EXPECT_EQ(SOLVMOD::NumLegs, 0);

  for (int i = 0; i < 7; ++i) main.SetCheckList_Status(i, true);
  ASSERT_TRUE(main.ModelReady());
  SOLVMOD::SetupModelForPrinting();
  EXPECT_EQ(SOLVMOD::NumLegs, 1);
  EXPECT_EQ(SOLVMOD::GetLegTypeName(1), "LT: Var");
  EXPECT_NE(SOLVMOD::Leg(1)->FlowLeg, 0.0);
  EXPECT_GT(SOLVMOD::JctLossData[0][2], 0.0f);
  EXPECT_FLOAT_EQ(up.OutputPressureStag, 100.0f);
  EXPECT_EQ(first.rho(), static_cast<float>(kRho));
}

// A nozzle of Cd 0.8 on 0.01 ft2 discharges with dP = m^2 / (2 (Cd A)^2 rho gc) in psi x 144; a
// nozzle that another object closes has no resistance to offer.
TEST_F(JctLossDataTest, SprayResistanceFromItsDischargeArea) {
  Pressure(1, 50.0);
  CJctCommon& sprayJct = Jct(kSpray, 2);
  Line(1, 1, 2, 0.25, 10.0);
  CJctSpray& spray = *sprayJct.TypedSlot<CJctSpray>(kSpray);
  spray.LossType = 0;
  spray.SprayType = 0;
  spray.LossValue = 0.8f;
  spray.FlowArea = 0.01f;
  spray.FlowAreaUnits = "feet2";
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::SetJctLossData(0, true);
  const double cda = 0.8 * 0.01;
  EXPECT_NEAR(spray.RSpray, 1.0 / (2.0 * cda * cda * kRho * kGc * 144.0), 1e-6);
  sprayJct.JctClosedBy = "Pipe 1";
  SOLVMOD::SetJctLossData(0, true);
  EXPECT_EQ(spray.RSpray, -1.0f);
}

}  // namespace
