// CJctCommon: the part of the run set-up that is the same for every junction type.
#include "model/junctions/CJctCommon.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/HeldLengthUnit.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctTransientData.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"

namespace {

const CPipe* ModelPipe(std::int16_t index) {
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// A unit text with its factor, held from one junction to the next: a run's junctions give their
// densities in the same few units, so the factor table is searched once per text instead of once
// per junction (the elevations' shared texts are known by their kept copies). Every input of the
// factor is compared before the held one is used: the text itself and the air density behind
// "S.G. air". A text the table does not know is never held, so that it is reported at every
// junction as before.
struct HeldFactor {
  std::string text;
  float air = 0.0f;
  float factor = 1.0f;
  bool held = false;
};

// The text names the table's unit of factor 1 (the table's base, "lbm/ft3"), ignoring
// case and the spaces around it as the tables do.
bool NamesBaseUnit(std::string_view text, std::string_view base) {
  return CommonStrings::SameTextNoCase(CommonStrings::TrimBlanksView(text), base);
}

// The factor of the units; known tells whether the table knows them (the factor is then held).
float HeldLookup(HeldFactor& held, const std::string& units, float air, float (*factorOf)(const std::string&),
                 std::string_view base, bool& known) {
  known = true;
  if (held.held && held.air == air && held.text == units) return held.factor;
  const float factor = factorOf(units);
  // Every unit but the base converts by a factor other than 1; a 1 from any other text is the
  // answer for an unknown unit.
  known = factor != 1.0f || NamesBaseUnit(units, base);
  if (known) {
    held.text = units;
    held.air = air;
    held.factor = factor;
    held.held = true;
  }
  return factor;
}

float DensityFactor(const std::string& units, bool& known) {
  thread_local HeldFactor held;
  return HeldLookup(held, units, Units::AirDensity, &Units::DensityToLbmPerFt3Factor, "lbm/ft3", known);
}

float DensityFactor(const std::string& units) {
  bool known = false;
  return DensityFactor(units, known);
}

// The system fluid's vapour pressure in psia, held when the tables know its unit. A known unit
// converts by its handle to the same bits; an unknown one goes by its name, which reports it.
// A function of its own: its handles would widen the frame of every junction's set-up.
[[gnu::noinline]] void HoldVaporPressure(CJctCommon::SystemFluidHeld& fluid, const SysPropsData& props) {
  static const Units::PressureUnitHandle psia = Units::ResolvePressureUnit("psia");
  const Units::PressureUnitHandle from = Units::ResolvePressureUnit(props.FluidVaporPressureUnits);
  fluid.vaporHeld = from.Known;
  fluid.vaporPsia =
      from.Known ? Units::ConvertPressure(props.FluidVaporPressure, from, psia)
                 : Units::ConvertPressure(props.FluidVaporPressure, props.FluidVaporPressureUnits, "psia");
}

// Whether every system fluid property a junction takes is held: the texts asked, and the values of
// the given ones converted by known units.
bool SystemFluidReady(const CJctCommon::SystemFluidHeld& fluid) {
  return fluid.asked && (!fluid.vaporGiven || fluid.vaporHeld) && (!fluid.densityGiven || fluid.densityHeld);
}

// The system fluid's texts asked once, and its vapour pressure and density converted where they are
// given and not held: a unit the tables do not know is converted at every junction, which reports
// it each time. Out of line: once the properties are held a junction's set-up leaves it out.
[[gnu::noinline]] void HoldSystemFluid(CJctCommon::SystemFluidHeld& fluid, const SysPropsData& props) {
  if (!fluid.asked) {
    fluid.asked = true;
    fluid.vaporGiven = CommonStrings::IsTextSpecified(props.FluidVaporPressureUnits);
    fluid.densityGiven = CommonStrings::IsTextSpecified(props.FluidDensityUnits);
  }
  if (fluid.vaporGiven && !fluid.vaporHeld) HoldVaporPressure(fluid, props);
  if (fluid.densityGiven && !fluid.densityHeld) {
    const float factor = DensityFactor(props.FluidDensityUnits, fluid.densityHeld);
    fluid.density = props.FluidDensity * factor;
  }
}

// Whether an elevation in the units is converted, and the units' factor to feet, for units the
// held factors are not those of: looked up as the held unit does, an unknown text reported.
[[gnu::noinline]] bool LookUpElevationUnits(Units::HeldLengthUnit& held, const SharedText& units, float& toFeet) {
  if (!held.Known(units) && !CommonStrings::IsTextSpecified(units)) return false;
  toFeet = held.ToFeet(units);
  return true;
}

}  // namespace

// Fluid properties that vary by pipe: the highest vapour pressure and the mean density of the
// fluids of the junction's pipes.
[[gnu::noinline]] void CJctCommon::SetFluidFromPipes() {
  float sum = 0.0f;
  int count = 0;
  const std::int16_t last = IsSlotLayout() ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last; ++i) {
    const CPipe* pipe = ModelPipe(PipeIndex(i));
    if (!pipe) continue;
    if (CommonStrings::IsTextSpecified(pipe->FluidVaporPressureUnits)) {
      const float pv =
          Units::ConvertPressure(pipe->FluidVaporPressure, pipe->FluidVaporPressureUnits, "psia");
      if (VaporPressure < 0.0f || pv > VaporPressure) VaporPressure = pv;
    }
    if (CommonStrings::IsTextSpecified(pipe->FluidDensityUnits)) {
      sum += pipe->FluidDensity * DensityFactor(pipe->FluidDensityUnits);
      ++count;
    }
  }
  if (count > 0) fluidDensity_ = sum / static_cast<float>(count);
}

void CJctCommon::SetupInitialSolverData(std::int32_t solverType, bool clearMessagesFlag) {
  SystemFluidHeld fluid;
  SetupInitialSolverData(solverType, clearMessagesFlag, fluid);
}

void CJctCommon::SetupInitialSolverData(std::int32_t solverType, bool clearMessagesFlag, SystemFluidHeld& fluid) {
  // 1. Special condition and vapour pressure for the run.
  SpecialConditionSolver = specialCondition_;
  SpecialConditionForTimeStep = specialCondition_;
  VaporPressure = -1.0f;

  // 2. Fluid properties at the junction.
  const SysPropsData& props = COMPDATA::SysProps;
  if (props.PropertyVariation == 1) {
    SetFluidFromPipes();
  } else {
    if (!SystemFluidReady(fluid)) HoldSystemFluid(fluid, props);
    if (fluid.vaporGiven) VaporPressure = fluid.vaporPsia;
    if (fluid.densityGiven) fluidDensity_ = fluid.density;
  }

  // 3. Elevations in feet.
  // The junctions of a model share one or two elevation units: their factors are held (a unit
  // the table knows is a specified text). Units whose factors are held convert at once; others
  // are looked up out of line.
  thread_local Units::HeldLengthUnit held;
  float toFeet = held.ToFeet();
  if (held.Holds(elevationUnits_) || LookUpElevationUnits(held, elevationUnits_, toFeet)) {
    elevationFeet_ = elevation_ * toFeet;
    if (!SecondElevationUsed) elevationOutFeet_ = elevationFeet_;
  }

  CJctType* type = specificJunctionType_;
  if (solverType == 0) {
    SetupTransientSolverData(clearMessagesFlag);
    return;
  }
  // The type's own set-up. No type's steady set-up reads the junction's table flag: it is cleared
  // first, so that the type's set-up ends this one.
  TransientExists = false;
  if (type) type->SetupInitialSolverData(solverType);
}

// The rest of the set-up before an extended-time run (solverType 0): the starting pressure, curve
// data, events and time tables in solver units, then the type's own set-up and the reservoir's
// elevation. A function of its own, so that the set-up of a steady run needs none of its frame.
[[gnu::noinline]] void CJctCommon::SetupTransientSolverData(bool clearMessagesFlag) {
  const std::int32_t solverType = 0;
  CJctType* type = specificJunctionType_;
  auto* family = dynamic_cast<CJctTransientData*>(type);
  // Only a transient run asks the host (for its start time and the watched objects' indices).
  CJctHost& host = JunctionModel::Host();
  if (clearMessagesFlag) {
    ClearTransientMessages();
    TransientDataExtrapolated = false;
  }
  TransientJctPressure = OutputPressureStag;
  CRawDataManager& reg = COMPDATA::RawDataManager();
  const std::int16_t setIndex =
      CommonStrings::IsTextSpecified(RawDataFileName) ? reg.GetDataSetIndex(RawDataFileName) : 0;
  if (setIndex > 0 && reg.RawDataSet(setIndex)) {
    reg.RawDataSet(setIndex)->SetupArraysInSolverUnits(-1.0f, -1.0f);
  }
  EventStartTime = 0.0f;
  JctHasEvents = type && type->JctHasEvents;
  JctSupportsTransientData = type && type->JctSupportsTransientData;
  TimeLastEvent = host.TransientStartTimeSeconds();
  if (JctHasEvents && family) {
    PctDependentValues = family->Events().PctDependentValues != 0;
    TransientSpecialCondition = type->TransientSpecialCondition;
    AbsoluteTime = family->Events().AbsoluteTime;
    StartIndex = 1;
    for (std::int16_t i = 0; i <= 1; ++i) {
      const auto k = static_cast<std::size_t>(i);
      SetEvent(i, family->RepeatTransient(i) ? -1 : 0, family->Events().EventParameter[k],
               family->Events().EventOperator[k], 0.0f, family->Events().EventFirstLocation[k],
               family->Events().EventFirstObject[k], family->Events().EventFirstObjectIndex[k],
               family->Events().EventSecondLocation[k], family->Events().EventSecondObject[k],
               family->Events().EventSecondObjectIndex[k]);
    }
    TransientData0 = family->TransientData(0);
    TransientData1 = family->TransientData(1);
    TransEventFlag = static_cast<std::int16_t>(family->Events().AbsoluteTime < 1 ? -1 : 0);
    // A valve given by K refers its tables to the base area: plain values are divided by the
    // square of the area ratio, percentages of the steady K are also scaled by that K; every
    // table of such a valve then gets its Cv values on the first pipe.
    const auto* valve = JctType == 8 ? dynamic_cast<const CJctValve*>(type) : nullptr;
    const bool kValve = valve != nullptr && valve->LossType == 1;
    for (CRawDataSet* table : {TransientData0, TransientData1}) {
      if (!table || table->NumDataPoints() <= 0) continue;
      table->SetupArraysInSolverUnits();
      if (!kValve) continue;
      if (family->Events().PctDependentValues == 0) {
        table->SetupArraysInSolverUnits(BaseAreaRatio());
      } else if (family->Events().PctDependentValues == 1) {
        table->SetupArraysInSolverUnits(BaseAreaRatio(), valve->LossValueUser());
      }
      table->SetupArraysInCvUnits(PipeIndex(1));
    }
    // Event values in solver units and the watched objects' list indices.
    for (std::int16_t i = 0; i <= 1; ++i) {
      if (family->Events().AbsoluteTime <= i) break;
      CJctTransientData::EventData& events = family->EditEvents();
      const auto k = static_cast<std::size_t>(i);
      const std::int16_t parameter = events.EventParameter[k];
      float value = events.EventValue[k];
      SharedText& units = events.EventValueUnits[k];
      std::int16_t firstIndex = 0;
      std::int16_t secondIndex = 0;
      const std::int16_t first = events.EventFirstObject[k];
      const std::int16_t second = events.EventSecondObject[k];
      switch (parameter) {
        case 0:
        case 23:
          value *= Units::GetUnitConversionFactor(Units::kTime, units, "seconds");
          break;
        case 1:
        case 2:
          value = Units::ConvertPressure(value, units, "psia");
          firstIndex = host.GetPipeIndex(first);
          break;
        case 3:
          value *= Units::MassFlowToLbmPerSecFactor(units);
          firstIndex = host.GetPipeIndex(first);
          break;
        case 4:
          value *= Units::VolFlowToCfsFactor(units);
          firstIndex = host.GetPipeIndex(first);
          break;
        case 22:
          value *= Units::VelocityToFpsFactor(units);
          firstIndex = host.GetPipeIndex(first);
          break;
        case 5:
        case 6:
          value *= Units::LengthToFeetFactor(units);
          firstIndex = host.GetPipeIndex(first);
          break;
        case 7:
          if (!CommonStrings::IsTextSpecified(units)) units = "Decimal";
          value *= Units::PercentToDecimalFactor(units);
          firstIndex = host.GetJctIndex(first);
          break;
        case 8:
        case 9:
        case 10:
          value = events.EventOperator[k];
          firstIndex = host.GetJctIndex(first);
          break;
        case 11:
        case 12:
        case 24:
          value = Units::ConvertPressure(value, units, "psia");
          firstIndex = host.GetJctIndex(first);
          break;
        case 13:
        case 14:
        case 20:
        case 21:
          value *= Units::LengthToFeetFactor(units);
          firstIndex = host.GetJctIndex(first);
          break;
        case 15:
        case 16:
          value *= Units::PressureDiffToPsidFactor(units);
          firstIndex = host.GetPipeIndex(first);
          secondIndex = host.GetPipeIndex(second);
          break;
        case 17:
        case 18:
          value *= Units::LengthToFeetFactor(units);
          firstIndex = host.GetPipeIndex(first);
          secondIndex = host.GetPipeIndex(second);
          break;
        case 19:
          value *= Units::VolFlowToCfsFactor(units);
          firstIndex = host.GetJctIndex(first);
          break;
        case 25:
          value *= Units::PercentToDecimalFactor(units);
          firstIndex = host.GetJctIndex(first);
          break;
        default:
          break;
      }
      events.EventFirstObjectIndex[k] = firstIndex;
      events.EventSecondObjectIndex[k] = secondIndex;
      SetEvent(i, family->RepeatTransient(i) ? -1 : 0, parameter, events.EventOperator[k], value,
               events.EventFirstLocation[k], first, firstIndex, events.EventSecondLocation[k], second,
               secondIndex);
    }
  }

  // The type's own set-up.
  if (type) type->SetupInitialSolverData(solverType);
  SetReservoirElevation();
  if (JctHasEvents && family) TransientExists = family->Events().TransientExists;
}

