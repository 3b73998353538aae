// The two-loop network (Alperovits and Shamir, 1977) as an engineer keeps it: a model file with
// the pipes and junctions, the catalogue as a size range set priced by a connected cost database,
// the 30 m service head as a pipe constraint set; beside it the pipe material's engineering
// database and the cost database. The model is opened as File > Open opens it, its databases are
// connected from the model's own connection lines, and the optimization runs as the Run command
// starts it; the model then survives a save and a reopen with its optimization sections intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "files/IOFILES.h"
#include "common/READMOD_KeywordFile.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "optimization/ModelDiagnostics.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/optimization/TwoLoopData.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace two_loop_model_file {

namespace fs = std::filesystem;

using namespace two_loop;

std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

class TwoLoopModelFileTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    OUTPUT::InitOutputParams();  // the output catalogues, as the program builds them at start-up
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "two_loop_model";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : {"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"})
      fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / name, folder_ / name);
    Messages().clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      Messages().push_back(text);
      return 1;
    });
    COMMON::SetBeepHandler([] {});
    GLOBAL::BatchMode = true;  // no window for the databases the model adds to the user's list
  }
  void TearDown() override {
    // A message box no test step expected is a fault.
    if (!messagesExpected_) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
    }
    GLOBAL::BatchMode = false;
    Optimization::ResetOptimizer();
    WORKMOD::ClearModel();
    SOLVMOD::RunCancelled = false;
    ProjectFixture::TearDown();
  }

  std::int16_t Open(const fs::path& path) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t result = 0;
    DIALOG::ReadModelFile(result);
    return result;
  }

  // The model's own database connection lines connected to the model, as loading its scenario
  // connects them (the databases lie beside the model), then the item lists and costs re-read.
  static void ConnectDatabases(const fs::path& path) {
    if (CUSTOM::FindCostDBIndex("Two-loop prices") >= 1) return;  // connected while reading
    READMOD::KeywordFile file;
    ASSERT_TRUE(file.Open(path.string()));
    ASSERT_GE(READMOD::LoadSection(file, "[DATABASE CONNECTIONS]"), 1);
    std::string text;
    EXPECT_TRUE(IOFILES::ConnectModelDatabases(0, text)) << text;
    CUSTOM::RebuildIndexes();
  }

  static CPipe& Pipe(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }

  // Pressure head (m) of a demand node: the reservoir node's 40 m plus the difference of the
  // stagnation pressures.
  static double Head(std::int16_t number) {
    const double gauge = Jct(number).OutputPressureStag - Jct(1).OutputPressureStag + 40.0 * kMetre * kRhoWater / 144.0;
    return gauge * 144.0 / kRhoWater / kMetre;
  }

  static std::string Sizes() {
    std::string text;
    for (std::int16_t p = 1; p <= 8; ++p) text += std::to_string(Pipe(p).IDFeet(1) * 12.0) + " ";
    return text;
  }

  // The catalogue cost of the pipes' sizes; -1 when a pipe is off the catalogue.
  static double CatalogueCost() {
    return two_loop::CatalogueCostOf([](std::int16_t p) { return Pipe(p).IDFeet(1) * 12.0; });
  }

  // Runs the sizing the model file asks for (the discrete search, default tolerances) and checks
  // the published least cost with every node at 30 m.
  void RunAndExpectPublishedLeastCost(const std::string& what) {
    ASSERT_EQ(Optimization::OptControl.OptimizationLevel, 5);
    SOLVMOD::StartSolver();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << what << ": " << SOLVMOD::GetRunStatusText();
    const double cost = CatalogueCost();
    EXPECT_GE(cost, 419000.0) << what << ": " << Sizes();
    EXPECT_LE(cost, 420000.0) << what << ": " << Sizes();
    EXPECT_NEAR(Optimization::ComputeObjective(), cost, 1.0) << what;
    for (std::int16_t n = 2; n <= 7; ++n) EXPECT_GE(Head(n), 30.0) << what << " node " << n;
  }

  // The optimized-pipe table of the model's output list (name, material, size, type and
  // diameter in inches): one row per discretely sized pipe, each named by the catalogue size and
  // type of the diameter it was given.
  void ShowsTheOptimizedPipeTable(OutputForm& form) {
    const int tab = CommonControls::FindTabIndexByKey(form.TBS_OutputPipes, "Pipe Optimized Output Table");
    ASSERT_GT(tab, 0);
    EXPECT_EQ(form.TBS_OutputPipes.tab(tab).caption, "Optimization");
    const ui::FlexGrid& grid = form.GRD_PipeOptOutput;
    ASSERT_EQ(grid.rows(), 9);
    ASSERT_EQ(grid.cols(), 6);
    EXPECT_NE(grid.textMatrix(0, 3).find("Size"), std::string::npos) << grid.textMatrix(0, 3);
    EXPECT_NE(grid.textMatrix(0, 5).find("inches"), std::string::npos) << grid.textMatrix(0, 5);
    for (std::int16_t r = 1; r <= 8; ++r) {
      const double inches = Pipe(r).IDFeet(1) * 12.0;
      EXPECT_EQ(grid.textMatrix(r, 0), std::to_string(r));
      EXPECT_EQ(grid.textMatrix(r, 3), std::to_string(static_cast<int>(std::lround(inches))) + " inch") << "pipe " << r;
      EXPECT_EQ(grid.textMatrix(r, 4), "Class A") << "pipe " << r;
      EXPECT_NEAR(std::stod(grid.textMatrix(r, 5)), inches, 1e-3) << "pipe " << r;
    }
  }

  // The run's results in the Output window: the pipe constraint table with the service head of
  // every pipe, coloured where the head is within 3 % of its limit; a caution for pipe 8 at the
  // smallest catalogue size; with a limit no design meets, red cells and critical warnings.
  void ShowsTheConstraintTableAndCautions() {
    ui::test::Harness h;
    OutputForm form(h);
    form.load();
    bool scenarioSwitch = false, newRun = true, full = true;
    std::int32_t step = 0;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
    ShowsTheOptimizedPipeTable(form);
    ASSERT_GT(CommonControls::FindTabIndexByKey(form.TBS_OutputPipes, "Pipe Constraints"), 0);
    const ui::FlexGrid& grid = form.GRD_PipeConstraints;
    ASSERT_EQ(grid.rows(), 9);
    ASSERT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.textMatrix(0, 1), "Pressure Static Overall Minimum\r\n> 42.65092 psig\r\n[Service head]");
    for (std::int16_t r = 1; r <= 8; ++r) {
      EXPECT_EQ(grid.textMatrix(r, 0), std::to_string(r));
      const double psig = std::stod(grid.textMatrix(r, 1));
      EXPECT_GE(psig, 42.65092 * 0.997) << "pipe " << r;
      const std::int32_t colour = ui::ToInt(grid.cell(ui::CellProp::BackColor, r, 1));
      // Within 3 % of the limit: active, yellow (or cyan: active only while the search iterated).
      if (psig < 42.65092 * 1.03) {
        EXPECT_TRUE(colour == 65535 || colour == 16776960) << "pipe " << r << " " << psig;
      } else {
        EXPECT_NE(colour, 255) << "pipe " << r;
      }
    }
    const auto warnings = [&form] {
      std::vector<std::string> lines;
      for (int i = 0; i < form.LST_GeneralWarnings.listCount(); ++i) lines.push_back(form.LST_GeneralWarnings.list(i));
      return lines;
    };
    const auto count = [](const std::vector<std::string>& lines, const std::string& part) {
      return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    if (Pipe(8).IDFeet(1) * 12.0 < 1.001) {
      EXPECT_EQ(count(warnings(), "***CAUTION*** Pipe 8 discrete diameter is the lowest in the range set 'Catalogue'. You "
                                  "may be able to obtain a better optimum if you increase the size of the range set."),
                1);
    }
    EXPECT_EQ(count(warnings(), "Constraint Violated"), 0);

    // 120 m of service head: every pipe's cell red, one critical warning each.
    Optimization::PipeConstraints.ConstraintSet(1)->SetConstraintValue(1, static_cast<float>(120.0 * kMetre * kRhoWater / 144.0));
    newRun = full = true;
    SOLVMOD::ViewResults(scenarioSwitch, newRun, full, step);
    for (std::int16_t r = 1; r <= 8; ++r) EXPECT_EQ(ui::ToInt(grid.cell(ui::CellProp::BackColor, r, 1)), 255);
    const std::vector<std::string> lines = warnings();
    EXPECT_EQ(count(lines, "***CRITICAL WARNING*** Constraint Violated: Pipe P"), 8);
    EXPECT_EQ(count(lines, "***CRITICAL WARNING*** Constraint Violated: Pipe P1 -- Pressure Static Overall Minimum = "), 1);
    EXPECT_EQ(count(lines, " (Constraint = 170.60 psig)"), 8);
    Optimization::PipeConstraints.ConstraintSet(1)->SetConstraintValue(1, 42.65092f);
  }

  fs::path folder_;
  bool messagesExpected_ = false;
};

TEST_F(TwoLoopModelFileTest, TheModelFileRunsToThePublishedLeastCostAndSurvivesASave) {
  const fs::path model = folder_ / "Two Loop.qrl";
  ASSERT_EQ(Open(model), 0) << (Messages().empty() ? "" : Messages().front());
  ConnectDatabases(model);
  ASSERT_EQ(GLOBAL::NumPipes, 8);
  ASSERT_EQ(GLOBAL::NumJcts, 7);
  ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
  EXPECT_EQ(Optimization::PipeConstraints.NumConstraintSets(), 1);
  EXPECT_GE(CUSTOM::FindPipeMaterialIndex("Two-Loop Pipe"), 1);
  RunAndExpectPublishedLeastCost("discrete search, opened from the file");
  // The published sizes themselves (this Hazen-Williams constant admits no cheaper design).
  if (CatalogueCost() == 419000.0) {
    for (std::int16_t p = 1; p <= 8; ++p) EXPECT_NEAR(Pipe(p).IDFeet(1) * 12.0, kPublished[p - 1], 1e-3) << "pipe " << p;
  }

  ShowsTheConstraintTableAndCautions();

  // Saved by the program and opened again: the range set with its sizes and cost database, the
  // constraint set, the pipes' references to both and the optimization control come back, and the
  // search from the reopened model reaches the same least cost.
  const fs::path saved = folder_ / "Two Loop saved.qrl";
  GLOBAL::ModelFilePath = saved.string();
  GLOBAL::ModelFileName = saved.filename().string();
  ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
  ASSERT_EQ(Open(saved), 0) << (Messages().empty() ? "" : Messages().front());
  // The saved model does not yet keep its scenario's database connections: they are connected
  // again from the lines they came from, as the Database Manager would connect them.
  ConnectDatabases(model);
  ASSERT_EQ(GLOBAL::NumPipes, 8);
  ASSERT_EQ(Optimization::NumPipeSizeSets, 1);
  const Optimization::PipeSizeRangeSet& set = Optimization::PipeSizeSets[1];
  EXPECT_EQ(set.Name, "Catalogue");
  EXPECT_EQ(set.MaterialName, "Two-Loop Pipe");
  ASSERT_EQ(set.Sizes.size(), 14u);
  EXPECT_EQ(set.Sizes[13].SizeName, "24 inch");
  EXPECT_NEAR(set.Sizes[13].IDFeet, 2.0, 1e-6);
  EXPECT_EQ(set.CostDBs, std::vector<std::string>{"Two-loop prices"});
  ASSERT_EQ(Optimization::PipeConstraints.NumConstraintSets(), 1);
  for (std::int16_t p = 1; p <= 8; ++p) {
    EXPECT_EQ(Pipe(p).OptimizeFlag, 5);
    EXPECT_EQ(Pipe(p).PipeSizeRangeName(), "Catalogue");
    ASSERT_EQ(Pipe(p).NumConstraints(), 1);
  }
  RunAndExpectPublishedLeastCost("discrete search, saved and reopened");
}

}  // namespace two_loop_model_file

namespace two_loop_model_file {

// A run that only prices the model checks its cost data before it solves: a cost database the
// range set names but that is no longer connected is offered for removal; Cancel stops the run
// with the pipe-cost status and changes nothing, Yes drops the name and the run prices the pipes.
TEST_F(TwoLoopModelFileTest, ACostOnlyRunOffersToDropAnUnconnectedDatabaseBeforeSolving) {
  const fs::path model = folder_ / "Two Loop.qrl";
  ASSERT_EQ(Open(model), 0) << (Messages().empty() ? "" : Messages().front());
  ConnectDatabases(model);
  Optimization::AddCostDBToRangeSet(1, "Retired prices");
  Optimization::OptControl.OptimizationLevel = 2;  // costs only, as the Cost Settings window sets it
  GLOBAL::BatchMode = false;
  ui::test::Harness harness;
  std::vector<std::string> lines;
  const auto answer = [&](bool yes) {
    harness.onModal<InfoForm>([&, yes](InfoForm& form, ui::test::User& user) {
      EXPECT_EQ(form.caption(), "Range Set Cost Data Not Available");
      EXPECT_EQ(form.LBL_Header.caption(), "The following range sets have unavailable cost databases:");
      lines.clear();
      for (int i = 0; i < form.LST_Info.listCount(); ++i) lines.push_back(form.LST_Info.list(i));
      user.click(yes ? form.BTN_Yes : form.BTN_Cancel);
    });
    // The run window at the run's end.
    harness.onModal<IterateForm>([](IterateForm& form, ui::test::User& user) { user.click(form.BTN_Cancel); });
  };

  answer(false);
  SOLVMOD::StartSolver();
  harness.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, -30);
  // The run ends with its error.
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().front(), "Error occurred while running Solver.\nSome pipe costs have not been specified.");
  messagesExpected_ = true;
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Catalogue");
  EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs, (std::vector<std::string>{"Two-loop prices", "Retired prices"}));

  answer(true);
  SOLVMOD::StartSolver();
  harness.verifyAllConsumed();
  EXPECT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_EQ(Optimization::PipeSizeSets[1].CostDBs, std::vector<std::string>{"Two-loop prices"});
  // Eight 24-inch pipes of 1000 m at the catalogue's price.
  EXPECT_NEAR(Optimization::ComputeObjective(), 8 * kPrice[kSizes - 1] * 1000.0, 1.0);
}

}  // namespace two_loop_model_file

namespace two_loop_model_file {

// The wall of a pipe for the pressure-rating and OD/wall constraints (the catalogue's walls are
// all 0.25 inch): a discrete pipe between two catalogue sizes takes the walls of both by their
// weights; a pipe sized continuously, or priced in the objective only, the wall of its own
// material, size and type.
TEST_F(TwoLoopModelFileTest, WallThicknessFollowsTheSizesAroundThePipe) {
  const fs::path model = folder_ / "Two Loop.qrl";
  ASSERT_EQ(Open(model), 0) << (Messages().empty() ? "" : Messages().front());
  ConnectDatabases(model);
  CPipe& discrete = Pipe(1);
  CPipe& continuous = Pipe(2);
  continuous.OptimizeFlag = 4;
  continuous.Material = "Two-Loop Pipe";
  continuous.Size = "22 inch";
  continuous.MaterialType = "Class A";
  Optimization::ComputeObjective();  // the run's unique pipes and their costs
  const auto index = [](const CPipe& pipe) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)].get() == &pipe) return i;
    return std::int16_t{0};
  };
  discrete.IDFeetSet(23.0 / 12.0, 1);
  EXPECT_NEAR(Optimization::GetPipeWallThicknessInches(index(discrete)), 0.25, 1e-4);
  discrete.IDFeetSet(2.0, 1);
  EXPECT_NEAR(Optimization::GetPipeWallThicknessInches(index(discrete)), 0.25, 1e-4);
  EXPECT_NEAR(Optimization::GetPipeWallThicknessInches(index(continuous)), 0.25, 1e-4);
}

}  // namespace two_loop_model_file

namespace two_loop_model_file {

// The warning about range set sizes whose pipe type lacks the friction data set the pipes use:
// each size once, for the first pipe that uses the set with that friction data set.
TEST_F(TwoLoopModelFileTest, RangeSetSizesWithoutThePipesFrictionDataSetAreWarnedOfOnce) {
  const fs::path model = folder_ / "Two Loop.qrl";
  ASSERT_EQ(Open(model), 0) << (Messages().empty() ? "" : Messages().front());
  ConnectDatabases(model);
  for (std::int16_t p = 1; p <= 8; ++p) Pipe(p).SetRoughnessDB("Standard");
  Optimization::ComputeObjective();  // the run's pipe and junction orders
  std::vector<std::string> lines;
  EXPECT_EQ(Optimization::CheckOptimizationSetupWarnings(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, lines) & 2, 0)
      << (lines.empty() ? "" : lines.front());

  Pipe(3).SetRoughnessDB("Lined");
  Pipe(5).SetRoughnessDB("Lined");
  lines.clear();
  EXPECT_EQ(Optimization::CheckOptimizationSetupWarnings(SOLVMOD::SortedPipeIndexes, SOLVMOD::SortedJctIndexes, lines) & 2, 2);
  const auto named = [&lines](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(), [&part](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_EQ(named("Missing Friction Data Set: Lined, Used By Pipe #3"), kSizes);
  EXPECT_EQ(named("Used By Pipe #5"), 0);
  EXPECT_EQ(named("Pipe Size Range Set: Catalogue, Pipe Size: 24 inch Class A, Missing Friction Data Set: Lined"), 1);
  EXPECT_EQ(lines.front(), "The following range set pipe sizes do not have a friction data set");
}

}  // namespace two_loop_model_file

namespace two_loop_model_file {

// Runs repeated in one session: the model optimized after another model (the same network saved
// far below the catalogue, a longer search through infeasible designs) and after a run of its own
// asks for the same designs as in the first run of the session, so nothing the searches keep while
// they run (the designs met and their values, the best design) carries over into the next run.
TEST_F(TwoLoopModelFileTest, AModelRunAfterAnotherTakesTheSameSearchAsItsFirstRun) {
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / "Two Loop Below Catalogue.qrl",
                folder_ / "Two Loop Below Catalogue.qrl");
  // What a run leaves for the user: its status, the solutions it took, the least cost and the
  // pipe sizes.
  struct Result {
    std::int16_t status = 0;
    std::int32_t solutions = 0;
    double cost = 0.0;
    std::string sizes;
    bool operator==(const Result&) const = default;
  };
  const auto describe = [](const Result& r) {
    return "status " + std::to_string(r.status) + ", " + std::to_string(r.solutions) + " solutions, cost " +
           std::to_string(r.cost) + ", sizes " + r.sizes;
  };
  const auto openAndRun = [this](const char* name) {
    const fs::path model = folder_ / name;
    EXPECT_EQ(Open(model), 0) << name << ": " << (Messages().empty() ? "" : Messages().front());
    ConnectDatabases(model);
    SOLVMOD::StartSolver();
    return Result{SOLVMOD::RunStatus, SOLVMOD::OptimizationCalls, Optimization::ComputeObjective(), Sizes()};
  };
  const Result first = openAndRun("Two Loop.qrl");
  ASSERT_EQ(first.status, 0) << describe(first);
  const Result below = openAndRun("Two Loop Below Catalogue.qrl");
  ASSERT_EQ(below.status, 0) << describe(below);
  EXPECT_NE(below.solutions, first.solutions);

  const Result again = openAndRun("Two Loop.qrl");
  EXPECT_EQ(again, first) << describe(again) << "\nagainst the first run: " << describe(first);
  const Result belowAgain = openAndRun("Two Loop Below Catalogue.qrl");
  EXPECT_EQ(belowAgain, below) << describe(belowAgain) << "\nagainst its first run: " << describe(below);
}

}  // namespace two_loop_model_file
