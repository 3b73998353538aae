#pragma once
// The Scenario Manager steps of the tests that drive a scenario tree through the main window.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "common/CMainWindow.h"
#include "common/GLOBAL.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"
#include "workspace/WORKMOD.h"

namespace test_support {

// View > Scenario Manager: a new child of the current scenario, named in the name window, is
// created and loaded.
inline void CreateAndLoadChildScenario(ui::test::Harness& h, CMainWindow& main, const std::string& name) {
  const std::string child = COMPDATA::ScenarioManager->CurrentPathName() + "/" + name;
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, ui::test::User& u) {
    h.onModal<NameForm>([&](NameForm& n, ui::test::User& nu) {
      nu.type(n.TXT_Name, name);
      nu.click(n.BTN_OK);
    });
    u.click(f.BTN_NewScenario);
    u.clickNode(f.TVW_Scenarios, child);
    u.click(f.BTN_SwitchToScenario);
  });
  main.Dispatch(1201);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), child);
}

// View > Scenario Manager, the scenario's node, "Load Scenario".
inline void LoadScenario(ui::test::Harness& h, CMainWindow& main, const std::string& path) {
  h.onModal<ScenarioMgrForm>([&](ScenarioMgrForm& f, ui::test::User& u) {
    u.clickNode(f.TVW_Scenarios, path);
    u.click(f.BTN_SwitchToScenario);
  });
  main.Dispatch(1201);
  h.verifyAllConsumed();
  ASSERT_EQ(COMPDATA::ScenarioManager->CurrentPathName(), path);
}

// View > Generate Disconnected Scenario after a run: the name typed in the name window (after
// the caller's look at it), and the note that the current scenario stays active acknowledged.
inline void GenerateDisconnectedScenario(ui::test::Harness& h, CMainWindow& main, const std::string& name,
                                         const std::function<void(NameForm&)>& look = {}) {
  h.onModal<NameForm>([&](NameForm& f, ui::test::User& u) {
    if (look) look(f);
    u.type(f.TXT_Name, name);
    u.click(f.BTN_OK);
  });
  h.expectMessage("The disconnected scenario was created successfully.\r\n\r\nNOTE: The active scenario is still the "
                  "original scenario. Use the Scenario Manager to change to the newly created disconnected scenario.",
                  ui::MsgOK);
  main.Dispatch(1222);
  h.verifyAllConsumed();
}

// A child of the current scenario, named name, that holds a line of its own for the junction
// (renamed there to jctName); the current scenario is loaded again. child is the child's index.
inline void AddChildWithOwnJunctionLine(const std::string& name, std::int16_t jctNumber, const std::string& jctName,
                                        std::int16_t& child) {
  CScenarioManager& sm = *COMPDATA::ScenarioManager;
  sm.UpdateCurrentScenario();
  const std::string basePath = sm.ActiveScenario()->FullPath();
  ASSERT_TRUE(sm.AddScenario(name, basePath, "", 0, 0));
  child = sm.GetScenarioIndex(basePath + "/" + name);
  ASSERT_GT(child, 0);
  ASSERT_EQ(sm.LoadNewScenario(basePath + "/" + name), "");
  const std::int16_t index = WORKMOD::GetJctIndex(jctNumber);
  ASSERT_GT(index, 0);
  GLOBAL::JctList[static_cast<std::size_t>(index)]->SetName(jctName);
  sm.UpdateCurrentScenario();
  ASSERT_EQ(sm.LoadNewScenario(basePath), "");
}

// True when the curve data set of the key lists the object among its users in the scenario.
inline bool IsDataSetUsedIn(const std::string& key, std::int16_t object, std::int16_t scenario) {
  const CRawDataSet* set = COMPDATA::RawDataManager().RawDataSet(COMPDATA::RawDataManager().GetDataSetIndex(key));
  if (!set) return false;
  for (std::int16_t r = 1; r <= set->NumRefObjects(); ++r)
    if (set->RefObject(r) == object && set->RefObjectScenarioNum(r) == scenario) return true;
  return false;
}

}  // namespace test_support
