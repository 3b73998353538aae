// A sibling product's model file: its scenarios' pipe and junction lines become this program's
// lines. Each scenario's full lines are its ancestors' lines with its own merged over them; each
// full line is read into a pipe or junction, whose own writer gives the line this program keeps.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "links/KalmereImport.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

namespace KalmereImport {

namespace {

bool IsDeletion(const std::string& line) {
  return line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED";
}

// Full lines by object number, in the order the objects first appeared.
struct FullLines {
  std::vector<std::int16_t> order;
  std::map<std::int16_t, std::string> lines;

  void Merge(std::int16_t kind, const std::string& own) {
    const std::int16_t number = COMPDATA::FindScenarioLineField(kind, own);
    auto found = lines.find(number);
    if (IsDeletion(own)) {
      if (found != lines.end()) lines.erase(found);
      return;
    }
    if (found == lines.end()) {
      order.push_back(number);
      lines[number] = own;
      return;
    }
    found->second = kind == 1 ? BuildJctScenarioData(1, found->second, own) : BuildPipeScenarioData(1, found->second, own);
  }
};

// The scenarios whose own lines make up a scenario's lines, root first; a disconnected scenario
// starts the chain afresh. A broken tree gives the scenario alone.
std::vector<std::int16_t> Chain(const CScenarioManager& manager, std::int16_t index) {
  std::vector<std::int16_t> chain{index};
  std::int16_t at = index;
  while (at >= 1 && static_cast<std::int32_t>(chain.size()) <= manager.NumScenarios()) {
    const CScenario* s = manager.Scenario(at);
    if (s == nullptr || s->DisconnectedFlag != 0 || s->Parent.empty()) break;
    const std::int16_t up = manager.GetScenarioIndex(s->Parent);
    if (up < 1) break;
    chain.insert(chain.begin(), up);
    at = up;
  }
  if (static_cast<std::int32_t>(chain.size()) > manager.NumScenarios()) return {index};  // a loop
  return chain;
}

std::string PipeLine(const std::string& line, std::string& error) {
  CPipe pipe;
  pipe.ThisIsATempObj = true;
  error = ParsePipeData(pipe, line);
  return error.empty() ? pipe.BuildData() : std::string();
}

std::string JctLine(const std::string& line, std::string& error) {
  std::int32_t position = 1;
  int status = 0;
  std::int16_t kalmereType = 0;
  READMOD::ReadNextIntegerField(line, position, 0, kalmereType, status);
  const std::int16_t type = status == 0 ? ProgramJctType(kalmereType) : std::int16_t{0};
  if (type == 0) {
    std::string field;
    position = 1;
    READMOD::ReadNextTextField(line, position, 0, field, status, true);
    error = "the junction type " + field + " is not a junction type";
    return std::string();
  }
  CJctCommon jct;
  jct.ThisIsATempObj = true;
  jct.InitializeJctType(type);
  error = ParseJctData(jct, line, false, kalmereType);
  return error.empty() ? jct.BuildData(false) : std::string();
}

}  // namespace

std::vector<std::string> ConvertScenarioLines(CScenarioManager& manager) {
  std::vector<std::string> refused;
  const std::int16_t count = manager.NumScenarios();
  std::vector<std::vector<std::string>> pipes(static_cast<std::size_t>(count) + 1);
  std::vector<std::vector<std::string>> jcts(static_cast<std::size_t>(count) + 1);
  for (std::int16_t i = 1; i <= count; ++i) {
    FullLines fullPipes, fullJcts;
    for (const std::int16_t k : Chain(manager, i)) {
      const CScenario& s = *manager.Scenario(k);
      for (std::int16_t j = 1; j <= s.NumScenarioPipes(); ++j) fullPipes.Merge(2, s.ScenarioPipeData(j));
      for (std::int16_t j = 1; j <= s.NumScenarioJcts(); ++j) fullJcts.Merge(1, s.ScenarioJctData(j));
    }
    const std::string name = manager.Scenario(i)->Name;
    auto convert = [&](FullLines& full, const char* what, std::vector<std::string>& out,
                       std::string (*reader)(const std::string&, std::string&)) {
      for (const std::int16_t number : full.order) {
        const auto found = full.lines.find(number);
        if (found == full.lines.end()) continue;
        std::string error;
        const std::string line = reader(found->second, error);
        if (error.empty()) {
          out.push_back(line);
        } else {
          refused.push_back("Scenario " + name + ": " + what + " " + std::to_string(number) + " - " + error);
        }
      }
    };
    convert(fullPipes, "pipe", pipes[static_cast<std::size_t>(i)], PipeLine);
    convert(fullJcts, "junction", jcts[static_cast<std::size_t>(i)], JctLine);
  }
  // Every scenario holds its full lines; the scenario reading makes children's lines differences.
  for (std::int16_t i = 1; i <= count; ++i) {
    manager.Scenario(i)->SetPipeLines(pipes[static_cast<std::size_t>(i)]);
    manager.Scenario(i)->SetJctLines(jcts[static_cast<std::size_t>(i)]);
  }
  return refused;
}

void ImportModelScenarios(CScenarioManager& manager) {
  const std::vector<std::string> refused = ConvertScenarioLines(manager);
  if (refused.empty()) return;
  // The list is cut after its first lines so that the message stays readable.
  constexpr std::size_t kShown = 20;
  std::string text = "These pipe and junction records of the file are damaged and were left out:";
  for (std::size_t i = 0; i < refused.size() && i < kShown; ++i) text += "\n" + refused[i];
  if (refused.size() > kShown) text += "\n(and " + std::to_string(refused.size() - kShown) + " more)";
  COMMON::ShowMessage(text, COMMON::kMsgExclamation);
}

}  // namespace KalmereImport
