#pragma once
// CJctElbow: the junction type object of a bend (type code 6) between two pipes. A smooth
// bend, standard elbow or mitre bend computes its loss factor from the handbook correlations
// by angle, r/D and pipe size; a user-specified bend keeps the user's K, scaled by the loss
// multipliers by diameter. A bend has no loss curve and no goal-seek variable.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"

class CJctElbow final : public CJctLossComp {
 public:
  CJctElbow();

  std::int16_t TypeCode() const override { return 6; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Elbow List]"; }

  std::int16_t ElbowType = 0;   // 0 smooth bend, 1 standard elbow, 2 mitre bend, 3 user specified
  float Angle = 90.0f;
  float R_D = -1.0f;

  void SetLoadFlagForObj(bool value) override { SetLoadingFlag(value); }
  void UpdateLossFactor(std::int16_t diaChangeType) override;
  float GetSolverValueInUserUnits(std::int16_t, std::int16_t, std::string& returnUnits, float&) override {
    returnUnits.clear();
    return 0.0f;
  }

  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  // Copies all type data; the copy level does not apply to a bend.
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;
  std::string RemoveNonCustomData(const std::string& text) const override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {102, 104, 103, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 protected:
  void MergeTypeSlots(ScenarioMerge& m) override;
  // Data groups 1..11.
  std::span<const std::int16_t> DataOriginGroups() const override;
  std::int16_t BasePipeAreaKind(std::int32_t) const override { return 3; }
  bool BaseAreaWritesCompare() const override { return true; }

};
