#pragma once
// CJctReservoir: the type object of a reservoir (type code 2): an infinite reservoir or a
// finite open or closed tank with its liquid level and surface pressure, liquid temperature
// and density, tank geometry (bottom, height, a constant area or a volume table), the closed
// tank's gas constant and pressure limits, and per connected pipe the depth or elevation of
// the connection with its entrance and exit loss data. For a run it works out the level, the
// connection elevations and depths and the hydrostatic pressures in solver units.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedText.h"
#include "model/junctions/CJctBasicType.h"
#include "model/junctions/JctPipeValues.h"
#include "model/junctions/CJctTransientData.h"

class CRawDataSet;

class CJctReservoir final : public CJctBasicType, public CJctTransientData {
 public:
  static constexpr std::int16_t kMaxPipes = 25;
  CJctReservoir();
  ~CJctReservoir() override;

  std::int16_t TypeCode() const override { return 2; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Reservoir List]"; }

  // ---- input -------------------------------------------------------------------------------
  SharedText DepthUnits = "None";
  float SurfacePressure = 1.0f;
  std::string SurfacePressureUnits = "None";
  float Density = 0.0f;
  std::string DensityUnits = "None";
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  std::int16_t BalanceEnergy = 0;
  std::int16_t BalanceConcentration = 0;
  std::int16_t UsePipeElevation = 0;   // -1: the per-pipe values are elevations, else depths
  std::int16_t ReservoirType = 0;      // 0 infinite, 1 finite open tank, 2 finite closed tank
  std::int16_t LiquidSurfaceType = 0;  // 0 surface elevation, 1 liquid height above the bottom
  float LiquidElevation = 0.0f;
  SharedText LiquidElevationUnits;
  std::int16_t KnownParametersInitially() const override { return knownParameters_; }
  void SetKnownParametersInitially(std::int16_t value) { knownParameters_ = value; }
  float TankElevationBottom = 0.0f;
  std::string TankElevationBottomUnits = "None";
  float TankHeight = 0.0f;
  std::string TankHeightUnits = "None";
  std::int16_t UseTankVolumeData = 0;
  float PolytropicConstant = 1.0f;
  float PressureMax = 0.0f;
  std::string PressureMaxUnits = "None";
  float PressureMin = 0.0f;
  std::string PressureMinUnits = "None";
  float TankArea = 0.0f;
  std::string TankAreaUnits = "None";
  std::string SpareText = "None";      // carried through every record line
  std::int16_t TransientModel = 0;     // 0 none, 1 surface elevation, 2 surface pressure, 3 relief pressure
  std::string FluidName = "None";
  // The reservoir keeps no negative special condition of its time tables.
  void SetTransientSpecialCondition(std::int16_t value) {
    TransientSpecialCondition = value < 0 ? std::int16_t{0} : value;
  }

  // ---- per-pipe values ---------------------------------------------------------------------
  // One slot per pipe; a global-edit template without pipes keeps one for its "All" row.
  std::int16_t PipeSlots() const { return JctPipeValues::SlotsFor(NumJctTypePipes); }
  float K_In(std::int16_t i) const { return pipes_.Get(0, i, PipeSlots()); }
  void SetK_In(std::int16_t i, float v) { pipes_.Set(0, i, PipeSlots(), v); }
  float K_Out(std::int16_t i) const { return pipes_.Get(1, i, PipeSlots()); }
  void SetK_Out(std::int16_t i, float v) { pipes_.Set(1, i, PipeSlots(), v); }
  std::int16_t LossType(std::int16_t i) const { return static_cast<std::int16_t>(pipes_.Get(2, i, PipeSlots())); }
  void SetLossType(std::int16_t i, std::int16_t v) { pipes_.Set(2, i, PipeSlots(), v); }
  float R_D(std::int16_t i) const { return pipes_.Get(3, i, PipeSlots()); }
  void SetR_D(std::int16_t i, float v) { pipes_.Set(3, i, PipeSlots(), v); }
  float PipeDepthElev(std::int16_t i) const { return pipes_.Get(4, i, PipeSlots()); }
  void SetPipeDepthElev(std::int16_t i, float v) { pipes_.Set(4, i, PipeSlots(), v); }
  // False while no per-pipe value was set other than 0: every one of them reads 0.
  bool HoldsPipeValues() const { return pipes_.HoldsValues(); }
  void ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex = -1) override;
  // The connection depth in feet from the entered value (see the class comment).
  float PipeDepth(std::int16_t i) const;
  bool AllPipesSameDepth() const;

  // ---- tank volume table -------------------------------------------------------------------
  CRawDataSet* TankVolumeData() const { return tankVolume_.get(); }
  void SetTankVolumeData(std::unique_ptr<CRawDataSet> table);
  void AddTankVolumeData(float height, float volume);
  void ClearAllTankVolumeData(bool terminateObject);

  // ---- run values --------------------------------------------------------------------------
  float DensityReservoir = 0.0f;       // lbm/ft3
  float SurfacePressureSteady = 0.0f;  // psia
  float BottomTankElevationFt = 0.0f;
  float TankHeightFt = 0.0f;
  float LiquidHeightSteady = 0.0f;
  float LiquidElevationSteady = 0.0f;
  float LiquidElevationNewFt = 0.0f;
  float LiquidElevationOldFt = 0.0f;
  float SurfacePressureSolver = 0.0f;
  float SurfacePressureSolverPreviousTime = 0.0f;
  float TemperatureSolver = 0.0f;
  float TankAreaFt2 = 0.0f;
  float LastGasVolumeFt3 = 0.0f;
  float LastLiquidVolumeFt3 = 0.0f;
  bool LastLiquidOverflowed = false;
  bool IsReferencePressure = true;
  float PressureMaxSolver = -1.0f;
  float PressureMinSolver = -1.0f;
  float LevelChangeNew = 0.0f;
  float LevelChangeOld = 0.0f;

  // Liquid level in feet: kind 0 the initial value, 1 the current value, 2 both (writes).
  float LiquidElevationFt(std::int16_t kind) const override;
  void SetLiquidElevationFt(std::int16_t kind, float value);
  float LiquidHeightFt(std::int16_t kind) const;
  void SetLiquidHeightFt(std::int16_t kind, float value);
  // Connection elevation and depth in feet, by slot (pipeIndex 0 or less) or by the pipe's list
  // index; update first brings the level data up to date.
  float PipeElevFt(std::int16_t entry, std::int16_t pipeIndex, bool update) const override;
  // PipeElevFt of a connection entry without an update, inline: a run's set-up asks it of every
  // pipe end at a reservoir.
  float EntryPipeElevFt(std::int16_t entry) const { return ElevationAtSlot(EntrySlot(entry)); }
  float PipeDepthFt(std::int16_t entry, std::int16_t pipeIndex) const;
  float HydroPressAtPipe(std::int16_t entry) const;
  void UpdateLiquidLevelData();
  void UpdatePipeDepthData(bool useUserDepth);

  // ---- checks and solver interface ---------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  bool InitialLiquidLevelOK(std::string& message);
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
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  void CopyOptimizationData(const CJctReservoir& other) { optimizeFlag_ = other.optimizeFlag_; }
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctReservoir*>(&other)) CopyOptimizationData(*same);
  }
  std::string RemoveNonCustomData(const std::string& text) const override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  void CommonPartTakenOver() override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const MDItems& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {115, 103, 106, 107, 108, 109}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 private:
  CJctCommon* Parent() const;
  void LevelFromJunction();
  bool levelFromJunction_ = false;
  // Level, bottom and height in feet from the input (step 2 of the level update).
  void ComputeCurrentLevel();
  float HydrostaticPsi(float depthFt) const;
  // The pipe slot of a run value: by pipe list index when pipeIndex is above 0, else entry.
  std::int16_t RunSlot(std::int16_t entry, std::int16_t pipeIndex) const;
  // The slot of a connection entry, 0 for an entry the reservoir has no slot for.
  std::int16_t EntrySlot(std::int16_t entry) const {
    return entry >= 1 && entry <= NumJctTypePipes && entry <= kMaxPipes ? entry : std::int16_t{0};
  }
  float ElevationAtSlot(std::int16_t slot) const {
    return slot > 0 ? pipeElevFt_[static_cast<std::size_t>(slot)] : 0.0f;
  }

  std::int16_t knownParameters_ = 0;
  JctPipeValues pipes_{5, kMaxPipes};
  std::vector<float> pipeElevFt_, pipeDepthFt_, pipeDepthSetupFt_, hydroPress_;  // [slot]
  std::unique_ptr<CRawDataSet> tankVolume_;
  float liquidHeightNow_ = 0.0f, liquidHeightInitial_ = 0.0f;
  float liquidElevationNow_ = 0.0f, liquidElevationInitial_ = 0.0f;
  float savedLiquidElevation_ = 0.0f, savedSurfacePressure_ = 0.0f, savedTemperature_ = 0.0f;

};
