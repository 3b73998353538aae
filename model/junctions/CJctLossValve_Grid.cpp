// CJctLossValve: the rows, pop-up lines and listing cells that the valve, the check valve and the
// relief valve show alike for their loss model, base area, loss multipliers and restricted area.
#include <cstddef>

#include "common/CommonStrings.h"
#include "common/Units.h"
#include "files/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JctGridRows.h"
#include "app/GLOBAL.h"
#include "platform/ui/Grid.h"
#include "windows/JctWindowNames.h"

namespace {

const char* LossValveBasePipeText(std::int32_t type) {
  switch (type) {
    case 0: return "Upstream Pipe Area";
    case 1: return "Downstream Pipe Area";
    case 4: return "Upstream Pipe Area Reduced";
    case 5: return "Downstream Pipe Area Reduced";
    default: return nullptr;
  }
}

}  // namespace

// ---- listing choice ----------------------------------------------------------------------------------

void CJctLossValve::TransferMDSettings() {
  if (!GLOBAL::TemplateJct) return;
  const auto* source = dynamic_cast<const CJctLossValve*>(GLOBAL::TemplateJct->TypeSlot(TypeCode()));
  if (source != nullptr && source != this) mdChoice_.params = source->mdChoice_.params;
}

const JctMDParams::JctMDChoice::Items& CJctLossValve::MDSelectionItems() const {
  static const JctMDParams::JctMDChoice::Items none;
  return none;
}

// ---- grid rows ---------------------------------------------------------------------------------------------

std::string CJctLossValve::ConstantsText() const {
  if (NumCurveFitConsts() == 0) return JctGridRows::kUnspecified;
  std::vector<double> values;
  for (std::int16_t i = 0; i < NumCurveFitConsts(); ++i) values.push_back(CurveFitConstant(i));
  return JctGridRows::JoinConstants(values);
}

bool CJctLossValve::HasLossMultipliers() const {
  const CRawDataSet* set = LossMultipliers();
  return set != nullptr && set->NumDataPoints() > 0;
}

void CJctLossValve::VariableLossRows(ui::FlexGrid& grid, std::int16_t lossId, std::int16_t constantsId) const {
  const char* label = LossType == 5 ? "Variable Cv Loss Type" : "Variable Loss Type";
  JctGridRows::Row(grid, lossId, label,
                   JctWindowNames::GetLossCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
  if (LossType == 5 || CurveFitType == 2) {
    JctGridRows::Row(grid, constantsId, "Values", "X-Y Interpolated");
  } else if (CurveFitType == 1 || CurveFitType == -2) {
    JctGridRows::Row(grid, constantsId, "Constants", ConstantsText());
  }
}

void CJctLossValve::BaseAreaRow(ui::FlexGrid& grid, std::int16_t id) const {
  const std::int32_t type = BaseAreaType();
  if (const char* pipe = LossValveBasePipeText(type)) {
    JctGridRows::Row(grid, id, "Base Area", pipe);
  } else if (type == 2 || type == 3) {
    JctGridRows::Row(grid, id, type == 2 ? "Base Area" : "Base Diameter",
                     JctGridRows::ValueUnits(BaseAreaValue(), BaseAreaUnits()));
  }
}

void CJctLossValve::RestrictedAreaRow(ui::FlexGrid& grid, std::int16_t id) const {
  JctGridRows::Row(grid, id, "Restricted Area", JctGridRows::ValueUnitsOrUnspecified(RestrictedArea, RestrictedAreaUnits));
}

// ---- pop-up lines ---------------------------------------------------------------------------------------------

void CJctLossValve::VariableLossPopUp(std::vector<std::string>& lines) const {
  lines.push_back(JctWindowNames::GetVariableLossCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
  if (CurveFitType == 1 || CurveFitType == -2) {
    lines.push_back("Constants= " + ConstantsText());
  } else if (CurveFitType == 2) {
    lines.push_back("Loss Data: X-Y Interpolated");
  }
}

void CJctLossValve::BaseAreaPopUp(std::vector<std::string>& lines, bool full) const {
  const std::int32_t type = BaseAreaType();
  if (type == 2 || type == 3) {
    lines.push_back(std::string(type == 2 ? "Base Area= " : "Base Diameter= ") +
                    JctGridRows::ValueUnits(BaseAreaValue(), BaseAreaUnits()));
  } else if (const char* pipe = LossValveBasePipeText(type); pipe != nullptr && full) {
    lines.push_back(std::string("Base Area= ") + pipe);
  }
}

void CJctLossValve::RestrictedAreaPopUp(std::vector<std::string>& lines, bool full) const {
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
  SetLossValueUser(other.LossValueUser());
  if (source.RawDataFileName == owner.RawDataFileName) return;
  CRawDataManager& register_ = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  if (CommonStrings::IsTextSpecified(owner.RawDataFileName)) {
    register_.RemoveRawDataReference(owner.RawDataFileName, owner.Number(), scenario);
  }
  owner.RawDataFileName = source.RawDataFileName;
  if (CommonStrings::IsTextSpecified(owner.RawDataFileName) &&
      register_.AddRawDataReference(owner.RawDataFileName, owner.Number(), scenario, 1) <= 0) {
    owner.RawDataFileName = "None";
  }
}

void CJctLossValve::CopyBaseAreaFrom(const CJctLossValve& other) {
  SetBaseAreaType(other.BaseAreaType());
  SetBaseAreaValue(other.BaseAreaValue());
  SetBaseAreaUnits(other.BaseAreaUnits());
}

void CJctLossValve::CopyMultiplierTableFrom(const CJctLossValve& other) {
  ClearAllLossMultipliers(false);
  if (other.LossMultipliers() != nullptr && LossMultipliers() != nullptr) {
    LossMultipliers()->CopyMeFrom(*other.LossMultipliers());
  }
  SetLossMultDiamUnitFactor();
}

// ---- listing --------------------------------------------------------------------------------------------------------

std::vector<CJctType::MDColumn> CJctLossValve::LossMDColumns(std::int16_t which) {
  switch (which) {
    case 102: return {{"Loss", "Model", ui::AlignRightBottom}};
    case 103: return {{"Loss", "Value", ui::AlignRightBottom}};
    case 104:
      return {{"Independent", "Variable", ui::AlignRightBottom},
              {"Ind. Variable", "Units", ui::AlignRightBottom},
              {"Dependent", "Variable", ui::AlignRightBottom},
              {"Dep. Variable", "Units", ui::AlignRightBottom}};
    case 105: {
      std::vector<MDColumn> columns;
      for (const char* letter : {"a", "b", "c", "d", "e"}) {
        columns.push_back({"Loss", std::string("Constant ") + letter, ui::AlignRightBottom});
      }
      return columns;
    }
    default: return {};
  }
}

std::vector<std::string> CJctLossValve::LossMDCells(std::int16_t which) const {
  const bool variable = LossType == 2 || LossType == 3 || LossType == 5;
  switch (which) {
    case 102:
      switch (LossType) {
        case 0: return {LossValueUser() > 0.0f ? "Cv Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        case 5: return {"Cv Variable"};
        default: return {""};
      }
    case 103:
      if (variable) return {"Variable"};
      if (LossType == 0) return {LossValueUser() > 0.0f ? JctGridRows::Num(LossValueUser()) : ""};
      if (LossType == 1) return {JctGridRows::Num(LossValueUser())};
      return {""};
    case 104: {
      if (!variable) return {"", "", "", ""};
      std::vector<std::string> cells;
      const std::string pressure = PressureType != 0 ? "Pressure Loss" : "Head Loss";
      if (LossType == 5) {
        const std::string cvUnits =
            static_cast<std::size_t>(Units::kValveCv) < Units::UnitFamilies.size()
                ? Units::UnitFamilies[static_cast<std::size_t>(Units::kValveCv)].BaseUnit
                : std::string();
        return {pressure, CommonStrings::TrimBlanks(PressureUnits), "Cv", cvUnits};
      }
      switch (FlowType) {
        case 0: cells = {"Vol. Flow Rate", CommonStrings::TrimBlanks(FlowUnits)}; break;
        case 1: cells = {"Mass Flow Rate", CommonStrings::TrimBlanks(FlowUnits)}; break;
        case 2: cells = {"Velocity", CommonStrings::TrimBlanks(FlowUnits)}; break;
        default: cells = {"Reynolds No.", "None"}; break;
      }
      if (LossType == 2) {
        cells.insert(cells.end(), {"K", "None"});
      } else {
        cells.insert(cells.end(), {pressure, CommonStrings::TrimBlanks(PressureUnits)});
      }
      return cells;
    }
    case 105: {
      if (!variable) return {"", "", "", "", ""};
      if (CurveFitType == 2) return {"XY-Data", "XY-Data", "XY-Data", "XY-Data", "XY-Data"};
      if (CurveFitType != 1 && CurveFitType != -2) return {};
      std::vector<std::string> cells;
      for (std::int16_t i = 0; i < 5; ++i) cells.push_back(i < NumCurveFitConsts() ? JctGridRows::Num(CurveFitConstant(i)) : "0");
      return cells;
    }
    default: return {};
  }
}

std::vector<std::string> CJctLossValve::BaseAreaCells() const {
  switch (BaseAreaType()) {
    case 0: return {"Upstream Pipe", ""};
    case 1: return {"Downstream Pipe", ""};
    case 4: return {"Upstream Pipe Reduced", ""};
    case 5: return {"Downstream Pipe Reduced", ""};
    case 2:
    case 3: return {JctGridRows::Num(BaseAreaValue()), CommonStrings::TrimBlanks(BaseAreaUnits())};
    default: return {"", ""};
  }
}
