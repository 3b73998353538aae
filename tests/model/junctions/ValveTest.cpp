// The valve junction type: loss factors and base area, open-percentage lookups, the record and
// its older layouts, copying, scenario merge, checks and the solver interface.
#include "tests/model/junctions/ValveTestSupport.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/JunctionFittings.h"
#include "solver/SOLVMOD.h"

namespace {

using ValveTest = ValveFixture;

using valvetest::kNA;

// Counts the comma-separated fields of a type part (which starts with a comma).
int FieldCount(const std::string& text) {
  // A record ",0,0,None" has three commas and so three fields. A comma inside a text value counts
  // too, so the tests compare counts only between records without such texts.
  int commas = 0;
  for (char c : text) commas += c == ',' ? 1 : 0;
  return commas;
}

// Skips n - 1 commas and returns what stands before the next one, or the rest of the text for the
// last field. In ",0,1" field 2 is "0" and field 3 is "1". n must not exceed the number of fields:
// a failed find gives npos, and npos + 1 is 0, so the walk would begin again at the start.
std::string Field(const std::string& text, int n) {  // field 1 is the empty one before the first comma
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find(',', start) + 1;
  const std::size_t end = text.find(',', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST_F(ValveTest, CvAndKConversionsAgreeWithTheHandbookRelation) {
  // K = 890.24 d^4 / Cv^2 for a pipe of d inches.
  const struct {
    double d;
    float cv;
  } cases[] = {{1.049, 12.0f}, {2.067, 60.0f}, {4.026, 350.0f}, {6.065, 900.0f}, {12.0, 5000.0f}};
  for (const auto& c : cases) {
    // Both conversions take a pipe number, not a diameter, so pipe 1 is given the area of a circle
    // of d inches before each row.
    valveHost.Areas[1] = AreaOfInches(c.d);
    // For d = 2.067 and Cv = 60 this is 890.24 * 18.254 / 3600, about 4.51.
    const double expected = 890.24 * std::pow(c.d, 4) / (c.cv * c.cv);
    EXPECT_NEAR(SOLVMOD::ConvertCvToK(1, c.cv), expected, expected * 2e-4) << c.d;
    // The way back starts from the handbook K, not from the result of ConvertCvToK, so an error
    // common to both conversions cannot cancel out.
    EXPECT_NEAR(SOLVMOD::ConvertKToCv(1, static_cast<float>(expected), 3), c.cv, c.cv * 2e-4) << c.d;
  }
  // A Cv of zero or below has no finite K. The answer is -1, the same K a closed valve carries in
  // SteadyK.
  EXPECT_EQ(SOLVMOD::ConvertCvToK(1, 0.0f), -1.0f);
  EXPECT_EQ(SOLVMOD::ConvertCvToK(1, -3.0f), -1.0f);
}

TEST_F(ValveTest, OpeningAndAreaFromCvInterpolateAndExtrapolate) {
  CJctValve valve;
  Fresh(valve);
  // The arguments are opening, Cv and open area. The lookups run the other way, from the Cv to one
  // of the other two columns.
  valve.AddOpenPct(10.0f, 5.0f, 2.0f);
  valve.AddOpenPct(100.0f, 50.0f, 20.0f);
  // Cv 27.5 lies half way between 5 and 50, so the opening is 10 + 0.5 * 90 = 55 and the area 2 +
  // 0.5 * 18 = 11. Values outside the table follow the nearest segment's line and are not clamped:
  // Cv 60 is 55/45 of the way, which gives 120 percent and an area of 24.
  const struct {
    float cv, pct, area;
  } cases[] = {{27.5f, 55.0f, 11.0f}, {5.00004f, 10.0f, 2.0f}, {2.5f, 5.0f, 1.0f}, {60.0f, 120.0f, 24.0f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(valve.GetOpenPctFromCV(c.cv), c.pct, 1e-4) << c.cv;
    EXPECT_NEAR(valve.GetAreaFromCV(c.cv), c.area, 1e-4) << c.cv;
  }
  // An unset Cv gives an unset opening; it must not be taken as a number and extrapolated.
  EXPECT_EQ(valve.GetOpenPctFromCV(kNA), kNA);
  // Two neighbouring points of the same Cv give the opening of the segment's lower point.
  valve.ClearAllOpenPctData(false);
  valve.AddOpenPct(10.0f, 5.0f, 1.0f);
  valve.AddOpenPct(20.0f, 8.0f, 1.0f);
  valve.AddOpenPct(30.0f, 8.0f, 1.0f);
  valve.AddOpenPct(40.0f, 12.0f, 1.0f);
  // Cv 10 lies half way between 8 at 30 percent and 12 at 40 percent, which gives 35. The flat
  // segment from 20 to 30 percent has a Cv difference of zero and must not be the one divided by.
  EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(10.0f), 35.0f);
  // A Cv that does not grow: the first segment whose upper Cv exceeds the value.
  valve.ClearAllOpenPctData(false);
  valve.AddOpenPct(0.0f, 0.0f, 0.0f);
  valve.AddOpenPct(50.0f, 40.0f, 1.0f);
  valve.AddOpenPct(100.0f, 30.0f, 1.0f);
  // The segment from 0 to 40 is the first to reach past 20, so the opening is 20/40 * 50 = 25.
  // Taking the falling segment from 40 to 30 instead would give 150.
  EXPECT_FLOAT_EQ(valve.GetOpenPctFromCV(20.0f), 25.0f);
}

TEST_F(ValveTest, TablesWithoutTwoValidPointsHaveNoAnswer) {
  CJctValve valve;
  Fresh(valve);
  EXPECT_EQ(valve.GetOpenPctFromCV(5.0f), kNA);
  valve.AddOpenPct(10.0f, 5.0f, 2.0f);
  EXPECT_EQ(valve.GetOpenPctFromCV(5.0f), kNA);
  // The table now has two points, but one of them has no Cv. Only points with a valid Cv count, so
  // there is still no segment to read from.
  valve.AddOpenPct(20.0f, kNA, 2.0f);
  EXPECT_EQ(valve.GetOpenPctFromCV(5.0f), kNA);
  EXPECT_EQ(valve.GetAreaFromCV(5.0f), kNA);
  valve.ClearAllOpenPctData(false);
  // With false the table object survives, emptied and with its units back at "None" but still with
  // its two value columns. With true the object itself goes and the pointer becomes null, so
  // callers must test it.
  ASSERT_NE(valve.OpenPctInfo(), nullptr);
  EXPECT_EQ(valve.OpenPctInfo()->NumYGroups(), 2);
  EXPECT_EQ(valve.OpenPctInfo()->XUnits, "None");
  valve.ClearAllOpenPctData(true);
  EXPECT_EQ(valve.OpenPctInfo(), nullptr);
}

TEST_F(ValveTest, BaseAreaFollowsItsDefinition) {
  valveHost.Areas[3] = 0.2f;
  valveHost.Areas[4] = 0.5f;
  valveHost.Reduced[3] = 0.15f;
  CJctCommon& one = AddTyped(8, 1, {3});
  CJctValve& single = Type<CJctValve>(one);
  single.SetBaseAreaType(1);  // downstream pipe, but only one pipe: the first
  // The area comes from the reduced area of pipe 3, 0.15, and not from its full area of 0.2.
  EXPECT_FLOAT_EQ(single.BaseAreaSqFt(), 0.15f);
  EXPECT_EQ(single.BaseAreaUnits(), "None");

  CJctCommon& two = AddTyped(8, 2, {3, -4});
  CJctValve& valve = Type<CJctValve>(two);
  valve.SetBaseAreaType(1);
  // With two pipes kind 1 reads the second one. Pipe 4 has no reduced area set here, so its full
  // 0.5 is the answer.
  EXPECT_FLOAT_EQ(valve.BaseAreaSqFt(), 0.5f);
  valve.SetBaseAreaType(3);
  valve.SetBaseAreaUnits("feet");
  valve.SetBaseAreaValue(2.0f);
  // Kind 3 takes the value as a diameter: 2 ft gives pi / 4 * 4 = 3.14159 square feet.
  EXPECT_NEAR(valve.BaseAreaSqFt(), 3.1415927f, 1e-6);
  valve.SetBaseAreaType(2);
  valve.SetBaseAreaUnits("None");
  EXPECT_EQ(valve.BaseAreaSqFt(), -1.0f);  // unspecified units
  // A kind outside the known ones gives -1 just as missing units do, so -1 has to be read as "no
  // base area" and not as a size.
  valve.SetBaseAreaType(9);
  EXPECT_EQ(valve.BaseAreaSqFt(), -1.0f);
}

TEST_F(ValveTest, LossValuesAndTheSolverValueRule) {
  CJctValve valve;
  Fresh(valve);
  valve.SetLossValueUser(4.0f);
  EXPECT_EQ(valve.LossValue(0), 4.0f);
  EXPECT_EQ(valve.LossValue(3), 4.0f);
  EXPECT_EQ(valve.LossValue(5), 0.0f);
  // A value offered by the solver is taken only for loss types 0 and 1 with source 1. In the other
  // rows the solver value stays at the user's 4.
  const struct {
    std::int16_t lossType, source;
    float expected;
  } cases[] = {{0, 1, 9.0f}, {1, 1, 9.0f}, {1, 0, 4.0f}, {2, 1, 4.0f}, {3, 1, 4.0f}};
  for (const auto& c : cases) {
    valve.LossType = c.lossType;
    valve.ValveSource = c.source;
    // This sets the solver value along with the user value. Without it the 9 accepted in the
    // second row would still stand in the third, which expects 4.
    valve.SetLossValueUser(4.0f);
    valve.SetSolverLossValue(9.0);
    EXPECT_EQ(valve.SolverLossValue(), c.expected) << c.lossType << " " << c.source;
  }
  EXPECT_EQ(valve.CurveFitConstant(5), 0.0f);
  // Five constants have the indexes 0 to 4. Reading index 5 gives 0, and writing to it is ignored
  // and does not lengthen the array.
  valve.SetCurveFitConstant(5, 3.0f);
  EXPECT_EQ(valve.CurveFitConstant(5), 0.0f);
  EXPECT_EQ(valve.NumCurveFitConsts(), 5);
}

TEST_F(ValveTest, LossMultiplierFollowsTheBaseDiameter) {
  valveHost.Areas[1] = AreaOfInches(6.0);  // base area ratio 1
  CJctCommon& jct = AddTyped(8, 1, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.SetLossValueUser(3.0f);
  valve.SetBaseAreaType(3);
  valve.SetBaseAreaUnits("inches");
  valve.SetBaseAreaValue(6.0f);
  EXPECT_EQ(valve.LossMultiplierValue(), 1.0f);  // empty table
  valve.LossMultipliers()->XUnits = "inches";
  valve.SetLossMultDiamUnitFactor();
  valve.AddLossMultiplier(4.0f, 1.0f, 3.0f);
  valve.AddLossMultiplier(8.0f, 2.0f, 6.0f);
  valve.UpdateLossFactor(0);
  // The base diameter is 6 in, so the multiplier is 1 + (6 - 4) / (8 - 4) * (2 - 1) = 1.5. This
  // holds only if the table's diameters are taken in inches.
  EXPECT_NEAR(valve.LossMultiplierValue(), 1.5f, 1e-4);  // 6 in lies half way
  // The multiplier is kept beside the loss value and not worked into it: the user's 3 does not
  // become 4.5.
  EXPECT_EQ(valve.LossValueUser(), 3.0f);
  valve.ClearAllLossMultipliers(false);
  // Clearing puts the multiplier back to 1 at once, without another UpdateLossFactor. The table
  // object stays, empty and without units.
  EXPECT_EQ(valve.LossMultiplierValue(), 1.0f);
  EXPECT_EQ(valve.LossMultipliers()->NumDataPoints(), 0);
  EXPECT_EQ(valve.LossMultipliers()->XUnits, "None");
  EXPECT_EQ(valve.LossMultipliers()->YUnits(2), "None");
}

TEST_F(ValveTest, HandbookValveTakesItsKFromTheLibrary) {
  COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
  // The valve finds this entry by the id 212345 in AddLossID. The 0.8 at its end is the K expected
  // below.
  COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd("1,212345,0,2,Gate,None,2,50,,Vendor data sheet,1,0.8", 1);
  valveHost.Areas[1] = 0.5f;
  CJctCommon& jct = AddTyped(8, 1, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.LossType = 1;
  valve.ValveSource = 0;
  valve.AddLossID = 212345;
  // Starts from a K the library does not hold, so the 0.8 read later can only have come from the
  // lookup.
  valve.SetLossValueUser(-1.0f);
  // Setting the kind derives the area from pipe 1, and that change makes the valve look up its
  // library entry. It fills AddLossIndex and the user K but leaves the solver value at -1.
  valve.SetBaseAreaType(0);
  EXPECT_GT(valve.AddLossIndex, 0);
  EXPECT_NEAR(valve.LossValueUser(), 0.8f, 1e-6);
  EXPECT_EQ(valve.SolverLossValue(), -1.0f);  // the user value only
  // With argument 1 the library K goes into the solver value, which the base area change above had
  // left alone.
  valve.UpdateLossFactor(1);
  EXPECT_NEAR(valve.SolverLossValue(), 0.8f, 1e-6);
  valve.SetLossValueUser(2.0f);
  // Setting the user value to 2 has put 2 into the solver value too. Argument 3 brings the solver
  // value back to the library's 0.8 and leaves the user's 2 standing.
  valve.UpdateLossFactor(3);
  EXPECT_EQ(valve.LossValueUser(), 2.0f);
  EXPECT_NEAR(valve.SolverLossValue(), 0.8f, 1e-6);
  // Storing the same base area again recomputes nothing; another one recomputes the user K.
  valve.SetBaseAreaSqFt(valve.BaseAreaSqFt());
  EXPECT_EQ(valve.LossValueUser(), 2.0f);
  // The area goes from 0.5 to 0.25. This is a real change, so the lookup runs again and overwrites
  // the 2 the user had set.
  valve.SetBaseAreaSqFt(0.25f);
  EXPECT_NEAR(valve.LossValueUser(), 0.8f, 1e-6);
}

TEST_F(ValveTest, DefaultRecordInFullAndComponentForm) {
  for (std::int16_t p : {0, 1}) {
    COMPDATA::InputPrefs.HGLPressure = p;
    // The two preferences are always set to opposite values, so a record that wrote one in the
    // place of the other would not match.
    COMPDATA::InputPrefs.FlowRateType = static_cast<std::int16_t>(1 - p);
    CJctValve valve;
    Fresh(valve);
    const std::string ps = std::to_string(p), fs = std::to_string(1 - p);
    const std::string empty2 = "None,2,0,None,None,None";  // key, 2 columns, no points, units
    const std::string time = "None,1,0,seconds,None";
    EXPECT_EQ(valve.BuildJctTypeData(false),
              ",0,0," + ps + ",None," + fs + ",None,-1,1,5,0,0,0,0,0," + ps + ",0,None,0,None,0,None,0,0,0,None,0,1,0," +
                  empty2 + ",0,0,NA,0,0,0,0,0,-1,-1,0,None,-1,-1,-1,-1,-1,-1,0,None,-1,-1,-1,-1," + time + "," + time +
                  ",0,0," + empty2 + ",0,0,0,None");
    // The component form leaves out the optimization level, constraints, cost text, events and
    // time tables. After the multiplier table come at once CvType, PctOpen, the opening table, FD,
    // FL and the ID with its unit.
    EXPECT_EQ(valve.BuildJctTypeData(true),
              ",0,0," + ps + ",None," + fs + ",None,-1,1,5,0,0,0,0,0," + ps + ",0,None,0,None,0,None,0,0,0,None,0,1,0," +
                  empty2 + ",0,0," + empty2 + ",0,0,0,None");
  }
}

TEST_F(ValveTest, RecordRoundTripsEveryGroup) {
  CJctValve a;
  Fresh(a);
  a.ExitType = -1;
  a.LossType = 2;
  a.FlowUnits = "gal/min";
  // Three differs from the default of five, so the count itself has to be written and read back.
  // Constant 1 is left unset between two set ones to show that positions are kept.
  a.SetNumCurveFitConsts(3);
  a.SetCurveFitConstant(0, 1.5f);
  a.SetCurveFitConstant(2, -0.25f);
  a.BackPressure = 14.7f;
  a.BackPressureUnits = "psia";
  a.SetLossValueUser(12.5f);
  a.SetBaseAreaType(3);
  a.SetBaseAreaValue(4.0f);
  a.SetBaseAreaUnits("inches");
  a.AddLossMultiplier(2.0f, 1.1f, 5.0f);
  a.OptimizeLevel = 2;
  // The comma in the name, like the one in the cost text below, would split the field and shift
  // all later ones if the record did not protect it.
  a.Constraints.AddConstraint("Set, one");
  a.Constraints.AddConstraint("Two");
  a.JctCostDBDesc = "Costs, 2026";
  a.EditEvents().AbsoluteTime = 2;
  a.EditEvents().EventParameter[1] = 3;
  a.EditEvents().EventValueUnits[1] = "lbm/sec";
  a.SetRepeatTransient(0, -1);
  a.AddTransientData(0, 0.0f, 12.5f);
  a.AddTransientData(0, 10.0f, 3.0f);
  a.CvType = 1;
  a.PctOpen = 40.0f;
  a.AddOpenPct(40.0f, 12.0f, 0.5f);
  a.FD = 0.3f;
  a.SetID(2.5f);
  a.SetIDUnits("inches");
  const std::string text = a.BuildJctTypeData(false);

  CJctValve b;
  Fresh(b);
  // Positions count from 1 and the record begins with a comma, so the first field starts at 2. A
  // start one character later would turn the exit type -1 into 1. The position is set again before
  // each parse.
  std::int32_t position = 2;
  int errFlag = 0;
  b.ParseJctTypeData(text, position, 0, false, 2, errFlag);
  EXPECT_EQ(errFlag, 0);
  // Writing the record again and comparing the whole text covers all the groups in one check. The
  // single checks after it would catch a value that is written and read in the same wrong way.
  EXPECT_EQ(b.BuildJctTypeData(false), text);
  EXPECT_EQ(b.Constraints.ConstraintName(1), "Set, one");
  EXPECT_EQ(b.JctCostDBDesc, "Costs, 2026");
  EXPECT_EQ(b.CurveFitConstant(2), -0.25f);
  EXPECT_EQ(b.SolverLossValue(), 12.5f);
  // The record holds a diameter of 4 in and not the area, which has to be worked out on reading:
  // about 0.0873 square feet.
  EXPECT_NEAR(b.BaseAreaSqFt(), AreaOfInches(4.0), 1e-6);  // derived once at the end of reading
  EXPECT_EQ(b.GetOpenPctFromCV(12.0f), kNA);               // one point only

  // The component form reads back without the optimization and time groups.
  CJctValve c;
  Fresh(c);
  position = 2;
  c.ParseJctTypeData(a.BuildJctTypeData(true), position, 0, true, 2, errFlag);
  EXPECT_EQ(c.PctOpen, 40.0f);
  EXPECT_EQ(c.IDUnits(), "inches");
  // The source valve has two constraints and two time points. The empty groups here show that the
  // component form did not carry them.
  EXPECT_EQ(c.Constraints.NumConstraints(), 0);
  EXPECT_EQ(c.TransientData(0)->NumDataPoints(), 0);
}

TEST_F(ValveTest, OlderRecordLayouts) {
  // Version 1: no time group and no opening group; FD, FL, ID and its unit follow the cost text.
  const std::string v1 = ",0,1,0,None,0,None,-1,1,5,0,0,0,0,0,0,0,None,0,None,0,None,7.5,0,0,None,0,1,0,"
                         "None,2,0,None,None,None,0,0,NA,0.25,0.5,3,inches";
  CJctValve valve;
  Fresh(valve);
  std::int32_t position = 2;
  int errFlag = 0;
  // The version passed in decides how the fields after the cost text are read. With 1 the 0.25 is
  // FD, while in the present layout the event group stands there.
  valve.ParseJctTypeData(v1, position, 0, false, 1, errFlag);
  EXPECT_EQ(valve.LossValueUser(), 7.5f);
  EXPECT_EQ(valve.FD, 0.25f);
  EXPECT_EQ(valve.FL, 0.5f);
  EXPECT_EQ(valve.ID(), 3.0f);
  EXPECT_EQ(valve.IDUnits(), "inches");
  EXPECT_EQ(valve.CvType, 0);

  // Version 0 with source 3 becomes a user-specified valve; an unknown library item as well;
  // a record without the unit field reads "None".
  for (const auto& [version, source, id] : {std::tuple{0, 3, 150}, std::tuple{2, 0, 999999}}) {
    // The text ends three numbers after the cost text, so for both versions it runs out before an
    // ID unit and the unit stays at "None".
    std::string text = ",0,1,0,None,0,None,-1,1,5,0,0,0,0,0,0,0,None,0,None,0,None,0.5,0,0,None,0," +
                       std::to_string(source) + "," + std::to_string(id) + ",None,2,0,None,None,None,0,0,NA,0,0,0";
    CJctValve v;
    Fresh(v);
    position = 2;
    v.ParseJctTypeData(text, position, 0, false, static_cast<std::int16_t>(version), errFlag);
    EXPECT_EQ(v.ValveSource, 1) << version;
    EXPECT_EQ(v.AddLossID, 0) << version;
    EXPECT_EQ(v.IDUnits(), "None");
  }
}

TEST_F(ValveTest, HostileConstantCountIsRefused) {
  CJctValve valve;
  Fresh(valve);
  std::int32_t position = 2;
  int errFlag = 0;
  // The record announces 30000 constants and holds two. The count is refused with errFlag 1 and
  // the valve keeps its default five.
  valve.ParseJctTypeData(",0,2,0,None,0,None,-1,1,30000,1,2", position, 0, false, 2, errFlag);
  EXPECT_EQ(errFlag, 1);
  EXPECT_EQ(valve.NumCurveFitConsts(), 5);
  position = 2;
  valve.ParseJctTypeData(",0,2,0,None,0,None,-1,1,-4,1,2", position, 0, false, 2, errFlag);
  // errFlag was not cleared after the first parse, so only the count shows what became of the
  // negative number.
  EXPECT_EQ(valve.NumCurveFitConsts(), 5);
}

// A base area a pipe gives, set in one step, leaves the valve as setting its value and then its
// units "feet" does, for every kind of base area, and while the valve loads.
TEST_F(ValveTest, BaseAreaFromAPipeIsTheValueThenTheUnits) {
  valveHost.Areas[3] = 0.2f;
  valveHost.Areas[4] = 0.5f;
  valveHost.Reduced[4] = 0.3f;
  for (const std::int32_t kind : {0, 1, 2, 3, 4, 5}) {
    for (const bool loading : {false, true}) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << (loading ? " loading" : ""));
      CJctValve* valves[2] = {};
      // The pointer to the first valve is used after the second junction has been added, so
      // AddTyped must not move the types of earlier junctions.
      for (CJctValve*& valve : valves) {
        valve = &Type<CJctValve>(AddTyped(8, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {3, -4}));
        valve->SetBaseAreaType(kind);
        valve->SetBaseAreaUnits("inches");
        // Both valves start with a value and a unit that differ from those set below, so a setter
        // that left one of them alone would show.
        valve->SetBaseAreaValue(5.0f);
        // The flag is raised last, so the set-up above still runs as for a valve that is not
        // loading and only the setters under test see the flag.
        valve->SetLoadFlagForObj(loading);
      }
      valves[0]->SetBaseAreaFromPipe(0.25f);
      // The value comes before the units, as it does in the one-step setter. For kind 3 a valve
      // that is not loading then has a diameter of 0.25 ft, about 0.0491 square feet.
      valves[1]->SetBaseAreaValue(0.25f);
      valves[1]->SetBaseAreaUnits("feet");
      EXPECT_EQ(valves[0]->BaseAreaValue(), valves[1]->BaseAreaValue());
      EXPECT_EQ(valves[0]->BaseAreaUnits(), valves[1]->BaseAreaUnits());
      EXPECT_EQ(valves[0]->BaseAreaSqFt(), valves[1]->BaseAreaSqFt());
      EXPECT_EQ(valves[0]->LossMultiplierValue(), valves[1]->LossMultiplierValue());
    }
  }
}

// The junction hands the type the pipe and area it found for the base area; every type that
// reads a pipe itself ends with the area its own reading gives, whatever kind of area the junction
// read, and also after the pipes' areas changed since the type last read them.
TEST_F(ValveTest, BaseAreaFromTheJunctionsPipeIsTheTypesOwnReading) {
  for (const std::int16_t type : {8, 10, 12, 6}) {
    for (const std::int32_t baseType : {0, 1, 4, 5}) {
      for (const std::int16_t kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " base " << baseType << " kind " << kind);
        // The areas are changed further down in each pass, so they have to be put back before the
        // next junction reads them.
        valveHost.Areas = {{3, 0.2f}, {4, 0.5f}};
        valveHost.Reduced = {{3, 0.15f}, {4, 0.3f}};
        CJctCommon& jct = AddTyped(type, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {3, -4});
        CJctType& handed = *jct.SpecificJunctionType();
        handed.SetBaseAreaUnits("inches");
        handed.SetBaseAreaValue(5.0f);
        handed.SetBaseAreaType(baseType);
        // The pipes change after the type has read them. From here on an area the type remembered
        // is out of date, and only a new reading gives the right one.
        valveHost.Areas = {{3, 0.6f}, {4, 0.9f}};
        valveHost.Reduced = {{3, 0.45f}, {4, 0.7f}};
        jct.UpdatePipeAreaForLoss(kind);
        CJctCommon& twin = AddTyped(type, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {3, -4});
        CJctType& own = *twin.SpecificJunctionType();
        // Kind 9 is none of the kinds in the loop, so the next call is a change of kind for each
        // of them and makes the twin read the pipe as it is now.
        own.SetBaseAreaType(9);
        own.SetBaseAreaType(baseType);
        // Two types that both failed to read a pipe would agree on -1. The smallest of the new
        // areas is 0.45, so this shows that a pipe was really read before the results are
        // compared.
        EXPECT_GT(own.BaseAreaSqFt(), 0.4f);
        EXPECT_EQ(handed.BaseAreaSqFt(), own.BaseAreaSqFt());
        EXPECT_EQ(handed.BaseAreaValue(), own.BaseAreaValue());
        EXPECT_EQ(handed.BaseAreaUnits(), own.BaseAreaUnits());
      }
    }
  }
}

// The junction's loss-area update hands a valve its owning junction: the loss multiplier is taken
// at the base diameter referred to the inlet pipe, as the valve's own update takes it, whichever
// pipe the base area is read from. A valve told no owner would take the outlet pipe's diameter.
TEST_F(ValveTest, LossMultiplierOfTheJunctionsAreaUpdateIsTheValvesOwn) {
  // The inlet is 4 in and the outlet 8 in wide, so the multiplier tells which diameter was used:
  // 1.5 for 4 in, but 1 + 6 / 8 * 2 = 2.5 for 8 in.
  valveHost.Areas = {{1, AreaOfInches(4.0)}, {2, AreaOfInches(8.0)}};
  for (const std::int16_t type : {8, 10, 21}) {
    for (const std::int32_t baseType : {0, 1, 4, 5}) {
      SCOPED_TRACE(testing::Message() << "type " << type << " base " << baseType);
      CJctCommon& jct = AddTyped(type, static_cast<std::int16_t>(GLOBAL::NumJcts + 1), {1, -2});
      CJctLossValve& valve = Type<CJctLossValve>(jct);
      valve.SetBaseAreaType(baseType);
      // The table comes after the base area: only the update below takes the multiplier from it.
      valve.LossMultipliers()->XUnits = "inches";
      valve.SetLossMultDiamUnitFactor();
      valve.AddLossMultiplier(2.0f, 1.0f, 3.0f);
      valve.AddLossMultiplier(10.0f, 3.0f, 6.0f);
      jct.UpdatePipeAreaForLoss(3);
      const float handed = valve.LossMultiplierValue();
      // For a base area read from the outlet pipe the area ratio is (8 / 4)^2 = 4. Dividing the
      // area by 4 halves the diameter of 8 in to the inlet's 4 in.
      EXPECT_NEAR(handed, 1.5f, 1e-4);  // 4 in lies a quarter of the way
      valve.UpdateLossFactor(0);
      // The comparison is exact on purpose: the junction's update and the valve's own one have to
      // reach the same number, not just a close one.
      EXPECT_EQ(valve.LossMultiplierValue(), handed);
    }
  }
}

TEST_F(ValveTest, ReadingDerivesTheBaseAreaFromTheConnectedPipe) {
  valveHost.Areas[5] = 0.7f;
  valveHost.Reduced[5] = 0.35f;
  CJctCommon& jct = AddTyped(8, 1, {5, -6});
  CJctValve& valve = Type<CJctValve>(jct);
  // This valve belongs to no junction, so the 0.35 found after reading can only come from pipe 5
  // of the reading valve's own junction.
  CJctValve source;
  Fresh(source);
  std::int32_t position = 2;
  int errFlag = 0;
  valve.ParseJctTypeData(source.BuildJctTypeData(false), position, 0, false, 2, errFlag);
  EXPECT_FLOAT_EQ(valve.BaseAreaSqFt(), 0.35f);
  // Reading has to end with the load flag down, or later changes would be treated as part of
  // loading.
  EXPECT_FALSE(valve.LoadFlag());
}

TEST_F(ValveTest, CopyingTakesTheOtherValveOrOnlyItsCurve) {
  valveHost.Areas[1] = 0.3f;
  CJctCommon& from = AddTyped(8, 1);
  CJctValve& a = Type<CJctValve>(from);
  a.LossType = 3;
  a.FlowUnits = "gal/min";
  a.SetCurveFitConstant(1, 2.0f);
  a.SetLossValueUser(6.0f);
  a.PctOpen = 30.0f;
  a.Constraints.AddConstraint("Limit");
  a.AddTransientData(0, 0.0f, 1.0f);
  a.JctCostDBDesc = "Own";

  CJctCommon& to = AddTyped(8, 2, {1, -2});
  CJctValve& b = Type<CJctValve>(to);
  // The flag is raised to show that a copy of the curve alone leaves it as it was.
  b.SetLoadFlagForObj(1);
  // Mode 6 takes the flow units and the curve constants. Loss type and loss value stay at the
  // target's defaults.
  b.CopyJctTypeFrom(from, 6);
  EXPECT_EQ(b.FlowUnits, "gal/min");
  EXPECT_EQ(b.CurveFitConstant(1), 2.0f);
  EXPECT_EQ(b.LossType, 0);
  EXPECT_EQ(b.LossValueUser(), 0.0f);
  EXPECT_TRUE(b.LoadFlag());
  b.SetLoadFlagForObj(0);

  b.CopyJctTypeFrom(from, 0);
  EXPECT_EQ(b.LossType, 3);
  EXPECT_EQ(b.SolverLossValue(), 6.0f);
  EXPECT_EQ(b.PctOpen, 30.0f);
  EXPECT_EQ(b.Constraints.ConstraintName(1), "Limit");
  EXPECT_EQ(b.TransientData(0)->NumDataPoints(), 1);
  // Mode 0 takes the constraints and time tables too, but the cost text stays with its valve:
  // "Own" does not come over.
  EXPECT_EQ(b.JctCostDBDesc, "NA");
  EXPECT_FLOAT_EQ(b.BaseAreaSqFt(), 0.3f);  // from its own first pipe

  // From another type: nothing copied, the base area still recomputed.
  CJctCommon& other = AddTyped(10, 3);
  CJctCommon& to2 = AddTyped(8, 4, {1, -2});
  CJctValve& c = Type<CJctValve>(to2);
  // An area no pipe here has. If the copy skipped the recomputation, this 9 would remain.
  c.SetBaseAreaSqFt(9.0f);
  c.CopyJctTypeFrom(other, 0);
  EXPECT_EQ(c.LossType, 0);
  EXPECT_FLOAT_EQ(c.BaseAreaSqFt(), 0.3f);
}

TEST_F(ValveTest, ComponentFormAndCurveReferences) {
  CJctValve valve;
  Fresh(valve);
  valve.ValveSource = 0;
  valve.AddLossID = 212345;
  const std::string text = valve.BuildJctTypeData(true);
  ASSERT_EQ(Field(text, 28), "0");
  ASSERT_EQ(Field(text, 29), "212345");
  const std::string cleared = valve.RemoveNonCustomData(text);
  // The source and library id are emptied but their commas stay, so the fields after them keep
  // their positions and the record can still be read slot by slot.
  EXPECT_EQ(Field(cleared, 28), "");
  EXPECT_EQ(Field(cleared, 29), "");
  EXPECT_EQ(FieldCount(cleared), FieldCount(text));

  CJctCommon& jct = AddTyped(8, 7);
  CJctValve& k = Type<CJctValve>(jct);
  k.LossType = 1;
  std::string key = "RDS1";
  // The data set exists in both cases below, so the loss type alone decides: type 1 has its key
  // turned to "None", type 2 keeps it.
  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  k.UpdateRawDataRefs(key, 7);
  EXPECT_EQ(key, "None");
  k.LossType = 2;
  key = "RDS1";
  k.UpdateRawDataRefs(key, 7);
  EXPECT_EQ(key, "RDS1");
}

TEST_F(ValveTest, ScenarioMergeKeepsTheChildsChanges) {
  CJctValve parent;
  Fresh(parent);
  parent.Constraints.AddConstraint("A");
  CJctValve child;
  Fresh(child);
  child.Constraints.AddConstraint("A");
  child.SetLossValueUser(40.0f);
  child.AddLossMultiplier(3.0f, 1.2f, 2.0f);
  child.AddTransientData(0, 0.0f, 40.0f);
  child.AddTransientData(0, 5.0f, 20.0f);
  const std::string parentLine = parent.BuildJctTypeData(false);
  const std::string childLine = child.BuildJctTypeData(false);

  // Action 2 reduces a child's record to its differences from the parent, action 1 rebuilds the
  // full record from such a difference, and action 3 compares component forms. Positions and
  // versions start afresh on each call, because every call walks both texts from the beginning.
  auto merge = [](CJctValve& v, int action, const std::string& own, const std::string& par, int& source) {
    std::int32_t p1 = 2, p2 = 2;
    std::int16_t v1 = 2, v2 = 2;
    source = 0;
    return v.BuildJctTypeScenarioData(action, p1, own, p2, par, 0, source, "Child", 11, v1, v2);
  };
  int source = 0;
  const std::string difference = merge(child, 2, childLine, parentLine, source);
  EXPECT_EQ(source, 1);
  // Fields equal to the parent's are left empty and not dropped. Action 1 depends on this, since
  // it pairs the fields of the two records by position.
  EXPECT_EQ(FieldCount(difference), FieldCount(childLine));
  const std::string full = merge(child, 1, difference, parentLine, source);
  EXPECT_EQ(full, childLine);

  // An unchanged child writes nothing of its own: empty fields and the unchanged-count marks.
  const std::string same = merge(child, 2, parentLine, parentLine, source);
  EXPECT_EQ(source, 0);
  EXPECT_EQ(same.find_first_not_of(",-015"), std::string::npos) << same;
  EXPECT_EQ(merge(child, 1, same, parentLine, source), parentLine);

  // Action 3 walks slots 1 to 25 and 53 to 59 only: fields of the component form.
  const std::string component = parent.BuildJctTypeData(true);
  const std::string compared = merge(child, 3, component, component, source);
  EXPECT_EQ(FieldCount(compared), FieldCount(component));
}

TEST_F(ValveTest, DataOriginsByGroup) {
  CJctValve valve;
  // Origins are set by slot and read by group. Slots 7 and 56 belong to none of the 26 groups and
  // leave them empty, while slot 18 shows up as group 2 and slot 54 as group 26.
  Fresh(valve);
  valve.SetDataOrigin(7, "S7");
  valve.SetDataOrigin(56, "S56");
  for (std::int16_t g = 1; g <= 26; ++g) EXPECT_EQ(valve.DataOrigin(g), "") << g;
  valve.SetDataOrigin(18, "Child");
  valve.SetDataOrigin(54, "Other");
  EXPECT_EQ(valve.DataOrigin(2), "Child");
  EXPECT_EQ(valve.DataOrigin(26), "Other");
}

TEST_F(ValveTest, PipeConnectionChecks) {
  // A negative number stands for a downstream pipe. With exit type -1 the valve wants one pipe,
  // leading to it; with 0 it wants one pipe on each side.
  const struct {
    std::int16_t exitType;
    std::vector<std::int16_t> pipes;
    bool ok;
  } cases[] = {
      {-1, {3}, true}, {-1, {-3}, false}, {0, {3, -4}, true}, {0, {3, 4}, false}, {0, {3}, false}, {-1, {3, -4}, false}};
  std::int16_t number = 1;
  for (const auto& c : cases) {
    CJctCommon& jct = AddTyped(8, number++, c.pipes, true);
    CJctValve& valve = Type<CJctValve>(jct);
    valve.ExitType = c.exitType;
    EXPECT_EQ(valve.JctConnectionsOK(jct), c.ok) << number;
    std::int16_t line = 0;
    std::string text;
    valve.GetPropertyDefinedString(line, 2, false, text);
    EXPECT_EQ(text, c.ok ? "Pipe Connections = Defined" : "Pipe Connections = Undefined");
    // The check also notes the junction's pipe count in the type, and does so whether or not the
    // connections pass.
    EXPECT_EQ(valve.NumJctTypePipes, jct.NumberOfPipes());
  }
}

// The check lines of a valve as "name=0/1" in order.
std::string Lines(CJctValve& valve) {
  std::string all;
  std::int16_t line = 0;
  for (;;) {
    std::string text;
    valve.GetPropertyDefinedString(line, 2, false, text);
    // The call serves as an iterator: it moves the line number on and sets it to 0 when there is
    // nothing left. The text of that last call is dropped, so the test has to come before the
    // append.
    if (line == 0) break;
    all += text + ";";
  }
  return all;
}

TEST_F(ValveTest, PropertyChecksReportEachMissingInput) {
  CJctCommon& jct = AddTyped(8, 1, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.ExitType = -1;
  valveHost.HeatTransfer = true;
  valve.SetLossValueUser(5.0f);
  // The loss value of 5 set above does not count now. The Cv has to come from the opening table,
  // which is empty, so the loss is reported as undefined.
  valve.CvType = 1;  // the Cv from the table at PctOpen 0
  valve.SetBaseAreaType(2);
  valve.EditEvents().AbsoluteTime = 2;
  valve.EditEvents().EventParameter = {3, 11};
  EXPECT_FALSE(valve.JctPropertiesOK(jct, false));
  // Only missing inputs are listed, in a fixed order. Two pipes on an exit valve would fail
  // JctConnectionsOK, but connections are not part of this check.
  EXPECT_EQ(Lines(valve),
            "Back Pressure = Undefined;Back Temperature = Undefined;Loss Value = Undefined;Base Area = Undefined;"
            "First Event Value = Undefined;Second Event Value = Undefined;");

  CJctCommon& second = AddTyped(8, 2, {1, -2});
  CJctValve& handbook = Type<CJctValve>(second);
  handbook.LossType = 1;
  handbook.ValveSource = 0;
  handbook.SetLossValueUser(-1.0f);
  handbook.EditEvents().AbsoluteTime = 1;
  handbook.EditEvents().EventParameter[0] = 8;  // a state: no value line
  // The check returns true here, with its second argument set, even though the loss value is still
  // listed as undefined. The return value and the list have to be looked at separately.
  EXPECT_TRUE(handbook.JctPropertiesOK(second, true));
  EXPECT_EQ(Lines(handbook), "Loss Value = Undefined;");

  CJctCommon& third = AddTyped(8, 3, {1, -2});
  CJctValve& curve = Type<CJctValve>(third);
  curve.LossType = 3;
  EXPECT_FALSE(curve.JctPropertiesOK(third, false));
  // All five constants at zero count as no curve. One that is not zero is enough, even the last.
  curve.SetCurveFitConstant(4, 0.1f);
  EXPECT_TRUE(curve.JctPropertiesOK(third, false));
  curve.CurveFitType = 2;
  third.RawDataFileName = "RDS1";
  COMPDATA::RawDataManager().CreateRawDataSet("RDS1");
  COMPDATA::RawDataManager().RawDataSet(1)->AddXYData(0.0f, 1.0f, 1, 0);
  // With curve fit type 2 the data set named by the junction is what counts. One point does not
  // make a curve, and the constant set above does not make up for it.
  EXPECT_FALSE(curve.JctPropertiesOK(third, false));
  COMPDATA::RawDataManager().RawDataSet(1)->AddXYData(1.0f, 2.0f, 1, 0);
  EXPECT_TRUE(curve.JctPropertiesOK(third, false));
}

TEST_F(ValveTest, SteadyAndTransientStartMustAgree) {
  valveHost.Analysis = 0;
  struct Case {
    std::int16_t lossType;
    bool closed;
    std::int16_t percent;
    float steady, first;
    bool consistent;
    std::string messageStart;
  };
  // The first table value has to match the steady one closely: 49.96 against 50 passes, 49.9 does
  // not. A closed valve is expected to start at Cv 0 or K -1. When values are percentages an open
  // valve has to start at 100, and a closed Cv valve fails even with a first value of 0.
  const Case cases[] = {
      {0, false, 0, 50.0f, 49.96f, true, ""},
      {0, false, 0, 50.0f, 49.9f, false, "Inconsistent input.\r\n\r\nSteady-state Cv is "},
      {1, true, 0, 2.0f, -1.0f, true, ""},
      {1, true, 0, 2.0f, 0.0f, false, "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient K Factor is "},
      {0, false, 1, 50.0f, 90.0f, false, "Inconsistent input.\r\n\r\nInitial transient Cv percentage should be 100%, but is specified as "},
      {0, true, 1, 50.0f, 0.0f, false, "The valve is closed (using a Special Condition) and the transient is specified as a"},
      {0, true, 1, 50.0f, 5.0f, false, "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient Cv percentage should be 0%."},
      {1, true, 1, 50.0f, 5.0f, false, "Inconsistent input.\r\n\r\nSteady-state valve state is closed.\r\nInitial transient K Factor percentage should be set to -1"},
      {1, false, 1, 50.0f, 90.0f, false, "Inconsistent input.\r\n\r\nInitial transient K Factor percentage should be 100%, but is specified as "},
      {1, false, 0, 2.0f, 3.0f, false, "Inconsistent input.\r\n\r\nSteady-state K Factor is "},
  };
  std::int16_t number = 1;
  for (const Case& c : cases) {
    CJctCommon& jct = AddTyped(8, number++, {1, -2});
    CJctValve& valve = Type<CJctValve>(jct);
    valve.LossType = c.lossType;
    valve.SetLossValueUser(c.steady);
    valve.EditEvents().PctDependentValues = c.percent;
    valve.AddTransientData(0, 0.0f, c.first);
    // The last point differs from the first in these rows. That is no conflict as long as the
    // table is not marked to repeat.
    valve.AddTransientData(0, 10.0f, 7.0f);
    jct.SetSpecialCondition(c.closed ? 1 : 0);
    std::string message = "untouched";
    EXPECT_EQ(valve.SteadyTransientConsistent(jct, message), c.consistent) << number;
    EXPECT_EQ(message.substr(0, c.messageStart.size()), c.messageStart) << number;
  }
  // A repeating table must close on itself.
  CJctCommon& jct = AddTyped(8, 50, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.SetLossValueUser(10.0f);
  valve.AddTransientData(0, 0.0f, 10.0f);
  valve.AddTransientData(0, 10.0f, 12.0f);
  valve.SetRepeatTransient(0, -1);
  std::string message;
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.rfind("The first transient is specified to repeat", 0), 0u);
  // With both repeat flags only the first table is tested; the second alone on dual events.
  valve.AddTransientData(0, 20.0f, 10.0f);
  valve.SetRepeatTransient(1, -1);
  valve.AddTransientData(1, 0.0f, 1.0f);
  valve.AddTransientData(1, 5.0f, 2.0f);
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message)) << message;
  valve.SetRepeatTransient(0, 0);
  // The second table is now the only one marked to repeat, but the events are not yet dual, so it
  // is still not tested.
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
  valve.EditEvents().AbsoluteTime = 2;
  EXPECT_FALSE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "The second transient is specified to repeat, but the first and last data points are different."
                     "\r\n\r\nThe first data point is " + CommonStrings::FormatNumberForDisplay(1.0f, false) +
                     ".\r\nThe last data point is " + CommonStrings::FormatNumberForDisplay(2.0f, false) + ".");
  // Steady-state models never report.
  valveHost.Analysis = 1;
  message = "untouched";
  EXPECT_TRUE(valve.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "untouched");
}

TEST_F(ValveTest, SolverSetUpAndGoalSeekValues) {
  valveHost.Areas[1] = 0.2f;
  CJctCommon& jct = AddTyped(8, 1, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.LossType = 1;
  valve.SetLossValueUser(2.0f);
  valve.SetBaseAreaType(2);
  valve.SetBaseAreaUnits("feet2");
  valve.SetBaseAreaValue(0.1f);
  ASSERT_FLOAT_EQ(valve.BaseAreaSqFt(), 0.1f);
  valve.SetupInitialSolverData(0);
  // The base area is half the pipe's, and K goes with the square of the area ratio: (0.2 / 0.1)^2
  // = 4, so the steady K is 2 * 4 = 8.
  EXPECT_FLOAT_EQ(valve.LossAreaMultiplier, 4.0f);
  EXPECT_FLOAT_EQ(valve.SteadyK, 8.0f);
  EXPECT_NEAR(valve.SteadyCV, SOLVMOD::ConvertKToCv(1, 8.0f, 3), 1e-3);
  EXPECT_EQ(valve.LastCv, valve.SteadyCV);

  jct.SetSpecialCondition(1);
  valve.SetupInitialSolverData(0);
  // A closed valve gets Cv 0 and K -1 whatever its loss value is. Code that reads SteadyK must not
  // use the -1 as a resistance.
  EXPECT_EQ(valve.SteadyCV, 0.0f);
  EXPECT_EQ(valve.SteadyK, -1.0f);

  valve.SteadyK = 3.0f;
  valve.TransferPLDAndVRKValuesToSolver(2, 0, 7.0f);
  // With argument 1 the steady K of 3 is left alone, but the solver's loss value still goes back
  // from 7 to the user's 2.
  valve.SetupInitialSolverData(1);
  EXPECT_EQ(valve.SteadyK, 3.0f);
  EXPECT_EQ(valve.SolverLossValue(), 2.0f);

  jct.SetElevationUnits("meters");
  jct.SetElevation(3.048f);
  std::string units;
  float solverValue = 0.0f;
  // The return value is in the user's units and solverValue in feet: 3.048 m is 10 ft.
  EXPECT_NEAR(valve.GetSolverValueInUserUnits(2, 1, units, solverValue), 3.048f, 1e-4);
  EXPECT_NEAR(solverValue, 10.0f, 1e-4);
  EXPECT_EQ(units, "meters");
  EXPECT_EQ(valve.GetSolverValueInUserUnits(1, 0, units, solverValue), 0.0f);  // no time table in force
  EXPECT_EQ(units, "");

  valve.TransferPLDAndVRKValuesToSolver(2, 0, 5.5f);
  valve.TransferSolverValuesToUser(2, 0, false);
  EXPECT_EQ(valve.LossValueUser(), 5.5f);
  // The call with false wrote the solver's 5.5 over the user's value. With true the earlier 2
  // comes back, so the value from before the transfer has to be kept.
  valve.TransferSolverValuesToUser(2, 0, true);
  EXPECT_EQ(valve.LossValueUser(), 2.0f);
}

TEST_F(ValveTest, KTablesReferToTheBaseAreaBeforeARun) {
  valveHost.Areas[1] = 0.2f;
  CJctCommon& jct = AddTyped(8, 1, {1, -2});
  CJctValve& valve = Type<CJctValve>(jct);
  valve.SetLossValueUser(2.0f);
  valve.SetBaseAreaType(2);
  valve.SetBaseAreaUnits("feet2");
  valve.SetBaseAreaValue(0.1f);  // half the inlet pipe's area
  valve.AddTransientData(0, 0.0f, 3.0f);
  valve.AddTransientData(0, 5.0f, 6.0f);
  // By loss kind and dependent-value kind: the solver value of the table's 3 at time 0.
  struct Case {
    std::int16_t lossType, pctDependent;
    float expected;
  } cases[] = {
      {0, 0, 3.0f},            // a Cv valve: plain values
      {1, 0, 3.0f / 0.25f},    // K over the square of the area ratio
      {1, 1, 3.0f / 0.25f * 2.0f},  // a percentage of the steady K as well
      {1, 2, 3.0f},            // other kinds: plain values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lossType * 10 + c.pctDependent);
    valve.LossType = c.lossType;
    valve.EditEvents().PctDependentValues = c.pctDependent;
    // The call goes through the junction, which also has to point its TransientData0 at the
    // valve's table. One valve serves all rows, so each set-up must replace the table's factor:
    // after the 24 of the third row the last one expects 3 again.
    jct.SetupInitialSolverData(0, false);
    ASSERT_EQ(jct.TransientData0, valve.TransientData(0));
    EXPECT_NEAR(valve.TransientData(0)->YValueSolverUnits(1, 1), c.expected, 1e-4);
  }
}

TEST_F(ValveTest, WholeRecordLineDerivesFromTheConnectedPipes) {
  GLOBAL::VersionCode = "11070008";
  valveHost.Areas[5] = 0.7f;
  valveHost.Reduced[5] = 0.35f;
  CJctCommon& source = AddTyped(8, 1, {5, -6});
  Type<CJctValve>(source).SetLossValueUser(3.0f);
  const std::string line = source.BuildData(false);
  // The target starts without pipes. It can reach 0.35 only if the pipe numbers in the record are
  // known by the time the type works out its base area.
  CJctCommon& copy = AddTyped(8, 2);
  std::string error;
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f, &error)) << error;
  EXPECT_FLOAT_EQ(Type<CJctValve>(copy).BaseAreaSqFt(), 0.35f);
  EXPECT_EQ(copy.BuildData(false), line);

  // A three-way valve's path coefficients decide its special condition over the record's.
  CJctCommon& tw = AddTyped(27, 3, {1, -2, -3});
  // The record is written with special condition 0, so the 4 found after reading has to come from
  // the second path's Cv of 0.
  tw.SetSpecialCondition(0);
  auto& valve = *dynamic_cast<CJctThreeWayValve*>(tw.SpecificJunctionType());
  valve.SetCv1(10.0f);
  valve.SetCv2(0.0f);
  const std::string twLine = tw.BuildData(false);
  CJctCommon& twCopy = AddTyped(27, 4);
  ASSERT_TRUE(twCopy.ParseData(twLine, false, 0.0f, &error)) << error;
  EXPECT_EQ(twCopy.SpecialCondition(), 4);
}

TEST_F(ValveTest, TransientListing) {
  CJctCommon& jct = AddTyped(8, 12);
  jct.SetName("Inlet");
  CJctValve& valve = Type<CJctValve>(jct);
  EXPECT_EQ(valve.GetTransientTextData(), "");
  valve.AddTransientData(0, 0.0f, 5.0f);
  valve.AddTransientData(0, 10.0f, 5.0f);
  valve.AddTransientData(1, 0.0f, 1.0f);
  valve.AddTransientData(1, 2.0f, 3.0f);
  valve.EditEvents().AbsoluteTime = 1;  // single event: the second table is not listed
  // A single event gives only the heading here; the repeat flags, percentages and event criteria
  // come into play further down.
  EXPECT_EQ(valve.GetTransientTextData(), "J12 (Inlet) Transient Data:\r\n\tSingle Event Transient Data");
  valve.EditEvents().AbsoluteTime = 3;
  valve.EditEvents().PctDependentValues = 1;
  // Parameter 17 compares two pipes, so the listing names both locations, with 1 as the inlet and
  // 2 as the outlet. Operator 4 prints as "Less Than".
  valve.EditEvents().EventParameter[1] = 17;
  valve.EditEvents().EventOperator[1] = 4;
  valve.EditEvents().EventValue[1] = 2.5f;
  valve.EditEvents().EventValueUnits[1] = "feet";
  valve.EditEvents().EventFirstObject[1] = 3;
  valve.EditEvents().EventFirstLocation[1] = 1;
  valve.EditEvents().EventSecondObject[1] = 4;
  valve.EditEvents().EventSecondLocation[1] = 2;
  valve.SetRepeatTransient(1, -1);
  const std::string t = "\r\n\t";
  EXPECT_EQ(valve.GetTransientTextData(),
            "J12 (Inlet) Transient Data:" + t + "Dependent values are a percent of steady-state values" + t +
                "First Event of Sequential Dual Event Transient Data" + t + t +
                "Second Event of Sequential Dual Event Transient Data" + t + "Event Parameter: HGL Diff. Between Pipes" +
                t + "Event First Location: Pipe 3 inlet" + t + "Event Second Location: Pipe 4 outlet" + t +
                "Event Criteria: Less Than 2.5 feet" + t + "Time\tCv (Percent of Steady Value)" + t + "0\t1" + t +
                "2\t3" + t + "Repeat data at end");
}

TEST_F(ValveTest, OldFittingNumbersMapToThePresentOnes) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{140, 0},      {141, 200001}, {150, 200003}, {184, 202001},
                                                         {186, 202004}, {313, 205014}, {336, 206001}, {356, 208002},
                                                         {357, 0}};
  // The numbers 140 and 357 lie just outside the mapped range and give 0, which stands for no
  // fitting: the loss for id 0 is 0.
  for (const auto& [old, now] : cases) EXPECT_EQ(Junction::ConvertFittingLossId(old), now) << old;
  EXPECT_EQ(Junction::GetFittingLossForPipe(0, 0.5, 1.0), 0.0);
}

}  // namespace
