// The check made when a scenario loads: database fluids whose data differ from the user's fluid
// database may be updated, kept, or the loading cancelled.
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"

namespace {

// The fluid's properties at the temperature T of its curves, in the units asked for.
struct FluidUpdateProps {
  float density = 0.0f;
  float viscosity = 0.0f;
  float vaporPressure = 0.0f;
  // Stays false when either side names no vapor pressure units; vaporPressure is then left at 0,
  // and the callers store 0 with the units text "None".
  bool hasVaporPressure = false;
};

// Each value is read in the fluid's own units and taken to the target through a common unit,
// lbm/ft3 for density and the base unit for viscosity, so no factor between two arbitrary units is
// needed.
FluidUpdateProps FluidUpdateEvaluate(CFluid& fluid, float temperature, const std::string& densityUnits,
                                     const std::string& viscosityUnits, const std::string& vaporUnits) {
  FluidUpdateProps props;
  props.density = fluid.GetDensityValue(temperature, false) * Units::DensityToLbmPerFt3Factor(fluid.DensityUnits) *
                  Units::LbmPerFt3ToDensityFactor(densityUnits);
  props.viscosity = fluid.GetViscosityValue(temperature, false) * Units::ViscosityToBaseFactor(fluid.ViscosityUnits) *
                    Units::BaseToViscosityFactor(viscosityUnits);
  // Both the target units and the fluid's own units must be specified before the conversion is
  // tried.
  props.hasVaporPressure =
      CommonStrings::IsTextSpecified(vaporUnits) && CommonStrings::IsTextSpecified(fluid.VaporPressureUnits);
  if (props.hasVaporPressure) {
    props.vaporPressure =
        Units::ConvertPressure(fluid.GetVaporPressureValue(temperature), fluid.VaporPressureUnits, vaporUnits);
  }
  return props;
}

// The temperature of the fluid's curves for a temperature in the given units.
float FluidUpdateCurveTemperature(const CFluid& fluid, float temperature, const std::string& units) {
  // A temperature is converted to the fluid's TemperatureUnits when IndependentVariableType is 0;
  // for other kinds the number passes through unchanged.
  return fluid.IndependentVariableType == 0 ? Units::ConvertTemperature(temperature, units, fluid.TemperatureUnits)
                                            : temperature;
}

// 0 update, 1 keep, 2 cancel (also for a box closed with Cancel).
int FluidUpdateAsk(const std::string& names) {
  ui::Backend* backend = ui::CurrentBackend();
  // With no user interface the answer is "keep", so the caller changes nothing.
  if (!backend) return 1;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption("Update Fluids");
  box.SetShowHelp(0);
  box.SetShowRemember(0);
  box.LBL_GeneralOptions.setCaption(
      "The following fluid(s) used in the scenario have different property data than what is currently in the "
      "database:\n\n" +
      names + "\n\nNOTE: Fluid updates should be done in the Base Scenario (or the scenario where the fluid is first "
              "used).");
  // The option's index is the value returned, so the order of the three captions must match the
  // caller's tests for 1 and 2.
  box.NumOptions = 3;
  box.OPT_GeneralOptions[0].setCaption("Update fluid(s) from database");
  box.OPT_GeneralOptions[1].setCaption("Keep using the fluids defined in the model");
  box.OPT_GeneralOptions[2].setCaption("Cancel loading the scenario");
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(false);
  COMMON::Beep();
  // The question is asked under the normal pointer, whatever the loading showed before.
  ui::Services& services = backend->services();
  const ui::MousePointer pointer = services.mousePointer();
  services.setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal);
  services.setMousePointer(pointer);
  // The cancel flag outranks the selected option, and both are read before the form is unloaded. A
  // negative OptChosen, meaning no option, also ends as 2 on return.
  const int chosen = box.CancelProp != 0 ? 2 : box.OptChosen;
  box.unload();
  return chosen < 0 ? 2 : chosen;
}

}  // namespace

// Returns 0 when nothing was changed, -1 when loading is to be cancelled and 1 after an update. A
// first pass finds the differing fluids without altering them, so the user can still refuse; a
// second pass copies the data.
std::int16_t CScenario::CheckScenarioFluids() {
  if (GLOBAL::BatchMode) return 0;
  SysPropsData& sp = COMPDATA::SysProps;
  // Fluids count from 1, so slot 0 is spare: 3 fluids need 4 slots. A 0 left in a slot means that
  // fluid is not to be updated.
  std::vector<std::int16_t> databaseIndex(static_cast<std::size_t>(sp.NumFluids > 0 ? sp.NumFluids : 0) + 1, 0);
  std::vector<std::string> seen;
  std::string names;
  for (int i = 1; i <= sp.NumFluids; ++i) {
    CFluid* fluid = sp.Fluid(i);
    if (!fluid || fluid->FluidType != 1) continue;
    bool met = false;
    for (const std::string& name : seen) met = met || name == fluid->FluidName;
    if (met) continue;
    seen.push_back(fluid->FluidName);
    const std::int16_t k = CUSTOM::FindFluidIndex(fluid->FluidName);
    // A fluid with no usable database entry has nothing to be compared with and is passed over.
    if (k < 1 || static_cast<std::size_t>(k) >= COMPDATA::CustomFluidNames.size() ||
        !COMPDATA::CustomFluidNames[static_cast<std::size_t>(k)]) {
      continue;
    }
    CFluid& database = *COMPDATA::CustomFluidNames[static_cast<std::size_t>(k)];
    std::int16_t errFlag = 0;
    database.SetUpCustomData(errFlag);
    const std::string databaseLine = CommonStrings::ToUpper(database.BuildData(true, true));
    const std::string alias = fluid->FluidNameAlias;
    // The model fluid borrows the database alias while its text is built, so a difference in alias
    // alone does not count. The alias must be put back at once, before the comparison can leave
    // this turn of the loop. Upper-casing both texts removes differences of letter case too.
    fluid->FluidNameAlias = database.FluidNameAlias;
    const std::string modelLine = CommonStrings::ToUpper(fluid->BuildData(true, true));
    fluid->FluidNameAlias = alias;
    if (databaseLine == modelLine) continue;
    databaseIndex[static_cast<std::size_t>(i)] = k;
    names += (names.empty() ? "" : "\n") + fluid->FluidName;
  }
  if (names.empty()) return 0;

  const int choice = FluidUpdateAsk(names);
  if (choice == 2) return -1;
  if (choice == 1) return 0;

  for (int i = 1; i <= sp.NumFluids; ++i) {
    const std::int16_t k = databaseIndex[static_cast<std::size_t>(i)];
    if (k < 1) continue;
    CFluid& fluid = *sp.Fluid(i);
    // The copy would bring the database's alias with it; the model's own alias is kept across it.
    const std::string alias = fluid.FluidNameAlias;
    fluid.CopyMeFromFluidData(*COMPDATA::CustomFluidNames[static_cast<std::size_t>(k)]);
    fluid.FluidNameAlias = alias;
    // The system properties follow the first fluid, so the rest of the loop body is for it alone.
    if (i != 1) continue;
    // Worked out after the copy, because the curve's temperature units are now those of the
    // database data.
    const float t = FluidUpdateCurveTemperature(fluid, sp.FluidTemperature, sp.FluidTemperatureUnits);
    const FluidUpdateProps props =
        FluidUpdateEvaluate(fluid, t, sp.FluidDensityUnits, sp.FluidViscosityUnits, sp.FluidVaporPressureUnits);
    sp.FluidDensity = props.density;
    sp.FluidViscosity = props.viscosity;
    if (props.hasVaporPressure) {
      sp.FluidVaporPressure = props.vaporPressure;
    } else {
      sp.FluidVaporPressure = 0.0f;
      sp.FluidVaporPressureUnits = "None";
    }
    // The limits are compared with t, in the curve's units, while the message quotes the
    // temperature in the user's units. It is a warning: the values stored above stay.
    if (t < fluid.MinTemp || t > fluid.MaxTemp) {
      COMMON::ShowMessage("The system temperature of " + CommonNumbers::NumberToText(sp.FluidTemperature) + " " +
                              sp.FluidTemperatureUnits +
                              " is out of the fluid range. Please update the fluid in System Properties.",
                          COMMON::kMsgExclamation);
    }
  }

  CFluid* first = sp.Fluid(1);
  // Pipes carrying their own properties are evaluated again at their own temperature and in their
  // own units. They are matched to the first fluid by name, ignoring case.
  if (sp.PropertyVariation == 1 && first && first->FluidType == 1) {
    const std::string firstName = CommonStrings::ToUpper(first->FluidName);
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
      if (!pipe || CommonStrings::ToUpper(pipe->FluidName) != firstName) continue;
      const float t = FluidUpdateCurveTemperature(*first, pipe->FluidTemperature, pipe->FluidTemperatureUnits);
      const FluidUpdateProps props = FluidUpdateEvaluate(*first, t, pipe->FluidDensityUnits,
                                                         pipe->FluidViscosityUnits, pipe->FluidVaporPressureUnits);
      pipe->FluidDensity = props.density;
      pipe->FluidViscosity = props.viscosity;
      if (props.hasVaporPressure) {
        pipe->FluidVaporPressure = props.vaporPressure;
      } else {
        pipe->FluidVaporPressure = 0.0f;
        pipe->FluidVaporPressureUnits = "None";
      }
    }
  }
  // Reached after an update; keeping the fluids or cancelling returns earlier and leaves the
  // archives as they were.
  ClearAllArchives();
  return 1;
}
