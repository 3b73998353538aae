/*
 * Works out which pipes act as link bases and which pipes follow them, straight from GLOBAL's
 * 1-based pipe and junction lists. Pipe scans go through one bounds-checked lookup, and the list
 * builders gather number and text pairs that one shared routine sorts and shows. The group list is
 * kept by the caller together with its count, which tells whether it still has to be built.
 * Selecting by link basis works on the Selected flag of the pipes themselves.
 */
#include "model/optimization/LinkedPipeGroups.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Controls.h"

namespace Optimization {

namespace {

CPipe* LinkPipeAt(std::int32_t index) {
  // The list can be shorter than NumPipes says, so both limits are tested. Callers must still
  // expect null, from here or from an empty slot.
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

void LinkFill(ui::ListControl& list, std::vector<std::pair<std::int16_t, std::string>> entries) {
  // Sorting comes before adding so that the rows appear by number; the number stored with each row
  // identifies the object without parsing its text.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  list.clear();
  for (const auto& [number, text] : entries) {
    const int item = list.addItem(text);
    list.setItemData(item, number);
  }
}

void LinkFillJunctions(ui::ListControl& list, std::int16_t jctType) {
  std::vector<std::pair<std::int16_t, std::string>> entries;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    // SpecificJunctionType can be null, so it is tested before LinkData is read from it on the
    // next line, where -1 marks a link basis.
    if (!jct || jct->JctType != jctType || !jct->SpecificJunctionType()) continue;
    if (jct->SpecificJunctionType()->LinkData() != -1.0) continue;
    entries.emplace_back(jct->Number(), jct->NumberAndName(false, 3, true));
  }
  LinkFill(list, std::move(entries));
}

}  // namespace

void GetLinkedPipeGroups(std::int16_t& count, std::vector<std::int16_t>& pipes) {
  if (count >= 0) return;
  std::vector<std::pair<std::int16_t, std::int16_t>> bases;  // number, index
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = LinkPipeAt(i);
    if (pipe && pipe->LinkData() < 0) bases.emplace_back(pipe->Number(), static_cast<std::int16_t>(i));
  }
  // Pairs compare by pipe number first: pipe 12 at index 7 goes before pipe 30 at index 2, so
  // pipes becomes 0, 7, 2 and count 2.
  std::sort(bases.begin(), bases.end());
  pipes.assign(1, 0);
  for (const auto& [number, index] : bases) pipes.push_back(index);
  count = static_cast<std::int16_t>(bases.size());
}

std::int16_t CountPipesLinkedTo(std::int16_t pipeNumber, bool skipDependent) {
  const std::int16_t basis = WORKMOD::GetPipeIndex(pipeNumber);
  if (basis < 1) return 0;
  std::int16_t count = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = LinkPipeAt(i);
    // The basis is passed over so that it does not count itself.
    if (!pipe || i == basis || (skipDependent && pipe->OptimizeFlag == 1)) continue;
    if (pipe->GetUltimateLinkPipeIndex(false) == basis) ++count;
  }
  return count;
}

void SelectPipesOfLinkBasis() {
  std::vector<std::int16_t> bases;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* pipe = LinkPipeAt(i);
    if (!pipe || !pipe->Selected) continue;
    // Clearing the flag here leaves a pipe without a link basis unselected. The second loop sets
    // flags anew, so it has to wait until the bases of the whole old selection are collected.
    pipe->Selected = false;
    const std::int16_t basis = pipe->GetUltimateLinkPipeIndex(true);
    if (basis >= 1) bases.push_back(basis);
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    CPipe* pipe = LinkPipeAt(i);
    if (!pipe) continue;
    const std::int16_t basis = pipe->GetUltimateLinkPipeIndex(true);
    if (basis >= 1 && std::find(bases.begin(), bases.end(), basis) != bases.end()) pipe->Selected = true;
  }
  WORKMOD::SelectAllShownObjects();
}

void FillLinkToPipeList(ui::ListControl& list) {
  std::vector<std::pair<std::int16_t, std::string>> entries;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = LinkPipeAt(i);
    if (pipe && pipe->LinkData() == -1)
      entries.emplace_back(pipe->Number(), pipe->NumberAndName(false, 3, true));
  }
  LinkFill(list, std::move(entries));
}

void FillDependentPipeList(ui::ListControl& list, std::int16_t pipeNumber) {
  std::vector<std::pair<std::int16_t, std::string>> entries;
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const CPipe* pipe = LinkPipeAt(i);
    if (pipe && pipe->OptimizeFlag >= 4 && pipe->Number() != pipeNumber)
      entries.emplace_back(pipe->Number(), pipe->NumberAndName(false, 3, true));
  }
  LinkFill(list, std::move(entries));
}

void FillLinkToPumpList(ui::ListControl& list) { LinkFillJunctions(list, 17); }
void FillLinkToControlValveList(ui::ListControl& list) { LinkFillJunctions(list, 9); }

}  // namespace Optimization
