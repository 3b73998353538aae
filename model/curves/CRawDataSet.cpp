#include "model/curves/CRawDataSet.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/NumberText.h"
#include "common/Units.h"
#include "files/READMOD.h"

namespace {

bool IsUsable(float y) { return y > static_cast<float>(COMMON::GetSpecialValue(0)); }

bool AreClose(float a, float b) {
  if (a == b) return true;
  if ((a < 0) != (b < 0)) return false;
  const double ratio = 0.99999;
  const double fa = std::fabs(static_cast<double>(a));
  const double fb = std::fabs(static_cast<double>(b));
  return fa >= ratio * fb && fa <= fb / ratio;
}

// How a value of a unit reaches the base unit of its family: pressures and temperatures
// through their conversions, other families by a factor (1 for a unit of no known family).
struct BaseConversion {
  int family = -1;
  float factor = 1.0f;
};

BaseConversion BaseOf(const std::string& units) {
  BaseConversion conversion;
  if (CommonStrings::IsTextUnspecified(units)) return conversion;
  if (Units::UnitFamilies.empty()) Units::InitUnitFamilies();
  conversion.family = Units::FindFamilyOfUnit(units);
  switch (conversion.family) {
    case Units::kLength:
    case Units::kDiameter: conversion.factor = Units::LengthToFeetFactor(units); break;
    case Units::kArea: conversion.factor = Units::AreaToSqFeetFactor(units); break;
    case Units::kVolume: conversion.factor = Units::VolumeToCuFeetFactor(units); break;
    case Units::kVelocity: conversion.factor = Units::VelocityToFpsFactor(units); break;
    case Units::kVolFlow: conversion.factor = Units::VolFlowToCfsFactor(units); break;
    case Units::kMassFlow: conversion.factor = Units::MassFlowToLbmPerSecFactor(units); break;
    case Units::kDensity: conversion.factor = Units::DensityToLbmPerFt3Factor(units); break;
    case Units::kPower:
    case Units::kHeatRate: conversion.factor = Units::PowerToBtuPerSecFactor(units); break;
    case Units::kConductivity: conversion.factor = Units::ConductivityToBaseFactor(units); break;
    case Units::kSpecificHeat: conversion.factor = Units::SpecificHeatToBaseFactor(units); break;
    case Units::kViscosity: conversion.factor = Units::ViscosityToBaseFactor(units); break;
    case Units::kPercent: conversion.factor = Units::PercentToDecimalFactor(units); break;
    case Units::kTime: conversion.factor = Units::TimeToSecondsFactor(units); break;
    case Units::kMonetary: conversion.factor = Units::MonetaryToDollarsFactor(units); break;
    case Units::kEnthalpy: conversion.factor = Units::EnthalpyToBtuPerLbmFactor(units); break;
    case Units::kResistance: conversion.factor = Units::ResistanceToBaseFactor(units); break;
    case Units::kMass: conversion.factor = Units::MassToLbmFactor(units); break;
    default: conversion.factor = 1.0f; break;
  }
  return conversion;
}

bool IsPressureFamily(int family) {
  return family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs;
}

float ToBase(float value, const std::string& units, const BaseConversion& conversion, float extraFactor) {
  if (IsPressureFamily(conversion.family)) return Units::ConvertPressure(value, units, "psia");
  if (conversion.family == Units::kTemperature) return Units::ConvertTemperature(value, units, "");
  return value * conversion.factor * extraFactor;
}

}  // namespace

CRawDataSet::CRawDataSet() { ResetNumYGroups(1); }

float CRawDataSet::EmptyMark() {
  return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}

void CRawDataSet::ResetNumYGroups(std::int16_t groups) {
  if (groups < 1) groups = 1;
  numYGroups_ = groups;
  yUnits_.assign(static_cast<std::size_t>(groups) + 1, std::string());
  for (auto& point : y_) point.assign(static_cast<std::size_t>(groups), EmptyMark());
  xSolver_.clear();
  ySolver_.clear();
}

std::string CRawDataSet::YUnits(std::int16_t group) const {
  if (group < 1 || group > numYGroups_) return std::string();
  return yUnits_[static_cast<std::size_t>(group)];
}

void CRawDataSet::SetYUnits(std::int16_t group, const std::string& units) {
  if (group < 1 || group > numYGroups_) return;
  yUnits_[static_cast<std::size_t>(group)] = units;
}

float CRawDataSet::XValue(std::int16_t point) const {
  if (point < 1 || point > NumDataPoints()) return 0.0f;
  return x_[static_cast<std::size_t>(point - 1)];
}

float CRawDataSet::YValue(std::int16_t point, std::int16_t group) const {
  if (point < 1 || point > NumDataPoints() || group < 1 || group > numYGroups_) return 0.0f;
  return y_[static_cast<std::size_t>(point - 1)][static_cast<std::size_t>(group - 1)];
}

float CRawDataSet::XValueSolverUnits(std::int16_t point) const {
  if (point < 1 || static_cast<std::size_t>(point) > xSolver_.size()) return 0.0f;
  return xSolver_[static_cast<std::size_t>(point - 1)];
}

float CRawDataSet::YValueSolverUnits(std::int16_t point, std::int16_t group) const {
  if (point < 1 || static_cast<std::size_t>(point) > ySolver_.size() || group < 1 ||
      group > numYGroups_) {
    return 0.0f;
  }
  return ySolver_[static_cast<std::size_t>(point - 1)][static_cast<std::size_t>(group - 1)];
}

std::int16_t CRawDataSet::AddXYData(float x, float y, std::int16_t group, std::int16_t placement) {
  if (group < 1 || group > numYGroups_) return 0;
  std::int16_t point = 0;
  if (placement == 0) {
    x_.push_back(x);
    y_.emplace_back(static_cast<std::size_t>(numYGroups_), EmptyMark());
    point = NumDataPoints();
  } else if (placement == -1) {
    point = NumDataPoints();
  } else if (placement > 0 && placement <= NumDataPoints()) {
    point = placement;
  }
  if (point < 1) return 0;
  x_[static_cast<std::size_t>(point - 1)] = x;
  y_[static_cast<std::size_t>(point - 1)][static_cast<std::size_t>(group - 1)] = y;
  return point;
}

void CRawDataSet::ClearAllXYData() {
  x_.clear();
  y_.clear();
  xSolver_.clear();
  ySolver_.clear();
  yUnits_.assign(static_cast<std::size_t>(numYGroups_) + 1, std::string());
}

void CRawDataSet::CopyMeFrom(const CRawDataSet& other) {
  RefKey = other.RefKey;
  XUnits = other.XUnits;
  numYGroups_ = other.numYGroups_;
  yUnits_ = other.yUnits_;
  x_ = other.x_;
  y_ = other.y_;
  xSolver_.clear();
  ySolver_.clear();
}

bool CRawDataSet::HasDataChanged(const CRawDataSet& other) const {
  if (NumDataPoints() != other.NumDataPoints() || XUnits != other.XUnits) return true;
  for (std::int16_t g = 1; g <= numYGroups_; ++g) {
    if (YUnits(g) != other.YUnits(g)) return true;
  }
  for (std::int16_t p = 1; p <= NumDataPoints(); ++p) {
    if (XValue(p) != other.XValue(p)) return true;
    for (std::int16_t g = 1; g <= numYGroups_; ++g) {
      if (YValue(p, g) != other.YValue(p, g)) return true;
    }
  }
  return false;
}

std::string CRawDataSet::BuildDataSetData(bool withKey) const {
  std::string text = withKey ? RefKey : std::string();
  text += "," + std::to_string(numYGroups_) + "," + std::to_string(NumDataPoints()) + "," + XUnits;
  for (std::int16_t g = 1; g <= numYGroups_; ++g) text += "," + YUnits(g);
  for (std::int16_t p = 1; p <= NumDataPoints(); ++p) {
    text += "," + NumberText::SingleToText(XValue(p));
    for (std::int16_t g = 1; g <= numYGroups_; ++g) {
      text += "," + NumberText::SingleToText(YValue(p, g));
    }
  }
  return text;
}

void CRawDataSet::ParseDataSetData(const std::string& record, std::int32_t& position,
                                   bool readKey) {
  int status = 0;
  if (readKey) {
    std::string key;
    READMOD::ReadNextTextField(record, position, 0, key, status, true);
    if (status != 0) return;
    if (RefKey == "None") RefKey = key;
  } else {
    RefKey = "None";
  }
  std::int16_t groups = 0;
  std::int16_t points = 0;
  READMOD::ReadNextIntegerField(record, position, 0, groups, status);
  if (status != 0) return;
  READMOD::ReadNextIntegerField(record, position, 0, points, status);
  if (status != 0) return;
  x_.clear();
  y_.clear();
  ResetNumYGroups(groups);
  READMOD::ReadNextTextField(record, position, 0, XUnits, status, true);
  for (std::int16_t g = 1; g <= numYGroups_; ++g) {
    std::string units;
    READMOD::ReadNextTextField(record, position, 0, units, status, true);
    SetYUnits(g, units);
  }
  for (std::int16_t p = 1; p <= points; ++p) {
    float x = 0.0f;
    float y = 0.0f;
    READMOD::ReadNextSingleField(record, position, 0, x, status);
    if (status != 0) return;
    READMOD::ReadNextSingleField(record, position, 0, y, status);
    if (status != 0) return;
    AddXYData(x, y, 1, 0);
    for (std::int16_t g = 2; g <= numYGroups_; ++g) {
      READMOD::ReadNextSingleField(record, position, 0, y, status);
      if (status != 0) return;
      AddXYData(x, y, g, -1);
    }
  }
}

void CRawDataSet::SetupArraysInSolverUnits(float baseAreaRatio, float steadyK) {
  const BaseConversion xConversion = BaseOf(XUnits);
  xSolver_.assign(x_.size(), 0.0f);
  ySolver_.assign(y_.size(), std::vector<float>(static_cast<std::size_t>(numYGroups_), 0.0f));
  for (std::size_t p = 0; p < x_.size(); ++p) xSolver_[p] = ToBase(x_[p], XUnits, xConversion, 1.0f);
  const float threshold = static_cast<float>(COMMON::GetSpecialValue(0, true));
  for (std::int16_t g = 1; g <= numYGroups_; ++g) {
    const std::string units = YUnits(g);
    const BaseConversion conversion = BaseOf(units);
    float extra = 1.0f;
    if (baseAreaRatio > 0) extra /= baseAreaRatio * baseAreaRatio;
    if (steadyK > 0) extra *= steadyK;
    for (std::size_t p = 0; p < y_.size(); ++p) {
      const float y = y_[p][static_cast<std::size_t>(g - 1)];
      ySolver_[p][static_cast<std::size_t>(g - 1)] = y > threshold ? ToBase(y, units, conversion, extra) : y;
    }
  }
}

float CRawDataSet::GetInterpolatedValueSolverUnits(float x, std::int16_t group,
                                                   bool allowExtrapolation, std::int16_t& hint,
                                                   bool& extrapolated) const {
  const auto n = static_cast<std::int16_t>(xSolver_.size());
  if (group < 1 || group > numYGroups_ || n == 0) {
    extrapolated = true;
    return EmptyMark();
  }
  auto X = [&](std::int16_t p) { return xSolver_[static_cast<std::size_t>(p - 1)]; };
  auto Y = [&](std::int16_t p) {
    return ySolver_[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(group - 1)];
  };
  // Quick exit on the point of the hint.
  const std::int16_t reference = hint > n ? n : (hint < 1 ? 1 : hint);
  if (AreClose(x, X(reference))) return Y(reference);

  std::int16_t start = 1;
  if (hint >= 2 && n >= 3 && hint <= n && X(static_cast<std::int16_t>(hint - 1)) < x) start = hint;
  std::int16_t upper = 0;
  for (std::int16_t p = start; p <= n; ++p) {
    if (IsUsable(Y(p)) && X(p) >= x) {
      upper = p;
      break;
    }
  }
  std::int16_t lower = 0;
  bool inside = false;
  if (upper > 0) {
    for (std::int16_t p = static_cast<std::int16_t>(upper - 1); p >= 1; --p) {
      if (IsUsable(Y(p))) {
        lower = p;
        break;
      }
    }
    if (lower > 0) {
      inside = true;
    } else {
      lower = upper;
      upper = 0;
      for (std::int16_t p = static_cast<std::int16_t>(lower + 1); p <= n; ++p) {
        if (IsUsable(Y(p))) {
          upper = p;
          break;
        }
      }
    }
  } else {
    for (std::int16_t p = n; p >= 1; --p) {
      if (IsUsable(Y(p))) {
        upper = p;
        break;
      }
    }
    for (std::int16_t p = static_cast<std::int16_t>(upper - 1); p >= 1 && upper > 0; --p) {
      if (IsUsable(Y(p))) {
        lower = p;
        break;
      }
    }
  }
  if (lower == 0 && upper == 0) {
    extrapolated = true;
    return EmptyMark();
  }
  if (lower == 0 || upper == 0) {
    extrapolated = true;
    return Y(lower > 0 ? lower : upper);
  }
  if (hint > 0 && n > 2) hint = upper;
  const float xl = X(lower), xu = X(upper), yl = Y(lower), yu = Y(upper);
  if (!inside && !allowExtrapolation) {
    if (!AreClose(yl, yu)) extrapolated = true;
    return x <= xl ? yl : yu;
  }
  if (!inside && yl != yu && x != xl && x != xu) extrapolated = true;
  if (xu == xl) return yl;
  return static_cast<float>(static_cast<double>(yl) + (static_cast<double>(x) - xl) *
                                                          (static_cast<double>(yu) - yl) /
                                                          (static_cast<double>(xu) - xl));
}
