// The System Properties window with the slurry model on, from File New: a library fluid with a
// solid from the fluid database in the advanced slurry input, its particle sizes overridden by
// the engineer. OK keeps the sizes typed, and the window opened again shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/CommonStrings.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "windows/SystemPropertiesForm.h"
#include "workspace/WORKMOD.h"

using ui::test::User;

namespace {

// Each test gets the whole program started through the harness, with an empty new model and slurry
// access 2. The model and the access level are globals shared with other tests, so TearDown puts
// them back.
class SolidOverridesKeptByOk : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Read before anything here changes it, so TearDown restores the value from before the test.
    savedAccess_ = WORKMOD::SlurryModulesAccess;
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    main->Dispatch(1001);  // File New
    // Set after startup and File New, so the 2 stands whatever those steps did to the global.
    WORKMOD::SlurryModulesAccess = 2;
    COMPDATA::SolutionControl = SolutionControlData{};
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    WORKMOD::SlurryModulesAccess = savedAccess_;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
  ui::test::Harness h;
  // Declared after h, so it is destroyed first; the form was started with that harness.
  std::unique_ptr<MDI_Form> main;
  std::int16_t savedAccess_ = 0;
};

TEST_F(SolidOverridesKeptByOk, OverriddenParticleSizesOfADatabaseSolidAreKept) {
  // The test uses entry 1, so two entries are needed. ASSERT stops the test before the line below
  // indexes past the end.
  ASSERT_GE(COMPDATA::Solids.size(), 2u) << "the fluid database holds solids";
  const CSolids& stored = *COMPDATA::Solids[1];
  // Pointers to members tie the controls of one size to the fluid fields they fill, so the same
  // rows serve both openings of the window and the stored fluid.
  struct Case {
    const char* name;
    ui::CheckBox SystemPropertiesForm::*box;
    ui::TextBox SystemPropertiesForm::*text;
    ui::ComboBox SystemPropertiesForm::*units;
    const char* value;
    bool CFluid::*override;
    float CFluid::*number;
    std::string CFluid::*unit;
  };
  const Case cases[] = {
      {"d50", &SystemPropertiesForm::CHK_SolidD50Override, &SystemPropertiesForm::TXT_SolidD50,
       &SystemPropertiesForm::CMB_SolidD50Units, "0.5", &CFluid::OverrideD50, &CFluid::NewD50Value, &CFluid::NewD50Units},
      {"d85", &SystemPropertiesForm::CHK_SolidD85Override, &SystemPropertiesForm::TXT_SolidD85,
       &SystemPropertiesForm::CMB_SolidD85Units, "0.9", &CFluid::OverrideD85, &CFluid::NewD85Value, &CFluid::NewD85Units},
  };
  // Only registers the script; it runs while Dispatch(1303) below has the window open, and
  // verifyAllConsumed then fails if the window never came up.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    u.click(f.OPT_SlurryType[2]);
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.select(f.CMB_ViscosityUnits, "centipoise");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SolidSource[2]);
    // The list shows the decoded name, so the stored one is decoded before it is matched.
    u.select(f.CMB_SolidName, CommonStrings::DecodeCommas(stored.SolidName, false));
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "10");
    for (const Case& c : cases) {
      u.click(f.*c.box);
      u.select(f.*c.units, "mm");
      u.type(f.*c.text, c.value);
    }
    u.click(f.BTN_OK);
    // A refused entry would leave the window open, so this shows that OK accepted the input.
    EXPECT_FALSE(f.visible());
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  const CFluid& fluid = *COMPDATA::SysProps.Fluid(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(fluid.*c.override);
    // 0.9 has no exact float value, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(fluid.*c.number, std::stof(c.value));
    EXPECT_EQ(fluid.*c.unit, "mm");
  }
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      EXPECT_TRUE((f.*c.box).value());
      EXPECT_EQ((f.*c.units).text(), "mm");
      // Compared as text: 0.5 must come back as "0.5", neither reformatted nor converted to
      // another unit.
      EXPECT_EQ((f.*c.text).text(), c.value);
    }
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
}

}  // namespace
