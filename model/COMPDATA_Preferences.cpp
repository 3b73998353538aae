/*
 * Resets run switches and general preferences to their starting values, and holds the output
 * control record with its catalogue lookup. The resets write straight into shared variables, so a
 * later caller sees them at once.
 */
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/CAutoSave.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

// The list is kept by hand: a run flag not assigned here keeps its value from the model before.
void ResetRunFlags() {
  TeeLossType = 2;
  GLOBAL::ForceUpdateConnections = 0;
  WORKMOD::EnableZavuzFeatures = false;
  GLOBAL::UseOldZavuzProps = false;
  GLOBAL::EnableTevrinConstraints = false;
  GLOBAL::HideAllAnnotations = false;
  GLOBAL::AlwaysCenterOwner = false;
  GLOBAL::WorkspaceScaleFactor = 1;
  GLOBAL::EnableReliabilityFactor = false;
  GLOBAL::UserMinFlowSplitTee = -1.0;
  GLOBAL::UseStaticPressureAtDeadTee = 0;
  GLOBAL::MinNormalValue = 1e-8;
  GLOBAL::CostDebugStartIter = -1;
  GLOBAL::CostDebugEndIter = -1;
}

// With -1 a running autosave goes on; any other value stops it before the preferences are
// replaced, which happens in both cases.
void SetAutoSaveDefaults(std::int16_t keepRunning) {
  if (keepRunning != -1 && GLOBAL::AutoSave) GLOBAL::AutoSave->StopAutoSave();
  GeneralPrefs = GeneralPrefsData{};
}

}  // namespace COMPDATA

namespace COMPDATA {

OutputControlData OutputControl;
// One element exists from the start although the count is 0, so size and count differ.
std::vector<JctDeltaData> JctDeltas(1);
std::int16_t NumJctDeltas = 0;

// Hands out the catalogue itself, not a copy. A kind without its own case falls through to the
// slurry catalogue, so a new table kind needs a case here.
const std::vector<COutputParam>& OutputParamsOfTable(int table) {
  switch (table) {
    case OutputControlData::Pipes: return PipeOutputParams;
    case OutputControlData::Junctions: return JctOutputParams;
    case OutputControlData::PumpSummary: return PumpSummaryParams;
    case OutputControlData::ValveSummary: return ValveSummaryParams;
    case OutputControlData::HeatExchangerSummary: return HeatExchangerSummaryParams;
    case OutputControlData::ReservoirSummary: return ReservoirSummaryParams;
    case OutputControlData::OptimizedPipes: return OptPipeOutputParams;
    case OutputControlData::CostReport: return CostReportParams;
    case OutputControlData::PipeHeatTransfer: return PipeHeatTransferParams;
    case OutputControlData::PipeTransient: return PipeTransientParams;
    case OutputControlData::JctTransient: return JctTransientParams;
    case OutputControlData::PumpTransient: return PumpTransientParams;
    case OutputControlData::ValveTransient: return ValveTransientParams;
    case OutputControlData::HexTransient: return HeatExchangerTransientParams;
    case OutputControlData::ReservoirTransient: return ReservoirTransientParams;
    case OutputControlData::SlurryTransient: return SlurryTransientParams;
    default: return SlurryParams;
  }
}

}  // namespace COMPDATA
