/*
 * Checks an optimization set-up before a run and writes what it finds as text sections, each a
 * fixed header followed by the pipes, junctions, groups or sets concerned. One entry point covers
 * errors, the other warnings. Both append to the caller's list and return a sum of powers of two,
 * one per section that found something, so the sum can be read as a bit mask. The bit values are
 * separate for the two results: 1 means something different in each. The checks read the global
 * model, cost and constraint data, and the error check also writes to linked pipes, which the
 * warning check then sees. Order lists and model indices are 1-based, so element 0 is skipped.
 */
#include "optimization/ModelDiagnostics.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/CostData.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"

namespace Optimization {

namespace {

std::string Named(const CPipe& pipe) { return pipe.NumberAndName(true, 3, true); }
std::string Named(const CJctCommon& jct) { return jct.NumberAndName(true, 3, true); }

// Appends a section (three empty lines first when the list holds lines) when it found items.
bool AddSection(std::vector<std::string>& lines, std::initializer_list<const char*> header,
                const std::vector<std::string>& items) {
  // Without items neither the header nor the gap is written, and the false result keeps the caller
  // from adding the section's bit or setting its help topic.
  if (items.empty()) return false;
  if (!lines.empty()) lines.insert(lines.end(), {"", "", ""});
  for (const char* line : header) lines.emplace_back(line);
  lines.insert(lines.end(), items.begin(), items.end());
  return true;
}

// Whether one of the named sets of a manager holds a constraint of one of the types.
bool HasConstraintType(const CConstraintManager& manager, std::int16_t count,
                       const std::function<std::string(std::int16_t)>& nameAt, std::initializer_list<std::int16_t> types) {
  // Goes from a set's name to its index, to the set, and then to the type of each of its
  // constraints. One match anywhere is enough. A name that yields no set adds nothing, since the
  // inner loop tests the pointer before using it.
  for (std::int16_t i = 1; i <= count; ++i) {
    const CConstraintSet* set = manager.ConstraintSet(manager.GetConstraintSetIndex(nameAt(i)));
    for (std::int16_t k = 1; set != nullptr && k <= set->NumConstraintParams(); ++k) {
      const std::int16_t type = manager.ConstraintType(set->ConstraintIndex(k));
      if (std::find(types.begin(), types.end(), type) != types.end()) return true;
    }
  }
  return false;
}

// A pipe that cannot be found counts as having no such constraint, so a junction with a missing
// neighbour pipe can still end up in the warnings.
bool PipeHasConstraintType(std::int16_t pipeIndex, std::initializer_list<std::int16_t> types) {
  const CPipe* pipe = PipeOfIndex(pipeIndex);
  if (pipe == nullptr) return false;
  return HasConstraintType(PipeConstraints, pipe->NumConstraints(), [pipe](std::int16_t i) { return pipe->ConstraintName(i); },
                           types);
}

bool EnergyDataAvailable() {
  // With source 1 the cost is a single value held in the objective: it must not be negative and
  // both unit texts must be given, while a cost of exactly 0 is accepted. With another source, one
  // database connection that has field 15 connected is enough.
  if (Objective.EnergyCostSource == 1) {
    return !(Objective.EnergyCost < 0.0f) && CommonStrings::IsTextSpecified(Objective.EnergyCostUnits) &&
           CommonStrings::IsTextSpecified(Objective.EnergyCostPerUnits);
  }
  for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
    const CDatabaseObject* connection = COMPDATA::Connection(c);
    if (connection != nullptr && connection->IsDBFieldConnected(15)) return true;
  }
  return false;
}

bool ObjectiveHasKind(std::int32_t kind) {
  // The list is 1-based and is bounded both by the stated count and by the vector's real size, so
  // a count larger than the vector does not read past its end.
  for (std::int16_t t = 1; t <= OptControl.NumberOfObjectiveCostTypes &&
                           static_cast<std::size_t>(t) < OptControl.ObjectiveCostTypes.size();
       ++t)
    if (OptControl.ObjectiveCostTypes[static_cast<std::size_t>(t)] == kind) return true;
  return false;
}

// The cost kinds whose maximum cost group a pump or control valve may name.
std::vector<std::int32_t> GroupKinds(const CJctCommon& jct) {
  // Kind 9 is the operating cost that the energy check and the usage fraction also use. It is
  // asked of pumps (type 17) only, so a group named for it on a control valve is not looked at.
  return jct.JctType == 17 ? std::vector<std::int32_t>{1, 2, 3, 9} : std::vector<std::int32_t>{1, 2, 3};
}

// The help topic of a section that found something: always its own, or only when none is set.
void SetHelpTopic(std::int32_t* helpTopic, std::int32_t topic, bool always) {
  // Sections that pass false for the last argument keep the topic already set, so the earliest of
  // them wins. For instance, a bad range set (2515) followed by a junction that is not custom
  // (2517) leaves 2515. Sections that pass true replace whatever is there. The caller's starting
  // value counts too: if it is not 0, the sections passing false leave it alone.
  if (helpTopic != nullptr && (always || *helpTopic == 0)) *helpTopic = topic;
}

bool IsPricedPumpOrValve(const CJctCommon& jct) {
  // Level 2 is included here, unlike the custom component and energy checks, which look for level
  // 3 exactly.
  return (jct.JctType == 17 || jct.JctType == 9) && jct.JctOptimizationLevel() >= 2;
}

}  // namespace

// Runs the sections in a fixed order and adds each section's bit at most once, so a result of 33
// means the link basis section (1) and the cost group section (32). The order matters for the help
// topic and because the first section may change pipes that later ones read. Despite being a
// check, it can therefore alter the model.
std::int32_t CheckOptimizationSetupErrors(const std::vector<std::int16_t>& pipeOrder,
                                          const std::vector<std::int16_t>& jctOrder, std::vector<std::string>& lines,
                                          std::int32_t* helpTopic) {
  std::int32_t found = 0;
  if (OptimizerMode == 0) {
    // Linked pipes need a link basis that is itself sized discretely.
    std::vector<std::string> items;
    // Walks all pipes of the model, not just those in pipeOrder, so a linked pipe outside the
    // order list is checked and aligned as well.
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = PipeOfIndex(p);
      if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent() || pipe->LinkData() <= 0) continue;
      const CPipe* basis = PipeOfIndex(pipe->GetUltimateLinkPipeIndex(false));
      // LinkData above 0 means linked to another pipe, and -1 marks a link basis. The basis must
      // always have flag 5. A pipe that has flag 5 itself also needs its basis to carry the -1
      // mark, while a dependent pipe with another flag may rest on a flag 5 pipe without it. The
      // warning check repeats this condition, so the two must stay the same.
      if (basis == nullptr || (pipe->OptimizeFlag == 5 && basis->LinkData() != -1) || basis->OptimizeFlag != 5) {
        items.push_back(Named(*pipe));
        continue;
      }
      // A validly linked pipe silently takes over the range set of its basis. The name is set
      // before the size test because that test reads the pipe's new name. Only when the pipe's
      // present size is not in that set are material, size and type copied too. If the names
      // already agree nothing is copied, and a differing size is left for the warning check to
      // list.
      if (pipe->PipeSizeRangeName() != basis->PipeSizeRangeName()) {
        pipe->SetPipeSizeRangeName(basis->PipeSizeRangeName());
        if (!RangeSetContainsSize(pipe->Material, pipe->Size, pipe->MaterialType, pipe->PipeSizeRangeName())) {
          pipe->Material = basis->Material;
          pipe->Size = basis->Size;
          pipe->MaterialType = basis->MaterialType;
        }
      }
    }
    if (AddSection(lines,
                   {"These pipes are not linked to a valid link basis pipe.", "Either the pipe(s) they are linked to no longer exist,",
                    "are not set as a Link Basis, or are not currently being", "optimized. Please choose new link basis pipes.", " "},
                   items)) {
      found += 1;
      SetHelpTopic(helpTopic, 2516, true);
    }
    items.clear();
    for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
      const CPipe* pipe = PipeOfIndex(pipeOrder[k]);
      // Index 0 means no set has this name. Linked pipes with a valid basis already carry its set
      // name by now, so a bad name on the basis shows up for them as well.
      if (pipe != nullptr && pipe->IsPipeDiscreteOrDependent() && GetPipeSizeRangeIndex(pipe->PipeSizeRangeName()) == 0)
        items.push_back(Named(*pipe));
    }
    if (AddSection(lines,
                   {"These pipes do not have a valid pipe range set name.", "The range set may have been renamed. Please choose a",
                    "new range set for each pipe.", " "},
                   items)) {
      // The bit values do not follow the order of the sections: this second section has 128, and
      // the next one has 2.
      found += 128;
      SetHelpTopic(helpTopic, 2515, false);
    }
  }
  {
    // Priced junctions must be custom components.
    std::vector<std::string> items;
    for (std::size_t k = 1; k < jctOrder.size(); ++k) {
      const CJctCommon* jct = JctOfIndex(jctOrder[k]);
      // Junctions flagged IsKBaseJct are exempt, so a missing custom component is accepted for
      // them.
      if (jct != nullptr && jct->JctOptimizationLevel() == 3 && !jct->IsKBaseJct &&
          CUSTOM::FindCustomComponentIndex(jct->CustomName) == 0)
        items.push_back(Named(*jct));
    }
    if (AddSection(lines,
                   {"These junctions are set to have their cost calculated", "but are not part of the Custom Component Database.",
                    "Only items in the Custom Component Database can have", "costs calculated. Please choose an item from the",
                    "Custom Component Database or choose Do Not Calculate", "Costs for each of these junctions.", " "},
                   items)) {
      found += 2;
      SetHelpTopic(helpTopic, 2517, false);
    }
  }
  // Three things must coincide: the objective includes kind 9, no energy data is available, and at
  // least one pump has level 3. The pump search covers the whole model and stops at the first hit,
  // since the section names no pump.
  if (ObjectiveHasKind(9) && !EnergyDataAvailable()) {
    bool pricedPump = false;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts && !pricedPump; ++j) {
      const CJctCommon* jct = JctOfIndex(j);
      pricedPump = jct != nullptr && jct->JctType == 17 && jct->JctOptimizationLevel() == 3;
    }
    if (pricedPump) {
      // This section has no item list, and AddSection writes nothing without items, so the
      // three-line gap and the text are added directly. A change to the spacing in AddSection has
      // to be made here too.
      if (!lines.empty()) lines.insert(lines.end(), {"", "", ""});
      lines.insert(lines.end(), {"There is no cost data for energy available. The optimization",
                                 "costs include operation however, there is no data to calculate",
                                 "the cost of power of the pumps. Please add energy costs to a",
                                 "cost database and then select the Energy Cost item for that",
                                 "database in the Database Manager.", " "});
      found += 4;
      SetHelpTopic(helpTopic, 2518, false);
    }
  }
  if (OptControl.DependentDesign) {
    std::vector<std::string> pipes, jcts;
    for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
      const CPipe* pipe = PipeOfIndex(pipeOrder[k]);
      if (pipe == nullptr || pipe->OptimizeFlag != 1 || pipe->LinkData() <= 0) continue;
      // LinkData holds a pipe number, which is translated to an index first. This follows the
      // direct link only, unlike the first section, which asks for the ultimate one. A link that
      // leads to no pipe is passed over here.
      const CPipe* linked = PipeOfIndex(WORKMOD::GetPipeIndex(pipe->LinkData()));
      if (linked == nullptr) continue;
      // Lengths are compared exactly, without a tolerance, so even a tiny difference lists the
      // pipe.
      if (pipe->LengthTotal() != linked->LengthTotal()) pipes.push_back(Named(*pipe));
      const CJctCommon* mine = JctOfIndex(WORKMOD::GetJctIndex(pipe->DownstreamJctLabel));
      const CJctCommon* theirs = JctOfIndex(WORKMOD::GetJctIndex(linked->DownstreamJctLabel));
      if (mine == nullptr || theirs == nullptr) continue;
      // Compares the junctions at the downstream ends of the two pipes. Different types are listed
      // at once. Pumps of the same type with level 1 or more are listed when their usage fractions
      // add up to more than 1: 70 % and 50 % give 0.7 + 0.5 = 1.2 and are listed, 50 % and 40 %
      // give 0.9 and pass. Another junction type with level 1 or more is listed without a further
      // test.
      bool listed = mine->JctType != theirs->JctType;
      if (!listed && mine->JctType == 17 && mine->JctOptimizationLevel() >= 1) {
        const auto usage = [](const CJctCommon& j) {
          // The multiplier of kind 9 is scaled to a fraction only when its unit belongs to the
          // percent family. With another unit it is taken as a fraction already. Both pumps must
          // be on this scale before they are added.
          return j.GetCostMult(9) * (Units::IsUnitInFamily(Units::kPercent, j.CostMultUnits()) ? Units::PercentToDecimalFactor(j.CostMultUnits()) : 1.0f);
        };
        listed = usage(*mine) + usage(*theirs) > 1.0f;
      } else if (!listed && mine->JctOptimizationLevel() >= 1) {
        listed = true;
      }
      if (listed) jcts.push_back(Named(*mine));
    }
    // The two dependent design sections set no help topic, so the one found so far stays, or one
    // from a later section is used.
    if (AddSection(lines,
                   {"These pipes are linked as a dependent design case, however,",
                    "the pipe to which they are linked does not have the same data.",
                    "Please examine the data and ensure the pipes are", "the same.", " "},
                   pipes))
      found += 8;
    if (AddSection(lines,
                   {"These junctions are in a dependent design case, however,",
                    "one of the following problems exists: 1) The junction types",
                    "are not the same, 2) The usage fraction for pumps is greater",
                    "than one, or 3) Cost information is requested for the",
                    "junctions in both the Dependent Design Case and the Primary", "Design Case.", " ",
                    "Please examine the data and correct the problems.", " "},
                   jcts))
      found += 16;
  }
  {
    // Maximum cost groups must exist and hold the junctions that name them.
    std::vector<std::string> items;
    for (std::size_t k = 1; k < jctOrder.size(); ++k) {
      const CJctCommon* jct = JctOfIndex(jctOrder[k]);
      if (jct == nullptr || !IsPricedPumpOrValve(*jct)) continue;
      bool fails = false;
      // A kind without a group name is fine and is skipped. A name that no group has, or a group
      // without this junction, fails. The loop stops at the first failing kind so that a junction
      // is listed once even if several of its groups are wrong.
      for (const std::int32_t kind : GroupKinds(*jct)) {
        const std::string name = jct->GetMaxCostGroup(kind);
        if (!CommonStrings::IsTextSpecified(name)) continue;
        const std::int16_t g = COMPDATA::GroupManager.GetGroupNameIndex(name);
        if (g == 0 || COMPDATA::GroupManager.GetObjIndexInGroup(g, 1, jct->Number(), true) == 0) {
          fails = true;
          break;
        }
      }
      if (fails) items.push_back(Named(*jct));
    }
    if (AddSection(lines,
                   {"These junctions are set to have their cost calculated", "based on a group. However, the group specified does not",
                    "exist or is not valid or the junction is not a member", "of the group. Please choose a valid group",
                    "on the Optimization tab of the Specifications Window", "for each of these junctions.", " "},
                   items)) {
      found += 32;
      SetHelpTopic(helpTopic, 2510, false);
    }
    // Every junction of such a group must name the same group.
    std::vector<std::int16_t> marked;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon* jct = JctOfIndex(j);
      if (jct == nullptr || !IsPricedPumpOrValve(*jct)) continue;
      for (const std::int32_t kind : GroupKinds(*jct)) {
        const std::string name = jct->GetMaxCostGroup(kind);
        const std::int16_t g = CommonStrings::IsTextSpecified(name) ? COMPDATA::GroupManager.GetGroupNameIndex(name) : 0;
        // Skips kinds without a usable group, which the section above reports where a name was
        // given, and groups already marked, so that a group is listed once however many of its
        // members disagree.
        if (g == 0 || std::find(marked.begin(), marked.end(), g) != marked.end()) continue;
        const CGroup* group = COMPDATA::GroupManager.Group(g);
        for (int m = 1; group != nullptr && m <= group->NumJcts(); ++m) {
          const CJctCommon* member = JctOfIndex(WORKMOD::GetJctIndex(group->JctTag(m)));
          // Only members of the same junction type are compared, as a group may mix pumps and
          // valves. If one pump names group G for kind 1 and another pump in G names nothing for
          // that kind, the names differ and G is marked. A control valve in G does not matter to
          // that comparison.
          if (member == nullptr || member->JctType != jct->JctType) continue;
          if (member->GetMaxCostGroup(kind) != name) {
            marked.push_back(g);
            break;
          }
        }
      }
    }
    items.clear();
    // The pointer needs no test here: a group is marked only from inside the member loop, which
    // runs only for a group that exists.
    for (const std::int16_t g : marked) items.push_back(COMPDATA::GroupManager.Group(g)->GroupName);
    if (AddSection(lines,
                   {"The junctions in these groups do not all specify the", "same cost group dependency. Please choose the same",
                    "group on the Optimization tab of the Specifications", "Window for each of the junctions in the group.", " "},
                   items)) {
      found += 64;
      SetHelpTopic(helpTopic, 2510, false);
    }
  }
  // Pipes priced from an imported cost file whose items no longer fit the pipe.
  std::vector<std::string> kbase;
  const CCostManager* pipeCosts = COMPDATA::PipeMaterialCosts.get();
  // Without a cost manager the loop does not run and the section stays empty. Cost items are
  // matched by the pipe's number, whereas the qualifier check is given its index. The two must not
  // be swapped. A pipe gets one line for each of its items that returns a message, so it can
  // appear several times.
  for (std::size_t k = 1; k < pipeOrder.size() && pipeCosts != nullptr; ++k) {
    const std::int16_t p = pipeOrder[k];
    const CPipe* pipe = PipeOfIndex(p);
    if (pipe == nullptr || pipe->OptimizeFlag < 2 || !pipe->IsKBasePipe) continue;
    for (std::int32_t i = 1; i <= pipeCosts->NumberOfCostItems(); ++i) {
      const std::shared_ptr<CCostItem> item = pipeCosts->CostItem(i);
      if (!item || !item->IsKBaseCost || item->ObjTag != pipe->Number()) continue;
      std::string message;
      item->CheckQualifiers(p, message);
      if (!message.empty()) kbase.push_back("Pipe " + pipe->NumberAndName(false, 1, true) + " - " + message);
    }
  }
  if (AddSection(lines,
                 {"The following pipe do not match the Kbase cost database.",
                  "Please update the Kbase file and reread/build the Kbase costs.", " "},
                 kbase)) {
    found += 256;
    // Being the last section and passing true, this topic replaces any that an earlier section has
    // set.
    SetHelpTopic(helpTopic, 3010, true);
  }
  return found;
}

// Reports conditions under which the run can still go ahead. It changes no pipe, and its bits run
// from 1 to 32 in section order. Only the first section sets a help topic, and only when none is
// set yet.
std::int32_t CheckOptimizationSetupWarnings(const std::vector<std::int16_t>& pipeOrder,
                                            const std::vector<std::int16_t>& jctOrder, std::vector<std::string>& lines,
                                            std::int32_t* helpTopic) {
  std::int32_t found = 0;
  if (OptimizerMode == 0) {
    std::vector<std::string> items;
    for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
      const CPipe* pipe = PipeOfIndex(pipeOrder[k]);
      if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent() || pipe->LinkData() <= 0) continue;
      const CPipe* basis = PipeOfIndex(pipe->GetUltimateLinkPipeIndex(false));
      // Pipes without a valid basis belong to the error check and are left out here, as there is
      // nothing meaningful to compare them with.
      if (basis == nullptr || (pipe->OptimizeFlag == 5 && basis->LinkData() != -1) || basis->OptimizeFlag != 5) continue;
      // One difference among the three is enough to list the pipe. The line then shows both
      // triples, with the basis identified by its number after a P, so the user can see which part
      // differs.
      if (pipe->Material == basis->Material && pipe->Size == basis->Size && pipe->MaterialType == basis->MaterialType) continue;
      items.push_back(Named(*pipe) + "   [" + pipe->Material + ", " + pipe->Size + ", " + pipe->MaterialType + "] vs [P" +
                      std::to_string(basis->Number()) + ": " + basis->Material + ", " + basis->Size + ", " +
                      basis->MaterialType + "]");
    }
    if (AddSection(lines,
                   {"These pipes have a different starting material, size and",
                    "type than the pipe to which they are linked. This may cause",
                    "constraint violations and an infeasible design after they",
                    "are set to the values of the linked pipe when the optimizer",
                    "is started. You may want to reevaluate the linking or set",
                    "the starting material, size and type equal to the linked pipe.", " "},
                   items)) {
      found += 1;
      SetHelpTopic(helpTopic, 2516, false);
    }
  }
  {
    // Range set sizes without the friction data set of the unlinked pipes that use them; each
    // size and data set once, for the first pipe. A pipe whose friction is typed in (no data
    // set) has none to miss.
    std::vector<std::string> items;
    std::vector<std::string> seen;
    for (std::int16_t r = 1; r <= NumPipeSizeSets; ++r) {
      const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(r)];
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        const CPipe* pipe = PipeOfIndex(p);
        // Linked pipes are left out, but a link basis, with LinkData -1, is included and stands
        // for the pipes that follow it.
        if (pipe == nullptr || !pipe->IsPipeDiscreteOrDependent() || pipe->LinkData() > 0 ||
            pipe->PipeSizeRangeName() != set.Name || !CommonStrings::IsTextSpecified(pipe->RoughnessDB()))
          continue;
        for (const PipeSizeEntry& size : set.Sizes) {
          std::int16_t m = 0, s = 0, t = 0;
          PIPEMod::FindPipeSizeIndexes(set.MaterialName, size.SizeName, size.TypeName, m, s, t);
          // A size whose material is not in the database leaves index 0 and is skipped, because
          // the lookup below would otherwise use an index that names no material.
          if (m == 0) continue;
          const CPipeType* type = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)]->PipeSize(s)->PipeType(t);
          if (type == nullptr) continue;
          bool has = false;
          for (std::int16_t f = 1; f <= type->NumFrictionDataSets() && !has; ++f)
            has = type->FrictionDescription(f) == pipe->RoughnessDB();
          if (has) continue;
          // The line breaks keep the parts apart, so that size "1" with type "12" and size "11"
          // with type "2" give different keys. The set name is part of the key, so the same size
          // missing the same data in two sets gives two lines. The pipe is not part of it, which
          // is why only the first pipe is named.
          const std::string key = size.SizeName + "\n" + size.TypeName + "\n" + pipe->RoughnessDB() + "\n" + set.Name;
          if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
          seen.push_back(key);
          items.push_back("Pipe Size Range Set: " + set.Name + ", Pipe Size: " + size.SizeName + " " + size.TypeName +
                          ", Missing Friction Data Set: " + pipe->RoughnessDB() + ", Used By Pipe #" +
                          std::to_string(pipe->Number()));
        }
      }
    }
    if (AddSection(lines,
                   {"The following range set pipe sizes do not have a friction data set",
                    "corresponding to the set used in the pipes in the model. The",
                    "optimization can still be run, but the default friction data set",
                    "will be used for these range set sizes. This may influence the", "the optimization.", " "},
                   items))
      found += 2;
  }
  {
    std::vector<std::string> items;
    const struct {
      const CConstraintManager* manager;
      const char* label;
    } managers[] = {{&PipeConstraints, "Pipe Constraint Set: "},
                    {&PumpConstraints, "Pump Constraint Set: "},
                    {&ControlValveConstraints, "Control Valve Constraint Set: "},
                    {&GeneralJctConstraints, "General Junction Constraint Set: "}};
    // The sets are taken straight from the managers, so an empty set is listed even when no pipe
    // or junction uses it.
    for (const auto& m : managers) {
      for (std::int16_t s = 1; s <= m.manager->NumConstraintSets(); ++s) {
        const CConstraintSet* set = m.manager->ConstraintSet(s);
        if (set != nullptr && set->NumConstraintParams() == 0) items.push_back(m.label + set->SetName);
      }
    }
    if (AddSection(lines,
                   {"The following constraint sets are empty and will thus have no", "impact on the optimization.", " "}, items))
      found += 4;
  }
  std::vector<std::string> valves, checks, reliefs;
  for (std::size_t k = 1; k < jctOrder.size(); ++k) {
    const CJctCommon* jct = JctOfIndex(jctOrder[k]);
    // Junctions with a special condition are passed over for all three valve warnings.
    if (jct == nullptr || jct->SpecialCondition() != 0) continue;
    if (jct->JctType == 9) {
      const CJctControlValve* valve = jct->TypedSlot<CJctControlValve>(9);
      if (valve == nullptr || valve->ValveType == 3) continue;
      // One constraint of these four types, in one of the valve's sets, is enough to keep it off
      // the list. Valves of type 3 were dropped before this test.
      if (!HasConstraintType(ControlValveConstraints, valve->NumConstraints(),
                             [valve](std::int16_t i) { return valve->ConstraintName(i); }, {102, 103, 107, 108}))
        valves.push_back(Named(*jct));
    } else if (jct->JctType == 10) {
      // The pipe index can carry a sign, so its magnitude is used for the lookup. A check valve is
      // listed only when both neighbouring pipes lack such a constraint: one on either side is
      // sufficient.
      if (!PipeHasConstraintType(static_cast<std::int16_t>(std::abs(jct->PipeIndex(1))), {8, 10}) &&
          !PipeHasConstraintType(static_cast<std::int16_t>(std::abs(jct->PipeIndex(2))), {8, 10}))
        checks.push_back(Named(*jct));
    } else if (jct->JctType == 21) {
      // Only the first pipe is looked at for a relief valve, the upstream one in the section's
      // text. A pressure constraint on the second pipe does not keep the valve off the list.
      if (!PipeHasConstraintType(static_cast<std::int16_t>(std::abs(jct->PipeIndex(1))), {17, 18, 26, 29}))
        reliefs.push_back(Named(*jct));
    }
  }
  if (AddSection(lines,
                 {"The following control valves do not have a constraint on minimum dP or dH,",
                  "or do not have a constraint on maximum Cv or Open Percentage. Rurevuv will",
                  "allow these valve to operate at a condition to maintain control, even if",
                  "the control valve has to add pressure (negative dP). A constraint should",
                  "be added to avoid allowing this condition to exist as a final optimized",
                  "solution. Choose Control Valve Optimization from the Optimization menu to",
                  "define a constraint. Apply the constraint for each junction in the Junction",
                  "Specifications window in the Optimization tab.", " "},
                 valves))
    found += 8;
  if (AddSection(lines,
                 {"The following check valves do not have a constraint on minimum flow set in",
                  "the upstream or downstream pipe. Rurevuv will permit reverse flow through",
                  "these valves during the optimization search. A constraint should be added",
                  "to the upstream or downstream pipe to avoid allowing this condition to",
                  "exist as a final optimized solution. Choose Pipe Optimization from the",
                  "Optimization menu to define a constraint. Apply the constraint to the pipes",
                  "in the Pipe Specifications window in the Optimization tab.", " "},
                 checks))
    found += 16;
  if (AddSection(lines,
                 {"The following relief valves do not have a constraint on maximum pressure",
                  "set in the upstream pipe. Rurevuv will permit the pressure upstream of these",
                  "valves to be greater than the cracking pressure during the optimization",
                  "search. A constraint should be added to the upstream pipe to avoid allowing",
                  "this condition to exist as a final optimized solution. Choose Pipe Optimization",
                  "from the Optimization menu to define a constraint. Apply the constraint",
                  "to the pipes in the Pipe Specifications window in the Optimization tab.", " "},
                 reliefs))
    found += 32;
  return found;
}

}  // namespace Optimization
