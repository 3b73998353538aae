// The workspace's selection lists, rebuilt from the selected marks of the pipes, junctions and
// annotations, and the index lists of pipes and junctions picked by a kind.
#include "model/WORKMOD_Model.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/GLOBAL.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"

namespace WORKMOD {

// Moves the workspace selection between three places: the Selected marks on the objects, the index
// lists in GLOBAL, and a saved copy of those lists. SelectAllShownObjects first has SaveSelection
// copy the current lists, then rebuilds them from the marks. GetSortedPipeList and
// GetSortedJctList collect indexes by kind into a local list, and Finish sorts it and settles its
// length. The lists keep a placeholder 0 in slot 0, so a count is the vector's size less one.
std::vector<std::int16_t> SavedPipes, SavedJcts, SavedAnnotations, SavedPipeNumbers, SavedJctNumbers;
std::int16_t SavedSelectionPipes = 0, SavedSelectionJcts = 0, SavedSelectionAnnotations = 0;

// The lists are read as they stand and the Selected marks are not consulted, so a caller that
// changes the lists has to call this beforehand.
void SaveSelection() {
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  if (GLOBAL::NumSelectedPipes <= 0 && GLOBAL::NumSelectedJcts <= 0 && GLOBAL::NumSelectedAnnotations <= 0) return;
  // Each saved list starts again with its placeholder, and the index and number lists grow
  // together, so one slot in both describes the same pipe.
  SavedPipes.assign(1, 0);
  SavedPipeNumbers.assign(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedPipes[static_cast<std::size_t>(i)];
    // An index that no longer fits the pipe list is left out, and the entries after it move up.
    if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) continue;
    if (const CPipe* p = GLOBAL::PipeList[static_cast<std::size_t>(index)].get()) {
      SavedPipes.push_back(index);
      SavedPipeNumbers.push_back(p->Number());
    }
  }
  SavedJcts.assign(1, 0);
  SavedJctNumbers.assign(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
    if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    if (const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(index)].get()) {
      SavedJcts.push_back(index);
      SavedJctNumbers.push_back(j->Number());
    }
  }
  // The annotations by their indexes alone: they carry no numbers.
  SavedAnnotations.assign(1, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumSelectedAnnotations && static_cast<std::size_t>(i) < GLOBAL::SelectedAnnotations.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedAnnotations[static_cast<std::size_t>(i)];
    if (index >= 1 && index <= notes.NumAnnotations()) SavedAnnotations.push_back(index);
  }
  // Counts come from what was actually saved, not from the GLOBAL counts. With three selected
  // pipes of which one index is out of range, SavedPipes holds 0 and two indexes, and the count is
  // 2.
  SavedSelectionPipes = static_cast<std::int16_t>(SavedPipes.size() - 1);
  SavedSelectionJcts = static_cast<std::int16_t>(SavedJcts.size() - 1);
  SavedSelectionAnnotations = static_cast<std::int16_t>(SavedAnnotations.size() - 1);
}

void SelectAllShownObjects() {
  // This must run before the assignments below, which wipe the lists it copies.
  SaveSelection();
  GLOBAL::SelectedPipes.assign(1, 0);
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (!pipe || !pipe->Selected) continue;
    // For pipes only display state 5 counts as shown. A selected pipe in another state loses its
    // mark, so marks and list agree afterwards.
    if (pipe->ShowOnWorkspace == 5) GLOBAL::SelectedPipes.push_back(p);
    else pipe->Selected = false;
  }
  // The count is set only after the loop; code that reads list and count together must not run in
  // between.
  GLOBAL::NumSelectedPipes = static_cast<std::int16_t>(GLOBAL::SelectedPipes.size() - 1);
  GLOBAL::SelectedJcts.assign(1, 0);
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (!jct || !jct->Selected) continue;
    // Unlike a pipe, a junction is shown in any state above 0, so one drawn as an open square (8)
    // stays selected just as an icon (5) does.
    if (jct->ShowOnWorkspace > 0) GLOBAL::SelectedJcts.push_back(j);
    else jct->Selected = false;
  }
  GLOBAL::NumSelectedJcts = static_cast<std::int16_t>(GLOBAL::SelectedJcts.size() - 1);
  // An annotation is shown on the Workspace when it belongs there and to the scenario shown.
  CAnnotateMgr& notes = COMPDATA::AnnotateMgr;
  const CScenarioHost& host = COMPDATA::ScenarioHost();
  // Without a scenario manager the annotations are tested against an empty path.
  const std::string path = host.HasScenarioManager() ? host.CurrentPathName() : std::string();
  GLOBAL::SelectedAnnotations.assign(1, 0);
  for (std::int16_t a = 1; a <= notes.NumAnnotations(); ++a) {
    CAnnotation* note = notes.Annotation(a);
    if (!note || !note->Selected) continue;
    if (note->IsAnnotationInScenario(1, path)) GLOBAL::SelectedAnnotations.push_back(a);
    else note->Selected = false;
  }
  GLOBAL::NumSelectedAnnotations = static_cast<std::int16_t>(GLOBAL::SelectedAnnotations.size() - 1);
}

namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// casts to unsigned char are needed since std::tolower is undefined for negative values other than
// EOF. "Ab1" and "aB1" match; "Ab" and "Ab1" do not.
bool SameNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Keeps the list 1-based and exactly as long as its count, sorted by the objects' numbers when asked.
template <class Number>
std::int16_t Finish(std::vector<std::int16_t>& list, bool sortByNumber, Number number) {
  // The list must still hold its placeholder here, or the subtraction would give -1. Both callers
  // start theirs with a single 0.
  const auto count = static_cast<std::int16_t>(list.size() - 1);
  // An empty result loses the placeholder too, so callers get a vector of size 0 and must not read
  // slot 0.
  if (count == 0) {
    list.clear();
    return 0;
  }
  // Sorting starts behind slot 0, and equal numbers keep their earlier order. Indexes 1, 2, 3 with
  // numbers 30, 10, 20 come out as 2, 3, 1.
  if (sortByNumber && count > 1)
    std::stable_sort(list.begin() + 1, list.end(), [&](std::int16_t a, std::int16_t b) { return number(a) < number(b); });
  return count;
}

// An unknown name gives nullptr; the callers then collect nothing and return 0.
const CGroup* GroupNamed(const std::string& name) {
  const std::int16_t g = COMPDATA::GroupManager.GetGroupNameIndex(name);
  return g > 0 ? COMPDATA::GroupManager.Group(g) : nullptr;
}

}  // namespace

std::int16_t GetSortedPipeList(std::int32_t kind, std::vector<std::int16_t>& list, bool sortByNumber,
                               double criterionNumber, const std::string& criterionText) {
  if (GLOBAL::NumPipes < 1) return 0;
  std::vector<std::int16_t> found{0};
  // Does the bounds check for the loop over NumPipes below, which does not look at the size of the
  // pipe list itself.
  const auto pipe = [](std::int32_t i) -> const CPipe* {
    return i >= 1 && static_cast<std::size_t>(i) < GLOBAL::PipeList.size() ? GLOBAL::PipeList[static_cast<std::size_t>(i)].get() : nullptr;
  };
  // Selected pipes come from the selection list, in its order, and not from the marks on the
  // pipes.
  if (kind == 1) {
    for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size(); ++i)
      found.push_back(GLOBAL::SelectedPipes[static_cast<std::size_t>(i)]);
  } else if (kind == 8) {
    if (const CGroup* group = GroupNamed(criterionText))
      for (std::int32_t i = 1; i <= group->NumPipes(); ++i)
        if (const std::int16_t index = GetPipeIndex(group->PipeTag(i)); index > 0) found.push_back(index);
  } else {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe* p = pipe(i);
      if (!p) continue;
      bool keep = false;
      switch (kind) {
        case 0: keep = true; break;
        case 2: keep = p->OptimizeFlag > 0; break;
        // With criterion 3, kind 3 keeps only pipes of component type 3, while kind 4 keeps 3 and
        // everything above it.
        case 3: keep = p->KbaseComponentType == criterionNumber; break;
        case 4: keep = p->KbaseComponentType >= criterionNumber; break;
        case 5: keep = p->ShowOnWorkspace > 0; break;
        case 6: keep = p->ShowOnVR > 0; break;
        // Kind 7: pipes carry no drawing id, so none is kept.
        default: break;
      }
      if (keep) found.push_back(i);
    }
  }
  // The result replaces the caller's list only now, so even GLOBAL::SelectedPipes could be passed
  // as the list without being changed while it is read.
  list = std::move(found);
  // An index without a pipe counts as number 0 in the sort.
  return Finish(list, sortByNumber, [&](std::int16_t i) { return pipe(i) ? pipe(i)->Number() : 0; });
}

std::int16_t GetSortedJctList(std::int32_t kind, std::vector<std::int16_t>& list, bool sortByNumber,
                              double criterionNumber, const std::string& criterionText, std::int16_t jctType) {
  if (GLOBAL::NumJcts < 1) return 0;
  std::vector<std::int16_t> found{0};
  const auto jct = [](std::int32_t i) -> const CJctCommon* {
    return i >= 1 && static_cast<std::size_t>(i) < GLOBAL::JctList.size() ? GLOBAL::JctList[static_cast<std::size_t>(i)].get() : nullptr;
  };
  const auto typeKept = [&](const CJctCommon& j) { return jctType == 0 || j.JctType == jctType; };
  // Only these junction types take part in the component type comparisons. A junction of type 1
  // fails kind 4 even with criterion 0 and component type 0.
  const auto costType = [](const CJctCommon& j) {
    return j.JctType == 2 || j.JctType == 3 || j.JctType == 4 || j.JctType == 15 || j.JctType == 16 || j.JctType == 17;
  };
  if (kind == 8) {
    if (const CGroup* group = GroupNamed(criterionText))
      for (std::int32_t i = 1; i <= group->NumJcts(); ++i) {
        const std::int16_t index = GetJctIndex(group->JctTag(i));
        // GetJctIndex returns a positive index only for a slot that holds a junction, so the
        // dereference needs no null check. Group members that are not found are skipped.
        if (index > 0 && typeKept(*jct(index))) found.push_back(index);
      }
  } else {
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      const CJctCommon* j = jct(i);
      // The null test has to come first, as typeKept takes a reference. The type filter applies to
      // every kind.
      if (!j || !typeKept(*j)) continue;
      bool keep = false;
      switch (kind) {
        case 0: keep = true; break;
        // Here the mark on the junction decides, not GLOBAL::SelectedJcts, so the result is in
        // index order and can differ from the selection list until that is rebuilt.
        case 1: keep = j->Selected; break;
        case 2: keep = j->JctOptimizationLevel() > 0; break;
        case 3: keep = costType(*j) && j->KbaseComponentType == criterionNumber; break;
        case 4: keep = costType(*j) && j->KbaseComponentType >= criterionNumber; break;
        case 5: keep = j->ShowOnWorkspace >= 1; break;
        case 6: keep = j->ShowOnVR >= 1; break;
        case 7: keep = SameNoCase(j->SPDrawingID, criterionText); break;
        default: break;
      }
      if (keep) found.push_back(i);
    }
  }
  list = std::move(found);
  return Finish(list, sortByNumber, [&](std::int16_t i) { return jct(i) ? jct(i)->Number() : 0; });
}

}  // namespace WORKMOD
