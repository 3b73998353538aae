// The archived results of a scenario: one line per pipe and junction with its computed values,
// so that a scenario shows its results again without a run.
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/clsString.h"
#include "files/CommonFiles.h"
#include "files/READMOD.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CvrkGoal.h"
#include "model/optimization/CvrkManager.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "optimization/GoalSeekSetup.h"
#include "optimization/ObjectiveData.h"
#include "output/values/SOLVMOD_Results.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// The object number a result line begins with; 0 when it cannot be read.
std::int16_t ArchiveLineNumber(const std::string& line) {
  std::int32_t position = 1;
  std::int16_t number = 0;
  int status = 0;
  READMOD::ReadNextIntegerField(line, position, 0, number, status);
  return status == 0 ? number : std::int16_t{0};
}

}  // namespace

// Rebuilds every archive list from the global model and solver state. Each list starts with an
// empty element 0, so that the line of junction or pipe i sits at element i; the restore, the
// writers and the readers all start at 1 and rely on that placeholder. The flag has no effect.
void CScenario::ArchiveData(bool /*createNewSet*/) {
  // The program keeps one set: a later run overwrites it.
  NumArchiveSets = 1;
  JctArchiveLines.assign(1, std::string());
  TransientJctExtrapolationArchive.clear();
  // The loop is bounded by the model's count and by the size of the list, which are kept
  // separately. Going up in index order is what puts junction j at element j, the place
  // UnarchiveData tries first.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    JctArchiveLines.push_back(jct.ArchiveOutput());
    if (jct.TransientDataExtrapolated) {
      // The comma goes in before every number but the first, so junctions numbered 4 and 9 give
      // "4,9". These are object numbers, not list positions, and an empty string means that no
      // junction was extrapolated.
      if (!TransientJctExtrapolationArchive.empty()) TransientJctExtrapolationArchive += ",";
      TransientJctExtrapolationArchive += std::to_string(jct.Number());
    }
  }
  PipeArchiveLines.assign(1, std::string());
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    PipeArchiveLines.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->ArchiveOutput());
  }
  // An optimization keeps the optimized sizes of every pipe; a run with costs, the costs of every
  // pipe and junction.
  OptPipeArchiveLines.assign(1, std::string());
  // The optional lists are reset before their conditions are tested, so a run without optimization
  // or costs leaves no lines of an earlier run behind.
  CostJctArchiveLines.assign(1, std::string());
  CostPipeArchiveLines.assign(1, std::string());
  if (Optimization::OptControl.OptimizationLevel != 0) {
    // Only a continuous or discrete optimization chooses sizes.
    const bool sized = Optimization::OptControl.OptimizationLevel >= 4;
    // Any level other than 0 writes a line for each pipe; the level only decides the flag. Level 2
    // passes false and level 4 passes true.
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p)
      OptPipeArchiveLines.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->ArchiveOptimizationOutput(sized));
  }
  // Costs depend on their own level, not on the optimization level, so a run can archive costs
  // without optimized sizes.
  if (Optimization::Objective.CostLevel != 0) {
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j)
      CostJctArchiveLines.push_back(GLOBAL::JctList[static_cast<std::size_t>(j)]->ArchiveCostOutput());
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p)
      CostPipeArchiveLines.push_back(GLOBAL::PipeList[static_cast<std::size_t>(p)]->ArchiveCostOutput());
  }
  VRKVariableArchiveLines.assign(1, std::string());
  VRKGoalArchiveLines.assign(1, std::string());
  // With goal seek and control in use, the final values of its variables and goals.
  if (JunctionModel::Host().GoalSeekAvailable()) {
    for (const std::string& line : GLOBAL::VrkManager.ArchiveVariables()) VRKVariableArchiveLines.push_back(line);
    for (const std::string& line : GLOBAL::VrkManager.ArchiveGoals()) VRKGoalArchiveLines.push_back(line);
  }
  // The numbers 1, 2 and 3 choose which summary is produced. UnarchiveData hands the same three
  // strings back under the same numbers, so a change to this pairing has to be made in both
  // places.
  clsString summary;
  SOLVMOD::ArchiveRunSummary(1, summary);
  GeneralDataArchive = summary.Data();
  SOLVMOD::ArchiveRunSummary(2, summary);
  SpecialValveChange = summary.Data();
  SOLVMOD::ArchiveRunSummary(3, summary);
  GenOptDataArchive = summary.Data();
  const SOLVMOD::TransientMessageList& messages = SOLVMOD::TransientMessages;
  TransientMessageArchive.assign(1, std::string());
  TransientMessageArchiveJctTag.assign(1, 0);
  // Text and junction tag are added in pairs, and the loop stops at the shorter source list, so
  // the two archive lists have the same length and element e of one belongs to element e of the
  // other.
  for (std::int32_t e = 1; e <= messages.Count && static_cast<std::size_t>(e) < messages.Text.size() &&
                           static_cast<std::size_t>(e) < messages.JctNumber.size();
       ++e) {
    TransientMessageArchive.push_back(messages.Text[static_cast<std::size_t>(e)]);
    TransientMessageArchiveJctTag.push_back(messages.JctNumber[static_cast<std::size_t>(e)]);
  }
}

// Hands the archived lines back to the junctions, pipes and solver. A set number outside 1 to
// NumArchiveSets changes nothing. The goal seek lines are not restored here but in
// UnarchiveVRKData, which has to run afterwards.
void CScenario::UnarchiveData(std::int16_t setNumber) {
  if (NumArchiveSets == 0 || setNumber < 1 || setNumber > NumArchiveSets) return;
  try {
    // A line reaches the object of its number, wherever that object stands now; a number no
    // object has is skipped.
    for (std::size_t i = 1; i < JctArchiveLines.size(); ++i) {
      const std::string& line = JctArchiveLines[i];
      const std::int16_t number = ArchiveLineNumber(line);
      std::int16_t j = static_cast<std::int16_t>(i);
      if (j > GLOBAL::NumJcts || GLOBAL::JctList[i]->Number() != number) j = WORKMOD::GetJctIndex(number);
      if (j >= 1 && j <= GLOBAL::NumJcts) GLOBAL::JctList[static_cast<std::size_t>(j)]->UnarchiveOutput(line);
    }
    for (std::size_t i = 1; i < PipeArchiveLines.size(); ++i) {
      const std::string& line = PipeArchiveLines[i];
      const std::int16_t number = ArchiveLineNumber(line);
      std::int16_t p = static_cast<std::int16_t>(i);
      if (p > GLOBAL::NumPipes || GLOBAL::PipeList[i]->Number() != number) p = WORKMOD::GetPipeIndex(number);
      if (p >= 1 && p <= GLOBAL::NumPipes) GLOBAL::PipeList[static_cast<std::size_t>(p)]->UnarchiveOutput(line);
    }
    for (std::size_t i = 1; i < OptPipeArchiveLines.size(); ++i) {
      // Optimization and cost lines are matched by number alone; their position in the list is not
      // used as a first guess.
      const std::int16_t p = WORKMOD::GetPipeIndex(ArchiveLineNumber(OptPipeArchiveLines[i]));
      if (p >= 1 && p <= GLOBAL::NumPipes) {
        GLOBAL::PipeList[static_cast<std::size_t>(p)]->UnarchiveOptimizationOutput(OptPipeArchiveLines[i]);
      }
    }
    for (std::size_t i = 1; i < CostJctArchiveLines.size(); ++i) {
      const std::int16_t j = WORKMOD::GetJctIndex(ArchiveLineNumber(CostJctArchiveLines[i]));
      if (j >= 1 && j <= GLOBAL::NumJcts) GLOBAL::JctList[static_cast<std::size_t>(j)]->UnarchiveCostOutput(CostJctArchiveLines[i]);
    }
    for (std::size_t i = 1; i < CostPipeArchiveLines.size(); ++i) {
      const std::int16_t p = WORKMOD::GetPipeIndex(ArchiveLineNumber(CostPipeArchiveLines[i]));
      if (p >= 1 && p <= GLOBAL::NumPipes) GLOBAL::PipeList[static_cast<std::size_t>(p)]->UnarchiveCostOutput(CostPipeArchiveLines[i]);
    }
    // Kinds 1 to 3 match the ArchiveRunSummary calls in ArchiveData. The pairs hold pointers so
    // that the archived strings are not copied into the initializer list.
    for (const auto& [kind, text] : {std::pair<std::int16_t, const std::string*>{1, &GeneralDataArchive},
                                     {2, &SpecialValveChange}, {3, &GenOptDataArchive}}) {
      clsString summary;
      summary.Add(*text);
      SOLVMOD::UnarchiveTransientMessages(kind, summary);
    }
    // Messages and extrapolated junctions go back as kinds 4 and 5 only for analysis type 0, the
    // type the writers and readers below treat as transient.
    if (JunctionModel::Host().AnalysisType() == 0) {
      clsString messages;
      for (std::size_t e = 1; e < TransientMessageArchive.size() && e < TransientMessageArchiveJctTag.size(); ++e) {
        messages.AddArray(TransientMessageArchive[e], TransientMessageArchiveJctTag[e]);
      }
      SOLVMOD::UnarchiveTransientMessages(4, messages);
      clsString extrapolated;
      extrapolated.Add(TransientJctExtrapolationArchive);
      SOLVMOD::UnarchiveTransientMessages(5, extrapolated);
    }
  } catch (const std::exception&) {
    // Objects handled before the exception keep the values they were given. With the set count at
    // 0, the UnarchiveVRKData call that follows returns at once, and so does any later restore
    // until results are archived or read again.
    SOLVMOD::RunStatus = -34;
    NumArchiveSets = 0;
  }
}

// Also removes the time series file from disk, which DropArchives alone leaves in place. The file
// name is emptied only when there was a file to delete.
void CScenario::ClearAllArchives() {
  DropArchives();
  // The time series of the dropped results goes with them.
  const std::string file = TransientOutputFileNameFullPath();
  if (!file.empty() && CommonFiles::FileExists(file)) {
    CommonFiles::DeleteFileIfExists(file);
    TransientOutputFileName.clear();
  }
}

// Finds the optimized pipe line whose leading number equals the tag; the first match wins. For any
// archive type but 12 both line and errFlag stay as the caller set them, so they need a meaningful
// value before the call.
void CScenario::GetArchiveLineForTag(std::int16_t archiveType, std::int16_t setNumber, std::int16_t tag,
                                     std::string& line, std::int16_t& errFlag) const {
  if (archiveType != 12) return;
  if (setNumber >= 1 && setNumber <= NumArchiveSets) {
    for (std::size_t i = 1; i < OptPipeArchiveLines.size(); ++i) {
      std::int32_t position = 1;
      std::int16_t number = 0;
      int status = 0;
      READMOD::ReadNextIntegerField(OptPipeArchiveLines[i], position, 0, number, status);
      if (status == 0 && number == tag) {
        line = OptPipeArchiveLines[i];
        errFlag = 0;
        return;
      }
    }
  }
  // Reached when the set number is out of range as well as when no line carries the tag; both give
  // "None" and flag 1.
  line = "None";
  errFlag = 1;
}

// The line lists are emptied completely, while the message lists keep their placeholder. Both
// forms count as no entries: the loops start at 1, and ArchiveLineCount gives 0 for an empty list.
void CScenario::DropArchives() {
  NumArchiveSets = 0;
  JctArchiveLines.clear();
  PipeArchiveLines.clear();
  for (std::vector<std::string>* lines : {&OptPipeArchiveLines, &CostJctArchiveLines, &CostPipeArchiveLines,
                                          &VRKVariableArchiveLines, &VRKGoalArchiveLines}) {
    lines->clear();
  }
  GeneralDataArchive.clear();
  SpecialValveChange.clear();
  GenOptDataArchive.clear();
  TransientJctExtrapolationArchive.clear();
  TransientMessageArchive.assign(1, std::string());
  TransientMessageArchiveJctTag.assign(1, 0);
}

// ---- archive sections of the model file ----
namespace {

struct ArchiveSectionNames {
  const char* heading;
  const char* countKey;
};

// Indexed by the numeric value of ArchiveSection, so the rows must stay in the order of its
// enumerators. A new section needs a row here at the matching place and a case in ArchiveLines.
// Each heading stops after the "#", since it is only a prefix.
constexpr ArchiveSectionNames kArchiveSectionNames[] = {
    {"[JUNCTION ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveJcts"},
    {"[PIPE ARCHIVE DATA -- SCENARIO #", "NumberOfArchivePipes"},
    {"[OPTIMIZED PIPE ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveOptPipes"},
    {"[JUNCTION COST ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveCostJcts"},
    {"[PIPE COST ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveCostPipes"},
    {"[VRK VARIABLE ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveVariables"},
    {"[VRK GOAL ARCHIVE DATA -- SCENARIO #", "NumberOfArchiveGoals"},
};

// The number of lines a 1-based list holds.
std::size_t ArchiveLineCount(const std::vector<std::string>& lines) { return lines.empty() ? 0 : lines.size() - 1; }

// The next line of the section: false at the end of the file or at the next heading.
bool ReadArchiveSectionLine(READMOD::KeywordFile& file, std::string& line) {
  // The heading that ends a section is consumed by this read. Trimming first lets an indented
  // heading be recognized; an empty line still counts as part of the section.
  if (!file.ReadLine(line)) return false;
  CommonStrings::TrimBlanksInPlace(line);
  return line.empty() || line[0] != '[';
}

// The number of lines left in the file after its position.
std::int64_t ArchiveLinesLeft(const READMOD::KeywordFile& file) {
  // The readers compare a count from the file with this before they reserve memory, so a damaged
  // count of 30000 with 10 lines left is refused. The comparison also keeps the unsigned
  // subtraction from wrapping once the position is at or past the end.
  const std::size_t total = file.Lines().size();
  return file.NextLine() < total ? static_cast<std::int64_t>(total - file.NextLine()) : 0;
}

}  // namespace

const char* CScenario::ArchiveHeadingPrefix(ArchiveSection section) {
  return kArchiveSectionNames[static_cast<std::size_t>(section)].heading;
}

const char* CScenario::ArchiveCountKey(ArchiveSection section) {
  return kArchiveSectionNames[static_cast<std::size_t>(section)].countKey;
}

// Returns the member itself, not a copy, so ReadScenarioArchiveLines can replace a list by
// assigning to the result.
std::vector<std::string>& CScenario::ArchiveLines(ArchiveSection section) {
  switch (section) {
    case ArchiveSection::Jcts: return JctArchiveLines;
    case ArchiveSection::Pipes: return PipeArchiveLines;
    case ArchiveSection::OptPipes: return OptPipeArchiveLines;
    case ArchiveSection::CostJcts: return CostJctArchiveLines;
    case ArchiveSection::CostPipes: return CostPipeArchiveLines;
    case ArchiveSection::VRKVariables: return VRKVariableArchiveLines;
    // The last section leaves the switch so that the function ends in a return on every path.
    case ArchiveSection::VRKGoals: break;
  }
  return VRKGoalArchiveLines;
}

const std::vector<std::string>& CScenario::ArchiveLines(ArchiveSection section) const {
  // The cast only reuses the switch above; the list is not changed and goes out as a const
  // reference.
  return const_cast<CScenario*>(this)->ArchiveLines(section);
}

// The set number is part of the key: with one set the line begins "GeneralData 1= ".
// ReadScenarioArchiveInfo looks up the same key, so both must change together. Without a set only
// the count line is written.
void CScenario::WriteScenarioArchiveInfo(std::string& out) const {
  out += "NumberOfArchiveSets= " + std::to_string(NumArchiveSets) + "\r\n";
  const bool transient = JunctionModel::Host().AnalysisType() == 0;
  for (std::int16_t s = 1; s <= NumArchiveSets; ++s) {
    const std::string set = std::to_string(s) + "= ";
    out += "GeneralData " + set + GeneralDataArchive + "\r\n";
    out += "SpecialValve " + set + SpecialValveChange + "\r\n";
    if (transient) out += "TransientJctExtrapolation " + set + TransientJctExtrapolationArchive + "\r\n";
    out += "GenOptData " + set + GenOptDataArchive + "\r\n";
  }
}

// Each message becomes its junction tag, a comma and the text, as in "7,some text". The count line
// is written even when there are no messages.
void CScenario::WriteScenarioArchiveMessage(std::string& out) const {
  if (NumArchiveSets == 0 || JunctionModel::Host().AnalysisType() != 0) {
    out += "NumberOfMessages= 0\r\n";
    return;
  }
  const std::size_t count = std::min(TransientMessageArchive.size(), TransientMessageArchiveJctTag.size());
  // The placeholder is not counted, so three stored elements give 2 messages. The test for 0 keeps
  // the unsigned subtraction from wrapping when a list is empty.
  out += "NumberOfMessages= " + std::to_string(count > 0 ? count - 1 : 0) + "\r\n";
  for (std::size_t e = 1; e < count; ++e) {
    out += std::to_string(TransientMessageArchiveJctTag[e]) + "," + TransientMessageArchive[e] + "\r\n";
  }
}

void CScenario::WriteScenarioArchiveLines(std::string& out, ArchiveSection section) const {
  const std::vector<std::string>& lines = ArchiveLines(section);
  out += std::string(ArchiveCountKey(section)) + "= " + std::to_string(ArchiveLineCount(lines)) + "\r\n";
  for (std::size_t i = 1; i < lines.size(); ++i) out += lines[i] + "\r\n";
}

// An empty errLocation on return means success. This has to run before the message and line
// readers, because both depend on the NumArchiveSets set here.
void CScenario::ReadScenarioArchiveInfo(std::string& errLocation) {
  errLocation.clear();
  int position = 0;
  std::string value, message;
  READMOD::GetSectionValue("NumberOfArchiveSets", position, value, message);
  // A missing key is no error: NumArchiveSets then keeps the value it had.
  if (position >= 1) {
    std::int32_t at = 1;
    int status = 0;
    std::int16_t sets = 0;
    READMOD::ReadNextIntegerField(value, at, 0, sets, status);
    // The program keeps at most one set.
    if (status != 0 || sets < 0 || sets > 1) {
      errLocation = "Archive Info: the number of archive sets " + value + " is not 0 or 1";
      return;
    }
    NumArchiveSets = sets;
  }
  const bool transient = JunctionModel::Host().AnalysisType() == 0;
  for (std::int16_t s = 1; s <= NumArchiveSets; ++s) {
    const std::string set = " " + std::to_string(s);
    // A missing key empties its text. Only a required one is reported, and the first such message
    // is kept, so later gaps do not overwrite it.
    auto lookup = [&](const char* key, std::string& text, bool required) {
      READMOD::GetSectionValue(std::string(key) + set, position, value, message);
      text = position >= 1 ? CommonStrings::TrimBlanks(value) : std::string();
      if (position < 1 && required && errLocation.empty()) errLocation = message;
    };
    lookup("GeneralData", GeneralDataArchive, true);
    lookup("SpecialValve", SpecialValveChange, true);
    if (transient) lookup("TransientJctExtrapolation", TransientJctExtrapolationArchive, false);
    lookup("GenOptData", GenOptDataArchive, false);
  }
}

// Returns 0 on success and -1 on a bad count, a section that ends early or a line without a
// readable tag. Without a set it returns 0 and reads nothing from the file.
std::int16_t CScenario::ReadScenarioArchiveMessage(READMOD::KeywordFile& file) {
  if (NumArchiveSets == 0) return 0;
  std::int32_t count = 0;
  int status = 0;
  READMOD::ReadNamedLong(file, "NumberOfMessages", count, status);
  if (status != 0 || count < 0 || count > ArchiveLinesLeft(file)) return -1;
  std::vector<std::string> texts{std::string()};
  std::vector<std::int32_t> tags{0};
  texts.reserve(static_cast<std::size_t>(count) + 1);
  tags.reserve(static_cast<std::size_t>(count) + 1);
  for (std::int32_t e = 1; e <= count; ++e) {
    std::string line;
    if (!ReadArchiveSectionLine(file, line)) return -1;
    // Only the first comma separates tag and text, so "7,a, b" gives tag 7 and the text "a, b"
    // with its own comma intact.
    const std::size_t comma = line.find(',');
    std::int32_t at = 1;
    std::int32_t number = 0;
    READMOD::ReadNextLongField(line, at, 0, number, status);
    if (comma == std::string::npos || status != 0) return -1;
    tags.push_back(number);
    texts.push_back(line.substr(comma + 1));
  }
  // The members are replaced only after every line has been read, so a failure leaves the earlier
  // messages as they were.
  TransientMessageArchive = std::move(texts);
  TransientMessageArchiveJctTag = std::move(tags);
  return 0;
}

std::int16_t CScenario::ReadScenarioArchiveLines(READMOD::KeywordFile& file, ArchiveSection section) {
  std::int16_t count = 0;
  int status = 0;
  READMOD::ReadNamedInteger(file, ArchiveCountKey(section), count, status);
  // The count in the file is per set. With no set, no lines are wanted, and the section's list
  // becomes just the placeholder. The product is formed in 64 bits so that it cannot overflow.
  const std::int64_t wanted = static_cast<std::int64_t>(count) * NumArchiveSets;
  if (status != 0 || count < 0 || wanted > ArchiveLinesLeft(file)) return -1;
  std::vector<std::string> lines{std::string()};
  lines.reserve(static_cast<std::size_t>(wanted) + 1);
  for (std::int64_t i = 1; i <= wanted; ++i) {
    std::string line;
    if (!ReadArchiveSectionLine(file, line)) return -1;
    // Every line begins with the number of its object.
    std::int32_t at = 1;
    std::int32_t number = 0;
    // The number is read only to check that it is there; the line is stored whole, because the
    // restore reads the number from it again.
    READMOD::ReadNextLongField(line, at, 0, number, status);
    if (status != 0) return -1;
    lines.push_back(std::move(line));
  }
  ArchiveLines(section) = std::move(lines);
  return 0;
}

bool CScenarioManager::DoesCurrentHaveDataAvailable() const {
  const CScenario* scenario = ActiveScenario();
  return scenario && scenario->IsThereOutputDataAvailable();
}

void CScenarioManager::ArchiveOutput(bool createNewSet) {
  if (CScenario* scenario = ActiveScenario()) scenario->ArchiveData(createNewSet);
}

// The order matters: goal values are computed from the results that UnarchiveData has just put
// back.
void CScenarioManager::UnarchiveOutput(std::int16_t setNumber) {
  CScenario* scenario = ActiveScenario();
  if (!scenario) return;
  scenario->UnarchiveData(setNumber);
  scenario->UnarchiveVRKData(setNumber);
}

// The manager's lists carry no placeholder, so element 0 is left out of both copies. The test for
// an empty list, as DropArchives leaves it, keeps the start from moving past the end.
void CScenario::UnarchiveVRKData(std::int16_t setNumber) {
  if (NumArchiveSets == 0 || setNumber < 1 || setNumber > NumArchiveSets) return;
  // Each line reaches the applied variable or goal of its id.
  const std::vector<std::string> variables(VRKVariableArchiveLines.begin() + (VRKVariableArchiveLines.empty() ? 0 : 1),
                                           VRKVariableArchiveLines.end());
  const std::vector<std::string> goals(VRKGoalArchiveLines.begin() + (VRKGoalArchiveLines.empty() ? 0 : 1),
                                       VRKGoalArchiveLines.end());
  // Each junction a stored value went into derives its solver data from it again; the solver
  // structures are left as the read-back sets them.
  for (const std::int16_t j : GLOBAL::VrkManager.UnarchiveVariables(variables)) {
    if (j >= 1 && j <= GLOBAL::NumJcts) SOLVMOD::UpdateJunctionBoundaryData(j, false, true);
  }
  // The reached value of a goal is not kept: it is worked out again from the results just restored.
  for (const std::int16_t index : GLOBAL::VrkManager.UnarchiveGoals(goals)) {
    CvrkGoal& goal = *GLOBAL::VrkManager.GoalObj(index);
    goal.SetGoalActualSolver(static_cast<float>(Optimization::GoalCurrentSolverValue(goal)));
  }
}
