#pragma once
// CPipeAddLoss: a pipe's fittings list (library items with their quantities, area changes and
// one additional K), its text form the loss string ("212345:2 2:1:30:0.5 800:1:0.5:-1") and
// the pipe's total loss factor.
#include <cstdint>
#include <string>
#include <vector>

class CPipeAddLoss {
 public:
  bool AllKsAreSet = false;

  std::int16_t NumAddLosses() const { return static_cast<std::int16_t>(entries_.size()); }
  std::int32_t LossCategory(std::int16_t n) const;
  std::int32_t LossID(std::int16_t n) const;
  std::int16_t Quantity(std::int16_t n) const;
  float Angle(std::int16_t n) const;
  float AreaRatio(std::int16_t n) const;
  std::int32_t LossIndex(std::int16_t n) const;

  // Adds an entry, or adds to the entry of the same library item or additional K.
  void AddNewLoss(std::int32_t category, std::int32_t id, std::int16_t quantity, float angle, float areaRatio,
                  std::int32_t lossIndex);
  void RemoveLoss(std::int16_t n);
  void ClearLosses() { entries_.clear(); }
  bool AreAllLossesStatic() const;
  std::string BuildLossString() const;
  void ParseLossString(const std::string& lossString, bool addToExisting);
  // K of an area change or the additional K (entry n).
  float CalcSpecialAddLoss(std::int16_t n) const;
  // The total K for a pipe diameter in feet; with dynamicOnly the flow-dependent part is
  // computed afresh and the stored static part added.
  float CalcTotalK(bool dynamicOnly, std::int32_t pipeIndex, double inputPipeDia, double inputPipeFlow);
  // CalcTotalK of a list without entries, which reads nothing: inline for the pipes without
  // fittings that every set-up and costing asks.
  float TotalWithoutEntries(bool dynamicOnly) {
    if (AllKsAreSet && dynamicOnly) return staticTotal_;
    if (dynamicOnly) return 0.0f + staticTotal_;
    staticTotal_ = 0.0f;
    AllKsAreSet = true;
    return 0.0f;
  }

 private:
  struct Entry {
    std::int32_t Category = 0;
    std::int32_t ID = 0;
    std::int16_t Quantity = 0;
    float Angle = 0.0f;
    float AreaRatio = 0.0f;
    std::int32_t LossIndex = 0;
    float StoredK = -1.0f;
    bool FlowDependent = false;
  };
  const Entry* At(std::int16_t n) const;
  std::vector<Entry> entries_;
  float staticTotal_ = 0.0f;
};
