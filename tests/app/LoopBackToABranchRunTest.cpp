// "Branch Loops.qrl" (saved by the program) opened with File > Open and run: the loops that leave
// a branch and come back to it through a bend carry nothing, so every pressure the Output window
// shows along them (static and stagnation: nothing moves) is their branch's stagnation pressure,
// at both ends of each pipe and on both sides of the bend, and every pressure drop along them is 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Grid.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

class LoopBackToABranchRunTest : public RunningProgramFixture {
 protected:
  LoopBackToABranchRunTest() : RunningProgramFixture("loop-back-to-a-branch") {}

  // The row of an object (number) in a table of the Output window; 0 when there is none.
  static int RowOf(const ui::FlexGrid& grid, std::int16_t number) {
    for (int r = 1; r < grid.rows(); ++r) {
      if (CommonStrings::TrimBlanks(grid.textMatrix(r, 0)) == std::to_string(number)) return r;
    }
    return 0;
  }
  static double Cell(const ui::FlexGrid& grid, int row, int column) {
    return CommonNumbers::ParseDoubleValue(grid.textMatrix(row, column));
  }
  // The first column whose heading starts with head and holds unit; 0 when there is none.
  static int FirstColumnWith(const ui::FlexGrid& grid, const std::string& head, const std::string& unit) {
    for (int c = 1; c < grid.cols(); ++c) {
      const std::string text = grid.textMatrix(0, c);
      if (text.rfind(head, 0) == 0 && text.find(unit) != std::string::npos) return c;
    }
    return 0;
  }
};

TEST_F(LoopBackToABranchRunTest, EveryPressureAlongALoopIsItsBranchsAndNothingIsLostAlongIt) {
  OpenFixtureModel("output", "Branch Loops.qrl");
  ASSERT_EQ(GLOBAL::NumJcts, 9);
  RunToOutput();
  ASSERT_NE(main->OutputWindow(), nullptr);
  const ui::FlexGrid& pipes = main->OutputWindow()->GRD_PipeOutput;
  struct Loop {
    std::int16_t branch;
    std::int16_t bend;
    std::int16_t out;
    std::int16_t back;
  };
  for (const Loop loop : {Loop{3, 8, 6, 7}, Loop{6, 9, 8, 9}}) {
    SCOPED_TRACE(testing::Message() << "branch " << loop.branch);
    // The branch's stagnation pressure; the bend, at no flow, shows it in every pressure column of
    // the junction table (static and stagnation, inlet and outlet sides).
    const ui::FlexGrid& jcts = main->OutputWindow()->GRD_JunctionOutput[0];
    const int branchRow = RowOf(jcts, loop.branch);
    const int bendRow = RowOf(jcts, loop.bend);
    ASSERT_GT(branchRow, 0);
    ASSERT_GT(bendRow, 0);
    const int first = FirstColumnWith(jcts, "P Stag.", "(psia)");
    ASSERT_GT(first, 0);
    const double branchPsia = Cell(jcts, branchRow, first);
    int junctionColumns = 0;
    for (int c = 1; c < jcts.cols(); ++c) {
      if (jcts.textMatrix(0, c).find("(psia)") == std::string::npos) continue;
      ++junctionColumns;
      if (jcts.textMatrix(0, c).rfind("P Stag.", 0) == 0) {
        EXPECT_NEAR(Cell(jcts, branchRow, c), branchPsia, 1e-4) << jcts.textMatrix(0, c);
      }
      EXPECT_NEAR(Cell(jcts, bendRow, c), branchPsia, 1e-4) << jcts.textMatrix(0, c);
    }
    EXPECT_GE(junctionColumns, 4);
    int pressureColumns = 0;
    for (const std::int16_t pipe : {loop.out, loop.back}) {
      const int row = RowOf(pipes, pipe);
      ASSERT_GT(row, 0) << pipe;
      for (int c = 1; c < pipes.cols(); ++c) {
        const std::string head = pipes.textMatrix(0, c);
        if (head.find("(psia)") != std::string::npos) {
          ++pressureColumns;
          EXPECT_NEAR(Cell(pipes, row, c), branchPsia, 1e-4) << "pipe " << pipe << ": " << head;
        } else if (head.find("(psid)") != std::string::npos || head.find("(gal/min)") != std::string::npos ||
                   head.find("(feet/sec)") != std::string::npos) {
          EXPECT_NEAR(Cell(pipes, row, c), 0.0, 1e-6) << "pipe " << pipe << ": " << head;
        }
      }
    }
    EXPECT_GE(pressureColumns, 4);
  }
}

}  // namespace
