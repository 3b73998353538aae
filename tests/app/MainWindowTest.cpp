// The start-up and the main window: the command line, the File menu's model commands, the
// toolbar layout files and the dispatch of every tool id.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "app/StartForm.h"
#include "app/TipForm.h"
#include "common/CBookmark.h"
#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/units/Units.h"
#include "common/windows/CancelForm.h"
#include "common/windows/InfoForm.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "links/KbaseBuildForm.h"
#include "links/KbaseDeleteForm.h"
#include "links/KbaseEditForm.h"
#include "links/KbaseReadForm.h"
#include "windows/GeneralPreferenceForm.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/pipes/CPipe.h"
#include "output/windows/InputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

TEST(CommandLineArgs, SplitOnlyAtDoubleQuotes) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"", {}},
      {"  \" \"\t\"\" ", {}},
      {"\"/data/My Models/Plant A.qrl\"", {"/data/My Models/Plant A.qrl"}},
      {"a.qrl b.qrl", {"a.qrl b.qrl"}},  // unquoted names stay one argument, blank included
      {"\"p1\" \"m.qrl\"", {"p1", "m.qrl"}},
      {"  x\ty \"z", {"x\ty ", "z"}},
      {"\"1\"\"2\"\"3\"\"4\"\"5\"\"6\"\"7\"\"8\"\"9\"\"10\"\"11\"", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::int16_t count = -1;
    const std::vector<std::string> got = StartForm::GetCommandLineArgs(c.text, count);
    ASSERT_EQ(got.size(), 11u);
    ASSERT_EQ(count, static_cast<std::int16_t>(c.args.size()));
    for (std::size_t i = 0; i < c.args.size(); ++i) EXPECT_EQ(got[i + 1], c.args[i]);
    for (std::size_t i = c.args.size() + 1; i < got.size(); ++i) EXPECT_EQ(got[i], "");
  }
}

TEST(CommandLineArgs, ProgramArgumentsKeepTheirBlanks) {
  const char* argv[] = {"rurevuv", "/m/Plant A.qrl", "second"};
  std::int16_t count = 0;
  const auto args = StartForm::GetCommandLineArgs(StartForm::CommandLineText(3, argv), count);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(args[1], "/m/Plant A.qrl");
  EXPECT_EQ(args[2], "second");
}

class MainWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    StartForm::RouteMessagesTo(h);
    // The model file writer does not fill every preference section yet, and the reader reports
    // each empty one; those notices are answered here, every other box goes to the harness.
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
  // A model file written by the model file writer.
  std::string WriteModel(const std::string& name) {
    const std::string path = (folder / name).string();
    const std::string savedPath = GLOBAL::ModelFilePath, savedName = GLOBAL::ModelFileName;
    GLOBAL::ModelFilePath = path;
    GLOBAL::ModelFileName = name;
    EXPECT_TRUE(DIALOG::WriteModelFile(nullptr, 0, true));
    GLOBAL::ModelFilePath = savedPath;
    GLOBAL::ModelFileName = savedName;
    return path;
  }
  void Start(const std::string& commandLine = {}) {
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, commandLine);
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->loaded());
  }
  Harness h;
  fs::path folder;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(MainWindowTest, StartsUntitledOrWithTheModelOfTheCommandLine) {
  Start();
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Untitled");
  EXPECT_TRUE(main->visible());
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_TRUE(CommonFiles::FileExists(GLOBAL::SettingsFilePath));
  EXPECT_EQ(main->ABR_Main.tool(1907)->caption, "&About " + GLOBAL::AppTitle + "...");
  EXPECT_FALSE(main->ABR_Main.tool(1310)->visible);
  const std::string model = WriteModel("Plant A.qrl");
  main.reset();

  Start("\"" + model + "\"");
  EXPECT_EQ(GLOBAL::ModelFileName, "Plant A.qrl");
  EXPECT_EQ(fs::path(GLOBAL::ModelFilePath), fs::path(model));
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Plant A.qrl");
  main.reset();

  // Two arguments: the cost-estimating link mode with an untitled model.
  Start("\"Project 7\" \"" + model + "\"");
  EXPECT_TRUE(StartForm::CommandLineTwoFiles);
  EXPECT_EQ(StartForm::CommandLineProjectName, "Project 7");
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  h.verifyAllConsumed();
}

TEST_F(MainWindowTest, FileCommandsWalkNewOpenSaveAsCloseAndExit) {
  Start();
  const std::string model = WriteModel("Plant.qrl");

  h.onFileDialog(ui::OpenDialog).returns(model);
  h.user().clickTool(main->ABR_Main, 1002);
  EXPECT_EQ(GLOBAL::ModelFileName, "Plant.qrl");
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Plant.qrl");

  const std::string copy = (folder / "Copy.qrl").string();
  h.onFileDialog(ui::SaveDialog).returns(copy);
  main->Dispatch(1005);
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(GLOBAL::ModelFileName, "Copy.qrl");
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Copy.qrl");

  // New with unsaved changes: Cancel keeps the model, No replaces it by an untitled one.
  GLOBAL::DataSaved = false;
  h.expectMessage("Save changes to 'Copy.qrl'?", ui::MsgCancel);
  main->Dispatch(1001);
  EXPECT_EQ(GLOBAL::ModelFileName, "Copy.qrl");
  EXPECT_FALSE(GLOBAL::DataSaved);
  h.expectMessage("Save changes to 'Copy.qrl'?", ui::MsgNo);
  main->Dispatch(1001);
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Untitled");

  // The saved copy opens again.
  h.onFileDialog(ui::OpenDialog).returns(copy);
  main->Dispatch(1002);
  EXPECT_EQ(GLOBAL::ModelFileName, "Copy.qrl");

  // Closing the window: Cancel keeps it open; Yes saves and closes.
  GLOBAL::DataSaved = false;
  h.expectMessage("Save changes to 'Copy.qrl'?", ui::MsgCancel);
  h.user().close(*main);
  EXPECT_TRUE(main->loaded());
  const auto before = fs::last_write_time(copy);
  fs::last_write_time(copy, before - std::chrono::hours(1));
  h.expectMessage("Save changes to 'Copy.qrl'?", ui::MsgYes);
  h.user().close(*main);
  EXPECT_FALSE(main->loaded());
  EXPECT_GT(fs::last_write_time(copy), before - std::chrono::hours(1));
  EXPECT_TRUE(h.loadedForms().empty());
  main.reset();

  // Exit of a saved model asks nothing and unloads the window.
  Start();
  main->Dispatch(1025);
  EXPECT_FALSE(main->loaded());
  h.verifyAllConsumed();
}

TEST_F(MainWindowTest, ExitCancelledAtTheQuestionKeepsTheWindow) {
  Start();
  GLOBAL::DataSaved = false;
  h.expectMessage("Save changes to 'Untitled'?", ui::MsgCancel);
  main->Dispatch(1025);
  EXPECT_TRUE(main->loaded());
  EXPECT_FALSE(GLOBAL::DataSaved);
  // Yes on an untitled model goes through Save As; cancelling it keeps the window too.
  h.expectMessage("Save changes to 'Untitled'?", ui::MsgYes);
  h.onFileDialog(ui::SaveDialog).cancel();
  main->Dispatch(1025);
  EXPECT_TRUE(main->loaded());
  h.verifyAllConsumed();
}

// What a command can change that the walk below watches, by name.
std::map<std::string, std::string> WatchedState(const MDI_Form& main) {
  return {
      {"analysis kind", std::to_string(main.AnalysisType())},
      {"goal seek", std::to_string(main.vrkAccess)},
      {"slurry", std::to_string(WORKMOD::SlurryModulesAccess)},
      {"align target", std::to_string(main.AlignTarget)},
      {"active window", std::to_string(main.PrimaryWindowActive)},
      {"object status", std::to_string(PRIMARY::IsToolChecked(1211))},
      {"save layout", std::to_string(PRIMARY::IsToolChecked(1635))},
      {"highlight", std::to_string(COMPDATA::InputPrefs.Highlight)},
      {"language", std::to_string(GLOBAL::Language ? GLOBAL::Language->OutputLanguage : -1)},
      {"recent files", std::to_string(GLOBAL::RecentFiles.size() > 1 ? GLOBAL::RecentFiles[1].size() : 0)},
      {"model", GLOBAL::ModelFileName},
  };
}

// The commands that still say "This command is not built yet.", all on the developer menu, which
// a normal run does not show: 2009 and 2010 (tees and wyes replaced by branches: the replacement
// made from an empty record would lose the junction's number, place and connections) and 2020
// (the optimizer keeps no temporary file to delete).
const std::set<int> kUnbuiltCommands = {};

TEST_F(MainWindowTest, EveryToolIdRunsItsCommandOrSaysItIsNotBuilt) {
  Start();
  const bool exeMode = GLOBAL::ExeMode;
  // The watched state each command changes on an empty untitled model (every other command
  // changes none of it: it opens a window, asks, or has nothing to act on).
  const std::map<int, std::set<std::string>> changes = {
      {200, {"align target"}},   {600, {"align target"}},     {1211, {"object status"}},
      {1340, {"analysis kind"}}, {1341, {"analysis kind"}},   {1350, {"goal seek"}},
      {1351, {"goal seek"}},     {1360, {"slurry"}},          {1361, {"slurry"}},
      {1362, {"slurry"}},        {1635, {"save layout"}},     {1711, {"highlight"}},
      {1730, {"language"}},      {1802, {"active window"}},
      {1803, {"active window"}}, {1804, {"active window"}}, {1805, {"active window"}},
  };
  // No recent files: their commands have nothing to open on this walk (they are walked with a
  // list in EditCommandsTest).
  GLOBAL::RecentFiles.assign(5, std::string());
  const std::vector<ui::Tool> tools = main->ABR_Main.tools();
  ASSERT_GT(tools.size(), 250u);
  std::vector<int> ids;
  for (const ui::Tool& t : tools) ids.push_back(t.id);
  ids.push_back(600);  // listed, though no tool of the layout bears it
  ids.push_back(481);  // listed nowhere: runs nothing
  for (int id : ids) {
    if (id == 1002 || id == 1005 || id == 1025) continue;  // dialogs and exit: walked above
    SCOPED_TRACE(id);
    if (id == 1004) h.onFileDialog(ui::SaveDialog).cancel();  // Save of an untitled model
    if (id == 1020) h.onFileDialog(ui::SaveDialog).cancel();  // superfile
    if (id == 1011) h.onFileDialog(ui::OpenDialog).cancel();  // Merge
    if (id == 1026) h.onFileDialog(ui::OpenDialog).cancel();  // spreadsheet change import
    if (id == 1003) h.onFileDialog(ui::OpenDialog).cancel();  // Import Graph Data
    if (id == 1018) h.onFileDialog(ui::OpenDialog).cancel();  // Load Background Picture
    if (id == 1204) h.expectMessage("No output to graph. First run model.", ui::MsgOK);
    // Save Output, Save Output As, Save Model Data to File: their print format window first.
    if (id == 1006 || id == 1007 || id == 1028)
      h.onModalNamed("PrintFormatForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    // The Workspace is active and empty: its print has nothing to draw; the PDF, print special,
    // copy and print content commands ask first, and Export As Picture has nothing to save.
    if (id == 1027) h.onFileDialog(ui::SaveDialog).cancel();
    if (id == 1013 || id == 1117) h.onModalNamed("PrintSpecialForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1209 || id == 1210) h.onModalNamed("PrintFormatForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1014) h.onPrinterDialog().cancel();
    if (id == 1017) h.expectMessage("Nothing to save!", ui::MsgOK);
    if (id == 1634) h.expectMessage("Primary windows position were saved.", ui::MsgOK);
    if (id == 1213 || id == 1305) h.onModalNamed("CheckListForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1302) h.onModalNamed("OutputPreferenceForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1602) h.onModalNamed("SortOutputForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1709) h.onModalNamed("BarCustomizeForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1201) h.onModalNamed("ScenarioMgrForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1015) h.onModalNamed("BatchManagerForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    // The custom zoom: its entry, and a click on either toolbar zoom list.
    if (id == 1235 || id == 412 || id == 413) h.onModalNamed("ZoomForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1205) h.onModalNamed("SizeForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1212 || id == 2010) h.expectMessage("Extended Model Check Completed.", ui::MsgOK);
    // Orthogonal drawing switched on offers its advice on the settings; closed, nothing changes.
    if (id == 1607 || id == 1611 || id == 1616) h.onModalNamed("GeneralOptionsForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1908) h.onModalNamed("InfoForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1225) h.expectMessage("There are no pipe or junction objects on the Workspace.", ui::MsgOK);
    if (id == 1303) h.onModalNamed("SystemPropertiesForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1301) h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
    if (id == 1503 || id == 1508 || id == 1510)
      h.onModalNamed(id == 1503 ? "EditComponentForm" : id == 1508 ? "DatabaseManagerForm" : "ShowDBForm",
                     [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1512) h.onModalNamed("PumpSuggestForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    const std::pair<int, const char*> editorsAndHelp[] = {{1505, "MaterialEditForm"}, {1506, "InsulationEditListForm"},
                                                          {1515, "AddLossEditForm"}, {1504, "FluidEditListForm"}, {1904, "SupportForm"},
                                                          {1509, "CostDatabaseForm"}, {1514, "EnergyCostForm"}, {1016, "BillForm"},
                                                          {1304, "OptimizationControlForm"},
                                                          {1310, "OptimizationControlForm"},
                                                          {1401, "PipeOptimizationForm"},
                                                          {1402, "PumpOptimizationForm"},
                                                          {1403, "ControlValveOptimizationForm"},
                                                          {1404, "GeneralJunctionOptimizationForm"},
                                                          {1405, "OptSummaryForm"},
                                                          {1907, "AboutForm"}, {1909, "InfoForm"},
                                                          {1203, "InputPreferenceForm"}, {1108, "SelectSpecialForm"}, {1215, "FindForm"},
                                                          {1701, "ParameterPreferenceForm"},
                                                          {1702, "WorkspacePreferenceForm"},
                                                          {1703, "ToolboxPreferenceForm"},
                                                          {1206, "WorkspaceDisplayForm"}, {1606, "ScaleWSForm"},
                                                          {1710, "ToolbarForm"},
                                                          {1704, "GeneralPreferenceForm"},
                                                          {1715, "GraphFormattingForm"}};
    for (const auto& [tool, form] : editorsAndHelp)
      if (id == tool) h.onModalNamed(form, [](ui::Form& f, ui::test::User& u) { u.close(f); });
    // Windows not built yet whose commands first say when the model has nothing for them.
    if (id == 1202) h.expectMessage("There are no pipes or junctions to show.", ui::MsgOK);
    if (id == 1224) h.expectMessage("There are no annotations defined.", ui::MsgOK);
    if (id == 1226)
      h.expectMessage("Must have at least one pipe and one junction to open Goal Seek & Control Manager ", ui::MsgOK);
    if (id == 1227) h.expectMessage("There are no pipes or junctions to set costs.", ui::MsgOK);
    if (id == 1252) h.expectMessage("Delete all bookmarks?", ui::MsgCancel);
    if (id == 1190 || id == 1192 || id == 2023)
      h.expectMessage("No pipes or junctions are selected. Cannot renumber.", ui::MsgOK);
    if (id == 1113) h.expectMessage("Cannot open global edit because there are no pipes in the model.", ui::MsgOK);
    if (id == 1149 || (id >= 1150 && id <= 1177))
      h.expectMessage("Cannot open global edit because there are no junctions in the model.", ui::MsgOK);
    if (id == 2024) {
      h.expectMessage(ui::test::StartsWith("There are too many selected junctions"), ui::MsgOK);
      h.expectMessage("Done!", ui::MsgOK);
    }
    // No language file but English is shipped: the other output languages say so.
    if (id >= 1731 && id <= 1736)
      h.expectMessage(ui::test::StartsWith("The following error occurred reading the file"), ui::MsgOK);
    if (id == 1111 || id == 1141 || id == 1142) h.expectMessage("There are no pipes or junctions for a group.", ui::MsgOK);
    if (id == 1140) h.onModalNamed("GroupSelectForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1143) h.expectMessage("There are no groups defined yet. Please create one or more groups first.", ui::MsgOK);
    if (id == 1214) h.expectMessage(ui::test::StartsWith("No flow junctions are currently selected."), ui::MsgOK);
    // The initial-guess commands ask first; declined, they change nothing.
    if (id == 1115) h.expectMessage("Save the current results as the new initial guesses?", ui::MsgCancel);
    if (id == 1116) h.expectMessage("Are you sure you want to clear all initial guesses?", ui::MsgNo);
    const bool built = MDI_Form::IsCommandBuilt(id) || id == 481 || id == 1202 || id == 1224 || id == 1226;
    if (!built) h.expectMessage(MDI_Form::kNotBuiltText, ui::MsgOK);
    const int notBuiltBefore = main->NotBuiltCommandCount;
    // Start from the other choice, so that the command's choice shows.
    if (id == 200) main->AlignTarget = 1612;
    if (id == 1730 && GLOBAL::Language) GLOBAL::Language->OutputLanguage = 3;
    const std::map<std::string, std::string> before = WatchedState(*main);
    main->Dispatch(id);
    h.verifyAllConsumed();
    // Only the commands listed as unbuilt reach the dispatcher's "not built" branch.
    EXPECT_EQ(main->NotBuiltCommandCount - notBuiltBefore, kUnbuiltCommands.count(id) ? 1 : 0);
    EXPECT_EQ(built, kUnbuiltCommands.count(id) == 0);
    const std::map<std::string, std::string> after = WatchedState(*main);
    std::set<std::string> changed;
    for (const auto& [name, value] : after)
      if (before.at(name) != value) changed.insert(name);
    const auto expected = changes.find(id);
    EXPECT_EQ(changed, expected == changes.end() ? std::set<std::string>{} : expected->second);
    ASSERT_TRUE(main->loaded());
    EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
    // Closing the database manager marks the model unsaved, whether or not anything changed; so
    // does turning the icons of the (empty) selection, rebuilding the connections, the extended model check
    // and Load Background Picture even when its dialog is cancelled.
    EXPECT_EQ(GLOBAL::DataSaved,
              id != 1508 && id != 1603 && id != 1604 && id != 2024 && id != 1212 && id != 2010 && id != 1018);
    GLOBAL::DataSaved = true;
  }
  if (GLOBAL::Language) GLOBAL::Language->OutputLanguage = 0;  // the language entries leave English
  GLOBAL::ExeMode = exeMode;                                   // the developer menu's switch
}

TEST_F(MainWindowTest, OlderUserToolbarLayoutIsReplacedByTheBuiltInOne) {
  Start();
  // The shipped layout: every menu, the version tag, the recent files.
  for (const char* band : {"MainMenu", "MenuFile", "MenuEdit", "MenuView", "MenuAnalysis", "MenuOptimization",
                           "MenuDatabase", "MenuArrange", "MenuOptions", "MenuWindow", "MenuHelp", "MenuDeveloper"})
    EXPECT_NE(main->ABR_Main.band(band), nullptr) << band;
  EXPECT_EQ(main->GetBandToolTag(1907, "MenuHelp"), MDI_Form::kDesignedLayoutVersion);
  EXPECT_EQ(main->GetBandToolTag(1907, "MenuFile"), 0);
  main->SetDockableMainMenu(false);
  EXPECT_EQ(main->ABR_Main.band("MainMenu")->flags & 0x100, 0x100);
  main->SetDockableMainMenu(true);
  EXPECT_EQ(main->ABR_Main.band("MainMenu")->flags & 0x100, 0);

  const std::string user = CommonFiles::BuildFilePath("QrlUser7.tb", 8);
  struct Case {
    const char* tag;
    bool kept;
  };
  for (const Case& c : {Case{"701009", false}, Case{"-701010", true}, Case{"x", false}}) {
    SCOPED_TRACE(c.tag);
    main->ABR_Main.addTool(1001, "&New").caption = "Mine";
    main->ABR_Main.tool(1907)->tag = c.tag;
    ASSERT_TRUE(main->ABR_Main.saveLayout(user));
    main->LoadBarLayout();
    EXPECT_EQ(fs::exists(user), c.kept);
    EXPECT_EQ(main->ABR_Main.tool(1001)->caption, c.kept ? "Mine" : "&New");
    std::error_code ignored;
    fs::remove(user, ignored);
  }

  // A user layout that cannot be read gives the built-in layout and is left alone.
  std::ofstream(user) << "not a layout\n";
  main->LoadBarLayout();
  EXPECT_TRUE(fs::exists(user));
  ASSERT_NE(main->ABR_Main.tool(1213), nullptr);
  EXPECT_EQ(main->ABR_Main.tool(1213)->caption, "C&hecklist...");
}

}  // namespace

namespace {

TEST_F(MainWindowTest, CheckListDecidesReadinessByAnalysisKind) {
  Start();
  struct Case {
    std::int32_t analysis;
    std::vector<int> missing;  // items left False
    bool ready, onlyObjects;
  };
  const Case cases[] = {
      {0, {}, true, false},
      {1, {5}, true, false},        // steady state needs no transient control
      {0, {5}, false, false},
      {1, {3, 6}, false, true},     // steady state looks at items 0 to 2 only
      {0, {3, 6}, false, false},
      {0, {3}, false, true},
      {1, {0, 3}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "analysis " << c.analysis << ", missing " << c.missing.size());
    main->SetAnalysisType(c.analysis);
    for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
    for (int i : c.missing) main->SetCheckList_Status(i, false);
    EXPECT_EQ(main->ModelReady(), c.ready);
    EXPECT_EQ(main->SBR_StatusBar.panel(1).picture, c.ready ? "status-16" : "status-15");
    EXPECT_EQ(main->OnlyObjectsIncomplete(), c.onlyObjects);
    EXPECT_EQ(main->SBR_StatusBar.panel(8).visible, c.analysis == 0);
  }
  // Item 3 sits in panel 7 with pictures 7 (not complete) and 8 (complete).
  main->SetCheckList_Status(3, false);
  EXPECT_EQ(main->SBR_StatusBar.panel(7).picture, "status-7");
  main->SetCheckList_Status(3, true);
  EXPECT_EQ(main->SBR_StatusBar.panel(7).picture, "status-8");
  EXPECT_FALSE(main->CheckList_Status(7));
  main->SetCheckList_Status(-1, true);  // ignored
  EXPECT_EQ(MDI_Form::ChecklistPanel(7), 0);
}

// Options > General Preferences: unchecking "Show Status Bar" hides the main window's status bar
// as OK closes the window; checking it again brings the bar back.
TEST_F(MainWindowTest, GeneralPreferencesOkShowsOrHidesTheStatusBar) {
  Start();
  const GeneralPrefsData saved = COMPDATA::GeneralPrefs;
  ASSERT_TRUE(main->SBR_StatusBar.visible());
  for (const bool show : {false, true}) {
    h.onModal<GeneralPreferenceForm>([](GeneralPreferenceForm& f, ui::test::User& u) {
      u.selectTab(f.TAB_Main, 0);
      u.click(f.CHK_StatusBarShow);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1704);
    h.verifyAllConsumed();
    EXPECT_EQ(main->SBR_StatusBar.visible(), show);
  }
  // Unchecking the bar also unchecked its details; the next test starts from the settings it had.
  COMPDATA::GeneralPrefs = saved;
}

TEST_F(MainWindowTest, StatusBarCountsTheSelectionOrTheModel) {
  Start();
  GLOBAL::NumPipes = 5;
  GLOBAL::NumJcts = 4;
  GLOBAL::NumSelectedPipes = 1;
  GLOBAL::NumSelectedJcts = 0;
  main->UpdateStatusBarObjectInfo();
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "1  ");
  EXPECT_EQ(main->PanelToolTip(11), "Selected Pipes on Workspace = 1");
  EXPECT_EQ(main->SBR_StatusBar.panel(12).text, "0  ");
  EXPECT_EQ(main->SBR_StatusBar.panel(11).picture, "status-18");
  main->PrimaryWindowActive = MDI_Form::kOutputWindow;  // the selection counts on the Workspace only
  main->UpdateStatusBarObjectInfo();
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "5  ");
  EXPECT_EQ(main->PanelToolTip(11), "Pipes in Model = 5");
  EXPECT_EQ(main->PanelToolTip(12), "Junctions in Model = 4");

  COMPDATA::GeneralPrefs.ShowStatusBar = 0;  // hidden, no panel touched
  GLOBAL::NumPipes = 9;
  main->UpdateStatusBarObjectInfo();
  EXPECT_FALSE(main->SBR_StatusBar.visible());
  EXPECT_EQ(main->SBR_StatusBar.panel(11).text, "5  ");
  GLOBAL::NumSelectedPipes = 0;
  GLOBAL::NumPipes = 0;
  GLOBAL::NumJcts = 0;

  // A double-click opens the panel's window; panels 1, 8 and 10 to 12 do nothing.
  for (int panel : {1, 8, 10, 11, 12}) main->OnStatusPanelDblClick(panel);
  h.verifyAllConsumed();
  // The optimization panel opens the optimization control window, the cost panel the same
  // window as the cost settings.
  for (int panel : {2, 6}) {
    SCOPED_TRACE(panel);
    h.onModalNamed("OptimizationControlForm", [panel](ui::Form& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), panel == 2 ? "Optimization Control" : "Cost Settings");
      u.close(f);
    });
    main->OnStatusPanelDblClick(panel);
    h.verifyAllConsumed();
  }
  // The scenario panel opens the Scenario Manager.
  h.onModalNamed("ScenarioMgrForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
  main->OnStatusPanelDblClick(9);
  h.verifyAllConsumed();
  // The system properties panel opens the System Properties window.
  h.onModalNamed("SystemPropertiesForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
  main->OnStatusPanelDblClick(5);
  h.verifyAllConsumed();
  // The object status panel switches the object-status display on and off.
  const bool shown = main->ABR_Main.tool(WORKMOD::kShowObjectStatusTool)->checked;
  main->OnStatusPanelDblClick(7);
  EXPECT_NE(main->ABR_Main.tool(WORKMOD::kShowObjectStatusTool)->checked, shown);
  main->OnStatusPanelDblClick(7);
  EXPECT_EQ(main->ABR_Main.tool(WORKMOD::kShowObjectStatusTool)->checked, shown);
  // The solution control and output control panels open their windows.
  h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->OnStatusPanelDblClick(3);
  h.onModalNamed("OutputPreferenceForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
  main->OnStatusPanelDblClick(4);
  h.verifyAllConsumed();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, MatrixLibraryOfAnotherVersionEndsStartUpWhileErrorsAreTrapped) {
  GLOBAL::ExeMode = true;
  EXPECT_TRUE(StartForm::MatrixLibVersionMatches(7, 0, 1008));
  h.expectMessage("One or more application files are corrupted. Please rerun setup.", ui::MsgOK);
  EXPECT_FALSE(StartForm::MatrixLibVersionMatches(7, 0, 1007));
  GLOBAL::ExeMode = false;
  EXPECT_TRUE(StartForm::MatrixLibVersionMatches(7, 0, 1007));
  GLOBAL::ExeMode = true;
  h.verifyAllConsumed();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, FileMenuToolsFollowTheActiveWindow) {
  Start();
  struct Case {
    std::int16_t window;
    bool mergeShown, saveOutputShown, pictureEnabled, checkedOwnEntry;
  };
  const Case cases[] = {{MDI_Form::kWorkspaceWindow, true, false, true, true},
                        {MDI_Form::kOutputWindow, false, true, false, true},
                        {MDI_Form::kVisualReportWindow, false, false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    main->PrimaryWindowActive = c.window;
    main->Dispatch(1000);  // the File menu drops down
    EXPECT_EQ(main->MenuIndex, c.window);
    EXPECT_EQ(main->ABR_Main.tool(1011)->visible, c.mergeShown);
    EXPECT_EQ(main->ABR_Main.tool(1006)->visible, c.saveOutputShown);
    EXPECT_FALSE(main->ABR_Main.tool(1006)->enabled);  // no results yet
    EXPECT_EQ(main->ABR_Main.tool(1017)->enabled, c.pictureEnabled);
    for (int id = 1801; id <= 1805; ++id) EXPECT_EQ(main->ABR_Main.tool(id)->checked, id == 1800 + c.window);
    EXPECT_TRUE(main->ABR_Main.tool(1001)->visible);
    EXPECT_FALSE(main->ABR_Main.tool(1060)->visible);
  }
  // Bill of Materials follows readiness after any command.
  for (int i = 0; i < 7; ++i) main->SetCheckList_Status(i, true);
  main->Dispatch(1207);
  EXPECT_TRUE(main->ABR_Main.tool(1016)->enabled);
  main->SetCheckList_Status(0, false);
  main->Dispatch(1207);
  EXPECT_FALSE(main->ABR_Main.tool(1016)->enabled);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, AutosaveTimerSavesTheModelThroughFileSave) {
  Start();
  const std::string model = WriteModel("Auto.qrl");
  GLOBAL::ModelFilePath = model;
  GLOBAL::ModelFileName = "Auto.qrl";
  fs::last_write_time(model, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const auto before = fs::last_write_time(model);
  GLOBAL::DataSaved = false;
  GLOBAL::AutoSave->SetNumMinuesToAutoSave(2);
  GLOBAL::AutoSave->StartAutoSave();
  h.advance(std::chrono::minutes(1));
  EXPECT_EQ(fs::last_write_time(model), before);
  h.advance(std::chrono::minutes(1));
  EXPECT_GT(fs::last_write_time(model), before);
  EXPECT_TRUE(GLOBAL::DataSaved);
  EXPECT_EQ(main->caption(), GLOBAL::AppTitle + " - Auto.qrl");
  GLOBAL::AutoSave->StopAutoSave();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, StartUpOffersATipAndKeepsItsOwnLimits) {
  IOFILES::SetupGlobalPaths();
  StartForm::SetInitialFileNames();
  COMPDATA::GeneralPrefs.TipAtStartUp = -1;
  ASSERT_TRUE(IOFILES::WriteGeneralPreferences());
  {
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary | std::ios::app);
    out << "[INI Controls]\r\nWin9xIconLimit= 50\r\n";
  }
  bool splashHidden = false;
  h.onModal<TipForm>([&](TipForm& f, ui::test::User& u) {
    EXPECT_FALSE(f.lblTipText.caption().empty());
    splashHidden = true;
    for (ui::Form* form : h.loadedForms())
      if (form->name() == "StartForm") splashHidden = !form->visible();
    u.click(f.cmdOK);
  });
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  h.verifyAllConsumed();
  EXPECT_TRUE(splashHidden);
  for (ui::Form* form : h.loadedForms()) EXPECT_NE(form->name(), "StartForm");
  EXPECT_EQ(GLOBAL::Win9xIconLimit, 200);
  EXPECT_EQ(main->SBR_StatusBar.panel(9).text, "Scenario: " + COMPDATA::ScenarioManager->CurrentPathName());
}

}  // namespace

namespace {

TEST_F(MainWindowTest, GuidesOpenTheDocumentOfTheEntryLastEnteredInItsUnits) {
  Start();
  struct Case {
    int owner, units;
    std::string file;  // empty: no document
  };
  const Case cases[] = {
      {1952, 1961, GLOBAL::ProductNameVersion + " Quick Start SI.pdf"},
      {1910, 1960, GLOBAL::ProductNameVersion + " Quick Start.pdf"},
      {1954, 1961, GLOBAL::ProductNameVersion + " Slurry Modules Guide SI.pdf"},
      {1951, 1960, GLOBAL::ProductNameVersion + " Users Guide.pdf"},
      {1650, 1960, ""},  // an Align entry names no guide: the owner stays the last guide entry
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owner);
    main->GuideMenuOwner = 0;
    main->ABR_Main.MenuItemEnter(*main->ABR_Main.tool(c.owner));
    if (c.file.empty()) {
      EXPECT_EQ(main->GuideMenuOwner, 0);
      EXPECT_EQ(main->MNU_HelpGuide(c.units), "");
      continue;
    }
    EXPECT_EQ(main->GuideMenuOwner, c.owner);
    // The guides are not shipped: the missing file is named.
    h.expectMessage(ui::test::StartsWith("Could not find file: "), ui::MsgOK);
    const std::string path = main->MNU_HelpGuide(c.units);
    EXPECT_EQ(fs::path(path).filename().string(), c.file);
    h.verifyAllConsumed();
  }
  // Without the examples' help file, Show Examples offers the example models to open in English
  // units; they are no SI examples, so in SI units the missing file is named.
  main->ABR_Main.MenuItemEnter(*main->ABR_Main.tool(1906));
  h.onFileDialog(ui::OpenDialog).cancel();
  main->Dispatch(1960);
  h.verifyAllConsumed();
  h.expectMessage("Could not find RurevuvExamples(SI).chm file.", ui::MsgOK);
  main->Dispatch(1961);
  h.verifyAllConsumed();
}

}  // namespace

namespace {

TEST_F(MainWindowTest, StartUpTraceBeginsWithTheMemoryStatusAfterTheControlFileIsRead) {
  const fs::path home = std::getenv("RUREVUV_HOME");
  {
    std::ofstream control(home / "Control.vud", std::ios::binary);
    control << "[CONTROL FLAGS]\r\nGeneralDebugFlag= 4\r\n";
  }
  fs::remove(home / "GeneralDebugFile.txt");
  Start();
  main.reset();
  fs::remove(home / "Control.vud");
  std::ifstream log(home / "GeneralDebugFile.txt", std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_GT(lines.size(), 8u);
  EXPECT_NE(lines[0].find("Total physical memory:"), std::string::npos);
  EXPECT_NE(lines[7].find(" <-> Calling SetInitialFileNames"), std::string::npos);
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  for (const char* absent : {"Calling SetVersionInfo", "Calling SetRegionalSettings", "Calling SetupGlobalPaths"})
    EXPECT_EQ(all.find(absent), std::string::npos) << absent;
  // The start window's own steps, in their order; without a layout of the user's the Workspace
  // is shown.
  std::size_t step = 0;
  for (const char* present : {"Calling CheckNetworkInstallation", "Loading MDI_Form",
                              "Done with MDIForm_Initialize", "Starting MDIForm_Load", "Checking EXE_Mode",
                              "Setup VISUAL_REPORT_WINDOW", "Done with MDIForm_Load", "Loading app icons",
                              "imgLogo.Picture", "Starting to show splash and moving icon", "Calling InitialInfo",
                              "Showing MDI form", "Loading Workspace Form", "Loading Visual Form",
                              "Calling ReadApplicationInitializationFile", "Calling Read_INI_Layout",
                              "Showing Workspace Form", "Unloading Start Form"}) {
    step = all.find(std::string(" <-> ") + present, step);
    EXPECT_NE(step, std::string::npos) << present;
    if (step == std::string::npos) break;
  }
  // The new untitled model's objects are made step by step, each step named before it runs.
  std::size_t at = 0;
  for (const char* step : {"Entered InitializeProjectObjects", "Calling Read_INI_Database", "Calling LoadMDDefaults",
                           "Calling Read_INI_File(1)", "Calling UpdateLanguage", "Calling Set ScenarioMgr",
                           "Calling Set AnnotationMgr", "Calling Set VRKManager",
                           "Calling SetToolCheck(TB_VIEW_SHOWOBJECTSTATUS)",
                           "Calling CheckList_Status(checkListDefinePipesJcts)", "Calling UpdateEditMenus",
                           "Setting SystemData", "Leaving InitializeProjectObjects"}) {
    at = all.find(std::string(" <-> ") + step, at);
    EXPECT_NE(at, std::string::npos) << step;
    if (at == std::string::npos) break;
  }
  GLOBAL::DebugLevel = 0;
}

TEST_F(MainWindowTest, BarToolsAndBandsAreReadAndSetThroughTheMainBar) {
  Start();
  ui::ToolBar& bar = main->ABR_Main;
  EXPECT_EQ(PRIMARY::GetBandName(7), "");
  EXPECT_EQ(PRIMARY::GetBandName(1050), "");
  EXPECT_TRUE(PRIMARY::IsMenuBandName("MenuArrange"));
  EXPECT_FALSE(PRIMARY::IsMenuBandName("SMEditGlobalJct"));
  EXPECT_GE(PRIMARY::FindBandIndex("SMEditGlobalJct"), 0);
  EXPECT_EQ(PRIMARY::FindBandIndex("smeditglobaljct"), -1);  // compared with case

  // Tools: the master entry of the bar.
  PRIMARY::SetToolEnabled(1401, false);
  EXPECT_FALSE(bar.tool(1401)->enabled);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1401));
  PRIMARY::ToggleToolChecked(1407);
  EXPECT_TRUE(bar.tool(1407)->checked);
  PRIMARY::SetToolCaption(1401, "&Pipes", "MenuFile");  // a band without the tool: nothing
  EXPECT_NE(bar.tool(1401)->caption, "&Pipes");
  PRIMARY::SetToolCaption(1401, "&Pipes", "");
  EXPECT_EQ(bar.tool(1401)->caption, "&Pipes");
  PRIMARY::SetToolTag(1401, 12);
  EXPECT_EQ(PRIMARY::GetBandToolTag(1401, ""), 12);
  EXPECT_EQ(PRIMARY::GetBandToolTag(1401, "MenuOptimization"), 12);
  EXPECT_EQ(PRIMARY::GetBandToolTag(1401, "MenuFile"), 0);

  // Separators belong to one band; an empty band name does nothing.
  const std::vector<int> fileTools = bar.band("MenuFile")->tools;
  PRIMARY::SetBandToolSeparator("", 1004, true);
  EXPECT_EQ(bar.band("MenuFile")->tools, fileTools);
  PRIMARY::SetBandToolSeparator("MenuFile", 1004, true);
  PRIMARY::SetBandToolSeparator("MenuFile", 1004, true);
  const std::vector<int>& withSeparator = bar.band("MenuFile")->tools;
  ASSERT_EQ(withSeparator.size(), fileTools.size() + 1);
  const auto at = std::find(withSeparator.begin(), withSeparator.end(), 1004);
  ASSERT_NE(at, withSeparator.begin());
  EXPECT_EQ(*(at - 1), 0);
  PRIMARY::SetBandToolSeparator("MenuFile", 1004, false);
  EXPECT_EQ(bar.band("MenuFile")->tools, fileTools);

  // The global junction edit menu: the first visible entry carries the separator. The entries
  // of types absent from the (empty) model are hidden; show some.
  for (int id = 1151; id <= 1177; ++id) PRIMARY::SetToolVisible(id, id >= 1153);
  PRIMARY::SetToolVisible(1155, false);
  PRIMARY::UpdateGlobalJctMenuSeparators();
  const std::vector<int>& jctMenu = bar.band("SMEditGlobalJct")->tools;
  EXPECT_EQ(std::count(jctMenu.begin(), jctMenu.end(), 0), 1);
  const auto sep = std::find(jctMenu.begin(), jctMenu.end(), 0);
  ASSERT_NE(sep + 1, jctMenu.end());
  EXPECT_EQ(*(sep + 1), 1153);

  // The view list of the Model Data band: its selected entry, read through the band.
  bool ok = false;
  EXPECT_EQ(bar.tool(416)->list.size(), 5u);
  EXPECT_EQ(bar.tool(417)->list.size(), 5u);
  ASSERT_EQ(bar.tool(412)->list.size(), 6u);
  EXPECT_EQ(bar.tool(412)->list.back(), "Custom...");
  EXPECT_EQ(PRIMARY::GetBandToolState(416, 2, &ok), 0);
  EXPECT_TRUE(ok);
  PRIMARY::GetBandToolState(416, 3, &ok);  // not in the Output band
  EXPECT_FALSE(ok);

  // Disabling the bar keeps saving, exit and Help usable.
  PRIMARY::SetToolbarToolsEnabled(false);
  EXPECT_FALSE(bar.tool(1001)->enabled);
  EXPECT_FALSE(bar.tool(1603)->enabled);
  for (int id : {1004, 1005, 1025, 1901, 1907}) EXPECT_TRUE(bar.tool(id)->enabled) << id;
  PRIMARY::SetToolbarToolsEnabled(true);
  EXPECT_TRUE(bar.tool(1001)->enabled);

  // Activating a window shows its band and hides the band of the window before.
  main->PrimaryWindowActive = MDI_Form::kOutputWindow;
  PRIMARY::ShowPrimaryWindowBands();
  EXPECT_TRUE(bar.band("Output")->visible);
  PRIMARY::ActivatePrimaryWindow(MDI_Form::kModelDataWindow);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  EXPECT_EQ(main->MenuIndex, MDI_Form::kModelDataWindow);
  EXPECT_FALSE(bar.band("Output")->visible);
  EXPECT_EQ(bar.band("Output")->setting, 1);
  EXPECT_EQ(bar.band("Output")->flags & 0x60, 0);
  EXPECT_TRUE(bar.band("ModelData")->visible);
  EXPECT_TRUE(bar.band("Common")->visible);
  main->MenuIndex = 0;
  PRIMARY::ActivatePrimaryWindow(MDI_Form::kModelDataWindow);  // already active: no tool update
  EXPECT_EQ(main->MenuIndex, 0);
  EXPECT_EQ(PRIMARY::HideActiveWindowBand(), MDI_Form::kModelDataWindow);
  EXPECT_FALSE(bar.band("ModelData")->visible);
  EXPECT_EQ(PRIMARY::HideActiveWindowBand(), 0);
  PRIMARY::RestoreWindowBand(MDI_Form::kOutputWindow);  // not the active window
  EXPECT_FALSE(bar.band("ModelData")->visible);
  PRIMARY::RestoreWindowBand(MDI_Form::kModelDataWindow);
  EXPECT_TRUE(bar.band("ModelData")->visible);
  GLOBAL::SuspendToolUpdates = true;
  main->PrimaryWindowActive = MDI_Form::kOutputWindow;
  PRIMARY::ShowPrimaryWindowBands();  // suspended: nothing
  EXPECT_FALSE(bar.band("Output")->visible);
  GLOBAL::SuspendToolUpdates = false;
}

TEST_F(MainWindowTest, ArrangeMinimizesThePrimaryWindowsAndTurnsTheSelectedIcons) {
  Start();
  h.user().clickTool(main->ABR_Main, 1802);
  ASSERT_TRUE(main->ModelDataWindow()->visible());
  main->Dispatch(1633);
  EXPECT_EQ(main->ModelDataWindow()->windowState(), ui::WindowState::Minimized);
  EXPECT_EQ(main->OutputWindow()->windowState(), ui::WindowState::Minimized);

  // Three selected junctions shown as icons turn one step each; the model is unsaved.
  for (int i = 1; i <= 3; ++i) {
    auto jct = std::make_unique<CJctCommon>();
    jct->JctType = 8;
    jct->ImageIndex = 1;
    jct->IconRotation = static_cast<std::int16_t>(i);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::SelectedJcts.push_back(static_cast<std::int16_t>(GLOBAL::JctList.size() - 1));
  }
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  GLOBAL::NumSelectedJcts = 3;
  GLOBAL::DataSaved = true;
  main->Dispatch(1603);
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::NumJcts)]->IconRotation, 0);  // 3 + 1 wraps
  main->Dispatch(1604);
  main->Dispatch(1604);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::NumJcts)]->IconRotation, 2);
  // Rotate Selection turns the junctions about their common centre, icons included.
  main->Dispatch(1613);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::NumJcts)]->IconRotation, 3);
  GLOBAL::NumSelectedJcts = 0;
  GLOBAL::SelectedJcts.assign(1, 0);
  GLOBAL::DataSaved = true;

  // Hovering an Align entry, or the toolbar's Align button, picks what the alignment moves.
  main->ABR_Main.enterMenuItem(1651);
  EXPECT_EQ(main->AlignTarget, 1651);
  main->Dispatch(200);
  EXPECT_EQ(main->AlignTarget, 1650);
  main->AlignTarget = 1652;
  ui::Band& align = main->ABR_Main.addBand("Align", ui::BandType::Popup);
  align.setting = 2;
  main->ABR_Main.BandOpen(align);
  EXPECT_EQ(main->AlignTarget, 1650);
  EXPECT_EQ(align.setting, 0);

  // Resetting the Model Data band reads it again and fills its view list again.
  main->ABR_Main.tool(MDI_Form::kModelDataViewChoiceTool)->list.clear();
  main->ABR_Main.Reset("ModelData");
  EXPECT_EQ(main->ABR_Main.tool(MDI_Form::kModelDataViewChoiceTool)->list.size(), 5u);
  h.expectMessage(ui::test::StartsWith("Could not reset. Default toolbar file '"), ui::MsgOK);
  main->ABR_Main.Reset("NoSuchBand");
  h.verifyAllConsumed();
}

TEST_F(MainWindowTest, CostLinkValidationNeedsTheLinkModeAndSomethingWithCosts) {
  Start();
  main->Dispatch(1553);  // not in the link mode: nothing
  h.verifyAllConsumed();
  StartForm::CommandLineTwoFiles = true;
  h.expectMessage("Cannot validate Kbase cost data because no pipes or junctions have cost reporting or "
                  "optimization enabled. This can be enabled on each Pipe and Junction Specifications window.",
                  ui::MsgOK);
  main->Dispatch(1553);
  h.verifyAllConsumed();
  // A pipe in the cost report: the progress window opens in its validate mode; without a
  // cost-estimating program the link cannot be opened, which is said, and the window closes.
  auto pipe = std::make_unique<CPipe>();
  pipe->OptimizeFlag = 2;
  GLOBAL::PipeList.resize(1);
  GLOBAL::PipeList.push_back(std::move(pipe));
  GLOBAL::NumPipes = 1;
  h.expectMessage("Error initializing Aspen Kbase project.\nThe cost-estimating program is not available on this system.",
                  ui::MsgOK);
  h.onModalNamed("CancelForm", [](ui::Form& f, ui::test::User&) {
    auto& progress = static_cast<CancelForm&>(f);
    EXPECT_EQ(progress.caption(), "Validating Kbase Scenario...");
    EXPECT_EQ(progress.Mode(), 3);
    EXPECT_EQ(progress.LBL_Info.caption(), "Please wait. Validating Kbase scenario.\r\n\r\n");
    EXPECT_FALSE(progress.visible());
  });
  main->Dispatch(1553);
  h.verifyAllConsumed();
  // Delete Components lists the linked objects (none here); it opens the project only to delete.
  h.onModalNamed("KbaseDeleteForm", [](ui::Form& f, ui::test::User& u) {
    EXPECT_FALSE(static_cast<KbaseDeleteForm&>(f).TAB_Components.tabVisible(0));
    u.close(f);
  });
  main->Dispatch(1551);
  h.verifyAllConsumed();
  // Build lists the costed pipe; its build cannot open the project here and says so.
  h.onModalNamed("KbaseBuildForm", [&](ui::Form& f, ui::test::User& u) {
    auto& build = static_cast<KbaseBuildForm&>(f);
    EXPECT_EQ(build.GRD_Pipes.rows(), 2);
    u.click(build.BTN_Next);
    u.click(build.BTN_Next);
    EXPECT_EQ(build.BTN_Next.caption(), "B&uild...");
    h.expectMessage("Error initializing Aspen Kbase project.", ui::MsgOK);
    u.click(build.BTN_Next);
    EXPECT_FALSE(build.BuildSucceeded());
    u.close(f);
  });
  main->Dispatch(1550);
  h.verifyAllConsumed();
  // Read and Edit list the linked objects (none here).
  h.onModalNamed("KbaseReadForm", [](ui::Form& f, ui::test::User& u) {
    EXPECT_FALSE(static_cast<KbaseReadForm&>(f).TAB_Components.tabVisible(0));
    u.close(f);
  });
  main->Dispatch(1552);
  h.onModalNamed("KbaseEditForm", [](ui::Form& f, ui::test::User& u) {
    EXPECT_EQ(static_cast<KbaseEditForm&>(f).LST_Objects.listCount(), 0);
    u.close(f);
  });
  main->Dispatch(1554);
  h.verifyAllConsumed();
  GLOBAL::NumPipes = 0;
  StartForm::CommandLineTwoFiles = false;
  h.expectMessage(ui::test::StartsWith("Cannot build Kbase cost data"), ui::MsgOK);
  StartForm::CommandLineTwoFiles = true;
  main->Dispatch(1550);
  h.verifyAllConsumed();
  StartForm::CommandLineTwoFiles = false;
}

TEST_F(MainWindowTest, AnalysisSwitchesAskBeforeTheyLoseHeatTransferOrSlurryData) {
  Start();
  const std::int16_t slurry = WORKMOD::SlurryModulesAccess;
  main->Dispatch(1341);
  EXPECT_EQ(main->AnalysisType(), 1);
  // Extended time in a heat-transfer model: Cancel keeps both the kind and heat transfer.
  COMPDATA::SysProps.PropertyVariation = 2;
  const std::string question =
      "Heat transfer cannot be modeled during transient simulation. If you proceed heat transfer will be disabled. "
      "Do you want to proceed modeling a transient?";
  h.expectMessage(question, ui::MsgCancel);
  main->Dispatch(1340);
  EXPECT_EQ(main->AnalysisType(), 1);
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 2);
  h.expectMessage(question, ui::MsgOK);
  main->Dispatch(1340);
  EXPECT_EQ(main->AnalysisType(), 0);
  EXPECT_EQ(COMPDATA::SysProps.PropertyVariation, 0);
  EXPECT_TRUE(main->ABR_Main.tool(1340)->checked);
  h.verifyAllConsumed();

  // Goal seek and control: the sub-menu checks the present setting when nothing is checked.
  main->Dispatch(1350);
  EXPECT_EQ(main->vrkAccess, 1);
  main->ABR_Main.setChecked(1350, false);
  main->ABR_Main.setChecked(1351, false);
  main->Dispatch(1309);
  EXPECT_TRUE(main->ABR_Main.tool(1350)->checked);

  // Switching the slurry calculations off with a slurry defined asks; No keeps them.
  main->Dispatch(1361);
  EXPECT_EQ(WORKMOD::SlurryModulesAccess, 2);
  main->SetCheckList_Status(2, true);
  if (!COMPDATA::SysProps.Fluid(1)) COMPDATA::SysProps.AddFluid(std::make_unique<CFluid>());
  CFluid* fluid = COMPDATA::SysProps.Fluid(1);
  ASSERT_NE(fluid, nullptr);
  fluid->NumSolidsAdded = 1;
  h.expectMessage(ui::test::StartsWith("You have a slurry defined"), ui::MsgNo);
  main->Dispatch(1360);
  EXPECT_EQ(WORKMOD::SlurryModulesAccess, 2);
  EXPECT_TRUE(main->CheckList_Status(2));
  h.expectMessage(ui::test::StartsWith("You have a slurry defined"), ui::MsgYes);
  main->Dispatch(1360);
  EXPECT_EQ(WORKMOD::SlurryModulesAccess, 1);
  EXPECT_FALSE(main->CheckList_Status(2));  // the system properties are to be defined again
  h.verifyAllConsumed();
  fluid->NumSolidsAdded = 0;
  WORKMOD::SlurryModulesAccess = slurry;
}

TEST_F(MainWindowTest, BookmarksFollowTheSelection) {
  Start();
  COMPDATA::Bookmarks.ClearAllBookmarks();
  auto jct = std::make_unique<CJctCommon>();
  jct->SetNumber(4);
  GLOBAL::JctList.resize(1);
  GLOBAL::JctList.push_back(std::move(jct));
  auto pipe = std::make_unique<CPipe>();
  pipe->SetNumber(7);
  GLOBAL::PipeList.resize(1);
  GLOBAL::PipeList.push_back(std::move(pipe));
  GLOBAL::SelectedJcts = {0, 1};
  GLOBAL::NumSelectedJcts = 1;
  GLOBAL::SelectedPipes = {0, 1};
  GLOBAL::NumSelectedPipes = 1;
  main->Dispatch(1250);
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 2);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkTag(1), 4);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkObjType(1), CBookmark::kJunction);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkTag(2), 7);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkObjType(2), CBookmark::kPipe);
  GLOBAL::NumSelectedJcts = 0;
  main->Dispatch(1251);  // only the pipe is selected now
  ASSERT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 1);
  EXPECT_EQ(COMPDATA::Bookmarks.BookmarkTag(1), 4);
  h.expectMessage("Delete all bookmarks?", ui::MsgCancel);
  main->Dispatch(1252);
  EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 1);
  h.expectMessage("Delete all bookmarks?", ui::MsgOK);
  main->Dispatch(1252);
  EXPECT_EQ(COMPDATA::Bookmarks.NumBookmarks(), 0);
  h.verifyAllConsumed();
  GLOBAL::NumSelectedPipes = 0;
  GLOBAL::SelectedJcts.assign(1, 0);
  GLOBAL::SelectedPipes.assign(1, 0);
}

TEST_F(MainWindowTest, FlowTotalAddsInflowsAndTakesOutflowsOfTheSelectedFlowJunctions) {
  Start();
  const InputPrefsData savedPrefs = COMPDATA::InputPrefs;
  COMPDATA::InputPrefs.FlowRateType = 1;
  COMPDATA::InputPrefs.PreferredUnits[Units::kMassFlow] = "lbm/sec";
  GLOBAL::JctList.resize(1);
  auto add = [](std::int16_t type) -> CJctCommon& {
    auto jct = std::make_unique<CJctCommon>();
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::SelectedJcts.push_back(static_cast<std::int16_t>(GLOBAL::JctList.size() - 1));
    return *GLOBAL::JctList.back();
  };
  GLOBAL::SelectedJcts.assign(1, 0);
  auto* assigned = dynamic_cast<CJctFlowKnown*>(add(3).SpecificJunctionType());
  ASSERT_NE(assigned, nullptr);
  assigned->FlowType = 1;
  assigned->SetFlow(2.0f);
  assigned->FlowUnits = "lbm/sec";
  assigned->SetPosition(1);  // an outflow
  auto* branch = dynamic_cast<CJctBranch*>(add(1).SpecificJunctionType());
  ASSERT_NE(branch, nullptr);
  branch->BoundaryFlowType = 1;
  branch->SetBoundaryFlow(5.0f);
  branch->BoundaryFlowUnits = "lbm/sec";
  add(1);  // a branch without a flow source counts for nothing
  GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
  GLOBAL::NumSelectedJcts = 3;
  h.expectMessage("Total inflow for 2 currently selected flow junctions is:\r\n\r\n3 lbm/sec", ui::MsgOK);
  main->Dispatch(1214);
  // A closed flow junction is passed over.
  GLOBAL::JctList[1]->JctClosedBy = "3J";
  h.expectMessage("Total inflow for 1 currently selected flow junction is:\r\n\r\n5 lbm/sec", ui::MsgOK);
  main->Dispatch(1214);
  h.verifyAllConsumed();
  GLOBAL::NumSelectedJcts = 0;
  GLOBAL::SelectedJcts.assign(1, 0);
  COMPDATA::InputPrefs = savedPrefs;
}

TEST_F(MainWindowTest, LinkingSelectedPipesListsThoseNotOptimized) {
  Start();
  GLOBAL::PipeList.resize(1);
  GLOBAL::SelectedPipes.assign(1, 0);
  for (std::int16_t number : {909, 904}) {
    auto pipe = std::make_unique<CPipe>();
    pipe->SetNumber(number);
    pipe->OptimizeFlag = number == 909 ? 5 : 0;
    GLOBAL::PipeList.push_back(std::move(pipe));
    GLOBAL::SelectedPipes.push_back(static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1));
  }
  GLOBAL::NumPipes = 2;
  GLOBAL::NumSelectedPipes = 2;
  std::vector<std::string> listed;
  h.onModalNamed("InfoForm", [&](ui::Form& f, ui::test::User& u) {
    auto& info = static_cast<InfoForm&>(f);
    EXPECT_EQ(info.caption(), "Non-Optimized Pipes Selected");
    EXPECT_EQ(info.LBL_Header.caption(), "The following pipes are not currently being optimized and cannot be linked:");
    for (int i = 0; i < info.LST_Info.listCount(); ++i) listed.push_back(info.LST_Info.list(i));
    u.click(info.BTN_Close);
  });
  main->Dispatch(1406);
  h.verifyAllConsumed();
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[0], GLOBAL::PipeList[2]->NumberAndName(false, 3, false));
  EXPECT_EQ(listed[2], "Global Pipe Edit can be used to change these pipes to be optimized then they can be linked.");
  GLOBAL::NumSelectedPipes = 0;
  GLOBAL::SelectedPipes.assign(1, 0);
}

TEST_F(MainWindowTest, ExtendedTimeTakesTheTransientControlItemFromItsTimeSteps) {
  Start();
  const TransientControlData saved = COMPDATA::TransientControl;
  struct Case {
    float start, stop, step;
    bool valid;
  };
  const Case cases[] = {{0, 10, 1, true}, {0, 10, 0, false}, {10, 10, 1, false}, {0, -1, 1, false}};
  for (const Case& c : cases) {
    COMPDATA::TransientControl.StartTime = c.start;
    COMPDATA::TransientControl.StopTime = c.stop;
    COMPDATA::TransientControl.TimeStep = c.step;
    main->SetAnalysisType(1);
    main->SetAnalysisType(0);
    EXPECT_EQ(main->CheckList_Status(5), c.valid) << c.start << " " << c.stop << " " << c.step;
    EXPECT_EQ(main->SBR_StatusBar.panel(8).picture, c.valid ? "status-12" : "status-11");
  }
  COMPDATA::TransientControl = saved;
}

TEST_F(MainWindowTest, OptionsSwitchTheHighlightAndKeepTheOutputLanguage) {
  Start();
  const std::int16_t highlight = COMPDATA::InputPrefs.Highlight;
  main->Dispatch(1711);
  EXPECT_NE(COMPDATA::InputPrefs.Highlight != 0, highlight != 0);
  EXPECT_EQ(main->ABR_Main.tool(1711)->checked, COMPDATA::InputPrefs.Highlight != 0);
  main->Dispatch(1711);
  EXPECT_EQ(COMPDATA::InputPrefs.Highlight != 0, highlight != 0);

  // The user's language file is kept as language 99 in the settings file; without such a file
  // the language in use stays English.
  auto settings = [] {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_TRUE(GLOBAL::Language);
  main->Dispatch(1749);
  EXPECT_NE(settings().find("[Language Preferences]\r\nOutput Language= 99"), std::string::npos);
  main->Dispatch(1730);
  EXPECT_EQ(GLOBAL::Language->OutputLanguage, 0);
  EXPECT_NE(settings().find("[Language Preferences]\r\nOutput Language= 0"), std::string::npos);

  h.onModalNamed("BarCustomizeForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
  main->Dispatch(1709);
  h.verifyAllConsumed();
  EXPECT_TRUE(PRIMARY::ToolbarLayoutChanged);
  PRIMARY::ToolbarLayoutChanged = false;
}

TEST_F(MainWindowTest, AddToDatabaseRefusesAnUndefinedReferenceJunction) {
  Start();
  auto jct = std::make_unique<CJctCommon>();
  jct->InitializeJctType(8);
  jct->Defined = false;
  GLOBAL::JctList.resize(1);
  GLOBAL::JctList.push_back(std::move(jct));
  GLOBAL::NumJcts = 1;
  GLOBAL::SelectedJcts = {0, 1};
  GLOBAL::NumSelectedJcts = 1;
  h.expectMessage("This junction cannot be the reference for a database component because it is lacking required data.",
                  ui::MsgOK);
  main->Dispatch(1501);
  h.verifyAllConsumed();
  GLOBAL::NumSelectedJcts = 0;
  GLOBAL::SelectedJcts.assign(1, 0);
}

}  // namespace

namespace {

// Start-up fixes the model limits, names the optimizer's report file and takes the scroll step
// from the workspace scale of "[INI Controls]"; the icon limit given there does not last.
TEST_F(MainWindowTest, StartUpFixesTheLimitsAndTheScrollStep) {
  test_support::WriteSettingsWithoutStartupTip();
  std::string error;
  ASSERT_EQ(IOFILES::RewriteIniSection("[INI Controls]", "WorkspaceScaleFactor= 4\r\nWin9xIconLimit= 50\r\n", error),
            0);
  GLOBAL::MaxJcts = GLOBAL::MaxJctIcons = 10;
  GLOBAL::OptOutputFileName.clear();
  main = StartForm::Run(h, "");
  ASSERT_TRUE(main);
  EXPECT_EQ(GLOBAL::WorkspaceScaleFactor, 4);
  EXPECT_EQ(GLOBAL::ScrollUnit, 0.03125);
  EXPECT_EQ(32767 / GLOBAL::ScrollUnit, 1048544);  // the Workspace's largest drawing width
  EXPECT_EQ(GLOBAL::Win9xIconLimit, 200);
  EXPECT_EQ(GLOBAL::MaxJcts, 9999);
  EXPECT_EQ(GLOBAL::MaxJctIcons, 9999);
  EXPECT_EQ(GLOBAL::OptOutputFileName, "vad_aza.txt");
  GLOBAL::WorkspaceScaleFactor = 1;
}

// A development run takes the developer menu from the developer's bar file of the program
// folder; an ordinary run keeps the shipped developer menu and shows no developer tool.
TEST_F(MainWindowTest, DeveloperRunLoadsTheDevelopersBarFile) {
  const fs::path program = folder / "program";
  fs::create_directories(program);
  const fs::path data = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data";
  fs::copy(data, program, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ofstream(program / "DEVELOPER.TB", std::ios::binary)
      << "BAR LAYOUT 1\r\nBAND|MenuDeveloper|&Developer|2|1|0|2001;2030\r\n"
         "TOOL|2001|0|Show Debug Flag &1||||1|0|1||0|0|\r\nTOOL|2030|0|&Trace Run Steps||||1|0|1||0|0|\r\n";
  setenv("RUREVUV_SHARE", program.c_str(), 1);
  Start();
  ASSERT_NE(main->ABR_Main.band("MenuDeveloper"), nullptr);
  EXPECT_NE(main->ABR_Main.band("MenuDeveloper")->tools, (std::vector<int>{2001, 2030}));  // not a development run
  EXPECT_EQ(main->ABR_Main.tool(2030), nullptr);
  // F10 over the visual report loads the developer's bar then.
  main->Dispatch(1805);
  h.user().pressKey(*main->VisualReportWindow(), ui::Key::F10);
  ASSERT_NE(main->ABR_Main.tool(2030), nullptr);
  EXPECT_EQ(main->ABR_Main.tool(2030)->caption, "&Trace Run Steps");
  main.reset();

  setenv("RUREVUV_DEVELOPER", "1", 1);
  Start();
  unsetenv("RUREVUV_DEVELOPER");
  unsetenv("RUREVUV_SHARE");
  EXPECT_EQ(main->ABR_Main.band("MenuDeveloper")->tools, (std::vector<int>{2001, 2030}));
  ASSERT_NE(main->ABR_Main.tool(2030), nullptr);
  EXPECT_EQ(main->ABR_Main.tool(2030)->caption, "&Trace Run Steps");
  EXPECT_TRUE(main->ABR_Main.tool(2000)->visible);
  EXPECT_NE(main->ABR_Main.tool(1907), nullptr);  // the rest of the bar stays
  GLOBAL::ExeMode = true;
}

}  // namespace
