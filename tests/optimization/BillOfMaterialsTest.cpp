// The bill of materials: its contents for a model built in the test, and the File menu's window
// on a model file opened by the program, its export read back and its printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "optimization/windows/BillForm.h"
#include "output/PrinterMod.h"
#include "output/windows/PrinterForm.h"
#include "platform/ui/Drawing.h"
#include "platform/ui/Harness.h"
#include "platform/ui/PdfFile.h"
#include "tests/support/PdfText.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> ListLines(const BillForm& f) {
  std::vector<std::string> lines;
  for (int i = 0; i < f.LST_Data.listCount(); ++i) lines.push_back(f.LST_Data.list(i));
  return lines;
}

std::vector<std::string> BillListLines() {
  std::vector<std::string> lines;
  for (const BillForm::Line& line : BillForm::BillLines()) lines.push_back(BillForm::ListText(line));
  return lines;
}

// ---- contents of a model built here ----

class BillContents : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::PipeTagRegister.reset();
    COMPDATA::JctTagRegister.reset();
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(1);
    COMPDATA::InputPrefs.PreferredUnits[0] = "feet";
    COMPDATA::AddLossMgr = std::make_unique<CAddLossMgr>();
    // Two elbows of one loss type, a valve, a tee and a general component of the other category.
    for (const char* item : {"1,100001,1,1,Standard Elbow,Threaded,1,90,,x,1,0.3",
                             "1,100002,1,1,Standard Elbow,Threaded,1,45,,x,1,0.2",
                             "1,200001,1,2,Gate Valve,None,0,0,,x,1,0.2", "1,600001,1,6,Tee,None,0,0,,x,1,1",
                             "1,600002,1,6,Strainer,None,0,0,,x,1,2"})
      ASSERT_GT(COMPDATA::AddLossMgr->ParseDatabaseLineAndAdd(item, 1), 0) << item;
  }
  void TearDown() override {
    COMPDATA::AddLossMgr.reset();
    COMPDATA::InputPrefs = InputPrefsData();
    ProjectFixture::TearDown();
  }
  CPipe& AddPipe(const std::string& material, float id, float lengthFeet, const std::string& losses = "") {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& p = *GLOBAL::PipeList.back();
    p.PipeIndex = GLOBAL::NumPipes;
    p.SetLoadFlagForObj(true);
    p.SetNumber(GLOBAL::NumPipes);
    p.SetLoadFlagForObj(false);
    if (material != "None") {
      p.Material = material;
      p.Size = std::to_string(static_cast<int>(id)) + " inch";
      p.MaterialType = "STD";
    }
    p.SetID(id);
    p.SetIDUnits("inches");
    p.SetLengthUnits("feet");
    p.AddLengthSegment(lengthFeet, 0.0f);
    if (!losses.empty()) p.AddLossObj().ParseLossString(losses, false);
    return p;
  }
  template <class T>
  static T& Type(CJctCommon& jct) {
    T* type = dynamic_cast<T*>(jct.SpecificJunctionType());
    if (!type) throw std::runtime_error("junction of another type");
    return *type;
  }
  CJctCommon& AddJct(std::int16_t type, std::int16_t pipeNumber, const std::string& name = "") {
    const auto index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    GLOBAL::NumJcts = index;
    std::int16_t code = type, status = 0;
    COMPDATA::CreateJctFromDataString("", index, code, 0, status);
    CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    j.SetNumber(index);
    if (!name.empty()) j.SetName(name);
    j.AddPipe(pipeNumber, false, true);
    return j;
  }
};

TEST_F(BillContents, PipesGroupByMaterialThenByDiameterWithCountedLengths) {
  COMPDATA::InputPrefs.PreferredUnits[0] = "meters";
  AddPipe("Steel", 2, 25);
  AddPipe("None", 4, 30);
  AddPipe("Steel", 2, 10);
  AddPipe("Aluminum", 3, 10);
  AddPipe("None", 2.5f, 7);
  AddPipe("Steel", 2, 10);
  const std::vector<std::string> expected = {
      "Aluminum 3 inch STD", "Number of Pipe Segments= 1", "Total Length of Pipe= 3.048 meters", "1\t10 feet\t", " ",
      "Steel 2 inch STD", "Number of Pipe Segments= 3", "Total Length of Pipe= 13.716 meters", "2\t10 feet\t",
      "1\t25 feet\t", " ",
      // Pipes without material follow, by inner diameter.
      "Diameter: 2.5 inches (unspecified material)", "Number of Pipe Segments= 1", "Total Length of Pipe= 2.1336 meters",
      "1\t7 feet\t", " ",
      "Diameter: 4 inches (unspecified material)", "Number of Pipe Segments= 1", "Total Length of Pipe= 9.144 meters",
      "1\t30 feet\t", " "};
  EXPECT_EQ(BillListLines(), expected);
}

TEST_F(BillContents, SectionsCountJunctionsAndFittingsByPipeDiameter) {
  // Pipe 1 (2 in) carries three 90 and three 45 degree elbows, a tee and a strainer; pipe 2
  // (6 in) two contractions and one expansion; pipe 3 (4 in) a gate valve.
  AddPipe("None", 2, 100, "100001:3 100002:3 600001:1 600002:1");
  AddPipe("None", 6, 50, "1:2:30:0.5 2:1:30:0.5");
  AddPipe("None", 4, 20, "200001:1");
  // A user-specified bend and a standard elbow on pipe 3, a tee of run type 0 on pipe 2, a
  // control valve of each kind but the first, pumps named P1, P1 and Main.
  Type<CJctElbow>(AddJct(6, 3)).ElbowType = 3;
  Type<CJctElbow>(AddJct(6, 3)).ElbowType = 1;
  Type<CJctTeeWye>(AddJct(7, 2)).TYType = 0;
  Type<CJctControlValve>(AddJct(9, 1)).ValveType = 1;
  Type<CJctControlValve>(AddJct(9, 2)).ValveType = 2;
  AddJct(17, 1, "P1");
  AddJct(17, 2, "P1");
  AddJct(17, 3, "Main");
  const std::vector<std::string> lines = BillListLines();
  const std::vector<std::string> sections(lines.begin() + 15, lines.end());
  const std::vector<std::string> expected = {
      " ", "Elbows", "User Specified", "Total= 1", "1\t4 inches\t",
      "Standard Elbow", "Total= 6", "6\t2 inches\t",
      // The standard elbow junction has no fitting type of its name: it still counts.
      "Standard Threaded", "Total= 1", "1\t4 inches\t",
      " ", "Tees and Wyes", "Total= 2", "1\t2 inches\t", "1\t6 inches\t",
      " ", "Valves", "Gate Valve", "Total= 1", "1\t4 inches\t",
      " ", "Control Valves", "PSV's", "Total= 1", "1\t2 inches\t", "FCV's", "Total= 1", "1\t6 inches\t",
      " ", "Area Changes", "Contractions", "Total= 2", "2\t6 inches\t", "Expansions", "Total= 1", "1\t6 inches\t",
      // The tee stands under its own section, the strainer here.
      " ", "General Components", "Strainer", "Total= 1", "1\t2 inches\t",
      " ", "Pumps", "Total= 3", "1\tMain\t", "2\tP1\t"};
  EXPECT_EQ(sections, expected) << ::testing::PrintToString(lines);
}

TEST_F(BillContents, EmptyModelHasNoLinesAndFittingCountsNeverExceedTheLimit) {
  EXPECT_TRUE(BillForm::BillLines().empty());
  // A fitting quantity from a damaged record cannot make the bill endless.
  CPipe& pipe = AddPipe("None", 2, 10);
  pipe.AddLossObj().ParseLossString("1:30000:30:0.5", false);
  const BillForm::Entries entries = BillForm::CollectAreaChangeEntries(2);
  EXPECT_EQ(entries.size(), static_cast<std::size_t>(BillForm::kMaxEntries));
}

TEST_F(BillContents, EntriesJoinOnlyEqualNeighbours) {
  // Two pumps of one name around another: sorted, the equal names stand together.
  AddPipe("None", 2, 10);
  AddJct(2, 1, "Tank B");
  AddJct(2, 1, "Tank A");
  AddJct(2, 1, "Tank B");
  const BillForm::Line printedPump{BillForm::LineKind::Entry, "Tank B", 2};
  EXPECT_EQ(BillForm::FileText(printedPump), "2,Tank B,");
  EXPECT_EQ(BillForm::ListText(printedPump), "2\tTank B\t");
  const std::vector<std::string> lines = BillListLines();
  const std::vector<std::string> tail(lines.end() - 5, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{" ", "Reservoirs", "Total= 3", "1\tTank A\t", "2\tTank B\t"}));
}

TEST_F(BillContents, APrintedEntryTooLongForItsColumnPutsItsCountOnTheNextLine) {
  AddPipe("None", 2, 10);
  const std::string longName(90, 'x');
  AddJct(17, 1, longName);
  AddJct(17, 1, "Main");
  const std::unique_ptr<ui::PrintDocument> doc = BillForm::BuildPrintout();
  ASSERT_EQ(doc->pageCount(), 1);
  const ui::Twips margin = doc->marginLeft;
  std::map<std::string, ui::Point> at;
  std::vector<std::string> order;
  for (const ui::DrawOp& op : doc->page(1).ops()) {
    if (op.kind != ui::DrawOp::Text) continue;
    at[op.text] = op.points[0];
    order.push_back(op.text);
  }
  // The long name, then its count a line lower; "Main" keeps its count beside it.
  ASSERT_TRUE(at.count(longName) && at.count("Main") && at.count("10 feet"));
  const auto next = std::find(order.begin(), order.end(), longName) + 1;
  ASSERT_NE(next, order.end());
  EXPECT_EQ(*next, "(1)");
  EXPECT_EQ(at[longName].x, 2 * margin);
  const auto mainCount = std::find(order.begin(), order.end(), "Main") + 1;
  ASSERT_NE(mainCount, order.end());
  EXPECT_EQ(*mainCount, "(1)");
  // Positions of the two counts: read again in drawing order.
  std::vector<ui::Point> counts;
  for (const ui::DrawOp& op : doc->page(1).ops())
    if (op.kind == ui::DrawOp::Text && op.text == "(1)") counts.push_back(op.points[0]);
  ASSERT_EQ(counts.size(), 4u);  // the page number, the pipe length and the two pumps
  EXPECT_EQ(counts[1].y, at["10 feet"].y);
  EXPECT_EQ(counts[2].y, at["Main"].y);
  EXPECT_GT(counts[3].y, at[longName].y);
  EXPECT_EQ(counts[3].x, 7 * margin);
}

// ---- the window on a model file ----

fs::path Example(const std::string& name) {
  return fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BillWindow : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    folder = fs::path(std::getenv("RUREVUV_HOME")) / "BillOfMaterials";
    fs::create_directories(folder);
    // The shipped pumped loop with its third pipe lengthened to 400 feet (two pipes of one
    // length) and two contractions on its first pipe.
    std::string model = ReadAll(Example("Pumped Loop With Valves.qrl"));
    const std::string pipe3 = "3,Pipe,feet,None,0,1,300,";
    ASSERT_NE(model.find(pipe3), std::string::npos);
    model.replace(model.find(pipe3), pipe3.size(), "3,Pipe,feet,None,0,1,400,");
    ASSERT_NE(model.find("06 None"), std::string::npos);
    model.replace(model.find("06 None"), 7, "06 1:2:30:0.5");
    const fs::path path = folder / "Loop.qrl";
    std::ofstream(path, std::ios::binary) << model;
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "\"" + path.string() + "\"");
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    main.reset();
    PrinterMod::ResetJob();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  fs::path folder;
};

const std::vector<std::string> kLoopBill = {
    "Diameter: 4 inches (unspecified material)", "Number of Pipe Segments= 4", "Total Length of Pipe= 1100 feet",
    "1\t50 feet\t", "1\t250 feet\t", "2\t400 feet\t", " ",
    " ", "Valves", "User Specified", "Total= 2", "2\t4 inches\t",
    " ", "Area Changes", "Contractions", "Total= 2", "2\t4 inches\t",
    " ", "Pumps", "Total= 1", "1\tCirculation Pump\t",
    " ", "Reservoirs", "Total= 1", "1\tSump\t"};

TEST_F(BillWindow, ListsTheModelAndExportsCommaSeparatedLinesThenCloses) {
  const fs::path out = folder / "bill.txt";
  std::ofstream(out) << "old contents\n";
  std::vector<std::string> shown;
  h.onModalNamed("BillForm", [&](ui::Form& f, ui::test::User& u) {
    auto& bill = static_cast<BillForm&>(f);
    shown = ListLines(bill);
    // Cancelling the dialog leaves the window open and writes nothing.
    h.onFileDialog(ui::SaveDialog).cancel();
    u.click(bill.BTN_Export);
    EXPECT_TRUE(bill.visible());
    h.onFileDialog(ui::SaveDialog).returns(out.string());
    u.click(bill.BTN_Export);
  });
  main->Dispatch(1016);
  h.verifyAllConsumed();
  EXPECT_EQ(shown, kLoopBill);
  std::string expected;
  for (const std::string& line : kLoopBill) {
    // A counted line ("2<tab>400 feet<tab>") is written "2,400 feet,": the count in the first column.
    std::string fileLine = line;
    std::replace(fileLine.begin(), fileLine.end(), '\t', ',');
    expected += fileLine + "\r\n";
  }
  EXPECT_EQ(ReadAll(out), expected);
}

TEST_F(BillWindow, ExportToAPlaceThatCannotBeWrittenSaysSoAndKeepsTheWindow) {
  const fs::path out = folder / "no such folder" / "bill.txt";
  h.onModalNamed("BillForm", [&](ui::Form& f, ui::test::User& u) {
    auto& bill = static_cast<BillForm&>(f);
    h.onFileDialog(ui::SaveDialog).returns(out.string());
    h.expectMessage(ui::test::StartsWith("The following error occurred while saving to file:\r\n\r\n      "), ui::MsgOK);
    u.click(bill.BTN_Export);
    EXPECT_TRUE(bill.visible());
    u.click(bill.BTN_Cancel);
  });
  main->Dispatch(1016);
  h.verifyAllConsumed();
  EXPECT_FALSE(fs::exists(out));
}

// Print shows the bill in the print preview window, which prints it; a page setup there builds
// the bill again, not the pages of another window.
TEST_F(BillWindow, PrintsThroughThePreviewWithHeadingsInBoldAndCountsInTheirColumn) {
  COMPDATA::OutputControl.AnalysisTitle = "Loop study";
  h.onModalNamed("BillForm", [&](ui::Form& f, ui::test::User& u) { u.click(static_cast<BillForm&>(f).BTN_Print); });
  main->Dispatch(1016);
  h.verifyAllConsumed();
  EXPECT_TRUE(h.logOf("print").empty());
  PrinterForm* preview = PrinterForm::Current();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->visible());
  EXPECT_FALSE(main->visible());
  EXPECT_EQ(preview->vsPrinter.document.title, "Bill of Materials");
  EXPECT_EQ(preview->lblPage.caption(), "1  of  1");
  h.onPageSetupDialog().accept();
  PrinterMod::Engine().Orientation = 1 - PrinterMod::Engine().Orientation;
  h.user().click(preview->BTN_PageSetup);
  ASSERT_EQ(PrinterForm::Current(), preview);
  EXPECT_EQ(preview->vsPrinter.document.title, "Bill of Materials");
  h.onPopup("bndMain").choose(PrinterForm::kPrintAllTool);
  h.user().click(preview->BTN_Print);
  h.verifyAllConsumed();
  ASSERT_EQ(h.logOf("print").size(), 1u);
  EXPECT_EQ(PrinterForm::Current(), nullptr);
  EXPECT_TRUE(main->visible());
  const ui::PrintDocument* doc = PrinterMod::LastDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->title, "Bill of Materials");
  ASSERT_EQ(doc->pageCount(), 1);
  const ui::Twips margin = doc->marginLeft;
  std::vector<std::string> texts;
  bool headingBold = false, countAtSevenMargins = false;
  for (const ui::DrawOp& op : doc->page(1).ops()) {
    if (op.kind != ui::DrawOp::Text) continue;
    texts.push_back(op.text);
    if (op.text == "Reservoirs") headingBold = op.font.bold;
    if (op.text == "(2)" && op.points[0].x == 7 * margin) countAtSevenMargins = true;
  }
  EXPECT_TRUE(headingBold);
  EXPECT_TRUE(countAtSevenMargins);
  ASSERT_GE(texts.size(), 4u);
  // The page number at the foot, then the project line.
  EXPECT_EQ(texts[0], "(1)");
  EXPECT_EQ(texts[1], "Project: Loop study");
  const std::vector<std::string> lengthRun = {"400 feet", "(2)"};
  EXPECT_NE(std::search(texts.begin(), texts.end(), lengthRun.begin(), lengthRun.end()), texts.end());

  // The same document as a PDF file carries the bill's text.
  const fs::path pdf = folder / "bill.pdf";
  ASSERT_TRUE(ui::WritePdfFile(*doc, pdf.string(), 0, 0, nullptr));
  const test_support::PdfFileText read = test_support::ReadPdfText(pdf.string());
  ASSERT_TRUE(read.valid);
  ASSERT_EQ(read.pages.size(), 1u);
  const std::vector<std::string>& page = read.pages[0];
  for (const char* text : {"Project: Loop study", "Diameter: 4 inches (unspecified material)", "Circulation Pump", "Sump"})
    EXPECT_NE(std::find(page.begin(), page.end(), text), page.end()) << text;
}

}  // namespace
