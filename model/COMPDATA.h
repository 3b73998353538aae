#pragma once
// COMPDATA: the model's shared working records.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/COMPDATA_Prefs.h"
#include "model/COutputParam.h"
class CFluid;
class CViscosityModel;

// The model's system properties.
struct SysPropsData {
  float AtmPressurePsia = 14.69598f;  // atmospheric pressure in psia; gauge pressures refer to it
  std::string AtmPressureUnits = "psia";  // the unit the user gave it in

  // ---- fluids of the model ----
  SysPropsData();
  ~SysPropsData();
  SysPropsData(SysPropsData&&) noexcept;
  SysPropsData& operator=(SysPropsData&&) noexcept;

  // The model's fluid list, 1-based (slot 0 empty); entry 1 is the system fluid.
  std::vector<std::unique_ptr<CFluid>> Fluids;
  std::int16_t NumFluids = 0;
  // 0 constant properties, 1 variable properties, 2 heat transfer for a single fluid, 3 for
  // multiple fluids.
  std::int16_t PropertyVariation = 0;
  std::int16_t SteamPhase = 0;  // water and steam: 0 liquid, 1 gas
  float FluidDensity = 0.0f;
  std::string FluidDensityUnits = "None";
  float FluidViscosity = 0.0f;
  std::string FluidViscosityUnits = "None";
  float AtmPressure = 14.69598f;
  float FluidTemperature = 0.0f;
  std::string FluidTemperatureUnits = "None";
  float Gravity = 1.0f;                 // gravitational acceleration in g's
  std::int16_t SlurryMethod = 0;        // 0 minimal, 1 simplified, 2 detailed
  std::unique_ptr<CViscosityModel> ViscosityModel;

  // Appends a fluid to the list and returns its index.
  std::int16_t AddFluid(std::unique_ptr<CFluid> fluid);
  CFluid* Fluid(int index) const;
  bool AlwaysUseConstantDensity = false;  // the constant-density option of the system properties
  // Reynolds numbers where laminar flow ends and turbulent flow begins.
  float ReTransLam = 2300.0f;
  float ReTransTurb = 4000.0f;
  // Loss kinds scaled for a non-Newtonian fluid (bit 1 pipe fittings, 2 junction K factors, 3
  // junction special losses, 4 junction polynomials) and the reference of the scaling (0 the
  // Newtonian friction factor, 1 the fully turbulent friction factor).
  std::int16_t NonnewtonianCorrect = 0;
  std::int16_t NonnewtonianCorrectMethod = 0;
  // ---- further system property fields kept with each scenario ----
  std::int16_t FractionUnitsType = 1;  // fraction basis of Chempak mixtures: 1 mass, 2 mole
  std::int16_t InterpolationType = 2;  // property accuracy of Chempak and steam fluids: 1 high, 2 standard
  float SystemPressure = 0.0f;         // pressure of Chempak and steam fluids
  std::string SystemPressureUnits = "None";
  float FluidVaporPressure = 0.0f;     // constant vapor pressure
  std::string FluidVaporPressureUnits = "None";
  std::int32_t SlurryType = 0;
  bool CustomFluid = false;  // fluid 1 comes from the user's fluid database
  // Heat-transfer data of the system fluid: 0 no specific heat or reference enthalpy, 1 heat-flux
  // models only (no conductivity), 2 full thermal data (always for Chempak and steam fluids).
  std::int16_t FluidDataKind = 0;
};

// How the solver solves: tolerances and their kinds (0 absolute, 1 relative, 2 either, 3 both),
// relaxation, iteration limit, matrix method, balances, iteration history, temperature limits
// (-10000 when not given) and the initial velocity guess ratio of settling slurries.
struct SolutionControlData {
  std::int16_t MatrixMethod = 0;
  float GSRelax = 0.0f;
  std::int32_t AutoDetect = 100;
  std::int16_t PresTolType = 1;
  std::int16_t PresAbsTolType = 0;
  float PresAbsTol = 0.0f;
  std::string PresAbsTolUnits = "None";
  float PresRelTol = 0.0001f;
  std::int16_t FlowTolType = 1;
  std::int16_t FlowAbsTolType = 0;
  float FlowAbsTol = 0.0f;
  std::string FlowAbsTolUnits = "None";
  float FlowRelTol = 0.0001f;
  std::int16_t TempTolType = 1;
  float TempAbsTol = 0.0f;
  std::string TempAbsTolUnits = "None";
  float TempRelTol = 0.0001f;
  std::int16_t RelaxationType = 0;
  float FlowRelaxation = 1.0f;
  float PresRelaxation = 1.0f;
  std::int16_t AutoRelax = 0;
  std::int32_t MaxIterations = 1000000;
  float TempLimitUpper = -10000.0f;
  float TempLimitLower = -10000.0f;
  std::string TempLimitUnits = "None";
  bool EnergyBalance = true;
  bool FlowBalance = true;
  std::int16_t KeepHistory = 0;
  float VsmMultiplier = 2.0f;
};

namespace COMPDATA {

extern SolutionControlData SolutionControl;
extern SysPropsData SysProps;
// The settings value "TeeLossType": the loss model given to new tees or wyes (2 when the
// settings file does not give it).
extern std::int16_t TeeLossType;

// The parameter part of InputPrefs to its defaults (head, volumetric flow, friction model 0,
// elevation kind 2 with 0 "None", design factors 1, last pipe data used, materials "None").
// The unit system and the preferred units are left alone.
void LoadParamPrefDefaults();
// The graph preference defaults (GRAPHICS::GraphFormat): palette 5, background 15, lines 1..10.
void SetGraphDefaults();
// The 40 preferred units of InputPrefs to the families' default units for its unit system.
void ResetDefaultUnits();
// The preferred unit (trimmed) of flow type 0 volumetric, 1 mass, 2 velocity; "None" for 3,
// "" for any other type.
std::string GetDefaultFlowUnits(std::int16_t flowType);
// The program defaults of a system properties record (no fluids, constant properties unspecified).
void SetDefaultFluidRecord(SysPropsData& record);
// An unspecified fluid (type 0) named "Unspecified": its properties are the density and viscosity
// typed into the system properties.
std::unique_ptr<CFluid> NewDefaultSystemFluid();
// The model data display record to its defaults, and the junction template's parameter choice
// (when the template exists) to its own.
void LoadMDDefaults();
// Makes `to` a copy of `from`, with fresh copies of every fluid and of the viscosity model.
void CopySysProps(const SysPropsData& from, SysPropsData& to);
// The preferred unit (trimmed) of pressure type 0 head (length), 1 pressure (differential with
// the head flag, else gauge); "" for any other type.
std::string GetDefaultPressureUnits(std::int16_t pressureType, bool headFlag);

// ---- output parameter catalogues ----
// 1-based lists (slot 0 unused) indexed by the parameter numbers of the output control record;
// filled when the catalogue is built.
extern std::vector<COutputParam> PipeOutputParams;            // 155 entries
extern std::vector<COutputParam> JctOutputParams;             // 63
extern std::vector<COutputParam> JctTransientParams;          // 63
extern std::vector<COutputParam> PumpSummaryParams;           // 41
extern std::vector<COutputParam> HeatExchangerSummaryParams;  // 22
extern std::vector<COutputParam> ValveSummaryParams;          // 21
extern std::vector<COutputParam> ReservoirSummaryParams;      // 12
extern std::vector<COutputParam> OptPipeOutputParams;         // 16
extern std::vector<COutputParam> CostReportParams;            // 23
extern std::vector<COutputParam> PipeHeatTransferParams;      // 20
extern std::vector<COutputParam> SlurryParams;                // 49
// The time-series twins of the result tables (same ids, built from them).
extern std::vector<COutputParam> PipeTransientParams;           // 155
extern std::vector<COutputParam> PumpTransientParams;           // 41
extern std::vector<COutputParam> ValveTransientParams;          // 21
extern std::vector<COutputParam> HeatExchangerTransientParams;  // 22
extern std::vector<COutputParam> ReservoirTransientParams;      // 12
extern std::vector<COutputParam> SlurryTransientParams;         // 49
// Hands the catalogues to the output language (CLanguage::SetCatalogues), which puts its texts
// into them; done as the program starts.
void InstallLanguageCatalogues();

}  // namespace COMPDATA


// ---- curve data register ----
class CRawDataManager;
class CRawDataSet;

namespace COMPDATA {

// The register of the model's shared X-Y data sets; made on first use.
CRawDataManager& RawDataManager();
// Releases the register with all its sets and makes a new, empty one (clearing the project).
void ResetRawDataManager();
// Registers the curve data references of the current scenario: junction index 0 clears that
// scenario's references and registers every junction; a key the register refuses becomes
// "None".
void RebuildRawDataReferences(std::int16_t jctIndex);
// Puts a window's working data set into the register: mode 1 as a new set, 2 over the set it
// was copied from (its TempObjIndex), 3 over that set unless a scenario outside the current
// scenario's subtree uses it (the base scenario always overwrites). Returns the key of the
// set that holds the data.
std::string SaveRawDataFromWindow(const CRawDataSet& working, std::int16_t overwriteMode);

}  // namespace COMPDATA

// ---- pipes ----
#include <array>
#include <memory>

class CTagRegister;

// Workspace preferences the pipes read.
struct WorkspacePrefsData {
  std::int16_t ShowNameNum = 1;  // default label lines of new pipes
  std::string LabelFontName = "Arial";
  float LabelFontSize = 8.0f;
  std::int16_t LabelFontBold = 0;
  std::int16_t LabelFontItalic = 0;
  std::int32_t LabelColor = 0;
  // Largest and smallest inner diameter of the model in feet (drawing thickness by diameter).
  float MaxPipeDiameter = -9999999.0f;
  float MinPipeDiameter = 9999999.0f;
  std::int16_t PipeThickness = 2;   // "Pipe Thickness="
  std::int16_t VaryThickness = 0;   // "Vary Thickness=": 0 same, 1 model range, 2 user range
  // "Thickness Parameters=": smallest and largest diameter in feet, smallest and largest
  // thickness.
  float ThicknessMinDia = 0.0f, ThicknessMaxDia = 0.0f;
  float ThicknessMin = 1.0f, ThicknessMax = 1.0f;
  std::int16_t PipeArrow = 5;      // "PipeArrow": 0 direction shown in the label text
  bool SnapToGrid = false;         // snap drawn points to the grid
  float GridSpacing = 100.0f;      // grid spacing in workspace units
  float JctIconSize = 300.0f;      // default junction icon size in workspace units

  // "[WORKSPACE PREFERENCES]": colours are RGB values with red in the low byte; flags -1 or 0.
  // LabelColor above is the pipe label colour ("PipeLabelColor"), the label font the
  // "Workspace Font" lines, ShowNameNum "ShowNameNumber" and SnapToGrid "GridOn".
  std::int32_t JctLabelColor = 0;
  std::int32_t PipeColor = 8421504;
  std::int32_t SelectColor = 255;
  std::int32_t WorkspaceColor = 16777215;
  std::int32_t WorkspaceChildColor = 16777215;
  std::int32_t WorkspaceGrandChildColor = 16777215;
  std::int32_t WorkspaceOptimizedColor = 16777215;
  std::int32_t WorkspaceGridColor = 16777088;
  std::int32_t UndefinedColor = 255;
  std::int32_t ClosedJctColor = 255;
  std::int16_t GridSize = 2;        // grid spacing code
  std::int16_t GridLineStyle = -1;  // below 0 the grid is not shown
  bool ShowGrid = false;
  std::string ThickUnits;           // units of the thickness parameter range
  std::int16_t ClosedPipeStyle = 2;
  std::int16_t JunctionSize = 100;  // junction icon size, percent
  std::int16_t ReverseCtrl = -1;
  std::int16_t UseShiftForLabels = 0;
  std::int16_t JunctionLabelLocation = 0;
  std::int16_t IconSource = 0;
  std::int16_t AutoIncPipe = 1;
  std::int16_t AutoIncJct = 1;
  std::int16_t ReverseSelectBehavior = -1;
  std::int16_t Popup = -1;
  std::int16_t AutoAdjust = -1;
  float BackgroundPictureScaling = 1.0f;
  std::int16_t OrthogonalGridOnly = 0;
  // Symbols: flow ends (inflow, outflow) and closed and marker symbols (pipes, junctions,
  // transient special condition, transient data, goal-seek variable, goal-seek goal).
  std::int16_t UseFlowSymbols = -1;
  char FlowSymbols[2] = {'v', '^'};
  std::int16_t UseClosedSymbols = -1;
  std::int16_t ShowClosedJctBorder = -1;
  char ClosedSymbols[6] = {'X', 'X', '#', 'T', 'V', 'G'};
};

// One junction tool of the workspace toolbox, by junction type code.
struct JctIconSetting {
  std::int16_t Position = 0;  // > 0 place in the toolbox, < 0 minus the place in the not-used list
  std::int16_t Icon = 1;
  std::int16_t IconRotation = 0;
  std::int16_t DefaultPosition = 0;
  std::int16_t DefaultIcon = 1;
  std::int16_t DefaultIconRotation = 0;
  std::int16_t ShowShortcutButton = 0;  // element 1 only
  std::int16_t ShowShortcutLabel = 0;   // element 1 only
};

namespace COMPDATA {
extern WorkspacePrefsData WorkspacePrefs;
// The workspace preference defaults ("[WORKSPACE PREFERENCES]"); the thickness values and their
// units are kept.
void LoadWorkspacePrefDefaults();
// The toolbox tools, indexed by junction type code 0..27 (0 stands for no type), and their defaults.
extern std::array<JctIconSetting, 28> JctIconSettings;
void LoadToolboxPrefDefaults();
// The register of pipe numbers across scenarios.
extern std::unique_ptr<CTagRegister> PipeTagRegister;
// The register of junction numbers across scenarios.
extern std::unique_ptr<CTagRegister> JctTagRegister;
}  // namespace COMPDATA

class CGroupManager;

namespace COMPDATA {

// Every general preference to its program default; unless keepRunning is -1 the autosave is
// stopped first.
void SetAutoSaveDefaults(std::int16_t keepRunning);
// The program switches of "[INI Controls]" to their defaults (tee loss model 2, every feature
// switch off, no cost debugging); the developer menu, the error trapping, the visual report
// image limit and the icon limit are not touched.
void ResetRunFlags();
// The groups of pipes and junctions of the model.
extern CGroupManager GroupManager;

}  // namespace COMPDATA


// ---- output control record ----
// The parameters chosen for the output tables with their units, the time unit, and whether
// results are loaded.
struct OutputControlData {
  // The lists of the record; OUTPUT::OutputListOfKind finds one by its output table kind
  // (2, 1, 21, 23, 22, 26, 12, 24, 25, 27 and the time-series kinds 31 to 36 and 38).
  enum Table { Pipes = 0, Junctions, PumpSummary, ValveSummary, HeatExchangerSummary,
               ReservoirSummary, OptimizedPipes, CostReport, PipeHeatTransfer, SlurryPipes,
               PipeTransient, JctTransient, PumpTransient, ValveTransient, HexTransient,
               ReservoirTransient, SlurryTransient,
               NumTables };
  // One table's columns: entries 1 to Count() of parallel lists (slot 0 unused). Columns holds
  // the grid column in which the table filler showed the entry (0 when skipped); it is never
  // stored.
  struct ChosenParams {
    std::vector<std::int16_t> Params{0};     // catalogue numbers, 1-based
    std::vector<std::string> Units{std::string()};
    std::vector<std::int16_t> Columns{0};
    std::int16_t Count() const { return static_cast<std::int16_t>(Params.size() - 1); }
    void Add(std::int16_t param, const std::string& units) {
      Params.push_back(param);
      Units.push_back(units);
      Columns.push_back(0);
    }
    void Clear() {
      Params.assign(1, 0);
      Units.assign(1, std::string());
      Columns.assign(1, 0);
    }
  };
  std::array<ChosenParams, NumTables> Tables;
  std::string TimeUnits = "seconds";
  bool ResultsLoaded = false;
  bool ConvertedModel = false;  // another product's model was converted and not cleared since
  bool ArchiveLoaded = false;   // the current scenario's archived results are loaded
  // Number format of output numbers: the digits shown, 1 for the exponent form always, the
  // column alignment (0 always aligned, 1 digits only, 2 aligned only while the column's
  // decades stay within MagnitudeLimit, 3 the exponent form beyond that limit).
  std::int16_t Digits = 4;
  std::int16_t UseExponential = 0;
  std::int16_t ColumnAlignment = 0;
  std::int16_t MagnitudeLimit = 6;

  // ---- the rest of the record: run actions, cost report, general output sections ----
  // TimeUnits above is the time display of extended-time output: a time unit's name, or "1",
  // "2", "3" for "hh:mm:ss", "d hh:mm:ss", "y d hh:mm:ss"; TimeFormatCode is derived from it
  // (OUTPUT::SetTimeDisplayFormat).
  std::int16_t TimeFormatCode = 0;
  std::int16_t OutputToPrinter = 0;  // 0/1 check box states
  std::int16_t OutputToFile = 0;
  std::string AnalysisTitle;
  std::string AnalysisReference;
  std::int16_t AutoTransferResults = 0;
  std::int16_t TransferValveState = 0;
  std::int16_t SaveModelAfterTransfer = 0;
  std::int16_t WrapHeaders = 1;
  bool ShowOptimizedOnly = false;
  bool HighlightOptimized = true;
  bool DontShowZeroCost = true;
  bool GroupPipeCosts = false;
  bool ShowSubtotalsOnly = false;
  std::int16_t UnitStyle = 0;  // 0 whole units, 2 hundreds, 3 thousands, 6 millions, 9, 12
  std::int16_t SubtotalNumDecimal = 0;
  std::int16_t ItemsNumDecimal = 0;
  bool ShowTitleSection = true;
  bool ShowToleranceSection = true;
  bool ShowFluidSection = true;
  bool ShowOverallSection = true;
  bool ShowPumpSection = true;
  bool ShowValveSection = true;
  bool ShowHeatExchangerSection = true;
  bool ShowReservoirSection = true;
  bool ShowBalanceSection = false;
  bool ShowOptimizerSection = false;
  std::int16_t OutputRequestSource = 0;  // run-time: 1 output asked from the progress window, 5 visual report
  bool ShowControlValveDetail = true;
  bool ShowReliefValveDetail = true;
  bool ShowCheckValveDetail = true;
  bool ShowPlainValveDetail = true;
  bool ShowThreeWayValveDetail = true;
  std::int16_t MultiScenOutput = 0;  // 0 the current scenario only, 1 the selected scenarios
  // True while the Output window holds the results of the model as it now stands.
  bool ResultsShown = false;
};

// One junction delta of the output: a junction table parameter (1, 3, 7, 9, 14 or 36) taken
// as the difference between two junction sides; a junction number is signed, positive for its
// inlet side, zero or negative for its outlet side.
struct JctDeltaData {
  std::int16_t ParamId = 0;
  std::string Units;
  std::int16_t Jct1 = 0;
  std::int16_t Jct2 = 0;
};

namespace COMPDATA {

extern OutputControlData OutputControl;
// The junction deltas, 1 to NumJctDeltas; entry 0 is the list editor's scratch entry.
extern std::vector<JctDeltaData> JctDeltas;
extern std::int16_t NumJctDeltas;
// The application's default output selection of a table kind (0: the pipe, junction, pump,
// valve, heat exchanger, reservoir, optimized pipe, cost report, pipe heat transfer and slurry
// tables), with the default unit of each parameter's family; with kind 0 and allFields also
// every other field of the record to its default.
void SetOutputPrefDefaults(OutputControlData& record, std::int32_t kind, bool allFields);
// The cost report's defaults follow the model's objective, which the optimizer layer keeps: it
// installs the routine that sets the cost report list and its eight report options of a record
// (none installed: the cost report is left as it is).
using CostReportDefaultsFn = void (*)(OutputControlData& record);
void SetCostReportDefaultsRoutine(CostReportDefaultsFn routine);
// The catalogue of an output table (by OutputControlData::Table).
const std::vector<COutputParam>& OutputParamsOfTable(int table);

// The display text of an output number under the number format of OutputControl. The column's
// largest and smallest values line the decimal points up (pass the value itself for a single
// number); a negative digits takes OutputControl.Digits.
std::string FormatNumberForOutput(double value, double columnMax, double columnMin,
                                  std::int16_t digits);
// The display pattern that FormatNumberForOutput applies ("#,##0.0000", "0.000E+00", ...).
std::string OutputNumberPattern(double value, double columnMax, double columnMin,
                                std::int16_t digits);
// The number format's settings of OutputControl, kept by a table that formats its numbers when
// they are shown, so that they look as they did when the table was made.
struct OutputNumberFormat {
  std::int16_t Digits = 4;
  std::int16_t UseExponential = 0;
  std::int16_t ColumnAlignment = 0;
  std::int16_t MagnitudeLimit = 6;
};
OutputNumberFormat CurrentOutputNumberFormat();
std::string FormatNumberForOutput(double value, double columnMax, double columnMin,
                                  const OutputNumberFormat& format);

}  // namespace COMPDATA

// ---- shared curve data edits, polynomial fit and model changes ----
namespace COMPDATA {

// Decides how a window's edited copy of a curve data set is written back: -1 cancelled, 0
// nothing to write, 1 a new set for this object, 3 every user of the set (a set used by more
// objects asks the user), 2 overwrite the set.
void AskRawDataChangeScope(const CRawDataSet& working, const std::string& objectText, std::int16_t& mode,
                           std::int16_t objectNumber);

// Least-squares polynomial through points 1..n (x and y 1-based): order m is lowered to n - 1
// when m + 1 >= n; coefficients 0..m (coefficient k of x^k). False when the normal equations
// are singular.
bool FitPolynomialLeastSquares(const std::vector<double>& x, const std::vector<double>& y, std::int32_t n,
                               std::int32_t& order, std::vector<double>& coefficients);

// Carries a change of the system properties through the model: a heat-transfer model works in
// mass flow and pressure with a usable temperature tolerance; with variable properties the
// reservoirs take the system density (or are marked not defined without one) and the pipes
// without their own density, viscosity or vapour pressure take the system's; every junction
// checks again whether it is defined.
void ApplySystemPropertiesChange();

// Clears the current scenario's results (asking first when ask is set), then marks the model
// changed: not saved, input changed. cancelled is true when the user declined.
void MarkModelChanged(bool resetStatus, bool ask, bool& cancelled);

}  // namespace COMPDATA

// ---- solution control defaults and the time simulation control ----
// From when to when an extended-time run goes, in which steps, how often output is kept and how
// each step converges. Times are in their units; the seconds fields are derived from them.
struct TransientControlData {
  float StartTime = 0.0f;
  float StopTime = -1.0f;
  float TimeStep = 1.0f;
  std::string TimeUnits;
  std::string TimeStepUnits;
  float StartTimeSec = 0.0f;
  float StopTimeSec = 0.0f;
  float TimeStepSec = 0.0f;
  std::int32_t Frequency = 1;     // output kept every n-th step
  std::int32_t TotalSteps = -1;
  std::int16_t DifferenceMethod = 0;
  float RelativeTolerance = 0.00001f;
  float AbsoluteTolerance = 0.0001f;
  std::string AbsoluteToleranceUnits = "feet";
  std::int32_t MaxIterations = 10000;
  float Relaxation = 1.0f;
  // Number format of displayed times (set by OUTPUT::SetTimeFormatString).
  std::string TimeNumberFormat;
};

namespace COMPDATA {

extern TransientControlData TransientControl;

// The program defaults of a solution control record: relative tolerances 0.0001 of every kind
// 1, the absolute kinds from the input preferences' pressure and flow choices, their units
// "None", no relaxation, temperature limits -10000, both balances, 1000000 iterations, matrix
// method 0. The absolute tolerance values, "GS Relax" and "AutoRelax" are left alone.
void SetSolutionControlDefaults(SolutionControlData& record);
// The program defaults of a time simulation control record (times in the preferred time unit).
void SetDefaultTransientControl(TransientControlData& record);

}  // namespace COMPDATA
