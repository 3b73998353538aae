#pragma once
// CTagNode: one registered pipe or junction number and the scenarios that hold it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedText.h"

class CTagRegister;

class CTagNode {
 public:
  // The text put in front of a scenario path when the object is deleted in that scenario.
  static constexpr const char* kDeletedMark = "*!";

  explicit CTagNode(CTagRegister* owner = nullptr) : owner_(owner) {}

  std::int16_t TagNumber = 0;
  std::int16_t ObjJctType = 0;        // junction type given at first registration (0 for pipes)
  std::int16_t NextTagIndex = 0;      // register slot of the next higher number, 0 at the end
  std::int16_t PreviousTagIndex = 0;  // register slot of the next lower number, 0 at the start

  std::int16_t NumScenarios() const { return numScenarios_; }
  std::int16_t NumDeleted() const { return numDeleted_; }
  // Entry text (marks included); "" outside 1..NumScenarios.
  std::string TagScenario(std::int16_t index) const;

  // When an entry equals the copied scenario's path exactly, adds the new path.
  void DuplicateScenarioTags(const std::string& originalPath, const std::string& newPath);
  // True when an entry equals the active scenario's full path name exactly.
  bool IsTagInCurrentScenario() const;
  // True when the given scenario lies strictly below the scenario of any entry.
  bool IsTagUsedInAParentScenario(const std::string& scenarioPath) const;
  // Marks the scenario's entry deleted, or adds a marked entry for an inherited object.
  void SetAsDeleted(const std::string& scenarioPath);
  // Turns the scenario's marked entry back into a plain one; nothing when there is none.
  void UnmarkTagDeletion(const std::string& scenarioPath);
  // Removes the scenario's entry, marked or not; nothing when there is none.
  void RemoveScenario(const std::string& scenarioPath);
  // Appends the path unless an entry equals it exactly.
  void AddScenario(const std::string& scenarioPath);
  // Purges the number from every strict descendant of the scenario: its stored line, its entry
  // here and its curve-data references.
  void ClearDeletedChildren(std::int16_t objectKind, const std::string& scenarioPath);
  // Moves the entries of strict descendants of the scenario to the node in newSlot of the
  // owning register.
  void ChangeChildren(std::int16_t objectKind, const std::string& scenarioPath,
                      std::int16_t newNumber, std::int16_t newSlot);
  // Adds every strict descendant of the scenario, in the scenario manager's order.
  void AddChildren(std::int16_t objectKind, const std::string& scenarioPath);
  // The first entry equal to the old name becomes the new name.
  void ChangeScenarioName(const std::string& oldName, const std::string& newName);

 private:
  CTagRegister* owner_;
  std::int16_t numScenarios_ = 0;
  std::int16_t numDeleted_ = 0;
  // Entry 1..NumScenarios. Most numbers are held by one scenario: its entry lives in the node, the
  // others in a list made for them. The entries are scenario paths, a few texts shared by every
  // node, so each is held once (see SharedText).
  SharedText& Entry(std::int16_t index) {
    return index == 1 ? firstName_ : (*moreNames_)[static_cast<std::size_t>(index - 2)];
  }
  const SharedText& Entry(std::int16_t index) const {
    return index == 1 ? firstName_ : (*moreNames_)[static_cast<std::size_t>(index - 2)];
  }
  SharedText firstName_;
  std::unique_ptr<std::vector<SharedText>> moreNames_;  // entries 2..NumScenarios; null when none
};
