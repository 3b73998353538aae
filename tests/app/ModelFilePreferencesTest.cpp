// The toolbox, workspace, model data and font sections of a model file written by hand (not by
// the program's writer) open through File Open, and the model saved again keeps them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" line ends, which the heading and key searches below depend on. A
// file that can't be opened gives an empty text.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces the section under heading (its lines up to the next heading) by the given lines.
std::string ReplaceSection(const std::string& text, const std::string& heading, const std::string& lines) {
  // The line end is part of the search, so a longer line that merely starts with the heading
  // doesn't match.
  const std::size_t start = text.find(heading + "\r\n");
  EXPECT_NE(start, std::string::npos) << heading;
  const std::size_t body = start + heading.size() + 2;
  // Another heading must follow the section. The match begins at the line end before its bracket,
  // so skipping two characters below makes the kept rest start at "[".
  const std::size_t end = text.find("\r\n[", body);
  return text.substr(0, body) + lines + " \r\n" + text.substr(end + 2);
}

// Runs the whole program on a harness: each test edits the text of a shipped example, opens it
// through the menu dispatch and checks the preferences held in static data.
class ModelFilePreferencesTest : public ProjectFixture {
 protected:
  // Message routing and the settings file come before the program starts, so startup already uses
  // both. The empty argument starts it without a model file.
  void SetUp() override {
    ProjectFixture::SetUp();
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "model-preferences";
    fs::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
  }
  // The main window goes first, then the model. The toolbox and workspace preferences are static
  // and outlive the fixture, so their defaults are loaded again for the next test.
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::LoadToolboxPrefDefaults();
    COMPDATA::LoadWorkspacePrefDefaults();
    ProjectFixture::TearDown();
  }
  // The save question is queued only when there are unsaved changes, because verifyAllConsumed
  // fails on an expectation that nothing used up. The dialog's answer must be queued before the
  // command that asks for it.
  void Open(const fs::path& file) {
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    main->Dispatch(1001);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
  }
  // Shared by both openings, so the saved copy must give exactly what the hand-written file gave.
  // The toolbox array is indexed by tool code: ToolsUsed=17,2,1 puts code 17 at position 1, with
  // the first icon (7) and first rotation (2).
  void ExpectSettingsOfTheHandWrittenFile() {
    const auto& tools = COMPDATA::JctIconSettings;
    EXPECT_EQ(tools[17].Position, 1);
    EXPECT_EQ(tools[17].Icon, 7);
    EXPECT_EQ(tools[17].IconRotation, 2);
    EXPECT_EQ(tools[2].Position, 2);
    EXPECT_EQ(tools[1].Position, 3);
    EXPECT_EQ(tools[9].Position, -1);  // in the not-used list
    EXPECT_EQ(tools[9].IconRotation, 1);
    EXPECT_EQ(tools[3].Position, 4);  // left out of both lists: after the listed ones, by code
    EXPECT_EQ(tools[1].ShowShortcutButton, 0);
    const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
    // Written as "PipeColor = 255": a blank before the equals sign must not hide the key.
    EXPECT_EQ(w.PipeColor, 255);
    EXPECT_EQ(w.GridSize, 4);
    EXPECT_EQ(w.JunctionSize, 150);
    EXPECT_EQ(w.LabelFontName, "Courier New");
    EXPECT_EQ(w.LabelFontSize, 10.5f);
    EXPECT_EQ(w.FlowSymbols[0], '>');
    const ModelDataPrefsData& m = COMPDATA::ModelDataPrefs;
    EXPECT_EQ(m.MDChangeType, 2);
    EXPECT_EQ(m.MDChangeColor, 4210752);
    // The file holds "2,255,65280"; the leading 2 is the count of colors and not a color itself.
    EXPECT_EQ(m.MDScenarioColors, (std::vector<std::int32_t>{255, 65280}));
    EXPECT_EQ(m.ShowJctCurveData, 1);
    EXPECT_EQ(GLOBAL::PrintFontName, "Courier New");
    EXPECT_EQ(GLOBAL::PrintFontSize, 12.0f);
    EXPECT_EQ(GLOBAL::PrintFontBold, -1);
  }

  // Declared before the main window, which is run on it and so must be destroyed first.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path scratch;
};

TEST_F(ModelFilePreferencesTest, HandWrittenSectionsOpenAndTravelWithTheModel) {
  const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  std::string text = ReadText(examples / "Gravity Fed Network.qrl");
  text = ReplaceSection(text, "[TOOLBOX PREFERENCES]",
                        "NumberOfToolsUsed=3\r\nToolsUsed=17,2,1\r\nToolIcons=7,5,8\r\nToolIconRotation=2,0,0\r\n"
                        "NumberOfToolsNotUsed=1\r\nToolsNotUsed=9\r\nToolsNotUsedIcons=6\r\n"
                        "ToolsNotUsedIconRotation=1\r\nShowShortcutButton=0\r\nShowShortcutLabel=0\r\n");
  text = ReplaceSection(text, "[WORKSPACE PREFERENCES]",
                        "PipeColor = 255\r\nGridSize=4\r\nJunction Size=150\r\nWorkspace Font Name=Courier New\r\n"
                        "Workspace Font Size=10.5\r\nInflow=>\r\n");
  text = ReplaceSection(text, "[MODEL DATA PREFERENCES]",
                        "MDDisplayType=0\r\nMDScenario Colors=2,255,65280\r\nMDChangeType=2\r\n"
                        "MDChangeColor=4210752\r\nPipeElevStyle=0\r\nShowJctCurveData=1\r\n");
  text = ReplaceSection(text, "[FONT PREFERENCES]",
                        "Font Name=Courier New\r\nFont Size=12\r\nFont Bold=-1\r\nFont Italic=0\r\n");
  const fs::path hand = scratch / "Hand.qrl";
  // The temporary stream closes at the end of this statement, so the text is fully on disk before
  // the model is opened.
  std::ofstream(hand, std::ios::binary) << text;

  Open(hand);
  // Stops here if the file didn't open, since the settings checked next would then belong to
  // something else.
  ASSERT_EQ(GLOBAL::ModelFileName, "Hand.qrl");
  ExpectSettingsOfTheHandWrittenFile();

  // Saved under another name, the sections hold the entries and open to the same settings.
  const fs::path saved = scratch / "Saved.qrl";
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  main->Dispatch(1005);
  const std::string written = ReadText(saved);
  // The leading line end ties each key to the start of a line; without it "ToolsUsed=" would also
  // match inside "NumberOfToolsUsed=". The comma after 17,2,1 is expected because the tools named
  // in neither list are written after them.
  for (const char* line : {"\r\nToolsUsed=17,2,1,", "\r\nToolsNotUsed=9\r\n", "\r\nWorkspace Font Name=Courier New\r\n",
                           "\r\nMDChangeColor= 4210752\r\n", "\r\nFont Name= Courier New\r\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line;
  }
  // Without these resets, values left from the first opening could satisfy the second round of
  // checks even if the saved sections were not read.
  COMPDATA::LoadToolboxPrefDefaults();
  COMPDATA::LoadWorkspacePrefDefaults();
  COMPDATA::ModelDataPrefs = ModelDataPrefsData{};
  Open(saved);
  ExpectSettingsOfTheHandWrittenFile();
}

// A damaged toolbox list (a code without a tool, a field that is not a number, a repeat) still puts
// the tools in places without gaps: the saved model lists every tool once, in that order.
TEST_F(ModelFilePreferencesTest, DamagedToolboxListLeavesNoEmptyPlace) {
  const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  std::string text = ReadText(examples / "Gravity Fed Network.qrl");
  // Of 17,23,x,17,2 only 17 and 2 keep a place: 23 has no tool, x is no number and the second 17
  // is a repeat. In the not-used list 24 has no tool, which leaves 9.
  text = ReplaceSection(text, "[TOOLBOX PREFERENCES]",
                        "NumberOfToolsUsed=5\r\nToolsUsed=17,23,x,17,2\r\nToolIcons=7,1,1,1,5\r\n"
                        "ToolIconRotation=0,0,0,0,0\r\nNumberOfToolsNotUsed=2\r\nToolsNotUsed=24,9\r\n"
                        "ToolsNotUsedIcons=1,6\r\nToolsNotUsedIconRotation=0,1\r\n");
  const fs::path hand = scratch / "Damaged.qrl";
  std::ofstream(hand, std::ios::binary) << text;
  Open(hand);
  ASSERT_EQ(GLOBAL::ModelFileName, "Damaged.qrl");

  const fs::path saved = scratch / "DamagedSaved.qrl";
  h.onFileDialog(ui::SaveDialog).returns(saved.string());
  main->Dispatch(1005);
  const std::string written = ReadText(saved);
  // After 17 and 2 come the tools in neither list, in code order. Code 9 is absent between 8 and
  // 10 because it stands in the not-used list.
  for (const char* line : {"\r\nToolsUsed=17,2,1,3,4,5,6,7,8,10,11,12,13,14,15,16,18,19,20,21,27\r\n",
                           "\r\nToolsNotUsed=9\r\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line;
  }
}

}  // namespace
