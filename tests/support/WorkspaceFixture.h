#pragma once
// The program started headless on a new model with its Workspace in sight, snapping on the
// medium grid (480 twips) and pipe ends centred on their junctions, and the gestures that draw a
// network on it as a user does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

class WorkspaceFixture : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    StartForm::RouteMessagesTo(h);
    test_support::WriteSettingsWithoutStartupTip();
    main = StartForm::Run(h, "");
    ASSERT_TRUE(main);
    ws = main->WorkspaceWindow();
    ASSERT_NE(ws, nullptr);
    ws->setWindowState(ui::WindowState::Normal);
    main->Dispatch(1801);
    COMPDATA::WorkspacePrefs.SnapToGrid = true;
    COMPDATA::WorkspacePrefs.GridSize = 2;
    COMPDATA::WorkspacePrefs.AutoAdjust = -1;
    COMPDATA::WorkspacePrefs.OrthogonalGridOnly = 0;
  }
  void TearDown() override {
    main.reset();
    WORKMOD::ClearModel();
    ProjectFixture::TearDown();
  }

  // A junction tool dragged from the toolbox onto the picture (shift 1: SHIFT alone).
  void Drop(std::int16_t type, float x, float y, int shift = 0) {
    h.user().mouseDown(ws->IMG_Toolbox[type], ui::LeftButton, 0, 0, shift);
    h.user().drag(ws->IMG_Toolbox[type], ws->PIC_Workspace, x, y);
  }
  // The pipe tool pressed, then a press, a drag and a release on the picture.
  void DrawPipe(float x1, float y1, float x2, float y2, int shift = 0) {
    h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
    ASSERT_EQ(ws->WorkspaceMode, 1);
    h.user().mouseDown(ws->PIC_Workspace, ui::LeftButton, x1, y1, shift);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2, shift);
    h.user().mouseMove(ws->PIC_Workspace, ui::LeftButton, x2, y2, shift);
    h.user().mouseUp(ws->PIC_Workspace, ui::LeftButton, x2, y2, shift);
    // Presses in quick succession count as a double click: the next gesture comes later.
    h.advance(std::chrono::seconds(1));
  }

 public:
  // Open to the tables of edits that drive the program from outside the fixture.
  ui::test::Harness h;
  std::unique_ptr<MDI_Form> main;
  WorkspaceForm* ws = nullptr;
};
