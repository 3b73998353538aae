// System Properties over a shipped example in the settling-slurry mode every model starts in:
// solids added to the example's own fluid on the Slurry Data page make a settling slurry, whose
// viscosity model is the one the page's Slurry Model list shows.
#include <gtest/gtest.h>

#include <string>

#include "app/MDI_Form.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/fluids/CViscosityModel.h"
#include "platform/ui/Harness.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/SystemPropertiesForm.h"

using ui::test::User;

namespace {

class StoredFluidSlurryInput : public RunningProgramFixture {
 protected:
  StoredFluidSlurryInput() : RunningProgramFixture("stored-fluid-slurry-input") {}
};

// Sand added to the stored water of an example: the Slurry Model list is there to show the
// settling slurry model the solids choose, and OK stores that model.
TEST_F(StoredFluidSlurryInput, SandAddedToAStoredFluidStoresTheSettlingSlurryModel) {
  OpenShippedExample("Gravity Fed Network.qrl");
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  int shownModel = -1;
  bool listShown = false;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_TRUE(f.OPT_SlurryType[2].value());
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SlurryCalcMethod[1]);
    u.click(f.OPT_SolidSource[1]);
    u.select(f.CMB_SlurryConcType, "Volume Fraction");
    u.select(f.CMB_SolidConcentrationUnits, "Percent");
    u.type(f.TXT_SolidAmount, "10");
    u.select(f.CMB_SolidDensityUnits, "kg/m3");
    u.type(f.TXT_SolidDensity, "2650");
    u.select(f.CMB_SolidD50Units, "mm");
    u.type(f.TXT_SolidD50, "0.2");
    u.type(f.TXT_SolidM, "1");
    listShown = f.CMB_SlurryModel.visible();
    shownModel = static_cast<int>(f.CMB_SlurryModel.itemData(f.CMB_SlurryModel.listIndex()));
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_TRUE(listShown) << "the Slurry Data page shows no Slurry Model list";
  EXPECT_EQ(shownModel, 5);
  const SysPropsData& sp = COMPDATA::SysProps;
  ASSERT_EQ(sp.SlurryType, 3);
  ASSERT_TRUE(sp.ViscosityModel);
  EXPECT_EQ(sp.ViscosityModel->ViscosityModel(), 5) << "sand stored with a viscosity model other than the settling slurry";

  // Opened again, the list shows the stored model, and OK without a change keeps it.
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    shownModel = static_cast<int>(f.CMB_SlurryModel.itemData(f.CMB_SlurryModel.listIndex()));
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(shownModel, 5);
  ASSERT_TRUE(COMPDATA::SysProps.ViscosityModel);
  EXPECT_EQ(COMPDATA::SysProps.ViscosityModel->ViscosityModel(), 5);
}


// A new model that takes a plain library water in the advanced input, with no solids added: the
// Slurry Model list shows the Newtonian model for no solids, and OK stores that model.
TEST_F(StoredFluidSlurryInput, AdvancedInputWithoutSolidsStoresTheNewtonianModel) {
  main->Dispatch(1001);
  ASSERT_EQ(WORKMOD::GetSlurryModelMode(), 2);
  int shownModel = -1;
  h.onModal<SystemPropertiesForm>([&](SystemPropertiesForm& f, User& u) {
    ASSERT_TRUE(f.OPT_SlurryType[1].value());
    u.click(f.OPT_SlurryType[2]);
    u.click(f.OPT_Database[SystemPropertiesForm::kLibrary]);
    u.click(f.BTN_Add);
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "70");
    u.selectTab(f.SSTab, 1);
    u.click(f.OPT_SolidSource[1]);
    u.click(f.OPT_SolidSource[0]);
    shownModel = static_cast<int>(f.CMB_SlurryModel.itemData(f.CMB_SlurryModel.listIndex()));
    u.click(f.BTN_OK);
  });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_EQ(shownModel, 0);
  const SysPropsData& sp = COMPDATA::SysProps;
  ASSERT_EQ(sp.SlurryType, 3);
  ASSERT_TRUE(sp.ViscosityModel);
  EXPECT_EQ(sp.ViscosityModel->ViscosityModel(), 0) << "water without solids stored as a settling slurry";
}

}  // namespace
