// The linked-pipe colours of the Workspace follow the "colour linked pipes" tool: pipes linked in
// the Link Pipes window while the tool is checked are drawn in their group's colour at once, and
// with the tool unchecked an edit brings no colours back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/InfoForm.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/RunningProgramFixture.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/LinkPipesForm.h"
#include "workspace/WORKMOD_Workspace.h"

namespace fs = std::filesystem;
using ui::test::User;

namespace {

class LinkedPipeColoursTest : public RunningProgramFixture {
 protected:
  LinkedPipeColoursTest() : RunningProgramFixture("linked-pipe-colours") {}

  void OpenTwoLoop() {
    RunningProgramFixture::OpenTwoLoop();
    ASSERT_EQ(GLOBAL::NumPipes, 8);
  }
  // Edit > Select All, then the Link Pipes window links every pipe to the basis it offers first.
  void LinkAllPipes() {
    main->Dispatch(1107);
    h.onModal<LinkPipesForm>([](LinkPipesForm& f, User& u) {
      ASSERT_GT(f.CMB_LinkBasis.listCount(), 0);
      u.select(f.CMB_LinkBasis, 0);
      u.click(f.BTN_OK);
    });
    main->Dispatch(1406);
    h.verifyAllConsumed();
  }
  // The colours of the wide lines the Workspace drew (the pipes), in drawing order.
  std::vector<ui::Color> PipeLineColours() {
    std::vector<ui::Color> colours;
    for (const ui::DrawOp& op : main->WorkspaceWindow()->PIC_Workspace.canvas.persistent().ops())
      if (op.kind == ui::DrawOp::Line && op.width > 1) colours.push_back(op.color);
    return colours;
  }
  static const CPipe* Basis() {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (GLOBAL::PipeList[static_cast<std::size_t>(i)]->LinkData() < 0) return GLOBAL::PipeList[static_cast<std::size_t>(i)].get();
    return nullptr;
  }
};

TEST_F(LinkedPipeColoursTest, ColoursFollowTheToolThroughLinkingEdits) {
  OpenTwoLoop();
  main->Dispatch(1407);  // colour linked pipes: nothing is linked yet
  ASSERT_TRUE(PRIMARY::IsToolChecked(1407));
  ASSERT_EQ(GLOBAL::ShowLinkedPipeColors, 1);

  // Linked while the tool is checked: the group takes its colour, the tool stays checked.
  LinkAllPipes();
  const CPipe* basis = Basis();
  ASSERT_NE(basis, nullptr);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 1);
  EXPECT_GE(basis->WkspLinkPipeColor, 0);
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    EXPECT_EQ(GLOBAL::PipeList[static_cast<std::size_t>(i)]->WkspLinkPipeColor, basis->WkspLinkPipeColor) << i;

  // The tool unchecked: the colours go, and the next edit leaves them off.
  main->Dispatch(1407);
  ASSERT_FALSE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
  LinkAllPipes();
  EXPECT_FALSE(PRIMARY::IsToolChecked(1407));
  EXPECT_EQ(GLOBAL::ShowLinkedPipeColors, 0);
}

// A pipe given its own line colour in its Pipe window is drawn in it, until the linked pipes are
// coloured: then a pipe in no linked group is drawn in the preference's pipe colour.
TEST_F(LinkedPipeColoursTest, OwnColourGivesWayWhileLinkedPipesAreColoured) {
  OpenTwoLoop();
  const ui::Color green{0x00FF00};
  h.onModal<PipeForm>([&](PipeForm& f, User& u) {
    u.selectTab(f.TAB_Specs, PipeForm::kTabOptional);
    u.click(f.OPT_ColorDefaults[1]);
    h.onColorDialog().returns(green);
    u.click(f.BTN_SetColors);
    u.click(f.BTN_OK);
  });
  // The open connects every pipe end to the centre of its junction's icon.
  const CPipe& first = *GLOBAL::PipeList[1];
  for (const std::int16_t label : {first.UpstreamJctLabel, first.DownstreamJctLabel}) {
    const std::int16_t j = WORKMOD::GetJctIndex(label);
    ASSERT_GT(j, 0);
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    const float half = std::round(WORKMOD::GetJctIconSize(j, 1, false)) / 2;
    const std::int16_t v = label == first.UpstreamJctLabel ? 1 : first.NumVerticies();
    EXPECT_FLOAT_EQ(first.Xwksp(v), jct.ImageLeft() + half) << "junction " << label;
    EXPECT_FLOAT_EQ(first.Ywksp(v), jct.ImageTop() + half) << "junction " << label;
  }
  // Pipe 1's middle, from its end points as the opened model has them.
  h.router().dblClick(main->WorkspaceWindow()->PIC_Workspace,
                      static_cast<int>((first.Xwksp(1) + first.Xwksp(first.NumVerticies())) / 2),
                      static_cast<int>((first.Ywksp(1) + first.Ywksp(first.NumVerticies())) / 2));
  h.advance(std::chrono::seconds(1));
  h.verifyAllConsumed();
  // A click on an empty spot leaves nothing selected.
  h.router().click(main->WorkspaceWindow()->PIC_Workspace, 6000, 6000);
  h.advance(std::chrono::seconds(1));
  ASSERT_EQ(GLOBAL::NumSelectedPipes, 0);
  const auto preference = static_cast<ui::Color>(COMPDATA::WorkspacePrefs.PipeColor);
  ASSERT_NE(preference, green);
  std::vector<ui::Color> colours = PipeLineColours();
  ASSERT_EQ(colours.size(), 8u);
  EXPECT_EQ(colours[0], green);

  main->Dispatch(1407);  // colour linked pipes: nothing is linked
  ASSERT_EQ(GLOBAL::ShowLinkedPipeColors, 1);
  colours = PipeLineColours();
  ASSERT_EQ(colours.size(), 8u);
  for (const ui::Color c : colours) EXPECT_EQ(c, preference);
}

}  // namespace
