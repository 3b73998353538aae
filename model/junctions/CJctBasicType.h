#pragma once
// CJctBasicType: what the boundary and branching junction types (branch, reservoir, assigned
// flow and pressure, spray discharge, tee or wye, dead end, volume balance) keep alike: the
// check list read through GetPropertyDefinedString, the model-data parameter choice with its
// temporary copy, the optimization level with its global-edit rule, and the names of the
// scenarios that last set each group of record fields.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctDataOrigins.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctRecordFields.h"

class CJctCommon;
class JctScenarioMerge;
class CJctTransientData;
namespace ui {
class ListBox;
}

class CJctBasicType : public CJctType {
 public:
  using MDItems = std::vector<std::pair<std::int16_t, std::string>>;

  // ---- check list --------------------------------------------------------------------------
  void GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                std::string& text) override;
  void AddDefinedItem(const std::string& name, bool defined) { definedItems_.Add(name, defined); }
  std::int16_t NumDefinedItems() const { return definedItems_.Count(); }

  // ---- optimization level ------------------------------------------------------------------
  std::int32_t OptimizeFlag() const override { return optimizeFlag_; }
  void SetOptimizeFlag(std::int16_t value) override { optimizeFlag_ = value; }

  // ---- model-data parameters -------------------------------------------------------------------
  std::int16_t NumMDParams() const override { return static_cast<std::int16_t>(mdParams_.size() - 1); }
  std::int16_t MDParam(std::int16_t i) const override;
  std::int16_t MDParamIndex(std::int16_t id) const override;
  void SetJctTypeMDParam(std::int16_t id, bool selected) override;
  void ClearAllJctTypeMDParams() override { mdParams_.assign(1, 0); }
  void MakeTempJctTypeMDSettings() override { tempMDParams_ = mdParams_; }
  void ResetJctTypeMDToTempSettings(bool clearTempOnly) override;
  // The common ids 1..numBefore, the type's defaults, then numAfter more common ids.
  void SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                     std::int16_t numAfter) override;
  // Inserts the type's selection items after line (counted up before each insertion), each
  // with its id as data, then selects every entry of the list whose id is chosen.
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const override;
  // Takes the choice of the template junction's object of the same type.
  void TransferMDSettings() override;
  // The type's selection items in list order and its default ids.
  virtual const MDItems& MDSelectionItems() const;
  virtual std::vector<std::int16_t> MDDefaultIds() const { return {}; }

  // ---- values of older record layouts that belong to the junction ---------------------------
  // Applied again once the junction has taken over the common part of the line, which would
  // otherwise replace them.
  void CommonPartTakenOver() override;

  // ---- scenario data origin -------------------------------------------------------------------
  // The scenario recorded for an origin group ("" when none).
  std::string DataOrigin(std::int16_t group) const;

 protected:
  // The global edit of the optimization level: 4 when the level is -1 (no part in
  // optimization); otherwise the change is applied and 0, 2 or 3 stored, anything else 4.
  std::int32_t ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newInt);
  void SetOriginGroup(std::int16_t group, const std::string& scenarioName);
  // The check of a number changed by a global edit: above 0, or converted to absolute units
  // above 0 (a conversion that fails counts as 0).
  static std::int32_t ChangePositive(std::int16_t changeCode, float newValue, float& target,
                                     float (*toAbsolute)(float, const std::string&), const std::string& units);

  using FieldReader = JctRecordFields::FieldReader;
  // The optimization level and cost database as written after a type's own fields.
  std::string OptimizationText() const;
  void ReadOptimization(FieldReader& r);

  // Scenario merge steps: a run of plain fields, and the per-pipe block (reported to the common
  // junction under objectSlot) as its own text, which comes first in a type part.
  // The component kind of the cost-estimating program carried by version 0 type parts: given to
  // the owning junction at once and again after its common part is taken over.
  void TakeKbaseComponentType(std::int16_t kind);
  bool hasPendingKbase_ = false;
  std::int16_t pendingKbase_ = -1;

  static void PlainRun(JctScenarioMerge& m, std::int16_t first, std::int16_t last);
  static std::string MergePipeBlock(int action, std::int32_t& position, const std::string& scenarioLine,
                                    std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                    const std::string& scenarioName, int& dataSource, int objectSlot,
                                    int fieldsPerPipe, std::int16_t numScenarioPipes, std::int16_t numParentPipes);

  // Time-table helpers of the types with transient data: the event-value check lines (false
  // when one is undefined), the listing with the type's value caption and units, and the repeat
  // check (true when passed or nothing was tested).
  bool AddEventChecks(const CJctTransientData& transient);
  std::string TransientText(const CJctTransientData& transient, const CJctCommon& owner, const std::string& caption,
                            const std::string& units) const;
  static bool RepeatCheckPasses(const CJctTransientData& transient, std::string& message);
  // Pieces of the steady-versus-transient messages.
  static std::string InconsistentHeader() { return "Inconsistent input.\r\n\r\n"; }
  static std::string ShowNumber(float value);
  static bool SteadyStateOnly();

  std::int16_t optimizeFlag_ = 0;
  JctDefinedItems definedItems_;
  JctMDParams::ParamList mdParams_;
  JctMDParams::ParamList tempMDParams_;
  JctDataOrigins dataOrigin_;
};

// Conversions used by the global-edit checks: a pressure to psia and a temperature to
// degrees Rankine.
namespace JctEditUnits {
float PressureToPsia(float value, const std::string& units);
float TemperatureToRankine(float value, const std::string& units);
}  // namespace JctEditUnits
