#pragma once
// CSolids: the solid particles carried by a slurry: name, property curve fits in temperature,
// particle sizes d50 and d85, the mesh distribution and the slurry-model parameters that
// travel with the solid. The whole object is stored as one comma-separated record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/fluids/OwnedCopy.h"

class CRawDataSet;

class CSolids {
 public:
  CSolids();
  ~CSolids();
  // A member-wise copy (also of the overrides); CopyMeFrom copies the record only.
  CSolids(const CSolids&);
  CSolids& operator=(const CSolids&) = delete;

  std::string SolidName;
  std::int16_t SolidType = 1;
  // Where a solid read from the databases came from; not part of the solids record.
  std::int16_t DBSourceNum = 0;  // database connection number
  bool ReadOnly = false;         // from a read-only database
  std::string CurveFitTemperatureUnits = "None";
  std::int16_t DensityCurveFitType = 1;
  std::string DensityUnits = "None";
  std::int16_t SpecificHeatCurveFitType = 1;
  std::string SpecificHeatUnits = "None";
  std::int16_t ThermalConductivityCurveFitType = 1;
  std::string ThermalConductivityUnits = "None";
  float VoVs = 1.0f;
  float BETA = -1.0f;
  std::int16_t MeshType = -1;
  std::int16_t NumMeshPoints = 0;
  float MExponent = -1.0f;
  std::int16_t MRawDataUsed = 0;
  float Param4 = -1.0f;
  float Param5 = -1.0f;

  // Overrides set by the fluid from its own record; not part of the solids record.
  std::int16_t OverrideDensityFlag = 0;
  float OverrideDensityValue = 0.0f;
  std::string OverrideDensityUnits = "None";
  std::int16_t OverrideD50 = 0;
  std::string OverrideD50Units = "None";
  std::int16_t OverrideD85 = 0;
  std::string OverrideD85Units = "None";
  std::int16_t OverrideVoVs = 0;
  std::int16_t OverrideMExponent = 0;

  // Particle sizes in the d50/d85 unit; a write of a new value converts from the override
  // unit when the override is on, then recomputes the sizes in meters.
  float d50() const { return d50_; }
  float d85() const { return d85_; }
  void Setd50(float value);
  void Setd85(float value);
  const std::string& d50d85Units() const { return sizeUnits_; }
  void Setd50d85Units(const std::string& units);
  float d50Meters() const { return d50Meters_; }
  float d85Meters() const { return d85Meters_; }

  // Curve-fit constants by property type (0 density, 1 specific heat, 2 conductivity).
  std::int16_t NumCurveFitConsts(int propertyType) const;
  void SetNumCurveFitConsts(int propertyType, std::int16_t count);
  float CurveFitConstant(int propertyType, int index) const;
  void SetCurveFitConstant(int propertyType, int index, float value);
  std::int16_t NumDensityCurveFitConstants() const { return NumCurveFitConsts(0); }
  void SetNumDensityCurveFitConstants(std::int16_t n) { SetNumCurveFitConsts(0, n); }
  std::int16_t NumSpecificHeatCurveFitConstants() const { return NumCurveFitConsts(1); }
  void SetNumSpecificHeatCurveFitConstants(std::int16_t n) { SetNumCurveFitConsts(1, n); }
  std::int16_t NumThermalConductivityCurveFitConstants() const { return NumCurveFitConsts(2); }
  void SetNumThermalConductivityCurveFitConstants(std::int16_t n) { SetNumCurveFitConsts(2, n); }
  float DensityConstant(int i) const { return CurveFitConstant(0, i); }
  void SetDensityConstant(int i, float v) { SetCurveFitConstant(0, i, v); }
  float SpecificHeatConstant(int i) const { return CurveFitConstant(1, i); }
  void SetSpecificHeatConstant(int i, float v) { SetCurveFitConstant(1, i, v); }
  float ThermalConductivityConstant(int i) const { return CurveFitConstant(2, i); }
  void SetThermalConductivityConstant(int i, float v) { SetCurveFitConstant(2, i, v); }
  // Fit type and unit by property type; another type reads 0 or "" and ignores a write.
  std::int16_t CurveFitType(int propertyType) const;
  void SetCurveFitType(int propertyType, std::int16_t type);
  std::string PropertyUnits(int propertyType) const;
  void SetPropertyUnits(int propertyType, const std::string& units);

  // Property values from the fits, in the property's unit: density at a temperature in
  // "deg. C", specific heat and conductivity at a temperature in CurveFitTemperatureUnits.
  float GetDensityValue(float celsius) const;
  float GetSpecificHeatValue(float temperature) const;
  float GetThermalConductivityValue(float temperature) const;

  void SetupMeshData(std::int16_t n);
  float MeshPct(int index) const;
  void SetMeshPct(int index, float value);

  // The raw data set for calculating M; reading it when there is none creates an empty one.
  CRawDataSet& MRawData();
  bool HasMRawData() const { return static_cast<bool>(mRawData_); }
  void SetMRawData(std::unique_ptr<CRawDataSet> set);
  void ClearMRawData();
  // The property raw data set (null when there is none) and its count, 0 or 1.
  CRawDataSet* RawDataSet() const { return rawData_.get(); }
  void SetRawDataSet(std::unique_ptr<CRawDataSet> set);
  std::int16_t NumRawDataSets() const { return rawData_ ? 1 : 0; }
  void CreateRawDataSet(const CRawDataSet& source);
  void DestroyRawDataSet();

  // Property indices 0 density, 1 specific heat, 2 conductivity: the column of a property in
  // the property raw data set (1 ... 3, else 0), whether it is used (0 ... 5) and a polynomial
  // (0 ... 2), and its unit family (8, 16, 15; -1 for 5; 0 for any other index).
  static std::int16_t InterpolatedColumn(int property);
  static bool PhysicalPropertyIsUsed(int property) { return property >= 0 && property <= 5; }
  static bool PhysicalPropertyIsPolynomial(int property) { return property >= 0 && property <= 2; }
  static std::int16_t PhysicalPropertyUnitFamily(int property);

  static constexpr std::int16_t SolidsVersion = 2;

  // The record, its fields joined by commas with "." as the decimal character.
  std::string BuildSolidsString() const;
  // Reads the record from the 1-based position on and advances it. Returns false with the reason
  // in 'problem' when the record is damaged (a number that is not one, a count beyond the line's
  // end, a data set that cannot be read); the fields before the damage are kept.
  bool ParseSolidsString(const std::string& text, std::int32_t& position, std::string* problem = nullptr);
  void CopyMeFrom(const CSolids& other);

 private:
  bool ReadRecord(const std::string& text, std::int32_t& position, std::string& problem);
  void UpdateMeters();
  float FitValue(int propertyType, std::int16_t fitType, float t) const;
  std::vector<float> constants_[3];
  float d50_ = 0.0f, d85_ = 0.0f, d50Meters_ = 0.0f, d85Meters_ = 0.0f;
  std::string sizeUnits_ = "None";
  std::vector<float> mesh_{0.0f};
  OwnedCopy<CRawDataSet> mRawData_;
  OwnedCopy<CRawDataSet> rawData_;
};
