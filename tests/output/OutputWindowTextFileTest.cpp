// The Output window's report as written and printed after a run: the sections that have tabs, in
// the order of the print format, the warnings left out while they read "No Warnings", grids as
// column tables, and the file and PDF made by the windows' own text file and print commands when no other action
// is set.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"

namespace {

class OutputWindowTextFileTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    form = std::make_unique<OutputForm>(h);
    form->load();
    form->TBS_OutputGeneral.add("General", "General");
    form->TBS_OutputGeneral.add("Warnings", "Warnings");
    form->LST_GeneralOutput.addItem("Title: Cooling loop");
    form->LST_GeneralOutput.addItem("Number Of Pipes= 2");
    form->LST_GeneralWarnings.addItem("No Warnings");
    form->TBS_OutputPipes.add("Pipe Output Table", "Pipes");
    ui::FlexGrid& grid = form->GRD_PipeOutput;
    grid.setRows(3);
    grid.setCols(2);
    grid.setTextMatrix(0, 0, "Pipe");
    grid.setTextMatrix(0, 1, "Vol. Flow\r\nRate\r\n(gal/min)");
    grid.setTextMatrix(1, 0, "1");
    grid.setTextMatrix(1, 1, "120.5");
    grid.setTextMatrix(2, 0, "2");
    grid.setTextMatrix(2, 1, "7");
    // The Valve Summary has no tab: it is not written although its entry is in use.
    form->GRD_Summary[3].setRows(2);
    form->GRD_Summary[3].setCols(2);
    form->GRD_Summary[3].setTextMatrix(1, 1, "hidden");
  }
  void TearDown() override {
    form.reset();
    COMPDATA::OutputControl = OutputControlData{};
    ProjectFixture::TearDown();
  }
  std::string Report() const {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) /
        (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-report.dat");
    EXPECT_TRUE(DIALOG::WriteWindowTextFile(file.string(), 3));
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::filesystem::remove(file);
    return text.str();
  }

  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(OutputWindowTextFileTest, SectionsWithTabsInPrintFormatOrder) {
  COMPDATA::OutputControl.AnalysisReference = "Plant 7, line B";
  const std::string report = Report();
  const std::string expectedStart =
      "*** Model Reference Information *********************\r\n\r\nPlant 7, line B\r\n\r\n\r\n"
      "*** General *********************\r\n\r\nTitle: Cooling loop\r\nNumber Of Pipes= 2\r\n\r\n\r\n\r\n"
      "*** Pipe Output Table *********************\r\n\r\n";
  EXPECT_EQ(report.substr(0, expectedStart.size()), expectedStart) << report;
  EXPECT_EQ(report.find("Warnings ***"), std::string::npos);
  EXPECT_EQ(report.find("hidden"), std::string::npos);
  // The grid as a right-aligned column table.
  EXPECT_NE(report.find("120.5"), std::string::npos);
  EXPECT_NE(report.find("(gal/min)"), std::string::npos);

  // Real warnings are written; a section whose use is off is not.
  form->LST_GeneralWarnings.clear();
  form->LST_GeneralWarnings.addItem("***CAUTION*** Pipe 2 length is shorter than the elevation change.");
  form->SetPrintFormatGeneralUse(1, false);
  const std::string second = Report();
  EXPECT_NE(second.find("*** Warnings *********************\r\n\r\n***CAUTION*** Pipe 2"), std::string::npos);
  EXPECT_EQ(second.find("Title: Cooling loop"), std::string::npos);
}

TEST_F(OutputWindowTextFileTest, AfterRunWritesTheReportAndExportsItThroughThePrintLayer) {
  SOLVMOD::SetOutputAfterRunActions({});
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "after-run-report";
  std::filesystem::create_directories(folder);
  const std::string textFile = (folder / "Plant.dat").string();
  ASSERT_TRUE(DIALOG::WriteWindowTextFile(textFile, 3));
  std::ifstream in(textFile, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), Report());
  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(DIALOG::WriteWindowTextFile((folder / "missing" / "Plant.dat").string(), 3));

  // Interactive run with "Output To File": the report goes to the chosen file.
  COMMON::SetMessageBoxHandler([](const std::string&, int, const std::string&, int) { return 1; });
  COMPDATA::OutputControl.OutputToFile = 1;
  GLOBAL::OutputSaveFile = (folder / "Chosen.dat").string();
  SOLVMOD::SendOutputAfterRun();
  EXPECT_TRUE(std::filesystem::exists(folder / "Chosen.dat"));
  GLOBAL::OutputSaveFile.clear();
  COMPDATA::OutputControl.OutputToFile = 0;

  // Printing and the PDF of a batch run reach the print layer with the report.
  COMPDATA::OutputControl.OutputToPrinter = 1;
  SOLVMOD::SendOutputAfterRun();
  COMPDATA::OutputControl.OutputToPrinter = 0;
  GLOBAL::ModelFilePath = (folder / "Plant.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  GLOBAL::BatchMode = true;
  SOLVMOD::BatchSaveToPdf = true;
  SOLVMOD::SendBatchOutputAfterRun();
  SOLVMOD::BatchSaveToPdf = false;
  GLOBAL::BatchMode = false;
  SOLVMOD::ClearMessageLines();
  int prints = 0;
  std::string pdf;
  for (const ui::test::LogEntry& entry : h.log()) {
    if (entry.kind == "print" && entry.answer >= 1) ++prints;
    if (entry.kind == "pdf") pdf = entry.text;
  }
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(pdf.rfind(folder.string(), 0), 0u) << pdf;
  EXPECT_NE(pdf.find(".pdf"), std::string::npos) << pdf;
  GLOBAL::OutputPdfFile.clear();
  std::filesystem::remove_all(folder);
}

}  // namespace
