// Scenario data of the loss-component types: a child's differences from its parent, merged back
// with the parent, give the child's complete type part; an unchanged child stores nothing of
// its own; loading records which data groups the child holds.
#include <functional>

#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctVenturi.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Checks that type parts of loss components survive being reduced to differences and filled up
// again. Merge passes two type parts to BuildJctTypeScenarioData, where action 2 takes the child's
// differences from its parent, 1 and 4 fill them from the parent, and 3 compares with a component.
// The tests build both lines with BuildJctTypeData, feed the differences back through Merge and
// expect the child's line again. OnlyEmptyOrCounts decides whether a difference holds anything of
// the child's own.
class LossCompScenario : public LossCompFixture {
 protected:
  // The positions are fresh locals, so successive calls never continue where an earlier one
  // stopped. They start at 2 because a type part begins with a comma.
  std::string Merge(CJctType& t, int action, const std::string& own, const std::string& parent,
                    const std::string& scenario = "Child") {
    std::int32_t ownPos = 2;
    std::int32_t parentPos = 2;
    std::int16_t ownVer = 2, parentVer = 2;
    return t.BuildJctTypeScenarioData(static_cast<std::int16_t>(action), ownPos, own, 2, parentPos, parent, 2, 0, 0,
                                      scenario, 11, ownVer, 11, parentVer);
  }
  // A field passes when it is empty or starts with a minus sign, the form in which an unchanged
  // list leaves its count. So ",,-2," gives true and ",,0.3" gives false.
  static bool OnlyEmptyOrCounts(const std::string& diff) {
    std::size_t start = 0;
    // The limit is inclusive so that the empty field after a final comma is looked at too. An
    // empty string counts as one empty field and gives true.
    while (start <= diff.size()) {
      std::size_t end = diff.find(',', start);
      if (end == std::string::npos) end = diff.size();
      const std::string field = diff.substr(start, end - start);
      if (!field.empty() && field[0] != '-') return false;
      start = end + 1;
    }
    return true;
  }
};

// One junction type with two edits: parentEdit runs before the child is copied from the parent,
// childEdit after the two lines have been found equal.
struct TypeCase {
  std::int16_t code;
  std::function<void(CJctType&)> parentEdit;
  std::function<void(CJctType&)> childEdit;
};

TEST_F(LossCompScenario, DifferencesMergeBackIntoTheChildsTypePart) {
  const TypeCase cases[] = {
      {12,
       [](CJctType& t) {
         auto& o = dynamic_cast<CJctOrifice&>(t);
         o.AddConstraint("A");
         o.SetCurveFitConstant(1, 2.0f);
       },
       [](CJctType& t) {
         auto& o = dynamic_cast<CJctOrifice&>(t);
         // The orifice child changes a curve, a list, a table and a plain field at once, so a
         // count read wrongly in one shifts the fields after it. Its list becomes A, B, with A
         // copied from the parent.
         o.NumCurveFitConsts = 3;
         o.SetCurveFitConstant(2, 7.0f);
         o.AddConstraint("B");
         o.AddLossMultiplier(1.0f, 1.5f, 0.0f);
         o.SetExitType(-1);
       }},
      {5, [](CJctType&) {},
       [](CJctType& t) {
         auto& a = dynamic_cast<CJctAreaChange&>(t);
         a.ACType = 2;
         a.SetLossValueUser(0.3f);
       }},
      {14, [](CJctType& t) { dynamic_cast<CJctScreen&>(t).AddLossMultiplier(2.0f, 1.0f, 0.0f); },
       [](CJctType& t) {
         auto& s = dynamic_cast<CJctScreen&>(t);
         // The parent has one multiplier row and the child none. The merge must keep the child's
         // empty table and not bring the parent's row back.
         s.ClearAllLossMultipliers(false);
         s.R_D = 0.2f;
       }},
      {6, [](CJctType&) {},
       [](CJctType& t) {
         auto& b = dynamic_cast<CJctElbow&>(t);
         b.Angle = 45.0f;
         b.AddConstraint("C");
         b.AddConstraint("D");
       }},
      {13, [](CJctType&) {},
       [](CJctType& t) {
         auto& v = dynamic_cast<CJctVenturi&>(t);
         v.FlowArea = 4.0f;
         v.FlowAreaUnits = "inches2";
       }},
      {20, [](CJctType& t) { dynamic_cast<CJctGenComp&>(t).NumCurveFitConsts = 2; },
       [](CJctType& t) {
         auto& g = dynamic_cast<CJctGenComp&>(t);
         // The child has more constants than its parent, 4 against 2, so the last two have no
         // parent field to be compared with.
         g.NumCurveFitConsts = 4;
         g.SetCurveFitConstant(3, 1.0f);
       }},
      {15, [](CJctType&) {},
       [](CJctType& t) {
         auto& h = dynamic_cast<CJctHeatExch&>(t);
         h.LossTypeValue = 4;
         h.TotalNumTubes = 12;
         // The heat exchanger has a second curve, for the heat rate, with a constant count of its
         // own.
         h.NumHeatRateCurveFitConsts = 1;
         h.SetLinkThermalToHexNumber(4);
       }},
  };
  for (const TypeCase& c : cases) {
    CJctCommon& parentJct = AddLossJct(c.code, 1, {});
    CJctType& parent = *parentJct.SpecificJunctionType();
    c.parentEdit(parent);
    CJctCommon& childJct = AddLossJct(c.code, 2, {});
    CJctType& child = *childJct.SpecificJunctionType();
    child.CopyJctTypeFrom(parentJct, 0);
    // Set separately so that the cost description cannot make the two lines differ.
    child.JctCostDBDesc = parent.JctCostDBDesc;
    const std::string parentLine = parent.BuildJctTypeData(false);
    // The differences below mean something only when child and parent start equal, so a mismatch
    // ends the test here.
    ASSERT_EQ(parentLine, child.BuildJctTypeData(false)) << c.code;

    // An unchanged child keeps nothing of its own.
    const std::string same = Merge(child, 2, parentLine, parentLine);
    EXPECT_TRUE(OnlyEmptyOrCounts(same)) << c.code << ": " << same;
    // The fields left empty are all filled from the parent, so the merge must give the parent's
    // line exactly.
    EXPECT_EQ(parentLine, Merge(child, 1, same, parentLine)) << c.code;

    c.childEdit(child);
    const std::string childLine = child.BuildJctTypeData(false);
    const std::string diff = Merge(child, 2, childLine, parentLine);
    EXPECT_FALSE(OnlyEmptyOrCounts(diff)) << c.code;
    EXPECT_EQ(childLine, Merge(child, 1, diff, parentLine)) << c.code << "\n diff " << diff;
    // A line that is already complete comes back unchanged: the child's values win and the parent
    // has nothing to fill.
    EXPECT_EQ(childLine, Merge(child, 4, childLine, parentLine)) << c.code;
  }
}

TEST_F(LossCompScenario, LoadingRecordsTheGroupsTheChildHolds) {
  CJctCommon& parentJct = AddLossJct(13, 1, {});
  auto& parent = Type<CJctVenturi>(parentJct);
  CJctCommon& childJct = AddLossJct(13, 2, {});
  auto& child = Type<CJctVenturi>(childJct);
  child.FlowArea = 4.0f;
  child.FlowAreaUnits = "inches2";
  const std::string diff = Merge(child, 2, child.BuildJctTypeData(false), parent.BuildJctTypeData(false));
  // A third junction does the merging, so the recorded origins can come only from this one merge
  // and not from the earlier comparison.
  CJctCommon& templateJct = AddLossJct(13, 3, {});
  auto& merger = Type<CJctVenturi>(templateJct);
  const std::string full = Merge(merger, 4, diff, parent.BuildJctTypeData(false), "Child A");
  EXPECT_EQ(child.BuildJctTypeData(false), full);
  // Flow area and its units share group 6, the one group that differs from the parent. The other
  // eleven must stay without an origin, as their values are inherited.
  for (std::int16_t group = 1; group <= 12; ++group) {
    EXPECT_EQ(group == 6 ? "Child A" : "", merger.DataOrigin(group)) << group;
  }
}

TEST_F(LossCompScenario, ComparisonWithAComponentLeavesOutTheOptimizationFields) {
  CJctCommon& jct = AddLossJct(6, 1, {});
  auto& bend = Type<CJctElbow>(jct);
  // Taken before the edits, this line stands for the component the junction was made from.
  const std::string component = bend.BuildJctTypeData(true);
  bend.AddConstraint("X");
  bend.SetOptimizeFlag(3);
  const std::string diff = Merge(bend, 3, bend.BuildJctTypeData(true), component);
  // A junction may carry its own constraints and optimization level and still match its component,
  // so these must leave nothing behind once RemoveNonCustomData has run.
  EXPECT_TRUE(OnlyEmptyOrCounts(bend.RemoveNonCustomData(diff))) << diff;
  bend.ElbowType = 3;
  bend.SetLossValueUser(0.7f);
  // The elbow type and the loss value belong to the component, so their differences must remain
  // after the same removal.
  EXPECT_FALSE(OnlyEmptyOrCounts(bend.RemoveNonCustomData(Merge(bend, 3, bend.BuildJctTypeData(true), component))));
}

TEST_F(LossCompScenario, HostileCountsInAScenarioLine) {
  CJctCommon& jct = AddLossJct(12, 1, {});
  auto& o = Type<CJctOrifice>(jct);
  const std::string parentLine = o.BuildJctTypeData(false);
  // These lines announce 32000 entries, a negative count of 30000, or a data set of 30000 by 30000
  // values, and then end without that data.
  for (const std::string own : {",0,1,0,None,0,None,-1,1,32000,1", ",0,1,0,None,0,None,-1,1,-30000",
                                ",0,1,0,None,0,None,-1,1,5,0,0,0,0,0,0,None,0,0,None,0,0,0,None,RDS,30000,30000"}) {
    for (int action : {1, 2, 4}) {
      const std::string merged = Merge(o, action, own, parentLine);
      // The result may not grow with the announced count. Writing one separator for each of 30000
      // entries would already pass this limit, which depends only on the length of the two input
      // lines.
      EXPECT_LT(merged.size(), 2 * (own.size() + parentLine.size())) << own;
    }
  }
}

}  // namespace

namespace {

class LossCompTypeChange : public LossCompFixture {};

TEST_F(LossCompTypeChange, LossDataGoesOverToTheNewType) {
  // A negative pipe number marks the downstream pipe; the second value is the pipe's area in
  // square feet.
  CJctCommon& source = AddLossJct(12, 1, {{1, 1.0f}, {-2, 1.0f}});
  auto& orifice = Type<CJctOrifice>(source);
  orifice.SetLossType(1);  // a user's K: the orifice becomes user specified
  orifice.SetLossValueUser(2.5f);
  orifice.SetBaseAreaType(3);
  orifice.SetBaseAreaUnits("inches");
  orifice.SetBaseAreaValue(6.0f);
  orifice.OrificeType = 2;
  orifice.AddLossMultiplier(0.5f, 1.2f, 0.0f);
  orifice.RestrictedArea = 3.0f;
  orifice.RestrictedAreaUnits = "inches2";

  CJctCommon& screenJct = AddLossJct(14, 2, {{3, 1.0f}, {-4, 1.0f}});
  screenJct.CopyMeFrom(source, 4);
  auto& screen = Type<CJctScreen>(screenJct);
  EXPECT_EQ(4, screen.ScreenType);  // the user-data variant
  EXPECT_EQ(1, screen.LossType());
  EXPECT_EQ(2.5f, screen.LossValueUser());
  EXPECT_EQ(3, screen.BaseAreaType());
  EXPECT_EQ("inches", screen.BaseAreaUnits());
  // Six inches are 0.5 ft, so the area is pi / 4 * 0.25, about 0.196 ft2. Type, units and value
  // have to arrive together to give it.
  EXPECT_NEAR(0.5 * 0.5 * 3.1415927 / 4, screen.BaseAreaSqFt(), 1e-7);  // a 6-inch diameter
  // The pointers are compared, not the rows: after a change of type both junctions hold the same
  // table object, and a row added through one shows in the other.
  EXPECT_EQ(orifice.LossMultipliers(), screen.LossMultipliers());  // one table for both
  EXPECT_EQ(3.0f, screen.RestrictedArea);
  EXPECT_EQ("inches2", screen.RestrictedAreaUnits);

  // A sharp-edged orifice computes its own K and gives nothing; a bend takes nothing.
  orifice.OrificeType = 0;
  orifice.SetLossType(0);
  CJctCommon& genJct = AddLossJct(20, 3, {});
  genJct.CopyMeFrom(source, 4);
  // The orifice still holds the user value 2.5, yet the new component keeps its initial 0.
  EXPECT_EQ(0.0f, Type<CJctGenComp>(genJct).LossValueUser());
  CJctCommon& bendJct = AddLossJct(6, 4, {});
  bendJct.CopyMeFrom(screenJct, 4);
  // The screen does have a value to give, 2.5, but the bend keeps its initial -1.
  EXPECT_EQ(-1.0f, Type<CJctElbow>(bendJct).LossValueUser());
}

TEST_F(LossCompTypeChange, ASprayCarriesOnlyItsResistanceCurve) {
  CJctCommon& sprayJct = AddLossJct(16, 1, {});
  auto& spray = Type<CJctSpray>(sprayJct);
  spray.LossType = 3;
  spray.PressureType = 1;
  spray.PressureUnits = "psid";
  spray.FlowType = 2;
  spray.FlowUnits = "gal/min";
  spray.MaxGraphX = 400.0f;
  spray.CurveFitType = 1;
  spray.NumCurveFitConsts = 3;
  spray.SetCurveFitConstant(0, 1.5f);
  spray.SetCurveFitConstant(1, 0.0f);
  spray.SetCurveFitConstant(2, 2.0e-4f);

  // The component takes the curve and keeps its own loss value and base area.
  CJctCommon& genJct = AddLossJct(20, 2, {});
  auto& gen = Type<CJctGenComp>(genJct);
  // Set before the copy, so the check below can tell a kept value from one that was overwritten.
  gen.SetLossValueUser(7.0f);
  genJct.CopyMeFrom(sprayJct, 4);
  EXPECT_EQ(3, gen.LossTypeValue);
  EXPECT_EQ(1, gen.PressureType);
  EXPECT_EQ("psid", gen.PressureUnits);
  EXPECT_EQ(2, gen.FlowType);
  EXPECT_EQ("gal/min", gen.FlowUnits);
  EXPECT_EQ(400.0f, gen.MaxGraphX);
  ASSERT_EQ(3, gen.NumCurveFitConsts);
  EXPECT_EQ(1.5f, gen.CurveFitConstant(0));
  EXPECT_EQ(2.0e-4f, gen.CurveFitConstant(2));
  EXPECT_EQ(7.0f, gen.LossValueUser());

  // Back to a spray: a constant K is no curve and leaves the spray as it is; a curve is taken.
  CJctCommon& target = AddLossJct(16, 3, {});
  auto& sprayTarget = Type<CJctSpray>(target);
  gen.LossTypeValue = 1;
  target.CopyMeFrom(genJct, 4);
  // The spray still has its initial loss type, although the component holds a full set of curve
  // constants: the loss type decides, not the presence of constants.
  EXPECT_EQ(0, sprayTarget.LossType);
  gen.LossTypeValue = 3;
  target.CopyMeFrom(genJct, 4);
  EXPECT_EQ(3, sprayTarget.LossType);
  EXPECT_EQ("gal/min", sprayTarget.FlowUnits);
  ASSERT_EQ(3, sprayTarget.NumCurveFitConsts);
  EXPECT_EQ(2.0e-4f, sprayTarget.CurveFitConstant(2));

  // A spray with a discharge coefficient gives nothing.
  spray.LossType = 0;
  JctLossData data;
  // The return value tells the caller that there is nothing to take over.
  EXPECT_FALSE(spray.GetLossDataForCopy(20, "None", data));
}

}  // namespace
