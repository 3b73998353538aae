/*
 * Answers questions junction code puts to the rest of the model by reading or updating the global
 * lists, managers and preferences directly. Calls arrive through JunctionModel::Host(), which
 * follows one shared pointer to the installed host, so an override in a derived host also changes
 * the results of base methods that call it. Pipe indices count from 1, and a lookup that finds
 * nothing yields a neutral value rather than an error. The object keeps no state of its own;
 * results follow the globals at the time of the call.
 */
#include "model/junctions/CJctHost.h"

#include "common/CBookmark.h"
#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypes.h"
#include "model/optimization/CvrkManager.h"
#include "model/pipes/CPipe.h"

#include <algorithm>

std::int16_t CJctHost::GetJctIndex(std::int16_t number) const { return WORKMOD::GetJctIndex(number); }

bool CJctHost::GoalSeekAvailable() const {
  // Without a main window, as in a batch run, the answer is false; with one, only the value 1
  // grants access.
  const CMainWindow* main = CMainWindow::Current();
  return main != nullptr && main->vrkAccess == 1;
}

bool CJctHost::IsVrkVariableUsed(std::int16_t number, std::int16_t parameterType) const {
  return GLOBAL::VrkManager.GetVarIndexForJunction(number, parameterType) > 0;
}

void CJctHost::ChangeGoalSeekObjTag(std::int16_t kind, std::int16_t oldNumber, std::int16_t newNumber) {
  GLOBAL::VrkManager.ChangeObjTag(kind, oldNumber, newNumber);
}

void CJctHost::ChangeBookmarkTag(std::int16_t oldNumber, std::int16_t newNumber, std::int16_t kind) {
  COMPDATA::Bookmarks.ChangeBookmarkTag(oldNumber, newNumber, kind);
}

void CJctHost::ChangeGroupObjTag(std::int16_t kind, std::int16_t oldNumber, std::int16_t newNumber) {
  COMPDATA::GroupManager.ChangeObjTag(kind, oldNumber, newNumber);
}

CJctCommon* CJctHost::Jct(std::int16_t index) const {
  // Index 0 passes this check, unlike in the pipe lookups, so the caller gets whatever slot 0
  // holds and must still test for null.
  if (index < 0 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

std::int16_t CJctHost::NumPipes() const {
  // Slot 0 is not counted as a pipe. The empty test comes first because size() is unsigned, and 0
  // - 1 would wrap to a huge count.
  const auto listed = GLOBAL::PipeList.empty() ? 0 : GLOBAL::PipeList.size() - 1;
  // The smaller of the list and the model's count wins, with a negative count taken as 0. A list
  // of 6 slots with GLOBAL::NumPipes at 8 gives 5; with 3 it gives 3. Index checks against this
  // result therefore stay inside the list.
  return static_cast<std::int16_t>(std::min<std::size_t>(listed, static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumPipes, 0))));
}

float CJctHost::PipeArea(std::int16_t pipeIndex, std::int16_t kind) const {
  if (pipeIndex < 1 || pipeIndex > NumPipes()) return 0.0f;
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  // A slot within range may still be null, so the pointer is tested as well as the index.
  return pipe ? static_cast<float>(pipe->Area(kind)) : 0.0f;
}

float CJctHost::PipeIDFeet(std::int16_t pipeIndex, std::int16_t kind) const {
  if (pipeIndex < 1 || pipeIndex > NumPipes()) return 0.0f;
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  return pipe ? static_cast<float>(pipe->IDFeet(kind)) : 0.0f;
}

std::string CJctHost::PipeIDUnits(std::int16_t pipeIndex) const {
  if (pipeIndex < 1 || pipeIndex > NumPipes()) return "None";
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  return pipe ? pipe->IDUnits() : std::string("None");
}

bool CJctHost::UpdatePipeJctTag(std::int16_t pipeIndex, std::int16_t sign, std::int16_t jctNumber, std::int16_t jctIndex,
                                bool onlyUpdateTag) {
  if (pipeIndex < 1 || pipeIndex > NumPipes()) return false;
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  // False also covers an empty slot, so it does not prove that the pipe was updated.
  return pipe && pipe->UpdateJctTag(sign, jctNumber, jctIndex, onlyUpdateTag) != 0;
}

std::int16_t CJctHost::GetPipeIndex(std::int16_t pipeNumber) const { return WORKMOD::GetPipeIndex(pipeNumber); }

std::int16_t CJctHost::PipeNumberAt(std::int16_t pipeIndex) const {
  if (pipeIndex < 1 || pipeIndex > NumPipes()) return 0;
  const auto& pipe = GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)];
  return pipe ? pipe->Number() : 0;
}

std::string CJctHost::JctTypeName(std::int16_t jctType) const { return JctTypes::DisplayName(jctType); }

std::int16_t CJctHost::AnalysisType() const {
  const CMainWindow* main = CMainWindow::Current();
  // Only an existing window that reports 0 gives 0; every other value becomes 1.
  return main && main->AnalysisType() == 0 ? std::int16_t{0} : std::int16_t{1};
}

double CJctHost::TransientStartTimeSeconds() const { return COMPDATA::TransientControl.StartTimeSec; }

// Inverts AnalysisType() through the virtual call, so a host that overrides that method gets a
// matching answer here.
std::int16_t CJctHost::TimeSimulation() const { return AnalysisType() == 0 ? std::int16_t{1} : std::int16_t{0}; }

float CJctHost::GetJctIconSize(std::int16_t jctIndex, std::int16_t /*window*/, bool /*zoom*/) const {
  if (const CJctCommon* jct = Jct(jctIndex)) return jct->JctIconSize();
  // With no junction at the index, the preference acts as a percentage of the toolbox image: a
  // size of 50 on the default 480 twips gives 240.
  return ToolboxImageWidth() * 0.01f * static_cast<float>(COMPDATA::WorkspacePrefs.JunctionSize);
}

std::int16_t CJctHost::ShowNameNumber() const { return COMPDATA::WorkspacePrefs.ShowNameNum; }
bool CJctHost::UseFlowSymbols() const { return COMPDATA::WorkspacePrefs.UseFlowSymbols != 0; }
std::string CJctHost::InflowSymbol() const { return std::string(1, COMPDATA::WorkspacePrefs.FlowSymbols[0]); }
std::string CJctHost::OutflowSymbol() const { return std::string(1, COMPDATA::WorkspacePrefs.FlowSymbols[1]); }
bool CJctHost::UseClosedSymbols() const { return COMPDATA::WorkspacePrefs.UseClosedSymbols != 0; }
std::string CJctHost::ClosedJunctionSymbol() const { return std::string(1, COMPDATA::WorkspacePrefs.ClosedSymbols[1]); }
std::int16_t CJctHost::JunctionLabelLocation() const { return COMPDATA::WorkspacePrefs.JunctionLabelLocation; }

// A point is 20 twips, so half the font size is 10 twips per point. "AB\nCDE" at size 10 has a
// longest line of 3 characters and measures 300 twips.
float CJctHost::TextWidth(const std::string& text) const {
  // Without a drawing surface: an average character width of half the font size.
  std::size_t longest = 0;
  std::size_t current = 0;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      current = 0;
    } else {
      longest = std::max(longest, ++current);
    }
  }
  return static_cast<float>(longest) * COMPDATA::WorkspacePrefs.LabelFontSize * 10.0f;
}

float CJctHost::TextHeight(const std::string& text) const {
  // Only '\n' adds a line, so "\r\n" counts once, empty text is one line high and a trailing
  // newline adds another. Two lines at size 10 give 480 twips.
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  return static_cast<float>(lines) * COMPDATA::WorkspacePrefs.LabelFontSize * 24.0f;
}

namespace JunctionModel {

namespace {
// Constant-initialized, as the pointer to it: a host is asked for before any dynamic
// initialization has run.
constinit CJctHost defaultHost;
}  // namespace

namespace detail {
constinit CJctHost* currentHost = &defaultHost;
}  // namespace detail

// Only the pointer is stored, so an installed host must outlive its use; call this with null
// before destroying it.
void SetHost(CJctHost* host) { detail::currentHost = host ? host : &defaultHost; }

}  // namespace JunctionModel

namespace {
// The model's pipe at an index, or null.
const CPipe* HostModelPipe(std::int16_t pipeIndex) {
  // Bounded by the list size alone, not by NumPipes(): with 6 slots and a model count of 3, index
  // 5 is still looked up here, while PipeArea returns 0 for it.
  if (pipeIndex < 1 || pipeIndex >= static_cast<std::int16_t>(GLOBAL::PipeList.size())) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(pipeIndex)].get();
}
}  // namespace

float CJctHost::PipeDensity(std::int16_t pipeIndex) const {
  const CPipe* pipe = HostModelPipe(pipeIndex);
  return pipe ? pipe->rho() : 0.0f;
}

float CJctHost::PipeEnteredDensity(std::int16_t pipeIndex) const {
  const CPipe* pipe = HostModelPipe(pipeIndex);
  // -1 stands for a missing pipe as well as unspecified units, and the units are tested before
  // they are used for the conversion factor.
  if (pipe == nullptr || !CommonStrings::IsTextSpecified(pipe->FluidDensityUnits)) return -1.0f;
  return pipe->FluidDensity * Units::DensityToLbmPerFt3Factor(pipe->FluidDensityUnits);
}

float CJctHost::PipeHToP(std::int16_t pipeIndex) const {
  const CPipe* pipe = HostModelPipe(pipeIndex);
  return pipe ? pipe->HToP() : 0.0f;
}

double CJctHost::PipeOutputFlow(std::int16_t pipeIndex) const {
  const CPipe* pipe = HostModelPipe(pipeIndex);
  return pipe ? pipe->OutputFlowPipe : 0.0;
}

float CJctHost::SystemDensity() const {
  const SysPropsData& sys = COMPDATA::SysProps;
  // Unspecified units give 0 here, not the -1 of PipeEnteredDensity, so callers cannot share one
  // test for both.
  if (!CommonStrings::IsTextSpecified(sys.FluidDensityUnits)) return 0.0f;
  return sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
}

float CJctHost::GravityRatio() const { return COMPDATA::SysProps.Gravity; }

std::int16_t CJctHost::SlurryModelMode() const { return WORKMOD::GetSlurryModelMode(); }
