// Editing the network on the Workspace through the main window's commands: every edit undone
// gives back the model as it was and redone gives the edited model (compared as saved model
// text); network pieces copied to the clipboard paste into another model with new numbers and
// the same data, and text that is no network piece is refused without changing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/StartForm.h"
#include "common/COMMON.h"
#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"
#include "windows/SystemPropertiesForm.h"
#include "tests/support/StartupSettings.h"
#include "tests/support/WorkspaceFixture.h"
#include "workspace/DIALOG_ModelFile.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/ZoomForm.h"

using ui::test::Harness;

namespace {

constexpr int kEditLeft = ui::LeftButton;

class WorkspaceEditTest : public WorkspaceFixture {
 public:
  void SetUp() override {
    WorkspaceFixture::SetUp();
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    WorkspaceFixture::TearDown();
  }

  // A drag on the picture from one point to another (shift 2: CTRL alone).
  void Drag(float x1, float y1, float x2, float y2, int shift = 0) {
    h.user().mouseDown(ws->PIC_Workspace, kEditLeft, x1, y1, shift);
    h.user().mouseMove(ws->PIC_Workspace, kEditLeft, (x1 + x2) / 2, (y1 + y2) / 2, shift);
    h.user().mouseMove(ws->PIC_Workspace, kEditLeft, x2, y2, shift);
    h.user().mouseUp(ws->PIC_Workspace, kEditLeft, x2, y2, shift);
    h.advance(std::chrono::seconds(1));
  }

  // Reservoir 1, pump 2, tee 3 and reservoir 4 in a row joined by pipes 1 to 3, a valve 5 below
  // the tee with pipe 4 from the tee, and an annotation.
  void BuildNetwork() {
    Drop(2, 1000, 1000);
    Drop(17, 3000, 1000);
    Drop(7, 5000, 1000);
    Drop(2, 7000, 1000);
    Drop(8, 5000, 4000);
    DrawPipe(1000, 1000, 2900, 1010);
    DrawPipe(2900, 950, 4850, 1000);
    DrawPipe(4800, 960, 7150, 980);
    DrawPipe(4800, 1000, 4800, 4000);
    CAnnotation& note = COMPDATA::AnnotateMgr.CreateNew();
    note.X1 = 8000;
    note.X2 = 9000;
    note.Y1 = 3000;
    note.Y2 = 3500;
    note.ShowText = true;
    note.Text = "Note";
    ASSERT_EQ(GLOBAL::NumJcts, 5);
    ASSERT_EQ(GLOBAL::NumPipes, 4);
  }

  static std::int16_t J(std::int16_t number) { return WORKMOD::GetJctIndex(number); }
  static std::int16_t P(std::int16_t number) { return WORKMOD::GetPipeIndex(number); }
  // Makes the listed junctions and pipes (by number) the selection.
  static void Select(const std::vector<std::int16_t>& jcts, const std::vector<std::int16_t>& pipes) {
    WORKMOD::ClearSelection(false);
    for (std::int16_t n : jcts) WORKMOD::AddJctToSelection(J(n));
    for (std::int16_t n : pipes) WORKMOD::AddPipeToSelection(P(n));
  }

  // The model as saved, each section's lines in sorted order (the lists keep no order a user
  // sees: a restored object comes back at the end of its list).
  static std::string ModelText() {
    std::ostringstream out;
    EXPECT_TRUE(DIALOG::WriteModelFile(&out, 0, true));
    std::istringstream in(out.str());
    std::string line, text;
    std::vector<std::string> section;
    const auto flush = [&] {
      std::sort(section.begin(), section.end());
      for (const std::string& l : section) text += l + "\n";
      section.clear();
    };
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') {
        flush();
        text += line + "\n";
      } else {
        section.push_back(line);
      }
    }
    flush();
    return text;
  }
};

// Lines of the first text that the second lacks, for a readable failure.
std::string TextDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::vector<std::string> la, lb;
  for (std::string l; std::getline(ia, l);) la.push_back(l);
  for (std::string l; std::getline(ib, l);) lb.push_back(l);
  std::string out;
  for (const std::string& l : la)
    if (std::find(lb.begin(), lb.end(), l) == lb.end()) out += "- " + l + "\n";
  for (const std::string& l : lb)
    if (std::find(la.begin(), la.end(), l) == la.end()) out += "+ " + l + "\n";
  return out;
}

TEST_F(WorkspaceEditTest, EveryEditIsUndoneAndRedone) {
  struct Edit {
    const char* name;
    std::function<void(WorkspaceEditTest&)> prepare;  // the selection (and any step before the edit)
    std::function<void(WorkspaceEditTest&)> edit;
    const char* undoCaption;
  };
  const std::vector<Edit> edits = {
      {"move a junction with its pipes",
       [](WorkspaceEditTest&) { Select({3}, {}); },
       [](WorkspaceEditTest& t) {
         const CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(J(3))];
         const float x = j.ImageCenterX() + 60, y = j.ImageCenterY() + 120;
         t.Drag(x, y, x + 1500, y + 2000, 2);
       },
       "&Undo Move"},
      {"move pipes and junctions",
       [](WorkspaceEditTest&) { Select({1, 2}, {1}); },
       [](WorkspaceEditTest& t) {
         const CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(J(1))];
         const float x = j.ImageCenterX() + 60, y = j.ImageCenterY() + 120;
         t.Drag(x, y, x + 960, y + 1920);
       },
       "&Undo Move"},
      {"nudge with the right arrow key", [](WorkspaceEditTest&) { Select({5}, {4}); },
       [](WorkspaceEditTest& t) { t.h.user().pressKey(*t.ws, 39); }, "&Undo Move"},
      {"delete junctions and pipes",
       [](WorkspaceEditTest&) { Select({2, 5}, {1, 3}); },
       [](WorkspaceEditTest& t) { t.main->Dispatch(1105); },
       "&Undo Delete"},
      {"cut", [](WorkspaceEditTest&) { Select({3}, {2}); }, [](WorkspaceEditTest& t) { t.main->Dispatch(1102); }, "&Undo Cut"},
      {"paste copies",
       [](WorkspaceEditTest& t) {
         Select({3, 5}, {4});
         t.main->Dispatch(1103);
       },
       [](WorkspaceEditTest& t) { t.main->Dispatch(1104); },
       "&Undo Paste"},
      {"duplicate", [](WorkspaceEditTest&) { Select({2, 3}, {2}); }, [](WorkspaceEditTest& t) { t.main->Dispatch(1106); },
       "&Undo Duplicate"},
      {"align lefts", [](WorkspaceEditTest&) { Select({1, 3, 5}, {}); }, [](WorkspaceEditTest& t) { t.main->Dispatch(1640); },
       "&Undo Move"},
      {"align middles of pipes and junctions",
       [](WorkspaceEditTest&) { Select({2, 5}, {4}); },
       [](WorkspaceEditTest& t) { t.main->Dispatch(1644); },
       "&Undo Move"},
      {"rotate", [](WorkspaceEditTest&) { Select({2, 3}, {2}); }, [](WorkspaceEditTest& t) { t.main->Dispatch(1613); },
       "&Undo Rotation"},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    BuildNetwork();
    e.prepare(*this);
    const std::string before = ModelText();
    e.edit(*this);
    const std::string edited = ModelText();
    ASSERT_NE(edited, before) << "the edit changed nothing";
    EXPECT_EQ(PRIMARY::GetToolCaption(1101), e.undoCaption);
    EXPECT_TRUE(PRIMARY::IsToolEnabled(1101));
    main->Dispatch(1101);
    const std::string undone = ModelText();
    EXPECT_TRUE(undone == before) << "undo:\n" << TextDifference(before, undone);
    EXPECT_EQ(PRIMARY::GetToolCaption(1101).substr(0, 5), "&Redo");
    main->Dispatch(1101);
    const std::string redone = ModelText();
    EXPECT_TRUE(redone == edited) << "redo:\n" << TextDifference(edited, redone);
    EXPECT_EQ(PRIMARY::GetToolCaption(1101), e.undoCaption);
    GLOBAL::DataSaved = true;
    main->Dispatch(1001);
    WORKMOD::ClearUndo();
    h.setClipboardText("");
  }
}

// Closing and opening the selection with Special Conditions is not an edit of the Undo entry: it
// leaves the move before it to be undone and redone.
TEST_F(WorkspaceEditTest, ClosingTheSelectionLeavesTheMoveBeforeItToUndo) {
  BuildNetwork();
  Select({3}, {});
  const std::string before = ModelText();
  h.user().pressKey(*ws, 39);
  const std::string moved = ModelText();
  ASSERT_NE(moved, before);
  ASSERT_EQ(PRIMARY::GetToolCaption(1101), "&Undo Move");
  Select({3, 5}, {2});
  main->Dispatch(1110);
  ASSERT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(5))]->SpecialCondition(), 1);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo Move");
  EXPECT_TRUE(PRIMARY::IsToolEnabled(1101));
  main->Dispatch(1110);
  ASSERT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(5))]->SpecialCondition(), 0);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo Move");
  main->Dispatch(1101);
  EXPECT_TRUE(ModelText() == before) << TextDifference(before, ModelText());
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Redo Move");
  h.verifyAllConsumed();
}

TEST_F(WorkspaceEditTest, ZoomAndTheStatusViewForgetTheLastEdit) {
  BuildNetwork();
  const float zoom = ws->Zoom;
  for (int command : {1231, 1230, 1211, 1211}) {
    SCOPED_TRACE(command);
    Select({3}, {});
    h.user().pressKey(*ws, 39);
    ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
    main->Dispatch(command);
    EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
    EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  }
  // 75 % and back to 100 %, each entry checked in turn; the status view switched on and off.
  EXPECT_FLOAT_EQ(ws->Zoom, zoom);
  EXPECT_TRUE(PRIMARY::IsToolChecked(1230));
  EXPECT_FALSE(PRIMARY::IsToolChecked(1211));
  // So does the fluid's System Properties window, even left with Cancel.
  Select({3}, {});
  h.user().pressKey(*ws, 39);
  ASSERT_TRUE(PRIMARY::IsToolEnabled(1101));
  h.onModal<SystemPropertiesForm>([](SystemPropertiesForm& f, ui::test::User& u) { u.click(f.BTN_Cancel); });
  main->Dispatch(1303);
  h.verifyAllConsumed();
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  // The Custom Zoom window: a typed percentage beyond the largest gives 200 %, which checks the
  // custom entry with its percentage; Cancel keeps the zoom.
  struct Typed {
    const char* text;
    bool ok;
    float zoom;
  };
  for (const Typed& t : {Typed{"300", true, 2.0f}, Typed{"150", false, 2.0f}, Typed{"abc", true, 0.05f}, Typed{"75", true, 0.75f}}) {
    SCOPED_TRACE(t.text);
    h.onModal<ZoomForm>([&](ZoomForm& f, ui::test::User& u) {
      u.type(f.CMB_Zoom, t.text);
      u.click(t.ok ? f.BTN_OK : f.BTN_Cancel);
    });
    main->Dispatch(1235);
    h.verifyAllConsumed();
    EXPECT_FLOAT_EQ(ws->Zoom, t.zoom);
  }
  EXPECT_TRUE(PRIMARY::IsToolChecked(1231));
  main->Dispatch(1233);
  main->Dispatch(1232);
  EXPECT_FLOAT_EQ(ws->Zoom, 0.5f);
}

TEST_F(WorkspaceEditTest, CopiedPiecePastesIntoAnotherModelWithTheSameData) {
  BuildNetwork();
  GLOBAL::JctList[static_cast<std::size_t>(J(3))]->SetName("Control valve");
  GLOBAL::PipeList[static_cast<std::size_t>(P(2))]->SetName("Feed line");
  Select({2, 3}, {2});
  main->Dispatch(1103);
  EXPECT_EQ(PRIMARY::GetToolCaption(1101), "&Undo");
  EXPECT_FALSE(PRIMARY::IsToolEnabled(1101));
  const std::string clip = h.clipboardText();
  ASSERT_EQ(clip.rfind("NumberOfJunctions= 2\r\n", 0), 0u);

  // Pasted into the same model, the copies take the next free numbers.
  main->Dispatch(1104);
  ASSERT_EQ(GLOBAL::NumJcts, 7);
  ASSERT_EQ(GLOBAL::NumPipes, 5);
  EXPECT_GT(J(6), 0);
  EXPECT_GT(J(7), 0);
  EXPECT_GT(P(5), 0);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 2);
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  const CPipe& copy = *GLOBAL::PipeList[static_cast<std::size_t>(P(5))];
  EXPECT_EQ(copy.Name(), "Feed line");
  // The copy of pipe 2 runs between the copies of junctions 2 and 3.
  EXPECT_EQ(copy.UpstreamJctLabel, 6);
  EXPECT_EQ(copy.DownstreamJctLabel, 7);

  // In a new model that lacks those numbers the pieces keep them, with the same records.
  GLOBAL::DataSaved = true;
  main->Dispatch(1001);
  ASSERT_EQ(GLOBAL::NumJcts, 0);
  h.setClipboardText(clip);
  main->Dispatch(1104);
  ASSERT_EQ(GLOBAL::NumJcts, 2);
  ASSERT_EQ(GLOBAL::NumPipes, 1);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(3))]->Name(), "Control valve");
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(3))]->JctType, 7);
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(2))]->JctType, 17);
  EXPECT_EQ(GLOBAL::PipeList[static_cast<std::size_t>(P(2))]->Name(), "Feed line");
  EXPECT_EQ(GLOBAL::PipeList[static_cast<std::size_t>(P(2))]->UpstreamJctLabel, 2);
}

TEST_F(WorkspaceEditTest, TextThatIsNoNetworkPieceIsRefusedAndChangesNothing) {
  BuildNetwork();
  Select({2, 3}, {2});
  main->Dispatch(1103);
  const std::string good = h.clipboardText();
  // The piece cut short, with wrong counts, garbage and a damaged record.
  const std::string truncated = good.substr(0, good.find("NumberOfPipes"));
  std::string tooMany = good;
  tooMany.replace(0, 20, "NumberOfJunctions= 3");
  std::string tooFew = good;
  tooFew.replace(0, 20, "NumberOfJunctions= 1");
  std::string badRecord = good;
  badRecord.replace(badRecord.find("\r\n") + 2, 2, "x,");
  // A pipe whose length holds no number (its seventh field).
  std::string badPipe = good;
  std::size_t at = badPipe.find("\r\n", badPipe.find("NumberOfPipes")) + 2;
  for (int comma = 0; comma < 6; ++comma) at = badPipe.find(',', at) + 1;
  badPipe.replace(at, badPipe.find(',', at) - at, "abc");
  const std::string hugeCount = "NumberOfJunctions= 99999999\r\nNumberOfPipes= 0\r\nNumberOfAnnotations= 0\r\n";
  for (const std::string& text : {truncated, tooMany, tooFew, badRecord, badPipe, hugeCount,
                                  std::string("NumberOfJunctions= garbage\r\n")}) {
    SCOPED_TRACE(text.substr(0, 60));
    const std::string before = ModelText();
    h.setClipboardText(text);
    WORKMOD::ClearUndo();
    h.expectMessage(ui::test::Contains("pipes and junctions that can be pasted"), ui::MsgOK);
    main->Dispatch(1104);
    h.verifyAllConsumed();
    EXPECT_TRUE(ModelText() == before);
    EXPECT_EQ(GLOBAL::NumJcts, 5);
    EXPECT_EQ(GLOBAL::NumPipes, 4);
  }
}

// The model's limits refuse a paste or a duplication with their own message alone, and leave the
// model and the clipboard as they were; the icon limit turns a dropped junction into a square.
TEST_F(WorkspaceEditTest, LimitsRefuseAPasteADuplicateOrAnIconWithTheirMessageAlone) {
  BuildNetwork();
  Select({2, 3}, {2});
  main->Dispatch(1103);
  const std::string clip = h.clipboardText();
  const std::string before = ModelText();
  struct Limits {
    std::int16_t jcts = GLOBAL::MaxJcts, icons = GLOBAL::MaxJctIcons;
    ~Limits() { GLOBAL::MaxJcts = jcts, GLOBAL::MaxJctIcons = icons; }
  } kept;
  GLOBAL::MaxJcts = 6;
  h.expectMessage(ui::test::Contains("more than the maximum junctions on the Workspace (Max = 6)."), ui::MsgOK);
  main->Dispatch(1104);
  h.verifyAllConsumed();
  EXPECT_TRUE(ModelText() == before);
  EXPECT_EQ(h.clipboardText(), clip);
  GLOBAL::MaxJcts = kept.jcts;
  GLOBAL::MaxJctIcons = 6;
  Select({2, 3}, {2});
  h.expectMessage(ui::test::Contains("more than the maximum allowed junction icons on the Workspace.\r\nChange some of the junctions"),
                  ui::MsgOK);
  main->Dispatch(1106);
  h.verifyAllConsumed();
  EXPECT_TRUE(ModelText() == before);
  EXPECT_EQ(PRIMARY::GetToolCaption(1106), "Dupl&icate");
  // A junction dropped beyond the icon limit is told so and drawn as an open square.
  GLOBAL::MaxJctIcons = 5;
  h.expectMessage(ui::test::Contains("Cannot show junction as an icon because the maximum number of icons is 5.\r\n"
                                     "You can change which junctions are shown as icons from the View Menu."),
                  ui::MsgOK);
  Drop(2, 9000, 6000);
  h.verifyAllConsumed();
  ASSERT_EQ(GLOBAL::NumJcts, 6);
  EXPECT_EQ(GLOBAL::JctList[6]->ShowOnWorkspace, 8);
}

// Duplicate offers itself again for the copies, which then go one step further; an annotation
// copied at the right edge stays on the workspace.
TEST_F(WorkspaceEditTest, DuplicateAgainCopiesTheCopiesAndKeepsThemOnTheWorkspace) {
  BuildNetwork();
  const float maxW = ws->MaxWorkspaceWidth;
  CAnnotation& edge = COMPDATA::AnnotateMgr.CreateNew();
  edge.X1 = maxW - 600;
  edge.X2 = maxW - 100;
  edge.Y1 = 3000;
  edge.Y2 = 3500;
  edge.ShowText = true;
  edge.Text = "Edge";
  const std::int16_t notes = COMPDATA::AnnotateMgr.NumAnnotations();
  Select({5}, {});
  COMPDATA::AnnotateMgr.Annotation(notes)->Selected = true;
  WORKMOD::SelectAllShownObjects();
  main->Dispatch(1106);
  ASSERT_EQ(GLOBAL::NumJcts, 6);
  ASSERT_EQ(COMPDATA::AnnotateMgr.NumAnnotations(), notes + 1);
  EXPECT_EQ(PRIMARY::GetToolCaption(1106), "D&uplicate Again");
  const CAnnotation& copy = *COMPDATA::AnnotateMgr.Annotation(static_cast<std::int16_t>(notes + 1));
  EXPECT_LE(copy.TrueX2(), maxW);
  EXPECT_GT(copy.Y1, 3000.0f);
  const float firstLeft = GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::NumJcts)]->ImageLeft();
  main->Dispatch(1106);
  ASSERT_EQ(GLOBAL::NumJcts, 7);
  EXPECT_GT(GLOBAL::JctList[static_cast<std::size_t>(GLOBAL::NumJcts)]->ImageLeft(), firstLeft);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 1);
  main->Dispatch(1101);
  EXPECT_EQ(GLOBAL::NumJcts, 6);
  EXPECT_EQ(PRIMARY::GetToolCaption(1106), "Dupl&icate");
}

// Deleting in a child scenario takes the objects out of that scenario and every scenario below
// it, also where a grandchild changed them; the parent keeps them, and nothing else is lost.
TEST_F(WorkspaceEditTest, DeleteInAChildScenarioReachesItsDescendantsOnly) {
  BuildNetwork();
  CScenarioManager& manager = *COMPDATA::ScenarioManager;
  const std::string base = manager.CurrentPathName(), child = base + "/Child", grandchild = child + "/Grandchild";
  ASSERT_TRUE(manager.AddScenario("Child", base, "", 0, 0));
  ASSERT_TRUE(manager.AddScenario("Grandchild", child, "", 0, 0));
  ASSERT_EQ(manager.LoadNewScenario(grandchild), "");
  // The grandchild's own records of the valve and its pipe.
  GLOBAL::JctList[static_cast<std::size_t>(J(5))]->SetName("Grandchild valve");
  GLOBAL::PipeList[static_cast<std::size_t>(P(4))]->SetName("Grandchild pipe");
  ASSERT_EQ(manager.LoadNewScenario(child), "");
  Select({5}, {4});
  main->Dispatch(1105);
  EXPECT_EQ(J(5), 0);
  EXPECT_EQ(P(4), 0);
  // The number stays taken in the child (marked deleted there, so that Undo can restore it).
  EXPECT_FALSE(COMPDATA::JctTagRegister->IsTagOKToUse(5));

  struct Shown {
    std::string path;
    bool valve;
  };
  for (const Shown& s : {Shown{grandchild, false}, Shown{base, true}, Shown{child, false}}) {
    SCOPED_TRACE(s.path);
    ASSERT_EQ(manager.LoadNewScenario(s.path), "");
    EXPECT_EQ(J(5) != 0, s.valve);
    EXPECT_EQ(P(4) != 0, s.valve);
    // Everything else is still there.
    EXPECT_EQ(GLOBAL::NumJcts, s.valve ? 5 : 4);
    EXPECT_EQ(GLOBAL::NumPipes, s.valve ? 4 : 3);
    for (std::int16_t n : {1, 2, 3, 4}) EXPECT_GT(J(n), 0) << n;
    for (std::int16_t n : {1, 2, 3}) EXPECT_GT(P(n), 0) << n;
  }
  ASSERT_EQ(manager.LoadNewScenario(base), "");
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(5))]->Name(), "Valve");
}

TEST_F(WorkspaceEditTest, DeletedPipeLeavesTheMovedPipeFoundAtItsJunctions) {
  BuildNetwork();
  // Pictures shared through the icon cache: the valve is one of the users of its picture.
  const std::int16_t iconSource = COMPDATA::WorkspacePrefs.IconSource;
  COMPDATA::WorkspacePrefs.IconSource = 2;
  CJctCommon& valve = *GLOBAL::JctList[static_cast<std::size_t>(J(5))];
  WORKMOD::RotateJctIcon(valve, 0, false);
  const std::int32_t valveKey = CIconManager::IconKey(valve.JctType, valve.IconIndex, valve.IconRotation);
  const auto valveUsesCache = [&] {
    const std::vector<std::int16_t> users = COMPDATA::IconManager.JctTags(COMPDATA::IconManager.FindIconKey(valveKey));
    return std::find(users.begin(), users.end(), std::int16_t{5}) != users.end();
  };
  ASSERT_TRUE(valveUsesCache());

  // Pipe 1 goes; pipe 4, the last of the list, takes its place.
  Select({}, {1});
  main->Dispatch(1105);
  ASSERT_EQ(P(1), 0);
  ASSERT_EQ(P(4), 1);
  for (std::int16_t number : {3, 5}) {
    SCOPED_TRACE(number);
    const CJctCommon& end = *GLOBAL::JctList[static_cast<std::size_t>(J(number))];
    const std::int16_t slot = end.PipeConnectedAt(4);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(end.PipeIndex(slot), P(4));
  }
  // The reservoir keeps no entry of the deleted pipe.
  EXPECT_EQ(GLOBAL::JctList[static_cast<std::size_t>(J(1))]->PipeConnectedAt(1), 0);

  // A deleted junction gives up its cached picture.
  Select({5}, {});
  main->Dispatch(1105);
  ASSERT_EQ(J(5), 0);
  EXPECT_FALSE(valveUsesCache());
  COMPDATA::WorkspacePrefs.IconSource = iconSource;
}

}  // namespace
