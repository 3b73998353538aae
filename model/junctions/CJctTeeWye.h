#pragma once
// CJctTeeWye: the type object of a tee or wye (type code 7). It joins exactly three pipes in
// fixed positions (slot 1 pipe A, slot 2 pipe B, slot 3 pipe C) and charges the flows through
// it with the loss of a tee or wye of the chosen geometry and branch angle, by one of three
// loss models that the solver applies.
#include <cstdint>
#include <string>

#include "model/junctions/CJctBasicType.h"

class CJctTeeWye final : public CJctBasicType {
 public:
  CJctTeeWye();

  std::int16_t TypeCode() const override { return 7; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Tee/Wye List]"; }

  std::int16_t TYType = 0;    // 0 sharp straight run, 1 rounded straight run, 2 sharp area change run, 3 symmetrical wye
  std::int16_t Angle = 90;    // degrees
  std::int16_t Rotation = -1; // orientation of the window's picture only
  std::int16_t LossType = 2;  // 0 post-loss, 1 detailed, 2 simple (no loss)

  // Puts the three pipes into slots 1, 2 and 3 in this order (pipes A, B and C).
  void SetPipeOrder(CJctCommon& parent, std::int16_t pipe1, std::int16_t pipe2, std::int16_t pipe3) const;
  bool JctConnectionsOK(CJctCommon& jct) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  void SetupInitialSolverData(std::int32_t /*solverType*/) override {}

  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  void CopyOptimizationData(const CJctTeeWye& other) { optimizeFlag_ = other.optimizeFlag_; }
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctTeeWye*>(&other)) CopyOptimizationData(*same);
  }
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const MDItems& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {102, 105, 103, 104}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
};
