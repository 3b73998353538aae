// The windows that tell what a model still lacks before a run: the undefined objects and the
// junctions without a reference pressure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/UndefinedObjectsForm.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "tests/support/ProjectFixture.h"

namespace fs = std::filesystem;

namespace {

// Fixture that fills the global pipe and junction lists by hand and opens the window on them. The
// window is not told about later changes to the lists, so a test sets up its objects first and
// calls Open afterwards.
class UndefinedObjectsTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    // Numbers are given straight, without the number registers of a loaded model.
    COMPDATA::PipeTagRegister.reset();
    COMPDATA::JctTagRegister.reset();
    // Objects are counted from index 1 and slot 0 is a placeholder. The sizes set here make the
    // first AddPipe land at index 1.
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(2);
  }
  void TearDown() override {
    // The window goes while the global lists it was opened on still stand; the base class clears
    // up after that.
    window.reset();
    ProjectFixture::TearDown();
  }
  // Pipes by number (added in the order given); defined ones marked so.
  void AddPipe(std::int16_t number, const std::string& name, bool defined) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    // Slot 0 is not counted: after the first pipe the list holds two entries and NumPipes is 1.
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& p = *GLOBAL::PipeList.back();
    p.SetNumber(number);
    p.SetName(name);
    p.Defined = defined;
  }
  void AddJct(std::int16_t number, std::int16_t type, const std::string& name, bool defined) {
    // The junction takes the next free index, and NumJcts is raised before the object is made.
    // CreateJctFromDataString has to fill that slot, because the list entry is dereferenced right
    // after the call.
    const std::int16_t index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    GLOBAL::NumJcts = index;
    std::int16_t code = type, status = 0;
    COMPDATA::CreateJctFromDataString("", index, code, 0, status);
    CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    j.SetNumber(number);
    j.SetName(name);
    j.Defined = defined;
  }
  void Open() {
    window = std::make_unique<UndefinedObjectsForm>(h);
    window->load();
    window->show();
  }
  std::vector<std::string> Lines(const ui::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
  }
  // Declared before the window, so it is destroyed after the window that was built on it.
  ui::test::Harness h;
  std::unique_ptr<UndefinedObjectsForm> window;
};

// Pipes are added as 12, 3, 7 and junctions as 5, 2, 9, so the expected order can come only from
// sorting by number. Pipe 3 and junction 9 are defined and must not appear.
TEST_F(UndefinedObjectsTest, ListsUndefinedObjectsByNumberWithTheirTypes) {
  AddPipe(12, "Supply", false);
  AddPipe(3, "Return", true);
  AddPipe(7, "", false);
  AddJct(5, 17, "Pump", false);            // named like its type: no type shown
  AddJct(2, 17, "Booster", false);         // another name: the type follows
  AddJct(9, 1, "Header", true);
  Open();
  // The tab after the number stays even when the name is empty, as for pipe 7.
  EXPECT_EQ(Lines(window->LST_UndefinedPipes), (std::vector<std::string>{"7\t", "12\tSupply"}));
  EXPECT_EQ(Lines(window->LST_UndefinedJunctions), (std::vector<std::string>{"2\tBooster\t(Pump)", "5\tPump"}));
  // Pipe 12 was added first, so its index in PipeList is 1 whatever its number or its place in the
  // window.
  EXPECT_EQ(window->LST_UndefinedPipes.itemData(1), 1);  // item data: the list index

  // Choosing a pipe shows its undefined properties and offers to find it.
  h.user().select(window->LST_UndefinedPipes, 1);
  EXPECT_EQ(window->LBL_UndefinedProperties.caption(), "&Undefined Properties for Pipe 12:");
  EXPECT_GT(window->LST_UndefinedProperties.listCount(), 0);
  EXPECT_EQ(window->BTN_Find.caption(), "&Find Pipe");
  // The two lists share one choice: picking a junction drops the pipe selection to -1, and the
  // button and the properties label switch to the junction.
  h.user().select(window->LST_UndefinedJunctions, 0);
  EXPECT_EQ(window->LST_UndefinedPipes.listIndex(), -1);
  EXPECT_EQ(window->BTN_Find.caption(), "&Find Junction");
  EXPECT_EQ(window->LBL_UndefinedProperties.caption(), "&Undefined Properties for Junction 2:");
}

// Runs through three states of one model: a junction still undefined for the copy, no junction
// undefined for the save, then a cancelled save. Pipes 2 and 4 stay undefined throughout, so there
// is something to write each time.
TEST_F(UndefinedObjectsTest, AllDefinedLineCannotBeChosenAndIsLeftOutOfCopyAndSave) {
  AddPipe(1, "Suction", true);
  AddPipe(2, "Discharge", false);
  AddPipe(4, "Bypass", false);
  AddJct(3, 1, "Tee", false);
  AddJct(8, 1, "Branch", true);
  Open();
  ASSERT_EQ(window->LST_UndefinedJunctions.listCount(), 1);

  // Three blocks with one empty line between them, properties indented by a tab.
  h.user().click(window->BTN_Copy);
  const std::string text = h.clipboardText();
  // A backward search from position 0 can match only at the start, so a result of 0 means the text
  // begins with this block.
  EXPECT_EQ(text.rfind("P2 (Discharge)\r\n\t", 0), 0u) << text;
  // The first line end closes the last property of the block before, the second makes the empty
  // line. Three in a row, ruled out below, would be two empty lines.
  EXPECT_NE(text.find("\r\n\r\nP4 (Bypass)\r\n\t"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\n\r\nJ3 (Tee)\r\n\t"), std::string::npos) << text;
  EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2) == "\r\n", false);

  // Every junction defined: its list holds one line that cannot stay chosen.
  GLOBAL::JctList[1]->Defined = true;
  // The old window is destroyed first, since the assignment in Open would build the new one while
  // the old still existed. The new window then reads the changed Defined flag.
  window.reset();
  Open();
  EXPECT_EQ(Lines(window->LST_UndefinedJunctions), (std::vector<std::string>{"All Junctions Are Defined"}));
  // An index of -1 belongs to no junction, which sets this line apart from a real entry.
  EXPECT_EQ(window->LST_UndefinedJunctions.itemData(0), -1);
  h.user().select(window->LST_UndefinedJunctions, 0);
  EXPECT_EQ(window->LST_UndefinedJunctions.listIndex(), -1);
  EXPECT_FALSE(window->BTN_Find.enabled());

  // RUREVUV_HOME has to be set here: getenv gives null for an unset variable, and a path cannot be
  // built from null.
  const fs::path file = fs::path(std::getenv("RUREVUV_HOME")) / "undefined objects.txt";
  const std::string savedPath = GLOBAL::ModelFilePath;
  // The saved text is headed with the model path and the scenario, so the test supplies a known
  // path and a scenario manager for the time of the save.
  GLOBAL::ModelFilePath = "/data/Plant.qrl";
  COMPDATA::ScenarioManager = std::make_unique<CScenarioManager>();
  // The dialog's answer is prepared before the click, because the click itself opens the dialog.
  h.onFileDialog(ui::SaveDialog).returns(file.string());
  h.user().click(window->BTN_Save);
  GLOBAL::ModelFilePath = savedPath;
  COMPDATA::ScenarioManager.reset();
  // Binary mode keeps the carriage returns; a text mode that turns them into plain line ends would
  // make the comparisons below fail.
  std::ifstream in(file, std::ios::binary);
  std::stringstream saved;
  saved << in.rdbuf();
  const std::string content = saved.str();
  EXPECT_EQ(content.rfind("Undefined Objects for: /data/Plant.qrl\r\nScenario: ", 0), 0u) << content;
  EXPECT_NE(content.find("\r\n\r\nP2 (Discharge)\r\n\t"), std::string::npos) << content;
  EXPECT_NE(content.find("\r\n\r\nP4 (Bypass)\r\n\t"), std::string::npos) << content;
  // Neither the line standing in for an empty junction list nor J3, defined since the copy, may
  // reach the file.
  EXPECT_EQ(content.find("All Junctions"), std::string::npos);
  EXPECT_EQ(content.find("J3"), std::string::npos);

  // Cancel writes nothing.
  fs::remove(file);
  h.onFileDialog(ui::SaveDialog).cancel();
  h.user().click(window->BTN_Save);
  EXPECT_FALSE(fs::exists(file));
  h.verifyAllConsumed();
}

TEST(ReferencePressureWindow, MessageFollowsHowTheProblemArose) {
  ui::test::Harness h;
  struct Case {
    bool systemCurve, afterChange;
    const char* start;
  };
  // With both flags set the message about the changed junction state wins over the one about the
  // curve. The second case also shows that passing false for the later flag does not overwrite the
  // curve message.
  const Case cases[] = {
      {false, false, " requires a pressure to be defined somewhere in the network"},
      {true, false, "The process of making a pump/system curve requires "},
      {false, true, " has changed a junction state that has isolated part of the system."},
      {true, true, " has changed a junction state that has isolated part of the system."},
  };
  for (const Case& c : cases) {
    // A new form for each case starts from the default message and a false flag, so no text
    // carries over from the case before.
    PressureNotDefinedForm f(h);
    f.load();
    EXPECT_FALSE(f.IsSystemCurve());
    f.SetIsSystemCurve(c.systemCurve);
    f.SetIsAfterSpecialJctChange(c.afterChange);
    EXPECT_NE(f.LBL_Message.caption().find(c.start), std::string::npos) << f.LBL_Message.caption();
    f.SetIsSystemCurve(false);  // setting False leaves the message
    EXPECT_NE(f.LBL_Message.caption().find(c.start), std::string::npos);
    f.unload();
  }
}

TEST(ReferencePressureWindow, PrintsTheListInThreeColumnsUnderARule) {
  ui::test::Harness h;
  PressureNotDefinedForm f(h);
  f.load();
  f.AddJunction(3, "Pump", "Upstream");
  f.AddJunction(12, "Pressure Reducing Valve", "Both");
  // One header row and two junctions.
  EXPECT_EQ(f.GRD_PressuresNotDefined.rows(), 3);
  EXPECT_EQ(f.GRD_PressuresNotDefined.textMatrix(2, 1), "Pressure Reducing Valve ");
  EXPECT_EQ(f.GRD_PressuresNotDefined.textMatrix(0, 2), "Pressure Not\r\nDefined");
  const ui::PrintDocument doc = f.BuildPrintout();
  ASSERT_EQ(doc.pageCount(), 1);
  std::vector<std::pair<std::string, ui::Point>> texts;
  for (const ui::DrawOp& op : doc.page(1).ops())
    if (op.kind == ui::DrawOp::Text) texts.push_back({op.text, op.points.at(0)});
  // Three headings, the rule, and three cells for each of two junctions: 3 + 1 + 6 = 10. Hence
  // index 4 is the first junction's number, 8 the second one's name and 9 its last cell.
  ASSERT_EQ(texts.size(), 10u);
  // The left margin is 1440 twips, one inch. Each width is rounded by itself before adding, and
  // the exact comparison depends on it: 10.4 and 10.4 give 20 this way, but 21 if the sum were
  // rounded.
  const ui::Twips x2 = 1440 + std::round(doc.textWidth("88888")) + std::round(doc.textWidth("   "));
  // The longest name, with the blank the form adds after it, sets the width of the second column.
  const ui::Twips x3 = x2 + std::round(doc.textWidth("Pressure Reducing Valve ")) + std::round(doc.textWidth("   "));
  EXPECT_EQ(texts[0], (std::pair<std::string, ui::Point>{" Jct", {1440, 1440}}));
  EXPECT_EQ(texts[1].first, " Name");
  EXPECT_DOUBLE_EQ(texts[1].second.x, x2);
  EXPECT_DOUBLE_EQ(texts[2].second.x, x3);
  // The rule reaches under the whole header.
  const std::string& rule = texts[3].first;
  EXPECT_EQ(rule.find_first_not_of('='), std::string::npos);
  // Taking off the margin turns the right edge of the last heading into a length that can be
  // compared with the rule's width.
  EXPECT_GE(doc.textWidth(rule), x3 + doc.textWidth(" Pressure Not Defined") - 1440);
  EXPECT_EQ(texts[4].first, " 3");
  EXPECT_EQ(texts[8].first, "Pressure Reducing Valve ");
  EXPECT_DOUBLE_EQ(texts[9].second.x, x3);
  // A single log entry after this call also shows that BuildPrintout sent nothing to the printer.
  f.PrintList();
  EXPECT_EQ(h.logOf("print").size(), 1u);
  f.unload();
}

}  // namespace

// The checklist and the list of undefined objects as the main window opens them.
#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "common/CommonMessages.h"
#include "output/windows/CheckListForm.h"
#include "output/windows/OutputPreferenceForm.h"
#include "workspace/WORKMOD.h"

namespace {

// Adds a loaded main window to the model fixture. It is created after the lists are prepared and
// destroyed before they are cleared.
class ChecklistTest : public UndefinedObjectsTest {
 protected:
  void SetUp() override {
    UndefinedObjectsTest::SetUp();
    ui::RouteCommonMessageBoxes();
    main = std::make_unique<MDI_Form>(h);
    main->load();
    main->show();
  }
  void TearDown() override {
    main.reset();
    UndefinedObjectsTest::TearDown();
  }
  std::unique_ptr<MDI_Form> main;
};

TEST_F(ChecklistTest, MarksFollowTheMainWindowsCheckListAndItemsOpenTheirCommands) {
  main->SetCheckList_Status(0, true);
  main->SetCheckList_Status(3, true);
  ui::Twips normalHeight = 0;
  // The log keeps growing, so the test compares two counts of the main window coming to the front
  // and does not look for a single entry.
  const auto mainFronts = [&] {
    return std::count_if(h.log().begin(), h.log().end(),
                         [&](const auto& e) { return e.kind == "front" && e.text == main->name(); });
  };
  std::ptrdiff_t frontsBefore = 0;
  // The handler is registered before the command is dispatched and runs while the checklist is
  // open; its checks therefore happen inside Dispatch.
  h.onModal<CheckListForm>([&](CheckListForm& f, ui::test::User& u) {
    EXPECT_EQ(f.IMG_Check[0].tag, "IMG_CheckOn");
    EXPECT_EQ(f.IMG_Check[1].tag, "IMG_CheckOff");
    EXPECT_EQ(f.IMG_Check[3].tag, "IMG_CheckOn");
    EXPECT_FALSE(f.LBL_Check[5].visible());
    EXPECT_FALSE(f.BTN_Open[6].visible());
    EXPECT_FALSE(f.LBL_NotDefined.visible());
    // Item 3 stands last.
    EXPECT_GT(f.LBL_Check[3].top(), f.LBL_Check[4].top());
    normalHeight = f.height();
    // Item 2 opens the System Properties window; the marks are shown again after it closes.
    h.onModalNamed("SystemPropertiesForm", [](ui::Form& w, ui::test::User& wu) { wu.close(w); });
    // The handler merely closes the properties window without entering anything, so the status is
    // set by hand here.
    main->SetCheckList_Status(2, true);
    u.click(f.BTN_Open[2]);
    EXPECT_EQ(f.IMG_Check[2].tag, "IMG_CheckOn");
    // The Output Control window's OK with a title completes item 1.
    h.onModal<OutputPreferenceForm>([](OutputPreferenceForm& w, ui::test::User& wu) { wu.click(w.BTN_OK); });
    u.click(f.BTN_Open[1]);
    EXPECT_EQ(f.IMG_Check[1].tag, "IMG_CheckOn");
    // Counted just before closing, so that fronts caused by the windows opened above do not pass
    // for the one expected at the end.
    frontsBefore = mainFronts();
    u.click(f.BTN_Close);
  });
  main->Dispatch(1213);
  // The main window comes forward as the checklist goes.
  EXPECT_GT(mainFronts(), frontsBefore);

  // Opened this way the checklist shows an extra label and is taller than the height measured in
  // the first run.
  h.onModal<CheckListForm>([&](CheckListForm& f, ui::test::User& u) {
    EXPECT_TRUE(f.LBL_NotDefined.visible());
    EXPECT_GT(f.height(), normalHeight);
    u.click(f.BTN_Close);
  });
  main->ShowCheckList(true);
  // Without this check a window that failed to open would go unnoticed, as the expectations inside
  // its handler would simply not run.
  h.verifyAllConsumed();
}

// The same command is sent twice: on an empty model it gives a message, and with one undefined
// pipe it opens the list, although both junctions are defined.
TEST_F(ChecklistTest, UndefinedObjectsCommandOpensTheListOnlyWhenSomethingIsMissing) {
  h.expectMessage("There are no pipe or junction objects on the Workspace.", ui::MsgOK);
  main->Dispatch(1225);

  // The main window has been loaded since the fixture dropped the registers, so they are dropped
  // again before numbers are given directly.
  COMPDATA::PipeTagRegister.reset();
  COMPDATA::JctTagRegister.reset();
  AddPipe(4, "Suction", false);
  AddJct(5, 1, "Branch", true);
  AddJct(6, 1, "Branch", true);
  h.onModal<UndefinedObjectsForm>([&](UndefinedObjectsForm& f, ui::test::User& u) {
    EXPECT_EQ(f.LST_UndefinedPipes.listCount(), 1);
    EXPECT_EQ(f.LST_UndefinedJunctions.list(0), "All Junctions Are Defined");
    u.click(f.BTN_Close);
  });
  main->Dispatch(1225);
  h.verifyAllConsumed();
}

TEST_F(ChecklistTest, DefineAllItemListsTheUndefinedObjectsWithTheStatusViewOn) {
  COMPDATA::PipeTagRegister.reset();
  COMPDATA::JctTagRegister.reset();
  AddPipe(4, "Suction", false);
  // The first pass needs the tool off. The second finds it on from the first, which shows that the
  // button switches it on and does not toggle it.
  PRIMARY::SetToolCheck(WORKMOD::kShowObjectStatusTool, false);
  h.onModal<CheckListForm>([&](CheckListForm& f, ui::test::User& u) {
    // Off: switched on before the list opens; on: left on.
    for (int pass = 0; pass < 2; ++pass) {
      // A fresh handler is registered in each pass, one for each opening of the list.
      h.onModal<UndefinedObjectsForm>([&](UndefinedObjectsForm& w, ui::test::User& wu) {
        EXPECT_TRUE(PRIMARY::IsToolChecked(WORKMOD::kShowObjectStatusTool)) << pass;
        wu.click(w.BTN_Close);
      });
      u.click(f.BTN_Open[3]);
      EXPECT_TRUE(PRIMARY::IsToolChecked(WORKMOD::kShowObjectStatusTool)) << pass;
    }
    u.click(f.BTN_Close);
  });
  main->Dispatch(1213);
  // The tool state is reached through global functions and outlives the windows, so it is switched
  // off again for later tests.
  PRIMARY::SetToolCheck(WORKMOD::kShowObjectStatusTool, false);
  h.verifyAllConsumed();
}

}  // namespace
