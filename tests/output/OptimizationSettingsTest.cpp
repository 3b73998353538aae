// The optimization, cost and search settings sections of the general output: what a cost-only
// run, an optimization and a goal-seek run list, the cost databases named once, and the search
// parameter blocks by method and run kind.
#include "tests/output/OutputValuesFixture.h"

#include "app/MDI_Form.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CUniquePipe.h"
#include "optimization/ObjectiveData.h"
#include "output/values/SOLVMOD_Results.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Harness.h"

#include <algorithm>
#include <memory>

namespace {

// The section writers take just a list box and read their settings from shared globals, so this
// fixture supplies a real list box on a host form, a main form whose vrkAccess the tests switch,
// and a fresh set of optimization globals. Tests change those globals directly and rely on
// TearDown to put them back.
class OptimizationSettingsTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    main = std::make_unique<MDI_Form>(h);
    host = std::make_unique<ui::Form>(h, "OptimizationSettingsHost");
    list = std::make_unique<ui::ListBox>(*host, "LST_Lines");
    Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
    Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
  }
  // Controls go in the reverse order of their creation, since the list box was built on the host
  // form. The globals outlive the test, so each is overwritten with a default-constructed value;
  // otherwise the level, method or costs set here would carry over into the next test of the
  // process.
  void TearDown() override {
    list.reset();
    host.reset();
    main.reset();
    Optimization::OptControl = Optimization::OptControlData{};
    Optimization::VrkSearchControl = Optimization::OptControlData{};
    Optimization::Objective = Optimization::ObjectiveData{};
    Optimization::OptimizerRun = Optimization::OptimizerRunData{};
    OutputValuesFixture::TearDown();
  }
  // Takes a copy of the list as it stands now, top line first. Call it again after every write, as
  // an earlier copy does not follow the list box.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < list->listCount(); ++i) lines.push_back(list->list(i));
    return lines;
  }
  // Matches a whole line exactly, wherever it stands; a line that merely contains the text does
  // not count.
  bool Has(const std::string& line) const {
    const std::vector<std::string> lines = Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // Declared ahead of the forms because both are constructed on it: members are destroyed in
  // reverse order, so the harness outlasts them even if TearDown has not released them.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  std::unique_ptr<ui::Form> host;
  std::unique_ptr<ui::ListBox> list;
};

TEST_F(OptimizationSettingsTest, CostOnlyOptimizationAndGoalSeekSettings) {
  // Level 2 yields the type line alone, after the empty line that opens the section. No method,
  // objective or variable count follows.
  Optimization::OptControl.OptimizationLevel = 2;
  SOLVMOD::WriteOptimizationSettingsOutput(*list);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Optimization Type = Cost Report Only"}));

  // The comparisons cover the entire list, so it is emptied before each further write.
  list->clear();
  Optimization::OptControlData& control = Optimization::OptControl;
  control.OptimizationLevel = 4;
  control.Method = 3;
  control.MinMaxFlag = 0;
  control.ObjectiveCategory = 10;
  // The cost types are counted from slot 1: with a count of 2, slots 1 and 2 are read. Their
  // values 1 and 9 come out as the indented lines Material and Operation/Energy under the
  // objective.
  control.NumberOfObjectiveCostTypes = 2;
  control.ObjectiveCostTypes[1] = 1;
  control.ObjectiveCostTypes[2] = 9;
  // Entry 20 selects the derivative line: -1.0 here gives Central Difference, while 0.0 in the
  // last part of this test gives Forward Difference.
  control.GradientInfo[20].Value = -1.0;
  // Whole float values are expected without decimals, 20.0f as "20 years" and 5.0f as "5 percent
  // per year".
  Optimization::Objective.SystemLife = 20.0f;
  Optimization::Objective.SystemLifeUnits = "years";
  Optimization::Objective.InterestRate = 5.0f;
  Optimization::Objective.RatePeriodUnits = "year";
  Optimization::OptimizerRun.NumDesignVariables = 3;
  Optimization::OptimizerRun.NumConstraints = 7;
  SOLVMOD::WriteOptimizationSettingsOutput(*list);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"",
                                               "Optimization Type = Continous Optimization",
                                               "Optimization Method = Sequential Quadratic Programming",
                                               "Perturbation Derivative Method = Central Difference",
                                               "Objective = Minimize Monetary Cost",
                                               "          Material",
                                               "          Operation/Energy",
                                               "System Life = 20 years",
                                               "Interest Rate = 5 percent per year",
                                               "Number of Design Variables = 3",
                                               "Number of Constraints = 7"}));

  // The method the run searched by: more design variables than the branch-and-bound limit (10)
  // turn a discrete run of methods 1 to 3 into the penalty method, a continuous run turns a
  // genetic method into feasible directions.
  struct Case {
    std::int16_t level, method, variables;
    const char* shown;
  };
  // The first row has 34 variables, above 10, so method 1 becomes the penalty method. The second
  // has exactly 10, which is still within the limit, so method 2 keeps its own name. The third is
  // continuous (level 4) and loses its genetic method 5; the fourth is discrete (level 5) and
  // keeps it despite 34 variables, because the limit concerns methods 1 to 3.
  const Case cases[] = {{5, 1, 34, "Optimization Method = Modern Penalty Method"},
                        {5, 2, 10, "Optimization Method = Sequential Linear Programming"},
                        {4, 5, 34, "Optimization Method = Modified Method of Feasible Directions"},
                        {5, 5, 34, "Optimization Method = Genetic Algorithm"}};
  for (const Case& c : cases) {
    list->clear();
    control.OptimizationLevel = c.level;
    control.Method = c.method;
    Optimization::OptimizerRun.NumDesignVariables = c.variables;
    SOLVMOD::WriteOptimizationSettingsOutput(*list);
    // Index 2 is the method line, after the empty line and the type line. The assertion stops the
    // test before a shorter list is indexed out of range.
    ASSERT_GE(Lines().size(), 3u);
    EXPECT_EQ(Lines()[2], c.shown) << c.level << " " << c.method << " " << c.variables;
  }
  // The loop left 34 here, and the check below expects 3 again.
  Optimization::OptimizerRun.NumDesignVariables = 3;

  list->clear();
  // With vrkAccess at 1 the derivative method comes from VrkSearchControl instead of OptControl,
  // whose entry 20 still holds -1.0. The type, method, objective and constraint lines drop out
  // although their globals are still set.
  main->vrkAccess = 1;
  Optimization::VrkSearchControl.GradientInfo[20].Value = 0.0;
  SOLVMOD::WriteOptimizationSettingsOutput(*list);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", "Perturbation Derivative Method = Forward Difference",
                                               "Number of Design Variables = 3"}));
}

TEST_F(OptimizationSettingsTest, SearchParameterBlocksByMethodAndRunKind) {
  Optimization::OptControlData& control = Optimization::OptControl;
  control.OptimizationLevel = 4;
  control.Method = 5;  // the pure genetic algorithm: nothing
  SOLVMOD::WriteSearchParametersOutput(*list);
  EXPECT_TRUE(Lines().empty());

  // Method 6 in a discrete run lists both the gradient and the genetic tables, followed by the
  // actual parameters of the continuous and the discrete part.
  control.Method = 6;
  control.OptimizationLevel = 5;
  Optimization::OptimizerRun.GeneticPopulation = 48;
  Optimization::OptimizerRun.ContinuousIPRM[3] = 100;
  Optimization::OptimizerRun.DiscreteRPRM[20] = 0.25;
  SOLVMOD::WriteSearchParametersOutput(*list);
  EXPECT_TRUE(Has("Optimization Details - Gradient Control Parameters"));
  EXPECT_TRUE(Has("Maximum Iterations=100"));
  EXPECT_TRUE(Has("Optimization Details - Genetic Algorithm  Control Parameters"));
  EXPECT_TRUE(Has("Actual Population Size Used = 48"));
  EXPECT_TRUE(Has("IPRM(3)=100"));
  EXPECT_TRUE(Has("Actual Parameters Used for Discrete Optimization"));
  EXPECT_EQ(Lines().back(), "RPRM(20)=0.25");
  // Gradient table, genetic table and the two blocks of forty array lines each.
  const std::size_t expected = 3 + (control.GradientInfo.size() - 1) + 4 + (control.GeneticInfo.size() - 1) + 3 + 40 +
                               3 + 40;
  // Slot 0 of both info tables is not listed, hence the sizes less one. The count follows those
  // tables if they grow, but the heading lines and the two forties are fixed and must be changed
  // by hand.
  EXPECT_EQ(Lines().size(), expected);

  list->clear();
  main->vrkAccess = 1;
  // OptControl still holds method 6 and level 5, yet the headings now speak of the VRK search, so
  // the access flag takes precedence over the run's own settings.
  Optimization::VrkSearchControl.Method = 1;
  SOLVMOD::WriteSearchParametersOutput(*list);
  EXPECT_EQ(Lines()[1], "VRK Search Details - Gradient Control Parameters");
  EXPECT_TRUE(Has("Actual Parameters Used for VRK Search"));
}

TEST_F(OptimizationSettingsTest, CostSettingsNameEachDatabaseOnce) {
  SOLVMOD::WriteCostSettingsOutput(*list);  // costs not computed: nothing
  EXPECT_TRUE(Lines().empty());

  // A cost level of 2 switches the section on; the empty result above came from the default level.
  Optimization::Objective.CostLevel = 2;
  Optimization::Objective.EnergyCostSource = 1;
  Optimization::Objective.EnergyCost = 0.12f;
  Optimization::Objective.EnergyCostPerUnits = "kW-hr";
  // The database is filled in before it is handed over, because the move below leaves this pointer
  // null. Multiplier 5 becomes the Jct Installation line, multiplier 9 the Fitting Loss line and
  // scale table flag 3 the sentence on pump power.
  auto database = std::make_unique<CDatabaseObject>();
  database->DBCategory = 2;
  database->SetScaleTableFlag(3, 1);
  database->SetUserCostMultiplier(5, 1.25f);
  database->SetUserCostMultiplier(9, 0.5f);
  // Remembered before the connection is added, so that the end of the test can cut the shared
  // table back to this length.
  const std::int16_t connections = COMPDATA::NumDatabaseConnections;
  const std::int16_t index = COMPDATA::AddDatabaseConnection(std::move(database));
  Jct(8, 1);
  Jct(9, 2);
  // Every item carries the same file name, but only those with a nonzero database index show it in
  // the expected list: "Pipe Catalogue", with index 0, appears without a file.
  auto item = [](std::int32_t id, const std::string& description, std::int16_t dbIndex) {
    auto cost = std::make_shared<CCostItem>();
    cost->CostID = id;
    cost->CostDBDesc = description;
    cost->CostFileName = "plant.cdb";
    cost->CostDBIndex = dbIndex;
    return cost;
  };
  // Names are compared without regard to case and the first spelling stays. "PLANT COSTS"
  // therefore adds nothing after "Plant Costs", and the junction's "Quoted" gives way to the
  // pipe's "quoted". "Fixed Energy Cost" is left out of the database list.
  JctAt(1).AddCost(item(10010110, "Plant Costs", index), true);
  JctAt(1).AddCost(item(10090710, "Fixed Energy Cost", 0), true);
  JctAt(2).AddCost(item(10020110, "PLANT COSTS", index), true);
  JctAt(2).AddCost(item(10030210, "Quoted", 0), true);
  // The unique pipes' databases come before the junctions'.
  COMPDATA::UniquePipeManager = std::make_unique<CUniquePipeManager>();
  CUniquePipe& steel = *COMPDATA::UniquePipeManager->UniquePipe(
      COMPDATA::UniquePipeManager->AddPipe("Steel", "2 inch", "STD", 1, 0));
  steel.AddCost(item(10010301, "Pipe Catalogue", 0), true);
  steel.AddCost(item(10020301, "quoted", 0), true);
  SOLVMOD::WriteCostSettingsOutput(*list);
  // The manager is global, so it is released here; the steel reference obtained through it must
  // not be used from this point on.
  COMPDATA::UniquePipeManager.reset();
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "", "Fixed Energy Cost = 0.12 U.S. Dollars per kW-hr", "",
                         "The following cost databases were used:", "          Pipe Catalogue", "          quoted",
                         "          Plant Costs    (plant.cdb)",
                         "               Jct Installation Multiplier = 1.25",
                         "               Fitting Loss Installation Multiplier = 0.5",
                         "               Pump power scale tables set to use the next higher cost (discrete costs)."}));
  // Slot 0 is kept in addition to the counted connections, hence the one extra element. The vector
  // and its counter have to change together.
  COMPDATA::DatabaseConnections.resize(static_cast<std::size_t>(connections) + 1);
  COMPDATA::NumDatabaseConnections = connections;
}

}  // namespace
