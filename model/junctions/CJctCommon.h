#pragma once
// CJctCommon: the common junction object of the model.
#include <cstdint>
#include <string>
#include <vector>

class CJctCommon {
 public:
  std::int32_t Number = 0;  // the junction's number as the user sees it
  std::string Name;

  // Records, for the data field of a slot number, the name of the scenario whose record
  // supplied its value (used on the template junction while a scenario line is merged).
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName);
  // The scenario recorded for a slot ("" when none).
  std::string GetDataOrigin(std::int16_t slot) const;

 private:
  std::vector<std::string> dataOrigin_;
};
