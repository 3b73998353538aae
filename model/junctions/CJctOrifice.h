#pragma once
// CJctOrifice: the junction type object of an orifice (type code 12). A sharp-edged or
// round-edged orifice computes its loss factor from its flow area and the areas of its pipes by
// the handbook correlations; a user-specified orifice takes a discharge coefficient, a constant
// K, a K curve or a resistance curve, scaled by the loss multipliers by diameter. An exit
// orifice ends one pipe and discharges into a back pressure.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CJctOrifice final : public CJctLossComp {
 public:
  CJctOrifice();

  std::int16_t TypeCode() const override { return 12; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Orifice List]"; }

  // ---- input data -------------------------------------------------------------------------------
  std::int16_t OrificeType = 0;          // 0 sharp-edged, 1 round-edged, 2 user specified
  float R_D = -1.0f;                     // edge radius over diameter; -1 or 0 not given
  std::int16_t BackPressureType = 0;
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  float BackTemperature = 0.0f;
  std::string BackTemperatureUnits = "None";

  // 0 Cd, 1 constant K, 2 K against a flow variable, 3 resistance curve; above 1 makes the
  // orifice user specified.
  std::int16_t LossType() const override { return lossType_; }
  void SetLossType(std::int16_t value);
  // The stored exit code: -1 an exit orifice discharging into the back pressure, 0 between two
  // pipes; ExitType tells the solver whether the junction discharges out of the system.
  std::int16_t ExitTypeCode() const { return exitType_; }
  void SetExitType(std::int16_t value) { exitType_ = value; }
  bool ExitType() const { return exitType_ == -1; }
  // Flow area: kind 0 an area, 1 a diameter; each write recomputes the area in square feet.
  std::int16_t FlowAreaType() const { return flowAreaType_; }
  void SetFlowAreaType(std::int16_t value);
  float FlowArea() const { return flowArea_; }
  void SetFlowArea(float value);
  const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
  void SetFlowAreaUnits(const std::string& units);
  float FlowAreaSqFt() const { return flowAreaSqFt_; }
  float FlowAreaSolver() const { return flowAreaSolver_; }
  void SetFlowAreaSolver(float value);

  // ---- loss model and solver hand-over ------------------------------------------------------------
  void UpdateLossFactor(std::int16_t diaChangeType) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;

  // ---- checks and changes -------------------------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- record, copy, data origin -----------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;
  bool GetLossDataForCopy(std::int16_t targetType, const std::string& rawDataKey, JctLossData& data) const override;
  void SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) override;
  std::string RemoveNonCustomData(const std::string& text) const override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {106, 108, 107, 109, 102, 103, 104, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  JctGridRows::LossCurveView CurveView() const;

 protected:
  void MergeTypeSlots(ScenarioMerge& m) override;
  // Data groups 1..17.
  std::span<const std::int16_t> DataOriginGroups() const override;
  std::int16_t BasePipeAreaKind(std::int32_t) const override { return 3; }
  bool SolverLossValueApplies() const override { return OrificeType == 2; }

 private:
  void UpdateFlowAreaSqFt();

  std::int16_t lossType_ = 1;
  std::int16_t flowAreaType_ = 0;
  float flowArea_ = 0.0f;
  std::string flowAreaUnits_ = "None";
  std::int16_t exitType_ = 0;
  float savedLossValueUser_ = 0.0f;
  float savedFlowArea_ = 0.0f;
  float savedElevation_ = 0.0f;
  float flowAreaSolver_ = 0.0f;
  float flowAreaSqFt_ = 0.0f;
};
