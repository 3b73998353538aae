#include "scenarios/CScenario.h"

#include "common/CommonStrings.h"
#include "files/COMPDATA_JctTypes.h"
#include "files/CommonFiles.h"

namespace {

template <class Lines>
std::string LineAt(const Lines& lines, std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= lines.size()) return std::string();
  return lines[static_cast<std::size_t>(index)];
}

}  // namespace

std::string CScenario::TransientOutputFileNameFullPath() const {
  const std::string name = CommonStrings::TrimBlanks(TransientOutputFileName);
  // The name comes from the model file: only a plain file name in the model's folder is taken,
  // so that no name can make the program write or delete a file elsewhere.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string::npos) {
    return std::string();
  }
  return CommonFiles::BuildFilePath(name, CommonFiles::kModelFolder);
}

std::string CScenario::KBaseOutputFileNameFullPath() const {
  const std::string name = CommonStrings::TrimBlanks(KBaseOutputFileName);
  // As the time-series file: a plain file name in the model's folder only.
  if (CommonStrings::IsTextUnspecified(name) || name == "." || name == ".." ||
      name.find_first_of("/\\:") != std::string::npos)
    return std::string();
  return CommonFiles::BuildFilePath(name, CommonFiles::kModelFolder);
}

std::string CScenario::ScenarioPipeData(std::int16_t index) const { return LineAt(ScenarioPipeLines, index); }
std::string CScenario::ScenarioJctData(std::int16_t index) const { return LineAt(ScenarioJctLines, index); }

void CScenario::SetJctLines(const std::vector<std::string>& lines) {
  ScenarioJctLines.assign(1, std::string());
  ScenarioJctTags.assign(1, 0);
  for (const std::string& line : lines) {
    ScenarioJctLines.push_back(line);
    ScenarioJctTags.push_back(COMPDATA::FindScenarioLineField(1, line));
  }
}

void CScenario::SetPipeLines(const std::vector<std::string>& lines) {
  ScenarioPipeLines.assign(1, std::string());
  ScenarioPipeTags.assign(1, 0);
  for (const std::string& line : lines) {
    ScenarioPipeLines.push_back(line);
    ScenarioPipeTags.push_back(COMPDATA::FindScenarioLineField(2, line));
  }
}

void CScenario::WriteScenarioJctData(std::string& out) const {
  out += "NumberOfJunctions= " + std::to_string(NumScenarioJcts()) + "\r\n";
  for (std::size_t i = 1; i < ScenarioJctLines.size(); ++i) out += ScenarioJctLines[i] + "\r\n";
}

void CScenario::WriteScenarioPipeData(std::string& out) const {
  out += "NumberOfPipes= " + std::to_string(NumScenarioPipes()) + "\r\n";
  for (std::size_t i = 1; i < ScenarioPipeLines.size(); ++i) out += ScenarioPipeLines[i] + "\r\n";
}
