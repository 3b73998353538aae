#pragma once
// CScenarioHost: what the model's data and windows ask of the model's scenario tree. The
// scenario manager installs a host that answers from COMPDATA::ScenarioManager; the default
// host answers as a model without a scenario manager.
#include <cstdint>
#include <string>

class CScenarioHost {
 public:
  virtual ~CScenarioHost() = default;

  // Whether the model has a scenario manager; the answers below hold only when it has one.
  virtual bool HasScenarioManager() const { return false; }
  virtual std::int16_t NumScenarios() const { return 0; }
  virtual std::int16_t CurrentNumber() const { return 0; }
  virtual std::string CurrentPathName() const { return std::string(); }
  // Whether the current scenario holds stored results.
  virtual bool CurrentHasDataAvailable() const { return false; }
  // The current scenario's cost-link output file name as the scenario holds it; "" when there is
  // no current scenario.
  virtual std::string CurrentKBaseOutputFileName() const { return std::string(); }
  // The current scenario's cost-link output file with its full path; "" when it names none or
  // there is no current scenario.
  virtual std::string CurrentKBaseOutputFileNameFullPath() const { return std::string(); }
  // The current scenario drops its stored results, with clearChildren its connected
  // descendants too.
  virtual void ClearCurrentArchive(bool /*clearChildren*/) const {}
  // A group was renamed: the scenarios' lists of applied fluid groups follow.
  virtual void ChangeScenariosOnGroupRename(const std::string& /*oldName*/, const std::string& /*newName*/) const {}
  // The current scenario takes its parent's database connections (levels 0 and 1) and connects
  // them.
  virtual void SetDBConnectsSameAsParent(int /*copyLevel*/) const {}
  // The working solution control takes a part of the parent scenario's (levels of
  // CScenario::SetSettingsSameAsParent).
  virtual void SetSettingsSameAsParent(int /*copyLevel*/) const {}
  // The current scenario takes the live objects' data into its record lines.
  virtual void UpdateCurrentScenario() const {}
  // The workspace background of the current scenario; baseColor, the base scenario's, for a
  // model without scenarios.
  virtual std::int32_t CurrentWorkspaceColor(std::int32_t baseColor) const { return baseColor; }
};

namespace COMPDATA {

// The host in use; the default host until another is installed.
const CScenarioHost& ScenarioHost();
// Installs a host (null restores the default). The caller keeps ownership.
void SetScenarioHost(const CScenarioHost* host);

}  // namespace COMPDATA
