#pragma once
// The run driver's own services that callers outside the solver reach.
#include <ctime>
#include <functional>
#include <string>

namespace SOLVMOD {

// A date and time in the system's general date form ("12/18/2026 3:16:48 PM"; the date alone at
// midnight), as the reports show the run date.
std::string GeneralDateText(const std::tm& parts);

// The main window's extended model check without its closing message, which the run driver runs
// before it retries an attempt that failed on a list index. The main window installs it.
void SetExtendedModelCheck(std::function<void()> check);

// The Workspace's redraw once a steady run rebuilt the model's status and legs for changed
// junction states, so that the picture shows the new states while the run goes on. The Workspace
// installs it; without it nothing is drawn.
void SetWorkspaceRedraw(std::function<void()> redraw);
void RedrawWorkspace();

}  // namespace SOLVMOD
