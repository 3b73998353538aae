// System Properties over the shipped examples, opened through File > Open and the Analysis menu:
// the examples carry water typed in as an unspecified fluid, so the window shows that fluid with
// its density and viscosity ready to edit, and OK keeps a model that still runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/SystemPropertiesForm.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class ExampleSystemPropertiesTest : public RunningProgramFixture {
 protected:
  ExampleSystemPropertiesTest() : RunningProgramFixture("example-system-properties") {}
};

TEST_F(ExampleSystemPropertiesTest, ShowsTheExamplesFluidAndKeepsItOnOk) {
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    const fs::path model = scratch / name;
    fs::copy_file(fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples" / name, model,
                  fs::copy_options::overwrite_existing);
    // The example before was changed by OK; it is not kept.
    if (!GLOBAL::DataSaved) h.expectMessage("Save changes to '" + GLOBAL::ModelFileName + "'?", ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(model.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_TRUE(main->ModelReady());

    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "opened" : "after OK");
      h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, User& u) {
        EXPECT_TRUE(f.OPT_Database[0].value());
        EXPECT_FALSE(f.OPT_Database[1].value());
        EXPECT_TRUE(f.TXT_Density.enabled());
        EXPECT_EQ(f.TXT_Density.text(), "62.4");
        EXPECT_EQ(f.CMB_DensityUnits.text(), "lbm/ft3");
        EXPECT_TRUE(f.TXT_Viscosity.enabled());
        EXPECT_EQ(f.TXT_Viscosity.text(), "1");
        EXPECT_EQ(f.CMB_ViscosityUnits.text(), "centipoise");
        u.click(f.BTN_OK);
      });
      main->Dispatch(1303);
      h.verifyAllConsumed();
      ASSERT_EQ(COMPDATA::SysProps.NumFluids, 1);
      EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidType, 0);
      EXPECT_EQ(COMPDATA::SysProps.FluidDensity, 62.4f);
      EXPECT_TRUE(main->CheckList_Status(2));
    }
    RunToOutput();
  }
}

// System Properties of a new model start from the defaults every new scenario takes: the
// unspecified fluid, 1 atm, standard property accuracy on a mass basis. A file of an earlier
// version, which stored 0 for both choices, opens on the standard accuracy and mass basis its
// properties were worked out with; a file that stored high accuracy keeps it.
TEST_F(ExampleSystemPropertiesTest, NewModelsStartFromTheDefaultsAndOlderFilesKeepTheirChoices) {
  struct Case {
    const char* model;  // empty: File > New
    int accuracy;       // option index: 0 high, 1 standard
  };
  const fs::path fixtures(RUREVUV_FIXTURES_DIR);
  for (const Case& c : {Case{"", 1}, Case{"scenarios/Scenario Tree.qrl", 1}, Case{"output/Steam Loop.qrl", 0}}) {
    SCOPED_TRACE(*c.model ? c.model : "new model");
    if (!GLOBAL::DataSaved) h.expectMessage(ui::test::StartsWith("Save changes to '"), ui::MsgNo);
    if (*c.model) {
      const fs::path copy = scratch / fs::path(c.model).filename();
      fs::copy_file(fixtures / c.model, copy, fs::copy_options::overwrite_existing);
      h.onFileDialog(ui::OpenDialog).returns(copy.string());
      main->Dispatch(1002);
    } else {
      main->Dispatch(1001);
      ASSERT_EQ(COMPDATA::SysProps.NumFluids, 1);
      EXPECT_EQ(COMPDATA::SysProps.Fluid(1)->FluidName, "Unspecified");
    }
    h.verifyAllConsumed();
    h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
      if (!*c.model) {
        EXPECT_TRUE(f.OPT_Database[0].value());
        EXPECT_EQ(f.TXT_AtmosphericPressure.text(), "1");
        EXPECT_EQ(f.CMB_AtmosphericPressureUnits.text(), "atm");
      }
      EXPECT_TRUE(f.OPT_PropertyAccuracy[c.accuracy].value());
      EXPECT_TRUE(f.OPT_MixtureFraction[0].value());
      u.click(f.BTN_Cancel);
    });
    main->Dispatch(1303);
    h.verifyAllConsumed();
    EXPECT_EQ(COMPDATA::SysProps.InterpolationType, c.accuracy == 0 ? 1 : 2);
    EXPECT_EQ(COMPDATA::SysProps.FractionUnitsType, 1);
  }
}

}  // namespace
