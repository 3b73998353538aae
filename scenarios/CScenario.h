#pragma once
// CScenario: one scenario of the model: its place in the scenario tree and its own pipe and
// junction record lines (for the base scenario every object's full line).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/PackedLines.h"
#include "model/COMPDATA.h"
#include "model/VisualReportSettings.h"
#include "model/database/CDatabaseObject.h"
#include "model/optimization/OptControl.h"
#include "optimization/ObjectiveData.h"
#include "scenarios/ScenarioNames.h"

namespace READMOD {
class KeywordFile;
}
namespace ui {
class ListControl;
}
class CScenarioManager;

// Shows a text of the scenario loading and storing in the main window's status bar (its ninth
// panel); nothing without a main window.
void ShowScenarioStatus(std::string_view text);

// A scenario's own lines of one settings group: names and values, 1-based (slot 0 unused), in
// the group's key order.
struct CScenarioLineSet {
  std::vector<std::string> Names{std::string()};
  std::vector<std::string> Values{std::string()};
  std::int32_t Count() const { return static_cast<std::int32_t>(Names.size()) - 1; }
  void Clear() {
    Names.assign(1, std::string());
    Values.assign(1, std::string());
  }
  void Add(const std::string& name, const std::string& value) {
    Names.push_back(name);
    Values.push_back(value);
  }
};

class CScenario {
 public:
  std::string Name = "Base Scenario";
  std::string Parent;  // full path of the parent; empty for the base scenario
  std::string Notes;
  std::int16_t DisconnectedFlag = 0;
  // A disconnected scenario holds a solved state as its input: it runs in steady state, without
  // goal seek and control, and optimizes no more than a cost report. Its settings and
  // optimization control lines are rewritten with these.
  void TakeDisconnectedSettings();
  std::int16_t IncludeInBatchFile = 0;  // Boolean (-1/0)
  // The number the scenario has in a sub-tree being written as a model of its own; 0 when it is
  // not written (the curve-data references are written under it).
  std::int16_t PrunedScenarioIndex = 0;
  // The scenario's data (and so its time-series results file) is kept in the saved model file.
  bool ScenarioDataSavedFlag = true;
  std::string TransientOutputFileName;
  // The time-series output file's full path: the name in the model file's folder; empty when
  // the scenario has no file name.
  std::string TransientOutputFileNameFullPath() const;
  std::string KBaseOutputFileName = "None";
  // The cost-link output file's full path: the name in the model file's folder; empty when the
  // scenario names none.
  std::string KBaseOutputFileNameFullPath() const;
  // Base name (no folder, no extension) of the scenario's other output files.
  std::string ScenarioOutputFileName;

  // The scenario's path: its name under its parent's path ("/" between).
  std::string FullPath() const { return Parent.empty() ? Name : Parent + "/" + Name; }

  // Adds the scenario (its name, or its full path when byName is false) to a list with its
  // index in the model's scenario manager as item data, then its descendants, depth first.
  void LoadScenarioIntoList(ui::ListControl& list, bool byName) const;
  // Texts of the scenario's optimization and cost settings: 1 the run kind, 3 the objective's
  // kind, 4 its items, 5 kind and items, 6 the system life, 7 the limit on the initial cost;
  // "None" (type 1) or "N/A" while the scenario does not optimize; empty for other types.
  std::string GetScenarioOptDataText(std::int16_t textType) const;

  // Own record lines with the object number of each, 1-based (slot 0 unused). The lines are
  // held compressed (the base scenario's hold every object's whole record).
  PackedLines ScenarioJctLines{1, std::string()};
  std::vector<std::int16_t> ScenarioJctTags{0};
  PackedLines ScenarioPipeLines{1, std::string()};
  std::vector<std::int16_t> ScenarioPipeTags{0};

  std::int16_t NumScenarioJcts() const { return static_cast<std::int16_t>(ScenarioJctLines.size() - 1); }
  std::int16_t NumScenarioPipes() const { return static_cast<std::int16_t>(ScenarioPipeLines.size() - 1); }
  // Pipes and junctions of the scenario's object list (own and inherited).
  std::int16_t NumScenarioPipesTotal() const { return static_cast<std::int16_t>(ListPipeTags.size() - 1); }
  std::int16_t NumScenarioJctsTotal() const { return static_cast<std::int16_t>(ListJctTags.size() - 1); }
  // Own pipe line i; "" outside 1..count.
  std::string ScenarioPipeData(std::int16_t index) const;
  std::string ScenarioJctData(std::int16_t index) const;

  // The object list: number and name of every pipe and junction present in the scenario (with
  // each junction's type code), 1-based and in ascending order of number.
  std::vector<std::int16_t> ListPipeTags{0};
  ScenarioNames ListPipeNames;
  std::vector<std::int16_t> ListJctTags{0};
  ScenarioNames ListJctNames;
  std::vector<std::int16_t> ListJctTypes{0};
  // Puts a number into the list of object type 1 (junctions) or 2 (pipes), or renames it when it
  // is there already (a junction keeps its type); any other type does nothing.
  void AddTagNameToList(std::int16_t objType, std::int16_t tag, const std::string& name, std::int16_t jctType);
  // A part of list entry i: 0 the number, followed by two blanks and the name in brackets when it
  // has one; 1 the number; 2 the name; 3 (junctions) the type code. "" outside the list or for
  // any other part.
  std::string GetPipeTagAndName(std::int16_t index, std::int16_t part) const;
  std::string GetJctTagAndName(std::int16_t index, std::int16_t part) const;

  // Replaces the own lines (the number of each is read from the line) and rebuilds the object
  // list from them: every line but a deletion mark names an object present in the scenario.
  void SetJctLines(std::vector<std::string> lines);
  void SetPipeLines(std::vector<std::string> lines);
  // Copies another scenario's settings groups, display state and output file names, with its
  // own pipe and junction lines when withObjects; name, parent and notes stay.
  void CopyMeFrom(const CScenario& source, bool withObjects);
  // Copies another scenario's archived results without the event messages of a time
  // simulation; the copy gets a time-series file of its own under a new name, a copy of the
  // source's file when that exists.
  void CopyArchiveDataFrom(const CScenario& source);
  // Rebuilds the object list from the scenario's full pipe and junction lines.
  void SetObjectList(const std::vector<std::string>& pipes, const std::vector<std::string>& jcts);
  // Renumbers an object of type 1 or 2 in the own lines (deletion marks included) and the list.
  void ChangeScenarioJctPipe(std::int16_t objType, std::int16_t oldTag, std::int16_t newTag,
                             const std::string& objName, std::int16_t objJctType);
  // Removes an object's own lines and list entry.
  void RemoveScenarioJctPipe(std::int16_t objType, std::int16_t objTag);
  // The own line of an object of type 1 (junctions) or 2 (pipes); 0 when it has none.
  std::int16_t FindScenarioArrayIndex(std::int16_t objType, std::int16_t tag) const;

  // The section contents: "NumberOfJunctions= " / "NumberOfPipes= " and the own lines, CR LF
  // ended.
  void WriteScenarioJctData(std::string& out) const;
  void WriteScenarioPipeData(std::string& out) const;

  // ---- settings groups: display state, solution control, system properties, output control
  // and time simulation control ----
  CScenario();
  // The main window's checklist items 0 to 6, its analysis kind (0 extended time, 1 steady),
  // goal seek mode and slurry model, and the Workspace view of the scenario.
  std::array<bool, 7> ChecklistFlags{true, true, false, false, true, false, true};
  std::int16_t AnalysisType = 0;
  std::int16_t VRKAccess = 2;
  std::int16_t SLRModel = 2;
  float HPages = 1.0f;
  float VPages = 1.0f;
  float HSCValue = 0.0f;
  float VSCValue = 0.0f;
  float Zoom = 1.0f;
  std::string BackgroundPicturePath;
  std::string ParentBackgroundPicturePath;

  // Per group: the record inherited from the ancestors, the scenario's own record and its own
  // lines.
  SolutionControlData ParentSolutionControl, ScenarioSolutionControl;
  SysPropsData ParentSysProps, ScenarioSysProps;
  std::vector<std::string> ParentFluidGroupsApplied, ScenarioFluidGroupsApplied;
  OutputControlData ParentOutputControl, ScenarioOutputControl;
  std::vector<JctDeltaData> ParentJctDeltas, ScenarioJctDeltas;  // 0-based lists
  TransientControlData ParentTransientControl, ScenarioTransientControl;
  // Optimization control and cost settings (the objective).
  Optimization::OptControlData ParentOptControl, ScenarioOptControl;
  Optimization::ObjectiveData ParentCostSettings, ScenarioCostSettings;
  CScenarioLineSet OptLines, CostLines;
  // Goal seek and control: the search settings and the ids of the variables and goals applied.
  Optimization::OptControlData ParentVrkSearchControl, ScenarioVrkSearchControl;
  std::vector<std::int32_t> ParentVRKVariablesApplied, VRKVaraiblesApplied;
  std::vector<std::int32_t> ParentVRKGoalsApplied, VRKGoalsApplied;
  CScenarioLineSet SettingsLines, OutputLines, FluidLines, TransientLines, VrkLines;
  // The visual report settings group.
  VisualReportPrefsData ParentVisualReportPrefs, ScenarioVisualReportPrefs;
  CScenarioLineSet VRLines;
  void UpdateCurrentScenarioVRControl(bool forceFullBuild);
  // errText is empty on success, else the setting that could not be read.
  void ApplyScenarioVRData(const CScenario& source, VisualReportPrefsData& record, std::string& errText) const;
  // Copies a part of the parent's visual report settings into GRAPHICS::VisualReportPrefs (and,
  // for the display flags and label places, the parent lines' values into the working pipes and
  // junctions): 1 pipe parameters, 2 junction parameters (of side inOutFlag: 0 input, 1 output),
  // 3 general display, 4 pipe display flags, 5 junction display flags, 6 colour map (of the side),
  // 7 label locations, 0 all of them.
  void SetVRDataSameAsParent(int copyLevel, int inOutFlag) const;
  void WriteScenarioVRControl(std::string& out, std::int16_t scenarioNum) const;
  void ReadScenarioVRControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation);

  // The database connections group: the model's connections after the fixed ones (the
  // internal and the local user database). A child keeps lines only for the databases it adds,
  // changes ("Database" n with the connection text) or drops (the text after "-1,").
  std::vector<CDatabaseObject> ParentDatabases, ScenarioDatabases;
  CScenarioLineSet DBLines;
  std::int16_t NumParentDatabases() const { return static_cast<std::int16_t>(ParentDatabases.size()); }
  std::int16_t NumScenarioDatabases() const { return static_cast<std::int16_t>(ScenarioDatabases.size()); }
  // The scenario's list becomes a copy of the model's connections and its lines are rebuilt.
  void UpdateCurrentScenarioDBConnections(bool forceFullBuild);
  // Rebuilds the lines from the scenario's own list: every database for a full build (the base
  // scenario, a disconnected one, or forced), else only what differs from the parent list.
  void BuildScenarioDBLines(bool forceFullBuild);
  // The parent list becomes the user's default connections, connected by the new model (a new
  // model's base scenario).
  void InitializeParentDBConnects();
  // Levels 0 and 1: the scenario takes its parent's databases and connects them.
  void SetDBConnectsSameAsParent(int copyLevel);
  // Replaces a text in every database line (a cost-link output file renamed with the model).
  void ChangeDBConnectsLines(const std::string& oldName, const std::string& newName);
  // Connects the scenario's databases to the model; without force nothing happens when they are
  // the ones connected already. errText is empty on success, else the reader's complaint.
  void ConnectScenarioDatabases(bool force, std::string& errText) const;
  // Applies the database lines of `source` to a list: replaces or adds each database by its
  // title, and drops the ones marked removed.
  static void ApplyScenarioDBLines(const CScenario& source, std::vector<CDatabaseObject>& list);
  void WriteScenarioDBConnects(std::string& out, std::int16_t scenarioNum) const;
  void ReadScenarioDBConnections(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation);

  // Update steps: rebuild a group's lines from the scenario record; a full build (the base
  // scenario, a disconnected one, or forced) writes every key, otherwise only what differs from
  // the parent record (and the keys a group always writes).
  void UpdateCurrentScenarioSettings(bool forceFullBuild);
  void UpdateCurrentScenarioSysProps(bool forceFullBuild);
  void UpdateCurrentScenarioOutputData(bool forceFullBuild);
  // The analysis reference the scenario keeps, as the reference section of an older file gives it.
  void ResetOutputReference(const std::string& reference);
  void UpdateCurrentScenarioTransientControl(bool forceFullBuild);
  void UpdateCurrentScenarioVRKCtrl(bool forceFullBuild);
  void UpdateCurrentScenarioOptCtrl(bool forceFullBuild);
  void UpdateCurrentScenarioCostSettings(bool forceFullBuild);

  // Apply steps: the lines of `source` (this scenario or an ancestor) over a record. errText is
  // empty on success, else what could not be read (the keys before it stay applied).
  void ApplyScenarioSettings(const CScenario& source, SolutionControlData& record, std::string& errText);
  void ApplyScenarioFluidData(const CScenario& source, SysPropsData& record, std::vector<std::string>& groups,
                              std::string& errText) const;
  void ApplyScenarioOutputData(const CScenario& source, OutputControlData& record, std::vector<JctDeltaData>& deltas,
                               std::string& errText) const;
  void ApplyScenarioTransientControl(const CScenario& source, TransientControlData& record,
                                     std::string& errText) const;
  void ApplyScenarioOptControl(const CScenario& source, Optimization::OptControlData& record,
                               std::string& errText) const;
  void ApplyScenarioCostSettings(const CScenario& source, Optimization::ObjectiveData& record,
                                 std::string& errText) const;
  void ApplyScenarioVRKControl(const CScenario& source, Optimization::OptControlData& record,
                               std::vector<std::int32_t>& variables, std::vector<std::int32_t>& goals,
                               std::string& errText) const;

  // Same as parent: copies a part of the group's parent record into the working record
  // (COMPDATA's); level 0 copies every part. Settings: 1 tolerances, 2 relaxation, 3 iteration
  // limit, 4 temperature limits, 5 balances, history, matrix method and velocity ratio. System
  // properties: 1 fluid data, 2 viscosity model, 3 system data, 999 the applied fluid groups.
  // Time simulation: 1 start, 2 stop, 3 step, 4 output frequency, 5 convergence.
  void SetSettingsSameAsParent(int copyLevel) const;
  void SetSysPropsSameAsParent(int copyLevel);
  void SetTransientControlSameAsParent(int copyLevel) const;
  // Goal seek and control: 1 the applied variables, 2 the applied goals, 3 the numerical
  // control (the search settings), 0 all three.
  void SetVRKSameAsParent(int copyLevel);
  // Optimization control and cost settings: 1 the optimization type, 2 the methods and limits,
  // 3 the objective, 4 the system life, 5 the interest and inflation rates, 6 the maximum initial
  // cost, 8 the energy costs, 0 all of them (the optimization control copies its parts, then the
  // cost settings theirs at the same level).
  void SetOptControlSameAsParent(int copyLevel) const;
  void SetCostSettingsSameAsParent(int copyLevel) const;
  // Output control: 1 pipe tables, 2 junction table, 3 and 4 the time-series pipe and junction
  // tables, 5 pumps, 6 valves, 7 heat exchangers, 8 reservoirs, 9 optimized pipes, 10 cost
  // report, 11 general output, 12 format and actions, 13 junction deltas.
  void SetOutputDataSameAsParent(int copyLevel) const;

  // Rebuilds the parent records from the defaults and the ancestors' lines, and with
  // includeCurrentScenario the scenario records from them and the own lines.
  void BuildScenarioUDTs(const CScenarioManager& manager, bool includeCurrentScenario);

  // The group sections of the model file under the scenario's number (the plain headings for
  // number 1); nothing is written for a group without own lines.
  void WriteScenarioSettings(std::string& out, std::int16_t scenarioNum) const;
  void WriteScenarioFluids(std::string& out, std::int16_t scenarioNum) const;
  void WriteScenarioOutput(std::string& out, std::int16_t scenarioNum) const;
  void WriteScenarioOptControl(std::string& out, std::int16_t scenarioNum) const;
  void WriteScenarioCostSettings(std::string& out, std::int16_t scenarioNum) const;
  // The goal-seek search settings and the ids of the applied goal-seek variables and goals.
  void WriteScenarioVRKControl(std::string& out, std::int16_t scenarioNum) const;
  // Section readers: a missing section leaves no lines; errLocation names the group while it is
  // read and is empty after success.
  void ReadScenarioSettings(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation);
  void ReadScenarioFluids(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                          float fileVersion, std::string& errLocation);
  void ReadScenarioOutput(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                          float fileVersion, std::string& errLocation);
  // Files of version 5.0 keep the cost settings among the optimization control lines: the
  // optimization reader moves them into the cost lines, and the cost reader then reads nothing.
  void ReadScenarioOptControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                              float fileVersion, std::string& errLocation);
  void ReadScenarioCostSettings(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::int32_t productCode,
                                float fileVersion, std::string& errLocation);
  // Files written before the goal-seek section existed have none: the scenario then applies what
  // its parent applies (the base scenario nothing).
  void ReadScenarioVRKControl(READMOD::KeywordFile& file, std::int16_t scenarioNum, std::string& errLocation);

  // Copies the scenario records into the working records and the main window ("" on success,
  // else the step that failed), and the working records back into the scenario with its lines
  // rebuilt.
  std::string LoadScenarioRecords();
  void UpdateScenarioRecords();
  // A junction renumbered from oldNumber to newNumber: the scenario's own junction deltas follow
  // it (the first end that names it, sign kept); the inherited deltas stay.
  void ChangeJctDeltaTags(std::int16_t oldNumber, std::int16_t newNumber);
  // A renamed fluid group: the applied-group lists name it by its new name, and the scenario's
  // own "FluidGroupsApplied" line is written again from its list.
  void ChangeOnGroupRename(const std::string& oldName, const std::string& newName);
  // The value of the "FluidGroupsApplied" line: the count, then the names (commas encoded).
  std::string FluidGroupsAppliedText() const;
  // Compares the working system properties' database fluids with the user's fluid database and
  // lets the user update them: -1 cancel the loading, 0 nothing changed, 1 fluids updated (the
  // scenario's stored results are then cleared).
  std::int16_t CheckScenarioFluids();
  // The fittings and losses of the pipes and the handbook items of the valves that the library
  // does not define are listed ("Undefined Custom Fittings & Losses", "Undefined Handbook
  // Valves") for the user to remove (Yes) or keep (No); true when the user chose Cancel. A batch
  // run logs them and keeps them.
  bool CheckUndefinedLosses();
  // The checks of the loaded pipes and junctions in turn: pipe materials, library components,
  // undefined fittings and valves, database fluids. True when the user stopped the loading.
  bool CheckLoadedObjects();

  // ---- archived results: one set of pipe and junction result lines ----
  std::int16_t NumArchiveSets = 0;  // 0: no stored results
  std::vector<std::string> JctArchiveLines, PipeArchiveLines;
  bool IsThereOutputDataAvailable() const { return NumArchiveSets > 0; }
  // Stores the results the pipes and junctions hold (the one set is overwritten).
  void ArchiveData(bool createNewSet);
  // Gives the stored results back to the pipes and junctions of the same numbers; a restore
  // that fails leaves no stored results and the run status -34.
  void UnarchiveData(std::int16_t setNumber);
  // Gives the stored goal-seek lines back to the applied variables and goals of their ids.
  void UnarchiveVRKData(std::int16_t setNumber);
  // Drops the stored results and deletes the scenario's time-series file (its name is then
  // empty).
  void ClearAllArchives();
  // Drops the stored results only (a damaged archive section read from the model file: the
  // time-series file stays where it is).
  void DropArchives();
  // The optimized pipe line of pipe number tag in a set (archive type 12; any other type leaves
  // line and errFlag as they are): errFlag 0 when found, else line "None" and errFlag 1.
  void GetArchiveLineForTag(std::int16_t archiveType, std::int16_t setNumber, std::int16_t tag, std::string& line,
                            std::int16_t& errFlag) const;

  // ---- archived results kept in the model file ----
  // Lines of the other archive kinds (1-based, slot 0 unused), the set's run texts and the
  // event messages of an extended-time run with their junction numbers.
  std::vector<std::string> OptPipeArchiveLines, CostJctArchiveLines, CostPipeArchiveLines;
  std::vector<std::string> VRKVariableArchiveLines, VRKGoalArchiveLines;
  std::string GeneralDataArchive, SpecialValveChange, GenOptDataArchive, TransientJctExtrapolationArchive;
  std::vector<std::string> TransientMessageArchive{std::string()};
  std::vector<std::int32_t> TransientMessageArchiveJctTag{0};
  // The object archive sections in the order the model file holds them.
  enum class ArchiveSection : std::int16_t { Jcts, Pipes, OptPipes, CostJcts, CostPipes, VRKVariables, VRKGoals };
  static const char* ArchiveHeadingPrefix(ArchiveSection section);
  static const char* ArchiveCountKey(ArchiveSection section);
  std::vector<std::string>& ArchiveLines(ArchiveSection section);
  const std::vector<std::string>& ArchiveLines(ArchiveSection section) const;
  // Section contents: the archive information, the event messages and one object section.
  void WriteScenarioArchiveInfo(std::string& out) const;
  void WriteScenarioArchiveMessage(std::string& out) const;
  void WriteScenarioArchiveLines(std::string& out, ArchiveSection section) const;
  // Reads the archive information from the loaded section table; errLocation holds the problem
  // (empty on success). A set count other than 0 or 1 is refused.
  void ReadScenarioArchiveInfo(std::string& errLocation);
  // Read the section that follows the file's position: 0, or -1 when the count line is missing,
  // misnamed or out of range, or a line is missing.
  std::int16_t ReadScenarioArchiveMessage(READMOD::KeywordFile& file);
  std::int16_t ReadScenarioArchiveLines(READMOD::KeywordFile& file, ArchiveSection section);
};
