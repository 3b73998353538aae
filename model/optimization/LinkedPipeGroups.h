#pragma once
// Linked designs of the optimization: the link-basis pipes (and pumps and control valves) that
// others follow, the lists the pipe and junction windows offer of them, and the selection of
// every pipe that shares a link basis.
#include <cstdint>
#include <vector>

namespace ui {
class ListControl;
}

namespace Optimization {

// Collects, when count is below 0 (not yet known), the index of every link-basis pipe into
// pipes (1-based, slot 0 unused), ordered by pipe number, and sets count (0 when there is
// none). A count of 0 or more means the list is already known: nothing changes.
void GetLinkedPipeGroups(std::int16_t& count, std::vector<std::int16_t>& pipes);
// The number of other pipes whose ultimate link basis is the pipe of that number; with
// skipDependent the dependent design cases do not count.
std::int16_t CountPipesLinkedTo(std::int16_t pipeNumber, bool skipDependent);
// Replaces the selection of pipes with every pipe that shares the ultimate link basis of a
// selected pipe (a link basis counting as its own), and rebuilds the selection lists.
void SelectPipesOfLinkBasis();
// Lists, in ascending number, each entry as its number, three blanks and its name in
// parentheses (the number alone for an unnamed object), the number as item data: the link-basis
// pipes; the pipes optimized continuously or discretely except the one given (-1: none left out);
// the link-basis pumps and control valves.
void FillLinkToPipeList(ui::ListControl& list);
void FillDependentPipeList(ui::ListControl& list, std::int16_t pipeNumber);
void FillLinkToPumpList(ui::ListControl& list);
void FillLinkToControlValveList(ui::ListControl& list);

}  // namespace Optimization
