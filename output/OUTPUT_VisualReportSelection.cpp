#include <algorithm>
#include <string>
#include <vector>

#include "common/CommonStrings.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/VisualReportSettings.h"
#include "output/OUTPUT.h"

namespace OUTPUT {

namespace {

struct VisualReportSet {
  const std::vector<std::int16_t>* ids = nullptr;
  const std::vector<std::string>* units = nullptr;
  std::int16_t count = 0;
  const std::vector<COutputParam>* catalogue = nullptr;
};

VisualReportSet VisualReportSetOf(std::int16_t objectKind, std::int16_t set) {
  VisualReportSet s;
  if (set < 0 || set > 1) return s;
  const VisualReportPrefsData& prefs = GRAPHICS::VisualReportPrefs;
  const auto at = static_cast<std::size_t>(set);
  const bool pipes = objectKind == 2;
  s.ids = pipes ? &prefs.PipeParams[at] : &prefs.JctParams[at];
  s.units = pipes ? &prefs.PipeParamUnits[at] : &prefs.JctParamUnits[at];
  s.catalogue = pipes ? &COMPDATA::PipeOutputParams : &COMPDATA::JctOutputParams;
  // The count is trusted no further than the lists hold.
  const auto room = static_cast<std::int32_t>(std::min(s.ids->size(), s.units->size())) - 1;
  s.count = static_cast<std::int16_t>(std::clamp<std::int32_t>(pipes ? prefs.NumPipeParams[at] : prefs.NumJctParams[at], 0, room));
  return s;
}

bool VisualReportUsesUnits(const VisualReportSet& s, std::int32_t id) {
  return id >= 1 && static_cast<std::size_t>(id) < s.catalogue->size() && (*s.catalogue)[static_cast<std::size_t>(id)].UsesUnits;
}

}  // namespace

std::int16_t IsVisualReportParamSelected(std::int16_t objectKind, std::int16_t set, bool anyUnits, std::int32_t item) {
  const VisualReportSet s = VisualReportSetOf(objectKind, set);
  if (s.ids == nullptr) return 0;
  std::int32_t id = item;
  std::string units;
  const bool byEntry = set == 1 && !anyUnits;
  if (byEntry) {
    const OutputControlData::ChosenParams& list =
        COMPDATA::OutputControl.Tables[objectKind == 2 ? OutputControlData::Pipes : OutputControlData::Junctions];
    if (item < 1 || item > list.Count()) return 0;
    id = list.Params[static_cast<std::size_t>(item)];
    units = list.Units[static_cast<std::size_t>(item)];
  }
  for (std::int16_t i = 1; i <= s.count; ++i) {
    if ((*s.ids)[static_cast<std::size_t>(i)] != id) continue;
    if (byEntry && VisualReportUsesUnits(s, id) &&
        CommonStrings::ToUpper((*s.units)[static_cast<std::size_t>(i)]) != CommonStrings::ToUpper(units))
      continue;
    return i;
  }
  return 0;
}

std::int16_t CountVisualReportParamsWithUnits(std::int16_t objectKind, std::int16_t set) {
  const VisualReportSet s = VisualReportSetOf(objectKind, set);
  if (s.ids == nullptr) return 0;
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= s.count; ++i)
    if (VisualReportUsesUnits(s, (*s.ids)[static_cast<std::size_t>(i)])) ++count;
  return count;
}

}  // namespace OUTPUT
