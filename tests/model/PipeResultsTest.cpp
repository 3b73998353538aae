// Solver results of a pipe, its archive lines and its cost and optimization data.
#include <string>

#include "tests/model/PipeFixture.h"

// Checks what a pipe keeps of a solver run and how it gets into and out of text. Most tests fill a
// CPipe, turn it into a comma-separated archive line, read that line into a fresh pipe and compare
// the two. OptimizeFlag decides which blocks the cost and optimization lines hold. The remaining
// tests cover pressures derived from the results, design limits, constraints, and the exchange
// between a pipe's input size and the size found by the solver. Positions in the lists count from
// 1; for cost amounts, 0 asks for the total.
TEST_F(PipeTest, ResultArchiveLineRoundTrip) {
  CPipe pipe;
  pipe.SetLoadFlagForObj(true);
  pipe.SetNumber(9);
  pipe.SetLoadFlagForObj(false);
  pipe.OutputFlowPipe = 12.5;
  pipe.OutputRPipe = 0.0123456789012;
  pipe.SetOutputPressureStag(1, 114.7);
  pipe.SetOutputPressureStag(2, 100.25);
  pipe.SetOutputPipeTemperature(1, 519.67);
  pipe.SetOutputPipeTemperature(2, 520.0);
  // Single-precision values must be written with their own short digits: 62.4f appears as 62.4,
  // not as the longer number it becomes when widened to double.
  pipe.Setrho(62.4f);
  pipe.mu = 2.3e-5f;
  pipe.Setvp(1, 0.25f);
  pipe.Setvp(3, 0.26f);  // any location other than 1 is the outlet
  pipe.cp = 1.0f;
  pipe.kt = 0.35f;
  pipe.ModelStatus = 2;
  const std::string line = pipe.ArchiveOutput();
  EXPECT_EQ(line,
            "9,12.5,0.0123456789012,114.7,100.25,519.67,520,62.4,2.3E-05,0.25,0.26,1,0.35,2,0");

  CPipe back;
  back.UnarchiveOutput(line);
  EXPECT_DOUBLE_EQ(back.OutputFlowPipe, 12.5);
  EXPECT_DOUBLE_EQ(back.OutputRPipe, 0.0123456789012);
  // Location 0 was never set; it reads the outlet value stored under 2.
  EXPECT_DOUBLE_EQ(back.OutputPressureStag(0), 100.25);
  EXPECT_FLOAT_EQ(back.rho(), 62.4f);
  EXPECT_NEAR(back.HToP(), 62.4 / 144.0, 1e-5);  // psi per foot of fluid
  EXPECT_FLOAT_EQ(back.vp(2), 0.26f);
  EXPECT_EQ(back.ModelStatus, 2);
  EXPECT_EQ(back.PipeWallHT().NumSections(), 0);

  // A short line leaves the unread members as they were.
  CPipe partial;
  partial.ModelStatus = 4;
  // The line ends after the flow, well before the status field, so the 4 set beforehand must
  // survive.
  partial.UnarchiveOutput("9,3.5");
  EXPECT_DOUBLE_EQ(partial.OutputFlowPipe, 3.5);
  EXPECT_EQ(partial.ModelStatus, 4);
}

TEST_F(PipeTest, WallProfileTravelsWithTheResults) {
  COMPDATA::SysProps.PropertyVariation = 2;
  CPipe pipe;
  pipe.HeatTransferModel = 2;
  pipe.PipeWallHT().CreateSections(1, false);
  pipe.PipeWallHT().SetTempProfile(6, 1, 530.5);
  const std::string line = pipe.ArchiveOutput();
  // The fragment starts at the model status (0), followed by the number of sections (1) and the
  // profile data up to 530.5. The earlier test had no sections, so its line stopped at a count of
  // 0.
  EXPECT_NE(line.find(",0,1,6,0,0,0,0,0,0,0,0,0,0,0,0,0,530.5"), std::string::npos) << line;
  CPipe back;
  // This pipe is not given HeatTransferModel 2, so the section has to be created from the count in
  // the line.
  back.UnarchiveOutput(line);
  EXPECT_EQ(back.PipeWallHT().NumSections(), 1);
  EXPECT_DOUBLE_EQ(back.PipeWallHT().TempProfile(6, 1), 530.5);
}

TEST_F(PipeTest, PressuresAlongThePipe) {
  CPipe pipe;
  EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(3), 14.7);  // no results
  pipe.SetOutputPressureStag(1, 100.0);
  pipe.SetOutputPressureStag(2, 80.0);
  EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(-1), 90.0);
  pipe.PipeWallHT().CreateSections(4, false);
  // Four sections share the 20 psi drop, 5 psi each. Location 2 has one section behind it: 100 - 5
  // = 95.
  EXPECT_DOUBLE_EQ(pipe.OutputPipePressureAverage(2), 95.0);  // a quarter of the way

  // Two segments whose middle point lies 10 ft above the line between the ends.
  CPipe hill;
  hill.SetLengthUnits("feet");
  hill.SetElevationUnits("feet");
  hill.AddLengthSegment(100.0f, 10.0f);
  hill.AddLengthSegment(100.0f, 0.0f);
  hill.Setrho(62.4f);
  hill.SetOutputPressureStag(1, 50.0);
  hill.SetOutputPressureStag(2, 50.0);
  // Equal end pressures leave no friction slope, so height alone counts. The top loses 10 x 62.4 /
  // 144 = 4.33 psi and is the minimum, 45.67; argument 0 asks for the maximum, found at the ends.
  EXPECT_NEAR(hill.PressureStagMaxMin(1), 50.0 - 10.0 * 62.4 / 144.0, 1e-4);
  EXPECT_NEAR(hill.PressureStagMaxMin(0), 50.0, 1e-6);

  // Static pressure: P - rho V^2 / (2 g) in psi; 1 ft2, 62.4 lbm/s gives 1 ft/s.
  CPipe flow;
  flow.SetID(13.5406f);  // inches: area 1 ft2
  flow.SetIDUnits("inches");
  flow.Setrho(62.4f);
  // Multiplying by the pipe's own area makes the velocity 1 ft/s even though the diameter is
  // rounded. The static pressure is then about 0.0067 psi below 20.
  flow.OutputFlowPipe = 62.4 * flow.Area(3);
  flow.SetOutputPressureStag(1, 20.0);
  EXPECT_NEAR(flow.OutputPressureStatic(1), 20.0 - 0.5 * 62.4 / 144.0 / 32.17404, 1e-6);
}

TEST_F(PipeTest, RecentResultsAndClearing) {
  CPipe pipe;
  pipe.OutputFlowPipe = 5.0;
  pipe.SetOutputPressureStag(1, 30.0);
  pipe.SaveRecentOutputToTempVars();
  pipe.OutputFlowPipe = 99.0;
  pipe.SetOutputPressureStag(1, 1.0);
  pipe.LoadRecentOutputFromTempVars();
  EXPECT_DOUBLE_EQ(pipe.OutputFlowPipe, 5.0);
  EXPECT_DOUBLE_EQ(pipe.OutputPressureStag(1), 30.0);

  pipe.Setrho(10.0f);
  pipe.ModelStatus = 3;
  // Flow and pressures go to 0, while density and model status stay as they were set.
  pipe.ClearOutput();
  EXPECT_DOUBLE_EQ(pipe.OutputFlowPipe, 0.0);
  EXPECT_DOUBLE_EQ(pipe.OutputPressureStag(1), 0.0);
  EXPECT_FLOAT_EQ(pipe.rho(), 10.0f);
  EXPECT_EQ(pipe.ModelStatus, 3);

  pipe.ClearErrorArray();
  pipe.AddToErrorArray("Material not found");
  EXPECT_EQ(pipe.GetNumErrorArray(), 1);
  EXPECT_EQ(pipe.GetErrorArray(1), "Material not found");
  EXPECT_EQ(pipe.GetErrorArray(2), "");
  pipe.SetErrorString("Steel");
  // Reading the error string also empties it, so the second call returns "".
  EXPECT_EQ(pipe.GetErrorString(), "Steel");
  EXPECT_EQ(pipe.GetErrorString(), "");
}

TEST_F(PipeTest, DesignLimitsAndAlerts) {
  CPipe pipe;
  pipe.AddDesignLimit(7, 2, 3.048f, "meters/sec");
  pipe.AddDesignLimit(4, 1, 1.0f, "lbm/sec");
  pipe.AddDesignLimit(13, 1, 20.0f, "psia");
  float value = 0.0f;
  // The limit of 3.048 m/s comes back as 10 ft/s. A query that finds nothing sets value to 0
  // instead of leaving the last hit in it.
  EXPECT_TRUE(pipe.DesignAlertExists(10, 1, value));
  EXPECT_NEAR(value, 10.0, 1e-4);
  EXPECT_FALSE(pipe.DesignAlertExists(10, 0, value));
  EXPECT_EQ(value, 0.0f);
  EXPECT_FALSE(pipe.DesignAlertExists(2, 0, value));
  std::int16_t index = 0;
  EXPECT_TRUE(pipe.FindDesignLimit(13, index));
  EXPECT_EQ(index, 3);
  // The effect shows in the list, not in the return value: the first limit is gone and the other
  // two move up one place.
  EXPECT_FALSE(pipe.RemoveDesignLimit(0, 1));
  ASSERT_EQ(pipe.NumDesignLimits(), 2);
  EXPECT_EQ(pipe.DesignLimit(1)->Parameter, 4);
  EXPECT_EQ(pipe.DesignLimit(2)->Parameter, 13);
  EXPECT_EQ(pipe.DesignLimit(3), nullptr);
}

TEST_F(PipeTest, ConstraintsCostDatabasesAndMultipliers) {
  CPipe pipe;
  for (const char* name : {"A", "B", "C"}) pipe.AddConstraint(name);
  // Deleting moves the last constraint into the gap, so A, B, C becomes C, B. RemoveConstraint,
  // used further down, closes the gap in order and leaves B, C; there the position decides, since
  // no constraint is named "any".
  pipe.DeleteConstraint(1);
  EXPECT_EQ(pipe.ConstraintName(1), "C");
  EXPECT_EQ(pipe.ConstraintName(2), "B");
  pipe.ClearConstraints();
  for (const char* name : {"A", "B", "C"}) pipe.AddConstraint(name);
  pipe.RemoveConstraint("any", 1);
  EXPECT_EQ(pipe.ConstraintName(1), "B");
  EXPECT_EQ(pipe.GetConstraintIndexForPipe("C"), 2);
  EXPECT_EQ(pipe.GetConstraintIndexForPipe("c"), 0);

  pipe.ResetContinousConstraintStatus(3);
  pipe.SetContinousConstraintStatus(2, 3, 7);
  EXPECT_EQ(pipe.ContinousConstraintStatus(2, 3), 7);
  EXPECT_EQ(pipe.ContinousConstraintStatus(2, 4), 0);
  pipe.SetContinousConstraintStatus(3, 1, 5);  // no third constraint: ignored
  EXPECT_EQ(pipe.ContinousConstraintStatus(3, 1), 0);

  pipe.AddCostDB("Plant");
  EXPECT_EQ(pipe.NumCostDBsUsed(), 2);  // "%ALL%" has no special meaning when adding
  EXPECT_FALSE(pipe.IsAllCostDBsSelected());
  pipe.AddCostDB("Plant");
  EXPECT_EQ(pipe.NumCostDBsUsed(), 2);
  // A new pipe already lists "%ALL%", which is why adding "Plant" gave two entries. Removing it
  // moves "Plant" to position 1.
  pipe.RemoveCostDB("%ALL%");
  EXPECT_EQ(pipe.CostDBDesc(1), "Plant");
  EXPECT_FALSE(pipe.IsCostDBUsed("Other"));

  pipe.SetCostMultUnits("inches");  // not a percent/fractional unit
  EXPECT_EQ(pipe.CostMultUnits(), "Percent");
  pipe.SetCostMult(3, 80.0f);
  EXPECT_FLOAT_EQ(pipe.GetCostMult(3), 80.0f);
  pipe.SetCostMult(7, 1.0f);
  EXPECT_EQ(pipe.NumCostMults(), 4);
}

TEST_F(PipeTest, CostResultsAndTheirArchiveLine) {
  CPipe pipe;
  pipe.OptimizeFlag = 2;
  pipe.ResetCostTypeAmounts(2, 2);
  // With no amount known yet, the total is the not-applicable value rather than 0. A cost type
  // that is not in the list gives 0, as checked below.
  EXPECT_FLOAT_EQ(pipe.GetCostForType(0, 2),
                  static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)));
  pipe.SetCostType(1, 1);
  pipe.SetCostType(2, 2);
  pipe.SetCostTypeAmount(1, 1500.25);
  pipe.SetCostTypeDBDesc(1, "Plant");
  pipe.SetCostTypeDBDesc(1, "Region");
  pipe.SetCostTypeDBDesc(1, "Plant");
  EXPECT_EQ(pipe.CostTypeDBDesc(1), "Plant, Region");
  EXPECT_DOUBLE_EQ(pipe.CostTypeAmount(0), 1500.25);  // the total skips unknown amounts
  EXPECT_EQ(pipe.GetCostForType(9, 2), 0.0f);
  EXPECT_EQ(pipe.NumCostTypeAmounts(7), 0);
  pipe.ResetCostTypeAmounts(1, 5);
  pipe.SetCostType(1, 0, 5);
  pipe.SetCostTypeAmount(1, 40.0, 5);

  const std::string line = pipe.ArchiveCostOutput();
  // After the flag (2) come two entries, 1,1500.25 with its databases and 2,-9E+29 with none, then
  // the single entry of part kind 5. Database names are joined by a tab so that they stay one
  // field; the unset amount is written as its special number.
  EXPECT_EQ(line, "0,1,2,2,1,1500.25,Plant\tRegion,2,-9E+29,,1,0,40,");
  CPipe back;
  back.OptimizeFlag = 2;
  back.UnarchiveCostOutput(line);
  EXPECT_EQ(back.NumCostTypeAmounts(2), 2);
  EXPECT_FLOAT_EQ(back.GetCostForType(1, 2), 1500.25f);
  EXPECT_FLOAT_EQ(back.GetCostForType(0, 5), 40.0f);

  pipe.OptimizeFlag = 3;
  // The pipe still holds its amounts, but with this flag the line stops after the opening fields.
  EXPECT_EQ(pipe.ArchiveCostOutput(), "0,1,3");
}

// A reset to the length the lists have clears whatever was set in them since the reset before.
TEST_F(PipeTest, CostResetClearsWhatWasSetSinceTheLastReset) {
  const double unset = COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  struct Case {
    const char* name;
    std::int16_t partKind;
    void (*set)(CPipe&, std::int16_t partKind);
  };
  const Case cases[] = {
      {"kind", 2, [](CPipe& p, std::int16_t k) { p.SetCostType(1, 3, k); }},
      {"amount", 2, [](CPipe& p, std::int16_t k) { p.SetCostTypeAmount(1, 12.5, k); }},
      {"database", 2, [](CPipe& p, std::int16_t k) { p.SetCostTypeDBDesc(1, "Plant", k); }},
      {"fitting amount", 5, [](CPipe& p, std::int16_t k) { p.SetCostTypeAmount(1, 7.0, k); }},
  };
  for (const Case& c : cases) {
    CPipe pipe;
    pipe.ResetCostTypeAmounts(1, c.partKind);
    // The second reset finds lists that are already clear and of the right length. The value set
    // next must still be noticed, or a reset that skips clean lists would leave it in place.
    pipe.ResetCostTypeAmounts(1, c.partKind);
    c.set(pipe, c.partKind);
    pipe.ResetCostTypeAmounts(1, c.partKind);
    EXPECT_EQ(pipe.NumCostTypeAmounts(c.partKind), 1) << c.name;
    EXPECT_EQ(pipe.CostType(1, c.partKind), 0) << c.name;
    EXPECT_EQ(pipe.CostTypeAmount(1, c.partKind), unset) << c.name;
    EXPECT_EQ(pipe.CostTypeAmount(0, c.partKind), 0.0) << c.name;
    EXPECT_EQ(pipe.CostTypeDBDesc(1, c.partKind), "") << c.name;
    pipe.ResetCostTypeAmounts(2, c.partKind);
    EXPECT_EQ(pipe.NumCostTypeAmounts(c.partKind), 2) << c.name;
  }
}

TEST_F(PipeTest, OptimizationArchiveLine) {
  CPipe pipe;
  pipe.OptimizeFlag = 3;
  EXPECT_EQ(pipe.ArchiveOptimizationOutput(), "0,2,3");

  pipe.OptimizeFlag = 0;
  pipe.AddConstraint("A");
  pipe.AddConstraint("B");
  pipe.ResetContinousConstraintStatus(2);
  pipe.SetContinousConstraintStatus(2, 1, 4);
  // After the opening 0,2,0 come two constraints with two locations each, then one row per
  // constraint: 0,0 and 4,0. The names are not in the line, so the reading pipe needs its
  // constraints first.
  EXPECT_EQ(pipe.ArchiveOptimizationOutput(), "0,2,0,2,2,0,0,4,0");
  CPipe back;
  back.AddConstraint("A");
  back.AddConstraint("B");
  back.UnarchiveOptimizationOutput(pipe.ArchiveOptimizationOutput());
  EXPECT_EQ(back.ContinousConstraintStatus(2, 1), 4);
  // A block for another number of constraints is dropped.
  CPipe other;
  other.AddConstraint("A");
  other.UnarchiveOptimizationOutput(pipe.ArchiveOptimizationOutput());
  EXPECT_EQ(other.ContinousConstraintStatus(1, 1), 0);

  // A version-1 line of a cost-report pipe holds the cost blocks before the status block.
  CPipe report;
  report.OptimizeFlag = 2;
  // Read in order: version 1, flag 2, one cost entry (type 3, 250, "DB"), no entries for fittings,
  // then an empty status block.
  report.UnarchiveOptimizationOutput("0,1,2,1,3,250,DB,0,0,0");
  EXPECT_FLOAT_EQ(report.GetCostForType(3, 2), 250.0f);

  CPipe sized;
  sized.OptimizeFlag = 5;
  sized.Material = "Steel";
  sized.SolverSize = "6 inch";
  sized.SolverMaterialType = "STD";
  const std::string line = sized.ArchiveOptimizationOutput();
  EXPECT_EQ(line, "0,2,5,0,0,0,Steel,6 inch,STD,0,0,0,0,0,0,0,0,0");
  CPipe sizedBack;
  sizedBack.OptimizeFlag = 5;
  sizedBack.UnarchiveOptimizationOutput(line);
  EXPECT_EQ(sizedBack.SolverSize, "6 inch");
}

TEST_F(PipeTest, OptimizerSizesAndLinkedPipes) {
  CPipe& basis = AddPipe(1);
  CPipe& linked = AddPipe(2);
  MakeSimple(basis);
  basis.Material = "PVC";
  basis.Size = "4 inch";
  basis.MaterialType = "40";
  basis.SetPipeSizeRangeName("Plastic");
  basis.SetLinkData(-1);
  linked.SetLinkData(1);
  // The linked pipe takes over the size and the inner diameter of pipe 1, which its link data
  // names.
  basis.UpdateRangeSetForLinkedPipes();
  EXPECT_EQ(linked.Size, "4 inch");
  EXPECT_NEAR(linked.IDFeet(0), 0.5, 1e-7);

  CPipe& plain = AddPipe(3);
  MakeSimple(plain);
  plain.IDFeetSet(0.75, 1);
  plain.UpdateOptimizedParams();
  EXPECT_EQ(plain.SolverSize, "N/A");
  // Diameter 1 is the solver's and 0 the input; without an optimization the update puts the
  // input's 0.5 ft back over 0.75.
  EXPECT_NEAR(plain.IDFeet(1), 0.5, 1e-7);  // the input size again

  basis.OptimizeFlag = 5;
  basis.SolverSize = "6 inch";
  basis.IDFeetSet(0.75, 1);
  // False copies the solver's size into the input; true brings the former input back, so that
  // input has to be kept in between.
  basis.SetPipeSizeToOptimum(false);
  EXPECT_EQ(basis.Size, "6 inch");
  EXPECT_NEAR(basis.IDFeet(0), 0.75, 1e-7);
  basis.SetPipeSizeToOptimum(true);
  EXPECT_EQ(basis.Size, "4 inch");
  EXPECT_NEAR(basis.IDFeet(0), 0.5, 1e-7);
  basis.UpdateOptimizedParams();
  EXPECT_EQ(basis.SolverSize, "Unavailable");
}
