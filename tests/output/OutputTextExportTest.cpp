// Output file names beside the model, the text writers of lists and grids, and the clipboard
// copy of the Output window.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "common/GLOBAL.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Points the global model path and name at an invented model and gives the scenario manager three
// scenarios, so file names can be checked as plain strings. The globals outlive a test, so the old
// values are saved first and put back in TearDown.
class OutputFileNamesTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // TearDown restores by index, so the order here must stay path, name, save file.
    saved = {GLOBAL::ModelFilePath, GLOBAL::ModelFileName, GLOBAL::OutputSaveFile};
    savedBatch = GLOBAL::BatchMode;
    GLOBAL::ModelFilePath = "/data/Work/Plant.qrl";
    GLOBAL::ModelFileName = "Plant.qrl";
    // Must be empty for the naming tests: once it is set, GetCompanionFileName returns an empty
    // string.
    GLOBAL::OutputSaveFile.clear();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    COMPDATA::ScenarioManager->ClearAllScenarios();
    for (const char* name : {"Base Scenario", "Summer", "Winter"})
      COMPDATA::ScenarioManager->AddScenario(name, name[0] == 'B' ? "" : "Base Scenario", "", 0, 0);
  }
  void TearDown() override {
    GLOBAL::ModelFilePath = saved[0];
    GLOBAL::ModelFileName = saved[1];
    GLOBAL::OutputSaveFile = saved[2];
    GLOBAL::BatchMode = savedBatch;
    COMPDATA::ScenarioManager.reset();
    ProjectFixture::TearDown();
  }
  // Scenario numbers start at 1, in the order SetUp adds them. The result is dereferenced
  // unchecked, so pass only 1 to 3.
  CScenario& Scenario(int i) { return *COMPDATA::ScenarioManager->Scenario(static_cast<std::int16_t>(i)); }
  std::array<std::string, 3> saved;
  bool savedBatch = false;
};

TEST_F(OutputFileNamesTest, CompanionFileLiesBesideTheModel) {
  EXPECT_EQ(OUTPUT::GetCompanionFileName("dat"), "/data/Work/Plant.dat");
  GLOBAL::ModelFilePath = "/data/v1.2/Plant";  // a point in a folder is no extension
  EXPECT_EQ(OUTPUT::GetCompanionFileName("txt"), "/data/v1.2/Plant.txt");
  GLOBAL::OutputSaveFile = "/data/out.txt";
  for (const char* ext : {"dat", "txt", ""}) EXPECT_EQ(OUTPUT::GetCompanionFileName(ext), "") << ext;
}

TEST_F(OutputFileNamesTest, BatchRunNamesTheScenariosOwnFile) {
  GLOBAL::BatchMode = true;
  // The names below are set on scenario 1, so the test holds only while that is the current one.
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentNumber(), 1);
  Scenario(1).TransientOutputFileName = "Plant_3.out";
  // The scenario's own number 3 is kept and only the extension changes.
  EXPECT_EQ(OUTPUT::GetCompanionFileName("dat"), "Plant_3.dat");

  // Taken by another scenario (case ignored): the first free number.
  Scenario(2).ScenarioOutputFileName = "plant_3";
  // Scenario 2 now holds number 3 and this one holds 1, so the search passes 1 and stops at 2.
  // Names stored without an extension count as taken too.
  Scenario(3).ScenarioOutputFileName = "Plant_1";
  EXPECT_EQ(OUTPUT::GetCompanionFileName("dat"), "Plant_2.dat");

  // A time-series file named after another model is not used.
  Scenario(2).ScenarioOutputFileName.clear();
  // Scenario 3 still holds Plant_1, so the fallback is again 2, although 3 has become free.
  Scenario(1).TransientOutputFileName = "Other_3.out";
  EXPECT_EQ(OUTPUT::GetScenarioOutputFileBase("dat"), "Plant_2.dat");
}

TEST(OutputFileNameParts, StripSuffixAndCompareWithTheModel) {
  struct Case {
    const char* name;
    bool removeNumber;
    const char* stripped;
  };
  // Only the last extension goes, so a.b.out gives a.b. With removeNumber the part after the last
  // underscore goes as well: My_Plant_2.out gives My_Plant.
  const Case cases[] = {
      {"Plant_3.out", true, "Plant"}, {"Plant_3.out", false, "Plant_3"}, {"Plant.out", true, "Plant"},
      {"Plant", true, "Plant"},       {"My_Plant_2.out", true, "My_Plant"}, {"a.b.out", false, "a.b"},
  };
  for (const Case& c : cases) EXPECT_EQ(OUTPUT::StripFileNameSuffix(c.name, c.removeNumber), c.stripped) << c.name;

  // This test has no fixture, so it restores the name itself. The checks between are EXPECT, which
  // carry on after a failure and so always reach the restore.
  const std::string savedName = GLOBAL::ModelFileName;
  GLOBAL::ModelFileName = "Plant.qrl";
  // Case, extension and number suffix are all ignored: PLANT_3.out is compared as Plant.
  EXPECT_FALSE(OUTPUT::OutputFileNameDiffersFromModel("PLANT_3.out"));
  EXPECT_FALSE(OUTPUT::OutputFileNameDiffersFromModel("Plant.out"));
  EXPECT_TRUE(OUTPUT::OutputFileNameDiffersFromModel("Plant2_3.out"));
  GLOBAL::ModelFileName = savedName;
}

TEST(OutputTextWriters, PlainNumbersStayUnquoted) {
  struct Case {
    const char* text;
    bool nonNumeric;
  };
  // Empty text counts as plain, and an exponent is part of a number. A comma makes the text
  // non-numeric.
  const Case cases[] = {{"-1.5E+03", false}, {"12 psia", true}, {"", false},      {"0.", false},
                        {"1,5", true},       {"No Solution", true}, {"1e5", false}, {"N/A", true}};
  for (const Case& c : cases) EXPECT_EQ(OUTPUT::IsNonNumericText(c.text), c.nonNumeric) << c.text;
}

class OutputCopyTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    form = std::make_unique<OutputForm>(h);
    form->load();
    ui::FlexGrid& g = form->GRD_PipeOutput;
    g.setCols(5);
    g.setRows(1);
    g.setTextMatrix(0, 0, "Pipe");
    g.setTextMatrix(0, 1, "Name");
    g.setTextMatrix(0, 2, "Vol. Flow\r\n(gal/min)");
    g.setTextMatrix(0, 3, "Velocity\r\n(feet/sec)");
    g.setTextMatrix(0, 4, "dP\r\n(psid)");
    g.addItem("1\tSuction\t120.5\t3.2\t-1.5E+03");
    g.addItem("2\tDischarge\t120.5\tNo Solution\t0.7");
    g.addItem("3\tBypass\t0\t0\t0");
  }
  void TearDown() override {
    form.reset();
    ProjectFixture::TearDown();
  }
  // The form is built on the harness, so the harness is declared first and destroyed last.
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(OutputCopyTest, GridAndListWriteAsTextLines) {
  std::ostringstream file;
  OUTPUT::WriteGridAsText(file, form->GRD_PipeOutput, ",", "\"");
  // The line break inside a header cell becomes one space, which keeps the header on one line.
  // Quotes go only round non-numeric cells, so No Solution is quoted while -1.5E+03 is not.
  EXPECT_EQ(file.str(),
            "\"Pipe\",\"Name\",\"Vol. Flow (gal/min)\",\"Velocity (feet/sec)\",\"dP (psid)\"\r\n"
            "1,\"Suction\",120.5,3.2,-1.5E+03\r\n"
            "2,\"Discharge\",120.5,\"No Solution\",0.7\r\n"
            "3,\"Bypass\",0,0,0\r\n");

  ui::ListBox& list = form->LST_GeneralOutput;
  for (const char* line : {"Title", "", "Pipes = 3"}) list.addItem(line);
  std::ostringstream listFile;
  OUTPUT::WriteListToFile(listFile, list, "", "'");
  // The empty list line is left out rather than written as a pair of quotes.
  EXPECT_EQ(listFile.str(), "'Title'\r\n'Pipes = 3'\r\n");
}

TEST_F(OutputCopyTest, CopyTakesTheSelectionWithHeaderAndLabelsWhenWhole) {
  ui::FlexGrid& g = form->GRD_PipeOutput;
  form->setActiveControl(&g);
  struct Case {
    int r1, c1, r2, c2;
    bool hideRow2;
    const char* text;
  };
  const Case cases[] = {
      // Every data row, columns 2 to 4: the header row comes along, the label column does not.
      {1, 2, 3, 4, false,
       "Vol. Flow (gal/min)\tVelocity (feet/sec)\tdP (psid)\r120.5\t3.2\t-1.5E+03\r120.5\tNo Solution\t0.7\r0\t0\t0\r"},
      // Every data column of one row: the label column comes along.
      {2, 1, 2, 4, false, "2\tDischarge\t120.5\tNo Solution\t0.7\r"},
      // Selected upwards, a hidden row left out.
      {3, 4, 1, 3, true, "Velocity (feet/sec)\tdP (psid)\r3.2\t-1.5E+03\r0\t0\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set for each case, because all cases share one grid and a hidden row would carry over.
    g.setRowHidden(2, c.hideRow2);
    // The third case gives its corners reversed: (3,4) to (1,3) covers rows 1 to 3 and columns 3
    // to 4. It still counts as every data row, so the header comes along though row 2 is hidden.
    g.selectRange(c.r1, c.c1, c.r2, c.c2);
    OUTPUT::CopyOutputToClipboard();
    EXPECT_EQ(h.clipboardText(), c.text);
  }
  EXPECT_EQ(h.mousePointer(), ui::MousePointer::Default);

  ui::ListBox& warnings = form->LST_GeneralWarnings;
  warnings.multiSelect = ui::MultiSelect::Extended;
  for (const char* line : {"*** WARNING *** one", "*** CAUTION *** two", "*** ERROR *** three"}) warnings.addItem(line);
  warnings.setSelected(0, true);
  // List lines count from 0, so the first and third are selected and the CAUTION line between them
  // must be missing from the copy.
  warnings.setSelected(2, true);
  form->setActiveControl(&warnings);
  OUTPUT::CopyOutputToClipboard();
  EXPECT_EQ(h.clipboardText(), "*** WARNING *** one\r*** ERROR *** three\r");

  // Any other control copies nothing (the clipboard is emptied).
  form->setActiveControl(&form->SLD_TimeStep);
  OUTPUT::CopyOutputToClipboard();
  // The clipboard still held the warnings from the copy before, so an empty text shows that it was
  // really cleared.
  EXPECT_EQ(h.clipboardText(), "");
}

}  // namespace
