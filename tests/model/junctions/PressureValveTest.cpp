// The check valve and relief valve junction types: defaults, records and their first layout,
// scenario merge, copying, global edit changes, checks, the variable-Cv curve and solver values.
#include "tests/model/junctions/ValveTestSupport.h"

#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctReliefValve.h"

namespace {

using PressureValveTest = ValveFixture;

// Runs check and relief valves, some on their own and some placed in junctions with pipes, and
// compares their records, messages and solver numbers with expected values. The record tests build
// a line, parse it into a fresh valve and build it again, so one string comparison covers the
// whole layout. The checks and the solver set-up work from what the valve holds at that moment, so
// loss type, pressures and curve points are set before the call and changed step by step between
// calls. Preferences, system properties and raw data curves are global, so the order in which a
// test fills them matters.
int FieldCount(const std::string& text) {
  int commas = 0;
  for (char c : text) commas += c == ',' ? 1 : 0;
  return commas;
}

// Parses one record into a valve. Parsing starts at position 2 because a record opens with a
// comma. Position and error flag are locals that are dropped afterwards, so a caller judges the
// result from the valve's fields or from the record it builds next.
template <class T>
void Read(T& valve, const std::string& text, std::int16_t version, bool componentOnly = false) {
  std::int32_t position = 2;
  int errFlag = 0;
  valve.ParseJctTypeData(text, position, 0, componentOnly, version, errFlag);
}

// Collects the property lines into one string, each closed by a semicolon, so a test can compare
// their wording and order at once. The line number goes in by reference: the valve moves it on and
// sets it back to 0 when the list is finished.
std::string Lines(CJctLossValve& valve) {
  std::string all;
  std::int16_t line = 0;
  for (;;) {
    std::string text;
    valve.GetPropertyDefinedString(line, 2, false, text);
    // Text delivered by the call that returns 0 is not part of the list, so this test has to come
    // before the append.
    if (line == 0) break;
    all += text + ";";
  }
  return all;
}

TEST_F(PressureValveTest, DefaultsFollowTheInputPreferences) {
  CJctReliefValve relief;
  std::string name;
  // Starting the condition at 9 proves that the call writes it, since the expected 0 could
  // otherwise be a value left untouched.
  std::int16_t maxPipes = 0, condition = 9;
  relief.InitializeJctType(name, maxPipes, condition);
  EXPECT_EQ(name, "Relief Valve");
  EXPECT_EQ(maxPipes, 2);
  EXPECT_EQ(condition, 0);
  EXPECT_EQ(relief.ValveType, 1);
  EXPECT_EQ(relief.MaxGraphX, -1.0f);
  EXPECT_EQ(relief.CrackPressureUnits, "None");
  EXPECT_EQ(relief.JctCostDBDesc, "NA");
  EXPECT_EQ(relief.TransientSpecialCondition, -1);
  EXPECT_FALSE(relief.JctSupportsTransientData);

  // The preferences have to be in place before Fresh, which is where the valve picks up its
  // pressure, flow and re-open types.
  COMPDATA::InputPrefs.HGLPressure = 1;
  COMPDATA::InputPrefs.FlowRateType = 1;
  CJctCheckValve check;
  Fresh(check);
  EXPECT_EQ(check.PressureType, 1);
  EXPECT_EQ(check.FlowType, 1);
  EXPECT_EQ(check.DeltaPressureType, 1);
  EXPECT_EQ(check.GetCustomHeader(), "[Check Valve List]");
}

TEST_F(PressureValveTest, ReliefRecordRoundTrips) {
  CJctReliefValve a;
  Fresh(a);
  a.ValveType = 2;
  a.CrackPressureType = 1;
  a.CrackPressure = 50.0f;
  a.CrackPressureUnits = "psid";
  a.BackPressure = 14.7f;
  a.BackPressureUnits = "psia";
  a.Constraints.AddConstraint("C,1");
  a.FD = 0.1f;
  a.SetIDUnits("inches");
  const std::string text = a.BuildJctTypeData(false);
  // Both types are taken from the valve itself, so the expected text does not depend on which
  // preferences are in force.
  const std::string p = std::to_string(a.PressureType), f = std::to_string(a.FlowType);
  // Valve type 2 comes first, then the loss type, six curve fields, the count 5 with five
  // constants, and the valve state. Cracking type, value and units and the back pressure with its
  // units follow. With one-digit types the literal has 64 characters, so the cut at 60 stops after
  // the comma that follows the last 0, and the closing None is not compared.
  EXPECT_EQ(text.substr(0, 60), (",2,0," + p + ",None," + f + ",None,-1,1,5,0,0,0,0,0,0,1,50,psid,14.7,psia,0,None").substr(0, 60));
  CJctReliefValve b;
  Fresh(b);
  Read(b, text, 2);
  // Building the record again and comparing the whole text catches a field that was skipped,
  // shifted or given another number format, without naming each one.
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.Constraints.ConstraintName(1), "C,1");
  EXPECT_EQ(FieldCount(a.BuildJctTypeData(true)), FieldCount(text) - 4);  // no level, count, name, cost
}

TEST_F(PressureValveTest, ReliefFirstLayoutHeldTheAbsoluteSetPressure) {
  struct Case {
    std::int16_t valveType, crackType;
    float crack;
    std::string crackUnits;
    float back;
    std::string backUnits;
    float expected;
    std::string expectedUnits;
  };
  // The back pressure is subtracted from the old value: 100 psia less 20 psia gives 80, and the
  // units turn from psia to psid because a difference is no longer absolute. A head keeps its
  // units, so 30 feet less 10 feet gives 20 feet. Valve type 1, and a pressure whose units are
  // None, end with 0 and None.
  const Case cases[] = {{2, 1, 100.0f, "psia", 20.0f, "psia", 80.0f, "psid"},
                        {1, 1, 100.0f, "psia", 20.0f, "psia", 0.0f, "None"},
                        {2, 0, 30.0f, "feet", 10.0f, "feet", 20.0f, "feet"},
                        {3, 1, 100.0f, "None", 20.0f, "psia", 0.0f, "None"}};
  for (const Case& c : cases) {
    CJctReliefValve source;
    Fresh(source);
    source.ValveType = c.valveType;
    source.CrackPressureType = c.crackType;
    source.CrackPressure = c.crack;
    source.CrackPressureUnits = c.crackUnits;
    source.BackPressure = c.back;
    source.BackPressureUnits = c.backUnits;
    CJctReliefValve read;
    Fresh(read);
    // The text is written in the present layout but read as version 0. The field positions
    // therefore agree, and only the meaning of the cracking pressure differs between the two
    // readings.
    Read(read, source.BuildJctTypeData(false), 0);
    EXPECT_NEAR(read.CrackPressure, c.expected, 1e-3) << c.valveType << c.crackUnits;
    EXPECT_EQ(read.CrackPressureUnits, c.expectedUnits);
  }
}

TEST_F(PressureValveTest, CheckRecordAndItsFirstLayout) {
  // The first layout below carries no re-open units, so the psid expected from it has to come from
  // this preferred unit.
  COMPDATA::InputPrefs.PreferredUnits[Units::kPressureDiff] = "psid";
  CJctCheckValve a;
  Fresh(a);
  a.DeltaPressureType = 1;
  a.DeltaPressure = 2.5f;
  a.DeltaPressureUnits = "psid";
  a.FL = 0.7f;
  const std::string text = a.BuildJctTypeData(false);
  CJctCheckValve b;
  Fresh(b);
  Read(b, text, 2);
  EXPECT_EQ(b.BuildJctTypeData(false), text);

  // The component form: the re-open type follows the loss-multiplier set directly.
  const std::string component = a.BuildJctTypeData(true);
  EXPECT_NE(component.find(",None,None,None,1,2.5,psid,"), std::string::npos) << component;

  // The first layout has no re-open fields: FD follows the cost text.
  CJctCheckValve old;
  Fresh(old);
  old.DeltaPressureType = 1;
  std::string v0 = text;
  // Cuts exactly three fields, the re-open type, value and units. If the writer ever formats them
  // differently, find returns npos and replace throws, so the test stops here and does not go on
  // with an unchanged record.
  v0.replace(v0.find(",1,2.5,psid"), std::string(",1,2.5,psid").size(), "");
  Read(old, v0, 0);
  EXPECT_EQ(old.DeltaPressure, 0.0f);
  EXPECT_EQ(old.DeltaPressureUnits, "psid");
  // FL lies beyond the removed fields. It arrives as 0.7 only if the version 0 reader does not
  // step over three fields that are not there.
  EXPECT_EQ(old.FL, 0.7f);
  // An old record is written back in the present layout, so it gains the three re-open fields.
  EXPECT_EQ(FieldCount(old.BuildJctTypeData(false)), FieldCount(v0) + 3);
}

TEST_F(PressureValveTest, ScenarioMergeOfBothTypes) {
  CJctReliefValve parent;
  Fresh(parent);
  CJctReliefValve child;
  Fresh(child);
  child.CrackPressure = 12.0f;
  child.CrackPressureUnits = "psid";
  const std::string parentLine = parent.BuildJctTypeData(false);
  const std::string childLine = child.BuildJctTypeData(false);
  // Each merge starts with its own positions and versions, because they are passed by reference
  // and may be moved by the call. The version argument applies to the valve's own record only,
  // while the parent's record is always given as version 2. The source flag is cleared first so
  // that a 1 from an earlier merge cannot show through.
  auto merge = [](auto& v, int action, const std::string& own, const std::string& par, std::int16_t app,
                  std::int16_t version, int& source) {
    std::int32_t p1 = 2, p2 = 2;
    std::int16_t v1 = version, v2 = 2;
    source = 0;
    return v.BuildJctTypeScenarioData(action, p1, own, p2, par, 0, source, "Child", app, v1, v2);
  };
  int source = 0;
  // Action 2 reduces the child's record to what differs from the parent, and the flag becomes 1
  // because the cracking pressure does differ. Action 1 then rebuilds the full child line from
  // that difference and the parent, so the two actions must stay inverse to each other.
  const std::string difference = merge(child, 2, childLine, parentLine, 11, 2, source);
  EXPECT_EQ(source, 1);
  EXPECT_EQ(merge(child, 1, difference, parentLine, 11, 2, source), childLine);
  // Action 4 is run for its effect on the valve, so its return value is ignored. Only item 107 is
  // credited to the child, because the cracking pressure is all that was changed; item 108 stays
  // without an origin.
  merge(child, 4, difference, parentLine, 11, 2, source);
  EXPECT_EQ(child.DataOrigin(107), "Child");
  EXPECT_EQ(child.DataOrigin(108), "");
  // Compared as components: fields 1 to 23 and 28 to 31.
  const std::string component = parent.BuildJctTypeData(true);
  EXPECT_EQ(FieldCount(merge(child, 3, component, component, 11, 2, source)), FieldCount(component));

  // A check valve record of product 6, version 1: a leading field and five fields after the
  // valve state that the present layout does not have.
  CJctCheckValve checkParent;
  Fresh(checkParent);
  const std::string present = checkParent.BuildJctTypeData(false);
  std::string older = ",X" + present;
  const std::size_t afterState = [&] {  // after the mark, the loss type, 6 curve fields, the
    std::size_t pos = 0;                 // count, 5 constants and the valve state
    // Each pass moves to the start of the next field. Pass 1 lands on the X, pass 2 on the loss
    // type, passes 3 to 8 on the curve fields, pass 9 on the count, passes 10 to 14 on the
    // constants, pass 15 on the valve state and pass 16 on the field after it. A different number
    // of default constants would shift this count.
    for (int i = 0; i < 16; ++i) pos = older.find(',', pos) + 1;
    return pos;
  }();
  // Letters are inserted so that a reader that fails to skip these five fields cannot produce the
  // present record by chance.
  older.insert(afterState, "a,b,c,d,e,");
  const std::string merged = merge(checkParent, 1, older, present, 6, 1, source);
  EXPECT_EQ(merged, present);
}

TEST_F(PressureValveTest, CopyingBetweenJunctions) {
  // The two areas differ so that the result tells which one a base area type picks for pipe 1.
  valveHost.Areas[1] = 0.4f;
  valveHost.Reduced[1] = 0.1f;
  CJctCommon& from = AddTyped(10, 1);
  CJctCheckValve& a = Type<CJctCheckValve>(from);
  a.LossType = 2;
  a.SetCurveFitConstant(0, 3.0f);
  a.RestrictedArea = 2.0f;
  a.DeltaPressureUnits = "psid";
  a.Constraints.AddConstraint("Low");

  CJctCommon& to = AddTyped(10, 2, {1, -2});
  CJctCheckValve& b = Type<CJctCheckValve>(to);
  // A copy with 6 takes the curve constants but leaves the loss type and the restricted area at 0.
  // The copy with 0 further down then brings over the rest, including units and constraints.
  b.CopyJctTypeFrom(from, 6);
  EXPECT_EQ(b.CurveFitConstant(0), 3.0f);
  EXPECT_EQ(b.LossType, 0);
  EXPECT_EQ(b.RestrictedArea, 0.0f);
  b.CopyJctTypeFrom(from, 0);
  EXPECT_EQ(b.LossType, 2);
  EXPECT_EQ(b.RestrictedArea, 2.0f);
  EXPECT_EQ(b.DeltaPressureUnits, "psid");
  EXPECT_EQ(b.Constraints.ConstraintName(1), "Low");
  EXPECT_FLOAT_EQ(b.BaseAreaSqFt(), 0.4f);  // base type 0: the unreduced area
  b.SetBaseAreaType(4);
  EXPECT_FLOAT_EQ(b.BaseAreaSqFt(), 0.1f);

  // From a valve: nothing copied, the base area recomputed.
  CJctCommon& valve = AddTyped(8, 3);
  Type<CJctValve>(valve).LossType = 1;
  b.SetBaseAreaType(0);
  // A stale area of 7 is planted so that the 0.4 expected after the copy can only come from a new
  // calculation. Likewise the source has loss type 1, so a wrongly copied type would replace the
  // 2.
  b.SetBaseAreaSqFt(7.0f);
  b.CopyJctTypeFrom(valve, 0);
  EXPECT_EQ(b.LossType, 2);
  EXPECT_FLOAT_EQ(b.BaseAreaSqFt(), 0.4f);
}

TEST_F(PressureValveTest, GlobalEditChanges) {
  CJctReliefValve relief;
  Fresh(relief);
  CJctCheckValve check;
  Fresh(check);
  relief.ValveType = 3;
  // In this test 0 means the change was made, 3 that the parameter does not apply to the valve as
  // it is set, 4 that the value is refused and 5 that the kind of change is unknown. The relief
  // valve answers 2 to parameter 1000, which the check valve accepts.
  EXPECT_EQ(relief.ChangeJctSpecificParams(2101, 1, 5.0f, 0, ""), 3);
  relief.ValveType = 1;
  EXPECT_EQ(relief.ChangeJctSpecificParams(2102, 1, 5.0f, 0, ""), 3);
  relief.CrackPressureUnits = "psig";
  EXPECT_EQ(relief.ChangeJctSpecificParams(2101, 1, -3.0f, 0, ""), 0);  // above vacuum
  EXPECT_EQ(relief.CrackPressure, -3.0f);
  // With an atmosphere of about 14.7 psi, -3 psig is still about 11.7 psia, whereas -30 psig would
  // fall below zero absolute pressure and is refused.
  EXPECT_EQ(relief.ChangeJctSpecificParams(2101, 1, -30.0f, 0, ""), 4);
  EXPECT_EQ(relief.ChangeJctSpecificParams(2101, 7, 1.0f, 0, ""), 5);
  EXPECT_EQ(relief.ChangeJctSpecificParams(1000, 1, 1.0f, 0, ""), 2);

  check.LossType = 2;
  EXPECT_EQ(check.ChangeJctSpecificParams(1000, 1, 1.0f, 0, ""), 3);
  check.LossType = 0;
  // A loss value of 0 is refused for loss type 0 but accepted for loss type 1, so the limit
  // depends on the loss type.
  EXPECT_EQ(check.ChangeJctSpecificParams(1000, 1, 0.0f, 0, ""), 4);
  check.LossType = 1;
  EXPECT_EQ(check.ChangeJctSpecificParams(1000, 1, 0.0f, 0, ""), 0);
  EXPECT_EQ(check.ChangeJctSpecificParams(1000, 3, 50.0f, 0, ""), 0);  // 0 scaled stays 0
  check.SetLossValueUser(2.0f);
  // Change kind 3 raises the value by a percentage: 2 plus 50 percent gives 3, and the solver
  // value follows at once.
  EXPECT_EQ(check.ChangeJctSpecificParams(1000, 3, 50.0f, 0, ""), 0);
  EXPECT_EQ(check.SolverLossValue(), 3.0f);
  for (std::int16_t condition : {1, 3}) {
    EXPECT_EQ(relief.ChangeJctSpecificParams(4, 0, 0.0f, condition, ""), 4);
    EXPECT_EQ(check.ChangeJctSpecificParams(4, 0, 0.0f, condition, ""), 4);
  }
  EXPECT_EQ(check.ChangeJctSpecificParams(4, 0, 0.0f, 2, ""), 0);
  EXPECT_EQ(check.ChangeJctSpecificParams(5, 11, 0.0f, 3, ""), 0);
  EXPECT_EQ(check.OptimizeFlag(), 3);
  // Change kind 11 has just set the flag to 3, and kind 12 with 2 would take it to 3 + 2 = 5.
  EXPECT_EQ(check.ChangeJctSpecificParams(5, 12, 0.0f, 2, ""), 4);  // 5 is not offered
}

TEST_F(PressureValveTest, ConnectionChecks) {
  // The sign of a pipe number gives its direction at the junction. A check valve and a relief
  // valve of type 1 need one pipe of each sign. Type 2 accepts a single positive pipe and refuses
  // a single negative one, while type 3 passes with two positive pipes or with none.
  const struct {
    std::int16_t type, valveType;
    std::vector<std::int16_t> pipes;
    bool ok;
  } cases[] = {{10, 0, {3, -4}, true}, {10, 0, {3, 4}, false},  {10, 0, {3}, false},
               {21, 2, {-7}, false},   {21, 2, {7}, true},      {21, 3, {7, 8}, true},
               {21, 3, {}, true},      {21, 1, {7, -8}, true},  {21, 1, {7}, false}};
  std::int16_t number = 1;
  for (const auto& c : cases) {
    CJctCommon& jct = AddTyped(c.type, number++, c.pipes, true);
    if (c.type == 21) Type<CJctReliefValve>(jct).ValveType = c.valveType;
    EXPECT_EQ(jct.SpecificJunctionType()->JctConnectionsOK(jct), c.ok) << number;
  }
}

TEST_F(PressureValveTest, PropertyChecks) {
  CJctCommon& jct = AddTyped(10, 1, {1, -2});
  CJctCheckValve& check = Type<CJctCheckValve>(jct);
  EXPECT_FALSE(check.JctPropertiesOK(jct, false));
  EXPECT_EQ(Lines(check), "Loss Value = Undefined;Delta Pressure to Reopen = Undefined;");
  CJctCommon& second = AddTyped(10, 2, {1, -2});
  CJctCheckValve& k = Type<CJctCheckValve>(second);
  k.LossType = 1;
  k.DeltaPressureUnits = "psid";
  // Base area type 3 needs an area of its own, and none is entered. That adds a third line to the
  // list and makes the check fail although the other two properties are defined.
  k.SetBaseAreaType(3);
  EXPECT_FALSE(k.JctPropertiesOK(second, false));
  EXPECT_EQ(Lines(k), "Loss Value = Defined;Delta Pressure to Reopen = Defined;Base Area = Undefined;");
  CJctCommon& third = AddTyped(10, 3, {1, -2});
  CJctCheckValve& variable = Type<CJctCheckValve>(third);
  variable.LossType = 2;
  variable.DeltaPressureUnits = "psid";
  // One constant other than zero is enough for loss type 2, even with the first two constants
  // still 0.
  variable.SetCurveFitConstant(2, 0.5f);
  EXPECT_TRUE(variable.JctPropertiesOK(third, false));

  CJctCommon& exit = AddTyped(21, 4, {1});
  CJctReliefValve& relief = Type<CJctReliefValve>(exit);
  relief.ValveType = 2;
  relief.SetLossValueUser(3.0f);
  EXPECT_FALSE(relief.JctPropertiesOK(exit, false));
  // Undefined and defined properties are both listed, so the order of the lines is part of what is
  // compared.
  EXPECT_EQ(Lines(relief), "Cracking Pressure = Undefined;Back Pressure = Undefined;Loss Value = Defined;");
}

TEST_F(PressureValveTest, VariableCvDataAgainstTheCrackingPressure) {
  CJctCommon& jct = AddTyped(21, 1, {1, -2});
  CJctReliefValve& relief = Type<CJctReliefValve>(jct);
  relief.LossType = 5;
  relief.PressureType = 1;
  relief.PressureUnits = "psid";
  std::string message;
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "Variable Cv data not entered.");
  jct.RawDataFileName = "RDS1";
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS1");
  // Curves are counted from one, so this is RDS1 only as long as the manager held no curve before.
  CRawDataSet& set = *manager.RawDataSet(1);
  // The curve exists but is still empty, yet the missing cracking pressure is reported first. Only
  // when that is entered does the empty curve give its own message.
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "Cracking pressure not entered.");
  relief.CrackPressureType = 1;
  relief.CrackPressure = 10.0f;
  relief.CrackPressureUnits = "psid";
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "Variable Cv data not entered.");
  set.AddXYData(0.0f, 2.0f, 1, 0);
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "First Cv data point must be zero, but is set to: 2");
  // New points are added to those already there, so the curve has to be emptied before the wrong
  // first point can be replaced.
  set.ClearAllXYData();
  set.AddXYData(0.0f, 0.0f, 1, 0);
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "No positive Cv data.");
  // Cv is still zero at 10 and positive at 20, so the valve opens at 10 psid, the last point with
  // zero Cv. That equals the cracking pressure of 10 and passes, whereas the 12 set below does
  // not.
  set.AddXYData(10.0f, 0.0f, 1, 0);
  set.AddXYData(20.0f, 5.0f, 1, 0);
  EXPECT_TRUE(relief.VariableCvOK(&jct, message));
  EXPECT_TRUE(relief.JctPropertiesOK(jct, false));
  relief.CrackPressure = 12.0f;
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "Inconsistent data. Cracking pressure= 12 psid. Pressure at zero Cv= 10 psid. These values must be equal.");
  EXPECT_FALSE(relief.JctPropertiesOK(jct, false));
  EXPECT_NE(Lines(relief).find("Inconsistent data."), std::string::npos);

  // A cracking head against a pressure curve goes through the density.
  relief.CrackPressureType = 0;
  // A head of 23.09 feet at 62.37 lbm/ft3 is 23.09 x 62.37 / 144, or about 10 psi, which matches
  // the curve. Until a density is given the conversion cannot agree and the check fails.
  relief.CrackPressure = 23.09f;
  relief.CrackPressureUnits = "feet";
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "The cracking pressure difference and Cv vs. DH are not consistent.");
  COMPDATA::SysProps.FluidDensity = 62.37f;
  COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
  EXPECT_TRUE(relief.VariableCvOK(&jct, message)) << message;
  // With properties that vary, the density entered for the first pipe's fluid counts, whether or
  // not a run has solved the pipe's density yet.
  COMPDATA::SysProps.PropertyVariation = 1;
  const std::int16_t inlet = jct.PipeIndex(1);
  valveHost.Density[inlet] = 0.0f;
  EXPECT_FALSE(relief.VariableCvOK(&jct, message));
  EXPECT_EQ(message, "The cracking pressure difference and Cv vs. DH are not consistent.");
  valveHost.EnteredDensity[inlet] = 62.37f;
  EXPECT_TRUE(relief.VariableCvOK(&jct, message)) << message;
  // At a density of 50 the same head would be only about 8 psi and would miss the 10 of the curve,
  // so a pass here shows that the entered density is the one used.
  valveHost.Density[inlet] = 50.0f;
  EXPECT_TRUE(relief.VariableCvOK(&jct, message)) << "a solved density does not move the check: " << message;
  // These settings are global and would carry over into whatever runs next in the same process.
  COMPDATA::SysProps.PropertyVariation = 0;
  COMPDATA::SysProps.FluidDensityUnits = "None";
}

TEST_F(PressureValveTest, SolverSetUp) {
  CJctCommon& jct = AddTyped(10, 1, {1, -2});
  jct.SetFluidDensity(62.4f);
  CJctCheckValve& check = Type<CJctCheckValve>(jct);
  check.LossType = 1;
  check.SetLossValueUser(0.5f);
  check.DeltaPressureType = 0;
  check.DeltaPressure = 10.0f;
  check.DeltaPressureUnits = "feet";
  check.SetupInitialSolverData(0);
  // The re-open head is converted to a pressure with the junction's density: 10 feet x 62.4 / 144
  // = 4.3333 psi.
  EXPECT_NEAR(check.DeltaPressureSolver, 4.3333f, 1e-3);
  check.SetSolverLossValue(0.8);
  EXPECT_EQ(check.SolverLossValue(), 0.8f);
  check.LossType = 3;
  check.SetSolverLossValue(0.9);
  // With loss type 3 the new value is ignored and the 0.8 accepted under loss type 1 remains.
  EXPECT_EQ(check.SolverLossValue(), 0.8f);

  CJctCommon& rv = AddTyped(21, 2, {1, -2});
  rv.SetFluidDensity(62.375f);
  rv.RawDataFileName = "RDS1";
  CRawDataManager& manager = COMPDATA::RawDataManager();
  manager.CreateRawDataSet("RDS1");
  CRawDataSet& set = *manager.RawDataSet(1);
  set.AddXYData(0.0f, 0.0f, 1, 0);
  set.AddXYData(16.0f, 10.0f, 1, 0);
  CJctReliefValve& relief = Type<CJctReliefValve>(rv);
  relief.LossType = 5;
  relief.PressureType = 1;
  relief.PressureUnits = "psid";
  // A leftover pressure drop is planted to show that the set-up clears it.
  relief.DPValve = 3.0f;
  relief.SetupInitialSolverData(0);
  EXPECT_EQ(relief.DPValve, 0.0f);
  // The largest flow comes from the last curve point, as Cv times the square root of the pressure
  // drop at a specific gravity of one: 10 x sqrt(16) = 40.
  EXPECT_NEAR(relief.MaxFlow, 40.0f, 1e-3);
  EXPECT_EQ(relief.MaxCv, 10.0f);
  EXPECT_EQ(relief.RawDataSetCv()->NumDataPoints(), 2);
  EXPECT_EQ(relief.RawDataSetCv()->XUnits, "psid");
  // The second curve gives a smaller flow, 10 x sqrt(4) = 20. A set-up that kept the larger of the
  // old and new maximum would still show 40.
  set.ClearAllXYData();
  set.AddXYData(0.0f, 0.0f, 1, 0);
  set.AddXYData(4.0f, 10.0f, 1, 0);
  relief.SetupInitialSolverData(0);
  EXPECT_NEAR(relief.MaxFlow, 20.0f, 1e-3);

  // The units start as x so that the empty string expected next proves they were cleared. A
  // variable Cv has no single value to report, hence the 0.
  std::string units = "x";
  float solverValue = 0.0f;
  EXPECT_EQ(relief.GetSolverValueInUserUnits(1, 0, units, solverValue), 0.0f);
  EXPECT_EQ(units, "");
  EXPECT_EQ(relief.GetSolverValueInUserUnits(2, 1, units, solverValue), 0.0f);
  relief.LossType = 0;
  relief.SetLossValueUser(30.0f);
  // The 35 goes to the solver side only. A transfer with false then writes it over the user's 30,
  // and one with true brings the 30 back, so the valve must hold on to the value the user entered.
  relief.TransferPLDAndVRKValuesToSolver(2, 0, 35.0f);
  EXPECT_EQ(relief.GetSolverValueInUserUnits(2, 0, units, solverValue), 35.0f);
  EXPECT_EQ(units, "None");
  relief.TransferSolverValuesToUser(0, 0, false);
  EXPECT_EQ(relief.LossValueUser(), 35.0f);
  relief.TransferSolverValuesToUser(0, 0, true);
  EXPECT_EQ(relief.LossValueUser(), 30.0f);
}

TEST_F(PressureValveTest, CurveReferencesOfAVariableCvValve) {
  CJctCommon& jct = AddTyped(21, 4);
  CJctReliefValve& relief = Type<CJctReliefValve>(jct);
  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  relief.LossType = 5;
  // The curve name is passed by reference and may be rewritten by the call, so the test hands over
  // a local copy and checks it afterwards.
  std::string key = "RDS1";
  relief.UpdateRawDataRefs(key, 4);
  EXPECT_EQ(key, "RDS1");
  // A constant loss needs no curve, so the junction drops its reference even though RDS1 still
  // exists.
  relief.LossType = 0;
  jct.RawDataFileName = "RDS1";
  jct.UpdateRawDataRefs();
  EXPECT_EQ(jct.RawDataFileName, "None");
}

TEST_F(PressureValveTest, LossDataCarriedOverOnAChangeOfType) {
  CJctValve valve;
  Fresh(valve);
  JctLossData data;
  EXPECT_FALSE(valve.GetLossDataForCopy(12, "None", data));  // a Cv valve gives nothing to others
  ASSERT_TRUE(valve.GetLossDataForCopy(10, "None", data));
  // With loss type 1 the same request for junction type 12 succeeds, so the refusal above depends
  // on the loss type as well as on the receiving type.
  valve.LossType = 1;
  valve.SetLossValueUser(2.5f);
  valve.AddLossMultiplier(1.0f, 1.2f, 3.0f);
  ASSERT_TRUE(valve.GetLossDataForCopy(12, "None", data));
  CJctCheckValve check;
  Fresh(check);
  check.SetLossDataFromCopy(data, "None", 4);
  EXPECT_EQ(check.LossType, 1);
  EXPECT_EQ(check.LossValueUser(), 2.5f);
  EXPECT_EQ(check.LossMultipliers()->NumDataPoints(), 1);

  // A variable-Cv relief valve gives a constant Cv: the last Cv of its curve.
  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  COMPDATA::RawDataManager().RawDataSet(1)->AddXYData(0.0f, 0.0f, 1, 0);
  COMPDATA::RawDataManager().RawDataSet(1)->AddXYData(20.0f, 7.5f, 1, 0);
  CJctReliefValve relief;
  Fresh(relief);
  relief.LossType = 5;
  relief.PressureType = 1;
  ASSERT_TRUE(relief.GetLossDataForCopy(8, "RDS1", data));
  EXPECT_EQ(data.lossType, 0);
  EXPECT_EQ(data.pressureUnits, "None");
  EXPECT_EQ(data.lossValueUser, 7.5f);
  // Without a curve there is no last Cv, and -1 is given. The same data object is used again, so
  // this also shows that the earlier 7.5 is overwritten.
  ASSERT_TRUE(relief.GetLossDataForCopy(8, "None", data));
  EXPECT_EQ(data.lossValueUser, -1.0f);

  float area = 0.0f;
  std::string units;
  relief.RestrictedArea = 3.0f;
  relief.RestrictedAreaUnits = "inches2";
  // The restricted area travels by its own pair of calls, apart from the loss data, and must keep
  // its units with it.
  ASSERT_TRUE(relief.GetRestrictedAreaForCopy(area, units));
  check.SetRestrictedAreaFromCopy(area, units);
  EXPECT_EQ(check.RestrictedArea, 3.0f);
  EXPECT_EQ(check.RestrictedAreaUnits, "inches2");
}

}  // namespace
