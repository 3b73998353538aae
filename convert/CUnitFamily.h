#pragma once
// The converter's own units of measure: one unit (CUnitType) and one family of units kept in the
// order of their upper-cased names (CUnitFamily), with three default-unit slots, one per unit
// system (0 both, 1 English, 2 SI).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cvt {

class CUnitType {
 public:
  std::string Name;
  std::string Description;
  std::int16_t System = 0;
  std::int16_t Status = 1;
  std::int16_t Source = 0;
  float ConvertMultiply = 1.0f;
  float ConvertAdd = 0.0f;
  bool UsesOffset = false;
  bool IsAbsloute = false;
  std::string AlternateUnit = "None";
};

class CUnitFamily {
 public:
  std::string FamilyName;
  std::int16_t FamilyStatus = 0;
  std::string BaseUnit;

  std::int16_t NumUnits() const { return static_cast<std::int16_t>(units_.size()); }
  std::int16_t NewUnitTypeIndex() const { return newUnitTypeIndex_; }
  // Adds a unit in name order; a name already present (exact comparison) is ignored.
  void AddUnitType(const std::string& unitName, std::int16_t unitSystem, std::int16_t unitStatus,
                   const std::string& unitDescription, std::int16_t unitSource);
  void CopyMeFrom(const CUnitFamily& other);
  // Name of the default unit of the slot; the first unit (or "None") when the slot is unset;
  // empty for a slot outside 0 to 2 or one past the last unit.
  std::string DefaultUnits(int slot) const;
  void DeleteUnitType(const std::string& unitName);
  // 1-based place of the unit of that exact name; 0 when absent.
  std::int16_t GetCustomIndex(const std::string& unitName) const;
  void SetDefaultUnitType(const std::string& defaultUnit, std::int16_t unitSystem);
  // The unit at the 1-based place; nullptr outside 1 to NumUnits.
  CUnitType* UnitType(int index);
  const CUnitType* UnitType(int index) const;
  void SetUnitType(int index, std::shared_ptr<CUnitType> unit);

 private:
  std::vector<std::shared_ptr<CUnitType>> units_;  // place i at index i - 1
  std::int16_t defaultUnitIndex_[3] = {0, 0, 0};
  std::int16_t newUnitTypeIndex_ = 0;
};

}  // namespace cvt
