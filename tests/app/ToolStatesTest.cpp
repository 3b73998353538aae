// The main window's tool states: the visibility and enabled rules of each primary window with
// and without results and selection, the window-specific settings (Delete caption, view-choice
// check, Window-menu check) and the refinement from the selection and the clipboard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/InputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

constexpr int kLeave = -1;

class ToolStatesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
  }
  void TearDown() override {
    main.reset();
    COMPDATA::OutputControl.ResultsShown = false;
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  void Start(const std::string& example = std::string()) {
    test_support::WriteSettingsWithoutStartupTip();
    if (example.empty()) {
      main = StartForm::Run(h, "");
    } else {
      const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "ModelData";
      fs::create_directories(folder);
      const fs::path copy = folder / example;
      const fs::path source = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / example;
      fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
      main = StartForm::Run(h, "\"" + copy.string() + "\"");
    }
    ASSERT_TRUE(main);
    // Window positions saved by an earlier test may have left the Model Data window minimized.
    if (main->ModelDataWindow()) main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
  }
  // Selects the first pipes and junctions of the model (by slot) and nothing else.
  static void Select(int pipes, int jcts) {
    for (auto& p : GLOBAL::PipeList)
      if (p && p->PipeIndex > 0) p->Selected = false;
    for (auto& j : GLOBAL::JctList)
      if (j) j->Selected = false;
    for (std::size_t i = 1; i < GLOBAL::PipeList.size() && pipes > 0; ++i)
      if (auto& p = GLOBAL::PipeList[i]; p && p->PipeIndex > 0) p->Selected = (pipes-- > 0);
    for (std::size_t i = 1; i < GLOBAL::JctList.size() && jcts > 0; ++i)
      if (auto& j = GLOBAL::JctList[i]) j->Selected = (jcts-- > 0);
    WORKMOD::SelectAllShownObjects();
  }
  struct Row {
    int id;
    int visible, enabled;  // 1 shown/enabled, 0 hidden/disabled, kLeave untouched
  };
  // Sets each tool to the opposite of what its rule should give (false where the rule leaves
  // it), updates for the window and checks the outcome.
  void Check(int window, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
      ASSERT_NE(main->ABR_Main.tool(r.id), nullptr) << r.id;
      main->ABR_Main.setToolVisible(r.id, r.visible == 0);
      main->ABR_Main.setEnabled(r.id, r.enabled == 0);
    }
    main->UpdateToolStates(window);
    for (const Row& r : rows) {
      SCOPED_TRACE("window " + std::to_string(window) + ", tool " + std::to_string(r.id));
      const ui::Tool& t = *main->ABR_Main.tool(r.id);
      EXPECT_EQ(t.visible, r.visible == 1);
      EXPECT_EQ(t.enabled, r.enabled == 1);
    }
  }
  Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(ToolStatesTest, EmptyModelDisablesTheObjectToolsInEveryWindow) {
  Start();
  ASSERT_EQ(GLOBAL::NumPipes + GLOBAL::NumJcts, 0);
  for (int window = MDI_Form::kWorkspaceWindow; window <= MDI_Form::kVisualReportWindow; ++window) {
    SCOPED_TRACE(window);
    main->UpdateToolStates(window);
    for (int id : {1107, 1215, 1212, 1116, 400}) EXPECT_FALSE(main->ABR_Main.tool(id)->enabled) << id;
    EXPECT_TRUE(main->ABR_Main.tool(1212)->visible);
    EXPECT_TRUE(main->ABR_Main.tool(1800 + window)->checked);
    for (int other = 1801; other <= 1805; ++other) {
      if (other != 1800 + window) {
        EXPECT_FALSE(main->ABR_Main.tool(other)->checked) << other;
      }
    }
    EXPECT_EQ(main->MenuIndex, window);
  }
}

TEST_F(ToolStatesTest, WorkspaceRulesFollowTheSelection) {
  Start("Pumped Loop With Valves.qrl");
  ASSERT_GE(GLOBAL::NumPipes, 2);
  ASSERT_GE(GLOBAL::NumJcts, 1);
  const int w = MDI_Form::kWorkspaceWindow;

  SCOPED_TRACE("nothing selected");
  Select(0, 0);
  Check(w, {{1003, 0, 0},      // Import Graph Data: Graph Results only
            {1006, 0, 0},      // Save Output: Output only
            {1011, 1, kLeave}, // Merge
            {1012, kLeave, 1}, // Print
            {1102, 1, 0},      // Cut: nothing selected
            {1107, 1, 1},      // Select All: the model has objects
            {1109, 1, 0},      // Select Flow Path
            {1119, 0, 1},      // Create Annotation: shown only in the Visual Report
            {1208, 0, 0},      // Show Data
            {1250, 1, 0},      // Set Bookmark
            {1406, kLeave, 0}, // Link Selected Pipes
            {1605, 1, 0},      // Align
            {1608, 1, 0},      // Lock Object
            {1619, 1, 1},      // Show Grid
            {1228, 0, 0},      // Cost Summary
            {200, 1, 0},       // toolbar Align
            {301, 1, 0},       // Open Pipe/Jct Window
            {700, 1, 0}});     // Zoom 100 at 100 percent

  SCOPED_TRACE("one pipe selected");
  Select(1, 0);
  Check(w, {{1102, 1, 1}, {1109, 1, 1}, {1250, 1, 1}, {1406, kLeave, 0}, {1603, 1, 0},
            {1609, 1, 1}, {1610, 1, 1}, {1672, 1, 1}, {1501, 1, 0}, {301, 1, 1}, {200, 1, 1}});

  SCOPED_TRACE("two pipes and a junction selected");
  Select(2, 1);
  Check(w, {{1250, 1, 0}, {1406, kLeave, 1}, {1603, 1, 0}, {1609, 1, 0}, {1672, 1, 0},
            {1673, 1, 1}, {301, 1, 0}, {1130, 1, 1}});

  SCOPED_TRACE("one junction selected");
  Select(0, 1);
  const bool volumeBalance = GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::SelectedJcts[1])]->JctType == 19;
  Check(w, {{1603, 1, 1}, {1610, 1, 0}, {1120, 1, 0}, {1501, 1, volumeBalance ? 0 : 1}});
}

// The four Select Flow Path commands differ only in what they select; their tool tips say which.
TEST_F(ToolStatesTest, SelectFlowPathCommandsSayWhatTheySelect) {
  Start();
  const std::pair<int, const char*> tips[] = {
      {1130, "Selects all pipes in the flow path"},
      {1131, "Selects all junctions in the flow path"},
      {1132, "Selects all pipes and junctions in the flow path, excluding endpoint junctions"},
      {1133, "Selects all pipes and junctions in the flow path, including endpoint junctions"}};
  for (const auto& [id, tip] : tips) {
    ASSERT_NE(main->ABR_Main.tool(id), nullptr) << id;
    EXPECT_EQ(main->ABR_Main.tool(id)->description, tip) << id;
  }
}

TEST_F(ToolStatesTest, ModelDataAndOutputRulesFollowTheResults) {
  Start("Pumped Loop With Valves.qrl");
  Select(1, 1);
  for (bool results : {false, true}) {
    SCOPED_TRACE(results ? "with results" : "without results");
    COMPDATA::OutputControl.ResultsShown = results;
    const int r = results ? 1 : 0;
    Check(MDI_Form::kModelDataWindow,
          {{1102, 0, kLeave},  // Cut hidden
           {1103, 1, 1},       // Copy: the window is not minimized
           {1105, 0, 0},       // Delete hidden
           {1113, 1, 1},       // Global Pipe Edit
           {1028, 1, kLeave},  // Save Model Data to File
           {1006, 0, 0},       // Save Output
           {1208, 1, 1},       // Show Data
           {1240, 1, 1},       // a view choice
           {1602, 0, 0},       // Sort Table By
           {1115, 0, r},       // Transfer Results to Initial Guesses
           {1219, 0, 0},       // Zoom In
           {416, 1, kLeave},   // the window's view list
           {417, 0, kLeave},
           {400, 1, 1}});
    // Copy of a minimized Model Data window is disabled.
    main->ModelDataWindow()->setWindowState(ui::WindowState::Minimized);
    Check(MDI_Form::kModelDataWindow, {{1103, 1, 0}});
    main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
    Check(MDI_Form::kOutputWindow,
          {{1103, 1, r}, {1006, 1, r}, {1010, 1, r}, {1012, kLeave, r}, {1208, 1, r}, {1210, 1, r},
           {1222, 1, r}, {1602, 1, r}, {1204, 0, r}, {1113, 0, 0}, {416, 0, kLeave}, {417, 1, kLeave},
           {1107, 0, 1}, {1250, 0, 0}});
  }
}

TEST_F(ToolStatesTest, GraphAndVisualReportHaveNoGraphOrContentYet) {
  Start("Pumped Loop With Valves.qrl");
  COMPDATA::OutputControl.ResultsShown = true;
  Check(MDI_Form::kGraphWindow, {{1003, 1, 0}, {1008, 1, 0}, {1103, 1, 0}, {1122, 1, 0}, {1705, 1, 0},
                                 {1012, kLeave, 1}, {1204, 1, 1}, {1105, 0, 0}, {412, 0, kLeave}});
  Check(MDI_Form::kVisualReportWindow, {{1103, 0, 0}, {1105, 1, 0}, {1017, 1, 0}, {1012, kLeave, 0},
                                        {1119, 1, 0}, {1219, 1, 0}, {1220, 1, 0}, {413, 1, kLeave},
                                        {471, 1, kLeave}, {412, 0, kLeave}, {700, 1, 0}});
}

TEST_F(ToolStatesTest, JunctionTypeEditEntriesFollowTheTypesInTheModel) {
  Start("Pumped Loop With Valves.qrl");
  int present = 0, absent = 0;
  for (int type = 1; type <= 21; ++type) {
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] > 0 && present == 0) present = type;
    if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] == 0 && absent == 0) absent = type;
  }
  ASSERT_NE(present, 0);
  ASSERT_NE(absent, 0);
  for (int window : {MDI_Form::kWorkspaceWindow, MDI_Form::kModelDataWindow}) {
    Check(window, {{1150 + present, 1, 1}, {1150 + absent, 0, 0}, {1150, 1, 1}, {1114, 1, 1}});
  }
  Check(MDI_Form::kOutputWindow, {{1150 + present, 0, 0}, {1150, 0, 0}});
  // Suggest Pump wants results and a pump.
  COMPDATA::OutputControl.ResultsShown = true;
  Check(MDI_Form::kOutputWindow, {{1512, 1, COMPDATA::JctTypeCounts[17] > 0 ? 1 : 0}});
}

TEST_F(ToolStatesTest, ZoomToolsStopAtTheirLimits) {
  Start("Pumped Loop With Valves.qrl");
  struct Case {
    float zoom;
    int zoomIn, zoomOut, zoom100;
  };
  for (const Case& c : {Case{1.0f, 1, 1, 0}, Case{2.0f, 0, 1, 1}, Case{1.99f, 1, 1, 1}, Case{0.02f, 1, 0, 1},
                        Case{0.5f, 1, 1, 1}}) {
    SCOPED_TRACE(c.zoom);
    WORKMOD::SetWorkspaceZoom(static_cast<std::int16_t>(std::lround(100.0f * main->WorkspaceWindow()->Zoom)),
                              static_cast<std::int16_t>(std::lround(100.0f * c.zoom)));
    Check(MDI_Form::kWorkspaceWindow, {{1219, 1, c.zoomIn}, {1220, 1, c.zoomOut}, {700, 1, c.zoom100}});
  }
}

TEST_F(ToolStatesTest, DeleteCaptionAndViewChoiceFollowTheWindow) {
  Start("Pumped Loop With Valves.qrl");
  main->UpdateToolStates(MDI_Form::kVisualReportWindow);
  EXPECT_EQ(main->ABR_Main.tool(1105)->caption, "&Delete Annotation");
  main->UpdateToolStates(MDI_Form::kOutputWindow);
  EXPECT_EQ(main->ABR_Main.tool(1105)->caption, "&Delete Annotation");  // kept, and hidden
  EXPECT_FALSE(main->ABR_Main.tool(1105)->visible);
  main->UpdateToolStates(MDI_Form::kWorkspaceWindow);
  EXPECT_EQ(main->ABR_Main.tool(1105)->caption, "&Delete");

  // The Output window's chosen view is checked in the View menu, as the Model Data window's is.
  for (int window : {MDI_Form::kModelDataWindow, MDI_Form::kOutputWindow}) {
    SCOPED_TRACE(window);
    const int list = window == MDI_Form::kModelDataWindow ? 416 : 417;
    PRIMARY::SetToolValue(list, 2);
    for (int id = 1240; id <= 1244; ++id) main->ABR_Main.setChecked(id, false);
    main->UpdateToolStates(window);
    EXPECT_TRUE(main->ABR_Main.tool(1242)->checked);
  }
}

TEST_F(ToolStatesTest, PasteWantsCopiedNetworkPiecesOnTheClipboard) {
  Start("Pumped Loop With Valves.qrl");
  struct Case {
    const char* clipboard;
    bool enabled;
  };
  for (const Case& c : {Case{"NumberOfJunctions= 2\r\n", true}, Case{"numberofjunctions=1", true},
                        Case{"NumberOfJunction", false}, Case{"some text", false}, Case{"", false}}) {
    SCOPED_TRACE(c.clipboard);
    h.setClipboardText(c.clipboard);
    main->ABR_Main.setEnabled(1104, !c.enabled);
    main->UpdateToolStates(MDI_Form::kWorkspaceWindow);
    EXPECT_EQ(main->ABR_Main.tool(1104)->enabled, c.enabled);
  }
}

TEST_F(ToolStatesTest, ArrangeLockStateFollowsTheSelectedObjects) {
  Start("Pumped Loop With Valves.qrl");
  struct Case {
    int pipes, jcts;
    bool lockFirstPipe;
    int state;
  };
  for (const Case& c : {Case{1, 0, true, 1}, Case{1, 1, false, 0}, Case{0, 0, true, 0}, Case{2, 0, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.pipes) + " pipes, " + std::to_string(c.jcts) + " junctions");
    for (auto& p : GLOBAL::PipeList)
      if (p && p->PipeIndex > 0) p->Locked = false;
    for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i)
      if (auto& p = GLOBAL::PipeList[i]; p && p->PipeIndex > 0) {
        p->Locked = c.lockFirstPipe;
        break;
      }
    Select(c.pipes, c.jcts);
    main->Dispatch(1100);  // a menu header: no command, the lock state follows
    EXPECT_EQ(PRIMARY::GetArrangeLockState(), c.state);
    EXPECT_EQ(main->ABR_Main.tool(1608)->checked, c.state == 1);
  }
}

}  // namespace
