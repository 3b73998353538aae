#pragma once
// CJctLossValve: the loss model shared by the valve, check valve and relief valve: the loss
// type with its user and solver loss values, the curve of a variable loss, the base area on
// which a K is defined, the loss multipliers that scale the loss with the valve's diameter,
// the restricted area and the optimization data. The three type classes derive from it and
// state only where they differ (pipe area selectors, handbook losses, solver loss rule).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctConstraintList.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/ValveLossMultipliers.h"

class CJctCommon;
class CRawDataSet;

class CJctLossValve : public CJctType {
 public:
  CJctLossValve();
  ~CJctLossValve() override;
  CJctLossValve(const CJctLossValve&) = delete;
  CJctLossValve& operator=(const CJctLossValve&) = delete;

  // ---- loss model -------------------------------------------------------------------------------
  std::int16_t LossType = 0;        // 0 Cv, 1 K, 2 K vs flow, 3 resistance curve (relief: 5 Cv vs dP)
  std::int16_t PressureType = 0;    // 0 head, 1 pressure
  std::string PressureUnits = "None";
  std::int16_t FlowType = 0;        // 0 volumetric, 1 mass, 2 velocity, 3 Reynolds number
  std::string FlowUnits = "None";
  float MaxGraphX = -1.0f;
  std::int16_t CurveFitType = 1;    // 1 or -2 polynomial, 2 values of the junction's data set
  std::int16_t NumCurveFitConsts() const { return static_cast<std::int16_t>(constants_.size()); }
  // Sets the number of constants (0 to kMaxCurveFitConsts); new ones are 0.
  void SetNumCurveFitConsts(std::int16_t count);
  float CurveFitConstant(std::int16_t index) const;
  void SetCurveFitConstant(std::int16_t index, float value);
  static constexpr std::int16_t kMaxCurveFitConsts = 100;

  float LossValueUser() const { return lossValueUser_; }
  void SetLossValueUser(float value);     // also the solver value
  // 0 or 2 the user value, 1 or 3 the solver value, anything else 0.
  float LossValue(std::int32_t diaChangeType) const;
  float SolverLossValue() const { return solverLossValue_; }
  // The types' rule for which loss types take a solver value (optimizer, set-up).
  virtual void SetSolverLossValue(double newValue);
  // Goal seek of the loss value (variable 0), for the types without a second variable.
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override {
    TransferLossToSolver(valueType, parameter, valueToSet);
  }
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override {
    TransferLossToUser(valueType, parameter, resetFlag);
  }
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override {
    return LossInUserUnits(valueType, parameter, returnUnits, solverValue);
  }

  // ---- base area and loss multipliers ---------------------------------------------------------
  std::int32_t BaseAreaType() const override { return baseAreaType_; }
  // Whether this is jct's own type with the inlet pipe's area as its base (kinds 0 and 4): the
  // ratio of its base area to the junction's is then 1 without asking the junction.
  bool BaseAreaIsInletOf(const CJctCommon& jct) const;
  void SetBaseAreaType(std::int32_t type) override;
  std::string BaseAreaUnits() const override { return baseAreaUnits_; }
  void SetBaseAreaUnits(const std::string& units) override;
  float BaseAreaValue() const override { return baseAreaValue_; }
  void SetBaseAreaValue(float value) override;
  // Both at once, with the one recomputation of the base area that would follow each.
  void SetBaseAreaFromPipe(float value) override;
  void SetBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                             float area) override;
  // Both with the owning junction looked up once.
  void TakeBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                              float area) override;
  float BaseAreaSqFt() const override { return baseAreaSqFt_; }
  void SetBaseAreaSqFt(float value);
  void UpdateLossFactor(std::int16_t diaChangeType) override;
  // Recomputes the base area from its definition (nothing while the load flag is set).
  void UpdateBaseArea();
  // A pipe-based base area's value and units to none and the area taken (-1 when not finite).
  void TakePipeBaseArea(float area);
  void CommonPartTakenOver() override { UpdateBaseArea(); }

  float ID() const { return id_; }
  void SetID(float value) { id_ = value; }
  const std::string& IDUnits() const { return idUnits_; }
  void SetIDUnits(const std::string& units) { idUnits_ = units; }
  float FD = 0.0f;
  float FL = 0.0f;
  float RestrictedArea = 0.0f;
  std::string RestrictedAreaUnits = "None";

  CRawDataSet* LossMultipliers() const { return multipliers_.Set(); }
  void SetLossMultipliers(std::shared_ptr<CRawDataSet> set) { multipliers_.SetSet(std::move(set)); }
  void AddLossMultiplier(float diam, float multiplier, float lossActual) { multipliers_.Add(diam, multiplier, lossActual); }
  void ClearAllLossMultipliers(bool terminateObject) { multipliers_.Clear(terminateObject); }
  void SetLossMultDiamUnitFactor() { multipliers_.SetDiamUnitFactor(); }
  float LossMultDiamUnitFactor() const { return multipliers_.DiamUnitFactor(); }
  float GetLossMultiplierFromDiameter(float localDiamFt) const { return multipliers_.FromDiameter(localDiamFt); }
  float LossMultiplierValue() const { return multipliers_.Value(); }

  void SetLoadFlagForObj(bool value) override { loadFlag_ = value; }
  bool LoadFlag() const { return loadFlag_; }

  // ---- optimization ---------------------------------------------------------------------------
  std::int16_t OptimizeLevel = 0;  // 0 none, 2 cost report, 3 cost in objective, 5 optimized
  JctConstraintList Constraints;
  std::int32_t OptimizeFlag() const override { return OptimizeLevel; }
  void SetOptimizeFlag(std::int16_t value) override { OptimizeLevel = value; }
  std::int16_t NumConstraints() const override { return Constraints.NumConstraints(); }
  std::string ConstraintName(std::int16_t i) const override { return Constraints.ConstraintName(i); }
  void AddConstraint(const std::string& name) override { Constraints.AddConstraint(name); }
  void ClearConstraints() override { Constraints.ClearConstraints(); }
  // Level and names of another object of the same class (nothing from another class).
  void CopyOptimizationData(const CJctType& other) override;

  // ---- model-data listing choice ------------------------------------------------------------------
  std::int16_t NumMDParams() const override { return mdChoice_.Count(); }
  std::int16_t MDParam(std::int16_t i) const override { return mdChoice_.At(i); }
  std::int16_t MDParamIndex(std::int16_t id) const override { return mdChoice_.IndexOf(id); }
  void SetJctTypeMDParam(std::int16_t id, bool selected) override { mdChoice_.Select(id, selected); }
  void ClearAllJctTypeMDParams() override { mdChoice_.Clear(); }
  void MakeTempJctTypeMDSettings() override { mdChoice_.MakeTemp(); }
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override { mdChoice_.ResetToTemp(clearTempOnly); }
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override {
    mdChoice_.SetDefaults(commonIds, numBefore, numAfter, MDDefaultIds());
  }
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override {
    mdChoice_.FillSelection(list, line, MDSelectionItems());
  }
  // Takes the choice of the template junction's object of the same type.
  void TransferMDSettings() override;
  // The type's selection entries in list order and its default parameters.
  virtual const JctMDParams::JctMDChoice::Items& MDSelectionItems() const;
  virtual std::vector<std::int16_t> MDDefaultIds() const { return {}; }

  // ---- checks ----------------------------------------------------------------------------------
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  void AddDefinedItem(const std::string& name, bool defined) { definedItems_.Add(name, defined); }
  std::int16_t NumDefinedItems() const { return definedItems_.Count(); }

  // The owning junction (the list entry at ParentJctIndex); null when there is none.
  CJctCommon* ParentJct() const;

  // ---- carried over when a junction changes type ----------------------------------------------
  bool GetLossDataForCopy(std::int16_t targetType, const std::string& rawDataKey, JctLossData& data) const override;
  void SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) override;
  bool GetRestrictedAreaForCopy(float& area, std::string& units) const override {
    area = RestrictedArea;
    units = RestrictedAreaUnits;
    return true;
  }
  void SetRestrictedAreaFromCopy(float area, const std::string& units) override {
    RestrictedArea = area;
    RestrictedAreaUnits = units;
  }

  // Curve data references: a variable loss registers the junction's key, any other drops it
  // and gives back "None".
  void UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) override;
  void UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber);

 protected:
  using FieldReader = JctRecordFields::FieldReader;
  // ---- pieces of the edit grid, pop-up and listing shared by the three valve types ---------------
  // The loss curve as the shared row, line and cell writers take it.
  JctGridRows::LossCurveView CurveView() const;
  bool HasLossMultipliers() const;
  // The variable-loss row (lossId) and its "Constants" or "Values" row (constantsId).
  void VariableLossRows(ui::FlexGrid& grid, std::int16_t lossId, std::int16_t constantsId) const;
  void BaseAreaRow(ui::FlexGrid& grid, std::int16_t id) const;
  void RestrictedAreaRow(ui::FlexGrid& grid, std::int16_t id) const;
  // Pop-up: the variable-loss title with its constants line; the base-area line(s); the
  // restricted-area line.
  void VariableLossPopUp(std::vector<std::string>& lines) const;
  void BaseAreaPopUp(std::vector<std::string>& lines, bool full) const;
  void RestrictedAreaPopUp(std::vector<std::string>& lines, bool full) const;
  // Copies: the loss model with the curve data reference of the owner; the base area; the
  // loss-multiplier table.
  void CopyLossModelFromGrid(CJctCommon& owner, const CJctCommon& source, const CJctLossValve& other);
  void CopyBaseAreaFrom(const CJctLossValve& other);
  void CopyMultiplierTableFrom(const CJctLossValve& other);
  // The rows that the three types read back alike, by the ids each type gives them.
  struct LossValveRowIds {
    std::int16_t baseArea = 0;
    std::int16_t multipliers = 0;
    std::int16_t restrictedArea = 0;
    std::int16_t optimization = 0;
    std::int16_t constraints = 0;
  };
  // Copies one of those rows from the other type; false for any other row.
  bool CopyLossValveRow(const JctGridRows::TickedRow& row, const LossValveRowIds& ids, const CJctLossValve& other);
  // Listing columns and cells of the loss model (102), loss value (103), curve variables (104),
  // constants (105), base area and restricted area parameters.
  static std::vector<MDColumn> LossMDColumns(std::int16_t which);
  std::vector<std::string> LossMDCells(std::int16_t which) const;
  std::vector<std::string> BaseAreaCells() const;

  // Whether a junction becoming targetType takes this type's loss data.
  virtual bool LossDataQualifies(std::int16_t targetType) const = 0;
  // The loss data of the valve family (base area, loss model and curve, loss value, multipliers).
  void FillLossData(JctLossData& data) const;
  // Whether the loss type reads the junction's curve data set.
  virtual bool UsesCurveData() const { return LossType == 2 || LossType == 3; }
  // The area selector of the pipe that a pipe-based base-area type reads.
  virtual std::int16_t BaseAreaPipeSelector(std::int32_t baseType) const = 0;
  // UpdateLossFactor with the owning junction at hand (null for none).
  virtual void UpdateLossFactorOf(const CJctCommon* owner, std::int16_t diaChangeType);
  // Whether the base area is taken from a connected pipe (kinds 0, 1, 4 and 5, not while loading).
  bool PipeBasedArea() const {
    const std::int32_t type = baseAreaType_;
    return !loadFlag_ && (type == 0 || type == 1 || type == 4 || type == 5);
  }
  void TakeBaseAreaOfPipe(bool own, std::int16_t pipeIndex, std::int16_t areaKind, float area);
  // The user-specified path of the loss factor: the loss multiplier at the base diameter, with
  // the owning junction at hand (null for none).
  void UpdateLossMultiplierOf(const CJctCommon* owner);
  // The "Loss Value" rule of a variable loss (types 2 and 3).
  bool VariableLossDefined() const;
  // The "Base Area" line for a user base area (types 2 and 3).
  bool AddBaseAreaLine();
  // The set-up the three types share: the type's name, two pipes, no special condition, the
  // loss-model defaults and the capabilities of a directional valve with cost data and
  // constraints.
  void StartValveSetup(std::int16_t typeNumber, std::string& name, std::int16_t& maxNumPipes,
                       std::int16_t& specialCondition);
  // Resets the loss-model members to their defaults.
  void ResetLossMembers();
  // Copies the curve of a variable loss (copy level 6).
  void CopyCurveFrom(const CJctLossValve& other);
  // Record pieces shared by the three types.
  std::string BuildCurveFields() const;     // PressureType ... constants
  void ParseCurveFields(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag);
  void ParseLossMultipliers(const std::string& line, std::int32_t& position);
  // The restricted area, loss value and base area (type, value, units) as written.
  std::string AreaAndLossFields() const;
  void ReadAreaAndLossFields(FieldReader& r);
  // The optimization level, constraint names and cost database as written.
  std::string OptimizationFields() const;
  void ReadOptimizationFields(FieldReader& r, const std::string& line, std::int32_t& position, int separatorCode,
                              int& errFlag);
  // FD, FL and the valve's diameter with its units as written; units past the end of the line
  // read as "None".
  std::string SizeFields() const;
  void ReadSizeFields(FieldReader& r);
  // Ends the load of a record or copy: the base area is recomputed and the load flag restored.
  void EndLoad(bool savedLoad);
  void CopyLossMultipliersFrom(const CJctLossValve& other);
  // The members that the check valve and relief valve copy alike (the loss model, restricted
  // area, FD, FL, ID, loss value, base area, loss multipliers and optimization data).
  void CopyLossMembersFrom(const CJctLossValve& other);
  // The copy from another object of the same type (null for a source of another type): at copy
  // level 6 only the curve of a variable loss; otherwise the loss members and what copyOwn
  // takes, then the base area is recomputed.
  template <class CopyOwn>
  void CopyValveFrom(const CJctLossValve* other, std::int16_t copyLevel, CopyOwn copyOwn) {
    const bool savedLoad = loadFlag_;
    loadFlag_ = true;
    if (other != nullptr && copyLevel == 6) {
      if (other != this) CopyCurveFrom(*other);
      loadFlag_ = savedLoad;
      return;
    }
    if (other != nullptr && other != this) {
      CopyLossMembersFrom(*other);
      copyOwn();
    }
    EndLoad(savedLoad);
  }
  // Global edit of the loss value: only Cv and K valves (else 3); a result above 0, or 0 for a
  // K, is stored (0), anything else refused (4); 5 for an unknown change code.
  std::int32_t ChangeLossValue(std::int16_t changeCode, float value);
  // Goal seek of the loss value (variable 0) for the types without a second variable.
  void TransferLossToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet);
  void TransferLossToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag);
  float LossInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                        float& solverValue) const;
  void SetLossValueDirect(float value) { lossValueUser_ = value; }
  void SetSolverValueDirect(float value) { solverLossValue_ = value; }

  JctDefinedItems definedItems_;
  JctMDParams::JctMDChoice mdChoice_;
  float savedLossValue_ = 0.0f;
  ValveLossMultipliers multipliers_;
  bool loadFlag_ = false;

 private:
  std::vector<float> constants_ = std::vector<float>(5, 0.0f);
  float lossValueUser_ = 0.0f;
  float solverLossValue_ = 0.0f;
  std::int32_t baseAreaType_ = 0;
  float baseAreaValue_ = 0.0f;
  std::string baseAreaUnits_ = "None";
  float baseAreaSqFt_ = 0.0f;
  float id_ = 0.0f;
  std::string idUnits_ = "None";
};

// A data set of the given number of Y columns with every unit "None".
std::unique_ptr<CRawDataSet> NewValveDataSet(std::int16_t yColumns);
// The data-set text of a set (an empty set's text for null).
std::string ValveDataSetText(const CRawDataSet* set);
