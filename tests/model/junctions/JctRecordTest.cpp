// The junction record line: the layout of the common part, reading it back, older and damaged
// lines, and the stand-in of a junction type without a class.
#include "tests/model/junctions/JctTestSupport.h"

#include "common/COMMON.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctTypeNotBuilt.h"
#include "model/junctions/JctTypes.h"

namespace {

// A type whose record part is: a number, a text and the old cost database item.
class CRecordType : public CTestJctType {
 public:
  explicit CRecordType(std::int16_t code) : CTestJctType(code) {
    JctTypeVerNum = 2;
    JctHasCostData = true;
  }
  std::string BuildJctTypeData(bool customJctDataOnly) const override {
    std::string t = "," + std::to_string(Value) + "," + Label;
    if (!customJctDataOnly) t += "," + JctCostDBDesc;
    return t;
  }
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int sep, bool customOnly, std::int16_t,
                        int& errFlag, std::int16_t) override {
    int status = 0;
    READMOD::ReadCheckedIntegerField(line, position, sep, Value, status);
    if (status == 2) errFlag = 1;
    READMOD::ReadNextTextField(line, position, sep, Label, status, true);
    if (!customOnly) READMOD::ReadNextTextField(line, position, sep, JctCostDBDesc, status, true);
  }
  std::int16_t Value = 0;
  std::string Label;
};

std::string Join(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

class JctRecordTest : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    GLOBAL::VersionCode = "11070008";
    JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  }
  static CRecordType& Rec(CJctCommon& jct) { return *dynamic_cast<CRecordType*>(jct.SpecificJunctionType()); }

  // A junction of the record type with a value set in every common field.
  CJctCommon& Filled() {
    CJctCommon& jct = AddJunction(5, 11);
    JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
    jct.InitializeJctType(5);
    jct.SetName("Main");
    jct.AddPipe(-7, false, false);
    jct.AddPipe(3, false, false);
    jct.SetImageSize(0);
    jct.SetImageLeft(760.0f);  // icon centre (1000, 800)
    jct.SetImageTop(560.0f);
    jct.IconRotation = 2;
    jct.IconIndex = 4;
    jct.Defined = true;
    jct.SecondElevationUsed = true;
    jct.SetElevationUnits("feet");
    jct.SetElevation(12.5f);
    jct.SetElevationOut(14.0f);
    jct.XActual = 1.0f;
    jct.YActual = 2.0f;
    jct.ZActual = 3.0f;
    jct.ActualXYZUnits = "feet";
    jct.DesignFactor = 1.5f;
    jct.InitialPressureType = 1;
    jct.InitialPressure = 100.0;
    jct.InitialPressureUnits = "psia";
    jct.InitialTemperature = 70.0;
    jct.InitialTemperatureUnits = "deg. F";
    jct.SetSpecialCondition(0);
    jct.ShowOnVR = 17;
    jct.SetNotes("a,b");
    jct.LabelX = jct.LabelY = jct.VRLabelX = jct.VRLabelY = -999999.0f;
    Rec(jct).Value = 42;
    Rec(jct).Label = "x";
    return jct;
  }
};

TEST_F(JctRecordTest, CommonPartFieldByField) {
  CJctCommon& jct = Filled();
  const std::string expected = Join({
      "5", "11", "11", "2", "Main",                          // type, number, product, version, name
      "2", "3", "-7",                                        // pipes, sorted by number
      "760", "560", "0", "2", "4", "-1", "0",                // icon centre less 240, size, rotation, index, flags
      "12.5", "14", "feet", "-1",                            // elevations
      "1", "2", "3", "feet", "1.5",                          // actual coordinates, design factor
      "1", "100", "psia", "70", "deg. F", "0",               // initial guesses, concentrations
      "None", "None", "0", "0", "", "1",                     // component, curve data, condition, status, closed by, workspace
      "-999999", "-999999", "-999999", "-999999",            // label positions
      "1", "5", "-1", "-1", "17",                            // display settings
      "3", "a,b",                                            // notes: length, then the text as it is
      "1", "-1", "Arial", "8", "0", "0", "0",                // label font
      "2", "-1",                                             // cost-estimating link
      "3", "1", "%ALL%", "3", "Percent", "1", "100", "2", "100", "3", "100", "0", "2", "years", "-9999", "-9999",
      "-999", "42", "x", "NA"});
  EXPECT_EQ(jct.BuildData(false), expected);
  EXPECT_EQ(jct.BuildData(true), ",42,x");
}

TEST_F(JctRecordTest, RecordReadsBackIntoTheSameJunction) {
  CJctCommon& source = Filled();
  source.CustomName = "Lib, Item";
  source.RawDataFileName = "Curve 1";
  source.JctClosedBy = "J4";
  source.WSLabelFontName = "Courier";
  source.WSLabelColor = 255;
  source.KbaseComponentType = 6;
  source.ClearAllCostDBs(0);
  source.AddCostDB("Costs, 2024", 0);
  source.SetMaxCostGroup(2, "Group, B");
  source.SetCostMult(3, 80.0f);
  source.ServiceStart = 1.0f;
  const std::string line = source.BuildData(false);

  CJctCommon& copy = AddJunction(5, 99);
  JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  copy.InitializeJctType(5);
  std::string error;
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f, &error)) << error;
  EXPECT_EQ(copy.Number(), 11);
  EXPECT_EQ(copy.Name(), "Main");
  EXPECT_EQ(Pipes(copy), (std::vector<std::int16_t>{3, -7}));
  EXPECT_EQ(copy.PipeIndex(2), 7);
  EXPECT_FLOAT_EQ(copy.ImageCenterX(), 1000.0f);
  EXPECT_FLOAT_EQ(copy.ImageCenterY(), 800.0f);
  EXPECT_NEAR(copy.JctElevation(2), 14.0f, 1e-6f);
  EXPECT_EQ(copy.CustomName, "Lib, Item");
  EXPECT_EQ(copy.JctClosedBy, "J4");
  EXPECT_EQ(copy.Notes(), "a,b");
  EXPECT_EQ(copy.WSLabelFontName, "Courier");
  EXPECT_EQ(copy.WSLabelColor, 255);
  EXPECT_EQ(copy.KbaseComponentType, 6);
  EXPECT_EQ(copy.CostDBDesc(1), "Costs, 2024");
  EXPECT_EQ(copy.GetMaxCostGroup(2), "Group, B");
  EXPECT_EQ(copy.GetCostMult(3), 80.0f);
  EXPECT_EQ(Rec(copy).Value, 42);
  EXPECT_EQ(copy.JctDataAppNum, 11);
  // Every field survives: writing the copy gives the same line.
  EXPECT_EQ(copy.BuildData(false), line);
}

// Opening a model reads each record into a junction made for it, straight into the type object
// the junction was made with: of every type it reads the same junction as a read into a new type
// object, and it refuses a damaged line with the reason.
TEST_F(JctRecordTest, AJunctionMadeForItsLineReadsItIntoItsOwnTypeObject) {
  JunctionTypes::RegisterBuiltInTypes();
  std::size_t count = 0;
  const std::int16_t* codes = JctTypes::AllTypeCodes(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::int16_t code = codes[i];
    SCOPED_TRACE(code);
    CJctCommon source;
    source.InitializeJctType(code);
    source.SetName("Read " + std::to_string(code));
    for (std::int16_t pipe : {4, -9, 2}) source.AddPipe(pipe, false, false);
    source.SetElevationUnits("feet");
    source.SetElevation(31.5f);
    source.SetNotes("one, two");
    source.SetCostMult(2, 40.0f);
    if (auto* branch = dynamic_cast<CJctBranch*>(source.SpecificJunctionType())) {
      branch->SetBoundaryFlow(12.0f);
      branch->BoundaryFlowUnits = "gal/min";
      branch->SetK_In(2, 0.75f);
    }
    const std::string line = source.BuildData(false);

    CJctCommon made;
    made.InitializeJctType(code);
    const CJctType* own = made.SpecificJunctionType();
    std::string error;
    ASSERT_TRUE(made.ParseNewData(line, &error)) << error;
    EXPECT_EQ(made.SpecificJunctionType(), own);
    CJctCommon kept;
    kept.InitializeJctType(code);
    ASSERT_TRUE(kept.ParseData(line, false, 0.0f, &error)) << error;
    EXPECT_EQ(made.BuildData(false), kept.BuildData(false));
    if (code == 1) {
      EXPECT_EQ(made.BuildData(false), line);
    }
  }
  // A short line with a bad field reads with its defaults, the bad fields named.
  CJctCommon made;
  made.InitializeJctType(1);
  std::string error;
  EXPECT_TRUE(made.ParseNewData("1,5,11,x,Name,4", &error)) << error;
  EXPECT_EQ(made.Name(), "Name");
  ASSERT_GE(made.ReadNotes().size(), 2u);
  EXPECT_EQ(made.ReadNotes()[0], "field 4 (JctDataVersion): \"x\" is not a number");
  EXPECT_EQ(made.ReadNotes()[1], "field 6 (pipe count): the count 4 is out of range; read as 0");
}

// Every junction has multipliers of types 1 to 3; others a line brings follow them in the order
// read, and become a pump's operation and energy multiplier (type 9) when it becomes a pump.
TEST_F(JctRecordTest, CostMultipliersOfOtherTypesFollowTheFirstThree) {
  CJctCommon& source = Filled();
  const std::string first = "3,Percent,1,100,2,100,3,100,";
  std::string line = source.BuildData(false);
  const std::size_t at = line.find(first);
  ASSERT_NE(at, std::string::npos);
  line.replace(at, first.size(), "5,Percent,1,100,2,100,3,90,7,55,8,65,");
  CJctCommon& copy = AddJunction(5, 12);
  JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  copy.InitializeJctType(5);
  std::string error;
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f, &error)) << error;
  EXPECT_EQ(copy.NumCostMults(), 5);
  EXPECT_EQ(copy.GetCostMult(3), 90.0f);
  EXPECT_EQ(copy.GetCostMult(8), 65.0f);
  EXPECT_EQ(copy.BuildData(false), line);
  copy.SetCostMult(7, 45.0f);
  EXPECT_EQ(copy.GetCostMult(7), 45.0f);
  copy.InitializeJctType(17);
  EXPECT_EQ(copy.NumCostMults(), 4);
  EXPECT_EQ(copy.GetCostMult(3), 90.0f);
  EXPECT_EQ(copy.GetCostMult(7), 100.0f);  // gone: the default of the units
  EXPECT_EQ(copy.GetCostMult(9), 100.0f);
}

TEST_F(JctRecordTest, DamagedLinesAreRefusedAndChangeNothing) {
  CJctCommon& source = Filled();
  const std::string good = source.BuildData(false);
  auto field = [&good](int n) {  // the 1-based field n replaced by a marker
    std::string line = good;
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = line.find(',', start) + 1;
    const std::size_t end = line.find(',', start);
    return line.replace(start, end - start, "%s");
  };
  auto with = [](std::string line, const std::string& text) { return line.replace(line.find("%s"), 2, text); };
  struct Case {
    std::string line;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {"", "is not a junction type"},
      {"Valve,1,11,2,Main", "is not a junction type"},
      {with(field(1), "23"), "is not a junction type"},
      {with(field(1), "8"), "junction type 8"},
  };
  CJctCommon& target = AddJunction(5, 20);
  JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  target.InitializeJctType(5);
  target.SetName("Kept");
  Rec(target).Value = 7;
  const std::string before = target.BuildData(false);
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(target.ParseData(c.line, false, 0.0f, &error)) << c.line;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(target.BuildData(false), before) << c.line;
  }
  EXPECT_EQ(Rec(target).Value, 7);
}

// A field of the common part that cannot be read keeps the junction's value and is named; the
// rest of the line is read on. A count out of range reads as 0: when the line holds its entries
// they are passed over, so the fields after them keep their places.
TEST_F(JctRecordTest, FieldsThatCannotBeReadKeepTheirValuesAndTheRestIsRead) {
  CJctCommon& source = Filled();
  const std::string good = source.BuildData(false);
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string line = good;
    const std::size_t at = line.find(from);
    return at == std::string::npos ? std::string() : line.replace(at, from.size(), to);
  };
  struct Case {
    std::string line;
    std::vector<std::string> notes;
    float elevation;
    std::int16_t numPipes;
    std::int16_t typeValue;
  };
  const std::vector<Case> cases = {
      {replaced(",760,560,", ",760,east,"), {"field 10 (icon Y): \"east\" is not a number"}, 12.5f, 2, 42},
      {replaced(",12.5,14,", ",nan,14,"), {"field 16 (Elevation): \"nan\" is not a number"}, 0.0f, 2, 42},
      {replaced(",2,3,-7,", ",11,1,2,3,4,5,6,7,8,9,10,11,"),
       {"field 6 (pipe count): the count 11 is out of range; read as 0, its 11 fields passed over"}, 12.5f, 0, 42},
      {replaced(",2,3,-7,", ",2,3,x,"), {"field 8 (pipe number): \"x\" is not a number"}, 12.5f, 1, 42},
      {replaced(",Arial,8,", ",Arial,big,"), {"field 52 (WSLabelFontSize): \"big\" is not a number"}, 12.5f, 2, 42},
      {good.substr(0, good.find(",1,-1,Arial")) + ",1,-1,Arial,8,0,0,0,3,30000,x",
       {"field 57 (cost database count): the count 30000 is out of range; read as 0",
        "field 58 (cost multiplier count): \"x\" is not a number"},
       12.5f, 2, 0},
      {good.substr(0, good.find(",3,a,b")), {"field 46 (notes length): the record ends before it"}, 12.5f, 2, 0},
      // A type part its reader could not read whole: the rest of the record is taken.
      {good.substr(0, good.find(",-999,")) + ",-999,many,x,NA", {"the Test Type data cannot be read whole"}, 12.5f, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_FALSE(c.line.empty());
    CJctCommon& target = AddJunction(5, 20);
    JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
    target.InitializeJctType(5);
    ASSERT_NE(dynamic_cast<CRecordType*>(target.SpecificJunctionType()), nullptr);
    std::string error;
    ASSERT_TRUE(target.ParseData(c.line, false, 0.0f, &error)) << error;
    ASSERT_NE(dynamic_cast<CRecordType*>(target.SpecificJunctionType()), nullptr);
    EXPECT_EQ(target.ReadNotes(), c.notes);
    EXPECT_EQ(target.Name(), "Main");
    EXPECT_FLOAT_EQ(target.Elevation(), c.elevation);
    EXPECT_EQ(target.NumberOfPipes(), c.numPipes);
    EXPECT_EQ(Rec(target).Value, c.typeValue);
    // A line read whole leaves no notes behind.
    ASSERT_TRUE(target.ParseData(good, false, 0.0f, &error)) << error;
    EXPECT_TRUE(target.ReadNotes().empty());
  }
}

TEST_F(JctRecordTest, NotesAndMissingGroups) {
  CJctCommon& source = Filled();
  source.SetNotes("  ");
  std::string line = source.BuildData(false);
  EXPECT_NE(line.find(",17,0,,1,-1,Arial"), std::string::npos);  // no notes: "0" and an empty field
  EXPECT_EQ(source.Notes(), "");

  // Notes longer than the rest of the line are taken as none; the groups still follow.
  CJctCommon& copy = AddJunction(5, 30);
  JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  copy.InitializeJctType(5);
  std::string longNotes = line;
  longNotes.replace(longNotes.find(",17,0,,"), 7, ",17,900,,");
  ASSERT_TRUE(copy.ParseData(longNotes, false, 0.0f));
  EXPECT_EQ(copy.Notes(), "");
  EXPECT_EQ(Rec(copy).Value, 42);

  // An older line without groups: an empty field after the notes, four more, then the type part.
  const std::string old = line.substr(0, line.find(",1,-1,Arial")) + ",,a,b,c,d,5,y,NA";
  ASSERT_TRUE(copy.ParseData(old, false, 0.0f));
  EXPECT_EQ(Rec(copy).Value, 5);
  EXPECT_EQ(Rec(copy).Label, "y");
}

TEST_F(JctRecordTest, IconCentreDoesNotDependOnItsSize) {
  for (float size : {-1.0f, 0.0f, 1.0f, 2.0f, 4.0f, 5.0f}) {
    CJctCommon& jct = Filled();
    jct.SetImageSize(size);
    jct.SetImageLeft(1000.0f - jct.JctIconSize() / 2.0f);
    jct.SetImageTop(800.0f - jct.JctIconSize() / 2.0f);
    const std::string line = jct.BuildData(false);
    EXPECT_NE(line.find(",760,560,"), std::string::npos) << size;
    CJctCommon& copy = AddJunction(5, 40);
    JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
    copy.InitializeJctType(5);
    copy.SetImageSize(3.0f);  // another size in force before the record's is applied
    ASSERT_TRUE(copy.ParseData(line, false, 0.0f));
    EXPECT_FLOAT_EQ(copy.ImageCenterX(), 1000.0f) << size;
    EXPECT_FLOAT_EQ(copy.ImageCenterY(), 800.0f) << size;
    EXPECT_EQ(copy.ImageSize(), size);
  }
}

TEST_F(JctRecordTest, OlderRecordsAreBroughtToThePresentLayout) {
  CJctCommon& source = Filled();
  Rec(source).JctCostDBDesc = "All Cost Databases";
  source.JctDataAppNum = 1;
  std::string line = source.BuildData(false);
  CJctCommon& copy = AddJunction(5, 50);
  JunctionTypes::Register(5, [] { return std::make_unique<CRecordType>(5); });
  copy.InitializeJctType(5);
  copy.ClearAllCostDBs(0);
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f));
  EXPECT_TRUE(copy.IsAllCostDBsSelected(0));
  EXPECT_EQ(Rec(copy).JctCostDBDesc, "NA");
  EXPECT_EQ(copy.JctDataAppNum, 11);
  EXPECT_EQ(copy.BuildData(false).substr(copy.BuildData(false).size() - 3), ",NA");

  // A named database replaces "all databases".
  Rec(source).JctCostDBDesc = "Plant Costs";
  ASSERT_TRUE(copy.ParseData(source.BuildData(false), false, 0.0f));
  EXPECT_EQ(copy.NumCostDBsUsed(), 1);
  EXPECT_EQ(copy.CostDBDesc(1), "Plant Costs");

  // Reading only the common part leaves the type object alone.
  Rec(copy).Value = 3;
  ASSERT_TRUE(copy.ParseData(line, true, 0.0f));
  EXPECT_EQ(Rec(copy).Value, 3);
}

TEST_F(JctRecordTest, TypeSpecificCorrections) {
  // A heat exchanger's "not applicable" special condition is read as none.
  CJctCommon& hx = AddJunction(15, 60);
  hx.SetSpecialCondition(-1);
  const std::string hxLine = hx.BuildData(false);
  hx.SetSpecialCondition(3);
  ASSERT_TRUE(hx.ParseData(hxLine, false, 0.0f));
  EXPECT_EQ(hx.SpecialCondition(), 0);

  // A relief valve converted from file version 5 takes its type's default icon.
  const std::int16_t savedDefaultIcon = COMPDATA::JctIconSettings[21].DefaultIcon;
  COMPDATA::JctIconSettings[21].DefaultIcon = 9;
  CJctCommon& relief = AddJunction(21, 61);
  relief.IconIndex = 3;
  const std::string reliefLine = relief.BuildData(false);
  ASSERT_TRUE(relief.ParseData(reliefLine, false, 0.0f));
  EXPECT_EQ(relief.IconIndex, 3);
  ASSERT_TRUE(relief.ParseData(reliefLine, false, 5.0f));
  EXPECT_EQ(relief.IconIndex, 9);
  COMPDATA::JctIconSettings[21].DefaultIcon = savedDefaultIcon;
  relief.IconIndex = 0;
  ASSERT_TRUE(relief.ParseData(relief.BuildData(false), false, 0.0f));
  EXPECT_EQ(relief.IconIndex, 1);
}

TEST_F(JctRecordTest, TeeKeepsEveryPipeWhenASlotIsEmpty) {
  CJctCommon& tee = AddJunction(7, 70, 3);
  tee.AddPipe(5, false, false);
  tee.AddPipe(-6, false, false);
  tee.AddPipe(8, false, false);
  tee.RemovePipe(-6);
  const std::string line = tee.BuildData(false);
  EXPECT_NE(line.find("Test Type,2,5,8,"), std::string::npos);
  CJctCommon& copy = AddJunction(7, 71, 3);
  ASSERT_TRUE(copy.ParseData(line, false, 0.0f));
  EXPECT_EQ(copy.PipeConnectedAt(5), 1);
  EXPECT_EQ(copy.PipeConnectedAt(8), 2);
}

// ---- type codes and the stand-in of a type without a class -------------------------------------

TEST_F(JctRecordTest, EveryTypeCodeAnswersWithItsSettings) {
  for (std::int16_t code = 1; code <= 27; ++code) JunctionTypes::Unregister(code);
  COMPDATA::InputPrefs.PreferredUnits[Units::kPercent] = "Percent";
  std::size_t count = 0;
  const std::int16_t* codes = JctTypes::AllTypeCodes(count);
  ASSERT_EQ(count, 22u);
  for (std::size_t i = 0; i < count; ++i) {
    const JctTypes::Descriptor* d = JctTypes::Find(codes[i]);
    ASSERT_NE(d, nullptr);
    CJctCommon jct;
    jct.InitializeJctType(codes[i]);
    ASSERT_NE(jct.SpecificJunctionType(), nullptr) << codes[i];
    EXPECT_EQ(jct.Name(), JctTypes::DisplayName(codes[i]));
    EXPECT_EQ(jct.MaxNumPipes(), d->maxNumPipes);
    EXPECT_EQ(jct.JctDataVersion, d->verNum);
    EXPECT_EQ(jct.SpecialCondition(), d->initialSpecialCondition);
    EXPECT_EQ(jct.SpecificJunctionType()->TransientSpecialCondition, d->initialTransientCondition);
    EXPECT_EQ(jct.SpecificJunctionType()->OptimizeFlag(), d->initialOptimizeFlag);
    EXPECT_EQ(jct.GetCustomHeader(codes[i]), JctTypes::GetCustomHeader(codes[i]));
    EXPECT_EQ(jct.NumberOfPipes(), 0);
  }
  // Spot values of the table.
  CJctCommon vb;
  vb.InitializeJctType(19);
  EXPECT_EQ(vb.Name(), "Volume Balance");
  EXPECT_EQ(vb.SpecialCondition(), -1);
  EXPECT_EQ(vb.MaxNumPipes(), 2);
  EXPECT_EQ(vb.JctDataVersion, 2);
  EXPECT_EQ(vb.SpecificJunctionType()->OptimizeFlag(), -1);
  EXPECT_EQ(JctTypes::DisplayName(27), "Three Way Valve");
  EXPECT_EQ(JctTypes::DisplayName(22), "");
  // A pump carries an operation and energy cost multiplier and every energy cost database.
  CJctCommon pump;
  pump.InitializeJctType(17);
  EXPECT_EQ(pump.NumCostMults(), 4);
  EXPECT_EQ(pump.GetCostMult(9), 100.0f);
  EXPECT_EQ(pump.JctDataVersion, 3);
  EXPECT_TRUE(pump.IsAllCostDBsSelected(-1));
  // The program's own classes agree with the table.
  JunctionTypes::RegisterBuiltInTypes();
  for (std::int16_t code : {17, 18}) {
    CJctCommon jct;
    jct.InitializeJctType(code);
    const CJctType& t = *jct.SpecificJunctionType();
    const JctTypes::Descriptor& d = *JctTypes::Find(code);
    EXPECT_TRUE(t.IsBuilt());
    EXPECT_EQ(t.JctTypeName, JctTypes::DisplayName(code));
    EXPECT_EQ(jct.MaxNumPipes(), d.maxNumPipes);
    EXPECT_EQ(t.JctTypeVerNum, d.verNum);
    EXPECT_EQ(t.JctHasPipeValues, d.pipeValues);
    EXPECT_EQ(t.JctHasRestrictedArea, d.restrictedArea);
    EXPECT_EQ(t.JctHasCostData, d.costData);
    EXPECT_EQ(t.JctHasConstraints, d.constraints);
    EXPECT_EQ(t.JctSupportsSpecialCondition, d.specialCondition);
    EXPECT_EQ(t.JctHasEvents, d.events);
    EXPECT_EQ(t.JctSupportsTransientData, d.transientData);
    EXPECT_EQ(t.JctDirectionalType, d.directional);
    EXPECT_EQ(jct.SpecialCondition(), d.initialSpecialCondition);
    EXPECT_EQ(t.TransientSpecialCondition, d.initialTransientCondition);
  }
}

TEST_F(JctRecordTest, TypeWithoutClassKeepsItsRecordAndSaysWhy) {
  JunctionTypes::Unregister(8);
  CJctCommon& valve = AddJunction(5, 80);
  valve.InitializeJctType(8);
  valve.SetJctIndex(1);
  const std::string line = "8,80,11,2,Valve,0,0,0,-1,0,1,0,0,0,0,None,0,0,0,0,None,1,0,0,None,0,None,0,None,None,0,0,,1,"
                           "-999999,-999999,-999999,-999999,1,5,-1,-1,25,0,,1,-1,Arial,8,0,0,0,2,-1,3,1,%ALL%,3,"
                           "Percent,1,100,2,100,3,100,0,2,years,-9999,-9999,-999,1,2.5,gpm,x,,0,NA";
  std::string error;
  ASSERT_TRUE(valve.ParseData(line, false, 0.0f, &error)) << error;
  EXPECT_FALSE(valve.SpecificJunctionType()->IsBuilt());
  EXPECT_EQ(valve.BuildData(false), line);
  EXPECT_EQ(valve.IsJctDefined(false, true), 0);
  std::string text;
  std::vector<std::string> undefined;
  for (std::int16_t n = 0;;) {
    valve.GetPropertyDefinedString(n, 0, true, text);
    if (n == 0) break;
    undefined.push_back(text);
  }
  EXPECT_NE(std::find(undefined.begin(), undefined.end(), CJctTypeNotBuilt::NotBuiltText(8)), undefined.end());
  EXPECT_EQ(CJctTypeNotBuilt::NotBuiltText(8), "Valve junctions are not available");
  EXPECT_EQ(valve.SpecificJunctionType()->ChangeJctSpecificParams(1, 11, 0.0f, 0, ""), 2);
}

}  // namespace
