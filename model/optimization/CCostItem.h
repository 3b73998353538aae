#pragma once
// CCostItem: one cost of a cost database: its kind and unit basis (from its cost identifier),
// its value per unit, its units, the size and time scale tables that scale it and, for costs
// imported from the cost-estimating program's knowledge base, its qualifiers and cost table.
// In a model's global cost managers CostValue is in U.S. Dollars.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CRawDataSet;

// What the value of a cost over time depends on besides the item: the objective's system life,
// interest and inflation (percent per rate period) and, for one step of an extended-time run,
// the run's stop time and step length.
struct CostTimeSettings {
  float SystemLife = 1.0f;
  std::string SystemLifeUnits = "years";
  float InterestRate = 0.0f;
  float InflationRate = 0.0f;
  std::string RatePeriodUnits = "year";
  double RunStopHours = 0.0;  // extended-time run: its stop time in hours
  double RunStepHours = 0.0;  // and its time step in hours
};

class CCostItem {
 public:
  CCostItem();
  ~CCostItem();
  CCostItem(const CCostItem& other);
  CCostItem& operator=(const CCostItem& other);

  std::int16_t Index = 0;        // position in its manager's item list
  std::int16_t GroupIndex = 0;   // position of its group when added; 0 for items in no group
  std::int16_t DataVersion = 0;  // energy items: 1
  std::int16_t FormatType = 0;   // energy items: format of the energy cost line
  std::int16_t RefersToType = 0; // 1 junction component, 2 pipe material, 5 fitting, 8 energy
  std::string RefersToName;      // the group key
  std::int16_t JctType = 0;      // junction items: type code of the key's junction type
  std::string CostFileName = "None";
  std::string CostDBDesc = "None";
  std::int16_t CostDBIndex = 0;  // connection of that database, 0 when not connected
  std::string Name;
  std::int32_t CostID = 0;
  std::int32_t CostType = 0;     // cost kind, from CostID
  std::int32_t CostPer = 0;      // unit basis, from CostID
  bool UsedByPipe = false;
  bool UsedByJct = false;
  std::string IndependentUnits;          // monetary unit
  std::string DependentUnits = "None";   // "per" unit (the time unit of bases 10 to 12)
  std::string Dependent2Units = "None";  // second "per" unit; energy items: unit of the times
  float CostValue = 0.0f;
  std::string MaterialName = "None";
  std::string MaterialSize = "None";
  std::string MaterialType = "None";
  std::int16_t TableUsage = 0;   // 0 none, 1 table of multipliers, 2 table of costs
  float StartTime = -9999.0f;
  float StopTime = -9999.0f;
  bool IsKBaseCost = false;
  std::int16_t ObjTag = 0;
  std::int16_t KBaseObjIndex = 0;
  std::string SizeScaleTable = "None";
  std::string TimeScaleTable = "None";
  double ScaleXValueUsed = 0.0;

  // Sets CostType, CostPer and the two flags from the identifier.
  void SetCostID(std::int32_t costID);

  // Qualifiers of an imported item: an identifier already present is replaced in place.
  std::int16_t NumQualifiers() const { return static_cast<std::int16_t>(qualifierIDs_.size()); }
  std::int16_t AddQualifier(std::int32_t id, float value, const std::string& text);
  void ClearAllQualifiers();
  std::int32_t QualifierID(std::int16_t i) const;
  float QualifierValue(std::int16_t i) const;
  std::string QualifierText(std::int16_t i) const;

  // Appends to message (", " between) each qualifier the pipe no longer meets: its length (0)
  // and the inner diameters of its size range set (1) must be those the imported cost was made for.
  void CheckQualifiers(std::int16_t pipeIndex, std::string& message) const;

  // The cost table of an imported item (never null).
  CRawDataSet& KBaseCost() { return *kBaseCost_; }
  const CRawDataSet& KBaseCost() const { return *kBaseCost_; }
  // The same table, shared with a scale table made from it.
  const std::shared_ptr<CRawDataSet>& KBaseCostTable() const { return kBaseCost_; }
  std::int16_t KBaseFormat = 1;  // format number of the imported-item line

  // The line of the item after its type and key (ordinary items), or the whole imported-item line.
  std::string BuildCostItemData() const;

  // The value in U.S. Dollars for a quantity in the basis's base unit, a size in the base unit
  // of the size table's type, a service start and end (-9999 when not given) in a time unit and,
  // for one step of an extended-time run, that step (-1 for the whole life). Never negative;
  // ScaleXValueUsed records the X at which the size table was read.
  double CalcCostItemValue(double quantity, float size, float serviceStart, float serviceEnd,
                           const std::string& serviceTimeUnit, bool nextHigher, std::int32_t timeStep,
                           const CostTimeSettings& times);
  // The value of an imported item for an object type (1 junction, 2 pipe) at a size in the X
  // units of its cost table.
  float CalcKBaseCost(std::int16_t objectIndex, std::int16_t objectType, float size);

  // The position of the item's material (part 1), size (2) or type (3) in the pipe material
  // list, 0 when not found; a type is looked up under sizeIndexToUse when the item names no size.
  std::int16_t GetMSTPartIndex(std::int16_t part, std::int16_t sizeIndexToUse) const;

  // The index 1 to 10 of the global and user multiplier that applies, 0 when none can be formed.
  std::int16_t MultiplierIndex() const;
  // The fraction of the time an energy price applies (1 for other items).
  double ActiveFraction(std::int32_t timeStep, double lifeHours, const CostTimeSettings& times) const;

  // While held (a search evaluating its designs), each item's global and user multiplier is found
  // once: the cost databases' global multipliers and the user's multipliers of the connected
  // databases do not change within a search. Letting go makes every item look them up again.
  static void HoldMultipliers(bool hold);

 private:
  double GlobalAndUserMultiplier() const;
  // The feet per unit of a length unit, kept with the unit's text for the next call: a search
  // prices an item at every design in the same unit.
  float LengthFactor(const std::string& units) const;
  mutable std::string lengthUnitsSeen_;
  mutable float lengthFactorSeen_ = 0.0f;
  mutable bool lengthFactorKnown_ = false;
  // The multiplier found under the hold of that number (0: none).
  mutable std::uint32_t multiplierHold_ = 0;
  mutable double multiplierHeld_ = 1.0;
  std::vector<std::int32_t> qualifierIDs_;
  std::vector<float> qualifierValues_;
  std::vector<std::string> qualifierTexts_;
  std::shared_ptr<CRawDataSet> kBaseCost_;
};
