// The pump's part of scenario records: the difference of a scenario's pump record from its
// parent's, and the full record rebuilt from such a difference, slot by slot in record order.
#include "model/junctions/CJctPump.h"

#include <algorithm>
#include <cstdlib>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/COMMON_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"

namespace {

constexpr int kMaxConfigs = 100;

// The statuses start at 1, so a side that was never read counts as absent, just like a field that
// failed to read.
struct Pair {
  std::string own, parent;
  int ownStatus = 1, parentStatus = 1;
};

}  // namespace

// Walks the scenario's and the parent's record side by side, with iPos and parentPos each moving
// past the same slot before the next one is handled. Actions 2 and 3 write a difference, the
// others a full record; action 3 omits the blocks under full, the same ones BuildJctTypeData omits
// for a user database. Slot numbers follow that record order, so a change to the record must be
// repeated here.
std::string CJctPump::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos,
                                               const std::string& scenarioString, std::int16_t /*numScenarioPipes*/,
                                               std::int32_t& parentPos, const std::string& parentString,
                                               std::int16_t /*numParentPipes*/, int sepType,
                                               std::int32_t /*jctTypeDataSource*/, const std::string& scenarioName,
                                               std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                               std::int16_t parentAppNum, std::int16_t& parentDataVer) {
  const int action = actionType;
  const bool difference = action == 2 || action == 3;
  const bool full = action != 3;
  // A negative application number makes both records count as the current layout; the caller gets
  // both versions back.
  if (scenarioAppNum < 0) {
    scenarioDataVer = JctTypeVerNum;
    parentDataVer = JctTypeVerNum;
  }
  ScenarioDataSource = 0;
  std::string out;
  int changed = 0;

  // A side that is switched off keeps its position, which lets the two records differ in layout.
  auto read = [&](bool ownSide = true, bool parentSide = true) {
    Pair p;
    if (ownSide) READMOD::ReadNextTextField(scenarioString, iPos, sepType, p.own, p.ownStatus, true);
    if (parentSide) READMOD::ReadNextTextField(parentString, parentPos, sepType, p.parent, p.parentStatus, true);
    if (p.ownStatus != 0) p.own.clear();
    if (p.parentStatus != 0) p.parent.clear();
    return p;
  };
  auto merge = [&](const Pair& p, int slot, int mode = 0) {
    int result = 0;
    CommonStrings::MergeScenarioFieldValue(action, out, p.own, p.parent, result, changed, p.ownStatus,
                                           p.parentStatus, mode);
    // Only action 4 records where a value came from, and only for slots where the merge reports 1.
    if (action == 4 && result == 1) SetDataOrigin(static_cast<std::int16_t>(slot), scenarioName);
  };
  auto fields = [&](int from, int to) {
    // Both ends are included, and each slot uses up one field on each side.
    for (int slot = from; slot <= to; ++slot) merge(read(), slot);
  };
  // A list slot: the count with its look-ahead, then the entries.
  auto list = [&](int countSlot, int fieldsPerItem) {
    // A list occupies two slots, the count and its entries. That is why the fields after list 18
    // go on at 20 and those after list 44 at 46.
    Pair count = read();
    int ownCount = 0;
    int parentCount = 0;
    int mode = 0;
    CommonStrings::MergeScenarioField(action, fieldsPerItem, ownCount, iPos, scenarioString, parentCount, parentPos,
                                      parentString, sepType, count.own, count.parent, count.ownStatus, mode, 0);
    merge(count, countSlot, mode);
    CommonStrings::MergeScenarioFieldArray(action, 1, 1700 + countSlot + 1, fieldsPerItem, out, ownCount, iPos,
                                           scenarioString, parentCount, parentPos, parentString, sepType, changed,
                                           scenarioName, mode, 0, -1);
  };
  // A curve data set: an empty field in a stored difference stands for the parent's set.
  auto dataSet = [&](int slot) {
    auto take = [&](const std::string& line, std::int32_t& position, std::string& text) {
      if (position > static_cast<std::int32_t>(line.size())) return false;
      // Probes on a copy: if a set is there, position must still be at its first field for
      // ParseDataSetData. If the field is empty, position moves past that one field only.
      std::int32_t probe = position;
      std::string first;
      int status = 0;
      READMOD::ReadNextTextField(line, probe, sepType, first, status, true);
      if (status != 0) {
        position = probe;
        return false;
      }
      CRawDataSet set;
      set.ParseDataSetData(line, position, true);
      // Writing the parsed set out again gives both sides the same form, so the comparison is not
      // misled by how the stored text was written.
      text = set.BuildDataSetData(true);
      return true;
    };
    std::string own;
    std::string parent;
    const bool haveOwn = take(scenarioString, iPos, own);
    const bool haveParent = take(parentString, parentPos, parent);
    if (difference) {
      // Equal sets shrink to one empty field. When the full record is rebuilt, take returns false
      // for that field and the parent's text is written in its place.
      if (haveOwn && (!haveParent || own != parent)) {
        out += "," + own;
        changed = 1;
      } else {
        out += ",";
      }
    } else if (haveOwn) {
      out += "," + own;
      changed = 1;
      if (action == 4) SetDataOrigin(static_cast<std::int16_t>(slot), scenarioName);
    } else {
      out += "," + parent;
    }
  };
  // Configuration records read and written again (or only passed over).
  auto configs = [&](const std::string& line, std::int32_t& position, int count, std::int16_t version, bool write) {
    for (int i = 0; i < count; ++i) {
      CPumpConfiguration c;
      int status = 0;
      c.ParseData(line, position, sepType, version, status);
      if (write) out += c.BuildData(9999);
    }
  };

  // Slots 1 to 13.
  const Pair type = read();
  // True if the scenario gives no pump type of its own and the parent's is 0. It decides below
  // whether the parent's configurations are taken over.
  const bool inheritsCurve = type.ownStatus != 0 && type.parent == "0";
  merge(type, 1);
  fields(2, 11);
  const Pair current = read();
  const std::string parentCurrent = current.parent;
  merge(current, 12);
  // Length of the output just before the count, so that the count and all configurations can be
  // cut off and written anew.
  const std::size_t cut = out.size();
  const Pair count = read();
  // Without an own count the parent's is used, so an untouched count makes both equal. The own
  // count may be negative; its absolute value is then the number of own records in the line.
  int s = CommonNumbers::ParseIntegerValue(count.ownStatus == 0 ? count.own : count.parent);
  int p = CommonNumbers::ParseIntegerValue(count.parent);
  s = std::clamp(s, -kMaxConfigs, kMaxConfigs);
  p = std::clamp(p, 0, kMaxConfigs);
  merge(count, 13, action == 3 ? 0 : 1);

  // Slot 14: the configurations.
  if (std::abs(s) == p) {
    const std::int32_t ownStart = iPos;
    const std::int32_t parentStart = parentPos;
    for (int i = 0; i < p; ++i) {
      int source = 2;
      out += CPumpConfiguration().BuildConfigScenarioData(action, iPos, scenarioString, parentPos, parentString,
                                                          sepType, source, scenarioName, scenarioAppNum,
                                                          scenarioDataVer, parentAppNum, parentDataVer);
      if (source == 1) ScenarioDataSource = 1;
      if (difference && source == 1) {
        // One configuration differs: the scenario keeps all of its own in full.
        out.resize(cut);
        out += "," + std::to_string(s);
        iPos = ownStart;
        configs(scenarioString, iPos, s, scenarioDataVer, true);
        parentPos = parentStart;
        configs(parentString, parentPos, p, parentDataVer, false);
        break;
      }
    }
  } else {
    // With the inherited type, an own count of 0 against a parent count of 2 takes over the
    // parent's two; so does any negative own count.
    const bool inherit = inheritsCurve && ((s == 0 && p >= 1) || s < 0);
    if (inherit) {
      // The merged current configuration and count become the parent's.
      for (int k = 0; k < 2; ++k) {
        const std::size_t comma = out.rfind(',');
        if (comma != std::string::npos) out.resize(comma);
      }
      out += "," + parentCurrent + "," + std::to_string(p);
      // The own records are not written but still have to be read past.
      configs(scenarioString, iPos, std::abs(s), scenarioDataVer, false);
      configs(parentString, parentPos, p, parentDataVer, true);
    } else {
      configs(scenarioString, iPos, std::abs(s), scenarioDataVer, true);
      configs(parentString, parentPos, p, parentDataVer, false);
    }
    ScenarioDataSource = 1;
  }

  // Slots 15 to 19: speed, state, the seal drag in use and the seal drag list.
  fields(15, 17);
  list(18, 3);
  fields(20, 40);
  if (full) {
    fields(41, 43);
    list(44, 1);
  }
  fields(46, 50);
  if (full) {
    fields(51, 51);
    // Slots 52 to 60 are the nine cost fields that ParseJctTypeData reads from version 1 and
    // below. Only a side of that age moves over them, and they are written only if both sides have
    // them; otherwise they would stand in a record whose other side lacks them.
    if (scenarioDataVer < 2 || parentDataVer < 2) {
      for (int slot = 52; slot <= 60; ++slot) {
        const Pair old = read(scenarioDataVer < 2, parentDataVer < 2);
        if (scenarioDataVer < 2 && parentDataVer < 2) merge(old, slot);
      }
    }
  }
  fields(61, 61);
  if (full) {
    dataSet(62);
    dataSet(63);
    fields(64, 86);
    // These two sets lie within the transient block, so they cannot be merged as single fields
    // like the slots around them.
    dataSet(87);
    dataSet(88);
    fields(89, 89);
  }
  Pair thermalUnits = read();
  // Parent units that are not specified are made equal to the scenario's, so they do not count as
  // a difference.
  if (action == 3 && !CommonStrings::IsTextSpecified(thermalUnits.parent)) thermalUnits.parent = thermalUnits.own;
  merge(thermalUnits, 90);
  fields(91, 99);
  // A single changed slot is enough to mark the scenario as the source of the data.
  if (changed != 0) ScenarioDataSource = 1;
  return out;
}
