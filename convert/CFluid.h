#pragma once
// A fluid of an older user database while it is converted: the curve-fitted properties of a
// library fluid (density, viscosity, vapor pressure, specific heat, thermal conductivity,
// enthalpy, bulk modulus, rigidity coefficient, yield stress), its critical data and an optional
// X-Y data set, written in the newer record layout. Mixtures and property evaluation are empty.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "convert/CRawDataSet.h"

namespace cvt {

class CFluid {
 public:
  // The nine curve-fitted properties.
  enum Property { Density, Viscosity, VaporPressure, SpecificHeat, ThermalConductivity, Enthalpy, BulkModulus,
                  RigidityCoef, YieldStress, kNumProperties };

  CFluid();

  std::int16_t DBSourceNum = 0;
  std::int16_t Duplicate = 0, ReadOnly = 0;
  std::int16_t FluidType = 1;
  std::string FluidName = "None", FluidNameAlias = "None";
  std::int16_t IndependentVariableType = 0;
  std::string TemperatureUnits = "None";
  float MaxTemp = 0, MinTemp = 0;
  std::string DensityUnits = "None", ViscosityUnits = "None", VaporPressureUnits = "None", SpecificHeatUnits = "None",
              ThermalConductivityUnits = "None", RigidityCoefUnits = "None", YieldStressUnits = "None",
              BulkModulusUnits = "None";
  std::string DensityEquation = "None", ViscosityEquation = "None", VaporPressureEquation = "None",
              SpecificHeatEquation = "None", ThermalConductivityEquation = "None";
  std::string EnthalpyUnits = "None", Pressure_EnthalpyUnits = "None";
  std::string FileName;
  float RefTemp = -99999, RefEnthalpy = 0;
  std::string RefEnthalpyUnits = "None";
  float MolecularWeight = 0, Z = 0, TC = 0, PC = 0, AcentricFactor = 0;
  std::string TcUnits = "None", PcUnits = "None";
  std::int16_t StateModel_NOTUSED = 0, EnthalpyModel_NOTUSED = 0, CPFluid_IR = 0, CPMixtureNumber = 1;

  std::int16_t CurveFitType(Property p) const { return type_[p]; }
  void SetCurveFitType(Property p, std::int16_t type);
  std::int16_t NumCurveFitConstants(Property p) const { return count_[p]; }
  // Constant i of a property other than enthalpy; 0 (read) or ignored (write) outside 0..count-1.
  float Constant(Property p, int i) const;
  void SetConstant(Property p, int i, float v);
  std::int16_t NumPressure_EnthalpyCurves() const { return curves_; }
  float EnthalpyConstant(int curve, int k) const;
  void SetEnthalpyConstant(int curve, int k, float v);
  float EnthalpyPressurePoint(int curve) const;
  void SetEnthalpyPressurePoint(int curve, float v);
  void ReDimEnthalpyArrays(std::int16_t curves, std::int16_t n);
  void SetAllNumConstants(std::int16_t n);
  void CreateRawDataSet(const CRawDataSet& other);
  void DestroyRawDataSet();
  const CRawDataSet* RawDataSet() const { return rawData_.get(); }
  std::int16_t NumRawDataSets() const { return rawData_ ? 1 : 0; }
  void CopyMeFrom(const CFluid& other);
  void CopyMeFromFluidData(const CFluid& other);
  std::string BuildData() const;
  void ParseData(const std::string& record);
  // Takes an old user-database fluid line apart.
  void ReadInRavot2FluidString(const std::string& line);

 private:
  std::string& UnitsOf(Property p);
  const std::string& UnitsOf(Property p) const;
  std::string* EquationOf(Property p);
  const std::string* EquationOf(Property p) const;
  std::string PropertyBlock(Property p) const;
  void ParsePropertyBlock(Property p, const std::string& record, std::int32_t& position);
  // Largest constant count and curve count a record may set.
  static constexpr std::int16_t kMaxConstants = 100, kMaxCurves = 100;

  std::int16_t type_[kNumProperties] = {};
  std::int16_t count_[kNumProperties] = {};
  std::vector<float> constants_[kNumProperties];
  std::int16_t curves_ = 0;
  std::vector<std::vector<float>> enthalpy_;  // [k][c], k 0..n, c 0..curves
  std::shared_ptr<CRawDataSet> rawData_;
};

}  // namespace cvt
