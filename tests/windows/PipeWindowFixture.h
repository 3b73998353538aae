#pragma once
// The pipe window's tests start from two reservoirs joined by pipe 1, drawn on the Workspace,
// and open the window by double-clicking the pipe.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "common/GLOBAL.h"
#include "model/WORKMOD_Model.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/pipe/PipeForm.h"

class PipeWindowTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    if (HasFatalFailure()) return;
    // Two reservoirs joined by pipe 1.
    Drop(2, 960, 960);
    Drop(2, 4800, 960);
    h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 960, 960);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, 2800, 960);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 4800, 960);
    h.advance(std::chrono::seconds(1));
    ASSERT_EQ(GLOBAL::NumPipes, 1);
  }
  void TearDown() override {
    WorkspaceFixture::TearDown();
  }
  // Double-clicks pipe 1 on the Workspace and lets the handler work the window.
  void OpenPipe(std::function<void(PipeForm&, ui::test::User&)> handler) {
    h.onModal<PipeForm>(std::move(handler));
    h.router().dblClick(ws->PIC_Workspace, 2880, 960);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
  }
  // Pipe 2 on from the second reservoir to a third.
  CPipe& AddSecondPipe() {
    Drop(2, 8640, 960);
    h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, 4800, 960);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, 6000, 960);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, 8640, 960);
    h.advance(std::chrono::seconds(1));
    return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(2))];
  }
  static CPipe& Pipe1() { return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(1))]; }
  // File Save As under a name in the settings folder, File New, then File Open of that file.
  void SaveAndReopen(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(std::getenv("RUREVUV_HOME")) / name;
    h.onFileDialog(ui::SaveDialog).returns(file.string());
    main->Dispatch(1005);
    ASSERT_TRUE(std::filesystem::exists(file));
    main->Dispatch(1001);
    ASSERT_EQ(GLOBAL::NumPipes, 0);
    h.onFileDialog(ui::OpenDialog).returns(file.string());
    main->Dispatch(1002);
    ASSERT_EQ(GLOBAL::NumPipes, 1);
  }
};

