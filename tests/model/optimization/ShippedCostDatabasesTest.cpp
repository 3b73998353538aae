// The example cost and energy cost databases shipped with the program, connected beside the
// standard database and loaded by the reading of the database lists, priced as a user would.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/AppFolders.h"
#include "common/units/Units.h"
#include "model/database/CDatabaseObject.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "tests/model/DatabaseFixture.h"

namespace {

class ShippedCostDatabasesTest : public DatabaseFixture {
 protected:
  void SetUp() override {
    DatabaseFixture::SetUp();
    const auto share = std::filesystem::path(AppFolders::ExecutableFolder()) / ".." / "share" / "rurevuv";
    for (const char* name : {"Rurevuv7.dat", "ExampleCosts.cst", "ExampleEnergyCosts.ecd"}) {
      ASSERT_TRUE(std::filesystem::exists(share / name)) << name;
      std::filesystem::copy_file(share / name, program_ / name);
    }
    CUSTOM::ReadDatabaseList();
    Connect("ExampleCosts.cst", 2, "Example plant costs", {11, 12, 13, 14});
    Connect("ExampleEnergyCosts.ecd", 5, "Example electricity tariff", {14, 15});
    CUSTOM::ReadUserDataFile();
  }
  void Connect(const std::string& name, std::int16_t category, const std::string& description,
               std::initializer_list<std::int16_t> sections) {
    auto connection = std::make_unique<CDatabaseObject>();
    connection->Description = description;
    connection->FileName = (program_ / name).string();
    connection->DBCategory = category;
    for (std::int16_t section : sections) connection->SetDBField(section, 1);
    COMPDATA::AddDatabaseConnection(std::move(connection));
  }
};

TEST_F(ShippedCostDatabasesTest, ExamplePricesReachTheModel) {
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(CostLoading::LastDamagedCostDatabases().empty());
  // Every pipe key names sizes of the standard database's steel.
  const CCostManager& pipes = *COMPDATA::PipeMaterialCosts;
  ASSERT_EQ(pipes.NumberOfCostGroups(), 4);
  EXPECT_EQ(pipes.NumberOfCostItems(), 5);
  EXPECT_EQ(pipes.CostGroup(1)->RefersToName, "Steel, all sizes, all types");
  const std::shared_ptr<CCostItem> fourInch = pipes.CostItem(pipes.CostGroup(3)->GetCostItemIndexFromGroup(10010301));
  ASSERT_NE(fourInch, nullptr);
  EXPECT_EQ(fourInch->CostDBDesc, "Example plant costs");
  EXPECT_EQ(fourInch->GetMSTPartIndex(1, 0), 1);
  // 250 feet of 4 inch steel at 21 dollars a foot.
  CostTimeSettings twentyYears;
  twentyYears.SystemLife = 20;
  EXPECT_NEAR(fourInch->CalcCostItemValue(250, 0, -9999, -9999, "years", false, -1, twentyYears), 5250.0, 1e-2);

  // The pump is priced from the power table: 7800 dollars at 20 hp.
  const CCostManager& jcts = *COMPDATA::ComponentCosts;
  ASSERT_EQ(jcts.NumberOfCostItems(), 4);
  CCostItem& pump = *jcts.CostItem(1);
  EXPECT_EQ(pump.JctType, 17);
  EXPECT_NEAR(pump.CalcCostItemValue(1, 20 * Units::PowerToBtuPerSecFactor("hp"), -9999, -9999, "years", false, -1,
                                     twentyYears),
              7800.0, 0.5);
  ASSERT_EQ(COMPDATA::AddLossCosts->NumberOfCostItems(), 1);
  EXPECT_EQ(COMPDATA::AddLossCosts->CostItem(1)->Name, "Threaded elbow, 90 deg");

  // The night rate applies 8 hours of each 24-hour cycle of the tariff.
  const CCostManager& energy = *COMPDATA::EnergyCosts;
  ASSERT_EQ(energy.NumberOfCostItems(), 2);
  EXPECT_EQ(energy.CostGroup(1)->GroupStartHrs, 7.0f);
  EXPECT_EQ(energy.CostGroup(1)->GroupEndHrs, 31.0f);
  EXPECT_NEAR(energy.CostItem(2)->ActiveFraction(-1, 20 * 8760, twentyYears), 8.0 / 24.0, 1e-9);
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfScaleTables(), 2);
  EXPECT_EQ(COMPDATA::CostScaleTables->NumberOfMultiplierRows(), 1);
}

}  // namespace
