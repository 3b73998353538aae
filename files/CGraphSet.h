#pragma once
// CGraphSet: named, stored choices of graph data (graph kind, chosen objects and parameters,
// ranges, units and options) with the graph's appearance, kept in the model file's
// "[GRAPH SETS]" section. The one global instance owns the model's set list; the graph data
// window keeps a second one as its working set.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {
class GraphModel;
}  // namespace ui

struct GraphSetRecord {
  std::string SetName;
  std::int16_t SetType = 0;
  std::string ParameterData;  // starts with the graph kind
  std::string TemplateData;   // the graph's appearance, lines joined by CR LF
};

class CGraphSet {
 public:
  // ---- graph settings ----
  std::string Name;
  std::int16_t GraphType = 0;  // 0 pump/system, 1 system, 2 profile, 3 gradeline, 4 selected
                               // solutions, 5 against time, 6 slurry system curve
  std::int16_t FlowType = 0;
  std::int16_t PressureType = 0;
  std::int16_t PumpCurveType = 0;
  std::int16_t FlowSplitMethod = 0;
  std::int16_t ShowIndividualPumpCurves = 0;
  std::int16_t ShowCompositePumpCurves = 0;
  std::int16_t ShowCompositeEfficiencyCurve = 0;
  std::int16_t FlowRangePumpSystem = 0;
  std::string StartCurve;
  std::string EndCurve;
  std::int16_t DataPoints = 0;
  std::int16_t JunctionsSystemCurve = 0;
  std::int16_t SearchLogicSystem = 0;
  std::int16_t WaterCurve = 0;
  std::int16_t ValveStateChangesAllowed = 0;  // Boolean (-1/0)
  std::int16_t PathType = 0;
  std::int16_t FilterParamsProfile = 0;
  std::int16_t ProfileType = 0;
  float ProfileTime = 0.0f;
  std::string ProfileTimeUnits;
  std::int16_t CrossPlot = 0;                 // Boolean (-1/0)
  std::int16_t ShowTimeInTitle = 0;           // Boolean (-1/0)
  std::int16_t ComponentsSelectedSolutions = 0;
  std::int16_t FilterParamsSelectedSolutions = 0;
  std::int16_t ObjectType = 0;
  std::int16_t TimeFrame = 0;
  float StartTime = 0.0f;
  float StopTime = 0.0f;
  std::string XUnits;
  std::string YUnits;
  std::int16_t ShowLegend = -1;               // Boolean (-1/0)

  // ---- selection lists (1-based in the interface; stored 0-based) ----
  std::vector<std::int16_t> SelectedPumps;
  std::vector<std::int16_t> SelectedControlValves;
  std::vector<std::int16_t> SelectedPipes;
  std::vector<std::string> SelectedGroups;
  std::vector<std::int16_t> SelectedParameters;

  // ---- the set list (meaningful on the global instance) ----
  std::string RecentSet = "None";
  std::int16_t NumGraphSets() const { return static_cast<std::int16_t>(setList_.size()); }
  std::string GraphSetName(std::int16_t index) const;
  std::int16_t GraphSetType(std::int16_t index) const;
  const GraphSetRecord* SetRecord(std::int16_t index) const;
  // 1-based index of the first set with exactly that name; 0 when none.
  std::int16_t GetSetIndex(const std::string& name) const;
  bool IsSetDuplicateName(const std::string& name) const { return GetSetIndex(name) > 0; }
  // Stores the working set's settings under a new name with the graph's appearance; returns the
  // new number of sets.
  std::int16_t AddSet(const std::string& name, const CGraphSet& working, const ui::GraphModel& graph);
  // The last set moves into the removed one's slot.
  void RemoveSet(const std::string& name);
  void ChangeSetName(const std::string& oldName, const std::string& newName);
  // Loads a stored set into this object, the working set and the graph; converted lists of old
  // files are stored back and the user is told to check them.
  void LoadSet(const std::string& name, CGraphSet& working, ui::GraphModel& graph);
  void BackupGraphSets();
  void RestoreGraphSets();
  void DestoryBackupGraphSets();
  bool SetsBackedUp() const { return backedUp_; }

  // Copies every graph setting and selection list (not RecentSet, FilterParamsProfile or the set
  // list).
  void CopyMeTo(CGraphSet& other) const;
  void CopyMeFrom(const CGraphSet& other);

  std::string BuildParameterData() const;
  // converted: old position lists were turned into pipe or junction numbers.
  void ParseParameterData(const std::string& data, bool& converted);
  // The graph's appearance as text, and back.
  static std::string BuildTemplateData(const ui::GraphModel& graph);
  void LoadTemplateData(ui::GraphModel& graph, const std::string& setName) const;

  // ---- the model file ----
  void SaveAllSets(std::string& out) const;
  // Reads the section already loaded into the keyword reader's table.
  void ReadAllSets(std::string& errorText, std::int32_t productCode, float fileVersion);
  // Empties the list and restores every setting to a new object's.
  void Reset();

 private:
  std::vector<GraphSetRecord> setList_;
  std::vector<GraphSetRecord> backupList_;
  bool backedUp_ = false;
};

namespace GLOBAL {

// The model's graph sets; reset whenever the project is cleared.
extern CGraphSet GraphSet;

}  // namespace GLOBAL
