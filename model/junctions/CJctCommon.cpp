#include "model/junctions/CJctCommon.h"

void CJctCommon::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  if (slot < 0) return;
  if (dataOrigin_.size() <= static_cast<size_t>(slot)) dataOrigin_.resize(static_cast<size_t>(slot) + 1);
  dataOrigin_[static_cast<size_t>(slot)] = scenarioName;
}

std::string CJctCommon::GetDataOrigin(std::int16_t slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= dataOrigin_.size()) return std::string();
  return dataOrigin_[static_cast<size_t>(slot)];
}
