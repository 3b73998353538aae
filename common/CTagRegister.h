#pragma once
// CTagRegister: the number register of one kind of object (1 junctions, 2 pipes). It keeps every
// number in use anywhere in the scenario tree with the scenarios that use it, marks numbers
// deleted in a scenario until a clean-up purges them, proposes free numbers, carries
// renumbering and new objects down to descendant scenarios, and maps numbers to object indices
// of the active scenario.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "common/CTagNode.h"

// What the register asks of its surroundings: the scenario tree, the curve data, the workspace
// preferences and the object lists of the active scenario. The scenario manager that creates
// the registers provides it. Object kind 1 junction, 2 pipe.
class CTagRegisterHost {
 public:
  virtual ~CTagRegisterHost() = default;
  // CScenarioManager.CurrentPathName and CurrentNumber.
  virtual std::string CurrentPathName() const = 0;
  virtual std::int16_t CurrentNumber() const = 0;
  // CScenarioManager.IsScenarioADescendantOf: path lies strictly below ancestor.
  virtual bool IsScenarioADescendantOf(const std::string& path,
                                       const std::string& ancestor) const = 0;
  // CScenarioManager.NumScenarios and the full path of the scenario at a position.
  virtual std::int16_t NumScenarios() const = 0;
  virtual std::string ScenarioFullPath(std::int16_t position) const = 0;
  // CScenario.RemoveScenarioJctPipe on the scenario at a position.
  virtual void RemoveScenarioJctPipe(std::int16_t position, std::int16_t objectKind,
                                     std::int16_t number) = 0;
  // CRawDataManager.RemoveAllReferencesOfTag.
  virtual void RemoveAllReferencesOfTag(std::int16_t number, std::int16_t objectKind,
                                        std::int16_t scenarioPosition) = 0;
  // "AutoIncPipe" or "AutoIncJct" of the workspace preferences.
  virtual std::int16_t AutoIncrement(std::int16_t objectKind) const = 0;
  // GLOBAL.NumPipes / GLOBAL.NumJcts and the number of the object at a list index.
  virtual std::int16_t NumObjects(std::int16_t objectKind) const = 0;
  virtual std::int32_t ObjectNumber(std::int16_t objectKind, std::int16_t index) const = 0;
};

class CTagRegister {
 public:
  static constexpr std::int16_t kMaxTagNumber = 30000;

  explicit CTagRegister(CTagRegisterHost* host = nullptr);
  ~CTagRegister();
  CTagRegister(const CTagRegister&) = delete;
  CTagRegister& operator=(const CTagRegister&) = delete;

  std::int16_t RegisterType = 0;  // 1 junction register, 2 pipe register

  void SetHost(CTagRegisterHost* host) { host_ = host; }
  CTagRegisterHost* Host() const { return host_; }

  // Developer dumps: to the stream given, else to "TagRegister.txt" / "TagIndexMap.txt" in the
  // program folder.
  void dbgPrintTagsInCurrentScenario(std::ostream* out) const;
  void dbgPrintTagIndexMap(std::ostream* out, bool appendFile) const;
  void dbgPrintTagRegister(std::ostream* out) const;

  void ClearTagIndexMap();
  // Forgets every number and map entry: the register is as a new one of its kind and host.
  void Clear();
  void DuplicateScenarioTags(const std::string& originalPathScenario,
                             const std::string& newPathScenario);
  // Map entry of the number; 0 for a number outside 1..30000.
  std::int16_t GetObjIndexFromTag(std::int32_t tagNumber) const {
    return tagNumber >= 1 && tagNumber <= kMaxTagNumber ? tagIndexMap_[static_cast<std::size_t>(tagNumber)] : std::int16_t{0};
  }
  // Register slot of the number; 0 when it is 0 or not registered.
  std::int16_t GetTagRegIndex(std::int32_t tagNumber) const;
  // True when the number may be given to a new or renumbered object.
  bool IsTagOKToUse(std::int32_t checkTag);
  // Marks the number deleted in the scenario (markOnly) or removes the scenario from it; a node
  // left without scenarios is removed at once. The number's map entry becomes 0.
  void DeleteTag(std::int16_t tagNumber, const std::string& scenarioPath, bool markOnly);
  // Registers the number in the scenario; returns the node's register slot.
  std::int16_t AddTag(std::int16_t addTagNumber, const std::string& scenarioPath,
                      std::int16_t objJctType);
  // A free number for a new object, 0 when none is found.
  std::int16_t FindNextTag(std::int32_t suggestedTag);
  bool IsTagInCurrentScenario(std::int32_t checkTag) const;
  bool IsTagUsedInAParentScenario(std::int32_t checkTag) const;
  std::int16_t NumTagsUsed() const { return numTagsUsed_; }
  // Removes the scenario from every node; nodes left empty stay until the next clean-up.
  void RemoveAllTagsForScenario(const std::string& scenarioPath);
  // Rebuilds the map from the active scenario's objects.
  void ResetTagIndexMap();
  void UpdateTagIndexMap(std::int32_t tagNumber, std::int16_t newObjIndex);
  // The node in a register slot; null outside 1..NumTagsUsed.
  CTagNode* TagNode(std::int16_t slot) const;
  // Removes the scenario's deleted mark from the number and maps the number to objIndex (when
  // above 0).
  void UnDeleteTag(std::int16_t tagNumber, const std::string& scenarioPath, std::int16_t objIndex);
  // Purges deleted and orphaned numbers; with fastCleanUp only when a number was marked since.
  void CleanUpDeletedTags(bool fastCleanUp);
  // Renumbers an object in the scenario (oldTag not 0) or registers its first number.
  void ChangeTag(std::int16_t oldTag, std::int16_t newTag, const std::string& scenarioPath,
                 std::int16_t objIndex, std::int16_t objJctType);
  void ChangeScenarioName(const std::string& oldName, const std::string& newName);

  // The register's own state, for the sorting helpers and checks.
  std::int16_t FirstTagIndex() const { return firstTagIndex_; }
  std::int16_t LastTagIndex() const { return lastTagIndex_; }
  bool DeletedTagsPending() const { return deletedTagsPending_; }

 private:
  CTagRegisterHost* host_;
  std::int16_t numTagsUsed_ = 0;
  std::vector<std::unique_ptr<CTagNode>> tagNodes_;  // slot 0 never used
  std::int16_t firstTagIndex_ = 1;
  std::int16_t lastTagIndex_ = 0;
  bool deletedTagsPending_ = false;
  std::array<std::int16_t, kMaxTagNumber + 1> tagIndexMap_{};  // index 0 unused
  std::int32_t mapHighestSet_ = 0;  // no number above it holds an index in tagIndexMap_

  void SetMapIndex(std::int32_t tagNumber, std::int16_t objIndex);
};
