// The pump's check lines, its steady-versus-transient check and its time tables as text.
#include "model/junctions/CJctPump.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/PIPEMod.h"

namespace {

// One kBreak starts a new line inside a message, and two in a row leave a blank line between the
// summary and its detail.
const char* const kBreak = "\r\n";


std::string DisplayNum(float value) { return CommonStrings::FormatNumberForDisplay(value, false); }

}  // namespace

// Builds the pump's list of required inputs and tells whether they are all defined. Each item goes
// through the add lambda, which records it under its display name and clears ok if it is
// undefined. A missing item does not end the check, so the list also shows what comes after it.
// Which items appear depends on the pump type and on the options that are switched on.
bool CJctPump::JctPropertiesOK(CJctCommon& /*jct*/, bool allowExtendedResults) {
  bool ok = true;
  auto add = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    if (!defined) ok = false;
  };
  switch (pumpType_) {
    case 0: {
      bool defined = false;
      // CurrentConfig counts from 1. An index outside 1 to numConfigs_ leaves config null, which
      // is then reported as an undefined Pump Curve instead of being used for a lookup.
      const CPumpConfiguration* config =
          CurrentConfig >= 1 && CurrentConfig <= numConfigs_ ? PumpConfig(CurrentConfig) : nullptr;
      if (config != nullptr) {
        if (config->CurveFitType == 2) {
          // With CurveFitType 2 the curve is a set of raw points found by name, and interpolation
          // needs at least two of them. If the name has no index, there are no points to count and
          // the caller's allowExtendedResults decides the result.
          CRawDataManager& reg = COMPDATA::RawDataManager();
          const std::int16_t index = reg.GetDataSetIndex(config->RawDataFileName);
          if (index > 0) {
            const CRawDataSet* set = reg.RawDataSet(index);
            defined = set != nullptr && set->NumDataPoints() > 1;
          } else {
            defined = allowExtendedResults;
          }
        } else {
          // A fitted curve counts as defined once one of its coefficients is nonzero, so a fit of
          // all zeros is the same as no curve.
          for (std::int16_t i = 0; i < config->NumCurveFitConsts; ++i) {
            if (config->CurveFitConstant(i) != 0.0f) defined = true;
          }
        }
      }
      add("Pump Curve", defined);
      // Just the units are tested here, because zero can be a real set point, such as a gauge
      // pressure of 0. The fixed flow and fixed rise below must also be nonzero.
      if (controlType_ > 0) add("Control Setpoint", CommonStrings::IsTextSpecified(ControlUnits));
      break;
    }
    case 1:
    case 2:
      add("Fixed Flow", CommonStrings::IsTextSpecified(DesignFlowHeadUnits) && DesignFlowHead != 0.0f);
      break;
    case 3:
    case 4:
      add("Fixed Pressure/Head Rise", CommonStrings::IsTextSpecified(DesignFlowHeadUnits) && DesignFlowHead != 0.0f);
      break;
    default:
      break;
  }
  if (JunctionModel::Host().IsHeatTransferModel()) {
    // A percentage of zero or more passes with or without units. The item is undefined when the
    // percentage is negative and its units have been filled in.
    add("Heat Added to Fluid", !(ThermalPercentage < 0.0f && CommonStrings::IsTextSpecified(ThermalPercentageUnits)));
  }
  // An event value needs units when its parameter kind is below 3. AbsoluteTime 1 means a single
  // event, so the plain label is used; above 1 there are two, and the second gets its own line
  // below.
  if (Events().AbsoluteTime > 0 && PIPEMod::GetEventParameterKind(Events().EventParameter[0]) < 3) {
    add(Events().AbsoluteTime == 1 ? "Event Value" : "First Event Value",
        CommonStrings::IsTextSpecified(Events().EventValueUnits[0]));
  }
  if (Events().AbsoluteTime > 1 && PIPEMod::GetEventParameterKind(Events().EventParameter[1]) < 3) {
    add("Second Event Value", CommonStrings::IsTextSpecified(Events().EventValueUnits[1]));
  }
  if (ViscosityCorrection) {
    // The best-efficiency flow has to be positive when MaxEfficiencyType is 1, which is when the
    // user supplies it. Other types pass whatever the field holds.
    add("User-defined BEP Flow Rate", !(MaxEfficiencyType == 1 && MaxEfficiencyFlow <= 0.0f));
    add("Rated Pump Speed in RPM", RatedPumpSpeedRPM > 0.0f);
  }
  if (SlurryDerateMethod > 0) {
    // The impeller size comes from the pump's own field when SlurryDerateImpellerLink is 1, and
    // otherwise from the current configuration. If that configuration has diameter units, no line
    // is added at all. If it has none, the pump's own size still decides the result, and the
    // longer label tells the user which curve option would supply the size.
    const bool sizeDefined = CommonStrings::IsTextSpecified(SlurryDerateImpellerSizeUnits) && SlurryDerateImpellerSize != 0.0f;
    if (SlurryDerateImpellerLink == 1) {
      add("Slurry De-Rating Impeller Size", sizeDefined);
    } else {
      const CPumpConfiguration* config = PumpConfig(CurrentConfig);
      const bool fromConfig = numConfigs_ > 0 && config != nullptr && CommonStrings::IsTextSpecified(config->ImpellerDiaUnits);
      if (!fromConfig) {
        add(numConfigs_ == 0
                ? "Slurry De-Rating Impeller Size (Need to Use Add Pump Curve With Multiple Configurations Option)"
                : "Slurry De-Rating Impeller Size (Need to Use Pump Curve Multiple Configuration Option and Add "
                  "Impeller Size)",
            sizeDefined);
      }
    }
    // With SlurryEffDeratingType 1 the value is a fraction above 0 and up to 1: 0.85 passes, while
    // 0 and 85 are both reported as undefined.
    add("Slurry Efficiency De-Rating",
        !(SlurryEffDeratingType == 1 && !(SlurryEffDeratingValue > 0.0f && SlurryEffDeratingValue <= 1.0f)));
  }
  return ok;
}

// Checks that the first transient table starts where the steady state leaves off. It works out the
// expected steady value e from the pump type, control type and Special Condition, reads the
// table's value v at the start time, and compares the two. Checks on zero values and repeating
// tables follow. It returns true when there is nothing to compare. The returns before errorMessage
// is cleared leave the caller's text alone, so read the message only after a false result.
bool CJctPump::SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const {
  const CJctHost& host = JunctionModel::Host();
  // Without units the steady value has not been entered yet. JctPropertiesOK already lists that as
  // undefined, so no second message is given here.
  if (pumpType_ == 0 && controlType_ > 0 && !CommonStrings::IsTextSpecified(ControlUnits)) return true;
  if (pumpType_ >= 1 && pumpType_ <= 4 && !CommonStrings::IsTextSpecified(DesignFlowHeadUnits)) return true;
  if (host.AnalysisType() == 1) return true;
  errorMessage.clear();
  const CRawDataSet* first = CJctTransientData::TransientData(0);
  if (first == nullptr || first->NumDataPoints() == 0 || TransientSpecialCondition != 0) return true;

  // The index is controlType_, so the order must match the numbering used in
  // TransientValueHeading: 3 is discharge head and 4 discharge pressure. Entry 0 is empty because
  // type 0 has no controlled quantity.
  static const char* const kQuantity[] = {"",           "volumetric flow rate", "mass flow rate", "discharge head",
                                          "discharge pressure", "suction head", "suction pressure"};
  const std::string q = controlType_ >= 1 && controlType_ <= 6 ? kQuantity[controlType_] : "";
  const std::int16_t c = parent.SpecialCondition();
  const bool relative = Events().PctDependentValues == 1;
  // The expected value, in the same terms as the table: percent for a relative table, otherwise
  // percent of speed or the input units of the fixed value or set point.
  float e = 0.0f;
  auto fail = [&errorMessage](const std::string& text) {
    errorMessage = text;
    return false;
  };
  if (pumpType_ == 0 && controlType_ == 0) {
    if (c == 1) {
      return fail("This pump has a Special Condition to allow no flow, which is not consistent with transient pump "
                  "curve usage. The proper Special Condition for a pump curve is 'Off With Flow Through'");
    }
    // Speed is a ratio and the table holds percent, so a Speed of 0.9 must meet a table that
    // starts at 90. A relative table has to start at 100 whatever the speed is, and a pump that is
    // off with flow through must start at 0.
    e = c == 2 ? 0.0f : (relative ? 100.0f : Speed * 100.0f);
  } else if (pumpType_ == 3 || pumpType_ == 4) {
    if (c == 1 || c == 2) return fail("Pumps which use fixed pressure or head rise cannot have a special condition.");
    e = relative ? 100.0f : DesignFlowHead;
  } else if (pumpType_ == 1 || pumpType_ == 2) {
    if (c == 2) {
      return fail("This pump has a Special Condition to allow uncontrolled through flow, which is not consistent "
                  "with transient flow specification usage.");
    }
    e = c == 1 ? 0.0f : (relative ? 100.0f : DesignFlowHead);
  } else {
    // Zero is a meaningful value for a controlled flow, so flow control may be combined with 'Off
    // With No Flow' and then expects a start of 0. A controlled head or pressure has no such off
    // value, and both Special Conditions are refused.
    const bool flowControl = controlType_ == 1 || controlType_ == 2;
    if (c == 2) {
      return fail("This pump has a Special Condition to allow uncontrolled through flow, which is not consistent "
                  "with transient controlled " + q + " usage." +
                  (flowControl ? " The proper Special Condition for a pump with controlled " + q + " is 'Off With No Flow'"
                               : " Special Conditions should not be used for a pump with controlled " + q + "."));
    }
    if (c == 1 && !flowControl) {
      return fail("This pump has a Special Condition to allow no through flow, which is not consistent with "
                  "transient controlled " + q + " usage. Special Conditions should not be used for a pump with "
                  "controlled " + q + ".");
    }
    e = c == 1 ? 0.0f : (relative ? 100.0f : ControlValue);
  }

  const std::string& timeUnit = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  // Tables that belong to an event count time from the event, so they start at 0. Otherwise the
  // lookup uses the model's start time, converted from seconds to the preferred time unit: a start
  // at 120 seconds becomes 2 when that unit is minutes.
  const float t0 = Events().AbsoluteTime != 0
                       ? 0.0f
                       : host.TransientStartTimeSeconds() *
                             Units::GetUnitConversionFactor(Units::kTime, "seconds",
                                                            timeUnit.empty() ? "seconds" : timeUnit);
  const float v = const_cast<CRawDataSet*>(first)->GetInterpolatedValue(t0, 1, true);
  if (!CommonNumbers::AreValuesClose(e, v, 0.999)) {
    std::string text;
    const bool off = c == 1;
    if (pumpType_ == 3 || pumpType_ == 4 || pumpType_ == 1 || pumpType_ == 2) {
      const bool head = pumpType_ >= 3;
      const std::string what = head ? "pressure/head rise" : "flow";
      if (relative && off) {
        text = std::string("Steady-state pump is off with no flow.") + kBreak + "Initial transient " + what +
               " percentage should be 0%.";
      } else if (relative) {
        text = "Initial transient " + what + " percentage should be 100%, but is specified as " + DisplayNum(v) + "%.";
      } else if (off) {
        text = std::string("Steady-state flow is off with no flow..") + kBreak + "Initial transient " + what + " is " +
               DisplayNum(v) + ".";
      } else {
        text = "Steady-state " + what + " is " + DisplayNum(e) + "." + kBreak + "Initial transient " + what + " is " +
               DisplayNum(v) + ".";
      }
    } else if (controlType_ > 0) {
      if (relative && off) {
        text = "Steady-state pump is off with no flow. Initial transient " + q + " percentage should be 0%.";
      } else if (relative) {
        text = "Initial transient " + q + " percentage should be 100%, but is specified as " + DisplayNum(v) + "%.";
      } else if (off) {
        text = "Steady-state pump is off with no flow. Initial transient " + q + " is " + DisplayNum(v) + ".";
      } else {
        text = "Steady-state " + q + " is " + DisplayNum(e) + ". Initial transient " + q + " is " + DisplayNum(v) + ".";
      }
    } else {
      text = (c == 2 ? std::string("Steady-state speed is 0% because of Special Condition.")
                     : "Steady-state speed is " + DisplayNum(e) + "%.") +
             " Initial transient speed is " + DisplayNum(v) + "%.";
    }
    return fail(std::string("Inconsistent input.") + kBreak + kBreak + text);
  }
  // A steady value of 0 agrees with a table that starts at 0, so the comparison above lets it pass
  // and it has to be caught here.
  if (e == 0.0f && c == 0) {
    return fail("Steady-state pump has zero speed. If the speed is zero, the pump should have a Special Condition set.");
  }
  // Compares the first and last points of table k, since a jump between them would recur at every
  // repeat. Points count from 1 while k counts from 0. A missing or empty table passes, and on
  // failure the lambda fills errorMessage itself.
  auto closes = [&](std::int16_t k, const char* what) {
    const CRawDataSet* table = CJctTransientData::TransientData(k);
    if (table == nullptr || table->NumDataPoints() == 0) return true;
    const float a = table->YValue(1, 1);
    const float b = table->YValue(table->NumDataPoints(), 1);
    if (CommonNumbers::AreValuesClose(a, b, 0.99999)) return true;
    errorMessage = std::string(what) + kBreak + kBreak + "The first data point is " + DisplayNum(a) + "." + kBreak +
                   "The last data point is " + DisplayNum(b) + ".";
    return false;
  };
  if (RepeatTransient(0)) {
    return closes(0, "The first transient is specified to repeat, but the first and last data points are different.");
  }
  if (RepeatTransient(1) && Events().AbsoluteTime >= 2) {
    return closes(1, "The second transient is specified to repeat, but the first and last data points are different.");
  }
  // A closed pump expects 0, so a relative table that starts at 0% passes the comparison. It is
  // still refused, because a percentage of a zero steady value gives no usable later values.
  if (relative && c == 1) {
    return fail(std::string("The pump is closed (using a Special Condition) and the transient is specified") +
                " as a percentage of steady-state. Since the steady-state condition is closed" +
                " the steady-state is undefined. This operation is not allowed." + kBreak + kBreak +
                "It is recommended that you change the transient to use Absolute Values.");
  }
  return true;
}

// Builds the column heading from the quantity the table varies and the units its values are in.
// Fixed pumps go by pumpType_. A curve pump goes by controlType_, with speed as the fallback when
// nothing is controlled. Each name ends in a space because the units text is appended directly.
std::string CJctPump::TransientValueHeading() const {
  std::string heading;
  switch (pumpType_) {
    case 1: heading = "Vol. Flow Rate "; break;
    case 2: heading = "Mass Flow Rate "; break;
    case 3: heading = "Head Rise "; break;
    case 4: heading = "Pressure Rise "; break;
    default:
      switch (controlType_) {
        case 1: heading = "Vol. Flow Rate "; break;
        case 2: heading = "Mass Flow Rate "; break;
        case 3:
        case 5:
          // ControlPressureStagnation 1 means a static set point, hence HGL for heads and Static
          // Pressure for pressures. PumpControlPressure relies on the same meaning when it adds
          // the dynamic pressure.
          heading = std::string(controlType_ == 3 ? "Discharge" : "Suction") +
                    (ControlPressureStagnation == 1 ? " HGL " : " EGL ");
          break;
        case 4:
        case 6:
          heading = std::string(controlType_ == 4 ? "Discharge" : "Suction") +
                    (ControlPressureStagnation == 1 ? " Static Pressure " : " Stagnation Pressure ");
          break;
        default: heading = "Speed "; break;
      }
  }
  // Absolute values are held in the curve's flow units for fixed pumps, in percent of speed
  // for an uncontrolled curve pump and in the set point's units for a controlled one.
  std::string units;
  // This test comes first because a relative table is in percent for every pump type, even where
  // the steady value has units of its own.
  if (Events().PctDependentValues == 1) {
    units = "Percent of Steady Value";
  } else if (pumpType_ >= 1 && pumpType_ <= 4) {
    units = DesignFlowHeadUnits;
  } else {
    units = controlType_ > 0 ? ControlUnits : "%";
  }
  return heading + CommonStrings::Parenthesize(units, false);
}

std::string CJctPump::GetTransientTextData(const CJctCommon& parent) const {
  return CJctTransientData::GetTransientTextData(parent, TransientSpecialCondition, TransientValueHeading(), true, true);
}
