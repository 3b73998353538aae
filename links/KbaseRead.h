#pragma once
// KbaseRead: the evaluated costs of the cost-estimating program's project brought back into the
// model. Each table row names the area and component of one linked pipe, pump, heat exchanger or
// tank; the read fills its material and installation costs, and the costs are then written as the
// current scenario's Kbase cost database file, connected to the model so that the cost model
// prices the linked objects from it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CancelForm;
namespace ui {
class Backend;
}

namespace Kbase {

struct ReadRow {
  std::int16_t Index = 0;    // in the pipe list or the junction list
  std::int16_t JctType = 0;  // junction rows
  std::string Object;        // number and name, without "P" or "J"
  std::string RangeSet;      // pipes: the range set name, or "NA" for a single item
  std::string MaterialData;  // pipes: material, size and type
  std::string Area, Component;
  std::string Material, Installation;  // whole numbers once read; empty before
};

struct ReadTables {
  std::vector<ReadRow> Pipes, Pumps, Exchangers, Tanks;
};

// The tables of the linked objects: pipes by number (one row per single item or per size of a
// range set), pumps with a pump list (one row per entry), heat exchangers, then tanks by type
// (reservoirs, assigned pressures, assigned flows, spray discharges).
ReadTables FillReadTables();

// Opens the project and, when evaluate, scans and evaluates it first; false (after saying why)
// when the project cannot be opened or evaluated. Remarks of the scan and the evaluation are
// shown in one list.
bool PrepareKbaseResults(bool evaluate, ui::Backend& backend);

// Reads every row's costs while the progress window is shown; missing areas and components are
// listed at the end. False (costs of the table being read cleared) when cancelled. Closes the
// project on every way out.
bool ReadKbaseDataIntoTables(ReadTables& tables, CancelForm& progress);

// What the writer is at ("Writing Pipe P7 (Suction)"), for the window to show.
using WritingShown = std::function<void(const std::string&)>;
// The text of the Kbase cost database file of the tables.
std::string KbaseCostDatabaseText(const ReadTables& tables, std::int32_t fileId, const std::string& scenarioPath,
                                  const WritingShown& writing = {});
// Writes the current scenario's Kbase cost database file, connects it to the model as a cost
// database and re-reads the cost databases; the file's full path ("" when there is no scenario).
std::string WriteKbaseCostDatabase(const ReadTables& tables, const WritingShown& writing = {});

}  // namespace Kbase
