#pragma once
// CJctHeatExch: the junction type object of a heat exchanger (type code 15) between two pipes.
// It has a flow loss (constant K, K curve, resistance curve or a tube bundle) and, in models
// with heat transfer, a thermal configuration: a given heat rate, a secondary fluid exchanger
// (parallel, counter-flow, cross-flow, shell and tube), a controlled outlet temperature, a
// temperature or enthalpy rise, or a heat rate against flow. Two exchangers may be thermally
// linked, each serving as the other's secondary fluid.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/junctions/CJctLossComp.h"
#include "model/junctions/JctGridRows.h"

class CPipe;

class CJctHeatExch final : public CJctLossComp {
 public:
  CJctHeatExch();
  ~CJctHeatExch() override;

  std::int16_t TypeCode() const override { return 15; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Heat Exchanger List]"; }

  // ---- loss model -------------------------------------------------------------------------------
  std::int16_t LossTypeValue = 1;  // 1 constant K, 2 K curve, 3 resistance curve, 4 tube bundle
  std::int16_t LossType() const override { return LossTypeValue; }

  // ---- thermal model ------------------------------------------------------------------------------
  std::int16_t HexType = 0;  // configuration code (Junction::GetHeatExchangerConfigName)
  float HeatRate = 0.0f;     // heat rate, outlet temperature, temperature or enthalpy rise
  std::string HeatRateUnits = "None";
  float SecondFlowRate = 0.0f;
  std::string SecondFlowRateUnits = "None";
  float SecondSpecificHeat = 0.0f;
  std::string SecondSpecificHeatUnits = "None";
  float SecondInletTemp = 0.0f;
  std::string SecondInletTempUnits = "None";
  float SecondArea = 0.0f;
  std::string SecondAreaUnits = "None";
  float SecondConvCoefficient = 0.0f;
  std::string SecondConvCoefficientUnits = "None";
  float DesignFactorHeatTransfer = 1.0f;
  std::string HeatRateRawDataFileName = "None";
  std::string HeatRateCurveUnits = "None";
  std::int16_t HeatRateFlowType = 1;
  std::string HeatRateFlowUnits = "None";
  float HeatRateMaxGraphX = 0.0f;
  std::int16_t HeatRateCurveFitType = 1;
  std::int16_t NumHeatRateCurveFitConsts = 5;
  float HeatRateCurveFitConstant(std::int16_t index) const;
  void SetHeatRateCurveFitConstant(std::int16_t index, float value);
  float HeatRateCurveFitConstantSolver(std::int16_t index) const;
  void SetHeatRateCurveFitConstantSolver(std::int16_t index, float value);
  std::int16_t LinkThermalToHexNumber() const override { return linkNumber_; }
  void SetLinkThermalToHexNumber(std::int16_t number) override { linkNumber_ = number; }
  std::int16_t LinkThermalToHexIndex() const override { return linkIndex_; }
  void SetLinkThermalToHexIndex(std::int16_t index) override { linkIndex_ = index; }
  bool PrimaryLink = false;

  // ---- tube bundle (loss kind 4) -------------------------------------------------------------------
  std::int16_t TubeInfoVersion = 2;
  std::string TubeMaterial = "None";
  std::string TubeSize = "None";
  std::string TubeType = "None";
  float TubeID = 0.0f;
  std::string TubeIDUnits = "None";
  std::string RoughnessDB = "None";
  std::int16_t RoughnessType = 0;
  float Roughness = 0.0f;
  std::string RoughnessUnits = "None";
  float ScaleFactor = 0.0f;
  std::int32_t TotalNumTubes = 0;
  std::int16_t NumPasses = 0;
  float PctBlockedTubes = 0.0f;
  float TubeLengthPerPass = 0.0f;
  std::string TubeLengthUnits = "None";
  float AdditionalLossFactor = 0.0f;
  // The tube as a pipe outside the pipe list; null unless the loss kind is 4.
  CPipe* HexTubeObj() const { return tube_.get(); }
  // The owning handle, for the solver to lend the tube to its scratch pipe slot while it works
  // out the tube friction; it must hand the tube back before it returns.
  std::unique_ptr<CPipe>& HexTubeOwner() { return tube_; }
  void SetupHexTubeObj();

  // ---- solver fields (solver units) and working values of the energy balance ------------------
  float HeatRateSolver = 0.0f;               // Btu/s
  float DischargeTemperatureSolver = 0.0f;   // deg. R
  float TemperatureRiseSolver = 0.0f;        // deg. R difference
  float EnthalpyRiseSolver = 0.0f;           // Btu/lbm
  float SecondAreaSolver = 0.0f;             // ft2
  float SecondConvCoefficientSolver = 0.0f;  // Btu/hr-ft2-R
  float SecondFlowRateSolver = 0.0f;         // lbm/sec
  float SecondInletTempSolver = 0.0f;        // deg. R
  float SecondSpecificHeatSolver = 0.0f;     // Btu/lbm-R
  double HexHeatRate = 0.0;
  double HexCSecond = 0.0;
  double HexInletTemp = 0.0;
  double HexU = 0.0;
  double HexArea = 0.0;
  double DischargeTemperatureR = 0.0;
  double TemperatureRiseR = 0.0;
  double EnthalpyRise = 0.0;
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowAcc = 0.0;
  double OutputEnergyAcc = 0.0;
  void ClearAccumulatedOutput() override {
    OutputVolFlowAcc = 0.0;
    OutputMassFlowAcc = 0.0;
    OutputEnergyAcc = 0.0;
  }

  // ---- links, curves, loss factor, run start and goal seek -------------------------------------------
  void ConnectThermalLink();
  void BreakThermalLink();
  void UpdateHeatRateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber);
  void UpdateLossFactor(std::int16_t diaChangeType) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;

  // ---- checks, changes, record ------------------------------------------------------------------------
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
  std::vector<std::int16_t> MDDefaultIds() const override { return {101, 106, 102, 103, 104, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  JctGridRows::LossCurveView CurveView() const;

 protected:
  void MergeTypeSlots(ScenarioMerge& m) override;
  bool SolverLossValueApplies() const override { return LossTypeValue == 1; }
  bool HasConstraintList() const override { return false; }
  bool HasRestrictedArea() const override { return false; }
  // Data entries 1..30: the property whose item id is 100 + entry.
  std::span<const std::int16_t> DataOriginGroups() const override;

 private:
  // The partner exchanger of a link, null when the number names none.
  CJctHeatExch* Partner();

  std::array<float, 5> heatRateConstants_{};
  std::array<float, 5> heatRateConstantsSolver_{};
  std::int16_t linkNumber_ = -1;
  std::int16_t linkIndex_ = -1;
  std::unique_ptr<CPipe> tube_;
  float savedLossValueUser_ = 0.0f;
  float savedHeatRate_ = 0.0f;
  float savedSecondArea_ = 0.0f;
  float savedSecondConvCoefficient_ = 0.0f;
  float savedSecondFlowRate_ = 0.0f;
  float savedSecondInletTemp_ = 0.0f;
};
