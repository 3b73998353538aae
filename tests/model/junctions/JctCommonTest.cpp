// The common junction object: defaults, identity, renumbering, elevations and type binding.
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "tests/model/junctions/JctTestSupport.h"

#include "model/curves/CRawDataSet.h"

namespace {

using JctCommonTest = JunctionFixture;

TEST_F(JctCommonTest, DefaultsOfANewJunction) {
  CJctCommon jct;
  EXPECT_EQ(jct.JctType, 0);
  EXPECT_EQ(jct.SpecificJunctionType(), nullptr);
  EXPECT_EQ(jct.Elevation(), 0.0f);
  EXPECT_EQ(jct.ElevationUnits(), "None");
  EXPECT_EQ(jct.ElevationOut(), 1.0e31f);
  EXPECT_EQ(jct.SpecialCondition(), -1);
  EXPECT_EQ(jct.SpecialConditionSolver, 0);  // the field alone at creation
  EXPECT_EQ(jct.JctDataVersion, -1);
  EXPECT_EQ(jct.RawDataFileName, "None");
  EXPECT_EQ(jct.CustomName, "None");
  EXPECT_EQ(jct.LabelX, -999999.0f);
  EXPECT_EQ(jct.ShowOnWorkspace, 5);
  EXPECT_EQ(jct.ShowOnVR, 8 + 16 + 1);  // bits 4, 5 (shown) and 1 (number shown)
  EXPECT_EQ(jct.ImageSize(), -1.0f);
  EXPECT_EQ(jct.ServiceUnits, "years");
  EXPECT_EQ(jct.ServiceStart, -9999.0f);
  EXPECT_TRUE(jct.IsAllCostDBsSelected(0));
  EXPECT_TRUE(jct.IsCostDBUsed("Any Cost Database", 0));
  EXPECT_EQ(jct.NumCostMults(), 3);
  EXPECT_EQ(jct.GetCostMult(9), 100.0f);  // no multiplier of that kind, units "Percent"
  EXPECT_EQ(jct.KbaseComponentType, -1);
}

TEST_F(JctCommonTest, DefaultElevationFromInputPreferences) {
  COMPDATA::InputPrefs.ElevationSpecified = 1;
  COMPDATA::InputPrefs.DefaultElevation = 12.0f;
  COMPDATA::InputPrefs.DefaultElevationUnits = "meters";
  CJctCommon jct;
  EXPECT_EQ(jct.Elevation(), 12.0f);
  EXPECT_EQ(jct.ElevationUnits(), "meters");
  EXPECT_EQ(jct.ElevationOut(), 1.0e31f);
  EXPECT_NEAR(jct.JctElevation(1), 12.0f / 0.3048f, 1e-3f);
}

TEST_F(JctCommonTest, ElevationsInFeet) {
  CJctCommon jct;
  jct.SetElevation(10.0f);
  EXPECT_EQ(jct.JctElevation(1), 0.0f);  // no units yet: feet values unchanged
  jct.SetElevationUnits("meters");
  EXPECT_NEAR(jct.JctElevation(1), 32.8084f, 1e-3f);
  EXPECT_NEAR(jct.JctElevation(2), 32.8084f, 1e-3f);  // no second elevation: the inlet's
  jct.SecondElevationUsed = true;
  jct.SetElevationOut(20.0f);
  EXPECT_NEAR(jct.JctElevation(2), 65.6168f, 1e-3f);
  jct.SetElevationUnits("None");
  EXPECT_EQ(jct.JctElevation(1), 0.0f);
  EXPECT_EQ(jct.JctElevation(2), 0.0f);
  EXPECT_EQ(jct.Elevation(), 10.0f);  // user values kept
  EXPECT_EQ(jct.ElevationOut(), 20.0f);
  jct.SetElevationFeet(7.5);
  EXPECT_EQ(jct.JctElevation(1), 7.5f);
  EXPECT_TRUE(jct.VRKDesignVariableElevation);
}

TEST_F(JctCommonTest, NameAndNumberText) {
  CJctCommon& jct = AddJunction(8, 4);
  jct.SetName("Main\r\nValve");
  EXPECT_EQ(jct.Name(), "Main  Valve");
  EXPECT_TRUE(GLOBAL::LabelsChanged);
  EXPECT_EQ(jct.NumberAndName(true, 1, true), "J4 (Main  Valve)");
  jct.SetName("Valve");  // the type's display name
  EXPECT_EQ(jct.NumberAndName(true, 1, true), "J4");
  EXPECT_EQ(jct.NumberAndName(false, 2, false), "4  (Valve)");
  GLOBAL::LabelsChanged = false;
  CJctCommon copy;
  copy.ThisIsATempObj = true;
  copy.SetName("X");
  EXPECT_FALSE(GLOBAL::LabelsChanged);
}

TEST_F(JctCommonTest, RenumberingReachesEveryRegister) {
  CJctCommon& jct = AddJunction(8, 5);
  jct.RawDataFileName = "RDS1";
  CRawDataManager& reg = COMPDATA::RawDataManager();
  reg.CreateRawDataSet("RDS1");
  reg.AddRawDataReference("RDS1", 5, 1, 1);
  jct.AddPipe(-3, false, false);
  host.Calls.clear();
  jct.SetNumber(9);
  const std::vector<std::string> expected{"ChangeTag 5>9 Base", "Scenario 5>9", "Children 5>9", "Bookmark 5>9",
                                          "Group 5>9",          "GoalSeek 5>9", "PipeEnd 3 up 9 label"};
  EXPECT_EQ(host.Calls, expected);
  EXPECT_EQ(jct.Number(), 9);
  EXPECT_FALSE(reg.IsObjectReferenced("RDS1", 5));
  EXPECT_TRUE(reg.IsObjectReferenced("RDS1", 9));
  EXPECT_EQ(jct.LabelText, "J9");

  // The same number again changes nothing at all.
  host.Calls.clear();
  GLOBAL::LabelsChanged = false;
  jct.SetNumber(9);
  EXPECT_TRUE(host.Calls.empty());
  EXPECT_FALSE(GLOBAL::LabelsChanged);

  // A number used in a parent scenario keeps the goal-seek data on the old number.
  host.UsedInParent = true;
  jct.SetNumber(11);
  for (const std::string& call : host.Calls) EXPECT_EQ(call.find("GoalSeek"), std::string::npos);
}

TEST_F(JctCommonTest, RenumberingWhileLoadingOnlyTouchesLabelsAndPipes) {
  CJctCommon& jct = AddJunction(17, 5);
  jct.AddPipe(4, false, false);
  host.Calls.clear();
  jct.SetLoadFlagForObj(1);
  jct.SetNumber(6);
  EXPECT_EQ(host.Calls, std::vector<std::string>{"PipeEnd 4 down 6 label"});
  EXPECT_TRUE(TypeOf(jct).Calls.empty());  // no curve data link while loading
  jct.SetLoadFlagForObj(0);
  jct.SetNumber(7);
  EXPECT_EQ(TypeOf(jct).Calls.back(), "RawDataLink 6>7");
}

TEST_F(JctCommonTest, FirstNumberOfAnUnregisteredJunction) {
  CJctCommon& jct = AddJunction(8, 0);
  jct.AddPipe(3, false, false);
  host.Calls.clear();
  jct.UpdateTagOnly(15);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"ChangeTag 0>15 Base", "Scenario 0>15", "Children 0>15"}));
  EXPECT_EQ(jct.Number(), 15);
  EXPECT_EQ(jct.LabelText, "J15");
}

TEST_F(JctCommonTest, BindingATypeObject) {
  CJctCommon jct;
  jct.DesignFactor = 1.0f;
  EXPECT_EQ(jct.GetJctTypeVerNum(0), 0);
  EXPECT_FALSE(jct.SetInteralToJctType(22, true));
  EXPECT_EQ(jct.JctType, 0);
  jct.InitializeJctType(8);
  EXPECT_EQ(jct.JctType, 8);
  EXPECT_EQ(jct.MaxNumPipes(), 10);
  EXPECT_EQ(jct.JctDataVersion, 3);
  EXPECT_EQ(jct.SpecialCondition(), 0);
  EXPECT_EQ(jct.DesignFactor, 1.0f);
  ASSERT_NE(jct.TypedSlot<CTestJctType>(8), nullptr);
  EXPECT_EQ(jct.TypeSlot(17), nullptr);
  // Rebinding releases the old object first.
  jct.InitializeJctType(17);
  EXPECT_EQ(jct.TypeSlot(8), nullptr);
  EXPECT_EQ(jct.DesignFactor, 1.25f);  // pumps take the "PumpDesign" preference
  jct.SetJctIndex(12);
  EXPECT_EQ(jct.SpecificJunctionType()->ParentJctIndex, 12);
  // A type code without a registered class gets the stand-in that reports the type missing.
  JunctionTypes::Unregister(9);
  jct.InitializeJctType(9);
  EXPECT_EQ(jct.JctType, 9);
  ASSERT_NE(jct.SpecificJunctionType(), nullptr);
  EXPECT_FALSE(jct.SpecificJunctionType()->IsBuilt());
  EXPECT_EQ(jct.Name(), "Control Valve");
  EXPECT_EQ(jct.GetJctState(), 0);
  EXPECT_TRUE(jct.JctSupportsSpecialConditions());
  // A code that is no type code leaves no type object and the name as it was.
  jct.InitializeJctType(23);
  EXPECT_EQ(jct.JctType, 23);
  EXPECT_EQ(jct.SpecificJunctionType(), nullptr);
  EXPECT_EQ(jct.Name(), "Control Valve");
  EXPECT_FALSE(jct.JctSupportsSpecialConditions());
}

TEST_F(JctCommonTest, TemplateJunctionDispatchesByTypeCode) {
  CJctCommon templ;
  templ.SetObjWithAllJctTypes();
  for (std::int16_t code : {1, 5, 17, 21, 27}) EXPECT_NE(templ.TypeSlot(code), nullptr) << code;
  EXPECT_EQ(templ.GetCustomHeader(19), "None");
  EXPECT_EQ(templ.GetCustomHeader(22), "");
  EXPECT_EQ(templ.BuildMDParams(17), "2,101,102");
  EXPECT_EQ(templ.BuildMDParams(23), "0");
  templ.SetDataOrigin(1703, "Case A");
  templ.SetDataOrigin(2105, "Case B");
  templ.SetDataOrigin(2201, "Case C");
  templ.SetDataOrigin(14, "Case D");
  EXPECT_EQ(dynamic_cast<CTestJctType*>(templ.TypeSlot(17))->Calls, std::vector<std::string>{"Origin 3 Case A"});
  EXPECT_EQ(dynamic_cast<CTestJctType*>(templ.TypeSlot(21))->Calls, std::vector<std::string>{"Origin 5 Case B"});
  EXPECT_EQ(templ.DataOrigin(16), "Case D");  // outlet elevation
  EXPECT_EQ(templ.GetDataOrigin(14), "Case D");
}

TEST_F(JctCommonTest, ReservoirElevationFollowsLiquidLevelInTimeSteps) {
  CJctCommon& reservoir = AddJunction(2, 1);
  reservoir.SetElevationUnits("feet");
  reservoir.SetElevation(10.0f);
  reservoir.TransientUpdate();
  EXPECT_EQ(reservoir.JctElevation(1), 10.0f);  // parameters known initially
  TypeOf(reservoir).Known = 0;
  reservoir.SpecialConditionSolver = 2;
  reservoir.TransientUpdate();
  EXPECT_EQ(reservoir.JctElevation(1), 55.0f);
  EXPECT_EQ(reservoir.SpecialConditionForTimeStep, 2);
  EXPECT_EQ(TypeOf(reservoir).Calls.back(), "TransientUpdate");
}

}  // namespace

namespace {

// With the icon cache in use a renumbered junction stays a user of its cached picture.
TEST_F(JctCommonTest, RenumberedJunctionKeepsItsCachedIcon) {
  CJctCommon& jct = AddJunction(17, 5);
  std::int16_t rotation = 0;
  std::int32_t key = CIconManager::IconKey(17, 1, 0);
  COMPDATA::IconManager.AddJctIcon(key, 5, 17, 1, rotation);
  COMPDATA::WorkspacePrefs.IconSource = 2;
  jct.SetNumber(9);
  EXPECT_EQ(COMPDATA::IconManager.JctTags(1), std::vector<std::int16_t>{9});
  // Another icon source does not use the cache.
  COMPDATA::WorkspacePrefs.IconSource = 0;
  jct.SetNumber(11);
  EXPECT_EQ(COMPDATA::IconManager.JctTags(1), std::vector<std::int16_t>{9});
  COMPDATA::IconManager.ClearAllImages();
}

// A new junction takes its label font and colour, and an icon of the default size its
// percentage, from the workspace preferences.
TEST_F(JctCommonTest, NewJunctionFollowsTheWorkspacePreferences) {
  const WorkspacePrefsData saved = COMPDATA::WorkspacePrefs;
  COMPDATA::WorkspacePrefs.LabelFontName = "Courier";
  COMPDATA::WorkspacePrefs.LabelFontSize = 10.0f;
  COMPDATA::WorkspacePrefs.LabelFontBold = -1;
  COMPDATA::WorkspacePrefs.JctLabelColor = 255;
  COMPDATA::WorkspacePrefs.JunctionSize = 50;
  CJctCommon jct;
  COMPDATA::WorkspacePrefs = saved;
  EXPECT_EQ(jct.WSLabelFontName, "Courier");
  EXPECT_EQ(jct.WSLabelFontSize, 10.0f);
  EXPECT_TRUE(jct.WSLabelFontBold);
  EXPECT_EQ(jct.WSLabelColor, 255);
  COMPDATA::WorkspacePrefs.JunctionSize = 50;
  EXPECT_EQ(jct.ImageSize(), -1.0f);
  EXPECT_FLOAT_EQ(jct.JctIconSize(), 240.0f);  // half the 480-twip toolbox icon
  COMPDATA::WorkspacePrefs = saved;
}

}  // namespace
