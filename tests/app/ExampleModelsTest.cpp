// The example models of data/examples: each is exactly what the model file writer makes of its
// model today, and each opens from the File menu, runs and solves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/app/ExampleModelBuilder.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

std::string ExampleFileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path& ExamplesFolder() {
  // The source tree holds the fixtures folder only when some test keeps files there.
  static const fs::path folder = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  return folder;
}

class ExampleModelsTest : public RunningProgramFixture {
 protected:
  ExampleModelsTest() : RunningProgramFixture("examples") {}

  // File > Open of a copy of the shipped example: a run keeps its output files beside the model.
  void OpenCopyOf(const example_models::Example& example) {
    const fs::path copy = scratch / example.fileName;
    fs::copy_file(ExamplesFolder() / example.fileName, copy, fs::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
  }
};

// Writing each example model again gives its shipped file byte for byte. After a change of the
// model file format, RUREVUV_UPDATE_EXAMPLES=1 rewrites the shipped files from the models.
TEST_F(ExampleModelsTest, ShippedExamplesAreTheWritersOutput) {
  const bool update = std::getenv("RUREVUV_UPDATE_EXAMPLES") != nullptr;
  for (const example_models::Example& example : example_models::kExamples) {
    SCOPED_TRACE(example.fileName);
    main->Dispatch(1001);
    GLOBAL::JctList.resize(1);
    GLOBAL::PipeList.resize(1);
    example.build();
    example_models::Finish(*main);
    const fs::path written = scratch / example.fileName;
    GLOBAL::ModelFilePath = written.string();
    GLOBAL::ModelFileName = example.fileName;
    ASSERT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    const fs::path shipped = ExamplesFolder() / example.fileName;
    if (update) {
      fs::create_directories(ExamplesFolder());
      fs::copy_file(written, shipped, fs::copy_options::overwrite_existing);
    }
    EXPECT_EQ(ExampleFileText(shipped), ExampleFileText(written))
        << "run the test with RUREVUV_UPDATE_EXAMPLES=1 to write the examples again";
  }
}

TEST_F(ExampleModelsTest, EachExampleOpensRunsAndSolves) {
  for (const example_models::Example& example : example_models::kExamples) {
    SCOPED_TRACE(example.fileName);
    OpenCopyOf(example);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    ASSERT_TRUE(main->ModelReady());
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      // Every pipe carries water from its upstream end.
      EXPECT_GT(pipe.OutputFlowPipe, 0.1) << "pipe " << pipe.Number();
    }
  }
}

// A run gives back what its solutions worked in once it ends; the next run of the same model
// makes it again and does the same work to the same answer, to the last digit.
TEST_F(ExampleModelsTest, EachExampleRunAgainDoesTheSameWorkToTheSameAnswer) {
  struct Run {
    std::int32_t flowIterations = 0, pressureIterations = 0;
    std::vector<double> pressures, flows;
  };
  auto run = [&] {
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
    Run result{SOLVMOD::TotalFlowIterations, SOLVMOD::TotalPressureIterations, {}, {}};
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      result.pressures.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->OutputPressureStag);
    }
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      result.flows.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputFlowPipe);
    }
    return result;
  };
  for (const example_models::Example& example : example_models::kExamples) {
    SCOPED_TRACE(example.fileName);
    OpenCopyOf(example);
    ASSERT_TRUE(main->ModelReady());
    const Run first = run();
    const Run second = run();
    ASSERT_GT(first.flowIterations, 0);
    EXPECT_EQ(second.flowIterations, first.flowIterations);
    EXPECT_EQ(second.pressureIterations, first.pressureIterations);
    EXPECT_EQ(second.pressures, first.pressures);
    EXPECT_EQ(second.flows, first.flows);
  }
}

// What a run leaves in the model: every junction's pressure and every pipe's flow, to the last bit.
struct RunAnswer {
  std::vector<double> pressures, flows;
  bool operator==(const RunAnswer&) const = default;
};

// A model run, edited through its windows between runs, solves as the same model opened afresh
// from its saved file: what the solver keeps of a pipe's friction and the fluid between the
// costings of a solution is worked out again from the edited pipe and fluid.
TEST_F(ExampleModelsTest, AnExampleEditedBetweenRunsSolvesAsItsSavedFileOpenedAfresh) {
  auto run = [&] {
    RunToOutput();
    RunAnswer answer;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      answer.pressures.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->OutputPressureStag);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
      answer.flows.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->OutputFlowPipe);
    return answer;
  };
  // The gravity-fed network's pipes take an explicit friction factor.
  const example_models::Example& example = example_models::kExamples[0];
  ASSERT_EQ(std::string(example.fileName), "Gravity Fed Network.qrl");
  OpenCopyOf(example);
  h.verifyAllConsumed();
  ASSERT_TRUE(main->ModelReady());
  const RunAnswer opened = run();

  // An edit after a run first clears the results shown.
  auto confirmClearingTheResults = [&] {
    h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& u) {
      EXPECT_EQ(box.caption(), "Confirmation");
      u.click(box.BTN_OK);
    });
  };
  // The first pipe's friction factor in the Pipe window, opened from the Model Data window.
  main->Dispatch(1802);
  confirmClearingTheResults();
  InputForm& md = *main->ModelDataWindow();
  h.onModal<PipeForm>([](PipeForm& p, ui::test::User& u) {
    EXPECT_EQ(p.TXT_Friction.text(), "0.02");
    u.type(p.TXT_Friction, "0.03");
    u.click(p.BTN_OK);
  });
  h.user().dblClickCell(md.GRD_PipeInput, 2, 1);
  h.verifyAllConsumed();
  const RunAnswer rougher = run();
  EXPECT_NE(rougher.flows, opened.flows);

  // A lighter fluid in System Properties.
  confirmClearingTheResults();
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, ui::test::User& u) {
    u.type(f.TXT_Density, "50");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const RunAnswer lighter = run();
  EXPECT_NE(lighter.flows, rougher.flows);

  const fs::path saved = scratch / "Edited Gravity Fed Network.qrl";
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  main->Dispatch(1005);
  h.verifyAllConsumed();
  main->Dispatch(1001);
  h.onFileDialog(ui::OpenDialog).returns(saved.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_TRUE(main->ModelReady());
  EXPECT_TRUE(run() == lighter);
}

// A run gives a scenario that names no time-series output file its file, which the model must
// keep: that run marks the model changed. Once saved, the next run changes nothing, and leaving
// asks nothing.
TEST_F(ExampleModelsTest, ARunChangesTheModelOnlyWhenItGivesTheScenarioItsOutputFile) {
  const example_models::Example& example = example_models::kExamples[0];
  const fs::path copy = scratch / example.fileName;
  fs::copy_file(ExamplesFolder() / example.fileName, copy, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  ASSERT_TRUE(GLOBAL::DataSaved);
  auto run = [&] {
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0);
  };
  run();
  EXPECT_FALSE(GLOBAL::DataSaved);
  main->Dispatch(1004);
  h.verifyAllConsumed();
  ASSERT_TRUE(GLOBAL::DataSaved);
  run();
  EXPECT_TRUE(GLOBAL::DataSaved);
  // The Output window came up with the results, filling the main window's client area.
  ASSERT_NE(main->OutputWindow(), nullptr);
  EXPECT_TRUE(main->OutputWindow()->visible());
  EXPECT_EQ(main->OutputWindow()->width(), main->childAreaWidth());
  EXPECT_EQ(main->OutputWindow()->height(), main->childAreaHeight());
}

}  // namespace

namespace {

// Every junction's and pipe's record line as the model file writer makes it, with the tanks'
// densities: what a save must keep.
struct ModelRecords {
  std::vector<std::string> junctions, pipes;
  std::vector<float> tankDensities;
};

ModelRecords CurrentRecords() {
  ModelRecords records;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    records.junctions.push_back(jct.BuildData(false));
    if (const CJctReservoir* tank = jct.TypedSlot<CJctReservoir>(2)) records.tankDensities.push_back(tank->Density);
  }
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    records.pipes.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->BuildData());
  }
  return records;
}

}  // namespace

// File > Save As of a model with tanks, then File > Open of the saved file: every junction and pipe
// reads back as it was (a tank's density included), and each example still runs and solves.
TEST_F(ExampleModelsTest, ModelsWithTanksSavedAsAndOpenedAgainKeepEveryJunctionAndRun) {
  struct Model {
    fs::path from;
    bool runs;
  };
  std::vector<Model> models;
  bool tankDensityGiven = false;
  for (const example_models::Example& example : example_models::kExamples)
    models.push_back({ExamplesFolder() / example.fileName, true});
  // A steam-water loop whose sump has a density of its own, and two models left without results.
  models.push_back({fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Steam Loop.qrl", true});
  for (const char* fixture : {"Heat Exchanger Curves.qrl", "Tee Of Three Pipes.qrl"})
    models.push_back({fs::path(RUREVUV_FIXTURES_DIR) / "windows" / fixture, false});
  for (const Model& model : models) {
    SCOPED_TRACE(model.from.filename().string());
    const fs::path copy = scratch / model.from.filename();
    fs::copy_file(model.from, copy, fs::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    const ModelRecords opened = CurrentRecords();
    ASSERT_FALSE(opened.tankDensities.empty());
    const fs::path saved = scratch / ("Saved " + model.from.filename().string());
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    main->Dispatch(1005);
    h.verifyAllConsumed();
    ASSERT_TRUE(fs::exists(saved));
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(saved.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    const ModelRecords reopened = CurrentRecords();
    EXPECT_EQ(reopened.junctions, opened.junctions);
    EXPECT_EQ(reopened.pipes, opened.pipes);
    EXPECT_EQ(reopened.tankDensities, opened.tankDensities);
    for (float density : reopened.tankDensities) tankDensityGiven = tankDensityGiven || density > 0.0f;
    if (!model.runs) continue;
    ASSERT_TRUE(main->ModelReady());
    h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Converged");
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    EXPECT_EQ(SOLVMOD::RunStatus, 0);
  }
  EXPECT_TRUE(tankDensityGiven) << "no model with a tank density of its own";
}
