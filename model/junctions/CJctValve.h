#pragma once
// CJctValve: the junction type object of a valve (type code 8). A valve between two pipes, or
// an exit valve discharging at a back pressure, whose loss is a Cv (given, or looked up in the
// open-percentage table at an opening), a K (given, or a handbook item of the fittings
// library), a K varying with flow or a resistance curve. It carries time tables and events for
// extended-time runs, optimization data and the working values the solver reads.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/JctDataOrigins.h"

class CJctValve final : public CJctLossValve, public CJctTransientData {
 public:
  CJctValve();
  ~CJctValve() override;

  std::int16_t TypeCode() const override { return 8; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Valve List]"; }

  // ---- valve data -----------------------------------------------------------------------------
  std::int16_t ExitType = 0;         // 0 between two pipes, -1 exit valve
  std::int16_t CvType = 0;           // 0 Cv given, 1 Cv from the open-percentage table
  float PctOpen = 0.0f;
  std::int16_t ValveSource = 1;      // 1 user specified, 0 handbook item
  std::int32_t AddLossID = 0;
  std::int32_t AddLossIndex = 0;
  std::int16_t SpecialLossType = 0;
  std::int16_t BackPressureType = 0;
  float BackPressure = 0.0f;
  std::string BackPressureUnits = "None";
  float BackTemperature = 0.0f;
  std::string BackTemperatureUnits = "None";

  void SetSolverLossValue(double newValue) override;
  // The base area, and for a first-layout handbook valve the junction's custom name "None".
  void CommonPartTakenOver() override;

  // ---- open-percentage table ------------------------------------------------------------------
  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::shared_ptr<CRawDataSet> set) { openPct_ = std::move(set); }
  void AddOpenPct(float pct, float cv, float area);
  void ClearAllOpenPctData(bool terminateObject);
  float GetOpenPctFromCV(float localCv) const;
  float GetAreaFromCV(float localCv) const;

  // ---- time tables and events ------------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t index) override { return CJctTransientData::TransientData(index); }
  using CJctType::GetTransientTextData;
  std::string GetTransientTextData() const;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const override;

  // ---- solver working values --------------------------------------------------------------------
  float SteadyCV = 0.0f;
  float SteadyK = 0.0f;
  float LossAreaMultiplier = 0.0f;
  float LastCv = 0.0f;
  std::int16_t ValveState = 0;
  float OutputVolFlowAcc = 0.0f;
  float OutputMassFlowAcc = 0.0f;
  std::int16_t JctState() const override { return ValveState; }
  void SetJctState(std::int16_t state) override { ValveState = state; }

  // ---- checks and solver interface --------------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& parent) override;
  bool JctPropertiesOK(CJctCommon& parent, bool allowExtendedResults) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ---- global edit grid, parameter change, pop-up and listing ------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const JctMDParams::JctMDChoice::Items& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {101, 106, 107, 109, 102, 124, 103, 126, 125, 104, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

  // ---- record, scenarios, copying and components ------------------------------------------------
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
  std::string DataOrigin(std::int16_t group) const;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;
  std::string RemoveNonCustomData(const std::string& text) const override;
  void TransferNonCustomJctType(CCustomJct& /*component*/) const override {}

 protected:
  bool LossDataQualifies(std::int16_t targetType) const override { return LossType > 0 || targetType == 21 || targetType == 10; }
  void UpdateLossFactorOf(const CJctCommon* owner, std::int16_t diaChangeType) override;
  std::int16_t BaseAreaPipeSelector(std::int32_t /*baseType*/) const override { return 3; }

 private:
  std::shared_ptr<CRawDataSet> openPct_;
  float savedElevation_ = 0.0f;
  bool clearCustomName_ = false;  // a first-layout handbook valve read: its component is dropped
  JctDataOrigins dataOrigin_;  // [group 1..26]
};
