// Pump and valve warnings of a steady run: runout and reverse flow of a solved pump line, pumps
// that are never checked, the solver's valve messages and the control valve lines by valve type
// and failure state, each with the warning level it leaves.
#include "tests/output/OutputValuesFixture.h"

#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctControlValve.h"
#include "output/values/SOLVMOD_Output.h"
#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <memory>

namespace {

// Writes pump and valve warnings into the general warnings list of a loaded output form, then
// checks the text and the warning level left on that form. The pump test draws on a solved line
// and then alters flow, units and configuration in place. The valve tests use unsolved networks
// and set the messages or valve states by hand. List, level and run warnings outlast a single
// write, so cases that share a test reset the form between writes.
class PumpValveWarningsTest : public OutputValuesFixture {
 protected:
  void SetUp() override {
    OutputValuesFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    // The form goes first, while the harness and the model data it was loaded with still exist.
    form.reset();
    SOLVMOD::ClearRunWarnings();
    COMPDATA::OutputControl = OutputControlData{};
    OutputValuesFixture::TearDown();
  }
  std::vector<std::string> Warnings() const {
    std::vector<std::string> lines;
    for (int i = 0; i < form->LST_GeneralWarnings.listCount(); ++i) lines.push_back(form->LST_GeneralWarnings.list(i));
    return lines;
  }
  // Clears the list and the level together, but not the run warnings held by SOLVMOD, which the
  // next write puts out again.
  void Reset() {
    form->LST_GeneralWarnings.clear();
    form->ClearWarningLevel();
  }

  // Declared before the form built on it, so that it is destroyed after the form.
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(PumpValveWarningsTest, PumpRunoutAndReverseFlow) {
  const std::int16_t pump = SolvedPumpLine();
  SOLVMOD::SortPipesAndJunctionsByNumber();
  CJctCommon& jct = JctAt(pump);
  CPumpConfiguration& config = *jct.TypedSlot<CJctPump>(17)->PumpConfig(1);
  // Balances pump rise against friction: 80 = (0.01 + R) m^2, where 80 is what remains of the 100
  // psid shutoff rise after the net pressure difference.
  const double m = std::sqrt(80.0 / (0.01 + HandResistance(0.02, 0.5, 1000.0)));
  config.RunoutFlowType = 1;
  config.RunoutFlowUnits = "lbm/sec";
  const std::string runout = "***WARNING*** Junction 2 Exceeded Runout Flow Rate of ";
  struct Case {
    double runoutFlow;
    bool warns;
  };
  // A limit of 0.9 m lies below the solved flow and must warn; 1.1 m lies above it and must stay
  // silent with level 0.
  for (const Case& c : {Case{m * 0.9, true}, Case{m * 1.1, false}}) {
    Reset();
    config.RunoutFlow = static_cast<float>(c.runoutFlow);
    SOLVMOD::WritePumpWarnings();
    const std::vector<std::string> lines = Warnings();
    ASSERT_EQ(lines.size(), c.warns ? 1u : 0u) << c.runoutFlow;
    if (c.warns) {
      EXPECT_EQ(lines[0].rfind(runout, 0), 0u);
      // stod stops at the blank before the unit, so only the number is compared, with a relative
      // margin of 1e-3 for its printed rounding.
      EXPECT_NEAR(std::stod(lines[0].substr(runout.size())), c.runoutFlow, c.runoutFlow * 1e-3);
      EXPECT_EQ(lines[0].substr(lines[0].size() - 8), " lbm/sec");
    }
    EXPECT_EQ(form->WarningLevel(), c.warns ? 3 : 0);
  }

  // Flow backwards through the pump: a critical warning.
  config.RunoutFlowUnits = "None";
  // Overwrites the solved result without solving again; the negative flow also stays in place for
  // the loop below.
  PipeAt(1).OutputFlowPipe = -1.0;
  Reset();
  SOLVMOD::WritePumpWarnings();
  EXPECT_EQ(Warnings(), std::vector<std::string>{
                            "***CRITICAL WARNING*** Junction 2 Had Reverse Flow - Pump Head Could Not Be Predicted"});
  EXPECT_EQ(form->WarningLevel(), 4);

  // A pump turned off, or without a configuration, is not checked for runout or reverse flow.
  for (const bool off : {true, false}) {
    Reset();
    jct.SetSpecialCondition(off ? 1 : 0);
    // Each pass disables the check by one means only: first condition 1 with configuration 1, then
    // condition 0 with configuration 0. Pipe 1 still carries -1, so a pump that was checked would
    // add the reverse flow line.
    jct.TypedSlot<CJctPump>(17)->CurrentConfig = off ? 1 : 0;
    SOLVMOD::WritePumpWarnings();
    EXPECT_TRUE(Warnings().empty()) << off;
  }
}

TEST_F(PumpValveWarningsTest, ValveMessagesRaiseTheirLevel) {
  Pressure(1, 30.0);
  Pressure(2, 14.7);
  Line(1, 1, 2, 1.0, 100.0);
  SOLVMOD::SortPipesAndJunctionsByNumber();
  SOLVMOD::ClearRunWarnings();
  SOLVMOD::AddRunWarning("Relief valve opened at Junction 4");
  SOLVMOD::WriteValveWarnings();
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Relief valve opened at Junction 4"});
  EXPECT_EQ(form->WarningLevel(), 1);
  SOLVMOD::AddRunWarning("***WARNING*** Relief valve cycles at Junction 4");
  Reset();
  SOLVMOD::WriteValveWarnings();
  // Both messages appear because the first is still stored, and the level follows the more severe
  // one.
  EXPECT_EQ(Warnings().size(), 2u);
  EXPECT_EQ(form->WarningLevel(), 3);
}

// 30 psia -> pipe 1 -> control valve 2 "Feed" -> pipe 2 -> 14.7 psia, not solved: no flow, so no
// pressure figures.
TEST_F(PumpValveWarningsTest, ControlValveLinesByTypeAndState) {
  Pressure(1, 30.0);
  CJctCommon& jct = Jct(9, 2);
  jct.SetName("Feed");
  Pressure(3, 14.7);
  Line(1, 1, 2, 1.0, 100.0);
  Line(2, 2, 3, 1.0, 100.0);
  SOLVMOD::SortPipesAndJunctionsByNumber();
  CJctControlValve& valve = *jct.TypedSlot<CJctControlValve>(9);
  struct Case {
    std::int16_t type;
    bool failed;
    std::int16_t state;
    std::string line;
    std::int16_t level;
  };
  const Case cases[] = {
      {0, true, 0, "***WARNING*** PRV could not control pressure at Junction 2 (Feed)", 3},
      {2, true, 0, "***WARNING*** FCV could not control flow at Junction 2 (Feed)", 3},
      {0, false, 1,
       "***CRITICAL WARNING*** PRV could not control pressure at Junction 2 (Feed) - Pressure was added to achieve "
       "control pressure. See Valve Summary for more information.",
       4},
      {1, false, 4,
       "***CRITICAL WARNING*** PSV could not control pressure at Junction 2 (Feed) - Pressure was added to achieve "
       "control pressure. See Valve Summary for more information.",
       4},
      {1, false, 2,
       "***CRITICAL WARNING*** PSV could not control pressure at Junction 2 - Reverse flow through valve. See Valve "
       "Summary for more information.",
       4},
      {1, false, 1, "", 4},  // no line for this state, the level still critical
  };
  for (const Case& c : cases) {
    Reset();
    valve.ValveType = c.type;
    valve.SetValveFailed(c.failed);
    // Every case sets exactly one of the two flags, so a row with failed false stands for added
    // pressure.
    valve.ValveAddedPressure = !c.failed;
    valve.SolverFailureState = c.state;
    SOLVMOD::WriteValveWarnings();
    // An empty expected text means no list entry at all, not one blank entry.
    EXPECT_EQ(Warnings(), c.line.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.line})
        << c.type << " " << c.state;
    EXPECT_EQ(form->WarningLevel(), c.level) << c.type << " " << c.state;
  }
}

}  // namespace
