// The reference-pressure check of a run: every leg whose flow is solved for must reach a known
// pressure; otherwise the junctions to blame are listed in the Reference Pressure Needed window.
#include "solver/SOLVMOD.h"
#include "solver/SOLVMOD_Access.h"

#include "common/COMMON.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Services.h"
#include "solver/CLegObject.h"
#include "solver/IterateForm.h"
#include "solver/PUMPMod.h"
#include "solver/PressureNotDefinedForm.h"

#include <algorithm>
#include <vector>

namespace SOLVMOD {

namespace {

// The stored leg number can carry a sign, which is dropped here. A missing pipe or one in no leg
// gives 0, which the caller's define() ignores.
std::int16_t ReferenceLegOfPipe(std::int16_t pipeIndex) {
  const CPipe* pipe = PipeAt(pipeIndex);
  return pipe ? Magnitude(pipe->PipeInWhichLeg) : std::int16_t{0};
}

// A pump in such a state takes this branch of the seeding even when it controls neither discharge
// nor suction pressure. It then defines no leg, and the known-pressure test after it is not made.
bool IsPressureControlPump(std::int16_t j) {
  return JctRef(j).JctType == kPump && PUMPMod::GetPumpControlState(j) >= 5;
}

// A junction through which a defined pressure reaches the legs beyond it.
bool PassesPressureOn(std::int16_t j) {
  const CJctCommon& jct = JctRef(j);
  // Only a type 3 valve lets a pressure through. The side that an active type 0 or type 1 valve
  // holds is defined by the seeding in CheckPressuresDefined instead.
  if (jct.JctType == kControlValve && !IsControlValveType3(j)) return false;
  // States above 3 take in the pressure-controlled pumps (5 and up): the leg on the held side is
  // seeded, and nothing spreads across the pump to the other side.
  if (jct.JctType == kPump && (IsFlowSetPump(j) || PUMPMod::GetPumpControlState(j) > 3)) return false;
  return !IsExitJunction(j) && jct.JctType != kReliefValve;
}

struct ReferenceReport {
  std::int16_t Jct = 0;
  std::int16_t Side = 0;  // 1 upstream, 2 downstream, 3 both sides, 4 all sides
};

// Keeps one entry per junction. Side 1 followed by side 2 becomes 3, and a further 1 or 2 leaves
// it at 3.
void AddReport(std::vector<ReferenceReport>& list, std::int16_t j, std::int16_t side) {
  for (ReferenceReport& r : list) {
    if (r.Jct == j) {
      if (r.Side != side) r.Side = 3;
      return;
    }
  }
  list.push_back({j, side});
}

// The side of junction j to blame for an undefined leg reaching it through pipe p; 0 when the
// junction is not to blame.
std::int16_t BlamedSide(std::int16_t j, std::int16_t p) {
  const CJctCommon& jct = JctRef(j);
  // An inlet pipe lies upstream of the junction, so an undefined leg arriving through it is blamed
  // on side 1, and one through an outlet pipe on side 2.
  const bool flowsIn = IsPipeInletAtJct(j, p);
  switch (jct.JctType) {
    case kAssignedFlow: {
      // The side follows from the junction's Position alone, so the pipe the leg arrives through
      // makes no difference here.
      const auto* flow = jct.TypedSlot<CJctFlowKnown>(kAssignedFlow);
      return flow && flow->Position() != 0 ? 1 : 2;
    }
    case kControlValve:
      // The seeding defines the leg of pipe 2 for type 0 and of pipe 1 for type 1, so only the
      // opposite side can lack a reference. Type 2 seeds neither side and can be blamed on both.
      if (IsActiveControlValveType0(j) && flowsIn) return 1;
      if (IsActiveControlValveType1(j) && !flowsIn) return 2;
      if (IsActiveControlValveType2(j)) return flowsIn ? 1 : 2;
      return 0;
    case kPump:
      if (IsFlowSetPump(j)) return flowsIn ? 1 : 2;
      if (IsDischargePressureControlPump(j) && flowsIn) return 1;
      if (IsSuctionPressureControlPump(j) && !flowsIn) return 2;
      return 0;
    case kReliefValve: return GetReliefValveType(j) == 1 ? (flowsIn ? 1 : 2) : 0;
    default: return 0;
  }
}

std::string SideText(std::int16_t side) {
  switch (side) {
    case 1: return "Upstream";
    case 2: return "Downstream";
    case 3: return "Both Sides";
    default: return "All Sides";
  }
}

// The flag shown is set only when the window really opens. In a batch run or without a window
// system it keeps the caller's value, by which PrepareAttempt tells whether to stop quietly or go
// on.
void ShowReferencePressureWindow(const std::vector<ReferenceReport>& list, bool unloadProgress, bool& shown,
                                 bool systemCurve, bool afterSpecialChange) {
  if (GLOBAL::BatchMode) {
    // No window in a batch run: the junctions go to the batch log.
    for (const ReferenceReport& r : list) {
      AddMessageLine("  - No reference pressure " + SideText(r.Side) + " of junction " + std::to_string(JctRef(r.Jct).Number()));
    }
    return;
  }
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  PressureNotDefinedForm form(*backend);
  form.load();
  for (const ReferenceReport& r : list) {
    const CJctCommon& jct = JctRef(r.Jct);
    form.AddJunction(jct.Number(), jct.Name(), SideText(r.Side));
  }
  if (unloadProgress && ProgressForm) ProgressForm->unload();
  shown = true;
  COMMON::Beep();
  form.SetIsSystemCurve(systemCurve);
  form.SetIsAfterSpecialJctChange(afterSpecialChange);
  backend->services().setMousePointer(ui::MousePointer::Default);
  form.show(ui::Modal);
  if (form.loaded()) form.unload();
}

}  // namespace

// Works in three steps: seed the legs that touch a known pressure, spread from leg to leg, then
// blame junctions for the legs left over. False means that such legs remain, whether or not a
// window was shown.
bool CheckPressuresDefined(bool unloadProgress, bool& shown, bool systemCurve, bool afterSpecialChange) {
  // Legs count from 1, so slot 0 stays unused, and a model without legs still gets a valid list.
  std::vector<bool> defined(static_cast<std::size_t>(NumLegs > 0 ? NumLegs : 0) + 1, false);
  auto define = [&](std::int16_t leg) {
    if (leg >= 1 && leg <= NumLegs) defined[static_cast<std::size_t>(leg)] = true;
  };
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = JctRef(j);
    if (IsActiveControlValveType0(j)) {
      define(ReferenceLegOfPipe(jct.PipeIndex(2)));
    } else if (IsActiveControlValveType1(j)) {
      define(ReferenceLegOfPipe(jct.PipeIndex(1)));
    } else if (IsPressureControlPump(j)) {
      if (IsDischargePressureControlPump(j)) define(ReferenceLegOfPipe(jct.PipeIndex(2)));
      else if (IsSuctionPressureControlPump(j)) define(ReferenceLegOfPipe(jct.PipeIndex(1)));
    } else if (jct.JctType != kControlValve && IsPressureKnownAtLegEnd(0, j)) {
      // A known pressure at a junction defines every leg that meets there, not just one side as
      // for valves and pumps.
      for (std::int16_t i = 1; i <= jct.NumLegsAtJct(); ++i) define(jct.LegsAtJct(i));
    }
  }
  // Spreading through the junctions that pass a pressure on; each pass defines at least one
  // more leg, so the passes end within the number of legs.
  for (bool changed = true; changed;) {
    // A leg defined in this pass already counts for later ones. In a chain of legs 1-2-3 with only
    // 3 known, the first pass defines 2, the second defines 1, and the third changes nothing and
    // ends the loop.
    changed = false;
    for (std::int16_t l = 1; l <= NumLegs; ++l) {
      if (defined[static_cast<std::size_t>(l)]) continue;
      const CLegObject& leg = *Leg(l);
      for (const std::int16_t j : {leg.FirstJctIndex(), leg.LastJctIndex()}) {
        if (!JctAt(j) || !PassesPressureOn(j)) continue;
        // A leg of type 4 needs no defined neighbour, only an end junction that passes pressure
        // on.
        bool reached = leg.LegType == 4 || FindIsolatedPressureJct(j, 2) != 0;
        const CJctCommon& jct = JctRef(j);
        for (std::int16_t i = 1; i <= jct.NumLegsAtJct() && !reached; ++i) {
          const std::int16_t other = jct.LegsAtJct(i);
          // The range tests must come before the lookup in defined, which has no slot for other
          // indexes. Neighbours above type 3 are not accepted as a source, even when they are
          // defined themselves.
          reached = other != l && other >= 1 && other <= NumLegs && defined[static_cast<std::size_t>(other)] &&
                    Leg(other)->LegType <= 3;
        }
        if (reached) {
          defined[static_cast<std::size_t>(l)] = true;
          changed = true;
          break;
        }
      }
    }
  }
  std::vector<std::int16_t> undefinedLegs;
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    // Legs of type 4 and up are never reported, even when they stayed undefined.
    if (!defined[static_cast<std::size_t>(l)] && Leg(l)->LegType < 4) undefinedLegs.push_back(l);
  }
  if (undefinedLegs.empty()) return true;

  std::vector<ReferenceReport> list;
  for (const std::int16_t l : undefinedLegs) {
    const CLegObject& leg = *Leg(l);
    // Each end junction goes with the leg's own pipe at that end, from which BlamedSide finds the
    // side.
    const std::pair<std::int16_t, std::int16_t> ends[] = {{leg.FirstJctIndex(), leg.PipeIndex(1)},
                                                          {leg.LastJctIndex(), leg.LastPipeIndex(false)}};
    for (const auto& [j, p] : ends) {
      if (!JctAt(j)) continue;
      const std::int16_t side = BlamedSide(j, p);
      if (side != 0) AddReport(list, j, side);
    }
  }
  // No control element to blame: every end junction of the undefined legs, all of its sides.
  if (list.empty()) {
    for (const std::int16_t l : undefinedLegs) {
      for (const std::int16_t j : {Leg(l)->FirstJctIndex(), Leg(l)->LastJctIndex()}) {
        // Side 4 is given only here, while the list holds no other sides, so it never merges into
        // 3. A junction shared by two legs is still listed once.
        if (JctAt(j)) AddReport(list, j, 4);
      }
    }
  }
  // Orders the entries by the junction numbers the user sees rather than by list index.
  std::sort(list.begin(), list.end(), [](const ReferenceReport& a, const ReferenceReport& b) {
    return JctRef(a.Jct).Number() < JctRef(b.Jct).Number();
  });
  ShowReferencePressureWindow(list, unloadProgress, shown, systemCurve, afterSpecialChange);
  return false;
}

}  // namespace SOLVMOD
