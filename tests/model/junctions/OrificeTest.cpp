// Orifice: computed loss of sharp- and round-edged orifices, checks, parameter changes, goal
// seek hand-over and the type part of the record.
#include <cmath>

#include "model/curves/CRawDataSet.h"
#include "tests/model/junctions/LossCompTestSupport.h"

namespace {

// Orifices are built between pipes of chosen areas, and their computed K, property checks,
// parameter changes, goal seek transfers and record text are compared with values worked out
// independently. Between adds the junction and keeps it in jct_, because the checks need the
// junction as well as its type object. A check is prepared by calling GetPropertyDefinedString
// with line -2; JctConnectionsOK and JctPropertiesOK then note what they find, and Undefined walks
// the resulting list. User-side and solver-side values are kept apart, and the solver side is
// filled by SetupInitialSolverData.
class OrificeTest : public LossCompFixture {
 protected:
  // An orifice between pipe 1 (in) and pipe 2 (out), both of the given plain area.
  CJctOrifice& Between(float area1, float area2) {
    jct_ = &AddLossJct(12, 10, {{1, area1}, {-2, area2}});
    return Type<CJctOrifice>(*jct_);
  }
  // Collects the names the last checks found undefined. Each call returns one entry and moves line
  // on; the call after the last entry sets line back to 0, which is why line is tested before the
  // text is stored. The second argument 0 picks the undefined entries, and true asks for bare
  // names without "= Undefined".
  static std::vector<std::string> Undefined(CJctOrifice& o) {
    std::vector<std::string> names;
    std::int16_t line = 0;
    std::string text;
    for (;;) {
      o.GetPropertyDefinedString(line, 0, true, text);
      if (line == 0) break;
      names.push_back(text);
    }
    return names;
  }
  CJctCommon* jct_ = nullptr;
};

// Expected K of a sharp-edged orifice, where a is the flow area over the upstream pipe area and b
// the same over the downstream one. Dividing by a squared refers K to the upstream velocity. For a
// = b = 0.5, t is 0.5 + 0.707 * 0.771 = 1.045, and K is 1.092 / 0.25, about 4.37. The ratio a must
// lie above 0 and not exceed 1.
double SharpK(double a, double b) {
  const double t = 1.0 - b + 0.707 * std::pow(1.0 - a, 0.375);
  return t * t / (a * a);
}

TEST_F(OrificeTest, ComputesItsLossOnceAreaAndPipesAreKnown) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.5f);
  EXPECT_EQ(0.0f, o.LossValueUser());  // no base area yet
  // No compute call is needed: setting the selector is enough to bring the user-side K up to date.
  o.SetBaseAreaType(0);                // the upstream pipe: s = 1
  EXPECT_NEAR(SharpK(0.5, 0.5), o.LossValueUser(), 1e-5);
  EXPECT_EQ(0.0f, o.LossValue(1));     // the solver side is computed at the run's start

  jct_->SetupInitialSolverData(0, false);  // the junction's run set-up ends with the type's
  EXPECT_NEAR(SharpK(0.5, 0.5), o.LossValue(1), 1e-5);
  // Goal seek moves the solver-side flow area; only the solver K follows.
  o.TransferPLDAndVRKValuesToSolver(2, 0, 0.25f);
  // Halving the flow area lifts K from about 4.37 to about 30.7, hence the wider tolerance.
  EXPECT_NEAR(SharpK(0.25, 0.25), o.LossValue(1), 1e-4);
  EXPECT_NEAR(SharpK(0.5, 0.5), o.LossValueUser(), 1e-5);
}

TEST_F(OrificeTest, LossReferredToAUserBaseArea) {
  // K refers to the velocity in the base area: a base area twice the inlet pipe's (reduced,
  // 0.5 ft2 here) area has a quarter of its velocity and so four times its K.
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.5f);
  o.SetBaseAreaType(2);
  o.SetBaseAreaUnits("feet2");
  o.SetBaseAreaValue(1.0f);
  EXPECT_FLOAT_EQ(2.0f, jct_->BaseAreaRatio());
  // The area ratio inside SharpK is still 0.5 / 1.0, taken from the full pipe area; the halved 0.5
  // ft2 enters only through the base area ratio. The result is 4 * 4.37, about 17.5.
  EXPECT_NEAR(4 * SharpK(0.5, 0.5), o.LossValueUser(), 1e-4);
}

TEST_F(OrificeTest, FlowAreaInLengthUnitsIsADiameter) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetFlowArea(3.0f);
  // The units arrive after the value, so the area has to be worked out again when they change: 3
  // inches are 0.25 ft, which gives about 0.049 ft2. With "None" no conversion is possible and the
  // area is 0.
  o.SetFlowAreaUnits("inches");
  EXPECT_NEAR(0.25 * 0.25 * 3.1415927 / 4, o.FlowAreaSqFt(), 1e-7);
  o.SetFlowAreaUnits("None");
  EXPECT_EQ(0.0f, o.FlowAreaSqFt());
}

TEST_F(OrificeTest, ExitOrificeDischargesIntoTheBackPressure) {
  jct_ = &AddLossJct(12, 10, {{1, 1.0f}});
  auto& o = Type<CJctOrifice>(*jct_);
  o.SetExitType(-1);
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.5f);
  o.SetBaseAreaType(0);
  // Discharge into the open acts like an endless downstream area, so b is practically 0. Then t is
  // 1.545 and K about 9.55, against 4.37 between two equal pipes.
  EXPECT_NEAR(SharpK(0.5, 1e-10), o.LossValueUser(), 1e-4);
  std::int16_t line = -2;
  std::string text;
  o.GetPropertyDefinedString(line, 0, true, text);
  // A single pipe is a complete connection once the orifice is an exit orifice.
  EXPECT_TRUE(o.JctConnectionsOK(*jct_));
  EXPECT_FALSE(o.JctPropertiesOK(*jct_, false));
  EXPECT_EQ(std::vector<std::string>{"Back Pressure"}, Undefined(o));
  const std::int16_t variation = COMPDATA::SysProps.PropertyVariation;
  // With this setting the back temperature is required too. Line -2 starts the list over, so the
  // "Back Pressure" noted by the first check is not listed twice.
  COMPDATA::SysProps.PropertyVariation = 3;
  line = -2;
  o.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_FALSE(o.JctPropertiesOK(*jct_, false));
  EXPECT_EQ((std::vector<std::string>{"Back Pressure", "Back Temperature"}), Undefined(o));
  EXPECT_EQ(0, o.ChangeJctSpecificParams(1202, 1, 60.0f, 0, ""));
  EXPECT_EQ(60.0f, o.BackTemperature);
  // The setting is global, so later tests would see the 3 if it stayed. The checks above are
  // EXPECTs, which carry on after a failure and so still reach this line; an ASSERT would return
  // before it.
  COMPDATA::SysProps.PropertyVariation = variation;
}

TEST_F(OrificeTest, RoundEdgedWithoutRadiusIsUndefinedButStillComputed) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.OrificeType = 1;
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.5f);
  o.SetBaseAreaType(0);
  // With no radius the factor is the square root of 0.5, or 0.70711, where the sharp-edged formula
  // has 0.707. That small gap moves K by about 0.0007, seven times the tolerance, so the test
  // still tells the two formulas apart.
  const double t = 0.5 + std::sqrt(0.5) * std::pow(0.5, 0.375);
  EXPECT_NEAR(t * t / 0.25, o.LossValueUser(), 1e-4);
  std::int16_t line = -2;
  std::string text;
  o.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_TRUE(o.JctConnectionsOK(*jct_));
  // Allowing extended results does not excuse the missing r/D.
  EXPECT_FALSE(o.JctPropertiesOK(*jct_, true));
  EXPECT_EQ(std::vector<std::string>{"r/D"}, Undefined(o));
}

TEST_F(OrificeTest, NewOrificeChecksAndTheListWalk) {
  jct_ = &AddLossJct(12, 10, {});
  auto& o = Type<CJctOrifice>(*jct_);
  EXPECT_EQ(0, o.OrificeType);
  EXPECT_EQ(1, o.LossType());
  std::int16_t line = -2;
  std::string text;
  o.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_FALSE(o.JctConnectionsOK(*jct_));
  EXPECT_FALSE(o.JctPropertiesOK(*jct_, false));
  line = -1;
  o.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(2, line);
  line = 0;
  o.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ("Pipe Connections = Undefined", text);
  o.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ("Flow Dimension = Undefined", text);
  o.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(0, line);
  EXPECT_EQ("", text);
  line = 0;
  // The second argument 1 switches the walk to the entries that are defined.
  o.GetPropertyDefinedString(line, 1, false, text);
  EXPECT_EQ("Loss Value = Defined", text);

  // Pipes in the same direction are no orifice connection.
  jct_ = &AddLossJct(12, 11, {{1, 1.0f}, {2, 1.0f}});
  EXPECT_FALSE(Type<CJctOrifice>(*jct_).JctConnectionsOK(*jct_));
}

TEST_F(OrificeTest, LossValueChecksByLossModel) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetFlowAreaUnits("feet2");
  struct Case { std::int16_t orificeType, lossType; float value; bool extended; bool ok; } const cases[] = {
      {2, 0, 0.0f, false, false},   // a discharge coefficient must be positive
      {2, 0, 0.6f, false, true},
      {0, 1, -1.0f, true, true},    // a negative computed K is allowed for extended results
      {0, 1, -1.0f, false, false},
      {2, 1, -1.0f, true, false},   // but never for a user's K
      {2, 3, 0.0f, false, false},   // no constants and no curve data
  };
  for (const Case& c : cases) {
    // The order matters: SetLossType may itself change OrificeType (loss type 3 makes it 2), so
    // the case's own type is assigned after it, and the value last.
    o.SetLossType(c.lossType);
    o.OrificeType = c.orificeType;
    o.SetLossValueUser(c.value);
    std::int16_t line = -2;
    std::string text;
    o.GetPropertyDefinedString(line, 0, true, text);
    EXPECT_EQ(c.ok, o.JctPropertiesOK(*jct_, c.extended)) << c.orificeType << " " << c.lossType << " " << c.value;
  }
  // The last case left loss type 3 without any data. One constant other than 0 is enough to define
  // the curve, even at index 2 with the lower ones still 0.
  o.SetCurveFitConstant(2, 1.0f);
  std::int16_t line = -2;
  std::string text;
  o.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_TRUE(o.JctPropertiesOK(*jct_, false));
  // Selector 2 needs a base area from the user, and none has been given, so this is now the only
  // thing undefined.
  o.SetBaseAreaType(2);
  line = -2;
  o.GetPropertyDefinedString(line, 0, true, text);
  EXPECT_FALSE(o.JctPropertiesOK(*jct_, false));
  EXPECT_EQ(std::vector<std::string>{"Base Area"}, Undefined(o));
}

TEST_F(OrificeTest, ParameterChanges) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetLossType(1);
  // Results: 0 is done, 2 an unknown parameter, 3 a parameter that does not apply to this orifice,
  // 4 a value out of range and 5 an unknown unit code. The cases run in order on one orifice, and
  // the last accepted ones leave the K of 2 and the optimize flag of 3 checked after the loop.
  struct Case { std::int16_t parameter, code; float single; std::int16_t integer; std::int32_t result; } const cases[] = {
      {1201, 1, 20.0f, 0, 3},  // back pressure of an orifice that is no exit orifice
      {1202, 1, 60.0f, 0, 3},
      {1200, 1, -1.0f, 0, 4},
      {1200, 9, 1.0f, 0, 5},
      {1200, 1, 0.0f, 0, 0},   // 0 is a valid K
      {1200, 1, 2.0f, 0, 0},
      {5, 11, 0.0f, 4, 4},
      {5, 11, 0.0f, 3, 0},
      {99, 1, 0.0f, 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.result, o.ChangeJctSpecificParams(c.parameter, c.code, c.single, c.integer, ""))
        << c.parameter << " " << c.code;
  }
  EXPECT_EQ(2.0f, o.LossValueUser());
  EXPECT_EQ(3, o.OptimizeFlag());
  // A curve loss turns the orifice into type 2, and a K can then no longer be set.
  o.SetLossType(3);
  EXPECT_EQ(2, o.OrificeType);
  EXPECT_EQ(3, o.ChangeJctSpecificParams(1200, 1, 1.0f, 0, ""));
  o.SetLossType(0);
  EXPECT_EQ(4, o.ChangeJctSpecificParams(1200, 1, 0.0f, 0, ""));  // a Cd must be positive
  // The back pressure refused in the table is accepted now that this is an exit orifice.
  o.SetExitType(-1);
  EXPECT_EQ(0, o.ChangeJctSpecificParams(1201, 2, 5.0f, 0, ""));
  EXPECT_EQ(5.0f, o.BackPressure);
}

TEST_F(OrificeTest, GoalSeekOnADiameterRestoresTheUsersArea) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetFlowAreaType(1);
  o.SetFlowAreaUnits("inches");
  o.SetFlowArea(3.0f);
  // This must come before the transfer, since it hands the user's values to the solver side that
  // goal seek then changes.
  o.SetupInitialSolverData(0);
  // Because the flow area is given as a diameter, the 0.5 becomes 0.25 * pi / 4, about 0.196 ft2,
  // and reads 6 inches in the user's units.
  o.TransferPLDAndVRKValuesToSolver(2, 0, 0.5f);  // a diameter in feet
  EXPECT_NEAR(0.25 * 3.1415927 / 4, o.FlowAreaSolver(), 1e-7);
  std::string units;
  float solver = 0.0f;
  EXPECT_NEAR(6.0, o.GetSolverValueInUserUnits(2, 0, units, solver), 1e-4);
  EXPECT_EQ("inches", units);
  EXPECT_EQ(0.0f, o.GetSolverValueInUserUnits(1, 0, units, solver));
  // With false the solver's 6 inches replace the user's value; with true the user's own 3 inches
  // come back, which are compared exactly.
  o.TransferSolverValuesToUser(2, 0, false);
  EXPECT_NEAR(6.0f, o.FlowArea(), 1e-4);
  o.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(3.0f, o.FlowArea());
}

// ---- record -------------------------------------------------------------------------------

std::string EmptyMultipliers() {
  // Lets the data set write its own empty table, so the record tests do not depend on that format.
  // Two Y groups and "None" units match what a new orifice holds.
  CRawDataSet set;
  set.ResetNumYGroups(2);
  set.XUnits = "None";
  set.SetYUnits(1, "None");
  set.SetYUnits(2, "None");
  return "," + set.BuildDataSetData(true);
}

TEST_F(OrificeTest, DefaultRecordPart) {
  COMPDATA::InputPrefs.HGLPressure = 1;
  COMPDATA::InputPrefs.FlowRateType = 1;
  jct_ = &AddLossJct(12, 10, {});
  const auto& o = Type<CJctOrifice>(*jct_);
  EXPECT_EQ(",0,1,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,0,None,-1,0,0,0,None" + EmptyMultipliers() +
                ",0,0,NA,0,1,0,None,0,None",
            o.BuildJctTypeData(false));
  // The custom form leaves out "0,0,NA", which are the optimize flag, the constraint count and the
  // cost description. The exit data follows the multipliers directly.
  EXPECT_EQ(",0,1,1,None,1,None,-1,1,5,0,0,0,0,0,0,None,0,0,None,-1,0,0,0,None" + EmptyMultipliers() +
                ",0,1,0,None,0,None",
            o.BuildJctTypeData(true));
}

TEST_F(OrificeTest, RecordPartRoundTrips) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetLossType(3);
  o.PressureUnits = "psid";
  o.FlowUnits = "gal/min";
  o.MaxGraphX = 120.5f;
  o.NumCurveFitConsts = 3;
  o.SetCurveFitConstant(0, 1.5f);
  o.SetCurveFitConstant(2, -2.25e-5f);
  o.RestrictedArea = 2.0f;
  o.RestrictedAreaUnits = "inches2";
  o.SetFlowAreaType(1);
  o.SetFlowArea(3.0f);
  o.SetFlowAreaUnits("inches");
  o.R_D = 0.1f;
  o.SetLossValueUser(0.62f);
  o.SetBaseAreaType(3);
  o.SetBaseAreaUnits("inches");
  o.SetBaseAreaValue(6.0f);
  o.LossMultipliers()->XUnits = "inches";
  o.AddLossMultiplier(2.0f, 1.0f, 0.5f);
  o.AddLossMultiplier(4.0f, 1.2f, 0.6f);
  o.SetOptimizeFlag(2);
  // The comma inside the name, like the one in the cost description, checks that such text is not
  // split into two fields when read back.
  o.AddConstraint("Max, velocity");
  o.AddConstraint("B");
  o.JctCostDBDesc = "Plant, 2026";
  o.SetExitType(-1);
  o.BackPressure = 14.7f;
  o.BackPressureUnits = "psia";
  o.BackTemperature = 70.0f;
  o.BackTemperatureUnits = "deg. F";
  const std::string text = o.BuildJctTypeData(false);

  for (bool custom : {false, true}) {
    // Adding junctions while o is in use works because the list holds pointers: it may grow and
    // move, but the junctions stay where they are.
    CJctCommon& copy = AddLossJct(12, static_cast<std::int16_t>(custom ? 12 : 11), {{1, 1.0f}, {-2, 1.0f}});
    auto& r = Type<CJctOrifice>(copy);
    const std::string line = "common" + o.BuildJctTypeData(custom) + ",next";
    // Positions count from 1. "common" takes six characters and the comma is the seventh, so
    // reading starts at 8. After parsing, the position must stand on the "n" of "next", hence the
    // - 1 for substr.
    std::int32_t position = 8;
    int err = 0;
    r.ParseJctTypeData(line, position, 0, custom, 2, err, 0);
    EXPECT_EQ(0, err);
    EXPECT_EQ(o.BuildJctTypeData(custom), r.BuildJctTypeData(custom));
    EXPECT_EQ("next", line.substr(static_cast<std::size_t>(position - 1)));
    EXPECT_EQ(2, r.OrificeType);
    EXPECT_EQ(3, r.NumCurveFitConsts);
    EXPECT_EQ(-2.25e-5f, r.CurveFitConstant(2));
    // The record holds 3 inches and 6 inches, not square feet, so these checks show that reading
    // also works out the areas again.
    EXPECT_NEAR(0.25 * 0.25 * 3.1415927 / 4, r.FlowAreaSqFt(), 1e-7);
    EXPECT_NEAR(0.5 * 0.5 * 3.1415927 / 4, r.BaseAreaSqFt(), 1e-7);
    EXPECT_FLOAT_EQ(12.000001f, r.LossMultDiamUnitFactor());
    EXPECT_EQ(-1, r.ExitTypeCode());
    EXPECT_TRUE(r.ExitType());
    if (!custom) {
      EXPECT_EQ(text, r.BuildJctTypeData(false));
      EXPECT_EQ("Max, velocity", r.ConstraintName(1));
      EXPECT_EQ("Plant, 2026", r.JctCostDBDesc);
    } else {
      EXPECT_EQ(0, r.NumConstraints());
    }
  }
}

TEST_F(OrificeTest, VersionZeroRecordEndsBeforeTheExitData) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  o.SetExitType(-1);
  const std::string line = o.BuildJctTypeData(false);
  CJctCommon& copy = AddLossJct(12, 11, {});
  auto& r = Type<CJctOrifice>(copy);
  std::int32_t position = 2;
  int err = 0;
  // The line does contain the exit type -1, but version 0 makes the parser stop before it, so the
  // default of 0 stays.
  r.ParseJctTypeData(line, position, 0, false, 0, err, 0);
  EXPECT_EQ(0, r.ExitTypeCode());
  EXPECT_FALSE(r.ExitType());
}

TEST_F(OrificeTest, HostileCountsAreBoundedByTheLine) {
  // The counts claim far more than the line holds (30000 constants, 32767 constraints), or are
  // negative. Whatever is read, the constants must stay within 0 to 5, and the constraints cannot
  // exceed the two names present.
  const std::string lines[] = {
      ",0,1,0,None,0,None,-1,1,30000,1,2",
      ",0,1,0,None,0,None,-1,1,-5,0,None",
      ",0,1,0,None,0,None,-1,1,5,0,0,0,0,0,0,None,0,0,None,0,0,0,None,RDS,1,2,None,None,None,0,32767,a,b",
      ",x,y,z",
      "",
  };
  for (const std::string& line : lines) {
    CJctCommon& jct = AddLossJct(12, 20, {});
    auto& r = Type<CJctOrifice>(jct);
    std::int32_t position = line.empty() ? 1 : 2;
    int err = 0;
    r.ParseJctTypeData(line, position, 0, false, 2, err, 0);
    EXPECT_LE(r.NumCurveFitConsts, 5) << line;
    EXPECT_GE(r.NumCurveFitConsts, 0) << line;
    EXPECT_LE(r.NumConstraints(), 2) << line;
    // Writing the record again goes through the stored counts, so a count out of step with its
    // data would show here.
    const std::string rebuilt = r.BuildJctTypeData(false);  // still a usable record
    EXPECT_FALSE(rebuilt.empty());
  }
}

TEST_F(OrificeTest, CopyAndCustomComparison) {
  CJctOrifice& o = Between(1.0f, 1.0f);
  CJctCommon& source = *jct_;
  o.SetLossType(2);
  o.FlowUnits = "ft/sec";
  o.SetCurveFitConstant(1, 4.0f);
  o.SetFlowAreaUnits("feet2");
  o.SetFlowArea(0.3f);
  o.AddConstraint("A");
  o.SetOptimizeFlag(3);
  o.JctCostDBDesc = "Costs";

  CJctCommon& target = AddLossJct(12, 30, {{3, 1.0f}, {-4, 1.0f}});
  auto& t = Type<CJctOrifice>(target);
  // Selector 6 brings over the loss data only; orifice type and flow area stay at the target's
  // defaults. Selector 0 further down copies those too, but leaves the cost description at "NA".
  t.CopyJctTypeFrom(source, 6);
  EXPECT_EQ("ft/sec", t.FlowUnits);
  EXPECT_EQ(4.0f, t.CurveFitConstant(1));
  EXPECT_EQ(0, t.OrificeType);
  EXPECT_EQ(0.0f, t.FlowArea());
  t.CopyJctTypeFrom(source, 0);
  EXPECT_EQ(2, t.OrificeType);
  EXPECT_EQ(0.3f, t.FlowArea());
  EXPECT_EQ(3, t.OptimizeFlag());
  EXPECT_EQ("A", t.ConstraintName(1));
  EXPECT_EQ("NA", t.JctCostDBDesc);
  EXPECT_FLOAT_EQ(0.5f, t.BaseAreaSqFt());

  // A computed K never counts as a difference from a database component.
  t.OrificeType = 0;
  // Five constants: the loss value is field 22, counting the empty text before the first comma.
  const std::string diff = std::string(21, ',') + "0.7,,";
  // The 0.7 is blanked but its commas stay, 21 before and 2 after, so the later fields keep their
  // places. For type 2 the loss is the user's own, and the text comes back unchanged.
  EXPECT_EQ(std::string(23, ','), t.RemoveNonCustomData(diff));
  t.OrificeType = 2;
  EXPECT_EQ(diff, t.RemoveNonCustomData(diff));
}

}  // namespace
