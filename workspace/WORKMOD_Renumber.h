#pragma once
// WORKMOD: giving one pipe or junction a new number, shared by the Renumber window and the
// renumber wizard. A number held by another object of the same kind can change hands: that
// object takes the renumbered one's old number.
#include <cstdint>
#include <functional>

namespace WORKMOD {

// The highest number a pipe or junction can carry.
constexpr std::int32_t kHighestObjectNumber = 30000;

// True when no scenario uses the pipe (junction) number.
bool IsPipeNumberUnused(std::int32_t number);
bool IsJctNumberUnused(std::int32_t number);
// True when no ancestor scenario of the current one uses the number, so that an object of the
// current scenario may give it up and take it back.
bool IsPipeNumberSwappable(std::int32_t number);
bool IsJctNumberSwappable(std::int32_t number);

// Gives pipe (junction) `index` the number; `holder` (list index, 0 for none) is the object of
// the same kind that has it now and takes the old number. Connections, end labels and labels
// follow. False when the number register refused the number (then nothing changed).
bool GivePipeNumber(std::int16_t index, std::int16_t number, std::int16_t holder);
bool GiveJctNumber(std::int16_t index, std::int16_t number, std::int16_t holder);

// The renumber wizard (Edit > Renumber > Wizard): switched on, the Workspace's toolbox shows the
// wizard's panel and each click on a pipe or junction renumbers it; switched off, the toolbox
// comes back. Switching on asks confirmChildScenario first (false: nothing happens) and needs
// pipes or junctions on the Workspace; either way the results may have to be cleared first.
// While it is on, the menu and tool bar offer only a few tools, and the status bar and the other
// primary windows are disabled. Every renumbering is final: the undo data goes when it starts.
void ToggleRenumberWizard(const std::function<bool()>& confirmChildScenario);
void StartRenumberWizard(bool on);
bool IsRenumberWizardOn();

}  // namespace WORKMOD
