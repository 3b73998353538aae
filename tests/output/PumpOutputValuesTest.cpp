// The pump result getter on a pump lifting water between two pressures, against the hand
// solution of its curve and the system curve; turned-off and closed pumps.
#include "tests/output/OutputValuesFixture.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/fluids/CFluid.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"

namespace {

class PumpOutputValuesTest : public OutputValuesFixture {
 protected:
  void BuildAndSolve() { pumpJct_ = SolvedPumpLine(); }

  double Value(std::int32_t id, const std::string& units, bool convert = true) const {
    const std::vector<std::int16_t> list{0, pumpJct_};
    std::vector<double> values = Marked(1);
    SOLVMOD::GetPumpOutputValues(1, list, values, id, units, 1, false, convert, -1, false);
    return values[1];
  }

  std::int16_t pumpJct_ = 0;
};

TEST_F(PumpOutputValuesTest, HandCheckedValuesOfARunningPump) {
  BuildAndSolve();
  const double m = std::sqrt(80.0 / (0.01 + HandResistance(0.02, 0.5, 1000.0)));
  const double rise = 100.0 - 0.01 * m * m;  // psid
  const double head = rise * 144.0 / kRho;  // feet
  struct Case {
    std::int32_t id;
    const char* units;
    double expected;
    double tolerance;  // relative
  };
  const Case cases[] = {
      {2, "lbm/sec", m, 1e-5},
      {1, "gal/min", m / kRho * 448.83117, 1e-5},
      {3, "psid", rise, 1e-4},
      {3, "kPa", rise * 6.894757, 1e-4},
      {4, "feet", head, 1e-4},
      {4, "meters", head * 0.3048, 1e-4},
      {6, "Percent", 100.0, 1e-6},
      // Ideal power: head times mass flow, ft-lbf/s into Btu/s and horsepower.
      {16, "Btu/sec", head * m / 778.16925, 1e-3},
      {16, "hp", head * m / 550.0, 2e-3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Value(c.id, c.units), c.expected, std::abs(c.expected) * c.tolerance) << "id " << c.id << " in "
                                                                                      << c.units;
  }
  // Without efficiency data the pump counts as ideal: shaft and overall power equal the ideal.
  EXPECT_NEAR(Value(7, "Btu/sec"), head * m / 778.16925, head * m / 778.16925 * 1e-3);
  // Corrections are "N/A" unless some pump is corrected; accumulated totals in steady state too;
  // the energy cost exists in steady state.
  EXPECT_EQ(Shown(Value(12, "")), "N/A");
  EXPECT_EQ(Shown(Value(22, "feet3")), "N/A");
  EXPECT_EQ(Value(36, "U.S. Dollars"), 0.0);
  // Reliability factors are "N/A" with their setting off.
  for (std::int32_t id : {38, 39, 40, 41}) EXPECT_EQ(Shown(Value(id, "Percent")), "N/A") << id;
  // Ids shown as text by the summary, and ids without meaning.
  for (std::int32_t id : {15, 29, 31, 99}) EXPECT_EQ(Shown(Value(id, "")), "N/A") << id;
}

TEST_F(PumpOutputValuesTest, TurnedOffAndClosedPumps) {
  BuildAndSolve();
  CJctCommon& jct = JctAt(pumpJct_);
  jct.SpecialConditionSolver = 1;  // turned off
  EXPECT_EQ(Value(2, "lbm/sec"), 0.0);
  EXPECT_EQ(Value(6, "Percent"), 0.0);
  for (std::int32_t id : {3, 4, 5, 7, 8, 9, 10, 11, 16, 19}) EXPECT_EQ(Shown(Value(id, "")), "N/A") << id;

  jct.SpecialConditionSolver = 0;
  jct.JctClosedBy = "P7";  // closed by another object: no flow and no efficiency, powers still shown
  EXPECT_EQ(Value(1, "gal/min"), 0.0);
  EXPECT_EQ(Shown(Value(19, "Percent")), "N/A");
  EXPECT_EQ(Shown(Value(16, "Btu/sec")), "");
}

TEST_F(PumpOutputValuesTest, NpshMarginsNeedBothValues) {
  BuildAndSolve();
  // No vapor pressure data and no NPSH required: both margins are "N/A".
  EXPECT_EQ(Shown(Value(28, "feet")), "N/A");
  EXPECT_EQ(Shown(Value(37, "")), "N/A");
  // A nominal NPSH required in feet.
  CJctPump& pump = *JctAt(pumpJct_).TypedSlot<CJctPump>(17);
  pump.NominalNPSHUnits = "feet";
  pump.NominalNPSHFeet = 10.0f;
  EXPECT_NEAR(Value(11, "meters"), 3.048, 1e-5);
  EXPECT_EQ(Shown(Value(28, "meters")), "N/A");  // still no NPSH available
}

// The pump summary reads every row of the pump output list: the margins of a row are built from
// that row's NPSH available and required, not from an entry of the (empty) pump list.
TEST_F(PumpOutputValuesTest, SummaryRowsShowTheNpshMarginsOfTheirPump) {
  BuildAndSolve();
  auto& fluids = COMPDATA::SysProps.Fluids;
  fluids.clear();
  fluids.push_back(nullptr);
  fluids.push_back(std::make_unique<CFluid>());
  fluids[1]->FluidType = 0;
  fluids[1]->VaporPressureUnits = "psia";
  COMPDATA::SysProps.NumFluids = 1;
  JctAt(pumpJct_).FluidIndex = 1;
  CJctPump& pump = *JctAt(pumpJct_).TypedSlot<CJctPump>(17);
  pump.NominalNPSHUnits = "feet";
  pump.NominalNPSHFeet = 10.0f;
  COMPDATA::JctTypeCounts[17] = 1;  // the model's one pump, as its type list counts it
  CMSOutput& rows = SOLVMOD::PumpOutputRows;
  rows.GridType = 21;
  SOLVMOD::BuildOutputRowMap(rows);
  ASSERT_EQ(rows.NumItems(), 1);

  auto row = [](std::int32_t id, const std::string& units) {
    std::vector<double> values(2, 0.0);
    SOLVMOD::GetPumpOutputValues(0, std::vector<std::int16_t>{0}, values, id, units, -1, false, true, -1, false);
    return values[1];
  };
  const double available = row(10, "feet");
  const double required = row(11, "feet");
  ASSERT_EQ(Shown(available), "");
  ASSERT_NEAR(required, 10.0, 1e-5);
  EXPECT_NEAR(row(28, "feet"), available - required, 1e-9);
  EXPECT_NEAR(row(28, "meters"), (available - required) * 0.3048, 1e-5);
  EXPECT_NEAR(row(37, ""), available / required, 1e-9);
  rows.ClearAll();
}

}  // namespace
