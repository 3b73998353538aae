// Building the row map of an output table: one row per shown object of the table's kind, in
// number order; with several scenarios shown, one row per object and scenario whose time-series
// file holds it, the rows of one object next to each other.
#include <cstdio>
#include <cstdlib>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/values/CMSOutput.h"
#include "output/values/CTransientOutput.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"

namespace SOLVMOD {

namespace {

// One object a table lists; a three-way valve stands twice (branch of its second pipe, then of
// its third, the second row with negated index and number).
struct RowMapObject {
  std::int16_t Index = 0;
  std::int16_t Number = 0;
  bool IsPipe = false;
  std::int16_t BranchPipeNumber = 0;  // three-way valve rows: the branch pipe's number
  bool SecondBranch = false;
};

std::string RowMapNumberText(std::int16_t number) { return std::to_string(number); }

// The object kind under which the time-series file lists the table's objects for ObjTypeIndex
// (pumps 2, valves 3, heat exchangers 4, reservoirs 5, optimized pipes 8); -1 where none applies.
std::int32_t RowMapListKind(std::int16_t gridType) {
  switch (gridType) {
    case 21: return 2;
    case 23: return 3;
    case 22: return 4;
    case 26: return 5;
    case 12: return 8;
    default: return -1;
  }
}

bool RowMapUsesSlurryModel(const CPipe& pipe) {
  const CViscosityModel* model = COMPDATA::SysProps.PropertyVariation != 0 ? &pipe.ViscosityData()
                                                                           : COMPDATA::SysProps.ViscosityModel.get();
  return model != nullptr && model->ViscosityModel() == 5;
}

void RowMapAddJcts(std::vector<RowMapObject>& objects, std::int16_t type) {
  for (std::size_t k = 1; k < SortedJctIndexes.size(); ++k) {
    const std::int16_t j = SortedJctIndexes[k];
    if (j < 1 || j > GLOBAL::NumJcts) continue;
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (!jct.ShowInOutput || (type != 0 && jct.JctType != type)) continue;
    if (type == 27) {
      for (std::int16_t branch = 2; branch <= 3; ++branch) {
        objects.push_back({j, jct.Number(), false, static_cast<std::int16_t>(std::abs(jct.PipeNumber(branch))),
                           branch == 3});
      }
      continue;
    }
    objects.push_back({j, jct.Number(), false, 0, false});
  }
}

std::vector<RowMapObject> RowMapObjects(std::int16_t gridType) {
  std::vector<RowMapObject> objects;
  switch (gridType) {
    case 2:
    case 12:
    case 27:
      for (std::size_t k = 1; k < SortedPipeIndexes.size(); ++k) {
        const std::int16_t p = SortedPipeIndexes[k];
        if (p < 1 || p > GLOBAL::NumPipes) continue;
        const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
        if (!pipe.ShowInOutput) continue;
        if (gridType == 12 && !pipe.IsPipeDiscreteOrDependent()) continue;
        if (gridType == 27 && !RowMapUsesSlurryModel(pipe)) continue;
        objects.push_back({p, pipe.Number(), true, 0, false});
      }
      break;
    case 1: RowMapAddJcts(objects, 0); break;
    case 21: RowMapAddJcts(objects, 17); break;
    case 22: RowMapAddJcts(objects, 15); break;
    case 26: RowMapAddJcts(objects, 2); break;
    case 23: {
      const OutputControlData& control = COMPDATA::OutputControl;
      if (control.ShowPlainValveDetail) RowMapAddJcts(objects, 8);
      if (control.ShowControlValveDetail) RowMapAddJcts(objects, 9);
      if (control.ShowCheckValveDetail) RowMapAddJcts(objects, 10);
      if (control.ShowReliefValveDetail) RowMapAddJcts(objects, 21);
      if (control.ShowThreeWayValveDetail) RowMapAddJcts(objects, 27);
      break;
    }
    default:
      break;
  }
  return objects;
}

bool RowMapKindPresent(std::int16_t gridType) {
  const auto count = [](std::int16_t type) { return COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)]; };
  switch (gridType) {
    case 21: return count(17) > 0;
    case 22: return count(15) > 0;
    case 26: return count(2) > 0;
    case 23: return count(8) + count(9) + count(10) + count(21) + count(27) > 0;
    default: return true;
  }
}

// The time-series reader of entry j of the shown scenarios; null when it has none.
CTransientOutput* RowMapReader(std::int16_t entry) {
  if (entry < 1 || entry > NumMSTransientOutputs || static_cast<std::size_t>(entry) >= MSOutputFileIndex.size()) {
    return nullptr;
  }
  const std::int16_t file = MSOutputFileIndex[static_cast<std::size_t>(entry)];
  if (file < 1 || static_cast<std::size_t>(file) >= MSTransientOutputs.size()) return nullptr;
  return MSTransientOutputs[static_cast<std::size_t>(file)].get();
}

// The scenario's name, or its full path when the manager asks for it.
std::string RowMapScenarioText(std::int16_t scenario) {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->MSOutputDisplayName(scenario) : std::string();
}

std::int16_t RowMapCurrentScenario() {
  return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : 1;
}

}  // namespace

void BuildOutputRowMap(CMSOutput& map) {
  map.ClearAll();
  const std::int16_t kind = map.GridType;
  if (!RowMapKindPresent(kind)) return;
  if (static_cast<std::int32_t>(SortedPipeIndexes.size()) != GLOBAL::NumPipes + 1 ||
      static_cast<std::int32_t>(SortedJctIndexes.size()) != GLOBAL::NumJcts + 1) {
    SortPipesAndJunctionsByNumber();
  }
  const std::int32_t listKind = RowMapListKind(kind);
  const std::int16_t current = RowMapCurrentScenario();
  const bool several = COMPDATA::OutputControl.MultiScenOutput == 1;

  auto label = [](const RowMapObject& o) {
    std::string text = RowMapNumberText(o.Number);
    if (o.BranchPipeNumber != 0) text += " " + CommonStrings::BracketText("P" + std::to_string(o.BranchPipeNumber), false);
    return text;
  };
  auto setGridRow = [&](const RowMapObject& o) {
    const std::int16_t row = static_cast<std::int16_t>(map.NumItems());
    if (kind == 2) GLOBAL::PipeList[static_cast<std::size_t>(o.Index)]->OutputGridRow = row;
    if (kind == 1) GLOBAL::JctList[static_cast<std::size_t>(o.Index)]->OutputGridRow = row;
  };

  const std::vector<RowMapObject> objects = RowMapObjects(kind);
  if (!several) {
    map.Reserve(objects.size());
    CTransientOutput* reader = RowMapReader(1);
    for (const RowMapObject& o : objects) {
      std::int32_t typeIndex = 0;
      if (reader != nullptr && listKind >= 0) typeIndex = reader->GetObjIndexFromTag(listKind, o.Number);
      if (o.SecondBranch && typeIndex > 0) ++typeIndex;
      const std::int16_t sign = o.SecondBranch ? -1 : 1;
      map.AddGridItem(static_cast<std::int16_t>(sign * o.Index), o.Index, static_cast<std::int16_t>(sign * o.Number),
                      current, 1, label(o), typeIndex);
      setGridRow(o);
    }
    return;
  }
  for (const RowMapObject& o : objects) {
    for (std::int16_t j = 1; j <= NumMSTransientOutputs; ++j) {
      CTransientOutput* reader = RowMapReader(j);
      if (reader == nullptr) continue;
      const std::int16_t position = reader->GetObjIndexFromTag(o.IsPipe ? 0 : 1, o.Number);
      if (position < 1) continue;
      std::int32_t typeIndex = listKind >= 0 ? reader->GetObjIndexFromTag(listKind, o.Number) : 0;
      if (kind == 12 && typeIndex < 1) continue;
      if (o.SecondBranch && typeIndex > 0) ++typeIndex;
      const std::int16_t scenario = static_cast<std::size_t>(j) < MSOutputScenarioNumbers.size()
                                        ? MSOutputScenarioNumbers[static_cast<std::size_t>(j)]
                                        : 0;
      const std::int16_t sign = o.SecondBranch ? -1 : 1;
      map.AddGridItem(static_cast<std::int16_t>(sign * position), o.Index, static_cast<std::int16_t>(sign * o.Number),
                      scenario, j, label(o) + " - " + RowMapScenarioText(scenario), typeIndex);
      if (scenario == current) setGridRow(o);
    }
  }
}

}  // namespace SOLVMOD
