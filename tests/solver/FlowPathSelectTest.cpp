// Select Flow Path: the selection grows along the chain of legs through junctions where two legs
// meet, and stops at branching points and pressure boundaries; the mode chooses what is marked.
#include "tests/solver/NetworkFixture.h"

#include <algorithm>

namespace {

class FlowPathSelectTest : public NetworkFixture {
 protected:
  void TearDown() override {
    GLOBAL::SelectedPipes.assign(1, 0);
    GLOBAL::NumSelectedPipes = 0;
    GLOBAL::SelectedJcts.assign(1, 0);
    GLOBAL::NumSelectedJcts = 0;
    COMPDATA::OutputControl.ResultsLoaded = false;
    NetworkFixture::TearDown();
  }

  // Tank 1 - P1 - branch 2 - P2 - bend 3 - P3 - bend 4 - P4 - branch 5 - P5 - tank 6; the
  // branches also feed tanks 7 and 8 through P6 and P7.
  void LineBetweenBranches() {
    Jct(kAssignedPressure, 1);
    Jct(kBranch, 2);
    Jct(kElbow, 3);
    Jct(kElbow, 4);
    Jct(kBranch, 5);
    Jct(kAssignedPressure, 6);
    Jct(kAssignedPressure, 7);
    Jct(kAssignedPressure, 8);
    Pipe(1, 1, 2);
    Pipe(2, 2, 3);
    Pipe(3, 3, 4);
    Pipe(4, 4, 5);
    Pipe(5, 5, 6);
    Pipe(6, 2, 7);
    Pipe(7, 5, 8);
  }

  static void SelectPipe(std::int16_t number) {
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      if (PipeAt(p).Number() == number) PipeAt(p).Selected = true;
    }
    WORKMOD::SelectAllShownObjects();
  }

  // Numbers of the selected pipes and junctions, ascending.
  static std::vector<std::int16_t> SelectedPipeNumbers() {
    std::vector<std::int16_t> numbers;
    for (std::int16_t i = 1; i <= GLOBAL::NumSelectedPipes; ++i) numbers.push_back(PipeAt(GLOBAL::SelectedPipes[i]).Number());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
  static std::vector<std::int16_t> SelectedJctNumbers() {
    std::vector<std::int16_t> numbers;
    for (std::int16_t i = 1; i <= GLOBAL::NumSelectedJcts; ++i) numbers.push_back(JctAt(GLOBAL::SelectedJcts[i]).Number());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
};

TEST_F(FlowPathSelectTest, EachModeMarksItsPartOfTheLineBetweenTwoBranches) {
  struct Case {
    std::int16_t mode;
    std::vector<std::int16_t> pipes;
    std::vector<std::int16_t> jcts;
  };
  const std::vector<Case> cases = {
      {0, {2, 3, 4}, {3, 4}},
      {1, {2, 3, 4}, {}},
      {2, {}, {3, 4}},
      {3, {2, 3, 4}, {2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    TearDown();
    SetUp();
    LineBetweenBranches();
    SelectPipe(3);
    SOLVMOD::SelectFlowPath(c.mode);
    EXPECT_EQ(SelectedPipeNumbers(), c.pipes);
    EXPECT_EQ(SelectedJctNumbers(), c.jcts);
  }
}

TEST_F(FlowPathSelectTest, PathRunsThroughTwoLegJunctionsAndStopsAtAPressureBoundary) {
  // Branch 2 feeds tanks 7 and 8 and, through P2 and bend 3, the assigned pressure 4 with a
  // second pipe P3 on to bend 5 and tank 6. The path from P2 stops at the assigned pressure.
  Jct(kAssignedPressure, 1);
  Jct(kBranch, 2);
  Jct(kElbow, 3);
  Jct(kAssignedPressure, 4);
  Jct(kElbow, 5);
  Jct(kAssignedPressure, 6);
  Jct(kAssignedPressure, 7);
  Pipe(1, 1, 2);
  Pipe(2, 2, 3);
  Pipe(6, 3, 4);
  Pipe(3, 4, 5);
  Pipe(4, 5, 6);
  Pipe(5, 2, 7);
  SelectPipe(2);
  SOLVMOD::SelectFlowPath(0);
  EXPECT_EQ(SelectedPipeNumbers(), (std::vector<std::int16_t>{2, 6}));
  EXPECT_EQ(SelectedJctNumbers(), (std::vector<std::int16_t>{3}));
}

TEST_F(FlowPathSelectTest, SelectedBranchTakesEveryLegAtItWithTheirPaths) {
  LineBetweenBranches();
  JctAt(2).Selected = true;
  WORKMOD::SelectAllShownObjects();
  SOLVMOD::SelectFlowPath(0);
  EXPECT_EQ(SelectedPipeNumbers(), (std::vector<std::int16_t>{1, 2, 3, 4, 6}));
  EXPECT_EQ(SelectedJctNumbers(), (std::vector<std::int16_t>{2, 3, 4}));
}

TEST_F(FlowPathSelectTest, EmptySelectionChangesNothingAndShownStatesSurvive) {
  LineBetweenBranches();
  SOLVMOD::SelectFlowPath(0);
  EXPECT_EQ(SOLVMOD::NumLegs, 0);  // nothing was rebuilt
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 0);

  // With results shown, a check valve's state is the same after the command.
  CJctCommon& check = Jct(kCheckValve, 9);
  Jct(kAssignedPressure, 10);
  Pipe(8, 6, 9);
  Pipe(9, 9, 10);
  check.PutJctState(1);
  COMPDATA::OutputControl.ResultsLoaded = true;
  SelectPipe(8);
  SOLVMOD::SelectFlowPath(3);
  EXPECT_EQ(check.GetJctState(), 1);
  EXPECT_GT(SOLVMOD::NumLegs, 0);
}

}  // namespace
