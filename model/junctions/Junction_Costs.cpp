// Junction: model-wide junction queries (costs, selection) and the text helpers of junction lists.
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindows.h"

namespace Junction {

std::int16_t AnyJctOptimized() {
  std::int16_t count = 0;
  // Slot 0 is skipped because numbering starts at 1; the size test keeps a count larger than the
  // list from reading past its end.
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    // Empty slots are passed over, and the count stops at 32767 instead of wrapping negative.
    if (jct && jct->JctOptimizationLevel() >= 2 && count < INT16_MAX) ++count;
  }
  return count;
}

bool IsHeatExchangerPassType(std::int16_t code) { return (code >= 0 && code <= 7) || (code >= 10 && code <= 12); }

bool IsJctSelected(std::int16_t jctIndex) {
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i)
    if (GLOBAL::SelectedJcts[static_cast<std::size_t>(i)] == jctIndex) return true;
  return false;
}

// Without a tab, find gives npos and substr(0, npos) is the whole text.
std::string GetTextBeforeTab(const std::string& text) { return CommonStrings::TrimBlanks(text.substr(0, text.find('\t'))); }

void ExtractRpmText(std::string& name, std::string& rpmText) {
  const std::size_t at = CommonStrings::ToUpper(name).find("RPM=");
  if (at == std::string::npos) {
    rpmText.clear();
    return;
  }
  // Taken before name is cut: "Pump A RPM=1750" gives "RPM=1750" here and leaves "Pump A" in name.
  rpmText = name.substr(at);
  name = CommonStrings::TrimBlanks(name.substr(0, at));
}

}  // namespace Junction
