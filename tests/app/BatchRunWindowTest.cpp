// A batch run started from File > Start Batch Run, over model files and over scenarios of the
// open model: each entry that can run is solved and its output written to its own file; an
// entry that fails (a file that cannot be read, a scenario that does not converge) is reported
// for itself while the others still run. Last Scenario switches back and forth.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/pipes/CPipe.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "solver/IterateForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

class BatchRunWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "batch-window";
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    GLOBAL::BatchScenarioList.assign(1, std::string());
    GLOBAL::BatchScenarioCount = 0;
    GLOBAL::BatchKind = 0;
    ProjectFixture::TearDown();
  }
  // File > Open of a copy of a shipped example.
  void Open(const fs::path& path) {
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumPipes, 0);
  }
  static CScenarioManager& Manager() { return *COMPDATA::ScenarioManager; }
  static CPipe& Pipe(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    }
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  static CJctPump* Pump() {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      if (auto* pump = dynamic_cast<CJctPump*>(GLOBAL::JctList[static_cast<std::size_t>(i)]->SpecificJunctionType()))
        return pump;
    }
    return nullptr;
  }
  fs::path Example(const std::string& name) {
    const fs::path copy = folder / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name, copy,
                  fs::copy_options::overwrite_existing);
    return copy;
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

TEST_F(BatchRunWindowTest, ModelFilesRunInTurnAndAFileThatCannotBeReadIsReportedForItself) {
  const fs::path first = Example("Pumped Loop With Valves.qrl");
  const fs::path second = Example("Gravity Fed Network.qrl");
  const fs::path damaged = folder / "Damaged.qrl";
  std::ofstream(damaged) << "this is not a model file\n";

  std::vector<std::string> log;
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, ui::test::User& u) {
    u.click(f.OPT_BatchRunType[1]);
    for (const fs::path& p : {first, damaged, second}) {
      h.onFileDialog(ui::OpenDialog).returns(p.string());
      u.click(f.BTN_Add);
    }
    ASSERT_EQ(f.Entries().size(), 3u);
    u.click(f.CHK_File);
    // In a batch the progress window closes itself by its timer once a run has converged.
    for (int run = 0; run < 2; ++run) {
      h.onModal<IterateForm>([&](IterateForm& progress, ui::test::User&) {
        EXPECT_TRUE(progress.UseTimer);
        h.advance(std::chrono::seconds(5));
      });
    }
    h.onModal<InfoForm>([&](InfoForm& info, ui::test::User& iu) {
      for (int i = 0; i < info.LST_Info.listCount(); ++i) log.push_back(info.LST_Info.list(i));
      iu.click(info.BTN_Close);
    });
    u.click(f.BTN_Start);
    if (f.loaded() && f.visible()) u.click(f.BTN_Cancel);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();

  std::string all;
  for (const std::string& line : log) all += line + "\n";
  SCOPED_TRACE(all);
  // Each readable model wrote its output beside it; the damaged one is reported and ran nothing.
  for (const fs::path& p : {first, second}) {
    // A batch numbers its output files after the model.
    const fs::path out = p.parent_path() / (p.stem().string() + "_1.dat");
    EXPECT_TRUE(fs::exists(out)) << out;
    if (fs::exists(out)) {
      EXPECT_GT(fs::file_size(out), 500u);
    }
    EXPECT_NE(all.find(p.string()), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(folder / "Damaged_1.dat"));
  EXPECT_NE(all.find(damaged.string() + "\n  - Input file is not an "), std::string::npos);
  // The two readable models ran; the damaged one did not stop the batch.
  EXPECT_EQ(std::count(log.begin(), log.end(), "  - Run Completed Successfully"), 2);
  EXPECT_NE(all.find("Errors encountered during batch runs..."), std::string::npos);
}

// Three child scenarios, one of which stops after too few iterations: the two others run and
// write their output, the failing one is reported in the log, and the model ends on the scenario
// that was current before the batch. The window is out of the way while the batch runs.
TEST_F(BatchRunWindowTest, ScenariosRunInTurnAndOneThatDoesNotConvergeIsReportedForItself) {
  const fs::path model = Example("Pumped Loop With Valves.qrl");
  Open(model);
  const std::string base = Manager().Scenario(1)->FullPath();
  const float baseDiameter = Pipe(1).ID();
  ASSERT_NE(Pump(), nullptr);
  const float baseSpeed = Pump()->Speed;
  const std::string wide = base + "/Wide", slow = base + "/Slow pump", stuck = base + "/Stuck";
  {
    CScenarioManager& m = Manager();
    for (const char* name : {"Wide", "Slow pump", "Stuck"}) ASSERT_TRUE(m.AddScenario(name, base, "", 0, 0));
    ASSERT_EQ(m.LoadNewScenario(wide), "");
    Pipe(1).SetID(baseDiameter * 1.5f);
    ASSERT_EQ(m.LoadNewScenario(slow), "");
    Pump()->Speed = baseSpeed * 0.8f;
    ASSERT_EQ(m.LoadNewScenario(stuck), "");
    COMPDATA::SolutionControl.MaxIterations = 2;
    ASSERT_EQ(m.LoadNewScenario(base), "");
    ASSERT_EQ(COMPDATA::SolutionControl.MaxIterations, SolutionControlData{}.MaxIterations);
  }
  // The scenarios come from the model file, as when the engineer opens the model another day.
  main->Dispatch(1004);
  Open(model);
  CScenarioManager& m = Manager();
  ASSERT_EQ(m.NumScenarios(), 4);

  std::vector<std::string> log;
  int runs = 0;
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, ui::test::User& u) {
    // A model with scenarios starts with its scenarios, none listed yet.
    EXPECT_TRUE(f.OPT_BatchRunType[0].value());
    EXPECT_TRUE(f.Entries().empty());
    h.onModal<SelectScenarioForm>([&](SelectScenarioForm& s, ui::test::User& su) {
      ui::FlexGrid& g = s.GRD_SelectScenarios;
      ASSERT_EQ(g.rows(), 5);  // the base scenario and its three children
      // Every scenario checked, then the base scenario unchecked: the list follows the tree.
      su.click(s.BTN_SelectData[0]);
      for (int row = 1; row < g.rows(); ++row) EXPECT_EQ(g.cellChecked(row, 0), ui::CheckChecked) << row;
      EXPECT_TRUE(su.toggleCell(g, 1, 0));
      su.click(s.BTN_OK);
    });
    const auto fronts = [&] {
      return std::count_if(h.log().begin(), h.log().end(),
                           [](const auto& e) { return e.kind == "front" && e.text == "BatchManagerForm"; });
    };
    const auto frontsBefore = fronts();
    u.click(f.BTN_Add);
    EXPECT_EQ(f.Entries(), (std::vector<std::string>{wide, slow, stuck}));
    // The window the selection came from is brought forward as the selection window goes.
    EXPECT_GT(fronts(), frontsBefore);
    EXPECT_TRUE(f.BTN_Start.enabled());
    EXPECT_FALSE(f.BTN_SaveListFile.enabled());  // only lists of model files are saved
    u.click(f.CHK_File);
    h.onModal<IterateForm>(
        [&](IterateForm& progress, ui::test::User& pu) {
          ++runs;
          EXPECT_FALSE(f.visible()) << "the batch window hides while the batch runs";
          EXPECT_TRUE(progress.UseTimer);
          h.advance(std::chrono::seconds(5));
          if (progress.loaded() && progress.visible()) pu.click(progress.BTN_Cancel);
        },
        3);
    h.onModal<InfoForm>([&](InfoForm& info, ui::test::User& iu) {
      for (int i = 0; i < info.LST_Info.listCount(); ++i) log.push_back(info.LST_Info.list(i));
      iu.click(info.BTN_Close);
    });
    u.click(f.BTN_Start);
    // Shown again when the batch is done, with Cancel now reading Close.
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.BTN_Cancel.caption(), "&Close");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();
  EXPECT_EQ(runs, 3);

  std::string all;
  for (const std::string& line : log) all += line + "\n";
  SCOPED_TRACE(all);
  EXPECT_EQ(std::count(log.begin(), log.end(), "  - Run Completed Successfully"), 2);
  EXPECT_NE(all.find("Errors encountered during batch runs..."), std::string::npos);
  // Each scenario is logged, and only the failing one without a completed run.
  for (const std::string& path : {wide, slow, stuck}) EXPECT_NE(all.find(path + "\n"), std::string::npos) << path;
  const std::size_t stuckAt = all.find(stuck + "\n");
  ASSERT_NE(stuckAt, std::string::npos);
  const std::string stuckPart = all.substr(stuckAt, all.find("\n \n", stuckAt) - stuckAt);
  EXPECT_EQ(stuckPart.find("Run Completed Successfully"), std::string::npos) << stuckPart;
  // The scenarios that ran each wrote their own output file, named in the log.
  std::vector<std::string> outputs;
  for (const std::string& path : {wide, slow}) {
    const CScenario* s = m.Scenario(m.GetScenarioIndex(path));
    ASSERT_NE(s, nullptr);
    const fs::path out = folder / (s->ScenarioOutputFileName + ".dat");
    EXPECT_TRUE(fs::exists(out)) << out;
    if (fs::exists(out)) {
      EXPECT_GT(fs::file_size(out), 500u);
    }
    EXPECT_NE(all.find("Output sent to file " + out.string()), std::string::npos) << out;
    outputs.push_back(out.string());
  }
  EXPECT_NE(outputs[0], outputs[1]);
  // Back on the base scenario with its own data; the listed scenarios are remembered.
  EXPECT_EQ(m.CurrentPathName(), base);
  EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  for (const std::string& path : {wide, slow, stuck}) EXPECT_NE(m.Scenario(m.GetScenarioIndex(path))->IncludeInBatchFile, 0);
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, ui::test::User& u) {
    EXPECT_EQ(f.Entries(), (std::vector<std::string>{wide, slow, stuck}));
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();
}

// The print format button chooses the Output window's sections that each run's output holds.
TEST_F(BatchRunWindowTest, PrintFormatChoosesTheOutputSections) {
  const fs::path model = Example("Gravity Fed Network.qrl");
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, ui::test::User& u) {
    // The output options wait for an entry.
    EXPECT_FALSE(f.BTN_PrintFormat.enabled());
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    u.click(f.BTN_Add);
    h.onModal<PrintFormatForm>([&](PrintFormatForm& p, ui::test::User& pu) {
      EXPECT_TRUE(GLOBAL::BatchMode);
      EXPECT_EQ(p.ListSource, 1);  // the Output window's sections
      EXPECT_GT(p.LST_General.listCount(), 0);
      pu.click(p.BTN_OK);
    });
    u.click(f.BTN_PrintFormat);
    EXPECT_FALSE(GLOBAL::BatchMode);
    EXPECT_TRUE(f.visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();
}

// View > Last Scenario goes back to the scenario loaded before, and again back.
TEST_F(BatchRunWindowTest, LastScenarioSwitchesBackAndForth) {
  Open(Example("Pumped Loop With Valves.qrl"));
  CScenarioManager& m = Manager();
  const std::string base = m.Scenario(1)->FullPath(), wide = base + "/Wide";
  const float baseDiameter = Pipe(1).ID();
  ASSERT_TRUE(m.AddScenario("Wide", base, "", 0, 0));
  ASSERT_EQ(m.LoadNewScenario(wide), "");
  Pipe(1).SetID(baseDiameter * 1.5f);
  ASSERT_EQ(m.LoadNewScenario(base), "");
  for (int round = 0; round < 2; ++round) {
    main->Dispatch(1221);
    EXPECT_EQ(m.CurrentPathName(), wide);
    EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter * 1.5f);
    main->Dispatch(1221);
    EXPECT_EQ(m.CurrentPathName(), base);
    EXPECT_FLOAT_EQ(Pipe(1).ID(), baseDiameter);
  }
}

}  // namespace
