// Shared output procedures: the catalogue by table kind, the lists of the output control record,
// units lists, time display and junction deltas.
#include <cmath>
#include <cstdlib>

#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "output/OUTPUT.h"
#include "platform/ui/Controls.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace OUTPUT {

namespace {

// The kinds whose lists the column lookups search (slurry has no case there).
bool OutlistSearched(std::int32_t kind) {
  // Both ranges depend on the numeric order of the kind constants, so a kind inserted between two
  // bounds joins the search without any change here.
  return kind == kJunctionTable || kind == kPipeTable || kind == kOptPipeTable ||
         (kind >= kPumpTable && kind <= kReservoirTable) || (kind >= kPipeTransientTable && kind <= kReservoirTransientTable);
}

}  // namespace

// Positions count from 1, which leaves 0 free to mean a kind that is not searched, a kind without
// a list, or an id that has not been chosen.
std::int16_t FindOutputParamIndex(std::int32_t kind, std::int16_t id) {
  if (!OutlistSearched(kind)) return 0;
  const OutputControlData::ChosenParams* list = OutputListOfKind(kind);
  if (list == nullptr) return 0;
  for (std::int16_t i = 1; i <= list->Count(); ++i) {
    if (list->Params[static_cast<std::size_t>(i)] == id) return i;
  }
  return 0;
}

std::string GetOutputParamUnits(std::int32_t kind, std::int16_t id) {
  const std::int16_t index = FindOutputParamIndex(kind, id);
  // A non-zero index proves that the list exists, so the pointer fetched again below needs no test
  // of its own.
  if (index == 0) return "None";
  return OutputListOfKind(kind)->Units[static_cast<std::size_t>(index)];
}

std::int16_t FindParamEntryByColumn(std::int16_t count, const OutputControlData::ChosenParams& list,
                                    std::int16_t column) {
  // The caller's count may exceed the entries held, so the smaller of the two ends the loop.
  const std::int16_t last = std::min<std::int16_t>(count, list.Count());
  for (std::int16_t i = 1; i <= last; ++i) {
    // Columns is a vector of its own and may be shorter than the list's count, hence the size test
    // before each read.
    if (static_cast<std::size_t>(i) < list.Columns.size() && list.Columns[static_cast<std::size_t>(i)] == column) return i;
  }
  return 0;
}

bool IsPipeOutputParamShown(std::int32_t id) {
  const COutputParam* p = FindOutputParam(kPipeTable, id);
  // Only a status above 0 counts as shown; an id that is not found counts as hidden.
  return p != nullptr && p->DisplayStatus > 0;
}

bool IsJctOutputParamShown(std::int32_t id) {
  const COutputParam* p = FindOutputParam(kJunctionTable, id);
  return p != nullptr && p->DisplayStatus > 0;
}

// A group counts as soon as one of its parameters has a status of 0 or more, a wider test than the
// one for a single parameter, which needs more than 0. A kind other than kPipeTable is looked up
// in the junction catalogue.
bool IsOutputGroupShown(std::int16_t category, std::int32_t kind) {
  const std::vector<COutputParam>& catalogue = kind == kPipeTable ? COMPDATA::PipeOutputParams : COMPDATA::JctOutputParams;
  for (std::size_t i = 1; i < catalogue.size(); ++i) {
    if (catalogue[i].OutputGroup == category && catalogue[i].DisplayStatus >= 0) return true;
  }
  return false;
}

std::string GetPipeParamName(std::int32_t id) {
  const COutputParam* p = FindOutputParam(kPipeTable, id);
  return p ? p->OutputCtrlName : std::string();
}

std::string GetJctParamName(std::int32_t id) {
  const COutputParam* p = FindOutputParam(kJunctionTable, id);
  return p ? p->OutputCtrlName : std::string();
}

std::string GetParamCategoryName(std::int16_t category) {
  static const char* const kNames[] = {"",          "Pressure",  "Flow",      "Temperature", "Enthalpy",
                                       "Density",   "Entropy",   "Transport", "Fluid",       "Geometry",
                                       "Thermal",   "Optimization", "Other"};
  // The table has 13 names at indexes 0 to 12. Index 0 is an empty filler, so that category 1
  // gives "Pressure" and 12 gives "Other".
  if (category < 1 || category > 12) return std::string();
  return kNames[category];
}

// Keeps a unit that belongs to the parameter's family and replaces a blank or foreign one with the
// preferred unit of that family. Entries whose id lies outside the catalogue, or whose parameter
// has no unit family, are left as they are.
void ValidateParamUnits(const std::vector<COutputParam>& catalogue, OutputControlData::ChosenParams& list,
                        std::int16_t count) {
  const std::int16_t entries = std::min<std::int16_t>(count, list.Count());
  for (std::int16_t i = 1; i <= entries; ++i) {
    const std::int16_t id = list.Params[static_cast<std::size_t>(i)];
    if (id < 1 || static_cast<std::size_t>(id) >= catalogue.size()) continue;
    const COutputParam& e = catalogue[static_cast<std::size_t>(id)];
    // UnitType indexes the preferred units further down, so its range has to be checked before
    // that.
    if (!e.UsesUnits || e.UnitType < 0 || e.UnitType >= Units::kNumFamilies) continue;
    std::string& units = list.Units[static_cast<std::size_t>(i)];
    if (CommonStrings::IsTextSpecified(units) && Units::IsUnitInFamily(e.UnitType, units)) continue;
    units = COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(e.UnitType)];
  }
}

void ValidateOutputControlUnits() {
  // A kind added here must have both a list and a catalogue, because the two pointers are used
  // without a test.
  for (const std::int32_t kind : {kPipeTable, kJunctionTable, kPumpTable, kHexTable, kValveTable, kReservoirTable,
                                  kOptPipeTable, kCostReportTable, kPipeHeatTransferTable, kSlurryTable}) {
    OutputControlData::ChosenParams* list = OutputListOfKind(kind);
    ValidateParamUnits(*OutputParamsOfKind(kind), *list, list->Count());
  }
}

// ---- units lists ----

namespace {

void OutlistFillUnits(ui::ComboBox& combo, const COutputParam* entry, const std::string& units) {
  // Clearing comes first, so an unknown parameter or one without units (type -1) leaves the combo
  // empty instead of showing the units of an earlier choice.
  combo.clear();
  if (entry == nullptr || entry->UnitType == -1) return;
  Units::FillUnitsList(combo, entry->UnitType);
  if (CommonStrings::IsTextSpecified(units)) CommonControls::SelectComboItemByText(combo, units);
}

}  // namespace

void FillPipeParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units) {
  OutlistFillUnits(combo, FindOutputParam(kPipeTable, id), units);
}

void FillJctParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units) {
  OutlistFillUnits(combo, FindOutputParam(kJunctionTable, id), units);
}

void FillPipeTransientParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units) {
  OutlistFillUnits(combo, FindOutputParam(kPipeTransientTable, id), units);
}

void FillJctTransientParamUnitsCombo(ui::ComboBox& combo, std::int32_t id, const std::string& units) {
  OutlistFillUnits(combo, FindOutputParam(kJctTransientTable, id), units);
}

void FillGraphParamUnitsCombo(ui::ComboBox& combo, std::int32_t kind, std::int32_t id, const std::string& units) {
  const bool graphed = kind == kJunctionTable || kind == kPipeTable || kind == kPumpTable || kind == kHexTable ||
                       kind == kValveTable || kind == kReservoirTable || kind == kSlurryTable ||
                       (kind >= kPipeTransientTable && kind <= kReservoirTransientTable) || kind == kSlurryTransientTable;
  // A kind outside the set passes a null entry, which empties the combo. FillTransientParamList
  // tests the same set, so a change to one belongs in the other as well.
  OutlistFillUnits(combo, graphed ? FindOutputParam(kind, id) : nullptr, units);
}

// Lists the parameters a user may pick. A negative status is left out whatever the flags say,
// status 0 needs allFlag, and a text-only parameter needs textFlag.
void FillTransientParamList(ui::ListBox& list, std::int32_t kind, bool allFlag, bool textFlag) {
  list.clear();
  const bool graphed = kind == kJunctionTable || kind == kPipeTable || kind == kPumpTable || kind == kHexTable ||
                       kind == kValveTable || kind == kReservoirTable || kind == kSlurryTable ||
                       (kind >= kPipeTransientTable && kind <= kReservoirTransientTable) || kind == kSlurryTransientTable;
  if (!graphed) return;
  // The archive test applies to kinds numbered from kPipeTransientTable up; for lower kinds
  // ArchiveTransient is ignored.
  const bool timeSeries = kind >= kPipeTransientTable;
  const std::vector<COutputParam>& catalogue = *OutputParamsOfKind(kind);
  for (std::size_t id = 1; id < catalogue.size(); ++id) {
    const COutputParam& e = catalogue[id];
    if (e.DisplayStatus < 0) continue;
    if (e.DisplayStatus == 0 && !allFlag) continue;
    if (timeSeries && e.ArchiveTransient == 0) continue;
    if (e.TextOnlyOutput && !textFlag) continue;
    const int row = list.addItem(e.OutputCtrlName);
    // Skipped parameters make row and id drift apart, so the id travels with the row. If ids 1 and
    // 3 pass and 2 does not, the second row carries 3.
    list.setItemData(row, static_cast<std::int32_t>(id));
  }
}

bool IsJunctionTypeShown(std::int16_t jctType, std::int16_t mode) {
  if (jctType < 0 || static_cast<std::size_t>(jctType) >= COMPDATA::JctTypeCounts.size()) return false;
  // A type with no junctions is answered from the counts, without a walk through the junction
  // list.
  if (COMPDATA::JctTypeCounts[static_cast<std::size_t>(jctType)] <= 0) return false;
  // Mode 3 asks about output and mode 2 about model data; any other mode gives false.
  if (mode != 2 && mode != 3) return false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    // Slots in the junction list can be null and are passed over.
    if (jct == nullptr || jct->JctType != jctType) continue;
    if (mode == 3 ? jct->ShowInOutput : jct->ShowInModelData) return true;
  }
  return false;
}

// ---- junction deltas ----

std::string GetJunctionDeltaParamName(std::int16_t id) {
  switch (id) {
    case 1: return "dP";
    case 3: return "dPo";
    case 7: return "dHGL";
    case 9: return "dEGL";
    case 14: return "dT";
    case 36: return "dEl";
    default: return std::string();
  }
}

// Builds one line from a delta. With ParamId 1, units "psia", Jct1 5 and Jct2 -8 it gives "dP
// (psia) J5(in)->J8(out)". An entry number outside the vector gives empty text.
std::string GetJunctionDeltaText(std::int16_t entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= COMPDATA::JctDeltas.size()) return std::string();
  const JctDeltaData& d = COMPDATA::JctDeltas[static_cast<std::size_t>(entry)];
  // The sign of a junction number tells the side: positive is the inlet, otherwise the outlet. The
  // number itself is printed without its sign.
  const auto side = [](std::int16_t number) {
    return "J" + std::to_string(std::abs(static_cast<int>(number))) + (number > 0 ? "(in)" : "(out)");
  };
  return GetJunctionDeltaParamName(d.ParamId) + " (" + CommonStrings::TrimBlanks(d.Units) + ") " + side(d.Jct1) + "->" +
         side(d.Jct2);
}

void ChangeJunctionDeltaTags(std::int16_t oldNumber, std::int16_t newNumber) {
  // With an empty vector the size less one becomes -1 as a 16-bit number, so the loop does not
  // run.
  const std::int16_t last = std::min<std::int16_t>(COMPDATA::NumJctDeltas,
                                                   static_cast<std::int16_t>(COMPDATA::JctDeltas.size() - 1));
  // The sign has to survive the renumbering, since it holds the side: when 5 becomes 12, -5
  // becomes -12.
  const auto renumbered = [newNumber](std::int16_t number) {
    return static_cast<std::int16_t>(number > 0 ? newNumber : -newNumber);
  };
  for (std::int16_t i = 1; i <= last; ++i) {
    JctDeltaData& d = COMPDATA::JctDeltas[static_cast<std::size_t>(i)];
    if (std::abs(static_cast<int>(d.Jct1)) == oldNumber) {
      d.Jct1 = renumbered(d.Jct1);
    } else if (std::abs(static_cast<int>(d.Jct2)) == oldNumber) {
      d.Jct2 = renumbered(d.Jct2);
    }
  }
  if (COMPDATA::ScenarioManager) COMPDATA::ScenarioManager->ChangeJctDeltaTags(oldNumber, newNumber);
}

// Drops the deltas that have an end for which GetJctIndex gives 0, and closes the gaps, so entry
// numbers after a dropped delta move down.
void RemoveStaleJunctionDeltas() {
  std::vector<JctDeltaData>& deltas = COMPDATA::JctDeltas;
  // Entry 0 is a filler that is copied into the new vector below, so it must exist even when there
  // are no deltas.
  if (deltas.empty()) deltas.resize(1);
  const std::int16_t last = std::min<std::int16_t>(COMPDATA::NumJctDeltas, static_cast<std::int16_t>(deltas.size() - 1));
  // The survivors go into a second vector, which leaves the one being walked, and the reference
  // into it, undisturbed.
  std::vector<JctDeltaData> kept{deltas[0]};
  for (std::int16_t i = 1; i <= last; ++i) {
    const JctDeltaData& d = deltas[static_cast<std::size_t>(i)];
    if (WORKMOD::GetJctIndex(std::abs(static_cast<int>(d.Jct1))) == 0 ||
        WORKMOD::GetJctIndex(std::abs(static_cast<int>(d.Jct2))) == 0) {
      continue;
    }
    kept.push_back(d);
  }
  deltas = std::move(kept);
  // The filler is not counted: three deltas with one dropped leave a size of 3 and a count of 2.
  COMPDATA::NumJctDeltas = static_cast<std::int16_t>(deltas.size() - 1);
}

void WriteGeneralSystemOutput(ui::ListBox& list) {
  const SysPropsData& sp = COMPDATA::SysProps;
  // Without a language object the English text is used as it stands.
  const auto label = [](const std::string& english) {
    return (GLOBAL::Language ? GLOBAL::Language->GetLangString(15, english) : english) + "= ";
  };
  list.addItem(" ");
  list.addItem(label("Atmospheric Pressure") + CommonStrings::VariantToText(sp.AtmPressure) + " " + sp.AtmPressureUnits);
  list.addItem(label("Gravitational Acceleration") + CommonStrings::VariantToText(sp.Gravity) +
               (sp.Gravity == 1.0f ? " g" : " g's"));
  list.addItem(label("Turbulent Flow Above Reynolds Number") + CommonStrings::VariantToText(sp.ReTransTurb));
  list.addItem(label("Laminar Flow Below Reynolds Number") + CommonStrings::VariantToText(sp.ReTransLam));
}

}  // namespace OUTPUT
