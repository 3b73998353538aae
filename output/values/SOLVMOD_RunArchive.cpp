// The run summary a scenario keeps with its results (run date, execution time, warning level,
// iteration counts, lowered relaxation), and the restoring of that summary, the event messages
// and the extrapolated-data flags, so that a scenario switch or a reopened model shows them
// without a run.
#include "output/values/SOLVMOD_Results.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/clsString.h"
#include "files/READMOD.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizationOutput.h"
#include "optimization/OptimizerRun.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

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

// A lowered value as archived: -1 when it was not lowered (the solver keeps 0 then).
float RunArchiveLowered(float value) { return value > 0.0f ? value : -1.0f; }

// The comma-separated fields of an archived run summary, read in turn; a field that is not the
// number asked for gives no value, and the next field is read all the same.
class RunArchiveFields {
 public:
  explicit RunArchiveFields(std::string text) : text_(std::move(text)) {}
  std::optional<std::string> Text() {
    std::string field;
    int status = 0;
    const std::int32_t before = position_;
    READMOD::ReadNextTextField(text_, position_, 0, field, status, true);
    if (position_ <= before) position_ = before + 1;
    if (status != 0) return std::nullopt;
    return field;
  }
  std::optional<double> Number(double lowest, double highest) {
    const std::optional<std::string> field = Text();
    if (!field) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(field->c_str(), &end);
    if (end == field->c_str() || *end != '\0' || !std::isfinite(value) || value < lowest || value > highest) {
      return std::nullopt;
    }
    return value;
  }

 private:
  std::string text_;
  std::int32_t position_ = 1;
};

void RunArchiveRestoreSummary(const std::string& text) {
  RunArchiveFields fields(text);
  if (const std::optional<std::string> date = fields.Text()) RunDateTime = *date;
  if (const std::optional<double> seconds = fields.Number(0.0, 3.4e38)) ExecutionSeconds = static_cast<float>(*seconds);
  if (const std::optional<double> level = fields.Number(0.0, 4.0)) {
    if (OutputForm* form = OutputForm::Instance()) {
      form->ClearWarningLevel();
      form->SetWarningLevel(static_cast<std::int16_t>(*level));
    }
  }
  for (std::int32_t* count : {&TotalPressureIterations, &TotalEnergyIterations, &TotalFlowIterations,
                              &OptimizationCalls}) {
    const std::optional<double> value = fields.Number(0.0, 2147483647.0);
    if (value && *value == std::floor(*value)) *count = static_cast<std::int32_t>(*value);
  }
  // Not lowered unless the archive says by how much.
  for (float* lowered : {&LoweredFlowRelaxation, &LoweredFlowRelTolerance}) {
    *lowered = 0.0f;
    const std::optional<double> value = fields.Number(-1.0, 3.4e38);
    if (value && *value > 0.0) *lowered = static_cast<float>(*value);
  }
}

// The run's message lines: their count, then each line's length and its text.
void RunArchiveRestoreMessages(const std::string& text) {
  std::int32_t position = 1;
  int status = 0;
  std::int32_t count = 0;
  READMOD::ReadNextLongField(text, position, 0, count, status);
  if (status != 0) return;
  ClearRunWarnings();
  // Every line takes at least one character of the text.
  if (count < 1 || count > static_cast<std::int32_t>(text.size()) || count > 32767) return;
  RunWarnings.assign(static_cast<std::size_t>(count) + 1, std::string());
  NumRunWarnings = static_cast<std::int16_t>(count);
  const auto size = static_cast<std::int64_t>(text.size());
  for (std::int32_t i = 1; i <= count; ++i) {
    std::int32_t length = 0;
    READMOD::ReadNextLongField(text, position, 0, length, status);
    if (status != 0 || length < 1 || static_cast<std::int64_t>(position) - 1 + length > size) {
      ++position;
      continue;
    }
    RunWarnings[static_cast<std::size_t>(i)] = text.substr(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(length));
    position += length + 1;
  }
}

}  // namespace

void ArchiveRunSummary(std::int16_t kind, clsString& archive) {
  archive.Clear();
  if (kind == 1) {
    const OutputForm* form = OutputForm::Instance();
    const std::int16_t level = form ? form->WarningLevel() : std::int16_t{0};
    // The date goes in as written: it holds no comma.
    std::string date = RunDateTime;
    for (char& c : date)
      if (c == ',') c = ' ';
    archive.Add(date + "," + CommonNumbers::FileNumberText(ExecutionSeconds) + "," + std::to_string(level) + "," +
                std::to_string(TotalPressureIterations) + "," + std::to_string(TotalEnergyIterations) + "," +
                std::to_string(TotalFlowIterations) + "," + std::to_string(OptimizationCalls) + "," +
                CommonNumbers::FileNumberText(RunArchiveLowered(LoweredFlowRelaxation)) + "," +
                CommonNumbers::FileNumberText(RunArchiveLowered(LoweredFlowRelTolerance)));
  } else if (kind == 2) {
    // The run's own message lines, each after its length: a line may hold commas.
    const std::int32_t count = std::min<std::int32_t>(NumRunWarnings, static_cast<std::int32_t>(RunWarnings.size()) - 1);
    std::string text = std::to_string(std::max<std::int32_t>(count, 0));
    for (std::int32_t i = 1; i <= count; ++i) {
      const std::string& line = RunWarnings[static_cast<std::size_t>(i)];
      text += "," + std::to_string(line.size()) + "," + line;
    }
    archive.Add(text);
  } else if (kind == 3) {
    // The optimizer's state, only after a run of a kind that has one.
    if (Optimization::OptControl.OptimizationLevel == 0) return;
    if (!CommonStrings::IsTextSpecified(Optimization::Objective.EnergyCostUnits)) {
      Optimization::SetOptimizationOutputUnits(-1, 0);
    }
    archive.Add(std::to_string(Optimization::GetNumDesignVariables()) + "," +
                std::to_string(Optimization::GetNumConstraints()) + "," +
                CommonNumbers::FileNumberText(Optimization::GetObjectiveValue(1, false)) +
                "," + CommonNumbers::FileNumberText(Optimization::OptControl.ObjectiveScale) + "," +
                (Optimization::InitialDesignFeasible ? "-1" : "0") + "," +
                CommonNumbers::FileNumberText(Optimization::InitialCost));
  }
}

void UnarchiveTransientMessages(std::int16_t kind, const clsString& archive) {
  if (kind == 1) {
    RunArchiveRestoreSummary(archive.Data());
  } else if (kind == 2) {
    RunArchiveRestoreMessages(archive.Data());
  } else if (kind == 3) {
    if (Optimization::OptControl.OptimizationLevel > 0) Optimization::ParseOptimizationState(archive.Data());
  } else if (kind == 4) {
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
