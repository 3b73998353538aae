// Heat-transfer layer records and the wall temperature table.
#include <gtest/gtest.h>

#include "model/pipes/CHTResistance.h"

namespace {

// Applied is set here because the tests depend on it: an applied layer with no other data counts
// as undefined.
CHTResistance Layer(std::int16_t kind) {
  CHTResistance layer;
  layer.ResistanceType = kind;
  layer.Applied = true;
  return layer;
}

TEST(HeatTransferLayerTest, InternalInsulationCarriesItsFlagInTheSign) {
  CHTResistance insulation = Layer(3);
  insulation.SetThicknessUnits("inches");
  insulation.SetThickness(0.25f);
  insulation.InternalResistanceFlag = true;
  insulation.ConductivitySourceType = 2;
  insulation.SetConductivitySourceName("Foam, closed cell");
  // The internal flag has no field of its own: it turns 0.25 into -0.25. The comma in the name is
  // written as \x15 so that it can't split the field, and ParseData restores it.
  EXPECT_EQ(insulation.BuildData(), "3,1,-1,-0.25,1,2,Foam\x15 closed cell");
  CHTResistance back;
  std::int32_t position = 1;
  back.ParseData(insulation.BuildData() + ",next", position);
  EXPECT_FLOAT_EQ(back.Thickness(), 0.25f);
  EXPECT_TRUE(back.InternalResistanceFlag);
  EXPECT_EQ(back.ConductivitySourceName(), "Foam, closed cell");
  // Positions count from 1, so with a record of n characters the comma is at n + 1 and the next
  // field starts at n + 2.
  EXPECT_EQ(position, static_cast<std::int32_t>(insulation.BuildData().size()) + 2);

  insulation.SetThickness(0.0f);
  // Zero can't carry a sign, so -9E+29 is written instead and reads back as thickness 0 with the
  // flag still set.
  EXPECT_EQ(insulation.BuildData(), "3,1,-1,-9E+29,1,2,Foam\x15 closed cell");
  position = 1;
  back.ParseData(insulation.BuildData(), position);
  EXPECT_FLOAT_EQ(back.Thickness(), 0.0f);
  EXPECT_TRUE(back.InternalResistanceFlag);

  // The pipe wall keeps a negative thickness as read.
  CHTResistance wall;
  position = 1;
  wall.ParseData("2,1,-1,-0.5,1,0,26", position);
  EXPECT_FLOAT_EQ(wall.Thickness(), -0.5f);
  EXPECT_FLOAT_EQ(wall.Conductivity, 26.0f);
  EXPECT_EQ(Layer(0).BuildData(), "0,1,-1");
  EXPECT_EQ(Layer(6).BuildData(), "6,1,-1,0,1,0");
}

TEST(HeatTransferLayerTest, DefinedTestAndThicknessInFeet) {
  CHTResistance layer = Layer(2);
  EXPECT_FALSE(layer.IsHTResistanceDefined());
  layer.Applied = false;
  EXPECT_TRUE(layer.IsHTResistanceDefined());
  CHTResistance outside = Layer(6);
  outside.ConvectionCoeff = 2.0f;
  EXPECT_TRUE(outside.IsHTResistanceDefined());
  CHTResistance fresh;
  fresh.SetThickness(0.0f);
  EXPECT_FLOAT_EQ(fresh.ThicknessFeet(0), 0.0f);
  fresh.SetThickness(6.0f);
  fresh.SetThicknessUnits("inches");
  // 6 inches / 12 = 0.5 feet.
  EXPECT_FLOAT_EQ(fresh.ThicknessFeet(0), 0.5f);
  EXPECT_FLOAT_EQ(fresh.ThicknessFeet(1), 0.5f);
  EXPECT_FLOAT_EQ(fresh.ThicknessFeet(2), 0.0f);
}

TEST(PipeWallTemperatureTest, ArchiveRoundTripAndBounds) {
  CPipeWallHT wall;
  std::int32_t position = 1;
  wall.UnarchiveOutput("0", position);
  EXPECT_EQ(wall.NumSections(), 0);
  std::string text = "3,6";
  // A header of 3,6 takes (3 + 1) * (6 + 1) = 28 values, so the last, 527, lands at (6, 3).
  for (int i = 0; i < 28; ++i) text += "," + std::to_string(500 + i);
  position = 1;
  wall.UnarchiveOutput(text, position);
  ASSERT_EQ(wall.NumSections(), 3);
  EXPECT_DOUBLE_EQ(wall.TempProfile(0, 0), 500.0);
  EXPECT_DOUBLE_EQ(wall.TempProfile(6, 3), 527.0);
  EXPECT_DOUBLE_EQ(wall.TempProfile(7, 0), 0.0);
  // Index 7 is past the last row, 6: the write is ignored, and the archive still equals the input
  // text.
  wall.SetTempProfile(7, 0, 1.0);
  EXPECT_EQ(wall.ArchiveOutput(), text);
}

}  // namespace
