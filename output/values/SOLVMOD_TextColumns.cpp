// The output columns whose values are texts: junction types, connected pipes, names and states,
// pump arrangements, impellers and models, heat exchanger links and types.
#include "output/values/SOLVMOD_Results.h"

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JctWindowNames.h"
#include "model/junctions/JunctionLosses.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace SOLVMOD {

namespace {

// The rows a filler visits.
std::vector<std::int32_t> TextRows(std::int32_t rows, std::int16_t tableKind, std::int32_t allCount) {
  // A row of 1 or more selects that row alone, -1 selects the rows of the output table of this
  // kind, and any other value, such as 0, selects 1 to allCount. With rows = 4 the list is {4};
  // with rows = 0 and allCount = 3 it is {1, 2, 3}. Row numbers start at 1 throughout.
  std::vector<std::int32_t> list;
  std::int32_t first = 1;
  std::int32_t last = allCount;
  if (rows >= 1) {
    first = last = rows;
  } else if (rows == -1) {
    const CMSOutput* map = OutputRowsOfKind(tableKind);
    // Without a table for the kind, last becomes 0 and lies below first, so the list stays empty
    // and the filler writes nothing.
    last = map ? map->NumItems() : 0;
  }
  for (std::int32_t r = first; r <= last; ++r) list.push_back(r);
  return list;
}

// Stores a text under its row number and grows the vector on demand, so callers need not size it.
// Row 7 put into an empty vector makes it 8 long, with entries 0 to 6 left as empty strings.
// Negative rows are dropped before the cast to an unsigned size, where they would turn into huge
// indexes.
void TextPut(std::vector<std::string>& texts, std::int32_t row, const std::string& text) {
  if (row < 0) return;
  if (texts.size() <= static_cast<std::size_t>(row)) texts.resize(static_cast<std::size_t>(row) + 1);
  texts[static_cast<std::size_t>(row)] = text;
}

// The one source of the "not applicable" text for the fillers here, so that their cells agree with
// each other.
std::string TextNA() { return COMMON::GetNotApplicableText(); }

// A fixed word in the output language of a group.
std::string TextWord(int group, const std::string& english) { return OutputText(group, english); }

// A word of a junction state, translated only for an output language other than the first.
std::string TextStateWord(const std::string& english) {
  // With no language object, or with output language 0, the English word is returned directly and
  // no lookup in group 6 takes place.
  if (GLOBAL::Language && GLOBAL::Language->OutputLanguage > 0) return OutputText(6, english);
  return english;
}

// Turns a state code into words. Codes 3 and 4 share one wording and are the only ones that use
// closedBy, which is appended untranslated after the translated "Closed By". Codes without a case,
// for example 9 and 10, end as "Unavailable".
std::string TextStateOf(std::int16_t state, const std::string& closedBy) {
  switch (state) {
    case 0: return TextStateWord("Normal");
    case 1: return TextStateWord("Closed By User");
    case 2: return TextStateWord("Opened By User");
    case 3:
    case 4: return TextStateWord("Closed By") + " " + closedBy;
    case 5: return TextStateWord("Failed Closed");
    case 6: return TextStateWord("Failed Open");
    case 7: return TextStateWord("Cracked Open");
    case 8: return TextStateWord("Indeterminent");
    case 11: return TextStateWord("Failed - Added Pressure");
    default: return TextStateWord("Unavailable");
  }
}

// The impeller text of a pump; `written` false when the variation type writes nothing.
std::string TextImpeller(const CJctCommon& jct, const CJctPump& pump, bool& written) {
  // The flag starts as true, so the early returns below, N/A included, count as texts to be
  // written. Only the default case of the switch clears it, and TextFill then leaves the cell as
  // it was.
  written = true;
  // The impeller text applies to pump type 0 only, the type that GetPumpTextOutput names "Pump
  // Curve"; the four fixed-flow and fixed-rise types get N/A.
  if (pump.PumpType() != 0) return TextNA();
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  // config may be null, so it is tested here and again wherever it is read below. unitsGiven
  // implies a valid config, which lets case 0 use diameter without another test.
  const bool unitsGiven = config && CommonStrings::IsTextSpecified(config->ImpellerDiaUnits);
  const std::string diameter =
      config ? CommonNumbers::NumberToText(config->ImpellerDia) + " " + config->ImpellerDiaUnits : std::string();
  // Turns a ratio into a percentage text without the sign, so 0.925 becomes 92.5; the callers
  // append the "%" themselves.
  auto percent = [](float ratio) { return CommonNumbers::FormatPattern(ratio * 100.0f, "####.#"); };
  switch (pump.ImpellerVariationType()) {
    case 0:
      return unitsGiven ? diameter : TextNA();
    case 1:
      // The order of these tests matters. A pump without a configuration has no text, one without
      // diameter units can show only the bare percentage, and the forms with "of" and the diameter
      // come last because they need both parts. A ratio of 0.925 gives "92.5%" without units and
      // "92.5% of" followed by the diameter with them.
      if (!config) return TextNA();
      if (!unitsGiven) return percent(pump.ImpellerRatioSolver) + "%";
      // When variable type 3 is in use, the solver's ratio is shown even if it equals 1. Otherwise
      // a ratio of exactly 1 drops the percentage and leaves the plain diameter.
      if (jct.IsVRKVariableTypeUsed(3)) return percent(pump.ImpellerRatioSolver) + "% of " + diameter;
      if (pump.ImpellerRatioSolver != 1.0f) return percent(pump.ImpellerRatio()) + "% of " + diameter;
      return diameter;
    case 2: {
      const std::string units = config ? config->ImpellerDiaUnits : std::string();
      if (jct.IsVRKVariableTypeUsed(3)) {
        // ImpellerSizeSolver is held in feet, so it is scaled to the configuration's units before
        // the same units are written behind it. The branch below writes ImpellerSize() unscaled
        // with those units and marks it as interpolated.
        return CommonStrings::FormatNumberForDisplay(pump.ImpellerSizeSolver * Units::FeetToLengthFactor(units), true) +
               " " + units;
      }
      return CommonNumbers::NumberToText(pump.ImpellerSize()) + " " + units + " " + TextWord(2, "interpolated");
    }
    default:
      written = false;
      return std::string();
  }
}

// The shared frame of the summary fillers: resolve each row and write the text of its object, or
// "N/A" for a row without one.
template <class Resolve, class TextOf>
void TextFill(std::int16_t tableKind, std::int32_t count, std::vector<std::string>& texts, std::int16_t parameter,
              std::int32_t rows, Resolve resolve, TextOf textOf) {
  // Display mode -1 stands for multi-scenario output and 0 for a single scenario. The mode is
  // worked out once, before the loop, and handed to resolve for each row.
  const std::int16_t displayMode = COMPDATA::OutputControl.MultiScenOutput != 0 ? std::int16_t{-1} : std::int16_t{0};
  for (std::int32_t row : TextRows(rows, tableKind, count)) {
    // Both results are reset for each row because resolve fills them by reference; an index kept
    // from the previous row could otherwise put one object's text into another row. The numeric
    // value is required by the resolver's signature but is not used for texts.
    std::int16_t objIndex = 0;
    double value = 0.0;
    resolve(displayMode, row, parameter, objIndex, value);
    if (objIndex < 1) {
      TextPut(texts, row, TextNA());
      continue;
    }
    // textOf may clear this flag to say that it has no text for the object. The cell then keeps
    // what it held, which differs from the N/A written for a row without an object.
    bool written = true;
    const std::string text = textOf(objIndex, written);
    if (written) TextPut(texts, row, text);
  }
}

}  // namespace

// Builds the comma-separated pipe numbers of a junction and tracks the width of the widest number.
// longest is both input and output: it is only ever raised, so a caller can carry it over several
// junctions, but must set it before the first call. Pipes 3, 12 and 105 give "3,12,105" and raise
// longest from 0 to 3. For an unknown junction the text is empty and longest stays as it was.
std::string GetConnectedPipesText(std::int16_t jctIndex, std::int32_t& longest) {
  const CJctCommon* jct = ResultsAccess::JctOf(jctIndex);
  if (!jct) return std::string();
  std::string text;
  for (std::int16_t i = 1; i <= jct->NumberOfPipes(); ++i) {
    // A connection without a pipe names no pipe: 0.
    const std::int16_t number = jct->PipeNumber(i);
    const std::string item = std::to_string(number);
    longest = std::max<std::int32_t>(longest, static_cast<std::int32_t>(item.size()));
    // The comma goes in front of each item but the first, so the list never ends with one.
    if (!text.empty()) text += ",";
    text += item;
  }
  return CommonStrings::TrimBlanks(text);
}

// Shortens a list of closing objects to the first one followed by "+". The text is cut at the next
// J, or at the next P when there is no further J, so "J5P8" becomes "J5+", while "J5" has nothing
// to cut and is returned unchanged.
std::string FormatClosedByText(const std::string& text) {
  if (text.empty()) return text;
  auto findFrom = [&](char letter) {
    // The search starts at the second character because the first is the letter of the object to
    // be kept; starting at 0 would cut "J5" down to a bare "+".
    for (std::size_t i = 1; i < text.size(); ++i) {
      // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
      // char values, which letters outside ASCII can have.
      if (std::toupper(static_cast<unsigned char>(text[i])) == letter) return i;
    }
    return std::string::npos;
  };
  std::size_t at = findFrom('J');
  if (at == std::string::npos) at = findFrom('P');
  return at == std::string::npos ? text : text.substr(0, at) + "+";
}

void GetJunctionTextOutput(std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows,
                           std::int32_t /*timeStep*/) {
  // Any other parameter leaves texts untouched, without even N/A, so a caller may pass parameters
  // that are not junction texts. The four accepted ones are type (37), connected pipes (39), name
  // (40) and state (41).
  if (parameter != 37 && parameter != 39 && parameter != 40 && parameter != 41) return;
  const bool extended = JunctionModel::Host().AnalysisType() != 1;
  const OutputForm* form = OutputForm::Instance();
  // The step matters only for the state of a run whose analysis type is not 1. It is the step
  // shown in the output form, or 0 when there is no form; the function's own time step argument is
  // not used.
  const std::int32_t step = extended && form ? form->CurrentStep : 0;
  const std::int16_t displayMode = COMPDATA::OutputControl.MultiScenOutput != 0 ? std::int16_t{-1} : std::int16_t{0};
  for (std::int32_t row : TextRows(rows, 1, GLOBAL::NumJcts)) {
    std::int16_t objIndex = 0;
    double value = 0.0;
    if (parameter == 41) {
      // The state is resolved at the current step, whereas type, pipes and name below are resolved
      // with step 0 and false, as they are read from the junction itself and not from stored
      // results.
      ResolveJunctionOutputRow(displayMode, row, parameter, step, extended, objIndex, value);
      const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
      // With a live junction the state is its ModelStatus. Without one it is the status stored for
      // the row, parameter 59, and since the name of the closing object is then not at hand, the
      // words "Another Object" replace it.
      const std::int16_t state = jct ? jct->ModelStatus : GetOutputRowStateCode(1, row, 59, step);
      const std::string closedBy =
          jct ? FormatClosedByText(jct->JctClosedBy) : TextStateWord("Another Object");
      TextPut(texts, row, TextStateOf(state, closedBy));
      continue;
    }
    ResolveJunctionOutputRow(displayMode, row, parameter, 0, false, objIndex, value);
    const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
    if (objIndex < 1 || !jct) {
      TextPut(texts, row, TextNA());
      continue;
    }
    // Needed only to satisfy the signature of GetConnectedPipesText; the width is not used here.
    std::int32_t longest = 0;
    switch (parameter) {
      case 37: TextPut(texts, row, OutputText(7, COMPDATA::GetJctTypeName(jct->JctType))); break;
      case 39: TextPut(texts, row, GetConnectedPipesText(objIndex, longest)); break;
      default: TextPut(texts, row, jct->Name()); break;
    }
  }
}

void GetPumpTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects, std::vector<std::string>& texts,
                       std::int16_t parameter, std::int32_t rows) {
  TextFill(
      21, count, texts, parameter, rows,
      [&](std::int16_t mode, std::int32_t row, std::int16_t param, std::int16_t& objIndex, double& value) {
        ResolvePumpOutputRow(mode, row, objects, param, 0, false, objIndex, value);
      },
      [&](std::int16_t objIndex, bool& written) -> std::string {
        const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
        // The typed slot holds the pump data of the junction. A junction of another type has none
        // to show, so the test below answers N/A before pump is dereferenced.
        const CJctPump* pump = jct ? jct->TypedSlot<CJctPump>(ResultsAccess::kPump) : nullptr;
        if (!jct || !pump) return TextNA();
        switch (parameter) {
          case 15: return jct->Name();
          case 29:
            // Parallel is tested before series, so a pump with both counts at 2 or more is
            // described by its parallel count alone. Three parallel pumps give "3 parallel"; with
            // both counts below 2 the text is "1".
            if (pump->NumberParallelPumps() >= 2) {
              return std::to_string(pump->NumberParallelPumps()) + " " + TextWord(11, "parallel");
            }
            if (pump->NumberSeriesPumps() >= 2) {
              return std::to_string(pump->NumberSeriesPumps()) + " " + TextWord(11, "series");
            }
            return "1";
          case 30: return TextImpeller(*jct, *pump, written);
          case 31: {
            static const char* const kModels[] = {"Pump Curve", "Fixed Vol. Flow", "Fixed Mass Flow",
                                                  "Fixed Head Rise", "Fixed Pressure Rise"};
            const std::int16_t type = pump->PumpType();
            // Guards the index into kModels, which has entries 0 to 4. For another type the cell
            // is left as it was and no N/A is written.
            if (type < 0 || type > 4) {
              written = false;
              return std::string();
            }
            return TextWord(11, kModels[type]);
          }
          default: return TextNA();
        }
      });
}

void GetHeatExchangerTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                                std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows) {
  TextFill(
      22, count, texts, parameter, rows,
      [&](std::int16_t mode, std::int32_t row, std::int16_t param, std::int16_t& objIndex, double& value) {
        ResolveHeatExchangerOutputRow(mode, row, objects, param, 0, false, objIndex, value);
      },
      [&](std::int16_t objIndex, bool&) -> std::string {
        const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
        const auto* hex = jct ? jct->TypedSlot<CJctHeatExch>(ResultsAccess::kHeatExchanger) : nullptr;
        if (!jct || !hex) return TextNA();
        switch (parameter) {
          case 8: return jct->Name();
          case 16: {
            // The link is shown only when a linked exchanger has been set and this junction has no
            // special condition. The number decides whether a link exists, while the index is used
            // to find the junction.
            if (hex->LinkThermalToHexNumber() <= 0 || jct->SpecialCondition() != 0) return TextNA();
            const CJctCommon* linked = ResultsAccess::JctOf(hex->LinkThermalToHexIndex());
            return linked ? linked->NumberAndName(true, 1, true) : TextNA();
          }
          case 18:
            return OUTPUT::IsHeatTransferModel() ? Junction::GetHeatExchangerConfigName(hex->HexType) : TextNA();
          default: return TextNA();
        }
      });
}

void GetReservoirTextOutput(std::int32_t count, const std::vector<std::int16_t>& objects,
                            std::vector<std::string>& texts, std::int16_t parameter, std::int32_t rows) {
  TextFill(
      26, count, texts, parameter, rows,
      [&](std::int16_t mode, std::int32_t row, std::int16_t param, std::int16_t& objIndex, double& value) {
        ResolveReservoirOutputRow(mode, row, objects, param, 0, false, objIndex, value);
      },
      [&](std::int16_t objIndex, bool& written) -> std::string {
        const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
        const auto* reservoir = jct ? jct->TypedSlot<CJctReservoir>(ResultsAccess::kReservoir) : nullptr;
        if (!jct || !reservoir) return TextNA();
        switch (parameter) {
          case 1: return jct->Name();
          case 2: {
            // "Infinite", "Finite Open" or "Finite Closed"; an empty cell for another kind.
            const std::string name = JctWindowNames::GetReservoirTypeName(reservoir->ReservoirType);
            if (name.empty()) {
              written = false;
              return name;
            }
            return TextWord(5, name);
          }
          default: return TextNA();
        }
      });
}

void GetPipeNames(std::vector<std::string>& texts, std::int16_t parameter, std::int16_t pipeIndex) {
  if (parameter != 1) return;
  // A positive index selects one pipe; 0 or a negative one selects all pipes from 1 to NumPipes.
  // Names are stored under the pipe index and not under a table row.
  const std::int16_t first = pipeIndex > 0 ? pipeIndex : std::int16_t{1};
  const std::int16_t last = pipeIndex > 0 ? pipeIndex : GLOBAL::NumPipes;
  // The counter is wider than its 16-bit bounds, so stepping past a last value of 32767 cannot
  // wrap round to a negative number and keep the loop going. A pipe that does not exist leaves its
  // entry alone.
  for (std::int32_t p = first; p <= last; ++p) {
    if (const CPipe* pipe = ResultsAccess::PipeOf(p)) TextPut(texts, p, pipe->Name());
  }
}

void GetSlurryPipeNames(std::int32_t count, const std::vector<std::int16_t>& objects, std::vector<std::string>& texts,
                        std::int16_t parameter, std::int32_t rows) {
  if (parameter != 1) return;
  TextFill(
      27, count, texts, parameter, rows,
      [&](std::int16_t mode, std::int32_t row, std::int16_t param, std::int16_t& objIndex, double& value) {
        ResolveSlurryOutputRow(mode, row, objects, param, 0, false, objIndex, value);
      },
      [&](std::int16_t objIndex, bool&) -> std::string {
        const CPipe* pipe = ResultsAccess::PipeOf(objIndex);
        return pipe ? pipe->Name() : TextNA();
      });
}

std::string GetOutputRowLabel(std::int16_t tableKind, std::int32_t row, bool stored, std::int32_t timeStep) {
  const CMSOutput* rows = OutputRowsOfKind(tableKind);
  if (rows == nullptr) return {};
  const std::string text = CommonStrings::TrimBlanks(rows->DispText(row));
  // The kinds are sorted into pipe tables and junction tables because they differ in the closed
  // symbol, in the state parameter and in how the object is looked up. Rows of any other kind
  // return their plain text, without indent or symbol.
  const bool pipeKind = tableKind == 2 || tableKind == 12 || tableKind == 27;
  const bool jctKind = tableKind == 1 || tableKind == 21 || tableKind == 22 || tableKind == 23 || tableKind == 26;
  if (!pipeKind && !jctKind) return text;
  // The indent is added only for a MultiScenOutput of exactly 1, and it goes in front of the
  // closed symbol.
  const std::string lead = COMPDATA::OutputControl.MultiScenOutput == 1 ? "   " : "";
  // A valve row names the branch of a three-way valve by the sign of its object.
  const std::int16_t signedObject = rows->ObjIndex(row);
  bool closed = false;
  // Live solver conditions are used only when no step is given and stored results are not asked
  // for. Otherwise the row's stored state code is read, since the live objects would show the
  // current condition and not that of the step.
  if (timeStep < 0 && !stored) {
    const std::int16_t object = rows->CurrentScenarioObjIndex(row);
    if (pipeKind) {
      const CPipe* pipe = ResultsAccess::PipeOf(object);
      closed = pipe != nullptr && pipe->SpecialConditionSolver == 1;
    } else {
      // For valve rows the junction comes from the absolute value of the signed entry, because the
      // sign marks the branch and is no part of the index. Condition 1 closes the whole valve, 3
      // the branch with the positive entry and 4 the one with the negative entry. With entry -12
      // and state 4 the row is marked closed, while the row of entry 12 is not.
      const CJctCommon* jct = ResultsAccess::JctOf(tableKind == 23 ? static_cast<std::int16_t>(std::abs(signedObject)) : object);
      const std::int16_t state = jct != nullptr ? jct->SpecialConditionSolver : 0;
      closed = state == 1 || (tableKind == 23 && state == (signedObject < 1 ? 4 : 3));
    }
  } else {
    const std::int16_t state = GetOutputRowStateCode(tableKind, row, pipeKind ? 145 : 61, timeStep);
    closed = state == 1 || (tableKind == 23 && ((state == 3 && signedObject >= 1) || (state == 4 && signedObject < 0)));
  }
  // Pipes and junctions have separate closed symbols, entry 0 for pipes and entry 1 for junctions.
  const char symbol = COMPDATA::WorkspacePrefs.ClosedSymbols[pipeKind ? 0 : 1];
  return lead + (closed ? std::string(1, symbol) : std::string()) + text;
}

}  // namespace SOLVMOD
