#pragma once
// The non-Newtonian viscosity model older model files keep with every pipe: a model number, a
// paper-stock type and up to two constants with their units. Its record is the model number,
// then (for models other than Newtonian) the pulp type, the constant count and each constant
// with its units.
#include <cstdint>
#include <string>
#include <vector>

namespace cvt {

class CViscosityModel {
 public:
  std::int16_t PulpType = 0;
  float SyBinghamSolver = 0, RcBinghamSolver = 0, KPowerLawSolver = 0, nPowerLawSolver = 0;

  std::int16_t ViscosityModel() const { return model_; }
  // Sets the model, its number of constants (fresh constants 0 with empty units) and pulp type 0.
  void SetViscosityModel(std::int16_t model);
  std::int16_t NumViscosityConstants() const { return static_cast<std::int16_t>(constants_.size()); }
  // Index 1 to NumViscosityConstants; outside that range a RunError.
  float ViscosityConstant(int index) const;
  void SetViscosityConstant(int index, float value);
  std::string ViscosityConstantUnits(int index) const;
  void SetViscosityConstantUnits(int index, const std::string& units);
  std::string BuildData() const;
  void ParseData(const std::string& data, std::int32_t& position);
  // Name of the model (-1: the current one); empty for an unknown number.
  std::string GetViscText(std::int16_t model) const;
  static std::string StockTextDuffy(int index);
  static std::string StockTextBH(int index);
  void CopyMeFrom(const CViscosityModel& other);

 private:
  std::size_t Slot(int index) const;
  std::int16_t model_ = 0;
  std::vector<float> constants_;
  std::vector<std::string> units_;
};

}  // namespace cvt
