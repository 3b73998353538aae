// Scenario records of a pump: the stored difference from the parent and the rebuilt record.
#include "tests/model/junctions/JctTestSupport.h"
#include "tests/model/junctions/PumpTestSupport.h"

#include "model/curves/CPumpConfiguration.h"

namespace {

class PumpScenarioTest : public PumpFixture {
 protected:
  // A curve pump with two configurations and a seal drag.
  CJctPump& Curved(std::int16_t number) {
    CJctPump& pump = AddPump(number);
    AddConfig(pump, 1750.0f, 10.0f, {125.0f, 0.03125f, -0.00078125f});
    AddConfig(pump, 1750.0f, 9.0f, {100.0f, 0.02f, -0.0006f});
    pump.CurrentConfig = 1;
    pump.AddSealDrag("Packing", 0.5f, "hp");
    return pump;
  }
  // Merges own (a full record or a stored difference) with the parent's full record.
  static std::string Merge(CJctPump& pump, int action, const std::string& own, const std::string& parent) {
    std::int32_t ownPos = 2;
    std::int32_t parentPos = 2;
    std::int16_t ownVer = 3;
    std::int16_t parentVer = 3;
    return pump.BuildJctTypeScenarioData(static_cast<std::int16_t>(action), ownPos, own, 2, parentPos, parent, 2, 0,
                                         0, "Child", 11, ownVer, 11, parentVer);
  }
  // The full type part that a stored record reads back as.
  static std::string ReadBack(const std::string& record) {
    CJctPump pump;
    std::int32_t position = 2;
    int errFlag = 0;
    pump.ParseJctTypeData(record, position, 0, false, 3, errFlag);
    EXPECT_EQ(errFlag, 0);
    return pump.BuildJctTypeData(false);
  }
};

TEST_F(PumpScenarioTest, ChangedFieldsSurviveAndUnchangedOnesFollowTheParent) {
  CJctPump& parent = Curved(1);
  CJctPump& child = Curved(2);
  const std::string same = child.BuildJctTypeData(false);
  // Identical pumps: the count is stored as "-2" and nothing of the child's own is kept.
  const std::string none = Merge(child, 2, same, parent.BuildJctTypeData(false));
  EXPECT_NE(none.find(",,,,,,,,,,,,-2,"), std::string::npos) << none;
  EXPECT_EQ(child.ScenarioDataSource, 0);
  EXPECT_EQ(ReadBack(Merge(child, 1, none, parent.BuildJctTypeData(false))), ReadBack(parent.BuildJctTypeData(false)));

  // The child changes its speed; then the parent changes its shaft size.
  child.Speed = 0.8f;
  const std::string diff = Merge(child, 2, child.BuildJctTypeData(false), parent.BuildJctTypeData(false));
  EXPECT_EQ(child.ScenarioDataSource, 1);
  parent.ShaftSize = 2.5f;
  parent.ShaftSizeUnits = "inches";
  CJctPump rebuilt;
  std::int32_t position = 2;
  int errFlag = 0;
  rebuilt.ParseJctTypeData(Merge(child, 1, diff, parent.BuildJctTypeData(false)), position, 0, false, 3, errFlag);
  EXPECT_EQ(errFlag, 0);
  EXPECT_EQ(rebuilt.Speed, 0.8f);
  EXPECT_EQ(rebuilt.ShaftSize, 2.5f);
  EXPECT_EQ(rebuilt.NumConfigs(), 2);
  EXPECT_EQ(rebuilt.SealDragName(1), "Packing");
}

TEST_F(PumpScenarioTest, ConfigurationChangesKeepAllOfTheChildsConfigurations) {
  CJctPump& parent = Curved(1);
  CJctPump& child = Curved(2);
  child.PumpConfig(2)->SetCurveFitConstant(0, 101.0f);
  const std::string diff = Merge(child, 2, child.BuildJctTypeData(false), parent.BuildJctTypeData(false));
  EXPECT_EQ(child.ScenarioDataSource, 1);
  EXPECT_NE(diff.find(",2," + child.PumpConfig(1)->BuildData(9999).substr(1)), std::string::npos) << diff;
  EXPECT_EQ(ReadBack(Merge(child, 1, diff, parent.BuildJctTypeData(false))), ReadBack(child.BuildJctTypeData(false)));
}

TEST_F(PumpScenarioTest, EmptyTypeAndNoConfigurationsInheritTheParentsCurves) {
  CJctPump& parent = Curved(1);
  AddConfig(parent, 1180.0f, 8.0f, {60.0f, 0.0f, -0.0002f});
  parent.CurrentConfig = 3;
  CJctPump& child = AddPump(2);
  // A stored difference whose pump type is empty and whose configuration count is 0.
  std::string diff = Merge(child, 2, child.BuildJctTypeData(false), parent.BuildJctTypeData(false));
  diff.replace(0, diff.find(',', 1), ",");
  CJctPump rebuilt;
  std::int32_t position = 2;
  int errFlag = 0;
  rebuilt.ParseJctTypeData(Merge(child, 1, diff, parent.BuildJctTypeData(false)), position, 0, false, 3, errFlag);
  EXPECT_EQ(rebuilt.NumConfigs(), 3);
  EXPECT_EQ(rebuilt.CurrentConfig, 3);
  EXPECT_EQ(rebuilt.PumpConfig(3)->RPM, 1180.0f);
}

TEST_F(PumpScenarioTest, ComponentFormLeavesTheModelOnlySlots) {
  CJctPump& parent = Curved(1);
  CJctPump& child = Curved(2);
  child.AddConstraint("Limits");
  const std::string diff = Merge(child, 3, child.BuildJctTypeData(true), parent.BuildJctTypeData(true));
  EXPECT_EQ(diff.find("Limits"), std::string::npos);
  EXPECT_EQ(child.ScenarioDataSource, 0);
}

}  // namespace
