/*
 * Gives one pipe or junction a new number and, when another object of the same kind holds that
 * number, swaps the two through a parking value so that they do not meet on one number. The tests
 * for unused and swappable numbers ask the tag register of the kind; the functions that give
 * numbers do not call them, which leaves that to the caller. Connections are refreshed after each
 * change of number, and labels follow once the new number is set.
 */
#include "workspace/WORKMOD_Renumber.h"

#include "common/CTagRegister.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// Held for a moment by the other object of a swap.
constexpr std::int16_t kParkingNumber = 32767;

// Register index 0 means the number is not registered; without a register every number counts as
// unused.
bool Unused(const CTagRegister* reg, std::int32_t number) { return !reg || reg->GetTagRegIndex(number) == 0; }
bool Swappable(const CTagRegister* reg, std::int32_t number) { return !reg || !reg->IsTagUsedInAParentScenario(number); }

// The pipes listed at a junction name it by its number at the end they join it (a pipe listed
// with a negative number joins it upstream).
void CarryJctNumberToPipes(std::int16_t jctIndex) {
  const CJctCommon* jct = JctAt(jctIndex);
  if (!jct) return;
  for (std::int16_t k = 1; k <= jct->NumberOfPipes(); ++k) {
    const std::int16_t signedNumber = jct->PipeNumber(k);
    // A listed -12 means pipe 12 at its upstream end, so the end passed on is -1; a listed 12
    // gives 1.
    if (CPipe* p = PipeAt(GetPipeIndex(signedNumber))) p->UpdateJctTag(signedNumber < 0 ? -1 : 1, jct->Number(), jctIndex, true);
  }
}

}  // namespace

bool IsPipeNumberUnused(std::int32_t number) { return Unused(COMPDATA::PipeTagRegister.get(), number); }
bool IsJctNumberUnused(std::int32_t number) { return Unused(COMPDATA::JctTagRegister.get(), number); }
bool IsPipeNumberSwappable(std::int32_t number) { return Swappable(COMPDATA::PipeTagRegister.get(), number); }
bool IsJctNumberSwappable(std::int32_t number) { return Swappable(COMPDATA::JctTagRegister.get(), number); }

// If pipe A has 3 and the holder has 10, the holder goes to 32767, A to 10 and the holder to 3.
bool GivePipeNumber(std::int16_t index, std::int16_t number, std::int16_t holder) {
  CPipe* p = PipeAt(index);
  if (!p) return false;
  const std::int16_t old = p->Number();
  CPipe* other = holder != index ? PipeAt(holder) : nullptr;
  if (other) {
    other->SetNumber(kParkingNumber);
    other->SetConnectedJcts(true);
  }
  p->SetNumber(number);
  p->SetConnectedJcts(true);
  p->UpdateLabel(true);
  // The number is read back because a refusal shows only in the pipe keeping its old one.
  const bool taken = p->Number() == number;
  if (other) {
    // Refused: the other pipe gets its own number back.
    other->SetNumber(taken ? old : number);
    other->SetConnectedJcts(true);
    other->UpdateLabel(true);
  }
  return taken;
}

bool GiveJctNumber(std::int16_t index, std::int16_t number, std::int16_t holder) {
  CJctCommon* j = JctAt(index);
  if (!j) return false;
  const std::int16_t old = j->Number();
  CJctCommon* other = holder != index ? JctAt(holder) : nullptr;
  if (other) {
    other->SetNumber(kParkingNumber);
    other->SetConnectedPipes(true);
  }
  j->SetNumber(number);
  j->SetConnectedPipes(true);
  CarryJctNumberToPipes(index);
  j->UpdateJctLabel(true);
  if (other) {
    other->SetNumber(old);
    other->SetConnectedPipes(true);
    // The holder's pipes are told only now, so they never carry the parking number.
    CarryJctNumberToPipes(holder);
    other->UpdateJctLabel(true);
  }
  return j->Number() == number;
}

}  // namespace WORKMOD
