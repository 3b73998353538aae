// The pump junction type: data model, configurations, curves in the pump's units, working
// curves in solver units, controls, power chain and the shared type members.
#include "tests/model/junctions/PumpTestSupport.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"

namespace {

// A US gallon is 231 cubic inches and a cubic foot 1728, so 231 / 1728 = 0.13368 ft3 per gallon,
// and the division by 60 turns minutes into seconds. Times a density this gives a mass flow: 100
// gal/min at 62.3 lbm/ft3 is about 13.88 lbm/s.
constexpr double kGpmToCfs = 0.1336805556 / 60.0;  // one US gallon is 231 cubic inches

using PumpModelTest = PumpFixture;
using PumpCurveTest = PumpFixture;
using PumpWorkingCurveTest = PumpFixture;
using PumpControlTest = PumpFixture;
using PumpMembersTest = PumpFixture;

// One signed number holds both counts. A positive value is a number of pumps in parallel, a
// negative one a number in series, and 0 and -1 stand for a single pump just as 1 does. At most
// one of the two counts is therefore above 1: 3 gives 3 parallel and 1 series, -3 gives 1 parallel
// and 3 series.
TEST_F(PumpModelTest, CountsOfPumpsInParallelAndInSeries) {
  CJctPump& pump = AddPump(1);
  struct Case {
    std::int16_t num, parallel, series;
  } cases[] = {{-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {3, 3, 1}, {-3, 1, 3}, {2, 2, 1}, {-2, 1, 2}};
  for (const Case& k : cases) {
    pump.NumPumps = k.num;
    EXPECT_EQ(pump.NumberParallelPumps(), k.parallel) << k.num;
    EXPECT_EQ(pump.NumberSeriesPumps(), k.series) << k.num;
  }
}

// A single float carries three meanings. Below zero it is an impeller size with its sign turned,
// above zero and under 1000 a ratio, and at 0 or from 1000 up there is no variation. Ratio 1 and
// size -1 are the neutral answers of the meaning not in use, so -10 gives type 2, ratio 1 and size
// 10, while 999.9 still counts as a ratio.
TEST_F(PumpModelTest, ImpellerDataSetsTheVariationType) {
  CJctPump& pump = AddPump(1);
  struct Case {
    float value;
    std::int16_t type;
    float ratio, size;
  } cases[] = {{1000.0f, 0, 1.0f, -1.0f}, {999.9f, 1, 999.9f, -1.0f}, {0.9f, 1, 0.9f, -1.0f},
               {-10.0f, 2, 1.0f, 10.0f},  {0.0f, 0, 1.0f, -1.0f},     {1001.0f, 0, 1.0f, -1.0f}};
  for (const Case& k : cases) {
    pump.SetImpellerData(k.value);
    EXPECT_EQ(pump.ImpellerVariationType(), k.type) << k.value;
    EXPECT_FLOAT_EQ(pump.ImpellerRatio(), k.ratio) << k.value;
    EXPECT_FLOAT_EQ(pump.ImpellerSize(), k.size) << k.value;
  }
  // The ratio is set first so that the reset can be seen: changing the pump type drops it and
  // leaves the impeller data at 1001, which means no variation.
  pump.SetImpellerData(0.9f);
  pump.SetPumpType(3);
  EXPECT_EQ(pump.ImpellerData(), 1001.0f);
  EXPECT_FALSE(pump.IsFixedFlowPump());
  pump.SetPumpType(2);
  EXPECT_TRUE(pump.IsFixedFlowPump());
}

// Configurations are numbered from 1, so 0 and any number past the count must give a null pointer
// and not a neighbouring entry.
TEST_F(PumpModelTest, ConfigurationsAreBoundedAndSortedBySpeedThenDiameter) {
  CJctPump& pump = AddPump(1);
  EXPECT_EQ(pump.PumpConfig(0), nullptr);
  EXPECT_EQ(pump.PumpConfig(1), nullptr);
  AddConfig(pump, 1780.0f, 10.0f, {100.0f}).ConfigName = "A";
  AddConfig(pump, 1780.0f, 8.0f, {90.0f}).ConfigName = "B";
  AddConfig(pump, 1180.0f, 9.0f, {50.0f}).ConfigName = "C";
  EXPECT_EQ(pump.PumpConfig(4), nullptr);
  // Setting a configuration can replace an existing one but not extend the list: with three
  // configurations, number 9 changes nothing and the count below is still 3.
  pump.SetPumpConfig(9, std::make_unique<CPumpConfiguration>());  // ignored
  // The current configuration is kept as a number, so the sort has to find it again at its new
  // place. The order A, B, C becomes C (1180 rpm), B (1780 rpm, 8 in), A (1780 rpm, 10 in); A and
  // C trade ends around B, and 2 still means B.
  pump.CurrentConfig = 2;                                          // B
  pump.SortConfigsByImpeller();
  ASSERT_EQ(pump.NumConfigs(), 3);
  EXPECT_EQ(pump.PumpConfig(1)->ConfigName, "C");
  EXPECT_EQ(pump.PumpConfig(2)->ConfigName, "B");
  EXPECT_EQ(pump.PumpConfig(3)->ConfigName, "A");
  EXPECT_EQ(pump.CurrentConfig, 2);
  // After the sort the solver diameter is available in feet: A's 10 inches give 10 / 12 = 0.8333.
  EXPECT_NEAR(pump.PumpConfig(3)->ImpellerDiaSolver, 10.0 / 12.0, 1e-6);
  // Clearing must also put the current configuration back to 0, since a leftover 2 would point
  // into an empty list.
  pump.ClearConfigs();
  EXPECT_EQ(pump.NumConfigs(), 0);
  EXPECT_EQ(pump.CurrentConfig, 0);
}

// The register of data sets records which junction uses which set. Sorting moves configurations
// between slots, here the 10 inch one from 1 to 2, and that must not cost junction 7 its reference
// to the set; only dropping the configurations does.
TEST_F(PumpModelTest, SortingKeepsTheDataSetReferencesOfTheJunction) {
  CJctPump& pump = AddPump(7);
  CRawDataManager& register_ = COMPDATA::RawDataManager();
  register_.CreateRawDataSet("RDS1");
  AddConfig(pump, 1780.0f, 10.0f, {100.0f}).RawDataFileName = "RDS1";
  AddConfig(pump, 1780.0f, 8.0f, {90.0f});
  // The name was assigned straight to the configuration's field above, so the test enters the
  // matching reference in the register itself.
  register_.AddRawDataReference("RDS1", 7, 1, 1);
  pump.CurrentConfig = 1;
  pump.SortConfigsByImpeller();
  EXPECT_EQ(pump.PumpConfig(2)->RawDataFileName, "RDS1");
  EXPECT_TRUE(register_.IsObjectReferenced("RDS1", 7));
  pump.ClearConfigs();
  EXPECT_FALSE(register_.IsObjectReferenced("RDS1", 7));
}

// Deleting by position and removing by name treat the gap differently. Code that holds positions
// across a deletion has to know which of the two was used, because only the removal by name keeps
// the order of the rest.
TEST_F(PumpModelTest, ConstraintListsDeleteRemoveAndAdd) {
  CJctPump& pump = AddPump(1);
  auto fill = [&pump] {
    pump.ClearConstraints();
    for (const char* name : {"A", "B", "C"}) pump.AddConstraint(name);
  };
  fill();
  // The last entry fills the gap: A, B, C without the first becomes C, B.
  pump.DeleteConstraint(1);
  EXPECT_EQ(pump.ConstraintName(1), "C");
  EXPECT_EQ(pump.ConstraintName(2), "B");
  EXPECT_EQ(pump.NumConstraints(), 2);
  fill();
  // Here the later entries move up instead, so A, B, C becomes B, C.
  pump.RemoveConstraint("A", 1);
  EXPECT_EQ(pump.ConstraintName(1), "B");
  EXPECT_EQ(pump.ConstraintName(2), "C");
  // Blanks around a name are trimmed before it is stored, and an empty name is not stored at all,
  // which is why the count stays at 3 after the next call.
  pump.AddConstraint("  Limit 1 ");
  EXPECT_EQ(pump.ConstraintName(3), "Limit 1");
  pump.AddConstraint("");
  EXPECT_EQ(pump.NumConstraints(), 3);
  EXPECT_EQ(pump.ConstraintName(9), "");
  std::int16_t at = 0;
  // The search compares upper and lower case exactly and hands back a position counted from 1.
  EXPECT_TRUE(pump.FindConstraint("C", at));
  EXPECT_EQ(at, 2);
  EXPECT_FALSE(pump.FindConstraint("c", at));
}

// ---- curves in the pump's units ------------------------------------------------------------------

TEST_F(PumpCurveTest, PressureCurvesGiveFeetOfHeadAtTheDensity) {
  // A curve in pressure units is turned into feet by 144 / density: 43.3 psi at 62.3 lbm/ft3 is
  // 43.3 * 144 / 62.3 = 100.08 ft. The same conversion serves the NPSHR curve.
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {43.3f});
  c.NumNPSHCurveFitConsts = 1;
  c.SetNPSHCurveFitConstant(0, 4.33f);
  EXPECT_NEAR(pump.CalcHeadRise(1, 50.0f, 62.3f, 1.0f), 43.3 * 144.0 / 62.3, 1e-3);
  EXPECT_NEAR(pump.CalcNPSHR(1, 50.0f, 62.3f, 1.0f), 4.33 * 144.0 / 62.3, 1e-4);
  // A configuration that does not exist gives 0, just as a missing density does on the next line,
  // so callers get a number in both cases.
  EXPECT_EQ(pump.CalcHeadRise(2, 50.0f, 62.3f, 1.0f), 0.0f);
  EXPECT_EQ(pump.CalcHeadRise(1, 50.0f, 0.0f, 1.0f), 0.0f);  // no density: no head, no fault
  // Head curves are returned in their own length units.
  pump.PressureType = 0;
  pump.PressureUnits = "feet";
  EXPECT_NEAR(pump.CalcHeadRise(1, 50.0f, 62.3f, 1.0f), 43.3, 1e-4);
}

// The result is in percent whatever the curve holds. Missing data and a missing configuration give
// different answers: 100 for a configuration without efficiency data, 0 for a configuration number
// that does not exist.
TEST_F(PumpCurveTest, EfficiencyInPercentFromEfficiencyOrPowerCurves) {
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {100.0f});
  EXPECT_EQ(pump.CalcEfficiency(1, 10.0f, 62.3f), 100.0f);  // no efficiency data
  c.NumEffCurveFitConsts = 1;
  c.SetEffCurveFitConstant(0, 0.8f);
  // The configuration keeps track of which of its curves have data, and this brings that up to
  // date once the constants are in place. Without it the pump could go on answering 100 as for a
  // configuration without efficiency data.
  c.UpdateCheckForDataExist();
  EXPECT_NEAR(pump.CalcEfficiency(1, 10.0f, 62.3f), 80.0, 1e-4);
  // A constant of 1.7 would be 170 percent; the result is cut off at 100.
  c.SetEffCurveFitConstant(0, 1.7f);
  EXPECT_EQ(pump.CalcEfficiency(1, 10.0f, 62.3f), 100.0f);  // limited
  EXPECT_EQ(pump.CalcEfficiency(3, 10.0f, 62.3f), 0.0f);

  // Power curve: 100 ft at 10 lbm/s is 1000 ft·lbf/s of fluid power; 2000 ft·lbf/s drawn.
  pump.PressureType = 0;
  pump.PressureUnits = "feet";
  pump.PowerType = 1;
  pump.PowerUnits = "Btu/s";
  // The drawn power is written in the pump's power units: 2000 ft-lbf/s * 0.00128506746 = 2.570
  // Btu/s. The pump must convert the fluid power of 1000 ft-lbf/s to the same units before
  // dividing, which gives 50 percent.
  c.SetEffCurveFitConstant(0, static_cast<float>(2000.0 * 0.00128506746));
  EXPECT_NEAR(pump.CalcEfficiency(1, 10.0f, 62.3f), 50.0, 1e-3);
  // With the negative value taken as no power, the efficiency has nothing to divide by, and it
  // must come out as 0 and not as a negative or infinite number.
  c.SetEffCurveFitConstant(0, -3.0f);  // negative power counts as none
  EXPECT_EQ(pump.CalcPower(1, 10.0f, 62.3f), 0.0f);
  EXPECT_EQ(pump.CalcEfficiency(1, 10.0f, 62.3f), 0.0f);
}

// A line needs two points. The steps go from no set to an empty set to one point, and each of them
// has to give 0 quietly until the second point is there.
TEST_F(PumpCurveTest, CurvesFromADataSetWithTooFewPointsGiveZero) {
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {});
  c.CurveFitType = 2;
  c.RawDataFileName = "RDS1";
  EXPECT_EQ(pump.CalcHeadRise(1, 10.0f, 62.3f, 1.0f), 0.0f);  // no such set
  CRawDataManager& m = COMPDATA::RawDataManager();
  m.CreateRawDataSet("RDS1");
  CRawDataSet& set = *m.RawDataSet(1);
  set.ResetNumYGroups(3);
  EXPECT_EQ(pump.CalcHeadRise(1, 10.0f, 62.3f, 1.0f), 0.0f);  // no points
  set.AddXYData(0.0f, 120.0f, 1, 0);
  EXPECT_EQ(pump.CalcHeadRise(1, 10.0f, 62.3f, 1.0f), 0.0f);  // one point
  set.AddXYData(100.0f, 20.0f, 1, 0);
  pump.PressureType = 0;
  pump.PressureUnits = "feet";
  // The points (0, 120) and (100, 20) fall by one foot per unit of flow, so 25 gives 95. Past the
  // last point the same slope goes on, and 110 gives 10.
  EXPECT_NEAR(pump.CalcHeadRise(1, 25.0f, 62.3f, 1.0f), 95.0, 1e-4);
  EXPECT_NEAR(pump.CalcHeadRise(1, 110.0f, 62.3f, 1.0f), 10.0, 1e-4);  // extrapolated
}

// The best point is either the user's own flow or the result of a search along the efficiency
// curve. The pump's flow and the configuration's calculated value are both written, so later
// readers of either one see the same point.
TEST_F(PumpCurveTest, BestEfficiencyPointFromUserDataSetOrSearch) {
  CJctPump& pump = AddPump(1);
  // Efficiency 1.5 q - 0.0075 q^2 percent: largest, 75 %, at q = 100.
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {125.0f, 0.03125f, -0.00078125f}, {0.0f, 1.5f, -0.0075f});
  pump.PowerUnits = "Percent";
  // The density is an output. It starts at -1 so that the 62.3 checked below, the density of a
  // pump without pipes, can only have come from the call.
  float density = -1.0f;
  float maxEff = 0.0f;
  pump.UpdateBEP(1, 0.0f, density, maxEff);
  EXPECT_FLOAT_EQ(density, 62.3f);
  // The slope 1.5 - 0.015 q is zero at q = 100, where the efficiency is 150 - 75 = 75 percent. The
  // tolerance leaves room for a search in steps: this head curve reaches zero near 420, so a
  // ten-thousandth of the range is about 0.04.
  EXPECT_NEAR(pump.BEP_Flow(), 100.0, 0.05);
  EXPECT_NEAR(maxEff, 75.0, 1e-3);
  EXPECT_FLOAT_EQ(c.BEPCalc, pump.BEP_Flow());

  c.BEPUser = 120.0f;
  c.BEPUserUnits = "lbm/sec";
  // A user's best-efficiency flow takes the place of the search, even where the curve is better
  // elsewhere. The efficiency is then read at that flow: 180 - 108 = 72 percent at 120, below the
  // peak of 75.
  pump.UpdateBEP(1, 0.0f, density, maxEff);
  EXPECT_EQ(pump.BEP_Flow(), 120.0f);
  EXPECT_NEAR(maxEff, 1.5 * 120 - 0.0075 * 120 * 120, 1e-3);

  // A head curve without a positive root and no graph end: the search stops at 50.
  CPumpConfiguration& rising = AddConfig(pump, 1750.0f, 10.0f, {10.0f, 1.0f}, {0.0f, 1.0f});
  // The head 10 + q is zero only at -10, so it gives no upper end. The efficiency here simply
  // equals the flow in percent and keeps rising, which makes the best point the end of the search
  // range and so reveals where that range stops.
  rising.MaxGraphX = 0.0f;
  pump.PowerUnits = "Percent";
  pump.UpdateBEP(2, 0.0f, density, maxEff);
  EXPECT_NEAR(pump.BEP_Flow(), 50.0, 1e-3);

  // Without efficiency data every flow is at 100 %: flow 0 stays the best point, whatever the head
  // curve's end or the efficiency curve's kind.
  for (const std::int16_t effFitType : {1, 2}) {
    CPumpConfiguration& plain = AddConfig(pump, 1750.0f, 10.0f, {125.0f, 0.03125f, -0.00078125f});
    plain.EffCurveFitType = effFitType;
    // A leftover value that the update has to overwrite with 0; an update that returned early for
    // want of data would leave the 7 standing.
    plain.BEPCalc = 7.0f;
    pump.PowerType = 1;
    maxEff = 0.0f;
    pump.UpdateBEP(pump.NumConfigs(), 0.0f, density, maxEff);
    EXPECT_EQ(pump.BEP_Flow(), 0.0f);
    EXPECT_EQ(plain.BEPCalc, 0.0f);
    EXPECT_EQ(maxEff, 100.0f);
  }

  // Four configurations exist by now, so 5 is past the end and the best-efficiency flow is set to
  // 0.
  pump.UpdateBEP(5, 0.0f, density, maxEff);
  EXPECT_EQ(pump.BEP_Flow(), 0.0f);
}

// A pump that belongs to no junction in the model answers with fixed defaults, among them the
// rounded factor 0.43. Inside the model the factor follows from the density, 62.3 / 144 = 0.4326,
// so the two are close but not equal.
TEST_F(PumpCurveTest, DensityAndHeadToPressureOutsideTheModel) {
  CJctPump loose;
  EXPECT_DOUBLE_EQ(loose.GetDensity(), 62.3);
  EXPECT_DOUBLE_EQ(loose.GetHtoP(), 0.43);
  CJctPump& inModel = AddPump(1);  // no pipes: the default density, its head-to-pressure factor
  EXPECT_DOUBLE_EQ(inModel.GetDensity(), 62.3);
  EXPECT_NEAR(inModel.GetHtoP(), 62.3 / 144.0, 1e-6);
}

TEST_F(PumpCurveTest, DensityHeadToPressureAndFlowFromTheFirstPipe) {
  // Pipes are numbered from 1, so the list needs an entry at index 0 that is not a pipe of the
  // model: two entries make one pipe. The list, the count and the test host's own count have to
  // agree.
  GLOBAL::PipeList.clear();
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = 1;
  pumpHost.PipeCount = 1;
  CJctCommon& jct = AddTyped(17, 1);
  jct.AddPipe(1, false, false);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  CPipe& pipe = *GLOBAL::PipeList[1];
  // With gravity at 1 the head-to-pressure factor is just the density over 144, here 50 / 144 =
  // 0.3472 psi per foot.
  COMPDATA::SysProps.Gravity = 1.0f;
  pipe.Setrho(50.0f);
  pipe.OutputFlowPipe = 12.5;
  EXPECT_NEAR(pump.GetDensity(), 50.0, 1e-5);
  EXPECT_NEAR(pump.GetHtoP(), 50.0 / 144.0, 1e-6);
  // A host without any overrides reads straight from the pipe list. Number 0 and 2 and -1 lie
  // outside the one pipe, although index 0 does have an entry in the list, and each of them must
  // give 0.
  const CJctHost plainHost;
  EXPECT_EQ(plainHost.PipeOutputFlow(1), 12.5);
  EXPECT_FLOAT_EQ(plainHost.PipeDensity(1), 50.0f);
  for (std::int16_t outside : {0, 2, -1}) {
    EXPECT_EQ(plainHost.PipeDensity(outside), 0.0f);
    EXPECT_EQ(plainHost.PipeHToP(outside), 0.0f);
    EXPECT_EQ(plainHost.PipeOutputFlow(outside), 0.0);
  }
  // The list and the count are global and outlive this test, so they are emptied for the tests
  // that follow.
  GLOBAL::PipeList.clear();
  GLOBAL::NumPipes = 0;
}

// ---- working curves --------------------------------------------------------------------------------

TEST_F(PumpWorkingCurveTest, SpeedMovesHeadAndEfficiencyByTheAffinityLaws) {
  CJctPump& pump = AddPump(1);
  AddConfig(pump, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f}, {0.8f, 0.0f, -0.001f});
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 0.9f;
  pump.SetupSolverCurves();
  ASSERT_EQ(pump.NumImpellersAtRPM(), 1);
  EXPECT_NEAR(pump.AdjustedConfigAtSpeed(1)->CurveFitConstantSolver(0), 81.0, 1e-4);
  EXPECT_NEAR(pump.AdjustedConfigAtSpeed(1)->CurveFitConstantSolver(2), -0.01, 1e-7);
  EXPECT_NEAR(pump.GetPumpDP(10.0), 80.0, 1e-4);
  // The number of pumps is applied when a value is read, so it can change without a new set-up of
  // the curves. Three pumps in series, below, each carry the whole flow and add their rises: 3 *
  // 80 = 240.
  pump.NumPumps = 2;
  EXPECT_NEAR(pump.GetPumpDP(20.0), 80.0, 1e-4);  // each of two pumps takes half the flow
  pump.NumPumps = -3;
  EXPECT_NEAR(pump.GetPumpDP(10.0), 240.0, 1e-3);
  pump.NumPumps = 0;

  // The third argument is the speed, and the curves are made anew from the configuration and not
  // from the copy already at 0.9, so 0.5 means half of full speed. Efficiency keeps its value at
  // the moved flow, which divides its squared term by 0.25: -0.001 becomes -0.004, and at 10 it is
  // 0.8 - 0.4 = 0.4.
  pump.UpdatePumpCurveData(0.0f, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f);
  EXPECT_NEAR(pump.AdjustedConfigAtSpeed(1)->EffCurveFitConstantSolver(2), -0.004, 1e-7);
  EXPECT_NEAR(pump.GetPumpEfficiency(10.0), 0.4, 1e-5);
  EXPECT_NEAR(pump.GetPumpDP(10.0), 25.0 - 1.0, 1e-4);
}

// For a data set the points themselves are moved. At half speed the head points become (0, 25),
// (10, 15) and (20, 0), so a flow of 5 gives 20.
TEST_F(PumpWorkingCurveTest, DataSetCurvesMoveTheirPointsByTheAffinityLaws) {
  CRawDataManager& m = COMPDATA::RawDataManager();
  m.CreateRawDataSet("RDS1");
  CRawDataSet& set = *m.RawDataSet(1);
  set.ResetNumYGroups(3);
  set.XUnits = "lbm/sec";
  // Each of the three groups has its own units: group 1 holds head, 2 NPSHR and 3 efficiency.
  // NPSHR is entered in psid but read back in feet, hence the division by h in its check.
  set.SetYUnits(1, "psid");
  set.SetYUnits(2, "psid");
  set.SetYUnits(3, "Decimal");
  const float points[3][4] = {{0, 100, 5, 0}, {20, 60, 9, 0.8f}, {40, 0, 15, 0.5f}};
  for (const auto& p : points) {
    set.AddXYData(p[0], p[1], 1, 0);
    set.AddXYData(p[0], p[2], 2, -1);
    set.AddXYData(p[0], p[3], 3, -1);
  }
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {});
  c.CurveFitType = c.NPSHCurveFitType = c.EffCurveFitType = 2;
  c.RawDataFileName = "RDS1";
  c.UpdateCheckForDataExist();
  ASSERT_TRUE(c.NPSHDataExists());
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 0.5f;
  pump.SetupSolverCurves();
  // Flow halves, head and NPSHR (exponent 2) fall to a quarter; efficiency stays.
  const double h = 62.3 / 144.0;
  EXPECT_NEAR(pump.GetPumpDP(5.0), 20.0, 1e-4);
  // A flow of 5 lies halfway between the moved points at 0 and 10, so NPSHR starts from the mean
  // of 5 and 9 psid. That is 7 / 0.4326 = 16.18 ft, and a quarter of it is 4.045 ft.
  EXPECT_NEAR(pump.GetPumpNPSH(5.0), 7.0 / h * 0.25, 1e-4);
  EXPECT_NEAR(pump.GetPumpEfficiency(5.0), 0.4, 1e-5);
  EXPECT_EQ(set.XValue(2), 20.0f);  // the register's set is left alone
}

// The update remembers the arguments the curves were last made with and returns at once when they
// are the same. A solver calling it repeatedly relies on that, and any new input to the curves has
// to become part of the comparison.
TEST_F(PumpWorkingCurveTest, UnchangedArgumentsDoNotRebuildTheCurves) {
  CJctPump& pump = AddPump(1);
  AddConfig(pump, 1750.0f, 10.0f, {100.0f});
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 1.0f;
  pump.SetupSolverCurves();
  // A separate copy taken before the working curve is altered by hand; it must still hold 100 at
  // the end.
  CPumpConfiguration probe(*pump.AdjustedConfigAtSpeed(1));
  // Applying an adjustment by hand to the working copy shows whether the next update redoes it.
  const_cast<CPumpConfiguration*>(pump.AdjustedConfigAtSpeed(1))->SetCurveFitConstantSolver(0, 1.0f);
  // The same values as in the set-up, so the 1.0 put in by hand survives. The next call differs
  // only in speed, and the curve is made again from the configuration: 100 * 0.99^2 = 98.01, with
  // no trace of the 1.0.
  pump.UpdatePumpCurveData(0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(pump.AdjustedConfigAtSpeed(1)->CurveFitConstantSolver(0), 1.0f);
  pump.UpdatePumpCurveData(0.0f, 0.0f, 0.99f, 1.0f, 1.0f, 1.0f);
  EXPECT_NEAR(pump.AdjustedConfigAtSpeed(1)->CurveFitConstantSolver(0), 100.0 * 0.99 * 0.99, 1e-3);
  EXPECT_EQ(probe.CurveFitConstantSolver(0), 100.0f);
}

// The working curves of the last Run are kept only while nothing they were made from changed:
// whether a solve moved them since or not, the next set-up gives what a pump set up afresh gives.
TEST_F(PumpWorkingCurveTest, SetUpAgainTakesWhatChangedSinceTheLastRun) {
  // Two impellers at one speed and a size between them; volumetric flow, so that the density counts.
  std::int16_t number = 0;
  const auto build = [this, &number]() -> CJctPump& {
    CJctPump& pump = AddPump(++number);
    AddConfig(pump, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f}, {0.8f, 0.0f, -0.001f});
    AddConfig(pump, 1750.0f, 8.0f, {70.0f, 0.0f, -0.02f}, {0.7f, 0.0f, -0.002f});
    pump.FlowType = 0;
    pump.FlowUnits = "ft3/sec";
    pump.CurrentConfig = 1;
    pump.SetImpellerData(-9.0f);
    // The curves are set up directly here, without the step that derives the solver's impeller
    // size from the entered -9 inches, so the size is given by hand in feet.
    pump.ImpellerSizeSolver = 9.0f / 12.0f;
    pump.SpeedSolver = 0.9f;
    return pump;
  };
  struct Case {
    const char* change;
    std::function<void(CJctPump&)> apply;
  } cases[] = {
      {"nothing", [](CJctPump&) {}},
      {"a head constant", [](CJctPump& p) { p.PumpConfig(1)->SetCurveFitConstant(0, 90.0f); }},
      {"an efficiency constant", [](CJctPump& p) { p.PumpConfig(2)->SetEffCurveFitConstant(0, 0.6f); }},
      {"the number of constants", [](CJctPump& p) { p.PumpConfig(2)->NumCurveFitConsts = 1; }},
      {"an impeller diameter", [](CJctPump& p) { p.PumpConfig(2)->ImpellerDia = 9.5f; }},
      {"the diameter's units", [](CJctPump& p) { p.PumpConfig(1)->ImpellerDiaUnits = "feet"; }},
      {"another configuration's speed", [](CJctPump& p) { p.PumpConfig(2)->RPM = 3550.0f; }},
      {"the current configuration at another speed",
       [](CJctPump& p) {
         p.PumpConfig(2)->RPM = 3550.0f;
         p.CurrentConfig = 2;
       }},
      {"a configuration replaced",
       [](CJctPump& p) {
         // The replacement is a copy that differs in one constant only. Number, speed and diameter
         // stay the same, so the change can be noticed only by looking at the curve data itself.
         auto other = std::make_unique<CPumpConfiguration>(*p.PumpConfig(1));
         other->SetCurveFitConstant(2, -0.03f);
         p.SetPumpConfig(1, std::move(other));
       }},
      {"the pressure units", [](CJctPump& p) { p.PressureUnits = "kPa"; }},
      {"the flow units", [](CJctPump& p) { p.FlowUnits = "gal/min"; }},
      {"the density", [this](CJctPump&) { pumpHost.Density = 50.0f; }},
      {"a speed of zero", [](CJctPump& p) { p.SpeedSolver = 0.0f; }},
  };
  for (const bool moved : {false, true}) {
    for (const Case& k : cases) {
      SCOPED_TRACE(moved ? "moved by a solve" : "as set up");
      // The density belongs to the host and not to the pump, and one of the cases lowers it to 50.
      // It is put back before each round, or the rounds after that case would start from the
      // changed value.
      pumpHost.Density = 62.4f;
      CJctPump& kept = build();
      kept.SetupSolverCurves();
      const float head = kept.GetPumpDP(20.0);
      const float efficiency = kept.GetPumpEfficiency(20.0);
      // A solve at half speed leaves the working curves away from their set-up state. The next
      // set-up must notice this even when no input changed, and must not hand back the half-speed
      // curves.
      if (moved) kept.UpdatePumpCurveData(kept.ImpellerSizeSolver, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f);
      CJctPump& fresh = build();
      k.apply(kept);
      k.apply(fresh);
      kept.SetupSolverCurves();
      fresh.SetupSolverCurves();
      // Each change shows in the curves; no change gives the curves of the last set-up.
      const bool same = fresh.GetPumpDP(20.0) == head && fresh.GetPumpEfficiency(20.0) == efficiency;
      EXPECT_EQ(same, std::string(k.change) == "nothing") << k.change;
      for (double flow : {5.0, 20.0}) {
        // Exact equality is meant: curves that are kept and curves that are made again come from
        // the same arithmetic, so even the last digit has to agree.
        EXPECT_EQ(kept.GetPumpDP(flow), fresh.GetPumpDP(flow)) << k.change << " at " << flow;
        EXPECT_EQ(kept.GetPumpEfficiency(flow), fresh.GetPumpEfficiency(flow)) << k.change << " at " << flow;
      }
    }
  }
}

// The set-up for a run reads the pump's density once for its solver values, curves and
// best-efficiency point: a density changed since the last run shows in all of them, as in a pump
// set up afresh.
TEST_F(PumpWorkingCurveTest, SetUpForARunTakesTheDensityAsItStands) {
  std::int16_t number = 0;
  const auto build = [this, &number]() -> CJctPump& {
    CJctPump& pump = AddPump(++number);
    AddConfig(pump, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f}, {0.8f, 0.0f, -0.001f});
    pump.FlowType = 0;
    pump.FlowUnits = "ft3/sec";
    pump.CurrentConfig = 1;
    return pump;
  };
  // Both kinds of set-up are run, each with its own pair of pumps, since neither may keep values
  // from the old density.
  for (const std::int32_t solverType : {1, 0}) {
    SCOPED_TRACE(solverType);
    pumpHost.Density = 62.4f;
    CJctPump& kept = build();
    kept.SetupInitialSolverData(solverType);
    const float head = kept.GetPumpDP(20.0);
    pumpHost.Density = 50.0f;
    kept.SetupInitialSolverData(solverType);
    CJctPump& fresh = build();
    fresh.SetupInitialSolverData(solverType);
    EXPECT_NE(kept.GetPumpDP(20.0), head);
    for (double flow : {5.0, 20.0}) {
      EXPECT_EQ(kept.GetPumpDP(flow), fresh.GetPumpDP(flow)) << flow;
      EXPECT_EQ(kept.GetPumpEfficiency(flow), fresh.GetPumpEfficiency(flow)) << flow;
    }
    EXPECT_EQ(kept.BEP_Flow(), fresh.BEP_Flow());
    // The configuration notes the density its best-efficiency point belongs to. It has to read 50
    // here, or the point would still be the one found at 62.4.
    EXPECT_EQ(kept.PumpConfig(1)->LastBEPDensity, 50.0f);
  }
}

// Head depends on the square of the speed, so -0.5 gives 0.25 * 100 = 25. NPSHR uses its own
// exponent, and a negative number raised to 2.5 has no real value; the fractional exponent is
// chosen so that such a result would show up as not finite.
TEST_F(PumpWorkingCurveTest, NegativeSpeedGivesFiniteValues) {
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& c = AddConfig(pump, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f}, {0.8f});
  c.NumNPSHCurveFitConsts = 1;
  c.SetNPSHCurveFitConstant(0, 4.33f);
  c.NPSHAffinityExponent = 2.5f;
  c.UpdateCheckForDataExist();
  pump.CurrentConfig = 1;
  pump.SpeedSolver = -0.5f;
  pump.SetupSolverCurves();
  EXPECT_NEAR(pump.GetPumpDP(0.0), 25.0, 1e-4);
  EXPECT_TRUE(std::isfinite(pump.GetPumpNPSH(1.0)));
  EXPECT_TRUE(std::isfinite(pump.GetPumpEfficiency(1.0)));
}

// The affinity laws divide by ratios, so a zero must stop the adjustment before any constant is
// touched. The 55 is a mark put in by hand: with the other ratios at 1, an adjustment that did run
// would replace it by 100.
TEST_F(PumpWorkingCurveTest, ZeroSpeedLeavesTheAdjustedConstants) {
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& source = AddConfig(pump, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f});
  // The solver constants have to exist before the copy is made, as the copy takes them over from
  // the source.
  source.SetupSolverConstants(pump);
  CPumpConfiguration adjusted(source);
  adjusted.SetCurveFitConstantSolver(0, 55.0f);
  pump.AdjustCurveFitsForPumpData(source, adjusted, false, false, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2.0f);
  EXPECT_EQ(adjusted.CurveFitConstantSolver(0), 55.0f);
  // The zero now sits in the eighth argument and not in the fifth; each one alone is enough to
  // leave the constants as they are.
  pump.AdjustCurveFitsForPumpData(source, adjusted, false, false, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 2.0f);
  EXPECT_EQ(adjusted.CurveFitConstantSolver(0), 55.0f);
}

TEST_F(PumpWorkingCurveTest, ImpellerSizesBetweenAndBeyondTheConfigurations) {
  CJctPump& pump = AddPump(1);
  // The diameters are entered out of order on purpose. The set-up has to sort them itself, because
  // finding the neighbours of a size depends on ascending diameters.
  for (float dia : {10.0f, 8.0f, 9.0f}) AddConfig(pump, 1750.0f, dia, {100.0f});
  AddConfig(pump, 3550.0f, 9.5f, {400.0f});  // another speed: not a working impeller
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 1.0f;
  // A negative value selects variation by size, so that the solver's impeller size decides which
  // curves are used.
  pump.SetImpellerData(-9.5f);
  auto headAt = [&pump](float inches) {
    pump.ImpellerSizeSolver = inches / 12.0f;
    pump.SetupSolverCurves();
    return pump.GetPumpDP(5.0);
  };
  // Below the smallest and above the largest impeller there is no pair to work between, so the
  // nearest curve alone is scaled by the square of the diameter ratio: 7 inches on the 8 inch
  // curve gives 76.56, and 11 inches on the 10 inch curve gives 121.
  EXPECT_NEAR(headAt(7.0f), 100.0 * (7.0 / 8.0) * (7.0 / 8.0), 1e-3);
  EXPECT_NEAR(headAt(11.0f), 100.0 * 1.21, 1e-3);
  ASSERT_EQ(pump.NumImpellersAtRPM(), 3);
  // Working impellers are counted by diameter and lead back to the configuration they came from:
  // the first one is the 8 inch impeller, which is configuration 2.
  EXPECT_EQ(pump.PumpConfig(pump.ImpellerConfigIndex(1))->ImpellerDia, 8.0f);
  // 9.5 inches: the parabola through the 9 and 10 inch values and their mean a quarter of the
  // way along.
  const double y9 = 100.0 * (9.5 / 9.0) * (9.5 / 9.0);
  const double y10 = 100.0 * 0.95 * 0.95;
  const double mid = (y9 + y10) / 2.0;
  const double x = 9.5, x1 = 9.0, x2 = 9.25, x3 = 10.0;
  // The weights at 9.5 are -1/2, 4/3 and 1/6, which add up to 1. With 111.42, 100.83 and 90.25
  // this gives about 93.78, clearly less than the plain mean of 100.83, so a straight line between
  // the two impellers would fail here.
  const double expected = y9 * (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3)) +
                          mid * (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3)) +
                          y10 * (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2));
  EXPECT_NEAR(headAt(9.5f), expected, 1e-3);
  EXPECT_NEAR(headAt(9.0f), 100.0, 1e-3);  // at an impeller: its own curve
}

// The working impellers run by diameter; among equal diameters the current configuration comes
// first and the others keep their order, whichever configuration is current at the set-up.
TEST_F(PumpWorkingCurveTest, EqualDiametersPutTheCurrentConfigurationFirst) {
  CJctPump& pump = AddPump(1);
  for (float dia : {10.0f, 8.0f, 9.0f, 8.0f}) AddConfig(pump, 1750.0f, dia, {100.0f});
  pump.SpeedSolver = 1.0f;
  pump.SetImpellerData(-9.0f);
  pump.ImpellerSizeSolver = 9.0f / 12.0f;
  // Configurations 2 and 4 share 8 inches. With 4 current the order is 4, 2, 3, 1; with 2 current
  // it is 2, 4, 3, 1. With 1 current neither of the equal pair is preferred, so they stay in their
  // own order, 2 before 4.
  const struct {
    std::int16_t current;
    std::array<std::int16_t, 4> order;
  } cases[] = {{4, {4, 2, 3, 1}}, {2, {2, 4, 3, 1}}, {1, {2, 4, 3, 1}}};
  for (const auto& c : cases) {
    pump.CurrentConfig = c.current;
    // Only the current configuration differs from the previous round, so this set-up has to take
    // that alone as a reason to arrange the impellers again.
    pump.SetupSolverCurves();
    ASSERT_EQ(pump.NumImpellersAtRPM(), 4);
    for (std::int16_t k = 1; k <= 4; ++k) {
      EXPECT_EQ(pump.ImpellerConfigIndex(k), c.order[static_cast<std::size_t>(k - 1)]) << "current " << c.current;
    }
  }
}

// A pump without a curve answers from its nominal values, times the correction factors for head
// and efficiency.
TEST_F(PumpWorkingCurveTest, FixedModelsUseTheirNominalValues) {
  CJctPump& pump = AddPump(1);
  pump.SetPumpType(4);
  pump.PressureRiseSolver = 30.0;
  pump.PumpCH = 0.9f;
  // The solver's pressure rise already covers the whole series, so the two pumps must not be
  // counted again: the result is 30 * 0.9 = 27 and not 54.
  pump.NumPumps = -2;
  EXPECT_NEAR(pump.GetPumpDP(10.0), 27.0, 1e-5);
  // While no nominal efficiency is given the pump counts as perfect, at 1.0, whereas a missing
  // nominal NPSH further down reads as 0. Neither may let the marker for a missing value through
  // to the solver.
  EXPECT_EQ(pump.GetPumpEfficiency(10.0), 1.0f);
  pump.NominalEfficiencyDecimal = 0.7f;
  pump.PumpCE = 0.9f;
  EXPECT_NEAR(pump.GetPumpEfficiency(10.0), 0.63, 1e-6);
  EXPECT_EQ(pump.GetPumpNPSH(10.0), 0.0f);
  pump.NominalNPSHFeet = 12.0f;
  EXPECT_EQ(pump.GetPumpNPSH(10.0), 12.0f);
}

// ---- controls ---------------------------------------------------------------------------------------

TEST_F(PumpControlTest, HeadAndFlowSetPointsInSolverUnits) {
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  CJctCommon& jct = AddTyped(17, 1);
  jct.SetElevationUnits("feet");
  jct.SetElevation(50.0f);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  // Value and units come before the control type, because setting the type is what works out the
  // set point from them.
  pump.ControlValue = 150.0f;
  pump.ControlUnits = "feet";
  pump.SetControlType(3);
  // A head set point is a grade line, so the pump's elevation comes off first: 150 - 50 = 100 ft,
  // or 43.26 psi, plus 14.7 gives about 57.96 psia.
  EXPECT_NEAR(pump.ControlPressureSetPoint, 14.7 + 100.0 * 62.3 / 144.0, 1e-3);
  EXPECT_TRUE(pump.IsControlDischargePressurePump());
  EXPECT_NEAR(pump.PumpControlPressure(0.5), pump.ControlPressureSetPoint + 0.5, 1e-4);
  // With this at 0 the pressure passed to the next call no longer adds to the set point.
  pump.ControlPressureStagnation = 0;
  EXPECT_NEAR(pump.PumpControlPressure(0.5), pump.ControlPressureSetPoint, 1e-6);

  pump.ControlValue = 100.0f;
  pump.ControlUnits = "gal/min";
  pump.SetControlType(1);
  EXPECT_NEAR(pump.ControlFlowSetPoint, 100.0 * kGpmToCfs * 62.3, 1e-4);
  // Only the set point of the active kind is kept; the pressure of the earlier control type has to
  // be gone.
  EXPECT_EQ(pump.ControlPressureSetPoint, 0.0f);
  pump.NumPumps = 2;
  // Changing the number of pumps does not touch the set point by itself. The entered flow is per
  // pump, so after the update two pumps in parallel ask for 2 * 13.88 = 27.76 lbm/s, and without
  // units the set point falls back to 0.
  pump.UpdateDensityDependentValues();
  EXPECT_NEAR(pump.ControlFlowSetPoint, 2.0 * 100.0 * kGpmToCfs * 62.3, 1e-4);
  pump.ControlUnits = "None";
  pump.UpdateDensityDependentValues();
  EXPECT_EQ(pump.ControlFlowSetPoint, 0.0f);
}

// The flags are derived from the control type, from whether control applies only when exceeded,
// and from the junction's special condition. Each setter used here refreshes them, except while
// the pump is being loaded.
TEST_F(PumpControlTest, ControlFlagsFollowTheTypeApplicabilityAndSpecialCondition) {
  CJctCommon& jct = AddTyped(17, 1);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  pump.SetControlIfExceeded(1);
  pump.SetControlType(4);
  EXPECT_FALSE(pump.IsPumpControlling());  // only when exceeded: left as it was
  pump.SetControlIfExceeded(0);
  EXPECT_TRUE(pump.IsPumpControlling());
  pump.SetControlType(1);
  EXPECT_TRUE(pump.IsControlFlowPump());
  EXPECT_FALSE(pump.IsControlDischargePressurePump());
  // The special condition overrides the control type without changing it. Once it is back at 0 the
  // flow control returns, as the check made during loading shows.
  jct.SetSpecialCondition(2);
  EXPECT_FALSE(pump.IsControlFlowPump());
  EXPECT_FALSE(pump.IsPumpControlling());
  jct.SetSpecialCondition(0);
  pump.SetLoadFlagForObj(1);
  pump.SetControlType(0);
  EXPECT_TRUE(pump.IsControlFlowPump());  // unchanged while loading
  pump.SetLoadFlagForObj(0);
  // Setters called during loading leave the flags behind the data, so loading has to end with this
  // update.
  pump.UpdateControlFlags();
  EXPECT_FALSE(pump.IsControlFlowPump());
  EXPECT_FALSE(pump.IsPumpControlling());
}

// Goal-seek values travel in two steps, first to the solver and from there to the user's data. The
// last argument chooses between taking the result over and bringing back the user's own value.
TEST_F(PumpControlTest, GoalSeekResultsAreTakenOverAndReset) {
  CJctPump& pump = AddPump(1);
  AddConfig(pump, 1750.0f, 10.0f, {100.0f});
  pump.CurrentConfig = 1;
  pump.Speed = 1.0f;
  pump.TransferPLDAndVRKValuesToSolver(2, 0, 0.8f);
  pump.TransferSolverValuesToUser(2, 0, false);
  EXPECT_FLOAT_EQ(pump.Speed, 0.8f);
  // This restores the user's speed of 1.0 but leaves the solver's at 0.8, which the last check of
  // this test depends on.
  pump.TransferSolverValuesToUser(2, 0, true);
  EXPECT_FLOAT_EQ(pump.Speed, 1.0f);

  pump.SetImpellerData(0.9f);
  pump.TransferPLDAndVRKValuesToSolver(2, 3, 0.95f);
  pump.TransferSolverValuesToUser(2, 3, false);
  EXPECT_FLOAT_EQ(pump.ImpellerData(), 0.95f);
  EXPECT_EQ(pump.ImpellerVariationType(), 1);
  pump.TransferSolverValuesToUser(2, 3, true);
  EXPECT_FLOAT_EQ(pump.ImpellerData(), 0.9f);

  pump.SetImpellerData(-9.0f);
  // The solver keeps a size in feet, while the user's data holds inches with a minus sign. The way
  // back must restore both, so 9.5 / 12 becomes -9.5; a ratio passes through unchanged.
  pump.TransferPLDAndVRKValuesToSolver(2, 3, 9.5f / 12.0f);
  pump.TransferSolverValuesToUser(2, 3, false);
  EXPECT_NEAR(pump.ImpellerData(), -9.5, 1e-4);
  EXPECT_EQ(pump.ImpellerVariationType(), 2);

  pump.TransferPLDAndVRKValuesToSolver(1, 0, 0.5f);  // extended-time values are not taken
  EXPECT_FLOAT_EQ(pump.SpeedSolver, 0.8f);
}

TEST_F(PumpControlTest, TransientTablesKeepTheirPointsInOrder) {
  CJctPump& pump = AddPump(1);
  pump.AddTransientData(0, 10.0f, 0.5f);
  // The earlier time is added second and still has to become the first point, since reading
  // between points needs them in ascending order.
  pump.AddTransientData(0, 5.0f, 0.9f);
  ASSERT_NE(pump.TransientData(0), nullptr);
  EXPECT_EQ(pump.TransientData(0)->NumDataPoints(), 2);
  EXPECT_EQ(pump.TransientData(0)->XValue(1), 5.0f);
  EXPECT_EQ(pump.TransientData(2), nullptr);
  // With false the table is emptied but stays in place, so callers may go on using it; with true,
  // as in the next clearing, there is no table afterwards and the pointer is null.
  pump.ClearAllTransientData(0, false);
  EXPECT_EQ(pump.TransientData(0)->NumDataPoints(), 0);
  pump.ClearAllTransientData(1, true);
  EXPECT_EQ(pump.TransientData(1), nullptr);
  pump.AddTransientData(5, 1.0f, 1.0f);  // ignored
}

// ---- power chain and seal drags -----------------------------------------------------------------------

TEST_F(PumpControlTest, PowerChainThroughPumpMotorAndDrive) {
  CJctCommon& jct = AddTyped(17, 1);
  jct.DesignFactor = 1.0f;
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  AddConfig(pump, 1750.0f, 10.0f, {100.0f}, {0.5f});
  pump.CurrentConfig = 1;
  pump.SpeedSolver = 1.0f;
  pump.SetupSolverCurves();
  pumpHost.Flow = 10.0;
  // 100 psi over 62.3/144 psi per foot, times 10 lbm/s, as Btu/s.
  const double fluid = 100.0 / (62.3 / 144.0) * 10.0 * 0.00128506746;
  const double na = COMMON::GetSpecialValue(3);
  EXPECT_NEAR(pump.GetPowerEffValueAt(16, 1, false, false), fluid, 1e-4);
  EXPECT_NEAR(pump.GetPowerEffValueAt(19, 1, false, false), 0.5, 1e-6);
  EXPECT_NEAR(pump.GetPowerEffValueAt(17, 1, false, false), 2.0 * fluid, 1e-4);
  EXPECT_NEAR(pump.GetPowerEffValueAt(18, 1, false, false), 2.0 * fluid, 1e-4);
  EXPECT_NEAR(pump.GetPowerEffValueAt(7, 1, false, false), 2.0 * fluid, 1e-4);
  EXPECT_NEAR(pump.GetPowerEffValueAt(5, 1, false, false), 0.5, 1e-6);
  EXPECT_FLOAT_EQ(static_cast<float>(pump.GetPowerEffValueAt(20, 1, false, false)), static_cast<float>(na));
  EXPECT_FLOAT_EQ(static_cast<float>(pump.GetPowerEffValueAt(99, 1, false, false)), static_cast<float>(na));

  // A flat 90 percent over the whole range makes the result independent of where the table is
  // read. Its units have to match, because the table is entered with the power. The motor then
  // draws 5.941 / 0.9 = 6.601 Btu/s, and the overall efficiency is 0.5 * 0.9 = 0.45.
  pump.AddMotorEff(0.0f, 90.0f);
  pump.AddMotorEff(1000.0f, 90.0f);
  pump.MotorEfficiency()->XUnits = "Btu/s";
  EXPECT_NEAR(pump.GetPowerEffValueAt(20, 1, false, false), 0.9, 1e-6);
  EXPECT_NEAR(pump.GetPowerEffValueAt(18, 1, false, false), 2.0 * fluid / 0.9, 1e-4);
  EXPECT_NEAR(pump.GetPowerEffValueAt(5, 1, false, false), 0.45, 1e-6);

  pump.SetPumpType(1);  // fixed flow: the solver's fluid power even at a positive flow
  pumpHost.FluidPower = 5.0;
  EXPECT_NEAR(pump.GetPowerEffValueAt(16, 1, false, false), 5.0, 1e-9);
  pump.SetPumpType(3);
  // For this type the fluid power comes from the fixed rise and not from the curve, which is still
  // there: 50 psi is half of the curve's 100, so the power halves.
  pump.PressureRiseSolver = 50.0;
  EXPECT_NEAR(pump.GetPowerEffValueAt(16, 1, false, false), fluid / 2.0, 1e-4);
}

// Drags are numbered from 1, and their size is handed out as text. Numbers outside the list give
// an empty string.
TEST_F(PumpControlTest, SealDragsAreBounded) {
  CJctPump& pump = AddPump(1);
  EXPECT_EQ(pump.SealDrag(0), "");
  pump.AddSealDrag("Packing", 0.5f, "hp");
  pump.AddSealDrag("Mechanical", 1.25f, "kW");
  EXPECT_EQ(pump.NumSealDrags(), 2);
  EXPECT_EQ(pump.SealDragName(2), "Mechanical");
  EXPECT_EQ(pump.SealDrag(2), "1.25");
  EXPECT_EQ(pump.SealDragUnits(1), "hp");
  EXPECT_EQ(pump.SealDragName(3), "");
}

// ---- type members -------------------------------------------------------------------------------------

TEST_F(PumpMembersTest, ModelDataSelectionKeepsOrderAndUniqueness) {
  CJctPump& pump = AddPump(1);
  // Item 0 of the list is a filler, as positions count from 1. One common item goes first, the
  // pump's own items follow from position 2 to 14, and two more common items close the list: 1 +
  // 13 + 2 = 16.
  pump.SetMDDefaults({0, 1, 2, 3}, 1, 2);
  ASSERT_EQ(pump.NumMDParams(), 16);
  EXPECT_EQ(pump.MDParam(1), 1);
  EXPECT_EQ(pump.MDParam(2), 101);
  EXPECT_EQ(pump.MDParam(15), 2);
  EXPECT_EQ(pump.MDParam(0), 0);
  // Removing an item closes the gap and keeps the others in order. Of the additions that follow,
  // 107 is already present and the second 152 is a repeat, so only one item is new and the count
  // returns to 16, with 152 at the end.
  pump.SetJctTypeMDParam(105, false);
  EXPECT_EQ(pump.MDParam(3), 102);
  EXPECT_EQ(pump.MDParam(4), 103);
  pump.SetJctTypeMDParam(107, true);
  pump.SetJctTypeMDParam(152, true);
  pump.SetJctTypeMDParam(152, true);
  EXPECT_EQ(pump.NumMDParams(), 16);
  // The selection is set aside, cleared and brought back, and the order has to survive as well as
  // the number of items.
  pump.MakeTempJctTypeMDSettings();
  pump.ClearAllJctTypeMDParams();
  pump.ResetJctTypeMDToTempSettings(false);
  EXPECT_EQ(pump.NumMDParams(), 16);
  EXPECT_EQ(pump.MDParamIndex(152), 16);
  EXPECT_EQ(CJctPump::MDSelectionItems().size(), 23u);
}

TEST_F(PumpMembersTest, SelectionListOffersTheItemsAndMarksTheChosenOnes) {
  ui::test::Harness h;
  ui::Form form(h, "F");
  ui::ListBox list(form, "LST");
  list.multiSelect = ui::MultiSelect::Simple;
  list.addItem("Name", 0);
  // This line belongs to the caller. The pump has to append after it and leave it unselected, even
  // though its data value could be taken for an item number.
  list.setItemData(0, 2);  // a common item, not the pump's
  CJctPump& pump = AddPump(1);
  pump.SetJctTypeMDParam(107, true);
  pump.SetJctTypeMDParam(117, true);
  int line = 0;
  pump.FillJctTypeMDSelection(list, line);
  ASSERT_EQ(list.listCount(), 24);
  EXPECT_EQ(line, 23);
  EXPECT_EQ(list.list(1), "Special Condition");
  EXPECT_EQ(list.itemData(4), 103);
  EXPECT_EQ(list.list(23), "Constraint List");
  EXPECT_EQ(list.selCount(), 2);
  EXPECT_TRUE(list.selected(13));  // "Pump Control Type"
  EXPECT_FALSE(list.selected(0));
}

// The line argument steers the call. With -1 it comes back as the number of items of that status;
// with 0 it starts a walk that returns the next match and its position, and 0 on return means the
// end. Status 0 selects undefined items, 1 defined ones and 2 both.
TEST_F(PumpMembersTest, DefinedItemsAreCountedAndWalkedByStatus) {
  CJctPump& pump = AddPump(1);
  std::int16_t line = -2;
  std::string text;
  pump.GetPropertyDefinedString(line, 2, false, text);
  line = 0;
  pump.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 0);
  EXPECT_EQ(text, "");
  pump.AddDefinedItem("A", true);
  pump.AddDefinedItem("B", false);
  for (auto [status, count] : {std::pair<int, int>{0, 1}, {1, 1}, {2, 2}}) {
    line = -1;
    pump.GetPropertyDefinedString(line, static_cast<std::int16_t>(status), false, text);
    EXPECT_EQ(line, count) << status;
  }
  line = 0;
  pump.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "B = Undefined");
  // B is the second item stored, and the position counts through the whole list, so the walk
  // resumes after 2 and finds no more.
  EXPECT_EQ(line, 2);
  pump.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(line, 0);
}

// The sign of a pipe number tells its direction at the junction. Two pipes are needed with
// opposite signs: 1 and -2 pass, while 1 and 3 are two pipes as well but point the same way.
TEST_F(PumpMembersTest, ConnectionsNeedOnePipeInAndOneOut) {
  pumpHost.PipeCount = 3;
  CJctCommon& jct = AddTyped(17, 1);
  CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
  jct.AddPipe(1, false, true);
  EXPECT_FALSE(pump.JctConnectionsOK(jct));
  jct.AddPipe(-2, false, true);
  EXPECT_TRUE(pump.JctConnectionsOK(jct));
  EXPECT_EQ(pump.NumJctTypePipes, 2);
  jct.RemovePipe(-2);
  jct.AddPipe(3, false, true);
  EXPECT_FALSE(pump.JctConnectionsOK(jct));
}

// The second argument is the operation and the result a code: 0 for done, 4 for refused, 5 for an
// operation that does not apply and 2 for an unknown parameter. A refused change must leave the
// data as it was.
TEST_F(PumpMembersTest, GlobalEditOfSpeedFlowSetPointAndOptimization) {
  CJctPump& pump = AddPump(1);
  pump.Speed = 0.9f;
  // Speed is edited in percent but stored as a fraction, so adding 10 to 0.9 gives 1.0. In the
  // same way, setting -10 would give -0.1, which is refused.
  EXPECT_EQ(pump.ChangeJctSpecificParams(1700, 2, 10.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(pump.Speed, 1.0f);
  EXPECT_EQ(pump.ChangeJctSpecificParams(1700, 1, -10.0f, 0, ""), 4);  // a negative speed is refused
  EXPECT_FLOAT_EQ(pump.Speed, 1.0f);
  EXPECT_EQ(pump.ChangeJctSpecificParams(1700, 3, 50.0f, 0, ""), 0);  // scaled by 1.5
  EXPECT_FLOAT_EQ(pump.Speed, 1.5f);
  EXPECT_EQ(pump.ChangeJctSpecificParams(1700, 7, 1.0f, 0, ""), 5);
  EXPECT_EQ(pump.ChangeJctSpecificParams(1701, 1, 5.0f, 0, ""), 4);  // not a fixed-flow pump
  pump.ControlUnits = "gal/min";
  pump.SetControlType(1);
  // A flow-controlled pump does not accept a speed from here, but its set point can be edited.
  EXPECT_EQ(pump.ChangeJctSpecificParams(1700, 2, 10.0f, 0, ""), 4);
  EXPECT_EQ(pump.ChangeJctSpecificParams(1702, 1, 250.0f, 0, ""), 0);
  EXPECT_EQ(pump.ControlValue, 250.0f);
  EXPECT_EQ(pump.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""), 4);
  EXPECT_EQ(pump.ChangeJctSpecificParams(5, 11, 0.0f, 3, ""), 0);
  EXPECT_EQ(pump.OptimizeFlag(), 3);
  EXPECT_EQ(pump.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""), 4);
  EXPECT_EQ(pump.ChangeJctSpecificParams(999, 1, 0.0f, 0, ""), 2);
}

// Origins arrive by their place in the record and are stored under the number of the listing item,
// and the two counts differ: 8 goes to 18 and 80 to 49. A place without a listing item, like 16,
// must be passed over quietly.
TEST_F(PumpMembersTest, DataOriginsGoToTheirListingItems) {
  CJctPump& pump = AddPump(1);
  pump.SetDataOrigin(1, "Base");
  pump.SetDataOrigin(8, "Child");
  pump.SetDataOrigin(80, "Grandchild");
  pump.SetDataOrigin(16, "Nobody");
  EXPECT_EQ(pump.DataOrigin(2), "Base");
  EXPECT_EQ(pump.DataOrigin(18), "Child");
  EXPECT_EQ(pump.DataOrigin(49), "Grandchild");
  EXPECT_EQ(pump.GetCustomHeader(), "[Pump List]");
}

// ---- record -------------------------------------------------------------------------------------------

TEST_F(PumpMembersTest, TypePartRoundTripsInFullAndComponentForm) {
  CJctPump& pump = AddPump(1);
  CPumpConfiguration& first =
      AddConfig(pump, 1750.0f, 10.0f, {125.0f, 0.03125f, -0.00078125f}, {0.0f, 0.0075f, -0.00001875f});
  first.BEPUser = 200.0f;  // a user value: reading does not compute another
  first.BEPUserUnits = "lbm/sec";
  AddConfig(pump, 1180.0f, 9.0f, {60.0f, 0.0f, -0.0002f}).ConfigName = "Low, slow";
  pump.CurrentConfig = 1;
  pump.AddSealDrag("Packing, soft", 0.5f, "hp");
  pump.AddConstraint("Limits");
  pump.SetOptimizeFlag(3);
  pump.SetPumpListName("List, A");
  pump.NumPumps = -2;
  pump.SetImpellerData(0.95f);
  pump.AddTransientData(1, 0.0f, 1.0f);
  pump.AddTransientData(1, 10.0f, 0.5f);
  pump.AddMotorEff(10.0f, 92.0f);
  pump.MotorEfficiency()->XUnits = "hp";
  pump.IntegralCheckValve = true;
  pump.ControlValue = 40.0f;
  pump.ControlUnits = "psig";
  pump.SetControlType(4);
  const std::string full = pump.BuildJctTypeData(false);

  CJctPump copy;
  // Positions count from 1 and the type part starts with a comma, so reading begins at the second
  // character.
  std::int32_t position = 2;
  int errFlag = 0;
  copy.ParseJctTypeData(full, position, 0, false, 3, errFlag);
  EXPECT_EQ(errFlag, 0);
  EXPECT_EQ(copy.BuildJctTypeData(false), full);
  EXPECT_EQ(copy.NumConfigs(), 2);
  EXPECT_EQ(copy.PumpConfig(2)->ConfigName, "Low, slow");
  EXPECT_EQ(copy.SealDragName(1), "Packing, soft");
  EXPECT_EQ(copy.PumpListName(), "List, A");
  EXPECT_EQ(copy.ImpellerVariationType(), 1);
  EXPECT_EQ(copy.TransientData(1)->NumDataPoints(), 2);
  EXPECT_TRUE(copy.IsControlDischargePressurePump());
  // The flag raised for loading has to be down again after reading, or later setters would no
  // longer refresh the control flags.
  EXPECT_FALSE(copy.LoadFlag);

  const std::string component = pump.BuildJctTypeData(true);
  EXPECT_LT(component.size(), full.size());
  CJctPump part;
  position = 2;
  part.ParseJctTypeData(component, position, 0, true, 3, errFlag);
  EXPECT_EQ(part.BuildJctTypeData(true), component);
  EXPECT_EQ(part.NumPumps, 0);  // not part of a component
  EXPECT_EQ(part.OptimizeFlag(), 0);
}

// A copy must own its configurations and hold its own references in the data set register. The
// second argument is 0 for the whole pump and a negative configuration number for a refresh of
// that one.
TEST_F(PumpMembersTest, CopiesAreSeparateAndRefreshOneConfiguration) {
  CRawDataManager& m = COMPDATA::RawDataManager();
  m.CreateRawDataSet("RDS1");
  CJctCommon& a = AddTyped(17, 1);
  CJctCommon& b = AddTyped(17, 2);
  CJctCommon& jet = AddTyped(18, 3);
  CJctPump& source = *a.TypedSlot<CJctPump>(17);
  CJctPump& target = *b.TypedSlot<CJctPump>(17);
  AddConfig(source, 1750.0f, 10.0f, {100.0f, 0.0f, -0.01f}).RawDataFileName = "RDS1";
  source.CurrentConfig = 1;
  source.Speed = 0.8f;
  source.JctCostDBDesc = "Source Costs";
  target.JctCostDBDesc = "Target Costs";
  target.CopyJctTypeFrom(jet, 0);  // not a pump: nothing
  EXPECT_EQ(target.NumConfigs(), 0);
  target.CopyJctTypeFrom(a, 0);
  ASSERT_EQ(target.NumConfigs(), 1);
  EXPECT_FLOAT_EQ(target.Speed, 0.8f);
  EXPECT_EQ(target.JctCostDBDesc, "Target Costs");  // the pump keeps its own cost database
  // The copied configuration uses the same data set, so the register must list junction 2 as a
  // user too; otherwise the set would seem unused once the source let go of it.
  EXPECT_TRUE(m.IsObjectReferenced("RDS1", 2));
  target.PumpConfig(1)->SetCurveFitConstant(0, 50.0f);
  EXPECT_EQ(source.PumpConfig(1)->CurveFitConstant(0), 100.0f);

  // Refreshing configuration 1 from the source's configuration with the same data set.
  target.CopyJctTypeFrom(a, -1);
  EXPECT_EQ(target.PumpConfig(1)->CurveFitConstant(0), 100.0f);
  target.PumpConfig(1)->SetCurveFitConstant(0, 50.0f);
  // Neither pump has a second configuration, so the value of 50 set just before has to stay.
  target.CopyJctTypeFrom(a, -2);  // no second configuration
  EXPECT_EQ(target.PumpConfig(1)->CurveFitConstant(0), 50.0f);
  EXPECT_FALSE(target.LoadFlag);
}

TEST_F(PumpMembersTest, OlderLayoutsConvertTheControlKindAndThermalUnits) {
  CJctPump pump;
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  // A pump outside the model gets its starting values from this call, which the text built below
  // depends on.
  pump.InitializeJctType(name, maxPipes, condition);
  pump.ThermalEffType = 2;
  pump.ThermalPercentageUnits = "None";
  pump.SetControlIfExceeded(2);
  const std::string text = pump.BuildJctTypeData(true);
  // Fields 25 and 26: the old kind (1 pressure, 2 flow) and its subtype.
  auto withKind = [&text](const std::string& kind, const std::string& subtype) {
    std::string t = text;
    const std::size_t at = t.find(",,0,0,None,2,");  // empty field 25, then control type 0 ...
    // The four characters replaced are the empty field 25 and the 0 in field 26 with their commas,
    // so the rest of the record keeps its place.
    return t.replace(at, 4, "," + kind + "," + subtype + ",");
  };
  struct Case {
    std::string kind, subtype;
    std::int16_t type, ifExceeded;
  } cases[] = {{"1", "0", 3, 1}, {"2", "1", 2, 1}, {"0", "1", 0, 2}};
  // An old kind of 1 or 2 is turned into today's control type and sets control to apply only when
  // exceeded. Kind 0 means no control whatever the subtype says, and the stored value of 2 is
  // kept.
  for (const Case& k : cases) {
    CJctPump old;
    std::int32_t position = 2;
    int errFlag = 0;
    old.ParseJctTypeData(withKind(k.kind, k.subtype), position, 0, true, 1, errFlag);
    EXPECT_EQ(old.ControlType(), k.type) << k.kind << k.subtype;
    EXPECT_EQ(old.ControlIfExceeded(), k.ifExceeded) << k.kind << k.subtype;
    EXPECT_EQ(old.ThermalEffType, 0);
    EXPECT_EQ(old.ThermalPercentageUnits, "Percent");
  }
}

TEST_F(PumpMembersTest, OlderFullLayoutsHandTheirCostFieldsToTheJunction) {
  // Today's record of a pump that exercises the fields after the old cost block.
  CJctPump& source = AddPump(1);
  source.JctCostDBDesc = "Pump costs";
  // Values that differ from the defaults are used from here on, so that a field read one place too
  // early or too late would show.
  source.ControlPressureStagnation = 0;
  source.NumPumps = 3;
  source.SetImpellerData(-10.5f);
  source.IntegralCheckValve = true;
  source.RatedPumpSpeedRPM = 1780.0f;
  source.SlurryDeratePercentFines = 12.0f;
  const std::string today = source.BuildJctTypeData(false);
  // Layouts 0 and 1 carried nine cost fields after the cost database description; layout 0
  // also a cost-estimating component type after the drive efficiency data.
  const std::string costBlock = ",Pump costs,150,Percent,110,120,130,All Cost Databases,Group B,Group C,dropped";
  std::string layout1 = today;
  const std::size_t desc = layout1.find(",Pump costs,");
  ASSERT_NE(desc, std::string::npos);
  // The distinctive description marks the place, and the nine old fields go in right after it,
  // before the fields that today's layout has there.
  layout1.replace(desc, std::string(",Pump costs").size(), costBlock);
  std::string layout0 = layout1;
  // The number of pumps and the impeller size side by side make a pattern that can be searched
  // for; the old component type belongs directly before them.
  const std::size_t pumps = layout0.find(",3,-10.5,");
  ASSERT_NE(pumps, std::string::npos);
  layout0.insert(pumps, ",7");

  struct Case {
    const std::string* record;
    std::int16_t version;
    std::int16_t kbase;
  } cases[] = {{&layout1, 1, -1}, {&layout0, 0, 7}};
  std::int16_t number = 2;
  for (const Case& c : cases) {
    // The pumps sit in real junctions here, because the old cost fields are handed to the junction
    // and would have nowhere to go from a loose pump.
    CJctCommon& jct = AddTyped(17, number++);
    CJctPump& pump = *jct.TypedSlot<CJctPump>(17);
    std::int32_t position = 2;
    int errFlag = 0;
    pump.ParseJctTypeData(*c.record, position, 0, false, c.version, errFlag);
    EXPECT_EQ(errFlag, 0) << c.version;
    // Today's fields are read as today's record holds them and written in today's layout.
    EXPECT_EQ(pump.BuildJctTypeData(false), today) << c.version;
    EXPECT_EQ(pump.NumberSeriesPumps(), 1) << c.version;
    EXPECT_EQ(pump.NumberParallelPumps(), 3) << c.version;
    EXPECT_EQ(pump.ImpellerVariationType(), 2) << c.version;
    EXPECT_FLOAT_EQ(pump.RatedPumpSpeedRPM, 1780.0f) << c.version;
    // The cost fields went to the junction.
    EXPECT_FLOAT_EQ(jct.GetCostMult(9), 150.0f) << c.version;
    EXPECT_FLOAT_EQ(jct.GetCostMult(1), 110.0f) << c.version;
    EXPECT_FLOAT_EQ(jct.GetCostMult(3), 130.0f) << c.version;
    EXPECT_EQ(jct.CostMultUnits(), "Percent") << c.version;
    // The text for all cost databases is stored as "None", while real group names are kept as they
    // are.
    EXPECT_EQ(jct.GetMaxCostGroup(1), "None") << c.version;
    EXPECT_EQ(jct.GetMaxCostGroup(2), "Group B") << c.version;
    EXPECT_EQ(jct.GetMaxCostGroup(3), "Group C") << c.version;
    EXPECT_EQ(jct.KbaseComponentType, c.kbase) << c.version;
  }
}

// Counts in a record decide how many fields are read next, so each one must be checked before it
// is used for a loop or a table. A bad count sets the error flag and leaves the pump with lists
// and a current configuration that still fit together.
TEST_F(PumpMembersTest, CountsOutsideTheirLimitsMarkTheRecordDamaged) {
  // Field n of a type part (which starts with a comma) replaced by a value.
  auto replaced = [](std::string text, int n, const std::string& value) {
    std::size_t start = 0;
    // Each pass moves to just after the next comma, so field 1 starts after the leading one. In
    // ",a,b" field 2 starts at index 3; the last field has no comma behind it and is replaced up
    // to the end.
    for (int i = 0; i < n; ++i) start = text.find(',', start) + 1;
    const std::size_t end = text.find(',', start);
    return text.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
  };
  CJctPump& bare = AddPump(1);
  const std::string none = bare.BuildJctTypeData(false);  // no configurations
  CJctPump& curved = AddPump(2);
  AddConfig(curved, 1750.0f, 10.0f, {125.0f, 0.03125f, -0.00078125f});
  curved.CurrentConfig = 1;
  const std::string one = curved.BuildJctTypeData(false);
  struct Case {
    std::string record;
    const char* what;
  };
  const Case cases[] = {
      {replaced(none, 13, "30000"), "configuration count past its limit"},
      {replaced(none, 13, "-4"), "negative configuration count"},
      {replaced(none, 13, "90"), "more configurations than the line holds"},
      {replaced(none, 12, "3"), "current configuration that does not exist"},
      {replaced(none, 17, "5000"), "seal drag count past the fields left"},
      {replaced(none, 17, "-1"), "negative seal drag count"},
      {replaced(none, 42, "32000"), "constraint count past the fields left"},
      {replaced(one, 20, "40"), "curve constant count past the table"},
      {replaced(one, 20, "-3"), "negative curve constant count"},
  };
  for (const Case& c : cases) {
    CJctPump pump;
    std::int32_t position = 2;
    int errFlag = 0;
    pump.ParseJctTypeData(c.record, position, 0, false, 3, errFlag);
    EXPECT_EQ(errFlag, 1) << c.what;
    // The limits are loose because a damaged record may keep what was read before the fault: the
    // records with a bad curve constant count do announce one configuration.
    EXPECT_LE(pump.NumConfigs(), 1) << c.what;
    EXPECT_LE(pump.NumSealDrags(), 0) << c.what;
    EXPECT_LE(pump.NumConstraints(), 0) << c.what;
    EXPECT_GE(pump.CurrentConfig, 0) << c.what;
    // Whatever was read, the current configuration has to be 0 or an existing number, since other
    // code uses it to look up a configuration.
    EXPECT_LE(pump.CurrentConfig, pump.NumConfigs()) << c.what;
  }
  // The sound records read without complaint.
  for (const std::string& record : {none, one}) {
    CJctPump pump;
    std::int32_t position = 2;
    int errFlag = 0;
    pump.ParseJctTypeData(record, position, 0, false, 3, errFlag);
    EXPECT_EQ(errFlag, 0);
  }
}

}  // namespace
