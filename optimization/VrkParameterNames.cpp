/*
 * Keeps one table of variable input names per junction type and answers name, highest number and
 * index queries from it. A name's position in its list is its parameter number, so reordering a
 * list renumbers the parameters. The model check uses the same table: a junction counts when its
 * type has an entry with names.
 */
#include "optimization/VrkParameterNames.h"

#include <array>
#include <vector>

#include "common/CTagNode.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"

namespace Optimization {

namespace {

struct VrkParameterNamesOfType {
  std::int16_t Type;
  std::vector<const char*> Names;
};

const std::array<VrkParameterNamesOfType, 16>& VrkParameterNameTable() {
  // The array size has to match the number of rows: an extra row does not compile, while a missing
  // one leaves an empty entry of type 0.
  static const std::array<VrkParameterNamesOfType, 16> table{{
      {1, {"Imposed Flow"}},
      {2, {"Liquid Level", "Surface Pressure", "Temperature"}},
      {3, {"Flow", "Elevation", "Temperature"}},
      {4, {"Pressure", "Elevation", "Temperature"}},
      {8, {"Loss Value", "Elevation"}},
      {9, {"Control Setpoint"}},
      {10, {"Loss Value"}},
      {12, {"Diameter/Area", "Loss Factor", "Elevation"}},
      {13, {"Loss Factor"}},
      {14, {"Open Area", "Loss Factor"}},
      {15,
       {"Loss Factor", "Heat Rate", "Discharge Temperature", "Temperature Rise", "Enthalpy Rise",
        "Heat Transfer Area", "Overall Heat Transfer Coefficient", "Secondary Flow",
        "Secondary Inlet Temperature"}},
      {16, {"Spray Area", "K", "Number Sprinklers", "Number Sparger Holes", "Elevation"}},
      {17, {"Speed", "Flow", "Head Rise", "Impeller Size", "Control Setpoint"}},
      {20, {"Loss Factor"}},
      {21, {"Loss Value"}},
      {27, {"Open Percentage"}},
  }};
  return table;
}

// A linear search that returns a pointer into the static table, or null for a type not listed.
const std::vector<const char*>* VrkParameterNamesFor(std::int16_t jctType) {
  for (const VrkParameterNamesOfType& entry : VrkParameterNameTable())
    if (entry.Type == jctType) return &entry.Names;
  return nullptr;
}

}  // namespace

std::string GetVariableParameterName(std::int16_t jctType, std::int16_t parameter) {
  const std::vector<const char*>* names = VrkParameterNamesFor(jctType);
  if (!names || parameter < 0 || static_cast<std::size_t>(parameter) >= names->size()) return {};
  return (*names)[static_cast<std::size_t>(parameter)];
}

std::int16_t GetNumVariableParameters(std::int16_t jctType) {
  const std::vector<const char*>* names = VrkParameterNamesFor(jctType);
  // Type 1 with its single name gives 0, so callers must test for >= 0, not > 0, to learn whether
  // a type has parameters.
  return names ? static_cast<std::int16_t>(names->size() - 1) : std::int16_t{-1};
}

// The number depends on the type: "Loss Factor" is 1 for type 12 and 0 for type 13.
std::int16_t GetVariableParameterIndex(std::int16_t jctType, const std::string& name) {
  const std::int16_t last = GetNumVariableParameters(jctType);
  for (std::int16_t i = 0; i <= last; ++i)
    if (GetVariableParameterName(jctType, i) == name) return i;
  return -1;
}

bool ModelHasGoalSeekObjects() {
  if (const CTagRegister* reg = COMPDATA::JctTagRegister.get()) {
    // Slots count from 1, and a slot without a node is skipped.
    for (std::int16_t slot = 1; slot <= reg->NumTagsUsed(); ++slot) {
      const CTagNode* node = reg->TagNode(slot);
      if (node != nullptr && GetNumVariableParameters(node->ObjJctType) >= 0) return true;
    }
  }
  // Reached whenever the register gives no match, not only when there is no register. Index 0 is
  // passed over, and the size test keeps NumJcts from leading past the end of the list.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (jct != nullptr && GetNumVariableParameters(jct->JctType) >= 0) return true;
  }
  return false;
}

}  // namespace Optimization
