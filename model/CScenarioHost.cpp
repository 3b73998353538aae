/*
 * Gives callers a reference to the installed scenario host or to a built-in default, so they need
 * no null check.
 */
#include "model/CScenarioHost.h"

namespace COMPDATA {

namespace {
const CScenarioHost* installedScenarioHost = nullptr;
}  // namespace

const CScenarioHost& ScenarioHost() {
  static const CScenarioHost defaultHost;
  return installedScenarioHost ? *installedScenarioHost : defaultHost;
}

void SetScenarioHost(const CScenarioHost* host) { installedScenarioHost = host; }

}  // namespace COMPDATA
