#pragma once
// CHTResistance: one thermal resistance layer of a pipe (slots 1 to 6: fluid-side convection,
// pipe wall, three insulation or lining layers, outside convection). CPipeWallHT: the pipe's
// wall temperatures by axial section and radial node.
#include <cstdint>
#include <string>
#include <vector>

class CHTResistance {
 public:
  // 1 "Fluid Internal", 2 "Pipe Wall", 3-5 "Insulation #1".."#3", 6 "External".
  std::int16_t ResistanceType = 0;
  bool Applied = false;
  float HTAreaRatio = 1.0f;
  // 0: the value is held here; other values: it comes from ConductivitySourceName.
  std::int16_t ConductivitySourceType = 0;
  std::string SolverConductivitySourceName = "None";
  float Conductivity = 0.0f;
  float ConvectionCoeff = 0.0f;
  bool InternalResistanceFlag = false;  // an insulation layer inside the pipe

  const std::string& ConductivitySourceName() const { return conductivitySourceName_; }
  void SetConductivitySourceName(const std::string& name);  // also sets the solver's name

  float Thickness() const { return thickness_; }
  void SetThickness(float value);
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  float SolverThickness() const { return solverThickness_; }
  void SetSolverThickness(float value);
  const std::string& SolverThicknessUnits() const { return solverThicknessUnits_; }
  void SetSolverThicknessUnits(const std::string& units);
  // 0 the input thickness in feet, 1 the solver's, other kinds 0.
  float ThicknessFeet(std::int32_t diaChangeType) const;

  // The layer record and its reader; position is 1-based and left behind the last field read.
  std::string BuildData() const;
  void ParseData(const std::string& data, std::int32_t& position);
  // Copies what the record holds.
  void CopyMeFrom(const CHTResistance& other);

  // The scenario-data piece of one layer (each field preceded by ","): consumes the layer's
  // fields from the scenario line and the parent's line and merges them by actionType (1 and 4
  // merge, 4 also records data origins; 2 and 3 difference). dataSource becomes 1 when the
  // scenario supplied a field.
  std::string BuildConfigScenarioData(std::int16_t actionType, std::int32_t& scenarioPosition,
                                      const std::string& scenarioLine,
                                      std::int32_t& parentPosition, const std::string& parentLine,
                                      std::int16_t separatorCode, std::int16_t& dataSource,
                                      const std::string& scenarioName, std::int16_t onlyExamine);

  bool IsHTResistanceDefined() const;

 private:
  std::string conductivitySourceName_ = "None";
  float thickness_ = 0.0f;
  std::string thicknessUnits_ = "None";
  float solverThickness_ = 0.0f;
  std::string solverThicknessUnits_ = "None";
  float thicknessFeet_ = 0.0f;
  float solverThicknessFeet_ = 0.0f;
  std::int16_t recordVersion_ = 1;
};

class CPipeWallHT {
 public:
  std::int16_t NumSections() const { return numSections_; }
  std::int16_t NumRadialNodes() const { return numRadialNodes_; }
  // count <= 0 releases the tables.
  void CreateSections(std::int16_t count, bool keepOld);
  double TempProfile(std::int16_t radialNode, std::int16_t axialNode) const;
  void SetTempProfile(std::int16_t radialNode, std::int16_t axialNode, double value);
  std::int16_t PropertyPointer(std::int16_t radialNode) const;
  void SetPropertyPointer(std::int16_t radialNode, std::int16_t value);

  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& text, std::int32_t& position);

 private:
  std::int16_t numSections_ = 0;
  std::int16_t numRadialNodes_ = 6;
  std::vector<std::vector<double>> temps_;  // [section][node]
  std::vector<std::int16_t> pointers_;
};
