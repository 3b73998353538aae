// Venturi and general component: the loss models the solver evaluates, their checks,
// parameter changes, goal-seek hand-over and the type parts of the record.
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctVenturi.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Checks the loss components of types 13 and 20 by calling their type objects directly and
// comparing return codes, solver values and record text with fixed expectations. A test adds a
// junction, takes its type object and changes that one object step by step, so a later expectation
// rests on the loss model and values left by earlier lines. Properties runs both validity checks
// and reports which property is still undefined. EmptyMultipliers supplies the multiplier part of
// the expected records, built with the raw data set class itself.
class VenturiGenCompTest : public LossCompFixture {
 protected:
  template <class T>
  bool Properties(T& t, CJctCommon& jct, std::int16_t& undefined) {
    // The text and number from this first call are not used; the number the tests compare comes
    // from the call with -1 after the checks.
    std::int16_t line = -2;
    std::string text;
    t.GetPropertyDefinedString(line, 0, true, text);
    const bool connections = t.JctConnectionsOK(jct);
    const bool properties = t.JctPropertiesOK(jct, false);
    undefined = -1;
    t.GetPropertyDefinedString(undefined, 0, true, text);
    // Both checks have already run into locals, so a failed connection check does not skip the
    // property check through the short circuit.
    return connections && properties;
  }
  // The leading comma lets the result be appended straight after the last field of a record that
  // is still open.
  static std::string EmptyMultipliers() {
    CRawDataSet set;
    set.ResetNumYGroups(2);
    set.XUnits = "None";
    set.SetYUnits(1, "None");
    set.SetYUnits(2, "None");
    return "," + set.BuildDataSetData(true);
  }
};

TEST_F(VenturiGenCompTest, NewVenturiNeedsPipesFlowAreaUnitsAndAPositiveCd) {
  CJctCommon& lone = AddLossJct(13, 1, {});
  auto& v0 = Type<CJctVenturi>(lone);
  std::int16_t undefined = 0;
  EXPECT_FALSE(Properties(v0, lone, undefined));
  EXPECT_EQ(3, undefined);

  CJctCommon& jct = AddLossJct(13, 2, {{1, 2.0f}, {-2, 2.0f}});
  auto& v = Type<CJctVenturi>(jct);
  v.SetLossValueUser(0.9f);
  v.FlowAreaUnits = "NA";  // counts as given for the check
  EXPECT_TRUE(Properties(v, jct, undefined));
  v.SetLossValueUser(0.0f);
  EXPECT_FALSE(Properties(v, jct, undefined));
  v.LossTypeValue = 1;
  EXPECT_TRUE(Properties(v, jct, undefined));  // K = 0 is a loss value

  // The Cd model's area ratio: flow area over the first pipe's reduced area (1 ft2 here).
  v.FlowAreaUnits = "inches2";
  // 72 square inches / 144 = 0.5 ft2, and 0.5 / 1 ft2 gives the ratio 0.5. Without units the same
  // 72 is ignored and the ratio is 1.
  v.FlowArea = 72.0f;
  EXPECT_FLOAT_EQ(0.5f, v.CdAreaRatio());
  v.FlowAreaUnits = "None";
  EXPECT_EQ(1.0f, v.CdAreaRatio());
}

TEST_F(VenturiGenCompTest, ChangesAndGoalSeekOfTheLossValue) {
  CJctCommon& jct = AddLossJct(13, 2, {{1, 2.0f}, {-2, 2.0f}});
  auto& v = Type<CJctVenturi>(jct);
  EXPECT_EQ(0, v.ChangeJctSpecificParams(1300, 1, 0.9f, 0, ""));
  EXPECT_EQ(0.9f, v.LossValueUser());
  EXPECT_EQ(4, v.ChangeJctSpecificParams(1300, 1, 0.0f, 0, ""));
  EXPECT_EQ(4, v.ChangeJctSpecificParams(5, 11, 0.0f, 5, ""));
  EXPECT_EQ(2, v.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""));
  // The value 1.0 is positive, so the answer 3 comes from the loss model and not from the zero
  // that gave 4 above.
  v.LossTypeValue = 2;
  EXPECT_EQ(3, v.ChangeJctSpecificParams(1300, 1, 1.0f, 0, ""));

  v.SetSolverLossValue(5.0);  // the Cd model is no design variable
  EXPECT_EQ(0.9f, v.LossValue(1));
  v.TransferPLDAndVRKValuesToSolver(2, 0, 0.7f);
  // These two calls differ from the hand-over in the first or the second number, so the user value
  // has to stay 0.9 although the solver holds 0.7.
  v.TransferSolverValuesToUser(1, 0, false);
  v.TransferSolverValuesToUser(2, 1, false);
  EXPECT_EQ(0.9f, v.LossValueUser());
  v.TransferSolverValuesToUser(2, 0, false);
  EXPECT_EQ(0.7f, v.LossValueUser());
  // With true as last argument the value replaced by the preceding call returns, so this step
  // depends on that call.
  v.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(0.9f, v.LossValueUser());
}

TEST_F(VenturiGenCompTest, VenturiRecordAndCurveOnlyCopy) {
  COMPDATA::InputPrefs.FlowRateType = 1;
  CJctCommon& jct = AddLossJct(13, 2, {{1, 2.0f}, {-2, 2.0f}});
  auto& v = Type<CJctVenturi>(jct);
  EXPECT_EQ(",0,0,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,None,0,0,0,None" + EmptyMultipliers() + ",0,0,NA",
            v.BuildJctTypeData(false));
  v.LossTypeValue = 3;
  v.NumCurveFitConsts = 3;
  v.SetCurveFitConstant(2, 1.25f);
  v.FlowArea = 3.0f;
  v.FlowAreaUnits = "inches2";
  v.SetLossValueUser(0.95f);
  v.SetBaseAreaType(1);
  // The constraint text contains the record's own separator, so the round trip also covers a comma
  // inside a field.
  v.AddConstraint("a,b");
  v.JctCostDBDesc = "x";
  const std::string line = v.BuildJctTypeData(false);
  CJctCommon& other = AddLossJct(13, 3, {{3, 2.0f}, {-4, 2.0f}});
  auto& r = Type<CJctVenturi>(other);
  // Positions count from 1: the leading comma is at 1, reading starts at 2 and ends one past the
  // last character, at size + 1.
  std::int32_t position = 2;
  int err = 0;
  r.ParseJctTypeData(line, position, 0, false, 2, err, 0);
  EXPECT_EQ(0, err);
  EXPECT_EQ(line, r.BuildJctTypeData(false));
  EXPECT_EQ(static_cast<std::int32_t>(line.size()) + 1, position);

  CJctCommon& target = AddLossJct(13, 4, {});
  auto& t = Type<CJctVenturi>(target);
  t.SetLossValueUser(0.5f);
  // Copy mode 6 takes over the curve constants and leaves the target's loss model 0 and loss value
  // 0.5 alone; mode 0 copies the rest.
  t.CopyJctTypeFrom(jct, 6);
  EXPECT_EQ(1.25f, t.CurveFitConstant(2));
  EXPECT_EQ(0, t.LossTypeValue);
  EXPECT_EQ(0.5f, t.LossValueUser());
  t.CopyJctTypeFrom(jct, 0);
  EXPECT_EQ(v.BuildJctTypeData(true), t.BuildJctTypeData(true));
  EXPECT_EQ("NA", t.JctCostDBDesc);
}

TEST_F(VenturiGenCompTest, GeneralComponent) {
  CJctCommon& jct = AddLossJct(20, 5, {{1, 2.0f}, {-2, 2.0f}});
  EXPECT_EQ(0, jct.SpecialCondition());
  auto& g = Type<CJctGenComp>(jct);
  std::int16_t undefined = 0;
  EXPECT_TRUE(Properties(g, jct, undefined));  // K = 0 is valid
  EXPECT_EQ(0, g.ChangeJctSpecificParams(4, 11, 0.0f, 1, ""));
  EXPECT_EQ(4, g.ChangeJctSpecificParams(4, 11, 0.0f, 2, ""));
  EXPECT_EQ(0, g.ChangeJctSpecificParams(2000, 1, 3.0f, 0, ""));
  EXPECT_EQ(3.0f, g.LossValueUser());

  g.LossTypeValue = 2;
  g.TransferPLDAndVRKValuesToSolver(2, 0, 8.0f);
  g.SetupInitialSolverData(0);
  EXPECT_EQ(8.0f, g.LossValue(1));  // a curve model keeps the solver's value
  // The solver still holds 8 here, so reading 3 shows that the setup replaces it with the user
  // value for model 1.
  g.LossTypeValue = 1;
  g.SetupInitialSolverData(0);
  EXPECT_EQ(3.0f, g.LossValue(1));

  EXPECT_EQ(",0,1,0,None,0,None,-1,1,5,0,0,0,0,0,0,None,3,0,0,None" + EmptyMultipliers() + ",0,0,NA",
            g.BuildJctTypeData(false));

  // A record with the older loss model 0 keeps it when read, passes the check with its loss
  // value undefined, and becomes a constant K still to be given when copied.
  const std::string old = ",0,0,0,None,0,None,-1,1,5,0,0,0,0,0,0,None,3,0,0,None" + EmptyMultipliers() + ",0,0,NA";
  CJctCommon& other = AddLossJct(20, 6, {{3, 2.0f}, {-4, 2.0f}});
  auto& r = Type<CJctGenComp>(other);
  std::int32_t position = 2;
  int err = 0;
  r.ParseJctTypeData(old, position, 0, false, 2, err, 0);
  EXPECT_EQ(0, r.LossTypeValue);
  EXPECT_TRUE(Properties(r, other, undefined));
  EXPECT_EQ(1, undefined);
  CJctCommon& copy = AddLossJct(20, 7, {});
  auto& c = Type<CJctGenComp>(copy);
  c.CopyJctTypeFrom(other, 0);
  EXPECT_EQ(1, c.LossTypeValue);
  // The 3 in the old record is not carried into the copy as its K.
  EXPECT_EQ(-1.0f, c.LossValueUser());
}

}  // namespace
