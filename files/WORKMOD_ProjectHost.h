#pragma once
// WORKMOD: what the model file readers ask of the project: emptying the model when a file
// cannot be read, and making the per-model state afresh for a new, untitled model. The project
// routines of the workspace (WORKMOD::ClearModel, WORKMOD::InitializeProjectObjects and
// WORKMOD::SetupNewProject) install themselves here; until then each does nothing.
#include <functional>

namespace WORKMOD {

struct ProjectHost {
  std::function<void()> ClearModel = [] {};
  std::function<void()> InitializeProjectObjects = [] {};
  std::function<void()> SetupNewProject = [] {};
};
void SetProjectHost(ProjectHost host);
const ProjectHost& GetProjectHost();

}  // namespace WORKMOD
