// The window layout, toolbar bands and print options kept in the settings file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "files/IOFILES.h"
#include "output/graphs/GraphForm.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/BarCustomizeForm.h"
#include "platform/ui/BarModel.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Checks what the program keeps in its settings file: window places, tool bar bands, print options
// and a few menu checks. The tests either write settings text and have IOFILES read it into the
// open windows, or change the windows, have it written and look at the resulting lines. Some go
// all the way round by destroying the main form and running StartForm again, as a restart would.
// PRIMARY keeps part of this state in statics that outlive the form, so a test that wants proof
// from the file must clear them before the second start.
class WindowSettings : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, {});
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    // Stored print settings and places are indexed by window number, 0 to 5, and survive the form;
    // each goes back to its default so the next test starts without them.
    for (int w = 0; w <= 5; ++w) {
      PRIMARY::SetPrintSettings(w, {});
      PRIMARY::SetWindowPlacement(w, {});
    }
    // Tool 1635 is the check kept in the file as PrimarySave. Left on, it would make a later
    // test's exit write the layout.
    PRIMARY::SetToolCheck(1635, false);
    PRIMARY::ToolbarLayoutChanged = false;
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  void WriteSettings(const std::string& text) {
    // Replaces the whole file, so a section not in the text is gone afterwards. Binary mode keeps
    // "\r\n" as written.
    std::ofstream out(GLOBAL::SettingsFilePath, std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::string ReadSettings() {
    std::ifstream in(GLOBAL::SettingsFilePath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The value of a key line of the settings file ("" when missing).
  std::string SettingsLine(const std::string& key) {
    // Gives back the whole line with its key, for example "HotSpot= -1", and takes the first match
    // in the file, whichever section it is in.
    std::istringstream in(ReadSettings());
    std::string line;
    while (std::getline(in, line)) {
      // The file is read in binary, so getline leaves the "\r" of each line end in place.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // The match is tied to the start of the line and to the "=", so "MD LAYOUT" cannot find the
      // "MDI LAYOUT" line.
      if (line.rfind(key + "=", 0) == 0) return line;
    }
    return {};
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
};

TEST_F(WindowSettings, LayoutRoundTripsAndAMaximizedWindowTakesOnlyItsState) {
  // The half in the height checks that fractions survive both writing and reading.
  main->move(300, 450, 12000, 8000.5);
  main->OutputWindow()->setWindowState(ui::WindowState::Normal);
  main->OutputWindow()->move(15, 30, 6000, 4500);
  main->ModelDataWindow()->setWindowState(ui::WindowState::Maximized);
  ASSERT_TRUE(IOFILES::WriteLayoutPreferences());
  // The order is state, left, top, width, height, with state 0 for a normal window and 2 for a
  // maximized one.
  EXPECT_EQ(SettingsLine("MDI LAYOUT"), "MDI LAYOUT=0,300,450,12000,8000.5");
  EXPECT_EQ(SettingsLine("OP LAYOUT"), "OP LAYOUT=0,15,30,6000,4500");
  // Twelve characters reach just past the state; the place stored for a maximized window is not
  // checked.
  EXPECT_EQ(SettingsLine("MD LAYOUT").substr(0, 12), "MD LAYOUT=2,");
  // Other sections stay; the section ends with a line of one blank.
  const std::string vr = SettingsLine("VR LAYOUT");
  EXPECT_FALSE(vr.empty());
  EXPECT_NE(ReadSettings().find(vr + "\r\n \r\n"), std::string::npos);

  // Everything is moved away from the stored places, so a match after reading can come from the
  // file alone.
  main->move(0, 0, 9000, 6000);
  main->OutputWindow()->move(900, 900, 3000, 3000);
  main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
  main->ModelDataWindow()->move(100, 200, 5000, 4000);
  // The Graph Results window takes its place as the others do.
  std::string text = ReadSettings();
  const std::string gr = SettingsLine("GR LAYOUT");
  ASSERT_FALSE(gr.empty());
  text.replace(text.find(gr), gr.size(), "GR LAYOUT=0,10,20,6000,4000");
  // A maximized window's stored place is not applied.
  const std::string md = SettingsLine("MD LAYOUT");
  // The place 1,2,3,4 differs from the window's own, so it would show at once if it were applied.
  text.replace(text.find(md), md.size(), "MD LAYOUT=2,1,2,3,4");
  WriteSettings(text);

  EXPECT_TRUE(IOFILES::Read_INI_Layout());
  EXPECT_EQ(main->left(), 300);
  EXPECT_EQ(main->height(), 8000.5);
  EXPECT_EQ(main->OutputWindow()->left(), 15);
  EXPECT_EQ(main->OutputWindow()->width(), 6000);
  EXPECT_EQ(main->ModelDataWindow()->windowState(), ui::WindowState::Maximized);
  // Back in the normal state the window shows the place it was given before the read, 100 and
  // 5000, and not the 1 and 3 from the file.
  main->ModelDataWindow()->setWindowState(ui::WindowState::Normal);
  EXPECT_EQ(main->ModelDataWindow()->left(), 100);
  EXPECT_EQ(main->ModelDataWindow()->width(), 5000);
  // Window number 4 is Graph Results: the stored placement and the window itself must both have
  // taken the line.
  const PRIMARY::WindowPlacement graph = PRIMARY::GetWindowPlacement(4);
  EXPECT_EQ(graph.State, 0);
  EXPECT_EQ(graph.Height, 4000.0f);
  EXPECT_EQ(main->GraphWindow()->left(), 10);
  EXPECT_EQ(main->GraphWindow()->width(), 6000);
}

TEST_F(WindowSettings, LayoutReadKeepsWhatDoesNotReadAndSaysWhetherAPrimaryWindowWasFound) {
  main->move(10, 20, 9000, 6000);
  // One line with each kind of field: left 500 reads, "x" has no number, the width is empty and
  // the height 7000 reads.
  WriteSettings("[Other]\r\na= 1\r\n[Layout]\r\nMDI LAYOUT=0,500,x,,7000\r\n \r\n");
  EXPECT_FALSE(IOFILES::Read_INI_Layout());  // the main window is no primary window
  EXPECT_EQ(main->left(), 500);
  EXPECT_EQ(main->top(), 0);  // a field without a number reads as 0
  // An empty field leaves the value alone, unlike "x" above, which sets 0.
  EXPECT_EQ(main->width(), 9000);
  EXPECT_EQ(main->height(), 7000);

  // Without a layout section nothing is applied, and the window stays at 500 from the read before.
  WriteSettings("[Other]\r\na= 1\r\n");
  EXPECT_FALSE(IOFILES::Read_INI_Layout());
  EXPECT_EQ(main->left(), 500);
}

TEST_F(WindowSettings, OlderBandFormatIsReadAndWrittenInTheCurrentOne) {
  ui::Band* common = main->ABR_Main.band("Common");
  ui::Band* output = main->ABR_Main.band("Output");
  ASSERT_TRUE(common && output);
  // A marker value: the older line for this docked band carries 100 in the same field, which must
  // not replace it.
  common->floatLeft = 7;
  // No ABVersion line, which is what marks the older format. After the band name and a 0 come dock
  // index, placement, floating left and top, and the position in twips. The third band does not
  // exist in the program and must be passed over.
  WriteSettings(
      "[Primary]\r\n0.NumToolbars= 3\r\n0.Band1= Common,0,2,3,100,200,1500\r\n0.Band2= Output,0,4,1,55,66,300\r\n"
      "0.Band3= NoSuchBand,0,1,0,0,0,0\r\n \r\n");
  IOFILES::ReadPrimarySettings();
  // The older index becomes a bit: 2 gives 1 << 2 = 4, and 4 gives 1 << 4 = 16 for the floating
  // band.
  EXPECT_EQ(common->dockCode, 4);   // index 2
  EXPECT_EQ(common->placement, 3);
  EXPECT_EQ(common->floatLeft, 7);  // not floating: the floating place is not taken
  // At 15 twips to the pixel 1500 becomes 100, and the other band's 300 becomes 20.
  EXPECT_EQ(common->position, 100);  // twips to pixels
  EXPECT_EQ(output->dockCode, 16);  // index 4: floating
  EXPECT_EQ(output->floatLeft, 55);
  EXPECT_EQ(output->floatTop, 66);
  EXPECT_EQ(output->position, 20);

  ASSERT_TRUE(IOFILES::UpdateIniPrimarySettings());
  EXPECT_EQ(SettingsLine("ABVersion"), "ABVersion= 1");
  const std::string text = ReadSettings();
  // The current format stores the dock code 4 itself, the band's own floating place 7,0 and the
  // position in pixels.
  EXPECT_NE(text.find("0.Band1AB1= Common,0,4,3,7,0,100\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Output,0,16,1,55,66,20\r\n"), std::string::npos) << text;
  // The older keys are replaced, so the two formats do not stand side by side in the file.
  EXPECT_EQ(text.find("0.Band1= "), std::string::npos);

  // Read back in the current format: positions are pixels already.
  common->position = 0;
  output->floatTop = 0;
  IOFILES::ReadPrimarySettings();
  EXPECT_EQ(common->position, 100);
  EXPECT_EQ(output->floatTop, 66);
}

TEST_F(WindowSettings, HostileBandCountReadsNoBands) {
  ui::Band* common = main->ABR_Main.band("Common");
  ASSERT_TRUE(common);
  const int dock = common->dockCode;
  // The largest 32-bit int, a negative count and a number with an exponent: each must be refused
  // as a whole, before any band line is looked at.
  for (const char* count : {"2147483647", "-5", "1e9"}) {
    WriteSettings(std::string("[Primary]\r\nABVersion= 1\r\n0.NumToolbars= ") + count +
                  "\r\n0.Band1AB1= Common,0,8,0,0,0,0\r\n");
    // The band line that follows is well formed and would set dock code 8, so an unchanged code
    // shows that it was not read.
    IOFILES::ReadPrimarySettings();
    EXPECT_EQ(common->dockCode, dock) << count;
  }
}

TEST_F(WindowSettings, PrintOptionsAndBarOptionsRoundTrip) {
  // Mixes the accepted spellings: False, 0 and a lower-case true. In the WS and VR lines the
  // switches and the page fit come first, then four margins, orientation, paper size and two more
  // switches; the MD and OP lines have just the margins, orientation and paper size.
  WriteSettings(
      "[Primary]\r\nABVersion= 1\r\n0.NumToolbars= 0\r\nShowJctTooltips= False\r\nShowToolbarTooltips= 0\r\n"
      "ShowToolboxTooltips= True\r\nToolbarsTextStyle= 2\r\nDockableMainMenu= False\r\n"
      "WS PRINT=True,False,2,True,False,10,20,30,40,1,9,True,False\r\n"
      "MD PRINT=100,200,x,400,1,5\r\nOP PRINT=1,2,3,4,0,9\r\nVR PRINT=False,True,3,False,True,5,6,7,8,1,2,True,True\r\n"
      "PrimarySave=true\r\n");
  // Set before the read, because the third margin in the MD line is "x" and this value has to
  // survive it.
  main->ModelDataWindow()->MarginTop = 77;
  IOFILES::ReadPrimarySettings();
  EXPECT_FALSE(main->ShowTooltipsOnJunctions);
  EXPECT_FALSE(main->ShowTooltipsOnToolbars);
  EXPECT_TRUE(main->ShowTooltipsOnToolbox);
  EXPECT_EQ(main->ToolbarsTextStyle, 2);
  EXPECT_FALSE(main->DockableMainMenu());
  EXPECT_TRUE(PRIMARY::IsToolChecked(1635));
  const PRIMARY::PrintSettings ws = PRIMARY::GetPrintSettings(1);
  EXPECT_TRUE(ws.AllBW);
  EXPECT_EQ(ws.FitToPage, 2);
  EXPECT_TRUE(ws.HCenter);
  EXPECT_EQ(ws.MarginBottom, 40);
  EXPECT_EQ(ws.PaperSize, 9);
  EXPECT_TRUE(ws.PrintBackgroundPicture);
  const InputForm& md = *main->ModelDataWindow();
  EXPECT_EQ(md.MarginLeft, 100);
  EXPECT_EQ(md.MarginTop, 77);  // "x" does not read: the margin stays
  EXPECT_EQ(md.MarginBottom, 400);
  EXPECT_EQ(md.Orientation, 1);
  EXPECT_EQ(main->OutputWindow()->PaperSize, 9);
  // The Visual Report keeps its own print settings.
  const VisualForm& vr = *main->VisualReportWindow();
  EXPECT_FALSE(vr.AllBW);
  EXPECT_TRUE(vr.PrintBWIcons);
  EXPECT_EQ(vr.FitToPage, 3);
  EXPECT_FALSE(vr.HCenter);
  EXPECT_TRUE(vr.VCenter);
  EXPECT_EQ(vr.MarginLeft, 5);
  EXPECT_EQ(vr.MarginBottom, 8);
  EXPECT_EQ(vr.Orientation, 1);
  EXPECT_TRUE(vr.PrintBackgroundPicture);
  EXPECT_TRUE(vr.PrintGrid);
  // The VR line sets this to True, so False here shows that the two windows' settings are not
  // mixed up.
  EXPECT_FALSE(PRIMARY::GetPrintSettings(1).VCenter);

  ASSERT_TRUE(IOFILES::UpdateIniPrimarySettings());
  EXPECT_EQ(SettingsLine("WS PRINT"), "WS PRINT=True,False,2,True,False,10,20,30,40,1,9,True,False");
  // The 77 that was kept stands where the file had "x", so the line is complete again.
  EXPECT_EQ(SettingsLine("MD PRINT"), "MD PRINT=100,200,77,400,1,5");
  // No GR line was read, so the unset margins go out as -1.
  EXPECT_EQ(SettingsLine("GR PRINT"), "GR PRINT=-1,-1,-1,-1,0,0");
  EXPECT_EQ(SettingsLine("VR PRINT"), "VR PRINT=False,True,3,False,True,5,6,7,8,1,2,True,True");
  EXPECT_EQ(SettingsLine("ShowJctTooltips"), "ShowJctTooltips= False");
  // Read as "true" and written back in one fixed spelling.
  EXPECT_EQ(SettingsLine("PrimarySave"), "PrimarySave=True");

  // Any value but TRUE clears the check.
  WriteSettings("[Primary]\r\nPrimarySave= yes\r\n");
  IOFILES::ReadPrimarySettings();
  EXPECT_FALSE(PRIMARY::IsToolChecked(1635));
}

TEST_F(WindowSettings, ExitWritesTheLayoutOnlyWhenAskedAndSaveNowSaysSo) {
  // The command toggles the check: on here, off when it is dispatched again below.
  main->Dispatch(1635);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1635));
  main->move(600, 600, 9000, 6000);
  IOFILES::SaveSettingsOnExit();
  EXPECT_EQ(SettingsLine("MDI LAYOUT"), "MDI LAYOUT=0,600,600,9000,6000");
  EXPECT_EQ(SettingsLine("PrimarySave"), "PrimarySave=True");

  main->Dispatch(1635);
  main->move(700, 700, 9000, 6000);
  IOFILES::SaveSettingsOnExit();
  // The layout line still holds the earlier 600, while the check itself is written on either exit;
  // otherwise switching it off would not last.
  EXPECT_EQ(SettingsLine("MDI LAYOUT"), "MDI LAYOUT=0,600,600,9000,6000");
  EXPECT_EQ(SettingsLine("PrimarySave"), "PrimarySave=False");

  // Queued before the command, since the message comes up inside Dispatch. Saving now does not
  // depend on the check, which is off at this point.
  h.expectMessage("Primary windows position were saved.", ui::MsgOK);
  main->Dispatch(1634);
  EXPECT_EQ(SettingsLine("MDI LAYOUT"), "MDI LAYOUT=0,700,700,9000,6000");
  h.verifyAllConsumed();
}

TEST_F(WindowSettings, HotSpotOnGraphStartsAsTheSettingsFileKeptIt) {
  // A first start: no "[Highlight]", so hot spots are off, on the menu and on the graph.
  EXPECT_FALSE(PRIMARY::IsToolChecked(1714));
  EXPECT_FALSE(main->GraphWindow()->GRA_Data.hotSpots);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1711));

  main->Dispatch(1714);
  EXPECT_TRUE(main->GraphWindow()->GRA_Data.hotSpots);
  IOFILES::SaveSettingsOnExit();
  // A switched-on hot spot is stored as -1.
  EXPECT_EQ(SettingsLine("HotSpot"), "HotSpot= -1");
  // The first form has to be gone before the program is started again on the same harness.
  main.reset();

  main = StartForm::Run(h, {});
  ASSERT_TRUE(main);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1714));
  // Both the menu check and the graph must follow the file; the check alone would not show that
  // the graph was told.
  EXPECT_TRUE(main->GraphWindow()->GRA_Data.hotSpots);
  main->Dispatch(1714);
  EXPECT_FALSE(main->GraphWindow()->GRA_Data.hotSpots);
  h.verifyAllConsumed();
}

TEST_F(WindowSettings, FailedRewriteLeavesTheSettingsFileAndSaysNothing) {
  const std::string before = "[Layout]\r\nMDI LAYOUT=0,1,2,3,4\r\n";
  WriteSettings(before);
  // The temporary file cannot be made: a folder of that name is in the way.
  const fs::path blocker = fs::path(GLOBAL::SettingsFilePath).parent_path() / "qrltemp.fil";
  // The folder gets a child because a folder with contents cannot be deleted by a plain remove, so
  // it stays in the way.
  fs::create_directories(blocker / "x");
  EXPECT_FALSE(IOFILES::WriteLayoutPreferences());
  EXPECT_FALSE(IOFILES::UpdateIniPrimarySettings());
  // Both rewrites failed, yet the file is byte for byte the same: the old settings are not touched
  // until the new text is complete.
  EXPECT_EQ(ReadSettings(), before);
  // Taken away again, since it lies beside the settings file and would block later rewrites there.
  fs::remove_all(blocker);
  h.verifyAllConsumed();
}

TEST_F(WindowSettings, SavedBarLayoutFollowsACustomizedBar) {
  const fs::path layout = fs::path(std::getenv("RUREVUV_HOME")) / "custom-layout.tb";
  GLOBAL::CustomToolbarFilePath = layout.string();
  // A file from an earlier run would make the check for its absence fail.
  fs::remove(layout);
  ASSERT_TRUE(IOFILES::UpdateIniPrimarySettings());
  EXPECT_FALSE(fs::exists(layout));
  // The layout file is written just when this flag is set, and writing clears it. The settings
  // file alone was written by the call before.
  PRIMARY::ToolbarLayoutChanged = true;
  ASSERT_TRUE(IOFILES::UpdateIniPrimarySettings());
  EXPECT_TRUE(fs::exists(layout));
  EXPECT_FALSE(PRIMARY::ToolbarLayoutChanged);
  // Window bands are written whether shown or not, then the active window's alone is shown.
  EXPECT_NE(ReadSettings().find("AB1= Output,"), std::string::npos);
  EXPECT_FALSE(main->ABR_Main.band("Output")->visible);
  EXPECT_TRUE(main->ABR_Main.band("Workspace")->visible);
  fs::remove(layout);
}

TEST_F(WindowSettings, StartUpPlacesTheWindowsAndBandsAsTheSettingsFileSays) {
  // The settings file the last run left behind.
  main->Dispatch(1635);
  main->OutputWindow()->move(150, 300, 7000, 5000);
  main->ABR_Main.band("Common")->dockCode = 8;
  main->ModelDataWindow()->MarginLeft = 720;
  IOFILES::SaveSettingsOnExit();
  main.reset();
  // The check is a static and outlives the form; without clearing it, finding it set after the
  // restart would prove nothing about the file.
  PRIMARY::SetToolCheck(1635, false);

  main = StartForm::Run(h, {});
  ASSERT_TRUE(main);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1635));
  // The tool on the bar has its own checked state, which must agree with the one PRIMARY keeps.
  EXPECT_TRUE(main->ABR_Main.tool(1635)->checked);
  EXPECT_EQ(main->OutputWindow()->left(), 150);
  EXPECT_EQ(main->OutputWindow()->height(), 5000);
  EXPECT_EQ(main->ABR_Main.band("Common")->dockCode, 8);
  EXPECT_EQ(main->ModelDataWindow()->MarginLeft, 720);
  // The active window's band, not the others, is shown.
  EXPECT_TRUE(main->ABR_Main.band("Workspace")->visible);
  EXPECT_FALSE(main->ABR_Main.band("ModelData")->visible);
  h.verifyAllConsumed();
}


// A tool taken off a tool bar in Options > Customize Toolbars stays off after the program is
// closed and started again.
TEST_F(WindowSettings, AToolTakenOffABarStaysOffAfterARestart) {
  // A copy and not a reference, because the band goes away with the form before the last
  // comparison.
  const std::vector<int> standard = main->ABR_Main.band("Common")->tools;
  ASSERT_FALSE(standard.empty());
  const int first = standard.front();
  h.onModal<ui::BarCustomizeForm>([&](ui::BarCustomizeForm& f, ui::test::User& u) {
    // The form lists the band "Common" as "Standard". Picking the first line of its tools and
    // pressing OK takes the first tool off the bar.
    u.select(f.CMB_Bands, "Standard");
    u.select(f.LST_Tools, 0);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1709);
  h.verifyAllConsumed();
  // Confirms the removal before the restart; otherwise the later check could not tell a restored
  // tool from one that never left.
  ASSERT_EQ(std::find(main->ABR_Main.band("Common")->tools.begin(), main->ABR_Main.band("Common")->tools.end(), first),
            main->ABR_Main.band("Common")->tools.end());
  IOFILES::SaveSettingsOnExit();
  main.reset();

  main = StartForm::Run(h, {});
  ASSERT_TRUE(main);
  const std::vector<int>& kept = main->ABR_Main.band("Common")->tools;
  EXPECT_EQ(std::find(kept.begin(), kept.end(), first), kept.end()) << "the tool is back after the restart";
  // Exactly one tool fewer, so the restart neither restored the removed one nor dropped another.
  EXPECT_EQ(kept.size(), standard.size() - 1);
  h.verifyAllConsumed();
}


// The developer's reset of every tool bar leaves the bar of the window in front shown, as the bar
// was before: with the Model Data window in front, its bar and not the Workspace's.
TEST_F(WindowSettings, ResettingEveryBarKeepsTheBarOfTheWindowInFront) {
  h.user().clickTool(main->ABR_Main, 1802);
  // Fatal, because the reset is of interest here only with a window other than the Workspace in
  // front.
  ASSERT_EQ(main->PrimaryWindowActive, CMainWindow::kModelDataWindow);
  ASSERT_TRUE(main->ABR_Main.band("ModelData")->visible);
  main->Dispatch(2012);
  h.verifyAllConsumed();
  EXPECT_TRUE(main->ABR_Main.band("ModelData")->visible);
  EXPECT_FALSE(main->ABR_Main.band("Workspace")->visible);
}

// Without the built-in layout file the reset of every bar says so and keeps the bar as it was,
// the bar of the window in front still shown.
TEST_F(WindowSettings, ResettingEveryBarWithoutTheBuiltInLayoutSaysSo) {
  h.user().clickTool(main->ABR_Main, 1802);
  const std::size_t bands = main->ABR_Main.bands().size();
  // Index 12 needs at least 13 entries, and the entry itself must not be null before its file name
  // is changed.
  ASSERT_GT(GLOBAL::SearchPaths.size(), 12u);
  ASSERT_TRUE(GLOBAL::SearchPaths[12]);
  // Points the entry at a file that does not exist, which drives the reset into its failure path.
  GLOBAL::SearchPaths[12]->FileName = "NoSuchLayout.tb";
  // Only the beginning is compared, as the file name follows in the message.
  h.expectMessage(ui::test::StartsWith("Could not reset. Default toolbar file '"), ui::MsgOK);
  main->Dispatch(2012);
  h.verifyAllConsumed();
  EXPECT_EQ(main->ABR_Main.bands().size(), bands);
  EXPECT_TRUE(main->ABR_Main.band("ModelData")->visible);
  EXPECT_FALSE(main->ABR_Main.band("Workspace")->visible);
  // The failure path must leave this switched off too, or the bar's combo boxes would go on being
  // ignored after the message.
  EXPECT_FALSE(main->SuppressToolbarComboEvent);
}

}  // namespace
