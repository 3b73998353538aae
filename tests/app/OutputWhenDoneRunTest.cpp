// Output asked for when a run is done: "Reducing Valve Line.qrl" (saved by the program) opened,
// "Send Output to File When Done" ticked in Output Control, and run. The progress window moves on
// to View Output by itself a few seconds after the run converged, and the text report goes to
// its file, without the user pressing anything.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "model/COMPDATA.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Harness.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/RunningProgramFixture.h"


namespace {

class OutputWhenDoneRunTest : public RunningProgramFixture {
 protected:
  OutputWhenDoneRunTest() : RunningProgramFixture("output-when-done") {}
  void TearDown() override {
    COMPDATA::OutputControl.OutputToFile = 0;
    RunningProgramFixture::TearDown();
  }
};

TEST_F(OutputWhenDoneRunTest, ProgressWindowShowsAndSendsTheOutputByItself) {
  OpenFixtureModel("output", "Reducing Valve Line.qrl");

  h.onModal<OutputPreferenceForm>([](OutputPreferenceForm& f, ui::test::User& u) {
    u.selectTab(f.TAB_Output, 2);
    if (f.CHK_OutputToFile.value() == 0) u.click(f.CHK_OutputToFile);
    u.click(f.BTN_OK);
  });
  main->Dispatch(1302);
  h.verifyAllConsumed();

  bool timed = false;
  h.onModal<IterateForm>([&](IterateForm& f, ui::test::User&) {
    EXPECT_EQ(f.caption(), "Converged");
    timed = f.TIM_Auto.enabled();
    // The user waits: the window goes on to the output on its own.
    h.advance(std::chrono::seconds(6));
    EXPECT_FALSE(f.visible());
  });
  h.expectMessage(ui::test::StartsWith("Output sent to file "), ui::MsgOK);
  main->Dispatch(1305);
  h.verifyAllConsumed();
  ASSERT_EQ(SOLVMOD::RunStatus, 0) << SOLVMOD::GetRunStatusText();
  EXPECT_TRUE(timed);
  EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  EXPECT_NE(main->OutputWindow(), nullptr);
}

}  // namespace
