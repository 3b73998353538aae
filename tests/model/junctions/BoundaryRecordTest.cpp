// Whole junction record lines of the boundary and branching types, and the scenario merge of
// their type parts.
#include <algorithm>
#include <functional>

#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

// Writes junctions as record text, reads the text into a second junction and compares what comes
// back. The earlier tests work on whole lines from BuildData and ParseData, some edited first to
// carry an older data version or to stop early. The later ones call BuildJctTypeScenarioData on
// bare type parts, where mode 2 reduces a child to its differences from the parent and mode 4
// merges them back. AddTyped puts the junctions into the shared junction list, and references to
// them stay usable while more are added.
class BoundaryRecordTest : public BoundaryFixture {
 protected:
  // The type part of a junction's record line (what follows the common part's "-999").
  static std::string TypePart(const std::string& line) {
    const auto at = line.find(",-999");
    return at == std::string::npos ? std::string() : line.substr(at + 5);
  }
};

// The check compares texts, not fields: the copy must write exactly the line it was read from. A
// value that is dropped, shifted or rounded on reading therefore shows up without a separate
// expectation for each field.
TEST_F(BoundaryRecordTest, EveryTypeReadsItsWholeLineBack) {
  struct Case {
    std::int16_t type;
    std::vector<std::int16_t> pipes;
    std::function<void(CJctType&)> fill;
  };
  // The sign of a pipe number gives its direction: -5 is pipe 5 leaving the junction, 3 is pipe 3
  // entering it. The per-pipe setters take the 1-based entry instead, so SetK_In(3, ...) addresses
  // the third connected pipe, number 8.
  const std::vector<Case> cases = {
      {1, {3, -5, 8}, [](CJctType& t) {
         auto& b = dynamic_cast<CJctBranch&>(t);
         b.SetK_In(3, 2.5f);
         b.SetBoundaryFlow(4.0f);
         b.BoundaryFlowUnits = "gal/min";
         // The comma in the name would split the field if it were written as it stands, so this
         // case also covers the encoding of separators inside texts.
         b.FluidName = "Water, warm";
         b.AddTransientData(0, 0.0f, 4.0f);
         b.AddTransientData(0, 9.0f, 5.0f);
       }},
      {2, {-1, 2}, [](CJctType& t) {
         auto& r = dynamic_cast<CJctReservoir&>(t);
         r.SetPipeDepthElev(2, 3.0f);
         r.DepthUnits = "feet";
         r.ReservoirType = 1;
         r.LiquidElevation = 12.0f;
         r.LiquidElevationUnits = "feet";
         r.AddTankVolumeData(0.0f, 0.0f);
         r.AddTankVolumeData(10.0f, 100.0f);
         r.PressureMin = 2.0f;
         r.PressureMinUnits = "psia";
       }},
      {3, {-4}, [](CJctType& t) {
         auto& f = dynamic_cast<CJctFlowKnown&>(t);
         f.SetFlow(7.0f);
         f.FlowUnits = "lbm/sec";
         f.EditEvents().EventParameter[0] = 3;
       }},
      {4, {1, -2}, [](CJctType& t) {
         auto& p = dynamic_cast<CJctPressureKnown&>(t);
         p.SetElevationDelta(1, -2.0f);
         p.Pressure = 30.0f;
         p.PressureUnits = "psia";
         p.SetBaseAreaUnits("inches2");
       }},
      {7, {1, 2, -3}, [](CJctType& t) { dynamic_cast<CJctTeeWye&>(t).Angle = 45; }},
      {11, {6}, [](CJctType& t) { t.SetOptimizeFlag(2); }},
      {16, {1, 2}, [](CJctType& t) {
         auto& s = dynamic_cast<CJctSpray&>(t);
         s.SetK_Out(2, 0.3f);
         s.NumCurveFitConsts = 2;
         s.AddConstraint("Max flow");
         s.ExitPressureUnits = "psig";
       }},
      {19, {5, -6}, [](CJctType&) {}},
  };
  // Two numbers are used up per case, 10 and 11 for the first, 12 and 13 for the next, so source
  // and copy are created as different junctions.
  std::int16_t number = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CJctCommon& source = AddTyped(c.type, number++);
    for (std::int16_t p : c.pipes) source.AddPipe(p, false, true);
    // The values go in after the pipes, because an entry beyond the connected pipes does not take
    // a value.
    c.fill(*source.SpecificJunctionType());
    const std::string line = source.BuildData(false);
    CJctCommon& copy = AddTyped(c.type, number++);
    std::string error;
    ASSERT_TRUE(copy.ParseData(line, false, 0.0f, &error)) << error;
    EXPECT_EQ(copy.BuildData(false), line);
  }
}

// Lines of data version 1 describe an infinite reservoir at the junction's elevation: the
// elevation read from the same line, taken once the junction has its common part.
TEST_F(BoundaryRecordTest, OlderReservoirLineTakesTheElevationOfItsOwnLine) {
  CJctCommon& source = AddTyped(2, 10, {-1});
  source.SetElevationUnits("feet");
  source.SetElevation(250.0f);
  CJctReservoir& r = Type<CJctReservoir>(source);
  // Type 2 is written on purpose. The version 1 line must override it, and the read-back expects
  // 0, the infinite reservoir.
  r.ReservoirType = 2;
  r.DepthUnits = "feet";
  r.SetPipeDepthElev(1, 10.0f);
  std::string line = source.BuildData(false);
  // The fourth field of the common part is the data version.
  std::size_t at = 0;
  // Each pass moves to the character after the next comma, so three passes end at the start of the
  // fourth field. In "a,b,c,11,x" the position goes 2, 4, 6, and the replacement turns "11" into
  // "1" whatever its length.
  for (int comma = 0; comma < 3; ++comma) at = line.find(',', at) + 1;
  line.replace(at, line.find(',', at) - at, "1");
  CJctCommon& copy = AddTyped(2, 11);
  std::string error;
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f, &error)) << error;
  CJctReservoir& read = Type<CJctReservoir>(copy);
  EXPECT_EQ(read.ReservoirType, 0);
  // The source never sets a liquid elevation, so 250 can only come from the junction's own
  // elevation on the line. If the type part were converted before the common part was in place,
  // this value would be missing.
  EXPECT_FLOAT_EQ(read.LiquidElevation, 250.0f);
  EXPECT_EQ(read.LiquidElevationUnits, "feet");
  // The pipe is 10 ft below the surface: 250 - 10 = 240.
  EXPECT_NEAR(read.PipeElevFt(1, 0, true), 240.0f, 1e-3);
}

TEST_F(BoundaryRecordTest, ShorterAssignedPressureLineReadsItsMissingIntegersAsZero) {
  CJctCommon& source = AddTyped(4, 20, {-1});
  CJctPressureKnown& p = Type<CJctPressureKnown>(source);
  p.Pressure = 55.0f;
  p.PressureUnits = "psig";
  const std::string line = source.BuildData(false);
  // An older line ends with the elevation delta units: the optimization and transient fields
  // are not there.
  const std::size_t mark = line.find(",-999,");
  ASSERT_NE(mark, std::string::npos);
  // Adding 5 skips ",-999" but not the comma after it, so the head ends in "-999" and the type
  // part starts with a comma. The two can then be joined again without adding a separator.
  const std::string head = line.substr(0, mark + 5);
  const std::string typePart = line.substr(mark + 5);
  std::size_t at = 0;
  // Position 0 is the leading comma, so each pass lands on the comma that closes one more field.
  // After 17 passes the cut keeps 17 fields and no trailing comma.
  for (int field = 0; field < 3 + 14; ++field) at = typePart.find(',', at + 1);
  const std::string shorter = head + typePart.substr(0, at);
  CJctCommon& copy = AddTyped(4, 21);
  std::string error;
  // Running out of fields must not count as a parse error; the expectations below then show that
  // the absent integers became 0.
  ASSERT_TRUE(copy.ParseData(shorter, false, 0.0f, &error)) << error;
  CJctPressureKnown& read = Type<CJctPressureKnown>(copy);
  EXPECT_FLOAT_EQ(read.Pressure, 55.0f);
  EXPECT_EQ(read.PressureUnits, "psig");
  EXPECT_EQ(read.OptimizeFlag(), 0);
  EXPECT_EQ(read.Events().EventParameter[0], 0);
  EXPECT_EQ(read.Events().EventParameter[1], 0);
}

// The assigned flow, branch and spray read the type part with the field readers of the
// junction record: on an older line that ends before the optimization and transient fields, the
// integers the line no longer reaches read as 0, while the numbers and texts it holds are kept.
TEST_F(BoundaryRecordTest, ShorterLinesReadTheirMissingIntegersAsZero) {
  struct Case {
    std::int16_t type;
    std::function<void(CJctType&)> mark;  // puts "Cut" into the text field the shorter line keeps
    int fieldsAfterMark;                  // fields of the shorter line after that text
    std::function<std::string(CJctType&)> kept;
  };
  const std::vector<Case> cases = {
      {3, [](CJctType& t) { dynamic_cast<CJctFlowKnown&>(t).FluidName = "Cut"; }, 0,
       [](CJctType& t) { return dynamic_cast<CJctFlowKnown&>(t).FluidName; }},
      {1, [](CJctType& t) { dynamic_cast<CJctBranch&>(t).FluidName = "Cut"; }, 1,
       [](CJctType& t) { return std::string(dynamic_cast<CJctBranch&>(t).FluidName); }},
      {16, [](CJctType& t) { dynamic_cast<CJctSpray&>(t).ExitTemperatureUnits = "Cut"; }, 1,
       [](CJctType& t) { return dynamic_cast<CJctSpray&>(t).ExitTemperatureUnits; }},
  };
  std::int16_t number = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CJctCommon& source = AddTyped(c.type, number++, {-1});
    c.mark(*source.SpecificJunctionType());
    const std::string line = source.BuildData(false);
    // The search starts at the end of the common part, so only a text field of the type part can
    // match. Without the mark the result is npos and the assertion stops the test.
    std::size_t at = line.find(",Cut,", line.find(",-999,"));
    ASSERT_NE(at, std::string::npos);
    // Moves from the comma before "Cut" to the one after it. With 0 further fields the line ends
    // in "Cut", with 1 it ends one field later.
    at += 4;
    for (int field = 0; field < c.fieldsAfterMark; ++field) at = line.find(',', at + 1);
    const std::string shorter = line.substr(0, at);
    CJctCommon& copy = AddTyped(c.type, number++);
    std::string error;
    ASSERT_TRUE(copy.ParseData(shorter, false, 0.0f, &error)) << error;
    CJctType& read = *copy.SpecificJunctionType();
    EXPECT_EQ(c.kept(read), "Cut");
    // The event fields are reached through a base that the three types share, so the one loop
    // below serves them all. The cast gives null for a type without that base, hence the assertion
    // before it is used.
    const auto* transient = dynamic_cast<const CJctTransientData*>(&read);
    ASSERT_NE(transient, nullptr);
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(transient->Events().EventParameter[k], 0) << k;
      EXPECT_EQ(transient->Events().EventOperator[k], 0) << k;
      EXPECT_EQ(transient->Events().EventFirstLocation[k], 0) << k;
      EXPECT_EQ(transient->Events().EventSecondObject[k], 0) << k;
    }
  }
}

TEST_F(BoundaryRecordTest, ReservoirChildKeepsItsChangedFieldsOnly) {
  // One reservoir supplies both texts: its part is written before and after the tank area goes
  // from 10 to 25, so the two differ in that field alone.
  CJctCommon& parentJct = AddTyped(2, 10, {-1});
  CJctReservoir& parent = Type<CJctReservoir>(parentJct);
  parent.TankArea = 10.0f;
  parent.TankAreaUnits = "feet2";
  parent.SetK_In(1, 0.5f);
  const std::string parentPart = parent.BuildJctTypeData(false);
  parent.TankArea = 25.0f;
  const std::string childPart = parent.BuildJctTypeData(false);

  // Positions count characters from 1, and 2 is the first one after the leading comma. The calls
  // advance them by reference, so they must be set back to 2 before the next call.
  std::int32_t p1 = 2, p2 = 2;
  std::int16_t v1 = 2, v2 = 2;
  const std::string difference =
      parent.BuildJctTypeScenarioData(2, p1, childPart, 1, p2, parentPart, 1, 0, 0, "Child", 11, v1, 11, v2);
  EXPECT_NE(difference.find(",25,"), std::string::npos);
  EXPECT_EQ(difference.find("feet2"), std::string::npos) << "unchanged fields are left empty";

  // The merge runs on another reservoir, with another pipe, so that the result has to come from
  // the two texts and not from values the object still holds.
  CJctReservoir& scratch = Type<CJctReservoir>(AddTyped(2, 11, {-2}));
  p1 = 2;
  p2 = 2;
  const std::string merged =
      scratch.BuildJctTypeScenarioData(4, p1, difference, 1, p2, parentPart, 1, 0, 0, "Child", 11, v1, 11, v2);
  EXPECT_EQ(merged, childPart);
  // Group 19 holds the changed tank area and is the one marked as coming from the child. The loop
  // requires the other groups from 2 to 31 to stay unmarked.
  EXPECT_EQ(scratch.DataOrigin(19), "Child");
  for (std::int16_t group = 2; group <= 31; ++group) {
    if (group != 19) {
      EXPECT_EQ(scratch.DataOrigin(group), "") << group;
    }
  }
}

TEST_F(BoundaryRecordTest, ComparisonWithAComponentVisitsItsFieldsOnly) {
  CJctCommon& jct = AddTyped(2, 10, {-1, 2});
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.SetOptimizeFlag(3);
  const std::string custom = r.BuildJctTypeData(true);
  std::int32_t p1 = 2, p2 = 2;
  std::int16_t v1 = 2, v2 = 2;
  const std::string compared = r.BuildJctTypeScenarioData(3, p1, custom, 2, p2, custom, 2, 0, 0, "", 11, v1, 11, v2);
  // The position ends one past the last character: a part of 4 characters such as ",0,0" would be
  // left at 5.
  EXPECT_EQ(p1, static_cast<std::int32_t>(custom.size()) + 1) << "the whole component part and nothing more";
  // Equal comma counts mean equal field counts, so the comparison keeps one slot for each
  // component field.
  EXPECT_EQ(std::count(compared.begin(), compared.end(), ','), std::count(custom.begin(), custom.end(), ','));

  CJctCommon& sprayJct = AddTyped(16, 11, {1});
  CJctSpray& s = Type<CJctSpray>(sprayJct);
  const std::string parentPart = s.BuildJctTypeData(false);
  // Only the exit pressure changes between the two texts, so the merge below must mark its group
  // and leave group 2 blank.
  s.ExitPressure = 3.0f;
  const std::string childPart = s.BuildJctTypeData(false);
  p1 = p2 = 2;
  const std::string difference =
      s.BuildJctTypeScenarioData(2, p1, childPart, 1, p2, parentPart, 1, 0, 0, "Child", 11, v1, 11, v2);
  CJctSpray& scratch = Type<CJctSpray>(AddTyped(16, 12, {2}));
  p1 = p2 = 2;
  EXPECT_EQ(scratch.BuildJctTypeScenarioData(4, p1, difference, 1, p2, parentPart, 1, 0, 0, "Child", 11, v1, 11, v2),
            childPart);
  EXPECT_EQ(scratch.DataOrigin(7), "Child") << "slot 17, the exit pressure";
  EXPECT_EQ(scratch.DataOrigin(2), "");
}

}  // namespace
