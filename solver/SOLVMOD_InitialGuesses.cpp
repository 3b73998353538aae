// The solved flows, pressures and temperatures written back as the initial guesses of the
// pipes and junctions, in the units the input preferences choose.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CModelFileHost.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"

namespace SOLVMOD {

// Turns each pipe's solved flow, then each junction's stagnation pressure and temperature, from
// solver units into the preferred units and stores them as the guesses InitializeModel reads at
// the next start. With force set, the optimization level is not looked at and the model is neither
// saved nor marked as changed.
void SetInitialGuessesFromResults(bool force) {
  // An optimization (continuous or discrete) keeps the user's guesses unless the transfer is
  // asked for by itself.
  if (!force && Optimization::OptControl.OptimizationLevel >= 4) return;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  const bool massFlow = prefs.FlowRateType != 0;
  const std::string flowUnits = prefs.PreferredUnits[massFlow ? Units::kMassFlow : Units::kVolFlow];
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe& pipe = PipeRef(p);
    // Type and units must change together with the value: GuessedLegFlow picks its conversion by
    // the type, and 2 would mean a velocity.
    pipe.InitialFlowType = massFlow ? 1 : 0;
    pipe.InitialFlowUnits = flowUnits;
    if (massFlow) {
      const double factor = Units::MassFlowToLbmPerSecFactor(flowUnits);
      // The factor leads to lbm/s, so dividing goes back: 10 lbm/s at a factor of 0.5 is stored as
      // 20. A zero factor stores 0.
      pipe.InitialFlow = factor != 0.0 ? pipe.OutputFlowPipe / factor : 0.0;
    } else {
      const double factor = Units::VolFlowToCfsFactor(flowUnits);
      const double rho = pipe.rho();
      // Solved flows are mass flows, so density comes out first: 124.8 lbm/s at 62.4 lbm/ft3 is 2
      // ft3/s before the unit factor.
      pipe.InitialFlow = factor != 0.0 && rho > 0.0 ? pipe.OutputFlowPipe / rho / factor : 0.0;
    }
  }
  const bool pressure = prefs.HGLPressure != 0;
  const std::string pressureUnits = prefs.PreferredUnits[pressure ? Units::kPressure : Units::kLength];
  const std::string temperatureUnits = prefs.PreferredUnits[Units::kTemperature];
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = JctRef(j);
    jct.InitialPressureType = pressure ? 1 : 0;
    jct.InitialPressureUnits = pressureUnits;
    if (pressure) {
      jct.InitialPressure = Units::ConvertPressure(static_cast<float>(jct.OutputPressureStag), "psia", pressureUnits);
    } else {
      const double feet = Units::LengthToFeetFactor(pressureUnits);
      // Gauge pressure becomes feet of the first pipe's fluid above the junction: 10 psi at 2.31
      // ft per psi and elevation 100 gives 123.1 ft.
      const double head = (jct.OutputPressureStag - AtmPressure) * PressureToHeadFactor(jct.PipeIndex(1), Gravity) +
                          jct.JctElevation(1);
      jct.InitialPressure = feet != 0.0 ? head / feet : 0.0;
    }
    jct.InitialTemperatureUnits = temperatureUnits;
    // Clamping comes before the conversion because the limits apply in the solver's own
    // temperature unit.
    jct.InitialTemperature =
        Units::ConvertTemperature(static_cast<float>(ClampTemperature(jct.OutputTemperatureStag)), "", temperatureUnits);
  }
  if (force) return;
  if (COMPDATA::OutputControl.SaveModelAfterTransfer != 0) {
    std::int16_t result = 0;
    ModelFile::Host().SaveModel(result);
  } else {
    // The guesses now differ from the stored model, so it counts as unsaved.
    GLOBAL::DataSaved = false;
  }
}

}  // namespace SOLVMOD
