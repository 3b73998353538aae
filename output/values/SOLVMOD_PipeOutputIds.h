#pragma once
// Ids of the pipe table of the output parameter catalogue that the pipe getter computes, and the
// pieces of the pipe getter shared by its source files.
#include <cstdint>
#include <string>

#include "output/values/SOLVMOD_OutputFrame.h"

namespace SOLVMOD::PipeOutputIds {

enum : std::int16_t {
  kVolFlow = 3, kMassFlow = 4, kVelocity = 7,
  kPressStaticIn = 8, kPressStaticOut = 9, kPressStagIn = 11, kPressStagOut = 12,
  kPressStaticMax = 14, kPressStaticMin = 15, kPressDynamic = 16,
  kPressLossStaticTotal = 17, kPressLossFrictionWall = 18, kPressLossFrictionComp = 19,
  kPressLossGravity = 21, kPressLossStagTotal = 22,
  kGradientStagTotal = 23, kGradientFrictionWall = 24, kGradientGravity = 25, kHeadGradient = 26,
  kHGLIn = 27, kHGLOut = 28, kEGLIn = 29, kEGLOut = 30, kHeadLoss = 31,
  kTempIn = 35, kTempOut = 36, kTempLoss = 38,
  kDensity = 52, kViscosity = 61, kConductivity = 64, kSpecificHeat = 67, kVaporPressureMin = 68,
  kHeatRate = 69, kHeatFlux = 70, kTempWallIn = 71, kTempWallOut = 72, kTempWallAvg = 73,
  kResistance = 74, kFlowEnergyIn = 78, kFlowEnergyOut = 79, kConvectionInternal = 80,
  kConvectionOverall = 81, kHTArea = 82, kFrictionFactor = 86, kReynolds = 89,
  kLossFactorFriction = 99, kLossFactorK = 100, kLossFactorTotal = 101,
  kLength = 102, kDiameter = 103, kArea = 104, kTempAmbient = 107, kOptimizedCost = 121,
  kHeadDynamic = 127, kResidenceTime = 128, kEquivalentLength = 129, kElevIn = 130, kElevOut = 131,
  kDesignFactor = 132, kDesignFactorLosses = 133, kDesignFactorHT = 134, kSpecificVolume = 137,
  kVolFlowAcc = 138, kMassFlowAcc = 139, kPressLossFrictionTotal = 142,
  kModelStatus = 143, kSolutionStatus = 144, kSpecialCondition = 145,
  kSubmergenceIn = 146, kSubmergenceOut = 147, kDepthIn = 148, kDepthOut = 149,
  kSubmergenceMarginIn = 150, kSubmergenceMarginOut = 151, kScaleFactor = 153, kVolume = 154,
  kHedstrom = 155,
};

// True for an id the pipe getter computes; every other id gives the not-applicable value.
bool IsNumericPipeParam(std::int16_t id);
// True for the temperature and heat-transfer ids.
bool IsPipeThermalParam(std::int16_t id);

}  // namespace SOLVMOD::PipeOutputIds

namespace SOLVMOD::PipeOutputDetail {

// The live value of a temperature or heat-transfer parameter of pipe p; false leaves the element
// as it was.
bool LivePipeThermalValue(std::int16_t p, std::int16_t id, const std::string& units, bool convert,
                          double& out);
// A stored base-unit value v of a temperature or heat-transfer parameter in the units named.
double StoredPipeThermalValue(std::int16_t id, double v, const std::string& units, bool convert);

}  // namespace SOLVMOD::PipeOutputDetail
