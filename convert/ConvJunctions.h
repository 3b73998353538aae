#pragma once
// The junction record store that every junction conversion passes through one junction at a
// time: the common record of the junction and the record of its type, filled with the type's
// defaults, then overwritten by the reader of the source line, then written by the target's
// writer. Junction type codes 1 to 20 of the Vozidi layout.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "convert/CPumpConfiguration.h"
#include "convert/CRawDataSet.h"

namespace cvt::ConvertVozidi4 {

// The most seal drags a pump record repeats; a count read from a file is held to it.
constexpr std::int16_t kMaxSealDrags = 1000;

struct JunctionRecord {
  std::int16_t JctType = 0, Number = 0, JctDataAppNum = 0, JctDataVersion = 0;
  std::string Name;
  std::int16_t NumberOfPipes = 0;
  std::vector<std::int16_t> PipeNumber;  // 0..10
  float XPosition = 0, YPosition = 0, ImageSize = 0;
  std::int16_t IconRotation = 0, IconIndex = 0, Defined = 0, Locked = 0;
  float Elevation = 0, ElevationOut = 0;
  std::string ElevationUnits;
  std::int16_t SecondElevationUsed = 0;
  float XActual = 0, YActual = 0, ZActual = 0;
  std::string ActualXYZUnits;
  float DesignFactor = 0;
  std::int16_t InitialPressureType = 0;
  double InitialPressure = 0;
  std::string InitialPressureUnits;
  double InitialTemperature = 0;
  std::string InitialTemperatureUnits;
  std::int16_t NumInitialConcentrations = 0;
  std::string CustomName, RawDataFileName;
  std::int16_t SpecialCondition = 0, ModelStatus = 0;
  std::string JctClosedBy;
  std::int16_t WorkspaceID = 0;
  float LabelX = 0, LabelY = 0, VRLabelX = 0, VRLabelY = 0;
  std::int16_t ShowNameNum = 0, ShowOnWorkspace = 0, ShowInModelData = 0, ShowInOutput = 0, ShowOnVR = 0;
  std::string Notes;
  std::int16_t WSLabelDefaultLocation = 0;
  std::string WSLabelFontName;
  float WSLabelFontSize = 0;
  std::int16_t WSLabelFontBold = 0, WSLabelFontItalic = 0;
  std::int32_t WSLabelColor = 0;
  std::int16_t TypeRecordIndex = 0;
  std::int16_t MaxNumPipes = 0;  // pipes the type accepts in the layouts that limit them
};

// Per-pipe lists hold positions 1..10 (position 0 unused).
using PipeSingles = std::array<float, 11>;
using PipeIntegers = std::array<std::int16_t, 11>;

// A data set field of a junction record; empty when the record holds no data set.
using DataSetField = std::shared_ptr<CRawDataSet>;

// The names of the design constraints a junction takes part in, elements 1..NumConstraints.
struct ConstraintList {
  std::int16_t NumConstraints = 0;
  std::vector<std::string> ConstraintName;  // position 0 unused
};

struct BranchRecord {
  std::int16_t Number = 0;
  PipeSingles K_In{}, K_Out{}, ElevationDelta{};
  std::int16_t BoundaryFlowType = 0;
  float BoundaryFlow = 0;
  std::string BoundaryFlowUnits;
  std::int16_t BoundaryTempEnthFlag = 0;
  float BoundaryTemperature = 0;
  std::string BoundaryTemperatureUnits, FluidName, ElevationDeltaUnits, BoundaryText;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
  PipeIntegers ConnectionPipeNumber{};
};

struct ReservoirRecord {
  std::int16_t Number = 0;
  PipeSingles K_In{}, K_Out{};
  PipeIntegers LossType{};
  PipeSingles R_D{}, PipeDepth{};
  float LiquidElevation = 0;
  std::string DepthUnits;
  float SurfacePressure = 0;
  std::string SurfacePressureUnits;
  float Density = 0;
  std::string DensityUnits;
  float Temperature = 0;
  std::string TemperatureUnits;
  std::int16_t BalanceEnergy = 0, BalanceConcentration = 0, UsePipeElevation = 0, OptimizeFlag = 0;
  std::string JctCostDBDesc, ReservoirText;
  PipeIntegers ConnectionPipeNumber{};
};

struct AssignedFlowRecord {
  std::int16_t Number = 0, FlowType = 0;
  float Flow = 0;
  std::string FlowUnits;
  std::int16_t Position = 0;
  float Temperature = 0;
  std::string TemperatureUnits;
  float LossValue = 0;
  std::string FluidName;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 3> ConnectionPipeNumber{};
};

struct AssignedPressureRecord {
  std::int16_t Number = 0;
  PipeSingles K_In{}, K_Out{}, ElevationDelta{};
  float ConnectionK = 0;  // one loss factor for every connection
  float AltValue = 0;
  std::int16_t Stagnation = 0;
  float Pressure = 0;
  std::string PressureUnits;
  float Temperature = 0;
  std::string TemperatureUnits;
  std::int16_t BalanceEnergy = 0, BalanceConcentration = 0;
  float RestrictedArea = 0;
  std::string RestrictedAreaUnits, FluidName;
  std::int16_t BaseAreaType = 0;
  float BaseAreaValue = 0;
  std::string BaseAreaUnits, ElevationDeltaUnits;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
  PipeIntegers ConnectionPipeNumber{};
};

// The restricted and base areas of the fittings.
struct FittingAreas {
  float RestrictedArea = 0;
  std::string RestrictedAreaUnits;
  std::int16_t BaseAreaType = 0;
  float BaseAreaValue = 0;
  std::string BaseAreaUnits;
};

struct AreaChangeRecord {
  std::int16_t Number = 0, ACType = 0, Transition = 0;
  float Angle = 0, LossValueUser = 0;
  FittingAreas Areas;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 3> ConnectionPipeNumber{};
};

struct BendRecord {
  std::int16_t Number = 0, ElbowType = 0;
  float Angle = 0, R_D = 0, LossValueUser = 0;
  FittingAreas Areas;
  DataSetField LossMultipliers;
  std::int16_t OptimizeFlag = 0;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 3> ConnectionPipeNumber{};
};

struct TeeWyeRecord {
  std::int16_t Number = 0, TYType = 0, Angle = 0, Rotation = 0, LossType = 0, OptimizeFlag = 0;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 4> ConnectionPipeNumber{};
};

// The loss curve of the loss components.
struct LossCurve {
  std::int16_t LossType = 0, PressureType = 0;
  std::string PressureUnits;
  std::int16_t FlowType = 0;
  std::string FlowUnits;
  float MaxGraphX = 0;
  std::int16_t CurveFitType = 0, NumCurveFitConsts = 0;
  std::array<float, 5> CurveFitConstant{};
};

struct ValveRecord {
  std::int16_t Number = 0, ExitType = 0;
  LossCurve Curve;
  std::int16_t BackPressureType = 0;
  float BackPressure = 0;
  std::string BackPressureUnits;
  float BackTemperature = 0;
  std::string BackTemperatureUnits;
  float LossValueUser = 0;
  FittingAreas Areas;  // the restricted area and the base area
  std::int16_t ValveOption1 = 0, LossDataSource = 0, ValveOption2 = 0, OptimizeFlag = 0;
  std::int16_t LossSource = 0, LossSourceFlag = 0, LibraryLossID = 0;
  float RestrictedArea2 = 0;  // the restricted area of the sibling layouts
  std::string RestrictedAreaUnits2;
  DataSetField LossMultipliers;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 3> ConnectionPipeNumber{};
};

struct DeadEndRecord {
  std::int16_t Number = 0, OptimizeFlag = 0;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 2> ConnectionPipeNumber{};
};

struct ControlValveRecord {
  std::int16_t Number = 0, ValveType = 0, Stagnation = 0, ControlType = 0;
  float ControlValue = 0;
  std::string ControlUnits;
  std::int16_t RemoteJct = 0, RemoteJctInOut = 0, ClosedType = 0, ValveState = 0, LossType = 0;
  float FullOpenLoss = 0;
  DataSetField OpenPctInfo;
  std::int16_t OptimizeFlag = 0;
  std::string CVListName;
  std::int16_t LinkData = 0;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
  float CostMult1 = 0, CostMult2 = 0, CostMult3 = 0;
  std::string CostMultUnits, CostTypeDBDesc1, CostTypeDBDesc2, CostTypeDBDesc3;
};

struct CheckValveRecord {
  std::int16_t Number = 0, CheckValveType = 0;
  LossCurve Curve;
  std::int16_t ValveState = 0, DeltaPressureType = 0;
  float DeltaPressure = 0;
  std::string DeltaPressureUnits;
  float SecondPressure = 0;
  std::string SecondPressureUnits;
  FittingAreas Areas;
  float LossValue = 0;
  float RestrictedArea2 = 0;
  std::string RestrictedAreaUnits2;
  DataSetField LossMultipliers;
  std::int16_t OptimizeFlag = 0;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
};

// Orifice, venturi, screen and general component: a loss curve, the areas and a loss factor.
// ComponentType is the orifice, screen or general component kind (a venturi has none).
struct LossComponentRecord {
  std::int16_t Number = 0, ComponentType = 0;
  LossCurve Curve;
  FittingAreas Areas;
  std::int16_t FlowAreaType = 0;
  float FlowArea = 0;
  std::string FlowAreaUnits;
  float RadiusRatio = 0, LossValue = 0;
  float RestrictedArea2 = 0;
  std::string RestrictedAreaUnits2;
  DataSetField LossMultipliers;
  std::int16_t OptimizeFlag = 0;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
  // The exit of an orifice in the 3.0 sibling layout.
  std::int16_t ExitType = 0, BackPressureType = 0;
  float BackPressure = 0;
  std::string BackPressureUnits;
  float BackTemperature = 0;
  std::string BackTemperatureUnits;
};

struct HeatExchangerRecord {
  std::int16_t Number = 0, HexType = 0;
  LossCurve Curve;
  float HeatRate = 0;
  std::string HeatRateUnits;
  float SecondFlowRate = 0;
  std::string SecondFlowRateUnits;
  float SecondSpecificHeat = 0;
  std::string SecondSpecificHeatUnits;
  float SecondInletTemp = 0;
  std::string SecondInletTempUnits;
  float SecondArea = 0;
  std::string SecondAreaUnits;
  float SecondConvCoefficient = 0;
  std::string SecondConvCoefficientUnits;
  float DesignFactorHeatTransfer = 0, LossValue = 0;
  std::int16_t BaseAreaType = 0;
  float BaseAreaValue = 0;
  std::string BaseAreaUnits;
  DataSetField LossMultipliers;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
};

// Spray discharges keep per-pipe values for positions 1..4.
using SprayPipeSingles = std::array<float, 5>;

struct SprayRecord {
  std::int16_t Number = 0;
  SprayPipeSingles K_In{}, K_Out{}, ElevationDelta{};
  std::int16_t SprayType = 0;
  LossCurve Curve;
  float FlowArea = 0;
  std::string FlowAreaUnits;
  std::int16_t SpargerHoles = 0;
  float LossValue = 0;
  std::int16_t ExitPressureType = 0;
  float ExitPressure = 0;
  std::string ExitPressureUnits;
  float ExitTemperature = 0;
  std::string ExitTemperatureUnits, ExitText;
  std::int16_t OptimizeFlag = 0;
  ConstraintList Constraints;
  std::string JctCostDBDesc;
  float ExtraValue = 0;
  std::string ExtraValueUnits;
};

struct JetPumpRecord {
  std::int16_t Number = 0;
  float PRatioZeroFlowRatio = 0, PRatioMaxFlowRatio = 0, MaxFlowRatio = 0;
  std::int16_t SupplyPressureType = 0;
  float SupplyPressure = 0;
  std::string SupplyPressureUnits;
  std::int16_t SupplyFlowType = 0;
  float SupplyFlow = 0;
  std::string SupplyFlowUnits;
  float SupplyTemperature = 0;
  std::string SupplyTemperatureUnits;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
};

struct VolumeBalanceRecord {
  std::int16_t Number = 0;
};

struct PumpRecord {
  std::int16_t Number = 0, PumpType = 0, PumpSubType = 0;
  float DesignFlowHead = 0;
  std::string DesignFlowHeadUnits;
  std::int16_t Stagnation = 0, PressureType = 0;
  std::string PressureUnits;
  std::int16_t FlowType = 0;
  std::string FlowUnits;
  std::int16_t PowerType = 0;
  std::string PowerUnits;
  std::int16_t CurrentConfig = 0, NumConfigs = 0;
  std::vector<std::shared_ptr<CPumpConfiguration>> PumpConfig;  // position 0 unused
  float Speed = 0;
  std::int16_t PumpState = 0, CurrentSealDrag = 0, NumSealDrags = 0;
  std::string SealDragName;
  float SealDragValue = 0;
  std::string SealDragUnits;
  float ShaftSize = 0;
  std::string ShaftSizeUnits;
  float MaxImpellerDia = 0, MinImpellerDia = 0;
  std::string MaxMinImpellerDiaUnits;
  std::int16_t ControlOn = 0, ControlType = 0;
  float ControlValue = 0;
  std::string ControlUnits;
  std::int16_t ControlIfExceeded = 0, RemoteJct = 0, RemoteJctInOut = 0, ViscosityCorrection = 0;
  std::int16_t MaxEfficiencyType = 0;
  float MaxEfficiencyFlow = 0;
  std::string MaxEfficiencyFlowUnits;
  std::int16_t ThermalEffType = 0;
  float ThermalPercentage = 0;
  std::int16_t AdjustCurveForDensity = 0;
  float BaseFanDensity = 0;
  std::string BaseFanDensityUnits;
  std::int16_t OptimizeFlag = 0;
  std::string PumpListName;
  std::int16_t LinkData = 0;
  ConstraintList Constraints;
  float NPSHRefElevation = 0, NominalEfficiency = 0;
  std::string NominalEfficiencyUnits;
  float NominalNPSH = 0;
  std::string NominalNPSHUnits, JctCostDBDesc;
  float CostMultOther = 0;
  std::string CostMultUnits;
  float CostMult1 = 0, CostMult2 = 0, CostMult3 = 0;
  std::string CostTypeDBDesc1, CostTypeDBDesc2, CostTypeDBDesc3, CostTypeDBDesc4;
  std::int16_t ControlPressureStagnation = 0;
  DataSetField MotorEfficiency, VFDEfficiency;
  // The curve of an older pump line, kept beside its configuration, and the older line's values
  // that no newer record writes.
  std::int16_t NumCurveFitConsts = 0, NumNPSHCurveFitConsts = 0;
  std::array<float, 5> CurveFitConstant{}, NPSHCurveFitConstant{};
  float OldPumpValue3 = 0, OldPumpValue4 = 0;
  std::int16_t OldPumpFlag = 0;
  std::string OldPumpText, PumpCurveText;
};

// The tank of the sibling layouts: per-pipe loss factors and the tank's state.
struct TankRecord {
  std::int16_t Number = 0;
  PipeSingles K_In{}, K_Out{};
  std::string DepthUnits;
  float Pressure = 0;
  std::string PressureUnits;
  float Density = 0;
  std::string DensityUnits;
  float Temperature = 0;
  std::string TemperatureUnits;
  std::int16_t BalanceEnergy = 0, BalanceConcentration = 0, UsePipeElevation = 0;
  std::string FluidName;
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
};

struct SeparatorRecord {
  std::int16_t Number = 0, SeparatorType = 0;
  std::string SeparatorText;
  std::int16_t NumSeparatorItems = 0;
  std::array<std::string, 2> SeparatorItemName{};
  std::array<float, 2> SeparatorItemValue{};
  std::int16_t OptimizeFlag = 0;
  std::string JctCostDBDesc;
};

// The compressor of the sibling layouts; the older layout holds one configuration in the record.
struct CompressorRecord {
  std::int16_t Number = 0, PumpType = 0, PumpSubType = 0;
  float DesignFlowHead = 0;
  std::string DesignFlowHeadUnits;
  std::int16_t Stagnation = 0, PressureType = 0;
  std::string PressureUnits;
  std::int16_t FlowType = 0;
  std::string FlowUnits;
  std::int16_t PowerType = 0;
  std::string PowerUnits;
  float MaxGraphX = 0;
  std::int16_t CurrentConfig = 0, NumConfigs = 0;
  std::string ConfigName;
  float ConfigSpeed = 0, ImpellerDia = 0;
  std::string ImpellerDiaUnits;
  std::int16_t CurveFitType = 0, NumCurveFitConsts = 0;
  std::array<float, 5> CurveFitConstant{};
  std::string RawDataFileName;
  std::int16_t EffCurveFitType = 0, NumEffCurveFitConsts = 0;
  std::array<float, 5> EffCurveFitConstant{};
  float Speed = 0;
  std::int16_t PumpState = 0, CurrentSealDrag = 0, NumSealDrags = 0;
  std::vector<std::string> SealDragName;  // entries 1..NumSealDrags, position 0 unused
  std::vector<float> SealDragValue;
  std::vector<std::string> SealDragUnits;
  float ShaftSize = 0;
  std::string ShaftSizeUnits;
  float MaxImpellerDia = 0, MinImpellerDia = 0;
  std::string MaxMinImpellerDiaUnits;
  std::int16_t ControlOn = 0, ControlType = 0;
  float ControlValue = 0;
  std::string ControlUnits;
  std::int16_t ControlIfExceeded = 0, RemoteJct = 0, RemoteJctInOut = 0, ViscosityCorrection = 0;
  std::int16_t MaxEfficiencyType = 0;
  float MaxEfficiencyFlow = 0;
  std::string MaxEfficiencyFlowUnits;
  std::int16_t ThermalEffType = 0;
  float ThermalPercentage = 0;
  std::int16_t AdjustCurveForDensity = 0;
  float BaseFanDensity = 0;
  std::string BaseFanDensityUnits;
  std::int16_t OptimizeFlag = 0;
  std::string PumpListName;
  std::int16_t LinkData = 0;
  ConstraintList Constraints;
  float NPSHRefElevation = 0, NominalEfficiency = 0;
  std::string NominalEfficiencyUnits;
  float NominalNPSH = 0;
  std::string NominalNPSHUnits, JctCostDBDesc;
  float CostMultOther = 0;
  std::string CostMultUnits;
  float CostMult1 = 0, CostMult2 = 0, CostMult3 = 0;
  std::string CostTypeDBDesc1, CostTypeDBDesc2, CostTypeDBDesc3, CostTypeDBDesc4;
  std::int16_t ControlPressureStagnation = 0;
  DataSetField MotorEfficiency, VFDEfficiency;
};

// The store: the common records (0..n) and slot 1 of the records of each type built so far.
extern std::vector<JunctionRecord> ConvJunctions;
extern std::vector<BranchRecord> BranchRecords;
extern std::vector<ReservoirRecord> ReservoirRecords;
extern std::vector<AssignedFlowRecord> AssignedFlowRecords;
extern std::vector<AssignedPressureRecord> AssignedPressureRecords;
extern std::vector<AreaChangeRecord> AreaChangeRecords;
extern std::vector<BendRecord> BendRecords;
extern std::vector<TeeWyeRecord> TeeWyeRecords;
extern std::vector<ValveRecord> ValveRecords;
extern std::vector<DeadEndRecord> DeadEndRecords;
extern std::vector<ControlValveRecord> ControlValveRecords;
extern std::vector<CheckValveRecord> CheckValveRecords;
extern std::vector<LossComponentRecord> OrificeRecords, VenturiRecords, ScreenRecords, GenCompRecords;
extern std::vector<HeatExchangerRecord> HeatExchangerRecords;
extern std::vector<SprayRecord> SprayRecords;
extern std::vector<PumpRecord> PumpRecords;
extern std::vector<JetPumpRecord> JetPumpRecords;
extern std::vector<VolumeBalanceRecord> VolumeBalanceRecords;
extern std::vector<TankRecord> TankRecords;
extern std::vector<CompressorRecord> CompressorRecords;
extern std::vector<SeparatorRecord> SeparatorRecords;

// Slot 1 of a kind array, grown to hold it when needed.
template <typename Record>
Record& SlotOne(std::vector<Record>& records) {
  if (records.size() < 2) records.resize(2);
  return records[1];
}
// A new loss data set: two Y groups, every unit "None".
DataSetField NewLossDataSet();
// A loss curve of a new junction: the kinds given, units "None", no largest x, five zero constants.
void DefaultLossCurve(LossCurve& c, std::int16_t lossType, std::int16_t pressureType, std::int16_t flowType);

// True for the junction types whose records the store holds (branch, reservoir, assigned flow,
// assigned pressure, area change, bend, tee or wye, valve, dead end).
bool IsStoredJunctionType(std::int16_t type);
// The type name of a code 1..20, empty text for any other.
std::string GetJunctionTypeName(std::int16_t type);
// Clears the store and fills junction n with the defaults of its type.
void CreateDefaultJunction(std::int16_t n, std::int16_t type, std::int16_t number, float x, float y);
// The common fields of a junction record up to its notes, each preceded by the separator; the 4.0
// and 5.0 layouts share them.
std::string CommonJunctionFields(const JunctionRecord& j, const std::string& sep);
// Record line of junction n in the Vozidi 4.0 layout; typePartOnly leaves the common part and the
// per-pipe values out.
std::string BuildVozidi4JunctionData(std::int16_t n, bool typePartOnly);

}  // namespace cvt::ConvertVozidi4
