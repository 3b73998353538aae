// Slurry values of a pipe: metric sizes and the settling quantities of its fluid's solid.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

namespace {
// The slurry values of each fluid (by fluid index) that the pipes read while no fluid of the
// model has solids, and whether that is so. Before the first slurry set-up the pipes hold their
// own, as they do whenever a fluid has solids.
struct SharedSlurry {
  bool byFluid = false;
  std::vector<CPipe::SlurryValues> fluids;
};

SharedSlurry& Shared() {
  static SharedSlurry shared;
  return shared;
}
}  // namespace

const CPipe::SlurryValues& CPipe::Slurry() const {
  static const SlurryValues none;
  if (slurry_) return *slurry_;
  const SharedSlurry& shared = Shared();
  if (shared.byFluid && FluidIndex > 0 && static_cast<std::size_t>(FluidIndex) < shared.fluids.size())
    return shared.fluids[static_cast<std::size_t>(FluidIndex)];
  return none;
}

CPipe::SlurryValues& CPipe::EditSlurry() {
  if (!slurry_) slurry_ = std::make_unique<SlurryValues>();
  return *slurry_;
}

bool CPipe::PipesHoldSlurryValues() { return !Shared().byFluid; }

void CPipe::ForgetFluidSlurryValues() { Shared() = SharedSlurry{}; }

CPipe::SlurryOfPipes CPipe::SetSolidInformationOfModel() {
  SharedSlurry& shared = Shared();
  if (WORKMOD::GetSlurryModelMode() == 0) {
    ForgetFluidSlurryValues();
    return SlurryOfPipes::kNone;
  }
  const auto& fluids = COMPDATA::SysProps.Fluids;
  const bool solids = std::any_of(fluids.begin(), fluids.end(), [](const std::unique_ptr<CFluid>& fluid) {
    return fluid != nullptr && (fluid->NumSolidsAdded != 0 || fluid->SolidVolFraction > 0.0f);
  });
  shared.byFluid = !solids;
  if (solids) {
    shared.fluids.clear();
    return SlurryOfPipes::kOwn;
  }
  // Without solids a pipe's values are those of its fluid, sizes aside (which only the settling
  // of solids reads). Each fluid's are made afresh, in place where the list has the fluids' size
  // already (its entry 0, of no fluid, is never written).
  if (shared.fluids.size() != fluids.size()) {
    shared.fluids.clear();
    shared.fluids.resize(fluids.size());
  }
  for (std::size_t f = 1; f < fluids.size(); ++f) {
    shared.fluids[f] = SlurryValues{};
    FillSlurryValues(shared.fluids[f], static_cast<std::int16_t>(f), 0.0f, 0.0f, 0.0f);
  }
  return SlurryOfPipes::kFluids;
}

void CPipe::SetSolidInformationOfPipes(const std::vector<std::unique_ptr<CPipe>>& pipes) {
  SetSolidInformationOfPipes(pipes, SetSolidInformationOfModel());
}

void CPipe::SetSolidInformationOfPipes(const std::vector<std::unique_ptr<CPipe>>& pipes, SlurryOfPipes slurry,
                                       std::size_t first) {
  if (slurry == SlurryOfPipes::kNone) return;
  // The list's entry 0 is no pipe.
  const std::unique_ptr<CPipe>* const end = pipes.data() + pipes.size();
  for (const std::unique_ptr<CPipe>* at = first >= pipes.size() ? end : pipes.data() + std::max<std::size_t>(first, 1);
       at != end; ++at) {
    CPipe* pipe = at->get();
    if (!pipe) continue;
    if (slurry == SlurryOfPipes::kOwn) {
      pipe->SetSolidInformation();
    } else {
      pipe->TakeFluidSlurryValues();
    }
  }
}

void CPipe::SetSolidInformation() {
  if (WORKMOD::GetSlurryModelMode() == 0) return;
  if (FluidIndex == 0) FluidIndex = 1;
  FillSlurryValues(EditSlurry(), FluidIndex, lengthTotalFeet_, static_cast<float>(IDFeet(3)), eps_);
}

void CPipe::FillSlurryValues(SlurryValues& s, std::int16_t fluidIndex, float lengthFeet, float idFeet,
                             float epsFeet) {
  // The table's factor of a constant name: looked up once for every pipe and fluid of every run.
  static const float toMeters = Units::FeetToLengthFactor("meters");
  s.LengthTotalMeters = lengthFeet * toMeters;
  s.IDMeters = idFeet * toMeters;
  s.epsMeters = epsFeet * toMeters;

  const auto& fluids = COMPDATA::SysProps.Fluids;
  const CFluid* fluid = fluidIndex > 0 && fluidIndex < static_cast<std::int16_t>(fluids.size())
                            ? fluids[static_cast<std::size_t>(fluidIndex)].get()
                            : nullptr;
  const CSolids* solid = fluid ? fluid->FluidSolid() : nullptr;

  s.cosh60d50D = s.cosh60d85D = s.sigma = s.Mwac = s.SolidsDensityRatioFunction = 0.0f;
  if (solid && fluid->NumSolidsAdded != 0) {
    switch (COMPDATA::SysProps.SlurryMethod) {
      case 0:
        s.Mwac = 1.7f;
        break;
      case 1:
        s.Mwac = solid->MExponent;
        break;
      case 2: {
        const double d50 = solid->d50Meters();
        const double d85 = solid->d85Meters();
        if (s.IDMeters > 0.0f) {
          s.cosh60d50D = static_cast<float>(std::cosh(60.0 * d50 / s.IDMeters));
          s.cosh60d85D = static_cast<float>(std::cosh(60.0 * d85 / s.IDMeters));
        }
        const float m = solid->MExponent;
        if (m < COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) {
          s.Mwac = 1.0f;
        } else if (m < -1.5f) {
          s.Mwac = d85 > 0.0 && d50 > 0.0 ? static_cast<float>(std::log(d85 / d50)) : 1.0f;
        } else if (m < -0.5f) {
          const double denominator = static_cast<double>(fluid->w50) * s.cosh60d50D;
          const double ratio = denominator != 0.0 ? fluid->w85 * static_cast<double>(s.cosh60d85D) / denominator : 0.0;
          // Without settling velocities there is no spread: sigma stays 0.
          s.sigma = ratio > 0.0 ? static_cast<float>(std::log10(ratio)) : 0.0f;
          s.Mwac = static_cast<float>(1.0 / std::sqrt(0.25 + 13.0 * static_cast<double>(s.sigma) * s.sigma));
          s.Mwac = std::clamp(s.Mwac, 0.25f, 1.7f);
        } else {
          s.Mwac = m;
        }
        break;
      }
      default:
        break;
    }
    s.SolidsDensityRatioFunction =
        fluid->DensityPureFluid != 0.0f ? fluid->DensityMixture / fluid->DensityPureFluid - 1.0f : 0.0f;
  }

  s.SLROutput_M = s.Mwac;
  s.SLROutput_d50 = s.SLROutput_d85 = s.SLROutput_Cvd = 0.0f;
  if (solid && PipeText::IsSpecified(solid->d50d85Units())) {
    if (solid->d50() > 0.0f) s.SLROutput_d50 = solid->d50Meters() * 1000.0f;
    if (solid->d85() > 0.0f) s.SLROutput_d85 = solid->d85Meters() * 1000.0f;
  }
  if (!fluid) return;
  s.SLROutput_Vt50 = fluid->Vt50;
  s.SLROutput_Cd50 = fluid->Cd50;
  s.SLROutput_Vt85 = fluid->Vt85;
  s.SLROutput_Cd85 = fluid->Cd85;
  s.SLROutput_Sm = SpecificGravity(fluid->DensityMixture);
  s.SLROutput_Sf = SpecificGravity(fluid->DensityPureFluid);
  s.SLROutput_Ss = SpecificGravity(fluid->DensitySolids);
  s.SLROutput_Cvd = fluid->SolidVolFraction;
}
