// The Output Control window: the parameters, order and units of each output table, and the
// title; OK keeps the edits, Cancel restores the record as it was at opening.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GLOBAL.h"
#include "files/COMPDATA.h"
#include "output/OUTPUT.h"
#include "output/OutputPreferenceForm.h"
#include "platform/ui/CommonMessages.h"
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

  // Another table shows its own list.
  h.user().selectTab(f.TBS_OutputType, f.TBS_OutputType.indexOf("ot36"));
  EXPECT_EQ(f.CurrentKind(), 36);
  EXPECT_EQ(g.rows(), 1);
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
    h.expectMessage("No parameters were selected to Add.", ui::MsgOK);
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

}  // namespace
