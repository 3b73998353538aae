// The File menu's recent files and the Edit menu's initial-guess commands, run from the main
// window on example models.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "files/IOFILES.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/RunSteps.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

class EditCommandsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    startFolder = fs::current_path();
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "edit-commands";
    fs::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    GLOBAL::RecentFiles.assign(5, std::string());
    IOFILES::WriteLastFilesList();  // later start-ups of this run find no recent files
    fs::current_path(startFolder);  // opening a recent file makes its folder the current one
    ProjectFixture::TearDown();
  }
  // A copy of an example model: a run keeps its output files beside the model.
  std::string Example(const std::string& name) {
    const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
    const fs::path copy = scratch / name;
    fs::copy_file(examples / name, copy, fs::copy_options::overwrite_existing);
    return copy.string();
  }
  CPipe& Pipe(std::int16_t p) { return *GLOBAL::PipeList[static_cast<std::size_t>(p)]; }
  CJctCommon& Jct(std::int16_t j) { return *GLOBAL::JctList[static_cast<std::size_t>(j)]; }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path scratch, startFolder;
};

TEST_F(EditCommandsTest, RecentFilesReopenTheModelsOfTheList) {
  const std::string gravity = Example("Gravity Fed Network.qrl");
  const std::string heat = Example("Heat Exchanger Line.qrl");
  // The list as the settings file keeps it and start-up reads it.
  GLOBAL::RecentFiles = {"", gravity, heat, "", ""};
  ASSERT_TRUE(IOFILES::WriteLastFilesList());
  GLOBAL::RecentFiles.assign(5, std::string());
  IOFILES::ReadLastFilesList();
  ASSERT_TRUE(PRIMARY::IsToolVisible(1022));
  EXPECT_NE(PRIMARY::GetToolCaption(1022).find("Heat Exchanger Line.qrl"), std::string::npos);

  h.user().clickTool(main->ABR_Main, 1022);
  EXPECT_EQ(GLOBAL::ModelFileName, "Heat Exchanger Line.qrl");
  EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), fs::path(heat));
  EXPECT_GT(GLOBAL::NumPipes, 0);
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Heat Exchanger Line.qrl");
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(fs::current_path(), fs::path(heat).parent_path());

  // With unsaved changes the question comes first; Cancel keeps the model.
  GLOBAL::DataSaved = false;
  h.expectMessage("Save changes to 'Heat Exchanger Line.qrl'?", ui::MsgCancel);
  h.user().clickTool(main->ABR_Main, 1021);
  EXPECT_EQ(GLOBAL::ModelFileName, "Heat Exchanger Line.qrl");
  h.expectMessage("Save changes to 'Heat Exchanger Line.qrl'?", ui::MsgNo);
  const std::string other = GLOBAL::RecentFiles[1] == heat ? GLOBAL::RecentFiles[2] : GLOBAL::RecentFiles[1];
  h.user().clickTool(main->ABR_Main, GLOBAL::RecentFiles[1] == heat ? 1022 : 1021);
  EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), fs::path(other));
  EXPECT_EQ(GLOBAL::ModelFileName, "Gravity Fed Network.qrl");
  h.verifyAllConsumed();
}

// A model opened from the recent files starts without the results of the model run before it,
// and the Workspace's last view is its own view as opened.
TEST_F(EditCommandsTest, RecentFileOpensWithoutThePreviousModelsResultsOrView) {
  const std::string gravity = Example("Gravity Fed Network.qrl");
  const std::string heat = Example("Heat Exchanger Line.qrl");
  GLOBAL::RecentFiles = {"", gravity, heat, "", ""};
  ASSERT_TRUE(IOFILES::WriteLastFilesList());
  IOFILES::ReadLastFilesList();
  h.user().clickTool(main->ABR_Main, 1021);
  ASSERT_EQ(GLOBAL::ModelFileName, "Gravity Fed Network.qrl");
  test_support::RunToOutput(h, *main);
  ASSERT_GT(main->OutputWindow()->GRD_PipeOutput.rows(), 1);
  ASSERT_TRUE(PRIMARY::IsToolEnabled(1204));
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  main->Dispatch(1232);  // 50 %
  main->Dispatch(1233);  // 25 %: the last view is the gravity network at 50 %
  ASSERT_FLOAT_EQ(main->WorkspaceWindow()->Zoom, 0.25f);

  if (!GLOBAL::DataSaved) h.expectMessage("Save changes to 'Gravity Fed Network.qrl'?", ui::MsgNo);
  h.user().clickTool(main->ABR_Main, GLOBAL::RecentFiles[1] == heat ? 1021 : 1022);
  ASSERT_EQ(GLOBAL::ModelFileName, "Heat Exchanger Line.qrl");
  const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
  EXPECT_FALSE(pipes.visible());
  EXPECT_LE(pipes.rows(), 1);
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1204));  // View > Select Graph Data

  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  const float opened = main->WorkspaceWindow()->Zoom;
  main->Dispatch(1218);  // View > Last View
  EXPECT_FLOAT_EQ(main->WorkspaceWindow()->Zoom, opened);
  h.verifyAllConsumed();
}

TEST_F(EditCommandsTest, ResultsBecomeInitialGuessesAndAreClearedAgain) {
  h.onFileDialog(ui::OpenDialog).returns(Example("Pumped Loop With Valves.qrl"));
  main->Dispatch(1002);
  ASSERT_GT(GLOBAL::NumPipes, 0);
  h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  const std::string before = Pipe(1).InitialFlowUnits;

  h.expectMessage("Save the current results as the new initial guesses?", ui::MsgCancel);
  main->Dispatch(1115);
  EXPECT_EQ(Pipe(1).InitialFlowUnits, before);
  h.expectMessage("Save the current results as the new initial guesses?", ui::MsgOK);
  main->Dispatch(1115);
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  ASSERT_EQ(prefs.FlowRateType, 0);  // volume flows
  const std::string flowUnits = prefs.PreferredUnits[Units::kVolFlow];
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    SCOPED_TRACE(p);
    CPipe& pipe = Pipe(p);
    EXPECT_EQ(pipe.InitialFlowUnits, flowUnits);
    // Back in lbm/s through the unit's factor and the pipe's density: the solved flow.
    EXPECT_NEAR(pipe.InitialFlow * Units::VolFlowToCfsFactor(flowUnits) * pipe.rho(), pipe.OutputFlowPipe,
                1e-6 * std::abs(pipe.OutputFlowPipe) + 1e-9);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    EXPECT_NE(Jct(j).InitialPressureUnits, "None") << j;
    EXPECT_NE(Jct(j).InitialTemperatureUnits, "None") << j;
  }
  EXPECT_FALSE(GLOBAL::DataSaved);

  // Clear Initial Guesses: No keeps them, Yes clears every one and starts valves and pumps anew.
  h.expectMessage("Are you sure you want to clear all initial guesses?", ui::MsgNo);
  main->Dispatch(1116);
  EXPECT_EQ(Pipe(1).InitialFlowUnits, flowUnits);
  std::int16_t pumps = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (Jct(j).JctType == 17) {
      Jct(j).PutJctState(1);  // as a run that stopped the pump leaves it
      ++pumps;
    }
  }
  ASSERT_GT(pumps, 0);
  h.expectMessage("Are you sure you want to clear all initial guesses?", ui::MsgYes);
  main->Dispatch(1116);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    EXPECT_EQ(Pipe(p).InitialFlowUnits, "None");
    EXPECT_EQ(Pipe(p).InitialFlow, 0.0);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(Jct(j).InitialPressureUnits, "None");
    EXPECT_EQ(Jct(j).InitialPressure, 0.0);
    EXPECT_EQ(Jct(j).InitialTemperatureUnits, "None");
    if (Jct(j).JctType == 17) {
      EXPECT_EQ(Jct(j).GetJctState(), 0);
    }
  }
  h.verifyAllConsumed();
}

// An edit after a run clears the results, shown and stored: valves and pumps start again from
// their starting states and the graph commands have nothing left to show.
TEST_F(EditCommandsTest, AnEditAfterARunStartsValvesAndPumpsAgain) {
  h.onFileDialog(ui::OpenDialog).returns(Example("Pumped Loop With Valves.qrl"));
  main->Dispatch(1002);
  h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  CJctCommon* pump = nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
    if (Jct(j).JctType == 17) pump = &Jct(j);
  ASSERT_NE(pump, nullptr);
  pump->PutJctState(1);  // as a run that stopped the pump leaves it
  PRIMARY::SetToolEnabled(1204, true);
  ASSERT_TRUE(COMPDATA::ScenarioManager->ActiveScenario()->IsThereOutputDataAvailable());

  // Switching the analysis kind is such an edit; the question before clearing is answered OK.
  COMPDATA::GeneralPrefs.ConfirmClear = -1;
  h.onModalNamed("GeneralOptionsForm", [](ui::Form& f, ui::test::User& u) {
    u.click(static_cast<GeneralOptionsForm&>(f).BTN_OK);
  });
  main->Dispatch(main->AnalysisType() == 1 ? 1340 : 1341);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(pump->GetJctState(), 0);
  EXPECT_EQ(pump->ModelStatus, 0);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1204));
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1705));
  EXPECT_FALSE(COMPDATA::ScenarioManager->ActiveScenario()->IsThereOutputDataAvailable());  // stored results go too
}

}  // namespace
