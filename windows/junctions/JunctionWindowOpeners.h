#pragma once
// The openers of the junction property windows, installed with the workspace at start-up: each
// opens its type's window modal for a junction and reports how it closed.
namespace JunctionWindows {

// Registers the window of every junction type that has one.
void InstallJunctionWindowOpeners();

}  // namespace JunctionWindows
