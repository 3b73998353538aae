#pragma once
// OUTPUT: the output parameter catalogue and the lists of the output control record by output
// table kind.
#include <cstdint>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/COutputParam.h"

namespace OUTPUT {

// Output table kinds (catalogues, lists of the output control record, row maps, grids).
enum OutputKind : std::int32_t {
  kJunctionTable = 1, kPipeTable = 2, kOptPipeTable = 12, kPumpTable = 21, kHexTable = 22,
  kValveTable = 23, kCostReportTable = 24, kPipeHeatTransferTable = 25, kReservoirTable = 26,
  kSlurryTable = 27, kPipeTransientTable = 31, kJctTransientTable = 32, kPumpTransientTable = 33,
  kHexTransientTable = 34, kValveTransientTable = 35, kReservoirTransientTable = 36,
  kSlurryTransientTable = 38
};

// Builds the whole catalogue: the ten result tables and the seven time-series tables, every
// entry anew (reads GLOBAL::EnableReliabilityFactor).
void InitOutputParams();
// The catalogue of an output table kind (1-based by id, slot 0 unused); null for other kinds.
std::vector<COutputParam>* OutputParamsOfKind(std::int32_t kind);
// The entry of an id in a kind's catalogue; null for another kind or an id outside it.
COutputParam* FindOutputParam(std::int32_t kind, std::int32_t id);
// The output control record's list of an output table kind; null for other kinds.
OutputControlData::ChosenParams* OutputListOfKind(std::int32_t kind);

// DisplayStatus from a list: listed entries 1 (2 when listed more than once), others 0; entries
// at -1 stay.
void MarkSelectedParams(std::vector<COutputParam>& catalogue, std::int16_t size,
                        const OutputControlData::ChosenParams& list, std::int16_t count);
// The same marks, as the lists' editors call them after changing a list.
inline void HideAllOutputParams(std::vector<COutputParam>& catalogue, std::int16_t size,
                                const OutputControlData::ChosenParams& list, std::int16_t count) {
  MarkSelectedParams(catalogue, size, list, count);
}
// Selected False on every entry of the kind's catalogue.
void ClearSelectedParams(std::int32_t kind);
// Closes gaps in the default places: 1, 3, 7 become 1, 2, 3.
void CompactAppDefaultOrder(std::int16_t size, std::vector<COutputParam>& catalogue);

// The analysis title of a new model.
std::string GetModelTitleText();

}  // namespace OUTPUT
