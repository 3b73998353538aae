#pragma once
// One configuration of a pump as the converter writes it into the newer junction records: name,
// speed, impeller, the curve fits of head, NPSH required and efficiency, the raw-data file and the
// run-out flow. Its record text begins with the list separator, so it follows the preceding field
// of a junction record directly.
#include <cstdint>
#include <string>

namespace cvt {

class CPumpConfiguration {
 public:
  static constexpr int kSlots = 5;

  std::string ConfigName = "Default";
  float RPM = -1;
  float ImpellerDia = -1;
  std::string ImpellerDiaUnits = "None";
  float MaxGraphX = -1;
  std::int16_t CurveFitType = 1;
  std::int16_t NumCurveFitConsts = 5;
  std::string RawDataFileName = "None";
  std::int16_t NPSHCurveFitType = 1;
  std::int16_t NumNPSHCurveFitConsts = 5;
  float NPSHAffinityExponent = 1.7f;
  float NPSHMinAllowable = -9999;
  std::int16_t EffCurveFitType = 1;
  std::int16_t NumEffCurveFitConsts = 5;
  std::int16_t RunoutFlowType = 0;
  float RunoutFlow = 0;
  std::string RunoutFlowUnits = "None";

  std::string BuildData() const;
  // Reads the record from the position on with the delimiter code; status of the last field.
  void ParseData(const std::string& data, std::int32_t& position, std::int16_t delimiter, std::int16_t& status);
  // Constants of the curve fits; 0 (read) or ignored (write) outside 0 to count - 1.
  float CurveFitConstant(int slot) const { return Get(head_, NumCurveFitConsts, slot); }
  void SetCurveFitConstant(int slot, float v) { Set(head_, NumCurveFitConsts, slot, v); }
  float NPSHCurveFitConstant(int slot) const { return Get(npsh_, NumNPSHCurveFitConsts, slot); }
  void SetNPSHCurveFitConstant(int slot, float v) { Set(npsh_, NumNPSHCurveFitConsts, slot, v); }
  float EffCurveFitConstant(int slot) const { return Get(eff_, NumEffCurveFitConsts, slot); }
  void SetEffCurveFitConstant(int slot, float v) { Set(eff_, NumEffCurveFitConsts, slot, v); }
  bool NPSHDataExists() const;

 private:
  static float Get(const float (&list)[kSlots], std::int16_t count, int slot) {
    return slot >= 0 && slot < count && slot < kSlots ? list[slot] : 0.0f;
  }
  static void Set(float (&list)[kSlots], std::int16_t count, int slot, float v) {
    if (slot >= 0 && slot < count && slot < kSlots) list[slot] = v;
  }
  float head_[kSlots] = {0, 0, 0, 0, 0};
  float npsh_[kSlots] = {0, 0, 0, 0, 0};
  float eff_[kSlots] = {0, 0, 0, 0, 0};
};

}  // namespace cvt
