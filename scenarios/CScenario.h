#pragma once
// CScenario: one scenario of the model: its place in the scenario tree and its own pipe and
// junction record lines (for the base scenario every object's full line).
#include <cstdint>
#include <string>
#include <vector>

class CScenario {
 public:
  std::string Name = "Base Scenario";
  std::string Parent;  // full path of the parent; empty for the base scenario
  std::string Notes;
  std::int16_t DisconnectedFlag = 0;
  std::int16_t IncludeInBatchFile = 0;  // Boolean (-1/0)
  bool ScenarioDataSavedFlag = false;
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

  // Own record lines with the object number of each, 1-based (slot 0 unused).
  std::vector<std::string> ScenarioJctLines{std::string()};
  std::vector<std::int16_t> ScenarioJctTags{0};
  std::vector<std::string> ScenarioPipeLines{std::string()};
  std::vector<std::int16_t> ScenarioPipeTags{0};

  std::int16_t NumScenarioJcts() const { return static_cast<std::int16_t>(ScenarioJctLines.size() - 1); }
  std::int16_t NumScenarioPipes() const { return static_cast<std::int16_t>(ScenarioPipeLines.size() - 1); }
  // Pipes present in the scenario (own and inherited; the base scenario has only its own).
  std::int16_t NumScenarioPipesTotal() const { return NumScenarioPipes(); }
  std::int16_t NumScenarioJctsTotal() const { return NumScenarioJcts(); }
  // Own pipe line i; "" outside 1..count.
  std::string ScenarioPipeData(std::int16_t index) const;
  std::string ScenarioJctData(std::int16_t index) const;

  // Replaces the own lines (the number of each is read from the line).
  void SetJctLines(const std::vector<std::string>& lines);
  void SetPipeLines(const std::vector<std::string>& lines);

  // The section contents: "NumberOfJunctions= " / "NumberOfPipes= " and the own lines, CR LF
  // ended.
  void WriteScenarioJctData(std::string& out) const;
  void WriteScenarioPipeData(std::string& out) const;
};
