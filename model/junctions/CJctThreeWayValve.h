#pragma once
// CJctThreeWayValve: the junction type object of a three-way valve (type code 27). Pipe slot 1
// is the combined flow pipe, slot 2 split flow pipe #1 and slot 3 split flow pipe #2. Its state
// is the open percentage; the open-percentage table gives the Cv and flow area of each split
// path, and a Cv of 0 closes that path.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/ValveLossMultipliers.h"

class CJctThreeWayValve final : public CJctType, public CJctTransientData {
 public:
  CJctThreeWayValve();
  ~CJctThreeWayValve() override;

  std::int16_t TypeCode() const override { return 27; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Three Way Valve List]"; }

  float PctOpen = -1.0f;  // below 0 unspecified
  float Cv1() const { return cv1_; }
  void SetCv1(float value);
  float Cv2() const { return cv2_; }
  void SetCv2(float value);

  // ---- open-percentage table: X opening; Y Cv and area of path #1, Cv and area of path #2 -----
  CRawDataSet* OpenPctInfo() const { return openPct_.get(); }
  void SetOpenPctInfo(std::shared_ptr<CRawDataSet> set) { openPct_ = std::move(set); }
  void AddOpenPct(float pct, float cv1, float area1, float cv2, float area2);
  void ClearAllOpenPctData(bool terminateObject);
  // yColumn 1 (path #1) or 3 (path #2).
  float GetOpenPctFromCV(float localCv, std::int16_t yColumn) const;
  // Cv column and area column: 1 and 2 for path #1, 3 and 4 for path #2.
  float GetAreaFromCV(float localCv, std::int16_t yColumn1, std::int16_t yColumn2) const;

  // ---- loss multipliers (kept; the multiplier in force stays 1) -------------------------------
  ValveLossMultipliers Multipliers;
  CRawDataSet* LossMultipliers() const { return Multipliers.Set(); }
  float LossMultiplierValue() const { return Multipliers.Value(); }

  // ---- time tables, optimization ----------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t index) override { return CJctTransientData::TransientData(index); }
  using CJctType::GetTransientTextData;
  std::string GetTransientTextData() const;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const override;
  std::int16_t OptimizeLevel = 0;  // 0 none, 2 cost report, 3 cost in objective, 5 optimized
  JctConstraintList Constraints;
  std::int32_t OptimizeFlag() const override { return OptimizeLevel; }
  void SetOptimizeFlag(std::int16_t value) override { OptimizeLevel = value; }
  std::int16_t NumConstraints() const override { return Constraints.NumConstraints(); }
  void CopyOptimizationData(const CJctType& other) override;
  std::string ConstraintName(std::int16_t i) const override { return Constraints.ConstraintName(i); }
  void AddConstraint(const std::string& name) override { Constraints.AddConstraint(name); }
  void ClearConstraints() override { Constraints.ClearConstraints(); }

  // ---- solver values ---------------------------------------------------------------------------
  float SteadyCV1 = 0.0f, SteadyK1 = 0.0f, SteadyCV2 = 0.0f, SteadyK2 = 0.0f;
  float PctOpenSolver = 0.0f;
  float Cv1Solver = -1.0f, Cv2Solver = -1.0f;
  float K1Solver = 0.0f, K2Solver = 0.0f;
  float OutputVolFlowAcc1 = 0.0f, OutputMassFlowAcc1 = 0.0f, OutputVolFlowAcc2 = 0.0f, OutputMassFlowAcc2 = 0.0f;

  // Puts the three pipes into slots 1 to 3 of the junction.
  void SetPipeOrder(CJctCommon& parent, std::int16_t pipe1, std::int16_t pipe2, std::int16_t pipe3);
  bool JctConnectionsOK(CJctCommon& parent) override;
  bool JctPropertiesOK(CJctCommon& parent, bool allowExtendedResults) override;
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  // Moves the valve in the solver: the opening is clamped to 0..100 (the caller's value too).
  void SetSolverLossValue(double& newPctOpen);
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
                                       int& dataSource, const std::string& scenarioName);
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t group) const;
  std::string RemoveNonCustomData(const std::string& text) const override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;

  CJctCommon* ParentJct() const;
  void CommonPartTakenOver() override { UpdateSpecialConditionFromCv(); }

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
    mdChoice_.SetDefaults(commonIds, numBefore, numAfter, {101, 102, 104, 105});
  }
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  void TransferMDSettings() override;

 private:
  void UpdateSpecialConditionFromCv();
  // The K of a split path of Cv on the pipe in a slot; keep when the slot has no pipe.
  float PathK(float cv, std::int16_t slot, float keep) const;

  float cv1_ = -1.0f;
  float cv2_ = -1.0f;
  std::shared_ptr<CRawDataSet> openPct_;
  float savedPctOpen_ = 0.0f;
  JctDefinedItems definedItems_;
  std::map<std::int16_t, std::string> dataOrigin_;
  JctMDParams::JctMDChoice mdChoice_;
};
