#pragma once
// CJctType: the base of every junction type object (branch, reservoir, pump ...). A junction
// holds one object of its type and reaches everything type-specific through it. Each member
// below has the result the junction relies on when a type does not provide that member, so a
// type class overrides only what it has. New types are added by one class deriving from this
// one and one line in JunctionTypes::RegisterBuiltInTypes (or JunctionTypes::Register).
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedText.h"

class CCustomJct;
class CJctCommon;
class CRawDataSet;
namespace ui {
class FlexGrid;
class ListBox;
}  // namespace ui

// The loss data that a junction carries over when it changes type (valve-type loss models): the
// base area, the loss model with its curve, the user's loss value and the loss multipliers.
struct JctLossData {
  bool hasBaseArea = true;
  std::int32_t baseAreaType = 0;
  float baseAreaValue = 0.0f;
  std::string baseAreaUnits = "None";
  std::int16_t lossType = 0;
  std::int16_t pressureType = 0;
  std::string pressureUnits = "None";
  std::int16_t flowType = 0;
  std::string flowUnits = "None";
  float maxGraphX = 0.0f;
  std::int16_t curveFitType = 0;
  std::vector<double> curveFitConsts;  // constants 0..n of curve fit type 1
  bool hasLossValue = true;
  float lossValueUser = 0.0f;
  std::shared_ptr<CRawDataSet> lossMultipliers;  // null: none given
};

class CJctType {
 public:
  virtual ~CJctType() = default;

  // The type code of the class (1 to 21, 27).
  virtual std::int16_t TypeCode() const = 0;

  // ---- fields that every type carries -----------------------------------------------------
  SharedText JctTypeName;              // display name of the type
  std::int16_t JctTypeVerNum = 0;      // layout version of the type part of the record
  bool JctHasPipeValues = false;       // keeps values per connected pipe
  bool JctHasRestrictedArea = false;
  bool JctHasCostData = false;
  bool JctHasConstraints = false;
  bool JctSupportsSpecialCondition = false;
  bool JctHasEvents = false;
  bool JctSupportsTransientData = false;
  bool JctDirectionalType = false;
  bool JctSupportsReferencePressure = false;
  std::int16_t ParentJctIndex = 0;     // index of the owning junction (written by it)
  std::int16_t NumJctTypePipes = 0;    // pipe count of the owning junction (written by it)
  std::int16_t NumJctTypePopUpLines = 0;

  // ---- binding ------------------------------------------------------------------------------
  // Sets the type's defaults and returns its display name, largest number of pipes and initial
  // special condition.
  virtual void InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                 std::int16_t& specialCondition) = 0;
  // Section heading of the type in a custom component database ("[Pump List]").
  virtual std::string GetCustomHeader() const = 0;

  // ---- connections ----------------------------------------------------------------------
  // Moves the values of entry fromIndex to toIndex, shifting the entries between by one
  // towards fromIndex; fromIndex 0 clears toIndex; otherJctIndex >= 0 takes the values of
  // entry fromIndex of the junction at that list index instead.
  virtual void ShiftPipeValues(std::int16_t /*fromIndex*/, std::int16_t /*toIndex*/,
                               std::int16_t /*otherJctIndex*/ = -1) {}
  virtual float ElevationDelta(std::int16_t /*entry*/) const { return 0.0f; }
  // False only where ElevationDelta is 0 at every entry.
  virtual bool MayHaveElevationDeltas() const { return false; }
  virtual std::string ElevationDeltaUnits() const { return "None"; }
  // Reservoir: fixed parameters at the start (1), liquid surface and pipe elevations in feet.
  virtual std::int16_t KnownParametersInitially() const { return 1; }
  virtual float LiquidElevationFt(std::int16_t /*kind*/) const { return 0.0f; }
  virtual float PipeElevFt(std::int16_t /*entry*/, std::int16_t /*pipeIndex*/, bool /*update*/) const {
    return 0.0f;
  }
  virtual bool JctConnectionsOK(CJctCommon& /*jct*/) { return true; }
  virtual bool JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) { return true; }
  // The type's part of the definition list; the defaults end the walk at once.
  virtual void GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t /*returnStatus*/,
                                        bool /*definitionOnly*/, std::string& definedString) {
    prevLineNumber = 0;
    definedString.clear();
  }

  // ---- results, optimization and goal seek -------------------------------------------------
  virtual std::int16_t NumConstraints() const { return 0; }
  virtual std::int32_t OptimizeFlag() const { return 0; }
  virtual double LinkData() const { return 0.0; }
  virtual float GetSolverValueInUserUnits(std::int16_t /*valueType*/, std::int16_t /*parameter*/,
                                          std::string& /*returnUnits*/, float& /*solverValue*/) {
    return 0.0f;
  }
  virtual void TransferSolverValuesToUser(std::int16_t /*valueType*/, std::int16_t /*parameter*/,
                                          bool /*resetFlag*/) {}
  virtual void TransferPLDAndVRKValuesToSolver(std::int16_t /*valueType*/, std::int16_t /*parameter*/,
                                               float /*valueToSet*/) {}
  // Accumulated results of an extended-time run, cleared before a run.
  virtual void ClearAccumulatedOutput() {}
  // Valve and pump state kept by the solver.
  virtual std::int16_t JctState() const { return 0; }
  virtual void SetJctState(std::int16_t /*state*/) {}
  // Control valve failure; pump control state (carried in the result archive).
  virtual bool ValveFailed() const { return false; }
  virtual void SetValveFailed(bool /*failed*/) {}
  virtual float ValveFailureTime() const { return 0.0f; }
  virtual void SetValveFailureTime(float /*time*/) {}
  virtual bool IsPumpControlling() const { return false; }
  virtual void SetIsPumpControlling(bool /*controlling*/) {}

  // ---- time-varying data and events -----------------------------------------------------------
  virtual CRawDataSet* TransientData(std::int16_t /*index*/) { return nullptr; }
  virtual void TransientUpdate() {}

  // ---- parameter changes ------------------------------------------------------------------------
  // Applies one change by parameter code; 0 when applied, else an error code.
  virtual std::int32_t ChangeJctSpecificParams(std::int16_t /*parameterID*/, std::int16_t /*changeCode*/,
                                               float /*newSingle*/, std::int16_t /*newInt*/,
                                               const std::string& /*newText*/) {
    return 0;
  }

  // ---- labels ---------------------------------------------------------------------------------
  virtual float BoundaryFlow() const { return 0.0f; }
  virtual float Flow() const { return 0.0f; }
  virtual std::int16_t Position() const { return 0; }

  // ---- loss base area -----------------------------------------------------------------------
  virtual std::int32_t BaseAreaType() const { return 0; }
  virtual void SetBaseAreaType(std::int32_t /*type*/) {}
  virtual std::string BaseAreaUnits() const { return std::string(); }
  virtual void SetBaseAreaUnits(const std::string& /*units*/) {}
  virtual float BaseAreaValue() const { return 0.0f; }
  virtual void SetBaseAreaValue(float /*value*/) {}
  // The base area as a pipe gives it: the value in "feet".
  virtual void SetBaseAreaFromPipe(float value) {
    SetBaseAreaValue(value);
    SetBaseAreaUnits("feet");
  }
  // Whether units read "None", by their length and bytes (a known length the compiler compares
  // in place).
  static bool UnitsAreNone(const std::string& units) {
    return units.size() == 4 && std::memcmp(units.data(), "None", 4) == 0;
  }
  // The same as SetBaseAreaFromPipe from the pipe the junction jct found for the base area: its
  // index and its area of the given kind. A type that reads the pipe itself may take them in
  // place of its own look-up.
  virtual void SetBaseAreaFromPipeAt(const CJctCommon& /*jct*/, std::int16_t /*pipeIndex*/,
                                     std::int16_t /*areaKind*/, float area) {
    SetBaseAreaFromPipe(area);
  }
  virtual float BaseAreaSqFt() const { return 0.0f; }
  virtual void UpdateLossFactor(std::int16_t /*diaChangeType*/) {}
  // SetBaseAreaFromPipeAt, then UpdateLossFactor(areaKind), as the junction's loss-area update
  // asks them one after the other: a type that looks its owning junction up for both does so once.
  virtual void TakeBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                                      float area) {
    SetBaseAreaFromPipeAt(jct, pipeIndex, areaKind, area);
    UpdateLossFactor(areaKind);
  }

  // ---- curve data -----------------------------------------------------------------------------
  // Registers the junction's curve data references.
  virtual void UpdateRawDataRefs(const std::string& /*rawDataKey*/, std::int16_t /*jctNumber*/) {}
  // Pump: the junction's curve data references follow a renumbering.
  virtual void UpdateRawDataLink(std::int16_t /*oldNumber*/, std::int16_t /*newNumber*/) {}
  // Heat exchanger: number and junction index of the thermally linked heat exchanger (0 none).
  virtual std::int16_t LinkThermalToHexNumber() const { return 0; }
  virtual void SetLinkThermalToHexNumber(std::int16_t /*number*/) {}
  virtual std::int16_t LinkThermalToHexIndex() const { return 0; }
  virtual void SetLinkThermalToHexIndex(std::int16_t /*index*/) {}
  // Pump: position of the first configuration using the key (0 none), and setting a
  // configuration's key.
  virtual std::int16_t GetRawDataConfigIndex(const std::string& /*key*/) const { return 0; }
  virtual void SetConfigRawDataFileName(std::int16_t /*config*/, const std::string& /*key*/) {}
  // Copies the type data of the source junction (group 0 all; a negative group copies one pump
  // configuration).
  virtual void CopyJctTypeFrom(const CJctCommon& /*source*/, std::int16_t /*copyGroup*/) {}

  // ---- model data listing and scenario data origin -------------------------------------------
  virtual std::int16_t NumMDParams() const { return 0; }
  virtual std::int16_t MDParam(std::int16_t /*i*/) const { return 0; }
  virtual void ClearAllJctTypeMDParams() {}
  virtual void MakeTempJctTypeMDSettings() {}
  virtual void ResetJctTypeMDToTempSettings(bool /*clearTempOnly*/) {}
  virtual void SetJctTypeMDParam(std::int16_t /*param*/, bool /*selected*/) {}
  virtual void SetMDDefaults(const std::vector<std::int16_t>& /*commonParams*/,
                             std::int16_t /*numCommon*/, std::int16_t /*option*/) {}
  virtual void SetDataOrigin(std::int16_t /*slot*/, const std::string& /*scenarioName*/) {}

  // ---- type part of the record ---------------------------------------------------------------
  // The type's fields after the common part of the junction record, each after a comma;
  // customJctDataOnly gives the stored form of a database component. The reader takes them
  // from position on and reports field errors through errFlag (JctRecordFields::NoteBadTypeField:
  // where the first bad field starts, or 1).
  virtual std::string BuildJctTypeData(bool /*customJctDataOnly*/) const { return std::string(); }
  virtual void ParseJctTypeData(const std::string& /*line*/, std::int32_t& /*position*/, int /*separatorCode*/,
                                bool /*customJctDataOnly*/, std::int16_t /*dataVersion*/, int& /*errFlag*/,
                                std::int16_t /*fromVersion*/ = 0) {}

  // ---- further members every type answers to -----------------------------------------------
  SharedText JctCostDBDesc = "NA";              // cost item chosen from the cost database; "NA" none
  std::int16_t TransientSpecialCondition = -1;  // special condition of extended-time runs
  virtual void SetOptimizeFlag(std::int16_t /*value*/) {}
  // Marks the object as being filled field by field (no derived updates until cleared).
  virtual void SetLoadFlagForObj(bool /*loadFlagValue*/) {}
  // Position of a chosen listing parameter, 0 when it is not chosen.
  virtual std::int16_t MDParamIndex(std::int16_t param) const {
    for (std::int16_t i = 1; i <= NumMDParams(); ++i) {
      if (MDParam(i) == param) return i;
    }
    return 0;
  }
  // Takes the listing choice of the same type from the template junction.
  virtual void TransferMDSettings() {}
  // The type part with the fields removed that a library component does not define.
  virtual std::string RemoveNonCustomData(const std::string& inString) const { return inString; }
  // Before a junction takes a library component's type object: hands the junction's own data
  // that a component does not define over to the component's type object.
  virtual void TransferNonCustomJctType(CCustomJct& /*component*/) const {}
  // Merges the type part of a scenario's record with its parent's, field by field, from iPos
  // and parentPos on (action 1 rebuild, 2 differences, 3 against a component, 4 origins).
  virtual std::string BuildJctTypeScenarioData(std::int16_t /*actionType*/, std::int32_t& /*iPos*/,
                                               const std::string& /*scenarioString*/,
                                               std::int16_t /*numScenarioPipes*/, std::int32_t& /*parentPos*/,
                                               const std::string& /*parentString*/,
                                               std::int16_t /*numParentPipes*/, int /*sepType*/,
                                               std::int32_t /*jctTypeDataSource*/,
                                               const std::string& /*scenarioName*/,
                                               std::int16_t /*scenarioAppNum*/, std::int16_t& /*scenarioDataVer*/,
                                               std::int16_t /*parentAppNum*/, std::int16_t& /*parentDataVer*/) {
    return std::string();
  }
  // Run set-up of the type after the junction's common set-up (solverType 0 before a run), and
  // the per-time-step hook of extended-time runs.
  virtual void SetupInitialSolverData(std::int32_t /*solverType*/) {}
  virtual void SetupTransientData() {}
  // False for the stand-in of a type whose class is not part of the program.
  virtual bool IsBuilt() const { return true; }

  // ---- carried over when a junction changes type ----------------------------------------------
  // The loss data this type gives to a junction becoming type targetType (rawDataKey: that
  // junction's curve data key); false when it gives none.
  virtual bool GetLossDataForCopy(std::int16_t /*targetType*/, const std::string& /*rawDataKey*/,
                                  JctLossData& /*data*/) const {
    return false;
  }
  // Takes loss data from a junction of another type (types without loss data ignore it).
  virtual void SetLossDataFromCopy(const JctLossData& /*data*/, const std::string& /*rawDataKey*/,
                                   std::int16_t /*jctNumber*/) {}
  // The restricted flow area of types with JctHasRestrictedArea.
  virtual bool GetRestrictedAreaForCopy(float& /*area*/, std::string& /*units*/) const { return false; }
  virtual void SetRestrictedAreaFromCopy(float /*area*/, const std::string& /*units*/) {}
  // Constraint set names of types with JctHasConstraints (1-based).
  virtual std::string ConstraintName(std::int16_t /*i*/) const { return std::string(); }
  virtual void AddConstraint(const std::string& /*name*/) {}
  virtual void ClearConstraints() {}
  // Takes the optimization level, list and constraint names of another object of the type.
  virtual void CopyOptimizationData(const CJctType& /*other*/) {}

  // Called by the junction once a record line's common part (pipes, special condition, custom
  // name) has been taken over: the type derives what depends on it (base area, special
  // condition of a three-way valve).
  virtual void CommonPartTakenOver() {}
  // ---- time tables of extended-time runs (types with JctSupportsTransientData) -----------------
  // The listing of the junction's time tables and events; "" when it has none that vary.
  virtual std::string GetTransientTextData(const CJctCommon& /*parent*/) const { return std::string(); }
  // ---- the type's own columns of the model-data listing ----------------------------------------
  // Inserts the type's selection entries after insertLine (raised per entry), then marks every
  // entry of the list whose parameter number is chosen.
  virtual void FillJctTypeMDSelection(ui::ListBox& /*list*/, int& /*insertLine*/) const {}
  // Writes the header of each column of one of the type's parameters, raising gridCol per column.
  virtual void LoadJctTypeMDHeader(ui::FlexGrid& grid, int& gridCol, std::int16_t param) const;
  // Appends a tab and the cell text for each column of one of the type's parameters.
  virtual void FillJctTypeMDGrid(const CJctCommon& parent, std::int16_t param, std::string& clip) const;

  // ---- global junction edit grid, pop-up text and listing columns --------------------------------
  // Appends the type's rows to the global edit grid of the junction parent (section rows and data
  // rows whose row data is the item id); the result carries nothing.
  virtual bool FillJctTypeGrid(ui::FlexGrid& /*grid*/, const CJctCommon& /*parent*/) { return false; }
  // Copies the ticked type rows of the grid from the source junction's object of this type into
  // this object, owned by the junction owner; true when a row was refused and a message added to
  // the owner's error list.
  virtual bool CopyJctTypeDataFromGrid(CJctCommon& /*owner*/, const CJctCommon& /*source*/,
                                       const ui::FlexGrid& /*grid*/) {
    return false;
  }
  // The type's pop-up lines (typeFlag 0 the short pop-up, 2 the full listing); sets
  // NumJctTypePopUpLines.
  virtual std::vector<std::string> FillJctTypePopUp(std::int16_t /*typeFlag*/, const CJctCommon& /*parent*/) {
    NumJctTypePopUpLines = 0;
    return {};
  }
  // One column of a listing parameter: two header lines and the column's alignment code.
  struct MDColumn {
    std::string line1;
    std::string line2;
    int alignment = 0;
  };
  // The columns of one of the type's listing parameters (none for a number it does not know) and
  // the cells of a junction under them. The listing writes exactly one cell per column: missing
  // cells are empty, extra ones are dropped, so every cell stands under its own header.
  virtual std::vector<MDColumn> JctTypeMDColumns(std::int16_t /*param*/) const { return {}; }
  virtual std::vector<std::string> JctTypeMDCells(const CJctCommon& /*parent*/, std::int16_t /*param*/) const {
    return {};
  }
  // Whether the steady input agrees with the start of the first time table; the reason when not.
  virtual bool SteadyTransientConsistent(const CJctCommon& /*parent*/, std::string& /*errorMessage*/) const {
    return true;
  }
};

// The register of junction type classes by type code.
namespace JunctionTypes {

using Factory = std::function<std::shared_ptr<CJctType>()>;

// The type codes that exist: 1 to 21 and 27.
inline bool IsTypeCode(std::int16_t code) { return (code >= 1 && code <= 21) || code == 27; }
// Registers (or replaces) the class of a type code; false for a code that is no type code.
bool Register(std::int16_t code, Factory factory);
// Removes the class of a type code (tests use it to restore the register).
void Unregister(std::int16_t code);
// A new object of the type's class; null when no class is registered for the code.
std::shared_ptr<CJctType> Create(std::int16_t code);
// Registers the program's own type classes; called once at start-up.
void RegisterBuiltInTypes();
// A new object of the type's class, or for a type code without a class a stand-in that keeps
// the type's settings and record data and reports the type as not available (IsBuilt false);
// null only for a code that is no type code.
std::shared_ptr<CJctType> CreateOrStandIn(std::int16_t code);

}  // namespace JunctionTypes
