#pragma once
// CJctPump: the junction type object of a pump (type code 17). It holds the pump model (a
// curve pump or one of four fixed models), the pump's configurations with their curves, speed
// and impeller change, pumps in parallel or in series, the control set point, thermal, slurry
// and viscosity settings, optimization data, two transient tables with their events, motor
// and VFD efficiency tables, seal drags, and the working state the solver sets and reads.
//
// Curves are evaluated in two settings: in the pump's own units for one configuration (the
// windows, graphs, best-efficiency point) and in solver units on the working curves (the
// configurations at the current speed moved by the affinity laws and correction factors).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CJctTransientData.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JctDataOrigins.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctMDParams.h"

class CJctCommon;
namespace ui {
class ListBox;
}
class CPumpConfiguration;
class CRawDataSet;

class CJctPump : public CJctType, public CJctTransientData {
 public:
  // Foot-pounds-force per second in Btu per second.
  static constexpr double kFtLbfToBtu = 0.00128506746;

  CJctPump();
  ~CJctPump() override;
  CJctPump(const CJctPump&) = delete;
  CJctPump& operator=(const CJctPump&) = delete;

  std::int16_t TypeCode() const override { return 17; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Pump List]"; }

  // ---- pump model and curve axes --------------------------------------------------------------
  std::int16_t PumpType() const { return pumpType_; }
  void SetPumpType(std::int16_t value);
  bool IsFixedFlowPump() const { return isFixedFlowPump_; }
  float DesignFlowHead = 0.0f;
  std::string DesignFlowHeadUnits = "None";
  std::int16_t Stagnation = 0;
  std::int16_t FlowType = 0;            // 0 volumetric, 1 mass
  std::string FlowUnits;
  std::int16_t PressureType = 0;        // 0 head, 1 pressure
  std::string PressureUnits;
  std::int16_t PowerType = 0;           // 0 efficiency, 1 power
  std::string PowerUnits = "None";
  float NominalEfficiency = 0.0f;
  std::string NominalEfficiencyUnits = "None";
  float NominalNPSH = 0.0f;
  std::string NominalNPSHUnits = "None";
  float NominalEfficiencyDecimal = 0.0f;
  float NominalNPSHFeet = 0.0f;
  float RatedPumpSpeedRPM = 0.0f;
  bool IntegralCheckValve = false;
  bool IntegralCheckValveClosed = false;
  std::int16_t PumpState = 0;
  std::int16_t JctState() const override { return PumpState; }
  void SetJctState(std::int16_t state) override { PumpState = state; }

  // ---- configurations, speed and impeller ----------------------------------------------------
  std::int16_t NumConfigs() const { return numConfigs_; }
  std::int16_t CurrentConfig = 0;
  void AddPumpConfig();
  CPumpConfiguration* PumpConfig(std::int16_t i) const;
  // Replaces the configuration at i (the pump takes ownership); out of range nothing happens.
  void SetPumpConfig(std::int16_t i, std::unique_ptr<CPumpConfiguration> config);
  void ClearConfigs();
  void SortConfigsByImpeller();
  float Speed = 1.0f;
  float ImpellerData() const { return impellerData_; }
  void SetImpellerData(float value);
  std::int16_t ImpellerVariationType() const { return impellerVariationType_; }
  float ImpellerRatio() const;
  float ImpellerSize() const;
  bool ImpellerTrimOkToUse() const;
  float MaxImpellerDia = 0.0f;
  float MinImpellerDia = 0.0f;
  std::string MaxMinImpellerDiaUnits = "None";
  float ShaftSize = 0.0f;
  std::string ShaftSizeUnits = "None";
  std::int16_t NumPumps = 0;
  std::int16_t NumberParallelPumps() const { return NumPumps >= 2 ? NumPumps : 1; }
  std::int16_t NumberSeriesPumps() const { return NumPumps <= -2 ? static_cast<std::int16_t>(-NumPumps) : 1; }

  // ---- controls --------------------------------------------------------------------------------
  std::int16_t ControlType() const { return controlType_; }
  void SetControlType(std::int16_t value);
  float ControlValue = 0.0f;
  std::string ControlUnits = "None";
  std::int16_t ControlIfExceeded() const { return controlIfExceeded_; }
  void SetControlIfExceeded(std::int16_t value);
  std::int16_t ControlPressureStagnation = 1;
  std::int16_t RemoteJct = 0;
  std::int16_t RemoteJctInOut = 1;
  // The pump's control kinds, none while it is off with flow through it. The kind is told first:
  // most pumps have none, and their junction is then not looked at.
  bool IsControlFlowPump() const { return isControlFlowPump_ && !OffWithFlowThrough(); }
  bool IsControlDischargePressurePump() const {
    return isControlDischargePressurePump_ && !OffWithFlowThrough();
  }
  bool IsControlSuctionPressurePump() const { return isControlSuctionPressurePump_ && !OffWithFlowThrough(); }
  bool IsPumpControlling() const override;
  void SetIsPumpControlling(bool value) override { isPumpControlling_ = value; }
  float ControlPressureSetPoint = 0.0f;  // psia
  float ControlFlowSetPoint = 0.0f;      // lbm/s, all parallel pumps
  bool LoadFlag = false;
  void SetLoadFlagForObj(bool flag) override { LoadFlag = flag; }
  // With curves false the working curves are left for the caller to set up.
  void UpdateControlFlags(bool curves = true);
  void UpdateDensityDependentValues(bool curves = true);
  double PumpControlPressure(double dynamicPressure) const;
  double PumpControlFlow() const { return ControlFlowSetPoint; }

  // ---- other input data ----------------------------------------------------------------------
  bool ViscosityCorrection = false;
  std::int16_t MaxEfficiencyType = 0;
  float MaxEfficiencyFlow = 0.0f;
  std::string MaxEfficiencyFlowUnits;
  std::int16_t ThermalEffType = 0;
  float ThermalPercentage = 0.0f;
  std::string ThermalPercentageUnits = "Percent";
  float HeatRateFixed = 0.0f;
  std::int16_t SlurryFlowType = 0;
  std::int16_t SlurryDerateMethod = 0;
  float SlurryDeratePercentFines = 0.0f;
  float SlurryDerateImpellerSize = 0.0f;
  std::string SlurryDerateImpellerSizeUnits = "None";
  std::int16_t SlurryDerateImpellerLink = 1;
  std::int16_t SlurryEffDeratingType = 0;
  float SlurryEffDeratingValue = 1.0f;
  float SlurryFlowMultiplier = 0.0f;
  float SlurryDerateImpellerSizeSolver = 0.0f;
  std::int16_t AdjustCurveForDensity = 0;
  float BaseFanDensity = 0.0f;
  std::string BaseFanDensityUnits = "None";
  std::int16_t SubmergedPump = 0;
  std::int16_t SubmergedPumpPressureType = 0;
  float SubmergedPumpPressure = 0.0f;
  std::string SubmergedPumpPressureUnits;
  float NPSHRefElevation() const { return npshRefElevation_; }
  void SetNPSHRefElevation(float value);
  float NPSHRefElevationFt = 0.0f;

  // ---- optimization ----------------------------------------------------------------------------
  std::int32_t OptimizeFlag() const override { return optimizeFlag_; }
  void SetOptimizeFlag(std::int16_t value) override { optimizeFlag_ = value; }
  const std::string& PumpListName() const { return pumpListName_; }
  void SetPumpListName(const std::string& text) {
    if (text != pumpListName_) pumpListName_ = text;
  }
  std::int16_t LinkDataValue = 0;
  double LinkData() const override { return LinkDataValue; }
  std::int16_t NumConstraints() const override { return static_cast<std::int16_t>(constraints_.size() - 1); }
  void ClearConstraints() override { constraints_.assign(1, std::string()); }
  void AddConstraint(const std::string& name) override;
  std::string ConstraintName(std::int16_t i) const override;
  std::int16_t GetConstraintIndexForJunction(const std::string& name) const;
  bool FindConstraint(const std::string& name, std::int16_t& index) const;
  void RenameConstraint(std::int16_t i, const std::string& newName);
  void DeleteConstraint(std::int16_t i);
  std::int16_t RemoveConstraint(const std::string& name, std::int16_t i);
  void CopyOptimizationData(const CJctPump& other);
  void CopyOptimizationData(const CJctType& other) override;

  // ---- data set references ----------------------------------------------------------------------
  void UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) override;
  // The same with the key given back: a key the register refuses becomes "None".
  void UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber);
  void UpdateRawDataLink(std::int16_t oldNumber, std::int16_t newNumber) override;
  std::int16_t GetRawDataConfigIndex(const std::string& key) const override;
  void SetConfigRawDataFileName(std::int16_t config, const std::string& key) override;

  // ---- curves in the pump's units (config is 1-based; 0 outside) ------------------------------
  float CalcHeadRise(std::int16_t config, float flow, float density, float gravityRatio) const;
  float CalcNPSHR(std::int16_t config, float flow, float density, float gravityRatio) const;
  float CalcEfficiency(std::int16_t config, float flow, float density) const;  // percent 0..100
  float CalcPower(std::int16_t config, float flow, float density) const;
  void UpdateBEP(std::int16_t config, float maxFlow, float& density, float& maxEfficiency);
  float BEP_Flow() const { return bepFlow_ > 0.0f ? bepFlow_ : 0.0f; }

  // ---- working curves in solver units ---------------------------------------------------------
  void SetupSolverCurves() { SetupSolverCurves(GetDensity()); }
  // The same with the pump's density as GetDensity gives it now.
  void SetupSolverCurves(double rho) { SetupSolverCurves(rho, GetHtoP()); }
  // The same with its head-to-pressure factor as GetHtoP gives it now.
  void SetupSolverCurves(double rho, double h);
  void UpdatePumpCurveData(float impellerSize, float impellerRatio, float speed, float CH, float CQ, float CE);
  // The same with the pump's density as GetDensity gives it now.
  void UpdatePumpCurveData(float impellerSize, float impellerRatio, float speed, float CH, float CQ, float CE,
                           double rho);
  void AdjustCurveFitsForPumpData(const CPumpConfiguration& source, CPumpConfiguration& adjusted,
                                  bool adjustNPSH, bool adjustEff, float s, float r, float CH, float CQ,
                                  float CE, float e) const;
  void AdjustRawDataForPumpData(const CRawDataSet& source, CRawDataSet& adjusted, bool npshExists,
                                bool effExists, float s, float r, float CH, float CQ, float CE, float e) const;
  float GetPumpDP(double flow);
  float GetPumpNPSH(double flow);
  float GetPumpEfficiency(double flow);
  // Shaft power in Btu/s of all pumps of the junction at the junction flow (lbm/s).
  double GetPumpPower(double flow);
  // Power of one pump from the working power curves at a flow per pump (lbm/s).
  double PowerCurveValue(double m);
  double GetDensity() const;
  double GetHtoP() const;
  // Both, as GetDensity and GetHtoP give them, from one look at the pump's junction and pipe.
  void GetDensityAndHtoP(double& rho, double& h) const;
  float GetSpeedRatio() const;
  float GetImpellerDiameterRatio() const;
  std::int16_t NumImpellersAtRPM() const { return static_cast<std::int16_t>(impellers_.size()); }
  // The adjusted working configuration and data set of impeller k (1-based; null outside).
  const CPumpConfiguration* AdjustedConfigAtSpeed(std::int16_t k) const;
  const CRawDataSet* AdjustedDataSetAtSpeed(std::int16_t k) const;
  std::int16_t ImpellerConfigIndex(std::int16_t k) const;

  // ---- solver values and performance ------------------------------------------------------------
  // Speed, impeller, fixed flow or rise and control set point in solver units. Without
  // forceUpdate a value that goal seek varies is left as goal seek set it.
  // rho, when given, is the pump's density as GetDensity gives it now.
  void InitializeSolverVariables(bool forceUpdate, const double* rho = nullptr);
  // Speed ratio the solver runs the pump at: 0 while a special condition holds, 1 without a
  // usable configuration or speed.
  float SolverSpeedRatio() const;
  // Best-efficiency flow (ft3/s) and end-of-curve flow (the curve's flow units) of all pumps in
  // parallel at the solver's speed and impeller; the "N/A" value when they cannot be found.
  float GetBEP() const;
  float GetEndOfCurveAdjusted() const;
  // A flow given in the pump's curve flow units in ft3/s; 0 when it cannot be converted.
  float CurveFlowToCfs(float q) const;

  // ---- solver-side fields ---------------------------------------------------------------------
  float SpeedSolver = 0.0f;
  float ImpellerRatioSolver = 0.0f;
  float ImpellerSizeSolver = 0.0f;
  float ControlValueSolver = 0.0f;
  double PumpFlowSolver = 0.0;
  double DischargePressureSolver = 0.0;
  double SuctionPressureSolver = 0.0;
  double PressureRiseSolver = 0.0;
  float PumpCQ = 1.0f;
  float PumpCH = 1.0f;
  float PumpCE = 1.0f;
  float PumpCH_Flow = 0.0f;
  float SteadySpeed = 0.0f;
  double SteadyFlow = 0.0;
  double SteadyPressureRise = 0.0;
  double SteadyPressureUpstream = 0.0;
  double SteadyPressureDownstream = 0.0;
  bool PumpIsControllingTransient = false;
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowAcc = 0.0;
  double OutputIdealPowerAcc = 0.0;
  double OutputShaftPowerAcc = 0.0;
  double OutputMotorPowerAcc = 0.0;
  double OutputOverallPowerAcc = 0.0;
  float LastSpeed = 0.0f, LastImpellerSize = 0.0f, LastImpellerRatio = 0.0f;
  float LastCH = 0.0f, LastCQ = 0.0f, LastCE = 0.0f;
  double LastRho = 0.0;

  // ---- transient data and events (CJctTransientData) -----------------------------------------
  CRawDataSet* TransientData(std::int16_t i) override { return CJctTransientData::TransientData(i); }
  // The run set-up: solver values, working curves, best-efficiency points, time data in force
  // (solverType 0) and the goal-seek bounds in solver quantities.
  void SetupInitialSolverData(std::int32_t solverType) override;
  float SavedSpeed = 0.0f, SavedDesignFlowHead = 0.0f, SavedImpellerData = 0.0f, SavedControlValue = 0.0f;
  void SetupTransientData() override {}
  void TransientUpdate() override;
  void UpdateSolverControlPoint();
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float value) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;

  // ---- motor and VFD efficiency, power chain, seal drag ----------------------------------------
  CRawDataSet* MotorEfficiency() const { return motorEff_.get(); }
  void SetMotorEfficiency(std::unique_ptr<CRawDataSet> set);
  CRawDataSet* VFDEfficiency() const { return vfdEff_.get(); }
  void SetVFDEfficiency(std::unique_ptr<CRawDataSet> set);
  void AddMotorEff(float power, float efficiency);
  void AddVFDEff(float power, float efficiency);
  void ClearAllMotorAndVFDEffData(bool terminateObject);
  float GetMotorEfficiencyAt(float powerBtuPerSec) const;
  float GetVFDEfficiencyAt(float powerBtuPerSec) const;
  double GetPowerEffValueAt(std::int16_t code, std::int16_t pipeIndex, bool viscosityFlag, bool runningSolver);
  void AddSealDrag(const std::string& name, float value, const std::string& units);
  std::string SealDragName(std::int16_t i) const;
  std::string SealDrag(std::int16_t i) const;
  std::string SealDragUnits(std::int16_t i) const;
  float SealDragValue(std::int16_t i) const;
  std::int16_t NumSealDrags() const { return static_cast<std::int16_t>(sealDragNames_.size() - 1); }
  void ClearSealDrags();
  std::int16_t CurrentSealDrag = -1;

  // ---- global edit grid, pop-up and listing columns ---------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

  // ---- type members: listing, defined items, global edit, scenario data -------------------------
  std::int16_t NumMDParams() const override { return static_cast<std::int16_t>(mdParams_.size() - 1); }
  std::int16_t MDParam(std::int16_t i) const override;
  std::int16_t MDParamIndex(std::int16_t id) const override;
  void SetJctTypeMDParam(std::int16_t id, bool selected) override;
  void ClearAllJctTypeMDParams() override { mdParams_.assign(1, 0); }
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override;
  // The selection list's items (identifier, text) in list order.
  static const std::vector<std::pair<std::int16_t, std::string>>& MDSelectionItems();
  // Inserts the selection items after line (counted up before each insertion), each with its
  // identifier as data, then selects every entry of the list whose identifier is chosen.
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  void MakeTempJctTypeMDSettings() override { tempMDParams_ = mdParams_; }
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override;
  void TransferMDSettings() override;
  void AddDefinedItem(const std::string& name, bool defined);
  std::int16_t NumDefinedItems() const { return definedItems_.Count(); }
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const override;
  std::string GetTransientTextData(const CJctCommon& parent) const override;
  // The value column heading of the time tables with its units in parentheses.
  std::string TransientValueHeading() const;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t entry) const;
  std::string RemoveNonCustomData(const std::string& line) const override;

  // ---- scenario records -------------------------------------------------------------------------
  // The pump part of a scenario record merged with its parent's, slot by slot (action 1 and 4
  // rebuild a full record, 2 and 3 store the difference; 3 without the model-only slots).
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  // 1 when the last merge took anything from the scenario's own record.
  std::int16_t ScenarioDataSource = 0;

  // ---- record type part ------------------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  void CopyFrom(const CJctPump& other);

  // The owning junction of the model, null when the pump belongs to none.
  CJctCommon* ParentJct() const;

 private:
  // The pump's junction is off with flow through it (special condition 2).
  bool OffWithFlowThrough() const;
  // The junction the pump's density and head-to-pressure factor are read at (none when the pump
  // is not placed at one).
  const CJctCommon* DensityJct() const;
  static bool InRange(std::int16_t i) { return i == 0 || i == 1; }
  static std::size_t Slot(std::int16_t i) { return static_cast<std::size_t>(i); }
  std::int16_t CurrentScenario() const;
  // The value of one working impeller: curve 0 head (psi), 1 NPSHR (ft), 2 efficiency.
  float ImpellerValue(std::int16_t k, int curve, double q, bool divideByCQ);
  float WorkingValue(int curve, double q, bool meanBetween, bool case1AlsoForRatio);

  std::int16_t pumpType_ = 0;
  bool isFixedFlowPump_ = false;
  std::int16_t numConfigs_ = 0;
  std::vector<std::unique_ptr<CPumpConfiguration>> configs_;  // [1..n], slot 0 unused
  float impellerData_ = 1001.0f;
  std::int16_t impellerVariationType_ = 0;
  std::int16_t controlType_ = 0;
  std::int16_t controlIfExceeded_ = 0;
  bool isControlFlowPump_ = false;
  bool isControlDischargePressurePump_ = false;
  bool isControlSuctionPressurePump_ = false;
  bool isPumpControlling_ = false;
  float npshRefElevation_ = 0.0f;
  std::int16_t optimizeFlag_ = 0;
  std::string pumpListName_ = "None";
  std::vector<std::string> constraints_{std::string()};
  float bepFlow_ = 0.0f;

  // What a working configuration's solver-unit constants were last worked out with besides its
  // entries: the pump's curve types and units, the density and its head-to-pressure factor.
  struct SolverUnitsKey {
    bool held = false;
    std::int16_t pressureType = 0;
    std::int16_t flowType = 0;
    std::int16_t powerType = 0;
    std::string pressureUnits;
    std::string flowUnits;
    std::string powerUnits;
    std::uint64_t rho = 0;  // bits of the density
    std::uint64_t h = 0;    // bits of the head-to-pressure factor
  };
  struct WorkingImpeller {
    std::int16_t configIndex = 0;
    SolverUnitsKey sourceUnits;  // of source's solver-unit constants
    std::unique_ptr<CPumpConfiguration> source;
    std::unique_ptr<CPumpConfiguration> adjusted;
    std::unique_ptr<CRawDataSet> sourceSet;
    std::unique_ptr<CRawDataSet> adjustedSet;
    // The adjusted head curve's constants, held from the adjusted configuration whenever it is
    // set (the working curves built, or moved for a new speed, impeller, factor or density).
    std::vector<float> head;
  };
  static void HoldHeadConstants(WorkingImpeller& w);
  // Works out source's solver-unit constants unless they were worked out with what the pump
  // holds now (the same entries give the same constants); true when they were worked out.
  // (rho and h: the pump's density and head-to-pressure factor as GetDensity and GetHtoP give
  // them now).
  bool HoldSourceConstants(WorkingImpeller& w, double rho, double h) const;
  // True when the working impellers were built from configurations list (in its order) with
  // the entries those hold now, so that they need not be copied again; never for a data set's
  // curves, whose set could have changed.
  bool WorkingImpellersHold(const std::vector<std::int16_t>& list) const;
  std::vector<WorkingImpeller> impellers_;   // [0..n-1] for impellers 1..n
  std::vector<std::int16_t> configOrder_;    // the configurations the set-up of the curves works from
  float lastNPSHExponent_ = 2.0f;
  bool haveLast_ = false;
  // True when the curves were last brought up to date for the same inputs, to the value.
  bool CurvesUpToDateFor(float impellerSize, float impellerRatio, float speed, float CH, float CQ, float CE,
                         double rho) const;
  // UpdatePumpCurveData for inputs other than those the curves were last brought up to date for.
  void UpdatePumpCurveDataAnew(float impellerSize, float impellerRatio, float speed, float CH, float CQ,
                               float CE, double rho);
  // The working curves are those the last set-up adjusted, with what it adjusted them for (bits
  // of the impeller size and ratio, speed, three factors and density): no update moved them since.
  struct CurveInputs {
    std::uint32_t size = 0, ratio = 0, speed = 0, ch = 0, cq = 0, ce = 0;
    std::uint64_t rho = 0;
    bool operator==(const CurveInputs&) const = default;
  };
  CurveInputs CurveInputsNow(double rho) const;
  bool curvesAsSetUp_ = false;
  CurveInputs setUpInputs_;

  std::unique_ptr<CRawDataSet> motorEff_;
  std::unique_ptr<CRawDataSet> vfdEff_;
  std::vector<std::string> sealDragNames_{std::string()};
  std::vector<float> sealDrags_{0.0f};
  std::vector<std::string> sealDragUnits_{std::string()};

  JctMDParams::ParamList mdParams_;
  JctMDParams::ParamList tempMDParams_;
  JctDefinedItems definedItems_;
  JctDataOrigins dataOrigin_;  // [entry 1..50]
};
