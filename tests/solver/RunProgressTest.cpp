// The iteration history of a run: how records are kept and wrap, and the Iteration History
// window's table, clipboard text and file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "common/CommonMessages.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "solver/CLegObject.h"
#include "solver/HistoryForm.h"
#include "solver/IterateForm.h"
#include "solver/SOLVMOD.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

// Drives the solver's iteration history and automatic relaxation directly, without running a
// solution. Records live in a global list with HistoryIndex at the newest one; the Show functions
// add to it, and the history window reads it for its table, clipboard text and file. The fixture
// gives each test an empty, sized list with history keeping switched on. The tests also set leg,
// pipe, total and tolerance globals, so later tests rely on what is put back at the end.
class RunProgressTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    COMPDATA::SolutionControl = SolutionControlData{};
    COMPDATA::SolutionControl.KeepHistory = 1;
    SOLVMOD::IterationHistory.assign(static_cast<std::size_t>(SOLVMOD::kIterationHistorySize) + 1, {});
    SOLVMOD::HistoryIndex = 0;
  }
  void TearDown() override {
    SOLVMOD::IterationHistory.clear();
    SOLVMOD::HistoryIndex = 0;
    COMPDATA::SolutionControl = SolutionControlData{};
    ProjectFixture::TearDown();
  }
};

// The flow record is requested right after a pressure record with 7 and 2 filled in, so finding
// those numbers in it shows they were copied from the place before.
TEST_F(RunProgressTest, HistoryRecordsCopyTheFieldsTheirKindLeavesAndWrapAfterTheLast) {
  SOLVMOD::IterationHistoryRecord* p = SOLVMOD::NewHistoryRecord('P');
  ASSERT_NE(p, nullptr);
  p->PressureIterInPass = 7;
  p->EnergyIterInPass = 2;
  SOLVMOD::IterationHistoryRecord* f = SOLVMOD::NewHistoryRecord('F');
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(SOLVMOD::HistoryIndex, 2);
  EXPECT_EQ(f->Kind, 'F');
  EXPECT_EQ(f->PressureIterInPass, 7);  // a flow pass keeps the pressure iteration of its pass
  EXPECT_EQ(f->EnergyIterInPass, 2);

  // The newest record after the last place overwrites the first: the index runs 1 to 10000.
  SOLVMOD::HistoryIndex = SOLVMOD::kIterationHistorySize;
  SOLVMOD::IterationHistoryRecord* wrapped = SOLVMOD::NewHistoryRecord('T');
  EXPECT_EQ(SOLVMOD::HistoryIndex, 1);
  // The pointer comparison shows that place 1 itself is reused, not a new record appended to the
  // list.
  EXPECT_EQ(wrapped, &SOLVMOD::IterationHistory[1]);
  EXPECT_EQ(wrapped->PressureIterInPass, 0);  // nothing before place 1 to copy from

  // Without "Keep Iteration History", or outside a run, nothing is recorded.
  COMPDATA::SolutionControl.KeepHistory = 0;
  EXPECT_EQ(SOLVMOD::NewHistoryRecord('P'), nullptr);
  COMPDATA::SolutionControl.KeepHistory = 1;
  SOLVMOD::IterationHistory.clear();
  EXPECT_EQ(SOLVMOD::NewHistoryRecord('P'), nullptr);
  // Neither refused request moved the index, which still stands at 1 from the wrap.
  EXPECT_EQ(SOLVMOD::HistoryIndex, 1);
}

TEST_F(RunProgressTest, HistoryWindowShowsTheRecordsAndCopiesAndWritesThem) {
  // After the kind and flow count come the temperature counts, the pressure counts, the relative
  // change with its pipe and junction, then the absolute change with its pipe and junction. A -1
  // marks the place that does not apply: the second record has relative 7, -1 and absolute 8, -1,
  // shown as P7 and P8.
  SOLVMOD::IterationHistory[1] = {'P', 1, 0, 0, 3, 3, 2.5e-3f, -1, 14, 1.25f, -1, 12};
  SOLVMOD::IterationHistory[2] = {'F', 1, 0, 0, 3, 3, 4.0e-4f, 7, -1, 0.5f, 8, -1};
  SOLVMOD::IterationHistory[3] = {'T', 1, 4, 4, 3, 3, 0.0f, -1, 0, 0.0f, -1, 0};
  SOLVMOD::HistoryIndex = 3;

  ui::test::Harness h;
  const fs::path folder = fs::path(std::getenv("RUREVUV_HOME")) / "history-window";
  fs::create_directories(folder);
  const fs::path before = fs::current_path();
  // The window writes its file into the current directory, so the test moves to a folder of its
  // own, which must already exist.
  fs::current_path(folder);
  h.onModal<HistoryForm>([&](HistoryForm& form, ui::test::User& u) {
    const ui::FlexGrid& g = form.GRD_History;
    ASSERT_EQ(g.rows(), 4);
    struct Row {
      int row;
      const char* kind;
      const char* absChange;
      const char* absAt;
      const char* relAt;
    };
    // The table shows absolute before relative, the reverse of the record. In the first row the
    // absolute change 1.25 is at J12 and the relative one at J14.
    const Row rows[] = {{1, "Pressure", "1.250E+00", "J12", "J14"},
                        {2, "Flow", "5.000E-01", "P8", "P7"},
                        {3, "Temperature", "0.000E+00", "J0", "J0"}};
    for (const Row& r : rows) {
      EXPECT_EQ(g.textMatrix(r.row, 0), r.kind);
      EXPECT_EQ(g.textMatrix(r.row, 6), r.absChange);
      EXPECT_EQ(g.textMatrix(r.row, 8), r.absAt);
      EXPECT_EQ(g.textMatrix(r.row, 9), r.relAt);
    }
    EXPECT_EQ(g.textMatrix(3, 5), "4");

    u.click(form.BTN_Copy);
    const std::string text = h.clipboardText();
    EXPECT_EQ(text.substr(0, text.find("\r\n")),
              "Iteration Type\tFlow Iter. #\tPressure Iter. # (Total)\tPressure Iter. # (Local)\t"
              "Temperature Iter. # (Total)\tTemperature Iter. # (Local)\tMax Out of Abs. Tol. Value\t"
              "Max Out of Rel. Tol. Value\tOut of Abs. Tol. Pipe/Jct\tOut of Rel. Tol. Pipe/Jct");
    EXPECT_NE(text.find("\r\nFlow\t1\t3\t3\t0\t0\t5.000E-01\t4.000E-04\tP8\tP7"), std::string::npos);

    // The message box opens during the click, so the answer has to be arranged first.
    h.expectMessage("Iteration history sent to file 'HISTORY.TXT'.", ui::MsgOK);
    u.click(form.BTN_File);
    std::ifstream in(folder / "History.txt", std::ios::binary);
    std::ostringstream written;
    written << in.rdbuf();
    // Binary reading keeps the carriage returns, so this compares exact bytes: the file is the
    // clipboard text plus one more line end.
    EXPECT_EQ(written.str(), text + "\r\n");
    u.click(form.BTN_Close);
  });
  HistoryForm form(h);
  form.load();
  form.show(ui::Modal);
  // The current directory belongs to the whole process, and later tests would inherit the folder.
  fs::current_path(before);
  h.verifyAllConsumed();
}

// Each iteration goes into the history whether or not a window layer is there to show it, and
// only while the history is kept. A flow pass names its legs, and the history the numbers of
// their first pipes, whichever way the pipe runs in the leg.
TEST_F(RunProgressTest, IterationsAreRecordedWithOrWithoutAWindowLayer) {
  // Place 0 of the pipe list is unused, so pipes 7 and 8 stand at places 1 and 2.
  GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
  for (const std::int16_t number : {7, 8}) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::PipeList.back()->UpdateTagOnly(number);
  }
  GLOBAL::NumPipes = 2;
  SOLVMOD::ClearLegObjects();
  // Leg 1 holds place 2 reversed, which is pipe 8, and leg 2 holds place 1, which is pipe 7. Leg
  // numbers, list places and pipe numbers all differ, so mixing them up shows.
  for (const std::int16_t signedPipe : {-2, 1}) {
    SOLVMOD::Legs.push_back(std::make_unique<CLegObject>());
    SOLVMOD::Legs.back()->AddPipe(signedPipe, signedPipe);
  }
  SOLVMOD::NumLegs = 2;
  struct Case {
    bool windowLayer;
    std::int16_t keepHistory;
  } cases[] = {{false, 1}, {true, 1}, {false, 0}, {true, 0}};
  // Expected counts add the running totals set below: pressure iteration 3 on a total of 10 gives
  // 13, and flow pass 2 on a total of 4 gives 6 for every kind. The flow pass names leg 2 for the
  // absolute change and leg 1 for the relative one, hence pipes 7 and 8.
  struct Kind {
    char kind;
    bool (*show)();
    std::int32_t pressureIter, energyIter;
    std::int16_t maxAbsPipe, maxRelPipe;
  } kinds[] = {{'P', [] { return SOLVMOD::ShowPressureIteration(3, 2, 2.5f, 0, 0.125f, 0); }, 13, 0, -1, -1},
               {'F', [] { return SOLVMOD::ShowFlowPass(2, 2.5f, 2, 0.125f, 1); }, 10, 0, 7, 8},
               {'T', [] { return SOLVMOD::ShowEnergyIteration(5, 2, 2.5f, 0, 0.125f, 0); }, 10, 5, -1, -1}};
  SOLVMOD::TotalPressureIterations = 10;
  SOLVMOD::TotalFlowIterations = 4;
  for (const Case& c : cases) {
    // The harness exists only inside a case that wants a window layer and is gone before the next
    // case starts.
    std::optional<ui::test::Harness> h;
    if (c.windowLayer) h.emplace();
    COMPDATA::SolutionControl.KeepHistory = c.keepHistory;
    for (const Kind& k : kinds) {
      SCOPED_TRACE(testing::Message() << k.kind << ", window layer " << c.windowLayer << ", history "
                                      << c.keepHistory);
      // Starting again from an empty place 1 keeps the previous kind's counts from being carried
      // into this record.
      SOLVMOD::HistoryIndex = 0;
      SOLVMOD::IterationHistory[1] = {};
      EXPECT_FALSE(k.show());
      const SOLVMOD::IterationHistoryRecord& r = SOLVMOD::IterationHistory[1];
      if (c.keepHistory == 0) {
        EXPECT_EQ(SOLVMOD::HistoryIndex, 0);
        EXPECT_EQ(r.Kind, SOLVMOD::IterationHistoryRecord{}.Kind);
        continue;
      }
      EXPECT_EQ(SOLVMOD::HistoryIndex, 1);
      EXPECT_EQ(r.Kind, k.kind);
      EXPECT_EQ(r.PressureIter, k.pressureIter);
      EXPECT_EQ(r.EnergyIter, k.energyIter);
      EXPECT_EQ(r.FlowIter, 6);
      EXPECT_EQ(r.MaxAbsChange, 2.5f);
      EXPECT_EQ(r.MaxRelChange, 0.125f);
      EXPECT_EQ(r.MaxAbsPipe, k.maxAbsPipe);
      EXPECT_EQ(r.MaxRelPipe, k.maxRelPipe);
    }
  }
  // A leg outside the list, or one without a pipe, names no pipe.
  SOLVMOD::Legs.push_back(std::make_unique<CLegObject>());
  SOLVMOD::NumLegs = 3;
  COMPDATA::SolutionControl.KeepHistory = 1;
  SOLVMOD::HistoryIndex = 0;
  // Leg 3 exists but has no pipe, and leg 4 is beyond the count of 3; both must give 0 without
  // reading a pipe.
  EXPECT_FALSE(SOLVMOD::ShowFlowPass(1, 2.5f, 3, 0.125f, 4));
  EXPECT_EQ(SOLVMOD::IterationHistory[1].MaxAbsPipe, 0);
  EXPECT_EQ(SOLVMOD::IterationHistory[1].MaxRelPipe, 0);
  SOLVMOD::ClearLegObjects();
  SOLVMOD::TotalPressureIterations = 0;
  SOLVMOD::TotalFlowIterations = 0;
  SOLVMOD::ResetProgressDisplay();
}

// A stalled flow iteration lowers the relaxation one step at a time down to 0.001, tightens the
// relative flow tolerance to a hundredth of it and shows both in the Solution Progress window.
TEST_F(RunProgressTest, StalledFlowLowersTheRelaxationAndTheRelativeTolerance) {
  ui::test::Harness h;
  IterateForm form(h);
  form.load();
  // The solver now holds a pointer to a local window, so it must be cleared before this test
  // returns.
  SOLVMOD::ProgressForm = &form;
  SOLVMOD::ProgressMessages.assign(1, std::string());
  SolutionControlData& control = COMPDATA::SolutionControl;
  control.AutoDetect = 0;
  control.FlowTolType = 1;
  control.RelaxationType = 0;
  COMPDATA::InputPrefs.FlowRateType = 1;
  SOLVMOD::FlowRelaxation = 1.0f;
  SOLVMOD::FlowRelTolerance = 0.0003f;
  SOLVMOD::LoweredFlowRelTolerance = -1.0f;
  // With the best changes this large, the first call counts as an improvement; repeating the same
  // numbers afterwards never does.
  SOLVMOD::BestFlowAbsChange = SOLVMOD::BestFlowRelChange = 1e30f;
  SOLVMOD::IterationsWithoutImprovement = 0;

  // The first pass improves on the best so far: nothing is lowered.
  SOLVMOD::LowerRelaxationAutomatically(2.0f, 0.5f, true);
  EXPECT_EQ(SOLVMOD::FlowRelaxation, 1.0f);
  // The tolerance falls only when a hundredth of the relaxation is below it. At 0.05 that is
  // 0.0005, so 0.0003 stays; at 0.01 it is 0.0001, which replaces it. The repeated last row shows
  // that the relaxation stops at 0.001.
  struct Step {
    float relaxation;
    float tolerance;
  } steps[] = {{0.1f, 0.0003f}, {0.05f, 0.0003f}, {0.01f, 0.0001f}, {0.005f, 0.00005f}, {0.001f, 0.00001f},
               {0.001f, 0.00001f}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.relaxation);
    SOLVMOD::LowerRelaxationAutomatically(2.0f, 0.5f, true);  // no improvement: one step down
    EXPECT_EQ(SOLVMOD::FlowRelaxation, step.relaxation);
    EXPECT_FLOAT_EQ(SOLVMOD::FlowRelTolerance, step.tolerance);
  }
  EXPECT_EQ(form.LBL_Relaxation.caption(), "Automatic: Flow rate relaxation lowered to 0.001");
  EXPECT_FLOAT_EQ(SOLVMOD::LoweredFlowRelTolerance, 0.00001f);
  // Only a step that lowers the tolerance adds a line, so six stalled calls leave three messages
  // after the empty place 0.
  EXPECT_EQ(SOLVMOD::ProgressMessages,
            (std::vector<std::string>{
                "", "Relative flow tolerance lowered to 1.0E-04 because relaxation was reduced automatically.",
                "Relative flow tolerance lowered to 5.0E-05 because relaxation was reduced automatically.",
                "Relative flow tolerance lowered to 1.0E-05 because relaxation was reduced automatically."}));
  const std::string flow = form.LBL_Flow.caption();
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the caption and leaves the rest open.
  EXPECT_EQ(flow.rfind("Mass Flow Rate: 1.0E-05 Relative Change\n               Not used (Absolute Change ", 0), 0u)
      << flow;
  SOLVMOD::ProgressForm = nullptr;
  SOLVMOD::FlowRelaxation = 1.0f;
  SOLVMOD::LoweredFlowRelTolerance = -1.0f;
  COMPDATA::InputPrefs = InputPrefsData{};
}

}  // namespace
