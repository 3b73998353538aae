#pragma once
// CJctSpray: the type object of a spray discharge (type code 16): the end of a pipe system where
// the liquid leaves through a nozzle, a sprinkler, a row of sprinklers or the holes of a sparger
// into surroundings at a known pressure or grade line. Up to 4 pipes feed it. Its loss is a
// discharge coefficient with a flow area, a sprinkler K factor (flow per square root of the
// pressure drop) or a loss curve; the CdA or K may follow a time table.
#include <cstdint>
#include <string>
#include <vector>

#include "model/junctions/CJctPipeLossType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctPipeValues.h"
#include "model/junctions/CJctTransientData.h"

class CJctSpray final : public CJctPipeLossType, public CJctTransientData {
 public:
  static constexpr std::int16_t kMaxPipes = 4;
  static constexpr std::int16_t kMaxCurveFitConsts = 5;
  CJctSpray();

  std::int16_t TypeCode() const override { return 16; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Spray Discharge List]"; }

  // ---- input -------------------------------------------------------------------------------
  std::int16_t SprayType = 0;  // 0 nozzle, 1 sparger (several holes or sprinklers)
  std::int16_t LossType = 0;   // 0 Cd with flow area, 1 sprinkler K, 3 resistance curve
  std::int16_t PressureType = 0;
  std::string PressureUnits = "None";
  std::int16_t FlowType = 0;
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  std::int16_t CurveFitType = 1;
  std::int16_t NumCurveFitConsts = 5;
  float FlowArea = 0.0f;
  std::string FlowAreaUnits = "None";
  std::int16_t SpargerHoles = 0;
  float LossValue = 1.0f;
  std::int16_t ExitPressureType = 1;  // 0 grade line (a length), 1 pressure
  float ExitPressure = 1.0f;
  std::string ExitPressureUnits = "None";
  float ExitTemperature = 0.0f;
  std::string ExitTemperatureUnits = "None";

  float CurveFitConstant(std::int16_t i) const;
  void SetCurveFitConstant(std::int16_t i, float value);

  // ---- per-pipe values ---------------------------------------------------------------------
  void ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex = -1) override;

  // ---- discharge areas in square feet ------------------------------------------------------
  float SprinklerCdA() const;
  float SprayCdA() const;

  // ---- constraint list ---------------------------------------------------------------------
  std::int16_t NumConstraints() const override { return constraints_.NumConstraints(); }
  std::string ConstraintName(std::int16_t i) const override { return constraints_.ConstraintName(i); }
  void AddConstraint(const std::string& name) override { constraints_.AddConstraint(name); }
  void ClearConstraints() override { constraints_.ClearConstraints(); }
  bool FindConstraint(const std::string& name, std::int16_t& position) const {
    return constraints_.FindConstraint(name, position);
  }
  std::int16_t GetConstraintIndexForJunction(const std::string& name) const {
    return constraints_.GetConstraintIndexForJunction(name);
  }
  void RenameConstraint(std::int16_t i, const std::string& newName) { constraints_.RenameConstraint(i, newName); }
  void RemoveConstraint(const std::string& name, std::int16_t position) { constraints_.RemoveConstraint(name, position); }
  void CopyOptimizationData(const CJctSpray& other);
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctSpray*>(&other)) CopyOptimizationData(*same);
  }

  // ---- curve data --------------------------------------------------------------------------
  void UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) override;
  void UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber);

  // ---- run values --------------------------------------------------------------------------
  float RSpray = 0.0f;
  float ExitPressureSolver = 0.0f;  // psia
  double SteadyCdA = 0.0;
  double SteadyKFire = 0.0;
  float KFireFactor = 1.0f;
  double ExitFlowrate = 0.0;
  double LastCdA = 0.0;
  float KFireSolver = 0.0f;
  float CdASolver = 0.0f;
  float SpargerHolesSolver = 1.0f;

  // ---- checks and solver interface ---------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- time tables -----------------------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t i) override { return CJctTransientData::TransientData(i); }
  std::string GetTransientTextData(const CJctCommon& parent) const override;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const override;

  // ---- record, copying ---------------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  // copyGroup 6 copies the loss curve only; any other value the whole type data.
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  // A resistance curve (loss type 3) is carried over on a change of junction type; the spray has
  // no base area, loss value or loss multipliers to give or take.
  bool GetLossDataForCopy(std::int16_t targetType, const std::string& rawDataKey, JctLossData& data) const override;
  void SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) override;
  std::string RemoveNonCustomData(const std::string& text) const override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  const MDItems& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {102, 109, 107, 103, 104, 105, 106, 112, 113}; }

  // ---- global edit grid, pop-up and listing columns --------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  JctGridRows::LossCurveView CurveView() const;

 private:
  CJctCommon* Parent() const;
  std::string KText() const;
  std::vector<float> curveFitConstants_ = std::vector<float>(kMaxCurveFitConsts, 0.0f);
  JctConstraintList constraints_;  // constraint set names; the level is optimizeFlag_
  float savedFlowArea_ = 0.0f, savedLossValue_ = 0.0f, savedElevation_ = 0.0f;
  std::int16_t savedHoles_ = 0;
};
