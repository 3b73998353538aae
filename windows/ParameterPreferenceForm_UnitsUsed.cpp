// The check, on OK of the preferences window, that no unit the model uses stays hidden.
#include "common/CommonNumbers.h"
#include "common/units/Units.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"
#include "model/pipes/CDesignLimit.h"
#include "model/pipes/CPipe.h"
#include "windows/ParameterPreferenceForm.h"

// A name is compared with the family's last unit before the table is searched, so a run of equal
// units costs one lookup and is reported once. With "feet" hidden and named by three elevations in
// a row, the first call returns 1 and the next two return 0.
std::int16_t ParameterPreferenceForm::CheckUnitInUse(const std::string& unit, int family,
                                                     std::string& lastUnit) {
  // An empty name also ends here while the family has no last unit yet, because both strings are
  // empty. After a unit has been recorded, an empty name goes on to the lookup.
  if (unit == "None" || unit == lastUnit) return 0;
  const std::int16_t index = Units::GetUnitIndex(family, unit);
  // This return leaves lastUnit as it was, so an unknown name does not break a run of the unit
  // before it, and is looked up again the next time it occurs.
  if (index <= 0) return -1;
  // The unit is remembered before its status is tested, so a unit found offered and one just
  // offered again both shorten the next check.
  lastUnit = unit;
  if (Units::GetUnitStatus(family, index) == 2) {
    Units::ShowUnit(family, index);
    return 1;
  }
  return 0;
}

// CheckEntry relies on this reset: a last unit left from an earlier walk would make it pass over a
// unit that has been hidden since, and old entries would stay in the result.
void ParameterPreferenceForm::StartUnitsWalk() {
  lastUnits_.fill(std::string());
  walkResult_.clear();
}

// The entry does two things: CheckUnitInUse may change the unit table, and a line of text is added
// when it did. An already offered unit and an unknown name both leave the result untouched.
// Junction 12 with the label " Elevation " and the unit "feet" gives "Jct # 12 Elevation feet".
void ParameterPreferenceForm::CheckEntry(EntryKind kind, std::int32_t number,
                                         const std::string& label, int family,
                                         const std::string& unit) {
  // The -1 that the two kind functions return for an unchecked kind is dropped here, so callers
  // can pass their result on untested. The test also protects the index into lastUnits_, which has
  // 40 slots, so kNumFamilies must not grow beyond 40.
  if (family < 0 || family >= Units::kNumFamilies) return;
  if (CheckUnitInUse(unit, family, lastUnits_[static_cast<std::size_t>(family)]) != 1) return;
  // The number with its sign position: a blank before a number that is not negative.
  const std::string n = (number >= 0 ? " " : "") + CommonNumbers::NumberToText(number);
  // A label that does not end in a blank is kept apart from the unit name by one.
  const std::string spaced = !label.empty() && label.back() == ' ' ? label : label + " ";
  // The number is left out of a System entry, whose caller passes 0. A JunctionPair label comes
  // without outer blanks and gets one on both sides, while the other labels bring their own
  // leading blank.
  std::string entry;
  switch (kind) {
    case EntryKind::System: entry = spaced + unit; break;
    case EntryKind::Junction: entry = "Jct #" + n + spaced + unit; break;
    case EntryKind::JunctionPair: entry = "Jct #" + n + " " + label + " " + unit; break;
    case EntryKind::Pipe: entry = "Pipe #" + n + spaced + unit; break;
  }
  // The line break stands in front, so a result that is not empty begins with one and can be
  // appended directly to a heading.
  walkResult_ += "\r\n" + entry;
}

// The kind is turned into a family because a head is given in length units while a pressure has a
// family of its own. A caller must pass the kind stored beside the unit, or the name is looked up
// in the wrong family.
int ParameterPreferenceForm::FamilyOfPressureKind(std::int16_t kind) {
  if (kind == 0) return Units::kLength;
  if (kind == 1) return Units::kPressure;
  return -1;
}

// Volumetric flow, mass flow and velocity have separate unit tables, so the same stored unit text
// can be checked only once its kind is known.
int ParameterPreferenceForm::FamilyOfFlowKind(std::int16_t kind) {
  if (kind == 0) return Units::kVolFlow;
  if (kind == 1) return Units::kMassFlow;
  if (kind == 2) return Units::kVelocity;
  return -1;
}

// Loss model 1 or lower names no units here, 2 checks the flow unit alone, and 3 or higher checks
// pressure and flow. The 99 of a pump curve passes both tests, so its lossModel argument has no
// effect.
void ParameterPreferenceForm::CheckLossModelPair(std::int32_t number, std::int16_t lossModel,
                                                 std::int16_t pressureKind,
                                                 const std::string& pressureUnits,
                                                 std::int16_t flowKind,
                                                 const std::string& flowUnits, bool pumpCurve) {
  const std::int16_t model = pumpCurve ? 99 : lossModel;
  if (model > 2) {
    CheckEntry(EntryKind::JunctionPair, number, pumpCurve ? "Pump Curve Pressure" : "Loss Model Pressure",
               FamilyOfPressureKind(pressureKind), pressureUnits);
  }
  if (model > 1) {
    // Flow kind 2 changes the wording to a velocity for a loss model, while a pump curve keeps its
    // flow rate label whatever the kind. The family still follows flowKind in both cases.
    const char* label = pumpCurve ? "Pump Curve Flow Rate"
                                  : (flowKind == 2 ? "Loss Model Velocity" : "Loss Model Flow Rate");
    CheckEntry(EntryKind::JunctionPair, number, label, FamilyOfFlowKind(flowKind), flowUnits);
  }
}

// The walk goes from the system data through the junctions to the pipes, and that order decides
// which place is named for a hidden unit met several times in a row. Units are offered again
// during the walk, so the unit table has already changed when the text is returned.
std::string ParameterPreferenceForm::RestoreUnitsUsedByModel() {
  StartUnitsWalk();
  CheckEntry(EntryKind::System, 0, "Atmospheric Pressure ", Units::kPressureAbs,
             COMPDATA::SysProps.AtmPressureUnits);
  // Junctions are numbered from 1, so slot 0 is not visited. Both the count and the list size
  // limit the loop, and empty slots are skipped, so a count larger than the list does not read
  // past its end.
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts && static_cast<std::size_t>(j) < GLOBAL::JctList.size(); ++j) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(j)].get();
    if (!jct) continue;
    const std::int32_t n = jct->Number();
    CheckEntry(EntryKind::Junction, n, " Elevation ", Units::kLength, jct->ElevationUnits());
    // The same unit field belongs to the length family for type 0 and to the pressure family for
    // any other type.
    if (jct->InitialPressureType == 0)
      CheckEntry(EntryKind::Junction, n, " Initial HGL ", Units::kLength, jct->InitialPressureUnits);
    else
      CheckEntry(EntryKind::Junction, n, " Initial Pressure ", Units::kPressure, jct->InitialPressureUnits);
    CheckJunctionTypeUnits(*jct);
  }
  // Pipes follow the junctions' pattern: they start at 1, are limited by count and list size, and
  // empty slots are passed over.
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes && static_cast<std::size_t>(p) < GLOBAL::PipeList.size(); ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (!pipe) continue;
    const std::int32_t n = pipe->Number();
    auto entry = [&](const char* label, int family, const std::string& unit) {
      CheckEntry(EntryKind::Pipe, n, label, family, unit);
    };
    entry(" Length ", Units::kLength, pipe->LengthUnits());
    // Types 0 and 1 select the family. Any other initial flow type adds no entry, so its unit text
    // is not looked at.
    if (pipe->InitialFlowType == 0) entry(" Initial Flow ", Units::kVolFlow, pipe->InitialFlowUnits);
    if (pipe->InitialFlowType == 1) entry(" Initial Flow ", Units::kMassFlow, pipe->InitialFlowUnits);
    // A roughness unit is checked for type 0 alone. For other types the stored unit is ignored,
    // even if it names a hidden one.
    if (pipe->RoughnessType() == 0) entry(" Abs Roughness ", Units::kLength, pipe->RoughnessUnits());
    // The geometry decides what the shared dimension fields mean: the first dimension is a length
    // for 1 and 3 but an area for 2. The family passed has to change with it, since an area unit
    // would not be found among the lengths.
    switch (pipe->Geometry()) {
      case 0:
        // For geometry 0 the diameter unit counts only when the material is "None". With a
        // material set, a hidden diameter unit stays hidden unless another entry names it.
        if (std::string(pipe->Material) == "None") entry(" Inner Diameter ", Units::kLength, pipe->IDUnits());
        break;
      case 1:
        entry(" Outer Pipe ID ", Units::kLength, pipe->NonCylinderDimension1Units());
        entry(" Inner Pipe OD ", Units::kLength, pipe->NonCylinderDimension2Units());
        entry(" Hydraulic Dameter ", Units::kLength, pipe->IDUnits());
        break;
      case 2:
        entry(" Flow Area ", Units::kArea, pipe->NonCylinderDimension1Units());
        entry(" Wetted Perim ", Units::kLength, pipe->NonCylinderDimension2Units());
        entry(" Hydraulic Dameter ", Units::kLength, pipe->IDUnits());
        break;
      case 3:
        entry(" Coil Diameter ", Units::kLength, pipe->NonCylinderDimension1Units());
        entry(" Inner Diameter ", Units::kLength, pipe->IDUnits());
        break;
      default:
        break;
    }
    entry(" Fluid Pressure ", Units::kPressure, pipe->FluidPressureUnits);
    entry(" Fluid Temperature ", Units::kTemperature, pipe->FluidTemperatureUnits);
    entry(" Fluid Density ", Units::kDensity, pipe->FluidDensityUnits);
    entry(" Fluid Viscosity ", Units::kViscosity, pipe->FluidViscosityUnits);
    entry(" Fluid Vapor Pressure ", Units::kPressure, pipe->FluidVaporPressureUnits);
    entry(" Ambient Temperature ", Units::kTemperature, pipe->AmbientTemperatureUnits());
    // A design limit's units lie in the family of its output parameter: a pipe parameter, or
    // for a negative number the slurry parameter of its magnitude.
    for (std::int16_t d = 1; d <= pipe->NumDesignLimits(); ++d) {
      const CDesignLimit* limit = pipe->DesignLimit(d);
      if (!limit) continue;
      // Parameter 5 reads entry 5 of PipeOutputParams and -5 reads entry 5 of SlurryParams, while
      // 0 belongs to the pipe parameters. The sign is removed before the cast, as a negative
      // number would become a huge index.
      const auto& catalogue = limit->Parameter >= 0 ? COMPDATA::PipeOutputParams : COMPDATA::SlurryParams;
      const std::size_t id = static_cast<std::size_t>(limit->Parameter >= 0 ? limit->Parameter : -limit->Parameter);
      // A parameter number beyond the catalogue is skipped, and a UnitType outside the family
      // range is dropped later by CheckEntry.
      if (id < catalogue.size()) entry(" Design Alert ", catalogue[id].UnitType, limit->Units);
    }
  }
  return walkResult_;
}

// JctType picks the branch and a dynamic cast then confirms the class of the type data. If the two
// disagree, the cast gives null and the fields of that class are skipped. A junction without type
// data adds nothing.
void ParameterPreferenceForm::CheckJunctionTypeUnits(const CJctCommon& jct) {
  const CJctType* type = jct.SpecificJunctionType();
  if (!type) return;
  const std::int32_t n = jct.Number();
  const auto entry = [&](const char* label, int family, const std::string& unit) {
    CheckEntry(EntryKind::Junction, n, label, family, unit);
  };
  const auto pair = [&](const char* label, int family, const std::string& unit) {
    CheckEntry(EntryKind::JunctionPair, n, label, family, unit);
  };
  // The loss data come through one virtual-style query, so the branches need not know how their
  // class stores them. When it reports false, the pair is left out.
  const auto lossModel = [&] {
    JctLossData loss;
    if (type->GetLossDataForCopy(jct.JctType, jct.RawDataFileName, loss))
      CheckLossModelPair(n, loss.lossType, loss.pressureType, loss.pressureUnits, loss.flowType, loss.flowUnits, false);
  };
  // The area value is fetched because the query delivers both, but the walk uses its unit alone.
  const auto restrictedArea = [&] {
    float area = 0.0f;
    std::string units;
    if (type->GetRestrictedAreaForCopy(area, units)) entry(" Restricted Area ", Units::kArea, units);
  };
  switch (jct.JctType) {
    case 1:
      if (const auto* branch = dynamic_cast<const CJctBranch*>(type)) {
        pair("Source/Sink Flow", FamilyOfFlowKind(branch->BoundaryFlowType), branch->BoundaryFlowUnits);
        // A boundary given by its enthalpy names an enthalpy unit in place of a temperature.
        const std::string units = branch->BoundaryTemperatureUnits;
        // Enthalpy is chosen when the temperature family lacks the name and the enthalpy family
        // has it. A name found in neither takes the temperature path, where CheckUnitInUse returns
        // -1 and no text is added.
        if (Units::GetUnitIndex(Units::kTemperature, units) <= 0 && Units::GetUnitIndex(Units::kEnthalpy, units) > 0)
          entry(" Source/Sink Enthalpy ", Units::kEnthalpy, units);
        else
          entry(" Source/Sink Temperature ", Units::kTemperature, units);
      }
      break;
    case 2:
      if (const auto* tank = dynamic_cast<const CJctReservoir*>(type)) {
        entry(" Depth ", Units::kLength, tank->DepthUnits);
        entry(" Surface Pressure ", Units::kPressure, tank->SurfacePressureUnits);
        entry(" Density ", Units::kDensity, tank->DensityUnits);
        entry(" Assigned Temperature ", Units::kTemperature, tank->TemperatureUnits);
        entry(" Tank Area ", Units::kArea, tank->TankAreaUnits);
        entry(" Tank Height ", Units::kLength, tank->TankHeightUnits);
        entry(" Tank Bottom ", Units::kLength, tank->TankElevationBottomUnits);
      }
      break;
    case 3:
      if (const auto* flow = dynamic_cast<const CJctFlowKnown*>(type)) {
        pair("Assigned Flow", FamilyOfFlowKind(flow->FlowType), flow->FlowUnits);
        entry(" Assigned Temperature ", Units::kTemperature, flow->TemperatureUnits);
      }
      break;
    case 4:
      if (const auto* pressure = dynamic_cast<const CJctPressureKnown*>(type)) {
        entry(" Assigned Pressure ", Units::kPressure, pressure->PressureUnits);
        entry(" Assigned Temperature ", Units::kTemperature, pressure->TemperatureUnits);
      }
      restrictedArea();
      break;
    case 5:
    case 6:
    case 10:
    case 20:
      // Four types share the restricted area, but 5 and 6 are kept from the loss model query.
      if (jct.JctType == 10 || jct.JctType == 20) lossModel();
      restrictedArea();
      break;
    case 8:
      lossModel();
      // The exit state is checked for ExitType -1; with another value its stored units do not
      // bring a hidden unit back.
      if (const auto* valve = dynamic_cast<const CJctValve*>(type); valve && valve->ExitType == -1) {
        pair("Back/Exit Pressure", FamilyOfPressureKind(valve->BackPressureType), valve->BackPressureUnits);
        entry(" Back/Exit Temperature ", Units::kTemperature, valve->BackTemperatureUnits);
      }
      restrictedArea();
      break;
    case 9:
      if (const auto* valve = dynamic_cast<const CJctControlValve*>(type)) {
        // ControlType is read as a flow kind for valve type 2 and as a pressure kind otherwise, so
        // a value of 1 means mass flow in the first case and pressure in the second.
        if (valve->ValveType == 2)
          pair("Control Flow", FamilyOfFlowKind(valve->ControlType), valve->ControlUnits);
        else
          pair("Control Pressure", FamilyOfPressureKind(valve->ControlType), valve->ControlUnits);
        if (const CRawDataSet* open = valve->OpenPctInfo()) entry(" Open Area ", Units::kArea, open->YUnits(2));
      }
      break;
    case 12:
      lossModel();
      if (const auto* orifice = dynamic_cast<const CJctOrifice*>(type)) {
        // One unit field serves two families: a nonzero area type stores a diameter, hence a
        // length, and zero stores an area.
        if (orifice->FlowAreaType() != 0)
          entry(" Flow Area Diameter", Units::kLength, orifice->FlowAreaUnits());
        else
          entry(" Flow Area ", Units::kArea, orifice->FlowAreaUnits());
      }
      restrictedArea();
      break;
    case 13:
    case 14:
      lossModel();
      // Types 13 and 14 share this path, and the casts rather than the type number decide which
      // flow area is read.
      if (const auto* venturi = dynamic_cast<const CJctVenturi*>(type))
        entry(" Flow Area ", Units::kArea, venturi->FlowAreaUnits);
      if (const auto* screen = dynamic_cast<const CJctScreen*>(type))
        entry(" Flow Area ", Units::kArea, screen->FlowAreaUnits());
      restrictedArea();
      break;
    case 15:
      lossModel();
      // HexType 0 leaves out the whole secondary side, including its units. The secondary flow has
      // no kind of its own and is checked as a mass flow.
      if (const auto* hex = dynamic_cast<const CJctHeatExch*>(type); hex && hex->HexType != 0) {
        entry(" Heat Rate ", Units::kHeatRate, hex->HeatRateUnits);
        pair("Secondary Flow", Units::kMassFlow, hex->SecondFlowRateUnits);
        entry(" Secondary Specific Heat ", Units::kSpecificHeat, hex->SecondSpecificHeatUnits);
        entry(" Secondary Inlet Temperature ", Units::kTemperature, hex->SecondInletTempUnits);
        entry(" Secondary Flow Area ", Units::kArea, hex->SecondAreaUnits);
        entry(" Secondary Convection Coefficient ", Units::kConvectionCoef, hex->SecondConvCoefficientUnits);
      }
      break;
    case 16:
      lossModel();
      if (const auto* spray = dynamic_cast<const CJctSpray*>(type)) {
        entry(" Flow Area ", Units::kArea, spray->FlowAreaUnits);
        pair("Exit Pressure", FamilyOfPressureKind(spray->ExitPressureType), spray->ExitPressureUnits);
        entry(" Exit Temperature ", Units::kTemperature, spray->ExitTemperatureUnits);
      }
      break;
    case 17:
      if (const auto* pump = dynamic_cast<const CJctPump*>(type)) {
        // DesignFlowHeadUnits changes its family with the pump type, from volumetric flow for 1 to
        // pressure difference for 4. A pump of type 0 has a curve instead and uses the pair check.
        switch (pump->PumpType()) {
          case 0:
            CheckLossModelPair(n, 0, pump->PressureType, pump->PressureUnits, pump->FlowType, pump->FlowUnits, true);
            break;
          case 1: entry(" Pump Known Flow rate ", Units::kVolFlow, pump->DesignFlowHeadUnits); break;
          case 2: entry(" Pump Known Flow rate ", Units::kMassFlow, pump->DesignFlowHeadUnits); break;
          case 3: entry(" Pump Known Head Rise ", Units::kLength, pump->DesignFlowHeadUnits); break;
          case 4: entry(" Pump Known Pressure Rise ", Units::kPressureDiff, pump->DesignFlowHeadUnits); break;
          default: break;
        }
        entry(" Power ", Units::kPower, pump->PowerUnits);
        // Configurations and seal drags are both numbered from 1, and a missing configuration is
        // skipped without ending the loop.
        for (std::int16_t c = 1; c <= pump->NumConfigs(); ++c) {
          const CPumpConfiguration* config = pump->PumpConfig(c);
          if (!config) continue;
          entry(" Impeller Diameter", Units::kLength, config->ImpellerDiaUnits);
          pair("Runout Flow", FamilyOfFlowKind(config->RunoutFlowType), config->RunoutFlowUnits);
        }
        for (std::int16_t s = 1; s <= pump->NumSealDrags(); ++s) entry(" Seal Drag ", Units::kPower, pump->SealDragUnits(s));
        entry(" Max/Min Impeller Diameter", Units::kLength, pump->MaxMinImpellerDiaUnits);
        // The control value's family: a volumetric or mass flow, a head or a pressure.
        switch (pump->ControlType()) {
          case 1: pair("Control Flow", Units::kVolFlow, pump->ControlUnits); break;
          case 2: pair("Control Flow", Units::kMassFlow, pump->ControlUnits); break;
          case 3:
          case 5: pair("Control Pressure", Units::kLength, pump->ControlUnits); break;
          case 4:
          case 6: pair("Control Pressure", Units::kPressure, pump->ControlUnits); break;
          default: break;
        }
        // The efficiency flow has no kind of its own: it shares FlowType with the pump's flow, so
        // both units are looked up in the same family.
        pair("Max Efficiency Flow", FamilyOfFlowKind(pump->FlowType), pump->MaxEfficiencyFlowUnits);
        entry(" Base Fan Density ", Units::kDensity, pump->BaseFanDensityUnits);
      }
      break;
    case 18:
      if (const auto* jet = dynamic_cast<const CJctJetPump*>(type)) {
        pair("Jet Pump", FamilyOfPressureKind(jet->SupplyPressureType), jet->SupplyPressureUnits);
        pair("Jet Pump", FamilyOfFlowKind(jet->SupplyFlowType), jet->SupplyFlowUnits);
        entry(" Jet Pump Supply Temperature ", Units::kTemperature, jet->SupplyTemperatureUnits);
      }
      break;
    case 21:
      lossModel();
      if (const auto* relief = dynamic_cast<const CJctReliefValve*>(type)) {
        // Types 1 and 2 have a cracking pressure and type 2 adds a back pressure, whose family
        // also comes from CrackPressureType.
        if (relief->ValveType == 1 || relief->ValveType == 2)
          pair("Cracking Pressure", FamilyOfPressureKind(relief->CrackPressureType), relief->CrackPressureUnits);
        if (relief->ValveType == 2)
          pair("Back Pressure", FamilyOfPressureKind(relief->CrackPressureType), relief->BackPressureUnits);
      }
      restrictedArea();
      break;
    default:
      break;
  }
}
