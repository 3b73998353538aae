/*
 * Holds what the user enters for the boundary next to the separate run values the solver works
 * with. Per-pipe values and time tables are inherited, and the members here add the rest. A
 * physical quantity is stored as a number plus a units string, and the grid, pop-up and listing
 * code asks the units string, not the number, whether it was entered. The numeric ids 102 and up
 * tie these views together: a row filled under one id is copied, listed or selected by the same
 * id, so an id has to keep its meaning in all of them.
 */
#pragma once
// CJctPressureKnown: the type object of an assigned pressure (type code 4), a pressure boundary:
// a known static or stagnation pressure with the temperature and fluid of the entering flow, a
// restricted area, per connected pipe an entrance and an exit loss factor and an elevation
// difference, and time tables of the pressure for extended-time runs.
#include <cstdint>
#include <string>

#include "model/junctions/CJctPipeLossType.h"
#include "model/junctions/JctPipeValues.h"
#include "model/junctions/CJctTransientData.h"

// Being final, the class has no derived types, so the dynamic_cast in CopyOptimizationData
// succeeds for exactly this type.
class CJctPressureKnown final : public CJctPipeLossType, public CJctTransientData {
 public:
  // Width of the per-pipe listing: the columns and the cells are both built with this limit, so
  // the two stay aligned.
  static constexpr std::int16_t kMaxPipes = 25;
  CJctPressureKnown();

  // The same code selects the typed slot when data is copied from another junction, as in
  // TypedSlot<CJctPressureKnown>(4).
  std::int16_t TypeCode() const override { return 4; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Pressure List]"; }

  // ---- input -------------------------------------------------------------------------------
  std::int16_t Stagnation = 0;  // 0 static, 1 stagnation pressure
  // Counts as entered only when PressureUnits is specified; 0.0 by itself does not mean missing.
  float Pressure = 0.0f;
  std::string PressureUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  // -1 means on and other values read as off, so a stored 1 would be shown as "Off".
  std::int16_t BalanceEnergy = 0;
  // Uses the same -1 for yes as BalanceEnergy.
  std::int16_t BalanceConcentration = 0;
  float RestrictedArea = 0.0f;
  std::string RestrictedAreaUnits = "None";
  std::string FluidName = "None";
  // In the listing 0 names the upstream pipe and 1 the downstream pipe, while 2 and 3 show the
  // entered value with its units.
  std::int32_t BaseAreaType() const override { return baseAreaType_; }
  // Narrows to 16 bits, which is ample for the codes 0 to 3 that the listing knows.
  void SetBaseAreaType(std::int32_t type) override { baseAreaType_ = static_cast<std::int16_t>(type); }
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override { baseAreaValue_ = value; }
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override { baseAreaUnits_ = units; }

  // ---- per-pipe values ---------------------------------------------------------------------
  void ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex = -1) override;

  // ---- run values --------------------------------------------------------------------------
  float PressureSteady = 0.0f;     // psia
  // Kept in a fixed unit apart from Pressure, which stays in the units the user chose.
  float PressureSolver = 0.0f;     // psia
  float TemperatureSolver = 0.0f;  // deg. R
  float LastPressure = 0.0f;

  // ---- checks and solver interface ---------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- time tables -----------------------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t i) override { return CJctTransientData::TransientData(i); }
  std::string GetTransientTextData(const CJctCommon& parent) const override;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const override;

  // ---- record, copying ---------------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  // Returns true even if the units are still "None", so the caller gets the pair exactly as
  // stored.
  bool GetRestrictedAreaForCopy(float& area, std::string& units) const override {
    area = RestrictedArea;
    units = RestrictedAreaUnits;
    return true;
  }
  void SetRestrictedAreaFromCopy(float area, const std::string& units) override {
    RestrictedArea = area;
    RestrictedAreaUnits = units;
  }
  // The optimization level is the only thing carried over; the pressure input stays as it is.
  void CopyOptimizationData(const CJctPressureKnown& other) { optimizeFlag_ = other.optimizeFlag_; }
  // A source of another junction type leaves this object unchanged. Passing *same selects the
  // overload above, so the call does not recurse.
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctPressureKnown*>(&other)) CopyOptimizationData(*same);
  }
  std::string RemoveNonCustomData(const std::string& text) const override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  // Returns true when at least one ticked table was refused because of its units; the other ticked
  // rows are still copied.
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  // Not const, because it also stores the number of lines it built in NumJctTypePopUpLines.
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const MDItems& MDSelectionItems() const override;
  // Pressure, both balances and the loss factors; the ids must occur in MDSelectionItems.
  std::vector<std::int16_t> MDDefaultIds() const override { return {102, 104, 105, 106}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 private:
  CJctCommon* Parent() const;
  std::int16_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float savedPressure_ = 0.0f, savedElevation_ = 0.0f, savedTemperature_ = 0.0f;
};
