// Heat transfer in the steady solution against closed-form and hand values: a pipe losing heat
// through its wall layers to the ambient (the exponential solution), pipes with a fixed heat flux
// or heat rate, heat exchangers, pump heating, the enthalpy balance where streams mix, heat
// exchanger effectiveness relations, the fluid-side convection correlation, the closed-loop
// check and the cancel poll.
#include "tests/solver/NetworkFixture.h"

#include "common/COMMON.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"

#include <cmath>
#include <numbers>

namespace {


constexpr double kMu = 0.000672;      // lbm/ft-s
constexpr double kConductivity = 0.35;  // Btu/hr-ft-R
constexpr double kFtLbfPerBtu = 778.169262;

std::vector<std::string>& HeatMessages() {
  static std::vector<std::string> messages;
  return messages;
}

class HeatTransferTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.FlowRelTol = 1e-7f;
    COMPDATA::SolutionControl.PresRelTol = 1e-7f;
    COMPDATA::SolutionControl.TempRelTol = 1e-7f;
    COMPDATA::SysProps.PropertyVariation = 2;
    HeatMessages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      HeatMessages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    SOLVMOD::Gravity = 32.17404f;
  }
  void TearDown() override {
    SOLVMOD::MaxIterations = 1000000;
    SOLVMOD::ProgressForm = nullptr;
    NetworkFixture::TearDown();
  }

  // A library fluid whose specific heat is cp0 + cp1 T (T in deg. F, Btu/lbm-R); the other
  // properties are constant.
  static void AddFluid(float cp0, float cp1 = 0.0f) {
    auto fluid = std::make_unique<CFluid>();
    fluid->FluidName = "Test liquid";
    fluid->FluidType = 1;
    fluid->TemperatureUnits = "deg. F";
    fluid->DensityUnits = "lbm/ft3";
    fluid->ViscosityUnits = "lbm/s-ft";
    fluid->SpecificHeatUnits = "Btu/lbm-R";
    fluid->ThermalConductivityUnits = "Btu/hr-ft-R";
    for (int property : {CFluid::kDensity, CFluid::kViscosity, CFluid::kSpecificHeat, CFluid::kThermalConductivity}) {
      fluid->SetCurveFitType(property, 0);
    }
    fluid->SetDensityConstant(0, static_cast<float>(kRho));
    fluid->SetViscosityConstant(0, static_cast<float>(kMu));
    fluid->SetSpecificHeatConstant(0, cp0);
    fluid->SetSpecificHeatConstant(1, cp1);
    fluid->SetThermalConductivityConstant(0, static_cast<float>(kConductivity));
    COMPDATA::SysProps.AddFluid(std::move(fluid));
  }

  CJctCommon& Pressure(std::int16_t number, double psia, double tempF) {
    CJctCommon& jct = Jct(kAssignedPressure, number);
    CJctPressureKnown& known = *jct.TypedSlot<CJctPressureKnown>(kAssignedPressure);
    known.PressureSolver = static_cast<float>(psia);
    known.Temperature = static_cast<float>(tempF);
    known.TemperatureUnits = "deg. F";
    return jct;
  }

  // A pipe with a fixed Darcy factor of 0.02.
  CPipe& Line(std::int16_t number, std::int16_t up, std::int16_t down, double idFeet, double lengthFeet) {
    CPipe& pipe = Pipe(number, up, down);
    pipe.SetID(static_cast<float>(idFeet));
    pipe.SetIDUnits("feet");
    pipe.SetLengthUnits("feet");
    pipe.AddLengthSegment(static_cast<float>(lengthFeet), 0.0f);
    pipe.SetRoughnessUnits("feet");
    pipe.SetRoughness(0.02f);
    pipe.SetRoughnessType(4);
    return pipe;
  }

  static void Layer(CPipe& pipe, std::int16_t slot, double thicknessFeet, double conductivityOrH) {
    auto layer = std::make_unique<CHTResistance>();
    layer->Applied = true;
    layer->HTAreaRatio = 1.0f;
    layer->SetThicknessUnits("feet");
    layer->SetThickness(static_cast<float>(thicknessFeet));
    if (slot == 1 || slot == 6) layer->ConvectionCoeff = static_cast<float>(conductivityOrH);
    pipe.SetHTResistance(slot, std::move(layer));
    // A wall or insulation conductivity typed in Btu/hr-ft-R, as the run set-up reads it.
    if (slot >= 2 && slot <= 5) {
      pipe.HTResistance(slot).ConductivitySourceType = 0;
      pipe.HTResistance(slot).Conductivity = static_cast<float>(conductivityOrH);
      pipe.SetConductivityUnits("Btu/hr-ft-R");
    }
  }

  static void Ambient(CPipe& pipe, std::int16_t model, double tempF) {
    pipe.HeatTransferModel = model;
    pipe.SetAmbientTemperatureUnits("deg. F");
    pipe.SetAmbientTemperature(static_cast<float>(tempF));
  }

  // The run's set-up, initialization and steady solution.
  void Run() {
    SOLVMOD::RunStatus = 0;
    SOLVMOD::SetupModelForRun(true, false, true);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    SOLVMOD::MaxIterations = 500;
    SOLVMOD::InitializeModel(false);
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    std::int16_t flag = 0;
    std::string text;
    SOLVMOD::SolveSteadyState(1, flag, text, 0);
  }

  static CPipe& PipeNumber(std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeAt(p).Number() == number) return PipeAt(p);
    }
    return PipeAt(0);
  }
  // Temperature (deg. F) at the end of a pipe where the flow leaves it.
  static double OutletF(std::int16_t number) {
    const CPipe& pipe = PipeNumber(number);
    return pipe.OutputPipeTemperature(pipe.OutputFlowPipe >= 0.0 ? 2 : 1) - 459.67;
  }
};

// The wall of a convective pipe: fluid film, steel wall, insulation and outside film in series on
// cylinders. U on the inner surface and the outlet from dT/dx = -U P (T - Ta) / (m cp).
TEST_F(HeatTransferTest, InsulatedPipeReachesTheExponentialOutletTemperature) {
  struct Case {
    const char* name;
    double tInF, ambientF;
    bool insulated;
  };
  const Case cases[] = {{"hot water losing heat through insulation", 200.0, 50.0, true},
                        {"cold water gaining heat through a bare wall", 40.0, 90.0, false}};
  const double id = 0.25, length = 2000.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddFluid(1.0f);
    Pressure(1, 60.0, c.tInF);
    Pressure(2, 14.7, c.ambientF);
    CPipe& pipe = Line(1, 1, 2, id, length);
    Ambient(pipe, 2, c.ambientF);
    const double hi = 150.0, kWall = 26.0, tWall = 0.02, kIns = 0.03, tIns = 0.1, ho = 4.0;
    Layer(pipe, 1, 0.0, hi);
    Layer(pipe, 2, tWall, kWall);
    if (c.insulated) Layer(pipe, 3, tIns, kIns);
    Layer(pipe, 6, 0.0, ho);
    pipe.UpdateHTResistanceOrder();
    pipe.SetU_Units("Btu/hr-ft2-R");
    Run();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);

    const double r1 = id / 2.0, r2 = r1 + tWall, r3 = c.insulated ? r2 + tIns : r2;
    double resistance = 1.0 / hi + r1 * std::log(r2 / r1) / kWall + r1 / (r3 * ho);
    if (c.insulated) resistance += r1 * std::log(r3 / r2) / kIns;
    const double u = 1.0 / resistance;
    const double m = pipe.OutputFlowPipe;
    ASSERT_GT(m, 0.0);
    const double exponent = u * std::numbers::pi * id * length / (3600.0 * m * 1.0);
    const double expected = c.ambientF + (c.tInF - c.ambientF) * std::exp(-exponent);
    EXPECT_NEAR(OutletF(1), expected, 0.01);
    EXPECT_NEAR(pipe.OutputPipeTemperature(1) - 459.67, c.tInF, 1e-4);
  }
}

// Applied heat along a pipe or at a heat exchanger raises the temperature by Q / (m cp).
TEST_F(HeatTransferTest, AppliedHeatRaisesTheTemperatureByHeatOverCapacityRate) {
  struct Case {
    const char* name;
    std::int16_t kind;  // 3 heat flux, 4 heat rate, 0 heat exchanger with a fixed rate
    double value;       // Btu/s-ft2, Btu/s or Btu/s
    float cp;
  };
  const Case cases[] = {{"constant heat flux", 3, 0.002, 1.0f},
                        {"constant heat rate", 4, 40.0, 1.0f},
                        {"heat exchanger with a fixed heat rate", 0, 40.0, 0.8f},
                        {"heat exchanger removing heat", 0, -25.0, 1.0f}};
  const double id = 0.25, length = 500.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddFluid(c.cp);
    Pressure(1, 40.0, 100.0);
    Pressure(3, 14.7, 100.0);
    double q = c.value;
    if (c.kind == 0) {
      CJctCommon& jct = Jct(kHeatExchanger, 2);
      CJctHeatExch& hex = *jct.TypedSlot<CJctHeatExch>(kHeatExchanger);
      hex.HexType = 0;
      hex.HexHeatRate = c.value;
      Line(1, 1, 2, id, length / 2.0);
      Line(2, 2, 3, id, length / 2.0);
    } else {
      Jct(kElbow, 2);
      CPipe& heated = Line(1, 1, 2, id, length);
      Ambient(heated, c.kind, 70.0);
      heated.SetU_Units(c.kind == 3 ? "Btu/s-ft2" : "Btu/s");
      heated.SetU(static_cast<float>(c.value));
      if (c.kind == 3) q = c.value * std::numbers::pi * id * length;
      Line(2, 2, 3, id, 10.0);
    }
    Run();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    const double m = PipeNumber(2).OutputFlowPipe;
    ASSERT_GT(m, 0.0);
    EXPECT_NEAR(OutletF(2), 100.0 + q / (m * c.cp), 0.01);
  }
}

TEST_F(HeatTransferTest, HeatRateCurveAgainstFlowGivesTheHeatAtTheSolvedFlow) {
  // Q = 10 + 0.5 m Btu/s with m in lbm/s, entered in Btu/hr against lbm/hr.
  AddFluid(1.0f);
  Pressure(1, 40.0, 100.0);
  CJctCommon& jct = Jct(kHeatExchanger, 2);
  Pressure(3, 14.7, 100.0);
  Line(1, 1, 2, 0.25, 250.0);
  Line(2, 2, 3, 0.25, 250.0);
  CJctHeatExch& hex = *jct.TypedSlot<CJctHeatExch>(kHeatExchanger);
  hex.HexType = 12;
  hex.HeatRateCurveFitType = 1;
  hex.HeatRateCurveUnits = "Btu/hr";
  hex.HeatRateFlowType = 1;
  hex.HeatRateFlowUnits = "lbm/hr";
  hex.NumHeatRateCurveFitConsts = 2;
  hex.SetHeatRateCurveFitConstant(0, 36000.0f);
  hex.SetHeatRateCurveFitConstant(1, 0.5f);
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double m = PipeNumber(2).OutputFlowPipe;
  const double q = 10.0 + 0.5 * m;
  EXPECT_NEAR(hex.HeatRateSolver, q, q * 1e-5);
  EXPECT_NEAR(OutletF(2), 100.0 + q / m, 0.01);
}

TEST_F(HeatTransferTest, LinkedExchangersTakeTheirSecondStreamFromEachOther) {
  AddFluid(1.0f, 0.001f);
  Jct(kElbow, 1);
  CJctCommon& a = Jct(kHeatExchanger, 2);
  Jct(kElbow, 3);
  CJctCommon& b = Jct(kHeatExchanger, 4);
  Jct(kElbow, 5);
  Line(1, 1, 2, 0.25, 10.0);
  Line(2, 2, 3, 0.25, 10.0);
  CPipe& in = Line(3, 3, 4, 0.25, 10.0);
  CPipe& out = Line(4, 4, 5, 0.25, 10.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::FluidTempUnitCodes.assign(2, 2);
  CJctHeatExch& first = *a.TypedSlot<CJctHeatExch>(kHeatExchanger);
  first.HexType = 2;
  first.SetLinkThermalToHexNumber(4);
  in.FluidIndex = out.FluidIndex = 1;
  in.OutputFlowPipe = 12.0;
  in.SetOutputPipeTemperature(2, 150.0 + 459.67);
  out.SetOutputPipeTemperature(1, 110.0 + 459.67);
  SOLVMOD::SetLinkedHeatExchangerData();
  EXPECT_EQ(first.LinkThermalToHexIndex(), b.JctIndex());
  // cp at the mean of 150 and 110 deg. F: 1 + 0.001 x 130.
  EXPECT_NEAR(first.SecondSpecificHeatSolver, 1.13, 1e-5);
  EXPECT_NEAR(first.HexCSecond, 12.0 * 1.13, 1e-4);
  EXPECT_NEAR(first.HexInletTemp, 150.0 + 459.67, 1e-3);
}

TEST_F(HeatTransferTest, MixingAtAJunctionConservesEnthalpy) {
  struct Case {
    const char* name;
    float cp0, cp1;
  };
  const Case cases[] = {{"constant specific heat", 1.0f, 0.0f}, {"specific heat rising with temperature", 0.9f, 0.001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddFluid(c.cp0, c.cp1);
    Pressure(1, 50.0, 60.0);
    Pressure(2, 45.0, 180.0);
    Jct(kBranch, 3);
    Pressure(4, 14.7, 60.0);
    Line(1, 1, 3, 0.25, 300.0);
    Line(2, 2, 3, 0.2, 200.0);
    Line(3, 3, 4, 0.3, 400.0);
    Run();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    const double m1 = PipeNumber(1).OutputFlowPipe, m2 = PipeNumber(2).OutputFlowPipe;
    const double m3 = PipeNumber(3).OutputFlowPipe;
    ASSERT_GT(m1, 0.0);
    ASSERT_GT(m2, 0.0);
    const double mixed = JctByNumber(3)->OutputTemperatureStag;
    EXPECT_NEAR(PipeNumber(3).OutputPipeTemperature(1), mixed, 1e-9);
    // h = cp(T) (T - 0) with T in deg. R and cp of T in deg. F (no reference state).
    auto h = [&](double tR) { return (c.cp0 + c.cp1 * (tR - 459.67)) * tR; };
    const double in = m1 * h(60.0 + 459.67) + m2 * h(180.0 + 459.67);
    // The temperature of the mixture is found to a relative change of 1e-4.
    EXPECT_NEAR(m3 * h(mixed), in, std::fabs(in) * 1e-4);
    if (c.cp1 == 0.0f) {
      EXPECT_NEAR(mixed - 459.67, (m1 * 60.0 + m2 * 180.0) / (m1 + m2), 0.01);
    }
  }
}

TEST_F(HeatTransferTest, BranchMixesItsBoundaryInflowWithTheEnteringLegs) {
  // 4 lbm/s at 200 deg. F enter at the branch, which is an energy boundary but still mixes.
  AddFluid(1.0f);
  Pressure(1, 40.0, 60.0);
  CJctCommon& jct = Jct(kBranch, 2);
  Pressure(3, 14.7, 60.0);
  Line(1, 1, 2, 0.25, 300.0);
  Line(2, 2, 3, 0.25, 300.0);
  CJctBranch& branch = *jct.TypedSlot<CJctBranch>(kBranch);
  branch.SetBoundaryFlow(4.0f);
  branch.BoundaryFlowType = 1;
  branch.BoundaryFlowUnits = "lbm/sec";
  branch.BoundaryFlowSolver = 4.0;
  branch.BoundaryTemperature = 200.0f;
  branch.BoundaryTemperatureUnits = "deg. F";
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double m1 = PipeNumber(1).OutputFlowPipe, m2 = PipeNumber(2).OutputFlowPipe;
  ASSERT_GT(m1, 0.0);
  EXPECT_NEAR(m2, m1 + 4.0, 1e-4 * m2);
  EXPECT_NEAR(OutletF(2), (m1 * 60.0 + 4.0 * 200.0) / (m1 + 4.0), 0.01);
}

TEST_F(HeatTransferTest, ExchangerOffOrFeedingAnIsothermalPipeChangesNothing) {
  AddFluid(1.0f);
  Jct(kElbow, 1);
  CJctCommon& jct = Jct(kHeatExchanger, 2);
  Jct(kElbow, 3);
  Line(1, 1, 2, 0.25, 10.0).OutputFlowPipe = 5.0;
  CPipe& out = Line(2, 2, 3, 0.25, 10.0);
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::FluidTempUnitCodes.assign(2, 2);
  CJctHeatExch& hex = *jct.TypedSlot<CJctHeatExch>(kHeatExchanger);
  hex.HexType = 0;
  hex.HexHeatRate = 50.0;
  hex.HeatRateSolver = 7.0f;
  jct.FluidIndex = 1;
  double tIn = 560.0, tOut = 0.0;
  SOLVMOD::CalcHeatExchangerOutletTemp(2, 5.0, tIn, tOut);
  EXPECT_NEAR(tOut, 570.0, 1e-3);  // 50 Btu/s into 5 lbm/s of cp 1
  jct.SpecialConditionSolver = 2;
  SOLVMOD::CalcHeatExchangerOutletTemp(2, 5.0, tIn, tOut);
  EXPECT_EQ(tOut, 560.0);
  jct.SpecialConditionSolver = 0;
  hex.HeatRateSolver = 7.0f;
  out.HeatTransferModel = 1;
  SOLVMOD::CalcHeatExchangerOutletTemp(2, 5.0, tIn, tOut);
  EXPECT_EQ(hex.HeatRateSolver, 7.0f);
}

TEST_F(HeatTransferTest, WallWithoutResistancesTakesTheFluidTemperature) {
  AddFluid(1.0f);
  CPipe& pipe = Line(1, 0, 0, 0.25, 10.0);
  Ambient(pipe, 2, 50.0);
  Layer(pipe, 2, 0.02, 0.0);  // a wall layer without a conductivity adds no resistance
  pipe.UpdateHTResistanceOrder();
  std::array<double, 7> profile{};
  double u = 0.0;
  SOLVMOD::CalcPipeWallProfile(1, 3.0, 600.0, 510.0, profile, u);
  EXPECT_EQ(u, 1.0e10);
  EXPECT_EQ(profile[0], 600.0);
  EXPECT_EQ(profile[1], -1.0);
  EXPECT_EQ(profile[2], 600.0);
  EXPECT_EQ(profile[6], 510.0);
}

TEST_F(HeatTransferTest, PumpHeatsTheFluidByItsLosses) {
  // A fixed 50 psi rise: fluid power = dP 144 / rho m / 778.17 Btu/s.
  struct Case {
    const char* name;
    std::int16_t effType;
    float percentage;
    float efficiency;  // nominal, decimal; 0 none given
    double heatRate;   // Btu/s for the fixed rate
  };
  const Case cases[] = {{"fluid power into the fluid", 0, 100.0f, 0.0f, 0.0},
                        {"half the fluid power", 0, 50.0f, 0.0f, 0.0},
                        {"losses of a 50 % efficient pump", 1, 100.0f, 0.5f, 0.0},
                        {"a 100 % efficient pump", 1, 100.0f, 1.0f, 0.0},
                        {"fixed heat rate", 2, 3.0f, 0.0f, 3.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddFluid(1.0f);
    Pressure(1, 14.7, 70.0);
    CJctCommon& jct = Jct(kPump, 2);
    Pressure(3, 40.0, 70.0);
    Line(1, 1, 2, 0.25, 100.0);
    Line(2, 2, 3, 0.25, 300.0);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(kPump);
    pump.SetPumpType(4);
    // The rise as entered: each energy iteration takes the pump's solver values from its input.
    pump.DesignFlowHead = 50.0f;
    pump.DesignFlowHeadUnits = "psid";
    pump.PressureRiseSolver = 50.0;
    pump.ThermalEffType = c.effType;
    pump.ThermalPercentage = c.percentage;
    pump.ThermalPercentageUnits = c.effType == 2 ? "Btu/s" : "Percent";
    if (c.efficiency > 0.0f) {
      pump.NominalEfficiency = c.efficiency * 100.0f;
      pump.NominalEfficiencyUnits = "Percent";
      pump.NominalEfficiencyDecimal = c.efficiency;
    }
    Run();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
    const double m = PipeNumber(2).OutputFlowPipe;
    ASSERT_GT(m, 0.0);
    const double power = 50.0 * 144.0 / kRho * m / kFtLbfPerBtu;
    double q = power * c.percentage / 100.0;
    if (c.effType == 1) q = (1.0 - c.efficiency) / c.efficiency * power;
    if (c.effType == 2) q = c.heatRate;
    EXPECT_NEAR(PipeNumber(2).OutputPipeTemperature(1) - 459.67, 70.0 + q / m, 1e-4);
  }
}

TEST_F(HeatTransferTest, LegsCarryTemperaturesInTheDirectionOfFlow) {
  // Pipe 2 is drawn against the flow: its inlet is end 2. The isothermal pipe 3 holds its
  // ambient temperature at both ends whatever comes in.
  AddFluid(1.0f);
  Pressure(1, 14.7, 70.0);
  Jct(kElbow, 2);
  Jct(kElbow, 3);
  Pressure(4, 50.0, 150.0);
  Line(1, 2, 1, 0.25, 100.0);
  CPipe& reversed = Line(2, 2, 3, 0.25, 100.0);
  Ambient(reversed, 4, 70.0);
  reversed.SetU_Units("Btu/s");
  reversed.SetU(20.0f);
  CPipe& isothermal = Line(3, 4, 3, 0.25, 100.0);
  Ambient(isothermal, 1, 120.0);
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_LT(reversed.OutputFlowPipe, 0.0);
  EXPECT_NEAR(isothermal.OutputPipeTemperature(1) - 459.67, 120.0, 1e-4);
  EXPECT_NEAR(isothermal.OutputPipeTemperature(2) - 459.67, 120.0, 1e-4);
  EXPECT_NEAR(reversed.OutputPipeTemperature(2) - 459.67, 120.0, 1e-4);
  const double m = -reversed.OutputFlowPipe;
  EXPECT_NEAR(reversed.OutputPipeTemperature(1) - 459.67, 120.0 + 20.0 / m, 0.01);
  EXPECT_NEAR(OutletF(1), 120.0 + 20.0 / m, 0.01);
}

// Textbook effectiveness relations at Cmin/Cmax = 0.5, the equal-stream counter-flow limit and a
// counter-flow exchanger against a very large second stream. Two shell passes never beat
// counter-flow.
TEST_F(HeatTransferTest, HeatExchangerEffectivenessFollowsTheStandardRelations) {
  struct Case {
    std::int16_t type;
    double ntu, c1, c2, expected;
  };
  const Case cases[] = {
      {1, 1.0, 1.0, 2.0, 0.517913},     // parallel: (1 - e^-1.5) / 1.5
      {2, 1.0, 1.0, 2.0, 0.564733},     // counter-flow: (1 - e^-0.5) / (1 - 0.5 e^-0.5)
      {2, 1.0, 1.0, 1.0, 0.5},          // counter-flow with equal streams: NTU / (1 + NTU)
      {2, 1.0, 1.0, 1.0e9, 0.632121},   // counter-flow against an infinite stream: 1 - e^-NTU
      {3, 2.0, 1.0, 2.0, 0.738758},     // cross-flow, both unmixed
      {4, 1.0, 2.0, 1.0, 0.541969},     // cross-flow, mixed system stream is Cmax
      {4, 2.0, 1.0, 2.0, 0.717546},     // cross-flow, mixed system stream is Cmin
      {5, 1.0, 1.0, 2.0, 0.541969},     // cross-flow, mixed second stream is Cmax
      {6, 1.0, 1.0, 2.0, 0.539940},     // shell and tube, one shell pass
      {9, 1.0, 1.0, 2.0, 0.558304},     // two shell passes: each shell has half the NTU
      {0, 1.0, 1.0, 2.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << " C1 " << c.c1 << " C2 " << c.c2);
    double cMax = 0.0, cMin = 0.0;
    const double e = SOLVMOD::GetHeatExchangerEffectiveness(c.type, c.ntu, c.c1, c.c2, cMax, cMin);
    EXPECT_NEAR(e, c.expected, 2e-6);
    EXPECT_DOUBLE_EQ(cMin, std::min(c.c1, c.c2));
  }
}

TEST_F(HeatTransferTest, CounterFlowExchangerCoolsBySecondStream) {
  // Hot water against a cooling stream: Q = e Cmin (Tc - Th), Th,out = Th - Q / (m cp).
  AddFluid(1.0f);
  Pressure(1, 40.0, 180.0);
  CJctCommon& jct = Jct(kHeatExchanger, 2);
  Pressure(3, 14.7, 180.0);
  Line(1, 1, 2, 0.25, 200.0);
  Line(2, 2, 3, 0.25, 200.0);
  CJctHeatExch& hex = *jct.TypedSlot<CJctHeatExch>(kHeatExchanger);
  hex.HexType = 2;
  hex.HexCSecond = 40.0;               // Btu/s-R
  hex.HexInletTemp = 60.0 + 459.67;    // deg. R
  hex.HexU = 180.0;                    // Btu/hr-ft2-R
  hex.HexArea = 500.0;                 // ft2
  Run();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const double m = PipeNumber(2).OutputFlowPipe;
  const double cMin = std::min(m, 40.0), cMax = std::max(m, 40.0), cr = cMin / cMax;
  const double ntu = 180.0 / 3600.0 * 500.0 / cMin;
  const double x = std::exp(-ntu * (1.0 - cr));
  const double e = (1.0 - x) / (1.0 - cr * x);
  const double q = e * cMin * (60.0 - 180.0);
  EXPECT_NEAR(OutletF(2), 180.0 + q / m, 0.01);
  EXPECT_NEAR(hex.HeatRateSolver, q, std::fabs(q) * 1e-5);
}

// Dittus-Boelter above the turbulent limit, 3.66 k/D below the laminar one, linear between.
TEST_F(HeatTransferTest, FluidFilmCoefficientFollowsTheCorrelations) {
  struct Case {
    double re, expected;
  };
  // mu = 0.000672 lbm/ft-s, cp = 1 Btu/lbm-R, k = 0.35 Btu/hr-ft-R, D = 0.1 ft: Pr = 6.912.
  const Case cases[] = {{1000.0, 12.81}, {100000.0, 1744.37}, {3150.0, 72.82}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.re);
    const float h = SOLVMOD::CalcInternalConvectionCoef(c.re, kMu, 1.0, kConductivity, 0.1, 0.4, 0.8, 0.023);
    EXPECT_NEAR(h, c.expected, c.expected * 2e-4);
  }
}

// With the film coefficient left to the solver: Dittus-Boelter at Re = 151,576 and Pr = 6.912, the
// Prandtl exponent 0.3 for a fluid being cooled, 0.4 heated, 0.35 at the ambient; times the
// heat-transfer design factor 1.5.
TEST_F(HeatTransferTest, CalculatedFilmCoefficientFollowsTheDirectionOfHeatFlow) {
  struct Case {
    double ambientF, expected;
  };
  const Case cases[] = {{50.0, 1203.186}, {350.0, 1459.800}, {200.0, 1325.297}};
  AddFluid(1.0f);
  CPipe& pipe = Line(1, 0, 0, 0.25, 100.0);
  Layer(pipe, 1, 0.0, -1.0);
  Layer(pipe, 6, 0.0, 4.0);
  pipe.FluidIndex = 1;
  pipe.DesignFactorHeatTransfer = 1.5f;
  SOLVMOD::FluidTempUnitCodes.assign(2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ambientF);
    Ambient(pipe, 2, c.ambientF);
    pipe.SetU_Units("Btu/hr-ft2-R");
    ASSERT_LE(pipe.InternalConvectionCoefUser(), 0.0f);
    EXPECT_NEAR(SOLVMOD::CalcFluidConvectionCoefficient(1, 20.0, 200.0 + 459.67), c.expected, c.expected * 1e-4);
  }
  pipe.HTResistance(1).Applied = false;
  EXPECT_EQ(SOLVMOD::CalcFluidConvectionCoefficient(1, 20.0, 660.0), -1.0f);
}

TEST_F(HeatTransferTest, WaterTemperatureFromItsEnthalpy) {
  auto water = std::make_unique<CFluid>();
  water->FluidType = 4;
  COMPDATA::SysProps.AddFluid(std::move(water));
  const double t = 300.0 + 459.67;
  const float cp = SOLVMOD::GetFluidSpecificHeat(static_cast<float>(t), 100.0, 1);
  const float h = SOLVMOD::GetFluidEnthalpy(cp, t, 100.0, 1);
  EXPECT_NEAR(h, 269.7, 0.5);  // compressed liquid at 100 psia, 300 deg. F (steam tables)
  EXPECT_NEAR(SOLVMOD::TemperatureFromEnthalpy(h, 100.0, 1), t, 0.01);
}

TEST_F(HeatTransferTest, ClosedLoopWithAppliedHeatAndNothingToRemoveItIsRefused) {
  struct Case {
    const char* name;
    std::int16_t secondPipeModel;
    bool ok;
  };
  const Case cases[] = {{"only applied heat", 0, false}, {"a convective pipe removes it", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    AddFluid(1.0f);
    CJctCommon& tank = Jct(kReservoir, 1);
    tank.TypedSlot<CJctReservoir>(kReservoir)->BalanceEnergy = true;
    Jct(kElbow, 2);
    CPipe& flux = Line(1, 1, 2, 0.25, 10.0);
    flux.HeatTransferModel = 3;
    Line(2, 2, 1, 0.25, 10.0).HeatTransferModel = c.secondPipeModel;
    EXPECT_EQ(SOLVMOD::CheckClosedLoopHeatBalance(), c.ok);
    EXPECT_EQ(HeatMessages().size(), c.ok ? 0u : 1u);
    if (!c.ok) {
      EXPECT_EQ(HeatMessages()[0].rfind("Applied heat rates exist for pipe or heat exchangers in the model,", 0), 0u);
    }
  }
}

// A closed loop held by its one expansion tank, beside a separate line between two reservoirs:
// the loop's tank (reached by no flow) decides, and the loop's applied heat has nowhere to go,
// however many reservoirs the other line has.
TEST_F(HeatTransferTest, ClosedLoopBesideAnOpenLineIsStillRefused) {
  AddFluid(1.0f);
  CJctCommon& tank = Jct(kReservoir, 1);
  tank.TypedSlot<CJctReservoir>(kReservoir)->BalanceEnergy = true;
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Line(1, 1, 2, 0.25, 10.0);
  Line(2, 2, 3, 0.25, 10.0).HeatTransferModel = 3;
  Line(3, 3, 2, 0.25, 10.0);
  Jct(kReservoir, 4);
  Jct(kReservoir, 5);
  Line(4, 4, 5, 0.25, 10.0);
  SOLVMOD::SizeJctSolverArrays();
  SOLVMOD::SetConnectionIndexes(0, 0);
  SOLVMOD::SetModelStatus(true, false, true);
  SOLVMOD::SetLegTypesAndStatus(false);
  EXPECT_FALSE(SOLVMOD::CheckFlowPaths(false));
  ASSERT_EQ(SOLVMOD::NumIsolatedPressures, 1);
  ASSERT_EQ(HeatMessages().size(), 1u);
  EXPECT_EQ(HeatMessages()[0].rfind("Applied heat rates exist for pipe or heat exchangers in the model,", 0), 0u);
}

// A harness whose waits pass virtual time; the user ends the pause after 30 seconds.
class PausingHarness : public ui::test::Harness {
 public:
  IterateForm* form = nullptr;
  double waited = 0.0;
  void wait(double seconds) override {
    ui::test::Harness::wait(seconds);
    waited += seconds;
    if (form && waited >= 30.0) form->Paused = false;
  }
};

TEST_F(HeatTransferTest, PauseIsNotCountedInTheRunTimeAndCancelEndsTheRun) {
  PausingHarness harness;
  ui::Backend* previous = ui::CurrentBackend();
  ui::SetCurrentBackend(&harness);
  {
    IterateForm form(harness);
    harness.form = &form;
    SOLVMOD::ProgressForm = &form;
    SOLVMOD::RunStartTime = COMMON::Timer();
    EXPECT_FALSE(SOLVMOD::CheckUserCancel());
    form.Paused = true;
    EXPECT_FALSE(SOLVMOD::CheckUserCancel());
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    EXPECT_GE(harness.waited, 30.0);
    EXPECT_NEAR(COMMON::GetElapsedSeconds(SOLVMOD::RunStartTime), 0.0, 0.06);
    form.Cancelled = true;
    EXPECT_TRUE(SOLVMOD::CheckUserCancel());
    EXPECT_EQ(SOLVMOD::RunStatus, -3);
    SOLVMOD::ProgressForm = nullptr;
  }
  ui::SetCurrentBackend(previous);
}

}  // namespace

namespace {

// After a heat-transfer solution each pipe end takes the vapor pressure of its fluid at the
// temperature there: from the fluid's curve (1 + 0.01 T psia, T in deg. F), or for water and
// steam the saturation pressure (0.101418 MPa at 373.15 K).
TEST_F(HeatTransferTest, PipeEndsTakeTheVaporPressureOfTheirTemperature) {
  AddFluid(1.0f);
  CFluid& fluid = *COMPDATA::SysProps.Fluid(1);
  fluid.VaporPressureUnits = "psia";
  fluid.SetCurveFitType(CFluid::kVaporPressure, 0);
  fluid.SetVaporPressureConstant(0, 1.0f);
  fluid.SetVaporPressureConstant(1, 0.01f);
  Pressure(1, 50.0, 100.0);
  Pressure(2, 14.7, 100.0);
  CPipe& pipe = Line(1, 1, 2, 0.5, 100.0);
  const std::vector<std::int16_t> heldCodes = SOLVMOD::FluidTempUnitCodes;
  SOLVMOD::FluidTempUnitCodes.assign(2, 2);  // deg. F
  pipe.SetOutputPipeTemperature(1, 100.0 + 459.67);
  pipe.SetOutputPipeTemperature(2, 300.0 + 459.67);
  SOLVMOD::UpdatePipeVaporPressures();
  EXPECT_NEAR(pipe.vp(1), 2.0, 1e-4);
  EXPECT_NEAR(pipe.vp(2), 4.0, 1e-4);
  fluid.FluidType = 4;
  pipe.SetOutputPipeTemperature(1, 212.0 + 459.67);
  SOLVMOD::UpdatePipeVaporPressures();
  EXPECT_NEAR(pipe.vp(1), 0.101418 * 145.0377, 0.002);  // IF97 saturation pressure at 373.15 K
  // A model that holds its temperatures keeps the vapor pressures it was given.
  COMPDATA::SysProps.PropertyVariation = 1;
  pipe.Setvp(1, 7.0f);
  SOLVMOD::UpdatePipeVaporPressures();
  EXPECT_EQ(pipe.vp(1), 7.0f);
  SOLVMOD::FluidTempUnitCodes = heldCodes;
}

}  // namespace

namespace {

// A tank that balances its energy takes the density of its fluid at its own temperature
// (62.4 - 0.01 T lbm/ft3, T in deg. F: 61.4 at 100 deg. F); one that does not keeps its density,
// and a model that holds density constant gives every tank the system density.
TEST_F(HeatTransferTest, TankThatBalancesItsEnergyTakesTheDensityOfItsTemperature) {
  AddFluid(1.0f);
  COMPDATA::SysProps.Fluid(1)->SetDensityConstant(1, -0.01f);
  COMPDATA::SysProps.FluidDensity = 50.0f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  CJctCommon& balanced = Jct(kReservoir, 1);
  CJctCommon& plain = Jct(kReservoir, 2);
  Line(1, 1, 2, 0.5, 100.0);
  const std::vector<std::int16_t> heldCodes = SOLVMOD::FluidTempUnitCodes;
  SOLVMOD::FluidTempUnitCodes.assign(2, 2);  // deg. F
  for (CJctCommon* jct : {&balanced, &plain}) {
    jct->FluidIndex = 1;
    CJctReservoir& tank = *jct->TypedSlot<CJctReservoir>(kReservoir);
    tank.TemperatureSolver = 100.0f + 459.67f;
    tank.DensityReservoir = 62.4f;
  }
  balanced.TypedSlot<CJctReservoir>(kReservoir)->BalanceEnergy = 1;
  SOLVMOD::SetReservoirDensities(0);
  EXPECT_NEAR(balanced.TypedSlot<CJctReservoir>(kReservoir)->DensityReservoir, 61.4, 1e-3);
  EXPECT_EQ(plain.TypedSlot<CJctReservoir>(kReservoir)->DensityReservoir, 62.4f);
  COMPDATA::SysProps.AlwaysUseConstantDensity = true;
  SOLVMOD::SetReservoirDensities(0);
  EXPECT_EQ(balanced.TypedSlot<CJctReservoir>(kReservoir)->DensityReservoir, 50.0f);
  COMPDATA::SysProps.AlwaysUseConstantDensity = false;
  SOLVMOD::FluidTempUnitCodes = heldCodes;
}

}  // namespace
