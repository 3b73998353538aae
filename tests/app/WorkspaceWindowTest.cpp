// The Workspace window on the road a user takes: the program started headless, junctions dropped
// from the toolbox and pipes drawn with the pipe tool through the window layer's input router,
// the model saved and opened again; box selection and the Edit tools; double clicks on every
// junction type; the shipped example models drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/VERSION_JctTypes.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Services.h"
#include "tests/support/ProjectFixture.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/CheckValveForm.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/ElbowForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JctWindow.h"
#include "windows/junctions/OrificeForm.h"
#include "windows/junctions/PumpForm.h"
#include "windows/junctions/ReliefValveForm.h"
#include "windows/junctions/ScreenForm.h"
#include "windows/junctions/ValveForm.h"
#include "windows/junctions/VenturiForm.h"
#include "windows/pipe/PipeForm.h"
#include "workspace/JctIconPictures.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace fs = std::filesystem;
using ui::test::Harness;

namespace {

constexpr int kLeft = ui::LeftButton;

class WorkspaceWindowTest : public WorkspaceFixture {
 protected:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    for (std::int16_t type = 0; type <= 27; ++type) WORKMOD::SetSpecWindowOpener(type, nullptr);
    WorkspaceFixture::TearDown();
  }

  void Click(float x, float y, int shift = 0) {
    h.user().mouseDown(ws->PIC_Workspace, kLeft, x, y, shift);
    h.user().mouseUp(ws->PIC_Workspace, kLeft, x, y, shift);
    h.advance(std::chrono::seconds(1));
  }
  // The junction (pipe) of a number; a missing one fails the test and reads as a blank object.
  static CJctCommon& Jct(std::int16_t number) {
    static CJctCommon missing;
    const std::int16_t index = WORKMOD::GetJctIndex(number);
    if (index > 0) return *GLOBAL::JctList[static_cast<std::size_t>(index)];
    ADD_FAILURE() << "no junction " << number;
    return missing;
  }
  static CPipe& Pipe(std::int16_t number) {
    static CPipe missing;
    const std::int16_t index = WORKMOD::GetPipeIndex(number);
    if (index > 0) return *GLOBAL::PipeList[static_cast<std::size_t>(index)];
    ADD_FAILURE() << "no pipe " << number;
    return missing;
  }

  // Reservoir 1, pump 2, valve 3 and reservoir 4 in a row, joined by pipes 1 to 3.
  void BuildLine() {
    Drop(2, 1000, 1000);
    Drop(17, 3000, 1000);
    Drop(8, 5000, 1000);
    Drop(2, 7000, 1000);
    DrawPipe(1000, 1000, 2900, 1010);
    DrawPipe(2900, 950, 4850, 1000);
    DrawPipe(4800, 960, 7150, 980);
  }
};

TEST_F(WorkspaceWindowTest, GesturesBuildANetworkThatSurvivesSaveAndReopen) {
  BuildLine();
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  // Numbers in the order of creation; each icon centred on the grid point nearest the drop.
  const std::tuple<std::int16_t, std::int16_t, float> jcts[] = {{1, 2, 960}, {2, 17, 2880}, {3, 8, 4800}, {4, 2, 7200}};
  for (const auto& [number, type, x] : jcts) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Jct(number).JctType, type);
    EXPECT_FLOAT_EQ(Jct(number).ImageCenterX(), x);
    EXPECT_FLOAT_EQ(Jct(number).ImageCenterY(), 960);
  }
  // Each pipe runs between the centres of the junctions it was drawn between.
  const std::tuple<std::int16_t, std::int16_t, std::int16_t> pipes[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}};
  for (const auto& [number, up, down] : pipes) {
    SCOPED_TRACE(number);
    const CPipe& p = Pipe(number);
    EXPECT_EQ(p.UpstreamJctLabel, up);
    EXPECT_EQ(p.DownstreamJctLabel, down);
    ASSERT_EQ(p.NumVerticies(), 2);
    EXPECT_FLOAT_EQ(p.Xwksp(1), Jct(up).ImageCenterX());
    EXPECT_FLOAT_EQ(p.Xwksp(2), Jct(down).ImageCenterX());
    EXPECT_FLOAT_EQ(p.Ywksp(1), 960);
    EXPECT_FLOAT_EQ(p.Ywksp(2), 960);
    EXPECT_FALSE(p.Selected);
  }
  EXPECT_EQ(Jct(2).NumberOfPipes(), 2);
  EXPECT_EQ(ws->ToolboxPipeButtonState(), 0);
  EXPECT_EQ(ws->WorkspaceMode, 0);
  EXPECT_FALSE(GLOBAL::DataSaved);

  // The drawing shows four icons and three pipes.
  std::size_t icons = 0, lines = 0;
  for (const ui::DrawOp& op : ws->PIC_Workspace.canvas.persistent().ops()) {
    if (op.kind == ui::DrawOp::Picture && op.text.rfind("jct-icon-", 0) == 0) ++icons;
    if (op.kind == ui::DrawOp::Line && op.width > 1) ++lines;
  }
  EXPECT_EQ(icons, 4u);
  EXPECT_EQ(lines, 3u);

  // Saved and opened again, the network is the same.
  const fs::path file = fs::path(std::getenv("RUREVUV_HOME")) / "gestures.qrl";
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  main->Dispatch(1005);
  ASSERT_TRUE(fs::exists(file));
  main->Dispatch(1001);
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  h.onFileDialog(ui::OpenDialog).returns(file.string());
  main->Dispatch(1002);
  ASSERT_EQ(GLOBAL::NumJcts, 4);
  ASSERT_EQ(GLOBAL::NumPipes, 3);
  for (const auto& [number, type, x] : jcts) {
    EXPECT_EQ(Jct(number).JctType, type);
    EXPECT_FLOAT_EQ(Jct(number).ImageCenterX(), x);
    EXPECT_FLOAT_EQ(Jct(number).ImageCenterY(), 960);
  }
  for (const auto& [number, up, down] : pipes) {
    const CPipe& p = Pipe(number);
    EXPECT_EQ(p.UpstreamJctLabel, up);
    EXPECT_EQ(p.DownstreamJctLabel, down);
    EXPECT_FLOAT_EQ(p.Xwksp(1), Jct(up).ImageCenterX());
    EXPECT_FLOAT_EQ(p.Xwksp(p.NumVerticies()), Jct(down).ImageCenterX());
  }
  h.verifyAllConsumed();
}

TEST_F(WorkspaceWindowTest, ShortPipesAreDroppedAndTheirNumbersKept) {
  Drop(2, 1000, 1000);
  // A click with the pipe tool, and a drag shorter than a quarter icon, make no pipe.
  DrawPipe(3000, 3000, 3000, 3000);
  DrawPipe(3000, 3000, 3050, 3050);
  EXPECT_EQ(GLOBAL::NumPipes, 0);
  DrawPipe(3000, 3000, 5000, 3000);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  EXPECT_EQ(GLOBAL::PipeList[1]->Number(), 1);
  // Its free ends touch no junction.
  EXPECT_EQ(GLOBAL::PipeList[1]->UpstreamJctLabel, 0);
  EXPECT_EQ(GLOBAL::PipeList[1]->DownstreamJctLabel, 0);
}

TEST_F(WorkspaceWindowTest, JunctionDroppedOnAPipeEndConnectsIt) {
  COMPDATA::WorkspacePrefs.SnapToGrid = false;
  DrawPipe(1000, 3000, 5000, 3000);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  // Dropped near the pipe's free end, the icon takes the end to its centre.
  Drop(4, 5100, 3100);
  const CPipe& p = *GLOBAL::PipeList[1];
  EXPECT_EQ(p.DownstreamJctLabel, 1);
  EXPECT_FLOAT_EQ(p.Xwksp(2), Jct(1).ImageCenterX());
  EXPECT_FLOAT_EQ(p.Ywksp(2), Jct(1).ImageCenterY());
  // A pipe drawn from another junction onto the icon connects there too.
  Drop(2, 1000, 6000);
  DrawPipe(960, 5760, 5050, 3050);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  EXPECT_EQ(GLOBAL::PipeList[2]->UpstreamJctLabel, 2);
  EXPECT_EQ(GLOBAL::PipeList[2]->DownstreamJctLabel, 1);
  EXPECT_EQ(Jct(1).NumberOfPipes(), 2);
}

TEST_F(WorkspaceWindowTest, ShiftDropOnAPipeSplitsIt) {
  Drop(2, 960, 960);
  Drop(2, 5760, 960);
  DrawPipe(960, 960, 5760, 960);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  GLOBAL::PipeList[1]->ClearAllLengthSegments();
  GLOBAL::PipeList[1]->AddLengthSegment(100.0f, 0.0f);
  // Without SHIFT the pipe stays whole; with it the new branch splits it.
  Drop(1, 2400, 2400);
  EXPECT_EQ(GLOBAL::NumPipes, 1);
  Drop(1, 3360, 1000, 1);
  ASSERT_EQ(GLOBAL::NumPipes, 2);
  const CJctCommon& branch = Jct(4);
  const CPipe& p = Pipe(1);
  const CPipe& q = Pipe(2);
  EXPECT_EQ(p.UpstreamJctLabel, 1);
  EXPECT_EQ(p.DownstreamJctLabel, 4);
  EXPECT_EQ(q.UpstreamJctLabel, 4);
  EXPECT_EQ(q.DownstreamJctLabel, 2);
  EXPECT_FLOAT_EQ(p.Xwksp(p.NumVerticies()), branch.ImageCenterX());
  EXPECT_FLOAT_EQ(q.Xwksp(1), branch.ImageCenterX());
  EXPECT_FLOAT_EQ(p.LengthSegmentLength(1), 50.0f);
  EXPECT_FLOAT_EQ(q.LengthSegmentLength(1), 50.0f);
  EXPECT_EQ(branch.NumberOfPipes(), 2);
}

TEST_F(WorkspaceWindowTest, SelectionBoxAndClicksDriveTheEditTools) {
  BuildLine();
  const auto editTools = [] { return PRIMARY::IsToolEnabled(1103) && PRIMARY::IsToolEnabled(1105); };
  EXPECT_FALSE(editTools());
  // The selection tool's key legend shows while the mouse is over it and no tool is pressed.
  COMPDATA::JctIconSettings[1].ShowShortcutLabel = -1;
  h.user().mouseMove(ws->IMG_Toolbox_SelectionTool[0], 0, 10, 10);
  EXPECT_TRUE(ws->LBL_Toolbox.visible());
  EXPECT_EQ(ws->LBL_Toolbox.caption().substr(0, 23), "Stay Active:\r\n     CTRL");
  h.user().mouseMove(ws->PIC_ToolboxBckgrnd, 0, 10, 5000);
  EXPECT_FALSE(ws->LBL_Toolbox.visible());
  // A box drawn left to right round the pump and the valve selects them and the pipe between.
  h.user().mouseDown(ws->IMG_Toolbox_SelectionTool[0], kLeft, 0, 0);
  EXPECT_EQ(ws->WorkspaceMode, 4);
  h.user().mouseDown(ws->PIC_Workspace, kLeft, 2400, 480);
  h.user().mouseMove(ws->PIC_Workspace, kLeft, 4000, 1200);
  EXPECT_EQ(ws->PIC_Workspace.canvas.overlay().count(ui::DrawOp::Box), 1u);
  h.user().mouseMove(ws->PIC_Workspace, kLeft, 5300, 1500);
  EXPECT_EQ(ws->PIC_Workspace.canvas.overlay().count(ui::DrawOp::Box), 1u);  // the old box erased
  h.user().mouseUp(ws->PIC_Workspace, kLeft, 5300, 1500);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 2);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_TRUE(Jct(2).Selected && Jct(3).Selected && Pipe(2).Selected);
  EXPECT_FALSE(Pipe(1).Selected);
  EXPECT_TRUE(editTools());
  EXPECT_EQ(ws->ToolboxSelectionButtonState(), 0);  // pressed for one use
  // Drawn right to left, the box also takes what it only crosses.
  h.advance(std::chrono::seconds(1));
  Click(9000, 6000);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);
  EXPECT_FALSE(editTools());
  h.user().mouseDown(ws->IMG_Toolbox_SelectionTool[0], kLeft, 0, 0);
  h.user().mouseDown(ws->PIC_Workspace, kLeft, 4000, 1500);
  h.user().mouseUp(ws->PIC_Workspace, kLeft, 2000, 600);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);  // the pump
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 2);
  // SHIFT adds a junction; Select Last Selection brings the cleared selection back.
  h.advance(std::chrono::seconds(1));
  // A click on a selected pipe keeps the selection (a move may follow); on another pipe it
  // selects that pipe alone.
  Click(1800, 960);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 2);
  Click(6000, 960);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 0);
  EXPECT_TRUE(Pipe(3).Selected);
  // Off the end of the selected pipe, whose vertex handle lies over the icon's centre.
  Click(7300, 1100, 1);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);
  EXPECT_TRUE(Jct(4).Selected);
  Click(9000, 6000);
  EXPECT_EQ(ws->NumSelectedObjects(), 0);
  main->Dispatch(1123);
  EXPECT_TRUE(Pipe(3).Selected);
  EXPECT_TRUE(Jct(4).Selected);
  EXPECT_TRUE(editTools());
  // After Select All, Select Last Selection goes back to the pipe and the junction.
  main->Dispatch(1107);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, GLOBAL::NumPipes);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, GLOBAL::NumJcts);
  main->Dispatch(1123);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);
  EXPECT_TRUE(Pipe(3).Selected);
  EXPECT_TRUE(Jct(4).Selected);
}

// The property window of type W expected to open, and left by Cancel.
template <class W>
void ExpectCancelledWindow(ui::test::Harness& h) {
  h.onModal<W>([](W& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
}

TEST_F(WorkspaceWindowTest, DoubleClickOpensThePropertyWindowOrSaysItIsNotBuilt) {
  // One junction of every offered type, each with one pipe.
  std::vector<std::int16_t> types;
  for (std::int16_t type = 1; type <= 27; ++type)
    if (VERSION::IsJctTypeAvailable(type)) types.push_back(type);
  float x = 960;
  for (std::int16_t type : types) {
    Drop(type, x, 2400);
    x += 960;
  }
  DrawPipe(960, 4800, 960, 2400);
  for (std::size_t i = 0; i < types.size(); ++i) {
    const std::int16_t type = types[i];
    SCOPED_TRACE(type);
    if (type == 7) h.expectMessage("Tees and Wyes require three connecting pipes before specifications can be performed.", ui::MsgOK);
    else if (type == 27) h.expectMessage("Three Way Valves require three connecting pipes before specifications can be performed.", ui::MsgOK);
    else if (type == 17) h.onModal<PumpForm>([](PumpForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
    else if (type == 8) h.onModal<ValveForm>([](ValveForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
    else if (type == 9) h.onModal<ControlValveForm>([](ControlValveForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
    else if (type == 6) ExpectCancelledWindow<ElbowForm>(h);
    else if (type == 10) ExpectCancelledWindow<CheckValveForm>(h);
    else if (type == 12) ExpectCancelledWindow<OrificeForm>(h);
    else if (type == 13) ExpectCancelledWindow<VenturiForm>(h);
    else if (type == 14) ExpectCancelledWindow<ScreenForm>(h);
    else if (type == 15) ExpectCancelledWindow<HexForm>(h);
    else if (type == 20) ExpectCancelledWindow<GeneralComponentForm>(h);
    else if (type == 21) ExpectCancelledWindow<ReliefValveForm>(h);
    else if (const char* form = type == 1    ? "BranchForm"
                                : type == 2  ? "ReservoirForm"
                                : type == 3  ? "FlowJctForm"
                                : type == 4  ? "PressureJctForm"
                                : type == 5  ? "AreaChangeForm"
                                : type == 11 ? "DeadendForm"
                                : type == 16 ? "SprayForm"
                                : type == 18 ? "JetPumpForm"
                                : type == 19 ? "VolumeBalanceForm"
                                             : nullptr)
      h.onModalNamed(form, [](ui::Form& f, ui::test::User& u) { u.click(static_cast<JctWindow&>(f).BTN_Cancel); });
    else h.expectMessage("This command is not built yet.", ui::MsgOK);
    h.user().dblClick(ws->PIC_Workspace);  // at the origin first: nothing there, nothing opens
    h.router().dblClick(ws->PIC_Workspace, 960 + 960 * static_cast<double>(i), 2400);
    h.advance(std::chrono::seconds(1));
    h.verifyAllConsumed();
    EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);
  }
  // A pipe's window opens by the pipe: centred under it (the pipe is in the screen's upper
  // half), one icon below it unless the screen's bottom holds it up, and kept on the screen.
  std::int16_t shownPipe = 0;
  const CPipe& pipe = *GLOBAL::PipeList[1];
  const ui::Canvas& c = ws->PIC_Workspace.canvas;
  const float midX = (pipe.Xwksp(1) + pipe.Xwksp(pipe.NumVerticies())) / 2, midY = (pipe.Ywksp(1) + pipe.Ywksp(pipe.NumVerticies())) / 2;
  const ui::Point mid = main->backend().services().clientToScreen(
      ws->PIC_Workspace, {static_cast<ui::Twips>((midX - c.scaleLeft()) * ws->Zoom), static_cast<ui::Twips>((midY - c.scaleTop()) * ws->Zoom)});
  ASSERT_LT(mid.y, main->backend().services().screenHeight() / 2);
  h.onModal<PipeForm>([&](PipeForm& f, ui::test::User& u) {
    shownPipe = f.CurrentPipeIndex;
    EXPECT_EQ(main->backend().services().mousePointer(), ui::MousePointer::Default);  // loaded: no hourglass
    const double screenW = main->backend().services().screenWidth(), screenH = main->backend().services().screenHeight();
    EXPECT_NEAR(f.left(), std::clamp(mid.x - 11985 / 2.0, 0.0, screenW - 11985), 1.0);
    const double below = mid.y + WORKMOD::GetJctIconSize(0, 1, true);
    EXPECT_NEAR(f.top(), std::min(below, 0.95 * screenH - 8595), 1.0);
    u.click(f.BTN_Cancel);
  });
  h.router().dblClick(ws->PIC_Workspace, 960, 3600);
  EXPECT_EQ(shownPipe, 1);
  h.verifyAllConsumed();
  EXPECT_TRUE(GLOBAL::PipeList[1]->Selected);

  // A window that exists opens with the junction's index; its jump to the pipe opens the next.
  // Each window loads under the hourglass, and the pointer is the default one afterwards.
  std::vector<std::string> opened;
  const auto pointer = [&] {
    return main->backend().services().mousePointer() == ui::MousePointer::Hourglass ? " hourglass" : "";
  };
  WORKMOD::SetSpecWindowOpener(2, [&](std::int16_t index, std::int32_t usage, float, float) {
    opened.push_back("J" + std::to_string(index) + "/" + std::to_string(usage) + pointer());
    WORKMOD::SpecWindowResult r;
    r.JumpToPipeIndex = 1;
    return r;
  });
  WORKMOD::SetSpecWindowOpener(0, [&](std::int16_t index, std::int32_t, float, float) {
    opened.push_back("P" + std::to_string(index) + pointer());
    return WORKMOD::SpecWindowResult{};
  });
  const auto reservoir = std::find(types.begin(), types.end(), 2) - types.begin();
  h.router().dblClick(ws->PIC_Workspace, 960 + 960 * static_cast<double>(reservoir), 2400);
  EXPECT_EQ(opened, (std::vector<std::string>{"J" + std::to_string(WORKMOD::GetJctIndex(2)) + "/0 hourglass", "P1 hourglass"}));
  EXPECT_EQ(main->backend().services().mousePointer(), ui::MousePointer::Default);
  EXPECT_EQ(ws->WorkspaceJctIndex, 0);
  EXPECT_EQ(ws->WorkspacePipeIndex, 0);
  h.verifyAllConsumed();
}

TEST_F(WorkspaceWindowTest, WindowMenuBringsTheWorkspaceBack) {
  main->Dispatch(1802);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kModelDataWindow);
  ws->setWindowState(ui::WindowState::Minimized);
  main->Dispatch(1801);
  EXPECT_EQ(main->PrimaryWindowActive, MDI_Form::kWorkspaceWindow);
  EXPECT_EQ(ws->windowState(), ui::WindowState::Normal);
  EXPECT_TRUE(ws->visible());
  EXPECT_TRUE(MDI_Form::IsCommandBuilt(1801));
  // Closing it from its box only minimizes it.
  h.user().close(*ws);
  EXPECT_TRUE(ws->loaded());
  EXPECT_EQ(ws->windowState(), ui::WindowState::Minimized);
}

TEST_F(WorkspaceWindowTest, ExampleModelsAreDrawnWithEveryPipeBetweenItsJunctions) {
  const fs::path examples = fs::path(RUREVUV_FIXTURES_DIR).parent_path().parent_path() / "data" / "examples";
  for (const char* name : {"Gravity Fed Network.qrl", "Pumped Loop With Valves.qrl", "Heat Exchanger Line.qrl"}) {
    SCOPED_TRACE(name);
    const fs::path copy = fs::path(std::getenv("RUREVUV_HOME")) / name;
    fs::copy_file(examples / name, copy, fs::copy_options::overwrite_existing);
    if (!GLOBAL::DataSaved) h.expectMessage(ui::test::StartsWith("Save changes"), ui::MsgNo);
    h.onFileDialog(ui::OpenDialog).returns(copy.string());
    main->Dispatch(1002);
    ASSERT_GT(GLOBAL::NumPipes, 0);
    const ui::Canvas& c = ws->PIC_Workspace.canvas;
    std::vector<ui::DrawOp> pictures, lines;
    std::vector<std::string> texts;
    for (const ui::DrawOp& op : c.persistent().ops()) {
      if (op.kind == ui::DrawOp::Picture) pictures.push_back(op);
      if (op.kind == ui::DrawOp::Line && op.width > 1) lines.push_back(op);
      if (op.kind == ui::DrawOp::Text) texts.push_back(op.text);
    }
    ASSERT_EQ(pictures.size(), static_cast<std::size_t>(GLOBAL::NumJcts));
    // Every icon where its junction is, in the picture of its type.
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
      const ui::Point at = c.toTwips(jct.ImageLeft(), jct.ImageTop());
      bool found = false;
      for (const ui::DrawOp& op : pictures)
        found = found || (op.text == WORKMOD::JctIconPictureOf(jct) &&
                          std::abs(op.points[0].x - at.x) < 1 && std::abs(op.points[0].y - at.y) < 1);
      EXPECT_TRUE(found) << "junction " << jct.Number();
      EXPECT_NE(std::find(texts.begin(), texts.end(), WORKMOD::ObjectLabelLines(j).front()), texts.end());
    }
    // Every pipe's segments run from its upstream icon's centre to its downstream one's.
    std::size_t segments = 0;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
      segments += static_cast<std::size_t>(pipe.NumVerticies() - 1);
      const CJctCommon& up = Jct(pipe.UpstreamJctLabel);
      const CJctCommon& down = Jct(pipe.DownstreamJctLabel);
      EXPECT_FLOAT_EQ(pipe.Xwksp(1), up.ImageCenterX());
      EXPECT_FLOAT_EQ(pipe.Ywksp(1), up.ImageCenterY());
      EXPECT_FLOAT_EQ(pipe.Xwksp(pipe.NumVerticies()), down.ImageCenterX());
      EXPECT_FLOAT_EQ(pipe.Ywksp(pipe.NumVerticies()), down.ImageCenterY());
      EXPECT_NE(std::find(texts.begin(), texts.end(), WORKMOD::ObjectLabelLines(static_cast<std::int16_t>(-p)).front()), texts.end());
    }
    EXPECT_EQ(lines.size(), segments);
  }
  h.verifyAllConsumed();
}

}  // namespace
