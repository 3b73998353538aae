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

  // Property values from the fits, in the property's unit: density at a temperature in
  // "deg. C", specific heat and conductivity at a temperature in CurveFitTemperatureUnits.
  float GetDensityValue(float celsius) const;
  float GetSpecificHeatValue(float temperature) const;
  float GetThermalConductivityValue(float temperature) const;

  void SetupMeshData(std::int16_t n);
  float MeshPct(int index) const;
  void SetMeshPct(int index, float value);

  CRawDataSet* MRawData() const { return mRawData_.get(); }
  void ClearMRawData();
  CRawDataSet* RawDataSet() const { return rawData_.get(); }
  std::int16_t NumRawDataSets() const { return rawData_ ? 1 : 0; }
  void CreateRawDataSet(const CRawDataSet& source);
  void DestroyRawDataSet();

  static constexpr std::int16_t SolidsVersion = 2;

  // The record, its fields joined by commas with "." as the decimal character.
  std::string BuildSolidsString() const;
  // Reads the record from the 1-based position on and advances it. Returns false when a field
  // is damaged (a number that is not one, a count beyond the line's end).
  bool ParseSolidsString(const std::string& text, std::int32_t& position);
  void CopyMeFrom(const CSolids& other);

 private:
  void UpdateMeters();
  float FitValue(int propertyType, std::int16_t fitType, float t) const;
  std::vector<float> constants_[3];
  float d50_ = 0.0f, d85_ = 0.0f, d50Meters_ = 0.0f, d85Meters_ = 0.0f;
  std::string sizeUnits_ = "None";
  std::vector<float> mesh_{0.0f};
  OwnedCopy<CRawDataSet> mRawData_;
  OwnedCopy<CRawDataSet> rawData_;
};
