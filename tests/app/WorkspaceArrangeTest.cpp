// The Workspace's Arrange and editing commands that reshape the drawing or the network as a
// whole: the Scale/Flip window, combining pipes in series, morphing a junction into another type,
// snapping and straightening everything, pipe bends and reversing pipes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/ScaleWSForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

class WorkspaceArrangeTest : public WorkspaceFixture {
 public:
  // Reservoir 1, valve 2, bend 3 and reservoir 4 in a row joined by pipes 1 to 3, and an
  // annotation with a box and a line.
  void BuildRow() {
    Drop(2, 1000, 1000);
    Drop(8, 3000, 1000);
    Drop(6, 5000, 1000);
    Drop(2, 7000, 1000);
    DrawPipe(1000, 1000, 3000, 1000);
    DrawPipe(3000, 1000, 5000, 1000);
    DrawPipe(5000, 1000, 7000, 1000);
    CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
    note.X1 = 8000, note.X2 = 9000, note.Y1 = 3000, note.Y2 = 3500;
    note.ShowText = true;
    note.Text = "Note";
    note.ShowLine = true;
    note.LineX1 = 8000, note.LineY1 = 3000, note.LineX2 = 7100, note.LineY2 = 1100;
    ASSERT_EQ(GLOBAL::NumJcts, 4);
    ASSERT_EQ(GLOBAL::NumPipes, 3);
  }

  // The row's engineering data as a user enters it: 6 inch pipes of 100, 200 and 300 feet, the
  // valve of K 2 and the bend of K 0.3.
  void DescribeRow() {
    for (std::int16_t n = 1; n <= 3; ++n) SizePipe(n, 6, 100.0f * n);
    CJctValve& valve = *Jct(2).TypedSlot<CJctValve>(8);
    valve.LossType = 1;
    valve.SetLossValueUser(2.0f);
    Jct(3).TypedSlot<CJctElbow>(6)->SetLossValueUser(0.3f);
  }
  static void SizePipe(std::int16_t number, float inches, float feet) {
    CPipe& p = Pipe(number);
    p.SetIDUnits("inches");
    p.SetID(inches);
    p.SetLengthUnits("feet");
    p.ClearAllLengthSegments();
    p.AddLengthSegment(feet, 0.0f);
  }
  // Combines the selection with the developer command: each message of the refusal, then "Done!".
  void Combine(const std::string& refusal = {}) {
    if (!refusal.empty()) h.expectMessage(refusal, ui::MsgOK);
    h.expectMessage("Done!", ui::MsgOK);
    main->Dispatch(2024);
    h.verifyAllConsumed();
  }

  static CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }
  static CPipe& Pipe(std::int16_t number) { return *GLOBAL::PipeList[static_cast<std::size_t>(WORKMOD::GetPipeIndex(number))]; }
  static CAnnotation& Note() { return *COMPDATA::AnnotateMgr.Annotation(1); }
  static void Select(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes) {
    WORKMOD::ClearSelection(false);
    for (std::int16_t n : jcts) WORKMOD::AddJctToSelection(WORKMOD::GetJctIndex(n));
    for (std::int16_t n : pipes) WORKMOD::AddPipeToSelection(WORKMOD::GetPipeIndex(n));
  }

  // Every drawn coordinate of the model: junction corners, pipe vertices, annotation box and line.
  static std::vector<float> Drawing() {
    std::vector<float> out;
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i) {
      out.push_back(GLOBAL::JctList[static_cast<std::size_t>(i)]->ImageLeft());
      out.push_back(GLOBAL::JctList[static_cast<std::size_t>(i)]->ImageTop());
    }
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i) {
      const CPipe& p = *GLOBAL::PipeList[static_cast<std::size_t>(i)];
      for (std::int16_t v = 1; v <= p.NumVerticies(); ++v) {
        out.push_back(p.Xwksp(v));
        out.push_back(p.Ywksp(v));
      }
    }
    const CAnnotation& a = Note();
    for (float v : {a.X1, a.X2, a.Y1, a.Y2, a.LineX1, a.LineX2, a.LineY1, a.LineY2}) out.push_back(v);
    return out;
  }

  // The Scale/Flip command with the window's choices; each expected message is answered and
  // leaves the window open, which the script then cancels.
  struct ScaleChoice {
    int action = 0;
    int horizontal = 1, vertical = 1, selectedOnly = 0;
    std::string factor = "100";
    std::string refusal;  // a message that keeps the window open
  };
  void ScaleFlip(const ScaleChoice& c) {
    h.onModal<ScaleWSForm>([&](ScaleWSForm& f, ui::test::User& u) {
      u.click(f.OPT_Action[c.action]);
      if (f.CHK_Horiz.value() != c.horizontal) u.click(f.CHK_Horiz);
      if (f.CHK_Vert.value() != c.vertical) u.click(f.CHK_Vert);
      if (f.CHK_Select.value() != c.selectedOnly) u.click(f.CHK_Select);
      if (c.action == 1) f.CMB_Scale.setText(c.factor);  // the list is disabled in the flip mode
      else u.type(f.CMB_Scale, c.factor);
      if (!c.refusal.empty()) h.expectMessage(c.refusal, ui::MsgOK);
      u.click(f.BTN_OK);
      if (!c.refusal.empty()) {
        EXPECT_TRUE(f.visible()) << c.refusal;
        u.click(f.BTN_Cancel);
      }
    });
    main->Dispatch(1606);
    h.verifyAllConsumed();
  }
};

TEST_F(WorkspaceArrangeTest, ScaleFlipWindowRefusesBadChoicesAndStaysOpen) {
  BuildRow();
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  WORKMOD::ClearSelection(false);
  const std::vector<float> before = Drawing();
  const std::vector<ScaleChoice> refusals = {
      {0, 1, 1, 0, "0", "Scale factor must be larger than zero."},
      {1, 1, 0, 0, "0", "Scale factor must be larger than zero."},
      {0, 1, 1, 0, "-20", "Scale factor must be larger than zero."},
      {0, 0, 0, 0, "150", "Neither horizontal or vertical are selected for scaling. No scaling performed."},
      {1, 0, 0, 0, "100", "Neither horizontal or vertical are selected for flipping. No flipping performed."},
      {0, 1, 0, 1, "150", "No pipes, junctions or annotations are selected for scaling. No scaling performed."},
      {1, 1, 0, 1, "100", "No pipes, junctions or annotations are selected for scaling. No flipping performed."},
  };
  for (const ScaleChoice& c : refusals) {
    SCOPED_TRACE(c.refusal + " " + c.factor);
    ScaleFlip(c);
    EXPECT_EQ(Drawing(), before);
  }
  // The captions follow the action; the factor only counts in the scale mode.
  h.onModal<ScaleWSForm>([&](ScaleWSForm& f, ui::test::User& u) {
    EXPECT_EQ(f.CHK_Horiz.caption(), "Scale &Horizontal");
    EXPECT_EQ(f.CMB_Scale.text(), "100");
    EXPECT_EQ(f.CMB_Scale.listCount(), 40);
    u.click(f.OPT_Action[1]);
    EXPECT_EQ(f.CHK_Horiz.caption(), "Flip &Horizontal");
    EXPECT_EQ(f.CHK_Vert.caption(), "Flip &Vertical");
    EXPECT_FALSE(f.CMB_Scale.enabled());
    EXPECT_TRUE(f.IMG_FlipHorizontal.visible());
    EXPECT_FALSE(f.IMG_ScaleHorizontal.visible());
    u.click(f.BTN_Cancel);
  });
  main->Dispatch(1606);
  h.verifyAllConsumed();
  EXPECT_EQ(Drawing(), before);
}

TEST_F(WorkspaceArrangeTest, ScalingStretchesTheDrawingAndCannotBeUndone) {
  BuildRow();
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  const float length = Pipe(2).LengthTotalFeet();
  const float x2 = Jct(2).ImageCenterX(), y2 = Jct(2).ImageCenterY();
  const float lineX = Note().LineX2, boxX2 = Note().X2, boxY1 = Note().Y1;
  // A move first, so that there is an edit to forget.
  Select({2}, {});
  h.user().pressKey(*ws, 39);
  ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  h.user().pressKey(*ws, 37);
  GLOBAL::DataSaved = true;

  ScaleFlip({0, 1, 0, 0, "150", ""});
  EXPECT_FLOAT_EQ(Jct(2).ImageCenterX(), x2 * 1.5f);
  EXPECT_FLOAT_EQ(Jct(2).ImageCenterY(), y2);
  EXPECT_FLOAT_EQ(Note().LineX2, lineX * 1.5f);
  EXPECT_FLOAT_EQ(Note().X2, boxX2 * 1.5f);
  EXPECT_FLOAT_EQ(Note().Y1, boxY1);
  // The pipe ends follow; the engineering length does not change.
  EXPECT_FLOAT_EQ(Pipe(2).Xwksp(1), Jct(2).ImageCenterX());
  EXPECT_FLOAT_EQ(Pipe(2).LengthTotalFeet(), length);
  EXPECT_FALSE(GLOBAL::DataSaved);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  EXPECT_EQ(WORKMOD::UndoFlag(), 0);

  // 100 % with the grid on puts the objects onto grid points.
  COMPDATA::WorkspacePrefs.SnapToGrid = true;
  Jct(3).SetImageLeft(Jct(3).ImageLeft() + 37);
  ScaleFlip({0, 1, 1, 0, "100", ""});
  EXPECT_EQ(static_cast<int>(Jct(3).ImageCenterX()) % 480, 0);
}

TEST_F(WorkspaceArrangeTest, FlippingTwiceGivesBackTheDrawing) {
  BuildRow();
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  const std::vector<float> before = Drawing();
  const float left1 = Jct(1).ImageLeft(), left4 = Jct(4).ImageLeft();
  ScaleFlip({1, 1, 0, 0, "100", ""});
  // Mirrored about the centre line of everything: the end reservoirs change places, the
  // annotation's box keeps its corners in order.
  EXPECT_NE(Drawing(), before);
  EXPECT_LT(Jct(4).ImageLeft(), Jct(1).ImageLeft());
  EXPECT_LE(Note().X1, Note().X2);
  EXPECT_FLOAT_EQ(Note().X1, left1);  // the right edge of everything became its left edge
  ScaleFlip({1, 1, 0, 0, "100", ""});
  EXPECT_EQ(Drawing(), before);
  EXPECT_FLOAT_EQ(Jct(4).ImageLeft(), left4);

  // Only the selection, vertically: the others stay.
  Select({2}, {});
  const float top1 = Jct(1).ImageTop(), top2 = Jct(2).ImageTop();
  ScaleFlip({1, 0, 1, 1, "100", ""});
  EXPECT_FLOAT_EQ(Jct(2).ImageTop(), top2);  // one icon mirrored about its own centre line
  EXPECT_FLOAT_EQ(Jct(1).ImageTop(), top1);
}

TEST_F(WorkspaceArrangeTest, GrowingOffTheWorkspaceIsRefusedWithTheEdgeItCrosses) {
  BuildRow();
  const float limit = ws->MaxWorkspaceHeight;
  Jct(4).SetImageTop(limit * 0.7f);
  WORKMOD::ConnectAllPipes();
  const std::vector<float> before = Drawing();
  // Only the horizontal direction is chosen, but the bottom edge would leave the workspace.
  ScaleFlip({0, 1, 0, 0, "150",
             "Cannot scale in vertical direction because some pipes or junctions will locate off the Workspace."});
  EXPECT_EQ(Drawing(), before);
  Jct(4).SetImageLeft(limit * 0.7f);
  WORKMOD::ConnectAllPipes();
  ScaleFlip({0, 0, 1, 0, "150",
             "Cannot scale in horizontal direction because some pipes or junctions will locate off the Workspace."});
  // Shrinking is never refused.
  ScaleFlip({0, 1, 1, 0, "50", ""});
  EXPECT_LT(Jct(4).ImageLeft(), limit * 0.4f);
}

TEST_F(WorkspaceArrangeTest, CombiningARunLeavesItsFirstPipeWithTheJunctionLosses) {
  BuildRow();
  DescribeRow();
  Select({2, 3}, {1, 2, 3});
  GLOBAL::DataSaved = true;
  Combine();
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  EXPECT_EQ(WORKMOD::GetJctIndex(2), 0);
  EXPECT_EQ(WORKMOD::GetJctIndex(3), 0);
  EXPECT_EQ(WORKMOD::GetPipeIndex(2), 0);
  CPipe& pipe = Pipe(1);
  EXPECT_FLOAT_EQ(pipe.LengthTotalFeet(), 600.0f);
  // The junction losses gather in the pipe's one item of junction losses: K 2 + 0.3.
  ASSERT_EQ(pipe.AddLossObj().NumAddLosses(), 1);
  EXPECT_EQ(pipe.AddLossObj().LossID(1), 800);
  EXPECT_FLOAT_EQ(pipe.AddLossObj().Angle(1), 2.3f);
  // The drawing runs on from the first reservoir to the last, and the pipe joins both.
  EXPECT_EQ(pipe.UpstreamJctLabel, 1);
  EXPECT_EQ(pipe.DownstreamJctLabel, 4);
  EXPECT_FLOAT_EQ(pipe.Xwksp(pipe.NumVerticies()), Jct(4).ImageCenterX());
  EXPECT_EQ(GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts, 0);
  EXPECT_FALSE(GLOBAL::DataSaved);
}

TEST_F(WorkspaceArrangeTest, CombiningRefusesWhatIsNoSimpleRun) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> jcts, pipes;
    std::function<void()> change;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"end junctions selected too", {1, 2, 3}, {1, 2, 3}, [] {},
       "There are too many selected junctions compared to number of selected pipes. Do not select junctions at endpoints."},
      {"nothing selected", {}, {}, [] {},
       "There are too many selected junctions compared to number of selected pipes. Do not select junctions at endpoints."},
      {"a junction between forgotten", {2}, {1, 2, 3}, [] {},
       "There are not enough selected junctions compared to number of selected pipes. Select all junctions between pipes."},
      {"pipes of 6 and 8 inch", {2}, {1, 2}, [] { SizePipe(2, 8, 200); },
       "Cannot combine selected pipes. Diameters of these pipes are different: 2 and 1"},
      {"a pipe away from the selected junctions", {2}, {1, 3}, [] {},
       "No connecting junctions for pipe 3 are selected. Cannot combine."},
      {"a valve of a loss curve", {2}, {1, 2}, [] { Jct(2).TypedSlot<CJctValve>(8)->LossType = 2; },
       "Cannot combine polynomial loss models like junction 2"},
      {"an end reservoir between", {1}, {1, 2}, [] {}, "No connecting junctions for pipe 2 are selected. Cannot combine."},
      {"a control valve that controls", {2}, {1, 2}, [this] { Drop(9, Jct(2).ImageCenterX(), Jct(2).ImageCenterY(), 2); },
       "Cannot combine control valves like junction 2 unless they have a Special Condition set to 'Open - No Control'"},
      {"a pump between", {2}, {1, 2}, [this] { Drop(17, Jct(2).ImageCenterX(), Jct(2).ImageCenterY(), 2); },
       "Cannot combine junctions of type Pump like junction 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildRow();
    DescribeRow();
    c.change();
    Select(c.jcts, c.pipes);
    const std::vector<float> before = Drawing();
    Combine(c.message);
    EXPECT_EQ(GLOBAL::NumPipes, 3);
    EXPECT_EQ(GLOBAL::NumJcts, 4);
    EXPECT_EQ(Drawing(), before);
    EXPECT_EQ(Pipe(1).AddLossObj().NumAddLosses(), 0);
    GLOBAL::DataSaved = true;
    main->Dispatch(1001);
  }
}

TEST_F(WorkspaceArrangeTest, CombiningThroughABranchTurnsAPipeThatPointsTheOtherWay) {
  Drop(2, 1000, 1000);
  Drop(1, 3000, 1000);
  Drop(2, 5000, 1000);
  DrawPipe(1000, 1000, 3000, 1000);
  DrawPipe(5000, 1000, 3000, 1000);  // drawn from the far reservoir into the branch
  SizePipe(1, 6, 100);
  SizePipe(2, 6, 50);
  ASSERT_EQ(Pipe(2).UpstreamJctLabel, 3);
  Select({2}, {1, 2});
  Combine();
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  EXPECT_EQ(Pipe(1).UpstreamJctLabel, 1);
  EXPECT_EQ(Pipe(1).DownstreamJctLabel, 3);
  EXPECT_FLOAT_EQ(Pipe(1).LengthTotalFeet(), 150.0f);
  ASSERT_EQ(Pipe(1).AddLossObj().NumAddLosses(), 1);
  EXPECT_FLOAT_EQ(Pipe(1).AddLossObj().Angle(1), 0.0f);
}

TEST_F(WorkspaceArrangeTest, CtrlDroppingAJunctionToolOnAJunctionChangesItsType) {
  BuildRow();
  Drop(2, 3000, 4000);  // reservoir 5, without pipes
  Jct(5).SetElevation(42.0f);
  Jct(1).SetName("Supply tank");
  const float left = Jct(5).ImageLeft(), top = Jct(5).ImageTop();

  // The default name follows the type; the place, the elevation and the number stay.
  Drop(8, Jct(5).ImageCenterX(), Jct(5).ImageCenterY(), 2);
  ASSERT_EQ(GLOBAL::NumJcts, 5);
  EXPECT_EQ(Jct(5).JctType, 8);
  EXPECT_EQ(Jct(5).Name(), "Valve");
  EXPECT_FLOAT_EQ(Jct(5).Elevation(), 42.0f);
  EXPECT_FLOAT_EQ(Jct(5).ImageLeft(), left);
  EXPECT_FLOAT_EQ(Jct(5).ImageTop(), top);

  // A junction with pipes keeps them, and a name of the user's own stays.
  Drop(20, Jct(1).ImageCenterX(), Jct(1).ImageCenterY(), 2);
  ASSERT_EQ(GLOBAL::NumJcts, 5);
  EXPECT_EQ(Jct(1).JctType, 20);
  EXPECT_EQ(Jct(1).Name(), "Supply tank");
  Drop(6, Jct(2).ImageCenterX(), Jct(2).ImageCenterY(), 2);
  EXPECT_EQ(Jct(2).JctType, 6);
  EXPECT_EQ(Jct(2).NumberOfPipes(), 2);
  EXPECT_EQ(Pipe(1).DownstreamJctLabel, 2);
  EXPECT_EQ(Pipe(2).UpstreamJctLabel, 2);
  EXPECT_EQ(Pipe(1).DownstreamJctIndex, WORKMOD::GetJctIndex(2));

  // The junction's own type, or no CTRL, adds a junction on top instead.
  Drop(6, Jct(2).ImageCenterX(), Jct(2).ImageCenterY(), 2);
  EXPECT_EQ(GLOBAL::NumJcts, 6);
  Drop(8, Jct(3).ImageCenterX(), Jct(3).ImageCenterY());
  EXPECT_EQ(GLOBAL::NumJcts, 7);
  EXPECT_EQ(Jct(3).JctType, 6);
}

// Combining pipes and changing a junction's type cannot be undone: each forgets the edit before
// it, whose undo data names pipes and junctions that are gone, whether it changed the run or was
// refused.
TEST_F(WorkspaceArrangeTest, CombiningAndMorphingForgetTheLastEdit) {
  BuildRow();
  DescribeRow();
  Drop(2, 3000, 4000);  // reservoir 5, away from the run
  const auto moveReservoir = [&] {
    Select({5}, {});
    h.user().pressKey(*ws, 39);
    ASSERT_EQ(PRIMARY::GetToolCaption(1101), "&Undo Move");
  };

  moveReservoir();
  Select({2, 3}, {1, 2, 3});
  Combine();
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  EXPECT_FLOAT_EQ(Pipe(1).LengthTotalFeet(), 600.0f);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));

  moveReservoir();
  Drop(20, Jct(4).ImageCenterX(), Jct(4).ImageCenterY(), 2);
  ASSERT_EQ(Jct(4).JctType, 20);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));

  // A refused combining forgets the last edit too.
  moveReservoir();
  Select({1}, {1});
  Combine("There are too many selected junctions compared to number of selected pipes. Do not select junctions at endpoints.");
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
}

// Morphing where other scenarios hold the junction: a child holding its own record forbids it; in
// a child, a junction the parent holds is cut off from it only when the user agrees, and then
// takes a new number and cannot be changed back by Undo.
TEST_F(WorkspaceArrangeTest, MorphingFollowsTheScenarioTree) {
  BuildRow();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string base = manager.CurrentPathName(), child = base + "/Child";
  ASSERT_TRUE(manager.AddScenario("Child", base, "", 0, 0));
  ASSERT_EQ(manager.LoadNewScenario(child), "");
  Jct(3).SetElevation(12.0f);  // the child's own bend 3
  manager.UpdateCurrentScenario();
  ASSERT_EQ(manager.LoadNewScenario(base), "");
  ASSERT_GT(manager.Scenario(manager.GetScenarioIndex(child))->FindScenarioArrayIndex(1, 3), 0);

  const std::string forbidden = "This junction cannot be morphed because dependent child scenarios exist.";
  h.expectMessage(forbidden, ui::MsgOK);
  Drop(8, Jct(3).ImageCenterX(), Jct(3).ImageCenterY(), 2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(3).JctType, 6);
  EXPECT_EQ(GLOBAL::NumJcts, 4);
  // Junction 4 lives in the base scenario only: it changes, and keeps its number.
  Drop(8, Jct(4).ImageCenterX(), Jct(4).ImageCenterY(), 2);
  EXPECT_EQ(Jct(4).JctType, 8);

  ASSERT_EQ(manager.LoadNewScenario(child), "");
  h.expectMessage(ui::test::StartsWith("This junction has data in an ancestor scenario."), ui::MsgCancel);
  Drop(8, Jct(1).ImageCenterX(), Jct(1).ImageCenterY(), 2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(1).JctType, 2);
  EXPECT_EQ(GLOBAL::NumJcts, 4);
  h.expectMessage(ui::test::StartsWith("This junction has data in an ancestor scenario."), ui::MsgOK);
  h.expectMessage("The parent scenario for junction 1 is still a Reservoir so the Workspace number for the new Valve has "
                  "been modified to a non-duplicate value.",
                  ui::MsgOK);
  const float left = Jct(1).ImageLeft();
  Drop(8, Jct(1).ImageCenterX(), Jct(1).ImageCenterY(), 2);
  h.verifyAllConsumed();
  EXPECT_EQ(WORKMOD::GetJctIndex(1), 0);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  ASSERT_GT(WORKMOD::GetJctIndex(5), 0);
  const CJctCommon& valve = Jct(5);
  EXPECT_EQ(valve.JctType, 8);
  EXPECT_FLOAT_EQ(valve.ImageLeft(), left);
  EXPECT_EQ(Pipe(1).UpstreamJctLabel, 5);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");

  // With a scenario below the current one, an inherited junction is not morphed either.
  ASSERT_TRUE(manager.AddScenario("Grandchild", child, "", 0, 0));
  h.expectMessage(forbidden, ui::MsgOK);
  Drop(6, Jct(2).ImageCenterX(), Jct(2).ImageCenterY(), 2);
  h.verifyAllConsumed();
  EXPECT_EQ(Jct(2).JctType, 8);  // the valve it was
  EXPECT_EQ(GLOBAL::NumJcts, 4);
}

TEST_F(WorkspaceArrangeTest, ChangingAJunctionNumberCarriesItToThePipeEnds) {
  BuildRow();
  Jct(2).SetNumber(20);
  EXPECT_EQ(Pipe(1).DownstreamJctLabel, 20);
  EXPECT_EQ(Pipe(2).UpstreamJctLabel, 20);
  EXPECT_EQ(Pipe(1).DownstreamJctIndex, WORKMOD::GetJctIndex(20));
  // Connected anew from the drawing, the pipes still join the renumbered junction.
  WORKMOD::ConnectAllPipes();
  EXPECT_EQ(Jct(20).NumberOfPipes(), 2);
}

TEST_F(WorkspaceArrangeTest, ReversingTurnsTheSelectedPipesAndForgetsTheLastEdit) {
  BuildRow();
  Select({}, {});
  main->Dispatch(1610);
  EXPECT_EQ(h.log().back().kind, "beep");
  Select({3}, {2});
  h.user().pressKey(*ws, 39);
  ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  h.user().pressKey(*ws, 37);
  Select({}, {2});
  main->Dispatch(1610);
  EXPECT_EQ(Pipe(2).UpstreamJctLabel, 3);
  EXPECT_EQ(Pipe(2).DownstreamJctLabel, 2);
  EXPECT_FLOAT_EQ(Pipe(2).Xwksp(1), Jct(3).ImageCenterX());
  EXPECT_EQ(Pipe(1).DownstreamJctLabel, 2);
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
}

// After the pipe material or insulation editor the last workspace edit can no longer be undone.
TEST_F(WorkspaceArrangeTest, TheMaterialAndInsulationEditorsForgetTheLastEdit) {
  BuildRow();
  for (const auto& [tool, form] : {std::pair<int, const char*>{1505, "MaterialEditForm"}, {1506, "InsulationEditListForm"}}) {
    Select({3}, {2});
    h.user().pressKey(*ws, 39);
    ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
    h.onModalNamed(form, [](ui::Form& f, ui::test::User& u) { u.close(f); });
    main->Dispatch(tool);
    EXPECT_FALSE(PRIMARY::IsToolEnabled(1101)) << form;
  }
  h.verifyAllConsumed();
}

// An assigned flow shows inflow or outflow by its pipe's direction: reversing the pipe turns the
// symbol of its label.
TEST_F(WorkspaceArrangeTest, ReversingAPipeTurnsTheFlowSymbolOfItsAssignedFlow) {
  Drop(3, 1000, 1000);
  Drop(2, 3000, 1000);
  DrawPipe(1000, 1000, 3000, 1000);
  ASSERT_EQ(Pipe(1).UpstreamJctLabel, 1);
  Jct(1).TypedSlot<CJctFlowKnown>(3)->SetFlow(50.0f);
  Jct(1).IsJctDefined(false, true);
  Jct(1).UpdateJctLabel(true);
  const std::string inflow = Jct(1).LabelText;
  ASSERT_NE(inflow, "J1");
  Select({}, {1});
  main->Dispatch(1610);
  ASSERT_EQ(Pipe(1).DownstreamJctLabel, 1);
  EXPECT_NE(Jct(1).LabelText, inflow);
  EXPECT_EQ(Jct(1).LabelText, Jct(1).JctLabelText());
}

TEST_F(WorkspaceArrangeTest, OrthogonalDrawingAndSnappingOfferToStraightenAndSnapEverything) {
  BuildRow();
  Drop(2, 3000, 4000);
  DrawPipe(3000, 1000, 3000, 4000);  // pipe 4, straight down
  // The selected pipes only.
  Select({}, {4});
  Pipe(4).AddVertex(1, 3960, 2400, 0);  // a bend off the straight line
  ASSERT_FALSE(Pipe(4).IsPipeOrthogonal());
  main->Dispatch(1617);
  EXPECT_TRUE(Pipe(4).IsPipeOrthogonal());
  GLOBAL::DataSaved = true;
  main->Dispatch(1001);
  BuildRow();
  Pipe(2).AddVertex(1, 3960, 1920, 0);
  ASSERT_FALSE(Pipe(2).IsPipeOrthogonal());
  // The advice on the settings that suit orthogonal drawing comes first; the current ones stay.
  h.onModal<GeneralOptionsForm>([](GeneralOptionsForm& f, ui::test::User& u) {
    u.click(f.OPT_GeneralOptions[3]);
    u.click(f.BTN_OK);
  });
  h.expectMessage("Make all pipes orthogonal?", ui::MsgYes);
  main->Dispatch(1616);
  h.verifyAllConsumed();
  EXPECT_NE(COMPDATA::WorkspacePrefs.OrthogonalGridOnly, 0);
  for (std::int16_t n = 1; n <= 3; ++n) EXPECT_TRUE(Pipe(n).IsPipeOrthogonal()) << n;
  main->Dispatch(1616);  // off again: no question
  EXPECT_EQ(COMPDATA::WorkspacePrefs.OrthogonalGridOnly, 0);

  // Snapping switched on offers to put everything onto the grid, and a hidden grid to show.
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  if (COMPDATA::WorkspacePrefs.ShowGrid) main->Dispatch(1619);
  ASSERT_FALSE(COMPDATA::WorkspacePrefs.ShowGrid);
  Jct(4).SetImageLeft(Jct(4).ImageLeft() + 37);
  h.expectMessage("Snap all current pipes and junctions to the grid?", ui::MsgYes);
  h.expectMessage("Do you want the grid to be visible?", ui::MsgYes);
  main->Dispatch(1615);
  h.verifyAllConsumed();
  EXPECT_TRUE(COMPDATA::WorkspacePrefs.SnapToGrid);
  EXPECT_TRUE(COMPDATA::WorkspacePrefs.ShowGrid);
  EXPECT_EQ(static_cast<int>(Jct(4).ImageCenterX()) % 480, 0);

  // Off without a question; on again, Cancel leaves snapping off and the objects where they are.
  main->Dispatch(1615);
  EXPECT_FALSE(COMPDATA::WorkspacePrefs.SnapToGrid);
  Jct(4).SetImageLeft(Jct(4).ImageLeft() + 37);
  const float left = Jct(4).ImageLeft();
  h.expectMessage("Snap all current pipes and junctions to the grid?", ui::MsgCancel);
  main->Dispatch(1615);
  h.verifyAllConsumed();
  EXPECT_FALSE(COMPDATA::WorkspacePrefs.SnapToGrid);
  EXPECT_EQ(Jct(4).ImageLeft(), left);
}

// The Arrange menu's grid checks show the grid settings a new model takes, not those of the last.
TEST_F(WorkspaceArrangeTest, GridChecksFollowTheSettingsOfANewModel) {
  const WorkspacePrefsData& w = COMPDATA::WorkspacePrefs;
  main->Dispatch(1615);
  main->Dispatch(1619);
  ASSERT_EQ(PRIMARY::IsToolChecked(1615), w.SnapToGrid);
  ASSERT_EQ(PRIMARY::IsToolChecked(1619), w.ShowGrid);
  const bool snapBefore = w.SnapToGrid, gridBefore = w.ShowGrid;
  GLOBAL::DataSaved = true;
  main->Dispatch(1001);
  ASSERT_NE(w.SnapToGrid, snapBefore);  // the defaults differ from what the commands left
  ASSERT_NE(w.ShowGrid, gridBefore);
  EXPECT_EQ(PRIMARY::IsToolChecked(1615), w.SnapToGrid);
  EXPECT_EQ(PRIMARY::IsToolChecked(1619), w.ShowGrid);
  EXPECT_EQ(PRIMARY::IsToolChecked(1616), w.OrthogonalGridOnly != 0);
  EXPECT_EQ(main->ABR_Main.tool(1615)->checked, w.SnapToGrid);
}

// A spreadsheet that closes a valve leaves the network drawn with the valve closed at once.
TEST_F(WorkspaceArrangeTest, ImportedChangesShowTheirClosedObjects) {
  BuildRow();
  ASSERT_TRUE(Jct(2).JctClosedBy.empty());
  const std::filesystem::path sheet = std::filesystem::path(std::getenv("RUREVUV_HOME")) / "close-valve.csv";
  std::ofstream(sheet, std::ios::binary) << "No,Apply,Kind,Number,Id,Code,Value\r\n2,Y,1,2,4,11,1\r\n";
  h.onFileDialog(ui::OpenDialog).returns(sheet.string());
  h.onModal<InfoForm>([](InfoForm& f, ui::test::User& u) {
    EXPECT_EQ(f.caption(), "Object Change Log");
    u.click(f.BTN_Close);
  });
  main->Dispatch(1026);
  h.verifyAllConsumed();
  ASSERT_EQ(Jct(2).SpecialCondition(), 1);
  EXPECT_FALSE(Jct(2).JctClosedBy.empty());
  EXPECT_FALSE(Pipe(1).PipeClosedBy.empty());
  // The scenario panel, which showed the rows as they were read, names the scenario again.
  EXPECT_EQ(main->SBR_StatusBar.panel(9).text.rfind("Scenario: ", 0), 0u);
}

// Opening a menu from the Workspace leaves its toolbox on the selection tool.
TEST_F(WorkspaceArrangeTest, AMenuOpenedFromTheWorkspaceReleasesItsDrawingTool) {
  h.user().mouseDown(ws->IMG_Toolbox_PipeTool[0], ui::LeftButton, 0, 0);
  ASSERT_EQ(ws->WorkspaceMode, 1);
  main->Dispatch(1100);
  EXPECT_NE(ws->WorkspaceMode, 1);
  EXPECT_TRUE(ws->IMG_Toolbox_PipeTool[0].visible());
  EXPECT_FALSE(ws->IMG_Toolbox_PipeTool[1].visible());
}

}  // namespace
