// The number registers' view of the scenario tree: the scenario manager answers the registers'
// questions about scenarios and removes the lines and curve-data references of purged numbers.
#include <memory>
#include <string>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"

namespace {

class ScenarioTagRegisterHost : public CTagRegisterHost {
 public:
  std::string CurrentPathName() const override {
    return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  }
  std::int16_t CurrentNumber() const override {
    return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentNumber() : std::int16_t{0};
  }
  bool IsScenarioADescendantOf(const std::string& path, const std::string& ancestor) const override {
    return COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->IsScenarioADescendantOf(path, ancestor);
  }
  std::int16_t NumScenarios() const override {
    return COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->NumScenarios() : std::int16_t{0};
  }
  std::string ScenarioFullPath(std::int16_t position) const override {
    const CScenario* s = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(position) : nullptr;
    return s ? s->FullPath() : std::string();
  }
  void RemoveScenarioJctPipe(std::int16_t position, std::int16_t objectKind, std::int16_t number) override {
    if (CScenario* s = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(position) : nullptr)
      s->RemoveScenarioJctPipe(objectKind, number);
  }
  void RemoveAllReferencesOfTag(std::int16_t number, std::int16_t objectKind, std::int16_t scenarioPosition) override {
    COMPDATA::RawDataManager().RemoveAllReferencesOfTag(number, objectKind, scenarioPosition);
  }
  std::int16_t AutoIncrement(std::int16_t objectKind) const override {
    return objectKind == 2 ? COMPDATA::WorkspacePrefs.AutoIncPipe : COMPDATA::WorkspacePrefs.AutoIncJct;
  }
  std::int16_t NumObjects(std::int16_t objectKind) const override {
    return static_cast<std::int16_t>(objectKind == 2 ? GLOBAL::NumPipes : GLOBAL::NumJcts);
  }
  std::int32_t ObjectNumber(std::int16_t objectKind, std::int16_t index) const override {
    if (index < 1) return 0;
    const auto at = static_cast<std::size_t>(index);
    if (objectKind == 2) return index <= GLOBAL::NumPipes && at < GLOBAL::PipeList.size() && GLOBAL::PipeList[at]
                                    ? GLOBAL::PipeList[at]->Number()
                                    : 0;
    return index <= GLOBAL::NumJcts && at < GLOBAL::JctList.size() && GLOBAL::JctList[at] ? GLOBAL::JctList[at]->Number()
                                                                                          : 0;
  }
};

ScenarioTagRegisterHost tagRegisterHost;

}  // namespace

void CScenarioManager::InstallRegisterHosts() {
  for (CTagRegister* reg : {COMPDATA::PipeTagRegister.get(), COMPDATA::JctTagRegister.get()}) {
    if (reg && reg->Host() == nullptr) reg->SetHost(&tagRegisterHost);
  }
}
