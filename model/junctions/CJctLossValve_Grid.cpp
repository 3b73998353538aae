// CJctLossValve: the rows, pop-up lines and listing cells that the valve, the check valve and the
// relief valve show alike for their loss model, base area, loss multipliers and restricted area.
#include <cstddef>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctWindowNames.h"
#include "platform/ui/Grid.h"


// ---- listing choice ----------------------------------------------------------------------------------

void CJctLossValve::TransferMDSettings() {
  // Without a template junction the current choice stays as it is.
  if (!GLOBAL::TemplateJct) return;
  // The slot is looked up by this object's own type code, so a valve reads the template's valve
  // object and a relief valve its relief valve object. The cast gives null for an empty slot or an
  // object outside this family, and nothing is then copied.
  const auto* source = dynamic_cast<const CJctLossValve*>(GLOBAL::TemplateJct->TypeSlot(TypeCode()));
  if (source != nullptr && source != this) mdChoice_.params = source->mdChoice_.params;
}

const JctMDParams::JctMDChoice::Items& CJctLossValve::MDSelectionItems() const {
  // Static, so the returned reference stays valid after the call. A type that doesn't override
  // this offers no entries of its own.
  static const JctMDParams::JctMDChoice::Items none;
  return none;
}

// ---- grid rows and pop-up lines ---------------------------------------------------------------------------

JctGridRows::LossCurveView CJctLossValve::CurveView() const {
  // The view is rebuilt from the members on each call, so rows, pop-up lines and cells follow the
  // current loss model. Its constants keep their index order, and their number is that of the
  // stored constants.
  JctGridRows::LossCurveView view;
  view.lossType = LossType;
  view.pressureType = PressureType;
  view.flowType = FlowType;
  view.pressureUnits = PressureUnits;
  view.flowUnits = FlowUnits;
  view.curveFitType = CurveFitType;
  for (std::int16_t i = 0; i < NumCurveFitConsts(); ++i) view.constants.push_back(CurveFitConstant(i));
  return view;
}

bool CJctLossValve::HasLossMultipliers() const { return JctGridRows::HasPoints(LossMultipliers()); }

void CJctLossValve::VariableLossRows(ui::FlexGrid& grid, std::int16_t lossId, std::int16_t constantsId) const {
  JctGridRows::VariableLossRows(grid, lossId, constantsId, CurveView());
}

void CJctLossValve::BaseAreaRow(ui::FlexGrid& grid, std::int16_t id) const {
  JctGridRows::BaseAreaRow(grid, id, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
}

void CJctLossValve::RestrictedAreaRow(ui::FlexGrid& grid, std::int16_t id) const {
  JctGridRows::Row(grid, id, "Restricted Area", JctGridRows::ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
}

void CJctLossValve::VariableLossPopUp(std::vector<std::string>& lines) const {
  JctGridRows::VariableLossPopUp(lines, CurveView());
  // For a fit type other than 1, -2 or 2 the last line is taken off again; with type 3, for
  // example, the constants line goes and the title stays. This relies on the call above having
  // appended that line, since pop_back needs a non-empty list.
  if (CurveFitType != 1 && CurveFitType != -2 && CurveFitType != 2) lines.pop_back();
}

void CJctLossValve::BaseAreaPopUp(std::vector<std::string>& lines, bool full) const {
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
}

void CJctLossValve::RestrictedAreaPopUp(std::vector<std::string>& lines, bool full) const {
  // The units decide whether the area counts as specified, not the number: an area of 0 with units
  // is still shown. Without units, a line appears only in the full pop-up.
  if (CommonStrings::IsTextSpecified(RestrictedAreaUnits)) {
    lines.push_back("Restricted Area= " + JctGridRows::ValueUnits(RestrictedArea, RestrictedAreaUnits));
  } else if (full) {
    lines.push_back("Restricted Area= Unspecified");
  }
}

// ---- copies -------------------------------------------------------------------------------------------------------

void CJctLossValve::CopyLossModelFromGrid(CJctCommon& owner, const CJctCommon& source, const CJctLossValve& other) {
  LossType = other.LossType;
  CopyCurveFrom(other);
  // The setter also sets the solver value, so a differing solver value in the source is not
  // carried over.
  SetLossValueUser(other.LossValueUser());
  JctGridRows::FollowCurveDataReference(owner, source);
}

void CJctLossValve::CopyBaseAreaFrom(const CJctLossValve& other) {
  // Each setter may recompute the base area from a mix of old and new members; only after the last
  // call do type, value and units all come from the source.
  SetBaseAreaType(other.BaseAreaType());
  SetBaseAreaValue(other.BaseAreaValue());
  SetBaseAreaUnits(other.BaseAreaUnits());
}

void CJctLossValve::CopyMultiplierTableFrom(const CJctLossValve& other) {
  // The table is emptied first, so a source without a set leaves this one empty. Contents are
  // copied into this object's own set rather than sharing the source's pointer.
  ClearAllLossMultipliers(false);
  if (other.LossMultipliers() != nullptr && LossMultipliers() != nullptr) {
    LossMultipliers()->CopyMeFrom(*other.LossMultipliers());
  }
  // Set last, once the new table is in place.
  SetLossMultDiamUnitFactor();
}

bool CJctLossValve::CopyLossValveRow(const JctGridRows::TickedRow& row, const LossValveRowIds& ids,
                                     const CJctLossValve& other) {
  // The first matching id wins, so the ids a type passes must differ from one another. An id left
  // at its default of 0 would match a row numbered 0.
  if (row.id == ids.baseArea) {
    CopyBaseAreaFrom(other);
  } else if (row.id == ids.multipliers) {
    CopyMultiplierTableFrom(other);
  } else if (row.id == ids.restrictedArea) {
    RestrictedArea = other.RestrictedArea;
    RestrictedAreaUnits = CommonStrings::TrimBlanks(other.RestrictedAreaUnits);
  } else if (row.id == ids.optimization) {
    OptimizeLevel = other.OptimizeLevel;
  } else if (row.id == ids.constraints) {
    // The one row here that uses the ticked action; the others simply replace the value.
    Constraints.MergeFrom(other.Constraints, row.action);
  } else {
    // Tells the calling type that the row is not a shared one and is still to be handled.
    return false;
  }
  return true;
}

// ---- listing --------------------------------------------------------------------------------------------------------

std::vector<CJctType::MDColumn> CJctLossValve::LossMDColumns(std::int16_t which) {
  // These cases must stay in step with LossMDCells, so that each heading has its cell; an unknown
  // parameter gives an empty list in both.
  switch (which) {
    case 102: return {{"Loss", "Model", ui::AlignRightBottom}};
    case 103: return {{"Loss", "Value", ui::AlignRightBottom}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    default: return {};
  }
}

std::vector<std::string> CJctLossValve::LossMDCells(std::int16_t which) const {
  // Type 5 counts as variable here, although the base rule in UsesCurveData names only 2 and 3.
  const bool variable = LossType == 2 || LossType == 3 || LossType == 5;
  switch (which) {
    case 102:
      switch (LossType) {
        // A Cv of 0 leaves both the model and the value cell blank, whereas a K of 0 is a real
        // value and is listed as "K Constant" with its number.
        case 0: return {LossValueUser() > 0.0f ? "Cv Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        case 5: return {"Cv Variable"};
        // One blank cell rather than an empty list, which keeps the row aligned with its single
        // column.
        default: return {""};
      }
    case 103:
      if (variable) return {"Variable"};
      if (LossType == 0) return {LossValueUser() > 0.0f ? JctGridRows::Num(LossValueUser()) : ""};
      if (LossType == 1) return {JctGridRows::Num(LossValueUser())};
      return {""};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    default: return {};
  }
}

std::vector<std::string> CJctLossValve::BaseAreaCells() const {
  return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
}
