// The unit weight to density conversion window, against densities worked out by hand, and its
// hand-back to the curve-fit window's material density.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "common/CommonMessages.h"
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "common/windows/WeightDensityConversionForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CPipeMaterial.h"
#include "platform/ui/Harness.h"

namespace {

using ui::test::Harness;
using ui::test::User;

class WeightDensityConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::RouteCommonMessageBoxes();
    Units::InitUnitFamilies();
    COMPDATA::InputPrefs = InputPrefsData{};
  }
  void TearDown() override { h.verifyAllConsumed(); }
  static void Enter(WeightDensityConversionForm& f, User& u, const char* id, const char* od, const char* weight) {
    u.select(f.CMB_DiameterUnits, "feet");
    u.select(f.CMB_UnitWeightUnits, "lbm/ft");
    u.type(f.TXT_ID, id);
    u.type(f.TXT_OD, od);
    u.type(f.TXT_UnitWeight, weight);
  }
  Harness h;
};

TEST_F(WeightDensityConversion, DensityFromDiametersAndWeightPerLength) {
  WeightDensityConversionForm f(h);
  f.show();
  User& u = h.user();
  EXPECT_FALSE(f.BTN_Convert.enabled());
  EXPECT_FALSE(f.BTN_OK.enabled());
  u.select(f.CMB_DensityUnits, "lbm/ft3");
  // A box that does not read as a number above zero keeps the button disabled.
  Enter(f, u, "0.5", "0.6", "heavy");
  EXPECT_FALSE(f.BTN_Convert.enabled());
  u.type(f.TXT_UnitWeight, "10");
  ASSERT_TRUE(f.BTN_Convert.enabled());
  u.click(f.BTN_Convert);
  // 10 lbm/ft over pi/4 (0.36 - 0.25) ft2 = 115.749 lbm/ft3.
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_MaterialDensity.text()), 115.749, 0.01);
  EXPECT_TRUE(f.BTN_OK.enabled());
  // Another density unit converts the shown density at once: 115.749 x 16.01846 kg/m3.
  u.select(f.CMB_DensityUnits, "kg/m3");
  EXPECT_NEAR(CommonNumbers::ParseSingleValue(f.TXT_MaterialDensity.text()), 1854.12, 0.2);
  // Any other change empties the density, and with it OK.
  u.select(f.CMB_DiameterUnits, "inches");
  EXPECT_EQ(f.TXT_MaterialDensity.text(), "");
  EXPECT_FALSE(f.BTN_OK.enabled());
  // Equal diameters are refused.
  u.type(f.TXT_OD, "0.5");
  h.expectMessage("Pipe Outside Diameter must be greater than the Inside Diameter.", ui::MsgOK);
  u.click(f.BTN_Convert);
  EXPECT_EQ(f.TXT_MaterialDensity.text(), "");
  f.unload(ui::FromCode);
}

TEST_F(WeightDensityConversion, CurveFitWindowTakesTheDensityUnlessCancelled) {
  CPipeMaterial material;
  material.Geometry = 0;
  material.Properties.TemperatureUnits = "deg. F";
  CurveFitConfigurationForm w(h);
  w.load();
  h.onModal<CurveFitConfigurationForm>([&](CurveFitConfigurationForm& cf, User& u) {
    u.selectTab(cf.TAB_Data, 1);
    ASSERT_TRUE(cf.BTN_DensityConversion.enabled());
    u.type(cf.TXT_MaterialDensity, "400");
    h.onModal<WeightDensityConversionForm>([](WeightDensityConversionForm& f, User& u) {
      Enter(f, u, "0.5", "0.6", "10");
      u.select(f.CMB_DensityUnits, "lbm/ft3");
      u.click(f.BTN_Convert);
      u.click(f.BTN_Cancel);
    });
    u.click(cf.BTN_DensityConversion);
    EXPECT_EQ(cf.TXT_MaterialDensity.text(), "400");
    h.onModal<WeightDensityConversionForm>([](WeightDensityConversionForm& f, User& u) {
      Enter(f, u, "0.5", "0.6", "10");
      u.select(f.CMB_DensityUnits, "kg/m3");
      u.click(f.BTN_Convert);
      u.click(f.BTN_OK);
    });
    u.click(cf.BTN_DensityConversion);
    EXPECT_NEAR(CommonNumbers::ParseSingleValue(cf.TXT_MaterialDensity.text()), 1854.12, 0.2);
    EXPECT_EQ(cf.CMB_MaterialDensityUnits.text(), "kg/m3");
    u.click(cf.BTN_Cancel);
  });
  w.ShowPipeMaterialData(nullptr, material);
}

}  // namespace
