// The value of a cost item: basis, size scale table, time factor over the service life and the
// multipliers, against values worked out by hand from the value rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/READMOD_KeywordFile.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "tests/support/ProjectFixture.h"

namespace {

constexpr float kNone = -9999.0f;

struct ValueCase {
  const char* what;
  std::int32_t costID;
  float costValue;
  const char* perUnits;
  float quantity;
  float start;  // service start and end in years, -9999 when not given
  float end;
  float lifeYears;
  float interest;  // percent per year; inflation 0
  double expected;
};

class CostItemValueTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMPDATA::CostScaleTables = std::make_unique<CCostManager>();
    COMPDATA::EnergyCosts = std::make_unique<CCostManager>();
  }

  static CCostItem Item(std::int16_t refersToType, std::int32_t costID, float value, const std::string& per) {
    CCostItem item;
    item.RefersToType = refersToType;
    item.SetCostID(costID);
    item.CostValue = value;
    item.DependentUnits = per;
    item.CostFileName = "plant.cst";
    return item;
  }

  static CostTimeSettings Life(float years, float interest = 0.0f) {
    CostTimeSettings times;
    times.SystemLife = years;
    times.SystemLifeUnits = "years";
    times.InterestRate = interest;
    times.RatePeriodUnits = "year";
    return times;
  }

  // A scale table of the file plant.cst with X in the unit and one Y group.
  static void AddTable(const std::string& name, std::int32_t type, const std::string& xUnits,
                       const std::vector<std::pair<float, float>>& points) {
    auto data = std::make_shared<CRawDataSet>();
    data->XUnits = xUnits;
    data->SetYUnits(1, "Decimal");
    for (const auto& [x, y] : points) data->AddXYData(x, y, 1, 0);
    COMPDATA::CostScaleTables->AddUpdateScaleTable("plant.cst", name, type, 1, data);
  }
};

TEST_F(CostItemValueTest, BasisTimeAndDiscountingByHand) {
  const float lifeHours = 20.0f * 8760.0f;
  const std::vector<ValueCase> cases = {
      {"material per foot", 10010301, 12, "feet", 100, kNone, kNone, 20, 0, 1200.0},
      {"material per meter", 10010301, 12, "meters", 100, kNone, kNone, 20, 0, 100 * 12 / 3.2808399},
      {"junction per item", 10010110, 850, "NA", 7, kNone, kNone, 20, 0, 850.0},
      {"mass basis per kg", 10010501, 3, "kg", 220.46226f, kNone, kNone, 20, 0, 300.0},
      {"one-time cost starting after the life", 10010110, 850, "NA", 1, 25, kNone, 20, 0, 0.0},
      {"one-time cost starting at year 2 at 5 percent", 10010110, 850, "NA", 1, 2, kNone, 20, 5, 850 / (1.05 * 1.05)},
      {"maintenance per year over the life, r = 1", 10030201, 500, "years", lifeHours, kNone, kNone, 20, 0, 10000.0},
      {"maintenance from year 5, r = 1: a = 0.75", 10030201, 500, "years", lifeHours, 5, kNone, 20, 0, 7500.0},
      {"maintenance from year 5 to 15, r = 1", 10030201, 500, "years", lifeHours, 5, 15, 20, 0, 5000.0},
      // Two whole years at 5 percent: (1 + r) / 2r + (1 + r) / 2r^2 periods, times 8760 / 17520.
      {"maintenance over two years at 5 percent", 10030201, 100, "years", 2 * 8760, kNone, kNone, 2, 5,
       200 * (2.05 / 2.1 + 2.05 / (2 * 1.1025)) / 2},
      // A year and a half: the last half period is q / r^(n + q) with n = 1, q = 0.5.
      {"maintenance over a year and a half at 5 percent", 10030201, 100, "years", 1.5f * 8760, kNone, kNone, 1.5f, 5,
       150 * (2.05 / 2.1 + 0.5 / std::pow(1.05, 1.5)) / 1.5},
      // Service from half a year: the first part period a = 0.5 is discounted by r^(n + 1 - a) with
      // n = 1, then two whole years; F = A x 8760 / (3 x 8760).
      {"maintenance from half a year over three years at 5 percent", 10030201, 100, "years", 3 * 8760, 0.5f, kNone, 3,
       5, 100 * (0.5 / std::pow(1.05, 1.5) + 2.05 / (2 * 1.1025) + 2.05 / (2 * 1.157625))},
      {"a negative cost is worth nothing", 10010301, -12, "feet", 100, kNone, kNone, 20, 0, 0.0},
      {"a basis without a name is worth nothing", 10010801, 12, "feet", 100, kNone, kNone, 20, 0, 0.0},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    CCostItem item = Item(c.costID % 100 == 10 ? 1 : 2, c.costID, c.costValue, c.perUnits);
    const double value = item.CalcCostItemValue(c.quantity, 0.0f, c.start, c.end, "years", false, -1,
                                                Life(c.lifeYears, c.interest));
    EXPECT_NEAR(value, c.expected, 1e-4 * std::max(1.0, c.expected));
  }
}

// Interest charged every second over 20 years: 630,720,000 periods, summed as a geometric series,
// (1 + r) / 2 x (1 - r^-N) / (r - 1) periods of a second each.
TEST_F(CostItemValueTest, ShortRatePeriodsOverALongLife) {
  CCostItem upkeep = Item(2, 10030201, 100, "years");
  CostTimeSettings times = Life(20, 5);
  times.RatePeriodUnits = "seconds";
  const double periods = 20.0 * 8760 * 3600;
  const double expected = 2000 * (2.05 / 2 * (1 - std::pow(1.05, -periods)) / 0.05) / periods;
  EXPECT_NEAR(upkeep.CalcCostItemValue(20 * 8760, 0, kNone, kNone, "years", false, -1, times), expected, 1e-3 * expected);
}

TEST_F(CostItemValueTest, ScaleTablesScaleBySizeAndOverTime) {
  AddTable("Valve sizes", 1, "inches", {{2, 1.0f}, {6, 2.0f}});
  AddTable("Empty", 1, "inches", {{2, CRawDataSet::EmptyMark()}, {6, CRawDataSet::EmptyMark()}});
  AddTable("Doubling", 2, "years", {{0, 2.0f}, {20, 2.0f}});
  CCostItem valve = Item(1, 10010110, 100, "NA");
  valve.SizeScaleTable = "Valve sizes";
  const float fourInches = 4.0f / 12.0f;
  EXPECT_NEAR(valve.CalcCostItemValue(1, fourInches, kNone, kNone, "years", false, -1, Life(20)), 150.0, 1e-3);
  EXPECT_NEAR(valve.ScaleXValueUsed, 4.0, 1e-4);
  EXPECT_NEAR(valve.CalcCostItemValue(1, fourInches, kNone, kNone, "years", true, -1, Life(20)), 200.0, 1e-3);
  EXPECT_NEAR(valve.ScaleXValueUsed, 6.0, 1e-4);
  // A table of another database, or one whose lookup gives no value, leaves the cost unscaled.
  valve.CostFileName = "other.cst";
  EXPECT_NEAR(valve.CalcCostItemValue(1, fourInches, kNone, kNone, "years", false, -1, Life(20)), 100.0, 1e-3);
  valve.CostFileName = "plant.cst";
  valve.SizeScaleTable = "Empty";
  EXPECT_NEAR(valve.CalcCostItemValue(1, fourInches, kNone, kNone, "years", false, -1, Life(20)), 100.0, 1e-3);

  // A time table holding 2 over the whole life doubles a maintenance cost: the integral over the
  // one period of 20 years is 40, F = 40 x 8760 / 175200 = 2.
  CCostItem upkeep = Item(2, 10030201, 100, "years");
  upkeep.TimeScaleTable = "Doubling";
  EXPECT_NEAR(upkeep.CalcCostItemValue(20 * 8760, 0, kNone, kNone, "years", false, -1, Life(20)), 4000.0, 1e-2);
  // A size table named as the time table is not of type Time and is not used.
  upkeep.TimeScaleTable = "Valve sizes";
  EXPECT_NEAR(upkeep.CalcCostItemValue(20 * 8760, 0, kNone, kNone, "years", false, -1, Life(20)), 2000.0, 1e-2);
}

TEST_F(CostItemValueTest, GlobalAndUserMultipliers) {
  READMOD::KeywordFile general;
  general.LoadText("Plant\r\n\r\n[GENERAL]\r\nDatabaseType=2\r\nPipeMaterialMultiplier=1.15\r\n"
                   "JctInstallationMultiplier=abc\r\n");
  COMPDATA::CostScaleTables->ReadDBGlobalMultipliers("plant.cst", &general);
  auto connection = std::make_unique<CDatabaseObject>();
  connection->Description = "Plant Costs";
  connection->SetUserCostMultiplier(1, 2.0f);
  const std::int16_t index = COMPDATA::AddDatabaseConnection(std::move(connection));

  CCostItem pipe = Item(2, 10010301, 12, "feet");
  EXPECT_NEAR(pipe.CalcCostItemValue(100, 0, kNone, kNone, "years", false, -1, Life(20)), 1200 * 1.15, 1e-2);
  pipe.CostDBIndex = index;
  EXPECT_NEAR(pipe.CalcCostItemValue(100, 0, kNone, kNone, "years", false, -1, Life(20)), 1200 * 1.15 * 2, 1e-2);
  // Multiplier 5 did not parse: 0; a kind without a multiplier index gets 0 from a file with a row.
  CCostItem install = Item(1, 10020110, 300, "NA");
  EXPECT_EQ(install.CalcCostItemValue(1, 0, kNone, kNone, "years", false, -1, Life(20)), 0.0);
  CCostItem downtime = Item(1, 10040110, 300, "NA");
  EXPECT_EQ(downtime.CalcCostItemValue(1, 0, kNone, kNone, "years", false, -1, Life(20)), 0.0);
  // Without a row for its file the item takes 1.
  downtime.CostFileName = "elsewhere.cst";
  EXPECT_NEAR(downtime.CalcCostItemValue(1, 0, kNone, kNone, "years", false, -1, Life(20)), 300.0, 1e-3);
}

TEST_F(CostItemValueTest, EnergyPricesApplyInTheirWindowOfTheCycle) {
  CCostManager& energy = *COMPDATA::EnergyCosts;
  energy.AddEnergyCost("tariff.ecd", 8, 1, "Tariff", "Day", 10090710, "U.S. Dollars", "kW-hr", "hours", 0, 0.1f, 0,
                       24, "None", "None");
  energy.AddEnergyCost("tariff.ecd", 8, 1, "Tariff", "Morning", 10090710, "U.S. Dollars", "kW-hr", "hours", 0, 0.1f,
                       0, 8, "None", "None");
  energy.AddEnergyCost("tariff.ecd", 8, 1, "Tariff", "Working day", 10090710, "U.S. Dollars", "kW-hr", "hours", 0,
                       0.1f, 8, 20, "None", "None");
  CCostGroup& tariff = *energy.CostGroup(1);
  tariff.SetCostDurationHrs();
  EXPECT_EQ(tariff.GroupStartHrs, 0.0f);
  EXPECT_EQ(tariff.GroupEndHrs, 24.0f);
  CCostItem& morning = *energy.CostItem(2);
  EXPECT_EQ(morning.GroupIndex, 1);
  CostTimeSettings hours48;
  hours48.SystemLife = 48;
  hours48.SystemLifeUnits = "hours";
  EXPECT_NEAR(morning.ActiveFraction(-1, 48, hours48), 16.0 / 48.0, 1e-9);
  EXPECT_NEAR(morning.ActiveFraction(-1, 40, hours48), 16.0 / 40.0, 1e-9);
  EXPECT_NEAR(morning.ActiveFraction(-1, 20 * 8760, hours48), 8.0 / 24.0, 1e-9);
  // 1000 kW-hr at 0.1 over a 40-hour life of which 16 hours fall in the window.
  hours48.SystemLife = 40;
  EXPECT_NEAR(morning.CalcCostItemValue(1000, 0, kNone, kNone, "hours", false, -1, hours48), 40.0, 1e-3);

  CCostItem& working = *energy.CostItem(3);
  CostTimeSettings run;
  run.RunStopHours = 48;
  run.RunStepHours = 1;
  EXPECT_EQ(working.ActiveFraction(9, 0, run), 1.0);
  EXPECT_EQ(working.ActiveFraction(20, 0, run), 0.0);
  EXPECT_EQ(working.ActiveFraction(32, 0, run), 1.0);  // 8 to 9 hours of the second day
  run.RunStepHours = 2;
  EXPECT_EQ(working.ActiveFraction(9, 0, run), 1.0);   // 18 to 20 hours
  EXPECT_EQ(working.ActiveFraction(10, 0, run), 0.0);  // 20 to 22 hours
  run.RunStepHours = 4;
  EXPECT_NEAR(working.ActiveFraction(4, 0, run), 1.0, 1e-12);  // 16 to 20 hours, inside the window
  // A window read as a time far outside any run is taken at its share of the cycle, at once.
  energy.AddEnergyCost("tariff.ecd", 8, 1, "Tariff", "Far", 10090710, "U.S. Dollars", "kW-hr", "hours", 0, 0.1f,
                       -1e30f, -1e30f + 6, "None", "None");
  EXPECT_EQ(energy.CostItem(4)->ActiveFraction(3, 0, run), 0.0);
  EXPECT_EQ(energy.CostItem(4)->ActiveFraction(-1, 40, run), 0.0);
  // A price starting after the run's stop time never applies.
  run.RunStopHours = 6;
  EXPECT_EQ(working.ActiveFraction(0, 0, run), 0.0);
}

}  // namespace
