// The library fluid "Water at 1 atm" of the standard database, fitted from the program's own
// water equations: its fits and tables against those equations.
//
// With RUREVUV_PRINT_WATER_TABLE set, the test prints the table from which the database
// generator (scripts/data/make_database.py, WATER_1ATM) fits the fluid.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/AppFolders.h"
#include "common/COMMON.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "tests/support/ProjectFixture.h"

namespace {

constexpr double kAtmPsia = 14.69595;

struct WaterPoint {
  double density, viscosity, vaporPressure, specificHeat, conductivity;  // lbm/ft3, cP, psia, Btu/lbm-R, Btu/hr-ft-R
};

// Liquid water at 1 atm and a temperature in deg. F from the water and steam equations.
WaterPoint WaterAt(double fahrenheit) {
  const double rankine = fahrenheit + 459.67;
  auto liquid = [&](int code) { return FLUID::GetSteamProperty(1, 2, code, kAtmPsia, rankine, 0, false, 0); };
  WaterPoint w{};
  w.density = liquid(4);
  w.viscosity = liquid(13) * Units::ViscosityToBaseFactor("lbm/s-ft") * Units::BaseToViscosityFactor("centipoise");
  w.vaporPressure = FLUID::GetSteamProperty(2, 9, 1, rankine, 0.0, 0, false, 0);
  w.specificHeat = liquid(14);
  w.conductivity = liquid(12);
  return w;
}

class WaterLibraryFluid : public ProjectFixture {};

TEST_F(WaterLibraryFluid, FitsFollowTheWaterEquations) {
  if (std::getenv("RUREVUV_PRINT_WATER_TABLE") != nullptr) {
    std::printf("WATER_1ATM = [\n");
    for (int f = 32; f <= 212; f += 10) {
      const double t = f;  // at 212 deg. F the liquid is saturated (boiling at 211.95 deg. F)
      const WaterPoint w = WaterAt(t);
      std::printf("    (%g, %.7g, %.7g, %.7g, %.7g, %.7g),\n", t, w.density, w.viscosity, w.vaporPressure,
                  w.specificHeat, w.conductivity);
    }
    std::printf("]\n");
  }

  // The standard connections: number 1 is the shipped database in the program folder.
  CUSTOM::ReadDatabaseList();
  ASSERT_NE(COMPDATA::Connection(1), nullptr);
  ASSERT_NE(COMPDATA::Connection(1)->FileName.find("Rurevuv7.dat"), std::string::npos);
  CFluid water;
  water.FluidName = "Water at 1 atm";
  water.DBSourceNum = 1;
  std::int16_t errFlag = -1;
  water.SetUpCustomData(errFlag);
  ASSERT_EQ(errFlag, 0);
  EXPECT_EQ(water.TemperatureUnits, "deg. F");
  EXPECT_EQ(water.DensityUnits, "lbm/ft3");
  EXPECT_EQ(water.ViscosityUnits, "centipoise");
  EXPECT_EQ(water.VaporPressureUnits, "psia");

  // Between the table's points and at them; the fits hold to a small fraction.
  for (double f = 32.0; f <= 211.0; f += 7.5) {
    const WaterPoint w = WaterAt(f);
    const float x = static_cast<float>(f);
    EXPECT_NEAR(water.GetDensityValue(x, false), w.density, w.density * 2e-4) << f;
    EXPECT_NEAR(water.GetViscosityValue(x, false), w.viscosity, w.viscosity * 0.02) << f;
    EXPECT_NEAR(water.GetVaporPressureValue(x), w.vaporPressure, w.vaporPressure * 0.05) << f;
    EXPECT_NEAR(water.GetSpecificHeatValue(x, false), w.specificHeat, w.specificHeat * 1e-3) << f;
    EXPECT_NEAR(water.GetThermalConductivityValue(x, false), w.conductivity, w.conductivity * 2e-3) << f;
  }
  // Independent check values at 68 deg. F (20 deg. C): 998.2 kg/m3, 1.002 cP, 2.339 kPa.
  EXPECT_NEAR(water.GetDensityValue(68.0f, false), 998.2 * 0.06242796, 0.01);
  EXPECT_NEAR(water.GetViscosityValue(68.0f, false), 1.002, 0.01);
  EXPECT_NEAR(water.GetVaporPressureValue(68.0f), 2.339 / 6.894757, 0.005);
}

}  // namespace
