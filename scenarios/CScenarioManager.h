#pragma once
// CScenarioManager: the model's scenario tree under the base scenario, the parent data that a
// child's own lines are laid over, the "[SCENARIO MANAGER]" block of the model file with every
// scenario's sections, and the move of record lines between the current scenario and the live
// pipe and junction objects.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scenarios/CScenario.h"

class CJctCommon;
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
  // The scenario that was current before the last change of scenario ("" for none).
  std::string PreviousPathName;
  // Depth of the current scenario: the number of "/" in its path.
  std::int16_t Generation() const;

  // ---- the tree ----
  // Position of the disconnect tag " (*)" when it ends the name (1-based), else 0.
  static std::int32_t FindDisconnectTagInName(const std::string& name);
  // True when the scenario of the first path lies below the one of the second.
  bool IsScenarioADescendantOf(const std::string& path, const std::string& checkPath) const;
  // Steps up from a scenario (1 parent, 2 grandparent ...); "" and 0 when a step fails.
  void GetScenarioAncestor(std::int16_t refIndex, std::int16_t position, std::string& ancestorPath,
                           std::int16_t& ancestorIndex) const;
  // True when the previous scenario still exists (a stale previous path is forgotten).
  bool LastScenarioExists();
  // Empties the list and fills it with every scenario, depth first from the base scenario (each
  // after its parent and before its parent's next sibling), by name or by full path.
  void LoadScenariosIntoList(ui::ListControl& list, bool byName) const;
  // The name under which a new or copied scenario goes under a parent: "Name", "Name(2)" ...,
  // the disconnect tag kept at the end.
  std::string MakeUniqueScenarioName(const std::string& name, const std::string& parentPath) const;
  // Copies a scenario (by positive index with its own lines, by negated index without them and
  // named newName) under a parent, with its descendants when includeChildren; the new index, 0
  // when none was added.
  std::int16_t CloneScenario(std::int16_t childIndex, const std::string& newParentPath, bool includeChildren,
                             const std::string& newName);
  // Gives a scenario another name; its sub-tree moves to the new paths. True when refused (the
  // index is out of range, the name empty or unchanged, or the path in use).
  bool RenameScenario(std::int16_t index, const std::string& newName, bool forceRename);
  // Removes one scenario (its descendants are the caller's to remove first).
  void DeleteScenario(const std::string& path);
  // Exchanges two list entries (display order among siblings).
  void SwitchScenarioOrder(std::int16_t first, std::int16_t second);
  // Moves a scenario up under its grandparent with its own lines rebuilt as differences from it.
  void PromoteChild(std::int16_t childIndex);
  // Rebuilds a scenario's own lines as differences from another scenario (0: full lines) and
  // makes it that scenario's child.
  void ResetDataAsChildOf(std::int16_t scenarioIndex, std::int16_t newParentIndex);

  // Every descendant of the scenario of the path follows a renumbered object, or drops its own
  // lines of an object deleted there.
  void ChangeChildrenTags(std::int16_t objType, const std::string& path, std::int16_t oldTag, std::int16_t newTag,
                          const std::string& objName, std::int16_t jctType);
  void RemoveChildrenTags(std::int16_t objType, const std::string& path, std::int16_t objTag);

  // ---- data lines and inheritance ----
  // Actions: 1 merge an own line over the parent's full line, 2 build the own line of a full
  // line (empty when nothing differs), 3 compare, 4 merge recording each value's scenario on the
  // scratch pipe or template junction.
  static std::string BuildPipeScenarioData(int actionType, const std::string& parentString,
                                           const std::string& scenarioString, const std::string& scenarioName,
                                           bool convertingData, std::int32_t origFileAppNum, float origFileVer);
  static std::string BuildJctScenarioData(int actionType, const std::string& parentString,
                                          const std::string& scenarioString, const std::string& scenarioName);
  // The parent data: the merged full lines of the scenario's ancestors (with its own lines when
  // buildDataForThisScenario).
  void BuildParentData(std::int16_t scenarioIndex, bool buildDataForThisScenario);
  std::int16_t NumParentPipes() const { return static_cast<std::int16_t>(parentPipes_.Tags.size() - 1); }
  std::int16_t NumParentJcts() const { return static_cast<std::int16_t>(parentJcts_.Tags.size() - 1); }
  std::int16_t FindParentArrayIndex(std::int16_t objType, std::int16_t objTag) const;
  void GetParentPipeInfo(std::int16_t index, std::int16_t& tag, std::string& line) const;
  void GetParentJctInfo(std::int16_t index, std::int16_t& tag, std::string& line) const;
  // Resolves one object as the scenario sees it into the scratch pipe (slot 0) or a scratch
  // junction, with the scenario that set each value.
  void SetPipeDataOrigin(std::int16_t scenarioIndex, std::int16_t pipeNumber);
  // The junction is resolved into a scratch junction of the manager's (the template junction
  // that new junctions start from stays as it is), which is returned; null when the scenario
  // holds no such junction.
  CJctCommon* SetJctDataOrigin(std::int16_t scenarioIndex, std::int16_t jctNumber);
  // Registers the curve-data references of the junctions of one scenario (0: every scenario) as
  // each junction stands in that scenario.
  void SetRawDataRefForScenarios(std::int16_t scenarioIndex);
  // The full pipe and junction lines of a scenario: its ancestors' lines with its own laid over.
  void GetFullLines(std::int16_t scenarioIndex, std::vector<std::string>& pipes, std::vector<std::string>& jcts);
  // Stores full lines into a scenario as its own lines: whole for the base or a disconnected
  // scenario, else the differences from its ancestors with deletion marks.
  void StoreFullLines(std::int16_t scenarioIndex, const std::vector<std::string>& pipes,
                      const std::vector<std::string>& jcts);
  // The scenario's sections refused when read: a parent that names no scenario, a loop in the
  // tree, or an own line of a child for an object its ancestors do not hold that is no full
  // line. "" when the tree is sound.
  std::string CheckScenarioTree();
  // The scenario active when the model was saved ("Starting Scenario").
  std::int16_t InitialScenarioNum = 1;

  // Removes every scenario (the tree is empty until scenarios are added or read).
  void ClearAllScenarios();
  // Appends a scenario; false when one with the same path exists.
  bool AddScenario(const std::string& name, const std::string& parent, const std::string& notes,
                   std::int16_t disconnected, std::int16_t includeInBatch);

  // Writes the live pipes and junctions back into the current scenario's lines.
  void UpdateCurrentScenario();
  // Makes the scenario of the path current and builds its pipes and junctions from its merged
  // lines. "" on success, "False" for no such scenario, else what failed.
  std::string SetScenario(const std::string& path);
  // The user's switch: the working model is stored into the current scenario first, then the
  // scenario of the path is loaded ("" on success, else what failed; on failure the previous
  // scenario, or the base scenario, is loaded again).
  std::string LoadNewScenario(const std::string& path);
  // Makes a disconnected child of the current scenario that holds the results of the last run as
  // its input (optimum pipe sizes, solved goal-seek values, final junction values) in full lines
  // of its own; the current scenario stays current with its input. newName gets the disconnect
  // tag and becomes the name given. The new scenario's index, 0 when none was made.
  std::int16_t MakeDisconnectedScenario(std::string& newName);
  // The record lines of the working pipes and junctions.
  static void WorkingModelLines(std::vector<std::string>& pipes, std::vector<std::string>& jcts);

  // The block lines after the "[SCENARIO MANAGER]" heading and every scenario's sections.
  void SaveScenarioManager(std::string& out, bool saveLastScenario);
  void WriteScenarioToFile(std::string& out, std::int16_t scenarioIndex, std::int16_t scenarioNum) const;
  // The block lines and sections of one scenario, with its descendants when includeChildren, as a
  // model of its own: the scenario is written as the root with its full lines, the paths below it
  // shortened to start from it. The tree itself is left as it was.
  void WriteScenariosStartingAt(std::string& out, std::int16_t startIndex, bool includeChildren);
  // Scenarios a model may hold: their indexes are 16-bit.
  static constexpr std::int32_t kMaxScenarios = 32000;
  // Reads the block from the loaded section table; message empty on success. A scenario count
  // that is present but no number or not from 1 to kMaxScenarios sets the message and reads
  // nothing.
  void ScenarioManagerRead(std::int32_t productCode, float fileVersion, bool allRequired,
                           std::string& message);
  // Reads every scenario's junction and pipe sections: 0, or -1 with message naming what failed.
  // Each scenario's records are built from its lines and its ancestors', except those of
  // loadedNext, a scenario the caller loads (SetScenario) before anything reads its records.
  // notRead, when given, gets a text for each scenario of a file of this program and version
  // whose settings sections were not all read (a heading among them that is none of the
  // scenario's, or the base scenario's settings missing beside its other sections): the scenario
  // then takes its defaults there, which the caller tells the user.
  std::int16_t ReadAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode,
                                float fileVersion, std::string& message, std::int16_t loadedNext = 0,
                                std::vector<std::string>* notRead = nullptr);
  // What ReadAllScenarios tells of a scenario's settings sections in lines [from, to) of the file
  // (up to its junction heading): empty when they were all read.
  std::string GroupSectionsNotRead(const READMOD::KeywordFile& file, std::size_t from, std::size_t to,
                                   std::int16_t scenarioIndex) const;
  // Reads a scenario's archive sections after its pipe section; a missing or damaged section
  // that the results need leaves the scenario without stored results.
  void ReadScenarioArchives(READMOD::KeywordFile& file, std::int16_t scenarioIndex);
  // "Reading Scenario #i of N" followed by the part being read, for the status bar.
  std::string ReadingScenarioText(std::int16_t index, const char* part) const;
  // The scenario sections of a sibling product's file (scenarios of full record lines): 0, or -1
  // when a section is missing.
  std::int16_t ReadAndConvertAllScenarios(READMOD::KeywordFile& file, std::int32_t productCode, float fileVersion);
  // Turns every scenario's lines, as an older file keeps them, into the differences from its
  // parent (the data each scenario shows stays the same).
  void ConvertToDifferences();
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

  // The number of the next cost-link output file name (1 when the model file names none).
  std::int32_t NextKBaseFileID = 1;
  // Gives a scenario the next free cost-link output file name (model name, "_", number, ".kbc")
  // and returns it; every call uses up at least one number.
  std::string GetNextKBaseFileName(std::int16_t scenarioIndex);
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
  // Every scenario's lists of applied fluid groups follow a renamed group.
  void ChangeScenariosOnGroupRename(const std::string& oldName, const std::string& newName);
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
  // The number registers ask this manager about scenarios (a register that has a host keeps it).
  static void InstallRegisterHosts();
  struct RegisteredObject {
    std::int16_t Number = 0;
    std::string Name;
    std::int16_t JctType = 0;
  };
  // Registers every object of the type (1 junctions, 2 pipes) present in the scenario, its own
  // and the inherited ones, for the scenario's path, and does the same for its children.
  void RegisterTagsInSubtree(std::int16_t scenarioIndex, std::int16_t objType,
                             const std::vector<RegisteredObject>& inherited, std::int32_t depth = 0);
  // Full lines by object number, 1-based in order of first appearance.
  struct LineSet {
    std::vector<std::int16_t> Tags{0};
    std::vector<std::string> Lines{std::string()};
    std::unordered_map<std::int16_t, std::size_t> Index;
    void Clear();
    // Lays a scenario's own line over the set (a deletion mark removes the object; the last
    // entry takes its place).
    void Merge(std::int16_t objType, const std::string& line);
  };
  // The scenarios whose own lines make up a scenario's data, root first; a disconnected
  // scenario on the way starts the chain afresh.
  std::vector<std::int16_t> AncestorChain(std::int16_t scenarioIndex, bool includeScenario) const;
  void SetCurrentPath(const std::string& path);
  LineSet parentPipes_, parentJcts_;
  std::vector<std::unique_ptr<CScenario>> scenarios_;  // slot 0 unused
  std::vector<std::int16_t> selected_;
  std::vector<std::int16_t> msOutputOrder_{0};           // slot 0 unused
  std::vector<std::int32_t> msOutputErrors_{0};
  std::vector<std::int32_t> msOutputColors_{0};
  std::int16_t current_ = 1;
  // The junction fields of an older model file that kept their defaults when its records were
  // rewritten in the present layout; shown with the next scenario loaded.
  std::vector<std::string> olderFieldNotes_;
};

namespace COMPDATA {
// The model's scenario manager; made with the model objects (WORKMOD::InitializeProjectObjects).
extern std::unique_ptr<CScenarioManager> ScenarioManager;
}  // namespace COMPDATA
