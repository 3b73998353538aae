#pragma once
// The System Properties steps that turn a model's fluid into liquid water from the steam tables
// with an energy balance, shared by the heat transfer tests.
#include "platform/ui/Harness.h"
#include "windows/SystemPropertiesForm.h"

namespace test_support {

// Queues System Properties' steps: steam-table water at 60 psia and 150 deg. F, density in
// lbm/ft3, an energy balance for a single fluid, OK.
inline void ChooseSteamWaterWithEnergyBalance(ui::test::Harness& h) {
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, ui::test::User& u) {
    u.click(f.OPT_Database[SystemPropertiesForm::kSteam]);
    u.select(f.CMB_PressureUnits, "psia");
    u.type(f.TXT_Pressure, "60");
    u.select(f.CMB_TemperatureUnits, "deg. F");
    u.type(f.TXT_Temperature, "150");
    u.select(f.CMB_DensityUnits, "lbm/ft3");
    u.click(f.OPT_PropertyVariation[2]);
    u.click(f.BTN_OK);
  });
}

}  // namespace test_support
