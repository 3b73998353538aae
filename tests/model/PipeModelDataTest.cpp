// The pipe's model-data columns: list editing, the settings text, the offered names and the
// undo copy kept while the input preferences are open.
#include "platform/ui/Form.h"
#include "platform/ui/Harness.h"
#include "tests/model/PipeFixture.h"

namespace {
// Positions in the list are 1-based and run up to and including NumMDParams(), so the loop starts
// at 1. The result keeps list order, which lets the tests compare order as well as membership.
std::vector<std::int16_t> MDList(const CPipe& pipe) {
  std::vector<std::int16_t> ids;
  for (std::int16_t i = 1; i <= pipe.NumMDParams(); ++i) ids.push_back(pipe.MDParam(i));
  return ids;
}
}  // namespace

TEST_F(PipeTest, ModelDataListAddsRemovesAndKeepsOrder) {
  CPipe pipe;
  pipe.SetMDDefaults();
  // The settings text leads with its own count: 13, then the thirteen ids in list order.
  EXPECT_EQ(pipe.BuildMDParams(), "13,1,10,7,9,11,13,28,40,8,4,5,6,3");
  // Positions 0 and 14 lie just outside 1 to 13 and read as 0. MDParamIndex answers 0 for an id
  // that is not listed, so 0 can serve as "not found" in both directions.
  EXPECT_EQ(pipe.MDParam(0), 0);
  EXPECT_EQ(pipe.MDParam(14), 0);
  EXPECT_EQ(pipe.MDParamIndex(9), 4);
  EXPECT_EQ(pipe.MDParamIndex(55), 0);

  pipe.ClearAllMDParams();
  for (std::int16_t id : {7, 4, 13}) pipe.SetMDParam(id, true);
  pipe.SetMDParam(4, true);  // already listed: no duplicate, no move
  EXPECT_EQ(MDList(pipe), (std::vector<std::int16_t>{7, 4, 13}));
  pipe.SetMDParam(7, false);
  pipe.SetMDParam(55, false);  // absent: nothing happens
  EXPECT_EQ(MDList(pipe), (std::vector<std::int16_t>{4, 13}));
  EXPECT_EQ(pipe.BuildMDParams(), "2,4,13");
}

TEST_F(PipeTest, ModelDataCancelRestoresEarlierOrderAndTemplateIsCopied) {
  CPipe pipe;
  for (std::int16_t id : {1, 9, 5}) pipe.SetMDParam(id, true);
  pipe.MakeTempMDSettings();
  // Taking 9 out and putting it back moves it to the end, leaving 1, 5, 42, 9. The restore
  // therefore has to bring back the old order and also drop 42.
  pipe.SetMDParam(9, false);
  pipe.SetMDParam(42, true);
  pipe.SetMDParam(9, true);
  pipe.ResetMDToTempSettings(false);
  EXPECT_EQ(MDList(pipe), (std::vector<std::int16_t>{1, 9, 5}));

  pipe.SetMDParam(42, true);
  pipe.MakeTempMDSettings();
  pipe.ResetMDToTempSettings(true);  // the window's OK: the list stays as chosen
  EXPECT_EQ(MDList(pipe), (std::vector<std::int16_t>{1, 9, 5, 42}));

  GLOBAL::TemplatePipe = std::make_unique<CPipe>();
  GLOBAL::TemplatePipe->SetMDParam(8, true);
  pipe.TransferMDSettings();
  EXPECT_EQ(MDList(pipe), (std::vector<std::int16_t>{8}));
  // The template is a global and would outlive this test, so it is released here.
  GLOBAL::TemplatePipe.reset();
}

TEST_F(PipeTest, ModelDataSelectionOffersConditionalNames) {
  ui::test::Harness harness;
  ui::Form form(harness, "ModelDataListForm", "Model Data");
  ui::ListBox list(form, "LST_Params");
  list.multiSelect = ui::MultiSelect::Simple;

  struct Case {
    std::int16_t fluidType;
    std::int16_t propertyVariation;
    bool offersPressure;
    const char* resistanceName;
  };
  // The second case changes both the fluid type and the property variation, which adds "Pressure"
  // and renames the resistance entry.
  for (const Case& c : {Case{0, 0, false, "Insulation Data"}, Case{3, 2, true, "Heat Transfer Resistance Data"}}) {
    SCOPED_TRACE(c.fluidType);
    CPipe pipe;
    pipe.FluidType = c.fluidType;
    COMPDATA::SysProps.PropertyVariation = c.propertyVariation;
    pipe.SetMDParam(5, true);
    pipe.SetMDParam(70, true);
    pipe.FillMDSelection(list);
    EXPECT_EQ(list.listCount(), c.offersPressure ? 56 : 55);
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.list(0), "Name");
    EXPECT_EQ(list.findItem("Pressure") >= 0, c.offersPressure);
    const int resistance = list.findItem(c.resistanceName);
    ASSERT_GE(resistance, 0);
    // The id stays 70 under either name, so code that reads the choice back must use the item data
    // and not the text.
    EXPECT_EQ(list.itemData(resistance), 70);
    EXPECT_TRUE(list.selected(resistance));
    EXPECT_TRUE(list.selected(list.findItem("Size")));
    EXPECT_FALSE(list.selected(list.findItem("Name")));
    EXPECT_EQ(list.selCount(), 2);
  }
}
