// Helpers that read the model: groups as objects of goal seek and control, and lists that take
// the workspace selection of pipes and junctions.
#include <gtest/gtest.h>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "model/CGroupManager.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/Harness.h"

namespace {

constexpr std::int16_t kPump = 4;
constexpr std::int16_t kValve = 6;

// Pipes 10, 20, 30 and junctions 1 (pump), 2 (pump), 3 (valve).
class ModelSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GLOBAL::PipeList.clear();
    GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
    for (std::int16_t n : {10, 20, 30}) {
      GLOBAL::PipeList.push_back(std::make_unique<CPipe>());
      GLOBAL::PipeList.back()->SetLoadFlagForObj(true);  // numbered outside the number register
      GLOBAL::PipeList.back()->SetNumber(n);
    }
    GLOBAL::NumPipes = 3;
    GLOBAL::JctList.clear();
    GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
    for (std::int16_t type : {kPump, kPump, kValve}) {
      GLOBAL::JctList.push_back(std::make_unique<CJctCommon>());
      GLOBAL::JctList.back()->SetNumber(static_cast<std::int16_t>(GLOBAL::JctList.size() - 1));
      GLOBAL::JctList.back()->JctType = type;
    }
    GLOBAL::NumJcts = 3;
    COMPDATA::GroupManager.Clear();
  }
  void TearDown() override {
    COMPDATA::GroupManager.Clear();
    GLOBAL::PipeList.clear();
    GLOBAL::NumPipes = 0;
    GLOBAL::JctList.clear();
    GLOBAL::NumJcts = 0;
  }
  std::int16_t AddGroup(std::initializer_list<std::int16_t> pipes, std::initializer_list<std::int16_t> jcts,
                        bool withSubgroup = false) {
    CGroup& g = COMPDATA::GroupManager.AddGroup("G");
    for (auto p : pipes) g.AddPipe(p);
    for (auto j : jcts) g.AddJct(j);
    if (withSubgroup) g.AddSubGroup(1);
    return COMPDATA::GroupManager.NumGroups();
  }
};

TEST_F(ModelSelectionTest, GroupsAsObjectsOfGoalSeek) {
  struct Case {
    std::initializer_list<std::int16_t> pipes, jcts;
    bool subgroup, checkScenario;
    std::int16_t expected;
  };
  const Case cases[] = {
      {{10}, {}, true, false, -5},
      {{}, {}, false, false, -4},
      {{10, 99}, {}, false, true, -3},   // pipe 99 is not in this scenario
      {{10, 99}, {}, false, false, 0},   // not asked to check the scenario
      {{}, {1, 7}, false, true, -3},
      {{10}, {1}, false, false, -2},
      {{10, 20}, {}, false, true, 0},
      {{}, {1, 2}, false, true, kPump},  // two pumps: the pump type code
      {{}, {1, 3}, false, true, -1},     // a pump and a valve
      {{}, {3}, false, false, kValve},
      {{}, {1, 7}, false, false, -1},    // a junction that cannot be found
  };
  for (const Case& c : cases) {
    std::int16_t index = AddGroup(c.pipes, c.jcts, c.subgroup);
    SCOPED_TRACE(index);
    EXPECT_EQ(COMMON::ValidateGroupForGoal(index, c.checkScenario), c.expected);
  }
  EXPECT_EQ(COMMON::ValidateGroupForGoal(0, false), -4);
  EXPECT_EQ(COMMON::ValidateGroupForGoal(99, true), -4);
}

class ListsForm : public ui::Form {
 public:
  ui::ListBox LST_Pipes{*this, "LST_Pipes"};
  explicit ListsForm(ui::Backend& b) : Form(b, "ListsForm", "Lists") {
    LST_Pipes.multiSelect = ui::MultiSelect::Extended;
  }
};

TEST_F(ModelSelectionTest, ListsTakeTheWorkspaceSelection) {
  ui::test::Harness h;
  ListsForm f(h);
  ui::ListBox& list = f.LST_Pipes;
  GLOBAL::PipeList[2]->Selected = true;  // pipe 20
  GLOBAL::JctList[3]->Selected = true;   // junction 3

  // Item values as list indices.
  for (int i = 1; i <= 3; ++i) list.setItemData(list.addItem("P" + std::to_string(i)), i);
  list.setSelected(0, true);
  CommonControls::SetListSelection(2, list, true);
  EXPECT_FALSE(list.selected(0));
  EXPECT_TRUE(list.selected(1));
  EXPECT_FALSE(list.selected(2));

  // Item values as numbers, with one the model does not hold.
  list.clear();
  for (int n : {30, 20, 55}) list.setItemData(list.addItem(std::to_string(n)), n);
  CommonControls::SetListSelection(2, list, false);
  EXPECT_FALSE(list.selected(0));
  EXPECT_TRUE(list.selected(1));
  EXPECT_FALSE(list.selected(2));

  list.clear();
  for (int n : {1, 2, 3}) list.setItemData(list.addItem("J" + std::to_string(n)), n);
  CommonControls::SetListSelection(3, list, false);
  EXPECT_EQ(CommonControls::CountListSelected(list), 1);
  EXPECT_TRUE(list.selected(2));
}

}  // namespace
