// Batch runs: entries that cannot run are logged with their reason, the batch goes on, and the
// status log ends with its summary.
#include "tests/solver/NetworkFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/windows/InfoForm.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/SOLVMOD_BatchRun.h"

namespace {

class BatchRunTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    savedName_ = GLOBAL::ModelFileName;
  }
  void TearDown() override {
    GLOBAL::ModelFileName = savedName_;
    GLOBAL::BatchScenarioList.assign(1, std::string());
    GLOBAL::BatchScenarioCount = 0;
    GLOBAL::BatchKind = 0;
    COMPDATA::ScenarioManager.reset();
    NetworkFixture::TearDown();
  }
  // Runs a scenario batch of the entries and returns the log its window showed.
  std::vector<std::string> RunScenarios(const std::vector<std::string>& entries) {
    GLOBAL::BatchKind = 0;
    GLOBAL::BatchScenarioList.assign(1, std::string());
    for (const std::string& e : entries) GLOBAL::BatchScenarioList.push_back(e);
    GLOBAL::BatchScenarioCount = static_cast<std::int16_t>(entries.size());
    std::vector<std::string> log;
    std::string caption, header;
    h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
      caption = f.caption();
      header = f.LBL_Header.caption();
      for (int i = 0; i < f.LST_Info.listCount(); ++i) log.push_back(f.LST_Info.list(i));
      u.click(f.BTN_Close);
    });
    SOLVMOD::RunBatch();
    h.verifyAllConsumed();
    EXPECT_EQ(caption, "Batch Run Status");
    EXPECT_EQ(header, "Batch Run Status Messages:");
    EXPECT_FALSE(GLOBAL::BatchMode);
    return log;
  }
  ui::test::Harness h;
  std::string savedName_;
};

TEST_F(BatchRunTest, EntriesThatCannotRunAreLoggedAndTheBatchGoesOn) {
  struct Case {
    const char* modelName;
    const char* reason;
  } cases[] = {{"Untitled", "  - Model must be saved before running in Batch Mode - unable to run model."},
               // No main window has marked the model ready.
               {"Plant.qrl", "  - Model could not be run because it is not defined."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelName);
    GLOBAL::ModelFileName = c.modelName;
    const std::vector<std::string> log = RunScenarios({"Base Scenario", "Base Scenario"});
    EXPECT_EQ(log, (std::vector<std::string>{"Base Scenario", c.reason, " ", "Base Scenario", c.reason, " ", " ",
                                             "Errors encountered during batch runs..."}));
  }
}

// Only the scenarios of this batch are marked as in it, and every entry prints with the printer
// font the batch started with.
TEST_F(BatchRunTest, BatchMarksItsScenariosAndKeepsTheStartingPrinterFont) {
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  ASSERT_TRUE(manager.AddScenario("High flow", manager.Scenario(1)->FullPath(), "", 0, -1));
  manager.Scenario(1)->IncludeInBatchFile = 0;
  GLOBAL::ModelFileName = "Untitled";
  GLOBAL::PrinterFont = GLOBAL::PrinterFontData{"Courier New", 9.0f, true, false};
  GLOBAL::PrintFontName = "Arial";
  GLOBAL::PrintFontBold = 0;
  RunScenarios({"Base Scenario"});
  EXPECT_EQ(manager.Scenario(1)->IncludeInBatchFile, -1);
  EXPECT_EQ(manager.Scenario(2)->IncludeInBatchFile, 0);
  EXPECT_EQ(GLOBAL::PrintFontName, "Courier New");
  EXPECT_EQ(GLOBAL::PrintFontSize, 9.0f);
  EXPECT_EQ(GLOBAL::PrintFontBold, -1);
  GLOBAL::PrinterFont = GLOBAL::PrinterFontData{};
  GLOBAL::PrintFontName = "Arial";
  GLOBAL::PrintFontSize = 10.0f;
  GLOBAL::PrintFontBold = 0;
}

TEST_F(BatchRunTest, EmptyBatchEndsWithoutErrors) {
  EXPECT_EQ(RunScenarios({}), (std::vector<std::string>{" ", "All batch runs completed without errors!"}));
}

// A file batch whose model cannot be opened: the "EXPORT" entry is logged without a run, the model
// fails, and the program ends with a new untitled model, the export mode off and the normal
// pointer.
TEST_F(BatchRunTest, FileBatchEndsWithANewUntitledModel) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "batch-files";
  std::filesystem::create_directories(folder);
  const std::string missing = (folder / "a.qrl").string();
  GLOBAL::ModelFileName = "Plant.qrl";
  h.services().setMousePointer(ui::MousePointer::Hourglass);
  std::vector<std::string> log;
  h.onModal<InfoForm>([&](InfoForm& f, ui::test::User& u) {
    for (int i = 0; i < f.LST_Info.listCount(); ++i) log.push_back(f.LST_Info.list(i));
    u.click(f.BTN_Close);
  });
  GLOBAL::BatchKind = 1;
  GLOBAL::BatchScenarioList = {std::string(), " export ", missing};
  GLOBAL::BatchScenarioCount = 2;
  SOLVMOD::RunBatch();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], " export ");
  EXPECT_EQ(log[1], missing);
  EXPECT_EQ(log.back(), "Errors encountered during batch runs...");
  // The file cannot be opened: the program is left with an untitled model, which cannot run.
  EXPECT_EQ(log[2], "  - Model must be saved before running in Batch Mode - unable to run model.");
  EXPECT_FALSE(SOLVMOD::BatchExportMode);
  EXPECT_FALSE(GLOBAL::BatchMode);
  EXPECT_EQ(GLOBAL::ModelFileName, "Untitled");
  EXPECT_EQ(h.services().mousePointer(), ui::MousePointer::Default);
}

// The text report of each exported model: comma separated, names quoted, numbers bare; in a batch
// the pipe and junction tables go without headings and the junction loss table is left out.
class BatchExportTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.AnalysisReference = "Plant 7";
    form = std::make_unique<OutputForm>(h);
    form->load();
    form->TBS_OutputGeneral.add("General", "General");
    form->TBS_OutputGeneral.add("Warnings", "Warnings");
    form->LST_GeneralOutput.addItem("Title: Cooling loop");
    form->LST_GeneralOutput.addItem("");
    form->LST_GeneralOutput.addItem(" ");
    form->LST_GeneralWarnings.addItem("No Warnings");
    for (int i = 3; i < OutputForm::NumPrintFormatGeneral; ++i) form->SetPrintFormatGeneralUse(i, false);
    for (int i = 1; i < OutputForm::NumPrintFormatPipe; ++i) form->SetPrintFormatPipeUse(i, false);
    form->TBS_OutputPipes.add("Pipe Output Table", "Pipes");
    Fill(form->GRD_PipeOutput, {{"Pipe", "Vol. Flow\r\nRate\r\n(gal/min)"}, {"1", "120.5"}, {"2", "-7e-3"}});
    form->TBS_OutputJunctions.add("All Junction Table", "All Junctions");
    form->TBS_OutputJunctions.add("Junction Loss Table", "Losses");
    Fill(form->GRD_JunctionOutput[0], {{"Jct", "Name"}, {"4", "Tank, east"}});
    Fill(form->GRD_JunctionLoss, {{"Jct", "K"}, {"4", "0.5"}});
    folder = std::filesystem::path(::testing::TempDir()) / "batch-export";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    form.reset();
    GLOBAL::BatchMode = false;
    SOLVMOD::BatchExportMode = false;
    SOLVMOD::ClearMessageLines();
    COMPDATA::OutputControl = OutputControlData{};
    NetworkFixture::TearDown();
  }
  static void Fill(ui::FlexGrid& grid, const std::vector<std::vector<std::string>>& rows) {
    grid.setRows(static_cast<int>(rows.size()));
    grid.setCols(static_cast<int>(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        grid.setTextMatrix(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
  std::filesystem::path folder;
};

TEST_F(BatchExportTest, ExportedModelIsWrittenBesideItAsDelimitedText) {
  GLOBAL::ModelFilePath = (folder / "a.qrl").string();
  GLOBAL::BatchMode = true;
  SOLVMOD::BatchExportMode = false;
  SOLVMOD::WriteBatchExportReport();
  EXPECT_FALSE(std::filesystem::exists(folder / "a.TXT"));  // before the "EXPORT" entry

  SOLVMOD::BatchExportMode = true;
  SOLVMOD::WriteBatchExportReport();
  EXPECT_EQ(Read(folder / "a.TXT"),
            "Model Reference Information\r\n\r\nPlant 7\r\n\r\n\r\n"
            "General\r\n\r\n\"Title: Cooling loop\"\r\n\" \"\r\n\r\n\r\n"
            "\"Pipe\",\"Vol. Flow Rate (gal/min)\"\r\n1,120.5\r\n2,-7e-3\r\n"
            "\"Jct\",\"Name\"\r\n4,\"Tank, east\"\r\n");
  EXPECT_TRUE(SOLVMOD::BatchMessages.size() <= 1u);

  // Outside a batch (the export window) the tables keep their headings and spacing, and the
  // junction loss table is written when it is not left out.
  GLOBAL::BatchMode = false;
  const std::filesystem::path plain = folder / "plain.txt";
  ASSERT_TRUE(OUTPUT::WriteTextReport(plain.string(), ";", "", false));
  const std::string text = Read(plain);
  EXPECT_NE(text.find("Pipe Output Table\r\n\r\nPipe;Vol. Flow Rate (gal/min)\r\n1;120.5\r\n2;-7e-3\r\n\r\n\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("All Junction Table\r\n\r\nJct;Name\r\n4;Tank, east\r\n\r\n\r\n"
                      "Junction Loss Table\r\n\r\nJct;K\r\n4;0.5\r\n\r\n\r\n"),
            std::string::npos)
      << text;

  // A folder that does not exist cannot take the report: the batch log says so.
  GLOBAL::BatchMode = true;
  GLOBAL::ModelFilePath = (folder / "missing" / "b.qrl").string();
  SOLVMOD::WriteBatchExportReport();
  ASSERT_FALSE(SOLVMOD::BatchMessages.empty());
  EXPECT_NE(SOLVMOD::BatchMessages.back().find("b.TXT"), std::string::npos);
}

}  // namespace
