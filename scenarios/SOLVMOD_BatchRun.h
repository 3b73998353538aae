#pragma once
// SOLVMOD: batch runs of the model's scenarios or of other model files.

namespace SOLVMOD {

// Runs the entries of the batch list one after another (GLOBAL::BatchScenarioList, scenario
// paths or model files by GLOBAL::BatchKind) without questions, and shows the status log. A
// failing entry never stops the batch; only a cancel does.
void RunBatch();

}  // namespace SOLVMOD
