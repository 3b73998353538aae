#pragma once
// CPumpConfiguration: one configuration of a pump junction, a named combination of speed and
// impeller diameter with its three curves against flow: head (or pressure) rise, NPSHR and
// efficiency (or power). Each curve is either a polynomial (constant i multiplies flow^i) or
// the points of a shared data set of the register named by RawDataFileName (Y group 1 head,
// 2 NPSHR, 3 efficiency or power). Constants are kept in the pump's units and, once set up
// for a run, in solver units (psi, feet, decimal or Btu/s against lbm/s).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CJctPump;

class CPumpConfiguration {
 public:
  CPumpConfiguration();

  std::string ConfigName = "Default";
  float RPM = -1.0f;                     // 0 or less: not given
  float ImpellerDia = -1.0f;             // 0 or less: not given
  std::string ImpellerDiaUnits = "None";
  float ImpellerDiaSolver = 0.0f;        // feet, set by the pump
  float MaxGraphX = -1.0f;
  std::int16_t CurveFitType = 1;         // 1 constants, 2 data set
  std::int16_t NumCurveFitConsts = 5;
  std::string RawDataFileName = "None";
  std::int16_t NPSHCurveFitType = 1;
  std::int16_t NumNPSHCurveFitConsts = 5;
  float NPSHAffinityExponent = 2.0f;
  float NPSHMinAllowable = -9999.0f;
  std::int16_t EffCurveFitType = 1;
  std::int16_t NumEffCurveFitConsts = 5;
  std::int16_t RunoutFlowType = 0;       // from the input preferences at creation
  float RunoutFlow = 0.0f;
  std::string RunoutFlowUnits = "None";
  float BEPUser = 0.0f;
  std::string BEPUserUnits = "None";     // "None": the user gave no best-efficiency flow
  float BEPCalc = 0.0f;
  float LastBEPDensity = -1.0f;

  // Curve constants; curve 0 head, 1 NPSHR, 2 efficiency. User reads outside 0..count-1 give
  // 0 and writes there are ignored; solver reads outside the table give 0.
  float CurveFitConstant(std::int16_t i) const { return UserConst(0, i); }
  // The head curve's entered constants as held (those past NumCurveFitConsts are not used).
  const std::vector<float>& CurveFitConstants() const { return user_[0]; }
  void SetCurveFitConstant(std::int16_t i, float v) { SetUserConst(0, i, v); }
  float NPSHCurveFitConstant(std::int16_t i) const { return UserConst(1, i); }
  void SetNPSHCurveFitConstant(std::int16_t i, float v) { SetUserConst(1, i, v); }
  float EffCurveFitConstant(std::int16_t i) const { return UserConst(2, i); }
  void SetEffCurveFitConstant(std::int16_t i, float v) { SetUserConst(2, i, v); }
  float CurveFitConstantSolver(std::int16_t i) const { return SolverConst(0, i); }
  void SetCurveFitConstantSolver(std::int16_t i, float v) { SetSolverConst(0, i, v); }
  float NPSHCurveFitConstantSolver(std::int16_t i) const { return SolverConst(1, i); }
  void SetNPSHCurveFitConstantSolver(std::int16_t i, float v) { SetSolverConst(1, i, v); }
  float EffCurveFitConstantSolver(std::int16_t i) const { return SolverConst(2, i); }
  void SetEffCurveFitConstantSolver(std::int16_t i, float v) { SetSolverConst(2, i, v); }

  bool NPSHDataExists() const { return npshDataExists_ != 0; }
  bool EfficiencyDataExists() const { return efficiencyDataExists_ != 0; }
  void UpdateCheckForDataExist();

  // Takes over the three curves (fit types, counts, user and solver constants, data flags) of
  // configuration configIndex of the pump junction; name, speed, diameter, key, runout and
  // best-efficiency values stay.
  void CopyCurveConstantsFrom(const CJctPump& pump, std::int16_t configIndex);
  void CopyCurveConstantsFrom(const CPumpConfiguration& source);
  // Solver-unit constants for the pump junction at |jctIndex| of the junction list; nothing
  // when there is no pump there.
  void SetupSolverConstants(std::int16_t jctIndex);
  void SetupSolverConstants(const CJctPump& pump);
  // The same with the pump's density and head-to-pressure factor as GetDensityAndHtoP gives them now.
  void SetupSolverConstants(const CJctPump& pump, double rho, double h);
  // True when every entry of the two configurations is the same: all but what a run works out
  // (the solver-unit constants and diameter, the calculated best-efficiency flow and the density
  // it was found at).
  bool SameEntriesAs(const CPumpConfiguration& other) const;

  // Record text (begins with ","); formatVersion above 0 adds the best-efficiency fields.
  std::string BuildData(std::int16_t formatVersion) const;
  // A number field that holds no number keeps its value and goes on; status is 2 at the end
  // when one did, and firstBadStart (when given) gets where the first one starts in the record.
  void ParseData(const std::string& record, std::int32_t& position, int separatorCode,
                 std::int16_t formatVersion, int& status, std::int32_t* firstBadStart = nullptr);
  // The configuration's part of a scenario record merged from the scenario's own record and
  // its parent's (same-as-parent rules); dataSource becomes 1 when a field came from the own
  // record.
  std::string BuildConfigScenarioData(int action, std::int32_t& ownPosition, const std::string& ownLine,
                                      std::int32_t& parentPosition, const std::string& parentLine,
                                      int separatorCode, int& dataSource, const std::string& scenarioName,
                                      std::int16_t ownAppNumber, std::int16_t ownDataVersion,
                                      std::int16_t parentAppNumber, std::int16_t parentDataVersion) const;

 private:
  float UserConst(int curve, std::int16_t i) const;
  void SetUserConst(int curve, std::int16_t i, float v);
  float SolverConst(int curve, std::int16_t i) const;
  void SetSolverConst(int curve, std::int16_t i, float v);
  std::int16_t Count(int curve) const;

  std::array<std::vector<float>, 3> user_;
  std::array<std::vector<float>, 3> solver_;
  std::int16_t npshDataExists_ = 0;
  std::int16_t efficiencyDataExists_ = 0;
};
