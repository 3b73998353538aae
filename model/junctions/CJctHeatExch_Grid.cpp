// CJctHeatExch: its rows of the global junction edit grid with their copy, its pop-up lines and
// its listing columns.
#include "common/CommonStrings.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JunctionLosses.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Grid.h"

namespace {

// The configurations whose thermal input is a secondary fluid.
bool HexSecondaryFluid(std::int16_t hexType) { return (hexType >= 1 && hexType <= 6) || hexType == 9; }

// Value and units, or "Unspecified" (blank units count as unspecified).
std::string HexValueText(float value, const std::string& units) {
  // Grid rows, pop-up lines and tube lengths go through this one helper, so a number whose units
  // were never chosen reads the same in each place instead of appearing as a bare figure.
  return JctGridRows::ValueUnitsOrUnspecified(value, units);
}

// The roughness row or line of the tube by friction model; empty label for the models without one.
std::pair<std::string, std::string> HexRoughness(std::int16_t model, float roughness, const std::string& units) {
  // The friction model decides what the roughness number means. Models 0 and 10 hold a length with
  // units, 1 a ratio, 3 a Hazen-Williams C and 4 a friction factor, so the last three ignore the
  // units. Models 2, 5 and 6 print their name because no number applies. Other codes, such as 8,
  // return an empty label, which both callers test before adding anything.
  switch (model) {
    case 0:
    case 10: return {"Roughness", HexValueText(roughness, units)};
    case 1: return {"Roughness (e/D)", JctGridRows::Num(roughness) + " (Relative)"};
    case 2:
    case 5:
    case 6: return {"Roughness", PIPEMod::GetFrictionModelName(model)};
    case 3: return {"C Hazen Williams", JctGridRows::Num(roughness)};
    case 4: return {"Friction Factor", JctGridRows::Num(roughness)};
    case 7: return {"Roughness", "Frictionless"};
    default: return {"", ""};
  }
}

}  // namespace

// The grid, the pop-up and the listing cells all take their curve data from this view, so a change
// to what it carries shows in all three.
JctGridRows::LossCurveView CJctHeatExch::CurveView() const {
  return JctGridRows::CurveViewOf(*this);
}

// Each row gets an id, and CopyJctTypeDataFromGrid switches on the ids of the ticked rows. A new
// row therefore needs a matching case there, or ticking it copies nothing in this class. Rows that
// share an id are copied as one group. The result is false on every path.
bool CJctHeatExch::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Row;
  JctGridRows::Section(grid, "Loss Model");
  if (LossTypeValue == 1) {
    // A negative K stands for a loss not yet entered, so it gets no row and cannot be ticked. Zero
    // is a valid K and is shown.
    if (LossValueUser() >= 0.0f) Row(grid, 102, "Constant Loss Type", "K = " + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    // Both curve kinds pass the ids 102 and 105. The copy treats either one as a request for the
    // whole curve, so the fit constants cannot arrive without the loss kind they belong to.
    JctGridRows::VariableLossRows(grid, 102, 105, CurveView());
  } else if (LossTypeValue == 4) {
    Row(grid, 102, "Loss Model", "Tube Configuration");
  }
  if (JctGridRows::HasPoints(LossMultipliers())) Row(grid, 117, "Loss Multipliers", "Losses Change with Diameter");
  JctGridRows::BaseAreaRow(grid, 115, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  if (LossTypeValue == 4) {
    // The material row is present even when blank, so there is always a row to tick for id 119.
    // Size and type appear only when given. Ticking any of the three also copies the tube diameter
    // and its units, which have no row of their own here.
    Row(grid, 119, "Tube Material", CommonStrings::IsTextSpecified(TubeMaterial) ? TubeMaterial : JctGridRows::kUnspecified);
    if (CommonStrings::IsTextSpecified(TubeSize)) Row(grid, 119, "Tube Nominal Size", TubeSize);
    if (CommonStrings::IsTextSpecified(TubeType)) Row(grid, 119, "Tube Material Type", TubeType);
    Row(grid, 120, "Friction Data Set", CommonStrings::IsTextSpecified(RoughnessDB) ? RoughnessDB : JctGridRows::kUnspecified);
    // An empty label means the friction model has nothing to show, and the row is left out. The
    // data set row above keeps id 120 available in that case.
    const auto [label, value] = HexRoughness(RoughnessType, Roughness, RoughnessUnits);
    if (!label.empty()) Row(grid, 120, label, value);
    Row(grid, 121, "Scaling Factor", JctGridRows::Num(ScaleFactor) + "%");
    Row(grid, 122, "Total Number of Tubes", std::to_string(TotalNumTubes));
    Row(grid, 123, "Number of Tube Passes", std::to_string(NumPasses));
    Row(grid, 124, "Percent Blocked Tubes", JctGridRows::Num(PctBlockedTubes));
    Row(grid, 125, "Tube Length", HexValueText(TubeLengthPerPass, TubeLengthUnits));
    Row(grid, 126, "Tube Fittings & Losses", JctGridRows::Num(AdditionalLossFactor));
  }
  // The flag is kept because it is needed twice: for the thermal section and again for the design
  // factor row further down under the optional heading.
  const bool thermal = JctGridRows::HeatTransferModel();
  if (thermal) {
    JctGridRows::Section(grid, "Thermal Data");
    Row(grid, 106, "Heat Exchanger Type", Junction::GetHeatExchangerConfigName(HexType));
    // HeatRate is one field with several meanings, and HexType picks the caption and the id. A
    // value of 20 is a heat rate for type 0, an outlet temperature for 7 or 8, a temperature rise
    // for 10 and an enthalpy rise for 11.
    switch (HexType) {
      case 0: Row(grid, 107, "Heat Rate", HexValueText(HeatRate, HeatRateUnits)); break;
      case 7:
      case 8: Row(grid, 108, "Discharge Temperature", HexValueText(HeatRate, HeatRateUnits)); break;
      case 10: Row(grid, 127, "Temperature Rise", HexValueText(HeatRate, HeatRateUnits)); break;
      case 11: Row(grid, 128, "Enthalpy Rise", HexValueText(HeatRate, HeatRateUnits)); break;
      case 12:
        // A heat rate curve has no single value to print, so the row only says whether there is
        // data to apply. Specified curve units are the sign that there is.
        Row(grid, 129, "Heat Rate Variable",
            CommonStrings::IsTextSpecified(HeatRateCurveUnits) ? "Apply New Heat Rate Data" : JctGridRows::kUnspecified);
        break;
      default:
        // Types 1 to 6 and 9 reach these rows. A code outside the listed cases and this group gets
        // only the type row above. The order here is for display alone, since the copy goes by id.
        if (HexSecondaryFluid(HexType)) {
          Row(grid, 112, "Heat Transfer Area", HexValueText(SecondArea, SecondAreaUnits));
          Row(grid, 113, "Overall Heat Transfer Coef.", HexValueText(SecondConvCoefficient, SecondConvCoefficientUnits));
          Row(grid, 109, "Secondary Fluid Flow Rate", HexValueText(SecondFlowRate, SecondFlowRateUnits));
          Row(grid, 110, "Secondary Fluid Specific Heat", HexValueText(SecondSpecificHeat, SecondSpecificHeatUnits));
          Row(grid, 111, "Secondary Fluid Inlet Temp.", HexValueText(SecondInletTemp, SecondInletTempUnits));
        }
        break;
    }
  }
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  // Only conditions 0 and 2 have a text for this junction. With any other value the row is left
  // out rather than shown under a wrong name.
  if (parent.SpecialCondition() == 0 || parent.SpecialCondition() == 2) {
    Row(grid, 101, "Special Condition", parent.SpecialCondition() == 2 ? "No Heat Transfer" : "None");
  }
  if (thermal) Row(grid, 114, "Design Factor Heat Transfer", JctGridRows::Num(DesignFactorHeatTransfer));
  JctGridRows::Section(grid, "Optimization");
  Row(grid, 116, "Optimization Level", JctGridRows::OptimizationLevelName(OptimizeFlag()));
  return false;
}

// Takes over from the source only the properties whose rows are ticked, then rebuilds what depends
// on them. The return value is false in every case, so it does not tell the caller whether
// anything was copied.
bool CJctHeatExch::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  // The slot is asked for with type code 15, and a null result ends the copy before anything
  // changes. A copy onto itself also stops here, as it would have nothing to do.
  const CJctHeatExch* s = source.TypedSlot<CJctHeatExch>(15);
  if (s == nullptr || s == this) return false;
  // The earlier flag state is kept so that it can be put back at the end. There is no return
  // between here and that point; one added in the loop would leave the flag raised.
  const bool saved = RaiseLoadingFlag();
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    switch (row.id) {
      case 102:
      case 103:
      case 105:
        // The loss kind travels with the curve data for all three ids, so a target with constant K
        // that receives a resistance curve also becomes kind 3 and will read the new data as such.
        LossTypeValue = s->LossTypeValue;
        JctGridRows::CopyLossCurve(*this, *s, owner, source);
        break;
      case 115:
        JctGridRows::CopyBaseArea(*this, *s);
        break;
      case 106: HexType = s->HexType; break;
      case 107:
      case 108:
      case 127:
      case 128:
        // The type must come along because it says what the number means. If the source has type
        // 10 with a rise of 20 and the target stayed at type 0, the 20 would be read as a heat
        // rate.
        HeatRate = s->HeatRate;
        HeatRateUnits = s->HeatRateUnits;
        HexType = s->HexType;
        break;
      case 129:
        HeatRateCurveUnits = s->HeatRateCurveUnits;
        HeatRateFlowType = s->HeatRateFlowType;
        HeatRateFlowUnits = s->HeatRateFlowUnits;
        HeatRateMaxGraphX = s->HeatRateMaxGraphX;
        HeatRateCurveFitType = s->HeatRateCurveFitType;
        NumHeatRateCurveFitConsts = s->NumHeatRateCurveFitConsts;
        // All five constants are copied whatever the number in use, so no old constant stays
        // behind in a higher slot. The index runs from 0 to 4, the size of the array.
        for (std::int16_t i = 0; i < 5; ++i) SetHeatRateCurveFitConstant(i, s->HeatRateCurveFitConstant(i));
        // The data file name is handed to the shared helper together with the owner's junction
        // number instead of being assigned here, since the name is also a reference to a data set
        // used by that junction.
        JctGridRows::FollowDataReference(HeatRateRawDataFileName, s->HeatRateRawDataFileName, owner.Number());
        break;
      case 109:
      case 110:
      case 111:
      case 112:
      // The five secondary fluid values share the step after the inner switch. With a target of
      // type 0 and a source of type 3, ticking the flow rate row brings the flow rate and type 3.
      // A target already at type 5 takes the value and keeps its own type.
      case 113: {
        // The outer cases admit only ids 109 to 113, so the default branch here stands for 113,
        // the heat transfer coefficient.
        switch (row.id) {
          case 109: SecondFlowRate = s->SecondFlowRate, SecondFlowRateUnits = s->SecondFlowRateUnits; break;
          case 110: SecondSpecificHeat = s->SecondSpecificHeat, SecondSpecificHeatUnits = s->SecondSpecificHeatUnits; break;
          case 111: SecondInletTemp = s->SecondInletTemp, SecondInletTempUnits = s->SecondInletTempUnits; break;
          case 112: SecondArea = s->SecondArea, SecondAreaUnits = s->SecondAreaUnits; break;
          default:
            SecondConvCoefficient = s->SecondConvCoefficient;
            SecondConvCoefficientUnits = s->SecondConvCoefficientUnits;
            break;
        }
        // A configuration without a secondary fluid takes the source's with the value.
        if (!HexSecondaryFluid(HexType)) HexType = s->HexType;
        break;
      }
      case 114: DesignFactorHeatTransfer = s->DesignFactorHeatTransfer; break;
      case 117: CopyMultiplierTableFrom(*s); break;
      case 116: SetOptimizeFlag(static_cast<std::int16_t>(s->OptimizeFlag())); break;
      case 119:
        // The diameter belongs to the chosen material, size and type, so the five fields move
        // together. Several ticked rows with id 119 just repeat the same assignments.
        TubeMaterial = s->TubeMaterial;
        TubeSize = s->TubeSize;
        TubeType = s->TubeType;
        TubeID = s->TubeID;
        TubeIDUnits = s->TubeIDUnits;
        break;
      case 120:
        // The friction type says how the roughness number is read, so it is never copied apart
        // from the number and its units. A Hazen-Williams C left under type 0 would be taken for a
        // roughness height.
        RoughnessDB = s->RoughnessDB;
        RoughnessType = s->RoughnessType;
        Roughness = s->Roughness;
        RoughnessUnits = s->RoughnessUnits;
        break;
      case 121: ScaleFactor = s->ScaleFactor; break;
      case 122: TotalNumTubes = s->TotalNumTubes; break;
      case 123: NumPasses = s->NumPasses; break;
      case 124: PctBlockedTubes = s->PctBlockedTubes; break;
      case 125:
        TubeLengthPerPass = s->TubeLengthPerPass;
        TubeLengthUnits = s->TubeLengthUnits;
        break;
      case 126: AdditionalLossFactor = s->AdditionalLossFactor; break;
      default: break;
    }
  }
  // Kind 0 is not one of the four loss kinds, so it is turned into a constant K. The K of -1 marks
  // the loss as not entered, which the grid and the pop-up show by leaving the K line out.
  if (LossTypeValue == 0) {
    LossTypeValue = 1;
    SetLossValueUser(-1.0f);
  }
  // This runs after the loop because the loss kind and any of the tube fields may have changed,
  // and the tube object has to match their final values. The tube exists only for loss kind 4.
  SetupHexTubeObj();
  // The flag is lowered so that the two updates below run as they do outside loading, with all
  // copied values in place. The caller's own state is restored straight after them, which matters
  // when this copy is part of a larger load.
  SetLoadingFlag(false);
  UpdateBaseArea();
  UpdateLossFactor(0);
  SetLoadingFlag(saved);
  return false;
}

// The flag sets the level of detail. Level 0 leaves out zero and unspecified values but adds the
// thermal link, level 1 also shows zero tube values, and level 2 also shows unspecified thermal
// values and default settings.
std::vector<std::string> CJctHeatExch::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  const bool full = typeFlag == 2;
  const bool zeros = typeFlag >= 1;
  std::vector<std::string> lines;
  if (LossTypeValue == 1) {
    if (LossValueUser() >= 0.0f) lines.push_back("K= " + JctGridRows::Num(LossValueUser()));
  } else if (LossTypeValue == 2 || LossTypeValue == 3) {
    JctGridRows::VariableLossPopUp(lines, CurveView());
  }
  if (full && JctGridRows::HasPoints(LossMultipliers())) lines.push_back("Losses Change with Diameter");
  JctGridRows::BaseAreaPopUp(lines, full, BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
  if (JctGridRows::HeatTransferModel()) {
    lines.push_back("Heat Exchanger Type: " + Junction::GetHeatExchangerConfigName(HexType));
    // The units decide whether a value counts as given, not the number itself. A heat rate of 0
    // with units is listed at every level, while one without units appears only at level 2, as
    // unspecified.
    const auto valueLine = [&](const std::string& label, float value, const std::string& units) {
      if (CommonStrings::IsTextSpecified(units)) {
        lines.push_back(label + JctGridRows::ValueUnits(value, units));
      } else if (full) {
        lines.push_back(label + JctGridRows::kUnspecified);
      }
    };
    switch (HexType) {
      case 0: valueLine("Heat Rate= ", HeatRate, HeatRateUnits); break;
      case 7:
      case 8: valueLine("Discharge Temperature= ", HeatRate, HeatRateUnits); break;
      case 10: valueLine("Temperature Rise= ", HeatRate, HeatRateUnits); break;
      case 11: valueLine("Enthalpy Rise= ", HeatRate, HeatRateUnits); break;
      case 12:
        if (full || CommonStrings::IsTextSpecified(HeatRateCurveUnits)) lines.push_back("Heat Rate Variable");
        break;
      default:
        if (HexSecondaryFluid(HexType)) {
          valueLine("Secondary Fluid Flow Rate= ", SecondFlowRate, SecondFlowRateUnits);
          valueLine("Secondary Fluid Specific Heat= ", SecondSpecificHeat, SecondSpecificHeatUnits);
          valueLine("Secondary Fluid Inlet Temp.= ", SecondInletTemp, SecondInletTempUnits);
          valueLine("Heat Transfer Area= ", SecondArea, SecondAreaUnits);
          valueLine("Overall Heat Transfer Coef.= ", SecondConvCoefficient, SecondConvCoefficientUnits);
        }
        break;
    }
    // A factor of 1 changes nothing and is the initial value, so it is listed only at full detail.
    // The exact comparison works because 1.0 has an exact float form.
    if (full || DesignFactorHeatTransfer != 1.0f) {
      lines.push_back("Design Factor Heat Transfer= " + JctGridRows::Num(DesignFactorHeatTransfer));
    }
    if (parent.SpecialCondition() == 2) {
      lines.push_back("Special Condition: No Heat Transfer");
    } else if (parent.SpecialCondition() == 0 && full) {
      lines.push_back("Special Condition: None");
    }
  }
  if (LossTypeValue == 4) {
    lines.push_back("Tube Material: " +
                    (CommonStrings::IsTextSpecified(TubeMaterial) ? TubeMaterial : std::string(JctGridRows::kUnspecified)));
    if (CommonStrings::IsTextSpecified(TubeSize)) lines.push_back("Tube Nominal Size: " + TubeSize);
    if (CommonStrings::IsTextSpecified(TubeType)) lines.push_back("Tube Material Type: " + TubeType);
    lines.push_back("Friction Data Set= " +
                    (CommonStrings::IsTextSpecified(RoughnessDB) ? RoughnessDB : std::string(JctGridRows::kUnspecified)));
    const auto [label, value] = HexRoughness(RoughnessType, Roughness, RoughnessUnits);
    if (!label.empty()) lines.push_back(label + "= " + value);
    // With a scale factor of 0 this line is missing at level 0 and reads as zero percent at levels
    // 1 and 2. The blocked tubes and fittings lines follow the same rule.
    if (zeros || ScaleFactor != 0.0f) lines.push_back("Scaling Factor= " + JctGridRows::Num(ScaleFactor) + "%");
    lines.push_back("Total Number of Tubes= " + std::to_string(TotalNumTubes));
    lines.push_back("Number of Tube Passes= " + std::to_string(NumPasses));
    if (zeros || PctBlockedTubes != 0.0f) lines.push_back("Percent Blocked Tubes= " + JctGridRows::Num(PctBlockedTubes));
    lines.push_back("Tube Length= " + HexValueText(TubeLengthPerPass, TubeLengthUnits));
    if (zeros || AdditionalLossFactor != 0.0f) {
      lines.push_back("Tube Fittings & Losses= " + JctGridRows::Num(AdditionalLossFactor));
    }
  }
  // An exchanger without a link holds -1, so only a positive number names a partner junction.
  if (typeFlag == 0 && LinkThermalToHexNumber() > 0) {
    lines.push_back("Thermal Link to Junction " + std::to_string(LinkThermalToHexNumber()));
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(OptimizeFlag()));
  // The count is stored for users of this object who need it without the list, so it must be taken
  // after the last line is added.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// Each id offered here has a case in both JctTypeMDColumns and JctTypeMDCells. An item added to
// this list needs both, or it will select nothing. The order is that of the list, not of the ids.
std::vector<std::pair<std::int16_t, std::string>> CJctHeatExch::MDSelectionItems() const {
  return {{106, "Heat Exchanger Type"},
          {102, "Loss Model"},
          {103, "Loss Value"},
          {115, "Base Area"},
          {104, "Curve Fit Parameters"},
          {105, "Polynomial Constants"},
          {107, "Heat Rate"},
          {108, "Discharge Temperature"},
          {129, "Heat Rate Variable"},
          {127, "Temperature Rise"},
          {128, "Enthalpy Rise"},
          {112, "Heat Transfer Area"},
          {113, "Overall U"},
          {109, "2nd Flow Rate"},
          {111, "2nd Inlet Temperature"},
          {110, "2nd Specific Heat"},
          {114, "Design Factor Heat Transfer"},
          {130, "Thermal Link"},
          {116, "Optimization Level"},
          {118, "Cost Database"},
          {119, "Tube Material"},
          {120, "Tube Roughness"},
          {121, "Tube Scale Factor"},
          {122, "Total Number of Tubes"},
          {123, "Number of Tube Passes"},
          {124, "Percent Blocked Tubes"},
          {125, "Tube Length"},
          {126, "Fittings & Losses"}};
}

// Gives the captions for one listing item, each column with two header lines and an alignment. The
// number and order of columns must agree with the cells that JctTypeMDCells returns for the same
// id, or the cells that follow end up under the wrong captions.
std::vector<CJctType::MDColumn> CJctHeatExch::JctTypeMDColumns(std::int16_t param) const {
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  // A value column and its units column under one caption.
  const auto valueUnits = [&](const std::string& caption, const std::string& second) -> std::vector<MDColumn> {
    // The number is aligned right and its units left, so the two stand next to each other and read
    // as one entry.
    return {{caption, "", right}, {caption, second, left}};
  };
  switch (param) {
    case 102: return {{"Loss", "Model", left}};
    case 103: return {{"Loss", "Value", right}};
    case 104: return JctGridRows::CurveVariableColumns();
    case 105: return JctGridRows::ConstantColumns("Loss");
    case 106: return {{"Type", "", left}};
    case 107: return valueUnits("Heat Rate", "Units");
    case 108: return valueUnits("Discharge Temperature", "Units");
    case 127: return valueUnits("Temperature Rise", "Units");
    case 128: return valueUnits("Enthalpy Rise", "Units");
    case 109: return valueUnits("2nd Flow Rate", "Units");
    case 110: return valueUnits("2nd Specific Heat", "Units");
    case 111: return valueUnits("2nd Inlet Temp", "Units");
    case 112: return {{"Heat Transfer", "Area", right}, {"Heat Transfer", "Area Units", left}};
    case 113: return valueUnits("Overall U", "Units");
    case 114: return {{"Design Factor", "Heat Transfer", right}};
    case 115: return valueUnits("Base Area", "Units");
    case 116: return {{"Optimization", "Level", centre}};
    case 118: return {{"Jct. Cost", "Database", left}};
    case 119:
      // Five columns: three texts, then the diameter and its units. The cells for this id are
      // built in the same order.
      return {{"Tube", "Material", right}, {"Tube", "Size", right}, {"Tube", "Type", right},
              {"Hydraulic", "Diameter", right}, {"Hydraulic", "Diam. Units", left}};
    case 120: return {{"Friction", "Data Set", centre}, {"Roughness", "", right}, {"Roughness", "Units", left}};
    case 121: return {{"Scale", "Factor", centre}};
    case 122: return {{"Number", "of Tubes", centre}};
    case 123: return {{"Number", "of Passes", centre}};
    case 124: return {{"Percent", "Blocked Tubes", centre}};
    case 125: return {{"Tube", "Length", right}, {"Length", "Units", left}};
    case 126: return {{"Additional", "Losses", centre}};
    case 129: return {{"Heat Rate", "Variable", right}};
    case 130: return {{"Thermal", "Link", centre}};
    default: return {};
  }
}

// Returns the cells of one listing row for one item, in the column order set by JctTypeMDColumns.
// Blank strings are used as fillers where a column has nothing to show, because leaving a cell out
// would shift the rest of the row.
std::vector<std::string> CJctHeatExch::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  switch (param) {
    case 102:
      switch (LossTypeValue) {
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        case 4: return {"Tube Configuration"};
        default: return {};
      }
    case 103:
      if (LossTypeValue == 1) return {JctGridRows::Num(LossValueUser())};
      // Curves and tube bundles have no single loss number, as their loss depends on the flow, so
      // a word takes its place.
      if (LossTypeValue >= 2 && LossTypeValue <= 4) return {"Variable"};
      return {};
    case 104: return JctGridRows::CurveVariableCells(CurveView());
    case 105: return JctGridRows::ConstantCells(CurveView());
    case 106: return {Junction::GetHeatExchangerConfigName(HexType)};
    // One field carries the heat rate, the outlet temperature and the rises.
    case 107:
    case 108:
    case 127:
    case 128: return JctGridRows::ValueUnitsCells(HeatRate, HeatRateUnits);
    case 109: return JctGridRows::ValueUnitsCells(SecondFlowRate, SecondFlowRateUnits);
    case 110: return JctGridRows::ValueUnitsCells(SecondSpecificHeat, SecondSpecificHeatUnits);
    case 111: return JctGridRows::ValueUnitsCells(SecondInletTemp, SecondInletTempUnits);
    case 112: return JctGridRows::ValueUnitsCells(SecondArea, SecondAreaUnits);
    case 113: return JctGridRows::ValueUnitsCells(SecondConvCoefficient, SecondConvCoefficientUnits);
    case 114: return {JctGridRows::Num(DesignFactorHeatTransfer)};
    case 115: return JctGridRows::BaseAreaCells(BaseAreaType(), BaseAreaValue(), BaseAreaUnits());
    case 116: return {JctGridRows::OptimizationLevelName(OptimizeFlag())};
    // The column the header gives the cost database gets its cell, so later cells stay under
    // their captions.
    case 118: return {JctGridRows::CostDatabaseCell(parent)};
    case 119: {
      std::vector<std::string> cells{CommonStrings::IsTextSpecified(TubeMaterial) ? TubeMaterial : JctGridRows::kUnspecified,
                                     CommonStrings::IsTextSpecified(TubeSize) ? TubeSize : "",
                                     CommonStrings::IsTextSpecified(TubeType) ? TubeType : ""};
      // The loop variable is a non-const reference to the strings of a temporary vector, which
      // lives until the loop ends, so each string can be moved instead of copied.
      for (std::string& cell : JctGridRows::ValueUnitsCells(TubeID, TubeIDUnits)) cells.push_back(std::move(cell));
      return cells;
    }
    case 120: {
      std::vector<std::string> cells{CommonStrings::IsTextSpecified(RoughnessDB) ? RoughnessDB : JctGridRows::kUnspecified};
      // Used for the Hazen-Williams C and the explicit friction factor, where zero or less means
      // no value was entered and the cell stays blank.
      const std::string positive = Roughness > 0.0f ? JctGridRows::Num(Roughness) : "";
      // Every branch adds two cells after the data set name, to fill the three columns of this
      // item. Models without a number, such as smooth or frictionless, put their name in the
      // roughness column and leave the units blank.
      switch (RoughnessType) {
        case 0:
        case 10:
          for (std::string& cell : JctGridRows::ValueUnitsCells(Roughness, RoughnessUnits)) cells.push_back(std::move(cell));
          break;
        case 1: cells.insert(cells.end(), {JctGridRows::Num(Roughness), "Eps/D"}); break;
        case 2: cells.insert(cells.end(), {"Smooth", ""}); break;
        case 3: cells.insert(cells.end(), {positive, "C Hazen-Williams"}); break;
        case 4: cells.insert(cells.end(), {positive, "Explicit f"}); break;
        case 5: cells.insert(cells.end(), {"MIT Crude Oil", ""}); break;
        case 6: cells.insert(cells.end(), {"Miller Turbulent", ""}); break;
        case 7: cells.insert(cells.end(), {"Frictionless", ""}); break;
        default: cells.insert(cells.end(), {"", ""}); break;
      }
      return cells;
    }
    case 121: return {JctGridRows::Num(ScaleFactor)};
    case 122: return {std::to_string(TotalNumTubes)};
    case 123: return {std::to_string(NumPasses)};
    case 124: return {JctGridRows::Num(PctBlockedTubes)};
    case 125: return JctGridRows::ValueUnitsCells(TubeLengthPerPass, TubeLengthUnits);
    case 126: return {JctGridRows::Num(AdditionalLossFactor)};
    case 129: return {HexType == 12 ? "Yes" : ""};
    // Any number below 1 means no link, which covers the initial -1 as well as 0.
    case 130: return {LinkThermalToHexNumber() < 1 ? "Not Used" : std::to_string(LinkThermalToHexNumber())};
    default: return {};
  }
}
