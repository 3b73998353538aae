// Defaults and copies of the system properties record, and a change of it carried through the
// model.
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"

#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/pipes/CPipe.h"

namespace COMPDATA {

// The caller owns the fluid; SetDefaultFluidRecord passes it on to the record it fills.
std::unique_ptr<CFluid> NewDefaultSystemFluid() {
  auto fluid = std::make_unique<CFluid>();
  fluid->FluidType = 0;
  fluid->FluidName = "Unspecified";
  fluid->FluidNameAlias = "Unspecified";
  return fluid;
}

// A new scenario's system properties: one unspecified fluid, nothing typed yet, 1 atm.
void SetDefaultFluidRecord(SysPropsData& record) {
  // The whole record is replaced first, which drops its former fluids; adding the default fluid
  // before this line would lose it.
  record = SysPropsData{};
  record.AddFluid(NewDefaultSystemFluid());
  record.FractionUnitsType = 1;
  record.InterpolationType = 2;
  record.AtmPressure = 1.0f;
  record.AtmPressureUnits = "atm";
  // Derived from the same 1 atm as the two fields above (about 14.7 psia), so the three must be
  // changed together.
  record.AtmPressurePsia = Units::ConvertPressure(1.0f, "atm", "psia");
  record.SlurryMethod = 2;
}

// Builds a complete record aside and moves it into the target at the end, so the target never
// holds a half-copied state. Fields are listed one by one: a field added to SysPropsData but not
// here would arrive with its default value.
void CopySysProps(const SysPropsData& from, SysPropsData& to) {
  if (&from == &to) return;
  SysPropsData copy;
  copy.AtmPressurePsia = from.AtmPressurePsia;
  copy.AtmPressureUnits = from.AtmPressureUnits;
  // Fluids count from 1. An empty place in the source still adds a blank fluid, so the fluids
  // after it do not move up.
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
  // Copies the contents into the model that a new SysPropsData must already hold; the two records
  // never share one. Without a source model the new record's own stays as created.
  if (from.ViscosityModel) copy.ViscosityModel->CopyMeFrom(*from.ViscosityModel);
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
  copy.FluidDataKind = from.FluidDataKind;
  to = std::move(copy);
}

}  // namespace COMPDATA

// ---- a change of the system properties carried through the model ----


namespace COMPDATA {

// Works on the global SysProps, so the new values must be in place before the call. Solution
// settings come first, then reservoirs, the definition test of all junctions, and last the pipes.
void ApplySystemPropertiesChange() {
  SysPropsData& sp = SysProps;
  CMainWindow* main = CMainWindow::Current();
  // Without a main window the model is still changed and only the check list is left out.
  auto openItem = [main](int item) {
    if (main) main->SetCheckList_Status(item, false);
  };
  if (OUTPUT::IsHeatTransferModel()) {
    if (InputPrefs.FlowRateType == 0) {
      InputPrefs.FlowRateType = 1;
      // The check list item is opened only when the tolerance type does not already match the new
      // input type.
      if (SolutionControl.FlowTolType != 1) openItem(0);
    }
    if (InputPrefs.HGLPressure == 0) {
      InputPrefs.HGLPressure = 1;
      if (SolutionControl.PresTolType != 1) openItem(0);
    }
    SolutionControlData& sc = SolutionControl;
    // The relative tolerance counts unless the type is 0, the absolute one unless it is 1. For
    // example, type 2 with a relative tolerance of 0.001 and an absolute one of 0 meets the second
    // test and becomes type 1 with 0.0001; the 0.001 is replaced too.
    if ((sc.TempRelTol <= 0.0f && sc.TempTolType != 0) || (sc.TempAbsTol <= 0.0f && sc.TempTolType != 1)) {
      sc.TempTolType = 1;
      sc.TempRelTol = 0.0001f;
    }
  }
  const bool variable = sp.PropertyVariation == 1;
  if (variable) {
    // The units text serves as the mark that a density was given; a density of 0 is not tested.
    const bool densityGiven = CommonStrings::IsTextSpecified(sp.FluidDensityUnits);
    bool anyReservoir = false;
    for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i) {
      CJctCommon* jct = GLOBAL::JctList[i].get();
      if (jct == nullptr || jct->JctType != 2) continue;
      CJctReservoir* tank = jct->TypedSlot<CJctReservoir>(2);
      if (tank == nullptr) continue;
      anyReservoir = true;
      if (densityGiven) {
        tank->Density = sp.FluidDensity;
        tank->DensityUnits = sp.FluidDensityUnits;
      } else {
        jct->Defined = false;
      }
    }
    if (anyReservoir && !densityGiven) openItem(3);
  }
  // Must follow the reservoir loop, so that the test sees the densities just handed out.
  for (std::size_t i = 1; i < GLOBAL::JctList.size(); ++i) {
    if (CJctCommon* jct = GLOBAL::JctList[i].get()) jct->IsJctDefined(false, true);
  }
  // The check list follows: a junction that now needs more (a reservoir's temperature under an
  // energy balance) keeps the model from running until it is given.
  if (main) main->SetCheckList_Status(3, AllObjectsDefined());
  if (!variable) return;
  // Entry 0 is the scratch pipe used when scenario lines are merged, so the model's pipes start at
  // 1.
  for (std::size_t i = 1; i < GLOBAL::PipeList.size(); ++i) {
    CPipe* pipe = GLOBAL::PipeList[i].get();
    if (pipe == nullptr) continue;
    // Only gaps are filled: a pipe with units of its own keeps its value. Each property is tested
    // by itself, so a pipe may keep its density and still take the system viscosity. Value and
    // units are set together, or the number would be read in the wrong unit.
    if (CommonStrings::IsTextUnspecified(pipe->FluidDensityUnits)) {
      pipe->FluidDensity = sp.FluidDensity;
      pipe->FluidDensityUnits = CommonStrings::TrimBlanks(sp.FluidDensityUnits);
    }
    if (CommonStrings::IsTextUnspecified(pipe->FluidViscosityUnits)) {
      pipe->FluidViscosity = sp.FluidViscosity;
      pipe->FluidViscosityUnits = CommonStrings::TrimBlanks(sp.FluidViscosityUnits);
    }
    if (CommonStrings::IsTextUnspecified(pipe->FluidVaporPressureUnits)) {
      pipe->FluidVaporPressure = sp.FluidVaporPressure;
      pipe->FluidVaporPressureUnits = CommonStrings::TrimBlanks(sp.FluidVaporPressureUnits);
    }
    // Fluids are numbered from 1, so a pipe without a fluid gets the first one.
    if (pipe->FluidIndex == 0) pipe->FluidIndex = 1;
  }
}

}  // namespace COMPDATA
