// Slurry values of a pipe: metric sizes and the settling quantities of its fluid's solid.
#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CSolids.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"

namespace {
// kg/m3 to lbm/ft3, then specific gravity against water at 62.375 lbm/ft3.
constexpr double kKgPerM3ToLbmPerFt3 = 0.06242796548856326;
constexpr double kWaterLbmPerFt3 = 62.375;

float SpecificGravity(float kgPerM3) {
  return static_cast<float>(kgPerM3 * kKgPerM3ToLbmPerFt3 / kWaterLbmPerFt3);
}
}  // namespace

void CPipe::SetSolidInformation() {
  if (WORKMOD::GetSlurryModelMode() == 0) return;
  const float toMeters = Units::FeetToLengthFactor("meters");
  LengthTotalMeters = lengthTotalFeet_ * toMeters;
  IDMeters = static_cast<float>(IDFeet(3)) * toMeters;
  epsMeters = eps_ * toMeters;

  if (FluidIndex == 0) FluidIndex = 1;
  const auto& fluids = COMPDATA::SysProps.Fluids;
  const CFluid* fluid = FluidIndex > 0 && FluidIndex < static_cast<std::int16_t>(fluids.size())
                            ? fluids[static_cast<std::size_t>(FluidIndex)].get()
                            : nullptr;
  const CSolids* solid = fluid ? fluid->FluidSolid() : nullptr;

  cosh60d50D = cosh60d85D = sigma = Mwac = SolidsDensityRatioFunction = 0.0f;
  if (solid && fluid->NumSolidsAdded != 0) {
    switch (COMPDATA::SysProps.SlurryMethod) {
      case 0:
        Mwac = 1.7f;
        break;
      case 1:
        Mwac = solid->MExponent;
        break;
      case 2: {
        const double d50 = solid->d50Meters();
        const double d85 = solid->d85Meters();
        if (IDMeters > 0.0f) {
          cosh60d50D = static_cast<float>(std::cosh(60.0 * d50 / IDMeters));
          cosh60d85D = static_cast<float>(std::cosh(60.0 * d85 / IDMeters));
        }
        const float m = solid->MExponent;
        if (m < COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) {
          Mwac = 1.0f;
        } else if (m < -1.5f) {
          Mwac = d85 > 0.0 && d50 > 0.0 ? static_cast<float>(std::log(d85 / d50)) : 1.0f;
        } else if (m < -0.5f) {
          const double denominator = static_cast<double>(fluid->w50) * cosh60d50D;
          const double ratio = denominator != 0.0 ? fluid->w85 * static_cast<double>(cosh60d85D) / denominator : 0.0;
          // Without settling velocities there is no spread: sigma stays 0.
          sigma = ratio > 0.0 ? static_cast<float>(std::log10(ratio)) : 0.0f;
          Mwac = static_cast<float>(1.0 / std::sqrt(0.25 + 13.0 * static_cast<double>(sigma) * sigma));
          Mwac = std::clamp(Mwac, 0.25f, 1.7f);
        } else {
          Mwac = m;
        }
        break;
      }
      default:
        break;
    }
    SolidsDensityRatioFunction =
        fluid->DensityPureFluid != 0.0f ? fluid->DensityMixture / fluid->DensityPureFluid - 1.0f : 0.0f;
  }

  SLROutput_M = Mwac;
  SLROutput_d50 = SLROutput_d85 = SLROutput_Cvd = 0.0f;
  if (solid && PipeText::IsSpecified(solid->d50d85Units())) {
    if (solid->d50() > 0.0f) SLROutput_d50 = solid->d50Meters() * 1000.0f;
    if (solid->d85() > 0.0f) SLROutput_d85 = solid->d85Meters() * 1000.0f;
  }
  if (!fluid) return;
  SLROutput_Vt50 = fluid->Vt50;
  SLROutput_Cd50 = fluid->Cd50;
  SLROutput_Vt85 = fluid->Vt85;
  SLROutput_Cd85 = fluid->Cd85;
  SLROutput_Sm = SpecificGravity(fluid->DensityMixture);
  SLROutput_Sf = SpecificGravity(fluid->DensityPureFluid);
  SLROutput_Ss = SpecificGravity(fluid->DensitySolids);
  SLROutput_Cvd = fluid->SolidVolFraction;
}
