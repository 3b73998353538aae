#pragma once
// JctScenarioMerge: walks the type part of a scenario's junction record and its parent's record
// field by field and builds the merged text (actions 1 and 4: the full record from the
// scenario's own fields and the parent's; 2 and 3: the scenario's differences). Fields the
// scenario supplied set the data source and, with action 4, report their slot.
#include <cstdint>
#include <functional>
#include <string>

class JctScenarioMerge {
 public:
  using OriginFn = std::function<void(std::int16_t slot)>;
  JctScenarioMerge(int action, std::int32_t& position, const std::string& ownLine, std::int32_t& parentPosition,
                   const std::string& parentLine, int separatorCode, int& dataSource, const std::string& scenarioName,
                   OriginFn origin);

  // One field from each record.
  void Plain(std::int16_t slot);
  // A count field and the run of single fields it counts (origin code for the run).
  void CountAndRun(std::int16_t countSlot, std::int16_t runSlot, int originCode);
  // A curve data set held in both records.
  void DataSet(std::int16_t slot);
  // Reads and drops fields of the scenario's own record or of the parent's (older layouts).
  void SkipOwn(int count);
  void SkipParent(int count);

  const std::string& Output() const { return output_; }

 private:
  void Used(std::int16_t slot);
  int action_;
  std::int32_t& position_;
  const std::string& own_;
  std::int32_t& parentPosition_;
  const std::string& parent_;
  int separator_;
  int& dataSource_;
  std::string scenarioName_;
  OriginFn origin_;
  std::string output_;
};

namespace JctScenarioData {

// The merged text of a curve data set that stands at the positions of both records (with its
// leading comma); both positions move past the set. origin 1 when any field came from the
// scenario's own record, else 2.
std::string BuildRawDataScenarioData(int action, std::int32_t& position, const std::string& ownLine,
                                     std::int32_t& parentPosition, const std::string& parentLine,
                                     int separatorCode, int& origin);

}  // namespace JctScenarioData
