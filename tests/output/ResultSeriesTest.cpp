// The output steps a series visits and the extremes of a series with the time of the first step
// at which each occurs.
#include "tests/output/ResultsFixture.h"

#include "output/values/SOLVMOD_Results.h"
#include "output/windows/OutputForm.h"
#include "platform/ui/Harness.h"

#include <memory>

namespace {

class ResultSeriesTest : public ResultsFixture {
 protected:
  void SetUp() override {
    ResultsFixture::SetUp();
    COMPDATA::OutputControl = OutputControlData{};
    COMPDATA::OutputControl.TimeUnits = "seconds";
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::TransientControl.TimeStepSec = 2.0f;
    COMPDATA::TransientControl.TotalSteps = 20;
    COMPDATA::TransientControl.Frequency = 5;
    form = std::make_unique<OutputForm>(h);
    form->load();
  }
  void TearDown() override {
    form.reset();
    COMPDATA::TransientControl = TransientControlData{};
    COMPDATA::OutputControl = OutputControlData{};
    ResultsFixture::TearDown();
  }
  ui::test::Harness h;
  std::unique_ptr<OutputForm> form;
};

TEST_F(ResultSeriesTest, StepsFromFirstToLastByTheOutputFrequency) {
  EXPECT_EQ(SOLVMOD::GetOutputSteps(-1, -1), (std::vector<std::int32_t>{0, 5, 10, 15, 20}));
  EXPECT_EQ(SOLVMOD::GetOutputSteps(10, 3), (std::vector<std::int32_t>{10}));  // last before first
  COMPDATA::TransientControl.Frequency = -5;
  EXPECT_EQ(SOLVMOD::GetOutputSteps(20, 5), (std::vector<std::int32_t>{20, 15, 10, 5}));
}

TEST_F(ResultSeriesTest, ExtremesNameTheFirstStepAtWhichTheyOccur) {
  // Two objects over steps 0, 5, 10 (times 0, 10, 20 s).
  SOLVMOD::ResultSeries series;
  series.Steps = {0, 5, 10};
  series.Values = {{0, 3.0, 1.0}, {0, 7.0, -2.0}, {0, 7.0, 4.0}};
  double high = 0.0;
  double low = 0.0;
  std::string highTime;
  std::string lowTime;
  SOLVMOD::FindSeriesExtremes(series, 2, 1, high, low, highTime, lowTime);
  EXPECT_EQ(high, 7.0);
  EXPECT_EQ(highTime, "10");  // the earlier of the two equal highs
  EXPECT_EQ(low, 3.0);
  EXPECT_EQ(lowTime, "0");
  GLOBAL::NumPipes = 2;  // every object of the pipe kind
  SOLVMOD::FindSeriesExtremes(series, 2, 0, high, low, highTime, lowTime);
  EXPECT_EQ(high, 7.0);
  EXPECT_EQ(low, -2.0);
  EXPECT_EQ(lowTime, "10");
  GLOBAL::NumPipes = 0;
  // One step: both extremes are its value, at the time of step 0.
  series.Steps = {5};
  series.Values = {{0, 9.0}};
  SOLVMOD::FindSeriesExtremes(series, 2, 1, high, low, highTime, lowTime);
  EXPECT_EQ(high, 9.0);
  EXPECT_EQ(low, 9.0);
  EXPECT_EQ(highTime, "0");
  EXPECT_EQ(SOLVMOD::WarningTimeSuffix("10"), " (10 seconds)");
}

}  // namespace
