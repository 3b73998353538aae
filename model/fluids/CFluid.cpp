// The fluid object: construction, curve-fit data and property evaluation.
#include "model/fluids/CFluid.h"

#include <cmath>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/CSolids.h"
#include "platform/expr/ExpressionControl.h"

namespace {

// Stores how each property of a fluid is fitted and computes property values from those fits. A
// property index selects an entry of fits_, whose type tells Evaluate to sum a polynomial, run an
// equation text or interpolate in the raw data set. Evaluate then passes the result through
// GetSolidEffect when solids are wanted, while rigidity and yield stress have a shorter path of
// their own. Setting a type can erase constants and equations, so the type has to come before the
// data. The rest keeps the pressure curves, the mixture list and the scale-up diameter consistent.
bool ValidProperty(int property) { return property >= 0 && property < 8; }

// Main properties with an equation, an evaluation column and a solids condition.
bool HasEquation(int property) { return property >= CFluid::kDensity && property <= CFluid::kThermalConductivity; }

}  // namespace

// Each fit starts as a polynomial with five zero constants, which gives SetCurveFitConstant slots
// to write to. The scale-up set is created at once because RJBScaleData dereferences it without a
// test; the raw data set stays null until one is supplied.
CFluid::CFluid() : rjbScaleData_(std::make_unique<CRawDataSet>()) {
  FluidNameAlias = FluidName;
  for (int p = 0; p < 8; ++p) SetCurveFitType(p, 0);
  SetEnthalpyCurveFitType(0);
  densityTable_.type = 0;
  densityTable_.Resize(0, 0);
  rjbScaleData_->ResetNumYGroups(2);
  solid_ = std::make_unique<CSolids>();
}

CFluid::~CFluid() {
  ClearAllMixtures();
  DestroyRawDataSet();
}

// Defaulted here and not in the header, where CRawDataSet and CSolids are only forward
// declarations.
CFluid::CFluid(const CFluid&) = default;
CFluid& CFluid::operator=(CFluid&&) noexcept = default;

// ---- curve fits ----

std::int16_t CFluid::CurveFitType(int property) const { return ValidProperty(property) ? fits_[property].type : 0; }

// Call this before setting constants or an equation, since repeating even the same type 0 or 1
// wipes them for the main properties. Type 1 for properties 5 to 7, and other types such as 2,
// change only the type and keep the old constants.
void CFluid::SetCurveFitType(int property, std::int16_t type) {
  if (!ValidProperty(property)) return;
  CurveFit& fit = fits_[property];
  fit.type = type;
  if (type == 0) {
    fit.c.assign(5, 0.0f);
  } else if (type == 1 && HasEquation(property)) {
    fit.c.clear();
  } else {
    return;
  }
  // Properties 5 to 7 have no equation text, hence the null test.
  if (std::string* equation = PropertyEquation(property)) *equation = "None";
}

std::int16_t CFluid::NumCurveFitConstants(int property) const {
  return ValidProperty(property) ? static_cast<std::int16_t>(fits_[property].c.size()) : 0;
}

float CFluid::CurveFitConstant(int property, int index) const {
  if (!ValidProperty(property)) return 0.0f;
  const auto& c = fits_[property].c;
  return index >= 0 && index < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(index)] : 0.0f;
}

// The list never grows here. After type 0 the indices 0 to 4 are accepted; after type 1 on a main
// property the list is empty and each write is dropped.
void CFluid::SetCurveFitConstant(int property, int index, float value) {
  if (!ValidProperty(property)) return;
  auto& c = fits_[property].c;
  if (index >= 0 && index < static_cast<int>(c.size())) c[static_cast<std::size_t>(index)] = value;
}

std::string& CFluid::PropertyUnits(int property) {
  switch (property) {
    case kDensity: return DensityUnits;
    case kViscosity: return ViscosityUnits;
    case kVaporPressure: return VaporPressureUnits;
    case kSpecificHeat: return SpecificHeatUnits;
    case kThermalConductivity: return ThermalConductivityUnits;
    case kRigidityCoef: return RigidityCoefUnits;
    case kYieldStress: return YieldStressUnits;
    // Bulk modulus (5) has no case of its own and shares this branch with indices outside 0 to 7.
    // The reference is writable, so callers must pass a valid index.
    default: return BulkModulusUnits;
  }
}

std::string* CFluid::PropertyEquation(int property) {
  switch (property) {
    case kDensity: return &DensityEquation;
    case kViscosity: return &ViscosityEquation;
    case kVaporPressure: return &VaporPressureEquation;
    case kSpecificHeat: return &SpecificHeatEquation;
    case kThermalConductivity: return &ThermalConductivityEquation;
    default: return nullptr;
  }
}

// Types 0 and 1 discard the curves, so SetEnthalpyCounts and the values must follow this call.
void CFluid::SetEnthalpyCurveFitType(std::int16_t type) {
  enthalpy_.type = type;
  if (type == 0 || type == 1) enthalpy_.Resize(0, 0);
}

// Unlike the enthalpy setter, this one keeps the curves for type 0 and drops them only for -3.
void CFluid::SetDensityTableCurveFitType(std::int16_t type) {
  densityTable_.type = type;
  if (type == -3) densityTable_.Resize(0, 0);
}

float CFluid::PressureCurves::Constant(int curve, int index) const {
  if (curve < 0 || curve >= m || index < 0 || index >= n) return 0.0f;
  return c[static_cast<std::size_t>(curve)][static_cast<std::size_t>(index)];
}

void CFluid::PressureCurves::SetConstant(int curve, int index, float v) {
  if (curve < 0 || curve >= m || index < 0 || index >= n) return;
  c[static_cast<std::size_t>(curve)][static_cast<std::size_t>(index)] = v;
}

// A curve without constants has no usable point either: after Resize(0, 3) three points are
// stored, yet each reads as 0 and ignores writes.
float CFluid::PressureCurves::Point(int curve) const {
  if (curve < 0 || curve >= m || n < 1) return 0.0f;
  return points[static_cast<std::size_t>(curve)];
}

void CFluid::PressureCurves::SetPoint(int curve, float v) {
  if (curve < 0 || curve >= m || n < 1) return;
  points[static_cast<std::size_t>(curve)] = v;
}

// Negative counts become 0 first, as the cast to an unsigned size would turn them into huge ones.
// Old constants and points are lost, and n and m always match the new sizes, which the bounds
// checks depend on. The constant count comes first here, but the curve comes first when indexing.
void CFluid::PressureCurves::Resize(std::int16_t constants, std::int16_t curves) {
  n = constants < 0 ? 0 : constants;
  m = curves < 0 ? 0 : curves;
  c.assign(static_cast<std::size_t>(m), std::vector<float>(static_cast<std::size_t>(n), 0.0f));
  points.assign(static_cast<std::size_t>(m), 0.0f);
}

// ---- data set, columns ----

void CFluid::SetRawDataSet(std::unique_ptr<CRawDataSet> set) { rawData_ = std::move(set); }

// The copy is finished before the old set is released, so the source may be the set this fluid
// already holds.
void CFluid::CreateRawDataSet(const CRawDataSet& source) {
  auto set = std::make_unique<CRawDataSet>();
  set->CopyMeFrom(source);
  rawData_ = std::move(set);
}

void CFluid::DestroyRawDataSet() { rawData_.reset(); }

// The result is a column number from 1, or 0 for no column. With variable type 2 the columns close
// up: yield stress (7) gives 4 and vapor pressure (2) gives 0.
std::int16_t CFluid::InterpolatedColumn(int property) const {
  if (IndependentVariableType == 0 || IndependentVariableType == 1) {
    if (property >= 0 && property <= 4) return static_cast<std::int16_t>(property + 1);
    return 0;
  }
  if (IndependentVariableType == 2) {
    switch (property) {
      case 0: return 1;
      case 1: return 2;
      case 6: return 3;
      case 7: return 4;
      default: return 0;
    }
  }
  return 0;
}

// For variable types 0 to 2 this is true exactly where InterpolatedColumn is not 0. For another
// type, properties 0 to 4 still count as used although they have no column.
bool CFluid::PhysicalPropertyIsUsed(int property) const {
  switch (property) {
    case 0:
    case 1: return true;
    case 2:
    case 3:
    case 4: return IndependentVariableType != 2;
    case 6:
    case 7: return IndependentVariableType == 2;
    default: return false;
  }
}

bool CFluid::PhysicalPropertyIsPolynomial(int property) {
  return (property >= 0 && property <= 4) || property == 6 || property == 7;
}

// ---- mixture list ----

CCPMixture* CFluid::CPMixture(int index) const {
  if (index < 1 || index > static_cast<int>(mixture_.size())) return nullptr;
  return mixture_[static_cast<std::size_t>(index - 1)].get();
}

// This replaces an existing item and never lengthens the list, so AddMixtureItem has to make the
// slot first. A null item is refused and the present component stays.
void CFluid::SetCPMixture(int index, std::unique_ptr<CCPMixture> item) {
  if (index < 1 || index > static_cast<int>(mixture_.size()) || !item) return;
  mixture_[static_cast<std::size_t>(index - 1)] = std::move(item);
}

void CFluid::AddMixtureItem() { mixture_.emplace_back(std::make_unique<CCPMixture>()); }

void CFluid::RemoveMixtureItem(int index) {
  if (index < 1 || index > static_cast<int>(mixture_.size())) return;
  // Later items move down by one: after item 2 of 4 is removed, the old item 3 is item 2. A loop
  // that removes several items should run from the end.
  mixture_.erase(mixture_.begin() + (index - 1));
  if (mixture_.empty()) mixture_.shrink_to_fit();
}

void CFluid::ClearAllMixtures() {
  mixture_.clear();
  mixture_.shrink_to_fit();
}

// ---- solids ----

void CFluid::SetFluidSolid(std::unique_ptr<CSolids> solid) { solid_ = std::move(solid); }

// ---- scale-up data ----

void CFluid::SetRJBScaleID(float value) {
  if (value == rjbScaleID_) return;
  // Negative values and NaN are stored as 0, which makes the update below reset the units to
  // "None".
  rjbScaleID_ = value > 0.0f ? value : 0.0f;
  UpdateRJBScaleIDFeet();
}

void CFluid::SetRJBScaleIDUnits(const std::string& units) {
  if (units != rjbScaleIDUnits_) rjbScaleIDUnits_ = units;
  // Set the diameter before its units: while it is 0, the update puts a newly given unit straight
  // back to "None".
  if (CommonStrings::IsTextSpecified(rjbScaleIDUnits_)) UpdateRJBScaleIDFeet();
}

void CFluid::UpdateRJBScaleIDFeet() {
  if (rjbScaleID_ > 0.0f && CommonStrings::IsTextSpecified(rjbScaleIDUnits_)) {
    // A diameter of 6 with a factor of 1/12 gives 0.5 feet.
    rjbScaleIDFeet_ = rjbScaleID_ * Units::LengthToFeetFactor(rjbScaleIDUnits_);
  } else {
    rjbScaleIDUnits_ = "None";
    rjbScaleIDFeet_ = 0.0f;
  }
}

// ---- evaluation ----

float CFluid::EvaluateEquation(const std::string& equation, float X) {
  // The evaluator is handed the global, so X must be stored there first. The global keeps this
  // value after the call.
  GLOBAL::EvalTemperature = X;
  const expr::Evaluation result = expr::SharedControl().Evaluate(equation, GLOBAL::EvalTemperature);
  if (result.error <= 0) return static_cast<float>(result.value);
  COMMON::Beep();
  COMMON::ShowMessageBox("Equation error- " + CommonStrings::GetFileErrorText(result.error), COMMON::kMsgExclamation);
  // This number is the only sign of failure the caller gets. Each failed call also shows its own
  // message box, which matters when a curve is evaluated point by point.
  return -100000.0f;
}

// The index is not checked before it selects a fit; the getters below pass only 0 to 4. A fit that
// cannot be evaluated, such as a table without a data set, leaves the value at 0.
float CFluid::Evaluate(int property, float X, bool includeSolids) {
  float value = 0.0f;
  if (FluidType == 5) {
    // A Bayer liquor: X is in deg. C (SetBayerUnits); the curve fits are not looked at.
    switch (property) {
      case kDensity: value = CallBayerDensity(X); break;
      case kViscosity: value = CallBayerViscosity(X); break;
      case kVaporPressure: value = CallBayerVaporPressure(X); break;
      case kSpecificHeat: value = CallBayerSpecificHeat(X); break;
      case kThermalConductivity: value = CallBayerThermalConductivity(X); break;
      default: break;
    }
  } else {
    const CurveFit& fit = fits_[property];
    switch (fit.type) {
      case 0: {
        // Sum of c(i) X^i: kept in double for the vapor pressure, in single for the others.
        double power = 1.0;
        if (property == kVaporPressure) {
          double sum = 0.0;
          // With constants 2, 3, 0.5 and X = 2 the powers are 1, 2, 4 and the sum runs 2, 8, 10.
          for (float c : fit.c) {
            sum += c * power;
            power *= X;
          }
          value = static_cast<float>(sum);
        } else {
          float sum = 0.0f;
          for (float c : fit.c) {
            // Each term is rounded to single before it is added, so summing in double instead
            // could change the last digits of the result.
            sum += static_cast<float>(c * power);
            power *= X;
          }
          value = sum;
        }
        break;
      }
      case 1:
        if (const std::string* equation = PropertyEquation(property)) value = EvaluateEquation(*equation, X);
        break;
      case 2:
        if (rawData_) value = rawData_->GetInterpolatedValue(X, static_cast<std::int16_t>(property + 1), true, false);
        break;
      default:
        break;
    }
  }
  if (!includeSolids) return value;
  switch (property) {
    case kDensity:
      // Density and specific heat depend on the mass fraction, conductivity on the volume
      // fraction; at 0 the carrier value is returned as it is.
      if (SolidMassFraction > 0.0f)
        value = static_cast<float>(GetSolidEffect(0, value, DensityUnits, X, TemperatureUnits));
      break;
    case kViscosity:
      // No fraction is tested for viscosity, so GetSolidEffect itself has to return the carrier
      // value when there are no solids.
      value = static_cast<float>(GetSolidEffect(1, value, ViscosityUnits, X, TemperatureUnits));
      break;
    case kSpecificHeat:
      // The kind numbers are not property indices: specific heat is property 3 but kind 2, and
      // conductivity is property 4 but kind 3.
      if (SolidMassFraction > 0.0f)
        value = static_cast<float>(GetSolidEffect(2, value, SpecificHeatUnits, X, TemperatureUnits));
      break;
    case kThermalConductivity:
      if (SolidVolFraction > 0.0f)
        value = static_cast<float>(GetSolidEffect(3, value, ThermalConductivityUnits, X, TemperatureUnits));
      break;
    default:
      break;
  }
  return value;
}

float CFluid::GetDensityValue(float X, bool includeSolids) { return Evaluate(kDensity, X, includeSolids); }
float CFluid::GetViscosityValue(float X, bool includeSolids) { return Evaluate(kViscosity, X, includeSolids); }
float CFluid::GetSpecificHeatValue(float X, bool includeSolids) { return Evaluate(kSpecificHeat, X, includeSolids); }
float CFluid::GetThermalConductivityValue(float X, bool includeSolids) {
  return Evaluate(kThermalConductivity, X, includeSolids);
}
// Evaluate has no solids case for vapor pressure, so passing true would give the same value.
float CFluid::GetVaporPressureValue(float X) { return Evaluate(kVaporPressure, X, false); }

namespace {

// The same single-precision sum as in Evaluate; an empty list gives 0.
float SinglePolynomial(const std::vector<float>& c, float X) {
  float sum = 0.0f;
  double power = 1.0;
  for (float ci : c) {
    sum += static_cast<float>(ci * power);
    power *= X;
  }
  return sum;
}

}  // namespace

// This bypasses Evaluate, so FluidType plays no part and no solids correction follows. An equation
// fit (type 1) gives 0.
float CFluid::GetRigidityCoefValue(float solidConc) {
  const CurveFit& fit = fits_[kRigidityCoef];
  if (fit.type == 0) return SinglePolynomial(fit.c, solidConc);
  if (fit.type == 2 && rawData_) return rawData_->GetInterpolatedValue(solidConc, 7, true, false);
  return 0.0f;
}

float CFluid::GetYieldStressValue(float solidConc) {
  const CurveFit& fit = fits_[kYieldStress];
  if (fit.type == 0) return SinglePolynomial(fit.c, solidConc);
  // As in Evaluate, the number passed is the property index plus one: 7 + 1 = 8.
  if (fit.type == 2 && rawData_) return rawData_->GetInterpolatedValue(solidConc, 8, true, false);
  return 0.0f;
}
