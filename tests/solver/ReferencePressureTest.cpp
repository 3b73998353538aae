// The reference-pressure check: legs whose flow is solved for must reach a known pressure; the
// junctions to blame are listed with the side that lacks one.
#include "tests/solver/SteadyNetworkFixture.h"

#include "model/junctions/CJctFlowKnown.h"

namespace {

// Builds small networks and asks the solver whether each solved leg can reach a known pressure.
// Build must follow the last junction and pipe, because the check works on connections and legs
// found from the finished lists. The outcome is read from the return value, the shown flag, and
// either the batch message lines or the modal window.
class ReferencePressureTest : public SteadyNetworkFixture {
 protected:
  void TearDown() override {
    // Batch mode and the message lines are global; resetting them here also covers a test that
    // stops early.
    GLOBAL::BatchMode = false;
    SOLVMOD::ClearMessageLines();
    SteadyNetworkFixture::TearDown();
  }
  void Build() {
    SOLVMOD::SetConnectionIndexes(0, 0);
    SOLVMOD::SetModelStatus(true, false, true);
    SOLVMOD::SetLegTypesAndStatus(false);
  }
  // Position decides the side reported: junctions given 0 are listed as lacking a pressure
  // downstream, those given 1 upstream.
  CJctCommon& Flow(std::int16_t number, std::int16_t position) {
    CJctCommon& jct = Jct(kAssignedFlow, number);
    jct.TypedSlot<CJctFlowKnown>(kAssignedFlow)->SetPosition(position);
    return jct;
  }
};

TEST_F(ReferencePressureTest, NetworkFedOnlyByAssignedFlowsNamesThemWithTheirSides) {
  // In at 1, out at 4, through branches 2 and 3 with a loop between them.
  Flow(1, 0);
  Jct(kBranch, 2);
  Jct(kBranch, 3);
  Flow(4, 1);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 2, 3, 0.5, 120.0);
  Line(4, 3, 4, 0.5, 100.0);
  Build();
  GLOBAL::BatchMode = true;  // the list goes to the batch log instead of the window
  SOLVMOD::ClearMessageLines();
  bool shown = false;
  EXPECT_FALSE(SOLVMOD::CheckPressuresDefined(false, shown, false, false));
  // The empty first entry is the unused place 0 of the list. Branches 2 and 3 lack a pressure as
  // well, but only the assigned flows are named.
  EXPECT_EQ(SOLVMOD::BatchMessages, (std::vector<std::string>{"", "  - No reference pressure Downstream of junction 1",
                                                               "  - No reference pressure Upstream of junction 4"}));
}

TEST_F(ReferencePressureTest, AnyKnownPressureDefinesTheLegsItReaches) {
  Flow(1, 0);
  Jct(kBranch, 2);
  Pressure(3, 14.7);
  Flow(4, 1);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Line(3, 2, 4, 0.5, 100.0);
  Build();
  bool shown = false;
  // All three legs meet at branch 2, so the 14.7 at junction 3 also serves the legs to junctions 1
  // and 4.
  EXPECT_TRUE(SOLVMOD::CheckPressuresDefined(false, shown, false, false));
  EXPECT_FALSE(shown);
}

}  // namespace

#include "output/windows/UndefinedObjectsForm.h"
#include "platform/ui/Harness.h"

namespace {

TEST_F(ReferencePressureTest, WindowListsTheJunctionsAfterAStateChange) {
  ui::test::Harness h;
  Flow(1, 0);
  Jct(kBranch, 2);
  Flow(3, 1);
  Line(1, 1, 2, 0.5, 100.0);
  Line(2, 2, 3, 0.5, 100.0);
  Build();
  std::vector<std::string> rows;
  std::string message;
  // The handler has to be in place before the check opens the window. It copies the texts out,
  // then closes the window with OK so that the check can return.
  h.onModal<PressureNotDefinedForm>([&](PressureNotDefinedForm& f, ui::test::User& u) {
    message = f.LBL_Message.caption();
    const ui::FlexGrid& g = f.GRD_PressuresNotDefined;
    for (int r = 0; r < g.rows(); ++r) rows.push_back(g.textMatrix(r, 0) + "|" + g.textMatrix(r, 2));
    u.click(f.BTN_OK);
  });
  bool shown = false;
  EXPECT_FALSE(SOLVMOD::CheckPressuresDefined(false, shown, false, true));
  h.verifyAllConsumed();
  EXPECT_TRUE(shown);
  // Row 0 is the heading, and the side texts end in a space that belongs to the expected value.
  EXPECT_EQ(rows, (std::vector<std::string>{"Jct|Pressure Not\r\nDefined", "1|Downstream ", "3|Upstream "}));
  EXPECT_NE(message.find("has changed a junction state that has isolated part of the system."), std::string::npos);
}

}  // namespace
