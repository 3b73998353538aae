#pragma once
// CJctAreaChange: the junction type object of an area change (type code 5) between two pipes
// of different flow areas. A conical or abrupt change computes its loss factor from the pipe
// areas, deciding whether the flow expands or contracts; a user-specified change keeps the
// user's K. It has no loss multipliers, no constraint list and no goal-seek variable.
#include <cstdint>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CJctAreaChange final : public CJctLossComp {
 public:
  CJctAreaChange();

  std::int16_t TypeCode() const override { return 5; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Area Change List]"; }

  std::int16_t ACType = 0;       // 0 conical, 1 abrupt, 2 user specified
  std::int16_t Transition = 1;   // 1 expansion, 2 contraction; follows the pipe areas
  float Angle = -1.0f;           // total included cone angle; -1 not given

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
  // Copies all type data; the copy level does not apply to an area change.
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;
  std::string RemoveNonCustomData(const std::string& text) const override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {102, 105, 103, 104}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 protected:
  void MergeTypeSlots(ScenarioMerge& m) override;
  // Data groups 1..9.
  std::span<const std::int16_t> DataOriginGroups() const override;
  bool HasConstraintList() const override { return false; }
  bool ParentByMagnitude() const override { return true; }

};
