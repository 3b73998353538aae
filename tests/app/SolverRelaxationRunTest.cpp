// The relaxation of the steady solver as the engineer meets it: a shipped example opened with
// File > Open, the Solution Control window set through its controls, Analysis > Run Model, and
// the Solution Progress window and the iteration history it keeps read while it is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "solver/SolutionControlForm.h"
#include "tests/support/RunningProgramFixture.h"

namespace {

class SolverRelaxationRunTest : public RunningProgramFixture {
 protected:
  SolverRelaxationRunTest() : RunningProgramFixture("solver-relaxation") {}

  // What the run left in the progress window and the solver while the window was up.
  struct Seen {
    std::string caption;
    std::string relaxation;
    std::string messages;
    float flowRelaxation = 0.0f;
    float pressureRelaxation = 0.0f;
    float loweredFlowRelaxation = 0.0f;
    bool userRelaxation = false;
    std::vector<SOLVMOD::IterationHistoryRecord> history;
  };

  // Solution Control opened from the Analysis menu: the history kept, then whatever else the
  // case sets, then OK.
  void SetSolutionControl(const std::function<void(SolutionControlForm&, ui::test::User&)>& more) {
    h.onModal<SolutionControlForm>([&](SolutionControlForm& f, ui::test::User& u) {
      u.selectTab(f.SSTab, 1);
      if (f.CHK_KeepHistory.value() != 1) u.click(f.CHK_KeepHistory);
      if (more) more(f, u);
      u.click(f.BTN_OK);
      // A question on leaving a field takes the first click.
      if (f.visible()) u.click(f.BTN_OK);
    });
    main->Dispatch(1301);
    h.verifyAllConsumed();
    ASSERT_NE(COMPDATA::SolutionControl.KeepHistory, 0);
  }

  Seen Run() {
    Seen seen;
    h.onModal<IterateForm>([&](IterateForm& f, ui::test::User& u) {
      seen.caption = f.caption();
      seen.relaxation = f.LBL_Relaxation.caption();
      for (int i = 0; i < f.LST_Message.listCount(); ++i) seen.messages += f.LST_Message.list(i) + "\n";
      seen.flowRelaxation = SOLVMOD::FlowRelaxation;
      seen.pressureRelaxation = SOLVMOD::PressureRelaxation;
      seen.loweredFlowRelaxation = SOLVMOD::LoweredFlowRelaxation;
      seen.userRelaxation = SOLVMOD::UserRelaxation;
      const std::int32_t n = std::min<std::int32_t>(SOLVMOD::HistoryIndex, SOLVMOD::kIterationHistorySize);
      for (std::int32_t i = 1; i <= n && static_cast<std::size_t>(i) < SOLVMOD::IterationHistory.size(); ++i)
        seen.history.push_back(SOLVMOD::IterationHistory[static_cast<std::size_t>(i)]);
      u.click(f.BTN_ViewOutput);
    });
    main->Dispatch(1305);
    h.verifyAllConsumed();
    return seen;
  }

  // The ratio of the last two pressure changes of each flow pass that took at least four
  // pressure iterations: a pressure loop that moves by w_p of a Newton correction settles by
  // 1 - w_p per iteration.
  static std::vector<double> SettlingRatios(const Seen& seen, std::string& listing) {
    std::map<std::int32_t, std::vector<float>> changes;
    std::ostringstream out;
    for (const auto& r : seen.history) {
      out << r.Kind << " F" << r.FlowIter << " P" << r.PressureIter << "/" << r.PressureIterInPass << " abs "
          << r.MaxAbsChange << " rel " << r.MaxRelChange << "\n";
      if (r.Kind == 'P') changes[r.FlowIter].push_back(r.MaxAbsChange);
    }
    listing = out.str();
    std::vector<double> ratios;
    for (const auto& [pass, list] : changes) {
      if (list.size() < 4 || list[list.size() - 2] <= 0.0f) continue;
      ratios.push_back(static_cast<double>(list.back()) / static_cast<double>(list[list.size() - 2]));
    }
    return ratios;
  }
};

// With the default automatic relaxation each example starts with its flow relaxation (1 without
// pumps, 0.2 with a pump on its curve) and moves the pressures by half their correction with the
// flows held, so its pressure loops settle by half an iteration; the window says "Automatic".
TEST_F(SolverRelaxationRunTest, AutomaticRelaxationOfEachExample) {
  struct Case {
    const char* model;
    float flow;
  };
  for (const Case& c : {Case{"Gravity Fed Network.qrl", 1.0f}, Case{"Pumped Loop With Valves.qrl", 0.2f}}) {
    SCOPED_TRACE(c.model);
    OpenShippedExample(c.model);
    SetSolutionControl(nullptr);
    const Seen seen = Run();
    EXPECT_EQ(seen.caption, "Converged") << seen.messages;
    EXPECT_FALSE(seen.userRelaxation);
    EXPECT_EQ(seen.pressureRelaxation, 0.5f);
    if (seen.loweredFlowRelaxation > 0.0f) {
      EXPECT_EQ(seen.relaxation.rfind("Automatic: Flow rate relaxation lowered to ", 0), 0u) << seen.relaxation;
    } else {
      EXPECT_EQ(seen.relaxation, "Automatic");
      EXPECT_EQ(seen.flowRelaxation, c.flow);
    }
    std::string listing;
    const std::vector<double> ratios = SettlingRatios(seen, listing);
    // A single loop has no junction equations, hence no pressure loop.
    if (c.flow == 1.0f) {
      EXPECT_FALSE(ratios.empty()) << listing;
    }
    for (double ratio : ratios) EXPECT_NEAR(ratio, 0.5, 0.1) << listing;
  }
}

// A fixed relaxation typed into Solution Control: the progress window names both factors and
// the pressure loops settle by 1 - w_p; the choice stays through a save and a reopen.
TEST_F(SolverRelaxationRunTest, FixedRelaxationChosenInSolutionControl) {
  OpenShippedExample("Gravity Fed Network.qrl");
  SetSolutionControl([this](SolutionControlForm& f, ui::test::User& u) {
    u.click(f.OPT_Relax[1]);
    u.type(f.TXT_FlowRelaxation, "0.5");
    u.type(f.TXT_PressureRelaxation, "0.25");
    h.expectMessage(ui::test::StartsWith("The Pressure Relaxation of 0.25 is not equal to either"), ui::MsgYes);
  });
  ASSERT_EQ(COMPDATA::SolutionControl.RelaxationType, 1);
  Seen seen = Run();
  EXPECT_EQ(seen.caption, "Converged") << seen.messages;
  EXPECT_TRUE(seen.userRelaxation);
  EXPECT_EQ(seen.relaxation, "Flow Rate = 0.5, Pressure = 0.25");
  std::string listing;
  std::vector<double> ratios = SettlingRatios(seen, listing);
  ASSERT_FALSE(ratios.empty()) << listing;
  for (double ratio : ratios) EXPECT_NEAR(ratio, 0.75, 0.1) << listing;

  const std::string file = (scratch / "Fixed Relaxation.qrl").string();
  h.onFileDialog(ui::SaveDialog).returns(file);
  main->Dispatch(1005);
  h.verifyAllConsumed();
  h.onFileDialog(ui::OpenDialog).returns(file);
  main->Dispatch(1002);
  h.verifyAllConsumed();
  EXPECT_EQ(COMPDATA::SolutionControl.RelaxationType, 1);
  EXPECT_EQ(COMPDATA::SolutionControl.FlowRelaxation, 0.5f);
  EXPECT_EQ(COMPDATA::SolutionControl.PresRelaxation, 0.25f);
  seen = Run();
  EXPECT_EQ(seen.relaxation, "Flow Rate = 0.5, Pressure = 0.25");
}

}  // namespace
