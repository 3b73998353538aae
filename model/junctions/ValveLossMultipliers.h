#pragma once
// ValveLossMultipliers: the loss-multiplier table of a valve-type junction (X diameter, Y column
// 1 the multiplier, Y column 2 the actual loss at that diameter), the factor from feet to the
// table's diameter unit and the multiplier in force.
#include <cstdint>
#include <memory>
#include <string>

class CRawDataSet;

class ValveLossMultipliers {
 public:
  ValveLossMultipliers();
  ~ValveLossMultipliers();

  CRawDataSet* Set() const { return set_.get(); }
  // Shares the given set and takes its diameter unit.
  void SetSet(std::shared_ptr<CRawDataSet> set);
  void Add(float diam, float multiplier, float lossActual);
  // True releases the set; false empties it (2 Y columns, units "None"). The multiplier in
  // force becomes 1 either way.
  void Clear(bool terminateObject);
  void SetDiamUnitFactor();
  float DiamUnitFactor() const { return diamUnitFactor_; }
  // The multiplier at a diameter in feet: the not-applicable value for an empty table, else the
  // interpolated multiplier (extrapolated), 0 when negative.
  float FromDiameter(float diamFt) const;
  // The multiplier in force: the current one when positive, else 1.
  float Value() const { return current_ > 0.0f ? current_ : 1.0f; }
  void SetCurrent(float value) { current_ = value; }
  // A new empty set, its multiplier 1 (the diameter factor is kept).
  void Reset();
  void CopyFrom(const ValveLossMultipliers& other);
  void ParseFrom(const std::string& line, std::int32_t& position);

 private:
  std::shared_ptr<CRawDataSet> set_;
  float diamUnitFactor_ = 0.0f;
  float current_ = 1.0f;
};
