#pragma once
// CHTResistance: one of the six thermal resistance layers of a pipe (1 fluid-side convection,
// 2 the pipe wall, 3 to 5 insulation, 6 outside convection) with its record text.
// CPipeWallHT: the pipe's wall temperatures by axial section and radial node.
#include <cstdint>
#include <string>
#include <vector>

class CHTResistance {
 public:
  std::int16_t ResistanceType = 0;
  bool Applied = false;
  float HTAreaRatio = 1.0f;
  std::int16_t ConductivitySourceType = 0;
  std::string SolverConductivitySourceName = "None";
  float Conductivity = 0.0f;
  float ConvectionCoeff = 0.0f;
  bool InternalResistanceFlag = false;

  const std::string& ConductivitySourceName() const { return sourceName_; }
  void SetConductivitySourceName(const std::string& name);
  float Thickness() const { return thickness_; }
  void SetThickness(float value);
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  float SolverThickness() const { return solverThickness_; }
  void SetSolverThickness(float value);
  const std::string& SolverThicknessUnits() const { return solverThicknessUnits_; }
  void SetSolverThicknessUnits(const std::string& units);
  // 0 the input thickness in feet, 1 the solver's, any other kind 0.
  float ThicknessFeet(std::int16_t diaChangeType) const;

  // The layer record: kind, version, applied, then by kind the thickness, area ratio, source
  // and conductivity or convection coefficient. A source name's commas are stored as the
  // character with code 21.
  std::string BuildData() const;
  void ParseData(const std::string& record, std::int32_t& position);
  void CopyMeFrom(const CHTResistance& other);
  bool IsHTResistanceDefined() const;

 private:
  std::int16_t recordVersion_ = 1;
  std::string sourceName_ = "None";
  float thickness_ = 0.0f;
  std::string thicknessUnits_ = "None";
  float solverThickness_ = 0.0f;
  std::string solverThicknessUnits_ = "None";
  float thicknessFeet_ = 0.0f;
  float solverThicknessFeet_ = 0.0f;
};

class CPipeWallHT {
 public:
  std::int16_t NumSections() const { return numSections_; }
  void CreateSections(std::int16_t count, bool keepOld);
  double TempProfile(std::int16_t radialNode, std::int16_t axialNode) const;
  void SetTempProfile(std::int16_t radialNode, std::int16_t axialNode, double value);
  std::int16_t PropertyPointer(std::int16_t radialNode) const;
  void SetPropertyPointer(std::int16_t radialNode, std::int16_t value);
  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& text, std::int32_t& position);

 private:
  static constexpr std::int16_t kNumRadialNodes = 6;
  std::int16_t numSections_ = 0;
  std::vector<std::vector<double>> temperatures_;  // [section][node]
  std::vector<std::int16_t> pointers_;
};
