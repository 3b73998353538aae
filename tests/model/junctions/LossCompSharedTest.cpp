// The members every loss-component type shares: base area, loss values, loss multipliers by
// diameter, constraint lists, model-data columns and the small members (shown on an orifice,
// whose base area uses the reduced solver-side pipe area for the pipe kinds).
#include <cmath>

#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/JctTypes.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Exercises the members that the loss components have in common, mostly on an orifice. Base area
// type, units and value together give an area in square feet, and that area gives the diameter at
// which the multiplier table is read. The table's unit factor is separate state, which
// SetLossMultDiamUnitFactor refreshes after a change of units. Other tests follow constraint
// lists, model-data columns, curve data references, a table held by two junctions, and the load
// flag that holds the area back in some types. Several depend on global junction and data set
// lists.
class LossCompShared : public LossCompFixture {};

TEST_F(LossCompShared, BaseAreaByKind) {
  CJctCommon& jct = AddLossJct(12, 1, {{1, 2.0f}, {-2, 4.0f}});
  auto& o = Type<CJctOrifice>(jct);
  // Kind 2 takes the value as an area and kind 3 as a diameter: 2 ft gives pi ft2, and 10 square
  // inches give 10 / 144, about 0.069 ft2. Missing units or an unknown kind give -1, not 0.
  struct Case { std::int32_t kind; float value; const char* units; float sqft; } const cases[] = {
      {2, 3.0f, "feet2", 3.0f},
      {3, 2.0f, "feet", 3.1415927f},
      {2, 10.0f, "inches2", 10.0f * 0.08333333f * 0.08333333f},
      {2, 3.0f, "None", -1.0f},
      {3, 2.0f, "(None)", -1.0f},
      {7, 2.0f, "feet2", -1.0f},
  };
  for (const Case& c : cases) {
    o.SetBaseAreaType(7);  // no kind while the units change
    o.SetBaseAreaUnits(c.units);
    o.SetBaseAreaValue(c.value);
    o.SetBaseAreaType(c.kind);
    EXPECT_FLOAT_EQ(c.sqft, o.BaseAreaSqFt()) << c.kind << " " << c.units;
  }
  // Pipe kinds take the pipe's reduced solver-side area and clear the entered size.
  o.SetBaseAreaType(1);
  EXPECT_FLOAT_EQ(2.0f, o.BaseAreaSqFt());  // pipe 2: 4 ft2 halved by the host's reduction
  EXPECT_EQ(0.0f, o.BaseAreaValue());
  EXPECT_EQ("None", o.BaseAreaUnits());
  o.SetBaseAreaType(0);
  const float upstream = o.BaseAreaSqFt();
  o.SetBaseAreaType(4);
  // Kinds 0 and 4 both use the upstream pipe here: 2 ft2 halved is 1 ft2.
  EXPECT_FLOAT_EQ(upstream, o.BaseAreaSqFt());
  EXPECT_FLOAT_EQ(1.0f, upstream);
}

TEST_F(LossCompShared, DownstreamKindOnASinglePipeUsesThatPipe) {
  CJctCommon& jct = AddLossJct(12, 1, {{1, 6.0f}});
  auto& o = Type<CJctOrifice>(jct);
  o.SetBaseAreaType(1);
  // There is no second pipe, so the single one serves as downstream: 6 ft2 halved is 3.
  EXPECT_FLOAT_EQ(3.0f, o.BaseAreaSqFt());
  // Going back to kind 0 makes the next setting of kind 1 a real change, this time with no pipes
  // left, which gives -1.
  o.SetBaseAreaType(0);
  jct.RemoveAllPipes();
  o.SetBaseAreaType(1);
  EXPECT_EQ(-1.0f, o.BaseAreaSqFt());
}

// A base area a pipe gives, set in one step, leaves the component as setting its value and then
// its units "feet" does: for the area change (which heeds the load flag), the bend (which skips a
// write of the value it holds), the orifice and the heat exchanger, every kind of base area, and
// while the component loads.
TEST_F(LossCompShared, BaseAreaFromAPipeIsTheValueThenTheUnits) {
  for (const std::int16_t type : {5, 6, 12, 15}) {
    for (const std::int32_t kind : {0, 1, 2, 3, 4, 5}) {
      for (const bool loading : {false, true}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " kind " << kind << (loading ? " loading" : ""));
        // Both components are prepared alike; the first then gets the single step and the second
        // the two separate ones.
        CJctLossComp* components[2] = {};
        for (CJctLossComp*& component : components) {
          // Junctions stay in the list across the loops, so the number is taken from the current
          // count to keep it unused.
          const auto number = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
          component = &Type<CJctLossComp>(AddLossJct(type, number, {{1, 0.2f}, {-2, 0.5f}}));
          component->LossMultipliers()->XUnits = "feet";
          // With rows at 0 and 2 ft the multiplier is 1 plus the diameter, so a base area that
          // differs between the two components also shows in the multiplier.
          component->AddLossMultiplier(0.0f, 1.0f, 0.0f);
          component->AddLossMultiplier(2.0f, 3.0f, 0.0f);
          component->SetLossMultDiamUnitFactor();
          component->SetBaseAreaType(kind);
          component->SetBaseAreaUnits("inches");
          // The value already equals the one set below while the units still say inches. A setter
          // that stops at an equal value must still change the units.
          component->SetBaseAreaValue(0.25f);
          // Set last, so the preparation itself runs before a loading state is applied.
          component->SetLoadFlagForObj(loading);
        }
        components[0]->SetBaseAreaFromPipe(0.25f);
        components[1]->SetBaseAreaValue(0.25f);
        components[1]->SetBaseAreaUnits("feet");
        EXPECT_EQ(components[0]->BaseAreaValue(), components[1]->BaseAreaValue());
        EXPECT_EQ(components[0]->BaseAreaUnits(), components[1]->BaseAreaUnits());
        EXPECT_EQ(components[0]->BaseAreaSqFt(), components[1]->BaseAreaSqFt());
        EXPECT_EQ(components[0]->LossMultiplierValue(), components[1]->LossMultiplierValue());
      }
    }
  }
}

TEST_F(LossCompShared, LossValueSelectorsAndSolverValue) {
  CJctOrifice o;
  std::string name;
  std::int16_t pipes = 0, condition = 0;
  o.InitializeJctType(name, pipes, condition);
  o.SetLossValueUser(0.5f);
  EXPECT_EQ(0.5f, o.LossValue(0));
  EXPECT_EQ(0.5f, o.LossValue(1));
  EXPECT_EQ(0.5f, o.LossValue(2));
  // A selector the method does not know gives 0, not the user's value.
  EXPECT_EQ(0.0f, o.LossValue(5));
  o.SetSolverLossValue(2.0);  // sharp-edged: the computed K is not a design variable
  // Selector 3 asks for the solver's value, but for this orifice type it still gives the user's
  // 0.5.
  EXPECT_EQ(0.5f, o.LossValue(3));
  o.OrificeType = 2;
  o.SetSolverLossValue(2.0);
  // For orifice type 2 the solver's value is kept beside the user's one: selector 3 gives 2.0 and
  // selector 0 still 0.5.
  EXPECT_EQ(2.0f, o.LossValue(3));
  EXPECT_EQ(0.5f, o.LossValue(0));
}

TEST_F(LossCompShared, LossMultiplierLookup) {
  CJctOrifice o;
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  o.SetLossMultDiamUnitFactor();
  // Without rows the lookup returns the special not-applicable value, which a caller has to tell
  // apart from a real multiplier.
  EXPECT_EQ(na, o.GetLossMultiplierFromDiameter(1.0f));

  o.LossMultipliers()->XUnits = "inches";
  o.AddLossMultiplier(2.0f, 1.5f, 3.0f);
  o.SetLossMultDiamUnitFactor();
  // A single row holds for diameters below and above it, as there is no slope to follow.
  EXPECT_FLOAT_EQ(1.5f, o.GetLossMultiplierFromDiameter(0.01f));
  EXPECT_FLOAT_EQ(1.5f, o.GetLossMultiplierFromDiameter(5.0f));

  o.ClearAllLossMultipliers(false);
  EXPECT_EQ(0, o.LossMultipliers()->NumDataPoints());
  EXPECT_FLOAT_EQ(12.000001f, o.LossMultDiamUnitFactor());  // kept until the next refresh
  o.LossMultipliers()->XUnits = "feet";
  // The rows are added in falling order and the table sorts them by diameter, which the
  // interpolation needs.
  o.AddLossMultiplier(3.0f, 2.0f, 0.0f);
  o.AddLossMultiplier(1.0f, 1.0f, 0.0f);
  o.SetLossMultDiamUnitFactor();
  // Between (1, 1) and (3, 2) the slope is 0.5, so 2 ft gives 1.5. The same line continues outside
  // the rows: 4 ft gives 2.5 and 0 ft gives 0.5.
  struct Case { float feet; float multiplier; } const cases[] = {{2.0f, 1.5f}, {4.0f, 2.5f}, {0.0f, 0.5f}, {1.0f, 1.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.multiplier, o.GetLossMultiplierFromDiameter(c.feet)) << c.feet;

  o.ClearAllLossMultipliers(false);
  o.AddLossMultiplier(1.0f, 1.0f, 0.0f);
  o.AddLossMultiplier(2.0f, -1.0f, 0.0f);
  EXPECT_EQ(0.0f, o.GetLossMultiplierFromDiameter(3.0f));  // -3 extrapolated counts as 0

  for (const char* none : {"None", "(None)", "NA", ""}) {
    o.LossMultipliers()->XUnits = none;
    o.SetLossMultDiamUnitFactor();
    // With no usable unit the factor is 1, so table diameters are read as feet.
    EXPECT_EQ(1.0f, o.LossMultDiamUnitFactor()) << none;
  }
  // Equal diameters: the new row goes after the existing one.
  o.ClearAllLossMultipliers(false);
  o.AddLossMultiplier(1.0f, 1.0f, 5.0f);
  o.AddLossMultiplier(1.0f, 2.0f, 6.0f);
  ASSERT_EQ(2, o.LossMultipliers()->NumDataPoints());
  EXPECT_EQ(1.0f, o.LossMultipliers()->YValue(1, 1));
  EXPECT_EQ(6.0f, o.LossMultipliers()->YValue(2, 2));
}

TEST_F(LossCompShared, UserSpecifiedLossTakesTheMultiplierOfItsDiameter) {
  CJctCommon& jct = AddLossJct(12, 1, {{1, 3.1415927f}, {-2, 3.1415927f}});  // 2-ft pipes
  auto& o = Type<CJctOrifice>(jct);
  o.SetLossType(1);
  o.OrificeType = 2;
  o.LossMultipliers()->XUnits = "feet";
  o.AddLossMultiplier(0.0f, 1.0f, 0.0f);
  o.AddLossMultiplier(2.0f, 3.0f, 0.0f);
  o.SetLossMultDiamUnitFactor();
  o.SetBaseAreaType(2);
  o.SetBaseAreaUnits("feet2");
  // Base area pi/4 ft2 against the pipe's reduced pi/2 ft2: ratio 0.5, so the local diameter
  // sqrt(4 (pi/4) / 0.5 / pi) = sqrt(2) ft is that of the pipe, between the rows at 0 and 2 ft.
  o.SetBaseAreaValue(3.1415927f / 4.0f);
  // The table gives 1 plus the diameter in feet, so sqrt(2) ft gives about 2.414.
  EXPECT_NEAR(1.0 + std::sqrt(2.0), o.LossMultiplierValue(), 1e-5);
  o.ClearAllLossMultipliers(false);
  o.AddLossMultiplier(0.0f, -1.0f, 0.0f);
  o.SetBaseAreaValue(1.0f);
  // A row of -1 yields no positive multiplier, and the loss is then left unscaled with a factor of
  // 1, not wiped out by 0.
  EXPECT_EQ(1.0f, o.LossMultiplierValue());
}

TEST_F(LossCompShared, ConstraintListOperations) {
  CJctOrifice o;
  o.AddConstraint("  A ");
  o.AddConstraint("");
  o.AddConstraint("   ");
  o.AddConstraint("B");
  o.AddConstraint("A");
  // Five calls leave four entries: names are trimmed, one of the two blank names gets a slot, and
  // the second A is kept as a duplicate. The list is A, blank, B, A, counted from 1.
  ASSERT_EQ(4, o.NumConstraints());
  EXPECT_EQ("A", o.ConstraintName(1));
  EXPECT_EQ("", o.ConstraintName(2));
  EXPECT_EQ("", o.ConstraintName(0));
  EXPECT_EQ("", o.ConstraintName(5));
  std::int16_t slot = 99;
  // The search heeds case and leaves the caller's slot untouched when it fails; with duplicates it
  // gives the first.
  EXPECT_FALSE(o.FindConstraint("a", slot));
  EXPECT_EQ(99, slot);
  EXPECT_TRUE(o.FindConstraint("A", slot));
  EXPECT_EQ(1, slot);
  EXPECT_EQ(3, o.GetConstraintIndexForJunction("B"));
  // Slots 0 and 5 lie outside the list, so these two calls change nothing.
  o.RenameConstraint(0, "X");
  o.RenameConstraint(5, "X");
  o.RenameConstraint(2, " C ");
  // Unlike adding, renaming keeps the spaces around the name.
  EXPECT_EQ(" C ", o.ConstraintName(2));
  // The slot decides what is removed, not the name. Later entries move down: A, C, B, A becomes A,
  // B, A, and removing slot 3 next leaves A, B.
  EXPECT_FALSE(o.RemoveConstraint("ignored", 2));
  EXPECT_EQ(3, o.NumConstraints());
  EXPECT_EQ("B", o.ConstraintName(2));
  o.RemoveConstraint("", 3);
  EXPECT_EQ(2, o.NumConstraints());
  EXPECT_EQ("B", o.ConstraintName(2));

  CJctOrifice other;
  other.AddConstraint("C");
  other.SetOptimizeFlag(3);
  other.CopyOptimizationData(o);
  // The copy replaces the level and the whole list, so 3 becomes 0 and the constraint C is gone.
  EXPECT_EQ(0, other.OptimizeFlag());
  ASSERT_EQ(2, other.NumConstraints());
  EXPECT_EQ("A", other.ConstraintName(1));
  EXPECT_EQ("Optimization Level= Cost in Objective", CJctLossComp::OptimizationLevelText(3));
}

TEST_F(LossCompShared, ModelDataColumnsBackupAndTemplate) {
  CJctOrifice o;
  EXPECT_EQ(0, o.MDParam(0));
  o.SetJctTypeMDParam(104, true);
  o.SetJctTypeMDParam(102, true);
  EXPECT_EQ(0, o.MDParam(3));
  // The backup holds 104 and 102 in the order they were added; the 110 set later must not survive
  // the restore.
  o.MakeTempJctTypeMDSettings();
  o.ClearAllJctTypeMDParams();
  o.SetJctTypeMDParam(110, true);
  o.ResetJctTypeMDToTempSettings(false);
  ASSERT_EQ(2, o.NumMDParams());
  EXPECT_EQ(104, o.MDParam(1));
  EXPECT_EQ(102, o.MDParam(2));
  // True gives up the backup instead of restoring it, so a later restore has nothing to return to.
  o.ResetJctTypeMDToTempSettings(true);
  o.ResetJctTypeMDToTempSettings(false);  // no backup left: the list is emptied
  EXPECT_EQ(0, o.NumMDParams());

  GLOBAL::TemplateJct = std::make_unique<CJctCommon>();
  GLOBAL::TemplateJct->InitializeJctType(12);
  o.SetJctTypeMDParam(104, true);
  o.TransferMDSettings();
  // The list is replaced, not added to: a template with no columns empties the orifice's own list.
  EXPECT_EQ(0, o.NumMDParams());
  GLOBAL::TemplateJct->TypedSlot<CJctOrifice>(12)->SetJctTypeMDParam(107, true);
  o.TransferMDSettings();
  ASSERT_EQ(1, o.NumMDParams());
  EXPECT_EQ(107, o.MDParam(1));
  // The template is global, so it is removed to keep it out of other tests.
  GLOBAL::TemplateJct.reset();
}

TEST_F(LossCompShared, CurveFitConstantsAndCurveDataReferences) {
  CJctCommon& jct = AddLossJct(12, 7, {});
  auto& o = Type<CJctOrifice>(jct);
  o.SetCurveFitConstant(4, 2.5f);
  // The constants have indexes 0 to 4. Writing outside that range is ignored and reading there
  // gives 0.
  o.SetCurveFitConstant(5, 9.0f);
  EXPECT_EQ(2.5f, o.CurveFitConstant(4));
  EXPECT_EQ(0.0f, o.CurveFitConstant(5));
  EXPECT_EQ(0.0f, o.CurveFitConstant(-1));

  std::string key = "Nothing";
  o.SetLossType(3);
  // The key is both input and output: a name without a data set comes back as "None".
  o.UpdateRawDataRefs(key, 7);
  EXPECT_EQ("None", key);

  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  key = "RDS1";
  o.UpdateRawDataRefs(key, 7);
  EXPECT_EQ("RDS1", key);
  // A key that exists is kept, and the data set then notes junction 7 as a user.
  EXPECT_TRUE(COMPDATA::RawDataManager().IsObjectReferenced("RDS1", 7));
  // A loss type without a curve drops the reference and resets the key, so the data set no longer
  // counts this junction.
  o.SetLossType(1);
  o.UpdateRawDataRefs(key, 7);
  EXPECT_EQ("None", key);
  EXPECT_FALSE(COMPDATA::RawDataManager().IsObjectReferenced("RDS1", 7));
  // Repeating the call with "None" is harmless, as no reference is left to drop.
  o.UpdateRawDataRefs(key, 7);
  EXPECT_EQ("None", key);
}

}  // namespace

namespace {

TEST_F(LossCompShared, ClassesAgreeWithTheTypeTable) {
  // The same facts stand in the classes and in the descriptor table, so a change to one has to be
  // made in the other as well.
  for (std::int16_t code : {5, 6, 12, 13, 14, 15, 20}) {
    CJctCommon jct;
    jct.InitializeJctType(code);
    const CJctType& t = *jct.SpecificJunctionType();
    // Find is dereferenced at once, so a code in this list must have an entry in the table.
    const JctTypes::Descriptor& d = *JctTypes::Find(code);
    EXPECT_TRUE(t.IsBuilt()) << code;
    EXPECT_EQ(t.JctTypeName, JctTypes::DisplayName(code));
    EXPECT_EQ(jct.Name(), JctTypes::DisplayName(code));
    EXPECT_EQ(jct.MaxNumPipes(), d.maxNumPipes) << code;
    EXPECT_EQ(jct.JctDataVersion, d.verNum) << code;
    EXPECT_EQ(t.JctHasPipeValues, d.pipeValues) << code;
    EXPECT_EQ(t.JctHasRestrictedArea, d.restrictedArea) << code;
    EXPECT_EQ(t.JctHasCostData, d.costData) << code;
    EXPECT_EQ(t.JctHasConstraints, d.constraints) << code;
    EXPECT_EQ(t.JctSupportsSpecialCondition, d.specialCondition) << code;
    EXPECT_EQ(t.JctHasEvents, d.events) << code;
    EXPECT_EQ(t.JctSupportsTransientData, d.transientData) << code;
    EXPECT_EQ(t.JctDirectionalType, d.directional) << code;
    EXPECT_EQ(jct.SpecialCondition(), d.initialSpecialCondition) << code;
    EXPECT_EQ(t.TransientSpecialCondition, d.initialTransientCondition) << code;
    EXPECT_EQ(t.OptimizeFlag(), d.initialOptimizeFlag) << code;
    EXPECT_EQ(t.GetCustomHeader(), JctTypes::GetCustomHeader(code)) << code;
  }
}

}  // namespace

namespace {

TEST_F(LossCompShared, HandedOverTableIsSharedAndCopiesAreRowByRow) {
  CJctOrifice a;
  CJctOrifice b;
  a.LossMultipliers()->XUnits = "inches";
  a.AddLossMultiplier(6.0f, 2.0f, 0.0f);
  b.SetLossMultipliers(a.LossMultipliersShared());
  EXPECT_EQ(a.LossMultipliers(), b.LossMultipliers());
  // Handing over the table also refreshes the receiver's unit factor. It is the reciprocal of the
  // float 0.08333333, hence slightly above 12.
  EXPECT_FLOAT_EQ(12.000001f, b.LossMultDiamUnitFactor());
  // Added through a, the row counts for b too, because there is just one table.
  a.AddLossMultiplier(12.0f, 3.0f, 0.0f);
  EXPECT_EQ(2, b.LossMultipliers()->NumDataPoints());
  // Clearing keeps the object, so both still see one table.
  a.ClearAllLossMultipliers(false);
  EXPECT_EQ(a.LossMultipliers(), b.LossMultipliers());
  EXPECT_EQ(0, b.LossMultipliers()->NumDataPoints());
}

TEST_F(LossCompShared, CopyBetweenJunctionsSharingATableKeepsItsRows) {
  CJctCommon& first = AddLossJct(12, 1, {});
  CJctCommon& second = AddLossJct(12, 2, {});
  auto& a = *first.TypedSlot<CJctOrifice>(12);
  auto& b = *second.TypedSlot<CJctOrifice>(12);
  a.LossMultipliers()->XUnits = "inches";
  a.AddLossMultiplier(6.0f, 2.0f, 0.0f);
  a.AddLossMultiplier(12.0f, 3.0f, 0.0f);
  b.SetLossMultipliers(a.LossMultipliersShared());
  // Source and target hold the same table here. A copy that cleared the target's rows before
  // reading the source's would lose them for both.
  b.CopyJctTypeFrom(first, 0);
  ASSERT_EQ(2, a.LossMultipliers()->NumDataPoints());
  ASSERT_EQ(2, b.LossMultipliers()->NumDataPoints());
  EXPECT_EQ(3.0f, b.LossMultipliers()->YValue(2, 1));
  // The copy holds a table of its own: emptying it leaves the first junction's rows.
  b.ClearAllLossMultipliers(false);
  EXPECT_EQ(2, a.LossMultipliers()->NumDataPoints());
}

TEST_F(LossCompShared, HeatRateCurveKeepsItsDataSetReference) {
  CJctCommon& jct = AddLossJct(15, 8, {});
  auto& h = *jct.TypedSlot<CJctHeatExch>(15);
  COMPDATA::RawDataManager().CreateRawDataSet("HR1");
  std::string key = "HR1";
  // Heat rate curve type 2 uses a data set, so the existing key stays and junction 8 is noted as
  // its user. Type 3 below releases it.
  h.HeatRateCurveFitType = 2;
  h.UpdateHeatRateRawDataRefs(key, 8);
  EXPECT_EQ("HR1", key);
  EXPECT_TRUE(COMPDATA::RawDataManager().IsObjectReferenced("HR1", 8));
  h.HeatRateCurveFitType = 3;
  h.UpdateHeatRateRawDataRefs(key, 8);
  EXPECT_EQ("None", key);
  EXPECT_FALSE(COMPDATA::RawDataManager().IsObjectReferenced("HR1", 8));
  key = "Missing";
  h.HeatRateCurveFitType = 1;
  h.UpdateHeatRateRawDataRefs(key, 8);
  // A curve type alone is not enough: without a data set of that name the key is reset.
  EXPECT_EQ("None", key);
}

}  // namespace

namespace {

TEST_F(LossCompShared, LoadFlagHoldsTheBaseAreaBack) {
  CJctCommon& jct = AddLossJct(5, 9, {});
  CJctType& areaChange = *jct.SpecificJunctionType();
  areaChange.SetLoadFlagForObj(true);
  areaChange.SetBaseAreaType(3);
  areaChange.SetBaseAreaUnits("feet");
  areaChange.SetBaseAreaValue(2.0f);
  // While the flag is on, kind, units and value are taken but the area is not worked out and stays
  // 0.
  EXPECT_EQ(0.0f, areaChange.BaseAreaSqFt());
  areaChange.SetLoadFlagForObj(false);
  // Setting the same value again after loading is what brings the area up to date: a diameter of 2
  // ft gives pi ft2.
  areaChange.SetBaseAreaValue(2.0f);
  EXPECT_FLOAT_EQ(3.1415927f, areaChange.BaseAreaSqFt());
  // The orifice sets and restores its flag only inside its own readers.
  CJctCommon& orificeJct = AddLossJct(12, 10, {});
  CJctType& orifice = *orificeJct.SpecificJunctionType();
  orifice.SetLoadFlagForObj(true);
  orifice.SetBaseAreaType(3);
  orifice.SetBaseAreaUnits("feet");
  orifice.SetBaseAreaValue(2.0f);
  // For an orifice the flag set from outside does not hold the area back, so callers cannot rely
  // on it alike for both types.
  EXPECT_FLOAT_EQ(3.1415927f, orifice.BaseAreaSqFt());
}

}  // namespace
