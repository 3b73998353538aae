// The Output Control window: the parameters, order and units of each output table, and the
// title; OK keeps the edits, Cancel restores the record as it was at opening.
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>

#include "common/CommonControls.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/windows/ApplyUnitsForm.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"

namespace {

class OutputControlWindowTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    OUTPUT::InitOutputParams();
    COMPDATA::OutputControl = OutputControlData{};
    auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
    pipes.Add(3, "gal/min");
    pipes.Add(7, "");  // no units yet: the family's preferred unit is given
    COMPDATA::InputPrefs.PreferredUnits[3] = "meters/sec";
    savedDataSaved = GLOBAL::DataSaved;
  }
  void TearDown() override {
    COMPDATA::OutputControl = OutputControlData{};
    GLOBAL::DataSaved = savedDataSaved;
    ProjectFixture::TearDown();
  }
  int AvailableIndex(OutputPreferenceForm& f, const std::string& name) {
    for (int i = 0; i < f.LST_OutputTypeParameters.listCount(); ++i)
      if (f.LST_OutputTypeParameters.list(i) == name) return i;
    return -1;
  }
  ui::test::Harness h;
  bool savedDataSaved = true;
};

TEST_F(OutputControlWindowTest, ShowsEachTablesListAndOffersItsCatalogue) {
  OutputPreferenceForm f(h, nullptr);
  f.load();
  EXPECT_EQ(f.CurrentKind(), 2);
  EXPECT_EQ(f.TBS_OutputType.tab(1).key, "ot2");
  EXPECT_LT(f.TBS_OutputType.indexOf("ot25"), 1);  // no heat transfer in this model
  ui::FlexGrid& g = f.GRD_OutputTypeParamsShown;
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(g.textMatrix(1, 0), COMPDATA::PipeOutputParams[3].OutputCtrlName);
  EXPECT_EQ(g.textMatrix(1, 1), "gal/min");
  EXPECT_EQ(g.textMatrix(2, 1), "meters/sec");
  // A units cell shows the drop-down arrow that grids draw, at its right.
  EXPECT_EQ(ui::ToText(g.cell(ui::CellProp::Picture, 1, 1)), CommonControls::kComboPicture);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::PictureAlignment, 1, 1)), ui::AlignRightCenter);
  EXPECT_EQ(COMPDATA::OutputControl.Tables[OutputControlData::Pipes].Units[2], "meters/sec");
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 7);

  // The location filter of the pipe and junction tables.
  const std::string inlet = COMPDATA::PipeOutputParams[8].OutputCtrlName;  // "Pressure Static Inlet"
  const std::string velocity = COMPDATA::PipeOutputParams[7].OutputCtrlName;
  ASSERT_NE(inlet.find("Inlet"), std::string::npos);
  EXPECT_GE(AvailableIndex(f, inlet), 0);
  f.show();
  h.user().click(f.CHK_OutputFilter[0]);
  EXPECT_EQ(AvailableIndex(f, inlet), -1);
  EXPECT_GE(AvailableIndex(f, velocity), 0);
  h.user().click(f.CHK_OutputFilter[3]);
  EXPECT_EQ(AvailableIndex(f, velocity), -1);
  EXPECT_GE(AvailableIndex(f, COMPDATA::PipeOutputParams[9].OutputCtrlName), 0);  // an outlet value

  // Another table shows its own list, without the location filters of the pipe and junction
  // tables.
  EXPECT_TRUE(f.CHK_OutputFilter[0].visible());
  h.user().selectTab(f.TBS_OutputType, f.TBS_OutputType.indexOf("ot36"));
  EXPECT_EQ(f.CurrentKind(), 36);
  EXPECT_EQ(g.rows(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.CHK_OutputFilter[i].visible()) << i;
  h.user().click(f.BTN_Cancel);
}

TEST_F(OutputControlWindowTest, EditsGoIntoTheRecordAndCancelPutsItBack) {
  const OutputControlData before = COMPDATA::OutputControl;
  auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  {
    OutputPreferenceForm f(h, nullptr);
    f.load();
    f.show();
    ui::FlexGrid& g = f.GRD_OutputTypeParamsShown;
    // Add two selected parameters at the end.
    f.LST_OutputTypeParameters.setSelected(AvailableIndex(f, COMPDATA::PipeOutputParams[8].OutputCtrlName), true);
    f.LST_OutputTypeParameters.setSelected(AvailableIndex(f, COMPDATA::PipeOutputParams[4].OutputCtrlName), true);
    h.user().click(f.BTN_AddOutputParam);
    ASSERT_EQ(pipes.Count(), 4);
    EXPECT_EQ(pipes.Params[3], 4);
    EXPECT_EQ(pipes.Params[4], 8);
    EXPECT_EQ(g.rows(), 5);
    h.expectMessage("No parameters are selected for adding.", ui::MsgOK);
    h.user().click(f.BTN_AddOutputParam);

    // Units edited in the grid, from the family's units in use.
    EXPECT_TRUE(h.user().pickCell(g, 1, 1, "ft3/sec"));
    EXPECT_EQ(pipes.Units[1], "ft3/sec");
    EXPECT_FALSE(h.user().pickCell(g, 1, 0, "x"));  // the name column is not edited

    // Remove the current row; the list closes up.
    h.user().clickCell(g, 2, 0);
    h.user().click(f.BTN_RemoveOutputParam);
    ASSERT_EQ(pipes.Count(), 3);
    EXPECT_EQ(pipes.Params[2], 4);
    EXPECT_EQ(g.textMatrix(2, 0), COMPDATA::PipeOutputParams[4].OutputCtrlName);

    // The reorder bar moves the current row and its entry one place at a time.
    h.user().clickCell(g, 1, 0);
    h.user().slide(f.VSC_ReorderShowParams, 2);
    EXPECT_EQ(pipes.Params[1], 4);
    EXPECT_EQ(pipes.Params[2], 3);
    EXPECT_EQ(pipes.Units[2], "ft3/sec");
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.textMatrix(2, 1), "ft3/sec");
    h.user().slide(f.VSC_ReorderShowParams, 1);
    EXPECT_EQ(pipes.Params[1], 3);
    EXPECT_EQ(g.row(), 1);
    h.user().slide(f.VSC_ReorderShowParams, 1);  // the first row stays
    EXPECT_EQ(pipes.Params[1], 3);

    // A row dragged more than one place takes its entry along; the rest keep their order.
    const std::vector<std::int16_t> order = {pipes.Params[1], pipes.Params[2], pipes.Params[3]};
    EXPECT_FALSE(h.user().dragRow(g, 0, 2));  // the header row stays
    EXPECT_TRUE(h.user().dragRow(g, 3, 1));
    EXPECT_EQ(pipes.Params[1], order[2]);
    EXPECT_EQ(pipes.Params[2], order[0]);
    EXPECT_EQ(pipes.Params[3], order[1]);
    EXPECT_EQ(g.textMatrix(2, 1), "ft3/sec");
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    // A row that moves while a units cell is edited drops the edit: every entry keeps its units.
    const std::vector<std::string> units = {pipes.Units[1], pipes.Units[2], pipes.Units[3]};
    h.user().clickCell(g, 2, 1);
    g.editCell();
    ASSERT_TRUE(g.editing());
    g.setEditText("m3/s");
    g.moveRow(2, 3);
    g.AfterMoveRow(2, 3);
    EXPECT_FALSE(g.editing());
    EXPECT_EQ(pipes.Units[1], units[0]);
    EXPECT_EQ(pipes.Units[2], units[2]);
    EXPECT_EQ(pipes.Units[3], units[1]);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g.textMatrix(r, 1), pipes.Units[static_cast<std::size_t>(r)]) << r;

    h.expectMessage("Are you sure you want to remove all output parameters?", ui::MsgNo);
    h.user().click(f.BTN_ClearAllOutputParams);
    EXPECT_EQ(pipes.Count(), 3);
    h.user().click(f.BTN_Cancel);
  }
  EXPECT_EQ(pipes.Params, before.Tables[OutputControlData::Pipes].Params);
  EXPECT_EQ(pipes.Units, before.Tables[OutputControlData::Pipes].Units);

  // OK keeps the edits and the title; the model is changed.
  GLOBAL::DataSaved = true;
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  h.expectMessage("Are you sure you want to remove all output parameters?", ui::MsgYes);
  h.user().click(f.BTN_ClearAllOutputParams);
  EXPECT_EQ(f.GRD_OutputTypeParamsShown.rows(), 1);
  f.TAB_Output.setTab(1);
  EXPECT_EQ(f.TXT_Title.text(), GLOBAL::AppTitle + " Model");
  h.user().type(f.TXT_Title, "Cooling loop");
  h.user().click(f.BTN_OK);
  EXPECT_EQ(pipes.Count(), 0);
  EXPECT_EQ(COMPDATA::OutputControl.AnalysisTitle, "Cooling loop");
  EXPECT_FALSE(GLOBAL::DataSaved);
  h.verifyAllConsumed();
}

TEST_F(OutputControlWindowTest, APastedTitleOfSeveralLinesIsKeptOnOneLine) {
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  f.TAB_Output.setTab(1);
  f.TXT_Title.setText("Cooling loop\r\nsummer case");
  h.user().click(f.BTN_OK);
  // The title is one line of the model file and of every output heading.
  EXPECT_EQ(COMPDATA::OutputControl.AnalysisTitle, "Cooling loop summer case");
  h.verifyAllConsumed();
}

TEST_F(OutputControlWindowTest, CategorizedListAndInsertionRowPlaceNewParameters) {
  auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  ui::TreeView& tree = f.TVW_OutputTypeParameters;
  // The categories stand in name order.
  std::vector<std::string> roots;
  for (const ui::TreeView::Node* root : tree.roots()) roots.push_back(root->text);
  ASSERT_GT(roots.size(), 2u);
  EXPECT_TRUE(std::is_sorted(roots.begin(), roots.end()));
  const COutputParam& inlet = COMPDATA::PipeOutputParams[8];
  const std::string category = OUTPUT::GetParamCategoryName(static_cast<std::int16_t>(inlet.OutputGroup));
  ASSERT_NE(tree.node(category), nullptr);
  ASSERT_NE(tree.node("P8"), nullptr);
  EXPECT_EQ(tree.node("P8")->parent, tree.node(category));
  const std::vector<ui::TreeView::Node*>& children = tree.node(category)->children;
  ASSERT_GE(children.size(), 2u);
  for (std::size_t i = 1; i < children.size(); ++i) EXPECT_LE(children[i - 1]->text, children[i]->text);
  EXPECT_TRUE(f.TAB_OutputTypeParameters.tabVisible(1));

  // A parameter node selects its item; a category node none.
  h.user().selectTab(f.TAB_OutputTypeParameters, 1);
  h.user().clickNode(tree, "P8");
  const int item = AvailableIndex(f, inlet.OutputCtrlName);
  EXPECT_TRUE(f.LST_OutputTypeParameters.selected(item));
  h.user().clickNode(tree, category);
  EXPECT_EQ(f.LST_OutputTypeParameters.selCount(), 0);

  // An available item clicked while a grid row is current makes that row the insertion row:
  // "Add" puts the parameter after it and erases the mark.
  h.user().selectTab(f.TAB_OutputTypeParameters, 0);
  ui::FlexGrid& g = f.GRD_OutputTypeParamsShown;
  h.user().clickCell(g, 1, 0);
  h.user().select(f.LST_OutputTypeParameters, item);
  EXPECT_EQ(f.InsertionRow(), 1);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Border, 1, 1)), 2);
  EXPECT_EQ(g.row(), 0);
  h.user().click(f.BTN_AddOutputParam);
  ASSERT_EQ(pipes.Count(), 3);
  EXPECT_EQ(pipes.Params[2], 8);
  EXPECT_EQ(pipes.Params[3], 7);
  EXPECT_EQ(ui::ToInt(g.rowData(2)), 8);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(f.InsertionRow(), 0);
  EXPECT_EQ(ui::ToInt(g.cell(ui::CellProp::Border, 1, 1)), 0);

  // The categorized list belongs to the pipe and junction tables only.
  h.user().selectTab(f.TBS_OutputType, f.TBS_OutputType.indexOf("ot21"));
  EXPECT_FALSE(f.TAB_OutputTypeParameters.tabVisible(1));
  EXPECT_EQ(tree.count(), 0);
  h.user().click(f.BTN_Cancel);
}

TEST_F(OutputControlWindowTest, SameUnitsChangesTheFamilyInOneTableOrInEvery) {
  auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  auto& jcts = COMPDATA::OutputControl.Tables[OutputControlData::Junctions];
  const int family = COMPDATA::PipeOutputParams[3].UnitType;
  std::int16_t jctFlow = 0;
  for (std::size_t id = 1; id < COMPDATA::JctOutputParams.size() && jctFlow == 0; ++id) {
    const COutputParam& e = COMPDATA::JctOutputParams[id];
    if (e.UsesUnits && e.UnitType == family && e.DisplayStatus >= 0) jctFlow = static_cast<std::int16_t>(id);
  }
  ASSERT_GT(jctFlow, 0);
  jcts.Add(jctFlow, "ft3/sec");
  pipes.Add(3, "ft3/sec");  // the same parameter again, in other units
  for (const bool everyTable : {false, true}) {
    OutputPreferenceForm f(h, nullptr);
    f.load();
    f.show();
    ui::FlexGrid& g = f.GRD_OutputTypeParamsShown;
    h.user().clickCell(g, 1, 0);
    h.onModal<GeneralOptionsForm>([everyTable](GeneralOptionsForm& box, ui::test::User& u) {
      EXPECT_EQ(box.caption(), "Change Units");
      if (everyTable) u.click(box.OPT_GeneralOptions[1]);
      u.click(box.BTN_OK);
    });
    h.user().click(f.BTN_MakeSameUnits);
    EXPECT_EQ(pipes.Units[3], "gal/min");
    EXPECT_EQ(g.textMatrix(3, 1), "gal/min");
    EXPECT_EQ(pipes.Units[2], "meters/sec");  // another family
    EXPECT_EQ(jcts.Units[1], everyTable ? "gal/min" : "ft3/sec") << everyTable;
    h.user().click(f.BTN_OK);
    pipes.Units[3] = "ft3/sec";
  }
  // A parameter without units, or no row, changes nothing.
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  f.GRD_OutputTypeParamsShown.setRow(0);
  h.expectMessage("No parameters are selected.", ui::MsgOK);
  h.user().click(f.BTN_MakeSameUnits);
  h.user().click(f.BTN_Cancel);
  h.verifyAllConsumed();
}

TEST_F(OutputControlWindowTest, PreferredUnitsGoToEveryTableOfTheChosenFamilies) {
  auto& pipes = COMPDATA::OutputControl.Tables[OutputControlData::Pipes];
  auto& reservoirSeries = COMPDATA::OutputControl.Tables[OutputControlData::ReservoirTransient];
  const int family = COMPDATA::PipeOutputParams[3].UnitType;
  COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(family)] = "barrels/day";
  std::int16_t reservoirFlow = 0;
  for (std::size_t id = 1; id < COMPDATA::ReservoirTransientParams.size() && reservoirFlow == 0; ++id) {
    const COutputParam& e = COMPDATA::ReservoirTransientParams[id];
    if (e.UsesUnits && e.UnitType == family) reservoirFlow = static_cast<std::int16_t>(id);
  }
  ASSERT_GT(reservoirFlow, 0);
  reservoirSeries.Add(reservoirFlow, "gal/min");
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  h.onModal<ApplyUnitsForm>([](ApplyUnitsForm& a, ui::test::User& u) { u.click(a.BTN_Cancel); });
  h.user().click(f.BTN_UsePreferred);
  EXPECT_EQ(pipes.Units[1], "gal/min");
  h.onModal<ApplyUnitsForm>([](ApplyUnitsForm& a, ui::test::User& u) { u.click(a.BTN_OK); });
  h.user().click(f.BTN_UsePreferred);
  EXPECT_EQ(pipes.Units[1], "barrels/day");
  EXPECT_EQ(f.GRD_OutputTypeParamsShown.textMatrix(1, 1), "barrels/day");
  EXPECT_EQ(reservoirSeries.Units[1], "barrels/day");
  h.user().click(f.BTN_Cancel);
}

TEST_F(OutputControlWindowTest, DescriptionBoxShowsHeaderAbbreviationAndDescription) {
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  EXPECT_FALSE(f.PIC_OutParamDescription.visible());
  h.user().click(f.CHK_ShowDescriptions);
  EXPECT_TRUE(f.PIC_OutParamDescription.visible());
  const COutputParam& p = COMPDATA::PipeOutputParams[7];
  f.ShowParamDescription(7);
  std::string printed;
  for (const std::string& text : f.PIC_OutParamDescription.canvas.persistent().texts()) printed += text + "|";
  EXPECT_NE(printed.find("Output Window Table Header: |" + p.HeaderNoUnits() + "|"), std::string::npos) << printed;
  std::string abbreviation = p.VRText;
  if (!abbreviation.empty() && abbreviation.back() == '=') abbreviation.pop_back();
  EXPECT_NE(printed.find("Visual Report Abbreviation: |" + abbreviation + "|"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Description: |"), std::string::npos) << printed;
  f.ShowParamDescription(0);
  EXPECT_TRUE(f.PIC_OutParamDescription.canvas.persistent().texts().empty());
  h.user().click(f.BTN_Cancel);
}

// The cost report: a new money column takes the unit of the money columns already shown (not
// the preferred one), and a parameter already listed stops the Add with a warning, keeping what
// was added before it.
TEST_F(OutputControlWindowTest, CostReportColumnsShareTheirMoneyUnitAndAreAddedOnce) {
  auto& costs = COMPDATA::OutputControl.Tables[OutputControlData::CostReport];
  costs.Add(1, "");
  costs.Add(10, "U.S. Dollars");  // Material Costs
  COMPDATA::InputPrefs.PreferredUnits[20] = "Euro";
  OutputPreferenceForm f(h, nullptr);
  f.load();
  f.show();
  h.user().selectTab(f.TBS_OutputType, f.TBS_OutputType.indexOf("ot24"));
  ASSERT_EQ(f.CurrentKind(), 24);
  const auto name = [](int id) { return COMPDATA::CostReportParams[static_cast<std::size_t>(id)].OutputCtrlName; };
  ASSERT_GE(AvailableIndex(f, name(11)), 0);
  f.LST_OutputTypeParameters.setSelected(AvailableIndex(f, name(11)), true);  // Installation Costs
  h.user().click(f.BTN_AddOutputParam);
  ASSERT_EQ(costs.Count(), 3);
  EXPECT_EQ(costs.Params[3], 11);
  EXPECT_EQ(costs.Units[3], "U.S. Dollars");

  // Installation Costs again, between two new ones: the one above it is added, the Add stops
  // there.
  for (int id : {2, 11, 13}) {
    const int at = AvailableIndex(f, name(id));
    ASSERT_GE(at, 0) << id;
    f.LST_OutputTypeParameters.setSelected(at, true);
  }
  h.expectMessage("Cost Report parameters can only be added once.", ui::MsgOK);
  h.user().click(f.BTN_AddOutputParam);
  ASSERT_EQ(costs.Count(), 4);
  EXPECT_EQ(costs.Params[4], 2);
  h.verifyAllConsumed();
  h.user().click(f.BTN_Cancel);
}

}  // namespace
