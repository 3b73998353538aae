#pragma once
// CPipeAddLoss: a pipe's fittings list: the library items it carries and how many of each, its
// area changes and one additional K, with the total loss factor K they give. Its text form is
// the loss string: entries separated by blanks, fields by colons; a library item "ID:quantity",
// a category-0 entry "ID:quantity:angle:area ratio" (the additional K is "800:1:K:-1").
#include <cstdint>
#include <string>
#include <vector>

class CPipeAddLoss {
 public:
  static constexpr std::int32_t kAdditionalKID = 800;

  bool AllKsAreSet = false;

  std::int16_t NumAddLosses() const { return numAddLosses_; }
  void AddNewLoss(std::int32_t localCat, std::int32_t localID, std::int16_t localQuantity,
                  float localAngle, float localAreaRatio, std::int32_t localLossIndex);
  bool AreAllLossesStatic() const;
  std::string BuildLossString() const;
  // K of a category-0 entry (area change or additional K).
  float CalcSpecialAddLoss(std::int16_t entry) const;
  // Total K; pipeIndex -1 takes inputPipeDia (feet), else that pipe's solver or input diameter.
  float CalcTotalK(bool calcDynamicLossesOnly, std::int16_t pipeIndex, double inputPipeDia,
                   double inputPipeFlow);
  std::int32_t LossCategory(std::int16_t entry) const;
  std::int32_t LossID(std::int16_t entry) const;
  std::int16_t Quantity(std::int16_t entry) const;
  float Angle(std::int16_t entry) const;
  std::int32_t LossIndex(std::int16_t entry) const;
  float AreaRatio(std::int16_t entry) const;
  void ParseLossString(const std::string& lossString, bool addToExisting);
  void RemoveLoss(std::int16_t entry);
  void ClearLosses();

  // Reads the next entry of a loss string from the 1-based position; id -1 when none is left.
  static void ReadLossStringEntry(std::int32_t& position, const std::string& lossString,
                                  std::int32_t& category, std::int32_t& id,
                                  std::int16_t& quantity, float& angle, float& areaRatio,
                                  std::int32_t& lossIndex);
  // Library services for the entries: category of an identifier by its range, list index of
  // the library item with that identifier (0 when none), whether it depends on the flow, and
  // its K for a diameter in feet and a flow.
  static std::int32_t CategoryOfID(std::int32_t id);
  static std::int32_t LibraryIndexOfID(std::int32_t id);
  static bool LibraryItemIsDynamic(std::int32_t lossIndex);
  static float LibraryItemK(std::int32_t lossIndex, double diameterFeet, double flow);

 private:
  bool InRange(std::int16_t entry) const { return entry >= 1 && entry <= numAddLosses_; }
  std::int16_t FindLossByID(std::int32_t id) const;

  std::int16_t numAddLosses_ = 0;
  // Parallel 1-based entry lists (slot 0 unused).
  std::vector<std::int32_t> category_{0}, id_{0}, lossIndex_{0};
  std::vector<std::int16_t> quantity_{0};
  std::vector<float> angle_{0.0f}, areaRatio_{0.0f}, storedK_{0.0f};
  std::vector<bool> dynamic_{false};
  float staticTotal_ = 0.0f;
};
