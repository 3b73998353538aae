/*
 * Defines the one instance of each shared record declared extern in the header; the parameter
 * lists start empty and must be filled before a parameter number can index them.
 */
#include "files/COMPDATA.h"

namespace COMPDATA {

InputPrefsData InputPrefs;
SysPropsData SysProps;

std::vector<COutputParam> PipeOutputParams;
std::vector<COutputParam> JctOutputParams;
std::vector<COutputParam> JctTransientParams;
std::vector<COutputParam> PumpSummaryParams;
std::vector<COutputParam> HeatExchangerSummaryParams;
std::vector<COutputParam> ValveSummaryParams;
std::vector<COutputParam> ReservoirSummaryParams;
std::vector<COutputParam> OptPipeOutputParams;
std::vector<COutputParam> CostReportParams;
std::vector<COutputParam> PipeHeatTransferParams;
std::vector<COutputParam> SlurryParams;

}  // namespace COMPDATA

// ---- pipes ----
#include "common/CTagRegister.h"

namespace COMPDATA {

WorkspacePrefsData WorkspacePrefs;
// The header only forward-declares CTagRegister, so creating it here needs the full type.
std::unique_ptr<CTagRegister> PipeTagRegister = std::make_unique<CTagRegister>();

}  // namespace COMPDATA
