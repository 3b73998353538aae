#pragma once
// SOLVMOD: the stored results of the active scenario shown without a run.

namespace SOLVMOD {

// Restores the active scenario's stored results, reads them into the solver and shows them.
void DisplayArchiveData();

}  // namespace SOLVMOD
