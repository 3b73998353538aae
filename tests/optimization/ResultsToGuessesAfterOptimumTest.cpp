// Edit > Transfer Results to Initial Guesses after a discrete optimization of the saved two-loop
// model: the choices that name the calculated results make the run's flows the pipes' initial
// guesses, as the plain transfer of a run without optimization does.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/windows/GeneralOptionsForm.h"
#include "tests/optimization/SavedModelRun.h"

namespace {

class ResultsToGuessesAfterOptimumTest : public SavedModelRun {
 protected:
  ResultsToGuessesAfterOptimumTest() : SavedModelRun({"Two Loop.qrl", "TwoLoopPipe.dat", "TwoLoopPrices.cst"}, 8) {}

  std::vector<double> Guesses() const {
    std::vector<double> flows;
    for (std::int16_t p = 1; p <= 8; ++p) flows.push_back(Pipe(p).InitialFlow);
    return flows;
  }
};

TEST_F(ResultsToGuessesAfterOptimumTest, ChoicesWithTheCalculatedResultsSetTheInitialFlows) {
  struct Case {
    int option;
    const char* caption;
  };
  const Case cases[] = {{0, "&Both Optimized Pipe Sizes and Calculated Results"}, {2, "&Calculated Results only"}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    if (!first && !GLOBAL::DataSaved) h_.expectMessage(ui::test::StartsWith("Save changes to "), ui::MsgNo);
    Open("Two Loop.qrl", first);
    first = false;
    Run("Discrete Optimum Obtained");
    const std::vector<double> before = Guesses();
    h_.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f, ui::test::User& u) {
      EXPECT_EQ(f.caption(), "Transfer Results Options");
      EXPECT_EQ(f.OPT_GeneralOptions[c.option].caption(), c.caption);
      u.click(f.OPT_GeneralOptions[c.option]);
      u.click(f.BTN_OK);
    });
    main_->Dispatch(1115);
    h_.verifyAllConsumed();
    const std::vector<double> transferred = Guesses();
    // What the results give as guesses, in the same units.
    SOLVMOD::SetInitialGuessesFromResults(true);
    const std::vector<double> fromResults = Guesses();
    ASSERT_NE(before, fromResults) << "the run's flows are the guesses already";
    for (std::size_t i = 0; i < fromResults.size(); ++i)
      EXPECT_NEAR(transferred[i], fromResults[i], 1e-9 + 1e-6 * std::abs(fromResults[i])) << "pipe " << i + 1;
  }
}

}  // namespace
