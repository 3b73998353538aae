#pragma once
// The Scenario Manager steps of the tests that drive a scenario tree through the main window.
#include <gtest/gtest.h>

#include <string>

#include "common/CMainWindow.h"
#include "common/windows/NameForm.h"
#include "model/COMPDATA.h"
#include "platform/ui/Harness.h"
#include "scenarios/CScenarioManager.h"
#include "scenarios/windows/ScenarioMgrForm.h"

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

}  // namespace test_support
