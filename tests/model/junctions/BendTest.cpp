// Bend: handbook loss by bend type at the pipe's diameter, checks, changes and the record.
#include <cmath>

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctElbow.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Plain pipe area whose reduced area (half, in the test host) is that of a 1-ft pipe.
constexpr float kOneFootPipe = 2.0f * 3.1415927f / 4.0f;

// Checks the bend's loss for each ElbowType, and which inputs each type needs before it counts as
// defined. The types 0 to 2 compute their loss from angle, diameter and, for type 0, r/D, while
// type 3 uses the loss entered by the user. The computation runs when SetBaseAreaType changes the
// kind, so the tests set type, angle and r/D first. The solver value follows later, through
// UpdatePipeAreaForLoss on the junction held in jct_.
class BendTest : public LossCompFixture {
 protected:
  CJctElbow& Between(float area) {
    jct_ = &AddLossJct(6, 10, {{1, area}, {-2, area}});
    return Type<CJctElbow>(*jct_);
  }
  // The call with line -2 comes before the check so that its items start a new list; the text it
  // returns isn't used. With extended true, a bend of a computed type passes without a known loss,
  // but r/D is still required for type 0.
  bool Properties(CJctElbow& b, bool extended) {
    std::int16_t line = -2;
    std::string text;
    b.GetPropertyDefinedString(line, 0, true, text);
    return b.JctPropertiesOK(*jct_, extended);
  }
  CJctCommon* jct_ = nullptr;
};

TEST_F(BendTest, LossByBendTypeAtTheUpstreamDiameter) {
  const double fT = 0.013;  // 12-inch pipe
  struct Case { std::int16_t type; float angle, rd; double k; } const cases[] = {
      {0, 90.0f, 2.0f, 12 * fT},
      {0, 180.0f, 2.0f, 3.1415927 / 4 * fT * 2 + 1.5 * 12 * fT},
      {1, 90.0f, -1.0f, 30 * fT},
      {1, 45.0f, -1.0f, 16 * fT},
      {2, 45.0f, -1.0f, 15 * fT},
  };
  for (const Case& c : cases) {
    CJctElbow& b = Between(kOneFootPipe);
    b.ElbowType = c.type;
    b.Angle = c.angle;
    b.R_D = c.rd;
    b.SetBaseAreaType(4);
    EXPECT_NEAR(c.k, b.LossValueUser(), 1e-5) << c.type << " " << c.angle;
    jct_->UpdatePipeAreaForLoss(1);
    EXPECT_NEAR(c.k, b.LossValue(1), 1e-5) << c.type << " " << c.angle;
  }
}

TEST_F(BendTest, BaseAreaRecomputesOnlyOnAChange) {
  CJctElbow& b = Between(2.0f);
  b.SetBaseAreaType(0);  // the kind it already has: nothing is computed
  EXPECT_EQ(0.0f, b.BaseAreaSqFt());
  b.SetBaseAreaType(1);
  EXPECT_EQ(1.0f, b.BaseAreaSqFt());
  // The held base area is the reduced one, half of the pipe's. Pipe 2 now has 4, but setting the
  // same kind again keeps the old 1. Only leaving kind 1 and coming back reads the pipe again and
  // gives 2.
  host.Areas[2] = 4.0f;
  b.SetBaseAreaType(1);
  EXPECT_EQ(1.0f, b.BaseAreaSqFt());
  b.SetBaseAreaType(0);
  b.SetBaseAreaType(1);
  EXPECT_EQ(2.0f, b.BaseAreaSqFt());
}

TEST_F(BendTest, ChecksOfNewStandardAndUserBends) {
  jct_ = &AddLossJct(6, 10, {});
  auto& b = Type<CJctElbow>(*jct_);
  EXPECT_EQ(-1.0f, b.LossValueUser());
  EXPECT_EQ(90.0f, b.Angle);
  EXPECT_FALSE(Properties(b, true));
  std::int16_t line = -1;
  std::string text;
  // Line -1 asks for the number of items, which comes back in line itself.
  b.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_EQ(2, line);  // "Loss Factor" and "r/D"
  b.R_D = 1.5f;
  EXPECT_FALSE(Properties(b, false));
  EXPECT_TRUE(Properties(b, true));
  b.ElbowType = 1;  // no r/D needed
  EXPECT_TRUE(Properties(b, true));
  b.ElbowType = 3;
  EXPECT_FALSE(Properties(b, true));
  b.SetLossValueUser(0.0f);
  EXPECT_TRUE(Properties(b, false));
  // Kind 3 takes its area from a value the user enters. None has been given, so the bend is no
  // longer defined even though its loss is.
  b.SetBaseAreaType(3);
  EXPECT_FALSE(Properties(b, false));

  EXPECT_EQ(0, b.ChangeJctSpecificParams(600, 1, 0.4f, 0, ""));
  EXPECT_EQ(4, b.ChangeJctSpecificParams(600, 1, -0.4f, 0, ""));
  EXPECT_EQ(0.4f, b.LossValueUser());
  EXPECT_EQ(2, b.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""));
  // Type 0 computes its loss, so the edit that type 3 accepted now returns 3.
  b.ElbowType = 0;
  EXPECT_EQ(3, b.ChangeJctSpecificParams(600, 1, 0.0f, 0, ""));
  std::string units = "x";
  float solver = 0.0f;
  EXPECT_EQ(0.0f, b.GetSolverValueInUserUnits(2, 1, units, solver));
  EXPECT_EQ("", units);
}

TEST_F(BendTest, UserBendTakesTheMultiplierOfItsDiameter) {
  CJctElbow& b = Between(kOneFootPipe);
  b.ElbowType = 3;
  b.SetLossValueUser(0.5f);
  // The 1 ft pipe lies halfway between the diameters 0.5 and 1.5, so the multiplier is halfway
  // between 1.0 and 2.0. The entered loss stays 0.5, as the multiplier is held apart from it. The
  // table and its unit factor have to be ready before SetBaseAreaType, which does the lookup.
  b.AddLossMultiplier(0.5f, 1.0f, 0.5f);
  b.AddLossMultiplier(1.5f, 2.0f, 1.0f);
  b.SetLossMultDiamUnitFactor();
  b.SetBaseAreaType(4);
  EXPECT_EQ(0.5f, b.LossValueUser());
  EXPECT_NEAR(1.5f, b.LossMultiplierValue(), 1e-5);
}

TEST_F(BendTest, RecordPartCopyAndCustomComparison) {
  jct_ = &AddLossJct(6, 10, {});
  auto& b = Type<CJctElbow>(*jct_);
  // The record embeds the multiplier table, so the expected text is built from an equally empty
  // data set with two value groups and the unit "None".
  CRawDataSet empty;
  empty.ResetNumYGroups(2);
  empty.XUnits = "None";
  empty.SetYUnits(1, "None");
  empty.SetYUnits(2, "None");
  EXPECT_EQ(",0,90,-1,-1,0,None,0,0,None," + empty.BuildDataSetData(true) + ",0,0,NA", b.BuildJctTypeData(false));

  b.ElbowType = 3;
  b.Angle = 30.0f;
  b.SetLossValueUser(0.35f);
  b.SetBaseAreaType(2);
  b.SetBaseAreaUnits("inches2");
  b.SetBaseAreaValue(144.0f);
  b.SetOptimizeFlag(2);
  b.AddConstraint("c, 1");
  b.JctCostDBDesc = "a,b";
  b.LossMultipliers()->XUnits = "inches";
  b.AddLossMultiplier(6.0f, 1.2f, 0.4f);
  for (bool custom : {false, true}) {
    CJctCommon& other = AddLossJct(6, 11, {});
    auto& r = Type<CJctElbow>(other);
    // The 7 is a marker: parsing replaces the user loss with 0.35 but leaves the solver loss
    // alone. The area change differs here, since its parse sets both.
    r.SetLossValueUser(7.0f);
    const std::string line = b.BuildJctTypeData(custom);
    std::int32_t position = 2;
    int err = 0;
    r.ParseJctTypeData(line, position, 0, custom, 2, err, 0);
    EXPECT_EQ(0, err);
    EXPECT_EQ(line, r.BuildJctTypeData(custom));
    EXPECT_EQ(0.35f, r.LossValueUser());
    EXPECT_EQ(7.0f, r.LossValue(1));  // the solver value waits for the next update
    EXPECT_FLOAT_EQ(1.0f, r.BaseAreaSqFt());
  }
  CJctCommon& copy = AddLossJct(6, 12, {});
  auto& c = Type<CJctElbow>(copy);
  // The copy takes the constraint, comma included, but leaves the cost text at its default.
  c.CopyJctTypeFrom(*jct_, 6);
  EXPECT_EQ(b.BuildJctTypeData(true), c.BuildJctTypeData(true));
  EXPECT_EQ("c, 1", c.ConstraintName(1));
  EXPECT_EQ("NA", c.JctCostDBDesc);

  // An entered loss is the user's own data and stays in the comparison. For type 2 the loss is
  // computed, so its field is blanked and cannot count as a difference.
  EXPECT_EQ(",3,30,-1,0.35,0", c.RemoveNonCustomData(",3,30,-1,0.35,0"));
  c.ElbowType = 2;
  EXPECT_EQ(",2,30,-1,,0", c.RemoveNonCustomData(",2,30,-1,0.35,0"));
}

// Every junction's check list is its own, however many junctions made the same list: checking
// one junction again leaves the items another junction last reported.
TEST_F(BendTest, EachBendReportsTheItemsOfItsOwnLastCheck) {
  auto items = [](CJctCommon& jct) {
    std::vector<std::string> found;
    std::int16_t line = 0;
    // The line number goes both ways: 0 asks for the first item, each call returns the number to
    // continue from, and 0 comes back when the list is finished. The limit of 20 ends the loop if
    // that 0 never arrives.
    do {
      std::string text;
      jct.GetPropertyDefinedString(line, 2, false, text);
      if (line != 0) found.push_back(text);
    } while (line != 0 && found.size() < 20);
    return found;
  };
  CJctCommon& first = AddLossJct(6, 11, {});
  CJctCommon& second = AddLossJct(6, 12, {});
  CJctCommon& third = AddLossJct(6, 13, {});
  second.SetElevationUnits("feet");
  Type<CJctElbow>(second).R_D = 1.5f;
  Type<CJctElbow>(third).ElbowType = 1;  // no r/D item
  // All three are checked before any list is read, so a list shared by mistake would show the
  // items of a later junction.
  for (CJctCommon* jct : {&first, &second, &third}) jct->IsJctDefined(true, false);
  const std::vector<std::string> firstItems{"Elevation = Undefined", "Pipe Connections = Undefined",
                                            "Loss Factor = Undefined", "r/D = Undefined"};
  const std::vector<std::string> secondItems{"Elevation = Defined", "Pipe Connections = Undefined",
                                             "Loss Factor = Undefined", "r/D = Defined"};
  EXPECT_EQ(items(first), firstItems);
  EXPECT_EQ(items(second), secondItems);
  EXPECT_EQ(items(third),
            (std::vector<std::string>{"Elevation = Undefined", "Pipe Connections = Undefined", "Loss Factor = Undefined"}));

  // The first bend takes the second's state: both lists read the same, and undoing the change on
  // the second brings the first's old list to the second alone.
  first.SetElevationUnits("feet");
  Type<CJctElbow>(first).R_D = 1.5f;
  first.IsJctDefined(true, false);
  EXPECT_EQ(items(first), secondItems);
  second.SetElevationUnits("None");
  Type<CJctElbow>(second).R_D = -1.0f;
  // The second bend is checked again on its own. If the two equal lists were one object, this
  // would also change what the first reports.
  second.IsJctDefined(true, false);
  EXPECT_EQ(items(second), firstItems);
  EXPECT_EQ(items(first), secondItems);
  EXPECT_EQ(second.ShowSpecWindowStatus(),
            (std::vector<std::string>{" 1)   Elevation", " 2)   Pipe Connections", " 3)   Loss Factor", " 4)   r/D"}));
}

}  // namespace
