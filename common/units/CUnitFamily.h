#pragma once
// CUnitFamily: one family of units (lengths, pressures ...) with its units kept in name order
// and a default unit for each unit system.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/units/CUnitType.h"

class CUnitFamily {
 public:
  CUnitFamily();
  ~CUnitFamily();
  CUnitFamily(CUnitFamily&&) noexcept;
  CUnitFamily& operator=(CUnitFamily&&) noexcept;
  CUnitFamily(const CUnitFamily&) = delete;
  CUnitFamily& operator=(const CUnitFamily&) = delete;

  std::string FamilyName;
  std::int16_t FamilyStatus = 0;  // 1 active, 0 inactive
  std::string BaseUnit;

  // Unit names are compared exactly (case included) by every operation of this class.
  void MakePreferredUnitAvailable(const std::string& preferredUnit);
  void AddUnitType(const std::string& unitName, std::int16_t unitSystem, std::int16_t unitStatus,
                   const std::string& unitDescription, std::int16_t unitSource);
  // AddUnitType for a name the caller knows the family does not hold yet (a reader that keeps
  // the names it has seen). A family already holding 32,767 units takes no more.
  void InsertUnitType(const std::string& unitName, std::int16_t unitSystem, std::int16_t unitStatus,
                      const std::string& unitDescription, std::int16_t unitSource);
  void CopyMeFrom(const CUnitFamily& other);
  std::string DefaultUnits(std::int16_t unitSystem) const;
  void DeleteUnitType(const std::string& unitName);
  std::int16_t GetCustomIndex(const std::string& unitName) const;
  std::int16_t NewUnitTypeIndex() const { return newUnitTypeIndex_; }
  void RemoveCustomUnits();
  void SetDefaultUnitType(const std::string& defaultUnit, std::int16_t unitSystem);
  // The unit at a 1-based position; nullptr outside 1 to NumUnits.
  CUnitType* UnitType(int index) const;
  // Puts a unit at a position, releasing the one there; ignored outside 1 to NumUnits.
  void SetUnitType(int index, std::unique_ptr<CUnitType> unit);
  std::int16_t NumUnits() const { return numUnits_; }

  // Raw default-unit entry (position, 0 for none) of unit system 0, 1 or 2.
  std::int16_t DefaultIndex(int unitSystem) const;

 private:
  std::vector<std::unique_ptr<CUnitType>> units_;  // 1-based; slot 0 stays empty
  std::int16_t numUnits_ = 0;
  std::array<std::int16_t, 3> defaultIndex_{0, 0, 0};
  std::int16_t newUnitTypeIndex_ = 0;
};
