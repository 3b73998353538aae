// The sort window of the Output window's pipe and junction tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/windows/CancelForm.h"
#include "model/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "output/windows/SortOutputForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

class OutputSortTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.ResultsShown = true;
    out = std::make_unique<OutputForm>(h);
    out->load();
    out->show();
    textId = 0;
    for (std::size_t id = 1; id < COMPDATA::PipeOutputParams.size() && textId == 0; ++id)
      if (COMPDATA::PipeOutputParams[id].TextOnlyOutput && COMPDATA::PipeOutputParams[id].CanBeSorted)
        textId = static_cast<std::int16_t>(id);
    ASSERT_GT(textId, 0);
    ASSERT_TRUE(COMPDATA::PipeOutputParams[3].CanBeSorted);
    auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
    pipes.Add(3, "gal/min");
    pipes.Add(textId, "");
    pipes.Columns[1] = 1;
    pipes.Columns[2] = 2;
    // Pipes 7, 2 and 9 with flows 3, -5, 3 and names; row data the pipe index, one cell coloured.
    ui::FlexGrid& g = out->GRD_PipeOutput;
    g.setCols(3);
    g.setRows(1);
    const char* const rows[] = {"7\t3\tbeta", "2\t-5\tAlpha", "9\t3\talpha"};
    for (int i = 0; i < 3; ++i) {
      g.addItem(rows[i]);
      g.setRowData(i + 1, 10 + i);
    }
    g.setColData(0, 1);  // colours are kept
    g.setCell(ui::CellProp::BackColor, 2, 1, static_cast<std::int32_t>(0x0000FF));
  }
  void TearDown() override {
    out.reset();
    COMPDATA::OutputControl = OutputControlData{};
    ProjectFixture::TearDown();
  }
  std::vector<std::string> Column(const ui::FlexGrid& g, int c) {
    std::vector<std::string> cells;
    for (int r = 1; r < g.rows(); ++r) cells.push_back(g.textMatrix(r, c));
    return cells;
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> out;
  std::int16_t textId = 0;
};

TEST_F(OutputSortTest, SortTableKeepsEqualKeysInOrderAndRowsWhole) {
  using V = std::vector<std::string>;
  struct Case {
    int column, order;
    bool absolute;
    V numbers;
  };
  const Case cases[] = {
      {1, 0, false, {"7", "9", "2"}},  // 3, 3, -5: the two 3s in their earlier order
      {1, 1, false, {"2", "7", "9"}},
      {1, 0, true, {"2", "7", "9"}},   // |-5| first
      {0, 0, false, {"9", "7", "2"}},  // by the pipe number
      {0, 1, false, {"2", "7", "9"}},
      {2, 1, false, {"2", "9", "7"}},  // texts binary: upper case before lower case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.column) + "/" + std::to_string(c.order) + (c.absolute ? " abs" : ""));
    ui::FlexGrid& g = out->GRD_PipeOutput;
    // Back to the starting order by the number of each row's pipe.
    SortOutputForm::SortTable(g, 1, 1, false, false);
    SortOutputForm::SortTable(g, 0, 1, false, false);
    SortOutputForm::SortTable(g, 1, 0, false, false);
    const std::vector<std::int16_t> order = SortOutputForm::SortTable(g, c.column, c.order, c.absolute, false);
    EXPECT_EQ(Column(g, 0), c.numbers);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_TRUE(g.visible());
    // Every row kept its cells, its row data and its colours.
    for (int r = 1; r <= 3; ++r) {
      const std::string number = g.textMatrix(r, 0);
      const int expectedData = number == "7" ? 10 : number == "2" ? 11 : 12;
      EXPECT_EQ(ui::ToInt(g.rowData(r)), expectedData);
      EXPECT_EQ(g.textMatrix(r, 1), number == "2" ? "-5" : "3");
      const bool coloured = number == "2";
      EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::BackColor, r, 1)) == 0x0000FF, coloured) << number;
    }
  }
}

// The cancel window names the sort in progress; its Cancel leaves the table as it was.
TEST_F(OutputSortTest, CancelWindowNamesTheSortAndItsCancelKeepsTheTable) {
  ui::FlexGrid& g = out->GRD_PipeOutput;
  CancelForm progress(h);
  progress.load();
  SortOutputForm::SortTable(g, 0, 1, false, false, &progress, " Pipe Number ");
  EXPECT_EQ(progress.LBL_Info.caption(), "Sorting Pipe Table by Pipe Number");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"2", "7", "9"}));
  h.user().click(progress.BTN_Cancel);
  ASSERT_TRUE(progress.Cancelled);
  const std::vector<std::int16_t> order = SortOutputForm::SortTable(g, 0, 0, false, true, &progress, "Junction Number");
  EXPECT_EQ(progress.LBL_Info.caption(), "Sorting Junction Table by Junction Number");
  EXPECT_EQ(order.size(), 1u);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"2", "7", "9"}));
  EXPECT_TRUE(g.visible());
  progress.unload();
}

TEST_F(OutputSortTest, WindowSortsThePipeTableAndTheShownJunctionTable) {
  ui::FlexGrid& jcts = out->GRD_JunctionOutput[0];
  jcts.setCols(2);
  jcts.setRows(1);
  for (const char* row : {"4\t1", "1\t2", "3\t3"}) jcts.addItem(row);
  out->TBS_OutputJunctions.add("All", "All Junctions");
  out->TBS_OutputJunctions.tab(1).tag = "0";
  out->TBS_OutputJunctions.add("Loss", "Loss");
  out->TBS_OutputJunctions.tab(2).tag = "-1";
  out->TBS_OutputJunctions.select(2);
  out->GRD_PipeOutput.setCol(1);

  SortOutputForm f(h);
  f.load();
  // The key lists: the number, then the sortable chosen parameters; the current column chosen.
  ASSERT_EQ(f.LST_PipeSort.listCount(), 3);
  EXPECT_EQ(f.LST_PipeSort.list(0), "Pipe Number");
  EXPECT_EQ(f.LST_PipeSort.list(1), COMPDATA::PipeOutputParams[3].OutputCtrlName);
  EXPECT_EQ(f.LST_PipeSort.itemData(2), 2);
  EXPECT_EQ(f.LST_PipeSort.listIndex(), 1);
  EXPECT_EQ(f.LST_JctSort.list(0), "Junction Number");

  f.show();
  h.user().click(f.OPT_PipeSort[2]);
  h.user().click(f.OPT_JctSort[2]);
  EXPECT_FALSE(f.BTN_Sort.enabled());
  h.user().click(f.OPT_PipeSort[0]);
  EXPECT_TRUE(f.BTN_Sort.enabled());
  EXPECT_EQ(f.LBL_Pipe.caption(), "(e.g., 8, 7, 6...)");
  h.user().click(f.OPT_JctSort[1]);
  EXPECT_EQ(f.LBL_Jct.caption(), "(e.g., 1, 2, 3...)");
  h.user().click(f.BTN_Sort);
  EXPECT_FALSE(f.loaded());
  EXPECT_EQ(Column(out->GRD_PipeOutput, 0), (std::vector<std::string>{"7", "9", "2"}));
  // The loss table's tab is shown: no junction table is sorted.
  EXPECT_EQ(Column(jcts, 0), (std::vector<std::string>{"4", "1", "3"}));

  out->TBS_OutputJunctions.select(1);
  SortOutputForm again(h);
  again.load();
  again.show();
  h.user().click(again.OPT_PipeSort[2]);
  h.user().click(again.OPT_JctSort[1]);
  h.user().click(again.BTN_Sort);
  EXPECT_EQ(Column(jcts, 0), (std::vector<std::string>{"1", "3", "4"}));
}

}  // namespace

// The main window's Arrange Sort command and the Copy command of the Output window.
#include "app/MDI_Form.h"
#include "common/CommonMessages.h"

namespace {

TEST_F(OutputSortTest, MainWindowSortsUnlessSeveralScenariosAreShown) {
  ui::RouteCommonMessageBoxes();
  out.reset();
  MDI_Form main(h);
  main.load();
  main.show();
  COMPDATA::OutputControl.MultiScenOutput = 1;
  h.expectMessage("Multiple-Scenario output cannot be sorted.", ui::MsgOK);
  main.Dispatch(1602);
  COMPDATA::OutputControl.MultiScenOutput = 0;
  main.move(1200, 900);
  h.onModal<SortOutputForm>([&main](SortOutputForm& f, ui::test::User& u) {
    // The window opens over the middle of the main window.
    EXPECT_NEAR(f.left() + f.width() / 2, main.left() + main.width() / 2, 500);
    EXPECT_NEAR(f.top() + f.height() / 2, main.top() + main.height() / 2, 500);
    u.click(f.BTN_Close);
  });
  main.Dispatch(1602);

  // Copy in the Output window copies its active grid's selection.
  main.Dispatch(1803);
  ui::FlexGrid& g = main.OutputWindow()->GRD_PipeOutput;
  g.setCols(2);
  g.setRows(1);
  g.setTextMatrix(0, 1, "Vol. Flow\r\n(gal/min)");
  g.addItem("1\t2.5");
  g.addItem("2\t3.5");
  main.OutputWindow()->setActiveControl(&g);
  g.selectRange(2, 1, 2, 1);
  main.Dispatch(1103);
  EXPECT_EQ(h.clipboardText(), "2\t3.5\r");  // every data column: the number column comes along
  // The whole data area brings the header row and the number column along.
  g.selectRange(1, 1, 2, 1);
  main.Dispatch(1103);
  EXPECT_EQ(h.clipboardText(), "\tVol. Flow (gal/min)\r1\t2.5\r2\t3.5\r");
  h.verifyAllConsumed();
}

}  // namespace
