// Defaults and copies of the system properties record.
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"

namespace COMPDATA {

void SetDefaultFluidRecord(SysPropsData& record) { record = SysPropsData{}; }

void CopySysProps(const SysPropsData& from, SysPropsData& to) {
  if (&from == &to) return;
  SysPropsData copy;
  copy.AtmPressurePsia = from.AtmPressurePsia;
  copy.AtmPressureUnits = from.AtmPressureUnits;
  for (int i = 1; i <= from.NumFluids; ++i) {
    auto fluid = std::make_unique<CFluid>();
    if (const CFluid* source = from.Fluid(i)) fluid->CopyMeFromFluidData(*source);
    copy.AddFluid(std::move(fluid));
  }
  copy.PropertyVariation = from.PropertyVariation;
  copy.SteamPhase = from.SteamPhase;
  copy.FluidDensity = from.FluidDensity;
  copy.FluidDensityUnits = from.FluidDensityUnits;
  copy.FluidViscosity = from.FluidViscosity;
  copy.FluidViscosityUnits = from.FluidViscosityUnits;
  copy.AtmPressure = from.AtmPressure;
  copy.FluidTemperature = from.FluidTemperature;
  copy.FluidTemperatureUnits = from.FluidTemperatureUnits;
  copy.Gravity = from.Gravity;
  copy.SlurryMethod = from.SlurryMethod;
  if (from.ViscosityModel) copy.ViscosityModel->CopyMeFrom(*from.ViscosityModel);
  copy.ChempakAccuracy = from.ChempakAccuracy;
  copy.ChempakFractionBasis = from.ChempakFractionBasis;
  copy.AlwaysUseConstantDensity = from.AlwaysUseConstantDensity;
  copy.ReTransLam = from.ReTransLam;
  copy.ReTransTurb = from.ReTransTurb;
  copy.NonnewtonianCorrect = from.NonnewtonianCorrect;
  copy.NonnewtonianCorrectMethod = from.NonnewtonianCorrectMethod;
  copy.FractionUnitsType = from.FractionUnitsType;
  copy.InterpolationType = from.InterpolationType;
  copy.SystemPressure = from.SystemPressure;
  copy.SystemPressureUnits = from.SystemPressureUnits;
  copy.FluidVaporPressure = from.FluidVaporPressure;
  copy.FluidVaporPressureUnits = from.FluidVaporPressureUnits;
  copy.SlurryType = from.SlurryType;
  copy.CustomFluid = from.CustomFluid;
  to = std::move(copy);
}

}  // namespace COMPDATA
