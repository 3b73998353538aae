#pragma once
// CJctHost: what junctions and the curve data register ask of the rest of the model: the
// scenario tree, the number register, bookmarks, groups, goal seek, the pipes, the workspace
// and the preferences. The subsystem that owns each service installs a host that reaches it;
// the default host answers from the junction and pipe lists alone, with no scenarios beyond the
// base scenario and no workspace, so the model objects work on their own (tests, batch).
#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;

class CJctHost {
 public:
  virtual ~CJctHost() = default;

  // ---- scenarios ---------------------------------------------------------------------------
  virtual std::int16_t NumScenarios() const { return 1; }
  virtual std::int16_t CurrentNumber() const { return 1; }
  virtual std::string CurrentPathName() const { return "Base Scenario"; }
  virtual std::string ScenarioFullPath(std::int16_t position) const {
    return position == 1 ? CurrentPathName() : std::string();
  }
  // When only some scenarios are written: the scenario's new number, 0 when it is left out.
  virtual std::int16_t PrunedScenarioIndex(std::int16_t position) const { return position; }
  virtual bool IsScenarioADescendantOf(const std::string& /*path*/,
                                       const std::string& /*ancestor*/) const {
    return false;
  }
  // Index of the object's line in the scenario at a position; 0 or less when it has none.
  virtual std::int16_t FindScenarioArrayIndex(std::int16_t /*position*/, std::int16_t /*kind*/,
                                              std::int16_t /*number*/) const {
    return 0;
  }
  // Loads the scenario's version of the junction into the scratch junction and returns it.
  virtual CJctCommon* SetJctDataOrigin(std::int16_t /*position*/, std::int16_t /*number*/) {
    return nullptr;
  }
  // Registers the curve data references of every scenario's junction lines (0 all scenarios).
  virtual void SetRawDataRefForScenarios(std::int16_t /*position*/) {}
  virtual void ChangeScenarioJctPipe(std::int16_t /*kind*/, std::int16_t /*oldNumber*/,
                                     std::int16_t /*newNumber*/, const std::string& /*name*/,
                                     std::int16_t /*jctType*/) {}
  virtual void ChangeChildrenTags(std::int16_t /*kind*/, const std::string& /*path*/,
                                  std::int16_t /*oldNumber*/, std::int16_t /*newNumber*/,
                                  const std::string& /*name*/, std::int16_t /*jctType*/) {}

  // ---- number register, bookmarks, groups, goal seek ----------------------------------------
  virtual void ChangeTag(std::int16_t /*oldNumber*/, std::int16_t /*newNumber*/,
                         const std::string& /*path*/, std::int16_t /*index*/,
                         std::int16_t /*jctType*/) {}
  virtual bool IsTagUsedInAParentScenario(std::int16_t /*number*/) const { return false; }
  // The model's bookmarks and groups name a renumbered object (kind 1 junction, 2 pipe) by its
  // new number.
  virtual void ChangeBookmarkTag(std::int16_t oldNumber, std::int16_t newNumber, std::int16_t kind);
  virtual void ChangeGroupObjTag(std::int16_t kind, std::int16_t oldNumber, std::int16_t newNumber);
  // Goals and variables on the renumbered object follow it (the model's goal-seek data).
  virtual void ChangeGoalSeekObjTag(std::int16_t kind, std::int16_t oldNumber, std::int16_t newNumber);
  // Whether goal seek and control is available for the model (the main window's setting).
  virtual bool GoalSeekAvailable() const;
  // True when an applied goal-seek variable refers to the junction number with that parameter
  // type.
  virtual bool IsVrkVariableUsed(std::int16_t number, std::int16_t parameterType) const;

  // ---- junctions and pipes ---------------------------------------------------------------------
  // Index of the junction with the number in GLOBAL::JctList, 0 when none.
  virtual std::int16_t GetJctIndex(std::int16_t number) const;
  virtual CJctCommon* Jct(std::int16_t index) const;
  // Index of the pipe with the number (sign ignored) in GLOBAL::PipeList, 0 when none.
  virtual std::int16_t GetPipeIndex(std::int16_t pipeNumber) const;
  virtual std::int16_t NumPipes() const;
  // Number of the pipe at a list index, 0 when none.
  virtual std::int16_t PipeNumberAt(std::int16_t pipeIndex) const;
  // CPipe.UpdateJctTag on the pipe at the index: the pipe's end (sign <= 0 upstream) names the
  // junction. True when the pipe left another junction or is closed; false for an index outside
  // the pipe list.
  virtual bool UpdatePipeJctTag(std::int16_t pipeIndex, std::int16_t sign, std::int16_t jctNumber, std::int16_t jctIndex,
                                bool onlyUpdateTag);
  virtual std::string PipeClosedBy(std::int16_t /*pipeIndex*/) const { return std::string(); }
  // Flow area (ft2) and inside diameter (ft) of the pipe at an index by diameter kind; 0 for an
  // index outside the pipe list.
  virtual float PipeArea(std::int16_t pipeIndex, std::int16_t kind) const;
  virtual float PipeIDFeet(std::int16_t pipeIndex, std::int16_t kind) const;
  virtual std::string PipeIDUnits(std::int16_t pipeIndex) const;
  virtual bool IsHeatTransferModel() const { return false; }

  // ---- connected databases ---------------------------------------------------------------------
  // Index (from 1) of the connected database with the description (without regard to case),
  // 0 when none; whether a section of that database (11 costs, 15 energy costs) is in use.
  virtual std::int16_t FindCostDBIndex(const std::string& /*description*/) const { return 0; }
  virtual bool IsDBFieldConnected(std::int16_t /*dbIndex*/, std::int16_t /*section*/) const { return false; }

  // ---- preferences -----------------------------------------------------------------------------
  virtual std::string JctTypeName(std::int16_t jctType) const;

  // ---- workspace ---------------------------------------------------------------------------------
  // The workspace preferences of labels and their symbols.
  virtual std::int16_t ShowNameNumber() const;
  virtual bool UseFlowSymbols() const;
  virtual std::string InflowSymbol() const;
  virtual std::string OutflowSymbol() const;
  virtual bool UseClosedSymbols() const;
  virtual std::string ClosedJunctionSymbol() const;
  virtual std::int16_t JunctionLabelLocation() const;
  // Width in twips of the first toolbox image (the base icon width).
  virtual float ToolboxImageWidth() const { return 480.0f; }
  // The junction's icon size on a window (1 workspace), times the zoom when asked.
  virtual float GetJctIconSize(std::int16_t jctIndex, std::int16_t window, bool zoom) const;
  // Size in twips of a text in the workspace font; one screen pixel in twips.
  virtual float TextWidth(const std::string& text) const;
  virtual float TextHeight(const std::string& text) const;
  virtual float PixelTwips() const { return 15.0f; }
  virtual void SetWorkspaceLabelTag(std::int16_t /*labelIndex*/, const std::string& /*tag*/) {}
  virtual void RefreshModelStatus(std::int16_t /*kind*/, bool /*defined*/) {}
  virtual bool IsObjectStatusViewOn() const { return false; }
  virtual void ColorLabelsByStatus(std::int16_t /*labelIndex*/) {}
  // 0 extended-time simulation, 1 steady state: the main window's choice (steady without one).
  virtual std::int16_t AnalysisType() const;
  // The extended-time control's start time, and its time-simulation setting (1 when an
  // extended-time simulation is run).
  virtual double TransientStartTimeSeconds() const;
  virtual std::int16_t TimeSimulation() const;

  // ---- what pumps ask of the pipes, the system properties and the solver ----------------------
  // Fluid density (lbm/ft3) and head-to-pressure factor (psi/ft) of the pipe at an index; 0
  // until computed. Result flow of the pipe as mass flow in lbm/s.
  virtual float PipeDensity(std::int16_t pipeIndex) const;
  // The density entered for the pipe's fluid, in lbm/ft3; -1 when its units are not specified.
  virtual float PipeEnteredDensity(std::int16_t pipeIndex) const;
  virtual float PipeHToP(std::int16_t pipeIndex) const;
  virtual double PipeOutputFlow(std::int16_t pipeIndex) const;
  // The system properties' density in lbm/ft3, 0 when its units are not specified.
  virtual float SystemDensity() const;
  // Local over standard gravity (the system properties' gravity).
  virtual float GravityRatio() const;
  // 0 none, 1 slurry flag set, 2 or 3 a slurry feature active.
  virtual std::int16_t SlurryModelMode() const;
  // The setting that reports pump speed and impeller ratios for the reliability factor.
  virtual bool EnableReliabilityFactor() const { return false; }
  // The solver's fluid power (Btu/s) of the pump junction at an index.
  virtual double PumpFluidPower(std::int16_t /*jctIndex*/, bool /*runningSolver*/) const { return 0.0; }
};

namespace JunctionModel {

namespace detail {
// The host installed, the default one while none is: never null. Read inline by Host, which the
// junctions ask for many times per element of a run's set-up.
extern CJctHost* currentHost;
}  // namespace detail

// The host in use; the default host until another is installed.
inline CJctHost& Host() { return *detail::currentHost; }
// Installs a host (null restores the default). The caller keeps ownership.
void SetHost(CJctHost* host);

}  // namespace JunctionModel
