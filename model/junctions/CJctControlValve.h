#pragma once
// CJctControlValve: the junction type object of a control valve (type code 9) between an inlet
// and an outlet pipe, holding one quantity at a set point: the outlet pressure (PRV), the inlet
// pressure (PSV), the flow (FCV) or the pressure drop (PDCV). When the set point cannot be held
// the valve fails open or closed by its failure actions, or the solver adds pressure when it is
// set to always control.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/CJctTransientData.h"

class CJctControlValve final : public CJctType, public CJctTransientData {
 public:
  CJctControlValve();
  ~CJctControlValve() override;

  std::int16_t TypeCode() const override { return 9; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Control Valve List]"; }

  // ---- input -----------------------------------------------------------------------------------
  std::int16_t ValveType = 0;       // 0 PRV, 1 PSV, 2 FCV, 3 PDCV
  std::int16_t ControlType = 0;     // 0 head (FCV: volumetric flow), 1 pressure (FCV: mass flow)
  std::int16_t Stagnation = 1;      // PRV, PSV: 1 static, 0 stagnation
  float ControlValue = 0.0f;
  std::string ControlUnits = "None";
  std::int16_t RemoteJct = 0;
  std::int16_t RemoteJctInOut = 1;
  std::int16_t ClosedType = -2;     // failure setting of the first record layout; -2 none
  bool AlwaysControl = true;
  bool UseDefaultFailureAction = true;
  std::int16_t FailureActionInlet = 0;   // 0 open fully, 1 close
  std::int16_t FailureActionOutlet = 0;
  std::int16_t ValveState = 0;
  std::int16_t LossType = -1;       // -1 none, 0 Cv, 1 K, -2 the table's Cv at 100 %
  float FullOpenLoss = 0.0f;
  float FullOpenXt = 0.0f;
  float FD = 0.0f;
  float FL = 0.0f;
  float ID() const { return id_; }
  void SetID(float value) { id_ = value; }
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units) { idUnits_ = units; }
  std::int16_t JctState() const override { return ValveState; }
  void SetJctState(std::int16_t state) override { ValveState = state; }

  // Failure actions that follow the valve kind, or -1 made 0 for the user's own.
  void ApplyDefaultFailureActions();
  // Turns the failure setting of a first-layout record into the present fields.
  void ConvertClosedType();

  // ---- open-percentage table ------------------------------------------------------------------
  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::shared_ptr<CRawDataSet> set) { openPct_ = std::move(set); }
  void AddOpenPct(float pct, float cv, float area);
  void ClearAllOpenPctData(bool terminateObject);
  float GetOpenPctFromCV(float localCv) const;
  float GetAreaFromCV(float localCv) const;

  // ---- time tables, optimization ----------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t index) override { return CJctTransientData::TransientData(index); }
  using CJctType::GetTransientTextData;
  std::string GetTransientTextData() const;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const override;
  std::int16_t OptimizeLevel = 0;  // 0 none, 2 cost report, 3 cost in objective, 5 optimized
  JctConstraintList Constraints;
  std::string CVListName = "None";
  std::int16_t LinkDataValue = 0;
  std::int32_t OptimizeFlag() const override { return OptimizeLevel; }
  void SetOptimizeFlag(std::int16_t value) override { OptimizeLevel = value; }
  std::int16_t NumConstraints() const override { return Constraints.NumConstraints(); }
  double LinkData() const override { return LinkDataValue; }
  void CopyOptimizationData(const CJctType& other) override;
  std::string ConstraintName(std::int16_t i) const override { return Constraints.ConstraintName(i); }
  void AddConstraint(const std::string& name) override { Constraints.AddConstraint(name); }
  void ClearConstraints() override { Constraints.ClearConstraints(); }

  // ---- solver values ---------------------------------------------------------------------------
  float PressureControlSteady = 0.0f;  // psia (PDCV psid)
  float FlowControlSteady = 0.0f;      // lbm/s
  float PressureControlSolver = 0.0f;
  float FlowControlSolver = 0.0f;
  std::int16_t TransientState = 0;
  std::int16_t SolverFailureState = 0;
  std::int16_t FailureActionInletSolver = 0;
  std::int16_t FailureActionOutletSolver = 0;
  bool ValveAddedPressure = false;
  float PrSet = 0.0f, LastPressure = 0.0f, LastFlow = 0.0f;
  float OutputVolFlowAcc = 0.0f, OutputMassFlowAcc = 0.0f;
  bool ValveFailed() const override { return valveFailed_; }
  void SetValveFailed(bool failed) override { valveFailed_ = failed; }
  float ValveFailureTime() const override { return valveFailureTime_; }
  void SetValveFailureTime(float time) override { valveFailureTime_ = time; }

  bool JctConnectionsOK(CJctCommon& parent) override;
  bool JctPropertiesOK(CJctCommon& parent, bool allowExtendedResults) override;
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  void ReviewValveCondition(float currentTime);
  // Pressure drop of the fully open valve in psid at a mass flow in lbm/s.
  double GetFullOpenDP(double mdot) const;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- record, scenarios, copying ----------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  std::string BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                       int& dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioDataVersion, std::int16_t parentDataVersion);
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t slot) const;
  std::string RemoveNonCustomData(const std::string& text) const override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;

  CJctCommon* ParentJct() const;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  std::int16_t NumMDParams() const override { return mdChoice_.Count(); }
  std::int16_t MDParam(std::int16_t i) const override { return mdChoice_.At(i); }
  std::int16_t MDParamIndex(std::int16_t id) const override { return mdChoice_.IndexOf(id); }
  void SetJctTypeMDParam(std::int16_t id, bool selected) override { mdChoice_.Select(id, selected); }
  void ClearAllJctTypeMDParams() override { mdChoice_.Clear(); }
  void MakeTempJctTypeMDSettings() override { mdChoice_.MakeTemp(); }
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override { mdChoice_.ResetToTemp(clearTempOnly); }
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override {
    mdChoice_.SetDefaults(commonIds, numBefore, numAfter, {101, 102, 103, 104, 105, 108, 109, 110});
  }
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  void TransferMDSettings() override;

 private:
  JctMDParams::JctMDChoice mdChoice_;
  // Factor of the set point's unit to the base unit of its quantity (feet, ft3/s, lbm/s).
  float BaseFactor() const;
  // The solver-side bounds of the set point's goal-seek variable, when it has one.
  void SetGoalSeekBounds();
  // The controlled pipe slot of a PRV (2) or PSV (1).
  std::int16_t ControlledSlot() const { return ValveType == 0 ? 2 : 1; }

  std::shared_ptr<CRawDataSet> openPct_;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
  float savedControlValue_ = 0.0f;
  bool valveFailed_ = false;
  float valveFailureTime_ = 0.0f;
  JctDefinedItems definedItems_;
  std::map<std::int16_t, std::string> dataOrigin_;
};
