#pragma once
// CViscosityModel: the viscosity (non-Newtonian) model of a fluid or of a pipe's own fluid:
// its model code, the pulp type of the paper-stock models and its constants with their units.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CViscosityModel {
 public:
  // 0 "Newtonian", 1 "Paper Stock - Duffy", 2 "Paper Stock - Brecht & Heller", 3 "Power Law",
  // 4 "Bingham Plastic", 5 "Settling Slurry - Wilson, Addie, Clift", 6 "Homogeneous Scale-up".
  std::int16_t ViscosityModel = 0;
  std::int16_t PulpType = 0;

  std::int16_t NumViscosityConstants() const {
    return static_cast<std::int16_t>(constants_.size());
  }
  // 1-based; 0 and "" outside the list.
  float ViscosityConstant(std::int16_t index) const;
  std::string ViscosityConstantUnits(std::int16_t index) const;
  void SetViscosityConstant(std::int16_t index, float value, const std::string& units);

  // The model's name by code (-1: this object's own model); "" for other codes.
  std::string GetViscText(std::int16_t code) const;

  // The sub-record: the model code, and when it is not 0 the pulp type, the number of constants
  // n and n pairs (value, unit); for models 3 and 4 with a pulp type above 0 four more values.
  std::string BuildData() const;
  // Reads the sub-record from the 1-based position and leaves the position after it.
  void ParseData(const std::string& data, std::int32_t& position);
  void CopyMeFrom(const CViscosityModel& other);

 private:
  struct Constant {
    float value = 0.0f;
    std::string units = "None";
  };
  std::vector<Constant> constants_;  // position i-1 holds constant i
  std::array<float, 4> extra_{};     // the four values of the paper-stock power-law forms
};
