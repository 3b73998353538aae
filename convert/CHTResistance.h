#pragma once
// One heat-transfer resistance of a converted pipe (types 1 to 6): type 1 by an area ratio and a
// convection coefficient, types 2 to 5 by a thickness, an area ratio and a conductivity (a value or
// the name of a conductivity source), type 6 by a thickness, an area ratio and a convection
// coefficient.
#include <cstdint>
#include <string>

namespace cvt {

class CHTResistance {
 public:
  std::int16_t ResistanceType = 0;
  std::int16_t Applied = 0;  // -1 applied
  float HTAreaRatio = 1;
  std::int16_t ConductivitySourceType = 0;
  std::string mvarConductivitySourceName = "None";
  float Conductivity = 0;
  float ConvectionCoeff = 0;
  std::string SolverConductivitySourceName = "None";

  bool IsHTResistanceDefined() const;
  float Thickness() const { return thickness_; }
  void SetThickness(float value);
  const std::string& ThicknessUnits() const { return thicknessUnits_; }
  void SetThicknessUnits(const std::string& units);
  float SolverThickness() const { return solverThickness_; }
  void SetSolverThickness(float value);
  const std::string& SolverThicknessUnits() const { return solverThicknessUnits_; }
  void SetSolverThicknessUnits(const std::string& units);
  float ThicknessFeet() const { return thicknessFeet_; }
  float SolverThicknessFeet() const { return solverThicknessFeet_; }
  const std::string& ConductivitySourceName() const { return mvarConductivitySourceName; }
  void SetConductivitySourceName(const std::string& name);
  std::string BuildData() const;
  void ParseData(const std::string& data, std::int32_t& position);
  void CopyMeFrom(const CHTResistance& other);

 private:
  float thickness_ = 0;
  std::string thicknessUnits_ = "None";
  float thicknessFeet_ = 0;
  float solverThickness_ = 0;
  std::string solverThicknessUnits_ = "None";
  float solverThicknessFeet_ = 0;
  std::int16_t secondValue_ = 1;
};

}  // namespace cvt
