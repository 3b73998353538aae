// The Workspace toolbox's key legend on the road a user takes: shown while the mouse is over a
// tool and no tool is pressed, gone once the mouse moves on to the legend itself.
#include <gtest/gtest.h>

#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/WorkspaceForm.h"

namespace {

class ToolboxLegendTest : public WorkspaceFixture {};

TEST_F(ToolboxLegendTest, MovingOntoTheLegendHidesIt) {
  COMPDATA::JctIconSettings[1].ShowShortcutLabel = -1;
  struct Case {
    const char* tool;
    ui::Control* control;
  };
  const Case cases[] = {{"selection tool", &ws->IMG_Toolbox_SelectionTool[0]},
                        {"pipe tool", &ws->IMG_Toolbox_PipeTool[0]},
                        {"branch tool", &ws->IMG_Toolbox[1]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    h.user().mouseMove(*c.control, 0, 10, 10);
    ASSERT_TRUE(ws->LBL_Toolbox.visible());
    h.user().mouseMove(ws->LBL_Toolbox, 0, 30, 30);
    EXPECT_FALSE(ws->LBL_Toolbox.visible());
    h.user().mouseMove(ws->PIC_ToolboxBckgrnd, 0, 10, 9000);
  }
  h.verifyAllConsumed();
}

}  // namespace
