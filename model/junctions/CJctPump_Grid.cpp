// CJctPump: its rows of the global junction edit grid with their copy, its pop-up lines and its
// listing columns.
#include <cstdlib>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/PUMPMod_Model.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctGridRows.h"
#include "model/junctions/JctWindowNames.h"
#include "platform/ui/Grid.h"

namespace {

// Turns a pump's stored settings into text for the edit grid, the pop-up and the listings, and
// copies ticked grid rows from one pump to another. The row ids hold this together: the fill
// writes an id beside each label, the copy switches on the ids of the ticked rows, and the listing
// functions take largely the same ids as parameters. Junction data such as the elevation units and
// the special condition is read from the parent, the rest from the pump's own members. A new grid
// row needs a matching case in the copy, or the switch passes over it when ticked.
constexpr JctGridRows::TransientIds kPumpTransientIds{148, 149, 147, 142, 143, 146, 145};

bool PumpSpecified(const std::string& units) { return CommonStrings::IsTextSpecified(units); }

bool PumpSlurryMode2() { return JunctionModel::Host().SlurryModelMode() == 2; }

// The control kind of a control type: 1 flow, 2 discharge, 3 suction, 0 none.
int PumpControlKind(std::int16_t controlType) {
  // Control types come in pairs, so types 3 and 4 both give kind 2. The choice between static and
  // stagnation pressure does not come from the type but from ControlPressureStagnation.
  if (controlType == 1 || controlType == 2) return 1;
  if (controlType == 3 || controlType == 4) return 2;
  if (controlType == 5 || controlType == 6) return 3;
  return 0;
}

// Values 1 and 2 are the conditional settings; any other stored value, 0 included, reads as
// "Always".
const char* PumpControlIfText(std::int16_t controlIfExceeded) {
  switch (controlIfExceeded) {
    case 1: return "Only if value above";
    case 2: return "Only if value below";
    default: return "Always";
  }
}

// The speed text of a configuration in the classic Str form: a leading blank for a value that
// is not negative.
std::string PumpStrForm(float value) { return (value >= 0.0f ? " " : "") + JctGridRows::Num(value); }

}  // namespace

// ---- grid ----------------------------------------------------------------------------------------------

bool CJctPump::FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::Row;
  using JctGridRows::ValueUnitsOrUnspecified;
  // The reference elevation has no units of its own and borrows the junction's, so the row appears
  // only when those are specified and the second elevation is in use.
  if (PumpSpecified(parent.ElevationUnits()) && parent.SecondElevationUsed) {
    Row(grid, 127, "NPSH Reference Elevation", JctGridRows::ValueUnits(NPSHRefElevation(), parent.ElevationUnits()));
  }
  JctGridRows::Section(grid, "Pump Model");
  // This can be null, for instance when no configuration is defined, so each use below tests it
  // first.
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  if (pumpType_ == 0) {
    if (current == nullptr) {
      Row(grid, 104, "All Configuration Data", "No Configurations Defined");
    } else {
      // An unnamed configuration is shown by its number: with CurrentConfig 2 and no name the row
      // reads "(Current = #2)".
      Row(grid, 104, "All Configuration Data",
          "(Current = " + (PumpSpecified(current->ConfigName) ? current->ConfigName : "#" + std::to_string(CurrentConfig)) +
              ")");
    }
  } else {
    // DesignFlowHead serves all the fixed types, so the label has to say what the number is: a
    // flow for types 1 and 2, a head rise for 3, a pressure rise otherwise.
    std::string label = pumpType_ <= 2 ? "Fixed Flow" : pumpType_ == 3 ? "Fixed Head Rise" : "Fixed Pressure Rise";
    if (pumpType_ <= 2 && PumpSlurryMode2() && PumpSpecified(DesignFlowHeadUnits)) {
      label += " " + JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType);
    }
    Row(grid, 102, label, ValueUnitsOrUnspecified(DesignFlowHead, DesignFlowHeadUnits));
  }
  // A pump with a curve normally has no design flow to show; optimization flag 5 is the case where
  // it needs one. The value sits in the same DesignFlowHead that fixed pumps use.
  if (optimizeFlag_ == 5 && pumpType_ == 0) {
    Row(grid, 105, "Design Flow Rate", ValueUnitsOrUnspecified(DesignFlowHead, DesignFlowHeadUnits));
  }
  if (pumpType_ >= 1 && pumpType_ <= 4) {
    Row(grid, 128, "Nominal Efficiency", ValueUnitsOrUnspecified(NominalEfficiency, NominalEfficiencyUnits));
    Row(grid, 129, "Nominal NPSH", ValueUnitsOrUnspecified(NominalNPSH, NominalNPSHUnits));
  }
  Row(grid, 150, "Check Valve at Discharge", IntegralCheckValve ? "Yes" : "No");
  switch (impellerVariationType_) {
    // The ratio is stored as a fraction, so 0.9 is shown as "90 percent".
    case 1: Row(grid, 141, "Impeller Ratio", Num(ImpellerRatio() * 100.0f) + " percent"); break;
    case 2:
      // The impeller size is stored without units and takes them from the current configuration.
      // With no configuration the number is followed by the unspecified text.
      Row(grid, 141, "Impeller Size",
          Num(ImpellerSize()) + " " + (current != nullptr ? current->ImpellerDiaUnits : std::string(JctGridRows::kUnspecified)));
      break;
    default: Row(grid, 141, "Impeller Modification", "None"); break;
  }
  JctGridRows::Section(grid, "Variable Speed");
  const int kind = PumpControlKind(controlType_);
  // A controlled pump shows its set point and an uncontrolled one its speed, never both. Copying
  // row 106 keeps to the same split by setting the control type to 0.
  if (controlType_ != 0) {
    std::string label = "Pump Control";
    if (kind == 1 && PumpSlurryMode2()) label += " " + JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType);
    if (PumpSpecified(ControlUnits)) {
      std::string value = JctGridRows::ValueUnits(ControlValue, ControlUnits);
      const bool isStatic = ControlPressureStagnation == 1;
      if (kind == 2) value += isStatic ? " (Discharge Static)" : " (Discharge Stagnation)";
      if (kind == 3) value += isStatic ? " (Suction Static)" : " (Suction Stagnation)";
      Row(grid, 152, label, value);
    } else {
      Row(grid, 152, label, JctGridRows::kUnspecified);
    }
    // The above or below condition is shown for pressure control only; flow control, kind 1, gets
    // no such row.
    if (kind == 2 || kind == 3) Row(grid, 107, "Control Type", PumpControlIfText(controlIfExceeded_));
  } else {
    // Speed is a fraction of full speed, so 0.85 prints as "85%". Zero and negative values, such
    // as the -1 set by the copy below, count as not specified.
    Row(grid, 106, "Speed", Speed > 0.0f ? Num(Speed * 100.0f) + "%" : std::string(JctGridRows::kUnspecified));
  }
  if (JctGridRows::HeatTransferModel()) {
    JctGridRows::Section(grid, "Thermal");
    // The units text doubles as the "has been entered" mark. ThermalEffType then decides whether
    // the number is a percentage (0 or 1) or a heat input with units (2).
    if (PumpSpecified(ThermalPercentageUnits)) {
      if (ThermalEffType == 0) Row(grid, 110, "Thermal Energy Transfer", Num(ThermalPercentage) + "% of ideal efficiency");
      if (ThermalEffType == 1) Row(grid, 110, "Thermal Energy Transfer", Num(ThermalPercentage) + "% of inefficiency");
      if (ThermalEffType == 2) {
        Row(grid, 110, "User Specified Heat Input", JctGridRows::ValueUnits(ThermalPercentage, ThermalPercentageUnits));
      }
    } else {
      Row(grid, 110, "Thermal Energy Transfer", JctGridRows::kUnspecified);
    }
  }
  JctGridRows::Section(grid, "Slurry De-Rating");
  Row(grid, 154, "All Slurry De-Rating Data", JctGridRows::kUnspecified);
  JctGridRows::Section(grid, "Transient Data");
  JctGridRows::TransientRows(grid, *this, TransientSpecialCondition, kPumpTransientIds);
  JctGridRows::Section(grid, "Optional");
  parent.FillEditGridJctCommon(grid, parent, false);
  switch (parent.SpecialCondition()) {
    case 0: Row(grid, 101, "Special Condition", "None"); break;
    case 1: Row(grid, 101, "Special Condition", "Off"); break;
    case 2: Row(grid, 101, "Special Condition", "Off With Flow Through"); break;
    default: break;
  }
  // The efficiency and rated speed rows depend on the correction being on. The copy treats rows
  // 108, 109 and 153 as one group, so ticking one of them brings all five fields.
  if (ViscosityCorrection) {
    Row(grid, 108, "Viscosity Correction", "On");
    if (MaxEfficiencyType == 0) {
      Row(grid, 109, "Max. Efficiency Point", "Calculated Flow is at Max. Efficiency");
    } else if (MaxEfficiencyType == -1) {
      Row(grid, 109, "Pump Derating", "Warman Method");
    } else {
      Row(grid, 109, "Max. Efficiency Point", JctGridRows::ValueUnits(MaxEfficiencyFlow, MaxEfficiencyFlowUnits));
    }
    Row(grid, 153, "Rated Pump Speed in RPM", Num(RatedPumpSpeedRPM));
  } else {
    Row(grid, 108, "Viscosity Correction", "Off");
  }
  // NumPumps holds both count and arrangement: 2 or more means parallel, -2 or less means series,
  // and values from -1 to 1 stand for a single pump. The value -1 adds no row here.
  if (NumPumps >= -1 && NumPumps <= 1) {
    if (NumPumps != -1) Row(grid, 140, "Number of Pumps", "1");
  } else if (NumPumps >= 2) {
    Row(grid, 140, "Number of Parallel Pumps", std::to_string(NumberParallelPumps()));
  } else {
    Row(grid, 140, "Number of Series Pumps", std::to_string(NumberSeriesPumps()));
  }
  Row(grid, 139, "Motor and VFD Efficiencies", "Apply New Efficiencies");
  JctGridRows::OptimizationRows(grid, 115, 117, *this);
  return false;
}

// Copies the ticked rows from the source's pump into this one and returns true when a transient
// table was held back because its units do not fit. It does nothing and returns false when the
// source has no pump in slot 17 or is this same object. Rows are handled one by one in ticked
// order, and later rows see what earlier ones changed.
bool CJctPump::CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) {
  const CJctPump* s = source.TypedSlot<CJctPump>(17);
  if (s == nullptr || s == this) return false;
  bool mismatch = false;
  for (const JctGridRows::TickedRow& row : JctGridRows::TickedRows(grid)) {
    // The two table rows are kept away from the shared copier because the switch below must
    // compare their units first. The other transient rows are finished here when the copier
    // accepts them.
    if (row.id != kPumpTransientIds.firstTable && row.id != kPumpTransientIds.secondTable &&
        JctGridRows::CopyTransientRow(row.id, kPumpTransientIds, *this, TransientSpecialCondition, *s,
                                      s->TransientSpecialCondition)) {
      continue;
    }
    switch (row.id) {
      case 102:
      case 103:
      case 104:
      case 119:
        // Fixed types carry their data in the design and nominal fields, while a curve pump
        // carries it in configurations, so the two branches copy different members.
        if (s->pumpType_ >= 1 && s->pumpType_ <= 4) {
          // The comparison must come before SetPumpType, which would make both types equal. On a
          // change of type the old speed and impeller data no longer apply and are replaced; with
          // the same type they stay as they are.
          if (pumpType_ != s->pumpType_) {
            Speed = -1.0f;
            SetImpellerData(1001.0f);
          }
          SetPumpType(s->pumpType_);
          DesignFlowHeadUnits = s->DesignFlowHeadUnits;
          DesignFlowHead = s->DesignFlowHead;
          NominalEfficiency = s->NominalEfficiency;
          NominalEfficiencyUnits = s->NominalEfficiencyUnits;
          NominalNPSH = s->NominalNPSH;
          NominalNPSHUnits = s->NominalNPSHUnits;
        } else {
          // Speed and impeller data follow the source only when the type changes. A target that is
          // already a curve pump keeps its own values and takes just the configurations and axis
          // settings.
          if (pumpType_ != s->pumpType_) {
            Speed = s->Speed;
            SetImpellerData(s->ImpellerData());
          }
          // The old configurations go first so that the copies take the source's numbers. That is
          // what makes the plain copy of CurrentConfig after the loop point to the right one.
          ClearConfigs();
          SetPumpType(s->pumpType_);
          PressureType = s->PressureType;
          PressureUnits = s->PressureUnits;
          FlowType = s->FlowType;
          FlowUnits = s->FlowUnits;
          PowerType = s->PowerType;
          PowerUnits = s->PowerUnits;
          // The raw data references are recorded under the owner's junction number, or under 0
          // when the owner has no positive index.
          const std::int16_t number = owner.JctIndex() > 0 ? owner.Number() : static_cast<std::int16_t>(0);
          for (std::int16_t i = 1; i <= s->NumConfigs(); ++i) {
            AddPumpConfig();
            // Each configuration is built anew from the source's and handed over as a unique_ptr,
            // so this pump owns its own object and the two pumps do not share one. NumConfigs() is
            // the slot just added.
            SetPumpConfig(NumConfigs(), std::make_unique<CPumpConfiguration>(*s->PumpConfig(i)));
            UpdateRawDataRefs(PumpConfig(NumConfigs())->RawDataFileName, number);
          }
          CurrentConfig = s->CurrentConfig;
        }
        // The slurry flow type says how a flow value is to be read, so it travels with each flow
        // setting: here, with the design flow in 105 and with the control value in 152.
        SlurryFlowType = s->SlurryFlowType;
        break;
      case 105:
        DesignFlowHead = s->DesignFlowHead;
        DesignFlowHeadUnits = s->DesignFlowHeadUnits;
        SlurryFlowType = s->SlurryFlowType;
        break;
      case 106:
        // Taking over a speed also ends any control on this pump, since the speed row stands for
        // an uncontrolled pump. The flags are refreshed at once so they match the new control
        // type.
        Speed = s->Speed;
        SetControlType(0);
        UpdateControlFlags();
        break;
      case 107: SetControlIfExceeded(s->controlIfExceeded_); break;
      case 108:
      case 109:
      case 153:
        ViscosityCorrection = s->ViscosityCorrection;
        MaxEfficiencyType = s->MaxEfficiencyType;
        MaxEfficiencyFlow = s->MaxEfficiencyFlow;
        MaxEfficiencyFlowUnits = s->MaxEfficiencyFlowUnits;
        RatedPumpSpeedRPM = s->RatedPumpSpeedRPM;
        break;
      case 110:
        ThermalEffType = s->ThermalEffType;
        ThermalPercentage = s->ThermalPercentage;
        ThermalPercentageUnits = s->ThermalPercentageUnits;
        break;
      case 115: optimizeFlag_ = s->optimizeFlag_; break;
      case 116: SetPumpListName(s->PumpListName()); break;
      case 117:
        // The action decides how the lists combine. With A and C here and A and B in the source,
        // action 0 clears and gives A, B; action 2 adds what is missing and gives A, C, B; action
        // 4 removes the shared names and leaves C.
        if (row.action == 0) ClearConstraints();
        for (std::int16_t i = 1; i <= s->NumConstraints(); ++i) {
          const std::string name = s->ConstraintName(i);
          std::int16_t at = 0;
          // The lookup uses this pump's list as it stands at this step and sets the position that
          // RemoveConstraint needs. The test also keeps a name already present from being added
          // twice.
          const bool present = FindConstraint(name, at);
          if ((row.action == 0 || row.action == 2) && !present) AddConstraint(name);
          if (row.action == 4 && present) RemoveConstraint(name, at);
        }
        break;
      case 127: SetNPSHRefElevation(s->NPSHRefElevation()); break;
      case 128:
        NominalEfficiency = s->NominalEfficiency;
        NominalEfficiencyUnits = s->NominalEfficiencyUnits;
        break;
      case 129:
        NominalNPSH = s->NominalNPSH;
        NominalNPSHUnits = s->NominalNPSHUnits;
        break;
      case 139:
        // The present data is cleared whatever the source holds. Each efficiency is then copied
        // only when both pumps have an object for it, so a source without one leaves the cleared
        // state.
        ClearAllMotorAndVFDEffData(false);
        if (s->MotorEfficiency() != nullptr && MotorEfficiency() != nullptr) MotorEfficiency()->CopyMeFrom(*s->MotorEfficiency());
        if (s->VFDEfficiency() != nullptr && VFDEfficiency() != nullptr) VFDEfficiency()->CopyMeFrom(*s->VFDEfficiency());
        break;
      case 140: NumPumps = s->NumPumps; break;
      case 141: SetImpellerData(s->ImpellerData()); break;
      case 142:
      case 143: {
        // Row 142 stands for table 0 and row 143 for table 1.
        const std::int16_t k = row.id == 142 ? 0 : 1;
        // Finds the units a transient table must have to suit this pump: the design units for a
        // fixed type, the control units for a controlled curve pump, and percent of speed for a
        // curve pump without control. Rows copied earlier in the loop, such as 102 or 152, already
        // count here.
        std::string expected = DesignFlowHeadUnits;
        if (pumpType_ == 0) expected = controlType_ != 0 ? ControlUnits : std::string("Percent");
        const CRawDataSet* table = static_cast<const CJctTransientData&>(*s).TransientData(k);
        const std::string units = table != nullptr ? table->YUnits(1) : std::string("None");
        // A table is copied when its units match, when this pump has no units to compare with, or
        // when it is in percent. A table in flow units ticked for an uncontrolled curve pump
        // expects "Percent", so it is refused and a message is added.
        if (units == expected || !PumpSpecified(expected) || units == "Percent") {
          JctGridRows::CopyTable(*this, *s, k);
        } else {
          JctGridRows::AddTableUnitsMessages(owner, units, expected, "Pump control",
                                             "Pump Model or Variable Speed tabs", "Pump control data");
          // The mismatch is only noted, and the loop goes on with the remaining rows. A true
          // result therefore does not mean that nothing was copied.
          mismatch = true;
        }
        break;
      }
      case 150: IntegralCheckValve = s->IntegralCheckValve; break;
      case 152:
        // Type, value, units and pressure kind are copied together because the value has no
        // meaning without the others. UpdateControlFlags runs after them so that it sees the
        // complete setting.
        SetControlType(s->controlType_);
        ControlValue = s->ControlValue;
        ControlUnits = s->ControlUnits;
        ControlPressureStagnation = s->ControlPressureStagnation;
        SlurryFlowType = s->SlurryFlowType;
        UpdateControlFlags();
        break;
      case 154:
        SlurryDerateMethod = s->SlurryDerateMethod;
        SlurryDeratePercentFines = s->SlurryDeratePercentFines;
        SlurryDerateImpellerLink = s->SlurryDerateImpellerLink;
        SlurryDerateImpellerSize = s->SlurryDerateImpellerSize;
        SlurryDerateImpellerSizeUnits = s->SlurryDerateImpellerSizeUnits;
        SlurryEffDeratingType = s->SlurryEffDeratingType;
        SlurryEffDeratingValue = s->SlurryEffDeratingValue;
        break;
      default: break;
    }
  }
  // These run after the whole loop, even when no row matched, so that the flags and solver
  // variables follow the final state and not one halfway through the copy.
  UpdateControlFlags();
  InitializeSolverVariables(true);
  return mismatch;
}

// ---- pop-up ----------------------------------------------------------------------------------------------

std::vector<std::string> CJctPump::FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) {
  using JctGridRows::Num;
  using JctGridRows::ValueUnits;
  // Type 2 asks for the full listing, which also names defaults and unspecified values. Any other
  // type gives the short one, which leaves most of those out.
  const bool full = typeFlag == 2;
  std::vector<std::string> lines;
  switch (parent.SpecialCondition()) {
    case 1: lines.push_back("Special Condition: Off"); break;
    case 2: lines.push_back("Special Condition: Off With Flow Through"); break;
    case 0:
      if (full) lines.push_back("Special Condition: None");
      break;
    default: break;
  }
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  const bool slurry2 = PumpSlurryMode2();
  // Built once because both the fixed flow line and the flow control line append it; both use it
  // only in slurry mode 2.
  const std::string slurryKind = " " + CommonStrings::Parenthesize(JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType), false);
  // A curve pump without a current configuration matches none of the branches in this chain and
  // gets no line from it.
  if (pumpType_ == 0 && current != nullptr) {
    const bool named = PumpSpecified(current->ConfigName);
    const bool sized = current->ImpellerDia >= 0.0f && PumpSpecified(current->ImpellerDiaUnits);
    if (full) {
      // The configuration is named by the best data there is: its name, else its number when RPM
      // is negative, else speed with impeller size, else speed alone. Unnamed at 1750 RPM with a
      // 10 inch impeller it ends in "= 1750 RPM, 10 inches)" if the units text is "inches".
      std::string text = "All Config. Data (Current";
      if (named) {
        text += "=" + current->ConfigName + ")";
      } else if (current->RPM < 0.0f) {
        text += " # = " + std::to_string(CurrentConfig) + ")";
      } else if (sized) {
        text += " = " + Num(current->RPM) + " RPM, " + Num(current->ImpellerDia) + " " + current->ImpellerDiaUnits + ")";
      } else {
        text += " = " + PumpStrForm(current->RPM) + " RPM)";
      }
      // In the short listing the current configuration is named only when there are several to
      // choose from. A lone one is described by its curve instead, in the last branch.
      lines.push_back(text);
    } else if (numConfigs_ > 1) {
      if (named) {
        lines.push_back("Current Config. = " + current->ConfigName);
      } else if (current->RPM < 0.0f) {
        lines.push_back("Current Config. # = " + std::to_string(CurrentConfig));
      } else if (sized) {
        lines.push_back("Current Config. = " + Num(current->RPM) + " RPM, " + Num(current->ImpellerDia) + " " +
                        current->ImpellerDiaUnits);
      } else {
        lines.push_back("Current Config. = " + PumpStrForm(current->RPM) + " RPM");
      }
    } else {
      lines.push_back(JctWindowNames::GetVariableLossCurveTitle(3, PressureType, FlowType, PressureUnits, FlowUnits));
      if (current->CurveFitType == 1) {
        std::vector<double> constants;
        // The values are widened to double because JoinConstants is given a vector of double here.
        // A count of 0 leaves the vector empty and the line then shows the unspecified text.
        for (std::int16_t i = 0; i < current->NumCurveFitConsts; ++i) constants.push_back(current->CurveFitConstant(i));
        lines.push_back("Pump Constants= " +
                        (constants.empty() ? std::string(JctGridRows::kUnspecified) : JctGridRows::JoinConstants(constants)));
      } else if (current->CurveFitType == 2) {
        lines.push_back("Pump Data: X-Y Interpolated");
      } else {
        // Fit types other than 1 and 2 still take up a line, left blank under the curve title.
        lines.emplace_back();
      }
    }
  } else if (pumpType_ == 1 || pumpType_ == 2) {
    lines.push_back("Fixed Flow= " + ValueUnits(DesignFlowHead, DesignFlowHeadUnits) + (slurry2 ? slurryKind : ""));
  } else if (pumpType_ == 3) {
    lines.push_back("Fixed Head Rise= " + ValueUnits(DesignFlowHead, DesignFlowHeadUnits));
  } else if (pumpType_ == 4) {
    lines.push_back("Fixed Pressure Rise= " + ValueUnits(DesignFlowHead, DesignFlowHeadUnits));
  }
  if (pumpType_ == 0 && optimizeFlag_ == 5) {
    if (PumpSpecified(DesignFlowHeadUnits)) {
      lines.push_back("Design Flowrate= " + ValueUnits(DesignFlowHead, DesignFlowHeadUnits));
    } else if (full) {
      lines.push_back("Design Flowrate= Unspecified");
    }
  }
  if (full && pumpType_ >= 1 && pumpType_ <= 4) {
    lines.push_back("Nominal Efficiency= " + JctGridRows::ValueUnitsOrUnspecified(NominalEfficiency, NominalEfficiencyUnits));
    lines.push_back("Nominal NPSH= " + JctGridRows::ValueUnitsOrUnspecified(NominalNPSH, NominalNPSHUnits));
  }
  // The short listing mentions speed only when it departs from full speed: 0.9 gives "Speed= 90%",
  // while 1.0 and unset values are left out.
  if (full || (Speed != 1.0f && Speed > 0.0f)) {
    lines.push_back(Speed > 0.0f ? "Speed= " + Num(Speed * 100.0f) + "%" : std::string("Speed= Unspecified"));
  }
  // The same idea for the impeller: a ratio of exactly 1 with no positive size is unmodified and
  // stays out of the short listing.
  if (full || ImpellerRatio() != 1.0f || ImpellerSize() > 0.0f) {
    if (impellerVariationType_ == 1) {
      lines.push_back("Impeller Ratio= " + Num(ImpellerRatio() * 100.0f) + "%");
    } else if (impellerVariationType_ == 2 && current != nullptr) {
      lines.push_back("Impeller Size= " + Num(ImpellerSize()) + " " + current->ImpellerDiaUnits);
    } else if (impellerVariationType_ == 2) {
      lines.push_back("Impeller Ratio= Unspecified");
    } else {
      lines.push_back("Impeller = Unmodified");
    }
  }
  const int kind = PumpControlKind(controlType_);
  // The set point line depends on the control units having text, not on the control type. The type
  // only adds the words in brackets through its kind.
  if (PumpSpecified(ControlUnits)) {
    std::string text = "Pump Control= " + ValueUnits(ControlValue, ControlUnits);
    if (kind == 1 && slurry2) text += slurryKind;
    const bool isStatic = ControlPressureStagnation == 1;
    if (kind == 2) text += isStatic ? " (Discharge Static)" : " (Discharge Stagnation)";
    if (kind == 3) text += isStatic ? " (Suction Static)" : " (Suction Stagnation)";
    lines.push_back(text);
    lines.push_back(std::string("Control Type: ") + PumpControlIfText(controlIfExceeded_));
  } else if (full) {
    lines.push_back("Pump Control= Unspecified");
  }
  if (ViscosityCorrection) {
    lines.push_back("Viscosity Correction= On");
    // Type -1 selects the derating method, 1 a flow entered by the user and 0 the calculated flow;
    // other values mean that the flow comes from the efficiency data.
    if (MaxEfficiencyType == -1) {
      lines.push_back("Warman Pump Derating");
    } else if (MaxEfficiencyType == 1) {
      lines.push_back("Max. Efficiency at: " + ValueUnits(MaxEfficiencyFlow, MaxEfficiencyFlowUnits));
    } else if (MaxEfficiencyType == 0) {
      lines.push_back("Calculated Flow is at Max. Efficiency");
    } else {
      lines.push_back("Max. Efficiency Flow Calculated from Efficiency Data");
    }
    lines.push_back("Rated Pump Speed in RPM: " + Num(RatedPumpSpeedRPM));
  } else if (full) {
    lines.push_back("Viscosity Correction= Off");
  }
  lines.push_back("Derate Method = " + PUMPMod::GetSlurryDerateMethodName(SlurryDerateMethod));
  const bool heat = JctGridRows::HeatTransferModel();
  // The full listing shows the thermal setting whether or not the model has heat transfer. The
  // short one needs both a heat transfer model and an entered value.
  if (full || (PumpSpecified(ThermalPercentageUnits) && heat)) {
    if (!PumpSpecified(ThermalPercentageUnits)) {
      lines.push_back("Thermal Energy Transfer= Unspecified");
    } else if (ThermalEffType == 0) {
      lines.push_back("Thermal Energy Transfer= " + Num(ThermalPercentage) + "% of ideal efficiency");
    } else if (ThermalEffType == 1) {
      lines.push_back("Thermal Energy Transfer= " + Num(ThermalPercentage) + "% of inefficiency");
    } else if (ThermalEffType == 2) {
      lines.push_back("User Specified Heat Input= " + ValueUnits(ThermalPercentage, ThermalPercentageUnits));
    }
  }
  if (full && PumpSpecified(parent.ElevationUnits()) && parent.SecondElevationUsed) {
    lines.push_back("NPSH Reference Elev.= " + ValueUnits(NPSHRefElevation(), parent.ElevationUnits()));
  }
  if (NumPumps > 1) {
    lines.push_back("Number Of Parallel Pumps= " + std::to_string(NumberParallelPumps()));
  } else if (NumPumps < -1) {
    lines.push_back("Number Of Series Pumps= " + std::to_string(NumberSeriesPumps()));
  } else if (full) {
    lines.push_back("Number Of Parallel Pumps= 1");
  }
  // A pump's short listing leaves an empty line for an undefined first event only.
  JctGridRows::TransientPopUp(lines, *this, TransientSpecialCondition, full, true, false);
  if (full) {
    lines.push_back(IntegralCheckValve ? "Check Valve Data" : "Check Valve - Clear Data");
    lines.push_back("Motor and VFD Efficiencies");
  } else if (IntegralCheckValve) {
    lines.push_back("Check Valve= Yes");
  }
  lines.push_back("Optimization Level= " + JctGridRows::OptimizationLevelName(optimizeFlag_));
  lines.push_back("# Constraints= " + JctGridRows::ConstraintCountText(*this));
  // Caps the list at 40 lines by cutting from the middle: the first 38 and the last two stay, so
  // the optimization and constraint lines survive. With 45 lines, indexes 38 to 42 are erased and
  // 40 remain.
  if (lines.size() > 40) lines.erase(lines.begin() + 38, lines.end() - 2);
  // The count is stored on the pump as well, so it must be taken after the cut to agree with the
  // returned lines.
  NumJctTypePopUpLines = static_cast<std::int16_t>(lines.size());
  return lines;
}

// ---- listing columns ------------------------------------------------------------------------------------

std::vector<CJctType::MDColumn> CJctPump::JctTypeMDColumns(std::int16_t param) const {
  // Transient parameters are recognised first and share their headings with the other junction
  // types. A negative kind means the parameter belongs to the switch below.
  if (const int kind = JctGridRows::TransientKind(param, 142); kind >= 0) {
    return JctGridRows::TransientColumns(kind, "Data Exists");
  }
  const int right = ui::AlignRightBottom;
  const int left = ui::AlignLeftBottom;
  const int centre = ui::AlignCenterBottom;
  const bool slurry2 = PumpSlurryMode2();
  switch (param) {
    case 102: return {{"Pump", "Type", left}};
    case 105: {
      std::vector<MDColumn> columns = {{"Design Flow", "Rate", right}, {"Design Flow", "Rate Units", left}};
      // This optional column needs a partner in JctTypeMDCells, which adds its cell under the same
      // slurry mode test. Order and conditions must stay alike in both functions, or values land
      // under the wrong heading.
      if (slurry2) columns.push_back({"Flow", "Type", left});
      return columns;
    }
    case 103: return {{"Current", "Configuration", left}};
    case 118: return JctGridRows::CurveVariableColumns();
    case 119: return JctGridRows::ConstantColumns("Pump Curve");
    case 120: return JctGridRows::ConstantColumns("NPSH Curve");
    case 121: return JctGridRows::ConstantColumns("Efficiency Curve");
    case 122: return {{"NPSH Speed", "Affinity Exponent", right}};
    case 123: return {{"Runout Flow", "Rate", right}, {"Runout Flow", "Rate Units", left}};
    case 106: return {{"Speed", "", right}};
    case 152: {
      std::vector<MDColumn> columns = {{"Control", "Value", right}, {"Control", "Value Units", left}};
      // The flow type goes before the control type here, and the cells are pushed in that order
      // too.
      if (slurry2) columns.push_back({"Flow", "Type", left});
      columns.push_back({"Control", "Type", left});
      return columns;
    }
    case 107: return {{"Control When", "Exceeded Only", centre}};
    case 110: return {{"Heat Added", "To Fluid", right}, {"Heat Added", "Units", left}};
    case 108: return {{"Viscosity", "Correction", right}};
    case 140: return {{"Number Of", "Pumps", right}};
    case 141: return {{"Impeller", "Ratio", right}};
    case 150: return {{"Check", "Valve", right}};
    case 127: return {{"NPSH Ref.", "Elevation", right}, {"NPSH Ref.", "Elev. Units", left}};
    case 128: return {{"Nominal", "Efficiency", right}, {"Nominal", "Eff. Units", left}};
    case 129: return {{"Nominal", "NPSH", right}, {"Nominal", "NPSH Units", left}};
    case 115: return {{"Optimization", "Level", centre}};
    case 116: return {{"Pump", "List", left}};
    case 117: return {{"Constraints", "", left}};
    case 112: return {{"Shaft", "Size", right}, {"Shaft", "Size Units", left}};
    case 113:
      return {{"Max Impeller", "Diameter", right}, {"Min Impeller", "Diameter", right},
              {"Max/Min Impeller", "Diameter Units", left}};
    case 154:
      return {{"De-Rate", "Method", right}, {"Impeller", "Size", right}, {"Impeller", "Size Units", right},
              {"Percent", "Fines", right}};
    case 155: return {{"Efficiency", "De-Rating", right}};
    // A parameter that is not a pump parameter gives no columns, and JctTypeMDCells likewise gives
    // no cells for it.
    default: return {};
  }
}

// Gives the values for one parameter in the order of the headings from JctTypeMDColumns. An empty
// result means that the parameter does not apply to this pump or has no value, for example curve
// constants on a fixed flow pump.
std::vector<std::string> CJctPump::JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const {
  if (const int kind = JctGridRows::TransientKind(param, 142); kind >= 0) {
    return {JctGridRows::TransientCell(*this, TransientSpecialCondition, kind)};
  }
  using JctGridRows::Num;
  using JctGridRows::ValueUnitsCells;
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  const bool curve = pumpType_ == 0;
  const bool slurry2 = PumpSlurryMode2();
  const int kind = PumpControlKind(controlType_);
  // Serves the three constant listings: 0 for the pump curve, 1 for NPSH and 2 for efficiency. It
  // gives five cells for a curve pump with a configuration and none otherwise.
  auto constants = [&](int which) -> std::vector<std::string> {
    if (!curve || current == nullptr) return {};
    std::int16_t count = current->NumCurveFitConsts;
    if (which == 1) count = current->NumNPSHCurveFitConsts;
    if (which == 2) count = current->NumEffCurveFitConsts;
    std::vector<std::string> cells;
    for (std::int16_t i = 0; i < 5; ++i) {
      float value = current->CurveFitConstant(i);
      if (which == 1) value = current->NPSHCurveFitConstant(i);
      if (which == 2) value = current->EffCurveFitConstant(i);
      // Places beyond the fitted count read "0", so a curve with three constants gives its three
      // numbers and then two zeros, which keeps the row at five cells.
      cells.push_back(i < count ? Num(value) : std::string("0"));
    }
    return cells;
  };
  switch (param) {
    case 102: {
      static const char* const names[] = {"Pump Curve", "Vol. Flow", "Mass Flow", "Fixed Head Rise", "Fixed Pressure Rise"};
      // The range test guards the table of five names; a type outside 0 to 4 gives an empty cell.
      return {pumpType_ >= 0 && pumpType_ <= 4 ? names[pumpType_] : ""};
    }
    case 105: {
      std::vector<std::string> cells = ValueUnitsCells(DesignFlowHead, DesignFlowHeadUnits);
      if (slurry2) cells.push_back(JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType));
      return cells;
    }
    case 103:
      if (!curve) return {"N/A"};
      // "N/A" above means the pump type has no configurations, while "Undefined" means a curve
      // pump that lacks a current one. A configuration without a name shows whatever its name
      // field holds.
      return {current == nullptr ? std::string("Undefined") : current->ConfigName};
    case 118:
      if (!curve) return {};
      return {FlowType == 0 ? "Vol. Flow Rate" : "Mass Flow Rate", FlowUnits, PressureType == 0 ? "Head Rise" : "Pressure Rise",
              PressureUnits};
    case 119: return constants(0);
    case 120: return constants(1);
    case 121: return constants(2);
    case 122: return {curve && current != nullptr ? Num(current->NPSHAffinityExponent) : std::string()};
    case 123:
      if (!curve || current == nullptr) return {};
      return ValueUnitsCells(current->RunoutFlow, current->RunoutFlowUnits);
    // Speed is an input only for a curve pump without control, so other pumps show a blank cell.
    case 106: return {curve && controlType_ == 0 ? Num(Speed * 100.0f) : std::string()};
    case 152: {
      if (!curve || controlType_ == 0 || !PumpSpecified(ControlUnits)) return {};
      std::vector<std::string> cells = {Num(ControlValue), ControlUnits};
      if (slurry2) cells.push_back(JctWindowNames::GetSlurryFlowTypeName(SlurryFlowType));
      const bool isStatic = ControlPressureStagnation == 1;
      if (kind == 2) cells.push_back(isStatic ? "Discharge Static" : "Discharge Stagnation");
      if (kind == 3) cells.push_back(isStatic ? "Suction Static" : "Suction Stagnation");
      return cells;
    }
    case 107:
      if (kind != 2 && kind != 3) return {};
      return {controlIfExceeded_ == 1 ? "Above" : controlIfExceeded_ == 2 ? "Below" : "No"};
    case 110: return ValueUnitsCells(ThermalPercentage, ThermalPercentageUnits);
    case 108: return {ViscosityCorrection ? "Yes" : "No"};
    case 140:
      // The same sign rule as in the grid: 3 gives the parallel count, -2 the series count, and
      // values from -1 to 1 give "1".
      if (NumPumps >= 2) return {std::to_string(NumberParallelPumps()) + " Parallel"};
      if (NumPumps <= -2) return {std::to_string(NumberSeriesPumps()) + " Series"};
      return {"1"};
    case 141:
      if (!curve) return {};
      if (impellerVariationType_ == 2) {
        return {current != nullptr ? Num(ImpellerSize()) + " " + current->ImpellerDiaUnits : std::string()};
      }
      return {Num(ImpellerRatio() * 100.0f) + "%"};
    case 150: return {IntegralCheckValve ? "Yes" : "No"};
    case 127:
      if (!PumpSpecified(parent.ElevationUnits())) return {};
      return {Num(NPSHRefElevation()), parent.ElevationUnits()};
    case 128: return ValueUnitsCells(NominalEfficiency, NominalEfficiencyUnits);
    case 129: return ValueUnitsCells(NominalNPSH, NominalNPSHUnits);
    case 115: return {JctGridRows::OptimizationLevelName(optimizeFlag_)};
    // The pump list plays a part only at optimization flag 5, so other levels show "N/A" even if a
    // name is stored.
    case 116: return {optimizeFlag_ == 5 ? PumpListName() : std::string("N/A")};
    case 117: return {JctGridRows::ConstraintNamesText(*this)};
    case 112: return ValueUnitsCells(ShaftSize, ShaftSizeUnits);
    case 113:
      if (!PumpSpecified(MaxMinImpellerDiaUnits)) return {};
      return {Num(MaxImpellerDia), Num(MinImpellerDia), MaxMinImpellerDiaUnits};
    case 154: {
      std::vector<std::string> cells = {PUMPMod::GetSlurryDerateMethodName(SlurryDerateMethod)};
      // With a derating method chosen, link 1 means the pump has its own impeller size and link 0
      // that the size comes from the configuration. Each branch pushes two cells, so that the
      // percent fines stay in the fourth column.
      if (SlurryDerateMethod > 0 && SlurryDerateImpellerLink == 1) {
        cells.push_back(Num(SlurryDerateImpellerSize));
        cells.push_back(SlurryDerateImpellerSizeUnits);
      } else if (SlurryDerateMethod > 0 && SlurryDerateImpellerLink == 0) {
        cells.push_back("See Configuration");
        cells.emplace_back();
      } else {
        cells.emplace_back();
        cells.emplace_back();
      }
      // Percent fines is shown for method 1 alone; for other methods the cell is blank but still
      // present.
      cells.push_back(SlurryDerateMethod == 1 ? Num(SlurryDeratePercentFines) : std::string());
      return cells;
    }
    case 155:
      if (SlurryDerateMethod <= 0) return {};
      // Type 0 means efficiency is derated by the same factor as head, so there is no separate
      // number to show.
      return {SlurryEffDeratingType != 0 ? Num(SlurryEffDeratingValue) : std::string("Same As Head")};
    default: return {};
  }
}
