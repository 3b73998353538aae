#pragma once
// Edit > Select All on the Workspace.
namespace WORKMOD {

// Selects every pipe and junction and every Workspace annotation of the current scenario, then
// redraws; the Arrange Lock tool goes down when any selected object is locked.
void SelectAllObjects();

}  // namespace WORKMOD
