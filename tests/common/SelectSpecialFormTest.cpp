// The Select Special window: the criteria it offers, the objects each criterion selects and
// deselects, the list commands, and the protocol callers use with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "common/CBookmark.h"
#include "common/CTagRegister.h"
#include "common/CommonControls.h"
#include "common/CommonMessages.h"
#include "common/GLOBAL.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/LinkedPipeGroups.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Harness.h"
#include "tests/support/ProjectFixture.h"
#include "windows/InputPreferenceForm.h"

namespace {

// Gives each test an empty model, a user interface harness and one window. A test fills the model
// with AddPipe and AddJct, calls Open, sets a criterion with Choose, clicks the Select or Deselect
// buttons and reads the lists with Chosen. In the button arrays index 1 stands for junctions and 2
// for pipes.
class SelectSpecialTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    ui::RouteCommonMessageBoxes();
    // Must come before AddJct, which creates junctions by their type code.
    JunctionTypes::RegisterBuiltInTypes();
    COMPDATA::Bookmarks.ClearAllBookmarks();
    COMPDATA::PipeTagRegister.reset();
    COMPDATA::JctTagRegister.reset();
    // Slot 0 stays empty in both lists, because pipes and junctions are indexed from 1.
    GLOBAL::PipeList.resize(1);
    GLOBAL::JctList.resize(1);
  }
  void TearDown() override {
    // The window goes before the base fixture takes down the project it was showing.
    window.reset();
    COMPDATA::Bookmarks.ClearAllBookmarks();
    ProjectFixture::TearDown();
  }
  // Number is what the user sees and may differ from the index: the first pipe added has index 1
  // even when it is number 10. The reference stays good when more pipes are added, since the list
  // holds pointers.
  CPipe& AddPipe(std::int16_t number) {
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    GLOBAL::NumPipes = static_cast<std::int16_t>(GLOBAL::PipeList.size() - 1);
    CPipe& p = *GLOBAL::PipeList.back();
    p.PipeIndex = GLOBAL::NumPipes;
    // Numbered as the model reader numbers pipes: no renumbering of other pipes' links.
    p.SetLoadFlagForObj(true);
    p.SetNumber(number);
    p.SetLoadFlagForObj(false);
    p.SetName("Pipe " + std::to_string(number));
    return p;
  }
  CJctCommon& AddJct(std::int16_t number, std::int16_t type) {
    const auto index = static_cast<std::int16_t>(GLOBAL::NumJcts + 1);
    GLOBAL::NumJcts = index;
    std::int16_t code = type, status = 0;
    // The empty data string gives a junction with default data, stored under the next free index.
    // The code and status are passed as variables of their own.
    COMPDATA::CreateJctFromDataString("", index, code, 0, status);
    CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    j.SetNumber(number);
    j.SetName("Junction " + std::to_string(number));
    return j;
  }
  // Pass 0 for both kinds or 2 for pipes only. A second call destroys the earlier window, so
  // references from the first Open must not be used after it.
  SelectSpecialForm& Open(std::int16_t objType = 0) {
    window = std::make_unique<SelectSpecialForm>(h);
    window->load();
    // Set between load and show, so that the restriction is in place when the window appears.
    window->SetAllowOnlyObjType(objType);
    window->show();
    return *window;
  }
  // Chooses a selection type, a property and a value by their item data (-1: leave as is).
  void Choose(std::int32_t type, std::int32_t property = -1, std::int32_t value = -1) {
    // Entries are found by item data because their positions shift with what the model offers. The
    // order is type, property, value, as each choice decides what the next list holds.
    SelectSpecialForm& f = *window;
    const int t = CommonControls::FindComboIndexByItemData(f.CMB_SelectionType, type);
    // A failed ASSERT leaves Choose but not the test that called it, so the checks after the call
    // still run.
    ASSERT_GE(t, 0) << "type " << type << " not offered";
    h.user().select(f.CMB_SelectionType, t);
    if (property >= 0) {
      const int p = CommonControls::FindComboIndexByItemData(f.CMB_SubSelectionType, property);
      ASSERT_GE(p, 0) << "property " << property << " not offered";
      h.user().select(f.CMB_SubSelectionType, p);
    }
    if (value >= 0) {
      const int v = CommonControls::FindComboIndexByItemData(f.CMB_Units, value);
      ASSERT_GE(v, 0) << "value " << value << " not offered";
      h.user().select(f.CMB_Units, v);
    }
  }
  // The numbers of the selected items of a list (its texts start with the number).
  static std::vector<int> Chosen(const ui::ListBox& list) {
    std::vector<int> numbers;
    // Conversion stops at the first character that is not a digit, which leaves out whatever
    // follows the number.
    for (int i = 0; i < list.listCount(); ++i)
      if (list.selected(i)) numbers.push_back(std::stoi(list.list(i)));
    return numbers;
  }
  static std::vector<std::string> Offered(const ui::ComboBox& combo) {
    std::vector<std::string> texts;
    for (int i = 0; i < combo.listCount(); ++i) texts.push_back(combo.list(i));
    return texts;
  }
  // Declared before the window so that it is destroyed after it; the window is built on this
  // harness.
  ui::test::Harness h;
  std::unique_ptr<SelectSpecialForm> window;
};

using Numbers = std::vector<int>;

TEST_F(SelectSpecialTest, OffersTheTypesTheModelCanAnswerAndLimitsToOneKind) {
  AddPipe(1);
  AddJct(1, 1);
  SelectSpecialForm& f = Open();
  // This model has no results, bookmarks or groups, so the types that need them are missing from
  // the list.
  EXPECT_EQ(Offered(f.CMB_SelectionType),
            (std::vector<std::string>{"Selected On Workspace", "Closed In Model", "Special Conditions Set",
                                      "Number Range", "Junction Type", "Pipe Input Properties",
                                      "Optimization Parameters"}));
  EXPECT_EQ(f.CMB_SelectionType.listIndex(), 0);
  EXPECT_EQ(f.LBL_Comment.caption(), "Chooses objects which are currently selected (highlighted) on the Workspace.");
  window->hide();

  // Results, bookmarks and groups bring their types; pipes only drops the junction type and
  // leaves the junction side unusable.
  COMPDATA::OutputControl.ResultsShown = true;
  COMPDATA::Bookmarks.AddBookmark(1, CBookmark::kPipe);
  COMPDATA::GroupManager.AddGroup("North").AddPipe(1);
  SelectSpecialForm& pipesOnly = Open(2);
  EXPECT_EQ(Offered(pipesOnly.CMB_SelectionType),
            (std::vector<std::string>{"Selected On Workspace", "Closed In Model", "Special Conditions Set",
                                      "Number Range", "Pipe Input Properties", "Pipe Output Properties",
                                      "Junction Output Properties", "Optimization Parameters", "Set As Bookmarks",
                                      "Groups"}));
  EXPECT_TRUE(pipesOnly.BTN_Select[2].enabled());
  // Unusable whatever the criterion, since the window was opened for pipes only.
  EXPECT_FALSE(pipesOnly.BTN_Select[1].enabled());
  EXPECT_FALSE(pipesOnly.BTN_Deselect[1].enabled());
  EXPECT_EQ(pipesOnly.LST_ShowPipes.listCount(), 1);
  EXPECT_EQ(pipesOnly.LST_ShowJcts.listCount(), 0);
  // A junction criterion keeps the junction buttons off.
  Choose(SelectSpecialForm::kJunctionOutput);
  EXPECT_FALSE(pipesOnly.BTN_Select[1].enabled());
  // The pipe button is off as well, because the criterion concerns junction results. Nothing can
  // be selected with it here.
  EXPECT_FALSE(pipesOnly.BTN_Select[2].enabled());
}

TEST_F(SelectSpecialTest, CriteriaSelectTheMatchingObjects) {
  CPipe& p10 = AddPipe(10);
  CPipe& p20 = AddPipe(20);
  CPipe& p30 = AddPipe(30);
  CPipe& p40 = AddPipe(40);
  // Each property below is given to few pipes, so a criterion that looks at the wrong one picks
  // the wrong numbers.
  p10.Selected = true;
  p20.ModelStatus = 1;
  p30.SetSpecialCondition(1);
  p10.SetID(6.0f);
  p10.SetIDUnits("inches");
  p20.SetID(8.0f);
  p20.SetIDUnits("inches");
  p30.SetID(6.0f);
  p30.SetIDUnits("None");  // never matches a diameter range
  p10.Material = "Steel";
  // A link value of -1 makes the pipe a basis; a pipe number, such as 20 below, ties the pipe to
  // that basis.
  p20.SetLinkData(-1);  // link basis
  p40.SetLinkData(20);
  p40.OptimizeFlag = 1;  // dependent design link
  p30.SetLinkData(20);
  CJctCommon& branch = AddJct(1, 1);
  CJctCommon& check = AddJct(2, 10);
  CJctCommon& dead = AddJct(3, 11);
  CJctCommon& relief = AddJct(4, 21);
  branch.ModelStatus = 6;  // still open
  // The closed criterion is expected to find junctions 2, 3 and 4. Junction 3 gets no status at
  // all and still counts as closed.
  check.ModelStatus = 1;
  relief.ModelStatus = 0;  // a relief valve is closed unless its status says otherwise
  (void)dead;
  COMPDATA::Bookmarks.AddBookmark(40, CBookmark::kPipe);
  COMPDATA::Bookmarks.AddBookmark(2, CBookmark::kJunction);

  struct Case {
    const char* what;
    // A value of -1 leaves the list as it stands, and from and to are used only when the criterion
    // shows the range boxes.
    std::int32_t type, property, value;
    const char* from;
    const char* to;
    Numbers pipes, jcts;
  };
  using S = SelectSpecialForm;
  // A number range covers both kinds: 2 to 30 finds pipes 10, 20 and 30 and junctions 2, 3 and 4.
  // Reversed limits find nothing. For the diameter, 6 inches is 15.24 cm and lies between 15 and
  // 16, while 8 inches is 20.32 cm. Material value 0 finds the pipes without a material. In the
  // link group case the value 2 is the list index of pipe 20, not its number.
  const Case cases[] = {
      {"workspace", S::kSelectedOnWorkspace, -1, -1, "", "", {10}, {}},
      {"closed", S::kClosedInModel, -1, -1, "", "", {20}, {2, 3, 4}},
      {"special conditions", S::kSpecialConditions, -1, -1, "", "", {30}, {}},
      {"one number", S::kNumberRange, -1, -1, "10", "10", {10}, {}},
      {"range backwards", S::kNumberRange, -1, -1, "20", "10", {}, {}},
      {"number range", S::kNumberRange, -1, -1, "2", "30", {10, 20, 30}, {2, 3, 4}},
      {"not a number reads 0", S::kNumberRange, -1, -1, "x", "3", {}, {1, 2, 3}},
      {"junction type", S::kJunctionType, 10, -1, "", "", {}, {2}},
      {"all junctions", S::kJunctionType, 0, -1, "", "", {}, {1, 2, 3, 4}},
      {"diameter in cm", S::kPipeInput, S::kPipeDiameter, -1, "15", "16", {10}, {}},
      {"material", S::kPipeInput, S::kPipeMaterial, 0, "", "", {20, 30, 40}, {}},
      {"no linking", S::kPipeInput, S::kPipeLinking, 0, "", "", {10}, {}},
      {"link basis", S::kPipeInput, S::kPipeLinking, 1, "", "", {20}, {}},
      {"linked", S::kPipeInput, S::kPipeLinking, 2, "", "", {30}, {}},
      {"dependent design link", S::kPipeInput, S::kPipeLinking, 3, "", "", {40}, {}},
      {"link group without dependent", S::kOptimization, S::kLinkGroupsNoDependent, 2, "", "", {20, 30, 40}, {}},
  };
  SelectSpecialForm& f = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Button 1 of each set clears the list. Select adds to what is already chosen, so without this
    // a case would carry over the last one's result.
    h.user().click(f.BTN_SelectPipes[1]);
    h.user().click(f.BTN_SelectJcts[1]);
    Choose(c.type, c.property, c.value);
    if (c.type == S::kPipeInput && c.property == S::kPipeDiameter)
      h.user().select(f.CMB_Units, CommonControls::FindComboItem(f.CMB_Units, "cm"));
    if (f.TXT_From.visible()) {
      h.user().type(f.TXT_From, c.from);
      h.user().type(f.TXT_To, c.to);
    }
    // A criterion that does not concern a kind has that kind's button disabled, and the list then
    // has to stay empty.
    if (f.BTN_Select[2].enabled()) h.user().click(f.BTN_Select[2]);
    if (f.BTN_Select[1].enabled()) h.user().click(f.BTN_Select[1]);
    EXPECT_EQ(Chosen(f.LST_ShowPipes), c.pipes);
    EXPECT_EQ(Chosen(f.LST_ShowJcts), c.jcts);
  }
}

TEST_F(SelectSpecialTest, BookmarksAndGroupsReachThroughSubGroups) {
  AddPipe(1);
  AddPipe(2);
  AddPipe(3);
  AddJct(7, 1);
  AddJct(8, 1);
  COMPDATA::Bookmarks.AddBookmark(3, CBookmark::kPipe);
  COMPDATA::Bookmarks.AddBookmark(8, CBookmark::kJunction);
  CGroup& outer = COMPDATA::GroupManager.AddGroup("Outer");
  CGroup& inner = COMPDATA::GroupManager.AddGroup("Inner");
  outer.AddPipe(1);
  // Sub-groups are named by their position in the manager, counted from 1, so 2 means Inner.
  outer.AddSubGroup(2);
  inner.AddPipe(2);
  inner.AddJct(7);
  // With this loop in place, a search that did not remember where it had been would never end.
  inner.AddSubGroup(1);  // the groups name each other
  // Looks in group 1 for object 2 of kind 2, a pipe. With the last argument true it stays within
  // the group itself and finds nothing; with false it goes on into Inner.
  EXPECT_EQ(COMPDATA::GroupManager.GetObjIndexInGroup(1, 2, 2, true), -1);
  EXPECT_EQ(COMPDATA::GroupManager.GetObjIndexInGroup(1, 2, 2, false), 0);
  // Kind 3 is a sub-group, and Inner is the first one listed in Outer.
  EXPECT_EQ(COMPDATA::GroupManager.GetObjIndexInGroup(1, 2, 3, true), 0);

  SelectSpecialForm& f = Open();
  Choose(SelectSpecialForm::kBookmarks);
  h.user().click(f.BTN_Select[2]);
  h.user().click(f.BTN_Select[1]);
  EXPECT_EQ(Chosen(f.LST_ShowPipes), Numbers({3}));
  EXPECT_EQ(Chosen(f.LST_ShowJcts), Numbers({8}));

  Choose(SelectSpecialForm::kGroups, 1);
  EXPECT_EQ(f.LBL_SubSelectionType.caption(), "Group Name:");
  h.user().click(f.BTN_Select[2]);
  h.user().click(f.BTN_Select[1]);
  // The bookmarked pipe 3 and junction 8 are still selected from the step before. The group adds
  // pipe 1 from Outer, and pipe 2 and junction 7 from Inner.
  EXPECT_EQ(Chosen(f.LST_ShowPipes), Numbers({1, 2, 3}));
  EXPECT_EQ(Chosen(f.LST_ShowJcts), Numbers({7, 8}));
}

TEST_F(SelectSpecialTest, DeselectClearsOnlyMatchesAndTheListCommandsKeepTheCount) {
  for (std::int16_t n = 1; n <= 4; ++n) AddPipe(n);
  GLOBAL::PipeList[2]->Selected = true;
  GLOBAL::PipeList[3]->Selected = true;
  SelectSpecialForm& f = Open(2);
  ui::ListBox& pipes = f.LST_ShowPipes;
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 0 of 4");
  h.user().click(f.BTN_SelectPipes[0]);
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 4 of 4");
  // Deselecting takes away the matches and leaves the rest, so pipes 1 and 4 remain.
  h.user().click(f.BTN_Deselect[2]);  // selected on the workspace: pipes 2 and 3
  EXPECT_EQ(Chosen(pipes), Numbers({1, 4}));
  // Button 2 turns the selection round: 1 and 4 become 2 and 3.
  h.user().click(f.BTN_SelectPipes[2]);
  EXPECT_EQ(Chosen(pipes), Numbers({2, 3}));

  // Shows the selected pipes only. The caption then counts within the shown rows and names the
  // hidden ones separately.
  h.user().click(f.OPT_DisplayPipes[1]);
  EXPECT_EQ(pipes.listCount(), 2);
  EXPECT_EQ(f.LBL_PipeCount.caption(), "Selected: 2 of 2 (2 not shown)");
  h.user().click(f.OPT_DisplayPipes[0]);
  EXPECT_EQ(pipes.listCount(), 4);
  // The list was filled again, so the selection had to be carried over to the new rows.
  EXPECT_EQ(Chosen(pipes), Numbers({2, 3}));
  EXPECT_EQ(pipes.listIndex(), -1);
  // The window changed nothing in the model.
  EXPECT_FALSE(GLOBAL::PipeList[1]->Selected);
  EXPECT_TRUE(GLOBAL::PipeList[2]->Selected);
}

TEST_F(SelectSpecialTest, OutputPropertiesListNumericParametersOnceAndSelectByTheirValue) {
  // The parameter table has to be filled before FindOutputParam can look anything up in it.
  OUTPUT::InitOutputParams();
  AddPipe(1);
  AddPipe(2);
  OutputControlData::ChosenParams& list = *OUTPUT::OutputListOfKind(OUTPUT::kPipeTable);
  // The chosen parameters are program-wide, so the test starts from an empty choice of its own.
  list = OutputControlData::ChosenParams{};
  // Mass flow rate twice and a text-only parameter.
  std::int16_t textOnly = 0;
  // Searches for a text-only parameter instead of fixing its number; the check below stops the
  // test if there is none.
  for (std::int16_t id = 1; id < 160 && !textOnly; ++id)
    if (const COutputParam* p = OUTPUT::FindOutputParam(OUTPUT::kPipeTable, id); p && p->TextOnlyOutput) textOnly = id;
  ASSERT_GT(textOnly, 0);
  // The three arrays run in parallel, so each parameter needs its unit and column as well.
  for (std::int16_t id : {std::int16_t{4}, textOnly, std::int16_t{4}}) {
    list.Params.push_back(id);
    list.Units.push_back("lbm/sec");
    list.Columns.push_back(0);
  }
  COMPDATA::OutputControl.ResultsShown = true;
  SelectSpecialForm& f = Open();
  Choose(SelectSpecialForm::kPipeOutput);
  // Of three entries one is left: the repeated parameter appears once and the text-only one, which
  // cannot be compared with a range, is dropped.
  ASSERT_EQ(f.CMB_SubSelectionType.listCount(), 1);
  EXPECT_EQ(f.CMB_SubSelectionType.itemData(0), 4);
  EXPECT_TRUE(f.TXT_From.visible());
  EXPECT_GT(f.CMB_Units.listCount(), 0);
  // Looking backwards from position 0 can match only at the start, so this tests the caption's
  // beginning and leaves its end open.
  EXPECT_EQ(f.LBL_Comment.caption().rfind("Chooses pipes within the range sepecified in the From and To text boxes for ", 0), 0u);
  EXPECT_FALSE(f.BTN_Select[1].enabled());
}

TEST_F(SelectSpecialTest, LinkBasisListSaysNoneDefinedAndDisablesThePipeButtons) {
  AddPipe(1);
  SelectSpecialForm& f = Open();
  Choose(SelectSpecialForm::kOptimization, SelectSpecialForm::kLinkGroups);
  // The placeholder fills the list so that the user sees why there is nothing to pick, and the
  // buttons below are off to match.
  ASSERT_EQ(f.CMB_Units.listCount(), 1);
  EXPECT_EQ(f.CMB_Units.list(0), "None Defined");
  EXPECT_EQ(f.LBL_Range.caption(), "Link Basis:");
  EXPECT_FALSE(f.BTN_Select[2].enabled());
  EXPECT_FALSE(f.BTN_Deselect[2].enabled());
  EXPECT_FALSE(f.TXT_From.visible());

  // The link bases are collected once, by pipe number.
  AddPipe(9).SetLinkData(-1);
  AddPipe(5).SetLinkData(-1);
  // Starts at an impossible count, so that the first call has to set it.
  std::int16_t count = -1;
  std::vector<std::int16_t> bases;
  Optimization::GetLinkedPipeGroups(count, bases);
  EXPECT_EQ(count, 2);
  // The entries are list indexes behind an unused slot 0. Pipe 5 sits at index 3 and pipe 9 at
  // index 2, so ordering by number gives 3 before 2.
  EXPECT_EQ(bases, (std::vector<std::int16_t>{0, 3, 2}));
  GLOBAL::PipeList[1]->SetLinkData(-1);
  Optimization::GetLinkedPipeGroups(count, bases);
  // Still 2 although pipe 1 has just become a basis: a list that was already collected is not
  // brought up to date.
  EXPECT_EQ(count, 2);
}

TEST_F(SelectSpecialTest, OptimizationSetsAndLevelsSelectTheirObjects) {
  CPipe& p1 = AddPipe(1);
  CPipe& p2 = AddPipe(2);
  // An object refers to a set by its name, so this text must match the set created further down.
  p1.AddConstraint("Velocity Limit");
  p2.OptimizeFlag = 2;
  p2.SetPipeSizeRangeName("Schedule 40");
  CJctCommon& pump = AddJct(5, 17);
  CJctCommon& other = AddJct(6, 17);
  // Stops the test here, as the next lines use the pointer.
  ASSERT_NE(pump.SpecificJunctionType(), nullptr);
  pump.SpecificJunctionType()->AddConstraint("Pump Power");
  other.SpecificJunctionType()->SetOptimizeFlag(2);
  Optimization::PipeConstraints.CreateConstraintSet("Velocity Limit");
  Optimization::PumpConstraints.CreateConstraintSet("Pump Power");
  Optimization::PipeSizeRangeSet range;
  range.Name = "Schedule 40";
  Optimization::AddPipeSizeSet(range);

  SelectSpecialForm& f = Open();
  // Sets are offered only where some exist; the list is alphabetical.
  Choose(SelectSpecialForm::kOptimization);
  EXPECT_EQ(Offered(f.CMB_SubSelectionType),
            (std::vector<std::string>{"Optimize Level", "Pipe Constraint Sets", "Pipe Link Groups",
                                      "Pipe Link Groups (no Dependent Design Case)", "Pipe Range Sets",
                                      "Pump Constraint Sets"}));
  struct Case {
    std::int32_t property, value;
    Numbers pipes, jcts;
  };
  using S = SelectSpecialForm;
  // Set values count from 1 in the order the sets were made. Level 120102 finds the objects whose
  // optimize flag was set to 2, and 120101 those whose flag was left alone.
  const Case cases[] = {{S::kPipeConstraintSets, 1, {1}, {}},
                        {S::kPumpConstraintSets, 1, {}, {5}},
                        {S::kPipeRangeSets, 1, {2}, {}},
                        {S::kOptimizeLevel, 120102, {2}, {6}},
                        {S::kOptimizeLevel, 120101, {1}, {5}}};
  for (const Case& c : cases) {
    // The property is moved six digits to the left, so both numbers can be read from a failure
    // message.
    SCOPED_TRACE(c.property * 1000000 + c.value);
    h.user().click(f.BTN_SelectPipes[1]);
    h.user().click(f.BTN_SelectJcts[1]);
    Choose(S::kOptimization, c.property, c.value);
    if (f.BTN_Select[2].enabled()) h.user().click(f.BTN_Select[2]);
    if (f.BTN_Select[1].enabled()) h.user().click(f.BTN_Select[1]);
    EXPECT_EQ(Chosen(f.LST_ShowPipes), c.pipes);
    EXPECT_EQ(Chosen(f.LST_ShowJcts), c.jcts);
  }
  // The sets belong to the program and not to the fixture, so they are cleared here to keep them
  // out of other tests' lists.
  Optimization::PipeConstraints.ClearAllSets();
  Optimization::PumpConstraints.ClearAllSets();
  Optimization::ClearPipeSizeSets();
}

// Adds nothing to the fixture; it gives the tests that open the window through another form a
// suite name of their own.
class SelectSpecialCallerTest : public SelectSpecialTest {};

TEST_F(SelectSpecialCallerTest, ModelDataControlTakesTheSelectionUnlessCancelledOrClosed) {
  AddPipe(1);
  AddPipe(2);
  AddPipe(3);
  GLOBAL::PipeList[2]->Selected = true;
  InputPreferenceForm f(h);
  f.load();
  f.show();
  h.user().selectTab(f.TAB_Input, 1);
  ui::ListBox& own = f.LST_ShowPipes;
  // Leaves just the first pipe selected, a start that differs from the workspace, where pipe 2 is
  // selected.
  for (int i = 0; i < own.listCount(); ++i) own.setSelected(i, i == 0);

  // Cancel and the title bar's close change nothing.
  h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& u) {
    // The window opens with the caller's own selection, not with that of the workspace.
    EXPECT_EQ(Chosen(s.LST_ShowPipes), Numbers({1}));
    EXPECT_FALSE(s.BTN_Select[1].enabled());
    u.click(s.BTN_SelectPipes[0]);
    u.click(s.BTN_Cancel);
  });
  // The handler has to be registered before this click, because the click opens a modal window
  // that the handler must work and close.
  h.user().click(f.BTN_SelectSpecialPipes);
  h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& u) {
    u.click(s.BTN_SelectPipes[0]);
    // Closing by the title bar must count as Cancel, although all pipes were selected just before.
    u.close(s);
  });
  h.user().click(f.BTN_SelectSpecialPipes);
  EXPECT_EQ(Chosen(own), Numbers({1}));

  // Escape presses OK: the list takes the window's selection.
  h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& u) {
    u.click(s.BTN_SelectPipes[1]);
    u.click(s.BTN_Select[2]);  // selected on the workspace: pipe 2
    u.pressKey(s, ui::Key::Escape);
  });
  h.user().click(f.BTN_SelectSpecialPipes);
  EXPECT_EQ(Chosen(own), Numbers({2}));
  // Fails if a registered handler was not used; otherwise a window that did not open would go
  // unnoticed.
  h.verifyAllConsumed();
  f.unload();
}

TEST_F(SelectSpecialCallerTest, EditSelectSpecialStartsFromAndSetsTheWorkspaceSelection) {
  AddPipe(1);
  AddPipe(2);
  AddJct(5, 1);
  AddJct(6, 1);
  GLOBAL::PipeList[1]->Selected = true;
  // Index 2 is junction 6, which is why the window is expected to start with 6.
  GLOBAL::JctList[2]->Selected = true;
  MDI_Form main(h);
  main.load();
  main.show();
  h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& u) {
    EXPECT_EQ(Chosen(s.LST_ShowPipes), Numbers({1}));
    EXPECT_EQ(Chosen(s.LST_ShowJcts), Numbers({6}));
    // Both kinds are usable here, unlike in the pipe list's call of the window.
    EXPECT_TRUE(s.BTN_Select[1].enabled());
    // Turning round a selection of pipe 1 leaves pipe 2, so the workspace has to lose one pipe and
    // gain another.
    u.click(s.BTN_SelectPipes[2]);
    u.click(s.BTN_SelectJcts[0]);
    u.click(s.BTN_OK);
  });
  // 1108 is the command number under which the main window opens Select Special.
  main.Dispatch(1108);
  EXPECT_FALSE(GLOBAL::PipeList[1]->Selected);
  EXPECT_TRUE(GLOBAL::PipeList[2]->Selected);
  // The totals are kept apart from the objects' own Selected marks, so OK has to bring both up to
  // date.
  EXPECT_EQ(GLOBAL::NumSelectedPipes, 1);
  EXPECT_EQ(GLOBAL::NumSelectedJcts, 2);
  // Cancel keeps the workspace selection.
  h.onModal<SelectSpecialForm>([](SelectSpecialForm& s, ui::test::User& u) {
    u.click(s.BTN_SelectPipes[1]);
    u.click(s.BTN_Cancel);
  });
  // The window's pipe selection was emptied before Cancel, so pipe 2 staying selected shows that
  // nothing was taken over.
  main.Dispatch(1108);
  EXPECT_TRUE(GLOBAL::PipeList[2]->Selected);
  h.verifyAllConsumed();
  main.unload();
}

}  // namespace
