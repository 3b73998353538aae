// Junctions within a line that end the legs at them or let the walk pass through, told by the
// junction's own settings: an exit valve or orifice between two pipes ends its legs, a plain one
// does not. The walk reading of the model tells the setting changed, and the legs are walked again.
#include <string>
#include <vector>

#include "tests/solver/NetworkFixture.h"

#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctValve.h"

namespace {

using LegEndJunctionTest = NetworkFixture;

void SetExit(CJctCommon& jct, bool exit) {
  if (jct.JctType == kValve) {
    jct.TypedSlot<CJctValve>(kValve)->ExitType = exit ? std::int16_t{-1} : std::int16_t{0};
  } else {
    jct.TypedSlot<CJctOrifice>(kOrifice)->SetExitType(exit ? std::int16_t{-1} : std::int16_t{0});
  }
}

TEST_F(LegEndJunctionTest, ExitWithinALineEndsTheLegsAtItAndItsChangeIsRead) {
  const std::vector<std::string> through{"1 +1 2 +2 3"};
  const std::vector<std::string> ended{"1 +1 2", "2 +2 3"};
  for (const std::int16_t type : {std::int16_t{kValve}, std::int16_t{kOrifice}}) {
    for (const bool exitFirst : {false, true}) {
      SCOPED_TRACE(std::string(type == kValve ? "valve" : "orifice") +
                   (exitFirst ? ", exit first" : ", plain first"));
      NetworkFixture::TearDown();
      SetUp();
      Jct(kAssignedPressure, 1);
      CJctCommon& middle = Jct(type, 2);
      Jct(kAssignedPressure, 3);
      Pipe(1, 1, 2);
      Pipe(2, 2, 3);
      SetExit(middle, exitFirst);
      SOLVMOD::SetConnectionIndexes(0, 0);
      SOLVMOD::SetupSolverLegObjects(true);
      EXPECT_EQ(LegTexts(), exitFirst ? ended : through);
      SOLVMOD::SetupSolverLegObjects(true);
      EXPECT_TRUE(SOLVMOD::LegsKeptAsRead);
      EXPECT_EQ(LegTexts(), exitFirst ? ended : through);
      SetExit(middle, !exitFirst);
      SOLVMOD::SetupSolverLegObjects(true);
      EXPECT_FALSE(SOLVMOD::LegsKeptAsRead);
      EXPECT_EQ(LegTexts(), exitFirst ? through : ended);
      EXPECT_EQ(SOLVMOD::RunStatus, 0);
    }
  }
}

}  // namespace
