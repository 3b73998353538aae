#pragma once
// Record lines of the converter's junction layouts taken apart into fields and put together again,
// for tests that check where each value lands.
#include <string>
#include <vector>

#include "convert/ConvJunctions.h"
#include "convert/ConvertState.h"

namespace cvt_test {

// A converter host without a window: it records the messages the converters show.
class RecordingHost : public cvt::ConverterHost {
 public:
  std::vector<std::string> shown;
  void ShowProgress(const std::string&) override {}
  void HideProgress() override {}
  int ShowMessage(const std::string& text, int, const std::string&) override {
    shown.push_back(text);
    return 1;
  }
  void Beep() override {}
  std::string DefaultFontName() override { return "Arial"; }
  float DefaultFontSize() override { return 8; }
};

// The junction store as a program starts with it: slot 1 of each kind keeps what a junction left
// there for the next junction of its kind, so tests that convert start from an empty store.
inline void ClearJunctionStore() {
  namespace v4 = cvt::ConvertVozidi4;
  v4::ConvJunctions.assign(1, {});
  auto fresh = [](auto&... records) { (records.assign(2, {}), ...); };
  fresh(v4::BranchRecords, v4::ReservoirRecords, v4::AssignedFlowRecords, v4::AssignedPressureRecords,
        v4::AreaChangeRecords, v4::BendRecords, v4::TeeWyeRecords, v4::ValveRecords, v4::DeadEndRecords,
        v4::ControlValveRecords, v4::CheckValveRecords, v4::OrificeRecords, v4::VenturiRecords, v4::ScreenRecords,
        v4::GenCompRecords, v4::HeatExchangerRecords, v4::SprayRecords, v4::PumpRecords, v4::JetPumpRecords,
        v4::VolumeBalanceRecords, v4::TankRecords, v4::CompressorRecords, v4::SeparatorRecords);
}

inline std::vector<std::string> SplitFields(const std::string& line) {
  std::vector<std::string> out(1);
  for (char c : line) {
    if (c == ',')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  return out;
}

inline std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
  return line;
}

}  // namespace cvt_test
