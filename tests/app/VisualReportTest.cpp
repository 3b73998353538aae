// The visual report as a user reaches it: an example model opened and run, the Visual Report
// Control window filled and shown, the report read back from its picture; the options files,
// the colour map's bands, the output parameter reconciling and dragging on the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/VisualReportSettings.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "output/PrinterMod.h"
#include "output/VisualReport.h"
#include "output/windows/PrintSpecialForm.h"
#include "output/windows/SelectSpecialForm.h"
#include "output/windows/VisualForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "solver/IterateForm.h"
#include "windows/SystemPropertiesForm.h"
#include "windows/pipe/PipeForm.h"
#include "tests/support/PdfText.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

const fs::path& VisualExamplesFolder() {
  static const fs::path folder = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  return folder;
}

bool ReportHas(const std::vector<std::string>& texts, const std::string& part) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

class VisualReportTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    scratch = fs::path(std::getenv("RUREVUV_HOME")) / "visual";
    fs::create_directories(scratch);
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    COMPDATA::SolutionControl = SolutionControlData{};
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    GRAPHICS::VisualReportPrefs = VisualReportPrefsData{};
    ProjectFixture::TearDown();
  }
  // Opens a copy of an example and runs it, leaving its output shown.
  void OpenAndRun(const std::string& name) {
    const fs::path copy = scratch / name;
    fs::copy_file(VisualExamplesFolder() / name, copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
    main->Dispatch(1305);
    ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  }
  // The Gravity Fed example opened and shown on the Visual Report as its control window offers it.
  VisualForm& ShowGravityFedReport() {
    fs::copy_file(VisualExamplesFolder() / "Gravity Fed Network.qrl", scratch / "g.qrl", fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns((scratch / "g.qrl").string());
    main->Dispatch(1002);
    h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Show); });
    main->Dispatch(1202);
    main->Dispatch(1805);
    return *main->VisualReportWindow();
  }
  std::vector<std::string> ReportTexts() { return main->VisualReportWindow()->PIC_Visual.canvas.persistent().texts(); }
  // The lines drawn inside one piece of the report (a text block, the title).
  std::vector<std::string> ReportTextsIn(const GRAPHICS::VisualReportPiece& piece) {
    std::vector<std::string> lines;
    for (const ui::DrawOp& op : main->VisualReportWindow()->PIC_Visual.canvas.persistent().ops())
      if (op.kind == ui::DrawOp::Text && !op.points.empty() && piece.Holds(op.points[0].x, op.points[0].y))
        lines.push_back(op.text);
    return lines;
  }

  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path scratch;
};

void SelectParamStartingWith(ui::test::User& u, ui::ListBox& list, const std::string& text) {
  for (int i = 0; i < list.listCount(); ++i)
    if (list.list(i).rfind(text, 0) == 0 && !list.selected(i)) {
      list.setListIndex(i);
      list.setSelected(i, true);
      (void)u;
      return;
    }
  ADD_FAILURE() << "no item " << text;
}

TEST_F(VisualReportTest, RunModelReportsChosenResultsBesideObjectsWithColourMapAndLegend) {
  OpenAndRun("Pumped Loop With Valves.qrl");
  const ui::Color red = ui::Rgb(200, 0, 0);
  h.onColorDialog().returns(red);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    // Results are loaded: the window opens in output mode.
    EXPECT_TRUE(f.OPT_InputOutput[1].value());
    EXPECT_EQ(f.caption(), "Visual Report Control - Output Mode");
    u.click(f.OPT_FilterParams[1]);
    SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
    SelectParamStartingWith(u, f.LST_JctResults, "Pressure Static In");
    u.selectTab(f.TAB_Output, 3);
    u.select(f.CMB_Parameter, "Velocity");
    EXPECT_TRUE(f.CMB_Units.enabled());
    u.select(f.CMB_Units, "feet/sec");
    u.type(f.TXT_Value, "0");
    u.click(f.BTN_SetColors);
    u.click(f.BTN_AddColor);
    ASSERT_EQ(f.Bands().size(), 1u);
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  VisualForm* report = main->VisualReportWindow();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->ContentExists());
  EXPECT_FALSE(report->LBL_Directions.visible());
  // With a report built, its printing, picture, copy and zoom commands are offered.
  main->Dispatch(1805);
  for (int id : {1012, 1013, 1027, 1017, 1103, 1117, 1219, 1220, 1230})
    EXPECT_TRUE(main->ABR_Main.tool(id)->enabled) << id;
  const std::vector<std::string> texts = ReportTexts();
  // Each pipe's block carries its velocity with units; each junction its inlet pressure.
  const CPipe& pipe = *GLOBAL::PipeList[1];
  EXPECT_TRUE(ReportHas(texts, CommonStrings::TrimBlanks(pipe.LabelText)));
  const auto velocity = std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("V=", 0) == 0; });
  ASSERT_NE(velocity, texts.end());
  EXPECT_NE(velocity->find("feet/sec"), std::string::npos) << *velocity;
  EXPECT_GT(std::atof(velocity->c_str() + 2), 0.1);
  EXPECT_TRUE(ReportHas(texts, "P In="));
  // Water flows in every pipe, so every pipe passes the band "> 0" and is drawn red; the legend
  // names the map.
  int redLines = 0;
  for (const ui::DrawOp& op : report->PIC_Visual.canvas.persistent().ops())
    if (op.kind == ui::DrawOp::Line && op.color == red) ++redLines;
  EXPECT_GE(redLines, GLOBAL::NumPipes);
  // Each pipe is as wide on the report as its own drawing thickness, as on the Workspace, not the
  // one preferred thickness of every pipe.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
    const int expected = std::max<int>(1, PIPEMod::GetPipeDrawThickness(i, report->Zoom));
    bool found = false;
    for (const ui::DrawOp& op : report->PIC_Visual.canvas.persistent().ops())
      if (op.kind == ui::DrawOp::Line && op.points.size() == 2 && op.points[0].x == p.Xwksp(1) && op.points[0].y == p.Ywksp(1)) {
        found = true;
        EXPECT_EQ(op.width, expected) << "pipe " << i;
      }
    EXPECT_TRUE(found) << "pipe " << i;
  }
  EXPECT_TRUE(ReportHas(texts, "COLORS"));
  EXPECT_TRUE(ReportHas(texts, "> 0"));
  // Window > Visual Report brings the built window forward.
  main->Dispatch(1805);
  EXPECT_EQ(main->PrimaryWindowActive, CMainWindow::kVisualReportWindow);

  // File > Create PDF prints the report as shown: the results beside the objects and the legend.
  const fs::path pdfFile = scratch / "report.pdf";
  h.onFileDialog(ui::SaveDialog).returns(pdfFile.string());
  h.onPageSetupDialog().accept();
  main->Dispatch(1027);
  h.verifyAllConsumed();
  const test_support::PdfFileText pdf = test_support::ReadPdfText(pdfFile.string());
  ASSERT_TRUE(pdf.valid);
  ASSERT_FALSE(pdf.pages.empty());
  std::vector<std::string> printed;
  for (const std::vector<std::string>& page : pdf.pages) printed.insert(printed.end(), page.begin(), page.end());
  EXPECT_TRUE(ReportHas(printed, *velocity));
  EXPECT_TRUE(ReportHas(printed, "COLORS"));
  EXPECT_EQ(ReportTexts(), texts);  // the window's own drawing is left as it was

  // Dragging a pipe's text block and the legend keeps their new places.
  ui::test::User& u = h.user();
  const auto piece = [&](int kind) {
    for (const GRAPHICS::VisualReportPiece& p : report->Pieces())
      if (p.kind == kind) return p;
    ADD_FAILURE() << "no piece of kind " << kind;
    return GRAPHICS::VisualReportPiece{};
  };
  // A pipe's block that no other piece covers.
  GRAPHICS::VisualReportPiece block;
  const auto& pieces = report->Pieces();
  for (std::size_t i = 0; i < pieces.size() && block.kind == 0; ++i) {
    if (pieces[i].kind != 4 || pieces[i].object >= 0) continue;
    bool covered = false;
    for (std::size_t j = i + 1; j < pieces.size(); ++j) covered = covered || pieces[j].Holds(pieces[i].left + 10, pieces[i].top + 10);
    if (!covered) block = pieces[i];
  }
  ASSERT_EQ(block.kind, 4);
  const CPipe& dragged = *GLOBAL::PipeList[static_cast<std::size_t>(-block.object)];
  const auto grabX = static_cast<ui::Twips>(block.left + 10), grabY = static_cast<ui::Twips>(block.top + 10);
  u.mouseDown(report->PIC_Visual, ui::LeftButton, grabX, grabY);
  u.mouseMove(report->PIC_Visual, ui::LeftButton, grabX + 700, grabY + 400);
  u.mouseUp(report->PIC_Visual, ui::LeftButton, grabX + 700, grabY + 400);
  EXPECT_NEAR(dragged.AbsoluteLabelX_VR(), block.left + 700, 1.0);
  EXPECT_NEAR(dragged.AbsoluteLabelY_VR(), block.top + 400, 1.0);
  const GRAPHICS::VisualReportPiece legend = piece(3);
  u.mouseDown(report->PIC_Visual, ui::LeftButton, static_cast<ui::Twips>(legend.left + 20), static_cast<ui::Twips>(legend.top + 20));
  u.mouseUp(report->PIC_Visual, ui::LeftButton, static_cast<ui::Twips>(legend.left + 2020), static_cast<ui::Twips>(legend.top + 1020));
  EXPECT_NEAR(GRAPHICS::VisualReportPrefs.LegendX, legend.left + 2000, 1.0);
  EXPECT_NEAR(GRAPHICS::VisualReportPrefs.LegendY, legend.top + 1000, 1.0);
  // View > Zoom 50 % zooms the report, not the Workspace.
  const float workspaceZoom = main->WorkspaceWindow()->Zoom;
  main->Dispatch(1232);
  EXPECT_FLOAT_EQ(report->Zoom, 0.5f);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1232));  // the entry of the report's zoom is checked
  EXPECT_FALSE(PRIMARY::IsToolChecked(1230));
  EXPECT_FLOAT_EQ(main->WorkspaceWindow()->Zoom, workspaceZoom);
  EXPECT_NEAR(report->PIC_Visual.canvas.scaleWidth(), report->PIC_Visual.width() / 0.5, 1.0);

  // The report's toolbar: the text a point larger, then the legend listing the units, after
  // which the values beside the objects carry none.
  const float size = GRAPHICS::VisualReportPrefs.TextFontSize;
  main->Dispatch(473);
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, size + 1);
  main->Dispatch(471);
  EXPECT_NE(GRAPHICS::VisualReportPrefs.ShowLegendUnits, 0);
  const std::vector<std::string> withLegend = ReportTexts();
  const auto bare = std::find_if(withLegend.begin(), withLegend.end(), [](const std::string& t) { return t.rfind("V=", 0) == 0; });
  ASSERT_NE(bare, withLegend.end());
  EXPECT_EQ(bare->find("feet/sec"), std::string::npos) << *bare;
  main->Dispatch(474);
  EXPECT_FLOAT_EQ(GRAPHICS::VisualReportPrefs.TextFontSize, size);
  h.verifyAllConsumed();
}

// Printing the report: a pipe whose line is hidden on the report keeps its text block in the
// window but is left off the page unless hidden objects are included; with the colour map's
// "Print Black & White" the printed pipes take their own colour while the window keeps the map's.
TEST_F(VisualReportTest, PrintingLeavesHiddenPipesOutAndPrintsTheMapInBlackAndWhiteWhenAsked) {
  OpenAndRun("Pumped Loop With Valves.qrl");
  const ui::Color red = ui::Rgb(200, 0, 0);
  h.onColorDialog().returns(red);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_FilterParams[1]);
    SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
    u.selectTab(f.TAB_Output, 3);
    u.select(f.CMB_Parameter, "Velocity");
    u.type(f.TXT_Value, "0");
    u.click(f.BTN_SetColors);
    u.click(f.BTN_AddColor);
    if (f.CHK_MapOptions[3].value() == 0) u.click(f.CHK_MapOptions[3]);  // Print Black & White
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  VisualForm* report = main->VisualReportWindow();
  ASSERT_NE(report, nullptr);
  CPipe& pipe = *GLOBAL::PipeList[1];
  const std::string label = CommonStrings::TrimBlanks(pipe.LabelText);
  pipe.ShowOnVR = static_cast<std::int16_t>(pipe.ShowOnVR & ~16);
  GRAPHICS::DrawVisualReport();
  const std::vector<std::string> shown = ReportTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << ::testing::PrintToString(shown);
  main->Dispatch(1805);

  const auto printed = [&](bool includeHidden) {
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if ((f.CHK_Hidden.value() == 1) != includeHidden) u.click(f.CHK_Hidden);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    ui::DisplayList all;
    if (doc)
      for (int p = 1; p <= doc->pageCount(); ++p)
        for (const ui::DrawOp& op : doc->page(p).ops()) all.add(op);
    return all;
  };
  const ui::DisplayList without = printed(false);
  const std::vector<std::string> texts = without.texts();
  EXPECT_EQ(std::find(texts.begin(), texts.end(), label), texts.end());
  EXPECT_TRUE(ReportHas(texts, "V="));
  const auto redLines = [&](const ui::DisplayList& list) {
    int n = 0;
    for (const ui::DrawOp& op : list.ops()) n += op.kind == ui::DrawOp::Line && op.color == red ? 1 : 0;
    return n;
  };
  EXPECT_EQ(redLines(without), 0);
  // The legend still shows the band's colour.
  EXPECT_TRUE(std::any_of(without.ops().begin(), without.ops().end(),
                          [&](const ui::DrawOp& op) { return op.kind == ui::DrawOp::FilledBox && op.fillColor == red; }));
  int windowRed = 0;
  for (const ui::DrawOp& op : report->PIC_Visual.canvas.persistent().ops())
    windowRed += op.kind == ui::DrawOp::Line && op.color == red ? 1 : 0;
  EXPECT_GE(windowRed, GLOBAL::NumPipes - 1);

  const std::vector<std::string> withHidden = printed(true).texts();
  EXPECT_NE(std::find(withHidden.begin(), withHidden.end(), label), withHidden.end());

  // Edit > Copy with the report active puts its picture on the clipboard as one page.
  main->Dispatch(1805);
  main->Dispatch(1103);
  ASSERT_NE(h.clipboardPictureData(), nullptr);
  EXPECT_TRUE(ReportHas(h.clipboardPictureData()->drawing->texts(), "V="));
  h.verifyAllConsumed();
}

// The copied picture of the report is framed on what it shows: its drawing starts at the page's
// top left corner, not where the workspace origin would fall.
TEST_F(VisualReportTest, CopiedPictureIsFramedOnTheReportsContent) {
  OpenAndRun("Pumped Loop With Valves.qrl");
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_FilterParams[1]);
    SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  ASSERT_NE(main->VisualReportWindow(), nullptr);
  main->Dispatch(1805);
  main->Dispatch(1103);
  const ui::ClipboardPicture* picture = h.clipboardPictureData();
  ASSERT_NE(picture, nullptr);
  double minX = 1e12, minY = 1e12;
  for (const ui::DrawOp& op : picture->drawing->ops())
    for (const ui::Point& p : op.points) {
      minX = std::min(minX, static_cast<double>(p.x));
      minY = std::min(minY, static_cast<double>(p.y));
    }
  ASSERT_LT(minX, 1e12);
  const PrinterMod::EngineSettings& engine = PrinterMod::Engine();
  // Only the picture's own small margin lies between the page margins and the drawing.
  EXPECT_LE(minX - engine.MarginLeft, 240.0);
  EXPECT_LE(minY - engine.MarginTop, 240.0);
  EXPECT_GE(minX, engine.MarginLeft - 1.0);
  EXPECT_GE(minY, engine.MarginTop - 1.0);
  h.verifyAllConsumed();
}

TEST_F(VisualReportTest, InputModeWithoutResultsAndCancelKeepsSettings) {
  fs::copy_file(VisualExamplesFolder() / "Gravity Fed Network.qrl", scratch / "g.qrl", fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns((scratch / "g.qrl").string());
  main->Dispatch(1002);
  const VisualReportPrefsData before = GRAPHICS::VisualReportPrefs;
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.OPT_InputOutput[0].value());
    EXPECT_FALSE(f.OPT_InputOutput[1].enabled());
    EXPECT_FALSE(f.OPT_FilterParams[0].enabled());
    SelectParamStartingWith(u, f.LST_PipeResults, "Length");
    // Clicking the item describes it: each caption in the box's colour, its value in blue.
    u.click(f.LST_PipeResults);
    std::vector<std::pair<std::string, ui::Color>> printed;
    for (const ui::DrawOp& op : f.PIC_ParamDescription.canvas.persistent().ops())
      if (op.kind == ui::DrawOp::Text) printed.emplace_back(op.text, op.color);
    const std::string captions[] = {"Output Window Table Header: ", "Visual Report Abbreviation: ", "Description: "};
    ASSERT_GE(printed.size(), 6u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(captions[i]);
      EXPECT_EQ(printed[2 * i].first, captions[i]);
      EXPECT_NE(printed[2 * i].second, ui::kBlue);
      EXPECT_FALSE(printed[2 * i + 1].first.empty());
      EXPECT_EQ(printed[2 * i + 1].second, ui::kBlue);
    }
    EXPECT_EQ(printed[1].first.rfind("Length", 0), 0u) << printed[1].first;
    EXPECT_NE(printed[3].first.back(), '=');
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1202);
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumPipeParams[0], before.NumPipeParams[0]);
  EXPECT_FALSE(main->VisualReportWindow()->ContentExists());
  // Shown in input mode, the pipe lengths are written with the pipes' own units.
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    SelectParamStartingWith(u, f.LST_PipeResults, "Length");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.DisplayMode, 0);
  const std::vector<std::string> texts = ReportTexts();
  const std::string expected = "Length=";
  const auto line = std::find_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(expected, 0) == 0; });
  ASSERT_NE(line, texts.end());
  EXPECT_NE(line->find(GLOBAL::PipeList[1]->LengthUnits()), std::string::npos) << *line;
}

// A report last shown in input mode, with results chosen for its output mode, shows the results
// of the next run once the window is brought up after the run.
TEST_F(VisualReportTest, NextRunBringsTheReportBackToItsResults) {
  OpenAndRun("Gravity Fed Network.qrl");
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.OPT_InputOutput[1].value());
    u.click(f.OPT_FilterParams[1]);
    SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  const auto starting = [&](const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& t : ReportTexts())
      if (t.rfind(prefix, 0) == 0) found.push_back(t);
    return found;
  };
  const std::vector<std::string> velocities = starting("V=");
  ASSERT_FALSE(velocities.empty());
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_InputOutput[0]);
    SelectParamStartingWith(u, f.LST_PipeResults, "Length");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  ASSERT_EQ(GRAPHICS::VisualReportPrefs.DisplayMode, 0);
  ASSERT_TRUE(starting("V=").empty());

  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.DisplayMode, 1);
  // The run cleared the last results and minimized the report; brought up from the Window menu
  // it draws the new ones.
  EXPECT_EQ(main->VisualReportWindow()->windowState(), ui::WindowState::Minimized);
  main->Dispatch(1805);
  h.verifyAllConsumed();
  EXPECT_TRUE(main->VisualReportWindow()->ContentExists());
  EXPECT_EQ(starting("V="), velocities);
  EXPECT_TRUE(starting("Length=").empty());
}

// System Properties opened and cancelled, then a run shown on the Visual Report from the progress
// window: each example's report comes up with its values in real units, no message about them,
// and its title clear of the network.
TEST_F(VisualReportTest, RunAfterCancelledSystemPropertiesShowsTheReportWithoutUnitComplaints) {
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    const fs::path copy = scratch / name;
    fs::copy_file(VisualExamplesFolder() / name, copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    // The run before changed the model in hand.
    if (GLOBAL::NumPipes > 0) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    h.onModalNamed("SystemPropertiesForm", [](ui::Form& f, ui::test::User& u) {
      u.click(static_cast<SystemPropertiesForm&>(f).BTN_Cancel);
    });
    const std::int16_t fluids = COMPDATA::SysProps.NumFluids;
    main->Dispatch(1303);
    // Cancel leaves the model's fluids as the file gave them: no blank fluid is left behind.
    EXPECT_EQ(COMPDATA::SysProps.NumFluids, fluids);
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewVisualResults); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
    VisualForm* report = main->VisualReportWindow();
    ASSERT_NE(report, nullptr);
    // The report is drawn with the results, brought forward as the active window.
    EXPECT_TRUE(report->ContentExists());
    EXPECT_EQ(GRAPHICS::VisualReportPrefs.DisplayMode, 1);
    EXPECT_EQ(main->PrimaryWindowActive, CMainWindow::kVisualReportWindow);
    {
      std::string shown;
      for (const std::string& t : ReportTexts()) shown += "|" + t;
      EXPECT_TRUE(ReportHas(ReportTexts(), CommonStrings::TrimBlanks(GLOBAL::PipeList[1]->LabelText))) << shown;
    }
    for (const std::string& text : ReportTexts()) {
      EXPECT_EQ(text.find(" None"), std::string::npos) << text;
      EXPECT_EQ(text.find("Unknown"), std::string::npos) << text;
    }
  }
}

// An example opened, run and its report viewed from the progress window: the examples choose no
// results for the report, so each block holds the object's label alone. Visual Report Control,
// opened from there, offers the output control's parameters in its units with none chosen; the
// ones chosen then stand beside every object as a number with its units.
TEST_F(VisualReportTest, ExampleReportShowsLabelsUntilResultsAreChosenInItsControlWindow) {
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    const fs::path copy = scratch / name;
    fs::copy_file(VisualExamplesFolder() / name, copy, fs::copy_options::overwrite_existing);
    if (GLOBAL::NumPipes > 0) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewVisualResults); });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->VisualReportWindow()->ContentExists());
    std::set<std::string> labels;
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) labels.insert(CommonStrings::TrimBlanks(GLOBAL::PipeList[static_cast<std::size_t>(i)]->LabelText));
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) labels.insert(GLOBAL::JctList[static_cast<std::size_t>(j)]->JctLabelText());
    const auto objectLines = [&] {
      std::vector<std::string> lines;
      for (const GRAPHICS::VisualReportPiece& p : main->VisualReportWindow()->Pieces())
        if (p.kind == 4)
          for (const std::string& t : ReportTextsIn(p)) lines.push_back(t);
      return lines;
    };
    std::vector<std::string> shown = objectLines();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, std::vector<std::string>(labels.begin(), labels.end()));

    h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
      EXPECT_TRUE(f.OPT_InputOutput[1].value());
      EXPECT_TRUE(f.OPT_FilterParams[0].value());
      for (ui::ListBox* list : {&f.LST_PipeResults, &f.LST_JctResults}) {
        ASSERT_GT(list->listCount(), 0);
        for (int i = 0; i < list->listCount(); ++i) EXPECT_FALSE(list->selected(i)) << list->list(i);
      }
      SelectParamStartingWith(u, f.LST_PipeResults, "Volumetric Flow Rate (gal/min)");
      SelectParamStartingWith(u, f.LST_PipeResults, "Velocity (feet/sec)");
      SelectParamStartingWith(u, f.LST_JctResults, "Pressure Static Inlet (psia)");
      u.click(f.BTN_Show);
    });
    main->Dispatch(1202);
    h.verifyAllConsumed();
    const auto valueLines = [&](const std::string& start, const std::string& units) {
      int count = 0;
      for (const std::string& t : objectLines()) {
        if (t.rfind(start, 0) != 0) continue;
        ++count;
        const std::string value = t.substr(start.size());
        EXPECT_GT(std::atof(value.c_str()), 0.0) << t;
        EXPECT_EQ(value.substr(value.find(' ') + 1), units) << t;
      }
      return count;
    };
    EXPECT_EQ(valueLines("Q=", "gal/min"), GLOBAL::NumPipes);
    EXPECT_EQ(valueLines("V=", "feet/sec"), GLOBAL::NumPipes);
    EXPECT_EQ(valueLines("P In=", "psia"), GLOBAL::NumJcts);
  }
  // The supply vessel of the heat exchanger line holds 44.7 psia at the pipe's level.
  EXPECT_TRUE(ReportHas(ReportTexts(), "P In=45 psia"));
}

// Each example run and shown with values beside its pipes and junctions: no text block lies on a
// pipe drawn on the report, a junction icon or another block.
TEST_F(VisualReportTest, TextBlocksOfEachExampleStayClearOfPipesIconsAndOneAnother) {
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    if (GLOBAL::NumPipes > 0) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    OpenAndRun(name);
    h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
      u.click(f.OPT_FilterParams[1]);
      SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
      SelectParamStartingWith(u, f.LST_PipeResults, "Volumetric Flow Rate");
      SelectParamStartingWith(u, f.LST_JctResults, "Pressure Static In");
      // Blocks placed earlier, when they held fewer lines, are placed anew for the lines chosen.
      h.expectMessage(ui::test::StartsWith("All current text locations will be reset"), ui::MsgOK);
      u.click(f.BTN_DefaultLocation);
      u.click(f.BTN_Show);
    });
    main->Dispatch(1202);
    h.verifyAllConsumed();
    std::vector<GRAPHICS::VisualReportPiece> blocks;
    for (const GRAPHICS::VisualReportPiece& p : main->VisualReportWindow()->Pieces())
      if (p.kind == 4) blocks.push_back(p);
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(GLOBAL::NumPipes + GLOBAL::NumJcts));
    const auto inside = [](const GRAPHICS::VisualReportPiece& b, double x, double y) {
      return x > b.left && x < b.left + b.width && y > b.top && y < b.top + b.height;
    };
    const auto overlap = [](const GRAPHICS::VisualReportPiece& a, double left, double top, double width, double height) {
      return a.left < left + width && left < a.left + a.width && a.top < top + height && top < a.top + a.height;
    };
    for (const GRAPHICS::VisualReportPiece& b : blocks) {
      const std::string what = "the block of object " + std::to_string(b.object);
      // Walked in small steps, no pipe line passes inside the block.
      for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
        const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
        if ((pipe.ShowOnVR & 16) == 0) continue;
        for (std::int16_t v = 1; v < pipe.NumVerticies(); ++v) {
          const double x1 = pipe.Xwksp(v), y1 = pipe.Ywksp(v);
          const double x2 = pipe.Xwksp(static_cast<std::int16_t>(v + 1)), y2 = pipe.Ywksp(static_cast<std::int16_t>(v + 1));
          bool crosses = false;
          for (int k = 0; k <= 400 && !crosses; ++k) crosses = inside(b, x1 + (x2 - x1) * k / 400.0, y1 + (y2 - y1) * k / 400.0);
          EXPECT_FALSE(crosses) << what << " lies on pipe " << pipe.Name();
        }
      }
      for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
        const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
        EXPECT_FALSE(overlap(b, jct.ImageLeft(), jct.ImageTop(), jct.JctIconSize(), jct.JctIconSize()))
            << what << " covers the icon of " << jct.Name();
      }
      for (const GRAPHICS::VisualReportPiece& other : blocks) {
        if (other.kind == b.kind && other.object == b.object) continue;
        EXPECT_FALSE(overlap(b, other.left, other.top, other.width, other.height))
            << what << " covers the block of object " << other.object;
      }
    }
  }
}

// SHIFT on a report annotation's line end keeps the line level while it is dragged, as the
// release then stores it.
TEST_F(VisualReportTest, ShiftKeepsADraggedLineEndLevelWhileItMoves) {
  VisualForm& report = ShowGravityFedReport();
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.OwnerForm = 2;
  note.ShowLine = true;
  note.ShowStartArrow = note.ShowEndArrow = false;
  note.LineX1 = 2000, note.LineY1 = 2000, note.LineX2 = 4000, note.LineY2 = 2000;
  ui::test::User& u = h.user();
  u.mouseDown(report.PIC_Visual, ui::LeftButton, 3000, 2000);  // the line: selected
  u.mouseUp(report.PIC_Visual, ui::LeftButton, 3000, 2000);
  ASSERT_TRUE(note.Selected);
  u.mouseDown(report.PIC_Visual, ui::LeftButton, 4000, 2000);  // its end's handle
  u.mouseMove(report.PIC_Visual, ui::LeftButton, 5000, 2600, 1);
  u.mouseMove(report.PIC_Visual, ui::LeftButton, 5500, 2300, 1);
  std::vector<ui::DrawOp> lines;
  for (const ui::DrawOp& op : report.PIC_Visual.canvas.overlay().ops())
    if (op.kind == ui::DrawOp::Line) lines.push_back(op);
  ASSERT_EQ(lines.size(), 1u);  // the outline at the last point only
  ASSERT_EQ(lines[0].points.size(), 2u);
  EXPECT_EQ(lines[0].points[0], (ui::Point{2000, 2000}));
  EXPECT_EQ(lines[0].points[1], (ui::Point{5500, 2000}));
  u.mouseUp(report.PIC_Visual, ui::LeftButton, 5500, 2300, 1);
  EXPECT_FLOAT_EQ(note.LineX2, 5500.0f);
  EXPECT_FLOAT_EQ(note.LineY2, 2000.0f);
  h.verifyAllConsumed();
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
}

// Create Annotation on the report: the tool is checked and the picture shows a cross-hair while
// the next drag draws the annotation's box; the annotation window cancelled after the drag adds
// nothing and leaves the tool unchecked.
TEST_F(VisualReportTest, CreateAnnotationToolIsCheckedUntilTheBoxIsDrawn) {
  VisualForm& report = ShowGravityFedReport();
  const int before = COMPDATA::AnnotateMgr.NumAnnotations();
  main->Dispatch(1119);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1119));
  EXPECT_EQ(report.VisualReportMode, 2);
  EXPECT_EQ(report.PIC_Visual.pointer(), ui::MousePointer::Cross);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  ui::test::User& u = h.user();
  u.mouseDown(report.PIC_Visual, ui::LeftButton, 2000, 2000);
  u.mouseMove(report.PIC_Visual, ui::LeftButton, 4000, 3000);
  u.mouseUp(report.PIC_Visual, ui::LeftButton, 4000, 3000);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), before);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1119));
  EXPECT_EQ(report.VisualReportMode, 0);
  EXPECT_EQ(report.PIC_Visual.pointer(), ui::MousePointer::Default);
}

// Escape, or going to another window, switches the drawing of a new annotation off.
TEST_F(VisualReportTest, EscapeOrLeavingTheReportSwitchesAnnotationCreationOff) {
  VisualForm& report = ShowGravityFedReport();
  main->Dispatch(1119);
  ASSERT_TRUE(PRIMARY::IsToolChecked(1119));
  h.user().pressKey(report, ui::Key::Escape);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1119));
  EXPECT_EQ(report.PIC_Visual.pointer(), ui::MousePointer::Default);
  main->Dispatch(1119);
  ASSERT_EQ(report.VisualReportMode, 2);
  main->Dispatch(1801);
  EXPECT_FALSE(PRIMARY::IsToolChecked(1119));
  EXPECT_EQ(report.VisualReportMode, 0);
  EXPECT_FALSE(report.AnnotationCreationEnabled());
  // Back on the report, a press and release on the picture draws no annotation.
  main->Dispatch(1805);
  ui::test::User& u = h.user();
  u.mouseDown(report.PIC_Visual, ui::LeftButton, 2000, 2000);
  u.mouseMove(report.PIC_Visual, ui::LeftButton, 4000, 3000);
  u.mouseUp(report.PIC_Visual, ui::LeftButton, 4000, 3000);
  h.verifyAllConsumed();
}

// A connected database that keeps visual report options: checking its box takes them on Show and
// marks the database in use; unchecking it marks it not in use and keeps the report's settings.
TEST_F(VisualReportTest, DatabaseOptionsAreTakenWhenTheBoxIsChecked) {
  fs::copy_file(VisualExamplesFolder() / "Gravity Fed Network.qrl", scratch / "g.qrl", fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns((scratch / "g.qrl").string());
  main->Dispatch(1002);
  // The database file: a title line, then the options section.
  VisualReportPrefsData& r = GRAPHICS::VisualReportPrefs;
  const VisualReportPrefsData before = r;
  r.NumDigits = 5;
  const fs::path options = scratch / "plant.qvs";
  std::string error;
  ASSERT_TRUE(GRAPHICS::SaveVisualReportOptions(options.string(), error)) << error;
  r = before;
  std::ifstream in(options);
  std::string title;
  std::getline(in, title);
  if (!title.empty() && title.back() == '\r') title.pop_back();
  auto db = std::make_unique<CDatabaseObject>();
  db->Description = title;
  db->FileName = options.string();
  db->SetDBField(10, 2);
  const std::int16_t number = COMPDATA::AddDatabaseConnection(std::move(db));
  std::int16_t state = 0, found = 0;
  OUTPUT::FindDatabaseForField(10, state, found);
  ASSERT_EQ(found, number) << "another connected database keeps visual report options";

  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.CHK_DB.enabled());
    EXPECT_EQ(f.CHK_DB.caption(), "&Database: " + title);
    EXPECT_EQ(f.CHK_DB.value(), 0);
    u.click(f.CHK_DB);
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  EXPECT_EQ(r.NumDigits, 5);
  EXPECT_EQ(COMPDATA::Connection(number)->DBField(10), 1);

  r.NumDigits = 3;
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CHK_DB.value(), 1);
    u.click(f.CHK_DB);
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  EXPECT_EQ(r.NumDigits, 3);
  EXPECT_EQ(COMPDATA::Connection(number)->DBField(10), 2);
  h.verifyAllConsumed();
}

// Special... on the display tab selects the pipe rows the Select Special window chooses; a
// cancelled choice leaves the rows as they were.
TEST_F(VisualReportTest, SpecialSelectsTheDisplayRowsOfTheChosenPipes) {
  fs::copy_file(VisualExamplesFolder() / "Gravity Fed Network.qrl", scratch / "g.qrl", fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns((scratch / "g.qrl").string());
  main->Dispatch(1002);
  ASSERT_GE(GLOBAL::NumPipes, 3);
  GLOBAL::PipeList[2]->Selected = true;
  GLOBAL::PipeList[3]->Selected = true;
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Output, 2);
    h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& su) {
      su.click(s.BTN_SelectPipes[0]);
      su.click(s.BTN_Cancel);
    });
    u.click(f.BTN_SelectSpecialPipes);
    EXPECT_EQ(f.LST_ShowPipes.selCount(), 0);
    h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& su) {
      su.click(s.BTN_Select[2]);  // the pipes selected on the workspace
      su.click(s.BTN_OK);
    });
    u.click(f.BTN_SelectSpecialPipes);
    ASSERT_EQ(f.LST_ShowPipes.selCount(), 2);
    for (int i = 0; i < f.LST_ShowPipes.listCount(); ++i) {
      const std::int32_t index = f.LST_ShowPipes.itemData(i);
      EXPECT_EQ(f.LST_ShowPipes.selected(i), index == 2 || index == 3) << i;
    }
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
}

// The report's layout counts the drawing in pages of about a screen: zoomed in over several
// pages both scroll bars show and the picture stays inside the window; a scroll position within
// one small change of the end snaps to the end and shows the end of the drawing.
TEST_F(VisualReportTest, LayoutScrollsOverThePagesAndSnapsToTheEnd) {
  fs::copy_file(VisualExamplesFolder() / "Gravity Fed Network.qrl", scratch / "g.qrl", fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns((scratch / "g.qrl").string());
  main->Dispatch(1002);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Show); });
  main->Dispatch(1202);
  VisualForm& report = *main->VisualReportWindow();
  ASSERT_TRUE(report.ContentExists());
  report.Zoom = 3.0f;
  report.ArrangeVisualReport();
  ASSERT_TRUE(report.HSC_Visual.visible());
  ASSERT_TRUE(report.VSC_Visual.visible());
  EXPECT_TRUE(report.PIC_Corner.visible());
  EXPECT_LE(report.PIC_Visual.left() + report.PIC_Visual.width(), report.scaleWidth());
  EXPECT_LE(report.PIC_Visual.top() + report.PIC_Visual.height(), report.scaleHeight());
  EXPECT_NEAR(report.PIC_Visual.canvas.scaleWidth(), report.PIC_Visual.width() / 3.0, 1.0);
  ui::ScrollBar& bar = report.HSC_Visual;
  ASSERT_GT(bar.max, bar.smallChange);
  bar.setValue(bar.max - bar.smallChange / 2);
  report.ArrangeVisualReport();
  EXPECT_EQ(bar.value(), bar.max);
  EXPECT_NEAR(report.PIC_Visual.canvas.scaleLeft(), bar.max / GLOBAL::ScrollUnit, 1e-6);
  h.verifyAllConsumed();
}

TEST_F(VisualReportTest, OptionsFileRoundTripsAndADamagedFileGivesWhatReadsBeforeTheDamage) {
  VisualReportPrefsData& r = GRAPHICS::VisualReportPrefs;
  GRAPHICS::InitVisualReportSettings(r);
  r.NumDigits = 5;
  r.ShowScenarioName = -1;
  r.ShowTime = 0;
  r.TextFontName = "Serif";
  r.NumPipeParams[1] = 2;
  r.PipeParams[1][1] = 7;
  r.PipeParamUnits[1][1] = "feet/sec";
  r.PipeParams[1][2] = 3;
  r.PipeParamUnits[1][2] = "gal/min";
  r.NumColorMaps[0] = 2;
  r.SizeColorMaps();
  r.ColorMapParam[0] = 102;
  r.ColorMapUnits[0] = "feet";
  r.ColorMapValue[0][1] = 100;
  r.ColorMapOperation[0][1] = 4;
  r.ColorMapColor[0][1] = 255;
  r.ColorMapValue[0][2] = 10;
  r.ColorMapOperation[0][2] = 1;
  r.ColorMapColor[0][2] = 65280;
  const fs::path file = scratch / "options.qvs";
  std::string error;
  ASSERT_TRUE(GRAPHICS::SaveVisualReportOptions(file.string(), error)) << error;
  {
    std::ifstream in(file, std::ios::binary);
    std::string line1, line2, line3;
    std::getline(in, line1);
    std::getline(in, line2);
    std::getline(in, line3);
    EXPECT_EQ(line2, "[VISUAL PREFERENCES]\r");
    // The fourteenth value is ShowScenarioName, the fifteenth ShowTime.
    EXPECT_NE(line3.find(",-1,0\r"), std::string::npos) << line3;
  }
  VisualReportPrefsData loaded;
  ASSERT_TRUE(GRAPHICS::LoadVisualReportOptions(file.string(), loaded, error)) << error;
  EXPECT_EQ(loaded.NumDigits, 5);
  EXPECT_EQ(loaded.TextFontName, "Serif");
  EXPECT_EQ(loaded.NumPipeParams[1], 2);
  EXPECT_EQ(loaded.PipeParams[1][2], 3);
  EXPECT_EQ(loaded.PipeParamUnits[1][1], "feet/sec");
  EXPECT_EQ(loaded.NumColorMaps[0], 2);
  EXPECT_FLOAT_EQ(loaded.ColorMapValue[0][2], 10.0f);
  EXPECT_EQ(loaded.ColorMapColor[0][2], 65280);
  EXPECT_EQ(loaded.ColorMapUnits[0], "feet");

  // A damaged band list (one value for two bands) ends the reading there: the settings before
  // it are taken, quietly.
  const fs::path damaged = scratch / "damaged.qvs";
  {
    std::ofstream out(damaged, std::ios::binary);
    out << "Visual Preferences\r\n[VISUAL PREFERENCES]\r\nVRNumDigits= 7\r\nVRNumColorMaps0= 2\r\n"
           "VRColorMapParam0= 102, feet\r\nVRColorMapValue0= 1\r\n";
  }
  VisualReportPrefsData kept = loaded;
  EXPECT_TRUE(GRAPHICS::LoadVisualReportOptions(damaged.string(), kept, error));
  EXPECT_NE(error.find("Color Map"), std::string::npos) << error;
  EXPECT_EQ(kept.NumDigits, 7);
  EXPECT_EQ(kept.TextFontName, "Serif");
  // The same through the window's Load Options button, with no message; a file without the
  // section changes nothing.
  const fs::path empty = scratch / "empty.qvs";
  std::ofstream(empty) << "nothing here\r\n";
  GRAPHICS::VisualReportPrefs = loaded;
  GRAPHICS::VisualReportPrefs.NumDigits = 3;
  VisualOptionsForm window(main->backend());
  window.load();
  window.show();
  ui::test::User& u = h.user();
  h.onFileDialog(ui::OpenDialog).returns(empty.string());
  u.click(window.BTN_RecallOptions[1]);
  EXPECT_EQ(window.CMB_Digits.text(), "3");
  h.onFileDialog(ui::OpenDialog).returns(damaged.string());
  u.click(window.BTN_RecallOptions[1]);
  EXPECT_EQ(window.CMB_Digits.text(), "7");
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  u.click(window.BTN_RecallOptions[1]);
  EXPECT_EQ(window.CMB_Digits.text(), "5");
  // Loaded options reach the settings only through Show.
  EXPECT_EQ(GRAPHICS::VisualReportPrefs.NumDigits, 3);
  window.unload();
  h.verifyAllConsumed();
}

TEST_F(VisualReportTest, OutputParametersFollowTheOutputControlUnlessAllAreOffered) {
  OutputControlData::ChosenParams& table = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  table.Clear();
  const auto choose = [&](std::int16_t id, const char* units) {
    table.Params.push_back(id);
    table.Units.push_back(units);
    table.Columns.push_back(0);
  };
  choose(7, "meters/sec");
  choose(3, "gal/min");
  choose(3, "m3/hr");
  choose(22, "psid");
  VisualReportPrefsData& r = GRAPHICS::VisualReportPrefs;
  GRAPHICS::InitVisualReportSettings(r);
  struct Entry {
    std::int16_t id;
    const char* units;
  };
  // Position by position: the id and units stored, and what the reconciling leaves.
  const Entry stored[] = {{8, "psia"}, {7, "feet/sec"}, {3, "m3/hr"}, {22, "PSID"}};
  const Entry expected[] = {{7, "meters/sec"}, {3, "m3/hr"}, {22, "PSID"}};
  for (std::size_t i = 0; i < 4; ++i) {
    r.PipeParams[1][i + 1] = stored[i].id;
    r.PipeParamUnits[1][i + 1] = stored[i].units;
  }
  r.NumPipeParams[1] = 4;
  r.ParamFilter[1] = 1;
  GRAPHICS::SyncVisualReportParams();
  EXPECT_EQ(r.NumPipeParams[1], 4);  // every parameter offered: nothing changes
  r.ParamFilter[1] = 0;
  GRAPHICS::SyncVisualReportParams();
  ASSERT_EQ(r.NumPipeParams[1], 3);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.PipeParams[1][i + 1], expected[i].id);
    EXPECT_EQ(r.PipeParamUnits[1][i + 1], expected[i].units);
  }
  EXPECT_EQ(r.PipeParams[1][4], 0);
  table.Clear();
}

TEST_F(VisualReportTest, ColourBandsStayOrderedAndRefuseRepeatedColoursAndValues) {
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  VisualOptionsForm f(main->backend());
  f.load();
  f.show();
  h.user().selectTab(f.TAB_Output, 3);
  const auto add = [&](const char* value, int operation, std::int32_t colour) {
    f.TXT_Value.setText(value);
    f.OPT_Operation[operation].setValue(true);
    f.SetCurrentColor(colour);
    h.user().click(f.BTN_AddColor);
  };
  add("100", 4, 0x0000FF);
  add("50", 4, 0xFF0000);
  add("200", 4, 0x00FF00);
  add("5", 2, 0x111111);
  add("5", 4, 0x222222);
  h.expectMessage("The color selected has already been added.  Please select a different color.", ui::MsgOK);
  add("7", 4, 0x222222);
  h.expectMessage("The value entered has already been added.  Please enter a different value.", ui::MsgOK);
  add("5", 4, 0x333333);
  const std::pair<float, std::int16_t> order[] = {{200, 4}, {100, 4}, {50, 4}, {5, 4}, {5, 2}};
  ASSERT_EQ(f.Bands().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f.Bands()[i].value, order[i].first) << i;
    EXPECT_EQ(f.Bands()[i].operation, order[i].second) << i;
  }
  EXPECT_EQ(f.GRD_ColorMap.textMatrix(1, 0), "> 200");
  h.verifyAllConsumed();
  f.unload();
}

// Remove Setting takes the band the user clicked; after it no band is chosen until the next
// click. Band values read as plain numbers. The map's two columns fill the grid from the first
// showing, before any band is added, so their headers are whole.
TEST_F(VisualReportTest, RemovedColourBandLeavesNoneChosen) {
  GLOBAL::JctList.resize(1);
  GLOBAL::PipeList.resize(1);
  VisualOptionsForm f(main->backend());
  f.load();
  f.show();
  ui::test::User& u = h.user();
  u.selectTab(f.TAB_Output, 3);
  EXPECT_GE(f.GRD_ColorMap.colWidth(0), f.GRD_ColorMap.width() / 2 - 15);
  EXPECT_GE(f.GRD_ColorMap.colWidth(0) + f.GRD_ColorMap.colWidth(1), f.GRD_ColorMap.width() - 8 * ui::kTwipsPerPixel);
  const auto add = [&](const char* value, ui::Color colour) {
    u.type(f.TXT_Value, value);
    h.onColorDialog().returns(colour);
    u.click(f.BTN_SetColors);
    u.click(f.BTN_AddColor);
  };
  add("1234567", 0x0000FF);
  add("300", 0x00FF00);
  add("0.5", 0xFF0000);
  ASSERT_EQ(f.Bands().size(), 3u);
  EXPECT_EQ(f.GRD_ColorMap.textMatrix(1, 0), "> 1234567");
  EXPECT_EQ(f.GRD_ColorMap.textMatrix(3, 0), "> 0.5");

  h.expectMessage("No map color/value selected yet. Please click on a color or value to select it.", ui::MsgOK);
  u.click(f.BTN_RemoveColor[0]);
  ASSERT_EQ(f.Bands().size(), 3u);
  u.clickCell(f.GRD_ColorMap, 2, 0);
  u.click(f.BTN_RemoveColor[0]);
  ASSERT_EQ(f.Bands().size(), 2u);
  EXPECT_EQ(f.Bands()[0].value, 1234567.0f);
  EXPECT_EQ(f.Bands()[1].value, 0.5f);
  h.expectMessage("No map color/value selected yet. Please click on a color or value to select it.", ui::MsgOK);
  u.click(f.BTN_RemoveColor[0]);
  EXPECT_EQ(f.Bands().size(), 2u);
  h.verifyAllConsumed();
  f.unload();
}


// The extended-time model saved with pipe 3 closed, and with it the farm tank at its end: after a
// run, the report shows its results with the closed objects' style switched on. The closed pipe
// is drawn as an open one while the report shows results of a time simulation; the closed tank
// keeps its outline in the closed junction colour.
TEST_F(VisualReportTest, ExtendedTimeResultsKeepTheOutlineOfAClosedJunction) {
  const fs::path copy = scratch / "Extended Gravity Network.qrl";
  fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / "output" / "Extended Gravity Network.qrl", copy,
                fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  h.verifyAllConsumed();
  ASSERT_EQ(main->AnalysisType(), 0);
  ASSERT_EQ(GLOBAL::PipeList[3]->ModelStatus, 1);
  ASSERT_NE(GLOBAL::JctList[4]->ModelStatus, 0);
  // The model file keeps no simulation times: 0 to 20 s in steps of 10 s.
  TransientControlData& times = COMPDATA::TransientControl;
  times = TransientControlData{};
  times.TimeUnits = times.TimeStepUnits = "seconds";
  times.StartTime = times.StartTimeSec = 0.0f;
  times.StopTime = times.StopTimeSec = 20.0f;
  times.TimeStep = times.TimeStepSec = 10.0f;
  main->SetCheckList_Status(5, true);
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.OPT_InputOutput[1].value());
    const int at = f.LST_TextOptions.findItem("Use Closed Object Style");
    ASSERT_GE(at, 0);
    if (!f.LST_TextOptions.selected(at)) {
      f.LST_TextOptions.setListIndex(at);
      f.LST_TextOptions.setSelected(at, true);
    }
    SelectParamStartingWith(u, f.LST_PipeResults, "Velocity");
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  ASSERT_NE(GRAPHICS::VisualReportPrefs.DisplayMode, 0);
  ASSERT_TRUE(main->VisualReportWindow()->ContentExists());
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const ui::Color closedColour = static_cast<ui::Color>(prefs.ClosedJctColor) & 0xFFFFFFu;
  const CJctCommon& tank = *GLOBAL::JctList[4];
  int outlines = 0, dashedPipes = 0;
  for (const ui::DrawOp& op : main->VisualReportWindow()->PIC_Visual.canvas.persistent().ops()) {
    if (op.kind == ui::DrawOp::Box && !op.filled && op.color == closedColour && op.points.size() == 2 &&
        op.points[0].x <= tank.ImageLeft() && op.points[1].x >= tank.ImageLeft() + tank.JctIconSize())
      ++outlines;
    if (op.kind == ui::DrawOp::Line && prefs.ClosedPipeStyle != ui::StyleSolid && op.style == prefs.ClosedPipeStyle) ++dashedPipes;
  }
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(dashedPipes, 0);
}

}  // namespace

// The report's zoom: 50 % leaves the picture at half the pages' size and the window grey around
// it; the fit shows everything the report draws, near the window's size; an empty model fits at
// 100 %.
TEST_F(VisualReportTest, ZoomSizesThePictureByThePagesAndFitsWhatTheReportShows) {
  VisualForm& report = ShowGravityFedReport();
  ASSERT_TRUE(report.ContentExists());
  const ui::Color white = report.PIC_Visual.backColor();

  main->Dispatch(1232);  // 50 %
  EXPECT_FLOAT_EQ(report.Zoom, 0.5f);
  EXPECT_NEAR(report.PIC_Visual.canvas.scaleWidth(), report.PIC_Visual.width() / 0.5, 1.0);
  EXPECT_FALSE(report.HSC_Visual.visible());
  EXPECT_EQ(report.backColor(), 8421504u);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1232));
  main->Dispatch(1230);  // 100 %
  EXPECT_FLOAT_EQ(report.Zoom, 1.0f);
  EXPECT_EQ(report.backColor(), white);

  main->Dispatch(1234);  // fit
  const float zoom = report.Zoom;
  EXPECT_GE(zoom, 0.02f);
  EXPECT_LE(zoom, 2.0f);
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
  const auto take = [&](double x, double y) {
    left = std::min(left, static_cast<float>(x));
    right = std::max(right, static_cast<float>(x));
    top = std::min(top, static_cast<float>(y));
    bottom = std::max(bottom, static_cast<float>(y));
  };
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[j];
    take(jct.ImageLeft(), jct.ImageTop());
    take(jct.ImageLeft() + jct.JctIconSize(), jct.ImageTop() + jct.JctIconSize());
  }
  for (const GRAPHICS::VisualReportPiece& piece : report.Pieces()) {
    take(piece.left, piece.top);
    take(piece.left + piece.width, piece.top + piece.height);
  }
  const double across = (right - left) * zoom, down = (bottom - top) * zoom;
  const double roomAcross = report.width(), roomDown = report.height() - WORKMOD::GetCaptionHeight();
  // Everything within the window, and the fitting side filled to about 95 %.
  EXPECT_LE(across, roomAcross * 1.01);
  EXPECT_LE(down, roomDown * 1.01);
  EXPECT_GT(std::max(across / roomAcross, down / roomDown), 0.85);

  // At 200 % the view centres on the middle of the report, or stops at the end of the bar.
  WORKMOD::SetVisualReportZoom(static_cast<std::int16_t>(zoom * 100), 200);
  WORKMOD::ApplyVisualReportZoom(6);
  const ui::Canvas& view = report.PIC_Visual.canvas;
  const auto centred = [](const ui::ScrollBar& bar, double start, double size, double middle) {
    if (!bar.visible()) return true;
    if (bar.value() == bar.min || bar.value() == bar.max) return true;
    return std::abs(start + size / 2 - middle) < size / 20;
  };
  EXPECT_TRUE(report.HSC_Visual.visible() || report.VSC_Visual.visible());
  EXPECT_TRUE(centred(report.HSC_Visual, view.scaleLeft(), view.scaleWidth(), (left + right) / 2)) << view.scaleLeft();
  EXPECT_TRUE(centred(report.VSC_Visual, view.scaleTop(), view.scaleHeight(), (top + bottom) / 2)) << view.scaleTop();

  h.expectMessage(ui::test::StartsWith("Save changes to"), ui::MsgNo);
  main->Dispatch(1001);
  EXPECT_EQ(WORKMOD::GetVisualReportFitZoom(), 100);
  h.verifyAllConsumed();
}

// Print Preview/Special on the report keeps its choices in the report window, and File Print of
// the report takes them from there, not from the Workspace.
TEST_F(VisualReportTest, PrintSettingsAreTheReportsOwn) {
  OpenAndRun("Pumped Loop With Valves.qrl");
  h.onModal<VisualOptionsForm>([&](VisualOptionsForm& f, ui::test::User& u) { u.click(f.BTN_Show); });
  main->Dispatch(1202);
  main->Dispatch(1805);
  VisualForm& report = *main->VisualReportWindow();
  h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[2]);
    u.select(f.CMB_Pages, "2");
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1013);
  EXPECT_EQ(report.FitToPage, 0);  // cancelled: nothing kept
  h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[1]);
    if (f.CHK_Vertical.value() == 0) u.click(f.CHK_Vertical);
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  EXPECT_EQ(report.FitToPage, 1);
  EXPECT_TRUE(report.VCenter);
  EXPECT_FALSE(PRIMARY::GetPrintSettings(MDI_Form::kWorkspaceWindow).VCenter);
  h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CHK_Vertical.value(), 1);  // the report's own choice comes back
    u.click(f.OPT_Type[2]);
    u.select(f.CMB_Pages, "2");
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  EXPECT_EQ(report.FitToPage, 2);
  EXPECT_EQ(PRIMARY::GetPrintSettings(MDI_Form::kWorkspaceWindow).FitToPage, 0);
  ASSERT_NE(PrinterMod::LastDocument(), nullptr);
  EXPECT_EQ(PrinterMod::LastDocument()->pageCount(), 4);  // two pages across, two down

  // File Print: the report's fit to two pages across and down.
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  ASSERT_NE(PrinterMod::LastDocument(), nullptr);
  EXPECT_EQ(PrinterMod::LastDocument()->pageCount(), 4);
  report.FitToPage = 0;
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  EXPECT_LT(PrinterMod::LastDocument()->pageCount(), 4);
  h.verifyAllConsumed();
}

// A report of the model's input, shown without results, pictures the model as it was before an
// edit: the edit empties it.
TEST_F(VisualReportTest, AnEditEmptiesAReportShownWithoutResults) {
  VisualForm& report = ShowGravityFedReport();
  ASSERT_TRUE(report.ContentExists());
  ASSERT_FALSE(COMPDATA::OutputControl.ResultsLoaded);
  const CPipe& pipe = *GLOBAL::PipeList[1];
  int opened = 0;
  h.onModal<PipeForm>([&](PipeForm& f, ui::test::User& u) {
    ++opened;
    u.type(f.TXT_Length, "123");
    u.click(f.BTN_OK);
  });
  h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace, static_cast<ui::Twips>((pipe.Xwksp(1) + pipe.Xwksp(2)) / 2),
                      static_cast<ui::Twips>((pipe.Ywksp(1) + pipe.Ywksp(2)) / 2));
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  ASSERT_EQ(opened, 1);
  EXPECT_FALSE(report.ContentExists());
}
