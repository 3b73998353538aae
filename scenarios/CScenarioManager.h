#pragma once
// CScenarioManager: the model's scenario tree (so far the base scenario only), the
// "[SCENARIO MANAGER]" block of the model file with every scenario's pipe and junction
// sections, and the move of record lines between the current scenario and the live pipe and
// junction objects.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenarios/CScenario.h"

namespace READMOD {
class KeywordFile;
}

class CScenarioManager {
 public:
  CScenarioManager();

  std::int16_t NumScenarios() const { return static_cast<std::int16_t>(scenarios_.size() - 1); }
  // Scenario 1..NumScenarios (1 is the base scenario); null outside.
  CScenario* Scenario(std::int16_t index) const;
  std::int16_t CurrentNumber() const { return current_; }
  std::string CurrentPathName() const;
  CScenario* ActiveScenario() const { return Scenario(current_); }
  // The index of the scenario with that full path (exact); 0 when there is none.
  std::int16_t GetScenarioIndex(const std::string& path) const;
  // The scenario active when the model was saved ("Starting Scenario").
  std::int16_t InitialScenarioNum = 1;

  // Removes every scenario (the tree is empty until scenarios are added or read).
  void ClearAllScenarios();
  // Appends a scenario; false when one with the same path exists.
  bool AddScenario(const std::string& name, const std::string& parent, const std::string& notes,
                   std::int16_t disconnected, std::int16_t includeInBatch);

  // Writes the live pipes and junctions back into the current scenario's lines.
  void UpdateCurrentScenario();
  // Makes the scenario of the path current and builds its pipes and junctions from its lines.
  // "" on success, else what failed.
  std::string SetScenario(const std::string& path);

  // The block lines after the "[SCENARIO MANAGER]" heading and every scenario's sections.
  void SaveScenarioManager(std::string& out, bool saveLastScenario);
  void WriteScenarioToFile(std::string& out, std::int16_t scenarioIndex, std::int16_t scenarioNum) const;
  // Reads the block from the loaded section table; message empty on success.
  void ScenarioManagerRead(std::int32_t productCode, float fileVersion, bool allRequired,
                           std::string& message);
  // Reads every scenario's junction and pipe sections: 0, or -1 with message naming what failed.
  std::int16_t ReadAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode,
                                float fileVersion, std::string& message);
  // Reads a scenario's archive sections after its pipe section; a missing or damaged section
  // that the results need leaves the scenario without stored results.
  void ReadScenarioArchives(READMOD::KeywordFile& file, std::int16_t scenarioIndex);
  // The scenario sections of a sibling product's file (scenarios of full record lines): 0, or -1
  // when a section is missing.
  std::int16_t ReadAndConvertAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion);
  // Clears time-series file names that more than one scenario holds.
  void ClearDuplicateOutFiles();
  // Deletes the time-series files of the scenarios whose data is not marked saved.
  void DeleteAllUnSavedOutFiles();

  // The merged curve-data set of a scenario's record line and its parent's, as
  // ScenarioRawData::BuildRawDataScenarioData.
  static std::string BuildRawDataScenarioData(int actionType, std::int32_t& ownPosition, const std::string& ownLine,
                                              std::int32_t& parentPosition, const std::string& parentLine,
                                              int delimiterCode, int& origin, std::int32_t& dataSource,
                                              const std::string& scenarioName);

  // The current scenario's archived results: stored from the objects, restored into them.
  bool DoesCurrentHaveDataAvailable() const;
  // The current scenario drops its stored results; with clearChildren so does every descendant
  // that is not disconnected (a disconnected one keeps its results). Nothing without a current
  // scenario.
  void ClearCurrentArchive(bool clearChildren);
  void ArchiveOutput(bool createNewSet);
  void UnarchiveOutput(std::int16_t setNumber);
  // No scenario is marked as included in a batch.
  void ClearBatchFlag();
  // The current scenario's stored results set up in the solver and shown; set-up problems are
  // reported and the stored results cleared.
  void ShowStoredResults();

  // How the multiple-scenario output names a scenario: 0 its name only, 1 its full path.
  std::int16_t MSOutputNameFormat = 0;
  // The name of a scenario as the multiple-scenario output shows it; "" for no such scenario.
  std::string MSOutputDisplayName(std::int16_t index) const;
  // The scenarios chosen for the multiple-scenario output, entries 1..NumMSOutputScenarios in
  // display order, with per entry why its results could not be shown (0 shown, 1 the time-series
  // file did not open, 2 to 5 the file's steps, output frequency, start time or time step differ
  // from the current run, any other code an incompatible file). Out of range: index 0, error 0.
  std::int16_t NumMSOutputScenarios() const { return static_cast<std::int16_t>(msOutputOrder_.size() - 1); }
  std::int16_t MSOutputScenarioIndex(std::int16_t order) const;
  std::int32_t MSOutputScenarioError(std::int16_t order) const;
  void SetMSOutputScenarioError(std::int16_t order, std::int32_t code);
  // The entry's row colour (white outside the list) and the first entry of a scenario (0 when
  // it is not listed).
  std::int32_t MSOutputScenarioColor(std::int16_t order) const;
  std::int16_t GetMSOutputScenarioOrderNumber(std::int16_t scenarioIndex) const;
  // Appends a scenario with its colour to the list (after emptying it with clearFirst); an index
  // that names no scenario adds nothing.
  void AddOutputScenario(std::int16_t scenarioIndex, std::int32_t colour, bool clearFirst = false);
  void ClearOutputScenarios() { AddOutputScenario(0, 0, true); }
  // Every scenario's own junction deltas follow a renumbered junction.
  void ChangeJctDeltaTags(std::int16_t oldNumber, std::int16_t newNumber);
  // Where the current scenario's results stand among those shown: 0 first, 1 in the order
  // listed, 2 both.
  std::int16_t MSOutputDispCurrent = 1;
  // The selection list that the scenario chooser is seeded with and returns.
  void ClearSelectedScenarios() { selected_.clear(); }
  void AddToSelectedScenarios(std::int16_t number) { selected_.push_back(number); }
  std::int16_t NumberOfSelectedScenarios() const { return static_cast<std::int16_t>(selected_.size()); }
  std::int16_t SelectedScenarios(std::int16_t i) const {
    return i >= 1 && i <= NumberOfSelectedScenarios() ? selected_[static_cast<std::size_t>(i - 1)] : 0;
  }

 private:
  std::vector<std::unique_ptr<CScenario>> scenarios_;  // slot 0 unused
  std::vector<std::int16_t> selected_;
  std::vector<std::int16_t> msOutputOrder_{0};           // slot 0 unused
  std::vector<std::int32_t> msOutputErrors_{0};
  std::vector<std::int32_t> msOutputColors_{0};
  std::int16_t current_ = 1;
};

namespace COMPDATA {
// The model's scenario manager; made with the model objects (WORKMOD::InitializeProjectObjects).
extern std::unique_ptr<CScenarioManager> ScenarioManager;
}  // namespace COMPDATA
