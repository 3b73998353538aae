#include "files/COMPDATA.h"

#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"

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

// ---- fluids of the model ----
SysPropsData::SysPropsData() : Fluids(1), ViscosityModel(std::make_unique<CViscosityModel>()) {}
SysPropsData::~SysPropsData() = default;
SysPropsData::SysPropsData(SysPropsData&&) noexcept = default;
SysPropsData& SysPropsData::operator=(SysPropsData&&) noexcept = default;

std::int16_t SysPropsData::AddFluid(std::unique_ptr<CFluid> fluid) {
  if (Fluids.empty()) Fluids.resize(1);
  Fluids.resize(static_cast<std::size_t>(NumFluids) + 1);
  Fluids.push_back(std::move(fluid));
  ++NumFluids;
  return NumFluids;
}

CFluid* SysPropsData::Fluid(int index) const {
  if (index < 1 || index > NumFluids || index >= static_cast<int>(Fluids.size())) return nullptr;
  return Fluids[static_cast<std::size_t>(index)].get();
}

// ---- connected databases ----
#include "model/database/CDatabaseObject.h"

namespace COMPDATA {

namespace {
std::vector<std::unique_ptr<CDatabaseObject>> FirstConnection() {
  std::vector<std::unique_ptr<CDatabaseObject>> list(2);
  list[1] = std::make_unique<CDatabaseObject>();
  return list;
}
}  // namespace

std::vector<std::unique_ptr<CDatabaseObject>> DatabaseConnections = FirstConnection();

std::int16_t NumDatabaseConnections() {
  return DatabaseConnections.empty() ? 0 : static_cast<std::int16_t>(DatabaseConnections.size() - 1);
}

CDatabaseObject* DatabaseConnection(int index) {
  if (index < 1 || index >= static_cast<int>(DatabaseConnections.size())) return nullptr;
  return DatabaseConnections[static_cast<std::size_t>(index)].get();
}

}  // namespace COMPDATA

// ---- groups ----
#include "workspace/CGroupManager.h"

namespace COMPDATA {

CGroupManager GroupManager;

}  // namespace COMPDATA
