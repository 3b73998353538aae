// The run's event messages: the model-wide list in recording order and the message line format.
#include "solver/SOLVMOD.h"

#include "common/CLanguage.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypes.h"

#include <utility>

namespace SOLVMOD {

// Builds the message from a pattern with markers for type, name and time. A junction index out of
// range leaves type and name empty, but the line is still produced.
std::string FormatTransientMessage(std::int16_t jctIndex, float time, const std::string& text) {
  const std::string english = "xxxx Junction yyyy " + text + " at Time: zzzz seconds";
  std::string typeName;
  std::string name;
  if (jctIndex >= 1 && jctIndex <= GLOBAL::NumJcts) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
    typeName = JctTypes::DisplayName(jct.JctType);
    name = jct.NumberAndName(false, 1, true);
  }
  const std::string timeText = CommonNumbers::NumberToText(time);
  // With a language object present, the pattern and the three values are handed over in marker
  // order, and the replacement below is not reached.
  if (GLOBAL::Language) return GLOBAL::Language->GetLangString(20, english, typeName, name, timeText);
  std::string line = english;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"xxxx", typeName}, {"yyyy", name},
                                   {"zzzz", timeText}}) {
    // Only the first occurrence of each marker is replaced, and a marker that is not found is
    // skipped.
    const std::size_t at = line.find(key);
    if (at != std::string::npos) line.replace(at, key.size(), value);
  }
  return line;
}

// Adds up the junctions' own counters, giving 0 without junctions.
std::int32_t CountJctTransientMessages() {
  std::int32_t count = 0;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) count += GLOBAL::JctList[static_cast<std::size_t>(j)]->NumTransientMessages;
  return count;
}

}  // namespace SOLVMOD
