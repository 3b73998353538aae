// The pipe object: defaults of a new pipe and the derived sizes of every geometry, checked
// against sizes worked out by hand.
#include <cmath>

#include "model/pipes/CPipeAddLoss.h"
#include "model/fluids/CViscosityModel.h"
#include "tests/model/PipeFixture.h"

namespace {
// This is 3.1415927 / 4, about 1e-8 above the exact value and far inside the tolerances used
// below.
constexpr double kQuarterPi = 0.785398175;
}

TEST_F(PipeTest, NewPipeTakesItsDefaults) {
  // The preferences have to be set before the pipe is constructed, because the constructor takes
  // its roughness type, design factor and label bits from them.
  COMPDATA::InputPrefs.LossModel = 3;
  COMPDATA::InputPrefs.PipeDesign = 1.1f;
  COMPDATA::WorkspacePrefs.ShowNameNum = 3;
  CPipe pipe;
  EXPECT_EQ(pipe.Name(), "Pipe");
  EXPECT_EQ(pipe.Number(), 0);
  EXPECT_EQ(pipe.RoughnessType(), 3);
  EXPECT_FLOAT_EQ(pipe.DesignFactor, 1.1f);
  EXPECT_EQ(pipe.IDUnits(), "None");
  EXPECT_EQ(pipe.Material, "None");
  EXPECT_EQ(pipe.NumParallelPipes(), 1);
  EXPECT_EQ(pipe.FluidIndex, 0);
  EXPECT_EQ(pipe.FluidDensityUnits, "None");
  EXPECT_EQ(pipe.ViscosityData().ViscosityModel(), 0);
  EXPECT_FLOAT_EQ(pipe.LabelX, -999999.0f);
  // Visual-report bits: 4 always, 5 for ShowOnWorkspace 5, 1 and 2 for ShowNameNum 3.
  EXPECT_EQ(pipe.ShowOnVR, 8 + 16 + 1 + 2);
  // The six layer slots are numbered from 1 and a new pipe gives each slot its own number as its
  // type. A conductivity of -1 marks a value not yet given.
  for (std::int16_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(pipe.HTResistance(i).ResistanceType, i);
    EXPECT_FLOAT_EQ(pipe.HTResistance(i).Conductivity, -1.0f);
  }
  EXPECT_TRUE(pipe.IsAllCostDBsSelected());
  EXPECT_TRUE(pipe.IsCostDBUsed("Any database"));
  EXPECT_EQ(pipe.NumCostMults(), 4);
  EXPECT_FLOAT_EQ(pipe.GetCostMult(1), 100.0f);
  EXPECT_FLOAT_EQ(pipe.GetCostMult(9), 100.0f);  // a kind not in the list
  EXPECT_EQ(pipe.NumService, 2);
  EXPECT_FLOAT_EQ(pipe.ServiceStart, -9999.0f);
  EXPECT_FLOAT_EQ(pipe.AmbientConvectionCoef(), -1.0f);

  // A second pipe is needed here: the fluid index is chosen at construction, so the first pipe
  // would not show the changed property variation.
  COMPDATA::SysProps.PropertyVariation = 1;
  EXPECT_EQ(CPipe().FluidIndex, 1);
}

TEST_F(PipeTest, SettersKeepTheInvariants) {
  CPipe pipe;
  // Zero and negative counts both end at 1. The count multiplies the flow area, so a zero would
  // leave the pipe with no area at all.
  pipe.SetNumParallelPipes(0);
  EXPECT_EQ(pipe.NumParallelPipes(), 1);
  pipe.SetNumParallelPipes(-4);
  EXPECT_EQ(pipe.NumParallelPipes(), 1);

  // A negative diameter is stored as 0, not refused with the old value kept, and the size in feet
  // is then 0 as well.
  pipe.SetID(-2.0f);
  EXPECT_EQ(pipe.ID(), 0.0f);
  EXPECT_EQ(pipe.IDUnits(), "None");
  EXPECT_EQ(pipe.IDFeet(0), 0.0);

  // The carriage return and the line feed each become one blank, which is why two blanks remain
  // inside the name, while the blanks at both ends are trimmed.
  pipe.SetName("  Main\r\nline  ");
  EXPECT_EQ(pipe.Name(), "Main  line");
  EXPECT_TRUE(GLOBAL::LabelsChanged);

  EXPECT_EQ(pipe.HTResistanceOrder(7), 0);
  // Slots 0 and 7 lie outside 1 to 6. Writing to them must change nothing, so the loop looks for a
  // stray 3 in the valid slots.
  pipe.SetHTResistanceOrder(0, 3);
  pipe.SetHTResistanceOrder(7, 3);
  for (std::int16_t i = 1; i <= 6; ++i) EXPECT_EQ(pipe.HTResistanceOrder(i), 0);

  // The setter also passes the condition on to the solver's own copy.
  pipe.SetSpecialCondition(1);
  EXPECT_EQ(pipe.SpecialConditionSolver, 1);
}

TEST_F(PipeTest, InternalLayersComeBetweenFluidAndWall) {
  CPipe pipe;
  pipe.HTResistance(3).InternalResistanceFlag = true;
  pipe.HTResistance(4).InternalResistanceFlag = true;
  pipe.UpdateHTResistanceOrder();
  // Indexed by slot, with entry 0 as padding. The internal layers in slots 3 and 4 take positions
  // 2 and 3, which pushes the wall in slot 2 out to position 4; slots 1, 5 and 6 keep their
  // places.
  const std::int16_t expected[] = {0, 1, 4, 2, 3, 5, 6};
  for (std::int16_t i = 1; i <= 6; ++i) EXPECT_EQ(pipe.HTResistanceOrder(i), expected[i]) << i;
}

// The meaning of the two dimensions depends on the geometry: outer and inner diameter for the
// annulus, flow area and wetted perimeter for the noncylindrical pipe, coil diameter for the
// helical one, width and height for the duct. Sizes a geometry does not use are 0 with the unit
// "None".
struct GeometryCase {
  const char* name;
  std::int16_t geometry;
  float id;
  const char* idUnits;
  float dim1;
  const char* dim1Units;
  float dim2;
  const char* dim2Units;
  double idFeet;  // worked out by hand
  double area;
};

TEST_F(PipeTest, DerivedSizesOfEveryGeometry) {
  const GeometryCase cases[] = {
      // 12 in = 1 ft; pi/4 x 1^2.
      {"cylinder", 0, 12.0f, "inches", 0, "None", 0, "None", 1.0, kQuarterPi},
      // Dh = D1 - D2 = 0.2; A = pi/4 (0.25 - 0.09).
      {"annulus", 1, 0, "None", 0.5f, "feet", 0.3f, "feet", 0.2, kQuarterPi * 0.16},
      // Dh = 4 A / P = 4 x 2 / 4.
      {"noncylindrical", 2, 0, "None", 2.0f, "feet2", 4.0f, "feet", 2.0, 2.0},
      // 6 in = 0.5 ft.
      {"helical", 3, 6.0f, "inches", 3.0f, "feet", 0, "None", 0.5, kQuarterPi * 0.25},
      // Dh = 4 x 2 x 1 / (2 x 2 + 2 x 1) = 1.3333.
      {"duct", 4, 0, "None", 2.0f, "feet", 1.0f, "feet", 4.0 / 3.0, 2.0},
  };
  for (const GeometryCase& c : cases) {
    SCOPED_TRACE(c.name);
    CPipe pipe;
    pipe.SetGeometry(c.geometry);
    pipe.SetID(c.id);
    pipe.SetIDUnits(c.idUnits);
    pipe.SetNonCylinderDimension1(c.dim1);
    pipe.SetNonCylinderDimension1Units(c.dim1Units);
    pipe.SetNonCylinderDimension2(c.dim2);
    pipe.SetNonCylinderDimension2Units(c.dim2Units);
    EXPECT_NEAR(pipe.IDFeet(0), c.idFeet, 1e-6);
    EXPECT_NEAR(pipe.IDFeet(1), c.idFeet, 1e-6);  // the solver takes the input size
    EXPECT_NEAR(pipe.Area(0), c.area, 1e-6);
    // The perimeter is not tabulated because it follows from Dh = 4 A / P. For the duct this gives
    // 4 x 2 / 1.3333 = 6 ft, the same as 2 x (2 + 1).
    EXPECT_NEAR(pipe.WettedPerimeter(0), 4.0 * c.area / c.idFeet, 1e-5);
    if (c.geometry == 4) {
      EXPECT_NEAR(pipe.DuctWidthFeet(0), 2.0, 1e-9);
      EXPECT_NEAR(pipe.DuctHeightFeet(0), 1.0, 1e-9);
    }
    // The ratio is tube diameter over coil diameter, here 0.5 ft / 3 ft = 0.1667, so both must be
    // in the same unit first.
    if (c.geometry == 3) {
      EXPECT_NEAR(pipe.Coil_D_Ratio(), 0.5 / 3.0, 1e-6);
    }
    EXPECT_EQ(pipe.InputLbs_Mass(), 0.0f);  // no material data
  }
}

TEST_F(PipeTest, ParallelPipesScalingAndInternalLayers) {
  CPipe pipe;
  pipe.SetID(1.0f);
  pipe.SetIDUnits("feet");
  pipe.SetNumParallelPipes(3);
  // Area and perimeter both grow threefold, so the hydraulic diameter stays that of one pipe, 1
  // ft.
  EXPECT_NEAR(pipe.Area(0), 3.0 * kQuarterPi, 1e-6);
  EXPECT_NEAR(pipe.WettedPerimeter(0), 4.0 * 3.0 * kQuarterPi / 1.0, 1e-5);

  pipe.SetNumParallelPipes(1);
  // Scaling is a percentage taken off the diameter: 1 ft less 10 % is 0.9 ft, and the area falls
  // to 0.81 of the full one. Only the size asked for with 2 shrinks here; the input size, asked
  // for with 0, stays at 1 ft, and the unknown selector 7 gives 0.
  pipe.ScalingFactor = 10.0f;
  EXPECT_NEAR(pipe.IDFeet(2), 0.9, 1e-6);
  EXPECT_NEAR(pipe.Area(2), 0.81 * kQuarterPi, 1e-6);
  EXPECT_NEAR(pipe.IDFeet(0), 1.0, 1e-9);
  EXPECT_EQ(pipe.IDFeet(7), 0.0);

  // A lining 0.3 ft thick on both sides leaves no passage: the floor value and the error flag.
  pipe.ScalingFactor = 0.0f;
  CHTResistance& lining = pipe.HTResistance(3);
  lining.SetThicknessUnits("feet");
  lining.SetThickness(0.3f);
  lining.Applied = true;
  lining.InternalResistanceFlag = true;
  // The second layer has no thickness, so it takes nothing from the passage.
  CHTResistance& second = pipe.HTResistance(4);
  second.SetThicknessUnits("feet");
  second.SetThickness(0.0f);
  pipe.UpdatePipeOnMSTAndIDChange();
  EXPECT_TRUE(pipe.InternalLayerFlag());
  // The layer counts twice across the diameter: 1 - 2 x 0.3 = 0.4 ft.
  EXPECT_NEAR(pipe.IDFeet(2), 1.0 - 0.6, 1e-6);
  EXPECT_FALSE(pipe.InternalLayerTooThick());
  // Now 1 - 2 x 0.6 is negative, so the diameter is held at 0.001 ft and the flag is raised. No
  // further update call is made, which shows that the size is worked out from the current layer
  // thickness when it is asked for.
  lining.SetThickness(0.6f);
  EXPECT_NEAR(pipe.IDFeet(2), 0.001, 1e-7);
  EXPECT_TRUE(pipe.InternalLayerTooThick());
}

TEST_F(PipeTest, SolverSizesFollowInputChanges) {
  CPipe pipe;
  pipe.SetGeometry(4);
  pipe.SetNonCylinderDimension1Units("feet");
  pipe.SetNonCylinderDimension2Units("feet");
  pipe.SetNonCylinderDimension1(2.0f);
  pipe.SetNonCylinderDimension2(1.0f);
  // Giving the solver a hydraulic diameter for a duct turns its solver size into a square of that
  // side. A 0.5 ft square fits, since 4 x 0.25 / 2 = 0.5.
  pipe.IDFeetSet(0.5, 1);
  EXPECT_NEAR(pipe.DuctWidthFeet(1), 0.5, 1e-7);
  EXPECT_NEAR(pipe.DuctHeightFeet(1), 0.5, 1e-7);
  EXPECT_NEAR(pipe.Area(1), 0.25, 1e-7);
  // An input change overwrites what the optimizer held.
  pipe.SetNonCylinderDimension1(4.0f);
  EXPECT_NEAR(pipe.DuctWidthFeet(1), 4.0, 1e-7);
  // Dh = 4 A / P with A = 4 x 1 and P = 2 x 4 + 2 x 1 = 10, so 1.6 ft. The 0.5 ft set above is
  // gone.
  EXPECT_NEAR(pipe.IDFeet(1), 4.0 * 4.0 / 10.0, 1e-6);
}

TEST_F(PipeTest, LengthProfileAndRoughness) {
  CPipe pipe;
  pipe.SetLengthUnits("meters");
  pipe.SetElevationUnits("meters");
  pipe.SetBeginElevation(10.0f);
  pipe.AddLengthSegment(30.48f, 20.0f);
  pipe.AddLengthSegment(3.048f, 5.0f);
  // 30.48 m is 100 ft and 3.048 m is 10 ft. LengthTotalFeet() converts, while LengthTotal() stays
  // in the entered unit.
  EXPECT_NEAR(pipe.LengthTotalFeet(), 110.0, 1e-3);
  EXPECT_NEAR(pipe.LengthTotal(), 33.528, 1e-4);
  EXPECT_NEAR(pipe.LengthCumulative(1), 100.0, 1e-3);
  // Cumulative length is bounded at both ends: 0 before the first segment, and the full length for
  // an index past the last one.
  EXPECT_EQ(pipe.LengthCumulative(0), 0.0f);
  EXPECT_EQ(pipe.LengthCumulative(99), pipe.LengthTotalFeet());
  // Segment 0 stands for the start of the pipe, so its end elevation is the begin elevation of 10
  // m.
  EXPECT_NEAR(pipe.LengthSegmentEndElevFeet(0), 10.0 / 0.3048, 1e-3);
  EXPECT_NEAR(pipe.PipeElevationFeet(2), 5.0 / 0.3048, 1e-3);
  // Only two segments exist, and a segment that does not exist reads as length 0.
  EXPECT_EQ(pipe.LengthSegmentLength(3), 0.0f);

  pipe.SetRoughnessType(0);
  pipe.SetRoughnessUnits("inches");
  pipe.SetRoughness(0.6f);
  EXPECT_NEAR(pipe.eps(), 0.05, 1e-7);
  // "(None)" is stored as plain "None". A roughness without a unit counts as 0 and is not taken as
  // a number of feet.
  pipe.SetRoughnessUnits("(None)");
  EXPECT_EQ(pipe.RoughnessUnits(), "None");
  EXPECT_EQ(pipe.eps(), 0.0f);
  pipe.SetID(2.0f);
  pipe.SetIDUnits("feet");
  pipe.SetRoughness(0.001f);
  pipe.SetRoughnessType(1);  // relative roughness times the diameter
  // 0.001 x 2 ft = 0.002 ft. The roughness unit is still "None" here, so a relative roughness does
  // not depend on it.
  EXPECT_NEAR(pipe.eps(), 0.002, 1e-8);
}

TEST_F(PipeTest, HeatTransferValuesInBaseUnits) {
  CPipe pipe;
  pipe.HeatTransferModel = 3;
  pipe.SetU(2.0f);
  // -1 means that no value is available. With no unit the entered number cannot be told to be a
  // flux, a rate or a coefficient.
  EXPECT_EQ(pipe.PipeHeatFlux(), -1.0f);  // no unit yet
  pipe.SetU_Units("Btu/hr-ft2");
  pipe.SetU(3600.0f);
  EXPECT_NEAR(pipe.PipeHeatFlux(), 1.0, 1e-4);  // 3600 Btu/hr-ft2 = 1 Btu/s-ft2
  // The unit alone decides which reading applies: a unit per area makes the number a flux, so the
  // rate stays unavailable.
  EXPECT_EQ(pipe.PipeHeatRate(), -1.0f);
  pipe.SetU_Units("None");
  EXPECT_EQ(pipe.PipeHeatFlux(), -1.0f);
  EXPECT_EQ(pipe.PipeHeatRate(), -1.0f);
  EXPECT_EQ(pipe.AmbientConvectionCoef(), -1.0f);
  EXPECT_EQ(pipe.InternalConvectionCoefUser(), -1.0f);

  pipe.SetAmbientTemperatureUnits("deg. F");
  pipe.SetAmbientTemperature(40.33f);
  // 40.33 + 459.67 = 500 on the absolute scale.
  EXPECT_NEAR(pipe.AmbientTemperatureDegR(), 500.0, 1e-3);

  pipe.EditWallThermal().ConductivityConstant[2] = 26.0f;
  // A conductivity on its own is not enough: the layer must be applied too, or it reads as 0.
  EXPECT_EQ(pipe.WallConductivity(2, 500.0f), 0.0f);  // the wall layer is not applied
  pipe.HTResistance(2).Applied = true;
  EXPECT_EQ(pipe.WallConductivity(2, 500.0f), 26.0f);
}
