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

// ---- curve data register ----
#include <memory>

#include "model/curves/CRawDataManager.h"

namespace COMPDATA {

namespace {
std::unique_ptr<CRawDataManager>& RawDataManagerSlot() {
  static std::unique_ptr<CRawDataManager> manager;
  return manager;
}
}  // namespace

CRawDataManager& RawDataManager() {
  auto& slot = RawDataManagerSlot();
  if (!slot) slot = std::make_unique<CRawDataManager>();
  return *slot;
}

void ResetRawDataManager() { RawDataManagerSlot() = std::make_unique<CRawDataManager>(); }

}  // namespace COMPDATA
