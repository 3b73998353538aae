// Special junction states: after a converged solution control valves lose or regain control,
// relief valves open at their cracking pressure, check valves close on reverse flow and pumps
// start controlling or close their integral check valves; with the quantities those decisions
// use and the run's warning lines.
#include "solver/SOLVMOD.h"

#include "common/CLanguage.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/OptControl.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/pipes/CPipe.h"
#include "solver/CLegObject.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace SOLVMOD {

// Slot 0 holds an empty string that is not a warning, so the warnings are numbered from 1 and the
// count is the list's size less one. Code that refills the list has to keep that slot.
std::vector<std::string> RunWarnings{std::string()};
float TransientStartTime = 0.0f;
float TransientStopTime = 0.0f;
float TransientTimeStep = 0.0f;

// The list takes each line without limit, while the published count stops at 32767, the largest
// value its 16-bit type can hold. With more warnings than that, the count is lower than the number
// of lines held.
void AddRunWarning(const std::string& line) {
  RunWarnings.push_back(line);
  const std::size_t count = RunWarnings.size() - 1;
  NumRunWarnings = static_cast<std::int16_t>(count > 32767 ? 32767 : count);
}

// Leaves the one empty string at slot 0 instead of an empty list: AddRunWarning subtracts it from
// the size, so the first warning added afterwards gives a count of 1.
void ClearRunWarnings() {
  RunWarnings.assign(1, std::string());
  NumRunWarnings = 0;
}

namespace {

// These values are compared with JctType and also passed to TypedSlot as the key of the type's own
// object, so each must match the model's type code.
enum : std::int16_t { kStateValve = 8, kStateControlValve = 9, kStateCheckValve = 10, kStatePump = 17,
                      kStateReliefValve = 21 };

// Junctions are numbered from 1. An index outside 1..NumJcts gives null, which lets callers pass
// on an index of 0 for "no junction" without testing it first.
CJctCommon* StateJct(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumJcts) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

CPipe* StatePipe(std::int16_t index) {
  if (index < 1 || index > GLOBAL::NumPipes) return nullptr;
  return GLOBAL::PipeList[static_cast<std::size_t>(index)].get();
}

// A missing junction reads as a pressure of 0, which a caller cannot tell from a real 0.
double StatePressure(std::int16_t jctIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  return jct ? jct->OutputPressureStag : 0.0;
}

// The stagnation pressure of a pipe at the given end (0 for a missing pipe).
double PipeEndPressure(std::int16_t pipeIndex, std::int16_t end) {
  const CPipe* pipe = StatePipe(pipeIndex);
  return pipe ? pipe->OutputPressureStag(end) : 0.0;
}

// The pipe's pressure at its end at the junction.
double PipePressureAtJct(std::int16_t pipeIndex, std::int16_t jctIndex) {
  return PipeEndPressure(pipeIndex, GetPipeEndAtJunction(pipeIndex, jctIndex) == 1 ? 1 : 2);
}

// The flow keeps its sign: negative means against the pipe's own direction. A missing pipe reads
// as no flow.
double PipeFlow(std::int16_t pipeIndex) {
  const CPipe* pipe = StatePipe(pipeIndex);
  return pipe ? pipe->OutputFlowPipe : 0.0;
}

bool SteadyAnalysis() { return JunctionModel::Host().AnalysisType() == 1; }

// Without a language object the English text is used and its first "xxxx" is replaced by x. Other
// placeholders, such as the "yyyy" of the relief valve line, stay in the text for the caller to
// fill.
std::string StateLang(int group, const std::string& english, const std::string& x = std::string()) {
  if (GLOBAL::Language) return GLOBAL::Language->GetLangString(group, english, x);
  std::string text = english;
  const std::size_t at = text.find("xxxx");
  if (at != std::string::npos && !x.empty()) text.replace(at, 4, x);
  return text;
}

// The leg that ends at the junction (upstream) and the one that starts there (downstream); the
// leg the junction lies in for both when its legs do not split that way.
void UpDownLegs(const CJctCommon& jct, CLegObject*& up, CLegObject*& down) {
  up = nullptr;
  down = nullptr;
  for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) {
    const std::int16_t signedLeg = jct.LegsAtJctSigned(i);
    CLegObject* leg = Leg(static_cast<std::int16_t>(std::abs(signedLeg)));
    if (signedLeg > 0 && !up) up = leg;
    if (signedLeg < 0 && !down) down = leg;
  }
  // Both legs are needed to tell the two sides apart, so one found alone is dropped as well. Up
  // and down are then the same leg, and a caller that tests the flow of "up" reads the flow
  // through the junction itself.
  if (jct.NumLegsAtJct() <= 1 || !up || !down) up = down = Leg(jct.JctInWhichLeg);
}

// The control valve's downstream leg: the second listed when the first ends at the valve, the
// first when the second ends there.
CLegObject* ControlValveDownstreamLeg(const CJctCommon& jct) {
  if (jct.NumLegsAtJct() < 2) return nullptr;
  const std::int16_t first = jct.LegsAtJctSigned(1);
  const std::int16_t second = jct.LegsAtJctSigned(2);
  // A positive sign marks a leg that ends at the valve, so the other leg is the downstream one.
  // Signed legs 5 and -7 give leg 7, and so do -7 and 5.
  if (first > 0) return Leg(static_cast<std::int16_t>(std::abs(second)));
  if (second > 0) return Leg(static_cast<std::int16_t>(std::abs(first)));
  return nullptr;
}

double Sgn(double v) { return v > 0.0 ? 1.0 : (v < 0.0 ? -1.0 : 0.0); }

// The pressure the downstream leg needs at the valve to carry its flow.
double DownstreamNeed(const CLegObject& leg) {
  // The friction term takes the sign of the flow. With 50 at the far end, a resistance of 2 and 4
  // of added pressure, a flow of 3 needs 50 + 18 - 4 = 64 at the valve, and a flow of -3 needs 50
  // - 18 - 4 = 28.
  return StatePressure(leg.LastJctIndex()) + Sgn(leg.FlowLeg) * leg.RLeg * leg.FlowLeg * leg.FlowLeg - leg.dPAddLeg();
}

// The condition is 1 for failed closed or 2 for failed open. It goes into the junction state and
// the solver's special condition alike, and the model status becomes 5 or 6. IsJctOpen reads both
// of the first two, so they have to move together.
void SetValveFailed(CJctCommon& jct, std::int16_t condition) {
  jct.PutJctState(condition);
  jct.ModelStatus = static_cast<std::int16_t>(condition + 4);
  jct.SpecialConditionSolver = condition;
}

// The relief valve's acting pressure difference in the units of its cracking pressure.
float ReliefPressureInCrackUnits(const CJctCommon& jct, const CJctReliefValve& relief, double d) {
  if (relief.CrackPressureType == 0) {
    // Type 0 states the cracking pressure as a height of liquid: the difference is turned into
    // feet by the first pipe's fluid, then into the valve's length unit. Where the unit has a
    // factor of 0 the value stays in feet, which avoids a division by zero.
    const double feet = d * PressureToHeadFactor(jct.PipeIndex(1), Gravity);
    const float factor = Units::LengthToFeetFactor(relief.CrackPressureUnits);
    return factor != 0.0f ? static_cast<float>(feet / factor) : static_cast<float>(feet);
  }
  return Units::ConvertPressure(static_cast<float>(d), "psid", relief.CrackPressureUnits);
}

}  // namespace

// A special condition of 2 counts as open whatever the other fields say. Otherwise the junction is
// open only if neither the condition nor the state is 1 and nothing is named in JctClosedBy.
bool IsJctOpen(std::int16_t jctIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  if (!jct) return false;
  if (jct->SpecialConditionSolver == 2) return true;
  return jct->SpecialConditionSolver != 1 && jct->GetJctState() != 1 && jct->JctClosedBy.empty();
}

// Gives 0 unless the valve is open and its loss type is 5 or above. The valve type then picks the
// two pressures compared: pipe end against exit pressure, junction against exit pressure, or, for
// an internal valve, the drop found by walking its leg or the stored DPValve.
float GetReliefValveDeltaP(std::int16_t jctIndex, double /*unused*/, bool recompute) {
  CJctCommon* jct = StateJct(jctIndex);
  if (!jct || jct->JctType != kStateReliefValve) return 0.0f;
  auto* relief = jct->TypedSlot<CJctReliefValve>(kStateReliefValve);
  if (!relief || relief->LossType < 5 || !IsJctOpen(jctIndex)) return 0.0f;
  const double exit = static_cast<std::size_t>(jctIndex) < JctExitPressure.size()
                          ? JctExitPressure[static_cast<std::size_t>(jctIndex)]
                          : 0.0;
  switch (relief->ValveType) {
    case 2: return static_cast<float>(PipePressureAtJct(jct->PipeIndex(1), jctIndex) - exit);
    case 3: return static_cast<float>(jct->OutputPressureStag - exit);
    case 1:
      if (relief->LossType == 5 && recompute) {
        const CPipe* pipe = StatePipe(jct->PipeIndex(1));
        float endDrop = 0.0f;
        if (pipe && pipe->PipeInWhichLeg != 0) {
          // The walk stops short of the leg's end junction, so endDrop is what the last pipe's
          // outlet holds above that junction. It rewrites pressures and pipe resistances along the
          // leg and restores only the solution statuses. Callers that must not disturb them pass
          // recompute as false and get the DPValve stored by the leg costing.
          CalcPressuresThroughLegs(static_cast<std::int16_t>(std::abs(pipe->PipeInWhichLeg)), true, true, true, endDrop);
        }
        return endDrop > 0.0f ? endDrop : 0.0f;
      }
      return relief->DPValve;
    default: return 0.0f;
  }
}

// The set pressure less what the leg's far end needs, with friction taken for flow away from the
// valve. A setting of 100, a far end at 60, a resistance of 2, a flow of 3 and no added pressure
// give 100 - 60 - 18 = 22.
float GetControlValveRise(std::int16_t jctIndex, std::int16_t legIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  const CLegObject* leg = Leg(legIndex);
  const auto* valve = jct ? jct->TypedSlot<CJctControlValve>(kStateControlValve) : nullptr;
  if (!valve || !leg) return 0.0f;
  return static_cast<float>(valve->PrSet - StatePressure(leg->GetOtherJctIndex(jctIndex)) + leg->dPAddLeg() -
                            leg->RLeg * leg->FlowLeg * leg->FlowLeg);
}

// Answers for pumps and for control valves of type 2 only; other junctions give 0. A junction that
// still acts takes the change from the leg leaving it, while one that is closed, or has no such
// leg, takes it from the pipe pressures on its two sides.
float GetRequiredPressureChange(std::int16_t jctIndex, bool withElevation) {
  const CJctCommon* jct = StateJct(jctIndex);
  if (!jct) return 0.0f;
  const bool pump = jct->JctType == kStatePump;
  const auto* valve = jct->TypedSlot<CJctControlValve>(kStateControlValve);
  if (!pump && !(jct->JctType == kStateControlValve && valve && valve->ValveType == 2)) return 0.0f;
  const CLegObject* leg = nullptr;
  if (jct->NumLegsAtJct() >= 1) {
    const std::int16_t first = jct->LegsAtJctSigned(1);
    // A negative sign marks a leg that starts at the junction, which is the discharge side. The
    // first leg is taken if it has that sign, else the second.
    const std::int16_t chosen = first < 0 ? first : (jct->NumLegsAtJct() >= 2 ? jct->LegsAtJctSigned(2) : 0);
    leg = Leg(static_cast<std::int16_t>(std::abs(chosen)));
  }
  if (jct->SpecialConditionSolver == 2) return 0.0f;
  const double elevation = GetJctElevationChangePressure(jctIndex);
  if (jct->SpecialConditionSolver != 1 && leg) {
    double result = jct->OutputPressureStag - StatePressure(leg->LastJctIndex()) + leg->dPAddLeg() -
                    leg->RLeg * leg->FlowLeg * leg->FlowLeg;
    // The elevation term has opposite signs for the two kinds because a pump's change is a rise
    // and a valve's is a drop.
    if (withElevation) result += pump ? -elevation : elevation;
    return static_cast<float>(result);
  }
  const CPipe* inlet = StatePipe(jct->PipeIndex(1));
  if (inlet && inlet->PipeInWhichLeg != 0) {
    float endDrop = 0.0f;
    // The inlet leg is walked again so that the pipe end pressures read below are current. The
    // flags leave the pipe resistances as they are and restore the junctions' solution statuses.
    CalcPressuresThroughLegs(static_cast<std::int16_t>(std::abs(inlet->PipeInWhichLeg)), false, true, false, endDrop);
  }
  return static_cast<float>(PipeEndPressure(jct->PipeIndex(1), 2) - PipeEndPressure(jct->PipeIndex(2), 1) - elevation);
}

// What the valve has to take off: the inlet pipe's outlet pressure less the setting and the
// elevation change. A negative result means the inlet cannot supply the set pressure.
float GetPRVPressureDrop(std::int16_t jctIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  const auto* valve = jct ? jct->TypedSlot<CJctControlValve>(kStateControlValve) : nullptr;
  if (!valve) return 0.0f;
  return static_cast<float>(PipeEndPressure(jct->PipeIndex(1), 2) - valve->PrSet -
                            GetJctElevationChangePressure(jctIndex));
}

// Gives the loss factor K the valve works at. For a valve in control it is worked back from the
// pressure drop that control needs; otherwise it is the sum of the ordinary loss factors at the
// valve's two pipes.
float CalcControlValveValue(std::int16_t jctIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  const auto* valve = jct ? jct->TypedSlot<CJctControlValve>(kStateControlValve) : nullptr;
  if (!valve) return 0.0f;
  const std::int16_t p1 = jct->PipeIndex(1);
  const CPipe* pipe = StatePipe(p1);
  const double m = PipeFlow(p1);
  // The division by the flow squared needs a flow other than 0. Valves of type 3 and valves
  // standing fully open (state 2) have no control drop to work back from.
  if (pipe && m != 0.0 && valve->ValveType != 3 && jct->GetJctState() != 2) {
    double dp = 0.0;
    if (valve->ValveType == 0) {
      dp = GetPRVPressureDrop(jctIndex);
    } else if (valve->ValveType == 1) {
      dp = jct->NumLegsAtJct() >= 2 ? GetControlValveRise(jctIndex, static_cast<std::int16_t>(std::abs(jct->LegsAtJctSigned(2))))
                                    : 0.0;
    } else {
      dp = GetRequiredPressureChange(jctIndex, false);
    }
    const double area = pipe->Area(3);
    // This turns round the pressure drop formula used for K in CalcPipeResistance, dp = K m² / (2
    // g rho A²) with its inch and foot factors, on the inlet pipe's area and density.
    return static_cast<float>(2.0 * dp * kGravityConstant * pipe->rho() * area * area / (m * m) /
                              (kFeetPerInch * kFeetPerInch));
  }
  float k1 = 0.0f;
  float k2 = 0.0f;
  GetJctLossFactor(jctIndex, p1, m, 0.0, -1, k1);
  GetJctLossFactor(jctIndex, jct->PipeIndex(2), PipeFlow(jct->PipeIndex(2)), 0.0, -1, k2);
  return k1 + k2;
}

// True when the valve can no longer hold its setting. Side tells which failure action applies (2
// the outlet action of a pressure valve, otherwise the inlet action), code identifies the cause so
// that a repeat can be recognised, and excessDrop ranks failing valves. All three are 0 on a false
// answer.
bool CheckControlValveLostControl(std::int16_t jctIndex, std::int16_t& side, std::int16_t& code, double& excessDrop) {
  side = 0;
  code = 0;
  excessDrop = 0.0;
  const CJctCommon* jct = StateJct(jctIndex);
  if (!jct || jct->JctType != kStateControlValve) return false;
  const auto* valve = jct->TypedSlot<CJctControlValve>(kStateControlValve);
  if (!valve || valve->ValveType == 3) return false;
  const std::int16_t p1 = jct->PipeIndex(1);
  const std::int16_t p2 = jct->PipeIndex(2);
  const CLegObject* down = ControlValveDownstreamLeg(*jct);
  // Leg types from 4 up are not open. Reverse flow and a shortage of pressure downstream are
  // judged only on an open leg.
  const bool downOpen = down && down->LegType < 4;
  const bool reverse = downOpen && down->FlowLeg < 0.0;
  const double inletEnd = PipeEndPressure(p1, 2);
  bool found = false;
  bool fullyOpenTest = false;
  switch (valve->ValveType) {
    case 0: {
      if (jct->GetJctState() == 2) return false;
      // With 80 at the inlet, an elevation term of 5 and a setting of 90, the excess is -15: the
      // valve would have to add pressure, so control is lost.
      const double excess = inletEnd - GetJctElevationChangePressure(jctIndex) - valve->PrSet;
      if (reverse) {
        side = 2, code = excess < 0.0 ? 5 : 6, found = true;
      } else if (excess < 0.0) {
        side = 1, code = 1, found = true;
      } else {
        // There is pressure enough, but the valve may still have to be more open than it can be.
        // Side and code are set in advance here and stand only if the test after the switch
        // confirms the loss.
        side = 1, code = 1, fullyOpenTest = true;
      }
      break;
    }
    case 1: {
      // What the inlet pipe delivers beyond the downstream leg's need. Below 0 the valve cannot
      // pass the flow at its set pressure without adding pressure.
      const double avail = down ? inletEnd - DownstreamNeed(*down) : 0.0;
      if (reverse) {
        side = 1, code = avail < 0.0 ? 2 : 3, found = true;
      } else if (downOpen && avail < 0.0) {
        side = 2, code = 4, found = true;
      } else {
        side = 2, code = 4, fullyOpenTest = true;
      }
      break;
    }
    default: {
      const double avail = down ? jct->OutputPressureStag - DownstreamNeed(*down) : 0.0;
      if (downOpen && avail < 0.0) {
        side = 1, code = 1, found = true;
      } else {
        side = 2, code = 1, fullyOpenTest = true;
      }
      break;
    }
  }
  if (fullyOpenTest) {
    const bool noFullOpenLoss = valve->LossType < 0 && valve->LossType != -2;
    const float row0 = static_cast<std::size_t>(jctIndex) < JctLossData[0].size()
                           ? JctLossData[0][static_cast<std::size_t>(jctIndex)]
                           : 0.0f;
    // A valve cannot lose less than it does fully open. If control calls for a K of 1.2 and the
    // first row of the loss data holds 2.0 for the fully open valve, control is lost. Only a valve
    // in state 0 is tested, and loss types below 0 other than -2 have no such limit.
    found = !noFullOpenLoss && jct->GetJctState() == 0 && CalcControlValveValue(jctIndex) < row0;
  }
  if (!found) {
    side = 0;
    code = 0;
    return false;
  }
  const double pin = PipePressureAtJct(p1, jctIndex);
  const double pout = PipePressureAtJct(p2, jctIndex);
  // The fully open drop at this flow less the drop there is now. A fully open drop of 12 with 50
  // before the valve and 45 after it gives 12 - 5 = 7; the larger the value, the further the valve
  // is from holding control.
  excessDrop = valve->GetFullOpenDP(PipeFlow(p1)) - (pin - pout);
  return true;
}

std::int16_t FindWorstControlValve() {
  std::int16_t worst = 0;
  // The start lies far below real excesses, so a failing valve with a negative excess can still be
  // picked. On a tie the lower junction index stays, since only a larger excess replaces it. The
  // answer is 0 when no valve has lost control.
  double largest = -1e30;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const auto* valve = jct.JctType == kStateControlValve ? jct.TypedSlot<CJctControlValve>(kStateControlValve) : nullptr;
    // A valve whose model status is already set has been dealt with, and one that must always
    // control cannot fail, so neither competes for the worst.
    if (!valve || jct.ModelStatus != 0 || valve->AlwaysControl) continue;
    std::int16_t side = 0;
    std::int16_t code = 0;
    double excess = 0.0;
    if (CheckControlValveLostControl(j, side, code, excess) && excess > largest) {
      largest = excess;
      worst = j;
    }
  }
  return worst;
}

// Only for a transient run after its first time, and only for a valve that has left control (state
// other than 0). On true it has already written the new set flow or pressure to the junction; the
// caller resets the state and statuses.
bool ControlValveRegainsControl(std::int16_t jctIndex, float time) {
  CJctCommon* jct = StateJct(jctIndex);
  if (!jct || jct->JctType != kStateControlValve || SteadyAnalysis() || time == TransientStartTime) return false;
  auto* valve = jct->TypedSlot<CJctControlValve>(kStateControlValve);
  if (!valve || valve->ValveType == 3 || jct->GetJctState() == 0) return false;
  const bool driven = jct->TransientExists || jct->SpecialCondition() == 0;
  if (valve->ValveType == 2) {
    if (jct->SpecialConditionSolver != 2 || !driven) return false;
    const float set = GetJctTransientValue(jctIndex, time, valve->FlowControlSteady, valve->ControlType, 1, false,
                                           false, false);
    // A fully open valve passes whatever the system lets through. Once that exceeds the set flow,
    // throttling can bring it back to the setting.
    if (PipeFlow(jct->PipeIndex(1)) > set) {
      jct->FlowJct = set;
      return true;
    }
    return false;
  }
  if ((jct->SpecialConditionSolver != 1 && jct->SpecialConditionSolver != 2) || !driven) return false;
  const double up = PipeEndPressure(jct->PipeIndex(1), 2);
  const double down = PipeEndPressure(jct->PipeIndex(2), 1);
  const double dynamic = valve->Stagnation == 1 ? GetDynamicPressure(PipeFlow(jct->PipeIndex(2)), jct->PipeIndex(2)) : 0.0;
  // The comparisons below are between stagnation pressures, so a setting given as static has the
  // dynamic pressure of the outlet flow added. With a setting of 100 and 2 dynamic, PrSet becomes
  // 102 while PressureControlSolver keeps 100.
  const double set = GetJctTransientValue(jctIndex, time, valve->PressureControlSteady, 1, valve->ControlType, false,
                                          false, false) +
                     dynamic;
  bool regains = false;
  if (PipeFlow(jct->PipeIndex(2)) > 0.0) {
    // With forward flow a type 0 valve regains control once the downstream pressure reaches the
    // setting, a type 1 valve once the upstream pressure falls to it. Without forward flow the
    // setting must lie strictly between the two sides, as 100 does between 120 and 80.
    regains = valve->ValveType == 0 ? down >= set : set >= up;
  } else {
    regains = up > set && set > down;
  }
  if (regains) {
    valve->PressureControlSolver = static_cast<float>(set - dynamic);
    valve->PrSet = static_cast<float>(set);
    jct->OutputPressureStag = valve->PrSet;
  }
  return regains;
}

// The pressure output has two meanings: the first pipe's pressure at the junction when nothing
// changes, and the acting difference in the cracking pressure's units when the answer is true.
bool ReliefValveStateChanged(std::int16_t jctIndex, float& pressure) {
  const CJctCommon* jct = StateJct(jctIndex);
  const auto* relief = jct ? jct->TypedSlot<CJctReliefValve>(kStateReliefValve) : nullptr;
  if (!relief || jct->JctType != kStateReliefValve) return false;
  const std::int16_t p1 = jct->PipeIndex(1);
  pressure = static_cast<float>(PipePressureAtJct(p1, jctIndex));
  const double exit = static_cast<std::size_t>(jctIndex) < JctExitPressure.size()
                          ? JctExitPressure[static_cast<std::size_t>(jctIndex)]
                          : 0.0;
  const bool closed = jct->GetJctState() == 1;
  double d = 0.0;
  switch (relief->ValveType) {
    case 1: d = PipeEndPressure(p1, 2) - PipeEndPressure(jct->PipeIndex(2), 1); break;
    case 2: d = PipePressureAtJct(p1, jctIndex) - exit; break;
    case 3:
      // While closed, the difference is the junction's pressure over the exit. Once open it is the
      // drop of the discharge itself, signed with the flow: a resistance of 0.5 gives 8 at a flow
      // of 4 and -8 at -4.
      d = closed ? jct->OutputPressureStag - exit
                 : relief->RSpray * relief->MDotSpray * relief->MDotSpray * Sgn(relief->MDotSpray);
      break;
    default: return false;
  }
  bool changed = false;
  if (closed) {
    // An internal valve opens on reaching the cracking difference, the other types only above it.
    // An open valve counts as changed when its difference falls below that value, unless a special
    // condition holds it.
    changed = relief->ValveType == 1 ? d >= relief->PrCrackDiff : d > relief->PrCrackDiff;
  } else if (jct->GetJctState() == 0 && jct->SpecialConditionSolver == 0) {
    changed = d < relief->PrCrackDiff;
  }
  if (changed) pressure = ReliefPressureInCrackUnits(*jct, *relief, d);
  return changed;
}

bool CheckValveStateChanged(std::int16_t jctIndex) {
  const CJctCommon* jct = StateJct(jctIndex);
  if (!jct || jct->JctType != kStateCheckValve) return false;
  if (jct->GetJctState() == 0) {
    if (jct->SpecialCondition() == 2 || jct->JctInWhichLeg <= 0) return false;
    const CLegObject* leg = Leg(jct->JctInWhichLeg);
    // The leg's flow times the inlet pipe's direction in the leg gives the flow as the valve sees
    // it, so a negative product is reverse flow even where the pipe lies against its leg.
    return leg && leg->FlowLeg * leg->GetPipeDirectionSign(jct->PipeIndex(1)) < 0.0 && leg->LegType < 4 &&
           jct->SpecialConditionSolver == 0;
  }
  // A steady run never reopens a closed check valve. A transient one does when the pressure across
  // it exceeds the valve's opening difference.
  if (SteadyAnalysis()) return false;
  const auto* valve = jct->TypedSlot<CJctCheckValve>(kStateCheckValve);
  return valve && PipeEndPressure(jct->PipeIndex(1), 2) - PipeEndPressure(jct->PipeIndex(2), 1) > valve->DeltaPressureSolver &&
         jct->SpecialConditionSolver == 0;
}

// True means that no state changed and the solution can stand; false means that at least one
// junction changed and the legs have to be solved again. Messages and status codes alone do not
// make it false.
bool CheckSpecialJunctionStates(std::int16_t mode, std::int32_t timeIndex) {
  // An optimization that sizes pipes keeps its states: the answer is "changed", so that a time
  // step prepares its legs afresh; the steady loop does not ask.
  if (Optimization::OptControl.OptimizationLevel >= 4) return false;
  const float time = static_cast<float>(TransientStartTime + static_cast<double>(timeIndex) * TransientTimeStep);
  // In these modes only the control valve furthest from control may fail in this pass, because its
  // failure shifts the flows and pressures the others are judged by. While one is chosen, relief
  // valves, check valves and pumps are passed over too; 0 lets every junction be tested.
  const std::int16_t only = mode == 1 || (mode == 4 && timeIndex == 0) ? FindWorstControlValve() : std::int16_t{0};
  bool result = true;
  bool closedLegFailure = false;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    switch (jct.JctType) {
      case kStateControlValve: {
        auto* valve = jct.TypedSlot<CJctControlValve>(kStateControlValve);
        if (!valve) break;
        const bool blockApplies = valve->ValveType <= 2 && jct.GetJctState() != 2 && (only == 0 || only == j);
        bool done = false;
        if (blockApplies) {
          const bool pressureValve = valve->ValveType != 2;
          const CLegObject* downstream = ControlValveDownstreamLeg(jct);
          // Behind a closed leg there is no flow to judge control by, so the valve's settings
          // decide: one that must always control is kept with status 11, another fails by its
          // inlet action.
          if (downstream && downstream->LegType == 4 && jct.GetJctState() == 0) {
            done = true;
            if (SteadyAnalysis() && jct.ModelStatus > 2) {
              jct.ModelStatus = GetClosedStatusCode(jct.JctClosedBy);
            } else if (valve->AlwaysControl) {
              if (pressureValve) {
                jct.PutJctState(2);
                jct.SpecialConditionSolver = 2;
              }
              jct.ModelStatus = 11;
              valve->SolverFailureState = 1;
            } else {
              SetValveFailed(jct, valve->FailureActionInletSolver == 1 ? 1 : 2);
              result = false;
              closedLegFailure = closedLegFailure || pressureValve;
              valve->SolverFailureState = 1;
            }
          } else {
            std::int16_t side = 0;
            std::int16_t code = 0;
            double excess = 0.0;
            if (CheckControlValveLostControl(j, side, code, excess)) {
              done = true;
              std::string message;
              bool report = true;
              if (valve->AlwaysControl) {
                // A valve that must always control keeps its state and leaves the result alone.
                // The added pressure is reported through status 11 and, in a transient run, a
                // message.
                jct.ModelStatus = 11;
                message = pressureValve ? "failed (pressure was added to achieve control pressure)"
                                        : "failed (pressure was added to achieve control flow)";
              } else if (jct.GetJctState() == 0) {
                const std::int16_t action =
                    pressureValve && side == 2 ? valve->FailureActionOutletSolver : valve->FailureActionInletSolver;
                const std::int16_t condition = action == 1 ? 1 : 2;
                message = action == 1 ? "lost control and failed closed" : "lost control and failed open";
                SetValveFailed(jct, condition);
                result = false;
              } else {
                report = false;
              }
              // The code of the last failure is kept in SolverFailureState, so a valve that stays
              // failed for the same reason is not reported again at every time step. Regaining
              // control clears it.
              if (report && valve->SolverFailureState != code && !SteadyAnalysis() && !message.empty()) {
                jct.AddTransientMessage(FormatTransientMessage(j, time, message), time);
              }
              valve->SolverFailureState = code;
            }
          }
        }
        // A valve that failed in this pass is not asked, as it could otherwise fail and recover on
        // the same solution.
        if (!done && ControlValveRegainsControl(j, time)) {
          jct.PutJctState(0);
          jct.ModelStatus = 0;
          jct.SpecialConditionSolver = 0;
          valve->SolverFailureState = 0;
          result = false;
          jct.AddTransientMessage(FormatTransientMessage(j, time, "regained control"), time);
        }
        break;
      }
      case kStateReliefValve: {
        if (mode == 4 || only != 0) break;
        auto* relief = jct.TypedSlot<CJctReliefValve>(kStateReliefValve);
        float pressure = 0.0f;
        if (!relief || !ReliefValveStateChanged(j, pressure)) break;
        const std::string pressureText =
            CommonStrings::FormatNumberForDisplay(pressure, true) + " " + relief->CrackPressureUnits;
        const std::string name = jct.NumberAndName(true, 1, true);
        if (jct.GetJctState() == 1) {
          jct.ModelStatus = 7;
          jct.PutJctState(0);
          // A valve that discharges at its exit now stands at the exit pressure, so the junction
          // takes that pressure before the next solution.
          if (relief->ValveType == 2 && static_cast<std::size_t>(j) < JctExitPressure.size()) {
            jct.OutputPressureStag = JctExitPressure[static_cast<std::size_t>(j)];
          }
          result = false;
          std::string line = StateLang(13, "Relief Valve at Junction xxxx opened at an upstream pressure of yyyy", name);
          const std::size_t at = line.find("yyyy");
          if (at != std::string::npos) line.replace(at, 4, pressureText);
          AddRunWarning(line);
        } else {
          // An open valve that would close again is left open and the result is not set to false:
          // closing it would raise the pressure above cracking and open it again, without end. The
          // warning lines tell the user instead.
          jct.ModelStatus = 8;
          const std::string indent(15, ' ');
          AddRunWarning("***" + StateLang(2, "WARNING") + "***" +
                        StateLang(13, "Unique solution not possible - Relief valve cycles."));
          AddRunWarning(indent + StateLang(13, "If relief valve at Junction xxxx is closed the upstream pressure is "
                                               "higher than cracking pressure.",
                                           name));
          AddRunWarning(indent + StateLang(13, "But when the valve is open, the upstream pressure is lower than "
                                               "cracking pressure and the valve would close."));
          AddRunWarning(indent + StateLang(2, "Pressure") + " = " + pressureText);
        }
        break;
      }
      case kStateCheckValve: {
        if (mode == 4 || only != 0 || !CheckValveStateChanged(j)) break;
        // The test answered for the state the valve is in, so the state is simply turned over:
        // open to closed with status 5, or closed to open with status 0.
        if (jct.GetJctState() == 0) {
          jct.PutJctState(1);
          jct.ModelStatus = 5;
        } else {
          jct.PutJctState(0);
          jct.ModelStatus = 0;
        }
        result = false;
        break;
      }
      case kStatePump: {
        if (only != 0) break;
        auto* pump = jct.TypedSlot<CJctPump>(kStatePump);
        if (!pump) break;
        // Only a pump asks for the legs at it: the other junctions' tests read their own legs.
        CLegObject* up = nullptr;
        CLegObject* down = nullptr;
        UpDownLegs(jct, up, down);
        // A pump takes up control only here and is not released in this function, so one that
        // already controls is skipped. ControlIfExceeded gives the direction: 1 starts control
        // above the control pressure, 2 below it.
        if (pump->PumpType() == 0 && jct.JctClosedBy.empty() && !pump->IsPumpControlling()) {
          const std::int16_t exceeded = pump->ControlIfExceeded();
          if (pump->IsControlDischargePressurePump()) {
            const double h = GetPumpHeadRise(j, up ? up->FlowLeg : 0.0, false, false, 0.0f, false);
            const std::int16_t discharge = jct.PipeIndex(pump->SubmergedPump != 0 ? 1 : 2);
            const double pc = pump->PumpControlPressure(GetDynamicPressure(PipeFlow(discharge), discharge));
            // The discharge pressure the uncontrolled pump would reach. With 20 at the junction, a
            // rise of 70 and a control pressure of 85, 90 exceeds 85 and a pump of direction 1
            // starts to control.
            const double reached = jct.OutputPressureStag + h;
            if ((exceeded == 1 && reached > pc) || (exceeded == 2 && pc > reached)) {
              pump->SetIsPumpControlling(true);
              result = false;
            }
          } else if (pump->IsControlSuctionPressurePump()) {
            const std::int16_t inlet = jct.PipeIndex(1);
            const double pc = pump->PumpControlPressure(GetDynamicPressure(PipeFlow(inlet), inlet));
            if ((exceeded == 1 && jct.OutputPressureStag > pc) || (exceeded == 2 && pc > jct.OutputPressureStag)) {
              pump->SetIsPumpControlling(true);
              // A suction control pump holds the pressure at its own junction, so the junction
              // starts the next solution from the control pressure.
              jct.OutputPressureStag = pc;
              result = false;
            }
          }
        }
        // This comes after the control test and applies to controlling pumps as well: reverse flow
        // in the upstream leg closes the built-in check valve and with it the pump's junction.
        if (pump->IntegralCheckValve && up && up->FlowLeg < 0.0) {
          jct.PutJctState(1);
          jct.ModelStatus = 5;
          pump->IntegralCheckValveClosed = true;
          result = false;
        }
        break;
      }
      default: break;
    }
  }
  // Done once after the loop, when every junction has its new state, and only if a pressure valve
  // failed on a closed leg.
  if (closedLegFailure) CalcClosedLegPressures();
  return result;
}

}  // namespace SOLVMOD
