// The Model Data text file and printed report: the junction-type tables and the special sections
// (the optimization summary's trees as text), each under its section name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "output/DIALOG_WindowPrint.h"
#include "output/PrinterMod.h"
#include "output/windows/PrintFormatForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class ModelDataSummaryPrintTest : public RunningProgramFixture {
 protected:
  ModelDataSummaryPrintTest() : RunningProgramFixture("model-data-summary-print") {}

  // The two-loop network with its range set and cost database, then its Model Data window.
  void OpenTwoLoopModelData() {
    OpenTwoLoop();
    ASSERT_EQ(GLOBAL::NumPipes, 8);
    main->MNU_WindowPrimary(CMainWindow::kModelDataWindow);
  }
  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(ModelDataSummaryPrintTest, TextFileAndPrintedReportCarryTheOptimizationSummaries) {
  OpenTwoLoopModelData();
  const fs::path path = scratch / "model data.dat";
  ASSERT_TRUE(DIALOG::WriteWindowTextFile(path.string(), CMainWindow::kModelDataWindow));
  const std::string text = ReadFile(path);
  // Each summary under its name, with the root of its tree and, for the range sets, the set the
  // eight pipes name.
  const std::size_t constraints = text.find("*** Constraint Set Summary");
  const std::size_t ranges = text.find("*** Range Set Summary");
  const std::size_t links = text.find("*** Linking Summary");
  const std::size_t costs = text.find("*** Cost Database Summary");
  ASSERT_NE(constraints, std::string::npos) << text;
  ASSERT_NE(ranges, std::string::npos) << text;
  ASSERT_NE(links, std::string::npos) << text;
  ASSERT_NE(costs, std::string::npos) << text;
  EXPECT_LT(constraints, ranges);
  EXPECT_LT(ranges, links);
  EXPECT_LT(links, costs);
  // The junction-type tables come before the summaries, in the order of their tabs (the names).
  const std::size_t pressures = text.find("*** Assigned Pressure Table");
  const std::size_t branches = text.find("*** Branch Table");
  ASSERT_NE(branches, std::string::npos) << text;
  ASSERT_NE(pressures, std::string::npos) << text;
  EXPECT_LT(pressures, branches);
  EXPECT_LT(branches, constraints);
  const std::string rangeText = text.substr(ranges, links - ranges);
  EXPECT_NE(rangeText.find("Pipe Range Sets"), std::string::npos) << rangeText;
  EXPECT_NE(rangeText.find("8 pipes"), std::string::npos) << rangeText;

  // File > Print of the Model Data window prints the same lines under the same names.
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  bool heading = false, rangeSets = false, branchTable = false;
  for (int p = 1; p <= doc->pageCount(); ++p) {
    for (const std::string& t : doc->page(p).texts()) {
      heading = heading || t == "Range Set Summary";
      rangeSets = rangeSets || t == "Pipe Range Sets";
      branchTable = branchTable || t == "Branch Table";
    }
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(rangeSets);
  EXPECT_TRUE(branchTable);
  PrinterMod::ResetJob();
}


// A report of the Output with the Model Data before it prints the special sections chosen for
// each of the two windows in that window's part.
TEST_F(ModelDataSummaryPrintTest, CombinedReportPrintsTheOutputsOwnSummaries) {
  OpenTwoLoopModelData();
  auto chooseSpecials = [&](int command, bool all, bool withModelData) {
    h.onModal<PrintFormatForm>([&](PrintFormatForm& f, User& u) {
      u.click(f.BTN_SelectSpecial[all ? 0 : 1]);
      if (withModelData && !f.CHK_ModelData.value()) u.click(f.CHK_ModelData);
      u.click(f.BTN_OK);
    });
    main->Dispatch(command);
    h.verifyAllConsumed();
  };
  chooseSpecials(1209, false, false);  // Model Data: no summaries
  main->MNU_WindowPrimary(CMainWindow::kOutputWindow);
  chooseSpecials(1210, true, true);  // Output: every summary, the Model Data first
  h.onPrinterDialog().accept();
  main->Dispatch(1012);
  h.verifyAllConsumed();
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  std::vector<std::string> texts;
  for (int p = 1; p <= doc->pageCount(); ++p)
    for (const std::string& t : doc->page(p).texts()) texts.push_back(t);
  const auto at = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) - texts.begin();
  };
  const auto output = at("== BEGINNING OF OUTPUT DATA ==");
  ASSERT_LT(output, static_cast<long>(texts.size()));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Range Set Summary"), 1);
  EXPECT_GT(at("Range Set Summary"), output);
  EXPECT_LT(at("Range Set Summary"), static_cast<long>(texts.size()));
  PrinterMod::ResetJob();
}

}  // namespace
