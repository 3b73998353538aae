// The pipe record line: the current version written and read back, the conversions of older
// lines, and short or damaged lines.
#include <string>

#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipeAddLoss.h"
#include "tests/model/PipeFixture.h"

namespace {

// Replaces the first occurrence of a piece of a record line; fails the test when it is absent.
std::string Replace(std::string line, const std::string& from, const std::string& to) {
  const auto at = line.find(from);
  // EXPECT is used because the ASSERT macros return without a value and cannot stand in a function
  // that returns a string. A missing piece leaves the line unchanged and the test goes on, marked
  // as failed.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) line.replace(at, from.size(), to);
  return line;
}

// Shortens a line to end with the given text, which is itself kept: "a,b,c" cut at ",b" becomes
// "a,b". The first occurrence counts, so the text must be long enough to be found at the intended
// place.
std::string Cut(const std::string& line, const std::string& endingWith) {
  const auto at = line.find(endingWith);
  EXPECT_NE(at, std::string::npos) << endingWith;
  return at == std::string::npos ? line : line.substr(0, at + endingWith.size());
}

}  // namespace

class PipeRecordTest : public PipeTest {
 protected:
  // A pipe with something in nearly every field of the record.
  static void Populate(CPipe& pipe) {
    pipe.SetLoadFlagForObj(true);
    pipe.SetNumber(17);
    pipe.SetLoadFlagForObj(false);
    pipe.SetName("Feed line");
    pipe.SetLengthUnits("feet");
    pipe.SetElevationUnits("meters");
    pipe.SetBeginElevation(1.5f);
    pipe.AddLengthSegment(120.0f, 2.0f);
    pipe.AddLengthSegment(30.5f, -1.25f);
    pipe.VertexType = 1;  // actual coordinates travel too
    pipe.SetNumVerticies(3);
    // Vertices are numbered from 1, so entry 0 of both arrays is padding and the path runs (100,
    // 100), (250, 100), (250, 400).
    const float xs[] = {0, 100, 250, 250}, ys[] = {0, 100, 100, 400};
    for (std::int16_t i = 1; i <= 3; ++i) {
      pipe.SetXwksp(i, xs[i]);
      pipe.SetYwksp(i, ys[i]);
    }
    pipe.ActualXYZUnits = "feet";
    pipe.Defined = true;
    pipe.Locked = true;
    pipe.UpstreamJctLabel = 3;
    pipe.DownstreamJctLabel = 4;
    pipe.SetID(7.981f);
    pipe.SetIDUnits("inches");
    pipe.SetRoughnessType(0);
    pipe.SetRoughnessUnits("inches");
    pipe.SetRoughness(0.0018f);
    auto model = std::make_unique<CViscosityModel>();
    model->SetViscosityModel(3);
    model->SetViscosityConstant(1, 0.25f);
    model->SetViscosityConstantUnits(1, "lbf-s^n/ft2");
    model->SetViscosityConstant(2, 0.6f);
    model->SetViscosityConstantUnits(2, "None");
    // The pipe takes ownership of the model, so the local pointer is empty after this line.
    pipe.SetViscosityData(std::move(model));
    pipe.Material = "Steel";
    pipe.Size = "8 inch";
    pipe.MaterialType = "STD (schedule 40)";
    // Three entries separated by blanks, each with its parts separated by colons. The reading test
    // counts them again as three losses.
    pipe.SetPipeLossString("212345:2 2:1:30:0.5 800:1:0.5:-1");
    pipe.DesignFactor = 1.2f;
    pipe.DesignFactorLosses = 1.1f;
    pipe.InitialFlowType = 1;
    // More digits than a float can hold, so the round trip also shows that the flow keeps double
    // precision.
    pipe.InitialFlow = 12.345678901234;
    pipe.InitialFlowUnits = "lbm/sec";
    // Type 3 is needed for the pressure to travel; a record of fluid type 1 leaves it out.
    pipe.FluidType = 3;
    // Several names below contain a comma on purpose, because the comma is also the field
    // separator of the record.
    pipe.FluidName = "Brine, 20%";
    pipe.FluidPressure = 50.0f;
    pipe.FluidPressureUnits = "psia";
    pipe.FluidTemperature = 60.0f;
    pipe.FluidTemperatureUnits = "deg. F";
    pipe.FluidDensity = 62.4f;
    pipe.FluidDensityUnits = "lbm/ft3";
    pipe.FluidViscosity = 1.1f;
    pipe.FluidViscosityUnits = "centipoise";
    pipe.FluidVaporPressure = 0.25f;
    pipe.FluidVaporPressureUnits = "psia";
    pipe.FluidIndex = 2;
    pipe.SetSpecialCondition(1);
    pipe.ModelStatus = 2;
    pipe.PipeClosedBy = "Valve J4";
    pipe.WorkspaceID = 2;
    pipe.LabelX = 12.5f;
    pipe.LabelY = -3.0f;
    pipe.ShowNameNum = 3;
    pipe.ShowInOutput = false;
    pipe.PipeColor = 255;
    pipe.PipeStyle = 2;
    pipe.PipeThickness = 3;
    pipe.HeatTransferModel = 2;
    pipe.SetU_Units("Btu/hr-ft2-R");
    pipe.SetAmbientTemperatureUnits("deg. F");
    pipe.SetAmbientTemperature(70.0f);
    pipe.SetHTAreaRatio(1.5f);
    pipe.AddDesignLimit(7, 2, 10.0f, "feet/sec");
    pipe.AddDesignLimit(13, 1, 20.0f, "psia");
    // The notes are written with their length in front, so the comma and the control character in
    // them must come back as plain text.
    pipe.Notes = "Check, then\x15weld";
    pipe.DesignFactorHeatTransfer = 1.3f;
    pipe.WSLabelDefaultLocation = false;
    pipe.WSLabelFontName = "Courier New";
    pipe.WSLabelFontSize = 10.0f;
    pipe.WSLabelFontBold = -1;
    pipe.WSLabelColor = 128;
    // 5 reads back as 5. A 4 would not do here, because the reader turns it into 5 and the two
    // lines would differ.
    pipe.OptimizeFlag = 5;
    pipe.SetPipeSizeRangeName("Steel, sched 40");
    pipe.AddConstraint("Velocity, max");
    pipe.AddConstraint("Pressure");
    pipe.StaticBoundaryAngle = 45.0f;
    pipe.SetConductivityUnits("Btu/hr-ft-R");
    pipe.SetThicknessUnits("inches");
    pipe.SetResistanceGeometry(1);
    CHTResistance& outside = pipe.HTResistance(6);
    outside.Applied = true;
    outside.ConvectionCoeff = 4.5f;
    CHTResistance& lining = pipe.HTResistance(3);
    lining.Applied = true;
    // Marking the lining as internal also changes the layer order, which the reader has to work
    // out again.
    lining.InternalResistanceFlag = true;
    lining.SetThickness(0.25f);
    lining.ConductivitySourceType = 0;
    lining.Conductivity = 0.02f;
    pipe.ScalingFactor = 5.0f;
    pipe.KbaseComponentType = 3;
    pipe.SetNumParallelPipes(2);
    // A new pipe has all cost databases selected. The list is emptied first so that the one added
    // next is the only one.
    pipe.ClearAllCostDBs();
    pipe.AddCostDB("Plant costs, 2024");
    pipe.SetCostMult(2, 120.0f);
    pipe.NumService = 3;
    pipe.ServiceUnits = "years";
    pipe.ServiceStart = 1.0f;
    pipe.ServiceEnd = 20.0f;
    pipe.ZeroCostIfOptIsInitial = true;
  }
};

TEST_F(PipeRecordTest, WriteThenReadGivesTheSamePipe) {
  // Needed for the fluid index: with this setting the pipe's own index is written, otherwise the
  // field holds 0.
  COMPDATA::SysProps.PropertyVariation = 1;
  CPipe original;
  Populate(original);
  const std::string line = original.BuildData();

  CPipe copy;
  copy.ParseData(line);
  // Writing the copy again compares all written fields at once. The single checks below are still
  // needed, since a field that is misread and written back the same way would leave both lines
  // equal.
  EXPECT_EQ(copy.BuildData(), line);

  EXPECT_EQ(copy.Number(), 17);
  EXPECT_EQ(copy.Name(), "Feed line");
  EXPECT_EQ(copy.NumLengthSegments(), 2);
  EXPECT_FLOAT_EQ(copy.LengthSegmentEndElev(2), -1.25f);
  // The two segments add up, 120 + 30.5 ft, so the total is right again after reading without any
  // further call.
  EXPECT_NEAR(copy.LengthTotalFeet(), 150.5, 1e-4);
  EXPECT_NEAR(copy.BeginElevFeet(), 1.5 / 0.3048, 1e-4);
  EXPECT_EQ(copy.NumVerticies(), 3);
  EXPECT_FLOAT_EQ(copy.Ywksp(2), 100.0f);
  EXPECT_NEAR(copy.IDFeet(0), 7.981 / 12.0, 1e-6);
  EXPECT_EQ(copy.ViscosityData().ViscosityModel(), 3);
  EXPECT_EQ(copy.ViscosityData().ViscosityConstantUnits(1), "lbf-s^n/ft2");
  EXPECT_EQ(copy.PipeLossString(), "212345:2 2:1:30:0.5 800:1:0.5:-1");
  EXPECT_EQ(copy.AddLossObj().NumAddLosses(), 3);
  EXPECT_DOUBLE_EQ(copy.InitialFlow, 12.345678901234);
  EXPECT_EQ(copy.FluidName, "Brine, 20%");
  EXPECT_FLOAT_EQ(copy.FluidPressure, 50.0f);
  EXPECT_EQ(copy.SpecialConditionSolver, 1);
  EXPECT_EQ(copy.PipeClosedBy, "Valve J4");
  EXPECT_FALSE(copy.ShowInOutput);
  EXPECT_EQ(copy.NumDesignLimits(), 2);
  EXPECT_EQ(copy.DesignLimit(2)->Units, "psia");
  EXPECT_EQ(copy.Notes, "Check, then\x15weld");
  EXPECT_EQ(copy.WSLabelFontName, "Courier New");
  EXPECT_EQ(copy.PipeSizeRangeName(), "Steel, sched 40");
  EXPECT_EQ(copy.ConstraintName(1), "Velocity, max");
  EXPECT_TRUE(copy.HTResistance(6).Applied);
  EXPECT_FLOAT_EQ(copy.HTResistance(6).ConvectionCoeff, 4.5f);
  EXPECT_TRUE(copy.HTResistance(3).InternalResistanceFlag);
  EXPECT_FLOAT_EQ(copy.HTResistance(3).Thickness(), 0.25f);
  // The wall and the lining swap places: slot 3 comes at position 2 and slot 2 at position 3.
  EXPECT_EQ(copy.HTResistanceOrder(3), 2);  // the lining lies inside the wall
  EXPECT_EQ(copy.HTResistanceOrder(2), 3);
  EXPECT_EQ(copy.NumParallelPipes(), 2);
  EXPECT_EQ(copy.CostDBDesc(1), "Plant costs, 2024");
  EXPECT_FLOAT_EQ(copy.GetCostMult(2), 120.0f);
  EXPECT_TRUE(copy.ZeroCostIfOptIsInitial);
  EXPECT_EQ(copy.FluidIndex, 2);
  // The old single database description is not used for a current record and reads back as "NA".
  EXPECT_EQ(copy.PipeCostDBDesc, "NA");
}

TEST_F(PipeRecordTest, FieldFormsOfTheCurrentVersion) {
  CPipe pipe;
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(5);
  pipe.SetLoadFlagForObj(false);
  pipe.Notes = "a,b";
  pipe.FluidIndex = 3;  // written as 0 unless each pipe carries its own fluid
  const std::string line = pipe.BuildData();
  // Number and name lead; no fittings write the version mark and "None".
  EXPECT_EQ(line.rfind("5,Pipe,None,None,0,0,0,0,None,0,0,0,0,0,None,", 0), 0u) << line;
  EXPECT_NE(line.find(",06 None,"), std::string::npos);
  // Notes: length 3, then the three characters, comma included.
  EXPECT_NE(line.find(",3,a,b,"), std::string::npos);
  // Labels not placed, flags as -1/0, a new pipe's cost list and multipliers.
  EXPECT_NE(line.find(",-999999,-999999,-999999,-999999,"), std::string::npos);
  // Read from the left: one database entry, %ALL%; four multipliers in percent as pairs of kind
  // and value; then the service count 2 with its unit, and -9999 for both times because they are
  // not set.
  EXPECT_NE(line.find(",1,%ALL%,4,Percent,1,100,2,100,3,100,0,100,2,years,-9999,-9999,0,0"),
            std::string::npos)
      << line;
  // The line ends with the fluid index. It is 0 although the pipe holds 3, as no property
  // variation is set here.
  EXPECT_EQ(line.substr(line.size() - 2), ",0");

  CPipe back;
  back.ParseData(line);
  EXPECT_EQ(back.Notes, "a,b");
  EXPECT_EQ(back.PipeLossString(), "");
  EXPECT_EQ(back.Losses, 0.0f);
  EXPECT_EQ(back.DesignFactorHeatTransfer, pipe.DesignFactorHeatTransfer);  // read after the notes
}

TEST_F(PipeRecordTest, EmptyNotesAndFluidFieldsFollowTheFluidType) {
  CPipe pipe;
  pipe.FluidType = 1;
  // The value is set on purpose for a fluid type that does not carry it.
  pipe.FluidPressure = 99.0f;
  std::string line = pipe.BuildData();
  EXPECT_NE(line.find(",0,,"), std::string::npos);  // notes of length 0: an empty field

  CPipe back;
  back.ParseData(line);
  EXPECT_EQ(back.FluidPressure, 0.0f);  // fluid type 1 carries no pressure
  // The rebuilt line equals the first one although the copy has lost the 99, so it is the writer
  // that leaves the pressure out.
  EXPECT_EQ(back.BuildData(), line);

  // A record of fluid type 3 holds the pressure pair.
  pipe.FluidType = 3;
  CPipe withPressure;
  withPressure.ParseData(pipe.BuildData());
  EXPECT_FLOAT_EQ(withPressure.FluidPressure, 99.0f);
}

TEST_F(PipeRecordTest, OlderLossFields) {
  CPipe pipe;
  // The total K is a field of its own in the record. The older forms below rely on it, and each
  // block changes only the fittings field of the same line.
  pipe.Losses = 2.5f;
  const std::string current = pipe.BuildData();
  {
    // "05 " with no fittings and a K of 2.5: the additional K entry alone.
    CPipe older;
    older.ParseData(Replace(current, ",06 None,", ",05 None,"));
    // With no fittings listed, the total K of 2.5 has to live on as an entry, or it would vanish
    // once the total is formed from the list.
    EXPECT_EQ(older.PipeLossString(), "800:1:2.5:-1");
    EXPECT_FLOAT_EQ(older.Losses, 2.5f);
    ASSERT_EQ(older.AddLossObj().NumAddLosses(), 1);
    EXPECT_EQ(older.AddLossObj().LossID(1), 800);
  }
  {
    // Without a version mark and without fittings.
    CPipe oldest;
    oldest.ParseData(Replace(current, ",06 None,", ",None,"));
    EXPECT_EQ(oldest.PipeLossString(), "800:1:2.5:-1");
  }
  {
    // Version-05 items are upgraded to the current form.
    CPipe upgraded;
    upgraded.ParseData(Replace(current, ",06 None,", ",05 00104505001,"));
    // The item comes back in the colon form. The K of 2.5 from the record adds no 800 entry this
    // time, because that happens only when there are no fittings.
    EXPECT_EQ(upgraded.PipeLossString(), "1:1:45:0.5");
  }
  {
    // A field shorter than the mark gives no fittings; a current mark with fittings keeps them.
    CPipe shortField;
    // ",06," lacks the blank that belongs to the mark, so the field is too short to hold a version
    // and a list.
    shortField.ParseData(Replace(current, ",06 None,", ",06,"));
    EXPECT_EQ(shortField.PipeLossString(), "");
    CPipe withFittings;
    withFittings.ParseData(Replace(current, ",06 None,", ",06 800:1:0.7:-1,"));
    // The fittings win over the stored total: the entry's 0.7 replaces the 2.5 in the record.
    EXPECT_FLOAT_EQ(withFittings.Losses, 0.7f);
  }
}

TEST_F(PipeRecordTest, StainlessSchedulesOfOlderRecords) {
  struct Case {
    const char* type;
    const char* material;
    const char* typeAfter;
  } cases[] = {{"80S", "Stainless Steel", "80"},
               {"XXS", "Steel", "XXS"},
               {"S", "Steel", "S"},
               {"XS", "Steel", "XS"}};
  // The first case loses its trailing S and moves the pipe to stainless steel. The other three
  // also end in S but name steel schedules of their own, so the conversion must not look at the
  // last letter alone.
  for (const Case& c : cases) {
    CPipe pipe;
    pipe.Material = "Steel";
    pipe.MaterialType = c.type;
    CPipe back;
    back.ParseData(pipe.BuildData());
    EXPECT_EQ(back.Material, c.material) << c.type;
    EXPECT_EQ(back.MaterialType, c.typeAfter) << c.type;
  }
}

TEST_F(PipeRecordTest, RecordEndingAfterTheResistanceGeometry) {
  CPipe pipe;
  pipe.SetConductivityUnits("Btu/hr-ft-R");
  pipe.SetThicknessUnits("inches");
  pipe.SetResistanceGeometry(1);
  pipe.SetNumParallelPipes(4);
  // The cut falls before the number of parallel pipes, so the 4 set above never reaches the
  // reader.
  const std::string line = Cut(pipe.BuildData(), ",Btu/hr-ft-R,inches,1");

  CPipe back;
  back.SetNumParallelPipes(6);  // a missing field leaves the value
  back.ParseData(line);
  EXPECT_EQ(back.ResistanceGeometry(), 1);
  // The 6 set before reading is kept, neither replaced by 4 nor reset to 1. A pipe that is reused
  // for reading can thus carry over values that a short line does not mention.
  EXPECT_EQ(back.NumParallelPipes(), 6);
  EXPECT_TRUE(back.IsAllCostDBsSelected());
  EXPECT_EQ(back.FluidIndex, 0);
  // With no layers in the line, the six slots must still carry their own numbers.
  for (std::int16_t i = 1; i <= 6; ++i) EXPECT_EQ(back.HTResistance(i).ResistanceType, i);

  // Without the thickness unit field the unit becomes "None".
  CPipe shorter;
  shorter.ParseData(Cut(pipe.BuildData(), ",Btu/hr-ft-R"));
  EXPECT_EQ(shorter.ThicknessUnits(), "None");
  EXPECT_EQ(shorter.ConductivityUnits(), "Btu/hr-ft-R");
}

TEST_F(PipeRecordTest, OlderSingleCoefficientHeatTransfer) {
  // An old record holds no units for the layers, so the conversion takes them from the
  // preferences. They have to be set before the line is read.
  COMPDATA::InputPrefs.PreferredUnits[Units::kConductivity] = "W/m-K";
  COMPDATA::InputPrefs.PreferredUnits[Units::kDiameter] = "mm";
  CPipe pipe;
  pipe.HeatTransferModel = 2;
  // The old form has one overall set of values: a coefficient, a flag for internal convection and
  // an area ratio. The reader spreads them over the layers.
  pipe.SetU(5.0f);
  pipe.SetInternal_hc(true);
  pipe.SetHTAreaRatio(2.0f);
  // Older records have no layer count and no layers after the resistance geometry.
  const std::string line = Replace(pipe.BuildData(), ",None,None,0,0,0,NA,NA,NA,", ",None,None,0,0,NA,NA,NA,");

  CPipe back;
  back.ParseData(line);
  // The internal convection flag becomes layer 1. Its coefficient stays at -1, meaning not given,
  // and it takes over the area ratio of 2.
  EXPECT_TRUE(back.HTResistance(1).Applied);
  EXPECT_FLOAT_EQ(back.HTResistance(1).ConvectionCoeff, -1.0f);
  EXPECT_EQ(back.HTResistance(1).ConductivitySourceType, 1);
  EXPECT_FLOAT_EQ(back.HTResistance(1).HTAreaRatio, 2.0f);
  // The single coefficient of 5 moves to layer 6, the outside one. The layers between are not
  // applied.
  EXPECT_TRUE(back.HTResistance(6).Applied);
  EXPECT_FLOAT_EQ(back.HTResistance(6).ConvectionCoeff, 5.0f);
  EXPECT_FALSE(back.HTResistance(3).Applied);
  // Once moved, the old fields return to their empty values, so the coefficient and the ratio are
  // held in the layers alone.
  EXPECT_FLOAT_EQ(back.U(), -1.0f);
  EXPECT_FLOAT_EQ(back.HTAreaRatio(), 1.0f);
  EXPECT_FALSE(back.Internal_hc());
  EXPECT_EQ(back.ConductivityUnits(), "W/m-K");
  EXPECT_EQ(back.ThicknessUnits(), "mm");
  EXPECT_EQ(back.PipeCostDBDesc, "NA");
  EXPECT_TRUE(back.IsAllCostDBsSelected());
}

TEST_F(PipeRecordTest, ReadConversionsOfFlagsAndDefaults) {
  // The label settings are read as fallbacks while the line is parsed, so the preferences must be
  // in place first.
  COMPDATA::WorkspacePrefs.LabelFontName = "Tahoma";
  COMPDATA::WorkspacePrefs.LabelColor = 77;
  CPipe pipe;
  // Each value from here on is one the reader replaces: flag 4 becomes 5, an area ratio of 0
  // becomes 1, and a font called "None" or a negative color takes the workspace setting.
  pipe.OptimizeFlag = 4;
  pipe.SetHTAreaRatio(0.0f);
  pipe.WSLabelFontName = "None";
  pipe.WSLabelColor = -5;
  pipe.PipeCostDBDesc = "All Cost Databases";
  std::string line = pipe.BuildData();
  // The writer puts "NA" in this field whatever the pipe holds, so the old description set above
  // has to be placed in the line by hand.
  line = Replace(line, ",NA,NA,NA,", ",All Cost Databases,NA,NA,");
  // A count of 0 with no entries gives the line an empty database list, which makes the reader
  // turn to the old description.
  line = Replace(line, ",1,%ALL%,4,", ",0,4,");

  CPipe back;
  back.ParseData(line);
  EXPECT_EQ(back.OptimizeFlag, 5);
  EXPECT_FLOAT_EQ(back.HTAreaRatio(), 1.0f);
  EXPECT_EQ(back.WSLabelFontName, "Tahoma");
  EXPECT_EQ(back.WSLabelColor, 77);
  EXPECT_TRUE(back.IsAllCostDBsSelected());  // the old description stands for all databases

  // An old description that names one database becomes the list.
  CPipe named;
  named.ParseData(Replace(line, ",All Cost Databases,", ",Plant 2001,"));
  ASSERT_EQ(named.NumCostDBsUsed(), 1);
  EXPECT_EQ(named.CostDBDesc(1), "Plant 2001");
}

TEST_F(PipeRecordTest, CostMultipliersMergeByType) {
  CPipe pipe;
  const std::string line =
      Replace(pipe.BuildData(), ",4,Percent,1,100,2,100,3,100,0,100,", ",2,Percent,2,150,9,50,");
  CPipe back;
  back.ParseData(line);
  // The record's two multipliers are merged into the four defaults. Kind 2 is already listed and
  // takes 150, kind 9 is new and becomes the fifth, and kind 1 is not mentioned and keeps 100.
  EXPECT_EQ(back.NumCostMults(), 5);
  EXPECT_FLOAT_EQ(back.GetCostMult(2), 150.0f);
  EXPECT_FLOAT_EQ(back.GetCostMult(1), 100.0f);
  EXPECT_FLOAT_EQ(back.GetCostMult(9), 50.0f);
  EXPECT_EQ(back.CostMultKind(5), 9);
}

// A path of vertex type 1 carries each vertex's actual coordinates: they travel through the
// record, follow the vertices when the pipe is reversed or a vertex is added or removed, and a
// copy of the pipe starts them at 0.
TEST_F(PipeRecordTest, ActualCoordinatesFollowTheirVertices) {
  CPipe pipe;
  pipe.VertexType = 1;
  pipe.SetNumVerticies(3);
  // Vertex type 1, three vertices, then six numbers for each vertex: its workspace position
  // followed by its actual coordinates.
  const std::string plain = ",1,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
  const std::string line = pipe.BuildData();
  ASSERT_NE(line.find(plain), std::string::npos) << line;
  CPipe back;
  // The positions become x = 0, 10 and 20, with actual coordinates 1 2 3, 4 5 6 and 7 8 9, so each
  // vertex can be recognized after it has moved.
  ASSERT_TRUE(back.ParseData(Replace(line, plain, ",1,3,0,0,0,1,2,3,10,0,0,4,5,6,20,0,0,7,8,9,")));
  EXPECT_NE(back.BuildData().find(",1,3,0,0,0,1,2,3,10,0,0,4,5,6,20,0,0,7,8,9,"), std::string::npos);

  // Each group of six moves as a whole: 20 now comes first and still carries 7 8 9.
  back.ReverseFlow();
  EXPECT_NE(back.BuildData().find(",1,3,20,0,0,7,8,9,10,0,0,4,5,6,0,0,0,1,2,3,"), std::string::npos)
      << back.BuildData();
  // The new vertex goes in after vertex 1, between x = 20 and x = 10, and copies 4 5 6 from the
  // latter.
  back.AddVertex(1, 15.0f, 0.0f, 0.0f);  // it starts with those of the vertex it went before
  EXPECT_NE(back.BuildData().find(",1,4,20,0,0,7,8,9,15,0,0,4,5,6,10,0,0,4,5,6,0,0,0,1,2,3,"), std::string::npos)
      << back.BuildData();
  // Vertex 3 is the one at x = 10. The added vertex keeps its copied 4 5 6, so it does not depend
  // on the vertex they came from.
  back.RemoveVertex(3);
  EXPECT_NE(back.BuildData().find(",1,3,20,0,0,7,8,9,15,0,0,4,5,6,0,0,0,1,2,3,"), std::string::npos)
      << back.BuildData();

  CPipe copy;
  // Positions are copied, actual coordinates are not.
  copy.CopyMeFrom(back, 2);
  EXPECT_NE(copy.BuildData().find(",1,3,20,0,0,0,0,0,15,0,0,0,0,0,0,0,0,0,0,0,"), std::string::npos)
      << copy.BuildData();
}

// Multipliers keep the values they were given when their units change (only a multiplier not
// listed reads as 100 % of the new units), through the record line and a copy.
TEST_F(PipeRecordTest, CostMultipliersKeepTheirValuesAcrossAUnitsChange) {
  const std::string defaults = ",4,Percent,1,100,2,100,3,100,0,100,";
  // The multiplier part of the record as read, the part as written again, and the value of a kind
  // that is in neither.
  struct Case {
    const char* read;
    const char* written;
    float unlisted;
  };
  // The third case shows the rule best: kind 2 is given as 0.5 in decimal, while the unmentioned
  // kinds keep the number 100 and are not turned into 1. An unlisted kind has no stored number, so
  // it does follow the units and reads as 1. The last case gives no multipliers and no units, and
  // ends with the defaults in percent.
  const Case cases[] = {
      {",4,Percent,1,100,2,100,3,100,0,100,", ",4,Percent,1,100,2,100,3,100,0,100,", 100.0f},
      {",4,Decimal,1,1,2,1,3,1,0,1,", ",4,Decimal,1,1,2,1,3,1,0,1,", 1.0f},
      {",1,Decimal,2,0.5,", ",4,Decimal,1,100,2,0.5,3,100,0,100,", 1.0f},
      {",1,Percent,3,40,", ",4,Percent,1,100,2,100,3,40,0,100,", 100.0f},
      {",0,", ",4,Percent,1,100,2,100,3,100,0,100,", 100.0f},
  };
  for (const Case& c : cases) {
    CPipe pipe;
    ASSERT_TRUE(pipe.ParseData(Replace(CPipe().BuildData(), defaults, c.read))) << c.read;
    EXPECT_NE(pipe.BuildData().find(c.written), std::string::npos) << c.read << " wrote " << pipe.BuildData();
    EXPECT_FLOAT_EQ(pipe.GetCostMult(7), c.unlisted) << c.read;
    CPipe copy;
    copy.CopyMeFrom(pipe, 2);
    EXPECT_EQ(copy.BuildData(), pipe.BuildData()) << c.read;
  }

  // The same through the units setter of the windows.
  CPipe pipe;
  pipe.SetCostMult(2, 80.0f);
  // The 80 stays 80 under the new units and does not become 0.8.
  pipe.SetCostMultUnits("Decimal");
  EXPECT_NE(pipe.BuildData().find(",4,Decimal,1,100,2,80,3,100,0,100,"), std::string::npos) << pipe.BuildData();
  CPipe untouched;
  untouched.SetCostMultUnits("Decimal");
  // Kind 1 is listed and keeps its stored 100. Kind 7 is not listed and reads as the neutral value
  // of the current units, 1 for decimal.
  EXPECT_FLOAT_EQ(untouched.GetCostMult(1), 100.0f);
  EXPECT_FLOAT_EQ(untouched.GetCostMult(7), 1.0f);
  // Since no number was ever converted, going back to percent restores the default text exactly.
  untouched.SetCostMultUnits("Percent");
  EXPECT_NE(untouched.BuildData().find(defaults), std::string::npos) << untouched.BuildData();
}

TEST_F(PipeRecordTest, ShortAndDamagedLinesNeverCrash) {
  CPipe full;
  Populate(full);
  const std::string line = full.BuildData();
  // Tries each prefix from the empty line up to and including the full one, so the line also
  // breaks off inside numbers, names, the counted notes and the lists.
  for (std::size_t n = 0; n <= line.size(); ++n) {
    // A new pipe for each length keeps values of an earlier read from hiding a problem.
    CPipe pipe;
    pipe.ParseData(line.substr(0, n));
    EXPECT_GE(pipe.NumParallelPipes(), 1);
    EXPECT_GE(pipe.ID(), 0.0f);
  }
  // Lines with the wrong kind of content: text where numbers belong, 1e40, which no float can
  // hold, negative counts, and counts in the thousands with no data behind them. The last one also
  // has fittings with missing or unreadable parts.
  const char* damaged[] = {
      "",
      ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
      "x,y,z,1e40,32767,1,2",
      "1,P,feet,feet,0,-5,1,2,0,-3",
      "1,P,feet,feet,0,0,0,32000",
      "1,P,feet,feet,0,0,0,0,None,0,0,0,0,1,inches,0,None,0,None,None,0,0,None,7,-3",
      "1,P,None,None,0,0,0,0,None,0,0,0,0,0,None,0,None,0,None,None,0,0,None,0,0,None,None,None,"
      "0,06 1:1:abc:xyz 2:: 800:1,1,1,0,0,None,0,None,0,None,0,None,0,None,0,None,0,0,None,1,0,0,"
      "0,0,1,5,-1,-1,-1,-1,0,0,0,0,1,None,0,1,0,0,32767,5000"};
  for (const char* text : damaged) {
    CPipe pipe;
    pipe.ParseData(text);
    // Writing is part of the check, since a bad count that got through the reader would be used
    // again here.
    pipe.BuildData();
    EXPECT_GE(pipe.NumParallelPipes(), 1);
  }
}

TEST_F(PipeRecordTest, ReadingRegistersTheNumberUnlessAWorkingCopy) {
  CPipe& pipe = AddPipe(1);
  CPipe source;
  // The number is given while the load flag is on, as the other tests here do when they need a
  // numbered pipe.
  source.SetLoadFlagForObj(true);
  source.SetNumber(44);
  source.SetLoadFlagForObj(false);
  pipe.ParseData(source.BuildData());
  EXPECT_EQ(pipe.Number(), 44);
  // Reading changed the number from 1 to 44, and the register has to find this pipe under the new
  // one.
  EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(44), pipe.PipeIndex);

  // Entry 0 of the pipe list is the working copy. Its reading must leave the register alone, so
  // looking up 45 gives 0, the answer for a number that is not registered.
  CPipe& scratch = *GLOBAL::PipeList[0];
  source.SetLoadFlagForObj(true);
  source.SetNumber(45);
  scratch.ParseData(source.BuildData());
  EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(45), 0);
}

TEST_F(PipeRecordTest, CommasInNamesCannotSplitTheLine) {
  // The name setter turns commas into blanks; a layer's source name travels encoded.
  CPipe pipe;
  pipe.SetName("Header, north");
  pipe.SetID(4.0f);
  pipe.SetIDUnits("inches");
  pipe.HTResistance(3).ConductivitySourceType = 1;
  // This name keeps its comma and parentheses. A comma written as it stands would shift the fields
  // that follow it, including the layer's thickness.
  pipe.HTResistance(3).SetConductivitySourceName("Steel, 40 (Glass wool, loose)");
  pipe.HTResistance(3).SetThicknessUnits("inches");
  pipe.HTResistance(3).SetThickness(1.0f);
  const std::string line = pipe.BuildData();
  CPipe back;
  back.ParseData(line);
  // The comma becomes a blank next to the one already there, hence two blanks. The change is made
  // by the setter, so the pipe itself never holds the comma.
  EXPECT_EQ(back.Name(), "Header  north");
  // The diameter comes after the name in the line, so it would be wrong if the name had split into
  // two fields.
  EXPECT_FLOAT_EQ(back.ID(), 4.0f);
  EXPECT_EQ(back.HTResistance(3).ConductivitySourceName(), "Steel, 40 (Glass wool, loose)");
  EXPECT_EQ(back.BuildData(), line);
}

TEST_F(PipeRecordTest, TotalKWithoutFittingsSurvivesTheRecord) {
  CPipe pipe;
  pipe.Losses = 1.5f;  // a total K kept without a fittings list
  // The change adds 0.5 to the total of 1.5, and a result of 0 is expected. The total goes up
  // although there is no list entry to hold the addition.
  EXPECT_EQ(pipe.ChangePipeParams(20, 2, 0.5f, 0, ""), 0);
  EXPECT_EQ(pipe.PipeLossString(), "");
  EXPECT_FLOAT_EQ(pipe.Losses, 2.0f);
  CPipe back;
  back.ParseData(pipe.BuildData());
  EXPECT_FLOAT_EQ(back.Losses, 2.0f);
  // The total survives, but in another form: the original has an empty list, while the pipe read
  // back holds the 2.0 as an 800 entry.
  EXPECT_EQ(back.PipeLossString(), "800:1:2:-1");
}
