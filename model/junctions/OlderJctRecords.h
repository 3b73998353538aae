#pragma once
// Junction records of the model files of version 5 and earlier. Their common part has neither the
// product code nor the layout version after the junction number, and its only group with fields
// is the label font; their type parts are of layout version 0.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace OlderJctRecords {

inline bool IsOlderLayout(float fileVersion) { return fileVersion > 0.0f && fileVersion <= 5.0f; }

// True while a record of a model file older than version 5 is read: the loss curves of its
// records carry all five curve-fit constants, whatever their count says (later layouts write as
// many constants as the count).
bool CurveConstantsFixedAtFive();

// The junction numbers at the upstream and downstream end of each pipe, by pipe number.
using PipeEnds = std::map<std::int16_t, std::pair<std::int16_t, std::int16_t>>;

// The record of a model file of the given version rewritten in the present layout, read through a
// scratch junction of its type. The older records list their pipes without the sign of the end
// that touches the junction: a pipe whose ends are known is signed by them (its downstream end at
// the junction positive, its upstream end negative). A line marked deleted is only ever read for
// its number, which both layouts keep in field 2: it is kept as it is. False, with the reason, for
// a line that cannot be read. With notes, a field that cannot be read keeps its default and is
// named there, as in a record of the present layout; without, it refuses the record.
bool UpgradeRecord(const std::string& olderLine, float fileVersion, std::string& presentLine,
                   std::string* errorText = nullptr, const PipeEnds* ends = nullptr,
                   std::vector<std::string>* notes = nullptr);

}  // namespace OlderJctRecords
