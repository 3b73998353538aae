// The Model Data window: its print-format table and controls, the listing of an opened model's
// pipes and junctions, the close box, the double-click on a table row, and the tool states the
// main window gives the Model Data and Output windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "output/INPUTMOD.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/ScenarioSteps.h"
#include "tests/support/StartupSettings.h"
#include "windows/InputPreferenceForm.h"
#include "windows/junctions/BranchForm.h"
#include "windows/junctions/JctTransientPage.h"
#include "windows/junctions/ReservoirForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

fs::path ModelDataExample(const std::string& name) {
  return fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name;
}

TEST(ModelDataPrintFormats, NamesUseAndControlTypes) {
  Harness h;
  InputForm f(h);
  struct Case {
    int group, index;
    const char* name;
    bool use;
    int type;
  };
  const Case cases[] = {
      {0, 0, "Model Reference Information", true, 0},
      {0, 2, "Notes", false, 1},
      {0, 3, "Goal Seek and Control", true, 1},
      {1, 1, "Pipe Fittings & Losses", true, 2},
      {1, 2, "Pipe Detail Summary", false, 1},
      {1, 3, "Pipe Elevations", false, 2},
      {2, 0, "Junction Transient Data", true, 1},
      {2, 1, "Curve Data", false, 1},
      {2, 2, "Branch Table", true, 2},       // type 1
      {2, 3, "Reservoir Table", true, 2},    // type 2
      {2, 22, "", true, 2},                  // type 21 is offered
      {2, 23, "", false, 2},                 // type 22 is not
      {2, 28, "", true, 2},                  // type 27 is offered
      {3, 3, "Cost Database Summary", true, 1},
      {4, 0, "", false, 0},
      {2, 29, "", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.group) + "/" + std::to_string(c.index));
    std::string name;
    bool use = false;
    int type = 0;
    switch (c.group) {
      case 0: name = f.PrintFormatGeneralName(c.index); use = f.PrintFormatGeneralUse(c.index); type = f.PrintFormatGeneralControlType(c.index); break;
      case 1: name = f.PrintFormatPipeName(c.index); use = f.PrintFormatPipeUse(c.index); type = f.PrintFormatPipeControlType(c.index); break;
      case 2: name = f.PrintFormatJunctionName(c.index); use = f.PrintFormatJunctionUse(c.index); type = f.PrintFormatJunctionControlType(c.index); break;
      case 3: name = f.PrintFormatSpecialName(c.index); use = f.PrintFormatSpecialUse(c.index); type = f.PrintFormatSpecialControlType(c.index); break;
      default: break;
    }
    if (*c.name || c.group != 2 || c.index < 2 || c.index > 28) {
      EXPECT_EQ(name, c.name);
    } else {
      EXPECT_EQ(name.empty(), !c.use);  // an offered type has a name ending in " Table"
    }
    if (!name.empty() && c.group == 2 && c.index >= 2) {
      EXPECT_TRUE(name.ends_with(" Table"));
    }
    EXPECT_EQ(use, c.use);
    EXPECT_EQ(type, c.type);
  }
  f.SetPrintFormatPipeUse(2, true);
  EXPECT_TRUE(f.PrintFormatPipeUse(2));
  f.SetPrintFormatPipeUse(9, true);  // outside the table: nothing
  EXPECT_FALSE(f.PrintFormatPipeUse(9));
  EXPECT_EQ(f.MarginLeft, -1);
  EXPECT_TRUE(f.PrintReference);
  EXPECT_TRUE(f.PrintIgnoreEmpty);
  EXPECT_FALSE(f.PrintSectionNewPage);
}

TEST(ModelDataPrintFormats, ControlsBehindTheEntries) {
  Harness h;
  InputForm f(h);
  f.load();
  ui::ListBox* list = nullptr;
  ui::FlexGrid* grid = nullptr;
  ui::TabStrip* strip = nullptr;
  bool special = false;
  f.GetInputControl(0, 0, list, grid, strip, special);
  EXPECT_TRUE(special);
  EXPECT_EQ(strip, &f.TBS_MDGeneral);
  EXPECT_EQ(list, nullptr);
  f.GetInputControl(0, 2, list, grid, strip, special);
  EXPECT_FALSE(special);
  EXPECT_EQ(list, &f.LST_GeneralNotes);
  f.GetInputControl(1, 3, list, grid, strip, special);
  EXPECT_EQ(grid, &f.GRD_PipeElevation);
  EXPECT_EQ(strip, &f.TBS_MDPipes);
  f.GetInputControl(2, 1, list, grid, strip, special);
  EXPECT_EQ(list, &f.LST_JctRawData);
  f.GetInputControl(2, 3, list, grid, strip, special);  // type 2
  EXPECT_EQ(grid, &f.GRD_JctInputGrid[2]);
  EXPECT_EQ(f.GRD_JctInputGrid[2].tag, "302");
  f.GetInputControl(2, 23, list, grid, strip, special);  // type 22 is not offered: no grid
  EXPECT_EQ(grid, nullptr);
  f.GetInputControl(3, 0, list, grid, strip, special);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(grid, nullptr);
  EXPECT_EQ(strip, nullptr);
  f.GetInputControl(7, 0, list, grid, strip, special);
  EXPECT_EQ(strip, nullptr);
  EXPECT_FALSE(special);
}

class ModelDataWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    COMMON::SetMessageBoxHandler([](const std::string& text, int buttons, const std::string& title, int help) {
      if (text.rfind("An error occurred reading file", 0) == 0) return 1;
      return ui::CommonMessageBoxHandler(text, buttons, title, help);
    });
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // The program started on a copy of an example model.
  void StartOn(const std::string& example) {
    const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "ModelData";
    fs::create_directories(folder);
    const fs::path copy = folder / example;
    fs::copy_file(ModelDataExample(example), copy, fs::copy_options::overwrite_existing);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + copy.string() + "\"");
    ASSERT_TRUE(main);
    ASSERT_NE(main->ModelDataWindow(), nullptr);
    // Window positions saved by an earlier test may have left the window minimized.
    main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
  }
  static std::vector<std::string> Column0(const ui::FlexGrid& g) {
    std::vector<std::string> r;
    for (int row = 1; row < g.rows(); ++row) r.push_back(g.textMatrix(row, 0));
    return r;
  }
  // The alignment a cell shows: its own, else its column's.
  static int Aligned(const ui::FlexGrid& g, int r, int c) {
    const int own = ui::ToInt(g.cell(ui::CellProp::Alignment, r, c));
    return own == ui::AlignGeneral ? g.colAlignment(c) : own;
  }
  Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(ModelDataWindowTest, ListsTheOpenedModelsPipesAndJunctionsByType) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  EXPECT_TRUE(md.visible());
  EXPECT_FALSE(GLOBAL::InputChanged);
  EXPECT_TRUE(main->ABR_Main.tool(1802)->checked);

  const ui::FlexGrid& pipes = md.GRD_PipeInput;
  EXPECT_TRUE(pipes.visible());
  EXPECT_EQ(pipes.textMatrix(0, 0), "Pipe");
  EXPECT_EQ(Column0(pipes), (std::vector<std::string>{"1", "2", "3"}));
  for (int row = 1; row < pipes.rows(); ++row) {
    const ui::Value data = pipes.rowData(row);
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(data));
    const std::int32_t index = std::get<std::int32_t>(data);
    ASSERT_GE(index, 1);
    EXPECT_EQ(std::to_string(GLOBAL::PipeList[static_cast<std::size_t>(index)]->Number()), pipes.textMatrix(row, 0));
  }
  EXPECT_GT(pipes.cols(), 2);

  // Three reservoirs and one branch, each in its type's table; the strip offers those two.
  EXPECT_EQ(Column0(md.GRD_JctInputGrid[2]), (std::vector<std::string>{"1", "3", "4"}));
  EXPECT_EQ(Column0(md.GRD_JctInputGrid[1]), (std::vector<std::string>{"2"}));
  EXPECT_EQ(md.GRD_JctInputGrid[1].textMatrix(1, 1), "Split");
  EXPECT_EQ(md.GRD_JctInputGrid[17].rows(), 1);
  // Every heading of a junction table, common or the type's own, is centred at the top.
  const ui::FlexGrid& reservoirs = md.GRD_JctInputGrid[2];
  ASSERT_GT(reservoirs.cols(), 8);
  // A freshly filled table has its corner cell current, no junction's row.
  EXPECT_EQ(reservoirs.row(), 0);
  EXPECT_EQ(reservoirs.col(), 0);
  for (int c = 0; c < reservoirs.cols(); ++c) {
    if (!reservoirs.textMatrix(0, c).empty()) {
      EXPECT_EQ(Aligned(reservoirs, 0, c), ui::AlignCenterTop) << c;
    }
  }
  ASSERT_EQ(md.TBS_MDJunctions.count(), 3);
  EXPECT_EQ(md.TBS_MDJunctions.tab(1).tag, "1");
  EXPECT_EQ(md.TBS_MDJunctions.tab(2).tag, "2");
  EXPECT_EQ(md.TBS_MDJunctions.tab(3).tag, "-1");  // the transient data tab is always there
  EXPECT_TRUE(md.GRD_JctInputGrid[1].visible());
  h.user().selectTab(md.TBS_MDJunctions, 2);
  EXPECT_TRUE(md.GRD_JctInputGrid[2].visible());
  EXPECT_FALSE(md.GRD_JctInputGrid[1].visible());

  // The general list names the model's size.
  bool counted = false;
  for (int i = 0; i < md.LST_GeneralInput.listCount(); ++i)
    counted = counted || md.LST_GeneralInput.list(i) == "Number Of Pipes= 3";
  EXPECT_TRUE(counted);

  // The three areas stand one above the other inside the window.
  EXPECT_LT(md.GeneralPane.top + md.GeneralPane.height, md.PipePane.top + 1);
  EXPECT_LT(md.PipePane.top + md.PipePane.height, md.JunctionPane.top + 1);
  EXPECT_LE(md.JunctionPane.top + md.JunctionPane.height, md.scaleHeight());
  h.verifyAllConsumed();
}

// A junction record of a type this program does not offer (another product's type code) arrives
// as a branch, joined to its pipes, and is listed with the branches.
TEST_F(ModelDataWindowTest, AJunctionOfATypeNotOfferedOpensAsABranch) {
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "ModelData";
  fs::create_directories(folder);
  std::ifstream in(ModelDataExample("Gravity Fed Network.qrl"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string split = "\n1,2,11,2,Split,";
  ASSERT_NE(text.find(split), std::string::npos);
  text.replace(text.find(split), split.size(), "\n23,2,11,2,Split,");
  const fs::path copy = folder / "Other Type.qrl";
  std::ofstream(copy, std::ios::binary) << text;
  test_support::WriteSettingsWithoutStartupTip();
  main = StartForm::Run(h, "\"" + copy.string() + "\"");
  ASSERT_TRUE(main);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  const CJctCommon& jct = *GLOBAL::JctList[2];
  EXPECT_EQ(jct.Number(), 2);
  EXPECT_EQ(jct.JctType, 1);
  EXPECT_EQ(jct.Name(), "Split");
  EXPECT_EQ(jct.NumberOfPipes(), 3);
  main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
  h.user().clickTool(main->ABR_Main, 1802);
  EXPECT_EQ(Column0(main->ModelDataWindow()->GRD_JctInputGrid[1]), (std::vector<std::string>{"2"}));
}

TEST_F(ModelDataWindowTest, CloseBoxMinimizesAndDoubleClickAnswersOnlyDataRows) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_EQ(md.GRD_PipeInput.rows(), 4);

  md.OnTableDblClick(2, 17);  // the pump table is empty: nothing
  md.OnTableDblClick(2, 22);  // no table of an unoffered type: nothing
  // A pipe's row opens that pipe's window.
  std::int16_t opened = 0;
  h.onModal<PipeForm>([&](PipeForm& f, ui::test::User& u) {
    opened = f.CurrentPipeIndex;
    u.click(f.BTN_Cancel);
  });
  h.user().dblClickCell(md.GRD_PipeInput, 2, 1);
  EXPECT_EQ(md.GRD_PipeInput.col(), 0);
  EXPECT_EQ(opened, ui::ToInt(md.GRD_PipeInput.rowData(2)));
  h.verifyAllConsumed();

  h.user().close(md);
  EXPECT_TRUE(md.loaded());
  EXPECT_EQ(md.windowState(), ui::WindowState::Minimized);
  // The Window menu brings it back.
  h.user().clickTool(main->ABR_Main, 1802);
  EXPECT_EQ(md.windowState(), ui::WindowState::Normal);
}

// A junction reached from the pipe window opened on a table row, and edited there, shows its
// new data in the junction tables once the windows close.
TEST_F(ModelDataWindowTest, AJunctionReachedFromThePipeWindowIsListedAnew) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  const int row = 1;
  const std::int32_t pipeIndex = ui::ToInt(md.GRD_PipeInput.rowData(row));
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  const std::int32_t reservoir = pipe.UpstreamJctLabel;
  ASSERT_EQ(GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(reservoir))]->JctType, 2);
  h.onModal<PipeForm>([&](PipeForm& f, ui::test::User& u) {
    for (int i = 0; i < 4; ++i)
      if (f.LBL_ConnectedJct.exists(i) && f.LBL_ConnectedJct[i].caption() == std::to_string(reservoir)) {
        u.dblClick(f.LBL_ConnectedJct[i]);
        return;
      }
    ADD_FAILURE() << "no label of junction " << reservoir;
    u.click(f.BTN_Cancel);
  });
  h.onModal<ReservoirForm>([](ReservoirForm& f, ui::test::User& u) {
    u.type(f.CMB_Name, "Upper Lake");
    u.click(f.BTN_OK);
  });
  h.user().dblClickCell(md.GRD_PipeInput, row, 1);
  h.verifyAllConsumed();
  const ui::FlexGrid& reservoirs = md.GRD_JctInputGrid[2];
  bool listed = false;
  for (int r = 1; r < reservoirs.rows(); ++r)
    if (reservoirs.textMatrix(r, 0) == std::to_string(reservoir)) listed = reservoirs.textMatrix(r, 1) == "Upper Lake";
  EXPECT_TRUE(listed);
}

TEST_F(ModelDataWindowTest, CopyAndSortFollowTheOutputWindowsResults) {
  StartOn("Gravity Fed Network.qrl");
  struct Case {
    std::int16_t window;
    bool results;
    bool copyVisible, copyEnabled, sortVisible, sortEnabled;
  };
  const Case cases[] = {
      {MDI_Form::kOutputWindow, false, true, false, true, false},
      {MDI_Form::kOutputWindow, true, true, true, true, true},
      {MDI_Form::kModelDataWindow, true, true, true, false, true},
      {MDI_Form::kVisualReportWindow, true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.window) + (c.results ? " with results" : " without results"));
    COMPDATA::OutputControl.ResultsShown = c.results;
    main->ABR_Main.setEnabled(1103, true);
    main->UpdateToolStates(c.window);
    EXPECT_EQ(main->ABR_Main.tool(1103)->visible, c.copyVisible);
    EXPECT_EQ(main->ABR_Main.tool(1103)->enabled, c.copyEnabled);
    EXPECT_EQ(main->ABR_Main.tool(1602)->visible, c.sortVisible);
    if (c.window == MDI_Form::kOutputWindow) {
      EXPECT_EQ(main->ABR_Main.tool(1602)->enabled, c.sortEnabled);
    }
  }
}

}  // namespace

namespace {

std::vector<std::string> ListLines(const ui::ListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
  return lines;
}

CPipe& PipeNumbered(std::int16_t number) {
  for (auto& p : GLOBAL::PipeList)
    if (p && p->PipeIndex > 0 && p->Number() == number) return *p;
  throw std::runtime_error("no pipe " + std::to_string(number));
}

TEST_F(ModelDataWindowTest, ListsNotesFittingsAndElevationsOfTheListedObjects) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  const std::string br(1, '\x15');
  COMPDATA::ScenarioManager->ActiveScenario()->Notes = "Winter case";
  PipeNumbered(1).Notes = "First line" + br + "second line";
  PipeNumbered(3).Notes = "hidden pipe";
  PipeNumbered(3).ShowInModelData = false;
  for (auto& j : GLOBAL::JctList)
    if (j && j->Number() == 2) j->SetNotes(br + "after a blank line");

  // Pipe 1: two standard elbows and an additional K of 1.2. Pipe 2: two abrupt expansions to
  // twice the area, K = (1 - 1/2)^2 = 0.25 each.
  const std::int32_t elbow = COMPDATA::AddLossMgr->GetAddLossIndex(100001);
  ASSERT_GT(elbow, 0);
  CPipe& p1 = PipeNumbered(1);
  p1.AddLossObj().AddNewLoss(1, 100001, 2, 0.0f, 0.0f, elbow);
  p1.AddLossObj().AddNewLoss(0, 800, 1, 1.2f, -1.0f, 0);
  PipeNumbered(2).AddLossObj().AddNewLoss(0, 2, 2, 180.0f, 2.0f, 0);

  // Elevations: pipe 1 rises, pipe 2 is level.
  p1.ClearAllLengthSegments();
  p1.SetBeginElevation(10.0f);
  p1.AddLengthSegment(40.0f, 15.0f);
  p1.AddLengthSegment(60.0f, 25.0f);
  CPipe& p2 = PipeNumbered(2);
  p2.ClearAllLengthSegments();
  p2.SetBeginElevation(5.0f);
  p2.AddLengthSegment(50.0f, 5.0f);
  COMPDATA::ModelDataPrefs.PipeElevStyle = 2;

  INPUTMOD::BuildModelDataListing();

  EXPECT_EQ(ListLines(md.LST_GeneralNotes),
            (std::vector<std::string>{"=============== SCENARIO ===============", "Winter case", "", "",
                                      "=============== PIPES ===============", "",
                                      ">>>>> Pipe " + p1.NumberAndName(false, 2, false) + " <<<<<", "First line",
                                      "second line", "", "", "================ JUNCTIONS ===============", "",
                                      ">>>>> Junction 2  (Split) <<<<<", "", "after a blank line"}));

  // The fittings table keeps only the columns in use: pipe, total, additional K, area change,
  // the elbow.
  const ui::FlexGrid& losses = md.GRD_PipeLossInput;
  ASSERT_EQ(losses.cols(), 5);
  EXPECT_EQ(losses.textMatrix(0, 0), "Pipe");
  EXPECT_EQ(losses.textMatrix(0, 1), "Total K");
  EXPECT_EQ(losses.textMatrix(0, 2), "Additional K");
  EXPECT_EQ(losses.textMatrix(0, 3), "Area Change");
  EXPECT_EQ(losses.textMatrix(0, 4), "Elbow/Bend\r\nStandard Elbow");
  ASSERT_EQ(losses.rows(), 3);
  float elbowK = 0.0f;
  const std::string elbowCell = INPUTMOD::GetLossCellText(p1, INPUTMOD::LossColumns[4], elbowK);
  ASSERT_GT(elbowK, 0.0f);
  EXPECT_EQ(elbowCell.rfind("2 (", 0), 0u);
  EXPECT_EQ(losses.textMatrix(1, 0), "1");
  EXPECT_EQ(losses.textMatrix(1, 2), "(1.2)");
  EXPECT_EQ(losses.textMatrix(1, 3), "");
  EXPECT_EQ(losses.textMatrix(1, 4), elbowCell);
  EXPECT_NEAR(std::stod(losses.textMatrix(1, 1)), elbowK + 1.2, 0.006);
  EXPECT_EQ(losses.textMatrix(2, 0), "2");
  EXPECT_EQ(losses.textMatrix(2, 3), "2 (0.5)");  // the area change's K holds its quantity once
  EXPECT_EQ(losses.textMatrix(2, 1), "0.5");
  EXPECT_EQ(std::get<std::int32_t>(losses.rowData(2)), p2.PipeIndex);
  // Every fittings column is centred at the top; the pipe numbers sit centred at the bottom.
  for (int c = 0; c < losses.cols(); ++c) EXPECT_EQ(Aligned(losses, 0, c), ui::AlignCenterTop) << c;
  EXPECT_EQ(Aligned(losses, 1, 1), ui::AlignCenterTop);
  EXPECT_EQ(Aligned(losses, 2, 0), ui::AlignCenterBottom);

  // Style 2: the rising pipe only, its rows the running length, each segment and its end elevation.
  const ui::FlexGrid& elev = md.GRD_PipeElevation;
  ASSERT_EQ(elev.rows(), 5);
  EXPECT_EQ(elev.textMatrix(1, 0), p1.NumberAndName(true, 1, true));
  EXPECT_EQ(elev.textMatrix(2, 1), "0");
  EXPECT_EQ(elev.textMatrix(2, 2), "n/a");
  EXPECT_EQ(elev.textMatrix(2, 3), "10");
  EXPECT_EQ(elev.textMatrix(4, 1), "100");
  EXPECT_EQ(elev.textMatrix(4, 2), "60");
  EXPECT_EQ(elev.textMatrix(4, 3), "25");
  // Headings centred at the bottom, the pipe's units centred, the numbers to the right.
  for (int c = 1; c <= 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(Aligned(elev, 0, c), ui::AlignCenterBottom);
    EXPECT_EQ(Aligned(elev, 1, c), ui::AlignCenterCenter);
    EXPECT_EQ(Aligned(elev, 2, c), ui::AlignRightCenter);
    EXPECT_EQ(Aligned(elev, 4, c), ui::AlignRightCenter);
  }
  EXPECT_TRUE(INPUTMOD::PipeElevationListed(p2, 3));
  EXPECT_FALSE(INPUTMOD::PipeElevationListed(p2, 2));
  EXPECT_FALSE(INPUTMOD::PipeElevationListed(p1, 0));
  EXPECT_GT(md.TBS_MDPipes.indexOf("Pipe Elevations"), 0);

  // The detail list: the lines of each listed pipe, then a blank entry.
  const std::vector<std::string> detail = ListLines(md.LST_PipeDetail);
  ASSERT_FALSE(detail.empty());
  EXPECT_EQ(detail.back(), " ");

  // A model without time tables says so.
  EXPECT_EQ(ListLines(md.LST_JunctionTransientInput), (std::vector<std::string>{"No transient data"}));
  COMPDATA::ModelDataPrefs.PipeElevStyle = 0;

  // Curve data: no tab unless the preferences ask for it; the list is filled all the same (the
  // printed report reads it), and a model without curves says so.
  EXPECT_EQ(md.TBS_MDJunctions.indexOf("Curve Data"), 0);
  EXPECT_EQ(ListLines(md.LST_JctRawData), (std::vector<std::string>{"No curve data"}));
  COMPDATA::ModelDataPrefs.ShowJctCurveData = 1;
  INPUTMOD::BuildModelDataListing();
  EXPECT_GT(md.TBS_MDJunctions.indexOf("Curve Data"), 0);
  EXPECT_EQ(ListLines(md.LST_JctRawData), (std::vector<std::string>{"No curve data"}));
  EXPECT_EQ(md.TBS_MDPipes.indexOf("Pipe Elevations"), 0);
  // Turned off, the tab goes and takes its list along.
  COMPDATA::ModelDataPrefs.ShowJctCurveData = 0;
  INPUTMOD::BuildModelDataListing();
  EXPECT_EQ(md.TBS_MDJunctions.indexOf("Curve Data"), 0);
  EXPECT_TRUE(ListLines(md.LST_JctRawData).empty());
}

TEST(ModelDataCurveFit, PolynomialLeavesOutZeroTermsAndKeepsSigns) {
  struct Case {
    std::vector<float> constants;
    const char* text;
  };
  const Case cases[] = {
      {{100.0f, 0.0f, -0.002f}, "100 + -0.002 * Q^2"},
      {{0.0f, 1.5f, 0.0f, 2.0f}, " + 1.5 * Q + 2 * Q^3"},
      {{0.0f, 0.0f}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(INPUTMOD::CurvePolynomialText(c.constants, "Q"), c.text) << c.text;
}

}  // namespace

namespace {

TEST_F(ModelDataWindowTest, ModelDataControlChoosesTheListedPipesAndTheDisplay) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  GLOBAL::DataSaved = true;
  h.onModal<InputPreferenceForm>([](InputPreferenceForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Model Data Control");
    EXPECT_EQ(f.BTN_AppDefaults.caption(), GLOBAL::ProductName + " Default");
    EXPECT_TRUE(f.CMB_JunctionTypes.enabled());
    EXPECT_GT(f.LST_JctInputs.listCount(), 0);
    EXPECT_FALSE(f.CHK_DB.enabled());  // no connected database supplies the preferences
    // The three example pipes, all listed; pipe 2 is left out.
    ASSERT_EQ(f.LST_ShowPipes.listCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.LST_ShowPipes.selected(i));
    u.selectTab(f.TAB_Input, 1);
    u.click(f.BTN_SelectPipes[2]);  // invert: none listed
    f.LST_ShowPipes.setSelected(0, true);
    f.LST_ShowPipes.setSelected(2, true);
    u.selectTab(f.TAB_Input, 3);
    EXPECT_FALSE(f.OPT_ShowPipeElev[0].enabled());
    u.click(f.CHK_ShowPipeElev);
    EXPECT_TRUE(f.OPT_ShowPipeElev[0].value());  // ticking the box picks the first style
    u.click(f.OPT_ShowPipeElev[2]);
    u.click(f.CHK_ShowJctRawData);
    u.selectTab(f.TAB_Input, 2);
    f.CMB_DataChangeType.setListIndex(3);
    u.click(f.BTN_OK);
  });
  // The command is on the View menu of the Model Data window.
  h.user().clickTool(main->ABR_Main, 1802);
  h.user().clickTool(main->ABR_Main, 1203);
  h.verifyAllConsumed();
  EXPECT_EQ(Column0(md.GRD_PipeInput), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(COMPDATA::ModelDataPrefs.PipeElevStyle, 3);
  EXPECT_EQ(COMPDATA::ModelDataPrefs.ShowJctCurveData, 1);
  EXPECT_EQ(COMPDATA::ModelDataPrefs.MDChangeType, 3);
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_GT(md.TBS_MDPipes.indexOf("Pipe Elevations"), 0);
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
}

// An elevation style no pipe qualifies for: the listing that turns it on shows the tab, the next
// one takes the empty tab away.
TEST_F(ModelDataWindowTest, AnEmptyPipeElevationTabGoesAtTheNextListing) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    ASSERT_FALSE(INPUTMOD::PipeElevationListed(*GLOBAL::PipeList[static_cast<std::size_t>(p)], 1));
  const auto pressOK = [&](bool tickElevations) {
    h.onModal<InputPreferenceForm>([&](InputPreferenceForm& f, ui::test::User& u) {
      if (tickElevations) {
        u.selectTab(f.TAB_Input, 3);
        u.click(f.CHK_ShowPipeElev);  // the first style: pipes of more than one segment
      }
      u.click(f.BTN_OK);
    });
    h.user().clickTool(main->ABR_Main, 1802);
    h.user().clickTool(main->ABR_Main, 1203);
    h.verifyAllConsumed();
  };
  pressOK(true);
  ASSERT_EQ(COMPDATA::ModelDataPrefs.PipeElevStyle, 1);
  EXPECT_GT(md.TBS_MDPipes.indexOf("Pipe Elevations"), 0);
  EXPECT_EQ(md.GRD_PipeElevation.rows(), 1);
  pressOK(false);
  EXPECT_EQ(COMPDATA::ModelDataPrefs.PipeElevStyle, 1);
  EXPECT_EQ(md.TBS_MDPipes.indexOf("Pipe Elevations"), 0);
  EXPECT_FALSE(md.GRD_PipeElevation.visible());
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
}

TEST_F(ModelDataWindowTest, ScenarioColoursAreAddedOnTopAndRelabelledFromTheBottom) {
  StartOn("Gravity Fed Network.qrl");
  COMPDATA::ModelDataPrefs.MDScenarioColors = {255, 16777215};
  InputPreferenceForm f(h);
  f.show();
  const ui::FlexGrid& g = f.GRD_ScenarioColors;
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), "Ancestor #1");
  EXPECT_EQ(g.textMatrix(2, 0), "Current");
  // The preview: bottom row in the current colour, the two above in the one before it.
  EXPECT_EQ(ui::ToInt(f.GRD_DataChangeFormat.cell(ui::CellProp::BackColor, 3, 0)), 16777215);
  EXPECT_EQ(ui::ToInt(f.GRD_DataChangeFormat.cell(ui::CellProp::BackColor, 1, 0)), 255);

  h.user().selectTab(f.TAB_Input, 2);
  f.AddScenarioColor(0);  // black is kept as 1
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(1, 0), "Ancestor #2");
  EXPECT_EQ(f.ScenarioColors(), (std::vector<std::int32_t>{1, 255, 16777215}));

  // Remove needs a chosen row.
  h.expectMessage("No scenario color selected yet. Please click on a color to select it.", ui::MsgOK);
  h.user().click(f.BTN_RemoveColor[0]);
  h.verifyAllConsumed();
  h.user().clickCell(f.GRD_ScenarioColors, 2, 1);
  h.user().click(f.BTN_RemoveColor[0]);
  EXPECT_EQ(f.ScenarioColors(), (std::vector<std::int32_t>{1, 16777215}));
  EXPECT_EQ(g.textMatrix(1, 0), "Ancestor #1");
  EXPECT_EQ(g.textMatrix(2, 0), "Current");

  h.expectMessage("Are you sure that you want to clear all the colors?", ui::MsgNo);
  h.user().click(f.BTN_RemoveColor[1]);
  EXPECT_EQ(g.rows(), 3);
  h.expectMessage("Are you sure that you want to clear all the colors?", ui::MsgYes);
  h.user().click(f.BTN_RemoveColor[1]);
  EXPECT_EQ(g.rows(), 1);
  f.AddScenarioColor(65280);
  EXPECT_EQ(g.textMatrix(1, 0), "Current");

  // Ctrl+Alt+Up and Down move the current parameter, ticked or not, but never off the ends.
  h.user().selectTab(f.TAB_Input, 0);
  ui::ListBox& params = f.LST_PipeInputs;
  ASSERT_GT(params.listCount(), 4);
  const std::string second = params.list(1);
  const std::int32_t secondId = params.itemData(1);
  const bool secondTicked = params.selected(1);
  params.setListIndex(1);
  h.user().pressKey(f, ui::Key::Up, ui::CtrlMask | ui::AltMask);
  EXPECT_EQ(params.list(0), second);
  EXPECT_EQ(params.itemData(0), secondId);
  EXPECT_EQ(params.selected(0), secondTicked);
  EXPECT_EQ(params.listIndex(), 0);
  h.user().pressKey(f, ui::Key::Up, ui::CtrlMask | ui::AltMask);  // already at the top
  EXPECT_EQ(params.list(0), second);
  const int last = params.listCount() - 2;
  const std::string nextToLast = params.list(last);
  params.setListIndex(last);
  h.user().pressKey(f, ui::Key::Down, ui::CtrlMask | ui::AltMask);  // the last two places stay
  EXPECT_EQ(params.list(last), nextToLast);

  // Cancel gives the parameter selections back.
  const std::int16_t before = GLOBAL::TemplatePipe->NumMDParams();
  h.user().selectTab(f.TAB_Input, 0);
  h.user().click(f.BTN_SelectPipeParameters[1]);
  h.user().click(f.BTN_Cancel);
  EXPECT_NE(f.Cancelled, 0);
  EXPECT_EQ(GLOBAL::TemplatePipe->NumMDParams(), before);
  h.verifyAllConsumed();
  f.unload();
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
}

}  // namespace

namespace {

TEST_F(ModelDataWindowTest, CopyTakesTheActiveGridsSelectionOrTheListsLine) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ui::FlexGrid& pipes = md.GRD_PipeInput;
  ASSERT_EQ(pipes.rows(), 4);
  // Every data row of the first two columns: the header row comes along.
  h.user().clickCell(pipes, 1, 0);
  pipes.selectRange(1, 0, 3, 1);
  main->Dispatch(1103);
  std::string expected;
  for (int r = 0; r <= 3; ++r) expected += pipes.textMatrix(r, 0) + "\t" + pipes.textMatrix(r, 1) + "\r";
  EXPECT_EQ(h.clipboardText(), expected);
  // Part of the rows: no header.
  pipes.selectRange(2, 0, 3, 0);
  main->Dispatch(1103);
  EXPECT_EQ(h.clipboardText(), pipes.textMatrix(2, 0) + "\r" + pipes.textMatrix(3, 0) + "\r");

  // The general list: its current line.
  md.LST_GeneralInput.setListIndex(1);
  md.setActiveControl(&md.LST_GeneralInput);
  main->Dispatch(1103);
  EXPECT_EQ(h.clipboardText(), md.LST_GeneralInput.list(1) + "\r");
  // Anything else copies nothing.
  md.setActiveControl(&md.TBS_MDPipes);
  main->Dispatch(1103);
  EXPECT_EQ(h.clipboardText(), "");

  // A copy is the last edit: the Workspace's undo and redo give way and Undo is offered no more.
  WORKMOD::UndoFlag() = WORKMOD::kUndoDelete;
  WORKMOD::RedoFlag() = -1;
  WORKMOD::UpdateEditMenus();
  ASSERT_NE(PRIMARY::GetToolCaption(1101), "&Undo");
  md.setActiveControl(&md.LST_GeneralInput);
  main->Dispatch(1103);
  EXPECT_EQ(WORKMOD::UndoFlag(), WORKMOD::kUndoCopy);
  EXPECT_EQ(WORKMOD::RedoFlag(), 0);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
}

}  // namespace

namespace {

TEST_F(ModelDataWindowTest, ControlFormatFilesKeepTheDisplaySettings) {
  StartOn("Gravity Fed Network.qrl");
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "ControlFormat";
  fs::create_directories(folder);
  COMPDATA::ModelDataPrefs.PipeElevStyle = 2;
  COMPDATA::ModelDataPrefs.MDChangeType = 2;
  COMPDATA::ModelDataPrefs.MDScenarioColors = {255, 65280};
  InputPreferenceForm f(h);
  f.show();
  h.onFileDialog(ui::SaveDialog).returns((folder / "format.dat").string());
  h.user().click(f.BTN_SaveAsDefaults[1]);
  h.verifyAllConsumed();
  std::ifstream saved(folder / "format.dat", std::ios::binary);
  std::string first;
  std::getline(saved, first);
  EXPECT_EQ(first, GLOBAL::ProductKeyName + " Model Data Preferences\r");

  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
  h.onFileDialog(ui::OpenDialog).returns((folder / "format.dat").string());
  h.user().click(f.BTN_UserDefault[1]);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::ModelDataPrefs.PipeElevStyle, 2);
  EXPECT_EQ(COMPDATA::ModelDataPrefs.MDChangeType, 2);
  EXPECT_EQ(f.ScenarioColors(), (std::vector<std::int32_t>{255, 65280}));  // shown in the window
  EXPECT_EQ(f.CHK_ShowPipeElev.value(), 1);
  EXPECT_TRUE(f.OPT_ShowPipeElev[1].value());

  // A file without the section warns and changes nothing.
  { std::ofstream other(folder / "other.dat", std::ios::binary); other << "[SOMETHING ELSE]\r\nA= 1\r\n"; }
  COMPDATA::ModelDataPrefs.PipeElevStyle = 3;
  h.expectMessage("The specified file does not contain Model Data Preferences", ui::MsgOK);
  EXPECT_FALSE(f.LoadControlFormat((folder / "other.dat").string()));
  EXPECT_EQ(COMPDATA::ModelDataPrefs.PipeElevStyle, 3);
  h.verifyAllConsumed();
  f.unload();
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
}

// A connected database that supplies the preferences: ticking its box and pressing OK takes the
// parameter lists the database holds, as recalling a control format file does.
TEST_F(ModelDataWindowTest, OkWithTheDatabaseTickedKeepsTheDatabasesParameterLists) {
  StartOn("Gravity Fed Network.qrl");
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "ControlFormat";
  fs::create_directories(folder);
  const fs::path saved = folder / "database.dat";
  int defaultCount = 0;
  {
    InputPreferenceForm f(h);
    f.show();
    ASSERT_GT(f.LST_PipeInputs.listCount(), 2);
    for (int i = 0; i < f.LST_PipeInputs.listCount(); ++i) defaultCount += f.LST_PipeInputs.selected(i) ? 1 : 0;
    ASSERT_GT(defaultCount, 1);
    for (int i = 0; i < f.LST_PipeInputs.listCount(); ++i) f.LST_PipeInputs.setSelected(i, i == 0);
    h.onFileDialog(ui::SaveDialog).returns(saved.string());
    h.user().click(f.BTN_SaveAsDefaults[1]);
    h.user().click(f.BTN_Cancel);
    h.verifyAllConsumed();
    f.unload();
  }
  auto connection = std::make_unique<CDatabaseObject>();
  connection->Description = GLOBAL::ProductKeyName + " Model Data Preferences";
  connection->FileName = saved.string();
  connection->SetDBField(9, 2);  // offered, not yet chosen
  COMPDATA::AddDatabaseConnection(std::move(connection));
  const auto selectedCount = [](const InputPreferenceForm& f) {
    int n = 0;
    for (int i = 0; i < f.LST_PipeInputs.listCount(); ++i) n += f.LST_PipeInputs.selected(i) ? 1 : 0;
    return n;
  };
  {
    InputPreferenceForm f(h);
    f.show();
    ASSERT_TRUE(f.CHK_DB.enabled());
    EXPECT_EQ(selectedCount(f), defaultCount);
    h.user().click(f.CHK_DB);
    h.user().click(f.BTN_OK);
    h.verifyAllConsumed();
    f.unload();
  }
  {
    InputPreferenceForm f(h);
    f.show();
    EXPECT_EQ(f.CHK_DB.value(), 1);
    EXPECT_EQ(selectedCount(f), 1);
    EXPECT_TRUE(f.LST_PipeInputs.selected(0));
    f.unload();
  }
  COMPDATA::DatabaseConnections.pop_back();
  --COMPDATA::NumDatabaseConnections;
  COMPDATA::ModelDataPrefs = ModelDataPrefsData();
}

// User Default without a settings file names the missing file and keeps the window's choices.
TEST_F(ModelDataWindowTest, UserDefaultWithoutASettingsFileNamesItAndKeepsTheWindow) {
  StartOn("Gravity Fed Network.qrl");
  fs::remove(GLOBAL::SettingsFilePath);
  InputPreferenceForm f(h);
  f.show();
  h.user().selectTab(f.TAB_Input, 2);
  h.user().click(f.OPT_DisplayType[1]);
  h.expectMessage(GLOBAL::SettingsFilePath +
                      " file not found. Defaults must first be Set before they can be recalled as User defaults.",
                  ui::MsgOK);
  h.user().click(f.BTN_UserDefault[0]);
  h.verifyAllConsumed();
  EXPECT_TRUE(f.OPT_DisplayType[1].value());
  f.unload();
}

TEST_F(ModelDataWindowTest, GeneralSectionNamesTheModelAndItsTeeSettings) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  COMPDATA::OutputControl.AnalysisTitle = "  Gravity feed  ";
  main->SetAnalysisType(1);
  GLOBAL::UserMinFlowSplitTee = -1.0;
  GLOBAL::UseStaticPressureAtDeadTee = 0;
  INPUTMOD::ListGeneralSection();
  std::vector<std::string> lines = ListLines(md.LST_GeneralInput);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
            (std::vector<std::string>{"Title: Gravity feed", "Input File: " + GLOBAL::ModelFilePath, " ",
                                      "Number Of Pipes= 3", "Number Of Junctions= 4", " "}));
  for (const std::string& line : lines) {
    EXPECT_NE(line.rfind("Output File: ", 0), 0u);  // steady state: no time-series file
    EXPECT_NE(line.rfind("User minimum tee flow split", 0), 0u);
  }
  // A time simulation names its output file; a tee split of 0.1 and the dead-tee switch close
  // the list.
  main->SetAnalysisType(0);
  GLOBAL::UserMinFlowSplitTee = 0.1;
  GLOBAL::UseStaticPressureAtDeadTee = 1;
  INPUTMOD::ListGeneralSection();
  lines = ListLines(md.LST_GeneralInput);
  EXPECT_EQ(lines[6].rfind("Output File: ", 0), 0u);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3].rfind("User minimum tee flow split = 0", 0), 0u);
  EXPECT_EQ(lines[lines.size() - 2], " ");
  EXPECT_EQ(lines.back(), "Use static pressure at detailed tees with dead branches");
  GLOBAL::UserMinFlowSplitTee = -1.0;
  GLOBAL::UseStaticPressureAtDeadTee = 0;
}

// With the Model Data window in front, a change in Analysis > Solution Control shows in its
// general listing as soon as OK closes the settings window.
TEST_F(ModelDataWindowTest, SolutionControlChangeIsListedAtOnce) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  main->Dispatch(CMainWindow::kWindowMenuFirstId + CMainWindow::kModelDataWindow);
  ASSERT_EQ(main->PrimaryWindowActive, CMainWindow::kModelDataWindow);
  const auto listed = [&] {
    const std::vector<std::string> lines = ListLines(md.LST_GeneralInput);
    return std::find(lines.begin(), lines.end(), "Global Mass Balance Disabled") != lines.end();
  };
  ASSERT_FALSE(listed());
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) {
    u.selectTab(f.SSTab, 1);
    u.click(f.CHK_NoFlowBalance);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1301);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::SolutionControl.FlowBalance);
  EXPECT_TRUE(listed());
  COMPDATA::SolutionControl.FlowBalance = true;
}

TEST_F(ModelDataWindowTest, GoalSeekListNamesEveryVariableAndGoal) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  CvrkManager& vrk = GLOBAL::VrkManager;
  vrk.ClearAllData();
  INPUTMOD::ListVRKData();
  EXPECT_EQ(ListLines(md.LST_GeneralVRK),
            (std::vector<std::string>{"Total Number of Variables = 0",
                                      "Total Number of Applied, Unlinked Variables In This Scenario = 0",
                                      "Total Number of Goals = 0", "Total Number of Applied Goals In This Scenario = 0",
                                      ""}));
  EXPECT_GE(md.TBS_MDGeneral.indexOf("Goal Seek and Control"), 1);

  const CJctCommon* j1 = nullptr;
  const CJctCommon* j2 = nullptr;
  for (auto& j : GLOBAL::JctList) {
    if (j && j->Number() == 1) j1 = j.get();
    if (j && j->Number() == 2) j2 = j.get();
  }
  ASSERT_TRUE(j1 && j2);
  CvrkVariable* level = vrk.VariableObj(vrk.AddVariable(1, 1));
  level->ObjectType = 2;
  level->Apply = true;
  CvrkVariable* linked = vrk.VariableObj(vrk.AddVariable(7, 0));
  linked->ObjectType = 2;
  linked->Apply = true;
  linked->LinkTag = 1;
  CvrkGoal* pipeGoal = vrk.GoalObj(vrk.AddGoal());
  pipeGoal->ObjectType = 0;
  pipeGoal->Object1Tag = "3";
  pipeGoal->Object1Location = 2;
  pipeGoal->ParameterType = 4;
  pipeGoal->GoalOperator = 1;
  pipeGoal->GoalValue = 50.0f;
  pipeGoal->GoalValueUnits = "psia";
  pipeGoal->Apply = true;
  CvrkGoal* diff = vrk.GoalObj(vrk.AddGoal());
  diff->ObjectType = 1;
  diff->Differential = -1;
  diff->Object1Tag = "9";
  diff->Object2Tag = "2";
  diff->Object2Location = 1;
  diff->ParameterType = 0;
  diff->GoalOperator = 3;
  diff->GoalValue = 2.5f;
  CvrkGoal* sum = vrk.GoalObj(vrk.AddGoal());
  sum->ObjectType = -1;
  sum->Object1Tag = "Loop";
  sum->ParameterType = 0;
  sum->GoalValue = 10.0f;
  INPUTMOD::ListVRKData();
  EXPECT_EQ(ListLines(md.LST_GeneralVRK),
            (std::vector<std::string>{
                "Total Number of Variables = 2",
                "Total Number of Applied, Unlinked Variables In This Scenario = 1",
                "Total Number of Goals = 3",
                "Total Number of Applied Goals In This Scenario = 1",
                "",
                "=============== VARIABLES ===============",
                "",
                "Variable #1",
                "Applied: Yes",
                "Junction: " + j1->NumberAndName(true, 1, false),
                "Parameter: Surface Pressure",
                "",
                "Variable #2",
                "Applied: Yes",
                "Junction: 7 (not in this scenario)",
                "Parameter: Liquid Level",
                "Linked: to Junction " + j1->NumberAndName(true, 1, false),
                "",
                "",
                "================ GOALS ===============",
                "",
                "Goal #1",
                "Applied: Yes",
                "Goal Type: Point",
                "Object Type and ID: Pipe, " + PipeNumbered(3).NumberAndName(true, 1, false) + ", Outlet",
                "Parameter: Pressure Static >= 50 psia",
                "",
                "Goal #2",
                "Applied: No",
                "Goal Type: Differential",
                "Object Type and ID: Branch9 (not in this scenario)",
                "Second Object ID: Branch" + j2->NumberAndName(true, 1, false) + ", Inlet",
                "Parameter: Volumetric Flow Rate <= 2.5",
                "",
                "Goal #3",
                "Applied: No",
                "Goal Type: Point",
                "Object Type and ID: Group Sum, Loop",
                "Parameter: Volumetric Flow Rate = 10",
            }));
  vrk.ClearAllData();
}

TEST(ModelDataScenarioColours, GenerationsTakeTheirColourAndAncestorsRepeat) {
  const std::vector<std::int32_t> saved = COMPDATA::ModelDataPrefs.MDScenarioColors;
  COMPDATA::ModelDataPrefs.MDScenarioColors = {16710616, 12123134, 16777215};
  struct Case {
    const char* path;
    std::int16_t generation;
    std::int32_t colour;
  };
  const Case cases[] = {
      {"Base Scenario/A/B/C", 3, 16777215},  // the current scenario
      {"Base Scenario/A/B", 3, 12123134},    // its parent
      {"Base Scenario/A", 3, 16710616},      // the grandparent
      {"Base Scenario", 3, 12123134},        // further back the ancestor colours repeat
      {"Base Scenario", 0, 16777215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(INPUTMOD::GetScenarioHighlightColor(c.path, c.generation), c.colour);
  }
  COMPDATA::ModelDataPrefs.MDScenarioColors = {255};
  EXPECT_EQ(INPUTMOD::GetScenarioHighlightColor("Base Scenario/A", 1), 255);
  EXPECT_EQ(INPUTMOD::GetScenarioHighlightColor("Base Scenario", 1), -1);
  COMPDATA::ModelDataPrefs.MDScenarioColors.clear();
  EXPECT_EQ(INPUTMOD::GetScenarioHighlightColor("Base Scenario", 0), -1);
  COMPDATA::ModelDataPrefs.MDScenarioColors = saved;
}

TEST_F(ModelDataWindowTest, AncestorRowsListEachGenerationAndMarkWhatChanged) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  const CScenario& base = *sm.ActiveScenario();
  const std::string basePath = base.FullPath();
  ASSERT_TRUE(sm.AddScenario("Winter", basePath, "", 0, 0));
  CScenario& child = *sm.Scenario(sm.GetScenarioIndex(basePath + "/Winter"));
  child.SetPipeLines(std::vector<std::string>(base.ScenarioPipeLines.begin() + 1, base.ScenarioPipeLines.end()));
  child.SetJctLines(std::vector<std::string>(base.ScenarioJctLines.begin() + 1, base.ScenarioJctLines.end()));
  ASSERT_EQ(sm.SetScenario(basePath + "/Winter"), "");
  PipeNumbered(1).SetName("Feed line");
  COMPDATA::ModelDataPrefs.MDDisplayType = 1;
  COMPDATA::ModelDataPrefs.MDChangeType = 1;
  INPUTMOD::BuildModelDataListing();

  const ui::FlexGrid& pipes = md.GRD_PipeInput;
  ASSERT_EQ(pipes.rows(), 7);  // two generations of three pipes
  EXPECT_EQ(pipes.textMatrix(1, 0), basePath + " - 1");
  EXPECT_EQ(pipes.textMatrix(2, 0), "Winter - 1");
  EXPECT_EQ(pipes.textMatrix(6, 0), "Winter - 3");
  // Only the current scenario's row of a block names its pipe.
  EXPECT_EQ(ui::ToDouble(pipes.rowData(1)), 0);
  EXPECT_EQ(ui::ToDouble(pipes.rowData(2)), PipeNumbered(1).PipeIndex);
  // Parent rows light yellow, current rows white; the renamed pipe's name cell is marked.
  int nameCol = -1;
  for (int c = 1; c < pipes.cols(); ++c)
    if (pipes.textMatrix(2, c) == "Feed line") nameCol = c;
  ASSERT_GT(nameCol, 0);
  const int last = pipes.cols() - 1;
  EXPECT_EQ(ui::ToInt(pipes.cell(ui::CellProp::BackColor, 1, last)), 12123134);
  EXPECT_EQ(ui::ToInt(pipes.cell(ui::CellProp::BackColor, 2, nameCol)), COMPDATA::ModelDataPrefs.MDChangeColor);
  EXPECT_EQ(ui::ToInt(pipes.cell(ui::CellProp::BackColor, 4, nameCol)), 16777215);  // pipe 2 unchanged
  // A thick line closes every pipe's block but the last.
  EXPECT_EQ(ui::ToInt(pipes.cell(ui::CellProp::Border, 2, 0)), INPUTMOD::kMDBlockBorder);
  EXPECT_EQ(ui::ToInt(pipes.cell(ui::CellProp::Border, 6, 0)), 0);
  // Junction tables: the last block is closed too.
  const ui::FlexGrid& reservoirs = md.GRD_JctInputGrid[2];
  ASSERT_EQ(reservoirs.rows(), 7);
  EXPECT_EQ(reservoirs.textMatrix(1, 0), "1 - " + basePath);
  EXPECT_EQ(ui::ToInt(reservoirs.cell(ui::CellProp::Border, 6, 0)), INPUTMOD::kMDBlockBorder);
  // A double-click on an ancestor row does nothing.
  md.GRD_PipeInput.select(1, 1);
  md.OnTableDblClick(0, 0);
  h.verifyAllConsumed();
  COMPDATA::ModelDataPrefs.MDDisplayType = 0;
}

TEST_F(ModelDataWindowTest, ViewListLaysOutTheChosenAreas) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_TRUE(md.TBS_MDGeneral.visible());
  struct Case {
    int view;
    bool general, pipes, jcts;
  };
  const Case cases[] = {{2, false, true, false}, {3, false, false, true}, {4, true, false, false},
                        {1, false, true, true}, {0, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    main->PrimaryWindowActive = MDI_Form::kOutputWindow;
    main->ABR_Main.setListIndex(MDI_Form::kModelDataViewChoiceTool, c.view);
    EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
    EXPECT_EQ(md.TBS_MDGeneral.visible(), c.general);
    EXPECT_EQ(md.LST_GeneralInput.visible(), c.general);
    EXPECT_EQ(md.TBS_MDPipes.visible(), c.pipes);
    EXPECT_EQ(md.GRD_PipeInput.visible(), c.pipes);
    EXPECT_EQ(md.TBS_MDJunctions.visible(), c.jcts);
    for (int id = 1240; id <= 1244; ++id) EXPECT_EQ(main->ABR_Main.tool(id)->checked, id == 1240 + c.view) << id;
  }
  // A view of one area gives it the whole window.
  main->ABR_Main.setListIndex(MDI_Form::kModelDataViewChoiceTool, 2);
  EXPECT_EQ(md.PipePane.top, 0);
  EXPECT_GT(md.PipePane.height, md.scaleHeight() * 0.9);
  // The list's own fill raises no view change.
  main->PrimaryWindowActive = MDI_Form::kOutputWindow;
  main->SetupToolbarCombo(MDI_Form::kModelDataWindow);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kOutputWindow);
  EXPECT_EQ(main->ABR_Main.tool(MDI_Form::kModelDataViewChoiceTool)->listIndex, 2);
}

// Choosing a view leaves nothing to undo; a junction tab naming no table keeps what is shown;
// the elevation tab hides the other pipe tables.
TEST_F(ModelDataWindowTest, TabsAndViewsShowTheirTablesAndClearTheUndo) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  WORKMOD::UndoFlag() = 7;
  WORKMOD::UpdateEditMenus();
  ASSERT_TRUE(main->ABR_Main.tool(1101)->enabled);
  main->ABR_Main.setListIndex(MDI_Form::kModelDataViewChoiceTool, 1);
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);
  EXPECT_FALSE(main->ABR_Main.tool(1101)->enabled);
  EXPECT_EQ(main->ABR_Main.tool(1101)->caption, "&Undo");

  // The junction strip: the reservoir table in front, then a tab whose tag is no number.
  h.user().selectTab(md.TBS_MDJunctions, 2);
  ASSERT_TRUE(md.GRD_JctInputGrid[2].visible());
  md.TBS_MDJunctions.tab(md.TBS_MDJunctions.add("Odd", "Odd")).tag = "x";
  h.user().selectTab(md.TBS_MDJunctions, md.TBS_MDJunctions.count());
  EXPECT_TRUE(md.GRD_JctInputGrid[2].visible());

  // The pipe strip's fourth tab.
  COMPDATA::ModelDataPrefs.PipeElevStyle = 3;
  INPUTMOD::BuildModelDataListing();
  INPUTMOD::RefreshModelDataWindow();
  const int elevations = md.TBS_MDPipes.indexOf("Pipe Elevations");
  ASSERT_EQ(elevations, 4);
  EXPECT_FALSE(md.GRD_PipeElevation.visible());
  h.user().selectTab(md.TBS_MDPipes, elevations);
  EXPECT_TRUE(md.GRD_PipeElevation.visible());
  EXPECT_FALSE(md.GRD_PipeInput.visible());
  EXPECT_FALSE(md.GRD_PipeLossInput.visible());
  EXPECT_FALSE(md.LST_PipeDetail.visible());
  COMPDATA::ModelDataPrefs.PipeElevStyle = 0;
  h.verifyAllConsumed();
}

// A model whose pipes have no fittings still shows the fittings table's header under its tab.
TEST_F(ModelDataWindowTest, FittingsTableWithoutFittingsShowsItsHeader) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  const int fittings = md.TBS_MDPipes.indexOf("Pipe Fittings & Losses");
  ASSERT_GT(fittings, 0);
  h.user().selectTab(md.TBS_MDPipes, fittings);
  const ui::FlexGrid& losses = md.GRD_PipeLossInput;
  EXPECT_TRUE(losses.visible());
  ASSERT_EQ(losses.rows(), 1);
  ASSERT_EQ(losses.cols(), 2);
  EXPECT_EQ(losses.textMatrix(0, 0), "Pipe");
  EXPECT_EQ(losses.textMatrix(0, 1), "Total K");
  h.verifyAllConsumed();
}

// A junction type left with no column in Model Data Control gets no table; the columns chosen
// for the other types stay as chosen.
TEST_F(ModelDataWindowTest, ATypeWithNoColumnChosenIsLeftOutAndTheOthersKeepTheirs) {
  StartOn("Pumped Loop With Valves.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_GE(md.TBS_MDJunctions.count(), 3);
  const std::string emptied = md.TBS_MDJunctions.tab(1).caption, narrowed = md.TBS_MDJunctions.tab(2).caption;
  const auto narrowedType = static_cast<std::int16_t>(std::stoi(md.TBS_MDJunctions.tab(2).tag));
  h.onModal<InputPreferenceForm>([&](InputPreferenceForm& f, ui::test::User& u) {
    u.select(f.CMB_JunctionTypes, emptied);
    u.click(f.BTN_SelectJctParameters[1]);  // none
    u.select(f.CMB_JunctionTypes, narrowed);
    u.click(f.BTN_SelectJctParameters[1]);
    f.LST_JctInputs.setSelected(0, true);
    u.click(f.BTN_OK);
  });
  h.user().clickTool(main->ABR_Main, 1203);
  h.verifyAllConsumed();
  EXPECT_LE(md.TBS_MDJunctions.indexOf(emptied + " Table"), 0);
  ASSERT_GT(md.TBS_MDJunctions.indexOf(narrowed + " Table"), 0);
  EXPECT_EQ(md.GRD_JctInputGrid[narrowedType].cols(), 2);
}

TEST_F(ModelDataWindowTest, JunctionTabsFollowTheTypeNames) {
  StartOn("Pumped Loop With Valves.qrl");
  InputForm& md = *main->ModelDataWindow();
  INPUTMOD::BuildModelDataListing();
  std::vector<std::string> captions;
  for (int t = 1; t <= md.TBS_MDJunctions.count(); ++t) captions.push_back(md.TBS_MDJunctions.tab(t).caption);
  ASSERT_GE(captions.size(), 3u);
  EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end() - 1)) << captions[0] << ", " << captions[1];
  EXPECT_EQ(captions.back(), "Transient Data");
}

}  // namespace

namespace {

// A reservoir window opened from its table row goes on with Shift+F5 to the next reservoir,
// which is given time tables there: the Model Data window lists them once the window closes.
TEST_F(ModelDataWindowTest, AJunctionReachedByF5InItsWindowIsListedAnew) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_EQ(ListLines(md.LST_JunctionTransientInput), (std::vector<std::string>{"No transient data"}));
  ASSERT_TRUE(md.GRD_JctInputGrid.exists(2));
  int reservoirTab = 0;
  for (int t = 1; t <= md.TBS_MDJunctions.count(); ++t)
    if (md.TBS_MDJunctions.tab(t).caption.rfind("Reservoir", 0) == 0) reservoirTab = t;
  ASSERT_GT(reservoirTab, 0);
  h.user().selectTab(md.TBS_MDJunctions, reservoirTab);
  const std::string first = md.GRD_JctInputGrid[2].textMatrix(1, 0);
  h.onModal<ReservoirForm>([&first](ReservoirForm& f, ui::test::User& u) {
    u.pressKey(f, ui::Key::F5, ui::ShiftMask);
    ASSERT_NE(f.TXT_JctNumber.text(), first);
    ASSERT_TRUE(f.visible());
    u.selectTab(f.TAB_Specs, 2);
    u.select(f.CMB_TransientModel, "Liquid Surface Elevation");
    u.click(f.Transient.OPT_AbsoluteTransient[1]);
    ui::FlexGrid& table = f.Transient.Transients[0]->GRD_TransientData;
    EXPECT_TRUE(u.editCell(table, 1, 1, "0"));
    EXPECT_TRUE(u.editCell(table, 1, 2, "100"));
    EXPECT_TRUE(u.editCell(table, 2, 1, "60"));
    EXPECT_TRUE(u.editCell(table, 2, 2, "90"));
    u.click(f.BTN_OK);
  });
  h.user().dblClickCell(md.GRD_JctInputGrid[2], 1, 1);
  h.verifyAllConsumed();
  EXPECT_NE(ListLines(md.LST_JunctionTransientInput), (std::vector<std::string>{"No transient data"}));
}


// A click in any of the three general lists leaves nothing on the Workspace to undo; an undone
// edit keeps its redo flag.
TEST_F(ModelDataWindowTest, AClickInAGeneralListLeavesNothingToUndo) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  for (int tab = 1; tab <= 3; ++tab) {
    SCOPED_TRACE(tab);
    h.user().selectTab(md.TBS_MDGeneral, tab);
    ui::ListBox& list = tab == 1 ? md.LST_GeneralInput : tab == 2 ? md.LST_GeneralNotes : md.LST_GeneralVRK;
    ASSERT_TRUE(list.visible());
    WORKMOD::UndoFlag() = 7;
    WORKMOD::RedoFlag() = -1;
    WORKMOD::UpdateEditMenus();
    ASSERT_EQ(main->ABR_Main.tool(1101)->caption, "&Redo Move");
    h.user().click(list);
    EXPECT_EQ(WORKMOD::UndoFlag(), 0);
    EXPECT_EQ(WORKMOD::RedoFlag(), -1);
    EXPECT_EQ(main->ABR_Main.tool(1101)->caption, "&Undo");
    EXPECT_FALSE(main->ABR_Main.tool(1101)->enabled);
  }
  WORKMOD::RedoFlag() = 0;
  h.verifyAllConsumed();
}

// A pipe's window opened from the fittings table and closed without a new number lists the pipe
// tables again with the pipe's own row of the pipe table current.
TEST_F(ModelDataWindowTest, APipeFromTheFittingsTableKeepsItsRowInThePipeTable) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ui::FlexGrid& losses = md.GRD_PipeLossInput;
  ui::FlexGrid& pipes = md.GRD_PipeInput;
  // The last pipe of the table given a total K of 2.5 in its window: the fittings table lists it.
  const int pipeRow = pipes.rows() - 1;
  ASSERT_GT(pipeRow, 1);
  const std::int32_t index = ui::ToInt(pipes.rowData(pipeRow));
  h.onModal<PipeForm>([](PipeForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabFittings);
    u.type(f.TXT_TotalLosses, "2.5");
    u.click(f.BTN_OK);
  });
  h.user().dblClickCell(pipes, pipeRow, 1);
  h.verifyAllConsumed();
  ASSERT_EQ(losses.rows(), 2);
  ASSERT_EQ(ui::ToInt(losses.rowData(1)), index);
  // Another row of the pipe table current, then the pipe opened from the fittings table.
  h.user().clickCell(pipes, 1, 1);
  ASSERT_EQ(pipes.row(), 1);
  h.onModal<PipeForm>([](PipeForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  h.user().selectTab(md.TBS_MDPipes, md.TBS_MDPipes.indexOf("Pipe Fittings & Losses"));
  h.user().dblClickCell(losses, 1, 1);
  h.verifyAllConsumed();
  EXPECT_EQ(pipes.row(), pipeRow);
}

// A junction given a new number in its window, opened from its table, moves in that table's
// order: every junction table is listed anew from the top, the one of another type too.
TEST_F(ModelDataWindowTest, ARenumberedJunctionListsEveryJunctionTableFromTheTop) {
  StartOn("Gravity Fed Network.qrl");
  InputForm& md = *main->ModelDataWindow();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_TRUE(md.GRD_JctInputGrid.exists(1));
  ASSERT_TRUE(md.GRD_JctInputGrid.exists(2));
  ui::FlexGrid& branches = md.GRD_JctInputGrid[1];
  ui::FlexGrid& reservoirs = md.GRD_JctInputGrid[2];
  ASSERT_EQ(reservoirs.rows(), 4);
  const auto showTable = [&](const std::string& type) {
    for (int t = 1; t <= md.TBS_MDJunctions.count(); ++t)
      if (md.TBS_MDJunctions.tab(t).caption.rfind(type, 0) == 0) h.user().selectTab(md.TBS_MDJunctions, t);
  };
  showTable("Reservoir");
  const int top = reservoirs.row();  // where a table listed from the top stands
  ASSERT_NE(top, 3);
  h.user().clickCell(reservoirs, 3, 1);
  ASSERT_EQ(reservoirs.row(), 3);
  showTable("Branch");
  ASSERT_EQ(branches.textMatrix(1, 0), "2");
  h.onModal<BranchForm>([](BranchForm& f, ui::test::User& u) {
    u.type(f.TXT_JctNumber, "12");
    u.click(f.BTN_OK);
  });
  h.user().dblClickCell(branches, 1, 1);
  h.verifyAllConsumed();
  EXPECT_EQ(branches.textMatrix(1, 0), "12");
  EXPECT_EQ(reservoirs.row(), top);
}


}  // namespace
