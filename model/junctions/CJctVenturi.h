#pragma once
// CJctVenturi: the junction type object of a venturi (type code 13) between two pipes. Its loss
// is a discharge coefficient with the venturi's flow area, a constant K, a K curve or a
// resistance curve, scaled by the loss multipliers by diameter; the solver evaluates it.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CJctVenturi final : public CJctLossComp {
 public:
  CJctVenturi();

  std::int16_t TypeCode() const override { return 13; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Venturi List]"; }

  std::int16_t LossTypeValue = 0;  // 0 Cd, 1 constant K, 2 K curve, 3 resistance curve
  float FlowArea = 0.0f;
  std::string FlowAreaUnits = "None";

  std::int16_t LossType() const override { return LossTypeValue; }
  // The area ratio of the Cd model: the flow area over the reduced area of the first pipe;
  // 1 when the flow area has no units.
  float CdAreaRatio() const;

  void UpdateLossFactor(std::int16_t diaChangeType) override;
  void SetupInitialSolverData(std::int32_t /*solverType*/) override {}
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
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {106, 102, 103, 104, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  JctGridRows::LossCurveView CurveView() const;

 protected:
  void MergeTypeSlots(ScenarioMerge& m) override;
  // Data groups 1..12.
  std::span<const std::int16_t> DataOriginGroups() const override;
  bool SolverLossValueApplies() const override { return LossTypeValue == 1; }

 private:
  float savedLossValueUser_ = 0.0f;
};
