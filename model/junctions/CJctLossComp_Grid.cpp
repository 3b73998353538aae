// CJctLossComp: the listing choice members and the constraint-list pieces of the global edit
// that the loss-component types share.
#include <algorithm>

#include "model/junctions/CJctLossComp.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctMDParams.h"
#include "platform/ui/Controls.h"

void CJctLossComp::SetMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                                 std::int16_t numAfter) {
  JctMDParams::JctMDChoice choice;
  choice.SetDefaults(commonIds, numBefore, numAfter, MDDefaultIds());
  mdParams_ = choice.params;
}

void CJctLossComp::FillJctTypeMDSelection(ui::ListBox& list, int& line) const {
  JctMDParams::JctMDChoice choice;
  choice.params = mdParams_;
  choice.FillSelection(list, line, MDSelectionItems());
}

void CJctLossComp::MergeConstraintsFrom(const CJctLossComp& source, std::int16_t listAction) {
  // Code 0 replaces the list, 2 adds the names that are missing and 4 removes the names the source
  // holds; another code leaves the list alone. With A, B here and B, C in the source, 0 gives B,
  // C, then 2 would give A, B, C and 4 would give A.
  if (listAction != 0 && listAction != 2 && listAction != 4) return;
  if (listAction == 0) ClearConstraints();
  for (std::int16_t i = 1; i <= source.NumConstraints(); ++i) {
    const std::string name = source.ConstraintName(i);
    std::int16_t at = 0;
    const bool present = FindConstraint(name, at);
    if (listAction != 4 && !present) AddConstraint(name);
    if (listAction == 4 && present) RemoveConstraint(name, at);
  }
}

// The result tells whether the id matched one of these four rows, not whether data changed: a
// constraint row with action 1 returns true and alters nothing. The action matters to the
// constraint row only; the other rows copy the source's data outright.
bool CJctLossComp::CopyLossCompRow(std::int16_t id, std::int16_t action, const LossCompRowIds& ids,
                                   const CJctLossComp& source) {
  if (id == ids.baseArea) {
    JctGridRows::CopyBaseArea(*this, source);
  } else if (id == ids.multipliers) {
    CopyLossMultipliersFrom(source);
  } else if (id == ids.optimization) {
    SetOptimizeFlag(static_cast<std::int16_t>(source.OptimizeFlag()));
  } else if (id == ids.constraints) {
    MergeConstraintsFrom(source, action);
  } else {
    return false;
  }
  return true;
}
