#pragma once
// The model diagnostics of an optimization: errors that stop a run (pipes linked to no valid
// link basis, unknown range sets, priced junctions that are not custom components, energy costs
// without energy data, dependent design cases that differ, maximum cost groups that do not hold
// their junctions or disagree) and warnings about doubtful input (linked pipes starting at
// another size, empty constraint sets, control, check and relief valves without the constraint
// that keeps them in their working range). Findings are appended to a list in sections, each
// after three empty lines when the list already holds lines.
#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// helpTopic, when given, receives the help topic of the findings: some sections set theirs only
// when the topic is still 0, others always.
//
// Bit sum of the error sections found (0: none). Repairs a linked pipe whose range set differs
// from its link basis pipe's: it takes the basis' range set (and its size when its own is not in
// that set). pipeOrder and jctOrder hold indexes by number (1-based, slot 0 unused).
std::int32_t CheckOptimizationSetupErrors(const std::vector<std::int16_t>& pipeOrder,
                                          const std::vector<std::int16_t>& jctOrder, std::vector<std::string>& lines,
                                          std::int32_t* helpTopic = nullptr);
// Bit sum of the warning sections found.
std::int32_t CheckOptimizationSetupWarnings(const std::vector<std::int16_t>& pipeOrder,
                                            const std::vector<std::int16_t>& jctOrder, std::vector<std::string>& lines,
                                            std::int32_t* helpTopic = nullptr);

}  // namespace Optimization
