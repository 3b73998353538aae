// The pipe's end junctions: binding the ends to the junctions under them, end elevations taken
// from the junctions and the inclination of the pipe and its segments.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "common/units/HeldLengthUnit.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/JctIconIndex.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipeText.h"

namespace {

// The junction at a list index of the list given, of count junctions, or null outside them.
CJctCommon* JctIn(const std::vector<std::unique_ptr<CJctCommon>>& list, std::int16_t count, std::int16_t index) {
  if (index < 1 || index > count || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

CJctCommon* JctAt(std::int16_t index) { return JctIn(GLOBAL::JctList, GLOBAL::NumJcts, index); }

// The junctions at a pipe's two end indexes as JctAt finds each, the list and its bounds read once.
struct EndJcts {
  const CJctCommon* up;
  const CJctCommon* down;
};
EndJcts JctsAt(std::int16_t upIndex, std::int16_t downIndex) {
  const auto& list = GLOBAL::JctList;
  // An index from 1 to the count that the list holds is one unsigned comparison below the
  // number of such indexes: index - 1 wraps round for an index below 1.
  const std::size_t size = list.size();
  const std::size_t count = static_cast<std::size_t>(std::max<std::int16_t>(GLOBAL::NumJcts, 0));
  const std::size_t held = std::min(count, size == 0 ? std::size_t{0} : size - 1);
  const auto at = [held](std::int16_t index) -> const CJctCommon* {
    const std::size_t below = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(index) - 1);
    return below < held ? GLOBAL::JctList[below + 1].get() : nullptr;
  };
  return EndJcts{at(upIndex), at(downIndex)};
}

// The place of the junction of a number, through the junction number map.
std::int16_t JctIndexOf(std::int16_t number) { return WORKMOD::GetJctIndex(number); }

// The junction's icon square holds the point, edges included.
bool IsOnJct(const CJctCommon& jct, float x, float y) {
  const float s = jct.JctIconSize();
  return jct.ImageLeft() <= x && x <= jct.ImageLeft() + s && jct.ImageTop() <= y &&
         y <= jct.ImageTop() + s;
}

// The first junction in list order whose icon square holds the point, or 0: near the point only
// where an index of the icons is in force.
std::int16_t FirstJctHolding(float x, float y) {
  JctIconIndex::Near near;
  if (const JctIconIndex* index = JctIconIndex::Active(); index && index->Candidates(x, y, near)) {
    // Both ranges ascend: the first hit of each, the lower of the two.
    std::int16_t found = 0;
    for (const std::int16_t* i = near.begin; i != near.end && found == 0; ++i)
      if (const CJctCommon* jct = JctAt(*i); jct && IsOnJct(*jct, x, y)) found = *i;
    for (const std::int16_t* i = near.wideBegin; i != near.wideEnd && (found == 0 || *i < found); ++i)
      if (const CJctCommon* jct = JctAt(*i); jct && IsOnJct(*jct, x, y)) found = *i;
    return found;
  }
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* jct = JctAt(i); jct && IsOnJct(*jct, x, y)) return i;
  return 0;
}

bool Close(double a, double b) { return a == b || CommonNumbers::AreValuesClose(a, b, 0.99999); }

}  // namespace

bool CPipe::SetConnectedJcts(bool fastCheck) {
  bool closed = false;
  for (int end = 0; end < 2 && numVerticies_ >= 1; ++end) {
    const bool upstream = end == 0;
    const std::int16_t tag = static_cast<std::int16_t>(upstream ? -number_ : number_);
    const float x = upstream ? vx(1) : vx(numVerticies_);
    const float y = upstream ? vy(1) : vy(numVerticies_);
    std::int16_t& label = upstream ? UpstreamJctLabel : DownstreamJctLabel;
    std::int16_t& index = upstream ? UpstreamJctIndex : DownstreamJctIndex;
    const std::int16_t otherLabel = upstream ? DownstreamJctLabel : UpstreamJctLabel;

    std::int16_t found = 0;
    if (fastCheck && label != 0) {
      const std::int16_t candidate = JctIndexOf(label);
      if (const CJctCommon* jct = JctAt(candidate); jct && IsOnJct(*jct, x, y)) found = candidate;
    }
    if (found == 0) found = FirstJctHolding(x, y);

    CJctCommon* jct = JctAt(found);
    if (jct && jct->PipeConnectedAt(tag) == 0) {
      const std::int16_t answer = jct->AddPipe(tag, true, false);
      if (answer == -1) closed = true;
      if (answer >= 1) {
        jct = nullptr;  // refused: the end counts as free
        found = 0;
      }
    }
    const std::int16_t newLabel = jct ? jct->Number() : 0;
    if (label != 0 && label != newLabel) {
      if (CJctCommon* old = JctAt(JctIndexOf(label)); old && old->RemovePipe(tag)) closed = true;
    } else if (jct && newLabel == otherLabel && newLabel != 0) {
      // Both ends on one junction: it drops the listing of the other end.
      if (jct->RemovePipe(static_cast<std::int16_t>(-tag))) closed = true;
    }
    if (!jct) {
      label = 0;
      index = 0;
    } else if (newLabel == label) {
      index = JctIndexOf(label);
    } else {
      if (jct->AddPipe(tag, false, false) == -1) closed = true;
      label = newLabel;
      index = found;
    }
    if (jct && !jct->JctClosedBy.empty()) closed = true;
  }
  return closed;
}

std::int16_t CPipe::UpdateJctTag(std::int16_t sgnPipeTag, std::int16_t jctTag,
                                 std::int16_t jctIndex, bool onlyUpdateTag) {
  const bool upstream = sgnPipeTag <= 0;
  std::int16_t& label = upstream ? UpstreamJctLabel : DownstreamJctLabel;
  std::int16_t& index = upstream ? UpstreamJctIndex : DownstreamJctIndex;
  const std::int16_t newIndex = jctIndex != 0 ? jctIndex : JctIndexOf(jctTag);
  std::int16_t answer = 0;
  if (label > 0 && jctTag > 0 && label != jctTag && !onlyUpdateTag) {
    const std::int16_t tag = static_cast<std::int16_t>(upstream ? -number_ : number_);
    if (CJctCommon* old = JctAt(JctIndexOf(label)); old && old->RemovePipe(tag)) answer = -1;
  }
  if (label != jctTag) {
    label = jctTag;
    index = newIndex;
  }
  IsPipeDefined(true);
  return PipeClosedBy.empty() ? answer : static_cast<std::int16_t>(-1);
}

namespace {
// The length factors of the junctions' shared elevation unit met last, and apart from them those
// of a reservoir's depth unit (the same factors), for the pass that reads every pipe's ends.
constinit thread_local Units::HeldLengthUnit heldElevationUnit;
constinit thread_local Units::HeldLengthUnit heldDepthUnit;
// The reservoir type object of a junction of the reservoir type, null for any other junction.
// Inline: a pipe at a reservoir asks it of both its ends.
[[gnu::always_inline]] inline const CJctReservoir* ReservoirAt(const CJctCommon& jct) {
  return jct.JctType == 2 ? jct.TypedSlot<CJctReservoir>(2) : nullptr;
}
// The unit text of the elevations a junction gives its pipes: a reservoir's depth unit (its
// pipe elevations are in it), else the junction's elevation unit.
const std::string& PipeElevationUnitsAt(const CJctCommon& jct) {
  const CJctReservoir* reservoir = ReservoirAt(jct);
  return reservoir ? reservoir->DepthUnits.str() : jct.ElevationUnitsText().str();
}
// GivesEveryPipeItsElevation, a branch (the junction most pipe ends are at) told by one
// comparison of its type before the other types are told apart.
[[gnu::always_inline]] inline bool GivesEveryPipeItsElevation(const CJctCommon& jct) {
  return jct.JctType == 1 ? jct.TypeGivesEveryPipeItsElevation<CJctBranch>()
                          : jct.GivesEveryPipeItsElevation();
}
// PipeElevationFeet at an end of a pipe with an end at a reservoir: a reservoir (which gives
// no pipe its own elevation) told first and read inline, then a junction that gives every pipe
// its own elevation.
[[gnu::always_inline]] inline float PipeElevationFeetNearReservoir(const CJctCommon& jct,
                                                                   std::int16_t pipeTag) {
  if (jct.JctType == 2) return jct.ReservoirPipeElevationFeet(pipeTag);
  return GivesEveryPipeItsElevation(jct) ? jct.ElevationFeet() : jct.PipeElevationFeet(pipeTag);
}
}  // namespace

void CPipe::SetEndElevationsToJcts() {
  const auto [up, down] = JctsAt(UpstreamJctIndex, DownstreamJctIndex);
  SetEndElevationsToJcts(up, down);
}

void CPipe::SetEndElevationsToJcts(const CJctCommon* up, const CJctCommon* down) {
  if (up && down && numLengthSegments_ > 0) {
    jctEndIndex_[0] = UpstreamJctIndex;
    jctEndIndex_[1] = DownstreamJctIndex;
    // Most pipes lie between two branches: their ends are read here, without a further call.
    if (up->JctType == 1 && down->JctType == 1) {
      jctEndsHeld_ = true;
      EndElevationsAtJcts<true>(*up, *down);
      return;
    }
    if (up->JctType != 2 && down->JctType != 2) {
      jctEndsHeld_ = true;
      SetEndElevationsAtJcts(*up, *down);
    } else {
      // An end at a reservoir is read afresh by the later readers (its level moves it during
      // the set-up); its elevation converts as any other end's where its unit is the pipe's own.
      jctEndsHeld_ = false;
      SetEndElevationsAtReservoir(*up, *down);
    }
    return;
  }
  jctEndIndex_[0] = up ? UpstreamJctIndex : static_cast<std::int16_t>(0);
  jctEndIndex_[1] = down && numLengthSegments_ > 0 ? DownstreamJctIndex : static_cast<std::int16_t>(0);
  jctEndsHeld_ = false;
  SetEndElevationsFromJcts(up, down);
}

// Both ends at junctions whose unit text of the pipe's elevation is the pipe's own, a unit the
// table knows (so a specified one): each end's elevation in feet (upFeet, downFeet) converts by
// the same factor, as the general steps and UpdateElevationsFeet take it.
[[gnu::always_inline]] inline void CPipe::TakeEndElevationsInOwnUnit(float upFeet, float downFeet) {
  const Units::HeldLengthUnit& held = heldElevationUnit;
  jctEndElevFeet_[0] = upFeet;
  jctEndElevFeet_[1] = downFeet;
  const float fromFeet = held.FromFeet();
  const float toFeet = held.ToFeet();
  const float begin = upFeet * fromFeet;
  const float end = downFeet * fromFeet;
  beginElevation_ = begin;
  beginElevFeet_ = begin * toFeet;
  const std::int16_t segments = numLengthSegments_;
  if (segments == 1) {
    // Most pipes have one segment: its end is the downstream end.
    segEndElev(1) = end;
    segEndElevFeet(1) = end * toFeet;
  } else {
    segEndElev(segments) = end;
    for (std::int16_t i = 1; i <= segments; ++i) segEndElevFeet(i) = segEndElev(i) * toFeet;
  }
}

template <bool kBranches>
[[gnu::always_inline]] inline void CPipe::EndElevationsAtJcts(const CJctCommon& up, const CJctCommon& down) {
  const SharedText& units = elevationUnits_;
  if (&up.ElevationUnitsText().str() != &units.str() || &down.ElevationUnitsText().str() != &units.str()) {
    SetEndElevationsFromJcts(&up, &down);
    return;
  }
  if (!heldElevationUnit.Holds(units)) {
    SetEndElevationsAtJctsInUnitToLookUp(up, down);
    return;
  }
  // Most junctions give every pipe their own elevation: two such ends are read inline, without a
  // call (and so without saving a register).
  const auto gives = [](const CJctCommon& jct) __attribute__((always_inline)) {
    return kBranches ? jct.TypeGivesEveryPipeItsElevation<CJctBranch>() : GivesEveryPipeItsElevation(jct);
  };
  if constexpr (kBranches) {
    // A branch whose type object is of another class than its own is asked through its table:
    // such ends are asked for their elevations, so that the steps here make no call (and save
    // no register for one).
    const auto ownClass = [](const CJctCommon& jct) __attribute__((always_inline)) {
      const CJctType* type = jct.SpecificJunctionType();
      return type == nullptr || CJctCommon::AsOwnClass<CJctBranch>(type) != nullptr;
    };
    if (!ownClass(up) || !ownClass(down)) {
      TakeEndElevationsAskedOfJcts(up, down);
      return;
    }
  }
  if (gives(up) && gives(down)) {
    TakeEndElevationsInOwnUnit(up.ElevationFeet(), down.ElevationFeet());
    return;
  }
  TakeEndElevationsAskedOfJcts(up, down);
}

[[gnu::noinline]] void CPipe::SetEndElevationsAtJcts(const CJctCommon& up, const CJctCommon& down) {
  EndElevationsAtJcts<false>(up, down);
}

[[gnu::noinline]] void CPipe::SetEndElevationsAtJctsInUnitToLookUp(const CJctCommon& up,
                                                                   const CJctCommon& down) {
  if (!heldElevationUnit.Known(elevationUnits_)) {
    SetEndElevationsFromJcts(&up, &down);
    return;
  }
  SetEndElevationsAtJcts(up, down);
}

[[gnu::noinline]] void CPipe::TakeEndElevationsAskedOfJcts(const CJctCommon& up, const CJctCommon& down) {
  const float upFeet = up.PipeElevationFeet(number_);
  TakeEndElevationsInOwnUnit(upFeet, down.PipeElevationFeet(number_));
}

[[gnu::noinline]] void CPipe::SetEndElevationsAtReservoir(const CJctCommon& up, const CJctCommon& down) {
  // A reservoir's pipe elevations are in its depth unit.
  const SharedText& units = elevationUnits_;
  if (&PipeElevationUnitsAt(up) != &units.str() || &PipeElevationUnitsAt(down) != &units.str() ||
      !heldElevationUnit.Known(units)) {
    SetEndElevationsFromJcts(&up, &down);
    return;
  }
  // The registers are saved for the test of the units already: the ends are read here, the end
  // at a reservoir and the one at a junction that gives every pipe its own elevation inline.
  const float upFeet = PipeElevationFeetNearReservoir(up, number_);
  TakeEndElevationsInOwnUnit(upFeet, PipeElevationFeetNearReservoir(down, number_));
}

[[gnu::noinline]] void CPipe::SetEndElevationsFromJcts(const CJctCommon* up, const CJctCommon* down) {
  using PipeText::IsSpecified;
  // The elevation a junction gives this pipe, in the junction's elevation unit (a reservoir's
  // pipe elevations are in its depth unit), with units pointing at the junction's text of it.
  // Each end's junction elevation is kept for the set-up's later readers (JctEndElevationFeet).
  // The pipe's own unit text, whether it is specified known (ownSpecified), is not asked again.
  // A junction's shared unit text converts by the factor held for it (the junctions of a model
  // share one or two units).
  const auto jctElevation = [this](const CJctCommon& jct, int end, bool ownSpecified, float& value,
                                   const std::string*& units) {
    const float feet = jct.PipeElevationFeet(number_);
    jctEndElevFeet_[end] = feet;
    const CJctReservoir* reservoir = ReservoirAt(jct);
    units = reservoir ? &reservoir->DepthUnits.str() : &jct.ElevationUnits();
    if (units == &elevationUnits_.str() ? !ownSpecified : !IsSpecified(*units)) return false;
    value = feet * (reservoir ? heldDepthUnit.FromFeet(reservoir->DepthUnits)
                              : heldElevationUnit.FromFeet(jct.ElevationUnitsText()));
    return true;
  };
  // A junction's unit (a reservoir's depth unit too) is a shared text like the pipe's own: one
  // kept copy is one text, and two copies are two texts.
  const auto sameUnits = [](const std::string& own, const std::string& units) { return &own == &units; };
  // Whether the pipe's own unit is specified: asked once, then known from each unit it takes (a
  // junction's unit it takes is a specified one).
  bool ownSpecified = IsSpecified(elevationUnits_);
  if (up) {
    float value = 0.0f;
    const std::string* unitsAt = nullptr;
    if (jctElevation(*up, 0, ownSpecified, value, unitsAt)) {
      const std::string& units = *unitsAt;
      if (ownSpecified) {
        // The same unit converts by 1.
        const std::string& own = elevationUnits_;
        beginElevation_ = sameUnits(own, units) ? value : value * Units::GetUnitConversionFactor(Units::kLength, units, own);
      } else {
        elevationUnits_ = units;
        ownSpecified = true;
        beginElevation_ = value;
      }
    }
  } else {
    const InputPrefsData& prefs = COMPDATA::InputPrefs;
    if (IsSpecified(prefs.DefaultElevationUnits)) {
      beginElevation_ = prefs.DefaultElevation;
      if (!ownSpecified) {
        elevationUnits_ = prefs.DefaultElevationUnits;
        ownSpecified = true;
      }
    } else {
      beginElevation_ = 0.0f;
      elevationUnits_ = "None";
      ownSpecified = false;
    }
  }
  if (down && numLengthSegments_ > 0) {
    float value = 0.0f;
    const std::string* units = nullptr;
    float& last = segEndElev(numLengthSegments_);
    if (!jctElevation(*down, 1, ownSpecified, value, units)) {
      last = 0.0f;
    } else if (ownSpecified && !sameUnits(elevationUnits_, *units)) {
      last = value * Units::GetUnitConversionFactor(Units::kLength, *units, elevationUnits_);
    } else {
      if (!sameUnits(elevationUnits_, *units)) {
        elevationUnits_ = *units;
        ownSpecified = true;
      }
      last = value;
    }
  }
  UpdateElevationsFeet(ownSpecified);
}

float CPipe::JctEndElevationFeet(const CJctCommon& jct, std::int16_t jctIndex) const {
  // A reservoir's end is read afresh, inline.
  if (jct.JctType == 2) return jct.ReservoirPipeElevationFeet(number_);
  if (jctIndex != 0) {
    if (jctIndex == jctEndIndex_[0]) return jctEndElevFeet_[0];
    if (jctIndex == jctEndIndex_[1]) return jctEndElevFeet_[1];
  }
  return jct.PipeElevationFeet(number_);
}

void CPipe::GetPipeAngleValues(std::int16_t n, float& localAngle, float& localSine,
                               float& localCosine) const {
  const CJctCommon* up = JctAt(UpstreamJctIndex);
  const CJctCommon* down = JctAt(DownstreamJctIndex);
  if (n < 1 || n > numLengthSegments_ || !up || !down) return;
  const double start = n == 1 ? up->PipeElevationFeet(number_) : segEndElevFeet(n - 1);
  const double end = (n == numLengthSegments_ && n != 1) ? down->PipeElevationFeet(number_)
                                                         : segEndElevFeet(n);
  AngleValues(start, end, segLengthFeet(n), localAngle, localSine, localCosine);
}

void CPipe::AngleValues(double start, double end, double length, float& localAngle, float& localSine,
                        float& localCosine) {
  const double d = end - start;
  if (std::fabs(d) > length) {
    localSine = d > 0 ? 1.0f : -1.0f;
    localCosine = 0.0f;
    localAngle = d > 0 ? 90.0f : -90.0f;
    return;
  }
  if (length == 0.0) return;
  localSine = static_cast<float>(d / length);
  localCosine = static_cast<float>(std::sqrt(length * length - d * d) / length);
  if (localCosine == 0.0f)
    localAngle = static_cast<float>((d > 0) - (d < 0)) * 90.0f;
  else
    localAngle = static_cast<float>(std::atan(localSine / localCosine) * 180.0 / 3.1415927);
}

namespace {
// The bits of the elevations and length a sloping segment's inclination is worked out from (the
// upstream and downstream junction at the pipe, the segment's length and its end, all in feet),
// the last two in the order the segment's record holds them.
std::array<std::uint32_t, 4> SlopeFrom(float zu, float zd, float length, float end) {
  return {std::bit_cast<std::uint32_t>(zu), std::bit_cast<std::uint32_t>(zd),
          std::bit_cast<std::uint32_t>(length), std::bit_cast<std::uint32_t>(end)};
}
// Eight bytes of bits as one word, for comparing two words' bits at once.
std::uint64_t WordAt(const void* bits) {
  std::uint64_t word;
  std::memcpy(&word, bits, sizeof word);
  return word;
}
}  // namespace

void CPipe::SetSegmentOrientation(float zu, float zd) {
  // Floats compare as the doubles they widen to.
  if (zu != zd) [[unlikely]] {
    // Any other segment of some length sets all four values from its elevations and length
    // alone: the ones worked out last are taken again while those are the same bits, compared
    // two at a time (the segment's length and end side by side in its record). Out of line, so
    // that a horizontal segment's ends are read as two values, not packed for the comparison.
    const auto sloping = [this](float zuFeet, float zdFeet) __attribute__((noinline)) {
      const std::array<std::uint32_t, 2> ends{std::bit_cast<std::uint32_t>(zuFeet),
                                              std::bit_cast<std::uint32_t>(zdFeet)};
      const std::uint32_t* held = slope_.from.data();
      if (slope_.orientation >= 0 && WordAt(held) == WordAt(ends.data()) &&
          WordAt(held + 2) == WordAt(&segLengthFeet(1))) {
        PipeOrientation = slope_.orientation;
        PipeAngle = slope_.angle;
        PipeSineValue = slope_.sine;
        PipeCosineValue = slope_.cosine;
        return;
      }
      SetSlopedSegmentOrientation(zuFeet, zdFeet);
    };
    sloping(zu, zd);
    return;
  }
  PipeOrientation = 0;
  PipeAngle = 0.0f;
  PipeSineValue = 0.0f;
  PipeCosineValue = 1.0f;
}

void CPipe::SetPipeOrientation() {
  if (jctEndsHeld_ && numLengthSegments_ == 1 && UpstreamJctIndex == jctEndIndex_[0] &&
      DownstreamJctIndex == jctEndIndex_[1] && UpstreamJctIndex != DownstreamJctIndex) {
    // One segment whose ends are still at the two junctions they were read at, neither a
    // reservoir: JctEndElevationFeet would give the held elevations, without the junctions.
    SetSegmentOrientation(jctEndElevFeet_[0], jctEndElevFeet_[1]);
    return;
  }
  SetPipeOrientationAtJcts();
}

[[gnu::noinline]] void CPipe::SetPipeOrientationAtJcts() {
  const auto [up, down] = JctsAt(UpstreamJctIndex, DownstreamJctIndex);
  if (!up || !down) return;
  if (numLengthSegments_ != 1) {
    SetSegmentsOrientation(*up, *down);
    return;
  }
  SetSegmentOrientation(JctEndElevationFeet(*up, UpstreamJctIndex),
                        JctEndElevationFeet(*down, DownstreamJctIndex));
}

[[gnu::noinline]] void CPipe::SetSlopedSegmentOrientation(float zuFeet, float zdFeet) {
  const float length = segLengthFeet(1);
  const std::array<std::uint32_t, 4> from = SlopeFrom(zuFeet, zdFeet, length, segEndElevFeet(1));
  // The elevations compare and subtract as the doubles they widen to.
  const double zu = zuFeet;
  const double zd = zdFeet;
  if (Close(zu, zd)) {
    PipeOrientation = 0;
    PipeAngle = 0.0f;
    PipeSineValue = 0.0f;
    PipeCosineValue = 1.0f;
  } else if (Close(std::fabs(zu - zd), length)) {
    const float sign = zd > zu ? 1.0f : -1.0f;
    PipeOrientation = 1;
    PipeAngle = sign * 90.0f;
    PipeSineValue = sign;
    PipeCosineValue = 0.0f;
  } else {
    // The segment from the upstream junction's elevation at the pipe, held above, to its own
    // end elevation, as GetPipeAngleValues takes it.
    PipeOrientation = 2;
    AngleValues(zu, segEndElevFeet(1), length, PipeAngle, PipeSineValue, PipeCosineValue);
    if (PipeSineValue == 1.0f || PipeSineValue == -1.0f) PipeOrientation = 1;
  }
  // A segment without length may leave the angle as it was: it is worked out every time.
  if (length != 0.0f) slope_ = SlopeWorkedOut{from, PipeAngle, PipeSineValue, PipeCosineValue, PipeOrientation};
}

[[gnu::noinline]] void CPipe::SetSegmentsOrientation(const CJctCommon& up, const CJctCommon& down) {
  bool allHorizontal = true;
  for (std::int16_t i = 1; i <= numLengthSegments_ && PipeOrientation != 3; ++i) {
    const double start = i == 1 ? JctEndElevationFeet(up, UpstreamJctIndex) : segEndElevFeet(i - 1);
    const double end = i == numLengthSegments_ ? JctEndElevationFeet(down, DownstreamJctIndex) : segEndElevFeet(i);
    if (Close(start, end)) {
      if (i == 1 || allHorizontal) PipeOrientation = 0;
      continue;
    }
    allHorizontal = false;
    // A later segment's rise is compared with its own length.
    const bool vertical = Close(std::fabs(end - start), segLengthFeet(i));
    if (vertical && (i == 1 || PipeOrientation == 1))
      PipeOrientation = 1;
    else if (!vertical && (i == 1 || PipeOrientation == 2))
      PipeOrientation = 2;
    else
      PipeOrientation = 3;
  }
}
