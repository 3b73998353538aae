// The objective record: new settings and the copy from the search control, whether the set-up
// is complete enough to run, the units and formats objective values are shown in, the optimized
// cost outputs' units and the cost report's defaults for the objective, and the archived summary
// of a run.
#include <gtest/gtest.h>

#include <string>

#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationOutput.h"
#include "optimization/OptimizerRun.h"
#include "tests/support/ProjectFixture.h"

namespace {

using Optimization::ObjectiveData;
using Optimization::OptControlData;

// Checks the objective settings by filling shared records, calling one function of the
// Optimization namespace and comparing what it returns or leaves behind. SetUp gives each test the
// same preferred units, fresh output parameters and a freshly initialised search control; TearDown
// resets the global records so that no values leak into the next test. Some tests work on local
// records passed as arguments, while the display, unit and archive tests read and write the
// globals, where the order of assignments and calls matters. Cost item lists are filled from slot
// 1.
class ObjectiveSettings : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The grouping comma matters to the format test, which expects 12,345.00.
    COMMON::SetRegionalSettings(".", ",");
    COMPDATA::InputPrefs = InputPrefsData{};
    // These choices are expected results later on: a unit that does not suit the objective is
    // replaced by the preferred one of its family, so kg and U.S. Dollars reappear in the checks.
    COMPDATA::InputPrefs.PreferredUnits[Units::kMonetary] = "U.S. Dollars";
    COMPDATA::InputPrefs.PreferredUnits[Units::kMass] = "kg";
    COMPDATA::InputPrefs.PreferredUnits[Units::kVolume] = "gal";
    OUTPUT::InitOutputParams();
    Optimization::Objective = ObjectiveData{};
    // Tests copy this initialised control and change only the fields they are about, so it has to
    // be filled before the test body runs.
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    // A huge value stands for an objective that is not known yet; the format test relies on it for
    // its first two checks.
    Optimization::ObjectiveValue = 1e30;
    Optimization::ContinuousOptimumObjective = 0.0;
  }
  void TearDown() override {
    // The globals are put back before the base fixture is torn down, the reverse of the order in
    // SetUp.
    Optimization::Objective = ObjectiveData{};
    Optimization::OptControl = OptControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    Optimization::ResetRunValues(0, 0);
    ProjectFixture::TearDown();
  }
};

TEST_F(ObjectiveSettings, NewSettingsAndTheCopyFromTheSearchControl) {
  ObjectiveData record;
  // The fields are given unusual values first, so that the checks below prove a reset and do not
  // just see the defaults of a new record.
  record.SystemLife = 25.0f;
  record.CostLevel = 2;
  record.NumberOfCostTypes = 3;
  record.CostTypes[3] = 9;
  record.WarnPipeSubCosts = false;
  Optimization::InitObjectiveSettings(record);
  EXPECT_EQ(record.SystemLife, 25.0f);  // kept
  EXPECT_EQ(record.CostLevel, 0);
  EXPECT_EQ(record.CostDataType, 10);
  EXPECT_EQ(record.NumberOfCostTypes, 0);
  // Slot 3 is checked although the count is already 0: the reset clears the old items as well as
  // their number.
  EXPECT_EQ(record.CostTypes[3], 0);
  EXPECT_EQ(record.SystemLifeUnits, "None");
  EXPECT_EQ(record.RatePeriodUnits, "years");
  EXPECT_EQ(record.MaxInitialCost, -1.0f);
  EXPECT_EQ(record.EnergyCostSource, 1);
  EXPECT_EQ(record.EnergyCostPerUnits, "None");
  EXPECT_TRUE(record.WarnPipeSubCosts);
  EXPECT_EQ(record.ObjectiveUnits, "None");

  OptControlData control = Optimization::OptControl;
  // The level is translated, not copied: 5 in the control becomes cost level 2 in the record, and
  // 0 stays 0 further down. The category and the items arrive unchanged.
  control.OptimizationLevel = 5;
  control.ObjectiveCategory = 11;
  control.NumberOfObjectiveCostTypes = 1;
  control.ObjectiveCostTypes[1] = 13;
  Optimization::CopyOptimizationControlToObjective(control, record);
  EXPECT_EQ(record.CostLevel, 2);
  EXPECT_EQ(record.CostDataType, 11);
  EXPECT_EQ(record.NumberOfCostTypes, 1);
  EXPECT_EQ(record.CostTypes[1], 13);
  // A damaged item count copies no more than the record holds.
  control.OptimizationLevel = 0;
  // The count is cut to the 10 items the record can hold; copying 300 would run past the end of
  // its list.
  control.NumberOfObjectiveCostTypes = 300;
  Optimization::CopyOptimizationControlToObjective(control, record);
  EXPECT_EQ(record.CostLevel, 0);
  EXPECT_EQ(record.NumberOfCostTypes, 10);
}

TEST_F(ObjectiveSettings, TheSetUpIsCompleteWhenTheObjectiveHasWhatItsCostKindsNeed) {
  // One row is one set-up: the first four values go to the control, the next five to the objective
  // record, and the last is the expected answer.
  struct Case {
    const char* what;
    std::int16_t level;
    std::int32_t kind;
    std::vector<std::int32_t> items;
    float life;
    const char* lifeUnits;
    std::int16_t energySource;
    float energyCost;
    const char* energyUnits;
    bool complete;
  };
  // Neighbouring rows differ in little, so a wrong answer points to one rule. With item 9, a life
  // of 20 years and energy source 1, a price of 0 fails, a price of 0.1 without a unit fails, and
  // 0.1 per kW-hr passes. With source 0 the same item passes without any price.
  const Case cases[] = {
      {"optimization off", 0, 0, {}, 0.0f, "None", 1, 0.0f, "None", true},
      {"no items", 4, 10, {}, 0.0f, "None", 0, 0.0f, "None", false},
      {"no kind", 4, 0, {1}, 0.0f, "None", 0, 0.0f, "None", false},
      {"material and installation", 4, 10, {1, 2}, 0.0f, "None", 1, 0.0f, "None", true},
      {"energy without a life", 4, 10, {1, 2, 9}, 0.0f, "years", 0, 0.0f, "None", false},
      {"energy without life units", 4, 10, {1, 9}, 20.0f, "None", 0, 0.0f, "None", false},
      {"energy from the databases", 4, 10, {1, 9}, 20.0f, "years", 0, 0.0f, "None", true},
      {"fixed energy cost not given", 4, 10, {9}, 20.0f, "years", 1, 0.0f, "kW-hr", false},
      {"fixed energy cost without its unit", 4, 10, {9}, 20.0f, "years", 1, 0.1f, "None", false},
      {"fixed energy cost given", 4, 10, {9}, 20.0f, "years", 1, 0.1f, "kW-hr", true},
      {"maintenance without a life", 5, 10, {3}, -1.0f, "years", 0, 0.0f, "None", false},
      {"engineering objective", 4, 11, {13}, 0.0f, "None", 1, 0.0f, "None", true},
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh copy, so nothing set for one row can help the next one to pass.
    OptControlData control = Optimization::OptControl;
    control.OptimizationLevel = c.level;
    control.ObjectiveCategory = c.kind;
    control.NumberOfObjectiveCostTypes = static_cast<std::int16_t>(c.items.size());
    // The vector counts from 0 and the control from 1: items {1, 2, 9} land in slots 1, 2 and 3.
    for (std::size_t i = 0; i < c.items.size(); ++i) control.ObjectiveCostTypes[i + 1] = c.items[i];
    ObjectiveData record;
    Optimization::InitObjectiveSettings(record);
    record.SystemLife = c.life;
    record.SystemLifeUnits = c.lifeUnits;
    record.EnergyCostSource = c.energySource;
    record.EnergyCost = c.energyCost;
    // The currency is given in every row, so a fixed energy price can only be rejected for its
    // amount or its per-unit.
    record.EnergyCostUnits = "U.S. Dollars";
    record.EnergyCostPerUnits = c.energyUnits;
    EXPECT_EQ(Optimization::OptimizationSetupComplete(control, record), c.complete) << c.what;
  }
  // A positive cost limit needs its unit once life-cycle costs are in the objective.
  OptControlData control = Optimization::OptControl;
  control.OptimizationLevel = 4;
  control.ObjectiveCategory = 10;
  control.NumberOfObjectiveCostTypes = 1;
  control.ObjectiveCostTypes[1] = 3;
  // This record does not go through InitObjectiveSettings, so fields not set here keep the
  // defaults of the struct.
  ObjectiveData record;
  record.SystemLife = 10.0f;
  record.SystemLifeUnits = "years";
  record.MaxInitialCost = 5000.0f;
  record.MaxInitialCostUnits = "None";
  // Only the unit of the limit changes between the two checks, so the limit of 5000 without a
  // currency is what makes the first one fail.
  EXPECT_FALSE(Optimization::OptimizationSetupComplete(control, record));
  record.MaxInitialCostUnits = "U.S. Dollars";
  EXPECT_TRUE(Optimization::OptimizationSetupComplete(control, record));
}

TEST_F(ObjectiveSettings, ObjectiveValuesInTheirDisplayUnitsAndFormats) {
  Optimization::Objective.CostDataType = 10;
  Optimization::Objective.ObjectiveUnits = "U.S. Dollars";
  // The scale applies to value 2 only: 0.05 x 100 = 5.0. Value 3 is the same objective unscaled,
  // 0.05, and value 1 is the continuous optimum, which is returned as stored.
  Optimization::OptControl.ObjectiveScale = 100.0f;
  EXPECT_EQ(Optimization::GetObjectiveValue(2, true), 0.0);  // no objective known yet
  EXPECT_EQ(Optimization::FormatObjectiveValue(2), "0.00");  // an unknown objective arrives as 0
  Optimization::ObjectiveValue = 0.05;
  Optimization::ContinuousOptimumObjective = 12345.0;
  EXPECT_DOUBLE_EQ(Optimization::GetObjectiveValue(2, true), 5.0);
  EXPECT_DOUBLE_EQ(Optimization::GetObjectiveValue(1, true), 12345.0);
  EXPECT_DOUBLE_EQ(Optimization::GetObjectiveValue(3, true), 0.05);
  EXPECT_EQ(Optimization::FormatObjectiveValue(2), "5.00");
  EXPECT_EQ(Optimization::FormatObjectiveValue(3), "0.050");
  EXPECT_EQ(Optimization::FormatObjectiveValue(1), "12,345.00");
  Optimization::ObjectiveValue = 0.005;
  // 0.005 x 100 = 0.5 is shown with four decimals where 5 had two, so the number of decimals
  // depends on the size of the value.
  EXPECT_EQ(Optimization::FormatObjectiveValue(2), "0.5000");
  Optimization::ObjectiveValue = 0.0000005;  // 0.00005 dollars: below the fixed range
  EXPECT_EQ(Optimization::FormatObjectiveValue(2), "0.00");

  // A non-monetary objective has no display unit.
  Optimization::Objective.CostDataType = 12;
  Optimization::ObjectiveValue = 0.05;
  EXPECT_EQ(Optimization::GetObjectiveValue(1, true), 0.0);
  EXPECT_EQ(Optimization::GetObjectiveValue(2, true), 0.0);
  // The second argument asks for the display unit. Without it the scaled value comes back even for
  // this category: 0.05 x 100 = 5.0.
  EXPECT_DOUBLE_EQ(Optimization::GetObjectiveValue(2, false), 5.0);

  // An engineering objective of pipe weight shown in kilograms.
  Optimization::Objective.CostDataType = 11;
  // For category 11 the item in slot 1 decides the unit family, so it must be set along with the
  // category. The scaled 5.0 is taken as pounds and gives about 2.268 kg.
  Optimization::Objective.CostTypes[1] = 13;
  Optimization::Objective.ObjectiveUnits = "kg";
  EXPECT_NEAR(Optimization::GetObjectiveValue(2, true), 5.0 * 0.4535923, 1e-5);
  // The unit is passed by reference and may be rewritten, so a caller must show the value with the
  // unit it gets back, not with the one it passed in.
  std::string unit = "feet3";
  EXPECT_NEAR(Optimization::GetEngineeringUnitFactor(13, unit), 0.4535923, 1e-6);
  EXPECT_EQ(unit, "kg");  // not a mass unit: the preferred one
  // Volumes are held in cubic feet: 2 ft3 is about 14.96 gal. Item 9 is not an engineering
  // quantity and gives 0, not an unconverted 2.
  EXPECT_NEAR(Optimization::GetEngineeringUnitValue(11, 2.0, "gal"), 2.0 * 7.480519, 1e-3);
  EXPECT_EQ(Optimization::GetEngineeringUnitValue(9, 2.0, "gal"), 0.0);

  // The progress window's best values: nothing until one is met.
  Optimization::InitProgressBounds();
  EXPECT_EQ(Optimization::FormatCostForProgress(1), "");
  EXPECT_EQ(Optimization::FormatCostForProgress(2), "");
}

TEST_F(ObjectiveSettings, OptimizedCostOutputsTakeTheObjectivesUnitFamily) {
  // The pointers lead into the shared parameter tables, so the changes made by the calls below are
  // seen through them without a new search.
  COutputParam* pipeTotal = OUTPUT::FindOutputParam(OUTPUT::kPipeTable, 121);
  COutputParam* jctTotal = OUTPUT::FindOutputParam(OUTPUT::kJunctionTable, 43);
  COutputParam* optPipe = OUTPUT::FindOutputParam(OUTPUT::kOptPipeTable, 6);
  ASSERT_TRUE(pipeTotal && jctTotal && optPipe);
  ASSERT_EQ(pipeTotal->OutputCtrlNameENGLISH, "Optimized Pipe Cost/Value Total");
  // The first column is the optimized cost total, which has to follow the objective. The flow
  // column is there to show that other columns keep their unit.
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(121, "U.S. Dollars");
  COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Add(3, "gal/min");

  // The first pass moves the three parameters to mass and the second shows that item 14 keeps them
  // there.
  for (std::int32_t item : {13, 14}) {
    Optimization::SetOptimizationOutputUnits(11, item);
    for (const COutputParam* param : {pipeTotal, jctTotal, optPipe}) EXPECT_EQ(param->UnitType, Units::kMass) << item;
    EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[1], "kg");
    EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[2], "gal/min");  // another column
    EXPECT_EQ(Optimization::Objective.ObjectiveUnits, "kg");
  }
  // From the objective record: a monetary objective.
  Optimization::Objective.CostDataType = 10;
  // With -1 the category is read from the objective record, so CostDataType has to be set first.
  // The loop left everything in mass, which makes the change back to money visible.
  Optimization::SetOptimizationOutputUnits(-1, 0);
  EXPECT_EQ(optPipe->UnitType, Units::kMonetary);
  EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[1], "U.S. Dollars");
}

TEST_F(ObjectiveSettings, CostReportDefaultsAndDisplayUnitsFollowTheObjective) {
  // A monetary objective: the default columns of its group and of no group, in default order.
  OutputControlData record;
  // Both fields are set to values the call must overwrite; the checks after the loop would prove
  // little on a new record.
  record.ShowOptimizedOnly = true;
  record.UnitStyle = 3;
  Optimization::SetOptimizationOutputDefaults(record, 10, 0);
  const OutputControlData::ChosenParams& list = record.Tables[OutputControlData::CostReport];
  ASSERT_GT(list.Count(), 0);
  // Starting from 0 with a strict comparison demands that the default positions are positive,
  // rising and without duplicates.
  std::int16_t lastDefault = 0;
  for (std::int16_t i = 1; i <= list.Count(); ++i) {
    // The list holds positions in CostReportParams, not parameter IDs, and both are read from slot
    // 1.
    const COutputParam& param = COMPDATA::CostReportParams[static_cast<std::size_t>(list.Params[static_cast<std::size_t>(i)])];
    EXPECT_TRUE(param.OutputGroup == 10 || param.OutputGroup == 0) << param.OutputCtrlNameENGLISH;
    EXPECT_GT(param.AppDefault, lastDefault);
    lastDefault = param.AppDefault;
    EXPECT_EQ(param.DisplayStatus, 1);
  }
  EXPECT_FALSE(record.ShowOptimizedOnly);
  EXPECT_TRUE(record.HighlightOptimized);
  EXPECT_EQ(record.UnitStyle, 0);

  // An engineering objective of flow volume: only its own parameter of group 11 is offered.
  Optimization::SetOptimizationOutputDisplay(11, 11);
  for (std::size_t i = 1; i < COMPDATA::CostReportParams.size() && i <= 23; ++i) {
    const COutputParam& param = COMPDATA::CostReportParams[i];
    if (param.OutputGroup == 10) {
      EXPECT_EQ(param.DisplayStatus, -1) << param.OutputCtrlNameENGLISH;
    }
    if (param.OutputGroup == 11) {
      // One comparison tests both directions: the parameter with ID 20 must not be hidden, and the
      // others of group 11 must have status -1.
      EXPECT_EQ(param.DisplayStatus == -1, param.ID != 20) << param.OutputCtrlNameENGLISH;
    }
  }

  // The display unit: a first column in a pressure unit does not suit a monetary objective.
  Optimization::Objective.CostDataType = 10;
  // The list is emptied so that the column added below becomes the first one.
  COMPDATA::OutputControl.Tables[OutputControlData::CostReport].Clear();
  std::int16_t withUnits = 0;
  for (std::size_t i = 1; i < COMPDATA::CostReportParams.size() && withUnits == 0; ++i)
    if (COMPDATA::CostReportParams[i].UsesUnits) withUnits = static_cast<std::int16_t>(i);
  ASSERT_GT(withUnits, 0);
  // Column and objective are both given psia, so the expected dollars can only come from the
  // preferred monetary unit.
  COMPDATA::OutputControl.Tables[OutputControlData::CostReport].Add(withUnits, "psia");
  Optimization::Objective.ObjectiveUnits = "psia";
  Optimization::SetOptimizationDisplayUnits();
  EXPECT_EQ(Optimization::Objective.ObjectiveUnits, "U.S. Dollars");
}

TEST_F(ObjectiveSettings, TheArchivedSummaryOfARunComesBack) {
  // The fields are, in order, design variables, constraints, continuous optimum, objective scale,
  // feasibility of the initial design and initial cost. The -1 in the fifth place is read as true.
  EXPECT_TRUE(Optimization::ParseOptimizationState("3,7,1234.5,250,-1,98765.25"));
  EXPECT_EQ(Optimization::GetNumDesignVariables(), 3);
  EXPECT_EQ(Optimization::GetNumConstraints(), 7);
  EXPECT_DOUBLE_EQ(Optimization::ContinuousOptimumObjective, 1234.5);
  EXPECT_EQ(Optimization::OptControl.ObjectiveScale, 250.0f);
  EXPECT_TRUE(Optimization::InitialDesignFeasible);
  EXPECT_DOUBLE_EQ(Optimization::InitialCost, 98765.25);
  // A damaged text reads what it can and says so; counts never go below zero.
  EXPECT_FALSE(Optimization::ParseOptimizationState("-4,x"));
  EXPECT_EQ(Optimization::GetNumDesignVariables(), 0);
  EXPECT_EQ(Optimization::GetNumConstraints(), 7);
  EXPECT_EQ(Optimization::GetDesignVariableValue(2), 0.0);  // no design held: nothing read out of range
}

}  // namespace
