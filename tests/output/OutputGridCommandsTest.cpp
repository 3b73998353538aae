// The commands of the Output window's tables: the column a parameter is shown in, the right-click
// menu, the quick-graph rows, Enter, and the unit change window that a header double-click or the
// menu's Change Units opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/pipes/CPipe.h"
#include "model/windows/QuickGraphForm.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputForm.h"
#include "output/windows/UnitChangeForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "workspace/PopupDisplayForm.h"

namespace {

// The first id of a catalogue whose entry passes the test.
template <class Test>
std::int16_t FindCatalogueId(const std::vector<COutputParam>& catalogue, Test test) {
  for (std::size_t id = 1; id < catalogue.size(); ++id)
    if (test(catalogue[id])) return static_cast<std::int16_t>(id);
  return 0;
}

class OutputGridCommandsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.WrapHeaders = 0;
    COMPDATA::OutputControl.ResultsShown = true;
    COMPDATA::PipeTagRegister.reset();
    out = std::make_unique<OutputForm>(h);
    out->load();
    out->show();
    textId = FindCatalogueId(COMPDATA::PipeOutputParams, [](const COutputParam& p) { return p.TextOnlyOutput; });
    ASSERT_GT(textId, 0);
    ASSERT_TRUE(COMPDATA::PipeOutputParams[3].UsesUnits);
    ASSERT_EQ(COMPDATA::PipeOutputParams[7].UnitType, 3);  // velocity

    // The pipe table as the filling leaves it: flow, velocity and a text column.
    auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
    pipes.Add(3, "ft3/sec");
    pipes.Add(7, "feet/sec");
    pipes.Add(textId, "");
    for (std::int16_t i = 1; i <= 3; ++i) pipes.Columns[static_cast<std::size_t>(i)] = i;
    ui::FlexGrid& g = out->GRD_PipeOutput;
    g.tag = out->GridTagPipe;
    g.setCols(4);
    g.setRows(1);
    g.setTextMatrix(0, 0, "Pipe");
    g.setTextMatrix(0, 1, "Vol. Flow\r\n(ft3/sec)");
    g.setTextMatrix(0, 2, "Velocity\r\n(feet/sec)");
    g.setTextMatrix(0, 3, "Text");
    g.addItem("1\t2\t10\tA");
    g.addItem("2\tN/A\t5\tB");
    g.addItem("3\t-1\t0\tC");
    for (int r = 1; r <= 3; ++r) g.setRowData(r, r);
    g.setColWidth(0, 600);
    g.setRowHeight(0, 500);
    g.setVisible(true);
  }
  void TearDown() override {
    out.reset();
    COMPDATA::OutputControl = OutputControlData{};
    ProjectFixture::TearDown();
  }
  // A right-click on a data cell (the point lies right of the number column, below the header).
  void RightClick(ui::FlexGrid& g, int row, int col) {
    g.mouseRow = row;
    g.mouseCol = col;
    h.user().mouseDown(g, ui::RightButton, 2000, 700);
  }
  // A double-click on a column's header (the mouse released on the header row).
  void HeaderDblClick(ui::FlexGrid& g, int col) {
    h.user().clickCell(g, 0, col);
    h.user().mouseUp(g, ui::LeftButton, 2000, 200);
    g.DblClick();
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> out;
  std::int16_t textId = 0;
};

TEST_F(OutputGridCommandsTest, ColumnsNameTheParametersOfTheirTable) {
  struct Case {
    std::int32_t kind, column;
    std::int16_t id;
  };
  const Case cases[] = {{2, 1, 3}, {2, 2, 7}, {2, 4, -1}, {2, 0, -1}, {1, 1, -1}, {99, 1, -1}, {20, 1, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(out->GetColumnParameter(c.kind, c.column), c.id) << c.kind << "/" << c.column;
  EXPECT_EQ(out->GetColumnParameter(2, 3), textId);
}

TEST_F(OutputGridCommandsTest, RightClickMenuOnlyOnValuesWithUnits) {
  ui::FlexGrid& g = out->GRD_PipeOutput;
  // The header row, a text column and the number column show no menu (no pop-up is scripted:
  // one would fail the test).
  RightClick(g, 0, 2);
  RightClick(g, 2, 3);
  g.mouseRow = 2;
  g.mouseCol = 0;
  h.user().mouseDown(g, ui::RightButton, 100, 700);

  // A value with units: the menu without its quick graph item.
  h.onPopup("Output").choose(0);
  RightClick(g, 2, 2);
  EXPECT_FALSE(out->ABR_QuickGraph.tool(1)->visible);
  EXPECT_EQ(g.col(), 2);
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, RightClickOnANumberShowsThatObjectsPopUp) {
  GLOBAL::PipeList.resize(1);
  for (int i = 1; i <= 3; ++i) GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = 3;
  GLOBAL::PipeList[2]->SetNumber(12);
  GLOBAL::PipeList[2]->SetName("Supply");
  const std::vector<std::string> expected = GLOBAL::PipeList[2]->FillPopUp(0);
  ASSERT_GE(GLOBAL::PipeList[2]->NumPopUpLines, 1);
  ui::FlexGrid& g = out->GRD_PipeOutput;
  h.onModal<PopupDisplayForm>([&](PopupDisplayForm& p, ui::test::User& u) {
    EXPECT_EQ(p.Title(), " Pipe 12");
    ASSERT_EQ(p.Lines().size(), static_cast<std::size_t>(GLOBAL::PipeList[2]->NumPopUpLines));
    EXPECT_EQ(p.Lines()[0], expected[1]);
    EXPECT_TRUE(p.PopupFlag);
    u.click(p.PIC_Text);  // a click hides it
    EXPECT_FALSE(p.PopupFlag);
  });
  g.mouseRow = 2;
  g.mouseCol = 0;
  h.user().mouseDown(g, ui::RightButton, 100, 700);
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, QuickGraphTakesTheRunOfRowsOfTheObject) {
  GLOBAL::PipeList.resize(1);
  for (int i = 1; i <= 6; ++i) GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  GLOBAL::NumPipes = 6;
  GLOBAL::PipeList[5]->SetNumber(15);
  GLOBAL::PipeList[5]->SetName("Supply");
  auto& series = COMPDATA::OutputControl.Tables[OutputControlData::PipeTransient];
  series.Add(7, "feet/sec");
  series.Columns[1] = 1;
  ui::FlexGrid& g = out->GRD_TransientPipeOutput;
  g.setCols(2);
  g.setRows(1);
  const std::pair<int, const char*> rows[] = {{4, "0\t1"}, {5, "0\t2"}, {5, "1\t3"}, {5, "2\t4"}, {6, "0\t5"}};
  for (const auto& [pipe, text] : rows) {
    g.addItem(text);
    g.setRowData(g.rows() - 1, pipe);
  }
  g.setVisible(true);
  h.onPopup("Output").choose(0);
  RightClick(g, 3, 1);
  EXPECT_TRUE(out->ABR_QuickGraph.tool(1)->visible);
  EXPECT_EQ(out->QuickGraphGrid(), &g);
  EXPECT_EQ(out->QuickGraphFirstRow(), 2);
  EXPECT_EQ(out->QuickGraphLastRow(), 4);
  EXPECT_EQ(out->QuickGraphYColumn(), 1);
  EXPECT_EQ(out->QuickGraphTitle(), "Pipe 15 (Supply)");
  std::size_t points = 0;
  h.onModal<QuickGraphForm>([&](QuickGraphForm& f, ui::test::User& u) {
    points = f.GRA_Curve.model.series.at(0).points.size();
    u.click(f.BTN_Close);
  });
  out->OnQuickGraphMenu(1);
  EXPECT_EQ(points, 3u);
  EXPECT_EQ(out->QuickGraphGrid(), nullptr);

  // The last object's run ends at the grid's end; the header row gives no rows.
  g.mouseRow = 5;
  g.mouseCol = 1;
  ASSERT_TRUE(out->PrepareQuickGraphRows(g, 2, 6));
  EXPECT_EQ(out->QuickGraphFirstRow(), 5);
  EXPECT_EQ(out->QuickGraphLastRow(), 5);
  g.mouseRow = 0;
  EXPECT_FALSE(out->PrepareQuickGraphRows(g, 2, 6));
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, EnterMovesToTheNextRow) {
  ui::FlexGrid& g = out->GRD_PipeOutput;
  h.user().clickCell(g, 1, 2);
  h.user().pressKey(ui::Key::Return);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.col(), 2);
}

TEST_F(OutputGridCommandsTest, ChangeUnitsConvertsTheColumnAndTheOutputControl) {
  ui::FlexGrid& g = out->GRD_PipeOutput;
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    EXPECT_EQ(f.ObjType(), 2);
    EXPECT_FALSE(f.FRA_ApplyTo.visible());
    EXPECT_EQ(f.LST_Units.text(), "ft3/sec");
    EXPECT_NE(f.LBL_Grid.caption().find("(ft3/sec)"), std::string::npos);
    u.select(f.LST_Units, "gal/min");
    u.click(f.BTN_OK);
  });
  // The menu's Change Units acts as a double-click on the column's header.
  h.onPopup("Output").choose(2);
  RightClick(g, 1, 1);
  // 2 ft3/s = 897.66 gal/min; "N/A" stays; -1 ft3/s = -448.83 gal/min (four digits shown).
  EXPECT_EQ(g.textMatrix(1, 1), "897.7");
  EXPECT_EQ(g.textMatrix(2, 1), "N/A");
  EXPECT_EQ(g.textMatrix(3, 1), "-448.8");
  // Headers unwrapped: one line with the new unit.
  EXPECT_EQ(g.textMatrix(0, 1), COMPDATA::PipeOutputParams[3].HeaderNoUnits() + " (gal/min)");
  EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[1], "gal/min");
  EXPECT_EQ(g.textMatrix(1, 2), "10");  // the other columns stay

  // The header double-click of the velocity column; Cancel changes nothing.
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    u.select(f.LST_Units, "meters/sec");
    u.click(f.BTN_Cancel);
  });
  HeaderDblClick(g, 2);
  EXPECT_EQ(g.textMatrix(1, 2), "10");
  EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[2], "feet/sec");

  // A column without units shows the parameter's definition with Cancel alone.
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Parameter Definition");
    EXPECT_FALSE(f.BTN_OK.visible());
    EXPECT_FALSE(f.LST_Units.visible());
    EXPECT_EQ(f.LBL_Description.caption(), COMPDATA::PipeOutputParams[static_cast<std::size_t>(textId)].Description);
    u.click(f.BTN_Cancel);
  });
  HeaderDblClick(g, 3);
  // A data row's double-click (the mouse released below the header) opens no unit change.
  h.user().clickCell(g, 2, 2);
  h.user().mouseUp(g, ui::LeftButton, 2000, 700);
  g.DblClick();
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, TemperatureAndGaugePressureConvertThroughTheirScales) {
  const std::int16_t tempId = FindCatalogueId(COMPDATA::PipeOutputParams, [](const COutputParam& p) { return p.UnitType == 7; });
  const std::int16_t pressureId =
      FindCatalogueId(COMPDATA::PipeOutputParams, [](const COutputParam& p) { return p.UnitType == 6; });
  ASSERT_GT(tempId, 0);
  ASSERT_GT(pressureId, 0);
  COMPDATA::SysProps.AtmPressurePsia = 14.7f;
  struct Case {
    std::int32_t kind;
    std::int16_t id;
    const char* from;
    const char* to;
    const char* value;
    double expected;
  };
  const Case cases[] = {
      {31, tempId, "deg. F", "deg. C", "32", 0.0},
      {31, tempId, "deg. F", "deg. C", "212", 100.0},
      {2, pressureId, "psig", "psia", "10", 24.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    ui::FlexGrid& g = c.kind == 31 ? out->GRD_TransientPipeOutput : out->GRD_PipeOutput;
    auto& list = *OUTPUT::OutputListOfKind(c.kind);
    list.Clear();
    list.Add(c.id, c.from);
    list.Columns[1] = 1;
    g.setCols(2);
    g.setRows(1);
    g.addItem(std::string("0\t") + c.value);
    g.addItem("1\tN/A");
    g.setRowData(1, 1);
    g.setRowData(2, 1);
    g.setVisible(true);
    h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
      u.select(f.LST_Units, c.to);
      u.click(f.BTN_OK);
    });
    HeaderDblClick(g, 1);
    EXPECT_NEAR(g.valueMatrix(1, 1), c.expected, 0.01);
    EXPECT_EQ(g.textMatrix(2, 1), "N/A");
  }
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, JunctionTablesChangeTheCurrentTableOrAll) {
  const std::int16_t flowId = FindCatalogueId(COMPDATA::JctOutputParams, [](const COutputParam& p) { return p.UnitType == 4; });
  ASSERT_GT(flowId, 0);
  auto& jcts = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  jcts.Add(flowId, "ft3/sec");
  jcts.Columns[1] = 1;
  out->TBS_OutputJunctions.setVisible(true);
  for (int element : {0, 8}) {
    const int tab = out->TBS_OutputJunctions.add(element == 0 ? "All" : "Valves", element == 0 ? "All Junctions" : "Valves");
    out->TBS_OutputJunctions.tab(tab).tag = std::to_string(element);
    ui::FlexGrid& g = out->GRD_JunctionOutput[element];
    g.setCols(2);
    g.setRows(1);
    g.addItem("1\t1");
    g.setRowData(1, 1);
    g.setVisible(true);
  }
  out->TBS_OutputJunctions.select(2);

  // The valves' table alone: its header presets the current table; the output control keeps its unit.
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.FRA_ApplyTo.visible());
    EXPECT_TRUE(f.OPT_ApplyTo[0].value());
    u.select(f.LST_Units, "gal/min");
    u.click(f.BTN_OK);
  });
  HeaderDblClick(out->GRD_JunctionOutput[8], 1);
  EXPECT_EQ(out->GRD_JunctionOutput[8].textMatrix(1, 1), "448.8");
  EXPECT_EQ(out->GRD_JunctionOutput[0].textMatrix(1, 1), "1");
  EXPECT_EQ(jcts.Units[1], "ft3/sec");

  // The all-junctions header presets every table; each converts from its own unit.
  out->TBS_OutputJunctions.select(1);
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.OPT_ApplyTo[1].value());
    u.select(f.LST_Units, "gal/min");
    u.click(f.BTN_OK);
  });
  HeaderDblClick(out->GRD_JunctionOutput[0], 1);
  EXPECT_EQ(out->GRD_JunctionOutput[0].textMatrix(1, 1), "448.8");
  EXPECT_EQ(out->GRD_JunctionOutput[8].textMatrix(1, 1), "448.8");
  EXPECT_EQ(jcts.Units[1], "gal/min");
  h.verifyAllConsumed();
}

TEST_F(OutputGridCommandsTest, UsePreferredSelectsTheFamilysPreferredUnit) {
  COMPDATA::InputPrefs.PreferredUnits[3] = "meters/sec";
  h.onModal<UnitChangeForm>([&](UnitChangeForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LST_Units.text(), "feet/sec");
    u.click(f.BTN_UsePreferred);
    EXPECT_EQ(f.LST_Units.text(), "meters/sec");
    u.click(f.BTN_Cancel);
  });
  HeaderDblClick(out->GRD_PipeOutput, 2);
  h.verifyAllConsumed();
}

}  // namespace
