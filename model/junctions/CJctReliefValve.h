#pragma once
// CJctReliefValve: the junction type object of a relief valve (type code 21): closed until the
// pressure acting on it exceeds its cracking pressure. Built between two pipes (1), at the end
// of a pipe discharging against a back pressure (2) or as an inline exit (3). Besides the
// valve loss models it has a Cv that varies with the pressure difference (loss type 5).
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/junctions/CJctLossValve.h"

class CJctReliefValve final : public CJctLossValve {
 public:
  CJctReliefValve();
  ~CJctReliefValve() override;

  std::int16_t TypeCode() const override { return 21; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Relief Valve List]"; }

  std::int16_t ValveType = 1;   // 1 internal, 2 at an exit, 3 inline exit
  std::int16_t ValveState = 0;  // 0 open, 1 closed (the solver's)
  std::int16_t CrackPressureType = 0;
  float CrackPressure = 0.0f;
  std::string CrackPressureUnits = "None";
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  std::int16_t JctState() const override { return ValveState; }
  void SetJctState(std::int16_t state) override { ValveState = state; }

  // ---- solver working values --------------------------------------------------------------------
  CRawDataSet* RawDataSetCv() const { return rawDataSetCv_.get(); }  // X psid, Y Cv
  float MaxCv = 0.0f;
  float MaxFlow = 0.0f;  // gal/min through the fully open valve
  float DPValve = 0.0f;
  float PrCrack = 0.0f, PrCrackDiff = 0.0f, RSpray = 0.0f, MDotSpray = 0.0f;
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowAcc = 0.0;

  bool JctConnectionsOK(CJctCommon& parent) override;
  bool JctPropertiesOK(CJctCommon& parent, bool allowExtendedResults) override;
  // The variable-Cv data against the cracking pressure; the message is set when false.
  bool VariableCvOK(const CJctCommon* parent, std::string& message) const;
  void SetupInitialSolverData(std::int32_t solverType) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const JctMDParams::JctMDChoice::Items& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  std::string BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                       int& dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t& parentDataVersion);
  // The member-set form of the scenario merge (the type data source is reported through the
  // form above).
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t item) const;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;
  // A variable-Cv valve gives a constant Cv: the last Cv of its curve data set.
  bool GetLossDataForCopy(std::int16_t targetType, const std::string& rawDataKey, JctLossData& data) const override;

 protected:
  bool LossDataQualifies(std::int16_t targetType) const override { return LossType > 0 || targetType == 8; }
  bool UsesCurveData() const override { return LossType == 2 || LossType == 3 || LossType == 5; }
  std::int16_t BaseAreaPipeSelector(std::int32_t baseType) const override { return baseType >= 4 ? 3 : 1; }

 private:
  std::unique_ptr<CRawDataSet> rawDataSetCv_;
  std::map<std::int16_t, std::string> dataOrigin_;
};
