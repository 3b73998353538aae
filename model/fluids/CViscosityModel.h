#pragma once
// CViscosityModel: the viscosity model of a fluid (the system fluid or a pipe's): which of the
// seven models applies, its constants with their units, the paper stock of a paper-stock model,
// the constants fitted from rheological data, and the constants in solver units.
//   0 "Newtonian", 1 "Paper Stock - Duffy", 2 "Paper Stock - Brecht & Heller", 3 "Power Law",
//   4 "Bingham Plastic", 5 "Settling Slurry - Wilson, Addie, Clift", 6 "Homogeneous Scale-up"
#include <cstdint>
#include <string>
#include <vector>

#include "model/fluids/OwnedCopy.h"

class CRawDataSet;

class CViscosityModel {
 public:
  CViscosityModel();
  ~CViscosityModel();
  CViscosityModel(const CViscosityModel&) = delete;
  CViscosityModel& operator=(const CViscosityModel&) = delete;

  // Stock index of a paper-stock model (0-based); for models 3 and 4 a positive value means
  // the record carries the rheological-data part.
  std::int16_t PulpType = 0;
  // Solver constants: Bingham yield stress in lbm/(ft s2), rigidity coefficient and power-law
  // K in lbm/s-ft, power-law exponent n.
  float SyBinghamSolver = 0.0f, RcBinghamSolver = 0.0f, KPowerLawSolver = 0.0f, nPowerLawSolver = 0.0f;
  CRawDataSet& RJBData() const { return *rjbData_; }
  bool RJBDataUsed = false;
  float RJBConstant0 = 0.0f, RJBConstant1 = 0.0f, RJBSlopeConstant = 0.0f;

  std::int16_t ViscosityModel() const { return model_; }
  // Sets the model, its constant count and PulpType, and clears the constants.
  void SetViscosityModel(std::int16_t model);
  std::int16_t NumViscosityConstants() const { return static_cast<std::int16_t>(constants_.size() - 1); }
  // Constants 1 ... count; a write recomputes the solver constants. Other indices: 0, "", ignored.
  float ViscosityConstant(int index) const;
  void SetViscosityConstant(int index, float value);
  std::string ViscosityConstantUnits(int index) const;
  void SetViscosityConstantUnits(int index, const std::string& units);

  // The model's name (-1: this object's model); "" for an unknown number.
  std::string GetViscText(std::int16_t model) const;
  static std::string StockTextDuffy(int index);
  static std::string StockTextBH(int index);

  std::string BuildData() const;
  // Reads a record from the 1-based position on and advances it; false for a damaged record.
  bool ParseData(const std::string& text, std::int32_t& position);
  void CopyMeFrom(const CViscosityModel& other);

  // The viscosity record of a scenario, built from the scenario's own record (ownText from
  // ownPosition) and its parent's (parentText from parentPosition), both positions advanced
  // past the records. Actions: 1 merge, 4 merge and record data origins, 2 and 3 difference.
  // dataSource becomes 1 when the scenario's own data were used.
  static std::string BuildConfigScenarioData(int action, std::int32_t& ownPosition, const std::string& ownText,
                                             std::int32_t& parentPosition, const std::string& parentText,
                                             int separatorCode, int& dataSource, const std::string& scenarioName);

 private:
  void UpdateSolverConstants();
  std::int16_t model_ = 0;
  std::vector<float> constants_{0.0f};        // 1-based
  std::vector<std::string> units_{std::string()};  // 1-based
  OwnedCopy<CRawDataSet> rjbData_;
};
