// The scenario tree: paths, ancestors and descendants, adding copies, renaming, deleting and
// moving scenarios, the user's switch of scenario and the soundness check of a tree read from a
// model file.
#include <algorithm>
#include <unordered_set>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/CTagRegister.h"
#include "common/CommonStrings.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"
#include "scenarios/CScenarioManager.h"

namespace {

// FindDisconnectTagInName relies on this text being exactly four characters long: it adds a
// literal 4 to test that the tag ends the name. A change of the text needs a change there too.
const char kDisconnectTag[] = " (*)";

// A scenario with an empty parent path has its bare name as its path, so no path starts with a
// slash: "" and "Base" give "Base", "Base" and "A" give "Base/A".
std::string JoinPath(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// The test ignores case and looks only at the first seven characters, so whatever follows the word
// does not matter. A line shorter than that is never a deletion.
bool IsDeletion(const std::string& line) {
  return line.size() >= 7 && CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED";
}

// Counts neighbouring comma pairs, so a run of commas counts once for each gap: "5,,,A" gives 2.
// An empty field at the very start or after the last comma is not counted. The bound i + 1 < size
// also covers the empty line without unsigned underflow.
std::size_t EmptyFields(const std::string& line) {
  std::size_t count = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) count += line[i] == ',' && line[i + 1] == ',' ? 1 : 0;
  return count;
}

}  // namespace

// Switching to the path that is already current keeps PreviousPathName, so a repeated call does
// not lose the way back.
void CScenarioManager::SetCurrentPath(const std::string& path) {
  const std::string old = CurrentPathName();
  if (path != old) PreviousPathName = old;
  // The lookup runs after PreviousPathName has been assigned. A caller that passed a reference to
  // PreviousPathName would therefore look up the old current path, so it has to pass a copy. A
  // path that is not found leaves current_ as it is.
  const std::int16_t index = GetScenarioIndex(path);
  if (index != 0) current_ = index;
}

// The depth is read from the slashes in the current path: "Base" is generation 0 and "Base/A/B" is
// generation 2.
std::int16_t CScenarioManager::Generation() const {
  const std::string path = CurrentPathName();
  return static_cast<std::int16_t>(std::count(path.begin(), path.end(), '/'));
}

// Returns the one-based position of the tag, or 0 when the name does not end with it, so a tag at
// the very start still differs from no tag. "Pump (*)" gives 5 (found at 4, and 4 + 4 is the
// length 8); "Pump (*) old" gives 0.
std::int32_t CScenarioManager::FindDisconnectTagInName(const std::string& name) {
  const std::size_t at = name.find(kDisconnectTag);
  if (at == std::string::npos || at + 4 != name.size()) return 0;
  return static_cast<std::int32_t>(at) + 1;
}

// The relation is strict: a scenario is not its own descendant, and callers that must include the
// scenario itself handle it separately. The path must name an existing scenario or the answer is
// false, while checkPath is only compared as text against each Parent on the way up. The step
// count is a second stop, in case the parents do not lead to a root.
bool CScenarioManager::IsScenarioADescendantOf(const std::string& path, const std::string& checkPath) const {
  if (path == checkPath) return false;
  std::int16_t index = GetScenarioIndex(path);
  // Every step up shortens the path, so the walk ends.
  for (std::int32_t steps = 0; index != 0 && steps <= NumScenarios(); ++steps) {
    const CScenario& s = *Scenario(index);
    if (s.Parent.empty()) return false;
    if (s.Parent == checkPath) return true;
    index = GetScenarioIndex(s.Parent);
  }
  return false;
}

// Position counts generations upwards: 0 is the scenario itself, 1 its parent, 2 its grandparent.
// For "Base/A/B", position 2 gives "Base" and position 3 runs past the root. The outputs are
// cleared first, so every early return reports an empty path and index 0.
void CScenarioManager::GetScenarioAncestor(std::int16_t refIndex, std::int16_t position, std::string& ancestorPath,
                                           std::int16_t& ancestorIndex) const {
  ancestorPath.clear();
  ancestorIndex = 0;
  const CScenario* s = Scenario(refIndex);
  if (s == nullptr) return;
  std::int16_t index = refIndex;
  for (std::int16_t step = 1; step <= position; ++step) {
    const CScenario& at = *Scenario(index);
    if (at.Parent.empty()) return;
    index = GetScenarioIndex(at.Parent);
    if (index == 0) return;
  }
  ancestorIndex = index;
  ancestorPath = Scenario(index)->FullPath();
}

// The list is cleared even when there is no base scenario to fill it from.
void CScenarioManager::LoadScenariosIntoList(ui::ListControl& list, bool byName) const {
  list.clear();
  if (const CScenario* base = Scenario(1)) base->LoadScenarioIntoList(list, byName);
}

// This query can change state: a remembered path that no longer resolves is cleared here, so later
// calls stop at the empty test.
bool CScenarioManager::LastScenarioExists() {
  if (NumScenarios() <= 1) return false;
  if (PreviousPathName.empty() || PreviousPathName == "None") return false;
  if (GetScenarioIndex(PreviousPathName) != 0) return true;
  PreviousPathName.clear();
  return false;
}

// Names need to be unique only under one parent, so the test is made on the joined path. The
// counter goes before the disconnect tag, because the tag is recognised only at the end of a name:
// if "Pump (*)" is taken, the next candidate is "Pump(2) (*)". The first number tried is 2, since
// the counter is raised before use.
std::string CScenarioManager::MakeUniqueScenarioName(const std::string& name, const std::string& parentPath) const {
  const std::int32_t tagAt = FindDisconnectTagInName(name);
  const std::string head = tagAt > 0 ? name.substr(0, static_cast<std::size_t>(tagAt - 1)) : name;
  const std::string tail = tagAt > 0 ? kDisconnectTag : "";
  std::string candidate = head + tail;
  for (std::int32_t counter = 1; GetScenarioIndex(JoinPath(parentPath, candidate)) != 0 && counter < 100000;) {
    ++counter;
    candidate = head + "(" + std::to_string(counter) + ")" + tail;
  }
  return candidate;
}

// The sign of childIndex selects the kind of copy. A positive number copies the scenario with its
// objects under its own name and ignores newName; a negative one uses the positive number as the
// source, takes newName and passes false for the objects. So 3 copies scenario 3 whole, and -3
// makes a scenario called newName from its other data. Returns the new scenario's number, or 0 on
// failure.
std::int16_t CScenarioManager::CloneScenario(std::int16_t childIndex, const std::string& newParentPath,
                                             bool includeChildren, const std::string& newName) {
  const bool withObjects = childIndex > 0;
  const auto sourceIndex = static_cast<std::int16_t>(withObjects ? childIndex : -childIndex);
  const CScenario* source = Scenario(sourceIndex);
  // Scenario numbers are 16-bit, with 32767 as the largest value, so adding stops well short of an
  // overflow.
  if (source == nullptr || NumScenarios() >= 32000) return 0;
  const std::string name = MakeUniqueScenarioName(withObjects ? source->Name : newName, newParentPath);
  const std::string sourcePath = source->FullPath();
  if (!AddScenario(name, newParentPath, std::string(), 0, 0)) return 0;
  const std::int16_t added = GetScenarioIndex(JoinPath(newParentPath, name));
  if (added == 0) return 0;
  CScenario& clone = *Scenario(added);
  // The source is looked up again by number after AddScenario, and the pointer taken earlier is
  // not used past that call.
  clone.CopyMeFrom(*Scenario(sourceIndex), withObjects);
  clone.CopyArchiveDataFrom(*Scenario(sourceIndex));
  // The clone's junctions use the same curve data as the source's.
  SetRawDataRefForScenarios(added);
  clone.BuildScenarioUDTs(*this, true);
  if (includeChildren) {
    // The count is taken before any child is copied, so the loop range does not grow with the
    // copies it adds. The test i != added matters when a scenario is cloned under itself: the
    // clone is then a child of the source too and would otherwise be copied into itself. Children
    // are passed as positive numbers, so they are copied with their objects even when the top
    // scenario was not.
    const std::int16_t count = NumScenarios();
    for (std::int16_t i = 1; i <= count; ++i) {
      if (Scenario(i)->Parent == sourcePath && i != added) CloneScenario(i, clone.FullPath(), true, std::string());
    }
  }
  return added;
}

// The result is true when nothing was renamed (no such scenario, an empty or unchanged name, a
// name in use) and false when the rename was done. With forceRename a clash is settled by a
// numbered name instead of a message.
bool CScenarioManager::RenameScenario(std::int16_t index, const std::string& newName, bool forceRename) {
  CScenario* s = Scenario(index);
  if (s == nullptr) return true;
  if (!forceRename && (newName.empty() || newName == s->Name)) return true;
  std::string name = newName;
  // A disconnected scenario keeps its tag through a rename: if the user types "Pump", the stored
  // name becomes "Pump (*)".
  if (s->DisconnectedFlag != 0 && FindDisconnectTagInName(name) == 0) name += kDisconnectTag;
  if (forceRename) name = MakeUniqueScenarioName(name, s->Parent);
  const std::string newPath = JoinPath(s->Parent, name);
  if (!forceRename && GetScenarioIndex(newPath) != 0) {
    COMMON::ShowMessage("The scenario name: " + name + " is already in use.\r\nPlease choose another name",
                        COMMON::kMsgExclamation);
    return true;
  }
  // Both paths are taken before Name changes, because FullPath and CurrentPathName follow the new
  // name from then on.
  const std::string oldPath = s->FullPath();
  const std::string oldCurrentPath = CurrentPathName();
  const bool wasPrevious = PreviousPathName == oldPath;
  s->Name = name;
  // The sub-tree follows: every path that began with the old path now begins with the new one.
  const std::string oldPrefix = oldPath + "/";
  // Parents are stored as text, so each one below the renamed scenario has to be rewritten.
  // Renaming "Base/A" to "Base/X" turns the parent "Base/A/B" into "Base/X/B". The slash at the
  // end of oldPrefix keeps a sibling such as "Base/AB" from matching.
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario& d = *Scenario(i);
    if (d.Parent == oldPath) {
      d.Parent = newPath;
    } else if (d.Parent.compare(0, oldPrefix.size(), oldPrefix) == 0) {
      d.Parent = newPath + "/" + d.Parent.substr(oldPrefix.size());
    }
  }
  // The registers are keyed by full path, so each descendant needs its own change. The tree
  // already holds the new paths here, so the old one is rebuilt from the part after newPath:
  // "Base/X/B" has the tail "/B", which gives "Base/A/B" again. This loop must therefore stay
  // after the rewriting of the parents.
  for (CTagRegister* reg : {COMPDATA::JctTagRegister.get(), COMPDATA::PipeTagRegister.get()}) {
    if (reg == nullptr) continue;
    reg->ChangeScenarioName(oldPath, newPath);
    for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
      const CScenario& d = *Scenario(i);
      if (IsScenarioADescendantOf(d.FullPath(), newPath)) {
        const std::string tail = d.FullPath().substr(newPath.size());
        reg->ChangeScenarioName(oldPath + tail, d.FullPath());
      }
    }
  }
  // Annotations shown in the renamed scenarios stay shown in them.
  COMPDATA::AnnotateMgr.ChangeScenarioName(oldPath, newPath);
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    const CScenario& d = *Scenario(i);
    if (IsScenarioADescendantOf(d.FullPath(), newPath))
      COMPDATA::AnnotateMgr.ChangeScenarioName(oldPath + d.FullPath().substr(newPath.size()), d.FullPath());
  }
  // The working objects made in the current scenario follow its path, when the rename moved it
  // (the renamed scenario itself or one of its descendants).
  const std::string newCurrentPath = CurrentPathName();
  if (newCurrentPath != oldCurrentPath) {
    // The object lists count from 1 and may hold empty slots. The loop is bounded by both the
    // object count and the list size, so it cannot read past the end if the two differ.
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
      CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
      if (pipe && pipe->ScenarioName == oldCurrentPath) pipe->ScenarioName = newCurrentPath;
    }
    for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
      CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
      if (jct && jct->ScenarioName == oldCurrentPath) jct->ScenarioName = newCurrentPath;
    }
    PreviousPathName = oldCurrentPath;
  }
  if (wasPrevious) PreviousPathName = newPath;
  return false;
}

// Removes this one entry only. Scenarios below it are not touched, so a caller that removes a
// whole branch has to delete the descendants as well. An unknown path does nothing.
void CScenarioManager::DeleteScenario(const std::string& path) {
  const std::int16_t index = GetScenarioIndex(path);
  if (index == 0) return;
  for (CTagRegister* reg : {COMPDATA::JctTagRegister.get(), COMPDATA::PipeTagRegister.get()}) {
    if (reg) reg->RemoveAllTagsForScenario(path);
  }
  COMPDATA::AnnotateMgr.RemoveAllReferenceToScenario(path);
  const std::string currentPath = CurrentPathName();
  // Slot 0 of scenarios_ is not a scenario, so begin() + index is the entry with that number. All
  // later scenarios move down by one, which is why the current number, the curve-data references
  // and the output list are put right below.
  scenarios_.erase(scenarios_.begin() + index);
  // The curve-data references of the scenario go; those of the later scenarios follow their
  // new numbers.
  COMPDATA::RawDataManager().DeleteAndShiftScenarioReferences(index);
  // The current scenario is found again by path, since its number may have shifted. If it was the
  // deleted one, current_ keeps its number and so means the scenario that moved into the gap,
  // unless the last was deleted: with five scenarios and number 5 gone, current_ becomes 4.
  if (const std::int16_t again = GetScenarioIndex(currentPath); again != 0) {
    current_ = again;
  } else if (current_ > NumScenarios()) {
    current_ = NumScenarios();
  }
  // The multiple-scenario output list drops the scenario and follows the shifted indexes.
  std::vector<std::int16_t> order(msOutputOrder_.begin() + 1, msOutputOrder_.end());
  std::vector<std::int32_t> colours(msOutputColors_.begin() + 1, msOutputColors_.end());
  ClearOutputScenarios();
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (order[k] == index) continue;
    AddOutputScenario(static_cast<std::int16_t>(order[k] > index ? order[k] - 1 : order[k]), colours[k]);
  }
}

// Only the scenarios below path are changed; the one at path is left to the caller, because the
// descendant test excludes it.
void CScenarioManager::ChangeChildrenTags(std::int16_t objType, const std::string& path, std::int16_t oldTag,
                                          std::int16_t newTag, const std::string& objName, std::int16_t jctType) {
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario& s = *Scenario(i);
    if (IsScenarioADescendantOf(s.FullPath(), path)) s.ChangeScenarioJctPipe(objType, oldTag, newTag, objName, jctType);
  }
}

void CScenarioManager::RemoveChildrenTags(std::int16_t objType, const std::string& path, std::int16_t objTag) {
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario& s = *Scenario(i);
    if (IsScenarioADescendantOf(s.FullPath(), path)) s.RemoveScenarioJctPipe(objType, objTag);
  }
}

void CScenarioManager::SwitchScenarioOrder(std::int16_t first, std::int16_t second) {
  if (Scenario(first) == nullptr || Scenario(second) == nullptr) return;
  const std::string currentPath = CurrentPathName();
  std::swap(scenarios_[static_cast<std::size_t>(first)], scenarios_[static_cast<std::size_t>(second)]);
  // The current scenario is known by its path, whatever place it takes.
  if (const std::int16_t again = GetScenarioIndex(currentPath); again != 0) current_ = again;
}

// Moves a scenario under another parent without changing what it shows. The full object lines are
// read while the old parent still applies and stored again as the last step, when Parent already
// names the new one. An unknown newParentIndex leaves the scenario without a parent. Only this
// scenario is handled: the parent paths of its descendants are for the caller to rewrite, as
// PromoteChild does.
void CScenarioManager::ResetDataAsChildOf(std::int16_t scenarioIndex, std::int16_t newParentIndex) {
  CScenario* s = Scenario(scenarioIndex);
  if (s == nullptr) return;
  std::vector<std::string> pipes, jcts;
  GetFullLines(scenarioIndex, pipes, jcts);
  // The settings groups keep what the scenario shows: its full records under the present parent
  // become differences from the new one. Its own lists of applied fluid groups and goal-seek
  // entries stay its own.
  s->BuildScenarioUDTs(*this, true);
  // These three lists are copied before the second build and put back after it, so whatever that
  // build places in them does not last.
  const std::vector<std::string> fluidGroups = s->ScenarioFluidGroupsApplied;
  const std::vector<std::int32_t> variables = s->VRKVaraiblesApplied, goals = s->VRKGoalsApplied;
  const CScenario* parent = Scenario(newParentIndex);
  s->Parent = parent ? parent->FullPath() : std::string();
  s->BuildScenarioUDTs(*this, false);
  s->ScenarioFluidGroupsApplied = fluidGroups;
  s->VRKVaraiblesApplied = variables;
  s->VRKGoalsApplied = goals;
  s->UpdateCurrentScenarioSysProps(false);
  s->UpdateCurrentScenarioSettings(false);
  s->UpdateCurrentScenarioOutputData(false);
  s->UpdateCurrentScenarioVRControl(false);
  s->UpdateCurrentScenarioTransientControl(false);
  s->UpdateCurrentScenarioOptCtrl(false);
  s->UpdateCurrentScenarioCostSettings(false);
  // The scenario's own databases (not the connected ones: it need not be the current scenario)
  // become differences from the new parent.
  s->BuildScenarioDBLines(false);
  s->UpdateCurrentScenarioVRKCtrl(false);
  StoreFullLines(scenarioIndex, pipes, jcts);
}

// Moves a scenario up one level to sit beside its former parent: "Base/A/B" becomes "Base/B". The
// base scenario and its direct children have no grandparent, so the call does nothing for them.
void CScenarioManager::PromoteChild(std::int16_t childIndex) {
  std::string path;
  std::int16_t grandparent = 0;
  GetScenarioAncestor(childIndex, 2, path, grandparent);
  if (grandparent == 0) return;
  // The scenario's own children keep their data: they are re-based on its full lines first.
  CScenario& s = *Scenario(childIndex);
  const std::string oldPath = s.FullPath();
  const std::string newName = MakeUniqueScenarioName(s.Name, path);
  std::vector<std::int16_t> subtree;
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    if (IsScenarioADescendantOf(Scenario(i)->FullPath(), oldPath)) subtree.push_back(i);
  }
  std::vector<std::vector<std::string>> pipes(subtree.size()), jcts(subtree.size());
  // The full lines of the whole branch are read before anything moves, while each scenario still
  // stands under its old ancestors. The numbers in subtree stay valid to the end because no
  // scenario is added, removed or reordered in between.
  for (std::size_t k = 0; k < subtree.size(); ++k) GetFullLines(subtree[k], pipes[k], jcts[k]);
  ResetDataAsChildOf(childIndex, grandparent);
  if (newName != s.Name) RenameScenario(childIndex, newName, false);
  const std::string newPath = s.FullPath();
  const std::string oldPrefix = oldPath + "/";
  // The descendants still name the old path at this point. Direct children match it exactly, and
  // deeper ones match it with the slash added.
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) {
    CScenario& d = *Scenario(i);
    if (d.Parent == oldPath) {
      d.Parent = newPath;
    } else if (d.Parent.compare(0, oldPrefix.size(), oldPrefix) == 0) {
      d.Parent = newPath + "/" + d.Parent.substr(oldPrefix.size());
    }
  }
  // Parents before children: a child's lines are built against its parent's new lines.
  std::vector<std::size_t> order(subtree.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  // A child's path contains its parent's path plus a slash and a name, so ordering by length puts
  // each parent before its children. Order holds positions in subtree, not scenario numbers, so
  // that pipes[k] and jcts[k] stay matched.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return Scenario(subtree[a])->FullPath().size() < Scenario(subtree[b])->FullPath().size();
  });
  for (std::size_t k : order) StoreFullLines(subtree[k], pipes[k], jcts[k]);
}

// Returns an empty string on success, otherwise the error of the first attempt, even when falling
// back to another scenario then works.
std::string CScenarioManager::LoadNewScenario(const std::string& requested) {
  // A copy: the caller may pass PreviousPathName itself, which the switch overwrites.
  const std::string path = requested;
  // The working model holds the current scenario's edits: they are stored before it goes.
  UpdateCurrentScenario();
  const std::string from = CurrentPathName();
  const std::string error = SetScenario(path);
  if (error.empty()) return error;
  COMMON::ShowMessage("An error occurred loading scenario into " + GLOBAL::AppTitle + ".\r\n" + error,
                      COMMON::kMsgExclamation);
  std::string back = from;
  // The cancellation is recognised by its exact text, so that text must stay the same as the one
  // SetScenario returns. Only a cancelled switch goes back to the scenario the user came from, and
  // only if it still exists and is not the one that was asked for. Any other error leads to the
  // base scenario.
  if (!(error == "User cancelled scenario loading." && GetScenarioIndex(from) != 0 && from != path)) {
    COMMON::ShowMessage("There has been an error loading a scenario. The Base Scenario will now be loaded.",
                        COMMON::kMsgExclamation);
    back = Scenario(1) ? Scenario(1)->FullPath() : std::string();
  } else {
    COMMON::ShowMessage("The previous will now be loaded.", COMMON::kMsgExclamation);
  }
  // The path that has just failed is not tried a second time.
  if (!back.empty() && back != path) SetScenario(back);
  return error;
}

// Returns an empty string for a sound tree, otherwise a description of the first problem found.
// The parent links are checked first, because the second half follows them without testing.
// Besides checking, the second half fills the object lists of each connected scenario, so a call
// changes the scenarios.
std::string CScenarioManager::CheckScenarioTree() {
  if (NumScenarios() < 1) return std::string();
  if (!Scenario(1)->Parent.empty()) {
    return "the base scenario " + Scenario(1)->Name + " names a parent scenario (" + Scenario(1)->Parent + ")";
  }
  for (std::int16_t i = 2; i <= NumScenarios(); ++i) {
    const CScenario& s = *Scenario(i);
    if (s.Parent.empty()) return "scenario #" + std::to_string(i) + " (" + s.Name + ") has no parent scenario";
    // Walk up to the base scenario; a walk that comes back to a scenario already met is a loop.
    std::unordered_set<std::int16_t> met{i};
    // Number 1 is the base scenario and the only accepted end of the walk. Since every link is
    // followed to it, each parent is known to exist once this loop is done.
    std::int16_t at = i;
    while (at != 1) {
      const std::string& parent = Scenario(at)->Parent;
      const std::int16_t up = GetScenarioIndex(parent);
      if (up == 0) {
        return "the parent scenario " + parent + " of scenario #" + std::to_string(at) + " (" + Scenario(at)->Name +
               ") does not exist";
      }
      if (!met.insert(up).second) return "the scenarios under " + parent + " form a loop";
      at = up;
    }
  }
  // Parents before children: each child's object list starts from its parent's. A child's own
  // line for an object its parent does not hold must be a whole line.
  std::vector<std::int16_t> order;
  for (std::int16_t i = 1; i <= NumScenarios(); ++i) order.push_back(i);
  // Depth is the number of slashes, so "Base" comes before "Base/A" and that before "Base/A/B".
  // The stable sort keeps scenarios of equal depth in number order.
  std::stable_sort(order.begin(), order.end(), [this](std::int16_t a, std::int16_t b) {
    const std::string pa = Scenario(a)->FullPath(), pb = Scenario(b)->FullPath();
    return std::count(pa.begin(), pa.end(), '/') < std::count(pb.begin(), pb.end(), '/');
  });
  for (const std::int16_t i : order) {
    CScenario& s = *Scenario(i);
    if (i == 1 || s.DisconnectedFlag != 0) continue;  // whole lines: the list came with them
    const CScenario& parent = *Scenario(GetScenarioIndex(s.Parent));
    // The lists start as the parent's finished ones, and the scenario's own lines are then applied
    // to them. This works only in the sorted order, where the parent's additions and deletions
    // have already been made.
    s.ListPipeTags = parent.ListPipeTags;
    s.ListPipeNames = parent.ListPipeNames;
    s.ListJctTags = parent.ListJctTags;
    s.ListJctNames = parent.ListJctNames;
    s.ListJctTypes = parent.ListJctTypes;
    // Returns the tag's position, or the list size when it is absent. The search starts after the
    // unused slot 0, so each list must have that slot even when it holds no objects.
    const auto inList = [](const std::vector<std::int16_t>& tags, std::int16_t tag) {
      return static_cast<std::size_t>(std::find(tags.begin() + 1, tags.end(), tag) - tags.begin());
    };
    for (std::int16_t k = 1; k <= s.NumScenarioPipes(); ++k) {
      const std::string& line = s.ScenarioPipeLines[static_cast<std::size_t>(k)];
      const std::int16_t tag = s.ScenarioPipeTags[static_cast<std::size_t>(k)];
      const std::size_t at = inList(s.ListPipeTags, tag);
      // Deleting an object the parent does not hold is accepted and changes nothing. Tags and
      // names are parallel lists, so the same position has to go from both.
      if (IsDeletion(line)) {
        if (at < s.ListPipeTags.size()) {
          s.ListPipeTags.erase(s.ListPipeTags.begin() + static_cast<std::ptrdiff_t>(at));
          s.ListPipeNames.Erase(at);
        }
        continue;
      }
      const std::string name = COMPDATA::GetScenarioLineItem(2, line);
      // For an inherited pipe the line holds differences, and an empty name field means that the
      // parent's name still applies.
      if (at < s.ListPipeTags.size()) {
        if (!name.empty()) s.ListPipeNames.Set(at, name);
        continue;
      }
      // A whole line reads into a pipe that writes it back; an own line of differences leaves
      // empty fields that the pipe fills.
      CPipe probe;
      probe.ThisIsATempObj = true;
      const bool parsed = probe.ParseData(line);
      // The line is measured against what the pipe itself writes back. If it has 6 empty fields
      // and the rebuilt line has 2, it is taken as differences from a pipe that no ancestor
      // supplied, and the tree is refused.
      if (!parsed || EmptyFields(line) > EmptyFields(probe.BuildData())) {
        return "scenario #" + std::to_string(i) + " (" + s.Name + ") changes pipe " + std::to_string(tag) +
               ", which the model does not hold";
      }
      // The new pipe joins the list at once, so scenarios further down may change or delete it.
      s.AddTagNameToList(2, tag, name, 0);
    }
    for (std::int16_t k = 1; k <= s.NumScenarioJcts(); ++k) {
      const std::string& line = s.ScenarioJctLines[static_cast<std::size_t>(k)];
      const std::int16_t tag = s.ScenarioJctTags[static_cast<std::size_t>(k)];
      const std::size_t at = inList(s.ListJctTags, tag);
      if (IsDeletion(line)) {
        if (at < s.ListJctTags.size()) {
          s.ListJctTags.erase(s.ListJctTags.begin() + static_cast<std::ptrdiff_t>(at));
          s.ListJctNames.Erase(at);
          // Junctions have a third parallel list, the types, which must lose the same position or
          // later types would belong to the wrong junctions.
          s.ListJctTypes.erase(s.ListJctTypes.begin() + static_cast<std::ptrdiff_t>(at));
        }
        continue;
      }
      const std::string name = COMPDATA::GetScenarioLineItem(1, line);
      if (at < s.ListJctTags.size()) {
        if (!name.empty()) s.ListJctNames.Set(at, name);
        // The type is taken from the line even for an inherited junction, while the name is
        // replaced only when the line gives one.
        s.ListJctTypes[at] = COMPDATA::FindScenarioLineItem(line);
        continue;
      }
      // A whole junction line has few empty fields; one of differences has mostly empty ones.
      const std::size_t fourth = line.find(',', line.find(',', line.find(',', line.find(',') + 1) + 1) + 1);
      // The line is refused when nothing but commas follows, or when more than half as many empty
      // fields as commas are counted. With 20 commas, 10 empty fields pass (20 is not above 20)
      // and 11 do not (22 is).
      if (fourth == std::string::npos || CommonStrings::IsRestOnlyCommas(line, static_cast<int>(fourth) + 2) ||
          EmptyFields(line) * 2 > static_cast<std::size_t>(std::count(line.begin(), line.end(), ','))) {
        return "scenario #" + std::to_string(i) + " (" + s.Name + ") changes junction " + std::to_string(tag) +
               ", which the model does not hold";
      }
      s.AddTagNameToList(1, tag, name, COMPDATA::FindScenarioLineItem(line));
    }
  }
  return std::string();
}
