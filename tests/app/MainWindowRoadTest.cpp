// The main window's commands on the road a user takes with a shipped example: the menu keys and
// the Workspace's own keys while the Workspace is the active window, the status bar after the
// only undefined pipe is deleted, File Print into a PDF file, the Internet entries of the Help
// menu on a desktop without a browser, and where Save As starts and what it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "common/PRIMARY.h"
#include "common/GLOBAL.h"
#include "model/pipes/CPipe.h"
#include "output/PrinterMod.h"
#include "output/windows/InputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/BarCustomizeForm.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Values.h"
#include "tests/support/RunningProgramFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;
using ui::test::Contains;
using ui::test::StartsWith;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainWindowRoad : public RunningProgramFixture {
 protected:
  MainWindowRoad() : RunningProgramFixture("main-window-road") {}
  void TearDown() override {
    RunningProgramFixture::TearDown();
    // The print engine lives as long as the process: the next test starts with a fresh one.
    PrinterMod::ResetJob();
    PrinterMod::Engine() = PrinterMod::EngineSettings();
  }

  // The example opened from a copy in the scratch folder, its Workspace the active window.
  WorkspaceForm& OpenGravityExample() {
    OpenShippedExample("Gravity Fed Network.qrl");
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    main->Dispatch(1801);
    EXPECT_EQ(main->PrimaryWindowActive, CMainWindow::kWorkspaceWindow);
    return *main->WorkspaceWindow();
  }
  // A click on the line of the pipe, away from icons and labels.
  void ClickPipe(WorkspaceForm& ws, std::int16_t index) {
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    for (int step = 3; step <= 7; ++step) {
      const float x = p.Xwksp(1) + (p.Xwksp(2) - p.Xwksp(1)) * static_cast<float>(step) / 10.0f;
      const float y = p.Ywksp(1) + (p.Ywksp(2) - p.Ywksp(1)) * static_cast<float>(step) / 10.0f;
      std::int16_t hits = 0, tag = 0;
      if (ws.FindPipeAtPoint(x, y, hits) != index || ws.FindJunctionIconAtPoint(x, y) != 0 || ws.FindLabelAtPoint(x, y, tag))
        continue;
      h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, x, y);
      h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, x, y);
      h.advance(std::chrono::seconds(1));
      return;
    }
    ADD_FAILURE() << "no free point on pipe " << index;
  }
  std::string Panel(int n) { return main->SBR_StatusBar.panel(n).picture; }
  // Each Save As dialog shown so far: the folder it opened in, "|" and the name it offered.
  std::vector<std::string> SaveAsDialogs() const {
    std::vector<std::string> offered;
    for (const ui::test::LogEntry& e : h.log())
      if (e.kind == "file" && e.text == "Save dialog: Save As") offered.push_back(e.detail);
    return offered;
  }
};

// The keys printed beside the File menu's entries, and the Delete key, act while the Workspace
// is the active window: the Open and Print dialogs come up, a selected pipe goes, the file is
// saved with it gone and a new model starts.
TEST_F(MainWindowRoad, MenuKeysAndTheDeleteKeyActOnTheWorkspace) {
  WorkspaceForm& ws = OpenGravityExample();
  const fs::path model = GLOBAL::ModelFilePath;

  // Ctrl+O over each window the View menu shows, the Workspace last.
  const std::pair<int, ui::Form*> kWindows[] = {{1802, main->ModelDataWindow()},
                                               {1805, main->VisualReportWindow()},
                                               {1801, &ws}};
  for (const auto& [view, window] : kWindows) {
    SCOPED_TRACE(view);
    main->Dispatch(view);
    h.onFileDialog(ui::OpenDialog).cancel();
    h.user().pressKey(*window, 'O', ui::CtrlMask);
    h.verifyAllConsumed();
  }
  h.onPrinterDialog().cancel();
  h.user().pressKey(ws, 'P', ui::CtrlMask);
  h.verifyAllConsumed();

  ClickPipe(ws, 1);
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  h.user().pressKey(ws, ui::Key::Delete);
  EXPECT_EQ(GLOBAL::NumPipes, 2) << "the Delete key deletes the selected pipe";

  h.user().pressKey(ws, 'S', ui::CtrlMask);
  EXPECT_TRUE(GLOBAL::DataSaved);
  h.user().pressKey(ws, 'N', ui::CtrlMask);
  EXPECT_EQ(GLOBAL::NumPipes, 0) << "Ctrl+N starts a new model";
  h.verifyAllConsumed();

  h.onFileDialog(ui::OpenDialog).returns(model.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  EXPECT_EQ(GLOBAL::NumPipes, 2) << "the file Ctrl+S saved lacks the deleted pipe";
}

// A pipe drawn loose on the Workspace is undefined and the status bar says so; Edit > Delete of
// it leaves a model whose objects are all defined, and the status bar shows it ready again.
TEST_F(MainWindowRoad, StatusBarTurnsBackWhenTheOnlyUndefinedPipeIsDeleted) {
  WorkspaceForm& ws = OpenGravityExample();
  const std::string readyPicture = Panel(1);
  ASSERT_EQ(Panel(7), "status-8") << "the example's pipes and junctions are defined";
  float right = 0, top = 1e9f;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    right = std::max({right, p.Xwksp(1), p.Xwksp(2)});
    top = std::min({top, p.Ywksp(1), p.Ywksp(2)});
  }
  const float x1 = right + 1920, x2 = right + 4800, y = top + 480;
  h.user().mouseDown(ws.IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
  h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, x1, y);
  h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, (x1 + x2) / 2, y);
  h.user().mouseMove(ws.PIC_Workspace, ui::LeftButton, x2, y);
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, x2, y);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumPipes, 4);
  EXPECT_EQ(Panel(7), "status-7") << "the loose pipe is undefined";
  EXPECT_EQ(Panel(1), "status-15");

  ClickPipe(ws, 4);
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 1);
  main->Dispatch(1105);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  EXPECT_EQ(Panel(7), "status-8") << "every object left is defined";
  EXPECT_EQ(Panel(1), readyPicture);
}

// File > Print to a PDF file, from the Workspace and from the Output window, writes the file the
// printer dialog named, and the dialog offers that file again; a file that cannot be written is
// told.
TEST_F(MainWindowRoad, FilePrintToAFileWritesItAndOffersItAgain) {
  OpenGravityExample();
  const fs::path workspacePdf = scratch / "Workspace print.pdf";
  h.onPrinterDialog().returns(workspacePdf.string());
  main->Dispatch(1012);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(workspacePdf).substr(0, 5), "%PDF-");

  h.onPrinterDialog().cancel();
  main->Dispatch(1012);
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("printer").back(), "file " + workspacePdf.string()) << "the dialog shows the file again";

  RunToOutput();
  ASSERT_EQ(main->PrimaryWindowActive, CMainWindow::kOutputWindow);
  const fs::path outputPdf = scratch / "Output print.pdf";
  h.onPrinterDialog().returns(outputPdf.string());
  main->Dispatch(1012);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(outputPdf).substr(0, 5), "%PDF-");

  const fs::path nowhere = scratch / "no such folder" / "Output print.pdf";
  h.onPrinterDialog().returns(nowhere.string());
  h.expectMessage(StartsWith("The PDF file " + nowhere.string() + " could not be written."), ui::MsgOK);
  main->Dispatch(1012);
  h.verifyAllConsumed();
}

// On a desktop without a browser or mail program, the Internet entries of the Help menu say so
// and give the address to use another way.
TEST_F(MainWindowRoad, InternetEntriesWithoutABrowserGiveTheAddress) {
  h.desktopOpens = false;
  const struct {
    int tool;
    const char* says;
  } kEntries[] = {{1911, "No web browser could be started to show "},
                  {1912, "No e-mail program could be started to write to "},
                  {1913, "No web browser could be started to show "}};
  for (const auto& entry : kEntries) {
    SCOPED_TRACE(entry.tool);
    h.expectMessage(StartsWith(entry.says), ui::MsgOK);
    main->Dispatch(entry.tool);
    h.verifyAllConsumed();
    std::string address = h.logOf("open").back();
    if (address.rfind("mailto:", 0) == 0) address = address.substr(7);
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(h.logOf("message").back(), entry.says + address + ".");
  }
}

// After a look at the shipped examples and an open of a model elsewhere, Save As starts in that
// model's folder; the examples folder is refused as a place to save, and Save of an example
// opened where it is shipped asks for a name of the user's own.
TEST_F(MainWindowRoad, SaveAsStartsInTheModelsFolderAndKeepsTheExamples) {
  const fs::path examples = DIALOG::ExampleModelsFolder();
  const fs::path shipped = examples / "Gravity Fed Network.qrl";
  const std::string shippedText = FileText(shipped);
  ASSERT_FALSE(shippedText.empty());
  const fs::path intoExamples = examples / "My Gravity Network.qrl";
  // Whatever the program does, the examples folder is left as shipped.
  struct Restore {
    fs::path shipped;
    std::string text;
    std::vector<fs::path> files;
    ~Restore() {
      if (FileText(shipped) != text) std::ofstream(shipped, std::ios::binary) << text;
      std::error_code ignored;
      std::vector<fs::path> stray;
      for (const auto& entry : fs::directory_iterator(shipped.parent_path(), ignored))
        if (std::find(files.begin(), files.end(), entry.path()) == files.end()) stray.push_back(entry.path());
      for (const fs::path& path : stray) fs::remove(path, ignored);
    }
  } restore{shipped, shippedText, {}};
  for (const auto& entry : fs::directory_iterator(examples)) restore.files.push_back(entry.path());

  // Help > Show Examples > English Units, and one opened where it is shipped.
  main->ABR_Main.MenuItemEnter(*main->ABR_Main.tool(1906));
  h.onFileDialog(ui::OpenDialog).returns(shipped.string());
  main->Dispatch(1960);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  // Save asks for a name of the user's own, in a folder other than the examples'.
  h.expectMessage(Contains("not a place to save models"), ui::MsgOK);
  const fs::path mine = scratch / "Gravity Mine.qrl";
  h.onFileDialog(ui::SaveDialog).returns(mine.string());
  main->Dispatch(1004);
  h.verifyAllConsumed();
  EXPECT_EQ(FileText(shipped), shippedText) << "the shipped example is unchanged";
  ASSERT_TRUE(fs::exists(mine));
  ASSERT_EQ(SaveAsDialogs().size(), 1u);
  EXPECT_NE(SaveAsDialogs()[0].rfind(examples.string() + "|", 0), 0u) << SaveAsDialogs()[0];

  // A model elsewhere, its path typed into File > Open.
  const fs::path elsewhere = scratch / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path typed = elsewhere / "Typed Path.qrl";
  fs::copy_file(shipped, typed, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(typed.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::ModelFileName, "Typed Path.qrl");

  // Save As starts in that folder with the model's name; the examples folder chosen is refused
  // and the dialog comes again.
  h.onFileDialog(ui::SaveDialog).returns(intoExamples.string());
  h.expectMessage(Contains("not a place to save models"), ui::MsgOK);
  h.onFileDialog(ui::SaveDialog).cancel();
  main->Dispatch(1005);
  h.verifyAllConsumed();
  const std::vector<std::string> offered = SaveAsDialogs();
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[1], elsewhere.string() + "|Typed Path.qrl");
  EXPECT_FALSE(fs::exists(intoExamples));
  EXPECT_EQ(GLOBAL::ModelFileName, "Typed Path.qrl");
}

}  // namespace

namespace {

// View > Calculator starts the desktop's calculator; while it runs, the command and Ctrl+K in a
// window bring it to the front instead of starting a second one; once the user has closed it the
// command starts one again. A desktop without any calculator says so.
TEST_F(MainWindowRoad, CalculatorComesToTheFrontWhileItRuns) {
  WorkspaceForm& ws = OpenGravityExample();
  main->Dispatch(1216);
  ASSERT_EQ(h.logOf("program"), std::vector<std::string>{ui::CalculatorProgram});
  main->Dispatch(1216);
  h.user().pressKey(ws, 'K', ui::CtrlMask);
  EXPECT_EQ(h.logOf("program").size(), 1u);
  EXPECT_EQ(h.logOf("raise"), (std::vector<std::string>{ui::CalculatorProgram, ui::CalculatorProgram}));
  h.endProgram(1);
  main->Dispatch(1216);
  EXPECT_EQ(h.logOf("program").size(), 2u);
  h.endProgram(2);
  // A calculator the user opened is brought to the front; none is started beside it.
  h.desktopWindows = {"Calculator"};
  main->Dispatch(1216);
  EXPECT_EQ(h.logOf("program").size(), 2u);
  EXPECT_EQ(h.logOf("raise").back(), "Calculator");
  h.desktopWindows.clear();
  h.missingPrograms = {ui::CalculatorProgram, "kcalc", "galculator", "xcalc"};
  h.expectMessage("Could not find the Windows calculator executable in your path.", ui::MsgOK);
  main->Dispatch(1216);
  h.verifyAllConsumed();
  EXPECT_EQ(h.logOf("program").size(), 2u);
}

// Options > Customize Toolbars lists the tool bars and, ticked, the tools each shows: a tool
// unticked leaves its bar at OK, the layout is kept for the exit, and the dialog opened again by a
// right click on the bar no longer lists it; Reset there puts the bar back as the program lays it
// out.
TEST_F(MainWindowRoad, CustomizeToolbarsTakesToolsOffABarAndResetPutsThemBack) {
  OpenGravityExample();
  ui::ToolBar& bar = main->ABR_Main;
  const std::vector<int> standard = bar.band("Common")->tools;
  ASSERT_FALSE(standard.empty());
  const int first = standard.front();
  PRIMARY::ToolbarLayoutChanged = false;
  h.onModal<ui::BarCustomizeForm>([&](ui::BarCustomizeForm& f, User& u) {
    EXPECT_EQ(f.caption(), "Customize Toolbars");
    u.select(f.CMB_Bands, "Standard");
    ASSERT_GT(f.LST_Tools.listCount(), 1);
    for (int i = 0; i < f.LST_Tools.listCount(); ++i) EXPECT_TRUE(f.LST_Tools.selected(i)) << i;
    u.select(f.LST_Tools, 0);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1709);
  h.verifyAllConsumed();
  const std::vector<int>& kept = bar.band("Common")->tools;
  EXPECT_EQ(std::find(kept.begin(), kept.end(), first), kept.end());
  EXPECT_EQ(kept.size(), standard.size() - 1);
  EXPECT_TRUE(PRIMARY::ToolbarLayoutChanged);

  PRIMARY::ToolbarLayoutChanged = false;
  int listed = 0;
  h.onModal<ui::BarCustomizeForm>([&](ui::BarCustomizeForm& f, User& u) {
    u.select(f.CMB_Bands, "Standard");
    listed = f.LST_Tools.listCount();
    u.click(f.BTN_Reset);
    EXPECT_EQ(f.LST_Tools.listCount(), listed + 1);
    u.click(f.BTN_Cancel);
  });
  h.user().mouseUp(bar, ui::RightButton, 0, 0);
  h.verifyAllConsumed();
  EXPECT_EQ(bar.band("Common")->tools, standard);
  EXPECT_TRUE(PRIMARY::ToolbarLayoutChanged);
}

// The tip the Workspace toolbox shows for the tool under the pointer goes when the pointer moves
// onto the main bar.
TEST_F(MainWindowRoad, PointerOnTheBarTakesTheToolboxTipAway) {
  WorkspaceForm& ws = OpenGravityExample();
  h.user().mouseMove(ws.IMG_Toolbox_PipeTool[0], 0, 10, 10);
  ASSERT_TRUE(ws.LBL_Toolbox.visible());
  h.user().mouseMove(main->ABR_Main, 0, 100, 100);
  EXPECT_FALSE(ws.LBL_Toolbox.visible());
}

}  // namespace

