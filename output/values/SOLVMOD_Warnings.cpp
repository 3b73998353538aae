// What every warning builder of the general output shares: the translated texts with their
// placeholders, the form of a line with its level word, the blank separator, the warning level
// and the names of pipes and junctions in lines.
#include "output/values/SOLVMOD_Results.h"

#include "common/CLanguage.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/junctions/CJctHost.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"

#include <string>

namespace SOLVMOD {

namespace {

// Replaces every occurrence of a placeholder when the replacement is not empty.
void WarningsReplaceAll(std::string& text, const std::string& placeholder, const std::string& replacement) {
  // With an empty replacement the placeholder stays visible in the text.
  if (replacement.empty()) return;
  // The search goes on behind the inserted text, so a replacement that itself contains the
  // placeholder is not expanded again and the loop ends.
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + replacement.size())) {
    text.replace(at, placeholder.size(), replacement);
  }
}

// Warning and Error share level 3. Words not listed give 0, with which AddWarningText adds the
// line but leaves the level alone.
std::int16_t WarningsLevelOf(WarningWord word) {
  switch (word) {
    case WarningWord::Caution: return 2;
    case WarningWord::Warning:
    case WarningWord::Error: return 3;
    case WarningWord::CriticalWarning: return 4;
    default: return 0;
  }
}

const char* WarningsWordText(WarningWord word) {
  switch (word) {
    case WarningWord::Caution: return "CAUTION";
    case WarningWord::Warning: return "WARNING";
    case WarningWord::Error: return "ERROR";
    case WarningWord::CriticalWarning: return "CRITICAL WARNING";
    default: return "RECOMMENDATION";
  }
}

}  // namespace

// The text is looked up with its placeholders still in it, so that one fixed English text is the
// key for all values; they are filled in afterwards. Without a language object the trimmed English
// text is used.
std::string OutputText(int group, const std::string& english, const std::string& xx, const std::string& yy,
                       const std::string& zz, const std::string& aa) {
  std::string text = GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : CommonStrings::TrimBlanks(english);
  WarningsReplaceAll(text, "xxxx", xx);
  WarningsReplaceAll(text, "yyyy", yy);
  WarningsReplaceAll(text, "zzzz", zz);
  WarningsReplaceAll(text, "aaaa", aa);
  return text;
}

// Only the level word is translated here; the message is taken as it comes. A caution in English
// reads "***CAUTION*** " followed by the message.
std::string WarningLine(WarningWord word, const std::string& message) {
  return "***" + OutputText(2, WarningsWordText(word)) + "*** " + message;
}

void RaiseWarningLevel(std::int16_t level) {
  if (OutputForm* form = OutputForm::Instance()) form->SetWarningLevel(level);
}

// Without an output window the text is dropped and the level is not raised.
void AddWarningText(const std::string& text, std::int16_t level) {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  form->LST_GeneralWarnings.addItem(text);
  if (level > 0) form->SetWarningLevel(level);
}

void AddWarning(WarningWord word, const std::string& message) {
  AddWarningText(WarningLine(word, message), WarningsLevelOf(word));
}

void AddWarningSeparator() {
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  ui::ListBox& list = form->LST_GeneralWarnings;
  const int count = list.listCount();
  // A separator is added only below a line with text, so the list neither starts with a blank nor
  // gets two in a row. The single space counts as blank after trimming, which is how an earlier
  // separator is recognised.
  if (count > 0 && !CommonStrings::TrimBlanks(list.list(count - 1)).empty()) list.addItem(" ");
}

// An index that yields no pipe gives an empty name. Passed on to OutputText, that would leave the
// placeholder standing.
std::string WarningPipeName(std::int16_t pipeIndex, bool hideDefault) {
  const CPipe* pipe = ResultsAccess::PipeOf(pipeIndex);
  return pipe ? pipe->NumberAndName(false, 1, hideDefault) : std::string();
}

std::string WarningJctName(std::int16_t jctIndex, bool hideDefault) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  return jct ? jct->NumberAndName(false, 1, hideDefault) : std::string();
}

// Tests for analysis type 0, while the goal-seek tables drop the time step for type 1.
bool IsExtendedTimeRun() { return JunctionModel::Host().AnalysisType() == 0; }

}  // namespace SOLVMOD
