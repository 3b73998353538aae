// Heat-transfer layers, the wall temperature table and the fittings list of a pipe.
#include <cmath>
#include <string>
#include <utility>

#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "tests/model/PipeFixture.h"

TEST_F(PipeTest, LayerRecordsByKind) {
  CHTResistance lining;
  lining.ResistanceType = 3;
  lining.Applied = true;
  lining.InternalResistanceFlag = true;
  lining.SetThickness(0.25f);
  lining.Conductivity = 0.02f;
  EXPECT_EQ(lining.BuildData(), "3,1,-1,-0.25,1,0,0.02");
  CHTResistance back;
  std::int32_t at = 1;
  back.ParseData(lining.BuildData() + ",next", at);
  EXPECT_FLOAT_EQ(back.Thickness(), 0.25f);
  EXPECT_TRUE(back.InternalResistanceFlag);
  EXPECT_EQ(at, static_cast<std::int32_t>(lining.BuildData().size()) + 2);

  lining.SetThickness(0.0f);
  EXPECT_EQ(lining.BuildData(), "3,1,-1,-9E+29,1,0,0.02");
  CHTResistance zero;
  at = 1;
  zero.ParseData(lining.BuildData(), at);
  EXPECT_EQ(zero.Thickness(), 0.0f);
  EXPECT_TRUE(zero.InternalResistanceFlag);

  // The wall keeps a negative thickness: only insulation layers carry the internal flag.
  CHTResistance wall;
  at = 1;
  wall.ParseData("2,1,-1,-0.5,1,1,Carbon steel", at);
  EXPECT_FLOAT_EQ(wall.Thickness(), -0.5f);
  EXPECT_FALSE(wall.InternalResistanceFlag);
  EXPECT_EQ(wall.ConductivitySourceName(), "Carbon steel");
  EXPECT_EQ(wall.SolverConductivitySourceName, "Carbon steel");

  CHTResistance none;
  EXPECT_EQ(none.BuildData(), "0,1,0");
  CHTResistance outside;
  outside.ResistanceType = 6;
  outside.ConvectionCoeff = 3.5f;
  EXPECT_EQ(outside.BuildData(), "6,1,0,0,1,3.5");
  CHTResistance inside;
  inside.ResistanceType = 1;
  inside.ConductivitySourceType = 1;
  EXPECT_EQ(inside.BuildData(), "1,1,0,1,1,0");
}

TEST_F(PipeTest, LayerThicknessInFeetAndDefinedTest) {
  CHTResistance layer;
  layer.SetThickness(0.0f);
  EXPECT_EQ(layer.ThicknessFeet(0), 0.0f);
  layer.SetThickness(6.0f);
  EXPECT_EQ(layer.ThicknessFeet(0), 0.0f);  // no unit yet
  layer.SetThicknessUnits("inches");
  EXPECT_FLOAT_EQ(layer.ThicknessFeet(0), 0.5f);
  EXPECT_FLOAT_EQ(layer.ThicknessFeet(1), 0.5f);
  layer.SetSolverThickness(12.0f);
  EXPECT_FLOAT_EQ(layer.ThicknessFeet(1), 1.0f);
  EXPECT_FLOAT_EQ(layer.ThicknessFeet(0), 0.5f);
  EXPECT_EQ(layer.ThicknessFeet(2), 0.0f);

  layer.ResistanceType = 3;
  layer.HTAreaRatio = 0.0f;
  EXPECT_TRUE(layer.IsHTResistanceDefined());  // not applied
  layer.Applied = true;
  EXPECT_FALSE(layer.IsHTResistanceDefined());
  layer.HTAreaRatio = 1.0f;
  layer.Conductivity = 0.03f;
  EXPECT_TRUE(layer.IsHTResistanceDefined());
  layer.ResistanceType = 6;
  EXPECT_FALSE(layer.IsHTResistanceDefined());
  layer.ConvectionCoeff = 2.0f;
  EXPECT_TRUE(layer.IsHTResistanceDefined());
}

TEST_F(PipeTest, WallTemperatureTable) {
  CPipeWallHT wall;
  wall.CreateSections(3, false);
  EXPECT_EQ(wall.TempProfile(7, 0), 0.0);
  wall.SetTempProfile(7, 0, 5.0);
  wall.SetTempProfile(6, 3, 600.0);
  EXPECT_EQ(wall.TempProfile(6, 3), 600.0);
  wall.CreateSections(4, true);
  EXPECT_EQ(wall.TempProfile(6, 3), 600.0);

  std::string text = "3,6";
  for (int i = 0; i < 28; ++i) text += "," + std::to_string(500 + i);
  CPipeWallHT read;
  std::int32_t at = 1;
  read.UnarchiveOutput(text, at);
  EXPECT_EQ(read.NumSections(), 3);
  EXPECT_EQ(read.TempProfile(0, 0), 500.0);
  EXPECT_EQ(read.TempProfile(6, 3), 527.0);
  EXPECT_EQ(read.ArchiveOutput(), text);

  at = 1;
  read.UnarchiveOutput("0", at);
  EXPECT_EQ(read.NumSections(), 3);  // "0": the table is left as it is
  read.CreateSections(0, false);
  EXPECT_EQ(read.ArchiveOutput(), "0");
}

TEST_F(PipeTest, FittingsListMergesAndBuilds) {
  CPipeAddLoss list;
  list.ParseLossString("212345:2 2:1:30:0.5 212345:3 2:2:0:0.4 800:1:0.3:-1 800:1:0.2:-1", false);
  ASSERT_EQ(list.NumAddLosses(), 4);
  EXPECT_EQ(list.Quantity(1), 5);  // library items merge
  EXPECT_EQ(list.LossCategory(1), 2);
  EXPECT_EQ(list.Quantity(2), 1);  // area changes never merge
  EXPECT_EQ(list.Quantity(3), 2);
  EXPECT_EQ(list.Quantity(4), 1);  // additional K values add up
  EXPECT_FLOAT_EQ(list.Angle(4), 0.5f);
  EXPECT_EQ(list.BuildLossString(), "212345:5 2:1:30:0.5 2:2:0:0.4 800:1:0.5:-1");
  list.RemoveLoss(0);
  list.RemoveLoss(5);
  EXPECT_EQ(list.NumAddLosses(), 4);
  list.RemoveLoss(2);
  EXPECT_EQ(list.BuildLossString(), "212345:5 2:2:0:0.4 800:1:0.5:-1");
  for (const char* none : {"", "None", "NA", "(None)"}) {
    list.ParseLossString(none, false);
    EXPECT_EQ(list.NumAddLosses(), 0);
    EXPECT_EQ(list.BuildLossString(), "");
  }
  // Two blanks in a row end the list.
  list.ParseLossString("800:1:1:-1  212345:1", false);
  EXPECT_EQ(list.NumAddLosses(), 1);
}

TEST_F(PipeTest, AreaChangeLossFactors) {
  // Abrupt expansion to a larger area with ratio 0.5: (1 - 0.5)^2.
  EXPECT_NEAR(PIPEMod::GetAreaChangeLossFactor(4, 0, 0.5f), 0.25, 1e-6);
  EXPECT_NEAR(PIPEMod::GetAreaChangeLossFactor(4, 180, 0.5f), 0.25, 1e-6);
  // Sudden contraction 0.5 (1 - a)^0.75 / a^2 of a = 0.25: 0.5 x 0.75^0.75 x 16.
  EXPECT_NEAR(PIPEMod::GetAreaChangeLossFactor(1, 0, 0.25f), 8.0 * std::pow(0.75, 0.75), 1e-5);
  // Conical expansion at 30 degrees: 2.6 sin(15 deg) (1 - a)^2.
  EXPECT_NEAR(PIPEMod::GetAreaChangeLossFactor(4, 30, 0.5f), 2.6 * std::sin(15.0 * 3.14159265358979 / 180.0) * 0.25,
              1e-5);
  EXPECT_EQ(PIPEMod::GetAreaChangeLossFactor(5, 0, 0.5f), 0.0f);

  // Kinds 3 and 4 refer to the pipe's own area: divided by r^2.
  CPipeAddLoss list;
  list.ParseLossString("4:2:0:0.5", false);
  EXPECT_NEAR(list.CalcSpecialAddLoss(1), 0.25 / 0.25 * 2.0, 1e-5);
  list.ParseLossString("800:1:0.75:-1", false);
  EXPECT_NEAR(list.CalcTotalK(false, -1, 1.0, 0.0), 0.75, 1e-7);
  EXPECT_TRUE(list.AllKsAreSet);
  EXPECT_TRUE(list.AreAllLossesStatic());
}

TEST_F(PipeTest, PipeKeepsItsFittingsAndTotalK) {
  CPipe pipe;
  MakeSimple(pipe);
  pipe.SetPipeLossString("800:1:1.25:-1");
  EXPECT_FLOAT_EQ(pipe.Losses, 1.25f);
  std::int32_t category = -1;
  pipe.AddNewLossToPipe(4, 1, category, 0.0f, 0.5f);
  EXPECT_EQ(category, 0);
  EXPECT_EQ(pipe.PipeLossString(), "800:1:1.25:-1 4:1:0:0.5");
  EXPECT_NEAR(pipe.Losses, 1.25 + 1.0, 1e-5);
  category = -1;
  pipe.AddNewLossToPipe(0, 1, category, 0.0f, 0.0f);  // no identifier: nothing
  EXPECT_EQ(pipe.AddLossObj().NumAddLosses(), 2);
}

TEST_F(PipeTest, LayerScenarioDataAgainstTheParent) {
  const std::string parent = "6,1,-1,0,1,4.5";
  {
    // Merging an empty child field takes the parent's; an own field is kept.
    const std::string child = "6,1,-1,0,1,";
    std::int32_t at = 1, parentAt = 1;
    std::int16_t source = 0;
    CHTResistance layer;
    EXPECT_EQ(layer.BuildConfigScenarioData(4, at, child, parentAt, parent, 0, source, "Child", 0),
              ",6,1,-1,0,1,4.5");
    EXPECT_EQ(source, 1);
    EXPECT_EQ(at, static_cast<std::int32_t>(child.size()) + 1);
    EXPECT_EQ(parentAt, static_cast<std::int32_t>(parent.size()) + 1);
    EXPECT_EQ(GLOBAL::PipeList[0]->DataOrigin(70), "Child");
  }
  {
    // A difference leaves empty every field equal to the parent's, the kind field too.
    const std::string child = "6,1,-1,0,1,9";
    std::int32_t at = 1, parentAt = 1;
    std::int16_t source = 0;
    CHTResistance layer;
    EXPECT_EQ(layer.BuildConfigScenarioData(2, at, child, parentAt, parent, 0, source, "Child", 0),
              ",,,,,,9");
  }
  {
    // A layer of another kind is taken whole and the parent's fields skipped.
    const std::string child = "3,1,-1,0.5,1,0,0.02,tail";
    std::int32_t at = 1, parentAt = 1;
    std::int16_t source = 0;
    CHTResistance layer;
    EXPECT_EQ(layer.BuildConfigScenarioData(1, at, child, parentAt, parent + ",next", 0, source,
                                            "Child", 0),
              ",3,1,-1,0.5,1,0,0.02");
    EXPECT_EQ(source, 1);
    EXPECT_EQ(parentAt, static_cast<std::int32_t>(parent.size()) + 2);
  }
}

// A pipe makes its layers, viscosity model and wall table only when they are edited; until then
// every reader sees the defaults, and records, copies and edits behave as if each were held.
TEST_F(PipeTest, LayersAndViscosityReadAsDefaultsUntilEdited) {
  CPipe& plain = AddPipe(1);
  MakeSimple(plain);
  plain.SetThicknessUnits("inches");
  const CPipe& view = plain;
  struct SlotCase {
    std::int16_t slot;
    const char* units;
  };
  for (const SlotCase& c : {SlotCase{1, "None"}, SlotCase{2, "inches"}, SlotCase{3, "inches"},
                            SlotCase{5, "inches"}, SlotCase{6, "None"}}) {
    SCOPED_TRACE(c.slot);
    const CHTResistance& layer = view.HTResistance(c.slot);
    EXPECT_EQ(layer.ResistanceType, c.slot);
    EXPECT_FALSE(layer.Applied);
    EXPECT_EQ(layer.Conductivity, -1.0f);
    EXPECT_EQ(layer.ThicknessUnits(), c.units);
  }
  EXPECT_EQ(view.ViscosityData().ViscosityModel(), CViscosityModel().ViscosityModel());
  EXPECT_EQ(view.PipeWallHT().NumSections(), 0);

  // An insulated pipe with a model of its own: the edits are kept and travel in the record.
  CPipe& insulated = AddPipe(2);
  MakeSimple(insulated);
  insulated.SetThicknessUnits("inches");
  insulated.HeatTransferModel = 2;
  CHTResistance& insulation = insulated.HTResistance(3);
  insulation.Applied = true;
  insulation.SetThickness(2.0f);
  insulation.Conductivity = 0.03f;
  insulated.HTResistance(6).Applied = true;
  insulated.HTResistance(6).ConvectionCoeff = 4.0f;
  insulated.ViscosityData().SetViscosityModel(2);
  // A later change of units reaches the layers made before it and the ones still unmade.
  insulated.SetThicknessUnits("feet");
  EXPECT_EQ(std::as_const(insulated).HTResistance(3).ThicknessUnits(), "feet");
  EXPECT_EQ(std::as_const(insulated).HTResistance(4).ThicknessUnits(), "feet");

  CPipe& read = AddPipe(3);
  ASSERT_TRUE(read.ParseData(insulated.BuildData())) << read.ReadError();
  EXPECT_EQ(read.BuildData(), insulated.BuildData());
  const CPipe& readView = read;
  EXPECT_TRUE(readView.HTResistance(3).Applied);
  EXPECT_FLOAT_EQ(readView.HTResistance(3).Thickness(), 2.0f);
  EXPECT_FLOAT_EQ(readView.HTResistance(6).ConvectionCoeff, 4.0f);
  EXPECT_FALSE(readView.HTResistance(4).Applied);
  EXPECT_EQ(readView.ViscosityData().ViscosityModel(), 2);

  // A plain record read back stays plain.
  CPipe& plainRead = AddPipe(4);
  ASSERT_TRUE(plainRead.ParseData(plain.BuildData())) << plainRead.ReadError();
  EXPECT_EQ(plainRead.BuildData(), plain.BuildData());

  // Copies both ways: onto a plain pipe, and a plain pipe's defaults over edited ones.
  struct CopyCase {
    const char* name;
    const CPipe* source;
    bool applied;
    std::int16_t model;
  };
  for (const CopyCase& c : {CopyCase{"edited onto plain", &insulated, true, 2},
                            CopyCase{"plain onto edited", &plain, false, CViscosityModel().ViscosityModel()}}) {
    SCOPED_TRACE(c.name);
    CPipe& target = AddPipe(static_cast<std::int16_t>(10 + GLOBAL::NumPipes));
    if (!c.applied) {
      target.CopyMeFrom(insulated, 5);
      ASSERT_TRUE(std::as_const(target).HTResistance(3).Applied);
    }
    target.CopyMeFrom(*c.source, 5);
    const CPipe& copied = target;
    EXPECT_EQ(copied.HTResistance(3).Applied, c.applied);
    EXPECT_EQ(copied.HTResistance(6).Applied, c.applied);
    EXPECT_EQ(copied.HTResistance(3).ResistanceType, 3);
    EXPECT_EQ(copied.ViscosityData().ViscosityModel(), c.model);
  }
}
