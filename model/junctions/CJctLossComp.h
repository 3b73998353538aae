#pragma once
// CJctLossComp: what the loss-component junction types (orifice, area change, screen, bend,
// venturi, general component, heat exchanger) share. Each states its loss relative to a base
// area: the kind of base area with its entered size and units and the cached area in square
// feet; the loss value as entered and as the solver uses it; a table of loss multipliers by
// diameter; the optimization level with the list of general constraint sets; the model-data
// column choice; the curve-fit constants; and the list of property checks.
//
// Writes of the base-area fields recompute the cached area, which in turn runs the type's
// loss-factor update. While the loading flag is up (readers and copies write field by field)
// the base area waits and is recomputed once at the end.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctDataOrigins.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctMDParams.h"

class CJctCommon;
class CRawDataSet;
namespace LossCompRecord {
class Reader;
class Writer;
}  // namespace LossCompRecord

class CJctLossComp : public CJctType {
 public:
  CJctLossComp();
  ~CJctLossComp() override;
  CJctLossComp(const CJctLossComp&) = delete;
  CJctLossComp& operator=(const CJctLossComp&) = delete;

  // ---- user loss curve (the types with a K or resistance curve) ------------------------------
  std::int16_t PressureType = 0;         // curve dependent: 0 head loss, 1 pressure loss
  std::string PressureUnits = "None";
  std::int16_t FlowType = 0;             // curve independent: 0 volumetric, 1 mass, 2 velocity, 3 Re
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  std::int16_t CurveFitType = 1;         // 1 (or -2) polynomial, 2 X-Y data

  // ---- restricted flow area (the types with JctHasRestrictedArea) ----------------------------
  float RestrictedArea = 0.0f;
  std::string RestrictedAreaUnits = "None";
  bool GetRestrictedAreaForCopy(float& area, std::string& units) const override;
  void SetRestrictedAreaFromCopy(float area, const std::string& units) override;

  // ---- data origin: the scenario name recorded for a data group, "" when none ---------------
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t group) const;

  // ---- base area: 0 upstream pipe, 1 downstream pipe, 2 user area, 3 user diameter,
  // ---- 4 and 5 the pipe kinds with the pipe's scaling reduction; -1 when undetermined -------
  std::int32_t BaseAreaType() const override { return baseAreaType_; }
  void SetBaseAreaType(std::int32_t type) override;
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override;
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override;
  void SetBaseAreaFromPipe(float value) override;
  void SetBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                             float area) override;
  // The component's own SetBaseAreaFromPipeAt, without a second dispatch, then UpdateLossFactor.
  void TakeBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                              float area) override;
  float BaseAreaSqFt() const override { return baseAreaSqFt_; }
  // Stores a new cached area and runs the loss-factor update on the input side.
  void SetBaseAreaSqFt(float value);
  // Display names of the base-area kinds ("Upstream Pipe" ...); "" for another kind.
  static std::string BaseAreaTypeName(std::int32_t type);

  // ---- loss value: selector 0 / 2 the user side, 1 / 3 the solver side, other 0 -------------
  float LossValueUser() const { return lossValueUser_; }
  virtual void SetLossValueUser(float value);
  float LossValue(std::int32_t diaChangeType) const;
  float SolverLossValue() const { return solverLossValue_; }
  // Goal seek and run set-up: applies only under the type's fixed-loss model.
  void SetSolverLossValue(double value);

  // ---- loss multipliers by diameter ---------------------------------------------------------
  // The table (X diameter, Y1 multiplier, Y2 actual loss); shared between junctions by
  // handing over the object.
  CRawDataSet* LossMultipliers() const { return lossMultipliers_.get(); }
  std::shared_ptr<CRawDataSet> LossMultipliersShared() const { return lossMultipliers_; }
  void SetLossMultipliers(std::shared_ptr<CRawDataSet> set);
  void ClearAllLossMultipliers(bool terminateObject);
  void AddLossMultiplier(float diam, float multiplier, float lossActual);
  float LossMultiplierValue() const { return lossMultiplierValue_ > 0.0f ? lossMultiplierValue_ : 1.0f; }
  float GetLossMultiplierFromDiameter(float localDiamFt);
  void SetLossMultDiamUnitFactor();
  float LossMultDiamUnitFactor() const { return lossMultDiamUnitFactor_; }

  // ---- optimization level and general constraint sets ---------------------------------------
  std::int32_t OptimizeFlag() const override { return optimizeFlag_; }
  void SetOptimizeFlag(std::int16_t value) override { optimizeFlag_ = value; }
  std::int16_t NumConstraints() const override { return static_cast<std::int16_t>(constraints_.size() - 1); }
  std::string ConstraintName(std::int16_t index) const override;
  void AddConstraint(const std::string& name) override;
  void ClearConstraints() override { constraints_.assign(1, std::string()); }
  void RenameConstraint(std::int16_t index, const std::string& newName);
  std::int16_t GetConstraintIndexForJunction(const std::string& name) const;
  bool FindConstraint(const std::string& name, std::int16_t& index) const;
  bool RemoveConstraint(const std::string& name, std::int16_t index);
  // Copies the level and, for the types with a constraint list, the list.
  void CopyOptimizationData(const CJctLossComp& other);
  // The same from a type object of the same type code (nothing from another type).
  void CopyOptimizationData(const CJctType& other) override;
  // Optimization level as the pop-ups show it ("Optimization Level= None" ...).
  static std::string OptimizationLevelText(std::int32_t level);

  // ---- model-data columns -------------------------------------------------------------------
  // The type's listing selection entries in list order and its default parameters.
  virtual std::vector<std::pair<std::int16_t, std::string>> MDSelectionItems() const { return {}; }
  virtual std::vector<std::int16_t> MDDefaultIds() const { return {}; }
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override;
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  // Applies the source's constraint names by list action (0 replace, 2 add, 4 remove).
  void MergeConstraintsFrom(const CJctLossComp& source, std::int16_t listAction);
  // The rows that the loss-component types read back alike, by the ids each type gives them
  // (-1 for a row the type does not have).
  struct LossCompRowIds {
    std::int16_t baseArea = -1;
    std::int16_t multipliers = -1;
    std::int16_t optimization = -1;
    std::int16_t constraints = -1;
  };
  // Copies the ticked row (id, list action) from the source when it is one of those; false for
  // any other row.
  bool CopyLossCompRow(std::int16_t id, std::int16_t action, const LossCompRowIds& ids, const CJctLossComp& source);
  std::int16_t NumMDParams() const override { return static_cast<std::int16_t>(mdParams_.size() - 1); }
  std::int16_t MDParam(std::int16_t index) const override;
  std::int16_t MDParamIndex(std::int16_t id) const override;
  void SetJctTypeMDParam(std::int16_t id, bool selected) override;
  void ClearAllJctTypeMDParams() override { mdParams_.assign(1, 0); }
  void TransferMDSettings() override;
  void MakeTempJctTypeMDSettings() override;
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override;

  // ---- small shared members -------------------------------------------------------------------
  std::int16_t NumCurveFitConsts = 5;
  float CurveFitConstant(std::int16_t index) const;
  void SetCurveFitConstant(std::int16_t index, float value);
  // The loss model (types without one answer 0); 2 and 3 take their loss from curve data.
  virtual std::int16_t LossType() const { return 0; }
  // Keeps the junction registered as a user of its curve-data set while the loss model needs
  // one; a key the register refuses, or no longer needed, becomes "None".
  void UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber);
  void UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) override;
  void TransientUpdate() override {}
  void SetupTransientData() override {}

  // ---- scenario data ---------------------------------------------------------------------------
  // The type part of a scenario's record merged with its parent's (actions 1 and 4 complete,
  // 2 and 3 differences only, 3 without the optimization fields).
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;

  // ---- property checks ------------------------------------------------------------------------
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  std::int16_t NumPropertyChecks() const { return definedItems_.Count(); }

  // The owning junction of the model, null when there is none.
  CJctCommon* ParentJct() const;

 protected:
  // The data group of each record slot (index the slot, 0 for a slot without a group).
  virtual std::span<const std::int16_t> DataOriginGroups() const = 0;
  // Types with a restricted flow area.
  virtual bool HasRestrictedArea() const { return true; }
  // The pipe-area selector of a pipe kind of base area (kinds 0, 1 and 4, 5).
  virtual std::int16_t BasePipeAreaKind(std::int32_t baseKind) const { return baseKind >= 4 ? 3 : 1; }
  // The bend recomputes its base area only when a written value differs.
  virtual bool BaseAreaWritesCompare() const { return false; }
  // The loss model under which goal seek sets the solver loss value.
  virtual bool SolverLossValueApplies() const { return false; }
  // Types with a list of general constraint sets.
  virtual bool HasConstraintList() const { return true; }
  // The area change finds its junction by the magnitude of its index.
  virtual bool ParentByMagnitude() const { return false; }

  void UpdateBaseArea();
  // A pipe-based base area's value and units to none and the area taken (-1 when not finite).
  void TakePipeBaseArea(float area);
  // Sets the loading flag and returns its former value.
  bool RaiseLoadingFlag();
  void SetLoadingFlag(bool value) { loadingFlag_ = value; }
  bool LoadingFlag() const { return loadingFlag_; }
  // Every base-area field at its default without running any update.
  void ResetBaseAreaFields();
  // The multiplier for the local diameter derived from the base area; 1 when none applies.
  void UpdateLossMultiplierValue();
  // Stores the user loss value alone (the solver value keeps its own).
  void StoreLossValueUserOnly(float value) { lossValueUser_ = value; }
  void StoreSolverLossValue(float value) { solverLossValue_ = value; }
  void AddDefinedItem(const std::string& name, bool defined) { definedItems_.Add(name, defined); }
  void ResetCurveFitConstants();
  // Model-data defaults: common ids 1..numBefore, the type's ids, then the rest.
  void SetLossCompMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                             std::int16_t numAfter, std::initializer_list<std::int16_t> typeIds);
  // Copies the loss-multiplier table row by row from another type object.
  void CopyLossMultipliersFrom(const CJctLossComp& other);
  // A parsed loss-multiplier table replaces the current one.
  void ParseLossMultipliers(const std::string& line, std::int32_t& position);
  std::string LossMultipliersText() const;

  // The loss data a junction carries over when it changes type: the base area, the user's
  // loss value and the multiplier table (handed over as the same object); the types add their
  // loss model and curve.
  void FillLossDataForCopy(JctLossData& data) const;
  // Takes the base area, loss value and multipliers of such data; a curve given by a data set
  // registers the junction as its user.
  void TakeLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber);

  // ---- set-up the types share -------------------------------------------------------------------
  // The user loss curve at its defaults: the preferred pressure and flow kinds, no units, no
  // graph limit, a polynomial of five zero constants.
  void ResetLossCurve();
  // The restricted area, base area, multiplier table, optimization level, constraint list and
  // cost database at their defaults (the loss value is set by each type).
  void ResetLossCompFields();
  // The type flags of a two-pipe loss component.
  void SetLossCompTypeFlags(bool supportsSpecialCondition);
  // Copies the user loss curve with its constants.
  void CopyLossCurveFrom(const CJctLossComp& other);
  void CopyBaseAreaFrom(const CJctLossComp& other);
  // Copies the restricted area, the user's loss value, base area, multipliers and optimization.
  void CopyLossCompDataFrom(const CJctLossComp& other);
  // The loss data of a change of junction type with the user loss curve.
  void FillLossCurveForCopy(JctLossData& data, std::int16_t lossType) const;
  void TakeLossCurveFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber);
  // Ends a read or copy: the loading flag drops, the base area is recomputed once, and the flag
  // returns to its saved value.
  void EndLoading(bool saved);

  // ---- steps the types share --------------------------------------------------------------------
  // "Pipe Connections": exactly two pipes, one in and one out, pipe 1 not 0.
  bool CheckTwoOpposedPipes(CJctCommon& jct);
  // A loss curve is given: X-Y data with more than one point, or a non-zero constant.
  bool CurveDefined(std::int16_t curveFitType, const std::string& rawDataKey) const;
  // "Base Area" for the user kinds 2 and 3; true for the pipe kinds (no entry then).
  bool CheckUserBaseArea();
  // The optimization level change: 0, 2 and 3 may be set.
  std::int32_t ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newInt);
  // The loss value change of the Cd and K models: a Cd above 0, a K of 0 or more.
  std::int32_t ChangeLossValue(std::int16_t lossType, std::int16_t changeCode, float newSingle);
  // Record fields: the constant count and constants; the loss value and the base area; the
  // optimization level, constraint names (types with a constraint list) and cost database.
  void WriteConstants(LossCompRecord::Writer& w) const;
  void ReadConstants(LossCompRecord::Reader& r);
  void WriteLossAndBaseArea(LossCompRecord::Writer& w) const;
  void ReadLossAndBaseArea(LossCompRecord::Reader& r, bool lossThroughProperty);
  void WriteBaseArea(LossCompRecord::Writer& w) const;
  void ReadBaseArea(LossCompRecord::Reader& r);
  void WriteRestrictedArea(LossCompRecord::Writer& w) const;
  void ReadRestrictedArea(LossCompRecord::Reader& r);
  // The user loss curve: pressure and flow kinds with units, graph limit, fit type, constants.
  void WriteLossCurve(LossCompRecord::Writer& w) const;
  void ReadLossCurve(LossCompRecord::Reader& r);
  // The loss value, base area, multiplier table and (for the whole record) the optimization.
  void WriteLossTail(LossCompRecord::Writer& w, bool customJctDataOnly) const;
  void ReadLossTail(LossCompRecord::Reader& r, bool customJctDataOnly);
  void WriteOptimization(LossCompRecord::Writer& w, const std::string& costDBDesc) const;
  void ReadOptimization(LossCompRecord::Reader& r, SharedText& costDBDesc);

  // The scenario merge of a type part: the scenario's own line and its parent's are walked
  // slot by slot (actions 1 and 4 rebuild the scenario's complete part, 2 and 3 keep only what
  // differs; 4 also records where each slot came from).
  struct ScenarioMerge {
    int action;
    std::int32_t& ownPosition;
    const std::string& ownLine;
    std::int32_t& parentPosition;
    const std::string& parentLine;
    int separatorCode;
    const std::string& scenarioName;
    std::string output;
    bool fromOwn = false;
  };
  // The type's own walk over its slots.
  virtual void MergeTypeSlots(ScenarioMerge& m) = 0;
  // One field; returns the value taken (the scenario's or the parent's).
  std::string MergeSlot(ScenarioMerge& m, std::int16_t slot);
  void MergeSlots(ScenarioMerge& m, std::int16_t first, std::int16_t last);
  // A count field and the run of single values it counts (arraySlot: the slot number the
  // common junction hands back as the run's data-origin slot).
  void MergeCountedSlot(ScenarioMerge& m, std::int16_t countSlot, std::int16_t arraySlot);
  // The loss-multiplier table.
  void MergeDataSetSlot(ScenarioMerge& m, std::int16_t slot);
  // The optimization fields from slot first on (none under action 3): the level, the
  // constraint names of a type with a list (their count slot first + 1) and the cost database.
  void MergeOptimizationSlots(ScenarioMerge& m, std::int16_t first, std::int16_t constraintArraySlot);

  std::array<float, 5> curveFitConstants_{};
  std::int16_t optimizeFlag_ = 0;

 private:
  float lossValueUser_ = 0.0f;
  std::int32_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  std::shared_ptr<CRawDataSet> lossMultipliers_;
  std::vector<std::string> constraints_{std::string()};
  JctMDParams::ParamList mdParams_;
  std::unique_ptr<std::vector<std::int16_t>> tempMDParams_;
  float baseAreaSqFt_ = 0.0f;
  float solverLossValue_ = 0.0f;
  JctDefinedItems definedItems_;
  float lossMultDiamUnitFactor_ = 0.0f;
  float lossMultiplierValue_ = 1.0f;
  bool loadingFlag_ = false;
  JctDataOrigins dataOrigin_;
};
