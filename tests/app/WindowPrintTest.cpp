// Text files and printing of the Model Data and Output windows: which sections are written and
// in what order, the combined report, the Save Output commands and File Print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/PrinterMod.h"
#include "output/windows/InputForm.h"
#include "output/windows/OutputForm.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

// Starts the whole program on a test harness, gives the Output window known contents or a real
// run, and checks what reaches text files, the printer and PDF files. Answers to dialogs are
// queued on the harness before the command that opens them is dispatched, and verifyAllConsumed
// then shows that each was used. File contents are read back as raw bytes, printed pages come from
// the last document PrinterMod kept, and the order of events from the harness log. Much of the
// state lives in statics of GLOBAL, COMPDATA and PrinterMod, so each fixture resets it after its
// tests.
std::size_t WindowPrintCountOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  // The search goes on one character after each hit, so overlapping hits count too: "aa" in "aaa"
  // is found at 0 and 1 and gives 2.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Output window filled by hand, so the expected texts and page counts do not depend on a solver
// run.
class WindowPrint : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Has to come before Run, so that a message raised during start-up already reaches the
    // harness.
    StartForm::RouteMessagesTo(h);
    // Written before Run because start-up reads the settings file.
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, {});
    // A fatal failure here skips the test body but not TearDown, which therefore has to cope with
    // a null main.
    ASSERT_TRUE(main);
    // Named after the running test, so no two tests of this fixture write into the same folder.
    // RUREVUV_HOME must be set by now: a path cannot be built from a null pointer.
    folder = fs::path(std::getenv("RUREVUV_HOME")) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::create_directories(folder);
    FillOutput(*main->OutputWindow());
  }
  void TearDown() override {
    main.reset();
    // This state is static and would otherwise go on into the next test of the same process: a
    // kept output file, for one, would change what Save Output does there.
    PrinterMod::ResetJob();
    // A window without print settings of its own takes the engine's, so margins left here would
    // show up in a later test's window.
    PrinterMod::Engine() = PrinterMod::EngineSettings();
    GLOBAL::OutputSaveFile.clear();
    GLOBAL::OutputFileTitle.clear();
    COMPDATA::OutputControl.AnalysisReference.clear();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  // General output, a "No Warnings" list, a pipe table with an empty column and two junction
  // tables whose tabs stand in the other order than their print-format entries.
  static void FillOutput(OutputForm& f) {
    f.TBS_OutputGeneral.add("General", "General");
    f.TBS_OutputGeneral.add("Warnings", "Warnings");
    f.LST_GeneralOutput.addItem("Title: Loop");
    f.LST_GeneralOutput.addItem("Pipes: 2");
    f.LST_GeneralWarnings.addItem("No Warnings");
    // The first argument is the name the section headings carry in the file and on the page; the
    // short second one is the tab's text.
    f.TBS_OutputPipes.add("Pipe Output Table", "Pipes");
    ui::FlexGrid& pipes = f.GRD_PipeOutput;
    pipes.setRows(3);
    pipes.setCols(3);
    // Each cell has a purpose: the line breaks in the Flow header must become separate header
    // lines, the blanks around 12.5 must be trimmed, and Velocity has no value in either row, so
    // its column must be dropped.
    const char* pipeCells[3][3] = {{"Pipe", "Flow\r\nRate\r\n(gal/min)", "Velocity"}, {"1", " 12.5 ", ""}, {"2", "7", ""}};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) pipes.setTextMatrix(r, c, pipeCells[r][c]);
    f.TBS_OutputJunctions.add("Junction Loss Table", "Loss");
    f.TBS_OutputJunctions.add("All Junction Table", "All");
    for (ui::FlexGrid* g : {&f.GRD_JunctionLoss, &f.GRD_JunctionOutput[0]}) {
      g->setRows(2);
      g->setCols(2);
      g->setTextMatrix(0, 0, "Jct");
      // The two tables differ in this header alone.
      g->setTextMatrix(0, 1, g == &f.GRD_JunctionLoss ? "dP Loss" : "P Static");
      g->setTextMatrix(1, 0, "1");
      g->setTextMatrix(1, 1, "0.5");
    }
    COMPDATA::OutputControl.AnalysisReference = "Ref line 1\r\nRef line 2";
  }
  // Opened in binary so that "\r\n" arrives unchanged on every platform. A file that cannot be
  // opened gives an empty string, so the checks on its text fail instead of the read throwing.
  std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Puts the texts of all pages into one list in page order, so that tests can compare positions
  // across pages. Pages count from 1; without a printed document the list is empty.
  std::vector<std::string> PrintedTexts() {
    std::vector<std::string> all;
    const ui::PrintDocument* doc = PrinterMod::LastDocument();
    if (!doc) return all;
    for (int p = 1; p <= doc->pageCount(); ++p)
      for (const std::string& t : doc->page(p).texts()) all.push_back(t);
    return all;
  }
  // Members are destroyed in reverse order of declaration, so main goes before the harness it runs
  // on.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

TEST_F(WindowPrint, OutputTextFileWritesTheChosenSectionsInTabOrder) {
  const fs::path path = folder / "out.dat";
  // The number picks the window: 3 is Output, 2 is Model Data.
  ASSERT_TRUE(DIALOG::WriteWindowTextFile(path.string(), 3));
  const std::string text = ReadFile(path);
  // Heading, blank line and both reference lines are searched as one string, which pins the line
  // breaks between them as well as the words.
  const std::size_t reference = text.find("*** Model Reference Information *********************\r\n\r\nRef line 1\r\nRef line 2\r\n");
  const std::size_t general = text.find("*** General *********************\r\n\r\nTitle: Loop\r\nPipes: 2\r\n\r\n\r\n\r\n");
  const std::size_t pipes = text.find("*** Pipe Output Table ***");
  const std::size_t loss = text.find("*** Junction Loss Table ***");
  const std::size_t all = text.find("*** All Junction Table ***");
  ASSERT_NE(reference, std::string::npos) << text;
  ASSERT_NE(general, std::string::npos) << text;
  EXPECT_LT(reference, general);
  EXPECT_LT(general, pipes);
  // Junction sections follow the tabs, not the entries' order.
  EXPECT_LT(pipes, loss);
  EXPECT_LT(loss, all);
  // Closes the chain above. npos is the largest size_t, so a missing section would pass as the
  // right side of a "less than"; with the last position known to be real, the smaller ones before
  // it are real too.
  EXPECT_NE(all, std::string::npos);
  // "No Warnings" leaves the Warnings section out; a tab-less entry is not written.
  EXPECT_EQ(text.find("Warnings"), std::string::npos);
  EXPECT_EQ(text.find("Pipe Transient Results"), std::string::npos);
  // The empty column takes no width and shows no header; data cells are trimmed.
  EXPECT_EQ(text.find("Velocity"), std::string::npos);
  EXPECT_NE(text.find("(gal/min)"), std::string::npos);
  // Right-aligned columns: "1" under the 4 characters of "Pipe", two blanks, then 12.5 under the 9
  // characters of "(gal/min)", which makes 4 + 2 + 9 = 15 characters.
  EXPECT_NE(text.find("   1       12.5"), std::string::npos) << text;
  // The banners belong to the combined report, which the next test turns on.
  EXPECT_EQ(text.find("BEGINNING OF"), std::string::npos);
}

TEST_F(WindowPrint, OutputWithTheModelDataWritesBothUnderBannersAndTheReferenceOnce) {
  main->OutputWindow()->PrintModelDataExtra = true;
  const fs::path path = folder / "both.dat";
  ASSERT_TRUE(DIALOG::WriteWindowTextFile(path.string(), 3));
  const std::string text = ReadFile(path);
  const std::size_t input = text.find("== BEGINNING OF INPUT DATA ==");
  // Three line ends and a rule of 30 characters, the length of the banner itself, must stand
  // directly before the output banner.
  const std::size_t output = text.find("\r\n\r\n\r\n" + std::string(30, '=') + "\r\n== BEGINNING OF OUTPUT DATA ==");
  // The input banner is 29 characters long and so is the rule above it; with the 2 characters of
  // its line end the banner starts at 31.
  ASSERT_EQ(input, 29u + 2u) << text;  // after the rule line
  ASSERT_NE(output, std::string::npos) << text;
  EXPECT_EQ(WindowPrintCountOf(text, "*** Model Reference Information"), 1u);
  EXPECT_LT(text.find("*** Model Reference Information"), output);
  EXPECT_GT(text.find("*** Pipe Output Table"), output);

  // The Model Data window alone.
  ASSERT_TRUE(DIALOG::WriteWindowTextFile(path.string(), 2));
  const std::string modelData = ReadFile(path);
  // PrintModelDataExtra is still set on the Output window, yet it adds no banners when the Model
  // Data window is written.
  EXPECT_EQ(modelData.find("BEGINNING OF"), std::string::npos);
  // The same path is written a second time, so this also shows that the old contents are replaced
  // and not appended to.
  EXPECT_EQ(modelData.find("Pipe Output Table"), std::string::npos);
  EXPECT_NE(modelData.find("*** Model Reference Information"), std::string::npos);

  // A path that cannot be created is reported by the return value.
  EXPECT_FALSE(DIALOG::WriteWindowTextFile((folder / "no-such-folder" / "x.dat").string(), 3));
}

TEST_F(WindowPrint, SaveOutputAsKeepsTheFileAndSaveOutputWritesItAgain) {
  // Each save shows the print format window of the window's sections first; OK goes on.
  const auto formatWindow = [&](const char* caption, bool ok) {
    // The handler runs later, inside Dispatch, when this call's parameters are gone, so caption
    // and ok are captured by value.
    h.onModal<PrintFormatForm>([caption, ok](PrintFormatForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), caption);
      u.click(ok ? f.BTN_OK : f.BTN_Cancel);
    });
  };
  // The save commands work on the window in front, which decides the sections offered and the kind
  // of file written.
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  formatWindow("Save Output", false);
  main->Dispatch(1006);  // cancelled in the format window: no file dialog, no file
  h.verifyAllConsumed();
  formatWindow("Save Output", true);
  h.onFileDialog(ui::SaveDialog).cancel();
  main->Dispatch(1006);  // no output file yet: Save As, cancelled quietly
  // A cancelled dialog must not leave a file name behind, or the next Save Output would write
  // without asking.
  EXPECT_TRUE(GLOBAL::OutputSaveFile.empty());

  formatWindow("Save Output", true);
  // Given without an extension: the command adds ".dat" for output, and ".inp" for model data
  // further down.
  h.onFileDialog(ui::SaveDialog).returns((folder / "run1").string());
  main->Dispatch(1007);
  const fs::path saved = folder / "run1.dat";
  EXPECT_EQ(fs::path(GLOBAL::OutputSaveFile), saved);
  EXPECT_EQ(GLOBAL::OutputFileTitle, "run1.dat");
  EXPECT_NE(ReadFile(saved).find("Pipes: 2"), std::string::npos);

  // A line the first save could not contain, so finding it later proves that the file was written
  // again.
  main->OutputWindow()->LST_GeneralOutput.addItem("Junctions: 1");
  formatWindow("Save Output", true);
  // No file dialog is queued here: with an output file kept, the command goes from the format
  // window straight to writing.
  main->Dispatch(1006);
  EXPECT_NE(ReadFile(saved).find("Junctions: 1"), std::string::npos);
  h.verifyAllConsumed();
  bool askedSaveOutputAs = false;
  // The log covers the whole test, so one matching entry anywhere in it is enough.
  for (const ui::test::LogEntry& e : h.log()) askedSaveOutputAs |= e.text == "Save dialog: Save Output As";
  EXPECT_TRUE(askedSaveOutputAs);

  // From the Model Data window the file is a model data file and the output file stays.
  main->MNU_WindowPrimary(MDI_Form::kModelDataWindow);
  formatWindow("Save Model Data to File", true);
  h.onFileDialog(ui::SaveDialog).returns((folder / "input").string());
  main->Dispatch(1028);
  EXPECT_TRUE(fs::exists(folder / "input.inp"));
  EXPECT_EQ(fs::path(GLOBAL::OutputSaveFile), saved);
  h.verifyAllConsumed();
}

TEST_F(WindowPrint, FilePrintOfTheOutputPrintsItsSectionsWithPageNumbers) {
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);
  // -1 marks a window that has no margin of its own yet.
  ASSERT_EQ(main->OutputWindow()->MarginTop, -1);
  h.onPrinterDialog().cancel();
  main->Dispatch(1012);
  // Joins the kinds of all log entries, each closed by ";", and counts the prints among them: a
  // cancelled printer dialog must leave none.
  EXPECT_EQ(WindowPrintCountOf([&] {
              std::string kinds;
              for (const auto& e : h.log()) kinds += e.kind + ";";
              return kinds;
            }(), "print;"), 0u);

  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  h.verifyAllConsumed();
  // Needed before back(), which is undefined on an empty log.
  ASSERT_FALSE(h.log().empty());
  EXPECT_EQ(h.log().back().kind, "print");
  // A window never printed takes the engine's settings.
  EXPECT_EQ(main->OutputWindow()->MarginTop, 1440);
  const std::vector<std::string> texts = PrintedTexts();
  // Compares whole texts, so "12.5" matches only when the cell was printed without its blanks.
  auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
  EXPECT_TRUE(has("Ref line 1"));
  EXPECT_TRUE(has("Title: Loop"));
  EXPECT_TRUE(has("(gal/min)"));
  EXPECT_TRUE(has("12.5"));
  EXPECT_FALSE(has("No Warnings"));
  EXPECT_TRUE(has("(1 of 1)"));
  EXPECT_EQ(PrinterMod::LastDocument()->title, GLOBAL::ModelFileName + " Output");

  // Each selected section after the first starts a page, also one whose tab is not shown: 18
  // general (Warnings left out before its break), 5 pipe and the 2 junction tables with tabs.
  main->OutputWindow()->PrintSectionNewPage = true;
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  EXPECT_EQ(PrinterMod::LastDocument()->pageCount(), 25);
  const std::vector<std::string> numbered = PrintedTexts();
  EXPECT_NE(std::find(numbered.begin(), numbered.end(), "(25 of 25)"), numbered.end());
  // Below the page header (product and window, date, the analysis title): the section's name.
  const std::vector<std::string> second = PrinterMod::LastDocument()->page(2).texts();
  // at() throws when the page holds fewer texts than expected, which fails the test instead of
  // reading past the end.
  EXPECT_EQ(second.at(0), GLOBAL::ProductNameVersion + " Output");
  EXPECT_EQ(second.at(2), COMPDATA::OutputControl.AnalysisTitle);
  EXPECT_EQ(second.at(4), "General");

  // With the model data: its report first under its heading, the reference once.
  main->OutputWindow()->PrintSectionNewPage = false;
  main->OutputWindow()->PrintModelDataExtra = true;
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  const std::vector<std::string> combined = PrintedTexts();
  const auto input = std::find(combined.begin(), combined.end(), "== BEGINNING OF INPUT DATA ==");
  const auto output = std::find(combined.begin(), combined.end(), "== BEGINNING OF OUTPUT DATA ==");
  // find gives end() for a missing text, and end() lies behind every real position, so both
  // banners must be found before their order means anything.
  ASSERT_NE(input, combined.end());
  ASSERT_NE(output, combined.end());
  EXPECT_LT(input, output);
  EXPECT_EQ(std::count(combined.begin(), combined.end(), "Ref line 1"), 1);
  // Together with the count of 1 this places the reference in the model data part, and not
  // repeated under the output banner.
  EXPECT_LT(std::find(combined.begin(), combined.end(), "Ref line 1"), output);
  EXPECT_GT(std::find(combined.begin(), combined.end(), "Title: Loop"), output);
}

TEST_F(WindowPrint, PdfOfTheOutputAsksNothingAndTheCommandAsksForItsFile) {
  // Takes its path as an argument, and no dialog answer is queued for it.
  DIALOG::ExportOutputToPdf((folder / "after-run.pdf").string());
  ASSERT_FALSE(h.log().empty());
  EXPECT_EQ(h.log().back().kind, "pdf");
  // rfind with position 0 tests for a prefix: the logged text starts with the path and may go on
  // after it.
  EXPECT_EQ(h.log().back().text.rfind((folder / "after-run.pdf").string(), 0), 0u);
  // The test has not chosen a window so far; the export itself leaves Output in front.
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kOutputWindow);

  main->MNU_WindowPrimary(MDI_Form::kModelDataWindow);
  h.onFileDialog(ui::SaveDialog).cancel();
  main->Dispatch(1027);
  // The file dialog is the last thing logged, so no PDF was made after the cancel.
  EXPECT_EQ(h.log().back().kind, "file");
  h.onFileDialog(ui::SaveDialog).returns((folder / "model").string());
  // Once a file is chosen the command also shows the page setup.
  h.onPageSetupDialog().accept();
  main->Dispatch(1027);
  h.verifyAllConsumed();
  EXPECT_EQ(h.log().back().kind, "pdf");
  EXPECT_EQ(h.log().back().text.rfind((folder / "model.pdf").string(), 0), 0u);
  // The title names the window that was exported, here Model Data, where the printed output above
  // ends in "Output".
  EXPECT_EQ(PrinterMod::LastDocument()->title, GLOBAL::ModelFileName + " Model Data");
}

// A shipped example, opened, run and its output saved and printed: the tables the run filled
// reach the file and the page.
class WindowPrintAfterRun : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, {});
    ASSERT_TRUE(main);
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "window-print-run";
    fs::create_directories(folder);
    // The run must start from default solver settings, whatever an earlier test or start-up put
    // into this static.
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    PrinterMod::ResetJob();
    PrinterMod::Engine() = PrinterMod::EngineSettings();
    GLOBAL::OutputSaveFile.clear();
    WORKMOD::ClearModel();
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

TEST_F(WindowPrintAfterRun, RunOutputReachesTheTextFileAndThePrint) {
  const fs::path example =
      fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / "Pumped Loop With Valves.qrl";
  const fs::path copy = folder / "loop.qrl";
  // The test opens a copy, so the shipped example stays as it is. The folder has a fixed name and
  // may still hold an earlier copy, hence the overwrite.
  fs::copy_file(example, copy, fs::copy_options::overwrite_existing);
  h.onFileDialog(ui::OpenDialog).returns(copy.string());
  main->Dispatch(1002);
  ASSERT_TRUE(main->ModelReady());
  // Queued before the run is dispatched, because the form opens and has to be answered inside that
  // call.
  h.onModal<IterateForm>([](IterateForm& f, ui::test::User& u) { u.click(f.BTN_ViewOutput); });
  main->Dispatch(1305);
  // Fatal on purpose: without a finished run the tables checked below would not be filled.
  ASSERT_EQ(SOLVMOD::RunStatus, 0);
  main->MNU_WindowPrimary(MDI_Form::kOutputWindow);

  h.onModal<PrintFormatForm>([](PrintFormatForm& f, ui::test::User& u) { u.click(f.BTN_OK); });
  h.onFileDialog(ui::SaveDialog).returns((folder / "loop").string());
  main->Dispatch(1007);
  std::ifstream in(folder / "loop.dat", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string file = text.str();
  EXPECT_NE(file.find("*** General *********************"), std::string::npos) << file;
  const std::size_t pipes = file.find("*** Pipe Output Table *********************");
  ASSERT_NE(pipes, std::string::npos) << file;
  // The pipe table's values follow its title.
  const ui::FlexGrid& grid = main->OutputWindow()->GRD_PipeOutput;
  // Row 0 holds the headers, so a table with data has at least two rows.
  ASSERT_GT(grid.rows(), 1);
  // Searching from the table's heading keeps an equal value in an earlier section from passing for
  // the table's own.
  EXPECT_NE(file.find(grid.textMatrix(1, 1), pipes), std::string::npos);

  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  h.verifyAllConsumed();
  ASSERT_NE(PrinterMod::LastDocument(), nullptr);
  bool pipeTitle = false, firstCell = false;
  for (int p = 1; p <= PrinterMod::LastDocument()->pageCount(); ++p) {
    for (const std::string& t : PrinterMod::LastDocument()->page(p).texts()) {
      pipeTitle |= t == "Pipe Output Table";
      // A printed text must equal the cell as a whole, so the same digits inside a longer text do
      // not count.
      firstCell |= t == grid.textMatrix(1, 1);
    }
  }
  EXPECT_TRUE(pipeTitle);
  EXPECT_TRUE(firstCell);
}

}  // namespace
