#pragma once
// CJctJetPump: the junction type object of a jet pump (type code 18): a two-pipe junction whose
// pressure rise comes from a motive (supply) stream. Its characteristic is three numbers (the
// pressure ratio at zero flow ratio and at the maximum flow ratio, and that maximum flow
// ratio); the supply stream has a flow, a pressure (or head) and a temperature.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctDataOrigins.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctMDParams.h"

class CJctCommon;
namespace ui {
class ListBox;
}

class CJctJetPump final : public CJctType {
 public:
  CJctJetPump();

  std::int16_t TypeCode() const override { return 18; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Jet Pump List]"; }

  float PRatioZeroFlowRatio = -1.0f;
  float PRatioMaxFlowRatio = -1.0f;
  float MaxFlowRatio = -1.0f;
  std::int16_t SupplyFlowType = 0;       // 0 volumetric, 1 mass
  float SupplyFlow = 0.0f;
  std::string SupplyFlowUnits = "None";
  std::int16_t SupplyPressureType = 0;   // 0 head (HGL), 1 pressure
  float SupplyPressure = 0.0f;
  std::string SupplyPressureUnits = "None";
  float SupplyTemperature = 0.0f;
  std::string SupplyTemperatureUnits = "None";
  float JetPumpSupplyPressure = 0.0f;    // working value of the solver

  std::int32_t OptimizeFlag() const override { return optimizeFlag_; }
  void SetOptimizeFlag(std::int16_t value) override { optimizeFlag_ = value; }
  void CopyOptimizationData(const CJctJetPump& other) { optimizeFlag_ = other.optimizeFlag_; }
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctJetPump*>(&other)) CopyOptimizationData(*same);
  }

  // ---- record ----------------------------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  // The type part of a scenario record merged from the scenario's line and its parent's.
  std::string BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                       int& dataSource, const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                       std::int16_t& scenarioDataVersion, std::int16_t& parentDataVersion);
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t entry) const;
  std::string RemoveNonCustomData(const std::string& line) const override { return line; }

  // ---- checks and texts ----------------------------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  // The pop-up lines; kind 2 asks for every line, with "Unspecified" for values not given.
  std::vector<std::string> FillJctTypePopUp(std::int16_t kind, const CJctCommon& jct) override;
  // The jet pump's rows of the global junction edit grid and their copy.
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;

  // ---- model data listing ----------------------------------------------------------------------------
  static const std::vector<std::pair<std::int16_t, std::string>>& MDSelectionItems();
  std::int16_t NumMDParams() const override { return static_cast<std::int16_t>(mdParams_.size() - 1); }
  std::int16_t MDParam(std::int16_t i) const override;
  std::int16_t MDParamIndex(std::int16_t id) const override;
  void SetJctTypeMDParam(std::int16_t id, bool selected) override;
  void ClearAllJctTypeMDParams() override { mdParams_.assign(1, 0); }
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override;
  // Inserts the selection items after line (counted up before each insertion), each with its
  // identifier as data, then selects every entry of the list whose identifier is chosen.
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  void MakeTempJctTypeMDSettings() override { tempMDParams_ = mdParams_; }
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override;
  void TransferMDSettings() override;
  // Column headers of one item: each column's two header lines.
  static std::vector<std::pair<std::string, std::string>> MDHeaderColumns(std::int16_t item);
  // Appends the item's cells to a tab-separated row.
  using CJctType::FillJctTypeMDGrid;
  void FillJctTypeMDGrid(std::int16_t item, std::string& row) const;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

  // ---- edits and copies ----------------------------------------------------------------------------
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  // Copies the rows of the listed item numbers from the source junction's jet pump.
  void CopyItemsFrom(const CJctCommon& source, const std::vector<std::int16_t>& items);

  float GetSolverValueInUserUnits(std::int16_t, std::int16_t, std::string& returnUnits, float&) override {
    returnUnits.clear();
    return 0.0f;
  }

 private:
  void AddDefinedItem(const std::string& name, bool defined);
  std::int16_t optimizeFlag_ = 0;
  JctMDParams::ParamList mdParams_;
  JctMDParams::ParamList tempMDParams_;
  JctDefinedItems definedItems_;
  JctDataOrigins dataOrigin_;  // [entry 1..9]
};
