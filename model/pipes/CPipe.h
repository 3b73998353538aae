#pragma once
// CPipe: a pipe of the model.
#include <cstdint>
#include <string>
#include <vector>

class CPipe {
 public:
  std::int32_t Number = 0;  // the pipe's number as the user sees it
  std::string Name;
  // How the pipe is shown on the workspace: 0 hidden, above 0 drawn.
  std::int16_t ShowOnWorkspace = 1;
  // Workspace co-ordinates of the vertices of the pipe's line, 1-based (slot 0 unused): its two
  // ends and any bends.
  std::vector<float> Xwksp{0.0f};
  std::vector<float> Ywksp{0.0f};

  std::int16_t NumVerticies() const { return static_cast<std::int16_t>(Xwksp.size() - 1); }

  // Records, for the data field of a slot number, the name of the scenario whose record
  // supplied its value (used on the scratch pipe while a scenario line is merged).
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName);
  // The scenario recorded for a slot ("" when none).
  std::string GetDataOrigin(std::int16_t slot) const;

  // ---- the pipe's fluid ----
  // Index of the pipe's own entry in the model's fluid list (variable fluid properties with
  // an active slurry model); 0 none.
  std::int16_t FluidIndex = 0;
  std::string FluidName;        // name of the fluid the pipe uses
  std::int16_t FluidType = 0;   // its fluid type

 private:
  std::vector<std::string> dataOrigin_;

  // ---- workspace selection ----
 public:
  bool Selected = false;  // selected on the workspace
};
