// Runs repeated in one session: a model optimized after another model (or after itself) asks for
// the same designs in the same order as when it is the first run of the session, so nothing the
// searches keep while they run (the designs met and their values, the best design, the work
// vectors) carries over from one run into the next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/pipes/CPipe.h"
#include "optimization/OptimizerEngine.h"
#include "output/OUTPUT.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace repeated_run {

namespace fs = std::filesystem;

std::vector<std::string>& Messages() {
  static std::vector<std::string> messages;
  return messages;
}

// What a run leaves for the user: its status, the solutions it took, the least cost and the
// sizes of the pipes.
struct RunResult {
  std::int16_t Status = 0;
  std::int32_t Solutions = 0;
  double Cost = 0.0;
  std::vector<double> Sizes;
  bool operator==(const RunResult&) const = default;
};

std::string Describe(const RunResult& r) {
  std::string text = "status " + std::to_string(r.Status) + ", " + std::to_string(r.Solutions) + " solutions, cost " +
                     std::to_string(r.Cost) + ", sizes";
  for (const double size : r.Sizes) text += " " + std::to_string(size);
  return text;
}

class RepeatedRunTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    OUTPUT::InitOutputParams();
    folder_ = fs::path(std::getenv("RUREVUV_HOME")) / "repeated_run";
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* name : {"Two Loop.qrl", "Two Loop Below Catalogue.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"})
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
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    GLOBAL::BatchMode = false;
    Optimization::ResetOptimizer();
    WORKMOD::ClearModel();
    SOLVMOD::RunCancelled = false;
    ProjectFixture::TearDown();
  }

  // Opens the model as File > Open opens it and runs it as the Run command starts it.
  RunResult OpenAndRun(const char* name) {
    WORKMOD::ClearModel();
    WORKMOD::InitializeProjectObjects();
    const fs::path path = folder_ / name;
    GLOBAL::ModelFilePath = path.string();
    GLOBAL::ModelFileName = path.filename().string();
    std::int16_t read = 0;
    DIALOG::ReadModelFile(read);
    EXPECT_EQ(read, 0) << name;
    SOLVMOD::StartSolver();
    RunResult result;
    result.Status = SOLVMOD::RunStatus;
    result.Solutions = SOLVMOD::OptimizationCalls;
    result.Cost = Optimization::ComputeObjective();
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i)
      result.Sizes.push_back(GLOBAL::PipeList[static_cast<std::size_t>(i)]->IDFeet(1) * 12.0);
    return result;
  }

  fs::path folder_;
};

// The two-loop model from its saved file, first alone, then after the same network saved far below
// the catalogue (a longer search through infeasible designs) and after a run of its own.
TEST_F(RepeatedRunTest, AModelRunAfterAnotherAsksForTheSameDesignsAsItsFirstRun) {
  const RunResult first = OpenAndRun("Two Loop.qrl");
  ASSERT_EQ(first.Status, 0) << Describe(first);
  ASSERT_GT(first.Solutions, 0);
  const RunResult below = OpenAndRun("Two Loop Below Catalogue.qrl");
  ASSERT_EQ(below.Status, 0) << Describe(below);
  EXPECT_NE(below.Solutions, first.Solutions);

  const RunResult again = OpenAndRun("Two Loop.qrl");
  EXPECT_EQ(again, first) << Describe(again) << "\nagainst the first run: " << Describe(first);
  const RunResult belowAgain = OpenAndRun("Two Loop Below Catalogue.qrl");
  EXPECT_EQ(belowAgain, below) << Describe(belowAgain) << "\nagainst its first run: " << Describe(below);
}

}  // namespace repeated_run
