// Darcy friction factor and Reynolds number of a pipe for every viscosity and friction model,
// the apparent viscosity of non-Newtonian fluids, and the pipe's design added-loss factor.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"
#include "solver/SOLVMOD_RecordFetch.h"
#include "solver/SOLVMOD_HeldCosting.h"

#include <functional>
#include <utility>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/cpu/Processor.h"
#include "solver/CLegObject.h"
#include "solver/PUMPMod.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <cmath>
#include <limits>
#include <vector>

namespace SOLVMOD {

namespace {

enum FrictionModel : std::int16_t {
  kAbsoluteRoughness = 0, kHazenWilliams = 3, kExplicit = 4, kMIT = 5, kMiller = 6, kFrictionless = 7,
  kResistance = 10
};
enum ViscosityModelCode : std::int16_t {
  kNewtonian = 0, kDuffy = 1, kBrechtHeller = 2, kPowerLaw = 3, kBingham = 4, kSettlingSlurry = 5, kScaleUp = 6
};

constexpr double kG = kGravityConstant;

double Log10(double x) { return std::log(x) / 2.302585; }


// The pipe's density, or the model's constant density when the pipe has none yet.
double PipeDensity(const CPipe& pipe) {
  if (pipe.rho() > 0.0f) return pipe.rho();
  const SysPropsData& sys = COMPDATA::SysProps;
  return static_cast<double>(sys.FluidDensity) * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
}

// The viscosity model in force for a pipe: the system's with constant properties, else the pipe's.
const CViscosityModel* ModelInForce(const CPipe& pipe) {
  if (COMPDATA::SysProps.PropertyVariation == 0) return COMPDATA::SysProps.ViscosityModel.get();
  return &pipe.ViscosityData();
}

// The model whose constants the non-Newtonian correlations read: the system's with constant
// properties, the pipe's with variable properties, none under heat transfer.
const CViscosityModel* ConstantsModel(const CPipe& pipe) {
  switch (COMPDATA::SysProps.PropertyVariation) {
    case 0: return COMPDATA::SysProps.ViscosityModel.get();
    case 1: return &pipe.ViscosityData();
    default: return nullptr;
  }
}

std::int16_t ModelCode(const CPipe& pipe) {
  const CViscosityModel* model = ModelInForce(pipe);
  return model ? model->ViscosityModel() : std::int16_t{kNewtonian};
}

double Velocity(const CPipe& pipe, double massFlow) {
  const double rho = PipeDensity(pipe);
  const double area = pipe.Area(3);
  if (rho <= 0.0 || area <= 0.0) return 0.0;
  return std::fabs(massFlow) / (rho * area);
}

// f = 2 g D dp / (L rho V^2) from a pressure loss in psi over the pipe's length.
double FactorFromPressureLoss(const CPipe& pipe, double dpPsi, double massFlow) {
  const double rho = PipeDensity(pipe);
  const double v = Velocity(pipe, massFlow);
  const double length = pipe.LengthTotalFeet();
  if (v <= 0.0 || length <= 0.0 || rho <= 0.0) return 1.0;
  return 2.0 * (dpPsi / ((1.0 / 12.0) * (1.0 / 12.0))) * kG * pipe.IDFeet(3) / (length * rho * v * v);
}

// A pipe without flow has no slurry friction results.
void ClearSlurryFrictionOutputs(CPipe& pipe) {
  pipe.EditSlurry().SLROutput_Vsm50 = pipe.EditSlurry().SLROutput_Vsm85 = pipe.EditSlurry().SLROutput_V50 = 0.0f;
  pipe.EditSlurry().SLROutput_if = pipe.EditSlurry().SLROutput_im = pipe.EditSlurry().SLROutput_jm = pipe.EditSlurry().SLROutput_imif_SmSf = 0.0f;
  pipe.EditSlurry().SLROutput_Rew = 0.0f;
  pipe.EditSlurry().SLROutput_fw = 1.0f;
}

// Transition and turbulent friction of a Newtonian fluid at a Reynolds number re of at least the
// laminar limit, with the coil's correction (coil: the pipe when it is a coil) and the design
// factor; reT is the Reynolds number the turbulent law was taken at. The turbulent law's factor is
// solved by ColebrookSolved from the explicit start.
double TurbulentFriction(double re, double relRough, const CPipe* coil, double designFactor, double& reT) {
  const SysPropsData& sys = COMPDATA::SysProps;
  reT = re >= sys.ReTransTurb ? re : sys.ReTransTurb;
  ColebrookRoot root;
  double f = ColebrookSolved(reT, relRough, root);
  if (re < sys.ReTransTurb) f = TransitionFactor(re, {sys.ReTransLam, sys.ReTransTurb}, f);
  if (coil && reT > sys.ReTransLam) {
    const double r = coil->Coil_D_Ratio();
    f *= std::pow(reT * r * r, 0.05);
  }
  return f * designFactor;
}

// Laminar, transition and turbulent friction of a Newtonian fluid, before the design factor.
double GeneralFriction(std::int16_t pipeIndex, CPipe& pipe, double massFlow, std::int16_t newtonianFlag, float reIn,
                       double designFactor) {
  const SysPropsData& sys = COMPDATA::SysProps;
  const double re = reIn > 0.0f ? reIn : GetPipeReynoldsNumber(pipeIndex, std::fabs(massFlow), 0);
  if (re < sys.ReTransLam) return re > 0.0 ? designFactor * 64.0 / re : 1.0;
  const double d = pipe.IDFeet(3);
  const double relRough = d > 0.0 ? pipe.eps() / d : 0.0;
  double reT = 0.0;
  const double f = TurbulentFriction(re, relRough, pipe.Geometry() == 3 ? &pipe : nullptr, designFactor, reT);
  if (newtonianFlag == 0 && SlurryFrictionOutputsKept()) {
    pipe.EditSlurry().SLROutput_fw = static_cast<float>(f);
    pipe.EditSlurry().SLROutput_Rew = static_cast<float>(reT);
  }
  return f;
}

// The part of a Hazen-Williams friction factor that does not depend on the flow, kept per pipe
// slot with the design factor, coefficient and diameter it was worked out for: the resistances
// are costed many times per solution, and only the velocity's power then remains to be taken.
struct HazenWilliamsConstant {
  const CPipe* pipe = nullptr;
  double designFactor = 0.0, c = 0.0, d = 0.0;
  double value = 0.0;
};

std::vector<HazenWilliamsConstant>& HazenWilliamsConstants() {
  static std::vector<HazenWilliamsConstant> kept;
  return kept;
}

// The powers HazenWilliamsFlowFree took of the last few coefficients, or diameters, by their
// argument: the pipes of a model mostly share a few of each, and each power is then taken once.
// The oldest entry is given up first.
struct RecentPowers {
  static constexpr int kSize = 8;
  double args[kSize];
  double powers[kSize] = {};
  int next = 0;

  RecentPowers() { std::fill(std::begin(args), std::end(args), std::numeric_limits<double>::quiet_NaN()); }
  double Of(double x, double exponent) {
    for (int i = 0; i < kSize; ++i) {
      if (args[i] == x) return powers[i];
    }
    const int at = next;
    next = (next + 1) % kSize;
    args[at] = x;
    powers[at] = std::pow(x, exponent);
    return powers[at];
  }
};

double HazenWilliamsFlowFree(std::int16_t pipeIndex, const CPipe& pipe, double designFactor, double c, double d) {
  std::vector<HazenWilliamsConstant>& kept = HazenWilliamsConstants();
  auto compute = [&] {
    static RecentPowers coefficients;
    static RecentPowers diameters;
    const double cPower = coefficients.Of(c, -1.8518518518518516);
    const double dPower = diameters.Of(d, -0.16666666666666652);
    return designFactor * std::pow(0.55, -1.0 / 0.54) * 2.0 * kG * cPower * dPower;
  };
  if (pipeIndex < 1 || pipeIndex > GLOBAL::NumPipes) return compute();
  const std::size_t slot = static_cast<std::size_t>(pipeIndex);
  if (kept.size() <= slot) kept.resize(static_cast<std::size_t>(GLOBAL::NumPipes) + 1);
  HazenWilliamsConstant& entry = kept[slot];
  if (entry.pipe != &pipe || entry.designFactor != designFactor || entry.c != c || entry.d != d) {
    entry = {&pipe, designFactor, c, d, compute()};
  }
  return entry.value;
}

double HazenWilliams(std::int16_t pipeIndex, const CPipe& pipe, double massFlow, double designFactor) {
  const double rho = pipe.rho();
  if (rho <= 0.0) return 1.0;
  const double q = massFlow / rho;
  const double area = pipe.Area(3);
  if (q == 0.0 || area <= 0.0) return 1.0;
  const double v = std::fabs(q) / area;
  const double c = pipe.RoughnessSelect(1);
  const double d = pipe.IDFeet(3);
  if (c <= 0.0 || d <= 0.0) return 1.0;
  return HazenWilliamsFlowFree(pipeIndex, pipe, designFactor, c, d) * HazenWilliamsVelocityTerm(v);
}

// Flow per parallel pipe in barrels per hour, diameter in inches and specific gravity.
struct FieldUnits {
  double q, dIn, s;
};
FieldUnits ToFieldUnits(const CPipe& pipe, double massFlow) {
  const double rho = PipeDensity(pipe);
  return {std::fabs(massFlow) / rho / 0.0015595627777777777 / pipe.NumParallelPipes(),
          pipe.IDFeet(3) / kFeetPerInch, rho / kCvWaterDensity};
}

double ExpOverflowSafe(double base, double exponent, bool& overflow) {
  const double value = std::pow(base, exponent);
  overflow = !std::isfinite(value);
  return value;
}

}  // namespace

HazenWilliamsPowerTable::HazenWilliamsPowerTable() {
  const double p = static_cast<float>(kHazenWilliamsVelocityPower);
  for (int i = 0; i < kPoints; ++i) {
    const double c = 1.0 + static_cast<double>(2 * i + 1) / (2 * kPoints);
    points[i] = {c, 1.0 / c, std::pow(c, p)};
  }
  // k p is exact: p has 24 significant bits and k at most 8.
  for (int k = kLowestBinade; k <= kHighestBinade; ++k) binades[k - kLowestBinade] = std::pow(2.0, k * p);
  // (1 + d)^p = 1 + p d + p (p - 1) / 2 d^2 + ...
  double coefficient = 1.0;
  for (int n = 0; n < 5; ++n) {
    coefficient *= (p - n) / (n + 1);
    series[n] = coefficient;
  }
}

const HazenWilliamsPowerTable hazenWilliamsPowers;

// The Colebrook factor at the Reynolds number reT: from the explicit start, the equation's
// fixed-point form iterated until a step changes the factor by less than 0.1 %, at most 21
// evaluations (then the run status is -58 and the last value is used). It answers where
// ColebrookSolved cannot.
double TransitionFactor(double re, const TransitionLimits& limits, double turbulent) {
  return CommonNumbers::LinearInterpolate(static_cast<float>(re), limits.laminar, limits.turbulent,
                                          static_cast<float>(64.0 / limits.laminar), static_cast<float>(turbulent));
}

double ColebrookIterated(double reT, double relRough) {
  const double start = Log10(relRough + 5.74 / std::pow(reT, 0.9));
  double f = 0.25 / (start * start);
  int evaluations = 1;
  for (;;) {
    const double root = 1.14 - 2.0 * Log10(relRough + 9.35 / (reT * std::sqrt(f)));
    const double next = 1.0 / (root * root);
    ++evaluations;
    const bool converged = std::fabs((next - f) / next) < 0.001;
    f = next;
    if (converged) return f;
    if (evaluations >= 21) {
      RunStatus = -58;
      return f;
    }
  }
}

namespace {

#if defined(SOLVMOD_COSTING_AVX2)
const bool kAvx2Built = true;
#else
const bool kAvx2Built = false;
#endif

bool costingTakesAvx2 = kAvx2Built && Processor::HasAvx2();

}  // namespace

bool CostingTakesAvx2() { return costingTakesAvx2; }

bool TakeAvx2Costing(bool wanted) {
  costingTakesAvx2 = wanted && kAvx2Built && Processor::HasAvx2();
  return costingTakesAvx2;
}

bool SlurryFrictionOutputsKept() { return WORKMOD::IsSlurryModelActive() && CPipe::PipesHoldSlurryValues(); }

void ReleaseFrictionConstants() { std::vector<HazenWilliamsConstant>().swap(HazenWilliamsConstants()); }

float GetPipeReynoldsNumber(std::int16_t pipeIndex, double massFlow, std::int16_t flag) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe || massFlow == 0.0) return 0.0f;
  const double area = pipe->Area(3);
  const double mu = flag == -1 ? GetPipeApparentViscosity(pipeIndex) : pipe->mu;
  if (mu <= 0.0 || area <= 0.0) return 0.0f;
  return static_cast<float>(std::fabs(massFlow) * pipe->IDFeet(3) / (area * mu));
}

double GetPipeHedstromNumber(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!model || model->RcBinghamSolver <= 0.0f) return 0.0;
  const double d = pipe->IDFeet(3);
  const double mu = model->RcBinghamSolver;
  return d * d * PipeDensity(*pipe) * model->SyBinghamSolver / (mu * mu);
}

float GetBinghamReynoldsNumber(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!model || model->RcBinghamSolver <= 0.0f) return 0.0f;
  const double flow = massFlow > 0.0 ? massFlow : pipe->OutputFlowPipe;
  return static_cast<float>(pipe->IDFeet(3) * Velocity(*pipe, flow) * PipeDensity(*pipe) / model->RcBinghamSolver);
}

float GetPowerLawReynoldsNumber(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!model || model->KPowerLawSolver <= 0.0f || model->nPowerLawSolver <= 0.0f) return 0.0f;
  const double flow = massFlow > 0.0 ? massFlow : pipe->OutputFlowPipe;
  const double n = model->nPowerLawSolver;
  const double v = Velocity(*pipe, flow);
  return static_cast<float>(8.0 * PipeDensity(*pipe) * std::pow(v, 2.0 - n) * std::pow(pipe->IDFeet(3), n) /
                            (model->KPowerLawSolver * std::pow(2.0 * (3.0 * n + 1.0) / n, n)));
}

float CalcBinghamFrictionFactor(double reB, double he) {
  if (reB <= 0.0) return 1.0f;
  // Buckingham-Reiner (Fanning), iterated.
  const double base = 16.0 / reB;
  double f = base * (1.0 + he / (6.0 * reB));
  double change = 0.0;
  int evaluations = 1;
  do {
    const double next = base * (1.0 + he / (6.0 * reB) - std::pow(he, 4.0) / (3.0 * f * f * f * std::pow(reB, 7.0)));
    change = std::fabs(next - f);
    f = next;
    ++evaluations;
  } while (change >= 1e-6 && evaluations <= 1001);
  if (evaluations > 1001 && change > 1e-5) RunStatus = -58;
  const double fL = 4.0 * f;
  // Darby-Melson turbulent factor and the blend of the two.
  const double a = -1.47 * (1.0 + 0.146 * std::exp(-2.9e-5 * he));
  const double fT = 4.0 * std::pow(10.0, a) / std::pow(reB, 0.193);
  if (fT / (fL + fT) < 0.001) return static_cast<float>(fL);
  const double e = 1.7 + 40000.0 / reB;
  bool overflow = false;
  const double sum = ExpOverflowSafe(fL, e, overflow) + ExpOverflowSafe(fT, e, overflow);
  if (overflow || !std::isfinite(sum)) return static_cast<float>(fL);
  const double f2 = std::pow(sum, 1.0 / e);
  return std::isfinite(f2) ? static_cast<float>(f2) : static_cast<float>(fL);
}

float CalcPowerLawFrictionFactor(double reMR, double n) {
  if (reMR <= 0.0 || n <= 0.0) return 1.0f;
  const double fL = 64.0 / reMR;
  const double delta = reMR - (2100.0 + 875.0 * (1.0 - n));
  if (delta < -500.0) return static_cast<float>(fL);
  const double alpha = 1.0 / (1.0 + std::pow(4.0, -delta));
  const double fT = 4.0 * 0.0682 * std::pow(n, -0.5) / std::pow(reMR, 1.0 / (1.87 + 2.39 * n));
  const double fTr = 7.16e-4 * std::exp(-5.24 * n) * std::pow(reMR, 0.414 + 0.757 * n);
  return static_cast<float>((1.0 - alpha) * fL + alpha * std::pow(std::pow(fT, -8.0) + std::pow(fTr, -8.0), -1.0 / 8.0));
}

float GetBinghamFrictionFactor(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe || Velocity(*pipe, massFlow) <= 0.0) return 1.0f;
  return CalcBinghamFrictionFactor(GetBinghamReynoldsNumber(pipeIndex, std::fabs(massFlow)),
                                   GetPipeHedstromNumber(pipeIndex));
}

float GetPowerLawFrictionFactor(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!pipe || Velocity(*pipe, massFlow) <= 0.0) return 1.0f;
  return CalcPowerLawFrictionFactor(GetPowerLawReynoldsNumber(pipeIndex, std::fabs(massFlow)),
                                    model ? model->nPowerLawSolver : 0.0);
}

float GetScaleUpFrictionFactor(std::int16_t pipeIndex, double massFlow) {
  CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 1.0f;
  const double v = Velocity(*pipe, massFlow);
  if (v <= 0.0) return 1.0f;
  std::int16_t hint = 0;
  bool extrapolated = false;
  const double h = pipe->RJBResistanceData().GetInterpolatedValueSolverUnits(static_cast<float>(v), 1, true, hint,
                                                                             extrapolated);
  return static_cast<float>(h / 100.0 * 2.0 * kG * pipe->IDFeet(3) / (v * v));
}

float GetPulpFrictionBrechtHeller(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!model) return 1.0f;
  const double c = model->ViscosityConstant(1);
  const double area = pipe->Area(3);
  if (c <= 0.0 || area <= 0.0 || massFlow == 0.0) return 1.0f;
  const double x = std::pow(pipe->IDFeet(3), 0.205) * (std::fabs(massFlow) / area) / std::pow(c, 1.157);
  const double y = 3.97 / std::pow(x, 1.636);
  float typeFactor = 1.0f;
  PIPEMod::GetPulpTypeFactor(model->PulpType, typeFactor);
  return static_cast<float>(64.34808 * y * typeFactor);
}

float GetPulpFrictionDuffy(std::int16_t pipeIndex, double massFlow) {
  CPipe* pipe = PipeOrScratchAt(pipeIndex);
  const CViscosityModel* model = pipe ? ConstantsModel(*pipe) : nullptr;
  if (!model) return 1.0f;
  const double v = Velocity(*pipe, massFlow);
  const double c = model->ViscosityConstant(1);
  if (v <= 0.0 || c <= 0.0) return 1.0f;
  float alpha = 0, beta = 0, gamma = 0, kp = 0, aMax = 0, bMax = 0;
  PIPEMod::GetPulpStockCoefficients(model->PulpType, alpha, beta, gamma, kp, aMax, bMax);
  double tc = model->ViscosityConstant(2);
  if (tc < 0.0) {
    const double tR = 0.5 * (pipe->OutputPipeTemperature(1) + pipe->OutputPipeTemperature(2));
    tc = 1.0 + (35.0 - (tR / 1.8 - 273.15)) / 100.0;
  }
  const double vm = v / 3.28084;
  const double vMax = aMax * std::pow(c, bMax);
  const double vw = 1.22 * std::pow(c, 1.4);
  if (vm > vw) {
    // Above the water velocity the stock flows like water: the pipe changes to a roughness model.
    pipe->SetRoughnessType(pipe->eps() > 0.0f ? 0 : 2);
    return static_cast<float>(GeneralFriction(pipeIndex, *pipe, massFlow, 1, -1.0f, 1.0));
  }
  const double vc = std::min(vm, vMax);
  const double dmm = pipe->IDFeet(3) / 0.00328084;
  const double h = tc * kp * std::pow(vc, alpha) * std::pow(c, beta) * std::pow(dmm, gamma);
  return static_cast<float>(h / 100.0 * 2.0 * pipe->IDFeet(3) * kG / (v * v));
}

float GetMITFrictionFactor(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe || massFlow == 0.0 || PipeDensity(*pipe) <= 0.0) return 1.0f;
  const FieldUnits u = ToFieldUnits(*pipe, massFlow);
  const double ssu = PUMPMod::ConvertViscosityToSSU(pipe->mu, static_cast<float>(PipeDensity(*pipe)));
  const double r = 10059.0 * u.q * ssu / (u.dIn * (ssu * ssu - 818.56));
  double fanning = 0.0;
  if (r > 2000.0) {
    const double term = 0.86859 * std::log(r / (1.964 * std::log(r) - 3.8215));
    fanning = 1.0 / (4.0 * term * term);
  } else {
    // Laminar flow: the Fanning factor of the laminar law, 16 / R.
    fanning = 16.0 / r;
  }
  const double gradient = 139.212 * fanning * u.q * u.q * u.s / std::pow(u.dIn, 5.0);
  const double dp = gradient * pipe->LengthTotalFeet() / 5280.0;
  return static_cast<float>(FactorFromPressureLoss(*pipe, dp, massFlow));
}

float GetMillerFrictionFactor(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe || massFlow == 0.0 || PipeDensity(*pipe) <= 0.0 || pipe->mu <= 0.0f) return 1.0f;
  const FieldUnits u = ToFieldUnits(*pipe, massFlow);
  const double muCp = pipe->mu / 6.7197e-4;
  double p = 10.0, previous = 0.0;
  int count = 1;
  while (std::fabs((p - previous) / p) >= 1e-4 && count <= 100) {
    const double m = u.dIn * u.dIn * u.dIn * u.s * p / (muCp * muCp);
    const double next = std::pow(5.9113 * u.q / (Log10(m) + 4.35), 2.0) * u.s / std::pow(u.dIn, 5.0);
    ++count;
    previous = p;
    p = next;
  }
  return static_cast<float>(FactorFromPressureLoss(*pipe, p * pipe->LengthTotalFeet() / 5280.0, massFlow));
}

std::int16_t GetPipeViscosityModel(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  return pipe ? ModelCode(*pipe) : std::int16_t{kNewtonian};
}

float GetPipeFrictionFactor(std::int16_t pipeIndex, double massFlow, std::int16_t newtonianFlag, float reIn) {
  CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 1.0f;
  if (std::fabs(massFlow) < 1e-13) {
    if (SlurryFrictionOutputsKept()) ClearSlurryFrictionOutputs(*pipe);
    return 1.0f;
  }
  const double fd = pipe->DesignFactor;
  const std::int16_t friction = pipe->RoughnessTypeSelect(1);
  const std::int16_t model = newtonianFlag != 0 ? std::int16_t{kNewtonian} : ModelCode(*pipe);
  switch (model) {
    case kNewtonian:
      switch (friction) {
        case kHazenWilliams: return static_cast<float>(HazenWilliams(pipeIndex, *pipe, massFlow, fd));
        case kExplicit: return static_cast<float>(fd * pipe->RoughnessSelect(1));
        case kMIT: return static_cast<float>(GetMITFrictionFactor(pipeIndex, std::fabs(massFlow)) * fd);
        case kMiller: return static_cast<float>(GetMillerFrictionFactor(pipeIndex, std::fabs(massFlow)) * fd);
        case kFrictionless: return 0.0f;
        case kResistance: {
          const double length = pipe->LengthTotalFeet();
          const double area = pipe->Area(3);
          if (length <= 0.0) return 1.0f;
          return static_cast<float>(fd * pipe->eps() * 2.0 * pipe->IDFeet(3) * kG * area * area / length);
        }
        default: return static_cast<float>(GeneralFriction(pipeIndex, *pipe, massFlow, newtonianFlag, reIn, fd));
      }
    case kDuffy:
    case kBrechtHeller:
    case kPowerLaw:
    case kBingham:
    case kScaleUp: {
      if (friction == kFrictionless) return 0.0f;
      const double m = std::fabs(massFlow);
      double f = 1.0;
      switch (model) {
        case kDuffy: f = GetPulpFrictionDuffy(pipeIndex, m); break;
        case kBrechtHeller: f = GetPulpFrictionBrechtHeller(pipeIndex, m); break;
        case kPowerLaw: f = GetPowerLawFrictionFactor(pipeIndex, m); break;
        case kBingham: f = GetBinghamFrictionFactor(pipeIndex, m); break;
        default: f = GetScaleUpFrictionFactor(pipeIndex, m); break;
      }
      return static_cast<float>(f * fd);
    }
    case kSettlingSlurry: {
      if (friction == kFrictionless) return 0.0f;
      // Without settling solids the pipe has its plain Newtonian friction, the design factor
      // applied once.
      const CFluid* fluid = COMPDATA::SysProps.Fluid(pipe->FluidIndex > 0 ? pipe->FluidIndex : 1);
      if (WORKMOD::GetSlurryModelMode() == 0 || !fluid || fluid->SolidVolFraction <= 0.0f) {
        return GetPipeFrictionFactor(pipeIndex, massFlow, 1, reIn);
      }
      return static_cast<float>(CalcPipeSettlingSlurry(pipeIndex, massFlow) * fd);
    }
    default: return static_cast<float>(GeneralFriction(pipeIndex, *pipe, massFlow, newtonianFlag, reIn, fd));
  }
}

float GetPipeApparentViscosity(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 0.0f;
  const double flow = pipe->OutputFlowPipe;
  const double d = pipe->IDFeet(3);
  const double area = pipe->Area(3);
  const std::int16_t code = ModelCode(*pipe);
  switch (COMPDATA::SysProps.PropertyVariation) {
    case 0: {
      if (code == kPowerLaw || code == kBingham) {
        const double re = code == kPowerLaw ? GetPowerLawReynoldsNumber(pipeIndex, flow)
                                            : GetBinghamReynoldsNumber(pipeIndex, flow);
        if (re == 0.0 || area <= 0.0) return pipe->mu;
        return static_cast<float>(std::fabs(flow) * d / (area * re));
      }
      return code >= 0 && code <= 6 ? pipe->mu : 0.0f;
    }
    case 1: {
      if (code == kPowerLaw || code == kBingham) {
        if (flow == 0.0 || area <= 0.0) return pipe->mu;
        const double f = GetPipeFrictionFactor(pipeIndex, flow, 0, -1.0f);
        return static_cast<float>(f * std::fabs(flow) * d / (64.0 * area));
      }
      return pipe->mu;
    }
    default: return pipe->mu;
  }
}

float GetPipeFrictionRatio(std::int16_t pipeIndex, double massFlow) {
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 1.0f;
  const double rho = pipe->rho() > 0.0f ? pipe->rho() : kCvWaterDensity;
  const double reference = GetPipeFrictionFactor(pipeIndex, rho * pipe->Area(2) * 1.0e6, 0, -1.0f);
  if (reference == 0.0) return 1.0f;
  return static_cast<float>(GetPipeFrictionFactor(pipeIndex, massFlow, 0, -1.0f) / reference);
}

float GetPipeDesignAddLossK(std::int16_t pipeIndex) {
  CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 0.0f;
  float k = pipe->AddLossK(false) * pipe->DesignFactorLosses;
  if (k != 0.0f) k *= GetNonNewtonianLossMultiplier(pipeIndex, -1, -1);
  return k;
}

namespace {
std::function<bool(std::int16_t, std::int32_t, double&)>& StoredPipeFlowReader() {
  static std::function<bool(std::int16_t, std::int32_t, double&)> reader;
  return reader;
}
}  // namespace

std::function<bool(std::int16_t, std::int32_t, double&)> SetStoredPipeFlowReader(
    std::function<bool(std::int16_t, std::int32_t, double&)> reader) {
  return std::exchange(StoredPipeFlowReader(), std::move(reader));
}

float GetNonNewtonianLossMultiplier(std::int16_t pipeIndex, std::int16_t lossKind, std::int32_t timeStep) {
  int bit = 0;
  switch (lossKind) {
    case -1: bit = 1; break;
    case 0: bit = 3; break;
    case 1:
    case 2: bit = 2; break;
    case 3:
    case 5: bit = 4; break;
    default: return 1.0f;
  }
  const SysPropsData& sys = COMPDATA::SysProps;
  if (CommonNumbers::GetBitFlag(bit, sys.NonnewtonianCorrect) == 0) return 1.0f;
  const CPipe* pipe = PipeOrScratchAt(pipeIndex);
  if (!pipe) return 1.0f;
  double flow = 0.0;
  if (timeStep < 0) {
    const std::int16_t legIndex = static_cast<std::int16_t>(pipe->PipeInWhichLeg < 0 ? -pipe->PipeInWhichLeg
                                                                                    : pipe->PipeInWhichLeg);
    if (const CLegObject* leg = Leg(legIndex)) flow = leg->FlowLeg;
  } else {
    // The flow of that step as the stored results give it.
    const auto& reader = StoredPipeFlowReader();
    if (!reader || !reader(pipeIndex, timeStep, flow)) flow = pipe->OutputFlowPipe;
  }
  const double f = GetPipeFrictionFactor(pipeIndex, flow, 0, -1.0f);
  double reference = 0.0;
  if (sys.NonnewtonianCorrectMethod == 0) {
    reference = GetPipeFrictionFactor(pipeIndex, flow, 1, -1.0f);
  } else {
    const double rho = pipe->rho() > 0.0f ? pipe->rho() : kCvWaterDensity;
    reference = GetPipeFrictionFactor(pipeIndex, rho * pipe->Area(2) * 1.0e6, 0, -1.0f);
  }
  return f > 0.0 && reference > 0.0 ? static_cast<float>(f / reference) : 1.0f;
}

namespace {

// The rest of a held pipe's values, read outside the costing passes.
struct HeldPipe {
  CPipe* pipe = nullptr;
  std::int16_t first = 0, second = 0, upstream = 0;
  // The slurry outputs of the last turbulent costing, written to the pipe when the values are
  // given up, unless a costing without flow cleared them since.
  float slurryFactor = 0.0f, slurryReynolds = 0.0f;
  // The resistance of a pipe whose friction factor does not follow the flow (an explicit factor,
  // no friction, a resistance) and whose added losses do not either: one value at every flow.
  double flowFreeResistance = 0.0;
  bool flowFree = false;
  // What the reading of a pipe costed from its held law alone took from it (its record's
  // address, ends, fluid properties, sizes, length, friction law and roughness, design factors,
  // and no fittings): a later reading that finds them all as they were keeps the pipe's values
  // (KeepsHeldValues). Pipes with fittings, or of laws costed in full, are read afresh every time.
  struct Inputs {
    const CPipe* pipe = nullptr;
    double area = 0.0, id = 0.0;
    float rho = 0.0f, mu = 0.0f, eps = 0.0f, roughness = 0.0f, length = 0.0f;
    float designFactor = 0.0f, designFactorLosses = 0.0f;
    std::int16_t upstream = 0, downstream = 0, roughnessType = 0, geometry = 0;
    // Equal to the bit: the values worked out of them are then the same to the bit.
    bool operator==(const Inputs& o) const {
      auto same = [](auto a, auto b) {
        if constexpr (sizeof(a) == 8) return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        else return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
      };
      return pipe == o.pipe && same(area, o.area) && same(id, o.id) && same(rho, o.rho) && same(mu, o.mu) &&
             same(eps, o.eps) && same(roughness, o.roughness) && same(length, o.length) &&
             same(designFactor, o.designFactor) && same(designFactorLosses, o.designFactorLosses) &&
             upstream == o.upstream && downstream == o.downstream && roughnessType == o.roughnessType &&
             geometry == o.geometry;
    }
  };
  Inputs inputs;
  bool keepable = false;
};

// What ReadHeldPipe reads of a pipe, for its Inputs; inline where every reading of the held
// values compares them pipe by pipe.
[[gnu::always_inline]] inline HeldPipe::Inputs HeldInputsOf(const CPipe& pipe) {
  HeldPipe::Inputs in;
  in.pipe = &pipe;
  in.area = pipe.Area(3);
  in.id = pipe.IDFeet(3);
  in.rho = pipe.rho();
  in.mu = pipe.mu;
  in.eps = pipe.eps();
  in.roughness = pipe.RoughnessSelect(1);
  in.length = pipe.LengthTotalFeet();
  in.designFactor = pipe.DesignFactor;
  in.designFactorLosses = pipe.DesignFactorLosses;
  in.upstream = pipe.UpstreamJctIndex;
  in.downstream = pipe.DownstreamJctIndex;
  in.roughnessType = pipe.RoughnessTypeSelect(1);
  in.geometry = pipe.Geometry();
  return in;
}

// What a reading found of a pipe's ends and the law the pipe is costed by from the held values,
// in one word.
std::uint64_t HeldEndsOf(const HeldPipe& h, const HeldCost& cost) {
  return static_cast<std::uint64_t>(static_cast<std::uint16_t>(h.first)) |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(h.second)) << 16 |
         static_cast<std::uint64_t>(static_cast<std::uint16_t>(h.upstream)) << 32 |
         static_cast<std::uint64_t>(static_cast<std::uint8_t>(cost.law)) << 48;
}

struct HeldPipes {
  bool held = false;
  bool slurryOutputs = false;  // the pipes' slurry outputs follow each costing, as in full
  std::uint32_t stamp = 0;     // counts the readings of the values
  std::vector<HeldCost> costs;  // by pipe list index
  std::vector<HeldPipe> pipes;  // by pipe list index
  std::size_t count = 0;        // the entries of costs and pipes while held, else 0
  // The ends of the last reading, by pipe list index, kept when the values are given up, and
  // their stamp: a reading that finds every pipe's ends as the last one did keeps it.
  std::vector<std::uint64_t> lastEnds;  // HeldEndsOf
  std::uint32_t endsStamp = 0;
  // The system's non-Newtonian corrections the entries were read under: they decide the laws
  // held, so a reading under others keeps no entry.
  std::int16_t nonNewtonianCorrect = 0;
  // Whether an entry may be of kHeldColebrook: one was read so since the entries were made afresh.
  bool colebrook = false;
};

// The slurry outputs the held costings left, written to their pipes: the pipes' slurry parts are
// then touched once per solution instead of in every costing. A pipe no longer in its place in
// the pipe list (a model closed meanwhile) is left alone.
void WriteHeldSlurryOutputs(HeldPipes& held) {
  for (std::size_t p = 1; p < held.pipes.size(); ++p) {
    HeldPipe& h = held.pipes[p];
    HeldCost& cost = held.costs[p];
    if (!h.pipe || !cost.slurryPending) continue;
    cost.slurryPending = false;
    if (p > static_cast<std::size_t>(GLOBAL::NumPipes) || PipeAt(static_cast<std::int16_t>(p)) != h.pipe) continue;
    h.pipe->EditSlurry().SLROutput_fw = h.slurryFactor;
    h.pipe->EditSlurry().SLROutput_Rew = h.slurryReynolds;
  }
}

// At namespace scope: the costing reads it for every pipe in every pressure iteration.
HeldPipes heldPipes;
HeldPipes& Held() { return heldPipes; }

// Asks for the lines of the pipe that ReadHeldPipe and KeepsHeldValues read (null asks for
// nothing): the record's first two, which start on a cache line and hold the values a solution
// reads of every pipe (its sizes, fluid properties, ends, friction law and the added losses'
// count), one request each.
void FetchHeldPipeValues(const CPipe* pipe) {
  static_assert(alignof(CPipe) >= 64);
  if (!pipe) return;
  FetchLine(pipe);
  FetchLine(reinterpret_cast<const char*>(pipe) + 64);
}

// The resistance of a pipe of a friction law that does not follow the flow, worked out once by
// the full costing (at a flow, which it does not read): every costing with flow gives it again.
// Added losses whose factor follows the leg's flow leave it to the full costing.
void ReadFlowFreeResistance(std::int16_t p, CPipe& pipe, HeldPipe& h) {
  const float fittings = pipe.AddLossObj().NumAddLosses() == 0 ? 0.0f : pipe.AddLossK(false);
  if (fittings * pipe.DesignFactorLosses != 0.0f && CommonNumbers::GetBitFlag(1, COMPDATA::SysProps.NonnewtonianCorrect) != 0) {
    return;
  }
  h.flowFreeResistance = CalcPipeResistance(p, 1.0);
  h.flowFree = true;
}

// Fills fresh entries h and cost.
void ReadHeldPipe(std::int16_t p, HeldPipe& h, HeldCost& cost) {
  CPipe* pipe = PipeAt(p);
  if (!pipe) return;
  h.pipe = pipe;
  h.upstream = pipe->UpstreamJctIndex;
  GetPipeEndJcts(p, h.first, h.second);
  const double rho = pipe->rho();
  const double area = pipe->Area(3);
  const double id = pipe->IDFeet(3);
  if (rho <= 0.0 || area <= 0.0 || id <= 0.0) return;
  const std::int16_t friction = pipe->RoughnessTypeSelect(1);
  HeldLaw law = kHeldColebrook;
  switch (friction) {
    case kHazenWilliams: law = kHeldHazenWilliams; break;
    case kExplicit:
    case kFrictionless:
    case kResistance:
      ReadFlowFreeResistance(p, *pipe, h);
      // Where the costing in full finds its part of a leg the same at any flow not below the test
      // for no flow, the legs' costing takes it from here.
      if (h.flowFree && CommonNumbers::GetBitFlag(1, COMPDATA::SysProps.NonnewtonianCorrect) == 0 &&
          ModelCode(*pipe) == kNewtonian) {
        cost.law = kHeldFlowFree;
        cost.lawConstant = h.flowFreeResistance;
        // Its resistance follows from what the inputs hold alone: without fittings, the costing
        // in full adds no loss factor of them.
        h.keepable = pipe->AddLossObj().NumAddLosses() == 0;
        if (h.keepable) h.inputs = HeldInputsOf(*pipe);
      }
      return;
    case kMIT:
    case kMiller: return;
    default:
      if (pipe->Geometry() == 3) return;  // a coil: its correction is taken in full
      break;
  }
  // Added losses whose factor follows the leg's flow are costed in full. A pipe without fittings
  // has a total factor of 0.
  const float fittings = pipe->AddLossObj().NumAddLosses() == 0 ? 0.0f : pipe->AddLossK(false);
  float k = fittings * pipe->DesignFactorLosses;
  if (k != 0.0f && CommonNumbers::GetBitFlag(1, COMPDATA::SysProps.NonnewtonianCorrect) != 0) return;
  cost.law = law;
  const float mu = pipe->mu;
  cost.addedK = k;
  cost.designFactor = pipe->DesignFactor;
  const double c = pipe->RoughnessSelect(1);
  if (law == kHeldHazenWilliams) {
    cost.unitFriction = c <= 0.0;
    if (!cost.unitFriction) cost.lawConstant = HazenWilliamsFlowFree(p, *pipe, cost.designFactor, c, id);
    cost.perFlow = 1.0 / (static_cast<double>(pipe->rho()) * area);
  } else {
    cost.lawConstant = pipe->eps() / id;
    cost.perFlow = mu > 0.0f ? id / (area * mu) : 0.0;
  }
  cost.lengthOverId = pipe->LengthTotalFeet() / id;
  cost.resistancePerK = 0.5 * kFeetPerInch * kFeetPerInch / (kGravityConstant * rho * area * area);
  h.keepable = pipe->AddLossObj().NumAddLosses() == 0;
  if (h.keepable) h.inputs = HeldInputsOf(*pipe);
}

// True when the entries h and cost of a pipe read before may stand for the pipe as it is now (pipe,
// as PipeAt gives it): the pipe is costed from its held law alone and everything its reading took
// from it is as it was, and it still has no fittings (a pipe given some since is read afresh, with
// their loss factor). What its costings left is then given up, as a fresh reading starts without
// it. A keepable entry holds the inputs of the pipe it was read of, with its address: a pipe found
// at that address is not null. Its law is a held one (ReadHeldPipe marks an entry keepable only
// once its law is set, and nothing but a fresh reading sets it again).
bool KeepsHeldValues(const CPipe* pipe, HeldPipe& h, HeldCost& cost) {
  if (!h.keepable || pipe != h.inputs.pipe || pipe->AddLossObj().NumAddLosses() != 0 ||
      !(HeldInputsOf(*pipe) == h.inputs)) {
    return false;
  }
  cost.ForgetCostings();
  h.slurryFactor = 0.0f;
  h.slurryReynolds = 0.0f;
  return true;
}

}  // namespace

void HoldPipeCostingValues(bool hold) {
  HeldPipes& held = Held();
  if (held.held && held.slurryOutputs) WriteHeldSlurryOutputs(held);
  held.held = false;
  held.count = 0;
  ++held.stamp;
  // The values are kept for the next solution of the run (a design evaluation of the optimizer is
  // a solution), which keeps each pipe's values that still stand for it (KeepsHeldValues) and
  // reads the others afresh; a model of many pipes gives their memory back when the run ends
  // (ReleaseHeldCostingValues).
  if (!hold) return;
  // Only a Newtonian fluid of constant properties keeps its pipes' values
  // through a solution.
  if (COMPDATA::SysProps.PropertyVariation != 0) return;
  const CViscosityModel* model = COMPDATA::SysProps.ViscosityModel.get();
  if (model && model->ViscosityModel() != kNewtonian) return;
  held.slurryOutputs = SlurryFrictionOutputsKept();
  const std::size_t count = static_cast<std::size_t>(GLOBAL::NumPipes > 0 ? GLOBAL::NumPipes : 0) + 1;
  // The pipes are looked up in the lists as they stand: the readings change neither list.
  const ListsAtHand lists;
  // Filled from one fresh entry each: made one by one, each entry's default values cost more than
  // the copy. Entries of the same pipe list's size may be kept, pipe by pipe, while the list holds
  // every pipe of the count (each pipe is then looked up in it without a bound).
  const bool kept = held.pipes.size() == count && held.costs.size() == count &&
                    held.nonNewtonianCorrect == COMPDATA::SysProps.NonnewtonianCorrect &&
                    lists.pipeBound + 1 >= count;
  held.nonNewtonianCorrect = COMPDATA::SysProps.NonnewtonianCorrect;
  if (!kept) {
    held.pipes.assign(count, HeldPipe{});
    held.costs.assign(count, HeldCost{});
  }
  bool sameEnds = held.lastEnds.size() == count && held.endsStamp != 0;
  held.lastEnds.resize(count, 0);
  std::uint64_t* const last = held.lastEnds.data();
  std::uint64_t differ = 0;
  HeldPipe* const pipes = held.pipes.data();
  HeldCost* const costs = held.costs.data();
  // The entries kept keep their laws.
  bool colebrook = kept && held.colebrook;
  // Where the pass asks for the pipes' lines ahead, the reading of each pipe below fetchEnd asks
  // for the pipe kRecordsAhead after it, which is then within the count and in the list (as
  // ListsAtHand::Pipe answers for it): one comparison a pipe.
  constexpr std::size_t kAhead = static_cast<std::size_t>(kRecordsAhead);
  const std::size_t fetchBound = std::min(count, lists.pipeBound + 1);
  const std::size_t fetchEnd =
      FetchesAhead(static_cast<std::ptrdiff_t>(count) - 1) && fetchBound > kAhead ? fetchBound - kAhead : 0;
  for (std::size_t p = 1; p < count; ++p) {
    if (p < fetchEnd) FetchHeldPipeValues(lists.pipes[p + kAhead].get());
    const std::int16_t index = static_cast<std::int16_t>(p);
    if (kept) {
      // An entry kept is the one the last reading left: its ends are those that reading noted
      // for it.
      if (KeepsHeldValues(lists.pipes[p].get(), pipes[p], costs[p])) continue;
      pipes[p] = HeldPipe{};
      costs[p] = HeldCost{};
    }
    ReadHeldPipe(index, pipes[p], costs[p]);
    colebrook |= costs[p].law == kHeldColebrook;
    const std::uint64_t ends = HeldEndsOf(pipes[p], costs[p]);
    differ |= last[p] ^ ends;
    last[p] = ends;
  }
  held.held = true;
  held.count = count;
  held.colebrook = colebrook;
  if ((!sameEnds || differ != 0) && ++held.endsStamp == 0) held.endsStamp = 1;
}

void ReleaseHeldCostingValues() {
  HeldPipes& held = Held();
  // A small model keeps them for its next run as well.
  constexpr std::size_t kKeptEntries = 4096;
  if (held.held || (held.pipes.capacity() <= kKeptEntries && held.costs.capacity() <= kKeptEntries)) return;
  std::vector<HeldPipe>().swap(held.pipes);
  std::vector<HeldCost>().swap(held.costs);
}

bool PipeCostingValuesHeld() { return Held().held; }

std::uint32_t PipeCostingValuesStamp() { return Held().stamp; }

bool HeldPipesMayBeColebrook() { return Held().colebrook; }

std::uint32_t HeldPipeEndsStamp() { return Held().held ? Held().endsStamp : 0; }

bool HeldPipeEnds(std::int16_t pipeIndex, std::int16_t& first, std::int16_t& second, std::int16_t& upstream) {
  const HeldPipes& held = Held();
  if (!held.held || pipeIndex < 1 || static_cast<std::size_t>(pipeIndex) >= held.pipes.size()) return false;
  const HeldPipe& h = held.pipes[static_cast<std::size_t>(pipeIndex)];
  first = h.first;
  second = h.second;
  upstream = h.upstream;
  return true;
}

HeldCost* PlainHeldCosts(std::size_t& count, TransitionLimits& limits) {
  HeldPipes& held = Held();
  limits = {COMPDATA::SysProps.ReTransLam, COMPDATA::SysProps.ReTransTurb};
  if (!held.held || held.slurryOutputs) {
    count = 0;
    return nullptr;
  }
  count = held.costs.size();
  return held.costs.data();
}

bool PipeCostedFromHeldValues(std::int16_t pipeIndex) {
  const HeldPipes& held = Held();
  return held.held && pipeIndex >= 1 && static_cast<std::size_t>(pipeIndex) < held.costs.size() &&
         CostedByHeldLaw(held.costs[static_cast<std::size_t>(pipeIndex)].law);
}

bool PipeLegCostFlowFree(std::int16_t pipeIndex) {
  const HeldPipes& held = Held();
  return held.held && pipeIndex >= 1 && static_cast<std::size_t>(pipeIndex) < held.costs.size() &&
         held.costs[static_cast<std::size_t>(pipeIndex)].law == kHeldFlowFree;
}

namespace {

// HeldPipeResistance of a pipe costed by its held law, apart: the answers for the other pipes
// then take no more than a few loads. Built twice, as the legs' costing is (CostHeldLegsAvx2), and
// called in the copy the processor takes: both leave the same bits.
[[gnu::always_inline]] inline bool CostPipeOfHeldLawBody(HeldPipes& held, std::int16_t pipeIndex, double massFlow,
                                                         double& resistance, double* flowExponent) {
  HeldCost& h = held.costs[static_cast<std::size_t>(pipeIndex)];
  const TransitionLimits limits{COMPDATA::SysProps.ReTransLam, COMPDATA::SysProps.ReTransTurb};
  HeldCosting costing;
  if (!held.slurryOutputs) {
    costing = CostHeldPipe(h, massFlow, limits, flowExponent != nullptr);
  } else if (std::fabs(massFlow) < 1e-13) {
    // Written at once: the pressure walk writes the pipe's other slurry outputs, which this clears.
    ClearSlurryFrictionOutputs(*held.pipes[static_cast<std::size_t>(pipeIndex)].pipe);
    h.slurryPending = false;
    costing = CostHeldPipe(h, massFlow, limits, flowExponent != nullptr);
  } else {
    float factor = std::numeric_limits<float>::quiet_NaN();
    float reynolds = 0.0f;
    costing = CostHeldPipe(h, massFlow, limits, flowExponent != nullptr, &factor, &reynolds);
    if (!std::isnan(factor)) {
      HeldPipe& cold = held.pipes[static_cast<std::size_t>(pipeIndex)];
      h.slurryPending = true;
      cold.slurryFactor = factor;
      cold.slurryReynolds = reynolds;
    }
  }
  resistance = costing.resistance;
  if (flowExponent) *flowExponent = costing.exponent;
  return true;
}

[[gnu::noinline]] bool CostPipeOfHeldLawPlain(HeldPipes& held, std::int16_t pipeIndex, double massFlow,
                                              double& resistance, double* flowExponent) {
  return CostPipeOfHeldLawBody(held, pipeIndex, massFlow, resistance, flowExponent);
}

#if defined(SOLVMOD_COSTING_AVX2)
[[gnu::noinline]] SOLVMOD_AVX2_COPY bool CostPipeOfHeldLawAvx2(HeldPipes& held, std::int16_t pipeIndex,
                                                               double massFlow, double& resistance,
                                                               double* flowExponent) {
  return CostPipeOfHeldLawBody(held, pipeIndex, massFlow, resistance, flowExponent);
}
#endif

bool CostPipeOfHeldLaw(HeldPipes& held, std::int16_t pipeIndex, double massFlow, double& resistance,
                       double* flowExponent) {
#if defined(SOLVMOD_COSTING_AVX2)
  if (CostingTakesAvx2()) return CostPipeOfHeldLawAvx2(held, pipeIndex, massFlow, resistance, flowExponent);
#endif
  return CostPipeOfHeldLawPlain(held, pipeIndex, massFlow, resistance, flowExponent);
}

}  // namespace

bool HeldPipeResistance(std::int16_t pipeIndex, double massFlow, double& resistance, double* flowExponent) {
  HeldPipes& held = Held();
  const std::size_t p = static_cast<std::size_t>(pipeIndex);
  if (pipeIndex < 1 || p >= held.count) return false;
  if (CostedByHeldLaw(held.costs[p].law)) return CostPipeOfHeldLaw(held, pipeIndex, massFlow, resistance, flowExponent);
  // A resistance that does not follow the flow, where no flow exponent is asked for (its leg's
  // slope is then left to the full costing, as before it was held); without flow the full
  // costing answers.
  if (flowExponent) return false;
  const HeldPipe& cold = held.pipes[p];
  if (!cold.flowFree || std::fabs(massFlow) < 1e-13) return false;
  resistance = cold.flowFreeResistance;
  return true;
}

}  // namespace SOLVMOD
