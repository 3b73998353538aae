// The start-up and the main window: the command line, the File menu's model commands, the
// toolbar layout files and the dispatch of every tool id.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GLOBAL.h"
#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "app/TipForm.h"
#include "files/IOFILES.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SolutionControlForm.h"
#include "files/CAutoSave.h"
#include "files/COMPDATA.h"
#include "files/CommonFiles.h"
#include "files/DIALOG.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "common/COMMON.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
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

TEST_F(MainWindowTest, EveryToolIdRunsItsCommandOrSaysItIsNotBuilt) {
  Start();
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
    if (id == 1026) h.onFileDialog(ui::OpenDialog).cancel();  // spreadsheet change import
    // Save Output (no output file yet), Save Output As, Save Model Data to File.
    if (id == 1006 || id == 1007 || id == 1028) h.onFileDialog(ui::SaveDialog).cancel();
    if (id == 1012 || id == 1027) h.expectMessage(MDI_Form::kNotBuiltText, ui::MsgOK);  // the Workspace is active
    if (id == 1634) h.expectMessage("Primary windows position were saved.", ui::MsgOK);
    if (id == 1213 || id == 1305) h.onModalNamed("CheckListForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1302) h.onModalNamed("OutputPreferenceForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1602) h.onModalNamed("SortOutputForm", [](ui::Form& f, ui::test::User&) { f.unload(); });
    if (id == 1225) h.expectMessage("There are no pipe or junction objects on the Workspace.", ui::MsgOK);
    if (id == 1301) h.onModal<SolutionControlForm>([](SolutionControlForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
    if (id == 1503 || id == 1508 || id == 1510)
      h.onModalNamed(id == 1503 ? "EditComponentForm" : id == 1508 ? "DatabaseManagerForm" : "ShowDBForm",
                     [](ui::Form& f, ui::test::User& u) { u.close(f); });
    if (id == 1512) h.onModalNamed("PumpSuggestForm", [](ui::Form& f, ui::test::User& u) { u.close(f); });
    const std::pair<int, const char*> editorsAndHelp[] = {{1505, "MaterialEditForm"}, {1506, "InsulationEditListForm"},
                                                          {1515, "AddLossEditForm"}, {1904, "SupportForm"},
                                                          {1907, "AboutForm"}, {1909, "InfoForm"},
                                                          {1203, "InputPreferenceForm"}, {1108, "SelectSpecialForm"}};
    for (const auto& [tool, form] : editorsAndHelp)
      if (id == tool) h.onModalNamed(form, [](ui::Form& f, ui::test::User& u) { u.close(f); });
    const bool built = MDI_Form::IsCommandBuilt(id) || id == 481;
    if (!built) h.expectMessage(MDI_Form::kNotBuiltText, ui::MsgOK);
    main->Dispatch(id);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->loaded());
    EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
    // Closing the database manager marks the model unsaved, whether or not anything changed.
    EXPECT_EQ(GLOBAL::DataSaved, id != 1508);
    GLOBAL::DataSaved = true;
  }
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
  for (const Case& c : {Case{"701007", false}, Case{"-701008", true}, Case{"x", false}}) {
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
  h.expectMessage(MDI_Form::kNotBuiltText, ui::MsgOK);
  main->OnStatusPanelDblClick(9);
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
  main->ABR_Main.MenuItemEnter(*main->ABR_Main.tool(1906));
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
  for (const char* present : {"Calling CheckNetworkInstallation", "Starting to show splash and moving icon",
                              "Calling InitialInfo", "Unloading Start Form"})
    EXPECT_NE(all.find(present), std::string::npos) << present;
  GLOBAL::DebugLevel = 0;
}

}  // namespace
