// Variable legs without any resistance: their flow cannot follow from their end pressures.
#include "solver/SOLVMOD.h"

#include "common/COMMON.h"
#include "common/WORKMOD_Common.h"
#include "solver/CLegObject.h"

namespace SOLVMOD {

bool HasZeroFrictionLegs() {
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    if (Leg(l)->LegType == 0 && Leg(l)->RLeg <= 0.0) return true;
  }
  return false;
}

bool CheckZeroFrictionLegs() {
  std::vector<std::string> lines;
  for (std::int16_t l = 1; l <= NumLegs; ++l) {
    const CLegObject& leg = *Leg(l);
    if (leg.LegType != 0 || leg.RLeg > 0.0) continue;
    auto number = [](std::int16_t tag) { return (tag < 0 ? "" : " ") + std::to_string(tag); };
    const std::int16_t first = leg.PipeTag(1);
    const std::int16_t last = leg.PipeTag(leg.NumPipes());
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
