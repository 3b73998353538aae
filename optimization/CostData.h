#pragma once
// The cost data of a run that prices pipes and junctions: the run's unique pipes (one per
// distinct material, size and type, range set sizes included) with the cost items that apply to
// each, the cost items of every junction that needs costs, and the lists of what the objective
// finds no cost for.
#include <cstdint>
#include <string>
#include <vector>

class CJctCommon;
class CPipe;

namespace SOLVMOD {

// Rebuilds COMPDATA::UniquePipeManager: one unique pipe per size of every range set that a
// discretely sized or dependent pipe names (pipe number minus the set's index, the set's cost
// databases, the fittings of its pipes), and one per distinct material, size and type of every
// other pipe (its number and cost databases). Sets each size's RunIndex and each pipe's
// UniquePipeIndex.
void BuildUniquePipes();

}  // namespace SOLVMOD

namespace Optimization {

// The pipe or junction of an index; null outside 1 to the count.
CPipe* PipeOfIndex(std::int32_t index);
CJctCommon* JctOfIndex(std::int32_t index);

// Attaches to every unique pipe the pipe and fitting cost items that apply to it.
void CheckUniquePipeCostData();

// The cost kinds of the objective that a unique pipe (refersToType 2), or one fitting on it
// (refersToType 5 with the fitting's identifier and the pipe's inner diameter in feet, 0 for
// none), has no cost for: their number and names joined by ", ".
void FindMissingCostKinds(std::int16_t uniquePipeIndex, std::int16_t& missingCount, std::string& missingText,
                          std::int16_t refersToType, const std::string& fittingID, float diameterFeet);

// The lines of the pipe cost check: range set sizes, pipes and fittings without a cost of the
// objective (empty when nothing is missing). pipeOrder holds pipe indexes by number (1-based).
std::vector<std::string> MissingPipeCostReport(const std::vector<std::int16_t>& pipeOrder);

// Attaches the applicable cost items (and the pumps' energy costs) to every junction that needs
// costs, and gives the lines of the junctions that lack a cost kind of a monetary objective
// (empty when none). jctOrder holds junction indexes by number (1-based).
std::vector<std::string> AttachJunctionCosts(const std::vector<std::int16_t>& jctOrder);

// Offers to drop, from the range sets in use, the pipes priced for the cost report only and the
// junctions with costs, the cost databases they name that are not connected (or whose cost
// field is off). 0 to go on, -30 when cancelled at the range set or pipe question, -31 at the
// junction question. Nothing is asked for an engineering objective.
std::int16_t CheckRangeSetCostDatabases();

// Marks the sizes of the range sets in use that lack a cost kind of a monetary objective, in
// sets where other sizes have every kind (PipeSizeEntry::LeftOutUnpriced), and clears the mark
// everywhere else. One line per set that has such sizes, naming them, for the progress window.
std::vector<std::string> MarkUnpricedRangeSetSizes();

// The pipes' part of that: the objects priced by imported cost items marked, the unique pipes
// with their cost items, and the pipes and junctions in number order.
void PreparePipeCostData();

// Everything a cost calculation needs before the objective can be computed: the objects priced
// by imported cost items marked, the unique pipes with their cost items and the junctions' cost
// items.
void PrepareCostData();

}  // namespace Optimization
