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
#include "model/junctions/JctDefinedItems.h"

class CJctCommon;
namespace ui {
class ListBox;
}

// One walk of a scenario merge over a type part: the two records with their positions and
// what the walk has built so far.
struct BasicScenarioMerge {
  int action;                   // 1 and 4 rebuild a full part, 2 and 3 make a difference part
  std::int32_t& position;       // in the scenario's record
  const std::string& scenarioLine;
  std::int32_t& parentPosition;  // in the parent's record
  const std::string& parentLine;
  int separatorCode;
  std::int32_t& dataSource;     // set to 1 when anything comes from the scenario's record
  const std::string& scenarioName;
  std::string output;
};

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
  void FillJctTypeMDSelection(ui::ListBox& list, int& line) const;
  // The type's selection items in list order and its default ids.
  virtual const MDItems& MDSelectionItems() const;
  virtual std::vector<std::int16_t> MDDefaultIds() const { return {}; }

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

  // Scenario merge steps: one text field, a run of them, the per-pipe block (reported to the
  // common junction under objectSlot) and a data set; action 4 reports the slots taken from the
  // scenario's record to SetDataOrigin.
  void MergeText(BasicScenarioMerge& m, std::int16_t slot);
  void MergeTexts(BasicScenarioMerge& m, std::int16_t first, std::int16_t last);
  static void MergePipeBlock(BasicScenarioMerge& m, int objectSlot, int fieldsPerPipe, std::int16_t numScenarioPipes,
                             std::int16_t numParentPipes);
  void MergeDataSet(BasicScenarioMerge& m, std::int16_t slot);

  JctDefinedItems definedItems_;
  std::int16_t optimizeFlag_ = 0;
  std::vector<std::int16_t> mdParams_{0};
  std::vector<std::int16_t> tempMDParams_{0};
  std::vector<std::string> dataOrigin_;
};

// Conversions used by the global-edit checks: a pressure to psia and a temperature to
// degrees Rankine.
namespace JctEditUnits {
float PressureToPsia(float value, const std::string& units);
float TemperatureToRankine(float value, const std::string& units);
}  // namespace JctEditUnits
