/*
 * Keeps a scenario's junctions and pipes in two forms: the raw text lines with a parallel array of
 * object numbers, and sorted lists of numbers with names, plus types for junctions. SetJctLines
 * and SetPipeLines fill both forms, ChangeScenarioJctPipe and RemoveScenarioJctPipe edit them
 * together, and AddTagNameToList does the sorted inserts for the lists. Object type 1 selects
 * junctions and 2 selects pipes. Slot 0 of these arrays is a placeholder, so real entries start at
 * 1 and index 0 can mean "not found". The remaining code copies settings and archives between
 * scenarios, and builds the texts and list entries that show them.
 */
#include "scenarios/CScenario.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "common/CTagRegister.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/OptimizationNames.h"
#include "output/OUTPUT.h"
#include "platform/ui/Controls.h"
#include "scenarios/CScenarioManager.h"

namespace {

template <class Lines>
std::string LineAt(const Lines& lines, std::int16_t index) {
  // Index 0 is the placeholder slot, so it gives an empty string just as an index past the end
  // does. A 0 from FindScenarioArrayIndex can therefore be passed on without a check.
  if (index < 1 || static_cast<std::size_t>(index) >= lines.size()) return std::string();
  return lines[static_cast<std::size_t>(index)];
}

}  // namespace

// An empty result means there is no usable file, and callers must test for it before touching the
// disk, as CopyArchiveDataFrom does. The colon is refused along with the slashes because on
// Windows a name like C:data.out leaves the folder without containing a slash.
std::string CScenario::TransientOutputFileNameFullPath() const {
  // Trimming comes first so that a padded ".." is still recognised by the comparisons below.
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

namespace {

// Recognises a line that marks an object as deleted, in any letter case: "Deleted,12" counts as
// well as "DELETED,12". Such lines stay among the scenario's lines but are kept out of the sorted
// lists when SetJctLines or SetPipeLines loads them.
bool ScenarioLineIsDeletion(const std::string& line) {
  return line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED";
}

}  // namespace

void CScenario::SetJctLines(std::vector<std::string> lines) {
  // The line and number arrays must stay the same length, with the same index meaning the same
  // object, so both restart with one placeholder and grow together below.
  ScenarioJctLines.assign(1, std::string());
  ScenarioJctTags.assign(1, 0);
  ListJctTags.assign(1, 0);
  ListJctNames.Clear();
  ListJctTypes.assign(1, 0);
  ScenarioJctTags.reserve(lines.size() + 1);
  for (std::string& line : lines) {
    // The number and name are read here, before the line is moved into storage and its text is
    // gone.
    const std::int16_t tag = COMPDATA::FindScenarioLineField(1, line);
    if (tag != 0 && !ScenarioLineIsDeletion(line)) {
      AddTagNameToList(1, tag, COMPDATA::GetScenarioLineItem(1, line), COMPDATA::FindScenarioLineItem(line));
    }
    // A line without a number (tag 0) or with a deletion mark is stored too, so writing the
    // scenario back gives the same lines in the same order.
    ScenarioJctLines.push_back(std::move(line));
    ScenarioJctTags.push_back(tag);
  }
}

void CScenario::SetPipeLines(std::vector<std::string> lines) {
  ScenarioPipeLines.assign(1, std::string());
  ScenarioPipeTags.assign(1, 0);
  ListPipeTags.assign(1, 0);
  ListPipeNames.Clear();
  ScenarioPipeTags.reserve(lines.size() + 1);
  for (std::string& line : lines) {
    const std::int16_t tag = COMPDATA::FindScenarioLineField(2, line);
    if (tag != 0 && !ScenarioLineIsDeletion(line)) AddTagNameToList(2, tag, COMPDATA::GetScenarioLineItem(2, line), 0);
    ScenarioPipeLines.push_back(std::move(line));
    ScenarioPipeTags.push_back(tag);
  }
}

// Both scenarios need their final paths before this call, because the registers are updated by
// FullPath. Without withObjects the copy's own lines and lists stay as they were, although the
// registers already name it for the source's objects.
void CScenario::CopyMeFrom(const CScenario& source, bool withObjects) {
  Notes = source.Notes;
  ChecklistFlags = source.ChecklistFlags;
  AnalysisType = source.AnalysisType;
  VRKAccess = source.VRKAccess;
  SLRModel = source.SLRModel;
  HPages = source.HPages;
  VPages = source.VPages;
  HSCValue = source.HSCValue;
  VSCValue = source.VSCValue;
  Zoom = source.Zoom;
  BackgroundPicturePath = source.BackgroundPicturePath;
  ParentBackgroundPicturePath = source.ParentBackgroundPicturePath;
  SettingsLines = source.SettingsLines;
  OutputLines = source.OutputLines;
  FluidLines = source.FluidLines;
  TransientLines = source.TransientLines;
  VrkLines = source.VrkLines;
  VRLines = source.VRLines;
  OptLines = source.OptLines;
  CostLines = source.CostLines;
  DBLines = source.DBLines;
  KBaseOutputFileName = source.KBaseOutputFileName;
  // Every object of the source is one of the copy's as well: the number registers list the copy
  // wherever they list the source.
  for (CTagRegister* reg : {COMPDATA::PipeTagRegister.get(), COMPDATA::JctTagRegister.get()}) {
    if (reg != nullptr) reg->DuplicateScenarioTags(source.FullPath(), FullPath());
  }
  if (!withObjects) return;
  ScenarioJctLines = source.ScenarioJctLines;
  ScenarioJctTags = source.ScenarioJctTags;
  ScenarioPipeLines = source.ScenarioPipeLines;
  ScenarioPipeTags = source.ScenarioPipeTags;
  ListPipeTags = source.ListPipeTags;
  ListPipeNames = source.ListPipeNames;
  ListJctTags = source.ListJctTags;
  ListJctNames = source.ListJctNames;
  ListJctTypes = source.ListJctTypes;
}

void CScenario::CopyArchiveDataFrom(const CScenario& source) {
  // Copying onto itself has to stop here, since ClearAllArchives would empty the source before it
  // is read.
  if (&source == this) return;
  ClearAllArchives();
  NumArchiveSets = source.NumArchiveSets;
  JctArchiveLines = source.JctArchiveLines;
  PipeArchiveLines = source.PipeArchiveLines;
  OptPipeArchiveLines = source.OptPipeArchiveLines;
  CostJctArchiveLines = source.CostJctArchiveLines;
  CostPipeArchiveLines = source.CostPipeArchiveLines;
  VRKVariableArchiveLines = source.VRKVariableArchiveLines;
  VRKGoalArchiveLines = source.VRKGoalArchiveLines;
  GeneralDataArchive = source.GeneralDataArchive;
  SpecialValveChange = source.SpecialValveChange;
  GenOptDataArchive = source.GenOptDataArchive;
  // The event messages of a time simulation stay with the scenario that ran it.
  TransientJctExtrapolationArchive.clear();
  TransientMessageArchive.assign(1, std::string());
  TransientMessageArchiveJctTag.assign(1, 0);
  // The copy keeps its time series in a file of its own: two scenarios never share one (a
  // shared file is discarded when the model is read again).
  TransientOutputFileName.clear();
  // The new name must be set before the target path is built from it two lines down.
  TransientOutputFileName = OUTPUT::GetNewTransientOutputFileName();
  const std::string from = source.TransientOutputFileNameFullPath();
  const std::string to = TransientOutputFileNameFullPath();
  if (!from.empty() && !to.empty() && CommonFiles::FileExists(from)) {
    // With an error_code a failed file copy does not throw, so the archives taken above remain in
    // place.
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
  }
}

// Rebuilds just the sorted lists from the given lines; the stored lines and their numbers are left
// alone.
void CScenario::SetObjectList(const std::vector<std::string>& pipes, const std::vector<std::string>& jcts) {
  ListPipeTags.assign(1, 0);
  ListPipeNames.Clear();
  ListJctTags.assign(1, 0);
  ListJctNames.Clear();
  ListJctTypes.assign(1, 0);
  for (const std::string& line : pipes) {
    const std::int16_t tag = COMPDATA::FindScenarioLineField(2, line);
    if (tag != 0) AddTagNameToList(2, tag, COMPDATA::GetScenarioLineItem(2, line), 0);
  }
  for (const std::string& line : jcts) {
    const std::int16_t tag = COMPDATA::FindScenarioLineField(1, line);
    if (tag != 0) {
      AddTagNameToList(1, tag, COMPDATA::GetScenarioLineItem(1, line), COMPDATA::FindScenarioLineItem(line));
    }
  }
}

namespace {

// The line with its object number replaced: a pipe's first field or a junction's second, after
// a deletion mark.
std::string ReplaceTagInScenarioLine(std::int16_t objType, const std::string& line, std::int16_t newTag) {
  // For a junction, "DELETED,Valve,12,x" with new number 40 moves start to 8 behind the mark, then
  // to 14 behind the second comma, and gives "DELETED,Valve,40,x". A pipe line "12,Main" becomes
  // "40,Main". A line lacking a comma needed to reach the number is returned unchanged.
  std::size_t start = 0;
  if (ScenarioLineIsDeletion(line)) {
    start = line.find(',');
    if (start == std::string::npos) return line;
    ++start;
  }
  if (objType == 1) {
    start = line.find(',', start);
    if (start == std::string::npos) return line;
    ++start;
  }
  const std::size_t end = line.find(',', start);
  return line.substr(0, start) + std::to_string(newTag) + (end == std::string::npos ? "" : line.substr(end));
}

}  // namespace

// Renumbers an object in the stored lines and then in the sorted list. Several lines may carry the
// old number, deletion lines included, so the loop does not stop at the first match.
void CScenario::ChangeScenarioJctPipe(std::int16_t objType, std::int16_t oldTag, std::int16_t newTag,
                                      const std::string& objName, std::int16_t objJctType) {
  if (objType != 1 && objType != 2) return;
  PackedLines& lines = objType == 1 ? ScenarioJctLines : ScenarioPipeLines;
  std::vector<std::int16_t>& tags = objType == 1 ? ScenarioJctTags : ScenarioPipeTags;
  for (std::size_t i = 1; i < tags.size(); ++i) {
    if (tags[i] != oldTag) continue;
    tags[i] = newTag;
    lines.set(i, ReplaceTagInScenarioLine(objType, lines[i], newTag));
  }
  std::vector<std::int16_t>& list = objType == 1 ? ListJctTags : ListPipeTags;
  // The search skips slot 0, whose placeholder value 0 would otherwise match an oldTag of 0.
  const auto at = std::find(list.begin() + 1, list.end(), oldTag);
  if (at == list.end()) {
    // An object getting its first number is new to the scenario.
    if (oldTag == 0) AddTagNameToList(objType, newTag, objName, objType == 1 ? objJctType : std::int16_t{0});
    return;
  }
  // The position is saved as an index because the erase invalidates the iterator, and the names
  // and types must lose the same slot.
  const auto index = static_cast<std::size_t>(at - list.begin());
  list.erase(at);
  (objType == 1 ? ListJctNames : ListPipeNames).Erase(index);
  if (objType == 1) ListJctTypes.erase(ListJctTypes.begin() + static_cast<std::ptrdiff_t>(index));
  // The entry is removed and added again, not overwritten, to keep the list sorted: 0, 3, 7, 9
  // with 3 becoming 12 turns into 0, 7, 9, 12. If the new number is already listed, that entry
  // takes the name and keeps its own type.
  AddTagNameToList(objType, newTag, objName, objJctType);
}

void CScenario::RemoveScenarioJctPipe(std::int16_t objType, std::int16_t objTag) {
  if (objType != 1 && objType != 2) return;
  PackedLines& lines = objType == 1 ? ScenarioJctLines : ScenarioPipeLines;
  std::vector<std::int16_t>& tags = objType == 1 ? ScenarioJctTags : ScenarioPipeTags;
  // Runs from the last entry down to 1, so an erase shifts just the entries already visited. With
  // a size of 4 it visits 3, 2 and 1 and never reaches the placeholder.
  for (std::size_t i = tags.size(); i-- > 1;) {
    if (tags[i] != objTag) continue;
    tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(i));
    lines.erase(i);
  }
  std::vector<std::int16_t>& list = objType == 1 ? ListJctTags : ListPipeTags;
  // One removal is enough here, because AddTagNameToList does not enter a number twice.
  const auto at = std::find(list.begin() + 1, list.end(), objTag);
  if (at == list.end()) return;
  const auto index = static_cast<std::ptrdiff_t>(at - list.begin());
  list.erase(at);
  if (objType == 1) {
    ListJctNames.Erase(static_cast<std::size_t>(index));
    ListJctTypes.erase(ListJctTypes.begin() + index);
  } else {
    ListPipeNames.Erase(static_cast<std::size_t>(index));
  }
}

// Gives the first stored line with that number, which may be a deletion line, or 0 when there is
// none.
std::int16_t CScenario::FindScenarioArrayIndex(std::int16_t objType, std::int16_t tag) const {
  if (objType != 1 && objType != 2) return 0;
  const std::vector<std::int16_t>& tags = objType == 1 ? ScenarioJctTags : ScenarioPipeTags;
  for (std::size_t i = 1; i < tags.size(); ++i) {
    if (tags[i] == tag) return static_cast<std::int16_t>(i);
  }
  return 0;
}

void CScenario::AddTagNameToList(std::int16_t objType, std::int16_t tag, const std::string& name,
                                 std::int16_t jctType) {
  if (objType != 1 && objType != 2) return;
  std::vector<std::int16_t>& tags = objType == 1 ? ListJctTags : ListPipeTags;
  ScenarioNames& names = objType == 1 ? ListJctNames : ListPipeNames;
  // The lists stay sorted: find the first entry above the number (slot 0 unused).
  const auto at = static_cast<std::size_t>(std::upper_bound(tags.begin() + 1, tags.end(), tag) - tags.begin());
  // With tags 0, 3, 7, adding 5 gives position 2 and inserts between 3 and 7; adding 7 gives
  // position 3, finds 7 just before it and replaces the name alone, leaving the junction type. The
  // test for at > 1 keeps the placeholder from being taken as a listed 0.
  if (at > 1 && tags[at - 1] == tag) {
    names.Set(at - 1, name);
    return;
  }
  const auto offset = static_cast<std::ptrdiff_t>(at);
  // Numbers, names and junction types share one index, so they are inserted at the same offset;
  // jctType is ignored for pipes.
  tags.insert(tags.begin() + offset, tag);
  names.Insert(at, name);
  if (objType == 1) ListJctTypes.insert(ListJctTypes.begin() + offset, jctType);
}

namespace {

std::string ScenarioListText(const std::vector<std::int16_t>& tags, const ScenarioNames& names,
                             std::int16_t index, std::int16_t part) {
  if (index < 1 || static_cast<std::size_t>(index) >= tags.size()) return std::string();
  const auto i = static_cast<std::size_t>(index);
  const std::string number = std::to_string(tags[i]);
  switch (part) {
    // Number 12 named "Pump A" gives "12  (Pump A)", and a blank name gives "12" alone.
    case 0: {
      const std::string name = CommonStrings::TrimBlanks(names[i]);
      return name.empty() ? number : number + "  (" + name + ")";
    }
    case 1: return number;
    case 2: return names[i];
    default: return std::string();
  }
}

}  // namespace

std::string CScenario::GetPipeTagAndName(std::int16_t index, std::int16_t part) const {
  // Part 3 asks for the junction type, which pipes do not have.
  return part == 3 ? std::string() : ScenarioListText(ListPipeTags, ListPipeNames, index, part);
}

std::string CScenario::GetJctTagAndName(std::int16_t index, std::int16_t part) const {
  if (part != 3) return ScenarioListText(ListJctTags, ListJctNames, index, part);
  if (index < 1 || static_cast<std::size_t>(index) >= ListJctTypes.size()) return std::string();
  return std::to_string(ListJctTypes[static_cast<std::size_t>(index)]);
}

void CScenario::WriteScenarioJctData(std::string& out) const {
  out += "NumberOfJunctions= " + std::to_string(NumScenarioJcts()) + "\r\n";
  // Starts at 1 to leave out the placeholder; deletion lines are written as well.
  for (std::size_t i = 1; i < ScenarioJctLines.size(); ++i) (out += ScenarioJctLines[i]) += "\r\n";
}

void CScenario::WriteScenarioPipeData(std::string& out) const {
  out += "NumberOfPipes= " + std::to_string(NumScenarioPipes()) + "\r\n";
  for (std::size_t i = 1; i < ScenarioPipeLines.size(); ++i) (out += ScenarioPipeLines[i]) += "\r\n";
}

// Adds this scenario and then its descendants depth first, so a parent comes directly before its
// first child. The manager's index is stored with the item, since with byName the visible text
// need not identify the scenario.
void CScenario::LoadScenarioIntoList(ui::ListControl& list, bool byName) const {
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (!manager) return;
  const std::string path = FullPath();
  const int item = list.addItem(byName ? Name : path);
  list.setItemData(item, manager->GetScenarioIndex(path));
  for (std::int16_t i = 1; i <= manager->NumScenarios(); ++i) {
    // Children are found by comparing their parent path with this one's; the child != this test
    // keeps a scenario that names itself as parent from recursing without end.
    const CScenario* child = manager->Scenario(i);
    if (child && child != this && child->Parent == path) child->LoadScenarioIntoList(list, byName);
  }
}

std::string CScenario::GetScenarioOptDataText(std::int16_t textType) const {
  // At level 0 the cost settings are not consulted: text 1 is "None" and any other text is "N/A".
  if (ScenarioOptControl.OptimizationLevel == 0) return textType == 1 ? "None" : "N/A";
  const Optimization::ObjectiveData& cost = ScenarioCostSettings;
  const auto items = [&cost] {
    std::string text;
    // The list is bounded by both the stored count and the array size, so a count larger than the
    // array cannot read past its end. Entries start at 1.
    for (std::int16_t i = 1; i <= cost.NumberOfCostTypes && static_cast<std::size_t>(i) < cost.CostTypes.size(); ++i) {
      if (!text.empty()) text += ", ";
      text += CostKinds::GetCostKindName(cost.CostTypes[static_cast<std::size_t>(i)]);
    }
    return text;
  };
  switch (textType) {
    case 1: return Optimization::GetPipeOptimizationTypeName(ScenarioOptControl.OptimizationLevel);
    case 3: return Optimization::GetObjectiveKindName(cost.CostDataType);
    case 4: return items();
    case 5: return Optimization::GetObjectiveKindName(cost.CostDataType) + " -- " + items();
    case 6: return CommonNumbers::NumberToText(cost.SystemLife) + " " + cost.SystemLifeUnits;
    case 7: return CommonNumbers::NumberToText(cost.MaxInitialCost) + " " + cost.MaxInitialCostUnits;
    default: return std::string();
  }
}

void CScenario::TakeDisconnectedSettings() {
  AnalysisType = 1;
  VRKAccess = 2;
  // A level up to 3 is kept, while a higher one such as 5 becomes 2. The fields are changed before
  // the two update calls that follow.
  if (ScenarioOptControl.OptimizationLevel > 3) ScenarioOptControl.OptimizationLevel = 2;
  UpdateCurrentScenarioSettings(false);
  UpdateCurrentScenarioOptCtrl(false);
}
