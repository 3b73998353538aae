/*
 * Joins cost items to the pipes and junctions of an optimization and reports where a cost of the
 * objective is absent. PreparePipeCostData has the unique pipes built, one per range set size or
 * per distinct material, size and type, and CheckUniquePipeCostData attaches the matching items to
 * them. AttachJunctionCosts does the like for junctions directly. MissingPipeCostReport and
 * MarkUnpricedRangeSetSizes reach the unique pipes through RunIndex and UniquePipeIndex, so they
 * need that build and check first. Pipe, junction, range set and unique pipe indices start at 1.
 */
#include "optimization/CostData.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "links/Kbase.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JunctionWindows.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostItem.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/CUniquePipe.h"
#include "model/pipes/PIPEMod.h"
#include "optimization/ObjectiveData.h"
#include "optimization/OptimizerEngine.h"
#include "solver/SOLVMOD.h"

namespace {

// The fittings of a pipe as the unique pipe lists them (only those of a loss category).
void AddFittingIDs(CUniquePipe& unique, const CPipe& pipe) {
  const CPipeAddLoss& losses = pipe.AddLossObj();
  for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) unique.AddNewAddLossID(losses.LossID(n));
}

}  // namespace

namespace SOLVMOD {

// Throws away the earlier unique pipes and numbers them anew, the range set sizes first and the
// other pipes after them. The indices kept on pipes and sizes are zeroed beforehand, so one that
// gets no unique pipe this time holds 0 and not a number from an earlier build.
void BuildUniquePipes() {
  using Optimization::PipeSizeSets;
  if (!COMPDATA::UniquePipeManager) COMPDATA::UniquePipeManager = std::make_unique<CUniquePipeManager>();
  CUniquePipeManager& manager = *COMPDATA::UniquePipeManager;
  manager.Clear();
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    if (CPipe* pipe = Optimization::PipeOfIndex(p); pipe && pipe->HoldsOptRun()) pipe->EditOptRun().UniquePipeIndex = 0;
  }
  for (std::size_t s = 1; s < PipeSizeSets.size(); ++s) {
    for (Optimization::PipeSizeEntry& size : PipeSizeSets[s].Sizes) size.RunIndex = 0;
  }
  // Each range set in use gives one unique pipe per size, whose cost databases are the set's.
  for (std::int16_t s = 1; s <= Optimization::NumPipeSizeSets && static_cast<std::size_t>(s) < PipeSizeSets.size(); ++s) {
    if (!Optimization::RangeSetInUse(s)) continue;
    Optimization::PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(s)];
    for (Optimization::PipeSizeEntry& size : set.Sizes) {
      // The set's number goes in negated, with no pipe index, where the loop further down passes a
      // pipe's number. Set 3 is entered as -3, and ItemAppliesToUniquePipe tells the two cases
      // apart by that sign.
      const std::int16_t u = manager.AddPipe(set.MaterialName, size.SizeName, size.TypeName, static_cast<std::int16_t>(-s), 0);
      size.RunIndex = u;
      CUniquePipe& unique = *manager.UniquePipe(u);
      unique.PipeOptimized = true;
      // A set that lists no databases gets the entry %ALL% in place of names, as does a pipe
      // without databases below.
      if (set.CostDBs.empty()) unique.AddCostDB("%ALL%");
      for (const std::string& db : set.CostDBs) unique.AddCostDB(db);
      // Each size takes the fittings of every pipe that draws on the set, since the search may
      // give any of those pipes this size. With four sizes and two pipes, all four unique pipes
      // list the fittings of both.
      for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
        const CPipe* pipe = Optimization::PipeOfIndex(p);
        if (pipe != nullptr && pipe->IsPipeDiscreteOrDependent() && pipe->PipeSizeRangeName() == set.Name)
          AddFittingIDs(unique, *pipe);
      }
    }
  }
  // Every other pipe with a material: one unique pipe per material, size and type.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = Optimization::PipeOfIndex(p);
    // Pipes sized from a range set were covered above, and a pipe without a material has nothing
    // to match a cost by.
    if (pipe == nullptr || pipe->IsPipeDiscreteOrDependent() || !CommonStrings::IsTextSpecified(pipe->Material)) continue;
    const std::int16_t u = manager.AddPipe(pipe->Material, pipe->Size, pipe->MaterialType, pipe->Number(), p);
    // This index is the pipe's way back to its costs; the reports below read it.
    pipe->EditOptRun().UniquePipeIndex = u;
    CUniquePipe& unique = *manager.UniquePipe(u);
    if (pipe->NumCostDBsUsed() == 0) unique.AddCostDB("%ALL%");
    AddFittingIDs(unique, *pipe);
  }
}

}  // namespace SOLVMOD

namespace Optimization {

// Gives null for an index outside the list and for an empty slot, so callers test the result. The
// pipe stays owned by PipeList; the pointer must not be kept once the list changes.
CPipe* PipeOfIndex(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumPipes || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// Same bounds and ownership as PipeOfIndex, for junctions.
CJctCommon* JctOfIndex(std::int32_t index) {
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

namespace {

// Whether an ordinary pipe or fitting cost item names the unique pipe's material, size and type
// (an index of 0 in the item stands for any).
bool ItemMatchesSizes(const CCostItem& item, std::int16_t material, std::int16_t size, std::int16_t type) {
  const std::int16_t itemMaterial = item.GetMSTPartIndex(1, 0);
  // An item for any material fits every pipe; its size and type are not looked at.
  if (itemMaterial == 0) return true;
  if (itemMaterial != material) return false;
  const std::int16_t itemSize = item.GetMSTPartIndex(2, 0);
  if (itemSize == size) {
    const std::int16_t itemType = item.GetMSTPartIndex(3, 0);
    return itemType == 0 || itemType == type;
  }
  if (itemSize != 0) return false;
  // The item has no size of its own here, so its type is looked up under the pipe's size. An item
  // of material 2 with no size or type fits a pipe with indices 2, 5, 1, while one of material 2
  // and size 4 does not.
  const std::int16_t itemType = item.GetMSTPartIndex(3, size);
  return itemType == 0 || itemType == type;
}

// A KBase item belongs to the one pipe numbered in ObjTag and fits when that pipe stands behind
// the unique pipe. Other items fit by material, size and type. A pipe cost (RefersToType 2) or
// fitting cost (5) must also come from a database the unique pipe uses.
bool ItemAppliesToUniquePipe(const CCostItem& item, const CUniquePipe& unique) {
  if (item.IsKBaseCost) {
    bool mine = false;
    for (std::int16_t k = 1; k <= unique.NumPipes() && !mine; ++k) {
      const std::int16_t entry = unique.PipeNumber(k);
      if (entry > 0) {
        mine = entry == item.ObjTag;
      } else if (entry < 0 && -entry < static_cast<std::int32_t>(PipeSizeSets.size())) {
        // A negative entry is a range set: for -2 the item fits when the pipe numbered ObjTag
        // draws its sizes from set 2.
        const CPipe* pipe = PipeOfIndex(WORKMOD::GetPipeIndex(item.ObjTag));
        mine = pipe != nullptr && pipe->PipeSizeRangeName() == PipeSizeSets[static_cast<std::size_t>(-entry)].Name;
      }
    }
    return mine && unique.IsCostDBUsed(item.CostDBDesc);
  }
  if (!ItemMatchesSizes(item, unique.GetMSTPartIndex(1), unique.GetMSTPartIndex(2), unique.GetMSTPartIndex(3)))
    return false;
  if ((item.RefersToType == 2 || item.RefersToType == 5) && !unique.IsCostDBUsed(item.CostDBDesc)) return false;
  if (item.RefersToType == 5) {
    // A fitting item carries the loss ID as text. Text that does not start with a number reads as
    // 0.
    const std::int32_t id = std::atoi(item.RefersToName.c_str());
    bool listed = false;
    for (std::int16_t k = 1; k <= unique.NumAddLossIDs() && !listed; ++k) listed = unique.AddLossID(k) == id;
    return listed;
  }
  return true;
}

// Whether a size scale table's X range (both ends included) holds a diameter given in feet.
bool ScaleTableCovers(const CRawDataSet& table, float diameterFeet) {
  // The diameter is brought into the table's unit before comparing. For a table from 2 to 12
  // inches, 0.5 feet becomes 6 and is covered, while 1.5 feet becomes 18 and is not.
  const float x = diameterFeet * Units::FeetToLengthFactor(table.XUnits);
  return x >= table.GetMinXValue() && x <= table.GetMaxXValue();
}

// Adds one kind's name to a list and counts it; the count decides whether a comma goes first. The
// text comes in by value, so the caller has to assign the result: two calls turn "" into "A" and
// then "A, B".
std::string KindList(std::int32_t kind, std::int16_t& count, std::string text) {
  if (count > 0) text += ", ";
  ++count;
  return text + CostKinds::GetCostKindName(kind);
}

// A pump cost item's component name split at "RPM=": the name and the configuration text.
void SplitRpmText(const std::string& component, std::string& name, std::string& config) {
  // ExtractRpmText works on the name in place, so it starts as the whole component text. Both
  // parts are trimmed because they are compared exactly later.
  name = component;
  Junction::ExtractRpmText(name, config);
  name = CommonStrings::TrimBlanks(name);
  config = CommonStrings::TrimBlanks(config);
}

std::string CurrentConfigText(const CJctPump& pump) {
  const CPumpConfiguration* config = pump.PumpConfig(pump.CurrentConfig);
  return config != nullptr ? CommonStrings::GetPumpConfigDescription(*config) : std::string();
}

// The fixed energy price of the objective as one cost item (kind 9, per energy).
std::shared_ptr<CCostItem> FixedEnergyCostItem() {
  auto item = std::make_shared<CCostItem>();
  item->DataVersion = 1;
  item->FormatType = 1;
  item->CostFileName = "None";
  item->CostDBDesc = "Fixed Energy Cost";
  item->RefersToType = 8;
  item->RefersToName = "None";
  item->Name = "None";
  item->SetCostID(10090710);
  item->UsedByJct = true;
  item->UsedByPipe = false;
  item->DependentUnits = Objective.EnergyCostPerUnits;
  item->Dependent2Units = "None";
  // A price without its currency is no price.
  item->CostValue = CommonStrings::IsTextSpecified(Objective.EnergyCostUnits)
                        ? Objective.EnergyCost * Units::MonetaryToDollarsFactor(Objective.EnergyCostUnits)
                        : 0.0f;
  return item;
}

}  // namespace

void CheckUniquePipeCostData() {
  // Nothing is attached under objective category 11 or before the unique pipes have been built.
  if (OptControl.ObjectiveCategory == 11 || !COMPDATA::UniquePipeManager) return;
  CUniquePipeManager& manager = *COMPDATA::UniquePipeManager;
  for (std::int16_t u = 1; u <= manager.NumUniquePipes(); ++u) {
    CUniquePipe& unique = *manager.UniquePipe(u);
    unique.CostDataAvailable = false;
    for (const CCostManager* costs : {COMPDATA::PipeMaterialCosts.get(), COMPDATA::AddLossCosts.get()}) {
      for (std::int16_t i = 1; costs != nullptr && i <= costs->NumberOfCostItems(); ++i) {
        const std::shared_ptr<CCostItem> item = costs->CostItem(i);
        if (!item || !ItemAppliesToUniquePipe(*item, unique)) continue;
        unique.AddCost(item, false);
        // Only a pipe cost sets the flag. A unique pipe that has nothing but fitting costs still
        // counts as having no cost data.
        if (item->RefersToType == 2) unique.CostDataAvailable = true;
      }
    }
  }
}

// Takes the objective's cost kinds in turn and looks for an attached item of that kind and
// RefersToType. With kinds 2 and 3 wanted and only an item of kind 2 attached, the count is 1 and
// the text names kind 3. If the unique pipe is not found, every kind but 9 is missing.
void FindMissingCostKinds(std::int16_t uniquePipeIndex, std::int16_t& missingCount, std::string& missingText,
                          std::int16_t refersToType, const std::string& fittingID, float diameterFeet) {
  missingCount = 0;
  missingText.clear();
  CUniquePipe* unique = COMPDATA::UniquePipeManager ? COMPDATA::UniquePipeManager->UniquePipe(uniquePipeIndex) : nullptr;
  for (std::int16_t t = 1; t <= Objective.NumberOfCostTypes && t < static_cast<std::int16_t>(Objective.CostTypes.size()); ++t) {
    const std::int32_t kind = Objective.CostTypes[static_cast<std::size_t>(t)];
    // Kind 9 is energy, which AttachJunctionCosts gives to pumps, so a pipe is never reported for
    // it.
    if (kind == 9) continue;
    bool present = false;
    for (std::int16_t k = 1; unique != nullptr && k <= unique->NumCostItems() && !present; ++k) {
      const std::shared_ptr<CCostItem> item = unique->CostItem(k);
      if (!item || item->CostType != kind || item->RefersToType != refersToType) continue;
      if (refersToType == 2) {
        present = true;
      } else if (refersToType == 5 && item->RefersToName == fittingID) {
        present = true;
        // A fitting cost that depends on size counts only if its scale table is found and covers
        // the diameter. Otherwise the loop goes on, as a later item may still supply the kind. A
        // diameter of 0 skips this test.
        if (diameterFeet != 0.0f && item->SizeScaleTable != "None" && COMPDATA::CostScaleTables) {
          const CCostManager& tables = *COMPDATA::CostScaleTables;
          const std::int16_t table = tables.GetScaleTableIndex(item->CostFileName, item->SizeScaleTable);
          const std::shared_ptr<CRawDataSet> data = table > 0 ? tables.ScaleTableData(table) : nullptr;
          present = data != nullptr && ScaleTableCovers(*data, diameterFeet);
        }
      }
    }
    if (!present) missingText = KindList(kind, missingCount, missingText);
  }
}

// Writes up to two blocks of text, one for the pipes themselves and one for their fittings, each
// with a heading only when it has something to list. Entry 0 of pipeOrder is not read; the indices
// start at entry 1.
std::vector<std::string> MissingPipeCostReport(const std::vector<std::int16_t>& pipeOrder) {
  std::vector<std::string> lines;
  if (OptControl.ObjectiveCategory == 11) return lines;
  const std::string indent = "     ";
  for (std::int16_t s = 1; s <= NumPipeSizeSets && static_cast<std::size_t>(s) < PipeSizeSets.size(); ++s) {
    if (!RangeSetInUse(s)) continue;
    const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(s)];
    bool named = false;
    for (const PipeSizeEntry& size : set.Sizes) {
      std::int16_t count = 0;
      std::string missing;
      FindMissingCostKinds(size.RunIndex, count, missing, 2, "", 0.0f);
      if (count == 0) continue;
      // The set's name is written once, ahead of its first size with a gap, so a fully priced set
      // adds no line.
      if (!named) lines.push_back("Range Set: " + set.Name);
      named = true;
      lines.push_back(indent + set.MaterialName + ", " + size.SizeName + ", " + size.TypeName + " - " + missing);
    }
  }
  for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
    const CPipe* pipe = PipeOfIndex(pipeOrder[k]);
    if (pipe == nullptr || (pipe->OptimizeFlag != 2 && pipe->OptimizeFlag != 3)) continue;
    std::int16_t count = 0;
    std::string missing;
    FindMissingCostKinds(pipe->OptRun().UniquePipeIndex, count, missing, 2, "", 0.0f);
    if (count > 0) lines.push_back(pipe->NumberAndName(true, 3, true) + " - " + missing);
  }
  if (!lines.empty()) {
    // The heading goes in front only now, when it is known that there is something below it.
    lines.insert(lines.begin(), {"These pipes do not have a cost defined for one or more of the parts",
                                 "of the objective (e.g. Material, Installation, etc.). Costs are",
                                 "defined in one or more Cost Databases which are then connected to",
                                 "the model using the Database Manager.", " "});
  }
  // The fittings are checked only when the objective asks for that warning.
  if (!Objective.WarnPipeSubCosts) return lines;
  // Fittings without a cost of the objective.
  std::vector<std::string> fittings;
  const auto fittingName = [](std::int32_t lossIndex) {
    const CAddLoss* loss = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->AddLossItem(lossIndex) : nullptr;
    return loss != nullptr ? loss->GetDisplayName(2, false) : std::string();
  };
  for (std::size_t k = 1; k < pipeOrder.size(); ++k) {
    const std::int16_t p = pipeOrder[k];
    const CPipe* pipe = PipeOfIndex(p);
    if (pipe == nullptr || !PIPEMod::PipeHasAddedLosses(p) || pipe->IsKBasePipe) continue;
    const CPipeAddLoss& losses = pipe->AddLossObj();
    // In feet, as FindMissingCostKinds needs it for the scale tables.
    const float diameter = static_cast<float>(pipe->IDFeet(3));
    if (pipe->IsPipeDiscreteOrDependent()) {
      // An index below 1 means that the pipe's range set name matches no set.
      const std::int16_t s = GetPipeSizeRangeIndex(pipe->PipeSizeRangeName());
      if (s < 1 || static_cast<std::size_t>(s) >= PipeSizeSets.size()) continue;
      const PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(s)];
      // The two flags build an outline in which each heading appears once: the pipe, then a size,
      // then the fittings without a cost at that size. The inner flag starts again with each size.
      bool pipeNamed = false;
      for (const PipeSizeEntry& size : set.Sizes) {
        bool sizeNamed = false;
        for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
          // Losses of category 0 are not listed on the unique pipes, so no cost could have been
          // attached for them.
          if (losses.LossCategory(n) == 0) continue;
          std::int16_t count = 0;
          std::string missing;
          FindMissingCostKinds(size.RunIndex, count, missing, 5, std::to_string(losses.LossID(n)), diameter);
          if (count == 0) continue;
          if (!pipeNamed) fittings.push_back(pipe->NumberAndName(true, 3, true) + " - Range Set: " + set.Name);
          if (!sizeNamed) fittings.push_back(indent + set.MaterialName + ", " + size.SizeName + ", " + size.TypeName);
          pipeNamed = sizeNamed = true;
          fittings.push_back(indent + indent + "Fitting Loss: " + fittingName(losses.LossIndex(n)) + " - " + missing);
        }
      }
    } else if (pipe->OptimizeFlag == 2 || pipe->OptimizeFlag == 3) {
      bool pipeNamed = false;
      for (std::int16_t n = 1; n <= losses.NumAddLosses(); ++n) {
        if (losses.LossCategory(n) == 0) continue;
        std::int16_t count = 0;
        std::string missing;
        FindMissingCostKinds(pipe->OptRun().UniquePipeIndex, count, missing, 5, std::to_string(losses.LossID(n)), diameter);
        if (count == 0) continue;
        if (!pipeNamed) fittings.push_back(pipe->NumberAndName(true, 3, true));
        pipeNamed = true;
        // A loss index below 1 has no fitting to name, so only the missing kinds are written.
        fittings.push_back(indent + " Fitting Loss: " +
                           (losses.LossIndex(n) >= 1 ? fittingName(losses.LossIndex(n)) + " - " + missing : missing));
      }
    }
  }
  if (!fittings.empty()) {
    if (!lines.empty()) lines.insert(lines.end(), {"", ""});
    lines.insert(lines.end(), {"These pipes do not have a cost defined for one or more of the fittings/losses.",
                               "Costs are defined in one or more Cost Databases which are then connected",
                               "to the model using the Database Manager. This may also be due to the pipe",
                               "size being beyond the size scale table used for the fittings/loss.", " "});
    lines.insert(lines.end(), fittings.begin(), fittings.end());
  }
  return lines;
}

// Works in passes: mark the junctions that need costs, attach the items that apply to each, then
// check each against the objective's kinds. The attaching goes through all junctions; jctOrder,
// read from entry 1, only sets which ones are checked and in what order they are reported.
std::vector<std::string> AttachJunctionCosts(const std::vector<std::int16_t>& jctOrder) {
  std::vector<std::string> lines;
  if (Objective.CostDataType == 11) return lines;
  if (COMPDATA::EnergyCosts) {
    for (std::int16_t g = 1; g <= COMPDATA::EnergyCosts->NumberOfCostGroups(); ++g)
      if (CCostGroup* group = COMPDATA::EnergyCosts->CostGroup(g)) group->SetCostDurationHrs();
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    if (CJctCommon* jct = JctOfIndex(j)) {
      // Level 1 is enough to get cost items, but the check below starts at level 2, so a level 1
      // junction is never reported.
      jct->CostNeeded = jct->JctOptimizationLevel() >= 1;
      jct->CostDataAvailable = false;
    }
  }
  // Made once, outside the loop, and given to every pump. It is null unless the energy cost source
  // is 1, and pumps then turn to the energy databases.
  const std::shared_ptr<CCostItem> fixedEnergy = Objective.EnergyCostSource == 1 ? FixedEnergyCostItem() : nullptr;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = JctOfIndex(j);
    if (jct == nullptr || !jct->CostNeeded) continue;
    // Clears what an earlier run attached, so that repeated runs do not pile up items.
    jct->RemoveAllCostItems();
    // Type 17 is the pump. From here on a null pointer means that the junction is some other type.
    const CJctPump* pump = jct->JctType == 17 ? jct->TypedSlot<CJctPump>(17) : nullptr;
    const CCostManager* components = COMPDATA::ComponentCosts.get();
    for (std::int16_t i = 1; components != nullptr && i <= components->NumberOfCostItems(); ++i) {
      const std::shared_ptr<CCostItem> item = components->CostItem(i);
      if (!item) continue;
      bool applies = false;
      if (item->IsKBaseCost) {
        // A KBase item is tied to one junction by type and number, so the junction's databases do
        // not matter.
        applies = item->JctType == jct->JctType && item->ObjTag == jct->Number();
      } else if (jct->IsCostDBUsed(item->CostDBDesc, 0)) {
        // RefersToName holds the junction type and the component name, separated by a comma.
        const std::int16_t type = COMPDATA::GetJctTypeFromName(CommonStrings::GetTrimmedField(1, item->RefersToName, ','));
        const std::string component = CommonStrings::GetTrimmedField(2, item->RefersToName, ',');
        if (pump != nullptr && type == 17 && pump->PumpType() == 0 && pump->NumConfigs() > 1) {
          std::string name, config;
          SplitRpmText(component, name, config);
          // Without configuration text the price holds for the whole pump. With it, the item
          // applies if any of the pump's configurations has that description, not just the current
          // one; the check further down narrows this to the current one.
          if (config.empty()) {
            applies = name == jct->CustomName;
          } else if (name == jct->CustomName) {
            for (std::int16_t c = 1; c <= pump->NumConfigs() && !applies; ++c) {
              const CPumpConfiguration* configuration = pump->PumpConfig(c);
              applies = configuration != nullptr && CommonStrings::GetPumpConfigDescription(*configuration) == config;
            }
          }
        } else if (pump != nullptr && type == 17) {
          // Here the whole component text has to equal the pump's name; nothing is split off.
          applies = component == jct->CustomName;
        } else {
          applies = component == jct->CustomName && type == jct->JctType;
        }
      }
      if (!applies) continue;
      jct->AddCost(item, false);
      jct->CostDataAvailable = true;
    }
    if (pump == nullptr) continue;
    if (fixedEnergy) {
      jct->AddCost(fixedEnergy, false);
      jct->CostDataAvailable = true;
    } else if (COMPDATA::EnergyCosts) {
      const CCostManager& energy = *COMPDATA::EnergyCosts;
      for (std::int16_t i = 1; i <= energy.NumberOfCostItems(); ++i) {
        const std::shared_ptr<CCostItem> item = energy.CostItem(i);
        // Energy items name their database in RefersToName, while the component items above are
        // matched by CostDBDesc.
        if (!item || !jct->IsCostDBUsed(item->RefersToName, -1)) continue;
        jct->AddCost(item, false);
        jct->CostDataAvailable = true;
      }
    }
  }
  // From here on only the report is made. With another cost data type the items stay attached and
  // nothing is checked.
  if (Objective.CostDataType != 10) return lines;
  for (std::size_t k = 1; k < jctOrder.size(); ++k) {
    CJctCommon* jct = JctOfIndex(jctOrder[k]);
    if (jct == nullptr || jct->JctOptimizationLevel() < 2) continue;
    const CJctPump* pump = jct->JctType == 17 ? jct->TypedSlot<CJctPump>(17) : nullptr;
    std::int16_t count = 0;
    std::string missing;
    for (std::int16_t t = 1; t <= Objective.NumberOfCostTypes && t < static_cast<std::int16_t>(Objective.CostTypes.size()); ++t) {
      const std::int32_t kind = Objective.CostTypes[static_cast<std::size_t>(t)];
      // Other junctions get no energy items above, so energy is asked of pumps alone.
      if (kind == 9 && pump == nullptr) continue;
      bool present = false;
      for (std::int16_t i = 1; i <= jct->NumCostItems() && !present; ++i) {
        const std::shared_ptr<CCostItem> item = jct->CostItem(i);
        if (!item || item->CostType != kind) continue;
        if (pump == nullptr || item->IsKBaseCost) {
          present = !item->IsKBaseCost ||
                    (item->KBaseObjIndex == jct->JctIndex() && item->RefersToType == 1 && item->JctType == jct->JctType);
        } else {
          std::string name, config;
          SplitRpmText(CommonStrings::GetTrimmedField(2, item->RefersToName, ','), name, config);
          // A price for another configuration does not count. A pump running its second
          // configuration with a price only for its first has that item attached, yet the kind is
          // reported missing. The text is compared only for pump type 0 with a current
          // configuration and an item that names one.
          present = pump->PumpType() != 0 || pump->CurrentConfig == 0 || config.empty() || CurrentConfigText(*pump) == config;
        }
      }
      if (!present) missing = KindList(kind, count, missing);
    }
    // Replaces the flag set while attaching: one item was enough there, but now every kind the
    // objective wants must be present.
    jct->CostDataAvailable = count == 0;
    if (count > 0) lines.push_back(jct->NumberAndName(true, 3, true) + " - " + missing);
  }
  if (!lines.empty()) {
    lines.insert(lines.begin(),
                 {"These junctions do not have a cost defined for one or more of the parts of the objective",
                  "(e.g. Material, Installation, etc.). Costs are defined in one or more Cost Databases ",
                  "which are then connected to the model using the Database Manager.", "",
                  "Energy Costs are defined in one of two ways:",
                  "     1) Created using the Energy Cost Database and then connected to the model using the",
                  "              Database Manager.",
                  "     2) Specified as a fixed cost in the Cost Settings Window.", "",
                  "If a database name is listed for a junction, that database is not connected or may have been",
                  "renamed. Please select a new cost database on the Cost tab in the junction's Specifications Window.",
                  std::string(160, '-'), " "});
  }
  return lines;
}

std::vector<std::string> MarkUnpricedRangeSetSizes() {
  // Released first because the flags on the sizes are about to change.
  HoldRunCostData(false);
  std::vector<std::string> lines;
  // Sizes are left out only when the objective is monetary in both settings; otherwise a missing
  // cost does not matter to the search.
  const bool monetary = OptControl.ObjectiveCategory == 10 && Objective.CostDataType == 10;
  for (std::int16_t s = 1; s <= NumPipeSizeSets && static_cast<std::size_t>(s) < PipeSizeSets.size(); ++s) {
    PipeSizeRangeSet& set = PipeSizeSets[static_cast<std::size_t>(s)];
    // Cleared for every set, before the skip below, so that a set no longer in use does not keep
    // marks from an earlier run.
    for (PipeSizeEntry& size : set.Sizes) size.LeftOutUnpriced = false;
    // A duct's sizes are searched by width and height tables of their own; they are left as they are.
    if (!monetary || set.Geometry == 4 || !RangeSetInUse(s)) continue;
    // Needs two passes, as whether any size may be left out depends on the count for the whole
    // set.
    std::vector<bool> unpriced;
    for (const PipeSizeEntry& size : set.Sizes) {
      std::int16_t count = 0;
      std::string missing;
      FindMissingCostKinds(size.RunIndex, count, missing, 2, "", 0.0f);
      unpriced.push_back(count > 0);
    }
    // Of five sizes with two unpriced, three are priced and the two are marked. With none or all
    // five priced, nothing is marked.
    const std::size_t priced = static_cast<std::size_t>(std::count(unpriced.begin(), unpriced.end(), false));
    // With no priced size there is nothing to search among: the set stays whole.
    if (priced == 0 || priced == unpriced.size()) continue;
    std::string names;
    for (std::size_t i = 0; i < set.Sizes.size(); ++i) {
      if (!unpriced[i]) continue;
      set.Sizes[i].LeftOutUnpriced = true;
      names += (names.empty() ? "" : "; ") + set.Sizes[i].SizeName + ", " + set.Sizes[i].TypeName;
    }
    lines.push_back("Range Set " + set.Name + ": sizes without costs left out of the search: " + names);
  }
  return lines;
}

// The order matters: the KBase items are linked first so that they can be matched, and the unique
// pipes must exist before costs are attached to them.
void PreparePipeCostData() {
  // The unique pipes are built anew: what a search held of the range sets is let go.
  HoldRunCostData(false);
  Kbase::LinkKbaseCostItems();
  SOLVMOD::BuildUniquePipes();
  CheckUniquePipeCostData();
  SOLVMOD::SortPipesAndJunctionsByNumber();
}

void PrepareCostData() {
  PreparePipeCostData();
  // Runs after the sort, whose junction order it is given. The report lines are dropped here; only
  // the attached items and flags are wanted.
  AttachJunctionCosts(SOLVMOD::SortedJctIndexes);
}

}  // namespace Optimization
