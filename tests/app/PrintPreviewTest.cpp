// The print commands a user runs from the main window: PDF files of the Output, Model Data and
// Workspace windows read back page by page, the print preview and its tools, Print
// Preview/Special, the print content window and the Workspace picture copied and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "model/windows/QuickGraphForm.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/PrinterMod.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrintFormatForm.h"
#include "output/windows/PrintRangeForm.h"
#include "output/windows/PrintSpecialForm.h"
#include "output/windows/PrinterForm.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "tests/support/PdfText.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/SteamWaterSteps.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspacePreferenceForm.h"
#include "workspace/ZoomForm.h"

namespace fs = std::filesystem;

namespace {

class PrintPreview : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, {});
    ASSERT_TRUE(main);
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    COMPDATA::OutputControl.AnalysisTitle = "North Loop Study";
    FillOutput(*main->OutputWindow());
  }
  void TearDown() override {
    main.reset();
    PrinterMod::ResetJob();
    PrinterMod::Engine() = PrinterMod::EngineSettings();
    COMPDATA::OutputControl.AnalysisTitle.clear();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // A general list and a pipe table long enough for several pages.
  static void FillOutput(OutputForm& f) {
    f.TBS_OutputGeneral.add("General", "General");
    f.LST_GeneralOutput.addItem("Title: North Loop");
    f.TBS_OutputPipes.add("Pipe Output Table", "Pipes");
    ui::FlexGrid& pipes = f.GRD_PipeOutput;
    pipes.setRows(181);
    pipes.setCols(3);
    pipes.setTextMatrix(0, 0, "Pipe");
    pipes.setTextMatrix(0, 1, "Vol. Flow\r\n(gal/min)");
    pipes.setTextMatrix(0, 2, "Velocity\r\n(feet/sec)");
    for (int r = 1; r <= 180; ++r) {
      pipes.setTextMatrix(r, 0, std::to_string(r));
      pipes.setTextMatrix(r, 1, std::to_string(100 + r) + ".5");
      pipes.setTextMatrix(r, 2, std::to_string(r % 9) + ".25");
    }
  }
  // Opens a copy of the pumped loop example with File > Open.
  void OpenLoopExample() {
    const fs::path example =
        fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl";
    const fs::path copy = folder / "loop.qrl";
    fs::copy_file(example, copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
  }
  // Opens a copy of a saved test model (a path under the fixtures folder) with File > Open.
  void OpenFixture(const fs::path& relative) {
    const fs::path copy = folder / relative.filename();
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR) / relative, copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
  }
  // Prints the active window in colour through Print Preview/Special; the document printed.
  // The loop's valve closed on the Workspace with the Special Conditions tool, nothing left selected.
  void CloseTheValve() {
    main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
    std::int16_t valve = 0;
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts && valve == 0; ++i)
      if (GLOBAL::JctList[static_cast<std::size_t>(i)]->JctType == 8) valve = i;
    ASSERT_GT(valve, 0);
    WORKMOD::ClearSelection(false);
    WORKMOD::AddJctToSelection(valve);
    main->Dispatch(1110);
    ASSERT_EQ(GLOBAL::JctList[static_cast<std::size_t>(valve)]->ModelStatus, 1);
    WORKMOD::ClearSelection(false);
  }
  const ui::PrintDocument* PrintInColour() {
    h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
      if (f.CHK_Monochrome.value() == 1) u.click(f.CHK_Monochrome);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    h.verifyAllConsumed();
    return PrinterMod::LastDocument();
  }
  std::string Header(const std::string& window) const { return GLOBAL::ProductNameVersion + " " + window; }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

TEST_F(PrintPreview, PdfOfTheOutputAndTheModelDataCarriesTheHeaderOnEveryPage) {
  struct Case {
    std::int16_t window;
    std::string header;
    std::string mustHold;
  };
  const Case cases[] = {{MDI_Form::kOutputWindow, "Output", "280.5"}, {MDI_Form::kModelDataWindow, "Input", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    main->MNU_WindowPrimary(c.window);
    const fs::path file = folder / (c.header + ".pdf");
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    h.onPageSetupDialog().accept();
    main->Dispatch(1027);
    h.verifyAllConsumed();
    const test_support::PdfFileText pdf = test_support::ReadPdfText(file.string());
    ASSERT_TRUE(pdf.valid);
    ASSERT_FALSE(pdf.pages.empty());
    EXPECT_NE(pdf.info.find("North Loop Study"), std::string::npos) << pdf.info;
    const std::size_t n = pdf.pages.size();
    std::vector<std::string> all;
    for (std::size_t p = 0; p < n; ++p) {
      const std::vector<std::string>& page = pdf.pages[p];
      ASSERT_GE(page.size(), 3u);
      EXPECT_EQ(page[0], Header(c.header)) << "page " << p + 1;
      EXPECT_EQ(page[2], "North Loop Study") << "page " << p + 1;
      EXPECT_EQ(page[1], pdf.pages[0][1]) << "the same date on page " << p + 1;
      const std::string number = "(" + std::to_string(p + 1) + " of " + std::to_string(n) + ")";
      EXPECT_NE(std::find(page.begin(), page.end(), number), page.end()) << number;
      all.insert(all.end(), page.begin(), page.end());
    }
    if (!c.mustHold.empty()) {
      EXPECT_GE(n, 3u);
      // Every row of the long table is there once, headed on each page.
      EXPECT_EQ(std::count(all.begin(), all.end(), c.mustHold), 1);
      EXPECT_EQ(static_cast<std::size_t>(std::count(all.begin(), all.end(), "(gal/min)")), n);
    }
  }
}

TEST_F(PrintPreview, PreviewShowsThePagesAPrintWouldMakeAndGivesTheMainWindowBack) {
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  ASSERT_NE(PrinterMod::LastDocument(), nullptr);
  const int printed = PrinterMod::LastDocument()->pageCount();
  ASSERT_GE(printed, 3);

  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    // The text windows offer orientation, the buttons and their print content only.
    EXPECT_FALSE(f.OPT_Type[1].enabled());
    EXPECT_FALSE(f.CHK_Monochrome.enabled());
    EXPECT_TRUE(f.BTN_PrintFormat.visible());
    // Only the chosen orientation's picture is shown.
    const int chosen = f.OPT_Orient[1].value() ? 1 : 0;
    EXPECT_TRUE(f.imgOrient[chosen].visible());
    EXPECT_FALSE(f.imgOrient[1 - chosen].visible());
    u.click(f.OPT_Orient[1 - chosen]);
    EXPECT_TRUE(f.imgOrient[1 - chosen].visible());
    EXPECT_FALSE(f.imgOrient[chosen].visible());
    u.click(f.OPT_Orient[chosen]);
    u.click(f.BTN_Preview);
  });
  main->Dispatch(1013);
  PrinterForm* preview = PrinterForm::Current();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->visible());
  EXPECT_FALSE(main->visible());
  ASSERT_EQ(preview->vsPrinter.document.pageCount(), printed);
  for (int p = 1; p <= printed; ++p) EXPECT_EQ(preview->vsPrinter.document.page(p).texts(), PrinterMod::LastDocument()->page(p).texts());
  EXPECT_EQ(preview->lblPage.caption(), "1  of  " + std::to_string(printed));
  EXPECT_FALSE(preview->cmdPage[1].enabled());
  h.user().click(preview->cmdPage[3]);
  EXPECT_EQ(preview->lblPage.caption(), std::to_string(printed) + "  of  " + std::to_string(printed));
  EXPECT_FALSE(preview->cmdPage[2].enabled());
  h.user().click(preview->cmdPage[1]);
  EXPECT_EQ(preview->vsPrinter.document.previewPage, printed - 1);

  // Zoom: after "Fit to Screen", "<" takes the largest entry not above the fitted zoom.
  EXPECT_EQ(preview->CMB_Zoom.listIndex(), 0);
  const int fitted = preview->vsPrinter.document.zoom;
  h.user().click(preview->cmdZoom[1]);
  const int lower = std::atoi(preview->CMB_Zoom.list(preview->CMB_Zoom.listIndex()).c_str());
  EXPECT_LE(lower, fitted);
  EXPECT_GT(lower + 10, fitted);
  h.user().click(preview->cmdZoom[0]);
  EXPECT_EQ(preview->vsPrinter.document.zoom, PrinterForm::kMinZoom);
  EXPECT_FALSE(preview->cmdZoom[1].enabled());
  h.user().click(preview->BTN_100);
  EXPECT_EQ(preview->vsPrinter.document.zoom, 100);

  // Print Range to a PDF file: pages 2 to 3 only; a page chosen past the other end of the range
  // stops at that end.
  h.user().click(preview->OPT_SendTo[1]);
  const fs::path range = folder / "range.pdf";
  h.onModal<PrintRangeForm>([](PrintRangeForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CMB_StartPage.listIndex(), 0);
    EXPECT_EQ(f.CMB_StopPage.listIndex(), f.CMB_StopPage.listCount() - 1);
    u.select(f.CMB_StopPage, 0);
    u.select(f.CMB_StartPage, 1);
    EXPECT_EQ(f.CMB_StartPage.listIndex(), 0);
    EXPECT_EQ(f.CMB_StopPage.listIndex(), 0);
    u.select(f.CMB_StopPage, 2);
    u.select(f.CMB_StartPage, 1);
    u.select(f.CMB_StopPage, 0);
    EXPECT_EQ(f.CMB_StopPage.listIndex(), 1);
    u.select(f.CMB_StopPage, 2);
    u.click(f.BTN_OK);
  });
  h.onFileDialog(ui::SaveDialog).returns(range.string());
  preview->RunPrintTool(PrinterForm::kPrintRangeTool);
  const test_support::PdfFileText pdf = test_support::ReadPdfText(range.string());
  ASSERT_EQ(pdf.pages.size(), 2u);
  EXPECT_EQ(pdf.pages[0], preview->vsPrinter.document.page(2).texts());
  ASSERT_EQ(PrinterForm::Current(), preview);

  // Print Page to the printer prints the page shown; the preview stays.
  h.user().click(preview->OPT_SendTo[0]);
  h.onPopup("bndMain").choose(PrinterForm::kPrintPageTool);
  h.user().click(preview->BTN_Print);
  EXPECT_EQ(h.log().back().kind, "print");
  EXPECT_NE(h.log().back().text.find("pages " + std::to_string(printed - 1) + "-" + std::to_string(printed - 1)), std::string::npos);
  // The drop-down picture on the Print button opens the same menu.
  EXPECT_EQ(preview->PIC_ButtonImage.picture, "dropdown");
  EXPECT_TRUE(preview->PIC_ButtonImage.visible());
  const std::size_t logged = h.log().size();
  h.onPopup("bndMain").choose(PrinterForm::kPrintPageTool);
  h.user().click(preview->PIC_ButtonImage);
  ASSERT_GT(h.log().size(), logged);
  EXPECT_EQ(h.log().back().kind, "print");

  // Page Setup to landscape builds the pages again in the open preview.
  h.onPageSetupDialog().accept();
  PrinterMod::Engine().Orientation = 1;
  h.user().click(preview->BTN_PageSetup);
  EXPECT_EQ(PrinterForm::Current(), preview);

  h.user().click(preview->BTN_Close);
  h.verifyAllConsumed();
  EXPECT_EQ(PrinterForm::Current(), nullptr);
  EXPECT_TRUE(main->visible());
}

TEST_F(PrintPreview, PrintContentChoosesTheOutputSectionsThatArePrinted) {
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  OutputForm& out = *main->OutputWindow();
  out.TBS_OutputPipes.add("Pipe Output Table - Internal", "Pipe Output Table - Internal");
  h.onModal<PrintFormatForm>([&](PrintFormatForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Print Content");
    EXPECT_TRUE(f.FRA_General.visible());
    EXPECT_FALSE(f.FRA_Format.visible());
    u.click(f.BTN_SelectGeneral[1]);  // None
    EXPECT_EQ(f.LST_General.selCount(), 0);
    u.click(f.BTN_SelectGeneral[2]);  // Invert
    EXPECT_EQ(f.LST_General.selCount(), f.LST_General.listCount());
    u.click(f.CHK_NewPage);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1210);
  h.verifyAllConsumed();
  EXPECT_TRUE(out.PrintSectionNewPage);
  for (int i = 0; i <= 2; ++i) EXPECT_TRUE(out.PrintFormatGeneralUse(i)) << i;
  // A general section past the third without its tab is no longer chosen.
  EXPECT_FALSE(out.PrintFormatGeneralUse(5));

  // Cancel keeps what was stored.
  h.onModal<PrintFormatForm>([](PrintFormatForm& f, ui::test::User& u) {
    u.click(f.CHK_NewPage);
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1210);
  EXPECT_TRUE(out.PrintSectionNewPage);
  h.verifyAllConsumed();
}

// The Output's two internal pipe results tables exclude each other in the pipe list; a cancelled
// export file dialog leaves the window open with the choices already kept.
TEST_F(PrintPreview, PrintFormatKeepsOneInternalPipeTableAndSurvivesACancelledExport) {
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  OutputForm& out = *main->OutputWindow();
  for (int section : {1, 2}) {
    const std::string name = out.PrintFormatPipeName(section);
    out.TBS_OutputPipes.add(name, name);
  }
  auto itemOf = [](const ui::ListBox& list, int section) {
    for (int i = 0; i < list.listCount(); ++i)
      if (list.itemData(i) == section) return i;
    return -1;
  };
  h.onModal<PrintFormatForm>([&](PrintFormatForm& f, ui::test::User& u) {
    const int first = itemOf(f.LST_Pipes, 1), second = itemOf(f.LST_Pipes, 2);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    u.click(f.BTN_SelectPipe[1]);  // None
    u.select(f.LST_Pipes, first);
    EXPECT_TRUE(f.LST_Pipes.selected(first));
    u.select(f.LST_Pipes, second);
    EXPECT_TRUE(f.LST_Pipes.selected(second));
    EXPECT_FALSE(f.LST_Pipes.selected(first));
    u.select(f.LST_Pipes, second);  // deselecting one touches no other
    EXPECT_FALSE(f.LST_Pipes.selected(first));
    u.select(f.LST_Pipes, first);
    EXPECT_FALSE(f.LST_Pipes.selected(second));
    u.click(f.BTN_OK);
  });
  main->Dispatch(1210);
  h.verifyAllConsumed();
  EXPECT_TRUE(out.PrintFormatPipeUse(1));
  EXPECT_FALSE(out.PrintFormatPipeUse(2));

  h.onModal<PrintFormatForm>([&](PrintFormatForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Export Output");
    u.click(f.BTN_SelectPipe[1]);  // None
    h.onFileDialog(ui::SaveDialog).cancel();
    u.click(f.BTN_OK);
    EXPECT_TRUE(f.visible());
    u.click(f.BTN_Cancel);
  });
  DIALOG::ExportWindowTextReport();
  h.verifyAllConsumed();
  EXPECT_FALSE(out.PrintFormatPipeUse(1));
  EXPECT_FALSE(out.PrintFormatPipeUse(0));
}

TEST_F(PrintPreview, WorkspacePrintsToPdfAndIsCopiedAndSavedAsOnePicture) {
  OpenLoopExample();
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);

  const fs::path file = folder / "workspace.pdf";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  h.onPageSetupDialog().accept();
  main->Dispatch(1027);
  const test_support::PdfFileText pdf = test_support::ReadPdfText(file.string());
  ASSERT_TRUE(pdf.valid);
  ASSERT_FALSE(pdf.pages.empty());
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  // The network's pipes are drawn, and the page has no text report header.
  std::size_t lines = 0;
  for (int p = 1; p <= doc->pageCount(); ++p) lines += doc->page(p).count(ui::DrawOp::Line);
  EXPECT_GE(lines, static_cast<std::size_t>(GLOBAL::NumPipes));
  for (const std::vector<std::string>& page : pdf.pages)
    EXPECT_TRUE(std::none_of(page.begin(), page.end(), [&](const std::string& t) { return t == Header("Output"); }));

  // Copy Graphics: one page on the clipboard.
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Copy Graphic");
    EXPECT_EQ(f.BTN_Print.caption(), "OK");
    EXPECT_FALSE(f.BTN_Preview.enabled());
    u.click(f.CHK_Selected);  // all objects, not only the selected ones
    u.click(f.BTN_Print);
  });
  main->Dispatch(1117);
  ASSERT_NE(h.clipboardPictureData(), nullptr);
  EXPECT_GT(h.clipboardPictureData()->drawing->count(ui::DrawOp::Line), 0u);

  // Export As Picture: the saved file holds the same drawing.
  const fs::path svg = folder / "loop.svg";
  h.onFileDialog(ui::SaveDialog).returns(svg.string());
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Export Graphic");
    u.click(f.BTN_Print);
  });
  main->Dispatch(1017);
  h.verifyAllConsumed();
  EXPECT_TRUE(fs::exists(svg));
  EXPECT_GT(fs::file_size(svg), 200u);

  // The Workspace's own view is as it was.
  EXPECT_GT(main->WorkspaceWindow()->PIC_Workspace.canvas.persistent().size(), 0u);
}

// An annotation drawn beside the network is printed with it, its text readable in the PDF file.
// The developer's label switches add the object's index and label index to the printed number.
TEST_F(PrintPreview, DeveloperLabelSwitchesMarkThePrintedNumbers) {
  OpenLoopExample();
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  std::int16_t pipe = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes && pipe == 0; ++i)
    if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->IsTextShownOnWksp(1) &&
        GLOBAL::PipeList[static_cast<std::size_t>(i)]->ShowOnWorkspace == 5)
      pipe = i;
  ASSERT_GT(pipe, 0);
  const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(pipe)];
  const std::vector<std::string> shown = WORKMOD::ObjectLabelLines(static_cast<std::int16_t>(-pipe));
  ASSERT_FALSE(shown.empty());
  const std::string number = shown.front();
  auto printedTexts = [&] {
    const fs::path file = folder / "labels.pdf";
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    h.onPageSetupDialog().accept();
    main->Dispatch(1027);
    std::vector<std::string> texts;
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    for (int pg = 1; doc && pg <= doc->pageCount(); ++pg)
      for (const std::string& t : doc->page(pg).texts()) texts.push_back(t);
    return texts;
  };
  auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(has(printedTexts(), number));
  PRIMARY::SetToolCheck(2001, true);
  PRIMARY::SetToolCheck(2015, true);
  const std::vector<std::string> marked = printedTexts();
  PRIMARY::SetToolCheck(2001, false);
  PRIMARY::SetToolCheck(2015, false);
  h.verifyAllConsumed();
  EXPECT_TRUE(has(marked, number + "(" + std::to_string(pipe) + ") WS" + std::to_string(p.WSLabelIndex)));
}

TEST_F(PrintPreview, WorkspaceAnnotationsArePrintedWithTheNetwork) {
  OpenLoopExample();
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  WorkspaceForm& ws = *main->WorkspaceWindow();
  float right = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) right = std::max(right, GLOBAL::JctList[j]->ImageLeft() + 1000);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p)
    for (std::int16_t v = 1; v <= GLOBAL::PipeList[p]->NumVerticies(); ++v) right = std::max(right, GLOBAL::PipeList[p]->Xwksp(v));
  const double left = std::round(right + 3000);
  ws.SetToolboxAnnotationButtonState(1);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.type(f.TXT_Text, "Relief line here");
    u.click(f.BTN_OK);
  });
  h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, left, 1500);
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, left + 2400, 2100);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);

  const auto printedTexts = [&](const fs::path& file) {
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    h.onPageSetupDialog().accept();
    main->Dispatch(1027);
    const test_support::PdfFileText pdf = test_support::ReadPdfText(file.string());
    EXPECT_TRUE(pdf.valid);
    std::vector<std::string> texts;
    for (const std::vector<std::string>& page : pdf.pages) texts.insert(texts.end(), page.begin(), page.end());
    return texts;
  };
  const std::vector<std::string> all = printedTexts(folder / "all.pdf");
  EXPECT_NE(std::find(all.begin(), all.end(), "Relief line here"), all.end());
  h.verifyAllConsumed();
}

// Print Preview/Special of the Workspace with "Include Hidden Pipes and Junctions" on or off: a
// hidden pipe far to the right takes part (its line, not its label) only when included, and the
// printed pipes are as wide as their own thickness at the print's scale.
TEST_F(PrintPreview, HiddenObjectsArePrintedOnlyWhenIncludedAndPipesScaleWithThePicture) {
  OpenLoopExample();
  ASSERT_GE(GLOBAL::NumPipes, 2);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  struct Printed {
    int pages = 0, pictures = 0, widest = 0;
    std::vector<std::string> texts;
  };
  const auto print = [&](bool includeHidden, bool fitOnOnePage) {
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if ((f.CHK_Hidden.value() == 1) != includeHidden) u.click(f.CHK_Hidden);
      u.click(f.OPT_Type[fitOnOnePage ? 1 : 0]);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    Printed out;
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    EXPECT_NE(doc, nullptr);
    if (!doc) return out;
    out.pages = doc->pageCount();
    for (int p = 1; p <= doc->pageCount(); ++p) {
      out.pictures += static_cast<int>(doc->page(p).count(ui::DrawOp::Picture));
      for (const ui::DrawOp& op : doc->page(p).ops())
        if (op.kind == ui::DrawOp::Line) out.widest = std::max(out.widest, op.width);
      const std::vector<std::string> t = doc->page(p).texts();
      out.texts.insert(out.texts.end(), t.begin(), t.end());
    }
    return out;
  };
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[p]->PipeThickness = 8;
  const Printed shown = print(false, false);
  CPipe& hidden = *GLOBAL::PipeList[1];
  const std::string label = CommonStrings::TrimBlanks(hidden.LabelText);
  ASSERT_NE(std::find(shown.texts.begin(), shown.texts.end(), label), shown.texts.end());
  EXPECT_EQ(shown.widest, 8);

  // Pipe 1 hidden and reaching far to the right; a junction hidden too.
  hidden.ShowOnWorkspace = 0;
  hidden.SetXwksp(hidden.NumVerticies(), 60000.0f);
  CJctCommon& jct = *GLOBAL::JctList[GLOBAL::NumJcts];
  jct.ShowOnWorkspace = 0;
  const Printed left = print(false, false);
  EXPECT_EQ(left.pages, shown.pages);  // the hidden pipe widens nothing
  EXPECT_EQ(std::find(left.texts.begin(), left.texts.end(), label), left.texts.end());
  // Every tile draws the whole picture: icons are counted per page.
  EXPECT_LT(left.pictures / left.pages, shown.pictures / shown.pages);

  const Printed included = print(true, false);
  EXPECT_GT(included.pages, shown.pages);  // its line reaches pages further right
  EXPECT_EQ(std::find(included.texts.begin(), included.texts.end(), label), included.texts.end());
  EXPECT_EQ(included.pictures / included.pages, shown.pictures / shown.pages);  // the hidden junction's icon is back

  // Fitted on one page the drawing shrinks to about a sixth, and the pipes' width with it.
  const Printed fitted = print(true, true);
  EXPECT_EQ(fitted.pages, 1);
  EXPECT_LE(fitted.widest, 2);
  h.verifyAllConsumed();
}

// The printed flow arrows of thin and thick pipes have one length, set by the page's scale.
TEST_F(PrintPreview, PrintedFlowArrowsHaveOneLengthWhateverThePipesThickness) {
  OpenLoopExample();
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  COMPDATA::WorkspacePrefs.PipeArrow = 1;
  const auto longestArrow = [&](std::int16_t thickness) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) GLOBAL::PipeList[p]->PipeThickness = thickness;
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      u.click(f.OPT_Type[0]);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    double longest = 0;
    int arrows = 0;
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    EXPECT_NE(doc, nullptr);
    for (int page = 1; doc && page <= doc->pageCount(); ++page)
      for (const ui::DrawOp& op : doc->page(page).ops()) {
        if (op.kind != ui::DrawOp::Polygon || op.points.size() != 3) continue;
        ++arrows;
        for (std::size_t i = 0; i < 3; ++i) {
          const ui::Point a = op.points[i], b = op.points[(i + 1) % 3];
          longest = std::max(longest, std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)));
        }
      }
    EXPECT_GT(arrows, 0) << thickness;
    return longest;
  };
  const double thin = longestArrow(1);
  for (std::int16_t thickness : {4, 8, 16}) EXPECT_NEAR(longestArrow(thickness), thin, 2.0) << thickness;
  h.verifyAllConsumed();
  COMPDATA::WorkspacePrefs.PipeArrow = 0;
}

// "Icons Black and White" prints every junction icon in its black-and-white picture, with or
// without all graphics in black and white (which chooses it); "Icons Same Color as Workspace"
// prints them in their colours. Each icon's square is blanked in white before its picture, so no
// pipe end shows through it.
TEST_F(PrintPreview, JunctionIconsPrintInBlackAndWhiteOnlyWhenAsked) {
  OpenLoopExample();
  ASSERT_GT(GLOBAL::NumJcts, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  const struct {
    bool blackAndWhiteIcons, allBlackAndWhite;
  } cases[] = {{true, false}, {true, true}, {false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.blackAndWhiteIcons ? "icons black and white" : "icons in colour") +
                 (c.allBlackAndWhite ? ", all graphics black and white" : ""));
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if ((f.CHK_Monochrome.value() == 1) != c.allBlackAndWhite) u.click(f.CHK_Monochrome);
      if (!c.allBlackAndWhite) u.click(f.OPT_PrintIcons[c.blackAndWhiteIcons ? 1 : 0]);
      EXPECT_EQ(f.OPT_PrintIcons[1].value(), c.blackAndWhiteIcons);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    ASSERT_NE(doc, nullptr);
    int icons = 0;
    bool coloured = false;
    for (int p = 1; p <= doc->pageCount(); ++p) {
      const std::vector<ui::DrawOp>& ops = doc->page(p).ops();
      for (std::size_t k = 0; k < ops.size(); ++k) {
        if (ops[k].kind != ui::DrawOp::Picture || ops[k].text.rfind("jct-icon-", 0) != 0) continue;
        ++icons;
        // The icon number's last digit: 4 to 7 for the black-and-white pictures.
        EXPECT_EQ(ops[k].text.back() >= '4', c.blackAndWhiteIcons) << ops[k].text;
        ASSERT_GT(k, 0u);
        EXPECT_TRUE(ops[k - 1].fillColor == ui::kWhite && ops[k - 1].color == ui::kWhite &&
                    std::abs(ops[k - 1].points[0].x - ops[k].points[0].x) < 1)
            << "no white square under " << ops[k].text;
        const ui::PictureInfo* info = ui::PictureRegistry::instance().find(ops[k].text);
        ASSERT_TRUE(info && info->drawing);
        for (const ui::DrawOp& op : info->drawing->ops())
          for (ui::Color colour : {op.color, op.filled ? op.fillColor : ui::kWhite})
            coloured = coloured || (colour != ui::kBlack && colour != ui::kWhite);
      }
    }
    EXPECT_EQ(icons / doc->pageCount(), GLOBAL::NumJcts);
    EXPECT_EQ(coloured, !c.blackAndWhiteIcons);
  }
  h.verifyAllConsumed();
}

// A Workspace with a coloured background prints its pages on that colour; all graphics in black
// and white prints them on white.
TEST_F(PrintPreview, WorkspacePagesTakeTheWorkspaceColourUnlessBlackAndWhite) {
  OpenFixture(fs::path("output") / "Pumped Loop On Blue.qrl");
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  constexpr ui::Color kLightBlue = 15128749;
  for (const bool blackAndWhite : {false, true}) {
    SCOPED_TRACE(blackAndWhite ? "black and white" : "colour");
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if ((f.CHK_Monochrome.value() == 1) != blackAndWhite) u.click(f.CHK_Monochrome);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_GT(doc->pageCount(), 0);
    for (int p = 1; p <= doc->pageCount(); ++p) {
      bool blue = false;
      for (const ui::DrawOp& op : doc->page(p).ops())
        if (op.filled && op.fillColor == kLightBlue && op.points.size() == 2 && op.points[0].x <= 0 && op.points[0].y <= 0 &&
            op.points[1].x >= doc->pageWidth() && op.points[1].y >= doc->pageHeight())
          blue = true;
      EXPECT_EQ(blue, !blackAndWhite) << "page " << p;
    }
  }
  h.verifyAllConsumed();
}

// A valve closed with the Special Conditions tool, and the junctions it closes with it, are
// printed with the dotted border of a closed junction in the pipe colour.
TEST_F(PrintPreview, AClosedValveIsPrintedWithAPipeColouredBorder) {
  OpenLoopExample();
  ASSERT_NO_FATAL_FAILURE(CloseTheValve());
  const ui::PrintDocument* doc = PrintInColour();
  ASSERT_NE(doc, nullptr);
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  int borders = 0, closedColour = 0;
  for (int p = 1; p <= doc->pageCount(); ++p)
    for (const ui::DrawOp& op : doc->page(p).ops()) {
      if (op.kind != ui::DrawOp::Box || op.filled || op.style != prefs.ClosedPipeStyle) continue;
      if (op.color == (static_cast<ui::Color>(prefs.PipeColor) & 0xFFFFFFu)) ++borders;
      if (op.color == (static_cast<ui::Color>(prefs.ClosedJctColor) & 0xFFFFFFu)) ++closedColour;
    }
  // Closing the valve closes the whole loop: every junction is closed, by itself or by the valve.
  int closed = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const std::int16_t status = GLOBAL::JctList[static_cast<std::size_t>(i)]->ModelStatus;
    if (status == 1 || status == 3 || status == 4) ++closed;
  }
  EXPECT_GT(closed, 1);
  EXPECT_EQ(borders, closed * doc->pageCount());
  EXPECT_EQ(closedColour, 0);
}

// On a printed Visual Report with the closed object style the closed junctions get the border of
// the workspace settings in the pipe colour; with the workspace's closed-junction border switched
// off they get none.
TEST_F(PrintPreview, VisualReportPrintsClosedJunctionBordersAsTheWorkspaceSettingsSay) {
  OpenLoopExample();
  ASSERT_NO_FATAL_FAILURE(CloseTheValve());
  h.onModal<VisualOptionsForm>([](VisualOptionsForm& f, ui::test::User& u) {
    const int at = f.LST_TextOptions.findItem("Use Closed Object Style");
    ASSERT_GE(at, 0);
    if (!f.LST_TextOptions.selected(at)) {
      f.LST_TextOptions.setListIndex(at);
      f.LST_TextOptions.setSelected(at, true);
    }
    u.click(f.BTN_Show);
  });
  main->Dispatch(1202);
  h.verifyAllConsumed();
  main->Dispatch(1805);
  ASSERT_EQ(main->PrimaryWindowActive, MDI_Form::kVisualReportWindow);
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const auto borders = [&](ui::Color colour) {
    const ui::PrintDocument* doc = PrintInColour();
    int count = 0;
    for (int p = 1; doc && p <= doc->pageCount(); ++p)
      for (const ui::DrawOp& op : doc->page(p).ops())
        if (op.kind == ui::DrawOp::Box && !op.filled && op.style == prefs.ClosedPipeStyle && op.color == colour) ++count;
    return count;
  };
  const ui::Color pipeColour = static_cast<ui::Color>(prefs.PipeColor) & 0xFFFFFFu;
  const ui::Color closedColour = static_cast<ui::Color>(prefs.ClosedJctColor) & 0xFFFFFFu;
  ASSERT_NE(pipeColour, closedColour);
  // Options > Workspace Preferences, the closed-junction outline on or off, OK.
  const auto outline = [&](bool on) {
    h.onModal<WorkspacePreferenceForm>([on](WorkspacePreferenceForm& f, ui::test::User& u) {
      u.selectTab(f.TAB_ParamPreferences, 1);
      if ((f.CHK_ClosedJctOutline.value() == 1) != on) u.click(f.CHK_ClosedJctOutline);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1702);
    h.verifyAllConsumed();
    main->Dispatch(1805);
  };
  outline(true);
  EXPECT_GT(borders(pipeColour), 0);
  EXPECT_EQ(borders(closedColour), 0);
  outline(false);
  EXPECT_EQ(borders(pipeColour) + borders(closedColour), 0);
  outline(true);
}

// The goal-seek marks beside a goal's pipe and a variable's junction are printed while goal seek
// and control is in use, and left off the page once it is ignored.
TEST_F(PrintPreview, GoalSeekMarksArePrintedOnlyWhileGoalSeekIsUsed) {
  OpenFixture(fs::path("scenarios") / "Goal Seek Loop.qrl");
  ASSERT_EQ(main->vrkAccess, 1);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  const auto printedMarks = [&] {
    h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) { u.click(f.BTN_Print); });
    main->Dispatch(1013);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    int marks = 0;
    for (int p = 1; doc && p <= doc->pageCount(); ++p)
      for (const ui::DrawOp& op : doc->page(p).ops())
        if (op.kind == ui::DrawOp::Text && (op.text == "G" || op.text == "V")) {
          ++marks;
          // Printed in the colour of the labels they stand beside, not the closed-junction red.
          const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
          EXPECT_NE(prefs.JctLabelColor, prefs.ClosedJctColor);
          EXPECT_TRUE(op.color == static_cast<ui::Color>(prefs.JctLabelColor) || op.color == static_cast<ui::Color>(prefs.LabelColor))
              << op.text;
        }
    return marks;
  };
  EXPECT_EQ(printedMarks(), 2);
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& u) {
    EXPECT_EQ(box.caption(), "Confirmation");  // the stored results are cleared
    u.click(box.BTN_OK);
  });
  main->Dispatch(1351);
  ASSERT_EQ(main->vrkAccess, 2);
  EXPECT_EQ(printedMarks(), 0);
  h.verifyAllConsumed();
}

// With View > Status on the screen shows undefined objects' labels in the undefined colour; the
// printed labels keep the pipe and junction label colours.
TEST_F(PrintPreview, PrintedLabelsKeepTheLabelColoursWithTheStatusView) {
  OpenLoopExample();
  // An energy balance leaves the sump without the temperature it now needs.
  test_support::ChooseSteamWaterWithEnergyBalance(h);
  main->Dispatch(1303);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  const bool statusWasOn = PRIMARY::IsToolChecked(1211);
  if (!statusWasOn) main->Dispatch(1211);
  ASSERT_TRUE(PRIMARY::IsToolChecked(1211));
  int undefined = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (!GLOBAL::PipeList[static_cast<std::size_t>(i)]->Defined) ++undefined;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (!GLOBAL::JctList[static_cast<std::size_t>(i)]->Defined) ++undefined;
  ASSERT_GT(undefined, 0);
  const ui::PrintDocument* doc = PrintInColour();
  ASSERT_NE(doc, nullptr);
  const WorkspacePrefsData& prefs = COMPDATA::WorkspacePrefs;
  const auto colour = [](std::int32_t c) { return static_cast<ui::Color>(c) & 0xFFFFFFu; };
  ASSERT_NE(colour(prefs.UndefinedColor), colour(prefs.LabelColor));
  int texts = 0;
  for (int p = 1; p <= doc->pageCount(); ++p)
    for (const ui::DrawOp& op : doc->page(p).ops())
      if (op.kind == ui::DrawOp::Text) {
        ++texts;
        EXPECT_NE(op.color, colour(prefs.UndefinedColor)) << op.text;
      }
  EXPECT_GT(texts, 0);
  if (!statusWasOn) main->Dispatch(1211);
}

// All graphics in black and white: an annotation's coloured box is printed white under its text,
// not filled black over it, and its white text is printed black.
TEST_F(PrintPreview, BlackAndWhitePrintFillsAnnotationBoxesWhite) {
  OpenLoopExample();
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.X1 = 200, note.X2 = 2600, note.Y1 = 200, note.Y2 = 700;
  note.ShowText = note.ShowTextBox = true;
  note.Text = "Pump house";
  note.TextColor = 0xFFFFFF;  // white on dark blue on the screen
  note.FillColor = 0x800000;
  h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
    if (f.CHK_Monochrome.value() != 1) u.click(f.CHK_Monochrome);
    u.click(f.OPT_Type[1]);  // one page
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  // The box is the filled rectangle 4.8 times as wide as it is high.
  int boxes = 0;
  for (const ui::DrawOp& op : doc->page(1).ops()) {
    if (!op.filled || op.points.size() != 2) continue;
    const double w = std::abs(op.points[1].x - op.points[0].x), hgt = std::abs(op.points[1].y - op.points[0].y);
    if (hgt <= 0 || std::abs(w / hgt - 4.8) > 0.1) continue;
    ++boxes;
    EXPECT_EQ(op.fillColor, ui::kWhite);
  }
  EXPECT_EQ(boxes, 1);
  // Its text is printed black over the white.
  int texts = 0;
  for (const ui::DrawOp& op : doc->page(1).ops())
    if (op.kind == ui::DrawOp::Text && op.text == "Pump house") {
      ++texts;
      EXPECT_EQ(op.color, ui::kBlack);
    }
  EXPECT_EQ(texts, 1);
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
}

// An annotation's solid border and line are printed as wide as their thickness at the print's
// scale, as the pipes are: at full size their own width, fitted on one page far narrower.
TEST_F(PrintPreview, AnnotationLinesAndBordersScaleWithThePicture) {
  OpenLoopExample();
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.X1 = 200, note.X2 = 2600, note.Y1 = 200, note.Y2 = 700;
  note.ShowText = false;
  note.ShowTextBox = true;
  note.BorderStyle = 0;
  note.BorderThickness = 8;
  note.BorderColor = 0x0000FF;
  note.ShowLine = true;
  note.LineStyle = 0;
  note.LineThickness = 8;
  note.LineColor = 0x00FF00;
  note.LineX1 = 200, note.LineY1 = 1000, note.LineX2 = 2600, note.LineY2 = 1000;
  const auto widths = [&](bool fitOnOnePage) {
    h.onModal<PrintSpecialForm>([&](PrintSpecialForm& f, ui::test::User& u) {
      if (f.CHK_Monochrome.value() == 1) u.click(f.CHK_Monochrome);
      u.click(f.OPT_Type[fitOnOnePage ? 1 : 0]);
      u.click(f.BTN_Print);
    });
    main->Dispatch(1013);
    std::pair<int, int> widest{0, 0};  // border, line
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    EXPECT_NE(doc, nullptr);
    for (int p = 1; doc && p <= doc->pageCount(); ++p)
      for (const ui::DrawOp& op : doc->page(p).ops()) {
        if (op.kind == ui::DrawOp::Box && !op.filled && op.color == ui::Color{0x0000FF}) widest.first = std::max(widest.first, op.width);
        if (op.kind == ui::DrawOp::Line && op.color == ui::Color{0x00FF00}) widest.second = std::max(widest.second, op.width);
      }
    return widest;
  };
  EXPECT_EQ(widths(false), (std::pair<int, int>{8, 8}));
  // A line reaching far to the right shrinks the fitted picture to a small part of its size.
  note.LineX2 = 60000;
  const std::pair<int, int> fitted = widths(true);
  EXPECT_GE(fitted.first, 1);
  EXPECT_LE(fitted.first, 2);
  EXPECT_GE(fitted.second, 1);
  EXPECT_LE(fitted.second, 2);
  h.verifyAllConsumed();
  COMPDATA::AnnotateMgr.ClearAllAnnotations();
}

// A picture that cannot be drawn ends the job with its reason and "Print job aborted.", and no
// file is written.
TEST_F(PrintPreview, AFailingPageBuilderAbortsTheJobWithItsReason) {
  OpenLoopExample();
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  PrinterMod::SetPictureProvider(MDI_Form::kWorkspaceWindow, [](bool) -> std::optional<PrinterMod::PictureSource> {
    throw std::runtime_error("The drawing is too large.");
  });
  const fs::path file = folder / "failed.pdf";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  h.expectMessage(ui::test::Contains("The following error occurred when generating the image.\r\n\r\nThe drawing is too large."),
                  ui::MsgOK);
  main->Dispatch(1027);
  h.verifyAllConsumed();
  EXPECT_FALSE(fs::exists(file));
  main->InstallPrintPictures();
}

}  // namespace

namespace {

// The longest line drawn on any page of the last printed document, in page twips.
double LongestPrintedLine() {
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  double longest = 0;
  for (int p = 1; doc && p <= doc->pageCount(); ++p)
    for (const ui::DrawOp& op : doc->page(p).ops())
      if (op.kind == ui::DrawOp::Line && op.points.size() >= 2)
        longest = std::max(longest, std::hypot(static_cast<double>(op.points[1].x - op.points[0].x),
                                               static_cast<double>(op.points[1].y - op.points[0].y)));
  return longest;
}

// The Workspace at 200 % printed at its own size takes two pages across. An annotation drawn at
// the left is printed on the first page only: on the page to its right its text would start off
// the page and is left out.
TEST_F(PrintPreview, AnnotationTextStartingOffAPageIsLeftOffIt) {
  OpenLoopExample();
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  WorkspaceForm& ws = *main->WorkspaceWindow();
  ws.SetToolboxAnnotationButtonState(1);
  h.onModal<AnnotationForm>([](AnnotationForm& f, ui::test::User& u) {
    u.type(f.TXT_Text, "Pump house");
    u.click(f.BTN_OK);
  });
  h.user().mouseDown(ws.PIC_Workspace, ui::LeftButton, 1200, 4200);
  h.user().mouseUp(ws.PIC_Workspace, ui::LeftButton, 3600, 4800);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), 1);
  h.onModal<ZoomForm>([](ZoomForm& f, ui::test::User& u) {
    u.type(f.CMB_Zoom, "200");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1235);
  ASSERT_FLOAT_EQ(main->WorkspaceWindow()->Zoom, 2.0f);
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[0]);
    if (f.CHK_Monochrome.value() == 1) u.click(f.CHK_Monochrome);
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_GE(doc->pageCount(), 2);
  std::vector<int> pagesWithNote;
  for (int page = 1; page <= doc->pageCount(); ++page)
    for (const ui::DrawOp& op : doc->page(page).ops()) {
      if (op.kind != ui::DrawOp::Text || op.points.empty()) continue;
      EXPECT_GE(op.points[0].x, 0) << "page " << page << ": " << op.text;
      EXPECT_GE(op.points[0].y, 0) << "page " << page << ": " << op.text;
      if (op.text == "Pump house") pagesWithNote.push_back(page);
    }
  EXPECT_EQ(pagesWithNote, std::vector<int>{1});
}

// File > Create PDF of the Workspace prints it at the window's zoom over as many pages as that
// needs, and leaves out annotation boxes and texts while the settings hide every annotation.
TEST_F(PrintPreview, WorkspacePdfFollowsTheWindowsZoomAndHiddenAnnotations) {
  OpenLoopExample();
  ASSERT_GT(GLOBAL::NumPipes, 0);
  main->MNU_WindowPrimary(MDI_Form::kWorkspaceWindow);
  CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
  note.X1 = 200, note.X2 = 2600, note.Y1 = 200, note.Y2 = 700;
  note.ShowText = true;
  note.Text = "Pump house";
  const auto printPdf = [&](const std::string& name) {
    h.onFileDialog(ui::SaveDialog).returns((folder / name).string());
    h.onPageSetupDialog().accept();
    main->Dispatch(1027);
    h.verifyAllConsumed();
    const test_support::PdfFileText pdf = test_support::ReadPdfText((folder / name).string());
    EXPECT_TRUE(pdf.valid);
    std::vector<std::string> texts;
    for (const std::vector<std::string>& page : pdf.pages) texts.insert(texts.end(), page.begin(), page.end());
    return texts;
  };
  // The picture printed at its own size (not fitted to the page), a choice the PDF keeps.
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) {
    u.click(f.OPT_Type[0]);
    u.click(f.BTN_Print);
  });
  main->Dispatch(1013);
  ASSERT_EQ(PRIMARY::GetPrintSettings(MDI_Form::kWorkspaceWindow).FitToPage, 0);
  const std::vector<std::string> atOne = printPdf("zoom100.pdf");
  EXPECT_NE(std::find(atOne.begin(), atOne.end(), "Pump house"), atOne.end());
  const double lineAtOne = LongestPrintedLine();
  const int pagesAtOne = PrinterMod::LastDocument()->pageCount();
  ASSERT_GT(lineAtOne, 0);

  // Zoomed to 200 % with the custom zoom window: every line twice as long, on at least as many pages.
  h.onModal<ZoomForm>([](ZoomForm& f, ui::test::User& u) {
    u.type(f.CMB_Zoom, "200");
    u.click(f.BTN_OK);
  });
  main->Dispatch(1235);
  ASSERT_FLOAT_EQ(main->WorkspaceWindow()->Zoom, 2.0f);
  GLOBAL::HideAllAnnotations = true;
  const std::vector<std::string> atTwo = printPdf("zoom200.pdf");
  GLOBAL::HideAllAnnotations = false;
  EXPECT_NEAR(LongestPrintedLine(), 2 * lineAtOne, 2.0);
  EXPECT_GE(PrinterMod::LastDocument()->pageCount(), pagesAtOne);
  EXPECT_EQ(std::find(atTwo.begin(), atTwo.end(), "Pump house"), atTwo.end());
}

}  // namespace

// Print Graph of a quick graph prints the graph alone on the print engine's page: a graph made
// narrower than the page by shrinking its window is centred at its size on screen, at the top
// margin.
TEST_F(PrintPreview, QuickGraphPrintsItsGraphCentredAtItsScreenSize) {
  h.onModal<QuickGraphForm>([&](QuickGraphForm& f, ui::test::User& u) {
    f.move(f.left(), f.top(), 1000, 1000);
    ASSERT_LT(f.GRA_Curve.width(), 12240 - 2 * 1440);
    const double width = f.GRA_Curve.width(), height = f.GRA_Curve.height();
    u.click(f.BTN_Print);
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->pageCount(), 1);
    const double pw = doc->pageWidth();
    const ui::DrawOp& back = doc->page(1).ops().at(0);
    EXPECT_DOUBLE_EQ(back.points[0].x, (pw - width) / 2);
    EXPECT_DOUBLE_EQ(back.points[0].y, doc->marginTop);
    EXPECT_DOUBLE_EQ(back.points[1].x, (pw + width) / 2);
    EXPECT_DOUBLE_EQ(back.points[1].y, doc->marginTop + height);
    u.click(f.BTN_Close);
  });
  QuickGraphForm graph(h);
  graph.load();
  graph.ShowGridData(main->OutputWindow()->GRD_PipeOutput, 1, 12, 0, 1, "Flow of the first pipes");
}

// The pages are built and sent under the hourglass; the page setup dialog shows the normal
// pointer, and so does the window once the job is done.
TEST_F(PrintPreview, PrintAndPdfShowTheHourglassExceptInTheirDialogs) {
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  const auto entries = [&](std::size_t from, const std::string& kind) {
    std::vector<ui::test::LogEntry> seen;
    for (std::size_t i = from; i < h.log().size(); ++i)
      if (h.log()[i].kind == kind) seen.push_back(h.log()[i]);
    return seen;
  };
  // Print Preview/Special, Print: no dialog, the pages go to the printer under the hourglass.
  std::size_t before = h.log().size();
  h.onModal<PrintSpecialForm>([](PrintSpecialForm& f, ui::test::User& u) { u.click(f.BTN_Print); });
  main->Dispatch(1013);
  h.verifyAllConsumed();
  std::vector<ui::test::LogEntry> printed = entries(before, "print");
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].detail, "hourglass");
  EXPECT_EQ(h.mousePointer(), ui::MousePointer::Default);
  // Create Adobe PDF: the page setup dialog with the normal pointer.
  before = h.log().size();
  h.onFileDialog(ui::SaveDialog).returns((folder / "Output.pdf").string());
  h.onPageSetupDialog().accept();
  main->Dispatch(1027);
  h.verifyAllConsumed();
  const std::vector<ui::test::LogEntry> page = entries(before, "page");
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].detail, "");
  EXPECT_EQ(entries(before, "pdf").size(), 1u);
  EXPECT_EQ(h.mousePointer(), ui::MousePointer::Default);
}
