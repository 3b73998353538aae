// Reservoirs: liquid level, connection depths and hydrostatic pressures against hand
// calculations, surface pressures, tank volumes, checks, the type part of the record and each
// pipe's own connection elevation.
#include <cmath>
#include <cstdint>

#include "tests/model/junctions/BoundaryTestSupport.h"

namespace {

// Drives a CJctReservoir through its user fields, its set-up and its readers, and compares the
// results with figures worked out by hand. A typical test adds the junction, takes the type part
// by reference, fills in values with their units, runs SetupInitialSolverData and then reads
// elevations, pressures or solver values. The property and level checks, the global edit and the
// record text are tried on the user fields directly. Fluid, gravity and atmosphere come from the
// shared COMPDATA::SysProps, so a test that changes them affects later set-ups.
class ReservoirTest : public BoundaryFixture {
 protected:
  // The base set-up runs first, so these values hold whatever it leaves behind. The expected
  // figures rest on them: 62.4 lbm/ft3 at gravity ratio 1 gives 62.4 / 144 = 0.4333 psi per foot
  // of depth, and a gauge pressure gains 14.69598 psi to become absolute.
  void SetUp() override {
    BoundaryFixture::SetUp();
    COMPDATA::SysProps.PropertyVariation = 0;
    COMPDATA::SysProps.FluidDensity = 62.4f;
    COMPDATA::SysProps.FluidDensityUnits = "lbm/ft3";
    COMPDATA::SysProps.Gravity = 1.0f;
    COMPDATA::SysProps.AtmPressurePsia = 14.69598f;
  }
  CJctCommon& AddReservoir(std::initializer_list<std::int16_t> pipes = {-1}) { return AddTyped(2, 10, pipes); }
};

TEST_F(ReservoirTest, NewReservoirDefaults) {
  CJctReservoir& r = Type<CJctReservoir>(AddReservoir());
  EXPECT_FLOAT_EQ(r.SurfacePressure, 1.0f);
  EXPECT_EQ(r.SurfacePressureUnits, "None");
  EXPECT_FLOAT_EQ(r.PolytropicConstant, 1.0f);
  EXPECT_TRUE(r.IsReferencePressure);
  EXPECT_EQ(r.LiquidElevationUnits, "");
  EXPECT_EQ(r.TankVolumeData()->NumDataPoints(), 0);
  EXPECT_EQ(r.TankVolumeData()->XUnits, "feet");
  EXPECT_FLOAT_EQ(r.PipeDepth(1), 0.0f) << "depth units not given";
  EXPECT_TRUE(r.AllPipesSameDepth());
  // One pipe is connected and positions count from 1, so 0 and 2 are both out of range. A value
  // written there does not come back; the reads give 0.
  r.SetK_In(0, 3.0f);
  r.SetK_In(2, 3.0f);
  EXPECT_FLOAT_EQ(r.K_In(0), 0.0f);
  EXPECT_FLOAT_EQ(r.K_In(2), 0.0f);
}

// Hydrostatic pressure at depth d: rho x d x g x (1/12)^2 / 32.17404, g = 32.17404 x gravity ratio.
TEST_F(ReservoirTest, LevelDepthsAndHydrostaticPressuresMatchHandCalculations) {
  struct Case {
    const char* what;
    std::int16_t type, surfaceType;
    float level;
    const char* levelUnits;
    float bottom;
    std::int16_t useElevation;
    // A depth below the liquid surface when useElevation is 0, the connection's own elevation when
    // it is -1. In the same way the level is an elevation for surfaceType 0 and a height above the
    // tank bottom for 1.
    float pipeValue;
    const char* depthUnits;
    float gravity;
    float elevFt, depthFt, psi;
  };
  // Closed tank: bottom 50 plus height 20 puts the surface at 70 ft, so a depth of 5 puts the pipe
  // at 65 ft. Pipe above the surface: 100 - 120 gives a depth of -20 ft, which stays negative,
  // while the pressure stops at 0. Open tank: 80 - 60 is 20 ft deep, and half the gravity gives
  // 4.3333 psi instead of 8.6667.
  const Case cases[] = {
      {"infinite, depth", 0, 0, 100.0f, "feet", 0.0f, 0, 10.0f, "feet", 1.0f, 90.0f, 10.0f, 62.4f * 10.0f / 144.0f},
      {"infinite, elevation above surface", 0, 0, 100.0f, "feet", 0.0f, -1, 120.0f, "feet", 1.0f, 120.0f, -20.0f, 0.0f},
      {"closed tank, height above bottom", 2, 1, 20.0f, "feet", 50.0f, 0, 5.0f, "feet", 1.0f, 65.0f, 5.0f,
       62.4f * 5.0f / 144.0f},
      {"open tank, surface elevation", 1, 0, 80.0f, "feet", 50.0f, -1, 60.0f, "feet", 0.5f, 60.0f, 20.0f,
       62.4f * 20.0f * 0.5f / 144.0f},
      {"metric level and depth", 0, 0, 10.0f, "meters", 0.0f, 0, 1.0f, "meters", 1.0f, 9.0f / 0.3048f, 1.0f / 0.3048f,
       62.4f / 0.3048f / 144.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cuts the junction list back to one entry, so that each case works on a newly added reservoir
    // with no field left from the case before. References taken in the previous round must not be
    // used after this.
    GLOBAL::JctList.resize(1);
    CJctCommon& jct = AddReservoir();
    CJctReservoir& r = Type<CJctReservoir>(jct);
    COMPDATA::SysProps.Gravity = c.gravity;
    r.ReservoirType = c.type;
    r.LiquidSurfaceType = c.surfaceType;
    r.LiquidElevation = c.level;
    r.LiquidElevationUnits = c.levelUnits;
    r.TankElevationBottom = c.bottom;
    r.TankElevationBottomUnits = "feet";
    r.UsePipeElevation = c.useElevation;
    r.SetPipeDepthElev(1, c.pipeValue);
    r.DepthUnits = c.depthUnits;
    r.SetupInitialSolverData(1);
    EXPECT_NEAR(r.PipeElevFt(1, 0, false), c.elevFt, 1e-3);
    EXPECT_NEAR(r.PipeDepthFt(1, 0), c.depthFt, 1e-3);
    EXPECT_NEAR(r.HydroPressAtPipe(1), c.psi, 1e-4);
    EXPECT_NEAR(jct.PipeElevationFeet(-1), c.elevFt, 1e-3) << "the junction reads the connection elevation";
  }
  EXPECT_NEAR(62.4f * 10.0f / 144.0f, 4.3333f, 1e-4);
}

TEST_F(ReservoirTest, SurfacePressureInGaugeAndAbsoluteUnits) {
  CJctReservoir& r = Type<CJctReservoir>(AddReservoir());
  struct Case {
    float value;
    const char* units;
    std::int16_t known;
    float psia;
    bool reference;
  };
  // Known code 0 makes the surface pressure a reference; 1 and 2 do not. With 2 the entered 50
  // psig is passed over and the solver starts from the atmosphere, 14.69598 psia. The first case
  // shows the gauge conversion: 10 + 14.69598 = 24.69598 psia.
  for (const Case c : {Case{10.0f, "psig", 0, 24.69598f, true}, Case{30.0f, "psia", 1, 30.0f, false},
                       Case{1.0f, "atm", 0, 14.69598f, true}, Case{50.0f, "psig", 2, 14.69598f, false}}) {
    r.SurfacePressure = c.value;
    r.SurfacePressureUnits = c.units;
    r.SetKnownParametersInitially(c.known);
    r.SetupInitialSolverData(1);
    EXPECT_NEAR(r.SurfacePressureSteady, c.psia, 1e-3) << c.value << " " << c.units;
    EXPECT_FLOAT_EQ(r.SurfacePressureSolver, r.SurfacePressureSteady);
    EXPECT_EQ(r.IsReferencePressure, c.reference);
  }
}

TEST_F(ReservoirTest, TankVolumesAndPressureLimits) {
  CJctReservoir& r = Type<CJctReservoir>(AddReservoir());
  r.ReservoirType = 2;
  r.LiquidSurfaceType = 1;
  r.LiquidElevation = 5.0f;
  r.LiquidElevationUnits = "feet";
  r.TankHeight = 20.0f;
  r.TankHeightUnits = "feet";
  r.TankArea = 10.0f;
  r.TankAreaUnits = "feet2";
  r.PressureMax = 0.0f;
  r.PressureMaxUnits = "psia";
  r.PressureMin = 5.0f;
  r.PressureMinUnits = "psig";
  r.SetupInitialSolverData(0);
  // With surface type 1 the level is the liquid's height: 5 ft x 10 ft2 = 50 ft3 of liquid, and
  // the other 15 ft of the 20 ft tank hold 150 ft3 of gas.
  EXPECT_NEAR(r.LastLiquidVolumeFt3, 50.0f, 1e-4);
  EXPECT_NEAR(r.LastGasVolumeFt3, 150.0f, 1e-4);
  EXPECT_FLOAT_EQ(r.PressureMaxSolver, -1.0f) << "a maximum of 0 means no limit";
  EXPECT_NEAR(r.PressureMinSolver, 19.69598f, 1e-3);
  // The limit fields stay filled in, but for kind 1, an open tank, neither counts: the minimum,
  // 19.69598 psia a moment ago, also becomes -1.
  r.ReservoirType = 1;
  r.SetupInitialSolverData(0);
  EXPECT_FLOAT_EQ(r.PressureMaxSolver, -1.0f);
  EXPECT_FLOAT_EQ(r.PressureMinSolver, -1.0f);
}

TEST_F(ReservoirTest, PropertyCheckAsksForWhatTheKindNeeds) {
  CJctCommon& jct = AddReservoir();
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.DepthUnits = "feet";
  r.LiquidElevationUnits = "feet";
  r.SurfacePressureUnits = "psia";
  EXPECT_EQ(CheckLines(jct),
            std::vector<std::string>({"Pipe Connections = Defined", "Pipe Depth Units = Defined",
                                      "Liquid Surface Elevation = Defined", "Surface Pressure = Defined"}));
  // Every item of a closed tank with the level unknown, heat transfer and dual events.
  r.ReservoirType = 2;
  // Code 1 makes the level the unknown, so the line asking for the liquid surface elevation drops
  // out and the line about pipe depths with an unknown level appears.
  r.SetKnownParametersInitially(1);
  r.PolytropicConstant = 0.0f;
  COMPDATA::SysProps.PropertyVariation = 2;
  // A unit alone is not enough here: with no density value given, the Density line stays
  // Undefined.
  r.DensityUnits = "lbm/ft3";
  r.EditEvents().AbsoluteTime = 3;
  r.EditEvents().EventParameter = {1, 10};
  const std::vector<std::string> lines = CheckLines(jct);
  EXPECT_EQ(lines, std::vector<std::string>({"Pipe Connections = Defined", "Pipe Depth Units = Defined",
                                             "Surface Pressure = Defined", "Density = Undefined",
                                             "Temperature = Undefined", "Tank Area = Undefined",
                                             "Tank Bottom Elevation = Undefined", "Tank Height = Undefined",
                                             "Polytropic Constant = Undefined",
                                             "Pipe Depth Not Defined When Liquid Surface Level is Unknown = Undefined",
                                             "First Event Value = Undefined"}));
  r.UsePipeElevation = -1;
  EXPECT_NE(std::find(CheckLines(jct).begin(), CheckLines(jct).end(), "Pipe Depth/Elevation Data = Defined"),
            CheckLines(jct).end());
}

TEST_F(ReservoirTest, InitialLiquidLevelAgainstTheTank) {
  CJctReservoir& r = Type<CJctReservoir>(AddReservoir());
  boundaryHost.Analysis = 0;
  r.ReservoirType = 1;
  r.TankElevationBottom = 100.0f;
  r.TankElevationBottomUnits = "feet";
  r.TankHeight = 10.0f;
  r.TankHeightUnits = "feet";
  r.LiquidElevationUnits = "feet";
  struct Case {
    std::int16_t surfaceType;
    float level;
    bool ok;
    const char* first;
  };
  // With surface type 0 the tank spans elevations 100 to 110 ft, so 105 passes and 95 fails. With
  // type 1 the level is a height measured against 0 and 10 ft, so -1 and 12 fail.
  const Case cases[] = {
      {0, 105.0f, true, ""},
      {0, 95.0f, false, "The initial liquid elevation is below the bottom of the tank."},
      {1, -1.0f, false, "The initial liquid height is negative and thus below the tank bottom."},
      {1, 12.0f, false, "The initial liquid height is above the top of the tank."},
  };
  for (const Case& c : cases) {
    r.LiquidSurfaceType = c.surfaceType;
    r.LiquidElevation = c.level;
    std::string message = "x";
    EXPECT_EQ(r.InitialLiquidLevelOK(message), c.ok) << c.level;
    EXPECT_EQ(message.substr(0, std::string(c.first).size()), c.first);
  }
  std::string message;
  r.InitialLiquidLevelOK(message);
  EXPECT_EQ(message,
            "The initial liquid height is above the top of the tank.\r\n\r\nThe initial liquid height is 12 feet.\r\n"
            "The tank height is 10 feet.");
  // A volume table sets the top; the entered height stays as the user gave it.
  r.UseTankVolumeData = 1;
  r.AddTankVolumeData(0.0f, 0.0f);
  // The table reaches 15 ft, so the height of 12 ft left by the last case now fits.
  r.AddTankVolumeData(15.0f, 150.0f);
  EXPECT_TRUE(r.InitialLiquidLevelOK(message));
  EXPECT_FLOAT_EQ(r.TankHeight, 10.0f);
  boundaryHost.Analysis = 1;
  r.UseTankVolumeData = 0;
  EXPECT_TRUE(r.InitialLiquidLevelOK(message)) << "steady-state models are not checked";
}

TEST_F(ReservoirTest, RecordRoundTripAndComponentPart) {
  CJctCommon& jct = AddReservoir({-1, 2});
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.SetK_In(1, 0.5f);
  r.SetLossType(2, 2);
  r.SetR_D(2, 0.1f);
  r.SetPipeDepthElev(2, 7.0f);
  r.DepthUnits = "feet";
  r.SurfacePressure = 5.0f;
  r.SurfacePressureUnits = "psig";
  r.ReservoirType = 2;
  r.LiquidElevation = 3.0f;
  r.LiquidElevationUnits = "feet";
  r.SpareText = "a,b";
  r.JctCostDBDesc = "Tank, steel";
  r.PressureMax = 40.0f;
  r.PressureMaxUnits = "psia";
  r.TransientModel = 3;
  r.AddTransientData(0, 0.0f, 40.0f);
  r.AddTransientData(0, 1.0f, 45.0f);
  r.AddTankVolumeData(1.0f, 10.0f);
  const std::string part = r.BuildJctTypeData(false);
  // Commas separate the fields, so this text must not stand in the record as typed. The read below
  // still has to give back the comma.
  EXPECT_EQ(part.find("a,b"), std::string::npos);

  CJctCommon& other = AddTyped(2, 11, {-3, 4});
  CJctReservoir& copy = Type<CJctReservoir>(other);
  // Positions count from 1 and the part opens with a comma, so the first field starts at 2. The
  // read moves this value on, which is why it is set again before the next read.
  std::int32_t position = 2;
  int err = 0;
  copy.ParseJctTypeData(part, position, 0, false, 2, err);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(copy.TransientData(0)->YUnits(1), "psia") << "absolute values of a closed tank";
  // The read gave this column psia. With None in place the rebuilt text can equal the source's,
  // and that one comparison covers all the fields written.
  copy.TransientData(0)->SetYUnits(1, "None");
  EXPECT_EQ(copy.BuildJctTypeData(false), part);
  EXPECT_EQ(copy.SpareText, "a,b");
  EXPECT_EQ(copy.JctCostDBDesc, "Tank, steel");

  const std::string custom = r.BuildJctTypeData(true);
  EXPECT_EQ(custom.substr(0, 14), ",0,feet,5,psig");
  CJctReservoir& fresh = Type<CJctReservoir>(AddTyped(2, 12, {-5, 6}));
  // Set before the read to show that the custom form leaves this per-pipe value alone.
  fresh.SetK_In(1, 9.0f);
  position = 2;
  fresh.ParseJctTypeData(custom, position, 0, true, 2, err);
  EXPECT_EQ(position, static_cast<std::int32_t>(custom.size()) + 1);
  EXPECT_FLOAT_EQ(fresh.K_In(1), 9.0f);
  EXPECT_EQ(fresh.JctCostDBDesc, "NA");
  EXPECT_EQ(fresh.SpareText, "a,b");
  EXPECT_EQ(fresh.TankVolumeData()->NumDataPoints(), 1);
}

TEST_F(ReservoirTest, OlderRecordVersions) {
  CJctCommon& jct = AddReservoir({});
  jct.SetElevationUnits("feet");
  jct.SetElevation(250.0f);
  CJctReservoir& r = Type<CJctReservoir>(jct);
  // Kind 2 serves twice: the search text below finds it in the record, and the version 0 read has
  // to replace it with 0.
  r.ReservoirType = 2;
  r.TransientSpecialCondition = 0;
  std::string part = r.BuildJctTypeData(false);
  // Version 0 carries the cost-estimating component kind after the spare text.
  const std::string spare = ",None,2,";
  std::string v0 = part;
  v0.replace(v0.find(spare), spare.size(), ",None,17,2,");
  CJctReservoir& a = Type<CJctReservoir>(jct);
  std::int32_t position = 2;
  int err = 0;
  a.ParseJctTypeData(v0, position, 0, false, 0, err);
  EXPECT_EQ(jct.KbaseComponentType, 17);
  EXPECT_EQ(a.ReservoirType, 0) << "old lines describe infinite reservoirs";
  // The level is taken from the junction's own elevation of 250 ft, set at the start.
  EXPECT_FLOAT_EQ(a.LiquidElevation, 250.0f);
  EXPECT_EQ(a.LiquidElevationUnits, "feet");
  std::string empty = part;
  empty.replace(empty.find(spare), spare.size(), ",None,,2,");
  position = 2;
  a.ParseJctTypeData(empty, position, 0, false, 0, err);
  EXPECT_EQ(jct.KbaseComponentType, -1);
  // A special condition of -1 is read as 0.
  a.ReservoirType = 0;
  std::string negative = a.BuildJctTypeData(false);
  const std::string block = ",0,0,0,0,0,-1,";  // transient model, percent, special condition ...
  ASSERT_NE(negative.find(block), std::string::npos);
  negative.replace(negative.find(block), block.size(), ",0,0,-1,0,0,-1,");
  position = 2;
  // Set after the text was built, so the 0 expected below can come only from the read.
  a.TransientSpecialCondition = 1;
  a.ParseJctTypeData(negative, position, 0, false, 2, err);
  EXPECT_EQ(a.TransientSpecialCondition, 0);
}

TEST_F(ReservoirTest, CopyFromAnotherReservoirOnly) {
  CJctCommon& source = AddTyped(2, 20, {-1});
  CJctReservoir& from = Type<CJctReservoir>(source);
  from.SetPipeDepthElev(1, 4.0f);
  from.TankArea = 12.0f;
  from.TransientModel = 2;
  from.JctCostDBDesc = "Other";
  CJctReservoir& to = Type<CJctReservoir>(AddTyped(2, 21, {-2, 3}));
  to.SetPipeDepthElev(2, 6.0f);
  to.CopyJctTypeFrom(source, 0);
  EXPECT_FLOAT_EQ(to.PipeDepthElev(1), 4.0f);
  EXPECT_FLOAT_EQ(to.PipeDepthElev(2), 6.0f) << "positions beyond the source's pipes stay";
  EXPECT_FLOAT_EQ(to.TankArea, 12.0f);
  EXPECT_EQ(to.TransientModel, 2);
  // The cost description is not copied: the source has Other, the target still reads NA.
  EXPECT_EQ(to.JctCostDBDesc, "NA");
  CJctCommon& branch = AddTyped(1, 22, {1, 2});
  to.TankArea = 3.0f;
  to.CopyJctTypeFrom(branch, 0);
  EXPECT_FLOAT_EQ(to.TankArea, 3.0f);
}

TEST_F(ReservoirTest, GlobalEditAndGoalSeekTransfers) {
  CJctCommon& jct = AddReservoir();
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.SurfacePressureUnits = "psig";
  // The return value tells how the edit went: 0 for a change made, 4 for a value refused, 3 for a
  // parameter that does not apply as things stand, 2 for a code not handled here. A pressure of -5
  // psig is still 9.69598 psia, whereas -20 psig would lie below absolute zero.
  EXPECT_EQ(r.ChangeJctSpecificParams(200, 1, -5.0f, 0, ""), 0);
  EXPECT_FLOAT_EQ(r.SurfacePressure, -5.0f);
  EXPECT_EQ(r.ChangeJctSpecificParams(200, 1, -20.0f, 0, ""), 4);
  EXPECT_EQ(r.ChangeJctSpecificParams(201, 1, 70.0f, 0, ""), 3);
  EXPECT_FLOAT_EQ(r.Temperature, 0.0f);
  EXPECT_EQ(r.ChangeJctSpecificParams(7, 0, 1.0f, 0, ""), 2);

  r.LiquidElevation = 100.0f;
  r.LiquidElevationUnits = "feet";
  r.SurfacePressure = 0.0f;
  r.SetupInitialSolverData(1);
  r.TransferPLDAndVRKValuesToSolver(2, 0, 120.0f);
  r.TransferPLDAndVRKValuesToSolver(2, 1, 20.0f);
  // With false the solver values go to the user fields in the user's units. Index 0 is the level;
  // index 1 is the surface pressure, where 20 psia becomes 5.30402 psig.
  r.TransferSolverValuesToUser(2, 0, false);
  r.TransferSolverValuesToUser(2, 1, false);
  EXPECT_FLOAT_EQ(r.LiquidElevation, 120.0f);
  EXPECT_NEAR(r.SurfacePressure, 20.0f - 14.69598f, 1e-4);
  // With true the entered values come back instead, here 100 ft and 0 psig.
  r.TransferSolverValuesToUser(2, 0, true);
  r.TransferSolverValuesToUser(2, 1, true);
  EXPECT_FLOAT_EQ(r.LiquidElevation, 100.0f);
  EXPECT_FLOAT_EQ(r.SurfacePressure, 0.0f);
  std::string units = "x";
  float solver = 0.0f;
  EXPECT_EQ(r.GetSolverValueInUserUnits(1, 0, units, solver), 0.0f);
  EXPECT_EQ(units, "");
}

TEST_F(ReservoirTest, SteadyTransientAsksTheLevelCheckFirst) {
  CJctCommon& jct = AddReservoir();
  CJctReservoir& r = Type<CJctReservoir>(jct);
  boundaryHost.Analysis = 0;
  r.ReservoirType = 1;
  r.TankElevationBottomUnits = r.TankHeightUnits = r.LiquidElevationUnits = "feet";
  r.TankHeight = 10.0f;
  r.LiquidElevation = -3.0f;
  std::string message;
  EXPECT_FALSE(r.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message.substr(0, 30), "The initial liquid elevation i");
  r.LiquidElevation = 5.0f;
  r.TransientModel = 2;
  r.SurfacePressure = 20.0f;
  r.SurfacePressureUnits = "psia";
  // The table's value at time 0 has to equal the steady-state pressure: 25 against 20 is refused,
  // and raising the steady value to 25 settles it.
  r.AddTransientData(0, 0.0f, 25.0f);
  EXPECT_FALSE(r.SteadyTransientConsistent(jct, message));
  EXPECT_EQ(message, "Inconsistent input.\r\n\r\nSteady-state surface pressure is 20.\r\n"
                     "Initial transient surface pressure is 25.");
  r.SurfacePressure = 25.0f;
  EXPECT_TRUE(r.SteadyTransientConsistent(jct, message));
}

// Whichever entry holds a pipe and whichever way it points, it reads the elevation of its own
// connection (the level less its depth); a pipe the reservoir does not hold, and no pipe, read
// the junction's own elevation. The inline reading of a known reservoir agrees with the general one.
TEST_F(ReservoirTest, EachPipeReadsItsOwnConnection) {
  CJctCommon& jct = AddReservoir({-1, 3, -7});
  jct.SetElevationUnits("feet");
  jct.SetElevation(5.0f);
  CJctReservoir& r = Type<CJctReservoir>(jct);
  r.LiquidElevation = 100.0f;
  r.LiquidElevationUnits = "feet";
  r.DepthUnits = "feet";
  r.SetPipeDepthElev(1, 10.0f);
  r.SetPipeDepthElev(2, 20.0f);
  r.SetPipeDepthElev(3, 30.0f);
  jct.SetupInitialSolverData(1, false);
  struct Case {
    std::int16_t tag;
    float feet;
  };
  // Position and pipe number differ here: pipe 3 sits at position 2 and pipe 7 at position 3, so
  // using the number as a position would give pipe 3 the wrong depth, 30 instead of 20. Tags 4 and
  // 0 match no entry and get the junction's 5 ft.
  for (const Case c : {Case{1, 90.0f}, Case{-1, 90.0f}, Case{3, 80.0f}, Case{-3, 80.0f}, Case{7, 70.0f},
                       Case{-7, 70.0f}, Case{4, 5.0f}, Case{0, 5.0f}}) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(jct.PipeElevationFeet(c.tag), c.feet);
    EXPECT_EQ(jct.ReservoirPipeElevationFeet(c.tag), c.feet);
  }
}

}  // namespace
