// Variable legs without any resistance: their flow cannot follow from their end pressures.
#include "solver/SOLVMOD.h"

#include "common/COMMON.h"
#include "common/WORKMOD_Common.h"
#include "solver/CLegObject.h"

#include <memory>

namespace SOLVMOD {

namespace {

// The first variable leg from l on whose resistance is not above 0 (NumLegs + 1 when there is
// none).
int NextZeroFrictionLeg(int l) {
  // The list is indexed from 1, so l runs from 1 through NumLegs inclusive.
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  for (; l <= NumLegs; ++l) {
    const CLegObject& leg = *legs[l];
    // The negated comparison also picks a leg whose RLeg is NaN, since every comparison with NaN
    // is false.
    if (leg.LegType == 0 && !(leg.RLeg > 0.0)) return l;
  }
  return NumLegs + 1;
}

}  // namespace

// Stops at the first match and shows nothing, so it suits a plain yes or no question.
bool HasZeroFrictionLegs() {
  const std::unique_ptr<CLegObject>* const legs = Legs.data();
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    if (legs[l]->LegType == 0 && legs[l]->RLeg <= 0.0) return true;
  }
  return false;
}

// Returns true after listing the legs found in one message, and false without a message when there
// are none.
bool CheckZeroFrictionLegs() {
  std::vector<std::string> lines;
  // Each search resumes one past the last hit. The NumLegs + 1 returned after the final hit ends
  // the loop.
  for (int l = NextZeroFrictionLeg(1); l <= NumLegs; l = NextZeroFrictionLeg(l + 1)) {
    const CLegObject& leg = *Legs[static_cast<std::size_t>(l)];
    // A tag that is not negative gets a leading blank: 7 gives "Pipe 7." and -3 gives "Pipe-3.".
    auto number = [](std::int16_t tag) { return (tag < 0 ? "" : " ") + std::to_string(tag); };
    const std::int16_t first = leg.PipeTag(1);
    const std::int16_t last = leg.PipeTag(leg.NumPipes());
    // A leg whose first and last pipes have the same tag is named by that one pipe instead of as a
    // range.
    lines.push_back(first == last ? "Pipe" + number(first) + "."
                                  : "Starting pipe" + number(first) + " - ending pipe" + number(last) + ".");
  }
  if (lines.empty()) return false;
  std::string text =
      "The following pipe sequences have zero friction. The flow rate cannot be calculated. At least one element in "
      "this sequence of pipes and junctions must have friction or some pressure loss data.";
  if (WORKMOD::GetSlurryModelMode() == 2) {
    text += "\n\nThis message can also display with settling slurry calculations when the initial guess for velocity "
            "and/or flow rate is too low. Try adding (or increasing) an initial guess for velocity and/or flow rate on "
            "the Pipe Specifications window Optional tab for the pipe sequences listed below.";
  }
  text += "\n";
  for (const std::string& line : lines) text += "\n" + line;
  COMMON::Beep();
  COMMON::ShowMessage(text, 48);
  return true;
}

}  // namespace SOLVMOD
