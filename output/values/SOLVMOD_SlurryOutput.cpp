// Slurry pipe result getter: concentrations, densities, gradients, velocities, particle sizes,
// flows of solids and liquid, energy use and delivered solids of pipes carrying a settling
// slurry. Without the convert flag the values stay in the units of the slurry calculation.
#include <algorithm>
#include <cmath>

#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/fluids/CFluid.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_OutputFrame.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

using OutputFrame::IsSpecial;
using OutputFrame::NoSolution;
using OutputFrame::NotApplicable;

double SlurryFactor(std::int32_t id, const std::string& units) {
  const auto velocityMps = [&] {
    return static_cast<double>(Units::VelocityToFpsFactor("meters/sec")) * Units::FpsToVelocityFactor(units);
  };
  switch (id) {
    case 2: case 3: return Units::DecimalToPercentFactor(units);
    case 4: case 6:
      return static_cast<double>(Units::DensityToLbmPerFt3Factor("S.G. water")) * Units::LbmPerFt3ToDensityFactor(units);
    case 5: return static_cast<double>(Units::DensityToLbmPerFt3Factor("kg/m3")) * Units::LbmPerFt3ToDensityFactor(units);
    case 7: case 8: case 9: case 41: case 45: return Units::BaseToHeadGradientFactor(units);
    case 10: return Units::BaseToViscosityFactor(units);
    case 11: return static_cast<double>(Units::ViscosityToBaseFactor("Pa-sec")) * Units::BaseToViscosityFactor(units);
    case 16: case 17: return static_cast<double>(Units::LengthToFeetFactor("mm")) * Units::FeetToLengthFactor(units);
    case 12: case 13: case 14: case 48: return velocityMps();
    case 23: case 40: case 44: return Units::FpsToVelocityFactor(units);
    case 42: case 46: case 27: case 28: case 29: return Units::CfsToVolFlowFactor(units);
    case 43: case 47: case 24: case 25: case 26: return Units::LbmPerSecToMassFlowFactor(units);
    case 18: case 19: case 20: return Units::FeetToLengthFactor(units);
    case 22: return Units::PsidToPressureDiffFactor(units);
    case 39: return Units::DecimalToSecFactor(units);
    case 33: return Units::LbmToMassFactor(units);
    default: return 1.0;
  }
}

bool IsSlurryParam(std::int32_t id) { return id >= 2 && id <= 49 && id != 21; }

// The live value of pipe p; false leaves the element as it was.
double LiveSlurryValue(std::int16_t p, std::int32_t id, double f, std::int32_t timeStep) {
  const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
  const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe.FluidIndex);
  const bool solved = pipe.SolutionStatus == 0;
  const bool solids = fluid != nullptr && fluid->NumSolidsAdded != 0;
  const std::int16_t method = COMPDATA::SysProps.SlurryMethod;
  const bool notMinimal = method == 1 || method == 2;
  const bool detailed = method == 2;
  const double m = pipe.OutputFlowPipe;
  const double rho = pipe.rho();
  const double area = pipe.Area(3);
  const double na = NotApplicable();
  const double noSolution = NoSolution();
  // The tests of a row in their order: the first that fails decides the element.
  auto need = [&](bool s, bool nm, bool d, bool sol) -> double {
    if (s && !solved) return noSolution;
    if (nm && !notMinimal) return na;
    if (d && !detailed) return na;
    if (sol && !solids) return na;
    return 0.0;
  };
  auto gate = [&](bool s, bool nm, bool d, bool sol, auto value) -> double {
    const double failed = need(s, nm, d, sol);
    return failed != 0.0 ? failed : static_cast<double>(value());
  };
  const double volFraction = fluid != nullptr ? fluid->SolidVolFraction : 0.0;
  const double massFraction = fluid != nullptr ? fluid->SolidMassFraction : 0.0;
  switch (id) {
    case 2: return gate(true, false, false, false, [&] { return f * volFraction; });
    case 3: return gate(true, false, false, false, [&] { return f * massFraction; });
    case 4: return gate(true, false, false, false, [&] { return f * pipe.Slurry().SLROutput_Sm; });
    case 5: return gate(true, false, false, true, [&] { return f * fluid->DensitySolids; });
    case 6: return gate(true, false, false, false, [&] { return f * pipe.Slurry().SLROutput_Sf; });
    case 7: return gate(true, false, false, false, [&] { return f * pipe.Slurry().SLROutput_if; });
    case 8: return gate(true, false, false, true, [&] { return f * pipe.Slurry().SLROutput_im; });
    case 9: return gate(true, false, false, true, [&] { return f * pipe.Slurry().SLROutput_jm; });
    case 36: return gate(true, false, false, true, [&] { return pipe.Slurry().SLROutput_imif_SmSf; });
    case 37: return gate(true, false, false, true, [&] { return pipe.Slurry().SLROutput_im - pipe.Slurry().SLROutput_if; });
    case 10: return gate(true, false, false, false, [&] { return f * pipe.mu; });
    case 11: return gate(true, false, false, false, [&] { return f * (fluid != nullptr ? fluid->ViscosityPureFluid : 0.0f); });
    case 15: return gate(true, true, false, true, [&] { return pipe.Slurry().SLROutput_M; });
    case 16: return gate(true, true, false, true, [&] { return f * pipe.Slurry().SLROutput_d50; });
    case 17: return gate(true, true, true, true, [&] { return f * pipe.Slurry().SLROutput_d85; });
    case 32: return gate(true, false, false, false, [&] { return pipe.Slurry().SLROutput_Rew; });
    case 34: return GetPipeFrictionFactor(p, m, 0, -1.0f);
    case 35: return gate(true, false, false, false, [&] { return pipe.Slurry().SLROutput_fw; });
    case 30: {
      const double h = pipe.HToP() != 0.0f ? pipe.OutputRPipe * m * m / pipe.HToP() : 0.0;
      return GetPipeHazenWilliamsC(p, h, m);
    }
    case 12: return gate(true, true, false, true, [&] { return f * pipe.Slurry().SLROutput_V50; });
    case 13: return gate(true, true, true, true, [&] { return f * pipe.Slurry().SLROutput_Vt50; });
    case 14: return gate(true, false, false, true, [&] { return f * pipe.Slurry().SLROutput_Vsm50; });
    case 48: return gate(true, false, false, true, [&] {
      const double vs = GetSlurrySettlingVelocity(p);
      return IsSpecial(vs) ? vs : f * vs;
    });
    case 23: return f * m / (area * rho);
    case 38:
      if (!solids || pipe.Slurry().SLROutput_Vsm50 <= 0.0f) return na;
      return std::abs(m) / (area * rho) / pipe.Slurry().SLROutput_Vsm50 / 3.28084;
    case 49: {
      const double vs = GetSlurrySettlingVelocity(p);
      if (!solids || pipe.Slurry().SLROutput_Vsm50 <= 0.0f || IsSpecial(vs) || vs == 0.0) return na;
      return std::abs(m) / (area * rho) / vs / 3.28084;
    }
    case 40: return gate(false, true, false, true, [&] { return f * GetSlurryVelocityAtMinimumIm(p); });
    case 41: return gate(true, true, false, true, [&] {
      GetSlurryVelocityAtMinimumIm(p);
      return f * pipe.Slurry().SLROutput_ImMin;
    });
    case 42: return gate(false, true, false, true, [&] { return f * GetSlurryVelocityAtMinimumIm(p) * area; });
    case 43:
      if (!notMinimal || m == 0.0) return na;
      return gate(false, false, false, true, [&] { return f * GetSlurryVelocityAtMinimumIm(p) * rho * area; });
    case 44: case 46: case 47: {
      if (!notMinimal || m == 0.0) return na;
      return gate(false, false, false, true, [&] {
        const double v = GetSlurryStandardVelocity(p);
        return id == 44 ? f * v : id == 46 ? f * v * area : f * v * rho * area;
      });
    }
    case 45: return gate(true, true, false, true, [&] {
      GetSlurryStandardVelocity(p);
      return f * pipe.Slurry().SLROutput_JmStandard;
    });
    case 24: return f * m;
    case 25: return gate(false, false, false, true, [&] { return f * m * massFraction; });
    case 26: return gate(false, false, false, true, [&] { return f * m * (1.0 - massFraction); });
    case 27: return f * m / rho;
    case 28: return gate(false, false, false, true, [&] { return f * (m / rho) * volFraction; });
    case 29: return gate(false, false, false, true, [&] { return f * (m / rho) * (1.0 - volFraction); });
    case 18: return f * pipe.IDFeet(0);
    case 19: return gate(true, false, false, false, [&] {
      return f * (solids ? pipe.Slurry().SLROutput_im : pipe.Slurry().SLROutput_if) * pipe.LengthTotalFeet();
    });
    case 20: return gate(true, false, false, true, [&] { return f * pipe.Slurry().SLROutput_jm * pipe.LengthTotalFeet(); });
    case 22: return gate(true, false, false, false, [&] {
      return f * (pipe.OutputRPipe * m * m + GetPipeElevationPressureChange(p));
    });
    case 31: return pipe.NumLengthSegments() <= 1 ? static_cast<double>(pipe.PipeAngle) : noSolution;
    case 39:
      if (!solids || pipe.Slurry().SLROutput_Ss <= 0.0f || pipe.Slurry().SLROutput_Cvd <= 0.0f) return na;
      return f * pipe.Slurry().SLROutput_im / pipe.Slurry().SLROutput_Ss / pipe.Slurry().SLROutput_Cvd;
    case 33: {
      if (JunctionModel::Host().AnalysisType() == 1) return na;
      if (timeStep == 0) return 0.0;
      const double delivered = pipe.OutputSolidMassFlowAcc;
      return IsSpecial(delivered) ? delivered : f * delivered;
    }
    default:
      return na;
  }
}

}  // namespace

void GetPipeSlurryOutputValues(std::int16_t count, const std::vector<std::int16_t>& pipes, std::vector<double>& values,
                               std::int32_t paramId, std::string units, std::int16_t selector, bool convert,
                               std::int32_t timeStep, bool useDisplayedStep) {
  const OutputFrame::StepChoice step = OutputFrame::DecideStep(selector, timeStep, useDisplayedStep, kRequesterOutput);
  const std::int32_t listCount = std::min<std::int32_t>(count, static_cast<std::int32_t>(pipes.size()) - 1);
  const OutputFrame::Range range = OutputFrame::GetRange(selector, OutputFrame::RowCount(27), listCount);
  if (!IsSlurryParam(paramId)) {
    for (std::int32_t i = range.First; i <= range.Last; ++i) OutputFrame::Put(values, i, NotApplicable());
    return;
  }
  const double f = convert ? SlurryFactor(paramId, units) : 1.0;
  for (std::int32_t i = range.First; i <= range.Last; ++i) {
    double stored = 0.0;
    const std::int16_t p = OutputFrame::ResolveListItem(27, selector, i, pipes, paramId, step, stored);
    if (p >= 1 && p <= GLOBAL::NumPipes) {
      OutputFrame::Put(values, i, LiveSlurryValue(p, paramId, f, step.TimeStep));
      continue;
    }
    OutputFrame::Put(values, i, p < 0 || IsSpecial(stored) ? stored : f * stored);
  }
}

}  // namespace SOLVMOD
