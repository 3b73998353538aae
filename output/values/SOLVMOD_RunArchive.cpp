// Restoring the archived event messages and extrapolated-data flags of a scenario's last run, so
// that a scenario switch shows them without a run.
#include "output/values/SOLVMOD_Results.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/clsString.h"
#include "files/READMOD.h"
#include "output/values/ResultsAccess.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

namespace SOLVMOD {

namespace {

// The time of an archived event message: the number written just before the word "seconds"
// (translated first, then English, any case); 0 without the word or when it starts the text.
float RunArchiveMessageTime(const std::string& message) {
  const std::string upper = CommonStrings::ToUpper(message);
  std::size_t at = std::string::npos;
  for (const std::string& word : {OutputText(2, "seconds"), std::string("seconds")}) {
    at = upper.find(CommonStrings::ToUpper(word));
    if (at != std::string::npos) break;
  }
  if (at == std::string::npos || at == 0) return 0.0f;
  std::size_t end = at;
  while (end > 0 && message[end - 1] == ' ') --end;
  std::size_t start = end;
  while (start > 0 && message[start - 1] != ' ') --start;
  if (end == start) return 0.0f;
  return CommonNumbers::ParseSingleValue(message.substr(start, end - start));
}

}  // namespace

void UnarchiveTransientMessages(std::int16_t kind, const clsString& archive) {
  if (kind == 4) {
    ClearTransientMessageList();
    for (std::int32_t i = 1; i <= archive.NumArrayItems(); ++i) {
      const std::string text = archive.DataArray(i);
      if (text.empty()) continue;
      const std::int32_t number = archive.DataArrayLongData(i);
      if (number < 1 || number > 32767) continue;
      CJctCommon* jct = ResultsAccess::JctOf(WORKMOD::GetJctIndex(number));
      if (jct) jct->AddTransientMessage(text, RunArchiveMessageTime(text));
    }
  } else if (kind == 5) {
    const std::string text = archive.Data();
    std::int32_t position = 1;
    // Every field moves the position on; the reader reports the end of the text.
    for (;;) {
      std::string field;
      int status = 0;
      const std::int32_t before = position;
      READMOD::ReadNextTextField(text, position, 0, field, status, true);
      if (status == 1 || position <= before) break;
      if (status != 0) continue;
      const std::string trimmed = CommonStrings::TrimBlanks(field);
      if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos || trimmed.size() > 5) continue;
      const std::int16_t number = CommonNumbers::ParseIntegerValue(trimmed);
      if (number < 1) continue;
      if (CJctCommon* jct = ResultsAccess::JctOf(WORKMOD::GetJctIndex(number))) jct->TransientDataExtrapolated = true;
    }
  }
}

}  // namespace SOLVMOD
