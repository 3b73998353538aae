// The solver's unit set: head and pressure, dynamic pressure, elevation pressures, valve Cv
// against K, junction mean density, log-mean temperature and temperature scale codes.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace SOLVMOD {

// Standard gravity in ft/s2 and one atmosphere in psia apply until SetupSystemConstants replaces
// them with the model's values.
float Gravity = 32.17404f;
float AtmPressure = 14.69598f;

void SetupSystemConstants() {
  Gravity = static_cast<float>(kGravityConstant * COMPDATA::SysProps.Gravity);
  AtmPressure = COMPDATA::SysProps.AtmPressurePsia;
  // The scale-up data of a fluid with the scale-up viscosity model, in solver units.
  const SysPropsData& sys = COMPDATA::SysProps;
  if ((sys.PropertyVariation == 0 || sys.PropertyVariation == 2) && sys.ViscosityModel &&
      sys.ViscosityModel->ViscosityModel() == 6) {
    if (CFluid* fluid = sys.Fluid(1)) fluid->RJBScaleData().SetupArraysInSolverUnits();
  }
}

// The flag separates a gravity that was left out from one that is truly zero. Only the first uses
// the standard factor. A missing pipe counts as zero density.
float HeadToPressureFactor(std::int16_t pipeIndex, double gravity, bool gravityGiven) {
  const CPipe* pipe = PipeAt(pipeIndex);
  const double rho = pipe ? pipe->rho() : 0.0;
  if (gravity == 0.0 && !gravityGiven) return static_cast<float>(rho * kSqFeetPerSqInch);
  return HeadToPressureFactorOf(rho, gravity);
}

// Zero gravity is replaced by the standard constant before inverting, and a zero factor gives 0
// instead of a division by zero.
float PressureToHeadFactor(std::int16_t pipeIndex, double gravity) {
  const double factor = HeadToPressureFactor(pipeIndex, gravity != 0.0 ? gravity : kGravityConstant, true);
  return factor != 0.0 ? static_cast<float>(1.0 / factor) : 0.0f;
}

float GetDynamicPressure(double massFlow, std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 0.0f;
  const double area = pipe->Area(3);
  const double rho = pipe->rho();
  if (area <= 0.0 || rho <= 0.0) return 0.0f;
  // This is half of density times velocity squared, written with mass flow as m2 / (2 A2 rho).
  // Squaring makes it positive for reverse flow too.
  return static_cast<float>(0.5 * kSqFeetPerSqInch / kGravityConstant * massFlow * massFlow / (area * area * rho));
}

float GetPipeElevationPressureChange(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  if (!pipe) return 0.0f;
  const double rise = static_cast<double>(pipe->PipeElevationFeet(2)) - pipe->PipeElevationFeet(1);
  return static_cast<float>(rise * HeadToPressureFactor(pipeIndex, Gravity, true));
}

float GetJctElevationChangePressure(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct || !jct->SecondElevationUsed) return 0.0f;
  // A junction with one pipe has an elevation change only if it is an exit. Its density then comes
  // from that pipe, otherwise from the second one.
  if (jct->NumberOfPipes() <= 1 && !IsExitJunction(jctIndex)) return 0.0f;
  const std::int16_t pipe = jct->NumberOfPipes() == 1 ? jct->PipeIndex(1) : jct->PipeIndex(2);
  const double rise = static_cast<double>(jct->JctElevation(2)) - jct->JctElevation(1);
  return static_cast<float>(rise * HeadToPressureFactor(pipe, Gravity, true));
}

float GetJctMeanDensity(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  return jct ? MeanPipeDensity(*jct) : 0.0f;
}

double LogMeanTemperature(double t1, double t2, double tRef) {
  const double d1 = tRef - t2;
  const double d2 = tRef - t1;
  // The logarithm needs two nonzero differences of equal sign, and equal ones would give 0 / 0; in
  // those cases t1 is returned. With t1 100, t2 150 and a reference of 200, the differences are 50
  // and 100 and the result is about 127.9.
  if (d1 != 0.0 && d2 != 0.0 && (d1 > 0.0) == (d2 > 0.0) && d1 != d2) {
    return tRef - (d1 - d2) / std::log(d1 / d2);
  }
  return t1;
}

std::int16_t GetTemperatureUnitCode(const std::string& unitText) {
  // The text in capitals against "DEG. C", "DEG. F" and "DEG. K", letter by letter.
  if (unitText.size() != 6) return 4;
  const auto upper = [&unitText](std::size_t i) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(unitText[i])));
  };
  if (upper(0) != 'D' || upper(1) != 'E' || upper(2) != 'G' || upper(3) != '.' || upper(4) != ' ') return 4;
  switch (upper(5)) {
    case 'C': return 1;
    case 'F': return 2;
    case 'K': return 3;
    default: return 4;
  }
}

// Takes the codes of GetTemperatureUnitCode, where 4 leaves the value in Rankine. For example,
// 491.67 becomes 0, 32 or 273.15 for codes 1, 2 and 3.
float ConvertRankineTo(double tempR, std::int16_t code) {
  switch (code) {
    case 1: return static_cast<float>(tempR / 1.8 - 273.15);
    case 2: return static_cast<float>(tempR - 459.67);
    case 3: return static_cast<float>(tempR / 1.8);
    case 4: return static_cast<float>(tempR);
    default: return 0.0f;
  }
}

}  // namespace SOLVMOD
