// The Optimization page of the junction windows on the road a user takes: a junction dropped on
// the Workspace and opened by a double click. The page offers the constraint sets of the
// junction's family, keeps the cost choice and the chosen sets through OK, opens the family's
// optimization parameter window and the optimization summary, and refreshes its lists after the
// parameter window changed the model's sets and candidate lists. The pump and control valve
// windows' database list follows the candidate list chosen for optimizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/COMPDATA.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctPump.h"
#include "model/optimization/CConstraintManager.h"
#include "model/optimization/OptControl.h"
#include "model/optimization/OptimizationLists.h"
#include "platform/ui/Harness.h"
#include "platform/ui/InputRouter.h"
#include "tests/support/WorkspaceFixture.h"
#include "windows/junctions/ControlValveForm.h"
#include "windows/junctions/GeneralComponentForm.h"
#include "windows/junctions/HexForm.h"
#include "windows/junctions/JctWindow.h"
#include "windows/junctions/PumpForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "workspace/WORKMOD.h"
#include "workspace/WorkspaceForm.h"

using ui::test::Harness;
using ui::test::User;

namespace {

class JunctionOptimizationPageTest : public WorkspaceFixture {
 protected:
  void TearDown() override {
    for (CConstraintManager* m : {&Optimization::GeneralJctConstraints, &Optimization::PumpConstraints, &Optimization::ControlValveConstraints})
      m->ClearAllSets();
    Optimization::ClearOptimizationLists();
    Optimization::OptControl.ObjectiveCategory = 10;
    while (addedComponents_-- > 0) COMPDATA::CustomJcts.pop_back();
    WorkspaceFixture::TearDown();
  }

  static CJctCommon& Jct(std::int16_t number) { return *GLOBAL::JctList[static_cast<std::size_t>(WORKMOD::GetJctIndex(number))]; }

  // A set of the manager holding one limit of the type id.
  static void AddSet(CConstraintManager& manager, const std::string& name, std::int16_t typeId) {
    manager.ConstraintSet(manager.CreateConstraintSet(name))->AddConstraintParam(typeId, "", 1.0f, "None");
  }
  static std::vector<std::string> Items(const ui::ListControl& list, bool selectedOnly = false) {
    std::vector<std::string> items;
    for (int k = 0; k < list.listCount(); ++k) {
      const auto* box = dynamic_cast<const ui::ListBox*>(&list);
      if (!selectedOnly || (box && box->selected(k))) items.push_back(list.list(k));
    }
    return items;
  }
  // The junction dropped alone at (3000, 1000) and its window opened.
  void DropJunction(std::int16_t type) {
    Drop(type, 3000, 1000);
    ASSERT_EQ(GLOBAL::NumJcts, 1);
  }
  void OpenJunctionWindow() {
    h.router().dblClick(ws->PIC_Workspace, 3000, 1000);
    h.verifyAllConsumed();
  }
  // A database component of the type whose data are the type object's.
  template <class T>
  void AddComponent(std::int16_t type, const std::string& name, T& data) {
    if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
    auto component = std::make_unique<CCustomJct>();
    component->JctType = type;
    component->CustomName = name;
    component->DataLine = name + ",11070008,3,1,None" + data.BuildJctTypeData(true);
    COMPDATA::CustomJcts.push_back(std::move(component));
    ++addedComponents_;
  }
  int addedComponents_ = 0;
};

// Each window's "Opt. Parameters..." opens the optimization parameter window of its family and
// "Opt. Summary..." the optimization summary; the cost information lines up its values at the
// window's tab stop (the spray's list keeps the list's own).
TEST_F(JunctionOptimizationPageTest, ParameterButtonOpensTheFamilysWindow) {
  struct Case {
    std::int16_t type;
    int page;
    const char* parameters;
    std::vector<int> costTabs;
  };
  for (const Case& c : {Case{8, 3, "GeneralJunctionOptimizationForm", {50}}, Case{9, 3, "ControlValveOptimizationForm", {50}},
                        Case{10, 2, "GeneralJunctionOptimizationForm", {50}}, Case{16, 4, "GeneralJunctionOptimizationForm", {}},
                        Case{17, 6, "PumpOptimizationForm", {65}}, Case{20, 2, "GeneralJunctionOptimizationForm", {50}}}) {
    SCOPED_TRACE(c.type);
    DropJunction(c.type);
    h.onModal<JctWindow>([&](JctWindow& f, User& u) {
      u.selectTab(f.TAB_Specs, c.page);
      EXPECT_EQ(f.TAB_Specs.tabCaption(c.page).find("Optimi&zation"), 2u);
      auto* costs = dynamic_cast<ui::ListBox*>(f.findControl("LST_CostsInfo"));
      ASSERT_TRUE(costs);
      EXPECT_EQ(costs->tabStops, c.costTabs);
      auto* parameters = dynamic_cast<ui::CommandButton*>(f.findControl("BTN_Constraints"));
      auto* summary = dynamic_cast<ui::CommandButton*>(f.findControl("BTN_OptSummary"));
      ASSERT_TRUE(parameters && summary);
      EXPECT_EQ(parameters->caption(), "Opt. &Parameters...");
      EXPECT_EQ(summary->caption(), "Opt. Summar&y...");
      bool opened = false;
      h.onModalNamed(c.parameters, [&](ui::Form& p, User& pu) {
        opened = true;
        pu.click(*dynamic_cast<ui::CommandButton*>(p.findControl("BTN_Cancel")));
      });
      u.click(*parameters);
      EXPECT_TRUE(opened);
      h.onModalNamed("OptSummaryForm", [&](ui::Form& s, User& su) { su.click(*dynamic_cast<ui::CommandButton*>(s.findControl("BTN_Close"))); });
      u.click(*summary);
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
    WORKMOD::ClearModel();
  }
}

// The dead end's cost page, which has no parameter buttons, lines its cost information up at the
// same tab stop.
TEST_F(JunctionOptimizationPageTest, DeadEndCostInformationKeepsTheTabStop) {
  DropJunction(11);
  h.onModal<JctWindow>([&](JctWindow& f, User& u) {
    u.selectTab(f.TAB_Specs, 1);
    auto* costs = dynamic_cast<ui::ListBox*>(f.findControl("LST_CostsInfo"));
    ASSERT_TRUE(costs);
    EXPECT_EQ(costs->tabStops, std::vector<int>{50});
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
}

// A pump priced from no cost database but from every connected energy cost database says so on
// its cost page.
TEST_F(JunctionOptimizationPageTest, APumpOnEveryEnergyDatabaseSaysSo) {
  DropJunction(17);
  CJctCommon& pump = *GLOBAL::JctList[1];
  pump.ClearAllCostDBs(0);
  pump.ClearAllCostDBs(-1);
  pump.AddCostDB("%ALL%", -1);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    auto* costs = dynamic_cast<ui::ListBox*>(f.findControl("LST_CostsInfo"));
    ASSERT_TRUE(costs);
    const std::vector<std::string> items = Items(*costs, false);
    EXPECT_EQ(std::find(items.begin(), items.end(), "All connected cost databases"), items.end())
        << ::testing::PrintToString(items);
    EXPECT_NE(std::find(items.begin(), items.end(), "All connected energy cost databases"), items.end())
        << ::testing::PrintToString(items);
    for (const std::string& item : items) EXPECT_EQ(item.find("%ALL%"), std::string::npos) << item;
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
}

// A general component's page: only the sets that suit the component are offered; Invert, the
// parameter window deleting one chosen set and adding another, then OK: the junction keeps the
// remaining chosen set and the objective choice.
TEST_F(JunctionOptimizationPageTest, ChosenConstraintSetsAndCostChoiceAreStored) {
  CConstraintManager& sets = Optimization::GeneralJctConstraints;
  AddSet(sets, "Tight", 301);
  AddSet(sets, "Spray only", 304);
  AddSet(sets, "Loose", 308);
  DropJunction(20);
  h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
    u.click(f.OPT_Loss[1]);
    u.type(f.TXT_Loss, "2");
    u.selectTab(f.TAB_Specs, 2);
    EXPECT_EQ(Items(f.Cost.LST_Constraints), (std::vector<std::string>{"Tight", "Loose"}));
    EXPECT_TRUE(f.Cost.BTN_SelectConstraint[2].enabled());
    f.Cost.LST_Constraints.setSelected(0, true);
    u.click(f.Cost.BTN_SelectConstraint[2]);
    EXPECT_EQ(Items(f.Cost.LST_Constraints, true), (std::vector<std::string>{"Loose"}));
    u.click(f.Cost.BTN_SelectConstraint[0]);
    u.click(f.Cost.OPT_IncludeCost[2]);
    h.onModal<GeneralJunctionOptimizationForm>([&](GeneralJunctionOptimizationForm& p, User& pu) {
      pu.select(p.LST_ConstraintDataSets, "Tight");
      p.DeleteConstraintSet();
      AddSet(p.Manager(), "Added", 309);
      pu.click(p.BTN_OK);
    });
    u.click(f.Cost.BTN_Constraints);
    EXPECT_EQ(Items(f.Cost.LST_Constraints), (std::vector<std::string>{"Loose", "Added"}));
    EXPECT_EQ(Items(f.Cost.LST_Constraints, true), (std::vector<std::string>{"Loose"}));
    u.click(f.BTN_OK);
    EXPECT_FALSE(f.visible());
  });
  OpenJunctionWindow();
  const CJctType& type = *Jct(1).SpecificJunctionType();
  EXPECT_EQ(type.OptimizeFlag(), 3);
  ASSERT_EQ(type.NumConstraints(), 1);
  EXPECT_EQ(type.ConstraintName(1), "Loose");
}

// The cost information and "Cost Application..." apply only to a cost that counts, under the
// monetary objective.
TEST_F(JunctionOptimizationPageTest, CostApplicationFollowsTheCostChoiceAndTheObjective) {
  struct Case {
    std::int32_t objective;
    int option;
    bool enabled;
  };
  DropJunction(20);
  for (const Case& c : {Case{10, 0, false}, Case{10, 1, true}, Case{10, 2, true}, Case{11, 1, false}, Case{12, 2, false}}) {
    SCOPED_TRACE(std::to_string(c.objective) + "/" + std::to_string(c.option));
    Optimization::OptControl.ObjectiveCategory = c.objective;
    h.onModal<GeneralComponentForm>([&](GeneralComponentForm& f, User& u) {
      u.selectTab(f.TAB_Specs, 2);
      u.click(f.Cost.OPT_IncludeCost[c.option]);
      EXPECT_EQ(f.Cost.LBL_CostsInfo.caption(), "Cost Information:");
      EXPECT_EQ(f.Cost.FRM_IncludeCost.caption(), "Optimization");
      EXPECT_EQ(f.Cost.BTN_SetJctCost.enabled(), c.enabled);
      EXPECT_EQ(f.Cost.LST_CostsInfo.enabled(), c.enabled);
      EXPECT_EQ(f.Cost.LBL_CostsInfo.enabled(), c.enabled);
      u.click(f.BTN_Cancel);
    });
    OpenJunctionWindow();
  }
}

// The heat exchanger carries no constraint sets: its page offers the cost choice only, and OK
// stores it.
TEST_F(JunctionOptimizationPageTest, HeatExchangerPageHasNoConstraintSets) {
  AddSet(Optimization::GeneralJctConstraints, "Tight", 301);
  DropJunction(15);
  h.onModal<HexForm>([&](HexForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    for (ui::Control* c : std::vector<ui::Control*>{&f.Cost.LST_Constraints, &f.Cost.BTN_SelectConstraint[0], &f.Cost.BTN_Constraints})
      EXPECT_FALSE(c->visible()) << c->name();
    EXPECT_TRUE(f.Cost.OPT_IncludeCost[1].visible());
    u.click(f.Cost.OPT_IncludeCost[1]);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
}

// The pump's page lists every pump constraint set, its own selected; when the parameter window
// deletes the pump list chosen, the user is told and no list stays chosen.
TEST_F(JunctionOptimizationPageTest, PumpPageFollowsThePumpSetsAndLists) {
  AddSet(Optimization::PumpConstraints, "Head limits", 205);
  AddSet(Optimization::PumpConstraints, "Power limits", 210);
  Optimization::PumpLists.resize(3);
  Optimization::PumpLists[1].ListName = "Small pumps";
  Optimization::PumpLists[2].ListName = "Large pumps";
  DropJunction(17);
  Jct(1).TypedSlot<CJctPump>(17)->AddConstraint("Power limits");
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    EXPECT_EQ(Items(f.LST_Constraints), (std::vector<std::string>{"Head limits", "Power limits"}));
    EXPECT_EQ(Items(f.LST_Constraints, true), (std::vector<std::string>{"Power limits"}));
    EXPECT_EQ(Items(f.LST_PumpList), (std::vector<std::string>{"Small pumps", "Large pumps"}));
    u.click(f.OPT_Optimize[1]);
    u.select(f.LST_PumpList, "Small pumps");
    h.onModal<PumpOptimizationForm>([&](PumpOptimizationForm& p, User& pu) {
      Optimization::PumpLists.erase(Optimization::PumpLists.begin() + 1);
      pu.click(p.BTN_OK);
    });
    h.expectMessage("Pump List Small pumps was deleted. No List is currently specified for this pump.", ui::MsgOK);
    u.click(f.BTN_Constraints);
    EXPECT_EQ(Items(f.LST_PumpList), (std::vector<std::string>{"Large pumps"}));
    EXPECT_EQ(f.LST_PumpList.listIndex(), -1);
    EXPECT_EQ(f.TAB_Specs.tab(), 6);
    u.click(f.BTN_Cancel);
  });
  OpenJunctionWindow();
}

// A database pump of fixed flow taken into the window of a pump-curve junction stays its
// component through OK. Optimizing the pump from a pump list then narrows the database list to
// the list's members: a pump whose component is not a member is told so and takes the list's
// first member, and the Optimization page stays current; a member no longer in the user
// database is still listed.
TEST_F(JunctionOptimizationPageTest, PumpListNarrowsTheDatabaseList) {
  DropJunction(17);
  // Two components held as the window stores a pump of fixed flow: 30 and 40 lbm/sec.
  if (COMPDATA::CustomJcts.empty()) COMPDATA::CustomJcts.resize(1);
  for (const auto& [name, flow] : {std::pair<std::string, std::string>{"Pump A", "30"}, {"Pump B", "40"}}) {
    h.onModal<PumpForm>([&](PumpForm& f, User& u) {
      u.click(f.OPT_Type[2]);
      u.select(f.CMB_FlowHeadUnits, "lbm/sec");
      u.type(f.TXT_AssignedFlowHead, flow);
      u.click(f.BTN_OK);
    });
    OpenJunctionWindow();
    auto component = std::make_unique<CCustomJct>();
    component->JctType = 17;
    component->CustomName = name;
    component->DataLine = name + ",11070017,3,1,None" + Jct(1).TypedSlot<CJctPump>(17)->BuildJctTypeData(true);
    COMPDATA::CustomJcts.push_back(std::move(component));
    ++addedComponents_;
  }
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.click(f.OPT_Type[0]);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  Optimization::PumpLists.resize(2);
  Optimization::PumpLists[1].ListName = "Candidates";
  Optimization::PumpLists[1].ListItemNames = {"Pump B", "Gone pump"};
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.select(f.CMB_CustomList, "Pump A");
    EXPECT_EQ(f.TXT_AssignedFlowHead.text(), "30");
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  ASSERT_EQ(Jct(1).CustomName, "Pump A");
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    u.click(f.OPT_Optimize[1]);
    EXPECT_EQ(f.CMB_CustomList.text(), "Pump A") << "no list chosen yet: the whole database list";
    h.expectMessage("The current custom junction is not included in the pump list selected.\r\n  Pump A", ui::MsgOK);
    u.select(f.LST_PumpList, "Candidates");
    EXPECT_EQ(Items(f.CMB_CustomList), (std::vector<std::string>{"Pump B", "Gone pump"}));
    EXPECT_EQ(f.CMB_CustomList.itemData(1), 0);
    EXPECT_EQ(f.CMB_CustomList.text(), "Pump B");
    EXPECT_EQ(f.TXT_AssignedFlowHead.text(), "40");
    EXPECT_EQ(f.TAB_Specs.tab(), 6);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  EXPECT_EQ(Jct(1).CustomName, "Pump B");
  EXPECT_FLOAT_EQ(Jct(1).TypedSlot<CJctPump>(17)->DesignFlowHead, 40.0f);
}

// The control valve's page offers no optimization from control valve lists; a valve a file holds
// as optimized keeps that flag on OK with no cost option chosen, and drops its list and link; a
// cost option chosen sets the flag.
TEST_F(JunctionOptimizationPageTest, ControlValveKeepsNoListOrLinkAndItsFlagFollowsTheCostChoice) {
  Optimization::ControlValveLists.resize(2);
  Optimization::ControlValveLists[1].ListName = "Pressure reducers";
  DropJunction(9);
  CJctControlValve& valve = *Jct(1).TypedSlot<CJctControlValve>(9);
  valve.SetOptimizeFlag(1);
  valve.CVListName = "Pressure reducers";
  valve.LinkDataValue = -1;
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    for (ui::Control* c : std::vector<ui::Control*>{&f.FRM_Optimization, &f.LST_CVList, &f.FRM_Linking})
      EXPECT_FALSE(c->effectivelyVisible()) << c->name();
    EXPECT_TRUE(f.Cost.OPT_IncludeCost[0].effectivelyVisible());
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  EXPECT_EQ(valve.OptimizeFlag(), 1);
  EXPECT_EQ(valve.CVListName, "None");
  EXPECT_EQ(valve.LinkDataValue, 0);
  h.onModal<ControlValveForm>([&](ControlValveForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 3);
    u.click(f.Cost.OPT_IncludeCost[2]);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  EXPECT_EQ(valve.OptimizeFlag(), 3);
}

// A pump an older file holds with the optimize flag 1 shows neither "Optimize" nor a cost
// choice, and OK with none chosen keeps the flag.
TEST_F(JunctionOptimizationPageTest, PumpWithAFlagOfItsOwnShowsNeitherChoice) {
  DropJunction(17);
  CJctPump& pump = *Jct(1).TypedSlot<CJctPump>(17);
  pump.SetOptimizeFlag(1);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(f.OPT_Optimize[i].value()) << i;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.OPT_IncludeCost[i].value()) << i;
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  EXPECT_EQ(pump.OptimizeFlag(), 1);
}

// OK keeps neither the pump list nor the link the page showed under "Optimize"; the cost
// inclusion alone sets the pump's flag, so the pump stays in the cost report.
TEST_F(JunctionOptimizationPageTest, PumpOkStoresTheCostInclusionAndNoListOrLink) {
  Optimization::PumpLists.resize(3);
  Optimization::PumpLists[1].ListName = "Small pumps";
  Optimization::PumpLists[2].ListName = "Large pumps";
  DropJunction(17);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    u.click(f.OPT_Optimize[1]);
    u.select(f.LST_PumpList, "Large pumps");
    u.click(f.OPT_Linking[1]);
    u.click(f.OPT_IncludeCost[1]);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  const CJctPump& pump = *Jct(1).TypedSlot<CJctPump>(17);
  EXPECT_EQ(pump.OptimizeFlag(), 2);
  EXPECT_EQ(pump.PumpListName(), "None");
  EXPECT_EQ(pump.LinkDataValue, 0);
  h.onModal<PumpForm>([&](PumpForm& f, User& u) {
    u.selectTab(f.TAB_Specs, 6);
    EXPECT_TRUE(f.OPT_Optimize[0].value());
    EXPECT_TRUE(f.OPT_IncludeCost[1].value());
    EXPECT_TRUE(Items(f.LST_PumpList, true).empty());
    EXPECT_TRUE(f.OPT_Linking[0].value());
    u.click(f.OPT_IncludeCost[2]);
    u.click(f.BTN_OK);
  });
  OpenJunctionWindow();
  EXPECT_EQ(pump.OptimizeFlag(), 3);
}

}  // namespace
