// The Workspace after a run, on the road a user takes: the gravity-fed example opened from the
// File menu and run, then clicks and double-clicks on the picture. A click that moves nothing
// must not ask to clear the results.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/junctions/JctWindow.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

namespace fs = std::filesystem;

class WorkspaceAfterRunTest : public RunningProgramFixture {
 protected:
  WorkspaceAfterRunTest() : RunningProgramFixture("workspace-after-run") {}

  void OpenAndRunGravityExample() {
    const fs::path copy = scratch / "Gravity Fed Network.qrl";
    fs::copy_file(DIALOG::ExampleModelsFolder() / copy.filename(), copy,
                  fs::copy_options::overwrite_existing);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    RunToOutput();
    ASSERT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
  }
  static std::vector<std::pair<float, float>> Path(const CPipe& p) {
    std::vector<std::pair<float, float>> v;
    for (std::int16_t i = 1; i <= p.NumVerticies(); ++i) v.emplace_back(p.Xwksp(i), p.Ywksp(i));
    return v;
  }
  void Press(float x, float y) { h.user().mouseDown(ws().PIC_Workspace, ui::LeftButton, x, y, 0); }
  void Release(float x, float y) { h.user().mouseUp(ws().PIC_Workspace, ui::LeftButton, x, y, 0); }
  void Click(float x, float y) {
    Press(x, y);
    Release(x, y);
    h.advance(std::chrono::seconds(1));
  }
  WorkspaceForm& ws() { return *main->WorkspaceWindow(); }
};

// With a pipe selected its vertex handles stand on the junctions at its ends. A click on such a
// handle is no drag, and a double-click there opens the junction's window, whether the second
// press comes before the double-click (as the screen sends it) or not at all.
TEST_F(WorkspaceAfterRunTest, DoubleClickOnTheJunctionAtTheEndOfASelectedPipeOpensItWithoutAQuestion) {
  OpenAndRunGravityExample();
  std::int16_t p = 1;
  while (p <= GLOBAL::NumPipes && GLOBAL::PipeList[static_cast<std::size_t>(p)]->Number() != 1) ++p;
  ASSERT_LE(p, GLOBAL::NumPipes);
  CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
  const auto before = Path(pipe);
  ASSERT_GE(before.size(), 2u);
  const float endX = before.back().first, endY = before.back().second;
  const std::int16_t endJct = pipe.DownstreamJctIndex;
  ASSERT_GT(endJct, 0);
  const std::int16_t endNumber = GLOBAL::JctList[static_cast<std::size_t>(endJct)]->Number();

  for (const bool secondPress : {false, true}) {
    SCOPED_TRACE(secondPress ? "press, double-click, release" : "double-click after the click");
    // The pipe chosen by a click on the middle of its first segment.
    Click((before[0].first + before[1].first) / 2, (before[0].second + before[1].second) / 2);
    ASSERT_EQ(WORKMOD::HandlesPipe(), p);
    // A click on the end handle leaves the pipe as it was, chosen, with its results.
    Click(endX, endY);
    EXPECT_EQ(Path(pipe), before);
    EXPECT_EQ(WORKMOD::HandlesPipe(), p);
    EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
    // The double-click opens the junction's window.
    int opened = 0;
    h.onModal<JctWindow>([&](JctWindow& f, ui::test::User& u) {
      ++opened;
      ASSERT_TRUE(f.FormJctObj);
      EXPECT_EQ(f.FormJctObj->Number(), endNumber);
      u.click(f.BTN_Cancel);
    });
    if (secondPress) {
      Press(endX, endY);
      ws().PIC_Workspace.DblClick();
      Release(endX, endY);
    } else {
      h.router().dblClick(ws().PIC_Workspace, static_cast<ui::Twips>(endX), static_cast<ui::Twips>(endY));
    }
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Path(pipe), before);
    EXPECT_TRUE(COMPDATA::OutputControl.ResultsLoaded);
    EXPECT_TRUE(GLOBAL::JctList[static_cast<std::size_t>(endJct)]->Selected);
    EXPECT_FALSE(pipe.Selected);
    WORKMOD::ClearSelection();
  }
}

}  // namespace
