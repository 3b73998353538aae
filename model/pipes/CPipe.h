#pragma once
// CPipe: one pipe of the model: a flow path between an upstream and a downstream junction with
// its geometry, material, size and type, friction model, fittings, length profile, per-pipe
// fluid data, heat-transfer layers, design limits, optimization and cost data, drawing data and
// the solver's working values and results.
//
// A value with a unit is held twice: as entered, with its unit name beside it, and in the base
// unit of its family for the solver. The load flag (SetLoadFlagForObj) suspends the derived
// recomputations while a record or a copy fills the object.
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/InlineList.h"
#include "common/SharedText.h"
#include "model/pipes/CDesignLimit.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipeAddLoss.h"
#include "platform/memory/ObjectPool.h"

class CJctCommon;
class CRawDataSet;
class CViscosityModel;
namespace ui {
class FlexGrid;
class ListControl;
class ListBox;
}  // namespace ui

class alignas(64) CPipe {
  struct HeatValues;  // below

  // ---- the values a solution reads or writes for every pipe ----
  // The solver's passes over all pipes (the first guesses, the held costing values, the
  // hydrostatic and walked pressures, the pipe flows) use these and little else. They are held
  // together at the start of the record, which starts on a cache line, so that in a large model
  // such a pass loads one line of each pipe (the costing two) rather than a line for each value.
  // The first line holds what every pass reads, the second what the costing adds. Each value
  // keeps its meaning and its accessors with its own group below.
  // solver values, derived sizes, geometry
  std::array<double, 2> pStag_{};
  float rho_ = 0.0f;
  float solverArea_ = 0.0f;
  std::int32_t numParallelPipes_ = 1;
  bool internalLayerFlag_ = false;

 public:
  // solver data and results
  double OutputFlowPipe = 0.0;
  double OutputRPipe = 0.0;
  // initial flow, diameter scaling and design factors
  SharedText InitialFlowUnits = "None";
  float ScalingFactor = 0.0f;  // percent reduction of the flow diameter
  // place in the model: the end junctions' places in the junction list
  std::int16_t UpstreamJctIndex = 0, DownstreamJctIndex = 0;
  float DesignFactor = 1.0f;
  float DesignFactorLosses = 1.0f;
  float DesignFactorHeatTransfer = 1.0f;
  float mu = 0.0f;  // solver data

 private:
  // friction, derived sizes, length profile, geometry, fittings
  float eps_ = 0.0f;
  float solverRoughness_ = 0.0f;
  float solverIDFeet_ = 0.0f;
  float lengthTotalFeet_ = 0.0f;
  std::int16_t solverRoughnessType_ = 0;
  std::int16_t geometry_ = 0;
  // Totalling the fittings keeps their K values, also for a pipe read as const.
  mutable CPipeAddLoss addLoss_;

  // ---- the values the run's set-up reads or writes for every pipe ----
  // Its passes over all pipes (the end junctions' indexes, the statuses and closures, the legs,
  // the fluids, the end elevations and the inclination, the starting temperatures) use these
  // and the ones above. They follow the solution's values, so that in a large model such a pass
  // loads the same few lines of each pipe rather than a line for each value. Each value keeps
  // its meaning and its accessors with its own group below.
 public:
  // place in the model, status and fluid group
  std::int16_t UpstreamJctLabel = 0, DownstreamJctLabel = 0;
  std::int16_t SpecialConditionSolver = 0;
  std::int16_t ModelStatus = 0;
  std::int16_t SolutionStatus = 0;
  std::int16_t FluidGroup = 0;  // the fluid group that gave the pipe its fluid (solver)
  std::int16_t FluidIndex = 0;

 private:
  std::int16_t number_ = 0;  // identity

 public:
  std::string PipeClosedBy;
  // The inclination summary (SetPipeOrientation): 0 horizontal, 1 vertical, 2 inclined, 3 mixed.
  std::int16_t PipeOrientation = 0;

 private:
  // length profile
  std::int16_t numLengthSegments_ = 0;
  std::int16_t numVerticies_ = 0;

 public:
  std::int16_t PipeInWhichLeg = 0;
  float PipeSineValue = 0.0f, PipeCosineValue = 1.0f, PipeAngle = 0.0f;
  struct SlurryValues;  // below

 private:
  // length profile: the begin elevation, and the junction indexes of this pipe's ends and the
  // junctions' elevations read there (SetEndElevationsToJcts), 0 for none
  float beginElevation_ = 0.0f;
  float beginElevFeet_ = 0.0f;
  std::int16_t jctEndIndex_[2] = {0, 0};
  float jctEndElevFeet_[2] = {0.0f, 0.0f};
  // Both ends were read at junctions, neither of them a reservoir: JctEndElevationFeet gives
  // each end its held elevation while the ends stay at those junctions.
  bool jctEndsHeld_ = false;
  SharedText elevationUnits_ = "None";
  // solver values: the end temperatures
  std::array<double, 2> temp_{};
  // The vertices (x, y and z of each, vertex 1 first) and after them the length segments (the
  // length, the end elevation and the two in feet, segment 1 first) in one list: a straight
  // pipe of one segment keeps them in place, longer paths and profiles go to the heap.
  InlineList<float, 10> path_;
  // slurry values (see SlurryValues)
  std::unique_ptr<SlurryValues> slurry_;
  // solver values
  float hToP_ = 0.0f;
  std::array<float, 2> vp_{};

 public:
  CPipe();
  ~CPipe();
  CPipe(const CPipe&) = delete;
  CPipe& operator=(const CPipe&) = delete;
  // A large model's pipes lie together in large pages: the run's set-up passes over all of them.
  static void* operator new(std::size_t bytes, std::align_val_t alignment) {
    return ObjectPool::Allocate(bytes, static_cast<std::size_t>(alignment));
  }
  static void operator delete(void* memory, std::size_t bytes, std::align_val_t alignment) noexcept {
    ObjectPool::Release(memory, bytes, static_cast<std::size_t>(alignment));
  }

  // ---- identity and place in the model ----
  std::int16_t Number() const { return number_; }
  void SetNumber(std::int16_t newNumber);  // renumbers through the number register
  // Registers the number of a pipe being added (paste, duplicate, merge).
  void UpdateTagOnly(std::int16_t newNumber);
  void ChangeJctsOnNumChange(std::int16_t oldTag, std::int16_t newTag);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  std::int16_t PipeIndex = 0;
  // (UpstreamJctIndex, DownstreamJctIndex: with the solver's values at the top;
  // UpstreamJctLabel, DownstreamJctLabel: with the set-up's values there.)
  bool Defined = false;
  bool Locked = false;
  bool Selected = false;
  bool ThisIsATempObj = false;
  std::int16_t WorkspaceID = 1;
  SharedText ScenarioName;  // the scenario path the pipe was made or last edited in
  void SetLoadFlagForObj(bool loadFlagValue) { loadFlag_ = loadFlagValue; }
  bool LoadFlag() const { return loadFlag_; }

  // ---- geometry, material, size and type ----
  // 0 "Cylindrical Pipe", 1 "Cylindrical Annulus", 2 "Noncylindrical Pipe", 3 "Helical Tube",
  // 4 "Rectangular Duct".
  std::int16_t Geometry() const { return geometry_; }
  void SetGeometry(std::int16_t value);
  float ID() const { return id_; }
  void SetID(float value);
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units);
  float NonCylinderDimension1() const { return dim1_; }
  void SetNonCylinderDimension1(float value);
  const std::string& NonCylinderDimension1Units() const { return dim1Units_; }
  void SetNonCylinderDimension1Units(const std::string& units);
  float NonCylinderDimension2() const { return dim2_; }
  void SetNonCylinderDimension2(float value);
  const std::string& NonCylinderDimension2Units() const { return dim2Units_; }
  void SetNonCylinderDimension2Units(const std::string& units);
  std::int32_t NumParallelPipes() const { return numParallelPipes_; }
  void SetNumParallelPipes(std::int32_t value) { numParallelPipes_ = value <= 0 ? 1 : value; }
  SharedText Material = "None";
  SharedText Size = "None";
  SharedText MaterialType = "None";
  std::string MST() const;
  const std::string& PipeSizeRangeName() const { return pipeSizeRangeName_; }
  void SetPipeSizeRangeName(const std::string& name) { pipeSizeRangeName_ = name; }
  SharedText SolverSize = "None";
  SharedText SolverMaterialType = "None";
  bool InternalLayerFlag() const { return internalLayerFlag_; }

  // ---- friction ----
  std::int16_t RoughnessType() const { return roughnessType_; }
  void SetRoughnessType(std::int16_t value);
  float Roughness() const { return roughness_; }
  void SetRoughness(float value);
  const std::string& RoughnessUnits() const { return roughnessUnits_; }
  void SetRoughnessUnits(const std::string& units);
  const std::string& RoughnessDB() const { return roughnessDB_; }
  void SetRoughnessDB(const std::string& name);
  // The input set for kinds 0 and 2, the solver's for 1 and 3.
  float RoughnessSelect(std::int32_t diaChangeType) const {
    if (diaChangeType == 0 || diaChangeType == 2) return roughness_;
    if (diaChangeType == 1 || diaChangeType == 3) return solverRoughness_;
    return 0.0f;
  }
  std::int16_t RoughnessTypeSelect(std::int32_t diaChangeType) const {
    if (diaChangeType == 0 || diaChangeType == 2) return roughnessType_;
    if (diaChangeType == 1 || diaChangeType == 3) return solverRoughnessType_;
    return 0;
  }
  std::string RoughnessUnitsSelect(std::int32_t diaChangeType) const;

  // ---- fittings and losses ----
  const std::string& PipeLossString() const { return pipeLossString_; }
  void SetPipeLossString(const std::string& text);
  CPipeAddLoss& AddLossObj() { return addLoss_; }
  const CPipeAddLoss& AddLossObj() const { return addLoss_; }
  float Losses = 0.0f;
  // Without fittings the total reads neither the diameter nor the flow: the solver asks for it in
  // every costing of every pipe.
  float AddLossK(bool calcDynamicLossesOnly) {
    if (addLoss_.NumAddLosses() == 0) return addLoss_.TotalWithoutEntries(calcDynamicLossesOnly);
    return FittingsLossK(calcDynamicLossesOnly);
  }
  void AddNewLossToPipe(std::int32_t refID, std::int16_t localQuantity, std::int32_t& lossCategory,
                        float localAngle, float localAreaRatio);
  void CombineLossesFromPipe(std::int16_t otherPipeIndex);

  // ---- length and elevation profile ----
  const std::string& LengthUnits() const { return lengthUnits_; }
  void SetLengthUnits(const std::string& units);
  const std::string& ElevationUnits() const { return elevationUnits_; }
  void SetElevationUnits(const std::string& units);
  float BeginElevation() const { return beginElevation_; }
  void SetBeginElevation(float value);
  std::int16_t NumLengthSegments() const { return numLengthSegments_; }
  void AddLengthSegment(float segLen, float endElev);
  void ClearAllLengthSegments();
  float LengthSegmentLength(std::int16_t i) const;
  float LengthSegmentEndElev(std::int16_t i) const;
  float LengthSegmentLengthFeet(std::int16_t i) const;
  float LengthSegmentEndElevFeet(std::int16_t i) const;  // 0 gives the begin elevation
  float LengthTotalFeet() const { return lengthTotalFeet_; }
  // The same length worked out in double precision from the segments' lengths and their unit,
  // so that a cost per unit of that length comes back whole (LengthTotalFeet while the segments
  // have no unit or were changed since).
  double LengthTotalFeetPrecise() const;
  float LengthTotal() const;
  float LengthCumulative(std::int16_t n) const;
  float PipeElevationFeet(std::int16_t location) const;
  float BeginElevFeet() const { return beginElevFeet_; }
  // The elevation the junction jct (at index jctIndex) gives this pipe's end, as
  // CJctCommon::PipeElevationFeet: the one held since SetEndElevationsToJcts where jct is the end
  // it was read at, read afresh at a reservoir (its level moves it during the set-up).
  float JctEndElevationFeet(const CJctCommon& jct, std::int16_t jctIndex) const;
  // The end elevation JctEndElevationFeet holds for the junction at jctIndex when that junction
  // is no reservoir, without reading it; null where no end was read at jctIndex.
  const float* HeldJctEndElevationFeet(std::int16_t jctIndex) const {
    if (jctIndex == 0) return nullptr;
    if (jctIndex == jctEndIndex_[0]) return &jctEndElevFeet_[0];
    return jctIndex == jctEndIndex_[1] ? &jctEndElevFeet_[1] : nullptr;
  }

  // ---- workspace path ----
  std::int16_t VertexType = 0;
  // (PipeOrientation, the inclination summary: with the set-up's values at the top.)
  std::int16_t NumVerticies() const { return numVerticies_; }
  void SetNumVerticies(std::int16_t count);  // resizes the coordinate lists
  float Xwksp(std::int16_t v) const;
  float Ywksp(std::int16_t v) const;
  float Zwksp(std::int16_t v) const;
  void SetXwksp(std::int16_t v, float value);
  void SetYwksp(std::int16_t v, float value);
  void SetZwksp(std::int16_t v, float value);
  SharedText ActualXYZUnits = "None";
  void AddVertex(std::int16_t afterVert, float x, float y, float z);
  void RemoveVertex(std::int16_t vertexNum);
  void RemoveAllVertices();
  void RemoveRedundantVertices();
  void FlipVertex(std::int16_t vertIndex);
  bool IsVertexOrthogonal(std::int16_t vertex) const;
  bool IsPipeOrthogonal() const;
  void MakeOrthogonal();
  void MakeSegmentsHorzVertOnly();
  float XEnd() const { return Xwksp(numVerticies_); }
  float YEnd() const { return Ywksp(numVerticies_); }
  float XCenter() const { return (Xwksp(1) + Xwksp(numVerticies_)) / 2.0f; }
  float YCenter() const { return (Ywksp(1) + Ywksp(numVerticies_)) / 2.0f; }
  std::int16_t GetOtherJctIndex(std::int16_t currentJctIndex) const {
    return UpstreamJctIndex == currentJctIndex ? DownstreamJctIndex : UpstreamJctIndex;
  }
  std::int16_t JctIndexAtPipeEnd(std::int16_t endPoint) const {
    return endPoint == 2 ? DownstreamJctIndex : UpstreamJctIndex;
  }
  // Reverses the vertex order and the length profile, swaps the end junctions and turns the
  // sign of the initial flow.
  void ReverseFlow();
  // Binds both ends to the junctions under them; true when a pipe or junction became closed
  // or an end junction is closed.
  bool SetConnectedJcts(bool fastCheck);
  // A junction tells the pipe that one of its ends (sign <= 0 upstream) is on it.
  std::int16_t UpdateJctTag(std::int16_t sgnPipeTag, std::int16_t jctTag, std::int16_t jctIndex,
                            bool onlyUpdateTag);
  // Takes the end elevations from the end junctions.
  void SetEndElevationsToJcts();
  // SetEndElevationsToJcts where the junctions at the end indexes are found: up and down as the
  // junction list gives them, null for an index outside 1 to the junction count or the list.
  void SetEndElevationsToJcts(const CJctCommon* up, const CJctCommon* down);
  // Inclination of one length segment.
  void GetPipeAngleValues(std::int16_t lengthSegNumber, float& localAngle, float& localSine,
                          float& localCosine) const;
  // The inclination summary: 0 horizontal, 1 vertical, 2 inclined, 3 mixed.
  void SetPipeOrientation();
  // (PipeSineValue, PipeCosineValue and PipeAngle: with the set-up's values at the top.)

  // ---- design factors, diameter scaling and initial flow ----
  // (ScalingFactor, DesignFactor, DesignFactorLosses, DesignFactorHeatTransfer and
  // InitialFlowUnits: with the solver's values at the top.)
  std::int16_t InitialFlowType = 0;  // 0 volumetric, 1 mass
  double InitialFlow = 0.0;

  // ---- per-pipe fluid data ----
  // (Numbers first and the texts after them, so that the record packs without gaps.)
  // (FluidIndex: with the set-up's values at the top.)
  std::int16_t FluidType = 0;
  float FluidPressure = 0.0f;
  float FluidTemperature = 0.0f;
  float FluidDensity = 0.0f;
  float FluidViscosity = 0.0f;
  float FluidVaporPressure = 0.0f;
  SharedText FluidName;
  SharedText FluidPressureUnits = "None";
  SharedText FluidTemperatureUnits = "None";
  SharedText FluidDensityUnits = "None";
  SharedText FluidViscosityUnits = "None";
  SharedText FluidVaporPressureUnits = "None";
  // A pipe keeps a viscosity model of its own only once it differs from the default one; the
  // editing accessor makes it.
  CViscosityModel& ViscosityData();
  const CViscosityModel& ViscosityData() const;
  void SetViscosityData(std::unique_ptr<CViscosityModel> model);

  // ---- status ----
  std::int16_t SpecialCondition() const { return specialCondition_; }
  void SetSpecialCondition(std::int16_t value) {
    specialCondition_ = value;
    SpecialConditionSolver = value;
  }
  // (SpecialConditionSolver, ModelStatus, SolutionStatus, FluidGroup and PipeClosedBy: with the
  // set-up's values at the top.)

  // ---- workspace and report display ----
  float LabelX = -999999.0f, LabelY = -999999.0f;
  float VRLabelX = -999999.0f, VRLabelY = -999999.0f;
  std::int16_t VRIndex = -1;  // the visual report's text block: -1 none, 0 not movable, n its number
  std::int16_t ShowNameNum = 1;
  std::int16_t ShowOnWorkspace = 5;
  bool ShowInModelData = true;
  bool ShowInOutput = true;
  bool WSLabelDefaultLocation = true;
  std::int16_t OutputGridRow = 0;  // the pipe's row in the pipe output table
  std::int16_t ShowOnVR = 0;
  std::int32_t PipeColor = -1;
  std::int16_t PipeStyle = -1;
  std::int16_t PipeThickness = -1;
  float WSLabelFontSize = 8.0f;
  std::int16_t WSLabelFontBold = 0;
  std::int16_t WSLabelFontItalic = 0;
  std::int32_t WSLabelColor = 0;
  std::int16_t WSLabelIndex = 0;
  SharedText WSLabelFontName;
  std::string LabelText;
  std::string Notes;  // line breaks held as the character with code 21
  // Which label lines show: 0 none, 1 number, 2 name, 4 size, 8 schedule.
  bool IsTextShownOnWksp(std::int16_t textType) const;
  std::string NumberAndName(bool showP, std::int16_t numSpaces, bool hideNameIfDefaultName) const;
  bool SpecialSymbolsExist() const;
  // The pipe in a slot of the pipe list is the object of an applied goal of goal seek and control.
  static bool IsVRKGoal(std::int16_t pipeIndex);
  float AbsoluteLabelX() const { return LabelX + XCenter(); }
  float AbsoluteLabelY() const { return LabelY + YCenter(); }
  float AbsoluteLabelX_VR() const { return VRLabelX > -999990.0f ? VRLabelX + XCenter() : XCenter(); }
  float AbsoluteLabelY_VR() const { return VRLabelY > -999990.0f ? VRLabelY + YCenter() : YCenter(); }
  // Size and schedule text of the workspace label.
  std::string GetSizeSchedText(bool useShownPassedIn, bool showSize, bool showSched) const;

  // ---- heat transfer ----
  // 0 adiabatic, 1 isothermal, 2 resistance layers, 3 constant heat flux, 4 constant heat rate.
  std::int16_t HeatTransferModel = 0;
  // The values below are held only by pipes given any other than a new pipe's; the others
  // read those.
  float U() const { return Heat().U; }
  void SetU(float value);
  const std::string& U_Units() const { return Heat().UUnits; }
  void SetU_Units(const std::string& units);
  bool Internal_hc() const { return Heat().Internal_hc; }
  void SetInternal_hc(bool value) { PutHeat(&HeatValues::Internal_hc, value); }
  float AmbientTemperature() const { return Heat().AmbientTemperature; }
  void SetAmbientTemperature(float value);
  const std::string& AmbientTemperatureUnits() const { return Heat().AmbientTemperatureUnits; }
  void SetAmbientTemperatureUnits(const std::string& units);
  float HTAreaRatio() const { return Heat().HTAreaRatio; }
  void SetHTAreaRatio(float value) { PutHeat(&HeatValues::HTAreaRatio, value); }
  const std::string& ConductivityUnits() const { return Heat().ConductivityUnits; }
  void SetConductivityUnits(const std::string& units) { PutHeat(&HeatValues::ConductivityUnits, SharedText(units)); }
  const std::string& ThicknessUnits() const { return Heat().ThicknessUnits; }
  void SetThicknessUnits(const std::string& units);
  std::int16_t ResistanceGeometry() const { return Heat().ResistanceGeometry; }  // 0 "Radial", 1 "Linear"
  void SetResistanceGeometry(std::int16_t value) { PutHeat(&HeatValues::ResistanceGeometry, value); }
  // A layer is held once it is edited; until then it reads as the default layer of its slot.
  CHTResistance& HTResistance(std::int16_t slot) { return EditLayer(ClampSlot(slot)); }
  const CHTResistance& HTResistance(std::int16_t slot) const { return Layer(ClampSlot(slot)); }
  void SetHTResistance(std::int16_t slot, std::unique_ptr<CHTResistance> layer);
  void ClearHTResistance(std::int16_t slot);  // 0 clears all six
  std::int16_t HTResistanceOrder(std::int16_t index) const;
  void SetHTResistanceOrder(std::int16_t index, std::int16_t position);
  void UpdateHTResistanceOrder();
  // The wall's temperature profile, made by the first run that needs it.
  CPipeWallHT& PipeWallHT();
  const CPipeWallHT& PipeWallHT() const;
  // What a run sets up for the layers of a pipe of resistance layers, by layer slot: a constant
  // conductivity (-1 or 0: none) or the layer's entry in the run's material and insulation
  // table; and the wall temperature. Held by the pipes given any; the others read none.
  struct WallThermalData {
    std::array<float, 7> ConductivityConstant{};
    std::array<std::int16_t, 7> ConductivityIndex{};
    float Temperature = 0.0f;
    SharedText TemperatureUnits = "None";
  };
  const WallThermalData& WallThermal() const;
  WallThermalData& EditWallThermal();  // made on first write
  float AmbientConvectionCoef() const { return Heat().AmbientConvectionCoef; }
  float InternalConvectionCoefUser() const { return Heat().InternalConvectionCoefUser; }
  float AmbientTemperatureDegR() const { return Heat().AmbientTemperatureDegR; }
  float PipeHeatFlux() const { return Heat().PipeHeatFlux; }
  void SetPipeHeatFlux(float value) { PutHeat(&HeatValues::PipeHeatFlux, value); }
  float PipeHeatRate() const { return Heat().PipeHeatRate; }
  void SetPipeHeatRate(float value) { PutHeat(&HeatValues::PipeHeatRate, value); }
  // Conductivity of a layer at a temperature in degrees Rankine; 0 for a layer not applied.
  float WallConductivity(std::int16_t index, float temperature) const;

  // ---- design limits ----
  std::int16_t NumDesignLimits() const { return static_cast<std::int16_t>(Lists().designLimits.size()); }
  CDesignLimit* DesignLimit(std::int16_t index);
  const CDesignLimit* DesignLimit(std::int16_t index) const {
    return index < 1 || index > NumDesignLimits() ? nullptr
                                                  : Lists().designLimits[static_cast<std::size_t>(index - 1)].get();
  }
  void AddDesignLimit(std::int16_t parameter, std::int16_t minMax, float value,
                      const std::string& units);
  void UpdateDesignLimit(std::int16_t parameter, std::int16_t minMax, float value,
                         const std::string& units, std::int16_t index);
  bool FindDesignLimit(std::int16_t parameter, std::int16_t& index) const;
  bool RemoveDesignLimit(std::int16_t parameter, std::int16_t index);
  void ClearAllDesignLimits() {
    if (lists_) lists_->designLimits.clear();
    DropEmptyLists();
  }
  // Alert value of a profile-graph parameter in base units; side 1 maximum, 0 minimum.
  bool DesignAlertExists(std::int16_t graphParameter, std::int16_t maxMin, float& value) const;

  // ---- optimization ----
  // 0 "None", 1 "Dependent Design Case", 2 "Cost Report Only", 3 "Cost In Objective",
  // 4 "Continous Optimization", 5 "Discrete Optimization".
  std::int16_t OptimizeFlag = 0;
  // The number of the pipe this one was copied from by Duplicate Special (0 otherwise).
  std::int16_t SourcePipeNumber = 0;
  bool IsPipeDiscreteOrDependent() const { return OptimizeFlag == 1 || OptimizeFlag == 5; }
  std::int16_t LinkData() const { return linkData_; }
  void SetLinkData(std::int16_t value);
  std::int16_t GetUltimateLinkPipeIndex(bool allowLinkBasis) const;
  // The colour the Workspace's link view draws the pipe in (-1 none).
  std::int32_t WkspLinkPipeColor = -1;
  std::int16_t NumConstraints() const { return static_cast<std::int16_t>(Cost().constraints.size()); }
  void AddConstraint(const std::string& name);
  std::string ConstraintName(std::int16_t index) const;
  void RenameConstraint(std::int16_t index, const std::string& newName);
  bool FindConstraint(const std::string& name, std::int16_t& index) const;
  std::int16_t GetConstraintIndexForPipe(const std::string& name) const;
  bool RemoveConstraint(const std::string& name, std::int16_t index);
  void DeleteConstraint(std::int16_t index);
  void ClearConstraints() {
    if (cost_) cost_->constraints.clear();
  }
  void ResetContinousConstraintStatus(std::int16_t parameterCount);
  std::int16_t ContinousConstraintStatus(std::int16_t constraint, std::int16_t parameter) const;
  void SetContinousConstraintStatus(std::int16_t constraint, std::int16_t parameter,
                                    std::int16_t value);
  bool ZeroCostIfOptIsInitial = false;
  // What the cost and optimization runs work out for the pipe, held by the pipes they gave any;
  // the others read zeros.
  struct OptimizationRunData {
    // The run's unique pipe of this pipe's own material, size and type (0: none), and the
    // catalogue sizes (unique pipes) that bracket its current size with their weights, kept by
    // the objective for the pricing of the fittings.
    std::int16_t UniquePipeIndex = 0;
    std::int16_t UPipeIndex1 = 0, UPipeIndex2 = 0;
    float UPipeScale1 = 0.0f, UPipeScale2 = 0.0f;
    // The pipe's total of the last objective calculation (its own amounts and its fittings').
    double SolverCost = 0.0;
    float ContinuousDiaFt = 0.0f, ContinuousWidthFt = 0.0f, ContinuousHeightFt = 0.0f;
    std::int16_t DiaNumDiscreteFromCont = 0, WidthNumDiscreteFromCont = 0, HeightNumDiscreteFromCont = 0;
    // The optimization run's design variables of the diameter or duct width and of the duct
    // height (0: none), and which duct dimensions it varies.
    std::int16_t DesignVariableNum = 0, DesignVariableNum2 = 0;
    bool RectWidthOptimized = false, RectHeightOptimized = false;
  };
  const OptimizationRunData& OptRun() const;
  OptimizationRunData& EditOptRun();  // made on first write
  bool HoldsOptRun() const { return optRun_ != nullptr; }
  // Applies the optimizer's chosen size to the input (resetFlag false) or puts the saved input
  // size back (resetFlag true).
  void SetPipeSizeToOptimum(bool resetFlag);
  // Names the sizes the optimizer chose ("N/A" for pipes not sized by it).
  void UpdateOptimizedParams();
  // A link basis pipe gives its material, size and type to the pipes linked to it.
  void UpdateRangeSetForLinkedPipes();
  // `sizedByRun` False: the run chose no sizes, and the optimized size and type are kept as
  // not applicable.
  std::string ArchiveOptimizationOutput(bool sizedByRun = true) const;
  void UnarchiveOptimizationOutput(const std::string& text);

  // ---- cost ----
  std::int16_t NumCostDBsUsed() const { return static_cast<std::int16_t>(Cost().costDBs.size()); }
  void AddCostDB(const std::string& description);
  void RemoveCostDB(const std::string& description);
  void ClearAllCostDBs() { EditCost().costDBs.clear(); }
  std::string CostDBDesc(std::int16_t index) const;
  bool IsAllCostDBsSelected() const;
  bool IsCostDBUsed(const std::string& description) const;
  // Removes (or with checkOnly only finds) the cost databases that are no longer connected or
  // whose pipe cost section no longer is; an emptied list selects every database again. True
  // when any was found.
  bool RemoveDisconnectedDBs(bool checkOnly);
  std::int16_t NumCostMults() const { return static_cast<std::int16_t>(Cost().costMultKinds.size()); }
  const std::string& CostMultUnits() const { return costMultUnits_; }
  void SetCostMultUnits(const std::string& units);  // only a "Percent/Fractional Units" unit
  void SetCostMult(std::int32_t kind, float value);
  float GetCostMult(std::int32_t kind) const;
  std::int32_t CostMultKind(std::int16_t index) const;
  // Cost results: part kind 2 the pipe, 5 its fittings and losses.
  void ResetCostTypeAmounts(std::int16_t count, std::int16_t partKind);
  std::int16_t NumCostTypeAmounts(std::int16_t partKind) const;
  std::int16_t CostType(std::int16_t index, std::int16_t partKind = 2) const;
  void SetCostType(std::int16_t index, std::int16_t kind, std::int16_t partKind = 2);
  double CostTypeAmount(std::int16_t index, std::int16_t partKind = 2) const;
  void SetCostTypeAmount(std::int16_t index, double amount, std::int16_t partKind = 2);
  std::string CostTypeDBDesc(std::int16_t index, std::int16_t partKind = 2) const;
  void SetCostTypeDBDesc(std::int16_t index, const std::string& description,
                         std::int16_t partKind = 2);
  float GetCostForType(std::int16_t costKind, std::int16_t partKind) const;
  std::string ArchiveCostOutput() const;
  void UnarchiveCostOutput(const std::string& text);
  std::int16_t NumService = 2;
  SharedText ServiceUnits;
  float ServiceStart = -9999.0f, ServiceEnd = -9999.0f;
  std::int16_t KbaseComponentType = -1;
  bool IsKBasePipe = false;

  // ---- legacy fields kept in the record ----
  float StaticBoundaryAngle = -1.0f;
  float StaticBoundaryAngleDownstream = -1.0f;
  std::int16_t MomentumMixingLossUpstream = 0;
  SharedText PipeCostDBDesc = "NA", AddLossCostDBDesc = "NA", FlangeCostDBDesc = "NA";

  // ---- slurry values ----
  // The non-settling slurry's resistance data scaled to this pipe.
  CRawDataSet& RJBResistanceData();  // made on first use
  struct SlurryValues {
    float LengthTotalMeters = 0, IDMeters = 0, epsMeters = 0, cosh60d50D = 0, cosh60d85D = 0,
          sigma = 0, Mwac = 0, SolidsDensityRatioFunction = 0;
    float SLROutput_M = 0, SLROutput_d50 = 0, SLROutput_d85 = 0, SLROutput_Vt50 = 0,
          SLROutput_Vt85 = 0, SLROutput_Cd50 = 0, SLROutput_Cd85 = 0, SLROutput_Sm = 0,
          SLROutput_Sf = 0, SLROutput_Ss = 0, SLROutput_Cvd = 0;
    // Settling-slurry results of the solver: deposition velocities, carrier friction factor and
    // Reynolds number, hydraulic gradients.
    float SLROutput_Vsm50 = 0, SLROutput_Vsm85 = 0, SLROutput_V50 = 0, SLROutput_fw = 0, SLROutput_if = 0,
          SLROutput_im = 0, SLROutput_jm = 0, SLROutput_imif_SmSf = 0, SLROutput_Rew = 0;
    // Worked out when the slurry table is filled: the gradient at the standard velocity (Jm = If)
    // and the minimum of the slurry gradient.
    float SLROutput_JmStandard = 0, SLROutput_ImMin = 0;
  };
  // The values are held only by pipes that a slurry model has given any. The others read those
  // of their fluid while the last slurry set-up found no solids in the model, zeros otherwise.
  const SlurryValues& Slurry() const;
  SlurryValues& EditSlurry();  // made on first write
  bool HoldsSlurryValues() const { return slurry_ != nullptr; }
  // With a slurry model in use: the metric sizes and the slurry values above from the pipe's
  // fluid (entry 1 when the pipe names none); nothing otherwise.
  void SetSolidInformation();
  // The slurry set-up of a model's pipes (slot 0 unused), with a slurry model in use. Where a
  // fluid of the model has solids every pipe takes values of its own as above. Otherwise the
  // pipes give theirs up and read their fluid's, kept once per fluid: without solids no value a
  // pipe's size decides is read, and no slurry result is shown.
  static void SetSolidInformationOfPipes(const std::vector<std::unique_ptr<CPipe>>& pipes);
  // SetSolidInformationOfPipes in two parts, for a pass over the pipes that does the pipes' part
  // as it goes: the model's part first, which tells what each pipe is to do (nothing without a
  // slurry model, SetSolidInformation where a fluid has solids, TakeFluidSlurryValues otherwise).
  enum class SlurryOfPipes { kNone, kOwn, kFluids };
  static SlurryOfPipes SetSolidInformationOfModel();
  // The pipes' part, for what the model's part told, of the pipes from list index first on.
  static void SetSolidInformationOfPipes(const std::vector<std::unique_ptr<CPipe>>& pipes, SlurryOfPipes slurry,
                                         std::size_t first = 1);
  // The pipe's part where the pipes read their fluid's values: it gives its own up.
  void TakeFluidSlurryValues() {
    if (slurry_) slurry_.reset();
    if (FluidIndex == 0) FluidIndex = 1;
  }
  // False while the pipes read their fluid's values: the solver then keeps no slurry results.
  static bool PipesHoldSlurryValues();
  // Forgets the fluids' values (a model closes): pipes hold their own again.
  static void ForgetFluidSlurryValues();

  // ---- derived sizes (feet, square feet) by diameter kind: 0 input, 1 solver, 2 and 3 the
  // same net of internal layers or of the scaling factor ----
  double IDFeet(std::int32_t diaChangeType) const;
  double Area(std::int32_t diaChangeType) const;
  double WettedPerimeter(std::int32_t diaChangeType) const;
  double DuctWidthFeet(std::int32_t diaChangeType) const;
  double DuctHeightFeet(std::int32_t diaChangeType) const;
  void IDFeetSet(double value, std::int32_t diaChangeType);
  void DuctWidthFeetSet(double value, std::int32_t diaChangeType);
  void DuctHeightFeetSet(double value, std::int32_t diaChangeType);
  float Coil_D_Ratio() const { return coilDRatio_; }
  float SolverLbs_Mass() const { return solverLbsMass_; }
  float InputLbs_Mass() const { return inputLbsMass_; }
  void ResetPipeIDandArea();
  void UpdatePipeOnMSTAndIDChange();
  // True when the last net-size computation had to fall back to its floor value.
  bool InternalLayerTooThick() const;

  // ---- solver data and results (base units: psia, lbm/s, lbm/ft3, deg. R) ----
  // (OutputFlowPipe, OutputRPipe and mu: with the solver's values at the top.)
  double OutputFlowPipeSteady = 0.0;
  double OutputFlowAccPipe = 0.0, OutputSolidMassFlowAcc = 0.0, OutputSolidVolFlowAcc = 0.0;
  double KLJ_UpJctFlowPositive = 0.0, KLJ_DownJctFlowPositive = 0.0;
  double KLJ_UpJctFlowNegative = 0.0, KLJ_DownJctFlowNegative = 0.0;
  // (PipeInWhichLeg: with the set-up's values at the top.)
  std::int16_t NumPopUpLines = 0;  // the lines of the last FillPopUp (below)
  double OutputPressureStag(std::int16_t location) const {
    return location == 1 ? pStag_[0] : pStag_[1];
  }
  void SetOutputPressureStag(std::int16_t location, double value) {
    (location == 1 ? pStag_[0] : pStag_[1]) = value;
  }
  double OutputPipeTemperature(std::int16_t location) const {
    return location == 1 ? temp_[0] : temp_[1];
  }
  void SetOutputPipeTemperature(std::int16_t location, double value) {
    (location == 1 ? temp_[0] : temp_[1]) = value;
  }
  float rho() const { return rho_; }
  // Inline: the set-up gives every pipe its density, mostly the one it holds, which changes
  // nothing (the head factor follows a new density only).
  void Setrho(float value) {
    if (value != rho_) SetNewRho(value);
  }
  float cp = 0.0f;
  float kt = 0.0f;
  float vp(std::int16_t location) const { return location == 1 ? vp_[0] : vp_[1]; }
  void Setvp(std::int16_t location, float value) { (location == 1 ? vp_[0] : vp_[1]) = value; }
  float eps() const { return eps_; }
  float HToP() const { return hToP_; }
  // Where values a solution reads of every pipe lie (the density, the flow area and its scale and
  // layer flag, the roughness, the end pressures), for passes over many pipes that fetch the next
  // pipes' values ahead of reading them.
  const void* PlaceOfRho() const { return &rho_; }
  const void* PlaceOfArea() const { return &solverArea_; }
  const void* PlaceOfParallelCount() const { return &numParallelPipes_; }
  const void* PlaceOfLayerFlag() const { return &internalLayerFlag_; }
  const void* PlaceOfEps() const { return &eps_; }
  const void* PlaceOfEndPressures() const { return pStag_.data(); }
  // The steady flow and solver condition a run starts from. Inline: the set-up takes every pipe.
  void SetupInitialSolverData() {
    OutputFlowPipeSteady = OutputFlowPipe;
    SpecialConditionSolver = specialCondition_;
  }
  double OutputPressureStatic(std::int16_t location) const;
  double OutputPipePressureAverage(std::int16_t sectionNumber) const;
  float PressureStagMaxMin(std::int16_t maxMinFlag) const;
  std::string ArchiveOutput() const;
  void UnarchiveOutput(const std::string& archiveString);
  void SaveRecentOutputToTempVars();
  void LoadRecentOutputFromTempVars();
  void ClearOutput();
  void ClearErrorArray();
  void AddToErrorArray(const std::string& newErrorString);
  std::int16_t GetNumErrorArray() const {
    return messages_ ? static_cast<std::int16_t>(messages_->errors.size()) - 1 : 0;
  }
  std::string GetErrorArray(std::int16_t index) const;
  std::string GetErrorString();
  void SetErrorString(const std::string& text);

  // ---- record line ----
  std::string BuildData() const;
  // Reads the record line. A line whose counts lie beyond the pipe's limits or hold no number
  // is refused: the pipe keeps what it held, the result is false and ReadError() tells why. Any
  // other number field that holds no number is read as 0 and named in ReadNotes().
  bool ParseData(const std::string& dataString);
  // The same for a pipe just made, which holds nothing to keep: a refused line leaves it as a
  // new pipe (without writing out the record it held first).
  bool ParseNewData(const std::string& dataString);
  const std::string& ReadError() const;
  // The number fields of the line read last that held no number and were read as 0, each as
  // "field N: what it held" in line order; empty when every field was read.
  const std::vector<std::string>& ReadNotes() const;
  static constexpr std::int16_t kMaxVertices = 101;
  static constexpr std::int16_t kMaxHTLayers = 6;
  // Separates coincident vertices of a path read from a record (a pipe of one vertex gets a
  // second); the work grows linearly with the number of vertices.
  void RepairVertices();

  // ---- copy, validity and parameter changes ----
  void CopyMeFrom(const CPipe& other, std::int16_t copyLevel);
  void CopyMeFromMST(const CPipe& other, bool updateArea);
  bool IsPipeDefined(bool updateTheCheckList);
  void GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus,
                                bool definitionOnly, std::string& definedString) const;
  // Takes the library dimensions of the material, size and type of the pipe in a slot (0: this
  // pipe); errorFlag 1 and the text "Pipe n, error setting '<M S T>" when they are not found.
  void ChkPipeMSTConsistancy(std::int16_t sourcePipeIndex, std::int16_t sourcePipeGeom,
                             std::int16_t& errorFlag, std::string& errorString);
  std::int32_t ChangePipeParams(std::int32_t parameterID, std::int32_t changeCode,
                                float newSingleParam, std::int16_t newIntParam,
                                const std::string& newStringParam);
  void SetDataOrigin(std::int16_t slotNumber, const std::string& scenarioName);
  // Scenario that supplied the value of a model-data parameter ("" when none recorded).
  std::string DataOrigin(std::int16_t parameter) const;
  // The scenario recorded for the data a record slot feeds ("" when none).
  std::string GetDataOrigin(std::int16_t slot) const;

  // The next grid row that depends on the edited row of the global pipe edit (rows carry
  // model-data parameter ids as row data); called from startIndex 0 until it returns 0.
  std::int16_t GetGlobalEditGridDependents(const ui::FlexGrid& grid, std::int16_t independentIndex,
                                           std::int16_t& startIndex) const;
  // Lists the undefined items of the definition check in a list box.
  void ShowSpecWindowStatus(ui::ListControl& list);
  // Rebuilds the number part of the workspace label with its direction marker.
  void UpdateLabel(bool updateLocation);

  // ---- lumping ----
  void LumpData(const CPipe& otherPipe, std::string& errorMessage);

  // ---- parameter grid of the global pipe edit and same-as windows ----
  // Lists this pipe's data in the five-column parameter grid (one row per parameter, grouped
  // under section rows; the row data is the parameter code, column 2's cell data the action
  // slot). Returns 0.
  std::int16_t FillEditGrid(ui::FlexGrid& grid) const;
  // Copies the ticked rows of a parameter grid from source onto this pipe. Refused changes are
  // logged on this pipe (last error text and error list); true when anything was logged.
  bool CopyDataFromGrid(const CPipe& source, const ui::FlexGrid& grid);
  // The flow dimension left inside the internal insulation (feet); errorFlag set when it is not
  // positive. The selector picks the stored diameter (0 the input one).
  float InsulatedInternalDimension(std::int16_t selector, bool& errorFlag) const;

  // ---- workspace pop-up ----
  // The pop-up lines, 1-based (entry 0 empty), at most 40; listing kind below 1 the brief
  // listing, 1 or more the full one, 2 also the dimensions of library pipes. Sets NumPopUpLines.
  std::vector<std::string> FillPopUp(std::int16_t listingKind);

  // ---- pipe table of the Model Data window ----
  // The column headings of the listing codes chosen on this (template) pipe, from column 1 on;
  // "Pipe" heads column 0. The column count ends at the last used column + 1.
  void LoadMDHeader(ui::FlexGrid& grid) const;
  // This pipe's row (after taking the template's codes): its number, or scenarioName + " - " and
  // the number, then the cells of each code; the row data is the pipe's index.
  void FillMDGrid(std::int16_t gridRow, ui::FlexGrid& grid, const std::string& scenarioName);

  // ---- model-data parameters: the columns of the pipe table of the Model Data window ----
  std::int16_t NumMDParams() const { return static_cast<std::int16_t>(Lists().mdParams.size()); }
  // The id at a place of the list (1-based); 0 outside it.
  std::int16_t MDParam(std::int16_t index) const;
  // The place of an id in the list; 0 when absent.
  std::int16_t MDParamIndex(std::int16_t param) const;
  // Appends an absent id when selected, removes a present one when not.
  void SetMDParam(std::int16_t param, bool selected);
  void ClearAllMDParams() {
    if (lists_) lists_->mdParams.clear();
    DropEmptyLists();
  }
  void SetMDDefaults();
  // Takes the list of GLOBAL::TemplatePipe.
  void TransferMDSettings();
  // The count and the ids, comma-separated ("13,1,10,7,...").
  std::string BuildMDParams() const;
  // Offers every id in display order (item data the id) and selects the listed ones.
  void FillMDSelection(ui::ListBox& list) const;
  void MakeTempMDSettings();
  // clearTempOnly: drops the saved copy; else the list is set again from it.
  void ResetMDToTempSettings(bool clearTempOnly);

 private:
  // Setrho of a density other than the one held: it and the head factor at the model's gravity.
  void SetNewRho(float value);
  // The inclination of a length segment from its start and end elevations and its length (feet);
  // the values are left as they are for a segment without length.
  static void AngleValues(double start, double end, double length, float& localAngle, float& localSine,
                          float& localCosine);
  static std::int16_t ClampSlot(std::int16_t slot) { return slot < 1 || slot > 6 ? 1 : slot; }
  // The layer of a slot (0 to 6) as held, or the slot's default layer in the pipe's thickness
  // units while none is held; EditLayer makes the slot's layer when it has none.
  const CHTResistance& Layer(std::int16_t slot) const;
  CHTResistance& EditLayer(std::int16_t slot);
  void RenumberSideEffects(std::int16_t oldNumber, std::int16_t newNumber);

  // Derived-size recomputations.
  void UpdateIDFeetFromInput();
  void UpdateIDFeetQuietly();
  void UpdateDerivedSizes(std::int32_t diaChangeType);
  float EffectiveIDFeet(std::int32_t diaChangeType, bool& errorFlag) const;
  float EffectiveAreaSqFt(std::int32_t diaChangeType, bool& errorFlag) const;
  float EffectiveDuctSideFeet(float sideFeet, bool& errorFlag) const;
  float InternalLayerThicknessFeet() const;
  void UpdateDuctSidesFeet();
  void UpdateInternalLayerFlag();
  void UpdateEps();
  void UpdateLengthTotalFeet();
  void UpdateElevationsFeet();
  // UpdateElevationsFeet where whether the elevation unit is specified is known.
  void UpdateElevationsFeet(bool unitsSpecified);
  void UpdateRoughnessFromMaterial(std::int32_t diaChangeType);
  void UpdateInsulationFromMaterial(std::int32_t diaChangeType);
  void UpdateWallLayerThickness(std::int32_t diaChangeType);
  void UpdateTotalK(std::int32_t diaChangeType);
  void UpdateConvectionCoefs(std::int16_t which);

  // identity
  std::string name_ = "Pipe";
  bool ParseRecord(const std::string& dataString);

  // geometry
  SharedText idUnits_ = "None";
  SharedText dim1Units_ = "None", dim2Units_ = "None";
  SharedText pipeSizeRangeName_ = "None";

  // friction: input set and solver set
  SharedText roughnessUnits_ = "None";
  SharedText roughnessDB_ = "None";
  SharedText solverRoughnessUnits_ = "None";
  SharedText solverRoughnessDB_ = "None";

  // fittings (the losses, addLoss_, at the top)
  std::string pipeLossString_;

  // length profile (1-based, slot 0 unused)
  SharedText lengthUnits_ = "None";
  // (elevationUnits_ and the list of vertices and segments, path_: with the set-up's values at
  // the top.)
  std::size_t VertexAt(std::int32_t v) const { return static_cast<std::size_t>(v - 1) * 3; }
  std::size_t SegmentAt(std::int32_t i) const {
    return static_cast<std::size_t>(numVerticies_) * 3 + static_cast<std::size_t>(i - 1) * 4;
  }
  float& vx(std::int32_t v) { return path_[VertexAt(v)]; }
  float& vy(std::int32_t v) { return path_[VertexAt(v) + 1]; }
  float& vz(std::int32_t v) { return path_[VertexAt(v) + 2]; }
  float vx(std::int32_t v) const { return path_[VertexAt(v)]; }
  float vy(std::int32_t v) const { return path_[VertexAt(v) + 1]; }
  float vz(std::int32_t v) const { return path_[VertexAt(v) + 2]; }
  float& segLength(std::int32_t i) { return path_[SegmentAt(i)]; }
  float& segEndElev(std::int32_t i) { return path_[SegmentAt(i) + 1]; }
  float& segLengthFeet(std::int32_t i) { return path_[SegmentAt(i) + 2]; }
  float& segEndElevFeet(std::int32_t i) { return path_[SegmentAt(i) + 3]; }
  float segLength(std::int32_t i) const { return path_[SegmentAt(i)]; }
  float segEndElev(std::int32_t i) const { return path_[SegmentAt(i) + 1]; }
  float segLengthFeet(std::int32_t i) const { return path_[SegmentAt(i) + 2]; }
  float segEndElevFeet(std::int32_t i) const { return path_[SegmentAt(i) + 3]; }
  // The actual coordinates of each vertex (1-based), which only a path of vertex type 1 carries:
  // made when such a path is read; until then every vertex reads as 0, 0, 0.
  std::unique_ptr<std::vector<std::array<float, 3>>> actual_;

  // fluid
  std::unique_ptr<CViscosityModel> viscosity_;

  // heat transfer: the values a pipe without heat transfer leaves as a new pipe has them
  struct HeatValues {
    float U = 0.0f;
    float AmbientTemperature = 0.0f;
    float AmbientTemperatureDegR = 0.0f;
    float AmbientConvectionCoef = -1.0f;
    float InternalConvectionCoefUser = -1.0f;
    float PipeHeatFlux = -1.0f;
    float PipeHeatRate = -1.0f;
    float HTAreaRatio = 1.0f;
    SharedText UUnits = "None";
    SharedText AmbientTemperatureUnits = "None";
    SharedText ConductivityUnits = "None";
    SharedText ThicknessUnits = "None";
    std::int16_t ResistanceGeometry = 0;
    bool Internal_hc = false;
    // The layers held, by slot (slot 0 unused): the slots are made with the first layer held.
    std::unique_ptr<std::array<std::unique_ptr<CHTResistance>, 7>> Layers;
    std::unique_ptr<CPipeWallHT> WallHT;
    std::unique_ptr<WallThermalData> WallThermal;
  };
  // Made by the first value that differs from a new pipe's.
  std::unique_ptr<HeatValues> heat_;
  static const HeatValues& NewPipeHeat();
  const HeatValues& Heat() const { return heat_ ? *heat_ : NewPipeHeat(); }
  HeatValues& EditHeat();
  template <class T>
  void PutHeat(T HeatValues::*field, const T& value) {
    if (!(Heat().*field == value)) EditHeat().*field = value;
  }
  CHTResistance* HeldLayer(std::int16_t slot) const {
    return heat_ && heat_->Layers ? (*heat_->Layers)[static_cast<std::size_t>(slot)].get() : nullptr;
  }
  std::unique_ptr<CHTResistance>& LayerSlot(std::int16_t slot);
  std::unique_ptr<CRawDataSet> rjbResistanceData_;
  // (slurry_: with the set-up's values at the top.)
  static void FillSlurryValues(SlurryValues& values, std::int16_t fluidIndex, float lengthFeet, float idFeet,
                               float epsFeet);

  // design limits, optimization, cost
  SharedText costMultUnits_;
  struct CostEntries {
    std::vector<std::int16_t> kinds{0};
    std::vector<double> amounts{0.0};
    std::vector<std::string> dbs{""};
    // The lists stand as ResetCostTypeAmounts leaves them (every entry unset) and nothing has
    // been set since: a reset to the same length has nothing to do.
    bool unset = false;
  };
  // ResetCostTypeAmounts where the lists must be made or cleared.
  void ClearCostTypeAmounts(std::int16_t count, std::int16_t partKind);
  // Constraints, cost databases, cost multipliers and cost results, which most pipes leave as a
  // new pipe has them. The part is made by the first change; until then the pipe reads the
  // defaults: no constraints, every cost database, and the four multipliers at 100 % in the
  // multiplier units the pipe holds.
  struct CostParts {
    std::vector<std::string> constraints;  // position i-1 holds constraint i
    std::int16_t constraintParamCount = 0;
    std::vector<std::vector<std::int16_t>> constraintStatus;
    SharedText savedMaterial, savedSize, savedType;
    std::vector<std::string> costDBs{"%ALL%"};
    std::vector<std::int32_t> costMultKinds{1, 2, 3, 0};
    std::vector<float> costMultValues;
    // Made by the first cost run that fills them; until then they read as empty lists.
    std::unique_ptr<CostEntries> pipeCosts, lossCosts;
  };
  std::unique_ptr<CostParts> cost_;
  std::unique_ptr<OptimizationRunData> optRun_;
  const CostParts& Cost() const;
  CostParts& EditCost();
  // The value of a multiplier not given: 100 % in the units held.
  float DefaultCostMult() const { return costMultUnits_ == "Percent" ? 100.0f : 1.0f; }
  // Takes new multiplier units; the values held are kept as they are.
  void TakeCostMultUnits(const std::string& units);
  // Sets a multiplier of the list; a kind not listed is appended when append is set.
  void PutCostMult(std::int32_t kind, float value, bool append);
  // Sets the cost database list; the default list keeps the part unmade.
  void PutCostDBs(std::vector<std::string> list);
  CostEntries& CostList(std::int16_t partKind);
  const CostEntries* CostListIf(std::int16_t partKind) const;

  // derived sizes: input side and solver side
  double idFeet_ = 0.0;
  double ductWidthFeet_ = 0.0, ductHeightFeet_ = 0.0;

  // solver values (the stagnation pressures, pStag_, and the temperatures, temp_, at the top)
  // The results kept aside by an optimization run; made by the first.
  std::unique_ptr<std::array<double, 5>> recent_;
  // The read error of the last record line, the pending error text and the run's error list
  // (entry 0 unused): made by the first message.
  struct Messages {
    std::string readError, pendingError;
    std::vector<std::string> readNotes;
    std::vector<std::string> errors{""};
  };
  std::unique_ptr<Messages> messages_;
  Messages& EditMessages();


  // The values of four bytes and less of the groups above, held together so that the record
  // packs without gaps.
  // geometry, friction, length profile and vertices
  float id_ = 0.0f;
  float dim1_ = 0.0f, dim2_ = 0.0f;
  // (numParallelPipes_, solverRoughness_, eps_ and lengthTotalFeet_ at the top)
  float roughness_ = 0.0f;
  // (beginElevation_, beginElevFeet_, jctEndElevFeet_ and jctEndIndex_ at the top)
  // The inclination SetPipeOrientation last worked out for one sloping segment, with the bits of
  // the elevations and length it was worked out from (upstream and downstream junction, segment
  // end, segment length): the same bits give the same inclination.
  struct SlopeWorkedOut {
    std::array<std::uint32_t, 4> from{};
    float angle = 0.0f, sine = 0.0f, cosine = 1.0f;
    std::int16_t orientation = -1;  // -1: none worked out
  };
  SlopeWorkedOut slope_;
  // SetPipeOrientation of one segment whose ends are at the elevations zu and zd in feet.
  void SetSegmentOrientation(float zu, float zd);
  // SetPipeOrientation of a pipe whose ends are looked up at the junctions, the inclination of one
  // segment whose ends are at different elevations worked out afresh, and SetPipeOrientation of
  // several segments: out of line, so that the path of a segment between held ends saves no
  // registers.
  void SetPipeOrientationAtJcts();
  void SetSlopedSegmentOrientation(float zuFeet, float zdFeet);
  void SetSegmentsOrientation(const CJctCommon& up, const CJctCommon& down);
  // SetEndElevationsToJcts of a pipe with both ends at junctions other than reservoirs, of one
  // with both ends at junctions, a reservoir among them, and the general steps of the ends at the
  // junctions up and down (either null): out of line, so that the look-up of the junctions saves
  // no registers.
  void SetEndElevationsAtJcts(const CJctCommon& up, const CJctCommon& down);
  // The steps of SetEndElevationsAtJcts, and (kBranches) those SetEndElevationsToJcts takes for a
  // pipe between two branches, most pipes, whose type is not asked again.
  template <bool kBranches>
  void EndElevationsAtJcts(const CJctCommon& up, const CJctCommon& down);
  // SetEndElevationsAtJcts where the pipe's unit is not the one last known to the held factors:
  // out of line, so that the steps in a known unit save no registers for the look-up's call.
  void SetEndElevationsAtJctsInUnitToLookUp(const CJctCommon& up, const CJctCommon& down);
  void SetEndElevationsAtReservoir(const CJctCommon& up, const CJctCommon& down);
  void SetEndElevationsFromJcts(const CJctCommon* up, const CJctCommon* down);
  // The two first steps' reading of both ends, at the elevations in feet the junctions give them,
  // where the junctions give them in the pipe's own unit, whose factors are held.
  void TakeEndElevationsInOwnUnit(float upFeet, float downFeet);
  // TakeEndElevationsInOwnUnit at the elevations the junctions are asked for: out of line, so that
  // the ends read inline save no registers for its calls.
  void TakeEndElevationsAskedOfJcts(const CJctCommon& up, const CJctCommon& down);
  // derived sizes (solverIDFeet_, solverArea_ and internalLayerFlag_ at the top)
  float area_ = 0.0f;
  float solverNetIDFeet_ = 0.0f, solverNetArea_ = 0.0f;
  float solverDuctWidth_ = 0.0f, solverDuctHeight_ = 0.0f;
  float solverNetDuctWidth_ = 0.0f, solverNetDuctHeight_ = 0.0f;
  float coilDRatio_ = 0.0f;
  float inputLbsMass_ = 0.0f, solverLbsMass_ = 0.0f;
  // (the solver values rho_, vp_ and hToP_ at the top)
  // identity, geometry, friction, profile, status, heat-transfer layers, links
  // (geometry_ and solverRoughnessType_ at the top)
  // (number_, numLengthSegments_ and numVerticies_ at the top)
  std::int16_t roughnessType_ = 0;
  std::int16_t specialCondition_ = 0;
  std::array<std::int8_t, 7> layerOrder_{};  // positions 0 to 6
  std::int16_t linkData_ = 0;
  bool loadFlag_ = false;
  // definition check list of the last IsPipeDefined: each item's place among the check's texts
  // times two, plus one when the item is defined
  std::array<std::uint8_t, 20> checkItems_{};
  std::uint8_t numCheckItems_ = 0;

  // Lists that most pipes leave empty, made by the first entry and given up when all are empty
  // again.
  struct PipeLists {
    std::vector<std::unique_ptr<CDesignLimit>> designLimits;  // position i-1 holds limit i
    // model-data parameter ids in display order, and the copy kept while the preferences are open
    std::vector<std::int16_t> mdParams;
    std::unique_ptr<std::vector<std::int16_t>> tempMDParams;
    // data origins by model-data parameter
    std::vector<std::pair<std::int16_t, std::string>> dataOrigins;
  };
  std::unique_ptr<PipeLists> lists_;
  float FittingsLossK(bool calcDynamicLossesOnly);  // AddLossK of a pipe with fittings
  const PipeLists& Lists() const;
  PipeLists& EditLists();
  void DropEmptyLists();
};

// Inline: every design of a search resets the cost lists of every pipe, mostly to the length
// they have and unset since the design before.
inline void CPipe::ResetCostTypeAmounts(std::int16_t count, std::int16_t partKind) {
  const CostEntries* list = nullptr;
  if (cost_) list = partKind == 2 ? cost_->pipeCosts.get() : partKind == 5 ? cost_->lossCosts.get() : nullptr;
  if (list != nullptr && list->unset &&
      list->kinds.size() == static_cast<std::size_t>(count > 0 ? count : std::int16_t{0}) + 1)
    return;
  ClearCostTypeAmounts(count, partKind);
}

// Inline, as the area: the solver reads the diameter of every pipe in each solution.
inline double CPipe::IDFeet(std::int32_t kind) const {
  bool error = false;
  switch (kind) {
    case 0: return idFeet_;
    case 1: return solverIDFeet_;
    case 2:
      if (internalLayerFlag_) return EffectiveIDFeet(0, error);
      if (ScalingFactor > 0.0f) return idFeet_ * (100.0 - ScalingFactor) / 100.0;
      return idFeet_;
    case 3:
      if (internalLayerFlag_) return solverNetIDFeet_;
      if (ScalingFactor > 0.0f) return solverIDFeet_ * (100.0 - ScalingFactor) / 100.0;
      return solverIDFeet_;
    default: return 0.0;
  }
}

// Inline: the solver reads the flow area of every pipe several times in each solution.
inline double CPipe::Area(std::int32_t kind) const {
  const double scale = (100.0 - ScalingFactor) / 100.0;
  double a = 0.0;
  switch (kind) {
    case 0: a = area_; break;
    case 1: a = solverArea_; break;
    case 2:
      if (internalLayerFlag_) {
        bool error = false;
        a = EffectiveAreaSqFt(0, error);
      } else {
        a = ScalingFactor > 0.0f ? area_ * scale * scale : area_;
      }
      break;
    case 3:
      if (internalLayerFlag_) a = solverNetArea_;
      else a = ScalingFactor > 0.0f ? solverArea_ * scale * scale : solverArea_;
      break;
    default: return 0.0;
  }
  return a * numParallelPipes_;
}
