// A shipped example run as a user runs it: the trace of every leg construction at trace level 7,
// and the result windows after an edit has cleared the results of a run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/pipes/CPipe.h"
#include "output/graphs/GraphDataForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

class ClearingAndLegTraceTest : public RunningProgramFixture {
 protected:
  ClearingAndLegTraceTest() : RunningProgramFixture("clearing-and-leg-trace") {}

  void OpenGravityExample() {
    const fs::path copy = scratch / "Gravity Fed Network.qrl";
    fs::copy_file(DIALOG::ExampleModelsFolder() / copy.filename(), copy, fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    h.verifyAllConsumed();
    ASSERT_EQ(GLOBAL::NumPipes, 3);
  }
  // Pipe 1's friction typed anew in its window; its OK clears the run's results.
  void EditPipeOne(const std::string& friction) {
    std::size_t k = 1;
    while (k < GLOBAL::PipeList.size() && GLOBAL::PipeList[k]->Number() != 1) ++k;
    ASSERT_LT(k, GLOBAL::PipeList.size());
    const CPipe& pipe = *GLOBAL::PipeList[k];
    int opened = 0;
    h.onModal<PipeForm>([&](PipeForm& f, ui::test::User& u) {
      ++opened;
      u.type(f.TXT_Friction, friction);
      h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& box, ui::test::User& v) {
        EXPECT_EQ(box.caption(), "Confirmation");
        v.click(box.BTN_OK);
      });
      u.click(f.BTN_OK);
    });
    h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace, (pipe.Xwksp(1) + pipe.Xwksp(2)) / 2,
                        (pipe.Ywksp(1) + pipe.Ywksp(2)) / 2);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    ASSERT_EQ(opened, 1);
  }
};

// Trace level 7 from the control file read at start-up; the model run, edited and run again.
// Every leg construction writes the trace of its passes, from its start to its error number.
TEST_F(ClearingAndLegTraceTest, EveryLegConstructionOfTwoRunsWritesItsWholeTrace) {
  const fs::path home = std::getenv("RUREVUV_HOME");
  main.reset();
  std::ofstream(home / "Control.vud", std::ios::binary) << "[CONTROL FLAGS]\r\nGeneralDebugFlag= 7\r\n";
  fs::remove(home / "GeneralDebugFile.txt");
  main = StartForm::Run(h, "");
  fs::remove(home / "Control.vud");
  ASSERT_TRUE(main);
  OpenGravityExample();
  RunToOutput();
  EditPipeOne("0.03");
  RunToOutput();
  RunToOutput();
  main.reset();
  GLOBAL::DebugLevel = 0;
  std::ifstream log(home / "GeneralDebugFile.txt", std::ios::binary);
  int starts = 0, ends = 0, other = 0;
  for (std::string line; std::getline(log, line);) {
    if (line.find("SetupSolverLegObjects: ") == std::string::npos) continue;
    if (line.find("SetupSolverLegObjects: Starting to setup legs:") != std::string::npos) ++starts;
    else if (line.find("SetupSolverLegObjects: Number of Legs =") != std::string::npos) ++ends;
    else if (line.find("SetupSolverLegObjects: Legs of the last build kept:") != std::string::npos) {
      ++other;
      ADD_FAILURE() << "a construction without the trace of its passes: " << line;
    }
  }
  EXPECT_GE(starts, 3);
  EXPECT_EQ(starts, ends);
  EXPECT_EQ(other, 0);
}

// After a run the Select Graph Data window is open and the visual report window shown; an edit
// clears the results: the graph data window goes and the visual report window is minimized.
TEST_F(ClearingAndLegTraceTest, ClearedResultsTakeTheGraphDataWindowAndMinimizeTheVisualReport) {
  OpenGravityExample();
  RunToOutput();
  main->Dispatch(1805);
  h.verifyAllConsumed();
  ASSERT_NE(main->VisualReportWindow(), nullptr);
  main->Dispatch(1204);
  h.verifyAllConsumed();
  ASSERT_NE(main->GraphDataWindow(), nullptr);
  ASSERT_TRUE(main->GraphDataWindow()->visible());
  EditPipeOne("0.03");
  const GraphDataForm* data = main->GraphDataWindow();
  EXPECT_TRUE(data == nullptr || !data->loaded() || !data->visible())
      << "the Select Graph Data window stays open on results that are gone";
  ASSERT_NE(main->VisualReportWindow(), nullptr);
  EXPECT_EQ(main->VisualReportWindow()->windowState(), ui::WindowState::Minimized);
}

// The Select Graph Data window that clearing closed opens again, with its choices, after the
// next run.
TEST_F(ClearingAndLegTraceTest, SelectGraphDataOpensAgainAfterTheNextRun) {
  OpenGravityExample();
  RunToOutput();
  main->Dispatch(1204);
  h.verifyAllConsumed();
  ASSERT_NE(main->GraphDataWindow(), nullptr);
  EditPipeOne("0.03");
  ASSERT_FALSE(main->GraphDataWindow()->loaded());
  RunToOutput();
  main->Dispatch(1204);
  h.verifyAllConsumed();
  ASSERT_NE(main->GraphDataWindow(), nullptr);
  EXPECT_TRUE(main->GraphDataWindow()->loaded());
  EXPECT_TRUE(main->GraphDataWindow()->visible());
}

}  // namespace
