#pragma once
// The Scenario Manager steps of the tests that drive a scenario tree through the main window.
#include <gtest/gtest.h>

#include <functional>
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

}  // namespace test_support
