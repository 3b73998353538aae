// Output sent on after a run: what is printed and written where, the message of an interactive
// run and the lines of the batch log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "output/values/SOLVMOD_Results.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"

namespace {

// Kept at namespace scope because the message box handler captures nothing and so cannot reach a
// fixture member. SetUp empties it for each test.
std::vector<std::string> g_afterRunMessages;

// Replaces the print, text and PDF actions with recorders, so the tests see which outputs were
// requested and under which paths without touching a printer or the disk.
class OutputAfterRunTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // The expected names derive from this path: its folder /data/Work/ and its stem Plant, as in
    // /data/Work/Plant.dat.
    GLOBAL::ModelFilePath = "/data/Work/Plant.qrl";
    GLOBAL::ModelFileName = "Plant.qrl";
    GLOBAL::OutputSaveFile.clear();
    GLOBAL::OutputPdfFile.clear();
    GLOBAL::OutputFileTitle.clear();
    GLOBAL::BatchMode = false;
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
    COMPDATA::ScenarioManager->ClearAllScenarios();
    // The batch tests read and set the output name of the active scenario, so one must exist after
    // the clearing.
    COMPDATA::ScenarioManager->AddScenario("Base Scenario", "", "", 0, 0);
    SOLVMOD::ClearMessageLines();
    g_afterRunMessages.clear();
    COMMON::SetMessageBoxHandler([](const std::string& text, int, const std::string&, int) {
      g_afterRunMessages.push_back(text);
      return 1;
    });
    // The path is recorded before the outcome is decided, so failed attempts show up in the lists
    // too. A path containing "locked" reports failure; others report success. The actions hold a
    // pointer to this fixture, which is why TearDown replaces them before the object goes away.
    SOLVMOD::SetOutputAfterRunActions({[this] { ++prints; },
                                       [this](const std::string& path) {
                                         texts.push_back(path);
                                         return path.find("locked") == std::string::npos;
                                       },
                                       [this](const std::string& path) {
                                         pdfs.push_back(path);
                                         return path.find("locked") == std::string::npos;
                                       }});
  }
  void TearDown() override {
    SOLVMOD::SetOutputAfterRunActions({});
    SOLVMOD::BatchSendToPrinter = SOLVMOD::BatchSaveToFile = SOLVMOD::BatchSaveToPdf = false;
    SOLVMOD::ClearMessageLines();
    GLOBAL::BatchMode = false;
    GLOBAL::OutputSaveFile.clear();
    GLOBAL::OutputPdfFile.clear();
    GLOBAL::OutputFileTitle.clear();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::ScenarioManager.reset();
    COMMON::SetMessageBoxHandler(nullptr);
    ProjectFixture::TearDown();
  }
  // Dereferences the active scenario without a check, so it is usable only while the manager and
  // its scenario exist.
  CScenario& Active() { return *COMPDATA::ScenarioManager->ActiveScenario(); }
  // Sets all three batch switches on every call, so nothing is left from a previous one. Batch
  // mode stays on until TearDown, and the log keeps growing across calls within a test.
  void Batch(bool printer, bool file, bool pdf) {
    GLOBAL::BatchMode = true;
    SOLVMOD::BatchSendToPrinter = printer;
    SOLVMOD::BatchSaveToFile = file;
    SOLVMOD::BatchSaveToPdf = pdf;
    SOLVMOD::SendBatchOutputAfterRun();
  }
  int prints = 0;
  std::vector<std::string> texts, pdfs;
};

TEST_F(OutputAfterRunTest, InteractiveRunFollowsTheOutputControl) {
  struct Case {
    std::int16_t printer, file;
    const char* chosenFile;
    int prints;
    const char* written;
    const char* message;
  };
  // A null written path means that no file is expected, a null message that no box is shown. With
  // no file chosen, the name is the model's path with .dat in place of its extension. A run that
  // sends to both targets reports them in a single message.
  const Case cases[] = {
      {0, 0, "", 0, nullptr, nullptr},
      {1, 0, "", 1, nullptr, "Output sent to printer."},
      {0, 1, "", 0, "/data/Work/Plant.dat", "Output sent to file /data/Work/Plant.dat ."},
      // A file the user already chose is kept.
      {0, 1, "/data/Mine.txt", 0, "/data/Mine.txt", "Output sent to file /data/Mine.txt ."},
      {1, 1, "", 1, "/data/Work/Plant.dat", "Output sent to printer and to file /data/Work/Plant.dat ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.printer) + std::to_string(c.file) + c.chosenFile);
    prints = 0;
    texts.clear();
    g_afterRunMessages.clear();
    // Set for every case, so that /data/Mine.txt from the fourth does not pass for the user's
    // choice in the fifth.
    GLOBAL::OutputSaveFile = c.chosenFile;
    COMPDATA::OutputControl.OutputToPrinter = c.printer;
    COMPDATA::OutputControl.OutputToFile = c.file;
    SOLVMOD::SendOutputAfterRun();
    EXPECT_EQ(prints, c.prints);
    EXPECT_EQ(texts, c.written ? std::vector<std::string>{c.written} : std::vector<std::string>{});
    EXPECT_EQ(g_afterRunMessages, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(SOLVMOD::BatchMessages.size(), 1u);  // the log's unused slot 0 only
  }
}

TEST_F(OutputAfterRunTest, BatchRunWritesUnderTheScenariosOutputName) {
  // Unlike an interactive run, a batch run does not keep a file chosen earlier: the scenario's
  // name replaces /elsewhere/old.dat, and the global follows.
  Active().ScenarioOutputFileName = "Summer Peak";
  GLOBAL::OutputSaveFile = "/elsewhere/old.dat";
  Batch(true, true, true);
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(texts, std::vector<std::string>{"/data/Work/Summer Peak.dat"});
  EXPECT_EQ(pdfs, std::vector<std::string>{"/data/Work/Summer Peak.pdf"});
  EXPECT_EQ(GLOBAL::OutputSaveFile, "/data/Work/Summer Peak.dat");
  EXPECT_EQ(GLOBAL::OutputPdfFile, "/data/Work/Summer Peak.pdf");
  EXPECT_TRUE(g_afterRunMessages.empty());
  const std::vector<std::string>& log = SOLVMOD::BatchMessages;
  ASSERT_GE(log.size(), 2u);
  // Printer and text file share one log line, while the PDF gets its own after it.
  const std::string& files = log[log.size() - 2];
  const std::string& pdf = log.back();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // varying date and time behind it are left open.
  EXPECT_EQ(files.rfind("  - Output sent to printer and to file /data/Work/Summer Peak.dat, ", 0), 0u) << files;
  EXPECT_EQ(pdf.rfind("  - Output sent to file /data/Work/Summer Peak.pdf, ", 0), 0u) << pdf;
  // Ends with a date and a time.
  EXPECT_NE(pdf.find('/', pdf.find(".pdf, ")), std::string::npos);
  // Both searches begin at ".pdf, " because the path itself contains slashes that would otherwise
  // pass for a date.
  EXPECT_NE(pdf.find(':', pdf.find(".pdf, ")), std::string::npos);
}

TEST_F(OutputAfterRunTest, BatchRunMakesANewNameWhenNeeded) {
  // No name: a new one, kept by the scenario and used for the PDF too.
  Batch(false, true, true);
  EXPECT_EQ(texts, std::vector<std::string>{"/data/Work/Plant_1.dat"});
  EXPECT_EQ(pdfs, std::vector<std::string>{"/data/Work/Plant_1.pdf"});
  EXPECT_EQ(Active().ScenarioOutputFileName, "Plant_1");
  EXPECT_EQ(GLOBAL::OutputFileTitle, "Plant_1");
  ASSERT_EQ(SOLVMOD::BatchMessages.size(), 3u);  // slot 0, the text file, the PDF file
  EXPECT_EQ(SOLVMOD::BatchMessages[1].rfind("  - Output sent to file /data/Work/Plant_1.dat, ", 0), 0u);

  // The named file cannot be written: written again under a new name.
  texts.clear();
  // The scenario's name is tried first and refused by the recorder, so two paths are expected in
  // order: the refused one, then the replacement.
  Active().ScenarioOutputFileName = "locked";
  Batch(false, true, false);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "/data/Work/locked.dat");
  EXPECT_EQ(texts[1], "/data/Work/Plant_1.dat");
  EXPECT_EQ(GLOBAL::OutputSaveFile, "/data/Work/Plant_1.dat");

  // A name that leads out of the model's folder is not used.
  texts.clear();
  // Joined to /data/Work/, this name would lead to /etc/cron. A single recorded path shows that it
  // was turned down before any write, whereas the locked name was tried first.
  Active().ScenarioOutputFileName = "../../etc/cron";
  Batch(false, true, false);
  EXPECT_EQ(texts, std::vector<std::string>{"/data/Work/Plant_1.dat"});
}

TEST_F(OutputAfterRunTest, BatchPrinterOnlyLine) {
  Batch(true, false, false);
  EXPECT_EQ(prints, 1);
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(SOLVMOD::BatchMessages.size(), 2u);
  EXPECT_EQ(SOLVMOD::BatchMessages[1].rfind("  - Output sent to printer,", 0), 0u);
  // The prefix "  - Output sent to printer," is 27 characters long, so index 27 is the first one
  // after the comma. The lines that name a file do have a space there.
  EXPECT_NE(SOLVMOD::BatchMessages[1][27], ' ');  // the date follows the comma directly
}

}  // namespace
