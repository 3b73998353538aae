// The output control record's application defaults and its stored form (keyword lines of model,
// settings and output control format files).
#include "model/COMPDATA_OutputPrefs.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_KeywordFile.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Catalogue.h"

namespace {

// The seventeen lists in record order: table kind, stem of the keys, read back or not.
struct OutprefList {
  std::int32_t kind;
  const char* stem;
  bool read;
};
const OutprefList kOutprefLists[] = {
    {2, "Pipe Data", true},           {1, "Junction Data", true},        {31, "Pipe Transient Data", false},
    {32, "Jct Transient Data", false}, {21, "Pump Summary", true},        {23, "Valve Summary", true},
    {22, "Hex Summary", true},        {26, "Reservoir Summary", true},   {33, "Pump Transient", false},
    {35, "Valve Transient", false},   {34, "Hex Transient", false},      {36, "Reservoir Transient", false},
    {12, "Pipe Optimization", true},  {24, "Cost Report", true},         {25, "Pipe HT Data", true},
    {27, "Slurry Output", true},      {38, "Slurry Transient", false},
};

// The fifteen general-output switches in the order of "General Section Options".
std::vector<bool*> OutprefSwitches(OutputControlData& r) {
  return {&r.ShowTitleSection,      &r.ShowToleranceSection,    &r.ShowFluidSection,       &r.ShowOverallSection,
          &r.ShowPumpSection,       &r.ShowValveSection,        &r.ShowHeatExchangerSection, &r.ShowBalanceSection,
          &r.ShowControlValveDetail, &r.ShowReliefValveDetail,  &r.ShowCheckValveDetail,   &r.ShowPlainValveDetail,
          &r.ShowOptimizerSection,  &r.ShowReservoirSection,    &r.ShowThreeWayValveDetail};
}

// The comma-separated fields of a value, trimmed, as views into it (the vector is reused from
// list to list, so that a reading allocates it once).
void OutprefFields(std::string_view all, std::vector<std::string_view>& fields) {
  fields.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = all.find(',', start);
    std::string_view field = all.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    // Cut to the text between the blanks at its ends.
    const std::size_t first = field.find_first_not_of(' ');
    field = first == std::string_view::npos ? std::string_view() : field.substr(first, field.find_last_not_of(' ') - first + 1);
    fields.push_back(field);
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

// A field that is a number: its value (text holds the field while it is read).
bool OutprefNumber(std::string_view field, std::string& text, double& value) {
  if (field.empty()) return false;
  text.assign(field);
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(value);
}

// The keys of each list's order and units lines, in the order of kOutprefLists.
struct OutprefKeys {
  std::string order;
  std::string units;
};
const std::vector<OutprefKeys> kOutprefKeys = [] {
  std::vector<OutprefKeys> keys;
  for (const OutprefList& l : kOutprefLists) keys.push_back({std::string(l.stem) + " Order", std::string(l.stem) + " Units"});
  return keys;
}();

OutputControlData::ChosenParams& OutprefListOf(OutputControlData& r, std::int32_t kind) {
  // The record's lists stand at the same places as in the live record.
  OutputControlData::ChosenParams* live = OUTPUT::OutputListOfKind(kind);
  const auto index = static_cast<std::size_t>(live - COMPDATA::OutputControl.Tables.data());
  return r.Tables[index];
}

COMPDATA::CostReportDefaultsFn costReportDefaults = nullptr;

}  // namespace

namespace COMPDATA {

void SetCostReportDefaultsRoutine(CostReportDefaultsFn routine) { costReportDefaults = routine; }

void SetOutputPrefDefaults(OutputControlData& record, std::int32_t kind, bool allFields) {
  if ((kind == 0 || kind == 24) && costReportDefaults != nullptr) costReportDefaults(record);
  for (const std::int32_t k : {2, 1, 21, 23, 22, 26, 12, 25, 27}) {
    if (kind != 0 && kind != k) continue;
    std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(k);
    std::map<int, std::int16_t> byPlace;  // a later id takes a shared place
    for (std::size_t id = 1; id < catalogue.size(); ++id) {
      const COutputParam& e = catalogue[id];
      if (e.AppDefault > 0 && e.DisplayStatus >= 0) byPlace[e.AppDefault] = static_cast<std::int16_t>(id);
    }
    OutputControlData::ChosenParams& list = OutprefListOf(record, k);
    list.Clear();
    for (const auto& [place, id] : byPlace) {
      const COutputParam& e = catalogue[static_cast<std::size_t>(id)];
      std::string units = "None";
      if (e.UsesUnits && e.UnitType >= 0 && e.UnitType < Units::kNumFamilies) {
        units = Units::GetDefaultUnit(e.UnitType, InputPrefs.UnitSystem);
      }
      list.Add(id, units);
    }
    OUTPUT::HideAllOutputParams(catalogue, static_cast<std::int16_t>(catalogue.size() - 1), list, list.Count());
  }
  if (kind != 0 || !allFields) return;
  record.Digits = 4;
  record.ColumnAlignment = 0;
  record.MagnitudeLimit = 6;
  record.UseExponential = 0;
  record.OutputToPrinter = 0;
  record.OutputToFile = 0;
  record.AutoTransferResults = 0;
  record.TransferValveState = 0;
  record.SaveModelAfterTransfer = 0;
  record.WrapHeaders = 1;
  record.TimeUnits = CommonStrings::IsTextSpecified(TransientControl.TimeUnits)
                         ? TransientControl.TimeUnits
                         : InputPrefs.PreferredUnits[Units::kTime];
  // At start-up the defaults come before the preferences are read: the preferred time unit is
  // still empty then, and the time display takes the unit system's default.
  if (!CommonStrings::IsTextSpecified(record.TimeUnits)) {
    record.TimeUnits = Units::GetDefaultUnit(Units::kTime, InputPrefs.UnitSystem);
  }
  record.AnalysisTitle = OUTPUT::GetModelTitleText();
  record.AnalysisReference.clear();
  for (bool* s : OutprefSwitches(record)) *s = true;
  record.ShowBalanceSection = false;
  record.ShowOptimizerSection = false;
  record.MultiScenOutput = 0;
}

}  // namespace COMPDATA

namespace DIALOG {

void WriteOutputPreferences(std::ostream& file) {
  OutputControlData& r = COMPDATA::OutputControl;
  const bool slurry = WORKMOD::GetSlurryModelMode() == 2;
  const auto listLines = [&](const OutprefList& l) {
    const OutputControlData::ChosenParams& list = OutprefListOf(r, l.kind);
    std::string order;
    std::string units;
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
      if (i > 1) {
        order += ",";
        units += ",";
      }
      order += std::to_string(list.Params[static_cast<std::size_t>(i)]);
      units += list.Units[static_cast<std::size_t>(i)];
    }
    file << l.stem << " Order= " << order << "\r\n" << l.stem << " Units= " << units << "\r\n";
  };
  const auto boolean = [](bool b) { return b ? "-1" : "0"; };
  for (const OutprefList& l : kOutprefLists) {
    if (l.kind == 25 || l.kind == 27 || l.kind == 38) continue;
    listLines(l);
    if (l.kind == 24) {
      file << "Show Optimized Only= " << boolean(r.ShowOptimizedOnly) << "\r\n";
      file << "Highlight Optimized= " << boolean(r.HighlightOptimized) << "\r\n";
      file << "Dont Show Zero Cost= " << boolean(r.DontShowZeroCost) << "\r\n";
      file << "Group Pipe Costs= " << boolean(r.GroupPipeCosts) << "\r\n";
      file << "Show Subtotals Only= " << boolean(r.ShowSubtotalsOnly) << "\r\n";
      file << "Unit Style= " << r.UnitStyle << "\r\n";
      file << "SubtotalNumDecimal= " << r.SubtotalNumDecimal << "\r\n";
      file << "ItemsNumDecimal= " << r.ItemsNumDecimal << "\r\n";
    }
  }
  for (const OutprefList& l : kOutprefLists) {
    if (l.kind == 25 || (slurry && (l.kind == 27 || l.kind == 38))) listLines(l);
  }
  std::string switches;
  for (bool* s : OutprefSwitches(r)) switches += std::string(switches.empty() ? "" : ",") + boolean(*s);
  file << "General Section Options= " << switches << "\r\n";
  file << "Wrap Headers= " << r.WrapHeaders << "\r\n";
  file << "Digits= " << r.Digits << "\r\n";
  file << "Use Exponential= " << r.UseExponential << "\r\n";
  file << "Column Alignment= " << r.ColumnAlignment << "\r\n";
  file << "Magnitude Limit= " << r.MagnitudeLimit << "\r\n";
  file << "Output To Printer= " << r.OutputToPrinter << "\r\n";
  file << "Output To File= " << r.OutputToFile << "\r\n";
  file << "Auto Transfer Results= " << r.AutoTransferResults << "\r\n";
  file << "Transfer Valve State= " << r.TransferValveState << "\r\n";
  file << "Save Model After Transfer= " << r.SaveModelAfterTransfer << "\r\n";
  file << "Analysis Title= " << r.AnalysisTitle << "\r\n";
  file << "TimeFormat= " << r.TimeUnits << "\r\n";
  file << "MultiScenOutput= " << r.MultiScenOutput << "\r\n";
}

}  // namespace DIALOG

namespace IOFILES {

std::vector<bool*> OutputGeneralSwitches(OutputControlData& record) { return OutprefSwitches(record); }

void OutputPreferencesData(bool defaults, OutputControlData& record, std::string& message) {
  message.clear();
  // Without pairs every key is missing: only the defaults asked for change the record.
  if (!defaults && READMOD::SectionNames.size() <= 1) return;
  const auto lookup = [](std::string_view key, std::string& value) {
    int position = 0;
    return READMOD::FindSectionValue(key, position, value);
  };
  const bool slurry = WORKMOD::GetSlurryModelMode() == 2;
  std::vector<std::string_view> ids, unitFields;
  std::string number;
  for (std::size_t k = 0; k < std::size(kOutprefLists); ++k) {
    const OutprefList& l = kOutprefLists[k];
    // The time-series lists are written but never read back; the slurry list only with slurry.
    if (!l.read || (l.kind == 27 && !slurry)) continue;
    std::string order;
    std::string units;
    std::vector<COutputParam>& catalogue = *OUTPUT::OutputParamsOfKind(l.kind);
    OutputControlData::ChosenParams& list = OutprefListOf(record, l.kind);
    if (!lookup(kOutprefKeys[k].order, order)) {
      if (defaults) COMPDATA::SetOutputPrefDefaults(record, l.kind, false);
      continue;
    }
    list.Clear();
    const std::int64_t size = static_cast<std::int64_t>(catalogue.size()) - 1;
    // An order line without its units line leaves the table empty.
    if (!lookup(kOutprefKeys[k].units, units)) {
      OUTPUT::HideAllOutputParams(catalogue, static_cast<std::int16_t>(size), list, list.Count());
      continue;
    }
    OutprefFields(order, ids);
    OutprefFields(units, unitFields);
    for (std::size_t n = 0; n < ids.size(); ++n) {
      // An empty field ends the list; a field that is not a number is id 0 (passed over, but
      // its units field is used up with it).
      if (ids[n].empty()) break;
      double id = 0.0;
      if (!OutprefNumber(ids[n], number, id)) id = 0.0;
      // A list can never hold more entries than its count keeps.
      if (list.Count() >= 32767) break;
      if (n >= unitFields.size() || unitFields[n].empty()) continue;
      if (id < 1 || id > static_cast<double>(size) || id != std::floor(id)) continue;
      const auto param = static_cast<std::int16_t>(id);
      if (catalogue[static_cast<std::size_t>(param)].DisplayStatus == -1) continue;
      bool listed = false;
      for (std::int16_t i = 1; i <= list.Count() && l.kind == 24 && !listed; ++i) {
        listed = list.Params[static_cast<std::size_t>(i)] == param;
      }
      if (!listed) list.Add(param, std::string(unitFields[n]));
    }
    OUTPUT::HideAllOutputParams(catalogue, static_cast<std::int16_t>(size), list, list.Count());
  }
  const auto boolean = [&](const char* key, bool& field) {
    std::string value;
    if (lookup(key, value)) field = CommonNumbers::ParseIntegerValue(CommonStrings::TrimBlanks(value)) != 0;
  };
  const auto integer = [&](const char* key, std::int16_t& field) {
    std::string value;
    if (lookup(key, value)) field = CommonNumbers::ParseIntegerValue(CommonStrings::TrimBlanks(value));
  };
  boolean("Show Optimized Only", record.ShowOptimizedOnly);
  boolean("Highlight Optimized", record.HighlightOptimized);
  boolean("Dont Show Zero Cost", record.DontShowZeroCost);
  boolean("Group Pipe Costs", record.GroupPipeCosts);
  boolean("Show Subtotals Only", record.ShowSubtotalsOnly);
  integer("Unit Style", record.UnitStyle);
  integer("SubtotalNumDecimal", record.SubtotalNumDecimal);
  integer("ItemsNumDecimal", record.ItemsNumDecimal);
  integer("Wrap Headers", record.WrapHeaders);
  integer("Digits", record.Digits);
  integer("Use Exponential", record.UseExponential);
  integer("Column Alignment", record.ColumnAlignment);
  integer("Magnitude Limit", record.MagnitudeLimit);
  integer("Output To Printer", record.OutputToPrinter);
  integer("Output To File", record.OutputToFile);
  integer("Auto Transfer Results", record.AutoTransferResults);
  integer("Transfer Valve State", record.TransferValveState);
  integer("Save Model After Transfer", record.SaveModelAfterTransfer);
  integer("MultiScenOutput", record.MultiScenOutput);
  std::string value;
  if (lookup("Analysis Title", value)) record.AnalysisTitle = value;
  if (lookup("TimeFormat", value)) record.TimeUnits = value;
  if (lookup("Analysis Reference", value)) {
    for (char& c : value) {
      if (c == '\x15') c = '\n';
    }
    std::string reference;
    for (const char c : value) reference += c == '\n' ? std::string("\r\n") : std::string(1, c);
    record.AnalysisReference = reference;
  }
  if (lookup("General Section Options", value)) {
    const std::vector<bool*> switches = OutprefSwitches(record);
    std::vector<std::string_view> fields;
    OutprefFields(value, fields);
    for (std::size_t i = 0; i < switches.size() && i < fields.size(); ++i) {
      if (fields[i].empty()) continue;
      *switches[i] = CommonNumbers::ParseIntegerValue(std::string(fields[i])) != 0;
    }
  }
}

}  // namespace IOFILES
