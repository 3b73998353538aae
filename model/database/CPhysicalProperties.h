#pragma once
// Physical properties of a solid material over temperature: density, thermal conductivity,
// specific heat (and, for pipe materials, bulk modulus and Poisson ratio), each a polynomial in
// temperature or a table. Held by pipe materials (five properties) and insulations (three).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CRawDataSet;

class CPhysicalProperties {
 public:
  static constexpr int kMaxProperties = 5;
  static constexpr int kMaxConstants = 5;

  explicit CPhysicalProperties(int numProperties);
  ~CPhysicalProperties();
  CPhysicalProperties(const CPhysicalProperties&) = delete;
  CPhysicalProperties& operator=(const CPhysicalProperties&) = delete;

  int NumProperties() const { return numProperties_; }

  std::string TemperatureUnits = "None";
  float MaxTemp = 0.0f;
  float MinTemp = 0.0f;

  std::string PropertyUnits(int p) const;
  void SetPropertyUnits(int p, const std::string& units);
  std::int16_t CurveFitType(int p) const;
  void SetCurveFitType(int p, std::int16_t type);
  std::int16_t NumCurveFitConsts(int p) const;
  void SetNumCurveFitConsts(int p, std::int16_t count);
  // 0 when i is negative, not below the count or beyond the fifth slot.
  float CurveFitConstant(int p, int i) const;
  // Stores the value when i lies in that range; otherwise clears slot i when it exists.
  void SetCurveFitConstant(int p, int i, float value);

  CRawDataSet* RawDataSet() const { return rawDataSet_.get(); }
  void SetRawDataSet(std::shared_ptr<CRawDataSet> set);
  std::shared_ptr<CRawDataSet> SharedRawDataSet() const { return rawDataSet_; }
  std::int16_t NumRawDataSets() const { return numRawDataSets_; }
  void CreateRawDataSet(const CRawDataSet& source);
  void DestroyRawDataSet();

  // Units, fit types, counts and constants (not the table) of another owner.
  void CopyMeFromPhysicalProperties(const CPhysicalProperties& other);
  // The table of another owner as a copy of this owner's own (not shared), with its count.
  void CopyRawDataSetFrom(const CPhysicalProperties& other);
  // Every value alike, the raw data set the very same one.
  bool operator==(const CPhysicalProperties& other) const = default;
  // Every value alike and tables that hold the same data, each owner's own or shared.
  bool SameDataAs(const CPhysicalProperties& other) const;
  // True when the property has a count above 0 and one of its constants is not 0.
  bool DataExists(int p) const;

  // Property tables: unit family (0 outside), used, polynomial, table column.
  static std::int16_t PhysicalPropertyUnitFamily(int p);
  static bool PhysicalPropertyIsUsed(int p);
  static bool PhysicalPropertyIsPolynomial(int p);
  static bool InterpolatedColumn(int p);

  // The text block on a record line: version, temperature units and range, the property
  // count and each property, then the table count and the table.
  std::string BuildBlock(std::int16_t version) const;
  // Reads a block from position (1-based) of a record: merge keeps properties already read
  // unless the new ones are at least as complete (materials); without merge the block
  // replaces the properties (insulations). A block whose table the data set reader refuses
  // is refused as a whole: the properties stay as they were and the result is false.
  bool ParseBlock(const std::string& record, std::int32_t position, bool merge);

 private:
  int numProperties_;
  std::array<std::string, kMaxProperties> units_;
  std::array<std::int16_t, kMaxProperties> fitType_{};
  std::array<std::int16_t, kMaxProperties> numConsts_{};
  std::array<std::array<float, kMaxConstants>, kMaxProperties> constants_{};
  std::shared_ptr<CRawDataSet> rawDataSet_;
  std::int16_t numRawDataSets_ = 0;
};
