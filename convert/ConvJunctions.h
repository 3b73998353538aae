#pragma once
// The junction record store that every junction conversion passes through one junction at a
// time: the common record of the junction and the record of its type, filled with the type's
// defaults, then overwritten by the reader of the source line, then written by the target's
// writer. Junction type codes 1 to 20 of the Vozidi layout.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cvt::ConvertVozidi4 {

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
};

// Per-pipe lists hold positions 1..10 (position 0 unused).
using PipeSingles = std::array<float, 11>;
using PipeIntegers = std::array<std::int16_t, 11>;

struct BranchRecord {
  std::int16_t Number = 0;
  PipeSingles K_In{}, K_Out{}, ElevationDelta{};
  std::int16_t BoundaryFlowType = 0;
  float BoundaryFlow = 0;
  std::string BoundaryFlowUnits;
  std::int16_t BoundaryTempEnthFlag = 0;
  float BoundaryTemperature = 0;
  std::string BoundaryTemperatureUnits, FluidName, ElevationDeltaUnits;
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
  std::int16_t OptimizeFlag = 0;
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
  std::string JctCostDBDesc;
  std::array<std::int16_t, 3> ConnectionPipeNumber{};
};

struct DeadEndRecord {
  std::int16_t Number = 0, OptimizeFlag = 0;
  std::string JctCostDBDesc;
  std::array<std::int16_t, 2> ConnectionPipeNumber{};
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

// True for the junction types whose records the store holds (branch, reservoir, assigned flow,
// assigned pressure, area change, bend, tee or wye, valve, dead end).
bool IsStoredJunctionType(std::int16_t type);
// The type name of a code 1..20, empty text for any other.
std::string GetJunctionTypeName(std::int16_t type);
// Clears the store and fills junction n with the defaults of its type.
void CreateDefaultJunction(std::int16_t n, std::int16_t type, std::int16_t number, float x, float y);
// Record line of junction n in the Vozidi 4.0 layout; typePartOnly leaves the common part and the
// per-pipe values out.
std::string BuildVozidi4JunctionData(std::int16_t n, bool typePartOnly);

}  // namespace cvt::ConvertVozidi4
