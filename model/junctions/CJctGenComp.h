#pragma once
// CJctGenComp: the junction type object of a general component (type code 20) between two
// pipes. Its loss is a constant K, a K curve or a resistance curve, scaled by the loss
// multipliers by diameter; unlike the venturi it has no Cd model and no flow area, and the
// junction may be closed.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CJctGenComp final : public CJctLossComp {
 public:
  CJctGenComp();
  ~CJctGenComp() override;

  std::int16_t TypeCode() const override { return 20; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[General Component List]"; }

  std::int16_t GenCompType = 0;    // kind code kept for imported models
  std::int16_t LossTypeValue = 1;  // 1 constant K, 2 K curve, 3 resistance curve (0 an older model)

  std::int16_t LossType() const override { return LossTypeValue; }
  void SetLoadFlagForObj(bool value) override { SetLoadingFlag(value); }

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
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {101, 102, 103, 104, 105}; }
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
