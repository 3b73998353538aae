/*
 * Translates junction type codes to names and back, and keeps three shared records in step:
 * JctList owns the junctions, JctTypeLists points at them by type, and JctTypeCounts numbers them
 * within a type. Creating a junction fills its slot and gives it the next index of its type.
 * Removing one moves the last entry into the gap in both lists, so a junction's indexes can change
 * whenever another is removed. Slot 0 of JctList lies outside the type lists and the counts. The
 * rest reads fields of scenario record lines, joins pipe ends to junctions and follows a series of
 * pipes to its end.
 */
#include "model/COMPDATA_JctTypes.h"

#include <cctype>
#include <cmath>
#include <unordered_map>

namespace COMPDATA {

// The code is the index into the table, so the order of the names must not change. Codes 22 to 26
// and those outside 1 to 27 give an empty string, which GetJctTypeFromName relies on to skip the
// gap.
std::string GetJctTypeName(std::int16_t typeCode) {
  static const char* const kNames[] = {
      "",          "Branch",          "Reservoir",  "Assigned Flow",   "Assigned Pressure",
      "Area Change", "Bend",          "Tee or Wye", "Valve",           "Control Valve",
      "Check Valve", "Dead End",      "Orifice",    "Venturi",         "Screen",
      "Heat Exchanger", "Spray Discharge", "Pump",  "Jet Pump",        "Volume Balance",
      "General Component", "Relief Valve"};
  if (typeCode >= 1 && typeCode <= 21) return kNames[typeCode];
  if (typeCode == 27) return "Three Way Valve";
  return std::string();
}

// Compares without regard to case but does not trim, so "dead end" gives 11 and " Dead End" gives
// 0. An empty name also gives 0, because codes without a name are passed over.
std::int16_t GetJctTypeFromName(const std::string& name) {
  auto upper = [](std::string text) {
    for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
  };
  const std::string wanted = upper(name);
  for (std::int16_t code = 1; code <= 27; ++code) {
    const std::string known = GetJctTypeName(code);
    if (!known.empty() && upper(known) == wanted) return code;
  }
  return 0;
}

}  // namespace COMPDATA

// ---- per-type junction lists, junction creation and scenario record lines ----
#include "common/CMainWindow.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/VERSION_JctTypes.h"
#include "model/COMPDATA.h"
#include "model/CScenarioHost.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctIconIndex.h"
#include "model/junctions/PipeEndIndex.h"
#include "model/pipes/CPipe.h"

namespace GLOBAL {
// These pointers own nothing, so an entry must be dropped before JctList destroys its junction.
// The outer index is the type code; within a list, entry k is the junction whose JctTypeIndex is
// k, and slot 0 stays unused.
std::array<std::vector<CJctCommon*>, 28> JctTypeLists;
}  // namespace GLOBAL

namespace COMPDATA {

// Can run ahead of the matching list, because a junction of an unavailable type is counted without
// being listed.
std::array<std::int16_t, 28> JctTypeCounts{};

namespace {

// A new junction shows the icon and rotation its type's toolbox setting holds.
void GiveToolboxIcon(CJctCommon& jct, std::int16_t typeCode) {
  // A code outside the table borrows element 0 only to have a valid reference; it gets icon 1 and
  // rotation 0 whatever that element holds. A stored icon below 1 also becomes 1.
  const bool listed = typeCode >= 1 && static_cast<std::size_t>(typeCode) < JctIconSettings.size();
  const JctIconSetting& setting = JctIconSettings[listed ? static_cast<std::size_t>(typeCode) : 0];
  jct.IconIndex = listed && setting.Icon >= 1 ? setting.Icon : std::int16_t{1};
  jct.IconRotation = listed ? setting.IconRotation : std::int16_t{0};
}

}  // namespace

// The order matters: pump configurations are cleared while the junctions still exist, then the
// type lists are emptied so that no pointer outlives its junction, and only then are the junctions
// destroyed.
void ClearJctTypeArrays() {
  // The pumps' configurations are cleared through the junction list, which owns the junctions.
  for (std::size_t i = GLOBAL::JctList.size(); i-- > 1;) {
    CJctCommon* jct = GLOBAL::JctList[i].get();
    if (!jct || jct->JctType != 17) continue;
    if (auto* pump = dynamic_cast<CJctPump*>(jct->SpecificJunctionType())) pump->ClearConfigs();
  }
  for (std::size_t type = 1; type < GLOBAL::JctTypeLists.size(); ++type) {
    GLOBAL::JctTypeLists[type].clear();
    JctTypeCounts[type] = 0;
  }
  // Destroys the junctions one at a time from the highest slot down, while the list keeps its full
  // length.
  for (std::size_t i = GLOBAL::JctList.size(); i-- > 0;) GLOBAL::JctList[i].reset();
  GLOBAL::JctList.clear();
  // An empty model keeps two empty slots, 0 and 1, the same state RemoveJctFromTypeArrays leaves
  // after the last junction goes.
  GLOBAL::JctList.resize(2);
  GLOBAL::NumJcts = 0;
}

// With typeListsOnly the junction leaves its type list and count but stays alive in JctList.
// Otherwise it is destroyed and its slot refilled. Place 0 is only emptied, with no renumbering. A
// place outside the list or an empty slot changes nothing.
void RemoveJctFromTypeArrays(std::int16_t place, bool typeListsOnly) {
  if (place < 0 || static_cast<std::size_t>(place) >= GLOBAL::JctList.size()) return;
  CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(place)].get();
  if (!jct) return;
  if (place > 0 && jct->JctType >= 1 && jct->JctType <= 27) {
    const std::size_t type = static_cast<std::size_t>(jct->JctType);
    auto& list = GLOBAL::JctTypeLists[type];
    std::int16_t n = JctTypeCounts[type];
    const std::int16_t k = jct->JctTypeIndex;
    // Closes the gap with the last entry instead of shifting the rest. With n = 5 and k = 2, entry
    // 5 moves to 2 and takes type index 2, and the list shrinks to slots 0 to 4. The size test
    // keeps a type that was counted but never listed from being read past its end.
    if (k >= 1 && k < n && static_cast<std::size_t>(n) < list.size()) {
      list[static_cast<std::size_t>(k)] = list[static_cast<std::size_t>(n)];
      if (list[static_cast<std::size_t>(k)]) list[static_cast<std::size_t>(k)]->JctTypeIndex = k;
    }
    if (n > 0) --n;
    if (n < 1) {
      list.clear();
    } else {
      list.resize(static_cast<std::size_t>(n) + 1);
    }
    JctTypeCounts[type] = n;
  }
  if (typeListsOnly) return;
  if (place == 0) {
    GLOBAL::JctList[0].reset();
    return;
  }
  // The same exchange in the owning list: with 10 junctions and place 4, junction 10 moves to slot
  // 4, which destroys the old one there, and the list ends with 9 junctions in slots 1 to 9. From
  // here on jct must not be used.
  const std::int16_t last = GLOBAL::NumJcts;
  if (place < last && static_cast<std::size_t>(last) < GLOBAL::JctList.size()) {
    GLOBAL::JctList[static_cast<std::size_t>(place)] = std::move(GLOBAL::JctList[static_cast<std::size_t>(last)]);
    CJctCommon* moved = GLOBAL::JctList[static_cast<std::size_t>(place)].get();
    if (moved) {
      moved->SetJctIndex(place);
      // Pipes hold both the number and the slot of their end junctions. The move changes only the
      // slot, so the pipes concerned are found by number and given the new place.
      for (std::int32_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
        CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
        if (!pipe) continue;
        if (pipe->UpstreamJctLabel == moved->Number()) {
          pipe->UpstreamJctIndex = place;
        } else if (pipe->DownstreamJctLabel == moved->Number()) {
          pipe->DownstreamJctIndex = place;
        }
      }
    }
  } else {
    GLOBAL::JctList[static_cast<std::size_t>(place)].reset();
  }
  GLOBAL::NumJcts = static_cast<std::int16_t>(last - 1);
  if (GLOBAL::NumJcts < 1) {
    GLOBAL::NumJcts = 0;
    GLOBAL::JctList.clear();
    GLOBAL::JctList.resize(2);
  } else {
    GLOBAL::JctList.resize(static_cast<std::size_t>(GLOBAL::NumJcts) + 1);
  }
}

// typeCode goes both ways: a line that is not empty supplies it from its first field, while an
// empty line leaves the caller's value in force. A failed read or a negative index (status 2)
// returns before any list is touched.
void CreateJctFromDataString(const std::string& line, std::int16_t index, std::int16_t& typeCode,
                             std::int16_t reuse, std::int16_t& status) {
  status = 0;
  if (!line.empty()) {
    std::int32_t position = 1;
    int fieldStatus = 0;
    READMOD::ReadNextIntegerField(line, position, 0, typeCode, fieldStatus);
    if (fieldStatus != 0) {
      status = static_cast<std::int16_t>(fieldStatus);
      return;
    }
  }
  if (index < 0) {
    status = 2;
    return;
  }
  // Makes room for the slot without shrinking the list: with NumJcts 5 and index 8 it grows to 9
  // slots, 0 to 8. NumJcts itself is not raised here.
  const std::size_t size = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, index)) + 1;
  if (GLOBAL::JctList.size() < size) GLOBAL::JctList.resize(size);
  auto& slot = GLOBAL::JctList[static_cast<std::size_t>(index)];
  // With reuse -1 an existing junction is initialized again at the same address, so pointers to it
  // stay valid. Any other value puts a new object in the slot and destroys the old one.
  if (reuse != -1 || !slot) slot = std::make_unique<CJctCommon>();
  CJctCommon& jct = *slot;
  jct.InitializeJctType(typeCode);
  std::int16_t typeIndex = 0;
  if (index >= 1 && typeCode >= 1 && typeCode <= 27) {
    const std::size_t type = static_cast<std::size_t>(typeCode);
    // The type index comes from the count, not from the list's length, so numbering also advances
    // for types that are not listed. The first junction of a type gets 1; a junction in slot 0
    // keeps type index 0.
    typeIndex = ++JctTypeCounts[type];
    if (VERSION::IsJctTypeAvailable(typeCode)) {
      auto& list = GLOBAL::JctTypeLists[type];
      if (list.size() < static_cast<std::size_t>(typeIndex) + 1) list.resize(static_cast<std::size_t>(typeIndex) + 1);
      list[static_cast<std::size_t>(typeIndex)] = &jct;
    }
  }
  jct.SetJctIndex(index);
  jct.JctTypeIndex = typeIndex;
  GiveToolboxIcon(jct, typeCode);
  if (ScenarioHost().HasScenarioManager()) jct.ScenarioName = ScenarioHost().CurrentPathName();
}

// Product and file version play no part: an available type keeps its code and any other becomes 1,
// a Branch.
std::int16_t GetFileVersionValue(std::int32_t /*productCode*/, float /*fileVersion*/, std::int16_t typeCode) {
  return VERSION::IsJctTypeAvailable(typeCode) ? typeCode : 1;
}

namespace {

// Positions are 1-based. The seven letters of "DELETED" and one separator take up positions 1 to
// 8, so the fields of such a line begin at 9.
std::int32_t StartAfterDeleted(const std::string& line) {
  return CommonStrings::ToUpper(line.substr(0, 7)) == "DELETED" ? 9 : 1;
}

// The position is a copy, so the caller's start does not move. A failed read gives an empty
// string, which callers cannot tell from an empty field.
std::string FieldText(const std::string& line, std::int32_t position, std::int32_t field) {
  int status = 0;
  READMOD::SkipFields(line, 0, field, status, position);
  std::string text;
  READMOD::ReadNextTextField(line, position, 0, text, status, true);
  return status == 0 ? text : std::string();
}

// Cuts the field out as text first and then parses that text by itself. A result of 0 can
// therefore mean a missing, empty or unreadable field as well as a real zero.
std::int16_t IntegerField(const std::string& line, std::int32_t position, std::int32_t field) {
  const std::string text = FieldText(line, position, field);
  if (text.empty()) return 0;
  int status = 0;
  std::int32_t at = 1;
  std::int16_t value = 0;
  READMOD::ReadNextIntegerField(text, at, 0, value, status);
  return status == 0 ? value : 0;
}

}  // namespace

std::int16_t FindScenarioLineItem(const std::string& line) {
  return IntegerField(line, StartAfterDeleted(line), 1);
}

std::int16_t FindScenarioLineField(std::int16_t kind, const std::string& line) {
  return IntegerField(line, StartAfterDeleted(line), kind == 1 ? 2 : 1);
}

// Looks at the same field as FindScenarioLineField but returns it as text, so content that is not
// an integer is kept instead of becoming 0.
std::string ScenarioLineNumberText(std::int16_t kind, const std::string& line) {
  return FieldText(line, StartAfterDeleted(line), kind == 1 ? 2 : 1);
}

// For kind 1 the field wanted lies two places earlier on a deleted line (3) than on an ordinary
// one (5). For other kinds it is 2 on both.
std::string GetScenarioLineItem(std::int16_t kind, const std::string& line) {
  const std::int32_t start = StartAfterDeleted(line);
  std::int32_t field = 2;
  if (kind == 1) field = start == 9 ? 3 : 5;
  std::int32_t position = start;
  int status = 0;
  READMOD::SkipFields(line, 0, field, status, position);
  std::string text;
  READMOD::ReadNextTextField(line, position, 0, text, status, true);
  return text;
}

// Reads the stored Defined flags without checking anything anew, so they must be current;
// UpdateAllConnections runs the checks first. Fewer than one pipe or two junctions counts as not
// defined. A counter larger than its list throws here, whereas the loops of UpdateAllConnections
// stop at the list's end.
bool AllObjectsDefined() {
  if (GLOBAL::NumPipes < 1 || GLOBAL::NumJcts < 2) return false;
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes; ++i) {
    const auto& pipe = GLOBAL::PipeList.at(static_cast<std::size_t>(i));
    if (!pipe || !pipe->Defined) return false;
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts; ++i) {
    const auto& jct = GLOBAL::JctList.at(static_cast<std::size_t>(i));
    if (!jct || !jct->Defined) return false;
  }
  return true;
}

}  // namespace COMPDATA

// ---- connections and pipe series ----
#include "model/WORKMOD_Model.h"

namespace COMPDATA {

// Junctions look for pipes first, then pipes for junctions, each pass with its own position index
// that ends with its block. The checks for being defined follow once both passes are over, so they
// work on finished connections.
void UpdateAllConnections(bool fastCheck) {
  {
    // No pipe is drawn anew while the junctions find the pipe ends on their icons.
    const PipeEndIndex::Scope nearEnds;
    for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
      if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jct->SetConnectedPipes(fastCheck);
    }
  }
  {
    // No icon moves while the pipes find the junctions under their ends.
    const JctIconIndex::Scope nearIcons;
    for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
      if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipe->SetConnectedJcts(fastCheck);
    }
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    if (CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get()) pipe->IsPipeDefined(false);
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get()) jct->IsJctDefined(false, false);
  }
  // The check list's "every object defined" item follows, without a redraw.
  if (CMainWindow* main = CMainWindow::Current()) main->SetCheckList_Status(3, AllObjectsDefined());
}

// Pulls the two ends of each unlocked pipe onto the icons of the junctions it names, where they
// lie outside them. Returns the number of pipes changed, so a pipe with both ends moved counts
// once.
std::int32_t PlacePipeEndsOnRecordedJcts() {
  // The junctions by number, found once; of two junctions with one number the first counts, as
  // the number look-up finds it.
  std::unordered_map<std::int16_t, const CJctCommon*> byNumber;
  for (std::int32_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j)
    if (const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get()) byNumber.emplace(jct->Number(), jct);
  std::int32_t moved = 0;
  for (std::int32_t i = 1; i <= GLOBAL::NumPipes && static_cast<std::size_t>(i) < GLOBAL::PipeList.size(); ++i) {
    CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    // A locked pipe keeps its drawing, as it does when its junctions move.
    if (!pipe || pipe->Locked || pipe->NumVerticies() < 2 || pipe->UpstreamJctLabel == pipe->DownstreamJctLabel) continue;
    bool placed = false;
    // Only the first and last vertices are tried; bends between them stay where they are.
    for (const std::int16_t v : {std::int16_t{1}, pipe->NumVerticies()}) {
      const std::int16_t label = v == 1 ? pipe->UpstreamJctLabel : pipe->DownstreamJctLabel;
      const auto found = label != 0 ? byNumber.find(label) : byNumber.end();
      if (found == byNumber.end()) continue;
      const CJctCommon& jct = *found->second;
      // The icon square the connections test, edges included.
      const float s = jct.JctIconSize();
      const float x = pipe->Xwksp(v), y = pipe->Ywksp(v);
      // With an icon at left 100, top 200 and size 300, an end at (400, 500) stays, while one at
      // (401, 500) goes to the centre.
      if (jct.ImageLeft() <= x && x <= jct.ImageLeft() + s && jct.ImageTop() <= y && y <= jct.ImageTop() + s) continue;
      const float cx = jct.ImageCenterX(), cy = jct.ImageCenterY();
      // An icon not on the drawing (not a number) takes no pipe end.
      if (!std::isfinite(cx) || !std::isfinite(cy)) continue;
      pipe->SetXwksp(v, cx);
      pipe->SetYwksp(v, cy);
      placed = true;
    }
    if (!placed) continue;
    pipe->UpdateLabel(true);
    ++moved;
  }
  return moved;
}

// Walks from the pipe's upstream end through junctions that merely join two pipes, until the
// series ends. firstPipe is the last pipe reached. Both results are 0 when the pipe does not
// exist.
void GetPipeEndJctLabels(std::int16_t pipe, std::int16_t& firstPipe, std::int16_t& jct) {
  firstPipe = 0;
  jct = 0;
  auto pipeAt = [](std::int32_t place) -> CPipe* {
    if (place < 1 || place > GLOBAL::NumPipes || static_cast<std::size_t>(place) >= GLOBAL::PipeList.size()) {
      return nullptr;
    }
    return GLOBAL::PipeList[static_cast<std::size_t>(place)].get();
  };
  const CPipe* start = pipeAt(pipe);
  if (pipe == 0 || !start) return;
  std::int16_t current = pipe;
  std::int32_t label = start->UpstreamJctLabel;
  // Each pipe is left at most once, so the walk ends within the number of pipes.
  for (std::int32_t steps = 0; steps <= GLOBAL::NumPipes; ++steps) {
    if (label == 0) {
      firstPipe = current;
      jct = 0;
      return;
    }
    const std::int16_t place = WORKMOD::GetJctIndex(label);
    const CJctCommon* junction =
        place >= 1 && static_cast<std::size_t>(place) < GLOBAL::JctList.size() ? GLOBAL::JctList[static_cast<std::size_t>(place)].get() : nullptr;
    // The series ends at a junction that cannot be found, at one with any number of pipes but two,
    // such as a tee or a dead end, and at a reservoir (type 2) even when it has two.
    if (!junction || junction->NumberOfPipes() != 2 || junction->JctType == 2) {
      firstPipe = current;
      jct = place;
      return;
    }
    const CPipe* left = pipeAt(current);
    std::int16_t next = WORKMOD::GetPipeIndex(junction->PipeNumber(1));
    // Takes the pipe on the other side of the junction: where it joins pipes 3 and 7, arriving by
    // 3 leads to 7 and arriving by 7 leads to 3.
    if (left && junction->PipeNumber(1) == left->Number()) next = WORKMOD::GetPipeIndex(junction->PipeNumber(2));
    const CPipe* nextPipe = pipeAt(next);
    if (!nextPipe) {
      firstPipe = current;
      jct = place;
      return;
    }
    // Coming back to the starting pipe means the series is a closed ring without an end, so the
    // walk stops at that pipe.
    if (next == pipe) {
      firstPipe = pipe;
      jct = start->DownstreamJctLabel;
      return;
    }
    const std::int32_t passed = label;
    current = next;
    // Leaves the next pipe by the end opposite the junction just passed, whichever way it was
    // drawn. After junction 5, a pipe from 5 to 8 and one from 8 to 5 both lead on to 8.
    label = nextPipe->UpstreamJctLabel == passed ? nextPipe->DownstreamJctLabel : nextPipe->UpstreamJctLabel;
  }
  firstPipe = current;
  jct = 0;
}

}  // namespace COMPDATA
