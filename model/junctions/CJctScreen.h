#pragma once
// CJctScreen: the junction type object of a screen (type code 14) between two pipes. A
// standard screen (sharp- or round-edged perforated plate, circular wire or silk thread
// screen) computes its loss factor from its open area and the pipe areas; a user-specified
// screen takes a constant K, a K curve or a resistance curve, scaled by the loss multipliers.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CJctScreen final : public CJctLossComp {
 public:
  CJctScreen();

  std::int16_t TypeCode() const override { return 14; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Screen List]"; }
  // Display name of a screen type ("Perforated Plate (Sharp-Edged)" ...), "" for another.
  static std::string ScreenTypeName(std::int16_t type);

  std::int16_t ScreenType = 0;   // 0 sharp plate, 1 round plate, 2 wire, 3 silk thread, 4 user
  float R_D = -1.0f;

  // 1 constant K, 2 K curve, 3 resistance curve (0 an older model); above 1 makes the screen
  // user specified.
  std::int16_t LossType() const override { return lossType_; }
  void SetLossType(std::int16_t value);
  float FlowArea() const { return flowArea_; }
  void SetFlowArea(float value);
  const std::string& FlowAreaUnits() const { return flowAreaUnits_; }
  void SetFlowAreaUnits(const std::string& units);
  float FlowAreaSqFt() const { return flowAreaSqFt_; }
  float FlowAreaSolver() const { return flowAreaSolver_; }
  void SetFlowAreaSolver(float value);

  void UpdateLossFactor(std::int16_t diaChangeType) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;

  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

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
  // Data groups 1..14.
  std::span<const std::int16_t> DataOriginGroups() const override;
  std::int16_t BasePipeAreaKind(std::int32_t) const override { return 3; }
  bool SolverLossValueApplies() const override { return ScreenType == 4; }

 private:
  void UpdateFlowAreaSqFt();

  std::int16_t lossType_ = 1;
  float flowArea_ = 0.0f;
  std::string flowAreaUnits_ = "None";
  float savedLossValueUser_ = 0.0f;
  float savedFlowArea_ = 0.0f;
  float flowAreaSolver_ = 0.0f;
  float flowAreaSqFt_ = 0.0f;
};
