#pragma once
// COMPDATA: the model's shared records and catalogues.
#include <vector>

#include "output/COutputParam.h"

namespace COMPDATA {

// ---- output parameter catalogues ----
// 1-based lists (slot 0 unused) indexed by the parameter numbers of the output control record;
// filled when the catalogue is built.
extern std::vector<COutputParam> PipeOutputParams;            // 155 entries
extern std::vector<COutputParam> JctOutputParams;             // 63
extern std::vector<COutputParam> JctTransientParams;          // 63
extern std::vector<COutputParam> PumpSummaryParams;           // 41
extern std::vector<COutputParam> HeatExchangerSummaryParams;  // 22
extern std::vector<COutputParam> ValveSummaryParams;          // 21
extern std::vector<COutputParam> ReservoirSummaryParams;      // 12
extern std::vector<COutputParam> OptPipeOutputParams;         // 16
extern std::vector<COutputParam> CostReportParams;            // 23
extern std::vector<COutputParam> PipeHeatTransferParams;      // 20
extern std::vector<COutputParam> SlurryParams;                // 49

}  // namespace COMPDATA
