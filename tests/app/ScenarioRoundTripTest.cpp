// A model with a scenario tree (a base scenario, two children and a grandchild), saved by the
// program: the engineer switches between its scenarios in the Scenario Manager, runs each one,
// saves, closes and reopens the model. Each scenario shows its own results again without a
// run, with its own Workspace view and output control; a batch run fills every scenario without
// showing each one. Scenarios whose pipes name a material or a fitting that no database holds
// report them in the windows made for them as they load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "output/windows/OutputForm.h"
#include "output/VisualReport.h"
#include "output/windows/OutputPreferenceForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SelectScenarioForm.h"
#include "scenarios/windows/BatchManagerForm.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "solver/IterateForm.h"
#include "solver/SolutionControlForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/junctions/ValveForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

const std::string kBase = "Base Scenario";
const std::string kWide = kBase + "/Wide Pipes";
const std::string kSlow = kBase + "/Slow Pump";
const std::string kLong = kWide + "/Long Return";

class ScenarioRoundTripTest : public RunningProgramFixture {
 protected:
  ScenarioRoundTripTest() : RunningProgramFixture("scenario-round-trip") {}
  void TearDown() override {
    GLOBAL::BatchScenarioList.assign(1, std::string());
    GLOBAL::BatchScenarioCount = 0;
    GLOBAL::BatchKind = 0;
    RunningProgramFixture::TearDown();
  }

  // A copy of a fixture model in the test's folder.
  fs::path Fixture(const std::string& name) {
    const fs::path copy = scratch / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "scenarios" / name, copy, fs::copy_options::overwrite_existing);
    return copy;
  }
  // File > Open; a model saved in another scenario than the base one asks where to start: in
  // the base scenario.
  void Open(const fs::path& path, bool asksForStart = false) {
    if (asksForStart) {
      h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
        EXPECT_EQ(f.caption(), "Startup Scenario");
        u.click(f.OPT_GeneralOptions[1]);
        u.click(f.BTN_OK);
      });
    }
    h.onFileDialog(ui::OpenDialog).returns(path.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_GT(GLOBAL::NumPipes, 0);
  }
  // View > Scenario Manager, the scenario's node, "Load Scenario".
  void SwitchTo(const std::string& path) { test_support::LoadScenario(h, *main, path); }
  // Analysis > Run Model, then View Output.
  void Run() {
    h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  }
  // The two-loop model with its pipe and cost databases, copied beside each other.
  void CopyTwoLoopModel() const {
    for (const char* name : {"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}) {
      fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "optimization" / name, scratch / name,
                    fs::copy_options::overwrite_existing);
    }
  }
  static CScenarioManager& Manager() { return *COMPDATA::ScenarioManager; }
  static CPipe& Pipe(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no pipe " << number;
    return *GLOBAL::PipeList[1];
  }
  static CJctCommon& Jct(std::int16_t number) {
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i)
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->Number() == number) return *GLOBAL::JctList[static_cast<std::size_t>(i)];
    ADD_FAILURE() << "no junction " << number;
    return *GLOBAL::JctList[1];
  }
  // The Output window's pipe table as its rows of text.
  std::vector<std::string> PipeTable() const {
    std::vector<std::string> rows;
    const OutputForm* output = main->OutputWindow();
    if (!output) return rows;
    const ui::FlexGrid& g = output->GRD_PipeOutput;
    for (int r = 0; r < g.rows(); ++r) {
      std::string row;
      for (int c = 0; c < g.cols(); ++c) row += g.textMatrix(r, c) + "|";
      rows.push_back(row);
    }
    return rows;
  }
  static std::int16_t PipeColumns() { return COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Count(); }
  struct View {
    float zoom, hPages, vPages;
  };
  static View WorkspaceView() {
    const WorkspaceForm* ws = WorkspaceForm::Instance();
    return ws ? View{ws->Zoom, ws->HPages, ws->VPages} : View{0, 0, 0};
  }

};

TEST_F(ScenarioRoundTripTest, EachScenarioKeepsItsResultsViewAndOutputControlThroughSaveAndReopen) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  ASSERT_EQ(Manager().NumScenarios(), 4);
  ASSERT_EQ(Manager().CurrentPathName(), kBase);
  const std::int16_t baseColumns = PipeColumns();

  // Each scenario shows its own data, view and output control, and runs.
  std::map<std::string, std::vector<std::string>> tables;
  for (const std::string& path : {kBase, kWide, kSlow, kLong}) {
    SwitchTo(path);
    const View view = WorkspaceView();
    const bool wide = path == kWide || path == kLong;  // the grandchild inherits its parent's
    EXPECT_FLOAT_EQ(Pipe(2).ID(), wide ? 6.0f : 4.0f) << path;
    EXPECT_FLOAT_EQ(view.zoom, wide ? 1.5f : 1.0f) << path;
    EXPECT_FLOAT_EQ(view.hPages, wide ? 2.0f : 1.0f) << path;
    EXPECT_EQ(PipeColumns(), wide ? baseColumns - 1 : baseColumns) << path;
    EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded) << path << " has no results before its run";
    Run();
    tables[path] = PipeTable();
    ASSERT_GT(tables[path].size(), 1u) << path;
  }
  EXPECT_NE(tables[kBase], tables[kWide]);
  EXPECT_NE(tables[kBase], tables[kSlow]);
  EXPECT_NE(tables[kWide], tables[kLong]);

  // An edit of a child after its run: its results go, the others' stay; run again, it shows
  // results of the edited model.
  SwitchTo(kSlow);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded) << "switching back shows the stored results";
  EXPECT_EQ(PipeTable(), tables[kSlow]);
  const CPipe& edited = Pipe(4);
  const float length = edited.LengthTotal();
  h.onModal<PipeForm>([](PipeForm& f, User& u) {
    u.type(f.TXT_Length, "1500");
    u.click(f.BTN_OK);
  });
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Confirmation");  // the results of the scenario will be cleared
    u.click(f.BTN_OK);
  });
  h.router().dblClick(WorkspaceForm::Instance()->PIC_Workspace, (edited.Xwksp(1) + edited.Xwksp(2)) / 2.0,
                      (edited.Ywksp(1) + edited.Ywksp(2)) / 2.0);
  h.verifyAllConsumed();
  ASSERT_NE(Pipe(4).LengthTotal(), length);
  EXPECT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  for (const std::string& path : {kBase, kWide, kSlow, kLong})
    EXPECT_EQ(Manager().Scenario(Manager().GetScenarioIndex(path))->IsThereOutputDataAvailable(), path != kSlow) << path;
  Run();
  EXPECT_NE(PipeTable(), tables[kSlow]);
  tables[kSlow] = PipeTable();
  SwitchTo(kBase);
  EXPECT_FLOAT_EQ(Pipe(4).LengthTotal(), length) << "the edit stays in the child";
  EXPECT_EQ(PipeTable(), tables[kBase]);
  SwitchTo(kSlow);
  EXPECT_EQ(PipeTable(), tables[kSlow]);

  main->Dispatch(1004);  // File > Save
  EXPECT_TRUE(GLOBAL::DataSaved);

  // Another day: the model is opened again and every scenario shows its results without a run.
  Open(model, true);
  ASSERT_EQ(Manager().NumScenarios(), 4);
  for (const std::string& path : {kLong, kBase, kWide, kSlow}) {
    SwitchTo(path);
    const bool wide = path == kWide || path == kLong;
    EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded) << path;
    EXPECT_EQ(PipeTable(), tables[path]) << path;
    EXPECT_FLOAT_EQ(WorkspaceView().zoom, wide ? 1.5f : 1.0f) << path;
    EXPECT_EQ(PipeColumns(), wide ? baseColumns - 1 : baseColumns) << path;
  }
}

// A child's drawing of its own: in "Slow Pump" the pump is dragged across the Workspace and its
// pipes' ends come with it. Each scenario joins its pipes and junctions as its own drawing shows
// them, whichever scenario was shown before, runs, and does so again once the model is saved and
// opened again.
TEST_F(ScenarioRoundTripTest, AJunctionMovedInAChildKeepsItsPipesInEachScenarioThroughSaveAndReopen) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  constexpr std::int16_t kPump = 2;
  SwitchTo(kSlow);
  const float fromX = Jct(kPump).ImageCenterX(), fromY = Jct(kPump).ImageCenterY();
  WorkspaceForm& ws = *WorkspaceForm::Instance();
  h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, fromX, fromY);
  h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, fromX + 1000, fromY + 600);
  h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, fromX + 1920, fromY + 1200);
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, fromX + 1920, fromY + 1200);
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  const float toX = Jct(kPump).ImageCenterX(), toY = Jct(kPump).ImageCenterY();
  ASSERT_GT(toX - fromX, 1000.0f) << "the pump was not dragged";

  // Where each scenario draws the pump, its suction pipe ends and its discharge pipe starts, and
  // the pump holds those two pipes.
  const auto expectPumpJoinedAt = [&](float x, float y, const std::string& where) {
    const CJctCommon& pump = Jct(kPump);
    EXPECT_FLOAT_EQ(pump.ImageCenterX(), x) << where;
    EXPECT_FLOAT_EQ(pump.ImageCenterY(), y) << where;
    const CPipe& suction = Pipe(1);
    const CPipe& discharge = Pipe(2);
    EXPECT_FLOAT_EQ(suction.Xwksp(suction.NumVerticies()), x) << where;
    EXPECT_FLOAT_EQ(suction.Ywksp(suction.NumVerticies()), y) << where;
    EXPECT_FLOAT_EQ(discharge.Xwksp(1), x) << where;
    EXPECT_FLOAT_EQ(discharge.Ywksp(1), y) << where;
    EXPECT_EQ(suction.DownstreamJctLabel, kPump) << where;
    EXPECT_EQ(discharge.UpstreamJctLabel, kPump) << where;
    EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(suction.DownstreamJctIndex)].get(), &pump) << where;
    EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(discharge.UpstreamJctIndex)].get(), &pump) << where;
    EXPECT_EQ(pump.NumberOfPipes(), 2) << where;
    EXPECT_GT(pump.PipeConnectedAt(1), 0) << where;
    EXPECT_GT(pump.PipeConnectedAt(-2), 0) << where;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j)
      EXPECT_TRUE(GLOBAL::JctList[static_cast<std::size_t>(j)]->Defined) << where << ", junction " << j;
  };
  expectPumpJoinedAt(toX, toY, "dragged");
  // A moved junction leaves the "pipes and junctions defined" item to be checked again: the run
  // checks it and finds everything defined.
  EXPECT_FALSE(main->CheckList_Status(3));
  Run();
  EXPECT_TRUE(main->CheckList_Status(3));
  const double slowFlow = Pipe(1).OutputFlowPipe;
  EXPECT_GT(slowFlow, 0.1);

  SwitchTo(kBase);
  expectPumpJoinedAt(fromX, fromY, kBase);
  Run();
  const double baseFlow = Pipe(1).OutputFlowPipe;
  EXPECT_GT(baseFlow, slowFlow) << "the slowed pump moves less water";
  SwitchTo(kSlow);
  expectPumpJoinedAt(toX, toY, kSlow);

  main->Dispatch(1004);  // File > Save
  EXPECT_TRUE(GLOBAL::DataSaved);
  Open(model, true);
  expectPumpJoinedAt(fromX, fromY, "reopened " + kBase);
  SwitchTo(kSlow);
  expectPumpJoinedAt(toX, toY, "reopened " + kSlow);
  Run();
  EXPECT_NEAR(Pipe(1).OutputFlowPipe, slowFlow, std::fabs(slowFlow) * 1e-6);
  SwitchTo(kBase);
  Run();
  EXPECT_NEAR(Pipe(1).OutputFlowPipe, baseFlow, std::fabs(baseFlow) * 1e-6);
}

// A pipe the base scenario gains at a junction whose pipes a child has changed: the child keeps
// its own pipe list for the junction, and the new pipe, drawn from the junction in the child too,
// joins it there as well once the child is shown, and again after saving and reopening.
TEST_F(ScenarioRoundTripTest, APipeAddedInTheBaseJoinsAJunctionWhosePipesAChildChanged) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  constexpr std::int16_t kSump = 1;
  WorkspaceForm& ws = *WorkspaceForm::Instance();
  // The pipe tool, then a pipe drawn from the sump's icon to a free end; its number.
  const auto drawPipeFromSump = [&](float toX, float toY) {
    const float x = Jct(kSump).ImageCenterX(), y = Jct(kSump).ImageCenterY();
    h.user().mouseDown(ws.IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
    h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, x, y);
    h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, (x + toX) / 2, (y + toY) / 2);
    h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, toX, toY);
    h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, toX, toY);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    return GLOBAL::PipeList[static_cast<std::size_t>(GLOBAL::NumPipes)]->Number();
  };
  // The sump's pipes, each also naming the sump at its upstream end when it leaves it.
  const auto expectSumpPipes = [&](const std::vector<std::int16_t>& pipes, const std::string& where) {
    const CJctCommon& sump = Jct(kSump);
    EXPECT_EQ(sump.NumberOfPipes(), static_cast<std::int16_t>(pipes.size())) << where;
    for (std::int16_t signedPipe : pipes) {
      EXPECT_GT(sump.PipeConnectedAt(signedPipe), 0) << where << ", pipe " << signedPipe;
      const CPipe& pipe = Pipe(static_cast<std::int16_t>(std::abs(signedPipe)));
      EXPECT_EQ(signedPipe < 0 ? pipe.UpstreamJctLabel : pipe.DownstreamJctLabel, kSump) << where << ", pipe " << signedPipe;
    }
  };
  SwitchTo(kSlow);
  const std::int16_t childPipe = drawPipeFromSump(2880, 4800);
  expectSumpPipes({-1, 4, static_cast<std::int16_t>(-childPipe)}, "drawn in " + kSlow);
  SwitchTo(kBase);
  ASSERT_EQ(GLOBAL::NumPipes, 4) << "the child's pipe stays in the child";
  const std::int16_t basePipe = drawPipeFromSump(2880, 2160);
  ASSERT_NE(basePipe, childPipe);
  expectSumpPipes({-1, 4, static_cast<std::int16_t>(-basePipe)}, kBase);
  SwitchTo(kSlow);
  ASSERT_EQ(GLOBAL::NumPipes, 6);
  const std::vector<std::int16_t> slowPipes = {-1, 4, static_cast<std::int16_t>(-childPipe), static_cast<std::int16_t>(-basePipe)};
  expectSumpPipes(slowPipes, kSlow);

  main->Dispatch(1004);  // File > Save
  EXPECT_TRUE(GLOBAL::DataSaved);
  Open(model, true);
  expectSumpPipes({-1, 4, static_cast<std::int16_t>(-basePipe)}, "reopened " + kBase);
  SwitchTo(kSlow);
  expectSumpPipes(slowPipes, "reopened " + kSlow);
}

TEST_F(ScenarioRoundTripTest, AViewChangedInAScenarioStaysWithItAcrossSwitchesAndSaving) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  SwitchTo(kSlow);
  WorkspaceForm* ws = WorkspaceForm::Instance();
  ASSERT_NE(ws, nullptr);
  // The engineer spreads the drawing over three pages across.
  ws->HPages = 3.0f;
  WORKMOD::ArrangeWorkspace();
  SwitchTo(kBase);
  EXPECT_FLOAT_EQ(WorkspaceView().hPages, 1.0f);
  SwitchTo(kSlow);
  EXPECT_FLOAT_EQ(WorkspaceView().hPages, 3.0f);
  main->Dispatch(1004);
  Open(model, true);
  SwitchTo(kSlow);
  EXPECT_FLOAT_EQ(WorkspaceView().hPages, 3.0f);
  SwitchTo(kWide);
  EXPECT_FLOAT_EQ(WorkspaceView().hPages, 2.0f);
}

TEST_F(ScenarioRoundTripTest, ABatchRunFillsEveryScenarioWithoutShowingEachOne) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  // File > Start Batch Run over every scenario; the status log's lines.
  const auto batch = [&] {
    std::vector<std::string> log;
    int runs = 0;
    h.onModal<BatchManagerForm>([&](BatchManagerForm& f, User& u) {
      h.onModal<SelectScenarioForm>([&](SelectScenarioForm& s, User& su) {
        su.click(s.BTN_SelectData[0]);  // every scenario
        su.click(s.BTN_OK);
      });
      u.click(f.BTN_Add);
      ASSERT_EQ(f.Entries().size(), 4u);
      h.onModal<IterateForm>(
          [&](IterateForm& progress, User& pu) {
            ++runs;
            h.advance(std::chrono::seconds(5));
            if (progress.loaded() && progress.visible()) pu.click(progress.BTN_Cancel);
          },
          4);
      h.onModal<InfoForm>([&](InfoForm& info, User& iu) {
        for (int i = 0; i < info.LST_Info.listCount(); ++i) log.push_back(info.LST_Info.list(i));
        iu.click(info.BTN_Close);
      });
      u.click(f.BTN_Start);
      if (f.loaded() && f.visible()) u.click(f.BTN_Cancel);
    });
    main->Dispatch(1015);
    h.verifyAllConsumed();
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "  - Run Completed Successfully"), 4) << ::testing::PrintToString(log);
  };
  batch();
  for (std::int16_t i = 1; i <= Manager().NumScenarios(); ++i) {
    EXPECT_TRUE(Manager().Scenario(i)->IsThereOutputDataAvailable()) << Manager().Scenario(i)->FullPath();
  }
  // Every scenario now has stored results. A second batch loads each of them without showing
  // them (the trace of the switch says so); only the scenario current before the batch shows its
  // results again when the batch ends.
  const fs::path trace = fs::path(std::getenv("RUREVUV_HOME")) / "GeneralDebugFile.txt";
  fs::remove(trace);
  GLOBAL::DebugLevel = 4;
  batch();
  GLOBAL::DebugLevel = 0;
  std::ifstream in(trace, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("Done in SetScenario"), 5);
  EXPECT_EQ(count("Unarchiving Output"), 1);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
}

// The windows a loading scenario shows for what its databases lack.
TEST_F(ScenarioRoundTripTest, UndefinedMaterialsAndFittingsAreReportedAsTheScenarioLoads) {
  const fs::path model = Fixture("Undefined Items.qrl");
  Open(model);
  // A pipe material that no database holds is listed; the scenario still loads.
  std::vector<std::string> lines;
  h.onModal<InfoForm>([&](InfoForm& f, User& u) {
    for (int i = 0; i < f.LST_Info.listCount(); ++i) lines.push_back(f.LST_Info.list(i));
    EXPECT_EQ(f.LBL_Header.caption(), "The material was not found in the databases for the following pipes.");
    u.click(f.BTN_Close);
  });
  SwitchTo(kBase + "/Odd Material");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Unobtainium"), std::string::npos) << lines[0];

  // Cancel in the report of undefined fittings stops the loading, and the scenario that was
  // current before is loaded again.
  SwitchTo(kBase);
  h.onModal<InfoForm>([&](InfoForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Undefined Custom Fittings & Losses");
    u.click(f.BTN_Cancel);
  });
  h.expectMessage(ui::test::StartsWith("An error occurred loading scenario into"), ui::MsgOK);
  h.expectMessage(ui::test::StartsWith("The previous will now be loaded."), ui::MsgOK);
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, kBase + "/Lost Fittings");
    u.click(f.BTN_SwitchToScenario);
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
  EXPECT_EQ(Manager().CurrentPathName(), kBase);

  // The report lists the pipes' undefined entries after its explanation; No keeps them, Yes
  // removes those of the library's categories (a built-in entry stays, and is reported again).
  struct Case {
    bool yes;
    std::vector<std::int32_t> idsAfter;
  };
  for (const Case& c : {Case{false, {299999, 7, 800}}, Case{true, {7, 800}}, Case{false, {7, 800}}}) {
    std::vector<std::string> items;
    h.onModal<InfoForm>([&](InfoForm& f, User& u) {
      EXPECT_EQ(f.caption(), "Undefined Custom Fittings & Losses");
      EXPECT_EQ(f.LBL_Header.caption(), "The following pipes have undefinded custom fittings and losses:");
      for (int i = 0; i < f.LST_Info.listCount(); ++i) items.push_back(f.LST_Info.list(i));
      u.click(c.yes ? f.BTN_Yes : f.BTN_No);
    });
    SwitchTo(kBase + "/Lost Fittings");
    const bool removed = c.idsAfter.size() == 2 && !c.yes;
    ASSERT_EQ(items.size(), removed ? 26u : 27u) << "25 lines of explanation, then the undefined entries";
    EXPECT_EQ(items[0], "These pipes have user-specified, custom fittings and losses which are not defined.");
    EXPECT_EQ(items.back(), "Pipe P3 - Loss Type= Area Change, ID=7, Quantity=1");
    if (!removed) {
      EXPECT_EQ(items[25], "Pipe P3 - Loss Type= Valve, ID=299999, Quantity=2");
    }
    const CPipeAddLoss& losses = Pipe(3).AddLossObj();
    std::vector<std::int32_t> ids;
    for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) ids.push_back(losses.LossID(n));
    EXPECT_EQ(ids, c.idsAfter);
    SwitchTo(kBase);  // the scenario keeps what the answer left
  }
}

// A model saved in a scenario whose loading the user stops, opened through the Scenario Manager:
// the stop is told, and the model opens in the base scenario.
TEST_F(ScenarioRoundTripTest, StartScenarioStoppedInTheScenarioManagerFallsBackToTheBaseWithItsMessages) {
  Open(Fixture("Undefined Items.qrl"));
  h.onModal<InfoForm>([](InfoForm& f, User& u) { u.click(f.BTN_No); });
  SwitchTo(kBase + "/Lost Fittings");
  main->Dispatch(1004);
  h.verifyAllConsumed();

  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Startup Scenario");
    u.click(f.OPT_GeneralOptions[2]);
    u.click(f.BTN_OK);
  });
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    u.clickNode(f.TVW_Scenarios, kBase + "/Lost Fittings");
    h.onModal<InfoForm>([](InfoForm& info, User& v) {
      EXPECT_EQ(info.caption(), "Undefined Custom Fittings & Losses");
      v.click(info.BTN_Cancel);
    });
    h.expectMessage(ui::test::StartsWith("An error occurred loading scenario into"), ui::MsgOK);
    h.expectMessage("There has been an error loading a scenario. The Base Scenario will now be loaded.", ui::MsgOK);
    u.click(f.BTN_SwitchToScenario);
  });
  h.onFileDialog(ui::OpenDialog).returns((scratch / "Undefined Items.qrl").string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  EXPECT_EQ(Manager().CurrentPathName(), kBase);
  ASSERT_GT(GLOBAL::NumPipes, 0);
}

// Analysis > Solution Control in a child scenario: "Same As Parent" shows the parent's values of
// the chosen part; OK keeps them. In the base scenario there is no parent to copy from.
TEST_F(ScenarioRoundTripTest, SolutionControlTakesAPartOfTheParentsSettings) {
  Open(Fixture("Scenario Tree.qrl"));
  const auto parentIterations = COMPDATA::SolutionControl.MaxIterations;
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, User& u) {
    EXPECT_FALSE(f.BTN_SameAsParent.enabled());
    EXPECT_FALSE(f.PIC_ButtonImage.visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();

  SwitchTo(kSlow);
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, User& u) {
    ASSERT_TRUE(f.BTN_SameAsParent.enabled());
    u.selectTab(f.SSTab, 1);
    u.type(f.TXT_MaxIterations, "77");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::SolutionControl.MaxIterations, 77);
  h.onModal<SolutionControlForm>([&](SolutionControlForm& f, User& u) {
    EXPECT_EQ(f.TXT_MaxIterations.text(), "77");
    h.onPopup("Solution Control").choose(1);  // tolerances only: the iterations stay
    u.click(f.BTN_SameAsParent);
    EXPECT_EQ(f.TXT_MaxIterations.text(), "77");
    ASSERT_TRUE(f.PIC_ButtonImage.visible());
    h.onPopup("Solution Control").choose(3);  // the iteration limit, from the button's arrow
    u.click(f.PIC_ButtonImage);
    EXPECT_EQ(f.TXT_MaxIterations.text(), std::to_string(parentIterations));
    EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, 77) << "the settings change only with OK";
    u.click(f.BTN_OK);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SolutionControl.MaxIterations, parentIterations);
}

// View > Visual Report Control in a child scenario: the Same As Parent menu (from the button or
// its arrow) shows the parent's general display settings in the window; they reach the record
// only through Show. "&Label Locations" asks first; Ctrl+K starts the calculator.
TEST_F(ScenarioRoundTripTest, VisualReportControlTakesAPartOfTheParentsSettings) {
  Open(Fixture("Scenario Tree.qrl"));
  h.onModal<VisualOptionsForm>([](VisualOptionsForm& f, User& u) {
    EXPECT_FALSE(f.BTN_SameAsParent.enabled());
    EXPECT_FALSE(f.PIC_ButtonImage.visible());
    u.selectTab(f.TAB_Output, 1);
    u.select(f.CMB_Digits, "7");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  ASSERT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 7);

  SwitchTo(kSlow);
  h.onModal<VisualOptionsForm>([](VisualOptionsForm& f, User& u) {
    u.selectTab(f.TAB_Output, 1);
    u.select(f.CMB_Digits, "3");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  ASSERT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 3);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, User& u) {
    ASSERT_TRUE(f.BTN_SameAsParent.enabled());
    ASSERT_TRUE(f.PIC_ButtonImage.visible());
    EXPECT_EQ(f.BTN_SameAsParent.caption(), "Same As Paren&t    ");
    u.pressKey('K', ui::CtrlMask);
    EXPECT_EQ(h.logOf("program"), std::vector<std::string>{ui::CalculatorProgram});
    h.expectMessage("All current text locations will be reset to the parent locations.\r\nDo you want to continue?",
                    ui::MsgCancel);
    h.onPopup(VisualOptionsForm::kSameAsParentMenu).choose(7);
    u.click(f.BTN_SameAsParent);
    EXPECT_EQ(f.CMB_Digits.text(), "3");
    h.onPopup(VisualOptionsForm::kSameAsParentMenu).choose(3);  // general display, from the arrow
    u.click(f.PIC_ButtonImage);
    EXPECT_EQ(f.CMB_Digits.text(), "7");
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 3) << "the settings change only with Show";
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 7);
}

// A double-click on a data row of the Output window's pipe table opens that pipe's window; a
// double-click on the header row opens no property window.
TEST_F(ScenarioRoundTripTest, DoubleClickOnAnOutputRowOpensThatPipesWindow) {
  Open(Fixture("Scenario Tree.qrl"));
  Run();
  ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOutput;
  ASSERT_GT(grid.rows(), 2);
  const auto index = static_cast<std::int16_t>(ui::ToInt(grid.rowData(2)));
  ASSERT_GT(index, 0);
  std::int16_t opened = 0;
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    opened = f.CurrentPipeIndex;
    u.click(f.BTN_Cancel);
  });
  // The row is clicked, the button comes up over it (the table remembers where), and the second
  // click of the double-click follows.
  h.user().clickCell(grid, 2, 1);
  h.user().mouseUp(grid, 1, 100, grid.rowHeight(0) * 2.5);
  grid.DblClick();
  h.verifyAllConsumed();
  EXPECT_EQ(opened, index);
}

// A double-click on a junction's row of the All Junction table opens that junction's own window:
// the valve's and the pump's each come up on their junction.
TEST_F(ScenarioRoundTripTest, DoubleClickOnAJunctionRowOpensThatJunctionsWindow) {
  Open(Fixture("Scenario Tree.qrl"));
  Run();
  ui::FlexGrid& grid = main->OutputWindow()->GRD_JunctionOutput[0];
  // The row of a junction (its index, with a sign, is the row's data).
  auto rowOf = [&](std::int16_t number) {
    for (int r = 1; r < grid.rows(); ++r)
      if (std::abs(ui::ToInt(grid.rowData(r))) == Jct(number).JctIndex()) return r;
    ADD_FAILURE() << "no row of junction " << number;
    return 1;
  };
  auto doubleClick = [&](int row) {
    h.user().clickCell(grid, row, 1);
    h.user().mouseUp(grid, 1, 100, grid.rowHeight(0) * (row + 0.5));
    grid.DblClick();
    h.verifyAllConsumed();
  };
  std::int16_t opened = 0;
  h.onModal<ValveForm>([&](ValveForm& f, User& u) {
    opened = f.CurrentJctIndex;
    u.click(f.BTN_Cancel);
  });
  doubleClick(rowOf(3));
  EXPECT_EQ(opened, Jct(3).JctIndex());
  opened = 0;
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    opened = f.CurrentJctIndex;
    u.click(f.BTN_Cancel);
  });
  doubleClick(rowOf(2));
  EXPECT_EQ(opened, Jct(2).JctIndex());
}

// New results bring a minimised Output window back and make graphing possible; a scenario switch
// that shows stored results leaves the window minimised.
TEST_F(ScenarioRoundTripTest, NewResultsRestoreTheOutputWindowAndAllowGraphs) {
  Open(Fixture("Scenario Tree.qrl"));
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1204));
  Run();
  OutputForm* output = main->OutputWindow();
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1204));
  SwitchTo(kWide);
  Run();
  output->setWindowState(ui::WindowState::Minimized);
  SwitchTo(kBase);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_EQ(output->windowState(), ui::WindowState::Minimized);
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1204));
  Run();
  EXPECT_EQ(output->windowState(), ui::WindowState::Normal);
}

// A run model saved under another name (File > Save As) and opened again: its time-series file
// is a copy named after it, which the General output names; the first model keeps its own.
TEST_F(ScenarioRoundTripTest, SavedUnderAnotherNameTheModelNamesItsOwnOutputFile) {
  Open(Fixture("Scenario Tree.qrl"));
  Run();
  const auto outputFileLine = [&] {
    const ui::ListBox& general = main->OutputWindow()->LST_GeneralOutput;
    for (int i = 0; i < general.listCount(); ++i)
      if (general.list(i).rfind("Output File: ", 0) == 0) return general.list(i).substr(13);
    return std::string("(none)");
  };
  const fs::path first = outputFileLine();
  EXPECT_EQ(first.filename().string(), "Scenario Tree_1.out");
  ASSERT_TRUE(fs::exists(first));
  const fs::path renamed = scratch / "Renamed Tree.qrl";
  h.onFileDialog(ui::SaveDialog).returns(renamed.string());
  main->Dispatch(1005);
  h.verifyAllConsumed();
  ASSERT_TRUE(GLOBAL::DataSaved);
  Open(renamed);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  const fs::path now = outputFileLine();
  EXPECT_EQ(now.filename().string(), "Renamed Tree_1.out");
  EXPECT_TRUE(fs::exists(now));
  EXPECT_TRUE(fs::exists(first));
}

// Loading a scenario while the Workspace is minimised brings it back to normal size.
TEST_F(ScenarioRoundTripTest, SwitchingScenariosRestoresAMinimisedWorkspace) {
  Open(Fixture("Scenario Tree.qrl"));
  WorkspaceForm* ws = WorkspaceForm::Instance();
  ASSERT_NE(ws, nullptr);
  ASSERT_TRUE(ws->visible());
  ws->setWindowState(ui::WindowState::Minimized);
  SwitchTo(kWide);
  EXPECT_EQ(ws->windowState(), ui::WindowState::Normal);
  EXPECT_FLOAT_EQ(WorkspaceView().zoom, 1.5f);
}

}  // namespace

namespace {

// The two-loop model with its optimization and cost settings: a child scenario gets interest and
// inflation rates of its own in Analysis > Optimization Control. Each scenario keeps its rates, its
// cost level and its objective's items when the other is loaded, and again after a save and a
// reopen.
TEST_F(ScenarioRoundTripTest, AChildsOwnRatesSurviveSwitchingSavingAndReopening) {
  CopyTwoLoopModel();
  const fs::path model = scratch / "Two Loop.qrl";
  // The pipe and cost databases beside the model join the user's list at its first opening.
  h.onModal<InfoForm>([](InfoForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Databases Added");
    u.click(f.BTN_Close);
  });
  Open(model);
  const Optimization::ObjectiveData base = Optimization::Objective;
  ASSERT_EQ(base.CostLevel, 2);
  ASSERT_GT(base.NumberOfCostTypes, 0);

  const std::string child = kBase + "/Dear Money";
  test_support::CreateAndLoadChildScenario(h, *main, "Dear Money");
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, User& u) {
    u.type(f.TXT_InterestRate, "7");
    u.type(f.TXT_InflationRate, "2.5");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1304);
  h.verifyAllConsumed();
  ASSERT_FLOAT_EQ(Optimization::Objective.InterestRate, 7.0f);

  // Each scenario as it is made current, and after a save and a reopen.
  auto expectRates = [&](const std::string& path, float interest, float inflation) {
    SwitchTo(path);
    const Optimization::ObjectiveData& o = Optimization::Objective;
    EXPECT_FLOAT_EQ(o.InterestRate, interest) << path;
    EXPECT_FLOAT_EQ(o.InflationRate, inflation) << path;
    EXPECT_EQ(o.CostLevel, base.CostLevel) << path;
    EXPECT_EQ(o.CostDataType, base.CostDataType) << path;
    EXPECT_EQ(o.NumberOfCostTypes, base.NumberOfCostTypes) << path;
    EXPECT_EQ(o.CostTypes, base.CostTypes) << path;
    EXPECT_EQ(o.SystemLife, base.SystemLife) << path;
    EXPECT_EQ(o.EnergyCostSource, base.EnergyCostSource) << path;
  };
  expectRates(kBase, base.InterestRate, base.InflationRate);
  expectRates(child, 7.0f, 2.5f);
  main->Dispatch(1004);  // File > Save
  ASSERT_TRUE(GLOBAL::DataSaved);
  // The databases are in the user's list now: the reopening says nothing of them.
  Open(model, true);
  expectRates(child, 7.0f, 2.5f);
  expectRates(kBase, base.InterestRate, base.InflationRate);
  expectRates(child, 7.0f, 2.5f);
}

}  // namespace

namespace {

// The two-loop model sized by its discrete optimization in the base scenario and only priced in a
// child: with both shown in the Output window (Output Control, "Selected Scenarios"), each row of
// the optimized-pipe table gives the sizes its own scenario stored with its results.
TEST_F(ScenarioRoundTripTest, EachScenariosOptimizedPipeRowsShowTheSizesItStored) {
  CopyTwoLoopModel();
  h.onModal<InfoForm>([](InfoForm& f, User& u) { u.click(f.BTN_Close); });
  Open(scratch / "Two Loop.qrl");
  const std::string child = kBase + "/Priced";
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, User& u) {
    h.onModal<NameForm>([](NameForm& n, User& nu) {
      nu.type(n.TXT_Name, "Priced");
      nu.click(n.BTN_OK);
    });
    u.click(f.BTN_NewScenario);
    u.click(f.BTN_Close);
  });
  main->Dispatch(1201);
  h.verifyAllConsumed();
  // The general output names no unit that was never given.
  const auto expectNoUnsetUnits = [&] {
    const ui::ListBox& general = main->OutputWindow()->LST_GeneralOutput;
    for (int i = 0; i < general.listCount(); ++i) EXPECT_EQ(general.list(i).find(" None"), std::string::npos) << general.list(i);
  };
  // The base scenario is sized; the child is priced as it stands.
  h.onModal<IterateForm>([](IterateForm& f, User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  expectNoUnsetUnits();
  SwitchTo(child);
  h.onModal<OptimizationControlForm>([](OptimizationControlForm& f, User& u) {
    u.click(f.OPT_Optimize[1]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1304);
  h.verifyAllConsumed();
  Run();

  // Output Control: the selected scenarios, both of them.
  h.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f, User& u) {
    u.selectTab(f.TAB_Output, 5);
    // With none chosen yet, the choice of scenarios comes up at once.
    h.onModal<SelectScenarioForm>([](SelectScenarioForm& s, User& su) {
      ui::FlexGrid& g = s.GRD_SelectScenarios;
      for (int r = 1; r < g.rows(); ++r)
        if (g.cellChecked(r, 0) != ui::CheckChecked) su.toggleCell(g, r, 0);
      su.click(s.BTN_OK);
    });
    u.click(f.OPT_DisplayType[1]);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1302);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::OutputControl.MultiScenOutput, 1);

  // The size column of the table; the rows of each scenario in turn.
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOptOutput;
  int sizeColumn = 0;
  std::string headers;
  for (int c = 1; c < grid.cols(); ++c) {
    std::string header = grid.textMatrix(0, c);
    header.erase(std::remove_if(header.begin(), header.end(), [](char ch) { return ch == ' ' || ch == '\r' || ch == '\n'; }),
                 header.end());
    if (header == "OptSize") sizeColumn = c;
    headers += header + "|";
  }
  ASSERT_GT(sizeColumn, 0) << headers << " rows " << grid.rows();
  // A row is labelled with its pipe and its scenario; the live pipes are those of the child,
  // which chose no sizes.
  int sized = 0, priced = 0;
  for (int r = 1; r < grid.rows(); ++r) {
    const std::string label = grid.textMatrix(r, 0), size = grid.textMatrix(r, sizeColumn);
    const bool inChild = label.size() >= 6 && label.compare(label.size() - 6, 6, "Priced") == 0;
    (inChild ? priced : sized) += 1;
    EXPECT_EQ(size.find(" inch") != std::string::npos, !inChild) << label << ": " << size;
    if (inChild) {
      EXPECT_EQ(size, COMMON::GetNotApplicableText()) << label;
    }
  }
  EXPECT_EQ(sized, 8);
  EXPECT_EQ(priced, 8);
  expectNoUnsetUnits();

  // The junction tables and the equipment summaries group each object's rows: the first row of an
  // object heads its group, the rows of the other scenario stand under it.
  const auto expectGrouped = [](const ui::FlexGrid& g, const std::string& name) {
    ASSERT_GT(g.rows(), 2) << name;
    std::int32_t previous = -1;
    int groups = 0;
    for (int r = 1; r < g.rows(); ++r) {
      const std::int32_t object = ui::ToInt(g.rowData(r));
      const bool first = object != previous;
      previous = object;
      groups += first ? 1 : 0;
      EXPECT_EQ(g.isSubtotal(r), first) << name << " row " << r;
      EXPECT_EQ(g.rowOutlineLevel(r), first ? 0 : 1) << name << " row " << r;
    }
    EXPECT_EQ(groups * 2, g.rows() - 1) << name;
    EXPECT_EQ(g.colAlignment(0), ui::AlignLeftBottom) << name;
  };
  expectGrouped(main->OutputWindow()->GRD_JunctionOutput[0], "all junctions");
  expectGrouped(main->OutputWindow()->GRD_PipeOutput, "pipes");
  expectGrouped(grid, "optimized pipes");
  const ui::FlexGrid& reservoirs = main->OutputWindow()->GRD_Summary[7];
  if (reservoirs.rows() > 2) expectGrouped(reservoirs, "reservoir summary");
}

}  // namespace

namespace {

// The two-loop model sized by its discrete optimization, then View > Generate Disconnected
// Scenario: the new scenario holds the chosen sizes as its input and only prices them when it
// runs, while the base scenario still optimizes.
TEST_F(ScenarioRoundTripTest, ADisconnectedScenarioOfAnOptimizedRunOnlyPricesItsSizes) {
  CopyTwoLoopModel();
  h.onModal<InfoForm>([](InfoForm& f, User& u) { u.click(f.BTN_Close); });
  Open(scratch / "Two Loop.qrl");
  const std::int16_t optimizing = Optimization::OptControl.OptimizationLevel;
  ASSERT_GT(optimizing, 3);
  Run();
  test_support::GenerateDisconnectedScenario(h, *main, "As Sized");
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, optimizing);
  SwitchTo(kBase + "/As Sized (*)");
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, 2);
  EXPECT_EQ(main->AnalysisType(), 1);
  EXPECT_EQ(main->vrkAccess, 2);
  SwitchTo(kBase);
  EXPECT_EQ(Optimization::OptControl.OptimizationLevel, optimizing);
}

}  // namespace

namespace {

// Output Control's junction deltas of a child scenario stay with it: across switches, and after a
// save and a reopen; its parent keeps none.
TEST_F(ScenarioRoundTripTest, AChildsJunctionDeltasStayWithItThroughSwitchingAndReopening) {
  const fs::path model = Fixture("Scenario Tree.qrl");
  Open(model);
  SwitchTo(kSlow);
  ASSERT_EQ(COMPDATA::NumJctDeltas, 0);
  h.onModal<OutputPreferenceForm>([](OutputPreferenceForm& f, User& u) {
    u.selectTab(f.TAB_Output, 4);
    u.select(f.CMB_Parameters, "HGL");
    u.select(f.LST_JctListUp, 0);
    u.select(f.LST_JctListDown, 1);
    u.click(f.BTN_AddDelta);
    ASSERT_EQ(f.DeltaCount(), 1);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1302);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::NumJctDeltas, 1);
  const JctDeltaData added = COMPDATA::JctDeltas[1];
  const auto expectDeltas = [&](const std::string& path, std::int16_t count) {
    SwitchTo(path);
    ASSERT_EQ(COMPDATA::NumJctDeltas, count) << path;
    if (count == 0) return;
    const JctDeltaData& d = COMPDATA::JctDeltas[1];
    EXPECT_EQ(d.ParamId, added.ParamId) << path;
    EXPECT_EQ(d.Units, added.Units) << path;
    EXPECT_EQ(d.Jct1, added.Jct1) << path;
    EXPECT_EQ(d.Jct2, added.Jct2) << path;
  };
  expectDeltas(kBase, 0);
  expectDeltas(kSlow, 1);
  main->Dispatch(1004);  // File > Save
  ASSERT_TRUE(GLOBAL::DataSaved);
  Open(model, true);
  expectDeltas(kBase, 0);
  expectDeltas(kSlow, 1);
}

}  // namespace
