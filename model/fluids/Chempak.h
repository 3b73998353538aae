#pragma once
// Chempak: properties of pure substances and mixtures from the Chempak data files.
//
// The data files lie in one folder (search path 9). Per-component files and the generalized
// tables are random-access files of fixed-length records (16-bit integers, single-precision
// reals, 40-byte texts, all little-endian, SI units); "CPUC.DTR" is a text file of
// correlation constants. The module keeps one current component, one calculation state and
// one set of correlation tables for the whole program; everything runs on one thread.
//
// Component numbers: 1 to 600 standard components, 601 to 750 user components (liquid
// tables only), 1001 to 1500 stored mixtures (pseudo-components, type code 16).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Chempak {

constexpr float kGasConstant = 8314.39f;  // J/(kmol K)

// An 11-point table, 1-based (slot 0 unused).
using Table11 = std::array<float, 12>;

// Critical set: Tc (K), Pc (Pa), vc (m3/kg), Zc.
struct CriticalSet {
  float Tc = 0.0f, Pc = 0.0f, vc = 0.0f, Zc = 0.0f;
};

// Indices of the generalized tables (each one file per reference fluid 1..3).
enum GeneralizedTable : int {
  kVaporZ = 0, kLiquidVolume, kLiquidDH, kLiquidDS, kVaporDH, kVaporDS, kVaporDCp, kVaporDCv, kNumGeneralized
};

struct ChempakCorrelationData {
  std::vector<std::vector<float>> Items;  // the 14 item groups of "CPUC.DTR", 1-based (groups 9 x3 folded)
  std::array<float, 51> ReducedTemperatures{};  // 1-based, 50 points
  std::array<float, 36> ReducedPressures{};     // 1-based, 35 points
  std::array<float, 19> LiquidViscosityCoefs{};   // 1-based: a1..a5, b1..b5, c1..c8
  std::array<float, 29> GasConductivityCoefs{};   // 1-based: a1..a4, b1..b4, 9 unused, j1..j7, d1..d4
  std::array<float, 23> GasViscosityCoefs{};      // 1-based: c1..c7, e1, a1, a2, e2, b1, b2, c'1, c'2, e3, d1, d2, e4, f1, f2, e5
  // Grids[table][fluid 1..3]: 50 x 35 values, value (i, j) at 35 (i - 1) + j - 1.
  std::array<std::array<std::vector<float>, 4>, kNumGeneralized> Grids;
  float R = kGasConstant;
  float OmegaReference = 0.3978f;
  float OmegaPolarReference = 0.344f;
};

struct ChempakComponentData {
  std::int16_t Number = 0;
  // "CP0.DTR" items 1 to 5.
  std::int16_t TypeCode = 0, PolarityClass = 0, PolarFlag = 0, LiquidRangeFlag = 0, InUse = 0;
  std::array<float, 14> Header{};  // "CP1.DTR" items 1..13
  Table11 Density{}, SpecHeat{}, Conductivity{}, Viscosity{}, SurfaceTension{}, LnReducedPv{}, Enthalpy{}, Entropy{},
      GasViscosity{}, GasConductivity{}, IdealCp{}, IdealH{}, IdealS{};
  std::array<float, 7> Reference{};  // "ZERO.DTR" items 1..6: T0, p0, hIg0, sIg0, hOffset, sOffset
  // Derived at load.
  float SpecificGasConstant = 0.0f;  // R/M
  float Step = 0.0f;
  float Omega = 0.0f, PolarFactor = 0.0f, Zc = 0.0f;
  std::array<float, 4> Weights{};  // 1-based, three reference fluids
  CriticalSet Critical1, Critical2;
  float PMin = 0.0f, PMax = 0.0f;

  float M() const { return Header[1]; }
  float Tmin() const { return Header[2]; }
  float Tmax() const { return Header[3]; }
  float Tc() const { return Header[6]; }
  float Pc() const { return Header[7]; }
  float vc() const { return Header[8]; }
};

struct ChempakState {
  float T = 0.0f, p = 0.0f, Tr = 0.0f, Pr = 0.0f;
  std::int16_t Mode = 1;      // 1 temperature and pressure given, 2 saturation state
  std::int16_t SolveFor = 0;  // mode 2: 1 pressure = Pv(T), 2 temperature = Tsat(p)
  std::int16_t Phase = 1;     // 1 liquid, 2 vapour
  std::int16_t Accuracy = 1;  // 1 high (4 x 4 points), 2 standard (2 x 2)
  std::int16_t FractionBasis = 1;  // 1 mass, 2 mole
  // Request flags.
  bool LiquidDensity = false, VaporDensity = false, LiquidEnthalpy = false, LiquidEntropy = false,
       VaporEnthalpy = false, VaporEntropy = false, VaporSpecificHeats = false, LiquidSpecificHeat = false,
       LiquidViscosity = false, VaporViscosity = false, LiquidConductivity = false, VaporConductivity = false;
  bool PressureCorrection = false, Departures = false, IdealGas = false;
  // Table positions.
  std::int16_t TableIndex = 2;
  std::array<float, 4> TableWeights{};
  std::int16_t IdealIndex = 2;
  std::array<float, 4> IdealWeights{};
  std::int16_t GridStartT = 1, GridStartP = 1, GridPoints = 4;
  std::array<float, 4> GridWeightsT{}, GridWeightsP{};
  bool NearCritical = false;
  // Results (SI).
  float Pv = 0.0f, Tsat = 0.0f;
  float LiquidRho = 0.0f, LiquidV = 0.0f, LiquidCp = 0.0f, LiquidH = 0.0f, LiquidS = 0.0f, LiquidMu = 0.0f,
        LiquidK = 0.0f;
  float VaporV = 0.0f, VaporCp = 0.0f, VaporCv = 0.0f, VaporH = 0.0f, VaporS = 0.0f, VaporMu = 0.0f,
        VaporK = 0.0f;
  float IdealCpValue = 0.0f, IdealCvValue = 0.0f, IdealHValue = 0.0f, IdealSValue = 0.0f;
  float Z = 0.0f;
  // Departure slots per reference fluid (1-based) and their weighted sums.
  std::array<float, 4> SlotVolume{}, SlotZ{}, SlotH{}, SlotS{}, SlotCp{}, SlotCv{};
  float SumH = 0.0f, SumS = 0.0f;
  std::int16_t ErrorCode = 0;  // 1 T below, 2 T above, 3 p below, 4 p above range
};

// One built pseudo-component, laid out like the file records of a stored mixture.
struct ChempakStoreSlot {
  std::string Name;  // 40 characters
  std::vector<std::array<float, 3>> Composition;  // 1-based: number + 0.01, mass, mole fraction
  std::array<std::int16_t, 6> Integers{};         // "CP0.DTR" items 1..5
  std::array<float, 14> Header{};                 // "CP1.DTR" items 1..10 and 12
  std::array<float, 13> Critical{};               // "CP21.DTR" items 1..12
  Table11 Density{}, SpecHeat{}, Conductivity{}, Viscosity{}, SurfaceTension{}, LnReducedPv{}, IdealCp{}, IdealH{},
      IdealS{}, GasViscosity{}, GasConductivity{};
};

struct ChempakPseudoComponentStore {
  std::vector<ChempakStoreSlot> Slots;  // 1-based
  std::int16_t NumSlots = 0;
  std::int16_t CurrentSlot = 1;
};

// Constants and tables of one listed component.
struct ChempakListedComponent {
  float M = 0.0f, Tmin = 0.0f, Tmax = 0.0f, Tc = 0.0f, Pc = 0.0f, vc = 0.0f, Omega = 0.0f, Zc = 0.0f,
        PolarFactor = 0.0f;
  std::int16_t PolarityClass = 0, PolarFlag = 0;
  Table11 SpecHeat{}, Viscosity{}, Density{}, Conductivity{}, GasConductivity{}, GasViscosity{}, LnReducedPv{},
      IdealCp{}, IdealH{}, IdealS{};
  // Liquid values on the corresponding-states grid (Cs) and the mixture grid (Mix):
  // conductivity, density, "CP3.DTR" quantity, viscosity.
  Table11 CsK{}, CsRho{}, CsCp{}, CsMu{}, MixK{}, MixRho{}, MixCp{}, MixMu{};
};

struct ChempakMixtureWork {
  std::int16_t NumComponents = 0;
  std::vector<std::int16_t> Numbers;  // 1-based
  bool FileMode = false;              // true for a user component, else the store is used
  std::vector<double> InputFractions;  // 1-based
  std::vector<std::array<double, 3>> Fractions;  // 1-based; column 1 mass, 2 mole
  std::vector<ChempakListedComponent> Components;  // 1-based
  std::int16_t PseudoNumber = 1001;  // pseudo-component number in file mode
  std::int16_t PseudoFirst = 1001, PseudoLast = 1500;
  std::int16_t InputError = 0;
  // The pseudo-component under construction.
  std::array<std::int16_t, 6> BuildIntegers{};
  std::array<float, 14> BuildHeader{};
  std::array<float, 13> BuildCritical{};
  Table11 BuildDensity{}, BuildSpecHeat{}, BuildConductivity{}, BuildViscosity{}, BuildSurfaceTension{},
      BuildLnReducedPv{}, BuildGasViscosity{}, BuildGasConductivity{}, BuildIdealCp{}, BuildIdealH{}, BuildIdealS{};
  std::int16_t WorkSize = 50;  // max(N, 50)
};

extern ChempakCorrelationData CorrelationData;
extern ChempakComponentData ComponentData;
extern ChempakState State;
extern ChempakMixtureWork MixtureWork;
extern ChempakPseudoComponentStore Store;
// The folder the readers open the data files in.
extern std::string DataFolder;

// ---- data files ----
// The readers answer false when a file cannot be opened or is shorter than the records read.
bool LoadChempakCorrelationTables();
bool ReadChempakComponent();      // ComponentData.Number
bool ReadChempakUserComponent();  // ComponentData.Number
bool LoadChempakComponentData();
void StoreChempakMixtureRecord();
void LoadChempakMixture();
bool WriteChempakStoredMixture();
bool ClearChempakStoredMixture();
void AllocateChempakMixtureArrays();
void AllocateChempakTableArrays();
void AllocateChempakComponentArrays();
bool IsUserComponent(std::int32_t number);  // 601 to 750

// ---- property calculation ----
// Property codes: 0 pressure, 1 temperature, 2 density, 3 enthalpy, 4 entropy, 5 cp,
// 6 viscosity, 7 thermal conductivity. question: 0 at the state, -1 saturation, 1 upper
// limit, 2 lower limit. phase: 0 liquid, 1 vapour. English units in and out.
double GetChempakProperty(std::int16_t code, double pressurePsia, double temperatureR, std::int32_t question,
                          std::int16_t& errorCode, std::int16_t phase, std::int16_t includeSolids, float fluidIndex);
void SetChempakDerivedRequests();
void CalcChempakLiquidState();
void CalcChempakProperties();
void CalcChempakLiquidProperties();
void SetChempakTempInterpolation(float T);
float InterpChempakLiquidDensity();
float InterpChempakVaporPressure(float T);
float InterpChempakTable16();
float InterpChempakLinearTable();
float InterpChempakTable18();
float FindChempakSatTemperature();
void SetChempakIdealGasInterpolation();
void CalcChempakGasProperties();
void InterpChempakReducedTable();
float CalcChempakPhaseTerm(const std::vector<float>& table);
void CalcChempakVaporViscosity();
void CalcChempakVaporConductivity();
void SetChempakReducedStateFlags();
void InitChempakComponentState();
// Derived values of the current component (gas constant, step, omega, Y, weights, Zc).
void SetUpChempakComponent();
// Four-point value of an 11-point table by the current table weights.
float TableValue(const Table11& table);

// ---- mixtures and model components ----
using ChempakFractionMatrix = std::vector<std::array<double, 3>>;  // [component 1..n][column 1..2]
bool LoadChempakModelFluids(const std::string& dataFolder, const std::vector<std::int16_t>& numbers, std::int16_t count);
void SetChempakMixtureFractions(const ChempakFractionMatrix& fractions, std::int16_t count, std::int16_t column,
                                bool apply, std::int16_t fluidIndex);
void CheckChempakMixtureInput();
void ConvertChempakFractions();
void CalcChempakMixture();
bool LoadChempakMixtureComponents();
double GetChempakComponentMolWeight(std::int16_t code, std::int16_t index);

}  // namespace Chempak
