// Where each row of an output table takes its value from: the live pipe or junction, the
// time-series output of the current scenario, another scenario's output in multi-scenario
// output, or nowhere ("N/A"); with the list of time-series outputs the Output window keeps open
// and the lookups on it.
#include "output/values/SOLVMOD_Results.h"

#include "common/COMMON.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "output/OUTPUT.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/ResultsAccess.h"
#include "output/values/SOLVMOD_Output.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace SOLVMOD {

// Eight thin resolvers describe their table kind to one shared function, which finds the row's
// object and then either returns its index for reading live or fetches the stored value itself.
// The multi-scenario lists run in parallel from entry 1. A row map names an entry, and
// MSOutputFileIndex leads from it to the entry that holds the file, so two entries can share one
// file. In the helpers entry 0 stands for the current scenario's own output. ClearMSOutputs resets
// the lists and the row maps together, because the maps refer to entries by position.
CMSOutput JunctionOutputRows, PipeOutputRows, PipeDesignOutputRows, PumpOutputRows, HeatExchangerOutputRows,
    ValveOutputRows, ReservoirOutputRows, SlurryOutputRows;
// Owns the listed outputs. The lookups below return plain pointers into it, which dangle once
// ClearMSOutputs has reset the entries.
std::vector<std::unique_ptr<CTransientOutput>> MSTransientOutputs(1);
// Kept apart from the vectors' sizes, so the lookups check an entry against both.
std::int16_t NumMSTransientOutputs = 0;
std::vector<std::int16_t> MSOutputScenarioNumbers(1, 0);
std::vector<std::int32_t> MSOutputScenarioColors(1, 0);
// With the contents 0, 1, 1 the entries 1 and 2 both read the file of entry 1.
std::vector<std::int16_t> MSOutputFileIndex(1, 0);

// Matches by the scenario number listed for the entry and then follows the file index, whereas
// FindCurrentScenarioOutput compares the number the output itself carries. Without a scenario
// manager the current scenario is taken as 1. The file may be closed: FileIsOpen is not tested
// here.
CTransientOutput* CurrentScenarioSeriesOutput() {
  const std::int16_t current = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 1;
  for (std::int16_t i = 1; i <= NumMSTransientOutputs; ++i) {
    const auto entry = static_cast<std::size_t>(i);
    if (entry >= MSOutputScenarioNumbers.size() || MSOutputScenarioNumbers[entry] != current) continue;
    // The first matching entry decides; a file index out of range ends the search with null and no
    // later entry is tried.
    if (entry >= MSOutputFileIndex.size()) return nullptr;
    const std::int16_t file = MSOutputFileIndex[entry];
    if (file < 1 || static_cast<std::size_t>(file) >= MSTransientOutputs.size()) return nullptr;
    return MSTransientOutputs[static_cast<std::size_t>(file)].get();
  }
  return nullptr;
}

namespace {

double SourcesNotApplicable() { return COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable); }

std::int16_t SourcesCurrentScenario() {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : std::int16_t{1};
}

// Entry n of the multi-scenario list (0: the current scenario's output), or null.
CTransientOutput* SourcesOutput(std::int32_t n) {
  // Entry 0 may still be null, when no output exists for the current scenario, so callers test the
  // result in every case.
  if (n == 0) return GLOBAL::TransientOutput.get();
  if (n < 1 || n > NumMSTransientOutputs || static_cast<std::size_t>(n) >= MSTransientOutputs.size()) return nullptr;
  return MSTransientOutputs[static_cast<std::size_t>(n)].get();
}

// The entry whose file holds the data of entry n (itself, or 1 for the current scenario shown twice).
std::int32_t SourcesFileEntry(std::int32_t n) {
  // An entry out of range gives 0, which SourcesOutput then takes as the current scenario's own
  // output.
  if (n < 1 || static_cast<std::size_t>(n) >= MSOutputFileIndex.size()) return 0;
  return MSOutputFileIndex[static_cast<std::size_t>(n)];
}

const std::vector<COutputParam>* SourcesCatalogue(std::int16_t tableKind) {
  switch (tableKind) {
    case 1: return &COMPDATA::JctOutputParams;
    case 2: return &COMPDATA::PipeOutputParams;
    case 12: return &COMPDATA::OptPipeOutputParams;
    case 21: return &COMPDATA::PumpSummaryParams;
    case 22: return &COMPDATA::HeatExchangerSummaryParams;
    case 23: return &COMPDATA::ValveSummaryParams;
    case 26: return &COMPDATA::ReservoirSummaryParams;
    case 27: return &COMPDATA::SlurryParams;
    default: return nullptr;
  }
}

// Parameters are 1-based in the catalogues. A kind without a catalogue or a parameter outside it
// counts as numeric.
bool SourcesIsTextOnly(std::int16_t tableKind, std::int16_t parameter) {
  const std::vector<COutputParam>* catalogue = SourcesCatalogue(tableKind);
  return catalogue && parameter >= 1 && static_cast<std::size_t>(parameter) < catalogue->size() &&
         (*catalogue)[static_cast<std::size_t>(parameter)].TextOnlyOutput;
}

// Translates a live index into the object's number, the key by which stored files and row maps are
// searched; 0 when the object does not exist.
std::int16_t SourcesObjectNumber(std::int16_t tableKind, std::int16_t objIndex) {
  const bool pipeKind = tableKind == 2 || tableKind == 12 || tableKind == 27;
  if (pipeKind) {
    const CPipe* pipe = ResultsAccess::PipeOf(objIndex);
    return pipe ? pipe->Number() : std::int16_t{0};
  }
  const CJctCommon* jct = ResultsAccess::JctOf(objIndex);
  return jct ? jct->Number() : std::int16_t{0};
}

// How a member differs from the family.
struct SourcesMember {
  // Selects the parameter catalogue and whether the object's number is read from a pipe or a
  // junction.
  std::int16_t tableKind;
  // Consulted only in multi-scenario mode.
  CMSOutput* rows;
  bool fromList;        // the object index outside multi-scenario mode comes from the table's list
  bool absoluteIndex;   // the valve map and list hold signed indexes
  // The kind under which the time-series file stores the object; it must agree with tableKind,
  // since both describe the same row.
  std::int32_t objectType;
  bool indexIsObject;   // the time-series index is the object index itself
};

// The shared row resolution of every table kind.
// True when the row names no object (the value is then "N/A").
bool SourcesResolve(const SourcesMember& member, std::int16_t displayMode, std::int32_t row,
                    const std::vector<std::int16_t>* objects, std::int16_t parameter, std::int32_t timeStep,
                    bool timeSeries, std::int16_t& objIndex, double& value) {
  const bool multi = displayMode == -1;
  std::int32_t seriesIndex = 0;
  std::int32_t fileEntry = 0;
  if (multi) {
    // Here the row map supplies everything: the object, its index in the stored data and the entry
    // that leads to the file.
    objIndex = member.rows->ObjIndex(row);
    // A signed index would fail the test for 0 or less below and show as "N/A"; -12 has to become
    // 12 first.
    if (member.absoluteIndex) objIndex = static_cast<std::int16_t>(std::abs(objIndex));
    seriesIndex = member.indexIsObject ? objIndex : member.rows->ObjTypeIndex(row);
    fileEntry = SourcesFileEntry(member.rows->MSOutScenIndex(row));
  } else if (member.fromList) {
    // A row outside the list gives object 0, which ends as "N/A" below.
    const bool inList = objects && row >= 0 && static_cast<std::size_t>(row) < objects->size();
    objIndex = inList ? (*objects)[static_cast<std::size_t>(row)] : std::int16_t{0};
    if (member.absoluteIndex) objIndex = static_cast<std::int16_t>(std::abs(objIndex));
  } else {
    // Without a list the row number is itself the pipe or junction index.
    objIndex = static_cast<std::int16_t>(row);
  }
  // The return value true separates a row without an object from a stored value that happens to be
  // "N/A"; the pipe design resolver needs this to set its text as well.
  if (objIndex <= 0) {
    value = SourcesNotApplicable();
    objIndex = 0;
    return true;
  }
  if (timeSeries) {
    CTransientOutput* output = nullptr;
    if (multi) {
      output = SourcesOutput(fileEntry);
    } else {
      // The listed output of the current scenario is preferred, and the scenario's own output is
      // used only when the listed one is missing or closed. With neither open, output stays null
      // and the row shows "N/A".
      const std::int16_t entry = FindCurrentScenarioOutput();
      CTransientOutput* current = SourcesOutput(entry);
      if (entry > 0 && current && current->FileIsOpen) {
        output = current;
      } else if (GLOBAL::TransientOutput && GLOBAL::TransientOutput->FileIsOpen) {
        output = GLOBAL::TransientOutput.get();
      }
      if (member.indexIsObject) {
        seriesIndex = objIndex;
      } else {
        // The index must be looked up in the same output that is read below, hence 0 when the
        // scenario's own output was chosen and the list entry otherwise. The object's number is
        // the key, because the position of a pump or valve within its type is not its junction
        // index.
        seriesIndex = output ? GetTransientObjIndexFromTag(output == GLOBAL::TransientOutput.get() ? 0 : entry,
                                                           member.objectType,
                                                           SourcesObjectNumber(member.tableKind, objIndex))
                             : 0;
      }
    }
    // An output without the object gives "N/A" rather than the value of object 0.
    if (!output || !output->FileIsOpen || seriesIndex <= 0) {
      value = SourcesNotApplicable();
    } else {
      value = output->GetSingleValue(member.objectType, static_cast<std::int16_t>(seriesIndex), parameter, 0.0f,
                                     timeStep, "None", true);
    }
    // Tells the caller that value is final, even when it is "N/A", and that no live object is to
    // be read.
    objIndex = 0;
    return false;
  }
  value = 0.0;
  // The parameter has no number to give and the row is not the current scenario's, so -1 keeps the
  // caller from reading a live object for it.
  if (multi && SourcesIsTextOnly(member.tableKind, parameter) && member.rows->ScenIndex(row) != SourcesCurrentScenario()) {
    objIndex = -1;
  }
  return false;
}

}  // namespace

// The one place that ties a table kind to its row map; the lookups by kind below treat null as an
// unknown kind.
CMSOutput* OutputRowsOfKind(std::int16_t tableKind) {
  switch (tableKind) {
    case 1: return &JunctionOutputRows;
    case 2: return &PipeOutputRows;
    case 12: return &PipeDesignOutputRows;
    case 21: return &PumpOutputRows;
    case 22: return &HeatExchangerOutputRows;
    case 23: return &ValveOutputRows;
    case 26: return &ReservoirOutputRows;
    case 27: return &SlurryOutputRows;
    default: return nullptr;
  }
}

void ResolvePipeOutputRow(std::int16_t displayMode, std::int32_t row, std::int16_t parameter, std::int32_t timeStep,
                          bool timeSeries, std::int16_t& objIndex, double& value) {
  // No list is passed: outside multi-scenario mode the row is the pipe index, and the stored data
  // are indexed by it too.
  SourcesResolve({2, &PipeOutputRows, false, false, CTransientOutput::kPipe, true}, displayMode, row, nullptr,
                 parameter, timeStep, timeSeries, objIndex, value);
}

void ResolveJunctionOutputRow(std::int16_t displayMode, std::int32_t row, std::int16_t parameter,
                              std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex, double& value) {
  SourcesResolve({1, &JunctionOutputRows, false, false, CTransientOutput::kJunction, true}, displayMode, row,
                 nullptr, parameter, timeStep, timeSeries, objIndex, value);
}

void ResolveSlurryOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                            std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                            double& value) {
  // Slurry rows come from a list, yet their stored index is the pipe index, so no lookup by number
  // is needed.
  SourcesResolve({27, &SlurryOutputRows, true, false, CTransientOutput::kSlurry, true}, displayMode, row, &objects,
                 parameter, timeStep, timeSeries, objIndex, value);
}

void ResolvePumpOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                          std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                          double& value) {
  // The last flag is false because pumps are stored by their position among pumps: the row map
  // gives it in multi-scenario mode, a lookup by number otherwise.
  SourcesResolve({21, &PumpOutputRows, true, false, CTransientOutput::kPump, false}, displayMode, row, &objects,
                 parameter, timeStep, timeSeries, objIndex, value);
}

void ResolveValveOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                           std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                           double& value) {
  // Valves alone set absoluteIndex, so that the sign in their list does not make a row look empty.
  SourcesResolve({23, &ValveOutputRows, true, true, CTransientOutput::kValve, false}, displayMode, row, &objects,
                 parameter, timeStep, timeSeries, objIndex, value);
}

void ResolveHeatExchangerOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                                   std::int16_t parameter, std::int32_t timeStep, bool timeSeries,
                                   std::int16_t& objIndex, double& value) {
  SourcesResolve({22, &HeatExchangerOutputRows, true, false, CTransientOutput::kHeatExchanger, false}, displayMode,
                 row, &objects, parameter, timeStep, timeSeries, objIndex, value);
}

void ResolveReservoirOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                               std::int16_t parameter, std::int32_t timeStep, bool timeSeries, std::int16_t& objIndex,
                               double& value) {
  SourcesResolve({26, &ReservoirOutputRows, true, false, CTransientOutput::kReservoir, false}, displayMode, row,
                 &objects, parameter, timeStep, timeSeries, objIndex, value);
}

void ResolvePipeDesignOutputRow(std::int16_t displayMode, std::int32_t row, const std::vector<std::int16_t>& objects,
                                std::int16_t parameter, std::int32_t timeStep, bool timeSeries, bool archive,
                                std::int16_t& objIndex, double& value, std::string& textValue) {
  // Runs first in every case, since the archive branch below relies on the objIndex it resolves.
  const bool noObject = SourcesResolve({12, &PipeDesignOutputRows, true, false, CTransientOutput::kOptPipe, false},
                                       displayMode, row, &objects, parameter, timeStep, timeSeries, objIndex, value);
  if (noObject) {
    textValue = COMMON::GetNotApplicableText();
  } else if (!timeSeries && archive) {
    // The text the row's scenario archived for this pipe with its results.
    value = 0.0;
    const bool multi = displayMode == -1;
    // In multi-scenario mode scenario and number come from the row map, as the row may belong to a
    // scenario other than the current one.
    const std::int16_t scenario = multi ? PipeDesignOutputRows.ScenIndex(row) : SourcesCurrentScenario();
    const std::int16_t number = multi ? PipeDesignOutputRows.ObjTag(row) : SourcesObjectNumber(12, objIndex);
    const CScenario* owner = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(scenario) : nullptr;
    std::string line;
    // Starts as failed, so a scenario that cannot be found ends as "N/A" just like a missing
    // archive line.
    std::int16_t failed = 1;
    if (owner != nullptr) owner->GetArchiveLineForTag(12, 1, number, line, failed);
    if (failed != 0) {
      textValue = COMMON::GetNotApplicableText();
    } else if (GetOptArchiveOutputValue(line, parameter, textValue)) {
      // Marks the row as answered by textValue. When the line does not yield the parameter,
      // objIndex keeps the value resolved above.
      objIndex = 0;
    }
  }
}

// The result 0 means not found, but SourcesOutput reads 0 as the scenario's own output, so a
// caller has to test for above 0 before using it as an entry.
std::int16_t FindCurrentScenarioOutput() {
  const std::int16_t current = SourcesCurrentScenario();
  for (std::int16_t n = 1; n <= NumMSTransientOutputs; ++n) {
    const CTransientOutput* output = SourcesOutput(n);
    if (output && output->ScenarioIndexForFile == current) return n;
  }
  return 0;
}

// Takes n as the entry that holds the file and does not follow MSOutputFileIndex; an entry that
// shares a file has to be translated by the caller first.
std::int16_t GetTransientObjIndexFromTag(std::int16_t n, std::int32_t objectType, std::int16_t number) {
  const CTransientOutput* output = SourcesOutput(n);
  return output ? output->GetObjIndexFromTag(objectType, number) : std::int16_t{0};
}

double GetTransientOutputValue(std::int16_t n, std::int32_t objectType, std::int16_t objectIndex, std::int16_t parameter,
                               std::int32_t timeStep, std::int32_t maxMin) {
  CTransientOutput* output = SourcesOutput(n);
  if (!output) return 0.0;
  if (timeStep == -1) {
    // GetMaxMinValue takes these four by name, but only the extreme itself is returned and their
    // contents are dropped.
    float timeStart = 0.0f;
    float timeEnd = 0.0f;
    std::int32_t stepStart = 0;
    std::int32_t stepEnd = 0;
    return output->GetMaxMinValue(objectType, objectIndex, parameter, maxMin, true, timeStart, timeEnd, stepStart,
                                  stepEnd, "None", true);
  }
  return output->GetSingleValue(objectType, objectIndex, parameter, 0.0f, timeStep, "None", true);
}

double GetScenarioTransientValue(std::int16_t scenario, std::int32_t objectType, std::int16_t number,
                                 std::int16_t parameter, float time, std::int32_t timeStep) {
  CTransientOutput* output = nullptr;
  for (std::int16_t n = 1; n <= NumMSTransientOutputs && static_cast<std::size_t>(n) < MSOutputScenarioNumbers.size();
       ++n) {
    if (MSOutputScenarioNumbers[static_cast<std::size_t>(n)] == scenario) {
      CTransientOutput* entry = SourcesOutput(n);
      // A listed but closed file is not reopened; output stays null and a private one is opened
      // below.
      if (entry && entry->FileIsOpen) output = entry;
      break;
    }
  }
  // Declared outside the block so that the file opened here outlives the read through `output`; it
  // is closed again before returning.
  std::unique_ptr<CTransientOutput> ownOutput;
  if (!output) {
    ownOutput = std::make_unique<CTransientOutput>();
    ownOutput->OpenFile(0, scenario, true);
    if (ownOutput->FileIsOpen) output = ownOutput.get();
  }
  // Stays the answer when no file opens or the object's number is not in it, which keeps a missing
  // value distinct from a stored 0.
  double value = COMMON::GetSpecialValue(COMMON::kSpecialNotStored);
  if (output) {
    const std::int16_t index = output->GetObjIndexFromTag(objectType, number);
    if (index > 0) value = output->GetSingleValue(objectType, index, parameter, time, timeStep, "None", true);
  }
  if (ownOutput) ownOutput->CloseFile(true);
  return value;
}

std::int16_t GetOutputRowStateCode(std::int16_t tableKind, std::int32_t row, std::int16_t parameter,
                                   std::int32_t timeStep) {
  if (row == 0) return 0;
  const CMSOutput* rows = OutputRowsOfKind(tableKind);
  if (!rows) return 0;
  const bool jctKind = tableKind == 1 || tableKind == 21 || tableKind == 22 || tableKind == 23 || tableKind == 26;
  // The row map holds junction indexes for pumps, valves and the like, so the state is read from
  // the junction data and not from the type's own.
  const std::int32_t objectType = jctKind ? CTransientOutput::kJunction : CTransientOutput::kPipe;
  // Drops the sign that valve rows carry.
  const std::int16_t objIndex = static_cast<std::int16_t>(std::abs(rows->ObjIndex(row)));
  const std::int32_t entry = SourcesFileEntry(rows->MSOutScenIndex(row));
  CTransientOutput* output = SourcesOutput(entry);
  if (!output) return 0;
  // A negative step, used elsewhere for steady results, reads step 0.
  const double value = output->GetSingleValue(objectType, objIndex, parameter, 0.0f, timeStep < 0 ? 0 : timeStep,
                                              "None", true);
  // A state read back from the file is a whole number; anything out of the 16-bit range is no state.
  if (!(value > COMMON::GetSpecialValue(COMMON::kSpecialMissing, true)) || std::fabs(value) > 32767.0) return 0;
  // Rounds instead of truncating, so that a stored 2.9999998 becomes 3 and not 2.
  return static_cast<std::int16_t>(std::lround(value));
}

std::int32_t GetOutputRowOfObject(std::int16_t tableKind, std::int16_t objIndex) {
  const CMSOutput* rows = OutputRowsOfKind(tableKind);
  const bool known = tableKind == 1 || tableKind == 21 || tableKind == 22 || tableKind == 23 || tableKind == 26 ||
                     tableKind == 2 || tableKind == 12 || tableKind == 27;
  if (!rows || !known) return 0;
  // Searches by number and current scenario together, since the same number can appear in a row
  // for each scenario shown.
  return rows->GetRowFromTag(SourcesObjectNumber(tableKind, objIndex), SourcesCurrentScenario());
}

void ReorderOutputRows(std::int16_t tableKind, const std::vector<std::int16_t>& order) {
  if (tableKind == 12) return;
  CMSOutput* rows = OutputRowsOfKind(tableKind);
  if (!rows) return;
  rows->ReOrderGridInfo(order);
  // Only junctions and pipes remember their row; for the other kinds reordering the map is enough.
  if (tableKind != 1 && tableKind != 2) return;
  const std::int16_t current = SourcesCurrentScenario();
  for (std::int32_t i = 1; i <= rows->NumItems(); ++i) {
    // Rows of other scenarios are passed over, otherwise a later one with the same object index
    // would overwrite the row just stored.
    if (rows->ScenIndex(i) != current) continue;
    const std::int16_t objIndex = rows->ObjIndex(i);
    if (tableKind == 1) {
      if (CJctCommon* jct = ResultsAccess::JctOf(objIndex)) jct->OutputGridRow = static_cast<std::int16_t>(i);
    } else if (CPipe* pipe = ResultsAccess::PipeOf(objIndex)) {
      pipe->OutputGridRow = static_cast<std::int16_t>(i);
    }
  }
}

bool HasResultsWithoutJctEquations() {
  return COMPDATA::OutputControl.ResultsLoaded && ResultsFromArchive && MatrixSize == 0;
}

void ClearMSOutputs() {
  for (std::int16_t i = 1; i <= NumMSTransientOutputs; ++i) {
    // With the file indexes 0, 1, 1 the first pass closes and frees entry 1, and the second finds
    // it null, so a shared file is closed once.
    const std::int32_t entry = SourcesFileEntry(i);
    if (CTransientOutput* output = SourcesOutput(entry)) output->CloseFile(false);
    if (static_cast<std::size_t>(entry) < MSTransientOutputs.size() && entry > 0) {
      MSTransientOutputs[static_cast<std::size_t>(entry)].reset();
    }
  }
  // Must follow the loop: SourcesOutput rejects entries above this count, so zeroing it earlier
  // would leave files unclosed here.
  NumMSTransientOutputs = 0;
  // Drops the remaining entries but keeps slot 0, so that numbering from 1 still holds when the
  // list is filled again.
  MSTransientOutputs.resize(1);
  MSOutputScenarioNumbers.assign(1, 0);
  MSOutputScenarioColors.assign(1, 0);
  MSOutputFileIndex.assign(1, 0);
  for (CMSOutput* rows : {&JunctionOutputRows, &PipeOutputRows, &PipeDesignOutputRows, &PumpOutputRows,
                          &HeatExchangerOutputRows, &ValveOutputRows, &ReservoirOutputRows, &SlurryOutputRows}) {
    rows->ClearAll();
  }
}

// Returns the bare file name, not the path it was copied to. A missing source, no available name
// and a failed copy all give an empty string.
std::string CopyFileToOutputFolder(const std::string& /*modelFileName*/, const std::string& sourcePath,
                                   bool deleteSource) {
  if (!CommonFiles::FileExists(sourcePath)) return std::string();
  const std::string name = OUTPUT::GetNewTransientOutputFileName();
  if (name.empty()) return std::string();
  const std::string target = CommonFiles::BuildFilePath(name, 7);
  std::error_code error;
  std::filesystem::copy_file(sourcePath, target, std::filesystem::copy_options::overwrite_existing, error);
  if (error) return std::string();
  // Reached only after a successful copy, so a failure cannot lose the source. If the removal
  // fails the source remains and the new name is still returned.
  if (deleteSource) std::filesystem::remove(sourcePath, error);
  return name;
}

}  // namespace SOLVMOD
