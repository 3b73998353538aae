// The number registers' and the junctions' view of the scenario tree: the scenario manager
// answers their questions about scenarios, removes the lines and curve-data references of purged
// numbers, and carries a renumbered junction into the scenario lines and the number register.
#include <memory>
#include <string>
#include <typeinfo>

#include "common/CTagRegister.h"
#include "common/PRIMARY.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// Answers questions about the scenario tree for two kinds of clients, the number registers and the
// junctions, through one stateless host object for each. Both hosts look up the global scenario
// manager again at each call that concerns scenarios and keep no pointer to it, so they may exist
// before it does; without a manager they give a fixed answer or do nothing. InstallRegisterHosts
// connects them, and since it reaches just the registers that exist at that moment, it has to run
// after the registers are made.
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
  // A position that holds no scenario gives an empty path, the same answer as a missing manager.
  std::string ScenarioFullPath(std::int16_t position) const override {
    const CScenario* s = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(position) : nullptr;
    return s ? s->FullPath() : std::string();
  }
  // Removes the object from this one scenario; a position without a scenario is passed over
  // silently.
  void RemoveScenarioJctPipe(std::int16_t position, std::int16_t objectKind, std::int16_t number) override {
    if (CScenario* s = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->Scenario(position) : nullptr)
      s->RemoveScenarioJctPipe(objectKind, number);
  }
  void RemoveAllReferencesOfTag(std::int16_t number, std::int16_t objectKind, std::int16_t scenarioPosition) override {
    COMPDATA::RawDataManager().RemoveAllReferencesOfTag(number, objectKind, scenarioPosition);
  }
  // Kind 2 means pipes; every other kind falls to the junction setting, here and in the two
  // methods below.
  std::int16_t AutoIncrement(std::int16_t objectKind) const override {
    return objectKind == 2 ? COMPDATA::WorkspacePrefs.AutoIncPipe : COMPDATA::WorkspacePrefs.AutoIncJct;
  }
  std::int16_t NumObjects(std::int16_t objectKind) const override {
    return static_cast<std::int16_t>(objectKind == 2 ? GLOBAL::NumPipes : GLOBAL::NumJcts);
  }
  std::int32_t ObjectNumber(std::int16_t objectKind, std::int16_t index) const override {
    // Working objects are counted from 1, so index 0 and negative indexes have no number. The test
    // also has to come before the cast, which would turn -1 into a huge position.
    if (index < 1) return 0;
    const auto at = static_cast<std::size_t>(index);
    // The count and the list size are both checked because they are kept separately, and a slot
    // within both may still be empty; each of these cases gives 0.
    if (objectKind == 2) return index <= GLOBAL::NumPipes && at < GLOBAL::PipeList.size() && GLOBAL::PipeList[at]
                                    ? GLOBAL::PipeList[at]->Number()
                                    : 0;
    return index <= GLOBAL::NumJcts && at < GLOBAL::JctList.size() && GLOBAL::JctList[at] ? GLOBAL::JctList[at]->Number()
                                                                                          : 0;
  }
};

// The registers are given the address of this object, so it has static storage and outlives any
// single call.
ScenarioTagRegisterHost tagRegisterHost;

// May return null, so each caller tests the result before using it.
CScenarioManager* Manager() { return COMPDATA::ScenarioManager.get(); }

// The junctions' questions about scenarios, answered from the model's scenario tree; everything
// else as the plain host answers it.
class ScenarioJctHost : public CJctHost {
 public:
  // Without a manager a junction sees one scenario that is also the current one (1 and 1), whereas
  // the register host above answers 0 to both questions.
  std::int16_t NumScenarios() const override { return Manager() ? Manager()->NumScenarios() : std::int16_t{1}; }
  std::int16_t CurrentNumber() const override { return Manager() ? Manager()->CurrentNumber() : std::int16_t{1}; }
  std::string CurrentPathName() const override {
    return Manager() ? Manager()->CurrentPathName() : CJctHost::CurrentPathName();
  }
  std::string ScenarioFullPath(std::int16_t position) const override {
    const CScenario* s = Manager() ? Manager()->Scenario(position) : nullptr;
    return s ? s->FullPath() : std::string();
  }
  // Gives 0 when the position holds no scenario.
  std::int16_t PrunedScenarioIndex(std::int16_t position) const override {
    const CScenario* s = Manager() ? Manager()->Scenario(position) : nullptr;
    return s ? s->PrunedScenarioIndex : std::int16_t{0};
  }
  bool IsScenarioADescendantOf(const std::string& path, const std::string& ancestor) const override {
    return Manager() && Manager()->IsScenarioADescendantOf(path, ancestor);
  }
  std::int16_t FindScenarioArrayIndex(std::int16_t position, std::int16_t kind, std::int16_t number) const override {
    const CScenario* s = Manager() ? Manager()->Scenario(position) : nullptr;
    return s ? s->FindScenarioArrayIndex(kind, number) : std::int16_t{0};
  }
  // The junction returned is a single scratch object that the next call fills again, so a caller
  // must take what it needs before asking for another. Null means that the scenario does not have
  // the junction.
  CJctCommon* SetJctDataOrigin(std::int16_t position, std::int16_t number) override {
    return Manager() ? Manager()->SetJctDataOrigin(position, number) : nullptr;
  }
  void SetRawDataRefForScenarios(std::int16_t position) override {
    if (Manager()) Manager()->SetRawDataRefForScenarios(position);
  }
  // Changes the active scenario's own records; its descendants are reached through
  // ChangeChildrenTags.
  void ChangeScenarioJctPipe(std::int16_t kind, std::int16_t oldNumber, std::int16_t newNumber, const std::string& name,
                             std::int16_t jctType) override {
    if (CScenario* s = Manager() ? Manager()->ActiveScenario() : nullptr)
      s->ChangeScenarioJctPipe(kind, oldNumber, newNumber, name, jctType);
  }
  void ChangeChildrenTags(std::int16_t kind, const std::string& path, std::int16_t oldNumber, std::int16_t newNumber,
                          const std::string& name, std::int16_t jctType) override {
    if (Manager()) Manager()->ChangeChildrenTags(kind, path, oldNumber, newNumber, name, jctType);
  }
  // Has no kind argument because it goes to the junction register alone.
  void ChangeTag(std::int16_t oldNumber, std::int16_t newNumber, const std::string& path, std::int16_t index,
                 std::int16_t jctType) override {
    if (CTagRegister* reg = COMPDATA::JctTagRegister.get()) reg->ChangeTag(oldNumber, newNumber, path, index, jctType);
  }
  bool IsTagUsedInAParentScenario(std::int16_t number) const override {
    const CTagRegister* reg = COMPDATA::JctTagRegister.get();
    return reg && reg->IsTagUsedInAParentScenario(number);
  }
  // A junction whose defined state changed: the model status and check list follow it.
  void RefreshModelStatus(std::int16_t kind, bool defined) override { WORKMOD::RefreshModelStatus(kind != 0, defined); }
  bool IsObjectStatusViewOn() const override { return PRIMARY::IsToolChecked(WORKMOD::kShowObjectStatusTool); }
  // The flow symbols of the workspace preferences mark boundary and assigned flows in the labels.
  bool UseFlowSymbols() const override { return COMPDATA::WorkspacePrefs.UseFlowSymbols != 0; }
  // Element 0 of the preference marks inflow and element 1 outflow, each handed out as a text of
  // one character.
  std::string InflowSymbol() const override { return std::string(1, COMPDATA::WorkspacePrefs.FlowSymbols[0]); }
  std::string OutflowSymbol() const override { return std::string(1, COMPDATA::WorkspacePrefs.FlowSymbols[1]); }
};

ScenarioJctHost jctHost;

}  // namespace

// May be called repeatedly: a register that already has a host keeps it, and the junction host is
// replaced just once.
void CScenarioManager::InstallRegisterHosts() {
  // Either register may not exist yet; the loop then skips its null pointer.
  for (CTagRegister* reg : {COMPDATA::PipeTagRegister.get(), COMPDATA::JctTagRegister.get()}) {
    if (reg && reg->Host() == nullptr) reg->SetHost(&tagRegisterHost);
  }
  // The junctions ask the scenario tree unless another host was put in place on purpose.
  const auto& current = JunctionModel::Host();
  // The exact type is compared, so a host derived from CJctHost counts as a deliberate choice and
  // stays. After the first replacement the type is ScenarioJctHost, and later calls change
  // nothing.
  if (typeid(current) == typeid(CJctHost)) JunctionModel::SetHost(&jctHost);
}
