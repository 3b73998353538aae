// The main window's scenario commands on real models. File > Start Batch Run: the Batch Run
// window lists scenarios of the open model or model files, keeps its list in a batch list file,
// and its Start Run solves every entry, writes each one's output and reports a failing entry in
// the status log while the others complete; a scenario batch ends on the scenario that was
// current before it. View > Scenario Manager and Last Scenario switch the model's scenario.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class ScenarioCommandsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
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

  void OpenModel(const fs::path& path) {
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumPipes, 0);
  }
  // Each run's progress window: the batch presses View Output by itself a second after a run.
  void ExpectRuns(int runs) {
    h.onModal<IterateForm>(
        [this](IterateForm& f, User& u) {
          captions.push_back(f.caption());
          if (f.loaded() && f.visible()) h.advance(std::chrono::seconds(2));
          if (f.loaded() && f.visible()) u.click(f.BTN_Cancel);
        },
        runs);
  }
  // The status log the batch shows when it is done.
  void ExpectLog() {
    h.onModal<InfoForm>([this](InfoForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Batch Run Status");
      for (int i = 0; i < f.LST_Info.listCount(); ++i) log.push_back(f.LST_Info.list(i));
      u.click(f.BTN_Close);
    });
  }
  static float PipeID(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return GLOBAL::PipeList[static_cast<std::size_t>(i)]->ID();
    return 0.0f;
  }
  static std::vector<std::string> OutputFiles(const fs::path& where) {
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(where))
      if (e.path().extension() == ".dat") files.push_back(e.path().filename().string());
    return files;
  }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
  std::vector<std::string> captions, log;
};



// Create Child in the Scenario Manager asks the new scenario's name in a window of its own; when
// that window closes, the Scenario Manager, still waiting for the user, comes forward and not the
// main window (raised over it, the manager would hide and leave the program blocked).
TEST_F(ScenarioCommandsTest, ScenarioManagerStaysInFrontAfterCreateChild) {
  const fs::path copy = folder / "Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl", copy);
  OpenModel(copy);
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    h.onModal<NameForm>([](NameForm& name, User& user) {
      user.type(name.TXT_Name, "Larger main");
      user.click(name.BTN_OK);
    });
    const std::size_t before = h.log().size();
    u.click(f.BTN_NewScenario);
    EXPECT_EQ(COMPDATA::ScenarioManager->NumScenarios(), 2);
    std::string front;
    for (std::size_t i = before; i < h.log().size(); ++i)
      if (h.log()[i].kind == "front") front = h.log()[i].text;
    EXPECT_EQ(front, f.name());
    EXPECT_EQ(h.activeForm(), &f);
    u.click(f.BTN_Close);
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
}

// View > Generate Disconnected Scenario after a run: the name window asks under its own caption,
// the new scenario joins the tree beside the current one, and a note says that the current one
// stays active.
TEST_F(ScenarioCommandsTest, DisconnectedScenarioIsMadeFromTheResultsAndTheCurrentOneStays) {
  const fs::path copy = folder / "Loop.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl", copy);
  OpenModel(copy);
  h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  test_support::GenerateDisconnectedScenario(h, *main, "As Run", [](NameForm& f) {
    EXPECT_EQ(f.caption(), "Create Disconnected Scenario");
    EXPECT_EQ(f.LBL_Header.caption(), "Disconnected Scenario &Name:");
    EXPECT_EQ(f.TXT_Name.text(), "Disconnected Scenario");
    EXPECT_EQ(f.TXT_Name.selLength, static_cast<int>(f.TXT_Name.text().size()));
  });
  const CScenarioManager& manager = *COMPDATA::ScenarioManager;
  EXPECT_EQ(manager.NumScenarios(), 2);
  EXPECT_EQ(manager.CurrentNumber(), 1);
}

// The list's buttons follow the list, and a list file is read line by line as it stands.
TEST_F(ScenarioCommandsTest, ListFileLinesBecomeEntriesAndTheButtonsFollowTheList) {
  const fs::path list = folder / "three.lst";
  std::ofstream(list, std::ios::binary) << "a.qrl\r\nb.qrl\r\n\r\nc.qrl\r\n";
  h.onModal<BatchManagerForm>([&](BatchManagerForm& f, User& u) {
    h.onFileDialog(ui::OpenDialog).returns(list.string());
    u.click(f.BTN_LoadListFile);
    EXPECT_EQ(f.Entries(), (std::vector<std::string>{"a.qrl", "b.qrl", "", "c.qrl"}));
    // No keeps the list and appends; Cancel reads nothing; Yes starts again.
    struct Case {
      int answer;
      std::size_t entries;
    };
    for (const Case& c : {Case{ui::MsgNo, 8u}, Case{ui::MsgCancel, 8u}, Case{ui::MsgYes, 4u}}) {
      h.expectMessage("Clear existing list before loading?", c.answer);
      h.onFileDialog(ui::OpenDialog).returns(list.string());
      u.click(f.BTN_LoadListFile);
      EXPECT_EQ(f.Entries().size(), c.entries);
    }
    EXPECT_TRUE(f.BTN_Start.enabled());
    EXPECT_TRUE(f.BTN_SaveListFile.enabled());
    EXPECT_FALSE(f.BTN_Remove.enabled());
    for (int i = 0; i < 4; ++i) f.LST_Files.setSelected(i, true);
    EXPECT_TRUE(f.BTN_Remove.enabled());
    u.click(f.BTN_Remove);
    EXPECT_TRUE(f.Entries().empty());
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.BTN_Start, &f.BTN_ClearList, &f.BTN_SaveListFile,
                                                               &f.BTN_Remove, &f.CHK_File})
      EXPECT_FALSE(c->enabled()) << c->name();
    // An empty list does not start.
    u.close(f);
  });
  main->Dispatch(1015);
  h.verifyAllConsumed();
}



// Everything selected on the Workspace, then another scenario loaded from the Scenario Manager:
// the scenario's objects come up unselected, so that no command acts on the list places the old
// selection named. Emptying the Workspace objects, as every load does first, forgets which list
// place each number had while the number registers still know every number of the tree.
TEST_F(ScenarioCommandsTest, ALoadedScenarioStartsWithNothingSelected) {
  const fs::path copy = folder / "Scenario Tree.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / "Scenario Tree.qrl", copy);
  OpenModel(copy);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  main->Dispatch(1107);  // Edit > Select All
  ASSERT_GT(GLOBAL::NumSelectedJcts, 0);
  ASSERT_GT(GLOBAL::NumSelectedPipes, 0);
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, "Base Scenario/Slow Pump");
    u.click(f.BTN_SwitchToScenario);
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), "Base Scenario/Slow Pump");
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 0);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) EXPECT_FALSE(GLOBAL::JctList[static_cast<std::size_t>(j)]->Selected) << j;
  EXPECT_FALSE(WORKMOD::IsAnythingSelected());

  std::vector<std::int32_t> pipes, jcts;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) pipes.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->Number());
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) jcts.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->Number());
  for (std::int32_t n : pipes) ASSERT_GT(COMPDATA::PipeTagRegister->GetObjIndexFromTag(n), 0) << n;
  WORKMOD::ClearWorkspaceObjects();
  for (std::int32_t n : pipes) {
    EXPECT_EQ(COMPDATA::PipeTagRegister->GetObjIndexFromTag(n), 0) << "pipe " << n;
    EXPECT_GT(COMPDATA::PipeTagRegister->GetTagRegIndex(n), 0) << "pipe " << n;
  }
  for (std::int32_t n : jcts) {
    EXPECT_EQ(COMPDATA::JctTagRegister->GetObjIndexFromTag(n), 0) << "junction " << n;
    EXPECT_GT(COMPDATA::JctTagRegister->GetTagRegIndex(n), 0) << "junction " << n;
  }
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  EXPECT_EQ(GLOBAL::NumJcts, 0);
}

}  // namespace
